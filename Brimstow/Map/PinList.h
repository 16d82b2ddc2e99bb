#pragma once

#include "Brimstow/Map/MapPin.h"

#include <QAbstractListModel>
#include <QList>

namespace app {

// The pins the map page draws, as a list its delegates follow, one row per pin keyed by the pin's
// shot: when the pins are made again, a pin that stays keeps its row (and so its delegate, its
// thumbnail and all), one whose count or place changed has that row changed, and only the pins
// that come and go add and remove rows. Roles: shot (decimal text), count, latitude, longitude.
// Main thread only.
class PinList : public QAbstractListModel {
    Q_OBJECT

public:
    enum Role { shotRole = Qt::UserRole + 1, countRole, latitudeRole, longitudeRole };

    explicit PinList(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The rows become these pins, in any order.
    void show(const QList<MapPin>& pins);

private:
    QList<MapPin> m_rows;
};

} // namespace app
