#pragma once

#include "BrimstowKit/Base/ProtocolError.h"

namespace kit {

// This computer offers no Bluetooth LE at all: it has no adapter, or the system's Bluetooth
// service is not running. Unlike a switched-off adapter, nothing the user does in this program
// changes it.
class BluetoothUnsupported : public ProtocolError {
public:
    BluetoothUnsupported() : ProtocolError(QStringLiteral("Bluetooth LE is not supported.")) {}
};

} // namespace kit
