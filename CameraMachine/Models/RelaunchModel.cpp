/*
 * Declares a machine with one domain and two nodes, then compiles it once for sharing. A relaunch
 * request opens a copy and starts a wait, which a new copy, an open error or the timeout ends.
 * Moves name nodes by id, such as WAITING, while conditions use display names, such as 重开=等新副本, so
 * both spellings must be kept in step.
 */
#include "CameraMachine/Models/RelaunchModel.h"

#include "CameraMachine/Models/RelaunchWords.h"

namespace machine {

System<RelaunchAction> RelaunchModel::system()
{
    using A = RelaunchAction;
    using In = RelaunchWords::Inputs;
    using N = RelaunchWords::Relaunch;
    using Kind = Origin::Kind;
    constexpr Node::Status done = Node::Status::done;

    System<A> system;
    system.home = {"重开=无"};

    Domain<A>& relaunch = system.domain(RelaunchWords::Domains::relaunch, "relaunch", "NONE",
                                        "Relaunch the application: after a language change, or to ask for Wi-Fi "
                                        "approval again.");
    relaunch.input(In::relaunch, "用户",
                   "The user clicked relaunch (relaunch now after a language change, or the relaunch on the "
                   "Permissions page).");
    relaunch.input(In::newCopyUp, "执行层",
                   "Among the running applications there is another process of the same bundle that has not "
                   "terminated.");
    relaunch.input(In::openFailed, "执行层", "Opening the application reported an error.");
    relaunch.input(In::newCopyTimeout, "计时", "10 s after the open, no new copy was seen.");

    relaunch.node("NONE", N::none, "", done);
    relaunch.node("WAITING", N::waiting, "", done);

    // Waiting starts together with the open, so a second click finds WAITING and cannot open
    // another copy.
    relaunch.move("NONE", In::relaunch, "WAITING", {A::open});
    relaunch.ignore("WAITING", In::relaunch, "a new copy has already been opened; waiting for it");
    relaunch.move("WAITING", In::newCopyUp, "NONE", {A::quit});
    // An open error ends the wait at once and asks for no action, unlike the timeout, which asks
    // for giveUp.
    relaunch.move("WAITING", In::openFailed, "NONE", {});
    relaunch.move("WAITING", In::newCopyTimeout, "NONE", {A::giveUp});
    relaunch.timer("WAITING", TimerLength::seconds(10.0), In::newCopyTimeout, false);
    // A late answer changes nothing: if the new copy is seen after 3 s, a timeout word arriving
    // afterwards finds NONE.
    for (const char* input : {In::newCopyUp, In::openFailed, In::newCopyTimeout})
        relaunch.ignore("NONE", input, "arrives only while waiting for a new copy");

    system.origin(In::relaunch, {Kind::environment});
    // The condition matches the ignores above: these results are expected only during the wait.
    for (const char* input : {In::newCopyUp, In::openFailed, In::newCopyTimeout})
        system.origin(input, {Kind::result}, {"重开=等新副本"});

    system.english({
        {In::relaunch, "relaunch"},
        {In::newCopyUp, "newCopyUp"},
        {In::openFailed, "openFailed"},
        {In::newCopyTimeout, "newCopyTimeout"},
    });
    return system;
}

const Machine<RelaunchAction>& RelaunchModel::machine()
{
    // A function-local static is initialized on the first call, and C++ makes concurrent first
    // calls wait for it.
    static const Machine<RelaunchAction> compiled {RelaunchModel::system()};
    return compiled;
}

} // namespace machine
