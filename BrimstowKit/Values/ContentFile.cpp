/*
 * Turns a camera's file record into the forms other code needs: JSON, a hash, a download identity
 * and a relative path. Reading JSON passes every number through one range check, so an
 * out-of-range value fails instead of wrapping. Path cleaning checks the text and joins its parts
 * again, while the JSON form and the download identity keep the path as reported.
 */
#include "BrimstowKit/Values/ContentFile.h"

#include "BrimstowKit/Base/ProtocolError.h"
#include "BrimstowKit/Values/PathText.h"

#include <QStringList>

#include <nlohmann/json.hpp>

#include <limits>
#include <string>

namespace kit {

namespace {

// A member holding an unsigned integer that fits T. A negative or fractional number, a Boolean
// or a number too large for the field fails like a missing member instead of reading as some
// other value.
template<class T>
T unsignedMember(const nlohmann::json& json, const char* key)
{
    const nlohmann::json& value = json.at(key);
    // The unsigned test comes first because a value above the int64_t maximum would turn negative
    // in the signed read. The signed read serves integers stored as signed, where 5 passes and -5
    // falls through to the throw.
    if (value.is_number_integer() && (value.is_number_unsigned() || value.get<int64_t>() >= 0)) {
        const auto number = value.get<uint64_t>();
        if (number <= std::numeric_limits<T>::max())
            return T(number);
    }
    throw nlohmann::json::type_error::create(
        302, "\"" + std::string(key) + "\" must be an unsigned " + std::to_string(8 * sizeof(T)) + "-bit integer",
        &value);
}

} // namespace

size_t qHash(const ContentFile& file, size_t seed) noexcept
{
    // Covers the same eight fields as operator==, so equal files hash alike.
    return qHashMulti(seed, file.path, file.size, file.format, file.uniqueID, file.slot, file.contentID, file.created,
                      file.local);
}

void to_json(nlohmann::json& json, const ContentFile& file)
{
    json = nlohmann::json {{"path", file.path.toStdString()}, {"size", file.size},  {"format", file.format},
                           {"uniqueID", file.uniqueID},       {"slot", file.slot},  {"contentID", file.contentID},
                           {"created", file.created},         {"local", file.local}};
}

void from_json(const nlohmann::json& json, ContentFile& file)
{
    // Filled apart from the target: when a member is missing or invalid, the exception leaves the
    // caller's file unchanged.
    ContentFile read;
    read.path = QString::fromStdString(json.at("path").get<std::string>());
    read.size = unsignedMember<uint64_t>(json, "size");
    read.format = unsignedMember<uint32_t>(json, "format");
    read.uniqueID = unsignedMember<uint64_t>(json, "uniqueID");
    read.slot = unsignedMember<uint32_t>(json, "slot");
    read.contentID = unsignedMember<uint32_t>(json, "contentID");
    read.created = unsignedMember<uint64_t>(json, "created");
    read.local = unsignedMember<uint64_t>(json, "local");
    file = std::move(read);
}

QString ContentFile::downloadSource() const
{
    // The two numbers come last, so blanks inside the path cannot blur where it ends.
    return path + u' ' + QString::number(size) + u' ' + QString::number(created);
}

QString safePathComponents(const QString& path)
{
    const qsizetype volume = path.lastIndexOf(QLatin1String(":/"));
    // Skips both characters of ":/": "SD1:/DCIM//100/A.JPG" has volume 3, rest "DCIM//100/A.JPG"
    // and result "DCIM/100/A.JPG".
    const QString rest = volume < 0 ? path : path.mid(volume + 2);
    const QStringList parts = rest.split(u'/', Qt::SkipEmptyParts);
    // The NUL check takes the whole path, so a NUL in the dropped volume part is refused too.
    bool valid = !parts.isEmpty() && !containsNul(path);
    for (const QString& part : parts) {
        if (part == u"." || part == u".." || part.contains(u'\\'))
            valid = false;
    }
    if (!valid)
        throw ProtocolError(QStringLiteral("Camera returned an invalid file path: ") + path + QLatin1Char('.'));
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
