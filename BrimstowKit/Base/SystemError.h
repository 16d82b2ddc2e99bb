#pragma once

#include "BrimstowKit/Base/Error.h"

#include <QString>

namespace kit {

// The system's text for an error number (strerror, thread-safe).
QString systemErrorText(int code);

// A failure the system reported with an error number: the message says what was being done and
// to what, and the number stays for callers that tell failures apart by it (a full disk).
class SystemError : public Error {
public:
    SystemError(QString message, int code) : Error(std::move(message)), m_code(code) {}

    int code() const noexcept { return m_code; }

private:
    int m_code;
};

} // namespace kit
