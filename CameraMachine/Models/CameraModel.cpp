/*
 * Builds the state machine for one camera. The declare functions add domains to a shared System,
 * with their nodes, inputs, moves and timers; declareConnection adds the rules that read those
 * domains and drive them through emitted inputs, and the last three functions add origins,
 * invariants and English names. Declarations are tied together by text: moves and timers use node
 * ids such as "UP_LAN", while conditions such as "相机=关机" and inputs such as "相机→开机" use display
 * names, so a renamed node has to change in each string that mentions it. CameraModel::machine
 * compiles the result once for its callers.
 */
#include "CameraMachine/Models/CameraModel.h"

#include "CameraMachine/Models/CameraWords.h"
#include "CameraMachine/Models/GlobalWords.h"
#include "CameraMachine/Models/PairingWords.h"
#include "CameraMachine/Models/SetupWords.h"

#include <algorithm>
#include <map>
#include <optional>

namespace machine {

namespace {

using A = CameraAction;
using Dn = CameraWords::Domains;
using In = CameraWords::Inputs;
using NodeSpec = CameraModel::NodeSpec;

// One cell of a move table: a move to `target` with its actions, or a declared ignore with
// its note.
struct Answer {
    // Absent for an ignore. A target equal to the node itself is still a move: ON answers In::on
    // with to("ON"), which is declared through Domain::move and may carry actions.
    std::optional<std::string> target;
    std::vector<A> actions;
    // Passed on for an ignore; answers() drops it for a move, just as it drops the actions of an
    // ignore.
    std::string note;
};

// The target is a node id such as "UP_LAN", not the display name that conditions use.
Answer to(std::string target, std::vector<A> actions = {})
{
    return Answer {std::move(target), std::move(actions), {}};
}

// An empty note still declares the ignore, so the node counts as having an explicit cell for that
// input.
Answer ignored(std::string note = {})
{
    return Answer {std::nullopt, {}, std::move(note)};
}

// The id of probe level `position` (counted from 1): "L1", "L2", ...
std::string levelID(std::size_t position)
{
    std::string id = "L";
    id += std::to_string(position);
    return id;
}

// Each node is declared done, which binds it to System::validate's checks: it has to answer each
// input of its domain and be reachable from the start node.
void declareNodes(Domain<A>& domain, const std::vector<NodeSpec>& nodes)
{
    for (const NodeSpec& node : nodes)
        domain.node(node.id, node.name, node.meaning, Node::Status::done);
}

// One row of a move table: the answer of every node of `nodes`, in that order, to `input`.
void answers(Domain<A>& domain, const std::vector<std::string>& nodes, const std::string& input,
             const std::vector<Answer>& row)
{
    // A short row would be read past its end and a long one would lose cells, so both stop here.
    // Only the count is compared; putting the cells in the order of the nodes is up to the caller.
    if (row.size() != nodes.size())
        declarationFault("camera model: the answers of " + domain.name + " to " + input + " do not cover its nodes");
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        if (row[i].target)
            domain.move(nodes[i], input, row[i].target, row[i].actions);
        else
            domain.ignore(nodes[i], input, row[i].note);
    }
}

// The answer of every node of `nodes` to `input`: the same answer everywhere.
void answerAll(Domain<A>& domain, const std::vector<std::string>& nodes, const std::string& input, const Answer& answer)
{
    // Repeats the answer to the full width of the domain, so the node that is already the target
    // gets a move to itself.
    answers(domain, nodes, input, std::vector<Answer>(nodes.size(), answer));
}

// Frame window, Bluetooth advertisement frames: what the camera itself is doing.
void declareCamera(System<A>& system)
{
    auto& d = system.domain(Dn::camera, "camera", "AWAY", "相机自身的物理状态，只能通过蓝牙广播观测。");
    d.input(In::on, "帧窗口（120 秒）", "窗口内有帧，最新一帧是开机帧");
    d.input(In::off, "帧窗口（120 秒）", "窗口内有帧，最新一帧是关机帧");
    d.input(In::bluetoothWake, "帧窗口（120 秒）", "窗口内有帧，最新一帧是蓝牙唤醒帧");
    d.input(In::away, "帧窗口（120 秒）",
            "窗口内没有帧，且蓝牙链路≠已连接（连着时相机未必发广播，不能当它走了；真走了蓝牙会断）");
    d.input("蓝牙链路→已连接", "蓝牙链路域进入已连接", "我们连上了这台相机");
    d.input("蓝牙链路→无", "蓝牙链路域进入无", "我们的连接结束了（失败、取消或断开）：可能叫醒过它");
    declareNodes(d,
                 {
                     {"AWAY", "远离", "窗口内没有帧。App 刚启动时也在这里。"},
                     {"ON", "开机", "最新一帧是开机帧。"},
                     {"OFF", "关机", "最新一帧是关机帧。"},
                     {"WOKEN", "蓝牙唤醒", "最新一帧是蓝牙唤醒帧。"},
                 });
    // Fixes the column order for the rows below: cell i of a row belongs to n[i]. A node added
    // here needs a cell at the same position in each answers row of this function.
    const std::vector<std::string> n {"AWAY", "ON", "OFF", "WOKEN"};
    answerAll(d, n, In::on, to("ON"));
    answerAll(d, n, In::off, to("OFF"));
    answerAll(d, n, In::bluetoothWake, to("WOKEN"));
    answerAll(d, n, In::away, to("AWAY"));
    // Only the third cell, OFF, moves: connecting to a camera that is off, or ending that
    // connection, may have woken it, so the model assumes it is awake without waiting for a wake
    // frame. ON and WOKEN keep what their frames said.
    answers(d, n, "蓝牙链路→已连接", {ignored(), ignored(), to("WOKEN"), ignored()});
    answers(d, n, "蓝牙链路→无", {ignored(), ignored(), to("WOKEN"), ignored()});
}

void declarePower(System<A>& system)
{
    auto& d = system.domain(Dn::power, "power", "UNKNOWN",
                            "相机是否接着外接电源。只有连着相机时才读得到（CC10，连接期间插拔线会 notify）。");
    d.input(In::charging, "CC10 读数窗口", "窗口内有读数，最新读数是插着电");
    d.input(In::notCharging, "CC10 读数窗口", "窗口内有读数，最新读数是没插电");
    d.input(In::readingsVoid, "软件·连接的动作", "开始探测：只认这次连上读到的值");
    declareNodes(d,
                 {
                     {"UNKNOWN", "未知", "没有可用的读数：App 刚启动，或探测开始时作废了旧读数。"},
                     {"CHARGING", "充电", "最新读数是插着电。"},
                     {"NOT_CHARGING", "未充电", "最新读数是没插电。"},
                 });
    const std::vector<std::string> n {"UNKNOWN", "CHARGING", "NOT_CHARGING"};
    answerAll(d, n, In::charging, to("CHARGING"));
    answerAll(d, n, In::notCharging, to("NOT_CHARGING"));
    // Rule 5 emits this when a probe starts. Without it, a reading from an earlier connection
    // would satisfy "电源∈充电|未充电" in P4 at once and the probe would end before reading anything.
    answerAll(d, n, In::readingsVoid, to("UNKNOWN"));
}

void declareLAN(System<A>& system)
{
    auto& d = system.domain(
        Dn::lan, "lan", "NEVER",
        "相机有没有在家里的局域网上回应 SSDP（需要用户开了 PC 遥控）。没有回应不能证明不可达；但「还没问过」和「问了没回」要分开："
        "刚启动还没搜过时，会话要等第一轮结果，否则会抢先走热点、把相机踢出家里的网络。");
    d.input(In::answering, "SSDP 应答窗口（90 秒）", "窗口内有这台相机的回应");
    d.input(In::silent, "SSDP 应答窗口（90 秒）", "搜过，窗口内没有这台相机的回应");
    d.input("传输链路→建立中·热点", "传输链路域进入建立中·热点", "要开相机热点了：相机会离开家里的网络，立刻清空窗口");
    d.input("相机→开机", "相机域进入开机", "新开机：之前的应答作废，重新搜一轮");
    d.input(In::searchStarted, "SSDP", "新一轮搜索发出");
    d.input(In::searchAnswered, "SSDP", "这一轮搜索里有这台相机的回应");
    d.input(In::searchSilent, "SSDP", "这一轮搜索结束，没有这台相机的回应");
    d.input(In::joinTimeout, "计时", "开机 30 秒还没回应：它不会进 WLAN（没开 PC 遥控或没配网络）");
    d.input("相机→关机", "相机域离开开机", "它不会再连上 WLAN 了");
    d.input("相机→蓝牙唤醒", "相机域离开开机", "它不会再连上 WLAN 了");
    d.input("相机→远离", "相机域离开开机", "它不会再连上 WLAN 了");
    d.input(In::networkReady, "网络设置机器的动作", "网络设置在局域网上找到了这台开着的相机");
    declareNodes(d,
                 {
                     {"NEVER", "未搜过", "App 刚启动，第一轮搜索还没出结果。"},
                     {"JUST_ON", "刚开机", "相机刚进入开机，开机之后的搜索还没开始。"},
                     {"FIRST_SEARCH", "首轮搜索中", "开机之后的第一轮搜索已经发出，结果还没出来。"},
                     {"WAITING", "等待接入",
                      "不允许热点时，刚开机第一轮没搜到：给它时间连上家里的 WLAN，这期间不说它不在网络上。"},
                     {"SILENT", "无应答", "搜过了没回应；或者知道它离开了网络（开了热点）；或者开机后等过了没连上。"},
                     {"ANSWERING", "有应答", "窗口内有回应，记着它的地址。"},
                 });
    const std::string note1 = "窗口的结论可能来自开机之前的搜索";
    const std::string note2 = "这一轮在开机之前就开始了";
    const std::string note3 = "等已经发出的那一轮";
    const std::string note4 = "只有刚开机要看单独一轮";
    const std::string note5 = "窗口的结论会跟上";
    const std::string note6 = "等待期间没回应是正常的，等计时到";
    const std::string note7 = "应答窗口自己会过期";
    const std::string note8 = "第一轮搜索的结果会跟上";
    const std::string note9 = "已经在等开机之后的搜索";
    const std::string note10 = "已经在网上";
    // The usual path after the camera turns on is JUST_ON, then FIRST_SEARCH when a search is
    // sent, then ANSWERING or WAITING by its result. Connection rules test for 有应答 or 无应答, so they
    // hold still in the four other nodes.
    const std::vector<std::string> n {"NEVER", "JUST_ON", "FIRST_SEARCH", "WAITING", "SILENT", "ANSWERING"};
    // The answer window spans 90 seconds and may still hold replies from before the camera turned
    // on, so JUST_ON and FIRST_SEARCH do not trust it. From WAITING on, an answer is taken at
    // once.
    answers(d, n, In::answering,
            {to("ANSWERING"), ignored(note1), ignored(note1), to("ANSWERING"), to("ANSWERING"), to("ANSWERING")});
    // WAITING ignores silence, because a camera still joining the network is expected to be
    // silent. In::joinTimeout is what ends the wait when no answer comes.
    answers(d, n, In::silent,
            {to("SILENT"), ignored(note1), ignored(note1), ignored(note6), to("SILENT"), to("SILENT")});
    // Opening the camera's own access point takes it off the home network, so each node goes to
    // SILENT. ANSWERING is the one node that rests on stored answers, and it alone clears them.
    answers(d, n, "传输链路→建立中·热点",
            {to("SILENT"), to("SILENT"), to("SILENT"), to("SILENT"), to("SILENT"), to("SILENT", {A::clearAnswers})});
    // Each node starts over, FIRST_SEARCH included: a search that was sent before this power-on
    // says nothing about the camera now.
    answers(
        d, n, "相机→开机",
        {to("JUST_ON"), to("JUST_ON"), to("JUST_ON"), to("JUST_ON"), to("JUST_ON"), to("JUST_ON", {A::clearAnswers})});
    answers(d, n, In::searchStarted,
            {ignored(note4), to("FIRST_SEARCH"), ignored(note3), ignored(note4), ignored(note4), ignored(note4)});
    // The result of a single search counts in FIRST_SEARCH alone. In JUST_ON it belongs to a
    // search that began before the camera turned on; elsewhere the answer window brings the
    // conclusion.
    answers(d, n, In::searchAnswered,
            {ignored(note5), ignored(note2), to("ANSWERING"), ignored(note5), ignored(note5), ignored(note5)});
    // Silence in the first search leads to WAITING rather than SILENT, so the user is not told
    // that the camera is off the network while it may still be joining.
    answers(d, n, In::searchSilent,
            {ignored(note5), ignored(note2), to("WAITING"), ignored(note5), ignored(note5), ignored(note5)});
    answers(d, n, In::joinTimeout, {ignored(), ignored(), ignored(), to("SILENT"), ignored(), ignored()});
    // A camera that is no longer on will not join the network, so the waiting nodes end in SILENT.
    // NEVER stays, as no search has finished yet, and ANSWERING is left until the window expires
    // and posts In::silent.
    for (const char* left : {"相机→关机", "相机→蓝牙唤醒", "相机→远离"})
        answers(d, n, left, {ignored(), to("SILENT"), to("SILENT"), to("SILENT"), ignored(), ignored(note7)});
    // Sends WAITING and SILENT back to JUST_ON for a fresh search. The same input makes the
    // power-on pending again, and JUST_ON keeps rule 2″ from reporting a missing network on the
    // old silence.
    answers(d, n, In::networkReady,
            {ignored(note8), ignored(note9), ignored(note9), to("JUST_ON"), to("JUST_ON"), ignored(note10)});
    // With the hotspot allowed there is another way to reach the camera, so the wait is cut short.
    // Rules such as 1b accept 无应答 in that case, and the session can start without the 30 seconds.
    d.rule("WAITING", "L1", "SILENT", {"设置·允许热点=开"});
    // Posts In::joinTimeout, which WAITING alone answers with a move, to SILENT.
    d.timer("WAITING", TimerLength::seconds(30), In::joinTimeout, false);
}

void declareTransport(System<A>& system)
{
    auto& d = system.domain(Dn::transport, "transport", "NONE",
                            "会话的数据通道：局域网走 SSH 隧道 + PTP，热点走 CC08 + 加入相机 Wi-Fi + PTP。");
    d.input(In::useLAN, "软件域的动作", "按局域网域的地址建 SSH 隧道、打开 PTP");
    d.input(In::useHotspot, "软件域的动作", "CC08 开相机热点、Mac 加入、打开 PTP");
    d.input(In::built, "执行层报告", "PTP 打开了");
    d.input(In::buildFailed, "执行层报告", "SSH、热点或 PTP 任一步失败");
    d.input(In::dropped, "执行层报告 / 软件域的动作", "通道掉了，或软件主动关闭");
    declareNodes(d,
                 {
                     {"NONE", "无", "没有数据通道。App 刚启动时也在这里。"},
                     {"BUILD_LAN", "建立中·局域网", "正在建 SSH 隧道、打开 PTP。"},
                     {"BUILD_AP", "建立中·热点", "正在开相机热点、加入 Wi-Fi、打开 PTP。"},
                     {"UP_LAN", "已建立·局域网", "PTP 经隧道可用。"},
                     {"UP_AP", "已建立·热点", "PTP 经热点可用。"},
                     {"LAN_FAILED", "局域网失败", "局域网没建起来（隧道已停），等规则决定改走热点还是结束。"},
                 });
    const std::string note1 = "放弃之后才到的旧结果；执行层应随即关掉它";
    const std::string note2 = "放弃之后才到的旧结果";
    const std::string note3 = "已经在建";
    const std::string note4 = "已经建好";
    const std::string note5 = "已经建好时到的旧结果";
    const std::string note6 = "刚失败过，不重试";
    const std::string note7 = "旧结果";
    const std::vector<std::string> n {"NONE", "BUILD_LAN", "BUILD_AP", "UP_LAN", "UP_AP", "LAN_FAILED"};
    // A channel is requested from NONE alone. LAN_FAILED refuses a second LAN attempt, so a failed
    // tunnel cannot be retried in a loop within the same session.
    answers(d, n, In::useLAN,
            {to("BUILD_LAN", {A::requestChannel}), ignored(note3), ignored(note3), ignored(note4), ignored(note4),
             ignored(note6)});
    // Accepted from LAN_FAILED as well as NONE: this is the step by which rules U4′ and B4′ switch
    // a session from the LAN to the hotspot, with a second channel request.
    answers(d, n, In::useHotspot,
            {to("BUILD_AP", {A::requestChannel}), ignored(note3), ignored(note3), ignored(note4), ignored(note4),
             to("BUILD_AP", {A::requestChannel})});
    // The building node remembers which way was taken, so one input serves both: BUILD_LAN becomes
    // UP_LAN and BUILD_AP becomes UP_AP. A result that arrives in NONE belongs to an attempt
    // already given up.
    answers(d, n, In::built, {ignored(note1), to("UP_LAN"), to("UP_AP"), ignored(), ignored(), ignored(note7)});
    // The two failures differ. A LAN failure stops at LAN_FAILED, where the connection rules
    // choose between the hotspot and ending; a hotspot failure has no further way to try and
    // returns to NONE, closing the channel.
    answers(d, n, In::buildFailed,
            {ignored(note2), to("LAN_FAILED"), to("NONE", {A::closeChannel}), ignored(note5), ignored(note5),
             ignored(note7)});
    // Each node ends in NONE, and NONE itself does so without closing anything. That lets rules
    // such as U2 and B2 emit In::dropped without first asking whether a channel exists.
    answers(d, n, In::dropped,
            {to("NONE"), to("NONE", {A::closeChannel}), to("NONE", {A::closeChannel}), to("NONE", {A::closeChannel}),
             to("NONE", {A::closeChannel}), to("NONE", {A::closeChannel})});
}

void declareUser(System<A>& system)
{
    auto& d = system.domain(
        Dn::user, "user", "NONE",
        "用户在 App 里表达的、要等一阵才有结果的意图。立刻生效的命令（断开会话、通知里的「再试着关机」）"
        "落在别的域，不进这里。设置也不进这里：「相机变成开机时连接」是软件域里的边沿触发，只在那一刻连一次。");
    d.input(In::clickConnect, "用户", "点「连接」按钮，或在询问里点「连接」");
    d.input(In::cancel, "用户", "取消连接，或在询问里点「暂不」");
    d.input(In::wantTimeout, "计时", "点连接后 120 秒还没开始连接");
    d.input(In::ask, "软件域的动作", "App 发出「要连接吗」的询问");
    d.input(In::askTimeout, "计时", "发询问后 30 秒没有回答");
    d.input("相机→关机", "相机域进入关机", "询问作废");
    d.input("相机→远离", "相机域进入远离", "询问作废");
    d.input("相机→蓝牙唤醒", "相机域进入蓝牙唤醒", "询问作废");
    d.input(In::connectionStarted, "软件域的动作", "软件开始连接这台相机");
    declareNodes(d,
                 {
                     {"NONE", "无", "没有待处理的意图。App 刚启动时也在这里。"},
                     {"WANT", "想连", "用户要连，还没开始连。"},
                     {"ASKING", "询问中", "App 问了「要连接吗」，等用户回答。"},
                 });
    const std::vector<std::string> n {"NONE", "WANT", "ASKING"};
    // Used for each way a question ends without a yes: declined, unanswered for 30 seconds, or
    // overtaken by events. The notice is taken back with it.
    const Answer withdrawn = to("NONE", {A::withdrawNotice});
    answers(d, n, In::clickConnect, {to("WANT"), to("WANT"), to("WANT", {A::withdrawNotice})});
    answers(d, n, In::cancel, {ignored(), to("NONE"), withdrawn});
    // Reports that the camera was not found. This covers a wish for a camera that stays away,
    // since no IDLE rule connects while the camera is 远离.
    answers(d, n, In::wantTimeout, {ignored(), to("NONE", {A::notifyNotFound}), ignored()});
    // A wish already expressed makes the question pointless, so WANT keeps its node.
    answers(d, n, In::ask, {to("ASKING"), ignored("已经想连，不用再问"), to("ASKING")});
    answers(d, n, In::askTimeout, {ignored(), ignored(), withdrawn});
    // A question concerns a camera that is on, so each of the three ways to leave 开机 withdraws it.
    // Together they keep the invariant that 询问中 implies 相机=开机. WANT is untouched, because the user
    // may want a camera that is off.
    answers(d, n, "相机→关机", {ignored(), ignored(), withdrawn});
    answers(d, n, "相机→远离", {ignored(), ignored(), withdrawn});
    answers(d, n, "相机→蓝牙唤醒", {ignored(), ignored(), withdrawn});
    // Ends the wish once a rule has acted on it. The rules that test "用户=想连" and start or continue
    // a session emit this, or they would match again in the next state.
    answers(d, n, In::connectionStarted, {ignored(), to("NONE"), withdrawn});
    d.timer("WANT", TimerLength::seconds(120), In::wantTimeout, false);
    d.timer("ASKING", TimerLength::seconds(30), In::askTimeout, false);
}

void declareSettings(System<A>& system)
{
    using Settings = CameraWords::Settings;
    // The flag is the start value: on for the two connecting settings, off for the other three.
    // settingDomain also registers the English names of both inputs, which is why
    // declareEnglishNames does not list them.
    CameraModel::settingDomain(system, Settings::connectOnPowerOn, "ConnectOnPowerOn", true,
                               "软件域用：相机域从非开机变成开机的那一刻，开着就连一次，关着就发询问。");
    CameraModel::settingDomain(system, Settings::connectOnDemand, "ConnectOnDemand", true,
                               "软件域用：有照片在等下载时，开着就连，关着就发询问。");
    CameraModel::settingDomain(system, Settings::backupWhileCharging, "BackupWhileCharging", false,
                               "软件域用：允许探测关机的相机，插着电时备份。");
    CameraModel::settingDomain(system, Settings::autoImport, "AutoImport", false, "会话用：列卡时把新照片排成用户项。");
    CameraModel::settingDomain(
        system, Settings::hotspot, "Hotspot", false,
        "软件域用：允许让相机开自己的热点、Mac 用 Wi-Fi 加入。只有 Wi-Fi 的 Mac 加入后就断网了，所以默认关。"
        "关着时只走局域网，也不叫醒关着的相机（叫醒的相机进不了 WLAN）。");
}

void declareBacklog(System<A>& system)
{
    auto& d = system.domain(
        Dn::backlog, "backlog", "UNKNOWN",
        "这台相机卡上有没有还没进存储库的照片。软件域用它决定要不要探测、插电时要不要备份、会话什么时候可以结束。");
    d.input(In::listedMissing, "会话列卡后和库对比", "卡上有照片还没进存储库");
    d.input(In::listedComplete, "会话列卡后和库对比", "卡上的照片都已经在存储库里");
    d.input(In::filled, "下载完成", "卡上已没有缺的照片");
    d.input("相机→开机", "相机域进入开机", "用户可能拍了照（换卡一般在关机时做，换完开机拍照时也会触发）");
    d.input(In::switchVault, "存储库域的动作", "对比的对象换了，清回起点");
    d.input(In::mayHaveShot, "软件·连接的动作", "用户开过机、现在关了：开着的时候可能拍了照，会话列卡是在刚开机时");
    d.input("相机→远离", "相机域进入远离", "带出去了：外面可能开机拍过照，回来时不一定看得到开机帧");
    declareNodes(d,
                 {
                     {"UNKNOWN", "未知", "还没列过卡，或者列卡之后卡上可能多了新照片。App 刚启动时也在这里。"},
                     {"SOME", "有", "列过卡，卡上有照片还没进存储库。"},
                     {"NONE", "无", "列过卡，卡上的照片都已经在存储库里。"},
                 });
    const std::vector<std::string> n {"UNKNOWN", "SOME", "NONE"};
    // A listing replaces whatever was believed before, so both results apply from each node.
    answerAll(d, n, In::listedMissing, to("SOME"));
    answerAll(d, n, In::listedComplete, to("NONE"));
    // Finished downloads prove the card complete only when a listing had found missing photos. In
    // UNKNOWN no listing backs the claim, so the input is ignored there.
    answers(d, n, In::filled, {ignored("没列过卡就没有要补的"), to("NONE"), ignored()});
    // From here on, each of these events could mean new photos or another vault to compare with.
    // UNKNOWN counts as possibly missing, since rules 5, W8 and P3 ask for "数据·待备份≠无" and not for
    // 有.
    answerAll(d, n, "相机→开机", to("UNKNOWN"));
    answerAll(d, n, In::switchVault, to("UNKNOWN"));
    answerAll(d, n, In::mayHaveShot, to("UNKNOWN"));
    answerAll(d, n, "相机→远离", to("UNKNOWN"));
}

void declareWasOn(System<A>& system)
{
    auto& d = system.domain(Dn::wasOn, "wasOn", "NO", "相机这次关机之前，用户有没有开过机。");
    d.input("相机→开机", "相机域进入开机", "用户拨开了开关");
    d.input(In::recorded, "软件·连接的动作", "关机后已经把待备份改成未知");
    declareNodes(d,
                 {
                     {"NO", "否", "没有开过，或已经记下。App 刚启动时也在这里。"},
                     {"YES", "是", "开过机，还没在关机后记下。"},
                 });
    const std::vector<std::string> n {"NO", "YES"};
    // Remembers that the user had the camera on until it is off or away. Rule 4′ then emits
    // In::mayHaveShot together with In::recorded, so the backlog is set to UNKNOWN once per
    // power-on and not again and again while the camera stays off.
    answerAll(d, n, "相机→开机", to("YES"));
    answers(d, n, In::recorded, {ignored(), to("NO")});
}

void declareUserItems(System<A>& system)
{
    auto& d = system.domain(Dn::userItems, "userItems", "EMPTY",
                            "这台相机排着等下载的照片里，用户要的那些：亲手挑的、自动导入的。");
    d.input(In::userQueued, "用户", "用户在 App 里挑了这台相机的照片下载");
    d.input(In::autoImported, "列卡结果", "自动导入新照片开着，列卡发现了新照片");
    d.input(In::readBackUserItems, "启动 / 切换存储库", "存储库里有没下完的用户项");
    d.input(In::userItemsCleared, "下载完成或被移出", "已没有用户项");
    d.input(In::switchVault, "存储库域的动作", "队列属于存储库，换了就清空，再读回新存储库的");
    declareNodes(d,
                 {
                     {"EMPTY", "空", "没有用户项。App 刚启动时也在这里。"},
                     {"PENDING", "非空", "有用户项等下载。"},
                 });
    const std::vector<std::string> n {"EMPTY", "PENDING"};
    answerAll(d, n, In::userQueued, to("PENDING"));
    answerAll(d, n, In::autoImported, to("PENDING"));
    answerAll(d, n, In::readBackUserItems, to("PENDING"));
    // Entering EMPTY is an input of its own, "数据·用户项→空". The pending queue and the queue retry
    // both take it to drop what they hold, because nothing is left to connect for.
    answerAll(d, n, In::userItemsCleared, to("EMPTY"));
    answerAll(d, n, In::switchVault, to("EMPTY"));
}

void declareBackupItems(System<A>& system)
{
    auto& d = system.domain(Dn::backupItems, "backupItems", "UNQUEUED",
                            "这台相机排着等下载的照片里，充电备份排进来的那些。拔线时整批撤掉（规则 3）。");
    d.input(In::queueBackup, "软件·连接的动作", "插着电：把卡上缺的全排进来");
    d.input(In::readBackBackupItems, "启动 / 切换存储库", "存储库里有没下完的备份项");
    d.input(In::dropBackupItems, "软件·连接的动作", "拔线了：撤掉后可以重新排");
    d.input(In::backupItemsCleared, "下载完成", "排进来的都处理完了（成功或跳过）");
    d.input(In::switchVault, "存储库域的动作", "队列属于存储库，换了就清空，再读回新存储库的");
    d.input("软件·连接→空闲", "软件·连接进入空闲", "会话结束");
    d.input("软件·连接→送回睡眠", "软件·连接进入送回睡眠", "会话结束");
    declareNodes(d,
                 {
                     {"UNQUEUED", "未排", "这次会话还没排过备份。App 刚启动时也在这里。"},
                     {"PENDING", "非空", "有备份项等下载。"},
                     {"DONE", "已排完", "排过，处理完了。"},
                 });
    const std::vector<std::string> n {"UNQUEUED", "PENDING", "DONE"};
    // DONE refuses to queue again within the session. If photos are still missing at that point,
    // rule B16 ends the session as incomplete instead of downloading the same failures over and
    // over.
    answers(d, n, In::queueBackup, {to("PENDING"), to("PENDING"), ignored("这次会话已经排过")});
    answerAll(d, n, In::readBackBackupItems, to("PENDING"));
    // Dropping returns to UNQUEUED, unlike finishing, which gives DONE. A camera plugged in again
    // during the same session can therefore have its backup queued once more.
    answerAll(d, n, In::dropBackupItems, to("UNQUEUED"));
    answers(d, n, In::backupItemsCleared, {ignored(), to("DONE"), ignored()});
    answerAll(d, n, In::switchVault, to("UNQUEUED"));
    // The end of a session makes a finished or unused queue ready for the next one. Items still
    // waiting are kept as PENDING.
    answers(d, n, "软件·连接→空闲", {to("UNQUEUED"), ignored("还排着的项留着"), to("UNQUEUED")});
    answers(d, n, "软件·连接→送回睡眠", {to("UNQUEUED"), ignored("还排着的项留着"), to("UNQUEUED")});
}

void declareVault(System<A>& system)
{
    auto& d = system.domain(
        Dn::vault, "vault", "UNAVAILABLE",
        "当前存储库能不能写：外接硬盘或 SMB 共享有没有挂着、身份标记对不对。全局只有一个，不属于某一台相机。");
    d.input(In::available, "挂载检查", "卷挂着，身份标记和记录的一致");
    d.input(In::unavailable, "挂载检查", "卷不在，或身份不符");
    d.input(In::switchVault, "用户", "在设置里换了一个存储库");
    declareNodes(d,
                 {
                     {"UNAVAILABLE", "不可用", "还没确认能写。App 刚启动、刚切换时也在这里，等检查结果。"},
                     {"AVAILABLE", "可用", "确认能写。"},
                 });
    const std::vector<std::string> n {"UNAVAILABLE", "AVAILABLE"};
    answerAll(d, n, In::available, to("AVAILABLE"));
    answerAll(d, n, In::unavailable, to("UNAVAILABLE"));
    // Leaves the vault unavailable until a check confirms the new one, even if the old one was
    // usable. In::switchVault is also taken by the backlog, both item queues and the readback
    // domain, which go back to their start nodes.
    answerAll(d, n, In::switchVault, to("UNAVAILABLE", {A::resetCameras}));
}

void declareQueueReadback(System<A>& system)
{
    auto& d = system.domain(Dn::queueReadback, "queueReadback", "UNREAD", "当前存储库里没下完的队列有没有读回来。");
    d.input("存储库→可用", "存储库域进入可用", "存储库能用了：开始读队列");
    d.input(In::readBackDone, "执行层报告", "队列读完了（用户项、备份项各自作为「读回…」进来）");
    d.input(In::switchVault, "用户", "换了存储库：重新读");
    declareNodes(d,
                 {
                     {"UNREAD", "未读", "还没读。App 刚启动、刚切换存储库时也在这里。"},
                     {"READING", "读取中", "正在读。"},
                     {"READ", "已读", "读过了；存储库掉了又回来也不重读。"},
                 });
    const std::vector<std::string> n {"UNREAD", "READING", "READ"};
    // A vault that becomes usable again during reading leads to READING once more, but after READ
    // it is not read a second time. In::switchVault is what allows another reading.
    answers(d, n, "存储库→可用", {to("READING"), to("READING"), ignored("已经读过")});
    answers(d, n, In::readBackDone, {ignored(), to("READ"), ignored()});
    answerAll(d, n, In::switchVault, to("UNREAD"));
}

void declareBluetoothLink(System<A>& system)
{
    auto& d = system.domain(Dn::bluetoothLink, "bluetoothLink", "NONE", "我们到这台相机的蓝牙连接。");
    d.input(In::dial, "软件域的动作", "软件开始连接这台相机");
    d.input(In::linkUp, "执行层报告", "连接成功，且 CC10 订阅成功");
    d.input(In::linkFailed, "执行层报告", "超时，或 CC10 订阅失败");
    d.input(In::hangUp, "执行层报告 / 软件域的动作", "连接掉了，或软件主动断开");
    d.input(In::pairingLost, "执行层报告", "连接被相机拒绝：它删掉了这台 Mac 的注册（CBError 14，10-17 实测）");
    declareNodes(d,
                 {
                     {"NONE", "无", "没有到这台相机的蓝牙连接。App 刚启动时也在这里。"},
                     {"CONNECTING", "连接中", "发起了连接，还没有结果。"},
                     {"CONNECTED", "已连接", "连上了，CC10 已订阅。"},
                 });
    const std::string note1 = "放弃之后才到的旧结果；执行层应随即断开它";
    const std::string note2 = "放弃之后才到的旧结果";
    const std::string note3 = "已经在连";
    const std::string note4 = "已经连着时到的旧结果";
    const std::string note5 = "已经连着";
    const std::vector<std::string> n {"NONE", "CONNECTING", "CONNECTED"};
    answers(d, n, In::dial, {to("CONNECTING"), ignored(note3), ignored(note5)});
    // Results matter while CONNECTING. In NONE they come from an attempt that was given up
    // meanwhile, and moving to CONNECTED would claim a link that no rule is using.
    answers(d, n, In::linkUp, {ignored(note1), to("CONNECTED"), to("CONNECTED")});
    answers(d, n, In::linkFailed, {ignored(note2), to("NONE"), ignored(note4)});
    // Valid from each node, so rules can emit it whether the link is up, being made or already
    // gone.
    answerAll(d, n, In::hangUp, to("NONE"));
    // Ends the attempt like any other failure. The pairing domain takes the same input and moves
    // to LOST, which blocks the rules that require "软件·配对=有效".
    answers(d, n, In::pairingLost, {ignored(note2), to("NONE"), ignored(note4)});
}

void declareDebt(System<A>& system)
{
    auto& d = system.domain(Dn::debt, "debt", "NONE",
                            "我们叫醒了它、还没送回睡眠。和「在做什么」正交：会话中、空闲时都可能欠账。");
    d.input(In::owe, "软件·连接的动作", "开始连接一台关着的相机；或我们拿着连接时它变成蓝牙唤醒");
    d.input(In::settled, "软件·连接的动作", "它真正关机了，我们也已经放手");
    d.input("相机→开机", "相机域进入开机", "用户拨开了开关：相机交给用户");
    d.input(In::sleepFailed, "送回睡眠的动作", "3 次都没等到关机帧");
    d.input(In::retryOff, "用户", "点通知里的「再试着关机」");
    declareNodes(d,
                 {
                     {"NONE", "无", "不欠。App 刚启动时也在这里（欠账不跨重启保存）。"},
                     {"OWED", "有", "我们叫醒了它，结束时要送回睡眠。"},
                     {"STUCK", "送不回", "送回睡眠重试用尽：常驻通知，这台相机不再自动叫醒。"},
                 });
    const std::vector<std::string> n {"NONE", "OWED", "STUCK"};
    // A new reason to owe also applies to STUCK: the camera returns to OWED, and the standing
    // notice goes, since sending it back to sleep will be tried again.
    answers(d, n, In::owe, {to("OWED"), to("OWED"), to("OWED", {A::withdrawNotice})});
    // Of the nodes that owe something, STUCK alone has a standing notice, so only its cell
    // withdraws one. The row for "相机→开机" follows the same pattern.
    answers(d, n, In::settled, {ignored(), to("NONE"), to("NONE", {A::withdrawNotice})});
    answers(d, n, "相机→开机", {ignored(), to("NONE"), to("NONE", {A::withdrawNotice})});
    // The notice goes out on the way from OWED to STUCK; a further failure in STUCK does not
    // repeat it.
    answers(d, n, In::sleepFailed, {ignored(), to("STUCK", {A::notifyLeftOn}), to("STUCK")});
    // Brings STUCK back to OWED. If the camera is still 蓝牙唤醒, rule 4 then enters SLEEP again with
    // a new set of rounds.
    answers(d, n, In::retryOff, {ignored(), ignored(), to("OWED", {A::withdrawNotice})});
}

void declarePowerOnPending(System<A>& system)
{
    auto& d = system.domain(Dn::powerOnPending, "powerOnPending", "NONE",
                            "相机进入开机后，或刚设置好网络后，「相机变成开机时连接」还没处理（连接或发询问）。");
    d.input("相机→开机", "相机域进入开机", "不管软件此刻在做什么");
    d.input(In::networkReady, "网络设置机器的动作", "网络设置在局域网上找到了这台开着的相机");
    d.input(In::onHandled, "软件·连接的动作", "已经连接或发了询问");
    d.input("相机→关机", "相机域进入关机", "还没处理就离开了开机");
    d.input("相机→远离", "相机域进入远离", "还没处理就离开了开机");
    d.input("相机→蓝牙唤醒", "相机域进入蓝牙唤醒", "还没处理就离开了开机");
    declareNodes(d,
                 {
                     {"NONE", "无", "没有要处理的开机。"},
                     {"PENDING", "待处理", "相机开机了，还没处理。"},
                 });
    const std::vector<std::string> n {"NONE", "PENDING"};
    // Records the power-on whatever the connection domain is doing. It stays pending until a rule
    // connects, asks, or finds it cannot connect, or until the camera is no longer on.
    answerAll(d, n, "相机→开机", to("PENDING"));
    answerAll(d, n, In::networkReady, to("PENDING"));
    answers(d, n, In::onHandled, {ignored(), to("NONE")});
    answers(d, n, "相机→关机", {ignored(), to("NONE")});
    answers(d, n, "相机→远离", {ignored(), to("NONE")});
    answers(d, n, "相机→蓝牙唤醒", {ignored(), to("NONE")});
}

void declareQueuePending(System<A>& system)
{
    auto& d = system.domain(Dn::queuePending, "queuePending", "NONE",
                            "用户亲手把照片排进队列后，「按需连接」还没处理（连接或发询问）。");
    d.input(In::userQueued, "用户", "用户在 App 里挑了这台相机的照片下载");
    d.input(In::queueHandled, "软件·连接的动作", "已经连接或发了询问");
    d.input("数据·用户项→空", "用户项域进入空", "还没处理就空了（取消了，或别的会话下完了）");
    d.input(In::requeue, "软件·连接的动作", "通道丢了，或冷却后的重试到了：还等着的用户项再按需连接一次");
    declareNodes(d,
                 {
                     {"NONE", "无", "没有要处理的排队。"},
                     {"PENDING", "待处理", "用户排了队，还没处理。"},
                 });
    const std::vector<std::string> n {"NONE", "PENDING"};
    answerAll(d, n, In::userQueued, to("PENDING"));
    // Emitted by the rules that connect or ask on demand, and by U8 and B11, where a session is
    // already running and the new items need no connection of their own.
    answers(d, n, In::queueHandled, {ignored(), to("NONE")});
    answers(d, n, "数据·用户项→空", {ignored(), to("NONE")});
    // The machine raises the queue again in its own word, not the user's: the user's word also
    // gives the queue retry back, and emitted inputs reach every domain that takes them.
    answerAll(d, n, In::requeue, to("PENDING"));
}

void declareWatchCooldown(System<A>& system)
{
    auto& d = system.domain(Dn::watchCooldown, "watchCooldown", "NONE",
                            "监听的蓝牙连接掉了而相机还开着：30 秒内不再建立监听，免得无限重试。");
    d.input(In::cooldownStarted, "软件·连接的动作", "监听的连接掉了");
    d.input(In::cooldownEnded, "计时", "冷却开始后 30 秒");
    declareNodes(d,
                 {
                     {"NONE", "无", "可以建立监听。"},
                     {"COOLING", "冷却中", "30 秒内不建立监听。"},
                 });
    const std::vector<std::string> n {"NONE", "COOLING"};
    answerAll(d, n, In::cooldownStarted, to("COOLING"));
    answers(d, n, In::cooldownEnded, {ignored(), to("NONE")});
    // Two rules wait for the end of these 30 seconds: rule 6, which starts a watch, and 2′·retry,
    // which spends the retry owed to waiting user items.
    d.timer("COOLING", TimerLength::seconds(30), In::cooldownEnded, false);
}

// One retry per queued batch: a channel that cannot be built while user items wait is tried once
// more after the watch cooldown, and not again, so a camera that keeps refusing is not asked every
// 30 seconds (each attempt over its access point takes this computer off its own network). Only
// while connecting on demand is on: with it off the retry would only ask the user once more.
void declareQueueRetry(System<A>& system)
{
    auto& d = system.domain(Dn::queueRetry, "queueRetry", "NONE",
                            "用户项在等而通道没建起来：监听冷却结束后再按需连接一次，只一次，免得每 30 秒重试下去。");
    d.input(In::oweRetry, "软件·连接的动作", "通道没建起来，用户项还在等");
    d.input(In::spendRetry, "软件·连接的动作", "冷却结束，再按需连接了一次");
    d.input(In::userQueued, "用户", "用户又挑了照片下载：这一批有自己的一次重试");
    d.input("数据·用户项→空", "用户项域进入空", "没有在等的用户项了");
    d.input("软件·会话阶段→工作", "会话阶段域进入工作", "通道建好并开工了：以后再掉有自己的一次重试");
    d.input("设置·按需连接→关", "按需连接进入关", "不再按需连接：重试只会再问用户一次，不欠");
    declareNodes(d,
                 {
                     {"NONE", "无", "没有欠着的重试。"},
                     {"OWED", "欠着", "通道没建起来，用户项还在等：监听冷却结束后再按需连接一次。"},
                     {"SPENT", "用过", "这一批的重试用过了：再建不起来就结束，等用户再排队、相机再开机或别的规则。"},
                 });
    const std::vector<std::string> n {"NONE", "OWED", "SPENT"};
    // A failed channel turns NONE into OWED and the retry turns that into SPENT. If the second
    // attempt fails too, the rules marked waiting no longer match, as they require "软件·排队重试≠用过",
    // and the session ends without another try.
    answers(d, n, In::oweRetry, {to("OWED"), ignored("已经欠着"), ignored("这一批已经重试过")});
    answers(d, n, In::spendRetry, {ignored(), to("SPENT"), ignored()});
    // Each of these closes the batch: new items were picked, none are left, or a channel got as
    // far as work. The next failure may then owe a retry again.
    for (const char* reset : {In::userQueued, "数据·用户项→空", "软件·会话阶段→工作"})
        answers(d, n, reset, {ignored(), to("NONE"), to("NONE")});
    // A spent retry stays spent: switching connecting on demand off and on again owes the batch
    // no second one.
    answers(d, n, "设置·按需连接→关", {ignored(), to("NONE"), ignored("这一批已经重试过")});
}

void declareSendBack(System<A>& system)
{
    auto& d = system.domain(Dn::sendBack, "sendBack", "NONE",
                            "送回睡眠进行到第几轮、哪个阶段：连上 → 发 CC02 → 断开 → 等关机帧，最多 3 轮。"
                            "连接失败也算用掉一轮、同样进入等待，免得失败后马上重连陷入死循环。");
    d.input(In::startSendBack, "软件·连接的动作", "刚进入送回睡眠");
    d.input("蓝牙链路→无", "蓝牙链路域进入无", "发完 CC02 主动断开，或连接失败");
    d.input(In::waitTimeout, "计时", "进入等待后 45 秒还没看到关机帧");
    d.input(In::end, "软件·连接的动作", "离开送回睡眠");
    // Grows beside the node declarations and has to keep their order, since the rows below are
    // matched to it by position.
    std::vector<std::string> n {"NONE"};
    d.node("NONE", "无", "没在送回睡眠。", Node::Status::done);
    // Each round adds a DIAL and a WAIT node. With NONE before and FAILED after them that makes
    // eight ids, the width of the rows below; another number of rounds would need wider rows and
    // more names in rules S3′, S5 and S6.
    for (int round = 1; round <= 3; ++round) {
        const std::string r = std::to_string(round);
        d.node("DIAL" + r, "第" + r + "次·连接", "这一轮正在连接，或已连上、准备发 CC02。", Node::Status::done);
        d.node("WAIT" + r, "第" + r + "次·等待", "这一轮的 CC02 发完了（或连接失败），等关机帧，最多 45 秒。",
               Node::Status::done);
        n.push_back("DIAL" + r);
        n.push_back("WAIT" + r);
    }
    d.node("FAILED", "失败", "3 轮都没等到关机帧。", Node::Status::done);
    n.push_back("FAILED");
    // Rows by input; columns NONE, DIAL1, WAIT1, DIAL2, WAIT2, DIAL3, WAIT3, FAILED.
    answers(d, n, In::startSendBack,
            {to("DIAL1"), ignored(), ignored(), ignored(), ignored(), ignored(), ignored(), ignored()});
    // The link falling back to 无 ends the dialling step in both cases: after CC02 was sent, when
    // S6 hangs up, and after a dial that failed. Either way the round goes on to its wait, so a
    // failed dial is not repeated at once.
    answers(d, n, "蓝牙链路→无",
            {ignored(), to("WAIT1"), ignored(), to("WAIT2"), ignored(), to("WAIT3"), ignored(), ignored()});
    // WAIT1 leads to DIAL2, WAIT2 to DIAL3 and WAIT3 to FAILED. Success does not appear here: once
    // the camera is off, S0 settles the debt and S1 leaves SLEEP, emitting In::end.
    answers(d, n, In::waitTimeout,
            {ignored(), ignored(), to("DIAL2"), ignored(), to("DIAL3"), ignored(), to("FAILED"), ignored()});
    answerAll(d, n, In::end, to("NONE"));
    // The three waits share one input; the node that holds when it arrives decides what comes
    // next. The waits alone can take 3 * 45 = 135 seconds.
    for (int round = 1; round <= 3; ++round)
        d.timer("WAIT" + std::to_string(round), TimerLength::seconds(45), In::waitTimeout, false);
}

// The probe ladder: the name of each cooldown level and its minutes, before the stop level.
std::vector<std::pair<std::string, double>> probeLadder(bool shortLadder)
{
    // Three levels last 60 minutes each and carry different names, because each becomes a node of
    // its own and conditions address nodes by name.
    const std::vector<std::pair<std::string, double>> full {
        {"10 分钟", 10}, {"15 分钟", 15}, {"22.5 分钟", 22.5},     {"34 分钟", 34},
        {"51 分钟", 51}, {"60 分钟", 60}, {"60 分钟·第 2 次", 60}, {"60 分钟·第 3 次", 60},
    };
    // Picks the 10-minute and the first 60-minute entry by position, so the indices must follow if
    // the list above changes. The levels are then L1 and L2, with L3 as the stop.
    if (shortLadder)
        return {full[0], full[5]};
    return full;
}

// One past the last cooldown level: L9 for the full ladder of eight, L3 for the short one. The
// nodes and the timer lengths both take the id from here, so they agree.
std::string stopLevel(const std::vector<std::pair<std::string, double>>& ladder)
{
    return levelID(ladder.size() + 1);
}

// Seconds by level id, for the two cooldown timers that read the probe level.
std::map<std::string, double> levelSeconds(const std::vector<std::pair<std::string, double>>& ladder)
{
    std::vector<std::pair<std::string, double>> levels = CameraModel::ladderSeconds(ladder);
    // The stop level needs a length too. It ends probing, but a backup cooldown can still run
    // while it holds, and System::validate reports a node without a time.
    levels.emplace_back(stopLevel(ladder), 3600);
    std::map<std::string, double> seconds;
    // emplace refuses a second entry for an id, and the refusal is treated as a fault instead of
    // silently keeping the first length.
    for (const auto& [id, length] : levels)
        if (!seconds.emplace(id, length).second)
            declarationFault("camera model: the probe level " + id + " is given twice");
    return seconds;
}

void declareProbeCooldown(System<A>& system, const std::map<std::string, double>& seconds)
{
    auto& d = system.domain(Dn::probeCooldown, "probeCooldown", "NONE",
                            "刚探测过（或刚监听完），冷却期间不再探测。时长取当前档位。");
    d.input(In::probeCooldownStarted, "软件·连接的动作", "一次探测结束；或监听中相机被拨关");
    d.input(In::probeCooldownEnded, "计时", "冷却时长到了（按档位）");
    declareNodes(d,
                 {
                     {"NONE", "无", "可以探测。"},
                     {"COOLING", "冷却中", "不探测。"},
                 });
    const std::vector<std::string> n {"NONE", "COOLING"};
    // Starting again while already COOLING does not enter a new node, so the action asks for the
    // time to be measured afresh. Coming from NONE, the timer begins with the node.
    answers(d, n, In::probeCooldownStarted, {to("COOLING"), to("COOLING", {A::restartTimer})});
    answers(d, n, In::probeCooldownEnded, {ignored(), to("NONE")});
    // The length is looked up by the node that the probe level holds: 600 seconds at L1, 900 at
    // L2, 3600 at the stop. The end of this cooldown also raises that level.
    d.timer("COOLING", TimerLength::byState(Dn::probeLevel, seconds), In::probeCooldownEnded, false);
}

void declareProbeLevel(System<A>& system, const std::vector<std::pair<std::string, double>>& ladder)
{
    auto& d = system.domain(
        Dn::probeLevel, "probeLevel", "L1",
        "下一次探测冷却的时长。每次冷却结束升一档，到 60 分钟后再两次就停；用户开机或相机离开后回到第一档。");
    d.input(In::probeCooldownEnded, "计时", "冷却结束：升一档");
    d.input(In::backupCooldownEnded, "计时", "冷却结束：升一档");
    d.input("相机→开机", "相机域进入开机", "用户用过相机：回到第一档");
    d.input("相机→远离", "相机域进入远离", "相机离开过：回来后从第一档开始");
    std::vector<std::string> n;
    // i counts from 1 for the ids, hence ladder[i - 1]: L1 is shown as "10 分钟". The order of n is
    // the order of climbing, which the move loop below relies on.
    for (std::size_t i = 1; i <= ladder.size(); ++i) {
        const std::string level = std::to_string(i);
        d.node(levelID(i), ladder[i - 1].first, "第 " + level + " 档。", Node::Status::done);
        n.push_back(levelID(i));
    }
    // Added after the ladder so that it is the top of n. Rule 5 asks for "软件·探测档位≠停", so no probe
    // starts while this node holds.
    d.node(stopLevel(ladder), "停", "不再探测，直到用户开机或相机远离后回来。", Node::Status::done);
    n.push_back(stopLevel(ladder));
    for (std::size_t i = 0; i < n.size(); ++i) {
        // The index is capped at the last entry. In the full ladder, index 0 leads to L2, index 7
        // to the stop L9, and index 8 stays at L9.
        const std::string& higher = n[std::min(i + 1, n.size() - 1)];
        // Probe and backup cooldowns climb the same ladder, so failed backups also lengthen the
        // pause before the next probe, and the other way round.
        d.move(n[i], In::probeCooldownEnded, higher);
        d.move(n[i], In::backupCooldownEnded, higher);
        d.move(n[i], "相机→开机", "L1");
        d.move(n[i], "相机→远离", "L1");
    }
}

void declareBackupCooldown(System<A>& system, const std::map<std::string, double>& seconds)
{
    auto& d = system.domain(Dn::backupCooldown, "backupCooldown", "NONE",
                            "自动备份失败过，冷却期间不再自动开备份。时长取探测档位。");
    d.input(In::backupCooldownStarted, "软件·连接的动作", "备份会话失败（通道建不起来、掉了、有照片没备份成）");
    d.input(In::backupCooldownEnded, "计时", "冷却时长到了（按档位）");
    declareNodes(d,
                 {
                     {"NONE", "无", "可以自动开备份。"},
                     {"COOLING", "冷却中", "不自动开备份。"},
                 });
    const std::vector<std::string> n {"NONE", "COOLING"};
    // Holds back rules W8, W8′ and P3, which start a backup by themselves. As with the probe
    // cooldown, a repeated start while COOLING asks for the time to begin again.
    answers(d, n, In::backupCooldownStarted, {to("COOLING"), to("COOLING", {A::restartTimer})});
    answers(d, n, In::backupCooldownEnded, {ignored(), to("NONE")});
    d.timer("COOLING", TimerLength::byState(Dn::probeLevel, seconds), In::backupCooldownEnded, false);
}

// The session phase is declared from its input table, its node table and one map from node to
// target per input; every node answers every input, and entering or leaving WORK starts or
// stops the work in the channel.
void declareSessionPhase(System<A>& system)
{
    auto& d = system.domain(Dn::sessionPhase, "sessionPhase", "NONE", "会话进行到哪一步。");
    struct InputSpec {
        std::string input;
        std::string source;
        std::string explanation;
    };
    // Lists the alphabet, and the loop below looks each entry up in targets. An input added here
    // needs an entry there, even if it moves few nodes.
    const std::vector<InputSpec> inputs {
        {"软件·连接→会话·用户", "软件·连接进入会话·用户", "会话开始"},
        {"软件·连接→会话·备份", "软件·连接进入会话·备份", "会话开始"},
        {"软件·连接→空闲", "软件·连接进入空闲", "会话结束"},
        {"软件·连接→送回睡眠", "软件·连接进入送回睡眠", "会话结束"},
        {"传输链路→建立中·局域网", "传输链路域", "通道开始建立"},
        {"传输链路→建立中·热点", "传输链路域", "通道开始建立（或局域网失败改走热点）"},
        {"传输链路→已建立·局域网", "传输链路域", "通道好了"},
        {"传输链路→已建立·热点", "传输链路域", "通道好了"},
        {In::startListing, "软件·连接的动作", "列卡请求发出"},
        {In::listedMissing, "会话列卡后和库对比", "列完了"},
        {In::listedComplete, "会话列卡后和库对比", "列完了"},
        {In::idleTimeout, "计时", "60 秒没有事做"},
        {In::resumeWork, "软件·连接的动作", "到期时队列里还有项"},
        {In::userDisconnect, "用户", "点「断开」"},
        {In::relist, "软件·连接的动作", "会话中卡上可能多了新照片（用户拨开过相机）"},
    };
    const std::vector<NodeSpec> nodes {
        {"NONE", "无", "不在会话。"},
        {"PREP", "准备", "进入会话，还没要求通道。"},
        {"BUILD", "建立", "要求了通道，等结果。"},
        {"READY", "待列卡", "通道好了，还没发列卡。"},
        {"LISTING", "列卡中", "列卡请求发出，等结果。"},
        {"WORK", "工作", "列完卡：下载、预览。"},
        {"EXPIRED", "到期", "60 秒没有事做。"},
        {"HANGUP", "要断开", "用户点了「断开」。"},
    };
    for (const InputSpec& each : inputs)
        d.input(each.input, each.source, each.explanation);
    declareNodes(d, nodes);

    const std::vector<std::string> all = CameraModel::ids(nodes);
    // Gives the six nodes from PREP to EXPIRED the target HANGUP. The self-move of HANGUP is added
    // by hand because activePhases leaves it out; NONE gets no pair and so ignores the input.
    std::vector<std::pair<std::string, std::string>> hangUp =
        CameraModel::pairs(CameraModel::activePhases(all), "HANGUP");
    hangUp.emplace_back("HANGUP", "HANGUP");
    // A node missing from a list ignores that input. The normal path is PREP, BUILD, READY,
    // LISTING, WORK. BUILD answers both building inputs with itself, so a switch from LAN to
    // hotspot keeps the phase. The session inputs move NONE alone, so turning a backup session
    // into a user session keeps its progress. In::relist goes back to READY, where the card is
    // listed again.
    const std::map<std::string, std::vector<std::pair<std::string, std::string>>> targets {
        {"软件·连接→会话·用户", {{"NONE", "PREP"}}},
        {"软件·连接→会话·备份", {{"NONE", "PREP"}}},
        {"软件·连接→空闲", CameraModel::pairs(all, "NONE")},
        {"软件·连接→送回睡眠", CameraModel::pairs(all, "NONE")},
        {"传输链路→建立中·局域网", {{"PREP", "BUILD"}, {"BUILD", "BUILD"}}},
        {"传输链路→建立中·热点", {{"PREP", "BUILD"}, {"BUILD", "BUILD"}}},
        {"传输链路→已建立·局域网", {{"BUILD", "READY"}}},
        {"传输链路→已建立·热点", {{"BUILD", "READY"}}},
        {In::startListing, {{"READY", "LISTING"}}},
        {In::listedMissing, {{"LISTING", "WORK"}}},
        {In::listedComplete, {{"LISTING", "WORK"}}},
        {In::idleTimeout, {{"WORK", "EXPIRED"}}},
        {In::resumeWork, {{"EXPIRED", "WORK"}}},
        {In::userDisconnect, hangUp},
        {In::relist, {{"WORK", "READY"}, {"EXPIRED", "READY"}}},
    };
    for (const InputSpec& each : inputs) {
        // at() throws for an input without an entry, so a gap between the two tables shows up
        // while the model is being built.
        const auto& map = targets.at(each.input);
        for (const std::string& node : all) {
            const auto found =
                std::find_if(map.begin(), map.end(), [&](const auto& pair) { return pair.first == node; });
            if (found == map.end()) {
                d.ignore(node, each.input, "");
                continue;
            }
            const std::string& target = found->second;
            std::vector<A> actions;
            // Compares both ends of the move. LISTING to WORK and EXPIRED to WORK start the work,
            // WORK to EXPIRED, READY, HANGUP or NONE stops it, and EXPIRED to NONE does neither
            // because the work has already stopped.
            if (target == "WORK" && node != "WORK")
                actions.push_back(A::startWork);
            else if (node == "WORK" && target != "WORK")
                actions.push_back(A::stopWork);
            d.move(node, each.input, target, actions);
        }
    }
    // The last argument is true here and false for the other timers: the minute counts time
    // without activity, so a long download does not let the session expire.
    d.timer("WORK", TimerLength::seconds(60), In::idleTimeout, true);
}

void declarePairing(System<A>& system)
{
    auto& d = system.domain(Dn::pairing, "pairing", "VALID", "相机还认不认这台 Mac 的配对。");
    d.input(In::pairingLost, "执行层报告", "连接被相机拒绝：它删掉了这台 Mac 的注册");
    d.input(In::paired, "配对机器的动作", "配对向导配好了这台相机");
    declareNodes(d,
                 {
                     {"VALID", "有效", "相机认得这台 Mac。App 刚启动时也在这里。"},
                     {"LOST", "失效", "相机拒绝了连接：要重新配对。常驻通知。"},
                 });
    const std::vector<std::string> n {"VALID", "LOST"};
    // The notice goes out on the change from VALID to LOST. A further refusal keeps LOST without
    // repeating it.
    answers(d, n, In::pairingLost, {to("LOST", {A::notifyPairingLost}), to("LOST")});
    answers(d, n, In::paired, {ignored(), to("VALID", {A::withdrawNotice})});
}

void declareSettingUp(System<A>& system)
{
    auto& d = system.domain(Dn::settingUp, "settingUp", "NO", "网络设置机器正在设置这台相机。");
    d.input(In::beginSetup, "网络设置机器的动作", "网络设置机器开始设置这台相机，它可能还没开机");
    d.input(In::endSetup, "网络设置机器的动作", "网络设置在网上找到了它，或用户取消");
    d.input("相机→开机", "相机域进入开机", "设置在等它开机");
    d.input("相机→关机", "相机域离开开机", "设置还在，等它再开机");
    d.input("相机→远离", "相机域离开开机", "设置还在，等它再开机");
    d.input("相机→蓝牙唤醒", "相机域离开开机", "设置还在，等它再开机");
    declareNodes(d,
                 {
                     {"NO", "否", "没有在设置。App 刚启动时也在这里。"},
                     {"WAIT", "等开机", "在设置，相机没开着：设置等它开机，这期间没有要挡的。"},
                     {"YES", "是", "在设置，相机开着：这期间不走热点，开机待处理留着。"},
                 });
    const std::vector<std::string> n {"NO", "WAIT", "YES"};
    // Starts in WAIT even when the camera is already on; the rule below then moves on to YES.
    answers(d, n, In::beginSetup, {to("WAIT"), ignored("已经在设置"), ignored("已经在设置")});
    // A setup that starts while the camera is already on goes straight on: the entered-node
    // input only arrives at the moment the camera domain enters ON.
    d.rule("WAIT", "1", "YES", {"相机=开机"});
    answers(d, n, "相机→开机", {ignored(), to("YES"), ignored()});
    // A setup outlives the camera being switched off: YES falls back to WAIT, and only
    // In::endSetup leads to NO. WAIT and YES thereby follow the camera, as two of the invariants
    // require.
    for (const char* left : {"相机→关机", "相机→远离", "相机→蓝牙唤醒"})
        answers(d, n, left, {ignored(), ignored(), to("WAIT")});
    answers(d, n, In::endSetup, {ignored(), to("NO"), to("NO")});
}

void declareOtherSession(System<A>& system)
{
    auto& d =
        system.domain(Dn::otherSession, "otherSession", "NONE", "别的相机是不是正在会话里（占着 Mac 的 Wi-Fi）。");
    d.input(In::otherSessionStarted, "运行器", "另一台配对相机进入了会话");
    d.input(In::otherSessionEnded, "运行器", "另一台配对相机离开了会话");
    declareNodes(d,
                 {
                     {"NONE", "无", "没有别的相机在会话里。"},
                     {"OTHER", "别的相机占用", "另一台相机在会话里。"},
                 });
    const std::vector<std::string> n {"NONE", "OTHER"};
    // The IDLE, WATCH and PROBE rules that start a session ask for "全局·占用=无", which keeps a second
    // camera from taking the Wi-Fi in the middle of another one's session.
    answerAll(d, n, In::otherSessionStarted, to("OTHER"));
    answerAll(d, n, In::otherSessionEnded, to("NONE"));
}

// The centre of the machine: what the application is doing with this camera. It takes no
// inputs; its rules read the other domains and drive them with emitted inputs.
void declareConnection(System<A>& system)
{
    auto& d = system.domain(Dn::connection, "connection", "IDLE", "App 此刻对这台相机在做什么，同一时间只做一件事。");
    declareNodes(
        d,
        {
            {"IDLE", "空闲", "没有连接这台相机。"},
            {"WATCH", "监听", "相机开着：保持一条蓝牙连接，订阅 CC10，是电源域的数据来源。"},
            {"PROBE", "探测", "叫醒关着的相机，读一次 CC10。"},
            {"USER_SESSION", "会话·用户",
             "用户要的会话（点连接、开机时连接、按需连接）：浏览、下载。插电时多一批备份项，拔线只撤掉它们，会话继续。"},
            {"BACKUP_SESSION", "会话·备份", "插着电时的备份会话：下完就结束；拔线就停；用户中途接手就转成会话·用户。"},
            {"SLEEP", "送回睡眠", "发 CC02，等到看见关机帧；轮次和阶段在「软件·送回」。"},
        });

    // Outside a session.
    d.rule("IDLE", "0", "IDLE", {"相机=关机", "蓝牙链路=无", "软件·欠账∈有|送不回"}, {}, {{Dn::debt, In::settled}});
    // A camera that is off can be reached through its hotspot only, since waking it does not bring
    // it onto the home network. The dial may wake it, so the debt is entered at the start.
    d.rule("IDLE", "1a", "USER_SESSION",
           {"用户=想连", "相机=关机", "全局·占用=无", "设置·允许热点=开", "软件·配对=有效"}, {A::connect},
           {{Dn::bluetoothLink, In::dial}, {Dn::user, In::connectionStarted}, {Dn::debt, In::owe}});
    // Either LAN result will do, but there has to be one: while a search is running neither name
    // holds and the rule waits, leaving the LAN its chance to be used first.
    d.rule("IDLE", "1b", "USER_SESSION",
           {"用户=想连", "相机=开机", "全局·占用=无", "设置·允许热点=开", "局域网∈有应答|无应答", "软件·配对=有效"},
           {A::connect}, {{Dn::bluetoothLink, In::dial}, {Dn::user, In::connectionStarted}});
    // Without the hotspot the LAN is the one way in, so an answer is required. Silence is handled
    // by 1b″, which tells the user and cancels the wish.
    d.rule("IDLE", "1b′", "USER_SESSION",
           {"用户=想连", "相机=开机", "全局·占用=无", "软件·配对=有效", "设置·允许热点=关", "局域网=有应答"},
           {A::connect}, {{Dn::bluetoothLink, In::dial}, {Dn::user, In::connectionStarted}});
    // A rule that leads back to its own node has to undo one of its conditions, or it would hold
    // again straight away. Here In::cancel takes the user domain from 想连 to 无; the other rules
    // from IDLE to IDLE do the same through their emits.
    d.rule("IDLE", "1b″", "IDLE", {"用户=想连", "相机=开机", "设置·允许热点=关", "局域网=无应答"}, {A::notifyNoLAN},
           {{Dn::user, In::cancel}});
    d.rule("IDLE", "1d", "IDLE", {"用户=想连", "软件·配对=失效"}, {A::notifyPairingLost}, {{Dn::user, In::cancel}});
    // As in 1a, the debt is entered, because a camera in 蓝牙唤醒 was not switched on by the user and
    // has to be sent back to sleep afterwards.
    d.rule("IDLE", "1c", "USER_SESSION",
           {"用户=想连", "相机=蓝牙唤醒", "全局·占用=无", "设置·允许热点=开", "软件·配对=有效"}, {A::connect},
           {{Dn::bluetoothLink, In::dial}, {Dn::user, In::connectionStarted}, {Dn::debt, In::owe}});
    // The power-on family mirrors the rules for the user's wish: one rule with the hotspot, one
    // without it, one for lost pairing and one for silence on the LAN. In::onHandled clears the
    // pending mark so that one power-on leads to one attempt.
    d.rule("IDLE", "2", "USER_SESSION",
           {"软件·开机待处理=待处理", "设置·相机变成开机时连接=开", "全局·占用=无", "设置·允许热点=开",
            "局域网∈有应答|无应答", "软件·配对=有效"},
           {A::connect}, {{Dn::bluetoothLink, In::dial}, {Dn::powerOnPending, In::onHandled}});
    d.rule("IDLE", "2′", "USER_SESSION",
           {"软件·开机待处理=待处理", "设置·相机变成开机时连接=开", "全局·占用=无", "软件·配对=有效",
            "设置·允许热点=关", "局域网=有应答"},
           {A::connect}, {{Dn::bluetoothLink, In::dial}, {Dn::powerOnPending, In::onHandled}});
    // Clears the mark without a notice; losing the pairing has already raised one.
    d.rule("IDLE", "2‴", "IDLE", {"软件·开机待处理=待处理", "设置·相机变成开机时连接=开", "软件·配对=失效"}, {},
           {{Dn::powerOnPending, In::onHandled}});
    // Holds off while a setup is active on a camera that is on, because the setup is what should
    // bring it onto the network. The mark stays pending until then.
    d.rule(
        "IDLE", "2″", "IDLE",
        {"软件·开机待处理=待处理", "设置·相机变成开机时连接=开", "软件·设置中≠是", "设置·允许热点=关", "局域网=无应答"},
        {A::notifyNoLAN}, {{Dn::powerOnPending, In::onHandled}});
    // The one retry owed after a failed channel, once the watch cooldown is over: the queue is
    // raised again and the connect-on-demand rules below take it.
    d.rule("IDLE", "2′·retry", "IDLE", {"软件·排队重试=欠着", "软件·监听冷却=无", "数据·用户项=非空"}, {},
           {{Dn::queueRetry, In::spendRetry}, {Dn::queuePending, In::requeue}});
    // Connecting on demand needs the camera to be on. Items queued while it is off stay pending,
    // and this rule or its LAN twin picks them up after the next power-on.
    d.rule("IDLE", "2′a", "USER_SESSION",
           {"软件·排队待处理=待处理", "设置·按需连接=开", "相机=开机", "全局·占用=无", "设置·允许热点=开",
            "局域网∈有应答|无应答", "软件·配对=有效"},
           {A::connect}, {{Dn::bluetoothLink, In::dial}, {Dn::queuePending, In::queueHandled}});
    d.rule("IDLE", "2′a′", "USER_SESSION",
           {"软件·排队待处理=待处理", "设置·按需连接=开", "相机=开机", "全局·占用=无", "软件·配对=有效",
            "设置·允许热点=关", "局域网=有应答"},
           {A::connect}, {{Dn::bluetoothLink, In::dial}, {Dn::queuePending, In::queueHandled}});
    // With connecting on demand switched off, the queue leads to one question. Marking it as
    // handled keeps the question from being asked again for the same items.
    d.rule("IDLE", "2′b", "IDLE", {"软件·排队待处理=待处理", "设置·按需连接=关", "相机=开机"}, {},
           {{Dn::user, In::ask}, {Dn::queuePending, In::queueHandled}});
    d.rule("IDLE", "3", "IDLE", {"软件·开机待处理=待处理", "设置·相机变成开机时连接=关", "软件·设置中≠是"}, {},
           {{Dn::user, In::ask}, {Dn::powerOnPending, In::onHandled}});
    // The debt is still open and the camera is awake, for instance after a session that began with
    // 1a or 1c. This hands it over to the rounds of SLEEP.
    d.rule("IDLE", "4", "SLEEP", {"软件·欠账=有", "相机=蓝牙唤醒"});
    d.rule("IDLE", "4′", "IDLE", {"相机∈关机|远离", "数据·开过机=是"}, {},
           {{Dn::backlog, In::mayHaveShot}, {Dn::wasOn, In::recorded}});
    // Each condition guards against a needless wake-up: nothing to back up, no vault, a cooldown
    // still running, the ladder exhausted, or a camera that could not be put to sleep before. Old
    // readings are voided so that P3 and P4 judge a fresh one.
    d.rule("IDLE", "5", "PROBE",
           {"相机=关机", "设置·充电时备份=开", "软件·探测冷却=无", "数据·待备份≠无", "存储库=可用", "软件·欠账≠送不回",
            "全局·占用=无", "设置·允许热点=开", "软件·配对=有效", "软件·探测档位≠停"},
           {A::connect}, {{Dn::power, In::readingsVoid}, {Dn::bluetoothLink, In::dial}, {Dn::debt, In::owe}});
    // Keeps a link to a camera that is on while nothing else is being done with it. The session
    // rules above can match in the same state, so this one stands after them.
    d.rule("IDLE", "6", "WATCH", {"相机=开机", "软件·监听冷却=无", "软件·配对=有效"}, {A::watch},
           {{Dn::bluetoothLink, In::dial}});

    // The camera went from on to Bluetooth wake while we held or were making a link, which counts
    // as our doing: the debt is entered and SLEEP takes over.
    d.rule("WATCH", "W1", "SLEEP", {"相机=蓝牙唤醒"}, {},
           {{Dn::debt, In::owe}, {Dn::probeCooldown, In::probeCooldownStarted}});
    // Matches a special case of W2: the camera was switched off while our dial was still running,
    // and that dial may wake it. So the debt is entered as well, which W2 does not do.
    d.rule("WATCH", "W2′", "IDLE", {"相机=关机", "蓝牙链路=连接中"}, {A::hangUp},
           {{Dn::bluetoothLink, In::hangUp}, {Dn::debt, In::owe}, {Dn::probeCooldown, In::probeCooldownStarted}});
    d.rule("WATCH", "W2", "IDLE", {"相机=关机"}, {A::hangUp},
           {{Dn::bluetoothLink, In::hangUp}, {Dn::probeCooldown, In::probeCooldownStarted}});
    d.rule("WATCH", "W3", "IDLE", {"相机=远离"}, {A::hangUp}, {{Dn::bluetoothLink, In::hangUp}});
    // The link is gone although the camera may still be on. The watch cooldown keeps rule 6 from
    // dialling again for 30 seconds.
    d.rule("WATCH", "W4", "IDLE", {"蓝牙链路=无"}, {},
           {{Dn::watchCooldown, In::cooldownStarted}, {Dn::probeCooldown, In::probeCooldownStarted}});
    // The session takes over the link of the watch, so there is neither a connect action nor a
    // dial, unlike the same case in IDLE. The other rules from WATCH into a session work the same
    // way.
    d.rule("WATCH", "W5", "USER_SESSION", {"用户=想连", "全局·占用=无", "设置·允许热点=开", "局域网∈有应答|无应答"}, {},
           {{Dn::user, In::connectionStarted}});
    d.rule("WATCH", "W5′", "USER_SESSION", {"用户=想连", "全局·占用=无", "设置·允许热点=关", "局域网=有应答"}, {},
           {{Dn::user, In::connectionStarted}});
    // Stays in WATCH, since a camera that cannot be reached over the LAN can still be watched over
    // Bluetooth. Cancelling the wish ends the match.
    d.rule("WATCH", "W5″", "WATCH", {"用户=想连", "设置·允许热点=关", "局域网=无应答"}, {A::notifyNoLAN},
           {{Dn::user, In::cancel}});
    d.rule("WATCH", "W6a", "USER_SESSION",
           {"软件·开机待处理=待处理", "设置·相机变成开机时连接=开", "全局·占用=无", "设置·允许热点=开",
            "局域网∈有应答|无应答"},
           {}, {{Dn::powerOnPending, In::onHandled}});
    d.rule(
        "WATCH", "W6a′", "USER_SESSION",
        {"软件·开机待处理=待处理", "设置·相机变成开机时连接=开", "全局·占用=无", "设置·允许热点=关", "局域网=有应答"},
        {}, {{Dn::powerOnPending, In::onHandled}});
    d.rule(
        "WATCH", "W6a″", "WATCH",
        {"软件·开机待处理=待处理", "设置·相机变成开机时连接=开", "软件·设置中≠是", "设置·允许热点=关", "局域网=无应答"},
        {A::notifyNoLAN}, {{Dn::powerOnPending, In::onHandled}});
    // The question is put off while a setup is active; otherwise the mark would be used up before
    // the camera has a network to connect over.
    d.rule("WATCH", "W6b", "WATCH", {"软件·开机待处理=待处理", "设置·相机变成开机时连接=关", "软件·设置中≠是"}, {},
           {{Dn::user, In::ask}, {Dn::powerOnPending, In::onHandled}});
    d.rule("WATCH", "W7a", "USER_SESSION",
           {"软件·排队待处理=待处理", "设置·按需连接=开", "全局·占用=无", "设置·允许热点=开", "局域网∈有应答|无应答"},
           {}, {{Dn::queuePending, In::queueHandled}});
    d.rule("WATCH", "W7a′", "USER_SESSION",
           {"软件·排队待处理=待处理", "设置·按需连接=开", "全局·占用=无", "设置·允许热点=关", "局域网=有应答"}, {},
           {{Dn::queuePending, In::queueHandled}});
    d.rule("WATCH", "W7b", "WATCH", {"软件·排队待处理=待处理", "设置·按需连接=关"}, {},
           {{Dn::user, In::ask}, {Dn::queuePending, In::queueHandled}});
    // Backs up a camera that is on and plugged in. The reading has to come over a live link, and
    // the link carries over into the session. W8′ is the same case with the hotspot off, where the
    // LAN has to answer.
    d.rule("WATCH", "W8", "BACKUP_SESSION",
           {"蓝牙链路=已连接", "电源=充电", "设置·充电时备份=开", "数据·待备份≠无", "存储库=可用", "软件·备份冷却=无",
            "全局·占用=无", "设置·允许热点=开", "局域网∈有应答|无应答"});
    d.rule("WATCH", "W8′", "BACKUP_SESSION",
           {"蓝牙链路=已连接", "电源=充电", "设置·充电时备份=开", "数据·待备份≠无", "存储库=可用", "软件·备份冷却=无",
            "全局·占用=无", "设置·允许热点=关", "局域网=有应答"});

    // Leads back to SLEEP and settles the debt, which makes S1 match next; S1 then ends the rounds
    // and hangs up.
    d.rule("SLEEP", "S0", "SLEEP", {"相机=关机", "蓝牙链路=无", "软件·欠账=有"}, {}, {{Dn::debt, In::settled}});
    // Covers each way the debt can end, including the user switching the camera on, which clears
    // it in the debt domain.
    d.rule("SLEEP", "S1", "IDLE", {"软件·欠账≠有"}, {A::hangUp},
           {{Dn::sendBack, In::end}, {Dn::bluetoothLink, In::hangUp}});
    // The user comes first: the rounds stop, but the debt and any link stay. The wish is still
    // there for the rules of IDLE, such as 1a for a camera that is off and 1c for one that is
    // awake.
    d.rule("SLEEP", "S2", "IDLE", {"用户=想连", "全局·占用=无", "设置·允许热点=开"}, {}, {{Dn::sendBack, In::end}});
    // The debt becomes 送不回, and rule 4 asks for 有, so IDLE does not return to SLEEP for the same
    // camera.
    d.rule("SLEEP", "S3", "IDLE", {"软件·送回=失败"}, {}, {{Dn::debt, In::sleepFailed}, {Dn::sendBack, In::end}});
    // First step after entering SLEEP: it moves the rounds from NONE to DIAL1, and S5 or S6 then
    // matches depending on the link.
    d.rule("SLEEP", "S4", "SLEEP", {"软件·送回=无"}, {}, {{Dn::sendBack, In::startSendBack}});
    // No dial can succeed without a valid pairing, so the remaining rounds are skipped and the
    // debt goes straight to 送不回.
    d.rule("SLEEP", "S3′", "IDLE", {"软件·送回∈第1次·连接|第2次·连接|第3次·连接", "蓝牙链路=无", "软件·配对=失效"}, {},
           {{Dn::debt, In::sleepFailed}, {Dn::sendBack, In::end}});
    d.rule("SLEEP", "S5", "SLEEP", {"软件·送回∈第1次·连接|第2次·连接|第3次·连接", "蓝牙链路=无", "软件·配对=有效"}, {},
           {{Dn::bluetoothLink, In::dial}});
    // Emitting In::hangUp after the sleep command takes the link to 无, and that input moves DIAL1
    // to WAIT1. A link left over from a session or probe is used as it is, without a new dial.
    d.rule("SLEEP", "S6", "SLEEP", {"软件·送回∈第1次·连接|第2次·连接|第3次·连接", "蓝牙链路=已连接"}, {A::sendSleep},
           {{Dn::bluetoothLink, In::hangUp}});

    // The probe's link and its debt pass to the session. Like each of the other ways out of PROBE,
    // this starts the probe cooldown, so one visit to PROBE is followed by a pause.
    d.rule("PROBE", "P1", "USER_SESSION", {"用户=想连", "全局·占用=无"}, {},
           {{Dn::user, In::connectionStarted}, {Dn::probeCooldown, In::probeCooldownStarted}});
    d.rule("PROBE", "P2", "IDLE", {"相机=开机"}, {A::hangUp},
           {{Dn::bluetoothLink, In::hangUp}, {Dn::probeCooldown, In::probeCooldownStarted}});
    // A reading of 充电 with a backup to do turns the probe into a session. P4 matches any reading,
    // this one included, so it stands after this rule for the cases in which no backup can start.
    d.rule("PROBE", "P3", "BACKUP_SESSION",
           {"电源=充电", "设置·充电时备份=开", "数据·待备份≠无", "存储库=可用", "软件·备份冷却=无", "全局·占用=无",
            "设置·允许热点=开"},
           {}, {{Dn::probeCooldown, In::probeCooldownStarted}});
    d.rule("PROBE", "P4", "SLEEP", {"电源∈充电|未充电"}, {}, {{Dn::probeCooldown, In::probeCooldownStarted}});
    // The link failed before a reading arrived. The debt from rule 5 stays, so if the camera did
    // wake, rule 4 sends it back to sleep.
    d.rule("PROBE", "P5", "IDLE", {"蓝牙链路=无"}, {}, {{Dn::probeCooldown, In::probeCooldownStarted}});

    // A user session.
    d.rule("USER_SESSION", "U1", "IDLE", {"软件·会话阶段=要断开"}, {}, {{Dn::transport, In::dropped}});
    // A session cannot go on without the Bluetooth link, even if the data channel still stands.
    // Both cooldowns start, so neither a watch nor a probe dials again at once.
    d.rule("USER_SESSION", "U2", "IDLE", {"蓝牙链路=无"}, {},
           {{Dn::transport, In::dropped},
            {Dn::watchCooldown, In::cooldownStarted},
            {Dn::probeCooldown, In::probeCooldownStarted}});
    // A channel lost after it reached work while user items still wait leaves the queue pending
    // again, so the connect-on-demand rules build a new channel once the camera can be reached.
    d.rule("USER_SESSION", "U3′", "IDLE", {"软件·会话阶段∈工作|到期", "传输链路=无", "数据·用户项=非空"}, {},
           {{Dn::queuePending, In::requeue}});
    // One lost before it reached work (while the card was listed) counts as a channel that could
    // not be built: the batch's one retry after the cooldown, then the end with the notice, as
    // U4·waiting and U4; otherwise a camera that drops every new channel is reconnected at once
    // for ever.
    d.rule("USER_SESSION", "U3″·waiting", "IDLE",
           {"软件·会话阶段∈待列卡|列卡中", "传输链路=无", "数据·用户项=非空", "软件·排队重试≠用过", "设置·按需连接=开"},
           {A::notifyConnectFailed}, {{Dn::watchCooldown, In::cooldownStarted}, {Dn::queueRetry, In::oweRetry}});
    d.rule("USER_SESSION", "U3″", "IDLE", {"软件·会话阶段∈待列卡|列卡中", "传输链路=无", "数据·用户项=非空"},
           {A::notifyConnectFailed});
    // Its conditions also hold whenever those of U3′ or the two U3″ rules do, so it stands after
    // them. What remains for it is a lost channel with no user items waiting, which needs neither
    // a notice nor a retry.
    d.rule("USER_SESSION", "U3", "IDLE", {"软件·会话阶段∈待列卡|列卡中|工作|到期", "传输链路=无"});
    // A channel that cannot be built while user items wait (the camera refused or was restarting)
    // starts the 30-second cooldown and is owed one retry at its end ("2′·retry"): one more
    // attempt, not none, and none in a tight loop. Once the batch's retry is spent, U4 ends it.
    d.rule("USER_SESSION", "U4·waiting", "IDLE",
           {"软件·会话阶段=建立", "传输链路=无", "数据·用户项=非空", "软件·排队重试≠用过", "设置·按需连接=开"},
           {A::notifyConnectFailed}, {{Dn::watchCooldown, In::cooldownStarted}, {Dn::queueRetry, In::oweRetry}});
    d.rule("USER_SESSION", "U4", "IDLE", {"软件·会话阶段=建立", "传输链路=无"}, {A::notifyConnectFailed});
    // The phase is still 建立 and stays there, because the transport moves from LAN_FAILED to
    // BUILD_AP without passing through 无, which U4 would take for a failed channel.
    d.rule("USER_SESSION", "U4′", "USER_SESSION", {"传输链路=局域网失败", "设置·允许热点=开"}, {},
           {{Dn::transport, In::useHotspot}});
    // LAN_FAILED is not 无, so the transport has to be dropped here; the U4 rules need no such emit
    // because theirs is already 无.
    d.rule("USER_SESSION", "U4″·waiting", "IDLE",
           {"传输链路=局域网失败", "设置·允许热点=关", "数据·用户项=非空", "软件·排队重试≠用过", "设置·按需连接=开"},
           {A::notifyConnectFailed},
           {{Dn::transport, In::dropped}, {Dn::watchCooldown, In::cooldownStarted}, {Dn::queueRetry, In::oweRetry}});
    d.rule("USER_SESSION", "U4″", "IDLE", {"传输链路=局域网失败", "设置·允许热点=关"}, {A::notifyConnectFailed},
           {{Dn::transport, In::dropped}});
    // In 准备 no channel has been asked for yet, and none can be: U9 needs an answer on the LAN and
    // U10 needs the hotspot. Without this rule the session would stay there.
    d.rule("USER_SESSION", "U4‴", "IDLE", {"软件·会话阶段=准备", "设置·允许热点=关", "局域网=无应答"},
           {A::notifyConnectFailed});
    // The user switched the camera off during the session and our link keeps it awake. With a debt
    // already open, as after 1a, being awake is expected and the session goes on.
    d.rule("USER_SESSION", "U5", "SLEEP", {"相机=蓝牙唤醒", "软件·欠账=无"}, {},
           {{Dn::transport, In::dropped}, {Dn::debt, In::owe}});
    // A running session already gives the user what the wish, a power-on or a queued download
    // would ask for, so this rule and the next two only clear the marks. Left standing, they would
    // act later in IDLE and connect again.
    d.rule("USER_SESSION", "U6", "USER_SESSION", {"用户=想连"}, {}, {{Dn::user, In::connectionStarted}});
    d.rule("USER_SESSION", "U7", "USER_SESSION", {"软件·开机待处理=待处理"}, {}, {{Dn::powerOnPending, In::onHandled}});
    d.rule("USER_SESSION", "U8", "USER_SESSION", {"软件·排队待处理=待处理"}, {},
           {{Dn::queuePending, In::queueHandled}});
    // The LAN is preferred: U9 takes it as soon as there is an answer, while U10 uses the hotspot
    // only after a search has ended in silence and no setup is working on the camera.
    d.rule("USER_SESSION", "U9", "USER_SESSION", {"软件·会话阶段=准备", "蓝牙链路=已连接", "局域网=有应答"}, {},
           {{Dn::transport, In::useLAN}});
    d.rule("USER_SESSION", "U10", "USER_SESSION",
           {"软件·会话阶段=准备", "蓝牙链路=已连接", "局域网=无应答", "设置·允许热点=开", "软件·设置中≠是"}, {},
           {{Dn::transport, In::useHotspot}});
    // In::startListing moves the phase from 待列卡 to 列卡中, so the card is listed once per visit to
    // that phase.
    d.rule("USER_SESSION", "U11a", "USER_SESSION", {"软件·会话阶段=待列卡", "设置·自动导入新照片=开"},
           {A::listWithImport}, {{Dn::sessionPhase, In::startListing}});
    d.rule("USER_SESSION", "U11b", "USER_SESSION", {"软件·会话阶段=待列卡", "设置·自动导入新照片=关"}, {A::list},
           {{Dn::sessionPhase, In::startListing}});
    // Adds the backup to the user's session when a listing has found photos missing. At 到期 this
    // matters for order: U14 could also match, but queueing makes the items 非空, and U15b then
    // resumes the work instead of ending.
    d.rule("USER_SESSION", "U12", "USER_SESSION",
           {"电源=充电", "设置·充电时备份=开", "数据·待备份=有", "软件·会话阶段∈工作|到期", "数据·备份项=未排"}, {},
           {{Dn::backupItems, In::queueBackup}});
    // Unplugging removes the backup items alone. They become 未排 again, so U12 can queue them once
    // more if the power returns.
    d.rule("USER_SESSION", "U13", "USER_SESSION", {"电源=未充电", "数据·备份项=非空"}, {},
           {{Dn::backupItems, In::dropBackupItems}});
    // A minute without work ends the session only when both queues are idle. For the backup items
    // that means 未排 or 已排完; anything 非空 is for U15a and U15b.
    d.rule("USER_SESSION", "U14", "IDLE", {"软件·会话阶段=到期", "数据·用户项=空", "数据·备份项≠非空"}, {},
           {{Dn::transport, In::dropped}});
    d.rule("USER_SESSION", "U15a", "USER_SESSION", {"软件·会话阶段=到期", "数据·用户项=非空"}, {},
           {{Dn::sessionPhase, In::resumeWork}});
    d.rule("USER_SESSION", "U15b", "USER_SESSION", {"软件·会话阶段=到期", "数据·备份项=非空"}, {},
           {{Dn::sessionPhase, In::resumeWork}});

    // A backup session.
    d.rule("BACKUP_SESSION", "B1", "IDLE", {"软件·会话阶段=要断开"}, {}, {{Dn::transport, In::dropped}});
    d.rule("BACKUP_SESSION", "B2", "IDLE", {"蓝牙链路=无"}, {},
           {{Dn::transport, In::dropped},
            {Dn::watchCooldown, In::cooldownStarted},
            {Dn::probeCooldown, In::probeCooldownStarted}});
    // One rule covers each phase after the channel stood. The backup cooldown then holds off the
    // next automatic attempt, and there is no notice, unlike U3″ and U4 in a session the user
    // asked for.
    d.rule("BACKUP_SESSION", "B3", "IDLE", {"软件·会话阶段∈待列卡|列卡中|工作|到期", "传输链路=无"}, {},
           {{Dn::backupCooldown, In::backupCooldownStarted}});
    d.rule("BACKUP_SESSION", "B4", "IDLE", {"软件·会话阶段=建立", "传输链路=无"}, {},
           {{Dn::backupCooldown, In::backupCooldownStarted}});
    d.rule("BACKUP_SESSION", "B4′", "BACKUP_SESSION", {"传输链路=局域网失败", "设置·允许热点=开"}, {},
           {{Dn::transport, In::useHotspot}});
    d.rule("BACKUP_SESSION", "B4″", "IDLE", {"传输链路=局域网失败", "设置·允许热点=关"}, {},
           {{Dn::transport, In::dropped}, {Dn::backupCooldown, In::backupCooldownStarted}});
    // The backup counterpart of U4‴: with the hotspot off and a silent LAN no channel can be
    // started, so the attempt counts as failed and the cooldown begins.
    d.rule("BACKUP_SESSION", "B4‴", "IDLE", {"软件·会话阶段=准备", "设置·允许热点=关", "局域网=无应答"}, {},
           {{Dn::backupCooldown, In::backupCooldownStarted}});
    d.rule("BACKUP_SESSION", "B5", "SLEEP", {"相机=蓝牙唤醒", "软件·欠账=无"}, {},
           {{Dn::transport, In::dropped}, {Dn::debt, In::owe}});
    // The three reasons to stop a backup session: ending with a debt, handing over to the user's
    // items, or ending.
    const std::vector<std::pair<std::string, std::string>> stopReasons {
        {"unplugged", "电源=未充电"},
        {"off", "设置·充电时备份=关"},
        {"vault", "存储库=不可用"},
    };
    // Three reasons times three outcomes give nine rules, with orders such as "B6·unplugged". For
    // each reason the outcomes exclude one another: a debt, no debt with user items, no debt and
    // none. Together they keep the invariant that a backup session has its setting on, its vault
    // available and no reading of 未充电.
    for (const auto& [reason, condition] : stopReasons) {
        // An open debt goes before waiting user items: we woke the camera ourselves, so the
        // session ends and rule 4 can send it back to sleep.
        d.rule("BACKUP_SESSION", "B6·" + reason, "IDLE", {condition, "软件·欠账=有"}, {A::notifyPaused},
               {{Dn::backupItems, In::dropBackupItems}, {Dn::transport, In::dropped}});
        // Keeps the channel, as the session goes on with the user's items; no In::dropped is
        // emitted here, unlike in the other two outcomes.
        d.rule("BACKUP_SESSION", "B7·" + reason, "USER_SESSION", {condition, "软件·欠账≠有", "数据·用户项=非空"},
               {A::notifyPaused}, {{Dn::backupItems, In::dropBackupItems}});
        d.rule("BACKUP_SESSION", "B8·" + reason, "IDLE", {condition, "软件·欠账≠有", "数据·用户项=空"},
               {A::notifyPaused}, {{Dn::backupItems, In::dropBackupItems}, {Dn::transport, In::dropped}});
    }
    // Takes over the session as it stands. The phase and the channel are kept, so a card that has
    // been listed is not listed again.
    d.rule("BACKUP_SESSION", "B9", "USER_SESSION", {"用户=想连"}, {}, {{Dn::user, In::connectionStarted}});
    d.rule("BACKUP_SESSION", "B10a", "USER_SESSION", {"软件·开机待处理=待处理", "设置·相机变成开机时连接=开"}, {},
           {{Dn::powerOnPending, In::onHandled}});
    d.rule("BACKUP_SESSION", "B10b", "BACKUP_SESSION",
           {"软件·开机待处理=待处理", "设置·相机变成开机时连接=关", "软件·设置中≠是"}, {},
           {{Dn::user, In::ask}, {Dn::powerOnPending, In::onHandled}});
    // The new items are fetched by the session that is already running, and it stays a backup
    // session. B16 and B17 ask for empty user items, so it does not end before they are done.
    d.rule("BACKUP_SESSION", "B11", "BACKUP_SESSION", {"软件·排队待处理=待处理"}, {},
           {{Dn::queuePending, In::queueHandled}});
    d.rule("BACKUP_SESSION", "B12a", "BACKUP_SESSION", {"软件·会话阶段=准备", "蓝牙链路=已连接", "局域网=有应答"}, {},
           {{Dn::transport, In::useLAN}});
    d.rule("BACKUP_SESSION", "B12b", "BACKUP_SESSION",
           {"软件·会话阶段=准备", "蓝牙链路=已连接", "局域网=无应答", "设置·允许热点=开", "软件·设置中≠是"}, {},
           {{Dn::transport, In::useHotspot}});
    // Lists without importing, whatever the import setting says; only a user session makes that
    // choice, in U11a and U11b.
    d.rule("BACKUP_SESSION", "B13", "BACKUP_SESSION", {"软件·会话阶段=待列卡"}, {A::list},
           {{Dn::sessionPhase, In::startListing}});
    // The backlog fell back to 未知 during the session, for instance because the camera was switched
    // on. Going back to 待列卡 brings a new listing, which B13 requests; until then neither the
    // missing nor the complete case can be judged.
    d.rule("BACKUP_SESSION", "B14", "BACKUP_SESSION",
           {"数据·待备份=未知", "软件·会话阶段∈工作|到期", "数据·备份项≠非空"}, {}, {{Dn::sessionPhase, In::relist}});
    d.rule("BACKUP_SESSION", "B15", "BACKUP_SESSION", {"数据·备份项=未排", "数据·待备份=有", "软件·会话阶段∈工作|到期"},
           {}, {{Dn::backupItems, In::queueBackup}});
    // The items were all handled, yet the backlog still says 有, so some were skipped or failed.
    // The cooldown keeps W8 from starting the same backup again right away.
    d.rule("BACKUP_SESSION", "B16", "IDLE", {"数据·备份项=已排完", "数据·待备份=有", "数据·用户项=空"},
           {A::notifyIncomplete}, {{Dn::transport, In::dropped}, {Dn::backupCooldown, In::backupCooldownStarted}});
    // The good ending: nothing is missing, and neither queue has work. No cooldown is needed,
    // because a backlog of 无 already keeps W8 and P3 from matching.
    d.rule("BACKUP_SESSION", "B17", "IDLE",
           {"数据·待备份=无", "软件·会话阶段∈工作|到期", "数据·用户项=空", "数据·备份项≠非空"}, {A::notifyDone},
           {{Dn::transport, In::dropped}});
    d.rule("BACKUP_SESSION", "B18a", "BACKUP_SESSION", {"软件·会话阶段=到期", "数据·用户项=非空"}, {},
           {{Dn::sessionPhase, In::resumeWork}});
    d.rule("BACKUP_SESSION", "B18b", "BACKUP_SESSION", {"软件·会话阶段=到期", "数据·备份项=非空"}, {},
           {{Dn::sessionPhase, In::resumeWork}});
}

void declareOrigins(System<A>& system)
{
    using Kind = Origin::Kind;
    for (const char* input :
         {In::on, In::off, In::bluetoothWake, In::answering, In::silent, In::searchStarted, In::searchAnswered,
          In::searchSilent, In::clickConnect, In::cancel, In::userQueued, In::switchVault})
        system.origin(input, {Kind::environment});
    // Limits when the input can arrive: a connected camera may send no advertisement, so an empty
    // window says nothing about whether it is away.
    system.origin(In::away, {Kind::environment}, {"蓝牙链路≠已连接"});
    system.origin(In::retryOff, {Kind::environment}, {"软件·欠账=送不回"});
    // An interface input has to name its sending machine; System::validate reports one without the
    // other.
    system.origin(In::available, {Kind::interface}, {}, GlobalWords::machineName);
    system.origin(In::unavailable, {Kind::interface}, {}, GlobalWords::machineName);
    system.origin(In::otherSessionStarted, {Kind::environment});
    system.origin(In::otherSessionEnded, {Kind::environment});
    system.origin(In::userDisconnect, {Kind::environment}, {"软件·会话阶段∈准备|建立|待列卡|列卡中|工作|到期"});
    // Finds the settings by their name prefix, so a new one gets its origins without a change
    // here. It reads the domains, which means the settings must have been declared before this
    // function runs.
    for (const Domain<A>& domain : system.domains)
        if (domain.name.starts_with("设置·"))
            for (const std::string& input : domain.alphabet)
                system.origin(input, {Kind::environment});

    // From here on most inputs are results, and each names the state in which it can arrive. A
    // link can come up only during a dial and with the camera in range, for example.
    system.origin(In::linkUp, {Kind::result}, {"蓝牙链路=连接中", "相机≠远离"});
    system.origin(In::linkFailed, {Kind::result}, {"蓝牙链路=连接中"});
    system.origin(In::pairingLost, {Kind::result}, {"蓝牙链路=连接中"});
    system.origin(In::paired, {Kind::interface}, {"软件·配对=失效"}, PairingWords::machineName);
    system.origin(In::beginSetup, {Kind::interface}, {"软件·设置中=否"}, SetupWords::machineName);
    system.origin(In::endSetup, {Kind::interface}, {"软件·设置中≠否"}, SetupWords::machineName);
    system.origin(In::networkReady, {Kind::interface}, {"软件·设置中=是"}, SetupWords::machineName);
    // Rules emit this input and the execution layer reports it too, so it carries both kinds here
    // and is left out of the list of emitted inputs below; a second origin for it would be a
    // declaration fault.
    system.origin(In::hangUp, {Kind::action, Kind::result}, {"蓝牙链路=已连接"});
    system.origin(In::charging, {Kind::result}, {"蓝牙链路=已连接"});
    system.origin(In::notCharging, {Kind::result}, {"蓝牙链路=已连接"});
    system.origin(In::built, {Kind::result}, {"传输链路∈建立中·局域网|建立中·热点"});
    system.origin(In::buildFailed, {Kind::result}, {"传输链路∈建立中·局域网|建立中·热点"});
    // Sent by rules, reported when a channel breaks, and also sent by the machine named here,
    // hence three kinds in one origin.
    system.origin(In::dropped, {Kind::action, Kind::result, Kind::interface}, {"传输链路∈已建立·局域网|已建立·热点"},
                  "通道");
    system.origin(In::listedMissing, {Kind::result}, {"软件·会话阶段=列卡中"});
    system.origin(In::listedComplete, {Kind::result}, {"软件·会话阶段=列卡中"});
    system.origin(In::autoImported, {Kind::result}, {"软件·会话阶段=列卡中", "设置·自动导入新照片=开"});
    system.origin(In::filled, {Kind::result},
                  {"传输链路∈已建立·局域网|已建立·热点", "软件·会话阶段=工作", "数据·待备份=有"});
    system.origin(In::userItemsCleared, {Kind::result}, {"数据·用户项=非空"});
    system.origin(In::backupItemsCleared, {Kind::result},
                  {"传输链路∈已建立·局域网|已建立·热点", "软件·会话阶段=工作", "数据·备份项=非空"});
    system.origin(In::readBackUserItems, {Kind::result}, {"数据·队列读回=读取中"});
    system.origin(In::readBackBackupItems, {Kind::result}, {"数据·队列读回=读取中"});
    system.origin(In::readBackDone, {Kind::result}, {"数据·队列读回=读取中"});
    // The inputs that timers post have to be results, as validateDomain checks, and each names the
    // node whose timer posts it.
    system.origin(In::wantTimeout, {Kind::result}, {"用户=想连"});
    system.origin(In::askTimeout, {Kind::result}, {"用户=询问中"});
    system.origin(In::cooldownEnded, {Kind::result}, {"软件·监听冷却=冷却中"});
    system.origin(In::probeCooldownEnded, {Kind::result}, {"软件·探测冷却=冷却中"});
    system.origin(In::backupCooldownEnded, {Kind::result}, {"软件·备份冷却=冷却中"});
    system.origin(In::waitTimeout, {Kind::result}, {"软件·送回∈第1次·等待|第2次·等待|第3次·等待"});
    system.origin(In::idleTimeout, {Kind::result}, {"软件·会话阶段=工作"});
    system.origin(In::joinTimeout, {Kind::result}, {"局域网=等待接入"});

    // The inputs that rules emit.
    for (const char* input : {In::readingsVoid,
                              In::useLAN,
                              In::useHotspot,
                              In::ask,
                              In::connectionStarted,
                              In::queueBackup,
                              In::dropBackupItems,
                              In::dial,
                              In::owe,
                              In::sleepFailed,
                              In::settled,
                              In::onHandled,
                              In::queueHandled,
                              In::requeue,
                              In::cooldownStarted,
                              In::oweRetry,
                              In::spendRetry,
                              In::startSendBack,
                              In::end,
                              In::probeCooldownStarted,
                              In::backupCooldownStarted,
                              In::startListing,
                              In::resumeWork,
                              In::relist,
                              In::mayHaveShot,
                              In::recorded})
        system.origin(input, {Kind::action});
}

void declareInvariants(System<A>& system)
{
    // Holds because each rule that enters SLEEP either asks for the debt, as rule 4 does, or emits
    // In::owe, as W1, U5 and B5 do. P4 inherits the debt that rule 5 entered.
    system.invariant("送回睡眠时一定欠账", {"软件·连接=送回睡眠"}, {"软件·欠账=有"});
    system.invariant("送回的轮次只在送回睡眠时存在", {"软件·送回≠无"}, {"软件·连接=送回睡眠"});
    system.invariant("会话阶段只在会话里存在", {"软件·会话阶段≠无"}, {"软件·连接∈会话·用户|会话·备份"});
    system.invariant("会话里一定有会话阶段", {"软件·连接∈会话·用户|会话·备份"}, {"软件·会话阶段≠无"});
    // Each rule that leaves a session for IDLE or SLEEP therefore emits In::dropped, unless its
    // conditions say that the transport is already 无 or that the phase is still 准备.
    system.invariant("数据通道只在会话里存在", {"传输链路≠无"}, {"软件·连接∈会话·用户|会话·备份"});
    // Rules W1, W2′, W2 and W3 leave WATCH for each of the other three camera nodes.
    system.invariant("监听时相机开着", {"软件·连接=监听"}, {"相机=开机"});
    system.invariant("探测时一定欠账", {"软件·连接=探测"}, {"软件·欠账=有"});
    system.invariant("送不回的相机不再探测", {"软件·欠账=送不回"}, {"软件·连接≠探测"});
    system.invariant("会话·备份时允许备份", {"软件·连接=会话·备份"},
                     {"电源≠未充电", "设置·充电时备份=开", "存储库=可用"});
    system.invariant("询问只在相机开着时存在", {"用户=询问中"}, {"相机=开机"});
    // While the LAN result is still open, or a setup is active, the mark may stay pending.
    // Otherwise some rule in IDLE or WATCH has to use it up, whatever the settings are.
    system.invariant("空闲或监听、没被占用、没在设置、知道局域网结果时开机已处理",
                     {"软件·连接∈空闲|监听", "全局·占用=无", "软件·设置中≠是", "局域网∈有应答|无应答"},
                     {"软件·开机待处理=无"});
    system.invariant("设置网络时相机开着", {"软件·设置中=是"}, {"相机=开机"});
    system.invariant("等开机的设置里相机没开着", {"软件·设置中=等开机"}, {"相机≠开机"});
    system.invariant("连着的相机不会远离", {"蓝牙链路=已连接"}, {"相机≠远离"});
    system.invariant("没欠账、没人用时不该停在蓝牙唤醒去送回", {"软件·欠账=无"}, {"软件·连接≠送回睡眠"});
    // The retry domain takes "数据·用户项→空" and returns to 无 from both of its other nodes.
    system.invariant("排队重试只在有用户项等着时存在", {"软件·排队重试≠无"}, {"数据·用户项=非空"});
    // The owed retry is spent only from IDLE, so it must never be carried into a watch.
    system.invariant("欠着的重试不会带进监听", {"软件·排队重试=欠着"}, {"软件·连接≠监听"});
    system.invariant("欠着的重试只在按需连接开着时存在", {"软件·排队重试=欠着"}, {"设置·按需连接=开"});
}

void declareEnglishNames(System<A>& system)
{
    // Covers the plain inputs other than those of the settings, which settingDomain names itself;
    // naming one twice is a declaration fault. Entered-node inputs such as "相机→开机" need no entry,
    // because System::englishName composes theirs.
    system.english({
        {In::on, "on"},
        {In::off, "off"},
        {In::bluetoothWake, "bluetoothWake"},
        {In::away, "away"},
        {In::charging, "charging"},
        {In::notCharging, "notCharging"},
        {In::readingsVoid, "readingsVoid"},
        {In::answering, "answering"},
        {In::silent, "silent"},
        {In::searchStarted, "searchStarted"},
        {In::searchAnswered, "searchAnswered"},
        {In::searchSilent, "searchSilent"},
        {In::joinTimeout, "joinTimeout"},
        {In::networkReady, "networkReady"},
        {In::useLAN, "useLAN"},
        {In::useHotspot, "useHotspot"},
        {In::built, "built"},
        {In::buildFailed, "buildFailed"},
        {In::dropped, "dropped"},
        {In::clickConnect, "clickConnect"},
        {In::cancel, "cancel"},
        {In::wantTimeout, "wantTimeout"},
        {In::ask, "ask"},
        {In::askTimeout, "askTimeout"},
        {In::connectionStarted, "connectionStarted"},
        {In::listedMissing, "listedMissing"},
        {In::listedComplete, "listedComplete"},
        {In::filled, "filled"},
        {In::switchVault, "switchVault"},
        {In::mayHaveShot, "mayHaveShot"},
        {In::recorded, "recorded"},
        {In::userQueued, "userQueued"},
        {In::autoImported, "autoImported"},
        {In::readBackUserItems, "readBackUserItems"},
        {In::userItemsCleared, "userItemsCleared"},
        {In::queueBackup, "queueBackup"},
        {In::readBackBackupItems, "readBackBackupItems"},
        {In::dropBackupItems, "dropBackupItems"},
        {In::backupItemsCleared, "backupItemsCleared"},
        {In::available, "available"},
        {In::unavailable, "unavailable"},
        {In::readBackDone, "readBackDone"},
        {In::dial, "dial"},
        {In::linkUp, "linkUp"},
        {In::linkFailed, "linkFailed"},
        {In::hangUp, "hangUp"},
        {In::pairingLost, "pairingLost"},
        {In::owe, "owe"},
        {In::settled, "settled"},
        {In::sleepFailed, "sleepFailed"},
        {In::retryOff, "retryOff"},
        {In::onHandled, "onHandled"},
        {In::queueHandled, "queueHandled"},
        {In::requeue, "requeue"},
        {In::cooldownStarted, "cooldownStarted"},
        {In::cooldownEnded, "cooldownEnded"},
        {In::oweRetry, "oweRetry"},
        {In::spendRetry, "spendRetry"},
        {In::startSendBack, "startSendBack"},
        {In::waitTimeout, "waitTimeout"},
        {In::end, "end"},
        {In::probeCooldownStarted, "probeCooldownStarted"},
        {In::probeCooldownEnded, "probeCooldownEnded"},
        {In::backupCooldownEnded, "backupCooldownEnded"},
        {In::backupCooldownStarted, "backupCooldownStarted"},
        {In::startListing, "startListing"},
        {In::idleTimeout, "idleTimeout"},
        {In::resumeWork, "resumeWork"},
        {In::userDisconnect, "userDisconnect"},
        {In::relist, "relist"},
        {In::paired, "paired"},
        {In::beginSetup, "beginSetup"},
        {In::endSetup, "endSetup"},
        {In::otherSessionStarted, "otherSessionStarted"},
        {In::otherSessionEnded, "otherSessionEnded"},
    });
}

} // namespace

// The flag shortens the probe ladder from eight cooldown levels to two; nodes, rules and timers
// are otherwise the same.
System<CameraAction> CameraModel::system(bool shortLadder)
{
    System<A> system;
    system.home = {"软件·连接=空闲"};

    declareCamera(system);
    declarePower(system);
    declareLAN(system);
    declareTransport(system);
    declareUser(system);
    declareSettings(system);
    declareBacklog(system);
    declareWasOn(system);
    declareUserItems(system);
    declareBackupItems(system);
    declareVault(system);
    declareQueueReadback(system);
    declareBluetoothLink(system);
    declareDebt(system);
    declarePowerOnPending(system);
    declareQueuePending(system);
    declareWatchCooldown(system);
    declareQueueRetry(system);
    declareSendBack(system);
    // One ladder feeds both the nodes of the probe level and the lengths of the two cooldowns that
    // read it, so each level has a time and no time lacks its level.
    const std::vector<std::pair<std::string, double>> ladder = probeLadder(shortLadder);
    const std::map<std::string, double> seconds = levelSeconds(ladder);
    declareProbeCooldown(system, seconds);
    declareProbeLevel(system, ladder);
    declareBackupCooldown(system, seconds);
    declareSessionPhase(system);
    declarePairing(system);
    declareSettingUp(system);
    declareOtherSession(system);
    declareConnection(system);

    // Comes after the domains because it walks through them to find the settings.
    declareOrigins(system);
    declareInvariants(system);
    declareEnglishNames(system);
    return system;
}

const Machine<CameraAction>& CameraModel::machine()
{
    // Built on the first call, with the full ladder, and kept until the program ends, so the
    // reference stays valid. The language makes this initialisation safe when several threads call
    // at once.
    static const Machine<CameraAction> compiled(system(false));
    return compiled;
}

void CameraModel::settingDomain(System<CameraAction>& system, const std::string& name, const std::string& english,
                                bool on, const std::string& meaning)
{
    // Builds both names from the parts: the English part "Hotspot" gives settingHotspot here, and
    // enableHotspot and disableHotspot for the inputs. declareOrigins looks for the prefix "设置·".
    auto& d = system.domain("设置·" + name, "setting" + english, on ? "ON" : "OFF", meaning);
    const std::string enable = "打开" + name;
    const std::string disable = "关闭" + name;
    system.english({{enable, "enable" + english}, {disable, "disable" + english}});
    d.input(enable, "用户", "在设置里打开");
    d.input(disable, "用户", "在设置里关闭");
    d.node("ON", "开", "设置打开。", Node::Status::done);
    d.node("OFF", "关", "设置关闭。", Node::Status::done);
    // Both nodes answer both inputs with a move, so switching on a setting that is already on
    // leads to the same node and needs no special case.
    d.move("ON", enable, "ON");
    d.move("ON", disable, "OFF");
    d.move("OFF", enable, "ON");
    d.move("OFF", disable, "OFF");
}

std::vector<std::pair<std::string, double>>
CameraModel::ladderSeconds(const std::vector<std::pair<std::string, double>>& ladder)
{
    std::vector<std::pair<std::string, double>> levels;
    // Turns minutes into seconds and positions into ids: a ladder of 10 and 22.5 minutes gives L1
    // with 600 and L2 with 1350. The stop level is not part of the ladder; levelSeconds adds it.
    for (std::size_t i = 0; i < ladder.size(); ++i)
        levels.emplace_back(levelID(i + 1), ladder[i].second * 60);
    return levels;
}

std::vector<std::string> CameraModel::ids(const std::vector<NodeSpec>& nodes)
{
    std::vector<std::string> result;
    for (const NodeSpec& node : nodes)
        result.push_back(node.id);
    return result;
}

std::vector<std::pair<std::string, std::string>> CameraModel::pairs(const std::vector<std::string>& list,
                                                                    const std::string& value)
{
    // Gives each entry the same second value, in the order of the list: NONE and PREP with the
    // value NONE become NONE to NONE and PREP to NONE.
    std::vector<std::pair<std::string, std::string>> result;
    for (const std::string& each : list)
        result.emplace_back(each, value);
    return result;
}

std::vector<std::string> CameraModel::activePhases(const std::vector<std::string>& phases)
{
    std::vector<std::string> result;
    // Keeps the order and leaves out the node outside a session and the one that is already
    // disconnecting, so In::userDisconnect gets a move from each phase between them.
    for (const std::string& phase : phases)
        if (phase != "NONE" && phase != "HANGUP")
            result.push_back(phase);
    return result;
}

} // namespace machine
