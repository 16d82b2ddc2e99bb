#pragma once

#include "Brimstow/Map/MapRegion.h"
#include "Brimstow/Map/TileSource.h"
#include "Brimstow/Map/WebMercator.h"

#include <QDeadlineTimer>
#include <QHash>
#include <QImage>
#include <QPointer>
#include <QQuickItem>
#include <QSet>
#include <QTimer>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <deque>
#include <optional>

namespace app {

// A map of our own: raster tiles of a TileSource placed in Web Mercator as scene-graph textures,
// centred on a coordinate at a fractional zoom and turned by a bearing. Dragging pans, the wheel
// zooms about the pointer; pinch and the stepper call zoomAt and zoomBy, a pinch's turn turnAt. A tile not there yet is
// drawn from a lower zoom's tile the view holds, else from the coastlines. Tiles are asked for only
// while the view is visible, so a map kept for later fetches nothing meanwhile. Every move
// ends with moveEnded once the view has come to rest, the moment pins are rebuilt. Main thread
// only, as QQuickItem is.
class MapView : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(app::TileSource* source READ source WRITE setSource NOTIFY sourceChanged)
    // Imagery rather than the standard style, when the source has an imagery template.
    Q_PROPERTY(bool imagery READ imagery WRITE setImagery NOTIFY imageryChanged)
    Q_PROPERTY(double latitude READ latitude NOTIFY cameraChanged)
    Q_PROPERTY(double longitude READ longitude NOTIFY cameraChanged)
    Q_PROPERTY(double zoom READ zoom NOTIFY cameraChanged)
    // Degrees the map is turned clockwise: north lies this far clockwise from the view's top (at 90
    // it points right). The compass's needle points there; a click on it turns north back up.
    Q_PROPERTY(double bearing READ bearing WRITE setBearing NOTIFY cameraChanged)
    // The bands along the top and the bottom that controls cover: a region shown is fitted between
    // them.
    Q_PROPERTY(double topInset READ topInset WRITE setTopInset NOTIFY insetsChanged)
    Q_PROPERTY(double bottomInset READ bottomInset WRITE setBottomInset NOTIFY insetsChanged)
    // Metres one item pixel spans at the centre, for the scale bar.
    Q_PROPERTY(double metresPerPixel READ metresPerPixel NOTIFY cameraChanged)
    // Tiles drawn from their own zoom's picture, of the tiles in view.
    Q_PROPERTY(int shownTiles READ shownTiles NOTIFY shownTilesChanged)
    Q_PROPERTY(int tilesInView READ tilesInView NOTIFY shownTilesChanged)

public:
    static constexpr double smallestZoom = 1;
    static constexpr int heldImages = 256;

    explicit MapView(QQuickItem* parent = nullptr);
    ~MapView() override;

    TileSource* source() const { return m_source; }
    void setSource(TileSource* source);
    bool imagery() const { return m_imagery; }
    void setImagery(bool imagery);
    double latitude() const { return m_latitude; }
    double longitude() const { return m_longitude; }
    double zoom() const { return m_zoom; }
    double bearing() const { return m_bearing; }
    void setBearing(double degrees);
    double topInset() const { return m_topInset; }
    void setTopInset(double inset);
    double bottomInset() const { return m_bottomInset; }
    void setBottomInset(double inset);
    double metresPerPixel() const;
    int shownTiles() const { return m_shownTiles; }
    int tilesInView() const { return m_tilesInView; }

    // The region the view shows, its spans those of the unturned view.
    MapRegion region() const;
    // The same as {latitude, longitude, latitudeDelta, longitudeDelta}.
    Q_INVOKABLE QVariantMap visibleRegion() const;
    // Centres the band between the insets on a region, zoomed as far in as shows all of it there; a
    // view without a size yet does so once it has one. A region with a centre or span that is not
    // a finite number is ignored.
    void show(const MapRegion& region);
    Q_INVOKABLE void showRegion(double latitude, double longitude, double latitudeDelta, double longitudeDelta);
    Q_INVOKABLE void centreOn(double latitude, double longitude, double zoom);
    // Zooms by steps (one doubles the scale) about a point of the item, which stays where it is.
    Q_INVOKABLE void zoomAt(double steps, QPointF at);
    Q_INVOKABLE void zoomBy(double steps);
    // Turns the map clockwise by degrees about a point of the item, which stays where it is.
    Q_INVOKABLE void turnAt(double degrees, QPointF at);
    Q_INVOKABLE void panBy(QPointF delta);
    // Where a coordinate lies in the item; the copy of the world nearest the centre.
    Q_INVOKABLE QPointF pointOf(double latitude, double longitude) const;
    Q_INVOKABLE QPointF coordinateAt(QPointF point) const; // (longitude, latitude)

signals:
    void sourceChanged();
    void imageryChanged();
    void cameraChanged();
    void insetsChanged();
    void shownTilesChanged();
    void moveEnded();

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;
    void wheelEvent(QWheelEvent* event) override;

private:
    struct ImageKey {
        QString urlTemplate;
        TileKey key;
        friend bool operator==(const ImageKey&, const ImageKey&) = default;
        friend size_t qHash(const ImageKey& image, size_t seed = 0) noexcept
        {
            return qHashMulti(seed, image.urlTemplate, image.key);
        }
    };

    QString urlTemplate() const;
    int tileZoom() const;
    // The centre in world pixels at a zoom.
    QPointF centreWorld(double zoom) const;
    void setCentreWorld(QPointF world, double zoom);
    void moved();
    void requestVisible();
    void take(const QString& urlTemplate, TileKey key, const QImage& image);
    void miss(const QString& urlTemplate, TileKey key);
    QList<TileKey> visibleTiles() const;
    // The picture to draw a tile from: its own, else the nearest lower zoom's, with the part of it.
    std::optional<std::pair<ImageKey, QRectF>> pictureFor(const QString& urlTemplate, TileKey key) const;

    QPointer<TileSource> m_source;
    bool m_imagery = false;
    double m_latitude = 20;
    double m_longitude = 0;
    double m_zoom = 2;
    double m_bearing = 0;
    double m_topInset = 0;
    double m_bottomInset = 0;
    int m_shownTiles = 0;
    int m_tilesInView = 0;
    QPointF m_pressed;
    bool m_dragging = false;
    QTimer m_rest;
    std::optional<MapRegion> m_toShow;
    // The tiles' pictures by wrapped column, in the order they came (the oldest go first).
    QHash<ImageKey, QImage> m_images;
    std::deque<ImageKey> m_arrival;
    // Tiles the source could not give, not asked for again before their time is up, so that a
    // server out of reach or without them is not asked at every move.
    QHash<ImageKey, QDeadlineTimer> m_missing;
    // Asks for the tiles in view again once the first of the missing ones may be asked for.
    QTimer m_retry;
};

} // namespace app
