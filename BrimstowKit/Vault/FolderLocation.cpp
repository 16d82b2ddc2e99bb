#include "BrimstowKit/Vault/FolderLocation.h"

#include "BrimstowKit/Async/OffMain.h"
#include "BrimstowKit/Base/ProtocolError.h"
#include "BrimstowKit/Base/ThreadRules.h"
#include "BrimstowKit/Vault/VaultFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <cerrno>

#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kit {

namespace {

using Failure = VaultFiles::Failure;

QByteArray native(const QString& name)
{
    return QFile::encodeName(name);
}

[[noreturn]] void fail(const QString& what, const QString& path, int code)
{
    throw Failure(Failure::Kind::other,
                  what + QLatin1Char(' ') + path + QStringLiteral(": ") + systemErrorText(code) + QStringLiteral("."));
}

// The vault folder with its links resolved, or none when it does not exist and create is not
// set. With create set, a missing vault folder is made together with its missing parents.
std::optional<QString> resolvedRoot(const QString& root, bool create)
{
    QString resolved = QFileInfo(root).canonicalFilePath();
    if (resolved.isEmpty() && create) {
        if (!QDir().mkpath(root))
            throw Failure(Failure::Kind::other, QStringLiteral("Cannot create the vault folder ") + root + QStringLiteral("."));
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
        if (error.code() == ENOENT)
            return std::nullopt;
        throw;
    }
}

// Opens a regular file in a folder for reading, never through a link and never blocking on a
// special file. Returns the descriptor, or the error number (ENOENT when missing).
std::variant<FileDescriptor, int> openRegular(int folder, const QString& name)
{
    FileDescriptor file(::openat(folder, native(name).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (!file.isOpen())
        return errno;
    struct stat status {};
    if (::fstat(file.get(), &status) != 0)
        return errno;
    if (!S_ISREG(status.st_mode))
        return S_ISDIR(status.st_mode) ? EISDIR : EINVAL;
    return file;
}

// Writes all bytes; 0 or the error number.
int writeAll(int fd, const char* data, qint64 size)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, data, static_cast<size_t>(size));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        data += written;
        size -= written;
    }
    return 0;
}

// Copies the rest of one file into another; 0 or the error number.
int copyAll(int from, int to)
{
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
        if (const int error = writeAll(to, buffer, got); error != 0)
            return error;
    }
}

// Full flush of a descriptor to the storage device; false when it does not succeed.
bool flushDescriptor(int fd)
{
    return ::fsync(fd) == 0;
}

QString temporaryName(const QString& name)
{
    return name + QLatin1Char('.') + QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper()
        + QStringLiteral(".tmp");
}

// Removes an entry and, for a folder, everything in it, never following a link. 0 or the error.
int removeTree(int parent, const QByteArray& name)
{
    struct stat status {};
    if (::fstatat(parent, name.constData(), &status, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT ? 0 : errno;
    if (!S_ISDIR(status.st_mode))
        return ::unlinkat(parent, name.constData(), 0) == 0 || errno == ENOENT ? 0 : errno;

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
        if (const int childError = removeTree(folder, child); childError != 0 && error == 0)
            error = childError;
    }
    ::closedir(entries);
    if (error != 0)
        return error;
    return ::unlinkat(parent, name.constData(), AT_REMOVEDIR) == 0 || errno == ENOENT ? 0 : errno;
}

} // namespace

void flushFile(const QString& path)
{
    assertMayBlock();
    FileDescriptor file(::open(native(path).constData(), O_RDONLY | O_CLOEXEC));
    if (!file.isOpen())
        throw ProtocolError(QStringLiteral("Cannot open ") + path + QStringLiteral(" to flush it."));
    if (!flushDescriptor(file.get()))
        throw ProtocolError(QStringLiteral("Cannot flush ") + path + QStringLiteral(" to disk."));
}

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
    if (const int* error = std::get_if<int>(&opened)) {
        if (*error == ENOENT)
            return std::nullopt;
        fail(QStringLiteral("Cannot read"), path, *error);
    }
    const FileDescriptor& file = std::get<FileDescriptor>(opened);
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
        bytes.append(buffer, got);
    }
}

void FolderLocation::writeNow(const QByteArray& bytes, const QString& path) const
{
    assertMayBlock();
    VaultFiles::checkedParts(path);
    const VaultFiles::Anchor place = VaultFiles::anchor(path, *resolvedRoot(m_root, true), true);
    const QByteArray temporary = native(temporaryName(place.name()));
    FileDescriptor file(::openat(place.folder(), temporary.constData(),
                                 O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
    if (!file.isOpen())
        fail(QStringLiteral("Cannot write"), path, errno);
    int error = writeAll(file.get(), bytes.constData(), bytes.size());
    if (error == 0 && !flushDescriptor(file.get()))
        error = errno;
    file = FileDescriptor();
    if (error == 0 && ::renameat(place.folder(), temporary.constData(), place.folder(),
                                 native(place.name()).constData()) != 0)
        error = errno;
    if (error != 0) {
        ::unlinkat(place.folder(), temporary.constData(), 0);
        fail(QStringLiteral("Cannot write"), path, error);
    }
    // The rename is durable only once the folder is flushed too.
    flushDescriptor(place.folder());
}

void FolderLocation::putNow(const QString& localFile, const QString& path) const
{
    assertMayBlock();
    VaultFiles::checkedParts(path);
    const QString root = *resolvedRoot(m_root, true);
    const VaultFiles::Anchor place = VaultFiles::anchor(path, root, true);
    const QString target = QDir::cleanPath(root + QLatin1Char('/') + path);
    const QString temporaryText = temporaryName(place.name());
    const QByteArray temporary = native(temporaryText);

    FileDescriptor source(::open(native(localFile).constData(), O_RDONLY | O_CLOEXEC));
    if (!source.isOpen())
        fail(QStringLiteral("Cannot copy"), localFile, errno);
    FileDescriptor copy(::openat(place.folder(), temporary.constData(),
                                 O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
    if (!copy.isOpen())
        fail(QStringLiteral("Cannot copy ") + localFile + QStringLiteral(" to"), path, errno);
    if (const int error = copyAll(source.get(), copy.get()); error != 0) {
        copy = FileDescriptor();
        ::unlinkat(place.folder(), temporary.constData(), 0);
        fail(QStringLiteral("Cannot copy ") + localFile + QStringLiteral(" to"), path, error);
    }
    if (!flushDescriptor(copy.get())) {
        copy = FileDescriptor();
        ::unlinkat(place.folder(), temporary.constData(), 0);
        throw ProtocolError(QStringLiteral("Cannot flush ") + QFileInfo(target).path() + QLatin1Char('/')
                            + temporaryText + QStringLiteral(" to disk."));
    }
    copy = FileDescriptor();
    if (::renameat(place.folder(), temporary.constData(), place.folder(), native(place.name()).constData()) != 0) {
        const int error = errno;
        ::unlinkat(place.folder(), temporary.constData(), 0);
        throw ProtocolError(QStringLiteral("Cannot replace ") + target + QStringLiteral(": ") + systemErrorText(error)
                            + QStringLiteral("."));
    }
    flushDescriptor(place.folder());
}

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
    if (const int* error = std::get_if<int>(&opened))
        fail(QStringLiteral("Cannot read"), path, *error);
    FileDescriptor copy(::open(native(localFile).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
    if (!copy.isOpen())
        fail(QStringLiteral("Cannot copy ") + path + QStringLiteral(" to"), localFile, errno);
    if (const int error = copyAll(std::get<FileDescriptor>(opened).get(), copy.get()); error != 0)
        fail(QStringLiteral("Cannot copy ") + path + QStringLiteral(" to"), localFile, error);
}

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
    QStringList names;
    try {
        const std::optional<QString> root = resolvedRoot(m_root, false);
        if (!root)
            return names;
        const VaultFiles::Anchor place = VaultFiles::anchor(folder, *root, false);
        const int fd = ::openat(place.folder(), native(place.name()).constData(),
                                O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0)
            return names;
        DIR* entries = ::fdopendir(fd);
        if (entries == nullptr) {
            ::close(fd);
            return names;
        }
        while (const dirent* entry = ::readdir(entries)) {
            const QByteArray name(entry->d_name);
            if (name != "." && name != "..")
                names.append(QFile::decodeName(name));
        }
        ::closedir(entries);
    } catch (const std::exception&) {
        // A folder that cannot be reached cannot be listed: no entries.
    }
    return names;
}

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

std::optional<QString> FolderLocation::url(const QString& path) const
{
    const std::optional<QStringList> parts = VaultFiles::safeParts(path);
    if (!parts)
        return std::nullopt;
    return QDir::cleanPath(m_root + QLatin1Char('/') + parts->join(QLatin1Char('/')));
}

} // namespace kit
