#pragma once

#include <QImage>

namespace app {

// The first frame of a video on the vault's share, read in ranges: the image, or a null image
// with whether a read of the share failed (else the video gave no frame).
struct RemoteFrame {
    QImage image;
    bool readFailed = false;
};

} // namespace app
