/*
 * Builds the mail dialog and runs its send off the interface thread. Button2Click checks the
 * subject and body, disables "Gönder", and copies the workstation id, the subject and the
 * comma-joined body lines into a Gonderi. It hands that, with the shared connection, to the static
 * MailGonder, and the completion handler reports the outcome and re-enables the button. Closing by
 * "Kapat", by the frame or by Escape is refused while the button is disabled.
 */
#include "Tmailform.h"

#include "AdliDenetim.h"
#include "ArkaPlandaCalistir.h"
#include "DugmeSeridi.h"
#include "MesajSor.h"
#include "TMobilCariBilgisi.h"
#include "TSQLConnection.h"
#include "TServerMethods1Client.h"
#include "TSonucBilgisi.h"
#include "UzakCagri.h"
#include "UzakHatalar.h"
#include "VirgulluMetin.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

Tmailform::Tmailform(QWidget* sahip, const TSonucBilgisi& bilgi, const TSQLConnection& baglanti)
    : QDialog(sahip), con(baglanti.Clone()), Bilgim(bilgi.Kopya()) {
    setObjectName(QStringLiteral("mailform"));
    setWindowTitle(QStringLiteral("Mail Gönder"));
    resize(620, 460);
    auto* dikey = new QVBoxLayout(this);
    auto* izgara = new QGridLayout;
    izgara->addWidget(Adli<QLabel>(this, "Label1", QStringLiteral("Konu:")), 0, 0);
    baslik = Adli<QLineEdit>(this, "baslik");
    izgara->addWidget(baslik, 0, 1);
    izgara->addWidget(Adli<QLabel>(this, "Label2", QStringLiteral("Mail:")), 1, 0, Qt::AlignTop);
    konu = Adli<QPlainTextEdit>(this, "konu");
    // Lines are the typed lines: no wrapping, both scroll bars.
    konu->setLineWrapMode(QPlainTextEdit::NoWrap);
    konu->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    konu->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    izgara->addWidget(konu, 1, 1);
    izgara->setRowStretch(1, 1);
    dikey->addLayout(izgara, 1);

    Button2 = Adli<QPushButton>(this, "Button2", QStringLiteral("Gönder"));
    Button1 = Adli<QPushButton>(this, "Button1", QStringLiteral("Kapat"));
    dikey->addWidget(DugmeSeridi(this, Button2, Button1));
    connect(Button2, &QPushButton::clicked, this, &Tmailform::Button2Click);
    connect(Button1, &QPushButton::clicked, this, &Tmailform::Button1Click);
    // The focus proxy passes focus given to the dialog on to the subject line.
    setFocusProxy(baslik);
    baslik->setFocus();
}

Tmailform::~Tmailform() = default;

bool Tmailform::MailDenetle() {
    if (baslik->text().trimmed().isEmpty()) {
        baslik->selectAll();
        baslik->setFocus();
        MesajSor(QStringLiteral("Lütfen Başlık Giriniz !"), TMsgDlgType::mtWarning, mbOKOnly, TMsgDlgBtn::mbOK);
        return false;
    }
    // The subject is checked before the body, so with both empty only the subject message shows.
    if (konu->toPlainText().trimmed().isEmpty()) {
        konu->selectAll();
        konu->setFocus();
        MesajSor(QStringLiteral("Lütfen Konu Giriniz !"), TMsgDlgType::mtWarning, mbOKOnly, TMsgDlgBtn::mbOK);
        return false;
    }
    return true;
}

bool Tmailform::MailGonder(TSQLConnection& baglanti, const Gonderi& g) {
    try {
        // The account record is fetched inside the worker, so the dialog never needs it; a missing
        // record becomes a thrown error and so a failure.
        const bool acildi = UzakCagir(baglanti, BaglantiAcilisi::Mesajsiz, [&](TServerMethods1Client& vekil) {
            const TMobilCariBilgisi* c = vekil.MobilCariBilgisiGetir(0, g.idsi);
            // Without the account's record there is nothing to tell the distributor who writes.
            if (!c)
                throw EProtocolError(QStringLiteral("Cari bilgisi alınamadı."));
            TServerMethods1Client ikinci(baglanti);
            ikinci.MailGonserCariNormal(g.idsi, g.baslik, c->CARIADI(), c->ADRES1(), c->ADRES2(), c->ILCE(), c->SEHIR(),
                                        c->TEL1(), c->FAX1(), c->VERGIDAIRESI(), c->VERGINO(), c->YETKILI(),
                                        c->KULLANICIADI(), c->SIFRE(), c->MAIL(), QString(), g.konu);
        });
        // The result is inverted: a false result from UzakCagir counts as a failure, and catch
        // (...) also turns every exception into true, whether it comes from the fetch, the missing
        // record or the mail call.
        return !acildi;
    } catch (...) {
        return true;
    }
}

void Tmailform::Button2Click() {
    if (!MailDenetle())
        return;
    Button2->setEnabled(false);
    // The body is split into lines and comma-joined here, on the interface thread, so the worker
    // reads only the copied Gonderi; for example "a b\nc" goes as "\"a b\",c".
    Gonderi g{Bilgim->BILGISAYARID(), baslik->text(), VirgulluMetin(MetinSatirlari(konu->toPlainText()))};
    // Captured by value into the worker together with g, so the worker touches no widget and no
    // member of the dialog.
    std::shared_ptr<TSQLConnection> baglanti = con;
    ArkaPlandaCalistir<bool>(
        this, [baglanti, g] { return MailGonder(*baglanti, g); },
        [this](ArkaPlanSonucu<bool>& s) {
            // A background run that did not succeed counts as a failure, just like a true result.
            if (!s.Basarili() || s.Deger())
                MesajSor(QStringLiteral("Mail Göndermede Hata\r\nLütfen Tekrar Deneyin !"), TMsgDlgType::mtError,
                         mbOKOnly, TMsgDlgBtn::mbOK);
            else
                MesajSor(QStringLiteral("Mail Gönderildi !"), TMsgDlgType::mtInformation, mbOKOnly, TMsgDlgBtn::mbOK);
            // Re-enabling the button also lifts the close block in Button1Click, reject and
            // closeEvent.
            Button2->setEnabled(true);
        });
}

void Tmailform::Button1Click() {
    // close() passes through closeEvent, which checks the same flag.
    if (Button2->isEnabled())
        close();
}

// While a send runs the window stays: neither the frame nor Escape closes it, as "Kapat" does not.
void Tmailform::reject() {
    if (Button2->isEnabled())
        QDialog::reject();
}

void Tmailform::closeEvent(QCloseEvent* olay) {
    if (!Button2->isEnabled()) {
        olay->ignore();
        return;
    }
    QDialog::closeEvent(olay);
}
