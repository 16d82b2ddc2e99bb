/*
 * Stores keys in INI files kept private to the user, making their folders first. Both write
 * overloads end in the one that takes a list: it makes the folder private, lets QSettings store
 * the keys and then narrows the file's mode. makeFolders climbs to the nearest existing folder and
 * creates the missing ones downwards from there.
 */
#include "BrimstowKit/Base/PrivateSettings.h"

#include "BrimstowKit/Base/Error.h"
#include "BrimstowKit/Base/PrivateFolder.h"
#include "BrimstowKit/Base/ThreadRules.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <cerrno>

#include <sys/stat.h>
#include <unistd.h>

namespace kit {

bool PrivateSettings::makeFolders(const QString& path)
{
    assertMayBlock();
    const QString clean = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    if (QFileInfo(clean).isDir())
        return true;
    const QString parent = QFileInfo(clean).path();
    // At the root the parent equals the path itself, which ends the recursion.
    if (parent != clean && !makeFolders(parent))
        return false;
    if (const int error = makePrivateFolder(clean, true); error != 0) {
        // makePrivateFolder returns the number, while callers here read errno.
        errno = error;
        return false;
    }
    return true;
}

bool PrivateSettings::makeOwnFolders(const QString& path)
{
    if (!makeFolders(path))
        return false;
    // Only this folder is made private again: the folders of the user's own above it are theirs to set.
    const QByteArray native = QFile::encodeName(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
    struct stat status {};
    if (::stat(native.constData(), &status) != 0)
        return false;
    // 077 covers the group and other bits: mode 0755 leaves 055 and is narrowed, 0700 leaves 0 and
    // needs no chmod.
    if ((status.st_mode & 077) != 0 && status.st_uid == ::getuid() && ::chmod(native.constData(), 0700) != 0)
        return false;
    return true;
}

void PrivateSettings::write(const QString& file, const QString& key, const QVariant& value)
{
    write(file, {{key, value}});
}

void PrivateSettings::write(const QString& file, const QList<std::pair<QString, QVariant>>& values)
{
    assertMayBlock();
    const QString folder = QFileInfo(file).absolutePath();
    if (!makeOwnFolders(folder))
        throw Error(QStringLiteral("Cannot make the folder “%1” for the settings.").arg(folder));
    QSettings settings(file, QSettings::IniFormat);
    for (const auto& [key, value] : values) {
        if (value.isValid())
            settings.setValue(key, value);
        else
            settings.remove(key);
    }
    // QSettings may hold writes back, so status() can tell of a failed one only after sync().
    settings.sync();
    if (settings.status() != QSettings::NoError)
        throw Error(QStringLiteral("Cannot write the settings file “%1”.").arg(file));
    if (QFileInfo::exists(file) && !QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner))
        throw Error(QStringLiteral("Cannot make the settings file “%1” private.").arg(file));
}

} // namespace kit
