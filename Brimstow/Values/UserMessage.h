#pragma once

#include <QString>

#include <exception>

namespace app {

// The one sentence a user sees for an error: the vault's and the share's own kinds get fixed
// sentences, the application's own errors (UserError, which carry their translated user text) keep
// it, the system's errors show the system's description of their number, anything else (the kit's
// other errors, whose English texts are for the log) gets a generic sentence. The messages inside
// the vault's, the share's and the library's failures reach only the log.
QString userMessage(const std::exception& error);
// The same for an error caught as a pointer (none: the generic sentence).
QString userMessage(const std::exception_ptr& error);

} // namespace app
