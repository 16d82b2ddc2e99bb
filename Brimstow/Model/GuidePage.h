#pragma once

#include <array>
#include <optional>

namespace app {

// A page of the setup guide that the empty gallery shows.
enum class GuidePage { permissions = 0, vault = 1 };
inline constexpr std::array<GuidePage, 2> allGuidePages {GuidePage::permissions, GuidePage::vault};

inline std::optional<GuidePage> guidePageFromRaw(int raw)
{
    if (raw < 0 || raw > 1)
        return std::nullopt;
    return GuidePage(raw);
}

} // namespace app
