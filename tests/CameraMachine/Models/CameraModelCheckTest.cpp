// Validation and exhaustive checks of the per-camera and the channel machines; the camera
// machine is checked in the slices of CheckSlice.h.
#include "CameraMachine/Models/CameraModel.h"
#include "CameraMachine/Models/ChannelModel.h"
#include "CheckSlice.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using machine::CameraAction;
using machine::ChannelAction;
using machine::CompileReport;

// Everything a failed check found, readable in the test output.
std::string findings(const CompileReport& report)
{
    // Each finding gets its own entry with the inputs that lead to it; a report without findings
    // gives an empty string. The inputs 开机 and 关机 come out as "after 开机 关机", since path puts a
    // space before each one.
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

// Validates the declaration with the full ladder and with the short one, as a slice may use
// either.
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
    // The receiver gives the template argument and comes last: first the channel's inputs from 相机,
    // then the camera's inputs from 通道.
    EXPECT_EQ(machine::System<ChannelAction>::interfaceProblems(camera, "相机", channel), std::vector<std::string> {});
    EXPECT_EQ(machine::System<CameraAction>::interfaceProblems(channel, "通道", camera), std::vector<std::string> {});
}

TEST(ChannelModelCheck, wholeMachinePasses)
{
    const CompileReport report = machine::ChannelModel::machine().check({}, 1'000'000);
    EXPECT_TRUE(report.passed()) << findings(report);
    // The counts pin down the explored graph. A change to the model that alters the number of
    // states or edges fails here even if every check still passes, and the numbers then have to be
    // renewed with it.
    EXPECT_EQ(report.states, 400);
    EXPECT_EQ(report.edges, 4761);
    EXPECT_EQ(report.sweeps, 2);
}

class CameraModelSlice : public testing::TestWithParam<CheckSlice> {};

TEST_P(CameraModelSlice, passes)
{
    const CheckSlice& slice = GetParam();
    // Built afresh for each slice, because the shared CameraModel::machine() takes no ladder
    // choice.
    const machine::Machine<CameraAction> machine(machine::CameraModel::system(slice.shortLadder));
    const CompileReport report = machine.check(slice.fixes, 2'000'000);
    EXPECT_TRUE(report.passed()) << findings(report);
    EXPECT_EQ(report.states, slice.states);
    EXPECT_EQ(report.edges, slice.edges);
    EXPECT_EQ(report.sweeps, slice.sweeps);
}

// GoogleTest makes the test name from this text, so slice names must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Slices, CameraModelSlice, testing::ValuesIn(CheckSlice::cameraSlices()),
                         [](const testing::TestParamInfo<CheckSlice>& info) { return info.param.name; });

} // namespace
