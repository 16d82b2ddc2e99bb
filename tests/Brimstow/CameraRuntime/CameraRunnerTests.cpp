// The camera runner over the real camera, channel and app-wide machines, with fakes of the
// transports, the model and the LAN search, in virtual time.
#include "Brimstow/CameraRuntime/PairedCameraRunner.h"

#include "RunnerFakes.h"

#include "BrimstowKit/Async/OneShot.h"
#include "BrimstowKit/Async/Sleep.h"
#include "BrimstowKit/Async/VirtualClock.h"
#include "BrimstowKit/Transfer/SSHTunnel.h"

#include "CameraMachine/Models/CameraModel.h"
#include "CameraMachine/Models/CameraWords.h"
#include "CameraMachine/Models/GlobalWords.h"

#include "support/RunTask.h"
#include "support/StandardStreams.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using app::CameraEvent;
using app::PairedCameraRunner;
using Kind = app::CameraEvent::Kind;
using In = machine::CameraWords::Inputs;
using namespace std::chrono_literals;
using runnertest::FakeModel;
using runnertest::FakeTransport;
using runnertest::Journal;

namespace {

const QUuid cameraA = QUuid::fromString(QStringLiteral("0a1b2c3d-0000-4000-8000-000000000001"));
const QUuid cameraB = QUuid::fromString(QStringLiteral("5e6f7a8b-0000-4000-8000-000000000002"));

kit::SSHCredentials login(const char* user)
{
    return {QString::fromUtf8(user), QStringLiteral("secret"), QStringLiteral("SHA256:abc")};
}

kit::CameraRecord record(const QUuid& id, const char* name, std::optional<QString> serial,
                         std::optional<kit::SSHCredentials> ssh = login("camera"))
{
    kit::CameraRecord made = kit::CameraRecord::make(QString::fromUtf8(name), id, kit::CameraRecord::makePTPGUID());
    made.serial = std::move(serial);
    made.ssh = std::move(ssh);
    return made;
}

kit::AdvertisementState advertisement(bool poweredOn, std::optional<bool> woken = std::nullopt)
{
    kit::AdvertisementState state;
    state.poweredOn = poweredOn;
    state.wokenOverBluetooth = woken;
    return state;
}

// What the LAN search finds and whom the SSH probes let in, with what was asked of them.
struct FakeLAN {
    std::vector<kit::LANCamera> answers;
    std::set<std::pair<QString, QString>> logins; // (host, user) that may log in
    std::vector<std::string> probes;              // "host user", in order
    int searches = 0;
};

QCoro::Task<std::vector<kit::LANCamera>> searchIn(std::shared_ptr<FakeLAN> lan, double timeout)
{
    ++lan->searches;
    co_await kit::sleepFor(std::chrono::duration_cast<kit::BootTime::duration>(std::chrono::duration<double>(timeout)));
    std::vector<kit::LANCamera> answers = lan->answers; // co_return would move the member out
    co_return answers;
}

QCoro::Task<kit::SSHLogin> logInTo(std::shared_ptr<FakeLAN> lan, QString host, kit::SSHCredentials credentials,
                                   double timeout)
{
    lan->probes.push_back(host.toStdString() + " " + credentials.user.toStdString());
    co_await kit::sleepFor(
        std::chrono::duration_cast<kit::BootTime::duration>(std::chrono::duration<double>(timeout / 8)));
    co_return lan->logins.contains({host, credentials.user}) ? kit::SSHLogin::accepted : kit::SSHLogin::refused;
}

class CameraRunnerTest : public ::testing::Test {
protected:
    CameraRunnerTest()
    {
        kit::Clock::use(&clock);
        makeRunner();
        model.cameras.cameras = {record(cameraA, "ILCE-7M4", QStringLiteral("00012345")),
                                 record(cameraB, "ILCE-7C", std::nullopt, login("second"))};
        model.cameras.active = cameraA;
    }
    // A runner over the camera machine, or over a variant of its declaration.
    void makeRunner(std::function<void(machine::System<machine::CameraAction>&)> change = {})
    {
        runner.reset();
        if (change) {
            machine::System<machine::CameraAction> system = machine::CameraModel::system(false);
            change(system);
            variant = std::make_unique<PairedCameraRunner::Machine>(system);
        }
        auto made = std::make_unique<FakeTransport>(journal);
        transport = made.get();
        app::CameraRunnerServices services;
        services.machine = variant.get();
        services.transport = std::move(made);
        services.search = [lan = lan](double timeout) { return searchIn(lan, timeout); };
        services.canLogIn = [lan = lan](QString host, kit::SSHCredentials credentials, double timeout) {
            return logInTo(lan, std::move(host), std::move(credentials), timeout);
        };
        runner = std::make_unique<PairedCameraRunner>(std::move(services));
        runner->setRunnerModel(&model, &model);
    }
    ~CameraRunnerTest() override
    {
        runner.reset();
        // Lets a search or a probe that was under way end and find the runner gone.
        clock.advance(30s);
        kit::Clock::use(nullptr);
    }

    // The node id the camera's domain holds, "-" without a state.
    std::string node(const QUuid& camera, const char* domain) const
    {
        return runner->nodeID(camera, QString::fromUtf8(domain)).value_or(QStringLiteral("-")).toStdString();
    }
    void post(const QUuid& camera, const char* input) { runner->post(camera, std::string_view(input)); }
    // The journal's lines since the last call.
    std::vector<std::string> taken()
    {
        std::vector<std::string> lines(journal->begin() + qsizetype(seen), journal->end());
        seen = journal->size();
        return lines;
    }
    bool tookLine(const std::string& line)
    {
        const std::vector<std::string> lines = taken();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    // The log written while `work` runs, one entry per line.
    template<typename Work>
    static QStringList logOf(Work work)
    {
        const QString out = QString::fromUtf8(testsupport::standardOutputOf(std::move(work)));
        QStringList lines;
        for (const QString& line : out.split(u'\n', Qt::SkipEmptyParts))
            lines.append(line);
        return lines;
    }

    // One LAN search run to its end in virtual time.
    void search()
    {
        auto task = startTask([&] { return runner->searchLAN(); });
        clock.advance(60s);
        runTask(std::move(task));
    }
    void setFact(int index, bool on) { model.facts[index].second = on; }
    kit::LANCamera answerOf(const char* host, const char* serialTail)
    {
        return {QString::fromUtf8(host), QStringLiteral("ILCE-7M4"), QString::fromUtf8(serialTail), {}};
    }
    void report(const QUuid& camera, Kind kind) { transport->report(camera, kind); }
    void battery(const QUuid& camera, std::optional<bool> pluggedIn)
    {
        CameraEvent event;
        event.kind = Kind::battery;
        event.battery = kit::BatteryReading {};
        event.battery->pluggedIn = pluggedIn;
        transport->report(camera, std::move(event));
    }
    // The vault is open and the runner runs: the camera is tracked and its loops go.
    void begin(std::initializer_list<QUuid> cameras)
    {
        runner->postGlobal(QStringLiteral("可用"));
        for (const QUuid& camera : cameras)
            runner->track(camera);
        if (!started)
            runner->start();
        started = true;
    }
    bool started = false;
    // Switched on, found on the LAN (or not), connected over Bluetooth and given its channel.
    void openSession(const QUuid& camera, std::optional<kit::LANCamera> answer)
    {
        lan->answers.clear();
        if (answer)
            lan->answers.push_back(*answer);
        runner->notePresence(camera, advertisement(true));
        clock.advance(5s);
        report(camera, Kind::linkUp);
        clock.advance(1s);
        transport->openChannel(camera);
        clock.advance(1s);
    }
    // A session at work with user items queued, whose channel drops: a new one is asked for.
    void dropTheChannelWhileItemsWait(const QUuid& camera)
    {
        model.userWork.insert(camera);
        begin({camera});
        openSession(camera, answerOf("192.168.1.20", "00012345"));
        post(camera, In::userQueued);
        report(camera, Kind::channelDropped);
        clock.advance(1s);
    }

    size_t count(const QStringList& log, const QString& part)
    {
        return size_t(std::count_if(log.begin(), log.end(), [&](const QString& line) { return line.contains(part); }));
    }
    size_t count(const std::vector<std::string>& lines, const std::string& line)
    {
        return size_t(std::count(lines.begin(), lines.end(), line));
    }
    // Every armed timer of the camera belongs to a node its state holds.
    bool timersMatchState(const QUuid& camera)
    {
        const std::vector<std::string> armed = runner->armedTimers(camera);
        const machine::MachineState& state = runner->states().at(camera);
        for (const machine::MachineTimer& timer : runner->machine().timers)
            if (std::find(armed.begin(), armed.end(), timer.input) != armed.end()
                && state.node(timer.domain) != timer.state)
                return false;
        return true;
    }

    kit::VirtualClock clock;
    Journal journal = std::make_shared<std::vector<std::string>>();
    size_t seen = 0;
    std::shared_ptr<FakeLAN> lan = std::make_shared<FakeLAN>();
    FakeModel model {journal};
    FakeTransport* transport = nullptr;
    std::unique_ptr<PairedCameraRunner::Machine> variant;
    std::unique_ptr<PairedCameraRunner> runner;
};

// The move of a domain's node on an input, in a declaration about to be compiled.
machine::Move<machine::CameraAction>& moveOf(machine::System<machine::CameraAction>& system, std::string_view domain,
                                             std::string_view node, std::string_view input)
{
    for (machine::Domain<machine::CameraAction>& each : system.domains)
        if (each.name == domain)
            return each.moves[size_t(each.moveIndex.at(machine::Domain<machine::CameraAction>::moveKey(node, input)))];
    throw std::logic_error("no such domain");
}

// The main roads: a switched-on camera is connected and gets a session over the LAN when it
// answers there, and over its access point when it does not and that is allowed.
TEST_F(CameraRunnerTest, aSwitchedOnCameraReachesASessionOverTheLANOrItsAccessPoint)
{
    struct Road {
        const char* name;
        bool answers;
        const char* channel;   // what the transports are asked for
        const char* transport; // the node once the channel is up
    };
    const Road roads[] = {
        {"LAN", true, "LAN channel 0A1B2C3D 192.168.1.20 with login", "UP_LAN"},
        {"access point", false, "hotspot channel 0A1B2C3D", "UP_AP"},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        journal->clear();
        seen = 0;
        runner = nullptr;
        app::CameraRunnerServices services;
        auto made = std::make_unique<FakeTransport>(journal);
        transport = made.get();
        services.transport = std::move(made);
        services.search = [lan = lan](double timeout) { return searchIn(lan, timeout); };
        services.canLogIn = [](QString host, kit::SSHCredentials credentials, double timeout) {
            return kit::SSHTunnel::canLogIn(std::move(host), std::move(credentials), timeout);
        };
        runner = std::make_unique<PairedCameraRunner>(std::move(services));
        runner->setRunnerModel(&model, &model);
        started = false;
        setFact(4, !road.answers);
        QStringList log = logOf([&] {
            begin({cameraA});
            std::optional<kit::LANCamera> answer;
            if (road.answers)
                answer = answerOf("192.168.1.20", "00012345");
            openSession(cameraA, answer);
        });
        EXPECT_EQ(node(cameraA, "软件·连接"), "USER_SESSION");
        EXPECT_EQ(node(cameraA, "传输链路"), road.transport);
        EXPECT_EQ(node(cameraA, "软件·会话阶段"), "WORK");
        const std::vector<std::string> lines = taken();
        const std::vector<std::string> road_ {"connect 0A1B2C3D ILCE-7M4", "connected 0A1B2C3D",      road.channel,
                                              "setup link 0A1B2C3D",       "session opened 0A1B2C3D", "list 0A1B2C3D",
                                              "next work 0A1B2C3D"};
        std::vector<std::string> effects;
        for (const std::string& line : lines)
            if (std::find(road_.begin(), road_.end(), line) != road_.end() && count(effects, line) == 0)
                effects.push_back(line);
        EXPECT_EQ(effects, road_);
        // The step lines: one per step, with the rules that fired in brackets.
        EXPECT_EQ(count(log, QStringLiteral("Camera 0A1B2C3D on [connection 6]: camera AWAY→ON; lan NEVER→JUST_ON")),
                  1u)
            << log.join(u'\n').toStdString();
        if (!road.answers)
            EXPECT_EQ(count(log, QStringLiteral("Camera 0A1B2C3D searchSilent [lan L1, connection W6a]: ")), 1u);
        else
            EXPECT_EQ(count(log, QStringLiteral("Camera 0A1B2C3D answers on the LAN at 192.168.1.20.")), 1u);
        lan->answers.clear();
    }
}

TEST_F(CameraRunnerTest, theSessionsWorkRunsPieceByPieceEachThroughTheModelsWrapperWithItsShot)
{
    model.work = {kit::CameraWork::thumbnail(1), kit::CameraWork::original(2), kit::CameraWork::thumbnail(3),
                  kit::CameraWork::original(4)};
    model.failing = {3};
    begin({cameraA});
    openSession(cameraA, answerOf("192.168.1.20", "00012345"));
    clock.advance(30s);
    std::vector<std::string> pieces;
    for (const std::string& line : taken())
        if (line.starts_with("thumbnail") || line.starts_with("original") || line.starts_with("work failed"))
            pieces.push_back(line);
    EXPECT_EQ(pieces,
              (std::vector<std::string> {"thumbnail 1", "original 2", "thumbnail 3", "work failed 3", "original 4"}));
}

TEST_F(CameraRunnerTest, aCameraNotHeardForMoreThan120SecondsIsAwayUnlessItsLinkIsConnected)
{
    struct Case {
        const char* name;
        bool connected;
        std::chrono::seconds silence;
        bool away;
    };
    const Case cases[] = {
        {"heard 120 s ago", false, 120s, false},
        {"heard 122 s ago", false, 122s, true},
        {"connected", true, 600s, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        setFact(0, test.connected);
        begin({cameraA});
        runner->notePresence(cameraA, advertisement(true));
        if (test.connected)
            report(cameraA, Kind::linkUp);
        clock.advance(test.silence);
        EXPECT_EQ(node(cameraA, "相机") == "AWAY", test.away);
        runner->remove(cameraA);
    }
}

TEST_F(CameraRunnerTest, theFirstAdvertisementsWordFollowsItsFrame)
{
    struct Case {
        bool poweredOn;
        std::optional<bool> woken;
        const char* node;
    };
    const Case cases[] = {{true, true, "WOKEN"}, {true, false, "ON"}, {true, std::nullopt, "ON"}, {false, true, "OFF"}};
    setFact(0, false);
    for (const Case& test : cases) {
        runner->track(cameraA);
        runner->notePresence(cameraA, advertisement(test.poweredOn, test.woken));
        EXPECT_EQ(node(cameraA, "相机"), test.node);
        runner->remove(cameraA);
    }
    // A camera without a state is not heard.
    runner->notePresence(cameraA, advertisement(true));
    EXPECT_EQ(node(cameraA, "相机"), "-");
}

// The kit's presence cannot name the camera machine's vocabulary, so its words are held to it here.
TEST_F(CameraRunnerTest, thePresenceWordsAreTheCameraMachinesInputs)
{
    using Frame = kit::CameraPresence::Frame;
    const std::pair<Frame, const char*> frames[] = {
        {Frame::on, In::on}, {Frame::off, In::off}, {Frame::woken, In::bluetoothWake}};
    for (const auto& [frame, word] : frames) {
        EXPECT_EQ(kit::CameraPresence::word(frame), QString::fromUtf8(word));
        EXPECT_EQ(kit::CameraPresence::frameOfWord(QString::fromUtf8(word)), frame);
    }
    EXPECT_EQ(kit::CameraPresence::awayWord(), QString::fromUtf8(In::away));
}

// Backing up while charging: the switched-off camera is woken, found charging, given a backup
// session over its access point, and sent back to sleep with CC02 once its card is backed up.
TEST_F(CameraRunnerTest, aChargingCameraIsBackedUpAndSentBackToSleep)
{
    setFact(2, true);
    setFact(4, true);
    model.backlog.insert(cameraA);
    model.listed = app::SessionChannelRunner::Listed {false, false};
    begin({cameraA});
    runner->notePresence(cameraA, advertisement(false));
    clock.advance(5s);
    EXPECT_EQ(node(cameraA, "软件·连接"), "PROBE");
    EXPECT_EQ(node(cameraA, "软件·欠账"), "OWED");
    report(cameraA, Kind::linkUp);
    battery(cameraA, true);
    EXPECT_EQ(node(cameraA, "软件·连接"), "BACKUP_SESSION");
    model.backlog.clear();
    transport->openChannel(cameraA);
    clock.advance(1s);
    EXPECT_EQ(node(cameraA, "软件·连接"), "SLEEP");
    const std::vector<std::string> lines = taken();
    for (const char* effect : {"connect 0A1B2C3D ILCE-7M4", "hotspot channel 0A1B2C3D", "list 0A1B2C3D",
                               "backup finished 0A1B2C3D done", "CC02 0A1B2C3D CC02 failed", "session ended 0A1B2C3D"})
        EXPECT_EQ(count(lines, effect), 1u) << effect;
}

// A start-over reacts once: the session ends once, the other camera hears of it once, and no timer
// is left armed for a node the fresh state does not hold.
TEST_F(CameraRunnerTest, startingOverInASessionReactsOnceAndArmsOnlyTheFreshStatesTimers)
{
    model.setupCamera = cameraA;
    begin({cameraA, cameraB});
    openSession(cameraA, answerOf("192.168.1.20", "00012345"));
    ASSERT_EQ(node(cameraA, "软件·会话阶段"), "WORK");
    taken();
    const QStringList log = logOf([&] { post(cameraA, In::switchVault); });
    const std::vector<std::string> lines = taken();
    EXPECT_EQ(count(log, QStringLiteral("Camera 0A1B2C3D: another vault; starting over.")), 1u);
    EXPECT_EQ(count(log, QStringLiteral("Camera 5E6F7A8B otherSessionEnded")), 1u) << log.join(u'\n').toStdString();
    EXPECT_EQ(count(lines, "session ended 0A1B2C3D"), 1u);
    EXPECT_EQ(node(cameraA, "软件·连接"), "IDLE");
    EXPECT_TRUE(timersMatchState(cameraA));
    // The preferences and the network setup go to the fresh machine again.
    EXPECT_EQ(count(log, QStringLiteral("Camera 0A1B2C3D beginSetup")), 1u);
}

TEST_F(CameraRunnerTest, startingOverKeepsTheDebt)
{
    setFact(2, true);
    setFact(4, true);
    model.backlog.insert(cameraA);
    begin({cameraA});
    runner->notePresence(cameraA, advertisement(false));
    clock.advance(5s);
    ASSERT_EQ(node(cameraA, "软件·欠账"), "OWED");
    post(cameraA, In::switchVault);
    EXPECT_EQ(node(cameraA, "软件·欠账"), "OWED");
    EXPECT_EQ(node(cameraA, "相机"), "AWAY");
}

// Two cameras: while one is in its session the other waits, and it gets its own once the first
// one's session ended; the second is found on the LAN by an SSH login, having no serial.
TEST_F(CameraRunnerTest, aSecondCameraWaitsForTheFirstSessionToEnd)
{
    lan->logins = {{QStringLiteral("192.168.1.30"), QStringLiteral("second")}};
    begin({cameraA, cameraB});
    openSession(cameraA, answerOf("192.168.1.20", "00012345"));
    lan->answers = {answerOf("192.168.1.20", "00012345"), answerOf("192.168.1.30", "")};
    runner->notePresence(cameraB, advertisement(true));
    clock.advance(5s);
    EXPECT_EQ(node(cameraB, "全局·占用"), "OTHER");
    EXPECT_NE(node(cameraB, "软件·连接"), "USER_SESSION");
    EXPECT_EQ(runner->answers().at(cameraB).host, QStringLiteral("192.168.1.30"));
    runner->notePresence(cameraA, advertisement(false));
    report(cameraA, Kind::channelDropped);
    clock.advance(3s);
    EXPECT_EQ(node(cameraB, "全局·占用"), "NONE");
    EXPECT_EQ(node(cameraB, "软件·连接"), "USER_SESSION");
    EXPECT_TRUE(tookLine("connected 5E6F7A8B"));
    EXPECT_EQ(model.cameras.active, cameraB);
}

TEST_F(CameraRunnerTest, postsToACameraWithoutAStateChangeAndWriteNothing)
{
    const QStringList log = logOf([&] { post(cameraA, In::on); });
    EXPECT_TRUE(log.isEmpty());
    EXPECT_TRUE(runner->states().empty());
    EXPECT_TRUE(taken().empty());
}

// A word the camera machine does not take is a fault of the code that posts it; a word it takes
// but whose during conditions do not hold is dropped without a word.
TEST_F(CameraRunnerTest, aWordTheMachineDoesNotTakeFailsTheCheckAndADroppedOneIsSilent)
{
    runner->track(cameraA);
    EXPECT_DEATH(post(cameraA, "没有这个输入"), "Camera 0A1B2C3D: the machine does not take the input 没有这个输入");
    EXPECT_DEATH(post(cameraA, machine::GlobalWords::Inputs::pause),
                 "Camera 0A1B2C3D: the machine does not take the input 暂停");
    const machine::MachineState before = runner->states().at(cameraA);
    // "再试关机" waits for a camera that could not be sent back to sleep.
    const QStringList log = logOf([&] { post(cameraA, In::retryOff); });
    EXPECT_TRUE(log.isEmpty()) << log.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(runner->states().at(cameraA), before);
}

TEST_F(CameraRunnerTest, anInputPostedFromAReactionWaitsForItAndKeepsItsPlace)
{
    begin({cameraA, cameraB});
    // The model posts to the other camera while the first camera's step reacts.
    model.setupFake().onPower = [&](const QUuid& camera) {
        if (camera == cameraA)
            post(cameraB, In::on);
    };
    const QStringList log = logOf([&] { post(cameraA, In::on); });
    QStringList steps;
    for (const QString& line : log)
        if (line.startsWith(QStringLiteral("Camera ")))
            steps.append(line.section(u':', 0, 0).section(u' ', 0, 2));
    EXPECT_EQ(steps.mid(0, 2),
              (QStringList {QStringLiteral("Camera 0A1B2C3D on"), QStringLiteral("Camera 5E6F7A8B on")}));
}

TEST_F(CameraRunnerTest, trackingTwiceDoesNothingAndANewCameraLearnsOfAnotherOnesSession)
{
    begin({cameraA});
    openSession(cameraA, answerOf("192.168.1.20", "00012345"));
    const QStringList log = logOf([&] {
        runner->track(cameraA);
        runner->track(cameraB);
    });
    QStringList lines;
    for (const QString& line : log)
        lines.append(line.section(u':', 0, 0));
    EXPECT_EQ(count(log, QStringLiteral("Camera 0A1B2C3D")), 0u);
    EXPECT_EQ(lines.filter(QStringLiteral("5E6F7A8B")),
              (QStringList {QStringLiteral("Camera 5E6F7A8B available"), QStringLiteral("Camera 5E6F7A8B readBackDone"),
                            QStringLiteral("Camera 5E6F7A8B otherSessionStarted")}))
        << log.join(u'\n').toStdString();
    // Only the first camera's read-back rebuilt the queue.
    EXPECT_EQ(count(*journal, "reload queue"), 1u);
}

TEST_F(CameraRunnerTest, readBacksMadeWhileTheQueueIsRebuiltWaitForItAndHearWhatItHolds)
{
    kit::OneShot<> rebuilt;
    const kit::Completion<> finish = rebuilt.completion();
    model.reload = [&rebuilt]() -> QCoro::Task<> { co_await rebuilt.wait(); };
    // Only the rebuilt queue holds the second camera's user work.
    const QStringList log = logOf([&] {
        begin({cameraA, cameraB});
        clock.advance(1s);
        EXPECT_EQ(count(*journal, "reload queue"), 1u);
        model.userWork.insert(cameraB);
        finish.complete();
        clock.advance(1s);
    });
    QStringList readBacks;
    for (const QString& line : log)
        if (line.contains(QStringLiteral(" readBack")))
            readBacks.append(line.section(u':', 0, 0));
    EXPECT_EQ(readBacks,
              (QStringList {QStringLiteral("Camera 0A1B2C3D readBackDone"),
                            QStringLiteral("Camera 5E6F7A8B readBackUserItems"),
                            QStringLiteral("Camera 5E6F7A8B readBackDone")}))
        << log.join(u'\n').toStdString();
}

TEST_F(CameraRunnerTest, removingACameraSendsWhatItOwesAndEndsItsSessionForTheOthers)
{
    struct Case {
        const char* name;
        bool inSession;
        bool owes;
        const char* link; // what the transports are asked
    };
    const Case cases[] = {
        {"idle", false, false, "drop 0A1B2C3D"},
        {"owing", false, true, "CC02 0A1B2C3D if connected CC02 on removal failed"},
        {"in session", true, false, "drop 0A1B2C3D"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        setFact(2, test.owes);
        setFact(4, test.owes);
        model.backlog = {cameraA};
        begin({cameraA, cameraB});
        if (test.owes) {
            runner->notePresence(cameraA, advertisement(false));
            clock.advance(5s);
        }
        if (test.inSession)
            openSession(cameraA, answerOf("192.168.1.20", "00012345"));
        taken();
        const QStringList log = logOf([&] { runner->remove(cameraA); });
        const std::vector<std::string> lines = taken();
        EXPECT_EQ(count(lines, test.link), 1u);
        EXPECT_EQ(count(lines, "session ended 0A1B2C3D"), test.inSession ? 1u : 0u);
        EXPECT_EQ(count(log, QStringLiteral("Camera 5E6F7A8B otherSessionEnded")), test.inSession ? 1u : 0u);
        EXPECT_EQ(node(cameraA, "相机"), "-");
        EXPECT_TRUE(runner->armedTimers(cameraA).empty());
        EXPECT_FALSE(runner->failure(cameraA));
        runner->remove(cameraB);
    }
}

TEST_F(CameraRunnerTest, adapterEventsBecomeInputsAndModelUpdates)
{
    struct Case {
        const char* name;
        std::function<void()> report;
        std::vector<std::string> effects; // on the model and the transports
        const char* step;                 // the step line's start, or "" for none
    };
    const auto event = [&](Kind kind) { return [this, kind] { report(cameraA, kind); }; };
    const Case cases[] = {
        {"battery without a charging state", [&] { battery(cameraA, std::nullopt); }, {"battery 0A1B2C3D"}, ""},
        {"info",
         [&] {
             CameraEvent info;
             info.kind = Kind::info;
             info.info = kit::CameraInfo {QStringLiteral("ILCE-7M4"), QStringLiteral("2.0"), std::nullopt};
             transport->report(cameraA, info);
         },
         {"info ILCE-7M4"},
         ""},
        {"login",
         [&] {
             CameraEvent event;
             event.kind = Kind::login;
             event.login = login("camera");
             transport->report(cameraA, event);
         },
         {"login 0A1B2C3D camera"},
         ""},
        {"link dropped while connecting", event(Kind::linkDropped), {}, "Camera 0A1B2C3D linkFailed"},
        {"pairing lost", event(Kind::pairingLost), {"notify pairing-lost 0A1B2C3D"}, "Camera 0A1B2C3D pairingLost"},
        {"awaiting Wi-Fi approval", event(Kind::awaitingWiFiApproval), {"notify wifi-approval 0A1B2C3D"}, ""},
        {"Wi-Fi approval settled",
         event(Kind::wiFiApprovalSettled),
         {"withdraw wifi-approval-0A1B2C3D-0000-4000-8000-000000000001"},
         ""},
        {"Wi-Fi approved", event(Kind::wiFiApproved), {"permissions 会话里批准了"}, ""},
        {"Wi-Fi not approved", event(Kind::wiFiNotApproved), {"notify wifi-denied 0A1B2C3D"}, ""},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        begin({cameraA});
        runner->notePresence(cameraA, advertisement(true));
        ASSERT_EQ(node(cameraA, "蓝牙链路"), "CONNECTING");
        taken();
        const QStringList log = logOf(test.report);
        std::vector<std::string> effects = taken();
        std::erase_if(effects, [](const std::string& line) {
            return line.starts_with("setup ") || line.starts_with("forget link");
        });
        EXPECT_EQ(effects, test.effects);
        if (*test.step)
            EXPECT_EQ(count(log, QString::fromUtf8(test.step)), 1u) << log.join(u'\n').toStdString();
        else
            EXPECT_EQ(count(log, QStringLiteral("Camera 0A1B2C3D ")), 0u) << log.join(u'\n').toStdString();
        runner->remove(cameraA);
    }
}

TEST_F(CameraRunnerTest, aReplacedChannelRunnersLateEndLeavesItsSuccessor)
{
    begin({cameraA});
    openSession(cameraA, answerOf("192.168.1.20", "00012345"));
    const std::shared_ptr<app::SessionChannelRunner> first = runner->channelRunner(cameraA);
    ASSERT_TRUE(first);
    transport->openChannel(cameraA);
    clock.advance(1s);
    const std::shared_ptr<app::SessionChannelRunner> second = runner->channelRunner(cameraA);
    EXPECT_TRUE(first->isEnded());
    ASSERT_TRUE(second);
    EXPECT_NE(second, first);
    EXPECT_FALSE(second->isEnded());
    EXPECT_TRUE(transport->hasChannel(cameraA));
    EXPECT_TRUE(tookLine("forget channel 0A1B2C3D (stale)"));
    EXPECT_EQ(runner->channels().size(), 1u);
    // A drop now reaches the running runner's machine.
    report(cameraA, Kind::channelDropped);
    clock.advance(1s);
    EXPECT_TRUE(second->isEnded());
}

// A channel that drops while user items still wait is given back before a new one is asked for,
// in the same step, and the new one is built over the Bluetooth link that stayed up.
TEST_F(CameraRunnerTest, aDroppedChannelWithItemsWaitingIsBuiltAgain)
{
    model.userWork.insert(cameraA);
    begin({cameraA});
    openSession(cameraA, answerOf("192.168.1.20", "00012345"));
    post(cameraA, In::userQueued);
    ASSERT_EQ(node(cameraA, "软件·会话阶段"), "WORK");
    ASSERT_EQ(node(cameraA, "数据·用户项"), "PENDING");
    taken();
    report(cameraA, Kind::channelDropped);
    clock.advance(1s);
    EXPECT_EQ(node(cameraA, "软件·连接"), "USER_SESSION");
    EXPECT_EQ(node(cameraA, "蓝牙链路"), "CONNECTED");
    const std::vector<std::string> lines = taken();
    const auto ended = std::find(lines.begin(), lines.end(), "session ended 0A1B2C3D");
    const auto built = std::find(lines.begin(), lines.end(), "LAN channel 0A1B2C3D 192.168.1.20 with login");
    ASSERT_NE(ended, lines.end());
    ASSERT_NE(built, lines.end());
    EXPECT_LT(ended, built);
    EXPECT_EQ(count(lines, "connect 0A1B2C3D ILCE-7M4"), 0u);
    transport->openChannel(cameraA);
    clock.advance(1s);
    EXPECT_EQ(node(cameraA, "传输链路"), "UP_LAN");
    EXPECT_EQ(node(cameraA, "软件·会话阶段"), "WORK");
    EXPECT_FALSE(runner->channelRunner(cameraA)->isEnded());
}

// The channel built again after a drop fails (the camera was restarting): no attempt follows at
// once, but after the 30-second cooldown the waiting items bring another, which opens.
TEST_F(CameraRunnerTest, aFailedRebuildWithItemsWaitingIsTriedAgainAfterTheCooldown)
{
    dropTheChannelWhileItemsWait(cameraA);
    ASSERT_EQ(node(cameraA, "传输链路"), "BUILD_LAN");
    taken();
    report(cameraA, Kind::channelFailed);
    clock.advance(1s);
    EXPECT_EQ(node(cameraA, "软件·连接"), "IDLE");
    EXPECT_EQ(node(cameraA, "蓝牙链路"), "CONNECTED");
    clock.advance(20s);
    const std::string lan = "LAN channel 0A1B2C3D 192.168.1.20 with login";
    EXPECT_EQ(count(taken(), lan), 0u) << "no retry in a tight loop";
    clock.advance(10s);
    EXPECT_EQ(count(taken(), lan), 1u);
    EXPECT_EQ(node(cameraA, "软件·连接"), "USER_SESSION");
    transport->openChannel(cameraA);
    clock.advance(1s);
    EXPECT_EQ(node(cameraA, "传输链路"), "UP_LAN");
    EXPECT_EQ(node(cameraA, "软件·会话阶段"), "WORK");
}

// The retry after the cooldown fails too: that was the batch's one retry, so no timer brings
// another however long the items wait (over an access point each attempt would take this
// computer off its network); the user queuing again brings a channel at once.
TEST_F(CameraRunnerTest, aFailedRetryIsNotTriedAgainUntilTheUserQueues)
{
    dropTheChannelWhileItemsWait(cameraA);
    report(cameraA, Kind::channelFailed);
    clock.advance(31s);
    ASSERT_EQ(node(cameraA, "传输链路"), "BUILD_LAN");
    taken();
    report(cameraA, Kind::channelFailed);
    clock.advance(1s);
    EXPECT_EQ(node(cameraA, "软件·连接"), "WATCH");
    EXPECT_EQ(node(cameraA, "数据·用户项"), "PENDING");
    clock.advance(5min);
    const std::string lan = "LAN channel 0A1B2C3D 192.168.1.20 with login";
    EXPECT_EQ(count(taken(), lan), 0u);
    post(cameraA, In::userQueued);
    clock.advance(1s);
    EXPECT_EQ(count(taken(), lan), 1u);
    EXPECT_EQ(node(cameraA, "软件·连接"), "USER_SESSION");
}

TEST_F(CameraRunnerTest, channelsAreBuiltFromTheRecordAndTheLastAnswer)
{
    begin({cameraA});
    taken();
    runner->buildChannel(cameraA, false);
    runner->buildChannel(cameraA, true);
    runner->buildChannel(QUuid::createUuid(), false);
    EXPECT_EQ(taken(),
              (std::vector<std::string> {"LAN channel 0A1B2C3D no host with login", "hotspot channel 0A1B2C3D"}));
    EXPECT_FALSE(runner->videoLane(cameraA));
    EXPECT_FALSE(runner->videoLane(std::nullopt));
    EXPECT_EQ(&runner->global(), &runner->global());
    // Releasing a camera that has neither a channel runner nor a channel tells the model nothing.
    runner->remove(cameraA);
    EXPECT_EQ(count(taken(), "session ended 0A1B2C3D"), 0u);
}

TEST_F(CameraRunnerTest, theSharedLinkIsLentOnlyWhileTheLinkIsConnected)
{
    begin({cameraA});
    runner->notePresence(cameraA, advertisement(true));
    ASSERT_TRUE(transport->linkClient(cameraA));
    EXPECT_FALSE(runner->sharedLink(cameraA));
    report(cameraA, Kind::linkUp);
    EXPECT_EQ(runner->sharedLink(cameraA), transport->linkClient(cameraA));
}

// LAN discovery: which answers match which camera, and what a pass logs and posts.
TEST_F(CameraRunnerTest, answersMatchCamerasBySerialTailOrBySSHLogin)
{
    struct Case {
        const char* name;
        std::vector<kit::LANCamera> answers;
        std::set<std::pair<QString, QString>> logins;
        std::vector<std::string> probes;
        std::optional<QString> hostA;
        std::optional<QString> hostB;
    };
    model.cameras.cameras.push_back(record(QUuid::fromString(QStringLiteral("9c9c9c9c-0000-4000-8000-000000000003")),
                                           "ILCE-1", std::nullopt, login("third")));
    const Case cases[] = {
        {"serial tail", {answerOf("10.0.0.2", "00012345")}, {}, {}, QStringLiteral("10.0.0.2"), std::nullopt},
        {"tail of 7",
         {answerOf("10.0.0.2", "0012345")},
         {},
         {"10.0.0.2 second", "10.0.0.2 third"},
         std::nullopt,
         std::nullopt},
        {"tail of 9",
         {answerOf("10.0.0.2", "000012345")},
         {},
         {"10.0.0.2 second", "10.0.0.2 third"},
         std::nullopt,
         std::nullopt},
        {"second login",
         {answerOf("10.0.0.3", "")},
         {{"10.0.0.3", "third"}},
         {"10.0.0.3 second", "10.0.0.3 third"},
         std::nullopt,
         std::nullopt},
        {"first login",
         {answerOf("10.0.0.3", "")},
         {{"10.0.0.3", "second"}},
         {"10.0.0.3 second"},
         std::nullopt,
         QStringLiteral("10.0.0.3")},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        runner->track(cameraA);
        runner->track(cameraB);
        lan->answers = test.answers;
        lan->logins = test.logins;
        lan->probes.clear();
        search();
        EXPECT_EQ(lan->probes, test.probes);
        const auto host = [&](const QUuid& camera) -> std::optional<QString> {
            const auto found = runner->answers().find(camera);
            if (found == runner->answers().end())
                return std::nullopt;
            return found->second.host;
        };
        EXPECT_EQ(host(cameraA), test.hostA);
        EXPECT_EQ(host(cameraB), test.hostB);
        EXPECT_EQ(node(cameraA, "局域网"), test.hostA ? "ANSWERING" : "SILENT");
        runner->remove(cameraA);
        runner->remove(cameraB);
    }
}

// A pass asks each answering host once, even when it answered twice, and makes at most a few
// login probes, so that a network of answering hosts does not hold the next search back.
TEST_F(CameraRunnerTest, aSearchProbesEachHostOnceAndCapsItsLoginProbes)
{
    runner->track(cameraA);
    runner->track(cameraB);
    for (int host = 1; host <= 8; ++host)
        for (int twice = 0; twice < 2; ++twice)
            lan->answers.push_back(answerOf(qPrintable(QStringLiteral("10.0.0.%1").arg(host)), ""));
    search();
    std::set<std::string> distinct(lan->probes.begin(), lan->probes.end());
    EXPECT_EQ(distinct.size(), lan->probes.size());
    EXPECT_EQ(lan->probes.size(), size_t(PairedCameraRunner::loginProbesPerSearch));
    // A camera matched in the pass is not looked for again at a later host.
    lan->probes.clear();
    lan->logins = {{QStringLiteral("10.0.0.1"), QStringLiteral("second")}};
    search();
    EXPECT_EQ(count(lan->probes, "10.0.0.1 second"), 1u);
    EXPECT_EQ(count(lan->probes, "10.0.0.2 second"), 0u);
    EXPECT_EQ(runner->answers().at(cameraB).host, QStringLiteral("10.0.0.1"));
}

TEST_F(CameraRunnerTest, aCameraIsLoggedAgainOnlyWhenItAnswersAtANewAddress)
{
    runner->track(cameraA);
    QStringList log = logOf([&] {
        for (const char* host : {"10.0.0.2", "10.0.0.2", "10.0.0.5"}) {
            lan->answers = {answerOf(host, "00012345")};
            search();
        }
    });
    EXPECT_EQ(log.filter(QStringLiteral(" answers on the LAN at ")),
              (QStringList {QStringLiteral("Camera 0A1B2C3D answers on the LAN at 10.0.0.2."),
                            QStringLiteral("Camera 0A1B2C3D answers on the LAN at 10.0.0.5.")}));
}

TEST_F(CameraRunnerTest, theLANAnswerHoldsFor90SecondsAndIsReportedOnlyAfterTheFirstSearch)
{
    runner->start();
    clock.advance(60s);
    EXPECT_EQ(lan->searches, 0); // with no tracked camera nothing is searched
    runner->track(cameraA);
    runner->tick(clock.now());
    EXPECT_EQ(node(cameraA, "局域网"), "NEVER"); // before the first search no word is posted
    lan->answers = {answerOf("10.0.0.2", "00012345")};
    clock.advance(4s);
    ASSERT_TRUE(runner->searched());
    EXPECT_EQ(node(cameraA, "局域网"), "ANSWERING");
    lan->answers.clear();
    const kit::BootTime::time_point at = runner->answers().at(cameraA).at;
    runner->tick(at + 90s);
    EXPECT_EQ(node(cameraA, "局域网"), "ANSWERING");
    runner->tick(at + 91s);
    EXPECT_EQ(node(cameraA, "局域网"), "SILENT");
}
} // namespace

namespace {

// "重新计时" from a step that changes no node: the line says "no change" and the running cooldown
// starts its full length again.
TEST_F(CameraRunnerTest, theRestartActionStartsARunningTimerAgainAndItsStepSaysNoChange)
{
    runner->track(cameraA);
    runner->notePresence(cameraA, advertisement(true));
    runner->notePresence(cameraA, advertisement(false));
    ASSERT_EQ(node(cameraA, "软件·探测冷却"), "COOLING");
    clock.advance(300s);
    const QStringList log = logOf([&] { post(cameraA, In::probeCooldownStarted); });
    EXPECT_EQ(log, QStringList {QStringLiteral("Camera 0A1B2C3D probeCooldownStarted: no change")});
    clock.advance(400s);
    EXPECT_EQ(node(cameraA, "软件·探测冷却"), "COOLING");
    clock.advance(250s);
    EXPECT_EQ(node(cameraA, "软件·探测冷却"), "NONE");
}

TEST_F(CameraRunnerTest, aVideoLaneGoesThroughTheChannelRunnerAndAnEndedRunnerHearsNoDrop)
{
    begin({cameraA});
    openSession(cameraA, answerOf("192.168.1.20", "00012345"));
    const std::optional<kit::Lane> lane = runner->videoLane(cameraA);
    ASSERT_TRUE(lane);
    auto asked = startTask([&] { return lane->request(); });
    clock.advance(1s);
    EXPECT_TRUE(runTask(std::move(asked)));
    auto handed = startTask([&] { return lane->finished(true); });
    clock.advance(1s);
    runTask(std::move(handed));
    // An ended runner is told nothing of a drop, and the camera's machine hears nothing either.
    runner->channelRunner(cameraA)->end();
    const QStringList log = logOf([&] { report(cameraA, Kind::channelDropped); });
    EXPECT_EQ(count(log, QStringLiteral("Camera 0A1B2C3D dropped")), 0u) << log.join(u'\n').toStdString();
}

} // namespace

namespace {

using Dn = machine::CameraWords::Domains;
using A = machine::CameraAction;

// Notifications about a camera are named by its full UUID text in the platform's upper-case form,
// both those withdrawn on an adapter event and those withdrawn on a node change.
TEST_F(CameraRunnerTest, notificationsAreWithdrawnUnderTheCamerasFullUpperCaseIdentifier)
{
    begin({cameraA});
    runner->notePresence(cameraA, advertisement(true));
    report(cameraA, Kind::pairingLost);
    ASSERT_EQ(node(cameraA, Dn::pairing), "LOST");
    taken();
    post(cameraA, In::paired);
    report(cameraA, Kind::wiFiApprovalSettled);
    const std::vector<std::string> lines = taken();
    EXPECT_EQ(count(lines, "withdraw pairing-lost-0A1B2C3D-0000-4000-8000-000000000001"), 1u);
    EXPECT_EQ(count(lines, "withdraw wifi-approval-0A1B2C3D-0000-4000-8000-000000000001"), 1u);
}

// A start-over waits for the step that asked for it to be reacted to: the actions after it run
// against the state that step made, a domain the step moved is reacted to, and the start-over
// then reacts once from the stored state to the fresh one. Here the vault switch also asks the
// user (a move the fresh state takes back) and emits one more action after the start-over.
TEST_F(CameraRunnerTest, aStartOverReactsFromTheStoredStateAfterTheRestOfItsStep)
{
    makeRunner([](machine::System<A>& system) {
        for (const char* vault : {"UNAVAILABLE", "AVAILABLE"})
            moveOf(system, Dn::vault, vault, In::switchVault).actions.push_back(A::notifyNotFound);
        for (machine::Domain<A>& domain : system.domains) {
            if (domain.name != Dn::user)
                continue;
            domain.input(In::switchVault, "test", "the vault switch asks the user");
            for (const machine::Node& each : std::vector<machine::Node>(domain.nodes)) {
                if (each.id == "NONE")
                    domain.move(each.id, In::switchVault, "ASKING");
                else
                    domain.ignore(each.id, In::switchVault, "");
            }
        }
    });
    begin({cameraA, cameraB});
    openSession(cameraA, answerOf("192.168.1.20", "00012345"));
    ASSERT_EQ(node(cameraA, Dn::connection), "USER_SESSION");
    ASSERT_EQ(node(cameraA, Dn::user), "NONE");
    std::string connectionAtNotice;
    model.onNote = [&](const std::string& line) {
        if (line.starts_with("notify not-found"))
            connectionAtNotice = node(cameraA, Dn::connection);
    };
    taken();
    const QStringList log = logOf([&] { post(cameraA, In::switchVault); });
    const std::vector<std::string> lines = taken();
    EXPECT_EQ(connectionAtNotice, "USER_SESSION");
    const auto at = [&](const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) - lines.begin();
    };
    ASSERT_EQ(count(lines, "notify camera-on 0A1B2C3D"), 1u);
    ASSERT_EQ(count(lines, "withdraw camera-on-0A1B2C3D-0000-4000-8000-000000000001"), 1u);
    EXPECT_LT(at("notify camera-on 0A1B2C3D"), at("withdraw camera-on-0A1B2C3D-0000-4000-8000-000000000001"));
    EXPECT_EQ(count(lines, "session ended 0A1B2C3D"), 1u);
    EXPECT_EQ(count(log, QStringLiteral("Camera 0A1B2C3D: another vault; starting over.")), 1u);
    EXPECT_EQ(count(log, QStringLiteral("Camera 5E6F7A8B otherSessionEnded")), 1u) << log.join(u'\n').toStdString();
    EXPECT_EQ(node(cameraA, Dn::user), "NONE");
    EXPECT_TRUE(timersMatchState(cameraA));
}

// A second report of the same opened channel replaces the runner; the replaced runner's late end
// is told apart from its successor's by the runner itself, not by the channel's generation.
TEST_F(CameraRunnerTest, aReplacedRunnerOfTheSameChannelLeavesItsSuccessorWhenItEnds)
{
    begin({cameraA});
    openSession(cameraA, answerOf("192.168.1.20", "00012345"));
    const std::shared_ptr<app::SessionChannelRunner> first = runner->channelRunner(cameraA);
    ASSERT_TRUE(first);
    CameraEvent again;
    again.kind = Kind::channelOpened;
    again.session = transport->channelSession(cameraA);
    transport->report(cameraA, again);
    clock.advance(1s);
    const std::shared_ptr<app::SessionChannelRunner> second = runner->channelRunner(cameraA);
    EXPECT_TRUE(first->isEnded());
    ASSERT_TRUE(second);
    EXPECT_NE(second, first);
    EXPECT_FALSE(second->isEnded());
    EXPECT_EQ(runner->channels().size(), 1u);
}

// A camera removed while an SSH probe for it runs keeps nothing of the answer, also once it is
// tracked again.
TEST_F(CameraRunnerTest, anAnswerForACameraRemovedDuringItsProbeIsDropped)
{
    runner->track(cameraA);
    runner->track(cameraB);
    lan->answers = {answerOf("10.0.0.3", "")};
    lan->logins = {{QStringLiteral("10.0.0.3"), QStringLiteral("second")}};
    auto task = startTask([&] { return runner->searchLAN(); });
    clock.advance(3500ms);
    ASSERT_EQ(lan->probes, std::vector<std::string> {"10.0.0.3 second"});
    runner->remove(cameraB);
    runner->track(cameraB);
    clock.advance(60s);
    runTask(std::move(task));
    EXPECT_FALSE(runner->answers().contains(cameraB));
    EXPECT_EQ(node(cameraB, Dn::lan), "SILENT");
}

// The idle timer of a working session starts its full length again on channel activity, and only
// while the session works.
TEST_F(CameraRunnerTest, channelActivityRestartsTheIdleTimerOnlyWhileTheSessionWorks)
{
    begin({cameraA});
    openSession(cameraA, answerOf("192.168.1.20", "00012345"));
    ASSERT_EQ(node(cameraA, Dn::sessionPhase), "WORK");
    clock.advance(40s);
    runner->restartActivityTimers(cameraA);
    clock.advance(40s);
    EXPECT_EQ(node(cameraA, Dn::sessionPhase), "WORK");
    // A minute after the activity the idle session ends.
    clock.advance(25s);
    EXPECT_EQ(node(cameraA, Dn::sessionPhase), "NONE");
    runner->restartActivityTimers(cameraA);
    EXPECT_EQ(count(runner->armedTimers(cameraA), In::idleTimeout), 0u);
}

TEST_F(CameraRunnerTest, aTimerWhoseNodeIsLeftBeforeItFiresNeverPosts)
{
    begin({cameraA});
    post(cameraA, In::clickConnect);
    ASSERT_EQ(node(cameraA, Dn::user), "WANT");
    ASSERT_EQ(count(runner->armedTimers(cameraA), In::wantTimeout), 1u);
    const QStringList log = logOf([&] {
        clock.advance(60s);
        post(cameraA, In::cancel);
        clock.advance(120s);
    });
    EXPECT_EQ(count(log, QStringLiteral(" wantTimeout")), 0u) << log.join(u'\n').toStdString();
    EXPECT_EQ(count(runner->armedTimers(cameraA), In::wantTimeout), 0u);
}

// A timer whose input changes nothing is armed again by that step's upkeep, so it repeats while
// its node is held. Here the wait for the camera to join the network ignores its own timeout.
TEST_F(CameraRunnerTest, aFiredTimerWhoseStepChangesNothingIsArmedAgain)
{
    makeRunner([](machine::System<A>& system) {
        machine::Move<A>& timeout = moveOf(system, Dn::lan, "WAITING", In::joinTimeout);
        timeout.target.reset();
        timeout.actions.clear();
    });
    runner->track(cameraA);
    runner->notePresence(cameraA, advertisement(true));
    search();
    ASSERT_EQ(node(cameraA, Dn::lan), "WAITING");
    const machine::MachineState waiting = runner->states().at(cameraA);
    ASSERT_EQ(count(runner->armedTimers(cameraA), In::joinTimeout), 1u);
    for (int round = 0; round < 2; ++round) {
        clock.advance(31s);
        EXPECT_EQ(runner->states().at(cameraA), waiting);
        EXPECT_EQ(count(runner->armedTimers(cameraA), In::joinTimeout), 1u) << "round " << round;
    }
}

// The items of the step line: a fired rule's domain in English with its order, or the bracketed
// text as it is; nothing for a line of another shape.
TEST_F(CameraRunnerTest, aTraceLineGivesTheRulesDomainInEnglishAndItsOrder)
{
    struct Case {
        const char* line;
        std::optional<QString> item;
    };
    const Case cases[] = {
        {"    [软件·配对 2a] LOST -> VALID", QStringLiteral("pairing 2a")},
        {"    [软件·连接 W6a] IDLE -> PROBE", QStringLiteral("connection W6a")},
        {"    [未知的域 3] A -> B", QStringLiteral("未知的域 3")},
        {"    [规则] A -> B", QStringLiteral("规则")},
        {"   [软件·配对 2a] LOST -> VALID", std::nullopt},
        {"    [软件·配对 2a LOST -> VALID", std::nullopt},
        {"软件·配对 2a", std::nullopt},
    };
    for (const Case& test : cases)
        EXPECT_EQ(runner->traceItem(test.line), test.item) << test.line;
}

} // namespace
