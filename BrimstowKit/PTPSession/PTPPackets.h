#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstdint>

namespace kit {

// PTP/IP packet types (names as in the PTP/IP standard).
namespace PacketType {
inline constexpr uint32_t initCommandRequest = 1;
inline constexpr uint32_t initCommandAck = 2;
inline constexpr uint32_t initEventRequest = 3;
inline constexpr uint32_t initEventAck = 4;
inline constexpr uint32_t operationRequest = 6;
inline constexpr uint32_t operationResponse = 7;
inline constexpr uint32_t startData = 9;
inline constexpr uint32_t data = 10;
inline constexpr uint32_t endData = 12;
inline constexpr uint32_t probeRequest = 13;
inline constexpr uint32_t probeResponse = 14;
} // namespace PacketType

inline constexpr uint16_t responseOK = 0x2001;

// Little-endian appends for building packet payloads.
void appendU16(QByteArray& bytes, uint16_t value);
void appendU32(QByteArray& bytes, uint32_t value);
void appendU64(QByteArray& bytes, uint64_t value);

// The GUID text cut into pairs of characters from its start; each pair that parses as an 8-bit
// number in base 16 gives one byte, any other pair is skipped, a last single character is unused.
QByteArray ptpGUIDBytes(const QString& guid);

// Init_Command_Request: GUID bytes, the name "Brimstow" + NUL in UTF-16LE, version 0x10000.
QByteArray initCommandRequest(const QString& guid);

// Operation_Request: data phase (2 when data goes to the camera, else 1), code, id, parameters.
QByteArray operationRequest(bool sendsData, uint16_t opcode, uint32_t transactionID, const QList<uint32_t>& parameters);

} // namespace kit
