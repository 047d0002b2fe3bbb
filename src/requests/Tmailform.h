#pragma once
#include <QDialog>

#include <memory>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class TSQLConnection;
class TSonucBilgisi;

// "Mail Gönder": a subject and a body to the distributor. The server mails them with the account's
// registered data, which the send fetches itself (MobilCariBilgisiGetir), so the user types only
// the two texts. The send runs in the background; meanwhile "Gönder" is disabled and the dialog
// cannot be closed.
class Tmailform : public QDialog {
    Q_OBJECT
public:
    // Ac: over a clone of `baglanti` and a copy of `bilgi`.
    Tmailform(QWidget* sahip, const TSonucBilgisi& bilgi, const TSQLConnection& baglanti);
    ~Tmailform() override;

    // What one send carries from the dialog.
    struct Gonderi {
        QString idsi;
        QString baslik;
        QString konu; // the body's lines in comma-separated form
    };

    bool MailDenetle();
    // The send itself (background): true when it failed. Uses only the connection and the texts.
    static bool MailGonder(TSQLConnection& con, const Gonderi& g);
    void Button2Click();
    void Button1Click();

    QLineEdit* baslik;
    QPlainTextEdit* konu;
    QPushButton* Button2;
    QPushButton* Button1;

    // Shared with a running send, so the send never outlives its connection.
    std::shared_ptr<TSQLConnection> con;
    std::unique_ptr<TSonucBilgisi> Bilgim;

public slots:
    void reject() override;

protected:
    void closeEvent(QCloseEvent* olay) override;
};
