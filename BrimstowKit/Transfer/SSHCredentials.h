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

    bool operator==(const SSHCredentials&) const = default;

    // The JSON object with exactly the three string members "user", "password", "fingerprint";
    // anything else is none.
    static std::optional<SSHCredentials> fromJson(const QByteArray& json);
    QByteArray toJson() const;
};

// The camera's Bluetooth login record: a first byte smaller than the record's length, three bytes
// not read, then three strings of a length byte and UTF-8 (user, password, fingerprint); bytes
// after them are ignored. None for a record that is too short, runs past its end, or holds an
// empty or missing string.
std::optional<SSHCredentials> parseSSHLogin(QByteArrayView record);

} // namespace kit
