#pragma once

#include <exception>

namespace kit {

// Whether a write failure means a full disk or an exhausted quota: a SystemError (the kit's file
// and socket errors) or a std::system_error (std::filesystem) with ENOSPC or EDQUOT, or an error
// whose nested underlying error is one.
bool isOutOfSpace(const std::exception_ptr& error);

} // namespace kit
