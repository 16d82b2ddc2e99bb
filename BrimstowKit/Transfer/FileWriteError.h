#pragma once

#include "BrimstowKit/Base/SystemError.h"

namespace kit {

// Writing a download's file failed in the system: "Cannot <operation> <path>: " and the system's
// text, with its error number.
class FileWriteError : public SystemError {
public:
    FileWriteError(const QString& operation, const QString& path, int code)
        : SystemError(QStringLiteral("Cannot %1 %2: %3.").arg(operation, path, systemErrorText(code)), code)
    {
    }
};

} // namespace kit
