// The Manage sheet in the application's own window: the brimstow program started as a user starts
// it, on this test's X display (Xvfb) with a fresh home, driven with xdotool and looked at through
// screenshots of the display, which are written to the build folder's screenshots/ as well. The
// sheet opens from the guide's "Review Permissions…" on the Permissions page, its tabs show the
// other pages, Escape closes it, and a click where a hidden page would lie only closes it.
#include "support/AppWindow.h"

#include <QGuiApplication>
#include <QImage>
#include <QRect>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>

namespace {

using namespace std::chrono_literals;
using testsupport::pause;

class ManageWindow : public ::testing::Test {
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
        m_baseline = shot(QStringLiteral("manage-window-before"));
    }

    QImage shot(const QString& name) const { return m_app.shot(name); }
    void click(QPoint at) const { m_app.click(at); }
    void key(const QString& name) const { m_app.key(name); }

    // The window once `ready` holds for it, within 10 s (the first showing of the sheet makes its
    // pages), written as <name>.png; the last picture when it never does.
    QImage shotOnce(const QString& name, const std::function<bool(const QImage&)>& ready)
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
    bool opened(const QImage& image) const { return changed(image, sheet()) > 0.5; }
    bool closed(const QImage& image) const { return changed(image, QRect(QPoint(0, 0), m_frame.size())) < 0.01; }

    // The share of the pixels of the area that differ from the picture before the sheet opened.
    double changed(const QImage& now, QRect area) const
    {
        int differing = 0;
        for (int y = area.top(); y <= area.bottom(); y += 2)
            for (int x = area.left(); x <= area.right(); x += 2)
                if (now.pixel(x, y) != m_baseline.pixel(x, y))
                    ++differing;
        return differing / double((area.width() / 2) * (area.height() / 2));
    }

    // The share of the pixels of the area that differ from its first one: 0 for a plain area.
    static double varied(const QImage& now, QRect area)
    {
        const QRgb first = now.pixel(area.topLeft());
        int differing = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (now.pixel(x, y) != first)
                    ++differing;
        return differing / double(area.width() * area.height());
    }

    // The sheet, centred in the window, and its parts.
    QRect sheet() const { return QRect(m_frame.width() / 2 - 300, m_frame.height() / 2 - 300, 600, 600); }
    // The place of the first row of the Permissions page, below the tab control and divider.
    QRect firstRow() const { return QRect(sheet().x() + 40, sheet().y() + 75, 520, 50); }
    QPoint tab(int index) const
    {
        static constexpr int middles[] = {180, 253, 315, 403};
        return QPoint(sheet().x() + middles[index], sheet().y() + 24);
    }
    // The guide's button, below its explanation, lies at the middle of the window.
    QPoint guideButton() const { return QPoint(m_frame.width() / 2, m_frame.height() / 2); }

    testsupport::AppWindow m_app;
    QRect m_frame;
    QImage m_baseline;
};

TEST_F(ManageWindow, theGuideOpensTheSheetOnPermissionsAndEscapeClosesIt)
{
    click(guideButton());
    const QImage open = shotOnce(QStringLiteral("manage-window-permissions"), [this](const QImage& image) {
        return opened(image) && varied(image, firstRow()) > 0.05;
    });
    EXPECT_TRUE(opened(open)) << "the sheet did not open";
    EXPECT_GT(varied(open, firstRow()), 0.05) << "the Permissions page shows no rows";

    key(QStringLiteral("Escape"));
    const QImage after =
        shotOnce(QStringLiteral("manage-window-closed"), [this](const QImage& image) { return closed(image); });
    EXPECT_TRUE(closed(after)) << "Escape left the sheet open";
}

TEST_F(ManageWindow, eachTabShowsItsPageAndAClickWhereAHiddenPageWouldLieOnlyCloses)
{
    click(guideButton());
    ASSERT_TRUE(opened(shotOnce(QStringLiteral("manage-window-opened"), [this](const QImage& image) {
        return opened(image) && varied(image, firstRow()) > 0.05;
    })));
    for (const auto& [index, name] : {std::pair {0, "devices"}, {2, "sync"}, {3, "permissions"}}) {
        click(tab(index));
        const QImage page =
            shotOnce(QStringLiteral("manage-window-tab-") + QString::fromLatin1(name),
                     [this, index](const QImage& image) { return (varied(image, firstRow()) > 0.05) == (index == 3); });
        EXPECT_TRUE(opened(page)) << name;
        // The Permissions page lists its rows there and the Devices page its pairing row; the Sync
        // page is the sheet's empty frame yet.
        if (index == 3)
            EXPECT_GT(varied(page, firstRow()), 0.05) << name;
        else if (index == 0)
            EXPECT_GT(varied(page, firstRow()), 0.005) << name;
        else
            EXPECT_LT(varied(page, firstRow()), 0.01) << name;
    }
    // The Vault tab: the stand-in chooser of a vault folder opens over the sheet; closing it
    // closes the sheet.
    click(tab(1));
    pause(1s);
    shot(QStringLiteral("manage-window-tab-vault"));
    key(QStringLiteral("Escape"));
    EXPECT_TRUE(closed(
        shotOnce(QStringLiteral("manage-window-vault-closed"), [this](const QImage& image) { return closed(image); })));

    // On the Sync page, the Vault page would lie left of the sheet: a click there closes the sheet
    // and does nothing else, and the window is as it was before.
    click(guideButton());
    ASSERT_TRUE(opened(
        shotOnce(QStringLiteral("manage-window-opened-again"), [this](const QImage& image) { return opened(image); })));
    click(tab(2));
    click(QPoint(sheet().x() - 150, m_frame.height() / 2));
    EXPECT_TRUE(closed(shotOnce(QStringLiteral("manage-window-clicked-beside"),
                                [this](const QImage& image) { return closed(image); })));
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
