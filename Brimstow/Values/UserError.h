#pragma once

#include "BrimstowKit/Base/Error.h"

namespace app {

// An error of the application's own whose message it wrote for the user, already translated:
// userMessage shows it as it stands. The kit's errors carry English texts for the log instead.
class UserError : public kit::Error {
public:
    explicit UserError(QString message) : Error(std::move(message)) {}
};

} // namespace app
