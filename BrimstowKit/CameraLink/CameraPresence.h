#pragma once

#include "BrimstowKit/Async/Clock.h"
#include "BrimstowKit/CameraLink/BluetoothRecords.h"

#include <QString>

#include <chrono>
#include <optional>

namespace kit {

// The last frame heard from one camera's advertisements and when, on the boot-time clock, so a
// change of the wall clock neither keeps a departed camera present nor makes one vanish.
class CameraPresence {
public:
    // Each frame's word is an input word of the camera workflow machine, compared exactly.
    enum class Frame { on, off, woken };

    // How long a frame holds after it was heard.
    static constexpr std::chrono::seconds window {120};
    // The word for a camera that stopped advertising.
    static const QString& awayWord();

    static Frame frameOf(const AdvertisementState& state);
    static QString word(Frame frame);
    static std::optional<Frame> frameOfWord(const QString& word);

    void record(const AdvertisementState& state, BootTime::time_point at);

    // The latest frame's word while it was heard within the window (inclusive); otherwise
    // nothing for a connected camera and the away word for one that is not. A heard time
    // after `now` counts as not heard.
    std::optional<QString> input(BootTime::time_point now, bool connected) const;

    std::optional<Frame> latest() const { return m_latest; }
    std::optional<BootTime::time_point> heard() const { return m_heard; }

private:
    std::optional<Frame> m_latest;
    std::optional<BootTime::time_point> m_heard;
};

} // namespace kit
