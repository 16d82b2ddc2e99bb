#pragma once

#include "BrimstowKit/Platform/SystemEvents.h"

#include <QDBusConnection>
#include <QObject>

#include <functional>

class QSocketNotifier;

namespace kit {

// The lifecycle events of a Linux desktop: logind's PrepareForSleep(false) on the system bus for
// the wake, the application's aboutToQuit for the quit, and the window system's application state
// for the activation. SIGTERM is turned into an ordinary quit, so it reaches the same handler and
// the application leaves its vault before it ends. Main thread only; at most one at a time, since
// it owns the process's SIGTERM disposition while it lives.
class DesktopSystemEvents : public QObject, public SystemEvents {
    Q_OBJECT
public:
    // quit: what SIGTERM calls on the main thread; QCoreApplication::quit when empty.
    explicit DesktopSystemEvents(QDBusConnection systemBus = QDBusConnection::systemBus(),
                                 std::function<void()> quit = {});
    ~DesktopSystemEvents() override;

    void install(Handlers handlers) override;

public slots:
    // From the window system, or from a test.
    void applicationStateChanged(Qt::ApplicationState state);

private slots:
    void prepareForSleep(bool sleeping);
    void aboutToQuit();

private:
    void terminationRequested();
    static void fire(const std::function<void()>& handler);

    QDBusConnection m_bus;
    std::function<void()> m_quit;
    Handlers m_handlers;
    QSocketNotifier* m_signals = nullptr;
    bool m_active = false;
};

} // namespace kit
