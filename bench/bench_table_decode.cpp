// Decoding a 100,000-row stock table into the client table, against QJsonDocument::fromJson of the
// same bytes, in one run. Prints throughput, the speed ratio and the table's memory against its raw
// value bytes, each with PASS/FAIL against its target, and the cost of one grid cell.
#include "TClientDataSet.h"
#include "TClientTableModel.h"
#include "TabloCozucu.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

namespace {

// Every column writes exactly this many values, and main checks the decoded RecordCount against it
// before any figure is trusted.
constexpr int kRows = 100'000;
// Best keeps the minimum over this many runs, so one run slowed by outside work does not set the
// result.
constexpr int kRuns = 5;
// These three targets decide both the printed PASS/FAIL verdicts and main's exit code: 0 when all
// hold, 2 when any fails.
constexpr double kMinMBps = 250.0;
constexpr double kMinSpeedup = 2.5;
constexpr double kMaxMemoryRatio = 2.0;

// splitmix64: the same table on every run and machine.
struct Rng {
    // Each Next adds a fixed step to s, so the stream depends only on this start value and the
    // order of calls; all columns share one generator, so adding or reordering a column changes
    // every later column's values.
    std::uint64_t s = 20240305;
    std::uint64_t Next() {
        std::uint64_t z = (s += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    // Gives 0..n-1 by modulo, so n must be positive; for example, Below(10) yields the single
    // digits that Digits appends.
    int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint64_t>(n)); }
    // N comes from the array's type, so a list can grow without any other change.
    template <std::size_t N> const char* Pick(const char* const (&list)[N]) { return list[Below(int(N))]; }
};

// Several names hold Turkish letters that take two bytes in UTF-8, so Text counts them by bytes,
// not letters: "FEBİ" is 5 raw bytes.
const char* const kMarka[] = {"BOSCH", "VALEO", "MANN", "SACHS",  "TRW", "LEMFÖRDER",
                              "MAHLE", "FEBİ",  "SKF",  "DELPHİ", "NGK", "GATES"};
const char* const kModel[] = {"GOLF VII", "PASSAT B8", "FOCUS III", "MEGANE IV", "CLIO V", "CORSA F",
                              "EGEA",     "COROLLA",   "CİVİC",     "İ20",       "DOBLÒ",  "TRANSİT"};
const char* const kParca[] = {
    "FREN BALATASI", "DEBRİYAJ SETİ",   "YAĞ FİLTRESİ",        "HAVA FİLTRESİ",  "AMORTİSÖR", "ROTİL",
    "SALINCAK",      "TRİGER SETİ",     "SU POMPASI",          "BUJİ",           "RADYATÖR",  "ŞARZ DİNAMOSU",
    "MARŞ MOTORU",   "ÖN CAM SİLECEĞİ", "KALORİFER RADYATÖRÜ", "ATEŞLEME BOBİNİ"};
const char* const kYon[] = {"ÖN", "ARKA", "SAĞ", "SOL", "ÖN SOL", "ARKA SAĞ", "ÜST", "ALT"};
const char* const kGrup[] = {"FREN", "MOTOR", "SÜSPANSİYON", "ELEKTRİK", "ŞANZIMAN", "SOĞUTMA", "KAPORTA"};
const char* const kAltGrup[] = {"BALATA", "DİSK", "FİLTRE", "KAYIŞ", "RULMAN", "CONTA", "SENSÖR", "HORTUM"};
const char* const kBirim[] = {"ADET", "TAKIM", "ÇİFT", "LİTRE"};
// Some descriptions arrive with \u escapes and escaped quotes, as a server may write them.
const char* const kAciklama[] = {"Orijinal kalite, \\u00c7in \\u00fcretimi",
                                 "\\\"Kampanyal\\u0131\\\" \\u00fcr\\u00fcn",
                                 "Muadil par\\u00e7a",
                                 "Stokta s\\u0131n\\u0131rl\\u0131 say\\u0131da",
                                 "İthal ürün, garantili",
                                 "Ağır hizmet tipi",
                                 "",
                                 "Yeni model uyumlu"};

// MakeStockTable copies name and dbx into the column's header entry, and the header's sixth field
// is 60 only where dbx is 26; write is called once per row.
struct Column {
    const char* name;
    int dbx;
    std::function<void(Rng&, std::string&, std::size_t&)> write; // appends one JSON value, counts raw bytes
};

// Appends the text between quotes without escaping anything, so it must already be valid JSON
// string content; the raw count is passed in separately because escaped text is longer on the wire
// than after decoding.
void Quoted(std::string& out, std::size_t& raw, const std::string& text, std::size_t rawBytes) {
    out += '"';
    out += text;
    out += '"';
    raw += rawBytes;
}

// Unescaped text decodes to exactly its own bytes, so its size is the raw count.
void Text(std::string& out, std::size_t& raw, const std::string& text) { Quoted(out, raw, text, text.size()); }

// Leading zeros are kept, so Digits(g, s, 3) may append "007".
void Digits(Rng& g, std::string& s, int n) {
    for (int i = 0; i < n; ++i)
        s += char('0' + g.Below(10));
}

// Adds a fixed 8 raw bytes whatever the printed length, so both 1 and 24999.50 add 8; values here
// stay below 25000, so the text fits in buf and snprintf's return is the length written.
void Number(std::string& out, std::size_t& raw, double v, int decimals) {
    char buf[40];
    out.append(buf, static_cast<std::size_t>(std::snprintf(buf, sizeof buf, "%.*f", decimals, v)));
    raw += 8;
}

// The order of the pushes sets each column's header index and the order in which the columns draw
// from the generator.
std::vector<Column> StockColumns() {
    std::vector<Column> c;
    const auto str = [&](const char* name, std::function<std::string(Rng&)> make) {
        c.push_back({name, 26, [make](Rng& g, std::string& o, std::size_t& r) { Text(o, r, make(g)); }});
    };
    // Draws Below(100) only when nullPercent is nonzero; a null adds nothing to the raw count, so
    // with 60 about six values in ten are null.
    const auto dbl = [&](const char* name, double lo, double hi, int decimals, int nullPercent = 0) {
        c.push_back({name, 7, [=](Rng& g, std::string& o, std::size_t& r) {
                         if (nullPercent && g.Below(100) < nullPercent) {
                             o += "null";
                             return;
                         }
                         // k = Below(1'000'000) gives v in [lo, hi): for LISTEFIYAT, k = 500000
                         // gives 10 + 24990 × 0.5 = 12505.00.
                         Number(o, r, lo + (hi - lo) * double(g.Below(1'000'000)) / 1e6, decimals);
                     }});
    };
    // Three groups of three digits, then " A" or " AB", as in "123 456 789 AB"; OEM1, OEM2 and
    // OEM3 all draw from this one generator.
    const auto oem = [](Rng& g) {
        std::string s;
        Digits(g, s, 3);
        s += ' ';
        Digits(g, s, 3);
        s += ' ';
        Digits(g, s, 3);
        s += g.Below(2) ? " A" : " AB";
        return s;
    };
    str("STOKKODU", [](Rng& g) {
        std::string s = "ORV-";
        Digits(g, s, 6);
        return s;
    });
    // Written unquoted as a six-digit integer from 100000 to 999999 and counted as 4 raw bytes.
    c.push_back({"STOKNO", 6, [](Rng& g, std::string& o, std::size_t& r) {
                     o += std::to_string(100000 + g.Below(900000));
                     r += 4;
                 }});
    str("BARKOD", [](Rng& g) {
        std::string s = "869";
        Digits(g, s, 10);
        return s;
    });
    str("STOKADI", [](Rng& g) { return std::string(g.Pick(kParca)) + " " + g.Pick(kYon) + " " + g.Pick(kModel); });
    str("MARKA", [](Rng& g) { return std::string(g.Pick(kMarka)); });
    str("MODEL", [](Rng& g) { return std::string(g.Pick(kModel)); });
    str("OEM1", oem);
    str("OEM2", oem);
    // Null in 3 of every 10 draws of Below(10), and only the non-null values add to the raw count.
    c.push_back({"OEM3", 26, [oem](Rng& g, std::string& o, std::size_t& r) {
                     if (g.Below(10) < 3)
                         o += "null";
                     else
                         Text(o, r, oem(g));
                 }});
    // resize cuts by bytes, but every brand here starts with three ASCII letters, so no UTF-8
    // letter is split: "BOSCH" gives "BOS-" plus six digits.
    str("URETICIKODU", [](Rng& g) {
        std::string s = g.Pick(kMarka);
        s.resize(std::min<std::size_t>(s.size(), 3));
        s += '-';
        Digits(g, s, 6);
        return s;
    });
    str("GRUP", [](Rng& g) { return std::string(g.Pick(kGrup)); });
    str("ALTGRUP", [](Rng& g) { return std::string(g.Pick(kAltGrup)); });
    str("BIRIM", [](Rng& g) { return std::string(g.Pick(kBirim)); });
    // One of the letters A to H, then two digits and one, as in "C-07-3".
    str("RAF", [](Rng& g) {
        std::string s(1, char('A' + g.Below(8)));
        s += '-';
        Digits(g, s, 2);
        s += '-';
        Digits(g, s, 1);
        return s;
    });
    // The list entries are already escaped, so they are written as they stand, and the raw count
    // is taken from their decoded form.
    c.push_back({"ACIKLAMA", 26, [](Rng& g, std::string& o, std::size_t& r) {
                     const std::string wire = g.Pick(kAciklama);
                     // Raw bytes: what the escapes decode to (\uXXXX of these letters is 2 UTF-8 bytes).
                     std::size_t bytes = 0;
                     for (std::size_t i = 0; i < wire.size(); ++i) {
                         if (wire[i] == '\\' && wire[i + 1] == 'u') {
                             bytes += 2;
                             i += 5;
                         } else if (wire[i] == '\\') {
                             bytes += 1;
                             ++i;
                         } else {
                             ++bytes;
                         }
                     }
                     Quoted(o, r, wire, bytes);
                 }});
    str("ARAC", [](Rng& g) { return std::string(g.Pick(kMarka)) + " " + g.Pick(kModel) + " 1.6"; });
    // A single unquoted digit from 0 to 5, counted as 4 raw bytes.
    c.push_back({"DURUM", 6, [](Rng& g, std::string& o, std::size_t& r) {
                     o += char('0' + g.Below(6));
                     r += 4;
                 }});
    // The last arguments set the printed decimals and the null chance; KUR, for example, prints
    // four decimals in [28, 36).
    dbl("LISTEFIYAT", 10, 25000, 2);
    dbl("KAMPANYAFIYAT", 10, 20000, 2, 60);
    dbl("NETFIYAT", 10, 20000, 2);
    dbl("KDVLIFIYAT", 12, 24000, 2);
    dbl("IND1", 0, 50, 0);
    dbl("IND2", 0, 20, 1);
    dbl("IND3", 0, 10, 2);
    dbl("IND4", 0, 5, 2);
    dbl("KDV", 1, 20, 0);
    dbl("MALIYET", 5, 15000, 2);
    dbl("DOVIZFIYAT", 1, 800, 2);
    dbl("KUR", 28, 36, 4);
    dbl("PAKETMIKTAR", 1, 50, 0);
    dbl("STOKMIKTAR", 0, 5000, 0);
    dbl("AGIRLIK", 0.05, 40, 3);
    dbl("DESI", 0.1, 60, 2);
    dbl("MINSIPARIS", 1, 20, 0);
    dbl("PUAN", 0, 5, 1);
    return c;
}

// rawBytes sums the decoded size of every value as the write functions count it, and it is the
// denominator of the memory ratio.
struct Table {
    std::string json;
    std::size_t rawBytes = 0;
    int columns = 0;
};

// The layout is column-major: "table" holds one header array per column, then each column has its
// own key with kRows values, so the top level has columns + 1 keys.
Table MakeStockTable() {
    std::vector<Column> cols = StockColumns();
    Table t;
    t.columns = static_cast<int>(cols.size());
    // 40u << 20 is 40 MiB, reserved so the appends below do not keep reallocating; growing past it
    // still works, only more slowly.
    t.json.reserve(40u << 20);
    t.json += "{\"table\":[";
    for (std::size_t i = 0; i < cols.size(); ++i) {
        if (i)
            t.json += ',';
        // Each header entry holds the name, dbx and column index, then fixed fields.
        t.json += "[\"" + std::string(cols[i].name) + "\"," + std::to_string(cols[i].dbx) + "," + std::to_string(i) +
                  ",0,0," + (cols[i].dbx == 26 ? "60" : "0") + ",0,0,true,false,0,false,false]";
    }
    t.json += ']';
    // One generator runs through all columns in order, so the whole document is reproducible byte
    // for byte.
    Rng g;
    for (const Column& c : cols) {
        t.json += ",\"" + std::string(c.name) + "\":[";
        for (int r = 0; r < kRows; ++r) {
            if (r)
                t.json += ',';
            c.write(g, t.json, t.rawBytes);
        }
        t.json += ']';
    }
    t.json += '}';
    return t;
}

// Counts only the calling thread's CPU time, so work done on other threads would not show in the
// figure.
double ThreadCpuMs() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

// Best of kRuns: wall-clock time, and the thread's CPU time (user + system, so page faults count),
// which a machine shared with other work disturbs less.
struct Timing {
    // Starts huge so that std::min in Best always takes the first run.
    double wallMs = 1e300;
    double cpuMs = 1e300;
};

// The wall and CPU minima are kept separately, so the two may come from different runs.
template <class F> Timing Best(F&& f) {
    Timing best;
    for (int i = 0; i < kRuns; ++i) {
        QElapsedTimer timer;
        const double cpu0 = ThreadCpuMs();
        timer.start();
        f();
        best.wallMs = std::min(best.wallMs, double(timer.nsecsElapsed()) / 1e6);
        best.cpuMs = std::min(best.cpuMs, ThreadCpuMs() - cpu0);
    }
    return best;
}

const char* Verdict(bool ok) { return ok ? "PASS" : "FAIL"; }

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // Set before the table or the model exists, so anything that formats through the default
    // QLocale uses Turkish conventions.
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));

    // Built once; both decoders are timed on these same bytes.
    const Table table = MakeStockTable();
    const double mb = double(table.json.size()) / 1e6;
    std::printf("stock table: %d rows x %d columns, %.1f MB of JSON, %.1f MB raw value bytes\n", kRows, table.columns,
                mb, double(table.rawBytes) / 1e6);

    // Writes the document to argv[2] and exits before any timing; a failed fopen still returns 0.
    if (app.arguments().size() == 3 && app.arguments()[1] == QStringLiteral("--write")) { // the JSON, for tools
        if (FILE* f = std::fopen(argv[2], "wb")) {
            std::fwrite(table.json.data(), 1, table.json.size(), f);
            std::fclose(f);
        }
        return 0;
    }
    // Like a reply body, the text sits in a padded buffer before decoding starts (QJsonDocument gets
    // its QByteArray the same way).
    const simdjson::padded_string padded(table.json);
    // Runs 20 decodes with no dataset, no timing and no checks.
    if (app.arguments().contains(QStringLiteral("--decode-only"))) { // for a profiler
        for (int i = 0; i < 20; ++i) {
            TTableData data;
            TabloCozMetin(simdjson::padded_string_view(padded), data);
        }
        return 0;
    }
    TClientDataSet ds;
    // The timed work includes SetData, so the figure covers decoding and handing the table to the
    // dataset; after the last run, ds holds that run's table.
    const Timing ours = Best([&] {
        TTableData data;
        TabloCozMetin(simdjson::padded_string_view(padded), data);
        ds.SetData(std::move(data));
    });
    // Wrong counts exit with 1, apart from the 2 used for a missed target, because the timings
    // then mean nothing.
    if (ds.RecordCount() != kRows || ds.FieldCount() != table.columns) {
        std::printf("FAIL: decoded %d rows x %d columns\n", ds.RecordCount(), ds.FieldCount());
        return 1;
    }
    // The copy into a QByteArray is made outside the timed lambda, so neither side is charged for
    // its input.
    const QByteArray bytes(table.json.data(), qsizetype(table.json.size()));
    int qtSize = 0;
    // object().size() makes the parse produce the top-level object; the key count must be one per
    // column plus "table".
    const Timing qt = Best([&] { qtSize = int(QJsonDocument::fromJson(bytes).object().size()); });
    if (qtSize != table.columns + 1) {
        std::printf("FAIL: QJsonDocument read %d keys\n", qtSize);
        return 1;
    }

    // The targets are judged on CPU time; wall time is printed beside it.
    const double mbps = mb / (ours.cpuMs / 1000.0);
    // Qt's CPU time over ours: 300 ms against 100 ms gives 3.0x, which passes 2.5.
    const double speedup = qt.cpuMs / ours.cpuMs;
    const std::size_t memory = ds.Data().MemoryBytes();
    // 40 MB of table memory against 25 MB of raw values gives 1.6, which passes 2.0.
    const double ratio = double(memory) / double(table.rawBytes);
    std::printf("decode into the client table: %7.1f ms CPU (%7.1f ms wall)  %6.1f MB/s  (target >= %.0f MB/s)  %s\n",
                ours.cpuMs, ours.wallMs, mbps, kMinMBps, Verdict(mbps >= kMinMBps));
    std::printf("QJsonDocument::fromJson:      %7.1f ms CPU (%7.1f ms wall)  %6.2fx slower (target >= %.1fx)   %s\n",
                qt.cpuMs, qt.wallMs, speedup, kMinSpeedup, Verdict(speedup >= kMinSpeedup));
    std::printf("table memory: %.1f MB = %.2fx raw value bytes (target <= %.1fx)                          %s\n",
                double(memory) / 1e6, ratio, kMaxMemoryRatio, Verdict(ratio <= kMaxMemoryRatio));

    // One grid cell: display text through the model, with the money format on the double fields.
    for (int f = 0; f < ds.FieldCount(); ++f)
        if (ds.FieldDef(f).DataType == TFieldType::Float)
            ds.SetDisplayFormat(f, QStringLiteral("#,###,##0.00"));
    TClientTableModel model(&ds);
    const int rows = 20'000;
    std::size_t chars = 0;
    QElapsedTimer timer;
    timer.start();
    // Only the first 20,000 of kRows rows are read, so every index is valid; summing the text
    // lengths gives the loop a result it cannot skip.
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < model.columnCount(); ++c)
            chars += std::size_t(model.data(model.index(r, c)).toString().size());
    // Averages over every cell read: 2 s over 20,000 × 30 cells gives about 3333 ns.
    const double nsPerCell = double(timer.nsecsElapsed()) / (double(rows) * model.columnCount());
    std::printf("grid cell display text: %.0f ns per cell (%zu characters over %d cells)\n", nsPerCell, chars,
                rows * model.columnCount());
    // The cell timing has no target; only the three checks above decide the exit code.
    return mbps >= kMinMBps && speedup >= kMinSpeedup && ratio <= kMaxMemoryRatio ? 0 : 2;
}
