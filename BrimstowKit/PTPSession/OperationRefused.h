#pragma once

#include "BrimstowKit/PTPSession/CodeText.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <exception>

namespace kit {

// A camera operation answered with a response code other than OK (0x2001).
class OperationRefused : public std::exception {
public:
    OperationRefused(uint16_t opcode, uint16_t response)
        : opcode(opcode), response(response),
          m_message(QStringLiteral("Camera operation %1 returned %2.")
                        .arg(formatCode(opcode), formatCode(response))),
          m_utf8(m_message.toUtf8())
    {
    }

    const QString& message() const noexcept { return m_message; }
    const char* what() const noexcept override { return m_utf8.constData(); }

    uint16_t opcode;
    uint16_t response;

private:
    QString m_message;
    QByteArray m_utf8;
};

} // namespace kit
