#pragma once

#include <QByteArray>
#include <QString>

namespace kit {

// One Wi-Fi network the camera reported in its scan: the SSID and the record's bytes after it.
struct ScannedNetwork {
    QString ssid;
    QByteArray tail;

    // Signal strength 1 to 4: the tail's second byte, 0 counted as 1 and above 4 as 4; 1 for a
    // tail shorter than 2 bytes.
    int bars() const
    {
        if (tail.size() < 2)
            return 1;
        const int value = static_cast<unsigned char>(tail.at(1));
        return value < 1 ? 1 : (value > 4 ? 4 : value);
    }

    friend bool operator==(const ScannedNetwork&, const ScannedNetwork&) = default;
};

} // namespace kit
