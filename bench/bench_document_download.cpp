// The demo server's 20 MB document through the real "İndir" path of the "Dosyalar" page, in a
// signed-in main window: from the mouse click on the row's button (the question answered "Evet")
// until the file is on the desktop and the download has ended. Baseline, in the same run and
// interleaved with it: libcurl POSTing the same BelgeIndir call on a fresh connection and reading the
// whole reply into memory, plus simdjson's DOM parse of that reply.
//
// Figures and targets:
//   1. the baseline (median of the runs);
//   2. the page end to end (median), at most 1.3 x the baseline;
//   3. the client's peak memory growth during a download (resident set, the worst run), at most
//      4 x the document's size.
//
// The demo server runs as its own process (telmira-demo-server beside this program), so that its
// memory is not counted: --port N uses one already running on 127.0.0.1:N instead; --data DIR is its
// data folder (default $TMPDIR/telmira-bench-content), --runs N the number of timed runs (5).
#include "DesktopServices.h"
#include "IcerikKaydi.h"
#include "Masaustu.h"
#include "MesajKaydedici.h"
#include "TClientDataSet.h"
#include "TDosyalarSayfasi.h"
#include "TForm1.h"
#include "TGridView.h"
#include "TSQLConnection.h"
#include "TSonucBilgisi.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

#include <curl/curl.h>
#include <simdjson.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {
constexpr double kMaxRatio = 1.3;
constexpr double kMaxMemory = 4.0;
const QString kDocument = QStringLiteral("urun_katalogu.mdb");

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n == 0 ? 0.0 : n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2.0;
}
double Ms(const QElapsedTimer& t) { return double(t.nsecsElapsed()) / 1e6; }

// Resident set figures of this process in kB ("VmRSS", "VmHWM").
long StatusKb(const char* key) {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(qstrlen(key) + 1).trimmed().split(' ').value(0).toLong();
    return -1;
}
// Starts a new peak: VmHWM becomes the current resident set.
bool ResetPeak() {
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    return f.open(QIODevice::WriteOnly) && f.write("5") == 1;
}

std::size_t AppendBody(char* p, std::size_t size, std::size_t n, void* user) {
    static_cast<std::string*>(user)->append(p, size * n);
    return size * n;
}

struct Baseline {
    double downloadMs = 0;
    double parseMs = 0;
    std::size_t bytes = 0;
    bool ok = false;
};

Baseline CurlAndParse(const std::string& url, const std::string& body, qint64 expectedSize) {
    Baseline b;
    std::string reply;
    QElapsedTimer t;
    t.start();
    CURL* c = curl_easy_init();
    curl_slist* headers = nullptr;
    headers = curl_slist_append(headers, "Accept: application/json");
    headers = curl_slist_append(headers, "Content-Type: text/plain;charset=UTF-8");
    headers = curl_slist_append(headers, "Expect:");
    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_PROXY, "");
    curl_easy_setopt(c, CURLOPT_POST, 1L);
    curl_easy_setopt(c, CURLOPT_POSTFIELDS, body.data());
    curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, AppendBody);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &reply);
    long status = 0;
    if (curl_easy_perform(c) == CURLE_OK)
        curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status);
    curl_slist_free_all(headers);
    curl_easy_cleanup(c);
    b.downloadMs = Ms(t);
    b.bytes = reply.size();
    t.restart();
    simdjson::dom::parser parser;
    simdjson::padded_string padded(reply);
    simdjson::dom::element doc;
    simdjson::dom::array result;
    if (status == 200 && !parser.parse(padded).get(doc) && !doc["result"].get_array().get(result)) {
        int64_t size = 0;
        simdjson::dom::array bytes;
        if (!result.at(0).get_int64().get(size) && !result.at(2).get_array().get(bytes)) {
            // size() saturates at 2^24 - 1 elements: count them.
            int64_t n = 0;
            for (auto e : bytes) {
                (void)e;
                ++n;
            }
            b.ok = size == expectedSize && n == size;
        }
    }
    b.parseMs = Ms(t);
    return b;
}

// The server answers a GET with 200.
bool Answers(const std::string& url) {
    CURL* c = curl_easy_init();
    std::string reply;
    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    curl_easy_setopt(c, CURLOPT_PROXY, "");
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, 2000L);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, AppendBody);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &reply);
    long status = 0;
    if (curl_easy_perform(c) == CURLE_OK)
        curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_cleanup(c);
    return status == 200;
}

// Waits, sleeping, until the condition holds (at most `ms`).
bool WaitFor(const std::function<bool()>& done, int ms = 120000) {
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    return true;
}

void PressDownload(TDosyalarSayfasi& page, int record) {
    TGridView* g = page.Gorunum();
    TGridColumn* c = g->column(QStringLiteral("cxGridDBTableViewdosyalarBUTTON"));
    const QModelIndex i = g->model()->index(g->viewRowOf(record), g->indexOf(c));
    g->scrollTo(i);
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(i).center());
}
} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QCommandLineParser cli;
    cli.addHelpOption();
    QCommandLineOption portOpt(QStringLiteral("port"), QStringLiteral("Use the demo server on 127.0.0.1:N."),
                               QStringLiteral("N"));
    QCommandLineOption dataOpt(QStringLiteral("data"), QStringLiteral("Data folder of the demo server."),
                               QStringLiteral("DIR"), QDir::temp().filePath(QStringLiteral("telmira-bench-content")));
    QCommandLineOption runsOpt(QStringLiteral("runs"), QStringLiteral("Timed runs."), QStringLiteral("N"),
                               QStringLiteral("5"));
    cli.addOptions({portOpt, dataOpt, runsOpt});
    cli.process(app);
    const int runs = qMax(1, cli.value(runsOpt).toInt());

    // The server, as a process of its own.
    int port = cli.value(portOpt).toInt();
    QProcess server;
    if (port == 0) {
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost, 0);
        port = probe.serverPort();
        probe.close();
        server.setProgram(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("telmira-demo-server")));
        server.setArguments({QStringLiteral("--port"), QString::number(port), QStringLiteral("--data"),
                             cli.value(dataOpt), QStringLiteral("--register-any-workstation")});
        server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        server.start();
        if (!server.waitForStarted()) {
            std::fprintf(stderr, "cannot start %s\n", qPrintable(server.program()));
            return 1;
        }
        std::printf("demo server: pid %lld, port %d, data %s\n", server.processId(), port,
                    qPrintable(cli.value(dataOpt)));
    }
    const std::string base = "http://127.0.0.1:" + std::to_string(port) + "/datasnap/rest/";
    // Seeding a fresh data folder takes a while.
    if (!WaitFor([&] { return Answers(base + "DSAdmin/GetPlatformName/"); }, 300000)) {
        std::fprintf(stderr, "the demo server does not answer\n");
        return 1;
    }

    QTemporaryDir desktop;
    MasaustuKlasoruKancasiAyarla([&] { return desktop.path(); });
    DesktopServices::setFileOpener([](const QString&) { return true; });
    MesajKaydedici messages; // answers the question with its focused button, "Evet"
    IcerikSayfalariniKaydet();
    TForm1 window;
    window.bagc().Params[QStringLiteral("HostName")] = QStringLiteral("127.0.0.1");
    window.bagc().Params[QStringLiteral("Port")] = QString::number(port);
    window.sbilgi().SetADI(QStringLiteral("DEMO"));
    window.resize(1366, 768);
    window.show();
    window.SayfaGoster(Sayfa::tabdosyalar);
    auto* page = qobject_cast<TDosyalarSayfasi*>(window.Sayfasi(Sayfa::tabdosyalar));
    if (!page || !WaitFor([&] { return page->Tablo().Active() && !page->Yukleniyor(); })) {
        std::fprintf(stderr, "the document list did not load\n");
        return 1;
    }
    TClientDataSet& table = page->Tablo();
    int record = -1;
    for (int i = 0; i < table.RecordCount() && record < 0; ++i)
        if (table.Data().AsString(i, table.FieldIndex(QStringLiteral("DOSYAYOL"))).endsWith(kDocument))
            record = i;
    if (record < 0) {
        std::fprintf(stderr, "the server lists no %s (data made by an older server? --data to a fresh folder)\n",
                     qPrintable(kDocument));
        return 1;
    }
    const int sirano = table.Data().AsInteger(record, table.FieldIndex(QStringLiteral("SIRANO")));
    const std::string body = "{\"_parameters\":[" + std::to_string(sirano) + "]}";
    const std::string url = base + "TServerMethods1/%22BelgeIndir%22/";

    QString saved;
    bool ended = false;
    page->IndirmeBittiBildirimiAyarla([&](const QString& path) {
        saved = path;
        ended = true;
    });
    qint64 docSize = 0;
    std::vector<double> pageMs, baseMs, downMs, parseMs;
    double worstGrowth = 0;
    std::size_t replyBytes = 0;
    // One warm-up of each, then the timed runs interleaved.
    for (int run = -1; run < runs; ++run) {
        ended = false;
        saved.clear();
        messages.Temizle();
        const bool peak = ResetPeak();
        const long before = StatusKb("VmRSS:");
        QElapsedTimer t;
        t.start();
        PressDownload(*page, record);
        if (!WaitFor([&] { return ended; })) {
            std::fprintf(stderr, "the download did not end\n");
            return 1;
        }
        const double ms = Ms(t);
        const long high = StatusKb("VmHWM:");
        if (saved.isEmpty() || messages.Kayitlar().size() != 1) {
            std::fprintf(stderr, "the download saved nothing (%s)\n", qPrintable(messages.Metinler().join(u'|')));
            return 1;
        }
        docSize = QFileInfo(saved).size();
        QFile::remove(saved);
        const Baseline b = CurlAndParse(url, body, docSize);
        if (!b.ok) {
            std::fprintf(stderr, "the baseline reply did not parse\n");
            return 1;
        }
        replyBytes = b.bytes;
        if (run < 0)
            continue;
        pageMs.push_back(ms);
        downMs.push_back(b.downloadMs);
        parseMs.push_back(b.parseMs);
        baseMs.push_back(b.downloadMs + b.parseMs);
        if (peak && before > 0 && high > 0)
            worstGrowth = std::max(worstGrowth, double(high - before) * 1024.0);
    }

    const double baseline = Median(baseMs);
    const double endToEnd = Median(pageMs);
    const double ratio = endToEnd / baseline;
    const double growth = worstGrowth / double(docSize);
    std::printf("document %s: %lld bytes, reply %.1f MB (%.2f x the document)\n", qPrintable(kDocument),
                static_cast<long long>(docSize), double(replyBytes) / 1e6, double(replyBytes) / double(docSize));
    std::printf("runs: %d (medians)\n", runs);
    std::printf("  libcurl POST, reply in memory     %8.1f ms\n", Median(downMs));
    std::printf("  simdjson DOM parse of the reply   %8.1f ms\n", Median(parseMs));
    std::printf("1. baseline: download + parse        %8.1f ms\n", baseline);
    std::printf("2. page: click -> file on desktop   %8.1f ms = %.2f x baseline (target <= %.1f x) %s\n", endToEnd,
                ratio, kMaxRatio, ratio <= kMaxRatio ? "PASS" : "FAIL");
    std::printf("3. peak memory growth (worst run)   %8.1f MB = %.2f x document (target <= %.1f x) %s\n",
                worstGrowth / 1e6, growth, kMaxMemory, growth <= kMaxMemory ? "PASS" : "FAIL");
    if (server.state() == QProcess::Running) {
        server.terminate();
        server.waitForFinished(5000);
    }
    return ratio <= kMaxRatio && growth <= kMaxMemory ? 0 : 2;
}
