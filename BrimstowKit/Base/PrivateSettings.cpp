#include "BrimstowKit/Base/PrivateSettings.h"

#include "BrimstowKit/Base/Error.h"
#include "BrimstowKit/Base/ThreadRules.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <cerrno>

#include <sys/stat.h>

namespace kit {

bool PrivateSettings::makeFolders(const QString& path)
{
    assertMayBlock();
    const QString clean = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    if (QFileInfo(clean).isDir())
        return true;
    const QString parent = QFileInfo(clean).path();
    if (parent != clean && !makeFolders(parent))
        return false;
    if (::mkdir(QFile::encodeName(clean).constData(), 0700) != 0 && errno != EEXIST)
        return false;
    return QFileInfo(clean).isDir();
}

void PrivateSettings::write(const QString& file, const QString& key, const QVariant& value)
{
    assertMayBlock();
    const QString folder = QFileInfo(file).absolutePath();
    if (!makeFolders(folder))
        throw Error(QStringLiteral("Cannot make the folder “%1” for the settings.").arg(folder));
    QSettings settings(file, QSettings::IniFormat);
    if (value.isValid())
        settings.setValue(key, value);
    else
        settings.remove(key);
    settings.sync();
    if (settings.status() != QSettings::NoError)
        throw Error(QStringLiteral("Cannot write the settings file “%1”.").arg(file));
    if (QFileInfo::exists(file) && !QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner))
        throw Error(QStringLiteral("Cannot make the settings file “%1” private.").arg(file));
}

} // namespace kit
