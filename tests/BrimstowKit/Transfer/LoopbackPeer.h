#pragma once

// Plain TCP on loopback for the tunnel's tests: a peer that echoes every connection, a peer that
// accepts and says nothing (or a few bytes) and closes, and a blocking client.

#include <QByteArray>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace testsupport {

inline int listenOn(uint16_t port)
{
    const int listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int on = 1;
    ::setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    if (::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(listener, 8) != 0) {
        ::close(listener);
        return -1;
    }
    return listener;
}

inline uint16_t portOf(int socket)
{
    sockaddr_in address {};
    socklen_t size = sizeof address;
    ::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size);
    return ntohs(address.sin_port);
}

// A socket bound to a free port on 127.0.0.1 and not listening: connections to the port are
// refused, and no other socket can take the port, until it listens or closes.
inline int reservePort()
{
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address);
    return socket;
}

// A connected client socket to 127.0.0.1:port, or -1.
inline int connectTo(uint16_t port)
{
    const int client = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    if (::connect(client, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(client);
        return -1;
    }
    return client;
}

inline bool sendAll(int socket, const QByteArray& bytes)
{
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t wrote = ::send(socket, bytes.constData() + done, size_t(bytes.size() - done), MSG_NOSIGNAL);
        if (wrote <= 0)
            return false;
        done += wrote;
    }
    return true;
}

// Reads until `count` bytes came, the peer closed, or nothing came for `silence`.
inline QByteArray receiveUpTo(int socket, qsizetype count, std::chrono::milliseconds silence = std::chrono::seconds(10))
{
    QByteArray bytes;
    std::vector<char> chunk(1 << 16);
    while (bytes.size() < count) {
        pollfd ready {socket, POLLIN, 0};
        if (::poll(&ready, 1, int(silence.count())) <= 0)
            break;
        const ssize_t got =
            ::recv(socket, chunk.data(), std::min<size_t>(chunk.size(), size_t(count - bytes.size())), 0);
        if (got <= 0)
            break;
        bytes.append(chunk.data(), got);
    }
    return bytes;
}

// Whether the peer closed the socket within `limit` (no more data, end of stream or reset).
inline bool closedWithin(int socket, std::chrono::milliseconds limit)
{
    pollfd ready {socket, POLLIN, 0};
    if (::poll(&ready, 1, int(limit.count())) <= 0)
        return false;
    char byte = 0;
    return ::recv(socket, &byte, 1, MSG_DONTWAIT) <= 0;
}

// Accepts connections on 127.0.0.1 and answers each on a thread of its own: echoing what comes,
// sending `greeting` and closing, sending `greeting` and then nothing, or (slow relay) passing
// the bytes on to 127.0.0.1 port `target`, each piece after `delay`.
class LoopbackPeer {
public:
    enum class Kind { echo, greetAndClose, silent, greetAndWait, slowRelay };

    explicit LoopbackPeer(Kind kind, uint16_t port = 0, QByteArray greeting = {}, uint16_t target = 0,
                          std::chrono::milliseconds delay = {})
        : LoopbackPeer(listenOn(port), kind, std::move(greeting), target, delay)
    {
    }
    // Serves on `socket`, bound already (a reservePort()), which it makes listen and closes.
    LoopbackPeer(int socket, Kind kind, QByteArray greeting = {}, uint16_t target = 0,
                 std::chrono::milliseconds delay = {})
        : m_kind(kind), m_greeting(std::move(greeting)), m_target(target), m_delay(delay), m_listener(socket)
    {
        ::listen(m_listener, 8);
        m_thread = std::thread([this] { serve(); });
    }
    ~LoopbackPeer()
    {
        m_stop = true;
        m_thread.join();
        for (std::thread& connection : m_connections)
            connection.join();
        ::close(m_listener);
    }
    LoopbackPeer(const LoopbackPeer&) = delete;
    LoopbackPeer& operator=(const LoopbackPeer&) = delete;

    uint16_t port() const { return portOf(m_listener); }
    int accepted() const { return m_accepted; }
    // The bytes that came in on all connections (echo, silent and greet-and-wait peers).
    int64_t received() const { return m_received; }

private:
    void serve()
    {
        while (!m_stop) {
            pollfd ready {m_listener, POLLIN, 0};
            if (::poll(&ready, 1, 50) <= 0)
                continue;
            const int connection = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
            if (connection < 0)
                continue;
            ++m_accepted;
            m_connections.emplace_back([this, connection] { answer(connection); });
        }
    }

    void relay(int connection)
    {
        const int onward = connectTo(m_target);
        std::vector<char> chunk(1 << 16);
        while (!m_stop && onward >= 0) {
            pollfd ready[] = {{connection, POLLIN, 0}, {onward, POLLIN, 0}};
            if (::poll(ready, 2, 50) <= 0)
                continue;
            const int from = ready[0].revents ? connection : onward;
            const ssize_t got = ::recv(from, chunk.data(), chunk.size(), 0);
            if (got <= 0)
                break;
            std::this_thread::sleep_for(m_delay);
            if (!sendAll(from == connection ? onward : connection, QByteArray(chunk.data(), got)))
                break;
        }
        if (onward >= 0)
            ::close(onward);
    }

    void answer(int connection)
    {
        if (m_kind == Kind::greetAndClose) {
            sendAll(connection, m_greeting);
        } else if (m_kind == Kind::slowRelay) {
            relay(connection);
        } else {
            if (m_kind == Kind::greetAndWait)
                sendAll(connection, m_greeting);
            std::vector<char> chunk(1 << 16);
            while (!m_stop) {
                pollfd ready {connection, POLLIN, 0};
                if (::poll(&ready, 1, 50) <= 0)
                    continue;
                const ssize_t got = ::recv(connection, chunk.data(), chunk.size(), 0);
                if (got <= 0)
                    break;
                m_received += got;
                if (m_kind == Kind::echo && !sendAll(connection, QByteArray(chunk.data(), got)))
                    break;
            }
        }
        ::close(connection);
    }

    Kind m_kind;
    QByteArray m_greeting;
    uint16_t m_target;
    std::chrono::milliseconds m_delay;
    int m_listener;
    std::atomic<bool> m_stop = false;
    std::atomic<int> m_accepted = 0;
    std::atomic<int64_t> m_received = 0;
    std::thread m_thread;
    std::vector<std::thread> m_connections;
};

} // namespace testsupport
