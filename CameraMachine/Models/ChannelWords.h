#pragma once

// The fixed vocabulary of the channel machine of one camera session: its domain names, the
// words of the four users of the channel, the channel's node ids and every input word its
// runner or another machine posts. The declaration and the runner both use these constants.

#include "CameraMachine/Models/CameraAction.h"
#include "CameraMachine/Models/CameraWords.h"
#include "CameraMachine/Models/ChannelAction.h"

#include <string_view>

namespace machine {

struct ChannelWords {
    // Display names of the seven domains, in declaration order.
    struct Domains {
        static constexpr char route[] = "路线";
        static constexpr char channel[] = "通道";
        static constexpr char workSwitch[] = "工作·开关";
        static constexpr char work[] = "工作";
        static constexpr char videoRead[] = "视频读";
        static constexpr char listing[] = "列卡";
        static constexpr char closing[] = "关闭";
    };

    // The words of the four users of the channel: "给" and the word is its grant input,
    // "事务完成·" and the word its completion input.
    struct Lines {
        static constexpr char work[] = "工作";
        static constexpr char video[] = "视频";
        static constexpr char listing[] = "列卡";
        static constexpr char close[] = "关闭";
    };

    // Every input word, named by its English name.
    struct Inputs {
        static constexpr char routeHotspot[] = "定路线·热点";
        static constexpr char routeLAN[] = "定路线·局域网";
        static constexpr char giveWork[] = "给工作";
        static constexpr char giveVideo[] = "给视频";
        static constexpr char giveListing[] = "给列卡";
        static constexpr char giveClose[] = "给关闭";
        static constexpr char workDone[] = "事务完成·工作";
        static constexpr char videoDone[] = "事务完成·视频";
        static constexpr char listingDone[] = "事务完成·列卡";
        static constexpr char closeDone[] = "事务完成·关闭";
        static constexpr char timeout[] = "超时";
        static constexpr char cameraDropped[] = "相机断开";
        static constexpr char startWork[] = "开工";
        static constexpr char stopWork[] = "收工";
        static constexpr char hasWork[] = "有活";
        static constexpr char noWork[] = "没活";
        static constexpr char pickAgain[] = "再挑";
        static constexpr char wantWork[] = "要事务·工作";
        static constexpr char workPieceDone[] = "片完成·工作";
        static constexpr char stopCurrent[] = "停下当前";
        static constexpr char wantRead[] = "要读";
        static constexpr char withdrawRead[] = "撤回读";
        static constexpr char list[] = "列卡";
        static constexpr char listWithImport[] = "列卡，新照片排成用户项";
        static constexpr char wantListing[] = "要事务·列卡";
        static constexpr char listingPieceDone[] = "片完成·列卡";
        static constexpr char listingPieceFailed[] = "片失败·列卡";
        static constexpr char closeChannel[] = "关通道";
    };

    // Node display names of "视频读" that the runner reads.
    struct VideoRead {
        static constexpr char idle[] = "空闲";
    };

    // Node ids of the channel domain.
    struct Channel {
        static constexpr char free[] = "FREE";
        static constexpr char work[] = "WORK";
        static constexpr char video[] = "VIDEO";
        static constexpr char listing[] = "LIST";
        static constexpr char close[] = "CLOSE";
        static constexpr char timeout[] = "TIMEOUT";
        static constexpr char dropped[] = "DROPPED";
        static constexpr char closed[] = "CLOSED";
    };
};

// The camera machine's actions that the camera runtime posts to the session's channel, and the
// channel's report of a lost transport that it hands back to the camera machine, are one word
// on both sides.
static_assert(std::string_view(ChannelWords::Inputs::startWork) == rawValue(CameraAction::startWork));
static_assert(std::string_view(ChannelWords::Inputs::stopWork) == rawValue(CameraAction::stopWork));
static_assert(std::string_view(ChannelWords::Inputs::list) == rawValue(CameraAction::list));
static_assert(std::string_view(ChannelWords::Inputs::listWithImport) == rawValue(CameraAction::listWithImport));
static_assert(std::string_view(ChannelWords::Inputs::closeChannel) == rawValue(CameraAction::closeChannel));
static_assert(rawValue(ChannelAction::dropped) == std::string_view(CameraWords::Inputs::dropped));

} // namespace machine
