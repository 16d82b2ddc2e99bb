/*
 * Declares four domains of app-wide state and compiles them into one machine. What ties the
 * domains together is shared input words: a resume both lifts a pause and turns a stopped vault
 * write into a retry, and a camera's channel request both gets its channel built and starts the
 * same retry. Every node answers every input of its domain by hand, with a move or an ignore that
 * gives its reason, so a new input needs an answer in each node of the domains that take it.
 */
#include "CameraMachine/Models/GlobalModel.h"

#include "CameraMachine/Models/GlobalWords.h"

#include <string>

namespace machine {

namespace {

using A = GlobalAction;
using In = GlobalWords::Inputs;
using Kind = Origin::Kind;
constexpr Node::Status done = Node::Status::done;

void declareVault(System<A>& system)
{
    using N = GlobalWords::Vault;
    Domain<A>& vault = system.domain(GlobalWords::Domains::vault, "vault", "UNAVAILABLE",
                                     "Whether the current vault can be written: its volume is mounted and its "
                                     "identity mark is right.");
    vault.input(In::available, "挂载检查", "The volume is mounted and its identity mark agrees with the recorded one.");
    vault.input(In::unavailable, "挂载检查", "The volume is gone, or its identity does not match.");

    vault.node("UNAVAILABLE", N::unavailable,
               "Writing is not yet confirmed; the application is here right after launch.", done);
    vault.node("AVAILABLE", N::available, "Writing is confirmed.", done);

    // Actions hang on the change, not on the check: the results available, available, unavailable
    // give one available action and one unavailable action. A first check that finds no usable
    // vault gives none, since the domain already begins in UNAVAILABLE.
    vault.move("UNAVAILABLE", In::available, "AVAILABLE", {A::available});
    vault.ignore("UNAVAILABLE", In::unavailable, "already unavailable");
    vault.ignore("AVAILABLE", In::available, "already available");
    vault.move("AVAILABLE", In::unavailable, "UNAVAILABLE", {A::unavailable});
}

void declareChannelRequest(System<A>& system)
{
    using N = GlobalWords::ChannelRequest;
    Domain<A>& request = system.domain(GlobalWords::Domains::channelRequest, "channelRequest", "NONE",
                                       "A camera's session wants a data channel and waits here for the decision to "
                                       "build it.");
    request.input(In::requestChannel, "相机机器的动作", "A camera's transport link entered its building state.");
    request.input(In::closeChannel, "相机机器的动作",
                  "The transport link left the building state or is built: nothing more to build.");

    request.node("NONE", N::none, "", done);
    request.node("DECIDE", N::decide, "The request is being decided; the domain's rule decides it in the same step.",
                 done);

    // The move has no action because the build belongs to the rule below, which leaves DECIDE in
    // the same step. One request thus goes NONE, DECIDE, NONE and yields one buildChannel.
    request.move("NONE", In::requestChannel, "DECIDE", {});
    request.ignore("NONE", In::closeChannel, "nothing was requested");
    request.ignore("DECIDE", In::requestChannel, "only one camera at a time is in a session");
    request.move("DECIDE", In::closeChannel, "NONE", {});

    // The request is decided in the step that made it, so between steps nothing is pending.
    request.rule("DECIDE", "1", "NONE", {}, {A::buildChannel}, {});
}

void declarePause(System<A>& system)
{
    using N = GlobalWords::Pause;
    Domain<A>& pause = system.domain(GlobalWords::Domains::pause, "pause", "NO",
                                     "The user paused downloads: thumbnails are made as usual, full-size files are not "
                                     "downloaded.");
    pause.input(In::pause, "用户", "The user pressed pause.");
    pause.input(In::resume, "用户", "The user pressed continue.");

    pause.node("NO", N::no, "", done);
    pause.node("YES", N::yes, "", done);

    // Pausing has to interrupt what is running, so it posts stopCurrent; resuming carries no
    // action, and the domain just records that the pause is over.
    pause.move("NO", In::pause, "YES", {A::stopCurrent});
    pause.ignore("NO", In::resume, "not paused");
    pause.ignore("YES", In::pause, "already paused");
    pause.move("YES", In::resume, "NO", {});
}

// A stop has two facts, its kind (full or failed) and whether it is being retried, which gives
// four nodes beside NONE. The notice stands in all four: notifyStopped goes out on entry from NONE
// and when the kind changes, withdrawNotice on each way back to NONE.
void declareVaultWrite(System<A>& system)
{
    using N = GlobalWords::VaultWrite;
    Domain<A>& write = system.domain(GlobalWords::Domains::vaultWrite, "vaultWrite", "NONE",
                                     "Whether the vault can take the downloads; it belongs to no single camera, so it "
                                     "lives here.");
    write.input(In::outOfSpace, "执行层",
                "Before a transfer starts the free space is less than the file's size plus 2 GB, or the disk filled up "
                "while writing.");
    write.input(In::cannotWrite, "执行层", "Writing to the vault failed for a reason other than a full disk.");
    write.input(In::resume, "用户", "The user pressed continue.");
    write.input(In::requestChannel, "相机机器的动作", "The next time a camera connects.");
    write.input(In::written, "执行层", "This batch wrote more data into the vault.");
    write.input(In::noticeVoid, "执行层",
                "The download queue became empty, or the vault was changed: this stop needs no further attention.");

    const char* const stopped = "This batch stays stopped and the notice stays.";
    const char* const retrying =
        "Downloading may be tried again while the notice stays; only a write that gets through ends the stop.";
    write.node("NONE", N::none, "", done);
    write.node("FULL", N::full, stopped, done);
    write.node("FAILED", N::failed, stopped, done);
    write.node("RETRY_FULL", N::retryFull, retrying, done);
    write.node("RETRY_FAILED", N::retryFailed, retrying, done);

    write.move("NONE", In::outOfSpace, "FULL", {A::notifyStopped});
    write.move("NONE", In::cannotWrite, "FAILED", {A::notifyStopped});
    // A resume arrives here too when the user merely lifts a pause, and a channel request whenever
    // a camera connects, so NONE must answer both although nothing is stopped.
    for (const char* input : {In::resume, In::requestChannel, In::written, In::noticeVoid})
        write.ignore("NONE", input, "not stopped");

    // A stop is retried when the user resumes or a camera connects; the notice stays until a
    // write gets through or the stop is void.
    for (const char* stop : {"FULL", "FAILED"}) {
        // The retry id is derived from the stop's id, FULL to RETRY_FULL and FAILED to
        // RETRY_FAILED, so the ids declared above must keep this pattern. The prefix is made a
        // std::string because two C strings cannot be joined with +.
        const std::string retry = std::string("RETRY_") + stop;
        write.move(stop, In::resume, retry, {});
        write.move(stop, In::requestChannel, retry, {});
        write.ignore(stop, In::outOfSpace, "already stopped");
        // The first cause stands: cannotWrite in FULL does not turn it into FAILED. The kind can
        // change only from a retry, or in a new stop after this one has ended.
        write.ignore(stop, In::cannotWrite, "already stopped");
        write.ignore(stop, In::written, "nothing is written while stopped");
        write.move(stop, In::noticeVoid, "NONE", {A::withdrawNotice});
    }

    // From a retry, a failure of the same kind returns to its stop silently (the notice says so
    // already); one of the other kind replaces the notice.
    write.ignore("RETRY_FULL", In::resume, "already retrying");
    write.ignore("RETRY_FULL", In::requestChannel, "already retrying");
    write.move("RETRY_FULL", In::written, "NONE", {A::withdrawNotice});
    write.move("RETRY_FULL", In::noticeVoid, "NONE", {A::withdrawNotice});
    // Traced from NONE: outOfSpace notifies and enters FULL, resume leads to RETRY_FULL, and a
    // second outOfSpace returns to FULL with no second notice. Had the last input been
    // cannotWrite, the domain would enter FAILED and notify again.
    write.move("RETRY_FULL", In::outOfSpace, "FULL", {});
    write.move("RETRY_FULL", In::cannotWrite, "FAILED", {A::notifyStopped});
    // The same six answers with the two kinds exchanged, so a change to one retry node usually has
    // to be mirrored in the other.
    write.ignore("RETRY_FAILED", In::resume, "already retrying");
    write.ignore("RETRY_FAILED", In::requestChannel, "already retrying");
    write.move("RETRY_FAILED", In::written, "NONE", {A::withdrawNotice});
    write.move("RETRY_FAILED", In::noticeVoid, "NONE", {A::withdrawNotice});
    write.move("RETRY_FAILED", In::cannotWrite, "FAILED", {});
    write.move("RETRY_FAILED", In::outOfSpace, "FULL", {A::notifyStopped});
}

} // namespace

System<GlobalAction> GlobalModel::system()
{
    System<A> system;
    // Home asks only that no channel request is pending. A pause, an unavailable vault or a
    // stopped write does not keep the machine from being home.
    system.home = {"要通道=无"};

    declareVault(system);
    declareChannelRequest(system);
    declarePause(system);
    declareVaultWrite(system);

    // Mount checks and the user's presses come from outside the machine and carry no condition, as
    // they can arrive in whatever state the domains are in.
    system.origin(In::available, {Kind::environment});
    system.origin(In::unavailable, {Kind::environment});
    system.origin(In::pause, {Kind::environment});
    system.origin(In::resume, {Kind::environment});
    system.origin(In::requestChannel, {Kind::interface}, {"要通道=无"}, CameraWords::machineName);
    system.origin(In::closeChannel, {Kind::interface}, {}, CameraWords::machineName);
    // Write failures are expected in NONE and in both retry nodes; FULL and FAILED are left out
    // here, though they still answer the two words by ignoring them. In the same way, written is
    // expected just in the retry nodes, where it ends the stop.
    system.origin(In::outOfSpace, {Kind::result}, {"写入∈无|再看·空间不足|再看·写不进去"});
    system.origin(In::cannotWrite, {Kind::result}, {"写入∈无|再看·空间不足|再看·写不进去"});
    system.origin(In::written, {Kind::result}, {"写入∈再看·空间不足|再看·写不进去"});
    system.origin(In::noticeVoid, {Kind::environment}, {"写入≠无"});

    // Ten words for twelve declared inputs, because resume and requestChannel are each taken by
    // two domains but named once.
    system.english({
        {In::available, "available"},
        {In::unavailable, "unavailable"},
        {In::requestChannel, "requestChannel"},
        {In::closeChannel, "closeChannel"},
        {In::pause, "pause"},
        {In::resume, "resume"},
        {In::outOfSpace, "outOfSpace"},
        {In::cannotWrite, "cannotWrite"},
        {In::written, "written"},
        {In::noticeVoid, "noticeVoid"},
    });
    return system;
}

const Machine<GlobalAction>& GlobalModel::machine()
{
    // Later calls return this same object without building the declaration again, and C++ makes
    // the first initialisation safe when several threads call at once.
    static const Machine<GlobalAction> compiled {GlobalModel::system()};
    return compiled;
}

} // namespace machine
