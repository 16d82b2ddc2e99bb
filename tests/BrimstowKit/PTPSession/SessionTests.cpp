#include "BrimstowKit/Async/MainThread.h"
#include "BrimstowKit/PTPSession/PTPSession.h"
#include "BrimstowKit/PTPSession/StorageInfo.h"

#include "CameraEmulator.h"
#include "SessionSupport.h"

#include "support/WaitUntil.h"

#include <QCoroTimer>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

using namespace kit;
using namespace testsupport;

namespace {

const QString op1001 = QStringLiteral("0x1001");

class Session : public ::testing::Test {
protected:
    void SetUp() override
    {
        card.add("DCIM/100MSDCF/DSC00001.ARW", 3000, 1'700'000'000);
        small = card.add("DCIM/100MSDCF/DSC00001.JPG", 100, 1'700'000'000);
        card.add("DCIM/100MSDCF/DSC00002.JPG", 70'000, 1'700'000'100);
    }

    // A file of the card as the listing reports it.
    ContentFile fileNamed(PTPSession& session, const QString& name)
    {
        const QList<ContentFile> files = runTask([&] { return session.listContents(1, 100, std::nullopt, {}); });
        for (const ContentFile& file : files) {
            if (file.path.endsWith(name))
                return file;
        }
        ADD_FAILURE() << "no " << name.toStdString() << " listed";
        return {};
    }

    // The JPG of the first shot.
    ContentFile smallFile(PTPSession& session) { return fileNamed(session, QStringLiteral("DSC00001.JPG")); }

    CardFolder card;
    QByteArray small;
};

} // namespace

TEST_F(Session, ConnectsReadsDeviceInfoAndOpensTheContentsSession)
{
    CameraEmulator camera({card.path()});
    PTPSession session("127.0.0.1", camera.port(), testGUID);
    const QStringList lines = runTask([&] { return connectSession(session); });
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[0],
              QString("Camera reports %1 operations. Model ILCE-EMU, serial 00000000EMU0001.")
                  .arg(session.supported().size()));
    EXPECT_TRUE(lines[1].startsWith("Operations: 0x1001 0x1002 ")) << lines[1].toStdString();
    EXPECT_EQ(lines[2], "Device properties: 0x5001 0xD2C7");
    EXPECT_EQ(lines[3], "Contents session opened. Vendor version=310.");
    EXPECT_EQ(session.model(), "ILCE-EMU");

    const QList<QJsonObject> requests = camera.requests();
    ASSERT_GE(requests.size(), 8);
    EXPECT_EQ(requests[0]["init_command"].toString(), testGUID);
    EXPECT_EQ(requests[0]["name"].toString(), QString("Brimstow") + QChar(0));
    const std::pair<const char*, QList<qint64>> expected[] = {
        {"0x1001", {}}, {"0x9210", {1, 1}},   {"0x9201", {1, 0, 0}}, {"0x9201", {2, 0, 0}},
        {"0x9216", {}}, {"0x9202", {300, 1}}, {"0x9201", {3, 0, 0}},
    };
    const QList<QJsonObject> operations = camera.operations();
    ASSERT_EQ(operations.size(), 7);
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(operations[i]["op"].toString(), expected[i].first) << i;
        EXPECT_EQ(operations[i]["tid"].toInt(), i);
        EXPECT_EQ(CameraEmulator::parameters(operations[i]), expected[i].second) << i;
    }
    runTask([&] { return session.close(); });
    EXPECT_EQ(camera.operations("0x1003").size(), 1);
}

TEST_F(Session, VendorVersionChoosesTheContentsStep)
{
    const struct {
        QStringList misbehave;
        QList<qint64> step;
        const char* log;
    } cases[] = {
        {{"version:310"}, {300, 1}, "Contents session opened. Vendor version=310."},
        {{"version:309"}, {300}, "Contents session opened. Vendor version=309."},
        {{"version-empty"}, {300}, "Contents session opened. Vendor version=0."},
        {{"no-version"}, {300}, "Contents session opened. Vendor version=0."},
    };
    for (const auto& c : cases) {
        CameraEmulator camera({card.path()}, c.misbehave);
        PTPSession session("127.0.0.1", camera.port(), testGUID);
        const QStringList lines = runTask([&] { return connectSession(session); });
        EXPECT_EQ(lines.value(3), c.log);
        const QList<QJsonObject> step = camera.operations("0x9202");
        ASSERT_EQ(step.size(), 1);
        EXPECT_EQ(CameraEmulator::parameters(step[0]), c.step) << c.log;
        EXPECT_EQ(camera.operations("0x9216").size(), c.misbehave[0] == "no-version" ? 0 : 1);
        session.cancel();
    }
}

TEST_F(Session, ConnectFailuresAreClearErrors)
{
    const struct {
        QStringList misbehave;
        std::string error;
    } cases[] = {
        {{"init-fail"}, "ProtocolError: Camera refused command channel: type=5."},
        {{"short-ack"}, "ProtocolError: Camera refused command channel: type=2."},
        {{"event-fail"}, "ProtocolError: Camera refused event channel."},
        {{"init-silent"}, "ProtocolError: Camera stopped answering over PTP/IP."},
        {{"no-contents"}, "ProtocolError: Camera does not report Sony contents-session support."},
        {{"refuse:9210:2019"}, "OperationRefused: Camera operation 0x9210 returned 0x2019."},
        {{"refuse:1001:2002"}, "OperationRefused: Camera operation 0x1001 returned 0x2002."},
        {{"silent:9201"}, "ProtocolError: Camera stopped answering over PTP/IP."},
    };
    for (const auto& c : cases) {
        CameraEmulator camera({card.path()}, c.misbehave);
        PTPSession session("127.0.0.1", camera.port(), testGUID);
        session.timeLimit = 0.5;
        EXPECT_EQ(failureOf([&] { return connectSession(session); }), c.error) << c.misbehave[0].toStdString();
        session.cancel();
    }
}

TEST_F(Session, ASessionCancelledBeforeItConnectsStaysUnconnected)
{
    CameraEmulator camera({card.path()});
    PTPSession session("127.0.0.1", camera.port(), testGUID);
    session.cancel();
    EXPECT_EQ(failureOf([&] { return connectSession(session); }),
              "NetworkError: Cannot connect to 127.0.0.1 port " + std::to_string(camera.port())
                  + ": Operation canceled.");
    EXPECT_TRUE(camera.requests().isEmpty());
}

TEST_F(Session, RefusedConnectionIsANetworkError)
{
    uint16_t port;
    {
        CameraEmulator camera({card.path()});
        port = camera.port();
    }
    PTPSession session("127.0.0.1", port, testGUID);
    EXPECT_EQ(failureOf([&] { return connectSession(session); }),
              "NetworkError: Cannot connect to 127.0.0.1 port " + std::to_string(port) + ": Connection refused.");
    session.cancel();
}

TEST_F(Session, TransactionViolationsFailTheReadAndNothingHangs)
{
    const struct {
        const char* misbehave;
        std::string error;
    } cases[] = {
        {"wrong-tid:923D", "ProtocolError: Response transaction does not match the request."},
        {"short-response:923D", "ProtocolError: Invalid OperationResponse packet."},
        {"huge-packet:923D", "ProtocolError: Invalid PTP/IP packet size 33554433."},
        {"huge-start:923D", "ProtocolError: Invalid StartData transaction or dataset size."},
        {"more-data:923D", "ProtocolError: Camera sent more data than it announced."},
        {"short-end:923D", "ProtocolError: Camera ended an incomplete dataset."},
        {"ok-before-end:923D", "ProtocolError: Response arrived before EndData."},
        {"error-mid-data:923D", "OperationRefused: Camera operation 0x923D returned 0x2002."},
        {"drop-mid-data:923D", "CameraClosedConnection: Camera closed the PTP/IP connection."},
        {"event-on-command:923D", "ProtocolError: Unexpected PTP/IP packet type 8."},
        {"silent:923D", "ProtocolError: Camera stopped answering over PTP/IP."},
        {"refuse:923D:2009", "OperationRefused: Camera operation 0x923D returned 0x2009."},
    };
    for (const auto& c : cases) {
        CameraEmulator camera({card.path()}, {c.misbehave});
        PTPSession session("127.0.0.1", camera.port(), testGUID);
        session.timeLimit = 0.5;
        runTask([&] { return connectSession(session); });
        const ContentFile file = smallFile(session);
        EXPECT_EQ(failureOf([&] { return session.readRange(file, 0, 100); }), c.error) << c.misbehave;
        session.cancel();
        // A session the camera closed stays closed by the camera; any other is cancelled by us.
        const std::string afterCancel = c.error.starts_with("CameraClosedConnection")
            ? c.error
            : "ProtocolError: Brimstow cancelled the PTP/IP connection.";
        EXPECT_EQ(failureOf([&] { return session.readRange(file, 0, 100); }), afterCancel) << c.misbehave;
    }
}

TEST_F(Session, ProbeInTheDataPhaseIsAnsweredAndTheDataGoesOn)
{
    CameraEmulator camera({card.path()}, {"probe-mid-data:923D"});
    PTPSession session("127.0.0.1", camera.port(), testGUID);
    runTask([&] { return connectSession(session); });
    EXPECT_EQ(runTask([&] { return session.readRange(smallFile(session), 0, 100); }), small);
    bool answered = false;
    for (const QJsonObject& entry : camera.requests())
        answered = answered || entry["probe_answer"].toInt() == 14;
    EXPECT_TRUE(answered);
    session.cancel();
}

TEST_F(Session, ReadsClampToTheFileAndStreamIntoASink)
{
    CameraEmulator camera({card.path()});
    PTPSession session("127.0.0.1", camera.port(), testGUID);
    runTask([&] { return connectSession(session); });
    const ContentFile file = smallFile(session);
    ASSERT_EQ(file.size, 100u);

    const auto reads = [&] { return camera.operations("0x923D").size(); };
    EXPECT_EQ(runTask([&] { return session.read(file, 90, 50); }), small.mid(90));
    EXPECT_EQ(CameraEmulator::parameters(camera.operations("0x923D").last()),
              (QList<qint64> {qint64(file.uniqueID & 0xffffffff), qint64(file.uniqueID >> 32), 90, 0, 10}));
    const auto before = reads();
    EXPECT_TRUE(runTask([&] { return session.read(file, 100, 50); }).isEmpty());
    EXPECT_TRUE(runTask([&] { return session.read(file, 5, 0); }).isEmpty());
    EXPECT_EQ(reads(), before);
    EXPECT_EQ(runTask([&] { return session.readRange(file, 10, 20); }), small.mid(10, 20));

    // A file past 4 GiB gets its offset in two halves.
    ContentFile large = file;
    large.size = (1ull << 32) + 100;
    runTask([&] { return session.read(large, (1ull << 32) + 5, 1); }); // the camera clamps to its own file
    EXPECT_EQ(CameraEmulator::parameters(camera.operations("0x923D").last()).mid(2, 2), (QList<qint64> {5, 1}));

    const QList<ContentFile> files = runTask([&] { return session.listContents(1, 100, std::nullopt, {}); });
    const ContentFile big = files.last();
    ASSERT_EQ(big.size, 70'000u);
    auto streamed = std::make_shared<QByteArray>();
    auto progress = std::make_shared<QList<uint64_t>>();
    const uint64_t received = runTask([&] {
        return session.readRange(
            big, 0, 70'000, std::nullopt, [streamed](QByteArrayView piece) { streamed->append(piece); },
            [progress](uint64_t bytes) { progress->append(bytes); });
    });
    EXPECT_EQ(received, 70'000u);
    EXPECT_EQ(streamed->size(), 70'000);
    QFile original(card.path() + "/DCIM/100MSDCF/DSC00002.JPG");
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    EXPECT_EQ(*streamed, original.readAll());
    ASSERT_FALSE(progress->isEmpty());
    EXPECT_EQ(progress->last(), 70'000u);

    EXPECT_EQ(runTask([&] { return session.thumbnail(file, ThumbnailKind::screennail); }),
              "screennail of DCIM/100MSDCF/DSC00001.JPG");
    EXPECT_EQ(CameraEmulator::parameters(camera.operations("0x923E").last()).last(), 2);
    runTask([&] { return session.thumbnail(file, ThumbnailKind::thumbnail); });
    EXPECT_EQ(CameraEmulator::parameters(camera.operations("0x923E").last()).last(), 1);
    session.cancel();
}

TEST_F(Session, StorageIDsAndInformation)
{
    CardFolder second;
    second.add("DCIM/C0001.MP4", 10, 1'700'000'000);
    CameraEmulator camera({card.path(), second.path()});
    PTPSession session("127.0.0.1", camera.port(), testGUID);
    runTask([&] { return connectSession(session); });
    EXPECT_EQ(runTask([&] { return session.storageIDs(); }), (QList<uint32_t> {0x10001, 0x20001}));
    const StorageInfo info = StorageInfo::fromDataset(runTask([&] { return session.storageInfo(0x20001); }));
    EXPECT_EQ(info.storageDescription, "Memory Card 2");
    EXPECT_EQ(info.volumeLabel, "SLOT2");
    EXPECT_EQ(info.freeSpaceInBytes, info.maxCapacity - 10);
    EXPECT_EQ(failureOf([&] { return session.storageInfo(7); }),
              "OperationRefused: Camera operation 0x1005 returned 0x2008.");
    session.cancel();
}

TEST_F(Session, EventChannelDropRunsOnCloseOnceButNotAfterCancel)
{
    for (bool cancelFirst : {false, true}) {
        CameraEmulator camera({card.path()}, {"drop-event:300"});
        PTPSession session("127.0.0.1", camera.port(), testGUID);
        int closes = 0;
        session.onClose = [&closes] { ++closes; };
        runTask([&] { return connectSession(session); });
        if (cancelFirst)
            session.cancel();
        runTask([]() -> QCoro::Task<> { co_await QCoro::sleepFor(std::chrono::milliseconds(800)); });
        EXPECT_EQ(closes, cancelFirst ? 0 : 1);
        session.cancel();
    }
}

// A read under way when the session ends. Ended because the camera dropped its event connection
// (the owner answers the drop by cancelling the session, as the camera runtime does), the read
// and every later call fail with the camera's close; ended by our own cancel, they say that
// Brimstow cancelled it.
TEST_F(Session, AnEndTheCameraMadeIsToldFromOurOwnCancel)
{
    const struct {
        const char* name;
        QStringList misbehave;
        bool weCancel;
        std::string expected;
    } cases[] = {
        {"the camera drops the event connection",
         {"rate:20", "drop-event:1000"},
         false,
         "CameraClosedConnection: Camera closed the PTP/IP connection."},
        {"Brimstow cancels", {"rate:20"}, true, "ProtocolError: Brimstow cancelled the PTP/IP connection."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CameraEmulator camera({card.path()}, c.misbehave);
        PTPSession session("127.0.0.1", camera.port(), testGUID);
        session.onClose = [&session] { session.cancel(); };
        runTask([&] { return connectSession(session); });
        // 70,000 bytes at 20 KB/s: the read takes over 3 s.
        const ContentFile file = fileNamed(session, QStringLiteral("DSC00002.JPG"));
        if (c.weCancel)
            QTimer::singleShot(1000, &session, [&session] { session.cancel(); });
        EXPECT_EQ(failureOf([&] { return session.readRange(file, 0, 70'000); }), c.expected);
        EXPECT_EQ(failureOf([&] { return session.storageIDs(); }), c.expected);
    }
}

TEST_F(Session, CancelAndCloseEndBothConnectionsAtOnce)
{
    for (const bool closing : {false, true}) {
        SCOPED_TRACE(closing ? "close()" : "cancel()");
        CameraEmulator camera({card.path()});
        PTPSession session("127.0.0.1", camera.port(), testGUID);
        runTask([&] { return connectSession(session); });
        ASSERT_TRUE(camera.ended().isEmpty());
        if (closing)
            runTask([&] { return session.close(); });
        else
            session.cancel();
        // The session object lives on: the camera must see both connections end all the same.
        EXPECT_TRUE(testsupport::waitUntil([&] { return camera.ended().size() >= 2; }));
        QStringList ended = camera.ended();
        ended.sort();
        EXPECT_EQ(ended.join(' ').toStdString(), "command event");
    }
}

TEST_F(Session, EventProbesAreAnswered)
{
    CameraEmulator camera({card.path()}, {"probe-event:100"});
    PTPSession session("127.0.0.1", camera.port(), testGUID);
    runTask([&] { return connectSession(session); });
    runTask([]() -> QCoro::Task<> { co_await QCoro::sleepFor(std::chrono::milliseconds(500)); });
    int answers = 0;
    for (const QJsonObject& entry : camera.requests())
        answers += entry["event_answer"].toInt() == 14;
    EXPECT_GE(answers, 2);
    session.cancel();
}

TEST_F(Session, EndingTheAccessPoint)
{
    {
        CameraEmulator camera({card.path()});
        PTPSession session("127.0.0.1", camera.port(), testGUID);
        runTask([&] { return connectSession(session); });
        EXPECT_EQ(failureOf([&] { return session.endHotspotAndClose(); }),
                  "CameraClosedConnection: Camera closed the PTP/IP connection.");
        const QList<QJsonObject> ends = camera.operations("0x9207");
        ASSERT_EQ(ends.size(), 2);
        EXPECT_EQ(ends[0]["data"].toString(), "0200");
        EXPECT_EQ(ends[1]["data"].toString(), "0100");
        EXPECT_EQ(CameraEmulator::parameters(ends[0]), (QList<qint64> {0xD308, 1}));
        EXPECT_TRUE(camera.operations("0x1003").isEmpty());
        session.cancel();
    }
    {
        CameraEmulator camera({card.path()}, {"drop:9207"});
        PTPSession session("127.0.0.1", camera.port(), testGUID);
        runTask([&] { return connectSession(session); });
        EXPECT_EQ(failureOf([&] { return session.endHotspot(2); }),
                  "ProtocolError: Ending the camera's hotspot failed: Camera closed the PTP/IP connection.");
        session.cancel();
    }
    {
        CameraEmulator camera({card.path()}, {"refuse:9207:2002"});
        PTPSession session("127.0.0.1", camera.port(), testGUID);
        runTask([&] { return connectSession(session); });
        EXPECT_EQ(failureOf([&] { return session.endHotspotAndClose(); }),
                  "ProtocolError: Ending the camera's hotspot failed: Camera operation 0x9207 returned 0x2002.");
        EXPECT_EQ(camera.operations("0x9207").size(), 1);
        session.cancel();
    }
}

TEST_F(Session, AnEventChannelThatEndsAfterItsSessionReportsNothing)
{
    // The event thread may see its channel end at any moment, also once its session, and at the
    // end of the program the application object, are gone: then it must not post to the main
    // thread. Here the session goes while its event connection is still up, then the camera
    // ends it; the event loop does not run meanwhile, so a post would stay counted.
    auto camera = std::make_unique<CameraEmulator>(QStringList {card.path()});
    auto session = std::make_unique<PTPSession>("127.0.0.1", camera->port(), testGUID);
    runTask([&] { return connectSession(*session); });
    session.reset();
    const long before = kit::detail::mainWorkInFlight.load();
    camera.reset();
    // A post that must not come: only time can show it stays away.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    EXPECT_EQ(kit::detail::mainWorkInFlight.load(), before);
}

TEST_F(Session, CloseOnACameraThatNeverAnswersReturnsAfterTheLimit)
{
    CameraEmulator camera({card.path()}, {"silent:1003"});
    PTPSession session("127.0.0.1", camera.port(), testGUID);
    session.timeLimit = 0.5;
    int closes = 0;
    session.onClose = [&closes] { ++closes; };
    runTask([&] { return connectSession(session); });
    EXPECT_EQ(failureOf([&] { return session.close(); }), "ok");
    EXPECT_EQ(failureOf([&] { return session.storageIDs(); }),
              "ProtocolError: Brimstow cancelled the PTP/IP connection.");
    runTask([]() -> QCoro::Task<> { co_await QCoro::sleepFor(std::chrono::milliseconds(200)); });
    EXPECT_EQ(closes, 0);
}
