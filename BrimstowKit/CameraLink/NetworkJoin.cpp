/*
 * Decodes the camera's scan records and join answers and frames the requests written to it; each
 * function works on its argument alone and keeps no state.
 */
#include "BrimstowKit/CameraLink/NetworkJoin.h"

#include "BrimstowKit/CameraLink/BluetoothRecords.h"

#include <QStringDecoder>

namespace kit {

std::optional<ScannedNetwork> parseScannedNetwork(const QByteArray& record)
{
    if (record.size() < 10)
        return std::nullopt;
    // Read as unsigned, or a length of 200 would become -56. A length of 5 needs at least 14
    // bytes; exactly 14 leaves an empty tail.
    const int length = static_cast<unsigned char>(record.at(8));
    if (length == 0 || record.size() < 9 + length)
        return std::nullopt;
    // Stateless makes a character cut off at the end an error instead of holding it for a later
    // call.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString name = decoder.decode(record.sliced(9, length));
    if (decoder.hasError())
        return std::nullopt;
    return ScannedNetwork {name, record.sliced(9 + length)};
}

AccessPointResult parseJoinAnswer(const QByteArray& answer)
{
    if (answer.size() >= 4) {
        switch (answer.at(3)) {
        case 0:
            return {AccessPointResult::Kind::joined, {}};
        case 2:
            return {AccessPointResult::Kind::notFound, {}};
        case 3:
            return {AccessPointResult::Kind::wrongPassword, {}};
        default:
            break;
        }
    }
    return {AccessPointResult::Kind::other, hexText(answer)};
}

std::optional<QByteArray> frameAccessPointRequest(const QByteArray& payload)
{
    if (payload.size() > 65533)
        return std::nullopt;
    // The limit above keeps this within 16 bits: 65,533 + 2 = 65,535. A 300-byte payload gives
    // 302, sent as 01 2E.
    const auto length = static_cast<quint16>(payload.size() + 2);
    QByteArray frame;
    frame.reserve(payload.size() + 4);
    frame.append(char(length >> 8)).append(char(length & 0xff)).append('\0').append('\0').append(payload);
    return frame;
}

} // namespace kit
