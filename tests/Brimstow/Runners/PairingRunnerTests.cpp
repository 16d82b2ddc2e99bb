// The pairing runner against the scripted camera on the BlueZ mock, through Qt Bluetooth's real
// BlueZ client; the time limits run in virtual time.
#include "Brimstow/Runners/PairingRunner.h"

#include "tests/BrimstowKit/CameraLink/BlueZMock.h"

#include "BrimstowKit/Async/VirtualClock.h"
#include "BrimstowKit/CameraLink/CameraBLE.h"
#include "BrimstowKit/Platform/BlueZCentral.h"

#include "CameraMachine/Models/PairingWords.h"

#include "tests/support/StandardStreams.h"

#include <QBluetoothLocalDevice>

#include <gtest/gtest.h>

using app::PairingRunner;
using app::PairingStep;
using In = machine::PairingWords::Inputs;
using testsupport::CameraPeer;
using testsupport::waitUntil;
using namespace std::chrono_literals;

namespace {

// Started by the first test that needs it: the program's death tests must not start it.
[[maybe_unused]] ::testing::Environment* const bus =
    ::testing::AddGlobalTestEnvironment(new testsupport::PrivateSystemBus(true));

const QString pairingAdvertisement = QStringLiteral("advertise 2d01030005000000214000224000");

// The model as the pairing runner sees it: what it was told, in order.
struct RecordingHost final : app::PairingHost {
    QStringList* told = nullptr;
    std::optional<PairingStep> pairing;
    std::optional<kit::CameraInfo> info;
    std::optional<kit::SSHCredentials> login;

    void setPairing(std::optional<PairingStep> step) override { pairing = std::move(step); }
    void cameraAdded(const QUuid& identifier, const QString& name, std::optional<kit::CameraInfo> added,
                     std::optional<kit::SSHCredentials> credentials) override
    {
        told->append(QStringLiteral("added ") + identifier.toString(QUuid::WithoutBraces) + u' ' + name);
        info = std::move(added);
        login = std::move(credentials);
    }
    void updateWatchedCameras() override { told->append(QStringLiteral("watch")); }
    void postToCamera(const QUuid& camera, const QString& word) override
    {
        told->append(QStringLiteral("camera ") + camera.toString(QUuid::WithoutBraces) + u' ' + word);
    }
    void startNetworkSetup(const QUuid& camera) override
    {
        told->append(QStringLiteral("setup ") + camera.toString(QUuid::WithoutBraces));
    }
};

// Virtual time for one test; the runner goes first, so that no wait of it outlives the clock.
struct VirtualTime {
    explicit VirtualTime(std::unique_ptr<PairingRunner>& runner) : runner(runner) { kit::Clock::use(&clock); }
    ~VirtualTime()
    {
        runner.reset();
        clock.settle();
        kit::Clock::use(nullptr);
    }
    std::unique_ptr<PairingRunner>& runner;
    kit::VirtualClock clock;
};

class PairingOnTheMock : public ::testing::Test {
protected:
    // Made once the camera owns org.bluez, so that the central finds its adapter.
    std::unique_ptr<PairingRunner> makeRunner()
    {
        runner.reset();
        central = std::make_unique<kit::BlueZCentral>();
        auto made = std::make_unique<RecordingHost>();
        made->told = &told;
        host = made.get();
        return std::make_unique<PairingRunner>(std::move(made), PairingRunner::systemLinks(*central));
    }
    // Moves virtual time on in small steps, so that the bus's replies keep up.
    void advance(kit::VirtualClock& clock, std::chrono::seconds total)
    {
        for (std::chrono::seconds passed {}; passed < total; passed += 1s) {
            clock.advance(1s);
            testsupport::spin(5ms);
        }
    }
    static QString cameraIdentifier()
    {
        return kit::BlueZCentral::identifierOf(QBluetoothLocalDevice().address(),
                                               QBluetoothAddress(CameraPeer::address))
            .toString(QUuid::WithoutBraces);
    }
    std::string node() const { return runner->run().nodeID(machine::PairingWords::Domains::pairing); }
    // The started camera advertises its pairing mode and a new runner's search finds it: the run
    // stands at FOUND, with nothing told yet.
    void findCamera(CameraPeer& peer)
    {
        peer.send(pairingAdvertisement);
        told.clear();
        runner = makeRunner();
        runner->post(QString::fromUtf8(In::startPairing));
        ASSERT_TRUE(waitUntil([&] { return node() == "FOUND"; })) << node();
    }

    QStringList told;
    RecordingHost* host = nullptr;
    std::unique_ptr<kit::BlueZCentral> central;
    std::unique_ptr<PairingRunner> runner;
};

TEST_F(PairingOnTheMock, pairsTheFoundCameraAndHandsItOn)
{
    CameraPeer peer;
    START_CAMERA_PEER(peer);
    peer.send(pairingAdvertisement);
    runner = makeRunner();
    // "确认" outside FOUND changes nothing and starts nothing.
    EXPECT_FALSE(runner->post(QString::fromUtf8(In::confirm)));
    EXPECT_TRUE(runner->post(QString::fromUtf8(In::startPairing)));
    EXPECT_EQ(host->pairing, PairingStep::searching());
    ASSERT_TRUE(waitUntil([&] { return node() == "FOUND"; })) << node();
    EXPECT_EQ(host->pairing, PairingStep::found(QStringLiteral("ILCE-7M4")));

    EXPECT_TRUE(runner->post(QString::fromUtf8(In::confirm)));
    EXPECT_EQ(host->pairing, PairingStep::confirming());
    ASSERT_TRUE(waitUntil([&] { return node() == "NONE"; })) << node();
    const QString camera = cameraIdentifier();
    EXPECT_EQ(told,
              (QStringList {"added " + camera + " ILCE-7M4", "camera " + camera + " 重新配对", "setup " + camera}));
    ASSERT_TRUE(host->info);
    EXPECT_EQ(host->info->model, "ILCE-7M4");
    EXPECT_EQ(host->login, (kit::SSHCredentials {"camuser", "campass", "SHA256:fingerprint"}));
    EXPECT_FALSE(host->pairing);
    EXPECT_FALSE(runner->paired());
    EXPECT_FALSE(runner->hasLink());
    EXPECT_TRUE(peer.waitFor("disconnect"));
}

// A pairing whose information read fails still succeeds, without the information; a camera that
// advertises no name is shown and added as "Camera".
TEST_F(PairingOnTheMock, aFailedInformationReadAndAMissingNameDoNotFailThePairing)
{
    const struct {
        QStringList arguments;
        QString name;
        bool info;
    } cases[] = {
        {{"--misbehave", "fail-read:CC0B"}, QStringLiteral("ILCE-7M4"), false},
        {{"--name", ""}, QStringLiteral("Camera"), true},
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(item.arguments.join(u' ').toStdString());
        CameraPeer peer;
        START_CAMERA_PEER(peer, item.arguments);
        ASSERT_NO_FATAL_FAILURE(findCamera(peer));
        EXPECT_EQ(host->pairing, PairingStep::found(item.name));
        runner->post(QString::fromUtf8(In::confirm));
        ASSERT_TRUE(waitUntil([&] { return node() != "CONFIRMING"; })) << node();
        EXPECT_EQ(node(), "NONE");
        const QString camera = cameraIdentifier();
        EXPECT_EQ(
            told,
            (QStringList {"added " + camera + u' ' + item.name, "camera " + camera + " 重新配对", "setup " + camera}));
        EXPECT_EQ(host->info.has_value(), item.info);
        EXPECT_TRUE(host->login);
        runner.reset();
    }
}

// A read the pairing goes on without is logged with what it read.
TEST_F(PairingOnTheMock, aFailedReadAfterThePairIsLogged)
{
    const struct {
        const char* misbehaviour;
        const char* line;
    } cases[] = {
        {"fail-read:CC0B", "Pairing: cannot read the camera's information: "},
        {"fail-read:CC17", "Pairing: cannot read the camera's SSH login: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.misbehaviour);
        CameraPeer peer;
        START_CAMERA_PEER(peer, {QStringLiteral("--misbehave"), QString::fromUtf8(c.misbehaviour)});
        ASSERT_NO_FATAL_FAILURE(findCamera(peer));
        const QByteArray said = testsupport::standardOutputOf([&] {
            runner->post(QString::fromUtf8(In::confirm));
            EXPECT_TRUE(waitUntil([&] { return node() != "CONFIRMING"; })) << node();
        });
        EXPECT_EQ(node(), "NONE");
        EXPECT_TRUE(said.contains(c.line)) << said.toStdString();
        runner.reset();
    }
}

// "取消" while the camera is asked to confirm ends the pair task: the link is let go and nothing
// of the task is posted or kept, even past the task's own time limit.
TEST_F(PairingOnTheMock, aCancelWhilePairingEndsThePairTaskWithoutATrace)
{
    CameraPeer peer;
    VirtualTime time(runner);
    START_CAMERA_PEER(peer, {"--misbehave", "no-confirm"});
    ASSERT_NO_FATAL_FAILURE(findCamera(peer));
    runner->post(QString::fromUtf8(In::confirm));
    ASSERT_TRUE(peer.waitFor("write EE01"));

    EXPECT_TRUE(runner->post(QString::fromUtf8(In::cancel)));
    EXPECT_EQ(node(), "NONE");
    EXPECT_FALSE(host->pairing);
    EXPECT_FALSE(runner->hasLink());
    EXPECT_TRUE(peer.waitFor("disconnect"));
    advance(time.clock, 95s);
    EXPECT_EQ(node(), "NONE");
    EXPECT_EQ(told, QStringList {"watch"});
    EXPECT_FALSE(runner->paired());
}

// "开始配对" during a search starts over: the first search ends at once and only the second one's
// time limit counts.
TEST_F(PairingOnTheMock, aNewStartDuringASearchEndsTheFirstSearch)
{
    CameraPeer peer;
    VirtualTime time(runner);
    START_CAMERA_PEER(peer);
    runner = makeRunner();
    runner->post(QString::fromUtf8(In::startPairing));
    ASSERT_TRUE(peer.waitFor("discovery start"));
    advance(time.clock, 60s);
    runner->post(QString::fromUtf8(In::startPairing));
    EXPECT_EQ(node(), "SEARCHING");

    // The first search's limit passes without a trace.
    const QByteArray first = testsupport::standardOutputOf([&] { advance(time.clock, 65s); });
    EXPECT_FALSE(first.contains("Pairing: no camera found: ")) << first.toStdString();
    EXPECT_EQ(node(), "SEARCHING");
    const QByteArray second = testsupport::standardOutputOf([&] { advance(time.clock, 60s); });
    EXPECT_EQ(second.count("Pairing: no camera found: "), 1) << second.toStdString();
    EXPECT_EQ(node(), "NOT_FOUND");
    EXPECT_TRUE(told.isEmpty()) << told.join(u',').toStdString();
}

// A refused pairing ends in the step that names its cause: a camera that dropped this computer's
// bond, and a bond that is refused.
TEST_F(PairingOnTheMock, aLostBondAndARefusedBondAreShown)
{
    struct Case {
        QStringList arguments;
        std::string node;
        PairingStep shown;
    };
    // This computer still holds the bond the first three cameras dropped, in each form BlueZ
    // answers the connection with.
    const std::vector<Case> cases {
        {{"--paired", "--misbehave", "forget-pairing"}, "STALE", PairingStep::staleBond(QStringLiteral("ILCE-7M4"))},
        {{"--paired", "--misbehave", "lost-key"}, "STALE", PairingStep::staleBond(QStringLiteral("ILCE-7M4"))},
        {{"--paired", "--misbehave", "auth-failed"}, "STALE", PairingStep::staleBond(QStringLiteral("ILCE-7M4"))},
        // Without a bond here, the same refusal is a connection that failed.
        {{"--misbehave", "forget-pairing"},
         "FAILED",
         PairingStep::failed(QStringLiteral("Pairing did not work. Try again."))},
        {{"--misbehave", "refuse-bond"},
         "NOT_CONFIRMED",
         PairingStep::failed(QStringLiteral("Pairing timed out or was cancelled on the camera. Open Smartphone "
                                            "Connection on the camera again, then try again."))},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.arguments.join(u' ').toStdString());
        CameraPeer peer;
        START_CAMERA_PEER(peer, item.arguments);
        ASSERT_NO_FATAL_FAILURE(findCamera(peer));
        runner->post(QString::fromUtf8(In::confirm));
        ASSERT_TRUE(waitUntil([&] { return node() == item.node; })) << node();
        EXPECT_EQ(host->pairing, item.shown);
        EXPECT_TRUE(told.isEmpty()) << told.join(u',').toStdString();
        runner.reset();
    }
}

// With no BlueZ on the system bus (no adapter, no service) the search fails at once and says so,
// not that no camera was found; the log keeps the link's own words.
TEST_F(PairingOnTheMock, withoutBluetoothThePairingSaysSo)
{
    VirtualTime time(runner);
    runner = makeRunner();
    ASSERT_EQ(central->power(), kit::BluetoothPower::unsupported);
    const QByteArray said = testsupport::standardOutputOf([&] {
        runner->post(QString::fromUtf8(In::startPairing));
        ASSERT_TRUE(waitUntil([&] { return node() == "NOT_FOUND"; }, 5s)) << node();
    });
    EXPECT_TRUE(said.contains("Pairing: no camera found: Bluetooth LE is not supported.")) << said.toStdString();
    ASSERT_TRUE(host->pairing);
    EXPECT_EQ(*host->pairing,
              PairingStep::failed("This computer has no Bluetooth adapter, or its Bluetooth service is not running, so "
                                  "a camera cannot be paired."));
    EXPECT_TRUE(told.isEmpty()) << told.join(", ").toStdString();
}

// The camera drops the link while it is asked to confirm: the pairing ends at once as not
// confirmed, with the disconnection's text in the log, not at the confirmation's limit.
TEST_F(PairingOnTheMock, aLinkDroppedWhileTheCameraIsAskedToConfirmEndsThePairingAtOnce)
{
    CameraPeer peer;
    START_CAMERA_PEER(peer, {"--misbehave", "drop-after:EE01:06080100000000"});
    ASSERT_NO_FATAL_FAILURE(findCamera(peer));
    const QByteArray said = testsupport::standardOutputOf([&] {
        runner->post(QString::fromUtf8(In::confirm));
        EXPECT_TRUE(waitUntil([&] { return node() != "CONFIRMING"; }, 20s)) << node();
    });
    EXPECT_EQ(node(), "NOT_CONFIRMED");
    EXPECT_TRUE(said.contains("Pairing not confirmed: Camera disconnected: no error.")) << said.toStdString();
    EXPECT_TRUE(told.isEmpty()) << told.join(u',').toStdString();
}

TEST_F(PairingOnTheMock, theSearchAndTheConfirmationTimeOutInVirtualTime)
{
    CameraPeer peer;
    VirtualTime time(runner);
    kit::VirtualClock& clock = time.clock;
    START_CAMERA_PEER(peer, {"--misbehave", "no-confirm"});
    runner = makeRunner();

    // No camera advertises its pairing mode within 120 s.
    runner->post(QString::fromUtf8(In::startPairing));
    ASSERT_TRUE(peer.waitFor("discovery start"));
    const QByteArray said = testsupport::standardOutputOf([&] { advance(clock, 121s); });
    EXPECT_TRUE(said.contains("Pairing: no camera found: ")) << said.toStdString();
    EXPECT_EQ(node(), "NOT_FOUND");
    ASSERT_TRUE(host->pairing);
    EXPECT_EQ(host->pairing->kind, PairingStep::Kind::failed);
    EXPECT_TRUE(host->pairing->text.startsWith("No camera in pairing mode was found."));

    // A search given up by the user posts nothing, whatever it still finds.
    runner->post(QString::fromUtf8(In::startPairing));
    ASSERT_TRUE(peer.waitFor("discovery start"));
    runner->post(QString::fromUtf8(In::cancel));
    EXPECT_EQ(told, QStringList {"watch"});
    EXPECT_FALSE(host->pairing);
    EXPECT_FALSE(runner->hasLink());
    peer.send(pairingAdvertisement);
    advance(clock, 5s);
    EXPECT_EQ(node(), "NONE");

    // A camera that never confirms: the pairing gives up after 90 s.
    runner->post(QString::fromUtf8(In::startPairing));
    ASSERT_TRUE(waitUntil([&] { return node() == "FOUND"; })) << node();
    runner->post(QString::fromUtf8(In::confirm));
    ASSERT_TRUE(peer.waitFor("write EE01"));
    advance(clock, 91s);
    ASSERT_TRUE(waitUntil([&] { return node() != "CONFIRMING"; })) << node();
    EXPECT_EQ(node(), "NOT_CONFIRMED");
    EXPECT_TRUE(peer.waitFor("disconnect"));
}

} // namespace
