/*
 * Reaches files inside a vault without following links below its root, and examines, trashes or
 * deletes them there. Most operations start with anchor, which opens the folders of a relative
 * path one after another and returns the last one open, together with the file's name. The later
 * system calls use that open folder and name, so they keep to the same folder even if a path above
 * it is changed meanwhile. Failures come back as the result in some methods and as exceptions in
 * others; FolderError keeps the system's error number so that callers can tell a missing folder
 * from a link.
 */
#include "BrimstowKit/Vault/VaultFiles.h"

#include "BrimstowKit/Base/DurableWrite.h"
#include "BrimstowKit/Base/SystemError.h"
#include "BrimstowKit/Base/ThreadRules.h"
#include "BrimstowKit/Values/PathText.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdlib>
#include <map>

#include <fcntl.h>
#include <unistd.h>

namespace kit {

namespace {

QString text(int code)
{
    return systemErrorText(code);
}

QByteArray native(const QString& name)
{
    return QFile::encodeName(name);
}

// The name split the way file names are: "DSC01234.ARW" is DSC01234 and ARW; a name without a
// dot, or whose only dot leads or ends it, has no extension.
std::pair<QString, QString> stemAndExtension(const QString& name)
{
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    // For ".hidden" the last dot is at 0 and for "name." it is at the end, so both stay whole.
    // "a.tar.gz" splits into "a.tar" and "gz".
    if (dot <= 0 || dot == name.size() - 1)
        return {name, QString()};
    return {name.left(dot), name.mid(dot + 1)};
}

// The vault folder opened as a folder; closed, with the system's error number in `error`, when
// it cannot be. A vault chosen through a symbolic link (the user's choice) opens at the link's
// target: the root's own path is resolved, once, and nothing below it is ever followed.
FileDescriptor openRoot(const QString& root, int& error)
{
    // O_NOFOLLOW concerns just the last part of the path; links further up in the root's path are
    // followed by the system as usual.
    constexpr int flags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
    FileDescriptor folder(::open(native(root).constData(), flags));
    error = folder.isOpen() ? 0 : errno;
    // A link opened this way fails with ENOTDIR (or ELOOP).
    if (error != ENOTDIR && error != ELOOP)
        return folder;
    char* resolved = ::realpath(native(root).constData(), nullptr);
    if (!resolved) {
        error = errno;
        return folder;
    }
    // The same flags apply again, so if the target has been replaced by a link since it was
    // resolved, the open fails.
    folder = FileDescriptor(::open(resolved, flags));
    error = folder.isOpen() ? 0 : errno;
    // realpath allocated this text. The error number is saved before the release, which could
    // change errno.
    std::free(resolved);
    return folder;
}

} // namespace

// The base class is built before m_part, so the message still reads the full name before it is
// moved away.
VaultFiles::FolderError::FolderError(int code, QString part)
    : SystemError(QStringLiteral("Cannot open ") + part + QStringLiteral(": ") + text(code) + QStringLiteral("."),
                  code),
      m_part(std::move(part))
{
}

// Describes the entry itself: a link is reported as a link, not as its target. The result is
// either the status or the error number.
std::variant<struct ::stat, int> VaultFiles::Anchor::stat() const
{
    assertMayBlock();
    struct ::stat status {};
    if (::fstatat(m_folder.get(), native(m_name).constData(), &status, AT_SYMLINK_NOFOLLOW) != 0)
        return errno;
    return status;
}

std::optional<QString> VaultFiles::Anchor::folderPath() const
{
    assertMayBlock();
    // On Linux this link names the folder behind the open descriptor by its present path, also
    // after the folder was moved.
    const QByteArray link = "/proc/self/fd/" + QByteArray::number(m_folder.get());
    char buffer[4096];
    const ssize_t length = ::readlink(link.constData(), buffer, sizeof buffer);
    // readlink does not tell when it cuts a path short, so a completely filled buffer counts as a
    // failure.
    if (length <= 0 || length == static_cast<ssize_t>(sizeof buffer))
        return std::nullopt;
    return QString::fromUtf8(buffer, length);
}

std::optional<QStringList> VaultFiles::safeParts(const QString& path)
{
    if (path.startsWith(QLatin1Char('/')) || containsNul(path))
        return std::nullopt;
    // Doubled and trailing slashes are tolerated: "a//b/" gives "a" and "b". isCleanPath is
    // stricter and refuses that text.
    const QStringList parts = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return std::nullopt;
    // Opening ".." relative to a folder would climb, possibly out of the vault, and it is no link
    // that O_NOFOLLOW would stop.
    for (const QString& part : parts) {
        if (part == QStringLiteral(".") || part == QStringLiteral(".."))
            return std::nullopt;
    }
    return parts;
}

bool VaultFiles::isCleanPath(const QString& path)
{
    if (path.isEmpty() || containsNul(path))
        return false;
    // An empty part stands for a leading, doubled or trailing slash, so "/a", "a//b" and "a/" are
    // all refused.
    for (QStringView part : QStringView(path).split(u'/'))
        if (part.isEmpty() || part == u"." || part == u"..")
            return false;
    return true;
}

QStringList VaultFiles::checkedParts(const QString& path)
{
    std::optional<QStringList> parts = safeParts(path);
    if (!parts)
        throw refusal(path);
    return std::move(*parts);
}

VaultFiles::Failure VaultFiles::refusal(const QString& path)
{
    return Failure(Failure::Kind::other, QStringLiteral("Refusing path ") + shownPath(path) + QStringLiteral("."));
}

// For "2026/March/a.jpg" it opens the root, then "2026", then "March", and returns that folder
// with the name "a.jpg". The last part is neither opened nor created, so callers must examine it
// themselves.
VaultFiles::Anchor VaultFiles::anchor(const QString& path, const QString& root, bool create)
{
    assertMayBlock();
    const QStringList parts = checkedParts(path);

    int error = 0;
    FileDescriptor folder = openRoot(root, error);
    if (!folder.isOpen())
        throw Failure(Failure::Kind::other,
                      QStringLiteral("Cannot open the vault: ") + text(error) + QStringLiteral("."));

    for (qsizetype index = 0; index + 1 < parts.size(); ++index) {
        const QString& part = parts.at(index);
        const QByteArray name = native(part);
        // A name that exists already is accepted here, whatever it is; if it is a file or a link,
        // the open that follows fails.
        if (create && ::mkdirat(folder.get(), name.constData(), 0755) != 0 && errno != EEXIST)
            throw Failure(Failure::Kind::other,
                          QStringLiteral("Cannot create ") + part + QStringLiteral(": ") + text(errno)
                              + QStringLiteral("."));
        // Opened relative to the folder already held, one part at a time, so O_NOFOLLOW applies to
        // each part and not just to the last.
        FileDescriptor next(::openat(folder.get(), name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (!next.isOpen())
            throw FolderError(errno, part);
        folder = std::move(next);
    }
    return Anchor(std::move(folder), parts.last());
}

VaultFiles::Presence VaultFiles::presence(const QString& path, const QString& root)
{
    assertMayBlock();
    try {
        const Anchor place = anchor(path, root, false);
        const auto status = place.stat();
        // Only ENOENT proves that the file is missing. Other errors, such as a denied permission,
        // leave the answer unknown.
        if (const int* error = std::get_if<int>(&status))
            return *error == ENOENT ? Presence::absent() : Presence::unknown();
        const struct ::stat& file = std::get<struct ::stat>(status);
        if (!S_ISREG(file.st_mode))
            return Presence::unknown();
        return Presence::present(static_cast<quint64>(file.st_size));
    } catch (const FolderError& error) {
        // A missing folder on the way means that the file is missing too. A link or a file in a
        // folder's place gives unknown.
        return error.code() == ENOENT ? Presence::absent() : Presence::unknown();
    } catch (const Failure&) {
        // Comes from a refused path or a root that did not open. A vault that is out of reach must
        // not make its files look deleted.
        return Presence::unknown();
    }
}

VaultFiles::Disposal VaultFiles::trash(const QString& path, const QString& root, const Trash& trash)
{
    assertMayBlock();
    std::optional<Anchor> place;
    try {
        place.emplace(anchor(path, root, false));
    } catch (const std::exception&) {
        return Disposal::failed(QStringLiteral("Cannot open the folder of ") + path + QStringLiteral("."));
    }
    const auto status = place->stat();
    // Folders and links are refused, and an entry that has vanished gets the same text.
    if (!std::holds_alternative<struct ::stat>(status) || !S_ISREG(std::get<struct ::stat>(status).st_mode))
        return Disposal::failed(path + QStringLiteral(" is not a regular file."));

    const Trash::Lookup lookup = trash.folderFor(root);
    if (std::holds_alternative<Trash::Unsupported>(lookup))
        return Disposal::noTrash();
    if (const auto* failed = std::get_if<Trash::Failed>(&lookup))
        return Disposal::failed(failed->message);
    const Trash::Folder& folder = std::get<Trash::Folder>(lookup);

    FileDescriptor files(::open(native(folder.files).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!files.isOpen())
        return Disposal::failed(QStringLiteral("Cannot open the Trash: ") + text(errno) + QStringLiteral("."));
    FileDescriptor infos(::open(native(folder.info).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!infos.isOpen())
        return Disposal::failed(QStringLiteral("Cannot open the Trash: ") + text(errno) + QStringLiteral("."));

    const QString original = place->folderPath().value_or(QDir::cleanPath(root + QLatin1Char('/') + path))
        + QLatin1Char('/') + place->name();
    const QByteArray info = Trash::infoText(folder, original, QDateTime::currentDateTime());
    const auto failedMove = [&path](int code) {
        return Disposal::failed(QStringLiteral("Cannot move ") + path + QStringLiteral(" to the Trash: ") + text(code)
                                + QStringLiteral("."));
    };

    const auto [stem, extension] = stemAndExtension(place->name());
    // For "DSC01234.ARW" the names tried are that one, then "DSC01234 1.ARW" and so on up to
    // "DSC01234 99.ARW".
    for (int n = 0; n < 100; ++n) {
        QString target = place->name();
        if (n > 0) {
            target = stem + QLatin1Char(' ') + QString::number(n);
            if (!extension.isEmpty())
                target += QLatin1Char('.') + extension;
        }
        // The info file is made first and exclusively: it reserves the name in this Trash.
        const QByteArray infoName = native(target + QStringLiteral(".trashinfo"));
        FileDescriptor infoFile(
            ::openat(infos.get(), infoName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
        if (!infoFile.isOpen()) {
            // The name is reserved already by another trashed file, so the next number is tried.
            // Other errors would meet the next name as well and end the attempt.
            if (errno == EEXIST)
                continue;
            return failedMove(errno);
        }
        if (::write(infoFile.get(), info.constData(), static_cast<size_t>(info.size())) != info.size()) {
            const int error = errno != 0 ? errno : EIO;
            ::unlinkat(infos.get(), infoName.constData(), 0);
            return failedMove(error);
        }
        // Does not replace a file that lies in the Trash without an info file. On EEXIST the info
        // file just made is removed and the next number tried; on other errors it is removed too,
        // so no entry without a file stays behind.
        const int error =
            DurableWrite::renameNoReplace(place->folder(), native(place->name()), files.get(), native(target));
        if (error == 0)
            return Disposal::trashed();
        ::unlinkat(infos.get(), infoName.constData(), 0);
        if (error != EEXIST)
            return failedMove(error);
    }
    return Disposal::failed(QStringLiteral("The Trash already holds too many files named ") + place->name()
                            + QStringLiteral("."));
}

void VaultFiles::deleteFile(const QString& path, const QString& root)
{
    assertMayBlock();
    const Anchor place = anchor(path, root, false);
    const auto status = place.stat();
    if (!std::holds_alternative<struct ::stat>(status) || !S_ISREG(std::get<struct ::stat>(status).st_mode))
        throw Failure(Failure::Kind::other, path + QStringLiteral(" is not a regular file."));
    // Works in the folder that the check above used. With flags 0 unlinkat does not remove
    // folders, even if one has taken the file's place since the check.
    if (::unlinkat(place.folder(), native(place.name()).constData(), 0) != 0)
        throw Failure(Failure::Kind::other,
                      QStringLiteral("Cannot delete ") + path + QStringLiteral(": ") + text(errno)
                          + QStringLiteral("."));
}

std::optional<QString> VaultFiles::fileURL(const QString& path, const QString& root)
{
    assertMayBlock();
    std::optional<Anchor> place;
    try {
        place.emplace(anchor(path, root, false));
    } catch (const std::exception&) {
        return std::nullopt;
    }
    const std::optional<QString> folder = place->folderPath();
    if (!folder)
        return std::nullopt;

    // Both paths get the same treatment, so a root chosen through a link still compares equal to
    // the real path of the open folder.
    const auto resolved = [](const QString& location) {
        const QString canonical = QFileInfo(location).canonicalFilePath();
        return canonical.isEmpty() ? QDir::cleanPath(location) : canonical;
    };
    QString rootPath = resolved(root);
    // With the closing slash "/v/photos2/" does not pass as lying inside "/v/photos/".
    if (!rootPath.endsWith(QLatin1Char('/')))
        rootPath += QLatin1Char('/');
    QString folderPath = resolved(*folder);
    if (!folderPath.endsWith(QLatin1Char('/')))
        folderPath += QLatin1Char('/');
    if (!folderPath.startsWith(rootPath))
        return std::nullopt;

    const auto status = place->stat();
    // A link is refused, but a file that does not exist is not: its path is returned all the same.
    if (const auto* file = std::get_if<struct ::stat>(&status); file && S_ISLNK(file->st_mode))
        return std::nullopt;
    return folderPath + place->name();
}

QSet<QString> VaultFiles::linkedPaths(const QSet<QString>& paths, const QString& root)
{
    assertMayBlock();
    // Each folder, opened once: its place, or none and whether a link or a file stood on the way.
    struct Folder {
        std::optional<Anchor> place;
        bool linked = false;
    };
    std::map<QString, Folder> folders;
    QSet<QString> linked;
    for (const QString& path : paths) {
        // In a clean path the text before the last slash names the very folder that anchor opens,
        // so it can serve as the key.
        if (!isCleanPath(path))
            continue;
        const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
        const QString parent = slash < 0 ? QString() : path.left(slash);
        auto folder = folders.find(parent);
        // "a/1.jpg" and "a/2.jpg" share the key "a", so the folder is opened for whichever comes
        // first and reused. A failed open is remembered in the same way.
        if (folder == folders.end()) {
            Folder opened;
            try {
                opened.place.emplace(anchor(path, root, false));
            } catch (const FolderError& error) {
                // On Linux, opening a link with O_DIRECTORY and O_NOFOLLOW can give ENOTDIR, the
                // same as for a plain file, so the two cannot be told apart here. Both mark every
                // path in this folder as linked.
                opened.linked = error.code() == ELOOP || error.code() == ENOTDIR;
            } catch (const Failure&) {
                // A folder that cannot be opened is skipped: none of its files is counted as a link.
            }
            folder = folders.emplace(parent, std::move(opened)).first;
        }
        if (folder->second.linked) {
            linked.insert(path);
            continue;
        }
        if (!folder->second.place)
            continue;
        const QByteArray name = native(path.mid(slash + 1));
        struct ::stat status {};
        if (::fstatat(folder->second.place->folder(), name.constData(), &status, AT_SYMLINK_NOFOLLOW) == 0
            && S_ISLNK(status.st_mode))
            linked.insert(path);
    }
    return linked;
}

// Tries the deepest folder first and climbs only on ENOENT. For "/v/a/b" with just "/v" present,
// the call for "b" fails, the call for "a" succeeds, and "b" is then tried again. Returns 0 or the
// system's error number.
int VaultFiles::makeFolders(const QString& path)
{
    assertMayBlock();
    const QByteArray name = native(path);
    if (::mkdir(name.constData(), 0777) == 0)
        return 0;
    int error = errno;
    if (error == ENOENT) {
        const QString parent = QFileInfo(path).path();
        // Stops the recursion at the top, where a path is its own parent.
        if (parent == path)
            return error;
        if (const int above = makeFolders(parent); above != 0)
            return above;
        if (::mkdir(name.constData(), 0777) == 0)
            return 0;
        error = errno;
    }
    struct ::stat status {};
    // An existing folder is a success, also when another process made it in the meantime. stat
    // follows links, so a link to a folder counts, while a file or a broken link gives ENOTDIR.
    if (error == EEXIST)
        return ::stat(name.constData(), &status) == 0 && S_ISDIR(status.st_mode) ? 0 : ENOTDIR;
    return error;
}

} // namespace kit
