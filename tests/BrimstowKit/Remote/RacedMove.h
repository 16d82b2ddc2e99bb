#pragma once

// Another SMB client that puts its own file at an upload's destination after any look the store
// made there: the entry module's upload never looks at the name before its rename, so the file
// put at the start of the first upload holds the name when that upload's rename comes.

#include "BrimstowKit/Remote/Rclone.h"

#include <QString>

#include <atomic>
#include <chrono>
#include <functional>
#include <utility>

#include <nlohmann/json.hpp>

namespace testsupport {

struct RacedMove {
    // Puts the other client's file at the destination, a path relative to the upload's fs.
    std::function<void(const QString& destination)> otherClient;
    // Uploads run side by side: the first of them is the one raced.
    std::atomic<bool> raced = false;
    kit::Rclone::ScopedStandIn standIn {[this](const QString& method, const std::string& input) {
                                            if (method != kit::Rclone::uploadMethod || raced.exchange(true))
                                                return kit::Rclone::ScopedStandIn::passOn(method, input);
                                            const nlohmann::json params = nlohmann::json::parse(input);
                                            otherClient(QString::fromStdString(params["remote"].get<std::string>()));
                                            return kit::Rclone::ScopedStandIn::passOn(method, input);
                                        },
                                        std::chrono::seconds(20), std::chrono::seconds(10)};
};

} // namespace testsupport
