/*
 * Turns the present rows into the wanted ones by removals first, then moves, insertions and count
 * updates, each announced to the views around its change. The second pass settles rows from the
 * top, so those above the current position are final.
 */
#include "Brimstow/Gallery/NameRows.h"

#include <QSet>

namespace app {

void NameRows::set(const QList<Row>& rows)
{
    const int before = count();
    QSet<QString> kept;
    for (const Row& row : rows)
        kept.insert(row.first);
    // Backwards, so that a removal does not shift the rows still to be checked.
    for (int at = count() - 1; at >= 0; --at) {
        if (kept.contains(m_rows.at(at).first))
            continue;
        beginRemoveRows(QModelIndex(), at, at);
        m_rows.removeAt(at);
        endRemoveRows();
    }
    // Row by row, the name that belongs there is moved up from below or inserted.
    for (int at = 0; at < rows.size(); ++at) {
        const Row& wanted = rows.at(at);
        // From A, B, C to C, A: B is already gone, C is found at 1 and moved to 0, and A is then
        // in place.
        int found = at;
        while (found < count() && m_rows.at(found).first != wanted.first)
            ++found;
        if (found == count()) {
            beginInsertRows(QModelIndex(), at, at);
            m_rows.insert(at, wanted);
            endInsertRows();
            continue;
        }
        if (found != at) {
            // The move is always upwards, so the destination row means the same to Qt and to the
            // list.
            beginMoveRows(QModelIndex(), found, found, QModelIndex(), at);
            m_rows.move(found, at);
            endMoveRows();
        }
        if (m_rows.at(at).second != wanted.second) {
            m_rows[at].second = wanted.second;
            emit dataChanged(index(at), index(at), {CountRole});
        }
    }
    // A mere reordering, or as many names added as dropped, emits nothing.
    if (count() != before)
        emit countChanged();
}

int NameRows::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant NameRows::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= count())
        return {};
    const Row& row = m_rows.at(index.row());
    switch (role) {
    case NameRole:
        return row.first;
    case CountRole:
        return row.second;
    default:
        return {};
    }
}

QHash<int, QByteArray> NameRows::roleNames() const
{
    return {{NameRole, QByteArrayLiteral("name")}, {CountRole, QByteArrayLiteral("count")}};
}

} // namespace app
