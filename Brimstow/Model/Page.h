#pragma once

#include <array>

namespace app {

// The main window's page. Where the listing of the current page is needed, gallery stands for
// the gallery scope and vault and map for the vault scope (scopeOf, Scope.h).
enum class Page { gallery, vault, map };
inline constexpr std::array<Page, 3> allPages {Page::gallery, Page::vault, Page::map};

} // namespace app
