// The shape of the two declarations: actions and their raw values, domains, the vocabulary the
// runners rely on, timers, and the two probe ladders.
#include "CameraModelRun.h"

#include "CameraMachine/Models/CameraModel.h"
#include "CameraMachine/Models/CameraWords.h"
#include "CameraMachine/Models/ChannelModel.h"
#include "CameraMachine/Models/ChannelWords.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <thread>
#include <variant>

namespace {

using machine::CameraAction;
using machine::CameraModel;
using machine::CameraWords;
using machine::ChannelAction;
using machine::MachineTimer;

// Raw values are matched exactly: a trailing space or the enumerator's own name finds nothing. The
// loops go from each action to its word and back, which would also fail if two actions shared a
// word, as the lookup can return only one of them.
TEST(CameraModelDeclaration, actionsFromRawValues)
{
    EXPECT_EQ(machine::actionFromRawValue<CameraAction>("列卡"), CameraAction::list);
    EXPECT_EQ(machine::actionFromRawValue<CameraAction>("列卡 "), std::nullopt);
    EXPECT_EQ(machine::actionFromRawValue<CameraAction>("list"), std::nullopt);
    for (const CameraAction action : machine::allActions<CameraAction>)
        EXPECT_EQ(machine::actionFromRawValue<CameraAction>(machine::rawValue(action)), action);
    EXPECT_EQ(machine::rawValue(CameraAction::clearAnswers), "清空应答窗口");
    EXPECT_EQ(machine::rawValue(CameraAction::requestChannel), "要通道");
    EXPECT_EQ(machine::allActions<CameraAction>.back(), CameraAction::requestChannel);

    EXPECT_EQ(machine::actionFromRawValue<ChannelAction>("传输断开"), ChannelAction::dropped);
    EXPECT_EQ(machine::actionFromRawValue<ChannelAction>("挑活"), ChannelAction::pick);
    EXPECT_EQ(machine::actionFromRawValue<ChannelAction>("pick"), std::nullopt);
    for (const ChannelAction action : machine::allActions<ChannelAction>)
        EXPECT_EQ(machine::actionFromRawValue<ChannelAction>(machine::rawValue(action)), action);
}

// The order is part of what is tested, since a machine addresses its domains by index. A domain
// inserted in the middle shifts those behind it, and both this list and the fixed indexes below
// have to follow.
TEST(CameraModelDeclaration, thirtyOneDomainsInOrder)
{
    const auto& machine = CameraModel::machine();
    const std::vector<std::string> english {
        "camera",
        "power",
        "lan",
        "transport",
        "user",
        "settingConnectOnPowerOn",
        "settingConnectOnDemand",
        "settingBackupWhileCharging",
        "settingAutoImport",
        "settingHotspot",
        "backlog",
        "wasOn",
        "userItems",
        "backupItems",
        "vault",
        "queueReadback",
        "bluetoothLink",
        "debt",
        "powerOnPending",
        "queuePending",
        "watchCooldown",
        "queueRetry",
        "sendBack",
        "probeCooldown",
        "probeLevel",
        "backupCooldown",
        "sessionPhase",
        "pairing",
        "settingUp",
        "otherSession",
        "connection",
    };
    EXPECT_EQ(machine.englishDomains, english);
    // Stops the test on a wrong count, because the fixed indexes below could otherwise read past
    // the end.
    ASSERT_EQ(machine.domainNames.size(), 31u);
    EXPECT_EQ(machine.domainNames.front(), CameraWords::Domains::camera);
    EXPECT_EQ(machine.domainNames[21], CameraWords::Domains::queueRetry);
    EXPECT_EQ(machine.domainNames[26], CameraWords::Domains::sessionPhase);
    EXPECT_EQ(machine.domainNames.back(), CameraWords::Domains::connection);
    // The full probe ladder, L1 to L9, is a domain that reaches this limit of nine nodes.
    for (const auto& ids : machine.nodeIDs)
        EXPECT_LE(ids.size(), 9u);
}

// The runtime finds these domains by name and compares their node ids.
TEST(CameraModelDeclaration, runtimeVocabularyExists)
{
    const auto& machine = CameraModel::machine();
    // A domain name that the machine lacks gives an empty list, so the comparison fails with both
    // lists shown and no empty optional is read.
    const auto nodes = [&](const char* domain) {
        const std::optional<int> index = machine.domainIndex(domain);
        return index ? machine.nodeIDs[static_cast<std::size_t>(*index)] : std::vector<std::string> {};
    };
    using W = CameraWords;
    // Ids are compared in declaration order, so renaming or reordering a node on one side alone
    // fails. The order matters for timers too, whose lengths by state are listed node by node.
    EXPECT_EQ(nodes(W::Domains::camera),
              (std::vector<std::string> {W::Camera::away, W::Camera::on, W::Camera::off, W::Camera::woken}));
    EXPECT_EQ(nodes(W::Domains::lan),
              (std::vector<std::string> {W::Lan::never, W::Lan::justOn, W::Lan::firstSearch, W::Lan::waiting,
                                         W::Lan::silent, W::Lan::answering}));
    EXPECT_EQ(nodes(W::Domains::transport),
              (std::vector<std::string> {W::Transport::none, W::Transport::buildLAN, W::Transport::buildAP,
                                         W::Transport::upLAN, W::Transport::upAP, W::Transport::lanFailed}));
    EXPECT_EQ(nodes(W::Domains::user), (std::vector<std::string> {W::User::none, W::User::want, W::User::asking}));
    EXPECT_EQ(
        nodes(W::Domains::bluetoothLink),
        (std::vector<std::string> {W::BluetoothLink::none, W::BluetoothLink::connecting, W::BluetoothLink::connected}));
    EXPECT_EQ(nodes(W::Domains::debt), (std::vector<std::string> {W::Debt::none, W::Debt::owed, W::Debt::stuck}));
    EXPECT_EQ(nodes(W::Domains::pairing), (std::vector<std::string> {W::Pairing::valid, W::Pairing::lost}));
    EXPECT_EQ(
        nodes(W::Domains::connection),
        (std::vector<std::string> {W::Connection::idle, W::Connection::watch, W::Connection::probe,
                                   W::Connection::userSession, W::Connection::backupSession, W::Connection::sleep}));
    EXPECT_EQ(nodes(W::Domains::sessionPhase),
              (std::vector<std::string> {W::SessionPhase::none, W::SessionPhase::prep, W::SessionPhase::build,
                                         W::SessionPhase::ready, W::SessionPhase::listing, W::SessionPhase::work,
                                         W::SessionPhase::expired, W::SessionPhase::hangUp}));
    EXPECT_EQ(nodes(W::Domains::userItems), (std::vector<std::string> {W::UserItems::empty, W::UserItems::pending}));
    EXPECT_EQ(nodes(W::Domains::backupItems),
              (std::vector<std::string> {W::BackupItems::unqueued, W::BackupItems::pending, W::BackupItems::done}));
    EXPECT_EQ(nodes(W::Domains::backlog),
              (std::vector<std::string> {W::Backlog::unknown, W::Backlog::some, W::Backlog::none}));
    EXPECT_EQ(nodes(W::Domains::queueReadback),
              (std::vector<std::string> {W::QueueReadback::unread, W::QueueReadback::reading, W::QueueReadback::read}));

    // Posted words: every setting word, and a sample of the others, are inputs of the machine.
    for (const char* input : {W::Inputs::enableConnectOnPowerOn, W::Inputs::disableConnectOnPowerOn,
                              W::Inputs::enableConnectOnDemand, W::Inputs::disableConnectOnDemand,
                              W::Inputs::enableBackupWhileCharging, W::Inputs::disableBackupWhileCharging,
                              W::Inputs::enableAutoImport, W::Inputs::disableAutoImport, W::Inputs::enableHotspot,
                              W::Inputs::disableHotspot, W::Inputs::dropped, W::Inputs::available, W::Inputs::paired})
        EXPECT_TRUE(machine.takes(input)) << input;
    // The runtime and the model post a setting as its switch word followed by its name.
    const std::vector<std::array<const char*, 3>> settings {
        {W::Settings::connectOnPowerOn, W::Inputs::enableConnectOnPowerOn, W::Inputs::disableConnectOnPowerOn},
        {W::Settings::connectOnDemand, W::Inputs::enableConnectOnDemand, W::Inputs::disableConnectOnDemand},
        {W::Settings::backupWhileCharging, W::Inputs::enableBackupWhileCharging, W::Inputs::disableBackupWhileCharging},
        {W::Settings::autoImport, W::Inputs::enableAutoImport, W::Inputs::disableAutoImport},
        {W::Settings::hotspot, W::Inputs::enableHotspot, W::Inputs::disableHotspot}};
    // A setting input is joined from two parts, so a switch word or a name changed alone would
    // yield a word that differs from the declared input. Wrapping the first part in std::string is
    // what makes the joining possible, as two C strings cannot be added.
    for (const auto& [name, enable, disable] : settings) {
        EXPECT_EQ(std::string(W::Settings::switchOn) + name, enable);
        EXPECT_EQ(std::string(W::Settings::switchOff) + name, disable);
    }
    EXPECT_EQ(machine.englishName(W::Inputs::enableHotspot), "enableHotspot");
    // An input made of a domain and a state is translated in parts: 相机 becomes the English domain
    // name camera, 开机 the node id ON, and the arrow stays.
    EXPECT_EQ(machine.englishName("相机→开机"), "camera→ON");
}

// One timer with its indexes turned into names, so that the expected table can be read and a
// mismatch shows the domain and node.
struct TimerRow {
    std::string domain;
    std::string node;
    std::vector<double> seconds; // one entry: fixed; several: by the node of 软件·探测档位
    std::string input;
    bool restartsOnActivity;
};

// Flattens the machine's timers into rows in their own order. That order matters to the ladder
// test, which takes the two cooldowns as rows 7 and 8.
std::vector<TimerRow> timers(const machine::Machine<CameraAction>& machine)
{
    std::vector<TimerRow> rows;
    for (const MachineTimer& timer : machine.timers) {
        const auto d = static_cast<std::size_t>(timer.domain);
        TimerRow row {machine.domainNames[d],
                      machine.nodeIDs[d][static_cast<std::size_t>(timer.state)],
                      {},
                      timer.input,
                      timer.restartsOnActivity};
        // The length is either a plain number or a list by state. A fixed 30 seconds becomes {30},
        // while a cooldown becomes one entry for each level of the ladder.
        if (const double* fixed = std::get_if<double>(&timer.length)) {
            row.seconds = {*fixed};
        } else {
            const auto& byState = std::get<MachineTimer::ByState>(timer.length);
            // A non-fatal check is needed, because a function that returns a value cannot use the
            // ASSERT macros.
            EXPECT_EQ(machine.domainNames[static_cast<std::size_t>(byState.domain)], "软件·探测档位");
            row.seconds = byState.seconds;
        }
        rows.push_back(row);
    }
    return rows;
}

// Compares field by field, so that a failure names the timer and the field instead of printing two
// whole tables.
void expectTimers(const std::vector<TimerRow>& actual, const std::vector<TimerRow>& expected)
{
    // A failure here leaves only this helper, not the calling test, and keeps the loop from
    // indexing past a shorter list.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].domain + " " + expected[i].node);
        EXPECT_EQ(actual[i].domain, expected[i].domain);
        EXPECT_EQ(actual[i].node, expected[i].node);
        EXPECT_EQ(actual[i].seconds, expected[i].seconds);
        EXPECT_EQ(actual[i].input, expected[i].input);
        EXPECT_EQ(actual[i].restartsOnActivity, expected[i].restartsOnActivity);
    }
}

TEST(CameraModelDeclaration, timers)
{
    // Nine lengths for the nine levels, in seconds: 10 minutes first, then 15, 22.5, 34 and 51,
    // with 60 from the sixth level on.
    const std::vector<double> ladder {600, 900, 1350, 2040, 3060, 3600, 3600, 3600, 3600};
    expectTimers(timers(CameraModel::machine()),
                 {
                     {"局域网", "WAITING", {30}, "等待接入超时", false},
                     {"用户", "WANT", {120}, "想连超时", false},
                     {"用户", "ASKING", {30}, "询问超时", false},
                     {"软件·监听冷却", "COOLING", {30}, "冷却结束", false},
                     {"软件·送回", "WAIT1", {45}, "等待超时", false},
                     {"软件·送回", "WAIT2", {45}, "等待超时", false},
                     {"软件·送回", "WAIT3", {45}, "等待超时", false},
                     {"软件·探测冷却", "COOLING", ladder, "探测冷却结束", false},
                     {"软件·备份冷却", "COOLING", ladder, "备份冷却结束", false},
                     {"软件·会话阶段", "WORK", {60}, "空闲超时", true},
                 });
}

// The short ladder changes the probe level's nodes and the two cooldown lengths, nothing else.
TEST(CameraModelDeclaration, shortLadderDiffersOnlyInTheLadder)
{
    const machine::System<CameraAction> full = CameraModel::system(false);
    const machine::System<CameraAction> shortLadder = CameraModel::system(true);
    // Both lists are walked with one index, so their sizes must agree first.
    ASSERT_EQ(full.domains.size(), shortLadder.domains.size());
    for (std::size_t d = 0; d < full.domains.size(); ++d) {
        const auto& a = full.domains[d];
        const auto& b = shortLadder.domains[d];
        EXPECT_EQ(a.name, b.name);
        // Only the name and position of the ladder domain are compared, since its nodes are meant
        // to differ.
        if (a.name == "软件·探测档位")
            continue;
        EXPECT_EQ(a.alphabet, b.alphabet) << a.name;
        EXPECT_EQ(a.nodes.size(), b.nodes.size()) << a.name;
        EXPECT_EQ(a.moves.size(), b.moves.size()) << a.name;
        EXPECT_EQ(a.rules.size(), b.rules.size()) << a.name;
    }
    EXPECT_EQ(full.origins.size(), shortLadder.origins.size());
    EXPECT_EQ(full.englishInputs, shortLadder.englishInputs);

    const machine::Machine<CameraAction> machine(shortLadder);
    const std::optional<int> level = machine.domainIndex("软件·探测档位");
    ASSERT_TRUE(level);
    EXPECT_EQ(machine.nodeIDs[static_cast<std::size_t>(*level)], (std::vector<std::string> {"L1", "L2", "L3"}));
    EXPECT_EQ(machine.nodeNames[static_cast<std::size_t>(*level)],
              (std::vector<std::string> {"10 分钟", "60 分钟", "停"}));
    const std::vector<TimerRow> rows = timers(machine);
    // The second and third levels both last 60 minutes, so the stop level is told apart by where a
    // cooldown end leads: L2 goes on to L3, while L3 stays.
    EXPECT_EQ(rows[7].seconds, (std::vector<double> {600, 3600, 3600}));
    EXPECT_EQ(rows[8].seconds, (std::vector<double> {600, 3600, 3600}));
}

// Each cooldown end raises the probe level one step and the next cooldown lasts as long as the
// new level says; the stop level stays until the camera is switched on or comes back. With the
// short ladder the stop level is reached at the second cooldown end.
TEST(CameraModelDeclaration, probeLadderClimbsAndResets)
{
    // Runs the same climb on both ladders. The short one goes from L1 over L2 to L3 and stays
    // there at the third end; the full one needs eight ends to reach L9 and stays there at the
    // ninth.
    for (const bool shortLadder : {false, true}) {
        SCOPED_TRACE(shortLadder ? "short ladder" : "full ladder");
        const machine::Machine<CameraAction> machine(CameraModel::system(shortLadder));
        const int level = *machine.domainIndex("软件·探测档位");
        // Index 7 is the probe cooldown in the timer table tested above, so a timer declared
        // before it shifts this index.
        const MachineTimer& probeTimer = machine.timers[7];
        // Each pair gives the level after one more cooldown end and the seconds that the next
        // cooldown then lasts.
        const std::vector<std::pair<std::string, double>> climb = shortLadder
            ? std::vector<std::pair<std::string, double>> {{"L2", 3600}, {"L3", 3600}, {"L3", 3600}}
            : std::vector<std::pair<std::string, double>> {{"L2", 900},  {"L3", 1350}, {"L4", 2040},
                                                           {"L5", 3060}, {"L6", 3600}, {"L7", 3600},
                                                           {"L8", 3600}, {"L9", 3600}, {"L9", 3600}};
        machine::MachineState state = machine.start();
        EXPECT_EQ(probeTimer.seconds(state), 600);
        // Alternates the two inputs: even rounds end the probe cooldown, odd rounds the backup
        // cooldown. Both must raise the same level, or the climb falls behind the table.
        for (std::size_t i = 0; i < climb.size(); ++i) {
            // Both cooldowns end on the one ladder.
            state = machine.step(state, i % 2 == 0 ? "探测冷却结束" : "备份冷却结束");
            EXPECT_EQ(machine.nodeID(state, level), climb[i].first) << i;
            EXPECT_EQ(probeTimer.seconds(state), climb[i].second) << i;
        }
        EXPECT_EQ(machine.nodeName(state, level), "停");
        // The state variable is not reassigned here, so both resets start from the stop level: one
        // by switching on, the other by 关机 followed by 远离.
        EXPECT_EQ(machine.nodeID(machine.step(state, "开机"), level), "L1");
        EXPECT_EQ(machine.nodeID(machine.step(machine.step(state, "关机"), "远离"), level), "L1");
    }
}

// The connection domain changes only through its rules: 105 of them, by node.
TEST(CameraModelDeclaration, connectionRulesByNode)
{
    const machine::System<CameraAction> system = CameraModel::system(false);
    const auto* connection = system.domainNamed("软件·连接");
    ASSERT_NE(connection, nullptr);
    // An empty alphabet and no moves or timers leave rules as the one way this domain can change.
    EXPECT_TRUE(connection->alphabet.empty());
    EXPECT_TRUE(connection->moves.empty());
    EXPECT_TRUE(connection->timers.empty());
    std::map<std::string, int> rules;
    // Counts the rules by the node they leave; 20 + 17 + 8 + 5 + 25 + 30 gives the total of 105.
    for (const auto& rule : connection->rules)
        ++rules[rule.source];
    EXPECT_EQ(connection->rules.size(), 105u);
    EXPECT_EQ(
        rules,
        (std::map<std::string, int> {
            {"IDLE", 20}, {"WATCH", 17}, {"SLEEP", 8}, {"PROBE", 5}, {"USER_SESSION", 25}, {"BACKUP_SESSION", 30}}));
}

// Every node answers every input of its domain, each pair declared once.
TEST(ChannelModelDeclaration, everyPairAnsweredOnce)
{
    const machine::System<ChannelAction> system = machine::ChannelModel::system();
    std::map<std::string, std::size_t> moves;
    for (const auto& domain : system.domains) {
        // A gap makes the product larger than the number of moves, a pair declared twice makes it
        // smaller. For a domain with no inputs the product is zero, so it may have no moves.
        EXPECT_EQ(domain.moves.size(), domain.nodes.size() * domain.alphabet.size()) << domain.name;
        moves[domain.name] = domain.moves.size();
    }
    EXPECT_EQ(moves["通道"], 80u);
    EXPECT_EQ(moves["工作"], 72u);
    EXPECT_EQ(moves["列卡"], 42u);
}

// Two first uses at once build one machine, which every later use shares.
TEST(CameraModelDeclaration, compiledOnceForEveryone)
{
    // Each thread writes only its own slot, and the slots are read after both joins, so the
    // threads need no lock for them.
    const machine::Machine<CameraAction>* cameras[2] = {};
    const machine::Machine<ChannelAction>* channels[2] = {};
    std::thread first([&] {
        cameras[0] = &CameraModel::machine();
        channels[0] = &machine::ChannelModel::machine();
    });
    std::thread second([&] {
        cameras[1] = &CameraModel::machine();
        channels[1] = &machine::ChannelModel::machine();
    });
    first.join();
    second.join();
    // Compares addresses, not contents: an equal machine built a second time would fail.
    EXPECT_EQ(cameras[0], cameras[1]);
    EXPECT_EQ(channels[0], channels[1]);
    EXPECT_EQ(cameras[0], &CameraModel::machine());
}

// A setting domain declared twice is a fault of the program's own declaration.
TEST(CameraModelDeclarationDeath, settingDeclaredTwiceStops)
{
    // The threadsafe style runs the statement in a freshly started copy of the test program rather
    // than in a bare fork, which matters when other threads may exist.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            machine::System<CameraAction> system;
            CameraModel::settingDomain(system, "允许热点", "Hotspot", false, "");
            CameraModel::settingDomain(system, "允许热点", "Hotspot", false, "");
        },
        "");
}

TEST(CameraModelDeclaration, listFunctions)
{
    // Takes minutes and numbers the steps from L1: 22.5 as the second entry gives L2 with 22.5 ×
    // 60 = 1350 seconds. The given names are not carried over, and an empty ladder gives an empty
    // list.
    EXPECT_EQ(CameraModel::ladderSeconds({}), (std::vector<std::pair<std::string, double>> {}));
    EXPECT_EQ(CameraModel::ladderSeconds({{"a", 10}, {"b", 22.5}}),
              (std::vector<std::pair<std::string, double>> {{"L1", 600}, {"L2", 1350}}));
    EXPECT_EQ(CameraModel::ids({{"NONE", "无", ""}, {"WORK", "工作", ""}}),
              (std::vector<std::string> {"NONE", "WORK"}));
    EXPECT_EQ(CameraModel::pairs({"A", "B"}, "X"),
              (std::vector<std::pair<std::string, std::string>> {{"A", "X"}, {"B", "X"}}));
    // Drops NONE and HANGUP, wherever they stand, and keeps the order of the rest.
    EXPECT_EQ(CameraModel::activePhases({"NONE", "PREP", "HANGUP", "WORK"}),
              (std::vector<std::string> {"PREP", "WORK"}));
}

// The channel machine's inputs are one word with the camera machine's actions that post them.
TEST(ChannelModelDeclaration, sharedWordsAreInputs)
{
    const auto& channel = machine::ChannelModel::machine();
    // The channel has to know these actions by their raw values, so a word changed in one model
    // alone would no longer be taken by the other.
    for (const CameraAction action : {CameraAction::startWork, CameraAction::stopWork, CameraAction::list,
                                      CameraAction::listWithImport, CameraAction::closeChannel})
        EXPECT_TRUE(channel.takes(machine::rawValue(action))) << machine::rawValue(action);
    // The opposite direction: 传输断开 is an action of the channel and an input of the camera.
    EXPECT_TRUE(CameraModel::machine().takes(machine::rawValue(ChannelAction::dropped)));
    EXPECT_EQ(channel.domainNames,
              (std::vector<std::string> {"路线", "通道", "工作·开关", "工作", "视频读", "列卡", "关闭"}));
    EXPECT_EQ(channel.englishDomains,
              (std::vector<std::string> {"route", "channel", "workSwitch", "work", "videoRead", "listing", "closing"}));
    EXPECT_EQ(channel.inputs.size(), 28u);
    const auto idle = std::find_if(channel.timers.begin(), channel.timers.end(),
                                   [&](const MachineTimer& timer) { return timer.input == "再挑"; });
    // The search returns the end when no timer fires 再挑, and the next line would then read past
    // the list.
    ASSERT_NE(idle, channel.timers.end());
    // The length must be a fixed number; std::get throws if it depends on a state.
    EXPECT_EQ(std::get<double>(idle->length), 0.3);
}

} // namespace
