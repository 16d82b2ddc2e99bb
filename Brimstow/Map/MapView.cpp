/*
 * Draws raster tiles around a camera of latitude, longitude, zoom and bearing, and turns pointer
 * and wheel input into camera changes. Changes of the camera end in moved(), which announces them,
 * asks the source for tiles, schedules a repaint and restarts the rest timer. Pictures come back
 * through take() into m_images, from which updatePaintNode() makes textures; failures go through
 * miss() and are retried later. Positions are worked out in world pixels at a given zoom, and
 * offsets from the view's middle are turned by the bearing to reach the item and by its negative
 * to come back.
 */
#include "Brimstow/Map/MapView.h"

#include "Brimstow/Map/Coastlines.h"

#include <QMatrix4x4>
#include <QMouseEvent>
#include <QQuickWindow>
#include <QSGSimpleRectNode>
#include <QSGSimpleTextureNode>
#include <QSGTexture>
#include <QSGTransformNode>
#include <QTransform>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace app {

namespace {

constexpr int restMilliseconds = 250;
// Not a hard limit: beyond it, the textures the current pass didn't draw are deleted.
constexpr int keptTextures = 128;
constexpr int lowerZooms = 4; // how far down a missing tile is looked for
constexpr int missingMilliseconds = 60'000;

// The tiles' textures, made on the render thread and deleted there with the node.
class TileLayer : public QSGTransformNode {
public:
    ~TileLayer() override { qDeleteAll(textures); }
    QHash<QString, QSGTexture*> textures; // by template and tile
};

QString textureName(const QString& urlTemplate, TileKey key)
{
    return urlTemplate + QLatin1Char('|') + QString::number(key.zoom) + QLatin1Char('/') + QString::number(key.x)
        + QLatin1Char('/') + QString::number(key.y);
}

// Item coordinates grow downwards, so positive degrees turn clockwise on screen: (1, 0) turned by
// 90 becomes (0, 1), straight below. World offsets become view offsets with the bearing, and view
// offsets become world offsets with its negative.
QPointF turned(QPointF point, double degrees)
{
    const double angle = degrees * std::numbers::pi / 180;
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    return {point.x() * c - point.y() * s, point.x() * s + point.y() * c};
}

} // namespace

MapView::MapView(QQuickItem* parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents);
    setAcceptedMouseButtons(Qt::LeftButton);
    m_rest.setSingleShot(true);
    m_rest.setInterval(restMilliseconds);
    connect(&m_rest, &QTimer::timeout, this, [this] {
        // A pointer held still during a drag lets the timer run out, but the move isn't over; the
        // release or the lost grab starts the timer again.
        if (!m_dragging)
            emit moveEnded();
    });
    m_retry.setSingleShot(true);
    connect(&m_retry, &QTimer::timeout, this, [this] {
        // Expired entries go first, so that requestVisible() asks for their tiles again. If others
        // are still waiting, the timer is set for the one that is due soonest, and for at least 1
        // ms.
        m_missing.removeIf([](const auto& entry) { return entry.value().hasExpired(); });
        requestVisible();
        if (!m_missing.isEmpty()) {
            qint64 soonest = missingMilliseconds;
            for (const QDeadlineTimer& deadline : std::as_const(m_missing))
                soonest = std::min(soonest, deadline.remainingTime());
            m_retry.start(int(std::max<qint64>(soonest, 1)));
        }
    });
}

MapView::~MapView()
{
    // The empty set tells the source that this view wants no more tiles. m_source is a QPointer,
    // so it is null if the source was deleted first.
    if (m_source)
        m_source->keepOnly(this, QString(), {});
}

void MapView::setSource(TileSource* source)
{
    if (m_source == source)
        return;
    if (m_source) {
        // Without this, tiles still on their way from the old source would go on reaching take()
        // and miss(). Pictures already held stay, as they are keyed by template rather than by
        // source.
        disconnect(m_source, nullptr, this, nullptr);
        m_source->keepOnly(this, QString(), {});
    }
    m_source = source;
    if (m_source) {
        connect(m_source, &TileSource::arrived, this, &MapView::take);
        connect(m_source, &TileSource::failed, this, &MapView::miss);
    }
    emit sourceChanged();
    requestVisible();
    update();
}

void MapView::setImagery(bool imagery)
{
    if (m_imagery == imagery)
        return;
    m_imagery = imagery;
    emit imageryChanged();
    requestVisible();
    update();
}

void MapView::setBearing(double degrees)
{
    // Brings the bearing into -180 to 180, so 270 is kept as -90, and a full turn from north is no
    // change and emits nothing.
    const double bearing = std::remainder(degrees, 360.0);
    if (bearing == m_bearing)
        return;
    m_bearing = bearing;
    moved();
}

void MapView::setTopInset(double inset)
{
    if (inset == m_topInset)
        return;
    m_topInset = inset;
    emit insetsChanged();
}

void MapView::setBottomInset(double inset)
{
    if (inset == m_bottomInset)
        return;
    m_bottomInset = inset;
    emit insetsChanged();
}

QString MapView::urlTemplate() const
{
    if (!m_source)
        return {};
    const TileSource::Templates& templates = m_source->templates();
    // Asking for imagery from a source without an imagery template falls back to the standard
    // style.
    return m_imagery && !templates.imagery.isEmpty() ? templates.imagery : templates.standard;
}

int MapView::tileZoom() const
{
    // Tiles come in whole zooms, so the nearest one is drawn scaled: 3.4 uses zoom 3 enlarged
    // about 1.32 times, 3.5 uses zoom 4 reduced to about 0.71.
    return std::clamp(int(std::lround(m_zoom)), 0, WebMercator::largestZoom);
}

double MapView::metresPerPixel() const
{
    return WebMercator::metresPerPixel(m_latitude, m_zoom);
}

QPointF MapView::centreWorld(double zoom) const
{
    return WebMercator::worldPoint(m_latitude, m_longitude, zoom);
}

void MapView::setCentreWorld(QPointF world, double zoom)
{
    const QPointF coordinate = WebMercator::coordinate(world, zoom);
    m_longitude = coordinate.x();
    m_latitude = std::clamp(coordinate.y(), -WebMercator::largestLatitude, WebMercator::largestLatitude);
}

void MapView::moved()
{
    emit cameraChanged();
    requestVisible();
    update();
    // Starting a running timer sets it back to its full interval, so a chain of moves gives one
    // moveEnded, 250 ms after the last of them.
    m_rest.start();
}

MapRegion MapView::region() const
{
    const QPointF centre = centreWorld(m_zoom);
    // Mercator stretches latitude towards the poles, so the vertical span is taken from the
    // coordinates of the top and bottom edges. Longitude is linear, and a share of the world's
    // width is enough. As the stretch is uneven, the centre's latitude is not exactly midway
    // between the edges.
    const double top = WebMercator::coordinate(centre - QPointF(0, height() / 2), m_zoom).y();
    const double bottom = WebMercator::coordinate(centre + QPointF(0, height() / 2), m_zoom).y();
    return {m_latitude, m_longitude, top - bottom, std::min(360.0, width() / WebMercator::worldSize(m_zoom) * 360)};
}

QVariantMap MapView::visibleRegion() const
{
    const MapRegion shown = region();
    return {{QStringLiteral("latitude"), shown.latitude},
            {QStringLiteral("longitude"), shown.longitude},
            {QStringLiteral("latitudeDelta"), shown.latitudeDelta},
            {QStringLiteral("longitudeDelta"), shown.longitudeDelta}};
}

void MapView::show(const MapRegion& region)
{
    if (!std::isfinite(region.latitude) || !std::isfinite(region.longitude) || !std::isfinite(region.latitudeDelta)
        || !std::isfinite(region.longitudeDelta))
        return;
    if (width() <= 0 || height() <= 0) {
        m_toShow = region;
        return;
    }
    m_toShow.reset();
    const double latitude = std::clamp(region.latitude, -WebMercator::largestLatitude, WebMercator::largestLatitude);
    const double south = latitude - region.latitudeDelta / 2;
    const double north = latitude + region.latitudeDelta / 2;
    // The region's height and width in world pixels at zoom 0. World y grows southwards, hence
    // south minus north.
    const double rows = WebMercator::worldPoint(south, 0, 0).y() - WebMercator::worldPoint(north, 0, 0).y();
    const double columns = WebMercator::worldSize(0) * region.longitudeDelta / 360;
    // The band the controls leave free, never thinner than a tenth of the view.
    const double band = std::max(height() - m_topInset - m_bottomInset, height() / 10);
    // Each zoom step doubles the pixels, so log2 of the available over the needed size is the zoom
    // that just fits. A band of 800 over 100 rows gives 3, a width of 1024 over 256 columns gives
    // 2, and the smaller, 2, shows both. The tiny floor keeps a region without a span from
    // dividing by zero; the clamp then stops it at the largest zoom.
    double zoom = std::min(std::log2(band / std::max(rows, 1e-9)), std::log2(width() / std::max(columns, 1e-9)));
    // A NaN must not reach std::clamp, which needs values it can order.
    if (!std::isfinite(zoom))
        zoom = smallestZoom;
    m_zoom = std::clamp(zoom, smallestZoom, double(WebMercator::largestZoom));
    // The region's centre goes to the middle of the band, which lies this far below the view's.
    const QPointF below(0, (m_topInset - m_bottomInset) / 2);
    // With insets of 100 at the top and 40 at the bottom, the band's middle lies 30 pixels below
    // the view's. The camera therefore goes 30 pixels above the region's centre on screen, an
    // offset turned back into world directions.
    setCentreWorld(WebMercator::worldPoint(latitude, region.longitude, m_zoom) - turned(below, -m_bearing), m_zoom);
    moved();
}

void MapView::showRegion(double latitude, double longitude, double latitudeDelta, double longitudeDelta)
{
    show({latitude, longitude, latitudeDelta, longitudeDelta});
}

void MapView::centreOn(double latitude, double longitude, double zoom)
{
    m_toShow.reset();
    m_latitude = std::clamp(latitude, -WebMercator::largestLatitude, WebMercator::largestLatitude);
    m_longitude = std::remainder(longitude, 360.0);
    m_zoom = std::clamp(zoom, smallestZoom, double(WebMercator::largestZoom));
    moved();
}

void MapView::zoomAt(double steps, QPointF at)
{
    const double zoom = std::clamp(m_zoom + steps, smallestZoom, double(WebMercator::largestZoom));
    // At either zoom limit nothing moves, so no signal is sent and the rest timer is left alone.
    if (zoom == m_zoom)
        return;
    // The world point under `at` stays under it.
    const QPointF offset = turned(at - QPointF(width() / 2, height() / 2), -m_bearing);
    // World pixels double with each step, while the offset on screen stays the same. With the
    // centre at 1000 and the pointer 100 to its right, one step in takes the point from 1100 to
    // 2200, and the new centre is 2100.
    const QPointF under = (centreWorld(m_zoom) + offset) * std::exp2(zoom - m_zoom);
    m_zoom = zoom;
    setCentreWorld(under - offset, zoom);
    moved();
}

void MapView::zoomBy(double steps)
{
    zoomAt(steps, QPointF(width() / 2, height() / 2));
}

void MapView::turnAt(double degrees, QPointF at)
{
    if (degrees == 0 || !std::isfinite(degrees))
        return;
    // The world point under `at` stays under it.
    const QPointF from = at - QPointF(width() / 2, height() / 2);
    // This has to be worked out with the old bearing, before the next line changes it; the new
    // centre is then found from the same point with the new one.
    const QPointF under = centreWorld(m_zoom) + turned(from, -m_bearing);
    m_bearing = std::remainder(m_bearing + degrees, 360.0);
    setCentreWorld(under - turned(from, -m_bearing), m_zoom);
    moved();
}

void MapView::panBy(QPointF delta)
{
    // Dragging the map to the right brings what lies to the left into the middle, so the centre
    // moves against the delta.
    setCentreWorld(centreWorld(m_zoom) - turned(delta, -m_bearing), m_zoom);
    moved();
}

QPointF MapView::pointOf(double latitude, double longitude) const
{
    const double size = WebMercator::worldSize(m_zoom);
    QPointF offset = WebMercator::worldPoint(latitude, longitude, m_zoom) - centreWorld(m_zoom);
    // Takes the offset to within half a world either way: in a world 1024 pixels wide, 900 to the
    // right becomes 124 to the left.
    offset.setX(std::remainder(offset.x(), size));
    return turned(offset, m_bearing) + QPointF(width() / 2, height() / 2);
}

QPointF MapView::coordinateAt(QPointF point) const
{
    const QPointF offset = turned(point - QPointF(width() / 2, height() / 2), -m_bearing);
    return WebMercator::coordinate(centreWorld(m_zoom) + offset, m_zoom);
}

QList<TileKey> MapView::visibleTiles() const
{
    if (width() <= 0 || height() <= 0)
        return {};
    const int zoom = tileZoom();
    const double scale = std::exp2(m_zoom - zoom);
    // A turned view shows what lies within its diagonal.
    const double across = m_bearing == 0 ? width() : std::hypot(width(), height());
    const double down = m_bearing == 0 ? height() : across;
    const QPointF centre = centreWorld(zoom);
    // One pixel at the tiles' zoom is drawn as `scale` item pixels, so the view's size is divided
    // by it to get the rectangle to cover.
    return WebMercator::tilesCovering(QRectF(centre - QPointF(across, down) / scale / 2, QSizeF(across, down) / scale),
                                      zoom);
}

std::optional<std::pair<MapView::ImageKey, QRectF>> MapView::pictureFor(const QString& urlTemplate, TileKey key) const
{
    // The column may lie outside the world where the map repeats itself; pictures are held by
    // wrapped column, so each copy finds the same one.
    const TileKey own {key.zoom, WebMercator::wrappedColumn(key.x, key.zoom), key.y};
    for (int down = 0; down <= std::min(lowerZooms, own.zoom); ++down) {
        // Each zoom down halves both numbers. The loop stops at zoom 0, however many steps are
        // allowed.
        const TileKey lower {own.zoom - down, own.x >> down, own.y >> down};
        const ImageKey name {urlTemplate, lower};
        if (!m_images.contains(name))
            continue;
        // The part of the lower tile this tile covers.
        const double part = double(WebMercator::tileSize) / (1 << down);
        // Column 13 taken two zooms down lies in column 3, which covers columns 12 to 15. It is
        // the second of those four, so the part starts one quarter of the way across the picture.
        return std::pair {name,
                          QRectF((own.x - (lower.x << down)) * part, (own.y - (lower.y << down)) * part, part, part)};
    }
    return std::nullopt;
}

void MapView::requestVisible()
{
    const QString from = urlTemplate();
    // A hidden view has an empty list, so the call below also withdraws what it wanted before.
    const QList<TileKey> tiles = isVisible() ? visibleTiles() : QList<TileKey> {};
    int shown = 0;
    QSet<TileKey> wanted;
    for (const TileKey& key : tiles) {
        const TileKey own {key.zoom, WebMercator::wrappedColumn(key.x, key.zoom), key.y};
        if (m_images.contains({from, own})) {
            ++shown;
        } else if (m_source) {
            // A tile that lately failed stays among the wanted ones but isn't requested before its
            // time is up. A tile still on its way is requested again at every call, so the source
            // has to cope with repeats.
            wanted.insert(own);
            const auto missing = m_missing.constFind({from, own});
            if (missing == m_missing.cend() || missing->hasExpired())
                m_source->request(this, from, own);
        }
    }
    if (m_source)
        m_source->keepOnly(this, from, wanted);
    if (shown != m_shownTiles || tiles.size() != m_tilesInView) {
        m_shownTiles = shown;
        m_tilesInView = int(tiles.size());
        emit shownTilesChanged();
    }
}

void MapView::take(const QString& urlTemplate, TileKey key, const QImage& image)
{
    const ImageKey name {urlTemplate, key};
    m_missing.remove(name);
    // A picture that comes again replaces the old one but keeps its place in the queue. Each key
    // is thus queued once, and m_arrival and m_images hold the same keys.
    if (!m_images.contains(name))
        m_arrival.push_back(name);
    m_images.insert(name, image);
    while (m_arrival.size() > size_t(heldImages)) {
        m_images.remove(m_arrival.front());
        m_arrival.pop_front();
    }
    // Tiles of the style not shown now are kept for a switch back, but need no repaint.
    if (urlTemplate == this->urlTemplate()) {
        requestVisible();
        update();
    }
}

void MapView::miss(const QString& urlTemplate, TileKey key)
{
    // The forgotten ones go as others come, so that the list stays short.
    m_missing.removeIf([](const auto& entry) { return entry.value().hasExpired(); });
    m_missing.insert({urlTemplate, key}, QDeadlineTimer(missingMilliseconds));
    // A running timer is set for an earlier failure, which is due before this one, and its handler
    // goes on to the later ones.
    if (!m_retry.isActive())
        m_retry.start(missingMilliseconds);
}

void MapView::itemChange(ItemChange change, const ItemChangeData& data)
{
    QQuickItem::itemChange(change, data);
    // Becoming visible asks for the tiles in view; being hidden gives them up.
    if (change == ItemVisibleHasChanged)
        requestVisible();
}

void MapView::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (m_toShow && width() > 0 && height() > 0) {
        show(*m_toShow);
        return;
    }
    if (newGeometry.size() != oldGeometry.size()) {
        requestVisible();
        update();
        // A resize shows another region: like a move, it ends once the view has come to rest. The
        // first size is no move.
        if (!oldGeometry.size().isEmpty())
            m_rest.start();
    }
}

// Runs on the render thread while the main thread waits, which is why it may read the view's
// members. The child nodes are built anew each time, while the textures stay in the layer and are
// reused.
QSGNode* MapView::updatePaintNode(QSGNode* old, UpdatePaintNodeData*)
{
    auto* layer = static_cast<TileLayer*>(old);
    if (!layer)
        layer = new TileLayer;
    while (QSGNode* child = layer->firstChild()) {
        layer->removeChildNode(child);
        delete child;
    }
    QTransform turn;
    // Puts the origin at the view's middle and turns about it, so the children are placed relative
    // to the centre, as if the map were unturned.
    turn.translate(width() / 2, height() / 2);
    turn.rotate(m_bearing);
    layer->setMatrix(QMatrix4x4(turn));

    // The sea under everything, turned or not, for the moment before the base's tiles are drawn.
    const double reach = std::hypot(width(), height()) / 2;
    layer->appendChildNode(new QSGSimpleRectNode(QRectF(-reach, -reach, 2 * reach, 2 * reach), Coastlines::sea));

    const QString from = urlTemplate();
    const int zoom = tileZoom();
    const double scale = std::exp2(m_zoom - zoom);
    const QPointF centre = centreWorld(zoom);
    QSet<QString> used;
    for (const TileKey& key : visibleTiles()) {
        // A tile with no picture of its own or of a lower zoom shows the coastlines.
        const auto picture = pictureFor(from, key);
        // Named after the tile the picture belongs to, so neighbours drawn from one lower tile
        // share its texture. Coastline textures get names of their own, so a picture that arrives
        // later isn't hidden by them.
        const QString name = picture
            ? textureName(from, picture->first.key)
            : textureName(QString(), {key.zoom, WebMercator::wrappedColumn(key.x, key.zoom), key.y});
        QSGTexture*& texture = layer->textures[name];
        if (!texture) {
            texture =
                window()->createTextureFromImage(picture ? m_images.value(picture->first) : Coastlines::tile(key));
        }
        used.insert(name);
        auto* node = new QSGSimpleTextureNode;
        // The node doesn't own its texture by default, so deleting the nodes at the next pass
        // leaves the texture in the layer.
        node->setTexture(texture);
        node->setFiltering(QSGTexture::Linear);
        node->setSourceRect(picture ? picture->second : QRectF(0, 0, WebMercator::tileSize, WebMercator::tileSize));
        // Uses the unwrapped column, so copies of the world line up side by side instead of
        // landing on each other.
        const QPointF corner = (QPointF(key.x, key.y) * WebMercator::tileSize - centre) * scale;
        // A hair of overlap hides the seams between tiles drawn at a fractional scale.
        const double side = WebMercator::tileSize * scale;
        node->setRect(QRectF(corner, QSizeF(side, side)).adjusted(0, 0, 0.5, 0.5));
        layer->appendChildNode(node);
    }
    // Textures in use stay even if they alone exceed the limit. The nodes that pointed at the
    // others were deleted at the start of this pass.
    if (layer->textures.size() > keptTextures) {
        for (auto it = layer->textures.begin(); it != layer->textures.end();) {
            if (used.contains(it.key())) {
                ++it;
            } else {
                delete it.value();
                it = layer->textures.erase(it);
            }
        }
    }
    return layer;
}

void MapView::mousePressEvent(QMouseEvent* event)
{
    m_pressed = event->position();
    m_dragging = true;
    // No move may end while the button is down.
    m_rest.stop();
    event->accept();
}

void MapView::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF delta = event->position() - m_pressed;
    // Each event pans by the distance since the last one, so the point moves along with the
    // pointer.
    m_pressed = event->position();
    panBy(delta);
    event->accept();
}

void MapView::mouseReleaseEvent(QMouseEvent* event)
{
    m_dragging = false;
    // Also after a click that moved nothing, so moveEnded follows every release once the view
    // rests.
    m_rest.start();
    event->accept();
}

void MapView::mouseUngrabEvent()
{
    // A pinch took the pointer over: the drag ends here, and the move at rest.
    if (!m_dragging)
        return;
    m_dragging = false;
    m_rest.start();
}

void MapView::wheelEvent(QWheelEvent* event)
{
    // One notch of a wheel (120 eighths of a degree) is half a zoom step.
    zoomAt(event->angleDelta().y() / 240.0, event->position());
    event->accept();
}

} // namespace app
