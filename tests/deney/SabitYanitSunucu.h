#pragma once
#include <QByteArray>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>

#include <utility>

// A local HTTP server for tests that need bytes the demo server never sends (a wrong length, a
// redirect, a file name): it answers every request with the same bytes and closes the connection.
// `gelen_` holds what the requests carried.
class SabitYanitSunucu : public QTcpServer {
public:
    explicit SabitYanitSunucu(QByteArray yanit) : yanit_(std::move(yanit)) {
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* s = nextPendingConnection()) {
                connect(s, &QTcpSocket::readyRead, s, [this, s] {
                    gelen_ += s->readAll();
                    if (!gelen_.contains("\r\n\r\n"))
                        return;
                    s->write(yanit_);
                    s->disconnectFromHost();
                });
                connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
            }
        });
        listen(QHostAddress::LocalHost);
    }
    QString site() const { return QStringLiteral("http://127.0.0.1:%1").arg(serverPort()); }
    QByteArray gelen_;

private:
    QByteArray yanit_;
};
