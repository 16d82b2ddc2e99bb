/*
 * Declares ten small state tables that together decide which permissions the application asks for,
 * when it asks, and what it then knows of the answer. Inputs report clicks, system states and
 * results of the runner's work; a move changes one domain's node and names the actions to run.
 * Domains affect each other through inputs whose source is another domain and through rules whose
 * conditions read other domains. system() runs one declare function per domain on a single System,
 * then adds the origins, invariants and English names that span them, and machine() compiles the
 * result. The Wi-Fi approval domain reads the approval request domain, so it is declared later.
 */
#include "CameraMachine/Models/PermissionsModel.h"

#include "CameraMachine/Models/PermissionsWords.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace machine {

namespace {

using A = PermissionsAction;
using In = PermissionsWords::Inputs;
using Id = PermissionsWords::NodeIds;
using Kind = Origin::Kind;
using Sources = std::initializer_list<const char*>;
constexpr Node::Status done = Node::Status::done;

// One move to `target` from each of `sources`.
void moveAll(Domain<A>& domain, Sources sources, const char* input, const char* target, const std::vector<A>& actions)
{
    // A source may equal the target: requestNotifications at asking leads to asking again and
    // still names its action.
    for (const char* source : sources)
        domain.move(source, input, target, actions);
}

// One ignore of each of `inputs` at each of `sources`.
void ignoreAll(Domain<A>& domain, Sources sources, Sources inputs, const char* note)
{
    // The result is the full cross product: the two alert clicks at the four nodes other than
    // ALERT give eight ignores that share one note.
    for (const char* source : sources) {
        for (const char* input : inputs)
            domain.ignore(source, input, note);
    }
}

// The four nodes every permission domain has.
void permissionNodes(Domain<A>& domain, const char* notAskedMeaning, const char* askingMeaning)
{
    // The second argument is the display name, and that is what the condition strings in system()
    // use: "通知=请求中" means the asking node declared here. Renaming it means changing those strings
    // as well.
    domain.node(Id::notAsked, "未问", notAskedMeaning, done);
    domain.node(Id::asking, "请求中", askingMeaning, done);
    domain.node(Id::allowed, "已允许", "", done);
    domain.node(Id::denied, "已拒绝", "", done);
}

// The central manager is tied to the asking node: the move in makes it, and both moves out drop
// it. Readings of the authorisation are handled at all four nodes, so a change made outside the
// application is followed too, for example from allowed to denied.
void declareBluetooth(System<A>& system)
{
    Domain<A>& bluetooth = system.domain(PermissionsWords::Domains::bluetooth, "bluetooth", Id::notAsked,
                                         "The Bluetooth authorisation of the system; while it is being asked the "
                                         "application holds a central manager whose only purpose is to make the system "
                                         "ask.");
    bluetooth.input(
        In::requestBluetooth, "用户",
        "The user clicked + for Bluetooth on the Permissions page; the runner first feeds the current state "
        "once.");
    bluetooth.input(In::bluetoothUndetermined, "CBManager.authorization", "notDetermined");
    bluetooth.input(In::bluetoothAllowed, "CBManager.authorization", "allowedAlways");
    bluetooth.input(In::bluetoothDenied, "CBManager.authorization", "denied or restricted");

    permissionNodes(bluetooth, "", "the central manager exists and the system is asking");

    // A manager is made only on this move. Further clicks at asking are ignored, so a second one
    // is not requested while the first is in use.
    bluetooth.move(Id::notAsked, In::requestBluetooth, Id::asking, {A::makeCentral});
    ignoreAll(bluetooth, {Id::asking, Id::allowed, Id::denied}, {In::requestBluetooth}, "asked already, or asking now");
    bluetooth.ignore(Id::notAsked, In::bluetoothUndetermined, "not asked yet");
    // The authorisation still reads notDetermined while the window is open. Going back to notAsked
    // on it would lose the manager, because the moves out of notAsked do not drop one.
    bluetooth.ignore(Id::asking, In::bluetoothUndetermined, "the system's window is still waiting");
    moveAll(bluetooth, {Id::allowed, Id::denied}, In::bluetoothUndetermined, Id::notAsked, {});
    // Reaching allowed from anywhere starts the camera watcher.
    moveAll(bluetooth, {Id::notAsked, Id::denied}, In::bluetoothAllowed, Id::allowed, {A::startWatching});
    // Asking needs a move of its own because it alone has a manager to drop; the shared move above
    // only starts the watcher.
    bluetooth.move(Id::asking, In::bluetoothAllowed, Id::allowed, {A::startWatching, A::dropCentral});
    bluetooth.ignore(Id::allowed, In::bluetoothAllowed, "already allowed");
    moveAll(bluetooth, {Id::notAsked, Id::allowed}, In::bluetoothDenied, Id::denied, {});
    bluetooth.move(Id::asking, In::bluetoothDenied, Id::denied, {A::dropCentral});
    bluetooth.ignore(Id::denied, In::bluetoothDenied, "already denied");
}

// The answer is inferred from packets. Traced for a refusal: a click leads to asking and sends a
// packet, whose unreachable result is ignored; the return to the foreground sends another and
// leads to recheckWait, where unreachable is ignored again; 1 s later recheckDue sends a third and
// leads to recheck, where unreachable finally means denied. A packet that goes out at any of these
// steps leads straight to allowed.
void declareLocalNetwork(System<A>& system)
{
    Domain<A>& local = system.domain(PermissionsWords::Domains::localNetwork, "localNetwork", Id::notAsked,
                                     "The system has no interface to read this permission: whether it was ever asked "
                                     "is remembered by the application, and the answer is learnt by sending a UDP "
                                     "packet towards the router.");
    local.input(In::requestLocalNetwork, "用户", "The user clicked + for the local network on the Permissions page.");
    local.input(In::localNetworkAsked, "UserDefaults localNetworkAsked", "At start: an earlier run asked.");
    local.input(In::checkLocalNetwork, "执行层",
                "Every re-reading of the permissions after start (back in the foreground).");
    local.input(In::foreground, "NSApplication.didBecomeActive",
                "The application is in the foreground again: a waiting system window has been answered.");
    local.input(In::probeSent, "执行层", "The packet went out.");
    local.input(In::probeUnreachable, "执行层",
                "EHOSTUNREACH: denied, or the system's window is still waiting, or this very packet made the system "
                "start letting packets through.");
    local.input(In::probeNoNetwork, "执行层",
                "No default route through an interface that can broadcast, or another send error.");
    local.input(In::recheckDue, "计时", "1 s has passed since the unreachable packet.");

    local.node(Id::notAsked, "未问", "never asked, no packet is sent, since sending one would make the system ask",
               done);
    local.node(Id::checking, "待查", "An earlier run asked; no packet was sent in this run yet.", done);
    local.node(Id::asking, "请求中", "", done);
    local.node(Id::allowed, "已允许", "", done);
    local.node(Id::denied, "已拒绝", "", done);
    local.node(Id::unknown, "不知道", "The computer is on no network; nothing can be decided.", done);
    local.node(Id::recheckWait, "再查等待",
               "A packet was unreachable: it may only have made the system start letting packets through; send again "
               "after 1 s.",
               done);
    local.node(Id::deniedWait, "已拒绝再查等待",
               "While denied, a packet was unreachable: the user may just have allowed it; send again after 1 s; the "
               "page still shows denied.",
               done);
    local.node(Id::recheck, "再查中", "The second packet: its result is the one that counts.", done);

    // Being initialised directly from the braces, the list keeps its backing array for as long as
    // `all` exists. A node added to this domain has to be added here too, or the loops below give
    // it no move or ignore for their inputs.
    const Sources all {Id::notAsked, Id::checking,    Id::asking,     Id::allowed, Id::denied,
                       Id::unknown,  Id::recheckWait, Id::deniedWait, Id::recheck};
    // The first packet is what makes the system ask.
    moveAll(local, all, In::requestLocalNetwork, Id::asking, {A::markLocalNetworkAsked, A::probe});
    // The earlier run already made the system ask, so a packet may be sent at start here without
    // the user's click that notAsked otherwise waits for.
    local.move(Id::notAsked, In::localNetworkAsked, Id::checking, {A::probe});
    for (const char* node : all) {
        // Going through std::string compares the text; two plain pointers would be compared by
        // address.
        if (std::string(node) != Id::notAsked)
            local.ignore(node, In::localNetworkAsked, "read only at start");
    }
    local.ignore(Id::notAsked, In::checkLocalNetwork,
                 "never asked: a packet would make the system ask, which is for the user to start");
    // An extra packet from a check could bring its unreachable result while the node is recheck,
    // where it would be taken for the deciding one.
    ignoreAll(local, {Id::recheck, Id::recheckWait, Id::deniedWait}, {In::checkLocalNetwork}, "rechecking already");
    // Source and target are the same, so the check alone leaves the known answer standing; only
    // the packet's result can change the node.
    for (const char* node : {Id::checking, Id::asking, Id::allowed, Id::denied, Id::unknown})
        local.move(node, In::checkLocalNetwork, node, {A::probe});
    // Unreachable is ignored at asking, so without this move a refusal in the system's window
    // would have no effect there.
    local.move(Id::asking, In::foreground, Id::recheckWait, {A::probe});
    for (const char* node : all) {
        if (std::string(node) != Id::asking)
            local.ignore(node, In::foreground, "no window is waiting");
    }
    ignoreAll(local, {Id::notAsked}, {In::probeSent, In::probeUnreachable, In::probeNoNetwork},
              "never asked, no packet is sent");
    local.ignore(Id::allowed, In::probeSent, "already allowed");
    // One packet that goes out settles the matter, even during a wait. Should recheckDue still
    // arrive afterwards, it finds the node at allowed and is ignored.
    moveAll(local, {Id::checking, Id::asking, Id::denied, Id::unknown, Id::recheck, Id::recheckWait, Id::deniedWait},
            In::probeSent, Id::allowed, {});
    // One unreachable packet is not trusted: it is decided by a second one 1 s later, or, while
    // the system's window waits, when the application is back in the foreground.
    local.ignore(Id::asking, In::probeUnreachable,
                 "unreachable also while the window waits: decided when the application is back in the foreground");
    // A known denial gets its own wait node so that the page does not drop it during the second
    // that follows. Both waits then continue to the same recheck node.
    local.move(Id::denied, In::probeUnreachable, Id::deniedWait, {});
    ignoreAll(local, {Id::recheckWait, Id::deniedWait}, {In::probeUnreachable}, "already waiting to recheck");
    // The only way to denied in this domain. From allowed it takes two unreachable packets: the
    // first leads to recheckWait, and the one sent 1 s later is judged here.
    local.move(Id::recheck, In::probeUnreachable, Id::denied, {});
    moveAll(local, {Id::checking, Id::allowed, Id::unknown}, In::probeUnreachable, Id::recheckWait, {});
    local.ignore(Id::unknown, In::probeNoNetwork, "already unknown");
    // Having no network says nothing about the permission, so even allowed and denied give way to
    // unknown. The next check sends a packet from unknown and the decision starts afresh.
    moveAll(local, {Id::checking, Id::asking, Id::allowed, Id::denied, Id::recheck, Id::recheckWait, Id::deniedWait},
            In::probeNoNetwork, Id::unknown, {});
    // The packet belongs to the move into recheck, so its result is judged at the node where
    // unreachable counts as a denial.
    moveAll(local, {Id::recheckWait, Id::deniedWait}, In::recheckDue, Id::recheck, {A::probe});
    for (const char* node : all) {
        if (std::string(node) != Id::recheckWait && std::string(node) != Id::deniedWait)
            local.ignore(node, In::recheckDue, "arrives only while waiting to recheck");
    }

    local.timer(Id::recheckWait, TimerLength::seconds(1.0), In::recheckDue, false);
    local.timer(Id::deniedWait, TimerLength::seconds(1.0), In::recheckDue, false);
}

// The answer is taken in two stages, because the returning request does not carry it. Traced for a
// refusal: notAsked, a click leads to asking, the returned request leads back to notAsked with
// readNotifications, and the reading "denied" then leads to denied. Passing through notAsked is
// what lets that reading count, since asking ignores it.
void declareNotifications(System<A>& system)
{
    Domain<A>& notifications = system.domain(PermissionsWords::Domains::notifications, "notifications", Id::notAsked,
                                             "The notification centre's authorisation; without it the same messages "
                                             "are shown inside the application.");
    notifications.input(In::requestNotifications, "用户",
                        "The user clicked + for notifications on the Permissions page.");
    notifications.input(In::wantNotification, "执行层",
                        "A notification is about to be posted (a camera switched on, the result of an automatic "
                        "backup, and the like).");
    notifications.input(In::notificationsUndetermined, "notificationSettings", "notDetermined");
    notifications.input(In::notificationsAllowed, "notificationSettings", "authorized, provisional or ephemeral");
    notifications.input(In::notificationsDenied, "notificationSettings", "denied");
    notifications.input(In::notificationsRequestReturned, "执行层",
                        "The authorisation request returned; the answer must be read again.");

    permissionNodes(notifications, "", "");

    // A click on the page asks at all four nodes, also after an answer. wantNotification below
    // asks only at notAsked, so a series of notifications does not repeat a request that is open
    // or answered.
    moveAll(notifications, {Id::notAsked, Id::asking, Id::allowed, Id::denied}, In::requestNotifications, Id::asking,
            {A::requestNotifications});
    notifications.move(Id::notAsked, In::wantNotification, Id::asking, {A::requestNotifications});
    ignoreAll(notifications, {Id::asking, Id::allowed, Id::denied}, {In::wantNotification},
              "asked already, or asking now");
    notifications.ignore(Id::notAsked, In::notificationsUndetermined, "not asked yet");
    notifications.ignore(Id::asking, In::notificationsUndetermined, "the system's window is still waiting");
    moveAll(notifications, {Id::allowed, Id::denied}, In::notificationsUndetermined, Id::notAsked, {});
    // An allowed reading is accepted even at asking, without waiting for the request to return.
    moveAll(notifications, {Id::notAsked, Id::asking, Id::denied}, In::notificationsAllowed, Id::allowed, {});
    notifications.ignore(Id::allowed, In::notificationsAllowed, "already allowed");
    // A click at denied leads to asking while the setting still reads denied. Accepting that
    // reading would close the new request with the old answer, so here, unlike for Bluetooth, it
    // has to wait for the request's return.
    notifications.ignore(Id::asking, In::notificationsDenied, "the system's window is still waiting");
    moveAll(notifications, {Id::notAsked, Id::allowed}, In::notificationsDenied, Id::denied, {});
    notifications.ignore(Id::denied, In::notificationsDenied, "already denied");
    // The request's return says nothing about the answer: it is read again.
    notifications.move(Id::asking, In::notificationsRequestReturned, Id::notAsked, {A::readNotifications});
    ignoreAll(notifications, {Id::notAsked, Id::allowed, Id::denied}, {In::notificationsRequestReturned},
              "arrives only while asking");
}

// Location can be asked for by a click or by the hotspot preference. Both allowed and denied are
// accepted at asking, so a reading closes the request and no separate input for its return is
// needed, as notifications have.
void declareLocation(System<A>& system)
{
    Domain<A>& location = system.domain(PermissionsWords::Domains::location, "location", Id::notAsked,
                                        "The location authorisation: joining the camera's access point finds the "
                                        "network by its name, and the system gives network names only to an "
                                        "application with location permission.");
    location.input(In::requestLocation, "用户",
                   "The user clicked + for location on the Permissions page; the runner first feeds the current state "
                   "once.");
    location.input(In::hotspotOn, "允许热点",
                   "The entered-node input of domain \"允许热点\" reaching node \"开\": the allow-hotspot preference "
                   "was switched on (being on at start counts).");
    location.input(In::locationUndetermined, "CLLocationManager", "notDetermined");
    location.input(In::locationAllowed, "CLLocationManager", "authorizedAlways");
    location.input(In::locationDenied, "CLLocationManager", "denied or restricted");

    permissionNodes(location, "", "");

    // A click while asking requests again, which gives the user a way to repeat a request that
    // brought no answer.
    moveAll(location, {Id::notAsked, Id::asking}, In::requestLocation, Id::asking, {A::requestLocation});
    ignoreAll(location, {Id::allowed, Id::denied}, {In::requestLocation}, "the system has decided already");
    // Switching the preference off and on enters its ON node a second time, but at asking, allowed
    // or denied that has no effect here, so toggling does not ask the user repeatedly.
    location.move(Id::notAsked, In::hotspotOn, Id::asking, {A::requestLocation});
    ignoreAll(location, {Id::asking, Id::allowed, Id::denied}, {In::hotspotOn}, "asked already, or asking now");
    location.ignore(Id::notAsked, In::locationUndetermined, "not asked yet");
    location.ignore(Id::asking, In::locationUndetermined, "the system's window is still waiting");
    // Once the system reports the permission as undecided again, the next click or hotspotOn can
    // ask anew.
    moveAll(location, {Id::allowed, Id::denied}, In::locationUndetermined, Id::notAsked, {});
    moveAll(location, {Id::notAsked, Id::asking, Id::denied}, In::locationAllowed, Id::allowed, {});
    location.ignore(Id::allowed, In::locationAllowed, "already allowed");
    moveAll(location, {Id::notAsked, Id::asking, Id::allowed}, In::locationDenied, Id::denied, {});
    location.ignore(Id::denied, In::locationDenied, "already denied");
}

// The edition starts as DIRECT and can change once, with no move back. The invariant for "官网版" in
// system() relies on this: a return to DIRECT after an alert would leave "已提过=是" in an edition
// that must have it at "否".
void declareEdition(System<A>& system)
{
    Domain<A>& edition = system.domain(PermissionsWords::Domains::edition, "edition", "DIRECT",
                                       "The App Store edition is sandboxed: to join another Wi-Fi network it needs the "
                                       "system's approval once in every run; the directly distributed edition does "
                                       "not.");
    edition.input(In::appStoreEdition, "构建", "The build's distribution is the App Store; to be fed once at start.");

    edition.node("DIRECT", "官网版", "", done);
    edition.node("APPSTORE", "App Store 版", "", done);

    edition.move("DIRECT", In::appStoreEdition, "APPSTORE", {});
    edition.ignore("APPSTORE", In::appStoreEdition, "already so");
}

// The preference is fed repeatedly, also when unchanged. Since ON ignores a further enableHotspot,
// only a real change from OFF enters ON and can set off the location request.
void declareHotspotAllowed(System<A>& system)
{
    Domain<A>& hotspot =
        system.domain(PermissionsWords::Domains::hotspotAllowed, "hotspotAllowed", "OFF",
                      "The preference \"Use the Camera's Own Wi-Fi\" (allowHotspot), the same switch as "
                      "the camera machine's domain \"设置·允许热点\".");
    hotspot.input(In::enableHotspot, "用户设置",
                  "allowHotspot is true: fed at start, on every change of the preference, and before every approval "
                  "request.");
    hotspot.input(In::disableHotspot, "用户设置", "allowHotspot is false.");

    hotspot.node("OFF", "关", "", done);
    hotspot.node("ON", "开", "", done);

    // Entering ON asks for the location permission the first time the preference is on.
    hotspot.move("OFF", In::enableHotspot, "ON", {});
    hotspot.ignore("ON", In::enableHotspot, "already on");
    hotspot.move("ON", In::disableHotspot, "OFF", {});
    hotspot.ignore("OFF", In::disableHotspot, "already off");
}

// Holds just the fact that the rules of the approval request read. Both rules that lead to the
// alert need "会话=无", so a request made during a session ends at NONE without an alert.
void declareSession(System<A>& system)
{
    Domain<A>& session = system.domain(PermissionsWords::Domains::session, "session", "NONE",
                                       "Whether a camera is in session at the moment the approval is requested: that "
                                       "camera's Wi-Fi may be in use.");
    session.input(In::cameraInSession, "相机执行层", "The camera runtime reports that some camera is in session.");
    session.input(In::noCameraInSession, "相机执行层", "The camera runtime reports that no camera is in session.");

    session.node("NONE", "无", "", done);
    session.node("SOME", "有", "", done);

    session.move("NONE", In::cameraInSession, "SOME", {});
    session.ignore("SOME", In::cameraInSession, "already some");
    session.move("SOME", In::noCameraInSession, "NONE", {});
    session.ignore("NONE", In::noCameraInSession, "already none");
}

// AUTO and USER are decision points and not waits: each keeps who started the request just long
// enough for its rules to choose. A full pass is NONE, USER, ALERT, Continue, ASKING, a result,
// NONE; with Later it ends at NONE straight from ALERT, and nothing is requested.
void declareApprovalRequest(System<A>& system)
{
    Domain<A>& request = system.domain(PermissionsWords::Domains::approvalRequest, "approvalRequest", "NONE",
                                       "The App Store edition requests the approval ahead of time: first the "
                                       "application's own alert, and the request only when the user clicks Continue, "
                                       "so that later sessions over the camera's access point (charging backups too) "
                                       "run with nobody present.");
    request.input(In::autoRequestApproval, "执行层",
                  "1 s after start, when the allow-hotspot preference is switched on, and when backup while charging "
                  "is switched on while the allow-hotspot preference is on.");
    request.input(In::userRequestApproval, "用户", "The user clicked + on the Wi-Fi row of the Permissions page.");
    request.input(In::alertContinue, "执行层", "The user clicked Continue in the application's alert.");
    request.input(In::alertLater, "执行层", "The user clicked Later in the application's alert.");
    request.input(In::approvalAllowed, "执行层",
                  "Result of that join: success, or a failure other than a refusal (a wrong password, for instance).");
    request.input(In::approvalDenied, "执行层", "Result of that join: the error -3930 of the CoreWLAN error domain.");
    request.input(In::approvalNotAsked, "执行层",
                  "No usable password-protected network is nearby; nothing was requested.");

    request.node("NONE", "无", "", done);
    request.node("AUTO", "等决定·自动",
                 "Decided by the edition, the preference, whether the alert was shown, and the session.", done);
    request.node("USER", "等决定·用户", "Decided by the edition and the session.", done);
    request.node("ALERT", "提示中", "The application's alert waits for the user.", done);
    // The texts describe the request of the sandboxed edition. This build never enters that
    // edition and never joins a stranger's secured network to provoke the approval: its runner
    // answers the request with "批准·没问" (nothing was requested).
    request.node("ASKING", "请求中",
                 "The runner joins the strongest nearby password-protected network with a password that is bound to "
                 "fail, and waits for the system's answer.",
                 done);

    request.move("NONE", In::autoRequestApproval, "AUTO", {});
    request.move("NONE", In::userRequestApproval, "USER", {});
    // One request at a time: a click or an automatic trigger during a request is dropped, not
    // queued.
    ignoreAll(request, {"AUTO", "USER", "ALERT", "ASKING"}, {In::autoRequestApproval, In::userRequestApproval},
              "a request is under way");
    // The only way into ASKING, so the approval is never requested without a click on Continue.
    request.move("ALERT", In::alertContinue, "ASKING", {A::requestApproval});
    request.move("ALERT", In::alertLater, "NONE", {A::later});
    ignoreAll(request, {"NONE", "AUTO", "USER", "ASKING"}, {In::alertContinue, In::alertLater},
              "arrives only while the alert is shown");
    // This domain records only whether a request is running, so all three results end it alike.
    // The Wi-Fi approval domain takes the same inputs and keeps the difference between them.
    for (const char* input : {In::approvalAllowed, In::approvalDenied, In::approvalNotAsked})
        request.move("ASKING", input, "NONE", {});
    ignoreAll(request, {"NONE", "AUTO", "USER", "ALERT"},
              {In::approvalAllowed, In::approvalDenied, In::approvalNotAsked}, "arrives only while requesting");

    // AUTO and USER are left in the step that entered them: to the alert when the request is to
    // be made, otherwise back to NONE.
    request.rule("AUTO", "1", "ALERT",
                 {"版本=App Store 版", "允许热点=开", "已提过=否", "会话=无", "Wi-Fi批准≠本次允许"}, {A::showAlert},
                 {});
    // With no conditions this is the fallback for whenever rule 1 does not hold. For example, with
    // "版本=官网版" the first condition fails, and AUTO returns to NONE without an alert even when the
    // preference is on.
    request.rule("AUTO", "2", "NONE", {}, {}, {});
    // A click skips three of the conditions set for AUTO: the preference, the earlier alert and an
    // approval already given. After Later, "已提过=是" keeps automatic requests quiet, but a click
    // still shows the alert again.
    request.rule("USER", "1", "ALERT", {"版本=App Store 版", "会话=无"}, {A::showAlert}, {});
    request.rule("USER", "2", "NONE", {}, {}, {});
}

// Moves once from NO to YES and has no way back, so the note that the alert was shown lasts as
// long as the machine's state. AUTO reads it through "已提过=否".
void declarePrompted(System<A>& system)
{
    Domain<A>& prompted = system.domain(PermissionsWords::Domains::prompted, "prompted", "NO",
                                        "This run has shown the approval alert (a click on Later counts): automatic "
                                        "requests do not show it again.");
    prompted.input(In::alertShown, "批准请求", "The alert was shown.");

    prompted.node("NO", "否", "", done);
    prompted.node("YES", "是", "", done);

    prompted.move("NO", In::alertShown, "YES", {});
    prompted.ignore("YES", In::alertShown, "already shown");
}

// Follows the approval request from the page's side: it enters asking when the request starts and
// turns the result into approved, refused or notAsked. Outside a request, approvedInSession can
// also mark it approved.
void declareWifiApproval(System<A>& system)
{
    // The result of the lookup is dereferenced directly, so declareApprovalRequest must already
    // have run on the same system.
    const Domain<A>& request = *system.domainNamed(PermissionsWords::Domains::approvalRequest);
    Domain<A>& approval = system.domain(PermissionsWords::Domains::wifiApproval, "wifiApproval", Id::notAsked,
                                        "The approval row of the Permissions page; valid for this run only.");
    approval.input(In::requestStarted, "批准请求", "The request starts.");
    // These inputs belong to two domains. Copying source and description from the first keeps the
    // two declarations identical, and at() needs each input to have been declared there.
    for (const char* input : {In::approvalAllowed, In::approvalDenied, In::approvalNotAsked})
        approval.input(input, request.sources.at(input), request.derivations.at(input));
    approval.input(In::approvedInSession, "相机执行层",
                   "In the App Store edition a camera session joined the camera's Wi-Fi through the application: the "
                   "system approved.");

    approval.node(Id::notAsked, "未问", "", done);
    approval.node(Id::asking, "请求中", "", done);
    approval.node(Id::approved, "本次允许", "Until the application quits.", done);
    approval.node(Id::refused, "已拒绝",
                  "After this run's refusal the system refuses every further request at once; only a new start of the "
                  "application asks again.",
                  done);

    // Approved and refused are left as well, because a click can start a request whatever the last
    // answer was.
    moveAll(approval, {Id::notAsked, Id::approved, Id::refused}, In::requestStarted, Id::asking, {});
    approval.ignore(Id::asking, In::requestStarted, "already requesting");
    approval.move(Id::asking, In::approvalAllowed, Id::approved, {});
    approval.move(Id::asking, In::approvalDenied, Id::refused, {});
    // Nothing was requested: a later request may try again.
    approval.move(Id::asking, In::approvalNotAsked, Id::notAsked, {});
    // One result word is heard by both domains: approvalDenied takes the request from ASKING to
    // NONE and this row from asking to refused. Here it is ignored at the other nodes, just as it
    // is there.
    ignoreAll(approval, {Id::notAsked, Id::approved, Id::refused},
              {In::approvalAllowed, In::approvalDenied, In::approvalNotAsked}, "arrives only while requesting");
    moveAll(approval, {Id::notAsked, Id::refused}, In::approvedInSession, Id::approved, {});
    approval.ignore(Id::approved, In::approvedInSession, "already approved");
    // Moving to approved now would leave the request at ASKING with this row no longer asking,
    // which the last invariant in system() forbids.
    approval.ignore(Id::asking, In::approvedInSession, "the request's result will arrive");
}

} // namespace

// Builds a complete declaration on each call. The declare functions fill the same object, and what
// follows them refers to several domains at once by their display names, so it stands after them
// all.
System<PermissionsAction> PermissionsModel::system()
{
    System<A> system;
    // Lists the conditions under which no permission question is open. For the local network only
    // asking is excluded; the recheck nodes satisfy the condition.
    system.home = {"蓝牙≠请求中", "本地网络≠请求中", "通知≠请求中", "定位≠请求中", "批准请求=无"};

    declareBluetooth(system);
    declareLocalNetwork(system);
    declareNotifications(system);
    declareLocation(system);
    declareEdition(system);
    declareHotspotAllowed(system);
    declareSession(system);
    declareApprovalRequest(system);
    declarePrompted(system);
    declareWifiApproval(system);

    // These carry no condition and so can arrive in any state, which is why their domains pair
    // them with a move or an ignore at every node.
    for (const char* input : {In::requestBluetooth,    In::requestLocalNetwork,       In::requestNotifications,
                              In::requestLocation,     In::userRequestApproval,       In::autoRequestApproval,
                              In::wantNotification,    In::bluetoothUndetermined,     In::bluetoothAllowed,
                              In::bluetoothDenied,     In::notificationsUndetermined, In::notificationsAllowed,
                              In::notificationsDenied, In::locationUndetermined,      In::locationAllowed,
                              In::locationDenied,      In::localNetworkAsked,         In::checkLocalNetwork,
                              In::foreground,          In::appStoreEdition,           In::enableHotspot,
                              In::disableHotspot,      In::cameraInSession,           In::noCameraInSession})
        system.origin(input, {Kind::environment});
    // Packets are sent from several nodes, so the condition excludes just the one where none is
    // sent. No move leads back to notAsked, so a late result cannot find the domain there.
    for (const char* input : {In::probeSent, In::probeUnreachable, In::probeNoNetwork})
        system.origin(input, {Kind::result}, {"本地网络≠未问"});
    // "∈" with "|" between display names means either of the two nodes, here the two that have a
    // timer.
    system.origin(In::recheckDue, {Kind::result}, {"本地网络∈再查等待|已拒绝再查等待"});
    system.origin(In::notificationsRequestReturned, {Kind::result}, {"通知=请求中"});
    for (const char* input : {In::alertContinue, In::alertLater})
        system.origin(input, {Kind::result}, {"批准请求=提示中"});
    // The condition names the approval request's own node. The Wi-Fi approval row is at asking in
    // the same state, so both domains are ready for the result.
    for (const char* input : {In::approvalAllowed, In::approvalDenied, In::approvalNotAsked})
        system.origin(input, {Kind::result}, {"批准请求=请求中"});
    // The approval domain itself would accept this input at notAsked in either edition. Limiting
    // its origin to the App Store edition keeps the next invariant true.
    system.origin(In::approvedInSession, {Kind::environment}, {"版本=App Store 版"});

    // In the direct edition, rule 1 of AUTO and of USER fails, so both fall back to NONE with no
    // alert shown and no request started, and all three conditions keep their starting values.
    system.invariant("官网版不问 Wi-Fi批准", {"版本=官网版"}, {"批准请求=无", "Wi-Fi批准=未问", "已提过=否"});
    // Holds because ASKING is entered only from ALERT, and showing the alert sets the prompted
    // domain to YES, which it never leaves.
    system.invariant("先提示才请求", {"批准请求∈提示中|请求中"}, {"已提过=是"});
    // This and the next invariant are the two directions of one equivalence: the row shows a
    // request exactly while one runs. A new result input would have to end asking in both domains
    // to keep it.
    system.invariant("Wi-Fi批准那一行请求中就是在请求", {"Wi-Fi批准=请求中"}, {"批准请求=请求中"});
    system.invariant("在请求时那一行显示请求中", {"批准请求=请求中"}, {"Wi-Fi批准=请求中"});

    // hotspotOn, alertShown and requestStarted appear neither here nor among the origins: the
    // source they declare is another domain of this system. An input that comes from outside needs
    // an entry in both places.
    system.english({
        {In::requestBluetooth, "requestBluetooth"},
        {In::bluetoothUndetermined, "bluetoothUndetermined"},
        {In::bluetoothAllowed, "bluetoothAllowed"},
        {In::bluetoothDenied, "bluetoothDenied"},
        {In::requestLocalNetwork, "requestLocalNetwork"},
        {In::localNetworkAsked, "localNetworkAsked"},
        {In::checkLocalNetwork, "checkLocalNetwork"},
        {In::foreground, "foreground"},
        {In::probeSent, "probeSent"},
        {In::probeUnreachable, "probeUnreachable"},
        {In::probeNoNetwork, "probeNoNetwork"},
        {In::recheckDue, "recheckDue"},
        {In::requestNotifications, "requestNotifications"},
        {In::wantNotification, "wantNotification"},
        {In::notificationsUndetermined, "notificationsUndetermined"},
        {In::notificationsAllowed, "notificationsAllowed"},
        {In::notificationsDenied, "notificationsDenied"},
        {In::notificationsRequestReturned, "notificationsRequestReturned"},
        {In::requestLocation, "requestLocation"},
        {In::locationUndetermined, "locationUndetermined"},
        {In::locationAllowed, "locationAllowed"},
        {In::locationDenied, "locationDenied"},
        {In::appStoreEdition, "appStoreEdition"},
        {In::enableHotspot, "enableHotspot"},
        {In::disableHotspot, "disableHotspot"},
        {In::cameraInSession, "cameraInSession"},
        {In::noCameraInSession, "noCameraInSession"},
        {In::autoRequestApproval, "autoRequestApproval"},
        {In::userRequestApproval, "userRequestApproval"},
        {In::alertContinue, "alertContinue"},
        {In::alertLater, "alertLater"},
        {In::approvalAllowed, "approvalAllowed"},
        {In::approvalDenied, "approvalDenied"},
        {In::approvalNotAsked, "approvalNotAsked"},
        {In::approvedInSession, "approvedInSession"},
    });
    return system;
}

// Compiles on the first call and hands out the same object afterwards. The static is initialised
// once even if threads race for that call, and callers may keep the reference.
const Machine<PermissionsAction>& PermissionsModel::machine()
{
    static const Machine<PermissionsAction> compiled {PermissionsModel::system()};
    return compiled;
}

} // namespace machine
