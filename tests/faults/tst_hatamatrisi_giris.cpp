// The fault matrix of the sign-in: the login dialog's record fetch (BuyukGetir) against every fault
// the demo server can inject into it, and the public-address service against the faults of a web
// endpoint. Each row: the attempt ends within the limits, the dialog's own messages exactly (the
// error's own text first when there is one, then "Bağlantı Kurulamadı !"), the dialog idle again
// with the name focused, no credentials saved and nothing taken into the sign-in record; with the
// fault gone the same dialog signs in.
//
// The program runs with a temporary home: a successful sign-in writes the settings file.
#include "CaprazIslemler.h"
#include "DeneyOrtami.h"
#include "GeciciEv.h"
#include "HataMatrisi.h"
#include "IslemKaydi.h"
#include "MesajKaydedici.h"
#include "TSQLConnection.h"
#include "TSonucBilgisi.h"
#include "Tgirisform.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <memory>

using namespace Deney;
using HataMatrisi::Hata;

namespace {
const QString kKurulamadi = QStringLiteral("Bağlantı Kurulamadı !");
const QString kAdresYok = QStringLiteral("Bağlantı Kurulamıyor Lütfen Tekrar Deneyiniz !");
} // namespace

class HataMatrisiGirisTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm1> ana; // holds the connection and the record the dialog fills
    std::unique_ptr<MesajKaydedici> mesajlar;
    QStringList olaylar;

    std::unique_ptr<Tgirisform> diyalog() {
        auto g = std::make_unique<Tgirisform>();
        g->bagim = &ana->bagc();
        g->Bilgim = &ana->sbilgi();
        g->show();
        g->adi->setText(QStringLiteral("DEMO"));
        g->sifre->setText(QStringLiteral("DEMO"));
        return g;
    }
    // Presses "Giriş" and waits until the attempt is over: accepted, or idle again, well within the
    // limits.
    void dene(Tgirisform& g) {
        QElapsedTimer sure;
        sure.start();
        g.Button1->click();
        QTRY_VERIFY_WITH_TIMEOUT(g.result() == QDialog::Accepted || g.Button1->isEnabled(), 30000);
        QVERIFY2(sure.elapsed() < 30000, qPrintable(QString::number(sure.elapsed())));
    }
    // A sign-in with the fault applied to `yontem`: it must fail.
    std::unique_ptr<Tgirisform> hatayla(const Hata& hata, const QString& yontem) {
        QString sorun;
        [&] { QVERIFY2(HataMatrisi::Uygula(hata, yontem, *ana, &sorun), qPrintable(sorun)); }();
        auto g = diyalog();
        dene(*g);
        [&] { QCOMPARE(g->result(), int(QDialog::Rejected)); }();
        return g;
    }
    // With the fault gone the same dialog signs in without a message.
    void hatasizGirer(Tgirisform& g) {
        HataMatrisi::Temizle(*ana);
        mesajlar->Temizle();
        dene(g);
        QCOMPARE(g.result(), int(QDialog::Accepted));
        QCOMPARE(mesajlar->Metinler(), QStringList());
    }

private slots:
    void initTestCase() {
        QVERIFY2(Baslat(), qPrintable(Sunucu().errorString()));
        HataMatrisi::SessizligiKisalt();
        // The branches a record may take lead to other dialogs: recorded instead.
        IslemKur(CaprazIslem::GuncellemeAc, this, [this](QWidget*, TSQLConnection&, int) { olaylar << "guncelleme"; });
        IslemKur(CaprazIslem::KayitIstegiAc, this,
                 [this](QWidget*, const QString&, const QString&) { olaylar << "kayit"; });
        IslemKur(CaprazIslem::CariSecimiAc, this, [this](QWidget*, TSQLConnection&, TSonucBilgisi&) {
            olaylar << "cari";
            return true;
        });
    }
    void init() {
        Sunucu().clearFaults();
        olaylar.clear();
        QFile::remove(Tgirisform::AyarDosyasi());
        ana = std::make_unique<TForm1>();
        ana->bagc().Params[QStringLiteral("HostName")] = QStringLiteral("127.0.0.1");
        ana->bagc().Params[QStringLiteral("Port")] = QString::number(Sunucu().port());
        mesajlar = std::make_unique<MesajKaydedici>();
    }
    void cleanup() {
        Sunucu().clearFaults();
        mesajlar.reset();
        ana.reset();
    }

    void recordFetchFaults_data() {
        QTest::addColumn<Hata>("hata");
        for (const Hata& h : HataMatrisi::CagriHatalari(HataMatrisi::Sonuc::Deger))
            QTest::addRow("%s", qPrintable(h.ad)) << h;
    }
    void recordFetchFaults() {
        QFETCH(Hata, hata);
        auto g = hatayla(hata, QStringLiteral("BuyukGetir"));
        if (QTest::currentTestFailed())
            return;
        const QStringList m = mesajlar->Metinler();
        QVERIFY2(!m.isEmpty() && m.last() == kKurulamadi, qPrintable(m.join(u'|')));
        QCOMPARE(mesajlar->Kayitlar().last().tip, TMsgDlgType::mtError);
        if (hata.baglanti) {
            // The connection check runs without its message: only the dialog's own.
            QCOMPARE(m.size(), 1);
        } else {
            // The error's own text first, in a plain box, then the failure.
            QCOMPARE(m.size(), 2);
            QCOMPARE(mesajlar->Kayitlar().first().tip, TMsgDlgType::mtCustom);
            if (hata.ad == QLatin1String("500 mesajli"))
                QCOMPARE(m.first(), QStringLiteral("Sunucu bakımda <b>şimdi</b>"));
            else
                QVERIFY2(m.first().contains(QLatin1String("BuyukGetir")) ||
                             m.first().startsWith(QLatin1String("Sunucu")),
                         qPrintable(m.first()));
        }
        QVERIFY(g->Button1->isEnabled());
        QCOMPARE(g->focusWidget(), g->adi);
        QVERIFY(!QFile::exists(Tgirisform::AyarDosyasi()));
        QVERIFY(ana->sbilgi().ADI().isEmpty());
        QVERIFY(olaylar.isEmpty());

        hatasizGirer(*g);
        QCOMPARE(ana->sbilgi().ADI(), QStringLiteral("DEMO"));
        QVERIFY(QFile::exists(Tgirisform::AyarDosyasi()));
    }

    void addressServiceFaults_data() {
        QTest::addColumn<QString>("hata");
        QTest::newRow("500") << QStringLiteral("ip:error=Çok fazla istek");
        QTest::newRow("yarida kesik") << QStringLiteral("ip:drop");
        QTest::newRow("uzunluksuz kesik") << QStringLiteral("ip:nolength,drop");
        // Longer than the service's 1.5 s read limit, on every attempt.
        QTest::newRow("gec yanit") << QStringLiteral("ip:delay=2500");
    }
    void addressServiceFaults() {
        QFETCH(QString, hata);
        auto g = hatayla(Hata{QString(), hata}, QString());
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(mesajlar->Metinler(), QStringList{kAdresYok});
        QVERIFY(g->Button1->isEnabled());
        QVERIFY(ana->sbilgi().Disip().isEmpty());
        QVERIFY(!QFile::exists(Tgirisform::AyarDosyasi()));

        hatasizGirer(*g);
    }
};

GECICI_EVDE_QTEST_MAIN(HataMatrisiGirisTest)
#include "tst_hatamatrisi_giris.moc"
