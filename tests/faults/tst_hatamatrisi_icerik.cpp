// The fault matrix of the content pages: the announcement list, the start-up fetches (banners,
// ticker, counts), the opening advertisements, the document list and the document download, each
// against every fault the demo server can inject, plus pictures that are not pictures and names that
// try to leave the desktop folder. Each row: the call ends within the protocol's limits, the expected
// message, the page usable again with the fault gone, and for a download nothing written outside
// the folder and no partial file kept.
#include "BaglantiMesaji.h"
#include "Bannerlar.h"
#include "CaprazIslemler.h"
#include "DeneyOrtami.h"
#include "DesktopServices.h"
#include "GeciciEv.h"
#include "HataMatrisi.h"
#include "IslemKaydi.h"
#include "Masaustu.h"
#include "MesajKaydedici.h"
#include "TClientDataSet.h"
#include "TDosyalarSayfasi.h"
#include "TDuyurularSayfasi.h"
#include "TGifResim.h"
#include "TGridView.h"
#include "TKayanYazi.h"
#include "TMesgulGostergesi.h"
#include "TSQLConnection.h"
#include "TUygulama.h"
#include "Tacilisreklam.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace Deney;
using HataMatrisi::Hata;

namespace {
constexpr int kSinir = 30000; // well inside the protocol's limits

Hata yanit(const char* ad, const QByteArray& metin) {
    Hata h;
    h.ad = QString::fromLatin1(ad);
    h.tanim = QStringLiteral("@:reply=") + QString::fromUtf8(metin);
    return h;
}

QByteArray ekran(const QByteArray& resimHex, const QByteArray& baslik) {
    return "{\"type\":\"mobilstokunit.TAcilisEkran\",\"id\":2,\"fields\":{\"FSiraNo\":1,\"FResim\":\"" + resimHex +
           "\",\"FBaslik\":\"" + baslik + "\",\"FArama\":\"\"}}";
}
QByteArray ekranlar(const QByteArray& resimHex, const QByteArray& baslik) {
    return "{\"result\":[{\"type\":\"mobilstokunit.TAcilisEkranlariki\",\"id\":1,\"fields\":{\"FEkranlar\":[" +
           ekran(resimHex, baslik) + "]}}]}";
}
QByteArray reklam(const QByteArray& resimHex, const QByteArray& baslik) {
    QByteArray e = ekran(resimHex, baslik);
    e.replace("\"id\":2", "\"id\":1");
    return "{\"result\":[" + e + "]}";
}
// Bytes that are no picture, as hexadecimal digit pairs; and digits that are no hexadecimal.
const char* const kBannerYontemleri[] = {"BannerResimVer", "BannerResimVer2", "BannerResimVer3"};
const QByteArray kResimDegil = "00FF00FF313233";
const QByteArray kHexDegil = "89504Z";
const QByteArray kIsaretli = "<b>kalın</b>\\u0007<script>x</script>";
const QString kIsaretliMetin = QStringLiteral("<b>kalın</b>\u0007<script>x</script>");
} // namespace

class HataMatrisiIcerikTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm1> ana;
    std::unique_ptr<MesajKaydedici> mesajlar;
    std::unique_ptr<QObject> kayitci;
    QStringList acilanlar;
    QTemporaryDir kok;
    QString masaustu; // two levels under kok: a name climbing out would land in kok
    QList<QVariant> iyiBannerlar;

    void uygula(const Hata& hata, const QString& yontem) {
        QString sorun;
        QVERIFY2(HataMatrisi::Uygula(hata, yontem, *ana, &sorun), qPrintable(sorun));
    }
    // Cleared, not replaced: a second recorder's end would take the hook away from the first.
    void yeniMesajlar() { mesajlar->Temizle(); }
    void genelHataDenetle(const QString& onEk = {}) {
        const QList<MesajKaydi>& k = mesajlar->Kayitlar();
        QCOMPARE(k.size(), 1);
        QCOMPARE(k[0].tip, TMsgDlgType::mtError);
        QVERIFY2(k[0].metin != kBaglantiMesaji && k[0].metin.startsWith(onEk), qPrintable(k[0].metin));
        // The client's own words, not a library's.
        QVERIFY2(!k[0].metin.contains(QLatin1String("simdjson")) && !k[0].metin.contains(QLatin1String("std::")),
                 qPrintable(k[0].metin));
    }
    TDuyurularSayfasi* duyurular() const {
        return qobject_cast<TDuyurularSayfasi*>(ana->Sayfasi(Sayfa::sTabSheetduyuru));
    }
    TDosyalarSayfasi* dosyalar() const { return qobject_cast<TDosyalarSayfasi*>(ana->Sayfasi(Sayfa::tabdosyalar)); }
    void duyurulariAc() {
        ana->SayfaGoster(Sayfa::sstoklistesi);
        ana->SayfaGoster(Sayfa::sTabSheetduyuru);
        // The page disables its grid for the load and enables it again at its end.
        QVERIFY(!duyurular()->Gorunum()->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(duyurular()->Gorunum()->isEnabled(), kSinir);
    }
    // The state of the three banners: header picture size, strip height, bottom panel height.
    QList<QVariant> bannerDurumu() const {
        return {ana->GifResim1()->ResimBoyutu(), ana->RxGIFAnimator2()->height(), ana->Panel5()->height()};
    }
    void bannerAl(int banner) {
        switch (banner) {
        case 1: Bannerlar::BannerREsimAl(*ana, ana->bagc()); break;
        case 2: Bannerlar::BannerREsimAlUst(*ana, ana->bagc()); break;
        default: Bannerlar::BannerREsimAlAlt(*ana, ana->bagc()); break;
        }
    }
    void baslangic() {
        ana->BaslangicYukle();
        QTRY_VERIFY_WITH_TIMEOUT(!ana->BaslangicSuruyor(), kSinir);
    }

private slots:
    void initTestCase() {
        QVERIFY2(Baslat(), qPrintable(Sunucu().errorString()));
        TUygulama::BaglantiMesajiniBagla();
        mesajlar = std::make_unique<MesajKaydedici>();
        HataMatrisi::SessizligiKisalt();
        QVERIFY(kok.isValid());
        masaustu = kok.filePath(QStringLiteral("ev/kullanici/Masaustu"));
        QVERIFY(QDir().mkpath(masaustu));
        MasaustuKlasoruKancasiAyarla([this] { return masaustu; });
        DesktopServices::setFileOpener([this](const QString& yol) {
            acilanlar << yol;
            return true;
        });
        // The opening advertisements are driven by their own test below, not by the start-up.
        kayitci = std::make_unique<QObject>();
        IslemKur(CaprazIslem::AcilisReklamGoster, kayitci.get(), [](AnaPencereArayuzu&) {});
        ana = GirisliPencere();
        // A first, good start-up: the banners the fault rows must leave alone.
        baslangic();
        QCOMPARE(mesajlar->Metinler(), QStringList());
        iyiBannerlar = bannerDurumu();
        QVERIFY(ana->GifResim1()->ResimBoyutu().isValid());
        QVERIFY(ana->RxGIFAnimator2()->height() > 0);
        QVERIFY(ana->Panel5()->height() > 40);
    }
    void init() {
        yeniMesajlar();
        acilanlar.clear();
    }
    void cleanup() {
        if (QWidget* m = QApplication::activeModalWidget())
            m->close();
        HataMatrisi::Temizle(*ana);
    }
    void cleanupTestCase() {
        ana.reset();
        kayitci.reset();
        mesajlar.reset();
        MasaustuKlasoruKancasiAyarla({});
        DesktopServices::setFileOpener({});
    }

    // ---- announcements ----

    void duyuruYuku_data() {
        QTest::addColumn<Hata>("hata");
        QTest::addColumn<bool>("mesaj");
        for (const Hata& h : HataMatrisi::CagriHatalari(HataMatrisi::Sonuc::Deger))
            QTest::addRow("%s", qPrintable(h.ad)) << h << true;
        // A picture text that is no hexadecimal, or bytes that are no picture: the load failed.
        QTest::newRow("resim hex degil") << yanit("resim hex degil", ekranlar(kHexDegil, "x")) << true;
        QTest::newRow("resim degil") << yanit("resim degil", ekranlar(kResimDegil, "x")) << true;
        QTest::newRow("baslikta isaret") << yanit("baslikta isaret", ekranlar("", kIsaretli)) << false;
    }
    void duyuruYuku() {
        QFETCH(Hata, hata);
        QFETCH(bool, mesaj);
        uygula(hata, QStringLiteral("AcilisEkranlarVer2"));
        QElapsedTimer sure;
        sure.start();
        duyurulariAc();
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(sure.elapsed() < kSinir, qPrintable(QString::number(sure.elapsed())));
        QCOMPARE(mesajlar->Metinler(), mesaj ? QStringList{kBaglantiMesaji} : QStringList());
        QVERIFY(duyurular()->Gorunum()->isEnabled());
        if (TMesgulGostergesi* m = ana->MesgulGostergesi(Sayfa::sTabSheetduyuru))
            QVERIFY(!m->isVisible());

        HataMatrisi::Temizle(*ana);
        yeniMesajlar();
        duyurulariAc();
        QCOMPARE(mesajlar->Metinler(), QStringList());
        QVERIFY(duyurular()->Tablo().RecordCount() > 0);
        QVERIFY(!duyurular()->Resim(0).isNull());
    }

    // ---- the banners (each start-up step on its own) ----

    void bannerAkimlari_data() {
        QTest::addColumn<int>("banner"); // 1 header, 2 strip, 3 bottom
        QTest::addColumn<Hata>("hata");
        for (int b = 1; b <= 3; ++b) {
            const char* y = kBannerYontemleri[b - 1];
            for (const Hata& h : HataMatrisi::AkimHatalari() + HataMatrisi::CagriHatalari(HataMatrisi::Sonuc::Deger))
                QTest::addRow("%s: %s", y, qPrintable(h.ad)) << b << h;
            QTest::addRow("%s: resim degil", y) << b << yanit("resim degil", "{\"result\":[5,[1,2,3,4,5]]}");
            QTest::addRow("%s: resim degil 40 bayt", y)
                << b
                << yanit("resim degil 40 bayt",
                         "{\"result\":[40,[" + QByteArray("66,77,").repeated(20).chopped(1) + "]]}");
        }
    }
    void bannerAkimlari() {
        QFETCH(int, banner);
        QFETCH(Hata, hata);
        uygula(hata, QString::fromLatin1(kBannerYontemleri[banner - 1]));
        QElapsedTimer sure;
        sure.start();
        bannerAl(banner);
        QVERIFY2(sure.elapsed() < kSinir, qPrintable(QString::number(sure.elapsed())));
        // Only an unreachable server is reported; a banner is decoration, its other failures are swallowed.
        QCOMPARE(mesajlar->Metinler(), hata.baglanti ? QStringList{kBaglantiMesaji} : QStringList());
        // Nothing half-received or undecodable is shown: the banners stay as the good start-up left them.
        QCOMPARE(bannerDurumu(), iyiBannerlar);

        // With the fault gone the step shows its banner again (taken away first, so that it must).
        HataMatrisi::Temizle(*ana);
        yeniMesajlar();
        ana->GifResim1()->ResimTemizle();
        ana->RxGIFAnimator2()->ResimTemizle();
        ana->RxGIFAnimator2()->setFixedHeight(0);
        ana->Panel5()->setFixedHeight(40);
        for (int b = 1; b <= 3; ++b)
            bannerAl(b);
        QCOMPARE(mesajlar->Metinler(), QStringList());
        QCOMPARE(bannerDurumu(), iyiBannerlar);
    }

    // ---- the other start-up fetches: ticker, advertisement count, reminder counts ----

    void baslangicCagrilari_data() {
        QTest::addColumn<QString>("yontem");
        QTest::addColumn<Hata>("hata");
        for (const QString& y :
             {QStringLiteral("KayanYaziGetir"), QStringLiteral("AcilisReklamAdet"), QStringLiteral("DepartmanlariVer")})
            for (const Hata& h : HataMatrisi::CagriHatalari(HataMatrisi::Sonuc::Deger))
                if (!h.baglanti)
                    QTest::addRow("%s: %s", qPrintable(y), qPrintable(h.ad)) << y << h;
        for (const Hata& h : HataMatrisi::CagriHatalari(HataMatrisi::Sonuc::Tablo))
            QTest::addRow("BalonGetir: %s", qPrintable(h.ad)) << QStringLiteral("BalonGetir") << h;
    }
    void baslangicCagrilari() {
        QFETCH(QString, yontem);
        QFETCH(Hata, hata);
        uygula(hata, yontem);
        QElapsedTimer sure;
        sure.start();
        baslangic();
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(sure.elapsed() < kSinir, qPrintable(QString::number(sure.elapsed())));
        if (hata.baglanti) {
            // Every step checks its connection with its own message; nothing else is said.
            QVERIFY(!mesajlar->Metinler().isEmpty());
            for (const QString& m : mesajlar->Metinler())
                QCOMPARE(m, kBaglantiMesaji);
        } else if (yontem == QLatin1String("AcilisReklamAdet") || hata.tablo) {
            // The count is optional: its failure is swallowed. A table without the counts writes none.
            QCOMPARE(mesajlar->Metinler(), QStringList());
        } else {
            // The ticker, the reminder counts and the departments: the general error display ends the
            // start-up task.
            genelHataDenetle();
            if (QTest::currentTestFailed())
                return;
        }

        HataMatrisi::Temizle(*ana);
        yeniMesajlar();
        baslangic();
        QCOMPARE(mesajlar->Metinler(), QStringList());
        QVERIFY(!ana->kayanyazi()->Ogeler().isEmpty());
    }

    // ---- the opening advertisements ----

    void acilisReklami_data() {
        QTest::addColumn<QString>("yontem");
        QTest::addColumn<Hata>("hata");
        QTest::addColumn<bool>("baslikGelir");
        for (const char* y : {"AcilisReklamAdet", "AcilisREklamVer"})
            for (const Hata& h : HataMatrisi::CagriHatalari(HataMatrisi::Sonuc::Deger))
                QTest::addRow("%s: %s", y, qPrintable(h.ad)) << QString::fromLatin1(y) << h << false;
        QTest::newRow("AcilisREklamVer: resim hex degil")
            << QStringLiteral("AcilisREklamVer") << yanit("resim hex degil", reklam(kHexDegil, "x")) << true;
        QTest::newRow("AcilisREklamVer: resim degil")
            << QStringLiteral("AcilisREklamVer") << yanit("resim degil", reklam(kResimDegil, "x")) << true;
        QTest::newRow("AcilisREklamVer: baslikta isaret")
            << QStringLiteral("AcilisREklamVer") << yanit("baslikta isaret", reklam("", kIsaretli)) << true;
    }
    void acilisReklami() {
        QFETCH(QString, yontem);
        QFETCH(Hata, hata);
        QFETCH(bool, baslikGelir);
        uygula(hata, yontem);
        Tacilisreklam d(ana.get());
        QElapsedTimer sure;
        sure.start();
        d.Ac(ana.get(), ana->sbilgi(), ana->bagc());
        d.show();
        QTRY_VERIFY_WITH_TIMEOUT(!d.Yukleniyor(), kSinir);
        QVERIFY2(sure.elapsed() < kSinir, qPrintable(QString::number(sure.elapsed())));
        // Only an unreachable server is reported; every other failure is silent.
        QCOMPARE(mesajlar->Metinler(), hata.baglanti ? QStringList{kBaglantiMesaji} : QStringList());
        QVERIFY(d.Button1->isEnabled() && d.Button2->isEnabled());
        QVERIFY(d.Resim().isNull());
        if (baslikGelir && hata.ad == QLatin1String("baslikta isaret")) {
            // The server's title is shown as the text it is, markup and all.
            QCOMPARE(d.Label1->text(), kIsaretliMetin);
            QCOMPARE(d.Label1->textFormat(), Qt::PlainText);
        } else if (!baslikGelir) {
            QVERIFY(d.Label1->text().isEmpty());
        }

        // With the fault gone the advertisements show again: the same dialog when only a call failed,
        // a new one when its own copy of the connection points at a dead port.
        HataMatrisi::Temizle(*ana);
        yeniMesajlar();
        std::unique_ptr<Tacilisreklam> yeni;
        Tacilisreklam* r = &d;
        if (hata.reddet) {
            yeni = std::make_unique<Tacilisreklam>(ana.get());
            yeni->Ac(ana.get(), ana->sbilgi(), ana->bagc());
            r = yeni.get();
        } else {
            r->REsimGoster(1);
        }
        QTRY_VERIFY_WITH_TIMEOUT(!r->Yukleniyor(), kSinir);
        QCOMPARE(mesajlar->Metinler(), QStringList());
        QVERIFY(!r->Resim().isNull());
        QVERIFY(r->adet > 0);
        QCOMPARE(r->Label2->text(), QStringLiteral("1 / %1").arg(r->adet));
    }

    // ---- the document list ----

    void dosyaListesi_data() {
        QTest::addColumn<Hata>("hata");
        for (const Hata& h : HataMatrisi::CagriHatalari(HataMatrisi::Sonuc::Tablo))
            QTest::addRow("DosyaListesi2: %s", qPrintable(h.ad)) << h;
    }
    void dosyaListesi() {
        QFETCH(Hata, hata);
        TDosyalarSayfasi* s = dosyalar();
        s->Tablo().Close();
        uygula(hata, QStringLiteral("DosyaListesi2"));
        QElapsedTimer sure;
        sure.start();
        ana->SayfaGoster(Sayfa::sstoklistesi);
        ana->SayfaGoster(Sayfa::tabdosyalar);
        QTRY_VERIFY_WITH_TIMEOUT(!s->Yukleniyor(), kSinir);
        QVERIFY2(sure.elapsed() < kSinir, qPrintable(QString::number(sure.elapsed())));
        // The list's prescribed columns refuse a table without them, like any failed load.
        QCOMPARE(mesajlar->Metinler(), QStringList{kBaglantiMesaji});
        QVERIFY(s->Gorunum()->isEnabled());
        if (TMesgulGostergesi* m = ana->MesgulGostergesi(Sayfa::tabdosyalar))
            QVERIFY(!m->isVisible());
        // A failed load leaves the list unloaded, so the next showing tries again.
        QVERIFY(!s->Tablo().Active());

        HataMatrisi::Temizle(*ana);
        yeniMesajlar();
        ana->SayfaGoster(Sayfa::sstoklistesi);
        ana->SayfaGoster(Sayfa::tabdosyalar);
        QTRY_VERIFY_WITH_TIMEOUT(!s->Yukleniyor(), kSinir);
        QCOMPARE(mesajlar->Metinler(), QStringList());
        QVERIFY(s->Tablo().RecordCount() > 0);
    }

    // ---- the document download ----

    void belgeIndir_data() {
        QTest::addColumn<Hata>("hata");
        QTest::addColumn<QString>("kaydedilen"); // the file the download leaves on the desktop, if any
        QTest::addColumn<bool>("mesaj");
        for (const Hata& h : HataMatrisi::AkimHatalari() + HataMatrisi::CagriHatalari(HataMatrisi::Sonuc::Deger))
            QTest::addRow("%s", qPrintable(h.ad)) << h << QString() << !h.ad.startsWith(QLatin1String("akim"));
        const QByteArray bes = ",[1,2,3,4,5]]}";
        // A name is a file name: only its last part counts, and the file lands on the desktop.
        QTest::newRow("ust klasore cikan ad")
            << yanit("ust klasore cikan ad", "{\"result\":[5,\"../../x.pdf\"" + bes) << "x.pdf" << false;
        QTest::newRow("ters bolu ile cikan ad")
            << yanit("ters bolu ile cikan ad", "{\"result\":[5,\"..\\\\..\\\\y.pdf\"" + bes) << "y.pdf" << false;
        QTest::newRow("mutlak yol") << yanit("mutlak yol",
                                             "{\"result\":[5,\"" + kok.filePath("z.pdf").toUtf8() + "\"" + bes)
                                    << "z.pdf" << false;
        // Nothing usable: refused with the reason, nothing written.
        QTest::newRow("ad iki nokta") << yanit("ad iki nokta", "{\"result\":[5,\"..\"" + bes) << QString() << true;
        QTest::newRow("ad bos") << yanit("ad bos", "{\"result\":[5,\"\"" + bes) << QString() << true;
        QTest::newRow("ad klasor") << yanit("ad klasor", "{\"result\":[5,\"a/\"" + bes) << QString() << true;
        QTest::newRow("adda denetim karakteri")
            << yanit("adda denetim karakteri", "{\"result\":[5,\"x\\u0007.pdf\"" + bes) << QString() << true;
    }
    void belgeIndir() {
        QFETCH(Hata, hata);
        QFETCH(QString, kaydedilen);
        QFETCH(bool, mesaj);
        TDosyalarSayfasi* s = dosyalar();
        if (!s->Tablo().Active() || s->Tablo().RecordCount() == 0) {
            s->Tablo().Close();
            ana->SayfaGoster(Sayfa::sstoklistesi);
            ana->SayfaGoster(Sayfa::tabdosyalar);
            QTRY_VERIFY_WITH_TIMEOUT(!s->Yukleniyor(), kSinir);
        }
        QVERIFY(s->Tablo().RecordCount() > 0);
        s->Tablo().First();
        const int sirano = s->Tablo().FieldByName(QStringLiteral("SIRANO")).AsInteger();
        const QStringList once = GeciciEv::Dosyalar(kok.path());

        uygula(hata, QStringLiteral("BelgeIndir"));
        bool bitti = false;
        QString yol;
        s->IndirmeBittiBildirimiAyarla([&](const QString& y) {
            bitti = true;
            yol = y;
        });
        const auto birak = qScopeGuard([s] { s->IndirmeBittiBildirimiAyarla({}); });
        QElapsedTimer sure;
        sure.start();
        s->BelgeyiIndir(sirano);
        QTRY_VERIFY_WITH_TIMEOUT(bitti, kSinir);
        QVERIFY2(sure.elapsed() < kSinir, qPrintable(QString::number(sure.elapsed())));
        QVERIFY(!s->IndirmeYapiliyor());
        if (mesaj)
            genelHataDenetle(QStringLiteral("Hata: "));
        else
            QCOMPARE(mesajlar->Metinler(), QStringList());
        // Only the complete document, only on the desktop, under its last name part.
        QStringList beklenen = once;
        if (!kaydedilen.isEmpty()) {
            QCOMPARE(yol, QDir(masaustu).filePath(kaydedilen));
            beklenen << QStringLiteral("ev/kullanici/Masaustu/") + kaydedilen;
            beklenen.sort();
            QFile f(yol);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), QByteArray("\x01\x02\x03\x04\x05"));
            QCOMPARE(acilanlar, QStringList{yol});
        } else {
            QVERIFY(yol.isEmpty());
            QVERIFY(acilanlar.isEmpty());
        }
        QCOMPARE(GeciciEv::Dosyalar(kok.path()), beklenen);
        if (!kaydedilen.isEmpty())
            QFile::remove(yol);

        // With the fault gone the download saves the document.
        HataMatrisi::Temizle(*ana);
        yeniMesajlar();
        bitti = false;
        s->BelgeyiIndir(sirano);
        QTRY_VERIFY_WITH_TIMEOUT(bitti, kSinir);
        QCOMPARE(mesajlar->Metinler(), QStringList());
        QVERIFY(!yol.isEmpty() && yol.startsWith(masaustu + u'/'));
        QVERIFY(QFileInfo(yol).size() > 0);
        QCOMPARE(s->Tablo().FieldByName(QStringLiteral("ILERI")).AsInteger(), 100);
        QFile::remove(yol);
    }
};

int main(int argc, char** argv) {
    TUygulama uygulama(argc, argv);
    HataMatrisiIcerikTest t;
    return QTest::qExec(&t, argc, argv);
}
#include "tst_hatamatrisi_icerik.moc"
