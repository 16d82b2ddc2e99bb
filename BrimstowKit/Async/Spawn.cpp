/*
 * Rethrows a caught exception to learn its type, so that a standard one goes to the log itself and
 * any other as fixed text.
 */
#include "BrimstowKit/Async/Spawn.h"

#include "BrimstowKit/Log/AppLog.h"

namespace kit::detail {

void logEscapedError(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& caught) {
        appLog(QStringLiteral("A task ended with an error nobody handled:"), caught);
    } catch (...) {
        appLog(QStringLiteral("A task ended with an error nobody handled: an exception of unknown type"));
    }
}

} // namespace kit::detail
