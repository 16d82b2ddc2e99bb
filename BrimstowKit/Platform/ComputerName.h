#pragma once

#include <QString>

#include <optional>

namespace kit {

// The computer's name for people, as other computers show it (for example as the holder of a
// vault's lease).
class ComputerName {
public:
    virtual ~ComputerName() = default;

    // None when the system gives no name.
    virtual std::optional<QString> localizedName() const = 0;

    // The name of this computer.
    static const ComputerName& standard();
};

} // namespace kit
