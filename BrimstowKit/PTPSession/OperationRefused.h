#pragma once

#include "BrimstowKit/Base/Error.h"
#include "BrimstowKit/PTPSession/CodeText.h"

#include <QString>

#include <cstdint>

namespace kit {

// A camera operation answered with a response code other than OK (0x2001).
class OperationRefused : public Error {
public:
    OperationRefused(uint16_t opcode, uint16_t response)
        : Error(QStringLiteral("Camera operation %1 returned %2.").arg(formatCode(opcode), formatCode(response))),
          opcode(opcode), response(response)
    {
    }

    uint16_t opcode;
    uint16_t response;
};

} // namespace kit
