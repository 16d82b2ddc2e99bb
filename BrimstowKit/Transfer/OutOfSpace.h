#pragma once

#include <exception>

namespace kit {

// Whether a write failure means a full disk or an exhausted quota: a SystemError (the kit's file
// and socket errors) or a std::system_error (std::filesystem) with ENOSPC or EDQUOT, or an error
// whose nested underlying error is one.
bool isOutOfSpace(const std::exception_ptr& error);

// Whether `error`, or an error nested inside it at any depth, is a SystemError or a POSIX
// std::system_error whose error number `matches`.
bool carriesErrorCode(const std::exception_ptr& error, bool (*matches)(int code));

} // namespace kit
