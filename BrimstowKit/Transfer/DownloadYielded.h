#pragma once

#include <exception>

namespace kit {

// A running download stopped between two pieces so that more urgent work can run; its partial
// file stays for a later resume. A postponement, not a failure, so it has no text of its own.
class DownloadYielded : public std::exception {
public:
    const char* what() const noexcept override { return ""; }
};

} // namespace kit
