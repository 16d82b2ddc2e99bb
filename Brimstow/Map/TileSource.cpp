/*
 * Fetches map tiles through a queue that feeds a fixed number of running requests. request adds to
 * the queue, keepOnly thins it, and startNext moves entries from its front into m_running. Each
 * reply ends in finish, which emits the image, puts the tile back for one try from the cache, or
 * reports through fail, and then calls startNext to fill the free place. Columns are wrapped
 * before a tile is queued, so the signals carry the wrapped key and not always the one asked for.
 */
#include "Brimstow/Map/TileSource.h"

#include "BrimstowKit/Log/AppLog.h"

#include <QNetworkDiskCache>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSettings>

#include <algorithm>

namespace app {

// The imagery keys have no default here: when absent they read as empty strings, which hasImagery
// takes as no imagery.
TileSource::Templates TileSource::Templates::read(const QString& settingsFile)
{
    const QSettings settings(settingsFile, QSettings::IniFormat);
    Templates templates;
    templates.standard = settings.value(QStringLiteral("mapStandardTiles"), templates.standard).toString();
    templates.standardAttribution =
        settings.value(QStringLiteral("mapStandardAttribution"), templates.standardAttribution).toString();
    templates.imagery = settings.value(QStringLiteral("mapImageryTiles")).toString();
    templates.imageryAttribution = settings.value(QStringLiteral("mapImageryAttribution")).toString();
    return templates;
}

TileSource::TileSource(Templates templates, const QString& cacheFolder, const QByteArray& userAgent, QObject* parent)
    : QObject(parent), m_templates(std::move(templates)), m_userAgent(userAgent)
{
    // The network manager owns the cache, so it is not deleted by hand.
    auto* cache = new QNetworkDiskCache(&m_network);
    cache->setCacheDirectory(cacheFolder);
    cache->setMaximumCacheSize(cacheBytes);
    m_network.setCache(cache);
}

// Only the column wraps: at zoom 2 the key x = -1, y = 1 fills the template with 2, 3 and 1.
QUrl TileSource::address(const QString& urlTemplate, TileKey key)
{
    QString text = urlTemplate;
    text.replace(QStringLiteral("{z}"), QString::number(key.zoom));
    text.replace(QStringLiteral("{x}"), QString::number(WebMercator::wrappedColumn(key.x, key.zoom)));
    text.replace(QStringLiteral("{y}"), QString::number(key.y));
    return QUrl(text);
}

void TileSource::request(const QObject* asker, const QString& urlTemplate, TileKey key)
{
    // Requests compare by template and wrapped key alone, so at zoom 2 columns -1 and 3 are found
    // as the same tile, whoever asks and whichever try it is.
    const Request asked {urlTemplate, {key.zoom, WebMercator::wrappedColumn(key.x, key.zoom), key.y}, false, {asker}};
    if (m_running.contains(asked))
        return;
    const auto waiting = std::find(m_queue.begin(), m_queue.end(), asked);
    if (waiting != m_queue.end()) {
        if (!waiting->askers.contains(asker))
            waiting->askers.append(asker);
        return;
    }
    // New tiles join at the back, so tiles are fetched in the order asked; only a retry goes to
    // the front.
    m_queue.push_back(asked);
    startNext();
}

void TileSource::keepOnly(const QObject* asker, const QString& urlTemplate, const QSet<TileKey>& wanted)
{
    // Queued keys are already wrapped, so the wanted ones must be too, or a tile seen across the
    // 180th meridian would be dropped.
    QSet<TileKey> wrapped;
    for (const TileKey& key : wanted)
        wrapped.insert({key.zoom, WebMercator::wrappedColumn(key.x, key.zoom), key.y});
    std::erase_if(m_queue, [&](Request& waiting) {
        if (waiting.urlTemplate != urlTemplate || !wrapped.contains(waiting.key))
            waiting.askers.removeOne(asker);
        // The asker is taken off first; the request goes only when nobody else is left on it.
        // Askers are compared as pointers and never called.
        return waiting.askers.isEmpty();
    });
}

void TileSource::startNext()
{
    while (m_running.size() < connections && !m_queue.empty()) {
        Request next = m_queue.front();
        m_queue.pop_front();
        QNetworkRequest request(address(next.urlTemplate, next.key));
        request.setHeader(QNetworkRequest::UserAgentHeader, m_userAgent);
        // Fresh copies come from the cache; stale ones are checked with the server first.
        request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                             next.fromCache ? QNetworkRequest::AlwaysCache : QNetworkRequest::PreferNetwork);
        request.setTransferTimeout(30'000);
        m_running.append(next);
        QNetworkReply* reply = m_network.get(request);
        connect(reply, &QNetworkReply::finished, this, [this, reply, next] { finish(reply, next); });
    }
}

void TileSource::finish(QNetworkReply* reply, Request request)
{
    // This runs inside the reply's own signal, so the reply is deleted later, after its data and
    // status have been read below.
    reply->deleteLater();
    // Leaves the running list before anything else, so that startNext at the end has a free place.
    m_running.removeOne(request);
    // Without an HTTP answer the attribute is unset and reads as 0, which is how an unreachable
    // server is told from one that refused.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() == QNetworkReply::NoError) {
        QImage image;
        if (image.loadFromData(reply->readAll()))
            emit arrived(request.urlTemplate, request.key, image);
        else
            fail(request, QStringLiteral("the answer is no image"));
    } else if (request.fromCache) {
        // A failed cache try ends here, so a tile is tried at most twice.
        fail(request, QStringLiteral("out of reach and not in the cache"));
    } else if (status == 0) {
        // The server is out of reach: a copy the cache holds, however old, comes next.
        request.fromCache = true;
        // At the front, the retry is the next to start. While it is queued, keepOnly can still
        // drop it.
        m_queue.push_front(request);
    } else {
        fail(request, QStringLiteral("the server answered with status %1").arg(status));
    }
    startNext();
}

void TileSource::fail(const Request& request, const QString& reason)
{
    // The server's name only: a template may carry a key of the user's.
    const QString server = address(request.urlTemplate, request.key).host();
    // The reason is part of the entry, so statuses 404 and 503 from one server are logged once
    // each. The signal below is emitted for every failure, logged or not.
    if (!m_logged.contains(server + QLatin1Char('|') + reason)) {
        m_logged.insert(server + QLatin1Char('|') + reason);
        kit::appLog(QStringLiteral("Map tiles from ") + server + QStringLiteral(" are missing: ") + reason
                    + QStringLiteral("; later failures of the kind are not logged."));
    }
    emit failed(request.urlTemplate, request.key, reason);
}

} // namespace app
