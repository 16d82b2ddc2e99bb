// The program's entry: the application object, then the start-up of BrimstowApp on the event loop.
// The one option is the login item's: a start at login closes the window once started.
#include "Brimstow/Preview/VideoPlayback.h"
#include "Brimstow/Shell/AllocatorUpkeep.h"
#include "Brimstow/Shell/BrimstowApp.h"
#include "Brimstow/Shell/LoginItem.h"

#include "BrimstowKit/Async/OffMain.h"
#include "BrimstowKit/Async/Spawn.h"
#include "BrimstowKit/Base/AppPaths.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QQuickStyle>
#include <QQuickWindow>

#include <chrono>

namespace {

// How long the quit waits for work still running on worker threads once they are told to stop;
// the vault's lease is given back before, as the event loop ends.
constexpr std::chrono::seconds endWorkersLimit(5);

} // namespace

int main(int argc, char** argv)
{
    app::AllocatorUpkeep::configure();
    app::VideoPlayback::chooseBackend();
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Brimstow"));
    QApplication::setDesktopFileName(QStringLiteral("app.brimstow"));
    kit::AppPaths::setDesktopFileName(QStringLiteral("app.brimstow"));
    // Closing the last window hides it: the application keeps backing up, reached from its tray item.
    QApplication::setQuitOnLastWindowClosed(false);
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    // A translucent main window needs windows with an alpha channel.
    QQuickWindow::setDefaultAlphaBuffer(true);

    // An unknown option ends the program with its error text and status 1.
    QCommandLineParser options;
    const QCommandLineOption atLogin(app::LoginItem::atLoginArgument.mid(2),
                                     QStringLiteral("Started by the login item: close the window once started."));
    options.addOption(atLogin);
    options.addHelpOption();
    options.process(application);

    int status = 0;
    {
        app::BrimstowApp brimstow(options.isSet(atLogin));
        kit::spawn(app::BrimstowApp::start, QPointer<app::BrimstowApp>(&brimstow));
        status = QApplication::exec();
    }
    // The workers post to the application object: they end while it is still there.
    return kit::endProgram(status, endWorkersLimit);
}
