/*
 * Decides what becomes of a pending upload once its place on the share is known: upload it, record
 * or adopt what is there, wait, retry, fail, or move it to another name. decide describes the
 * place from the library's records or, without one, from the share itself, and lets PlaceRule
 * choose the action. If the name is taken, moveInCache renames the cached file to the stem the
 * shot already has, or renumber first looks for a free one. The cached file and its upload row
 * change together, so that the row keeps naming a file that exists. Disk and database work goes
 * through offMain.
 */
#include "BrimstowKit/Shots/CloudPlacement.h"

#include "BrimstowKit/Async/OffMain.h"
#include "BrimstowKit/Base/ThreadRules.h"
#include "BrimstowKit/Shots/PlaceRule.h"
#include "BrimstowKit/Values/PathText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <stdio.h>

namespace kit::CloudPlacement {

namespace {

// The pointer leads into the item and is good only as long as the item lives and its files are
// unchanged.
const ContentFile* fileOf(const CameraItem& item, Version version)
{
    const auto found = item.files.find(version);
    return found == item.files.end() ? nullptr : &found->second;
}

bool isVideoFile(const ContentFile& file)
{
    return pathExtension(file.path).toUpper() == QLatin1String("MP4");
}

// What the library records and the other shots' pending uploads claim at a stem.
StemChoice::RecordsHook recordsAt(LibraryDatabase& library, QList<AppDatabase::Upload> others)
{
    // The hook owns its copy of the uploads but only refers to the library, which must outlive it.
    return [&library, others = std::move(others)](const QString& stem) { return stemRecords(stem, library, others); };
}

QCoro::Task<StemChoice::Occupant> occupantOf(std::function<QCoro::Task<VaultFiles::Presence>(QString)> presence,
                                             QString path)
{
    const VaultFiles::Presence found = co_await presence(std::move(path));
    switch (found.kind) {
    case VaultFiles::Presence::Kind::present:
        co_return StemChoice::Occupant::file(found.size);
    case VaultFiles::Presence::Kind::absent:
        co_return StemChoice::Occupant::none();
    case VaultFiles::Presence::Kind::unknown:
        break;
    }
    // An unanswered question stays apart from an absent file; taken as absent, it would make an
    // occupied name look free.
    co_return StemChoice::Occupant::unknown();
}

// A rename that fails with EEXIST rather than replace the target.
struct RenameRefused {
    // The errno of any failed rename, not just EEXIST; moveInCache tells that one apart from the
    // rest.
    int error;
};

// The file's rename and the row's update in one unit: the row is updated inside a transaction
// and the file renamed before it commits; a rename that fails rolls the update back, and a
// commit that fails moves the file back.
void moveWithRow(AppDatabase& appDatabase, const QString& cache, const QString& from, const QString& to)
{
    assertMayBlock();
    const QByteArray source = QFile::encodeName(cache + QLatin1Char('/') + from);
    const QByteArray target = QFile::encodeName(cache + QLatin1Char('/') + to);
    // Set only after the rename has succeeded, so that a failing row update does not move back a
    // file that never left its place.
    bool renamed = false;
    try {
        appDatabase.sql().transaction([&] {
            appDatabase.renameUpload(from, to);
            if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) != 0)
                throw RenameRefused {errno};
            renamed = true;
        });
    } catch (const RenameRefused&) {
        throw;
    } catch (...) {
        // The way back does not replace either: a file that has meanwhile taken the old name is
        // left alone.
        if (renamed)
            ::renameat2(AT_FDCWD, target.constData(), AT_FDCWD, source.constData(), RENAME_NOREPLACE);
        throw;
    }
}

} // namespace

// The stem must come in upper case, as the uploads' stems are upper-cased before they are compared
// with it. Pending uploads are added as records under their own keys, so a name that another shot
// is waiting to use counts as taken.
QList<LibraryDatabase::StemRecord> stemRecords(const QString& stem, const LibraryDatabase& library,
                                               const QList<AppDatabase::Upload>& uploads)
{
    QList<LibraryDatabase::StemRecord> records = library.stemRecords(stem);
    for (const AppDatabase::Upload& upload : uploads)
        if (deletingPathExtension(upload.path).toUpper() == stem)
            records.append(
                LibraryDatabase::StemRecord {upload.key, upload.path, upload.version, upload.size, false, 1, 0, 0});
    return records;
}

// One to 8 ASCII letters or digits: JPG passes, while an empty extension, JPG~1 and a nine-letter
// one do not.
bool isSafeExtension(QStringView extension)
{
    return !extension.isEmpty() && extension.size() <= 8
        && std::all_of(extension.begin(), extension.end(),
                       [](QChar c) { return c.unicode() < 128 && (c.isLetterOrNumber()); });
}

std::optional<QString> existingStem(const CameraItem& item)
{
    if (item.localPaths.empty())
        return std::nullopt;
    QStringList paths;
    for (const auto& [version, path] : item.localPaths)
        paths.append(path);
    // Sorted so that the answer depends on the paths alone. For files at Trip/A.JPG and Trip/B.JPG
    // the stem is Trip/A, whichever versions they are.
    std::sort(paths.begin(), paths.end());
    return deletingPathExtension(paths.first());
}

// Takes only the extension from the path: DCIM/X.JPG at stem Trip/A gives Trip/A.JPG. A path
// without an extension gives the bare stem, and an extension that isSafeExtension refuses gives
// nothing.
std::optional<QString> withExtension(const QString& path, const QString& stem)
{
    const QString extension = pathExtension(path);
    if (extension.isEmpty())
        return stem;
    if (!isSafeExtension(extension))
        return std::nullopt;
    return stem + QLatin1Char('.') + extension;
}

std::map<Version, QString> namesAtStem(const std::map<Version, ContentFile>& files, const QString& stem)
{
    std::map<Version, QString> names;
    for (const auto& [version, file] : files) {
        try {
            if (const std::optional<QString> name = withExtension(safePathComponents(file.path), stem))
                names[version] = *name;
        } catch (const std::exception&) {
            // A refused camera path names nothing here.
        }
    }
    return names;
}

std::map<Version, QString> candidateNames(const std::map<Version, ContentFile>& files, const QString& stem)
{
    std::map<Version, QString> names;
    for (const auto& [version, file] : files) {
        QString cleaned;
        try {
            cleaned = safePathComponents(file.path);
        } catch (const std::exception&) {
            // Unlike namesAtStem, a refused camera path still gets a name here. Just its extension
            // can end up in the name, and withExtension checks that on its own.
            cleaned = file.path;
        }
        if (const std::optional<QString> name = withExtension(cleaned, stem))
            names[version] = *name;
    }
    return names;
}

// Compares the first and last bytes of the share's file with the cached copy instead of reading
// all of it. No value means it cannot be told: there is no ranged read, the cached file cannot be
// read, or the share's read throws. The caller must not take that for a difference.
QCoro::Task<std::optional<bool>> sameEnds(QString path, QString local, uint64_t size, QString cache,
                                          ShotTime::RangedRead range)
{
    if (!range)
        co_return std::nullopt;
    // Two empty files are the same file: there are no bytes to read.
    if (size == 0)
        co_return true;
    // Were endCompareBytes 100, a file of 1000 bytes would be compared at 0 to 99 and 900 to 999.
    // For a file of 60 bytes the tail starts at 0 and both reads cover the whole file.
    const uint64_t count = std::min(size, endCompareBytes);
    const uint64_t tail = size - count;
    auto reading = [local, cache, count, tail]() -> std::optional<std::pair<QByteArray, QByteArray>> {
        const std::optional<QString> file = VaultFiles::fileURL(local, cache);
        if (!file)
            return std::nullopt;
        QFile in(*file);
        if (!in.open(QIODevice::ReadOnly))
            return std::nullopt;
        QByteArray head = in.read(qint64(count));
        if (!in.seek(qint64(tail)))
            return std::nullopt;
        QByteArray end = in.read(qint64(count));
        // A short read means that the cached file does not hold the bytes its size promises, so it
        // gives no verdict.
        if (uint64_t(head.size()) != count || uint64_t(end.size()) != count)
            return std::nullopt;
        return std::pair {std::move(head), std::move(end)};
    };
    const std::optional<std::pair<QByteArray, QByteArray>> ends = co_await offMain(std::move(reading));
    if (!ends)
        co_return std::nullopt;
    try {
        const QByteArray head = co_await range(path, 0, count);
        // A different start settles it and spares the second read from the share.
        if (head != ends->first)
            co_return false;
        const QByteArray end = co_await range(path, tail, count);
        co_return end == ends->second;
    } catch (const std::exception&) {
        co_return std::nullopt;
    }
}

namespace {

// A day: far outside the 2 s within which a capture time matches.
constexpr uint64_t aDay = 86'400'000;

// Adds a check to a file on the share that carries no capture time, since PlaceRule would
// otherwise have just its size to go by. Read results other than None pass through unchanged, as
// do versions without a cached upload or a camera file.
QCoro::Task<ShotTime::Read> readChecked(Cloud cloud, QString cache, std::map<Version, AppDatabase::Upload> cached,
                                        std::map<Version, ContentFile> files, QString path, Version version)
{
    const ShotTime::Read read = co_await cloud.time(path, version);
    const auto own = cached.find(version);
    const auto file = files.find(version);
    if (!std::holds_alternative<ShotTime::None>(read) || own == cached.end() || file == files.end())
        co_return read;
    const std::optional<bool> same = co_await sameEnds(path, own->second.path, own->second.size, cache, cloud.range);
    // An undecided comparison becomes a failed read, so that it counts neither as the same file
    // nor as another one.
    if (!same)
        co_return ShotTime::Failed {};
    if (*same)
        co_return read;
    // Different bytes are reported as a time that cannot match: a shot created at 1000 gets
    // 86401000. The rules then see the file of another shot.
    co_return ShotTime::Time {file->second.created + aDay, file->second.local + aDay};
}

} // namespace

ShotTime::Reader endsChecked(Cloud cloud, QString cache, std::map<Version, AppDatabase::Upload> cached,
                             std::map<Version, ContentFile> files)
{
    return [cloud = std::move(cloud), cache = std::move(cache), cached = std::move(cached),
            files = std::move(files)](QString path, Version version) {
        // The lambda is no coroutine itself. readChecked takes its arguments by value, so a read
        // under way keeps its own copies even when the reader is gone.
        return readChecked(cloud, cache, cached, files, std::move(path), version);
    };
}

// Gives the cached file and its upload row a new name without replacing what is already there. If
// the name is taken by a copy of the same shot file, the row is pointed at that copy and the own
// one is deleted. The database is held by reference across the suspensions and must outlive the
// task.
QCoro::Task<Decision> moveInCache(QString from, QString to, Version version, uint64_t size, CameraItem item,
                                  QString cache, AppDatabase& appDatabase, Cloud cloud)
{
    auto move = [&appDatabase, cache, from, to]() -> std::optional<int> {
        // The rename needs the target's folder to exist. A folder that cannot be made is reported
        // as ENOENT, which ends in failed below and never in the search for a twin.
        if (!QDir().mkpath(QFileInfo(cache + QLatin1Char('/') + to).path()))
            return ENOENT;
        try {
            moveWithRow(appDatabase, cache, from, to);
        } catch (const RenameRefused& refused) {
            return refused.error;
        }
        return std::nullopt;
    };
    const std::optional<int> refused = co_await offMain(std::move(move));
    if (!refused)
        co_return Decision::moved({{version, to}});
    if (*refused != EEXIST)
        co_return Decision::failed();

    // Something is at the new name: this upload's twin takes its place, anything else fails.
    auto there = [cache, to] { return VaultFiles::presence(to, cache); };
    const VaultFiles::Presence presence = co_await offMain(std::move(there));
    const ContentFile* file = fileOf(item, version);
    if (presence.kind != VaultFiles::Presence::Kind::present || !file)
        co_return Decision::failed();
    // The cloud's own hook for cached times is used when it is set; otherwise the time is read
    // from the file in the cache.
    ShotTime::Read read = ShotTime::Failed {};
    if (cloud.cacheTime)
        read = co_await (*cloud.cacheTime)(to, version);
    else
        read = co_await ShotTime::read(to, version, cache);
    const bool noTime = std::holds_alternative<ShotTime::None>(read);
    // The size must agree in every case. Beyond that the capture time must match, or the file must
    // be a video without one; a photo of the same size without a time is not taken for a twin.
    const bool twin = presence.size == size
        && ((std::holds_alternative<ShotTime::Time>(read) && ShotTime::matches(read, size, *file))
            || (noTime && isVideoFile(*file)));
    if (!twin)
        co_return Decision::failed();
    // The row goes to the twin and the own copy is deleted in one unit: a delete that fails
    // rolls the row back.
    auto adoptTwin = [&appDatabase, cache, from, to] {
        appDatabase.sql().transaction([&] {
            appDatabase.renameUpload(from, to);
            QFile own(cache + QLatin1Char('/') + from);
            if (!own.remove())
                throw VaultFiles::Failure(VaultFiles::Failure::Kind::other,
                                          QStringLiteral("Cannot delete ") + own.fileName() + QStringLiteral(": ")
                                              + own.errorString());
        });
    };
    co_await offMain(std::move(adoptTwin));
    co_return Decision::moved({{version, to}});
}

// Finds one stem for the whole shot and moves all its pending uploads there, not just the one that
// met a taken name.
QCoro::Task<Decision> renumber(QString path, CameraItem item, QString cache, LibraryDatabase& library,
                               AppDatabase& appDatabase, Cloud cloud)
{
    // A shot with files in the vault already has its stem; another number would split it.
    if (!item.localPaths.empty())
        co_return Decision::failed();
    auto pending = [&appDatabase] { return appDatabase.pendingUploads(); };
    const QList<AppDatabase::Upload> uploads = co_await offMain(std::move(pending));
    QList<AppDatabase::Upload> own;
    QList<AppDatabase::Upload> others;
    // Uploads of other shots block the names they wait for, while the shot's own are the ones to
    // be moved.
    for (const AppDatabase::Upload& upload : uploads)
        (upload.key == item.key ? own : others).append(upload);

    // A number already in the path is taken off first, so the search starts at the plain name and
    // does not put a second number behind the first.
    const auto numbered = StemChoice::splitCounter(path);
    const QString base = numbered ? numbered->first : path;
    // Covers every camera file of the shot, including those with no upload pending, so that the
    // chosen stem has room for them too.
    const std::map<Version, QString> candidates = candidateNames(item.files, deletingPathExtension(base));
    StemChoice::OccupantHook occupant = [presence = cloud.presence](QString at) {
        return occupantOf(presence, std::move(at));
    };
    const StemChoice::Paths fixed;
    StemChoice::RecordsHook records = recordsAt(library, others);
    std::map<Version, AppDatabase::Upload> cached;
    for (const AppDatabase::Upload& upload : own)
        cached.emplace(upload.version, upload);
    // The shot's own cached copies go along, so that a file on the share without a capture time
    // can be compared byte by byte at its ends.
    ShotTime::Reader time = endsChecked(cloud, cache, std::move(cached), item.files);
    const StemChoice::Choice choice =
        co_await StemChoice::choose(item, candidates, fixed, std::move(records), std::move(occupant), std::move(time));
    switch (choice.kind) {
    case StemChoice::Choice::Kind::paths:
        break;
    case StemChoice::Choice::Kind::unsure:
        co_return Decision::retry();
    case StemChoice::Choice::Kind::wait:
        co_return Decision::wait();
    case StemChoice::Choice::Kind::failed:
    case StemChoice::Choice::Kind::full:
        co_return Decision::failed();
    }
    std::map<Version, QString> waiting;
    // Each upload is moved in a unit of its own. When one fails, those moved before it keep their
    // new names, and their rows agree with them.
    for (const AppDatabase::Upload& upload : own) {
        const auto target = choice.paths.find(upload.version);
        if (target == choice.paths.end())
            co_return Decision::failed();
        if (target->second != upload.path) {
            const Decision moved = co_await moveInCache(upload.path, target->second, upload.version, upload.size, item,
                                                        cache, appDatabase, cloud);
            if (moved.kind != Decision::Kind::moved)
                co_return Decision::failed();
        }
        // An upload that already has the chosen name is reported as well, so the decision names
        // all of the shot's pending uploads.
        waiting[upload.version] = target->second;
    }
    co_return Decision::moved(std::move(waiting));
}

QCoro::Task<Decision> decide(AppDatabase::Upload upload, std::optional<CameraItem> item, QString cache,
                             LibraryDatabase& library, AppDatabase& appDatabase, Cloud cloud)
{
    // Without the shot's camera file there is no time or size to compare the place with.
    if (!item || item->files.empty() || !fileOf(*item, upload.version))
        co_return Decision::failed();
    const ContentFile& file = *fileOf(*item, upload.version);
    const QString stem = deletingPathExtension(upload.path);
    const std::optional<QString> existing = existingStem(*item);
    // Case is ignored: with a vault file at Trip/A.MP4, an upload to Trip/a.JPG is at this stem
    // and one to Trip/B.JPG at another. A shot without vault files counts as at this stem.
    const PlaceRule::Records records = existing && existing->toUpper() != stem.toUpper()
        ? PlaceRule::Records::atAnotherStem
        : PlaceRule::Records::atThisStem;
    const bool isVideo = isVideoFile(file);

    auto lookup = [&library, upper = stem.toUpper()] { return library.stemRecords(upper); };
    const QList<LibraryDatabase::StemRecord> found = co_await offMain(std::move(lookup));
    const auto recorded = std::find_if(found.begin(), found.end(), [&upload](const LibraryDatabase::StemRecord& r) {
        return r.path.toUpper() == upload.path.toUpper();
    });

    // Stays unknown when there is no record and the share cannot say whether the file is there.
    PlaceRule::Place place = PlaceRule::Unknown {};
    QList<LibraryDatabase::StemRecord> kin;
    // A record at this path, in any letter case, settles the place without asking the share. All
    // files of the recorded shot at this stem are gathered, as it can be adopted only as a whole.
    if (recorded != found.end()) {
        const std::map<Version, QString> names = namesAtStem(item->files, stem);
        for (const LibraryDatabase::StemRecord& record : found)
            if (record.key == recorded->key)
                kin.append(record);
        const bool whole = StemChoice::allMatch(kin, *item, names);
        place = StemChoice::recordPlace(*recorded, *item, whole);
    } else {
        const VaultFiles::Presence presence = co_await cloud.presence(upload.path);
        if (presence.kind == VaultFiles::Presence::Kind::absent) {
            place = PlaceRule::Empty {};
        } else if (presence.kind == VaultFiles::Presence::Kind::present) {
            const ShotTime::Reader time = endsChecked(cloud, cache, {{upload.version, upload}}, item->files);
            const ShotTime::Read read = co_await time(upload.path, upload.version);
            place = PlaceRule::File {PlaceRule::time(read, file), presence.size == upload.size};
        }
    }

    switch (PlaceRule::placeAction(place, {isVideo, records})) {
    // The rules speak of downloads: here that action means the name is free to write, so the file
    // is uploaded. A claim means the file there is already this one, and it only has to be
    // recorded.
    case PlaceRule::Action::download:
        co_return Decision::upload(upload.path);
    case PlaceRule::Action::claim:
        co_return Decision::record(upload.path);
    case PlaceRule::Action::takeOver:
    case PlaceRule::Action::wait:
        co_return Decision::wait();
    case PlaceRule::Action::adopt: {
        // Adoption needs the key of a recorded shot, which a file found only on the share does not
        // have.
        if (recorded == found.end())
            co_return Decision::failed();
        std::map<Version, QString> paths;
        for (const LibraryDatabase::StemRecord& record : kin)
            paths.emplace(record.version, record.path);
        co_return Decision::adopt(recorded->key, std::move(paths));
    }
    case PlaceRule::Action::fail:
        co_return Decision::failed();
    case PlaceRule::Action::skip:
        co_return Decision::retry();
    case PlaceRule::Action::nextStem:
        break;
    }
    // The name is taken and the shot lives elsewhere, so the upload joins its other files: with a
    // vault file at Trip/B.MP4, Trip/A.JPG moves to Trip/B.JPG.
    if (existing && records == PlaceRule::Records::atAnotherStem) {
        const std::optional<QString> target = withExtension(upload.path, *existing);
        if (!target)
            co_return Decision::failed();
        co_return co_await moveInCache(upload.path, *target, upload.version, upload.size, *item, cache, appDatabase,
                                       cloud);
    }
    co_return co_await renumber(upload.path, *item, cache, library, appDatabase, cloud);
}

} // namespace kit::CloudPlacement
