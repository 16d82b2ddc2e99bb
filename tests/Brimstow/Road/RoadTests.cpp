// The whole road in the running application: the real `brimstow` binary, offscreen (or in a
// window on a display of the test's own where its views are read), against peers the test starts
// itself, checked from outside as a user would see it: the files in the vault, the vault's index,
// what the window shows, the application's log and its databases. Needs root (network
// namespaces, the SSH account); in CI nothing here skips.
#include "GLibBuses.h"
#include "Pairing.h"
#include "RoadPeers.h"
#include "RunningApp.h"
#include "Timeline.h"

#include "Brimstow/Model/DaySections.h"
#include "Brimstow/Transfers/DownloadEngine.h"

#include "BrimstowKit/CameraLink/CameraList.h"
#include "BrimstowKit/CameraLink/CameraStore.h"
#include "BrimstowKit/Library/VaultLibrary.h"
#include "BrimstowKit/Platform/BlueZCentral.h"
#include "BrimstowKit/Platform/SecretStore.h"
#include "BrimstowKit/Remote/RemotePasswords.h"
#include "BrimstowKit/Storage/AppDatabase.h"
#include "BrimstowKit/Storage/LibraryDatabase.h"
#include "BrimstowKit/Storage/SQLite.h"
#include "BrimstowKit/Vault/Vault.h"
#include "IndexQuery.h"

#include "BrimstowKit/CameraLink/BlueZMock.h"
#include "BrimstowKit/Remote/SambaShare.h"
#include "BrimstowKit/Shots/MediaFixture.h"
#include "support/AccessibleTree.h"
#include "support/AppWindow.h"
#include "support/NetworkManagerMock.h"
#include "support/ScratchMount.h"
#include "support/SessionKeyring.h"
#include "support/SkipUnlessCI.h"
#include "support/VirtualDisplay.h"

#include <QBluetoothAddress>
#include <QBluetoothLocalDevice>
#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <utime.h>

#include <algorithm>
#include <map>
#include <thread>

using namespace std::chrono_literals;
using road::RunningApp;

namespace {

using road::poweredOn;

void setTime(const QString& path, qint64 seconds)
{
    const utimbuf times {seconds, seconds};
    ::utime(QFile::encodeName(path).constData(), &times);
}

// One file on a card: its path on the card, its capture time (seconds since 1970) and its bytes.
struct CardFile {
    int card = 1;
    QString path;
    qint64 time = 0;
    QByteArray bytes;
};

class RoadTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (::geteuid() != 0)
            SKIP_UNLESS_CI("the roads need root for their network namespaces and the camera's SSH account");
        if (!QFile::exists(QStringLiteral(BRIMSTOW_APP)))
            FAIL() << "the application binary is not built";
        ASSERT_TRUE(m_root.isValid());
        ASSERT_TRUE(m_spaces.up()) << "cannot make the network namespaces";
        m_timeline.mark(QStringLiteral("namespaces up"));
        if (!m_bus.start())
            SKIP_UNLESS_CI("dbus-daemon is not installed (tools/packages/cameralink.list)");
        if (!testsupport::SessionKeyring::shared().ready())
            SKIP_UNLESS_CI("gnome-keyring does not run on its private session bus (tools/packages/road.list)");
        // libsecret's connection to the session bus would end this process with SIGTERM when the
        // bus goes, which the end of the test's namespaces brings about.
        road::outliveTheBuses();
        makeCards();
        m_side = std::make_unique<road::CameraSide>(m_spaces, QStringList {card(1), card(2)});
        if (!m_side->start(m_root.filePath(QStringLiteral("camera.jsonl"))))
            SKIP_UNLESS_CI("the camera's sshd, emulator or SSDP responder does not start: "
                           + (m_side->server ? m_side->server->why() : std::string()));
        if (!m_peer.start({QStringLiteral("--paired")}))
            SKIP_UNLESS_CI("the scripted camera does not start: " + m_peer.errors().toStdString());
        m_peer.send(road::credentialsCommand(*m_side->server));
        m_identifier = kit::BlueZCentral::identifierOf(QBluetoothLocalDevice().address(),
                                                       QBluetoothAddress(testsupport::CameraPeer::address));
        m_timeline.mark(QStringLiteral("peers up"));
    }

    QString card(int slot) const { return m_root.filePath(QStringLiteral("card%1").arg(slot)); }
    QString vault() const { return m_vault; }

    // Two cards of real pictures and clips, over three days.
    void makeCards()
    {
        const qint64 day = 86'400;
        const qint64 first = 1'777'600'000; // 2026-05-01, in the afternoon
        const QList<std::tuple<int, QString, qint64>> files {
            {1, QStringLiteral("DCIM/100MSDCF/DSC00001.JPG"), first},
            {1, QStringLiteral("DCIM/100MSDCF/DSC00002.HIF"), first + 60},
            {1, QStringLiteral("PRIVATE/M4ROOT/CLIP/C0001.MP4"), first + day},
            {2, QStringLiteral("DCIM/100MSDCF/DSC00003.JPG"), first + 2 * day},
            {2, QStringLiteral("PRIVATE/M4ROOT/CLIP/C0002.MP4"), first + 2 * day + 60},
        };
        for (const auto& [slot, path, time] : files) {
            const QString full = card(slot) + u'/' + path;
            QDir().mkpath(QFileInfo(full).path());
            const QDateTime taken = QDateTime::fromSecsSinceEpoch(time, Qt::UTC);
            if (path.endsWith(QLatin1String(".JPG"))) {
                ASSERT_TRUE(fixture::writeJpeg(full, fixture::picture(320, 240)));
                fixture::tagExif(full,
                                 {{"Exif.Photo.DateTimeOriginal", taken.toString("yyyy:MM:dd HH:mm:ss").toStdString()},
                                  {"Exif.Image.Model", "ILCE-7M4"}});
            } else if (path.endsWith(QLatin1String(".HIF"))) {
                if (!fixture::canWriteHeif())
                    SKIP_UNLESS_CI("libheif has no HEVC encoder (tools/packages/shots.list)");
                ASSERT_TRUE(fixture::writeHeif(full, fixture::picture(320, 240)));
            } else {
                ASSERT_TRUE(fixture::writeMp4(full, taken.toString(Qt::ISODate)));
            }
            setTime(full, time);
            m_files.push_back({slot, path, time, fixture::readFile(full)});
        }
    }

    // A new vault in an empty folder, as the vault folder chooser makes it.
    kit::AppDatabase::Place folderVault() const
    {
        QDir().mkpath(vault());
        return kit::AppDatabase::Folder {kit::Vault::open(vault()).url(), {}, {}};
    }

    // The computer as the views not built yet would leave it: the camera paired (its record in
    // the camera list, its SSH password in the keyring), the vault chosen, the automatic import on.
    void pair(const road::Computer& computer, const kit::AppDatabase::Place& place)
    {
        road::pair(computer, place, m_identifier, *m_side->server);
        ASSERT_FALSE(fixture::readFile(computer.support() + QStringLiteral("/cameras.json"))
                         .contains(m_side->server->password().toUtf8()));
    }

    // Starts the application and waits for `text` in what it prints, advertising the camera
    // meanwhile as a camera that is switched on does.
    ::testing::AssertionResult advertiseUntil(RunningApp& app, const QByteArray& text, std::chrono::milliseconds limit)
    {
        return app.waitFor(text, limit, [this] {
            m_peer.post(QStringLiteral("advertise ") + QString::fromLatin1(poweredOn.toHex()));
        });
    }

    // Every file below the folder outside its hidden folders, by path relative to it.
    static std::map<QString, QByteArray> filesBelow(const QString& folder)
    {
        std::map<QString, QByteArray> found;
        QDirIterator walk(folder, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (walk.hasNext()) {
            const QString path = QDir(folder).relativeFilePath(walk.next());
            if (!path.startsWith(u'.'))
                found[path] = fixture::readFile(walk.filePath());
        }
        return found;
    }
    std::map<QString, QByteArray> vaultFiles() const { return filesBelow(vault()); }

    // The vault's lease is this computer's while it runs.
    void expectLeaseHeld(const road::Computer& computer) const
    {
        const QByteArray holder =
            fixture::readFile(computer.support() + QStringLiteral("/vault-lease-holder")).trimmed();
        EXPECT_FALSE(holder.isEmpty());
        EXPECT_TRUE(fixture::readFile(vault() + QStringLiteral("/.brimstow/lease.json")).contains(holder));
    }

    // The log's lines of each step of a road over the LAN, from the lease to the index's write-back.
    QList<QByteArray> lanLines() const
    {
        return {"Holding the lease of the vault.",
                "Checked the vault: 0 files, 0 to add, 0 to forget.",
                "Camera " + shortID() + " linkUp: ",
                "Camera " + shortID() + " answers on the LAN at 10.77.0.1.",
                " operations. Model ILCE-EMU, serial 00000000EMU0001.",
                "Contents session opened. Vendor version=",
                "Wrote the index of the vault back."};
    }

    // The index published in the vault, or none when there is not exactly one.
    QString publishedIndex() const
    {
        const QStringList published =
            QDir(vault() + QStringLiteral("/.brimstow")).entryList({QStringLiteral("library-*.sqlite")}, QDir::Files);
        return published.size() == 1 ? vault() + QStringLiteral("/.brimstow/") + published.first() : QString();
    }

    // The computer's working copy of the vault's index, or none before it has one.
    static QString workingCopy(const road::Computer& computer)
    {
        const QStringList copies =
            QDir(computer.support() + QStringLiteral("/Copies")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        return copies.size() == 1
            ? computer.support() + QStringLiteral("/Copies/") + copies.first() + QStringLiteral("/library.sqlite")
            : QString();
    }

    // The first 8 characters of the camera's identifier, as the log names it.
    QByteArray shortID() const { return m_identifier.toString(QUuid::WithoutBraces).left(8).toUpper().toLatin1(); }

    // The camera's folder in the vault, as placement names it from what the camera reports.
    QString cameraFolder() const
    {
        return kit::cameraFolderName(QStringLiteral("ILCE-EMU"), QStringLiteral("00000000EMU0001"), m_identifier);
    }

    // Every card file is in the vault under its place, byte for byte and once; the published
    // index has every shot with its file, capture time, backup and thumbnail, over three days.
    // What the vault holds once every shot is backed up: each card file under its place.
    std::map<QString, QByteArray> expectedVault() const
    {
        std::map<QString, QByteArray> expected;
        for (const CardFile& file : m_files)
            expected[cameraFolder() + u'/' + file.path] = file.bytes;
        return expected;
    }

    void expectEveryShotBackedUp() const
    {
        const std::map<QString, QByteArray> expected = expectedVault();
        const std::map<QString, QByteArray> found = vaultFiles();
        EXPECT_EQ(found.size(), expected.size());
        for (const auto& [path, bytes] : expected) {
            const auto there = found.find(path);
            if (there == found.end()) {
                QStringList paths;
                for (const auto& entry : found)
                    paths.append(entry.first);
                FAIL() << path.toStdString() << " is not among " << paths.join(u' ').toStdString();
            }
            EXPECT_TRUE(there->second == bytes) << path.toStdString();
        }
        const QString index = publishedIndex();
        ASSERT_FALSE(index.isEmpty()) << "the index is published in the vault";
        const auto rows = road::query(index,
                                      "SELECT i.created, f.path, f.slot, b.path, b.size, t.pack"
                                      " FROM items i JOIN files f ON f.item_key = i.key"
                                      " LEFT JOIN backups b ON b.item_key = i.key AND b.version = f.version"
                                      " LEFT JOIN thumbs t ON t.item_key = i.key ORDER BY i.created");
        ASSERT_EQ(rows.size(), qsizetype(m_files.size()));
        for (qsizetype i = 0; i < rows.size(); ++i) {
            const CardFile& file = m_files[size_t(i)];
            const QStringList& row = rows[i];
            EXPECT_EQ(row[0].toLongLong(), file.time * 1000) << file.path.toStdString();
            EXPECT_EQ(row[1], file.path);
            EXPECT_EQ(row[2].toInt(), file.card);
            EXPECT_EQ(row[3], cameraFolder() + u'/' + file.path);
            EXPECT_EQ(row[4].toLongLong(), file.bytes.size());
            EXPECT_FALSE(row[5].isEmpty()) << "no thumbnail for " << file.path.toStdString();
            EXPECT_TRUE(QFile::exists(vault() + QStringLiteral("/.brimstow/thumbs/") + row[5]));
        }
        expectListedByDay(index);
    }

    // The gallery's listing of the published index has a section for each capture day, oldest
    // first here, with that day's photos and videos.
    void expectListedByDay(const QString& index) const
    {
        std::map<qint64, std::pair<int, int>> expected;
        for (const CardFile& file : m_files) {
            auto& [photos, videos] = expected[file.time / 86'400];
            ++(file.path.endsWith(QLatin1String(".MP4")) ? videos : photos);
        }
        // A copy, so that opening it leaves the vault's file as it was.
        const QString copy = m_root.filePath(QStringLiteral("listed.sqlite"));
        QFile::remove(copy);
        ASSERT_TRUE(QFile::copy(index, copy));
        const app::Listing listing = app::buildDaySections(kit::LibraryDatabase(copy).allItems());
        std::vector<std::pair<QDateTime, std::pair<int, int>>> sections;
        for (const app::DaySection& section : listing.sections)
            sections.emplace_back(section.id, std::pair(section.photos, section.videos));
        std::sort(sections.begin(), sections.end());
        std::vector<std::pair<int, int>> found;
        for (const auto& section : sections)
            found.push_back(section.second);
        std::vector<std::pair<int, int>> days;
        for (const auto& day : expected)
            days.push_back(day.second);
        EXPECT_EQ(found, days);
    }

    // A shot of noise larger than two reads on the last day of card 2, so that a break inside it
    // keeps a part; its path on the card.
    QString addLargeShot()
    {
        QImage noise(4000, 3000, QImage::Format_RGB32);
        QRandomGenerator random(34);
        for (int y = 0; y < noise.height(); ++y)
            random.fillRange(reinterpret_cast<quint32*>(noise.scanLine(y)), noise.width());
        const CardFile large {2, QStringLiteral("DCIM/100MSDCF/DSC00004.JPG"), m_files.back().time + 60, {}};
        const QString largePath = card(2) + u'/' + large.path;
        EXPECT_TRUE(fixture::writeJpeg(largePath, noise, 100));
        const QString taken = QDateTime::fromSecsSinceEpoch(large.time, Qt::UTC).toString("yyyy:MM:dd HH:mm:ss");
        fixture::tagExif(largePath,
                         {{"Exif.Photo.DateTimeOriginal", taken.toStdString()}, {"Exif.Image.Model", "ILCE-7M4"}});
        setTime(largePath, large.time);
        m_files.push_back(large);
        m_files.back().bytes = fixture::readFile(largePath);
        EXPECT_GT(m_files.back().bytes.size(), 2 * app::DownloadEngine::chunkSize);
        return large.path;
    }

    // Whether the camera was asked for a content read that starts past byte 0: a download that
    // resumed where its kept part ends.
    static bool resumedARead(const QString& requests)
    {
        for (const QByteArray& line : fixture::readFile(requests).split('\n')) {
            const QJsonObject entry = QJsonDocument::fromJson(line).object();
            const QJsonArray params = entry[QStringLiteral("params")].toArray();
            if (entry[QStringLiteral("op")] == QStringLiteral("0x923D") && params.size() == 5
                && (params[2].toInteger() | (params[3].toInteger() << 32)) > 0)
                return true;
        }
        return false;
    }

    // The values of the camera's hotspot-ending control sent to the camera, in their order, as
    // the hex of their data; a request with other parameters shows as "bad parameters".
    static QStringList hotspotEndings(const QString& requests)
    {
        QStringList values;
        for (const QByteArray& line : fixture::readFile(requests).split('\n')) {
            const QJsonObject entry = QJsonDocument::fromJson(line).object();
            if (entry[QStringLiteral("op")] != QStringLiteral("0x9207"))
                continue;
            const bool parameters = entry[QStringLiteral("params")].toArray() == QJsonArray {0xD308, 1};
            values.append(parameters ? entry[QStringLiteral("data")].toString() : QStringLiteral("bad parameters"));
        }
        return values;
    }

    void advertise() { m_peer.post(QStringLiteral("advertise ") + QString::fromLatin1(poweredOn.toHex())); }

    // The end of a road broken mid-download: every shot reaches the vault, a read after the
    // break starts where the kept part ends, and after the quit every file is there once.
    void expectResumedToTheEnd(RunningApp& app, const QString& requests)
    {
        ASSERT_TRUE(app.waitUntil([&] { return vaultFiles() == expectedVault(); }, 180s, [this] { advertise(); }))
            << app.output().toStdString();
        m_timeline.mark(QStringLiteral("every shot in the vault"));
        EXPECT_TRUE(resumedARead(requests));
        app.quit();
        m_timeline.mark(QStringLiteral("application quit"));
        expectEveryShotBackedUp();
    }

    // The same camera with no LAN: asked over Bluetooth, it starts its access point, this
    // computer joins it through NetworkManager, downloads everything over it, then ends the
    // hotspot and goes back to the network it was on. How the camera takes the end of its
    // hotspot (`misbehaviours` of the emulator) is its own business; this computer says which it
    // was in `ended`.
    void overTheCamerasAccessPoint(const QStringList& misbehaviours, const QByteArray& ended)
    {
        const QString requests = m_root.filePath(QStringLiteral("access-point.jsonl"));
        ASSERT_TRUE(m_spaces.addAccessPoint());
        ASSERT_TRUE(m_side->startOnAccessPoint(requests, misbehaviours));
        ASSERT_TRUE(m_spaces.setLink(false)) << "the camera leaves its LAN";
        NetworkManagerMock network;
        ASSERT_NO_FATAL_FAILURE(network.start(m_bus.address()));
        const QString device = network.addWiFi(road::Namespaces::wifiInterface);
        const QString home = network.homeConnection(device);
        network.activeOver(device, home, QStringLiteral("homeActive"),
                           QStringLiteral("/org/freedesktop/NetworkManager/AccessPoint/homeAP"));
        network.addAccessPoint(device, QStringLiteral("camAP"), QStringLiteral("DIRECT-cam"));
        network.addVolatileActivation();
        m_timeline.mark(QStringLiteral("access point and NetworkManager up"));

        road::Computer computer(m_root.filePath(QStringLiteral("computer")));
        pair(computer, folderVault());
        QSettings settings(computer.preferences(), QSettings::IniFormat);
        settings.setValue(QStringLiteral("allowHotspot"), true);
        settings.sync();
        RunningApp app(computer, m_bus.address());
        m_timeline.mark(QStringLiteral("application started"));

        ASSERT_TRUE(advertiseUntil(app, "Camera " + shortID() + ": connected over its own Wi-Fi.", 120s))
            << app.output().toStdString();
        m_timeline.mark(QStringLiteral("channel open over the access point"));
        EXPECT_NE(network.activeSettings(device), home) << "on the camera's network";
        ASSERT_TRUE(app.waitFor("Card has 5 new shots.", 30s)) << app.output().toStdString();
        m_timeline.mark(QStringLiteral("both cards listed"));
        ASSERT_TRUE(app.waitUntil([&] { return vaultFiles() == expectedVault(); }, 120s)) << app.output().toStdString();
        m_timeline.mark(QStringLiteral("every shot in the vault"));
        expectLeaseHeld(computer);

        // Done: the hotspot is ended through the session and this computer is back on its network.
        ASSERT_TRUE(app.waitUntil([&] { return network.activeSettings(device) == home; }, 120s))
            << app.output().toStdString();
        m_timeline.mark(QStringLiteral("back on the previous network"));
        ASSERT_TRUE(app.waitFor("Wrote the index of the vault back.", 30s)) << app.output().toStdString();
        m_timeline.mark(QStringLiteral("index published"));
        app.quit();
        m_timeline.mark(QStringLiteral("application quit"));

        const QByteArray said = app.output();
        for (const QByteArray& line : QList<QByteArray> {
                 "Holding the lease of the vault.", "Camera " + shortID() + ": joined its Wi-Fi through Brimstow.",
                 "Camera " + shortID() + ": left its Wi-Fi for the previous network.",
                 QByteArray("Contents session opened. Vendor version=")})
            EXPECT_TRUE(said.contains(line)) << line.toStdString() << "\n" << said.toStdString();
        EXPECT_TRUE(said.contains("Camera " + shortID() + ": " + ended)) << ended.toStdString() << "\n"
                                                                         << said.toStdString();
        EXPECT_FALSE(said.contains("connected over the LAN")) << said.toStdString();
        EXPECT_FALSE(said.contains("failed")) << said.toStdString();
        // One join, through a connection that is never saved, and one leave back to the previous.
        EXPECT_EQ(network.callCount(QStringLiteral("AddAndActivateConnection2")), 1);
        EXPECT_EQ(network.callCount(QStringLiteral("DeactivateConnection")), 1);
        EXPECT_EQ(network.callCount(QStringLiteral("ActivateConnection")), 1);
        // The join went to the network name and with the password that the camera handed over
        // Bluetooth.
        EXPECT_EQ(network.volatileJoins(),
                  (QList<std::pair<QByteArray, QString>> {{"DIRECT-cam", QStringLiteral("hotspot-secret")}}));
        // The camera was asked over Bluetooth to start its access point, and its end came over the
        // session: the press and the release.
        EXPECT_TRUE(m_peer.saw(QStringLiteral("write CC08 01"))) << m_peer.lines().join(u'\n').toStdString();
        EXPECT_EQ(hotspotEndings(requests), (QStringList {QStringLiteral("0200"), QStringLiteral("0100")}))
            << fixture::readFile(requests).toStdString();

        expectEveryShotBackedUp();
    }

    QTemporaryDir m_root;
    // The vault's folder on this computer's disk: a folder of its own, or the share's folder.
    QString m_vault = m_root.filePath(QStringLiteral("vault"));
    road::Timeline m_timeline {QString::fromUtf8(::testing::UnitTest::GetInstance()->current_test_info()->name())};
    road::Namespaces m_spaces;
    road::SystemBus m_bus;
    std::unique_ptr<road::CameraSide> m_side;
    testsupport::CameraPeer m_peer;
    QUuid m_identifier;
    std::vector<CardFile> m_files;
};

TEST_F(RoadTest, OverTheLANIntoAFolderVault)
{
    // The application in a window on a display of this test's own, its views read through its
    // accessibility tree.
    testsupport::VirtualDisplay display;
    if (!display.start())
        SKIP_UNLESS_CI("Xvfb does not start here (tools/packages/test.list)");
    testsupport::AccessibleTree tree;
    if (const QString failure = tree.start(); !failure.isEmpty())
        SKIP_UNLESS_CI(failure.toStdString());
    QProcessEnvironment desktop;
    display.enter(desktop);
    testsupport::AccessibleTree::expose(desktop);
    // The camera sends the bytes of its files at 4 KB a second: the cards' ten kilobytes of shots
    // take seconds to come in, long enough for the Sync page to be read while they do.
    ASSERT_TRUE(m_side->restartEmulator(m_root.filePath(QStringLiteral("camera.jsonl")), {QStringLiteral("rate:4")}));

    road::Computer computer(m_root.filePath(QStringLiteral("computer")));
    pair(computer, folderVault());
    RunningApp app(computer, m_bus.address(), desktop);
    tree.follow(app.processId());
    m_timeline.mark(QStringLiteral("application started"));

    // Before the camera is noticed, the user opens the Manage sheet (Ctrl+, with the pointer on
    // the window, which has the keyboard's focus without a window manager) and its Sync page.
    ASSERT_TRUE(tree.waitFor(QStringLiteral("push button"), QStringLiteral("Camera details")));
    const auto pointAt = [&](QPoint at) {
        // The pointer comes to rest before anything is pressed.
        testsupport::xdotool({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y())},
                             display.name());
        testsupport::pause(300ms);
    };
    const std::optional<testsupport::AccessibleElement> frame = tree.find(QStringLiteral("frame"), QString());
    ASSERT_TRUE(frame) << tree.list().toStdString();
    pointAt(frame->extents.center());
    testsupport::xdotool({QStringLiteral("key"), QStringLiteral("ctrl+comma")}, display.name());
    ASSERT_TRUE(tree.waitFor(QStringLiteral("dialog"), QStringLiteral("Manage Devices and Storage")));
    const std::optional<testsupport::AccessibleElement> tab =
        tree.find(QStringLiteral("push button"), QStringLiteral("Sync"));
    ASSERT_TRUE(tab) << tree.list().toStdString();
    pointAt(tab->extents.center());
    testsupport::xdotool({QStringLiteral("click"), QStringLiteral("1")}, display.name());
    ASSERT_TRUE(tree.waitFor(QStringLiteral("check box"), QStringLiteral("Auto Import New Photos")));
    EXPECT_TRUE(tree.find(QStringLiteral("label"), QStringLiteral("Up to Date"))) << tree.list().toStdString();
    m_timeline.mark(QStringLiteral("Sync page open"));

    // What the Sync page says while the shots come in: "Syncing" above the items left; each
    // count of items left as it is first read.
    const QRegularExpression itemsLeft(QStringLiteral("^(\\d+) items? left · "));
    std::vector<int> counts;
    const auto look = [&] {
        bool syncing = false;
        int left = 0;
        for (const testsupport::AccessibleElement& element : tree.showing()) {
            if (element.role != QLatin1String("label"))
                continue;
            syncing = syncing || element.name == QLatin1String("Syncing");
            if (const QRegularExpressionMatch match = itemsLeft.match(element.name); match.hasMatch())
                left = match.captured(1).toInt();
        }
        if (syncing && left > 0 && (counts.empty() || counts.back() != left))
            counts.push_back(left);
    };

    // Noticed over Bluetooth, woken, found by SSDP, reached through the tunnel (its host key
    // checked), the PTP/IP and contents sessions open, both cards listed.
    ASSERT_TRUE(advertiseUntil(app, "Camera " + shortID() + ": connected over the LAN at 10.77.0.1.", 90s))
        << app.output().toStdString();
    m_timeline.mark(QStringLiteral("channel open"));
    ASSERT_TRUE(app.waitUntil(
        [&] {
            look();
            return app.output().contains("Card has 5 new shots.");
        },
        30s))
        << app.output().toStdString();
    m_timeline.mark(QStringLiteral("both cards listed"));
    ASSERT_TRUE(app.waitUntil(
        [&] {
            look();
            return vaultFiles() == expectedVault();
        },
        120s))
        << app.output().toStdString();
    m_timeline.mark(QStringLiteral("every shot in the vault"));
    EXPECT_FALSE(counts.empty()) << "the Sync page never showed \"Syncing\" with the items left";
    // Fewer items left as the shots come in, never more than the cards' five.
    EXPECT_TRUE(std::is_sorted(counts.rbegin(), counts.rend())) << ::testing::PrintToString(counts);
    EXPECT_LE(counts.empty() ? 0 : counts.front(), 5) << ::testing::PrintToString(counts);
    // Done: up to date, with every shot counted.
    EXPECT_TRUE(tree.waitFor(QStringLiteral("label"), QStringLiteral("Up to Date")));
    EXPECT_TRUE(tree.find(QStringLiteral("label"), QStringLiteral("5 items synced"))) << tree.list().toStdString();
    EXPECT_FALSE(tree.find(QStringLiteral("label"), QStringLiteral("Syncing")));
    m_timeline.mark(QStringLiteral("Sync page up to date"));

    // The photos' summaries, read from their vault files, reach this computer's copy of the index.
    const char* const summaries = "SELECT f.path, e.model FROM exif e JOIN files f ON f.item_key = e.item_key"
                                  " WHERE f.path LIKE '%.JPG' OR f.path LIKE '%.MP4' ORDER BY f.path";
    const QList<QStringList> summarised {{QStringLiteral("DCIM/100MSDCF/DSC00001.JPG"), QStringLiteral("ILCE-7M4")},
                                         {QStringLiteral("DCIM/100MSDCF/DSC00003.JPG"), QStringLiteral("ILCE-7M4")}};
    const QString copy = workingCopy(computer);
    EXPECT_TRUE(app.waitUntil([&] { return road::query(copy, summaries) == summarised; }, 30s))
        << road::query(copy, summaries).size();
    m_timeline.mark(QStringLiteral("photo summaries indexed"));

    expectLeaseHeld(computer);

    app.quit();
    m_timeline.mark(QStringLiteral("application quit"));
    const QByteArray said = app.output();
    EXPECT_TRUE(said.contains("The vault is available at " + QFile::encodeName(vault()) + '.'));
    for (const QByteArray& line : lanLines())
        EXPECT_TRUE(said.contains(line)) << line.toStdString();
    EXPECT_FALSE(said.contains("failed")) << said.toStdString();
    // The log file holds what was printed.
    EXPECT_TRUE(fixture::readFile(computer.logFile()).contains("Card has 5 new shots."));

    expectEveryShotBackedUp();
    EXPECT_EQ(road::query(publishedIndex(), summaries), summarised) << "published with the index";
}

// The access-point road with a camera that drops the connection as its access point ends, and
// with one that answers the end first: either way the hotspot ends and every shot is in.
TEST_F(RoadTest, OverTheCamerasAccessPointIntoAFolderVault)
{
    overTheCamerasAccessPoint({}, "the camera closed the connection while ending its hotspot.");
}

TEST_F(RoadTest, OverTheAccessPointOfACameraThatAnswersTheEndOfItsHotspot)
{
    overTheCamerasAccessPoint({QStringLiteral("answers-hotspot-end")}, "the camera ended its hotspot.");
}

// The LAN road into a vault on the loopback Samba share: each download lands in this computer's cache
// of the share, the upload rounds copy it into the share and record it, and the index is
// published there. smbd starts after the main thread entered this computer's namespace, so it
// listens on that namespace's loopback, where the application reaches it.
TEST_F(RoadTest, OverTheLANIntoAVaultOnTheShare)
{
    // The share user walks down to the served folder.
    QFile::setPermissions(m_root.path(),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup
                              | QFile::ReadOther | QFile::ExeOther);
    testsupport::SambaShare samba(m_root.filePath(QStringLiteral("share")));
    REQUIRE_SAMBA(samba);
    m_timeline.mark(QStringLiteral("share up"));
    m_vault = samba.folder() + QStringLiteral("/Vault");
    QDir().mkpath(vault());
    kit::Vault::open(vault());
    ASSERT_TRUE(road::run({"chown", "-R", QString::fromLatin1(testsupport::SambaShare::user) + u':', samba.folder()}));
    const kit::RemoteConfig config {QStringLiteral("smb"), QStringLiteral("127.0.0.1"),
                                    QString::fromLatin1(testsupport::SambaShare::shareName), QStringLiteral("Vault"),
                                    QString::fromLatin1(testsupport::SambaShare::user)};

    road::Computer computer(m_root.filePath(QStringLiteral("computer")));
    // The share's password where choosing the share keeps it; the keyring blocks, so off this
    // thread.
    std::thread([&] {
        const std::unique_ptr<kit::SecretStore> secrets = kit::RemotePasswords::keyring();
        kit::RemotePasswords::save(*secrets, QString::fromLatin1(testsupport::SambaShare::password), config.account());
    }).join();
    pair(computer, kit::AppDatabase::Cloud {config, 1ull << 30});
    RunningApp app(computer, m_bus.address());
    m_timeline.mark(QStringLiteral("application started"));

    ASSERT_TRUE(app.waitFor("Holding the lease of the vault.", 60s)) << app.output().toStdString();
    m_timeline.mark(QStringLiteral("share reached, lease held"));
    ASSERT_TRUE(advertiseUntil(app, "Camera " + shortID() + ": connected over the LAN at 10.77.0.1.", 90s))
        << app.output().toStdString();
    m_timeline.mark(QStringLiteral("channel open"));
    ASSERT_TRUE(app.waitFor("Card has 5 new shots.", 30s)) << app.output().toStdString();
    m_timeline.mark(QStringLiteral("both cards listed"));
    // Every shot in this computer's cache of the share, under the same names as on the share.
    const QString cache = computer.cache() + QStringLiteral("/Brimstow/Cloud/") + kit::cloudCopyName(config);
    ASSERT_TRUE(app.waitUntil([&] { return filesBelow(cache) == expectedVault(); }, 120s))
        << app.output().toStdString();
    m_timeline.mark(QStringLiteral("every shot in the cache"));
    ASSERT_TRUE(app.waitUntil([&] { return vaultFiles() == expectedVault(); }, 120s)) << app.output().toStdString();
    m_timeline.mark(QStringLiteral("every shot on the share"));
    // Each upload recorded: no row of the uploads table is left.
    const QString appDatabase = computer.support() + QStringLiteral("/app.sqlite");
    EXPECT_TRUE(app.waitUntil(
        [&] { return road::query(appDatabase, "SELECT count(*) FROM uploads") == QList<QStringList> {{"0"}}; }, 30s))
        << app.output().toStdString();
    m_timeline.mark(QStringLiteral("every upload recorded"));

    expectLeaseHeld(computer);

    app.quit();
    m_timeline.mark(QStringLiteral("application quit"));
    const QByteArray said = app.output();
    EXPECT_TRUE(said.contains("The vault is available at 127.0.0.1/share/Vault.")) << said.toStdString();
    for (const QByteArray& line : lanLines())
        EXPECT_TRUE(said.contains(line)) << line.toStdString();
    // A round that could not reach the share, or passed a download over, says so.
    for (const QByteArray& line : QList<QByteArray> {"Cannot reach the vault in the cloud", "Not uploading ", "failed"})
        EXPECT_FALSE(said.contains(line)) << said.toStdString();
    // The cache keeps its copies: the shots are well under the cache's limit.
    EXPECT_EQ(filesBelow(cache), expectedVault());
    expectEveryShotBackedUp();
}

// The vault's disk fills: the downloads stop with the space text, and go on once there is room.
TEST_F(RoadTest, AFullVaultDiskStopsTheDownloadsUntilThereIsRoom)
{
    // The vault on a disk of its own, one gigabyte: less than the margin a download keeps free.
    testsupport::ScratchMount disk(vault(), "tmpfs", "size=1g");
    if (!disk.mounted)
        SKIP_UNLESS_CI(disk.why());
    road::Computer computer(m_root.filePath(QStringLiteral("computer")));
    pair(computer, folderVault());
    RunningApp app(computer, m_bus.address());
    m_timeline.mark(QStringLiteral("application started"));
    ASSERT_TRUE(advertiseUntil(app, "Not enough space in the vault for ", 90s)) << app.output().toStdString();
    m_timeline.mark(QStringLiteral("space stop"));
    EXPECT_TRUE(app.output().contains(" bytes and the margin, ")) << app.output().toStdString();
    EXPECT_TRUE(vaultFiles().empty());
    // Room comes back: the same disk grows to five gigabytes.
    ASSERT_TRUE(road::run({"mount", "-o", "remount,size=5g", vault()}));
    m_timeline.mark(QStringLiteral("room again"));
    ASSERT_TRUE(
        app.waitUntil([&] { return vaultFiles() == expectedVault(); }, 120s,
                      [this] { m_peer.post(QStringLiteral("advertise ") + QString::fromLatin1(poweredOn.toHex())); }))
        << app.output().toStdString();
    m_timeline.mark(QStringLiteral("every shot in the vault"));
    app.quit();
    m_timeline.mark(QStringLiteral("application quit"));
    expectEveryShotBackedUp();
}

// The camera's link drops in the middle of a download and the camera comes back: the channel is
// built again, the download resumes from what was kept, and nothing is doubled.
TEST_F(RoadTest, ADroppedLinkComesBackAndTheDownloadResumes)
{
    road::Computer computer(m_root.filePath(QStringLiteral("computer")));
    pair(computer, folderVault());
    const QString requests = m_root.filePath(QStringLiteral("camera.jsonl"));
    ASSERT_NO_FATAL_FAILURE(addLargeShot());
    // Every content read after a file's first breaks off halfway, both connections closed, as a
    // camera leaving does.
    ASSERT_TRUE(m_side->restartEmulator(requests, {QStringLiteral("drop-mid-data:923D:1")}));
    RunningApp app(computer, m_bus.address());
    m_timeline.mark(QStringLiteral("application started"));
    ASSERT_TRUE(advertiseUntil(app, "Card has 6 new shots.", 90s)) << app.output().toStdString();
    m_timeline.mark(QStringLiteral("both cards listed"));
    ASSERT_TRUE(app.waitFor("Camera " + shortID() + ": the data channel closed.", 60s)) << app.output().toStdString();
    m_timeline.mark(QStringLiteral("link dropped mid-download"));
    // The camera is still off when the channel is built again: that attempt fails, and a later
    // one has to come by itself.
    m_side->stopEmulator();
    ASSERT_TRUE(app.waitFor("Camera " + shortID() + ": LAN connection failed", 60s)) << app.output().toStdString();
    m_timeline.mark(QStringLiteral("channel refused while the camera is off"));
    ASSERT_TRUE(m_side->restartEmulator(requests, {}));
    m_timeline.mark(QStringLiteral("camera back"));
    expectResumedToTheEnd(app, requests);
}

// The camera's link goes silent in the middle of a download: nothing is closed, nobody on either
// side is told. The channel's limit for one transaction notices, the channel goes, and once the
// link is back it is built again and the download resumes from what was kept, nothing doubled.
TEST_F(RoadTest, ASilentLinkIsNoticedAndTheDownloadResumes)
{
    road::Computer computer(m_root.filePath(QStringLiteral("computer")));
    pair(computer, folderVault());
    const QString requests = m_root.filePath(QStringLiteral("camera.jsonl"));
    QString large;
    ASSERT_NO_FATAL_FAILURE(large = addLargeShot());
    // A camera that sends 4 MB a second, so that the silence falls inside the large shot's reads.
    ASSERT_TRUE(m_side->restartEmulator(requests, {QStringLiteral("rate:4096")}));
    RunningApp app(computer, m_bus.address());
    m_timeline.mark(QStringLiteral("application started"));
    const QByteArray connected = "Camera " + shortID() + ": connected over the LAN at 10.77.0.1.";
    ASSERT_TRUE(advertiseUntil(app, "Card has 6 new shots.", 90s)) << app.output().toStdString();
    m_timeline.mark(QStringLiteral("both cards listed"));
    // Silent once the large shot's second read has begun, so that its first is kept.
    const QString part = vault() + u'/' + cameraFolder() + u'/' + large + QStringLiteral(".brimstow-part");
    ASSERT_TRUE(
        app.waitUntil([&] { return QFileInfo(part).size() > app::DownloadEngine::chunkSize + (1 << 20); }, 120s))
        << app.output().toStdString();
    ASSERT_TRUE(m_spaces.setLink(false));
    const qsizetype before = app.output().size();
    m_timeline.mark(QStringLiteral("link silent mid-download"));
    // Neither the tunnel nor the session hears of it: the read's 30 seconds run out, and the
    // channel's cancelled connection and its drop go to the camera machine.
    ASSERT_TRUE(app.waitFor("Channel " + shortID() + " timeout: channel WORK→TIMEOUT", 60s))
        << app.output().toStdString();
    m_timeline.mark(QStringLiteral("silence noticed"));
    ASSERT_TRUE(app.waitFor("Channel " + shortID() + ": ended; ", 10s)) << app.output().toStdString();
    EXPECT_FALSE(app.output().mid(before).contains(": the data channel closed.")) << app.output().toStdString();
    ASSERT_TRUE(m_spaces.setLink(true));
    m_timeline.mark(QStringLiteral("link back"));
    ASSERT_TRUE(app.waitUntil([&] { return app.output().count(connected) == 2; }, 180s, [this] { advertise(); }))
        << app.output().toStdString();
    m_timeline.mark(QStringLiteral("channel built again"));
    expectResumedToTheEnd(app, requests);
}

// kill -9 mid-download, then the same computer starts again: it retakes its lease at once, the
// downloads complete, and no partial file stands under a final name.
TEST_F(RoadTest, AKilledCopyStartsAgainAsTheSameComputerAndCompletes)
{
    road::Computer computer(m_root.filePath(QStringLiteral("computer")));
    pair(computer, folderVault());
    // A slow camera, so that the kill falls inside a download.
    ASSERT_TRUE(m_side->restartEmulator(m_root.filePath(QStringLiteral("camera.jsonl")), {QStringLiteral("slow:40")}));
    {
        RunningApp app(computer, m_bus.address());
        m_timeline.mark(QStringLiteral("application started"));
        ASSERT_TRUE(advertiseUntil(app, "Card has 5 new shots.", 90s)) << app.output().toStdString();
        m_timeline.mark(QStringLiteral("both cards listed"));
        ASSERT_TRUE(app.waitUntil(
            [&] {
                for (const auto& [path, bytes] : vaultFiles())
                    if (path.endsWith(QLatin1String(".brimstow-part")))
                        return true;
                return false;
            },
            60s))
            << app.output().toStdString();
        app.kill();
        m_timeline.mark(QStringLiteral("killed mid-download"));
    }
    EXPECT_NE(vaultFiles(), expectedVault());
    // What stands under a final name after the kill is a whole file: a part keeps its own name.
    const std::map<QString, QByteArray> expected = expectedVault();
    for (const auto& [path, bytes] : vaultFiles()) {
        if (path.endsWith(QLatin1String(".brimstow-part")))
            continue;
        const auto there = expected.find(path);
        EXPECT_TRUE(there != expected.end() && there->second == bytes) << path.toStdString();
    }
    ASSERT_TRUE(m_side->restartEmulator(m_root.filePath(QStringLiteral("camera.jsonl")), {}));
    RunningApp again(computer, m_bus.address());
    m_timeline.mark(QStringLiteral("started again"));
    // The same holder id: the lease is retaken without waiting for the killed copy's to run out.
    ASSERT_TRUE(again.waitFor("Holding the lease of the vault.", 15s)) << again.output().toStdString();
    m_timeline.mark(QStringLiteral("lease retaken"));
    EXPECT_FALSE(again.output().contains("The vault is in use on")) << again.output().toStdString();
    ASSERT_TRUE(advertiseUntil(again, "Camera " + shortID() + ": connected over the LAN at 10.77.0.1.", 90s))
        << again.output().toStdString();
    ASSERT_TRUE(again.waitUntil([&] { return vaultFiles() == expectedVault(); }, 120s)) << again.output().toStdString();
    m_timeline.mark(QStringLiteral("every shot in the vault"));
    // A file stands under its name a moment before its backup is recorded: the quit waits for the
    // records, or the index it publishes may lack the last one.
    const QString copy = workingCopy(computer);
    ASSERT_FALSE(copy.isEmpty());
    ASSERT_TRUE(again.waitUntil(
        [&] { return road::query(copy, "SELECT item_key FROM backups").size() == qsizetype(m_files.size()); }, 30s))
        << again.output().toStdString();
    again.quit();
    m_timeline.mark(QStringLiteral("application quit"));
    expectEveryShotBackedUp();
}

// A second computer (its own home, data, configuration and runtime folders, so its own holder
// id, app database and instance lock) on the same vault folder sees the new shots once the first
// has published its index.
TEST_F(RoadTest, ASecondComputerSeesTheShotsAfterPublication)
{
    road::Computer first(m_root.filePath(QStringLiteral("first")));
    const kit::AppDatabase::Place place = folderVault();
    pair(first, place);
    {
        RunningApp app(first, m_bus.address());
        m_timeline.mark(QStringLiteral("first computer started"));
        ASSERT_TRUE(advertiseUntil(app, "Card has 5 new shots.", 90s)) << app.output().toStdString();
        ASSERT_TRUE(app.waitUntil([&] { return vaultFiles() == expectedVault(); }, 120s)) << app.output().toStdString();
        m_timeline.mark(QStringLiteral("every shot in the vault"));
        app.quit();
        ASSERT_TRUE(app.output().contains("Wrote the index of the vault back.")) << app.output().toStdString();
        m_timeline.mark(QStringLiteral("index published"));
    }
    road::Computer second(m_root.filePath(QStringLiteral("second")));
    QDir().mkpath(second.support());
    kit::openAppDatabase(second.support() + QStringLiteral("/app.sqlite"))->saveVault(place);
    RunningApp other(second, m_bus.address());
    ASSERT_TRUE(other.waitFor("Holding the lease of the vault.", 30s)) << other.output().toStdString();
    m_timeline.mark(QStringLiteral("second computer holds the lease"));
    EXPECT_NE(fixture::readFile(second.support() + QStringLiteral("/vault-lease-holder")),
              fixture::readFile(first.support() + QStringLiteral("/vault-lease-holder")));
    // Its own working copy of the index lists the first computer's shots.
    const QString copy = workingCopy(second);
    ASSERT_FALSE(copy.isEmpty());
    EXPECT_TRUE(other.waitUntil([&] { return road::query(copy, "SELECT key FROM items").size() == 5; }, 15s));
    m_timeline.mark(QStringLiteral("second computer lists the shots"));
    other.quit();
    expectEveryShotBackedUp();
}

} // namespace
