#pragma once

#include <QString>

#include <cstdint>

namespace app {

// The download in progress. It starts with received at the bytes an earlier partial download
// saved and total at 0 until the sizes are known.
struct ActiveDownload {
    uint64_t id = 0;
    QString name; // the shot's name as shown
    uint64_t received = 0;
    uint64_t total = 0;

    friend bool operator==(const ActiveDownload&, const ActiveDownload&) = default;
};

} // namespace app
