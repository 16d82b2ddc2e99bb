#pragma once

#include <QHashFunctions>
#include <QString>

#include <optional>
#include <span>

namespace kit {

// A camera's body style; its raw value is the text that settings and views compare.
enum class CameraBody { fullFrame, rangefinder, compact, rx1r, bridge, cinema, fx2, cube };

QString rawValue(CameraBody body);
// Exact, case-sensitive: any other text gives nothing.
std::optional<CameraBody> cameraBodyFromRaw(const QString& raw);
// As its raw value text.
inline size_t qHash(CameraBody body, size_t seed = 0)
{
    return qHash(rawValue(body), seed);
}

// One entry of the model catalogue: the code cameras report, the marketing name and the body.
struct CameraModel {
    QString code;
    QString name;
    CameraBody body = CameraBody::fullFrame;

    friend bool operator==(const CameraModel&, const CameraModel&) = default;
};

// The fixed table of known camera models and its lookup.
class CameraCatalog {
public:
    // The table in its stored order.
    static std::span<const CameraModel> models();
    // The entry whose code equals the trimmed, upper-cased code or is its longest prefix among
    // the entries; nothing when none matches.
    static std::optional<CameraModel> model(const QString& code);
};

} // namespace kit
