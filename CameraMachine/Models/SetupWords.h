#pragma once

namespace machine {

// The network setup machine's vocabulary: the input words its runner, its tasks and the
// devices page post, and the domain and node names the runner reads to drive the setup sheet.
struct SetupWords {
    // The name other machines give this one where an input of theirs comes from its actions.
    static constexpr char machineName[] = "网络设置";

    struct Domains {
        static constexpr char camera[] = "相机";
        static constexpr char step[] = "步骤";
        static constexpr char link[] = "链路";
        static constexpr char scan[] = "扫描";
        static constexpr char findDeadline[] = "找期限";
    };

    // Node display names of "步骤"; the runner maps them onto the setup sheet's state.
    struct Step {
        static constexpr char none[] = "无";
        static constexpr char waitOn[] = "等相机";
        static constexpr char waitShared[] = "等共用连接";
        static constexpr char own[] = "自己连";
        static constexpr char retry[] = "重试等待";
        static constexpr char networks[] = "选网络";
        static constexpr char joining[] = "加入中";
        static constexpr char check[] = "查功能";
        static constexpr char enable[] = "开功能";
        static constexpr char find[] = "找相机";
        static constexpr char pause[] = "再找等待";
        static constexpr char next[] = "下一轮";
        static constexpr char notFound[] = "没找到";
    };

    // Node ids of "链路" and "找期限" that the runner compares.
    struct Link {
        static constexpr char shared[] = "SHARED";
    };
    struct FindDeadline {
        static constexpr char none[] = "NONE";
    };

    // Node display names of "扫描".
    struct Scan {
        static constexpr char no[] = "否";
        static constexpr char yes[] = "是";
    };

    struct Inputs {
        static constexpr char cameraOn[] = "相机开机";
        static constexpr char cameraNotOn[] = "相机没开机";
        static constexpr char setUpNetwork[] = "设置网络";
        static constexpr char sharedLinkUp[] = "共用连接到了";
        static constexpr char sharedTimeout[] = "共用超时";
        static constexpr char sharedLinkLost[] = "共用连接断了";
        static constexpr char ownLinkUp[] = "自己连上";
        static constexpr char ownLinkFailed[] = "自己连失败";
        static constexpr char ownLinkLost[] = "自己连断了";
        static constexpr char retryDue[] = "重试到";
        static constexpr char join[] = "加入";
        static constexpr char joined[] = "加入成功";
        static constexpr char joinFailed[] = "加入失败";
        static constexpr char functionOn[] = "功能开着";
        static constexpr char functionOff[] = "功能关着";
        static constexpr char functionUnknown[] = "功能不明";
        static constexpr char functionEnabled[] = "开功能完";
        static constexpr char onNetwork[] = "在网上";
        static constexpr char roundNotFound[] = "这轮没找到";
        static constexpr char findAgain[] = "再找";
        static constexpr char cancel[] = "取消";
        static constexpr char rescan[] = "重扫";
        static constexpr char scanDone[] = "扫描完";
        static constexpr char findExpired[] = "找相机到期";
    };
};

} // namespace machine
