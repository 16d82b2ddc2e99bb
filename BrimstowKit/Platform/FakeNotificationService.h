#pragma once

#include "BrimstowKit/Platform/NotificationService.h"

#include <vector>

namespace kit {

// A notification service in memory: it numbers what it is asked to show and records every call;
// a test answers for the user by emitting its signals. `silent` makes it give no number and
// answer as a service that is not there.
class FakeNotificationService final : public NotificationService {
public:
    struct Shown {
        DesktopNotification notification;
        uint replaces = 0;
        uint id = 0;
    };

    QCoro::Task<std::optional<uint>> notify(DesktopNotification notification, uint replaces) override
    {
        if (silent)
            co_return std::nullopt;
        const uint id = replaces != 0 ? replaces : nextID++;
        shown.push_back({std::move(notification), replaces, id});
        co_return id;
    }
    void close(uint id) override { closed.push_back(id); }
    QCoro::Task<bool> reachable() override { co_return !silent; }

    std::vector<Shown> shown;
    std::vector<uint> closed;
    uint nextID = 1;
    bool silent = false;
};

} // namespace kit
