#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace kit {

// The SSH login a camera reports over Bluetooth: the login name, its password and the
// fingerprint of the camera's host key.
struct SSHCredentials {
    QString user;
    QString password;
    QString fingerprint;

    friend bool operator==(const SSHCredentials&, const SSHCredentials&) = default;
};

// Decodes the camera's SSH login record: from byte 4 on, three texts of one length byte each
// followed by that many UTF-8 bytes. Nothing when the record is shorter than 4 bytes, its first
// byte is not below its length, a text runs past the end, or fewer than three non-empty texts
// are there; bytes after the third text are ignored.
std::optional<SSHCredentials> parseSSHLogin(const QByteArray& record);

} // namespace kit
