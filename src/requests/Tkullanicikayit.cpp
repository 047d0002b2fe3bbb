/*
 * Builds the password-change request form and fills it for the current workstation. Ac is the only
 * way to make one: it gives the dialog its own clone of the connection and copy of the sign-in
 * record, writes the workstation id, user name and company name, and then fetches the address and
 * tax fields from the server. "Gönder" checks the required fields in a fixed order and sends every
 * text with the id in one server call. The grid rows follow the order of the tek and cift calls.
 */
#include "Tkullanicikayit.h"

#include "AdliDenetim.h"
#include "DugmeSeridi.h"
#include "GenelHata.h"
#include "MesajSor.h"
#include "TMobilCariBilgisi.h"
#include "TSQLConnection.h"
#include "TServerMethods1Client.h"
#include "TSonucBilgisi.h"
#include "UzakCagri.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
QLabel* baslikEtiketi(QWidget* ebeveyn, const char* ad, const QString& metin) {
    auto* l = Adli<QLabel>(ebeveyn, ad, metin);
    QFont f = l->font();
    f.setBold(true);
    // The size is scaled rather than set, so a 10 pt base font gives an 11.5 pt heading.
    f.setPointSizeF(f.pointSizeF() * 1.15);
    l->setFont(f);
    return l;
}
} // namespace

Tkullanicikayit::Tkullanicikayit(QWidget* sahip) : QDialog(sahip) {
    setObjectName(QStringLiteral("kullanicikayit"));
    setMinimumWidth(560);
    auto* dikey = new QVBoxLayout(this);
    lblid = Adli<QLabel>(this, "lblid");
    dikey->addWidget(lblid);

    auto* izgara = new QGridLayout;
    // Column 0 holds the captions, and columns 1 and 2 share the spare width equally, so a pair of
    // edits splits the row in half and a single edit spans both.
    izgara->setColumnStretch(1, 1);
    izgara->setColumnStretch(2, 1);
    int satir = 0;
    // Both helpers capture satir by reference and advance it after placing their edits, so each
    // call takes the next grid row.
    auto tek = [&](const char* etiketAdi, const QString& etiket, const char* ad) {
        izgara->addWidget(Adli<QLabel>(this, etiketAdi, etiket), satir, 0);
        auto* e = Adli<QLineEdit>(this, ad);
        izgara->addWidget(e, satir++, 1, 1, 2);
        return e;
    };
    auto cift = [&](const char* etiketAdi, const QString& etiket, const char* ad1, const char* ad2) {
        izgara->addWidget(Adli<QLabel>(this, etiketAdi, etiket), satir, 0);
        auto* e1 = Adli<QLineEdit>(this, ad1);
        auto* e2 = Adli<QLineEdit>(this, ad2);
        izgara->addWidget(e1, satir, 1);
        izgara->addWidget(e2, satir++, 2);
        return std::pair{e1, e2};
    };
    // A heading spans all three columns on its own row.
    izgara->addWidget(baslikEtiketi(this, "lblfirma", QStringLiteral("Firma Bilgileri")), satir++, 0, 1, 3);
    firmaadi = tek("Label1", QStringLiteral("Firma Adı:"), "firmaadi");
    adres1 = tek("Label2", QStringLiteral("Adres:"), "adres1");
    adres2 = tek("Label3", QStringLiteral("Adres2:"), "adres2");
    std::tie(ilce, sehir) = cift("Label4", QStringLiteral("İlçe/Şehir:"), "ilce", "sehir");
    std::tie(telefon, fax) = cift("Label5", QStringLiteral("Telefon/Fax:"), "telefon", "fax");
    std::tie(vd, vn) = cift("Label6", QStringLiteral("Vergi Dairesi / No:"), "vd", "vn");
    yetkili = tek("Label7", QStringLiteral("Yetkili:"), "yetkili");
    izgara->addWidget(baslikEtiketi(this, "lblkullanici", QStringLiteral("Kullanıcı Bilgileri")), satir++, 0, 1, 3);
    kullaniciadi = tek("Label8", QStringLiteral("Kullanıcı Adı:"), "kullaniciadi");
    sifre = tek("Label9", QStringLiteral("Şifre:"), "sifre");
    mail = tek("Label10", QStringLiteral("Mail:"), "mail");
    kargoambar = tek("Label11", QStringLiteral("Kargo Ambar:"), "kargoambar");
    dikey->addLayout(izgara);
    dikey->addStretch(1);

    Button2 = Adli<QPushButton>(this, "Button2", QStringLiteral("Gönder"));
    Button1 = Adli<QPushButton>(this, "Button1", QStringLiteral("Kapat"));
    dikey->addWidget(DugmeSeridi(this, Button2, Button1));
    connect(Button2, &QPushButton::clicked, this, &Tkullanicikayit::Button2Click);
    connect(Button1, &QPushButton::clicked, this, &Tkullanicikayit::Button1Click);
}

Tkullanicikayit::~Tkullanicikayit() = default;

std::unique_ptr<Tkullanicikayit> Tkullanicikayit::Ac(QWidget* sahip, const TSonucBilgisi& bilgi,
                                                     const TSQLConnection& baglanti) {
    // Built with new because the constructor is private; the unique_ptr hands ownership to the
    // caller.
    std::unique_ptr<Tkullanicikayit> d(new Tkullanicikayit(sahip));
    d->con = baglanti.Clone();
    d->Bilgim = bilgi.Kopya();
    // The id is read once here, and both CariBilgileriniDoldur and SifreIstegiGonder send it.
    d->_idsi = d->Bilgim->BILGISAYARID();
    d->lblid->setText(QStringLiteral("Bilgisayar ID: ") + d->_idsi);
    d->kullaniciadi->setText(d->Bilgim->ADI());
    d->firmaadi->setText(d->Bilgim->CariAdi());
    // Runs last, after lblid and the name fields are set; an error it lets through leaves Ac
    // without returning a dialog.
    d->CariBilgileriniDoldur();
    d->setWindowTitle(QStringLiteral("Şifre Değiştirme İsteği"));
    return d;
}

void Tkullanicikayit::CariBilgileriniDoldur() {
    // The connection is closed before each call, so UzakCagir starts from a closed connection
    // every time.
    con->Close();
    UzakCagir(*con, BaglantiAcilisi::Mesajli, [this](TServerMethods1Client& vekil) {
        // No record leaves the fields empty rather than failing.
        const TMobilCariBilgisi* c = vekil.MobilCariBilgisiGetir(0, _idsi);
        if (!c)
            return;
        // Only the address, district, city, phone, fax and tax fields are filled; yetkili, sifre,
        // mail and kargoambar are left for the user.
        adres1->setText(c->ADRES1());
        adres2->setText(c->ADRES2());
        ilce->setText(c->ILCE());
        sehir->setText(c->SEHIR());
        telefon->setText(c->TEL1());
        fax->setText(c->FAX1());
        vd->setText(c->VERGIDAIRESI());
        vn->setText(c->VERGINO());
    });
}

bool Tkullanicikayit::AlanlariDenetle() {
    // The double blanks of the later messages are as the distributor's users know them.
    const std::pair<QLineEdit*, const char*> sira[] = {
        {firmaadi, "Firma Adı boş olamaz !"},
        {adres1, "Adres boş olamaz !"},
        {ilce, "İlçe Adı boş olamaz !"},
        {sehir, "Şehir Adı boş olamaz !"},
        {telefon, "Telefon  boş olamaz !"},
        {yetkili, "Yetkili  boş olamaz !"},
        {kullaniciadi, "Kullanıcı  boş olamaz !"},
        {sifre, "Şifre  boş olamaz !"},
        {mail, "Mail  boş olamaz !"},
    };
    // For example, with firmaadi filled and adres1 holding only blanks, adres1 is selected and
    // focused and "Adres boş olamaz !" is shown; the later fields are not looked at.
    for (const auto& [alan, mesaj] : sira) {
        if (!alan->text().trimmed().isEmpty())
            continue;
        alan->selectAll();
        alan->setFocus();
        MesajSor(QString::fromUtf8(mesaj), TMsgDlgType::mtWarning, mbOKOnly, TMsgDlgBtn::mbOK);
        return false;
    }
    return true;
}

void Tkullanicikayit::SifreIstegiGonder() {
    con->Close();
    // The texts go as typed, untrimmed; the answer is not used.
    const bool acildi = UzakCagir(*con, BaglantiAcilisi::Mesajli, [this](TServerMethods1Client& vekil) {
        // The optional fields adres2, fax, vd, vn and kargoambar are sent even when they are
        // empty.
        vekil.MailGonserCari(_idsi, QStringLiteral("Şifre Değiştirme İsteği"), firmaadi->text(), adres1->text(),
                             adres2->text(), ilce->text(), sehir->text(), telefon->text(), fax->text(), vd->text(),
                             vn->text(), yetkili->text(), kullaniciadi->text(), sifre->text(), mail->text(),
                             kargoambar->text());
    });
    // The confirmation shows only when UzakCagir returns true.
    if (acildi)
        MesajSor(QStringLiteral("İsteğiniz Gönderildi!"), TMsgDlgType::mtInformation, mbOKOnly, TMsgDlgBtn::mbOK);
}

void Tkullanicikayit::Button2Click() {
    // Checking and sending run under GenelHataIle, so an exception from either goes to the general
    // error display instead of out of the click handler.
    GenelHataIle([this] {
        if (AlanlariDenetle())
            SifreIstegiGonder();
    });
}

void Tkullanicikayit::Button1Click() { reject(); }
