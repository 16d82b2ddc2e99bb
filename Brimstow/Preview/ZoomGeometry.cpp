/*
 * Works out the magnification and origin of a picture in a view. The fit is computed afresh from
 * the two sizes on each call, so resize and show read the old zoom and middle point before they
 * store a new size. Each change of size, zoom or position ends in constrain, which settles the
 * origin.
 */
#include "Brimstow/Preview/ZoomGeometry.h"

#include <algorithm>
#include <cmath>

namespace app {

namespace {

bool usable(QSizeF view, QSize picture)
{
    return view.width() > 0 && view.height() > 0 && picture.width() > 0 && picture.height() > 0;
}

} // namespace

double ZoomGeometry::fit() const
{
    if (!usable(m_view, m_picture))
        return 1;
    const double fit = std::min(m_view.width() / m_picture.width(), m_view.height() / m_picture.height());
    // A view infinite in both directions passes usable but gives an infinite ratio here.
    return std::isfinite(fit) && fit > 0 ? fit : 1;
}

double ZoomGeometry::maximum() const
{
    // A fit of 0.1 gives 2, a fit of 0.5 gives 4.
    return std::max(2.0, 8 * fit());
}

double ZoomGeometry::relativeZoom() const
{
    return m_magnification / std::max(fit(), 0.0001);
}

bool ZoomGeometry::zoomedIn() const
{
    return m_magnification > fit() * zoomedInAbove;
}

void ZoomGeometry::resize(QSizeF view)
{
    const bool fitted = !zoomedIn();
    const QPointF middle = pictureAt(QPointF(m_view.width() / 2, m_view.height() / 2));
    m_view = view;
    if (fitted) {
        fitToView();
        return;
    }
    // A larger view can lift the fit above the kept magnification.
    m_magnification = std::clamp(m_magnification, fit(), maximum());
    m_origin = middle - QPointF(m_view.width() / 2, m_view.height() / 2) / m_magnification;
    constrain();
}

void ZoomGeometry::show(QSize picture, bool samePhoto)
{
    const bool keep = samePhoto && zoomedIn() && m_picture.width() > 0 && m_picture.height() > 0;
    const double relative = relativeZoom();
    const QPointF middle = pictureAt(QPointF(m_view.width() / 2, m_view.height() / 2));
    // The spot is kept as a share, since the same photo may come in another pixel size: 500 of
    // 1000 becomes 2000 of 4000. std::max avoids a division by zero while there is no picture.
    const QPointF share(middle.x() / std::max(1, m_picture.width()), middle.y() / std::max(1, m_picture.height()));
    m_picture = picture;
    if (!keep) {
        fitToView();
        return;
    }
    m_magnification = std::min(maximum(), relative * fit());
    const QPointF spot(share.x() * picture.width(), share.y() * picture.height());
    m_origin = spot - QPointF(m_view.width() / 2, m_view.height() / 2) / m_magnification;
    constrain();
}

void ZoomGeometry::magnify(double factor, std::optional<QPointF> at)
{
    double target = factor * m_magnification;
    // The negated test also sends a NaN target to the fit. A zero or negative factor ends there
    // too.
    if (!(target > fit()))
        target = fit();
    target = std::min(target, maximum());
    setMagnification(target, at.value_or(pictureAt(QPointF(m_view.width() / 2, m_view.height() / 2))));
}

void ZoomGeometry::fitToView()
{
    m_magnification = fit();
    m_origin = {};
    constrain();
}

void ZoomGeometry::doubleClick(QPointF at)
{
    if (zoomedIn()) {
        fitToView();
        return;
    }
    // A fit of 0.25 goes to 1, a fit of 0.8 to 1.6.
    setMagnification(std::min(maximum(), std::max(2 * fit(), 1.0)), at);
}

void ZoomGeometry::wheel(double delta, bool precise, QPointF at)
{
    // One notch forward multiplies by 1.1, one precise step by 1.01; ten notches back in one call
    // give 0, which magnify turns into the fit.
    magnify(1 + delta / (precise ? 100.0 : 10.0), at);
}

void ZoomGeometry::pan(QPointF delta)
{
    m_origin -= delta / m_magnification;
    constrain();
}

void ZoomGeometry::setMagnification(double magnification, QPointF at)
{
    // The offset on screen uses the old magnification, the new origin the new one. On one axis,
    // going from 1 to 2 at point 300 with origin 100: the offset is 200 and the origin becomes 300
    // - 200 / 2 = 200.
    const QPointF onScreen = (at - m_origin) * m_magnification;
    m_magnification = magnification;
    m_origin = at - onScreen / m_magnification;
    constrain();
}

// Within the picture where it is larger than the view, centred where it is smaller.
void ZoomGeometry::constrain()
{
    const QSizeF shown = m_view / m_magnification;
    const auto axis = [](double origin, double picture, double shown) {
        // Tested first because std::clamp needs an upper bound that is not below the lower. A
        // picture of 100 with 160 shown gets the origin -30.
        if (picture < shown)
            return (picture - shown) / 2;
        return std::clamp(origin, 0.0, picture - shown);
    };
    m_origin = QPointF(axis(m_origin.x(), m_picture.width(), shown.width()),
                       axis(m_origin.y(), m_picture.height(), shown.height()));
}

} // namespace app
