#pragma once
#include <QDialog>
#include <QImage>
#include <QString>

#include <memory>

class QLabel;
class QPushButton;
class QScrollArea;
class QSlider;
class TMesgulGostergesi;
class TSQLConnection;
class TSonucBilgisi;

// The opening advertisements: a modal slide show of the advertisements the server offers, one
// picture at a time, loaded from the server at every move. A click on a picture that points
// somewhere closes the dialog with confirmation; the caller then reads `arama`.
class Tacilisreklam : public QDialog {
    Q_OBJECT
public:
    explicit Tacilisreklam(QWidget* sahip = nullptr);
    ~Tacilisreklam() override;

    // Takes its own copies of the connection and the sign-in record and loads position 1.
    void Ac(QWidget* sahip, const TSonucBilgisi& b, const TSQLConnection& c);
    // Loads position i (1-based) in the background. While a load runs the next one waits for it
    // (the dialog's connection serves one load at a time); only the latest request is kept.
    void REsimGoster(int i);

    void Button1Click();    // previous
    void Button2Click();    // next
    void Button1xxxClick(); // close
    void cxImage1Click();

    int adet = 0;
    int sirasi = 1;
    QString arama;

    QLabel* Label1 = nullptr;
    QLabel* cxImage1 = nullptr;
    QSlider* zoom = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    TMesgulGostergesi* gifstokara = nullptr;
    QLabel* Label2 = nullptr;
    QPushButton* Button1xxx = nullptr;

    bool Yukleniyor() const { return yukleniyor_; }
    const QImage& Resim() const { return resim_; }

protected:
    // FormKeyDown: the dialog sees every key first.
    bool eventFilter(QObject* nesne, QEvent* olay) override;
    void keyPressEvent(QKeyEvent* olay) override;

private:
    void FormKeyDown(QKeyEvent* olay);
    void konumYaz();
    void resmiOlcekle();

    std::shared_ptr<TSQLConnection> con;
    std::unique_ptr<TSonucBilgisi> Bilgim;
    QScrollArea* alan_ = nullptr;
    QImage resim_;
    bool yukleniyor_ = false;
    int bekleyen_ = 0; // a position asked for while a load ran (0: none)
};
