// The invoice and collection dialogs opened from the statement, against the in-process demo server:
// header values and totals, the columns, the receipt PDF and "Excel Kaydet".
#include "BaglantiKontrol.h"
#include "DemoHesaplar.h"
#include "DemoServer.h"
#include "DeneyOrtami.h"
#include "DesktopServices.h"
#include "GridExport.h"
#include "IzgaraKiti.h"
#include "Klasorler.h"
#include "MesajKaydedici.h"
#include "TCariEkstreSayfasi.h"
#include "TClientDataSet.h"
#include "TGridColumn.h"
#include "TGridView.h"
#include "TSQLConnection.h"
#include "TServerMethods1Client.h"
#include "TSonucAkimi.h"
#include "TUygulama.h"
#include "Tayrinti_fatura.h"
#include "Tayrinti_tahsilat.h"
#include "UzakCagri.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// One fault of the demo server, set field by field.
template <typename F> DemoFault ariza(F ayarla) {
    // Starts from a default-constructed DemoFault, so only the fields the lambda sets differ from
    // the defaults; the result goes by value to setFault.
    DemoFault f;
    ayarla(f);
    return f;
}
// The account of the demo's own user, which holds every case of these dialogs.
constexpr demohesap::Hesap kDemo{"TLM-DENEY-DEMO", "DEMO", "DEMO", 0, demohesap::kYeniCarino, 3, 1, 5};
// The exact text each failed load must leave in the message recorder: the invoice case expects it
// twice, the collection case once.
const QString kBaglantiYok = QStringLiteral("Bağlantı Kurulamıyor Lütfen Tekrar Deneyin ...!");

// Formats an amount with two decimals in the default locale, which initTestCase sets to Turkish,
// so 1234.5 gives "1.234,50" and 0 gives "0,00". The dialog's total labels are compared against
// this form.
QString para(double v) { return QLocale().toString(v, 'f', 2); }
} // namespace

// Each test function gets its own logged-in main window, built in init and destroyed in cleanup,
// so dialog state does not carry over between functions.
class EvrakAyrintisiTest : public QObject {
    Q_OBJECT

    DemoServer& sunucu = Deney::Sunucu();
    std::unique_ptr<TForm1> ana;
    // Borrowed from ana, not owned; cleanup clears it right after ana is reset so it never points
    // into a destroyed window.
    TCariEkstreSayfasi* sayfa = nullptr;
    // Made anew in each init before the window, so Kayitlar and Metinler hold only what was shown
    // during the current test function.
    std::unique_ptr<MesajKaydedici> mesajlar;
    QStringList acilanlar; // files the desktop was asked to open

    // First invoice of the demo account by IDNO that also meets kosul. kosul is pasted into the
    // SQL as text, so it must be a complete boolean expression. Callers treat an empty map as no
    // match.
    QVariantMap fatura(const QString& kosul) {
        return sunucu
            .query(QStringLiteral("SELECT * FROM fatura WHERE CARINO=? AND ") + kosul +
                       QStringLiteral(" ORDER BY IDNO LIMIT 1"),
                   {kDemo.carino})
            .value(0);
    }
    // IDNO of one collection of the demo account with the given SANALPOSNO; 0 selects the one
    // without a receipt. A missing row reads as 0 through toInt, which pdfAl rejects with idno >
    // 0.
    int tahsilatNo(int sanalpos) {
        return sunucu
            .query(QStringLiteral("SELECT IDNO FROM tahsilat WHERE CARINO=? AND SANALPOSNO=? LIMIT 1"),
                   {kDemo.carino, sanalpos})
            .value(0)
            .value("IDNO")
            .toInt();
    }
    // Fetches the receipt straight from the server, outside the dialog, to get the bytes the
    // dialog should write. The stream is read for the announced length boy; a failed read gives an
    // empty array.
    QByteArray makbuz(int sirano) {
        QByteArray bytes;
        UzakCagir(ana->bagc(), BaglantiAcilisi::Dogrudan, [&](TServerMethods1Client& vekil) {
            std::int64_t boy = 0;
            TSonucAkimi* a = vekil.SAnalPosPdfVer(sirano, boy);
            bytes = TSonucAkimi::Oku(a, boy).value_or(QByteArray());
        });
        return bytes;
    }
    // Whole file, or empty when it cannot be opened, so a missing receipt fails the size and
    // prefix checks instead of stopping the test.
    static QByteArray oku(const QString& yol) {
        QFile f(yol);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private slots:
    void initTestCase() {
        // The Turkish locale uses a comma for decimals and a dot for thousands; para and the
        // "0,00" checks depend on it.
        QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
        // If the demo server cannot start, every test stops here with the server's own error text.
        QVERIFY2(Deney::Baslat(), qPrintable(sunucu.errorString()));
        TUygulama::BaglantiMesajiniBagla();
    }
    void init() {
        mesajlar = std::make_unique<MesajKaydedici>();
        ana = Deney::GirisliPencere(kDemo, 1366, 768);
        sayfa = qobject_cast<TCariEkstreSayfasi*>(ana->Sayfasi(Sayfa::sccariekstre));
        QVERIFY(sayfa);
        acilanlar.clear();
        // Opening a file on the desktop is recorded instead of done, and success is reported, so
        // the receipt test can check which path would be shown without starting a viewer.
        DesktopServices::setFileOpener([this](const QString& yol) {
            acilanlar << yol;
            return true;
        });
        // Removes receipts left by an earlier run for the two receipt numbers used, so the file
        // checks see only what this run writes.
        for (int n : {17, 18})
            QFile::remove(QDir(BelgelerKlasoru()).filePath(QStringLiteral("sanalposodeme%1.pdf").arg(n)));
    }
    // Resets every hook that init or a test set, so the next function starts from the defaults,
    // then destroys the window before clearing the borrowed page pointer.
    void cleanup() {
        DesktopServices::setFileOpener({});
        GridExport::setSaveDialog({});
        IzgaraKiti::EkranGenisligiKaynagiAyarla({});
        ana.reset();
        sayfa = nullptr;
        mesajlar.reset();
    }

    // ---- invoice ----

    void faturaAyrintisi() {
        // The grid's screen width is pinned to 1366, the width the window was logged in with, so
        // the width check below (1366 - 80) does not depend on the real display.
        IzgaraKiti::EkranGenisligiKaynagiAyarla([] { return 1366; });
        // The invoice must have YON above zero and a totals row (TOPLAM set). Its header and
        // totals are compared field by field below.
        const QVariantMap f = fatura(QStringLiteral("YON>0 AND TOPLAM IS NOT NULL"));
        QVERIFY(!f.isEmpty());
        // The line count comes straight from fatura_satir, so the dialog's record count and footer
        // are checked against the server's own data.
        const int satirSayisi =
            sunucu.query(QStringLiteral("SELECT COUNT(*) AS N FROM fatura_satir WHERE IDNO=?"), {f.value("IDNO")})
                .value(0)
                .value("N")
                .toInt();
        // Starts empty. After a cancelled save it must still be empty; after a confirmed one it
        // holds the file. It is removed when the test ends.
        QTemporaryDir klasor;
        QString yazilan;
        bool calisti = false;
        // The lambda is registered first and runs once the dialog is open modally. calisti records
        // that it ran, because a dialog that never opened would otherwise pass without checking
        // anything.
        Deney::ModaldaCalistir<Tayrinti_fatura>(
            [&](Tayrinti_fatura& d) {
                // A failing QCOMPARE returns from the lambda early. The guard then rejects the
                // dialog, so the modal loop ends and the test does not hang.
                const auto kapat = qScopeGuard([&] { d.reject(); });
                QCOMPARE(d.fatura->RecordCount(), satirSayisi);
                QCOMPARE(d._evrakno->text(), f.value("EVRAKNO").toString());
                QCOMPARE(d._evrakcinsi->text(), f.value("TUR").toString());
                QCOMPARE(d._vadegun->text(), f.value("VADE").toString());
                // TARIH is cut to its first ten characters, the ISO date part, so any time part is
                // dropped before it is reformatted as day.month.year.
                QCOMPARE(d._tarih->text(), QDateTime::fromString(f.value("TARIH").toString().left(10), Qt::ISODate)
                                               .toString(QStringLiteral("dd.MM.yyyy")));
                QVERIFY(!d._saticiadi->text().isEmpty());
                QCOMPARE(d.aratoplaml->text(), para(f.value("TOPLAM").toDouble()));
                QCOMPARE(d.indiriml->text(), para(f.value("INDIRIM").toDouble()));
                QCOMPARE(d.nettutarl->text(), para(f.value("MATRAH").toDouble()));
                QCOMPARE(d.vergil->text(), para(f.value("KDVTUTAR").toDouble()));
                QCOMPARE(d.geneltoplaml->text(), para(f.value("KDVDAHIL").toDouble()));
                QVERIFY(d.geneltoplaml->font().bold());
                // Net line totals use thousands grouping and two decimals.
                QCOMPARE(d.fatura->FieldByName("STOKHAR_NETTLTUTAR").DisplayFormat(), QStringLiteral("#,###,##0.00"));
                // Place and size follow the screen.
                QCOMPARE(d.x(), d.screen()->geometry().left() + 40);
                // The width is the pinned screen width of 1366 less 40 on each side, matching the
                // 40-pixel left offset checked above.
                QCOMPARE(d.width(), 1366 - 80);
                // The height leaves 150 pixels of the real screen's height free.
                QCOMPARE(d.height(), d.screen()->geometry().height() - 150);

                QStringList gorunen;
                for (TGridColumn* c : d.cxGrid2->visibleColumns())
                    gorunen << c->headerText();
                // The visible headers must match in display order and exactly as written,
                // including the trailing space in "%İnd1 ".
                QCOMPARE(gorunen, (QStringList{"Oem No", "Açıklama", "Finish Kod", "Marka", "Model", "Ana Grup",
                                               "Birim", "Miktar", "Birim Fiyat", "Tutar", "%İnd1 ", "%İnd2", "Kdv",
                                               "İndirim Tutarı", "Masraf Toplamı", "Net Birim Fiyat", "Net Tutar"}));
                // Hidden columns are split into those the user can still bring into view
                // (isOffered) and those kept out entirely, each listed by field name.
                QStringList sunulan, saklanan;
                for (TGridColumn* c : d.cxGrid2->gridColumns())
                    if (!c->isVisible())
                        (c->isOffered() ? sunulan : saklanan) << c->fieldName();
                QCOMPARE(sunulan, (QStringList{"OZELKOD", "BARKOD", "STOKHAR_HAREKETTARIHI", "STOKHAR_HAREKETTIPI2",
                                               "EVRAKNO", "STOKHAR_TLVERGI", "IRSALIYEEVRAKNO", "STOKHAR_IRSTARIHI",
                                               "SATIRACIKLMASI", "STOKHAR_SAAT", "STOKHAR_VADE", "SIPARISEVRAKNO",
                                               "SIPARISTARIHI", "IRSALIYETIP2"}));
                // Thirty-two columns are never offered; two of them are named as a spot check.
                QCOMPARE(saklanan.size(), 32);
                QVERIFY(saklanan.contains("IDNO") && saklanan.contains("STOKHAR_INDIRIM8"));
                // The footer of the first visible column shows the number of lines.
                QCOMPARE(d.cxGrid2->footerText("cxGridDBTableView1OEMNO"), QString::number(satirSayisi));
                // The columns share the width, and no amount is cut short to make room.
                const QFontMetrics olcu(d.cxGrid2->font());
                // For each right-aligned column, every row's display text plus an 8-pixel margin
                // must fit within the column width, measured in the grid's own font. Left-aligned
                // columns are skipped.
                for (TGridColumn* c : d.cxGrid2->visibleColumns()) {
                    if (!(c->alignment() & Qt::AlignRight))
                        continue;
                    const int alan = d.fatura->FieldIndex(c->fieldName());
                    for (int r = 0; r < d.fatura->RecordCount(); ++r)
                        QVERIFY2(c->width() > olcu.horizontalAdvance(d.fatura->DisplayText(r, alan)) + 8,
                                 qPrintable(c->name()));
                }

                // "Excel Kaydet": cancelled, nothing; confirmed, the file.
                GridExport::setSaveDialog([](QWidget*, const QString&, const QString&) { return QString(); });
                // Button2Click is the "Excel Kaydet" handler. When the save dialog returns an
                // empty name, nothing may be written, as the folder check confirms.
                d.Button2Click();
                QVERIFY(QDir(klasor.path()).isEmpty());
                QString verilenFiltre;
                // This save dialog records the filter it was offered and returns a path with no
                // extension. The export must add ".xls" itself, which the existence check relies
                // on.
                GridExport::setSaveDialog([&](QWidget*, const QString&, const QString& filtre) {
                    verilenFiltre = filtre;
                    return yazilan = klasor.filePath(QStringLiteral("fatura"));
                });
                d.Button2Click();
                QCOMPARE(verilenFiltre, QStringLiteral("Excel (*.xls*)"));
                QVERIFY(QFile::exists(yazilan + QStringLiteral(".xls")));
                d.KapatClick();
            },
            &calisti);
        // Opens the dialog. The lambda above runs inside its modal loop, and control returns here
        // only after the dialog closes.
        sayfa->FaturaAyrintisiGoster(f.value("IDNO").toInt());
        QVERIFY(calisti);
        // No message box may appear at any point, including during the export.
        QVERIFY(mesajlar->Kayitlar().isEmpty());
    }

    // A hand-entered invoice opens with the totals table open but empty. Each total then reads
    // "0,00" and each header label stays blank.
    void toplamTablosuBosFatura() {
        // A document entered by hand: no lines and no totals row.
        const QVariantMap f = fatura(QStringLiteral("TOPLAM IS NULL"));
        QVERIFY(!f.isEmpty());
        bool calisti = false;
        Deney::ModaldaCalistir<Tayrinti_fatura>(
            [&](Tayrinti_fatura& d) {
                const auto kapat = qScopeGuard([&] { d.reject(); });
                QVERIFY(d.alt->Active());
                QCOMPARE(d.alt->RecordCount(), 0);
                for (QLabel* l : {d.aratoplaml, d.indiriml, d.nettutarl, d.vergil, d.geneltoplaml})
                    QCOMPARE(l->text(), QStringLiteral("0,00"));
                for (QLabel* l : {d._tarih, d._evrakcinsi, d._saticiadi, d._evrakno, d._vadegun})
                    QVERIFY(l->text().isEmpty());
                d.KapatClick();
            },
            &calisti);
        sayfa->FaturaAyrintisiGoster(f.value("IDNO").toInt());
        QVERIFY(calisti);
    }

    void baglantiYoksaFaturaAcilmaz() {
        const int idno = fatura(QStringLiteral("YON>0")).value("IDNO").toInt();
        // An error on GetPlatformName is how this test simulates a lost connection. No
        // ModaldaCalistir is registered, because no dialog is expected to open.
        sunucu.setFault(QStringLiteral("GetPlatformName"),
                        ariza([](DemoFault& f) { f.errorMessage = QStringLiteral("kapalı"); }));
        sayfa->FaturaAyrintisiGoster(idno);
        // Each of the two loads reports its own failure; no dialog.
        QCOMPARE(mesajlar->Metinler(), (QStringList{kBaglantiYok, kBaglantiYok}));
        QVERIFY(!QApplication::activeModalWidget());
    }

    // ---- collection and receipt ----

    void pdfAl_data() {
        // 0 picks the collection without a receipt. 18 is a receipt whose size is a whole number
        // of 1024-byte blocks, the case named by its row.
        QTest::addColumn<int>("sanalpos");
        QTest::newRow("no receipt") << 0;
        QTest::newRow("receipt 17") << 17;
        QTest::newRow("receipt of an exact multiple of 1024 bytes") << 18;
    }
    void pdfAl() {
        QFETCH(int, sanalpos);
        const int idno = tahsilatNo(sanalpos);
        QVERIFY(idno > 0);
        const QString yol = QDir(BelgelerKlasoru()).filePath(QStringLiteral("sanalposodeme%1.pdf").arg(sanalpos));
        // The expected bytes come from a direct server call; when there is no receipt there is
        // nothing to fetch and nothing to compare.
        const QByteArray beklenen = sanalpos > 0 ? makbuz(sanalpos) : QByteArray();
        // Guards the data itself: if receipt 18 ever stopped being a multiple of 1024, this row
        // would no longer cover that case.
        if (sanalpos == 18)
            QCOMPARE(beklenen.size() % 1024, 0);
        bool calisti = false;
        Deney::ModaldaCalistir<Tayrinti_tahsilat>(
            [&](Tayrinti_tahsilat& d) {
                const auto kapat = qScopeGuard([&] { d.reject(); });
                QCOMPARE(d.TAH->RecordCount(), 1);
                // The dialog keeps the collection's receipt number; 0 means none.
                QCOMPARE(d.sirano, sanalpos);
                // The receipt button is shown only when there is a receipt number.
                QCOMPARE(d.belgeyaz->isVisible(), sanalpos > 0);
                QStringList basliklar;
                for (TGridColumn* c : d.cxGrid2->visibleColumns())
                    basliklar << c->headerText();
                QCOMPARE(basliklar, (QStringList{"Tarih", "Türü", "Cins", "Vade", "Tutar", "Açıklama"}));
                QCOMPARE(d.TAH->FieldByName("Tutar").DisplayFormat(), QStringLiteral("#,###,##0.00"));
                if (sanalpos > 0) {
                    QTest::mouseClick(d.belgeyaz, Qt::LeftButton);
                    // The receipt carries its time of making: compared by length and shape.
                    QVERIFY(qAbs(oku(yol).size() - beklenen.size()) < 64);
                    // Only receipt 18 may give a file that is an exact multiple of 1024, so the
                    // written file keeps the same boundary case as the source.
                    QCOMPARE(oku(yol).size() % 1024 == 0, sanalpos == 18);
                    QVERIFY(oku(yol).startsWith("%PDF-"));
                    QVERIFY(oku(yol).trimmed().endsWith("%%EOF"));
                    // The opener was asked exactly once, and for this path, so the receipt is
                    // shown after it is written.
                    QCOMPARE(acilanlar, QStringList{yol});
                    // A second fetch replaces the file.
                    QFile eski(yol);
                    QVERIFY(eski.open(QIODevice::WriteOnly | QIODevice::Truncate));
                    // Leaves a few bytes in the file. Afterwards, a size near the expected one and
                    // a "%PDF-" prefix show the file was rewritten, not appended to or left as it
                    // was.
                    eski.write("eski makbuz");
                    eski.close();
                    QTest::mouseClick(d.belgeyaz, Qt::LeftButton);
                    QVERIFY(qAbs(oku(yol).size() - beklenen.size()) < 64);
                    QVERIFY(oku(yol).startsWith("%PDF-"));
                    // The receipt is opened again on each fetch.
                    QCOMPARE(acilanlar.size(), 2);
                }
                d.KapatClick();
            },
            &calisti);
        sayfa->TahsilatAyrintisiGoster(idno);
        QVERIFY(calisti);
        QVERIFY(mesajlar->Kayitlar().isEmpty());
    }

    void yanlisBoyluMakbuzYazilmaz_data() {
        // fark becomes the fault's streamSizeDelta. Per the row names, 5 makes the stream shorter
        // than its announced length and -1 makes it longer.
        QTest::addColumn<int>("fark");
        QTest::newRow("shorter than announced") << 5;
        QTest::newRow("longer than announced") << -1;
    }
    void yanlisBoyluMakbuzYazilmaz() {
        QFETCH(int, fark);
        const QString yol = QDir(BelgelerKlasoru()).filePath(QStringLiteral("sanalposodeme17.pdf"));
        // The documents folder may not exist yet; it is needed so the older copy can be written
        // before the dialog opens.
        QDir().mkpath(BelgelerKlasoru());
        QFile eski(yol);
        QVERIFY(eski.open(QIODevice::WriteOnly));
        eski.write("eski makbuz");
        eski.close();
        // Only the receipt fetch is disturbed, so any failure comes from the length mismatch and
        // not from loading the collection.
        sunucu.setFault(QStringLiteral("SAnalPosPdfVer"), ariza([fark](DemoFault& f) { f.streamSizeDelta = fark; }));
        bool calisti = false;
        Deney::ModaldaCalistir<Tayrinti_tahsilat>(
            [&](Tayrinti_tahsilat& d) {
                const auto kapat = qScopeGuard([&] { d.reject(); });
                // One click is enough: with the length mismatch, nothing may be written or opened.
                QTest::mouseClick(d.belgeyaz, Qt::LeftButton);
                d.KapatClick();
            },
            &calisti);
        sayfa->TahsilatAyrintisiGoster(tahsilatNo(17));
        QVERIFY(calisti);
        // The older copy is gone, nothing new is written or opened, and nothing is said.
        QVERIFY(!QFile::exists(yol));
        QVERIFY(acilanlar.isEmpty());
        QVERIFY(mesajlar->Kayitlar().isEmpty());
    }

    // Same lost-connection fault as the invoice case, but this dialog still opens, empty: no rows,
    // no receipt button, sirano 0, and a single kBaglantiYok message.
    void baglantiYoksaTahsilatBosAcilir() {
        const int idno = tahsilatNo(17);
        sunucu.setFault(QStringLiteral("GetPlatformName"),
                        ariza([](DemoFault& f) { f.errorMessage = QStringLiteral("kapalı"); }));
        bool calisti = false;
        Deney::ModaldaCalistir<Tayrinti_tahsilat>(
            [&](Tayrinti_tahsilat& d) {
                const auto kapat = qScopeGuard([&] { d.reject(); });
                QCOMPARE(d.TAH->RecordCount(), 0);
                QVERIFY(!d.belgeyaz->isVisible());
                QCOMPARE(d.sirano, 0);
                // "Excel Kaydet" cancelled writes nothing and says nothing.
                GridExport::setSaveDialog([](QWidget*, const QString&, const QString&) { return QString(); });
                d.Button2Click();
                d.KapatClick();
            },
            &calisti);
        sayfa->TahsilatAyrintisiGoster(idno);
        QVERIFY(calisti);
        // Exactly one message; the cancelled export adds none.
        QCOMPARE(mesajlar->Metinler(), QStringList{kBaglantiYok});
    }
};

int main(int argc, char** argv) {
    // The application object is created before the test object and outlives it. qExec runs the
    // slots in order, with init and cleanup around each.
    TUygulama uygulama(argc, argv);
    EvrakAyrintisiTest t;
    return QTest::qExec(&t, argc, argv);
}
#include "tst_evrakayrintisi.moc"
