#pragma once

#include "Brimstow/Model/Page.h"

namespace app {

// Which shots a grid lists: the favourites among the shots that pass the filter, or all of them.
enum class Scope { gallery, vault };

inline Scope scopeOf(Page page)
{
    return page == Page::gallery ? Scope::gallery : Scope::vault;
}

} // namespace app
