/*
 * Fills in capture times for the rows that filesNeedingTime returns, one chunk at a time. Each
 * chunk is read concurrently, at most readsAtOnce files together, into a shared vector of slots,
 * and then written in one transaction. The overload taking a root supplies a reader that works on
 * files below that root and hands over to the general overload. Database work and the folder reads
 * go through offMain, so the coroutines here only coordinate.
 */
#include "BrimstowKit/Library/Consistency.h"

#include "BrimstowKit/Async/OffMain.h"
#include "BrimstowKit/Async/TaskGroup.h"

#include <memory>
#include <vector>

namespace kit::Consistency {

namespace {

constexpr qsizetype chunkSize = 500;
constexpr std::size_t readsAtOnce = 16;

using Slots = std::vector<ShotTime::Read>;

// Each task writes only its own element and the vector is never resized, so the reads need no lock
// between them.
QCoro::Task<> readInto(std::shared_ptr<Slots> results, std::size_t index, FileTimeReader read, QString path)
{
    (*results)[index] = co_await read(std::move(path));
}

// Slot i belongs to row start + i: with start 500, slot 3 is row 503.
void writeTimes(LibraryDatabase& library, const QList<LibraryDatabase::KeyedPath>& rows, qsizetype start,
                const Slots& results)
{
    library.transaction([&] {
        for (std::size_t i = 0; i < results.size(); ++i) {
            const QString& key = rows.at(start + qsizetype(i)).key;
            if (const auto* time = std::get_if<ShotTime::Time>(&results[i]))
                library.setShotTime(key, time->created, time->local);
            else if (std::holds_alternative<ShotTime::None>(results[i]))
                library.keepFileDate(key);
            // Failed: time_exact stays 0, and the next pass tries again.
        }
    });
}

// The capture time of a recorded file below `root`: the photo reader, then the video reader.
ShotTime::Read fileTime(const QString& path, const QString& root)
{
    const std::optional<ShotTime::ReadableFile> file = ShotTime::openReadable(path, root);
    if (!file)
        return ShotTime::Failed {};
    const ShotTime::Read photo = photoTime(file->path);
    // Only None moves on to the video reader. A failed photo read is returned as it is, so the row
    // is tried again instead of settling on the file date.
    if (!std::holds_alternative<ShotTime::None>(photo))
        return photo;
    return videoTime(file->path, path);
}

QCoro::Task<ShotTime::Read> readFolderFile(QString path, QString root)
{
    auto work = [path, root] { return fileTime(path, root); };
    co_return co_await offMain(std::move(work));
}

} // namespace

QCoro::Task<> completeShotTimes(QString root, LibraryDatabase& library, CancellationToken token)
{
    FileTimeReader read = [root](QString path) { return readFolderFile(std::move(path), root); };
    co_await completeShotTimes(library, std::move(read), std::move(token));
}

QCoro::Task<> completeShotTimes(LibraryDatabase& library, FileTimeReader read, CancellationToken token)
{
    LibraryDatabase* const db = &library;
    auto pending = [db] { return db->filesNeedingTime(); };
    const QList<LibraryDatabase::KeyedPath> rows = co_await offMain(std::move(pending));

    for (qsizetype start = 0; start < rows.size(); start += chunkSize) {
        // Cancelling here loses no finished chunk, since each was committed before the next began.
        token.throwIfCancelled();
        const qsizetype count = std::min(chunkSize, rows.size() - start);
        // Slots begin as Failed, so one that is never filled leaves its row pending.
        auto results = std::make_shared<Slots>(std::size_t(count), ShotTime::Failed {});
        {
            TaskGroup group(token, readsAtOnce);
            for (qsizetype i = 0; i < count; ++i)
                group.add(readInto, results, std::size_t(i), read, rows.at(start + i).path);
            co_await group.join();
        }
        const QList<LibraryDatabase::KeyedPath>* const all = &rows;
        auto write = [db, all, start, results] { writeTimes(*db, *all, start, *results); };
        co_await offMain(std::move(write));
    }
}

} // namespace kit::Consistency
