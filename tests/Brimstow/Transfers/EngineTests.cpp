// The download engine against the camera emulator, through the real channel runner: the chooser
// picks, the engine places, downloads, records and dequeues; a drop mid-file resumes in the next
// session; a full volume and a lost lease stop it with the shot still queued; a record that fails
// on a share leaves it queued.
#include "TransfersWorld.h"

#include "Brimstow/CameraRuntime/SessionChannelRunner.h"
#include "Brimstow/Model/ThumbnailMaking.h"
#include "Brimstow/Transfers/DownloadEngine.h"
#include "Brimstow/Transfers/FailureText.h"

#include "BrimstowKit/Async/VirtualClock.h"
#include "BrimstowKit/Library/ThumbnailPacks.h"
#include "BrimstowKit/PTPSession/CameraEmulator.h"
#include "BrimstowKit/PTPSession/SessionSupport.h"
#include "BrimstowKit/Shots/MediaFixture.h"
#include "BrimstowKit/Transfer/DownloadErrors.h"
#include "BrimstowKit/Transfer/PartialFile.h"

#include "CameraMachine/Models/ChannelWords.h"

#include "support/ScratchMount.h"
#include "support/StandardStreams.h"
#include "support/WaitUntil.h"

#include <QCoreApplication>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <thread>

#include <gtest/gtest.h>

using namespace transferstest;
using namespace testsupport;
using app::SessionChannelRunner;
using In = machine::ChannelWords::Inputs;

namespace {

constexpr qint64 chunk = 8'388'608;

// One camera session: the emulator, a connected PTP/IP session and the channel runner whose work
// is what the model's chooser picks, each download run through the model's failure bookkeeping.
struct Session {
    CameraEmulator camera;
    std::shared_ptr<kit::PTPSession> ptp;
    std::shared_ptr<SessionChannelRunner> channel;
    std::shared_ptr<int> picks = std::make_shared<int>(0);

    Session(const CardFolder& card, const QStringList& misbehaviours = {}) : camera({card.path()}, misbehaviours)
    {
        ptp = std::make_shared<kit::PTPSession>(QStringLiteral("127.0.0.1"), camera.port(), testGUID);
        runTask([&] { return connectSession(*ptp); });
    }

    ~Session()
    {
        if (channel && !channel->isEnded())
            channel->end();
        settleLong();
        ptp->cancel();
        settleLong();
    }

    // A few turns of the event loop after the awaited step, for the checks that nothing more
    // comes of it (no further read, no second report), which only time can show.
    static void settleLong()
    {
        for (int turn = 0; turn < 20; ++turn)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }

    QList<kit::ContentFile> listing() const
    {
        return runTask([&] { return ptp->listContents(1, 100, std::nullopt, {}); });
    }

    // Starts the session in the model and the channel's work.
    void start(AppModel& model)
    {
        model.sessionStarted(ptp, cameraA);
        SessionChannelRunner::Work work;
        QPointer<AppModel> weak(&model);
        std::shared_ptr<kit::PTPSession> session = ptp;
        std::shared_ptr<int> counted = picks;
        work.next = [weak, session, counted](kit::Lane lane) -> std::optional<SessionChannelRunner::Job> {
            ++*counted;
            if (!weak)
                return std::nullopt;
            const std::optional<app::CameraWorkPick> pick = weak->nextCameraWork(cameraA);
            if (!pick || !pick->original)
                return std::nullopt;
            std::function<QCoro::Task<>()> download = [weak, pick, session, lane] {
                return weak->downloadOriginal(pick->shot, pick->rank, session, lane);
            };
            return SessionChannelRunner::Job(
                [weak, id = pick->shot.id, download] { return weak->runCameraWork(id, download); });
        };
        work.list = [](bool, kit::Lane) -> QCoro::Task<SessionChannelRunner::Listed> { return noListing(); };
        work.tell = [](std::string_view) {};
        channel = SessionChannelRunner::make(cameraA, ptp, false, std::move(work));
        channel->run().post(In::startWork);
    }

    static QCoro::Task<SessionChannelRunner::Listed> noListing() { co_return SessionChannelRunner::Listed {}; }

    QList<qint64> offsetsAsked() const
    {
        QList<qint64> offsets;
        for (const QJsonObject& read : camera.operations("0x923D"))
            offsets.append(CameraEmulator::parameters(read).value(2));
        return offsets;
    }
};

QCoro::Task<bool> granted()
{
    co_return true;
}

QCoro::Task<> givenBack(bool)
{
    co_return;
}

// A lane whose channel is always granted: the engine alone on the session.
kit::Lane freeLane()
{
    return {&granted, &givenBack};
}

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// A world whose index holds the card's shots as the listing groups them, all thumbnailed and
// queued, the vault in `vault` when given.
struct EngineWorld {
    std::unique_ptr<TransfersWorld> world;

    EngineWorld(const Session& session, const std::optional<QString>& vault = {})
    {
        // The session records the camera's serial in its record: the shots carry that key.
        const QString key = kit::serialKey(session.ptp->serialNumber());
        const QList<kit::CameraItem> shots = kit::CameraItem::group(session.listing());
        world = std::make_unique<TransfersWorld>(
            [&shots, &key](kit::LibraryDatabase& index) {
                for (const kit::CameraItem& shot : shots)
                    index.recordCardShot(shot.key, key, shot);
            },
            key);
        if (vault) {
            kit::Vault::open(*vault);
            world->vault = *vault;
            world->world.archive->folder = *vault;
        }
        AppModel& model = *world->model;
        ItemIDs ids;
        for (const kit::CameraItem& shot : model.state().items)
            ids.insert(shot.id);
        model.setThumbnails(ids);
        EXPECT_EQ(model.enqueue(ids, kit::SyncFormat::both, kit::QueueSource::manual), shots.size());
    }

    AppModel& model() const { return *world->model; }
    // The session's vault is on a share, whose cache is the world's vault folder.
    void putOnShare() const
    {
        world->world.archive->onShare = true;
        world->world.archive->cache = world->vault;
        world->world.archive->folder.reset();
    }
};

} // namespace

TEST(DownloadEngine, ShotsLandByteForByteRecordedAndOffTheQueue)
{
    CardFolder card;
    const QByteArray raw = card.add("DCIM/100MSDCF/DSC00001.ARW", 9'000'000, 1'700'000'100);
    const QByteArray still = card.add("DCIM/100MSDCF/DSC00001.JPG", 300'000, 1'700'000'100);
    const QByteArray other = card.add("DCIM/100MSDCF/DSC00002.JPG", 50'000, 1'700'000'200);
    Session session(card);
    EngineWorld w(session);
    AppModel& model = w.model();
    TransfersWorld& t = *w.world;
    QList<uint64_t> totals;
    QObject::connect(&model, &AppModel::currentChanged, [&totals, &model] {
        if (model.state().current && (totals.isEmpty() || totals.last() != model.state().current->total))
            totals.append(model.state().current->total);
    });

    session.start(model);
    ASSERT_TRUE(waitUntil([&] { return model.state().queue.isEmpty(); }));
    EXPECT_EQ(contents(t.vault + "/A/DCIM/100MSDCF/DSC00001.ARW"), raw);
    EXPECT_EQ(contents(t.vault + "/A/DCIM/100MSDCF/DSC00001.JPG"), still);
    EXPECT_EQ(contents(t.vault + "/A/DCIM/100MSDCF/DSC00002.JPG"), other);
    EXPECT_EQ(t.world.index().backupPaths(model.state().items.value(1).key),
              (std::map<Version, QString> {{Version::raw, "A/DCIM/100MSDCF/DSC00001.ARW"},
                                           {Version::still, "A/DCIM/100MSDCF/DSC00001.JPG"}}));
    EXPECT_EQ(session.offsetsAsked(), (QList<qint64> {0, 0, 0, chunk}))
        << "the newest shot first, and of a pair the smaller file first";
    EXPECT_EQ(totals, (QList<uint64_t> {50'000, 9'300'000}));
    EXPECT_EQ(model.state().batchDone, 9'350'000u);
    EXPECT_FALSE(model.state().current);
    EXPECT_EQ(model.state().currentBase, 0u);
    EXPECT_EQ(t.storedQueue(), QStringList {});
    EXPECT_EQ(t.journal("^cloud 戳").size(), 3);
    EXPECT_TRUE(t.model->state().failures.isEmpty());
    // The camera's runner hears of each finished shot, so that its session ends once none is left.
    EXPECT_EQ(t.journal("^queue changed"), (QStringList {"queue changed aaaaaaaa", "queue changed aaaaaaaa"}));
    EXPECT_TRUE(waitUntil([&] { return *session.picks >= 3; }));
}

// A downloaded photo gets its summary from its vault file, in the index and in the model, with
// no reload of the library in between.
TEST(DownloadEngine, ADownloadedPhotoGetsItsSummary)
{
    CardFolder card;
    const QString jpeg = card.path() + QStringLiteral("/DCIM/100MSDCF/DSC00001.JPG");
    QDir().mkpath(QFileInfo(jpeg).path());
    ASSERT_TRUE(fixture::writeJpeg(jpeg, fixture::picture(64, 48)));
    fixture::tagExif(jpeg, {{"Exif.Image.Model", "ILCE-7M4"}, {"Exif.Photo.LensModel", "FE 35mm F1.4 GM"}});
    Session session(card);
    EngineWorld w(session);
    AppModel& model = w.model();
    const kit::CameraItem shot = model.state().items.value(0);
    ASSERT_FALSE(model.state().shotInfo.contains(shot.id));

    session.start(model);
    ASSERT_TRUE(waitUntil([&] { return model.state().queue.isEmpty(); }));
    EXPECT_TRUE(waitUntil([&] { return model.state().shotInfo.contains(shot.id); }));
    EXPECT_EQ(model.state().shotInfo.value(shot.id).lens, QStringLiteral("FE 35mm F1.4 GM"));
    EXPECT_EQ(w.world->world.index().allShotInfo().value(shot.key).model, QStringLiteral("ILCE-7M4"));
}

TEST(DownloadEngine, ADownloadedClipGetsItsThumbnailFromItsVaultFile)
{
    CardFolder card;
    const QString clip = card.path() + QStringLiteral("/PRIVATE/M4ROOT/CLIP/C0001.MP4");
    QDir().mkpath(QFileInfo(clip).path());
    ASSERT_TRUE(fixture::writeMp4(clip, QString(), 64, 48));
    Session session(card);
    EngineWorld w(session);
    AppModel& model = w.model();
    const kit::CameraItem shot = model.state().items.value(0);
    ASSERT_TRUE(shot.isVideo());
    const QString thumbnail = kit::ThumbnailPacks::localFile(shot.key, w.world->world.library->thumbsFolder());
    ASSERT_FALSE(QFileInfo::exists(thumbnail));

    session.start(model);
    ASSERT_TRUE(waitUntil([&] { return model.state().queue.isEmpty(); }));
    // Made by the download's end itself: nothing else makes thumbnails in this world.
    EXPECT_TRUE(waitUntil([&] { return QFileInfo::exists(thumbnail); }));
    EXPECT_EQ(QImage(thumbnail).size(), QSize(64, 48));
}

// A preview of the camera's that is no picture is not kept: asked for between the chunks of the
// download before the shot's own, it is asked for once only, and the tile that asks for the
// shot's thumbnail once the shot is in the vault gets it made from the downloaded file.
TEST(DownloadEngine, APreviewThatIsNoPictureGivesWayToTheDownloadedFile)
{
    CardFolder card;
    card.add("DCIM/100MSDCF/DSC00015.ARW", 20'000'000, 1'700'001'500);
    card.add("DCIM/100MSDCF/DSC00016.JPG", app::ThumbnailMaking::encode(fixture::picture(64, 48), 85), 1'700'001'400);
    // The camera answers every preview with a text.
    Session session(card);
    EngineWorld w(session);
    AppModel& model = w.model();
    const uint64_t big = model.state().items.value(0).id;
    const kit::CameraItem next = model.state().items.value(1);
    ItemIDs thumbnails = model.state().thumbnails;
    thumbnails.remove(next.id);
    model.setThumbnails(std::move(thumbnails));
    const QString thumbnail = kit::ThumbnailPacks::localFile(next.key, w.world->world.library->thumbsFolder());
    const QString said = QString::fromUtf8(standardOutputOf([&] {
        session.start(model);
        EXPECT_TRUE(waitUntil([&] { return !model.isQueued(big) && !model.isQueued(next.id); }));
        runTask([&] { return model.screennailsKept(); });
        Session::settleLong();
        EXPECT_FALSE(model.state().thumbnails.contains(next.id));
        EXPECT_FALSE(QFileInfo::exists(thumbnail)) << "the camera's text kept as the thumbnail";
        model.wantThumbnails(model.state().byID.value(next.id));
        EXPECT_TRUE(waitUntil([&] { return model.state().thumbnails.contains(next.id); }));
    }));
    EXPECT_EQ(QImage(thumbnail).size(), QSize(64, 48));
    EXPECT_EQ(said.count("The camera's preview of DSC00016 is no picture"), 1) << said.toStdString();
    EXPECT_EQ(session.camera.operations("0x923E").size(), 1);
}

TEST(DownloadEngine, ADropMidFileResumesInTheNextSession)
{
    CardFolder card;
    const QByteArray bytes = card.add("DCIM/100MSDCF/DSC00003.ARW", 20'000'000, 1'700'000'300);
    std::unique_ptr<EngineWorld> w;
    {
        Session dropping(card, {QStringLiteral("drop-mid-data:923D:%1").arg(chunk)});
        w = std::make_unique<EngineWorld>(dropping);
        dropping.start(w->model());
        // The channel ends as the transaction fails; the job, whose file work ends after that,
        // is over once the model notes its failure.
        ASSERT_TRUE(
            waitUntil([&] { return dropping.channel->isEnded() && w->model().state().failedWork.has_value(); }));
        EXPECT_EQ(dropping.offsetsAsked(), (QList<qint64> {0, chunk}));
        w->model().sessionEnded(cameraA);
    }
    AppModel& model = w->model();
    EXPECT_TRUE(model.isQueued(model.state().items.value(0).id));
    EXPECT_EQ(model.state().partial.value(model.state().items.value(0).id), uint64_t(chunk))
        << "the session's end keeps the bytes the drop left";

    Session again(card);
    again.start(model);
    ASSERT_TRUE(waitUntil([&] { return model.state().queue.isEmpty(); }));
    EXPECT_EQ(again.offsetsAsked(), (QList<qint64> {chunk, 2 * chunk}));
    EXPECT_EQ(contents(w->world->vault + "/A/DCIM/100MSDCF/DSC00003.ARW"), bytes);
}

TEST(DownloadEngine, AFullVolumeStopsBeforeAnyReadAndKeepsTheShotQueued)
{
    CardFolder card;
    card.add("DCIM/100MSDCF/DSC00004.JPG", 100'000, 1'700'000'400);
    QTemporaryDir place;
    const QString small = place.filePath("small");
    ScratchMount mount(small, "tmpfs", "size=16m");
    if (!mount.mounted)
        SKIP_UNLESS_CI(mount.why());
    Session session(card);
    EngineWorld w(session, small);
    AppModel& model = w.model();
    QString said;
    said = QString::fromUtf8(standardOutputOf([&] {
        session.start(model);
        EXPECT_TRUE(waitUntil([&] { return !w.world->journal("^global 空间不足").isEmpty(); }));
        Session::settleLong();
    }));
    EXPECT_TRUE(said.contains("Not enough space in the vault for DSC00004: 100000 bytes and the margin, "))
        << said.toStdString();
    EXPECT_TRUE(session.offsetsAsked().isEmpty());
    EXPECT_EQ(model.state().queue.size(), 1);
    EXPECT_FALSE(model.state().current);
    EXPECT_EQ(w.world->journal("^global 空间不足").size(), 1) << "the chooser offers it no more: no pick loop";
}

// Once the full volume has room for the file and the margin again, the stop lets the downloads
// go on by itself; a pause the user asked for stays until the user resumes.
TEST(DownloadEngine, AStopForRoomGoesOnOnceTheVolumeHasRoomAgain)
{
    const struct Case {
        const char* name;
        bool paused;
        QStringList posted;
    } cases[] = {
        {"running", false, {QStringLiteral("global 继续")}},
        {"paused by the user", true, {}},
    };
    for (const Case& c : cases) {
        CardFolder card;
        card.add("DCIM/100MSDCF/DSC00004.JPG", 100'000, 1'700'000'400);
        QTemporaryDir place;
        const QString small = place.filePath("small");
        ScratchMount mount(small, "tmpfs", "size=16m");
        if (!mount.mounted)
            SKIP_UNLESS_CI(mount.why());
        kit::VirtualClock clock;
        kit::Clock::use(&clock);
        Session session(card);
        EngineWorld w(session, small);
        AppModel& model = w.model();
        const QString said = QString::fromUtf8(standardOutputOf([&] {
            session.start(model);
            EXPECT_TRUE(waitUntil([&] { return !w.world->journal("^global 空间不足").isEmpty(); }));
            if (c.paused)
                model.setPaused(true);
            clock.advance(std::chrono::minutes(1));
            EXPECT_TRUE(w.world->journal("^global 继续").isEmpty()) << c.name << ": still no room";
            ASSERT_TRUE(mount.remount("size=3g"));
            clock.advance(std::chrono::seconds(10));
        }));
        EXPECT_EQ(w.world->journal("^global 继续"), c.posted) << c.name;
        EXPECT_EQ(said.contains("The vault has room again; downloads go on."), !c.paused) << c.name;
        EXPECT_EQ(model.state().queue.size(), 1) << c.name;
    }
}

// The user switches, before the watch looks again, to another vault whose disk is full as well:
// the stop there watches that vault's disk and goes on once it has room.
TEST(DownloadEngine, AStopForRoomAfterASwitchWatchesTheNewVault)
{
    CardFolder card;
    card.add("DCIM/100MSDCF/DSC00004.JPG", 100'000, 1'700'000'400);
    QTemporaryDir place;
    const QString first = place.filePath("first");
    const QString second = place.filePath("second");
    ScratchMount firstDisk(first, "tmpfs", "size=16m");
    ScratchMount secondDisk(second, "tmpfs", "size=16m");
    if (!firstDisk.mounted || !secondDisk.mounted)
        SKIP_UNLESS_CI((firstDisk.mounted ? secondDisk.why() : firstDisk.why()));
    kit::VirtualClock clock;
    kit::Clock::use(&clock);
    Session session(card);
    EngineWorld w(session, first);
    AppModel& model = w.model();
    TransfersWorld& t = *w.world;
    const QString said = QString::fromUtf8(standardOutputOf([&] {
        session.start(model);
        ASSERT_TRUE(waitUntil([&] { return t.journal("^global 空间不足").size() == 1; }));
        kit::Vault::open(second);
        t.switchVault();
        t.world.archive->folder = second;
        // The new vault's session withdraws the stop's notice, and the downloads go on into it.
        t.world.runtime->globalNodes.remove(QStringLiteral("写入"));
        session.channel->run().post(In::stopWork);
        session.channel->run().post(In::startWork);
        ASSERT_TRUE(waitUntil([&] { return t.journal("^global 空间不足").size() == 2; }));
        clock.advance(std::chrono::minutes(1));
        EXPECT_TRUE(t.journal("^global 继续").isEmpty()) << "still no room";
        ASSERT_TRUE(secondDisk.remount("size=3g"));
        clock.advance(std::chrono::seconds(10));
    }));
    EXPECT_TRUE(said.contains("Not enough space in the vault for DSC00004: ")) << said.toStdString();
    EXPECT_EQ(t.journal("^global 继续"), QStringList {QStringLiteral("global 继续")}) << said.toStdString();
}

// A measure of the vault's free space stands in for the next download's while it left room for
// the margin twice over and is recent; the volume then filling up still stops the download that
// comes after the measure's time, and a measure near the margin stands in for none.
TEST(DownloadEngine, AMeasureOfAmpleRoomStandsInForTheNextDownloadUntilItsTimeIsUp)
{
    const struct Case {
        const char* name;
        const char* size;
        std::chrono::seconds later;
        bool secondDownloads;
    } cases[] = {
        {"ample room, measured just before", "size=6g", std::chrono::seconds(0), true},
        {"ample room, measured 10 s before", "size=6g", std::chrono::seconds(10), false},
        {"room for the margin, not twice over", "size=3g", std::chrono::seconds(0), false},
    };
    for (const Case& c : cases) {
        CardFolder card;
        card.add("DCIM/100MSDCF/DSC00031.JPG", 100'000, 1'700'003'100);
        card.add("DCIM/100MSDCF/DSC00030.JPG", 100'000, 1'700'003'000);
        QTemporaryDir place;
        const QString disk = place.filePath("disk");
        ScratchMount mount(disk, "tmpfs", c.size);
        if (!mount.mounted)
            SKIP_UNLESS_CI(mount.why());
        kit::VirtualClock clock;
        kit::Clock::use(&clock);
        Session session(card);
        EngineWorld w(session, disk);
        AppModel& model = w.model();
        TransfersWorld& t = *w.world;
        model.sessionStarted(session.ptp, cameraA);
        const QString said = QString::fromUtf8(standardOutputOf([&] {
            const std::optional<app::CameraWorkPick> first = model.nextCameraWork(cameraA);
            ASSERT_TRUE(first && first->original) << c.name;
            runTask([&] { return model.downloadOriginal(first->shot, first->rank, session.ptp, freeLane()); });
            ASSERT_TRUE(mount.remount("size=16m")) << c.name;
            clock.advance(c.later);
            const std::optional<app::CameraWorkPick> second = model.nextCameraWork(cameraA);
            ASSERT_TRUE(second && second->original && second->shot.name() == "DSC00030") << c.name;
            runTask([&] { return model.downloadOriginal(second->shot, second->rank, session.ptp, freeLane()); });
            // The timers the model set run out: a stop's watch finds room and ends.
            ASSERT_TRUE(mount.remount(c.size)) << c.name;
            clock.advance(std::chrono::seconds(10));
        }));
        EXPECT_EQ(contents(t.vault + "/A/DCIM/100MSDCF/DSC00031.JPG").size(), 100'000) << c.name;
        EXPECT_EQ(QFile::exists(t.vault + "/A/DCIM/100MSDCF/DSC00030.JPG"), c.secondDownloads) << c.name;
        EXPECT_EQ(said.contains("Not enough space in the vault for DSC00030: 100000 bytes and the margin, "),
                  !c.secondDownloads)
            << c.name << said.toStdString();
        EXPECT_EQ(t.journal("^global 空间不足").size(), c.secondDownloads ? 0 : 1) << c.name;
    }
}

// A measure of ample room stands in for the next download, but never for the disk itself: a disk
// filled up behind the measure stops the write with the full disk's error and one notice, the
// file before intact; and a failed write since the measure makes the next download measure again.
TEST(DownloadEngine, AMeasureOfAmpleRoomGivesWayToTheDiskAndToAFailedWrite)
{
    const struct Case {
        const char* name;
        int firstFlushError; // the first shot's write failing at its name's flush
        const char* then;    // the disk's size for the next download
        const char* said;
    } cases[] = {
        {"the disk filled up behind the measure", 0, "size=64k", "Cannot write DSC00030 to the vault: "},
        {"a failed write since the measure", EIO, "size=16m", "Not enough space in the vault for DSC0003"},
    };
    struct FlushBack {
        ~FlushBack() { kit::PartialFile::failNameFlushesForTests(0); }
    } flushBack;
    for (const Case& c : cases) {
        CardFolder card;
        card.add("DCIM/100MSDCF/DSC00031.JPG", 20'000, 1'700'003'100);
        card.add("DCIM/100MSDCF/DSC00030.JPG", 100'000, 1'700'003'000);
        QTemporaryDir place;
        const QString disk = place.filePath("disk");
        ScratchMount mount(disk, "tmpfs", "size=6g");
        if (!mount.mounted)
            SKIP_UNLESS_CI(mount.why());
        kit::VirtualClock clock;
        kit::Clock::use(&clock);
        Session session(card);
        EngineWorld w(session, disk);
        AppModel& model = w.model();
        TransfersWorld& t = *w.world;
        model.sessionStarted(session.ptp, cameraA);
        const QString said = QString::fromUtf8(standardOutputOf([&] {
            kit::PartialFile::failNameFlushesForTests(c.firstFlushError);
            const std::optional<app::CameraWorkPick> first = model.nextCameraWork(cameraA);
            ASSERT_TRUE(first && first->original) << c.name;
            runTask([&] { return model.downloadOriginal(first->shot, first->rank, session.ptp, freeLane()); });
            ASSERT_TRUE(waitUntil([&] { return model.state().recording.isEmpty(); })) << c.name;
            kit::PartialFile::failNameFlushesForTests(0);
            if (c.firstFlushError != 0) {
                ASSERT_EQ(t.journal("^global 写不进去").size(), 1) << c.name;
                // The user's next step lifts the stop.
                t.world.runtime->globalNodes.remove(QStringLiteral("写入"));
            }
            ASSERT_TRUE(mount.remount(c.then)) << c.name;
            const std::optional<app::CameraWorkPick> second = model.nextCameraWork(cameraA);
            ASSERT_TRUE(second && second->original) << c.name;
            runTask([&] { return model.downloadOriginal(second->shot, second->rank, session.ptp, freeLane()); });
            Session::settleLong();
            // The timers the model set run out: a stop's watch finds room and ends.
            ASSERT_TRUE(mount.remount("size=6g")) << c.name;
            clock.advance(std::chrono::seconds(10));
        }));
        EXPECT_TRUE(said.contains(c.said)) << c.name << said.toStdString();
        EXPECT_EQ(t.journal("^global 空间不足").size(), 1) << c.name << said.toStdString();
        EXPECT_EQ(contents(t.vault + "/A/DCIM/100MSDCF/DSC00031.JPG").size(), 20'000) << c.name;
        EXPECT_FALSE(QFile::exists(t.vault + "/A/DCIM/100MSDCF/DSC00030.JPG")) << c.name;
        EXPECT_EQ(model.state().queue.size(), c.firstFlushError != 0 ? 2 : 1) << c.name;
        EXPECT_TRUE(model.state().failures.isEmpty()) << c.name;
    }
}

TEST(DownloadEngine, ALeaseLostMidFileStopsTheTransferBetweenChunks)
{
    CardFolder card;
    card.add("DCIM/100MSDCF/DSC00005.ARW", 20'000'000, 1'700'000'500);
    Session session(card);
    EngineWorld w(session);
    AppModel& model = w.model();
    QObject::connect(&model, &AppModel::currentChanged, [&model, &w] {
        if (model.state().current && model.state().current->received >= uint64_t(chunk))
            w.world->world.archive->writable = false;
    });
    QString said = QString::fromUtf8(standardOutputOf([&] {
        session.start(model);
        EXPECT_TRUE(waitUntil([&] { return !model.state().partial.isEmpty(); }));
        Session::settleLong();
    }));
    EXPECT_TRUE(said.contains("DSC00005 stops: the vault can no longer be written.")) << said.toStdString();
    EXPECT_EQ(session.offsetsAsked(), (QList<qint64> {0, chunk})) << "no chunk is read after the hold ended";
    EXPECT_EQ(model.state().partial.value(model.state().items.value(0).id), uint64_t(2 * chunk));
    EXPECT_FALSE(QFile::exists(w.world->vault + "/A/DCIM/100MSDCF/DSC00005.ARW"));
    EXPECT_EQ(model.state().queue.size(), 1);
}

TEST(DownloadEngine, AFailedRecordOnAShareLeavesTheShotQueuedNotSaved)
{
    CardFolder card;
    const QByteArray bytes = card.add("DCIM/100MSDCF/DSC00006.JPG", 60'000, 1'700'000'600);
    Session session(card);
    EngineWorld w(session);
    AppModel& model = w.model();
    TransfersWorld& t = *w.world;
    w.putOnShare();
    t.world.appDatabase->sql().run(QStringLiteral("ALTER TABLE uploads RENAME TO uploads_away"), {});
    QString said = QString::fromUtf8(standardOutputOf([&] {
        session.start(model);
        EXPECT_TRUE(waitUntil([&] { return !t.journal("^global 写不进去").isEmpty(); }));
        Session::settleLong();
    }));
    EXPECT_TRUE(said.contains("Cannot record DSC00006 still: ")) << said.toStdString();
    const uint64_t id = model.state().items.value(0).id;
    EXPECT_TRUE(model.isQueued(id));
    EXPECT_FALSE(model.state().failures.contains(id)) << "never reported as saved";
    EXPECT_TRUE(model.state().synced.value(id).empty());
    EXPECT_EQ(t.journal("^global 写不进去").size(), 1) << "the chooser offers it no more: no pick loop";
    EXPECT_TRUE(model.state().waiting.isEmpty());
    EXPECT_TRUE(t.journal("^cloud 戳").isEmpty());

    // Once the rows can be written, the next try finds the cached file complete and records it.
    t.world.appDatabase->sql().run(QStringLiteral("ALTER TABLE uploads_away RENAME TO uploads"), {});
    t.world.runtime->globalNodes.remove(QStringLiteral("写入"));
    session.channel->run().post(In::stopWork);
    session.channel->run().post(In::startWork);
    ASSERT_TRUE(waitUntil([&] { return model.state().queue.isEmpty(); }));
    EXPECT_EQ(session.offsetsAsked().size(), 1) << "nothing is read again";
    EXPECT_EQ(contents(t.vault + "/A/DCIM/100MSDCF/DSC00006.JPG"), bytes);
    EXPECT_EQ(t.world.appDatabase->pendingUploads().size(), 1);
    EXPECT_EQ(model.state().waiting.value(id).at(Version::still), "A/DCIM/100MSDCF/DSC00006.JPG");
}

// The cache folder of the share was cleared away since the share was chosen: the download makes
// it again and lands in it, its upload row written.
TEST(DownloadEngine, ADownloadOnAShareMakesItsClearedCacheFolderAgain)
{
    CardFolder card;
    const QByteArray bytes = card.add("DCIM/100MSDCF/DSC00009.JPG", 50'000, 1'700'000'900);
    Session session(card);
    EngineWorld w(session);
    AppModel& model = w.model();
    TransfersWorld& t = *w.world;
    w.putOnShare();
    const QString cache = t.vault + "/cleared/cache";
    t.world.archive->cache = cache;

    session.start(model);
    ASSERT_TRUE(waitUntil([&] { return model.state().queue.isEmpty(); }));
    EXPECT_EQ(contents(cache + "/A/DCIM/100MSDCF/DSC00009.JPG"), bytes);
    EXPECT_EQ(t.world.appDatabase->pendingUploads().size(), 1);
    EXPECT_TRUE(t.journal("^global 写不进去").isEmpty());
}

// The shot's file already has its upload row, as an earlier session left it: the download claims
// its place again and records it in that row, which keeps its place in the upload order.
TEST(DownloadEngine, ASecondRecordOfAFileOnAShareAddsNoRow)
{
    CardFolder card;
    const QByteArray bytes = card.add("DCIM/100MSDCF/DSC00008.JPG", 50'000, 1'700'000'800);
    Session session(card);
    EngineWorld w(session);
    AppModel& model = w.model();
    TransfersWorld& t = *w.world;
    w.putOnShare();
    const kit::CameraItem shot = model.state().items.value(0);
    const QString path = "A/DCIM/100MSDCF/DSC00008.JPG";
    t.world.appDatabase->addUploads({{path, 50'000, shot.key, Version::still}});
    t.world.appDatabase->sql().run(QStringLiteral("UPDATE uploads SET added = 1000"), {});

    session.start(model);
    ASSERT_TRUE(waitUntil([&] { return model.state().queue.isEmpty(); }));
    EXPECT_EQ(contents(t.vault + "/" + path), bytes);
    const QList<kit::AppDatabase::Upload> rows = t.world.appDatabase->pendingUploads();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].path, path);
    EXPECT_EQ(rows[0].key, shot.key);
    EXPECT_EQ(t.world.appDatabase->sql().queryNumber(QStringLiteral("SELECT added FROM uploads"), {}), 1000);
    EXPECT_EQ(model.state().waiting.value(shot.id).at(Version::still), path);
}

TEST(DownloadEngine, AFailedRecordInAFolderVaultDequeuesWithItsText)
{
    CardFolder card;
    card.add("DCIM/100MSDCF/DSC00007.JPG", 60'000, 1'700'000'700);
    card.add("DCIM/100MSDCF/DSC00007.ARW", 90'000, 1'700'000'700);
    Session session(card);
    EngineWorld w(session);
    AppModel& model = w.model();
    w.world->world.library->setReadOnly(true);
    session.start(model);
    ASSERT_TRUE(waitUntil([&] { return model.state().queue.isEmpty(); }));
    const uint64_t id = model.state().items.value(0).id;
    EXPECT_EQ(model.state().failures.value(id), app::text(app::FailureText::notRecorded));
    EXPECT_EQ(session.offsetsAsked(), (QList<qint64> {0})) << "the other version is not downloaded";
    EXPECT_TRUE(QFile::exists(w.world->vault + "/A/DCIM/100MSDCF/DSC00007.JPG")) << "the file stays";
}

// A shot's run ends with its files written and its last row handed to the index's writer: the
// chooser offers the next shot's files at once, while the shot counts neither as backed up nor as
// off the queue until its row is in; the rows are written in the order of their files.
TEST(DownloadEngine, TheNextShotDownloadsWhileTheRowOfTheOneBeforeIsWritten)
{
    CardFolder card;
    card.add("DCIM/100MSDCF/DSC00021.JPG", 40'000, 1'700'002'100);
    card.add("DCIM/100MSDCF/DSC00020.JPG", 30'000, 1'700'002'000);
    Session session(card);
    EngineWorld w(session);
    AppModel& model = w.model();
    TransfersWorld& t = *w.world;
    model.sessionStarted(session.ptp, cameraA);
    const std::optional<app::CameraWorkPick> first = model.nextCameraWork(cameraA);
    ASSERT_TRUE(first && first->original);
    ASSERT_EQ(first->shot.name(), "DSC00021") << "the newer shot first";
    const QString firstPath = "A/DCIM/100MSDCF/DSC00021.JPG";
    const QString secondPath = "A/DCIM/100MSDCF/DSC00020.JPG";

    runTask([&] { return model.downloadOriginal(first->shot, first->rank, session.ptp, freeLane()); });
    EXPECT_EQ(contents(t.vault + "/" + firstPath).size(), 40'000);
    EXPECT_TRUE(model.isQueued(first->shot.id));
    EXPECT_TRUE(model.state().synced.value(first->shot.id).empty());
    EXPECT_EQ(model.state().batchDone, 0u);
    EXPECT_FALSE(model.state().current);
    const std::optional<app::CameraWorkPick> second = model.nextCameraWork(cameraA);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->shot.name(), "DSC00020");
    EXPECT_TRUE(second->original);

    runTask([&] { return model.downloadOriginal(second->shot, second->rank, session.ptp, freeLane()); });
    ASSERT_TRUE(waitUntil([&] { return model.state().queue.isEmpty(); }));
    EXPECT_TRUE(model.state().recording.isEmpty());
    EXPECT_TRUE(model.state().failures.isEmpty());
    EXPECT_EQ(t.storedQueue(), QStringList {});
    EXPECT_EQ(model.state().batchDone, 70'000u);
    EXPECT_EQ(t.world.index().backupPaths(first->shot.key), (std::map<Version, QString> {{Version::still, firstPath}}));
    EXPECT_EQ(t.world.index().backupPaths(second->shot.key),
              (std::map<Version, QString> {{Version::still, secondPath}}));
    const QString written = QStringLiteral("SELECT synced_at FROM backups WHERE item_key = ?");
    EXPECT_LT(t.world.index().sql().queryNumber(written, {first->shot.key}),
              t.world.index().sql().queryNumber(written, {second->shot.key}));
    EXPECT_FALSE(model.nextCameraWork(cameraA));
}

// A shot whose row the index's writer has yet to write (its name's flush held) owns its file: the
// next shot of the same camera path and size (a card numbered again) gets the next free name, not
// the file that looks like its own complete download (a clip of that size without a capture
// time would be). Both rows land once the flush goes on.
TEST(DownloadEngine, AFileWhoseRowIsStillBeingWrittenIsNotTheNextShotsOwn)
{
    CardFolder card;
    const QString folder = card.path() + QStringLiteral("/PRIVATE/M4ROOT/CLIP/");
    QDir().mkpath(folder);
    const struct Clip {
        const char* name;
        time_t seconds;
    } clips[] = {{"C0002.MP4", 1'700'002'700}, {"C0001.MP4", 1'700'002'600}};
    for (const Clip& clip : clips) {
        const QString file = folder + clip.name;
        ASSERT_TRUE(fixture::writeMp4(file, QString(), 64, 48));
        const utimbuf times {clip.seconds, clip.seconds};
        ::utime(QFile::encodeName(file).constData(), &times);
    }
    ASSERT_EQ(QFileInfo(folder + "C0001.MP4").size(), QFileInfo(folder + "C0002.MP4").size());
    Session session(card);
    EngineWorld w(session);
    AppModel& model = w.model();
    TransfersWorld& t = *w.world;
    model.sessionStarted(session.ptp, cameraA);
    struct FlushBack {
        ~FlushBack() { kit::PartialFile::holdNameFlushesForTests(false); }
    } flushBack;
    kit::PartialFile::holdNameFlushesForTests(true);
    const std::optional<app::CameraWorkPick> first = model.nextCameraWork(cameraA);
    ASSERT_TRUE(first && first->original);
    ASSERT_EQ(first->shot.name(), "C0002");
    runTask([&] { return model.downloadOriginal(first->shot, first->rank, session.ptp, freeLane()); });
    const QString firstPath = "A/PRIVATE/M4ROOT/CLIP/C0002.MP4";
    ASSERT_TRUE(QFile::exists(t.vault + "/" + firstPath));
    ASSERT_TRUE(t.world.index().backupPaths(first->shot.key).empty()) << "the row waits for the flush";

    const std::optional<app::CameraWorkPick> second = model.nextCameraWork(cameraA);
    ASSERT_TRUE(second && second->original);
    ASSERT_EQ(second->shot.name(), "C0001");
    // The camera numbered its files again: the second shot's file has the first one's path.
    kit::CameraItem renumbered = second->shot;
    renumbered.files[Version::video].path = first->shot.files.at(Version::video).path;
    runTask([&] { return model.downloadOriginal(renumbered, second->rank, session.ptp, freeLane()); });
    const QString secondPath = "A/PRIVATE/M4ROOT/CLIP/C0002-2.MP4";
    EXPECT_TRUE(QFile::exists(t.vault + "/" + secondPath));

    kit::PartialFile::holdNameFlushesForTests(false);
    ASSERT_TRUE(waitUntil([&] { return model.state().queue.isEmpty(); }));
    EXPECT_TRUE(model.state().failures.isEmpty());
    EXPECT_EQ(t.world.index().backupPaths(first->shot.key), (std::map<Version, QString> {{Version::video, firstPath}}));
    EXPECT_EQ(t.world.index().backupPaths(second->shot.key),
              (std::map<Version, QString> {{Version::video, secondPath}}));
}

// A quit right after a shot's last file is named: its row, still with the index's writer, is in
// the index before the vault writes the index back.
TEST(DownloadEngine, AQuitRightAfterTheLastFileIsNamedStillRecordsIt)
{
    CardFolder card;
    card.add("DCIM/100MSDCF/DSC00023.JPG", 30'000, 1'700'002'300);
    Session session(card);
    EngineWorld w(session);
    AppModel& model = w.model();
    model.sessionStarted(session.ptp, cameraA);
    const std::optional<app::CameraWorkPick> pick = model.nextCameraWork(cameraA);
    ASSERT_TRUE(pick && pick->original);
    runTask([&] { return model.downloadOriginal(pick->shot, pick->rank, session.ptp, freeLane()); });
    const QString path = "A/DCIM/100MSDCF/DSC00023.JPG";
    ASSERT_TRUE(QFile::exists(w.world->vault + "/" + path));
    // No turn of the event loop between the end of the download and the quit: the writer has not
    // started.
    ASSERT_TRUE(w.world->world.index().backupPaths(pick->shot.key).empty());
    model.willTerminate();
    EXPECT_EQ(w.world->world.index().backupPaths(pick->shot.key),
              (std::map<Version, QString> {{Version::still, path}}));
}

// Past the quit's limit (the name's flush hung on the disk, say) no row is written any more, as
// the vault then writes its index back and gives it up: the file keeps its name without a row,
// as after a crash. An engine of the test's own, whose writer no event loop runs after the quit.
TEST(DownloadEngine, PastTheQuitsLimitNoRowIsWritten)
{
    CardFolder card;
    card.add("DCIM/100MSDCF/DSC00024.JPG", 30'000, 1'700'002'400);
    Session session(card);
    EngineWorld w(session);
    AppModel& model = w.model();
    model.sessionStarted(session.ptp, cameraA);
    const std::optional<app::CameraWorkPick> pick = model.nextCameraWork(cameraA);
    ASSERT_TRUE(pick && pick->original);
    struct FlushBack {
        ~FlushBack() { kit::PartialFile::holdNameFlushesForTests(false); }
    } flushBack;
    kit::PartialFile::holdNameFlushesForTests(true);
    app::DownloadEngine engine(model);
    runTask([&] { return engine.downloadOriginal(pick->shot, pick->rank, session.ptp, freeLane()); });
    const QString path = "A/DCIM/100MSDCF/DSC00024.JPG";
    ASSERT_TRUE(QFile::exists(w.world->vault + "/" + path));
    const QString said = QString::fromUtf8(standardOutputOf([&] {
        engine.finishBeforeQuit(std::chrono::milliseconds(200));
        // The flush ends after the limit; the quit's worker then writes nothing.
        kit::PartialFile::holdNameFlushesForTests(false);
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
    }));
    EXPECT_EQ(said.count("Recording the downloaded files took too long; quitting without the rest."), 1)
        << said.toStdString();
    EXPECT_FALSE(said.contains("Cannot record")) << said.toStdString();
    EXPECT_TRUE(w.world->world.index().backupPaths(pick->shot.key).empty());
    EXPECT_TRUE(QFile::exists(w.world->vault + "/" + path));
}

// The last file of a shot written, its row not: the shot leaves the queue with its failure text.
TEST(DownloadEngine, AFailedLastRowInAFolderVaultDequeuesWithItsText)
{
    CardFolder card;
    card.add("DCIM/100MSDCF/DSC00022.JPG", 60'000, 1'700'002'200);
    Session session(card);
    EngineWorld w(session);
    AppModel& model = w.model();
    w.world->world.library->setReadOnly(true);
    session.start(model);
    ASSERT_TRUE(waitUntil([&] { return model.state().queue.isEmpty(); }));
    const uint64_t id = model.state().items.value(0).id;
    EXPECT_EQ(model.state().failures.value(id), app::text(app::FailureText::notRecorded));
    EXPECT_TRUE(model.state().synced.value(id).empty());
    EXPECT_EQ(model.state().batchDone, 0u);
    EXPECT_TRUE(model.state().recording.isEmpty());
}

// The last file of a shot written, the flush of its folder that makes its name durable failing:
// a failed write, as one mid-file is. No row names the file, the shot counts as nothing and stays
// queued without a failure text, the writing stops with the write's notice (a full disk's for
// ENOSPC), and the vault is looked for (still there: no loss reported).
TEST(DownloadEngine, AFailedFlushOfTheLastFilesNameIsAFailedWrite)
{
    const struct Case {
        const char* name;
        int error;
        const char* posted;
    } cases[] = {
        {"input/output error", EIO, "global 写不进去"},
        {"no space", ENOSPC, "global 空间不足"},
    };
    struct FlushBack {
        ~FlushBack() { kit::PartialFile::failNameFlushesForTests(0); }
    } flushBack;
    for (const Case& c : cases) {
        CardFolder card;
        card.add("DCIM/100MSDCF/DSC00023.JPG", 60'000, 1'700'002'300);
        Session session(card);
        EngineWorld w(session);
        AppModel& model = w.model();
        TransfersWorld& t = *w.world;
        kit::PartialFile::failNameFlushesForTests(c.error);
        const QString said = QString::fromUtf8(standardOutputOf([&] {
            session.start(model);
            EXPECT_TRUE(waitUntil([&] { return !t.journal(c.posted).isEmpty(); })) << c.name;
            Session::settleLong();
        }));
        kit::PartialFile::failNameFlushesForTests(0);
        const uint64_t id = model.state().items.value(0).id;
        EXPECT_TRUE(said.contains("Cannot write DSC00023 to the vault: Cannot flush A/DCIM/100MSDCF/DSC00023.JPG "
                                  "to disk: "))
            << c.name << said.toStdString();
        EXPECT_FALSE(said.contains("Cannot record")) << c.name << said.toStdString();
        EXPECT_FALSE(said.contains("The vault is not reachable")) << c.name << said.toStdString();
        EXPECT_EQ(t.journal("^global 空间不足|^global 写不进去"), QStringList {c.posted}) << c.name;
        EXPECT_TRUE(t.world.index().backupPaths(model.state().items.value(0).key).empty()) << c.name;
        EXPECT_EQ(model.state().queue.size(), 1) << c.name;
        EXPECT_TRUE(model.state().failures.isEmpty()) << c.name;
        EXPECT_TRUE(model.state().synced.value(id).empty()) << c.name;
        EXPECT_EQ(model.state().batchDone, 0u) << c.name;
        EXPECT_TRUE(model.state().recording.isEmpty()) << c.name;
        EXPECT_FALSE(model.state().current) << c.name;
    }
}

// The failed flush of the shot before comes while the next shot downloads: the writing stops, and
// the next shot stops at its next chunk with its bytes so far kept. Both stay queued, no row is
// written, and the write's notice comes once: the next shot is not named into the failed volume.
TEST(DownloadEngine, AFailedFlushOfTheShotBeforeStopsTheNextShotBetweenChunks)
{
    CardFolder card;
    card.add("DCIM/100MSDCF/DSC00031.JPG", 60'000, 1'700'003'100);
    const qint64 bigSize = 6 * chunk;
    card.add("DCIM/100MSDCF/DSC00030.ARW", bigSize, 1'700'003'000);
    Session session(card);
    EngineWorld w(session);
    AppModel& model = w.model();
    TransfersWorld& t = *w.world;
    const kit::CameraItem firstShot =
        *std::ranges::find(model.state().items, QString("DSC00031"), &kit::CameraItem::name);
    const kit::CameraItem secondShot =
        *std::ranges::find(model.state().items, QString("DSC00030"), &kit::CameraItem::name);
    const uint64_t first = firstShot.id;
    const uint64_t second = secondShot.id;
    struct FlushBack {
        ~FlushBack()
        {
            kit::PartialFile::holdNameFlushesForTests(false);
            kit::PartialFile::failNameFlushesForTests(0);
        }
    } flushBack;
    kit::PartialFile::failNameFlushesForTests(EIO);
    kit::PartialFile::holdNameFlushesForTests(true);
    // The first shot's flush fails once the second shot has its first chunk.
    QObject::connect(&model, &AppModel::currentChanged, [&model, second] {
        if (model.state().current && model.state().current->id == second
            && model.state().current->received >= uint64_t(chunk))
            kit::PartialFile::holdNameFlushesForTests(false);
    });
    const QString said = QString::fromUtf8(standardOutputOf([&] {
        session.start(model);
        EXPECT_TRUE(waitUntil([&] { return !t.journal("^global 写不进去").isEmpty(); }));
        EXPECT_TRUE(waitUntil([&] { return !model.state().current && model.state().partial.contains(second); }));
        Session::settleLong();
    }));
    EXPECT_TRUE(said.contains("Cannot write DSC00031 to the vault: Cannot flush")) << said.toStdString();
    EXPECT_TRUE(said.contains("DSC00030 stops: the vault can no longer be written.")) << said.toStdString();
    EXPECT_EQ(t.journal("^global 空间不足|^global 写不进去"), QStringList {"global 写不进去"});
    // The first shot's single read, then the second's until it stopped.
    const QList<qint64> offsets = session.offsetsAsked();
    ASSERT_GE(offsets.size(), 2);
    const qint64 read = qint64(offsets.size() - 1) * chunk;
    EXPECT_LT(read, bigSize) << "stopped between chunks";
    EXPECT_EQ(model.state().partial.value(second), uint64_t(read));
    EXPECT_FALSE(model.state().partial.contains(first));
    EXPECT_FALSE(QFile::exists(t.vault + "/A/DCIM/100MSDCF/DSC00030.ARW"));
    EXPECT_TRUE(model.isQueued(first));
    EXPECT_TRUE(model.isQueued(second));
    EXPECT_TRUE(model.state().recording.isEmpty());
    EXPECT_TRUE(t.world.index().backupPaths(firstShot.key).empty());
    EXPECT_TRUE(t.world.index().backupPaths(secondShot.key).empty());
    EXPECT_EQ(model.state().batchDone, 0u);
}

// A write that fails mid-file stops the run with the shot still queued and no failure text; a full
// disk and any other failure are told apart. The camera's folder of the vault is a file system of
// its own, so the vault's free space passes the guard.
TEST(DownloadEngine, AWriteFailureStopsWithTheShotQueued)
{
    const struct Case {
        const char* name;
        const char* options;
        const char* posted;
    } cases[] = {
        {"full", "size=4m", "global 空间不足"},
        {"read-only", "ro", "global 写不进去"},
    };
    for (const Case& c : cases) {
        CardFolder card;
        card.add("DCIM/100MSDCF/DSC00010.ARW", 6'000'000, 1'700'001'000);
        Session session(card);
        EngineWorld w(session);
        AppModel& model = w.model();
        ScratchMount mount(w.world->vault + "/A", "tmpfs", c.options);
        if (!mount.mounted)
            SKIP_UNLESS_CI(mount.why());
        const QString said = QString::fromUtf8(standardOutputOf([&] {
            session.start(model);
            EXPECT_TRUE(waitUntil([&] { return !w.world->journal(c.posted).isEmpty(); }));
            Session::settleLong();
        }));
        EXPECT_TRUE(said.contains("Cannot write DSC00010 to the vault: ")) << c.name << said.toStdString();
        EXPECT_EQ(w.world->journal("^global 空间不足|^global 写不进去"), QStringList {c.posted}) << c.name;
        EXPECT_EQ(model.state().queue.size(), 1) << c.name;
        EXPECT_TRUE(model.state().failures.isEmpty()) << c.name;
        EXPECT_FALSE(model.state().current) << c.name;
    }
}

// A file the run must skip gets its text and leaves the queue; the next shot goes on.
TEST(DownloadEngine, ASkippedFileGetsItsTextAndLeavesTheQueue)
{
    const struct Case {
        const char* name;
        QStringList misbehaviours;
        bool occupy; // another file takes the shot's place once it is chosen
        app::FailureText text;
    } cases[] = {
        {"another file at its place", {}, true, app::FailureText::conflict},
        {"the camera refuses the read", {QStringLiteral("refuse:923D:2002")}, false, app::FailureText::badData},
    };
    for (const Case& c : cases) {
        CardFolder card;
        card.add("DCIM/100MSDCF/DSC00011.JPG", 70'000, 1'700'001'100);
        Session session(card, c.misbehaviours);
        EngineWorld w(session);
        AppModel& model = w.model();
        const QString target = w.world->vault + "/A/DCIM/100MSDCF/DSC00011.JPG";
        QObject::connect(&model, &AppModel::currentChanged, [&] {
            if (!c.occupy || !model.state().current || QFile::exists(target))
                return;
            QDir().mkpath(QFileInfo(target).path());
            QFile file(target);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(QByteArray(10, 'x'));
        });
        const uint64_t id = model.state().items.value(0).id;
        const QString said = QString::fromUtf8(standardOutputOf([&] {
            session.start(model);
            EXPECT_TRUE(waitUntil([&] { return model.state().queue.isEmpty(); }));
        }));
        EXPECT_TRUE(model.state().queue.isEmpty()) << c.name;
        EXPECT_EQ(model.state().failures.value(id), app::text(c.text)) << c.name;
        EXPECT_TRUE(said.contains("Skipped DSC00011: ")) << c.name << said.toStdString();
        EXPECT_TRUE(model.state().synced.value(id).empty()) << c.name;
    }
}

// A skip shows the text of its kind; one that names neither a file in the way nor the camera's
// bad data is an unfinished copy left alone.
TEST(DownloadEngine, EachSkipShowsTheTextOfItsKind)
{
    const kit::DownloadConflict conflict(QStringLiteral("A/x.JPG"), 10, 20);
    const kit::DownloadBadData badData(QStringLiteral("Camera reported an empty file size."));
    const kit::DownloadSkipped unfinished(QStringLiteral("Cannot tell whether A/x.JPG is finished; it is left alone."));
    const std::pair<const kit::DownloadSkip*, const char*> cases[] = {
        {&conflict, "A different file with this name is already in the vault, so this photo was skipped."},
        {&badData, "The camera sent bad data for this photo, so it was skipped."},
        {&unfinished, "An unfinished copy of this photo in the vault cannot be safely replaced, so it was skipped."},
    };
    for (const auto& [skip, shown] : cases)
        EXPECT_EQ(app::text(app::failureOf(*skip)), shown) << skip->what();
}

// The shot is taken off the queue mid-file and the channel stops the transfer: its partial file
// is emptied before the run ends, so nothing of it is resumed later.
TEST(DownloadEngine, AShotTakenOffMidFileEmptiesItsPartial)
{
    CardFolder card;
    const QByteArray bytes = card.add("DCIM/100MSDCF/DSC00012.ARW", 20'000'000, 1'700'001'200);
    Session session(card);
    EngineWorld w(session);
    AppModel& model = w.model();
    const kit::CameraItem shot = model.state().items.value(0);
    Q_UNUSED(bytes);
    bool taken = false;
    QObject::connect(&model, &AppModel::currentChanged, [&] {
        if (taken || !model.state().current || model.state().current->received < uint64_t(chunk))
            return;
        taken = true;
        model.dequeue({shot.id}, true, false);
        session.channel->run().post(In::stopCurrent);
    });
    session.start(model);
    ASSERT_TRUE(waitUntil([&] { return taken && !model.state().current; }));
    Session::settleLong();
    const QString path = QStringLiteral("A/DCIM/100MSDCF/DSC00012.ARW");
    EXPECT_EQ(kit::PartialFile::resumableBytes(path, w.world->vault, shot.files.at(Version::raw).downloadSource()), 0u);
    EXPECT_FALSE(model.state().partial.contains(shot.id));
    EXPECT_LT(session.offsetsAsked().size(), 3);
}

// The vault folder goes mid-file: the write fails, the folder is no vault any more, and the vault
// run hears "丢了" with the shot still queued.
TEST(DownloadEngine, TheVaultFolderVanishingMidFileTellsTheVault)
{
    CardFolder card;
    card.add("DCIM/100MSDCF/DSC00013.ARW", 20'000'000, 1'700'001'300);
    Session session(card);
    EngineWorld w(session);
    AppModel& model = w.model();
    bool removed = false;
    QObject::connect(&model, &AppModel::currentChanged, [&] {
        if (removed || !model.state().current || model.state().current->received < uint64_t(chunk))
            return;
        removed = true;
        QDir(w.world->vault).removeRecursively();
    });
    const QString said = QString::fromUtf8(standardOutputOf([&] {
        session.start(model);
        EXPECT_TRUE(waitUntil([&] { return !w.world->journal("^vault 丢了").isEmpty(); }));
        Session::settleLong();
    }));
    EXPECT_EQ(w.world->journal("^vault 丢了").size(), 1);
    EXPECT_TRUE(said.contains("The vault is not reachable; downloads paused.")) << said.toStdString();
    EXPECT_EQ(model.state().queue.size(), 1);
    EXPECT_FALSE(model.state().current);
}

// Between two versions of a shot the guards run again: a pause or another vault stops the run
// after the first version, which stays done; the shot stays queued for the rest.
TEST(DownloadEngine, APauseOrAVaultSwitchBetweenVersionsStopsTheRun)
{
    for (const bool switchVault : {false, true}) {
        CardFolder card;
        card.add("DCIM/100MSDCF/DSC00014.JPG", 60'000, 1'700'001'400);
        card.add("DCIM/100MSDCF/DSC00014.ARW", 90'000, 1'700'001'400);
        Session session(card);
        EngineWorld w(session);
        AppModel& model = w.model();
        const uint64_t id = model.state().items.value(0).id;
        bool stopped = false;
        QObject::connect(&model, &AppModel::syncedChanged, [&] {
            if (stopped || model.state().synced.value(id).empty())
                return;
            stopped = true;
            // The vault switched to is not writable, so that nothing reads the raw for it later.
            if (switchVault)
                w.world->switchVault(false);
            else
                model.setPaused(true);
        });
        w.world->world.journal->clear();
        session.start(model);
        ASSERT_TRUE(waitUntil([&] { return stopped && !model.state().current; })) << switchVault;
        Session::settleLong();
        EXPECT_EQ(session.offsetsAsked(), (QList<qint64> {0})) << "the raw is not read: " << switchVault;
        EXPECT_EQ(model.state().synced.value(id), app::Versions {Version::still}) << switchVault;
        EXPECT_TRUE(model.isQueued(id)) << switchVault;
        EXPECT_TRUE(w.world->journal("^vault ").isEmpty()) << switchVault;
    }
}

// A thumbnail the user waits for is more urgent than a queued download: the download yields
// between chunks and keeps its bytes for later.
TEST(DownloadEngine, MoreUrgentWorkTakesOverBetweenChunks)
{
    CardFolder card;
    card.add("DCIM/100MSDCF/DSC00015.ARW", 20'000'000, 1'700'001'500);
    card.add("DCIM/100MSDCF/DSC00016.JPG", 10'000, 1'700'001'400);
    Session session(card);
    EngineWorld w(session);
    AppModel& model = w.model();
    const uint64_t big = model.state().items.value(0).id;
    const uint64_t other = model.state().items.value(1).id;
    bool asked = false;
    QObject::connect(&model, &AppModel::currentChanged, [&] {
        if (asked || !model.state().current || model.state().current->received < uint64_t(chunk))
            return;
        asked = true;
        ItemIDs thumbnails = model.state().thumbnails;
        thumbnails.remove(other);
        model.setThumbnails(std::move(thumbnails));
        model.setPreviewID(other);
    });
    const QString said = QString::fromUtf8(standardOutputOf([&] {
        session.start(model);
        EXPECT_TRUE(waitUntil([&] { return asked && !model.state().current; }));
        Session::settleLong();
    }));
    EXPECT_TRUE(said.contains("DSC00015 waits for more urgent work.")) << said.toStdString();
    EXPECT_EQ(session.offsetsAsked().mid(0, 2), (QList<qint64> {0, chunk}));
    EXPECT_EQ(model.state().partial.value(big), uint64_t(2 * chunk));
    EXPECT_TRUE(model.isQueued(big));
}

// The next queued shot still without its thumbnail gets it inside the download before it, as the
// chooser would give it next: between two chunks, or for a file read in one chunk while it is
// flushed and named. When that download ends the next shot's files follow at once, no thumbnail
// asked for between the two (this channel's chooser would give a thumbnail piece no work at all).
TEST(DownloadEngine, TheNextShotsThumbnailComesInsideTheDownloadBeforeIt)
{
    const struct Case {
        const char* name;
        const char* path;
        qint64 size;
        // The camera's reads (D) and thumbnails (E) in turn, of the first shot (1) or the next (2).
        QList<std::pair<QString, int>> asked;
    } cases[] = {
        {"between the chunks",
         "DCIM/100MSDCF/DSC00015.ARW",
         20'000'000,
         {{"0x923D", 1}, {"0x923E", 2}, {"0x923D", 1}, {"0x923D", 1}, {"0x923D", 2}}},
        {"beside the flush of a file read in one chunk",
         "DCIM/100MSDCF/DSC00015.JPG",
         100'000,
         {{"0x923D", 1}, {"0x923E", 2}, {"0x923D", 2}}},
    };
    for (const Case& c : cases) {
        CardFolder card;
        card.add(c.path, c.size, 1'700'001'500);
        card.add("DCIM/100MSDCF/DSC00016.JPG", app::ThumbnailMaking::encode(fixture::picture(64, 48), 85),
                 1'700'001'400);
        // The camera answers the JPEG's preview with the JPEG's bytes.
        Session session(card, {QStringLiteral("jpeg-previews")});
        EngineWorld w(session);
        AppModel& model = w.model();
        const uint64_t first = model.state().items.value(0).id;
        const uint64_t next = model.state().items.value(1).id;
        ItemIDs thumbnails = model.state().thumbnails;
        thumbnails.remove(next);
        model.setThumbnails(std::move(thumbnails));
        session.start(model);
        ASSERT_TRUE(waitUntil([&] { return !model.isQueued(first) && !model.isQueued(next); })) << c.name;
        runTask([&] { return model.screennailsKept(); });
        Session::settleLong();
        EXPECT_TRUE(model.state().thumbnails.contains(next)) << c.name;
        // Each read and thumbnail the camera was asked for, with the object it was asked of.
        QList<std::pair<QString, qint64>> asked;
        for (const QJsonObject& operation : session.camera.operations()) {
            const QString code = operation.value("op").toString();
            if (code == "0x923D" || code == "0x923E")
                asked.append({code, CameraEmulator::parameters(operation).value(0)});
        }
        ASSERT_EQ(asked.size(), c.asked.size()) << c.name;
        const qint64 objects[] {asked.first().second, asked.last().second};
        EXPECT_NE(objects[0], objects[1]) << c.name;
        QList<std::pair<QString, qint64>> expected;
        for (const auto& [code, shot] : c.asked)
            expected.append({code, objects[shot - 1]});
        EXPECT_EQ(asked, expected) << c.name;
    }
}
