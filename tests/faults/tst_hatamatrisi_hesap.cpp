// The fault matrix of the account pages: the statement load, the calls of the invoice and collection
// dialogs, the payment receipt's stream and the account status of the payment page, each against
// every fault the demo server can inject. Each row: the call ends within the protocol's limits, the
// expected message (the connection message, the page's own, or the general error display with the
// error's text), the page or dialog usable again with the fault gone, and for the receipt no file
// written unless it is complete, nothing else written in the folder.
#include "BaglantiMesaji.h"
#include "DemoHesaplar.h"
#include "DeneyOrtami.h"
#include "DesktopServices.h"
#include "HataMatrisi.h"
#include "Klasorler.h"
#include "MesajKaydedici.h"
#include "TCariEkstreSayfasi.h"
#include "TClientDataSet.h"
#include "TGridView.h"
#include "TMesgulGostergesi.h"
#include "TSanalPosSayfasi.h"
#include "TUygulama.h"
#include "Tayrinti_fatura.h"
#include "Tayrinti_tahsilat.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include <memory>

using namespace Deney;
using HataMatrisi::Hata;

namespace {
// The demo's own account, which holds invoices, collections and receipts.
constexpr demohesap::Hesap kDemo{"TLM-DENEY-DEMO", "DEMO", "DEMO", 0, demohesap::kYeniCarino, 3, 1, 5};
const QString kDurumYok = QStringLiteral("Bağlantı Hatası \r\nLütfen Sonra Tekrar Deneyiniz !");
constexpr int kSinir = 30000; // well inside the protocol's limits

// What a row expects to be said.
enum class Beklenen {
    Hicbiri,  // nothing
    Baglanti, // the connection message (once per failed connection check)
    Genel,    // the general error display: one error message with the error's text
};

QStringList dosyalar(const QString& klasor) {
    return QDir(klasor).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}
} // namespace

class HataMatrisiHesapTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm1> ana;
    std::unique_ptr<MesajKaydedici> mesajlar;
    QStringList acilanlar;         // files given to the desktop to open
    QList<QStringList> baslatilan; // programs started, then their arguments (the payment page)

    TCariEkstreSayfasi* ekstre() const { return qobject_cast<TCariEkstreSayfasi*>(ana->Sayfasi(Sayfa::sccariekstre)); }
    int idno(const QString& sql) const {
        return Sunucu().query(sql, {kDemo.carino}).value(0).value(QStringLiteral("IDNO")).toInt();
    }
    int faturaNo() const {
        return idno(QStringLiteral("SELECT IDNO FROM fatura WHERE CARINO=? AND YON>0 AND TOPLAM IS NOT NULL "
                                   "ORDER BY IDNO LIMIT 1"));
    }
    int tahsilatNo() const {
        return idno(QStringLiteral("SELECT IDNO FROM tahsilat WHERE CARINO=? AND SANALPOSNO=17 LIMIT 1"));
    }
    QString makbuzYolu() const { return QDir(BelgelerKlasoru()).filePath(QStringLiteral("sanalposodeme17.pdf")); }

    void uygula(const Hata& hata, const char* yontem) {
        QString sorun;
        QVERIFY2(HataMatrisi::Uygula(hata, QLatin1String(yontem), *ana, &sorun), qPrintable(sorun));
    }
    // The messages of the row against what it expects; `baglantiSayisi` connection messages for a failed
    // connection check.
    void mesajlariDenetle(Beklenen b, int baglantiSayisi = 1) {
        const QList<MesajKaydi>& k = mesajlar->Kayitlar();
        switch (b) {
        case Beklenen::Hicbiri: QCOMPARE(mesajlar->Metinler(), QStringList()); break;
        case Beklenen::Baglanti: QCOMPARE(mesajlar->Metinler(), QStringList(baglantiSayisi, kBaglantiMesaji)); break;
        case Beklenen::Genel:
            QCOMPARE(k.size(), 1);
            QCOMPARE(k[0].tip, TMsgDlgType::mtError);
            QVERIFY2(k[0].metin != kBaglantiMesaji && !k[0].metin.isEmpty(), qPrintable(k[0].metin));
            // The client's own words, not a library's.
            QVERIFY2(!k[0].metin.contains(QLatin1String("simdjson")) && !k[0].metin.contains(QLatin1String("std::")),
                     qPrintable(k[0].metin));
            break;
        }
    }
    // Cleared, not replaced: a second recorder's end would take the hook away from the first.
    void yeniMesajlar() { mesajlar->Temizle(); }

private slots:
    void initTestCase() {
        QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
        QVERIFY2(Baslat(), qPrintable(Sunucu().errorString()));
        TUygulama::BaglantiMesajiniBagla();
        mesajlar = std::make_unique<MesajKaydedici>();
        HataMatrisi::SessizligiKisalt();
        DesktopServices::setFileOpener([this](const QString& yol) {
            acilanlar << yol;
            return true;
        });
        DesktopServices::setProgramStarter([this](const QString& program, const QStringList& arguments) {
            baslatilan << (QStringList{program} + arguments);
            return true;
        });
        // No web engine here: the payment page goes to a browser program, which is recorded.
        TSanalPosSayfasi::TarayiciKaynaklariAyarla([] { return 0; }, [] { return QStringLiteral("/opt/chrome"); });
        TSanalPosSayfasi::OdemeTabaniAyarla(Sunucu().baseUrl());
        // One signed-in window for every row.
        ana = GirisliPencere(kDemo, 1366, 768);
    }
    void init() {
        yeniMesajlar();
        acilanlar.clear();
        baslatilan.clear();
    }
    void cleanup() { HataMatrisi::Temizle(*ana); }
    void cleanupTestCase() {
        ana.reset();
        mesajlar.reset();
        DesktopServices::setFileOpener({});
        DesktopServices::setProgramStarter({});
        TSanalPosSayfasi::TarayiciKaynaklariAyarla({}, {});
        TSanalPosSayfasi::OdemeTabaniAyarla({});
    }

    // ---- the statement ----

    void ekstreYuku_data() {
        QTest::addColumn<Hata>("hata");
        for (const Hata& h : HataMatrisi::CagriHatalari(HataMatrisi::Sonuc::Tablo))
            QTest::addRow("CariEkstreVer: %s", qPrintable(h.ad)) << h;
    }
    void ekstreYuku() {
        QFETCH(Hata, hata);
        uygula(hata, "CariEkstreVer");
        SekmeSayfasi* s = ana->Sayfasi(Sayfa::sccariekstre);
        const int onceki = Tablo(s, QStringLiteral("EKSTRE")).RecordCount();
        QElapsedTimer sure;
        sure.start();
        ana->SayfaGoster(Sayfa::sstoklistesi);
        ana->SayfaGoster(Sayfa::sccariekstre);
        QTRY_VERIFY_WITH_TIMEOUT(!s->Yukleniyor(), kSinir);
        QVERIFY2(sure.elapsed() < kSinir, qPrintable(QString::number(sure.elapsed())));
        // A table without the statement's columns is refused by its prescribed columns: every row
        // is a failed load, reported once. A failure before the copy keeps the previous rows; one
        // in the copy may leave the table empty.
        mesajlariDenetle(Beklenen::Baglanti);
        const int simdi = Tablo(s, QStringLiteral("EKSTRE")).RecordCount();
        QVERIFY2(simdi == onceki || (hata.tablo && simdi == 0),
                 qPrintable(QStringLiteral("%1 / %2").arg(simdi).arg(onceki)));
        QVERIFY(Bul<TGridView>(s, QStringLiteral("cxGrid5"))->isEnabled());
        if (TMesgulGostergesi* m = ana->MesgulGostergesi(Sayfa::sccariekstre))
            QVERIFY(!m->isVisible());

        HataMatrisi::Temizle(*ana);
        yeniMesajlar();
        ana->SayfaGoster(Sayfa::sstoklistesi);
        ana->SayfaGoster(Sayfa::sccariekstre);
        QTRY_VERIFY_WITH_TIMEOUT(!s->Yukleniyor(), kSinir);
        mesajlariDenetle(Beklenen::Hicbiri);
        TClientDataSet& t = Tablo(s, QStringLiteral("EKSTRE"));
        QVERIFY(t.RecordCount() > 0);
        QVERIFY(t.FindField(QStringLiteral("BAKIYE")).IsValid());
    }

    // ---- the invoice and collection dialogs ----

    void evrakCagrilari_data() {
        QTest::addColumn<QString>("yontem");
        QTest::addColumn<Hata>("hata");
        for (const char* y : {"FaturaGetir", "FaturaAltGetir", "Tahsilat"})
            for (const Hata& h : HataMatrisi::CagriHatalari(HataMatrisi::Sonuc::Tablo))
                QTest::addRow("%s: %s", y, qPrintable(h.ad)) << QString::fromLatin1(y) << h;
        for (const Hata& h : HataMatrisi::CagriHatalari(HataMatrisi::Sonuc::Deger))
            QTest::addRow("SanalposSiranoVer: %s", qPrintable(h.ad)) << QStringLiteral("SanalposSiranoVer") << h;
    }
    void evrakCagrilari() {
        QFETCH(QString, yontem);
        QFETCH(Hata, hata);
        const bool fatura = yontem.startsWith(QLatin1String("Fatura"));
        uygula(hata, yontem.toLatin1().constData());
        const int no = fatura ? faturaNo() : tahsilatNo();
        QVERIFY(no > 0);
        auto ac = [&] {
            if (fatura)
                ekstre()->FaturaAyrintisiGoster(no);
            else
                ekstre()->TahsilatAyrintisiGoster(no);
        };

        int acilan = 0;
        QElapsedTimer sure;
        sure.start();
        {
            bool pdfGorunur = false;
            DiyalogGozcusu<Tayrinti_fatura> f;
            DiyalogGozcusu<Tayrinti_tahsilat> t([&](Tayrinti_tahsilat& d) { pdfGorunur = d.belgeyaz->isVisible(); });
            QVERIFY(OlaydanCalistir(ac));
            acilan = f.Acilan() + t.Acilan();
            // Without a connection the number stays 0: no "PDF Al".
            if (hata.baglanti)
                QVERIFY(!pdfGorunur);
        }
        QVERIFY2(sure.elapsed() < kSinir, qPrintable(QString::number(sure.elapsed())));
        if (hata.baglanti) {
            // Each load checks its own connection: the invoice's two, the collection's one. The
            // collection opens empty, the invoice not at all.
            mesajlariDenetle(Beklenen::Baglanti, fatura ? 2 : 1);
            QCOMPARE(acilan, fatura ? 0 : 1);
        } else if (hata.tablo) {
            // Any table serves: the dialog opens with what there is.
            mesajlariDenetle(Beklenen::Hicbiri);
            QCOMPARE(acilan, 1);
        } else {
            // The call raised: the general error display, no dialog.
            mesajlariDenetle(Beklenen::Genel);
            if (QTest::currentTestFailed())
                return;
            QCOMPARE(acilan, 0);
        }

        // With the fault gone the same document opens in full, without a message.
        HataMatrisi::Temizle(*ana);
        yeniMesajlar();
        int satir = 0;
        QString toplam;
        bool pdf = false;
        DiyalogGozcusu<Tayrinti_fatura> f([&](Tayrinti_fatura& d) {
            satir = d.fatura->RecordCount();
            toplam = d.geneltoplaml->text();
        });
        DiyalogGozcusu<Tayrinti_tahsilat> t([&](Tayrinti_tahsilat& d) {
            satir = d.TAH->RecordCount();
            pdf = d.belgeyaz->isVisible();
        });
        QVERIFY(OlaydanCalistir(ac));
        mesajlariDenetle(Beklenen::Hicbiri);
        QCOMPARE(f.Acilan() + t.Acilan(), 1);
        QVERIFY(satir > 0);
        if (fatura)
            QVERIFY(toplam != QStringLiteral("0,00"));
        else
            QVERIFY(pdf);
    }

    void faturaEtiketleriDuzMetin() {
        // Header values with markup and a control character: shown as the text they are.
        const QString metin = QStringLiteral("<b>kalın</b>\u0007<script>x</script>");
        const QString kolon = QStringLiteral("[\"%1\",26,0,0,0,40,0,0,false,false,0,false,false]");
        const QString tablo = QStringLiteral("@:reply={\"result\":[{\"table\":[%1,%2],\"EVRAKNO\":[\"%3\"],"
                                             "\"SATICIADI\":[\"%3\"]}]}")
                                  .arg(kolon.arg(QStringLiteral("EVRAKNO")), kolon.arg(QStringLiteral("SATICIADI")),
                                       QStringLiteral("<b>kalın</b>\\u0007<script>x</script>"));
        Hata h;
        h.ad = QStringLiteral("isaretli");
        h.tanim = tablo;
        uygula(h, "FaturaGetir");
        QString evrakno, satici;
        Qt::TextFormat bicim = Qt::AutoText;
        DiyalogGozcusu<Tayrinti_fatura> g([&](Tayrinti_fatura& d) {
            evrakno = d._evrakno->text();
            satici = d._saticiadi->text();
            bicim = d._evrakno->textFormat();
        });
        QVERIFY(OlaydanCalistir([&] { ekstre()->FaturaAyrintisiGoster(faturaNo()); }));
        QCOMPARE(g.Acilan(), 1);
        mesajlariDenetle(Beklenen::Hicbiri);
        QCOMPARE(evrakno, metin);
        QCOMPARE(satici, metin);
        QCOMPARE(bicim, Qt::PlainText);
    }

    // ---- the payment receipt ----

    void makbuz_data() {
        QTest::addColumn<Hata>("hata");
        for (const Hata& h : HataMatrisi::AkimHatalari() + HataMatrisi::CagriHatalari(HataMatrisi::Sonuc::Deger))
            QTest::addRow("SAnalPosPdfVer: %s", qPrintable(h.ad)) << h;
    }
    void makbuz() {
        QFETCH(Hata, hata);
        const QString yol = makbuzYolu();
        const QString klasor = QFileInfo(yol).absolutePath();
        QDir().mkpath(klasor);
        {
            QFile eski(yol);
            QVERIFY(eski.open(QIODevice::WriteOnly | QIODevice::Truncate));
            eski.write("eski makbuz");
        }
        QStringList once = dosyalar(klasor);
        once.removeAll(QFileInfo(yol).fileName());
        bool calisti = false;
        QString sonra, ikinci;
        QByteArray yeni;
        int hatadakiMesaj = -1;
        qint64 gecen = 0;
        DiyalogGozcusu<Tayrinti_tahsilat> g([&](Tayrinti_tahsilat& d) {
            calisti = true;
            QVERIFY(d.belgeyaz->isVisible());
            uygula(hata, "SAnalPosPdfVer");
            QElapsedTimer sure;
            sure.start();
            // A click: an error that escapes it goes to the general error display.
            QTest::mouseClick(d.belgeyaz, Qt::LeftButton);
            gecen = sure.elapsed();
            hatadakiMesaj = int(mesajlar->Kayitlar().size());
            sonra = QFile::exists(yol) ? QStringLiteral("var") : QStringLiteral("yok");
            HataMatrisi::Temizle(*ana);
            QTest::mouseClick(d.belgeyaz, Qt::LeftButton);
            QFile f(yol);
            if (f.open(QIODevice::ReadOnly))
                yeni = f.readAll();
        });
        QVERIFY(OlaydanCalistir([&] { ekstre()->TahsilatAyrintisiGoster(tahsilatNo()); }));
        QVERIFY(calisti);
        QVERIFY2(gecen < kSinir, qPrintable(QString::number(gecen)));
        // The older copy is gone and nothing incomplete took its place.
        QCOMPARE(sonra, QStringLiteral("yok"));
        if (hata.baglanti) {
            // The receipt's connection is opened directly: its failure reaches the general error display.
            QCOMPARE(hatadakiMesaj, 1);
            mesajlariDenetle(Beklenen::Genel);
        } else {
            // Any other failure is swallowed.
            QCOMPARE(hatadakiMesaj, 0);
            mesajlariDenetle(Beklenen::Hicbiri);
        }
        // Usable again: the receipt is fetched, written whole and opened once.
        QVERIFY(yeni.startsWith("%PDF-"));
        QCOMPARE(acilanlar, QStringList{yol});
        // Nothing else written in the folder (no temporary file left behind).
        QStringList simdi = dosyalar(klasor);
        simdi.removeAll(QFileInfo(yol).fileName());
        QCOMPARE(simdi, once);
        QFile::remove(yol);
    }

    // ---- the account status of the payment page ----

    void cariDurum_data() {
        QTest::addColumn<Hata>("hata");
        for (const Hata& h : HataMatrisi::CagriHatalari(HataMatrisi::Sonuc::Deger))
            QTest::addRow("CariDurumVer: %s", qPrintable(h.ad)) << h;
    }
    void cariDurum() {
        QFETCH(Hata, hata);
        ana->SayfaGoster(Sayfa::sstoklistesi);
        uygula(hata, "CariDurumVer");
        QElapsedTimer sure;
        sure.start();
        ana->SayfaGoster(Sayfa::ss);
        QVERIFY2(sure.elapsed() < kSinir, qPrintable(QString::number(sure.elapsed())));
        // No status: the page's own message, back to the stock list, no payment page.
        QCOMPARE(mesajlar->Metinler(), QStringList{kDurumYok});
        QCOMPARE(mesajlar->Kayitlar()[0].tip, TMsgDlgType::mtError);
        QTRY_COMPARE(ana->AktifSayfa(), Sayfa::sstoklistesi);
        QVERIFY(baslatilan.isEmpty());

        HataMatrisi::Temizle(*ana);
        yeniMesajlar();
        ana->SayfaGoster(Sayfa::ss);
        mesajlariDenetle(Beklenen::Hicbiri);
        QCOMPARE(baslatilan.size(), 1);
        QVERIFY(baslatilan[0].last().contains(QStringLiteral("carino=%1").arg(kDemo.carino)));
        ana->SayfaGoster(Sayfa::sstoklistesi);
    }
};

int main(int argc, char** argv) {
    TUygulama uygulama(argc, argv);
    HataMatrisiHesapTest t;
    return QTest::qExec(&t, argc, argv);
}
#include "tst_hatamatrisi_hesap.moc"
