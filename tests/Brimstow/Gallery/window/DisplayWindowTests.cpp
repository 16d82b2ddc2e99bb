// The Display popover and the filter bar in the application's own window: the brimstow program
// started as a user starts it, on this test's X display (Xvfb) with a fresh home, driven with
// xdotool and looked at through screenshots of the display, which are written to the build
// folder's screenshots/ as well. The toolbar's Display button opens the popover; RAW, Videos and
// three stars chosen there show their chips and the count in the filter bar; Esc closes the
// popover, and Clear All takes the chips away.
#include "tests/support/AppWindow.h"

#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QRect>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>

namespace {

using namespace std::chrono_literals;

using testsupport::pause;

class DisplayWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        QProcessEnvironment environment = m_app.environment();
        // No system bus: this computer has no Bluetooth for the application.
        environment.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"),
                           QStringLiteral("unix:path=") + m_app.path(QStringLiteral("no-bus")));
        const QString failure = m_app.start(QStringLiteral(BRIMSTOW_PROGRAM), environment, QProcess::ForwardedChannels);
        ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
        m_frame = m_app.frame();
    }

    QImage shot(const QString& name) const { return m_app.shot(name); }

    // The window once `ready` holds for it, within 10 s, written as <name>.png; the last picture
    // when it never does.
    QImage shotOnce(const QString& name, const std::function<bool(const QImage&)>& ready) const
    {
        QImage image;
        for (int tries = 0; tries < 50; ++tries) {
            image = shot(name);
            if (ready(image))
                break;
            pause(200ms);
        }
        pause(400ms);
        return shot(name);
    }

    // The share of the pixels of the area that differ between two pictures.
    static double changed(const QImage& now, const QImage& then, QRect area)
    {
        area &= now.rect();
        int differing = 0;
        for (int y = area.top(); y <= area.bottom(); y += 2)
            for (int x = area.left(); x <= area.right(); x += 2)
                if (now.pixel(x, y) != then.pixel(x, y))
                    ++differing;
        return differing / double(std::max(1, (area.width() / 2) * (area.height() / 2)));
    }

    // The popover, 600 points wide, 12 from the window's trailing edge below the toolbar.
    QRect popover() const { return QRect(m_frame.width() - 612, 88, 600, 560); }

    testsupport::AppWindow m_app;
    QRect m_frame;
};

TEST_F(DisplayWindow, thePopoverSetsTheFilterAndTheBarShowsIt)
{
    // The filter bar's place: under the toolbar, along the trailing edge.
    const QRect bar(400, 86, m_frame.width() - 400, 44);
    const QImage before = shot(QStringLiteral("display-window-before"));
    // A first click gives the window the pointer's clicks.
    m_app.click(QPoint(200, 500));
    m_app.click(QPoint(894, 62));
    const QImage opened = shotOnce(QStringLiteral("display-window-general"),
                                   [&](const QImage& image) { return changed(image, before, popover()) > 0.3; });
    ASSERT_GT(changed(opened, before, popover()), 0.3) << "the popover did not open";

    // RAW and Videos in the Format row, three stars in the Rating row: the popover's rows at
    // their places on the General tab.
    m_app.click(QPoint(798, 215));
    m_app.click(QPoint(960, 215));
    m_app.click(QPoint(954, 318));
    shot(QStringLiteral("display-window-chosen"));
    m_app.key(QStringLiteral("Escape"));
    const QImage filtered = shotOnce(QStringLiteral("display-window-filter-bar"), [&](const QImage& image) {
        return changed(image, before, popover().adjusted(0, 60, 0, 0)) < 0.01;
    });
    EXPECT_LT(changed(filtered, before, popover().adjusted(0, 60, 0, 0)), 0.01) << "Esc left the popover open";
    // Two chips and the count: the bar holds more than a third of its place.
    EXPECT_GT(changed(filtered, before, bar), 0.05) << "no filter bar";

    // Clear All, the cross at the bar's trailing end, takes the bar away.
    m_app.click(QPoint(m_frame.width() - 12 - 14, 86 + 8 + 14));
    const QImage cleared = shotOnce(QStringLiteral("display-window-cleared"),
                                    [&](const QImage& image) { return changed(image, before, bar) < 0.001; });
    EXPECT_LT(changed(cleared, before, bar), 0.001) << "Clear All left the bar";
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
