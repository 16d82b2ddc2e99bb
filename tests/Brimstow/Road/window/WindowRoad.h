#pragma once

// The roads a new user walks through the application's window: the real `brimstow` binary on the
// test's X display (Xvfb) with a fresh home, beside the peers of the other roads (the camera's
// namespace with its SSH server, PTP/IP emulator and SSDP responder; the scripted Bluetooth camera
// on a private system bus; the keyring on a private session bus, which also carries the
// accessibility bus and the stand-in for the desktop's tray host). Nothing is written into the
// application's files: every step is a click, a key or a pointer resting where the window's
// accessibility tree places a control, and every check is what a user sees (the tree's texts,
// screenshots road-<n>-<step>.png), the vault's files, the index read through SQLite and the log.
// The camera's cards hold what a real camera's would: photos over three days, three of them with
// a place, and a clip of three seconds. The steps every road begins with (a vault chosen on the
// Manage sheet's Vault page, the camera paired on its Devices page) are the fixture's.
#include "../GLibBuses.h"
#include "../IndexQuery.h"
#include "../Pairing.h"
#include "../RoadPeers.h"
#include "../RunningApp.h"
#include "../Timeline.h"

#include "BrimstowKit/CameraLink/CameraList.h"
#include "BrimstowKit/Platform/BlueZCentral.h"

#include "tests/BrimstowKit/CameraLink/BlueZMock.h"
#include "tests/BrimstowKit/Shots/MediaFixture.h"
#include "tests/support/AccessibleTree.h"
#include "tests/support/AppWindow.h"
#include "tests/support/Catalogue.h"
#include "tests/support/NetworkManagerMock.h"
#include "tests/support/SessionKeyring.h"
#include "tests/support/SkipUnlessCI.h"
#include "tests/support/TrayHost.h"

#include <QBluetoothAddress>
#include <QBluetoothLocalDevice>
#include <QColor>
#include <QDirIterator>
#include <QGuiApplication>
#include <QImage>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <unistd.h>
#include <utime.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <map>
#include <optional>

namespace road {

using namespace std::chrono_literals;

// The display this test and the application draw on; the keyring's start takes it out of this
// process's environment for a moment, and the program's entry keeps it here first.
inline QByteArray& display()
{
    static QByteArray value;
    return value;
}

// The scripted camera's advertisements: in pairing mode, and switched on.
inline const QString pairingMode = QStringLiteral("advertise 2d01030005000000214000224000");
inline const QString switchedOn = QStringLiteral("advertise ") + QString::fromLatin1(poweredOn.toHex());

// One shot on a card: its slot, its path there, its capture time (seconds since 1970), its place
// when it has one, the colour it is filled with, by which the window's pictures of it are told
// apart, and whether a RAW file goes with its JPEG (the file a rating's sidecar goes beside).
struct Shot {
    int card;
    QString path;
    qint64 time;
    std::optional<std::pair<double, double>> place;
    QColor colour;
    bool raw = false;
};

inline constexpr qint64 day = 86'400;
inline constexpr qint64 first = 1'777'600'000; // 2026-05-01 01:46:40 UTC
// How far ahead of UTC the camera's clock runs (the emulator's, an hour): its tags and its
// capture times are that clock's.
inline constexpr qint64 cameraClockOffset = 3'600;
// Two photos a few metres apart in Tokyo, a clip the next day, a photo near Osaka on the third.
inline const std::vector<Shot> shots {
    {1, QStringLiteral("DCIM/100MSDCF/DSC00001.JPG"), first, std::pair {35.6586, 139.7454}, QColor(40, 110, 220), true},
    {1, QStringLiteral("DCIM/100MSDCF/DSC00002.JPG"), first + 60, std::pair {35.6590, 139.7458}, QColor(40, 190, 90)},
    {1, QStringLiteral("PRIVATE/M4ROOT/CLIP/C0001.MP4"), first + day, std::nullopt, QColor(220, 160, 30)},
    {2, QStringLiteral("DCIM/100MSDCF/DSC00003.JPG"), first + 2 * day, std::pair {34.0, 135.0}, QColor(150, 60, 200)},
};

// The bottom of the window's toolbar, below its menu bar, in the window's coordinates.
inline constexpr int toolbarBottom = testsupport::AppWindow::menuBarHeight + 48;

// What the window's status bars (the connection steps) and progress bars (the sync rings) said,
// by where each lies: the toolbar's in the toolbar's band outside the Manage sheet, the sheet's
// inside its dialog; the grid's tiles' rings, elsewhere, are not kept. Each status in the order
// it first showed.
class StatusWatch {
public:
    explicit StatusWatch(const QRect& frame) : m_toolbarBand(frame.x(), frame.y(), frame.width(), toolbarBottom) {}

    void look(const QList<testsupport::AccessibleElement>& showing)
    {
        QRect sheet;
        for (const testsupport::AccessibleElement& element : showing)
            if (element.role == QLatin1String("dialog"))
                sheet = element.extents;
        for (const testsupport::AccessibleElement& element : showing) {
            const bool steps = element.role == QLatin1String("status bar");
            if (!steps && element.role != QLatin1String("progress bar"))
                continue;
            const QPoint centre = element.extents.center();
            QStringList* said = nullptr;
            if (sheet.contains(centre))
                said = steps ? &m_page : &m_sheetRings;
            else if (m_toolbarBand.contains(centre))
                said = steps ? &m_toolbar : &m_toolbarRing;
            if (said && !said->contains(element.name))
                said->append(element.name);
        }
    }
    // The toolbar's connection steps and ring.
    const QStringList& toolbar() const { return m_toolbar; }
    const QStringList& toolbarRing() const { return m_toolbarRing; }
    // The Devices page's steps, and the sheet's rings.
    const QStringList& page() const { return m_page; }
    const QStringList& sheetRings() const { return m_sheetRings; }

private:
    QRect m_toolbarBand;
    QStringList m_toolbar;
    QStringList m_toolbarRing;
    QStringList m_page;
    QStringList m_sheetRings;
};

class WindowRoad : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (::geteuid() != 0)
            SKIP_UNLESS_CI("the roads need root for their network namespaces and the camera's SSH account");
        ASSERT_TRUE(m_root.isValid());
        ASSERT_TRUE(m_english.failure().isEmpty()) << m_english.failure().toStdString();
        ASSERT_TRUE(m_spaces.up()) << "cannot make the network namespaces";
        if (!m_bus.start(m_peersBus))
            SKIP_UNLESS_CI("dbus-daemon is not installed (tools/packages/cameralink.list)");
        // The computer's NetworkManager, on its Wi-Fi network "home", as the other roads have it:
        // the program never meets a system bus without one.
        if (!NetworkManagerMock::available())
            SKIP_UNLESS_CI("python3-dbusmock's NetworkManager is not installed (tools/packages/road.list)");
        ASSERT_NO_FATAL_FAILURE(m_network.start(m_bus.address()));
        {
            const QString device = m_network.addWiFi(Namespaces::wifiInterface);
            m_network.activeOver(device, m_network.homeConnection(device), QStringLiteral("homeActive"),
                                 QStringLiteral("/org/freedesktop/NetworkManager/AccessPoint/homeAP"));
        }
        if (!testsupport::SessionKeyring::shared().ready())
            SKIP_UNLESS_CI("gnome-keyring does not run on its private session bus (tools/packages/road.list)");
        // xdotool and the application draw on this test's display again.
        qputenv("DISPLAY", display());
        // libsecret's connection to the session bus would end this process with SIGTERM when the
        // bus goes, which the end of the test's namespaces brings about.
        outliveTheBuses();
        ASSERT_NO_FATAL_FAILURE(makeCards());
        // The camera sends its files' bytes at 8 KB a second, so that the shots take seconds to
        // come in and the views are read while they do, and its photos' previews as pictures.
        m_side = std::make_unique<CameraSide>(m_spaces, QStringList {card(1), card(2)},
                                              QStringList {QStringLiteral("rate:8"), QStringLiteral("jpeg-previews")});
        if (!m_side->start(m_root.filePath(QStringLiteral("camera.jsonl"))))
            SKIP_UNLESS_CI("the camera's sshd, emulator or SSDP responder does not start: "
                           + (m_side->server ? m_side->server->why() : std::string()));
        if (!m_peer.start())
            SKIP_UNLESS_CI("the scripted camera does not start: " + m_peer.errors().toStdString());
        // What the camera hands over Bluetooth once paired: its SSH server's account.
        m_peer.send(credentialsCommand(*m_side->server));
        m_peer.send(switchedOn);
        m_identifier = kit::BlueZCentral::identifierOf(QBluetoothLocalDevice().address(),
                                                       QBluetoothAddress(testsupport::CameraPeer::address));
        const QString tray = m_tray.start();
        if (!tray.isEmpty())
            SKIP_UNLESS_CI(tray.toStdString());
        const QString accessibility = m_tree.start();
        if (!accessibility.isEmpty())
            SKIP_UNLESS_CI(accessibility.toStdString());
        m_timeline.mark(QStringLiteral("peers up"));
    }

    void TearDown() override { m_app.stop(); }

    // The application's environment on this computer: its fresh home, the display, the
    // accessibility bus, the private system bus with the Bluetooth camera.
    QProcessEnvironment environment() const
    {
        QProcessEnvironment environment = m_app.environment();
        testsupport::AccessibleTree::expose(environment);
        environment.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), m_bus.address());
        environment.insert(QStringLiteral("BLUETOOTH_FORCE_DBUS_LE_VERSION"), QStringLiteral("5.66"));
        // The system's language, where the road reads the window in one of its own.
        if (m_language) {
            for (const char* name : {"LC_ALL", "LC_MESSAGES"})
                environment.remove(QString::fromLatin1(name));
            environment.insert(QStringLiteral("LANGUAGE"), m_language->language());
            environment.insert(QStringLiteral("LANG"),
                               QLocale(m_language->language()).name() + QStringLiteral(".UTF-8"));
        }
        return environment;
    }

    // Starts the program as the user does, its window read from then on, and its log from where
    // this run's output begins.
    void start()
    {
        log();
        m_logStart = m_output.size();
        const QString failure = m_app.start(QStringLiteral(BRIMSTOW_APP), environment(), QProcess::MergedChannels);
        ASSERT_TRUE(failure.isEmpty()) << failure.toStdString() << "\n" << log().toStdString();
        m_tree.follow(m_app.process().processId());
        m_frame = m_app.frame();
        m_timeline.mark(QStringLiteral("window open"));
    }

    QString card(int slot) const { return m_root.filePath(QStringLiteral("card%1").arg(slot)); }
    // The folder the user makes the vault, in the home.
    QString vault() const { return m_app.path(QStringLiteral("home/") + m_folder); }
    // The vault's folder on this computer's disk: the home's folder the user made, or the folder
    // a share serves.
    virtual QString vaultOnDisk() const { return vault(); }
    // The home's folders as the application names them.
    Computer computer() const { return Computer(m_app.path(QString())); }

    void makeCards()
    {
        for (const Shot& shot : shots) {
            const QString path = card(shot.card) + u'/' + shot.path;
            QDir().mkpath(QFileInfo(path).path());
            const QDateTime taken = QDateTime::fromSecsSinceEpoch(shot.time, Qt::UTC);
            // What the camera's clock showed at that moment, as its tags write it.
            const QDateTime clock = QDateTime::fromSecsSinceEpoch(shot.time + cameraClockOffset, Qt::UTC);
            if (shot.path.endsWith(QLatin1String(".MP4"))) {
                QProcess ffmpeg;
                ffmpeg.start(QStringLiteral("ffmpeg"),
                             {"-v", "error", "-y", "-f", "lavfi", "-i",
                              QStringLiteral("color=c=%1:size=320x240:rate=25:duration=3").arg(shot.colour.name()),
                              "-pix_fmt", "yuv420p", "-metadata",
                              QStringLiteral("creation_time=") + taken.toString(Qt::ISODate), path});
                ASSERT_TRUE(ffmpeg.waitForFinished(60'000) && ffmpeg.exitCode() == 0)
                    << "ffmpeg (tools/packages/shots.list): " << ffmpeg.readAllStandardError().toStdString();
            } else {
                QImage picture(480, 360, QImage::Format_RGB32);
                picture.fill(shot.colour);
                ASSERT_TRUE(fixture::writeJpeg(path, picture));
                fixture::Tags tags {
                    {"Exif.Photo.DateTimeOriginal", clock.toString("yyyy:MM:dd HH:mm:ss").toStdString()},
                    {"Exif.Image.Model", "ILCE-7M4"}};
                if (shot.place) {
                    const auto rational = [](double degrees) {
                        const double value = std::abs(degrees);
                        const int whole = int(value);
                        const int minutes = int((value - whole) * 60);
                        const int hundredths = int(std::round(((value - whole) * 60 - minutes) * 60 * 100));
                        return QStringLiteral("%1/1 %2/1 %3/100").arg(whole).arg(minutes).arg(hundredths).toStdString();
                    };
                    const auto [latitude, longitude] = *shot.place;
                    tags["Exif.GPSInfo.GPSLatitudeRef"] = latitude < 0 ? "S" : "N";
                    tags["Exif.GPSInfo.GPSLatitude"] = rational(latitude);
                    tags["Exif.GPSInfo.GPSLongitudeRef"] = longitude < 0 ? "W" : "E";
                    tags["Exif.GPSInfo.GPSLongitude"] = rational(longitude);
                }
                fixture::tagExif(path, tags);
            }
            QStringList paths {shot.path};
            if (shot.raw) {
                // The RAW file of the pair stands in with the JPEG's bytes: nothing here decodes it.
                paths.append(rawOf(shot));
                ASSERT_TRUE(QFile::copy(path, card(shot.card) + u'/' + rawOf(shot)));
            }
            for (const QString& file : paths) {
                const QString full = card(shot.card) + u'/' + file;
                const utimbuf times {shot.time, shot.time};
                ::utime(QFile::encodeName(full).constData(), &times);
                m_bytes[file] = fixture::readFile(full);
            }
        }
    }

    // Whether the X server shows a window of the process.
    static bool windowShown(qint64 processId) { return !shownWindows(processId).isEmpty(); }
    // The windows of the process the X server shows, one a line: id, name, frame.
    static QString shownWindows(qint64 processId)
    {
        QStringList shown;
        const QString ids = testsupport::xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                                  QStringLiteral("--pid"), QString::number(processId)});
        for (const QString& id : ids.split(u'\n', Qt::SkipEmptyParts)) {
            const QString name = testsupport::xdotool({QStringLiteral("getwindowname"), id});
            const QString frame = testsupport::xdotool({QStringLiteral("getwindowgeometry"), id}).simplified();
            shown.append(id + QStringLiteral(" \"") + name + QStringLiteral("\" ") + frame);
        }
        return shown.join(u'\n');
    }
    // What the process is doing, read by gdb attached for a moment: every thread's stack (a nested
    // event loop, a drag or a dialog's exec shows in the main thread's) and the windows that hold
    // off a close, each as its address (none: 0x0) and its class. Qt drops the close of a window
    // a modal window blocks.
    static QString stacksOf(qint64 processId)
    {
        if (QStandardPaths::findExecutable(QStringLiteral("gdb")).isEmpty())
            return QStringLiteral("gdb is not installed (tools/packages/test.list): no stacks");
        QStringList arguments {QStringLiteral("-batch"), QStringLiteral("-nx"),
                               QStringLiteral("-iex"),   QStringLiteral("set debuginfod enabled off"),
                               QStringLiteral("-iex"),   QStringLiteral("set auto-load python-scripts off"),
                               QStringLiteral("-p"),     QString::number(processId)};
        const auto command = [&arguments](const QString& line) { arguments.append({QStringLiteral("-ex"), line}); };
        command(QStringLiteral("set pagination off"));
        command(QStringLiteral("thread apply all bt"));
        for (const char* function :
             {"QGuiApplication::modalWindow", "QApplication::activeModalWidget", "QApplication::activePopupWidget"}) {
            command(QStringLiteral("echo %1():\\n").arg(QString::fromUtf8(function)));
            command(QStringLiteral("set $window = (void*)'%1'()").arg(QString::fromUtf8(function)));
            command(QStringLiteral("print $window"));
            // The class its meta-object names: metaObject() is the first entry of a QObject's vtable.
            command(QStringLiteral(
                "print (char*)'QMetaObject::className() const'(((void*(*)(void*))(**(void***)$window))($window))"));
        }
        // Whether Qt holds the focused window shown, and its X window: a close Qt took yet the X
        // server still maps, or a close that never reached the window.
        command(QStringLiteral("echo QGuiApplication::focusWindow(), shown, X window:\\n"));
        command(QStringLiteral("set $window = (void*)'QGuiApplication::focusWindow'()"));
        command(QStringLiteral("print $window"));
        command(QStringLiteral("print (bool)'QWindow::isVisible() const'($window)"));
        command(QStringLiteral("print/x (unsigned long)'QWindow::winId() const'($window)"));
        QProcess gdb;
        gdb.setProcessChannelMode(QProcess::MergedChannels);
        gdb.start(QStringLiteral("gdb"), arguments);
        if (!gdb.waitForFinished(120'000)) {
            gdb.kill();
            gdb.waitForFinished();
            return QStringLiteral("gdb did not finish in 2 minutes:\n") + QString::fromLocal8Bit(gdb.readAll());
        }
        return QString::fromLocal8Bit(gdb.readAll());
    }
    // Closes the program's window as a window manager's close button does.
    void closeWindow(qint64 processId)
    {
        const QString window = testsupport::xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                                     QStringLiteral("--pid"), QString::number(processId)})
                                   .section(u'\n', 0, 0);
        ASSERT_FALSE(window.isEmpty()) << "no window to close";
        QProcess close;
        close.setProcessChannelMode(QProcess::ForwardedChannels);
        close.start(QStringLiteral(CLOSE_WINDOW), {window});
        ASSERT_TRUE(close.waitForFinished(10'000) && close.exitCode() == 0);
    }
    // The desktop a copy of the program started outside AppWindow runs on: the display, the
    // accessibility bus.
    QProcessEnvironment desktop() const
    {
        QProcessEnvironment environment;
        environment.insert(QStringLiteral("DISPLAY"), QString::fromLocal8Bit(display()));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
        testsupport::AccessibleTree::expose(environment);
        return environment;
    }
    // "Quit Brimstow" from the tray item's menu: the program ends with status 0 (`ended` waits for
    // its end and gives its status, -1 when it did not end), having given the vault's lease back
    // (`said` is what it printed).
    void quitFromTheTray(const std::function<int()>& ended, const std::function<QString()>& said)
    {
        ASSERT_TRUE(within(30s, [this] { return !m_tray.items().isEmpty(); })) << "no tray item";
        EXPECT_TRUE(QFile::exists(vaultOnDisk() + QStringLiteral("/.brimstow/lease.json")));
        // The tray item's entry, in its own context: the menu bar has one of the same source.
        const QString clicked =
            m_tray.click(words().text(QStringLiteral("Quit Brimstow"), -1, QStringLiteral("MenuBarItem")));
        ASSERT_TRUE(clicked.isEmpty()) << clicked.toStdString();
        EXPECT_EQ(ended(), 0) << said().right(3000).toStdString();
        EXPECT_FALSE(QFile::exists(vaultOnDisk() + QStringLiteral("/.brimstow/lease.json")));
        EXPECT_TRUE(said().contains(QStringLiteral("Gave the vault's lease back.")))
            << said().right(3000).toStdString();
    }
    // The same for the program in AppWindow.
    void quitFromTheTray()
    {
        quitFromTheTray(
            [this] {
                QProcess& program = m_app.process();
                const bool ended = within(40s, [&] { return program.state() == QProcess::NotRunning; });
                return ended && program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
            },
            [this] { return log(); });
    }

    // The path on the card of a shot's RAW file.
    static QString rawOf(const Shot& shot) { return shot.path.chopped(4) + QStringLiteral(".ARW"); }

    // What the application's run started last printed so far: its log lines.
    QString log()
    {
        m_output += QString::fromUtf8(m_app.process().readAll());
        return m_output.mid(m_logStart);
    }

    // Waits for `done`, the camera advertising as `advertising` says meanwhile (nothing when empty).
    ::testing::AssertionResult within(std::chrono::milliseconds limit, const std::function<bool()>& done,
                                      const QString& advertising = switchedOn)
    {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < end) {
            m_peer.lines();
            log();
            if (done())
                return ::testing::AssertionSuccess();
            if (!advertising.isEmpty())
                m_peer.post(advertising);
            QCoreApplication::processEvents();
            testsupport::pause(250ms);
        }
        if (done())
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "not within " << limit.count() << " ms; the window showed:\n"
                                             << m_tree.list().toStdString() << "\nthe log's end:\n"
                                             << log().right(3000).toStdString();
    }

    // The catalogue of the language the road reads the window in: English unless it chooses
    // another.
    const testsupport::Catalogue& words() const { return m_language ? *m_language : m_english; }
    // A text of the window as it reads in the road's language, by its source in the catalogue;
    // with a count written in.
    QString say(const QString& source) const { return words().text(source); }
    QString say(const QString& source, int count) const { return words().text(source, count); }

    bool shows(const QString& role, const QString& text) { return m_tree.find(role, text).has_value(); }
    // The same for a text however its accents are composed.
    bool showsComposed(const QString& role, const QString& text)
    {
        const QList<testsupport::AccessibleElement> showing = m_tree.showing();
        return std::any_of(showing.begin(), showing.end(), [&](const testsupport::AccessibleElement& element) {
            return element.role == role
                && element.name.normalized(QString::NormalizationForm_C)
                == text.normalized(QString::NormalizationForm_C);
        });
    }
    // Escape closes the Manage sheet: its dialog goes, so that nothing under it is clicked while
    // it still covers it.
    void closeSheet()
    {
        m_app.key(QStringLiteral("Escape"));
        ASSERT_TRUE(within(10s, [this] {
            return !shows(QStringLiteral("dialog"), say(QStringLiteral("Manage Devices and Storage")));
        })) << "the sheet stayed open";
    }
    // The window's bottom right corner, in its coordinates: no control of the grid or the sheet
    // is there.
    QPoint corner() const { return QPoint(m_frame.width() - 12, m_frame.height() - 12); }
    // Waits for an item of the role and text, the camera advertising meanwhile.
    ::testing::AssertionResult waitFor(const QString& role, const QString& text, std::chrono::milliseconds limit = 30s)
    {
        return within(limit, [&] { return shows(role, text); })
            << "(waiting for the " << role.toStdString() << " \"" << text.toStdString() << "\")";
    }

    // Where the tree places an item of the role and text, in the window's coordinates; fails the
    // test without one.
    QRect placeOf(const QString& role, const QString& text)
    {
        const std::optional<testsupport::AccessibleElement> found = m_tree.find(role, text);
        EXPECT_TRUE(found) << "no " << role.toStdString() << " \"" << text.toStdString() << "\"; what showed:\n"
                           << m_tree.list().toStdString();
        return found ? found->extents.translated(-m_frame.topLeft()) : QRect();
    }
    // Clicks the item of the role and text where the tree places it, `times` times in a row.
    void press(const QString& role, const QString& text, int times = 1)
    {
        const QRect place = placeOf(role, text);
        ASSERT_FALSE(place.isEmpty());
        m_app.click(place.center(), times);
    }
    // The window's picture now, as road-<n>-<step>.png, once its last change has been drawn. In a
    // language of the road's choice, no text of the window may show in English where the catalogue
    // has, or should have, the language's own.
    void shot(const QString& road, const QString& step)
    {
        testsupport::pause(500ms);
        m_app.shot(road + u'-' + step);
        if (m_language) {
            const QStringList english = m_language->englishIn(m_tree.showing());
            EXPECT_TRUE(english.isEmpty()) << road.toStdString() << "-" << step.toStdString() << " shows in English:\n"
                                           << english.join(u'\n').toStdString();
        }
    }

    // Where the window shows a shot's colour: the bounding box of the pixels near it below the
    // toolbar.
    static QRect areaOf(const QImage& image, const QColor& colour)
    {
        QRect found;
        for (int y = toolbarBottom; y < image.height(); y += 2)
            for (int x = 0; x < image.width(); x += 2) {
                const QColor drawn = image.pixelColor(x, y);
                if (std::abs(drawn.red() - colour.red()) < 24 && std::abs(drawn.green() - colour.green()) < 24
                    && std::abs(drawn.blue() - colour.blue()) < 24)
                    found |= QRect(x, y, 2, 2);
            }
        return found;
    }
    // Clicks a shot's tile in the grid once the grid rests: its colour's area the size of a tile
    // and the same in two pictures in a row.
    void clickTile(const Shot& shot)
    {
        QRect area;
        ASSERT_TRUE(within(10s,
                           [&] {
                               const QRect now = areaOf(m_app.grab(), shot.colour);
                               const bool resting =
                                   now == area && now.width() > 40 && now.width() < m_frame.width() / 2;
                               area = now;
                               return resting;
                           }))
            << "no resting tile of " << shot.path.toStdString() << "; its colour covers " << area.width() << "×"
            << area.height() << " at " << area.x() << "," << area.y();
        m_app.click(area.center());
    }
    // Escape closes the preview back to the grid.
    void closePreview()
    {
        m_app.key(QStringLiteral("Escape"));
        ASSERT_TRUE(within(10s, [this] { return !shows(QStringLiteral("push button"), QStringLiteral("Photo Info")); }))
            << "the preview stayed open";
    }

    // The shots whose pictures the window shows now, by path.
    QStringList shownShots()
    {
        const QImage image = m_app.grab();
        QStringList shown;
        for (const Shot& shot : shots)
            if (const QRect area = areaOf(image, shot.colour); area.width() > 40 && area.height() > 40)
                shown.append(shot.path);
        return shown;
    }
    static QStringList allPaths()
    {
        QStringList paths;
        for (const Shot& shot : shots)
            paths.append(shot.path);
        return paths;
    }

    // The camera's folder in a vault folder (the home's by default), as placement names it from
    // what the camera reports.
    QString cameraFolder(const QString& folder) const
    {
        return folder + u'/'
            + kit::cameraFolderName(QStringLiteral("ILCE-EMU"), QStringLiteral("00000000EMU0001"), m_identifier);
    }
    QString cameraFolder() const { return cameraFolder(vault()); }
    // Every file below a vault folder outside its hidden folders, by path relative to the
    // camera's folder there.
    std::map<QString, QByteArray> filesBelow(const QString& folder) const
    {
        std::map<QString, QByteArray> found;
        QDirIterator walk(folder, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (walk.hasNext()) {
            const QString path = QDir(folder).relativeFilePath(walk.next());
            if (!path.startsWith(u'.'))
                found[QDir(cameraFolder(folder)).relativeFilePath(walk.filePath())] =
                    fixture::readFile(walk.filePath());
        }
        return found;
    }
    std::map<QString, QByteArray> vaultFiles() const { return filesBelow(vault()); }

    // The computer's working copy of the vault's index, or none before it has one.
    QString workingCopy() const
    {
        const QString copies = computer().support() + QStringLiteral("/Copies");
        const QStringList found = QDir(copies).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        return found.size() == 1 ? copies + u'/' + found.first() + QStringLiteral("/library.sqlite") : QString();
    }
    // The files the index lists, by path on the card.
    QStringList indexedFiles() const
    {
        QStringList paths;
        for (const QStringList& row : query(workingCopy(), "SELECT path FROM files ORDER BY path"))
            paths.append(row.value(0));
        return paths;
    }

    // The guide's vault page: "Choose Vault…" opens the sheet's Vault page, where the home
    // folder, the first of the places, is opened; a new folder is made there and named m_folder,
    // picked and used. The sheet is left open on the Vault page, which shows the vault in use
    // inside the home folder as "~/".
    void chooseFolderVault(const QString& road)
    {
        // The guide opens on its first page, the permissions, its chevrons naming the others.
        for (const auto& [role, source] :
             {std::pair {"label", "Allow Brimstow to Find Your Camera"},
              std::pair {"push button", "Review Permissions…"}, std::pair {"push button", "Vault"}})
            ASSERT_TRUE(waitFor(QString::fromLatin1(role), say(QString::fromUtf8(source))));
        shot(road, QStringLiteral("guide"));
        ASSERT_NO_FATAL_FAILURE(press(QStringLiteral("push button"), say(QStringLiteral("Vault"))));
        ASSERT_TRUE(waitFor(QStringLiteral("push button"), say(QStringLiteral("Choose Vault…"))));
        ASSERT_NO_FATAL_FAILURE(press(QStringLiteral("push button"), say(QStringLiteral("Choose Vault…"))));
        // The sheet's dialog, and in it the Vault page's list of places.
        ASSERT_TRUE(waitFor(QStringLiteral("dialog"), say(QStringLiteral("Manage Devices and Storage"))));
        ASSERT_TRUE(waitFor(QStringLiteral("push button"), QStringLiteral("home")));
        m_timeline.mark(QStringLiteral("Vault page open"));
        shot(road, QStringLiteral("vault-page"));
        ASSERT_NO_FATAL_FAILURE(press(QStringLiteral("push button"), QStringLiteral("home"), 2));
        ASSERT_TRUE(waitFor(QStringLiteral("push button"), say(QStringLiteral("New Folder"))));
        ASSERT_TRUE(within(10s, [this] { return !shows(QStringLiteral("push button"), QStringLiteral("/")); }))
            << "the home folder did not open";
        ASSERT_NO_FATAL_FAILURE(press(QStringLiteral("push button"), say(QStringLiteral("New Folder"))));
        // Its name field opens with the focus, holding the name it was made with, selected: the
        // name is typed over.
        ASSERT_TRUE(within(10s, [this] {
            const std::optional<testsupport::AccessibleElement> field =
                m_tree.find(QStringLiteral("text"), say(QStringLiteral("New Folder")));
            return field && field->focused;
        })) << m_tree.list().toStdString();
        m_app.type(m_folder);
        m_app.key(QStringLiteral("Return"));
        ASSERT_TRUE(waitFor(QStringLiteral("label"), m_folder));
        ASSERT_NO_FATAL_FAILURE(press(QStringLiteral("label"), m_folder));
        ASSERT_TRUE(waitFor(QStringLiteral("push button"), say(QStringLiteral("Use as Vault"))));
        shot(road, QStringLiteral("vault-picked"));
        ASSERT_NO_FATAL_FAILURE(press(QStringLiteral("push button"), say(QStringLiteral("Use as Vault"))));
        ASSERT_TRUE(waitFor(QStringLiteral("label"), QStringLiteral("~/") + m_folder));
        EXPECT_TRUE(QFile::exists(vault() + QStringLiteral("/.brimstow"))) << "the folder is made a vault";
        m_timeline.mark(QStringLiteral("vault chosen"));
        shot(road, QStringLiteral("vault-chosen"));
    }

    // With a vault in use and the sheet closed, the guide is on pairing: its "Pair Camera…" opens
    // the Devices page, which looks for a camera in pairing mode and finds it once the camera
    // advertises it; Pair pairs it, and the page shows its block by its catalogue name and
    // firmware. The sheet is left open on the Devices page.
    void pairCamera(const QString& road)
    {
        ASSERT_TRUE(waitFor(QStringLiteral("push button"), say(QStringLiteral("Pair Camera…"))));
        ASSERT_NO_FATAL_FAILURE(press(QStringLiteral("push button"), say(QStringLiteral("Pair Camera…"))));
        ASSERT_TRUE(waitFor(QStringLiteral("label"), say(QStringLiteral("Looking for Camera"))));
        shot(road, QStringLiteral("looking-for-camera"));
        ASSERT_TRUE(within(
            60s, [this] { return shows(QStringLiteral("push button"), say(QStringLiteral("Pair"))); }, pairingMode));
        EXPECT_TRUE(shows(QStringLiteral("label"), QStringLiteral("α7 IV"))) << m_tree.list().toStdString();
        shot(road, QStringLiteral("camera-found"));
        ASSERT_NO_FATAL_FAILURE(press(QStringLiteral("push button"), say(QStringLiteral("Pair"))));
        ASSERT_TRUE(m_peer.waitFor(QStringLiteral("pair"), 20s)) << "Pair asked nothing of the camera";
        ASSERT_TRUE(
            waitFor(QStringLiteral("label"),
                    say(QStringLiteral("%1 · Firmware %2")).arg(QStringLiteral("α7 IV"), QStringLiteral("2.01")), 60s));
        m_timeline.mark(QStringLiteral("camera paired"));
        shot(road, QStringLiteral("camera-paired"));
    }

    // On the sheet, the Sync page's "Auto Import New Photos" switched on: its check box reads
    // checked.
    void switchOnAutomaticImport()
    {
        const QString autoImport = say(QStringLiteral("Auto Import New Photos"));
        ASSERT_NO_FATAL_FAILURE(press(QStringLiteral("push button"), say(QStringLiteral("Sync"))));
        ASSERT_TRUE(waitFor(QStringLiteral("check box"), autoImport));
        ASSERT_NO_FATAL_FAILURE(press(QStringLiteral("check box"), autoImport));
        ASSERT_TRUE(within(10s, [&] {
            const std::optional<testsupport::AccessibleElement> box =
                m_tree.find(QStringLiteral("check box"), autoImport);
            return box && box->checked;
        })) << "the check box does not read checked";
        m_timeline.mark(QStringLiteral("automatic import on"));
    }

    // The first start of a new user, up to every shot in the vault: the guide, the vault chosen
    // on the sheet's Vault page, the camera paired on its Devices page, the automatic import
    // switched on in its Sync page, the shots coming in while the toolbar and the Sync page say
    // so. The sheet is left closed over the grid.
    void firstStart(const QString& road);

    // The system bus of a peer that keeps its own (Avahi's), given by a road before SetUp; a new
    // one when empty.
    QString m_peersBus;
    QTemporaryDir m_root;
    Timeline m_timeline {QString::fromUtf8(::testing::UnitTest::GetInstance()->current_test_info()->name())};
    Namespaces m_spaces;
    SystemBus m_bus;
    std::unique_ptr<CameraSide> m_side;
    testsupport::CameraPeer m_peer;
    NetworkManagerMock m_network;
    testsupport::TrayHost m_tray;
    testsupport::AccessibleTree m_tree;
    testsupport::AppWindow m_app;
    QUuid m_identifier;
    std::map<QString, QByteArray> m_bytes;
    QRect m_frame;
    // What every run printed, and where the last run's output begins.
    QString m_output;
    qsizetype m_logStart = 0;
    // The window's texts in English, and in the language the road chooses instead, if any.
    testsupport::Catalogue m_english {QStringLiteral("en")};
    std::optional<testsupport::Catalogue> m_language;
    // The name the user gives the vault's folder, in the home.
    QString m_folder = QStringLiteral("Vault");
};

// The entry of the program of window roads: the screenshots are grabbed from the display the
// application is shown on.
inline int runWindowRoads(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "xcb");
    display() = qgetenv("DISPLAY");
    QGuiApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    const int failed = RUN_ALL_TESTS();
    // A road asked for by a name that none has (renamed, misspelt) fails rather than passes empty.
    if (::testing::UnitTest::GetInstance()->test_to_run_count() == 0) {
        std::fprintf(stderr, "No road matches the filter.\n");
        return 1;
    }
    return failed;
}

} // namespace road
