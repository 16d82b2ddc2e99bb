/*
 * Runs PacketSocket over real loopback connections and checks its framing, length limits,
 * cancelling, time limits and error texts. RawPeer plays the camera from its own thread: it sends
 * prepared bytes and records what arrives. A packet is a length and a type of four bytes each, low
 * byte first, then the payload, and the length counts those eight bytes too. RawPeer serves one
 * connection and its destructor waits for that connection to end, so a test declares the peer
 * before the channel, which is then destroyed first.
 */
#include "BrimstowKit/Base/ProtocolError.h"
#include "BrimstowKit/PTPSession/CameraClosedConnection.h"
#include "BrimstowKit/PTPSession/NetworkError.h"
#include "BrimstowKit/PTPSession/PTPPackets.h"
#include "BrimstowKit/PTPSession/PacketSocket.h"

#include "support/RunTask.h"
#include "support/WaitUntil.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <functional>
#include <string>
#include <thread>

using namespace kit;

namespace {

// A listening socket on a free loopback port.
int listenOnLoopback(uint16_t* port)
{
    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    // The port stays zero, which asks the system for a free one; getsockname() then reads which it
    // chose.
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    EXPECT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    socklen_t length = sizeof address;
    ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
    *port = ntohs(address.sin_port);
    ::listen(listener, 1);
    // The caller owns the descriptor and has to close it.
    return listener;
}

// A one-connection loopback peer: it accepts, sends `reply`, records what it receives until the
// client closes, and then closes (or keeps the connection open while `hold` is set).
class RawPeer {
public:
    explicit RawPeer(QByteArray reply, bool hold = false) : m_reply(std::move(reply)), m_hold(hold)
    {
        // Listening starts before the thread does, so port() is valid and a client can connect as
        // soon as the constructor returns.
        m_listener = listenOnLoopback(&m_port);
        m_thread = std::thread([this] {
            const int peer = ::accept(m_listener, nullptr, nullptr);
            // The destructor shuts the listener down, which on Linux ends a waiting accept() with
            // an error.
            if (peer < 0)
                return;
            if (!m_reply.isEmpty())
                ::send(peer, m_reply.constData(), size_t(m_reply.size()), MSG_NOSIGNAL);
            // Closes only the sending half: the client reads the end of the stream after the
            // reply, while this side can still receive. With m_hold set, a client's read blocks
            // instead.
            if (!m_hold)
                ::shutdown(peer, SHUT_WR);
            char buffer[4096];
            // Ends at the client's close or at an error. A client that stays connected keeps this
            // thread running, and the destructor's join with it.
            for (ssize_t got; (got = ::recv(peer, buffer, sizeof buffer, 0)) > 0;)
                m_received.append(buffer, got);
            // Atomic because seesTheEnd() polls it from the test's thread while this one runs.
            m_ended = true;
            ::close(peer);
        });
    }

    ~RawPeer()
    {
        ::shutdown(m_listener, SHUT_RDWR);
        m_thread.join();
        ::close(m_listener);
    }

    uint16_t port() const { return m_port; }
    // Waits until the peer sees the client's end of the connection.
    ::testing::AssertionResult seesTheEnd() const
    {
        return testsupport::waitUntil([this] { return m_ended.load(); });
    }
    // Valid once the client has closed its end and the peer thread ended.
    QByteArray received()
    {
        m_thread.join();
        // The destructor joins m_thread again, and joining a thread twice throws, so an empty one
        // takes its place.
        m_thread = std::thread([] {});
        return m_received;
    }

private:
    QByteArray m_reply;
    bool m_hold;
    int m_listener = -1;
    uint16_t m_port = 0;
    // Not locked: the peer thread writes it, and received() reads it only after the join.
    QByteArray m_received;
    std::atomic<bool> m_ended {false};
    std::thread m_thread;
};

// Writes any length it is given, matching or not, so that tests can build bad packets.
QByteArray header(uint32_t length, uint32_t type)
{
    QByteArray bytes;
    appendU32(bytes, length);
    appendU32(bytes, type);
    return bytes;
}

// Turns the outcome into text for one comparison. The "closed: " prefix tells the end of the
// stream from a protocol error; a type not caught here passes through.
std::string failureOf(auto&& call)
{
    try {
        call();
        return "ok";
    } catch (const ProtocolError& error) {
        return error.message().toStdString();
    } catch (const CameraClosedConnection& error) {
        return "closed: " + error.message().toStdString();
    }
}

} // namespace

TEST(PacketSocket, ReadsPacketsAndChecksTheirLength)
{
    // Three packets in one stream: 8 is a bare header, 12 a header and four bytes, and 7 is less
    // than the header itself.
    RawPeer peer(header(8, 13) + header(12, 7) + "abcd" + header(7, 7));
    PacketSocket channel("127.0.0.1", peer.port());
    channel.open(5);
    const PacketSocket::Packet empty = channel.readPacket(PacketSocket::maximumPacket);
    EXPECT_EQ(empty.type, 13u);
    EXPECT_TRUE(empty.payload.isEmpty());
    const PacketSocket::Packet four = channel.readPacket(PacketSocket::maximumPacket);
    EXPECT_EQ(four.payload, "abcd");
    EXPECT_EQ(failureOf([&] { channel.readPacket(PacketSocket::maximumPacket); }), "Invalid PTP/IP packet size 7.");
}

TEST(PacketSocket, OversizedLengthFailsBeforeThePayload)
{
    // One byte more than 32 MiB. The peer sends no payload and ends its side, so a check made only
    // after reading on would report a closed connection instead.
    RawPeer peer(header(33'554'433, 10));
    PacketSocket channel("127.0.0.1", peer.port());
    channel.open(5);
    EXPECT_EQ(failureOf([&] { channel.readPacket(PacketSocket::maximumPacket); }),
              "Invalid PTP/IP packet size 33554433.");
}

TEST(PacketSocket, EndOfStreamAndCancelling)
{
    {
        // Five of the eight header bytes, then the end: a packet cut short counts as a closed
        // connection.
        RawPeer peer(header(20, 10).left(5));
        PacketSocket channel("127.0.0.1", peer.port());
        channel.open(5);
        EXPECT_EQ(failureOf([&] { channel.readPacket(PacketSocket::maximumPacket); }),
                  "closed: Camera closed the PTP/IP connection.");
    }
    {
        // The peer stays silent and connected, so only the cancel can end the read.
        RawPeer peer({}, true);
        PacketSocket channel("127.0.0.1", peer.port());
        channel.open(5);
        std::thread canceller([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            channel.cancel();
        });
        EXPECT_EQ(failureOf([&] { channel.readPacket(PacketSocket::maximumPacket); }),
                  "Brimstow cancelled the PTP/IP connection.");
        canceller.join();
        EXPECT_TRUE(channel.cancelled());
    }
    // Never opened: reading zero bytes needs no connection, and reading one fails.
    PacketSocket never("127.0.0.1", 1);
    EXPECT_TRUE(never.exact(0).isEmpty());
    EXPECT_EQ(failureOf([&] { never.exact(1); }), "Short PTP/IP read.");
}

TEST(PacketSocket, CancellingEndsTheConnectionAtOnce)
{
    // An idle channel, and one whose read is blocked when another thread cancels it.
    for (const bool reading : {false, true}) {
        SCOPED_TRACE(reading ? "during a read" : "idle");
        RawPeer peer({}, true);
        PacketSocket channel("127.0.0.1", peer.port());
        channel.open(5);
        // Written by the reader thread and compared only after its join.
        std::string failure;
        std::thread reader;
        if (reading)
            reader =
                std::thread([&] { failure = failureOf([&] { channel.readPacket(PacketSocket::maximumPacket); }); });
        // Lets the reader reach its blocking read, which nothing reports, before the cancel.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        channel.cancel();
        // The channel object lives on; its connection must not.
        EXPECT_TRUE(peer.seesTheEnd());
        if (reading) {
            reader.join();
            EXPECT_EQ(failure, "Brimstow cancelled the PTP/IP connection.");
        }
        // The channel stays cancelled: a later call reports the cancel too, not a plain network
        // failure.
        EXPECT_EQ(failureOf([&] { channel.send(6, QByteArray("x")); }), "Brimstow cancelled the PTP/IP connection.");
    }
}

TEST(PacketSocket, ReadLimitCancelsTheChannel)
{
    RawPeer peer({}, true);
    PacketSocket channel("127.0.0.1", peer.port());
    channel.open(5);
    // The text passed with the deadline becomes the error's message. Reaching the limit also
    // cancels the channel, so it cannot go on from the middle of a packet.
    EXPECT_EQ(failureOf([&] {
                  channel.readPacket(PacketSocket::maximumPacket, PacketSocket::deadlineAfter(0.2),
                                     "Camera stopped answering over PTP/IP.");
              }),
              "Camera stopped answering over PTP/IP.");
    EXPECT_TRUE(channel.cancelled());
}

TEST(PacketSocket, SendsLengthTypeAndPayload)
{
    RawPeer peer({});
    {
        // The inner scope destroys the channel and so closes the connection; without that,
        // received() would wait forever for the peer's thread.
        PacketSocket channel("127.0.0.1", peer.port());
        channel.open(5);
        channel.send(6, QByteArray("0123456789"));
    }
    // Ten payload bytes and eight of header make 18, which is 0x12 and goes out as 12 00 00 00,
    // followed by the type as 06 00 00 00.
    EXPECT_EQ(peer.received().toHex(), "1200000006000000" + QByteArray("0123456789").toHex());
}

TEST(PacketSocket, ARequiredInterfaceCarriesTheConnectionOrItWaitsUntilTheLimit)
{
    // The loopback connection's local address is on "lo": required "lo" it opens; required any
    // other interface it waits for that one and the limit ends it.
    const struct {
        const char* interface;
        std::string outcome;
    } cases[] = {
        {"lo", "ok"},
        {"wlan0", "PTP/IP connection timed out."},
    };
    for (const auto& [interface, outcome] : cases) {
        SCOPED_TRACE(interface);
        RawPeer peer({}, true);
        PacketSocket channel("127.0.0.1", peer.port(), QString::fromLatin1(interface));
        EXPECT_EQ(failureOf([&] { channel.open(0.3); }), outcome);
        // Running out of time in open() leaves the channel cancelled, as a read limit does.
        EXPECT_EQ(channel.cancelled(), outcome != "ok");
        // Ends the "lo" connection, which the peer would otherwise keep receiving on.
        channel.cancel();
        // Opening works even if the peer has used its one accept(), because the system completes
        // the connection in the listener's queue.
        PacketSocket done("127.0.0.1", peer.port()); // lets the peer's accept end
        done.open(5);
    }
}

// Every call but cancel() blocks: in a task each stops the program, naming itself, before it
// touches the network.
TEST(PacketSocket, EachBlockingCallNamesItselfInATask)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Never opened, so each call has to stop on the task check before it finds that there is no
    // connection.
    PacketSocket channel("127.0.0.1", 9);
    char byte = 0;
    const struct {
        const char* name;
        std::function<void()> call;
    } calls[] = {
        {"open", [&] { channel.open(1); }},
        {"send", [&] { channel.send(1, {}); }},
        {"exactInto", [&] { channel.exactInto(&byte, 1); }},
        {"exact", [&] { channel.exact(1); }},
        {"readHeader", [&] { channel.readHeader(PacketSocket::maximumPacket); }},
        {"readPacket", [&] { channel.readPacket(PacketSocket::maximumPacket); }},
    };
    for (const auto& [name, call] : calls) {
        SCOPED_TRACE(name);
        // The escaped parenthesis ends the name, so a message about exactInto cannot pass for
        // exact. The call made by the test has to be the one named, even if it uses another
        // blocking one inside.
        EXPECT_DEATH(runInTask(call), std::string("Blocking call on the main thread: .*PacketSocket::") + name + "\\(");
    }
    // Cancelling is allowed in a task, so this runs in the test's own process and must return.
    runInTask([&] { channel.cancel(); });
    EXPECT_TRUE(channel.cancelled());
}

TEST(PacketSocket, NetworkFailuresNameThePeerAndKeepTheErrorNumber)
{
    // Returns the message with the error number, or "ok" and 0 if nothing was thrown.
    const auto networkFailure = [](auto&& call) -> std::pair<std::string, int> {
        try {
            call();
        } catch (const NetworkError& error) {
            return {error.message().toStdString(), error.code()};
        }
        return {"ok", 0};
    };

    uint16_t closedPort;
    {
        // Borrows a free port and gives it up: once this block ends nobody listens there, and a
        // connection is refused. The channel is destroyed before the peer, which lets the peer's
        // thread end.
        RawPeer gone({});
        closedPort = gone.port();
        PacketSocket done("127.0.0.1", closedPort); // lets the peer's accept end
        done.open(5);
    }
    PacketSocket refused("127.0.0.1", closedPort);
    EXPECT_EQ(networkFailure([&] { refused.open(5); }),
              std::make_pair("Cannot connect to 127.0.0.1 port " + std::to_string(closedPort) + ": Connection refused.",
                             ECONNREFUSED));

    PacketSocket cancelled("127.0.0.1", closedPort);
    // Cancelled before it opens: the port would refuse a connection, so ECANCELED shows that the
    // cancel takes precedence.
    cancelled.cancel();
    EXPECT_EQ(networkFailure([&] { cancelled.open(5); }),
              std::make_pair("Cannot connect to 127.0.0.1 port " + std::to_string(closedPort) + ": Operation canceled.",
                             ECANCELED));

    // A peer that resets the connection: its close with a zero linger time sends RST.
    uint16_t resetPort = 0;
    // A bare listener, because RawPeer closes in the normal way and this case needs a reset.
    const int listener = listenOnLoopback(&resetPort);
    PacketSocket reset("127.0.0.1", resetPort);
    // Opens before accept() on the same thread; the listener's queue completes the connection, so
    // this does not block.
    reset.open(5);
    const int peer = ::accept(listener, nullptr, nullptr);
    const linger abort {1, 0};
    ::setsockopt(peer, SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
    ::close(peer);
    ::close(listener);
    // The deadline keeps the test from hanging if the reset never arrives.
    EXPECT_EQ(networkFailure([&] { reset.readPacket(PacketSocket::maximumPacket, PacketSocket::deadlineAfter(5)); }),
              std::make_pair("Cannot receive from 127.0.0.1 port " + std::to_string(resetPort)
                                 + ": Connection reset by peer.",
                             ECONNRESET));
}
