#pragma once

#include "Brimstow/Model/GalleryFilter.h"
#include "Brimstow/Model/GallerySort.h"
#include "Brimstow/Model/MarkColumn.h"
#include "Brimstow/Model/ShotFields.h"

#include <memory>
#include <optional>

namespace app {

struct ModelState;

// What the listings and facets of a filter other than the default one were made from, as the very
// copies (shared, not merely equal): while a state holds these same copies, its listings and facets
// are still the ones a pass over every shot would give. A reload that changes nothing the filter
// reads of any shot then keeps them.
struct ListingBasis {
    GalleryFilter filter;
    GallerySort order = GallerySort::newestFirst;
    std::shared_ptr<const MarkColumn> marks;
    std::shared_ptr<const ShotFields> fields;

    // Of the state's filter, order, column and table. None for the default filter, whose listings
    // the state keeps apart (everyShot, everyFavorite), and none for a filter that reads the synced
    // versions: holding a copy of them would make every in-place change of the model's map copy it
    // whole.
    static std::optional<ListingBasis> of(const ModelState& state);
    // Whether the state's listings were made from these very values.
    bool holdsFor(const ModelState& state) const;
};

} // namespace app
