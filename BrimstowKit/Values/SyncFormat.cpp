/*
 * Maps each sync format to its stored text and to the set of versions it covers. Parsing compares
 * against the texts that writing produces, so the two directions cannot drift apart, and JSON goes
 * through the same pair.
 */
#include "BrimstowKit/Values/SyncFormat.h"

#include <nlohmann/json.hpp>

namespace kit {

QString rawValue(SyncFormat format)
{
    switch (format) {
    case SyncFormat::raw:
        return QStringLiteral("raw");
    case SyncFormat::both:
        return QStringLiteral("both");
    case SyncFormat::still:
        return QStringLiteral("still");
    }
    // Reached only by a value outside the enum, which gives a null string.
    return {};
}

std::optional<SyncFormat> syncFormatFromRaw(QStringView text)
{
    // A format missing from allSyncFormats would be written but never read back.
    for (SyncFormat format : allSyncFormats) {
        if (text == rawValue(format))
            return format;
    }
    return std::nullopt;
}

std::set<Version> versions(SyncFormat format)
{
    switch (format) {
    case SyncFormat::raw:
        return {Version::raw, Version::video};
    case SyncFormat::both:
        return {Version::raw, Version::still, Version::video};
    case SyncFormat::still:
        return {Version::still, Version::video};
    }
    return {};
}

void to_json(nlohmann::json& json, SyncFormat format)
{
    json = rawValue(format).toStdString();
}

void from_json(const nlohmann::json& json, SyncFormat& format)
{
    const auto text = json.get<std::string>();
    const auto parsed = syncFormatFromRaw(QString::fromStdString(text));
    // Thrown before the assignment, so an unknown text such as "RAW" leaves the caller's format
    // unchanged.
    if (!parsed)
        throw nlohmann::json::type_error::create(302, "unknown sync format \"" + text + "\"", &json);
    format = *parsed;
}

} // namespace kit
