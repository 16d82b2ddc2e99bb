/*
 * Reads SSH logins from two encodings, JSON and the camera's binary record, and writes the JSON
 * one. Both readers collect three texts in the order user, password, fingerprint, which must match
 * the struct's field order, and give none on malformed input instead of throwing.
 */
#include "BrimstowKit/Values/SSHCredentials.h"

#include <nlohmann/json.hpp>

#include <array>

namespace kit {

std::optional<SSHCredentials> SSHCredentials::fromJson(const QByteArray& json)
{
    // With exceptions off, a syntax error gives a discarded value, which the object test below
    // refuses.
    const nlohmann::json object = nlohmann::json::parse(json.begin(), json.end(), nullptr, false);
    // Size 3 together with the three lookups below rules out extra members.
    if (!object.is_object() || object.size() != 3) {
        return std::nullopt;
    }
    std::array<QString, 3> texts;
    const std::array<const char*, 3> keys {"user", "password", "fingerprint"};
    for (size_t i = 0; i < keys.size(); ++i) {
        const auto member = object.find(keys[i]);
        if (member == object.end() || !member->is_string()) {
            return std::nullopt;
        }
        texts[i] = QString::fromStdString(member->get<std::string>());
    }
    return SSHCredentials {texts[0], texts[1], texts[2]};
}

QByteArray SSHCredentials::toJson() const
{
    const nlohmann::json object {
        {"user", user.toStdString()}, {"password", password.toStdString()}, {"fingerprint", fingerprint.toStdString()}};
    return QByteArray::fromStdString(object.dump());
}

std::optional<SSHCredentials> parseSSHLogin(QByteArrayView record)
{
    const qsizetype size = record.size();
    // The first byte must be a valid index into the record: 10 passes for 11 bytes, 11 does not.
    if (size < 4 || qsizetype(quint8(record[0])) >= size) {
        return std::nullopt;
    }
    std::array<QString, 3> texts;
    qsizetype offset = 4;
    for (QString& text : texts) {
        if (offset >= size) {
            return std::nullopt;
        }
        const qsizetype length = quint8(record[offset]);
        ++offset;
        // Compares with the bytes left after the length byte. For texts "ab", "c" and "d", the
        // length bytes sit at 4, 7 and 9, and the last text ends an 11-byte record exactly.
        if (length == 0 || length > size - offset) {
            return std::nullopt;
        }
        text = QString::fromUtf8(record.sliced(offset, length));
        offset += length;
    }
    return SSHCredentials {texts[0], texts[1], texts[2]};
}

} // namespace kit
