#pragma once

#include "Brimstow/Map/WebMercator.h"

#include <QImage>
#include <QNetworkAccessManager>
#include <QObject>
#include <QSet>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <deque>

class QNetworkReply;

namespace app {

// Where the map's raster tiles come from: XYZ servers named by URL templates ({z}, {x} and {y}
// stand for the tile), fetched over HTTP with at most two requests at a time, and kept in a disk
// cache that honours the servers' cache headers within a size bound. When the network fails a
// tile the cache still holds, however old, is shown rather than none. Every view that draws from
// the source asks for tiles as itself, so that what one view no longer wants does not drop what
// another waits for. A failure is logged once for each server and reason.
class TileSource : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the application")
    // The attributions of the two styles and whether imagery is there to choose.
    Q_PROPERTY(QString standardAttribution READ standardAttribution CONSTANT)
    Q_PROPERTY(QString imageryAttribution READ imageryAttribution CONSTANT)
    Q_PROPERTY(bool hasImagery READ hasImagery CONSTANT)

public:
    // The templates and the attribution each server asks to be shown; an empty imagery template:
    // no imagery.
    struct Templates {
        QString standard = QStringLiteral("https://tile.openstreetmap.org/{z}/{x}/{y}.png");
        QString standardAttribution = QStringLiteral("© OpenStreetMap contributors");
        QString imagery;
        QString imageryAttribution;

        // From the preferences file: mapStandardTiles, mapStandardAttribution, mapImageryTiles,
        // mapImageryAttribution; a key that is not there keeps its default.
        static Templates read(const QString& settingsFile);
        friend bool operator==(const Templates&, const Templates&) = default;
    };

    static constexpr int connections = 2;
    static constexpr qint64 cacheBytes = 256LL * 1024 * 1024;

    // userAgent names the program and its version, as tile servers ask of their clients.
    TileSource(Templates templates, const QString& cacheFolder, const QByteArray& userAgent, QObject* parent = nullptr);

    const Templates& templates() const { return m_templates; }
    QString standardAttribution() const { return m_templates.standardAttribution; }
    QString imageryAttribution() const { return m_templates.imageryAttribution; }
    bool hasImagery() const { return !m_templates.imagery.isEmpty(); }
    // The address of a tile of a template; the column wrapped into the world.
    static QUrl address(const QString& urlTemplate, TileKey key);

    // Asks for a tile on behalf of `asker`; arrived or failed follows once, unless every asker drops
    // it before it is fetched. A tile asked for again while it is waiting or under way is fetched
    // once.
    void request(const QObject* asker, const QString& urlTemplate, TileKey key);
    // Of the waiting tiles `asker` asked for, drops those that are not among these tiles of this
    // template (those of other templates go too); a tile another asker waits for stays, and those
    // under way finish.
    void keepOnly(const QObject* asker, const QString& urlTemplate, const QSet<TileKey>& wanted);
    int waiting() const { return int(m_queue.size()); }

signals:
    void arrived(const QString& urlTemplate, app::TileKey key, const QImage& image);
    // No tile from the server nor from the cache, and why.
    void failed(const QString& urlTemplate, app::TileKey key, const QString& reason);

private:
    struct Request {
        QString urlTemplate;
        TileKey key;
        bool fromCache = false; // the second try, after the network failed
        QList<const QObject*> askers;
        friend bool operator==(const Request& a, const Request& b)
        {
            return a.urlTemplate == b.urlTemplate && a.key == b.key;
        }
    };

    void startNext();
    void finish(QNetworkReply* reply, Request request);
    void fail(const Request& request, const QString& reason);

    Templates m_templates;
    QByteArray m_userAgent;
    QNetworkAccessManager m_network;
    std::deque<Request> m_queue;
    QList<Request> m_running;
    QSet<QString> m_logged; // the servers and reasons of the failures logged
};

} // namespace app
