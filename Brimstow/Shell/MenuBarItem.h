#pragma once

#include <QAction>
#include <QIcon>
#include <QMenu>
#include <QObject>
#include <QSystemTrayIcon>

#include <functional>

namespace app {

// The application's presence when no window is open: a tray item (a StatusNotifierItem where the
// desktop has a tray host) whose click brings the main window back and whose menu holds the
// active camera, "Open Brimstow", "Open at Login" and "Quit Brimstow". The menu's camera line and
// check mark are read again each time it opens. Main thread.
class MenuBarItem final : public QObject {
    Q_OBJECT

public:
    struct Actions {
        std::function<QString()> cameraName; // the active camera's name, or "No Camera"
        std::function<bool()> loginItemOn;   // read back from the system
        std::function<void(bool)> setLoginItem;
        std::function<void()> showMainWindow;
        std::function<void()> quit;
    };

    MenuBarItem(Actions actions, const QIcon& icon);

    // Whether the desktop has a tray host that can show the item.
    static bool available();

    void setIcon(const QIcon& icon);
    QMenu& menu() { return m_menu; }

    // The action text that shows `name` as it is. Qt draws a menu of its own with every "&&" as
    // an "&"; over dbusmenu it turns only the first "&" into the host's mnemonic mark "_", so
    // there only that "&" is doubled, and each "_" is.
    static QString shownText(QString name, bool overDBus);

private:
    void refresh();

    Actions m_actions;
    QMenu m_menu;
    QSystemTrayIcon m_tray;
    QAction* m_camera = nullptr;
    QAction* m_loginItem = nullptr;
    bool m_overDBus = false; // the menu reaches the tray host over dbusmenu
};

} // namespace app
