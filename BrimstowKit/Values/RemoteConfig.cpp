#include "BrimstowKit/Values/RemoteConfig.h"

#include <nlohmann/json.hpp>

namespace kit {

QString RemoteConfig::account() const
{
    return kind + QStringLiteral("://") + user + QLatin1Char('@') + host;
}

void to_json(nlohmann::json& json, const RemoteConfig& config)
{
    json = nlohmann::json {{"kind", config.kind.toStdString()},
                           {"host", config.host.toStdString()},
                           {"share", config.share.toStdString()},
                           {"path", config.path.toStdString()},
                           {"user", config.user.toStdString()}};
}

void from_json(const nlohmann::json& json, RemoteConfig& config)
{
    const auto member = [&json](const char* name) { return QString::fromStdString(json.at(name).get<std::string>()); };
    // Replaces the target only after all five members were read, so a throw leaves it as it was.
    RemoteConfig read;
    read.kind = member("kind");
    read.host = member("host");
    read.share = member("share");
    read.path = member("path");
    read.user = member("user");
    config = std::move(read);
}

} // namespace kit
