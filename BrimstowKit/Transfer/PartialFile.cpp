#include "BrimstowKit/Transfer/PartialFile.h"

#include "BrimstowKit/Async/OffMain.h"
#include "BrimstowKit/Base/DurableWrite.h"
#include "BrimstowKit/Base/ProtocolError.h"
#include "BrimstowKit/Base/SystemError.h"
#include "BrimstowKit/Base/ThreadRules.h"
#include "BrimstowKit/PTPSession/ChannelStopped.h"
#include "BrimstowKit/PTPSession/OperationRefused.h"
#include "BrimstowKit/Transfer/DownloadErrors.h"
#include "BrimstowKit/Transfer/DownloadTarget.h"
#include "BrimstowKit/Transfer/DownloadYielded.h"
#include "BrimstowKit/Transfer/FileWriteError.h"
#include "BrimstowKit/Transfer/OutOfSpace.h"
#include "BrimstowKit/Vault/UnfinishedMark.h"
#include "BrimstowKit/Vault/VaultFiles.h"

#include "BrimstowKit/Log/AppLog.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <set>

#include <fcntl.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace kit {

namespace {

// The error every flushName gives instead of flushing, in tests; 0 flushes.
std::atomic<int> nameFlushFailure {0};

// In tests: while held, every flushName waits after anchoring its folder.
struct NameFlushHold {
    std::mutex lock;
    std::condition_variable released;
    bool held = false;
};

NameFlushHold& nameFlushHold()
{
    static NameFlushHold hold;
    return hold;
}

// Attribute values longer than this cannot be read and count as absent.
constexpr size_t attributeBuffer = 1024;

std::optional<QString> readAttribute(int descriptor, const char* attribute)
{
    char buffer[attributeBuffer];
    const ssize_t length = ::fgetxattr(descriptor, attribute, buffer, sizeof buffer);
    if (length < 0)
        return std::nullopt;
    return QString::fromUtf8(buffer, qsizetype(length));
}

std::optional<uint64_t> parseKept(const QString& text)
{
    QStringView digits(text);
    if (digits.startsWith(u'+'))
        digits = digits.mid(1);
    if (digits.isEmpty() || !std::all_of(digits.begin(), digits.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return std::nullopt;
    bool ok = false;
    const uint64_t value = digits.toULongLong(&ok);
    if (!ok)
        return std::nullopt;
    return value;
}

uint64_t sizeOf(const struct ::stat& status)
{
    return status.st_size > 0 ? uint64_t(status.st_size) : 0;
}

// A file-system failure with the system's error number kept underneath, so that a full disk
// is told apart from other write failures (isOutOfSpace).
[[noreturn]] void failWith(const QString& text, int code)
{
    try {
        throw SystemError(text, code);
    } catch (...) {
        std::throw_with_nested(ProtocolError(text));
    }
}

// Failures that say the disk cannot take the write, whatever file it is for.
bool isWriteFailure(int code)
{
    return code == ENOSPC || code == EDQUOT || code == EROFS || code == EIO || code == EFBIG;
}

// The answers of the folder probe, per folder for the process, and whether a folder without
// marks has been logged.
struct ProbeCache {
    std::mutex lock;
    std::map<std::pair<dev_t, ino_t>, PartialFile::FolderAbilities> answers;
    std::set<std::pair<dev_t, ino_t>> logged;
    std::optional<PartialFile::FolderAbilities> forced;
};

ProbeCache& probeCache()
{
    static ProbeCache cache;
    return cache;
}

// Error numbers that say for good that a folder's file system cannot do the probed thing; any
// other failure is a passing state of the disk (full, read-only for now, failing) and settles
// nothing.
bool cannotLink(int code)
{
    return code == EPERM || code == EOPNOTSUPP || code == ENOSYS;
}

bool cannotRenameNoReplace(int code)
{
    return code == EINVAL || code == EPERM || code == EOPNOTSUPP || code == ENOSYS;
}

bool cannotSetUserAttributes(int code)
{
    return code == EOPNOTSUPP || code == EPERM || code == ENOSYS;
}

[[noreturn]] void failProbe(int code)
{
    failWith(QStringLiteral("Cannot write a trial file in the download's folder: ") + systemErrorText(code) + u'.',
             code);
}

// The probe file's current name, removed on every way out.
struct ProbeName {
    int folder;
    const QByteArray* name;
    ~ProbeName() { ::unlinkat(folder, name->constData(), 0); }
};

// Tries on a throwaway hidden file what downloads need of the folder, and removes the file on
// every way out. None when the file cannot even be made (the folder is read-only or full): then
// the download's own attempt reports the real failure. A failure that says nothing about the file
// system itself is thrown as a write failure.
std::optional<PartialFile::FolderAbilities> probeFolder(int folder)
{
    const QString stem = u'.' + QUuid::createUuid().toString(QUuid::WithoutBraces) + u'.';
    const QByteArray first = QFile::encodeName(stem + QLatin1String(UnfinishedMark::sideSuffix));
    const QByteArray second =
        QFile::encodeName(stem + QStringLiteral("2.") + QLatin1String(UnfinishedMark::sideSuffix));
    FileDescriptor file(::openat(folder, first.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (!file.isOpen())
        return std::nullopt;
    ProbeName standing {folder, &first};
    PartialFile::FolderAbilities found;
    if (::linkat(folder, first.constData(), folder, second.constData(), 0) == 0) {
        found.noReplaceName = true;
        ::unlinkat(folder, second.constData(), 0);
    } else if (const int linkError = errno; !cannotLink(linkError)) {
        failProbe(linkError);
    } else if (const int renameError = DurableWrite::renameNoReplace(folder, first, folder, second); renameError == 0) {
        found.noReplaceName = true;
        standing.name = &second;
    } else if (!cannotRenameNoReplace(renameError)) {
        failProbe(renameError);
    }
    static constexpr char probeAttribute[] = "user.app.brimstow.probe";
    if (::fsetxattr(file.get(), probeAttribute, "1", 1, 0) != 0) {
        if (const int error = errno; !cannotSetUserAttributes(error))
            failProbe(error);
        return found;
    }
    char answer[2] = {};
    const ssize_t length = ::fgetxattr(file.get(), probeAttribute, answer, sizeof answer);
    if (length < 0 && errno != ENODATA && !cannotSetUserAttributes(errno))
        failProbe(errno);
    found.userAttributes = length == 1 && answer[0] == '1';
    return found;
}

// Where the bytes of a download go: a side file (with or without marks) or the final name.
enum class Mode { sideFile, sideFileUnmarked, inPlace, refused };

Mode modeOf(int folder)
{
    const PartialFile::FolderAbilities found = PartialFile::abilities(folder);
    if (found.noReplaceName)
        return found.userAttributes ? Mode::sideFile : Mode::sideFileUnmarked;
    return found.userAttributes ? Mode::inPlace : Mode::refused;
}

// Logs once per folder that downloads into it cannot be resumed.
void noteUnmarked(int folder, const QString& folderPath)
{
    struct ::stat status {};
    if (::fstat(folder, &status) != 0)
        return;
    ProbeCache& cache = probeCache();
    {
        const std::lock_guard guard(cache.lock);
        if (!cache.logged.insert({status.st_dev, status.st_ino}).second)
            return;
    }
    appLog(QStringLiteral("The file system of %1 cannot mark unfinished downloads; downloads there start from the "
                          "beginning each time.")
               .arg(folderPath));
}

// A download's file once opened: its folder, names, and either the file to write or the news
// that the final name already holds it.
struct Opened {
    std::optional<VaultFiles::Anchor> anchor;
    QString finalPath;
    QString sideName;
    bool inPlace = false;
    bool complete = false;
    PartialFile file;
};

void openSideFile(Opened& opened, uint64_t expected, const std::optional<QString>& source)
{
    const VaultFiles::Anchor& anchor = *opened.anchor;
    const QString sidePath = UnfinishedMark::sideName(opened.finalPath);
    const auto status = anchor.stat();
    if (const auto* found = std::get_if<struct ::stat>(&status)) {
        const DownloadTarget target = DownloadTarget::check(*found, expected);
        if (target.kind != DownloadTarget::Kind::complete)
            throw DownloadConflict(opened.finalPath, target.size, expected);
        // The right size is not enough: a file still marked unfinished is someone's partial.
        const FileDescriptor existing(::openat(anchor.folder(), QFile::encodeName(anchor.name()).constData(),
                                               O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK));
        if (existing.isOpen() && UnfinishedMark::read(existing.get()) == UnfinishedMark::State::none) {
            // A side name that is still a second name of the finished file is what an
            // interrupted publish left: it goes now.
            struct ::stat side {};
            const QByteArray sideName = QFile::encodeName(opened.sideName);
            if (::fstatat(anchor.folder(), sideName.constData(), &side, AT_SYMLINK_NOFOLLOW) == 0
                && side.st_dev == found->st_dev && side.st_ino == found->st_ino)
                ::unlinkat(anchor.folder(), sideName.constData(), 0);
            opened.complete = true;
            return;
        }
        throw DownloadConflict(opened.finalPath, expected, expected);
    }

    FileDescriptor file(::openat(anchor.folder(), QFile::encodeName(opened.sideName).constData(),
                                 O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644));
    if (!file.isOpen()) {
        const int error = errno;
        failWith(QStringLiteral("Cannot create ") + opened.sideName + QStringLiteral(": ") + systemErrorText(error)
                     + u'.',
                 error);
    }
    // A side file with a second name could be written through that name by someone else.
    struct ::stat sideStatus {};
    if (::fstat(file.get(), &sideStatus) != 0 || !S_ISREG(sideStatus.st_mode) || sideStatus.st_nlink != 1)
        throw DownloadConflict(sidePath, 0, expected);
    const uint64_t offset = PartialFile::resumeOffset(file.get(), source);
    try {
        PartialFile::prepare(file.get(), offset, source);
    } catch (...) {
        // A disk that cannot take the write is a write failure, not someone else's file.
        if (carriesErrorCode(std::current_exception(), isWriteFailure))
            throw;
        throw DownloadConflict(sidePath, 0, expected);
    }
    opened.file.handle = std::move(file);
}

void openInPlace(Opened& opened, const QString& path, uint64_t expected, const std::optional<QString>& source)
{
    const VaultFiles::Anchor& anchor = *opened.anchor;
    const QByteArray name = QFile::encodeName(anchor.name());
    FileDescriptor file(::openat(anchor.folder(), name.constData(), O_RDWR | O_NOFOLLOW | O_CLOEXEC));
    if (file.isOpen()) {
        struct ::stat status {};
        if (::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode))
            throw DownloadConflict(opened.finalPath, 0, expected);
        switch (UnfinishedMark::read(file.get())) {
        case UnfinishedMark::State::marked:
            try {
                PartialFile::prepare(file.get(), PartialFile::resumeOffset(file.get(), source), source);
            } catch (const Error& failure) {
                // A disk that cannot take the write is a write failure, whatever the file.
                if (carriesErrorCode(std::current_exception(), isWriteFailure))
                    throw;
                throw DownloadSkipped(QStringLiteral("Cannot restart ") + path + QStringLiteral(": ")
                                      + failure.message());
            }
            opened.file.handle = std::move(file);
            return;
        case UnfinishedMark::State::none:
            if (sizeOf(status) == expected) {
                opened.complete = true;
                return;
            }
            throw DownloadConflict(opened.finalPath, sizeOf(status), expected);
        case UnfinishedMark::State::unknown:
            throw DownloadSkipped(QStringLiteral("Cannot tell whether ") + path
                                  + QStringLiteral(" is finished; it is left alone."));
        }
    }
    int error = errno;
    if (error != ENOENT)
        failWith(QStringLiteral("Cannot open ") + path + QStringLiteral(": ") + systemErrorText(error) + u'.', error);
    file = FileDescriptor(
        ::openat(anchor.folder(), name.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
    if (!file.isOpen()) {
        error = errno;
        if (error == EEXIST)
            throw DownloadConflict(opened.finalPath, 0, expected);
        failWith(QStringLiteral("Cannot create ") + path + QStringLiteral(": ") + systemErrorText(error) + u'.', error);
    }
    // The file is ours and still empty: a failure here takes it away again, so that the final
    // name never shows an unmarked partial.
    if (::fsetxattr(file.get(), UnfinishedMark::attribute, "1", 1, 0) != 0) {
        error = errno;
        ::unlinkat(anchor.folder(), name.constData(), 0);
        failWith(QStringLiteral("Cannot mark ") + path + QStringLiteral(" as unfinished: ") + systemErrorText(error)
                     + u'.',
                 error);
    }
    try {
        PartialFile::prepare(file.get(), 0, source);
    } catch (...) {
        ::unlinkat(anchor.folder(), name.constData(), 0);
        throw;
    }
    opened.file.handle = std::move(file);
}

Opened openTarget(const QString& root, const QString& path, uint64_t expected, std::optional<QString> source)
{
    Opened opened;
    opened.anchor.emplace(VaultFiles::anchor(path, root, true));
    const VaultFiles::Anchor& anchor = *opened.anchor;
    opened.finalPath = QDir::cleanPath(root + u'/' + VaultFiles::checkedParts(path).join(u'/'));
    opened.sideName = UnfinishedMark::sideName(anchor.name());

    switch (modeOf(anchor.folder())) {
    case Mode::refused:
        throw ProtocolError(
            QStringLiteral("This location cannot mark unfinished downloads, so nothing is written to it."));
    case Mode::sideFileUnmarked:
        // Without marks a partial cannot be told from someone else's file or resumed: it is
        // written from byte 0 as an untracked download.
        noteUnmarked(anchor.folder(), QFileInfo(opened.finalPath).path());
        source.reset();
        openSideFile(opened, expected, source);
        break;
    case Mode::sideFile:
        openSideFile(opened, expected, source);
        break;
    case Mode::inPlace:
        opened.inPlace = true;
        openInPlace(opened, path, expected, source);
        break;
    }
    if (opened.complete)
        return opened;
    const off_t position = ::lseek(opened.file.descriptor(), 0, SEEK_CUR);
    opened.file.start = position > 0 ? uint64_t(position) : 0;
    opened.file.tracked = source.has_value();
    return opened;
}

// After a failed write: a file stays for a resume only when some of its bytes are durable
// (kept above 0, from this run or an earlier one). Bytes streamed since are no resume point, so
// a file with nothing kept is removed, empty or not.
void removeUnlessKept(const Opened& opened)
{
    const int descriptor = opened.file.descriptor();
    struct ::stat status {};
    if (::fstat(descriptor, &status) != 0)
        return;
    const std::optional<QString> keptText = readAttribute(descriptor, PartialFile::keptAttribute);
    const std::optional<uint64_t> kept = keptText ? parseKept(*keptText) : std::nullopt;
    if (status.st_size == 0 || kept.value_or(0) == 0) {
        const QString& name = opened.inPlace ? opened.anchor->name() : opened.sideName;
        ::unlinkat(opened.anchor->folder(), QFile::encodeName(name).constData(), 0);
    }
}

void complete(Opened& opened, const QString& path, uint64_t expected, const CancellationToken& cancel,
              CameraDownload::NameFlush flush)
{
    PartialFile& file = opened.file;
    if (DurableWrite::flush(file.descriptor()) != 0)
        throw ProtocolError(QStringLiteral("Cannot flush ") + path + QStringLiteral(" to disk."));
    struct ::stat status {};
    if (::fstat(file.descriptor(), &status) != 0 || sizeOf(status) != expected)
        throw ProtocolError(QStringLiteral("The written file size does not match."));
    cancel.throwIfCancelled();
    ::fremovexattr(file.descriptor(), PartialFile::keptAttribute);
    ::fremovexattr(file.descriptor(), PartialFile::sourceAttribute);
    const int folder = opened.anchor->folder();
    if (opened.inPlace) {
        if (::fremovexattr(file.descriptor(), UnfinishedMark::attribute) != 0) {
            const int error = errno;
            failWith(QStringLiteral("Cannot clear the unfinished mark on ") + path + QStringLiteral(": ")
                         + systemErrorText(error) + u'.',
                     error);
        }
        if (::close(file.handle.release()) != 0)
            throw FileWriteError(QStringLiteral("close"), path, errno);
        return;
    }
    if (::close(file.handle.release()) != 0)
        throw FileWriteError(QStringLiteral("close"), path, errno);
    PartialFile::publish(folder, opened.sideName, opened.anchor->name(), opened.finalPath, expected);
    // The new name itself must survive a crash, or the finished file would vanish with it.
    if (flush == CameraDownload::NameFlush::now && DurableWrite::flush(folder) != 0)
        throw ProtocolError(QStringLiteral("Cannot flush ") + path + QStringLiteral(" to disk."));
}

// One chunk's bytes as the sink writes them on the worker thread: never more than asked for,
// and a write failure remembered (not thrown) so that the camera's transaction still runs to
// its end and the command channel stays in step.
struct ChunkWrite {
    int descriptor = -1;
    uint64_t offset = 0;
    uint64_t room = 0;
    uint64_t written = 0;
    int error = 0;
};

DataSink sinkFor(std::shared_ptr<ChunkWrite> chunk)
{
    return [chunk](QByteArrayView bytes) {
        if (chunk->error != 0)
            return;
        const char* data = bytes.data();
        uint64_t left = std::min(uint64_t(bytes.size()), chunk->room - chunk->written);
        while (left > 0) {
            const ssize_t done = ::pwrite(chunk->descriptor, data, size_t(left), off_t(chunk->offset + chunk->written));
            if (done < 0) {
                if (errno == EINTR)
                    continue;
                chunk->error = errno;
                return;
            }
            data += done;
            left -= uint64_t(done);
            chunk->written += uint64_t(done);
        }
    };
}

} // namespace

PartialFile::FolderAbilities PartialFile::abilities(int folder)
{
    assertMayBlock();
    ProbeCache& cache = probeCache();
    struct ::stat status {};
    const bool known = ::fstat(folder, &status) == 0;
    {
        const std::lock_guard guard(cache.lock);
        if (cache.forced)
            return *cache.forced;
        if (known) {
            if (const auto found = cache.answers.find({status.st_dev, status.st_ino}); found != cache.answers.end())
                return found->second;
        }
    }
    const std::optional<FolderAbilities> probed = probeFolder(folder);
    if (!probed)
        return FolderAbilities {true, true};
    if (known) {
        const std::lock_guard guard(cache.lock);
        cache.answers[{status.st_dev, status.st_ino}] = *probed;
    }
    return *probed;
}

bool PartialFile::sideFileSupported(int folder)
{
    return abilities(folder).noReplaceName;
}

void PartialFile::forceAbilities(std::optional<FolderAbilities> forced)
{
    ProbeCache& cache = probeCache();
    const std::lock_guard guard(cache.lock);
    cache.forced = forced;
    cache.answers.clear();
    cache.logged.clear();
}

namespace {

// The file of `path` an unfinished download would be in, opened with `flags` (never through a
// link at its name), with its anchor and whether it is the final name itself.
struct UnfinishedCopy {
    std::optional<VaultFiles::Anchor> anchor;
    FileDescriptor file;
    bool inPlace = false;
};

std::optional<UnfinishedCopy> openUnfinished(const QString& path, const QString& root, int flags)
{
    UnfinishedCopy copy;
    try {
        copy.anchor.emplace(VaultFiles::anchor(path, root, false));
    } catch (const Error&) {
        return std::nullopt;
    }
    copy.inPlace = !PartialFile::sideFileSupported(copy.anchor->folder());
    const QString name = copy.inPlace ? copy.anchor->name() : UnfinishedMark::sideName(copy.anchor->name());
    copy.file = FileDescriptor(
        ::openat(copy.anchor->folder(), QFile::encodeName(name).constData(), flags | O_NOFOLLOW | O_CLOEXEC));
    if (!copy.file.isOpen())
        return std::nullopt;
    return copy;
}

} // namespace

void PartialFile::reset(const QString& path, const QString& root)
{
    assertMayBlock();
    const std::optional<UnfinishedCopy> copy = openUnfinished(path, root, O_RDWR | O_NONBLOCK);
    if (!copy)
        return;
    const int descriptor = copy->file.get();
    struct ::stat status {};
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode) || status.st_size <= 0)
        return;
    // A side file with a second name, or a finished file in place, is not ours to empty.
    if (copy->inPlace ? UnfinishedMark::read(descriptor) != UnfinishedMark::State::marked : status.st_nlink != 1)
        return;
    if (::ftruncate(descriptor, 0) != 0)
        return;
    ::fremovexattr(descriptor, keptAttribute);
    ::fremovexattr(descriptor, sourceAttribute);
}

uint64_t PartialFile::resumableBytes(const QString& path, const QString& root, const std::optional<QString>& source)
{
    assertMayBlock();
    const std::optional<UnfinishedCopy> copy = openUnfinished(path, root, O_RDONLY | O_NONBLOCK);
    if (!copy)
        return 0;
    if (copy->inPlace && UnfinishedMark::read(copy->file.get()) != UnfinishedMark::State::marked)
        return 0;
    return resumeOffset(copy->file.get(), source);
}

int PartialFile::removeStale(const QString& root, const QDateTime& launched, double window,
                             const CancellationToken& cancel, const QStringList& cameraFolders)
{
    assertMayBlock();
    const qint64 launchedSeconds = launched.toSecsSinceEpoch();
    const double oldest = double(QDateTime::currentSecsSinceEpoch()) - window;
    // Downloads go below DCIM and PRIVATE at the top, or in a camera's own sub-folder: those of
    // the cameras named, and every folder at the vault's top, which holds the cameras no longer
    // paired. Links are not camera folders.
    const QStringList present =
        QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::NoSymLinks, QDir::Name);
    QStringList tops;
    for (const QString& folder : QStringList(QString()) + cameraFolders + present) {
        const QString cleaned = QDir::cleanPath(folder);
        // A folder name from the camera list that leads out of the vault is no camera folder.
        if (QDir::isAbsolutePath(cleaned) || cleaned == u".." || cleaned.startsWith(QStringLiteral("../")))
            continue;
        const QString base = folder.isEmpty() || cleaned == u"." ? QString() : cleaned + u'/';
        for (const QString& top : {QStringLiteral("DCIM"), QStringLiteral("PRIVATE")})
            if (!tops.contains(base + top))
                tops.append(base + top);
    }
    int removed = 0;
    for (const QString& top : std::as_const(tops)) {
        if (QFileInfo(QDir(root).filePath(top)).isSymLink())
            continue;
        QDirIterator entries(QDir(root).filePath(top), QDir::Files | QDir::Hidden | QDir::System,
                             QDirIterator::Subdirectories);
        while (entries.hasNext()) {
            const QString entry = entries.next();
            if (cancel.isCancelled())
                return removed;
            if (QFileInfo(entry).suffix() != QLatin1String(UnfinishedMark::sideSuffix))
                continue;
            const QString relative = top + u'/' + QDir(QDir(root).filePath(top)).relativeFilePath(entry);
            std::optional<VaultFiles::Anchor> anchor;
            try {
                anchor.emplace(VaultFiles::anchor(relative, root, false));
            } catch (const Error&) {
                continue;
            }
            const auto status = anchor->stat();
            const auto* found = std::get_if<struct ::stat>(&status);
            if (!found || !S_ISREG(found->st_mode))
                continue;
            const qint64 modified = found->st_mtim.tv_sec;
            // Files of this run's downloads, and recent ones that can still be resumed, stay.
            if (modified >= launchedSeconds)
                continue;
            const QByteArray name = QFile::encodeName(anchor->name());
            if (double(modified) > oldest) {
                const FileDescriptor file(
                    ::openat(anchor->folder(), name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
                if (file.isOpen() && ::fgetxattr(file.get(), sourceAttribute, nullptr, 0) >= 0)
                    continue;
            }
            if (::unlinkat(anchor->folder(), name.constData(), 0) == 0)
                ++removed;
        }
    }
    return removed;
}

uint64_t PartialFile::resumeOffset(int descriptor, const std::optional<QString>& source)
{
    assertMayBlock();
    if (!source)
        return 0;
    const std::optional<QString> recorded = readAttribute(descriptor, sourceAttribute);
    if (!recorded || *recorded != *source)
        return 0;
    const std::optional<QString> keptText = readAttribute(descriptor, keptAttribute);
    const std::optional<uint64_t> kept = keptText ? parseKept(*keptText) : std::nullopt;
    if (!kept)
        return 0;
    struct ::stat status {};
    if (::fstat(descriptor, &status) != 0)
        return 0;
    return std::min(sizeOf(status), *kept);
}

void PartialFile::prepare(int descriptor, uint64_t offset, const std::optional<QString>& source)
{
    assertMayBlock();
    if (::ftruncate(descriptor, off_t(offset)) != 0) {
        const int error = errno;
        failWith(systemErrorText(error), error);
    }
    if (source) {
        writeMark(descriptor, keptAttribute, QString::number(offset));
        writeMark(descriptor, sourceAttribute, *source);
    } else {
        ::fremovexattr(descriptor, keptAttribute);
        ::fremovexattr(descriptor, sourceAttribute);
    }
    if (::lseek(descriptor, off_t(offset), SEEK_SET) < 0) {
        const int error = errno;
        failWith(systemErrorText(error), error);
    }
}

void PartialFile::writeMark(int descriptor, const char* attribute, const QString& value)
{
    assertMayBlock();
    const QByteArray bytes = value.toUtf8();
    if (::fsetxattr(descriptor, attribute, bytes.constData(), size_t(bytes.size()), 0) != 0) {
        const int error = errno;
        failWith(QStringLiteral("Cannot record ") + QLatin1String(attribute)
                     + QStringLiteral(" on an unfinished download: ") + systemErrorText(error) + u'.',
                 error);
    }
}

void PartialFile::checkpoint(uint64_t offset) const
{
    assertMayBlock();
    if (!tracked)
        return;
    if (DurableWrite::flush(descriptor()) != 0)
        throw ProtocolError(QStringLiteral("Cannot flush an unfinished download to disk."));
    writeMark(descriptor(), keptAttribute, QString::number(offset));
}

void PartialFile::publish(int folder, const QString& sideName, const QString& finalName, const QString& finalPath,
                          uint64_t expected)
{
    assertMayBlock();
    const QByteArray side = QFile::encodeName(sideName);
    const QByteArray name = QFile::encodeName(finalName);
    // Linked where the file system can, else renamed; both fail rather than replace a file that
    // appeared at the final name meanwhile. Once linked, the side name's removal may fail
    // without harm: the file is complete under its final name.
    if (::linkat(folder, side.constData(), folder, name.constData(), 0) == 0) {
        ::unlinkat(folder, side.constData(), 0);
        return;
    }
    const int error = DurableWrite::renameNoReplace(folder, side, folder, name);
    if (error == 0)
        return;
    struct ::stat status {};
    const bool standing = ::fstatat(folder, name.constData(), &status, AT_SYMLINK_NOFOLLOW) == 0;
    if (error == EEXIST || standing)
        throw DownloadConflict(finalPath, standing ? sizeOf(status) : 0, expected);
    throw ProtocolError(QStringLiteral("Cannot name ") + finalPath + QStringLiteral(": ") + systemErrorText(error)
                        + u'.');
}

void PartialFile::flushName(const QString& path, const QString& root)
{
    assertMayBlock();
    const VaultFiles::Anchor anchor = VaultFiles::anchor(path, root, false);
    {
        NameFlushHold& hold = nameFlushHold();
        std::unique_lock<std::mutex> locked(hold.lock);
        hold.released.wait(locked, [&hold] { return !hold.held; });
    }
    const int failing = nameFlushFailure;
    if (const int error = failing != 0 ? failing : DurableWrite::flush(anchor.folder()); error != 0)
        throw SystemError(QStringLiteral("Cannot flush ") + path + QStringLiteral(" to disk: ") + systemErrorText(error)
                              + u'.',
                          error);
}

void PartialFile::failNameFlushesForTests(int error)
{
    nameFlushFailure = error;
}

void PartialFile::holdNameFlushesForTests(bool held)
{
    NameFlushHold& hold = nameFlushHold();
    {
        const std::lock_guard<std::mutex> locked(hold.lock);
        hold.held = held;
    }
    hold.released.notify_all();
}

QCoro::Task<> PartialFile::copyFromCamera(PartialFile& file, uint64_t expected, CameraWriter writer,
                                          CancellationToken cancel)
{
    if (file.start > 0) {
        if (writer.log)
            writer.log(
                QStringLiteral("Resuming %1 at %2 of %3 bytes.").arg(writer.displayName).arg(file.start).arg(expected));
        if (writer.progress)
            writer.progress(file.start);
    }
    // A read's count travels as 32 bits.
    const uint64_t chunkSize = uint64_t(std::clamp<qint64>(writer.chunk, 1, 0xffffffff));
    uint64_t position = file.start;
    uint64_t lastCheckpoint = file.start;
    std::exception_ptr failure;
    try {
        while (position < expected) {
            cancel.throwIfCancelled();
            if (position != file.start && writer.shouldYield) {
                const bool yield = co_await writer.shouldYield();
                if (yield)
                    throw DownloadYielded();
            }

            const auto count = uint32_t(std::min(expected - position, chunkSize));
            auto chunk = std::make_shared<ChunkWrite>();
            chunk->descriptor = file.descriptor();
            chunk->offset = position;
            chunk->room = count;
            uint64_t received = 0;
            std::exception_ptr readFailure;
            DataSink sink = sinkFor(chunk);
            try {
                received = co_await writer.read(position, count, std::move(sink));
            } catch (...) {
                readFailure = std::current_exception();
            }
            if (readFailure) {
                try {
                    std::rethrow_exception(readFailure);
                } catch (const ChannelStopped&) {
                    throw;
                } catch (const OperationRefused& refused) {
                    throw DownloadBadData(refused.message());
                } catch (...) {
                    throw DownloadTarget::LinkFailed(std::current_exception());
                }
            }
            // Camera bytes are untrusted: nothing, or more than asked for, is no chunk of this file.
            if (received == 0 || received > count)
                throw DownloadBadData(QStringLiteral("Invalid download chunk at offset %1.").arg(position));
            if (chunk->error != 0)
                throw FileWriteError(QStringLiteral("write"), writer.displayName, chunk->error);
            position += received;
            if (writer.progress)
                writer.progress(position);
            if (position - lastCheckpoint >= checkpointInterval && position < expected) {
                auto checkpointing = [target = &file, position] { target->checkpoint(position); };
                co_await offMain(std::move(checkpointing));
                lastCheckpoint = position;
            }
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        // What is on disk so far is kept for a resume; the first error is the one reported.
        if (position > lastCheckpoint) {
            try {
                auto checkpointing = [target = &file, position] { target->checkpoint(position); };
                co_await offMain(std::move(checkpointing));
            } catch (...) {
            }
        }
        std::rethrow_exception(failure);
    }
}

QCoro::Task<QString> PartialFile::receive(QString root, QString path, uint64_t expected, std::optional<QString> source,
                                          CameraWriter writer, CancellationToken cancel,
                                          CameraDownload::NameFlush flush)
{
    Writer write = [expected, writer = std::move(writer), cancel](PartialFile& file) {
        return copyFromCamera(file, expected, writer, cancel);
    };
    co_return co_await receiveWith(std::move(root), std::move(path), expected, std::move(source), std::move(write),
                                   std::move(cancel), flush);
}

QCoro::Task<QString> PartialFile::receive(QString root, QString path, uint64_t expected, Writer writer,
                                          CancellationToken cancel)
{
    std::optional<QString> untracked;
    co_return co_await receiveWith(std::move(root), std::move(path), expected, std::move(untracked), std::move(writer),
                                   std::move(cancel), CameraDownload::NameFlush::now);
}

QCoro::Task<QString> PartialFile::receiveWith(QString root, QString path, uint64_t expected,
                                              std::optional<QString> source, Writer writer, CancellationToken cancel,
                                              CameraDownload::NameFlush flush)
{
    auto opening = [root, path, expected, source] { return openTarget(root, path, expected, source); };
    Opened opened = co_await offMain(std::move(opening));
    if (opened.complete)
        co_return opened.finalPath;

    std::exception_ptr failure;
    try {
        co_await writer(opened.file);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        auto cleaning = [target = &opened] { removeUnlessKept(*target); };
        co_await offMain(std::move(cleaning));
        std::rethrow_exception(failure);
    }
    auto completing = [target = &opened, path, expected, cancel, flush] {
        complete(*target, path, expected, cancel, flush);
    };
    co_await offMain(std::move(completing));
    co_return opened.finalPath;
}

} // namespace kit
