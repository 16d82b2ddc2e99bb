#include "BrimstowKit/Base/AppPaths.h"

#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>

namespace kit {

namespace {

const QString defaultID = QStringLiteral("app.brimstow");

// An XDG base folder: the variable when it holds an absolute path, otherwise the default under
// the home folder (relative values are to be ignored, as the XDG base directory rules say).
QString baseFolder(const AppPaths::Host& host, const char* variable, const char* fallback)
{
    const QString value = host.environment.value(QString::fromLatin1(variable));
    if (!value.isEmpty() && QDir::isAbsolutePath(value)) {
        return QDir::cleanPath(value);
    }
    return QDir::cleanPath(host.home + QLatin1Char('/') + QLatin1String(fallback));
}

AppPaths::Folders userFolders(const AppPaths::Host& host)
{
    return {baseFolder(host, "XDG_DATA_HOME", ".local/share"), baseFolder(host, "XDG_CACHE_HOME", ".cache"),
            baseFolder(host, "XDG_STATE_HOME", ".local/state"), baseFolder(host, "XDG_CONFIG_HOME", ".config")};
}

QMutex desktopFileNameLock;
QString& givenDesktopFileName()
{
    static QString name;
    return name;
}

const AppPaths::Host& processHost()
{
    static const AppPaths::Host host = AppPaths::Host::ofProcess();
    return host;
}

} // namespace

AppPaths::Host AppPaths::Host::ofProcess()
{
    Host host;
    host.environment = QProcessEnvironment::systemEnvironment();
    host.home = QDir::homePath();
    QString identifier;
    {
        QMutexLocker locked(&desktopFileNameLock);
        identifier = givenDesktopFileName();
    }
    if (identifier.isEmpty()) {
        identifier = host.environment.value(QStringLiteral("FLATPAK_ID"));
    }
    if (!identifier.isEmpty()) {
        host.identifier = identifier;
    }
    return host;
}

void AppPaths::setDesktopFileName(const QString& name)
{
    QMutexLocker locked(&desktopFileNameLock);
    givenDesktopFileName() = name;
}

QString AppPaths::appIDFor(const std::optional<QString>& identifier)
{
    if (identifier && identifier->startsWith(defaultID + QLatin1Char('.'))
        && *identifier != QStringLiteral("app.brimstow.cli")) {
        return *identifier;
    }
    return defaultID;
}

bool AppPaths::isSandboxedIn(const QProcessEnvironment& environment)
{
    return environment.contains(QStringLiteral("FLATPAK_ID"));
}

AppPaths::Folders AppPaths::containerLibraryFor(const QString& home, const QString& appID)
{
    // Flatpak's per-application folder and the base folders it hands to the sandboxed process.
    const QString root = QDir::cleanPath(home + QStringLiteral("/.var/app/") + appID);
    return {root + QStringLiteral("/data"), root + QStringLiteral("/cache"), root + QStringLiteral("/.local/state"),
            root + QStringLiteral("/config")};
}

AppPaths::Folders AppPaths::libraryFor(const Host& host)
{
    if (isSandboxedIn(host.environment)) {
        return userFolders(host);
    }
    const QString id = appIDFor(host.identifier);
    if (id != defaultID) {
        return containerLibraryFor(host.home, id);
    }
    // The container's root stands for its Library folder: data a sandboxed run left there stays in use.
    if (QFileInfo::exists(QDir::cleanPath(host.home + QStringLiteral("/.var/app/") + id))) {
        return containerLibraryFor(host.home, id);
    }
    return userFolders(host);
}

std::optional<QString> AppPaths::sandboxPreferencesFor(const Host& host)
{
    if (isSandboxedIn(host.environment)) {
        return std::nullopt;
    }
    const QString id = appIDFor(host.identifier);
    const QString file = preferencesIn(containerLibraryFor(host.home, id).config, id);
    if (QFileInfo(file).isFile()) {
        return file;
    }
    return std::nullopt;
}

QString AppPaths::appID()
{
    static const QString value = appIDFor(processHost().identifier);
    return value;
}

bool AppPaths::isSandboxed()
{
    static const bool value = isSandboxedIn(processHost().environment);
    return value;
}

AppPaths::Folders AppPaths::library()
{
    static const Folders value = libraryFor(processHost());
    return value;
}

AppPaths::Folders AppPaths::containerLibrary()
{
    return containerLibraryFor(processHost().home, appID());
}

QString AppPaths::support()
{
    return library().data + QStringLiteral("/Brimstow");
}

QString AppPaths::caches()
{
    return library().cache + QStringLiteral("/Brimstow");
}

QString AppPaths::logFile()
{
    return library().state + QStringLiteral("/Brimstow/Brimstow.log");
}

QString AppPaths::preferencesIn(const QString& config, const QString& appID)
{
    return config + QStringLiteral("/Brimstow/") + appID + QStringLiteral(".conf");
}

QString AppPaths::preferences()
{
    return preferencesIn(library().config, appID());
}

std::optional<QString> AppPaths::sandboxPreferences()
{
    return sandboxPreferencesFor(processHost());
}

} // namespace kit
