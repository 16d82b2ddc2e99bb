#pragma once

// A tile server of the tests' own on the loopback interface: it answers GET /{z}/{x}/{y}.png with
// a PNG framed in a line, its fill drawn from its z/x/y, the cache headers it is given, and 404 for any other path.
// It keeps what it was asked and how many requests were under way at once.

#include "Brimstow/Map/WebMercator.h"

#include <QBuffer>
#include <QHostAddress>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <algorithm>

namespace testsupport {

class TileServer : public QObject {
public:
    struct Asked {
        QByteArray path;
        QByteArray userAgent;
    };

    explicit TileServer(QByteArray cacheHeaders = "Cache-Control: max-age=3600")
        : m_cacheHeaders(std::move(cacheHeaders))
    {
        QObject::connect(&m_server, &QTcpServer::newConnection, this, [this] { accept(); });
        listen();
    }

    // The template of this server's tiles.
    QString urlTemplate() const { return QStringLiteral("http://127.0.0.1:%1/{z}/{x}/{y}.png").arg(m_port); }

    // Stops answering: the port is closed and open connections dropped.
    void stop()
    {
        m_server.close();
        for (const QPointer<QTcpSocket>& socket : std::as_const(m_sockets)) {
            if (socket)
                socket->abort();
        }
        m_sockets.clear();
    }
    // Listens again on the same port.
    void listen() { m_server.listen(QHostAddress::LocalHost, m_port) ? void(m_port = m_server.serverPort()) : void(); }

    // How long each answer waits, so that requests can pile up.
    void setDelay(int milliseconds) { m_delay = milliseconds; }

    const QList<Asked>& asked() const { return m_asked; }
    int mostAtOnce() const { return m_mostAtOnce; }

    static QImage tile(app::TileKey key)
    {
        QImage image(app::WebMercator::tileSize, app::WebMercator::tileSize, QImage::Format_RGB32);
        // Each tile its own fill, so that a misplaced tile shows.
        image.fill(QColor::fromHsv((key.zoom * 13 + key.x * 47 + key.y * 91) % 360, 60, 230));
        QPainter painter(&image);
        painter.setPen(QColor(0x80, 0x70, 0x60));
        painter.drawRect(0, 0, image.width() - 1, image.height() - 1);
        return image;
    }

private:
    void accept()
    {
        while (QTcpSocket* socket = m_server.nextPendingConnection()) {
            m_sockets.append(socket);
            auto* buffer = new QByteArray;
            QObject::connect(socket, &QObject::destroyed, [buffer] { delete buffer; });
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            QObject::connect(socket, &QTcpSocket::readyRead, this, [this, socket, buffer] {
                *buffer += socket->readAll();
                for (qsizetype end = buffer->indexOf("\r\n\r\n"); end >= 0; end = buffer->indexOf("\r\n\r\n")) {
                    const QByteArray head = buffer->left(end);
                    buffer->remove(0, end + 4);
                    take(socket, head);
                }
            });
        }
    }

    void take(QTcpSocket* socket, const QByteArray& head)
    {
        const QList<QByteArray> lines = head.split('\n');
        const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
        Asked asked {requestLine.value(1), {}};
        for (const QByteArray& line : lines) {
            if (line.toLower().startsWith("user-agent:"))
                asked.userAgent = line.mid(11).trimmed();
        }
        m_asked.append(asked);
        m_mostAtOnce = std::max(m_mostAtOnce, ++m_underWay);
        QTimer::singleShot(m_delay, this, [this, socket = QPointer<QTcpSocket>(socket), path = asked.path] {
            --m_underWay;
            if (socket)
                answer(socket, path);
        });
    }

    void answer(QTcpSocket* socket, const QByteArray& path)
    {
        static const QRegularExpression tilePath(QStringLiteral("^/(\\d+)/(\\d+)/(\\d+)\\.png$"));
        const QRegularExpressionMatch match = tilePath.match(QString::fromLatin1(path));
        if (!match.hasMatch()) {
            socket->write("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n");
            return;
        }
        QByteArray png;
        QBuffer out(&png);
        out.open(QIODevice::WriteOnly);
        tile({match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt()}).save(&out, "PNG");
        socket->write("HTTP/1.1 200 OK\r\nContent-Type: image/png\r\n" + m_cacheHeaders
                      + "\r\nContent-Length: " + QByteArray::number(png.size()) + "\r\n\r\n" + png);
    }

    QTcpServer m_server;
    quint16 m_port = 0;
    QByteArray m_cacheHeaders;
    int m_delay = 0;
    int m_underWay = 0;
    int m_mostAtOnce = 0;
    QList<Asked> m_asked;
    QList<QPointer<QTcpSocket>> m_sockets;
};

} // namespace testsupport
