#include "BrimstowKit/Library/Consistency.h"

#include "BrimstowKit/Async/OffMain.h"
#include "BrimstowKit/Shots/StemChoice.h"
#include "BrimstowKit/Values/PathText.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <memory>
#include <vector>

namespace kit::Consistency {

namespace {

constexpr qsizetype chunkSize = 500;

QString pairText(const QString& key, Version version)
{
    return key + u'|' + rawValue(version);
}

// What the forget step leaves for the matching: the (shot, version) pairs that have a vault file,
// each shot's vault paths, and the shots that exist, with those the repair imports as it goes.
struct AfterForget {
    QSet<QString> backed;
    QHash<QString, QStringList> paths; // by shot key
    QSet<QString> keys;
};

// A key no shot holds yet: `wanted`, or, when another file has taken it (X.JPEG beside
// X.JPEG.JPG), `wanted` followed by "~" and the first free number from 2.
QString freeKey(const QString& wanted, const AfterForget& state)
{
    QString key = wanted;
    for (int number = 2; state.keys.contains(key); ++number)
        key = wanted + u'~' + QString::number(number);
    return key;
}

// Where each camera file of each known shot would lie in the vault: (index into items, version).
using PlaceMap = QHash<QString, QList<std::pair<qsizetype, Version>>>;

PlaceMap placesOf(const QList<CameraItem>& items, const std::map<QString, QString>& folders, const QSet<QString>& keys)
{
    PlaceMap byPath;
    for (qsizetype index = 0; index < items.size(); ++index) {
        const CameraItem& item = items.at(index);
        // A shot the forget step has just removed can take no file: its row is gone.
        if (!keys.contains(item.key))
            continue;
        const auto folder = folders.find(item.camera);
        const QString prefix = folder == folders.end() ? QString() : folder->second + u'/';
        for (const auto& [version, file] : item.files) {
            QString relative;
            try {
                relative = safePathComponents(file.path);
            } catch (const Error&) {
                continue;
            }
            byPath[(prefix + relative).toUpper()].append({index, version});
        }
    }
    return byPath;
}

// One added file of a chunk and what becomes of it.
struct Entry {
    Listed listed;
    std::optional<qsizetype> item; // matched to items[item]
    std::optional<ShotTime::Read> read;
    QString key;    // of the new shot, for an import
    QString camera; // of the new shot
};

// The stem test reads the shot's vault paths as the forget step left them, not as the shot was
// read before it: a shot whose only file another program moved has no path left, and takes the
// file at its new place rather than have it imported as a second shot.
bool sameStem(const QStringList& paths, const QString& path)
{
    if (paths.isEmpty())
        return true;
    const QString stem = deletingPathExtension(path).toUpper();
    return std::any_of(paths.begin(), paths.end(),
                       [&stem](const QString& local) { return deletingPathExtension(local).toUpper() == stem; });
}

QString importCamera(const std::map<QString, QString>& folders, const QString& path)
{
    const QString upper = path.toUpper();
    for (const auto& [camera, folder] : folders)
        if (upper.startsWith(folder.toUpper() + u'/'))
            return camera;
    return QString();
}

int writeChunk(LibraryDatabase& library, const std::vector<Entry>& entries, const QList<CameraItem>& items)
{
    int matched = 0;
    library.transaction([&] {
        for (const Entry& entry : entries) {
            const Listed& file = entry.listed;
            if (entry.item) {
                library.recordBackup(items.at(*entry.item).key, file.version, file.path, file.size);
                ++matched;
                continue;
            }
            const qint64 millis = file.modified.toMSecsSinceEpoch();
            const ShotTime::Time times =
                timesFromDate(millis, ShotTime::systemOffsetAt(double(std::max<qint64>(millis, 0)) / 1000));
            library.addImported(entry.key, entry.camera, times.created, times.local,
                                {LibraryDatabase::ImportedFile {file.version, file.path, file.size}});
            if (entry.read && std::holds_alternative<ShotTime::None>(*entry.read))
                library.keepFileDate(entry.key);
            else if (entry.read && std::holds_alternative<ShotTime::Time>(*entry.read)) {
                const auto& time = std::get<ShotTime::Time>(*entry.read);
                library.setShotTime(entry.key, time.created, time.local);
            }
            library.recordBackup(entry.key, file.version, file.path, file.size);
        }
    });
    return matched;
}

} // namespace

QCoro::Task<Repaired> repair(QList<Listed> added, QList<Record> missing, LibraryDatabase& library,
                             QList<CameraItem> items, std::map<QString, QString> cameraFolders,
                             ShotTime::Reader readTime, CancellationToken token)
{
    LibraryDatabase* const db = &library;
    auto forget = [db, missing] {
        db->transaction([&] {
            for (const Record& record : missing)
                db->forgetVersion(record.key, record.version);
        });
        AfterForget state;
        for (const LibraryDatabase::Backup& backup : db->allBackups()) {
            state.backed.insert(pairText(backup.key, backup.version));
            state.paths[backup.key].append(backup.path);
        }
        state.keys = db->itemKeys();
        return state;
    };
    AfterForget state = co_await offMain(std::move(forget));

    std::map<QString, QString> folders;
    for (const auto& [camera, folder] : cameraFolders)
        if (!folder.isEmpty())
            folders.emplace(camera, folder);
    const QList<CameraItem>* const known = &items;
    auto place = [known, &folders, &state] { return placesOf(*known, folders, state.keys); };
    const PlaceMap byPath = co_await offMain(std::move(place));

    Repaired result;
    result.forgotten = int(missing.size());
    for (qsizetype start = 0; start < added.size(); start += chunkSize) {
        token.throwIfCancelled();
        std::vector<Entry> entries;
        for (qsizetype i = start; i < std::min(added.size(), start + chunkSize); ++i) {
            Entry entry;
            entry.listed = added.at(i);
            const Listed& file = entry.listed;

            QList<std::pair<qsizetype, Version>> found = byPath.value(file.path.toUpper());
            if (const auto numbered = StemChoice::splitCounter(file.path))
                found.append(byPath.value(numbered->first.toUpper()));
            std::vector<qsizetype> candidates;
            for (const auto& [index, version] : found) {
                const CameraItem& item = items.at(index);
                const auto camera = item.files.find(version);
                if (version == file.version && camera != item.files.end() && camera->second.size == file.size
                    && !state.backed.contains(pairText(item.key, version)))
                    candidates.push_back(index);
            }
            std::stable_sort(candidates.begin(), candidates.end(),
                             [&items](qsizetype a, qsizetype b) { return items.at(a).onCard && !items.at(b).onCard; });

            if (!candidates.empty()) {
                const ShotTime::Read read = co_await readTime(file.path, file.version);
                entry.read = read;
                for (const qsizetype index : candidates) {
                    const CameraItem& item = items.at(index);
                    if (sameStem(state.paths.value(item.key), file.path)
                        && ShotTime::matches(read, file.size, item.files.at(file.version))) {
                        entry.item = index;
                        state.backed.insert(pairText(item.key, file.version));
                        break;
                    }
                }
            }
            if (!entry.item) {
                // The raw and the still of one stem become one shot; a second file of one stem
                // and version (X.JPG beside X.JPEG) keeps its extension in its key, so that
                // neither takes the other's vault file row.
                entry.key = u'~' + deletingPathExtension(file.path).toUpper();
                if (state.backed.contains(pairText(entry.key, file.version)))
                    entry.key = freeKey(u'~' + file.path.toUpper(), state);
                state.backed.insert(pairText(entry.key, file.version));
                state.keys.insert(entry.key);
                entry.camera = importCamera(folders, file.path);
            }
            entries.push_back(std::move(entry));
        }

        const std::vector<Entry>* const chunk = &entries;
        auto write = [db, chunk, known] { return writeChunk(*db, *chunk, *known); };
        const int matched = co_await offMain(std::move(write));
        result.matched += matched;
        result.imported += int(entries.size()) - matched;
    }
    co_return result;
}

} // namespace kit::Consistency
