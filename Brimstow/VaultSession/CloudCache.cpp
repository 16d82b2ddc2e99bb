/*
 * Answers what a local cache folder holds, brings that folder down to a size limit, copies a file
 * in pieces and turns transfer statistics into fractions per file name. Trimming gathers the files
 * with walk, orders them with before and deletes them through kit::VaultFiles, so what goes first
 * rests on the modification times that touch renews. The functions share no state in memory; what
 * links them is the folder on disk. presence, trim and touch block and assert that they may, while
 * copyInChunks is a coroutine that hands its blocking steps to kit::offMain.
 */
#include "Brimstow/VaultSession/CloudCache.h"

#include "BrimstowKit/Async/OffMain.h"
#include "BrimstowKit/Base/Error.h"
#include "BrimstowKit/Base/FileDescriptor.h"
#include "BrimstowKit/Base/ProtocolError.h"
#include "BrimstowKit/Base/ThreadRules.h"
#include "BrimstowKit/Log/AppLog.h"
#include "BrimstowKit/Vault/UnfinishedMark.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <memory>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace app::CloudCache {

namespace {

struct Entry {
    QString path; // relative to the cache folder
    uint64_t size = 0;
    struct ::timespec modified {};
};

// Seconds decide and nanoseconds break a tie: 10 s 5 ns comes before 10 s 7 ns. Equal times answer
// false, which std::stable_sort requires of its comparison.
bool before(const struct ::timespec& a, const struct ::timespec& b)
{
    return a.tv_sec != b.tv_sec ? a.tv_sec < b.tv_sec : a.tv_nsec < b.tv_nsec;
}

// The name as text, or none when it does not encode back to the same bytes (such a file could
// not be asked about or deleted by its text).
std::optional<QString> nameText(const char* name)
{
    const QByteArray bytes(name);
    const QString text = QFile::decodeName(bytes);
    if (QFile::encodeName(text) != bytes)
        return std::nullopt;
    return text;
}

// Collects the regular files below the open folder, never following a link; `prefix` is the
// folder's relative path with a trailing "/" (empty at the top).
void walk(int folder, const QString& prefix, std::vector<Entry>& entries, const kit::CancellationToken& cancel)
{
    // closedir closes the descriptor its listing was made from, so the listing gets a duplicate
    // and `folder` stays open for the fstatat and openat calls below and for the caller. A folder
    // that cannot be listed adds no entries and raises no error.
    const int copy = ::dup(folder);
    if (copy < 0)
        return;
    DIR* listing = ::fdopendir(copy);
    // fdopendir takes the descriptor over only when it succeeds, so a failure leaves the duplicate
    // to be closed here.
    if (!listing) {
        ::close(copy);
        return;
    }
    std::unique_ptr<DIR, int (*)(DIR*)> closing(listing, ::closedir);
    while (const struct ::dirent* item = ::readdir(listing)) {
        if (cancel.isCancelled())
            return;
        if (std::strcmp(item->d_name, ".") == 0 || std::strcmp(item->d_name, "..") == 0)
            continue;
        const std::optional<QString> name = nameText(item->d_name);
        if (!name)
            continue;
        struct ::stat status {};
        // Asks about the entry itself, not a link's target: a symbolic link is then neither a
        // regular file nor a directory and falls through both branches below.
        if (::fstatat(folder, item->d_name, &status, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        if (S_ISREG(status.st_mode)) {
            entries.push_back({prefix + *name, uint64_t(std::max<off_t>(status.st_size, 0)), status.st_mtim});
        } else if (S_ISDIR(status.st_mode)) {
            // O_NOFOLLOW repeats the link check at the moment of opening, in case the directory
            // was swapped for a link after fstatat. `below` stays open while its subtree is
            // walked, so open descriptors grow with the depth of the folders.
            const kit::FileDescriptor below(
                ::openat(folder, item->d_name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
            if (below.isOpen())
                walk(below.get(), prefix + *name + QLatin1Char('/'), entries, cancel);
        }
    }
}

} // namespace

kit::VaultFiles::Presence presence(const QString& path, const QString& cache)
{
    kit::assertMayBlock();
    using Presence = kit::VaultFiles::Presence;
    // The mark matters only for a file that is there, so any other answer is passed on without
    // reading it. From there, no mark keeps "present", a mark turns it into "absent", and an
    // unreadable mark or an exception ends at the "unknown" below.
    const Presence found = kit::VaultFiles::presence(path, cache);
    if (found.kind != Presence::Kind::present)
        return found;
    try {
        const kit::VaultFiles::Anchor place = kit::VaultFiles::anchor(path, cache, false);
        switch (kit::UnfinishedMark::read(place.folder(), QFile::encodeName(place.name()))) {
        case kit::UnfinishedMark::State::none:
            return found;
        case kit::UnfinishedMark::State::marked:
            return Presence::absent();
        case kit::UnfinishedMark::State::unknown:
            break;
        }
    } catch (const std::exception& error) {
        // A mark that cannot be read leaves the presence unknown, which the caller treats as such.
        kit::appLog(QStringLiteral("Cannot read the unfinished mark of ") + path + QStringLiteral(": ")
                    + kit::errorText(error));
    }
    return Presence::unknown();
}

QStringList trim(const QString& cache, uint64_t limit, const QSet<QString>& keep, const kit::AppDatabase& uploads,
                 const kit::CancellationToken& cancel)
{
    kit::assertMayBlock();
    QStringList deleted;
    const kit::FileDescriptor root(::open(QFile::encodeName(cache).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!root.isOpen())
        return deleted;
    std::vector<Entry> entries;
    // A cancelled walk returns a partial list, whose total would be too small; the cancel check at
    // the head of the deletion loop keeps anything from being deleted on that basis.
    walk(root.get(), QString(), entries, cancel);

    uint64_t total = 0;
    for (const Entry& entry : entries)
        total += entry.size;
    struct ::timespec now {};
    ::clock_gettime(CLOCK_REALTIME, &now);
    // The wall clock is used because file times are wall-clock times. With now at 10,000 s and a
    // grace of 600 s the cutoff is 9,400 s: a file changed at 9,399 s may go, and one changed
    // exactly at the cutoff stays, since before is strict.
    const struct ::timespec cutoff {
        now.tv_sec - trimGrace.count(), now.tv_nsec
    };
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return before(a.modified, b.modified); });

    // With a limit of 100 and files of 60, 50 and 40 bytes from oldest to newest, the total is
    // 150; deleting the first leaves 90 and the loop stops. Spared files still count towards the
    // total, so the cache can end above the limit when too little may be deleted.
    for (const Entry& entry : entries) {
        if (limit >= total || cancel.isCancelled())
            break;
        // These tests need no database, so they come before the uploads query. Only a leading "."
        // of the whole relative path spares a file: ".x/a" stays, while "a/.x" can be deleted.
        if (!before(entry.modified, cutoff) || keep.contains(entry.path) || entry.path.startsWith(QLatin1Char('.')))
            continue;
        bool pending = true;
        try {
            pending = uploads.hasUpload(entry.path);
        } catch (const std::exception&) {
            // Whether the file still waits for its upload cannot be told: nothing more is deleted.
            break;
        }
        if (pending)
            continue;
        try {
            kit::VaultFiles::deleteFile(entry.path, cache);
            // The total shrinks only after a deletion that did not throw, so a file that could not
            // be removed makes the loop go on to newer ones. std::min keeps the unsigned total
            // from wrapping below zero.
            total -= std::min(total, entry.size);
            deleted.append(entry.path);
        } catch (const std::exception& error) {
            // The file stays for the next trim; the trim reports only the files it deleted.
            kit::appLog(QStringLiteral("Cannot remove ") + entry.path + QStringLiteral(" from the cache: ")
                        + kit::errorText(error));
        }
    }
    return deleted;
}

QCoro::Task<> copyInChunks(QString source, int destination, kit::CancellationToken cancel)
{
    auto opening = [source] {
        auto file =
            std::make_shared<kit::FileDescriptor>(::open(QFile::encodeName(source).constData(), O_RDONLY | O_CLOEXEC));
        if (!file->isOpen())
            throw kit::ProtocolError(QStringLiteral("Cannot open ") + source + QStringLiteral(": ")
                                     + QString::fromLocal8Bit(std::strerror(errno)));
        return file;
    };
    std::shared_ptr<kit::FileDescriptor> file = co_await kit::offMain(std::move(opening));
    // Each turn moves one piece, and a read of 0 bytes marks the end of the file. A source of
    // 20,000,000 bytes takes pieces of 8,388,608, 8,388,608 and 3,222,784 bytes, then one more
    // turn that reads nothing.
    for (;;) {
        auto piece = [file, destination, source]() -> int64_t {
            std::vector<char> bytes(static_cast<size_t>(chunkBytes));
            ssize_t count = 0;
            do {
                count = ::read(file->get(), bytes.data(), bytes.size());
            } while (count < 0 && errno == EINTR);
            if (count < 0)
                throw kit::ProtocolError(QStringLiteral("Cannot read ") + source + QStringLiteral(": ")
                                         + QString::fromLocal8Bit(std::strerror(errno)));
            // write may take fewer bytes than offered, so the rest is offered again from where it
            // stopped: of 100 bytes, 60 may go first and 40 next. An interrupted call is repeated
            // with `written` unchanged.
            for (ssize_t written = 0; written < count;) {
                const ssize_t step = ::write(destination, bytes.data() + written, size_t(count - written));
                if (step < 0 && errno == EINTR)
                    continue;
                if (step <= 0)
                    throw kit::ProtocolError(QStringLiteral("Cannot write the copy of ") + source + QStringLiteral(": ")
                                             + QString::fromLocal8Bit(std::strerror(errno)));
                written += step;
            }
            return count;
        };
        // co_await is not allowed inside a catch handler, so the error is kept here and thrown
        // again once the source has been closed. A cancellation takes the same way out.
        std::exception_ptr failure;
        int64_t copied = 0;
        try {
            cancel.throwIfCancelled();
            copied = co_await kit::offMain(std::move(piece));
        } catch (...) {
            failure = std::current_exception();
        }
        if (failure || copied == 0) {
            // The source is closed off the main thread on every way out.
            auto closing = [file = std::move(file)]() mutable { file.reset(); };
            co_await kit::offMain(std::move(closing));
            if (failure)
                std::rethrow_exception(failure);
            co_return;
        }
    }
}

// The null times set the access time as well as the modification time to now, and a link is
// changed itself rather than its target. A touched cache file moves to the end of trim's order and
// is spared for the length of trimGrace.
void touch(const QString& path)
{
    kit::assertMayBlock();
    ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), nullptr, AT_SYMLINK_NOFOLLOW);
}

std::optional<QHash<QString, double>> transferFractions(const nlohmann::json& stats)
{
    // The key is checked first because operator[] on a const JSON object must not be given a
    // missing key.
    if (!stats.is_object() || !stats.contains("transferring"))
        return std::nullopt;
    const nlohmann::json& transferring = stats["transferring"];
    if (!transferring.is_array())
        return std::nullopt;
    QHash<QString, double> fractions;
    for (const nlohmann::json& item : transferring) {
        // An item that is no object discards the whole reply, whereas an object with missing or
        // unsuitable fields is only left out. An empty list therefore gives an empty hash, not
        // none.
        if (!item.is_object())
            return std::nullopt;
        const auto name = item.find("name");
        const auto bytes = item.find("bytes");
        const auto size = item.find("size");
        if (name == item.end() || !name->is_string() || bytes == item.end() || !bytes->is_number() || size == item.end()
            || !size->is_number() || size->get<double>() <= 0)
            continue;
        const QString path = QString::fromStdString(name->get<std::string>());
        const QString file = path.section(QLatin1Char('/'), -1);
        // For "2024/a.jpg" with 30 of 120 bytes the entry is "a.jpg" at 0.25, and 130 of 120 would
        // give 1. Names that end in the same component share one entry, and the later one replaces
        // the earlier.
        fractions.insert(file, std::min(1.0, bytes->get<double>() / size->get<double>()));
    }
    return fractions;
}

} // namespace app::CloudCache
