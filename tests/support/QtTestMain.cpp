// Test entry for the Qt-based modules: coroutines, sockets and timers need an event loop object.
#include "support/EndTestProgram.h"

#include "BrimstowKit/Base/ThreadRules.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {

// Points HOME and the XDG base folders at a throw-away folder before anything reads them, so the
// application's folders, its log and the Trash stay out of the user's own in every test program.
// A death test's child, which runs this main again, keeps its parent's folder.
class ThrowAwayHome {
public:
    ThrowAwayHome()
    {
        if (qEnvironmentVariableIsSet(marker))
            return;
        QByteArray root = QFile::encodeName(QDir::tempPath()) + "/brimstow-tests-XXXXXX";
        if (!::mkdtemp(root.data())) {
            std::perror("Cannot make the tests' home folder");
            std::exit(1);
        }
        m_root = root;
        qputenv(marker, root);
        qputenv("HOME", root);
        qputenv("XDG_DATA_HOME", root + "/.local/share");
        qputenv("XDG_CACHE_HOME", root + "/.cache");
        qputenv("XDG_STATE_HOME", root + "/.local/state");
        qputenv("XDG_CONFIG_HOME", root + "/.config");
    }
    ~ThrowAwayHome() { remove(); }

    void remove()
    {
        if (!m_root.isEmpty())
            QDir(QFile::decodeName(std::exchange(m_root, {}))).removeRecursively();
    }
    ThrowAwayHome(const ThrowAwayHome&) = delete;
    ThrowAwayHome& operator=(const ThrowAwayHome&) = delete;

private:
    static constexpr const char* marker = "BRIMSTOW_TEST_HOME";
    QByteArray m_root;
};

// Whatever the event loop runs (a task between its suspensions, a callback, a timer) runs with
// blocking closed, as on the program's main thread; only the test body itself may block.
class TestApplication : public QCoreApplication {
public:
    using QCoreApplication::QCoreApplication;

    bool notify(QObject* receiver, QEvent* event) override
    {
        const kit::BlockingForbidden inTheLoop;
        return QCoreApplication::notify(receiver, event);
    }
};

} // namespace

int main(int argc, char** argv)
{
    ThrowAwayHome home;
    TestApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    // The test bodies set up and check their files and databases directly. A task's first stretch,
    // up to its first suspension, runs inside the call that makes it: runTask and startTask make
    // tasks with blocking closed, so that stretch is checked as well.
    const kit::BlockingAllowed testBodies;
    const int status = testsupport::endTestProgram(RUN_ALL_TESTS(), [&home] { home.remove(); });
    // Removed while the application object still lives, so that nothing slow runs once it is gone.
    home.remove();
    return status;
}
