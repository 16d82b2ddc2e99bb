#include "Brimstow/Shell/MenuBarItem.h"

#include "BrimstowKit/Base/ThreadRules.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QKeySequence>

namespace app {

MenuBarItem::MenuBarItem(Actions actions, const QIcon& icon) : m_actions(std::move(actions))
{
    Q_ASSERT(kit::isMainThread());
    // Qt exports the item as a StatusNotifierItem, its menu over dbusmenu, when a watcher runs;
    // else it embeds an icon in an XEmbed tray and draws the menu itself.
    const QDBusConnection session = QDBusConnection::sessionBus();
    m_overDBus = session.isConnected()
        && session.interface()->isServiceRegistered(QStringLiteral("org.kde.StatusNotifierWatcher")).value();
    m_camera = m_menu.addAction(QString());
    m_camera->setEnabled(false);
    m_menu.addSeparator();
    QAction* open = m_menu.addAction(QCoreApplication::translate("MenuBarItem", "Open Brimstow"));
    connect(open, &QAction::triggered, this, [this] { m_actions.showMainWindow(); });
    m_loginItem = m_menu.addAction(QCoreApplication::translate("MenuBarItem", "Open at Login"));
    m_loginItem->setCheckable(true);
    // The state is the system's as the menu showed it; choosing the item flips that.
    connect(m_loginItem, &QAction::triggered, this, [this] { m_actions.setLoginItem(!m_actions.loginItemOn()); });
    m_menu.addSeparator();
    QAction* quit = m_menu.addAction(QCoreApplication::translate("MenuBarItem", "Quit Brimstow"));
    quit->setShortcut(QKeySequence::Quit);
    connect(quit, &QAction::triggered, this, [this] { m_actions.quit(); });
    connect(&m_menu, &QMenu::aboutToShow, this, &MenuBarItem::refresh);
    refresh();

    m_tray.setIcon(icon);
    m_tray.setToolTip(QStringLiteral("Brimstow"));
    m_tray.setContextMenu(&m_menu);
    connect(&m_tray, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick)
            m_actions.showMainWindow();
    });
    m_tray.show();
}

bool MenuBarItem::available()
{
    return QSystemTrayIcon::isSystemTrayAvailable();
}

void MenuBarItem::setIcon(const QIcon& icon)
{
    m_tray.setIcon(icon);
}

QString MenuBarItem::shownText(QString name, bool overDBus)
{
    if (!overDBus)
        return name.replace(QLatin1Char('&'), QStringLiteral("&&"));
    name.replace(QLatin1Char('_'), QStringLiteral("__"));
    const qsizetype first = name.indexOf(QLatin1Char('&'));
    if (first >= 0)
        name.insert(first, QLatin1Char('&'));
    return name;
}

void MenuBarItem::refresh()
{
    // A camera name is shown as it is: no character of it marks a mnemonic.
    m_camera->setText(shownText(m_actions.cameraName(), m_overDBus));
    m_loginItem->setChecked(m_actions.loginItemOn());
}

} // namespace app
