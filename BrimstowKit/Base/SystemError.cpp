#include "BrimstowKit/Base/SystemError.h"

#include <cstring>

namespace kit {

QString systemErrorText(int code)
{
    char buffer[256];
    // GNU strerror_r returns the text, which may or may not be the buffer.
    return QString::fromLocal8Bit(::strerror_r(code, buffer, sizeof buffer));
}

} // namespace kit
