/*
 * Plays the permissions machine one group of domains at a time, then explores the combined
 * machine. The domain list that closes each table selects the node columns and their order;
 * domains left out may change without the table noticing. The action column is not filtered this
 * way and shows what the whole machine emitted. Between them the tables show bluetooth,
 * notifications, location, the local network and the Wi-Fi approval flow.
 */
#include "ScenarioStep.h"

#include "CameraMachine/Models/PermissionsModel.h"
#include "CameraMachine/Models/PermissionsWords.h"

#include <gtest/gtest.h>

using namespace machine;

namespace {

using D = PermissionsWords::Domains;

TEST(PermissionsModel, BluetoothNotificationsAndLocation)
{
    // Repeated requests differ by domain. 请求蓝牙 at ASKING emits nothing, whereas 请求定位 at ASKING
    // emits its request again and only falls silent at DENIED. A notification answer that arrives
    // at ASKING is not believed: 通知·请求返回 first returns the node to NOT_ASKED and reads the
    // permission, and the next answer settles it. The bluetooth manager is let go only on the way
    // from ASKING to ALLOWED, not from DENIED.
    runScenario(PermissionsModel::machine(),
                {
                    {"蓝牙·未定", "", "NOT_ASKED NOT_ASKED NOT_ASKED"},
                    {"请求蓝牙", "建蓝牙管理器", "ASKING NOT_ASKED NOT_ASKED"},
                    {"请求蓝牙", "", "ASKING NOT_ASKED NOT_ASKED"},
                    {"蓝牙·未定", "", "ASKING NOT_ASKED NOT_ASKED"},
                    {"蓝牙·允许", "开始监听相机, 放掉蓝牙管理器", "ALLOWED NOT_ASKED NOT_ASKED"},
                    {"蓝牙·拒绝", "", "DENIED NOT_ASKED NOT_ASKED"},
                    {"蓝牙·允许", "开始监听相机", "ALLOWED NOT_ASKED NOT_ASKED"},
                    {"通知·请求返回", dropped, "ALLOWED NOT_ASKED NOT_ASKED"},
                    {"想发通知", "请求通知权限", "ALLOWED ASKING NOT_ASKED"},
                    {"想发通知", "", "ALLOWED ASKING NOT_ASKED"},
                    {"通知·拒绝", "", "ALLOWED ASKING NOT_ASKED"},
                    {"通知·请求返回", "读通知权限", "ALLOWED NOT_ASKED NOT_ASKED"},
                    {"通知·允许", "", "ALLOWED ALLOWED NOT_ASKED"},
                    {"想发通知", "", "ALLOWED ALLOWED NOT_ASKED"},
                    {"请求定位", "请求定位权限", "ALLOWED ALLOWED ASKING"},
                    {"请求定位", "请求定位权限", "ALLOWED ALLOWED ASKING"},
                    {"定位·拒绝", "", "ALLOWED ALLOWED DENIED"},
                    {"请求定位", "", "ALLOWED ALLOWED DENIED"},
                    {"定位·未定", "", "ALLOWED ALLOWED NOT_ASKED"},
                    // The allow-hotspot preference switched on asks for location the first time.
                    {"打开允许热点", "请求定位权限", "ALLOWED ALLOWED ASKING"},
                    {"定位·允许", "", "ALLOWED ALLOWED ALLOWED"},
                    {"关闭允许热点", "", "ALLOWED ALLOWED ALLOWED"},
                    {"打开允许热点", "", "ALLOWED ALLOWED ALLOWED"},
                },
                {D::bluetooth, D::notifications, D::location});
}

// The local network cannot be read: it is learnt from packets, and a single unreachable packet
// is only believed after a second one 1 s later.
TEST(PermissionsModel, LocalNetworkProbes)
{
    // Until 本地网络·问过 arrives, 查本地网络 sends no packet. From UNKNOWN, the first 探测·不可达 leads to
    // RECHECK_WAIT, 再查到 sends another packet, and a second 探测·不可达 gives DENIED. A later failure at
    // DENIED goes to DENIED_WAIT and is rechecked too, so a denial can still turn into ALLOWED. At
    // RECHECK_WAIT a further 查本地网络 adds no packet, which leaves the recheck to the timer's word.
    runScenario(PermissionsModel::machine(),
                {
                    {"探测·发出", dropped, "NOT_ASKED"},
                    {"查本地网络", "", "NOT_ASKED"},
                    {"本地网络·问过", "向路由器发一个包", "CHECKING"},
                    {"探测·无网络", "", "UNKNOWN"},
                    {"查本地网络", "向路由器发一个包", "UNKNOWN"},
                    {"探测·不可达", "", "RECHECK_WAIT"},
                    {"查本地网络", "", "RECHECK_WAIT"},
                    {"再查到", "向路由器发一个包", "RECHECK"},
                    {"探测·不可达", "", "DENIED"},
                    {"再查到", dropped, "DENIED"},
                    {"查本地网络", "向路由器发一个包", "DENIED"},
                    {"探测·不可达", "", "DENIED_WAIT"},
                    {"再查到", "向路由器发一个包", "RECHECK"},
                    {"探测·发出", "", "ALLOWED"},
                    {"查本地网络", "向路由器发一个包", "ALLOWED"},
                    {"探测·发出", "", "ALLOWED"},
                    {"本地网络·问过", "", "ALLOWED"},
                },
                {D::localNetwork});
}

TEST(PermissionsModel, LocalNetworkAskedByTheUser)
{
    // While the user is being asked, 探测·不可达 proves nothing and the node stays ASKING. 回到前台 is what
    // moves on: it sends a packet and goes straight to RECHECK_WAIT, so the verdict comes from the
    // packet sent by 再查到. Asking again at ALLOWED starts over at ASKING and emits both actions
    // again.
    runScenario(PermissionsModel::machine(),
                {
                    {"回到前台", "", "NOT_ASKED"},
                    {"请求本地网络", "记下问过本地网络, 向路由器发一个包", "ASKING"},
                    {"探测·不可达", "", "ASKING"},
                    {"回到前台", "向路由器发一个包", "RECHECK_WAIT"},
                    {"探测·不可达", "", "RECHECK_WAIT"},
                    {"再查到", "向路由器发一个包", "RECHECK"},
                    {"探测·发出", "", "ALLOWED"},
                    {"请求本地网络", "记下问过本地网络, 向路由器发一个包", "ASKING"},
                    {"探测·发出", "", "ALLOWED"},
                },
                {D::localNetwork});
}

// This build is the direct edition: nothing posts "App Store 版", so requests never show the
// alert, and an approval reported by a session is dropped.
TEST(PermissionsModel, DirectEditionNeverAsksForWifiApproval)
{
    // The first row emits the location request although location is not among the shown domains.
    // Both approval requests are taken without effect, while the alert's answer is dropped because
    // no alert is up.
    runScenario(PermissionsModel::machine(),
                {
                    {"打开允许热点", "请求定位权限", "DIRECT ON NONE NONE NO NOT_ASKED"},
                    {"没有相机在会话", "", "DIRECT ON NONE NONE NO NOT_ASKED"},
                    {"自动请求批准", "", "DIRECT ON NONE NONE NO NOT_ASKED"},
                    {"用户请求批准", "", "DIRECT ON NONE NONE NO NOT_ASKED"},
                    {"会话里批准了", dropped, "DIRECT ON NONE NONE NO NOT_ASKED"},
                    {"提示·继续", dropped, "DIRECT ON NONE NONE NO NOT_ASKED"},
                },
                {D::edition, D::hotspotAllowed, D::session, D::approvalRequest, D::prompted, D::wifiApproval});
}

TEST(PermissionsModel, AppStoreEditionAlertsThenRequests)
{
    // The alert needs three things at once: the APPSTORE edition, the hotspot ON and no camera in
    // a session. The early rows fail them in turn, first with OFF and then with SOME. An automatic
    // request also needs the prompted column at NO, and that column stays YES from the first alert
    // on. 提示·继续 sets the approval to ASKING even when it was APPROVED, and 会话里批准了 changes nothing
    // until the request has ended; after REFUSED it does give APPROVED.
    runScenario(PermissionsModel::machine(),
                {
                    {"App Store 版", "", "APPSTORE OFF NONE NONE NO NOT_ASKED"},
                    {"App Store 版", "", "APPSTORE OFF NONE NONE NO NOT_ASKED"},
                    {"自动请求批准", "", "APPSTORE OFF NONE NONE NO NOT_ASKED"},
                    {"打开允许热点", "请求定位权限", "APPSTORE ON NONE NONE NO NOT_ASKED"},
                    {"有相机在会话", "", "APPSTORE ON SOME NONE NO NOT_ASKED"},
                    {"自动请求批准", "", "APPSTORE ON SOME NONE NO NOT_ASKED"},
                    {"用户请求批准", "", "APPSTORE ON SOME NONE NO NOT_ASKED"},
                    {"没有相机在会话", "", "APPSTORE ON NONE NONE NO NOT_ASKED"},
                    {"自动请求批准", "弹 Wi-Fi 提示", "APPSTORE ON NONE ALERT YES NOT_ASKED"},
                    {"用户请求批准", "", "APPSTORE ON NONE ALERT YES NOT_ASKED"},
                    {"提示·以后", "留到第一次会话", "APPSTORE ON NONE NONE YES NOT_ASKED"},
                    // The alert was shown in this run: automatic requests do not show it again.
                    {"自动请求批准", "", "APPSTORE ON NONE NONE YES NOT_ASKED"},
                    {"用户请求批准", "弹 Wi-Fi 提示", "APPSTORE ON NONE ALERT YES NOT_ASKED"},
                    {"提示·继续", "请求 Wi-Fi 批准", "APPSTORE ON NONE ASKING YES ASKING"},
                    {"会话里批准了", "", "APPSTORE ON NONE ASKING YES ASKING"},
                    {"批准·没问", "", "APPSTORE ON NONE NONE YES NOT_ASKED"},
                    {"用户请求批准", "弹 Wi-Fi 提示", "APPSTORE ON NONE ALERT YES NOT_ASKED"},
                    {"提示·继续", "请求 Wi-Fi 批准", "APPSTORE ON NONE ASKING YES ASKING"},
                    {"批准·拒绝", "", "APPSTORE ON NONE NONE YES REFUSED"},
                    {"会话里批准了", "", "APPSTORE ON NONE NONE YES APPROVED"},
                    {"用户请求批准", "弹 Wi-Fi 提示", "APPSTORE ON NONE ALERT YES APPROVED"},
                    {"提示·继续", "请求 Wi-Fi 批准", "APPSTORE ON NONE ASKING YES ASKING"},
                    {"批准·允许", "", "APPSTORE ON NONE NONE YES APPROVED"},
                },
                {D::edition, D::hotspotAllowed, D::session, D::approvalRequest, D::prompted, D::wifiApproval});
}

TEST(PermissionsModel, ExhaustiveCheckPasses)
{
    const Machine<PermissionsAction>& machine = PermissionsModel::machine();
    const CompileReport report = machine.check({}, 10'000'000);
    EXPECT_TRUE(report.passed());
    // A state combines one node from each of the ten domains, so a small addition to one domain
    // can multiply this number. These totals move with the declaration even when the scenario
    // tables still pass.
    EXPECT_EQ(report.states, 23040);
    EXPECT_EQ(homeCount(machine, report), 5184);
    EXPECT_EQ(report.edges, 666752);
}

TEST(PermissionsModel, EveryNodeAnswersEveryInputOfItsDomain)
{
    const System<PermissionsAction> system = PermissionsModel::system();
    // The tables above show ten different domains between them, so an eleventh would also need a
    // scenario of its own.
    ASSERT_EQ(system.domains.size(), 10u);
    // Each domain is measured against its own alphabet, not against all the machine's inputs. One
    // word may concern several domains: 打开允许热点 turns the hotspot ON and also moves location to
    // ASKING.
    for (const Domain<PermissionsAction>& domain : system.domains)
        EXPECT_EQ(domain.moves.size(), domain.nodes.size() * domain.alphabet.size()) << domain.name;
    EXPECT_EQ(system.englishInputs.size(), 35u);
}

TEST(PermissionsModel, ActionWordsRoundTrip)
{
    // Two actions sharing one word would fail here, since the word can be turned back into only
    // one of them.
    for (const PermissionsAction action : allActions<PermissionsAction>)
        EXPECT_EQ(actionFromRawValue<PermissionsAction>(rawValue(action)), action);
    EXPECT_FALSE(actionFromRawValue<PermissionsAction>("probe"));
}

} // namespace
