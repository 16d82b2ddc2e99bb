// Validation and exhaustive checks of the per-camera and the channel machines.
//
// The camera machine's whole state space is far larger than a test can walk (the five
// settings, the camera's frames, the LAN answers and the data domains vary independently), so
// it is checked in slices: each slice fixes the settings and the surroundings that would only
// multiply the states, and walks everything else from the start.
#include "CameraMachine/Models/CameraModel.h"
#include "CameraMachine/Models/ChannelModel.h"

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>

namespace {

using machine::CameraAction;
using machine::ChannelAction;
using machine::CompileReport;

// Everything a failed check found, readable in the test output.
std::string findings(const CompileReport& report)
{
    std::string text;
    const auto path = [](const std::vector<std::string>& inputs) {
        std::string joined;
        for (const std::string& input : inputs)
            joined += " " + input;
        return joined;
    };
    for (const auto& [description, inputs] : report.stuck)
        text += "stuck: " + description + " after" + path(inputs) + "\n";
    for (const CompileReport::Violation& violation : report.violations)
        text += "broken: " + violation.name + " after" + path(violation.path) + "\n  " + violation.state + "\n";
    if (report.noReturn)
        text += "no way home from " + std::to_string(report.noReturn->count) + " states, first after"
            + path(report.noReturn->path) + "\n  " + report.noReturn->state + "\n";
    if (report.truncated)
        text += "truncated\n";
    return text;
}

TEST(CameraModelCheck, validationReportsNothing)
{
    EXPECT_EQ(machine::CameraModel::system(false).validate(), std::vector<std::string> {});
    EXPECT_EQ(machine::CameraModel::system(true).validate(), std::vector<std::string> {});
}

TEST(ChannelModelCheck, validationReportsNothing)
{
    EXPECT_EQ(machine::ChannelModel::system().validate(), std::vector<std::string> {});
}

// Each machine really sends what the other declares as coming from it.
TEST(ChannelModelCheck, cameraAndChannelSpeakEachOthersWords)
{
    const machine::System<CameraAction> camera = machine::CameraModel::system(false);
    const machine::System<ChannelAction> channel = machine::ChannelModel::system();
    EXPECT_EQ(machine::System<ChannelAction>::interfaceProblems(camera, "相机", channel), std::vector<std::string> {});
    EXPECT_EQ(machine::System<CameraAction>::interfaceProblems(channel, "通道", camera), std::vector<std::string> {});
}

TEST(ChannelModelCheck, wholeMachinePasses)
{
    const CompileReport report = machine::ChannelModel::machine().check({}, 1'000'000);
    EXPECT_TRUE(report.passed()) << findings(report);
    EXPECT_EQ(report.states, 400);
    EXPECT_EQ(report.edges, 4761);
    EXPECT_EQ(report.sweeps, 2);
}

struct Slice {
    std::string name;
    bool shortLadder;
    std::map<std::string, std::string> fixes;
    int states;
    int edges;
    int sweeps;
};

std::ostream& operator<<(std::ostream& out, const Slice& slice)
{
    return out << slice.name;
}

class CameraModelSlice : public testing::TestWithParam<Slice> {};

TEST_P(CameraModelSlice, passes)
{
    const Slice& slice = GetParam();
    const machine::Machine<CameraAction> machine(machine::CameraModel::system(slice.shortLadder));
    const CompileReport report = machine.check(slice.fixes, 2'000'000);
    EXPECT_TRUE(report.passed()) << findings(report);
    EXPECT_EQ(report.states, slice.states);
    EXPECT_EQ(report.edges, slice.edges);
    EXPECT_EQ(report.sweeps, slice.sweeps);
}

// The settings of a slice, in the order of the setting domains.
std::map<std::string, std::string> settings(const char* onPowerOn, const char* onDemand, const char* whileCharging,
                                            const char* autoImport, const char* hotspot)
{
    return {
        {"设置·相机变成开机时连接", onPowerOn}, {"设置·按需连接", onDemand}, {"设置·充电时备份", whileCharging},
        {"设置·自动导入新照片", autoImport},    {"设置·允许热点", hotspot},
    };
}

std::map<std::string, std::string> with(std::map<std::string, std::string> fixes,
                                        const std::map<std::string, std::string>& more)
{
    fixes.insert(more.begin(), more.end());
    return fixes;
}

// The vault is writable and its queue read back; no other camera interferes; the pairing holds.
const std::map<std::string, std::string> settledSurroundings {
    {"存储库", "可用"}, {"数据·队列读回", "已读"}, {"全局·占用", "无"}, {"软件·配对", "有效"}};
// The vault as above, but other cameras' sessions and a lost pairing can happen.
const std::map<std::string, std::string> openSurroundings {{"存储库", "可用"}, {"数据·队列读回", "已读"}};

INSTANTIATE_TEST_SUITE_P(
    Slices, CameraModelSlice,
    testing::Values(
        // Probing, backup sessions and send-backs over the access point.
        Slice {"hotspotAndBackup", true, with(settings("开", "开", "开", "关", "开"), settledSurroundings), 666408,
               12214868, 3},
        // The LAN alone, backing up while watching a camera that is on.
        Slice {"lanAndBackup", true, with(settings("开", "开", "开", "关", "关"), settledSurroundings), 404580, 7159308,
               3},
        // Asking the user instead of connecting, automatic import, the access point.
        Slice {"askAndImport", true, with(settings("关", "关", "关", "开", "开"), settledSurroundings), 104256, 1857096,
               3},
        // The application's machine with its full probe ladder: probing and backup sessions while
        // the user has queued nothing.
        Slice {"fullLadderBackup", false,
               with(with(settings("开", "开", "开", "关", "开"), settledSurroundings), {{"数据·用户项", "空"}}), 441744,
               7555472, 3},
        // The LAN alone with other cameras' sessions and a pairing that can be lost.
        Slice {"lanWithOthersAndPairing", true, with(settings("开", "开", "关", "关", "关"), openSurroundings), 364668,
               7147434, 2}),
    [](const testing::TestParamInfo<Slice>& info) { return info.param.name; });

} // namespace
