#pragma once

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QQuickWindow>

#include <memory>

class QQmlApplicationEngine;
class QQmlComponent;

namespace kit {
class FreedesktopNotifications;
class SettingsWriter;
} // namespace kit

namespace app {

class AboutModel;
class AllocatorUpkeep;
class AppModel;
struct AppServices;
class LanguageChoice;
class MenuBarItem;
class RelaunchRunner;
class ShellSettings;
class SingleInstance;
class TileSource;

// The root of the process and the one place that makes the real services: it makes sure that
// only one copy runs, imports the sandboxed run's settings, makes the one AppModel, registers the
// login item on the first run, applies the chosen icon, installs the tray item and opens the one
// main window. Closing the window hides it while the tray item keeps the application reachable;
// where the desktop has no tray host, closing it quits. A second start, or asking for a main
// window again, brings the same window forward. Main thread only.
class BrimstowApp final : public QObject {
    Q_OBJECT

public:
    // `launchedAtLogin`: started by the login item, so the window closes once start-up is done.
    explicit BrimstowApp(bool launchedAtLogin = false);
    ~BrimstowApp() override;

    // Start-up, in this order: the single-instance check, the settings import, the interface
    // language, the model, the login item's first-run rule, the icon, the tray item, the window (closed again after a
    // launch at login). When another copy runs, the application exits with status 0 and nothing
    // is built.
    static QCoro::Task<> start(QPointer<BrimstowApp> self);

    // The real services of the model: the keyring, the app database, the camera list, the vault
    // sessions, the camera runtime, notifications, the system's events and file manager.
    AppServices services();

    AppModel* model() const { return m_model.get(); }
    QQuickWindow* mainWindow() const { return m_window; }
    // Opens the main window when there is none, else brings the one there is forward.
    void showMainWindow();
    // Opens the window "about" or "acknowledgements", or brings it forward when it is open.
    Q_INVOKABLE void openWindow(const QString& scene);
    // Quits once: the model leaves the vault on the way out; a second call does nothing.
    Q_INVOKABLE void quit();

private:
    QQmlApplicationEngine& engine();
    // Starts compiling the main window's QML on the engine's loading thread.
    void compileMainWindow();
    // Suspends until the main window's QML is compiled (or has failed to).
    static QCoro::Task<> mainWindowCompiled(QPointer<BrimstowApp> self);
    void applyAppIcon();
    void installMenuBarItem();
    void lookUpStoreVersion();

    bool m_launchedAtLogin = false;
    bool m_quitting = false;
    // The settings file's one writer, shared by the shell's settings and the model's.
    std::shared_ptr<kit::SettingsWriter> m_settingsWriter;
    std::unique_ptr<ShellSettings> m_settings;
    std::unique_ptr<AboutModel> m_about;
    std::unique_ptr<TileSource> m_tiles;
    std::unique_ptr<MenuBarItem> m_menuBarItem;
    QPointer<QQuickWindow> m_aboutWindow;
    QPointer<QQuickWindow> m_acknowledgementsWindow;
    std::unique_ptr<SingleInstance> m_instance;
    // The shared relaunch runner, one for the application; it marks the instance's lock, so it
    // goes before it.
    std::unique_ptr<RelaunchRunner> m_relaunch;
    std::unique_ptr<LanguageChoice> m_language;
    std::unique_ptr<kit::FreedesktopNotifications> m_notifications;
    std::unique_ptr<AppModel> m_model;
    std::unique_ptr<AllocatorUpkeep> m_allocator;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    // The main window's compiled QML, kept in the engine's type cache so that loading the window
    // compiles nothing.
    std::unique_ptr<QQmlComponent> m_mainWindowType;
    QPointer<QQuickWindow> m_window;
};

} // namespace app
