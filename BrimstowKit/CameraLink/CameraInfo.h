#pragma once

#include "BrimstowKit/Base/Error.h"
#include "BrimstowKit/CameraLink/BluetoothRecords.h"

#include <QString>

#include <optional>

namespace kit {

// The camera's information read over Bluetooth.
struct CameraInfo {
    QString model;
    QString firmware;
    std::optional<BatteryReading> battery;

    friend bool operator==(const CameraInfo&, const CameraInfo&) = default;
};

// The pairing exchange ended without the camera's confirmation, or the bond could not be proved.
class PairingNotConfirmed : public Error {
public:
    PairingNotConfirmed() : Error(QStringLiteral("The camera did not confirm the pairing.")) {}
};

// The camera refused the connection because it removed this computer's pairing.
class PairingLost : public Error {
public:
    PairingLost() : Error(QStringLiteral("The camera no longer has this computer's pairing.")) {}
};

} // namespace kit
