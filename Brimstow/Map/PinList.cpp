/*
 * Keeps a list model in step with changing sets of pins, matching rows to pins by id. show() first
 * walks the old rows, updating or removing them, then appends the new pins at the end, so the row
 * order needn't follow the order given.
 */
#include "Brimstow/Map/PinList.h"

#include <QHash>

namespace app {

PinList::PinList(QObject* parent) : QAbstractListModel(parent)
{
}

int PinList::rowCount(const QModelIndex& parent) const
{
    // A flat list: no row has children.
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant PinList::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const MapPin& pin = m_rows.at(index.row());
    switch (role) {
    case shotRole:
        // A number in QML is a double, exact only up to 2^53; text keeps every digit of the id.
        return QString::number(pin.id);
    case countRole:
        return pin.count;
    case latitudeRole:
        return pin.latitude;
    case longitudeRole:
        return pin.longitude;
    default:
        return {};
    }
}

QHash<int, QByteArray> PinList::roleNames() const
{
    return {{shotRole, "shot"}, {countRole, "count"}, {latitudeRole, "latitude"}, {longitudeRole, "longitude"}};
}

void PinList::show(const QList<MapPin>& pins)
{
    QHash<uint64_t, qsizetype> wanted;
    wanted.reserve(pins.size());
    // Ids must differ within one call, as each stands for one row.
    for (qsizetype n = 0; n < pins.size(); ++n)
        wanted.insert(pins.at(n).id, n);
    // The rows of pins that went, from the last, in runs; those that stay take their new values.
    QList<bool> kept(pins.size(), false);
    // Going backwards keeps the numbers of the rows still to be looked at valid. From A B C D to A
    // D E: D stays, B and C go in one removal, A stays, and E is appended.
    for (qsizetype row = m_rows.size() - 1; row >= 0;) {
        const auto found = wanted.constFind(m_rows.at(row).id);
        if (found != wanted.cend()) {
            kept[*found] = true;
            const MapPin& now = pins.at(*found);
            if (!(now == m_rows.at(row))) {
                m_rows[row] = now;
                emit dataChanged(index(int(row)), index(int(row)));
            }
            --row;
            continue;
        }
        qsizetype first = row;
        while (first > 0 && !wanted.contains(m_rows.at(first - 1).id))
            --first;
        beginRemoveRows({}, int(first), int(row));
        m_rows.remove(first, row - first + 1);
        endRemoveRows();
        row = first - 1;
    }
    QList<MapPin> added;
    for (qsizetype n = 0; n < pins.size(); ++n) {
        if (!kept.at(n))
            added.append(pins.at(n));
    }
    // An empty range can't be announced to the views.
    if (added.isEmpty())
        return;
    beginInsertRows({}, int(m_rows.size()), int(m_rows.size() + added.size() - 1));
    m_rows.append(added);
    endInsertRows();
}

} // namespace app
