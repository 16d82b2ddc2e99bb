#pragma once

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace app {

class PlaceNames;

// The place line of the preview's title: the name of the town or city a shot was taken in, looked
// up (and remembered) by its position key whenever that key changes, once both coordinates of a new
// position are set. The name shown stays until
// the new answer comes; an answer of none empties it. Main thread only.
class PlaceLine : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(PlaceLineModel)

    Q_PROPERTY(double latitude READ latitude WRITE setLatitude NOTIFY positionChanged)
    Q_PROPERTY(double longitude READ longitude WRITE setLongitude NOTIFY positionChanged)
    Q_PROPERTY(QString name READ name NOTIFY nameChanged)

public:
    explicit PlaceLine(QObject* parent = nullptr);
    // Looks names up with `names` rather than the application's.
    explicit PlaceLine(PlaceNames& names, QObject* parent = nullptr);

    double latitude() const { return m_latitude; }
    void setLatitude(double latitude);
    double longitude() const { return m_longitude; }
    void setLongitude(double longitude);
    QString name() const { return m_name; }

signals:
    void positionChanged();
    void nameChanged();

private:
    void lookUpSoon();
    void lookUp();
    static QCoro::Task<> lookUpTask(QPointer<PlaceLine> self, PlaceNames* names, double latitude, double longitude,
                                    QString key);

    PlaceNames& m_names;
    double m_latitude = 0;
    double m_longitude = 0;
    QString m_key;
    QString m_name;
    bool m_lookUpDue = false;
};

} // namespace app
