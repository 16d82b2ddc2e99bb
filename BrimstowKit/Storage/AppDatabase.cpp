#include "BrimstowKit/Storage/AppDatabase.h"

#include "BrimstowKit/Base/AppPaths.h"
#include "BrimstowKit/Base/ThreadRules.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <nlohmann/json.hpp>
#include <sqlite3.h>

#include <algorithm>
#include <limits>

namespace kit {

namespace {

// Beside the file while it was found damaged in use: the connection of that run goes on failing,
// and the next open moves the file aside.
QString damageMarker(const QString& path)
{
    return path + QStringLiteral(".damaged");
}

QString versionsText(const std::set<Version>& versions)
{
    QStringList texts;
    for (Version version : versions)
        texts.append(rawValue(version));
    texts.sort();
    return texts.join(u',');
}

// Version 6 added it; a version-5 file gains it in place.
QString removedCamerasTable()
{
    return QStringLiteral(
        "-- Removed cameras whose shots are to be marked off the card once the index of the vault they\n"
        "-- were removed under can be written, with that vault's identity.\n"
        "CREATE TABLE removed_cameras (\n"
        "    camera_key TEXT NOT NULL,\n"
        "    vault TEXT NOT NULL,\n"
        "    PRIMARY KEY (camera_key, vault)\n"
        ");\n");
}

// Version 7 added it; an older file gains it in place.
QString damagedFilesTable()
{
    return QStringLiteral(
        "-- The files that gave no thumbnail, per shot of a vault given by its identity: the file (its\n"
        "-- folder on this computer and its path below it) with its size and modification time\n"
        "-- (nanoseconds since the epoch) when it was read, so that it is read again once it changes.\n"
        "CREATE TABLE damaged_files (\n"
        "    vault TEXT NOT NULL,\n"
        "    item_key TEXT NOT NULL,\n"
        "    root TEXT NOT NULL,\n"
        "    path TEXT NOT NULL,\n"
        "    size INTEGER NOT NULL,\n"
        "    modified INTEGER NOT NULL,\n"
        "    PRIMARY KEY (vault, item_key)\n"
        ");\n");
}

} // namespace

AppDatabase::AppDatabase(std::shared_ptr<SQLite> sql) : m_sql(std::move(sql))
{
    assertMayBlock();
}

QString AppDatabase::defaultURL()
{
    return AppPaths::support() + QStringLiteral("/app.sqlite");
}

QString AppDatabase::schema()
{
    return QStringLiteral("-- This computer's vault, one row: a folder (its path, a security-scoped bookmark, and for\n"
                          "-- a network share the server to mount again) or a folder on the share (the share settings\n"
                          "-- as JSON, the password in the keychain, and the limit of this computer's cache of it).\n"
                          "CREATE TABLE vault (\n"
                          "    one INTEGER PRIMARY KEY CHECK (one = 1),\n"
                          "    path TEXT,\n"
                          "    bookmark BLOB,\n"
                          "    remount TEXT,\n"
                          "    cloud TEXT,\n"
                          "    cache_limit INTEGER NOT NULL DEFAULT 0\n"
                          ");\n"
                          "-- Downloads into the cache of a vault on the share that are not up yet, recorded in its\n"
                          "-- index once they are.\n"
                          "CREATE TABLE uploads (\n"
                          "    path TEXT PRIMARY KEY,\n"
                          "    size INTEGER NOT NULL,\n"
                          "    item_key TEXT NOT NULL,\n"
                          "    version TEXT NOT NULL,\n"
                          "    added INTEGER NOT NULL\n"
                          ");\n"
                          "-- Shots waiting to download, in order, and how each joined (QueueSource).\n"
                          "CREATE TABLE queue (\n"
                          "    item_key TEXT PRIMARY KEY,\n"
                          "    versions TEXT NOT NULL,\n"
                          "    position INTEGER NOT NULL,\n"
                          "    source TEXT NOT NULL\n"
                          ");\n")
        + removedCamerasTable() + damagedFilesTable();
}

std::map<int32_t, QString> AppDatabase::upgrades()
{
    return {{5, removedCamerasTable()}, {6, damagedFilesTable()}};
}

std::shared_ptr<AppDatabase> openAppDatabase(const QString& path)
{
    assertMayBlock();
    // Setting the log mode is the first statement that reads the schema, so a file whose
    // header is sound but whose schema is damaged shows it here.
    const auto attempt = [&path] {
        auto sql = SQLite::open(path, AppDatabase::schemaVersion, AppDatabase::schema(), AppDatabase::upgrades());
        sql->useWriteAheadLog();
        return sql;
    };
    const QString marker = damageMarker(path);
    if (QFile::exists(marker) && (!QFile::exists(path) || SQLite::moveAside(path)))
        QFile::remove(marker);
    std::shared_ptr<SQLite> sql;
    try {
        sql = attempt();
    } catch (const SQLite::Error& error) {
        if (!SQLite::isBeyondUse(error, AppDatabase::schemaVersion) || !SQLite::moveAside(path))
            throw;
        sql = attempt();
    }
    sql->setOnDamage([marker] { QFile(marker).open(QIODevice::WriteOnly); });
    return std::make_shared<AppDatabase>(std::move(sql));
}

std::optional<AppDatabase::Place> AppDatabase::loadVault() const
{
    std::optional<Place> place;
    m_sql->query(QStringLiteral("SELECT path, bookmark, remount, cloud, cache_limit FROM vault"), {},
                 [&](const SQLite::Row& row) {
                     place.reset();
                     if (const auto path = row.text(0)) {
                         Folder folder {*path, row.blob(1), std::nullopt};
                         if (const auto remount = row.text(2)) {
                             const QUrl url(*remount, QUrl::StrictMode);
                             if (url.isValid() && !url.isEmpty())
                                 folder.remount = url;
                         }
                         place = folder;
                     } else if (const auto cloud = row.text(3)) {
                         try {
                             const QByteArray utf8 = cloud->toUtf8();
                             auto config = nlohmann::json::parse(utf8.begin(), utf8.end()).get<RemoteConfig>();
                             place = Cloud {std::move(config), uint64_t(std::max<int64_t>(row.int64(4), 0))};
                         } catch (const nlohmann::json::exception&) {
                             // A row whose settings no longer decode is no place.
                         }
                     }
                 });
    return place;
}

void AppDatabase::saveVault(const Place& place)
{
    SQLite::Values values;
    if (const auto* folder = std::get_if<Folder>(&place)) {
        values = {folder->path, folder->bookmark ? SQLite::Value(*folder->bookmark) : SQLite::Value(nullptr),
                  folder->remount ? SQLite::Value(folder->remount->toString(QUrl::FullyEncoded))
                                  : SQLite::Value(nullptr),
                  nullptr, int64_t(0)};
    } else {
        const auto& cloud = std::get<Cloud>(place);
        const std::string json = nlohmann::json(cloud.config).dump();
        // An unlimited cache (the largest unsigned value) must not wrap to a negative limit,
        // which would read back as 0.
        const auto limit = int64_t(std::min<uint64_t>(cloud.cacheLimit, uint64_t(std::numeric_limits<int64_t>::max())));
        values = {nullptr, nullptr, nullptr, QString::fromStdString(json), limit};
    }
    m_sql->run(
        QStringLiteral(
            "INSERT INTO vault (one, path, bookmark, remount, cloud, cache_limit) VALUES (1, ?, ?, ?, ?, ?)\n"
            "ON CONFLICT(one) DO UPDATE SET path = excluded.path, bookmark = excluded.bookmark, remount = excluded.remount,\n"
            "    cloud = excluded.cloud, cache_limit = excluded.cache_limit"),
        values);
}

void AppDatabase::addUploads(const QList<Upload>& uploads)
{
    if (uploads.isEmpty())
        return;
    const int64_t now = QDateTime::currentSecsSinceEpoch();
    m_sql->transaction([&] {
        for (const Upload& upload : uploads) {
            m_sql->run(
                QStringLiteral(
                    "INSERT INTO uploads (path, size, item_key, version, added) VALUES (?, ?, ?, ?, ?)\n"
                    "ON CONFLICT(path) DO UPDATE SET size = excluded.size, item_key = excluded.item_key, version = excluded.version"),
                {upload.path, int64_t(upload.size), upload.key, rawValue(upload.version), now});
        }
    });
}

QList<AppDatabase::Upload> AppDatabase::pendingUploads() const
{
    QList<Upload> uploads;
    m_sql->query(QStringLiteral("SELECT path, size, item_key, version FROM uploads ORDER BY added, path"), {},
                 [&](const SQLite::Row& row) {
                     const auto version = versionFromRaw(row.text(3).value_or(QString()));
                     if (!version)
                         return;
                     uploads.append(Upload {row.text(0).value_or(QString()),
                                            uint64_t(std::max<int64_t>(row.int64(1), 0)),
                                            row.text(2).value_or(QString()), *version});
                 });
    return uploads;
}

bool AppDatabase::hasUpload(const QString& path) const
{
    return m_sql->queryExists(QStringLiteral("SELECT 1 FROM uploads WHERE path = ?"), {path});
}

void AppDatabase::renameUpload(const QString& oldPath, const QString& newPath)
{
    m_sql->run(QStringLiteral("UPDATE uploads SET path = ? WHERE path = ?"), {newPath, oldPath});
}

void AppDatabase::removeUpload(const QString& path)
{
    m_sql->run(QStringLiteral("DELETE FROM uploads WHERE path = ?"), {path});
}

void AppDatabase::setOnUploadsChanged(std::function<void()> onChange)
{
    m_sql->setOnWriteTo({QByteArrayLiteral("uploads")}, std::move(onChange));
}

void AppDatabase::enqueue(const QList<QueuedShot>& entries, End end)
{
    if (entries.isEmpty())
        return;
    m_sql->transaction([&] {
        const int64_t n = entries.size();
        int64_t first;
        // Positions are never renumbered; only a damaged file has an end so far out that the
        // entries do not fit beyond it, and they are refused rather than wrapped to the other end.
        const auto noRoom = [&] {
            return SQLite::Error(QStringLiteral("Database error in ") + QFileInfo(m_sql->path()).fileName()
                                     + QStringLiteral(": integer overflow."),
                                 SQLITE_RANGE);
        };
        if (end == End::front) {
            const int64_t m = m_sql->queryNumber(QStringLiteral("SELECT COALESCE(MIN(position), 0) FROM queue"));
            if (m < std::numeric_limits<int64_t>::min() + n)
                throw noRoom();
            first = m - n;
        } else {
            const int64_t m = m_sql->queryNumber(QStringLiteral("SELECT COALESCE(MAX(position), 0) FROM queue"));
            if (m > std::numeric_limits<int64_t>::max() - n)
                throw noRoom();
            first = m + 1;
        }
        for (int64_t i = 0; i < n; ++i) {
            const QueuedShot& entry = entries[i];
            m_sql->run(
                QStringLiteral(
                    "INSERT INTO queue (item_key, versions, position, source) VALUES (?, ?, ?, ?)\n"
                    "ON CONFLICT(item_key) DO UPDATE SET versions = excluded.versions, position = excluded.position, source = excluded.source"),
                {entry.key, versionsText(entry.versions), first + i, rawValue(entry.source)});
        }
    });
}

void AppDatabase::dequeue(const QStringList& keys)
{
    if (keys.isEmpty())
        return;
    m_sql->transaction([&] {
        for (const QString& key : keys)
            m_sql->run(QStringLiteral("DELETE FROM queue WHERE item_key = ?"), {key});
    });
}

QList<AppDatabase::QueuedShot> AppDatabase::queuedShots() const
{
    QList<QueuedShot> shots;
    m_sql->query(QStringLiteral("SELECT item_key, versions, source FROM queue ORDER BY position"), {},
                 [&](const SQLite::Row& row) {
                     QueuedShot shot;
                     shot.key = row.text(0).value_or(QString());
                     const QString versions = row.text(1).value_or(QString());
                     for (const QString& part : versions.split(u',', Qt::SkipEmptyParts)) {
                         if (const auto version = versionFromRaw(part))
                             shot.versions.insert(*version);
                     }
                     shot.source = queueSourceFromRaw(row.text(2).value_or(QString())).value_or(QueueSource::manual);
                     shots.append(std::move(shot));
                 });
    return shots;
}

void AppDatabase::addRemovedCamera(const QString& cameraKey, const QString& vault)
{
    m_sql->run(QStringLiteral("INSERT OR IGNORE INTO removed_cameras (camera_key, vault) VALUES (?, ?)"),
               {cameraKey, vault});
}

QStringList AppDatabase::removedCameras(const QString& vault) const
{
    return m_sql->queryList<QString>(
        QStringLiteral("SELECT camera_key FROM removed_cameras WHERE vault = ? ORDER BY camera_key"), {vault},
        [](const SQLite::Row& row) { return row.text(0).value_or(QString()); });
}

void AppDatabase::forgetRemovedCamera(const QString& cameraKey, const QString& vault)
{
    m_sql->run(QStringLiteral("DELETE FROM removed_cameras WHERE camera_key = ? AND vault = ?"), {cameraKey, vault});
}

void AppDatabase::forgetRemovedCamera(const QString& cameraKey)
{
    m_sql->run(QStringLiteral("DELETE FROM removed_cameras WHERE camera_key = ?"), {cameraKey});
}

void AppDatabase::markDamaged(const QString& vault, const DamagedFile& file)
{
    markDamaged(vault, QList<DamagedFile> {file});
}

void AppDatabase::markDamaged(const QString& vault, const QList<DamagedFile>& files)
{
    m_sql->transaction([&] {
        for (const DamagedFile& file : files)
            m_sql->run(QStringLiteral("INSERT OR REPLACE INTO damaged_files (vault, item_key, root, path, size, "
                                      "modified) VALUES (?, ?, ?, ?, ?, ?)"),
                       {vault, file.key, file.root, file.path, int64_t(file.size), file.modified});
    });
}

void AppDatabase::forgetDamaged(const QString& vault, const QStringList& keys)
{
    m_sql->transaction([&] {
        for (const QString& key : keys)
            m_sql->run(QStringLiteral("DELETE FROM damaged_files WHERE vault = ? AND item_key = ?"), {vault, key});
    });
}

QList<AppDatabase::DamagedFile> AppDatabase::damagedFiles(const QString& vault) const
{
    return m_sql->queryList<DamagedFile>(
        QStringLiteral("SELECT item_key, root, path, size, modified FROM damaged_files WHERE vault = ? "
                       "ORDER BY item_key"),
        {vault}, [](const SQLite::Row& row) {
            return DamagedFile {row.text(0).value_or(QString()), row.text(1).value_or(QString()),
                                row.text(2).value_or(QString()), uint64_t(row.int64(3)), row.int64(4)};
        });
}

} // namespace kit
