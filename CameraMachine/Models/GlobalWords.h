#pragma once

#include "CameraMachine/Models/CameraAction.h"
#include "CameraMachine/Models/CameraWords.h"
#include "CameraMachine/Models/ChannelWords.h"

#include <string_view>

namespace machine {

// The app-wide machine's vocabulary: the input words its runner, the camera runtime, the
// download engine and the application model post, and the domain and node names they read.
struct GlobalWords {
    // The name other machines give this one where an input of theirs comes from its actions.
    static constexpr char machineName[] = "全局";

    struct Domains {
        static constexpr char vault[] = "存储库";
        static constexpr char channelRequest[] = "要通道";
        static constexpr char pause[] = "暂停";
        static constexpr char vaultWrite[] = "写入";
    };

    // Node display names of "存储库". The camera runtime posts them to every camera machine it
    // starts tracking, so they are that machine's input words.
    struct Vault {
        static constexpr const auto& unavailable = CameraWords::Inputs::unavailable;
        static constexpr const auto& available = CameraWords::Inputs::available;
    };

    // Node display names of "要通道".
    struct ChannelRequest {
        static constexpr char none[] = "无";
        static constexpr char decide[] = "等决定";
    };

    // Node display names of "暂停".
    struct Pause {
        static constexpr char no[] = "否";
        static constexpr char yes[] = "是";
    };

    // Node display names of "写入"; the runner holds downloads at "空间不足" and "写不进去".
    struct VaultWrite {
        static constexpr char none[] = "无";
        static constexpr char full[] = "空间不足";
        static constexpr char failed[] = "写不进去";
        static constexpr char retryFull[] = "再看·空间不足";
        static constexpr char retryFailed[] = "再看·写不进去";
    };

    struct Inputs {
        static constexpr const auto& available = Vault::available;
        static constexpr const auto& unavailable = Vault::unavailable;
        // Both are actions of the camera machine; "关通道" is the channel machine's input too.
        static constexpr char requestChannel[] = "要通道";
        static constexpr const auto& closeChannel = ChannelWords::Inputs::closeChannel;
        static constexpr char pause[] = "暂停";
        static constexpr char resume[] = "继续";
        static constexpr char outOfSpace[] = "空间不足";
        static constexpr char cannotWrite[] = "写不进去";
        static constexpr char written[] = "写进去了";
        static constexpr char noticeVoid[] = "提示作废";
    };
};

static_assert(std::string_view(GlobalWords::Inputs::requestChannel) == rawValue(CameraAction::requestChannel));
static_assert(std::string_view(GlobalWords::Inputs::closeChannel) == rawValue(CameraAction::closeChannel));

} // namespace machine
