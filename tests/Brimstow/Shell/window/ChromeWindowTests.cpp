// The window's chrome in the application's own window: the brimstow program started as a user
// starts it, on this test's X display (Xvfb) with a fresh home whose vault folder holds two
// photos, driven with xdotool and looked at through screenshots of the display (written to the
// build folder's screenshots/ as well); the dialogs are read from the window's accessibility tree,
// as a screen reader reads it, and their buttons pressed where the tree places them. Two shots
// are selected with the toolbar's select mode and deleted from the library through the
// selection's menu: Cancel changes nothing, Delete moves both files to the Trash with a
// .trashinfo naming where each lay and takes their rows and tiles away. The View
// menu's zoom stops at the largest tile and Default Size gives the default one.
#include "Brimstow/Road/IndexQuery.h"

#include "BrimstowKit/Base/ThreadRules.h"
#include "BrimstowKit/Storage/AppDatabase.h"
#include "BrimstowKit/Vault/Vault.h"

#include "tests/support/AccessibleTree.h"
#include "tests/support/AppWindow.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QSettings>
#include <QUrl>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>

namespace {

using namespace std::chrono_literals;

using testsupport::pause;

// The photos' colour, told apart from the red of a destructive menu entry.
const QColor photoColour(30, 90, 200);

class ChromeWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        kit::BlockingAllowed blocking;
        QDir().mkpath(vault());
        const QString url = kit::Vault::open(vault()).url();
        for (const QString& name : photos()) {
            QImage picture(600, 400, QImage::Format_RGB32);
            picture.fill(photoColour);
            ASSERT_TRUE(picture.save(vault() + u'/' + name, "JPEG"));
        }
        QDir().mkpath(m_app.support());
        kit::openAppDatabase(m_app.support() + QStringLiteral("/app.sqlite"))
            ->saveVault(kit::AppDatabase::Folder {url, {}, {}});

        // The accessibility bus is on this test's session bus, before the application starts.
        const QString accessibility = m_tree.start();
        ASSERT_TRUE(accessibility.isEmpty()) << accessibility.toStdString();
        QProcessEnvironment environment = m_app.environment();
        testsupport::AccessibleTree::expose(environment);
        // No system bus: this computer has no Bluetooth for the application.
        environment.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"),
                           QStringLiteral("unix:path=") + m_app.path(QStringLiteral("no-bus")));
        const QString failure = m_app.start(QStringLiteral(BRIMSTOW_PROGRAM), environment, QProcess::ForwardedChannels);
        ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
        m_tree.follow(m_app.process().processId());
        m_frame = m_app.frame();
    }

    QString vault() const { return m_app.path(QStringLiteral("home/Pictures/Vault")); }
    static QStringList photos() { return {QStringLiteral("DSC00001.JPG"), QStringLiteral("DSC00002.JPG")}; }
    QString trash() const { return m_app.path(QStringLiteral("data/Trash")); }
    QString preferences() const { return m_app.path(QStringLiteral("config/Brimstow/app.brimstow.conf")); }
    // The computer's working copy of the vault's index, or none before it has one.
    QString workingCopy() const
    {
        const QString copies = m_app.support() + QStringLiteral("/Copies");
        const QStringList found = QDir(copies).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        return found.size() == 1 ? copies + u'/' + found.first() + QStringLiteral("/library.sqlite") : QString();
    }
    QStringList indexedFiles() const
    {
        QStringList paths;
        for (const QStringList& row : road::query(workingCopy(), "SELECT path FROM files ORDER BY path"))
            paths.append(row.value(0));
        return paths;
    }

    // Whether `holds` becomes true within the time, looked at every 200 ms.
    static bool within(std::chrono::milliseconds limit, const std::function<bool()>& holds)
    {
        for (auto waited = 0ms; waited < limit; waited += 200ms) {
            if (holds())
                return true;
            pause(200ms);
        }
        return holds();
    }

    // The content's top, below the menu bar, and the toolbar's buttons from the right edge: the
    // select toggle, Display, share, sync and the selection's actions, 32 points apart.
    int toolbarMiddle() const { return testsupport::AppWindow::menuBarHeight + 24; }
    QPoint toolbarButton(int fromRight) const
    {
        return QPoint(m_frame.width() - 25 - 32 * fromRight - (fromRight >= 3 ? 18 : 0), toolbarMiddle());
    }
    QPoint selectToggle() const { return toolbarButton(4); }
    QPoint actionsButton() const { return toolbarButton(0); }
    // The middle of the grid's tile at this position in its first row.
    QPoint tile(int index) const { return QPoint(85 + 171 * index, testsupport::AppWindow::menuBarHeight + 180); }

    // The share of the area's pixels near the photos' colour.
    static double photoShare(const QImage& image, QRect area)
    {
        int near = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) {
                const QColor colour = image.pixelColor(x, y);
                if (std::abs(colour.red() - photoColour.red()) < 30
                    && std::abs(colour.green() - photoColour.green()) < 30
                    && std::abs(colour.blue() - photoColour.blue()) < 30)
                    ++near;
            }
        return near / double(area.width() * area.height());
    }
    QRect tileArea(int index) const { return QRect(tile(index) - QPoint(40, 40), QSize(80, 80)); }
    bool tileShows(int index) const
    {
        return photoShare(m_app.shot(QStringLiteral("chrome-window-now")), tileArea(index)) > 0.5;
    }

    // The red text of "Delete from Library…" in the open menu, found on the screen.
    QPoint deleteEntry(const QImage& image) const
    {
        QRect found;
        for (int y = toolbarMiddle(); y < image.height(); ++y)
            for (int x = m_frame.width() - 260; x < image.width(); ++x) {
                const QColor colour = image.pixelColor(x, y);
                if (colour.red() > 180 && colour.green() < 80 && colour.blue() < 80)
                    found |= QRect(x, y, 1, 1);
            }
        return found.center();
    }

    // Selects both shots in select mode.
    void selectBoth()
    {
        m_app.click(selectToggle());
        m_app.click(tile(0));
        m_app.click(tile(1));
        m_app.shot(QStringLiteral("chrome-window-selected"));
    }

    // Opens "Delete from Library…" from the selection's menu and reads the dialog it asks with.
    void askDeletion(const QString& name)
    {
        m_app.click(actionsButton());
        const QImage menu = m_app.shot(name + QStringLiteral("-menu"));
        const QPoint entry = deleteEntry(menu);
        ASSERT_FALSE(entry.isNull()) << "no red entry in the menu";
        m_app.click(entry);
        ASSERT_TRUE(m_tree.waitFor(QStringLiteral("label"), QStringLiteral("Delete 2 items from the library?")));
        EXPECT_TRUE(m_tree.find(QStringLiteral("label"),
                                QStringLiteral("Local files go to the Trash, or are deleted for good where there is "
                                               "no Trash, and their records and thumbnails are removed. Shots still "
                                               "on the camera come back the next time it connects.")))
            << m_tree.list().toStdString();
        pause(300ms);
        m_app.shot(name);
    }

    // Clicks the dialog's button of this name where the accessibility tree places it.
    void press(const QString& button)
    {
        const std::optional<testsupport::AccessibleElement> found = m_tree.find(QStringLiteral("push button"), button);
        ASSERT_TRUE(found) << "no button " << button.toStdString() << "; what showed:\n" << m_tree.list().toStdString();
        m_app.click(found->extents.center() - m_frame.topLeft());
    }

    testsupport::AccessibleTree m_tree;
    testsupport::AppWindow m_app;
    QRect m_frame;
};

TEST_F(ChromeWindow, deleteFromLibraryAsksFirstThenMovesBothFilesToTheTrash)
{
    ASSERT_TRUE(within(30s, [this] { return indexedFiles() == photos(); })) << indexedFiles().join(u' ').toStdString();
    ASSERT_TRUE(within(10s, [this] { return tileShows(0) && tileShows(1); })) << "the two tiles never showed";
    m_app.shot(QStringLiteral("chrome-window-two-shots"));

    // Cancel changes nothing; the selection stays.
    selectBoth();
    ASSERT_NO_FATAL_FAILURE(askDeletion(QStringLiteral("chrome-window-delete-dialog")));
    ASSERT_NO_FATAL_FAILURE(press(QStringLiteral("Cancel")));
    EXPECT_TRUE(within(10s, [this] { return !m_tree.find(QStringLiteral("push button"), QStringLiteral("Cancel")); }))
        << "the dialog stayed";
    m_app.shot(QStringLiteral("chrome-window-delete-cancelled"));
    for (const QString& name : photos())
        EXPECT_TRUE(QFile::exists(vault() + u'/' + name)) << name.toStdString();
    EXPECT_EQ(indexedFiles(), photos());
    EXPECT_TRUE(tileShows(0) && tileShows(1));
    EXPECT_FALSE(QDir(trash()).exists());

    // Delete moves both to the Trash.
    ASSERT_NO_FATAL_FAILURE(askDeletion(QStringLiteral("chrome-window-delete-again")));
    ASSERT_NO_FATAL_FAILURE(press(QStringLiteral("Delete")));
    EXPECT_TRUE(within(20s, [this] { return indexedFiles().isEmpty(); })) << indexedFiles().join(u' ').toStdString();
    for (const QString& name : photos()) {
        EXPECT_FALSE(QFile::exists(vault() + u'/' + name)) << name.toStdString();
        EXPECT_TRUE(QFile::exists(trash() + QStringLiteral("/files/") + name)) << name.toStdString();
        QFile info(trash() + QStringLiteral("/info/") + name + QStringLiteral(".trashinfo"));
        ASSERT_TRUE(info.open(QIODevice::ReadOnly)) << name.toStdString();
        const QByteArray text = info.readAll();
        EXPECT_TRUE(text.startsWith("[Trash Info]\n")) << text.toStdString();
        EXPECT_TRUE(text.contains("\nPath=" + QUrl::toPercentEncoding(vault() + u'/' + name, "/") + '\n'))
            << text.toStdString();
        EXPECT_TRUE(text.contains("DeletionDate=")) << text.toStdString();
    }
    EXPECT_TRUE(within(10s, [this] { return !tileShows(0) && !tileShows(1); })) << "the tiles stayed";
    m_app.shot(QStringLiteral("chrome-window-deleted"));
}

TEST_F(ChromeWindow, zoomInStopsAtTheLargestTileAndDefaultSizeGivesTheDefault)
{
    const auto tileSize = [this] {
        return QSettings(preferences(), QSettings::IniFormat).value(QStringLiteral("tileSize"));
    };
    for (int step = 0; step < 12; ++step)
        m_app.key(QStringLiteral("ctrl+plus"));
    EXPECT_TRUE(within(10s, [&] { return tileSize().toDouble() == 360; })) << tileSize().toString().toStdString();
    m_app.shot(QStringLiteral("chrome-window-largest-tiles"));
    m_app.key(QStringLiteral("ctrl+0"));
    EXPECT_TRUE(within(10s, [&] { return tileSize().toDouble() == 150; })) << tileSize().toString().toStdString();
}

} // namespace

int main(int argc, char** argv)
{
    // The screenshots are grabbed from the display the application is shown on.
    qputenv("QT_QPA_PLATFORM", "xcb");
    QGuiApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
