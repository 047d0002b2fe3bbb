// The fault matrix of the representative tools: the customer selection's counts (fetched before it
// opens) and its two lists, the report window's two tables and the server's PDF report, each
// against every fault the demo server can inject into that call; the report also against a stream
// shorter or longer than announced and an announced size of 1 GB. Each row: the call ends within
// the protocol's limits, the message the tool prescribes (the general error display, the
// connection message or none) exactly once, the previous list or rows kept, no report file left
// and nothing opened when the report failed, nothing written outside the Documents folder; with
// the fault gone the same action succeeds.
//
// The program runs with a temporary home, so that the reports land in a folder of its own.
#include "CaprazIslemler.h"
#include "DemoHesaplar.h"
#include "DeneyOrtami.h"
#include "DesktopServices.h"
#include "GeciciEv.h"
#include "HataMatrisi.h"
#include "IslemKaydi.h"
#include "Klasorler.h"
#include "MesajKaydedici.h"
#include "SurecBitir.h"
#include "TClientDataSet.h"
#include "TGridView.h"
#include "TSQLConnection.h"
#include "TSonucBilgisi.h"
#include "TUygulama.h"
#include "Traporform.h"
#include "Tseccari.h"
#include "Ttarihsec.h"

#include <QAction>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

#include <memory>

using namespace Deney;

namespace {

enum class Cagri { Sayilar, Durum, Liste, DurumListesi, AlinanSiparisler, SatilanStoklar, Rapor };
struct CagriTanimi {
    const char* ad;
    Cagri cagri;
    const char* yontem;
    HataMatrisi::Sonuc sonuc;
};
const CagriTanimi kCagrilar[] = {
    {"sepet sayisi", Cagri::Sayilar, "SepetSayisi", HataMatrisi::Sonuc::Deger},
    {"durum sayilari", Cagri::Durum, "TusSonuclariVer", HataMatrisi::Sonuc::Deger},
    {"cari arama", Cagri::Liste, "CariAra", HataMatrisi::Sonuc::Tablo},
    {"duruma gore", Cagri::DurumListesi, "CariSepetVer", HataMatrisi::Sonuc::Tablo},
    {"alinan siparisler", Cagri::AlinanSiparisler, "RaporAlinanSiparisler", HataMatrisi::Sonuc::Tablo},
    {"satilan stoklar", Cagri::SatilanStoklar, "RaporEnCokSatilanStoklar", HataMatrisi::Sonuc::Tablo},
    {"pdf rapor", Cagri::Rapor, "RaporGetir", HataMatrisi::Sonuc::Deger},
};

} // namespace

class HataMatrisiTemsilciTest : public QObject {
    Q_OBJECT

    // The program's own home (GeciciEv).
    const QString ev_ = QDir::homePath();
    std::unique_ptr<MesajKaydedici> mesajlar;
    std::unique_ptr<TForm1> ana;
    TSonucBilgisi bilgi;
    std::unique_ptr<Tseccari> secim;
    std::unique_ptr<Traporform> raporlar;
    QStringList acilanlar;
    bool secimAcildi = false;

    QString raporYolu() const { return QDir(BelgelerKlasoru()).filePath(QStringLiteral("rapor6.pdf")); }

    // The selection as its opener runs it: counts first, then the modal dialog, which is closed as
    // soon as it shows. True when it opened.
    bool secimiAc() {
        const DiyalogGozcusu<Tseccari> gozcu;
        TSonucBilgisi b;
        b.Kopyala(ana->sbilgi());
        IslemCagir(CaprazIslem::CariSecimiAc, ana.get(), ana->bagc(), b);
        return gozcu.Acilan() > 0;
    }

    // "Cari Toplu Alacak Vadeleri" with the date dialog's "Seç".
    void raporIste() {
        bool calisti = false;
        ModaldaCalistir<Ttarihsec>([](Ttarihsec& t) { t.Button1->click(); }, &calisti);
        secim->PopupMenu1()->findChild<QAction*>(QStringLiteral("CariTopluAlacakVadeleri1"))->trigger();
        QVERIFY(calisti);
    }

    // Runs the call of the row; the list and report windows stay open between rows.
    void calistir(Cagri c) {
        switch (c) {
        case Cagri::Sayilar:
        case Cagri::Durum: secimAcildi = secimiAc(); break;
        case Cagri::Liste: secim->Dugme("sBitBtn2")->click(); break;
        case Cagri::DurumListesi: secim->Dugme("alinditus")->click(); break;
        case Cagri::AlinanSiparisler:
        case Cagri::SatilanStoklar:
            // The window's own clone, taken after the row pointed the main connection elsewhere.
            raporlar->bag = ana->bagc().Clone();
            raporlar->PageControl1->setCurrentIndex(c == Cagri::AlinanSiparisler ? 0 : 1);
            raporlar->findChild<QPushButton*>(QStringLiteral("Button1"))->click();
            break;
        case Cagri::Rapor: raporIste(); break;
        }
    }
    int satirlar(Cagri c) const {
        switch (c) {
        case Cagri::Liste:
        case Cagri::DurumListesi: return secim->CARILER().RecordCount();
        case Cagri::AlinanSiparisler: return raporlar->siparis().RecordCount();
        case Cagri::SatilanStoklar: return raporlar->stok().RecordCount();
        default: return 0;
        }
    }

private slots:
    void initTestCase() {
        QVERIFY2(Baslat(), qPrintable(Sunucu().errorString()));
        HataMatrisi::SessizligiKisalt();
        // The connection message goes through MesajSor, as in the program.
        TUygulama::BaglantiMesajiniBagla();
        // The reports go to this program's own home.
        QVERIFY2(BelgelerKlasoru().startsWith(ev_), qPrintable(BelgelerKlasoru()));
        DesktopServices::setFileOpener([this](const QString& yol) {
            acilanlar << yol;
            return true;
        });
        SurecBitirmeKancasiAyarla([] { qFatal("the program asked to end the process"); });
        mesajlar = std::make_unique<MesajKaydedici>();
        ana = GirisliPencere(demohesap::kPersonel, 1366, 768);
        bilgi.Kopyala(ana->sbilgi());
        secim = std::make_unique<Tseccari>(ana.get());
        secim->bag = &ana->bagc();
        secim->bilgim = &bilgi;
        secim->show();
        raporlar = std::make_unique<Traporform>(ana.get());
        raporlar->sbilgi = &ana->sbilgi();
        raporlar->tarih1->setDate(QDate::currentDate().addDays(-365));
        raporlar->tarih2->setDate(QDate::currentDate().addDays(1));
        raporlar->show();
    }
    void init() {
        mesajlar->Temizle();
        acilanlar.clear();
    }
    void cleanup() { HataMatrisi::Temizle(*ana); }
    void cleanupTestCase() {
        raporlar.reset();
        secim.reset();
        ana.reset();
        mesajlar.reset();
        DesktopServices::setFileOpener({});
    }

    void everyFaultLeavesTheToolUsable_data() {
        QTest::addColumn<int>("cagriNo");
        QTest::addColumn<HataMatrisi::Hata>("hata");
        for (int i = 0; i < int(std::size(kCagrilar)); ++i) {
            const CagriTanimi& c = kCagrilar[i];
            QList<HataMatrisi::Hata> hatalar = HataMatrisi::CagriHatalari(c.sonuc);
            if (c.cagri == Cagri::Rapor)
                hatalar += HataMatrisi::AkimHatalari();
            for (const HataMatrisi::Hata& h : hatalar)
                QTest::addRow("%s: %s", c.ad, qPrintable(h.ad)) << i << h;
        }
    }
    void everyFaultLeavesTheToolUsable() {
        QFETCH(int, cagriNo);
        QFETCH(HataMatrisi::Hata, hata);
        const CagriTanimi& tanim = kCagrilar[cagriNo];
        const Cagri c = tanim.cagri;
        const QString yontem = QLatin1String(tanim.yontem);

        // The state the fault must not spoil: a list or rows shown, an older report on disk.
        if (c != Cagri::Sayilar && c != Cagri::Durum && c != Cagri::Rapor) {
            calistir(c);
            QVERIFY2(mesajlar->Kayitlar().isEmpty(), qPrintable(mesajlar->Metinler().join(u'|')));
            mesajlar->Temizle();
        }
        const int onceki = satirlar(c);
        if (c == Cagri::Rapor) {
            QDir().mkpath(BelgelerKlasoru());
            QFile eski(raporYolu());
            QVERIFY(eski.open(QIODevice::WriteOnly));
            eski.write("eski rapor");
        }
        const QStringList evdekiler = GeciciEv::Dosyalar(ev_);

        QString sorun;
        QVERIFY2(HataMatrisi::Uygula(hata, yontem, *ana, &sorun), qPrintable(sorun));
        QElapsedTimer sure;
        sure.start();
        calistir(c);
        QVERIFY2(sure.elapsed() < 30000, qPrintable(QString::number(sure.elapsed())));

        // The message: the report window's check and the PDF report's fetch say nothing; the
        // selection, the report window's calls and the report's plain open go to the general
        // error display. The lists' and reports' prescribed columns refuse a table without them.
        const bool sessiz = ((c == Cagri::AlinanSiparisler || c == Cagri::SatilanStoklar) && hata.baglanti) ||
                            (c == Cagri::Rapor && !hata.baglanti);
        const int mesaj = sessiz ? 0 : 1;
        const QList<MesajKaydi> kayitlar = mesajlar->Kayitlar();
        QCOMPARE(kayitlar.size(), mesaj);
        if (mesaj) {
            const MesajKaydi& m = kayitlar.first();
            QCOMPARE(m.tip, TMsgDlgType::mtError);
            QVERIFY2(!m.metin.trimmed().isEmpty() && !m.metin.contains(QStringLiteral("simdjson")),
                     qPrintable(m.metin));
            if (hata.tanim.startsWith(QStringLiteral("@:error=")))
                QCOMPARE(m.metin, QStringLiteral("Sunucu bakımda <b>şimdi</b>"));
        }
        // The lists and rows stay as they were (a table without the columns may replace them).
        if (!hata.tablo)
            QCOMPARE(satirlar(c), onceki);
        // The selection is not opened when its counts fail.
        if (c == Cagri::Sayilar || c == Cagri::Durum)
            QVERIFY(!secimAcildi);
        QVERIFY(secim->isVisible());
        QVERIFY(raporlar->isVisible());
        // A failed report leaves no file, not even the older copy, and opens nothing; nothing else
        // was written.
        if (c == Cagri::Rapor) {
            QVERIFY(!QFileInfo::exists(raporYolu()));
            QVERIFY(acilanlar.isEmpty());
        }
        QStringList yeni = GeciciEv::Dosyalar(ev_);
        if (c == Cagri::Rapor)
            yeni << QDir(ev_).relativeFilePath(raporYolu());
        yeni.sort();
        QCOMPARE(yeni, evdekiler);

        // Usable afterwards: with the fault gone the same action succeeds, without a message.
        HataMatrisi::Temizle(*ana);
        mesajlar->Temizle();
        const int cagrilar = Sunucu().callCount(yontem);
        calistir(c);
        QVERIFY2(mesajlar->Kayitlar().isEmpty(), qPrintable(mesajlar->Metinler().join(u'|')));
        QVERIFY(Sunucu().callCount(yontem) > cagrilar);
        if (c != Cagri::Sayilar && c != Cagri::Durum && c != Cagri::Rapor)
            QVERIFY(satirlar(c) > 0);
        if (c == Cagri::Sayilar || c == Cagri::Durum)
            QVERIFY(secimAcildi);
        if (c == Cagri::Rapor) {
            QFile f(raporYolu());
            QVERIFY(f.open(QIODevice::ReadOnly));
            QVERIFY(f.read(5) == "%PDF-");
            QCOMPARE(acilanlar, QStringList{raporYolu()});
            QStringList simdi = GeciciEv::Dosyalar(ev_);
            QCOMPARE(simdi, evdekiler);
        }
    }

    // A customer's name and address holding markup and a control character show as they stand in
    // the details box.
    void markupInTheCustomerDetailsIsPlainText() {
        const int carino = demohesap::kIlkCarino + 3;
        const QString ad = QStringLiteral("<b>kalın</b> <img src=\"x\">\u0007");
        const auto eski = Sunucu().query(QStringLiteral("SELECT CARIADI, ADRES1 FROM cari WHERE CARINO=?"), {carino});
        QCOMPARE(eski.size(), 1);
        Sunucu().query(QStringLiteral("UPDATE cari SET CARIADI=?, ADRES1=? WHERE CARINO=?"), {ad, ad, carino});
        secim->Dugme("sBitBtn2")->click();
        Sunucu().query(
            QStringLiteral("UPDATE cari SET CARIADI=?, ADRES1=? WHERE CARINO=?"),
            {eski.first().value(QStringLiteral("CARIADI")), eski.first().value(QStringLiteral("ADRES1")), carino});
        const TTableData& v = secim->CARILER().Data();
        const int a = v.FieldIndex(u"CARINO");
        int satir = -1;
        for (int r = 0; r < secim->CARILER().RecordCount() && satir < 0; ++r)
            if (v.AsInteger(r, a) == carino)
                satir = r;
        QVERIFY(satir >= 0);
        QVERIFY(secim->cxGrid1()->setFocusedRecord(satir));
        for (const char* etiket : {"cariadi", "adres1"}) {
            QCOMPARE(secim->Deger(etiket)->text(), ad);
            QCOMPARE(secim->Deger(etiket)->textFormat(), Qt::PlainText);
        }
        QVERIFY(mesajlar->Kayitlar().isEmpty());
    }
};

GECICI_EVDE_QTEST_MAIN(HataMatrisiTemsilciTest)
#include "tst_hatamatrisi_temsilci.moc"
