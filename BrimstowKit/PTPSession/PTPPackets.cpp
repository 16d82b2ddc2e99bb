/*
 * Builds the payloads of PTP/IP requests as plain byte arrays. The append functions write integers
 * by shifting, so the result does not depend on the host's byte order, and the request builders
 * call them in wire order. Packet type and length are not part of these payloads; the session
 * passes the type to the channel separately.
 */
#include "BrimstowKit/PTPSession/PTPPackets.h"

#include <optional>

namespace kit {

void appendU16(QByteArray& bytes, uint16_t value)
{
    bytes.append(char(value & 0xff)).append(char(value >> 8));
}

void appendU32(QByteArray& bytes, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes.append(char((value >> (8 * i)) & 0xff));
}

void appendU64(QByteArray& bytes, uint64_t value)
{
    for (int i = 0; i < 8; ++i)
        bytes.append(char((value >> (8 * i)) & 0xff));
}

namespace {

// The standard unsigned parser in base 16: an optional "+" or "-", then at least one digit; a
// value outside 0-255 (any negative one but zero) fails.
std::optional<uint8_t> parseHexByte(QStringView text)
{
    bool negative = false;
    if (!text.isEmpty() && (text[0] == u'+' || text[0] == u'-')) {
        negative = text[0] == u'-';
        text = text.sliced(1);
    }
    if (text.isEmpty())
        return std::nullopt;
    // The caller passes two characters, so the sum cannot overflow; a much longer text could wrap
    // before the range check.
    unsigned value = 0;
    for (QChar c : text) {
        const int digit = c >= u'0' && c <= u'9' ? c.unicode() - u'0'
            : c >= u'a' && c <= u'f'             ? c.unicode() - u'a' + 10
            : c >= u'A' && c <= u'F'             ? c.unicode() - u'A' + 10
                                                 : -1;
        if (digit < 0)
            return std::nullopt;
        value = value * 16 + unsigned(digit);
    }
    // With a sign only one digit is left of a pair: "+f" gives 15, "-0" gives 0 and "-1" fails.
    if (value > 255 || (negative && value != 0))
        return std::nullopt;
    return uint8_t(value);
}

} // namespace

QByteArray ptpGUIDBytes(const QString& guid)
{
    QByteArray bytes;
    // Pairs are cut by position, whatever they hold: "1G2F" skips 1G and gives the single byte
    // 0x2F.
    for (qsizetype i = 0; i + 1 < guid.size(); i += 2) {
        if (const auto byte = parseHexByte(QStringView(guid).sliced(i, 2)))
            bytes.append(char(*byte));
    }
    return bytes;
}

QByteArray initCommandRequest(const QString& guid)
{
    QByteArray payload = ptpGUIDBytes(guid);
    for (QChar c : QStringLiteral("Brimstow"))
        appendU16(payload, c.unicode());
    appendU16(payload, 0);
    appendU32(payload, 0x10000);
    return payload;
}

QByteArray operationRequest(bool sendsData, uint16_t opcode, uint32_t transactionID, const QList<uint32_t>& parameters)
{
    QByteArray payload;
    // 4 + 2 + 4 fixed bytes, then 4 for each parameter: two parameters make 18.
    payload.reserve(10 + 4 * parameters.size());
    appendU32(payload, sendsData ? 2 : 1);
    appendU16(payload, opcode);
    appendU32(payload, transactionID);
    for (uint32_t parameter : parameters)
        appendU32(payload, parameter);
    return payload;
}

} // namespace kit
