// The roads of a new user's first start and the same user's second start, through the window
// (the fixture and its peers in WindowRoad.h): the guide, the vault and the camera, the shots
// coming in, the grid, the map, the previews, a rating, a deletion, the quit from the tray; then
// the same vault again, a second copy raising the window and a start at login.
#include "WindowRoad.h"

#include "BrimstowKit/Shots/XMPSidecar.h"

#include <QPainter>
#include <QRasterWindow>
#include <QRegularExpression>

namespace road {

void WindowRoad::firstStart(const QString& road)
{
    ASSERT_NO_FATAL_FAILURE(start());
    ASSERT_NO_FATAL_FAILURE(chooseFolderVault(road));
    ASSERT_NO_FATAL_FAILURE(closeSheet());
    ASSERT_NO_FATAL_FAILURE(pairCamera(road));
    ASSERT_NO_FATAL_FAILURE(switchOnAutomaticImport());
    shot(road, QStringLiteral("sync-page"));

    // What the window says while the shots come in: the Sync page's "Syncing" above the items
    // left (each count as it is first read), the toolbar's ring and connection steps.
    const QString syncingText = say(QStringLiteral("Syncing"));
    std::vector<int> counts;
    StatusWatch watch(m_frame);
    const auto look = [&] {
        bool syncing = false;
        int left = 0;
        const QList<testsupport::AccessibleElement> showing = m_tree.showing();
        watch.look(showing);
        for (const testsupport::AccessibleElement& element : showing) {
            if (element.role != QLatin1String("label"))
                continue;
            syncing = syncing || element.name == syncingText;
            for (const char* source : {"%Ln items left · about %1", "%Ln items left · less than a minute"})
                if (const std::optional<int> count = words().countIn(QString::fromUtf8(source), element.name))
                    left = *count;
        }
        if (syncing && left > 0 && (counts.empty() || counts.back() != left)) {
            counts.push_back(left);
            if (counts.size() == 1)
                shot(road, QStringLiteral("syncing"));
        }
    };
    ASSERT_TRUE(within(180s, [&] {
        look();
        return vaultFiles() == m_bytes;
    }));
    m_timeline.mark(QStringLiteral("every shot in the vault"));
    std::printf("The Sync page's items left: %s\nThe toolbar's ring: %s\nIts connection steps: %s\n",
                ::testing::PrintToString(counts).c_str(), qPrintable(watch.toolbarRing().join(QStringLiteral(" → "))),
                qPrintable(watch.toolbar().join(QStringLiteral(" → "))));
    // The card comes at 8 KB a second: the items left are read at least twice, fewer each time,
    // never more than the cards' shots.
    EXPECT_GE(counts.size(), 2u) << "the Sync page did not count the items left down: "
                                 << ::testing::PrintToString(counts);
    EXPECT_TRUE(std::is_sorted(counts.rbegin(), counts.rend())) << ::testing::PrintToString(counts);
    EXPECT_LE(counts.empty() ? 0 : counts.front(), int(shots.size())) << ::testing::PrintToString(counts);
    // The toolbar's own ring turned while the shots came in, and its steps said the camera was
    // connected.
    EXPECT_TRUE(watch.toolbarRing().contains(syncingText)) << watch.toolbarRing().join(u'|').toStdString();
    EXPECT_TRUE(watch.toolbar().contains(say(QStringLiteral("Connected")))) << watch.toolbar().join(u'|').toStdString();
    ASSERT_TRUE(waitFor(QStringLiteral("label"), say(QStringLiteral("Up to Date")), 60s));
    EXPECT_TRUE(shows(QStringLiteral("label"), say(QStringLiteral("%Ln items synced"), 4)))
        << m_tree.list().toStdString();
    m_timeline.mark(QStringLiteral("Sync page up to date"));
    shot(road, QStringLiteral("sync-up-to-date"));
    // The Devices page: the camera connected, the five files on its cards counted. The pointer
    // rests in the window's corner, away from every control, so that no tool tip covers the picture.
    ASSERT_NO_FATAL_FAILURE(press(QStringLiteral("push button"), say(QStringLiteral("Devices"))));
    ASSERT_TRUE(within(20s, [this] {
        const QList<testsupport::AccessibleElement> showing = m_tree.showing();
        return std::any_of(showing.begin(), showing.end(), [this](const testsupport::AccessibleElement& element) {
            return words().countIn(QStringLiteral("%Ln files · %1"), element.name) == 5;
        });
    }));
    // The network setup the pairing began waits for a network to be chosen even though the
    // camera is reached on the LAN: the user cancels it, and its list goes.
    ASSERT_NO_FATAL_FAILURE(press(QStringLiteral("push button"), say(QStringLiteral("Cancel"))));
    ASSERT_TRUE(within(10s, [this] {
        return !shows(QStringLiteral("push button"), say(QStringLiteral("Other Network…")));
    })) << "the network setup stayed";
    m_app.hover(corner());
    testsupport::pause(1s);
    shot(road, QStringLiteral("devices-connected"));
    // The toolbar's connection steps, the pointer resting on them, say the camera's state in words.
    m_app.hover(placeOf(QStringLiteral("filler"), say(QStringLiteral("Waking camera…"))).center());
    EXPECT_TRUE(waitFor(QStringLiteral("tool tip"), say(QStringLiteral("Connected")), 10s));
    shot(road, QStringLiteral("connection-steps"));
    m_app.hover(corner());
    ASSERT_NO_FATAL_FAILURE(closeSheet());
}

} // namespace road

namespace {

using namespace std::chrono_literals;

// Another program's window, in a colour none of the shots has.
class CoverWindow : public QRasterWindow {
public:
    static inline const QColor colour {250, 20, 140};

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(QRect(QPoint(), size()), colour); }
};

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

    // The map page: a pin for the two photos in Tokyo, one for the photo near Osaka, south-west
    // of it; the clip has no place. The pins are read where they rest, the map no longer framing.
    // A click on Tokyo's narrows the grid to its area: the two photos.
    m_app.key(QStringLiteral("ctrl+2"));
    QRect tokyo;
    QRect osaka;
    EXPECT_TRUE(within(30s,
                       [&] {
                           const QRect tokyoNow = m_tree.find(QStringLiteral("push button"), QStringLiteral("2 items"))
                                                      .value_or(testsupport::AccessibleElement {})
                                                      .extents;
                           const QRect osakaNow = m_tree.find(QStringLiteral("push button"), QStringLiteral("1 item"))
                                                      .value_or(testsupport::AccessibleElement {})
                                                      .extents;
                           const bool resting =
                               !tokyoNow.isEmpty() && !osakaNow.isEmpty() && tokyoNow == tokyo && osakaNow == osaka;
                           tokyo = tokyoNow;
                           osaka = osakaNow;
                           return resting && osaka.center().x() < tokyo.center().x()
                               && osaka.center().y() > tokyo.center().y();
                       }))
        << "Tokyo's pin at " << tokyo.center().x() << "," << tokyo.center().y() << ", Osaka's at " << osaka.center().x()
        << "," << osaka.center().y() << "\n"
        << m_tree.list().toStdString();
    m_timeline.mark(QStringLiteral("map shows the pins"));
    shot(QStringLiteral("map"));
    ASSERT_NO_FATAL_FAILURE(press(QStringLiteral("push button"), QStringLiteral("2 items")));
    ASSERT_TRUE(waitFor(QStringLiteral("push button"), QStringLiteral("Remove Map Area")));
    EXPECT_TRUE(within(20s, [this] {
        return shownShots() == QStringList {shots[0].path, shots[1].path};
    })) << shownShots().join(u' ').toStdString();
    m_timeline.mark(QStringLiteral("a pin narrows the grid"));
    shot(QStringLiteral("map-area"));
    ASSERT_NO_FATAL_FAILURE(press(QStringLiteral("push button"), QStringLiteral("Remove Map Area")));
    ASSERT_TRUE(within(20s, [this] { return shownShots() == allPaths(); })) << shownShots().join(u' ').toStdString();

    // The preview of a photo, with its name, its capture time as the camera's clock showed it and
    // its place; then the clip, which plays past its first second.
    ASSERT_NO_FATAL_FAILURE(clickTile(shots[3]));
    ASSERT_TRUE(waitFor(QStringLiteral("push button"), QStringLiteral("Photo Info")));
    EXPECT_TRUE(within(10s, [this] { return areaOf(m_app.grab(), shots[3].colour).width() > m_frame.width() / 2; }))
        << "the preview does not show the photo";
    const QString taken = QDateTime::fromSecsSinceEpoch(shots[3].time + road::cameraClockOffset, Qt::UTC)
                              .toString(QStringLiteral("d MMMM yyyy HH:mm:ss"));
    for (const QString& text : {QStringLiteral("DSC00003"), taken, QStringLiteral("Gobō, Wakayama")})
        EXPECT_TRUE(within(10s, [&] { return showsComposed(QStringLiteral("label"), text); }))
            << text.toStdString() << "\n"
            << m_tree.list().toStdString();
    // The pointer moved shows the preview's controls again, should they have faded.
    m_app.hover(QPoint(m_frame.width() / 2, m_frame.height() / 2));
    shot(QStringLiteral("preview-photo"));
    ASSERT_NO_FATAL_FAILURE(closePreview());
    ASSERT_NO_FATAL_FAILURE(clickTile(shots[2]));
    ASSERT_TRUE(waitFor(QStringLiteral("label"), QStringLiteral("0:03"))) << "the player shows no duration of 3 s";
    EXPECT_TRUE(within(20s, [this] {
        return shows(QStringLiteral("label"), QStringLiteral("0:01"))
            || shows(QStringLiteral("label"), QStringLiteral("0:02"));
    })) << "the clip does not play";
    shot(QStringLiteral("preview-video"));
    m_timeline.mark(QStringLiteral("photo and clip previewed"));
    ASSERT_NO_FATAL_FAILURE(closePreview());

    // Three stars with the 3 key on the first photo's preview reach the sidecar beside its RAW
    // file in the vault.
    ASSERT_NO_FATAL_FAILURE(clickTile(shots[0]));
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
    ASSERT_NO_FATAL_FAILURE(closePreview());

    // "Delete from Library…" on the photo near Osaka, selected: the dialog asks first, then the
    // file goes to the Trash and out of the index, which lists every other file of the cards, and
    // its tile out of the grid.
    ASSERT_NO_FATAL_FAILURE(press(QStringLiteral("push button"), QStringLiteral("Select")));
    ASSERT_NO_FATAL_FAILURE(clickTile(shots[3]));
    ASSERT_TRUE(waitFor(QStringLiteral("push button"), QStringLiteral("Deselect")));
    ASSERT_NO_FATAL_FAILURE(press(QStringLiteral("push button"), QStringLiteral("Actions")));
    ASSERT_TRUE(waitFor(QStringLiteral("menu item"), QStringLiteral("Delete from Library…")));
    shot(QStringLiteral("actions-menu"));
    ASSERT_NO_FATAL_FAILURE(press(QStringLiteral("menu item"), QStringLiteral("Delete from Library…")));
    ASSERT_TRUE(waitFor(QStringLiteral("push button"), QStringLiteral("Delete")));
    EXPECT_TRUE(shows(QStringLiteral("label"), QStringLiteral("Delete 1 item from the library?")))
        << m_tree.list().toStdString();
    shot(QStringLiteral("delete-dialog"));
    ASSERT_NO_FATAL_FAILURE(press(QStringLiteral("push button"), QStringLiteral("Delete")));
    const QString deleted = cameraFolder() + u'/' + shots[3].path;
    QStringList kept;
    for (const auto& [path, bytes] : m_bytes)
        if (path != shots[3].path)
            kept.append(path);
    EXPECT_TRUE(within(20s, [&] { return indexedFiles() == kept && !QFile::exists(deleted); }))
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
    // No guide: neither of its pages' titles and buttons shows.
    for (const char* text :
         {"Allow Brimstow to Find Your Camera", "Review Permissions…", "Choose a Vault", "Choose Vault…"})
        EXPECT_FALSE(shows(QString(), QString::fromUtf8(text))) << text << "\n" << m_tree.list().toStdString();
    EXPECT_TRUE(
        within(30s, [this] { return log().contains(QStringLiteral("The vault is available at ") + vault() + u'.'); }))
        << "this start's log:\n"
        << log().right(3000).toStdString();
    m_timeline.mark(QStringLiteral("second start shows every shot"));
    m_app.shot(QStringLiteral("road-2-second-start"));

    // Its window closed to the tray, a second copy of the program brings it back and quits. The
    // user looks at the window before closing it.
    testsupport::pause(2s);
    const qint64 running = m_app.process().processId();
    ASSERT_NO_FATAL_FAILURE(closeWindow(running));
    ASSERT_TRUE(within(10s, [&] { return !windowShown(running); }))
        << "the window stayed:\n"
        << shownWindows(running).toStdString() << "\nwhat the program does:\n"
        << stacksOf(running).toStdString();
    EXPECT_EQ(m_app.process().state(), QProcess::Running) << "the tray item keeps the program";
    // Meanwhile the user works in another program, whose window lies where Brimstow's was: the
    // raise must bring Brimstow's above it.
    CoverWindow cover;
    cover.setGeometry(m_frame);
    cover.show();
    ASSERT_TRUE(within(10s, [&] { return areaOf(m_app.grab(), CoverWindow::colour).width() > m_frame.width() / 2; }))
        << "the other program's window does not show";
    {
        road::RunningApp again(computer(), m_bus.address(), desktop());
        EXPECT_EQ(again.waitForExit(30s), 0) << again.output().toStdString();
        EXPECT_TRUE(again.output().contains("Brimstow is already running (pid " + QByteArray::number(running)
                                            + "); this copy quits."))
            << again.output().toStdString();
    }
    EXPECT_TRUE(within(20s, [&] {
        return windowShown(running) && areaOf(m_app.grab(), CoverWindow::colour).isEmpty();
    })) << "the running window did not come back above the other program's";
    m_timeline.mark(QStringLiteral("a second copy raised the window"));
    pause(1s);
    m_app.shot(QStringLiteral("road-2-raised"));
    ASSERT_NO_FATAL_FAILURE(quitFromTheTray());

    // Started at login, as the desktop runs the Exec line of the login item the program wrote in
    // the home's autostart folder, the program leaves only its tray item: no window, the vault
    // held.
    const QDir autostart(computer().config() + QStringLiteral("/autostart"));
    const QStringList items = autostart.entryList({QStringLiteral("*.desktop")}, QDir::Files);
    ASSERT_EQ(items.size(), 1) << "the login items: " << items.join(u' ').toStdString();
    QStringList command;
    for (const QString& line : QString::fromUtf8(fixture::readFile(autostart.filePath(items.first()))).split(u'\n'))
        if (line.startsWith(QLatin1String("Exec=")))
            command = QProcess::splitCommand(line.mid(5));
    ASSERT_FALSE(command.isEmpty()) << "no Exec line in " << items.first().toStdString();
    road::RunningApp atLogin(computer(), m_bus.address(), desktop(), command.mid(1), command.first());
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
    // the German catalogue by its source, and no screenshot shows a text in English that the
    // catalogue has in German.
    m_language.emplace(QStringLiteral("de"));
    ASSERT_TRUE(m_language->failure().isEmpty()) << m_language->failure().toStdString();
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
    ASSERT_NO_FATAL_FAILURE(press(QStringLiteral("push button"), say(QStringLiteral("Select"))));
    ASSERT_NO_FATAL_FAILURE(clickTile(shots[3]));
    ASSERT_TRUE(waitFor(QStringLiteral("push button"), say(QStringLiteral("Deselect"))));
    ASSERT_NO_FATAL_FAILURE(press(QStringLiteral("push button"), say(QStringLiteral("Actions"))));
    ASSERT_TRUE(waitFor(QStringLiteral("menu item"), say(QStringLiteral("Delete from Library…"))));
    shot(road, QStringLiteral("actions-menu"));
    ASSERT_NO_FATAL_FAILURE(press(QStringLiteral("menu item"), say(QStringLiteral("Delete from Library…"))));
    ASSERT_TRUE(waitFor(QStringLiteral("push button"), say(QStringLiteral("Delete"))));
    EXPECT_TRUE(shows(QStringLiteral("label"), say(QStringLiteral("Delete %n items from the library?"), 1)))
        << m_tree.list().toStdString();
    shot(road, QStringLiteral("delete-dialog"));
    const qsizetype cancelled = log().size();
    ASSERT_NO_FATAL_FAILURE(press(QStringLiteral("push button"), say(QStringLiteral("Cancel"))));
    EXPECT_TRUE(within(10s, [this] { return !shows(QStringLiteral("push button"), say(QStringLiteral("Delete"))); }));
    EXPECT_TRUE(indexedFiles().contains(shots[3].path)) << indexedFiles().join(u' ').toStdString();
    EXPECT_TRUE(QFile::exists(cameraFolder() + u'/' + shots[3].path));
    m_timeline.mark(QStringLiteral("deletion cancelled"));
    shot(road, QStringLiteral("cancelled"));
    // A deletion slower than the checks above would show by now: the program has said nothing of
    // one, the Trash holds nothing and the index and the vault still hold the photo.
    ASSERT_NO_FATAL_FAILURE(quitFromTheTray());
    static const QRegularExpression deletion(QStringLiteral("delet|trash"), QRegularExpression::CaseInsensitiveOption);
    EXPECT_FALSE(log().mid(cancelled).contains(deletion)) << log().mid(cancelled).toStdString();
    EXPECT_TRUE(QDir(computer().data() + QStringLiteral("/Trash/files"))
                    .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)
                    .isEmpty());
    EXPECT_TRUE(indexedFiles().contains(shots[3].path)) << indexedFiles().join(u' ').toStdString();
    EXPECT_TRUE(QFile::exists(cameraFolder() + u'/' + shots[3].path));
}

} // namespace

int main(int argc, char** argv)
{
    return road::runWindowRoads(argc, argv);
}
