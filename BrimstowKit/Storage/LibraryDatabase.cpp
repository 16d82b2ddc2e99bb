/*
 * Opens a library index and decides whether a file may serve as one. The schema text is run once
 * in an in-memory database, and the objects it makes there are the pattern for a file's own
 * sqlite_schema. That comparison runs when an index is opened and again, with a page check added,
 * on a copy about to be restored. A difference ends in an SQLite::Error with the code
 * SQLITE_CORRUPT and a sentence naming the first fault found. The remaining methods are short
 * reads through the same connection, and helpers that fix the form of stored names and stamps.
 */
#include "BrimstowKit/Storage/LibraryDatabase.h"

#include "BrimstowKit/Values/PathText.h"

#include <QFileInfo>
#include <QHash>

#include <sqlite3.h>

#include <algorithm>
#include <chrono>

namespace kit {

namespace {

// One object of a file's schema as sqlite_schema lists it.
struct SchemaObject {
    QString type;
    QString name;
    QString table;
    // Null for the indexes SQLite makes by itself for a primary key, such as
    // sqlite_autoindex_items_1, so null must stay distinct from an empty text.
    std::optional<QString> sql;
    int64_t root = 0; // its first b-tree page; 0 for a view or a trigger

    // The same object, wherever its pages lie.
    bool sameAs(const SchemaObject& other) const
    {
        // The root page is left out: two files with the same schema may keep a table on different
        // pages.
        return type == other.type && name == other.name && table == other.table && sql == other.sql;
    }
};

// The fixed order makes schemaFault name the same object first each time it meets the same file.
QList<SchemaObject> schemaObjects(SQLite& sql)
{
    return sql.queryList<SchemaObject>(
        QStringLiteral("SELECT type, name, tbl_name, sql, rootpage FROM sqlite_schema ORDER BY type, name"), {},
        [](const SQLite::Row& row) {
            return SchemaObject {row.text(0).value_or(QString()), row.text(1).value_or(QString()),
                                 row.text(2).value_or(QString()), row.text(3), row.int64(4)};
        });
}

// The objects the schema text makes, in a database of their own.
const QList<SchemaObject>& indexSchemaObjects()
{
    // Built at the first call and kept for the life of the process. Running the real schema text,
    // rather than keeping a list by hand, also brings in SQLite's automatic indexes, which a
    // file's own list holds too.
    static const QList<SchemaObject> objects = [] {
        auto reference =
            SQLite::open(QStringLiteral(":memory:"), LibraryDatabase::schemaVersion, LibraryDatabase::schema());
        return schemaObjects(*reference);
    }();
    return objects;
}

// Matches type and name only, so that an object of the right name with other SQL is reported as
// altered rather than as unknown. The pointer leads into `objects` and lasts only as long as that
// list is unchanged.
const SchemaObject* named(const QList<SchemaObject>& objects, const SchemaObject& object)
{
    const auto found = std::find_if(objects.begin(), objects.end(), [&](const SchemaObject& other) {
        return other.type == object.type && other.name == object.name;
    });
    return found == objects.end() ? nullptr : &*found;
}

// The tables ANALYZE makes (PRAGMA optimize too): SQLite's own, holding numbers only.
bool isStatistics(const SchemaObject& object)
{
    return object.type == QLatin1String("table") && object.table == object.name
        && (object.name == QLatin1String("sqlite_stat1") || object.name == QLatin1String("sqlite_stat4"));
}

QString described(const SchemaObject& object)
{
    return object.type + QLatin1Char(' ') + object.name;
}

// What keeps `found` from being `expected`, objects of the file's own first: views and triggers
// are what would run unseen. Then every table and index must have pages of its own: two on one
// b-tree would have a write to one overwrite the other's rows.
std::optional<QString> schemaFault(const QList<SchemaObject>& found, const QList<SchemaObject>& expected)
{
    for (const SchemaObject& object : found) {
        if (!isStatistics(object) && !named(expected, object))
            return QStringLiteral("it has ")
                + (object.type == QLatin1String("index") ? QStringLiteral("an ") : QStringLiteral("a ")) + object.type
                + QStringLiteral(" named ") + object.name;
    }
    for (const SchemaObject& object : found) {
        // The loop before has returned for an object without a counterpart, so named() cannot give
        // null here. The two loops must keep this order.
        if (!isStatistics(object) && !named(expected, object)->sameAs(object))
            return QStringLiteral("its ") + described(object) + QStringLiteral(" is not the index's");
    }
    for (const SchemaObject& object : expected) {
        if (!named(found, object))
            return QStringLiteral("it has no ") + described(object);
    }
    QHash<int64_t, const SchemaObject*> byRoot;
    for (const SchemaObject& object : found) {
        // Views and triggers, whose root is 0, were refused above, so what is left here is tables
        // and indexes, the statistics tables included.
        if (object.root < 1)
            return QStringLiteral("its ") + described(object) + QStringLiteral(" has no pages");
        // With `items` and `files` both at root 5, for example, the second one listed finds the
        // first in the hash and the file is refused.
        if (const SchemaObject* other = byRoot.value(object.root))
            return QStringLiteral("its ") + described(object) + QStringLiteral(" shares the pages of ")
                + described(*other);
        byRoot.insert(object.root, &object);
    }
    return std::nullopt;
}

SQLite::Error notAnIndex(const SQLite& sql, const QString& fault)
{
    // The message carries the file's name without its folder, and the code is the one checkCopy
    // gives for damaged pages, so callers see both refusals alike.
    return SQLite::Error(QFileInfo(sql.path()).fileName() + QStringLiteral(" is not a library index: ") + fault
                             + QLatin1Char('.'),
                         SQLITE_CORRUPT);
}

} // namespace

LibraryDatabase::LibraryDatabase(const QString& path, BootTime::duration limit)
    : m_sql(SQLite::open(path, schemaVersion, schema()))
{
    assertMayBlock();
    // Set before the schema check so that reading the schema of a foreign file is bounded by the
    // limit too.
    m_sql->setStatementTimeLimit(limit);
    checkSchema(*m_sql);
    m_sql->setRestoreCheck(checkCopy);
    // Comes after the check because changing the journal mode writes to the file; a file that is
    // refused is not switched.
    m_sql->useWriteAheadLog();
    // Needs the `backups` table, which the schema check has just shown to be there.
    m_stems = std::make_unique<StemIndex>(*m_sql, QByteArrayLiteral("backups"));
    watchShotKeys();
}

void LibraryDatabase::checkSchema(SQLite& sql)
{
    QList<SchemaObject> found;
    try {
        found = schemaObjects(sql);
    } catch (const SQLite::Error& error) {
        // SQLite looks at a file's header only when it first reads from it, so a file of another
        // kind can show itself here rather than at opening. Other errors, such as a busy or
        // unreadable file, say nothing about the format and pass on unchanged.
        if (error.code() == SQLITE_NOTADB)
            throw notAnIndex(sql, QStringLiteral("it is not a database"));
        throw;
    }
    if (const auto fault = schemaFault(found, indexSchemaObjects()))
        throw notAnIndex(sql, *fault);
}

void LibraryDatabase::checkCopy(SQLite& copy)
{
    // The schema comes first, so the page check runs only on a copy whose objects are known.
    checkSchema(copy);
    QStringList found;
    copy.query(QStringLiteral("PRAGMA quick_check"), {},
               [&](const SQLite::Row& row) { found.append(row.text(0).value_or(QString())); });
    // A sound database answers with the single row "ok", a damaged one with a row for each
    // problem. The message quotes the first row only, or "no answer" when none came.
    if (found != QStringList {QStringLiteral("ok")})
        throw SQLite::Error(QFileInfo(copy.path()).fileName() + QStringLiteral(" is damaged: ")
                                + found.value(0, QStringLiteral("no answer")) + QLatin1Char('.'),
                            SQLITE_CORRUPT);
}

int LibraryDatabase::restore(const QString& copy)
{
    assertMayBlock();
    // The lock is held from the restore to the end of the delete, so no other thread using this
    // connection reads the refused paths in between.
    return m_sql->whileLocked([&] {
        m_sql->restore(copy);
        // Every path rule refuses a NUL; the index keeps no vault file that no rule lets through.
        const QString nul = QStringLiteral("instr(CAST(path AS BLOB), x'00') > 0");
        const int found = int(m_sql->queryNumber(QStringLiteral("SELECT COUNT(*) FROM backups WHERE ") + nul));
        if (found > 0)
            m_sql->run(QStringLiteral("DELETE FROM backups WHERE ") + nul);
        return found;
    });
}

QString LibraryDatabase::schema()
{
    // checkSchema compares this text with what a file has stored, so even a changed space or
    // comment inside a CREATE statement makes existing indexes differ. Five tables refer to
    // items(key) with ON DELETE CASCADE: removing a shot's `items` row is meant to take its files,
    // backups, summary, thumbnail and marks along.
    return QStringLiteral(
        "CREATE TABLE items (\n"
        "    key TEXT PRIMARY KEY,\n"
        "    camera TEXT NOT NULL,\n"
        "    created INTEGER NOT NULL,\n"
        "    local INTEGER NOT NULL,\n"
        "    on_card INTEGER NOT NULL DEFAULT 1,\n"
        "    -- 0 while the time comes from a file date and is still to be read; 1 with an EXIF capture\n"
        "    -- time; 2 when the file has none and its file date stays.\n"
        "    time_exact INTEGER NOT NULL DEFAULT 1\n"
        ");\n"
        "CREATE INDEX items_camera_local ON items(camera, local DESC);\n"
        "-- The card's files of each shot, as the camera lists them.\n"
        "CREATE TABLE files (\n"
        "    item_key TEXT NOT NULL REFERENCES items(key) ON DELETE CASCADE,\n"
        "    version TEXT NOT NULL,\n"
        "    path TEXT NOT NULL,\n"
        "    name TEXT NOT NULL,\n"
        "    size INTEGER NOT NULL,\n"
        "    format INTEGER NOT NULL,\n"
        "    unique_id INTEGER NOT NULL,\n"
        "    slot INTEGER NOT NULL,\n"
        "    content_id INTEGER NOT NULL,\n"
        "    PRIMARY KEY (item_key, version)\n"
        ");\n"
        "CREATE INDEX files_name_size ON files(name, size);\n"
        "-- The files the vault holds, by path inside it.\n"
        "CREATE TABLE backups (\n"
        "    item_key TEXT NOT NULL REFERENCES items(key) ON DELETE CASCADE,\n"
        "    version TEXT NOT NULL,\n"
        "    path TEXT NOT NULL,\n"
        "    size INTEGER NOT NULL,\n"
        "    synced_at INTEGER NOT NULL,\n"
        "    PRIMARY KEY (item_key, version)\n"
        ");\n"
        "CREATE TABLE exif (\n"
        "    item_key TEXT PRIMARY KEY REFERENCES items(key) ON DELETE CASCADE,\n"
        "    model TEXT, lens TEXT, aperture REAL, exposure REAL, iso INTEGER,\n"
        "    focal REAL, focal35 INTEGER, latitude REAL, longitude REAL, look TEXT,\n"
        "    version INTEGER NOT NULL\n"
        ");\n"
        "-- Each shot's thumbnail: where it is in the vault's thumbnail packs, or no pack yet while it\n"
        "-- is only in this Mac's working copy.\n"
        "CREATE TABLE thumbs (\n"
        "    item_key TEXT PRIMARY KEY REFERENCES items(key) ON DELETE CASCADE,\n"
        "    pack TEXT,\n"
        "    offset INTEGER NOT NULL DEFAULT 0,\n"
        "    length INTEGER NOT NULL DEFAULT 0\n"
        ");\n"
        "CREATE INDEX thumbs_pack ON thumbs(pack);\n"
        "-- What the user thinks of a shot: a heart, and a rating of 1 to 5 stars. A shot\n"
        "-- with neither has no row.\n"
        "CREATE TABLE marks (\n"
        "    item_key TEXT PRIMARY KEY REFERENCES items(key) ON DELETE CASCADE,\n"
        "    favorite INTEGER NOT NULL DEFAULT 0,\n"
        "    rating INTEGER NOT NULL DEFAULT 0\n"
        ");\n"
        "CREATE TABLE meta (key TEXT PRIMARY KEY, value NOT NULL);");
}

QString LibraryDatabase::upperName(QStringView path)
{
    // The folding is Qt's, which covers all of Unicode, while SQLite's built-in UPPER changes
    // ASCII letters only; a name folded in SQL could therefore miss its row. "DCIM/100/img_1.jpg"
    // gives "IMG_1.JPG".
    return lastPathComponent(path).toUpper();
}

int64_t LibraryDatabase::nowMicroseconds()
{
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

void LibraryDatabase::close()
{
    m_sql->close();
}

std::optional<QString> LibraryDatabase::publication() const
{
    // Stays empty when `meta` has no such row. Only the first row counts, should a file give
    // several.
    std::optional<QString> value;
    bool first = true;
    m_sql->query(QStringLiteral("SELECT value FROM meta WHERE key = 'publication'"), {}, [&](const SQLite::Row& row) {
        if (first)
            value = row.text(0);
        first = false;
    });
    return value;
}

QStringList LibraryDatabase::texts(const QString& sql, const SQLite::Values& values) const
{
    QStringList texts;
    m_sql->query(sql, values, [&](const SQLite::Row& row) { texts.append(row.text(0).value_or(QString())); });
    return texts;
}

} // namespace kit
