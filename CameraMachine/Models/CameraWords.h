/*
 * Gathers string constants in three groups: display names of domains, words posted as inputs, and
 * node ids in Latin capitals. Nothing runs here; the values matter because other code matches them
 * by content, so a changed spelling changes behaviour without a compile error. A node id means
 * something only together with its domain, since several domains reuse the same id. Two texts are
 * tied to the channel machine: it gives machineName as the source of the inputs it takes from this
 * machine, and its dropped action has the same text as the input word dropped.
 */
#pragma once

// The fixed vocabulary of the per-camera machine: the names of its domains, the node ids the
// camera runtime reads and every input word the runtime or another machine posts. The
// declaration and the runtime both use these constants, so a word is spelled only once.

namespace machine {

// The nested structs serve as scopes, so a short name such as silent can be an input word in one
// and a node id in another. Static constexpr members are implicitly inline since C++17, so several
// source files can include them without a separate definition. They are char arrays: compare them
// through std::string_view or std::string, because == between two arrays compares addresses.
struct CameraWords {
    // The name other machines give this one where an input of theirs comes from its actions.
    static constexpr char machineName[] = "相机";

    // Display names of the 31 domains, in declaration order.
    struct Domains {
        // Has the same text as machineName, but names one domain inside the machine and not the
        // machine itself, so the two constants are not interchangeable in meaning.
        static constexpr char camera[] = "相机";
        static constexpr char power[] = "电源";
        static constexpr char lan[] = "局域网";
        static constexpr char transport[] = "传输链路";
        static constexpr char user[] = "用户";
        // The five setting domains are spelled as 设置· followed by the name in Settings: 设置· plus
        // 按需连接 gives settingConnectOnDemand. Renaming a setting therefore touches this list,
        // Settings and the two matching words in Inputs.
        static constexpr char settingConnectOnPowerOn[] = "设置·相机变成开机时连接";
        static constexpr char settingConnectOnDemand[] = "设置·按需连接";
        static constexpr char settingBackupWhileCharging[] = "设置·充电时备份";
        static constexpr char settingAutoImport[] = "设置·自动导入新照片";
        static constexpr char settingHotspot[] = "设置·允许热点";
        static constexpr char backlog[] = "数据·待备份";
        static constexpr char wasOn[] = "数据·开过机";
        static constexpr char userItems[] = "数据·用户项";
        static constexpr char backupItems[] = "数据·备份项";
        static constexpr char vault[] = "存储库";
        static constexpr char queueReadback[] = "数据·队列读回";
        static constexpr char bluetoothLink[] = "蓝牙链路";
        static constexpr char debt[] = "软件·欠账";
        static constexpr char powerOnPending[] = "软件·开机待处理";
        static constexpr char queuePending[] = "软件·排队待处理";
        static constexpr char watchCooldown[] = "软件·监听冷却";
        static constexpr char queueRetry[] = "软件·排队重试";
        static constexpr char sendBack[] = "软件·送回";
        static constexpr char probeCooldown[] = "软件·探测冷却";
        static constexpr char probeLevel[] = "软件·探测档位";
        static constexpr char backupCooldown[] = "软件·备份冷却";
        static constexpr char sessionPhase[] = "软件·会话阶段";
        static constexpr char pairing[] = "软件·配对";
        static constexpr char settingUp[] = "软件·设置中";
        static constexpr char otherSession[] = "全局·占用";
        static constexpr char connection[] = "软件·连接";
    };

    // The names of the five settings; a setting is posted as `switchOn` or `switchOff` followed
    // by its name.
    struct Settings {
        // The two parts are joined without a separator: 打开 plus 允许热点 gives 打开允许热点, which is
        // Inputs::enableHotspot.
        static constexpr char switchOn[] = "打开";
        static constexpr char switchOff[] = "关闭";
        static constexpr char connectOnPowerOn[] = "相机变成开机时连接";
        static constexpr char connectOnDemand[] = "按需连接";
        static constexpr char backupWhileCharging[] = "充电时备份";
        static constexpr char autoImport[] = "自动导入新照片";
        static constexpr char hotspot[] = "允许热点";
    };

    // Every input word other than the entered-node inputs, named by its English name.
    struct Inputs {
        // An input word says what happened, while a node id of the same English name, such as
        // Camera::on with the text ON, says where a domain stands. One cannot be passed for the
        // other.
        static constexpr char on[] = "开机";
        static constexpr char off[] = "关机";
        static constexpr char bluetoothWake[] = "蓝牙唤醒";
        static constexpr char away[] = "远离";
        static constexpr char charging[] = "充电";
        static constexpr char notCharging[] = "未充电";
        static constexpr char readingsVoid[] = "读数作废";
        static constexpr char answering[] = "有应答";
        static constexpr char silent[] = "无应答";
        static constexpr char searchStarted[] = "开始搜索";
        // The result of a search is part of the word, so the one searchStarted is answered by two
        // different ending words.
        static constexpr char searchAnswered[] = "搜索结束·有应答";
        static constexpr char searchSilent[] = "搜索结束·无应答";
        // Five waits have a timeout word of their own (joinTimeout, wantTimeout, askTimeout,
        // waitTimeout, idleTimeout), so the expiry of one is not taken for that of another.
        static constexpr char joinTimeout[] = "等待接入超时";
        static constexpr char networkReady[] = "网络设好了";
        static constexpr char useLAN[] = "走局域网";
        static constexpr char useHotspot[] = "走热点";
        static constexpr char built[] = "建立成功";
        static constexpr char buildFailed[] = "建立失败";
        // Must stay equal to the raw value of ChannelAction::dropped. The channel machine emits
        // that action when a transaction times out, when the camera breaks off and when a running
        // listing fails.
        static constexpr char dropped[] = "传输断开";
        static constexpr char clickConnect[] = "点连接";
        static constexpr char cancel[] = "取消";
        static constexpr char wantTimeout[] = "想连超时";
        static constexpr char ask[] = "发询问";
        static constexpr char askTimeout[] = "询问超时";
        static constexpr char connectionStarted[] = "连接已开始";
        static constexpr char listedMissing[] = "列卡有缺失";
        static constexpr char listedComplete[] = "列卡无缺失";
        static constexpr char filled[] = "补齐";
        static constexpr char switchVault[] = "切换存储库";
        static constexpr char mayHaveShot[] = "可能拍了照";
        static constexpr char recorded[] = "已记下";
        static constexpr char userQueued[] = "用户加入队列";
        static constexpr char autoImported[] = "自动导入加入";
        static constexpr char readBackUserItems[] = "读回用户项";
        static constexpr char userItemsCleared[] = "用户项清空";
        static constexpr char queueBackup[] = "排备份";
        static constexpr char readBackBackupItems[] = "读回备份项";
        static constexpr char dropBackupItems[] = "撤掉备份项";
        static constexpr char backupItemsCleared[] = "备份项清空";
        static constexpr char available[] = "可用";
        static constexpr char unavailable[] = "不可用";
        static constexpr char readBackDone[] = "读回完成";
        static constexpr char dial[] = "发起连接";
        static constexpr char linkUp[] = "连上";
        static constexpr char linkFailed[] = "连接失败";
        // This text is also the ending of dropped (传输断开) and userDisconnect (用户断开), so words have
        // to be matched whole and not by a part.
        static constexpr char hangUp[] = "断开";
        static constexpr char pairingLost[] = "配对失效";
        static constexpr char owe[] = "记欠账";
        static constexpr char settled[] = "还清";
        static constexpr char sleepFailed[] = "送回睡眠失败";
        static constexpr char retryOff[] = "再试关机";
        static constexpr char onHandled[] = "开机已处理";
        static constexpr char queueHandled[] = "排队已处理";
        static constexpr char requeue[] = "重新排队";
        // The longer words for the probe and backup cooldowns end in this same text; another case
        // where only a whole match tells them apart.
        static constexpr char cooldownStarted[] = "冷却开始";
        static constexpr char cooldownEnded[] = "冷却结束";
        static constexpr char oweRetry[] = "欠下重试";
        static constexpr char spendRetry[] = "用掉重试";
        static constexpr char startSendBack[] = "开始送回";
        static constexpr char waitTimeout[] = "等待超时";
        static constexpr char end[] = "结束";
        static constexpr char probeCooldownStarted[] = "探测冷却开始";
        static constexpr char probeCooldownEnded[] = "探测冷却结束";
        static constexpr char backupCooldownEnded[] = "备份冷却结束";
        static constexpr char backupCooldownStarted[] = "备份冷却开始";
        // ChannelAction::startListing has the same raw value, so a change of spelling should look
        // at both.
        static constexpr char startListing[] = "开始列卡";
        static constexpr char idleTimeout[] = "空闲超时";
        static constexpr char resumeWork[] = "恢复工作";
        static constexpr char userDisconnect[] = "用户断开";
        static constexpr char relist[] = "重新列卡";
        static constexpr char paired[] = "重新配对";
        static constexpr char beginSetup[] = "开始设置";
        static constexpr char endSetup[] = "结束设置";
        static constexpr char otherSessionStarted[] = "别的相机开始会话";
        static constexpr char otherSessionEnded[] = "别的相机结束会话";
        // Each setting has a word for on and a word for off. Every one of these ten words equals
        // switchOn or switchOff followed by the setting's name, and no code here checks that the
        // two spellings agree.
        static constexpr char enableConnectOnPowerOn[] = "打开相机变成开机时连接";
        static constexpr char disableConnectOnPowerOn[] = "关闭相机变成开机时连接";
        static constexpr char enableConnectOnDemand[] = "打开按需连接";
        static constexpr char disableConnectOnDemand[] = "关闭按需连接";
        static constexpr char enableBackupWhileCharging[] = "打开充电时备份";
        static constexpr char disableBackupWhileCharging[] = "关闭充电时备份";
        static constexpr char enableAutoImport[] = "打开自动导入新照片";
        static constexpr char disableAutoImport[] = "关闭自动导入新照片";
        static constexpr char enableHotspot[] = "打开允许热点";
        static constexpr char disableHotspot[] = "关闭允许热点";
    };

    // Node ids of the domains the camera runtime and the application model read.
    struct Camera {
        // Ids are a second naming beside the display names. The channel machine shows the
        // difference: its moves name the node OFF, while its conditions name the same node by its
        // display name, as in 工作=停工.
        static constexpr char away[] = "AWAY";
        static constexpr char on[] = "ON";
        static constexpr char off[] = "OFF";
        static constexpr char woken[] = "WOKEN";
    };
    struct Lan {
        static constexpr char never[] = "NEVER";
        static constexpr char justOn[] = "JUST_ON";
        static constexpr char firstSearch[] = "FIRST_SEARCH";
        static constexpr char waiting[] = "WAITING";
        static constexpr char silent[] = "SILENT";
        static constexpr char answering[] = "ANSWERING";
    };
    // BUILD and UP exist for both LAN and AP, but a failed id exists for the LAN alone. The id
    // NONE is shared with User, Backlog, BluetoothLink, Debt and SessionPhase.
    struct Transport {
        static constexpr char none[] = "NONE";
        static constexpr char buildLAN[] = "BUILD_LAN";
        static constexpr char buildAP[] = "BUILD_AP";
        static constexpr char upLAN[] = "UP_LAN";
        static constexpr char upAP[] = "UP_AP";
        static constexpr char lanFailed[] = "LAN_FAILED";
    };
    struct User {
        static constexpr char none[] = "NONE";
        static constexpr char want[] = "WANT";
        static constexpr char asking[] = "ASKING";
    };
    // Three values, not two: UNKNOWN is neither SOME nor NONE, so a test for "not SOME" does not
    // prove that nothing is left.
    struct Backlog {
        static constexpr char unknown[] = "UNKNOWN";
        static constexpr char some[] = "SOME";
        static constexpr char none[] = "NONE";
    };
    struct UserItems {
        static constexpr char empty[] = "EMPTY";
        static constexpr char pending[] = "PENDING";
    };
    struct BackupItems {
        static constexpr char unqueued[] = "UNQUEUED";
        static constexpr char pending[] = "PENDING";
        static constexpr char done[] = "DONE";
    };
    struct QueueReadback {
        static constexpr char unread[] = "UNREAD";
        static constexpr char reading[] = "READING";
        static constexpr char read[] = "READ";
    };
    struct BluetoothLink {
        static constexpr char none[] = "NONE";
        static constexpr char connecting[] = "CONNECTING";
        static constexpr char connected[] = "CONNECTED";
    };
    // STUCK stands beside OWED, so a test for OWED alone misses it, and "not OWED" is not the same
    // as NONE.
    struct Debt {
        static constexpr char none[] = "NONE";
        static constexpr char owed[] = "OWED";
        static constexpr char stuck[] = "STUCK";
    };
    // Two phases have counterparts in the channel machine: entering and leaving WORK correspond to
    // its inputs startWork and stopWork, and entering LISTING to list or listWithImport.
    struct SessionPhase {
        static constexpr char none[] = "NONE";
        static constexpr char prep[] = "PREP";
        static constexpr char build[] = "BUILD";
        static constexpr char ready[] = "READY";
        static constexpr char listing[] = "LISTING";
        static constexpr char work[] = "WORK";
        static constexpr char expired[] = "EXPIRED";
        // Written without an underscore, and distinct from the input word Inputs::hangUp, whose
        // text is 断开.
        static constexpr char hangUp[] = "HANGUP";
    };
    struct Pairing {
        static constexpr char valid[] = "VALID";
        static constexpr char lost[] = "LOST";
    };
    // A session has two ids here, USER_SESSION and BACKUP_SESSION, so a check for any session has
    // to name both.
    struct Connection {
        static constexpr char idle[] = "IDLE";
        static constexpr char watch[] = "WATCH";
        static constexpr char probe[] = "PROBE";
        static constexpr char userSession[] = "USER_SESSION";
        static constexpr char backupSession[] = "BACKUP_SESSION";
        static constexpr char sleep[] = "SLEEP";
    };
};

} // namespace machine
