#pragma once

// Another SMB client that puts its own file at a move's destination after the synchronisation
// library has looked there and found nothing: the first move is made as the library then runs it
// (without its look), onto the name the other client's file now holds.

#include "BrimstowKit/Remote/Rclone.h"

#include <QString>

#include <atomic>
#include <chrono>
#include <functional>
#include <utility>

#include <nlohmann/json.hpp>

namespace testsupport {

struct RacedMove {
    // Puts the other client's file at the destination, a path relative to the move's fs.
    std::function<void(const QString& destination)> otherClient;
    // Moves run side by side: the first of them is the one raced.
    std::atomic<bool> raced = false;
    kit::Rclone::ScopedStandIn standIn {[this](const QString& method, const std::string& input) {
                                            if (method != "operations/movefile" || raced.exchange(true))
                                                return kit::Rclone::ScopedStandIn::passOn(method, input);
                                            nlohmann::json params = nlohmann::json::parse(input);
                                            otherClient(QString::fromStdString(params["dstRemote"].get<std::string>()));
                                            params["_config"]["NoCheckDest"] = true;
                                            return kit::Rclone::ScopedStandIn::passOn(method, params.dump());
                                        },
                                        std::chrono::seconds(20), std::chrono::seconds(10)};
};

} // namespace testsupport
