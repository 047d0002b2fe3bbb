// The requests subsystem through its real widgets against the demo server: the password-change
// request (pre-fill, field checks, the sixteen values), the mail to the distributor (checks, the
// body's written form, the send in the background) and the registration page of the login.
#include "CaprazIslemler.h"
#include "DeneyOrtami.h"
#include "GomuluTarayici.h"
#include "IslemKaydi.h"
#include "MesajKaydedici.h"
#include "SurecBitir.h"
#include "TMobilCariBilgisi.h"
#include "TSQLConnection.h"
#include "TServerMethods1Client.h"
#include "TSonucBilgisi.h"
#include "TUygulama.h"
#include "Tformistekyeni.h"
#include "Tgirisform.h"
#include "Tkullanicikayit.h"
#include "Tmailform.h"
#include "UcNoktaAyarlari.h"
#include "UzakCagri.h"
#include "VirgulluMetin.h"

#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTcpServer>
#include <QtTest>

namespace {
// Starts from a default DemoFault and lets the lambda set only the fields a test needs.
template <typename F> DemoFault ariza(F ayarla) {
    DemoFault f;
    ayarla(f);
    return f;
}

// Converts each array value with toString; a value that is not a string becomes an empty string.
QStringList metinler(const QJsonArray& a) {
    QStringList l;
    for (const auto& v : a)
        l << v.toString();
    return l;
}

// Binds a free localhost port, reads its number, and closes it again, so nothing listens there
// afterwards. If listen fails, serverPort() returns 0.
quint16 kapaliPort() {
    QTcpServer s;
    s.listen(QHostAddress::LocalHost);
    const quint16 p = s.serverPort();
    s.close();
    return p;
}

// Runs `adim` on the first modal dialog of type T, checking from the event loop (the dialog opens
// later, from a continuation, inside whatever loop runs then).
template <typename T> QTimer* ModalGelince(QObject* baglam, std::function<void(T&)> adim) {
    // The timer is parented to baglam and polls every 50 ms. On the first tick where a T is the
    // active modal widget, it stops and schedules its own deletion before running adim, so adim
    // runs once even if it spins an event loop itself. The timer is returned so a caller can own
    // it.
    auto* z = new QTimer(baglam);
    QObject::connect(z, &QTimer::timeout, z, [z, adim = std::move(adim)] {
        if (auto* d = qobject_cast<T*>(QApplication::activeModalWidget())) {
            z->stop();
            z->deleteLater();
            adim(*d);
        }
    });
    z->start(50);
    return z;
}

// Shows the window and makes it the active one.
void etkinGoster(QWidget* w) {
    w->show();
    w->activateWindow();
    // A window that never becomes active only logs a warning; the focus checks that follow then
    // decide the test.
    if (!QTest::qWaitForWindowActive(w))
        qWarning("the dialog did not become active");
}

// The fourteen field names, in the order the request sends them after the computer ID and the
// title, making sixteen values.
const char* const kAlanlar[] = {"firmaadi", "adres1", "adres2",  "ilce",         "sehir", "telefon", "fax",
                                "vd",       "vn",     "yetkili", "kullaniciadi", "sifre", "mail",    "kargoambar"};
} // namespace

// Before each test, init creates a new main window logged in as kBayi, with its customer name
// replaced.
class IsteklerTest : public QObject {
    Q_OBJECT

    DemoServer& sunucu = Deney::Sunucu();
    std::unique_ptr<TForm1> ana;
    std::unique_ptr<MesajKaydedici> mesajlar;

    // The caller owns the dialog; it is shown and made active so focus and selection can be
    // checked.
    std::unique_ptr<Tkullanicikayit> sifreDiyalogu() {
        auto d = Tkullanicikayit::Ac(ana.get(), ana->sbilgi(), ana->bagc());
        etkinGoster(d.get());
        return d;
    }
    // Each field gets its own name wrapped in spaces; for example, sifre gets " sifre değeri ".
    // The later checks can then tell whether blanks were kept.
    static void hepsiniDoldur(Tkullanicikayit& d) {
        for (const char* ad : kAlanlar)
            d.findChild<QLineEdit*>(QLatin1String(ad))->setText(QStringLiteral(" %1 değeri ").arg(QLatin1String(ad)));
    }

private slots:
    void initTestCase() { QVERIFY(Deney::Baslat()); }
    void init() {
        ana = Deney::GirisliPencere(demohesap::kBayi);
        ana->sbilgi().SetCariAdi(QStringLiteral("BAYİ OTOMOTİV LTD."));
        mesajlar = std::make_unique<MesajKaydedici>();
    }
    void cleanup() {
        mesajlar.reset();
        ana.reset();
    }

    void sifreIstegiOnDoldurulur() {
        TMobilCariBilgisi beklenen;
        // The expected values come from the same server method the dialog's pre-fill uses, read
        // without messages before the dialog opens.
        UzakCagir(ana->bagc(), BaglantiAcilisi::Mesajsiz, [&](TServerMethods1Client& v) {
            beklenen.Kopyala(*v.MobilCariBilgisiGetir(0, ana->sbilgi().BILGISAYARID()));
        });
        auto d = sifreDiyalogu();
        QCOMPARE(d->windowTitle(), QStringLiteral("Şifre Değiştirme İsteği"));
        QCOMPARE(d->lblid->text(), QStringLiteral("Bilgisayar ID: ") + QLatin1String(demohesap::kBayi.bilgisayarId));
        QCOMPARE(d->kullaniciadi->text(), QLatin1String(demohesap::kBayi.kullanici));
        QCOMPARE(d->firmaadi->text(), QStringLiteral("BAYİ OTOMOTİV LTD."));
        QVERIFY(!beklenen.ADRES1().isEmpty());
        QCOMPARE(d->adres1->text(), beklenen.ADRES1());
        QCOMPARE(d->sehir->text(), beklenen.SEHIR());
        QCOMPARE(d->telefon->text(), beklenen.TEL1());
        QCOMPARE(d->vn->text(), beklenen.VERGINO());
        // The contact person is not pre-filled.
        QVERIFY(d->yetkili->text().isEmpty());
        QVERIFY(mesajlar->Kayitlar().isEmpty());
    }

    // Raised by the pre-fill, the error reaches the general display and the dialog never opens.
    void sifreIstegiOnDoldurmaHatasi() {
        sunucu.setFault(QStringLiteral("MobilCariBilgisiGetir"),
                        ariza([](DemoFault& f) { f.errorMessage = QStringLiteral("Cari kilitli"); }));
        bool acildi = false;
        // The watcher is owned here so it goes away at the end even when no dialog appears.
        std::unique_ptr<QTimer> bekleyen(ModalGelince<Tkullanicikayit>(this, [&](Tkullanicikayit& d) {
            acildi = true;
            d.reject();
        }));
        IslemCagir(CaprazIslem::SifreDegistirmeIstegi, *ana);
        // 200 ms gives the 50 ms watcher several chances to see a dialog that should not exist.
        QTest::qWait(200);
        QVERIFY(!acildi);
        QCOMPARE(mesajlar->Metinler(), QStringList{QStringLiteral("Cari kilitli")});
    }

    void sifreIstegiDenetimi_data() {
        QTest::addColumn<QStringList>("bosalanlar"); // fields left empty (or blank)
        QTest::addColumn<QString>("blank");          // their text
        QTest::addColumn<QString>("mesaj");
        QTest::addColumn<QString>("odak");
        // Each row lists the fields to blank, the text they get, the warning expected, and the
        // field that must hold focus. The last row blanks only optional fields and expects the
        // send to succeed.
        QTest::newRow("hepsi boş, yalnız ilki") << QStringList(std::begin(kAlanlar), std::end(kAlanlar)) << QString()
                                                << QStringLiteral("Firma Adı boş olamaz !") << "firmaadi";
        QTest::newRow("adres ve şehir") << QStringList{"adres1", "sehir"} << QString()
                                        << QStringLiteral("Adres boş olamaz !") << "adres1";
        QTest::newRow("ilçe") << QStringList{"ilce"} << QString() << QStringLiteral("İlçe Adı boş olamaz !") << "ilce";
        QTest::newRow("şehir ve mail") << QStringList{"sehir", "mail"} << QString()
                                       << QStringLiteral("Şehir Adı boş olamaz !") << "sehir";
        QTest::newRow("telefon boşluk") << QStringList{"telefon"} << QStringLiteral("  ")
                                        << QStringLiteral("Telefon  boş olamaz !") << "telefon";
        QTest::newRow("yetkili") << QStringList{"yetkili", "sifre"} << QString()
                                 << QStringLiteral("Yetkili  boş olamaz !") << "yetkili";
        QTest::newRow("kullanıcı boşluk") << QStringList{"kullaniciadi"} << QStringLiteral("   ")
                                          << QStringLiteral("Kullanıcı  boş olamaz !") << "kullaniciadi";
        QTest::newRow("şifre") << QStringList{"sifre"} << QString() << QStringLiteral("Şifre  boş olamaz !") << "sifre";
        QTest::newRow("mail sekme") << QStringList{"mail"} << QStringLiteral("\t")
                                    << QStringLiteral("Mail  boş olamaz !") << "mail";
        QTest::newRow("isteğe bağlılar boş")
            << QStringList{"adres2", "fax", "vd", "vn", "kargoambar"} << QString() << QString() << QString();
    }
    void sifreIstegiDenetimi() {
        QFETCH(QStringList, bosalanlar);
        QFETCH(QString, blank);
        QFETCH(QString, mesaj);
        QFETCH(QString, odak);
        auto d = sifreDiyalogu();
        hepsiniDoldur(*d);
        // Fields are found by object name and set to the row's blank text: empty, spaces or a tab.
        for (const QString& ad : bosalanlar)
            d->findChild<QLineEdit*>(ad)->setText(blank);
        QLineEdit* beklenen = odak.isEmpty() ? nullptr : d->findChild<QLineEdit*>(odak);
        QWidget* mesajdakiOdak = nullptr;
        QString mesajdakiSecim;
        // Focus and selection are read at the moment the message arrives. Equal selected text
        // shows that the field's whole blank content was selected; for an empty field that is the
        // empty string.
        mesajlar->GeldigindeCalistir([&](const MesajKaydi&) {
            mesajdakiOdak = d->focusWidget();
            if (beklenen)
                mesajdakiSecim = beklenen->selectedText();
        });
        d->Button2->click();
        // An empty expected message means every check passed, so one send and the success message
        // follow.
        if (mesaj.isEmpty()) {
            QCOMPARE(mesajlar->Metinler(), QStringList{QStringLiteral("İsteğiniz Gönderildi!")});
            QCOMPARE(sunucu.callCount(QStringLiteral("MailGonserCari")), 1);
            return;
        }
        QCOMPARE(mesajlar->Metinler(), QStringList{mesaj});
        QCOMPARE(mesajlar->Kayitlar().first().tip, TMsgDlgType::mtWarning);
        QCOMPARE(mesajdakiOdak, beklenen);
        QCOMPARE(mesajdakiSecim, blank);
        QCOMPARE(sunucu.callCount(QStringLiteral("MailGonserCari")), 0);
    }

    // Sixteen values as typed, blanks kept; two presses send twice and the dialog stays open.
    void sifreIstegiIkiKezGonderilir() {
        auto d = sifreDiyalogu();
        hepsiniDoldur(*d);
        d->Button2->click();
        d->Button2->click();
        // Each press sends again and shows its own success message.
        QCOMPARE(mesajlar->Metinler(), (QStringList{2, QStringLiteral("İsteğiniz Gönderildi!")}));
        QCOMPARE(mesajlar->Kayitlar().first().tip, TMsgDlgType::mtInformation);
        QCOMPARE(sunucu.callCount(QStringLiteral("MailGonserCari")), 2);
        // The sixteen values are the computer ID, the fixed title, and the fourteen fields with
        // their padding intact.
        QStringList beklenen{QLatin1String(demohesap::kBayi.bilgisayarId), QStringLiteral("Şifre Değiştirme İsteği")};
        for (const char* ad : kAlanlar)
            beklenen << QStringLiteral(" %1 değeri ").arg(QLatin1String(ad));
        QCOMPARE(metinler(sunucu.lastParameters(QStringLiteral("MailGonserCari"))), beklenen);
        QVERIFY(d->isVisible());
        // The server keeps the request.
        QVERIFY(!sunucu.query(QStringLiteral("SELECT * FROM istek WHERE KAYNAK='MailGonserCari'")).isEmpty());
    }

    // Raised by the send, the error reaches the general display; no success message, texts kept.
    void sifreIstegiGonderimHatasi() {
        sunucu.setFault(QStringLiteral("MailGonserCari"),
                        ariza([](DemoFault& f) { f.errorMessage = QStringLiteral("Posta sunucusu yok"); }));
        auto d = sifreDiyalogu();
        hepsiniDoldur(*d);
        d->Button2->click();
        QCOMPARE(mesajlar->Metinler(), QStringList{QStringLiteral("Posta sunucusu yok")});
        QVERIFY(d->isVisible());
        // The typed password is still in its field after the error.
        QCOMPARE(d->sifre->text(), QStringLiteral(" sifre değeri "));
    }

    void virgulluMetin_data() {
        QTest::addColumn<QString>("yazilan");
        QTest::addColumn<QString>("giden");
        // The body's lines are joined with commas. In these rows, a line holding a comma, quote or
        // tab is wrapped in quotes with its inner quotes doubled, an empty line gives an empty
        // field, and a final line break adds nothing. For example, a single quote becomes four
        // quote characters.
        QTest::newRow("tek satır") << "Merhaba"
                                   << "Merhaba";
        QTest::newRow("iki satır, boşluk ve virgül")
            << QStringLiteral("Sipariş\nyarın gelsin, lütfen") << QStringLiteral("Sipariş,\"yarın gelsin, lütfen\"");
        QTest::newRow("tırnak, sekme, boş satır")
            << QStringLiteral("a\n\nsöz \"x\"\tb") << QStringLiteral("a,,\"söz \"\"x\"\"\tb\"");
        QTest::newRow("sonda satır sonu") << QStringLiteral("bir\niki\n") << QStringLiteral("bir,iki");
        QTest::newRow("yalnız tırnak") << QStringLiteral("\"") << QStringLiteral("\"\"\"\"");
    }
    // Typed into the real dialog and sent: the body arrives in the written form.
    void virgulluMetin() {
        QFETCH(QString, yazilan);
        QFETCH(QString, giden);
        Tmailform f(ana.get(), ana->sbilgi(), ana->bagc());
        f.show();
        f.baslik->setText(QStringLiteral(" Konu  "));
        f.konu->setPlainText(yazilan);
        f.Button2->click();
        // The send runs in the background, so the message is waited for.
        QTRY_COMPARE(mesajlar->Metinler(), QStringList{QStringLiteral("Mail Gönderildi !")});
        const QStringList p = metinler(sunucu.lastParameters(QStringLiteral("MailGonserCariNormal")));
        // Seventeen values; the title at 1 keeps its spaces, and the body sits at 16.
        QCOMPARE(p.size(), 17);
        QCOMPARE(p[1], QStringLiteral(" Konu  "));
        QCOMPARE(p[16], giden);
    }

    // The account data come from the server's record, not from the dialog; the depot is empty.
    void mailHesapBilgileri() {
        TMobilCariBilgisi c;
        UzakCagir(ana->bagc(), BaglantiAcilisi::Mesajsiz, [&](TServerMethods1Client& v) {
            c.Kopyala(*v.MobilCariBilgisiGetir(0, ana->sbilgi().BILGISAYARID()));
        });
        Tmailform f(ana.get(), ana->sbilgi(), ana->bagc());
        etkinGoster(&f);
        QCOMPARE(f.focusWidget(), f.baslik);
        f.baslik->setText(QStringLiteral("Fiyat"));
        f.konu->setPlainText(QStringLiteral("Liste"));
        f.Button2->click();
        // The button is disabled while the background send runs and enabled again when it ends.
        QVERIFY(!f.Button2->isEnabled());
        QTRY_VERIFY(f.Button2->isEnabled());
        // Only the computer ID, title and body come from the dialog; the rest comes from the
        // server's record, with an empty value in the depot's slot.
        const QStringList beklenen{QLatin1String(demohesap::kBayi.bilgisayarId),
                                   QStringLiteral("Fiyat"),
                                   c.CARIADI(),
                                   c.ADRES1(),
                                   c.ADRES2(),
                                   c.ILCE(),
                                   c.SEHIR(),
                                   c.TEL1(),
                                   c.FAX1(),
                                   c.VERGIDAIRESI(),
                                   c.VERGINO(),
                                   c.YETKILI(),
                                   c.KULLANICIADI(),
                                   c.SIFRE(),
                                   c.MAIL(),
                                   QString(),
                                   QStringLiteral("Liste")};
        QCOMPARE(metinler(sunucu.lastParameters(QStringLiteral("MailGonserCariNormal"))), beklenen);
        // A second send on the same dialog reaches the server too.
        f.Button2->click();
        QTRY_COMPARE(sunucu.callCount(QStringLiteral("MailGonserCariNormal")), 2);
        QTRY_COMPARE(mesajlar->Metinler(), (QStringList{2, QStringLiteral("Mail Gönderildi !")}));
    }

    void mailDenetimi_data() {
        QTest::addColumn<QString>("baslik");
        QTest::addColumn<QString>("konu");
        QTest::addColumn<QString>("mesaj");
        // A blank title is reported before the body is checked; a body made only of whitespace
        // lines counts as empty.
        QTest::newRow("boşluk başlık") << "   "
                                       << "Metin" << QStringLiteral("Lütfen Başlık Giriniz !");
        QTest::newRow("ikisi de boş") << ""
                                      << "" << QStringLiteral("Lütfen Başlık Giriniz !");
        QTest::newRow("boş satırlı gövde") << "Konu"
                                           << " \n\t\n  " << QStringLiteral("Lütfen Konu Giriniz !");
    }
    void mailDenetimi() {
        QFETCH(QString, baslik);
        QFETCH(QString, konu);
        QFETCH(QString, mesaj);
        Tmailform f(ana.get(), ana->sbilgi(), ana->bagc());
        etkinGoster(&f);
        f.baslik->setText(baslik);
        f.konu->setPlainText(konu);
        QWidget* odak = nullptr;
        mesajlar->GeldigindeCalistir([&](const MesajKaydi&) { odak = f.focusWidget(); });
        f.Button2->click();
        QCOMPARE(mesajlar->Metinler(), QStringList{mesaj});
        QCOMPARE(mesajlar->Kayitlar().first().tip, TMsgDlgType::mtWarning);
        // Focus goes to the field the warning names.
        QCOMPARE(odak, mesaj.contains(QStringLiteral("Başlık")) ? static_cast<QWidget*>(f.baslik) : f.konu);
        QVERIFY(f.Button2->isEnabled());
        // The wait gives any stray background send time to reach the server before zero calls is
        // asserted.
        QTest::qWait(100);
        QCOMPARE(sunucu.callCount(QStringLiteral("MailGonserCariNormal")), 0);
    }

    void mailHatasi_data() {
        QTest::addColumn<QString>("yontem");
        QTest::newRow("cari bilgisi") << "MobilCariBilgisiGetir";
        QTest::newRow("gönderim") << "MailGonserCariNormal";
        // A fault in the account fetch, the send, or GetPlatformName must all end in the same
        // error message.
        QTest::newRow("bağlantı") << "GetPlatformName";
    }
    void mailHatasi() {
        QFETCH(QString, yontem);
        sunucu.setFault(yontem, ariza([](DemoFault& f) { f.errorMessage = QStringLiteral("olmadı"); }));
        Tmailform f(ana.get(), ana->sbilgi(), ana->bagc());
        f.show();
        f.baslik->setText(QStringLiteral("Konu"));
        f.konu->setPlainText(QStringLiteral("Metin"));
        f.Button2->click();
        // The timeout allows up to 15 seconds for the failing call to report.
        QTRY_COMPARE_WITH_TIMEOUT(mesajlar->Metinler(),
                                  QStringList{QStringLiteral("Mail Göndermede Hata\r\nLütfen Tekrar Deneyin !")},
                                  15000);
        QCOMPARE(mesajlar->Kayitlar().first().tip, TMsgDlgType::mtError);
        QVERIFY(f.Button2->isEnabled());
        // After the error the button is usable again and the body is kept.
        QCOMPARE(f.konu->toPlainText(), QStringLiteral("Metin"));
    }

    // While the send runs neither "Kapat", the frame nor Escape closes the dialog; afterwards "Kapat"
    // does.
    void gonderirkenKapanmaz() {
        // A 700 ms delay keeps the send running while every way of closing is tried.
        sunucu.setFault(QStringLiteral("MailGonserCariNormal"), ariza([](DemoFault& f) { f.delayMs = 700; }));
        Tmailform f(ana.get(), ana->sbilgi(), ana->bagc());
        f.show();
        f.baslik->setText(QStringLiteral("Konu"));
        f.konu->setPlainText(QStringLiteral("Metin"));
        f.Button2->click();
        f.Button1->click();
        QVERIFY(f.isVisible());
        f.close();
        QVERIFY(f.isVisible());
        QTest::keyClick(&f, Qt::Key_Escape);
        QVERIFY(f.isVisible());
        QTRY_COMPARE(mesajlar->Metinler(), QStringList{QStringLiteral("Mail Gönderildi !")});
        QVERIFY(f.Button2->isEnabled());
        f.Button1->click();
        QVERIFY(!f.isVisible());
    }

    // A dialog destroyed during a send (its owner gone) leaves the send safe: no message, no crash.
    void gonderirkenYokEdilir() {
        // The dialog is destroyed while the delayed send is still running.
        sunucu.setFault(QStringLiteral("MailGonserCariNormal"), ariza([](DemoFault& f) { f.delayMs = 400; }));
        auto f = std::make_unique<Tmailform>(ana.get(), ana->sbilgi(), ana->bagc());
        f->baslik->setText(QStringLiteral("Konu"));
        f->konu->setPlainText(QStringLiteral("Metin"));
        f->Button2->click();
        f.reset();
        // The call still reaches the server; the extra wait lets the delayed reply arrive after
        // the dialog is gone.
        QTRY_COMPARE(sunucu.callCount(QStringLiteral("MailGonserCariNormal")), 1);
        QTest::qWait(300);
        QVERIFY(mesajlar->Kayitlar().isEmpty());
    }

    // An unregistered workstation sees the request page and never gets further: closing the window
    // ends the program, also when the page does not load.
    void kayitsizIsIstasyonu_data() {
        QTest::addColumn<bool>("adresCalisir");
        QTest::newRow("sayfa açılır") << true;
        QTest::newRow("sayfa açılmaz") << false;
    }
    void kayitsizIsIstasyonu() {
        QFETCH(bool, adresCalisir);
        DemoServer kayitsiz; // without registering unknown workstations
        DemoServerOptions o;
        o.catalogue = 50;
        QVERIFY(kayitsiz.start(o));
        const UcNoktaAyarlari eski = UcNoktaAyarlari::Al();
        UcNoktaAyarlari u = eski;
        u.sunucuPort = QString::number(kayitsiz.port());
        u.ipServisi = kayitsiz.baseUrl() + QStringLiteral("ip");
        // When the page must not load, the registration address points at a port with nothing
        // listening.
        u.kayitAdresi = adresCalisir ? kayitsiz.baseUrl() : QStringLiteral("http://127.0.0.1:%1/").arg(kapaliPort());
        UcNoktaAyarlari::Degistir(u);
        int bitti = 0;
        SurecBitirmeKancasiAyarla([&] { ++bitti; });
        TSQLConnection bag;
        bag.Params[QStringLiteral("Port")] = u.sunucuPort;
        TSonucBilgisi bilgi;
        Tgirisform g;
        // The login uses a workstation ID that this server does not know.
        g.idsi = QStringLiteral("TLM-DEMO-YOK");
        g.bagim = &bag;
        g.Bilgim = &bilgi;
        g.show();
        QString baslik, adres;
        bool gorunumVar = false;
        int bittiAcikken = -1;
        // The watcher is parented to the test object; it deletes itself once the request form
        // appears.
        ModalGelince<Tformistekyeni>(this, [&](Tformistekyeni& f) {
            baslik = f.windowTitle();
            adres = f.Adres();
            gorunumVar = f.sitem && GomuluTarayici::Adres(f.sitem) == adres;
            // Waiting while the form is open shows that the program has not asked to end yet.
            QTest::qWait(300);
            bittiAcikken = bitti;
            f.Button1->click();
        });
        g.adi->setText(QStringLiteral("X"));
        g.Button1->click();
        // Up to 20 seconds for the login, the form and its closing.
        QTRY_COMPARE_WITH_TIMEOUT(bitti, 1, 20000);
        SurecBitirmeKancasiAyarla([] { qFatal("the program asked to end the process"); });
        UcNoktaAyarlari::Degistir(eski);
        QCOMPARE(baslik, QStringLiteral("Telmira Otomotiv B2B İstek Formu"));
        // The form's address is the registration address plus the page, with carino=0, a blank
        // user and the workstation ID.
        QCOMPARE(adres, u.kayitAdresi + QStringLiteral("formmailgonder.aspx?carino=0&kullanici= &id=TLM-DEMO-YOK"));
        // A view showing that address exists only when the embedded browser is available.
        QCOMPARE(gorunumVar, GomuluTarayici::Var());
        QCOMPARE(bittiAcikken, 0); // the program ends only once the window is closed
        QVERIFY(g.result() != QDialog::Accepted);
        QVERIFY(mesajlar->Kayitlar().isEmpty());
    }
};

int main(int argc, char** argv) {
    // The WebEngine sandbox is turned off unless the environment already sets it.
    if (qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // Qt requires this attribute before the application object is created, so it precedes
    // TUygulama.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    TUygulama uygulama(argc, argv);
    IsteklerTest t;
    return QTest::qExec(&t, argc, argv);
}
#include "tst_istekler.moc"
