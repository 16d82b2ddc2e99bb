#include "BrimstowKit/Library/Consistency.h"

#include "BrimstowKit/Base/FileDescriptor.h"
#include "BrimstowKit/Base/SideBySide.h"
#include "BrimstowKit/Base/ThreadRules.h"
#include "BrimstowKit/Log/AppLog.h"
#include "BrimstowKit/Values/PathText.h"
#include "BrimstowKit/Vault/UnfinishedMark.h"
#include "BrimstowKit/Vault/VaultFiles.h"

#include <QFile>
#include <QSet>
#include <QStringList>

#include <algorithm>
#include <thread>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kit::Consistency {

namespace {

constexpr char manifestPath[] = ".brimstow/manifest.json";
// How many paths a log line names before it only counts the rest.
constexpr qsizetype namedAtMost = 20;

// A media file found by a folder step, before the listing-wide rules.
struct Found {
    Listed listed;
    UnfinishedMark::State mark = UnfinishedMark::State::unknown;
};

// What one folder contributes.
struct FolderStep {
    std::vector<Found> files;
    QStringList partial;    // upper-cased paths that a download in progress stands for
    QStringList subfolders; // vault-relative paths
    int undecodable = 0;    // entries whose names are not valid UTF-8
};

QDateTime modifiedTime(const struct ::stat& status)
{
    const int64_t millis = int64_t(status.st_mtim.tv_sec) * 1000 + status.st_mtim.tv_nsec / 1'000'000;
    return QDateTime::fromMSecsSinceEpoch(millis, Qt::UTC);
}

// The folder at a vault-relative path, opened part by part below the root without following a
// link; closed when a part cannot be opened.
FileDescriptor openFolder(int root, const QString& relative)
{
    FileDescriptor folder(::openat(root, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    for (const QString& part : relative.split(u'/', Qt::SkipEmptyParts)) {
        if (!folder.isOpen())
            break;
        folder = FileDescriptor(::openat(folder.get(), QFile::encodeName(part).constData(),
                                         O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    }
    return folder;
}

// Whether the open folder is a vault of its own.
bool holdsVault(int folder)
{
    const FileDescriptor marker(::openat(folder, ".brimstow", O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    struct ::stat status {};
    return marker.isOpen() && ::fstatat(marker.get(), "manifest.json", &status, AT_SYMLINK_NOFOLLOW) == 0;
}

// Lists one folder: its regular media files with their size, time and mark, the side files of
// downloads, and its folders. Hidden entries, links and every other kind are passed over; a
// folder that cannot be read contributes nothing, and a nested vault nothing either.
FolderStep stepInto(int root, const QString& relative)
{
    FolderStep step;
    FileDescriptor folder = openFolder(root, relative);
    if (!folder.isOpen() || (!relative.isEmpty() && holdsVault(folder.get())))
        return step;
    DIR* entries = ::fdopendir(folder.get());
    if (!entries)
        return step;
    folder.release();
    const int fd = ::dirfd(entries);
    const QString prefix = relative.isEmpty() ? QString() : relative + u'/';

    while (const struct ::dirent* entry = ::readdir(entries)) {
        if (entry->d_name[0] == '.')
            continue;
        const QByteArray raw(entry->d_name);
        const QString name = QFile::decodeName(raw);
        // A name that does not survive the round trip could not be reached again by its path.
        if (QFile::encodeName(name) != raw) {
            ++step.undecodable;
            continue;
        }
        unsigned char type = entry->d_type;
        struct ::stat status {};
        bool statted = false;
        if (type == DT_UNKNOWN) {
            if (::fstatat(fd, entry->d_name, &status, AT_SYMLINK_NOFOLLOW) != 0)
                continue;
            statted = true;
            type = S_ISDIR(status.st_mode) ? DT_DIR : S_ISREG(status.st_mode) ? DT_REG : DT_UNKNOWN;
        }
        const QString path = prefix + name;
        if (type == DT_DIR) {
            step.subfolders.append(path);
            continue;
        }
        if (type != DT_REG)
            continue;
        if (pathExtension(name) == QLatin1String(UnfinishedMark::sideSuffix)) {
            step.partial.append(deletingPathExtension(path).toUpper());
            continue;
        }
        const std::optional<Version> version = mediaVersion(path);
        if (!version)
            continue;
        if (!statted && ::fstatat(fd, entry->d_name, &status, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        if (!S_ISREG(status.st_mode) || status.st_size <= 0)
            continue;
        step.files.push_back(Found {Listed {path, *version, uint64_t(status.st_size), modifiedTime(status)},
                                    UnfinishedMark::read(fd, raw)});
    }
    ::closedir(entries);
    return step;
}

// Runs the folder steps of one level on several threads; the steps come back in folder order.
std::vector<FolderStep> stepLevel(int root, const QStringList& level)
{
    std::vector<FolderStep> steps(size_t(level.size()));
    kit::sideBySide(steps.size(), std::min(std::max(1u, std::thread::hardware_concurrency()), 8u),
                    [&](size_t index) { steps[index] = stepInto(root, level.at(qsizetype(index))); });
    return steps;
}

} // namespace

QDateTime distantPast()
{
    return QDateTime(QDate(1, 1, 1), QTime(0, 0), Qt::UTC);
}

std::optional<Version> mediaVersion(QStringView path)
{
    for (QStringView part : path.split(u'/', Qt::SkipEmptyParts))
        if (part.startsWith(u'.'))
            return std::nullopt;
    const QString top = path.left(32).toString().toUpper();
    if (top.startsWith(QLatin1String("PRIVATE/")) && !top.startsWith(QLatin1String("PRIVATE/M4ROOT/CLIP/")))
        return std::nullopt;
    return versionFromFileExtension(pathExtension(path).toUpper());
}

QList<Listed> listVaultFiles(const QString& folder, bool expectMount, const CancellationToken& token)
{
    assertMayBlock();
    const FileDescriptor root(::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (expectMount) {
        // A mount point with nothing mounted on it lies on its parent's device.
        struct ::stat self {
        }, parent {};
        if (!root.isOpen() || ::fstat(root.get(), &self) != 0 || ::fstatat(root.get(), "..", &parent, 0) != 0
            || self.st_dev == parent.st_dev)
            throw FolderGone();
    }

    std::vector<Found> found;
    QSet<QString> partial;
    int undecodable = 0;
    QStringList level {QString()};
    while (root.isOpen() && !level.isEmpty()) {
        token.throwIfCancelled();
        QStringList next;
        for (FolderStep& step : stepLevel(root.get(), level)) {
            for (Found& file : step.files)
                found.push_back(std::move(file));
            for (const QString& stem : step.partial)
                partial.insert(stem);
            next.append(step.subfolders);
            undecodable += step.undecodable;
        }
        level = std::move(next);
    }
    if (VaultFiles::presence(QString::fromLatin1(manifestPath), folder).kind != VaultFiles::Presence::Kind::present)
        throw FolderGone();

    QList<Listed> listed;
    listed.reserve(qsizetype(found.size()));
    QSet<QString> seen;
    QStringList sameButCase;
    int unreadable = 0;
    for (Found& file : found) {
        const QString upper = file.listed.path.toUpper();
        if (partial.contains(upper) || file.mark == UnfinishedMark::State::marked)
            continue;
        if (file.mark == UnfinishedMark::State::unknown) {
            ++unreadable;
            continue;
        }
        // Two files whose paths differ only in letter case would share one record.
        if (seen.contains(upper)) {
            sameButCase.append(file.listed.path);
            continue;
        }
        seen.insert(upper);
        listed.append(std::move(file.listed));
    }
    if (undecodable > 0)
        appLog(countedLine(undecodable, QStringLiteral("1 file or folder was left out: its name is not valid UTF-8."),
                           QStringLiteral("%1 files or folders were left out: their names are not valid UTF-8.")));
    if (unreadable > 0)
        appLog(countedLine(unreadable, QStringLiteral("1 file was left out: its unfinished mark could not be read."),
                           QStringLiteral("%1 files were left out: their unfinished mark could not be read.")));
    if (!sameButCase.isEmpty()) {
        QString named = sameButCase.mid(0, namedAtMost).join(QStringLiteral(", "));
        if (sameButCase.size() > namedAtMost)
            named += QStringLiteral(" and %1 more").arg(sameButCase.size() - namedAtMost);
        appLog(countedLine(
                   sameButCase.size(),
                   QStringLiteral("1 file was left out: its path differs from a listed file's only in letter case: "),
                   QStringLiteral("%1 files were left out: their paths differ from listed files' only in letter "
                                  "case: "))
               + named + u'.');
    }
    return listed;
}

QCoro::Task<QList<Listed>> listRemoteFiles(const FileListing& store)
{
    const QList<StoredFile> files = co_await store.listAll();
    QList<Listed> listed;
    int unclean = 0;
    for (const StoredFile& file : files) {
        if (file.size <= 0)
            continue;
        // The share's listing is outside input, held to the rule of recorded paths; a ":" names a
        // stream of a file on SMB (and a drive or a remote elsewhere), never a file of the vault.
        if (!VaultFiles::isCleanPath(file.path) || file.path.contains(u':')) {
            ++unclean;
            continue;
        }
        if (const std::optional<Version> version = mediaVersion(file.path))
            listed.append({file.path, *version, uint64_t(file.size), file.modified.value_or(distantPast())});
    }
    if (unclean > 0)
        appLog(countedLine(unclean, QStringLiteral("1 listed file was left out: its path is not a clean vault path."),
                           QStringLiteral("%1 listed files were left out: their paths are not clean vault paths.")));
    co_return listed;
}

} // namespace kit::Consistency
