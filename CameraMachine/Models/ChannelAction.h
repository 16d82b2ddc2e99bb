#pragma once

#include "CameraMachine/Engine/ActionTable.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace machine {

// What the channel machine of one camera session asks its channel runner to do. The raw value
// of `dropped` is also the camera machine's input word for a lost transport.
enum class ChannelAction : std::uint8_t {
    pick,
    startListing,
    startListingWithImport,
    grantWork,
    grantVideo,
    grantListing,
    refuseWork,
    refuseVideo,
    refuseListing,
    endHotspotPress,
    endHotspotRelease,
    closeSession,
    cancelConnection,
    activity,
    dropped,
};

// Raw values by case index.
inline constexpr std::array<std::string_view, 15> channelActionRawValues {
    "挑活",      "开始列卡",      "开始列卡并导入", "批准·工作", "批准·视频", "批准·列卡", "拒绝·工作", "拒绝·视频",
    "拒绝·列卡", "发关热点·按下", "发关热点·松开",  "发关会话",  "取消连接",  "有活动",    "传输断开",
};

// Case names by case index: the declared identifiers, which step log lines print.
inline constexpr std::array<std::string_view, 15> channelActionCaseNames {"pick",
                                                                          "startListing",
                                                                          "startListingWithImport",
                                                                          "grantWork",
                                                                          "grantVideo",
                                                                          "grantListing",
                                                                          "refuseWork",
                                                                          "refuseVideo",
                                                                          "refuseListing",
                                                                          "endHotspotPress",
                                                                          "endHotspotRelease",
                                                                          "closeSession",
                                                                          "cancelConnection",
                                                                          "activity",
                                                                          "dropped"};

template<>
struct ActionTraits<ChannelAction> : ActionTable<ChannelAction, channelActionRawValues, channelActionCaseNames> {};

} // namespace machine
