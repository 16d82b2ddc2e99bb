#pragma once

#include "Brimstow/Values/Scope.h"

namespace app {

// What stands in each scope's grid while its listing has no day sections: the setup guide without
// a vault, "Opening the vault…" while the vault is found, taken and read for the first time, the
// pairing prompt without a camera, the active camera's connection status while it connects, waits
// or failed, "No Photos Yet", the no-match row when a filter hides every shot, or "No favorites
// yet".
struct EmptyGrids {
    enum class Content { guide, opening, pairing, status, noPhotos, noMatch, noFavorites };
    Content gallery = Content::noFavorites;
    Content vault = Content::noPhotos;

    Content of(Scope scope) const { return scope == Scope::gallery ? gallery : vault; }

    friend bool operator==(const EmptyGrids&, const EmptyGrids&) = default;
};

} // namespace app
