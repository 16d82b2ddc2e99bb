/*
 * Turns JSON values into the bytes of vault files and reads them back with strict checks of type
 * and range. The decoder's object method comes first and yields the parsed object; the others then
 * each take one key from it. Wrong input ends in a ProtocolError whose text callers can show.
 */
#include "BrimstowKit/Vault/VaultCoder.h"

#include "BrimstowKit/Base/ProtocolError.h"

#include <QRegularExpression>

#include <limits>

namespace kit {

namespace {

// Builds texts such as: The key "format" is missing. As it does not return, integer can end with a
// call to it and needs no return value there.
[[noreturn]] void invalid(const char* key, const char* what)
{
    throw ProtocolError(QStringLiteral("The key \"") + QString::fromUtf8(key) + QStringLiteral("\" ")
                        + QString::fromUtf8(what) + QStringLiteral("."));
}

// The reference points into the object, so it must not outlive it.
const nlohmann::json& member(const nlohmann::json& object, const char* key)
{
    const auto found = object.find(key);
    if (found == object.end())
        invalid(key, "is missing");
    return *found;
}

} // namespace

QByteArray VaultEncoder::encode(const nlohmann::json& value) const
{
    // nlohmann's objects keep their keys sorted; strings that are not valid UTF-8 are repaired
    // rather than thrown about.
    const std::string text = value.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

nlohmann::json VaultEncoder::date(const QDateTime& time) const
{
    // The change to UTC has to come first, because the closing Z is literal text and is not
    // derived from the time.
    return time.toUTC().toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss'Z'")).toStdString();
}

nlohmann::json VaultDecoder::object(const QByteArray& bytes) const
{
    // The last argument turns the parser's own exceptions off; bad input gives a discarded value
    // instead, reported here as a ProtocolError.
    nlohmann::json value = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (value.is_discarded())
        throw ProtocolError(QStringLiteral("The file is not JSON."));
    if (!value.is_object())
        throw ProtocolError(QStringLiteral("The file does not hold a JSON object."));
    return value;
}

qint64 VaultDecoder::integer(const nlohmann::json& object, const char* key) const
{
    const nlohmann::json& value = member(object, key);
    // The parser stores 6 as unsigned and -6 as signed, and is_number_integer is true for both, so
    // the two cases are split. 9223372036854775808 is one above the signed limit and is refused,
    // as is 6.0, which is a floating-point number.
    if (value.is_number_integer() && !value.is_number_unsigned())
        return value.get<qint64>();
    if (value.is_number_unsigned() && value.get<quint64>() <= quint64(std::numeric_limits<qint64>::max()))
        return static_cast<qint64>(value.get<quint64>());
    invalid(key, value.is_number() ? "is not a 64-bit integer" : "is not a number");
}

QString VaultDecoder::text(const nlohmann::json& object, const char* key) const
{
    const nlohmann::json& value = member(object, key);
    if (!value.is_string())
        invalid(key, "is not a text");
    return QString::fromStdString(value.get<std::string>());
}

std::optional<QString> VaultDecoder::optionalText(const nlohmann::json& object, const char* key) const
{
    const auto found = object.find(key);
    if (found == object.end() || found->is_null())
        return std::nullopt;
    if (!found->is_string())
        invalid(key, "is not a text");
    return QString::fromStdString(found->get<std::string>());
}

QDateTime VaultDecoder::date(const nlohmann::json& object, const char* key) const
{
    // Qt's ISO parser also takes texts without a time zone, which it reads as local time, so the
    // shape is checked too. The parser in turn refuses what fits the shape but is no date, such as
    // month 13. "2026-03-01T09:15:00+01:00" gives 08:15 UTC.
    static const QRegularExpression shape(
        QStringLiteral("^\\d{4}-\\d{2}-\\d{2}T\\d{2}:\\d{2}:\\d{2}(Z|[+-]\\d{2}:\\d{2})$"));
    const QString written = text(object, key);
    const QDateTime time = QDateTime::fromString(written, Qt::ISODate);
    if (!shape.match(written).hasMatch() || !time.isValid())
        invalid(key, "is not an ISO 8601 date");
    return time.toUTC();
}

} // namespace kit
