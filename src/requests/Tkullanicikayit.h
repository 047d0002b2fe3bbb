#pragma once
#include <QDialog>

#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class TSQLConnection;
class TSonucBilgisi;

// "Şifre Değiştirme İsteği": the account's company, address and tax data pre-filled from the
// server, the user's name, password, mail and cargo depot; "Gönder" checks the fields and sends
// them (MailGonserCari), the server mails them to the distributor.
class Tkullanicikayit : public QDialog {
    Q_OBJECT
public:
    // Ac: the dialog over a clone of `baglanti` and a copy of `bilgi`, pre-filled. An error raised by
    // MobilCariBilgisiGetir goes on to the caller (the dialog is then not shown).
    static std::unique_ptr<Tkullanicikayit> Ac(QWidget* sahip, const TSonucBilgisi& bilgi,
                                               const TSQLConnection& baglanti);
    ~Tkullanicikayit() override;

    void CariBilgileriniDoldur();
    // The first required field that is empty after trimming gets the focus, its text selected and
    // its message; false then.
    bool AlanlariDenetle();
    void SifreIstegiGonder();
    void Button2Click();
    void Button1Click();

    QLabel* lblid;
    QLineEdit* firmaadi;
    QLineEdit* adres1;
    QLineEdit* adres2;
    QLineEdit* ilce;
    QLineEdit* sehir;
    QLineEdit* telefon;
    QLineEdit* fax;
    QLineEdit* vd;
    QLineEdit* vn;
    QLineEdit* yetkili;
    QLineEdit* kullaniciadi;
    QLineEdit* sifre;
    QLineEdit* mail;
    QLineEdit* kargoambar;
    QPushButton* Button2;
    QPushButton* Button1;

    std::unique_ptr<TSQLConnection> con;
    std::unique_ptr<TSonucBilgisi> Bilgim;
    QString _idsi;

private:
    explicit Tkullanicikayit(QWidget* sahip);
};
