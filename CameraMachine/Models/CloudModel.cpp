/*
 * Builds the declaration of a two-domain machine, in which one domain paces upload rounds and the
 * other runs the cache trim. The two meet through shared inputs: a finished round on a writable
 * remote vault ends the round in the first and starts a trim in the second, and a restart asks for
 * a new round while it cancels a running trim. Moves name nodes by id, whereas the home, origin
 * and invariant conditions spell out the display names from CloudWords, so renaming a node there
 * means editing those strings too.
 */
#include "CameraMachine/Models/CloudModel.h"

#include "CameraMachine/Models/CloudWords.h"
#include "CameraMachine/Models/FillIgnores.h"
#include "CameraMachine/Models/VaultWords.h"

#include <string>

namespace machine {

namespace {

using A = CloudAction;
using In = CloudWords::Inputs;
using Kind = Origin::Kind;
constexpr Node::Status done = Node::Status::done;

void declareUpload(System<A>& system)
{
    using N = CloudWords::Upload;
    Domain<A>& upload = system.domain(CloudWords::Domains::upload, "upload", "OFF",
                                      "The downloads in the cache are uploaded round after round.");
    upload.input(In::restart, "打开 App / 换存储库", "Start from the beginning against the vault now in use.");
    upload.input(In::poke, "下载记下了 / 存储库能写了 / 检查完 / 删除放开",
                 "There may be something to upload: look now, do not wait for the next round.");
    upload.input(In::wake, "计时", "Slept long enough.");
    upload.input(In::roundUploaded, "执行层", "The remote vault is writable and this round is done.");
    upload.input(In::roundIdle, "执行层", "The vault in use is not a writable remote vault; this round only counted.");
    upload.input(In::roundFailed, "执行层", "The remote does not answer, or a transfer failed.");

    upload.node("OFF", N::off, "Starts over as soon as the application opens.", done);
    upload.node("RUN", N::run, "", done);
    upload.node("AGAIN", N::again, "When this round is over, do not sleep: start another round at once.", done);
    upload.node("NAP", N::nap, "5 minutes.", done);
    upload.node("RETRY", N::retry, "1 minute after a failure.", done);

    upload.move("OFF", In::restart, "RUN", {A::restart, A::round});
    upload.ignore("OFF", In::poke, "the application starts over first when it opens; nobody pokes before that");
    // A poke during a round is kept in the node itself, with no action: RUN becomes AGAIN, and the
    // end of that round starts the next one without a nap. Several pokes in one round cost a
    // single extra round, since AGAIN ignores further ones.
    upload.move("RUN", In::poke, "AGAIN", {});
    upload.ignore("AGAIN", In::poke, "already noted");
    upload.move("RUN", In::roundUploaded, "NAP", {});
    upload.move("RUN", In::roundIdle, "NAP", {});
    upload.move("RUN", In::roundFailed, "RETRY", {A::lost});
    upload.move("AGAIN", In::roundUploaded, "RUN", {A::round});
    upload.move("AGAIN", In::roundIdle, "RUN", {A::round});
    // A failure here skips the RETRY wait: the loss is reported and the next round is asked for in
    // the same step, because a poke is still owed a round. If that round fails too with no new
    // poke, RUN goes to RETRY and waits.
    upload.move("AGAIN", In::roundFailed, "RUN", {A::lost, A::round});
    upload.move("RUN", In::restart, "RUN", {A::restart, A::round});
    // Staying in AGAIN keeps the noted poke across the restart, so two rounds follow: the one
    // asked for here and another when it ends.
    upload.move("AGAIN", In::restart, "AGAIN", {A::restart, A::round});
    for (const char* source : {"NAP", "RETRY"})
        upload.move(source, In::poke, "RUN", {A::round});
    for (const char* source : {"NAP", "RETRY"})
        upload.move(source, In::wake, "RUN", {A::round});
    for (const char* source : {"NAP", "RETRY"})
        upload.move(source, In::restart, "RUN", {A::restart, A::round});

    // The two waits repeat the node notes above, 300 s for 5 minutes and 60 s for 1 minute, so
    // change both places together. A poke or a restart leaves either node early.
    upload.timer("NAP", TimerLength::seconds(300.0), In::wake, false);
    upload.timer("RETRY", TimerLength::seconds(60.0), In::wake, false);

    // Left for this to answer are wake in OFF, RUN and AGAIN, and the three round results in OFF,
    // NAP and RETRY. A new input whose move was forgotten above would be ignored here under the
    // same note.
    fillIgnores(upload, [](const std::string&) -> std::string {
        return "this step does not come; if it comes it is a stale result";
    });
}

// Unlike the upload domain, this one gives its sixteen answers by hand, four nodes times four
// inputs, so a new node or input needs its answers written here.
void declareTrim(System<A>& system)
{
    using N = CloudWords::Trim;
    Domain<A>& trim = system.domain(CloudWords::Domains::trim, "trim", "IDLE",
                                    "When the cache is over its limit, old files are deleted, least recently used "
                                    "first, one at a time.");
    trim.input(In::trim, "取回了一个文件", "The cache holds more files.");
    trim.input(In::roundUploaded, "执行层", "");
    trim.input(In::trimDone, "执行层", "The trim finished, was cancelled, or there is no remote vault now.");
    trim.input(In::restart, "打开 App / 换存储库", "");

    trim.node("IDLE", N::idle, "", done);
    trim.node("BUSY", N::busy, "", done);
    trim.node("STOP", N::stop, "Switching the vault cancelled the trim; wait for it to stop.", done);
    trim.node("STOP_AGAIN", N::stopAgain, "Trim once more as soon as the cancelled trim has stopped.", done);

    trim.move("IDLE", In::trim, "BUSY", {A::trim});
    trim.move("IDLE", In::roundUploaded, "BUSY", {A::trim});
    // A request during a running trim is dropped, not noted as a poke is in the upload domain; one
    // that comes after a cancel is remembered, by STOP_AGAIN.
    trim.ignore("BUSY", In::trim, "already trimming");
    trim.ignore("BUSY", In::roundUploaded, "already trimming");
    trim.move("BUSY", In::trimDone, "IDLE", {});
    trim.ignore("IDLE", In::trimDone, "this step does not come; if it comes it is a stale result");
    trim.ignore("IDLE", In::restart, "not trimming");
    // Cancelling does not free the domain at once: it waits in STOP for trimDone, so no new trim
    // is asked for while the old one is still stopping. For example, restart, trim, trimDone goes
    // from BUSY through STOP and STOP_AGAIN back to BUSY, and the new trim is asked for at the
    // last step.
    trim.move("BUSY", In::restart, "STOP", {A::stopTrim});
    trim.move("STOP", In::trimDone, "IDLE", {});
    trim.move("STOP_AGAIN", In::trimDone, "BUSY", {A::trim});
    for (const char* source : {"STOP", "STOP_AGAIN"})
        trim.move(source, In::trim, "STOP_AGAIN", {});
    for (const char* source : {"STOP", "STOP_AGAIN"})
        trim.move(source, In::roundUploaded, "STOP_AGAIN", {});
    for (const char* source : {"STOP", "STOP_AGAIN"})
        trim.ignore(source, In::restart, "already cancelled; waiting for it to stop");
}

} // namespace

System<CloudAction> CloudModel::system()
{
    System<A> system;
    // Home means that no round is under way and no trim is running or stopping; sleeping and
    // waiting to retry both count as home.
    system.home = {"上传∈未开始|睡|等重试", "清理=空闲"};

    declareUpload(system);
    declareTrim(system);

    system.origin(In::restart, {Kind::environment}, {});
    system.origin(In::poke, {Kind::environment}, {});
    system.origin(In::trim, {Kind::environment}, {"上传≠未开始"});
    system.origin(In::wake, {Kind::result}, {"上传∈睡|等重试"});
    for (const char* input : {In::roundUploaded, In::roundIdle, In::roundFailed})
        system.origin(input, {Kind::result}, {"上传∈一轮中|一轮中·又戳"});
    system.origin(In::trimDone, {Kind::result}, {"清理∈清理中|停止中|停止中·又要"});

    // This holds because no move leads back to OFF, and a trim starts from a trim request or a
    // finished round, both of which the origins above place after the first restart.
    system.invariant("开始之前不清理", {"上传=未开始"}, {"清理=空闲"});

    system.english({
        {In::restart, "restart"},
        {In::poke, "poke"},
        {In::wake, "wake"},
        {In::roundUploaded, "roundUploaded"},
        {In::roundIdle, "roundIdle"},
        {In::roundFailed, "roundFailed"},
        {In::trim, "trim"},
        {In::trimDone, "trimDone"},
    });
    return system;
}

const Machine<CloudAction>& CloudModel::machine()
{
    // A function-local static is initialised once, even if two threads arrive together, and lives
    // until the program ends, so callers may keep the reference.
    static const Machine<CloudAction> compiled {CloudModel::system()};
    return compiled;
}

} // namespace machine
