#pragma once

#include "BrimstowKit/Base/SystemError.h"

#include <cstdint>

namespace kit {

// A camera connection failed in the system's network calls: "Cannot <operation> <host> port
// <port>: " and the system's text, with its error number.
class NetworkError : public SystemError {
public:
    NetworkError(const QString& operation, const QString& host, uint16_t port, int code)
        : SystemError(
            QStringLiteral("Cannot %1 %2 port %3: %4.").arg(operation, host).arg(port).arg(systemErrorText(code)), code)
    {
    }
};

} // namespace kit
