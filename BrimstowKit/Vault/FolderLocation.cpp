/*
 * Does file work for a vault kept in a folder by acting on open folder descriptors. A blocking
 * operation checks the vault-relative path, resolves the vault folder, obtains an anchor (the open
 * parent folder and the last name) and then works on that name relative to the descriptor. Writes
 * fill a temporary name beside the target and rename it, and the sweep recognises abandoned
 * temporaries by that same name pattern, so the two must change together. The coroutines only hand
 * the blocking forms to offMain. Objects hold just m_root; the computer's tag is worked out once
 * per process.
 */
#include "BrimstowKit/Vault/FolderLocation.h"

#include "BrimstowKit/Async/OffMain.h"
#include "BrimstowKit/Base/DurableWrite.h"
#include "BrimstowKit/Base/ProtocolError.h"
#include "BrimstowKit/Base/SystemError.h"
#include "BrimstowKit/Base/ThreadRules.h"
#include "BrimstowKit/Log/AppLog.h"
#include "BrimstowKit/Values/Fnv1a64.h"
#include "BrimstowKit/Vault/VaultFiles.h"
#include "BrimstowKit/Vault/VaultLease.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUuid>

#include <cerrno>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kit {

namespace {

using Failure = VaultFiles::Failure;

const QString asideSuffix = QStringLiteral(".aside");

// System calls take names in the file system's encoding. Names read back from a folder go through
// QFile::decodeName, the reverse, so the two have to stay a pair.
QByteArray native(const QString& name)
{
    return QFile::encodeName(name);
}

QString newUUID()
{
    // Upper case is part of the name pattern: isOwnTemporary and isAside accept only 0-9 and A-F,
    // so leftovers named with lower-case digits would never be swept.
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
}

// Builds one sentence from its parts: "Cannot read", "a/b" and ENOENT become "Cannot read a/b: ",
// the system's text and a full stop. As it never returns, callers need no return after it, and the
// cases in putNow that end with it do not fall through.
[[noreturn]] void fail(const QString& what, const QString& path, int code)
{
    throw Failure(Failure::Kind::other,
                  what + QLatin1Char(' ') + path + QStringLiteral(": ") + systemErrorText(code) + QStringLiteral("."));
}

// The vault folder with its links resolved, or none when it does not exist and create is not
// set. With create set, a missing vault folder is made together with its missing parents.
std::optional<QString> resolvedRoot(const QString& root, bool create)
{
    // canonicalFilePath gives an empty string for a path that does not exist, which is what tells
    // a missing vault folder from a present one here.
    QString resolved = QFileInfo(root).canonicalFilePath();
    if (resolved.isEmpty() && create) {
        if (const int error = VaultFiles::makeFolders(QDir::cleanPath(QFileInfo(root).absoluteFilePath())); error != 0)
            fail(QStringLiteral("Cannot create the vault folder"), root, error);
        // Asked again after the folders were made, because only an existing path can be resolved;
        // links among its parents are resolved here too.
        resolved = QFileInfo(root).canonicalFilePath();
    }
    if (resolved.isEmpty())
        return std::nullopt;
    return resolved;
}

// The anchor of a path whose folders may be missing: none when a folder on the way is missing.
std::optional<VaultFiles::Anchor> existingAnchor(const QString& path, const QString& root)
{
    try {
        return VaultFiles::anchor(path, root, false);
    } catch (const VaultFiles::FolderError& error) {
        // Only ENOENT means that the file is absent. Other errors go on to the caller, so that a
        // folder that could not be entered is not reported as a missing file.
        if (error.code() == ENOENT)
            return std::nullopt;
        throw;
    }
}

// Why a name could not be opened as a regular file: the error number, and whether that is because
// something other than a regular file stands there (a link, a folder, a FIFO, a device, a socket).
struct NotOpened {
    int error;
    // Lets readNow choose its exception: a folder at the name gives {EISDIR, true} and ends as
    // NotAVaultFile, while a refused permission gives {EACCES, false} and ends as a Failure.
    bool otherEntry;
};

// Opens a regular file in a folder for reading, never through a link and never blocking on a
// special file.
std::variant<FileDescriptor, NotOpened> openRegular(int folder, const QString& name)
{
    // O_NOFOLLOW guards the last name only; the folders before it are the anchor's concern.
    // Without O_NONBLOCK, opening a FIFO for reading would wait until some process opened it for
    // writing.
    FileDescriptor file(::openat(folder, native(name).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (!file.isOpen()) // a link at the name gives ELOOP, a socket ENXIO
        return NotOpened {errno, errno == ELOOP || errno == ENXIO};
    struct stat status {};
    if (::fstat(file.get(), &status) != 0)
        return NotOpened {errno, false};
    // Opening a folder or a FIFO read-only succeeds, so the type has to be checked on the
    // descriptor. Checking the open file and not the name also means that the entry checked is the
    // one that will be read.
    if (!S_ISREG(status.st_mode))
        return NotOpened {S_ISDIR(status.st_mode) ? EISDIR : EINVAL, true};
    return file;
}

// A folder where a file is to be written cannot be replaced by the rename: it is moved aside
// under a new name with all it holds, and the log says where. Where that fails the write fails.
void moveFolderAside(int folder, const QString& name, const QString& path)
{
    struct stat status {};
    // Nothing at the name, a regular file or a link needs no help: a rename replaces those by
    // itself. The link's own status is taken, so a link to a folder does not count as a folder.
    if (::fstatat(folder, native(name).constData(), &status, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISDIR(status.st_mode))
        return;
    // A folder "notes" becomes "notes." + UUID + ".aside". isAside has to match exactly this form,
    // or the sweep would leave the folder for good.
    const QString aside = name + QLatin1Char('.') + newUUID() + asideSuffix;
    if (DurableWrite::renameNoReplace(folder, native(name), folder, native(aside)) != 0)
        return;
    // Its time becomes the time it was moved aside, from which the sweep counts its day.
    ::utimensat(folder, native(aside).constData(), nullptr, AT_SYMLINK_NOFOLLOW);
    appLog(QStringLiteral("A folder stood where ") + path + QStringLiteral(" belongs; it is kept as ") + aside
           + QStringLiteral(" beside it."));
}

// Whether a name is one that moveFolderAside gives: name + "." + a new UUID + ".aside".
bool isAside(const QString& name)
{
    // The leading ".+" asks for at least one character of original name, so a bare "." + UUID +
    // ".aside" does not match.
    static const QRegularExpression shape(
        QStringLiteral("^.+\\.[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\\.aside$"));
    return shape.match(name).hasMatch();
}

// Copies the rest of one file into another; 0 or the error number. The kernel copies where it
// can (within one file system, without the bytes passing through here); a read and write loop
// goes on from where it stopped elsewhere.
int copyAll(int from, int to)
{
    for (;;) {
        // With null offsets the call moves the reading and writing positions of both descriptors.
        // That is why the loop can simply repeat for files over 1 GiB, and why the fallback below
        // needs no seek.
        const ssize_t copied = ::copy_file_range(from, nullptr, to, nullptr, std::size_t(1) << 30, 0);
        if (copied > 0)
            continue;
        if (copied == 0)
            return 0;
        if (errno == EINTR)
            continue;
        // These errors say that the kernel cannot copy between these two files, so the plain loop
        // takes over. Others, such as a full disk, would fail there as well and are returned at
        // once.
        if (errno == EXDEV || errno == ENOSYS || errno == EINVAL || errno == EOPNOTSUPP)
            break;
        return errno;
    }
    char buffer[1 << 16];
    for (;;) {
        const ssize_t got = ::read(from, buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (got == 0)
            return 0;
        // A read may return fewer bytes than the buffer holds, so only the number read is written.
        if (const int error = DurableWrite::writeAll(to, buffer, std::size_t(got)); error != 0)
            return error;
    }
}

// This computer's id as it goes into file names.
const QString& computerTag()
{
    // Worked out on the first call and kept for the life of the process; only that call reads the
    // id.
    static const QString tag = [] {
        static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9-]{1,64}$"));
        const QString id = VaultLease::computerID();
        // An id with "/" would turn the file name into a path, and a very long one could exceed
        // the name length limit. The hash is at most 16 hexadecimal digits, which fits the plain
        // form.
        return plain.match(id).hasMatch() ? id : QString::number(fnv1a64(id), 16).toUpper();
    }();
    return tag;
}

} // namespace

// Reads the name from its end, since the original name in front may itself contain dots or look
// like a tag.
bool FolderLocation::isOwnTemporary(const QString& name)
{
    static const QRegularExpression uuid(
        QStringLiteral("^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$"));
    const QString suffix = QStringLiteral(".tmp");
    const QString tag = QLatin1Char('.') + computerTag() + QLatin1Char('.');
    constexpr qsizetype uuidLength = 36;
    // The 1 stands for at least one character of original name. With the tag ".A1." the shortest
    // match is 4 + 36 + 4 + 1 = 45 characters; the check also keeps the positions below from going
    // negative.
    if (!name.endsWith(suffix) || name.size() < tag.size() + uuidLength + suffix.size() + 1)
        return false;
    // For "x.A1." + UUID + ".tmp", 45 characters, the UUID starts at 45 - 4 - 36 = 5 and the tag
    // is the 4 characters from 1. The tag carries both of its dots, so computer "A1" does not
    // claim a file of computer "BA1".
    const qsizetype uuidStart = name.size() - suffix.size() - uuidLength;
    return uuid.match(name.mid(uuidStart, uuidLength)).hasMatch()
        && QStringView(name).mid(uuidStart - tag.size(), tag.size()) == tag;
}

namespace {

// Visits each entry of an open folder with its name and status (of a link, the link's own).
template<typename Visit>
void forEachEntry(int folder, Visit visit)
{
    // A descriptor of its own: a duplicate would share the reading position with the folder's.
    const int copy = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A folder that cannot be opened is passed over without a word, which suits the sweep. listNow
    // has its own loop because it must report such errors.
    if (copy < 0)
        return;
    // From here on the stream owns the descriptor and closedir closes it; only when fdopendir
    // fails is it closed by hand.
    DIR* entries = ::fdopendir(copy);
    if (entries == nullptr) {
        ::close(copy);
        return;
    }
    while (const dirent* entry = ::readdir(entries)) {
        const QByteArray name(entry->d_name);
        struct stat status {};
        // An entry that vanished since it was read has no status and is skipped.
        if (name != "." && name != ".." && ::fstatat(folder, name.constData(), &status, AT_SYMLINK_NOFOLLOW) == 0)
            visit(name, status);
    }
    ::closedir(entries);
}

// Removes an entry and, for a folder, everything in it, never following a link. 0 or the error.
int removeTree(int parent, const QByteArray& name)
{
    struct stat status {};
    // An entry that is already gone counts as removed, here and at both unlinkat calls, so
    // removing twice or alongside another process succeeds.
    if (::fstatat(parent, name.constData(), &status, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT ? 0 : errno;
    if (!S_ISDIR(status.st_mode))
        return ::unlinkat(parent, name.constData(), 0) == 0 || errno == ENOENT ? 0 : errno;

    // If the folder is swapped for a link after the check above, O_NOFOLLOW makes the open fail,
    // so the files behind the link are not emptied out.
    const int folder = ::openat(parent, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (folder < 0)
        return errno;
    DIR* entries = ::fdopendir(folder);
    if (entries == nullptr) {
        const int error = errno;
        ::close(folder);
        return error;
    }
    int error = 0;
    while (const dirent* entry = ::readdir(entries)) {
        const QByteArray child(entry->d_name);
        if (child == "." || child == "..")
            continue;
        // A failing child does not stop the loop: as much as possible is removed, and the first
        // error is the one reported.
        if (const int childError = removeTree(folder, child); childError != 0 && error == 0)
            error = childError;
    }
    ::closedir(entries);
    // With a child left, removing the folder would fail as not empty and hide the real cause.
    if (error != 0)
        return error;
    return ::unlinkat(parent, name.constData(), AT_REMOVEDIR) == 0 || errno == ENOENT ? 0 : errno;
}

} // namespace

void flushFile(const QString& path)
{
    assertMayBlock();
    // Flushing works through a read-only descriptor, so the file need not be writable.
    FileDescriptor file(::open(native(path).constData(), O_RDONLY | O_CLOEXEC));
    if (!file.isOpen())
        throw ProtocolError(QStringLiteral("Cannot open ") + path + QStringLiteral(" to flush it."));
    if (DurableWrite::flush(file.get()) != 0)
        throw ProtocolError(QStringLiteral("Cannot flush ") + path + QStringLiteral(" to disk."));
}

// Returns none only for absence: no vault folder, a missing folder on the way or no such name. A
// file that exists but cannot be read throws, so callers can treat none as "not there".
std::optional<QByteArray> FolderLocation::readNow(const QString& path) const
{
    assertMayBlock();
    VaultFiles::checkedParts(path);
    const std::optional<QString> root = resolvedRoot(m_root, false);
    if (!root)
        return std::nullopt;
    const std::optional<VaultFiles::Anchor> place = existingAnchor(path, *root);
    if (!place)
        return std::nullopt;
    auto opened = openRegular(place->folder(), place->name());
    if (const NotOpened* refused = std::get_if<NotOpened>(&opened)) {
        if (refused->error == ENOENT)
            return std::nullopt;
        if (refused->otherEntry)
            throw NotAVaultFile(QStringLiteral("Cannot read ") + path + QStringLiteral(": it is not a regular file."));
        fail(QStringLiteral("Cannot read"), path, refused->error);
    }
    // A reference into `opened`, which owns the descriptor and so has to live until the reading is
    // done.
    const FileDescriptor& file = std::get<FileDescriptor>(opened);
    const auto tooLarge = [&path] {
        throw NotAVaultFile(QStringLiteral("Cannot read ") + path + QStringLiteral(": it is larger than ")
                            + QString::number(readLimit / (1024 * 1024)) + QStringLiteral(" MiB."));
    };
    struct stat status {};
    if (::fstat(file.get(), &status) != 0)
        fail(QStringLiteral("Cannot read"), path, errno);
    // Refuses an oversized file before any of it is read. A file of exactly readLimit bytes is
    // still accepted.
    if (status.st_size > readLimit)
        tooLarge();
    QByteArray bytes;
    char buffer[1 << 16];
    for (;;) {
        const ssize_t got = ::read(file.get(), buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            fail(QStringLiteral("Cannot read"), path, errno);
        }
        if (got == 0)
            return bytes;
        // The file may grow while it is read.
        if (bytes.size() + got > readLimit)
            tooLarge();
        bytes.append(buffer, got);
    }
}

void FolderLocation::writeNow(const QByteArray& bytes, const QString& path) const
{
    assertMayBlock();
    VaultFiles::checkedParts(path);
    const VaultFiles::Anchor place = VaultFiles::anchor(path, *resolvedRoot(m_root, true), true);
    // Has to come before the write, whose final rename cannot replace a folder. It runs after the
    // anchor, which supplies the open parent.
    moveFolderAside(place.folder(), place.name(), path);
    const DurableWrite::Outcome written =
        DurableWrite::write(place.folder(), native(place.name()), native(temporaryName(place.name())), bytes);
    if (!written.ok())
        fail(QStringLiteral("Cannot write"), path, written.error);
}

bool FolderLocation::writeNewNow(const QByteArray& bytes, const QString& path) const
{
    assertMayBlock();
    VaultFiles::checkedParts(path);
    const VaultFiles::Anchor place = VaultFiles::anchor(path, *resolvedRoot(m_root, true), true);
    const DurableWrite::Outcome written =
        DurableWrite::write(place.folder(), native(place.name()), native(temporaryName(place.name())), bytes, false);
    // Only EEXIST from the rename means that the target is taken. The same number from an earlier
    // step would concern the temporary file and is thrown as an error.
    if (written.step == DurableWrite::Step::rename && written.error == EEXIST)
        return false;
    if (!written.ok())
        fail(QStringLiteral("Cannot write"), path, written.error);
    return true;
}

void FolderLocation::putNow(const QString& localFile, const QString& path) const
{
    assertMayBlock();
    VaultFiles::checkedParts(path);
    const QString root = *resolvedRoot(m_root, true);
    const VaultFiles::Anchor place = VaultFiles::anchor(path, root, true);
    const QString target = QDir::cleanPath(root + QLatin1Char('/') + path);
    // Named once and kept, because the message for a failed flush names this very file.
    const QString temporary = temporaryName(place.name());

    FileDescriptor source(::open(native(localFile).constData(), O_RDONLY | O_CLOEXEC));
    if (!source.isOpen())
        fail(QStringLiteral("Cannot copy"), localFile, errno);
    const auto copy = [&source](int descriptor) { return copyAll(source.get(), descriptor); };
    const DurableWrite::Outcome written =
        DurableWrite::write(place.folder(), native(place.name()), native(temporary), copy);
    // Turns the step that failed into its own message: trouble with creating or filling names both
    // files, while flush and rename failures are ProtocolErrors that give the full path.
    switch (written.step) {
    case DurableWrite::Step::none:
        return;
    case DurableWrite::Step::create:
    case DurableWrite::Step::fill:
        fail(QStringLiteral("Cannot copy ") + localFile + QStringLiteral(" to"), path, written.error);
    case DurableWrite::Step::flush:
        throw ProtocolError(QStringLiteral("Cannot flush ") + QFileInfo(target).path() + QLatin1Char('/') + temporary
                            + QStringLiteral(" to disk."));
    case DurableWrite::Step::rename:
        throw ProtocolError(QStringLiteral("Cannot replace ") + target + QStringLiteral(": ")
                            + systemErrorText(written.error) + QStringLiteral("."));
    case DurableWrite::Step::flushFolder:
        throw ProtocolError(QStringLiteral("Cannot flush ") + QFileInfo(target).path() + QStringLiteral(" to disk."));
    }
}

QString FolderLocation::temporaryName(const QString& name)
{
    assertMayBlock();
    return name + QLatin1Char('.') + computerTag() + QLatin1Char('.') + newUUID() + QStringLiteral(".tmp");
}

void FolderLocation::removeStaleTemporariesNow(const QString& folder) const
{
    assertMayBlock();
    try {
        VaultFiles::checkedParts(folder);
        const std::optional<QString> root = resolvedRoot(m_root, false);
        if (!root)
            return;
        const VaultFiles::Anchor place = VaultFiles::anchor(folder, *root, false);
        const FileDescriptor top(::openat(place.folder(), native(place.name()).constData(),
                                          O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (!top.isOpen())
            return;
        const qint64 now = QDateTime::currentSecsSinceEpoch();
        // With now = 100000 the cutoffs are 100000 - 600 = 99400 and 100000 - 86400 = 13600. A
        // temporary last changed at 99400 is removed and one changed at 99401 stays, as its writer
        // may still be running.
        const qint64 cutoff = now - std::chrono::seconds(staleAfter).count();
        const qint64 asideCutoff = now - std::chrono::seconds(asideKeptFor).count();
        // `at`: the vault-relative path of the open folder, for the log.
        const auto sweep = [cutoff, asideCutoff](int open, const QString& at) {
            forEachEntry(open, [&](const QByteArray& name, const struct stat& status) {
                // Age and type come from the entry's own status, so a link named like a temporary
                // is left alone.
                if (S_ISREG(status.st_mode) && status.st_mtime <= cutoff && isOwnTemporary(QFile::decodeName(name))) {
                    ::unlinkat(open, name.constData(), 0);
                } else if (S_ISDIR(status.st_mode) && status.st_mtime <= asideCutoff && isAside(QFile::decodeName(name))
                           && removeTree(open, name) == 0) {
                    appLog(QStringLiteral("Removed ") + at + QLatin1Char('/') + QFile::decodeName(name)
                           + QStringLiteral(", a folder kept aside for more than a day."));
                }
            });
        };
        sweep(top.get(), folder);
        // Goes exactly one level down: folders inside these folders are not swept.
        forEachEntry(top.get(), [&](const QByteArray& name, const struct stat& status) {
            if (!S_ISDIR(status.st_mode))
                return;
            const FileDescriptor inner(
                ::openat(top.get(), name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
            if (inner.isOpen())
                sweep(inner.get(), folder + QLatin1Char('/') + QFile::decodeName(name));
        });
    } catch (const std::exception&) {
        // A folder that cannot be reached has nothing to sweep.
    }
}

// Unlinks the local file before looking in the vault, so a missing source cannot leave an earlier
// copy that passes for the new one. Unlike readNow, absence is an error here and is thrown with
// ENOENT.
void FolderLocation::fetchNow(const QString& path, const QString& localFile) const
{
    assertMayBlock();
    VaultFiles::checkedParts(path);
    ::unlink(native(localFile).constData());
    const std::optional<QString> root = resolvedRoot(m_root, false);
    if (!root)
        fail(QStringLiteral("Cannot read"), path, ENOENT);
    const std::optional<VaultFiles::Anchor> place = existingAnchor(path, *root);
    if (!place)
        fail(QStringLiteral("Cannot read"), path, ENOENT);
    auto opened = openRegular(place->folder(), place->name());
    if (const NotOpened* refused = std::get_if<NotOpened>(&opened))
        fail(QStringLiteral("Cannot read"), path, refused->error);
    FileDescriptor copy(::open(native(localFile).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
    if (!copy.isOpen())
        fail(QStringLiteral("Cannot copy ") + path + QStringLiteral(" to"), localFile, errno);
    if (const int error = copyAll(std::get<FileDescriptor>(opened).get(), copy.get()); error != 0)
        fail(QStringLiteral("Cannot copy ") + path + QStringLiteral(" to"), localFile, error);
}

// Takes a file, a link or a whole folder. Anything missing on the way means there is nothing to
// remove, and the call succeeds.
void FolderLocation::removeNow(const QString& path) const
{
    assertMayBlock();
    VaultFiles::checkedParts(path);
    const std::optional<QString> root = resolvedRoot(m_root, false);
    if (!root)
        return;
    const std::optional<VaultFiles::Anchor> place = existingAnchor(path, *root);
    if (!place)
        return;
    if (const int error = removeTree(place->folder(), native(place->name())); error != 0)
        fail(QStringLiteral("Cannot remove"), path, error);
}

QStringList FolderLocation::listNow(const QString& folder) const
{
    assertMayBlock();
    VaultFiles::checkedParts(folder);
    // A folder that is not there has no entries; any other failure to list it is passed on, so
    // that no caller takes an unreadable folder for an empty one.
    QStringList names;
    const std::optional<QString> root = resolvedRoot(m_root, false);
    if (!root)
        return names;
    std::optional<VaultFiles::Anchor> place;
    try {
        place = VaultFiles::anchor(folder, *root, false);
    } catch (const VaultFiles::FolderError& error) {
        if (error.code() == ENOENT)
            return names;
        fail(QStringLiteral("Cannot list"), folder, error.code());
    }
    const int fd =
        ::openat(place->folder(), native(place->name()).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT)
            return names;
        fail(QStringLiteral("Cannot list"), folder, errno);
    }
    DIR* entries = ::fdopendir(fd);
    if (entries == nullptr) {
        const int error = errno;
        ::close(fd);
        fail(QStringLiteral("Cannot list"), folder, error);
    }
    for (;;) {
        // readdir returns null both at the end and on an error, and leaves errno alone at the end.
        // Clearing it before each call is what tells the two apart.
        errno = 0;
        const dirent* entry = ::readdir(entries);
        if (entry == nullptr)
            break;
        const QByteArray name(entry->d_name);
        if (name != "." && name != "..")
            names.append(QFile::decodeName(name));
    }
    // Saved before closedir, which may change errno.
    const int error = errno;
    ::closedir(entries);
    if (error != 0)
        fail(QStringLiteral("Cannot list"), folder, error);
    return names;
}

// The path is taken by value because the coroutine can outlast the caller's string. The work holds
// a bare `this`, so the location must live until the task is done; the same goes for the
// coroutines below.
QCoro::Task<std::optional<QByteArray>> FolderLocation::read(QString path)
{
    auto work = [this, path] { return readNow(path); };
    co_return co_await offMain(std::move(work));
}

QCoro::Task<> FolderLocation::write(QByteArray bytes, QString path)
{
    auto work = [this, bytes, path] { writeNow(bytes, path); };
    co_await offMain(std::move(work));
}

QCoro::Task<bool> FolderLocation::writeNew(QByteArray bytes, QString path)
{
    auto work = [this, bytes, path] { return writeNewNow(bytes, path); };
    co_return co_await offMain(std::move(work));
}

// The local file is opened on the worker, not at the call, so it has to stay in place until the
// task finishes.
QCoro::Task<> FolderLocation::put(QString localFile, QString path)
{
    auto work = [this, localFile, path] { putNow(localFile, path); };
    co_await offMain(std::move(work));
}

QCoro::Task<> FolderLocation::fetch(QString path, QString localFile)
{
    auto work = [this, path, localFile] { fetchNow(path, localFile); };
    co_await offMain(std::move(work));
}

QCoro::Task<> FolderLocation::remove(QString path)
{
    auto work = [this, path] { removeNow(path); };
    co_await offMain(std::move(work));
}

QCoro::Task<QStringList> FolderLocation::list(QString folder)
{
    auto work = [this, folder] { return listNow(folder); };
    co_return co_await offMain(std::move(work));
}

// Works on the text alone: the disk is not touched, the file need not exist and links in m_root
// stay unresolved. A refused path gives none where the blocking forms throw. With root "/v/" and
// path "a/b", cleanPath turns "/v//a/b" into "/v/a/b".
std::optional<QString> FolderLocation::url(const QString& path) const
{
    const std::optional<QStringList> parts = VaultFiles::safeParts(path);
    if (!parts)
        return std::nullopt;
    return QDir::cleanPath(m_root + QLatin1Char('/') + parts->join(QLatin1Char('/')));
}

} // namespace kit
