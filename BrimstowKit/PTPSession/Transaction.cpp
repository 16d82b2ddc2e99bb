/*
 * Runs one PTP/IP transaction over a PacketSocket: sends the request and any outgoing data, then
 * reads packets until the response arrives. The reading is a small state machine over local flags
 * and byte counts, in which StartData announces a size, Data and EndData fill it, and the response
 * returns the Outcome. Incoming bytes go either into the outcome's buffer or through the sink, and
 * probe requests are answered between packets. A response code other than OK is returned, not
 * thrown, so callers have to check it. Nothing else may read the channel meanwhile, since the loop
 * takes whichever packet comes next.
 */
#include "BrimstowKit/PTPSession/Transaction.h"

#include "BrimstowKit/Base/ProtocolError.h"
#include "BrimstowKit/PTPSession/DatasetCursor.h"
#include "BrimstowKit/PTPSession/PTPPackets.h"
#include "BrimstowKit/PTPSession/PacketSocket.h"

#include <algorithm>

namespace kit {

namespace {

const char* const stoppedAnswering = "Camera stopped answering over PTP/IP.";
constexpr uint64_t sinkPiece = 256 << 10;

[[noreturn]] void fail(const char* text)
{
    throw ProtocolError(QString::fromUtf8(text));
}

// Needs at least at + 4 bytes. The cast through uint8_t matters where char is signed: a byte 0x80
// would otherwise widen to 0xFFFFFF80 and set the upper bits of the result.
uint32_t leU32(const QByteArray& bytes, qsizetype at)
{
    uint32_t value = 0;
    for (int i = 0; i < 4; ++i)
        value |= uint32_t(uint8_t(bytes[at + i])) << (8 * i);
    return value;
}

} // namespace

Transaction::Outcome Transaction::run(PacketSocket& channel) const
{
    channel.send(PacketType::operationRequest, operationRequest(data.has_value(), opcode, id, parameters));
    if (data) {
        QByteArray start;
        appendU32(start, id);
        appendU64(start, uint64_t(data->size()));
        channel.send(PacketType::startData, start);
        QByteArray end;
        appendU32(end, id);
        end.append(*data);
        channel.send(PacketType::endData, end);
    }

    Outcome outcome;
    bool awaitingStart = true;
    bool complete = false;
    uint64_t expected = 0;
    uint64_t got = 0;
    QByteArray scratch;

    try {
        for (;;) {
            // Taken anew for each packet and shared by its header and payload, so a long transfer
            // may outlast timeLimit as long as no single packet does. Time spent in the sink
            // counts too.
            const PacketSocket::Deadline deadline = PacketSocket::deadlineAfter(timeLimit);
            const PacketSocket::Header header =
                channel.readHeader(PacketSocket::maximumPacket, deadline, stoppedAnswering);
            const qint64 length = header.payloadLength();
            switch (header.type) {
            case PacketType::operationResponse: {
                const QByteArray payload = channel.exact(length, deadline, stoppedAnswering);
                // A 2-byte code, a 4-byte transaction id and 4 bytes per parameter: lengths of 6,
                // 10 or 14 all leave 2 when divided by 4, so the parameter loop below ends exactly
                // at the payload's end.
                if (length < 6 || length % 4 != 2)
                    fail("Invalid OperationResponse packet.");
                DatasetCursor cursor(payload);
                const uint16_t code = cursor.readU16();
                if (cursor.readU32() != id)
                    fail("Response transaction does not match the request.");
                // Only OK demands a finished data phase; another code may cut one short, and OK
                // with no StartData before it means there was no data.
                if (code == responseOK && !awaitingStart && !complete)
                    fail("Response arrived before EndData.");
                while (cursor.remaining() > 0)
                    outcome.parameters.append(cursor.readU32());
                outcome.code = code;
                outcome.received = got;
                return outcome;
            }
            case PacketType::startData: {
                const QByteArray payload = channel.exact(length, deadline, stoppedAnswering);
                if (length != 12 || !awaitingStart)
                    fail("Invalid StartData packet.");
                DatasetCursor cursor(payload);
                const uint32_t transaction = cursor.readU32();
                const uint64_t total = cursor.readU64();
                // Must come before the reserve, which would otherwise take its size unchecked from
                // the packet.
                if (transaction != id || total > maximumData)
                    fail("Invalid StartData transaction or dataset size.");
                if (!sink)
                    outcome.data.reserve(qsizetype(total));
                expected = total;
                awaitingStart = false;
                break;
            }
            case PacketType::data:
            case PacketType::endData: {
                if (length < 4 || awaitingStart || complete)
                    fail("Data packet arrived outside a data phase.");
                const QByteArray transaction = channel.exact(4, deadline, stoppedAnswering);
                if (leU32(transaction, 0) != id)
                    fail("Data transaction does not match the request.");
                // Judged from the header, before any of it is read or stored: the buffer never
                // grows past the announced length, which is at most 32 MiB.
                const uint64_t body = uint64_t(length - 4);
                // got never exceeds expected, so the subtraction cannot wrap: with 100 bytes
                // announced and 60 received, a body of 40 passes and one of 41 fails.
                if (body > expected - got)
                    fail("Camera sent more data than it announced.");
                if (sink) {
                    // Pieces of 256 KiB stay in the core's cache between the socket's copy in
                    // and the sink's copy out (to a file): larger ones measured half as fast.
                    scratch.resize(qsizetype(std::min<uint64_t>(body, sinkPiece)));
                    for (uint64_t left = body; left > 0;) {
                        const qint64 piece = qint64(std::min<uint64_t>(left, uint64_t(scratch.size())));
                        channel.exactInto(scratch.data(), piece, deadline, stoppedAnswering);
                        sink(QByteArrayView(scratch.constData(), piece));
                        left -= uint64_t(piece);
                        if (received)
                            received(got + (body - left));
                    }
                } else {
                    const qsizetype at = outcome.data.size();
                    outcome.data.resize(at + qsizetype(body));
                    channel.exactInto(outcome.data.data() + at, qint64(body), deadline, stoppedAnswering);
                }
                got += body;
                if (received)
                    received(got);
                if (header.type == PacketType::endData) {
                    if (got != expected)
                        fail("Camera ended an incomplete dataset.");
                    complete = true;
                }
                break;
            }
            case PacketType::probeRequest:
                // The payload is read, though unused, so that the next readHeader starts at a
                // packet boundary.
                channel.exact(length, deadline, stoppedAnswering);
                channel.send(PacketType::probeResponse, {});
                break;
            default:
                throw ProtocolError(QStringLiteral("Unexpected PTP/IP packet type %1.").arg(header.type));
            }
        }
    } catch (...) {
        // The limit's race cleans up on failure as on expiry: the channel is not used again.
        if (timeLimit)
            channel.cancel();
        throw;
    }
}

} // namespace kit
