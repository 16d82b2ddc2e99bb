#include "BrimstowKit/Storage/LibraryDatabase.h"

#include <limits>

namespace kit {

namespace {

bool fitsUInt32(int64_t value)
{
    return value >= 0 && value <= int64_t(std::numeric_limits<uint32_t>::max());
}

} // namespace

QList<CameraItem> LibraryDatabase::items(const QString& clause, const SQLite::Values& values) const
{
    const QString sql =
        QStringLiteral(
            "SELECT i.key, i.created, i.local, i.on_card, f.version, f.path, f.size, f.format, f.unique_id, f.slot, f.content_id,\n"
            "    b.path, i.camera\n"
            "FROM items i\n"
            "JOIN files f ON f.item_key = i.key\n"
            "LEFT JOIN backups b ON b.item_key = f.item_key AND b.version = f.version\n")
        + clause + QStringLiteral("\nORDER BY i.local DESC, i.key");

    // The rows of one shot are adjacent: they share the whole sort key (local, key). A row's key
    // and version are compared as SQLite's bytes, and the key and camera converted once per shot.
    QList<CameraItem> shots;
    QByteArray lastKey;
    m_sql->query(sql, values, [&](const SQLite::Row& row) {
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

        const QByteArrayView key = row.utf8(0);
        if (shots.isEmpty() || lastKey != key) {
            shots.append(CameraItem(QString::fromUtf8(key), row.int64(3) != 0, row.text(12).value_or(QString())));
            lastKey.truncate(0);
            lastKey.append(key.data(), key.size());
        }
        CameraItem& shot = shots.last();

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
    return shots;
}

void LibraryDatabase::setOnShotsChanged(std::function<void()> onChange)
{
    m_sql->setOnWriteTo({QByteArrayLiteral("items"), QByteArrayLiteral("files"), QByteArrayLiteral("backups"),
                         QByteArrayLiteral("exif"), QByteArrayLiteral("marks")},
                        std::move(onChange));
}

QList<CameraItem> LibraryDatabase::allItems() const
{
    return items(QString(), {});
}

std::optional<CameraItem> LibraryDatabase::item(const QString& key) const
{
    const QList<CameraItem> found = items(QStringLiteral("WHERE i.key = ?"), {key});
    if (found.isEmpty())
        return std::nullopt;
    return found.first();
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
