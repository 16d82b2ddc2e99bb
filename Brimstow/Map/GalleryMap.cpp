/*
 * Ties the model, the map view and the pins together. Model signals run load(), which reads the
 * shots, clusters them and may ask the view for a new framing through showRegion; the view reports
 * back with moveEnded(), which stores the region and clusters again. m_framing and m_framedRegion
 * tell a move made by a framing from a later one.
 */
#include "Brimstow/Map/GalleryMap.h"

#include "Brimstow/Model/AppModel.h"
#include "Brimstow/Model/ModelRebinding.h"

#include <algorithm>
#include <cmath>

namespace app {

namespace {

// Pins this far beyond the region shown, in spans of it, are handed to the view, so that a pan
// brings none in from nothing before its end reclusters.
constexpr double nearby = 1;

bool near(const MapPin& pin, const std::optional<MapRegion>& region)
{
    if (!region)
        return true;
    // The remainder takes the short way round: 179 and -179 are 2 degrees apart, not 358.
    const double across = std::abs(std::remainder(pin.longitude - region->longitude, 360.0));
    // The limit is 1.5 spans from the centre: 10 degrees of latitude around 50 take in pins from
    // 35 to 65.
    return std::abs(pin.latitude - region->latitude) <= region->latitudeDelta * (0.5 + nearby)
        && across <= region->longitudeDelta * (0.5 + nearby);
}

} // namespace

GalleryMap::GalleryMap(QObject* parent) : QObject(parent)
{
}

AppModel* GalleryMap::model() const
{
    return m_model;
}

void GalleryMap::setModel(AppModel* model)
{
    if (!rebindModel(this, m_model, model))
        return;
    // Another model may have equal inputs; forgetting the old ones makes load() read its shots
    // anyway.
    m_inputs.reset();
    if (m_model) {
        connect(m_model, &AppModel::filterChanged, this, &GalleryMap::load);
        connect(m_model, &AppModel::itemsChanged, this, &GalleryMap::load);
        connect(m_model, &AppModel::shotInfoChanged, this, &GalleryMap::load);
    }
    emit modelChanged();
    load();
}

void GalleryMap::start()
{
    if (!m_model || m_started)
        return;
    m_started = true;
    const GalleryFilter::Location& location = m_model->state().filter.location;
    // This must come before load(): show() marks the camera as set, so frame() leaves the filter's
    // area in view.
    if (location.kind == GalleryFilter::Location::Kind::region)
        show(MapRegion::showing(location.area));
    load();
}

void GalleryMap::show(const MapRegion& region)
{
    m_cameraSet = true;
    emit showRegion(region.latitude, region.longitude, region.latitudeDelta, region.longitudeDelta);
}

void GalleryMap::load()
{
    if (!m_model || !m_started)
        return;
    const ModelState& state = m_model->state();
    Inputs inputs {state.filter, state.items.size(), state.shotInfo.size()};
    if (m_inputs == inputs)
        return;
    m_inputs = std::move(inputs);
    m_shots = m_model->mapShots();
    recluster();
    frame();
}

void GalleryMap::frame()
{
    const std::optional<MapRegion> framing = MapRegion::framing(m_shots);
    if (!framing || framing == m_framing)
        return;
    const bool untouched = !m_framed && !m_cameraSet && !m_region;
    // The map still shows the last framing, or is still moving to it.
    const bool followed = m_framing && (!m_framedRegion || m_framedRegion == m_region);
    if (!untouched && !followed)
        return;
    // Stored before show(), so that a moveEnded() arriving during its signal is already taken as
    // this framing's.
    m_framing = framing;
    m_framedRegion.reset();
    if (!m_framed) {
        m_framed = true;
        emit framedChanged();
    }
    show(*framing);
}

void GalleryMap::recluster()
{
    const std::optional<MapRegion> span = m_region ? m_region : MapRegion::framing(m_shots);
    // The full set is kept for choosePin() and the count; the list gets just the near ones. A
    // region of 6 by 8 degrees is grouped into cells of 1 degree.
    m_pins = span ? MapPin::cluster(m_shots, span->latitudeDelta, span->longitudeDelta) : QList<MapPin> {};
    QList<MapPin> shown;
    for (const MapPin& pin : std::as_const(m_pins)) {
        if (near(pin, m_region))
            shown.append(pin);
    }
    m_pinList.show(shown);
    emit pinsChanged();
}

void GalleryMap::moveEnded(double latitude, double longitude, double latitudeDelta, double longitudeDelta)
{
    const bool had = m_region.has_value();
    m_region = MapRegion {latitude, longitude, latitudeDelta, longitudeDelta};
    m_cameraSet = true;
    // The first end of a move after a framing is that framing's; a later one, another move's.
    if (m_framing && !m_framedRegion)
        m_framedRegion = m_region;
    else
        m_framing.reset();
    // The region is never cleared again, so hasRegion changes just this once.
    if (!had)
        emit regionChanged();
    recluster();
}

void GalleryMap::choosePin(const QString& shot)
{
    bool number = false;
    const uint64_t id = shot.toULongLong(&number);
    // A pin has the id of its newest shot, so the id of another shot gathered in it finds nothing.
    // Text that is no number parses as 0, hence the separate check.
    const auto pin = std::find_if(m_pins.cbegin(), m_pins.cend(), [id](const MapPin& one) { return one.id == id; });
    if (number && pin != m_pins.cend())
        applyArea(pin->area);
}

void GalleryMap::filterThisArea()
{
    if (m_region)
        applyArea(m_region->area());
}

void GalleryMap::applyArea(const GalleryFilter::MapArea& area)
{
    if (!m_model)
        return;
    GalleryFilter filter = m_model->state().filter;
    filter.location = GalleryFilter::Location::region(area);
    // `area` may refer into m_pins, which a load() set off by this call would replace, so it is
    // not to be used from here on. The page changes last, with the filter already in place.
    m_model->setFilter(std::move(filter));
    m_model->setPage(Page::vault);
}

void GalleryMap::leave()
{
    if (m_model)
        m_model->setPage(Page::vault);
}

} // namespace app
