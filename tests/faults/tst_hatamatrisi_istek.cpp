// The fault matrix of the requests and the self-update: the password-change request's pre-fill and
// send, the message to the distributor's account fetch and send, each against every fault the demo
// server can inject into that call; and the installer download against a body shorter or longer
// than announced, an announced size of 1 GB, a transfer cut half way, an error status, a server
// that is gone, and a file name offered by the server. Each row: the call ends within its limits,
// the dialog's own message exactly once, the dialog usable afterwards (with the fault gone the
// same action succeeds); for the download no installer kept or started when it broke, and nothing
// written outside the installer's folder.
//
// The request page itself is the distributor's web page: only the calls and the download are
// covered here. The program runs with a temporary home, where the installer lands.
#include "BaglantiMesaji.h"
#include "CaprazIslemler.h"
#include "DeneyOrtami.h"
#include "DesktopServices.h"
#include "GeciciEv.h"
#include "HataMatrisi.h"
#include "IslemKaydi.h"
#include "MesajKaydedici.h"
#include "SabitYanitSunucu.h"
#include "SurecBitir.h"
#include "TSQLConnection.h"
#include "TSonucBilgisi.h"
#include "TUygulama.h"
#include "Tdosyaindir.h"
#include "Tkullanicikayit.h"
#include "Tmailform.h"
#include "UcNoktaAyarlari.h"
#include "WebEndpoints.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

#include <memory>

using namespace Deney;

namespace {

enum class Cagri { SifreBilgisi, SifreGonder, MailBilgisi, MailGonder };
struct CagriTanimi {
    const char* ad;
    Cagri cagri;
    const char* yontem;
};
const CagriTanimi kCagrilar[] = {
    {"sifre istegi doldurma", Cagri::SifreBilgisi, "MobilCariBilgisiGetir"},
    {"sifre istegi gonderme", Cagri::SifreGonder, "MailGonserCari"},
    {"mail cari bilgisi", Cagri::MailBilgisi, "MobilCariBilgisiGetir"},
    {"mail gonderme", Cagri::MailGonder, "MailGonserCariNormal"},
};

const QString kMailHatasi = QStringLiteral("Mail Göndermede Hata\r\nLütfen Tekrar Deneyin !");

// An installer answer announcing `uzunluk` bytes and sending `govde`.
QByteArray kurulumYaniti(qint64 uzunluk, const QByteArray& govde, const QByteArray& ek = {}) {
    return "HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\nContent-Length: " +
           QByteArray::number(uzunluk) + "\r\n" + ek + "Connection: close\r\n\r\n" + govde;
}

QByteArray baytlar(int n) {
    QByteArray b(n, '\0');
    for (int i = 0; i < n; ++i)
        b[i] = char('A' + i % 26);
    return b;
}

} // namespace

class HataMatrisiIstekTest : public QObject {
    Q_OBJECT

    // The program's own home (GeciciEv).
    const QString ev_ = QDir::homePath();
    std::unique_ptr<MesajKaydedici> mesajlar;
    std::unique_ptr<TForm1> ana;
    QList<QStringList> baslatilanlar;
    int bitti = 0;
    UcNoktaAyarlari ilkAyarlar;

    // The password-change request as the menu opens it; the dialog is closed as soon as it shows.
    // True when it opened; `adres` gets its pre-filled address.
    bool sifreIstegiAc(QString* adres) {
        const DiyalogGozcusu<Tkullanicikayit> gozcu(
            [adres](Tkullanicikayit& d) {
                *adres = d.adres1->text();
                d.Button1->click();
            },
            Kapanis::Adim);
        IslemCagir(CaprazIslem::SifreDegistirmeIstegi, *ana);
        return gozcu.Acilan() > 0;
    }
    static void doldur(Tkullanicikayit& d) {
        for (QLineEdit* e :
             {d.firmaadi, d.adres1, d.ilce, d.sehir, d.telefon, d.yetkili, d.kullaniciadi, d.sifre, d.mail})
            if (e->text().trimmed().isEmpty())
                e->setText(QStringLiteral("Değer"));
    }
    // "Gönder" of the message dialog, until the send has ended.
    static bool mailGonder(Tmailform& f) {
        f.Button2->click();
        return QTest::qWaitFor([&f] { return f.Button2->isEnabled(); }, 30000);
    }

    void siteAyarla(const QString& site) {
        UcNoktaAyarlari u = ilkAyarlar;
        u.guncellemeSitesi = site;
        UcNoktaAyarlari::Degistir(u);
    }
    // A download dialog shown as the login shows it, until the program would end.
    bool indir() {
        bitti = 0;
        Tdosyaindir d(nullptr, 6);
        d.show();
        const bool bitti1 = QTest::qWaitFor([this] { return bitti > 0; }, 30000);
        return bitti1 && bitti == 1;
    }

private slots:
    void initTestCase() {
        QVERIFY2(Baslat(), qPrintable(Sunucu().errorString()));
        HataMatrisi::SessizligiKisalt();
        // The connection message goes through MesajSor, as in the program.
        TUygulama::BaglantiMesajiniBagla();
        ilkAyarlar = UcNoktaAyarlari::Al();
        QVERIFY2(Tdosyaindir::KurulumDosyasi().startsWith(ev_), qPrintable(Tdosyaindir::KurulumDosyasi()));
        DesktopServices::setProgramStarter([this](const QString& p, const QStringList& a) {
            baslatilanlar << (QStringList{p} + a);
            return true;
        });
        SurecBitirmeKancasiAyarla([this] { ++bitti; });
        mesajlar = std::make_unique<MesajKaydedici>();
        ana = GirisliPencere();
    }
    void init() {
        mesajlar->Temizle();
        baslatilanlar.clear();
        bitti = 0;
    }
    void cleanup() {
        HataMatrisi::Temizle(*ana);
        UcNoktaAyarlari::Degistir(ilkAyarlar);
        QFile::remove(Tdosyaindir::KurulumDosyasi());
    }
    void cleanupTestCase() {
        ana.reset();
        mesajlar.reset();
        DesktopServices::setProgramStarter({});
        SurecBitirmeKancasiAyarla([] { qFatal("the program asked to end the process"); });
    }

    void everyFaultLeavesTheRequestUsable_data() {
        QTest::addColumn<int>("cagriNo");
        QTest::addColumn<HataMatrisi::Hata>("hata");
        for (int i = 0; i < int(std::size(kCagrilar)); ++i)
            for (const HataMatrisi::Hata& h : HataMatrisi::CagriHatalari(HataMatrisi::Sonuc::Deger))
                QTest::addRow("%s: %s", kCagrilar[i].ad, qPrintable(h.ad)) << i << h;
    }
    void everyFaultLeavesTheRequestUsable() {
        QFETCH(int, cagriNo);
        QFETCH(HataMatrisi::Hata, hata);
        const Cagri c = kCagrilar[cagriNo].cagri;
        const QString yontem = QLatin1String(kCagrilar[cagriNo].yontem);
        QString sorun;
        QElapsedTimer sure;

        if (c == Cagri::SifreBilgisi) {
            QVERIFY2(HataMatrisi::Uygula(hata, yontem, *ana, &sorun), qPrintable(sorun));
            sure.start();
            QString adres = QStringLiteral("-");
            const bool acildi = sifreIstegiAc(&adres);
            QVERIFY2(sure.elapsed() < 30000, qPrintable(QString::number(sure.elapsed())));
            // Without a connection its message, and the dialog with empty fields; an error of the call
            // goes to the general error display and keeps the dialog from opening.
            QCOMPARE(mesajlar->Kayitlar().size(), 1);
            if (hata.baglanti) {
                QCOMPARE(mesajlar->Metinler().first(), kBaglantiMesaji);
                QVERIFY(acildi);
                QCOMPARE(adres, QString());
            } else {
                QCOMPARE(mesajlar->Kayitlar().first().tip, TMsgDlgType::mtError);
                QVERIFY(!acildi);
            }
            HataMatrisi::Temizle(*ana);
            mesajlar->Temizle();
            QVERIFY(sifreIstegiAc(&adres));
            QVERIFY(!adres.isEmpty());
        } else if (c == Cagri::SifreGonder) {
            std::unique_ptr<Tkullanicikayit> d = Tkullanicikayit::Ac(ana.get(), ana->sbilgi(), ana->bagc());
            d->show();
            doldur(*d);
            const QString sifre = d->sifre->text();
            QVERIFY2(HataMatrisi::Uygula(hata, yontem, *ana, &sorun), qPrintable(sorun));
            d->con->Params = ana->bagc().Params;
            sure.start();
            d->Button2->click();
            QVERIFY2(sure.elapsed() < 30000, qPrintable(QString::number(sure.elapsed())));
            // No success message: the connection message, or the error's in the general display.
            QCOMPARE(mesajlar->Kayitlar().size(), 1);
            if (hata.baglanti)
                QCOMPARE(mesajlar->Metinler().first(), kBaglantiMesaji);
            else
                QCOMPARE(mesajlar->Kayitlar().first().tip, TMsgDlgType::mtError);
            if (hata.tanim.startsWith(QStringLiteral("@:error=")))
                QCOMPARE(mesajlar->Metinler().first(), QStringLiteral("Sunucu bakımda <b>şimdi</b>"));
            QVERIFY(d->isVisible());
            QCOMPARE(d->sifre->text(), sifre);
            HataMatrisi::Temizle(*ana);
            d->con->Params = ana->bagc().Params;
            mesajlar->Temizle();
            d->Button2->click();
            QCOMPARE(mesajlar->Metinler(), QStringList{QStringLiteral("İsteğiniz Gönderildi!")});
        } else {
            Tmailform f(ana.get(), ana->sbilgi(), ana->bagc());
            f.show();
            f.baslik->setText(QStringLiteral("Konu"));
            f.konu->setPlainText(QStringLiteral("Satır bir\nSatır, iki"));
            QVERIFY2(HataMatrisi::Uygula(hata, yontem, *ana, &sorun), qPrintable(sorun));
            f.con->Params = ana->bagc().Params;
            sure.start();
            QVERIFY(mailGonder(f));
            QVERIFY2(sure.elapsed() < 30000, qPrintable(QString::number(sure.elapsed())));
            // Whatever failed, the one message of the dialog; the texts stay for another try.
            QCOMPARE(mesajlar->Metinler(), QStringList{kMailHatasi});
            QCOMPARE(mesajlar->Kayitlar().first().tip, TMsgDlgType::mtError);
            QCOMPARE(f.baslik->text(), QStringLiteral("Konu"));
            QCOMPARE(f.konu->toPlainText(), QStringLiteral("Satır bir\nSatır, iki"));
            HataMatrisi::Temizle(*ana);
            f.con->Params = ana->bagc().Params;
            mesajlar->Temizle();
            const int gonderilen = Sunucu().callCount(QStringLiteral("MailGonserCariNormal"));
            QVERIFY(mailGonder(f));
            QCOMPARE(mesajlar->Metinler(), QStringList{QStringLiteral("Mail Gönderildi !")});
            QVERIFY(Sunucu().callCount(QStringLiteral("MailGonserCariNormal")) > gonderilen);
            f.Button1->click();
            QVERIFY(!f.isVisible());
        }
    }

    // The installer download: a broken transfer shows its message, keeps and starts nothing, and
    // writes nothing; a file name offered by the server is not used. Afterwards a new dialog
    // downloads and starts the installer.
    void everyBrokenDownloadLeavesNothing_data() {
        QTest::addColumn<QByteArray>("sabitYanit"); // empty: the demo server with `ariza`
        QTest::addColumn<QString>("ariza");         // a --fault item list for OrvakSetup.exe, or "yok" for no server
        QTest::addColumn<qint64>("kalan");          // bytes of a kept installer; -1 when the download fails
        const QByteArray bin = baytlar(1000);
        QTest::newRow("kisa") << kurulumYaniti(2000, bin) << QString() << qint64(-1);
        QTest::newRow("uzun") << kurulumYaniti(500, bin) << QString() << qint64(500);
        QTest::newRow("1 GB") << kurulumYaniti(qint64(1) << 30, bin) << QString() << qint64(-1);
        QTest::newRow("1 GB ve bir") << kurulumYaniti((qint64(1) << 30) + 1, bin) << QString() << qint64(-1);
        QTest::newRow("yarida kesik") << QByteArray() << QStringLiteral("drop") << qint64(-1);
        QTest::newRow("500") << QByteArray() << QStringLiteral("error=arıza") << qint64(-1);
        QTest::newRow("sunucu yok") << QByteArray() << QStringLiteral("yok") << qint64(-1);
        QTest::newRow("sunucunun dosya adi")
            << kurulumYaniti(bin.size(), bin, "Content-Disposition: attachment; filename=\"../../../disari.exe\"\r\n")
            << QString() << qint64(bin.size());
    }
    void everyBrokenDownloadLeavesNothing() {
        QFETCH(QByteArray, sabitYanit);
        QFETCH(QString, ariza);
        QFETCH(qint64, kalan);
        const QString yol = Tdosyaindir::KurulumDosyasi();
        QDir().mkpath(QFileInfo(yol).absolutePath());
        {
            QFile eski(yol);
            QVERIFY(eski.open(QIODevice::WriteOnly));
            eski.write("eski kurulum");
        }
        const QStringList evdekiler = GeciciEv::Dosyalar(ev_);
        SabitYanitSunucu sabit(sabitYanit);
        if (!sabitYanit.isEmpty()) {
            siteAyarla(sabit.site());
        } else if (ariza == QStringLiteral("yok")) {
            const QString site = sabit.site();
            sabit.close();
            siteAyarla(site);
        } else {
            siteAyarla(Sunucu().baseUrl().chopped(1));
            QString sorun;
            QVERIFY2(HataMatrisi::Uygula({QStringLiteral("kurulum"), QStringLiteral("OrvakSetup.exe:") + ariza},
                                         QString(), *ana, &sorun),
                     qPrintable(sorun));
        }

        QElapsedTimer sure;
        sure.start();
        QVERIFY(indir());
        QVERIFY2(sure.elapsed() < 30000, qPrintable(QString::number(sure.elapsed())));
        if (kalan < 0) {
            QCOMPARE(mesajlar->Kayitlar().size(), 1);
            QVERIFY2(mesajlar->Metinler().first().startsWith(QStringLiteral("Hata Oluştu !\r\nHata: ")),
                     qPrintable(mesajlar->Metinler().first()));
            QCOMPARE(mesajlar->Kayitlar().first().tip, TMsgDlgType::mtError);
            QVERIFY(baslatilanlar.isEmpty());
            // Neither the broken download nor the older installer is left as if it were good.
            QVERIFY(!QFileInfo::exists(yol));
            QStringList simdi = GeciciEv::Dosyalar(ev_);
            simdi << QDir(ev_).relativeFilePath(yol);
            simdi.sort();
            QCOMPARE(simdi, evdekiler);
        } else {
            // What HTTP delivered: the announced bytes, under the installer's own name only.
            QVERIFY2(mesajlar->Kayitlar().isEmpty(), qPrintable(mesajlar->Metinler().join(u'|')));
            QCOMPARE(baslatilanlar, (QList<QStringList>{{yol, QStringLiteral("/silent")}}));
            QCOMPARE(QFileInfo(yol).size(), kalan);
            QCOMPARE(GeciciEv::Dosyalar(ev_), evdekiler);
        }

        // Usable afterwards: a new dialog against the good server downloads and starts it.
        HataMatrisi::Temizle(*ana);
        siteAyarla(Sunucu().baseUrl().chopped(1));
        mesajlar->Temizle();
        baslatilanlar.clear();
        QVERIFY(indir());
        QVERIFY2(mesajlar->Kayitlar().isEmpty(), qPrintable(mesajlar->Metinler().join(u'|')));
        QCOMPARE(baslatilanlar, (QList<QStringList>{{yol, QStringLiteral("/silent")}}));
        QFile f(yol);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.readAll() == WebEndpoints::installer());
    }
};

GECICI_EVDE_QTEST_MAIN(HataMatrisiIstekTest)
#include "tst_hatamatrisi_istek.moc"
