/*
 * Maps the codes that cameras report to a marketing name and a body style, and body styles to and
 * from their text. A fixed table holds the models in display order, and a second list of pointers
 * into it, sorted by code length, serves the lookup. Both are built on first use and never change,
 * so the spans and pointers handed out stay valid for the rest of the program.
 */
#include "BrimstowKit/CameraLink/CameraCatalog.h"

#include <algorithm>
#include <array>
#include <vector>

namespace kit {

namespace {

// Searched in both directions, so the texts must be unique. A new body style needs an entry here
// and a larger array size; without one its raw value is empty.
constexpr std::array<std::pair<CameraBody, const char*>, 8> bodyNames {{
    {CameraBody::fullFrame, "full-frame"},
    {CameraBody::rangefinder, "rangefinder"},
    {CameraBody::compact, "compact"},
    {CameraBody::rx1r, "rx1r"},
    {CameraBody::bridge, "bridge"},
    {CameraBody::cinema, "cinema"},
    {CameraBody::fx2, "fx2"},
    {CameraBody::cube, "cube"},
}};

const std::vector<CameraModel>& table()
{
    static const std::vector<CameraModel> models {
        {"ILCE-1M2", QStringLiteral("α1 II"), CameraBody::fullFrame},
        {"ILCE-1", QStringLiteral("α1"), CameraBody::fullFrame},
        {"ILCE-9M3", QStringLiteral("α9 III"), CameraBody::fullFrame},
        {"ILCE-7RM6", QStringLiteral("α7R VI"), CameraBody::fullFrame},
        {"ILCE-7RM5", QStringLiteral("α7R V"), CameraBody::fullFrame},
        {"ILCE-7SM3", QStringLiteral("α7S III"), CameraBody::fullFrame},
        {"ILCE-7M5", QStringLiteral("α7 V"), CameraBody::fullFrame},
        {"ILCE-7M4", QStringLiteral("α7 IV"), CameraBody::fullFrame},
        {"ILCE-7CR", QStringLiteral("α7CR"), CameraBody::rangefinder},
        {"ILCE-7CM2", QStringLiteral("α7C II"), CameraBody::rangefinder},
        {"ILCE-6700", QStringLiteral("α6700"), CameraBody::rangefinder},
        {"ZV-E1", "ZV-E1", CameraBody::rangefinder},
        {"ZV-E10M2", "ZV-E10 II", CameraBody::rangefinder},
        {"ZV-1M2", "ZV-1 II", CameraBody::compact},
        {"ZV-1F", "ZV-1F", CameraBody::compact},
        {"DSC-RX1RM3", "RX1R III", CameraBody::rx1r},
        {"DSC-RX10M5", "RX10 V", CameraBody::bridge},
        {"ILME-FX3A", "FX3", CameraBody::cinema},
        {"ILME-FX3", "FX3", CameraBody::cinema},
        {"ILME-FX2", "FX2", CameraBody::fx2},
        {"ILME-FX30", "FX30", CameraBody::cinema},
        {"ILX-LR1", "ILX-LR1", CameraBody::cube},
    };
    return models;
}

// The table longest code first, equal lengths in stored order, so the most specific code wins.
const std::vector<const CameraModel*>& byLength()
{
    // Holds pointers into the static table, which must therefore never be resized.
    static const std::vector<const CameraModel*> order = [] {
        std::vector<const CameraModel*> entries;
        for (const CameraModel& model : table())
            entries.push_back(&model);
        // "ILCE-1M2" has to be tried before "ILCE-1", which is also a prefix of it; the same goes
        // for "ILME-FX30" and "ILME-FX3".
        std::stable_sort(entries.begin(), entries.end(),
                         [](const CameraModel* a, const CameraModel* b) { return a->code.size() > b->code.size(); });
        return entries;
    }();
    return order;
}

} // namespace

QString rawValue(CameraBody body)
{
    for (const auto& [value, name] : bodyNames) {
        if (value == body)
            return QString::fromLatin1(name);
    }
    return {};
}

std::optional<CameraBody> cameraBodyFromRaw(const QString& raw)
{
    for (const auto& [value, name] : bodyNames) {
        if (raw == QLatin1String(name))
            return value;
    }
    return std::nullopt;
}

std::span<const CameraModel> CameraCatalog::models()
{
    return table();
}

std::optional<CameraModel> CameraCatalog::model(const QString& code)
{
    // Table codes are upper case, so " ilce-7m4 " becomes "ILCE-7M4" and matches.
    const QString normal = code.trimmed().toUpper();
    if (normal.isEmpty())
        return std::nullopt;
    for (const CameraModel* entry : byLength()) {
        if (normal.startsWith(entry->code))
            return *entry;
    }
    return std::nullopt;
}

} // namespace kit
