/*
 * Reuses a pool of rows for a changing set of entries: an entry whose key has a row stays in it,
 * others take free rows, and new rows are made only when those run out. place decides which
 * entries are shown, draw which keys are drawn, and refresh computes drawn content again. Content
 * comes from a callback, is computed for drawn rows only and is kept until marked stale.
 */
#include "Brimstow/Gallery/SlotPool.h"

#include <algorithm>

namespace app {

// Counts the changes in progress. A refresh asked for during one, such as by the content callback
// inside place, is only noted; it runs once when the outermost guard ends, however often it was
// asked for.
class SlotPool::Busy {
public:
    explicit Busy(SlotPool& pool) : m_pool(pool) { ++m_pool.m_busy; }
    ~Busy()
    {
        if (--m_pool.m_busy == 0 && m_pool.m_refreshOwed) {
            // Cleared first: refresh makes a guard of its own, which would otherwise find the flag
            // still set and call refresh again without end.
            m_pool.m_refreshOwed = false;
            m_pool.refresh();
        }
    }
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;

private:
    SlotPool& m_pool;
};

SlotPool::SlotPool(QList<QByteArray> roles, QObject* parent) : QAbstractListModel(parent), m_roles(std::move(roles))
{
}

void SlotPool::setContent(QList<QByteArray> roles, QVariantList blank, Content of)
{
    // The role names change here, and views read them anew after a reset.
    beginResetModel();
    m_contentRoles = std::move(roles);
    m_blank = std::move(blank);
    m_content = std::move(of);
    // Starting from the blank values keeps content of the former roles out of rows that are not
    // drawn.
    for (Row& row : m_rows) {
        row.content = m_blank;
        row.current = false;
        fill(row);
    }
    endResetModel();
}

void SlotPool::place(const QList<Entry>& entries)
{
    const Busy busy(*this);
    QList<bool> kept(m_rows.size(), false);
    QHash<QString, int> rowOf;
    rowOf.reserve(entries.size());
    QList<int> moved;   // rows whose entry's roles changed
    Changes filled;     // rows whose content changed, with the roles
    QList<int> flagged; // rows shown or drawn anew, or no longer
    QList<qsizetype> arriving;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const Entry& entry = entries.at(i);
        const auto found = m_rowOf.constFind(entry.key);
        // A key listed twice keeps its row for the first entry; the second is treated as arriving
        // and gets another row, while the index stays with the first.
        if (found == m_rowOf.cend() || kept.at(*found)) {
            arriving.append(i);
            continue;
        }
        const int row = *found;
        kept[row] = true;
        rowOf.insert(entry.key, row);
        if (m_rows.at(row).values != entry.values) {
            m_rows[row].values = entry.values;
            moved.append(row);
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
            // The content stays until it is computed for the new key, which is before it is drawn.
            Row given {entry.key, entry.values, free.content, true, false, free.current && free.key == entry.key};
            // Must come before fill, which computes nothing for a row not marked as drawn.
            redraw(given);
            if (QList<int> roles = fill(given); !roles.isEmpty())
                filled.append({row, std::move(roles)});
            // Compared while the old row is still there, as the assignment below overwrites it.
            if (!(free.shown && free.key == given.key && free.values == given.values))
                moved.append(row);
            if (free.shown != given.shown || free.drawn != given.drawn)
                flagged.append(row);
            free = std::move(given);
            if (!rowOf.contains(entry.key))
                rowOf.insert(entry.key, row);
        } else if (free.shown) {
            // The key and content stay in the free row, so that the same key taking it again can
            // use content that is still current.
            free.shown = false;
            free.drawn = false;
            flagged.append(row);
        }
    }
    // Kept rows were added in the order of the entries, but changedRows needs ascending rows to
    // join neighbours.
    std::sort(moved.begin(), moved.end());
    std::sort(flagged.begin(), flagged.end());
    m_rowOf = std::move(rowOf);
    m_shown = int(entries.size());
    // Signals go out once the existing rows and the index are updated, with placement and content
    // ahead of the flags, so that a row is announced as shown after its values.
    changedRows(moved, placementRoles());
    changedRoles(filled);
    changedRows(flagged, {shownRole(), drawnRole()});

    if (next < arriving.size()) {
        QList<Row> added;
        added.reserve(arriving.size() - next);
        for (qsizetype i = next; i < arriving.size(); ++i) {
            const Entry& entry = entries.at(arriving.at(i));
            // New rows are filled before the insertion is announced, so that views made for them
            // find their content ready and the callback does not run in the middle of an
            // insertion.
            Row row {entry.key, entry.values, m_blank, true};
            redraw(row);
            fill(row);
            added.append(std::move(row));
        }
        const int first = int(m_rows.size());
        beginInsertRows(QModelIndex(), first, first + int(added.size()) - 1);
        for (Row& row : added) {
            if (!m_rowOf.contains(row.key))
                m_rowOf.insert(row.key, int(m_rows.size()));
            m_rows.append(std::move(row));
        }
        endInsertRows();
    } else {
        // A band holds a few entries more or fewer as it moves: free rows at the end go only past
        // a quarter of the shown ones, so that those few do not make and destroy views each time.
        const int spare = m_shown + m_shown / 4;
        // With 8 shown, 10 rows may stay: a pool of 14 whose last five are free is cut to 10. A
        // shown row stops the cut, since rows are not moved to close gaps.
        int end = int(m_rows.size());
        while (end > spare && !m_rows.at(end - 1).shown)
            --end;
        if (end < m_rows.size()) {
            beginRemoveRows(QModelIndex(), end, int(m_rows.size()) - 1);
            m_rows.resize(end);
            endRemoveRows();
        }
    }
    // The guard is still held here, so a refresh asked for by a receiver waits until place ends.
    emit placed();
}

void SlotPool::draw(QSet<QString> keys)
{
    const Busy busy(*this);
    // Kept for later calls of place, which draws an arriving entry at once if its key is in this
    // set.
    m_drawn = std::move(keys);
    Changes filled;
    QList<int> flagged;
    for (int row = 0; row < m_rows.size(); ++row) {
        Row& at = m_rows[row];
        if (!redraw(at))
            continue;
        flagged.append(row);
        if (QList<int> roles = fill(at); !roles.isEmpty())
            filled.append({row, std::move(roles)});
    }
    // Content is announced before the drawn flag, so that what appears on the flag has its values.
    changedRoles(filled);
    changedRows(flagged, {drawnRole()});
}

void SlotPool::refresh()
{
    if (m_busy > 0) {
        m_refreshOwed = true;
        return;
    }
    const Busy busy(*this);
    Changes changes;
    for (int row = 0; row < m_rows.size(); ++row) {
        Row& at = m_rows[row];
        // Rows not drawn are only marked stale; their content is computed when they are next
        // drawn.
        at.current = false;
        if (QList<int> roles = fill(at); !roles.isEmpty())
            changes.append({row, std::move(roles)});
    }
    changedRoles(changes);
}

bool SlotPool::redraw(Row& row) const
{
    const bool drawn = row.shown && m_drawn.contains(row.key);
    if (drawn == row.drawn)
        return false;
    row.drawn = drawn;
    return true;
}

// Computes the content if the row is drawn and its content stale, and returns the roles whose
// values differ, so that unchanged ones are not announced. With 3 placement roles, content value 1
// has the role Qt::UserRole + 4.
QList<int> SlotPool::fill(Row& row)
{
    if (!m_content || !row.drawn || row.current)
        return {};
    row.current = true;
    QVariantList content = m_content(row.key);
    QList<int> roles;
    for (qsizetype i = 0; i < content.size(); ++i) {
        if (i >= row.content.size() || content.at(i) != row.content.at(i))
            roles.append(Qt::UserRole + int(m_roles.size() + i));
    }
    row.content = std::move(content);
    return roles;
}

void SlotPool::changedRows(const QList<int>& rows, const QList<int>& roles)
{
    // Qt reads an empty role list as every role changed, so nothing is sent when there are none.
    if (roles.isEmpty())
        return;
    // Each run of neighbouring rows makes one signal: rows 2, 3, 4 and 7 give 2 to 4, then 7.
    for (qsizetype i = 0; i < rows.size();) {
        qsizetype j = i + 1;
        while (j < rows.size() && rows.at(j) == rows.at(j - 1) + 1)
            ++j;
        emit dataChanged(index(rows.at(i)), index(rows.at(j - 1)), roles);
        i = j;
    }
}

void SlotPool::changedRoles(const Changes& changes)
{
    for (const auto& [row, roles] : changes)
        emit dataChanged(index(row), index(row), roles);
}

QList<int> SlotPool::placementRoles() const
{
    QList<int> roles;
    for (qsizetype i = 0; i < m_roles.size(); ++i)
        roles.append(Qt::UserRole + int(i));
    return roles;
}

int SlotPool::shownRole() const
{
    return Qt::UserRole + int(m_roles.size() + m_contentRoles.size());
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
    // The two flags are tested first, as a content list longer than its role names would otherwise
    // answer for their numbers.
    if (role == shownRole())
        return row.shown;
    if (role == drawnRole())
        return row.drawn;
    const int value = role - Qt::UserRole;
    if (value >= 0 && value < row.values.size())
        return row.values.at(value);
    // With 2 values in the row and 2 placement roles, Qt::UserRole + 3 lies past the values and
    // gives content value 1.
    const int content = value - int(m_roles.size());
    if (content >= 0 && content < row.content.size())
        return row.content.at(content);
    return {};
}

QHash<int, QByteArray> SlotPool::roleNames() const
{
    QHash<int, QByteArray> names;
    for (qsizetype i = 0; i < m_roles.size(); ++i)
        names.insert(Qt::UserRole + int(i), m_roles.at(i));
    for (qsizetype i = 0; i < m_contentRoles.size(); ++i)
        names.insert(Qt::UserRole + int(m_roles.size() + i), m_contentRoles.at(i));
    names.insert(shownRole(), QByteArrayLiteral("shown"));
    names.insert(drawnRole(), QByteArrayLiteral("drawn"));
    return names;
}

} // namespace app
