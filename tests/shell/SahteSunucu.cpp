/*
 * Runs a small HTTP server for tests on a thread of its own. The constructor starts the thread,
 * builds the listener there and waits for it. Each connection buffers bytes until a whole header
 * and body are in, and cevapla picks the reply from the path. Preset replies, the /ip answer and
 * the per-name counters sit behind one mutex, so the test thread can set and read them while
 * requests are served. The destructor deletes the listener's context on the server thread before
 * stopping that thread.
 */
#include "SahteSunucu.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QMutexLocker>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

SahteSunucu::SahteSunucu() {
    is_ = new QThread;
    is_->start();
    baglam_ = new QObject;
    // baglam_ is the parent of everything the server makes, and has no parent itself so it can be
    // moved. The blocking call below makes the constructor wait until listening has begun, so
    // port_ is set before Port() can be read.
    baglam_->moveToThread(is_);
    // The listening socket is made on the server's own thread, so its notifiers live there.
    QMetaObject::invokeMethod(
        baglam_, [this] { dinlemeyeBasla(); }, Qt::BlockingQueuedConnection);
}

void SahteSunucu::dinlemeyeBasla() {
    dinleyici_ = new QTcpServer(baglam_);
    // Port 0 lets the system pick a free port; serverPort() then reports it.
    dinleyici_->listen(QHostAddress::LocalHost, 0);
    port_ = dinleyici_->serverPort();
    // The listener is the context object, so the handler runs on the server thread and stops when
    // the listener is deleted.
    QObject::connect(dinleyici_, &QTcpServer::newConnection, dinleyici_, [this] {
        // Takes every pending connection, since one signal can stand for several.
        while (QTcpSocket* s = dinleyici_->nextPendingConnection()) {
            // Each connection gets its own buffer, held by the readyRead lambda for as long as
            // that socket lives.
            auto tampon = std::make_shared<QByteArray>();
            QObject::connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
            QObject::connect(s, &QTcpSocket::readyRead, s, [this, s, tampon] {
                tampon->append(s->readAll());
                // Loops so that several requests arriving in one read are each answered. It
                // returns as soon as the buffer holds no complete request.
                for (;;) {
                    const qsizetype son = tampon->indexOf("\r\n\r\n");
                    if (son < 0)
                        return;
                    const QByteArray bas = tampon->left(son);
                    // Header names are matched case-insensitively. The 15 characters of
                    // "content-length:" are cut and the rest trimmed, so "Content-Length: 12\r"
                    // gives 12. Without the header, the body length stays 0.
                    qsizetype uzunluk = 0;
                    for (const QByteArray& satir : bas.split('\n'))
                        if (satir.toLower().startsWith("content-length:"))
                            uzunluk = satir.mid(15).trimmed().toLongLong();
                    // A request is complete once the buffer holds the header, the 4-byte blank
                    // line and the body. For a blank line found at 100 and a 12-byte body, that
                    // takes 116 bytes.
                    if (tampon->size() < son + 4 + uzunluk)
                        return;
                    // The first header line is split on blanks: element 0 is the method, element 1
                    // the path, and value() gives an empty array for a missing part.
                    const QList<QByteArray> ilk = bas.left(bas.indexOf('\r')).split(' ');
                    // Removed before answering, so the next pass of the loop starts at the
                    // following request.
                    tampon->remove(0, son + 4 + uzunluk);
                    const Cevap c = cevapla(ilk.value(0), ilk.value(1));
                    // Every reply carries its exact Content-Length, which lets a client read it
                    // without the connection being closed.
                    s->write("HTTP/1.1 " + QByteArray::number(c.durum) + " X\r\nContent-Type: " + c.tur +
                             "\r\nContent-Length: " + QByteArray::number(c.govde.size()) + "\r\n\r\n" + c.govde);
                }
            });
        }
    });
}

SahteSunucu::~SahteSunucu() {
    // The context, and with it the listener and sockets, is deleted on the thread it lives on.
    // Only then is the thread stopped and joined.
    QMetaObject::invokeMethod(
        baglam_, [this] { delete baglam_; }, Qt::BlockingQueuedConnection);
    is_->quit();
    is_->wait();
    delete is_;
}

SahteSunucu::Cevap SahteSunucu::cevapla(const QByteArray&, const QByteArray& yol) {
    // The lock is held for the whole lookup, so counters and presets are never seen half-changed
    // by a setter on the test thread.
    QMutexLocker k(&kilit_);
    const QByteArray json = "application/json; charset=utf-8";
    // Each counted request raises its own name and the "*" total.
    const auto say = [&](const QString& ad) {
        ++sayilar_[ad];
        ++sayilar_[QStringLiteral("*")];
    };
    if (yol.endsWith("/ip")) {
        say(QStringLiteral("ip"));
        // The request is counted before the limit check. With ipAdedi_ at 1, the first /ip sees
        // count 1 and is answered, and the second sees 2 and gets 500. An empty preset body always
        // fails.
        if (ip_.isEmpty() || (ipAdedi_ >= 0 && sayilar_.value(QStringLiteral("ip")) > ipAdedi_))
            return {500, "hata", "text/plain"};
        return {200, ip_, "text/plain"};
    }
    // The connection check and CloseSession get fixed answers and need no preset.
    if (yol.contains("DSAdmin/GetPlatformName")) {
        say(QStringLiteral("GetPlatformName"));
        return {200, R"({"result":["Linux"]})", json};
    }
    if (yol.contains("CloseSession")) {
        say(QStringLiteral("CloseSession"));
        return {200, R"({"result":[]})", json};
    }
    // The method name is the text between the first and last %22 (an encoded quote) in the path;
    // .../%22BuyukGetir%22 gives BuyukGetir. The + 3 skips the %22 itself.
    const qsizetype bas = yol.indexOf("%22");
    const qsizetype son = yol.lastIndexOf("%22");
    if (bas >= 0 && son > bas) {
        const QString yontem = QString::fromUtf8(yol.mid(bas + 3, son - bas - 3));
        // The name is counted even when no reply is preset for it.
        say(yontem);
        const auto it = yanitlar_.constFind(yontem);
        if (it != yanitlar_.constEnd())
            return *it;
    }
    // Paths with no quoted name, and names with no preset, get 404.
    return {404, R"({"error":"unknown"})", json};
}

void SahteSunucu::Yanit(const QString& yontem, const QByteArray& govde, int durum) {
    QMutexLocker k(&kilit_);
    // A later preset for the same method replaces the earlier one.
    yanitlar_.insert(yontem, Cevap{durum, govde, "application/json; charset=utf-8"});
}

void SahteSunucu::IpYaniti(const QByteArray& govde) {
    QMutexLocker k(&kilit_);
    ip_ = govde;
}

void SahteSunucu::IpYanitAdedi(int adet) {
    QMutexLocker k(&kilit_);
    ipAdedi_ = adet;
}

void SahteSunucu::Kayit(const QString& adi, const QString& sifre, int aktif, int musteriTipi, int version, bool varmi) {
    // Fills a record with the given name, password, active flag, customer type, version and
    // existence flag, and fixed values for the rest. It is then wrapped as a typed object in the
    // result array and preset as BuyukGetir's reply.
    QJsonObject f{{"FBILGISAYARID", "SUNUCU-KIMLIK"},
                  {"FSaticiMail", "temsilci@telmira.com.tr"},
                  {"FSirano", 12},
                  {"FCariAdi", "YILDIZ OTO YEDEK PARÇA LTD. ŞTİ."},
                  {"FSIFRE", sifre},
                  {"FSaticiNo", 3},
                  {"FCARINO", 1003},
                  {"FAKTIF", aktif},
                  {"FKullanicimail", "bayi@example.com"},
                  {"FADI", adi},
                  {"FSaticiTelefon", "0 (532) 000 00 00"},
                  {"Fcarikod", "120.01.003"},
                  {"FVarmi", varmi},
                  {"FSaticiAdi", "AHMET KAYA"},
                  {"FBilgiSayarAdi", ""},
                  {"FDisip", ""},
                  {"FIcip", ""},
                  {"FBilgisayarKullanici", ""},
                  {"FMusteriTipi", musteriTipi},
                  {"FVersion", version}};
    const QJsonObject nesne{{"type", "baglantiu.TSonucBilgisi"}, {"id", 1}, {"fields", f}};
    Yanit(QStringLiteral("BuyukGetir"), "{\"result\":[" + QJsonDocument(nesne).toJson(QJsonDocument::Compact) + "]}");
}

int SahteSunucu::Sayi(const QString& yontem) const {
    QMutexLocker k(&kilit_);
    // A name never asked for counts 0.
    return sayilar_.value(yontem);
}

void SahteSunucu::SayilariSifirla() {
    QMutexLocker k(&kilit_);
    // Clears every counter, the "*" total included; presets and the /ip settings stay.
    sayilar_.clear();
}
