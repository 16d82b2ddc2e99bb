// The program's entry: the application object, then the start-up of BrimstowApp on the event loop.
// There are no command-line options.
#include "Brimstow/Shell/AllocatorUpkeep.h"
#include "Brimstow/Shell/BrimstowApp.h"

#include "BrimstowKit/Async/Spawn.h"
#include "BrimstowKit/Base/AppPaths.h"

#include <QApplication>
#include <QQuickStyle>

int main(int argc, char** argv)
{
    app::AllocatorUpkeep::limitArenas();
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Brimstow"));
    QApplication::setDesktopFileName(QStringLiteral("app.brimstow"));
    kit::AppPaths::setDesktopFileName(QStringLiteral("app.brimstow"));
    // Closing the last window hides it: the application keeps backing up.
    QApplication::setQuitOnLastWindowClosed(false);
    QQuickStyle::setStyle(QStringLiteral("Basic"));

    app::BrimstowApp brimstow;
    kit::spawn(app::BrimstowApp::start, QPointer<app::BrimstowApp>(&brimstow));
    return QApplication::exec();
}
