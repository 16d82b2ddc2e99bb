/*
 * Follows the presses of one window at a time through a Qt event filter, which setWindow moves
 * from the old window to the new one.
 */
#include "Brimstow/Preview/WindowPresses.h"

#include <QEvent>

namespace app {

WindowPresses::WindowPresses(QObject* parent) : QObject(parent)
{
}

WindowPresses::~WindowPresses()
{
    // The QPointer is null when the window was destroyed first.
    if (m_window)
        m_window->removeEventFilter(this);
}

void WindowPresses::setWindow(QQuickWindow* window)
{
    if (window == m_window)
        return;
    if (m_window)
        m_window->removeEventFilter(this);
    m_window = window;
    if (m_window)
        m_window->installEventFilter(this);
    emit windowChanged();
}

bool WindowPresses::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::TouchBegin:
    case QEvent::TabletPress:
        emit pressed();
        break;
    default:
        break;
    }
    // The base implementation returns false, so the event goes on to the window.
    return QObject::eventFilter(watched, event);
}

} // namespace app
