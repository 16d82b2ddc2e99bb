/*
 * Finds, and creates where needed, the Trash folder that belongs to a file's volume, and
 * recognises paths that lie inside a Trash. The choice rests on device numbers: a file on the home
 * Trash's device goes there, and for others the code climbs to the top of the file's mount and
 * tries the shared folder, then the user's own. Looking up a folder touches the disk and may
 * block, while the test for being inside a Trash works on the text of the path alone.
 */
#include "BrimstowKit/Platform/FreedesktopTrash.h"

#include "BrimstowKit/Base/PrivateFolder.h"
#include "BrimstowKit/Base/SystemError.h"
#include "BrimstowKit/Base/ThreadRules.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <cerrno>

#include <sys/stat.h>
#include <unistd.h>

namespace kit {

namespace {

// The device of a path, or of its nearest existing ancestor when it does not exist yet.
bool deviceOf(QString path, dev_t& device)
{
    // With /home/bob/.local present but share/Trash missing below it, the loop climbs two levels
    // and reports the device of .local. A failed stat of any kind leads to the parent, not just a
    // missing entry.
    for (;;) {
        struct stat status {};
        if (::stat(QFile::encodeName(path).constData(), &status) == 0) {
            device = status.st_dev;
            return true;
        }
        const QString parent = QFileInfo(path).path();
        if (parent == path)
            return false;
        path = parent;
    }
}

// The top folder of the mount that holds the (resolved) folder: the last ancestor on its device.
QString topFolder(const QString& resolved, dev_t device)
{
    // For /media/disk/photos/a.jpg with a separate device mounted at /media/disk, the climb stops
    // there because /media has another device number.
    QString top = resolved;
    for (;;) {
        const QString parent = QFileInfo(top).path();
        if (parent == top)
            return top;
        struct stat status {};
        if (::stat(QFile::encodeName(parent).constData(), &status) != 0 || status.st_dev != device)
            return top;
        top = parent;
    }
}

// Makes "files" and "info" inside a Trash folder.
bool makeTrashParts(const QString& trash, Trash::Folder& folder, const QString& topdir)
{
    // An empty topdir stands for the home Trash, the one case in which links are followed.
    const bool followLinks = topdir.isEmpty();
    folder = {trash + QStringLiteral("/files"), trash + QStringLiteral("/info"), topdir};
    return makePrivateFolder(folder.files, followLinks) == 0 && makePrivateFolder(folder.info, followLinks) == 0;
}

} // namespace

FreedesktopTrash::FreedesktopTrash(QString homeTrash)
    : m_homeTrash(homeTrash.isEmpty() ? homeTrashFolder() : std::move(homeTrash))
{
}

QString FreedesktopTrash::homeTrashFolder()
{
    QString data = qEnvironmentVariable("XDG_DATA_HOME");
    // An unset variable gives an empty string, which is not absolute either, so one test covers
    // both cases.
    if (!QDir::isAbsolutePath(data))
        data = QDir::homePath() + QStringLiteral("/.local/share");
    return QDir::cleanPath(data + QStringLiteral("/Trash"));
}

Trash::Lookup FreedesktopTrash::folderFor(const QString& path) const
{
    assertMayBlock();
    const QByteArray native = QFile::encodeName(path);
    struct stat status {};
    if (::stat(native.constData(), &status) != 0)
        return Failed {QStringLiteral("Cannot find the Trash for ") + path + QStringLiteral(": ")
                       + systemErrorText(errno) + QStringLiteral(".")};

    dev_t homeDevice {};
    if (deviceOf(m_homeTrash, homeDevice) && homeDevice == status.st_dev) {
        // Only the parent folders are made here; the Trash folder itself is left to
        // makePrivateFolder.
        QDir().mkpath(QFileInfo(m_homeTrash).path());
        Folder folder;
        if (makePrivateFolder(m_homeTrash, true) != 0 || !makeTrashParts(m_homeTrash, folder, {}))
            return Failed {QStringLiteral("Cannot create the Trash at ") + m_homeTrash + QStringLiteral(".")};
        return folder;
    }

    // The climb needs a path free of links, since the parent of a link's path may lie on another
    // device than its target.
    const QString resolved = QFileInfo(path).canonicalFilePath();
    if (resolved.isEmpty())
        return Unsupported {};
    const QString topdir = topFolder(resolved, status.st_dev);
    // Dropping the root's slash avoids paths such as //.Trash. The topdir passed on stays "/",
    // because an empty one would mean the home Trash.
    const QString base = topdir == QStringLiteral("/") ? QString() : topdir;
    const QString uid = QString::number(::getuid());

    // An administrator's shared ".Trash" counts only when it is a real folder with the sticky bit.
    struct stat shared {};
    const QString sharedTrash = base + QStringLiteral("/.Trash");
    // lstat looks at the entry itself, so a symbolic link named .Trash does not pass as a folder.
    // If the user's part cannot be made in here, the code goes on to .Trash-$uid.
    if (::lstat(QFile::encodeName(sharedTrash).constData(), &shared) == 0 && S_ISDIR(shared.st_mode)
        && (shared.st_mode & S_ISVTX) != 0) {
        Folder folder;
        const QString mine = sharedTrash + QLatin1Char('/') + uid;
        if (makePrivateFolder(mine, false) == 0 && makeTrashParts(mine, folder, topdir))
            return folder;
    }

    const QString own = base + QStringLiteral("/.Trash-") + uid;
    // A volume that cannot hold a Trash yields Unsupported, unlike the home Trash, whose failure
    // carries a message.
    if (makePrivateFolder(own, false) != 0)
        return Unsupported {};
    Folder folder;
    if (!makeTrashParts(own, folder, topdir))
        return Unsupported {};
    return folder;
}

const Trash& Trash::standard()
{
    // Built on the first call, so later changes to XDG_DATA_HOME have no effect on it.
    static const FreedesktopTrash trash;
    return trash;
}

bool FreedesktopTrash::contains(const QString& url) const
{
    // Matches .Trash-1000 but not .Trash-old.
    static const QRegularExpression volumeTrash(QStringLiteral("^\\.Trash-\\d+$"));
    const QString path = QDir::cleanPath(url);
    for (const QString& part : path.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (part == QStringLiteral(".Trash") || part == QStringLiteral(".Trashes")
            || volumeTrash.match(part).hasMatch())
            return true;
    }
    // The added slash keeps a sibling such as Trash2 from counting as part of Trash.
    return path == m_homeTrash || path.startsWith(m_homeTrash + QLatin1Char('/'));
}

} // namespace kit
