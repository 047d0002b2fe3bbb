#pragma once
#include <QDialog>

class QLabel;
class QPushButton;

// The registration request window of an unregistered workstation: the distributor's request page
// in the embedded web view `sitem`, and "Kapat". The client sends nothing itself; the page does.
class Tformistekyeni : public QDialog {
    Q_OBJECT
public:
    explicit Tformistekyeni(QWidget* sahip);

    // Opens the request page. Without a web engine the desktop's browser shows it and the window
    // names the address instead.
    void Ac(const QString& adres);
    QString Adres() const { return adres_; }

    void Button1Click();

    QWidget* sitem = nullptr;      // the web view (nullptr without a web engine)
    QLabel* tarayiciYok = nullptr; // what stands in its place without one
    QPushButton* Button1;

protected:
    void showEvent(QShowEvent* olay) override;

private:
    QString adres_;
};
