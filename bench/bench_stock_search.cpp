// The stock list page against the demo server with a 200,000-part catalogue, in one run:
//
// 1. A search of about 10,000 rows: from Enter in araedit (a real key click on the real page in a
//    window) until the search's completion has filled the grid and its model reports the rows,
//    against what the same reply costs at the least: libcurl downloading it (the same POST, the same
//    body, read into memory) plus simdjson parsing all of it. Target: at most 1.5x that sum
//    (medians of interleaved runs).
// 2. The stock grid filled with 100,000 rows: a page-down and the repaint of the grid's viewport, in
//    the wide and the narrow column layout. Target: every repaint under 16 ms (median and worst of
//    about 50 pages printed).
//
// Options: --data DIR (the in-process server's data; seeded on first use, about a minute, kept
// afterwards), --port N (use a demo server already running on 127.0.0.1:N instead, e.g. when this
// program runs under a profiler), --text TEXT (the search), --runs N, --pages N, --grid-only,
// --frames DIR (writes every timed frame of the grid as PNG, to compare the look across a change).
#include "BaglantiKontrol.h"
#include "DemoHesaplar.h"
#include "DemoServer.h"
#include "DeneyOrtami.h"
#include "JsonYazici.h"
#include "KatalogKaydi.h"
#include "MesajKaydedici.h"
#include "SiparisKaydi.h"
#include "TClientDataSet.h"
#include "TClientTableModel.h"
#include "TGridFilterProxy.h"
#include "TGridView.h"
#include "TSQLConnection.h"
#include "TServerMethods1Client.h"
#include "TSonucBilgisi.h"
#include "TStokListesiSayfasi.h"
#include "TabloYardimcilari.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <curl/curl.h>
#include <simdjson.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kCatalogue = 200'000;
constexpr int kGridRows = 100'000;
constexpr double kMaxSearchRatio = 1.5;
constexpr double kMaxPaintMs = 16.0;
// Matches about half of the catalogue; the grid keeps the first kGridRows rows.
const QString kWideSearch = QStringLiteral("IN");

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n == 0 ? 0.0 : n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2.0;
}

double Best(const std::vector<double>& v) { return v.empty() ? 0.0 : *std::min_element(v.begin(), v.end()); }

double Worst(const std::vector<double>& v) { return v.empty() ? 0.0 : *std::max_element(v.begin(), v.end()); }

double Ms(const QElapsedTimer& t) { return double(t.nsecsElapsed()) / 1e6; }

// CPU time of the calling thread (user + system): what a repaint costs, whatever else the machine runs.
double ThreadCpuMs() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

const char* Verdict(bool ok) { return ok ? "PASS" : "FAIL"; }

std::size_t AppendBody(char* p, std::size_t size, std::size_t count, void* user) {
    static_cast<std::string*>(user)->append(p, size * count);
    return size * count;
}

struct Download {
    long status = 0;
    std::string body;
};

// The least any client pays for the reply: a fresh connection, the POST, the body read into memory.
Download CurlPost(const std::string& url, const std::string& body) {
    Download d;
    CURL* c = curl_easy_init();
    curl_slist* headers = nullptr;
    headers = curl_slist_append(headers, "Accept: application/json");
    headers = curl_slist_append(headers, "Content-Type: text/plain;charset=UTF-8");
    headers = curl_slist_append(headers, "Expect:");
    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_POST, 1L);
    curl_easy_setopt(c, CURLOPT_POSTFIELDS, body.data());
    curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, AppendBody);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &d.body);
    if (curl_easy_perform(c) == CURLE_OK)
        curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &d.status);
    curl_slist_free_all(headers);
    curl_easy_cleanup(c);
    return d;
}

// Processes events until the condition holds, sleeping in the event loop between events (the
// search's completion arrives as a queued call, which wakes it). processEvents with a time limit
// would not sleep: it drops WaitForMoreEvents and spins, taking a core from the server and worker.
template <class F> bool WaitFor(F&& done, int timeoutMs = 120'000) {
    QTimer wake; // bounds each sleep so that the time limit is seen
    wake.start(100);
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

// Counts the paint events a widget receives, to make sure a timed repaint really painted.
class PaintCounter : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// The GUI tests' main window, shown at 1280x720 and signed in as a dealer, talking to the server on
// `port`.
struct Host {
    explicit Host(quint16 port)
        : owned(Deney::GirisliPencere(demohesap::kBayi)), window(*owned),
          page(qobject_cast<TStokListesiSayfasi*>(window.Sayfasi(Sayfa::sstoklistesi))),
          grid(page->cxGrid1DBTableView1()), stock(page->stok()) {
        // The fixture points the window at its own server; an outside one (--port) replaces it.
        window.bagc().Params[QStringLiteral("Port")] = QString::number(port);
    }
    MesajKaydedici messages; // a failure shows as a recorded message, never as a modal box
    std::unique_ptr<TForm1> owned;
    TForm1& window;
    TStokListesiSayfasi* page;
    TGridView* grid;
    TClientDataSet& stock;
};

// 1. Enter in araedit to rows in the grid, against download + parse; medians of interleaved runs.
bool SearchBenchmark(Host& h, const QString& text, int runs, const std::string& baseUrl, DemoServer* server) {
    // The body the page sends: the text and the sign-in record, written by the client's own writer.
    JsonYazici writer;
    writer.Metin(text);
    writer.Nesne(&h.window.sbilgi());
    const std::string body = "{\"_parameters\":[" + writer.Sonuc() + "]}";
    const std::string url = baseUrl + "datasnap/rest/TServerMethods1/%22StokAraGetirOrvak%22/";
    simdjson::dom::parser domParser;

    std::vector<double> clientMs, paintedMs, curlMs, parseMs;
    int rows = -1;
    std::size_t replyBytes = 0;
    for (int run = 0; run <= runs; ++run) { // run 0 warms caches and is not counted
        // The page, as a user drives it.
        h.messages.Temizle();
        h.window.araedit()->setText(text);
        h.window.araedit()->setFocus();
        QElapsedTimer t;
        t.start();
        QTest::keyClick(h.window.araedit(), Qt::Key_Return);
        const bool finished = WaitFor([&] {
            return !h.page->Araniyor() && h.grid->isAttached() &&
                   h.grid->tableModel()->rowCount() == h.stock.RecordCount() &&
                   h.grid->proxy()->rowCount() == h.stock.RecordCount();
        });
        const double client = Ms(t);
        h.grid->viewport()->repaint();
        const double painted = Ms(t);
        if (!finished || !h.messages.Metinler().isEmpty() || h.stock.RecordCount() <= 0) {
            std::printf("FAIL: the search did not fill the grid (%d rows; %s)\n", h.stock.RecordCount(),
                        qPrintable(h.messages.Metinler().join(QStringLiteral(" | "))));
            return false;
        }
        rows = h.stock.RecordCount();

        // libcurl: the same POST, read into memory.
        t.restart();
        const Download d = CurlPost(url, body);
        const double download = Ms(t);
        if (d.status != 200) {
            std::printf("FAIL: libcurl got HTTP %ld\n", d.status);
            return false;
        }
        replyBytes = d.body.size();

        // simdjson: the whole reply (the DOM parser reads and checks every value), with a kept parser
        // and the text already padded, as the client has it.
        const simdjson::padded_string padded(d.body);
        t.restart();
        simdjson::dom::element root;
        const auto error = domParser.parse(padded).get(root);
        const double parse = Ms(t);
        simdjson::dom::array result;
        simdjson::dom::array stocknos;
        if (error || root["result"].get_array().get(result) || result.size() != 1 ||
            result.at(0)["STOK_STOKNO"].get_array().get(stocknos) || int(stocknos.size()) != rows) {
            std::printf("FAIL: simdjson did not read a reply of %d rows\n", rows);
            return false;
        }

        if (run == 0) {
            // The timed POST carries what the page sent.
            if (server) {
                const QJsonDocument ours = QJsonDocument::fromJson(QByteArray::fromStdString(body));
                if (ours[QStringLiteral("_parameters")].toArray() !=
                    server->lastParameters(QStringLiteral("StokAraGetirOrvak"))) {
                    std::printf("FAIL: the benchmark's body differs from the page's\n");
                    return false;
                }
            }
            continue;
        }
        clientMs.push_back(client);
        paintedMs.push_back(painted);
        curlMs.push_back(download);
        parseMs.push_back(parse);
    }

    const double client = Median(clientMs);
    const double baseline = Median(curlMs) + Median(parseMs);
    const double ratio = client / baseline;
    const bool ok = ratio <= kMaxSearchRatio;
    std::printf("\nsearch \"%s\": %d rows (8,000-12,000 wanted), reply %.1f MB, medians of %d runs\n", qPrintable(text),
                rows, double(replyBytes) / 1e6, runs);
    std::printf("  libcurl POST, reply read into memory:         %7.1f ms  (min %.1f, max %.1f)\n", Median(curlMs),
                Best(curlMs), Worst(curlMs));
    std::printf("  simdjson DOM parse of the whole reply:        %7.1f ms  (min %.1f, max %.1f)\n", Median(parseMs),
                Best(parseMs), Worst(parseMs));
    std::printf("  baseline (download + parse):                  %7.1f ms\n", baseline);
    std::printf("  page: Enter in araedit to rows in the grid:   %7.1f ms  (min %.1f, max %.1f)\n", client,
                Best(clientMs), Worst(clientMs));
    std::printf("  ... and the grid's first repaint done:        %7.1f ms\n", Median(paintedMs));
    std::printf("  page / baseline = %.2fx (target <= %.1fx)                                %s\n", ratio,
                kMaxSearchRatio, Verdict(ok));
    return ok;
}

// The first kGridRows rows of a wide search, loaded into the page's table the way a search loads it.
bool LoadLargeTable(Host& h) {
    QElapsedTimer t;
    t.start();
    TTableData big;
    {
        std::unique_ptr<TSQLConnection> connection(h.window.bagc().Clone());
        if (!BaglantiKontrol(*connection, false)) {
            std::printf("FAIL: no connection for the large table\n");
            return false;
        }
        TServerMethods1Client proxy(*connection);
        const TTableData& reply = proxy.StokAraGetirOrvak(kWideSearch, h.window.sbilgi().Kopya());
        if (reply.RowCount() < kGridRows) {
            std::printf("FAIL: the search \"%s\" gave only %d rows\n", qPrintable(kWideSearch), reply.RowCount());
            return false;
        }
        for (int f = 0; f < reply.FieldCount(); ++f)
            big.AddField(reply.FieldDef(f));
        big.Reserve(kGridRows);
        for (int r = 0; r < kGridRows; ++r)
            big.AppendRowFrom(reply, r);
        connection->Close();
    }
    h.grid->detach();
    h.grid->beginUpdate();
    h.stock.SetData(std::move(big));
    AlanBicimle(h.stock);
    h.grid->attach();
    h.grid->endUpdate();
    h.page->StokSutunAyarla();
    QCoreApplication::processEvents();
    if (h.grid->proxy()->rowCount() != kGridRows) {
        std::printf("FAIL: the grid shows %d rows, not %d\n", h.grid->proxy()->rowCount(), kGridRows);
        return false;
    }
    std::printf("\ngrid: %d rows (fetched and loaded in %.1f s)\n", kGridRows, double(t.elapsed()) / 1000.0);
    return true;
}

// 2. Page down, then the viewport repainted, in window sizes that give the wide and narrow layouts.
bool GridBenchmark(Host& h, int pages, const QString& framesDir) {
    struct Layout {
        const char* name;
        int width;
        int height;
    };
    const Layout layouts[] = {
        {"wide 1920x1080", 1920, 1080}, {"wide 1280x720", 1280, 720}, {"narrow 1024x768", 1024, 768}};
    PaintCounter counter;
    QWidget* viewport = h.grid->viewport();
    viewport->installEventFilter(&counter);
    bool allOk = true;
    std::printf("  page down, then the viewport repainted; %d pages per layout; judged on the interface thread's CPU "
                "time (wall time depends on what else the machine runs)\n",
                pages);
    for (const Layout& layout : layouts) {
        h.window.resize(layout.width, layout.height);
        QCoreApplication::processEvents();
        h.grid->setFocus();
        h.grid->setFocusedRecord(h.grid->recordIndex(0));
        viewport->repaint(); // icons and glyphs cached before timing
        QCoreApplication::processEvents();
        std::vector<double> paintMs, paintCpuMs, totalMs;
        for (int i = 0; i < pages; ++i) {
            const int paintsBefore = counter.paints;
            const int topBefore = h.grid->verticalScrollBar()->value();
            QElapsedTimer t;
            t.start();
            QTest::keyClick(h.grid, Qt::Key_PageDown);
            const double key = Ms(t);
            const double cpu0 = ThreadCpuMs();
            viewport->repaint();
            paintCpuMs.push_back(ThreadCpuMs() - cpu0);
            const double total = Ms(t);
            if (counter.paints == paintsBefore || h.grid->verticalScrollBar()->value() == topBefore) {
                std::printf("FAIL: page %d did not scroll or paint\n", i + 1);
                return false;
            }
            paintMs.push_back(total - key);
            totalMs.push_back(total);
            if (!framesDir.isEmpty())
                viewport->grab().save(
                    QDir(framesDir).filePath(QStringLiteral("%1-%2.png")
                                                 .arg(QString::fromLatin1(layout.name).replace(u' ', u'-'))
                                                 .arg(i, 3, 10, QLatin1Char('0'))));
            QCoreApplication::processEvents(); // the scroll bar, header and footer: not timed
        }
        const bool ok = Worst(paintCpuMs) < kMaxPaintMs;
        allOk = allOk && ok;
        std::printf("  %s: row height %d, %d rows x %zu columns\n", layout.name, h.grid->rowHeight(),
                    viewport->height() / h.grid->rowHeight(), h.grid->visibleColumns().size());
        std::printf("    repaint, CPU:          median %5.2f ms, worst %5.2f ms (target < %.0f ms)  %s\n",
                    Median(paintCpuMs), Worst(paintCpuMs), kMaxPaintMs, Verdict(ok));
        std::printf("    repaint, wall:         median %5.2f ms, worst %5.2f ms\n", Median(paintMs), Worst(paintMs));
        std::printf("    key + repaint, wall:   median %5.2f ms, worst %5.2f ms\n", Median(totalMs), Worst(totalMs));
    }
    viewport->removeEventFilter(&counter);
    return allOk;
}

// The offscreen platform warns on every window resize; that says nothing about the figures.
QtMessageHandler previousHandler = nullptr;

void QuietMessages(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (!text.contains(QLatin1String("propagateSizeHints")) && previousHandler)
        previousHandler(type, context, text);
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    previousHandler = qInstallMessageHandler(QuietMessages);
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));

    QCommandLineParser cli;
    const QCommandLineOption dataOpt(QStringLiteral("data"), QStringLiteral("Demo server data directory."),
                                     QStringLiteral("DIR"),
                                     QDir::temp().filePath(QStringLiteral("telmira-bench-catalogue-200000")));
    const QCommandLineOption portOpt(QStringLiteral("port"), QStringLiteral("Use the demo server on this port."),
                                     QStringLiteral("N"));
    const QCommandLineOption textOpt(QStringLiteral("text"), QStringLiteral("Search text."), QStringLiteral("TEXT"),
                                     QStringLiteral("FIAT ON"));
    const QCommandLineOption runsOpt(QStringLiteral("runs"), QStringLiteral("Timed searches."), QStringLiteral("N"),
                                     QStringLiteral("9"));
    const QCommandLineOption pagesOpt(QStringLiteral("pages"), QStringLiteral("Pages scrolled per layout."),
                                      QStringLiteral("N"), QStringLiteral("50"));
    const QCommandLineOption gridOnlyOpt(QStringLiteral("grid-only"),
                                         QStringLiteral("Only the grid (for a profiler)."));
    const QCommandLineOption framesOpt(QStringLiteral("frames"), QStringLiteral("Write the grid's frames here."),
                                       QStringLiteral("DIR"));
    cli.addOptions({dataOpt, portOpt, textOpt, runsOpt, pagesOpt, gridOnlyOpt, framesOpt});
    cli.addHelpOption();
    cli.process(app);

    // The server: the fixture's, in-process on an ephemeral port, or one already running.
    DemoServer* server = nullptr;
    quint16 port = 0;
    if (cli.isSet(portOpt)) {
        port = quint16(cli.value(portOpt).toUInt());
        std::printf("demo server: the one on port %u\n", unsigned(port));
        // Deney::Baslat would start a server of its own next to it: only what it sets up besides.
        BaglantiKontrolBeklemesiAyarla(10);
        KatalogSayfalariniKaydet();
        SiparisSayfalariniKaydet();
    } else {
        server = &Deney::Sunucu();
        DemoServerOptions options;
        options.catalogue = kCatalogue;
        options.dataDir = cli.value(dataOpt);
        QElapsedTimer t;
        t.start();
        const auto parts = [&] {
            return server->query(QStringLiteral("SELECT COUNT(*) AS n FROM stok"))
                .value(0)
                .value(QStringLiteral("n"))
                .toInt();
        };
        bool started = server->start(options);
        if (started && parts() != kCatalogue) { // data of another size in that folder: seed afresh
            server->stop();
            options.reset = true;
            started = server->start(options);
        }
        // The fixture finds its server running and keeps it.
        if (!started || !Deney::Baslat()) {
            std::printf("FAIL: demo server: %s\n", qPrintable(server->errorString()));
            return 1;
        }
        port = server->port();
        std::printf("demo server: %d parts in %s, ready in %.1f s\n", parts(), qPrintable(server->dataDir()),
                    double(t.elapsed()) / 1000.0);
    }
    const std::string baseUrl = "http://127.0.0.1:" + std::to_string(port) + "/";
    curl_global_init(CURL_GLOBAL_DEFAULT);

    Host host(port);
    if (!QTest::qWaitForWindowExposed(&host.window)) {
        std::printf("FAIL: the window was not shown\n");
        return 1;
    }

    bool ok = true;
    if (!cli.isSet(gridOnlyOpt))
        ok = SearchBenchmark(host, cli.value(textOpt), std::max(1, cli.value(runsOpt).toInt()), baseUrl, server);
    if (!LoadLargeTable(host))
        return 1;
    if (cli.isSet(framesOpt))
        QDir().mkpath(cli.value(framesOpt));
    ok = GridBenchmark(host, std::max(1, cli.value(pagesOpt).toInt()), cli.value(framesOpt)) && ok;

    // No close(): the main window would ask whether to end the program and end it there.
    if (server)
        server->stop();
    curl_global_cleanup();
    return ok ? 0 : 2;
}
