/*
 * Records what a filtered listing was computed from and later tells, by shared copies and not
 * equal contents, whether the state's listings still stand.
 */
#include "Brimstow/Model/ListingBasis.h"

#include "Brimstow/Model/ModelState.h"

namespace app {

std::optional<ListingBasis> ListingBasis::of(const ModelState& state)
{
    if (state.filter.isDefault() || state.filter.sync != GalleryFilter::Sync::all)
        return std::nullopt;
    return ListingBasis {state.filter, state.sortOrder, state.markColumn, state.shotFields};
}

bool ListingBasis::holdsFor(const ModelState& state) const
{
    const auto shown = [&state](Scope scope) {
        const auto listing = state.listings.find(scope);
        return listing != state.listings.end() && listing->second.shown.isInto(state.items);
    };
    // marks and fields compare as pointers, so an equal table built anew does not match. The null
    // tests come before isFor, which is called through them. A scope without a listing fails as
    // well.
    return filter == state.filter && order == state.sortOrder && marks && marks == state.markColumn
        && marks->isFor(state.items, state.marks) && fields && fields == state.shotFields
        && fields->isFor(state.items, state.shotInfo, state.cameras.names) && shown(Scope::vault)
        && shown(Scope::gallery);
}

} // namespace app
