#pragma once

#include <QByteArray>
#include <QHashFunctions>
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

    // The tail's first byte is the band: 2 is 5 GHz.
    bool is5GHz() const { return !tail.isEmpty() && tail.at(0) == 2; }

    // The tail's third byte is the security: 0 and 1 are open; 2 and above, or no such byte,
    // secured.
    bool secured() const { return tail.size() < 3 || static_cast<unsigned char>(tail.at(2)) >= 2; }

    friend bool operator==(const ScannedNetwork&, const ScannedNetwork&) = default;

    // Over the name, the tail's length and each tail byte.
    friend size_t qHash(const ScannedNetwork& network, size_t seed = 0)
    {
        return qHashRange(network.tail.cbegin(), network.tail.cend(),
                          qHashMulti(seed, network.ssid, network.tail.size()));
    }
};

} // namespace kit
