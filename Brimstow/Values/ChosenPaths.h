#pragma once

#include "BrimstowKit/Values/Version.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <map>
#include <optional>

namespace app {

// The vault-relative paths chosen for the versions of one shot while it is placed into the vault,
// with the vault object they were chosen in. A path counts only while that object is still the
// model's current vault: paths chosen in a vault since closed or switched are ignored.
struct ChosenPaths {
    QPointer<QObject> vault;
    const std::map<kit::Version, QString> paths;

    std::optional<QString> path(kit::Version version, const QObject* currentVault) const
    {
        if (!vault || vault.data() != currentVault)
            return std::nullopt;
        const auto found = paths.find(version);
        return found == paths.end() ? std::nullopt : std::optional<QString>(found->second);
    }
};

} // namespace app
