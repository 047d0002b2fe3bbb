// The remote layer against a scripted HTTP peer: what goes on the wire, and how every kind of bad
// reply is turned into an error of the right kind.
#include "HttpIstemci.h"
#include "TSQLConnection.h"
#include "TServerMethods1Client.h"
#include "UzakHatalar.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QRegularExpression>
#include <QtTest>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <thread>

namespace {
// The user reads these texts: the libraries' English must not reach them.
bool englishIn(const QString& metin) {
    // A text fails only when one of these words stands alone; the \b bounds keep longer words such
    // as "notu" from matching, and the match is case-sensitive except for the listed capitalised
    // forms. The static pattern is compiled once.
    static const QRegularExpression ingilizce(QStringLiteral("\\b(the|The|does|not|of|to|error|Error|file|server)\\b"));
    return metin.contains(ingilizce);
}

// A request as MiniSunucu parsed it: the method and the raw path from the request line, headers
// keyed in lower case, and a body of exactly Content-Length bytes. baslik returns an empty array
// for a header that is absent.
struct Istek {
    QByteArray yontem;
    QByteArray yol;
    QMap<QByteArray, QByteArray> basliklar; // names in lower case
    QByteArray govde;
    QByteArray baslik(const char* ad) const { return basliklar.value(ad); }
};

// Because the bytes are sent unparsed, a test can send malformed, partial or oversized HTTP.
struct Yanit {
    QByteArray ham;        // written as is
    bool sonraSus = false; // then keep the connection open without a word
};

// Content-Length is taken from govde's size, and Connection: close matches the peer's
// one-request-per-connection handling. Each line in ekBasliklar must end in CRLF, because the
// blank line that ends the headers follows it directly.
Yanit http(int durum, const QByteArray& govde, const QByteArray& ekBasliklar = {}) {
    QByteArray h = "HTTP/1.1 " + QByteArray::number(durum) +
                   " X\r\nContent-Type: application/json\r\nContent-Length: " + QByteArray::number(govde.size()) +
                   "\r\nConnection: close\r\n" + ekBasliklar + "\r\n";
    return {h + govde, false};
}

// A one-connection-at-a-time HTTP/1.1 peer on its own thread, answering through a handler and
// recording every request. Each reply closes its connection.
class MiniSunucu {
public:
    using Isleyici = std::function<Yanit(const Istek&)>;

    // sin_port is left zero by a{}, so bind takes a free loopback port, which getsockname reads
    // back. The thread starts last so dongu never sees an unbound socket; the return values of
    // these calls are not checked.
    MiniSunucu() {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        int bir = 1;
        ::setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &bir, sizeof bir);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
        ::listen(fd_, 8);
        socklen_t n = sizeof a;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &n);
        port_ = ntohs(a.sin_port);
        iplik_ = std::thread([this] { dongu(); });
    }
    // dur_ makes every bekle loop return within one 20 ms poll. Joining before close keeps the
    // thread from polling a closed descriptor.
    ~MiniSunucu() {
        dur_ = true;
        iplik_.join();
        ::close(fd_);
    }

    quint16 Port() const { return port_; }
    // The handler swap and the clearing of recorded requests happen under one lock, so each test
    // sees only the requests made after its own Ayarla.
    void Ayarla(Isleyici i) {
        QMutexLocker k(&kilit_);
        isleyici_ = std::move(i);
        istekler_.clear();
    }
    QList<Istek> Istekler() const {
        QMutexLocker k(&kilit_);
        return istekler_;
    }

private:
    // Polls in 20 ms slices only so that a stop is noticed. The function returns false only once
    // dur_ is set, so a client that stays silent is waited on until destruction; the silent
    // replies rely on this.
    bool bekle(int fd) const {
        pollfd p{fd, POLLIN, 0};
        while (!dur_) {
            if (::poll(&p, 1, 20) > 0)
                return true;
        }
        return false;
    }

    // Connections are served one after another: the next accept waits until baglanti returns and
    // the socket is closed.
    void dongu() {
        while (bekle(fd_)) {
            const int c = ::accept(fd_, nullptr, nullptr);
            if (c >= 0) {
                baglanti(c);
                ::close(c);
            }
        }
    }

    // Reads until the blank line that ends the headers, then splits on '\n' and trims each line to
    // drop the '\r'. For example, "POST /x HTTP/1.1\r\nContent-Length: 2\r\n\r\n{}" gives method
    // POST, path /x, content-length "2" and body "{}". Header lines without a colon, or starting
    // with one, are skipped.
    void baglanti(int c) {
        QByteArray gelen;
        qsizetype son = -1;
        while ((son = gelen.indexOf("\r\n\r\n")) < 0) {
            if (!oku(c, gelen))
                return;
        }
        Istek i;
        const QList<QByteArray> satirlar = gelen.left(son).split('\n');
        const QList<QByteArray> ilk = satirlar.value(0).trimmed().split(' ');
        i.yontem = ilk.value(0);
        i.yol = ilk.value(1);
        for (qsizetype s = 1; s < satirlar.size(); ++s) {
            const qsizetype ik = satirlar[s].indexOf(':');
            if (ik > 0)
                i.basliklar.insert(satirlar[s].left(ik).trimmed().toLower(), satirlar[s].mid(ik + 1).trimmed());
        }
        // A missing Content-Length converts to 0, so the body is empty; bytes past boy are
        // ignored.
        const qsizetype boy = i.baslik("content-length").toLongLong();
        gelen.remove(0, son + 4);
        while (gelen.size() < boy)
            if (!oku(c, gelen))
                return;
        i.govde = gelen.left(boy);
        // The request is recorded and the handler is copied under the lock, but the handler runs
        // outside it, so Ayarla and Istekler never wait on a reply. Because recording comes before
        // sending, a call that has returned is already listed.
        Isleyici isle;
        {
            QMutexLocker k(&kilit_);
            istekler_.append(i);
            isle = isleyici_;
        }
        const Yanit y = isle ? isle(i) : http(404, "{}");
        // send may write only part of the data, so the loop resumes at yazilan. MSG_NOSIGNAL turns
        // a peer that has already closed into an error return instead of a SIGPIPE for the whole
        // test process.
        for (qsizetype yazilan = 0; yazilan < y.ham.size();) {
            const ssize_t n =
                ::send(c, y.ham.constData() + yazilan, static_cast<size_t>(y.ham.size() - yazilan), MSG_NOSIGNAL);
            if (n <= 0)
                return;
            yazilan += n;
        }
        // Holds the connection open and discards input until the client gives up or the server
        // stops.
        if (y.sonraSus) {
            QByteArray cop;
            while (oku(c, cop)) {
            }
        }
    }

    // Waits with bekle, then appends the result of a single recv of up to 64 KiB. Returns false on
    // a stop, on an orderly close (recv returns 0) or on an error.
    bool oku(int c, QByteArray& hedef) const {
        if (!bekle(c))
            return false;
        char buf[65536];
        const ssize_t n = ::recv(c, buf, sizeof buf, 0);
        if (n <= 0)
            return false;
        hedef.append(buf, n);
        return true;
    }

    int fd_ = -1;
    quint16 port_ = 0;
    // Atomic because the destructor writes it on the test thread while the server thread reads it.
    std::atomic<bool> dur_{false};
    std::thread iplik_;
    // mutable so that the const Istekler can lock it; isleyici_ and istekler_ are read and written
    // only under this lock.
    mutable QMutex kilit_;
    Isleyici isleyici_;
    QList<Istek> istekler_;
};

// The fixed paths the client uses to open a session (asking for the platform name) and to close
// it.
const QByteArray kPlatformYolu = "/datasnap/rest/DSAdmin/GetPlatformName/";
const QByteArray kKapatYolu = "/datasnap/rest/CloseSession/";

// %22 is a percent-encoded double quote, so the method name travels quoted inside the path.
QByteArray cagriYolu(const char* yontem) { return QByteArray("/datasnap/rest/TServerMethods1/%22") + yontem + "%22/"; }

// Opens with session S1 unless told otherwise; every method call gets `cagri`.
MiniSunucu::Isleyici sunucu(std::function<Yanit(const Istek&)> cagri) {
    return [cagri](const Istek& i) {
        if (i.yol == kPlatformYolu)
            return http(200, R"({"result":["Linux"]})", "Pragma: dssession=S1,dssessionexpires=1200000\r\n");
        if (i.yol == kKapatYolu)
            return http(200, R"({"result":[true]})");
        return cagri(i);
    };
}

} // namespace

class WireTest : public QObject {
    Q_OBJECT

    MiniSunucu es;

    // A connection aimed at the peer's loopback port; it is not opened.
    std::unique_ptr<TSQLConnection> baglanti() {
        auto c = std::make_unique<TSQLConnection>();
        c->Params["HostName"] = "127.0.0.1";
        c->Params["Port"] = QString::number(es.Port());
        return c;
    }

    // Runs one call of the given kind on an opened connection; the error, if any, escapes.
    void cagir(const QString& tur) {
        auto c = baglanti();
        c->Open();
        TServerMethods1Client v(*c);
        std::int64_t boy = 0;
        if (tur == "int")
            v.AcilisReklamAdet();
        else if (tur == "stream")
            v.ResimVer5(7, boy);
        else if (tur == "object")
            v.SiparisAytintisiDip(0, 5);
        else if (tur == "table")
            v.TeslimVer();
        else
            QFAIL("unknown call kind");
    }

private slots:
    // The 600000 copies of U+015F take two UTF-8 bytes each, so the last argument alone is about
    // 1.2 MB.
    void requestsFollowTheWireFormat() {
        es.Ayarla(sunucu([](const Istek& i) {
            return http(200, i.yol == cagriYolu("KayanYaziGetir") ? R"({"result":["kayan"]})" : R"({"result":[1]})");
        }));
        // Large enough that libcurl would ask for 100-continue unless told not to.
        const QString uzun = QString(600000, QChar(0x015F));
        // The sixteen arguments include an embedded quote, a backslash, CRLF, the control
        // character U+0001, dotted and undotted capitals and an empty string; all must arrive
        // unchanged and in order.
        const QStringList metinler{"id-1",
                                   "Kayıt \"isteği\"",
                                   "a\\b",
                                   "satır1\r\nsatır2",
                                   QString(QChar(1)),
                                   "İlçe",
                                   "Şehir",
                                   "0212",
                                   "",
                                   "vd",
                                   "vn",
                                   "yetkili",
                                   "kullanıcı",
                                   "şifre",
                                   "posta@ornek.com.tr",
                                   uzun};
        {
            auto c = baglanti();
            c->Close(); // never opened: no request
            c->Open();
            QCOMPARE(c->OturumNo(), QString("S1"));
            TServerMethods1Client v(*c);
            QCOMPARE(v.MailGonserCari(metinler[0], metinler[1], metinler[2], metinler[3], metinler[4], metinler[5],
                                      metinler[6], metinler[7], metinler[8], metinler[9], metinler[10], metinler[11],
                                      metinler[12], metinler[13], metinler[14], metinler[15]),
                     1);
            QCOMPARE(v.KayanYaziGetir(), QString("kayan"));
            c->Close();
            c->Close(); // already closed: no request
        }
        // Four requests: the open, the two calls and one close. The Close before Open and the
        // second Close send nothing.
        const QList<Istek> r = es.Istekler();
        QCOMPARE(r.size(), 4);

        QCOMPARE(r[0].yontem, QByteArray("GET"));
        QCOMPARE(r[0].yol, kPlatformYolu);
        QCOMPARE(r[0].baslik("accept"), QByteArray("application/json"));
        QVERIFY(!r[0].basliklar.contains("pragma"));

        QCOMPARE(r[1].yontem, QByteArray("POST"));
        QCOMPARE(r[1].yol, cagriYolu("MailGonserCari"));
        QCOMPARE(r[1].baslik("accept"), QByteArray("application/json"));
        QCOMPARE(r[1].baslik("content-type"), QByteArray("text/plain;charset=UTF-8"));
        QCOMPARE(r[1].baslik("pragma"), QByteArray("dssession=S1"));
        QVERIFY(!r[1].basliklar.contains("expect"));
        QJsonParseError hata;
        const QJsonDocument govde = QJsonDocument::fromJson(r[1].govde, &hata);
        QCOMPARE(hata.error, QJsonParseError::NoError);
        QCOMPARE(govde.object().keys(), QStringList{"_parameters"});
        QJsonArray beklenen;
        for (const QString& m : metinler)
            beklenen.append(m);
        QCOMPARE(govde.object()["_parameters"].toArray(), beklenen);

        // A method without arguments still sends an empty _parameters array.
        QCOMPARE(r[2].yol, cagriYolu("KayanYaziGetir"));
        QCOMPARE(r[2].govde, QByteArray(R"({"_parameters":[]})"));

        QCOMPARE(r[3].yontem, QByteArray("GET"));
        QCOMPARE(r[3].yol, kKapatYolu);
        QCOMPARE(r[3].baslik("pragma"), QByteArray("dssession=S1"));
    }

    // Only a 200 status whose result is an array holding exactly one string opens the connection.
    void openAcceptsOnlyThePlatformReply_data() {
        QTest::addColumn<int>("durum");
        QTest::addColumn<QByteArray>("govde");
        QTest::addColumn<bool>("acilir");
        QTest::newRow("platform name") << 200 << QByteArray(R"({"result":["Linux"]})") << true;
        QTest::newRow("server error") << 500 << QByteArray(R"({"error":"x"})") << false;
        QTest::newRow("not found") << 404 << QByteArray(R"({"result":["Linux"]})") << false;
        QTest::newRow("not JSON") << 200 << QByteArray("Linux") << false;
        QTest::newRow("empty result") << 200 << QByteArray(R"({"result":[]})") << false;
        QTest::newRow("number") << 200 << QByteArray(R"({"result":[5]})") << false;
        QTest::newRow("two values") << 200 << QByteArray(R"({"result":["a","b"]})") << false;
        QTest::newRow("empty body") << 200 << QByteArray() << false;
    }
    void openAcceptsOnlyThePlatformReply() {
        QFETCH(int, durum);
        QFETCH(QByteArray, govde);
        QFETCH(bool, acilir);
        // The handler captures durum and govde by reference; the server thread calls it only while
        // Open or the later call below is running.
        es.Ayarla([&](const Istek& i) {
            return i.yol == kPlatformYolu ? http(durum, govde) : http(200, R"({"result":[0]})");
        });
        auto c = baglanti();
        if (!acilir) {
            QVERIFY_THROWS_EXCEPTION(EConnectionError, c->Open());
            QVERIFY(!c->Connected());
            return;
        }
        c->Open();
        QVERIFY(c->Connected());
        QVERIFY(c->OturumNo().isEmpty());
        // Without a session, calls carry no Pragma.
        TServerMethods1Client v(*c);
        v.AcilisReklamAdet();
        QVERIFY(!es.Istekler().last().basliklar.contains("pragma"));
    }

    // Columns: the call kind, the status, the body, the expected error kind as a label, and the
    // expected text for server errors. Status 401 and 403 map to auth, 404 and 501 to config, and
    // 500 with a JSON error to a server error carrying the decoded message. Other statuses and
    // every malformed 200 body map to protocol.
    void badRepliesRaiseTheirKind_data() {
        QTest::addColumn<QString>("cagri");
        QTest::addColumn<int>("durum");
        QTest::addColumn<QByteArray>("govde");
        QTest::addColumn<QString>("tur");
        QTest::addColumn<QString>("metin");
        const auto satir = [](const char* ad, const char* cagri, int durum, const QByteArray& govde, const char* tur,
                              const QString& metin = {}) {
            QTest::newRow(ad) << QString(cagri) << durum << govde << QString(tur) << metin;
        };
        satir("500 with message", "int", 500, "{\"error\":\"Sepet kilitli: \\\"A-1\\\" ş\"}", "server",
              QString::fromUtf8("Sepet kilitli: \"A-1\" ş"));
        satir("500 not JSON", "int", 500, "<html>hata</html>", "protocol");
        satir("401", "int", 401, R"({"error":"x"})", "auth");
        // Only the session-expired body leads to renewal; any other 403 is an auth error.
        satir("403 other than an expired session", "int", 403, R"({"error":"Forbidden"})", "auth");
        satir("404", "int", 404, R"({"error":"no such method"})", "config");
        satir("501", "int", 501, "", "config");
        satir("502", "int", 502, "bad gateway", "protocol");
        satir("302", "int", 302, "", "protocol");
        satir("200 not JSON", "int", 200, "merhaba", "protocol");
        satir("200 empty body", "int", 200, "", "protocol");
        satir("200 array at the root", "int", 200, "[1]", "protocol");
        satir("200 without result", "int", 200, R"({"error":"x"})", "protocol");
        satir("result not an array", "int", 200, R"({"result":5})", "protocol");
        satir("too many values", "int", 200, R"({"result":[1,2]})", "protocol");
        satir("too few values", "int", 200, R"({"result":[]})", "protocol");
        satir("text for an integer", "int", 200, R"({"result":["1"]})", "protocol");
        // 2147483648 is one past the largest 32-bit signed integer.
        satir("integer beyond 32 bits", "int", 200, R"({"result":[2147483648]})", "protocol");
        satir("fraction for an integer", "int", 200, R"({"result":[1.5]})", "protocol");
        satir("data after the reply", "int", 200, R"({"result":[1]} x)", "protocol");
        satir("second closing brace", "int", 200, R"({"result":[1]}})", "protocol");
        satir("two results", "int", 200, R"({"result":[1],"result":[2]})", "protocol");
        satir("cut short", "int", 200, R"({"result":[1)", "protocol");
        // A stream result is [size, array of bytes], and each byte must be an integer from 0 to
        // 255.
        satir("stream byte over 255", "stream", 200, R"({"result":[2,[1,256]]})", "protocol");
        satir("stream byte negative", "stream", 200, R"({"result":[2,[1,-1]]})", "protocol");
        satir("stream byte fraction", "stream", 200, R"({"result":[2,[1,2.5]]})", "protocol");
        satir("stream size as text", "stream", 200, R"({"result":["2",[1,2]]})", "protocol");
        satir("stream as text", "stream", 200, R"({"result":[2,"AQI="]})", "protocol");
        satir("object of another class", "object", 200,
              R"({"result":[{"type":"baglantiu.TTusSonuclari","id":1,"fields":{}}]})", "protocol");
        satir("object field of the wrong kind", "object", 200,
              R"({"result":[{"type":"baglantiu.TSiparisDipAyrinti","id":1,"fields":{"FDurumu":5}}]})", "protocol");
        satir("object as a number", "object", 200, R"({"result":[1]})", "protocol");
        satir("nesting deeper than the parser goes", "object", 200,
              R"({"result":[{"type":"baglantiu.TSiparisDipAyrinti","id":1,"fields":{"FDurumu":)" +
                  QByteArray(5000, '[') + QByteArray(5000, ']') + "}}]}",
              "protocol");
        // A hostile reply nested 100,000 levels deep, wherever it stands, is refused, not a stack overflow.
        const QByteArray derin = QByteArray(100000, '[') + QByteArray(100000, ']');
        // Each of the 100000 spaces becomes {"a":, so the 1 sits inside 100000 nested objects
        // closed by as many braces.
        const QByteArray derinNesne = QByteArray(100000, ' ').replace(" ", "{\"a\":") + "1" + QByteArray(100000, '}');
        satir("100000 levels in an object field", "object", 200,
              R"({"result":[{"type":"baglantiu.TSiparisDipAyrinti","id":1,"fields":{"FDurumu":)" + derin + "}}]}",
              "protocol");
        satir("100000 levels of objects as the object", "object", 200, "{\"result\":[" + derinNesne + "]}", "protocol");
        satir("100000 levels for an integer", "int", 200, "{\"result\":[" + derin + "]}", "protocol");
        satir("100000 levels for a stream", "stream", 200, "{\"result\":[2," + derin + "]}", "protocol");
        satir("100000 levels for a table", "table", 200, "{\"result\":[" + derin + "]}", "protocol");
        satir("100000 levels in a table column", "table", 200,
              R"({"result":[{"table":[["A",26,0,0,0,10,0,0,false,false,0,false,false]],"A":)" + derin + "}]}",
              "protocol");
        // Atoms cut short must not escape as a library error.
        for (const char* atom : {"nul", "nulx", "n", "tru", "t", "fals", "f", "truex", "nan", "-", "1e"}) {
            for (const char* cagri : {"int", "object", "stream", "table"}) {
                const QByteArray govde = QByteArray(cagri) == "stream" ? "{\"result\":[2," + QByteArray(atom) + "]}"
                                                                       : "{\"result\":[" + QByteArray(atom) + "]}";
                QTest::addRow("atom %s for %s", atom, cagri)
                    << QString(cagri) << 200 << govde << QStringLiteral("protocol") << QString();
            }
            const QByteArray alan = R"({"result":[{"type":"baglantiu.TSiparisDipAyrinti","id":1,"fields":{"FDurumu":)" +
                                    QByteArray(atom) + "}}]}";
            QTest::addRow("atom %s in an object field", atom)
                << QStringLiteral("object") << 200 << alan << QStringLiteral("protocol") << QString();
            // A table reply holds "table", a list of descriptor rows that each begin with a column
            // name, and one array of values per named column.
            const QByteArray hucre = R"({"result":[{"table":[["A",6,0,0,0,4,0,0,false,false,0,false,false]],"A":[)" +
                                     QByteArray(atom) + "]}]}";
            QTest::addRow("atom %s in a table cell", atom)
                << QStringLiteral("table") << 200 << hucre << QStringLiteral("protocol") << QString();
        }
        satir("table not an object", "table", 200, R"({"result":[[1]]})", "protocol");
        satir("table columns of different lengths", "table", 200,
              R"({"result":[{"table":[["A",26,0,0,0,10,0,0,false,false,0,false,false],)"
              R"(["B",6,1,0,0,4,0,0,false,false,0,false,false]],"A":["x","y"],"B":[1]}]})",
              "protocol");
        satir("table without its descriptors", "table", 200, R"({"result":[{"A":["x"]}]})", "protocol");
    }
    // Opening still gets the normal session reply; only method calls receive the row's status and
    // body. A connection error is labelled together with its text, so a mismatch shows the message
    // in the failure output. Protocol messages must name the method called and contain none of the
    // English words.
    void badRepliesRaiseTheirKind() {
        QFETCH(QString, cagri);
        QFETCH(int, durum);
        QFETCH(QByteArray, govde);
        QFETCH(QString, tur);
        QFETCH(QString, metin);
        es.Ayarla(sunucu([&](const Istek&) { return http(durum, govde); }));
        QString alinan;
        try {
            cagir(cagri);
            QFAIL("no error raised");
        } catch (const EServerError& e) {
            alinan = "server";
            QCOMPARE(e.text(), metin);
        } catch (const EProtocolError& e) {
            alinan = "protocol";
            // The error names the method.
            QVERIFY2(e.text().contains("AcilisReklamAdet") || e.text().contains("ResimVer5") ||
                         e.text().contains("SiparisAytintisiDip") || e.text().contains("TeslimVer"),
                     qPrintable(e.text()));
            QVERIFY2(!englishIn(e.text()), qPrintable(e.text()));
        } catch (const EAuthError&) {
            alinan = "auth";
        } catch (const EConfigError&) {
            alinan = "config";
        } catch (const EConnectionError& e) {
            alinan = "connection: " + e.text();
            QVERIFY2(!englishIn(e.text()), qPrintable(e.text()));
        }
        QCOMPARE(alinan, tur);
    }

    void goodRepliesAreReadExactly() {
        es.Ayarla(sunucu([](const Istek& i) {
            if (i.yol == cagriYolu("AcilisReklamAdet"))
                return http(200, "  {\"result\" : [ 7 ] }\r\n");
            if (i.yol == cagriYolu("ResimVer5"))
                return http(200, R"({"result":[9007199254740993,[0,128,255]]})");
            if (i.yol == cagriYolu("BelgeIndir"))
                return http(200, R"({"result":[0,"bos.txt",[]]})");
            if (i.yol == cagriYolu("SiparisAytintisiDip"))
                return http(200, R"({"result":[null]})");
            if (i.yol == cagriYolu("TeslimVer"))
                return http(200, R"({"result":[{"table":[]}]})");
            if (i.yol == cagriYolu("SepetSecimGuncelle"))
                return http(200, R"({"result":[]})");
            return http(404, "{}");
        }));
        auto c = baglanti();
        c->Open();
        TServerMethods1Client v(*c);
        QCOMPARE(v.AcilisReklamAdet(), 7);
        std::int64_t boy = 0;
        TSonucAkimi* akim = v.ResimVer5(1, boy);
        QCOMPARE(boy, std::int64_t(9007199254740993)); // not through a double
        QCOMPARE(akim->Size(), std::int64_t(3));
        QString adi;
        akim = v.BelgeIndir(1, boy, adi);
        QCOMPARE(boy, std::int64_t(0));
        QCOMPARE(adi, QString("bos.txt"));
        // A zero-size download with an empty byte array reads as no value.
        QVERIFY(!TSonucAkimi::Oku(akim, boy).has_value());
        // A null object result yields nullptr rather than an error.
        QCOMPARE(v.SiparisAytintisiDip(0, 1), nullptr);
        TDBXReader& r = v.TeslimVer();
        QCOMPARE(r.ColumnCount(), 0);
        QVERIFY(!r.Next());
        // Reading what the table does not have is a protocol error, not a read past its end.
        QVERIFY_THROWS_EXCEPTION(EProtocolError, r.Value(0));
        QVERIFY_THROWS_EXCEPTION(EProtocolError, r.Value(-1));
        // A method without a return value accepts an empty result array.
        v.SepetSecimGuncelle(3, 1);
    }

    // Each open hands out the next session number, and any call carrying S1 is answered with a 403
    // SessionExpired. The expected order is: open S1, call with S1, reopen S2, retry with S2,
    // result 4. oturum and hepDoldu are atomic because the server thread uses them.
    void expiredSessionIsRenewedAndRetriedOnce() {
        std::atomic<int> oturum{0};
        std::atomic<bool> hepDoldu{false};
        es.Ayarla([&](const Istek& i) {
            if (i.yol == kPlatformYolu)
                return http(200, R"({"result":["Linux"]})",
                            "Pragma: dssession=S" + QByteArray::number(++oturum) + "\r\n");
            if (hepDoldu || i.baslik("pragma") == "dssession=S1")
                return http(403, R"({"SessionExpired":"Session has expired"})");
            return http(200, R"({"result":[4]})");
        });
        auto c = baglanti();
        c->Open();
        TServerMethods1Client v(*c);
        QCOMPARE(v.AcilisReklamAdet(), 4);
        QCOMPARE(c->OturumNo(), QString("S2"));
        QList<QByteArray> yollar;
        for (const Istek& i : es.Istekler())
            yollar << i.yol + " " + i.baslik("pragma");
        QCOMPARE(yollar, (QList<QByteArray>{kPlatformYolu + " ", cagriYolu("AcilisReklamAdet") + " dssession=S1",
                                            kPlatformYolu + " ", cagriYolu("AcilisReklamAdet") + " dssession=S2"}));

        // A session that expires again at once is not chased further.
        hepDoldu = true;
        const qsizetype once = es.Istekler().size();
        QVERIFY_THROWS_EXCEPTION(EAuthError, v.AcilisReklamAdet());
        int cagrilar = 0;
        for (const Istek& i : es.Istekler().mid(once))
            cagrilar += i.yontem == "POST";
        QCOMPARE(cagrilar, 2);
    }

    // Each bound of a request gives up on its own; none lets a silent server hang the caller.
    void limitsEndAStalledReply_data() {
        QTest::addColumn<QByteArray>("ham");
        QTest::addColumn<bool>("sus");
        QTest::addColumn<int>("toplamMs");
        QTest::addColumn<int>("sessizlikSn");
        QTest::addColumn<int>("enBuyuk");
        QTest::addColumn<int>("enCokMs");
        QTest::newRow("no answer, whole-reply bound") << QByteArray() << true << 300 << 0 << 0 << 2000;
        QTest::newRow("half a body, then silence")
            << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n0123456789") << true << 0 << 1 << 0 << 3000;
        QTest::newRow("announced body over the size bound")
            << http(200, QByteArray(5000, 'x')).ham << false << 0 << 0 << 1000 << 2000;
        QTest::newRow("chunked body over the size bound")
            << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\nConnection: close\r\n\r\n"
                          "800\r\n" +
                          QByteArray(2048, 'x') + "\r\n0\r\n\r\n")
            << false << 0 << 0 << 1000 << 2000;
        // 10 of the 100 announced bytes are sent and then the connection closes, which must fail
        // without any limit being reached.
        QTest::newRow("connection dropped mid-body")
            << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n0123456789") << false << 0 << 0 << 0 << 2000;
    }
    void limitsEndAStalledReply() {
        QFETCH(QByteArray, ham);
        QFETCH(bool, sus);
        QFETCH(int, toplamMs);
        QFETCH(int, sessizlikSn);
        QFETCH(int, enBuyuk);
        QFETCH(int, enCokMs);
        // The silent rows rely on the peer draining input until the client closes or the peer
        // stops.
        es.Ayarla([&](const Istek&) { return Yanit{ham, sus}; });
        HttpIstemci h;
        HttpSinirlari s;
        s.baglantiMs = 1000;
        s.toplamMs = toplamMs;
        s.sessizlikSn = sessizlikSn;
        s.enBuyuk = enBuyuk;
        QElapsedTimer t;
        t.start();
        QVERIFY_THROWS_EXCEPTION(EConnectionError,
                                 h.Get("http://127.0.0.1:" + QByteArray::number(es.Port()) + "/x", {}, s));
        // For example, the 300 ms whole-reply bound must end the call in under 2000 ms.
        QVERIFY2(t.elapsed() < enCokMs, qPrintable(QString::number(t.elapsed())));
    }

    // Opening is bounded by the protocol's five seconds, whatever the server does.
    void openGivesUpOnASilentServer() {
        es.Ayarla([](const Istek&) { return Yanit{{}, true}; });
        auto c = baglanti();
        QElapsedTimer t;
        t.start();
        QVERIFY_THROWS_EXCEPTION(EConnectionError, c->Open());
        QVERIFY2(t.elapsed() >= 4500 && t.elapsed() < 7000, qPrintable(QString::number(t.elapsed())));
        QVERIFY(!c->Connected());
    }
};

QTEST_GUILESS_MAIN(WireTest)
#include "tst_wire.moc"
