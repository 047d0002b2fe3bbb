// The fault matrix of the stock line dialog: the product picture fetched when it opens, the new
// line it sends and the basket line it changes, each against every fault the demo server can
// inject into that call; for the picture also a stream shorter or longer than announced, an
// announced size of 1 GB and bytes that are no picture. Each row: the call ends within the
// protocol's limits, the dialog's message (or none) exactly, the dialog opens and closes as usual,
// and with the fault gone the same action succeeds without a message.
#include "BaglantiMesaji.h"
#include "CaprazIslemler.h"
#include "DeneyOrtami.h"
#include "HataMatrisi.h"
#include "IslemKaydi.h"
#include "MesajKaydedici.h"
#include "StokSatiriDegerleri.h"
#include "TClientDataSet.h"
#include "TGridView.h"
#include "TSonucBilgisi.h"
#include "TStokListesiSayfasi.h"
#include "TStokSatiriIslemleri.h"
#include "TUygulama.h"
#include "Tstokayarinti.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QtTest>

#include <functional>
#include <memory>

using namespace Deney;

namespace {

enum class Cagri { Resim, Ekle, Guncelle };
struct CagriTanimi {
    const char* ad;
    Cagri cagri;
    const char* yontem;
};
const CagriTanimi kCagrilar[] = {
    {"resim", Cagri::Resim, "ResimVer5"},
    {"yeni satir", Cagri::Ekle, "SepetEkle2"},
    {"satir degisikligi", Cagri::Guncelle, "SepetGuncelle2"},
};

// What a row expects to be shown.
enum class Beklenen {
    Yok,      // nothing: a stream of the wrong length is dropped silently
    Baglanti, // the connection message
    Tur,      // the picture's failure message: the error's type name, ": " and its text
    Genel,    // the general error display
};

// What the dialog showed while it was open.
struct Gorulen {
    bool acildi = false;
    bool resim = false; // a product picture instead of the placeholder
    int mesajlar = -1;  // messages shown before it opened
};

} // namespace

class HataMatrisiStokSatiriTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm1> ana;
    std::unique_ptr<MesajKaydedici> mesajlar;
    QVariantMap stokKaydi; // a stock with a picture
    QImage yerTutucu;

    TStokListesiSayfasi* sayfa() const { return qobject_cast<TStokListesiSayfasi*>(ana->Sayfasi(Sayfa::sstoklistesi)); }
    TClientDataSet& stok() const { return Tablo(ana.get(), QStringLiteral("stok")); }
    int stokno() const { return stokKaydi.value(QStringLiteral("STOK_STOKNO")).toInt(); }
    int carino() const { return ana->sbilgi().CARINO(); }

    // Finds the stock on the stock list.
    bool ara(const QString& barkod) {
        ana->araedit()->setText(barkod);
        QTest::keyClick(ana->araedit(), Qt::Key_Return);
        if (!QTest::qWaitFor([this] { return !sayfa()->Araniyor(); }, 15000))
            return false;
        return stok().Locate(QStringLiteral("STOK_STOKNO"), stokno());
    }

    // Runs `baslat`, which opens the stock line dialog; the dialog is looked at once shown, then
    // `acilinca` runs and the dialog is confirmed or cancelled.
    Gorulen diyalogla(const std::function<void()>& baslat, bool onayla, const std::function<void()>& acilinca = {}) {
        Gorulen g;
        {
            const DiyalogGozcusu<Tstokayarinti> gozcu(
                [&](Tstokayarinti& d) {
                    g.acildi = true;
                    g.mesajlar = int(mesajlar->Kayitlar().size());
                    g.resim = d.Image1->pixmap().toImage() != yerTutucu;
                    if (acilinca)
                        acilinca();
                    (onayla ? d.ParcaliTus1 : d.ParcaliTus2)->click();
                },
                Kapanis::Adim);
            baslat();
        }
        return g;
    }
    Gorulen yeniSatir(bool onayla, const std::function<void()>& acilinca = {}) {
        return diyalogla([this] { TStokSatiriIslemleri(*ana).YeniSatir(StokSatiriKaynagi::Stok, stok(), stokno()); },
                         onayla, acilinca);
    }
    Gorulen satirDegistir(const std::function<void()>& acilinca = {}) {
        TClientDataSet* sepet = IslemCagir(CaprazIslem::SepetTablosu);
        if (!sepet || !sepet->Locate(QStringLiteral("STOKNO"), stokno()))
            return {};
        const int sirano = sepet->FieldByName(QStringLiteral("SIRANO")).AsInteger();
        return diyalogla([&] { TStokSatiriIslemleri(*ana).SepetSatiriDuzenle(*sepet, sirano); }, true, acilinca);
    }
    // The stock in the basket, and the client's basket showing it.
    void sepeteKoy() {
        Sunucu().query(QStringLiteral("DELETE FROM sepet WHERE CARINO=?"), {carino()});
        QVERIFY(yeniSatir(true).acildi);
        QVERIFY(!Sunucu().basketLines(carino()).isEmpty());
        IslemCagir(CaprazIslem::SepetYenile);
        mesajlar->Temizle();
    }
    int sepetSatiri() const { return int(Sunucu().basketLines(carino()).size()); }

private slots:
    void initTestCase() {
        QVERIFY2(Baslat(), qPrintable(Sunucu().errorString()));
        HataMatrisi::SessizligiKisalt();
        // The connection message goes through MesajSor, as in the program.
        TUygulama::BaglantiMesajiniBagla();
        yerTutucu = Tstokayarinti::YerTutucuResim().toImage();
        mesajlar = std::make_unique<MesajKaydedici>();
        ana = GirisliPencere();
        stokKaydi = Stok(QStringLiteral("RESIM=1 AND K=0 AND MODEL>0"));
        QVERIFY(!stokKaydi.isEmpty());
        QVERIFY(ara(stokKaydi.value(QStringLiteral("BARKOD")).toString()));
    }
    void init() { mesajlar->Temizle(); }
    void cleanup() {
        HataMatrisi::Temizle(*ana);
        Sunucu().clearReceived();
    }
    void cleanupTestCase() {
        ana.reset();
        mesajlar.reset();
    }

    void everyFaultLeavesTheDialogUsable_data() {
        QTest::addColumn<int>("cagriNo");
        QTest::addColumn<HataMatrisi::Hata>("hata");
        QTest::addColumn<int>("beklenen");
        for (const CagriTanimi& c : kCagrilar) {
            QList<HataMatrisi::Hata> hatalar = HataMatrisi::CagriHatalari(HataMatrisi::Sonuc::Deger);
            if (c.cagri == Cagri::Resim)
                hatalar += HataMatrisi::AkimHatalari() +
                           QList<HataMatrisi::Hata>{
                               {QStringLiteral("resim degil"), QStringLiteral("@:reply={\"result\":[5,[1,2,3,4,5]]}")},
                               {QStringLiteral("bos resim"), QStringLiteral("@:reply={\"result\":[0,[]]}")},
                           };
            for (const HataMatrisi::Hata& h : hatalar) {
                Beklenen b = c.cagri == Cagri::Resim ? Beklenen::Tur : Beklenen::Genel;
                if (h.baglanti)
                    b = Beklenen::Baglanti;
                else if (h.tanim.contains(QStringLiteral(":stream=")) || h.ad == QStringLiteral("bos resim"))
                    b = Beklenen::Yok;
                QTest::addRow("%s: %s", c.ad, qPrintable(h.ad)) << int(c.cagri) << h << int(b);
            }
        }
    }
    void everyFaultLeavesTheDialogUsable() {
        QFETCH(int, cagriNo);
        QFETCH(HataMatrisi::Hata, hata);
        QFETCH(int, beklenen);
        const Cagri cagri = static_cast<Cagri>(cagriNo);
        const QString yontem = QLatin1String(kCagrilar[cagriNo].yontem);
        if (cagri == Cagri::Guncelle) {
            sepeteKoy();
            if (QTest::currentTestFailed())
                return;
        } else {
            Sunucu().query(QStringLiteral("DELETE FROM sepet WHERE CARINO=?"), {carino()});
            IslemCagir(CaprazIslem::SepetYenile);
        }
        // The picture's call is the first; the basket calls get the fault once the dialog is open, so
        // that the picture comes as usual.
        QString sorun;
        bool uygulandi = false;
        const auto uygula = [&] { uygulandi = HataMatrisi::Uygula(hata, yontem, *ana, &sorun); };
        if (cagri == Cagri::Resim)
            uygula();

        QElapsedTimer sure;
        sure.start();
        const Gorulen g = cagri == Cagri::Guncelle ? satirDegistir(uygula)
                          : cagri == Cagri::Ekle   ? yeniSatir(true, uygula)
                                                   : yeniSatir(false);
        QVERIFY2(sure.elapsed() < 30000, qPrintable(QString::number(sure.elapsed())));
        QVERIFY2(uygulandi, qPrintable(sorun));
        // The dialog opens whatever the picture did, with its placeholder when the picture failed.
        QVERIFY(g.acildi);
        if (cagri == Cagri::Resim) {
            QVERIFY(!g.resim);
            QCOMPARE(g.mesajlar, beklenen == int(Beklenen::Yok) ? 0 : 1);
        } else {
            QVERIFY(g.resim);
            QCOMPARE(g.mesajlar, 0);
        }

        const QList<MesajKaydi> kayitlar = mesajlar->Kayitlar();
        if (beklenen == int(Beklenen::Yok)) {
            QVERIFY2(kayitlar.isEmpty(), qPrintable(mesajlar->Metinler().join(u'|')));
        } else {
            // A changed line reloads the basket even when the change failed: without a connection that
            // reload shows the connection message a second time.
            const int kac = cagri == Cagri::Guncelle && beklenen == int(Beklenen::Baglanti) ? 2 : 1;
            QCOMPARE(kayitlar.size(), kac);
            if (kac == 2)
                QCOMPARE(kayitlar.last().metin, kBaglantiMesaji);
            const MesajKaydi& m = kayitlar.first();
            switch (static_cast<Beklenen>(beklenen)) {
            case Beklenen::Baglanti: QCOMPARE(m.metin, kBaglantiMesaji); break;
            case Beklenen::Tur:
                QCOMPARE(m.tip, TMsgDlgType::mtInformation);
                QVERIFY2(QRegularExpression(QStringLiteral("^E[A-Za-z]+: \\S")).match(m.metin).hasMatch(),
                         qPrintable(m.metin));
                break;
            default:
                QCOMPARE(m.tip, TMsgDlgType::mtError);
                QVERIFY2(!m.metin.trimmed().isEmpty() && !m.metin.contains(QStringLiteral("simdjson")),
                         qPrintable(m.metin));
                break;
            }
            if (hata.tanim.startsWith(QStringLiteral("@:error=")))
                QVERIFY2(m.metin.contains(QStringLiteral("Sunucu bakımda <b>şimdi</b>")), qPrintable(m.metin));
        }
        // A line the server did not confirm is not reloaded: the page's basket does not show it.
        if (cagri == Cagri::Ekle) {
            TClientDataSet* sepet = IslemCagir(CaprazIslem::SepetTablosu);
            QVERIFY(sepet);
            QVERIFY(!sepet->Locate(QStringLiteral("STOKNO"), stokno()));
        }

        // Usable afterwards: with the fault gone the same action succeeds, without a message.
        HataMatrisi::Temizle(*ana);
        mesajlar->Temizle();
        const int onceki = Sunucu().callCount(yontem);
        const Gorulen tekrar = cagri == Cagri::Guncelle ? satirDegistir() : yeniSatir(cagri == Cagri::Ekle);
        QVERIFY(tekrar.acildi);
        QVERIFY(tekrar.resim);
        QVERIFY2(mesajlar->Kayitlar().isEmpty(), qPrintable(mesajlar->Metinler().join(u'|')));
        // (a call the server answered late may be counted meanwhile)
        QVERIFY(Sunucu().callCount(yontem) > onceki);
        if (cagri != Cagri::Resim) {
            QVERIFY(sepetSatiri() >= 1);
            TClientDataSet* sepet = IslemCagir(CaprazIslem::SepetTablosu);
            QVERIFY(sepet && sepet->Locate(QStringLiteral("STOKNO"), stokno()));
        }
    }

    // A stock name holding markup and a control character shows as it stands in the dialog.
    void markupInTheStockNameIsPlainText() {
        const QString ad = QStringLiteral("<b>kalın</b> <img src=\"x\">\u0007");
        const QVariantMap eski = stokKaydi;
        Sunucu().query(QStringLiteral("UPDATE stok SET ADI=? WHERE STOK_STOKNO=?"), {ad, stokno()});
        QVERIFY(ara(stokKaydi.value(QStringLiteral("BARKOD")).toString()));
        QString gosterilen;
        Qt::TextFormat bicim = Qt::AutoText;
        bool acildi = false;
        {
            const DiyalogGozcusu<Tstokayarinti> gozcu(
                [&](Tstokayarinti& d) {
                    acildi = true;
                    gosterilen = d.adi->text();
                    bicim = d.adi->textFormat();
                    d.ParcaliTus2->click();
                },
                Kapanis::Adim);
            TStokSatiriIslemleri(*ana).YeniSatir(StokSatiriKaynagi::Stok, stok(), stokno());
        }
        Sunucu().query(QStringLiteral("UPDATE stok SET ADI=? WHERE STOK_STOKNO=?"),
                       {eski.value(QStringLiteral("ADI")), stokno()});
        QVERIFY(ara(stokKaydi.value(QStringLiteral("BARKOD")).toString()));
        QVERIFY(acildi);
        QCOMPARE(gosterilen, ad);
        QCOMPARE(bicim, Qt::PlainText);
        QVERIFY(mesajlar->Kayitlar().isEmpty());
    }
};

QTEST_MAIN(HataMatrisiStokSatiriTest)
#include "tst_hatamatrisi_stoksatiri.moc"
