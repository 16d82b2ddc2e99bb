/*
 * Gathers desktop lifecycle events from D-Bus, Qt and SIGTERM and passes them to the installed
 * handlers on the main thread. A SIGTERM travels through a pipe: the signal handler writes a byte,
 * the socket notifier wakes the event loop, and the quit function runs there. With the default
 * quit function, Qt then announces the end and the termination handler runs. The pipe is shared by
 * the whole process.
 */
#include "BrimstowKit/Platform/DesktopSystemEvents.h"

#include "BrimstowKit/Base/ThreadRules.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QSocketNotifier>

#include <utility>

#include <csignal>

#include <fcntl.h>
#include <unistd.h>

namespace kit {

namespace {

// The pipe through which the SIGTERM handler wakes the main thread: a handler may only write.
int s_pipe[2] = {-1, -1};

void onTerminate(int)
{
    const char byte = 't';
    // The result can be ignored: if the pipe is full, the bytes waiting in it already wake the
    // main thread.
    [[maybe_unused]] const ssize_t wrote = ::write(s_pipe[1], &byte, 1);
}

const QString login1 = QStringLiteral("org.freedesktop.login1");
const QString login1Path = QStringLiteral("/org/freedesktop/login1");
const QString login1Manager = QStringLiteral("org.freedesktop.login1.Manager");

} // namespace

DesktopSystemEvents::DesktopSystemEvents(QDBusConnection systemBus, std::function<void()> quit)
    : m_bus(std::move(systemBus)), m_quit(std::move(quit))
{
    Q_ASSERT(isMainThread());
    if (!m_quit)
        m_quit = [] { QCoreApplication::quit(); };
    m_bus.connect(login1, login1Path, login1Manager, QStringLiteral("PrepareForSleep"), this,
                  SLOT(prepareForSleep(bool)));
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, &DesktopSystemEvents::aboutToQuit);
    if (auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        connect(gui, &QGuiApplication::applicationStateChanged, this, &DesktopSystemEvents::applicationStateChanged);

    // Non-blocking mode keeps the signal handler from stalling on a full pipe and lets the
    // draining loop end on an empty one. The pipe exists before the handler is installed, so the
    // handler has a descriptor to write to.
    if (::pipe2(s_pipe, O_CLOEXEC | O_NONBLOCK) == 0) {
        m_signals = new QSocketNotifier(s_pipe[0], QSocketNotifier::Read, this);
        connect(m_signals, &QSocketNotifier::activated, this, &DesktopSystemEvents::terminationRequested);
        struct sigaction action {};
        action.sa_handler = onTerminate;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        ::sigaction(SIGTERM, &action, nullptr);
    }
}

DesktopSystemEvents::~DesktopSystemEvents()
{
    m_bus.disconnect(login1, login1Path, login1Manager, QStringLiteral("PrepareForSleep"), this,
                     SLOT(prepareForSleep(bool)));
    // The default disposition returns before the pipe closes, so a later SIGTERM does not write to
    // a closed descriptor. The notifier goes before the descriptor it watches.
    if (m_signals) {
        ::signal(SIGTERM, SIG_DFL);
        delete m_signals;
        ::close(s_pipe[0]);
        ::close(s_pipe[1]);
        s_pipe[0] = s_pipe[1] = -1;
    }
}

void DesktopSystemEvents::install(Handlers handlers)
{
    m_handlers = std::move(handlers);
}

void DesktopSystemEvents::applicationStateChanged(Qt::ApplicationState state)
{
    // The states active, active, inactive, active run the handler twice, for the first and the
    // last.
    const bool active = state == Qt::ApplicationActive;
    // Only the change into the active state counts, as the window system may repeat a state.
    if (active && !m_active)
        fire(m_handlers.becameActive);
    m_active = active;
}

void DesktopSystemEvents::prepareForSleep(bool sleeping)
{
    if (!sleeping)
        fire(m_handlers.woke);
}

void DesktopSystemEvents::aboutToQuit()
{
    fire(m_handlers.willTerminate);
}

void DesktopSystemEvents::terminationRequested()
{
    char bytes[16];
    // Signals that arrived together lead to one quit: 20 waiting bytes are read as 16, then 4, and
    // the next read fails and ends the loop.
    while (::read(s_pipe[0], bytes, sizeof bytes) > 0) {}
    m_quit();
}

void DesktopSystemEvents::fire(const std::function<void()>& handler)
{
    Q_ASSERT(isMainThread());
    if (handler)
        handler();
}

} // namespace kit
