// The Display popover and the filter bar in the application's own window: the brimstow program
// started as a user starts it, on this test's X display (Xvfb) with a fresh home, driven with
// xdotool and looked at through screenshots of the display, which are written to the build
// folder's screenshots/ as well, and read through the accessibility tree. Over a vault of twelve
// shots, the toolbar's Display button opens the popover; RAW, Videos and three stars chosen there
// show their chips and the count in the filter bar; Esc closes the popover, and Clear All takes the
// chips away. A drag across eight
// tiles selects them, Ctrl+A all, and Esc none; "4" over a tile gives it four stars, which the
// sidecar beside its RAW file holds, read with exiv2 -px.
#include "tests/support/AccessibleTree.h"
#include "tests/support/AppWindow.h"

#include "BrimstowKit/Base/ThreadRules.h"
#include "BrimstowKit/Library/VaultLibrary.h"
#include "BrimstowKit/Storage/AppDatabase.h"
#include "BrimstowKit/Storage/LibraryDatabase.h"
#include "BrimstowKit/Vault/Vault.h"

#include <QColor>
#include <QDateTime>
#include <QDir>

#include <QGuiApplication>
#include <QImage>
#include <QLocale>
#include <QProcess>
#include <QRect>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>

namespace {

using namespace std::chrono_literals;

using testsupport::pause;

class DisplayWindow : public ::testing::Test {
protected:
    void SetUp() override { start(); }

    void start()
    {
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

    // The centre of the button the tree shows with a name, in the window's coordinates.
    std::optional<QPoint> button(const QString& name)
    {
        const std::optional<testsupport::AccessibleElement> found = m_tree.find(QStringLiteral("push button"), name);
        if (!found)
            return std::nullopt;
        return found->extents.center() - m_frame.topLeft();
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

    // A tile of the first day: six in a row below the day's header, 2 points apart.
    QRect tile(int n) const
    {
        const double cell = (m_frame.width() - 5 * 2) / 6.0;
        return QRect(int(std::ceil((n % 6) * (cell + 2))), 40 + 44 + 47 + int(std::ceil((n / 6) * (cell + 2))),
                     int(cell), int(cell));
    }

    // A vault folder "Photos" in the home with twelve photos of one day, in use, and this
    // computer's copy of its index holding them, not yet published to the vault.
    void seedVault()
    {
        kit::BlockingAllowed blocking;
        const QString photos = QDir::cleanPath(m_app.path(QStringLiteral("home/Photos")));
        QDir().mkpath(photos);
        kit::Vault::open(photos);
        QImage picture(64, 64, QImage::Format_RGB32);
        const std::shared_ptr<kit::VaultLibrary> library = kit::VaultLibrary::open(
            kit::folderCopyName(photos + QLatin1Char('/')), m_app.support() + QStringLiteral("/Copies"));
        // Each a RAW and a JPEG: a rating's sidecar goes beside the RAW file.
        for (int n = 0; n < 12; ++n) {
            const QString key = QStringLiteral("S") + QString::number(n);
            const QString still = key + QStringLiteral(".JPG");
            const QString raw = key + QStringLiteral(".ARW");
            picture.fill(QColor::fromHsv(n * 30, 160, 200));
            ASSERT_TRUE(picture.save(photos + QLatin1Char('/') + still, "JPEG"));
            ASSERT_TRUE(QFile::copy(photos + QLatin1Char('/') + still, photos + QLatin1Char('/') + raw));
            const uint64_t size = uint64_t(QFileInfo(photos + QLatin1Char('/') + still).size());
            const uint64_t local = uint64_t(QDateTime(QDate(2024, 5, 1), QTime(12, 0), Qt::UTC).toMSecsSinceEpoch())
                - uint64_t(n) * 60'000;
            library->database().addImported(key, QString(), local, local,
                                            {{kit::Version::raw, raw, size}, {kit::Version::still, still, size}});
            library->database().recordBackup(key, kit::Version::raw, raw, size);
            library->database().recordBackup(key, kit::Version::still, still, size);
        }
        {
            kit::VaultLibrary::Changes& changes = library->changes();
            std::lock_guard lock(changes.lock);
            changes.save(true);
        }
        library->close();
        kit::openAppDatabase(m_app.support() + QStringLiteral("/app.sqlite"))
            ->saveVault(kit::AppDatabase::Folder {photos, {}, {}});
        m_photos = photos;
    }

    testsupport::AccessibleTree m_tree;
    testsupport::AppWindow m_app;
    QRect m_frame;
    QString m_photos;
};

// Over twelve shots of one day in the vault, two rows of six tiles: a drag across eight tiles
// selects those eight, Ctrl+A all twelve, and Esc leaves select mode, which empties the selection;
// "4" with the pointer on a tile rates it, beside its RAW file too.
// The window over a vault of shots.
class ShotsWindow : public DisplayWindow {
protected:
    void SetUp() override
    {
        seedVault();
        start();
    }
};

TEST_F(ShotsWindow, dragsAndKeysOverTheGridSelect)
{
    // Once the last tile is drawn over the window's plain background below the rows.
    const QImage before = shotOnce(QStringLiteral("grid-window-shots"), [&](const QImage& image) {
        return image.pixel(tile(11).center()) != image.pixel(m_frame.width() / 2, m_frame.height() - 20);
    });
    // A tile counts as selected when its ring, along its left edge, is drawn.
    const auto selected = [&](const QImage& image) {
        int count = 0;
        for (int n = 0; n < 12; ++n)
            count += changed(image, before, QRect(tile(n).x() + 1, tile(n).y() + 30, 2, tile(n).height() - 60)) > 0.5;
        return count;
    };
    ASSERT_EQ(selected(before), 0);

    // Pressed on the first tile, moved a few points at a time as a mouse moves, to the eighth
    // (the second tile of the second row), and released there.
    const QPoint from = tile(0).center() + m_frame.topLeft();
    const QPoint to = tile(7).center() + m_frame.topLeft();
    const auto move = [](QPoint at) {
        testsupport::xdotool({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y())});
    };
    move(from);
    pause(300ms);
    testsupport::xdotool({QStringLiteral("mousedown"), QStringLiteral("1")});
    for (int step = 1; step <= 60; ++step)
        move(from + (to - from) * step / 60);
    testsupport::xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
    pause(700ms);
    EXPECT_EQ(selected(shot(QStringLiteral("grid-window-dragged"))), 8);

    m_app.key(QStringLiteral("ctrl+a"));
    EXPECT_EQ(selected(shot(QStringLiteral("grid-window-all"))), 12);
    m_app.key(QStringLiteral("Escape"));
    EXPECT_EQ(selected(shot(QStringLiteral("grid-window-escape"))), 0);

    // The pointer on the first tile (moved within it, so that the window sees it enter) and "4":
    // four stars, which the sidecar beside the vault file holds.
    for (int x : {50, 60}) {
        testsupport::xdotool({QStringLiteral("mousemove"), QString::number(m_frame.x() + x),
                              QString::number(m_frame.y() + tile(0).center().y())});
        pause(300ms);
    }
    m_app.key(QStringLiteral("4"));
    const QString sidecar = m_photos + QStringLiteral("/S0.xmp");
    for (int tries = 0; tries < 50 && !QFile::exists(sidecar); ++tries)
        pause(200ms);
    shot(QStringLiteral("grid-window-four-stars"));
    ASSERT_TRUE(QFile::exists(sidecar)) << "no sidecar beside the vault file";
    QProcess exiv2;
    exiv2.start(QStringLiteral("exiv2"), {QStringLiteral("-px"), sidecar});
    ASSERT_TRUE(exiv2.waitForFinished(10000));
    const QString read = QString::fromUtf8(exiv2.readAllStandardOutput());
    EXPECT_TRUE(read.contains(
        QRegularExpression(QStringLiteral("Xmp\\.xmp\\.Rating\\s.*\\s4\\s*$"), QRegularExpression::MultilineOption)))
        << read.toStdString();
}

// Over the twelve shots: RAW and Videos, chosen through the buttons the tree shows, and three
// stars show their chips and "0 of 12" (no shot has stars), read as a screen reader reads them;
// Esc closes the popover, and Clear All takes the chips away.
TEST_F(ShotsWindow, thePopoverSetsTheFilterAndTheBarShowsIt)
{
    const QImage before = shotOnce(QStringLiteral("display-window-before"), [&](const QImage& image) {
        return image.pixel(tile(11).center()) != image.pixel(m_frame.width() / 2, m_frame.height() - 20);
    });
    // A first click gives the window the pointer's clicks.
    m_app.click(QPoint(m_frame.width() / 2, m_frame.height() - 20));
    ASSERT_TRUE(m_tree.waitFor(QStringLiteral("push button"), QStringLiteral("Display")));
    m_app.click(*button(QStringLiteral("Display")));
    ASSERT_TRUE(m_tree.waitFor(QStringLiteral("push button"), QStringLiteral("RAW"))) << m_tree.list().toStdString();
    shot(QStringLiteral("display-window-general"));

    m_app.click(*button(QStringLiteral("RAW")));
    ASSERT_TRUE(m_tree.waitFor(QStringLiteral("push button"), QStringLiteral("Videos")));
    m_app.click(*button(QStringLiteral("Videos")));
    // Three stars in the Rating row, at its place on the General tab.
    m_app.click(QPoint(954, 318));
    shot(QStringLiteral("display-window-chosen"));
    m_app.key(QStringLiteral("Escape"));
    // The formats are listed in the locale's way; the application has this process's locale.
    const QString formats =
        QStringLiteral("Remove ") + QLocale().createSeparatedList({QStringLiteral("RAW"), QStringLiteral("Videos")});
    EXPECT_TRUE(m_tree.waitFor(QString(), formats)) << m_tree.list().toStdString();
    EXPECT_TRUE(m_tree.waitFor(QString(), QStringLiteral("Remove 3 or More Stars"))) << m_tree.list().toStdString();
    EXPECT_TRUE(m_tree.waitFor(QString(), QStringLiteral("0 of 12"))) << m_tree.list().toStdString();
    EXPECT_FALSE(m_tree.find(QStringLiteral("push button"), QStringLiteral("RAW"))) << "Esc left the popover open";
    shot(QStringLiteral("display-window-filter-bar"));

    const std::optional<QPoint> clearAll = button(QStringLiteral("Clear All"));
    ASSERT_TRUE(clearAll) << m_tree.list().toStdString();
    m_app.click(*clearAll);
    EXPECT_TRUE(testsupport::waitUntil(
        [&] {
            return !m_tree.find(QString(), formats)
                && !m_tree.find(QString(), QStringLiteral("Remove 3 or More Stars"));
        },
        10s))
        << m_tree.list().toStdString();
    shot(QStringLiteral("display-window-cleared"));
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
