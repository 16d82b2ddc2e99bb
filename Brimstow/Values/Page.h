#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <array>

namespace app {

namespace pages {
Q_NAMESPACE
QML_NAMED_ELEMENT(Page)

// The main window's page. Where the listing of the current page is needed, gallery stands for
// the gallery scope and vault and map for the vault scope (scopeOf, Scope.h).
// Each value has its name for QML too, which reads only names that begin with a capital letter.
enum class Page { gallery, vault, map, Gallery = gallery, Vault = vault, Map = map };
Q_ENUM_NS(Page)
} // namespace pages
using pages::Page;
inline constexpr std::array<Page, 3> allPages {Page::gallery, Page::vault, Page::map};

} // namespace app
