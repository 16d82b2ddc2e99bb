#include "BrimstowKit/Shots/CardListing.h"

#include "BrimstowKit/Base/ProtocolError.h"
#include "BrimstowKit/Log/AppLog.h"
#include "BrimstowKit/Values/PathText.h"
#include "BrimstowKit/Shots/StemChoice.h"
#include "BrimstowKit/Storage/SQLite.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>
#include <set>

namespace kit {

namespace {

constexpr int64_t renamedShotWindow = 2000;

const QString mergeMarks = QStringLiteral(
    "INSERT INTO marks (item_key, favorite, rating) SELECT ?, favorite, rating FROM marks WHERE item_key = ?\n"
    "ON CONFLICT(item_key) DO UPDATE SET favorite = MAX(favorite, excluded.favorite), rating = MAX(rating, excluded.rating)");

// A map of paths compared ignoring case.
std::map<Version, QString> upperPaths(const std::map<Version, QString>& paths)
{
    std::map<Version, QString> upper;
    for (const auto& [version, path] : paths)
        upper[version] = path.toUpper();
    return upper;
}

} // namespace

CardListing::CardListing(LibraryDatabase& index)
    : m_index(index), m_sql(index.connection())
{
}

QString CardListing::cameraQualifiedKey(const QString& key, const QString& camera)
{
    return key + u'~' + camera.right(8);
}

std::map<Version, QString> CardListing::expectedPaths(const CameraItem& shot, const std::optional<QString>& folder)
{
    std::map<Version, QString> paths;
    for (const auto& [version, file] : shot.files) {
        QString safe;
        try {
            safe = safePathComponents(file.path);
        } catch (const ProtocolError&) {
            continue;
        }
        paths[version] = folder && !folder->isEmpty() ? *folder + u'/' + safe : safe;
    }
    return paths;
}

std::map<QString, QString> CardListing::recordListing(const QList<ContentFile>& listing, const QString& camera,
                                                          const std::optional<QString>& folder, const Claims& claims)
{
    return m_sql->transaction([&] {
        std::map<QString, QString> result;
        // Only rows whose values change are written: a recorded shot that is on the card with
        // the same times stays as it is, and only the camera's shots that the listing no longer
        // holds leave the card, once all listed shots are recorded.
        QJsonArray listed;
        for (const CameraItem& shot : CameraItem::group(listing)) {
            const KeyChoice choice = chooseKey(shot, camera, folder, claims);
            const QString& key = choice.key;
            listed.append(key);
            m_sql->run(QStringLiteral("INSERT INTO items (key, camera, created, local, on_card) VALUES (?, ?, ?, ?, 1)\n"
                                      "ON CONFLICT(key) DO UPDATE SET camera = excluded.camera, on_card = 1, created = excluded.created, local = excluded.local\n"
                                      "    WHERE camera IS NOT excluded.camera OR on_card IS NOT 1 OR created IS NOT excluded.created OR local IS NOT excluded.local"),
                       {key, camera, int64_t(shot.createdTime()), int64_t(shot.localTime())});
            for (const auto& [version, file] : shot.files) {
                m_sql->run(QStringLiteral("INSERT INTO files (item_key, version, path, name, size, format, unique_id, slot, content_id) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)\n"
                                          "ON CONFLICT(item_key, version) DO UPDATE SET path = excluded.path, name = excluded.name, size = excluded.size,\n"
                                          "    format = excluded.format, unique_id = excluded.unique_id, slot = excluded.slot, content_id = excluded.content_id"),
                           {key, rawValue(version), file.path, LibraryDatabase::upperName(file.path), int64_t(file.size),
                            int64_t(file.format), int64_t(file.uniqueID), int64_t(file.slot),
                            int64_t(file.contentID)});
            }
            if (choice.superseded) {
                m_sql->run(mergeMarks, {key, *choice.superseded});
                m_sql->run(QStringLiteral("DELETE FROM items WHERE key = ?"), {*choice.superseded});
                result[*choice.superseded] = key;
                continue;
            }
            const auto claimed = claims.find(key);
            const auto candidates = takeBackCandidates(shot, key, camera, folder,
                                                       claimed == claims.end() ? std::map<Version, QString>{}
                                                                               : claimed->second);
            for (const TakeBackCandidate& candidate : candidates) {
                if (candidate.action != PlaceRule::Action::adopt || result.count(candidate.key))
                    continue;
                // An index written elsewhere may hold an imported shot that cannot be taken back
                // (one that claims a file this shot already holds): it stays as it is, and the
                // rest of the listing is recorded.
                if (!tryTakeBack(candidate.key, key, candidate.paths)) {
                    appLog(QStringLiteral("The imported shot"), candidate.key,
                           QStringLiteral("is not taken back into"), key, QStringLiteral("as it has changed."));
                    continue;
                }
                result[candidate.key] = key;
            }
        }
        m_sql->run(QStringLiteral("UPDATE items SET on_card = 0 WHERE camera = ? AND on_card != 0\n"
                                  "    AND key NOT IN (SELECT value FROM json_each(?))"),
                   {camera, QString::fromUtf8(QJsonDocument(listed).toJson(QJsonDocument::Compact))});
        return result;
    });
}

CardListing::KeyChoice CardListing::chooseKey(const CameraItem& shot, const QString& camera,
                                                      const std::optional<QString>& folder,
                                                      const Claims& claims) const
{
    QString key = shot.key;
    m_sql->query(QStringLiteral("SELECT i.camera, EXISTS (SELECT 1 FROM files f WHERE f.item_key = i.key AND (f.slot != 0 OR f.content_id != 0))\n"
                                "FROM items i WHERE i.key = ?"),
                 {key}, [&](const SQLite::Row& row) {
                     if (row.int64(1) != 0 && row.text(0).value_or(QString()) != camera)
                         key = cameraQualifiedKey(shot.key, camera);
                 });

    std::optional<bool> hasVaultFiles;
    m_sql->query(QStringLiteral("SELECT EXISTS (SELECT 1 FROM backups WHERE item_key = ?) FROM items WHERE key = ?"),
                 {key, key}, [&](const SQLite::Row& row) { hasVaultFiles = row.int64(0) != 0; });
    if (hasVaultFiles) {
        if (*hasVaultFiles || claims.count(key))
            return KeyChoice{key, std::nullopt};
        if (const auto match = importedMatch(shot, key, camera, folder))
            return KeyChoice{*match, key};
        return KeyChoice{key, std::nullopt};
    }

    for (const auto& [version, file] : shot.files) {
        QStringList keys;
        m_sql->query(QStringLiteral("SELECT DISTINCT f.item_key FROM files f JOIN items i ON i.key = f.item_key\n"
                                    "WHERE f.name = ? AND f.size = ? AND i.camera = ? AND ABS(i.created - ?) <= ?\n"
                                    "    AND EXISTS (SELECT 1 FROM files o WHERE o.item_key = i.key AND (o.slot != 0 OR o.content_id != 0))"),
                     {LibraryDatabase::upperName(file.path), int64_t(file.size), camera, int64_t(shot.createdTime()),
                      renamedShotWindow},
                     [&](const SQLite::Row& row) { keys.append(row.text(0).value_or(QString())); });
        if (keys.size() == 1)
            return KeyChoice{keys.front(), std::nullopt};
    }
    if (const auto match = importedMatch(shot, key, camera, folder))
        return KeyChoice{*match, std::nullopt};
    return KeyChoice{key, std::nullopt};
}

std::optional<QString> CardListing::importedMatch(const CameraItem& shot, const QString& key, const QString& camera,
                                                      const std::optional<QString>& folder) const
{
    if (!folder)
        return std::nullopt;
    const auto expected = expectedPaths(shot, folder);
    for (const auto& [version, file] : shot.files) {
        const auto path = expected.find(version);
        if (path == expected.end())
            continue;
        std::set<QString> keys;
        // Card files without slot and content id look imported, so the shot's own record can be
        // a candidate; a shot never supersedes itself.
        for (const ImportedCandidate& candidate : importedCandidates(path->second, file, version, camera))
            if (candidate.key != key && acceptsImported(candidate, file))
                keys.insert(candidate.key);
        if (keys.size() == 1)
            return *keys.begin();
    }
    return std::nullopt;
}

QList<CardListing::ImportedCandidate> CardListing::importedCandidates(const QString& expectedPath,
                                                                              const ContentFile& file,
                                                                              Version version,
                                                                              const QString& camera) const
{
    const QString name = LibraryDatabase::upperName(expectedPath);
    const QString stem = deletingPathExtension(name);
    const QString sql = QStringLiteral(
        "SELECT f.item_key, f.path, i.created, i.local, i.time_exact FROM files f CROSS JOIN items i ON i.key = f.item_key\n"
        "WHERE %1 AND f.size = ? AND f.version = ? AND i.camera IN ('', ?)\n"
        "    AND NOT EXISTS (SELECT 1 FROM files o WHERE o.item_key = i.key AND (o.slot != 0 OR o.content_id != 0))");
    const std::pair<QString, SQLite::Values> passes[] = {
        {QStringLiteral("f.name = ?"), {name}},
        {QStringLiteral("f.name >= ? AND f.name < ?"), {stem + u'-', stem + u'.'}},
    };
    QList<ImportedCandidate> candidates;
    for (const auto& [clause, values] : passes) {
        SQLite::Values bound = values;
        bound << int64_t(file.size) << rawValue(version) << camera;
        m_sql->query(sql.arg(clause), bound, [&](const SQLite::Row& row) {
            const QString path = row.text(1).value_or(QString());
            if (!StemChoice::counter(path, expectedPath))
                return;
            candidates.append(ImportedCandidate{row.text(0).value_or(QString()), path, LibraryDatabase::nonNegative(row.int64(2)),
                                                LibraryDatabase::nonNegative(row.int64(3)), row.int64(4)});
        });
    }
    return candidates;
}

bool CardListing::acceptsImported(const ImportedCandidate& candidate, const ContentFile& file)
{
    const PlaceRule::Time time = PlaceRule::recordedTime(candidate.exact, candidate.created, candidate.local, file);
    return PlaceRule::placeAction(PlaceRule::Recorded{PlaceRule::Imported{time, true, true}},
                                  {hasMP4Extension(file.path), PlaceRule::Records::none})
        == PlaceRule::Action::takeOver;
}

QList<CardListing::TakeBackCandidate> CardListing::takeBackCandidates(
    const CameraItem& shot, const QString& key, const QString& camera, const std::optional<QString>& folder,
    const std::map<Version, QString>& claims) const
{
    QList<TakeBackCandidate> candidates;
    if (!folder)
        return candidates;
    const auto expected = expectedPaths(shot, folder);
    std::map<Version, QString> recorded;
    m_sql->query(QStringLiteral("SELECT version, path FROM backups WHERE item_key = ?"), {key},
                 [&](const SQLite::Row& row) {
                     if (const auto version = versionFromRaw(row.text(0).value_or(QString())))
                         recorded[*version] = row.text(1).value_or(QString());
                 });
    std::map<Version, QString> known = claims;
    for (const auto& [version, path] : recorded)
        known[version] = path;

    std::optional<int> n;
    for (const auto& [version, path] : known) {
        const auto e = expected.find(version);
        if (e == expected.end())
            continue;
        if ((n = StemChoice::counter(path, e->second)))
            break;
    }
    if (!n)
        return candidates;
    std::map<Version, QString> atStem;
    for (const auto& [version, path] : expected)
        atStem[version] = StemChoice::withCounter(path, *n);

    for (const auto& [version, file] : shot.files) {
        if (recorded.count(version) || !atStem.count(version))
            continue;
        const QString& path = atStem[version];
        std::optional<ImportedCandidate> found;
        uint64_t foundSize = 0;
        m_sql->query(QStringLiteral("SELECT b.item_key, b.path, b.size, i.created, i.local, i.time_exact\n"
                                    "FROM files f CROSS JOIN items i ON i.key = f.item_key JOIN backups b ON b.item_key = f.item_key AND b.version = f.version\n"
                                    "WHERE f.name = ? AND f.item_key != ? AND i.camera IN ('', ?)\n"
                                    "    AND NOT EXISTS (SELECT 1 FROM files o WHERE o.item_key = i.key AND (o.slot != 0 OR o.content_id != 0))"),
                     {LibraryDatabase::upperName(path), key, camera}, [&](const SQLite::Row& row) {
                         const QString rowPath = row.text(1).value_or(QString());
                         if (rowPath.toUpper() != path.toUpper())
                             return;
                         found = ImportedCandidate{row.text(0).value_or(QString()), rowPath,
                                                   LibraryDatabase::nonNegative(row.int64(3)), LibraryDatabase::nonNegative(row.int64(4)),
                                                   row.int64(5)};
                         foundSize = LibraryDatabase::nonNegative(row.int64(2));
                     });
        if (!found)
            continue;
        const QList<LibraryDatabase::StemRecord> records = m_index.recordsOfShot(found->key);
        std::map<Version, QString> paths;
        for (const LibraryDatabase::StemRecord& record : records)
            paths[record.version] = record.path;
        const bool whole = StemChoice::allMatch(records, shot, atStem);
        const PlaceRule::Time time = PlaceRule::recordedTime(found->exact, found->created, found->local, file);
        const PlaceRule::Action action =
            PlaceRule::placeAction(PlaceRule::Recorded{PlaceRule::Imported{time, foundSize == file.size, whole}},
                                   {hasMP4Extension(file.path), PlaceRule::Records::atThisStem});
        candidates.append(TakeBackCandidate{found->key, found->path, version, action, paths});
    }
    return candidates;
}

void CardListing::takeBack(const QString& oldKey, const QString& newKey, const std::map<Version, QString>& paths)
{
    if (!tryTakeBack(oldKey, newKey, paths)) {
        QStringList listed;
        for (const auto& [version, path] : paths)
            listed.append(path);
        std::sort(listed.begin(), listed.end());
        throw ProtocolError(QStringLiteral("The import at ") + listed.join(QStringLiteral(", "))
                            + QStringLiteral(" has changed; it is not taken back."));
    }
}

bool CardListing::tryTakeBack(const QString& oldKey, const QString& newKey, const std::map<Version, QString>& paths)
{
    return m_sql->transaction([&] {
        std::map<Version, QString> actual;
        m_sql->query(QStringLiteral("SELECT version, path FROM backups WHERE item_key = ?"), {oldKey},
                     [&](const SQLite::Row& row) {
                         if (const auto version = versionFromRaw(row.text(0).value_or(QString())))
                             actual[*version] = row.text(1).value_or(QString()).toUpper();
                     });
        std::set<QString> taken;
        m_sql->query(QStringLiteral("SELECT version FROM backups WHERE item_key = ?"), {newKey},
                     [&](const SQLite::Row& row) { taken.insert(row.text(0).value_or(QString())); });
        const bool unchanged = actual == upperPaths(paths)
            && std::none_of(paths.begin(), paths.end(),
                            [&](const auto& entry) { return taken.count(rawValue(entry.first)) > 0; });
        if (!unchanged)
            return false;
        m_sql->run(QStringLiteral("UPDATE backups SET item_key = ?, synced_at = ? WHERE item_key = ?"),
                   {newKey, LibraryDatabase::nowMicroseconds(), oldKey});
        m_sql->run(mergeMarks, {newKey, oldKey});
        m_sql->run(QStringLiteral("DELETE FROM items WHERE key = ?"), {oldKey});
        return true;
    });
}

QList<CardListing::TimeCandidate> CardListing::timeReadCandidates(const QList<ContentFile>& listing,
                                                                          const QString& camera,
                                                                          const std::optional<QString>& folder,
                                                                          const Claims& claims) const
{
    QList<TimeCandidate> result;
    if (!folder)
        return result;
    std::map<QString, std::pair<QString, Version>> answer;
    for (const CameraItem& shot : CameraItem::group(listing)) {
        QStringList taken;
        for (const QString& key : {shot.key, cameraQualifiedKey(shot.key, camera)})
            if (claims.count(key)
                || m_sql->queryExists(QStringLiteral("SELECT 1 FROM backups WHERE item_key = ? LIMIT 1"), {key}))
                taken.append(key);
        if (!taken.isEmpty()) {
            for (const QString& key : taken) {
                const auto claimed = claims.find(key);
                const auto candidates = takeBackCandidates(
                    shot, key, camera, folder, claimed == claims.end() ? std::map<Version, QString>{} : claimed->second);
                for (const TakeBackCandidate& candidate : candidates)
                    if (candidate.action == PlaceRule::Action::wait)
                        answer[candidate.key] = {candidate.path, candidate.version};
            }
            continue;
        }
        std::set<QString> stems;
        for (const auto& [version, path] : expectedPaths(shot, folder))
            stems.insert(deletingPathExtension(path));
        for (const QString& stem : stems)
            for (const TimeCandidate& candidate : inexactAtStem(stem, camera))
                answer[candidate.key] = {candidate.path, candidate.version};
    }
    for (const auto& [key, entry] : answer)
        result.append(TimeCandidate{key, entry.first, entry.second});
    return result;
}

QList<CardListing::TimeCandidate> CardListing::inexactAtStem(const QString& stemPath,
                                                                     const QString& camera) const
{
    // files.name is always upper-cased, so the name taken from a camera path is too.
    const QString name = LibraryDatabase::upperName(stemPath);
    const std::pair<QString, QString> ranges[] = {
        {name + u'.', name + u'/'},
        {name + u'-', name + u'.'},
    };
    QList<TimeCandidate> result;
    for (const auto& [low, high] : ranges) {
        m_sql->query(QStringLiteral("SELECT f.item_key, f.path, f.version FROM files f CROSS JOIN items i ON i.key = f.item_key\n"
                                    "WHERE f.name >= ? AND f.name < ? AND i.time_exact = 0 AND i.camera IN ('', ?)\n"
                                    "    AND NOT EXISTS (SELECT 1 FROM files o WHERE o.item_key = i.key AND (o.slot != 0 OR o.content_id != 0))"),
                     {low, high, camera}, [&](const SQLite::Row& row) {
                         const auto version = versionFromRaw(row.text(2).value_or(QString()));
                         const QString path = row.text(1).value_or(QString());
                         if (!version || !StemChoice::counter(deletingPathExtension(path), stemPath))
                             return;
                         result.append(TimeCandidate{row.text(0).value_or(QString()), path, *version});
                     });
    }
    return result;
}

} // namespace kit
