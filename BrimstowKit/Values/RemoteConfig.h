#pragma once

#include <QString>

#include <nlohmann/json_fwd.hpp>

namespace kit {

// The settings of a vault location on an SMB share. The password is not part of it: it lives
// in the keychain under `account()`.
struct RemoteConfig {
    QString kind; // "smb" for every description the application builds
    QString host;
    QString share;
    QString path; // folder names joined by "/", no leading or trailing "/"; empty for the root
    QString user;

    // kind + "://" + user + "@" + host, nothing escaped: names the share password's item.
    QString account() const;

    friend bool operator==(const RemoteConfig&, const RemoteConfig&) = default;
};

// One object with exactly the string members "kind", "host", "share", "path" and "user".
// Decoding requires all five as strings (nlohmann::json throws otherwise) and ignores others.
void to_json(nlohmann::json& json, const RemoteConfig& config);
void from_json(const nlohmann::json& json, RemoteConfig& config);

} // namespace kit
