/*
 * Declares the machine that brings a camera onto a Wi-Fi network, from a wait for the camera to a
 * timed search on the local network. The step domain leads; the link, scan and deadline domains
 * hear some of the same inputs and follow the step through rules, while the camera domain supplies
 * the condition that lets the step start. The same input can therefore move several domains, as
 * when a link comes up and the step, link and scan all change. Moves use node ids, but conditions
 * such as 步骤=无 use display names, so renaming a node means searching this code for both. The
 * finished declaration is compiled once and shared.
 */
#include "CameraMachine/Models/SetupModel.h"

#include "CameraMachine/Models/FillIgnores.h"
#include "CameraMachine/Models/PairingWords.h"
#include "CameraMachine/Models/SetupWords.h"

#include <string>
#include <vector>

namespace machine {

namespace {

using A = SetupAction;
using In = SetupWords::Inputs;
using Kind = Origin::Kind;
constexpr Node::Status done = Node::Status::done;

// Keeps the camera's on state as a belief without any action. The step domain reads it in its rule
// at WAIT_ON, so a camera that was already on lets the setup pass straight through that step.
// Repeated reports are ignored and leave the belief as it is.
void declareCamera(System<A>& system)
{
    Domain<A>& camera =
        system.domain(SetupWords::Domains::camera, "camera", "OFF",
                      "Whether the camera being set up is switched on, as the camera machine's \"相机\" "
                      "domain says.");
    camera.input(In::cameraOn, "相机机器的状态",
                 "The camera was on when the setup started, or it entered its on state during the setup.");
    camera.input(In::cameraNotOn, "相机机器的状态",
                 "The camera was not on when the setup started, or it left its on state during the setup.");

    camera.node("OFF", "没开机", "", done);
    camera.node("ON", "开机", "", done);

    camera.move("OFF", In::cameraOn, "ON", {});
    camera.ignore("ON", In::cameraOn, "");
    camera.move("ON", In::cameraNotOn, "OFF", {});
    camera.ignore("OFF", In::cameraNotOn, "");
}

// Declares the main path: wait for the camera, get a link, choose a network, join, check the Wi-Fi
// function, then search in rounds. Inputs drive most changes; only WAIT_ON and NEXT are left by
// rules, since they wait on another domain or decide between two ways. Leaving for NONE happens in
// two ways, found or cancelled, and both ask for stop and endSetup.
void declareStep(System<A>& system)
{
    using N = SetupWords::Step;
    Domain<A>& step = system.domain(SetupWords::Domains::step, "step", "NONE", "Which step the setup has reached.");
    step.input(In::setUpNetwork, "用户、配对机器的动作",
               "The user chose to set up the network on the devices page, or a camera was just paired.");
    step.input(In::cameraNotOn, "相机机器的状态", "The camera left its on state during the setup.");
    step.input(In::sharedLinkUp, "执行层报告", "The camera machine's own Bluetooth link is connected.");
    step.input(In::sharedTimeout, "计时", "10 seconds of waiting for the shared link.");
    step.input(In::sharedLinkLost, "相机机器的状态",
               "The camera machine's Bluetooth link that the setup uses left connected.");
    step.input(In::ownLinkUp, "执行层报告", "The Bluetooth link built here is connected.");
    step.input(In::ownLinkFailed, "执行层报告", "The camera was not found, or the connection failed.");
    step.input(In::ownLinkLost, "执行层报告", "The Bluetooth link built here dropped.");
    step.input(In::retryDue, "计时", "2 seconds after our own connection failed.");
    step.input(In::join, "用户", "The user chose a network and typed its password.");
    step.input(In::joined, "执行层报告", "The camera says it joined.");
    step.input(In::joinFailed, "执行层报告", "Wrong password, network not found, or another error.");
    step.input(In::functionOn, "执行层报告", "The camera's Wi-Fi function is on.");
    step.input(In::functionOff, "执行层报告", "The camera's Wi-Fi function is off.");
    step.input(In::functionUnknown, "执行层报告", "The Wi-Fi function switch cannot be read.");
    step.input(In::functionEnabled, "执行层报告",
               "The command that turns the Wi-Fi function on returned (success or failure).");
    step.input(In::onNetwork, "执行层报告", "This round found the camera on the local network.");
    step.input(In::roundNotFound, "执行层报告", "This round did not find the camera on the local network.");
    step.input(In::findAgain, "计时", "The 1 second between two rounds.");
    step.input(In::cancel, "用户", "The user pressed cancel, or the camera was removed.");

    // Must list every node declared below. The loops for setUpNetwork and cancel run over it, and
    // neither input is in the fillIgnores list, so a step left out here would get no answer to
    // them.
    const std::vector<std::string> nodes {"NONE",  "WAIT_ON", "WAIT_SHARED", "OWN",   "RETRY", "NETWORKS", "JOINING",
                                          "CHECK", "ENABLE",  "FIND",        "PAUSE", "NEXT",  "NOT_FOUND"};
    step.node("NONE", N::none, "", done);
    step.node("WAIT_ON", N::waitOn, "Wait until the camera is switched on; it is not woken for the setup.", done);
    step.node("WAIT_SHARED", N::waitShared, "Wait for the camera machine's own Bluetooth link, at most 10 seconds.",
              done);
    step.node("OWN", N::own, "Find the camera and connect to it ourselves.", done);
    step.node("RETRY", N::retry, "Wait 2 seconds after our own connection failed.", done);
    step.node("NETWORKS", N::networks, "List the networks the camera scanned and wait for the user's choice.", done);
    step.node("JOINING", N::joining, "The camera is joining.", done);
    step.node("CHECK", N::check, "See whether the Wi-Fi function is on.", done);
    step.node("ENABLE", N::enable, "Turn the Wi-Fi function on.", done);
    step.node("FIND", N::find, "Look for the camera on the local network for one round.", done);
    step.node("PAUSE", N::pause, "Stop 1 second between two rounds.", done);
    step.node("NEXT", N::next, "See whether the deadline has passed.", done);
    step.node("NOT_FOUND", N::notFound, "Not found on the network within 10 minutes: stay here until the user cancels.",
              done);

    // beginSetup is asked for only here, so going back to WAIT_ON after a lost link does not begin
    // the setup a second time.
    step.move("NONE", In::setUpNetwork, "WAIT_ON", {A::beginSetup});
    for (const std::string& node : nodes) {
        if (node != "NONE")
            step.ignore(node, In::setUpNetwork,
                        "already setting up; when the camera is switched, the runner cancels first");
    }
    // No action is needed here: the same input makes the link domain SHARED and starts a scan in
    // the scan domain.
    step.move("WAIT_SHARED", In::sharedLinkUp, "NETWORKS", {});
    step.move("WAIT_SHARED", In::sharedTimeout, "OWN", {A::connectOwn});
    // The camera domain hears the same input and goes to OFF, so the rule at WAIT_ON does not send
    // the step straight back.
    step.move("WAIT_SHARED", In::cameraNotOn, "WAIT_ON", {});
    step.move("OWN", In::ownLinkUp, "NETWORKS", {});
    // With the camera on and no shared link, the next own attempt comes 2 s of retry wait plus 10
    // s of shared wait later, 12 s after the failure. Attempts are not counted, so this repeats
    // until a link comes up or the user cancels.
    step.move("OWN", In::ownLinkFailed, "RETRY", {});
    // dropOwn has to be asked for here. The link domain becomes OWN only once the connection is
    // up, so during an attempt it is still NONE and its own rules cannot drop anything.
    step.move("OWN", In::cameraNotOn, "WAIT_ON", {A::dropOwn});
    // After a failed own connection the shared link is looked for again before the next attempt.
    step.move("RETRY", In::retryDue, "WAIT_ON", {});
    step.move("NETWORKS", In::join, "JOINING", {A::join});
    step.move("JOINING", In::joined, "CHECK", {A::checkFunction});
    // The link stays as it is, so the user can choose again from the list without connecting anew.
    step.move("JOINING", In::joinFailed, "NETWORKS", {});
    // The steps that talk to the camera over the borrowed link wait for a link again when it goes;
    // the LAN search needs no link and goes on.
    for (const char* node : {"NETWORKS", "JOINING", "CHECK", "ENABLE"}) {
        // Losing the link also discards progress after the choice. If it goes in CHECK, the step
        // passes through WAIT_ON to a new link and then NETWORKS, where the user has to join
        // again.
        step.move(node, In::sharedLinkLost, "WAIT_ON", {A::stop});
        step.move(node, In::ownLinkLost, "WAIT_ON", {A::stop});
    }
    // Every move or rule into FIND carries findRound, because a round must be started each time;
    // without it FIND would wait for a result that nobody was asked for.
    step.move("CHECK", In::functionOn, "FIND", {A::findRound});
    step.move("CHECK", In::functionOff, "ENABLE", {A::enableFunction});
    // An unreadable or failing Wi-Fi function switch still goes on to the search.
    step.move("CHECK", In::functionUnknown, "FIND", {A::findRound});
    // This word covers success and failure alike, so the search starts either way and the deadline
    // bounds a camera that never appears.
    step.move("ENABLE", In::functionEnabled, "FIND", {A::findRound});
    // The only place that asks for networkReady. Cancel gives the same stop and endSetup without
    // it, which is how the two endings differ.
    step.move("FIND", In::onNetwork, "NONE", {A::stop, A::networkReady, A::endSetup});
    step.move("FIND", In::roundNotFound, "PAUSE", {});
    step.move("PAUSE", In::findAgain, "NEXT", {});
    step.ignore("NONE", In::cancel, "not setting up");
    for (const std::string& node : nodes) {
        // Cancel is also the only way out of NOT_FOUND, which has no timer and no rule.
        if (node != "NONE")
            step.move(node, In::cancel, "NONE", {A::stop, A::endSetup});
    }

    // Covers the inputs that only some steps wait for. setUpNetwork and cancel are absent because
    // the loops above already answer them for all steps.
    fillIgnores(step,
                {In::cameraNotOn, In::sharedLinkUp, In::sharedTimeout, In::sharedLinkLost, In::ownLinkUp,
                 In::ownLinkFailed, In::ownLinkLost, In::retryDue, In::join, In::joined, In::joinFailed, In::functionOn,
                 In::functionOff, In::functionUnknown, In::functionEnabled, In::onNetwork, In::roundNotFound,
                 In::findAgain},
                [](const std::string&) -> std::string { return "this step does not wait for it"; });

    // The camera is never woken for the setup: the step waits until it is on.
    step.rule("WAIT_ON", "1", "WAIT_SHARED", {"相机=开机"}, {A::checkShared}, {});
    // Rule 2 has no condition and serves as the fallback, so it depends on rule 1 being considered
    // first. The deadline is looked at only here, between rounds: if it expires during a round,
    // that round may still find the camera, and otherwise NOT_FOUND follows after the 1 s pause.
    step.rule("NEXT", "1", "NOT_FOUND", {"找期限=到期"}, {}, {});
    step.rule("NEXT", "2", "FIND", {}, {A::findRound}, {});

    // Each timer posts an input that its own node has a move for; changing the word in one place
    // only would leave the node waiting.
    step.timer("WAIT_SHARED", TimerLength::seconds(10.0), In::sharedTimeout, false);
    step.timer("RETRY", TimerLength::seconds(2.0), In::retryDue, false);
    step.timer("PAUSE", TimerLength::seconds(1.0), In::findAgain, false);
}

// Remembers whose link is in use, which decides what happens at the end: a shared link is simply
// forgotten, while our own is disconnected with dropOwn. The link inputs set the owner, and rules
// on the step release it.
void declareLink(System<A>& system)
{
    Domain<A>& link = system.domain(SetupWords::Domains::link, "link", "NONE",
                                    "The Bluetooth link used for the setup: the camera machine's shared one, or one "
                                    "built here.");
    link.input(In::sharedLinkUp, "执行层报告", "The camera machine's own Bluetooth link is connected.");
    link.input(In::ownLinkUp, "执行层报告", "The Bluetooth link built here is connected.");
    link.input(In::sharedLinkLost, "相机机器的状态", "The camera machine's Bluetooth link left connected.");
    link.input(In::ownLinkLost, "执行层报告", "The Bluetooth link built here dropped.");

    link.node("NONE", "无", "", done);
    // The moves below spell this id as the literal SHARED, so the constant must hold the same
    // text.
    link.node(SetupWords::Link::shared, "共用", "The camera machine's link: left alone when the setup ends.", done);
    link.node("OWN", "自己的", "Disconnected when the setup ends.", done);

    link.move("NONE", In::sharedLinkUp, "SHARED", {});
    link.move("NONE", In::ownLinkUp, "OWN", {});
    for (const char* source : {"SHARED", "OWN"}) {
        link.ignore(source, In::sharedLinkUp, "already have a link");
        link.ignore(source, In::ownLinkUp, "already have a link");
    }

    link.move("SHARED", In::sharedLinkLost, "NONE", {});
    link.ignore("NONE", In::sharedLinkLost, "no link borrowed");
    link.ignore("OWN", In::sharedLinkLost, "our own link is not the camera machine's");
    // For example, our link drops in NETWORKS: this domain stays OWN, the step goes to WAIT_ON,
    // and rule 2 then releases the link with dropOwn. In FIND the step ignores the loss too, so
    // the link stays OWN until the setup ends.
    for (const char* source : {"NONE", "SHARED", "OWN"})
        link.ignore(source, In::ownLinkLost, "the step decides; a link of our own it no longer uses goes by a rule");

    // No action, because the link belongs to the camera machine and must outlive the setup.
    link.rule("SHARED", "1", "NONE", {"步骤=无"}, {}, {});
    link.rule("OWN", "1", "NONE", {"步骤=无"}, {A::dropOwn}, {});
    // Back to waiting for a link after ours dropped: the dead link is let go, and a new one is
    // built when the step comes to it. The LAN search keeps the link, which it does not use.
    link.rule("OWN", "2", "NONE", {"步骤∈等相机|等共用连接|自己连|重试等待"}, {A::dropOwn}, {});
}

// Tracks a running scan separately from the step, so that a scan can go on while the camera joins
// a network. It starts on a new link or on the user's rescan, and ends with its result, a lost
// link or the end of the setup.
void declareScan(System<A>& system)
{
    using N = SetupWords::Scan;
    Domain<A>& scan = system.domain(SetupWords::Domains::scan, "scan", "NO",
                                    "Whether the camera is scanning for networks; joining and scanning may run at the "
                                    "same time.");
    scan.input(In::sharedLinkUp, "执行层报告", "A link is there: scan once first.");
    scan.input(In::ownLinkUp, "执行层报告", "A link is there: scan once first.");
    scan.input(In::rescan, "用户", "The user pressed rescan on the network list.");
    scan.input(In::scanDone, "执行层报告", "The camera's scan ended.");
    scan.input(In::sharedLinkLost, "相机机器的状态", "The scan ran over the borrowed link, which went.");
    scan.input(In::ownLinkLost, "执行层报告", "The scan ran over our own link, which dropped.");

    scan.node("NO", N::no, "", done);
    scan.node("YES", N::yes, "", done);

    // A link comes up while the step is still waiting for it, so the first scan is requested as
    // the step enters NETWORKS. The YES ignores keep a second scan from starting over a running
    // one.
    for (const char* input : {In::sharedLinkUp, In::ownLinkUp, In::rescan}) {
        scan.move("NO", input, "YES", {A::scan});
        scan.ignore("YES", input, "already scanning");
    }
    scan.move("YES", In::scanDone, "NO", {});
    // This can happen after a link loss: the loss already set NO, and the result of that scan
    // comes in later.
    scan.ignore("NO", In::scanDone, "result of an old scan");
    for (const char* lost : {In::sharedLinkLost, In::ownLinkLost}) {
        scan.move("YES", lost, "NO", {});
        scan.ignore("NO", lost, "not scanning");
    }

    // Needs no action of its own, since every move of the step to NONE already asks for stop.
    scan.rule("YES", "1", "NO", {"步骤=无"}, {}, {});
}

// Times the search as a whole, not a single round. Rules start and reset it from the step's
// position, and the timer only marks it as over; the step itself acts on that at NEXT.
void declareFindDeadline(System<A>& system)
{
    // The start node comes from a constant while the moves and rules write NONE, so the two must
    // stay the same text.
    Domain<A>& deadline =
        system.domain(SetupWords::Domains::findDeadline, "findDeadline", SetupWords::FindDeadline::none,
                      "The 10 minutes allowed for finding the camera on the local network.");
    deadline.input(In::findExpired, "计时", "10 minutes after the search started.");

    deadline.node(SetupWords::FindDeadline::none, "无", "", done);
    deadline.node("RUNNING", "计时中", "", done);
    // Stays OVER in NOT_FOUND, a step in neither rule list below. Only when cancel brings the step
    // to NONE is it reset for the next setup.
    deadline.node("OVER", "到期", "Stop once the current round is over.", done);

    deadline.move("RUNNING", In::findExpired, "OVER", {});
    deadline.ignore("NONE", In::findExpired, "not timing");
    deadline.ignore("OVER", In::findExpired, "already expired");

    // The deadline runs from the first round of the search; any step before the search resets it.
    const char* const beforeSearch = "步骤∈无|等相机|等共用连接|自己连|重试等待|选网络|加入中|查功能|开功能";
    // Naming all three search steps keeps one run going across rounds: FIND, PAUSE and NEXT do not
    // restart it, so the pauses count towards the limit too.
    deadline.rule("NONE", "1", "RUNNING", {"步骤∈找相机|再找等待|下一轮"}, {}, {});
    deadline.rule("RUNNING", "1", "NONE", {beforeSearch}, {}, {});
    deadline.rule("OVER", "1", "NONE", {beforeSearch}, {}, {});

    // 600 s is the 10 minutes named in the texts above.
    deadline.timer("RUNNING", TimerLength::seconds(600.0), In::findExpired, false);
}

} // namespace

// Assembles the five domains first, then says where each input comes from and in which state it is
// expected, and adds the conditions that must hold across domains.
System<SetupAction> SetupModel::system()
{
    System<A> system;
    system.home = {"步骤=无"};

    declareCamera(system);
    declareStep(system);
    declareLink(system);
    declareScan(system);
    declareFindDeadline(system);

    system.origin(In::cameraOn, {Kind::environment}, {"相机=没开机"});
    system.origin(In::cameraNotOn, {Kind::environment}, {"相机=开机"});
    // Two kinds are given because the request comes from the user or as an action of the pairing
    // machine, which the last argument names.
    system.origin(In::setUpNetwork, {Kind::environment, Kind::interface}, {"步骤=无"}, PairingWords::machineName);
    // The results below are tied to the step that asked for them, which is why other steps can
    // ignore them as not waited for.
    system.origin(In::sharedLinkUp, {Kind::result}, {"步骤=等共用连接"});
    system.origin(In::sharedTimeout, {Kind::result}, {"步骤=等共用连接"});
    // Only a borrowed link can be lost this way: the runner posts it while "链路" is SHARED.
    system.origin(In::sharedLinkLost, {Kind::environment}, {"链路=共用"});
    system.origin(In::ownLinkUp, {Kind::result}, {"步骤=自己连"});
    system.origin(In::ownLinkFailed, {Kind::result}, {"步骤=自己连"});
    // Only the link in "链路" is watched: the runner posts it while "链路" is OWN.
    system.origin(In::ownLinkLost, {Kind::environment}, {"链路=自己的"});
    system.origin(In::retryDue, {Kind::result}, {"步骤=重试等待"});
    system.origin(In::join, {Kind::environment}, {"步骤=选网络"});
    system.origin(In::joined, {Kind::result}, {"步骤=加入中"});
    system.origin(In::joinFailed, {Kind::result}, {"步骤=加入中"});
    system.origin(In::functionOn, {Kind::result}, {"步骤=查功能"});
    system.origin(In::functionOff, {Kind::result}, {"步骤=查功能"});
    system.origin(In::functionUnknown, {Kind::result}, {"步骤=查功能"});
    system.origin(In::functionEnabled, {Kind::result}, {"步骤=开功能"});
    system.origin(In::onNetwork, {Kind::result}, {"步骤=找相机"});
    system.origin(In::roundNotFound, {Kind::result}, {"步骤=找相机"});
    system.origin(In::findAgain, {Kind::result}, {"步骤=再找等待"});
    // Both conditions apply: a rescan belongs to the network list, and only when no scan is
    // running.
    system.origin(In::rescan, {Kind::environment}, {"步骤=选网络", "扫描=否"});
    system.origin(In::scanDone, {Kind::result}, {"扫描=是"});
    system.origin(In::findExpired, {Kind::result}, {"找期限=计时中"});
    // Matches the loop in declareStep: cancel has a move from every step except 无, where it is
    // ignored.
    system.origin(In::cancel, {Kind::environment}, {"步骤≠无"});

    // The link domain's rules on 步骤=无 bring this about, one for each kind of link; a new kind of
    // link would need such a rule too.
    system.invariant("设置结束就不再占着连接", {"步骤=无"}, {"链路=无"});
    // Kept by the scan domain's single rule, which covers a setup that ends while a scan is still
    // running.
    system.invariant("设置结束就不再扫描", {"步骤=无"}, {"扫描=否"});
    // 没找到 belongs in the list because the expired deadline is kept there. Joining or earlier steps
    // are excluded by the beforeSearch resets.
    system.invariant("只在找相机时计时", {"找期限≠无"}, {"步骤∈找相机|再找等待|下一轮|没找到"});

    // Holds one entry per input word, even where several domains declare the same input, so a new
    // input needs one line here.
    system.english({
        {In::cameraOn, "cameraOn"},
        {In::cameraNotOn, "cameraNotOn"},
        {In::setUpNetwork, "setUpNetwork"},
        {In::sharedLinkUp, "sharedLinkUp"},
        {In::sharedTimeout, "sharedTimeout"},
        {In::sharedLinkLost, "sharedLinkLost"},
        {In::ownLinkUp, "ownLinkUp"},
        {In::ownLinkFailed, "ownLinkFailed"},
        {In::ownLinkLost, "ownLinkLost"},
        {In::retryDue, "retryDue"},
        {In::join, "join"},
        {In::joined, "joined"},
        {In::joinFailed, "joinFailed"},
        {In::functionOn, "functionOn"},
        {In::functionOff, "functionOff"},
        {In::functionUnknown, "functionUnknown"},
        {In::functionEnabled, "functionEnabled"},
        {In::onNetwork, "onNetwork"},
        {In::roundNotFound, "roundNotFound"},
        {In::findAgain, "findAgain"},
        {In::cancel, "cancel"},
        {In::rescan, "rescan"},
        {In::scanDone, "scanDone"},
        {In::findExpired, "findExpired"},
    });
    return system;
}

// Builds the machine on the first call and returns the same object afterwards. Callers get a const
// reference to a static, so they neither own nor change it.
const Machine<SetupAction>& SetupModel::machine()
{
    static const Machine<SetupAction> compiled {SetupModel::system()};
    return compiled;
}

} // namespace machine
