#include "BrimstowKit/Storage/LibraryDatabase.h"

#include "BrimstowKit/Shots/PathText.h"
#include "BrimstowKit/Shots/StemChoice.h"

#include <set>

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

void LibraryDatabase::keepFileDate(const QString& key)
{
    m_sql->run(QStringLiteral("UPDATE items SET time_exact = 2 WHERE key = ?"), {key});
}

QList<LibraryDatabase::KeyedPath> LibraryDatabase::filesNeedingTime() const
{
    std::map<QString, std::pair<int, QString>> kept;
    m_sql->query(QStringLiteral("SELECT b.item_key, b.version, b.path FROM backups b JOIN items i ON i.key = b.item_key WHERE i.time_exact = 0"),
                 {}, [&](const SQLite::Row& row) {
                     const QString key = row.text(0).value_or(QString());
                     const int rank = timeReadRank(row.text(1).value_or(QString()));
                     const auto it = kept.find(key);
                     if (it == kept.end() || rank < it->second.first)
                         kept[key] = {rank, row.text(2).value_or(QString())};
                 });
    QList<KeyedPath> result;
    for (const auto& [key, entry] : kept)
        result.append(KeyedPath{key, entry.second});
    return result;
}

QList<LibraryDatabase::TimeCandidate> LibraryDatabase::timeReadCandidates(const QList<ContentFile>& listing,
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

QList<LibraryDatabase::TimeCandidate> LibraryDatabase::inexactAtStem(const QString& stemPath,
                                                                     const QString& camera) const
{
    // files.name is always upper-cased, so the name taken from a camera path is too.
    const QString name = upperName(stemPath);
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
