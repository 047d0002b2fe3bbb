#pragma once
#include <QPixmap>
#include <QTimer>
#include <QWidget>

// The lower banner's marquee: one picture that scrolls from right to left across the window, again
// and again. Empty, it shows nothing.
class TKayanResim : public QWidget {
    Q_OBJECT
public:
    explicit TKayanResim(QWidget* ebeveyn = nullptr);

    void Baslat();
    void Durdur();
    bool Calisiyor() const { return zamanlayici_.isActive(); }
    // The item's picture (a copy of the bitmap it is given).
    void ResimAyarla(const QPixmap& resim);
    const QPixmap& Resim() const { return resim_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QPixmap resim_;
    QTimer zamanlayici_;
    qreal konum_ = 0;
};
