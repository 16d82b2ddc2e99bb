#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <optional>

namespace kit {

// One TCP connection to a camera's PTP/IP service, cut into whole packets (a 32-bit length that
// includes the 8-byte header, a 32-bit type, the payload; little-endian).
//
// Every call except cancel() blocks and belongs on a worker thread, never the main thread. One
// read at a time per channel (the session guarantees it). cancel() may come from any thread at
// any time: it wakes a blocked open or read at once, and every later call fails.
class PacketSocket {
public:
    struct Packet {
        uint32_t type = 0;
        QByteArray payload;
    };

    // What every caller passes as the largest packet length accepted: 32 MiB.
    static constexpr uint32_t maximumPacket = 0x2000000;

    // Nothing is sent and nothing is connected yet. With an interface (the Wi-Fi interface as the
    // network service names it) the connection may only use that interface: until it carries the
    // connection the connection waits, so only the time limit ends it.
    PacketSocket(QString host, uint16_t port, QString interface = {});
    ~PacketSocket();
    PacketSocket(const PacketSocket&) = delete;
    PacketSocket& operator=(const PacketSocket&) = delete;

    // Connects within timeout seconds, else cancels the channel and throws ProtocolError
    // "PTP/IP connection timed out.".
    void open(double timeout);

    // Sends one whole packet.
    void send(uint32_t type, QByteArrayView payload);

    // Reads exactly n bytes (nothing for n < 1) into `into`. With a deadline, running past it
    // cancels the channel and throws ProtocolError with expiryText.
    using Deadline = std::optional<std::chrono::steady_clock::time_point>;
    void exactInto(char* into, qint64 n, Deadline deadline = {}, const char* expiryText = nullptr);
    QByteArray exact(qint64 n, Deadline deadline = {}, const char* expiryText = nullptr);

    // Reads the 8-byte header of the next packet and checks its length (8 to maximum); the
    // caller then reads the payload's (length - 8) bytes itself.
    struct Header {
        uint32_t length = 0;
        uint32_t type = 0;
        qint64 payloadLength() const { return qint64(length) - 8; }
    };
    Header readHeader(uint32_t maximum, Deadline deadline = {}, const char* expiryText = nullptr);

    // Reads one whole packet, its length between 8 and maximum.
    Packet readPacket(uint32_t maximum, Deadline deadline = {}, const char* expiryText = nullptr);

    // Why a channel is cancelled: this program ended it, or it ends with a session the camera
    // closed, which every call that fails for the cancel then reports (CameraClosedConnection).
    enum class CancelReason { ours, cameraClosed };

    // Marks the channel cancelled and ends the connection at once (the peer sees it closed). The
    // first reason stays; a connection the camera ended before is cancelled for the camera.
    void cancel(CancelReason reason = CancelReason::ours);
    bool cancelled() const { return m_cancelled.load(); }
    // Whether the camera ended this connection (end of stream or reset) before it was cancelled.
    bool closedByCamera() const { return m_closedByCamera.load(); }

    static Deadline deadlineAfter(std::optional<double> seconds);

private:
    // Takes `fd` as the channel's socket, or closes it and answers false once cancelled, so
    // cancel() always ends the socket that is in use.
    bool adopt(int fd);
    // Closes a socket whose connection attempt failed.
    void abandon();
    // Waits until the socket is ready for `events` or the deadline passes; false on expiry.
    bool waitFor(short events, Deadline deadline);
    [[noreturn]] void expire(const char* expiryText);
    // Throws what a call on the cancelled channel fails with, after its reason.
    [[noreturn]] void throwCancelled() const;
    // Notes the camera's end of the connection, unless the channel was cancelled first.
    void noteClosedByCamera();
    // Throws NetworkError naming this channel's peer.
    [[noreturn]] void fail(const char* operation, int code) const;
    // Whether the connection's local address belongs to the required interface.
    bool travelsOverRequiredInterface() const;

    QString m_host;
    uint16_t m_port;
    QString m_interface;     // empty: any interface
    std::mutex m_socketLock; // between cancel() and the opening's taking and closing of sockets
    int m_socket = -1;
    int m_wake = -1; // eventfd that cancel() signals
    std::atomic<bool> m_cancelled {false};
    std::atomic<bool> m_cancelledForCamera {false}; // set before m_cancelled, once
    std::atomic<bool> m_closedByCamera {false};
};

} // namespace kit
