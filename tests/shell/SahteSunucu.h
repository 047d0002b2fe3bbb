#pragma once
#include <QByteArray>
#include <QHash>
#include <QMutex>
#include <QObject>
#include <QString>

#include <functional>

class QThread;
class QTcpServer;

// A tiny application server for the shell's tests, on its own thread: it answers the connection
// check, CloseSession, the what-is-my-IP address "/ip" and any remote method with a preset reply
// body, and counts what it was asked. A method without a preset answers 404 like an unknown method.
class SahteSunucu {
public:
    SahteSunucu();
    ~SahteSunucu();

    quint16 Port() const { return port_; }
    QString IpServisi() const { return QStringLiteral("http://127.0.0.1:%1/ip").arg(port_); }

    // The reply of a remote method: a status and a JSON body.
    void Yanit(const QString& yontem, const QByteArray& govde, int durum = 200);
    // The "/ip" answer (status 200 with this body; empty: status 500).
    void IpYaniti(const QByteArray& govde);
    // Only the first `adet` "/ip" requests are answered; later ones fail (-1: all are answered).
    void IpYanitAdedi(int adet);
    // BuyukGetir answering this record.
    void Kayit(const QString& adi, const QString& sifre, int aktif, int musteriTipi, int version, bool varmi);

    // Requests received, by method name ("GetPlatformName", "ip", "BuyukGetir", …); "*" counts all.
    int Sayi(const QString& yontem) const;
    void SayilariSifirla();

private:
    struct Cevap {
        int durum = 200;
        QByteArray govde;
        QByteArray tur;
    };
    Cevap cevapla(const QByteArray& yontem, const QByteArray& yol);
    void dinlemeyeBasla();

    mutable QMutex kilit_;
    QHash<QString, Cevap> yanitlar_;
    QHash<QString, int> sayilar_;
    QByteArray ip_ = QByteArrayLiteral("203.0.113.7");
    int ipAdedi_ = -1;
    QThread* is_ = nullptr;
    QObject* baglam_ = nullptr;
    QTcpServer* dinleyici_ = nullptr;
    quint16 port_ = 0;
};
