#pragma once

namespace app {

// What the import of a card listing found.
struct CardImport {
    bool backlog = false; // some shot on the camera's card has a version that is not in the vault
    bool queued = false;  // the automatic import queued at least one new shot

    friend bool operator==(const CardImport&, const CardImport&) = default;
};

} // namespace app
