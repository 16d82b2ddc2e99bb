/*
 * Works out which key each listed shot is recorded under and which imported shots give up their
 * vault files to it. recordListing does this in one transaction: chooseKey picks the key, then
 * either the shot's own record gives way to an imported one, or takeBackCandidates finds imported
 * files at the shot's numbered stem and they are moved over. timeReadCandidates applies the stem
 * matching without writing, to find the files whose capture time is still needed. Without a folder
 * no imported shot is matched and the listing is only recorded.
 */
#include "BrimstowKit/Shots/CardListing.h"

#include "BrimstowKit/Base/ProtocolError.h"
#include "BrimstowKit/Log/AppLog.h"
#include "BrimstowKit/Shots/StemChoice.h"
#include "BrimstowKit/Values/PathText.h"

#include <algorithm>
#include <set>

namespace kit {

namespace {

// How far apart a card shot's created times may be when the camera listed it under another key.
constexpr int64_t renamedShotWindow = 2000;

} // namespace

CardListing::CardListing(LibraryDatabase& index) : m_index(index)
{
}

QString CardListing::cameraQualifiedKey(const QString& key, const QString& camera)
{
    // A camera key shorter than 8 characters is appended whole. Key K listed by camera 0123456789
    // becomes K~23456789.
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
            // A refused camera path costs the shot only that version; its other files are still
            // matched.
            continue;
        }
        // No folder and an empty folder both leave the bare camera path; with folder Trip,
        // DCIM/A.JPG is expected at Trip/DCIM/A.JPG.
        paths[version] = folder && !folder->isEmpty() ? *folder + u'/' + safe : safe;
    }
    return paths;
}

std::map<QString, QString> CardListing::recordListing(const QList<ContentFile>& listing, const QString& camera,
                                                      const std::optional<QString>& folder, const Claims& claims)
{
    return m_index.transaction([&] {
        std::map<QString, QString> result;
        // Only rows whose values change are written: a recorded shot that is on the card with
        // the same times stays as it is, and only the camera's shots that the listing no longer
        // holds leave the card, once all listed shots are recorded.
        QStringList listed;
        for (const CameraItem& shot : CameraItem::group(listing)) {
            const KeyChoice choice = chooseKey(shot, camera, folder, claims);
            const QString& key = choice.key;
            listed.append(key);
            m_index.recordCardShot(key, camera, shot);
            // The card shot has just been recorded under the imported key, so the shot's earlier
            // record can be merged into it. The merge is reported as old key to new key, and no
            // files are taken back for this shot.
            if (choice.superseded) {
                m_index.supersede(*choice.superseded, key);
                result[*choice.superseded] = key;
                continue;
            }
            const auto claimed = claims.find(key);
            // Claimed paths are passed along because they may fix the shot's stem before the index
            // holds any of its files.
            const auto candidates = takeBackCandidates(
                shot, key, camera, folder, claimed == claims.end() ? std::map<Version, QString> {} : claimed->second);
            // An imported shot is listed once for each of its files that matches, but one move
            // takes all its paths. Once it is in the result, its further candidates are passed
            // over, also those of later shots in the listing.
            for (const TakeBackCandidate& candidate : candidates) {
                if (candidate.action != PlaceRule::Action::adopt || result.count(candidate.key))
                    continue;
                // An index written elsewhere may hold an imported shot that cannot be taken back
                // (one that claims a file this shot already holds): it stays as it is, and the
                // rest of the listing is recorded.
                if (!m_index.moveBackups(candidate.key, key, candidate.paths)) {
                    appLog(QStringLiteral("The imported shot"), candidate.key, QStringLiteral("is not taken back into"),
                           key, QStringLiteral("as it has changed."));
                    continue;
                }
                result[candidate.key] = key;
            }
        }
        m_index.markOffCard(camera, listed);
        return result;
    });
}

CardListing::KeyChoice CardListing::chooseKey(const CameraItem& shot, const QString& camera,
                                              const std::optional<QString>& folder, const Claims& claims) const
{
    QString key = shot.key;
    // A key already recorded for another camera is left to that camera, and this shot goes on
    // under the qualified form.
    if (const auto recorded = m_index.cardShotCamera(key); recorded && *recorded != camera)
        key = cameraQualifiedKey(shot.key, camera);

    // No value means that the key has no record yet. A recorded shot that holds or claims vault
    // files keeps its key; only one without any may give way to an imported shot, and its own key
    // is then the superseded one.
    if (const std::optional<bool> hasVaultFiles = m_index.recordedWithBackups(key)) {
        if (*hasVaultFiles || claims.count(key))
            return KeyChoice {key, std::nullopt};
        if (const auto match = importedMatch(shot, key, camera, folder))
            return KeyChoice {*match, key};
        return KeyChoice {key, std::nullopt};
    }

    // The shot may be recorded under a key the camera no longer gives it. Each file is tried in
    // turn, and one that points to two or more keys decides nothing, so the next file is asked.
    for (const auto& [version, file] : shot.files) {
        const QStringList keys = m_index.cardShotsWithFile(file, camera, shot.createdTime(), renamedShotWindow);
        if (keys.size() == 1)
            return KeyChoice {keys.front(), std::nullopt};
    }
    // Nothing is superseded here, as the shot has no record of its own to merge.
    if (const auto match = importedMatch(shot, key, camera, folder))
        return KeyChoice {*match, std::nullopt};
    return KeyChoice {key, std::nullopt};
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
        // A set, so that several files of one imported shot count as one match. If a version
        // matches two different shots it is ambiguous, and the next version is tried.
        std::set<QString> keys;
        // Card files without slot and content id look imported, so the shot's own record can be
        // a candidate; a shot never supersedes itself.
        for (const LibraryDatabase::StemRecord& candidate : importedCandidates(path->second, file, version, camera))
            if (candidate.key != key && acceptsImported(candidate, file))
                keys.insert(candidate.key);
        if (keys.size() == 1)
            return *keys.begin();
    }
    return std::nullopt;
}

QList<LibraryDatabase::StemRecord> CardListing::importedCandidates(const QString& expectedPath, const ContentFile& file,
                                                                   Version version, const QString& camera) const
{
    // The same path ignoring case, or a numbered form of it.
    QList<LibraryDatabase::StemRecord> candidates =
        m_index.importedFilesNamed(expectedPath, version, file.size, camera);
    // The test is whether there is a counter at all, not its value, so a counter of zero would
    // still keep the candidate.
    candidates.removeIf([&](const LibraryDatabase::StemRecord& candidate) {
        return !StemChoice::counter(candidate.path, expectedPath);
    });
    return candidates;
}

bool CardListing::acceptsImported(const LibraryDatabase::StemRecord& candidate, const ContentFile& file)
{
    // Size and completeness are passed as fulfilled: the index was already asked for files of this
    // size, and the imported shot's other files are not looked at here. Only takeOver accepts, so
    // a candidate whose time would still have to be awaited is no match.
    const PlaceRule::Time time = PlaceRule::recordedTime(candidate.exact, candidate.created, candidate.local, file);
    return PlaceRule::placeAction(PlaceRule::Recorded {PlaceRule::Imported {time, true, true}},
                                  {hasMP4Extension(file.path), PlaceRule::Records::none})
        == PlaceRule::Action::takeOver;
}

QList<CardListing::TakeBackCandidate> CardListing::takeBackCandidates(const CameraItem& shot, const QString& key,
                                                                      const QString& camera,
                                                                      const std::optional<QString>& folder,
                                                                      const std::map<Version, QString>& claims) const
{
    QList<TakeBackCandidate> candidates;
    if (!folder)
        return candidates;
    const auto expected = expectedPaths(shot, folder);
    const std::map<Version, QString> recorded = m_index.backupPaths(key);
    // A recorded path replaces a claimed one of the same version.
    std::map<Version, QString> known = claims;
    for (const auto& [version, path] : recorded)
        known[version] = path;

    // The first known file that is a form of its expected path gives the number for the whole
    // shot. If the raw file is kept under number 2, the other versions are sought under number 2
    // as well, so the shot's files stay together.
    std::optional<int> n;
    for (const auto& [version, path] : known) {
        const auto e = expected.find(version);
        if (e == expected.end())
            continue;
        if ((n = StemChoice::counter(path, e->second)))
            break;
    }
    // Without a known file at an expected name there is no stem at which an import could belong to
    // this shot.
    if (!n)
        return candidates;
    std::map<Version, QString> atStem;
    for (const auto& [version, path] : expected)
        atStem[version] = StemChoice::withCounter(path, *n);

    // Versions the index already holds are passed over. A version that is merely claimed is still
    // looked up, since an import may lie at the claimed path.
    for (const auto& [version, file] : shot.files) {
        if (recorded.count(version) || !atStem.count(version))
            continue;
        const QString& path = atStem[version];
        const std::optional<LibraryDatabase::StemRecord> found = m_index.importedBackupAt(path, version, key, camera);
        if (!found)
            continue;
        const QList<LibraryDatabase::StemRecord> records = m_index.recordsOfShot(found->key);
        std::map<Version, QString> paths;
        for (const LibraryDatabase::StemRecord& record : records)
            paths[record.version] = record.path;
        // Judged over every record of the imported shot, not just the file found, because taking
        // it back moves all of them.
        const bool whole = StemChoice::allMatch(records, shot, atStem);
        const PlaceRule::Time time = PlaceRule::recordedTime(found->exact, found->created, found->local, file);
        const PlaceRule::Action action =
            PlaceRule::placeAction(PlaceRule::Recorded {PlaceRule::Imported {time, found->size == file.size, whole}},
                                   {hasMP4Extension(file.path), PlaceRule::Records::atThisStem});
        // Candidates are returned whatever their action: recordListing picks those to adopt,
        // timeReadCandidates those that wait.
        candidates.append(TakeBackCandidate {found->key, found->path, version, action, paths});
    }
    return candidates;
}

// Unlike recordListing, which logs a refused move and carries on, this throws, so the caller
// learns that nothing was taken back. The paths are sorted for the message because the map orders
// them by version.
void CardListing::takeBack(const QString& oldKey, const QString& newKey, const std::map<Version, QString>& paths)
{
    if (!m_index.moveBackups(oldKey, newKey, paths)) {
        QStringList listed;
        for (const auto& [version, path] : paths)
            listed.append(path);
        std::sort(listed.begin(), listed.end());
        throw ProtocolError(QStringLiteral("The import at ") + listed.join(QStringLiteral(", "))
                            + QStringLiteral(" has changed; it is not taken back."));
    }
}

QList<CardListing::TimeCandidate> CardListing::timeReadCandidates(const QList<ContentFile>& listing,
                                                                  const QString& camera,
                                                                  const std::optional<QString>& folder,
                                                                  const Claims& claims) const
{
    QList<TimeCandidate> result;
    if (!folder)
        return result;
    // Keyed by shot, so at most one file is read for each; a later find replaces an earlier one.
    std::map<QString, std::pair<QString, Version>> answer;
    for (const CameraItem& shot : CameraItem::group(listing)) {
        QStringList taken;
        // The shot may be kept under its plain key or the qualified one, so both are checked for
        // files.
        for (const QString& key : {shot.key, cameraQualifiedKey(shot.key, camera)})
            if (claims.count(key) || m_index.hasBackups(key))
                taken.append(key);
        // A shot with vault files has a fixed stem, and only imports there that wait for a time
        // matter. One without files could match at any number, so all unread imports at its stems
        // are asked for.
        if (!taken.isEmpty()) {
            for (const QString& key : taken) {
                const auto claimed = claims.find(key);
                const auto candidates =
                    takeBackCandidates(shot, key, camera, folder,
                                       claimed == claims.end() ? std::map<Version, QString> {} : claimed->second);
                for (const TakeBackCandidate& candidate : candidates)
                    if (candidate.action == PlaceRule::Action::wait)
                        answer[candidate.key] = {candidate.path, candidate.version};
            }
            continue;
        }
        // Files that differ only in extension share one lookup: A.JPG and A.MP4 in one folder give
        // the single stem A.
        std::set<QString> stems;
        for (const auto& [version, path] : expectedPaths(shot, folder))
            stems.insert(deletingPathExtension(path));
        for (const QString& stem : stems)
            for (const TimeCandidate& candidate : inexactAtStem(stem, camera))
                answer[candidate.key] = {candidate.path, candidate.version};
    }
    for (const auto& [key, entry] : answer)
        result.append(TimeCandidate {key, entry.first, entry.second});
    return result;
}

QList<CardListing::TimeCandidate> CardListing::inexactAtStem(const QString& stemPath, const QString& camera) const
{
    QList<TimeCandidate> result = m_index.inexactFilesNamed(stemPath, camera);
    // The same stem ignoring case, or a numbered form of it.
    result.removeIf([&](const TimeCandidate& candidate) {
        return !StemChoice::counter(deletingPathExtension(candidate.path), stemPath);
    });
    return result;
}

} // namespace kit
