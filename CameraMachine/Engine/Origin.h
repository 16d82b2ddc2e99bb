#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace machine {

// Where an input comes from.
struct Origin {
    enum class Kind {
        action,      // "动作": follows from the machine's own actions
        environment, // "环境": the user, the system, the runner's clock
        result,      // "结果": the result of work the machine asked for; only where `during` holds
        interface,   // "接口": another machine's action, that machine named by `from`
    };

    std::vector<Kind> kinds;
    std::vector<std::string> during; // conditions under which the input can arrive
    std::optional<std::string> from;

    static std::string_view rawValue(Kind kind);
    // The kind whose raw value is the text; any other text gives no kind.
    static std::optional<Kind> kindFromRawValue(std::string_view text);
};

} // namespace machine
