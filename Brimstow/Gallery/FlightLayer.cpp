/*
 * Passes the model's current flight on to the view and the window's geometry back to the model.
 * The flight is read from the model's state at each call, with neutral values when there is no
 * model or flight, while the window's size and origin are also kept here so that a model set later
 * receives them.
 */
#include "Brimstow/Gallery/FlightLayer.h"

#include "Brimstow/Model/AppModel.h"
#include "Brimstow/Model/ModelRebinding.h"

#include <algorithm>

namespace app {

FlightLayer::FlightLayer(QObject* parent) : QObject(parent)
{
}

AppModel* FlightLayer::model() const
{
    return m_model.data();
}

void FlightLayer::setModel(AppModel* model)
{
    if (!rebindModel(this, m_model, model))
        return;
    // The size and origin may have been reported before this model was set, so they are handed
    // over now.
    if (m_model) {
        connect(m_model, &AppModel::flightChanged, this, &FlightLayer::flightChanged);
        m_model->flightGeometry().windowSize = m_windowSize;
        m_model->flightGeometry().windowOrigin = m_windowOrigin;
    }
    emit modelChanged();
    emit flightChanged();
}

void FlightLayer::setWindowSize(QSizeF size)
{
    if (size == m_windowSize)
        return;
    m_windowSize = size;
    if (m_model)
        m_model->flightGeometry().windowSize = size;
    emit windowSizeChanged();
}

void FlightLayer::setWindowOrigin(QPointF origin)
{
    if (origin == m_windowOrigin)
        return;
    m_windowOrigin = origin;
    if (m_model)
        m_model->flightGeometry().windowOrigin = origin;
    emit windowSizeChanged();
}

int FlightLayer::serial() const
{
    return m_model && m_model->state().flight ? m_model->state().flight->serial : -1;
}

QImage FlightLayer::image() const
{
    return m_model && m_model->state().flight ? m_model->state().flight->image : QImage();
}

QRectF FlightLayer::from() const
{
    return m_model && m_model->state().flight ? m_model->state().flight->from : QRectF();
}

QRectF FlightLayer::to() const
{
    return m_model && m_model->state().flight ? m_model->state().flight->to : QRectF();
}

QRectF FlightLayer::pictureFrame(QRectF clip) const
{
    return pictureFrame(image().size(), clip);
}

QRectF FlightLayer::pictureFrame(QSize picture, QRectF clip)
{
    // At least 1, so that an empty picture does not divide by zero.
    const double width = std::max(picture.width(), 1);
    const double height = std::max(picture.height(), 1);
    // The larger ratio fills the clip: a 300 by 200 picture in 100 by 100 takes 0.5, becomes 150
    // by 100 and starts at x -25.
    const double scale = std::max(clip.width() / width, clip.height() / height);
    return QRectF((clip.width() - width * scale) / 2, (clip.height() - height * scale) / 2, width * scale,
                  height * scale);
}

void FlightLayer::landed(int serial)
{
    // A late landing of an earlier flight has another serial and must not end the current one.
    if (m_model && m_model->state().flight && m_model->state().flight->serial == serial)
        m_model->setFlight(std::nullopt);
}

} // namespace app
