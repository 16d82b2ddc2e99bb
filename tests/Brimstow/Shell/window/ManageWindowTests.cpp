// The Manage sheet in the application's own window: the brimstow program started as a user starts
// it, on this test's X display (Xvfb) with a fresh home, driven with xdotool and looked at through
// screenshots of the display, which are written to the build folder's screenshots/ as well. The
// sheet opens from the guide's "Review Permissions…" on the Permissions page, its tabs show the
// other pages, Escape closes it, a click where a hidden page holds a button does nothing, and one
// where a hidden page would lie beside the sheet only closes it. On the Vault page a folder is
// used as the vault, and folders whose manifests cannot be used are refused.
#include "Brimstow/Road/IndexQuery.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QRect>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>

namespace {

using namespace std::chrono_literals;

// Runs xdotool with the arguments; its output.
QString xdotool(const QStringList& arguments)
{
    QProcess process;
    process.start(QStringLiteral("xdotool"), arguments);
    process.waitForFinished(10000);
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

// Lets the application's frames go by for the given time.
void pause(std::chrono::milliseconds time)
{
    QThread::msleep(time.count());
}

class ManageWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
            FAIL() << "xdotool is not installed (tools/packages/test.list)";
        ASSERT_TRUE(m_root.isValid());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const auto& [name, folder] : {std::pair {"HOME", "home"},
                                           {"XDG_DATA_HOME", "data"},
                                           {"XDG_CONFIG_HOME", "config"},
                                           {"XDG_CACHE_HOME", "cache"},
                                           {"XDG_STATE_HOME", "state"},
                                           {"XDG_RUNTIME_DIR", "runtime"}}) {
            const QString path = m_root.filePath(QString::fromLatin1(folder));
            QDir().mkpath(path);
            environment.insert(QString::fromLatin1(name), path);
        }
        QFile::setPermissions(m_root.filePath(QStringLiteral("runtime")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // No system bus: this computer has no Bluetooth for the application.
        environment.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"),
                           QStringLiteral("unix:path=") + m_root.filePath(QStringLiteral("no-bus")));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
        // The model lives until the process ends, on purpose.
        environment.insert(QStringLiteral("ASAN_OPTIONS"),
                           environment.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":detect_leaks=0"));
        m_app.setProcessEnvironment(environment);
        m_app.setProcessChannelMode(QProcess::ForwardedChannels);
        m_app.start(QStringLiteral(BRIMSTOW_PROGRAM), {});
        ASSERT_TRUE(m_app.waitForStarted(10000));
        // The main window, shown and drawn.
        for (int tries = 0; tries < 300 && m_window.isEmpty(); ++tries) {
            m_window = xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                                QString::number(m_app.processId())})
                           .section(QLatin1Char('\n'), 0, 0);
            if (m_window.isEmpty())
                pause(100ms);
        }
        ASSERT_FALSE(m_window.isEmpty()) << "the main window never showed";
        const QString shape = xdotool({QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), m_window});
        for (const QString& line : shape.split(QLatin1Char('\n'))) {
            const int value = line.section(QLatin1Char('='), 1).toInt();
            if (line.startsWith(QLatin1String("X=")))
                m_frame.moveLeft(value);
            else if (line.startsWith(QLatin1String("Y=")))
                m_frame.moveTop(value);
            else if (line.startsWith(QLatin1String("WIDTH=")))
                m_frame.setWidth(value);
            else if (line.startsWith(QLatin1String("HEIGHT=")))
                m_frame.setHeight(value);
        }
        ASSERT_GT(m_frame.width(), 600);
        ASSERT_GT(m_frame.height(), 600);
        pause(2s);
        m_baseline = shot(QStringLiteral("manage-window-before"));
    }

    void TearDown() override
    {
        if (m_app.state() == QProcess::Running) {
            m_app.terminate();
            if (!m_app.waitForFinished(10000))
                m_app.kill();
        }
    }

    // The window as the display shows it now, written as <name>.png to the screenshots folder.
    QImage shot(const QString& name)
    {
        const QImage image = QGuiApplication::primaryScreen()->grabWindow(0).toImage().copy(m_frame);
        const QString folder = qEnvironmentVariable("BRIMSTOW_SCREENSHOTS");
        if (!folder.isEmpty()) {
            QDir().mkpath(folder);
            image.save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
        }
        return image;
    }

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

    // The pointer moved to a point of the window, in its own coordinates, and at rest there.
    void moveTo(QPoint at)
    {
        xdotool({QStringLiteral("mousemove"), QString::number(m_frame.x() + at.x()),
                 QString::number(m_frame.y() + at.y())});
        pause(300ms);
    }

    // A point of the window, in its own coordinates, clicked.
    void click(QPoint at)
    {
        // The pointer comes to rest before it presses, so that the window has seen it enter.
        moveTo(at);
        xdotool({QStringLiteral("click"), QStringLiteral("1")});
        pause(700ms);
    }

    // The same point double-clicked.
    void doubleClick(QPoint at)
    {
        xdotool({QStringLiteral("mousemove"), QString::number(m_frame.x() + at.x()),
                 QString::number(m_frame.y() + at.y())});
        pause(300ms);
        xdotool({QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("2"), QStringLiteral("--delay"),
                 QStringLiteral("80"), QStringLiteral("1")});
        pause(1s);
    }

    void key(const QString& name)
    {
        xdotool({QStringLiteral("key"), QStringLiteral("--window"), m_window, name});
        pause(700ms);
    }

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

    // The window's content lies below its menu bar, 40 points high in the Basic style.
    static constexpr int menuBarHeight = 40;
    int contentMiddle() const { return menuBarHeight + (m_frame.height() - menuBarHeight) / 2; }
    // The sheet, centred in the window's content, and its parts.
    QRect sheet() const { return QRect(m_frame.width() / 2 - 300, contentMiddle() - 300, 600, 600); }
    // The place of the first row of the Permissions page, below the tab control and divider.
    QRect firstRow() const { return QRect(sheet().x() + 40, sheet().y() + 75, 520, 50); }
    QPoint tab(int index) const
    {
        static constexpr int middles[] = {180, 253, 315, 403};
        return QPoint(sheet().x() + middles[index], sheet().y() + 24);
    }
    // The middle of the refused status symbol (orange) at the right end of the first row, where
    // its button lies; none when the row shows no refused status.
    std::optional<QPoint> refusedSymbol(const QImage& image) const
    {
        const QRect area = firstRow().adjusted(firstRow().width() - 80, 0, 20, 0);
        QRect found;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) {
                const QColor colour = image.pixelColor(x, y);
                if (colour.red() > 190 && colour.green() > 90 && colour.green() < 150 && colour.blue() < 60)
                    found |= QRect(x, y, 1, 1);
            }
        if (found.width() < 6 || found.height() < 6)
            return std::nullopt;
        return found.center();
    }

    // The Vault page's folder list: its rows from the first below the breadcrumbs (at the
    // places, the first place; in a folder, the folder itself), the mark at a row's end, and the
    // footer's Use as Vault.
    QRect listRow(int index) const { return QRect(sheet().x() + 30, sheet().y() + 150 + 32 * index, 540, 28); }
    QRect markOf(QRect row) const { return QRect(row.right() - 44, row.y() + 4, 20, 20); }
    QPoint useButton() const { return QPoint(sheet().right() - 80, sheet().bottom() - 62); }
    // The guide's button, below its explanation, lies at the middle of the window's content.
    QPoint guideButton() const { return QPoint(m_frame.width() / 2, contentMiddle()); }

    QTemporaryDir m_root;
    QProcess m_app;
    QString m_window;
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
                     [this, index](const QImage& image) { return (varied(image, firstRow()) > 0.01) == (index != 0); });
        EXPECT_TRUE(opened(page)) << name;
        // Every page lists its rows there: the Permissions page its statuses, the Devices page its
        // pairing row, the Vault page its folders, the Sync page its summary.
        if (index == 3)
            EXPECT_GT(varied(page, firstRow()), 0.05) << name;
        else if (index == 0)
            EXPECT_GT(varied(page, firstRow()), 0.005) << name;
        else
            EXPECT_GT(varied(page, firstRow()), 0.01) << name;
    }
    // The Vault tab shows the chooser of a vault folder in the sheet; Escape closes the sheet.
    click(tab(1));
    EXPECT_GT(varied(shotOnce(QStringLiteral("manage-window-tab-vault"),
                              [this](const QImage& image) { return varied(image, firstRow()) > 0.05; }),
                     firstRow()),
              0.05);
    key(QStringLiteral("Escape"));
    EXPECT_TRUE(closed(
        shotOnce(QStringLiteral("manage-window-vault-closed"), [this](const QImage& image) { return closed(image); })));

    // On the Sync page, a click where the Permissions page holds the Bluetooth row's button (this
    // computer has no Bluetooth: the button would open the settings, or say there are none) does
    // nothing: the sheet stays on the Sync page, drawn as before the click.
    click(guideButton());
    const QImage permissions = shotOnce(QStringLiteral("manage-window-opened-again"),
                                        [this](const QImage& image) { return opened(image) && refusedSymbol(image); });
    ASSERT_TRUE(opened(permissions));
    const std::optional<QPoint> button = refusedSymbol(permissions);
    ASSERT_TRUE(button) << "the Bluetooth row shows no refused status";
    click(tab(2));
    // The pointer rests there first, so that the pictures before and after differ only by the click.
    moveTo(*button);
    // The Sync page shows its summary in the first row, and no status symbol where the Bluetooth
    // row's button was.
    const QImage sync = shotOnce(QStringLiteral("manage-window-sync"), [this](const QImage& image) {
        return varied(image, firstRow()) > 0.01 && !refusedSymbol(image);
    });
    ASSERT_GT(varied(sync, firstRow()), 0.01) << "the Sync page shows no summary";
    ASSERT_FALSE(refusedSymbol(sync)) << "the Permissions page is still shown";
    click(*button);
    pause(1s);
    const QImage clicked = shot(QStringLiteral("manage-window-sync-clicked"));
    EXPECT_TRUE(clicked == sync) << "the click changed the window";

    // On the Sync page, the Vault page would lie left of the sheet: a click there closes the sheet
    // and does nothing else, and the window is as it was before.
    click(QPoint(sheet().x() - 150, m_frame.height() / 2));
    EXPECT_TRUE(closed(shotOnce(QStringLiteral("manage-window-clicked-beside"),
                                [this](const QImage& image) { return closed(image); })));
}

// A file's bytes; empty when it cannot be read.
QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A new user opens the Vault page, walks into the home folder and uses a folder as the vault: its
// manifest is written, the app database's vault row points there and the list marks it in use. A
// folder with a damaged manifest and one with a newer version's are refused, and their manifests
// stay byte for byte as they were.
TEST_F(ManageWindow, aFolderIsUsedAsTheVaultAndUnusableManifestsAreLeftAlone)
{
    const QString home = m_root.filePath(QStringLiteral("home"));
    const QByteArray damaged = R"({"format": 6, "gen)";
    const QByteArray newer = R"({"format": 7, "generation": 4})";
    writeFile(home + QStringLiteral("/Damaged/.brimstow/manifest.json"), damaged);
    writeFile(home + QStringLiteral("/Newer/.brimstow/manifest.json"), newer);
    QDir().mkpath(home + QStringLiteral("/Photos"));
    const QString database = m_root.filePath(QStringLiteral("data/Brimstow/app.sqlite"));

    click(guideButton());
    ASSERT_TRUE(opened(shotOnce(QStringLiteral("vault-window-opened"), [this](const QImage& image) {
        return opened(image) && varied(image, firstRow()) > 0.05;
    })));
    click(tab(1));
    shotOnce(QStringLiteral("vault-window-places"),
             [this](const QImage& image) { return varied(image, listRow(0)) > 0.05; });
    // Into the home folder, the first of the places: its folders in name order below it.
    doubleClick(listRow(0).center());
    shotOnce(QStringLiteral("vault-window-home"),
             [this](const QImage& image) { return varied(image, listRow(3)) > 0.05; });

    // The damaged and the newer manifest: picked, but Use as Vault does nothing.
    for (const auto& [row, name] : {std::pair {1, "damaged"}, {2, "newer"}}) {
        click(listRow(row).center());
        shot(QStringLiteral("vault-window-refused-") + QString::fromLatin1(name));
        click(useButton());
    }
    // The photos folder is used as the vault.
    click(listRow(3).center());
    shot(QStringLiteral("vault-window-photos-picked"));
    const QImage before = shot(QStringLiteral("vault-window-before-use"));
    click(useButton());
    const QString photos = QDir::cleanPath(home + QStringLiteral("/Photos"));
    for (int tries = 0; tries < 100 && !QFile::exists(photos + QStringLiteral("/.brimstow/manifest.json")); ++tries)
        pause(200ms);
    EXPECT_TRUE(QFile::exists(photos + QStringLiteral("/.brimstow/manifest.json")));
    QList<QStringList> rows;
    for (int tries = 0; tries < 100; ++tries) {
        rows = road::query(database, "SELECT path FROM vault");
        if (!rows.isEmpty())
            break;
        pause(200ms);
    }
    EXPECT_EQ(rows, (QList<QStringList> {{photos}}));
    // The list starts again on the new vault, marked in use at the end of its row.
    const QImage used = shotOnce(QStringLiteral("vault-window-in-use"), [&](const QImage& image) {
        return image.copy(markOf(listRow(3))) != before.copy(markOf(listRow(3)));
    });
    EXPECT_NE(used.copy(markOf(listRow(3))), before.copy(markOf(listRow(3)))) << "no mark on the vault in use";

    EXPECT_EQ(bytesOf(home + QStringLiteral("/Damaged/.brimstow/manifest.json")), damaged);
    EXPECT_EQ(bytesOf(home + QStringLiteral("/Newer/.brimstow/manifest.json")), newer);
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
