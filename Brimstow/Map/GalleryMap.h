#pragma once

#include "Brimstow/Map/MapPin.h"
#include "Brimstow/Map/MapRegion.h"
#include "Brimstow/Map/PinList.h"
#include "Brimstow/Model/GalleryFilter.h"
#include "Brimstow/Values/MapShot.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace app {

class AppModel;

// What the map page shows: the model's located shots that pass the filter with its location
// condition ignored, gathered into pins over the region the map reported when its last move
// ended (before any, over the span of all shots). The shots are read again whenever the filter,
// the number of items or the number of items with photo information changes. The camera frames
// all shots, unless it was set before (from the filter's area, or by the user's first move), and
// frames them again as they change (more arriving from the camera, another filter) until the
// user moves the map.
// A pin or "Filter This Area" narrows the filter to an area and shows the vault page. Main thread
// only.
class GalleryMap : public QObject {
    Q_OBJECT
    Q_MOC_INCLUDE("Brimstow/Model/AppModel.h")
    QML_NAMED_ELEMENT(GalleryMapModel)

    Q_PROPERTY(app::AppModel* model READ model WRITE setModel NOTIFY modelChanged)
    // The pins near the region shown, a row each that stays while its pin does.
    Q_PROPERTY(app::PinList* pins READ pins CONSTANT)
    // All pins, near the region shown or not.
    Q_PROPERTY(int pinCount READ pinCount NOTIFY pinsChanged)
    // The map has reported the end of a move: "Filter This Area" has an area to apply.
    Q_PROPERTY(bool hasRegion READ hasRegion NOTIFY regionChanged)
    Q_PROPERTY(bool framed READ framed NOTIFY framedChanged)

public:
    explicit GalleryMap(QObject* parent = nullptr);

    AppModel* model() const;
    void setModel(AppModel* model);
    PinList* pins() { return &m_pinList; }
    int pinCount() const { return int(m_pins.size()); }
    bool hasRegion() const { return m_region.has_value(); }
    bool framed() const { return m_framed; }
    const QList<MapPin>& allPins() const { return m_pins; }

    // Once, as the page is built: the camera is shown the filter's area when it has one, then the
    // shots are read.
    Q_INVOKABLE void start();
    // The map's region at the end of a move.
    Q_INVOKABLE void moveEnded(double latitude, double longitude, double latitudeDelta, double longitudeDelta);
    // The pin of this shot (decimal text).
    Q_INVOKABLE void choosePin(const QString& shot);
    Q_INVOKABLE void filterThisArea();
    // Escape: back to the vault page, the filter as it is.
    Q_INVOKABLE void leave();

signals:
    void modelChanged();
    void pinsChanged();
    void regionChanged();
    void framedChanged();
    // The camera is to show this region.
    void showRegion(double latitude, double longitude, double latitudeDelta, double longitudeDelta);

private:
    // What the shots are read from: equal inputs, the same shots.
    struct Inputs {
        GalleryFilter filter;
        qsizetype shots = 0;
        qsizetype read = 0;
        friend bool operator==(const Inputs&, const Inputs&) = default;
    };

    void load();
    void recluster();
    void applyArea(const GalleryFilter::MapArea& area);
    void show(const MapRegion& region);
    // Frames the shots read, when nothing but a framing set the camera.
    void frame();

    QPointer<AppModel> m_model;
    std::optional<Inputs> m_inputs;
    QList<MapShot> m_shots;
    QList<MapPin> m_pins;
    PinList m_pinList;
    std::optional<MapRegion> m_region;
    bool m_started = false; // the shots are read from the start on
    bool m_framed = false;
    bool m_cameraSet = false;
    // The last framing asked of the map, and the region the map reported at the end of the move
    // it made (none while that move runs): while the map still shows it, the user has not moved.
    std::optional<MapRegion> m_framing;
    std::optional<MapRegion> m_framedRegion;
};

} // namespace app
