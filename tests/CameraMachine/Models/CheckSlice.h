#pragma once

// The slices in which the camera machine is checked exhaustively, with the counts its check
// finds in each. The camera machine's whole state space is far larger than a test can walk (the
// five settings, the camera's frames, the LAN answers and the data domains vary independently),
// so each slice fixes the settings and the surroundings that would only multiply the states, and
// walks everything else from the start.

#include <map>
#include <ostream>
#include <string>
#include <vector>

struct CheckSlice {
    using Fixes = std::map<std::string, std::string>;

    std::string name;
    bool shortLadder;
    Fixes fixes;
    int states;
    int edges;
    int sweeps;

    // The slices of the model's tests, in the order they run.
    static std::vector<CheckSlice> cameraSlices()
    {
        // The settings of a slice, in the order of the setting domains.
        const auto settings = [](const char* onPowerOn, const char* onDemand, const char* whileCharging,
                                 const char* autoImport, const char* hotspot) {
            return Fixes {
                {"设置·相机变成开机时连接", onPowerOn}, {"设置·按需连接", onDemand}, {"设置·充电时备份", whileCharging},
                {"设置·自动导入新照片", autoImport},    {"设置·允许热点", hotspot},
            };
        };
        const auto with = [](Fixes fixes, const Fixes& more) {
            fixes.insert(more.begin(), more.end());
            return fixes;
        };
        // The vault is writable and its queue read back; no other camera interferes; the pairing holds.
        const Fixes settledSurroundings {
            {"存储库", "可用"}, {"数据·队列读回", "已读"}, {"全局·占用", "无"}, {"软件·配对", "有效"}};
        // The vault as above, but other cameras' sessions and a lost pairing can happen.
        const Fixes openSurroundings {{"存储库", "可用"}, {"数据·队列读回", "已读"}};
        return {
            // Probing, backup sessions and send-backs over the access point.
            {"hotspotAndBackup", true, with(settings("开", "开", "开", "关", "开"), settledSurroundings), 666408,
             12214868, 3},
            // The LAN alone, backing up while watching a camera that is on.
            {"lanAndBackup", true, with(settings("开", "开", "开", "关", "关"), settledSurroundings), 404580, 7159308,
             3},
            // Asking the user instead of connecting, automatic import, the access point.
            {"askAndImport", true, with(settings("关", "关", "关", "开", "开"), settledSurroundings), 104256, 1857096,
             3},
            // The application's machine with its full probe ladder: probing and backup sessions
            // while the user has queued nothing.
            {"fullLadderBackup", false,
             with(with(settings("开", "开", "开", "关", "开"), settledSurroundings), {{"数据·用户项", "空"}}), 441744,
             7555472, 3},
            // The LAN alone with other cameras' sessions and a pairing that can be lost.
            {"lanWithOthersAndPairing", true, with(settings("开", "开", "关", "关", "关"), openSurroundings), 364668,
             7147434, 2},
        };
    }
};

inline std::ostream& operator<<(std::ostream& out, const CheckSlice& slice)
{
    return out << slice.name;
}
