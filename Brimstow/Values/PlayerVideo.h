#pragma once

#include "BrimstowKit/Values/ContentFile.h"

#include <QString>
#include <QUuid>

#include <cstdint>

namespace app {

// Where the preview's player reads a video that is not on this computer: from the vault's share
// in ranges (its vault path and size), or from the camera whose session is open (its card file,
// through that camera's video line).
struct PlayerVideo {
    enum class Kind { share, camera };
    Kind kind = Kind::share;
    QString path;          // the vault path, for share
    uint64_t size = 0;     // the camera file's size, for share
    kit::ContentFile file; // for camera
    QUuid camera;          // for camera

    friend bool operator==(const PlayerVideo&, const PlayerVideo&) = default;
};

} // namespace app
