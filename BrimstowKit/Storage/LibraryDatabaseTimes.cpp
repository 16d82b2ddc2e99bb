/*
 * Keeps a list of items whose time is unsettled: filesNeedingTime gives one file path for each
 * item with time_exact 0, and setShotTime or keepFileDate takes the item off it.
 */
#include "BrimstowKit/Storage/LibraryDatabase.h"

namespace kit {

namespace {

// The still's file is read first, then the raw's, then any other.
int timeReadRank(const QString& version)
{
    if (version == QStringLiteral("still"))
        return 0;
    if (version == QStringLiteral("raw"))
        return 1;
    return 2;
}

} // namespace

void LibraryDatabase::setShotTime(const QString& key, uint64_t created, uint64_t local)
{
    m_sql->run(QStringLiteral("UPDATE items SET created = ?, local = ?, time_exact = 1 WHERE key = ?"),
               {int64_t(created), int64_t(local), key});
}

// Leaves created and local as they stand.
void LibraryDatabase::keepFileDate(const QString& key)
{
    m_sql->run(QStringLiteral("UPDATE items SET time_exact = 2 WHERE key = ?"), {key});
}

QList<LibraryDatabase::KeyedPath> LibraryDatabase::filesNeedingTime() const
{
    std::map<QString, std::pair<int, QString>> kept;
    // An item without a backups row yields nothing here.
    m_sql->query(
        QStringLiteral(
            "SELECT b.item_key, b.version, b.path FROM backups b JOIN items i ON i.key = b.item_key WHERE i.time_exact = 0"),
        {}, [&](const SQLite::Row& row) {
            const QString key = row.text(0).value_or(QString());
            const int rank = timeReadRank(row.text(1).value_or(QString()));
            const auto it = kept.find(key);
            // Only a strictly lower rank replaces: raw (1) then still (0) ends with the still's
            // path, while on equal ranks the first row read stays.
            if (it == kept.end() || rank < it->second.first)
                kept[key] = {rank, row.text(2).value_or(QString())};
        });
    QList<KeyedPath> result;
    // The map makes the result ordered by key.
    for (const auto& [key, entry] : kept)
        result.append(KeyedPath {key, entry.second});
    return result;
}

} // namespace kit
