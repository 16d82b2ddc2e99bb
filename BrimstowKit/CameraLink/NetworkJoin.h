#pragma once

#include "BrimstowKit/CameraLink/ScannedNetwork.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace kit {

// The camera's answer to a request to join a network; `other` carries the answer's bytes in
// hexadecimal.
struct AccessPointResult {
    enum class Kind { other, joined, notFound, wrongPassword };
    Kind kind = Kind::other;
    QString bytes;

    friend bool operator==(const AccessPointResult&, const AccessPointResult&) = default;
};

// One CCA9 record: 8 bytes not looked at, the name's length L (1 to 255), L bytes of UTF-8 name,
// then the tail. Nothing for a record under 10 bytes, L of 0, a record cut short or a name that is
// not UTF-8.
std::optional<ScannedNetwork> parseScannedNetwork(const QByteArray& record);

// A CC71 answer: byte 3 is 0 joined, 2 not found, 3 wrong password; anything else, or an answer
// under 4 bytes, is `other`.
AccessPointResult parseJoinAnswer(const QByteArray& answer);

// The frame in which a name, password or option byte is written: the payload's length plus 2 as
// 16 bits big-endian, two zero bytes, the payload. Nothing for a payload over 65,533 bytes,
// whose length the frame cannot carry.
std::optional<QByteArray> frameAccessPointRequest(const QByteArray& payload);

} // namespace kit
