#include "BrimstowKit/PTPSession/PTPSession.h"

#include "CameraEmulator.h"
#include "SessionSupport.h"

#include <QCoroTimer>
#include <QTimer>

#include <gtest/gtest.h>

using namespace kit;
using namespace testsupport;

namespace {

// A lane owner that grants or refuses every request, or is called off while asked, and counts
// the calls.
struct LaneOwner {
    bool grant = true;
    bool cancelled = false;
    int requests = 0;
    QList<bool> finished;

    static QCoro::Task<bool> request(LaneOwner* owner)
    {
        ++owner->requests;
        QTimer pause; // grants arrive on a later turn, as from a real owner
        pause.setSingleShot(true);
        pause.start(1);
        co_await pause;
        if (owner->cancelled)
            throw CancellationError();
        co_return owner->grant;
    }

    static QCoro::Task<> finish(LaneOwner* owner, bool returned)
    {
        owner->finished.append(returned);
        co_return;
    }

    Lane lane()
    {
        return Lane {[this] { return request(this); }, [this](bool returned) { return finish(this, returned); }};
    }
};

class Lanes : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (int i = 0; i < 120; ++i)
            card.add(QString("DCIM/DSC%1.JPG").arg(i, 5, 10, QChar('0')), 4000 + i, 1'700'000'000 + i * 10);
    }

    CardFolder card;
};

} // namespace

TEST_F(Lanes, RefusalSendsNothingAndDoesNotFinish)
{
    CameraEmulator camera({card.path()});
    PTPSession session("127.0.0.1", camera.port(), testGUID);
    runTask([&] { return connectSession(session); });
    const qsizetype before = camera.operations().size();
    LaneOwner owner;
    owner.grant = false;
    EXPECT_EQ(failureOf([&] { return session.listContents(1, 100, owner.lane(), {}); }),
              "ChannelStopped: The session stopped this work.");
    EXPECT_EQ(failureOf([&] { return session.closeSession(owner.lane()); }),
              "ChannelStopped: The session stopped this work.");
    EXPECT_EQ(failureOf([&] { return session.endHotspot(2, owner.lane()); }),
              "ProtocolError: Ending the camera's hotspot failed: The session stopped this work.");
    EXPECT_EQ(owner.requests, 3);
    EXPECT_TRUE(owner.finished.isEmpty());
    EXPECT_EQ(camera.operations().size(), before);
    session.cancel();
}

// A request called off while it waits for its grant ends each operation with the cancellation,
// the access point's end with either value included, and sends nothing.
TEST_F(Lanes, ACancelledRequestStaysACancellation)
{
    CameraEmulator camera({card.path()});
    PTPSession session("127.0.0.1", camera.port(), testGUID);
    runTask([&] { return connectSession(session); });
    const qsizetype before = camera.operations().size();
    LaneOwner owner;
    owner.cancelled = true;
    const std::string cancelled = "other: The operation was cancelled.";
    EXPECT_EQ(failureOf([&] { return session.endHotspot(2, owner.lane()); }), cancelled);
    EXPECT_EQ(failureOf([&] { return session.endHotspot(1, owner.lane()); }), cancelled);
    EXPECT_EQ(failureOf([&] { return session.closeSession(owner.lane()); }), cancelled);
    EXPECT_TRUE(owner.finished.isEmpty());
    EXPECT_EQ(camera.operations().size(), before);
    session.cancel();
}

TEST_F(Lanes, EveryTransactionAsksAndReturnsTheChannel)
{
    CameraEmulator camera({card.path()}, {"refuse:923E:2009"});
    PTPSession session("127.0.0.1", camera.port(), testGUID);
    runTask([&] { return connectSession(session); });
    LaneOwner owner;
    const QList<ContentFile> files = runTask([&] { return session.listContents(1, 100, owner.lane(), {}); });
    ASSERT_EQ(files.size(), 120);
    const int listing = 1 + int(camera.operations("0x923C").size());
    EXPECT_EQ(owner.requests, listing);
    EXPECT_EQ(owner.finished, QList<bool>(listing, true));

    // The camera's refusal still returned the channel as a finished transaction.
    EXPECT_EQ(failureOf([&] { return session.thumbnail(files[0], ThumbnailKind::thumbnail, owner.lane()); }),
              "OperationRefused: Camera operation 0x923E returned 0x2009.");
    EXPECT_EQ(owner.finished.last(), true);

    // CloseSession through the lane leaves the channels open.
    runTask([&] { return session.closeSession(owner.lane()); });
    EXPECT_EQ(camera.operations("0x1003").size(), 1);
    EXPECT_TRUE(session.isClosing());
    EXPECT_EQ(runTask([&] { return session.storageIDs(); }).size(), 1);

    // The access point's end with 1 drops the connection: the lane hears that it threw.
    EXPECT_EQ(failureOf([&] { return session.endHotspot(1, owner.lane()); }),
              "CameraClosedConnection: Camera closed the PTP/IP connection.");
    EXPECT_EQ(owner.finished.last(), false);
    session.cancel();
}

TEST_F(Lanes, LanesAndTheLockNeverInterleaveTransactions)
{
    // The owner grants every lane at once, as if it knew nothing of the lock; reads, listings
    // and storage calls still take turns on the channel.
    CameraEmulator camera({card.path()}, {"slow:2"});
    PTPSession session("127.0.0.1", camera.port(), testGUID);
    runTask([&] { return connectSession(session); });
    const QList<ContentFile> files = runTask([&] { return session.listContents(1, 100, std::nullopt, {}); });
    ASSERT_EQ(files.size(), 120);
    LaneOwner video;
    LaneOwner work;
    LaneOwner listing;

    std::vector<StartedTask<QByteArray>> reads;
    std::vector<StartedTask<QList<uint32_t>>> storage;
    std::vector<StartedTask<QList<ContentFile>>> listings;
    for (int i = 0; i < 10; ++i) {
        reads.push_back(startTask([&] { return session.read(files[i], 0, 1 << 20, video.lane()); }));
        reads.push_back(startTask([&] { return session.readRange(files[i + 10], 100, 50, work.lane()); }));
        reads.push_back(startTask([&] { return session.read(files[i + 20], 7, 100); }));
        storage.push_back(startTask([&] { return session.storageIDs(); }));
        if (i % 3 == 0)
            listings.push_back(startTask([&] { return session.listContents(1, 100, listing.lane(), {}); }));
    }
    for (auto& task : reads)
        EXPECT_FALSE(runTask(std::move(task)).isEmpty());
    for (auto& task : storage)
        EXPECT_EQ(runTask(std::move(task)), QList<uint32_t> {0x10001});
    for (auto& task : listings)
        EXPECT_EQ(runTask(std::move(task)), files);

    // The camera saw one transaction after another, ids counting up without a gap.
    const QList<QJsonObject> operations = camera.operations();
    for (int i = 0; i < operations.size(); ++i)
        EXPECT_EQ(operations[i]["tid"].toInt(), i);
    EXPECT_EQ(video.finished, QList<bool>(10, true));
    session.cancel();
}

TEST_F(Lanes, CloseIsNotHeldUpByALaneTransactionTheCameraNeverAnswers)
{
    CameraEmulator camera({card.path()}, {"silent:923D"});
    PTPSession session("127.0.0.1", camera.port(), testGUID);
    runTask([&] { return connectSession(session); });
    const QList<ContentFile> files = runTask([&] { return session.listContents(1, 100, std::nullopt, {}); });
    ASSERT_FALSE(files.isEmpty());
    session.timeLimit = 1;

    // A read through a lane has no time limit: it holds the channel while the camera is silent.
    LaneOwner work;
    auto hung = startTask([&] { return session.readRange(files[0], 0, 100, work.lane()); });
    for (int i = 0; i < 500 && camera.operations("0x923D").isEmpty(); ++i)
        runTask([]() -> QCoro::Task<> { co_await QCoro::sleepFor(std::chrono::milliseconds(10)); });
    ASSERT_EQ(camera.operations("0x923D").size(), 1);

    // close() waits for the channel only as long as its limit, then cancels the channels, which
    // also ends the silent read; CloseSession is never sent.
    EXPECT_EQ(failureOf([&] { return session.close(); }, std::chrono::seconds(10)), "ok");
    EXPECT_EQ(failureOf(std::move(hung), std::chrono::seconds(10)),
              "ProtocolError: Brimstow cancelled the PTP/IP connection.");
    EXPECT_EQ(work.finished, QList<bool> {false});
    EXPECT_TRUE(camera.operations("0x1003").isEmpty());
}

TEST_F(Lanes, AGrantWaitingForTheChannelWhenTheSessionGoesIsStillFinished)
{
    CameraEmulator camera({card.path()}, {"slow:300"});
    auto* session = new PTPSession("127.0.0.1", camera.port(), testGUID);
    runTask([&] { return connectSession(*session); });
    ContentFile file;
    file.size = 100;

    // A storage call holds the channel under the lock; a granted lane waits for it meanwhile.
    auto storage = startTask([&] { return session->storageIDs(); });
    LaneOwner work;
    auto waiting = startTask([&] { return session->readRange(file, 0, 10, work.lane()); });
    for (int i = 0; i < 100 && work.requests == 0; ++i)
        runTask([]() -> QCoro::Task<> { co_await QCoro::sleepFor(std::chrono::milliseconds(10)); });
    runTask([]() -> QCoro::Task<> { co_await QCoro::sleepFor(std::chrono::milliseconds(50)); });
    ASSERT_EQ(work.requests, 1);

    session->cancel();
    delete session;
    EXPECT_EQ(failureOf(std::move(waiting)), "other: The operation was cancelled.");
    EXPECT_EQ(work.finished, QList<bool> {false});
    EXPECT_NE(failureOf(std::move(storage)), "ok");
}
