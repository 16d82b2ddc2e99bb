/*
 * Declares the table that drives the pairing of one camera: its nodes, the inputs that can arrive
 * at them and the actions each move hands to the runner. The usual path is NONE, SEARCHING, FOUND,
 * CONFIRMING and back to NONE; a failed search or pairing stops at a node that explains it, from
 * which the user can restart or cancel. system() builds the table anew on each call, while
 * machine() compiles one such table and keeps it.
 */
#include "CameraMachine/Models/PairingModel.h"

#include "CameraMachine/Models/FillIgnores.h"
#include "CameraMachine/Models/PairingWords.h"

#include <string>
#include <vector>

namespace machine {

System<PairingAction> PairingModel::system()
{
    using A = PairingAction;
    using In = PairingWords::Inputs;
    using N = PairingWords::Pairing;
    using Kind = Origin::Kind;
    constexpr Node::Status done = Node::Status::done;

    System<A> system;
    // Conditions are text made of the domain's name and a node's display name, not the node id:
    // this one means the node NONE. A word changed in PairingWords has to be changed in these
    // strings too.
    system.home = {"配对=无"};

    Domain<A>& pairing = system.domain(PairingWords::Domains::pairing, "pairing", "NONE",
                                       "Which step the new camera being paired on the Devices page has reached.");
    pairing.input(In::startPairing, "用户", "The user clicked Add Camera, or Try Again after a failure.");
    pairing.input(In::found, "执行层报告", "A camera in pairing mode was found.");
    pairing.input(In::notFound, "执行层报告", "No camera in pairing mode was found within 120 s.");
    pairing.input(In::confirm, "用户", "The user confirms pairing this camera.");
    pairing.input(In::pairingSucceeded, "执行层报告",
                  "Pairing is complete; the camera's information and login were read.");
    pairing.input(In::staleBond, "执行层报告",
                  "The camera refused this computer's old key; the user must first forget it in System Settings.");
    pairing.input(In::notConfirmed, "执行层报告",
                  "The user did not confirm on the camera, or the wait for the confirmation ran out.");
    pairing.input(In::pairingFailed, "执行层报告", "Any other error.");
    pairing.input(In::cancel, "用户", "The user clicked Back.");

    pairing.node("NONE", N::none, "", done);
    pairing.node("SEARCHING", N::searching, "Looking for a camera in pairing mode.", done);
    pairing.node("FOUND", N::found, "Waiting for the user to confirm.", done);
    pairing.node("CONFIRMING", N::confirming, "Connecting, pairing, reading the camera's information.", done);
    pairing.node("NOT_FOUND", N::notFound, "Tells how to put the camera into pairing mode.", done);
    pairing.node("STALE", N::stale, "Tells the user to forget this camera in System Settings first.", done);
    pairing.node("NOT_CONFIRMED", N::notConfirmed, "Tells the user to confirm on the camera.", done);
    pairing.node("FAILED", N::failed, "Tells the user that pairing did not work and can be tried again.", done);

    // The loops below run over this list, so a node declared above but left out here would get
    // neither the restart nor the cancel move.
    const std::vector<std::string> nodes {"NONE",      "SEARCHING", "FOUND",         "CONFIRMING",
                                          "NOT_FOUND", "STALE",     "NOT_CONFIRMED", "FAILED"};
    // Starting again restarts the search from any node, one in progress included.
    for (const std::string& node : nodes)
        pairing.move(node, In::startPairing, "SEARCHING", {A::search});
    pairing.move("SEARCHING", In::found, "FOUND", {});
    pairing.move("SEARCHING", In::notFound, "NOT_FOUND", {});
    // The only move that asks for pair, so no camera is paired before the user has confirmed it.
    pairing.move("FOUND", In::confirm, "CONFIRMING", {A::pair});
    // The camera joins the list before its machine hears it is paired and before its network
    // setup starts.
    pairing.move("CONFIRMING", In::pairingSucceeded, "NONE", {A::addCamera, A::paired, A::setUpNetwork});
    pairing.move("CONFIRMING", In::staleBond, "STALE", {});
    pairing.move("CONFIRMING", In::notConfirmed, "NOT_CONFIRMED", {});
    pairing.move("CONFIRMING", In::pairingFailed, "FAILED", {});
    for (const std::string& node : nodes) {
        if (node != "FOUND")
            pairing.ignore(node, In::confirm, "can only be clicked when a camera was found");
    }
    // Six results at eight nodes make 48 pairs, of which six have moves above. The other 42 change
    // nothing, for instance a pairingFailed that arrives after a cancel has led back to NONE.
    fillIgnores(pairing,
                {In::found, In::notFound, In::pairingSucceeded, In::staleBond, In::notConfirmed, In::pairingFailed},
                [](const std::string&) -> std::string { return "not waiting for this result"; });
    pairing.ignore("NONE", In::cancel, "not pairing");
    // The explaining nodes ask for stop as well, although their result is already in, so the
    // runner can receive stop with no search or pairing in progress.
    for (const std::string& node : nodes) {
        if (node != "NONE")
            pairing.move(node, In::cancel, "NONE", {A::stop});
    }

    system.origin(In::startPairing, {Kind::environment});
    system.origin(In::found, {Kind::result}, {"配对=搜索中"});
    system.origin(In::notFound, {Kind::result}, {"配对=搜索中"});
    system.origin(In::confirm, {Kind::environment}, {"配对=找到"});
    // All four answer the pair action, which is requested on entering CONFIRMING, so that is the
    // one node where they are expected.
    for (const char* input : {In::pairingSucceeded, In::staleBond, In::notConfirmed, In::pairingFailed})
        system.origin(input, {Kind::result}, {"配对=确认中"});
    system.origin(In::cancel, {Kind::environment}, {"配对≠无"});

    system.english({
        {In::startPairing, "startPairing"},
        {In::found, "found"},
        {In::notFound, "notFound"},
        {In::confirm, "confirm"},
        {In::pairingSucceeded, "pairingSucceeded"},
        {In::staleBond, "staleBond"},
        {In::notConfirmed, "notConfirmed"},
        {In::pairingFailed, "pairingFailed"},
        {In::cancel, "cancel"},
    });
    return system;
}

const Machine<PairingAction>& PairingModel::machine()
{
    // A function-local static is initialised once even when several threads make the first call
    // together, and the returned reference stays valid after the call.
    static const Machine<PairingAction> compiled {PairingModel::system()};
    return compiled;
}

} // namespace machine
