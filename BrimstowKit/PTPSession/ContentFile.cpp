/*
 * Gives ContentFile its hash and its JSON form, and holds the path helpers that go with it. The
 * two JSON functions mirror each other key by key, so a field added to one must be added to the
 * other.
 */
#include "BrimstowKit/PTPSession/ContentFile.h"

#include "BrimstowKit/CameraLink/ProtocolError.h"
#include "BrimstowKit/Shots/PathText.h"

#include <QStringList>

#include <nlohmann/json.hpp>

namespace kit {

// Equal files must hash equally, so a field that equality ignores must not be mixed in here.
size_t qHash(const ContentFile& file, size_t seed) noexcept
{
    return qHashMulti(seed, file.path, file.size, file.format, file.uniqueID, file.slot,
                      file.contentID, file.created, file.local);
}

void to_json(nlohmann::json& json, const ContentFile& file)
{
    json = nlohmann::json{{"path", file.path.toStdString()},
                          {"size", file.size},
                          {"format", file.format},
                          {"uniqueID", file.uniqueID},
                          {"slot", file.slot},
                          {"contentID", file.contentID},
                          {"created", file.created},
                          {"local", file.local}};
}

void from_json(const nlohmann::json& json, ContentFile& file)
{
    // Filled apart from the target: at() and get() throw on a missing key or a wrong type, and the
    // caller's file then keeps its old value.
    ContentFile read;
    read.path = QString::fromStdString(json.at("path").get<std::string>());
    read.size = json.at("size").get<uint64_t>();
    read.format = json.at("format").get<uint32_t>();
    read.uniqueID = json.at("uniqueID").get<uint64_t>();
    read.slot = json.at("slot").get<uint32_t>();
    read.contentID = json.at("contentID").get<uint32_t>();
    read.created = json.at("created").get<uint64_t>();
    read.local = json.at("local").get<uint64_t>();
    file = std::move(read);
}

QString safePathComponents(const QString& path)
{
    // Drops everything up to the last ":/" and then empty parts: A:/DCIM//1.JPG has it at index 1,
    // leaving DCIM/1.JPG. A path with no parts left fails below.
    const qsizetype volume = path.lastIndexOf(QLatin1String(":/"));
    const QString rest = volume < 0 ? path : path.mid(volume + 2);
    const QStringList parts = rest.split(u'/', Qt::SkipEmptyParts);
    bool valid = !parts.isEmpty();
    for (const QString& part : parts) {
        if (part == u"." || part == u".." || part.contains(u'\\'))
            valid = false;
    }
    if (!valid)
        throw ProtocolError(QStringLiteral("Camera returned an invalid file path: ") + path
                            + QLatin1Char('.'));
    return parts.join(u'/');
}

QString upperExtension(QStringView path)
{
    return pathExtension(path).toUpper();
}

bool hasMP4Extension(QStringView path)
{
    return upperExtension(path) == u"MP4";
}

} // namespace kit
