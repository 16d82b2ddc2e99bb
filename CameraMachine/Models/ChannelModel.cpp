/*
 * Declares the state machine by which the work, the video reads, the listing and the closing of
 * one camera session share a single command channel. Each user has a domain in which it waits;
 * when the channel is free, a rule picks one waiting user, posts the give word to its domain and,
 * except for the closing, asks the runner to let the transaction go. The completion word then
 * frees the channel and moves the user on. A pending closing or a lost channel makes the other
 * users step back through rules that read the closing and channel domains. The declare functions
 * fill one System, which is compiled once and shared.
 */
#include "CameraMachine/Models/ChannelModel.h"

#include "CameraMachine/Models/CameraWords.h"
#include "CameraMachine/Models/ChannelWords.h"
#include "CameraMachine/Models/FillIgnores.h"
#include "CameraMachine/Models/GlobalWords.h"

#include <string>
#include <vector>

namespace machine {

namespace {

using A = ChannelAction;
using Dn = ChannelWords::Domains;
using In = ChannelWords::Inputs;

// The declaration status passed for the nodes below; it has nothing to do with the node id DONE of
// the closing.
constexpr Node::Status done = Node::Status::done;

// The condition under which every user of the channel gives up: the channel is gone.
const char* const channelGone = "通道∈断开·超时|断开·相机|已关";

// One user of the channel: its word, its node in the channel domain and that node's name, the
// domain it has of its own.
struct User {
    // The stem of the user's input words; give() and completion() put a prefix before it.
    std::string word;
    // A node id of the channel domain, as moves and rules need it, and not a display name.
    std::string occupied;
    std::string occupiedName;
    std::string domain;
    // Has to spell exactly the give input that declareChannel declares for this user, because the
    // moves built from it refer to that input by its text.
    std::string give() const { return "给" + word; }
    // The same holds here: the result must equal the declared completion input, such as
    // In::workDone for the work.
    std::string completion() const { return "事务完成·" + word; }
};

// Built on the first call and returned by reference afterwards. The order of the entries only sets
// the order of declaration; which user goes first is decided by the numbered rules at FREE.
const std::vector<User>& users()
{
    static const std::vector<User> all {
        {ChannelWords::Lines::work, "WORK", "占用·工作", Dn::work},
        {ChannelWords::Lines::video, "VIDEO", "占用·视频", Dn::videoRead},
        {ChannelWords::Lines::listing, "LIST", "占用·列卡", Dn::listing},
        {ChannelWords::Lines::close, "CLOSE", "占用·关闭", Dn::closing},
    };
    return all;
}

// The note of every answer that only a stale result could need.
std::string staleNote(const std::string&)
{
    // The argument is ignored. It is there so that the function can be handed to fillIgnores;
    // declareClosing calls it directly with an empty string to get the same text.
    return "this step does not come; if it comes, it is a stale result";
}

// The route is read once, by the closing in its node GOT. While it is still UNSET, the closing
// takes the same way as for the LAN, because only the hotspot has a rule with a condition there.
void declareRoute(System<A>& system)
{
    auto& d =
        system.domain(Dn::route, "route", "UNSET",
                      "Whether this session runs over the LAN or over the camera's access point; the runner sets it "
                      "as soon as it has built the machine.");
    d.input(In::routeHotspot, "执行层", "The session runs over the camera's access point.");
    d.input(In::routeLAN, "执行层", "The session runs over the LAN.");
    d.node("UNSET", "未定", "Just built.", done);
    d.node("LAN", "局域网", "Closing the channel closes the session directly.", done);
    d.node("AP", "热点", "Closing the channel first makes the camera end its access point.", done);
    d.move("UNSET", In::routeHotspot, "AP");
    d.move("UNSET", In::routeLAN, "LAN");
    // Gives four ignores, two nodes by two inputs. A second route word thus cannot change the
    // route under a closing that has already begun.
    for (const char* node : {"LAN", "AP"})
        for (const char* input : {In::routeHotspot, In::routeLAN})
            d.ignore(node, input, "set only once, when the machine is built");
}

// At most one user holds the channel: a give leads out of FREE alone and is ignored in all other
// nodes. The loops below answer each of the 10 inputs in each of the 8 nodes, 80 pairs in all, so
// a new user or input needs its answers in each node too.
void declareChannel(System<A>& system)
{
    auto& d = system.domain(Dn::channel, "channel", "FREE", "Who holds the command channel now, or that it is gone.");
    d.input(In::giveWork, "通道域的动作", "Give the channel to the waiting work.");
    d.input(In::giveVideo, "通道域的动作", "Give the channel to the waiting video read.");
    d.input(In::giveListing, "通道域的动作", "Give the channel to the waiting listing.");
    d.input(In::giveClose, "通道域的动作", "Give the channel to the waiting closing.");
    d.input(In::workDone, "执行层",
            "The work's transaction has completed (the camera answered, whatever the response code).");
    d.input(In::videoDone, "执行层", "The video read's transaction has completed (same).");
    d.input(In::listingDone, "执行层", "The listing's transaction has completed (same).");
    d.input(In::closeDone, "执行层", "The closing's transaction has completed (same).");
    d.input(In::timeout, "计时", "A transaction did not complete within 30 seconds.");
    d.input(In::cameraDropped, "执行层", "The camera closed its event channel, or the command connection failed.");

    d.node("FREE", "空闲", "Nobody holds it.", done);
    d.node("WORK", "占用·工作", "A transaction of the work is on its way.", done);
    d.node("VIDEO", "占用·视频", "A transaction of a video read is on its way.", done);
    d.node("LIST", "占用·列卡", "A transaction of the listing is on its way.", done);
    d.node("CLOSE", "占用·关闭", "A transaction of the closing is on its way.", done);
    d.node("TIMEOUT", "断开·超时",
           "A transaction did not complete within 30 seconds; the connection has been cancelled.", done);
    d.node("DROPPED", "断开·相机", "The camera side broke off.", done);
    d.node("CLOSED", "已关", "We closed it ourselves.", done);

    // A give leads to the same node as that user's rule at FREE further down; keep the two in
    // step.
    for (const User& user : users())
        d.move("FREE", user.give(), user.occupied);
    // Covers 16 pairs, including a give to the user that already holds the channel.
    for (const User& holder : users())
        for (const User& user : users())
            d.ignore(holder.occupied, user.give(), "given only while free");
    // The closing is the exception because one grant covers all its transactions. From PRESS it
    // goes to RELEASE and SESSION without passing WAIT again, so if its first completion freed the
    // channel, the rule at FREE would not give it back.
    for (const User& user : users()) {
        if (user.occupied == "CLOSE")
            d.ignore("CLOSE", user.completion(), "the closing holds the channel until the closing is done");
        else
            d.move(user.occupied, user.completion(), "FREE");
    }
    for (const User& user : users())
        d.ignore("FREE", user.completion(), "arrives only while held");
    // The other 12 pairs: a completion that belongs to a different user must not free the channel
    // under its present holder.
    for (const User& holder : users())
        for (const User& user : users())
            if (user.occupied != holder.occupied)
                d.ignore(holder.occupied, user.completion(), "arrives only while held");
    d.ignore("FREE", In::timeout, "timed only while held");
    // Cancels the connection and also reports the loss to the camera machine. This holds for the
    // closing as well, which cancels by itself only after its last transaction has completed.
    for (const User& holder : users())
        d.move(holder.occupied, In::timeout, "TIMEOUT", {A::cancelConnection, A::dropped});
    // FREE is in this list, unlike for the timeout, because the camera can break off while no
    // transaction is on its way.
    for (const char* node : {"FREE", "WORK", "VIDEO", "LIST", "CLOSE"})
        d.move(node, In::cameraDropped, "DROPPED", {A::cancelConnection, A::dropped});
    // Loops over the alphabet, so all inputs of this domain have to be declared before this point;
    // one added later would get no answer here.
    for (const char* node : {"TIMEOUT", "DROPPED", "CLOSED"})
        for (const std::string& input : d.alphabet)
            d.ignore(node, input, "the channel is gone already");

    // One timer for each holder. FREE has none, so a quiet channel does not time out.
    for (const User& holder : users())
        d.timer(holder.occupied, TimerLength::seconds(30), In::timeout, false);

    // At FREE the first waiting user in this order gets the channel: the closing, the listing,
    // a video read, the work.
    d.rule("FREE", "1", "CLOSE", {"关闭=等通道"}, {}, {{Dn::closing, In::giveClose}});
    // Rules 2 to 4 do two things: the action lets the runner send, and the posted word moves the
    // user from waiting to busy. Rule 1 has no grant action because the closing starts its own
    // transaction when it leaves GOT. The order counts for one transaction at a time: after
    // listingDone the listing is back in RUN, so a waiting work can get the channel before the
    // listing asks again.
    d.rule("FREE", "2", "LIST", {"列卡=等通道"}, {A::grantListing}, {{Dn::listing, In::giveListing}});
    d.rule("FREE", "3", "VIDEO", {"视频读=等通道"}, {A::grantVideo}, {{Dn::videoRead, In::giveVideo}});
    d.rule("FREE", "4", "WORK", {"工作=等通道"}, {A::grantWork}, {{Dn::work, In::giveWork}});
    // Follows the closing's own end. If the closing ended because the channel was lost, the
    // channel already stands in TIMEOUT or DROPPED and stays there.
    d.rule("CLOSE", "1", "CLOSED", {"关闭=已关"});
}

// Just remembers the last word, so that the work's rules can read it at any time. A repeated start
// or stop leaves the node unchanged and does no harm.
void declareWorkSwitch(System<A>& system)
{
    auto& d = system.domain(Dn::workSwitch, "workSwitch", "OFF",
                            "Whether the camera machine's session phase is in its work phase.");
    d.input(In::startWork, "相机机器的动作", "The camera machine's session phase entered its work phase.");
    d.input(In::stopWork, "相机机器的动作", "The camera machine's session phase left its work phase.");
    d.node("OFF", "关", "", done);
    d.node("ON", "开", "", done);
    d.move("OFF", In::startWork, "ON");
    d.move("OFF", In::stopWork, "OFF");
    d.move("ON", In::startWork, "ON");
    d.move("ON", In::stopWork, "OFF");
}

// A piece goes round RUN, WAIT, BUSY and back to RUN once for each transaction. With two
// transactions the path is PICK, RUN, WAIT, BUSY, RUN, WAIT, BUSY, RUN, and then workPieceDone
// leads to NEXT. The STOP nodes keep track of a piece the runner still has in hand after the
// decision to stop.
void declareWork(System<A>& system)
{
    auto& d = system.domain(Dn::work, "work", "OFF", "Thumbnail and original downloads, one piece after another.");
    d.input(In::hasWork, "执行层", "The work source picked the next piece; the runner starts it.");
    d.input(In::noWork, "执行层", "The work source picked nothing.");
    d.input(In::pickAgain, "计时", "Look again 0.3 seconds after finding nothing to do.");
    d.input(In::wantWork, "执行层", "This piece wants to send its next transaction.");
    d.input(In::giveWork, "通道域的动作", "Got the channel.");
    d.input(In::workDone, "执行层", "This transaction has completed.");
    d.input(In::workPieceDone, "执行层", "This piece is done (it succeeded, or the runner recorded its failure).");
    d.input(In::stopCurrent, "用户 / 存储库 / 让路判断",
            "Pause, removal of the piece being downloaded, a change of vault, a vault that cannot be written, or "
            "something more urgent.");

    d.node("OFF", "停工", "Not in the work phase, or the channel is winding down or gone.", done);
    d.node("NEXT", "下一件",
           "A piece has just ended: the switch and the channel decide between stopping and picking again.", done);
    d.node("PICK", "挑活", "The runner is picking the next piece.", done);
    d.node("IDLE", "等活", "Nothing to do; pick again in a while.", done);
    d.node("RUN", "片中", "Working on a piece, between two transactions.", done);
    d.node("WAIT", "等通道", "Wants to send a transaction; waits for the channel.", done);
    d.node("BUSY", "事务中", "Holds the channel; a transaction is on its way.", done);
    d.node("STOP", "待停", "This piece is to stop: its next transaction is not granted.", done);
    d.node("BUSY_STOP", "事务中·待停",
           "This piece is to stop, but a transaction is on its way: wait for it to complete.", done);

    d.move("PICK", In::hasWork, "RUN");
    d.move("PICK", In::noWork, "IDLE");
    // Goes by way of NEXT and not straight to PICK, because the pick action sits on the rule of
    // NEXT and the reasons to stop are looked at there first.
    d.move("IDLE", In::pickAgain, "NEXT");
    d.move("RUN", In::wantWork, "WAIT");
    d.move("RUN", In::workPieceDone, "NEXT", {A::activity});
    d.move("WAIT", In::giveWork, "BUSY");
    d.move("BUSY", In::workDone, "RUN");
    // The runner learns of the stop here: its request for the next transaction is refused, which
    // ends the piece. A piece that finishes without another request ends by the next move instead.
    d.move("STOP", In::wantWork, "NEXT", {A::refuseWork});
    d.move("STOP", In::workPieceDone, "NEXT", {A::activity});
    d.move("BUSY_STOP", In::workDone, "STOP");
    d.move("RUN", In::stopCurrent, "STOP");
    d.move("STOP", In::stopCurrent, "STOP");
    // Nothing is on its way yet, so the open request can be refused at once.
    d.move("WAIT", In::stopCurrent, "NEXT", {A::refuseWork});
    // A running transaction is not broken off. The piece waits in BUSY_STOP for workDone, then
    // stands in STOP, where its next request is refused.
    d.move("BUSY", In::stopCurrent, "BUSY_STOP");
    d.move("BUSY_STOP", In::stopCurrent, "BUSY_STOP");
    for (const char* node : {"OFF", "NEXT", "PICK", "IDLE"})
        d.ignore(node, In::stopCurrent, "no piece in progress");
    // Comes after the moves and the ignores with a reason of their own, so that the stale note is
    // left for the remaining pairs, such as workDone in IDLE.
    fillIgnores(d, staleNote);

    d.timer("IDLE", TimerLength::seconds(0.3), In::pickAgain, false);

    // Picking needs no channel, so work may start while another user holds it. The channel
    // condition lists all nodes except the closing's and the three in which the channel is gone.
    d.rule("OFF", "1", "PICK", {"工作·开关=开", "关闭=无", "通道∈空闲|占用·工作|占用·视频|占用·列卡"}, {A::pick});
    // NEXT is passed through: rules 1 to 3 check the reasons to stop, and rule 4 has no condition,
    // so one of the four applies. Rule 4 has to stay last, or work would be picked after a stop.
    d.rule("NEXT", "1", "OFF", {"工作·开关=关"});
    d.rule("NEXT", "2", "OFF", {"关闭≠无"});
    d.rule("NEXT", "3", "OFF", {channelGone});
    d.rule("NEXT", "4", "PICK", {}, {A::pick});
    // The three reasons to stop: the switch is off, a closing is pending, the channel is gone.
    const std::vector<std::pair<std::string, std::string>> stops {
        {"1", "工作·开关=关"}, {"2", "关闭≠无"}, {"3", channelGone}};
    // Makes 12 rules. RUN goes to STOP because the runner still has the piece; WAIT refuses and
    // goes to NEXT. With the switch off, for example, WAIT leads to NEXT, whose rule 1 then leads
    // to OFF.
    for (const auto& [order, condition] : stops) {
        d.rule("PICK", order, "OFF", {condition});
        d.rule("IDLE", order, "OFF", {condition});
        d.rule("RUN", order, "STOP", {condition});
        d.rule("WAIT", order, "NEXT", {condition}, {A::refuseWork});
    }
    // A lost channel brings no completion, so BUSY goes directly to OFF. With the other two
    // reasons the transaction can still complete, and BUSY_STOP waits for it.
    d.rule("BUSY", "1", "OFF", {channelGone});
    d.rule("BUSY", "2", "BUSY_STOP", {"工作·开关=关"});
    d.rule("BUSY", "3", "BUSY_STOP", {"关闭≠无"});
    // STOP and BUSY_STOP need this way out as well; otherwise they would wait for a word from a
    // piece whose channel is gone. It also keeps the invariant that a busy work holds the channel.
    d.rule("STOP", "1", "OFF", {channelGone});
    d.rule("BUSY_STOP", "1", "OFF", {channelGone});
}

// One read is one transaction, so a completion leads back to IDLE and there is no node between
// transactions as in the work. Each request that is not granted gets a refusal.
void declareVideoRead(System<A>& system)
{
    auto& d = system.domain(Dn::videoRead, "videoRead", "IDLE",
                            "Segmented reads of the preview video; at most one transaction at a time.");
    d.input(In::wantRead, "AVFoundation", "The player wants a segment of data.");
    d.input(In::withdrawRead, "AVFoundation",
            "The player no longer wants this segment: the preview was closed, or the position slider was dragged.");
    d.input(In::giveVideo, "通道域的动作", "Got the channel.");
    d.input(In::videoDone, "执行层", "This segment has been received.");

    d.node("IDLE", ChannelWords::VideoRead::idle, "", done);
    d.node("WAIT", "等通道", "", done);
    d.node("BUSY", "事务中", "", done);
    d.node("DROP", "事务中·撤回",
           "The player no longer wants the segment while its transaction is on its way: receive it and throw it away.",
           done);

    d.move("IDLE", In::wantRead, "WAIT");
    d.move("WAIT", In::giveVideo, "BUSY");
    d.move("WAIT", In::withdrawRead, "IDLE", {A::refuseVideo});
    d.move("BUSY", In::videoDone, "IDLE");
    // The channel stays held during DROP, as the data still has to be received. Only videoDone
    // frees the channel and ends the read.
    d.move("BUSY", In::withdrawRead, "DROP");
    d.move("DROP", In::videoDone, "IDLE");
    d.ignore("DROP", In::withdrawRead, "already withdrawn");
    for (const char* node : {"WAIT", "BUSY", "DROP"})
        d.ignore(node, In::wantRead,
                 "the runner lines the reads up: it does not ask again before this segment is done");
    for (const char* node : {"IDLE", "BUSY", "DROP"})
        d.ignore(node, In::giveVideo, "given only while waiting for the channel");
    for (const char* node : {"IDLE", "WAIT"})
        d.ignore(node, In::videoDone, "arrives only during a transaction");
    d.ignore("IDLE", In::withdrawRead, "nothing was asked");

    // A request made while a closing is pending passes through WAIT and is refused here at once.
    // BUSY has no such rule: its single transaction may finish, and the closing waits for the
    // channel meanwhile.
    d.rule("WAIT", "1", "IDLE", {"关闭≠无"}, {A::refuseVideo});
    d.rule("WAIT", "2", "IDLE", {channelGone}, {A::refuseVideo});
    // No refusal here or in DROP, since the request was already granted.
    d.rule("BUSY", "1", "IDLE", {channelGone});
    d.rule("DROP", "1", "IDLE", {channelGone});
}

// Works like the pieces of the work, but has no switch and no stopCurrent: a listing is wound down
// only for a pending closing or a lost channel. It ends in IDLE and can be started again from
// there.
void declareListing(System<A>& system)
{
    auto& d = system.domain(Dn::listing, "listing", "IDLE", "One listing of the card: a series of transactions.");
    d.input(In::list, "相机机器的动作", "The session entered listing.");
    d.input(In::listWithImport, "相机机器的动作", "The session entered listing with automatic import on.");
    d.input(In::wantListing, "执行层", "The listing wants to send its next transaction.");
    d.input(In::giveListing, "通道域的动作", "Got the channel.");
    d.input(In::listingDone, "执行层", "This transaction has completed.");
    d.input(In::listingPieceDone, "执行层",
            "The listing is finished; the runner compares and tells the camera machine whether anything is missing.");
    d.input(In::listingPieceFailed, "执行层",
            "The listing failed (the camera returned an error, or the list does not add up).");

    d.node("IDLE", "空闲", "", done);
    d.node("RUN", "片中", "Listing, between two transactions.", done);
    d.node("WAIT", "等通道", "", done);
    d.node("BUSY", "事务中", "", done);
    d.node("STOP", "待停", "The channel is winding down: the next transaction is not granted.", done);
    d.node("BUSY_STOP", "事务中·待停", "The channel is winding down; a transaction is still on its way.", done);

    d.move("IDLE", In::list, "RUN", {A::startListing});
    d.move("IDLE", In::listWithImport, "RUN", {A::startListingWithImport});
    d.move("RUN", In::wantListing, "WAIT");
    d.move("RUN", In::listingPieceDone, "IDLE", {A::activity});
    // A failed listing is reported to the camera machine with the same word as a lost transport.
    // In STOP the same input carries no action, because the session is being wound down already.
    d.move("RUN", In::listingPieceFailed, "IDLE", {A::dropped});
    d.move("WAIT", In::giveListing, "BUSY");
    d.move("BUSY", In::listingDone, "RUN");
    d.move("STOP", In::wantListing, "IDLE", {A::refuseListing});
    d.move("STOP", In::listingPieceDone, "IDLE");
    d.move("STOP", In::listingPieceFailed, "IDLE");
    d.move("BUSY_STOP", In::listingDone, "STOP");
    for (const char* node : {"RUN", "WAIT", "BUSY", "STOP", "BUSY_STOP"})
        for (const char* input : {In::list, In::listWithImport})
            d.ignore(node, input, "already listing");
    // Last for the same reason as in declareWork; the ignores for a second start keep their own
    // note.
    fillIgnores(d, staleNote);

    // The runner is still listing, so RUN goes to STOP and waits for its next word. If the channel
    // is gone, the first rule of STOP leads on to IDLE directly.
    d.rule("RUN", "1", "STOP", {"关闭≠无"});
    d.rule("RUN", "2", "STOP", {channelGone});
    d.rule("WAIT", "1", "IDLE", {"关闭≠无"}, {A::refuseListing});
    d.rule("WAIT", "2", "IDLE", {channelGone}, {A::refuseListing});
    // Without a channel there is no completion to wait for; with a mere closing the transaction is
    // finished first, in BUSY_STOP.
    d.rule("BUSY", "1", "IDLE", {channelGone});
    d.rule("BUSY", "2", "BUSY_STOP", {"关闭≠无"});
    d.rule("STOP", "1", "IDLE", {channelGone});
    d.rule("BUSY_STOP", "1", "IDLE", {channelGone});
}

// Over the access point the path is WAIT, GOT, PRESS, RELEASE, SESSION, DONE, with three
// transactions on one grant; over the LAN PRESS and RELEASE are left out and one transaction
// remains. Leaving NONE is what makes the other users withdraw, since their rules read 关闭≠无.
void declareClosing(System<A>& system)
{
    auto& d =
        system.domain(Dn::closing, "closing", "NONE",
                      "The camera machine wants the session wound down: wait for the transaction in hand, end the "
                      "access point first when the session runs over it, then close the session.");
    d.input(In::closeChannel, "相机机器的动作", "The camera's transport link left its building or built state.");
    d.input(In::giveClose, "通道域的动作", "Got the channel.");
    d.input(
        In::closeDone, "执行层",
        "The transaction that ends the access point or closes the session has completed (whatever the response code).");

    d.node("NONE", "无", "", done);
    d.node("WAIT", "等通道", "Waits for the transaction in hand to complete.", done);
    d.node("GOT", "拿到通道",
           "Decides by the route whether to end the access point first or to close the session directly.", done);
    d.node("PRESS", "关热点·按下", "", done);
    d.node("RELEASE", "关热点·松开", "", done);
    d.node("SESSION", "关会话", "", done);
    d.node("DONE", "已关", "The connection is cancelled.", done);

    d.move("NONE", In::closeChannel, "WAIT");
    d.move("WAIT", In::giveClose, "GOT");
    // Each completion carries the action that starts the next step, and the same input closeDone
    // serves all three, so the node alone tells which step has just finished.
    d.move("PRESS", In::closeDone, "RELEASE", {A::endHotspotRelease});
    d.move("RELEASE", In::closeDone, "SESSION", {A::closeSession});
    d.move("SESSION", In::closeDone, "DONE", {A::cancelConnection});
    // A closing cannot be started twice, and DONE is left by no input: a closed session is not
    // opened again in this machine.
    for (const char* node : {"WAIT", "GOT", "PRESS", "RELEASE", "SESSION", "DONE"})
        d.ignore(node, In::closeChannel, "already winding down");
    const std::string stale = staleNote({});
    for (const char* node : {"NONE", "GOT", "DONE"})
        for (const char* input : {In::giveClose, In::closeDone})
            d.ignore(node, input, stale);
    d.ignore("WAIT", In::closeDone, stale);
    for (const char* node : {"PRESS", "RELEASE", "SESSION"})
        d.ignore(node, In::giveClose, stale);

    // Rule 2 has no condition and takes the LAN and an unset route alike, so the hotspot has to be
    // checked first.
    d.rule("GOT", "1", "PRESS", {"路线=热点"}, {A::endHotspotPress});
    d.rule("GOT", "2", "SESSION", {}, {A::closeSession});
    // Ends the closing without cancelling, because the channel cancelled the connection when it
    // timed out or was dropped. A closeChannel that comes after such a loss goes NONE, WAIT, DONE
    // without sending anything.
    for (const char* node : {"WAIT", "PRESS", "RELEASE", "SESSION"})
        d.rule(node, "1", "DONE", {channelGone});
}

// States for each input who sends it and, where there is a condition, in which nodes it can
// arrive. The conditions repeat what the tables above assume, so a changed move, timer or ignore
// may need a change here.
void declareOrigins(System<A>& system)
{
    using Kind = Origin::Kind;
    for (const char* input : {In::routeHotspot, In::routeLAN})
        system.origin(input, {Kind::environment}, {"路线=未定"});
    for (const char* input : {In::startWork, In::stopWork, In::list, In::listWithImport, In::closeChannel})
        system.origin(input, {Kind::interface}, {}, CameraWords::machineName);
    for (const char* input : {In::giveWork, In::giveVideo, In::giveListing, In::giveClose})
        system.origin(input, {Kind::action});
    system.origin(In::workDone, {Kind::result}, {"通道=占用·工作"});
    system.origin(In::videoDone, {Kind::result}, {"通道=占用·视频"});
    system.origin(In::listingDone, {Kind::result}, {"通道=占用·列卡"});
    system.origin(In::closeDone, {Kind::result}, {"通道=占用·关闭"});
    system.origin(In::timeout, {Kind::result}, {"通道∈占用·工作|占用·视频|占用·列卡|占用·关闭"});
    // Wider than the timeout's condition by 空闲, as the camera can also break off between
    // transactions.
    system.origin(In::cameraDropped, {Kind::environment}, {"通道∈空闲|占用·工作|占用·视频|占用·列卡|占用·关闭"});
    for (const char* input : {In::hasWork, In::noWork})
        system.origin(input, {Kind::result}, {"工作=挑活"});
    system.origin(In::pickAgain, {Kind::result}, {"工作=等活"});
    // 待停 is included because the runner may still ask or finish after the piece was told to stop.
    for (const char* input : {In::wantWork, In::workPieceDone})
        system.origin(input, {Kind::result}, {"工作∈片中|待停"});
    // Has two kinds of sender and no condition: it may arrive in any node, which is why
    // declareWork also answers it where no piece is in progress.
    system.origin(In::stopCurrent, {Kind::environment, Kind::interface}, {}, GlobalWords::machineName);
    system.origin(In::wantRead, {Kind::environment}, {"视频读=空闲"});
    system.origin(In::withdrawRead, {Kind::environment}, {"视频读∈等通道|事务中"});
    for (const char* input : {In::wantListing, In::listingPieceDone, In::listingPieceFailed})
        system.origin(input, {Kind::result}, {"列卡∈片中|待停"});
}

void declareInvariants(System<A>& system)
{
    // Stated in both directions for the work, the video read and the listing: the channel names
    // the user exactly when that user is in a transaction. A change that moves one domain without
    // the other breaks one of the pair.
    system.invariant("拿着通道的工作在事务中", {"通道=占用·工作"}, {"工作∈事务中|事务中·待停"});
    system.invariant("事务中的工作拿着通道", {"工作∈事务中|事务中·待停"}, {"通道=占用·工作"});
    system.invariant("拿着通道的视频读在事务中", {"通道=占用·视频"}, {"视频读∈事务中|事务中·撤回"});
    system.invariant("事务中的视频读拿着通道", {"视频读∈事务中|事务中·撤回"}, {"通道=占用·视频"});
    system.invariant("拿着通道的列卡在事务中", {"通道=占用·列卡"}, {"列卡∈事务中|事务中·待停"});
    system.invariant("事务中的列卡拿着通道", {"列卡∈事务中|事务中·待停"}, {"通道=占用·列卡"});
    // Stated in one direction. 已关 is allowed because the closing reaches it first and the channel
    // follows by its rule at CLOSE; 拿到通道 is left out because its rules lead on from it at once.
    system.invariant("拿着通道的关闭在发关热点或关会话", {"通道=占用·关闭"},
                     {"关闭∈关热点·按下|关热点·松开|关会话|已关"});
}

// Covers the 28 inputs of all domains once each, also those that two domains share, such as
// workDone. A new input needs an entry here and an origin above.
void declareEnglishNames(System<A>& system)
{
    system.english({
        {In::routeHotspot, "routeHotspot"},
        {In::routeLAN, "routeLAN"},
        {In::giveWork, "giveWork"},
        {In::giveVideo, "giveVideo"},
        {In::giveListing, "giveListing"},
        {In::giveClose, "giveClose"},
        {In::workDone, "workDone"},
        {In::videoDone, "videoDone"},
        {In::listingDone, "listingDone"},
        {In::closeDone, "closeDone"},
        {In::timeout, "timeout"},
        {In::cameraDropped, "cameraDropped"},
        {In::startWork, "startWork"},
        {In::stopWork, "stopWork"},
        {In::hasWork, "hasWork"},
        {In::noWork, "noWork"},
        {In::pickAgain, "pickAgain"},
        {In::wantWork, "wantWork"},
        {In::workPieceDone, "workPieceDone"},
        {In::stopCurrent, "stopCurrent"},
        {In::wantRead, "wantRead"},
        {In::withdrawRead, "withdrawRead"},
        {In::list, "list"},
        {In::listWithImport, "listWithImport"},
        {In::wantListing, "wantListing"},
        {In::listingPieceDone, "listingPieceDone"},
        {In::listingPieceFailed, "listingPieceFailed"},
        {In::closeChannel, "closeChannel"},
    });
}

} // namespace

// Builds a new declaration on each call and returns it by value; machine() is the way to the
// shared, compiled one.
System<ChannelAction> ChannelModel::system()
{
    System<A> system;
    // Describes a session that has run out: the channel is gone and its users are at rest. The
    // closing may be 无 as well as 已关, because a camera that breaks off can end the session before
    // any closeChannel arrives.
    system.home = {channelGone, "工作=停工", "视频读=空闲", "列卡=空闲", "关闭∈无|已关"};
    // Conditions are texts that may name domains declared later: the channel's rules read 关闭,
    // which declareClosing adds afterwards. The system is therefore complete only once all these
    // calls have run.
    declareRoute(system);
    declareChannel(system);
    declareWorkSwitch(system);
    declareWork(system);
    declareVideoRead(system);
    declareListing(system);
    declareClosing(system);
    declareOrigins(system);
    declareInvariants(system);
    declareEnglishNames(system);
    return system;
}

// The declaration is compiled on the first call and kept for the life of the program.
// Initialisation of a local static is thread-safe, and all callers share the same constant object.
const Machine<ChannelAction>& ChannelModel::machine()
{
    static const Machine<ChannelAction> compiled(system());
    return compiled;
}

} // namespace machine
