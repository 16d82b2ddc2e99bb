#pragma once

#include <QByteArray>
#include <QString>

#include <exception>

namespace kit {

// The base of every error that carries a text for the user: one readable message, shown and
// logged exactly as it stands. Callers that only need the text catch this one type. Errors that
// steer control flow (a cancellation, a yielded download, a stopped channel, a skipped file) are
// not Errors, so catching Error never swallows them.
class Error : public std::exception {
public:
    explicit Error(QString message) : m_message(std::move(message)), m_utf8(m_message.toUtf8()) {}

    const QString& message() const noexcept { return m_message; }
    const char* what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_message;
    QByteArray m_utf8;
};

} // namespace kit
