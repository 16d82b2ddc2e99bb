/*
 * Keeps the record of which files the vault holds for each shot, and undoes it again. A shot
 * counts as imported when none of its `files` rows has a nonzero slot or content_id; the deletes
 * and the stem lookup all test for that. Forgetting a vault file therefore trims the `files` rows
 * of an imported shot but leaves those of a card shot alone. Changes that touch several tables run
 * in one transaction, so a failure halfway leaves no shot partly forgotten. The reads skip rows
 * whose version text is unknown.
 */
#include "BrimstowKit/Storage/LibraryDatabase.h"

namespace kit {

namespace {

// An imported shot loses the files rows of versions it no longer holds; a card shot keeps all.
const QString dropUnheldImportedFiles = QStringLiteral(
    "DELETE FROM files WHERE item_key = ?\n"
    "    AND NOT EXISTS (SELECT 1 FROM backups b WHERE b.item_key = files.item_key AND b.version = files.version)\n"
    "    AND NOT EXISTS (SELECT 1 FROM files o WHERE o.item_key = files.item_key AND (o.slot != 0 OR o.content_id != 0))");

} // namespace

// A shot has one row per version, so recording it again replaces path, size and stamp. The update
// keeps the row's rowid, which stemRecords uses to find rows. The `items` row must exist first,
// since item_key refers to it.
void LibraryDatabase::recordBackup(const QString& key, Version version, const QString& path, uint64_t size)
{
    m_sql->run(
        QStringLiteral(
            "INSERT INTO backups (item_key, version, path, size, synced_at) VALUES (?, ?, ?, ?, ?)\n"
            "ON CONFLICT(item_key, version) DO UPDATE SET path = excluded.path, size = excluded.size, synced_at = excluded.synced_at"),
        {key, rawValue(version), path, int64_t(size), nowMicroseconds()});
}

void LibraryDatabase::forgetBackup(const QString& key, Version version, std::optional<int64_t> stamp)
{
    m_sql->transaction([&] {
        // The stamp guards a newer record: if a file was read with stamp 1000 and recorded again
        // at 2000, forgetting it with 1000 deletes nothing here, and the statement below then
        // keeps its `files` row because the backup still exists.
        if (stamp)
            m_sql->run(QStringLiteral("DELETE FROM backups WHERE item_key = ? AND version = ? AND synced_at = ?"),
                       {key, rawValue(version), *stamp});
        else
            m_sql->run(QStringLiteral("DELETE FROM backups WHERE item_key = ? AND version = ?"),
                       {key, rawValue(version)});
        // Must follow the delete above, as it looks for `files` rows whose version has no
        // `backups` row any more.
        m_sql->run(dropUnheldImportedFiles, {key});
    });
}

void LibraryDatabase::forgetVersion(const QString& key, Version version)
{
    m_sql->transaction([&] {
        m_sql->run(QStringLiteral("DELETE FROM backups WHERE item_key = ? AND version = ?"), {key, rawValue(version)});
        m_sql->run(dropUnheldImportedFiles, {key});
        // Runs last because it judges by what the first two statements left. An imported shot
        // whose only raw was forgotten has no backups and no card file, so its row goes; a shot
        // with another version in the vault, or with a card file in slot 1, stays.
        m_sql->run(
            QStringLiteral(
                "DELETE FROM items WHERE key = ? AND NOT EXISTS (SELECT 1 FROM backups WHERE item_key = items.key)\n"
                "    AND NOT EXISTS (SELECT 1 FROM files WHERE item_key = items.key AND (slot != 0 OR content_id != 0))"),
            {key});
    });
}

void LibraryDatabase::addImported(const QString& key, const QString& camera, uint64_t created, uint64_t local,
                                  const QList<ImportedFile>& files)
{
    m_sql->transaction([&] {
        // A key already recorded keeps its camera, times and time_exact. A new shot starts off the
        // card with time_exact 0, which marks its time as still to be read from the file.
        m_sql->run(
            QStringLiteral(
                "INSERT INTO items (key, camera, created, local, on_card, time_exact) VALUES (?, ?, ?, ?, 0, 0)\n"
                "ON CONFLICT(key) DO NOTHING"),
            {key, camera, int64_t(created), int64_t(local)});
        for (const ImportedFile& file : files) {
            // Slot 0 and content_id 0 are what make the shot imported, and a version already
            // listed keeps its row. No `backups` rows are written here: until recordBackup adds
            // them, forgetting any version of such a shot drops these rows as unheld.
            m_sql->run(
                QStringLiteral(
                    "INSERT INTO files (item_key, version, path, name, size, format, unique_id, slot, content_id)\n"
                    "VALUES (?, ?, ?, ?, ?, 0, 0, 0, 0) ON CONFLICT(item_key, version) DO NOTHING"),
                {key, rawValue(file.version), file.path, upperName(file.path), int64_t(file.size)});
        }
    });
}

QList<LibraryDatabase::Backup> LibraryDatabase::allBackups() const
{
    QList<Backup> backups;
    m_sql->query(QStringLiteral("SELECT item_key, version, path, size FROM backups"), {}, [&](const SQLite::Row& row) {
        const auto version = versionFromRaw(row.text(1).value_or(QString()));
        if (!version)
            return;
        backups.append(Backup {row.text(0).value_or(QString()), *version, row.text(2).value_or(QString()),
                               nonNegative(row.int64(3))});
    });
    return backups;
}

std::map<QString, std::map<Version, LibraryDatabase::StampedPath>>
LibraryDatabase::backupsOf(const QStringList& keys) const
{
    std::map<QString, std::map<Version, StampedPath>> result;
    for (const QString& key : keys) {
        std::map<Version, StampedPath> paths;
        m_sql->query(QStringLiteral("SELECT version, path, synced_at FROM backups WHERE item_key = ?"), {key},
                     [&](const SQLite::Row& row) {
                         if (const auto version = versionFromRaw(row.text(0).value_or(QString())))
                             paths[*version] = StampedPath {row.text(1).value_or(QString()), row.int64(2)};
                     });
        // A key without a readable vault file is absent from the result rather than present with
        // an empty map.
        if (!paths.empty())
            result[key] = std::move(paths);
    }
    return result;
}

std::map<Version, QString> LibraryDatabase::backupPaths(const QString& key) const
{
    std::map<Version, QString> paths;
    m_sql->query(QStringLiteral("SELECT version, path FROM backups WHERE item_key = ?"), {key},
                 [&](const SQLite::Row& row) {
                     if (const auto version = versionFromRaw(row.text(0).value_or(QString())))
                         paths[*version] = row.text(1).value_or(QString());
                 });
    return paths;
}

QList<LibraryDatabase::StemRecord> LibraryDatabase::stemRecords(const QString& stem) const
{
    QString pattern = stem;
    // Backslashes are doubled first; done later, this would also double those put before % and _.
    // The stem "a_b" becomes "a\_b.%", which matches "A_B.JPG" but not "AxB.JPG".
    pattern.replace(QLatin1String("\\"), QLatin1String("\\\\"));
    pattern.replace(QLatin1String("%"), QLatin1String("\\%"));
    pattern.replace(QLatin1String("_"), QLatin1String("\\_"));
    pattern += QLatin1String(".%");

    QList<StemRecord> records;
    const auto record = [&](const SQLite::Row& row) {
        const auto version = versionFromRaw(row.text(2).value_or(QString()));
        if (!version)
            return;
        // The record's fields are not in column order: column 7, the NOT EXISTS test, fills
        // `imported`, and column 4 fills `exact`.
        records.append(StemRecord {row.text(0).value_or(QString()), row.text(1).value_or(QString()), *version,
                                   nonNegative(row.int64(3)), row.int64(7) != 0, row.int64(4),
                                   nonNegative(row.int64(5)), nonNegative(row.int64(6))});
    };
    const QString select = QStringLiteral(
        "SELECT b.item_key, b.path, b.version, b.size, i.time_exact, i.created, i.local,\n"
        "    NOT EXISTS (SELECT 1 FROM files o WHERE o.item_key = i.key AND (o.slot != 0 OR o.content_id != 0))\n"
        "FROM backups b JOIN items i ON i.key = b.item_key\n"
        "WHERE UPPER(b.path) LIKE UPPER(?1) ESCAPE '\\'");
    // The stem index names the few rows to match instead of every vault path of the index; the
    // lock keeps this connection's writers from changing the rows between the two.
    m_sql->whileLocked([&] {
        // The rows named are only candidates, as the LIKE still decides on each one. Without an
        // answer from the stem index, the same statement goes over the whole table.
        if (const std::optional<QList<int64_t>> rows = m_stems->rows(stem)) {
            for (const int64_t row : *rows)
                m_sql->query(select + QStringLiteral(" AND b.rowid = ?2"), {pattern, row}, record);
        } else {
            m_sql->query(select, {pattern}, record);
        }
    });
    return records;
}

QList<LibraryDatabase::StemRecord> LibraryDatabase::recordsOfShot(const QString& key) const
{
    QList<StemRecord> records;
    // The join leaves out a vault row that has no `items` row, so an unknown key gives an empty
    // list.
    m_sql->query(
        QStringLiteral(
            "SELECT b.path, b.version, b.size, i.time_exact, i.created, i.local FROM backups b JOIN items i ON i.key = b.item_key WHERE b.item_key = ?"),
        {key}, [&](const SQLite::Row& row) {
            const auto version = versionFromRaw(row.text(1).value_or(QString()));
            if (!version)
                return;
            records.append(StemRecord {key, row.text(0).value_or(QString()), *version, nonNegative(row.int64(2)), true,
                                       row.int64(3), nonNegative(row.int64(4)), nonNegative(row.int64(5))});
        });
    return records;
}

} // namespace kit
