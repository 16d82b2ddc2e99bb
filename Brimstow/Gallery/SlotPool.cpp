#include "Brimstow/Gallery/SlotPool.h"

#include <algorithm>

namespace app {

SlotPool::SlotPool(QList<QByteArray> roles, QObject* parent) : QAbstractListModel(parent), m_roles(std::move(roles))
{
}

void SlotPool::place(const QList<Entry>& entries)
{
    QList<bool> kept(m_rows.size(), false);
    QHash<QString, int> rowOf;
    rowOf.reserve(entries.size());
    QList<int> changed;
    QList<qsizetype> arriving;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const Entry& entry = entries.at(i);
        const auto found = m_rowOf.constFind(entry.key);
        if (found == m_rowOf.cend() || kept.at(*found)) {
            arriving.append(i);
            continue;
        }
        const int row = *found;
        kept[row] = true;
        rowOf.insert(entry.key, row);
        if (m_rows.at(row).values != entry.values) {
            m_rows[row].values = entry.values;
            changed.append(row);
        }
    }
    // The arriving entries take the free rows, lowest first; the rest of them grow the pool.
    qsizetype next = 0;
    for (int row = 0; row < m_rows.size(); ++row) {
        if (kept.at(row))
            continue;
        Row& free = m_rows[row];
        if (next < arriving.size()) {
            const Entry& entry = entries.at(arriving.at(next++));
            Row given {entry.key, entry.values, true};
            redraw(given);
            if (!(free.shown && free.key == given.key && free.values == given.values && free.drawn == given.drawn))
                changed.append(row);
            free = std::move(given);
            if (!rowOf.contains(entry.key))
                rowOf.insert(entry.key, row);
        } else if (free.shown) {
            free.shown = false;
            free.drawn = false;
            changed.append(row);
        }
    }
    std::sort(changed.begin(), changed.end());
    m_rowOf = std::move(rowOf);
    m_shown = int(entries.size());
    changedRows(changed);

    if (next < arriving.size()) {
        const int first = int(m_rows.size());
        beginInsertRows(QModelIndex(), first, first + int(arriving.size() - next) - 1);
        for (; next < arriving.size(); ++next) {
            const Entry& entry = entries.at(arriving.at(next));
            if (!m_rowOf.contains(entry.key))
                m_rowOf.insert(entry.key, int(m_rows.size()));
            m_rows.append(Row {entry.key, entry.values, true});
            redraw(m_rows.last());
        }
        endInsertRows();
    } else {
        // A band holds a few entries more or fewer as it moves: free rows at the end go only past
        // a quarter of the shown ones, so that those few do not make and destroy views each time.
        const int spare = m_shown + m_shown / 4;
        int end = int(m_rows.size());
        while (end > spare && !m_rows.at(end - 1).shown)
            --end;
        if (end < m_rows.size()) {
            beginRemoveRows(QModelIndex(), end, int(m_rows.size()) - 1);
            m_rows.resize(end);
            endRemoveRows();
        }
    }
    emit placed();
}

void SlotPool::draw(QSet<QString> keys)
{
    m_drawn = std::move(keys);
    QList<int> changed;
    for (int row = 0; row < m_rows.size(); ++row) {
        if (redraw(m_rows[row]))
            changed.append(row);
    }
    changedRows(changed, {Qt::UserRole + int(m_roles.size()) + 1});
}

bool SlotPool::redraw(Row& row) const
{
    const bool drawn = row.shown && m_drawn.contains(row.key);
    if (drawn == row.drawn)
        return false;
    row.drawn = drawn;
    return true;
}

void SlotPool::changedRows(const QList<int>& rows, const QList<int>& roles)
{
    for (qsizetype i = 0; i < rows.size();) {
        qsizetype j = i + 1;
        while (j < rows.size() && rows.at(j) == rows.at(j - 1) + 1)
            ++j;
        emit dataChanged(index(rows.at(i)), index(rows.at(j - 1)), roles);
        i = j;
    }
}

int SlotPool::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant SlotPool::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const Row& row = m_rows.at(index.row());
    const int value = role - Qt::UserRole;
    if (value == m_roles.size())
        return row.shown;
    if (value == m_roles.size() + 1)
        return row.drawn;
    if (value >= 0 && value < row.values.size())
        return row.values.at(value);
    return {};
}

QHash<int, QByteArray> SlotPool::roleNames() const
{
    QHash<int, QByteArray> names;
    for (qsizetype i = 0; i < m_roles.size(); ++i)
        names.insert(Qt::UserRole + int(i), m_roles.at(i));
    names.insert(Qt::UserRole + int(m_roles.size()), QByteArrayLiteral("shown"));
    names.insert(Qt::UserRole + int(m_roles.size()) + 1, QByteArrayLiteral("drawn"));
    return names;
}

} // namespace app
