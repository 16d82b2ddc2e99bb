#pragma once

#include <QString>

#include <exception>

namespace kit {

// The owner of a session's lanes refused a line of work the command channel. It steers the
// work's end rather than reporting a failure, so it is no Error.
class ChannelStopped : public std::exception {
public:
    QString message() const { return QStringLiteral("The session stopped this work."); }
    const char* what() const noexcept override { return "The session stopped this work."; }
};

} // namespace kit
