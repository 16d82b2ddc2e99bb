#pragma once

#include "BrimstowKit/Base/Error.h"

#include <QString>

#include <QCoroTask>

#include <nlohmann/json.hpp>

namespace kit::Rclone {

// A call the library answered with a status other than 200. Its text is "rclone " + method +
// " failed (" + status + "): " + message. The message is the reply's "error" text, never the raw
// reply, and carries no password.
class Failure : public Error {
public:
    Failure(QString method, qint64 status, QString message);

    const QString& method() const noexcept { return m_method; }
    qint64 status() const noexcept { return m_status; }
    const QString& text() const noexcept { return m_text; }

private:
    QString m_method;
    qint64 m_status;
    QString m_text;
};

// How long a call may spend on failures: a background call lets the library retry a failed
// network operation; an interactive one (a sign-in, browsing, a probe) tries once, so that a
// wrong password or an absent server answers in milliseconds rather than after ten retries.
enum class Calling { background, interactive };

// One method of the library with its parameter object; the reply object (empty when the reply
// is not a JSON object) when the status is 200, even when it holds an "error" member.
// Throws Failure, or ProtocolError when the parameters cannot be written as JSON (nothing is
// sent). Blocking: the library call runs in the caller's thread, never the main thread.
nlohmann::json callNow(const QString& method, nlohmann::json params, Calling calling = Calling::background);

// The same, run on the worker pool.
QCoro::Task<nlohmann::json> call(QString method, nlohmann::json params, Calling calling = Calling::background);

// The reply's message of a failed call: its string "error" member, else
// "no error text (N bytes)", with any password hidden.
QString failureMessage(const QByteArray& reply);

// The text with every password of a connection string (pass=…) or a JSON object ("pass": …)
// replaced by "***".
QString redacted(QString text);

} // namespace kit::Rclone
