// The network-setup runner against a fake camera runner, a scripted link and a scripted local
// network, in virtual time.
#include "Brimstow/Runners/SetupRunner.h"

#include "tests/Brimstow/Model/ModelFakes.h"

#include "BrimstowKit/Async/Sleep.h"
#include "BrimstowKit/Async/VirtualClock.h"
#include "BrimstowKit/Base/ProtocolError.h"
#include "BrimstowKit/CameraLink/CameraBLE.h"
#include "BrimstowKit/Platform/FakeBluetoothCentral.h"

#include "CameraMachine/Models/SetupWords.h"

#include "tests/support/StandardStreams.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>

using app::NetworkSetup;
using app::SetupRunner;
using In = machine::SetupWords::Inputs;
using Kind = NetworkSetup::Step::Kind;
using namespace std::chrono_literals;

namespace {

const QUuid cameraA = QUuid::fromString(QStringLiteral("{aaaaaaaa-0000-4000-8000-000000000001}"));
const QUuid cameraB = QUuid::fromString(QStringLiteral("{bbbbbbbb-0000-4000-8000-000000000002}"));

kit::ScannedNetwork network(const char* ssid, int bars)
{
    return {QString::fromLatin1(ssid),
            QByteArray::fromHex("01") + QByteArray(1, char(bars)) + QByteArray::fromHex("02")};
}

// One link as the camera answers over it; each call takes `delay` of virtual time.
struct ScriptedLink final : app::SetupLink {
    QString name;
    QStringList* calls = nullptr;
    std::chrono::milliseconds delay = 100ms;
    bool ignoresCancel = false; // the connection completes even when the caller gave up
    bool connectFails = false;
    std::vector<kit::ScannedNetwork> networks;
    bool scanFails = false;
    std::vector<kit::AccessPointResult> joinAnswers; // one per join, in order; joined when none is left
    std::optional<QString> joinFailure;              // the next join fails with this text
    std::optional<bool> function = true;             // none: the read fails
    std::function<void()> dropped;                   // what the runner wants to hear of a drop

    void note(const QString& call) { calls->append(name + u' ' + call); }

    QCoro::Task<> connect(kit::CameraRecord, kit::CancellationToken token) override
    {
        note(QStringLiteral("connect"));
        const kit::CancellationToken wait = ignoresCancel ? kit::CancellationToken() : token;
        co_await kit::sleepFor(delay, wait);
        if (connectFails)
            throw kit::ProtocolError(QStringLiteral("The camera was not found."));
    }
    QCoro::Task<> scanNetworks(std::function<void(const kit::ScannedNetwork&)> onFound, double duration,
                               kit::CancellationToken token) override
    {
        note(QStringLiteral("scan"));
        const std::vector<kit::ScannedNetwork> found = networks;
        for (const kit::ScannedNetwork& each : found) {
            co_await kit::sleepFor(delay, token);
            onFound(each);
        }
        if (scanFails)
            throw kit::ProtocolError(QStringLiteral("The scan broke off."));
        const auto window =
            std::chrono::duration_cast<kit::BootTime::duration>(std::chrono::duration<double>(duration));
        try {
            co_await kit::sleepFor(window, token);
        } catch (const kit::CancellationError&) {
            note(QStringLiteral("scan cancelled"));
            throw;
        }
    }
    QCoro::Task<kit::AccessPointResult> joinNetwork(QString ssid, QString, QByteArray options, double,
                                                    kit::CancellationToken token) override
    {
        note(QStringLiteral("join ") + ssid + u' ' + QString::fromLatin1(options.toHex()));
        co_await kit::sleepFor(delay, token);
        if (const std::optional<QString> failure = std::exchange(joinFailure, std::nullopt))
            throw kit::ProtocolError(*failure);
        kit::AccessPointResult answer {kit::AccessPointResult::Kind::joined, {}};
        if (!joinAnswers.empty()) {
            answer = joinAnswers.front();
            joinAnswers.erase(joinAnswers.begin());
        }
        co_return answer;
    }
    QCoro::Task<bool> readWiFiFunction(kit::CancellationToken token) override
    {
        note(QStringLiteral("read function"));
        co_await kit::sleepFor(delay, token);
        if (!function)
            throw kit::ProtocolError(QStringLiteral("No answer."));
        co_return *function;
    }
    QCoro::Task<> turnOnWiFi(double, kit::CancellationToken token) override
    {
        note(QStringLiteral("turn on"));
        co_await kit::sleepFor(delay, token);
        function = true;
    }
    void disconnect() override { note(QStringLiteral("disconnect")); }
    void onDisconnect(std::function<void()> handler) override { dropped = std::move(handler); }
};

// The model as the runner sees it.
struct FakeHost final : app::SetupHost {
    modeltest::FakeRuntime* runtime_ = nullptr;
    std::map<QUuid, kit::CameraRecord> records;
    std::optional<NetworkSetup> setup;
    std::optional<QUuid> setupCamera;
    int setupWrites = 0;

    app::CameraRuntime& runtime() override { return *runtime_; }
    std::optional<kit::CameraRecord> cameraRecord(const QUuid& camera) const override
    {
        const auto found = records.find(camera);
        return found == records.end() ? std::nullopt : std::optional(found->second);
    }
    const std::optional<NetworkSetup>& networkSetup() const override { return setup; }
    void setNetworkSetup(std::optional<NetworkSetup> value) override
    {
        if (value != setup)
            ++setupWrites;
        setup = std::move(value);
    }
    void setSetupCamera(std::optional<QUuid> camera) override { setupCamera = camera; }
};

class SetupRunnerTest : public ::testing::Test {
protected:
    SetupRunnerTest()
    {
        kit::Clock::use(&clock);
        runtime.journal = journal;
        host->runtime_ = &runtime;
        for (const QUuid& camera : {cameraA, cameraB}) {
            kit::CameraRecord record =
                kit::CameraRecord::make(QStringLiteral("ILCE-7M4"), camera, kit::CameraRecord::makePTPGUID());
            record.serial = QStringLiteral("0012345678");
            host->records[camera] = record;
            runtime.tracked.append(camera);
        }
        shared = makeLink(QStringLiteral("shared"));
        SetupRunner::Services services;
        services.makeLink = [this] {
            own.push_back(makeLink(QStringLiteral("own") + QString::number(own.size() + 1)));
            own.back()->connectFails = ownLinksFail;
            own.back()->delay = ownDelay;
            own.back()->ignoresCancel = ownIgnoresCancel;
            return std::shared_ptr<app::SetupLink>(own.back());
        };
        services.borrow = [this](std::shared_ptr<kit::CameraBLE>) { return std::shared_ptr<app::SetupLink>(shared); };
        services.search = [this](double) { return answer(this); };
        services.canLogIn = [this](QString host, kit::SSHCredentials, double) { return logIn(this, host); };
        runner = std::make_unique<SetupRunner>(std::move(hostOwned), std::move(services));
    }
    ~SetupRunnerTest() override
    {
        runner.reset();
        // Lets every wait still running end, so no task is left suspended.
        clock.advance(60s);
        kit::Clock::use(nullptr);
    }

    std::shared_ptr<ScriptedLink> makeLink(const QString& name)
    {
        auto link = std::make_shared<ScriptedLink>();
        link->name = name;
        link->calls = &calls;
        return link;
    }
    static QCoro::Task<std::vector<kit::LANCamera>> answer(SetupRunnerTest* test)
    {
        ++test->searches;
        co_await kit::sleepFor(3s);
        std::vector<kit::LANCamera> answers = test->lan;
        co_return answers;
    }
    // A host of loginHosts takes the login, one of silentHosts does not answer, any other refuses.
    static QCoro::Task<kit::SSHLogin> logIn(SetupRunnerTest* test, QString host)
    {
        test->logins.append(host);
        co_await kit::sleepFor(1s);
        if (test->loginHosts.contains(host))
            co_return kit::SSHLogin::accepted;
        co_return test->silentHosts.contains(host) ? kit::SSHLogin::unanswered : kit::SSHLogin::refused;
    }

    void cameraOn(const QUuid& camera) { runtime.nodes[camera][QStringLiteral("相机")] = QStringLiteral("ON"); }
    void linkConnected(const QUuid& camera)
    {
        runtime.nodes[camera][QStringLiteral("蓝牙链路")] = QStringLiteral("CONNECTED");
        runtime.links[camera] = std::make_shared<kit::CameraBLE>(central);
    }
    std::string step() const { return runner->run().nodeID(machine::SetupWords::Domains::step); }
    Kind published() const { return host->setup ? host->setup->step.kind : Kind::waitingForCamera; }
    QStringList cameraWords() const
    {
        QStringList words;
        for (const QString& line : *journal)
            if (line.startsWith(QStringLiteral("camera ")))
                words.append(line);
        return words;
    }
    // Starts a setup over the shared link and lets the first scan end.
    void startOnSharedLink(const QUuid& camera)
    {
        cameraOn(camera);
        linkConnected(camera);
        runner->start(camera);
        clock.advance(16s);
        ASSERT_EQ(step(), "NETWORKS");
    }

    kit::VirtualClock clock;
    modeltest::Journal journal = std::make_shared<QStringList>();
    modeltest::FakeRuntime runtime;
    kit::FakeBluetoothCentral central;
    std::unique_ptr<FakeHost> hostOwned = std::make_unique<FakeHost>();
    FakeHost* host = hostOwned.get();
    QStringList calls;
    std::shared_ptr<ScriptedLink> shared;
    std::vector<std::shared_ptr<ScriptedLink>> own;
    bool ownLinksFail = false;
    std::chrono::milliseconds ownDelay = 100ms;
    bool ownIgnoresCancel = false;
    std::vector<kit::LANCamera> lan;
    QStringList loginHosts;
    QStringList silentHosts;
    QStringList logins;
    int searches = 0;
    std::unique_ptr<SetupRunner> runner;
};

TEST_F(SetupRunnerTest, aSwitchedOnCameraIsSetUpOverTheSharedLinkAndFoundByItsSerial)
{
    cameraOn(cameraA);
    linkConnected(cameraA);
    shared->networks = {network("four", 4), network("one", 1), network("three", 3), network("three-b", 3),
                        network("one", 3)};
    shared->joinAnswers = {{kit::AccessPointResult::Kind::wrongPassword, {}}};
    shared->function = false;
    runner->start(cameraA);
    EXPECT_EQ(runner->run().label(), "Setup AAAAAAAA");
    EXPECT_EQ(host->setupCamera, cameraA);
    ASSERT_TRUE(host->setup);
    EXPECT_EQ(published(), Kind::networks);
    EXPECT_TRUE(host->setup->scanning);
    EXPECT_EQ(cameraWords(), QStringList {"camera aaaaaaaa 开始设置"});

    clock.advance(1s);
    // A network reported again replaces its entry; equal bars keep their order of arrival.
    QStringList order;
    for (const kit::ScannedNetwork& each : host->setup->networks)
        order.append(each.ssid);
    EXPECT_EQ(order, (QStringList {"four", "three", "three-b", "one"}));
    clock.advance(15s);
    EXPECT_FALSE(host->setup->scanning);

    // A wrong password keeps the network's password entry open.
    runner->join(QStringLiteral("three"), QStringLiteral("secret"));
    EXPECT_EQ(host->setup->step, NetworkSetup::Step::joining(QStringLiteral("three")));
    const QByteArray said = testsupport::standardOutputOf([&] { clock.advance(1s); });
    EXPECT_TRUE(said.contains("Setup: camera AAAAAAAA answered wrongPassword for the network.")) << said.toStdString();
    EXPECT_FALSE(said.contains("secret"));
    EXPECT_EQ(host->setup->step, NetworkSetup::Step::networks(QStringLiteral("three")));
    EXPECT_EQ(host->setup->failed, QStringLiteral("three"));
    EXPECT_EQ(host->setup->failure, NetworkSetup::Failure::wrongPassword);

    // The camera joins, its Wi-Fi function is switched on, and the first round finds it.
    lan = {{QStringLiteral("10.0.0.9"), QStringLiteral("ILCE-7M4"), QStringLiteral("12345678"), {}}};
    runner->join(QStringLiteral("three"), QStringLiteral("secret2"));
    EXPECT_FALSE(host->setup->failure);
    clock.advance(1s);
    EXPECT_EQ(host->setup->step, NetworkSetup::Step::remote(QStringLiteral("three")));
    const QByteArray ended = testsupport::standardOutputOf([&] { clock.advance(5s); });
    EXPECT_TRUE(ended.contains("Setup: camera AAAAAAAA setup ended.")) << ended.toStdString();
    EXPECT_EQ(step(), "NONE");
    EXPECT_FALSE(host->setup);
    EXPECT_FALSE(host->setupCamera);
    EXPECT_FALSE(runner->camera());
    EXPECT_TRUE(calls.contains("shared join three 000001"));
    EXPECT_TRUE(calls.contains("shared turn on"));
    // The borrowed link is the camera runner's: it is never disconnected here.
    EXPECT_FALSE(calls.contains("shared disconnect"));
    EXPECT_EQ(cameraWords(),
              (QStringList {"camera aaaaaaaa 开始设置", "camera aaaaaaaa 网络设好了", "camera aaaaaaaa 结束设置"}));
}

// A setup that gave up is shown as such, not as still searching; cancelling and starting again
// for the same camera is the retry.
TEST_F(SetupRunnerTest, aCameraNotFoundInTenMinutesIsPublishedAsNotFoundAndStartsAgain)
{
    startOnSharedLink(cameraA);
    runner->join(QStringLiteral("home"), QStringLiteral("secret"));
    clock.advance(2s);
    EXPECT_EQ(published(), Kind::remote);
    clock.advance(590s);
    EXPECT_EQ(published(), Kind::remote);
    EXPECT_NE(step(), "NOT_FOUND");
    clock.advance(20s);
    EXPECT_EQ(step(), "NOT_FOUND");
    EXPECT_EQ(host->setup->step, NetworkSetup::Step::notFound(QStringLiteral("home")));
    const int rounds = searches;
    clock.advance(60s);
    EXPECT_EQ(searches, rounds);

    EXPECT_TRUE(runner->post(QString::fromUtf8(In::cancel)));
    EXPECT_FALSE(host->setup);
    runner->start(cameraA);
    EXPECT_EQ(step(), "NETWORKS");
    EXPECT_EQ(published(), Kind::networks);
}

// The camera runner dropping the link the setup borrowed sends the setup back to waiting for a
// link: what ran over it is cancelled, and its late results are dropped.
TEST_F(SetupRunnerTest, aDroppedSharedLinkSendsTheSetupBackToWaitingAndThenToAnOwnLink)
{
    cameraOn(cameraA);
    linkConnected(cameraA);
    shared->networks = {network("early", 2), network("late", 2)};
    shared->delay = 1s;
    runner->start(cameraA);
    clock.advance(1500ms);
    ASSERT_EQ(host->setup->networks.size(), 1);

    // A change of the states while the link stays connected changes nothing; its end does.
    runner->cameraStatesChanged();
    EXPECT_EQ(step(), "NETWORKS");
    runtime.nodes[cameraA][QStringLiteral("蓝牙链路")] = QStringLiteral("IDLE");
    runtime.links.remove(cameraA);
    runner->cameraStatesChanged();
    EXPECT_EQ(step(), "WAIT_SHARED");
    EXPECT_EQ(published(), Kind::waitingForCamera);
    EXPECT_FALSE(host->setup->scanning);
    clock.advance(2s);
    // The cancelled scan's later network is not listed.
    EXPECT_EQ(host->setup->networks.size(), 1);
    EXPECT_EQ(runner->run().nodeID(machine::SetupWords::Domains::link), "NONE");

    // No shared link comes back: after 10 s the runner connects its own.
    clock.advance(9s);
    ASSERT_EQ(own.size(), 1u);
    clock.advance(1s);
    EXPECT_EQ(step(), "NETWORKS");
    EXPECT_EQ(runner->run().nodeID(machine::SetupWords::Domains::link), "OWN");
    // Its own link is not the camera runner's to lose.
    runner->cameraStatesChanged();
    EXPECT_EQ(step(), "NETWORKS");
    runner->post(QString::fromUtf8(In::cancel));
    EXPECT_TRUE(calls.contains("own1 disconnect"));
}

TEST_F(SetupRunnerTest, aSwitchedOffCameraIsWaitedForAndFailedOwnLinksAreRetried)
{
    ownLinksFail = true;
    runner->start(cameraA);
    EXPECT_EQ(step(), "WAIT_ON");
    EXPECT_EQ(published(), Kind::waitingForCamera);
    EXPECT_EQ(cameraWords(), QStringList {"camera aaaaaaaa 开始设置"});
    // join and rescan outside the network choice do nothing.
    runner->join(QStringLiteral("home"), QStringLiteral("secret"));
    EXPECT_EQ(step(), "WAIT_ON");

    cameraOn(cameraA);
    runner->cameraPowerChanged(cameraB);
    EXPECT_EQ(step(), "WAIT_ON");
    runner->cameraPowerChanged(cameraA);
    EXPECT_EQ(step(), "WAIT_SHARED");
    const QByteArray said = testsupport::standardOutputOf([&] { clock.advance(10s + 200ms); });
    EXPECT_TRUE(said.contains("Setup: no Bluetooth link to camera AAAAAAAA: The camera was not found."))
        << said.toStdString();
    EXPECT_EQ(step(), "RETRY");
    clock.advance(2s);
    EXPECT_EQ(step(), "WAIT_SHARED");
    // The camera runner's link comes up meanwhile: it is borrowed at once.
    linkConnected(cameraA);
    runner->cameraLinkConnected(cameraA);
    EXPECT_EQ(step(), "NETWORKS");
    EXPECT_EQ(published(), Kind::networks);
    EXPECT_TRUE(calls.contains("own1 disconnect"));
}

// A camera whose serial is not on record is recognised by an SSH login; a round asks each host
// once, tries few logins, and the search does not try a failed pair again until its memory is full.
TEST_F(SetupRunnerTest, theLANSearchDeduplicatesHostsCapsLoginsAndRemembersFailures)
{
    host->records[cameraA].serial.reset();
    host->records[cameraA].ssh = kit::SSHCredentials {"user", "password", "fingerprint"};
    for (int k = 0; k < 70; ++k) {
        const QString address = QStringLiteral("10.0.%1.%2").arg(k / 100).arg(k % 100);
        lan.push_back({address, QStringLiteral("ILCE-7M4"), QString(), {}});
        lan.push_back({address, QStringLiteral("ILCE-7M4"), QString(), {}});
    }
    startOnSharedLink(cameraA);
    runner->join(QStringLiteral("home"), QStringLiteral("secret"));
    clock.advance(1s);
    ASSERT_EQ(step(), "FIND");

    clock.advance(8s); // the search and four logins
    EXPECT_EQ(logins, (QStringList {"10.0.0.0", "10.0.0.1", "10.0.0.2", "10.0.0.3"}));
    // Seventeen rounds try 68 hosts once each; the 64 remembered failures push out the oldest four.
    for (int round = 1; round < 17; ++round)
        clock.advance(8s);
    EXPECT_EQ(logins.size(), 68);
    EXPECT_EQ(QSet<QString>(logins.cbegin(), logins.cend()).size(), 68);
    logins.clear();
    clock.advance(8s);
    EXPECT_EQ(logins, (QStringList {"10.0.0.0", "10.0.0.1", "10.0.0.2", "10.0.0.3"}));

    // A host that takes the login is the camera.
    loginHosts = {QStringLiteral("10.0.0.5")};
    logins.clear();
    clock.advance(8s);
    EXPECT_EQ(logins, (QStringList {"10.0.0.4", "10.0.0.5"}));
    EXPECT_EQ(step(), "NONE");
}

TEST_F(SetupRunnerTest, aSerialTailMatchesOnlyWithExactlyEightCharacters)
{
    host->records[cameraA].ssh = kit::SSHCredentials {"user", "password", "fingerprint"};
    loginHosts = {QStringLiteral("10.0.0.7"), QStringLiteral("10.0.0.9")};
    lan = {{QStringLiteral("10.0.0.7"), QStringLiteral("ILCE-7M4"), QStringLiteral("2345678"), {}},
           {QStringLiteral("10.0.0.9"), QStringLiteral("ILCE-7M4"), QStringLiteral("012345678"), {}}};
    startOnSharedLink(cameraA);
    runner->join(QStringLiteral("home"), QStringLiteral("secret"));
    clock.advance(30s);
    EXPECT_GT(searches, 5);
    EXPECT_NE(step(), "NONE");
    EXPECT_TRUE(logins.isEmpty());
}

// A task of a replaced setup reports nothing into the new one.
TEST_F(SetupRunnerTest, theOwnLinkOfAReplacedSetupIsDroppedAndReportsNothing)
{
    cameraOn(cameraA);
    cameraOn(cameraB);
    ownDelay = 5s;
    ownIgnoresCancel = true;
    runner->start(cameraA);
    clock.advance(10s);
    ASSERT_EQ(own.size(), 1u);
    const QByteArray said = testsupport::standardOutputOf([&] { runner->start(cameraB); });
    EXPECT_TRUE(said.contains("Setup: camera AAAAAAAA setup ended.")) << said.toStdString();
    EXPECT_EQ(runner->run().label(), "Setup BBBBBBBB");
    EXPECT_EQ(step(), "WAIT_SHARED");
    clock.advance(6s);
    // A's link connected after all and was let go at once.
    EXPECT_TRUE(calls.contains("own1 disconnect"));
    EXPECT_EQ(own.size(), 1u);
    // Camera B's setup still waits for its shared link; A's late link changed nothing.
    EXPECT_EQ(step(), "WAIT_SHARED");
    EXPECT_EQ(host->setupCamera, cameraB);
    EXPECT_EQ(cameraWords(),
              (QStringList {"camera aaaaaaaa 开始设置", "camera aaaaaaaa 结束设置", "camera bbbbbbbb 开始设置"}));
}

TEST_F(SetupRunnerTest, aFailedJoinAndAFailedScanAreShownAndTheSetupGoesOn)
{
    shared->networks = {network("home", 2)};
    shared->scanFails = true;
    shared->joinAnswers = {{kit::AccessPointResult::Kind::notFound, {}},
                           {kit::AccessPointResult::Kind::other, QStringLiteral("0a0b")}};
    shared->function.reset();
    startOnSharedLink(cameraA);
    EXPECT_EQ(host->setup->networks.size(), 1);
    EXPECT_FALSE(host->setup->scanning);

    for (const auto failure : {NetworkSetup::Failure::notFound, NetworkSetup::Failure::other}) {
        runner->join(QStringLiteral("home"), QStringLiteral("secret"));
        clock.advance(1s);
        EXPECT_EQ(host->setup->step, NetworkSetup::Step::networks());
        EXPECT_EQ(host->setup->failure, failure);
    }

    // A join whose call fails counts as the answer other with the failure's text; the failure is
    // logged before the answer.
    shared->joinFailure = QStringLiteral("The camera did not answer in time.");
    runner->join(QStringLiteral("home"), QStringLiteral("secret"));
    const QByteArray said = testsupport::standardOutputOf([&] { clock.advance(1s); });
    const qsizetype failed =
        said.indexOf("Setup: camera AAAAAAAA did not take the network: The camera did not answer in time.");
    const qsizetype answered =
        said.indexOf("Setup: camera AAAAAAAA answered other(\"The camera did not answer in time.\") for the network.");
    EXPECT_GE(failed, 0) << said.toStdString();
    EXPECT_GT(answered, failed) << said.toStdString();
    EXPECT_EQ(host->setup->step, NetworkSetup::Step::networks());
    EXPECT_EQ(host->setup->failed, QStringLiteral("home"));
    EXPECT_EQ(host->setup->failure, NetworkSetup::Failure::other);

    // An unreadable Wi-Fi function still leads to the search.
    runner->join(QStringLiteral("home"), QStringLiteral("secret"));
    clock.advance(1s);
    EXPECT_EQ(step(), "FIND");
}

// An unreadable Wi-Fi function is logged with its failure and still leads to the search.
TEST_F(SetupRunnerTest, anUnreadableWiFiFunctionIsLoggedAndTheSearchGoesOn)
{
    shared->networks = {network("home", 2)};
    shared->function.reset();
    startOnSharedLink(cameraA);
    runner->join(QStringLiteral("home"), QStringLiteral("secret"));
    const QByteArray said = testsupport::standardOutputOf([&] { clock.advance(1s); });
    EXPECT_TRUE(said.contains("Setup: cannot read the Wi-Fi function of camera AAAAAAAA: No answer."))
        << said.toStdString();
    EXPECT_EQ(step(), "FIND");
}

// "重扫" is taken only at the network choice once the scan has ended. A scan that ends keeps the
// network whose password is being typed open; a new scan closes it.
TEST_F(SetupRunnerTest, aRescanWaitsForTheScanToEndAndClosesTheEditedNetwork)
{
    cameraOn(cameraA);
    linkConnected(cameraA);
    shared->networks = {network("home", 3)};
    runner->start(cameraA);
    ASSERT_TRUE(host->setup && host->setup->scanning);
    EXPECT_FALSE(runner->post(QString::fromUtf8(In::rescan)));
    clock.advance(1s);
    host->setup->step = NetworkSetup::Step::networks(QStringLiteral("home"));
    clock.advance(15s);
    EXPECT_FALSE(host->setup->scanning);
    EXPECT_EQ(host->setup->step, NetworkSetup::Step::networks(QStringLiteral("home")));
    EXPECT_EQ(calls.count(QStringLiteral("shared scan")), 1);

    EXPECT_TRUE(runner->post(QString::fromUtf8(In::rescan)));
    EXPECT_TRUE(host->setup->scanning);
    EXPECT_EQ(host->setup->step, NetworkSetup::Step::networks());
    clock.settle();
    EXPECT_EQ(calls.count(QStringLiteral("shared scan")), 2);
}

// An own-link attempt given up when the camera went off may still fail late; that failure is not
// the newer attempt's, which goes on and connects.
TEST_F(SetupRunnerTest, aLateFailureOfADroppedOwnLinkLeavesTheNewerAttemptAlone)
{
    cameraOn(cameraA);
    ownDelay = 30s;
    ownLinksFail = true;
    ownIgnoresCancel = true;
    runner->start(cameraA);
    clock.advance(10s + 100ms);
    ASSERT_EQ(step(), "OWN");
    ASSERT_EQ(own.size(), 1u);
    ownLinksFail = false;
    ownIgnoresCancel = false;

    // Switched off and on again: the first attempt is dropped, and 10 s later a second one begins.
    runtime.nodes[cameraA][QStringLiteral("相机")] = QStringLiteral("OFF");
    runner->cameraPowerChanged(cameraA);
    EXPECT_EQ(step(), "WAIT_ON");
    EXPECT_TRUE(calls.contains("own1 disconnect"));
    cameraOn(cameraA);
    runner->cameraPowerChanged(cameraA);
    clock.advance(10s + 100ms);
    ASSERT_EQ(step(), "OWN");
    ASSERT_EQ(own.size(), 2u);

    // The first attempt fails while the second still connects.
    const QByteArray said = testsupport::standardOutputOf([&] { clock.advance(20s); });
    EXPECT_TRUE(said.contains("Setup: no Bluetooth link to camera AAAAAAAA: The camera was not found."))
        << said.toStdString();
    EXPECT_EQ(step(), "OWN");
    clock.advance(10s);
    EXPECT_EQ(step(), "NETWORKS");
    EXPECT_EQ(runner->run().nodeID(machine::SetupWords::Domains::link), "OWN");
}

// Our own link dropping sends every step that talks over it back to waiting for a link: what ran
// over it is called off and the dead link let go; with no shared link lent within 10 s a new link
// of our own is made. The LAN search does not use the link and goes on.
TEST_F(SetupRunnerTest, anOwnLinkThatDropsSendsTheStepsOverItBackToWaiting)
{
    const auto join = [this](std::chrono::milliseconds wait) {
        runner->join(QStringLiteral("home"), QStringLiteral("secret"));
        clock.advance(wait);
    };
    // Each call over the own link takes 1 s: the join, then the function's read and switch-on.
    const struct {
        const char* step;
        std::function<void()> reach;
    } cases[] = {
        {"NETWORKS", [] {}},
        {"JOINING", [&join] { join(500ms); }},
        {"CHECK", [&join] { join(1500ms); }},
        {"ENABLE",
         [this, &join] {
             own.back()->function = false;
             join(2500ms);
         }},
        {"FIND", [&join] { join(2500ms); }},
    };
    cameraOn(cameraA);
    ownDelay = 1s;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        runner->start(cameraA);
        clock.advance(11s + 100ms);
        ASSERT_EQ(step(), "NETWORKS");
        const std::shared_ptr<ScriptedLink> link = own.back();
        c.reach();
        ASSERT_EQ(step(), c.step);
        ASSERT_TRUE(host->setup->scanning);
        ASSERT_TRUE(link->dropped);
        const std::size_t links = own.size();
        const QByteArray said = testsupport::standardOutputOf([&] {
            link->dropped();
            clock.advance(10ms);
        });
        EXPECT_TRUE(
            said.contains("Setup: camera AAAAAAAA: the setup's own Bluetooth link dropped; waiting for a link again."))
            << said.toStdString();
        EXPECT_FALSE(host->setup->scanning);
        if (std::string(c.step) == "FIND") {
            EXPECT_EQ(step(), "FIND");
            EXPECT_EQ(runner->run().nodeID(machine::SetupWords::Domains::link), "OWN");
            EXPECT_FALSE(calls.contains(link->name + " disconnect"));
            runner->post(QString::fromUtf8(In::cancel));
            EXPECT_TRUE(calls.contains(link->name + " disconnect"));
            continue;
        }
        EXPECT_EQ(step(), "WAIT_SHARED");
        EXPECT_EQ(published(), Kind::waitingForCamera);
        EXPECT_EQ(runner->run().nodeID(machine::SetupWords::Domains::link), "NONE");
        EXPECT_TRUE(calls.contains(link->name + " disconnect"));

        clock.advance(11s);
        EXPECT_EQ(step(), "NETWORKS");
        EXPECT_EQ(own.size(), links + 1);
        EXPECT_EQ(runner->run().nodeID(machine::SetupWords::Domains::link), "OWN");
        // A late report of the dead link leaves the new one alone.
        link->dropped();
        clock.advance(10ms);
        EXPECT_EQ(step(), "NETWORKS");
        runner->post(QString::fromUtf8(In::cancel));
    }
}

// A borrowed link lost while the setup searches the local network is let go, and the scan still
// running over it is cancelled; the search goes on without a link.
TEST_F(SetupRunnerTest, aSharedLinkLostDuringTheSearchIsForgottenWithItsScan)
{
    cameraOn(cameraA);
    linkConnected(cameraA);
    runner->start(cameraA);
    runner->join(QStringLiteral("home"), QStringLiteral("secret"));
    clock.advance(1s);
    ASSERT_EQ(step(), "FIND");
    ASSERT_TRUE(host->setup->scanning);

    runtime.nodes[cameraA][QStringLiteral("蓝牙链路")] = QStringLiteral("IDLE");
    runtime.links.remove(cameraA);
    const QByteArray said = testsupport::standardOutputOf([&] {
        runner->cameraStatesChanged();
        clock.advance(10ms);
    });
    EXPECT_TRUE(calls.contains("shared scan cancelled"));
    EXPECT_TRUE(said.contains("Setup: camera AAAAAAAA did not scan for networks: ")) << said.toStdString();
    EXPECT_FALSE(host->setup->scanning);
    EXPECT_EQ(step(), "FIND");
    // Nothing of the runner holds the borrowed link any more.
    EXPECT_EQ(shared.use_count(), 1);

    lan = {{QStringLiteral("10.0.0.9"), QStringLiteral("ILCE-7M4"), QStringLiteral("12345678"), {}}};
    clock.advance(10s);
    EXPECT_EQ(step(), "NONE");
    EXPECT_FALSE(calls.contains("shared disconnect"));
}

// Only a host that answered and refused the login is left out for the rest of the search; one
// whose SSH did not answer (not up yet) is tried again in the next round, within the round's cap.
TEST_F(SetupRunnerTest, aHostThatDidNotAnswerTheLoginIsTriedAgainAndARefusingOneIsNot)
{
    host->records[cameraA].serial.reset();
    host->records[cameraA].ssh = kit::SSHCredentials {"user", "password", "fingerprint"};
    silentHosts = {"10.0.0.1", "10.0.0.3", "10.0.0.4", "10.0.0.5", "10.0.0.6"};
    for (const char* address : {"10.0.0.1", "10.0.0.2", "10.0.0.3", "10.0.0.4", "10.0.0.5", "10.0.0.6"})
        lan.push_back({QString::fromLatin1(address), QStringLiteral("ILCE-7M4"), QString(), {}});
    startOnSharedLink(cameraA);
    runner->join(QStringLiteral("home"), QStringLiteral("secret"));
    clock.advance(1s);
    ASSERT_EQ(step(), "FIND");

    clock.advance(8s);
    EXPECT_EQ(logins, (QStringList {"10.0.0.1", "10.0.0.2", "10.0.0.3", "10.0.0.4"}));
    logins.clear();
    clock.advance(8s);
    EXPECT_EQ(logins, (QStringList {"10.0.0.1", "10.0.0.3", "10.0.0.4", "10.0.0.5"}));

    // The camera's SSH is up now.
    silentHosts.removeAll(QStringLiteral("10.0.0.1"));
    loginHosts = {QStringLiteral("10.0.0.1")};
    logins.clear();
    clock.advance(8s);
    EXPECT_EQ(logins, QStringList {"10.0.0.1"});
    EXPECT_EQ(step(), "NONE");
}

} // namespace
