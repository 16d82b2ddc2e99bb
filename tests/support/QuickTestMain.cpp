// Test entry for the application's QML tests: Qt Quick Test's runner with the application's
// static QML module linked in, so that a tst_*.qml file imports Brimstow as the application does,
// and the tests' world of models and tiles (import BrimstowTest).
#include "support/EndTestProgram.h"
#include "support/QuickTestTileRow.h"
#include "support/QuickTestWorld.h"

#include "Brimstow/Gallery/MarkImageProvider.h"
#include "Brimstow/Gallery/ThumbnailImageProvider.h"
#include "Brimstow/Preview/VideoPlayback.h"

#include <QObject>
#include <QQmlEngine>
#include <QtQuickTest/quicktest.h>

#include <gtest/gtest.h>

#include <algorithm>

class QuickTestSetup : public QObject {
    Q_OBJECT

public slots:
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        // Qt 6.4 keeps the module's qmldir and files under the resource prefix "/", which is not
        // on an engine's import path: without it, `import Brimstow.Gallery` finds the plugin but no types.
        engine->addImportPath(QStringLiteral("qrc:/"));
        qmlRegisterType<QuickTestWorld>("BrimstowTest", 1, 0, "TestWorld");
        qmlRegisterType<QuickTestTileRow>("BrimstowTest", 1, 0, "TileRow");
        qmlRegisterType(QUrl::fromLocalFile(QStringLiteral(QUICK_TEST_SUPPORT_DIR "/TestTile.qml")), "BrimstowTest", 1,
                        0, "TestTile");
        app::MarkImageProvider::install(*engine);
        app::ThumbnailImageProvider::install(*engine, [] { return QuickTestWorld::current(); });
    }

    // Called once all tests have run, while the engine and the application still exist: the
    // workers post to them (a resumption on the main thread, a cancelled tile's image).
    void cleanupTestCase()
    {
        QuickTestWorld::clearLeftovers();
        testsupport::endTestProgram(0);
    }
};

#if defined(__SANITIZE_ADDRESS__)
// Qt's libraries keep no frame pointers: the leak checker needs the slow unwinding to see past
// them to the suppression of Qt Quick's image store (tools/lsan.supp). The settings ctest gives
// the tests come on top of this.
extern "C" const char* __asan_default_options()
{
    return "fast_unwind_on_malloc=0";
}
#endif

// The tests' world and its fakes check what they are handed with GoogleTest's expectations, which
// fail outside any GoogleTest test here: such a failure fails the run as a failed QML check does.
int main(int argc, char** argv)
{
    QTEST_SET_MAIN_SOURCE_PATH
    // The players of the views run on the backend the program chooses.
    app::VideoPlayback::chooseBackend();
    QuickTestSetup setup;
    const int failed = quick_test_main_with_setup(argc, argv, "Brimstow", QUICK_TEST_SOURCE_DIR, &setup);
    if (::testing::UnitTest::GetInstance()->ad_hoc_test_result().Failed())
        return std::max(failed, 1);
    return failed;
}

#include "QuickTestMain.moc"
