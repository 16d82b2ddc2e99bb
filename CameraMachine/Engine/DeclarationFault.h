#pragma once

#include <string_view>

namespace machine {

// Stops the program on a fault in a machine declaration. Declarations are fixed text shipped
// with the application, so such a fault is a programming error, never a run-time condition:
// the message names the offending builder or text and the process aborts.
[[noreturn]] void declarationFault(std::string_view message);

// Stops the program when a caller breaks an engine precondition (a negative domain or node
// index, an index outside the machine).
[[noreturn]] void preconditionFailure(std::string_view message);

} // namespace machine
