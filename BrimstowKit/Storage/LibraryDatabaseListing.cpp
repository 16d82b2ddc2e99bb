/*
 * Stores the shots of a camera card in items and files, clears their on_card flag, and moves marks
 * and backups from one key to another. The lookups divide shots by one test: a shot with a nonzero
 * slot or content_id in some files row counts as a card's, one without as imported. Searches by
 * name compare with files.name, which recordCardShot fills through upperName, so the name sought
 * goes through upperName too. moveBackups checks and writes in one transaction and leaves merging
 * the marks and deleting the old item to supersede.
 */
#include "BrimstowKit/Storage/LibraryDatabase.h"

#include "BrimstowKit/Values/PathText.h"

#include <algorithm>
#include <set>

namespace kit {

namespace {

// Each mark keeps the higher value: favorite 1 and rating 2 merged into favorite 0 and rating 4
// give 1 and 4. An old key without marks selects no row, so nothing is written. The WHERE also
// keeps SQLite from parsing ON CONFLICT as the ON of a join.
const QString mergeMarks = QStringLiteral(
    "INSERT INTO marks (item_key, favorite, rating) SELECT ?, favorite, rating FROM marks WHERE item_key = ?\n"
    "ON CONFLICT(item_key) DO UPDATE SET favorite = MAX(favorite, excluded.favorite), rating = MAX(rating, excluded.rating)");

// Files of imported shots by name: the clause on f.name and its values come first.
QString importedFilesStatement(const QString& nameClause)
{
    // CROSS JOIN holds SQLite to this table order: files is narrowed by name first, then items is
    // looked up by key. A shot stored with an empty camera matches whichever camera is asked for.
    // One card file of any version is enough for NOT EXISTS to drop the shot.
    return QStringLiteral(
               "SELECT f.item_key, f.path, i.created, i.local, i.time_exact FROM files f CROSS JOIN items i ON i.key = f.item_key\n"
               "WHERE %1 AND f.size = ? AND f.version = ? AND i.camera IN ('', ?)\n"
               "    AND NOT EXISTS (SELECT 1 FROM files o WHERE o.item_key = i.key AND (o.slot != 0 OR o.content_id != 0))")
        .arg(nameClause);
}

} // namespace

// Files rows of versions that the shot does not hold are left as they are.
void LibraryDatabase::recordCardShot(const QString& key, const QString& camera, const CameraItem& shot)
{
    // The WHERE spares a row that already holds these values from being written again. IS NOT also
    // counts NULL as different, where != would give NULL and skip the update.
    m_sql->run(
        QStringLiteral(
            "INSERT INTO items (key, camera, created, local, on_card) VALUES (?, ?, ?, ?, 1)\n"
            "ON CONFLICT(key) DO UPDATE SET camera = excluded.camera, on_card = 1, created = excluded.created, local = excluded.local\n"
            "    WHERE camera IS NOT excluded.camera OR on_card IS NOT 1 OR created IS NOT excluded.created OR local IS NOT excluded.local"),
        {key, camera, int64_t(shot.createdTime()), int64_t(shot.localTime())});
    // SQLite integers are signed, so a unique id of 2^63 or more is stored as a negative number;
    // readRuns casts it back to the same value.
    for (const auto& [version, file] : shot.files) {
        m_sql->run(
            QStringLiteral(
                "INSERT INTO files (item_key, version, path, name, size, format, unique_id, slot, content_id) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)\n"
                "ON CONFLICT(item_key, version) DO UPDATE SET path = excluded.path, name = excluded.name, size = excluded.size,\n"
                "    format = excluded.format, unique_id = excluded.unique_id, slot = excluded.slot, content_id = excluded.content_id"),
            {key, rawValue(version), file.path, upperName(file.path), int64_t(file.size), int64_t(file.format),
             int64_t(file.uniqueID), int64_t(file.slot), int64_t(file.contentID)});
    }
}

// The keys travel as one JSON array, so their number is not bound by SQLite's limit on parameters.
// An empty list takes all of the camera's shots off the card, since NOT IN an empty set is true.
void LibraryDatabase::markOffCard(const QString& camera, const QStringList& listed)
{
    // Only the shots that leave the card are written.
    m_sql->run(QStringLiteral("UPDATE items SET on_card = 0 WHERE camera = ? AND on_card != 0\n"
                              "    AND key NOT IN (SELECT value FROM json_each(?))"),
               {camera, jsonList(listed)});
}

// The two keys must differ: with equal keys the delete would remove the shot that is meant to
// stay.
void LibraryDatabase::supersede(const QString& oldKey, const QString& newKey)
{
    // Merged before the delete, while the old key's marks can still be read.
    m_sql->run(mergeMarks, {newKey, oldKey});
    m_sql->run(QStringLiteral("DELETE FROM items WHERE key = ?"), {oldKey});
}

// Returns false with nothing written when the backups are no longer the ones the caller expects,
// or when the new key already has a backup of one of the versions.
bool LibraryDatabase::moveBackups(const QString& oldKey, const QString& newKey, const std::map<Version, QString>& paths)
{
    return m_sql->transaction([&] {
        std::map<Version, QString> actual = backupPaths(oldKey);
        // Paths are compared without regard to case, so both sides are upper-cased; the stored
        // paths stay as they are.
        for (auto& [version, path] : actual)
            path = path.toUpper();
        std::map<Version, QString> expected = paths;
        for (auto& [version, path] : expected)
            path = path.toUpper();
        std::set<QString> taken;
        m_sql->query(QStringLiteral("SELECT version FROM backups WHERE item_key = ?"), {newKey},
                     [&](const SQLite::Row& row) { taken.insert(row.text(0).value_or(QString())); });
        // The maps must agree as a whole: a version too many or too few on either side refuses the
        // move. If the old key has still and raw and the new one already has raw, nothing moves,
        // not even the still. With no backups and no expected paths the check passes and the old
        // key is superseded all the same.
        const bool unchanged = actual == expected && std::none_of(paths.begin(), paths.end(), [&](const auto& entry) {
                                   return taken.count(rawValue(entry.first)) > 0;
                               });
        if (!unchanged)
            return false;
        // The backups must be under the new key before supersede deletes the old item.
        m_sql->run(QStringLiteral("UPDATE backups SET item_key = ?, synced_at = ? WHERE item_key = ?"),
                   {newKey, nowMicroseconds(), oldKey});
        supersede(oldKey, newKey);
        return true;
    });
}

// An unknown key and a shot without card files both give nullopt; a card shot with no camera text
// gives an empty string.
std::optional<QString> LibraryDatabase::cardShotCamera(const QString& key) const
{
    std::optional<QString> camera;
    m_sql->query(
        QStringLiteral(
            "SELECT i.camera, EXISTS (SELECT 1 FROM files f WHERE f.item_key = i.key AND (f.slot != 0 OR f.content_id != 0))\n"
            "FROM items i WHERE i.key = ?"),
        {key}, [&](const SQLite::Row& row) {
            if (row.int64(1) != 0)
                camera = row.text(0).value_or(QString());
        });
    return camera;
}

// Tells three cases apart: nullopt for a key without an items row, otherwise whether the shot has
// backups.
std::optional<bool> LibraryDatabase::recordedWithBackups(const QString& key) const
{
    std::optional<bool> holds;
    m_sql->query(QStringLiteral("SELECT EXISTS (SELECT 1 FROM backups WHERE item_key = ?) FROM items WHERE key = ?"),
                 {key, key}, [&](const SQLite::Row& row) { holds = row.int64(0) != 0; });
    return holds;
}

bool LibraryDatabase::hasBackups(const QString& key) const
{
    // Asks backups alone, so false does not tell whether the shot is recorded at all.
    return m_sql->queryExists(QStringLiteral("SELECT 1 FROM backups WHERE item_key = ? LIMIT 1"), {key});
}

QStringList LibraryDatabase::cardShotsWithFile(const ContentFile& file, const QString& camera, uint64_t created,
                                               int64_t window) const
{
    // The window is inclusive on both sides: created 1000 with window 5 accepts 995 to 1005.
    // DISTINCT gives a key once even if files of several versions share the name and size.
    return texts(
        QStringLiteral(
            "SELECT DISTINCT f.item_key FROM files f JOIN items i ON i.key = f.item_key\n"
            "WHERE f.name = ? AND f.size = ? AND i.camera = ? AND ABS(i.created - ?) <= ?\n"
            "    AND EXISTS (SELECT 1 FROM files o WHERE o.item_key = i.key AND (o.slot != 0 OR o.content_id != 0))"),
        {upperName(file.path), int64_t(file.size), camera, int64_t(created), window});
}

QList<LibraryDatabase::StemRecord> LibraryDatabase::importedFilesNamed(const QString& path, Version version,
                                                                       uint64_t size, const QString& camera) const
{
    static const QString byName = importedFilesStatement(QStringLiteral("f.name = ?"));
    // The character after '-' is '.', so from "IMG_1-" up to but not including "IMG_1." lie just
    // the names that begin with "IMG_1-". IMG_1-2.JPG is found, IMG_10.JPG is not.
    static const QString byNumberedName = importedFilesStatement(QStringLiteral("f.name >= ? AND f.name < ?"));
    const QString name = upperName(path);
    const QString stem = deletingPathExtension(name);
    // Exact names come first in the result. No row can match both passes, as the name itself sorts
    // outside its own numbered range.
    const std::pair<const QString&, SQLite::Values> passes[] = {
        {byName, {name}},
        {byNumberedName, {stem + u'-', stem + u'.'}},
    };
    QList<StemRecord> records;
    for (const auto& [sql, values] : passes) {
        SQLite::Values bound = values;
        // The name clause stands first in the statement, so its one or two values are bound before
        // these three.
        bound << int64_t(size) << rawValue(version) << camera;
        m_sql->query(sql, bound, [&](const SQLite::Row& row) {
            records.append(StemRecord {row.text(0).value_or(QString()), row.text(1).value_or(QString()), version, size,
                                       true, row.int64(4), nonNegative(row.int64(2)), nonNegative(row.int64(3))});
        });
    }
    return records;
}

std::optional<LibraryDatabase::StemRecord>
LibraryDatabase::importedBackupAt(const QString& path, Version version, const QString& key, const QString& camera) const
{
    const QString upperPath = path.toUpper();
    std::optional<StemRecord> found;
    m_sql->query(
        QStringLiteral(
            "SELECT b.item_key, b.path, b.size, i.created, i.local, i.time_exact\n"
            "FROM files f CROSS JOIN items i ON i.key = f.item_key JOIN backups b ON b.item_key = f.item_key AND b.version = f.version\n"
            "WHERE f.name = ? AND f.item_key != ? AND i.camera IN ('', ?)\n"
            "    AND NOT EXISTS (SELECT 1 FROM files o WHERE o.item_key = i.key AND (o.slot != 0 OR o.content_id != 0))"),
        {upperName(path), key, camera}, [&](const SQLite::Row& row) {
            QString rowPath = row.text(1).value_or(QString());
            // The SQL narrows by file name and the whole path is compared here, because SQLite's
            // built-in upper() folds ASCII letters only while toUpper handles other letters too.
            if (rowPath.toUpper() != upperPath)
                return;
            found = StemRecord {row.text(0).value_or(QString()),
                                std::move(rowPath),
                                version,
                                nonNegative(row.int64(2)),
                                true,
                                row.int64(5),
                                nonNegative(row.int64(3)),
                                nonNegative(row.int64(4))};
        });
    return found;
}

QList<LibraryDatabase::VersionedPath> LibraryDatabase::inexactFilesNamed(const QString& stemPath,
                                                                         const QString& camera) const
{
    // files.name is always upper-cased, so the name taken from a camera path is too.
    const QString name = upperName(stemPath);
    // Two ranges of neighbouring characters, '-', '.' and '/': for IMG_1 the first takes IMG_1.JPG
    // and IMG_1.MOV, the second IMG_1-2.JPG. IMG_10.JPG falls in neither.
    const std::pair<QString, QString> ranges[] = {
        {name + u'.', name + u'/'},
        {name + u'-', name + u'.'},
    };
    QList<VersionedPath> files;
    for (const auto& [low, high] : ranges) {
        m_sql->query(
            QStringLiteral(
                "SELECT f.item_key, f.path, f.version FROM files f CROSS JOIN items i ON i.key = f.item_key\n"
                "WHERE f.name >= ? AND f.name < ? AND i.time_exact = 0 AND i.camera IN ('', ?)\n"
                "    AND NOT EXISTS (SELECT 1 FROM files o WHERE o.item_key = i.key AND (o.slot != 0 OR o.content_id != 0))"),
            {low, high, camera}, [&](const SQLite::Row& row) {
                // A row whose version text is not recognised is left out.
                if (const auto version = versionFromRaw(row.text(2).value_or(QString())))
                    files.append(
                        VersionedPath {row.text(0).value_or(QString()), row.text(1).value_or(QString()), *version});
            });
    }
    return files;
}

} // namespace kit
