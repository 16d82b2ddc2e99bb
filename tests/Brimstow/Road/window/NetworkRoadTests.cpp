// The roads through the window onto networks: the camera put on the user's network from the
// Devices page and then found there, and a vault on a share chosen through the share wizard and
// filled from the camera. Each starts as a new user does: a vault chosen, the camera paired on the
// Devices page.
#include "WindowRoad.h"

#include "tests/BrimstowKit/Remote/SambaShare.h"
#include "tests/support/AvahiPeer.h"
#include "tests/support/PasswordSearch.h"
#include "tests/support/ShareWizardSteps.h"

#include <QRegularExpression>
#include <QStandardPaths>

#include <algorithm>

namespace {

using namespace std::chrono_literals;
using road::shots;
using road::WindowRoad;
using testsupport::AccessibleElement;
using testsupport::SambaShare;

// The buttons that show, by name, composed (the camera names one of its networks both decomposed
// and composed).
QStringList buttons(const QList<AccessibleElement>& showing)
{
    QStringList names;
    for (const AccessibleElement& element : showing)
        if (element.role == QLatin1String("push button"))
            names.append(element.name.normalized(QString::NormalizationForm_C));
    return names;
}

// Road 3: the camera, paired and not on any network yet, is put on the user's network from the
// list it scanned on the Devices page (the network picked, its password typed, Join); once it has
// joined, it is found there, reached through its SSH tunnel and its card read, as the toolbar's
// connection steps and the Devices page's block say.
TEST_F(WindowRoad, TheCameraPutOnANetworkThroughTheViews)
{
    const QString road = QStringLiteral("road-3");
    // The camera is on no network yet: its LAN is down until it joins the one chosen. It answers
    // each packet a little late, so that the steps of its connection last long enough to be read.
    ASSERT_TRUE(m_spaces.setLink(false));
    ASSERT_TRUE(m_side->restartEmulator(m_root.filePath(QStringLiteral("camera.jsonl")), {QStringLiteral("slow:150")}));
    ASSERT_NO_FATAL_FAILURE(start());
    ASSERT_NO_FATAL_FAILURE(chooseFolderVault(road));
    ASSERT_NO_FATAL_FAILURE(closeSheet());
    ASSERT_NO_FATAL_FAILURE(pairCamera(road));

    // The pairing starts the camera's network setup: the camera is asked to scan, and the list
    // shows its networks strongest first, then the row for a network typed by name.
    const QStringList networks {QStringLiteral("home"), QStringLiteral("Café"), QStringLiteral("guest"),
                                QStringLiteral("Other Network…")};
    ASSERT_TRUE(within(90s, [&] { return buttons(m_tree.showing()).join(u'\n').contains(networks.join(u'\n')); }));
    m_timeline.mark(QStringLiteral("networks listed"));
    shot(road, QStringLiteral("networks"));

    // "home" picked: its password row opens, the focus in its password field; the password typed
    // and Return joins, and the list gives way to the joined network and the prompt for PC Remote.
    ASSERT_NO_FATAL_FAILURE(press(QStringLiteral("push button"), QStringLiteral("home")));
    ASSERT_TRUE(waitFor(QStringLiteral("push button"), QStringLiteral("Join")));
    shot(road, QStringLiteral("password-row"));
    m_app.type(QStringLiteral("wifi-secret"));
    m_app.key(QStringLiteral("Return"));
    ASSERT_TRUE(waitFor(QStringLiteral("label"), QStringLiteral("Turn on PC Remote on the camera")));
    EXPECT_TRUE(shows(QStringLiteral("label"), QStringLiteral("home"))) << m_tree.list().toStdString();
    for (const QString& network : networks)
        EXPECT_FALSE(buttons(m_tree.showing()).contains(network)) << network.toStdString();
    // The camera prints the write once it has answered it, which can come after the window shows.
    EXPECT_TRUE(within(10s, [this] { return m_peer.saw(QStringLiteral("write CC72 03000001")); }))
        << "the camera was never asked to join";
    m_timeline.mark(QStringLiteral("camera joined the network"));
    shot(road, QStringLiteral("joined"));

    // Until the camera is on the LAN, nothing reaches it there.
    road::StatusWatch watch(m_frame);
    watch.look(m_tree.showing());
    EXPECT_FALSE(watch.toolbar().contains(QStringLiteral("Connected"))) << watch.toolbar().join(u'|').toStdString();
    EXPECT_FALSE(log().contains(QStringLiteral("connected over the LAN"))) << log().toStdString();

    // The camera comes onto the LAN: found by its answer to the search, reached through the
    // tunnel with the account it handed over Bluetooth, its cards read. The setup's prompt goes,
    // the toolbar and the camera's block say "Connected", the block offers Disconnect and tells
    // what the cards hold.
    ASSERT_TRUE(m_spaces.setLink(true));
    ASSERT_TRUE(within(120s, [&] {
        const QList<AccessibleElement> showing = m_tree.showing();
        watch.look(showing);
        return buttons(showing).contains(QStringLiteral("Disconnect"));
    }));
    m_timeline.mark(QStringLiteral("camera connected on the LAN"));
    shot(road, QStringLiteral("connected"));
    const QRegularExpression cardText(QStringLiteral("^%1 files · ").arg(m_bytes.size()));
    const QList<AccessibleElement> connected = m_tree.showing();
    EXPECT_TRUE(std::any_of(connected.cbegin(), connected.cend(), [&](const AccessibleElement& element) {
        return cardText.match(element.name).hasMatch();
    })) << m_tree.list().toStdString();
    // Each steps row went forward only, through no failure, said a step under way, and ends on
    // "Connected".
    const QStringList forward {QStringLiteral("Camera Nearby, Switched On"),
                               QStringLiteral("Waiting for the camera to join your network…"),
                               QStringLiteral("Waking camera…"),
                               QStringLiteral("Joining camera Wi-Fi…"),
                               QStringLiteral("Reading card…"),
                               QStringLiteral("Connected")};
    for (const QStringList& said : {watch.toolbar(), watch.page()}) {
        EXPECT_EQ(said.value(said.size() - 1), QStringLiteral("Connected")) << said.join(u'|').toStdString();
        qsizetype at = 0;
        for (const QString& status : said)
            at = at < 0 ? at : forward.indexOf(status, at);
        EXPECT_GE(at, 0) << said.join(u'|').toStdString();
        EXPECT_TRUE(std::any_of(forward.cbegin() + 2, forward.cend() - 1, [&](const QString& step) {
            return said.contains(step);
        })) << said.join(u'|').toStdString();
    }
    // The network setup sees the camera on the network too, and its prompt goes.
    EXPECT_TRUE(within(
        30s, [this] { return !shows(QStringLiteral("label"), QStringLiteral("Turn on PC Remote on the camera")); }));
    m_timeline.mark(QStringLiteral("network setup done"));
    std::printf("The toolbar said: %s\nThe Devices page said: %s\n",
                qPrintable(watch.toolbar().join(QStringLiteral(" → "))),
                qPrintable(watch.page().join(QStringLiteral(" → "))));
    // The log says it too, once the program has written its line out.
    EXPECT_TRUE(
        within(10s, [this] { return log().contains(QStringLiteral(": connected over the LAN at 10.77.0.1.")); }));
    EXPECT_FALSE(log().contains(QStringLiteral("failed"))) << log().toStdString();
}

// The share the road's vault goes on: smbd on this computer's loopback in its namespace, serving
// a folder Photos/Brimstow, announced nearby as "Studio" by an avahi-daemon of the road's own.
// Avahi's daemon keeps a bus of its own, which becomes this computer's system bus, with the
// Bluetooth camera on it too: it starts before anything opens a bus.
class ShareRoad : public WindowRoad {
protected:
    void SetUp() override
    {
        if (QStandardPaths::findExecutable(QStringLiteral("openssl")).isEmpty())
            SKIP_UNLESS_CI("openssl is not installed (tools/packages/test.list)");
        if (!m_avahi.start())
            SKIP_UNLESS_CI(m_avahi.why());
        ASSERT_TRUE(m_avahi.publish(QStringLiteral("Studio"), QStringLiteral("studio-road.local"),
                                    QStringLiteral("127.0.0.1")));
        m_peersBus = qEnvironmentVariable("DBUS_SYSTEM_BUS_ADDRESS");
        ASSERT_NO_FATAL_FAILURE(WindowRoad::SetUp());
        if (IsSkipped())
            return;
        // The share user walks down to the served folder; smbd starts now that the main thread is
        // in this computer's namespace, so that it listens on that namespace's loopback.
        QFile::setPermissions(m_root.path(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                  | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
        m_samba.emplace(m_root.filePath(QStringLiteral("share")));
        REQUIRE_SAMBA(*m_samba);
        QDir().mkpath(vaultOnDisk());
        ASSERT_TRUE(road::run({QStringLiteral("chown"), QStringLiteral("-R"),
                               QString::fromLatin1(SambaShare::user) + u':', m_samba->folder()}));
        m_timeline.mark(QStringLiteral("share up"));
    }

    // The folder chosen on the share, on the share's disk.
    QString vaultOnDisk() const override { return m_root.filePath(QStringLiteral("share/Photos/Brimstow")); }
    // This computer's cache of the vault on the share.
    QString cache() const
    {
        const QString cloud = computer().cache() + QStringLiteral("/Brimstow/Cloud");
        const QStringList copies = QDir(cloud).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        return copies.size() == 1 ? cloud + u'/' + copies.first() : QString();
    }

    testsupport::AvahiPeer m_avahi;
    std::optional<SambaShare> m_samba;
};

// Road 4: a new user makes a folder on a share the vault through the share wizard (the server
// found nearby, the sign-in with the share's user and password, the share, a folder), pairs the
// camera and switches the automatic import on; the shots land in this computer's cache of the
// share and are uploaded to it, while the Sync page counts what is left to download and to
// upload, until it is up to date.
TEST_F(ShareRoad, AVaultOnAShareThroughTheViews)
{
    const QString road = QStringLiteral("road-4");
    ASSERT_NO_FATAL_FAILURE(start());

    // The guide's vault page opens the sheet's Vault page; its "Use a Share…" starts the wizard.
    ASSERT_TRUE(waitFor(QStringLiteral("push button"), QStringLiteral("Vault")));
    ASSERT_NO_FATAL_FAILURE(press(QStringLiteral("push button"), QStringLiteral("Vault")));
    ASSERT_TRUE(waitFor(QStringLiteral("push button"), QStringLiteral("Choose Vault…")));
    ASSERT_NO_FATAL_FAILURE(press(QStringLiteral("push button"), QStringLiteral("Choose Vault…")));
    ASSERT_TRUE(waitFor(QStringLiteral("push button"), QStringLiteral("Use a Share…")));
    m_timeline.mark(QStringLiteral("Vault page open"));
    testsupport::ShareWizardSteps wizard(
        m_app, m_tree, [this] { return log(); }, road + u'-');
    ASSERT_NO_FATAL_FAILURE(wizard.chooseNearby(QStringLiteral("Studio")));
    m_timeline.mark(QStringLiteral("server chosen"));
    ASSERT_NO_FATAL_FAILURE(wizard.signIn(QString::fromLatin1(SambaShare::user),
                                          QString::fromLatin1(SambaShare::password),
                                          QString::fromLatin1(SambaShare::shareName)));
    m_timeline.mark(QStringLiteral("signed in"));
    ASSERT_NO_FATAL_FAILURE(wizard.chooseFolder(QString::fromLatin1(SambaShare::shareName),
                                                {QStringLiteral("Photos"), QStringLiteral("Brimstow")},
                                                QStringLiteral("wizard")));
    wizard.shot(QStringLiteral("confirm"));
    // Done: the vault opens on the share, which now holds its manifest.
    m_app.key(QStringLiteral("Return"));
    ASSERT_TRUE(waitFor(QStringLiteral("label"), QStringLiteral("127.0.0.1/share/Photos/Brimstow"), 60s));
    EXPECT_TRUE(QFile::exists(vaultOnDisk() + QStringLiteral("/.brimstow/manifest.json")));
    m_timeline.mark(QStringLiteral("vault on the share"));
    shot(road, QStringLiteral("vault-on-share"));

    ASSERT_NO_FATAL_FAILURE(closeSheet());
    ASSERT_NO_FATAL_FAILURE(pairCamera(road));

    ASSERT_NO_FATAL_FAILURE(switchOnAutomaticImport());

    // What the Sync page says while the shots come in and go up: "Syncing" with the items left to
    // download, the items to upload; each count as it is first read.
    const QRegularExpression itemsLeft(QStringLiteral("^(\\d+) items? left · "));
    const QRegularExpression toUpload(QStringLiteral("^(\\d+) items?$"));
    std::vector<int> left;
    std::vector<int> uploads;
    bool shotSyncing = false;
    const auto look = [&] {
        const QList<AccessibleElement> showing = m_tree.showing();
        bool syncing = false;
        bool uploading = false;
        for (const AccessibleElement& element : showing) {
            if (element.role != QLatin1String("label"))
                continue;
            syncing = syncing || element.name == QLatin1String("Syncing");
            uploading = uploading || element.name == QLatin1String("To Upload");
            if (const QRegularExpressionMatch match = itemsLeft.match(element.name);
                match.hasMatch() && (left.empty() || left.back() != match.captured(1).toInt()))
                left.push_back(match.captured(1).toInt());
        }
        for (const AccessibleElement& element : showing)
            if (const QRegularExpressionMatch match = toUpload.match(element.name);
                uploading && match.hasMatch() && (uploads.empty() || uploads.back() != match.captured(1).toInt()))
                uploads.push_back(match.captured(1).toInt());
        if ((syncing || uploading) && !shotSyncing) {
            shot(road, QStringLiteral("syncing"));
            shotSyncing = true;
        }
    };
    ASSERT_TRUE(within(180s, [&] {
        look();
        return !cache().isEmpty() && filesBelow(cache()) == m_bytes;
    }));
    m_timeline.mark(QStringLiteral("every shot in the cache"));
    ASSERT_TRUE(within(180s, [&] {
        look();
        return filesBelow(vaultOnDisk()) == m_bytes;
    }));
    m_timeline.mark(QStringLiteral("every shot on the share"));
    // Each upload recorded: no row of the uploads table is left, and the page is up to date with
    // nothing to upload.
    const QString appDatabase = computer().support() + QStringLiteral("/app.sqlite");
    EXPECT_TRUE(within(60s, [&] {
        look();
        return road::query(appDatabase, "SELECT count(*) FROM uploads") == QList<QStringList> {{"0"}}
        && shows(QStringLiteral("label"), QStringLiteral("Up to Date"))
            && !shows(QStringLiteral("label"), QStringLiteral("To Upload"));
    }));
    m_timeline.mark(QStringLiteral("Sync page up to date"));
    shot(road, QStringLiteral("up-to-date"));
    EXPECT_TRUE(shows(QStringLiteral("label"), QStringLiteral("%1 items synced").arg(shots.size())))
        << m_tree.list().toStdString();
    std::printf("The Sync page's items left: %s\nIts items to upload: %s\n", ::testing::PrintToString(left).c_str(),
                ::testing::PrintToString(uploads).c_str());
    // Fewer items left to download and to upload as they go, never more than the cards' shots.
    for (const std::vector<int>& counts : {left, uploads}) {
        EXPECT_TRUE(std::is_sorted(counts.rbegin(), counts.rend())) << ::testing::PrintToString(counts);
        EXPECT_LE(counts.empty() ? 0 : counts.front(), int(shots.size())) << ::testing::PrintToString(counts);
    }
    // The uploads of such small shots may all end between two readings of the page; the items
    // left to download, sent slowly, are always read.
    EXPECT_FALSE(left.empty()) << "the Sync page never showed the items left";
    EXPECT_TRUE(log().contains(QStringLiteral("The vault is available at 127.0.0.1/share/Photos/Brimstow.")))
        << log().toStdString();
    EXPECT_FALSE(log().contains(QStringLiteral("Cannot reach the vault in the cloud"))) << log().toStdString();
    // The cache keeps its copies: the shots are well under the cache's limit.
    EXPECT_EQ(filesBelow(cache()), m_bytes);

    // The grid shows every shot; the quit from the tray publishes the index on the share, with
    // every file of the cards, and gives the vault's lease back.
    ASSERT_NO_FATAL_FAILURE(closeSheet());
    EXPECT_TRUE(within(30s, [this] { return shownShots() == allPaths(); })) << shownShots().join(u' ').toStdString();
    shot(road, QStringLiteral("grid"));
    ASSERT_NO_FATAL_FAILURE(quitFromTheTray());
    m_timeline.mark(QStringLiteral("quit from the tray"));
    const QStringList published =
        QDir(vaultOnDisk() + QStringLiteral("/.brimstow")).entryList({QStringLiteral("library-*.sqlite")}, QDir::Files);
    ASSERT_EQ(published.size(), 1) << published.join(u' ').toStdString();
    QStringList indexed;
    for (const QStringList& row : road::query(vaultOnDisk() + QStringLiteral("/.brimstow/") + published.first(),
                                              "SELECT path FROM files ORDER BY path"))
        indexed.append(row.value(0));
    QStringList cards;
    for (const auto& [path, bytes] : m_bytes)
        cards.append(path);
    EXPECT_EQ(indexed, cards);

    // Neither the share's password nor the camera's SSH password is in what the program printed,
    // in anything it wrote in the home or on the share, in the clear or obscured.
    const QStringList written = testsupport::filesBelow({m_app.path(QString()), m_samba->folder()});
    for (const QByteArray& password : {QByteArray(SambaShare::password), m_side->server->password().toUtf8()}) {
        EXPECT_TRUE(testsupport::holdingPassword(written, password).isEmpty())
            << testsupport::holdingPassword(written, password).join(u'\n').toStdString();
        EXPECT_FALSE(testsupport::holdsPassword(log().toUtf8(), password)) << "the program printed a password";
    }
}

} // namespace
