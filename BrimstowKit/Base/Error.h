#pragma once

#include <QByteArray>
#include <QString>

#include <exception>

namespace kit {

// An exception with one readable message, whose what() is the same text in UTF-8, made once.
// Each family of such exceptions derives from its own instance (Error from
// MessageException<Error>), so catching one family never takes another.
template<typename Family>
class MessageException : public std::exception {
public:
    const QString& message() const noexcept { return m_message; }
    const char* what() const noexcept override { return m_utf8.constData(); }

protected:
    explicit MessageException(QString message) : m_message(std::move(message)), m_utf8(m_message.toUtf8()) {}

private:
    QString m_message;
    QByteArray m_utf8;
};

// The base of every error that carries a text for the user: one readable message, shown and
// logged exactly as it stands. Callers that only need the text catch this one type. Errors that
// steer control flow (a cancellation, a yielded download, a stopped channel, a skipped file) are
// not Errors, so catching Error never swallows them.
class Error : public MessageException<Error> {
public:
    explicit Error(QString message) : MessageException(std::move(message)) {}
};

// The text of any error, for the user and the log: an Error's message as it stands, the
// standard library's what() read as UTF-8.
inline QString errorText(const std::exception& error)
{
    return QString::fromUtf8(error.what());
}

} // namespace kit
