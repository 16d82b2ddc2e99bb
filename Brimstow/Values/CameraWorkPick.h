#pragma once

#include "BrimstowKit/Values/CameraItem.h"

namespace app {

// The next piece of work of a camera session: the shot, whether its full files are downloaded
// (rather than its thumbnail read), and the rank from 1 (most urgent) to 5.
struct CameraWorkPick {
    kit::CameraItem shot;
    bool original = false;
    int rank = 0;

    friend bool operator==(const CameraWorkPick&, const CameraWorkPick&) = default;
};

} // namespace app
