#pragma once

#include <QByteArray>
#include <QString>

#include <exception>

namespace kit {

// The error of the camera link, the camera transfer and the storage layers: one readable
// message, shown to the user and logged exactly as it stands.
class ProtocolError : public std::exception {
public:
    explicit ProtocolError(QString message)
        : m_message(std::move(message)), m_utf8(m_message.toUtf8()) {}

    const QString& message() const noexcept { return m_message; }
    const char* what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_message;
    QByteArray m_utf8;
};

} // namespace kit
