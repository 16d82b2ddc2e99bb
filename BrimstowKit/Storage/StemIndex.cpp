/*
 * Answers which rows may hold a stem from two in-memory maps, stem to rowids and rowid to path.
 * The row watch only notes what changed; rows() then brings the maps up to date through refresh()
 * before it looks anything up. Notes and lookups share these members under the connection's lock.
 */
#include "BrimstowKit/Storage/StemIndex.h"

#include <utility>

namespace kit {

StemIndex::StemIndex(SQLite& sql, QByteArray table) : m_sql(sql), m_table(QString::fromLatin1(table))
{
    // The callback captures this, so the destructor has to clear the watch while the connection
    // still exists.
    m_sql.setRowWatch(std::move(table), [this](std::optional<int64_t> row) { changed(row); });
}

StemIndex::~StemIndex()
{
    m_sql.setRowWatch({}, {});
}

QStringList StemIndex::stemsOf(const QString& path)
{
    const QString upper = path.toUpper();
    QStringList stems;
    // Dots in folder names count too: "a.b/c.jpg" gives "A" and "A.B/C". A path without a dot
    // gives no stem.
    for (qsizetype dot = upper.indexOf(QLatin1Char('.')); dot >= 0; dot = upper.indexOf(QLatin1Char('.'), dot + 1))
        stems.append(upper.left(dot));
    return stems;
}

void StemIndex::changed(std::optional<int64_t> row)
{
    if (row)
        m_pending.insert(*row);
    else
        m_lost = true;
}

std::optional<QList<int64_t>> StemIndex::rows(const QString& stem)
{
    return m_sql.whileLocked([&]() -> std::optional<QList<int64_t>> {
        if (m_sql.inTransaction())
            return std::nullopt;
        try {
            refresh();
        } catch (...) {
            // Rows taken off the list of those to read again may not all have been read.
            m_lost = true;
            throw;
        }
        // An unknown stem gives an empty list, which unlike nullopt means that no row answers.
        return m_rows.value(stem.toUpper());
    });
}

void StemIndex::refresh()
{
    // Another connection's commit is seen by the file's data version, which only those change.
    const int64_t version = m_sql.queryNumber(QStringLiteral("PRAGMA data_version"));
    std::unordered_set<int64_t> pending;
    pending.swap(m_pending);
    // The first lookup always reads the whole table, since m_lost starts true and m_dataVersion
    // starts empty.
    const bool lost = std::exchange(m_lost, false) || m_dataVersion != version;
    m_dataVersion = version;
    if (lost) {
        m_rows.clear();
        m_paths.clear();
        m_sql.query(QStringLiteral("SELECT rowid, path FROM ") + m_table, {},
                    [&](const SQLite::Row& row) { add(row.int64(0), row.text(1).value_or(QString())); });
        return;
    }
    for (const int64_t row : pending) {
        // The old path's stems go first; a deleted row then finds nothing to add and stays out.
        remove(row);
        m_sql.query(QStringLiteral("SELECT path FROM ") + m_table + QStringLiteral(" WHERE rowid = ?"), {row},
                    [&](const SQLite::Row& found) { add(row, found.text(0).value_or(QString())); });
    }
}

void StemIndex::add(int64_t row, const QString& path)
{
    m_paths.insert(row, path);
    for (const QString& stem : stemsOf(path))
        m_rows[stem].append(row);
}

void StemIndex::remove(int64_t row)
{
    const auto found = m_paths.constFind(row);
    if (found == m_paths.cend())
        return;
    for (const QString& stem : stemsOf(*found)) {
        const auto rows = m_rows.find(stem);
        if (rows == m_rows.end())
            continue;
        rows->removeOne(row);
        if (rows->isEmpty())
            m_rows.erase(rows);
    }
    m_paths.erase(found);
}

} // namespace kit
