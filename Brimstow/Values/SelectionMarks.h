#pragma once

namespace app {

// What the heart and rating controls over the selection offer: whether every selected shot is a
// favourite (so the heart removes them), and whether the selection can be marked at all (a shot
// selected in a vault this computer may write).
struct SelectionMarks {
    bool allFavorites = false;
    bool markable = false;

    friend bool operator==(const SelectionMarks&, const SelectionMarks&) = default;
};

} // namespace app
