#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <array>
#include <optional>

namespace app {

namespace guidePages {
Q_NAMESPACE
QML_NAMED_ELEMENT(GuidePage)

// A page of the setup guide that the empty gallery shows.
// Each value has its name for QML too, which reads only names that begin with a capital letter.
enum class GuidePage { permissions = 0, vault = 1, Permissions = permissions, Vault = vault };
Q_ENUM_NS(GuidePage)
} // namespace guidePages
using guidePages::GuidePage;
inline constexpr std::array<GuidePage, 2> allGuidePages {GuidePage::permissions, GuidePage::vault};

inline std::optional<GuidePage> guidePageFromRaw(int raw)
{
    for (GuidePage page : allGuidePages) {
        if (int(page) == raw)
            return page;
    }
    return std::nullopt;
}

} // namespace app
