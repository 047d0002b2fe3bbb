// The fault matrix of the basket and order pages: every load and remote call of the basket page, the
// previous orders with their detail, the open balances and the order movements, each against every
// fault the demo server can inject. Each row: the call ends within the protocol's limits, the
// messages are the ones these pages promise for a failure (the connection message, the general
// error display with the error's text, or none), nothing is reported as done, the page keeps what
// it showed, and with the fault gone the same action succeeds on the same window.
#include "BaglantiMesaji.h"
#include "CaprazIslemler.h"
#include "DemoDate.h"
#include "DeneyOrtami.h"
#include "GenelHata.h"
#include "HataMatrisi.h"
#include "IslemKaydi.h"
#include "MesajKaydedici.h"
#include "TBakiyelerSayfasi.h"
#include "TClientDataSet.h"
#include "TGridColumn.h"
#include "TGridView.h"
#include "TMesgulGostergesi.h"
#include "TONAYSIP.h"
#include "TOncekiSiparislerSayfasi.h"
#include "TRadioGroup.h"
#include "TSepetSayfasi.h"
#include "TSonucBilgisi.h"
#include "TUygulama.h"
#include "Tayrinti_siparis.h"
#include "Tbakiyedegistir.h"
#include "Tbakiyesiparisler.h"
#include "Tfiyatdegistir.h"
#include "Ttumsiparisler.h"

#include <QAction>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QtTest>

#include <memory>

using namespace Deney;
using HataMatrisi::Hata;

namespace {

const demohesap::Hesap& kHesap = demohesap::kBayi;

// The calls under test.
enum class Cagri {
    SepetYukle,     // the basket page shown: SepetVerOrvak
    SepetYenile,    // the basket reloaded for another page
    Teslimler,      // the page shown: TeslimVer
    Gonderimler,    // the page shown: KargoVer
    VadeUyarisi,    // the page shown: CariVadeGunGecmismiBul on its own thread
    Kargolar,       // a shipping option clicked: KargolarVer
    Secim,          // the "Seç" box of a line toggled: SepetSecimGuncelle
    SatirSil,       // "Satır Sil"
    HepsiniSil,     // "Hepsini Sil"
    Gonder,         // "Gönder", confirmed in TONAYSIP: SiparisKaydet
    Oncekiler,      // "Önceki Siparişler" shown (background)
    AyrintiSatiri,  // "Siparişi İncele": the lines
    AyrintiDibi,    // "Siparişi İncele": the footer
    Bakiyeler,      // "Bakiyeler" shown: BakiyelerVer2
    BakiyeDibi,     // another balance line focused: its order's footer
    BakiyeSil,      // "Bakiyeyi Sil"
    BakiyeDegistir, // "Bakiye Değiştir"
    FiyatDegistir,  // "Fiyat Değiştir"
    Hareketler,     // "Tüm Siparişler": Ttumsiparisler
};

// How a call's failure reaches the user.
enum class Bildirim {
    Mesajli,  // the connection check's message; an error of the call goes to the general error display
    ArkaPlan, // a background load: the connection message for every failure
    Dogrudan, // the connection opened directly: every failure goes to the general error display
    Sessiz,   // no message of its own (a connection failure of the check still tells)
};

struct CagriTanimi {
    const char* ad;
    Cagri cagri;
    const char* yontem;
    HataMatrisi::Sonuc sonuc;
    Bildirim bildirim;
    int baglantiMesaji = 1;         // connection messages when the server cannot be reached
    const char* once = nullptr;     // the question asked before the call
    const char* ardindan = nullptr; // shown after the connection message (the call failed)
    const char* basari = nullptr;   // shown when the call succeeds
};

using HataMatrisi::Sonuc;
const CagriTanimi kCagrilar[] = {
    {"sepet", Cagri::SepetYukle, "SepetVerOrvak", Sonuc::Tablo, Bildirim::Mesajli, 2},
    {"sepet yenileme", Cagri::SepetYenile, "SepetVerOrvak", Sonuc::Tablo, Bildirim::Mesajli},
    {"teslim durumlari", Cagri::Teslimler, "TeslimVer", Sonuc::Tablo, Bildirim::Mesajli, 2},
    {"gonderim secenekleri", Cagri::Gonderimler, "KargoVer", Sonuc::Tablo, Bildirim::Mesajli, 2},
    {"vade uyarisi", Cagri::VadeUyarisi, "CariVadeGunGecmismiBul", Sonuc::Deger, Bildirim::Sessiz, 2},
    {"kargo firmalari", Cagri::Kargolar, "KargolarVer", Sonuc::Tablo, Bildirim::Mesajli},
    {"secim", Cagri::Secim, "SepetSecimGuncelle", Sonuc::Deger, Bildirim::Sessiz},
    {"satir sil", Cagri::SatirSil, "SepetSatirSil", Sonuc::Deger, Bildirim::Mesajli, 1,
     "Satırı silmek istiyor musunuz ", nullptr, "Satır silindi !"},
    {"hepsini sil", Cagri::HepsiniSil, "SepetHepsiniSil", Sonuc::Deger, Bildirim::Mesajli, 1,
     "Tüm Sepeti Silmek İstiyor musunuz ", nullptr, "Sepet Silindi !"},
    {"siparis gonder", Cagri::Gonder, "SiparisKaydet", Sonuc::Deger, Bildirim::Mesajli, 1, nullptr,
     "Sipariş Göndermede Hata", "Siparişiniz Gönderildi !"},
    {"onceki siparisler", Cagri::Oncekiler, "OncekiSiparisler", Sonuc::Tablo, Bildirim::ArkaPlan},
    {"ayrinti satirlari", Cagri::AyrintiSatiri, "SiparisAyrintisi2", Sonuc::Tablo, Bildirim::Mesajli, 2},
    {"ayrinti dibi", Cagri::AyrintiDibi, "SiparisAytintisiDip", Sonuc::Deger, Bildirim::Mesajli, 2},
    {"bakiyeler", Cagri::Bakiyeler, "BakiyelerVer2", Sonuc::Tablo, Bildirim::Dogrudan},
    {"bakiye dibi", Cagri::BakiyeDibi, "SiparisAytintisiDip", Sonuc::Deger, Bildirim::Dogrudan},
    {"bakiyeyi sil", Cagri::BakiyeSil, "BakiyeDuzenle", Sonuc::Deger, Bildirim::Dogrudan, 1,
     "Sipariş Bakiyesini Silmek İstiyor musunuz ?"},
    {"bakiye degistir", Cagri::BakiyeDegistir, "BakiyeDegistir", Sonuc::Deger, Bildirim::Dogrudan, 1,
     "Sipariş Bakiyesini Değiştirmek İstiyor musunuz ?", nullptr, "Bakiye Değiştirildi !"},
    {"fiyat degistir", Cagri::FiyatDegistir, "BakiyeFiyatDegistir", Sonuc::Deger, Bildirim::Dogrudan},
    {"siparis hareketleri", Cagri::Hareketler, "TumSiparislerVer", Sonuc::Tablo, Bildirim::Dogrudan},
};

// Stands for "one message of the general error display" in an expected list.
const QString kGenel = QStringLiteral("<genel hata>");

QAction* eylem(const QObject* kok, const char* ad) { return kok->findChild<QAction*>(QLatin1StringView(ad)); }

// Answers the modal windows the calls open, without waiting for one that never comes: confirms
// TONAYSIP, "Bakiye Değiştir" (with 3) and "Fiyat Değiştir", closes the detail and movement
// windows and any message box, and records what it saw.
struct ModalYanitlayici {
    QStringList gorulen;
    const DiyalogGozcusu<QWidget> gozcu{[this](QWidget& w) { yanitla(w); }, Kapanis::Adim};

    void yanitla(QWidget& w) {
        if (auto* d = qobject_cast<TONAYSIP*>(&w)) {
            gorulen.append(QStringLiteral("TONAYSIP"));
            d->Button1()->click();
        } else if (auto* d = qobject_cast<Tbakiyedegistir*>(&w)) {
            gorulen.append(QStringLiteral("Tbakiyedegistir"));
            d->adet->setValue(3);
            d->Button1->click();
        } else if (auto* d = qobject_cast<Tfiyatdegistir*>(&w)) {
            gorulen.append(QStringLiteral("Tfiyatdegistir"));
            d->Button1->click();
        } else if (auto* d = qobject_cast<Tayrinti_siparis*>(&w)) {
            gorulen.append(QStringLiteral("Tayrinti_siparis"));
            d->close();
        } else if (auto* d = qobject_cast<Ttumsiparisler*>(&w)) {
            gorulen.append(QStringLiteral("Ttumsiparisler"));
            d->close();
        } else if (auto* m = qobject_cast<QMessageBox*>(&w)) {
            gorulen.append(m->text());
            m->accept();
        } else {
            gorulen.append(QString::fromLatin1(w.metaObject()->className()));
            w.close();
        }
    }
};

} // namespace

class HataMatrisiSiparisTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm1> ana;
    std::unique_ptr<MesajKaydedici> mesajlar;
    TSepetSayfasi* sepet = nullptr;
    TOncekiSiparislerSayfasi* oncekiler = nullptr;
    TBakiyelerSayfasi* bakiyeSayfasi = nullptr;

    // ---- server state ----

    // At least three basket lines, every one selected.
    void sepetiDoldur() {
        Sunucu().query(QStringLiteral("UPDATE sepet SET SEC=1 WHERE CARINO=?"), {kHesap.carino});
        if (Sunucu().basketLines(kHesap.carino).size() >= 3)
            return;
        const auto stoklar =
            Sunucu().query(QStringLiteral("SELECT STOK_STOKNO FROM stok ORDER BY STOK_STOKNO LIMIT 3"));
        for (const QVariantMap& s : stoklar)
            Sunucu().query(
                QStringLiteral("INSERT INTO sepet(CARINO,STOKNO,BARKOD,STOKADI,MIKTAR,BIRIMFIYAT,KDV,IND1,IND2,"
                               "IND3,IND4,K,VERENID,VEREN,TARIH,SEC,ACIKLAMA) "
                               "VALUES(?,?,?,?,2,100,20,10,0,0,0,0,?,?,?,1,'')"),
                {kHesap.carino, s.value("STOK_STOKNO"), QStringLiteral("X1"), QStringLiteral("Filtre"), kHesap.sirano,
                 QString::fromLatin1(kHesap.kullanici), DemoDate::now()});
    }
    // The balance changes of a row undone, so that every row finds the same lines.
    void bakiyeleriGeriAl() {
        Sunucu().query(QStringLiteral(
            "UPDATE siparis_satir SET "
            "MIKTAR=(SELECT y.MIKTAR FROM fm_yedek y WHERE y.SIRANO=siparis_satir.SIRANO),"
            "IPTAL=(SELECT y.IPTAL FROM fm_yedek y WHERE y.SIRANO=siparis_satir.SIRANO),"
            "BIRIMFIYAT=(SELECT y.BIRIMFIYAT FROM fm_yedek y WHERE y.SIRANO=siparis_satir.SIRANO),"
            "IND1=(SELECT y.IND1 FROM fm_yedek y WHERE y.SIRANO=siparis_satir.SIRANO) "
            "WHERE SIRANO IN (SELECT y.SIRANO FROM fm_yedek y JOIN siparis_satir l ON l.SIRANO=y.SIRANO "
            "WHERE l.MIKTAR IS NOT y.MIKTAR OR l.IPTAL IS NOT y.IPTAL OR l.BIRIMFIYAT IS NOT y.BIRIMFIYAT "
            "OR l.IND1 IS NOT y.IND1)"));
    }

    // ---- page helpers ----

    // Shows the page afresh (its show handler runs again).
    void goster(Sayfa s) {
        ana->SayfaGoster(Sayfa::sstoklistesi);
        ana->SayfaGoster(s);
        if (s == Sayfa::sonceki)
            QTRY_VERIFY_WITH_TIMEOUT(!oncekiler->Yukleniyor(), 30000);
    }
    // The basket page shown, its overdue warning arrived.
    void sepetiGoster() {
        QSignalSpy uyari(sepet, &TSepetSayfasi::UyariYazildi);
        goster(Sayfa::ssepet);
        if (uyari.isEmpty())
            uyari.wait(10000);
    }
    Tbakiyesiparisler* bakiye() const { return bakiyeSayfasi->benimbakiyesiparisler(); }

    // Everything a call needs, prepared without a fault.
    void hazirla(Cagri c) {
        switch (c) {
        case Cagri::SepetYukle:
        case Cagri::SepetYenile:
        case Cagri::Teslimler:
        case Cagri::Gonderimler:
        case Cagri::VadeUyarisi:
            sepetiDoldur();
            sepetiGoster();
            break;
        case Cagri::Kargolar:
        case Cagri::Secim:
        case Cagri::SatirSil:
        case Cagri::HepsiniSil:
        case Cagri::Gonder:
            sepetiDoldur();
            // The page once shown; afterwards a reload of the basket is enough.
            if (!sepet->isVisible() || sepet->boxkargo()->Count() < 3)
                sepetiGoster();
            else
                IslemCagir(CaprazIslem::SepetYenile);
            sepet->cxGrid2()->setFocusedRecord(0);
            if (c != Cagri::Gonder)
                break;
            // The option with a single firm: the firm is chosen with it.
            QTest::mouseClick(sepet->boxkargo()->Dugme(2), Qt::LeftButton);
            QCOMPARE(sepet->kargocombo()->currentIndex(), 1);
            sepet->aciklamagir()->setPlainText(QStringLiteral("not"));
            break;
        case Cagri::Oncekiler:
        case Cagri::Hareketler: break;
        case Cagri::AyrintiSatiri:
        case Cagri::AyrintiDibi:
            if (oncekiler->ONCEKILER().FieldIndex("IDNO") < 0 || oncekiler->ONCEKILER().RecordCount() == 0)
                goster(Sayfa::sonceki);
            QVERIFY(oncekiler->ONCEKILER().RecordCount() > 0);
            oncekiler->cxGrid3()->setFocusedRecord(0);
            break;
        case Cagri::Bakiyeler:
        case Cagri::BakiyeDibi:
        case Cagri::BakiyeSil:
        case Cagri::BakiyeDegistir:
        case Cagri::FiyatDegistir:
            if (c == Cagri::Bakiyeler || !bakiye() || !bakiye()->isVisible() ||
                bakiye()->bakiyesepet().FieldIndex("IDNO") < 0 || bakiye()->bakiyesepet().RecordCount() < 2)
                goster(Sayfa::sTabbakiyeler);
            QVERIFY(bakiye());
            QVERIFY(bakiye()->bakiyesepet().RecordCount() >= 2);
            // "Fiyat Değiştir" is offered to staff only.
            bakiye()->GorunurlukUygula(Tbakiyesiparisler::Kullanim::Sekme, 2);
            bakiye()->cxGrid2()->setFocusedRecord(0);
            break;
        }
    }

    static bool gosterince(Cagri c) {
        return c == Cagri::SepetYukle || c == Cagri::Teslimler || c == Cagri::Gonderimler || c == Cagri::VadeUyarisi ||
               c == Cagri::Oncekiler || c == Cagri::Bakiyeler;
    }

    void calistir(Cagri c) {
        switch (c) {
        case Cagri::SepetYukle:
        case Cagri::Teslimler:
        case Cagri::Gonderimler:
        case Cagri::VadeUyarisi: sepetiGoster(); break;
        case Cagri::SepetYenile:
            // Another page's call, as those pages make it.
            GenelHataIle([] { IslemCagir(CaprazIslem::SepetYenile); });
            break;
        case Cagri::Kargolar:
            sepet->boxkargo()->SetItemIndex(-1);
            QTest::mouseClick(sepet->boxkargo()->Dugme(2), Qt::LeftButton);
            break;
        case Cagri::Secim:
            sepet->cxGrid2()->setFocusedRecord(0);
            sepet->cxGrid2()->setFocusedColumn(sepet->cxGrid2()->columnByField(QStringLiteral("SEC")));
            sepet->Deitir1()->trigger();
            break;
        case Cagri::SatirSil:
            mesajlar->CevapEkle(TMsgDlgBtn::mbYes);
            sepet->cxGrid2()->setFocusedRecord(0);
            sepet->SatrSil1()->trigger();
            break;
        case Cagri::HepsiniSil:
            mesajlar->CevapEkle(TMsgDlgBtn::mbYes);
            sepet->HepsiniSil1()->trigger();
            break;
        case Cagri::Gonder: QTest::mouseClick(sepet->Button1(), Qt::LeftButton); break;
        case Cagri::Oncekiler: goster(Sayfa::sonceki); break;
        case Cagri::AyrintiSatiri:
        case Cagri::AyrintiDibi: eylem(oncekiler->poponceki(), "S1")->trigger(); break;
        case Cagri::Bakiyeler: goster(Sayfa::sTabbakiyeler); break;
        case Cagri::BakiyeDibi: bakiye()->cxGrid2()->setFocusedRecord(1); break;
        case Cagri::BakiyeSil:
            mesajlar->CevapEkle(TMsgDlgBtn::mbYes);
            eylem(bakiye()->PopupMenu1(), "B1")->trigger();
            break;
        case Cagri::BakiyeDegistir:
            mesajlar->CevapEkle(TMsgDlgBtn::mbYes);
            eylem(bakiye()->PopupMenu1(), "B2")->trigger();
            break;
        case Cagri::FiyatDegistir: eylem(bakiye()->PopupMenu1(), "F1")->trigger(); break;
        case Cagri::Hareketler: eylem(oncekiler->poponceki(), "T1")->trigger(); break;
        }
    }

    // The page as the user sees it, to compare before and after a failed call.
    QString gorunen(Cagri c) const {
        switch (c) {
        case Cagri::SepetYukle:
        case Cagri::SepetYenile:
            return QStringLiteral("%1|%2|%3")
                .arg(sepet->sepet().RecordCount())
                .arg(ana->SekmeBasligi(Sayfa::ssepet), sepet->geneltoplaml()->text());
        case Cagri::Teslimler: return QString::number(sepet->teslimbox()->Count());
        case Cagri::SatirSil:
        case Cagri::HepsiniSil:
        case Cagri::Secim: return QString::number(Sunucu().basketLines(kHesap.carino).size());
        default: return QString();
        }
    }

    // The messages a failure of the call shows.
    static QStringList beklenenMesajlar(const CagriTanimi& c, const Hata& h) {
        QStringList m;
        if (c.once)
            m.append(QString::fromUtf8(c.once));
        if (h.tablo) {
            // A well-formed table: the pages take any columns, but the delivery and shipping lists are
            // read by position and refuse a table without the id and the name.
            // The cargo firms and the previous orders are copied onto the columns their tables already
            // have, which such a table lacks.
            if (c.cagri == Cagri::Teslimler || c.cagri == Cagri::Gonderimler || c.cagri == Cagri::Kargolar)
                m.append(kGenel);
            else if (c.cagri == Cagri::Oncekiler)
                m.append(kBaglantiMesaji);
            return m;
        }
        if (h.baglanti) {
            if (c.bildirim == Bildirim::Dogrudan) {
                m.append(kGenel);
            } else {
                for (int i = 0; i < c.baglantiMesaji; ++i)
                    m.append(kBaglantiMesaji);
                if (c.ardindan)
                    m.append(QString::fromUtf8(c.ardindan));
            }
            return m;
        }
        switch (c.bildirim) {
        case Bildirim::Mesajli:
        case Bildirim::Dogrudan: m.append(kGenel); break;
        case Bildirim::ArkaPlan: m.append(kBaglantiMesaji); break;
        case Bildirim::Sessiz: break;
        }
        return m;
    }

    // Compares the recorded messages with the expected ones; kGenel matches one error message with the
    // error's own text (the server's text exactly when it sent one).
    void mesajlariDenetle(const QStringList& beklenen, const Hata& h) {
        const QList<MesajKaydi>& k = mesajlar->Kayitlar();
        QVERIFY2(k.size() == beklenen.size(), qPrintable(mesajlar->Metinler().join(QStringLiteral(" | "))));
        for (int i = 0; i < beklenen.size(); ++i) {
            if (beklenen[i] != kGenel) {
                QCOMPARE(k[i].metin, beklenen[i]);
                continue;
            }
            QCOMPARE(k[i].tip, TMsgDlgType::mtError);
            QVERIFY(!k[i].metin.trimmed().isEmpty());
            QVERIFY2(k[i].metin != kBaglantiMesaji, "the general error display, not the connection message");
            if (h.tanim.contains(QStringLiteral("error=")) && !h.baglanti)
                QCOMPARE(k[i].metin, h.tanim.section(QStringLiteral("error="), 1));
        }
    }

    // After a success: the call's own outcome.
    void basariyiDenetle(const CagriTanimi& c, const ModalYanitlayici& modal) {
        QStringList m;
        if (c.once)
            m.append(QString::fromUtf8(c.once));
        if (c.basari)
            m.append(QString::fromUtf8(c.basari));
        QCOMPARE(mesajlar->Metinler(), m);
        switch (c.cagri) {
        case Cagri::SepetYukle:
        case Cagri::SepetYenile:
            QVERIFY(sepet->sepet().RecordCount() > 0);
            QCOMPARE(ana->SekmeBasligi(Sayfa::ssepet), QStringLiteral("%1=Sepet").arg(sepet->sepet().RecordCount()));
            break;
        case Cagri::Teslimler: QVERIFY(sepet->teslimbox()->Count() > 0); break;
        case Cagri::Gonderimler: QVERIFY(sepet->boxkargo()->Count() > 0); break;
        case Cagri::VadeUyarisi:
            QVERIFY(!sepet->lbluyarbakiye()->text().isEmpty()); // the demo dealer has overdue invoices
            break;
        case Cagri::Kargolar: QCOMPARE(sepet->kargocombo()->currentIndex(), 1); break;
        case Cagri::Gonder:
            QCOMPARE(modal.gorulen, QStringList{QStringLiteral("TONAYSIP")});
            QVERIFY(sepet->aciklamagir()->toPlainText().isEmpty());
            break;
        case Cagri::Oncekiler: QVERIFY(oncekiler->ONCEKILER().RecordCount() > 0); break;
        case Cagri::AyrintiSatiri:
        case Cagri::AyrintiDibi: QCOMPARE(modal.gorulen, QStringList{QStringLiteral("Tayrinti_siparis")}); break;
        case Cagri::Bakiyeler: QVERIFY(bakiye() && bakiye()->bakiyesepet().RecordCount() > 0); break;
        case Cagri::BakiyeDegistir: QCOMPARE(modal.gorulen, QStringList{QStringLiteral("Tbakiyedegistir")}); break;
        case Cagri::FiyatDegistir:
            QCOMPARE(modal.gorulen,
                     (QStringList{QStringLiteral("Tfiyatdegistir"), QStringLiteral("Fiyat Değiştirildi !")}));
            break;
        case Cagri::Hareketler: QCOMPARE(modal.gorulen, QStringList{QStringLiteral("Ttumsiparisler")}); break;
        default: break;
        }
        QVERIFY(Sunucu().callCount(QString::fromLatin1(c.yontem)) > 0);
    }

    // The page usable: grids enabled, no busy indicator left running.
    void kullanilabilir(Cagri c) {
        switch (c) {
        case Cagri::Oncekiler:
        case Cagri::AyrintiSatiri:
        case Cagri::AyrintiDibi:
        case Cagri::Hareketler:
            QVERIFY(oncekiler->cxGrid3()->isEnabled());
            if (TMesgulGostergesi* m = ana->MesgulGostergesi(Sayfa::sonceki))
                QVERIFY(!m->isVisible());
            break;
        case Cagri::Bakiyeler:
        case Cagri::BakiyeDibi:
        case Cagri::BakiyeSil:
        case Cagri::BakiyeDegistir:
        case Cagri::FiyatDegistir:
            QVERIFY(bakiye());
            QVERIFY(bakiye()->cxGrid2()->isEnabled());
            break;
        default:
            QVERIFY(sepet->cxGrid2()->isEnabled());
            QVERIFY(sepet->Button1()->isEnabled());
            break;
        }
        QVERIFY(!QApplication::activeModalWidget());
    }

private slots:
    void initTestCase() {
        QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
        QVERIFY2(Baslat(), qPrintable(Sunucu().errorString()));
        TUygulama::BaglantiMesajiniBagla();
        HataMatrisi::SessizligiKisalt();
        Sunucu().query(QStringLiteral("DROP TABLE IF EXISTS fm_yedek"));
        Sunucu().query(QStringLiteral("CREATE TABLE fm_yedek(SIRANO INTEGER PRIMARY KEY, MIKTAR, IPTAL, BIRIMFIYAT, "
                                      "IND1)"));
        Sunucu().query(QStringLiteral("INSERT INTO fm_yedek SELECT SIRANO, MIKTAR, IPTAL, BIRIMFIYAT, IND1 "
                                      "FROM siparis_satir"));
        Sunucu().query(QStringLiteral("DELETE FROM sepet WHERE CARINO=?"), {kHesap.carino});
        // One signed-in window for every row.
        ana = GirisliPencere(kHesap, 1280, 720);
        ana->sbilgi().SetCariAdi(QStringLiteral("DEMO OTO YEDEK PARÇA"));
        sepet = qobject_cast<TSepetSayfasi*>(ana->Sayfasi(Sayfa::ssepet));
        oncekiler = qobject_cast<TOncekiSiparislerSayfasi*>(ana->Sayfasi(Sayfa::sonceki));
        bakiyeSayfasi = qobject_cast<TBakiyelerSayfasi*>(ana->Sayfasi(Sayfa::sTabbakiyeler));
        QVERIFY(sepet && oncekiler && bakiyeSayfasi);
    }
    void init() { mesajlar = std::make_unique<MesajKaydedici>(); }
    void cleanup() {
        HataMatrisi::Temizle(*ana);
        bakiyeleriGeriAl();
        mesajlar.reset();
    }
    void cleanupTestCase() {
        ana.reset();
        Sunucu().query(QStringLiteral("DROP TABLE IF EXISTS fm_yedek"));
    }

    void everyFaultLeavesOrdersUsable_data() {
        QTest::addColumn<int>("cagriNo");
        QTest::addColumn<Hata>("hata");
        for (int i = 0; i < int(std::size(kCagrilar)); ++i)
            for (const Hata& h : HataMatrisi::CagriHatalari(kCagrilar[i].sonuc))
                QTest::addRow("%s: %s", kCagrilar[i].ad, qPrintable(h.ad)) << i << h;
    }
    void everyFaultLeavesOrdersUsable() {
        QFETCH(int, cagriNo);
        QFETCH(Hata, hata);
        const CagriTanimi& c = kCagrilar[cagriNo];
        hazirla(c.cagri);
        if (QTest::currentTestFailed())
            return;
        mesajlar->Temizle();
        const QString once = gorunen(c.cagri);
        Sunucu().clearReceived();
        QString sorun;
        QVERIFY2(HataMatrisi::Uygula(hata, QString::fromLatin1(c.yontem), *ana, &sorun), qPrintable(sorun));

        QElapsedTimer sure;
        {
            ModalYanitlayici modal;
            sure.start();
            calistir(c.cagri);
            QVERIFY2(sure.elapsed() < 15000, qPrintable(QString::number(sure.elapsed())));
            if (c.cagri == Cagri::Gonder)
                QCOMPARE(modal.gorulen, QStringList{QStringLiteral("TONAYSIP")});
            // The windows a failed load must not show; the detail still opens when only the
            // connection check failed (empty), and any window opens on a table it can take.
            if (c.cagri == Cagri::AyrintiSatiri || c.cagri == Cagri::AyrintiDibi)
                QCOMPARE(modal.gorulen.contains(QStringLiteral("Tayrinti_siparis")), hata.baglanti || hata.tablo);
            if (c.cagri == Cagri::Hareketler)
                QCOMPARE(modal.gorulen.contains(QStringLiteral("Ttumsiparisler")), hata.tablo);
            if (c.cagri == Cagri::FiyatDegistir)
                QVERIFY(!modal.gorulen.contains(QStringLiteral("Fiyat Değiştirildi !")));
        }
        mesajlariDenetle(beklenenMesajlar(c, hata), hata);
        if (QTest::currentTestFailed())
            return;
        // Nothing reported as done.
        if (c.basari)
            QVERIFY(!mesajlar->Metinler().contains(QString::fromUtf8(c.basari)));
        if (c.cagri == Cagri::Gonder)
            QCOMPARE(sepet->aciklamagir()->toPlainText(), QStringLiteral("not"));
        if (c.cagri == Cagri::VadeUyarisi)
            QVERIFY(sepet->lbluyarbakiye()->text().isEmpty());
        // The page keeps what it showed (a failed call changes nothing the server did not change).
        const bool sunucuYapti =
            hata.tanim.contains(QStringLiteral("malformed")) || hata.tanim.contains(QStringLiteral("drop"));
        if (!hata.tablo && !sunucuYapti)
            QCOMPARE(gorunen(c.cagri), once);
        kullanilabilir(c.cagri);

        // With the fault gone the same action succeeds on the same window.
        HataMatrisi::Temizle(*ana);
        bakiyeleriGeriAl();
        // (A load on showing is made by the action itself.)
        if (!gosterince(c.cagri))
            hazirla(c.cagri);
        mesajlar->Temizle();
        Sunucu().clearReceived();
        ModalYanitlayici modal;
        calistir(c.cagri);
        basariyiDenetle(c, modal);
    }
};

QTEST_MAIN(HataMatrisiSiparisTest)
#include "tst_hatamatrisi_siparis.moc"
