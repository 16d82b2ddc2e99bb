#pragma once

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace app {

class PlaceNames;

// The location block at the end of the info panel: a small map at the photo's position and one
// line under it with the place's name or, while none is known, the coordinates; clicking the line
// opens the position with the desktop's handler of geo: addresses. The name is looked up afresh
// for every position, once both its coordinates are set. Main thread only.
class LocationMap : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(LocationMapModel)

    Q_PROPERTY(double latitude READ latitude WRITE setLatitude NOTIFY positionChanged)
    Q_PROPERTY(double longitude READ longitude WRITE setLongitude NOTIFY positionChanged)
    // Metres above sea level; undefined for none.
    Q_PROPERTY(QVariant altitude READ altitude WRITE setAltitude NOTIFY positionChanged)
    Q_PROPERTY(QString placeName READ placeName NOTIFY placeNameChanged)
    Q_PROPERTY(QString coordinateText READ coordinateText NOTIFY positionChanged)

public:
    explicit LocationMap(QObject* parent = nullptr);
    // Looks names up with `names` rather than the application's.
    explicit LocationMap(PlaceNames& names, QObject* parent = nullptr);

    double latitude() const { return m_latitude; }
    void setLatitude(double latitude);
    double longitude() const { return m_longitude; }
    void setLongitude(double longitude);
    QVariant altitude() const;
    void setAltitude(const QVariant& altitude);
    QString placeName() const { return m_placeName; }
    QString coordinateText() const;

    // "33.85680° S, 151.21530° E · 58 m" in an English locale: five places after the locale's
    // decimal separator, no sign, the hemisphere's letter, the altitude in whole metres.
    static QString coordinateText(double latitude, double longitude, std::optional<double> altitude);
    // The geo: address of a position (RFC 5870), which the desktop hands to its map application.
    static QUrl geoAddress(double latitude, double longitude);

    Q_INVOKABLE void openInMaps() const;

signals:
    void positionChanged();
    void placeNameChanged();

private:
    void lookUpSoon();
    void lookUp();
    static QCoro::Task<> lookUpTask(QPointer<LocationMap> self, PlaceNames* names, double latitude, double longitude,
                                    int generation);

    PlaceNames& m_names;
    double m_latitude = 0;
    double m_longitude = 0;
    std::optional<double> m_altitude;
    QString m_placeName;
    int m_generation = 0;
    bool m_lookUpDue = false;
};

} // namespace app
