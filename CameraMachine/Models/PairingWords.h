#pragma once

namespace machine {

// The pairing machine's vocabulary: the input words the Devices page, the application model
// and the runner's tasks post, and the node names the runner shows.
struct PairingWords {
    // The name other machines give this one where an input of theirs comes from its actions.
    static constexpr char machineName[] = "配对";

    struct Domains {
        static constexpr char pairing[] = "配对";
    };

    // Node display names of "配对"; the runner turns them into the Devices page's pairing step.
    struct Pairing {
        static constexpr char none[] = "无";
        static constexpr char searching[] = "搜索中";
        static constexpr char found[] = "找到";
        static constexpr char confirming[] = "确认中";
        static constexpr char notFound[] = "没找到";
        static constexpr char stale[] = "旧配对";
        static constexpr char notConfirmed[] = "没确认";
        static constexpr char failed[] = "出错";
    };

    struct Inputs {
        static constexpr char startPairing[] = "开始配对";
        static constexpr char found[] = "找到了";
        static constexpr char notFound[] = "没找到";
        static constexpr char confirm[] = "确认";
        static constexpr char pairingSucceeded[] = "配对成功";
        static constexpr char staleBond[] = "旧配对";
        static constexpr char notConfirmed[] = "没确认";
        static constexpr char pairingFailed[] = "配对出错";
        static constexpr char cancel[] = "取消";
    };
};

} // namespace machine
