#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <nlohmann/json.hpp>

#include <optional>

namespace kit {

// The one coder of the JSON files inside a vault (manifest, lease, and what the index
// publication and the share store keep there): pretty-printed, keys sorted, dates as ISO 8601
// text in UTC to the whole second (2026-03-01T08:15:00Z). Shared by every user through
// Vault::encoder() and Vault::decoder(); neither changes while it is used.
class VaultEncoder {
public:
    QByteArray encode(const nlohmann::json& value) const;
    nlohmann::json date(const QDateTime& time) const;
};

// Reading fails with ProtocolError naming what is wrong. Keys other than those asked for are
// ignored.
class VaultDecoder {
public:
    // The bytes as one JSON object.
    nlohmann::json object(const QByteArray& bytes) const;

    // A required signed 64-bit integer.
    qint64 integer(const nlohmann::json& object, const char* key) const;
    // A required text.
    QString text(const nlohmann::json& object, const char* key) const;
    // A text that may be missing or null (both none).
    std::optional<QString> optionalText(const nlohmann::json& object, const char* key) const;
    // A required date in ISO 8601 text with a time zone ("Z" or an offset).
    QDateTime date(const nlohmann::json& object, const char* key) const;
};

} // namespace kit
