#pragma once

#include "Brimstow/Values/Connection.h"
#include "Brimstow/Values/EmptyGrids.h"

namespace app {

// All that an empty grid shows: what stands in each scope's grid, and the connection status whose
// message the vault's grid shows (offline unless the vault's grid shows the status).
struct EmptyGridContent {
    EmptyGrids grids;
    Connection status;

    friend bool operator==(const EmptyGridContent&, const EmptyGridContent&) = default;
};

} // namespace app
