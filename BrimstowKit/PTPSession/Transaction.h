#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

#include <cstdint>
#include <functional>
#include <optional>

namespace kit {

class PacketSocket;

// One PTP transaction on a command channel, run to its end on the calling (worker) thread:
// the request, the data sent to the camera, then every packet up to the response.
struct Transaction {
    uint16_t opcode = 0;
    uint32_t id = 0;
    QList<uint32_t> parameters;
    std::optional<QByteArray> data;  // sent to the camera in one End_Data
    std::optional<double> timeLimit; // seconds, for each packet read separately
    // Takes the received data piece by piece instead of the buffer.
    std::function<void(QByteArrayView)> sink;
    // Bytes received so far; called on this thread, throttled by the caller's choice.
    std::function<void(uint64_t)> received;

    struct Outcome {
        QList<uint32_t> parameters;
        QByteArray data;
        uint16_t code = 0;
        uint64_t received = 0; // bytes of the data phase, also when a sink took them
    };

    // The largest data phase accepted, and so the largest buffer reserved: 32 MiB.
    static constexpr uint64_t maximumData = 0x2000000;

    // Throws ProtocolError for every violation of the protocol, or the channel's errors. With a
    // time limit, a failed or expired read leaves the channel cancelled.
    Outcome run(PacketSocket& channel) const;
};

} // namespace kit
