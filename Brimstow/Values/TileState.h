#pragma once

namespace app {

// The transfer badge of one gallery tile: queued with the share an earlier partial download
// already holds (at most 1), syncing with received / total (0 while the total is unknown), or idle.
struct TileState {
    enum class Kind { queued, syncing, idle };
    Kind kind = Kind::idle;
    double fraction = 0;

    static TileState queued(double fraction) { return {Kind::queued, fraction}; }
    static TileState syncing(double fraction) { return {Kind::syncing, fraction}; }
    static TileState idle() { return {Kind::idle, 0}; }
    friend bool operator==(const TileState&, const TileState&) = default;
};

} // namespace app
