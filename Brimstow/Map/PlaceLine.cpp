#include "Brimstow/Map/PlaceLine.h"

#include "Brimstow/Map/PlaceNames.h"
#include "BrimstowKit/Async/Spawn.h"

namespace app {

PlaceLine::PlaceLine(QObject* parent) : PlaceLine(PlaceNames::shared(), parent)
{
}

PlaceLine::PlaceLine(PlaceNames& names, QObject* parent) : QObject(parent), m_names(names)
{
}

void PlaceLine::setLatitude(double latitude)
{
    if (latitude == m_latitude)
        return;
    m_latitude = latitude;
    emit positionChanged();
    lookUpSoon();
}

void PlaceLine::setLongitude(double longitude)
{
    if (longitude == m_longitude)
        return;
    m_longitude = longitude;
    emit positionChanged();
    lookUpSoon();
}

void PlaceLine::lookUpSoon()
{
    // A new position comes as a latitude and a longitude, one after the other: the look-up waits
    // for both, so that the half-changed position between them is not looked up.
    if (m_lookUpDue)
        return;
    m_lookUpDue = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_lookUpDue = false;
            lookUp();
        },
        Qt::QueuedConnection);
}

void PlaceLine::lookUp()
{
    const QString key = PlaceNames::positionKey(m_latitude, m_longitude);
    if (key == m_key)
        return;
    m_key = key;
    kit::spawn(lookUpTask, QPointer<PlaceLine>(this), &m_names, m_latitude, m_longitude, key);
}

QCoro::Task<> PlaceLine::lookUpTask(QPointer<PlaceLine> self, PlaceNames* names, double latitude, double longitude,
                                    QString key)
{
    const std::optional<QString> name = co_await names->placeLine(latitude, longitude);
    // The answer of a key that changed meanwhile is not shown.
    if (!self || self->m_key != key)
        co_return;
    const QString shown = name.value_or(QString());
    if (shown != self->m_name) {
        self->m_name = shown;
        emit self->nameChanged();
    }
}

} // namespace app
