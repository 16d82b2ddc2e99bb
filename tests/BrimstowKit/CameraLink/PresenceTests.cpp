/*
 * Checks how a camera's advertisements and the time since the last one decide its presence word.
 * An advertisement is first reduced to a frame from its power and wake flags. CameraPresence then
 * keeps the frame with its time of hearing, and input() answers with the frame's word, the away
 * word or nothing. Time is passed in by the caller, so the tests move it by hand.
 */
#include "BrimstowKit/Async/VirtualClock.h"
#include "BrimstowKit/CameraLink/CameraPresence.h"
#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace kit;
using namespace std::chrono_literals;

namespace {

AdvertisementState state(bool poweredOn, std::optional<bool> woken)
{
    AdvertisementState advertised;
    advertised.poweredOn = poweredOn;
    advertised.wokenOverBluetooth = woken;
    return advertised;
}

} // namespace

TEST(PresenceFrame, PowerAndWakeDecide)
{
    // Power is looked at before waking: an off camera is off even with the wake flag set. An
    // absent wake flag counts like false.
    const std::tuple<bool, std::optional<bool>, CameraPresence::Frame> cases[] = {
        {false, true, CameraPresence::Frame::off},       {false, std::nullopt, CameraPresence::Frame::off},
        {true, std::nullopt, CameraPresence::Frame::on}, {true, false, CameraPresence::Frame::on},
        {true, true, CameraPresence::Frame::woken},
    };
    for (const auto& [poweredOn, woken, frame] : cases) {
        EXPECT_EQ(CameraPresence::frameOf(state(poweredOn, woken)), frame);
    }
    EXPECT_EQ(CameraPresence::frameOfWord(QStringLiteral("开机")), CameraPresence::Frame::on);
    EXPECT_EQ(CameraPresence::frameOfWord(QStringLiteral("关机")), CameraPresence::Frame::off);
    EXPECT_EQ(CameraPresence::frameOfWord(QStringLiteral("蓝牙唤醒")), CameraPresence::Frame::woken);
    // The away word stands for silence, not for an advertisement, so it maps to no frame.
    EXPECT_FALSE(CameraPresence::frameOfWord(QStringLiteral("远离")));
    EXPECT_EQ(CameraPresence::awayWord(), QStringLiteral("远离"));
}

// The ticker's questions as virtual time passes: the window holds inclusive of 120 s, a departed
// camera is away unless its link is up, and every advertisement renews the window.
TEST(PresenceWindow, OverVirtualTime)
{
    VirtualClock clock;
    Clock::use(&clock);
    CameraPresence presence;
    EXPECT_EQ(presence.input(clock.now(), false), CameraPresence::awayWord());
    EXPECT_EQ(presence.input(clock.now(), true), std::nullopt);

    presence.record(state(true, false), clock.now());
    const BootTime::time_point heard = clock.now();
    clock.advance(120s);
    EXPECT_EQ(presence.input(clock.now(), false), QStringLiteral("开机"));
    // Now 120.5 s after the record, just past the window.
    clock.advance(500ms);
    EXPECT_EQ(presence.input(clock.now(), false), CameraPresence::awayWord());
    EXPECT_EQ(presence.input(clock.now(), true), std::nullopt);

    presence.record(state(false, true), clock.now());
    clock.advance(60s);
    EXPECT_EQ(presence.input(clock.now(), false), QStringLiteral("关机"));
    EXPECT_GT(*presence.heard(), heard);
    // The clock is a local variable, so it must be taken out of use before the test returns.
    Clock::use(nullptr);
}

TEST(PresenceWindow, AHeardTimeInTheFutureIsNotHeard)
{
    const BootTime::time_point now(1h);
    CameraPresence presence;
    // Heard one second after now: the record is ignored until the time asked about reaches it,
    // then it counts with an age of zero.
    presence.record(state(true, true), now + 1s);
    EXPECT_EQ(presence.input(now, false), CameraPresence::awayWord());
    EXPECT_EQ(presence.input(now, true), std::nullopt);
    EXPECT_EQ(presence.input(now + 1s, false), QStringLiteral("蓝牙唤醒"));
}
