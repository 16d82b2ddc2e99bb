#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

namespace kit {

// How to log in to a camera's SSH server: its user and password, and the base64 text of the
// SHA-256 hash of its host key (with or without "=" padding), all as the camera reports them
// over Bluetooth. The password is a secret: it never reaches the log or an error text.
struct SSHCredentials {
    QString user;
    QString password;
    QString fingerprint;

    friend bool operator==(const SSHCredentials&, const SSHCredentials&) = default;

    // The JSON object with exactly the three string members "user", "password", "fingerprint";
    // anything else is none.
    static std::optional<SSHCredentials> fromJson(const QByteArray& json);
    QByteArray toJson() const;
};

// Decodes the camera's SSH login record: from byte 4 on, three texts of one length byte each
// followed by that many UTF-8 bytes. Nothing when the record is shorter than 4 bytes, its first
// byte is not below its length, a text runs past the end, or fewer than three non-empty texts
// are there; bytes after the third text are ignored.
std::optional<SSHCredentials> parseSSHLogin(QByteArrayView record);

} // namespace kit
