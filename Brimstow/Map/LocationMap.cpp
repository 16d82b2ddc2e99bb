#include "Brimstow/Map/LocationMap.h"

#include "Brimstow/Map/PlaceNames.h"
#include "BrimstowKit/Async/Spawn.h"

#include <QDesktopServices>
#include <QLocale>

#include <cmath>

namespace app {

LocationMap::LocationMap(QObject* parent) : LocationMap(PlaceNames::shared(), parent)
{
}

LocationMap::LocationMap(PlaceNames& names, QObject* parent) : QObject(parent), m_names(names)
{
}

void LocationMap::setLatitude(double latitude)
{
    if (latitude == m_latitude)
        return;
    m_latitude = latitude;
    emit positionChanged();
    lookUpSoon();
}

void LocationMap::setLongitude(double longitude)
{
    if (longitude == m_longitude)
        return;
    m_longitude = longitude;
    emit positionChanged();
    lookUpSoon();
}

void LocationMap::lookUpSoon()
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

QVariant LocationMap::altitude() const
{
    return m_altitude ? QVariant(*m_altitude) : QVariant();
}

void LocationMap::setAltitude(const QVariant& altitude)
{
    bool number = false;
    const double metres = altitude.toDouble(&number);
    const std::optional<double> given =
        altitude.isValid() && number && std::isfinite(metres) ? std::optional<double>(metres) : std::nullopt;
    if (given == m_altitude)
        return;
    m_altitude = given;
    emit positionChanged();
}

QString LocationMap::coordinateText() const
{
    return coordinateText(m_latitude, m_longitude, m_altitude);
}

QString LocationMap::coordinateText(double latitude, double longitude, std::optional<double> altitude)
{
    const QLocale locale;
    const QString degreesNorthOrSouth = locale.toString(std::abs(latitude), 'f', 5);
    const QString degreesEastOrWest = locale.toString(std::abs(longitude), 'f', 5);
    //: A latitude and a longitude in degrees.
    const QString position = latitude >= 0 ? (longitude >= 0 ? tr("%1° N, %2° E") : tr("%1° N, %2° W"))
                                           : (longitude >= 0 ? tr("%1° S, %2° E") : tr("%1° S, %2° W"));
    const QString text = position.arg(degreesNorthOrSouth, degreesEastOrWest);
    if (!altitude)
        return text;
    //: A position, then its height above sea level in metres.
    return tr("%1 · %2 m").arg(text, locale.toString(std::llround(*altitude)));
}

QUrl LocationMap::geoAddress(double latitude, double longitude)
{
    return QUrl(QStringLiteral("geo:") + QString::number(latitude, 'f', 6) + QLatin1Char(',')
                + QString::number(longitude, 'f', 6));
}

void LocationMap::openInMaps() const
{
    QDesktopServices::openUrl(geoAddress(m_latitude, m_longitude));
}

void LocationMap::lookUp()
{
    kit::spawn(lookUpTask, QPointer<LocationMap>(this), &m_names, m_latitude, m_longitude, ++m_generation);
}

QCoro::Task<> LocationMap::lookUpTask(QPointer<LocationMap> self, PlaceNames* names, double latitude, double longitude,
                                      int generation)
{
    const std::optional<QString> line = co_await names->mapLine(latitude, longitude);
    // The answer for a position that changed meanwhile is not shown; none brings the coordinates back.
    if (!self || self->m_generation != generation)
        co_return;
    const QString shown = line.value_or(QString());
    if (shown != self->m_placeName) {
        self->m_placeName = shown;
        emit self->placeNameChanged();
    }
}

} // namespace app
