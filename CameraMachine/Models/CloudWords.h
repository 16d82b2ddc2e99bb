#pragma once

namespace machine {

// The cloud round machine's vocabulary: the input words the upload engine, the application
// model and the run's timers post, and the domain and node names they read.
struct CloudWords {
    // The name other machines give this one where an input of theirs comes from its actions.
    static constexpr char machineName[] = "云同步";

    struct Domains {
        static constexpr char upload[] = "上传";
        static constexpr char trim[] = "清理";
    };

    // Node display names of "上传".
    struct Upload {
        static constexpr char off[] = "未开始";
        static constexpr char run[] = "一轮中";
        static constexpr char again[] = "一轮中·又戳";
        static constexpr char nap[] = "睡";
        static constexpr char retry[] = "等重试";
    };

    // Node display names of "清理".
    struct Trim {
        static constexpr char idle[] = "空闲";
        static constexpr char busy[] = "清理中";
        static constexpr char stop[] = "停止中";
        static constexpr char stopAgain[] = "停止中·又要";
    };

    struct Inputs {
        static constexpr char restart[] = "重新开始";
        static constexpr char poke[] = "戳";
        static constexpr char wake[] = "醒";
        static constexpr char roundUploaded[] = "一轮完·传过";
        static constexpr char roundIdle[] = "一轮完·没传";
        static constexpr char roundFailed[] = "一轮出错";
        static constexpr char trim[] = "清理";
        static constexpr char trimDone[] = "清理完";
    };
};

} // namespace machine
