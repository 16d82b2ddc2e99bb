#pragma once

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QQuickWindow>

#include <memory>

class QQmlApplicationEngine;

namespace kit {
class FreedesktopNotifications;
}

namespace app {

class AllocatorUpkeep;
class AppModel;
struct AppServices;
class SingleInstance;

// The root of the process and the one place that makes the real services: it makes sure that
// only one copy runs, imports the sandboxed run's settings, makes the one AppModel and opens the
// one main window. Closing the window hides it; a second start, or asking for a main window
// again, brings the same window forward. Main thread only.
class BrimstowApp final : public QObject {
    Q_OBJECT

public:
    BrimstowApp();
    ~BrimstowApp() override;

    // Start-up, in this order: the single-instance check, the settings import, the model, the
    // window. When another copy runs, the application exits with status 0 and nothing is built.
    static QCoro::Task<> start(QPointer<BrimstowApp> self);

    // The real services of the model: the keyring, the app database, the camera list, the vault
    // sessions, the camera runtime, notifications, the system's events and file manager.
    AppServices services();

    AppModel* model() const { return m_model.get(); }
    QQuickWindow* mainWindow() const { return m_window; }
    // Opens the main window when there is none, else brings the one there is forward.
    void showMainWindow();

private:
    std::unique_ptr<SingleInstance> m_instance;
    std::unique_ptr<kit::FreedesktopNotifications> m_notifications;
    std::unique_ptr<AppModel> m_model;
    std::unique_ptr<AllocatorUpkeep> m_allocator;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QPointer<QQuickWindow> m_window;
};

} // namespace app
