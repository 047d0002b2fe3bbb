// The main window: frame, customer-type rules, the login step, the start-up loads, the exit.
#include "BaglantiKontrol.h"
#include "CaprazIslemler.h"
#include "EkraniKapla.h"
#include "IcerikKaydi.h"
#include "IslemKaydi.h"
#include "MesajKaydedici.h"
#include "MusteriTipiKurallari.h"
#include "SahteSunucu.h"
#include "SapphireKamri.h"
#include "SayfaKaydi.h"
#include "SekmeSayfasi.h"
#include "SurecBitir.h"
#include "TClientDataSet.h"
#include "TForm1.h"
#include "TKayanYazi.h"
#include "TSQLConnection.h"
#include "TSonucBilgisi.h"
#include "TUygulama.h"
#include "TestOrtami.h"
#include "Tgirisform.h"
#include "UcNoktaAyarlari.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QToolButton>
#include <QtTest>

namespace {
// A page standing in for the subsystems' pages: it records what the window tells it.
class KayitciSayfa : public SekmeSayfasi {
public:
    // Registered for the ssepet tab, so the window's rule calls reach it like a real page.
    KayitciSayfa(AnaPencereArayuzu& ana, QWidget* ebeveyn) : SekmeSayfasi(Sayfa::ssepet, ana, ebeveyn) {}
    // Keeps every rule set it receives, so tests can count the calls and compare the columns.
    void MusteriTipineUyarla(const MusteriTipiKurallari& k) override { kurallar.append(k); }
    QList<MusteriTipiKurallari> kurallar;
};
// Set by the factory registered in initTestCase each time a window builds its ssepet page, so it
// points at the page of the window built last.
KayitciSayfa* sonSepetSayfasi = nullptr;

// Types the credentials into the login dialog once it is open and presses "Giriş".
void girisiDoldur(const QString& adi, const QString& sifre) {
    // The caller blocks in the modal login dialog, so the filling runs from a zero-delay timer
    // inside that dialog's event loop. QTRY_VERIFY waits until the dialog is the active modal
    // widget.
    QTimer::singleShot(0, [adi, sifre] {
        QTRY_VERIFY(qobject_cast<Tgirisform*>(QApplication::activeModalWidget()));
        auto* g = qobject_cast<Tgirisform*>(QApplication::activeModalWidget());
        g->adi->setText(adi);
        g->sifre->setText(sifre);
        g->Button1->click();
    });
}

// Builds a BalonGetir reply: a description of five columns, whose third element is the position 0
// to 4, then one value per column. bakiye is spliced in as JSON text, so "2.5" arrives as a
// number.
QByteArray balonTablosu(const QByteArray& bakiye) {
    const auto kolon = [](const char* ad, int tur, int sira) {
        return QByteArray("[\"") + ad + "\"," + QByteArray::number(tur) + "," + QByteArray::number(sira) +
               ",0,0,8,0,0,false,false,0,false,false]";
    };
    // The counts 3, 120, 45 and 4 are the ones baslangicYuklemeleri expects in front of the tab
    // titles.
    return "{\"result\":[{\"table\":[" + kolon("SEPET", 6, 0) + "," + kolon("YENI", 6, 1) + "," +
           kolon("KAMPANYA", 6, 2) + "," + kolon("DUYURU", 6, 3) + "," + kolon("BAKIYE", 7, 4) +
           "],\"SEPET\":[3],\"YENI\":[120],\"KAMPANYA\":[45],\"DUYURU\":[4],\"BAKIYE\":[" + bakiye + "]}]}";
}
} // namespace

// init gives each test a fresh fake server and message recorder, and cleanup drops them. The two
// counters are reset in init and raised by hooks installed once in initTestCase.
class TstAnaPencere : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void cerceve();
    void basliklarEksiz();
    void ekraniKaplar();
    void odakAramaKutusunda();
    void genelMenu();
    void kurulmamisIslemlerSoluk();
    void musteriTipi_data();
    void musteriTipi();
    void baslikEtiketleri();
    void caprazIslemlerYonlendirilir();
    void cikisHayir();
    void cikisEvet();
    void baslangicYuklemeleri();
    void acilisReklamlariAdedeGore_data();
    void acilisReklamlariAdedeGore();
    void baslangicSunucuHatasiGorevBitirir();
    void baslangicSunucuYok();
    void girisYapVazgec();
    void girisYapMusteriTipineUyarlar();
    void girisSonrasiDisAdresYoksaSurecBiter();

private:
    void sunucuyaBagla(TForm1& w);
    std::unique_ptr<SahteSunucu> sunucu_;
    std::unique_ptr<MesajKaydedici> mesajlar_;
    // Raised instead of ending the process, so the exit paths can be checked without the test
    // program stopping.
    int surecBitti_ = 0;
    int reklamGosterildi_ = 0;
};

void TstAnaPencere::initTestCase() {
    // The Turkish locale shows decimals with a comma, which the balance title "2,5" depends on.
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    BaglantiKontrolBeklemesiAyarla(1);
    SurecBitirmeKancasiAyarla([this] { ++surecBitti_; });
    // The content subsystem brings the banner steps of the start-up task.
    IcerikSayfalariniKaydet();
    // Every window built after this gets a KayitciSayfa named sepetsayfasi in its ssepet tab.
    SayfaKaydi::Kaydet(Sayfa::ssepet, [](AnaPencereArayuzu& ana, QWidget* ebeveyn) -> SekmeSayfasi* {
        sonSepetSayfasi = new KayitciSayfa(ana, ebeveyn);
        sonSepetSayfasi->setObjectName(QStringLiteral("sepetsayfasi"));
        return sonSepetSayfasi;
    });
    // The start-up advertisement only raises a counter instead of showing anything.
    IslemKur(CaprazIslem::AcilisReklamGoster, nullptr, [this](AnaPencereArayuzu&) { ++reklamGosterildi_; });
}

void TstAnaPencere::init() {
    // A new server per test, so presets and counters never carry over; its port goes into the
    // endpoint settings.
    sunucu_ = std::make_unique<SahteSunucu>();
    UcNoktaAyarlari u;
    u.sunucuHost = QStringLiteral("127.0.0.1");
    u.sunucuPort = QString::number(sunucu_->Port());
    u.kayitAdresi = QStringLiteral("http://kayit.example/");
    u.webSitesi = QStringLiteral("http://www.telmira.example/");
    u.webSitesiBasligi = QStringLiteral("www.telmira.example");
    // The public-address lookup goes to the fake server's /ip.
    u.ipServisi = sunucu_->IpServisi();
    UcNoktaAyarlari::Degistir(u);
    surecBitti_ = 0;
    reklamGosterildi_ = 0;
    // The answers a test queues with CevapEkle are what the window's message boxes get back.
    mesajlar_ = std::make_unique<MesajKaydedici>();
}

void TstAnaPencere::cleanup() {
    mesajlar_.reset();
    sunucu_.reset();
}

void TstAnaPencere::sunucuyaBagla(TForm1& w) {
    // Used by the tests that make the window reach the fake server through its main connection.
    w.bagc().Params[QStringLiteral("HostName")] = QStringLiteral("127.0.0.1");
    w.bagc().Params[QStringLiteral("Port")] = QString::number(sunucu_->Port());
}

void TstAnaPencere::cerceve() {
    TForm1 w;
    QTabWidget* sekmeler = w.sPageControl1();
    const QStringList adlar{"sstoklistesi", "ssepet",          "sonceki",       "sccariekstre", "syeniler",
                            "skampanyali",  "sTabSheetduyuru", "sTabbakiyeler", "ss",           "tabdosyalar"};
    const QStringList basliklar{"Stok Listesi",       "Sepet",     "Önceki Siparişler", "Cari Ekstre", "Yeni Stoklar",
                                "Kampanyalı Stoklar", "Duyurular", "Bakiyeler",         "Sanal Pos",   "Dosyalar"};
    // Ten tabs in a fixed order, each with a name, a title and an icon; the first is current at
    // start.
    QCOMPARE(sekmeler->count(), 10);
    for (int i = 0; i < 10; ++i) {
        QCOMPARE(sekmeler->widget(i)->objectName(), adlar[i]);
        QCOMPARE(sekmeler->tabText(i), basliklar[i]);
        QVERIFY(!sekmeler->tabIcon(i).isNull());
    }
    QCOMPARE(sekmeler->currentIndex(), 0);
    // A registered page sits in its tab; the others are empty pages.
    QVERIFY(w.SekmeSayfasiAl(Sayfa::ssepet)->findChild<KayitciSayfa*>());
    QVERIFY(w.SekmeSayfasiAl(Sayfa::sonceki)->findChildren<QWidget*>().isEmpty());

    QCOMPARE(w.findChild<QWidget*>(QStringLiteral("Panel1"))->height(), 100);
    QCOMPARE(w.findChild<QLabel*>(QStringLiteral("Label1"))->text(), QStringLiteral("Kullanıcı: "));
    QCOMPARE(w.findChild<QLabel*>(QStringLiteral("Label3"))->text(), QStringLiteral("Firma: "));
    QCOMPARE(w.findChild<QLabel*>(QStringLiteral("Label5"))->text(), QStringLiteral("Temsilci: "));
    QCOMPARE(w.findChild<QToolButton*>(QStringLiteral("Button3"))->iconSize(), QSize(48, 48));
    // The general menu opens from Button3.
    QCOMPARE(w.findChild<QToolButton*>(QStringLiteral("Button3"))->menu(), w.Genelmenu());
    QCOMPARE(w.SpeedButton2()->toolTip(), QStringLiteral("Ara"));
    QCOMPARE(w.SpeedButton1()->toolTip(), QStringLiteral("Temizle"));
    QVERIFY(w.comdepartman()->isHidden());
    QPushButton* musteritus = w.findChild<QPushButton*>(QStringLiteral("musteritus"));
    QCOMPARE(musteritus->text(), QStringLiteral("Başka Cari Seç"));
    QVERIFY(musteritus->isHidden());
    for (const char* g :
         {"gifstokara", "gifyeniler", "gifkampanyali", "gifduyuru", "gifoncekiler", "gifdosyalar", "gifekstre"})
        QVERIFY(w.findChild<QWidget*>(QString::fromLatin1(g))->isHidden());
    // A maximum height of 0 keeps the animation from taking any room.
    QCOMPARE(w.findChild<QLabel*>(QStringLiteral("RxGIFAnimator2"))->maximumHeight(), 0);
    QCOMPARE(w.findChild<QWidget*>(QStringLiteral("Panel5"))->height(), 40);

    // The status legend, left to right.
    QStringList lejant;
    // Labels without text are skipped, so only the legend texts are compared, in the order
    // findChildren returns them.
    for (QLabel* l : w.findChild<QWidget*>(QStringLiteral("Panel3"))->findChildren<QLabel*>())
        if (!l->text().isEmpty())
            lejant << l->text();
    QCOMPARE(lejant, (QStringList{"Durum Açıklaması:    ", " Stok mevcut  ", " Telefon Açınız  ", " Yolda  ",
                                  " Tedarik Sürecinde ", " Özel Sipariş  ", " Yok  "}));
    QVERIFY(w.font().bold());
}

void TstAnaPencere::ekraniKaplar() {
    // Before its first layout the multi-row tab bar is narrow, so its rows are many and the window's
    // first minimum is taller than the screen; the window must still end at the screen's height.
    TForm1 w;
    // A page minimum of 200 raises the window's minimum, the case in which the fitting must still
    // hold.
    w.SekmeSayfasiAl(Sayfa::sonceki)->setMinimumHeight(200);
    EkraniKapla(&w);
    w.show();
    const QRect alan = w.screen()->availableGeometry();
    // QTRY_ retries until the window manager has applied the final geometry.
    QTRY_VERIFY(w.frameGeometry().bottom() <= alan.bottom());

    // Without the maximised state (a window manager may ignore it) the window keeps the given size.
    TForm1 w2;
    w2.SekmeSayfasiAl(Sayfa::sonceki)->setMinimumHeight(200);
    // 1366 by 600, placed 20 pixels inside the available area.
    w2.setGeometry(QRect(alan.topLeft() + QPoint(20, 20), QSize(1366, 600)));
    w2.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w2));
    // The height stays 600 even though the window is not fitted to the screen.
    QCOMPARE(w2.height(), 600);
}

void TstAnaPencere::basliklarEksiz() {
    TForm1 w;
    QString girisBasligi;
    // The dialog is modal, so its title is read from a zero-delay timer running inside the
    // dialog's loop; rejecting it then lets FormCreate return.
    QTimer::singleShot(0, [&] {
        QTRY_VERIFY(qobject_cast<Tgirisform*>(QApplication::activeModalWidget()));
        auto* g = qobject_cast<Tgirisform*>(QApplication::activeModalWidget());
        girisBasligi = g->windowTitle();
        g->reject();
    });
    // A cancelled login makes FormCreate return false.
    QVERIFY(!w.FormCreate());
    QCOMPARE(girisBasligi, QStringLiteral("Giriş"));
    QCOMPARE(w.windowTitle(), QStringLiteral("Telmira Otomotiv B2B Programı"));
    // Qt appends an explicitly set application display name to every title on screen
    // (" — Telmira Otomotiv B2B"); none is set, so it follows the application name.
    const QString ad = QCoreApplication::applicationName();
    // Renaming the application changes the display name at once, which shows no display name is
    // set. The old name is put back so later tests see the same titles.
    QCoreApplication::setApplicationName(QStringLiteral("baslik-denemesi"));
    QCOMPARE(QGuiApplication::applicationDisplayName(), QStringLiteral("baslik-denemesi"));
    QCoreApplication::setApplicationName(ad);
    // Message-box titles follow the type: the warning type has its own, and the custom type uses
    // the program's name.
    QCOMPARE(DiyalogBasligi(TMsgDlgType::mtWarning), QStringLiteral("Uyarı"));
    QCOMPARE(DiyalogBasligi(TMsgDlgType::mtCustom), QStringLiteral("Telmira Otomotiv B2B"));
}

void TstAnaPencere::odakAramaKutusunda() {
    TForm1 w;
    w.show();
    QApplication::setActiveWindow(&w);
    QVERIFY(QTest::qWaitForWindowActive(&w));
    // Activation is asked for and waited for first; after that, the search edit must end up with
    // the focus.
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w.araedit()));
}

void TstAnaPencere::genelMenu() {
    TForm1 w;
    sunucuyaBagla(w);
    QStringList sira;
    for (QAction* a : w.Genelmenu()->actions())
        sira << (a->isSeparator() ? a->objectName() + QStringLiteral(":-") : a->objectName() + u':' + a->text());
    QCOMPARE(sira, (QStringList{"M1:Mail Gönder", "N8:-", "N4:Şifre Değiştirme İsteği", "N3:-", "WebSitesi1:", "N2:-",
                                "G1:Çıkış", "N10:-", "R1:Raporlar"}));
    // With no customer type applied, Raporlar is hidden.
    QVERIFY(!w.findChild<QAction*>(QStringLiteral("R1"))->isVisible());
}

void TstAnaPencere::kurulmamisIslemlerSoluk() {
    // Items whose dialogs are not in the program are greyed out; an installed one works.
    int mail = 0;
    QObject sahip;
    // sahip outlives the window below, so the mail operation stays installed while the window is
    // built and used.
    IslemKur(CaprazIslem::MailGonder, &sahip, [&](AnaPencereArayuzu&) { ++mail; });
    // With these three removed, their menu items and the other-customer button come up disabled.
    for (const auto* islem : {&CaprazIslem::SifreDegistirmeIstegi, &CaprazIslem::Raporlar, &CaprazIslem::BaskaCariSec})
        IslemKaydi::Al().Kaldir(*islem);
    {
        TForm1 w;
        QAction* M1 = w.findChild<QAction*>(QStringLiteral("M1"));
        QVERIFY(M1->isEnabled());
        QVERIFY(!w.findChild<QAction*>(QStringLiteral("N4"))->isEnabled());
        QVERIFY(!w.findChild<QAction*>(QStringLiteral("R1"))->isEnabled());
        QVERIFY(!w.findChild<QPushButton*>(QStringLiteral("musteritus"))->isEnabled());
        QVERIFY(w.findChild<QAction*>(QStringLiteral("G1"))->isEnabled());
        // Triggering M1 calls the installed mail operation exactly once.
        M1->trigger();
        QCOMPARE(mail, 1);
    }
}

void TstAnaPencere::musteriTipi_data() {
    QTest::addColumn<int>("tip");
    QTest::addColumn<bool>("musteritus");
    QTest::addColumn<bool>("raporlar");
    QTest::addColumn<bool>("kampanyali");
    // Types 1 and 2 show the other-customer button and Raporlar. Type 3 hides both, type 4 also
    // hides the campaign tab, and an unlisted type such as 7 behaves like type 3.
    QTest::newRow("1") << 1 << true << true << true;
    QTest::newRow("2") << 2 << true << true << true;
    QTest::newRow("3") << 3 << false << false << true;
    QTest::newRow("4") << 4 << false << false << false;
    QTest::newRow("other") << 7 << false << false << true;
}

void TstAnaPencere::musteriTipi() {
    QFETCH(int, tip);
    QFETCH(bool, kampanyali);
    TForm1 w;
    w.MusteriTipineUyarla(tip);
    QTEST(!w.findChild<QPushButton*>(QStringLiteral("musteritus"))->isHidden(), "musteritus");
    QTEST(w.findChild<QAction*>(QStringLiteral("R1"))->isVisible(), "raporlar");
    QCOMPARE(w.sPageControl1()->isTabVisible(int(Sayfa::skampanyali)), kampanyali);
    QCOMPARE(w.Kurallar().musteriTipi, tip);
    // Pages receive the rules for their grids.
    QCOMPARE(sonSepetSayfasi->kurallar.size(), 1);
    QCOMPARE(sonSepetSayfasi->kurallar.first().sutunlar, MusteriTipiKurallari::Hesapla(tip).sutunlar);
    // A hidden page is not brought up.
    w.SayfaGoster(Sayfa::skampanyali);
    QCOMPARE(w.AktifSayfa() == Sayfa::skampanyali, kampanyali);
}

void TstAnaPencere::baslikEtiketleri() {
    TForm1 w;
    w.sbilgi().SetADI(QStringLiteral("BAYI"));
    w.sbilgi().SetCariAdi(QStringLiteral("YILDIZ OTO"));
    w.sbilgi().SetSaticiAdi(QStringLiteral("AHMET KAYA"));
    w.sbilgi().SetSaticiTelefon(QStringLiteral("0532"));
    w.sbilgi().SetSaticiMail(QStringLiteral("a@b.c"));
    // AnaBilgiAl copies the record into the header labels. The representative's label reads "name
    // Telefonu: phone email: mail".
    w.AnaBilgiAl();
    QCOMPARE(w.findChild<QLabel*>(QStringLiteral("kullanicilbl"))->text(), QStringLiteral("BAYI"));
    QCOMPARE(w.findChild<QLabel*>(QStringLiteral("cariadilbl"))->text(), QStringLiteral("YILDIZ OTO"));
    QCOMPARE(w.findChild<QLabel*>(QStringLiteral("saticilbl"))->text(),
             QStringLiteral("AHMET KAYA Telefonu: 0532 email: a@b.c"));
}

void TstAnaPencere::caprazIslemlerYonlendirilir() {
    TForm1 w;
    AnaPencereArayuzu& ana = w;
    // Removed, so the call below finds nothing installed for it.
    IslemKaydi::Al().Kaldir(CaprazIslem::SepetTablosu);
    // Nothing installed: nothing happens and the result type's default comes back.
    IslemCagir(CaprazIslem::SepetYenile);
    // With nothing installed, a call that returns a pointer gives nullptr.
    QCOMPARE(IslemCagir(CaprazIslem::SepetTablosu), nullptr);
    QStringList cagrilar;
    {
        QObject sayfa;
        IslemKur(CaprazIslem::SepetYenile, &sayfa, [&] { cagrilar << QStringLiteral("yenile"); });
        IslemKur(CaprazIslem::TumSiparisleriGoster, &sayfa,
                 [&](AnaPencereArayuzu& a, int n) { cagrilar << QStringLiteral("tum:%1:%2").arg(n).arg(&a == &ana); });
        IslemCagir(CaprazIslem::SepetYenile);
        IslemCagir(CaprazIslem::TumSiparisleriGoster, ana, 9);
        // Installing again replaces the implementation.
        IslemKur(CaprazIslem::SepetYenile, &sayfa, [&] { cagrilar << QStringLiteral("yenile2"); });
        IslemCagir(CaprazIslem::SepetYenile);
    }
    // The owner is gone: its operations are no longer called.
    QVERIFY(!IslemVar(CaprazIslem::SepetYenile));
    IslemCagir(CaprazIslem::SepetYenile);
    IslemCagir(CaprazIslem::TumSiparisleriGoster, ana, 10);
    QCOMPARE(cagrilar, (QStringList{"yenile", "tum:9:1", "yenile2"}));
    // An installation in front of another (a test's recorder) hands back to it when its owner goes.
    QObject surec;
    // surec's installation lies underneath. kayitci's, installed later in the inner block, covers
    // it until kayitci is destroyed.
    IslemKur(CaprazIslem::SepetYenile, &surec, [&] { cagrilar << QStringLiteral("asil"); });
    {
        QObject kayitci;
        IslemKur(CaprazIslem::SepetYenile, &kayitci, [&] { cagrilar << QStringLiteral("kayitci"); });
        IslemCagir(CaprazIslem::SepetYenile);
    }
    IslemCagir(CaprazIslem::SepetYenile);
    // The first three entries come from above. kayitci answers inside the block, and the call
    // after the block reaches surec's operation again.
    QCOMPARE(cagrilar.mid(3), (QStringList{"kayitci", "asil"}));
    int aramalar = 0;
    // AraBas must act like a click on the search button.
    QObject::connect(ana.SpeedButton2(), &QAbstractButton::clicked, [&] { ++aramalar; });
    ana.AraBas();
    QCOMPARE(aramalar, 1);
    ana.SekmeBasligiYaz(Sayfa::ssepet, QStringLiteral("7=Sepet"));
    QCOMPARE(ana.SekmeBasligi(Sayfa::ssepet), QStringLiteral("7=Sepet"));
    ana.SayfaGoster(Sayfa::sonceki);
    QCOMPARE(ana.AktifSayfa(), Sayfa::sonceki);
}

void TstAnaPencere::cikisHayir() {
    TForm1 w;
    sunucuyaBagla(w);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // The queued No closes the exit question: the window stays up and the process-ending hook is
    // not called.
    mesajlar_->CevapEkle(TMsgDlgBtn::mbNo);
    w.G1Click();
    QCOMPARE(mesajlar_->Metinler(), QStringList{"Programdan Çıkmak İstiyor musunuz ?"});
    const MesajKaydi& m = mesajlar_->Kayitlar().first();
    QCOMPARE(m.tip, TMsgDlgType::mtConfirmation);
    QCOMPARE(m.dugmeler, mbYesNo);
    QCOMPARE(m.odak, TMsgDlgBtn::mbYes);
    QVERIFY(w.isVisible());
    QCOMPARE(surecBitti_, 0);
}

void TstAnaPencere::cikisEvet() {
    TForm1 w;
    sunucuyaBagla(w);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    mesajlar_->CevapEkle(TMsgDlgBtn::mbYes);
    w.close(); // the window's own close goes through the same question
    // The Yes answer calls the process-ending hook once, and only one question was asked.
    QCOMPARE(surecBitti_, 1);
    QCOMPARE(mesajlar_->Kayitlar().size(), 1);
    // Waits 100 ms, so any late server request would have arrived before the count is read.
    QTest::qWait(100);
    QCOMPARE(sunucu_->Sayi(QStringLiteral("*")), 0); // no server call on the way out
}

void TstAnaPencere::baslangicYuklemeleri() {
    // The ticker text holds HTML and a percent sign; both must reach the ticker unchanged.
    sunucu_->Yanit(QStringLiteral("KayanYaziGetir"), R"({"result":["<b>Fren balatalarında</b> %20 indirim"]})");
    sunucu_->Yanit(QStringLiteral("AcilisReklamAdet"), R"({"result":[2]})");
    sunucu_->Yanit(QStringLiteral("BalonGetir"), balonTablosu("2.5"));
    // Departments arrive as one string split on |; the double bar yields an empty item between
    // MOTOR and ELEKTRİK.
    sunucu_->Yanit(QStringLiteral("DepartmanlariVer"), R"({"result":["TÜMÜ|FREN|MOTOR||ELEKTRİK"]})");
    TForm1 w;
    sunucuyaBagla(w);
    w.sbilgi().SetADI(QStringLiteral("BAYI"));
    w.BaslangicYukle();
    // The start-up runs asynchronously and is waited for up to 20 seconds.
    QTRY_VERIFY_WITH_TIMEOUT(!w.BaslangicSuruyor(), 20000);
    QVERIFY(mesajlar_->Kayitlar().isEmpty());
    QCOMPARE(w.findChild<QLabel*>(QStringLiteral("kullanicilbl"))->text(), QStringLiteral("BAYI"));
    QCOMPARE(w.kayanyazi()->Ogeler(), QStringList{"<b>Fren balatalarında</b> %20 indirim"});
    QVERIFY(w.kayanyazi()->Calisiyor());
    // Two advertisements are reported, yet the show operation runs once.
    QCOMPARE(w.AcilisAdet(), 2);
    QCOMPARE(w.SekmeBasligi(Sayfa::ssepet), QStringLiteral("3=Sepet"));
    QCOMPARE(w.SekmeBasligi(Sayfa::syeniler), QStringLiteral("120=Yeni Stoklar"));
    QCOMPARE(w.SekmeBasligi(Sayfa::skampanyali), QStringLiteral("45=Kampanyalı"));
    // Written after the advertisement count, so the balloon count stands.
    QCOMPARE(w.SekmeBasligi(Sayfa::sTabSheetduyuru), QStringLiteral("4=Duyurular"));
    // BAKIYE 2.5 is shown in the Turkish locale as 2,5.
    QCOMPARE(w.SekmeBasligi(Sayfa::sTabbakiyeler), QStringLiteral("2,5=Bakiyeler"));
    QStringList bolumler;
    for (int i = 0; i < w.comdepartman()->count(); ++i)
        bolumler << w.comdepartman()->itemText(i);
    QCOMPARE(bolumler, (QStringList{"TÜMÜ", "FREN", "MOTOR", "", "ELEKTRİK"}));
    QCOMPARE(w.comdepartman()->currentIndex(), 0);
    QCOMPARE(reklamGosterildi_, 1);
    // Every step closed its own connection; the main connection was never used.
    QCOMPARE(sunucu_->Sayi(QStringLiteral("GetPlatformName")), 7);
    QVERIFY(!w.bagc().Connected());
}

void TstAnaPencere::acilisReklamlariAdedeGore_data() {
    QTest::addColumn<QByteArray>("adet");
    QTest::addColumn<int>("gosterildi");
    // A count of 0 or below shows nothing; 1 shows once.
    QTest::newRow("none") << QByteArray("0") << 0;
    QTest::newRow("negative is none") << QByteArray("-1") << 0;
    QTest::newRow("one") << QByteArray("1") << 1;
}

void TstAnaPencere::acilisReklamlariAdedeGore() {
    QFETCH(QByteArray, adet);
    // Empty ticker and departments and a zero balance, so only the advertisement count varies.
    sunucu_->Yanit(QStringLiteral("KayanYaziGetir"), R"({"result":[""]})");
    sunucu_->Yanit(QStringLiteral("AcilisReklamAdet"), "{\"result\":[" + adet + "]}");
    sunucu_->Yanit(QStringLiteral("BalonGetir"), balonTablosu("0"));
    sunucu_->Yanit(QStringLiteral("DepartmanlariVer"), R"({"result":[""]})");
    TForm1 w;
    sunucuyaBagla(w);
    w.BaslangicYukle();
    QTRY_VERIFY_WITH_TIMEOUT(!w.BaslangicSuruyor(), 20000);
    QCOMPARE(mesajlar_->Metinler(), QStringList());
    QTEST(reklamGosterildi_, "gosterildi");
}

void TstAnaPencere::baslangicSunucuHatasiGorevBitirir() {
    // A 500 with an error body makes the ticker step fail, with the body's error text as the
    // message.
    sunucu_->Yanit(QStringLiteral("KayanYaziGetir"), R"({"error":"Kayan yazı tablosu kilitli"})", 500);
    sunucu_->Yanit(QStringLiteral("AcilisReklamAdet"), R"({"result":[2]})");
    TForm1 w;
    sunucuyaBagla(w);
    w.BaslangicYukle();
    QTRY_VERIFY_WITH_TIMEOUT(!w.BaslangicSuruyor(), 20000);
    QTRY_COMPARE(mesajlar_->Metinler(), QStringList{"Kayan yazı tablosu kilitli"});
    QCOMPARE(mesajlar_->Kayitlar().first().tip, TMsgDlgType::mtError);
    // The advertisement count is never asked for, so the task stopped at the failing ticker step,
    // and the later titles keep their plain text.
    QCOMPARE(sunucu_->Sayi(QStringLiteral("AcilisReklamAdet")), 0);
    QCOMPARE(reklamGosterildi_, 0);
    QCOMPARE(w.SekmeBasligi(Sayfa::sTabSheetduyuru), QStringLiteral("Duyurular"));
}

void TstAnaPencere::baslangicSunucuYok() {
    TForm1 w;
    w.bagc().Params[QStringLiteral("HostName")] = QStringLiteral("127.0.0.1");
    // Nothing is expected to listen on port 1, so every connection attempt fails.
    w.bagc().Params[QStringLiteral("Port")] = QStringLiteral("1");
    w.BaslangicYukle();
    // Up to 30 seconds, since each of the seven steps waits for its own failed connection.
    QTRY_VERIFY_WITH_TIMEOUT(!w.BaslangicSuruyor(), 30000);
    // One connection message per server step (ticker, three banners, advertisement count, reminder
    // counts, departments); the elements stay empty, the window usable.
    QCOMPARE(mesajlar_->Metinler(), QStringList(7, QStringLiteral("Bağlantı Kurulamıyor Lütfen Tekrar Deneyin ...!")));
    QVERIFY(w.kayanyazi()->Ogeler().isEmpty());
    QCOMPARE(w.AcilisAdet(), 0);
    QCOMPARE(w.SekmeBasligi(Sayfa::ssepet), QStringLiteral("Sepet"));
    QCOMPARE(w.comdepartman()->count(), 0);
    QCOMPARE(reklamGosterildi_, 0);
    QVERIFY(w.araedit()->isEnabled());
}

void TstAnaPencere::girisYapVazgec() {
    TForm1 w;
    QTimer::singleShot(0, [] {
        QTRY_VERIFY(qobject_cast<Tgirisform*>(QApplication::activeModalWidget()));
        qobject_cast<Tgirisform*>(QApplication::activeModalWidget())->reject();
    });
    // Cancelling the login makes GirisYap return false and end the process once.
    QVERIFY(!w.GirisYap());
    QCOMPARE(surecBitti_, 1);
    QVERIFY(w.findChild<QPushButton*>(QStringLiteral("musteritus"))->isHidden());
}

void TstAnaPencere::girisYapMusteriTipineUyarlar() {
    // The record has customer type 4 and version 5, and is active and existing.
    sunucu_->Kayit(QStringLiteral("BAYI4"), QStringLiteral("D1234"), 1, 4, 5, true);
    TForm1 w;
    sunucuyaBagla(w);
    girisiDoldur(QStringLiteral("BAYI4"), QStringLiteral("D1234"));
    // The login succeeds against the preset record. The customer type comes from the record, and
    // the public address from the fake /ip answer.
    QVERIFY(w.GirisYap());
    QCOMPARE(surecBitti_, 0);
    QCOMPARE(w.sbilgi().MusteriTipi(), 4);
    QCOMPARE(w.sbilgi().Disip(), QStringLiteral("203.0.113.7"));
    QVERIFY(!w.sPageControl1()->isTabVisible(int(Sayfa::skampanyali)));
    QCOMPARE(w.Kurallar().musteriTipi, 4);
}

void TstAnaPencere::girisSonrasiDisAdresYoksaSurecBiter() {
    // The address is found for the attempt, but the second look-up after the record fetch fails:
    // no public address is known after the login, so the process ends without a message.
    sunucu_->Kayit(QStringLiteral("BAYI4"), QStringLiteral("D1234"), 1, 4, 5, true);
    // Only the first /ip request is answered; every later one gets 500.
    sunucu_->IpYanitAdedi(1);
    TForm1 w;
    sunucuyaBagla(w);
    girisiDoldur(QStringLiteral("BAYI4"), QStringLiteral("D1234"));
    QVERIFY(!w.GirisYap());
    QCOMPARE(surecBitti_, 1);
    QVERIFY(mesajlar_->Kayitlar().isEmpty());
    // No public address is kept either.
    QVERIFY(w.sbilgi().Disip().isEmpty());
    // Not adapted to the customer type.
    QVERIFY(w.sPageControl1()->isTabVisible(int(Sayfa::skampanyali)));
}

// The macro's main sets up the private home before the application object is made, then runs this
// test class.
TELMIRA_KABUK_TESTI(TstAnaPencere)
#include "tst_anapencere.moc"
