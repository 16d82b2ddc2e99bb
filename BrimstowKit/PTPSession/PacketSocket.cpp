/*
 * Runs one TCP connection that carries length-prefixed packets, on a non-blocking socket driven by
 * blocking calls. open() connects, send() writes whole packets, and readHeader() and readPacket()
 * pull exact byte counts through exactInto(). Whenever the socket has nothing to give, they sleep
 * in waitFor(), which polls the socket together with an eventfd, so cancel() can wake them from
 * another thread. Cancellation is final: m_cancelled is never cleared here, and m_socketLock
 * orders it against changes of m_socket. After a wait the caller checks m_cancelled itself.
 */
#include "BrimstowKit/PTPSession/PacketSocket.h"

#include "BrimstowKit/Base/ProtocolError.h"
#include "BrimstowKit/Base/ThreadRules.h"
#include "BrimstowKit/PTPSession/CameraClosedConnection.h"
#include "BrimstowKit/PTPSession/NetworkError.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <mutex>
#include <thread>
#include <utility>

namespace kit {

namespace {

using Clock = std::chrono::steady_clock;

// Writes the low byte first whatever the host's byte order: 0x12345678 becomes 78 56 34 12.
void putU32(char* at, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        at[i] = char((value >> (8 * i)) & 0xff);
}

uint32_t getU32(const char* at)
{
    uint32_t value = 0;
    // Going through uint8_t matters where char is signed: a byte 0x80 would otherwise widen to
    // 0xffffff80 and set all the higher bits.
    for (int i = 0; i < 4; ++i)
        value |= uint32_t(uint8_t(at[i])) << (8 * i);
    return value;
}

// Compares the address alone, since a socket's local address has a port and an interface's entry
// has none worth comparing. Null is accepted because getifaddrs() lists interfaces without an
// address.
bool sameAddress(const sockaddr* a, const sockaddr* b)
{
    if (!a || !b || a->sa_family != b->sa_family)
        return false;
    if (a->sa_family == AF_INET)
        return reinterpret_cast<const sockaddr_in*>(a)->sin_addr.s_addr
            == reinterpret_cast<const sockaddr_in*>(b)->sin_addr.s_addr;
    if (a->sa_family == AF_INET6)
        return std::memcmp(&reinterpret_cast<const sockaddr_in6*>(a)->sin6_addr,
                           &reinterpret_cast<const sockaddr_in6*>(b)->sin6_addr, sizeof(in6_addr))
            == 0;
    return false;
}

} // namespace

// The eventfd exists before any socket does, so a cancel() that comes before open() is kept and
// ends it.
PacketSocket::PacketSocket(QString host, uint16_t port, QString interface)
    : m_host(std::move(host)), m_port(port), m_interface(std::move(interface)),
      m_wake(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK))
{
}

PacketSocket::~PacketSocket()
{
    if (m_socket >= 0)
        ::close(m_socket);
    if (m_wake >= 0)
        ::close(m_wake);
}

// Turns a duration into a fixed point on the steady clock, so several waits can share one limit
// and clock changes don't move it. No value means waiting without end.
PacketSocket::Deadline PacketSocket::deadlineAfter(std::optional<double> seconds)
{
    if (!seconds)
        return std::nullopt;
    return Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(*seconds));
}

// May run while another thread sits in poll() or recv(). It therefore only shuts the socket down;
// closing it would free the descriptor number for reuse under that thread. Repeated calls keep the
// first reason but shut down and wake again.
void PacketSocket::cancel(CancelReason reason)
{
    const std::lock_guard lock(m_socketLock);
    if (!m_cancelled) {
        // A connection the camera ended first stays ended by the camera.
        m_cancelledForCamera.store(reason == CancelReason::cameraClosed || m_closedByCamera.load());
        // Set after the reason, so a thread that sees m_cancelled and goes to throwCancelled()
        // finds the reason already stored.
        m_cancelled.store(true);
    }
    // The connection ends now, not when the last owner lets go: the camera sees it closed
    // instead of a client that no longer answers.
    if (m_socket >= 0)
        ::shutdown(m_socket, SHUT_RDWR);
    const uint64_t one = 1;
    if (m_wake >= 0) [[maybe_unused]]
        const ssize_t written = ::write(m_wake, &one, sizeof one);
}

// Under the lock, either cancel() finds the new descriptor in m_socket and shuts it down, or this
// finds m_cancelled and closes it. On false the descriptor is gone and the caller must not use it.
bool PacketSocket::adopt(int fd)
{
    const std::lock_guard lock(m_socketLock);
    if (m_cancelled) {
        ::close(fd);
        return false;
    }
    m_socket = fd;
    return true;
}

void PacketSocket::abandon()
{
    // Closing and resetting m_socket under the lock keeps cancel() from shutting down a number
    // that is already closed.
    const std::lock_guard lock(m_socketLock);
    ::close(std::exchange(m_socket, -1));
}

// Returns false only when the deadline has passed. The eventfd isn't read here, so once cancel()
// has written to it each later wait returns at once.
bool PacketSocket::waitFor(short events, Deadline deadline)
{
    pollfd fds[2] = {{m_socket, events, 0}, {m_wake, POLLIN, 0}};
    const nfds_t count = m_socket >= 0 ? 2 : 1;
    // Without a socket only the eventfd is polled, which makes this a sleep that cancel() can cut
    // short.
    pollfd* watched = m_socket >= 0 ? fds : fds + 1;
    for (;;) {
        int timeout = -1;
        if (deadline) {
            // Rounding up turns 0.3 ms left into 1 ms; rounding down would give a zero timeout and
            // spin until the deadline.
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(*deadline - Clock::now());
            if (left.count() <= 0)
                return false;
            // The cap keeps the value within int. With 90 s left, poll() runs for 60 s, returns 0,
            // and the loop waits for the remaining 30 s.
            timeout = int(std::min<int64_t>(left.count(), 60'000));
        }
        const int ready = ::poll(watched, count, timeout);
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready < 0)
            fail("wait for", errno);
        if (ready > 0)
            return true; // readiness, or the wake of cancel(); the caller sees which
    }
}

void PacketSocket::expire(const char* expiryText)
{
    // Part of a packet may already have been read when time runs out, so the stream can't be
    // picked up again at a packet boundary.
    cancel();
    throw ProtocolError(QString::fromUtf8(expiryText ? expiryText : "PTP/IP read timed out."));
}

void PacketSocket::throwCancelled() const
{
    if (m_cancelledForCamera)
        throw CameraClosedConnection();
    throw ProtocolError(QStringLiteral("Brimstow cancelled the PTP/IP connection."));
}

// Ignored once cancelled, because our own shutdown also looks like an end of stream. cancel() sets
// m_cancelled before the shutdown under the same lock, so the two can't be confused.
void PacketSocket::noteClosedByCamera()
{
    const std::lock_guard lock(m_socketLock);
    if (!m_cancelled)
        m_closedByCamera.store(true);
}

void PacketSocket::fail(const char* operation, int code) const
{
    throw NetworkError(QString::fromLatin1(operation), m_host, m_port, code);
}

// Takes the local address the system gave this connection and looks for an interface entry with
// both that address and the required name. A failed query counts as no, which open() treats as a
// reason to try again.
bool PacketSocket::travelsOverRequiredInterface() const
{
    sockaddr_storage local {};
    socklen_t length = sizeof local;
    if (::getsockname(m_socket, reinterpret_cast<sockaddr*>(&local), &length) != 0)
        return false;
    ifaddrs* interfaces = nullptr;
    if (::getifaddrs(&interfaces) != 0)
        return false;
    bool carried = false;
    for (ifaddrs* entry = interfaces; entry && !carried; entry = entry->ifa_next)
        carried = sameAddress(entry->ifa_addr, reinterpret_cast<sockaddr*>(&local))
            && QString::fromLocal8Bit(entry->ifa_name) == m_interface;
    ::freeifaddrs(interfaces);
    return carried;
}

void PacketSocket::open(double timeout)
{
    assertMayBlock();
    static const char* const timedOut = "PTP/IP connection timed out.";
    // Taken before the name lookup and shared by all addresses and retries, so none of them starts
    // a fresh limit.
    const Deadline deadline = deadlineAfter(timeout);
    // Cancelling again ends a connection that came up after cancel() shut its socket down.
    const auto cancelledWhileOpening = [this] {
        cancel();
        fail("connect to", ECANCELED);
    };

    addrinfo hints {};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_NUMERICSERV;
    addrinfo* found = nullptr;
    const QByteArray host = m_host.toUtf8();
    const QByteArray port = QByteArray::number(m_port);
    if (const int status = ::getaddrinfo(host.constData(), port.constData(), &hints, &found); status != 0) {
        cancel();
        throw ProtocolError(QString::fromUtf8(gai_strerror(status)));
    }
    std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> addresses(found, freeaddrinfo);

    for (;;) {
        // Stands when the list yields no attempt. Otherwise the last address tried decides what
        // follows: an error ends open(), while 0, meaning the wrong interface, leads to another
        // round.
        int lastError = ECONNREFUSED;
        for (addrinfo* address = addresses.get(); address; address = address->ai_next) {
            if (m_cancelled)
                cancelledWhileOpening();
            const int fd =
                ::socket(address->ai_family, address->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, address->ai_protocol);
            if (fd < 0) {
                lastError = errno;
                continue;
            }
            if (!adopt(fd))
                cancelledWhileOpening();
            if (::connect(fd, address->ai_addr, address->ai_addrlen) != 0) {
                if (errno != EINPROGRESS) {
                    lastError = errno;
                    abandon();
                    continue;
                }
                if (!waitFor(POLLOUT, deadline))
                    expire(timedOut);
                if (m_cancelled)
                    cancelledWhileOpening();
                // Writability only says the attempt is over, for failure as well as success; the
                // result has to be fetched from SO_ERROR.
                int error = 0;
                socklen_t length = sizeof error;
                ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length);
                if (error != 0) {
                    lastError = error;
                    abandon();
                    continue;
                }
            }
            if (!m_interface.isEmpty() && !travelsOverRequiredInterface()) {
                // Not over the required interface yet: like a connection waiting for its
                // interface, try again until the time limit ends the wait.
                abandon();
                lastError = 0;
                continue;
            }
            if (m_cancelled)
                cancelledWhileOpening();
            // Sends small packets at once instead of holding them back to be merged with later
            // data.
            const int on = 1;
            ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
            return;
        }
        if (lastError != 0) {
            cancel();
            fail("connect to", lastError);
        }
        // No route over the required interface: wait a second (or until cancelled) and try again.
        const auto retry = std::min(*deadline, Clock::now() + std::chrono::seconds(1));
        // The last socket was abandoned, so no events are asked for and only cancel() or the time
        // ends this wait.
        waitFor(0, retry);
        if (m_cancelled)
            cancelledWhileOpening();
        if (Clock::now() >= *deadline)
            expire(timedOut);
    }
}

void PacketSocket::send(uint32_t type, QByteArrayView payload)
{
    assertMayBlock();
    // The length field counts its own 8-byte header: a 4-byte payload gives a packet of 12.
    QByteArray packet(8 + payload.size(), Qt::Uninitialized);
    putU32(packet.data(), uint32_t(packet.size()));
    putU32(packet.data() + 4, type);
    if (!payload.isEmpty())
        std::memcpy(packet.data() + 8, payload.data(), size_t(payload.size()));
    qint64 sent = 0;
    while (sent < packet.size()) {
        if (m_cancelled)
            throwCancelled();
        // May take only part of the packet, hence the loop. MSG_NOSIGNAL turns a closed connection
        // into EPIPE instead of a SIGPIPE that would end the process.
        const ssize_t written = ::send(m_socket, packet.constData() + sent, size_t(packet.size() - sent), MSG_NOSIGNAL);
        if (written > 0) {
            sent += written;
        } else if (written < 0 && (errno == EAGAIN || errno == EINTR)) {
            waitFor(POLLOUT, std::nullopt);
        } else if (m_cancelled) {
            throwCancelled();
        } else {
            const int error = written < 0 ? errno : EPIPE;
            if (error == EPIPE || error == ECONNRESET)
                noteClosedByCamera();
            fail("send to", error);
        }
    }
}

// Fills all n bytes or throws. The deadline covers the whole count, so bytes trickling in don't
// extend it, and it is consulted only when nothing is ready to read.
void PacketSocket::exactInto(char* into, qint64 n, Deadline deadline, const char* expiryText)
{
    assertMayBlock();
    qint64 got = 0;
    while (got < n) {
        if (m_cancelled)
            throwCancelled();
        if (m_socket < 0)
            throw ProtocolError(QStringLiteral("Short PTP/IP read."));
        const ssize_t received = ::recv(m_socket, into + got, size_t(n - got), 0);
        if (received > 0) {
            got += received;
        } else if (received == 0) {
            // After cancel() the connection reads as ended too: only a cancel tells the two apart.
            noteClosedByCamera();
            if (m_cancelled)
                throwCancelled();
            throw CameraClosedConnection();
        } else if (errno == EAGAIN || errno == EINTR) {
            if (!waitFor(POLLIN, deadline))
                expire(expiryText);
        } else if (m_cancelled) {
            throwCancelled();
        } else {
            const int error = errno;
            if (error == ECONNRESET)
                noteClosedByCamera();
            fail("receive from", error);
        }
    }
}

QByteArray PacketSocket::exact(qint64 n, Deadline deadline, const char* expiryText)
{
    assertMayBlock();
    // A packet that is all header ends here without touching the socket.
    if (n < 1)
        return {};
    QByteArray bytes(n, Qt::Uninitialized);
    exactInto(bytes.data(), n, deadline, expiryText);
    return bytes;
}

PacketSocket::Header PacketSocket::readHeader(uint32_t maximum, Deadline deadline, const char* expiryText)
{
    assertMayBlock();
    char header[8];
    exactInto(header, 8, deadline, expiryText);
    Header decoded {getU32(header), getU32(header + 4)};
    // The length includes the header, so less than 8 can't be valid. The upper bound is checked
    // before readPacket() allocates a buffer of the size the peer announced.
    if (decoded.length < 8 || decoded.length > maximum)
        throw ProtocolError(QStringLiteral("Invalid PTP/IP packet size %1.").arg(decoded.length));
    return decoded;
}

PacketSocket::Packet PacketSocket::readPacket(uint32_t maximum, Deadline deadline, const char* expiryText)
{
    assertMayBlock();
    const Header header = readHeader(maximum, deadline, expiryText);
    // Header and payload share one deadline, so the limit applies to the packet as a whole.
    return {header.type, exact(header.payloadLength(), deadline, expiryText)};
}

} // namespace kit
