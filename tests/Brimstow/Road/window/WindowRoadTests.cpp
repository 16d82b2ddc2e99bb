// The roads of a new user's first start and the same user's second start, through the window
// (the fixture and its peers in WindowRoad.h): the guide, the vault and the camera, the shots
// coming in, the grid, the map, the previews, a rating, a deletion, the quit from the tray; then
// the same vault again, a second copy raising the window and a start at login.
#include "WindowRoad.h"

#include "BrimstowKit/Shots/XMPSidecar.h"

namespace road {

void WindowRoad::firstStart(const QString& road)
{
    ASSERT_NO_FATAL_FAILURE(start());
    ASSERT_NO_FATAL_FAILURE(chooseFolderVault(road));
    m_app.key(QStringLiteral("Escape"));
    ASSERT_NO_FATAL_FAILURE(pairCamera(road));

    // The Sync page: the automatic import switched on.
    press(QStringLiteral("push button"), say(QStringLiteral("Sync")));
    ASSERT_TRUE(waitFor(QStringLiteral("check box"), say(QStringLiteral("Auto Import New Photos"))));
    shot(road, QStringLiteral("sync-page"));
    press(QStringLiteral("check box"), say(QStringLiteral("Auto Import New Photos")));
    m_timeline.mark(QStringLiteral("automatic import on"));

    // What the window says while the shots come in: the Sync page's "Syncing" above the items
    // left (each count as it is first read), the toolbar's ring.
    const QString syncingText = say(QStringLiteral("Syncing"));
    std::vector<int> counts;
    QStringList rings;
    const auto look = [&] {
        bool syncing = false;
        int left = 0;
        for (const testsupport::AccessibleElement& element : m_tree.showing()) {
            if (element.role == QLatin1String("progress bar") && !rings.contains(element.name))
                rings.append(element.name);
            if (element.role != QLatin1String("label"))
                continue;
            syncing = syncing || element.name == syncingText;
            for (const char* source : {"%Ln items left · about %1", "%Ln items left · less than a minute"})
                if (const std::optional<int> count = m_words.countIn(QString::fromUtf8(source), element.name))
                    left = *count;
        }
        if (syncing && left > 0 && (counts.empty() || counts.back() != left)) {
            counts.push_back(left);
            if (counts.size() == 1)
                m_app.shot(road + QStringLiteral("-syncing"));
        }
    };
    ASSERT_TRUE(within(180s, [&] {
        look();
        return vaultFiles() == m_bytes;
    }));
    m_timeline.mark(QStringLiteral("every shot in the vault"));
    EXPECT_FALSE(counts.empty()) << "the Sync page never showed \"Syncing\" with the items left";
    EXPECT_TRUE(std::is_sorted(counts.rbegin(), counts.rend())) << ::testing::PrintToString(counts);
    EXPECT_LE(counts.empty() ? 0 : counts.front(), int(shots.size())) << ::testing::PrintToString(counts);
    // The toolbar's ring (and each tile's) turned while the shots came in.
    EXPECT_TRUE(rings.contains(syncingText)) << rings.join(u'|').toStdString();
    ASSERT_TRUE(waitFor(QStringLiteral("label"), say(QStringLiteral("Up to Date")), 60s));
    EXPECT_TRUE(shows(QStringLiteral("label"), say(QStringLiteral("%Ln items synced"), 4)))
        << m_tree.list().toStdString();
    m_timeline.mark(QStringLiteral("Sync page up to date"));
    shot(road, QStringLiteral("sync-up-to-date"));
    // The Devices page: the camera connected, the five files on its cards counted. The pointer
    // rests in the window's corner, away from every control, so that no tool tip covers the picture.
    press(QStringLiteral("push button"), say(QStringLiteral("Devices")));
    ASSERT_TRUE(within(20s, [this] {
        const QList<testsupport::AccessibleElement> showing = m_tree.showing();
        return std::any_of(showing.begin(), showing.end(), [this](const testsupport::AccessibleElement& element) {
            return m_words.countIn(QStringLiteral("%Ln files · %1"), element.name) == 5;
        });
    }));
    m_app.hover(corner());
    testsupport::pause(1s);
    shot(road, QStringLiteral("devices-connected"));
    // The toolbar's connection steps, the pointer resting on them, say the camera's state in words.
    m_app.hover(placeOf(QStringLiteral("filler"), say(QStringLiteral("Waking camera…"))).center());
    EXPECT_TRUE(waitFor(QStringLiteral("tool tip"), say(QStringLiteral("Connected")), 10s));
    shot(road, QStringLiteral("connection-steps"));
    m_app.hover(corner());
    m_app.key(QStringLiteral("Escape"));
    ASSERT_TRUE(within(
        10s, [this] { return !shows(QStringLiteral("dialog"), say(QStringLiteral("Manage Devices and Storage"))); }));
}

} // namespace road

namespace {

using namespace std::chrono_literals;
using road::Shot;
using road::shots;
using road::WindowRoad;
using testsupport::AccessibleElement;
using testsupport::pause;

TEST_F(WindowRoad, AFirstStartThroughTheWindow)
{
    ASSERT_NO_FATAL_FAILURE(firstStart(QStringLiteral("road-1")));
    const auto shot = [this](const QString& step) { m_app.shot(QStringLiteral("road-1-") + step); };

    // The grid: a section for each capture day, newest first, each with its count, and every
    // shot's thumbnail.
    for (const QString& text : {QStringLiteral("May 1"), QStringLiteral("2 photos"), QStringLiteral("May 2"),
                                QStringLiteral("1 video"), QStringLiteral("May 3"), QStringLiteral("1 photo")})
        EXPECT_TRUE(shows(QStringLiteral("label"), text)) << text.toStdString() << "\n" << m_tree.list().toStdString();
    EXPECT_TRUE(within(30s, [this] { return shownShots() == allPaths(); })) << shownShots().join(u' ').toStdString();
    m_timeline.mark(QStringLiteral("grid shows every shot"));
    shot(QStringLiteral("grid"));

    // The map page: a pin for the two photos in Tokyo, one for the photo near Osaka; the clip has
    // no place. A click on the first narrows the grid to its area: the two photos.
    m_app.key(QStringLiteral("ctrl+2"));
    ASSERT_TRUE(waitFor(QStringLiteral("push button"), QStringLiteral("2 items")));
    ASSERT_TRUE(waitFor(QStringLiteral("push button"), QStringLiteral("1 item")));
    m_timeline.mark(QStringLiteral("map shows the pins"));
    pause(2s);
    shot(QStringLiteral("map"));
    press(QStringLiteral("push button"), QStringLiteral("2 items"));
    ASSERT_TRUE(waitFor(QStringLiteral("push button"), QStringLiteral("Remove Map Area")));
    EXPECT_TRUE(within(20s, [this] {
        return shownShots() == QStringList {shots[0].path, shots[1].path};
    })) << shownShots().join(u' ').toStdString();
    m_timeline.mark(QStringLiteral("a pin narrows the grid"));
    shot(QStringLiteral("map-area"));
    press(QStringLiteral("push button"), QStringLiteral("Remove Map Area"));
    ASSERT_TRUE(within(20s, [this] { return shownShots() == allPaths(); })) << shownShots().join(u' ').toStdString();

    // The preview of a photo, and of the clip, which plays past its first second.
    const auto tileOf = [this](const Shot& shot) { return areaOf(m_app.grab(), shot.colour).center(); };
    m_app.click(tileOf(shots[3]));
    ASSERT_TRUE(waitFor(QStringLiteral("push button"), QStringLiteral("Photo Info")));
    EXPECT_TRUE(within(10s, [this] { return areaOf(m_app.grab(), shots[3].colour).width() > m_frame.width() / 2; }))
        << "the preview does not show the photo";
    shot(QStringLiteral("preview-photo"));
    m_app.key(QStringLiteral("Escape"));
    ASSERT_TRUE(within(10s, [this] { return !shows(QStringLiteral("push button"), QStringLiteral("Photo Info")); }));
    pause(1s);
    m_app.click(tileOf(shots[2]));
    ASSERT_TRUE(waitFor(QStringLiteral("label"), QStringLiteral("0:03"))) << "the player shows no duration of 3 s";
    EXPECT_TRUE(within(20s, [this] {
        return shows(QStringLiteral("label"), QStringLiteral("0:01"))
            || shows(QStringLiteral("label"), QStringLiteral("0:02"));
    })) << "the clip does not play";
    shot(QStringLiteral("preview-video"));
    m_timeline.mark(QStringLiteral("photo and clip previewed"));
    m_app.key(QStringLiteral("Escape"));
    ASSERT_TRUE(within(10s, [this] { return !shows(QStringLiteral("push button"), QStringLiteral("Photo Info")); }));
    pause(1s);

    // Three stars with the 3 key on the first photo's preview reach the sidecar beside its RAW
    // file in the vault.
    m_app.click(tileOf(shots[0]));
    ASSERT_TRUE(waitFor(QStringLiteral("push button"), QStringLiteral("Photo Info")));
    m_app.key(QStringLiteral("3"));
    const QString sidecar = kit::XMPSidecar::sidecarPath(cameraFolder() + u'/' + rawOf(shots[0]));
    EXPECT_TRUE(within(20s,
                       [&] {
                           const QByteArray xmp = fixture::readFile(sidecar);
                           return xmp.contains("Rating=\"3\"") || xmp.contains(">3</xmp:Rating>");
                       }))
        << sidecar.toStdString() << ":\n"
        << fixture::readFile(sidecar).toStdString();
    m_timeline.mark(QStringLiteral("rating in the sidecar"));
    shot(QStringLiteral("rated"));
    m_app.key(QStringLiteral("Escape"));
    ASSERT_TRUE(within(10s, [this] { return !shows(QStringLiteral("push button"), QStringLiteral("Photo Info")); }));
    pause(1s);

    // "Delete from Library…" on the photo near Osaka, selected: the dialog asks first, then the
    // file goes to the Trash and out of the index, and its tile out of the grid.
    press(QStringLiteral("push button"), QStringLiteral("Select"));
    m_app.click(tileOf(shots[3]));
    ASSERT_TRUE(waitFor(QStringLiteral("push button"), QStringLiteral("Deselect")));
    press(QStringLiteral("push button"), QStringLiteral("Actions"));
    ASSERT_TRUE(waitFor(QStringLiteral("menu item"), QStringLiteral("Delete from Library…")));
    shot(QStringLiteral("actions-menu"));
    press(QStringLiteral("menu item"), QStringLiteral("Delete from Library…"));
    ASSERT_TRUE(waitFor(QStringLiteral("push button"), QStringLiteral("Delete")));
    EXPECT_TRUE(shows(QStringLiteral("label"), QStringLiteral("Delete 1 item from the library?")))
        << m_tree.list().toStdString();
    shot(QStringLiteral("delete-dialog"));
    press(QStringLiteral("push button"), QStringLiteral("Delete"));
    const QString deleted = cameraFolder() + u'/' + shots[3].path;
    EXPECT_TRUE(within(20s, [&] { return !indexedFiles().contains(shots[3].path) && !QFile::exists(deleted); }))
        << indexedFiles().join(u' ').toStdString();
    EXPECT_TRUE(QFile::exists(computer().data() + QStringLiteral("/Trash/files/") + QFileInfo(deleted).fileName()));
    EXPECT_TRUE(within(10s, [this] { return !shownShots().contains(shots[3].path); }));
    m_timeline.mark(QStringLiteral("deleted from the library"));
    shot(QStringLiteral("deleted"));

    // "Quit Brimstow" from the tray item's menu.
    ASSERT_NO_FATAL_FAILURE(quitFromTheTray());
    m_timeline.mark(QStringLiteral("quit from the tray"));
}

TEST_F(WindowRoad, ASecondStartOnTheSameVault)
{
    ASSERT_NO_FATAL_FAILURE(firstStart(QStringLiteral("road-2")));
    ASSERT_TRUE(within(30s, [this] { return shownShots() == allPaths(); })) << shownShots().join(u' ').toStdString();
    ASSERT_NO_FATAL_FAILURE(quitFromTheTray());
    m_timeline.mark(QStringLiteral("first start quit"));

    // The same user starts the program again: the window opens on the same vault, every shot in
    // its grid by day, no guide.
    ASSERT_NO_FATAL_FAILURE(start());
    EXPECT_TRUE(within(30s, [this] { return shownShots() == allPaths(); })) << shownShots().join(u' ').toStdString();
    for (const QString& day : {QStringLiteral("May 1"), QStringLiteral("May 2"), QStringLiteral("May 3")})
        EXPECT_TRUE(shows(QStringLiteral("label"), day)) << day.toStdString() << "\n" << m_tree.list().toStdString();
    EXPECT_FALSE(shows(QStringLiteral("push button"), QStringLiteral("Choose Vault…")));
    EXPECT_FALSE(shows(QStringLiteral("push button"), QStringLiteral("Pair Camera…")));
    EXPECT_TRUE(log().contains(QStringLiteral("The vault is available at ") + vault() + u'.'))
        << log().right(3000).toStdString();
    m_timeline.mark(QStringLiteral("second start shows every shot"));
    m_app.shot(QStringLiteral("road-2-second-start"));

    // Its window closed to the tray, a second copy of the program brings it back and quits. The
    // user looks at the window before closing it.
    testsupport::pause(2s);
    const qint64 running = m_app.process().processId();
    ASSERT_NO_FATAL_FAILURE(closeWindow(running));
    ASSERT_TRUE(within(10s, [&] { return !windowShown(running); })) << "the window stayed:\n"
                                                                    << shownWindows(running).toStdString();
    EXPECT_EQ(m_app.process().state(), QProcess::Running) << "the tray item keeps the program";
    {
        road::RunningApp again(computer(), m_bus.address(), desktop());
        EXPECT_EQ(again.waitForExit(30s), 0) << again.output().toStdString();
        EXPECT_TRUE(again.output().contains("Brimstow is already running (pid " + QByteArray::number(running)
                                            + "); this copy quits."))
            << again.output().toStdString();
    }
    EXPECT_TRUE(within(20s, [&] { return windowShown(running); })) << "the running window did not come back";
    m_timeline.mark(QStringLiteral("a second copy raised the window"));
    pause(1s);
    m_app.shot(QStringLiteral("road-2-raised"));
    ASSERT_NO_FATAL_FAILURE(quitFromTheTray());

    // Started at login, the program leaves only its tray item: no window, the vault held.
    road::RunningApp atLogin(computer(), m_bus.address(), desktop(), {QStringLiteral("--at-login")});
    ASSERT_TRUE(atLogin.waitFor("Started at login: the window is closed and the tray item stays.", 60s))
        << atLogin.output().toStdString();
    ASSERT_TRUE(within(30s, [this] { return !m_tray.items().isEmpty(); })) << "no tray item";
    EXPECT_TRUE(atLogin.waitFor("Holding the lease of the vault.", 60s)) << atLogin.output().toStdString();
    pause(2s);
    EXPECT_FALSE(windowShown(atLogin.processId()));
    EXPECT_TRUE(atLogin.running());
    m_timeline.mark(QStringLiteral("a login start leaves the tray item only"));
    ASSERT_NO_FATAL_FAILURE(
        quitFromTheTray([&] { return atLogin.waitForExit(40s); }, [&] { return QString::fromUtf8(atLogin.output()); }));
    m_timeline.mark(QStringLiteral("quit from the tray"));
}

TEST_F(WindowRoad, AFirstStartInGerman)
{
    // The computer's language is German and nothing is chosen in the program: the window takes the
    // system's language, as a new user's first start does. Every text the road reads is read in
    // the German catalogue by its source.
    m_words = road::Catalogue(QStringLiteral("de"));
    // The user names the vault's folder in German too.
    m_folder = QStringLiteral("Fotos");
    const QString road = QStringLiteral("road-5");
    ASSERT_NO_FATAL_FAILURE(firstStart(road));

    // The grid's counts of each day in German, every shot's thumbnail.
    for (const auto& [source, count] :
         {std::pair {"%Ln photos", 2}, std::pair {"%Ln videos", 1}, std::pair {"%Ln photos", 1}}) {
        const QString text = say(QString::fromUtf8(source), count);
        EXPECT_TRUE(shows(QStringLiteral("label"), text)) << text.toStdString() << "\n" << m_tree.list().toStdString();
    }
    EXPECT_TRUE(within(30s, [this] { return shownShots() == allPaths(); })) << shownShots().join(u' ').toStdString();
    m_timeline.mark(QStringLiteral("grid shows every shot"));
    shot(road, QStringLiteral("grid"));

    // "Delete from Library…" on a selected photo asks in German; Cancel keeps the photo.
    const QPoint tile = areaOf(m_app.grab(), shots[3].colour).center();
    press(QStringLiteral("push button"), say(QStringLiteral("Select")));
    m_app.click(tile);
    ASSERT_TRUE(waitFor(QStringLiteral("push button"), say(QStringLiteral("Deselect"))));
    press(QStringLiteral("push button"), say(QStringLiteral("Actions")));
    ASSERT_TRUE(waitFor(QStringLiteral("menu item"), say(QStringLiteral("Delete from Library…"))));
    shot(road, QStringLiteral("actions-menu"));
    press(QStringLiteral("menu item"), say(QStringLiteral("Delete from Library…")));
    ASSERT_TRUE(waitFor(QStringLiteral("push button"), say(QStringLiteral("Delete"))));
    EXPECT_TRUE(shows(QStringLiteral("label"), say(QStringLiteral("Delete %n items from the library?"), 1)))
        << m_tree.list().toStdString();
    shot(road, QStringLiteral("delete-dialog"));
    press(QStringLiteral("push button"), say(QStringLiteral("Cancel")));
    EXPECT_TRUE(within(10s, [this] { return !shows(QStringLiteral("push button"), say(QStringLiteral("Delete"))); }));
    pause(2s);
    EXPECT_TRUE(indexedFiles().contains(shots[3].path)) << indexedFiles().join(u' ').toStdString();
    EXPECT_TRUE(QFile::exists(cameraFolder() + u'/' + shots[3].path));
    m_timeline.mark(QStringLiteral("deletion cancelled"));
    shot(road, QStringLiteral("cancelled"));

    // None of the texts the road read showed in English.
    EXPECT_TRUE(m_englishSeen.isEmpty()) << m_englishSeen.join(u'\n').toStdString();
}

} // namespace

int main(int argc, char** argv)
{
    return road::runWindowRoads(argc, argv);
}
