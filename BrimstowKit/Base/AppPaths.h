#pragma once

#include <QProcessEnvironment>
#include <QString>

#include <optional>

namespace kit {

// Where this computer keeps the application's own data. The library root is the set of XDG base
// folders the application writes under: the user's own ($XDG_DATA_HOME, $XDG_CACHE_HOME,
// $XDG_STATE_HOME, $XDG_CONFIG_HOME), or those of a Flatpak's per-application folder
// (~/.var/app/<appID>). Nothing here creates a folder; the users create what they write into.
// Every value may be read from any thread.
class AppPaths {
public:
    // One library root: the base folders of data, caches, state (logs) and preferences.
    struct Folders {
        QString data;
        QString cache;
        QString state;
        QString config;

        bool operator==(const Folders&) const = default;
    };

    // What the rules read from the process: the application's identifier (its desktop file
    // name, or inside a Flatpak its Flatpak id), the environment and the home folder.
    struct Host {
        std::optional<QString> identifier;
        QProcessEnvironment environment;
        QString home;

        static Host ofProcess();
    };

    // The application's desktop file name, which the application passes in at start-up before
    // anything reads the values below (the kit itself has no GUI to ask).
    static void setDesktopFileName(const QString& name);

    // Fixed at first use for the life of the process.
    static QString appID();
    static bool isSandboxed();
    static Folders library();

    // Computed on each use.
    static Folders containerLibrary();
    static QString support(); // library().data + "/Brimstow"
    static QString caches();  // library().cache + "/Brimstow"
    static QString logFile(); // library().state + "/Brimstow/Brimstow.log"
    // The application's preferences file: preferencesIn(library().config, appID()).
    static QString preferences();
    // The same file in a Flatpak's per-application folder, if it is there and this process is
    // not itself sandboxed.
    static std::optional<QString> sandboxPreferences();

    // The rules themselves over explicit inputs; the values above apply them to this process.
    static QString appIDFor(const std::optional<QString>& identifier);
    static bool isSandboxedIn(const QProcessEnvironment& environment);
    static Folders containerLibraryFor(const QString& home, const QString& appID);
    static Folders libraryFor(const Host& host);
    static std::optional<QString> sandboxPreferencesFor(const Host& host);
    // config + "/Brimstow/" + appID + ".conf": the one name of the preferences file.
    static QString preferencesIn(const QString& config, const QString& appID);
};

} // namespace kit
