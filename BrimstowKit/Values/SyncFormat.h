#pragma once

#include "BrimstowKit/Values/Version.h"

#include <QString>
#include <QStringView>

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <optional>
#include <set>

namespace kit {

// Which versions of a shot a download brings into the vault. A video belongs to every format.
enum class SyncFormat { raw, both, still };

inline constexpr std::array<SyncFormat, 3> allSyncFormats {SyncFormat::raw, SyncFormat::both, SyncFormat::still};

QString rawValue(SyncFormat format);
std::optional<SyncFormat> syncFormatFromRaw(QStringView text);
std::set<Version> versions(SyncFormat format);

void to_json(nlohmann::json& json, SyncFormat format);
void from_json(const nlohmann::json& json, SyncFormat& format);

} // namespace kit
