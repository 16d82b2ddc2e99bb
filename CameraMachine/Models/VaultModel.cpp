/*
 * Declares the vault as four small state domains (place, lease, lease task, check) that react to
 * shared input words, and compiles them into one machine. One input can move several domains at
 * once: a takeover ends the hold, finishes the renewal task and abandons a check. Guards let a
 * domain read another, and two inputs stand for a domain entering a node, so finding the folder
 * starts an acquisition and gaining the lease starts a check. The lease domain has to be declared
 * before the task and check domains, which copy its input texts. The action lists only name work;
 * nothing here performs it.
 */
#include "CameraMachine/Models/VaultModel.h"

#include "CameraMachine/Models/CloudWords.h"
#include "CameraMachine/Models/FillIgnores.h"
#include "CameraMachine/Models/VaultWords.h"

#include <string>
#include <vector>

namespace machine {

namespace {

using A = VaultAction;
using In = VaultWords::Inputs;
using Kind = Origin::Kind;
constexpr Node::Status done = Node::Status::done;

// Shared by all four domains as the reason for ignoring an answer whose asker has already moved
// on, such as a renewal answer that arrives when the lease is back in CHECKING.
const char* const staleResult = "this step does not come; if it comes it is a stale result";

// Moves name nodes by id ("FOUND"), while guards name them by display word ("可达"), so renaming a
// node means following both spellings. LEFT has no move out: a later tick or find cannot start a
// search for a vault that was left.
void declarePlace(System<A>& system)
{
    using N = VaultWords::Place;
    Domain<A>& place =
        system.domain(VaultWords::Domains::place, "place", "LOST", "Whether the vault's folder was found.");
    place.input(In::find, "用户 / 打开存储库",
                "Repair or check-and-repair on the vault page, or this vault was just chosen.");
    place.input(In::tick, "执行层的分钟计时 / 唤醒", "Once every 60 s, and once more when the computer wakes.");
    place.input(In::found, "执行层", "The folder (or the remote vault) was found; the index is not read yet.");
    place.input(In::notFound, "执行层", "Not found, no password, or the remote does not answer.");
    place.input(In::lost, "执行层 / 云同步机器", "A download could not be written, or a remote upload failed.");
    place.input(In::folderGone, "执行层",
                "A check found a listed folder without its manifest (an ejected disk, a disconnected share).");
    place.input(In::leave, "用户 / 退出", "Another vault was chosen, or the application quits.");

    place.node("LOST", N::lost, "Not found and not searching: found before, or never searched.", done);
    place.node("FINDING", N::finding, "", done);
    place.node("REFINDING", N::refinding, "Searching again after a search found nothing: the problem row stays shown.",
               done);
    place.node("MISSED", N::missed, "The last search found nothing.", done);
    place.node("FOUND", N::found, "Found.", done);
    place.node("LEFT", N::left, "No longer this computer's vault.", done);

    // A first search starts from LOST; a search after one that found nothing keeps its problem row.
    for (const char* source : {"LOST", "MISSED"}) {
        // The conversion to std::string compares the text; two const char pointers would compare
        // addresses. The loops yield four moves, for example LOST with a tick to FINDING and
        // MISSED with a tick to REFINDING.
        const char* target = std::string(source) == "LOST" ? "FINDING" : "REFINDING";
        for (const char* input : {In::find, In::tick})
            place.move(source, input, target, {A::find});
    }
    place.move("FINDING", In::found, "FOUND", {A::reached});
    place.move("FINDING", In::notFound, "MISSED", {});
    place.move("REFINDING", In::found, "FOUND", {A::reached});
    place.move("REFINDING", In::notFound, "MISSED", {});
    // A loss only drops the vault and rests in LOST; the next tick, normally within 60 s, starts
    // the search.
    place.move("FOUND", In::lost, "LOST", {A::drop});
    // A vanished folder is searched for at once instead of waiting for a tick. The old reach is
    // dropped before the new search is asked for.
    place.move("FOUND", In::folderGone, "FINDING", {A::drop, A::find});
    for (const char* source : {"LOST", "FINDING", "REFINDING", "MISSED", "FOUND"})
        place.move(source, In::leave, "LEFT", {A::retire});

    fillIgnores(place, [](const std::string& input) -> std::string {
        if (input == In::find || input == In::tick)
            return "already found or searching";
        if (input == In::leave)
            return "already left";
        return staleResult;
    });
}

// From another node only an acquired answer leads to MINE, and a hold that ends in doubt falls
// back to CHECKING, which is read-only. GIVING has no move out, so a late answer cannot turn a
// lease that is being given back into a hold again.
void declareLease(System<A>& system)
{
    Domain<A>& lease =
        system.domain(VaultWords::Domains::lease, "lease", "CHECKING", "Whether this computer may write the vault.");
    lease.input(In::acquired, "执行层",
                "The lease was written, read back 2 s later still showed this computer, and the index was "
                "fetched before the lease expired.");
    lease.input(In::heldByOther, "执行层", "The lease is in another computer's hands and not expired.");
    lease.input(In::acquireFailed, "执行层",
                "Taking the lease failed, or fetching the index after taking it failed (the lease was given back).");
    lease.input(In::renewed, "执行层", "The renewal was written; not expired.");
    lease.input(In::takenOver, "执行层", "At renewal the lease already belonged to another computer.");
    // This covers a renewal that is still unanswered. With a heartbeat at 0 s and a renewal
    // started at 60 s, the ticks at 120 s and 180 s are ignored because the task is still running,
    // and at 240 s the hold ends here.
    lease.input(In::expired, "执行层的分钟计时", "240 s after the heartbeat and still not renewed.");
    // A failed renewal ends the hold as an expiry does: the hold must not outlive a renewal that
    // could not be written, or file jobs would go on writing while another computer takes over.
    lease.input(In::renewFailed, "执行层",
                "The renewal could not be written, or when it was written the stop-writing time had already passed.");
    lease.input(In::lost, "执行层 / 云同步机器", "");
    lease.input(In::folderGone, "执行层", "");
    lease.input(In::writeBack, "会话结束 / 每 5 分钟 / 修复后 / 补完拍摄时间",
                "The index has changes that must be written back into the vault.");
    lease.input(In::leave, "用户 / 退出", "");

    using N = VaultWords::Lease;
    lease.node("CHECKING", N::checking, "Unknown or not obtained: read-only.", done);
    lease.node("MINE", N::mine, "This computer can write.", done);
    lease.node("OTHER", N::other,
               "Another computer is using the vault: the vault is not opened here and the lease is tried every minute.",
               done);
    lease.node("GIVING", N::giving, "Held when leaving: write back first, then give back.", done);

    lease.move("CHECKING", In::acquired, "MINE", {A::promote});
    // Close and open are paired around OTHER: both moves into it from another node close the
    // vault, and every move out of it carries open. A repeated heldByOther therefore needs no
    // action. A new way out of OTHER needs open too, or the vault stays closed.
    lease.move("CHECKING", In::heldByOther, "OTHER", {A::demote, A::close});
    lease.move("CHECKING", In::acquireFailed, "CHECKING", {A::demote});
    lease.move("OTHER", In::acquired, "MINE", {A::promote, A::open});
    lease.move("OTHER", In::heldByOther, "OTHER", {});
    lease.move("OTHER", In::acquireFailed, "CHECKING", {A::open});
    lease.move("MINE", In::renewed, "MINE", {A::renewed});
    lease.move("MINE", In::takenOver, "OTHER", {A::demote, A::close});
    lease.move("MINE", In::writeBack, "MINE", {A::writeBack});
    lease.move("MINE", In::leave, "GIVING", {A::giveBack});
    // The end of a hold (expiry or a failed renewal) is answered only where there is a hold.
    for (const char* source : {"CHECKING", "MINE"}) {
        // Of the eight source and input pairs, six become moves: MINE takes all four inputs,
        // CHECKING only lost and folderGone.
        for (const char* input : {In::expired, In::renewFailed, In::lost, In::folderGone}) {
            const bool endsHold = std::string(input) == In::expired || std::string(input) == In::renewFailed;
            if (endsHold && std::string(source) != "MINE")
                continue;
            lease.move(source, input, "CHECKING", {A::demote});
        }
    }
    // OTHER needs its own moves for a vanished vault, because it has to reopen rather than demote.
    // Without them the lease would stay "别人持有" while the place is no longer "可达", which an
    // invariant below forbids.
    lease.move("OTHER", In::lost, "CHECKING", {A::open});
    lease.move("OTHER", In::folderGone, "CHECKING", {A::open});

    fillIgnores(lease, [](const std::string& input) -> std::string {
        if (input == In::writeBack)
            return "only the computer that holds the lease writes the index";
        if (input == In::leave)
            return "there is no lease to give back";
        return staleResult;
    });
}

// Tracks only which operation is running; what its answer means for the hold is decided in the
// lease domain from the same input. Every final answer returns to NONE, and that is what lets a
// later tick start the next operation, since ticks are ignored during ACQUIRE and RENEW.
void declareLeaseTask(System<A>& system)
{
    // The lookup result is dereferenced directly, so declareLease must already have run on this
    // system. The inputs copied in the loop below must also exist in the lease domain.
    const Domain<A>& lease = *system.domainNamed(VaultWords::Domains::lease);
    Domain<A>& task = system.domain(VaultWords::Domains::leaseTask, "leaseTask", "NONE",
                                    "Taking or renewing the lease; at most one of the two at a time.");
    task.input(In::placeFound, "位置域的变化", "The vault was just found.");
    task.input(In::tick, "执行层的分钟计时 / 唤醒", "");
    for (const char* input : {In::acquired, In::heldByOther, In::acquireFailed, In::renewed, In::takenOver, In::expired,
                              In::lost, In::folderGone, In::leave})
        task.input(input, lease.sources.at(input), lease.derivations.at(input));
    // The lease domain does not take this input, so the lease stays "待定" or "别人持有", and the next
    // tick tries again through rule 2.
    task.input(In::acquiredExpired, "执行层",
               "The lease was taken, but when the index had been fetched the stop-writing time had already passed "
               "(the lease was given back).");
    task.input(In::renewFailed, "执行层",
               "The renewal could not be written, or when it was written the stop-writing time had already passed.");
    task.input(In::newerIndex, "执行层",
               "After taking the lease, the index fetched from the vault was newer than the working copy and has "
               "replaced it.");

    using N = VaultWords::LeaseTask;
    task.node("NONE", N::none, "", done);
    task.node("TICK", N::tick, "Every minute: decide from the place and the lease what to do.", done);
    task.node("ACQUIRE", N::acquire, "", done);
    task.node("RENEW", N::renew, "", done);

    task.move("NONE", In::placeFound, "ACQUIRE", {A::acquire});
    task.move("NONE", In::tick, "TICK", {});
    // TICK is left in the step that entered it: its last rule always holds.
    task.rule("TICK", "1", "NONE", {"位置≠可达"}, {}, {});
    // Rule 1 has already dealt with a vault that is not reachable, so the rules from here on need
    // not test the place. A tick that finds the place in LOST ends in NONE, and the acquisition
    // starts later, from placeFound.
    task.rule("TICK", "2", "ACQUIRE", {"租约∈待定|别人持有"}, {A::acquire}, {});
    task.rule("TICK", "3", "RENEW", {"租约=持有"}, {A::renew}, {});
    // Rules 2 and 3 cover three of the four lease nodes, which leaves "交还中": a lease being given
    // back is neither taken nor renewed.
    task.rule("TICK", "4", "NONE", {}, {}, {});
    for (const char* input : {In::acquired, In::acquiredExpired, In::heldByOther, In::acquireFailed})
        task.move("ACQUIRE", input, "NONE", {});
    for (const char* input : {In::renewed, In::takenOver, In::renewFailed})
        task.move("RENEW", input, "NONE", {});
    // The task stays in ACQUIRE because the answer about the lease itself is still to come. This
    // word must be posted before that answer: once the task is NONE it would be ignored as stale
    // and the refresh would not be asked for.
    task.move("ACQUIRE", In::newerIndex, "ACQUIRE", {A::refresh});
    // NONE is included because these events also come when no task runs, and are then ordinary
    // rather than stale. TICK is left out because the machine does not rest there.
    for (const char* source : {"NONE", "ACQUIRE", "RENEW"}) {
        for (const char* input : {In::expired, In::lost, In::folderGone, In::leave})
            task.move(source, input, "NONE", {});
    }

    fillIgnores(task, [](const std::string& input) -> std::string {
        if (input == In::tick)
            return "the previous task has not finished";
        return staleResult;
    });
}

// CHECKING and REPAIRING wait for an answer, while DIFF and SETTLE are passed through in the step
// that enters them, since the last rule of each has no guard. Those two exist to branch on the
// lease, which a plain move does not do.
void declareCheck(System<A>& system)
{
    const Domain<A>& lease = *system.domainNamed(VaultWords::Domains::lease);
    Domain<A>& check =
        system.domain(VaultWords::Domains::check, "check", "UNKNOWN", "Whether the index and the folder agree.");
    check.input(In::check, "用户 / 存储库页", "Check-and-repair, or the repair offered for the not-checked problem.");
    check.input(In::leaseMine, "租约域的变化", "The lease was just taken: check once.");
    check.input(In::listedSame, "执行层", "The folder and the index agree.");
    check.input(In::listedDiff, "执行层", "There are files to import or to forget.");
    check.input(In::repaired, "执行层", "The index was corrected after the folder.");
    check.input(In::checkFailed, "执行层", "Listing, comparing, repairing or completing capture times failed.");
    // The inputs that end a hold or the vault's reachability abandon a check or a repair.
    const std::vector<const char*> abandoning {In::folderGone, In::acquireFailed, In::heldByOther, In::takenOver,
                                               In::expired,    In::renewFailed,   In::lost,        In::leave};
    for (const char* input : abandoning)
        check.input(input, lease.sources.at(input), lease.derivations.at(input));

    using N = VaultWords::Check;
    check.node("UNKNOWN", N::unknown,
               "Never checked, a check or a repair stopped half-way, or there are differences that this computer may "
               "not change.",
               done);
    check.node("CHECKING", N::checking, "", done);
    check.node("DIFF", N::diff, "There are differences: repair them if this computer holds the lease.", done);
    check.node("REPAIRING", N::repairing, "", done);
    check.node("SETTLE", N::settle, "Just became consistent: announce readiness if this computer holds the lease.",
               done);
    check.node("CONSISTENT", N::consistent, "", done);
    check.node("FAILED", N::failed, "", done);

    // A request during CHECKING sends the check action again, so gaining the lease halfway through
    // a read-only check asks for a fresh one. REPAIRING is left out, so a repair is not
    // interrupted by a new check.
    for (const char* input : {In::check, In::leaseMine}) {
        for (const char* source : {"UNKNOWN", "CHECKING", "CONSISTENT", "FAILED"})
            check.move(source, input, "CHECKING", {A::check});
    }
    check.move("CHECKING", In::listedSame, "SETTLE", {});
    check.move("CHECKING", In::listedDiff, "DIFF", {});
    // Without the lease the differences stay unrepaired and the result is UNKNOWN. Gaining the
    // lease later brings leaseMine, which checks again and can then reach the repair.
    check.rule("DIFF", "1", "REPAIRING", {"租约=持有"}, {A::repair}, {});
    check.rule("DIFF", "2", "UNKNOWN", {}, {}, {});
    check.move("REPAIRING", In::repaired, "SETTLE", {A::refresh});
    // Both rules end in CONSISTENT; the lease decides only whether ready is sent.
    check.rule("SETTLE", "1", "CONSISTENT", {"租约=持有"}, {A::ready}, {});
    check.rule("SETTLE", "2", "CONSISTENT", {}, {}, {});
    // CONSISTENT is a source too, because the same word reports a failure in completing capture
    // times, which can come after the check itself has succeeded.
    for (const char* source : {"CHECKING", "REPAIRING", "CONSISTENT"})
        check.move(source, In::checkFailed, "FAILED", {});
    for (const char* input : abandoning)
        check.move("CHECKING", input, "UNKNOWN", {});
    // Three of the abandoning inputs are missing on purpose. acquireFailed and heldByOther answer
    // an acquisition, which cannot run while the lease is held, and folderGone is posted only
    // during CHECKING.
    for (const char* input : {In::takenOver, In::expired, In::renewFailed, In::lost, In::leave})
        check.move("REPAIRING", input, "UNKNOWN", {});

    fillIgnores(check, [](const std::string& input) -> std::string {
        if (input == In::check || input == In::leaseMine)
            return "no new check while repairing";
        for (const char* result : {In::listedSame, In::listedDiff, In::repaired, In::checkFailed, In::folderGone}) {
            if (input == result)
                return staleResult;
        }
        return "there is no folder being listed";
    });
}

} // namespace

System<VaultAction> VaultModel::system()
{
    System<A> system;
    // These conditions describe a machine with no search, lease task, check or repair under way.
    // The lease is not restricted, since the vault can come to rest in any of its nodes, even
    // GIVING.
    system.home = {"位置∈不可达|没找到|可达|已离开", "租约任务=无", "检查∈未知|一致|失败"};

    declarePlace(system);
    declareLease(system);
    declareLeaseTask(system);
    declareCheck(system);

    // The conditions state when each word can be posted, and result words are tied to the node
    // that waits for them: acquired needs "租约任务=抢". placeFound and leaseMine have no entry here or
    // in the English names, because they arise from the place and lease domains themselves. The
    // node words are plain literals, so a change in VaultWords must be repeated in them by hand.
    system.origin(In::find, {Kind::environment}, {});
    system.origin(In::tick, {Kind::environment}, {});
    system.origin(In::leave, {Kind::environment}, {"位置≠已离开"});
    system.origin(In::lost, {Kind::environment, Kind::interface}, {"位置=可达"}, CloudWords::machineName);
    system.origin(In::writeBack, {Kind::environment}, {});
    system.origin(In::check, {Kind::environment}, {"位置=可达", "租约≠别人持有"});
    system.origin(In::expired, {Kind::environment}, {"租约=持有"});
    system.origin(In::found, {Kind::result}, {"位置∈找中|再找中"});
    system.origin(In::notFound, {Kind::result}, {"位置∈找中|再找中"});
    for (const char* input : {In::acquired, In::acquiredExpired, In::heldByOther, In::acquireFailed})
        system.origin(input, {Kind::result}, {"租约任务=抢"});
    for (const char* input : {In::renewed, In::takenOver, In::renewFailed})
        system.origin(input, {Kind::result}, {"租约任务=续"});
    system.origin(In::newerIndex, {Kind::result}, {"租约任务=抢"});
    system.origin(In::listedSame, {Kind::result}, {"检查=检查中"});
    system.origin(In::listedDiff, {Kind::result}, {"检查=检查中"});
    system.origin(In::repaired, {Kind::result}, {"检查=修复中"});
    system.origin(In::checkFailed, {Kind::result}, {"检查∈检查中|修复中|一致"});
    system.origin(In::folderGone, {Kind::result}, {"位置=可达", "检查=检查中"});

    // Holds because heldByOther and takenOver, the inputs that lead into "别人持有", also abandon a
    // running check, and the check request is not posted in that state.
    system.invariant("别人持有时不检查", {"租约=别人持有"}, {"检查≠检查中"});
    // The place leaves "可达" on lost, folderGone or leave, and MINE has a move for each of the
    // three. Another way out of FOUND would need a matching move in the lease domain.
    system.invariant("持有租约时存储库可达", {"租约=持有"}, {"位置=可达"});
    system.invariant("交还只在离开时", {"租约=交还中"}, {"位置=已离开"});
    system.invariant("不可达时只读，也没有租约任务", {"位置∈不可达|找中|再找中|没找到"}, {"租约=待定", "租约任务=无"});
    system.invariant("离开后没有租约任务", {"位置=已离开"}, {"租约任务=无"});
    // Every input that takes the lease out of MINE also ends RENEW, so the two domains have to be
    // changed together.
    system.invariant("只续自己持有的租约", {"租约任务=续"}, {"租约=持有"});
    system.invariant("别人持有时只抢租约，不读存储库", {"租约=别人持有"},
                     {"租约任务∈无|到点|抢", "检查∈未知|一致|失败"});
    system.invariant("只在持有租约时修复", {"检查=修复中"}, {"租约=持有"});
    system.invariant("持有时不再抢", {"租约任务=抢"}, {"租约∈待定|别人持有"});

    system.english({
        {In::find, "find"},
        {In::tick, "tick"},
        {In::found, "found"},
        {In::notFound, "notFound"},
        {In::lost, "lost"},
        {In::folderGone, "folderGone"},
        {In::leave, "leave"},
        {In::acquired, "acquired"},
        {In::heldByOther, "heldByOther"},
        {In::acquireFailed, "acquireFailed"},
        {In::renewed, "renewed"},
        {In::takenOver, "takenOver"},
        {In::expired, "expired"},
        {In::writeBack, "writeBack"},
        {In::acquiredExpired, "acquiredExpired"},
        {In::renewFailed, "renewFailed"},
        {In::newerIndex, "newerIndex"},
        {In::check, "check"},
        {In::listedSame, "listedSame"},
        {In::listedDiff, "listedDiff"},
        {In::repaired, "repaired"},
        {In::checkFailed, "checkFailed"},
    });
    return system;
}

const Machine<VaultAction>& VaultModel::machine()
{
    // A function-local static is initialised once, even if several threads make the first call
    // together, and every caller gets a reference to the same object.
    static const Machine<VaultAction> compiled {VaultModel::system()};
    return compiled;
}

} // namespace machine
