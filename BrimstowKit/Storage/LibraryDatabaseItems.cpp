#include "BrimstowKit/Storage/LibraryDatabase.h"

#include "BrimstowKit/Base/SideBySide.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <sqlite3.h>

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

namespace kit {

namespace {

bool fitsUInt32(int64_t value)
{
    return value >= 0 && value <= int64_t(std::numeric_limits<uint32_t>::max());
}

// The tables whose rows make the shots that allItems, allMarks and allShotInfo read; each row's
// first column is its shot's key.
QList<QByteArray> shotTables()
{
    return {QByteArrayLiteral("items"), QByteArrayLiteral("files"), QByteArrayLiteral("backups"),
            QByteArrayLiteral("exif"), QByteArrayLiteral("marks")};
}

} // namespace

namespace {

// Whether the file's text is UTF-8, in whose bytes' order keys are compared here.
bool inUtf8(SQLite& sql)
{
    bool utf8 = false;
    sql.query(QStringLiteral("PRAGMA encoding"), {},
              [&](const SQLite::Row& row) { utf8 = row.text(0) == QStringLiteral("UTF-8"); });
    return utf8;
}

QString shotsSelect(const QString& clause)
{
    return QStringLiteral(
               "SELECT i.key, i.created, i.local, i.on_card, f.version, f.path, f.size, f.format, f.unique_id, f.slot, f.content_id,\n"
               "    b.path, i.camera\n"
               "FROM items i\n"
               "JOIN files f ON f.item_key = i.key\n"
               "LEFT JOIN backups b ON b.item_key = f.item_key AND b.version = f.version\n")
        + clause;
}

// The shots of one scan's rows, a shot for each run of rows of one key, with each run's place in
// the order; whether a row's values leave the order to SQL.
struct ShotRuns {
    struct Place {
        int64_t local;
        QByteArray key;
        qsizetype shot;
    };
    QList<CameraItem> shots;
    std::vector<Place> places;
    bool sqlOrder = false;
};

ShotRuns readRuns(SQLite& sql, const QString& select, const SQLite::Values& values)
{
    ShotRuns runs;
    // A row's key and version are compared as SQLite's bytes, and the key and camera converted once
    // per run of rows of one shot.
    sql.query(select, values, [&](const SQLite::Row& row) {
        // Read before any value: a column's type is undefined once one was converted.
        const bool inOrder = row.type(0) == SQLITE_TEXT && row.type(2) == SQLITE_INTEGER;
        const auto version = versionFromRaw(row.utf8(4));
        if (!version)
            return;
        const int64_t created = row.int64(1);
        const int64_t local = row.int64(2);
        const int64_t size = row.int64(6);
        const int64_t format = row.int64(7);
        const int64_t slot = row.int64(9);
        const int64_t contentID = row.int64(10);
        // A row whose values no writer stores does not fit a camera file: it is left out.
        if (created < 0 || local < 0 || size < 0 || !fitsUInt32(format) || !fitsUInt32(slot) || !fitsUInt32(contentID))
            return;
        if (!inOrder)
            runs.sqlOrder = true;

        const QByteArrayView key = row.utf8(0);
        if (runs.shots.isEmpty() || runs.places.back().key != key) {
            runs.shots.append(CameraItem(QString::fromUtf8(key), row.int64(3) != 0, row.text(12).value_or(QString())));
            runs.places.push_back(ShotRuns::Place {local, QByteArray(key.data(), key.size()), runs.shots.size() - 1});
        }
        CameraItem& shot = runs.shots.last();

        ContentFile file;
        file.path = row.text(5).value_or(QString());
        file.size = uint64_t(size);
        file.format = uint32_t(format);
        file.uniqueID = uint64_t(row.int64(8));
        file.slot = uint32_t(slot);
        file.contentID = uint32_t(contentID);
        file.created = uint64_t(created);
        file.local = uint64_t(local);
        shot.files[*version] = std::move(file);
        if (const auto vaultPath = row.text(11))
            shot.localPaths[*version] = *vaultPath;
    });
    return runs;
}

// The shots of the scans in order. Keys are unique, so the order is total; the runs of one shot's
// rows that the scans did not give together meet here and are joined into the first.
QList<CameraItem> joinRuns(std::vector<ShotRuns> scans)
{
    QList<CameraItem> shots;
    std::vector<ShotRuns::Place> places;
    for (ShotRuns& scan : scans) {
        const qsizetype offset = shots.size();
        shots.append(std::move(scan.shots));
        for (ShotRuns::Place& place : scan.places)
            places.push_back(ShotRuns::Place {place.local, std::move(place.key), place.shot + offset});
    }
    std::sort(places.begin(), places.end(), [](const ShotRuns::Place& a, const ShotRuns::Place& b) {
        return a.local != b.local ? a.local > b.local : a.key < b.key;
    });
    QList<CameraItem> sorted;
    sorted.reserve(qsizetype(places.size()));
    for (size_t n = 0; n < places.size(); ++n) {
        CameraItem& shot = shots[places[n].shot];
        if (n > 0 && places[n].key == places[n - 1].key) {
            CameraItem& first = sorted.last();
            first.files.insert(shot.files.begin(), shot.files.end());
            first.localPaths.insert(shot.localPaths.begin(), shot.localPaths.end());
        } else {
            sorted.append(std::move(shot));
        }
    }
    return sorted;
}

// The shots of the scans in allItems' order. The shots come newest local time first, then by key
// in SQLite's order (its bytes). The rows are read unsorted and the shots sorted here: SQLite
// sorting the joined rows of a whole library spills them to temporary files. That order is SQL's
// only for integer times and text keys in a UTF-8 file; a library with other values is read again
// sorted by SQL, with the clause and values the scans were read with as a whole.
QList<CameraItem> orderedShots(SQLite& sql, std::vector<ShotRuns> scans, const QString& clause,
                               const SQLite::Values& values, bool* sqlOrdered)
{
    bool sqlOrder = false;
    size_t places = 0;
    for (const ShotRuns& scan : scans) {
        sqlOrder = sqlOrder || scan.sqlOrder;
        places += scan.places.size();
    }
    if (!sqlOrder && places > 1)
        sqlOrder = !inUtf8(sql);
    if (sqlOrdered)
        *sqlOrdered = sqlOrder;
    // Sorted by SQL, the rows of one shot are adjacent: they share the whole sort key.
    if (sqlOrder)
        return readRuns(sql, shotsSelect(clause + QStringLiteral("\nORDER BY i.local DESC, i.key")), values).shots;
    return joinRuns(std::move(scans));
}

} // namespace

QList<CameraItem> LibraryDatabase::items(const QString& clause, const SQLite::Values& values, bool* sqlOrdered) const
{
    std::vector<ShotRuns> scans;
    scans.push_back(readRuns(*m_sql, shotsSelect(clause), values));
    return orderedShots(*m_sql, std::move(scans), clause, values, sqlOrdered);
}

LibraryDatabase::WholeRead LibraryDatabase::readWhole() const
{
    // The files rows in parts by rowid, each part with its shots, and the summaries and marks, each
    // on a connection of its own; the parts are then joined as one scan's runs are. Rowids are
    // spread as another writer left them: the parts' bounds are counted without overflow.
    // Every write of this process goes through this connection and waits for its lock, held across
    // the bounds and the parts, so the parts see one committed state. The reading threads never
    // take this lock.
    return m_sql->whileLocked([this] {
        constexpr uint64_t fileParts = 4;
        const int64_t first = m_sql->queryNumber(QStringLiteral("SELECT min(rowid) FROM files"));
        const int64_t last = m_sql->queryNumber(QStringLiteral("SELECT max(rowid) FROM files"));
        const uint64_t range = uint64_t(last) - uint64_t(first);
        const uint64_t span = range / fileParts + 1;
        const QString partClause = QStringLiteral("WHERE f.rowid BETWEEN ? AND ?");
        std::vector<ShotRuns> scans(fileParts);
        WholeRead read;
        // Other connections cannot see the rows of a transaction open here, and a file in memory
        // has none: then this thread reads it all on this connection.
        const size_t reads = size_t(fileParts) + 2;
        std::vector<std::unique_ptr<SQLite>> readers;
        while (!m_sql->inTransaction() && readers.size() < reads) {
            std::unique_ptr<SQLite> reader = m_sql->reader();
            if (!reader) {
                readers.clear();
                break;
            }
            readers.push_back(std::move(reader));
        }
        kit::sideBySide(reads, readers.empty() ? 1 : kit::threadsFor(reads), [&](size_t n) {
            SQLite& sql = readers.empty() ? *m_sql : *readers[n];
            if (n < fileParts) {
                const uint64_t offset = n * span;
                if (offset > range)
                    return;
                const int64_t from = int64_t(uint64_t(first) + offset);
                const int64_t to =
                    n + 1 == fileParts || range - offset < span ? last : int64_t(uint64_t(from) + span - 1);
                scans[n] = readRuns(sql, shotsSelect(partClause), {from, to});
            } else if (n == fileParts) {
                read.infos = allShotInfo(sql);
            } else {
                read.marks = allMarks(sql);
            }
        });
        // A part's order decides for the whole, as one scan's would.
        read.items = orderedShots(*m_sql, std::move(scans), QString(), {}, &read.sqlOrdered);
        return read;
    });
}

void LibraryDatabase::setOnShotsChanged(std::function<void()> onChange)
{
    m_sql->setOnWriteTo(shotTables(), std::move(onChange));
}

void LibraryDatabase::watchShotKeys()
{
    m_sql->setKeyWatch(shotTables(), [changed = m_changed](std::optional<QByteArrayView> key) {
        if (changed->unknown)
            return;
        if (!key || changed->keys.size() >= changedShotsLimit) {
            changed->unknown = true;
            changed->keys.clear();
            return;
        }
        changed->keys.insert(QString::fromUtf8(*key));
    });
}

QList<CameraItem> LibraryDatabase::allItems(bool* sqlOrdered) const
{
    return items(QString(), {}, sqlOrdered);
}

std::optional<CameraItem> LibraryDatabase::item(const QString& key) const
{
    const QList<CameraItem> found = items(QStringLiteral("WHERE i.key = ?"), {key});
    if (found.isEmpty())
        return std::nullopt;
    return found.first();
}

std::optional<QList<CameraItem>> LibraryDatabase::itemsOf(const QSet<QString>& keys) const
{
    if (!inUtf8(*m_sql))
        return std::nullopt;
    bool sqlOrdered = false;
    QList<CameraItem> shots = items(keysClause(QStringLiteral("i.key")), keysValue(keys), &sqlOrdered);
    if (sqlOrdered)
        return std::nullopt;
    return shots;
}

QString LibraryDatabase::jsonList(const QStringList& texts)
{
    return QString::fromUtf8(QJsonDocument(QJsonArray::fromStringList(texts)).toJson(QJsonDocument::Compact));
}

QString LibraryDatabase::keysClause(const QString& column)
{
    return QStringLiteral(" WHERE ") + column + QStringLiteral(" IN (SELECT value FROM json_each(?))");
}

SQLite::Values LibraryDatabase::keysValue(const QSet<QString>& keys)
{
    return {jsonList(QStringList(keys.cbegin(), keys.cend()))};
}

bool LibraryDatabase::readOrder(const CameraItem& a, const CameraItem& b)
{
    const uint64_t aTime = a.localTime();
    const uint64_t bTime = b.localTime();
    if (aTime != bTime)
        return aTime > bTime;
    // UTF-16 in code point order, which is the order of the UTF-8 bytes: the surrogates, which
    // stand for code points past U+FFFF, come after every other unit.
    const qsizetype common = std::min(a.key.size(), b.key.size());
    for (qsizetype n = 0; n < common; ++n) {
        char16_t x = a.key[n].unicode();
        char16_t y = b.key[n].unicode();
        if (x == y)
            continue;
        if (x >= 0xD800 && y >= 0xD800) {
            x = x >= 0xE000 ? x - 0x800 : x + 0x2000;
            y = y >= 0xE000 ? y - 0x800 : y + 0x2000;
        }
        return x < y;
    }
    return a.key.size() < b.key.size();
}

std::optional<QSet<QString>> LibraryDatabase::takeChangedShots()
{
    return m_sql->whileLocked([this]() -> std::optional<QSet<QString>> {
        const int64_t version = m_sql->queryNumber(QStringLiteral("PRAGMA data_version"));
        const int64_t schema = m_sql->queryNumber(QStringLiteral("PRAGMA schema_version"));
        const bool unknown =
            m_changed->unknown || m_changed->dataVersion != version || m_changed->schemaVersion != schema;
        m_changed->dataVersion = version;
        m_changed->schemaVersion = schema;
        m_changed->unknown = false;
        QSet<QString> keys = std::exchange(m_changed->keys, {});
        if (unknown)
            return std::nullopt;
        return keys;
    });
}

QSet<QString> LibraryDatabase::itemKeys() const
{
    const QStringList keys = texts(QStringLiteral("SELECT key FROM items"));
    return QSet<QString>(keys.begin(), keys.end());
}

void LibraryDatabase::removeItems(const QStringList& keys)
{
    if (keys.isEmpty())
        return;
    m_sql->transaction([&] {
        for (const QString& key : keys)
            m_sql->run(QStringLiteral("DELETE FROM items WHERE key = ?"), {key});
    });
}

void LibraryDatabase::renameCamera(const QString& oldCamera, const QString& newCamera)
{
    if (oldCamera == newCamera)
        return;
    m_sql->run(QStringLiteral("UPDATE items SET camera = ? WHERE camera = ?"), {newCamera, oldCamera});
}

void LibraryDatabase::markOffCard(const QString& camera)
{
    m_sql->run(QStringLiteral("UPDATE items SET on_card = 0 WHERE camera = ?"), {camera});
}

} // namespace kit
