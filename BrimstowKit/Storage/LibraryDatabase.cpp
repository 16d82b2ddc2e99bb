#include "BrimstowKit/Storage/LibraryDatabase.h"

#include "BrimstowKit/Values/PathText.h"

#include <QFileInfo>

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
    std::optional<QString> sql;

    friend bool operator==(const SchemaObject&, const SchemaObject&) = default;
};

QList<SchemaObject> schemaObjects(SQLite& sql)
{
    return sql.queryList<SchemaObject>(
        QStringLiteral("SELECT type, name, tbl_name, sql FROM sqlite_schema ORDER BY type, name"), {},
        [](const SQLite::Row& row) {
            return SchemaObject {row.text(0).value_or(QString()), row.text(1).value_or(QString()),
                                 row.text(2).value_or(QString()), row.text(3)};
        });
}

// The objects the schema text makes, in a database of their own.
const QList<SchemaObject>& indexSchemaObjects()
{
    static const QList<SchemaObject> objects = [] {
        auto reference =
            SQLite::open(QStringLiteral(":memory:"), LibraryDatabase::schemaVersion, LibraryDatabase::schema());
        return schemaObjects(*reference);
    }();
    return objects;
}

const SchemaObject* named(const QList<SchemaObject>& objects, const SchemaObject& object)
{
    const auto found = std::find_if(objects.begin(), objects.end(), [&](const SchemaObject& other) {
        return other.type == object.type && other.name == object.name;
    });
    return found == objects.end() ? nullptr : &*found;
}

// What keeps `found` from being `expected`, objects of the file's own first: views and triggers
// are what would run unseen.
std::optional<QString> schemaFault(const QList<SchemaObject>& found, const QList<SchemaObject>& expected)
{
    for (const SchemaObject& object : found) {
        if (!named(expected, object))
            return QStringLiteral("it has ")
                + (object.type == QLatin1String("index") ? QStringLiteral("an ") : QStringLiteral("a ")) + object.type
                + QStringLiteral(" named ") + object.name;
    }
    for (const SchemaObject& object : found) {
        if (*named(expected, object) != object)
            return QStringLiteral("its ") + object.type + QLatin1Char(' ') + object.name
                + QStringLiteral(" is not the index's");
    }
    for (const SchemaObject& object : expected) {
        if (!named(found, object))
            return QStringLiteral("it has no ") + object.type + QLatin1Char(' ') + object.name;
    }
    return std::nullopt;
}

} // namespace

LibraryDatabase::LibraryDatabase(const QString& path, BootTime::duration limit)
    : m_sql(SQLite::open(path, schemaVersion, schema()))
{
    assertMayBlock();
    m_sql->setStatementTimeLimit(limit);
    checkSchema(*m_sql);
    m_sql->setRestoreCheck(checkSchema);
    m_sql->useWriteAheadLog();
    m_stems = std::make_unique<StemIndex>(*m_sql, QByteArrayLiteral("backups"));
}

void LibraryDatabase::checkSchema(SQLite& sql)
{
    if (const auto fault = schemaFault(schemaObjects(sql), indexSchemaObjects()))
        throw SQLite::Error(QFileInfo(sql.path()).fileName() + QStringLiteral(" is not a library index: ") + *fault
                                + QLatin1Char('.'),
                            SQLITE_CORRUPT);
}

QString LibraryDatabase::schema()
{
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
