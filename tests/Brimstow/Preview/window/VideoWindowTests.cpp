// A video in the preview of the application's own window: the brimstow program started as a user
// starts it, on this test's X display (Xvfb) with a fresh home and its own session bus, over a
// folder vault that holds a three-second clip made by ffmpeg. A click on the clip's tile opens it
// in the preview, where it plays on the program's media backend; the player's controls and the
// info panel are read from the window's accessibility tree, as a screen reader reads them, and
// pressed where the tree places them: the time passes one second and the clip plays to its end, a
// click on the scrubber seeks back to the start, Play goes on from there, Pause holds the time,
// and "Photo Info" opens the panel with the file's rows. Screenshots of each step go to the build folder.
#include "BrimstowKit/Base/ThreadRules.h"

#include "tests/support/AccessibleTree.h"
#include "tests/support/AppWindow.h"
#include "tests/support/PhotoVault.h"

#include <QColor>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QLocale>
#include <QProcess>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <optional>

namespace {

using namespace std::chrono_literals;

using testsupport::pause;

// The clip's one colour, which its tile and its poster frame show.
const QColor clipColour = testsupport::PhotoVault::colourOf(0);

class VideoWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        kit::BlockingAllowed blocking;
        m_vault = testsupport::PhotoVault::make(m_app.path(QStringLiteral("home/Pictures/Vault")), m_app.support(), 0);
        ASSERT_FALSE(m_vault.folder.isEmpty()) << "the vault could not be made";
        m_clip = m_vault.folder + QStringLiteral("/Imported/C0001.MP4");
        QDir().mkpath(QFileInfo(m_clip).absolutePath());
        QProcess ffmpeg;
        ffmpeg.start(QStringLiteral("ffmpeg"),
                     {"-v", "error", "-y", "-f", "lavfi", "-i",
                      QStringLiteral("color=c=%1:size=320x240:rate=25:duration=3").arg(clipColour.name()), "-f",
                      "lavfi", "-i", "sine=frequency=440:duration=3", "-pix_fmt", "yuv420p", "-c:a", "aac", "-shortest",
                      m_clip});
        ASSERT_TRUE(ffmpeg.waitForFinished(60'000) && ffmpeg.exitCode() == 0)
            << "ffmpeg (tools/packages/shots.list) could not make the clip: "
            << ffmpeg.readAllStandardError().toStdString();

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

    // Where the window shows the clip's colour: the bounding box of the pixels near it.
    static QRect areaOfClip(const QImage& image)
    {
        QRect found;
        for (int y = 0; y < image.height(); y += 2)
            for (int x = 0; x < image.width(); x += 2) {
                const QColor colour = image.pixelColor(x, y);
                if (std::abs(colour.red() - clipColour.red()) < 36 && std::abs(colour.green() - clipColour.green()) < 36
                    && std::abs(colour.blue() - clipColour.blue()) < 36)
                    found |= QRect(x, y, 2, 2);
            }
        return found;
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

    // The item of the tree with the role and text, as the window places it; fails the test
    // without one.
    QRect placeOf(const QString& role, const QString& text)
    {
        const std::optional<testsupport::AccessibleElement> found = m_tree.find(role, text);
        EXPECT_TRUE(found) << "no " << role.toStdString() << " \"" << text.toStdString() << "\"; what showed:\n"
                           << m_tree.list().toStdString();
        return found ? found->extents.translated(-m_frame.topLeft()) : QRect();
    }

    // The player's elapsed time, "m:ss", as its controls show it; empty while they show none.
    QString elapsed()
    {
        for (const QString& time : {QStringLiteral("0:00"), QStringLiteral("0:01"), QStringLiteral("0:02")})
            if (m_tree.find(QStringLiteral("label"), time))
                return time;
        return {};
    }

    testsupport::AppWindow m_app;
    testsupport::AccessibleTree m_tree;
    testsupport::PhotoVault m_vault;
    QString m_clip;
    QRect m_frame;
};

TEST_F(VideoWindow, theClipPlaysPastOneSecondSeeksAndItsInfoShowsTheFile)
{
    // The grid shows the clip's tile once the program has made its thumbnail from its first frame.
    QRect tile;
    ASSERT_TRUE(within(60s, [&] {
        tile = areaOfClip(m_app.grab());
        return !tile.isEmpty();
    })) << "the grid shows no tile of the clip";
    m_app.shot(QStringLiteral("video-window-grid"));
    ASSERT_LT(tile.width(), m_frame.width() / 2) << "a tile, not a preview";

    // The preview opens on the clip and plays it: the time passes one second, and the clip plays
    // to its end.
    m_app.click(tile.center());
    ASSERT_TRUE(m_tree.waitFor(QStringLiteral("push button"), QStringLiteral("Photo Info")));
    ASSERT_TRUE(m_tree.waitFor(QStringLiteral("label"), QStringLiteral("0:03")))
        << "the player shows no duration of three seconds";
    ASSERT_TRUE(within(20s,
                       [this] {
                           const QString time = elapsed();
                           return time == QStringLiteral("0:01") || time == QStringLiteral("0:02");
                       }))
        << "the time did not pass one second; it shows \"" << elapsed().toStdString() << "\"";
    m_app.shot(QStringLiteral("video-window-playing"));
    ASSERT_TRUE(m_tree.waitFor(QStringLiteral("push button"), QStringLiteral("Play"), 10s))
        << "the clip did not come to its end";

    // A click near the scrubber's start seeks back there; Play goes on from there past one
    // second again, and Pause holds the time.
    const QRect scrubber = placeOf(QStringLiteral("slider"), QStringLiteral("Playback Position"));
    ASSERT_FALSE(scrubber.isEmpty());
    m_app.click(QPoint(scrubber.left() + scrubber.width() / 20, scrubber.center().y()));
    ASSERT_TRUE(within(10s, [this] { return elapsed() == QStringLiteral("0:00"); }))
        << "the seek to the start did not show; the time shows \"" << elapsed().toStdString() << "\"";
    m_app.shot(QStringLiteral("video-window-sought"));
    m_app.click(placeOf(QStringLiteral("push button"), QStringLiteral("Play")).center());
    ASSERT_TRUE(within(20s, [this] { return elapsed() == QStringLiteral("0:01"); }))
        << "the clip did not play on after the seek; the time shows \"" << elapsed().toStdString() << "\"";
    m_app.click(placeOf(QStringLiteral("push button"), QStringLiteral("Pause")).center());
    ASSERT_TRUE(m_tree.waitFor(QStringLiteral("push button"), QStringLiteral("Play"), 10s))
        << "the player did not pause";
    const QString paused = elapsed();
    pause(1500ms);
    EXPECT_EQ(elapsed(), paused) << "the time went on while paused";

    // "Photo Info" opens the panel with the file's rows: when it was captured, the file and its size.
    m_app.click(placeOf(QStringLiteral("push button"), QStringLiteral("Photo Info")).center());
    ASSERT_TRUE(m_tree.waitFor(QStringLiteral("label"), QStringLiteral("MP4")));
    const QString size = QLocale().formattedDataSize(QFileInfo(m_clip).size(), 1, QLocale::DataSizeSIFormat);
    EXPECT_TRUE(m_tree.waitFor(QStringLiteral("label"), size));
    EXPECT_TRUE(m_tree.waitFor(QStringLiteral("label"), QStringLiteral("Captured")));
    // A movie carries no photo's metadata: no camera, exposure or dimensions rows.
    EXPECT_FALSE(m_tree.find(QStringLiteral("label"), QStringLiteral("Dimensions")));
    // The player's controls make room for the panel: the duration at their right end lies left of it.
    EXPECT_LT(placeOf(QStringLiteral("label"), QStringLiteral("0:03")).right(),
              placeOf(QStringLiteral("label"), QStringLiteral("Captured")).left());
    m_app.shot(QStringLiteral("video-window-info"));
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
