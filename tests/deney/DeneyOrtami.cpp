/*
 * Implements the GUI test fixture. One demo server is kept in a function-local static and started
 * by Baslat, which also registers every page and points the process's endpoint settings at the
 * server. GirisliPencere then builds a main window connected to that server, with the account's
 * sign-in data set directly and the server's faults and recorded calls cleared. The remaining
 * helpers find tables by objectName, run work from the event loop, wait for painting, and save
 * screenshots. Baslat must succeed before GirisliPencere, because the window's port comes from the
 * running server.
 */
#include "DeneyOrtami.h"

#include "BaglantiKontrol.h"
#include "EHata.h"
#include "GuncellemeKaydi.h"
#include "HesapKaydi.h"
#include "IcerikKaydi.h"
#include "IstekKaydi.h"
#include "KatalogKaydi.h"
#include "SiparisKaydi.h"
#include "SurecBitir.h"
#include "TClientDataSet.h"
#include "TSQLConnection.h"
#include "TSonucBilgisi.h"
#include "TemsilciKaydi.h"
#include "UcNoktaAyarlari.h"

#include <QElapsedTimer>
#include <QScopeGuard>

#include <cstdio>

namespace Deney {

DemoServer& Sunucu() {
    // As a function-local static, the server is created on first use and shared by every test in
    // the process.
    static DemoServer s;
    return s;
}

bool Baslat() {
    QStandardPaths::setTestModeEnabled(true);
    BaglantiKontrolBeklemesiAyarla(10);
    // A test must never end the process quietly (ctest would count that as passed).
    SurecBitirmeKancasiAyarla([] { qFatal("the program asked to end the process"); });
    KatalogSayfalariniKaydet();
    SiparisSayfalariniKaydet();
    HesapSayfalariniKaydet();
    IcerikSayfalariniKaydet();
    TemsilciAraclariniKaydet();
    IstekleriKaydet();
    GuncellemeyiKaydet();
    // A repeated Baslat reuses the running server instead of starting a second one.
    if (!Sunucu().isRunning()) {
        DemoServerOptions o;
        o.catalogue = 600;
        o.registerAnyWorkstation = true;
        if (!Sunucu().start(o))
            return false;
    }
    UcNoktaAyarlari u;
    u.sunucuHost = QStringLiteral("127.0.0.1");
    u.sunucuPort = QString::number(Sunucu().port());
    u.kayitAdresi = Sunucu().baseUrl();
    u.webSitesi = Sunucu().baseUrl();
    u.webSitesiBasligi = QStringLiteral("127.0.0.1");
    u.ipServisi = Sunucu().baseUrl() + QStringLiteral("ip");
    // The update site is the base URL with its last character dropped.
    u.guncellemeSitesi = Sunucu().baseUrl().chopped(1);
    UcNoktaAyarlari::Degistir(u);
    return true;
}

QVariantMap Stok(const QString& kosul) {
    // kosul is spliced into the SQL as given. The ordering with LIMIT 1 returns the match with the
    // lowest STOK_STOKNO.
    const auto satirlar = Sunucu().query(QStringLiteral("SELECT * FROM stok WHERE ") + kosul +
                                         QStringLiteral(" ORDER BY STOK_STOKNO LIMIT 1"));
    return satirlar.isEmpty() ? QVariantMap() : satirlar.first();
}

std::unique_ptr<TForm1> GirisliPencere(const demohesap::Hesap& h, int genislik, int yukseklik, bool kurallariUygula) {
    // Clearing here makes each test's callCount and lastParameters cover only the calls of its own
    // window.
    Sunucu().clearFaults();
    Sunucu().clearReceived();
    auto ana = std::make_unique<TForm1>();
    ana->bagc().Params[QStringLiteral("HostName")] = QStringLiteral("127.0.0.1");
    ana->bagc().Params[QStringLiteral("Port")] = QString::number(Sunucu().port());
    TSonucBilgisi& b = ana->sbilgi();
    b.SetBILGISAYARID(QString::fromLatin1(h.bilgisayarId));
    b.SetADI(QString::fromLatin1(h.kullanici));
    b.SetSirano(h.sirano);
    b.SetCARINO(h.carino);
    b.SetMusteriTipi(h.musteriTipi);
    b.SetAKTIF(h.aktif);
    b.SetVersion(h.version);
    if (kurallariUygula)
        ana->MusteriTipineUyarla(h.musteriTipi);
    ana->resize(genislik, yukseklik);
    ana->show();
    // A window that is not exposed only produces a warning; the test goes on.
    if (!QTest::qWaitForWindowExposed(ana.get()))
        qWarning("the test window was not exposed");
    return ana;
}

TClientDataSet& Tablo(const QObject* kok, const QString& ad) {
    auto* t = kok->findChild<TClientDataSet*>(ad);
    if (!t)
        throw EHata(QStringLiteral("no table ") + ad);
    return *t;
}

bool OlaydanCalistir(const std::function<void()>& is) {
    bool bitti = false;
    // The guard sets bitti even when `is` throws, so the wait below ends. qWait keeps events
    // flowing, which lets a modal dialog opened by `is` run.
    QTimer::singleShot(0, qApp, [&] {
        const auto son = qScopeGuard([&] { bitti = true; });
        is();
    });
    QElapsedTimer t;
    t.start();
    while (!bitti && t.elapsed() < 60000)
        QTest::qWait(10);
    return bitti;
}

void EkranBekle(const std::function<bool()>& kosul) {
    QElapsedTimer t;
    t.start();
    // With no condition the wait is 500 ms. Each processEvents call runs for at most 20 ms, so the
    // time limit is checked often.
    const qint64 enCok = kosul ? 20000 : 500;
    while (!(kosul && kosul()) && t.elapsed() < enCok)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // Ten extra passes let the paint events that were queued by the last step run.
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents();
}

void EkranKaydet(QWidget* w, const QString& yol) {
    // A failed save reports the path on stderr; a successful one prints the path on stdout.
    if (!w->grab().save(yol))
        std::fprintf(stderr, "cannot write %s\n", qPrintable(yol));
    else
        std::printf("%s\n", qPrintable(yol));
}

} // namespace Deney
