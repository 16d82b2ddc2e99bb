#pragma once

#include <QCoroTask>

#include <functional>

namespace kit {

// How one line of a session's work (downloads, video, listing, closing) obtains the command
// channel from the session's owner for one transaction and gives it back. Both callbacks run on
// the main thread, in the task of the operation.
struct Lane {
    // True once the channel is granted; false when the owner refuses (its arbitration refuses
    // this line, or the session is ending).
    std::function<QCoro::Task<bool>()> request;
    // Gives the channel back: true when the transaction returned (whatever its response code),
    // false when it threw.
    std::function<QCoro::Task<>(bool returned)> finished;
};

} // namespace kit
