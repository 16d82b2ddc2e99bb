#pragma once

#include "BrimstowKit/Base/Error.h"

namespace kit {

// The camera ended the PTP/IP stream.
class CameraClosedConnection : public Error {
public:
    CameraClosedConnection() : Error(QStringLiteral("Camera closed the PTP/IP connection.")) {}
};

} // namespace kit
