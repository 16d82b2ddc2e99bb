/*
 * Spells out the words of the permissions machine as compile-time strings, so that whoever posts
 * or reads a word can name the same text as the machine. Three nested structs keep domain names,
 * node ids and input words apart. Node ids are upper-case ASCII, while domain names and inputs are
 * display words, mostly Chinese. Nothing here runs or holds state, and two of the inputs are
 * borrowed from the camera machine's words.
 */
#pragma once

#include "CameraMachine/Models/CameraWords.h"

namespace machine {

// The permissions machine's vocabulary: the input words the Permissions page, the application
// model, the camera runtime and the runner post, and the domain names and node ids the
// Permissions page reads.
struct PermissionsWords {
    struct Domains {
        static constexpr char bluetooth[] = "蓝牙";
        static constexpr char localNetwork[] = "本地网络";
        static constexpr char notifications[] = "通知";
        static constexpr char location[] = "定位";
        static constexpr char edition[] = "版本";
        // The entered-node input hotspotOn repeats this text before its arrow, so a change here
        // must be made there too.
        static constexpr char hotspotAllowed[] = "允许热点";
        static constexpr char session[] = "会话";
        // alertShown and requestStarted repeat this text before their arrows as plain literals;
        // nothing ties them to this constant when it changes.
        static constexpr char approvalRequest[] = "批准请求";
        static constexpr char prompted[] = "已提过";
        static constexpr char wifiApproval[] = "Wi-Fi批准";
    };

    // The node ids the Permissions page turns into a status; the five permission domains share
    // them.
    struct NodeIds {
        static constexpr char notAsked[] = "NOT_ASKED";
        static constexpr char checking[] = "CHECKING";
        static constexpr char asking[] = "ASKING";
        static constexpr char allowed[] = "ALLOWED";
        static constexpr char denied[] = "DENIED";
        static constexpr char unknown[] = "UNKNOWN";
        static constexpr char recheckWait[] = "RECHECK_WAIT";
        static constexpr char deniedWait[] = "DENIED_WAIT";
        static constexpr char recheck[] = "RECHECK";
        static constexpr char approved[] = "APPROVED";
        static constexpr char refused[] = "REFUSED";
    };

    // An answer is the permission's name, a middle dot and the result, as in 蓝牙·允许; a request
    // starts with 请求, as in 请求蓝牙. Two words must not share one text, or they could not be told
    // apart by it.
    struct Inputs {
        static constexpr char requestBluetooth[] = "请求蓝牙";
        static constexpr char bluetoothUndetermined[] = "蓝牙·未定";
        static constexpr char bluetoothAllowed[] = "蓝牙·允许";
        static constexpr char bluetoothDenied[] = "蓝牙·拒绝";
        static constexpr char requestLocalNetwork[] = "请求本地网络";
        static constexpr char localNetworkAsked[] = "本地网络·问过";
        static constexpr char checkLocalNetwork[] = "查本地网络";
        static constexpr char foreground[] = "回到前台";
        static constexpr char probeSent[] = "探测·发出";
        static constexpr char probeUnreachable[] = "探测·不可达";
        static constexpr char probeNoNetwork[] = "探测·无网络";
        static constexpr char recheckDue[] = "再查到";
        static constexpr char requestNotifications[] = "请求通知";
        static constexpr char wantNotification[] = "想发通知";
        static constexpr char notificationsUndetermined[] = "通知·未定";
        static constexpr char notificationsAllowed[] = "通知·允许";
        static constexpr char notificationsDenied[] = "通知·拒绝";
        // Says only that the request came back; the answer itself has the three words above.
        static constexpr char notificationsRequestReturned[] = "通知·请求返回";
        static constexpr char requestLocation[] = "请求定位";
        static constexpr char locationUndetermined[] = "定位·未定";
        static constexpr char locationAllowed[] = "定位·允许";
        static constexpr char locationDenied[] = "定位·拒绝";
        static constexpr char appStoreEdition[] = "App Store 版";
        // The allow-hotspot preference, posted with the camera machine's words for it.
        static constexpr const auto& enableHotspot = CameraWords::Inputs::enableHotspot;
        // A reference keeps the array type and the camera machine's own text, so the two
        // vocabularies cannot drift apart.
        static constexpr const auto& disableHotspot = CameraWords::Inputs::disableHotspot;
        static constexpr char cameraInSession[] = "有相机在会话";
        static constexpr char noCameraInSession[] = "没有相机在会话";
        static constexpr char autoRequestApproval[] = "自动请求批准";
        static constexpr char userRequestApproval[] = "用户请求批准";
        static constexpr char alertContinue[] = "提示·继续";
        static constexpr char alertLater[] = "提示·以后";
        static constexpr char approvalAllowed[] = "批准·允许";
        static constexpr char approvalDenied[] = "批准·拒绝";
        static constexpr char approvalNotAsked[] = "批准·没问";
        // Differs from approvalAllowed, so approval during a session stays distinguishable from
        // the answer to a request.
        static constexpr char approvedInSession[] = "会话里批准了";
        // Entered-node inputs: the preference switched on, the alert shown, the request started.
        static constexpr char hotspotOn[] = "允许热点→开";
        // Domain name, arrow, node name: 批准请求 entered 提示中.
        static constexpr char alertShown[] = "批准请求→提示中";
        static constexpr char requestStarted[] = "批准请求→请求中";
    };
};

} // namespace machine
