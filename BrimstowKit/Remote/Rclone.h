#pragma once

#include "BrimstowKit/Async/Cancellation.h"
#include "BrimstowKit/Base/Error.h"

#include <QString>

#include <QByteArray>

#include <QCoroTask>

#include <chrono>
#include <functional>
#include <utility>

#include <nlohmann/json.hpp>

namespace kit::Rclone {

// A call the library answered with a status other than 200. Its text is "rclone " + method +
// " failed (" + status + "): " + message. The message is the reply's "error" text, never the raw
// reply, and carries no password.
class Failure : public Error {
public:
    // What the message says happened on the share, for the failures that are answered in a way
    // of their own: the server refused the sign-in (the account or its password); a move without
    // replacing found the name taken by a file that came after the library looked; the share's
    // disk is full; the share is no longer defined on the server.
    enum class Cause { other, signInRefused, nameTaken, shareFull, shareGone };

    Failure(QString method, qint64 status, QString message);

    const QString& method() const noexcept { return m_method; }
    qint64 status() const noexcept { return m_status; }
    const QString& text() const noexcept { return m_text; }
    Cause cause() const noexcept { return m_cause; }

    // Whether an error is a Failure whose server refused the sign-in.
    static bool refusesSignIn(const std::exception& error);

private:
    QString m_method;
    qint64 m_status;
    QString m_text;
    Cause m_cause;
};

// How a call meets failures. A background call lets the library retry a failed network
// operation, except on a share, where every call tries once: a retried refused sign-in is one more
// failed logon, and the rounds try again later anyway; an interactive one (a sign-in, browsing, a
// probe) tries once, so that a wrong password or an absent server answers in milliseconds rather
// than after ten retries. A sign-in
// refused to a background or sign-in call is remembered for its connection string (which holds
// the password): later such calls with it fail at once with that refusal, without a logon that
// could lock the account out; a signIn call is a background call that tries once, the first call
// of a share's session. An interactive call is always made, and its success forgets the refusal.
// A connection string of an interactive call is made afresh, so that it signs in on a connection
// of its own.
enum class Calling { background, signIn, interactive };

// The entry module's upload to a share: "local" (a local file) written to "temporary" on the
// share of "fs" through one open handle and renamed to "remote" beside it, never onto a file
// there (a taken name fails with Failure::Cause::nameTaken); a failed upload removes its
// temporary where the share still answers (the stale sweep takes any other). It keeps the file's
// modification time and makes missing folders below the fs's folder, never that folder itself.
inline constexpr const char* uploadMethod = "brimstow/upload";

// One method of the library with its parameter object; the reply object (empty when the reply
// is not a JSON object) when the status is 200, even when it holds an "error" member.
// Throws Failure, or ProtocolError when the parameters cannot be written as JSON (nothing is
// sent). Blocking: the library call runs in the caller's thread, never the main thread. A copy
// (operations/copyfile or uploadMethod) runs watched: one whose bytes stop moving is stopped, and
// one whose token is cancelled is stopped; the call waits for it to end and throws
// CancellationError.
nlohmann::json callNow(const QString& method, nlohmann::json params, Calling calling = Calling::background,
                       const CancellationToken& token = {});

// The same, run on the worker pool.
QCoro::Task<nlohmann::json> call(QString method, nlohmann::json params, Calling calling = Calling::background);

// Forgets every refused sign-in, so that the next call with each password tries it again: a
// password was saved.
void forgetRefusals();

// The reply's message of a failed call: its string "error" member, else
// "no error text (N bytes)", with any password hidden.
QString failureMessage(const QByteArray& reply);

// The text with every password of a connection string (pass=…) or a JSON object ("pass": …)
// replaced by "***".
QString redacted(QString text);

// For tests only: while it lives, every call goes to `library` (which answers a status and the
// reply text) instead of the linked rclone, and a watched copy is stopped after `stall` without
// progress and fails `stopWait` after that if it has not ended. Make it before the calls it
// serves, from one thread.
class ScopedStandIn {
public:
    using Library = std::function<std::pair<int, QByteArray>(const QString& method, const std::string& input)>;
    ScopedStandIn(Library library, std::chrono::milliseconds stall, std::chrono::milliseconds stopWait);
    ~ScopedStandIn();
    // The linked library's answer, for a stand-in that changes only some calls.
    static std::pair<int, QByteArray> passOn(const QString& method, const std::string& input);
    ScopedStandIn(const ScopedStandIn&) = delete;
    ScopedStandIn& operator=(const ScopedStandIn&) = delete;

private:
    Library m_library;
    std::pair<std::chrono::milliseconds, std::chrono::milliseconds> m_watch;
};

} // namespace kit::Rclone
