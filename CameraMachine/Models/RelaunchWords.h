#pragma once

namespace machine {

// The relaunch machine's vocabulary: the input words its runner posts and the node names it
// reads.
struct RelaunchWords {
    struct Domains {
        static constexpr char relaunch[] = "重开";
    };

    // Node display names of "重开".
    struct Relaunch {
        static constexpr char none[] = "无";
        static constexpr char waiting[] = "等新副本";
    };

    struct Inputs {
        static constexpr char relaunch[] = "重开";
        static constexpr char newCopyUp[] = "新副本在了";
        static constexpr char openFailed[] = "打不开";
        static constexpr char newCopyTimeout[] = "等新副本超时";
    };
};

} // namespace machine
