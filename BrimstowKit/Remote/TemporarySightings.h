#pragma once

#include "BrimstowKit/Async/Clock.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <chrono>
#include <map>
#include <mutex>
#include <optional>
#include <utility>

namespace kit {

// What this process has seen of the temporaries beside a file of a share, judged on its own
// clock: a temporary counts as a replacement under way while this process first saw it as it is
// now (same name and time) less than `window` ago. The time the share gives a temporary is only
// compared with what this process saw of it before, never with this computer's clock, so a writer
// whose clock is off makes a temporary look neither older nor newer than it is. Shared between
// threads.
class TemporarySightings {
public:
    // A temporary as a listing gives it: its name and the time the share keeps for it.
    using Listed = std::pair<QString, std::optional<QDateTime>>;

    explicit TemporarySightings(std::chrono::seconds window) : m_window(window) {}

    // Takes a listing of the temporaries beside the file at `path` at the time `now`: those
    // listed before, unchanged, keep the time they were first seen, and those no longer listed
    // are forgotten. Whether one of them counts as a replacement under way.
    bool underWay(const QString& path, const QList<Listed>& listed, BootTime::time_point now);

private:
    struct Seen {
        std::optional<QDateTime> modified;
        BootTime::time_point first;
    };

    std::chrono::seconds m_window;
    std::mutex m_lock;
    std::map<QString, std::map<QString, Seen>> m_seen; // by path, by temporary name
};

} // namespace kit
