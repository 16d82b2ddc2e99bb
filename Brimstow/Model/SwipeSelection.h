#pragma once

#include <QSet>

#include <cstdint>

namespace app {

// One drag across a gallery grid that selects shots: the shot it began on, whether it selects
// (that shot was not selected) or deselects, and the selection when it began. Each move applies
// the range from anchor to the shot under the pointer to base (extendedSelection, Selections.h).
struct SwipeSelection {
    uint64_t anchor = 0;
    bool selecting = true;
    QSet<uint64_t> base;

    friend bool operator==(const SwipeSelection&, const SwipeSelection&) = default;
};

} // namespace app
