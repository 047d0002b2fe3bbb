// The login dialog against a small fake server: remembered credentials, Enter handling, the
// decision in its order and every failure message.
#include "BaglantiKontrol.h"
#include "CaprazIslemler.h"
#include "IsIstasyonuKimligi.h"
#include "IslemKaydi.h"
#include "MesajKaydedici.h"
#include "SahteSunucu.h"
#include "SapphireKamri.h"
#include "SurecBitir.h"
#include "TIniFile.h"
#include "TMesgulGostergesi.h"
#include "TSQLConnection.h"
#include "TSonucBilgisi.h"
#include "TUygulama.h"
#include "TestOrtami.h"
#include "Tgirisform.h"
#include "UcNoktaAyarlari.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

// Registers TMsgDlgType with the meta-type system so it can sit in a QVariant, which the
// QList<TMsgDlgType> data column in kayitGetirilemedi_data and the QCOMPARE of message types need.
Q_DECLARE_METATYPE(TMsgDlgType)

class TstGiris : public QObject {
    Q_OBJECT
private slots:
    // Runs once and installs the hooks for every test; each hook only appends to olaylar_, which
    // init clears, so a test sees just its own events in the order they happened.
    void initTestCase();
    // Runs before each test: a fresh fake server, endpoints aimed at it, a blank record and no
    // settings file, so no test inherits remembered credentials or request counts.
    void init();
    void cleanup();

    void ayarDosyasiYok();
    void hatirlaIsaretsiz();
    void hatirlaIsaretli();
    void surumKontrolu_data();
    void surumKontrolu();
    void kayitsizIsIstasyonu();
    void pasifHesapAyarlariYazar();
    void kimlikKarsilastirmasi_data();
    void kimlikKarsilastirmasi();
    void klavyedenBuyukHarf_data();
    void klavyedenBuyukHarf();
    void turkceYerelAyardaKlavyeIleGiris();
    void musteriTipiCariSecimi_data();
    void musteriTipiCariSecimi();
    void enterTusu_data();
    void enterTusu();
    void enterDenemeSurerkenYeniDenemeYok();
    void disAdresYok_data();
    void disAdresYok();
    void kayitGetirilemedi_data();
    void kayitGetirilemedi();
    void sunucuYok();
    void vazgec();

private:
    // A dialog on the fake server, typed in and "Giriş" pressed; returns when the attempt is over.
    std::unique_ptr<Tgirisform> dene(const QString& adi, const QString& sifre, bool hatirla = true);
    std::unique_ptr<Tgirisform> yeniDiyalog();
    static bool bitti(const Tgirisform& g);

    std::unique_ptr<SahteSunucu> sunucu_;
    std::unique_ptr<MesajKaydedici> mesajlar_;
    TSQLConnection bag_;
    TSonucBilgisi bilgi_;
    QStringList olaylar_; // hooks and messages in the order they happened
    // Counts calls of the process-end hook; tests expect 0 or 1, and dene treats any call as the
    // end of an attempt.
    int surecBitti_ = 0;
    // What the fake customer-selection window answers; init resets it to true and
    // musteriTipiCariSecimi overrides it per row.
    bool cariSecimiCevabi_ = true;
};

void TstGiris::initTestCase() {
    // Installs the hook, replacing process termination with an "son" event so paths that would end
    // the process (unregistered workstation, cancelled selection, the cancel button) can be
    // observed and the run continues.
    BaglantiKontrolBeklemesiAyarla(5);
    SurecBitirmeKancasiAyarla([this] {
        ++surecBitti_;
        olaylar_ << QStringLiteral("son");
    });
    // The update window only records the version it was given, so surumKontrolu can check whether
    // it opened and where it fell relative to the credentials message.
    IslemKur(CaprazIslem::GuncellemeAc, this,
             [this](QWidget*, TSQLConnection&, int surum) { olaylar_ << QStringLiteral("guncelleme:%1").arg(surum); });
    // Records the request window's title and address joined by '|', so kayitsizIsIstasyonu can
    // compare both in one string.
    IslemKur(CaprazIslem::KayitIstegiAc, this, [this](QWidget*, const QString& baslik, const QString& adres) {
        olaylar_ << QStringLiteral("kayit:") + baslik + u'|' + adres;
    });
    // Returns cariSecimiCevabi_ as the selection result; the data rows show a false answer
    // followed by "son" and no acceptance.
    IslemKur(CaprazIslem::CariSecimiAc, this, [this](QWidget*, TSQLConnection&, TSonucBilgisi&) {
        olaylar_ << QStringLiteral("cari");
        return cariSecimiCevabi_;
    });
}

void TstGiris::init() {
    // A new server per test keeps the Sayi request counts starting at zero and stops per-test
    // Yanit or IpYaniti overrides from leaking into later tests.
    sunucu_ = std::make_unique<SahteSunucu>();
    UcNoktaAyarlari u;
    u.sunucuHost = QStringLiteral("127.0.0.1");
    u.sunucuPort = QString::number(sunucu_->Port());
    u.kayitAdresi = QStringLiteral("http://kayit.example/");
    u.ipServisi = sunucu_->IpServisi();
    // Points the application server and the public-address service at the fake server before any
    // dialog is built.
    UcNoktaAyarlari::Degistir(u);
    bag_.Params[QStringLiteral("HostName")] = QStringLiteral("localhost");
    // The connection uses the fake server's port; sunucuYok overwrites it to make only the
    // application server unreachable.
    bag_.Params[QStringLiteral("Port")] = u.sunucuPort;
    // The dialog writes its result into bilgi_, so it is reset by copying a default-constructed
    // record.
    bilgi_.Kopyala(TSonucBilgisi());
    olaylar_.clear();
    surecBitti_ = 0;
    cariSecimiCevabi_ = true;
    QFile::remove(Tgirisform::AyarDosyasi());
    mesajlar_ = std::make_unique<MesajKaydedici>();
    // Every shown message is also appended to olaylar_ with a "mesaj:" prefix, so its order
    // against the hook events can be checked.
    mesajlar_->GeldigindeCalistir([this](const MesajKaydi& m) { olaylar_ << QStringLiteral("mesaj:") + m.metin; });
}

void TstGiris::cleanup() {
    mesajlar_.reset();
    sunucu_.reset();
}

// Each dialog shares the test's connection and record, and is shown because the tests check focus,
// visibility and the active window.
std::unique_ptr<Tgirisform> TstGiris::yeniDiyalog() {
    auto g = std::make_unique<Tgirisform>();
    g->bagim = &bag_;
    g->Bilgim = &bilgi_;
    g->show();
    return g;
}

// An attempt is over when the button is enabled again (back to idle after a failure) or the dialog
// was accepted; paths that end the process satisfy neither, which is why dene also waits on
// surecBitti_.
bool TstGiris::bitti(const Tgirisform& g) { return g.Button1->isEnabled() || g.result() == QDialog::Accepted; }

std::unique_ptr<Tgirisform> TstGiris::dene(const QString& adi, const QString& sifre, bool hatirla) {
    auto g = yeniDiyalog();
    g->adi->setText(adi);
    g->sifre->setText(sifre);
    g->benihatirla->setChecked(hatirla);
    g->Button1->click();
    // QTRY_VERIFY returns with no value on failure, so it is wrapped in a void lambda to let dene
    // still return the dialog; the wait lasts up to 20000 ms.
    [&] { QTRY_VERIFY_WITH_TIMEOUT(bitti(*g) || surecBitti_ > 0, 20000); }();
    return g;
}

void TstGiris::ayarDosyasiYok() {
    // With no settings file the edits start empty, the remember box starts checked and the busy
    // animation is hidden while idle.
    auto g = yeniDiyalog();
    QVERIFY(g->adi->text().isEmpty());
    QVERIFY(g->sifre->text().isEmpty());
    QVERIFY(g->benihatirla->isChecked());
    QCOMPARE(g->idsi, BilgisayarIdAl());
    QCOMPARE(g->sifre->echoMode(), QLineEdit::Password);
    QCOMPARE(g->size(), QSize(368, 550));
    QVERIFY(!g->RxGIFAnimator1->isVisible());
}

void TstGiris::hatirlaIsaretsiz() {
    // The settings file is written even with remember unchecked: name and password are stored with
    // "hatırla" set to "0".
    sunucu_->Kayit(QStringLiteral("BAYI"), QStringLiteral("B1234"), 1, 3, 5, true);
    auto g = dene(QStringLiteral("BAYI"), QStringLiteral("B1234"), false);
    QCOMPARE(g->result(), int(QDialog::Accepted));
    QVERIFY(mesajlar_->Kayitlar().isEmpty());
    // The window's record: the server's record with the workstation fields and the public address.
    QCOMPARE(bilgi_.CARINO(), 1003);
    QCOMPARE(bilgi_.SIFRE(), QStringLiteral("B1234"));
    QCOMPARE(bilgi_.Disip(), QStringLiteral("203.0.113.7"));
    QCOMPARE(bilgi_.BILGISAYARID(), BilgisayarIdAl());
    QCOMPARE(bilgi_.BilgiSayarAdi(), BilgisayarAdiAl());
    QCOMPARE(bilgi_.Icip(), YerelIpAl());
    QCOMPARE(g->Button1->text(), QStringLiteral("Giriş!"));

    const TIniFile ini(Tgirisform::AyarDosyasi());
    QCOMPARE(ini.ReadString(QStringLiteral("kullanici"), QStringLiteral("isim"), {}), QStringLiteral("BAYI"));
    QCOMPARE(ini.ReadString(QStringLiteral("kullanici"), QStringLiteral("sifre"), {}), QStringLiteral("B1234"));
    QCOMPARE(ini.ReadString(QStringLiteral("kullanici"), QStringLiteral("hatırla"), {}), QStringLiteral("0"));
    // The settings file holds the password, so neither group nor others may read it.
    QCOMPARE(QFile::permissions(Tgirisform::AyarDosyasi()) & (QFileDevice::ReadOther | QFileDevice::ReadGroup),
             QFileDevice::Permissions());

    // Because "hatırla" is "0", the next dialog ignores the stored name and password and leaves
    // the box unchecked.
    auto sonraki = yeniDiyalog();
    QVERIFY(sonraki->adi->text().isEmpty());
    QVERIFY(sonraki->sifre->text().isEmpty());
    QVERIFY(!sonraki->benihatirla->isChecked());
}

void TstGiris::hatirlaIsaretli() {
    sunucu_->Kayit(QStringLiteral("BAYI"), QStringLiteral("B1234"), 1, 3, 5, true);
    auto g = dene(QStringLiteral("BAYI"), QStringLiteral("B1234"), true);
    QCOMPARE(g->result(), int(QDialog::Accepted));
    // With remember checked, the next dialog fills both edits from the settings file.
    auto sonraki = yeniDiyalog();
    QCOMPARE(sonraki->adi->text(), QStringLiteral("BAYI"));
    QCOMPARE(sonraki->sifre->text(), QStringLiteral("B1234"));
    QVERIFY(sonraki->benihatirla->isChecked());
}

void TstGiris::surumKontrolu_data() {
    QTest::addColumn<int>("surum");
    QTest::addColumn<QString>("sifre");
    QTest::addColumn<QStringList>("olaylar");
    const QString hatali = QStringLiteral("mesaj:Kullanıcı Adı ve Şifre Hatalı Lütfen Tekrar Deneyiniz !");
    // Version 5 opens no update window, while 6 and 1 both do, and with a wrong password the
    // update event still comes before the credentials message.
    QTest::newRow("5 skips the download") << 5 << "B1234" << QStringList{};
    QTest::newRow("6 opens it first") << 6 << "B1234" << QStringList{"guncelleme:6"};
    QTest::newRow("before the credentials") << 6 << "YANLIS" << QStringList{"guncelleme:6", hatali};
    QTest::newRow("1 too") << 1 << "YANLIS" << QStringList{"guncelleme:1", hatali};
}

void TstGiris::surumKontrolu() {
    QFETCH(int, surum);
    QFETCH(QString, sifre);
    sunucu_->Kayit(QStringLiteral("BAYI"), QStringLiteral("B1234"), 1, 3, surum, true);
    auto g = dene(QStringLiteral("BAYI"), sifre);
    // Compares the whole ordered event list, so a missing, extra or reordered event fails.
    QTEST(olaylar_, "olaylar");
}

void TstGiris::kayitsizIsIstasyonu() {
    // Not registered: no credentials message at all, the request window, then the process ends.
    sunucu_->Kayit(QString(), QString(), 0, 1, 5, false);
    auto g = dene(QStringLiteral("KIMSE"), QStringLiteral("YANLIS"));
    // The request address ends with the dialog's own idsi, and the typed name is not sent: the
    // user field is a single blank.
    QCOMPARE(olaylar_, (QStringList{QStringLiteral("kayit:Telmira Otomotiv B2B İstek Formu|http://kayit.example/"
                                                   "formmailgonder.aspx?carino=0&kullanici= &id=") +
                                        g->idsi,
                                    QStringLiteral("son")}));
    QVERIFY(mesajlar_->Kayitlar().isEmpty());
    QVERIFY(g->result() != QDialog::Accepted);
    // Nothing is written to the settings file on this path.
    QVERIFY(!QFile::exists(Tgirisform::AyarDosyasi()));
}

void TstGiris::pasifHesapAyarlariYazar() {
    // The credentials match, yet the login is refused with the same wording as a wrong password,
    // as a warning with only an OK button.
    sunucu_->Kayit(QStringLiteral("PASIF"), QStringLiteral("P1234"), 0, 3, 5, true);
    auto g = dene(QStringLiteral("PASIF"), QStringLiteral("P1234"));
    QCOMPARE(mesajlar_->Metinler(), QStringList{"Kullanıcı Adı ve Şifre Hatalı Lütfen Tekrar Deneyiniz !"});
    QCOMPARE(mesajlar_->Kayitlar().first().tip, TMsgDlgType::mtWarning);
    QCOMPARE(mesajlar_->Kayitlar().first().dugmeler, mbOKOnly);
    // The typed credentials are saved even though the login was refused.
    const TIniFile ini(Tgirisform::AyarDosyasi());
    QCOMPARE(ini.ReadString(QStringLiteral("kullanici"), QStringLiteral("isim"), {}), QStringLiteral("PASIF"));
    QCOMPARE(ini.ReadString(QStringLiteral("kullanici"), QStringLiteral("sifre"), {}), QStringLiteral("P1234"));
    // Back to idle: may try again.
    QVERIFY(g->isVisible());
    QVERIFY(g->Button1->isEnabled());
    QVERIFY(g->result() != QDialog::Accepted);
    // Focus returns to the name edit with its whole text selected, ready to be retyped.
    QCOMPARE(g->focusWidget(), g->adi);
    QCOMPARE(g->adi->selectedText(), QStringLiteral("PASIF"));
    QCOMPARE(surecBitti_, 0);
}

void TstGiris::kimlikKarsilastirmasi_data() {
    QTest::addColumn<QString>("adi");
    QTest::addColumn<QString>("sifre");
    QTest::addColumn<bool>("kabul");
    QTest::newRow("exact") << "BAYI"
                           << "B1234" << true;
    QTest::newRow("wrong password") << "BAYI"
                                    << "B9999" << false;
    // The edits type in upper case, so a password typed in lower case still matches.
    QTest::newRow("typed in upper case") << "BAYI"
                                         << "b1234" << true;
    // A trailing blank in the name is kept, so it no longer matches.
    QTest::newRow("blanks are not trimmed") << "BAYI "
                                            << "B1234" << false;
    // Empty fields still reach the server, because dene clicks the button directly and skips the
    // empty-field checks Enter performs.
    QTest::newRow("empty fields are compared too") << ""
                                                   << "" << false;
}

void TstGiris::kimlikKarsilastirmasi() {
    QFETCH(QString, adi);
    QFETCH(QString, sifre);
    QFETCH(bool, kabul);
    sunucu_->Kayit(QStringLiteral("BAYI"), QStringLiteral("B1234"), 1, 3, 5, true);
    auto g = dene(adi, sifre);
    // Acceptance, a shown message and a settings file go together: accepted rows have a file and
    // no message, rejected ones the reverse.
    QCOMPARE(g->result() == QDialog::Accepted, kabul);
    QCOMPARE(mesajlar_->Metinler().isEmpty(), kabul);
    QCOMPARE(QFile::exists(Tgirisform::AyarDosyasi()), kabul);
    // In every row the server record is fetched exactly once, whether or not the credentials
    // match.
    QCOMPARE(sunucu_->Sayi(QStringLiteral("BuyukGetir")), 1);
}

namespace {
// Types text the way a keyboard would (QTest's key helpers take ASCII only).
void yaz(QWidget* kutu, const QString& metin) {
    // Each character goes out as a press and a release carrying only its text with Key_unknown, so
    // the edit inserts the text itself and applies its own case change.
    for (const QChar c : metin) {
        QKeyEvent bas(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(kutu, &bas);
        QKeyEvent birak(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(kutu, &birak);
    }
}

// The Turkish locale for the life of a test, as a Turkish desktop has it.
struct TurkceYerelAyar {
    TurkceYerelAyar() { QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey)); }
    ~TurkceYerelAyar() { QLocale::setDefault(onceki); }
    QLocale onceki;
};
} // namespace

void TstGiris::klavyedenBuyukHarf_data() {
    QTest::addColumn<QString>("yazilan");
    QTest::addColumn<QString>("gorunen");
    // The edits capitalise as the Windows edit control does, whatever the language: "i" is "I".
    QTest::newRow("dotted i") << "demir"
                              << "DEMIR";
    QTest::newRow("dotless i") << "ılık"
                               << "ILIK";
    QTest::newRow("other Turkish letters") << "şüğöç"
                                           << "ŞÜĞÖÇ";
    QTest::newRow("capital dotted I typed as such") << "İ"
                                                    << "İ";
    // Digits and signs pass through unchanged; only letters are capitalised.
    QTest::newRow("digits and signs") << "b-12.4"
                                      << "B-12.4";
}

void TstGiris::klavyedenBuyukHarf() {
    QFETCH(QString, yazilan);
    TurkceYerelAyar tr;
    auto g = yeniDiyalog();
    // Both edits must capitalise the same way; each is focused before typing so the key events
    // reach it.
    for (QLineEdit* kutu : {g->adi, g->sifre}) {
        kutu->setFocus();
        yaz(kutu, yazilan);
        QTEST(kutu->text(), "gorunen");
    }
}

void TstGiris::turkceYerelAyardaKlavyeIleGiris() {
    // A user whose name and password hold an "i" signs in from a Turkish desktop.
    TurkceYerelAyar tr;
    // The server stores a plain capital I, so the lower-case "i" typed under the Turkish locale
    // must become "I" rather than "İ" for the login to match.
    sunucu_->Kayit(QStringLiteral("BILGI"), QStringLiteral("SIFRE1"), 1, 3, 5, true);
    auto g = yeniDiyalog();
    yaz(g->adi, QStringLiteral("bilgi"));
    yaz(g->sifre, QStringLiteral("sifre1"));
    g->Button1->click();
    // Only bitti is awaited, because a successful login never calls the process-end hook.
    QTRY_VERIFY_WITH_TIMEOUT(bitti(*g), 20000);
    QCOMPARE(mesajlar_->Metinler(), QStringList());
    QCOMPARE(g->result(), int(QDialog::Accepted));
}

void TstGiris::musteriTipiCariSecimi_data() {
    QTest::addColumn<int>("tip");
    QTest::addColumn<bool>("cevap");
    QTest::addColumn<QStringList>("olaylar");
    QTest::addColumn<bool>("kabul");
    // Types 1 and 2 open the customer selection and types 3 and 4 do not; cancelling the selection
    // ends the process and the dialog is not accepted.
    QTest::newRow("staff picks") << 1 << true << QStringList{"cari"} << true;
    QTest::newRow("representative picks") << 2 << true << QStringList{"cari"} << true;
    QTest::newRow("cancelled selection ends the process") << 2 << false << QStringList{"cari", "son"} << false;
    QTest::newRow("dealer 3 has none") << 3 << true << QStringList{} << true;
    QTest::newRow("dealer 4 has none") << 4 << true << QStringList{} << true;
}

void TstGiris::musteriTipiCariSecimi() {
    QFETCH(int, tip);
    QFETCH(bool, cevap);
    QFETCH(bool, kabul);
    cariSecimiCevabi_ = cevap;
    sunucu_->Kayit(QStringLiteral("MERKEZ"), QStringLiteral("M1234"), 1, tip, 5, true);
    auto g = dene(QStringLiteral("MERKEZ"), QStringLiteral("M1234"));
    QTEST(olaylar_, "olaylar");
    QCOMPARE(g->result() == QDialog::Accepted, kabul);
}

void TstGiris::enterTusu_data() {
    QTest::addColumn<QString>("adi");
    QTest::addColumn<QString>("sifre");
    // odak holds the objectName of the widget expected to have focus after Enter; deneme tells
    // whether Enter should start an attempt.
    QTest::addColumn<bool>("sifrede"); // Enter in the password edit (else in the name edit)
    QTest::addColumn<QStringList>("mesajlar");
    QTest::addColumn<QString>("odak");
    QTest::addColumn<bool>("deneme");
    QTest::newRow("empty password") << "BAYI"
                                    << "" << true << QStringList{"Lütfen kullanıcı şifresini giriniz !"} << "sifre"
                                    << false;
    // A password of only blanks counts as empty for Enter, unlike the name, which the server
    // comparison does not trim.
    QTest::newRow("blank password") << "BAYI"
                                    << "   " << true << QStringList{"Lütfen kullanıcı şifresini giriniz !"} << "sifre"
                                    << false;
    QTest::newRow("empty name") << ""
                                << "" << false << QStringList{"Lütfen kullanıcı adını giriniz !"} << "adi" << false;
    // Enter in the name edit with a name only moves focus to the password edit and shows nothing.
    QTest::newRow("name goes on to password") << "BAYI"
                                              << "" << false << QStringList{} << "sifre" << false;
    QTest::newRow("password starts the attempt") << "BAYI"
                                                 << "B1234" << true << QStringList{} << "" << true;
}

void TstGiris::enterTusu() {
    QFETCH(QString, adi);
    QFETCH(QString, sifre);
    QFETCH(bool, sifrede);
    QFETCH(QString, odak);
    QFETCH(bool, deneme);
    sunucu_->Kayit(QStringLiteral("BAYI"), QStringLiteral("B1234"), 1, 3, 5, true);
    auto g = yeniDiyalog();
    // keyClick and focus checks need the dialog to be the active window.
    QVERIFY(QTest::qWaitForWindowActive(g.get()));
    g->adi->setText(adi);
    g->sifre->setText(sifre);
    QLineEdit* kutu = sifrede ? g->sifre : g->adi;
    kutu->setFocus();
    QTest::keyClick(kutu, Qt::Key_Return);
    if (deneme) {
        QTRY_COMPARE_WITH_TIMEOUT(g->result(), int(QDialog::Accepted), 20000);
    } else {
        // Gives a wrongly started attempt a moment to reach the server before the request count is
        // read.
        QTest::qWait(50);
        QCOMPARE(sunucu_->Sayi(QStringLiteral("*")), 0); // no attempt started
        QVERIFY(g->Button1->isEnabled());
        QCOMPARE(g->focusWidget()->objectName(), odak);
    }
    QTEST(mesajlar_->Metinler(), "mesajlar");
    // Every message Enter produces is a warning.
    for (const MesajKaydi& m : mesajlar_->Kayitlar())
        QCOMPARE(m.tip, TMsgDlgType::mtWarning);
}

void TstGiris::enterDenemeSurerkenYeniDenemeYok() {
    sunucu_->Kayit(QStringLiteral("BAYI"), QStringLiteral("B1234"), 1, 3, 5, true);
    auto g = yeniDiyalog();
    g->adi->setText(QStringLiteral("BAYI"));
    g->sifre->setText(QStringLiteral("B1234"));
    g->Button1->click();
    // Right after the click, with no waiting, the dialog is already busy: button disabled, text
    // changed and the animation shown.
    QCOMPARE(g->Button1->text(), QStringLiteral("Bağlanıyor..."));
    QVERIFY(!g->Button1->isEnabled());
    QVERIFY(g->RxGIFAnimator1->isVisible());
    // Enter while the attempt runs must not start a second one; the single record fetch checked
    // below shows it did not.
    QTest::keyClick(g->sifre, Qt::Key_Return);
    QTRY_COMPARE_WITH_TIMEOUT(g->result(), int(QDialog::Accepted), 20000);
    QCOMPARE(sunucu_->Sayi(QStringLiteral("BuyukGetir")), 1);
}

void TstGiris::disAdresYok_data() {
    QTest::addColumn<QByteArray>("yanit");
    // Three answers from the public-address service: none, a non-address body, and an address with
    // an octet above 255.
    QTest::newRow("service fails") << QByteArray();
    QTest::newRow("answer is no address") << QByteArray("<html>Too many requests</html>");
    QTest::newRow("address out of range") << QByteArray("300.1.1.1");
}

void TstGiris::disAdresYok() {
    QFETCH(QByteArray, yanit);
    sunucu_->IpYaniti(yanit);
    sunucu_->Kayit(QStringLiteral("BAYI"), QStringLiteral("B1234"), 1, 3, 5, true);
    auto g = dene(QStringLiteral("BAYI"), QStringLiteral("B1234"));
    QCOMPARE(mesajlar_->Metinler(), QStringList{"Bağlantı Kurulamıyor Lütfen Tekrar Deneyiniz !"});
    QCOMPARE(mesajlar_->Kayitlar().first().tip, TMsgDlgType::mtError);
    QCOMPARE(mesajlar_->Kayitlar().first().odak, TMsgDlgBtn::mbOK);
    // A missing public address makes the dialog ask the service kDisIpDenemesi times, then give up
    // before fetching any record.
    QCOMPARE(sunucu_->Sayi(QStringLiteral("ip")), Tgirisform::kDisIpDenemesi);
    QCOMPARE(sunucu_->Sayi(QStringLiteral("BuyukGetir")), 0);
    QVERIFY(g->Button1->isEnabled());
    QVERIFY(!g->RxGIFAnimator1->isVisible());
    // Both the animation and the record's public address are left cleared after the failure.
    QVERIFY(bilgi_.Disip().isEmpty());
}

void TstGiris::kayitGetirilemedi_data() {
    QTest::addColumn<QByteArray>("govde");
    QTest::addColumn<int>("durum");
    QTest::addColumn<QStringList>("mesajlar");
    QTest::addColumn<QList<TMsgDlgType>>("tipler");
    // A server error shows its own "error" text as a custom message first, then the generic error.
    QTest::newRow("server error first") << QByteArray(R"({"error":"Veritabanı meşgul"})") << 500
                                        << QStringList{"Veritabanı meşgul", "Bağlantı Kurulamadı !"}
                                        << QList<TMsgDlgType>{TMsgDlgType::mtCustom, TMsgDlgType::mtError};
    // A successful answer holding a null record shows only the generic error.
    QTest::newRow("no record") << QByteArray(R"({"result":[null]})") << 200 << QStringList{"Bağlantı Kurulamadı !"}
                               << QList<TMsgDlgType>{TMsgDlgType::mtError};
}

void TstGiris::kayitGetirilemedi() {
    QFETCH(QByteArray, govde);
    QFETCH(int, durum);
    QFETCH(QList<TMsgDlgType>, tipler);
    sunucu_->Yanit(QStringLiteral("BuyukGetir"), govde, durum);
    auto g = dene(QStringLiteral("BAYI"), QStringLiteral("B1234"));
    QTEST(mesajlar_->Metinler(), "mesajlar");
    // Checks the message types in the order shown, one per expected message.
    for (int i = 0; i < tipler.size(); ++i)
        QCOMPARE(mesajlar_->Kayitlar().at(i).tip, tipler.at(i));
    QVERIFY(g->Button1->isEnabled());
    QCOMPARE(g->focusWidget(), g->adi);
    // A failed fetch leaves the dialog idle with focus on the name edit and writes no settings
    // file.
    QVERIFY(!QFile::exists(Tgirisform::AyarDosyasi()));
}

void TstGiris::sunucuYok() {
    // The address service answers, the application server does not.
    sunucu_->Kayit(QStringLiteral("BAYI"), QStringLiteral("B1234"), 1, 3, 5, true);
    // Port 1 is set only on the connection, so the public-address service configured in init still
    // answers.
    bag_.Params[QStringLiteral("Port")] = QStringLiteral("1");
    auto g = dene(QStringLiteral("BAYI"), QStringLiteral("B1234"));
    QCOMPARE(mesajlar_->Metinler(), QStringList{"Bağlantı Kurulamadı !"});
    // After the failure the button text returns to its idle label.
    QCOMPARE(g->Button1->text(), QStringLiteral("Giriş!"));
}

void TstGiris::vazgec() {
    auto g = yeniDiyalog();
    // The cancel button ends the process at once, with no waiting, and sends no request to the
    // server.
    g->Button2->click();
    QCOMPARE(surecBitti_, 1);
    QCOMPARE(sunucu_->Sayi(QStringLiteral("*")), 0);
}

TELMIRA_KABUK_TESTI(TstGiris)
#include "tst_giris.moc"
