#include "BrimstowKit/Transfer/SSHTunnel.h"

#include "BrimstowKit/Async/OffMain.h"
#include "BrimstowKit/Async/OneShot.h"
#include "BrimstowKit/Base/FileDescriptor.h"
#include "BrimstowKit/Base/ProtocolError.h"
#include "BrimstowKit/Base/ThreadRules.h"

#include <QByteArray>
#include <QDirIterator>
#include <QFile>

#include <libssh2.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <pthread.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

namespace kit {

// What the caller and the tunnel's thread share: the running flag under its lock, and the event
// that wakes the thread's wait when stop() is called.
struct SSHTunnel::Shared {
    Shared() : wake(::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {}

    std::mutex lock;
    bool running = false;
    bool stopped = false;
    FileDescriptor wake;

    bool isRunning()
    {
        const std::lock_guard guard(lock);
        return running;
    }
};

namespace {

constexpr size_t copyBuffer = 256 * 1024;
// A side is read only while fewer bytes than this wait in its queue.
constexpr size_t readGate = 1024 * 1024;
constexpr int keepaliveSeconds = 10;
constexpr int idleWaitMilliseconds = 20;
constexpr int maxClients = 2;
// While bytes move, the listener is looked at on every this many passes.
constexpr unsigned acceptEvery = 32;
// A larger receive window than libssh2's 2 MiB keeps the camera sending while the client reads.
constexpr unsigned long receiveWindow = 16u << 20;
constexpr auto channelOpenLimit = std::chrono::seconds(10);
constexpr auto disconnectLimit = std::chrono::seconds(1);

bool isSocketError(long code)
{
    return code == LIBSSH2_ERROR_SOCKET_RECV || code == LIBSSH2_ERROR_SOCKET_TIMEOUT
           || code == LIBSSH2_ERROR_SOCKET_DISCONNECT || code == LIBSSH2_ERROR_SOCKET_SEND;
}

void setNonBlocking(int descriptor)
{
    const int flags = ::fcntl(descriptor, F_GETFL);
    ::fcntl(descriptor, F_SETFL, flags | O_NONBLOCK);
}

// The inode of the loopback TCP socket whose local end is `local` and remote end `remote` (ports
// in host order), from the kernel's table of IPv4 sockets; 0 when there is none.
unsigned long socketInode(uint16_t local, uint16_t remote)
{
    QFile table(QStringLiteral("/proc/net/tcp"));
    if (!table.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray localText = "0100007F:" + QByteArray::number(local, 16).toUpper().rightJustified(4, '0');
    const QByteArray remoteText = "0100007F:" + QByteArray::number(remote, 16).toUpper().rightJustified(4, '0');
    table.readLine();
    while (!table.atEnd()) {
        const QList<QByteArray> fields = table.readLine().simplified().split(' ');
        // sl local remote state queues timer retransmits uid timeout inode
        if (fields.size() > 9 && fields[1] == localText && fields[2] == remoteText)
            return fields[9].toULong();
    }
    return 0;
}

// Whether the process at the other end of an accepted loopback connection is this one. The
// kernel answers SO_PEERCRED for local sockets only, so the connecting socket is found in its
// table by the two ports and looked for among this process's descriptors.
bool fromThisProcess(int client)
{
    sockaddr_in mine {};
    sockaddr_in peer {};
    socklen_t size = sizeof mine;
    if (::getsockname(client, reinterpret_cast<sockaddr*>(&mine), &size) != 0)
        return false;
    size = sizeof peer;
    if (::getpeername(client, reinterpret_cast<sockaddr*>(&peer), &size) != 0
        || peer.sin_addr.s_addr != htonl(INADDR_LOOPBACK))
        return false;
    const unsigned long inode = socketInode(ntohs(peer.sin_port), ntohs(mine.sin_port));
    if (inode == 0)
        return false;
    const QByteArray wanted = "socket:[" + QByteArray::number(qulonglong(inode)) + ']';
    QDirIterator descriptors(QStringLiteral("/proc/self/fd"), QDir::System | QDir::NoDotAndDotDot);
    char target[64];
    while (descriptors.hasNext()) {
        const QByteArray link = QFile::encodeName(descriptors.next());
        const ssize_t length = ::readlink(link.constData(), target, sizeof target);
        if (length > 0 && QByteArray(target, length) == wanted)
            return true;
    }
    return false;
}

// Bytes waiting to go one way: appended at the back, taken from the front without moving the
// rest each time.
class ByteQueue {
public:
    size_t size() const noexcept { return m_bytes.size() - m_head; }
    bool empty() const noexcept { return size() == 0; }
    const char* data() const noexcept { return m_bytes.data() + m_head; }
    void append(const char* data, size_t count) { m_bytes.insert(m_bytes.end(), data, data + count); }
    void drop(size_t count)
    {
        m_head += count;
        if (m_head == m_bytes.size()) {
            m_bytes.clear();
            m_head = 0;
        } else if (m_head > m_bytes.size() / 2) {
            m_bytes.erase(m_bytes.begin(), m_bytes.begin() + std::ptrdiff_t(m_head));
            m_head = 0;
        }
    }

private:
    std::vector<char> m_bytes;
    size_t m_head = 0;
};

// The password as libssh2's keyboard-interactive callback finds it, through the session's user
// pointer.
struct PasswordBox {
    QByteArray password;
};

LIBSSH2_USERAUTH_KBDINT_RESPONSE_FUNC(answerWithPassword)
{
    (void)name;
    (void)name_len;
    (void)instruction;
    (void)instruction_len;
    (void)prompts;
    const auto* box = static_cast<const PasswordBox*>(*abstract);
    // Every prompt gets a fresh copy, which libssh2 frees.
    for (int i = 0; i < num_prompts; ++i) {
        const auto size = size_t(box->password.size());
        auto* copy = static_cast<char*>(::malloc(size + 1));
        if (!copy)
            continue;
        std::memcpy(copy, box->password.constData(), size + 1);
        responses[i].text = copy;
        responses[i].length = unsigned(size);
    }
}

QString stripPadding(const QString& text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin] == u'=')
        ++begin;
    while (end > begin && text[end - 1] == u'=')
        --end;
    return text.mid(begin, end - begin);
}

// One libssh2 session to the camera's SSH server, logged in.
class SSHSession {
public:
    SSHSession(const SSHSession&) = delete;
    SSHSession& operator=(const SSHSession&) = delete;
    ~SSHSession() { close(); }

    // Connects, checks the host key and logs in; throws ProtocolError with the failing step's
    // text. Blocking, each network wait bounded by `timeout` seconds.
    static std::unique_ptr<SSHSession> open(const QString& host, const SSHCredentials& credentials, double timeout,
                                            uint16_t port);

    LIBSSH2_SESSION* handle() const noexcept { return m_handle; }
    int socket() const noexcept { return m_socket.get(); }

    // Says goodbye within about a second, then frees the session and closes the socket; any
    // channels left are freed with it.
    void close();

private:
    SSHSession() = default;

    LIBSSH2_SESSION* m_handle = nullptr;
    FileDescriptor m_socket;
    std::unique_ptr<PasswordBox> m_password;
};

std::unique_ptr<SSHSession> SSHSession::open(const QString& host, const SSHCredentials& credentials, double timeout,
                                             uint16_t port)
{
    assertMayBlock();
    static std::once_flag initialised;
    std::call_once(initialised, [] { libssh2_init(0); });

    addrinfo hints {};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    const QByteArray service = QByteArray::number(port);
    if (::getaddrinfo(host.toUtf8().constData(), service.constData(), &hints, &found) != 0 || !found) {
        if (found)
            ::freeaddrinfo(found);
        throw ProtocolError(QStringLiteral("Cannot resolve the camera's address ") + host + u'.');
    }
    sockaddr_in address {};
    std::memcpy(&address, found->ai_addr, std::min(sizeof address, size_t(found->ai_addrlen)));
    ::freeaddrinfo(found);

    std::unique_ptr<SSHSession> session(new SSHSession);
    session->m_socket = FileDescriptor(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (!session->m_socket.isOpen())
        throw ProtocolError(QStringLiteral("Cannot open a socket to the camera."));
    // Whole seconds, at least one: a limit of 0 would mean none.
    const timeval limit {std::max<time_t>(1, time_t(timeout)), 0};
    ::setsockopt(session->socket(), SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
    ::setsockopt(session->socket(), SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    if (::connect(session->socket(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
        throw ProtocolError(QStringLiteral("Cannot reach the camera's SSH at ") + host + u'.');

    session->m_password = std::make_unique<PasswordBox>(PasswordBox {credentials.password.toUtf8()});
    session->m_handle = libssh2_session_init_ex(nullptr, nullptr, nullptr, session->m_password.get());
    if (!session->m_handle)
        throw ProtocolError(QStringLiteral("Cannot start an SSH session."));

    libssh2_session_set_timeout(session->m_handle, std::max(1L, long(timeout * 1000)));
    // libssh2 would take an ECDSA key before an Ed25519 one; the camera's reported hash may be of
    // either, and libssh2 cannot verify the RSA keys of a modern server.
    libssh2_session_method_pref(session->m_handle, LIBSSH2_METHOD_HOSTKEY,
                                "ssh-ed25519,ecdsa-sha2-nistp256,ecdsa-sha2-nistp384,ecdsa-sha2-nistp521,ssh-rsa");
    if (libssh2_session_handshake(session->m_handle, session->socket()) != 0)
        throw ProtocolError(QStringLiteral("The camera's SSH handshake failed."));

    // The host key is checked before anything of the credentials is sent.
    const char* hash = libssh2_hostkey_hash(session->m_handle, LIBSSH2_HOSTKEY_HASH_SHA256);
    if (!hash)
        throw ProtocolError(QStringLiteral("The camera's SSH host key cannot be read."));
    const QString presented = stripPadding(QString::fromLatin1(QByteArray(hash, 32).toBase64()));
    if (presented != stripPadding(credentials.fingerprint))
        throw ProtocolError(
            QStringLiteral("The camera's SSH host key does not match the one it reported over Bluetooth."));

    const QByteArray user = credentials.user.toUtf8();
    if (libssh2_userauth_keyboard_interactive_ex(session->m_handle, user.constData(), unsigned(user.size()),
                                                 answerWithPassword)
        != 0)
        throw ProtocolError(QStringLiteral("The camera refused the SSH login."));
    return session;
}

void SSHSession::close()
{
    if (m_handle) {
        // Non-blocking, so that a server that does not answer holds the goodbye for a second at
        // most; afterwards the socket is shut, so freeing the session waits for nothing.
        libssh2_session_set_blocking(m_handle, 0);
        const auto deadline = std::chrono::steady_clock::now() + disconnectLimit;
        for (;;) {
            const int result = libssh2_session_disconnect_ex(m_handle, SSH_DISCONNECT_BY_APPLICATION, "", "");
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            if (result != LIBSSH2_ERROR_EAGAIN || left.count() <= 0)
                break;
            pollfd ready {m_socket.get(), 0, 0};
            const int directions = libssh2_session_block_directions(m_handle);
            ready.events = short(((directions & LIBSSH2_SESSION_BLOCK_INBOUND) ? POLLIN : 0)
                                 | ((directions & LIBSSH2_SESSION_BLOCK_OUTBOUND) ? POLLOUT : 0));
            ::poll(&ready, 1, int(left.count()));
        }
        ::shutdown(m_socket.get(), SHUT_RDWR);
        libssh2_session_set_blocking(m_handle, 1);
        libssh2_session_free(m_handle);
        m_handle = nullptr;
    }
    m_password.reset();
    m_socket = FileDescriptor();
}

// One accepted local client and its channel.
struct Forward {
    FileDescriptor client;
    LIBSSH2_CHANNEL* channel = nullptr;
    ByteQueue toCamera;
    ByteQueue toClient;
    bool clientClosed = false;
    bool channelClosed = false;
};

// The tunnel's thread once set up: the session, the listener and the clients.
class Pump {
public:
    Pump(std::unique_ptr<SSHSession> session, FileDescriptor listener, uint16_t port, const SSHTunnel::Route& route,
         std::shared_ptr<SSHTunnel::Shared> shared)
        : m_session(std::move(session)), m_listener(std::move(listener)), m_port(port),
          m_destination(route.destination.toUtf8()), m_destinationPort(route.destinationPort),
          m_shared(std::move(shared)), m_buffer(copyBuffer)
    {
    }

    void run();

private:
    LIBSSH2_SESSION* handle() const { return m_session->handle(); }
    bool acceptOne();
    LIBSSH2_CHANNEL* openChannel();
    bool pump(Forward& forward);
    void removeFinished();
    void freeClosing();
    void wait();
    void shutDown();

    std::unique_ptr<SSHSession> m_session;
    FileDescriptor m_listener;
    uint16_t m_port;
    QByteArray m_destination;
    uint16_t m_destinationPort;
    std::shared_ptr<SSHTunnel::Shared> m_shared;
    std::vector<char> m_buffer;
    std::vector<Forward> m_forwards;
    // Channels whose close waits for the server's answer.
    std::vector<LIBSSH2_CHANNEL*> m_closing;
    bool m_broken = false;
    bool m_listenerReady = true;
    unsigned m_passes = 0;
};

void Pump::run()
{
    libssh2_session_set_blocking(handle(), 0);
    libssh2_keepalive_config(handle(), 1, keepaliveSeconds);
    while (m_shared->isRunning() && !m_broken) {
        // Accepting costs the kernel a new socket even when nobody waits, so a busy pump looks
        // only now and then; an idle one looks after every wait, which also watches the listener.
        bool activity = ++m_passes % acceptEvery == 0 || m_listenerReady ? acceptOne() : false;
        for (Forward& forward : m_forwards)
            activity = pump(forward) || activity;
        removeFinished();
        freeClosing();
        int next = 0;
        libssh2_keepalive_send(handle(), &next);
        m_listenerReady = false;
        if (!activity && !m_broken)
            wait();
    }
    shutDown();
}

bool Pump::acceptOne()
{
    FileDescriptor client(::accept4(m_listener.get(), nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC));
    if (!client.isOpen())
        return false;
    // Only this process's own connections, the two of a PTP/IP session, are carried.
    if (int(m_forwards.size()) >= maxClients || !fromThisProcess(client.get()))
        return true;
    const int on = 1;
    ::setsockopt(client.get(), IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    LIBSSH2_CHANNEL* channel = openChannel();
    if (!channel)
        return true;
    Forward forward;
    forward.client = std::move(client);
    forward.channel = channel;
    m_forwards.push_back(std::move(forward));
    return true;
}

LIBSSH2_CHANNEL* Pump::openChannel()
{
    const auto deadline = std::chrono::steady_clock::now() + channelOpenLimit;
    while (m_shared->isRunning() && std::chrono::steady_clock::now() < deadline) {
        LIBSSH2_CHANNEL* channel = libssh2_channel_direct_tcpip_ex(handle(), m_destination.constData(),
                                                                   m_destinationPort, "127.0.0.1", m_port);
        if (channel) {
            unsigned int window = 0;
            while (libssh2_channel_receive_window_adjust2(channel, receiveWindow, 1, &window) == LIBSSH2_ERROR_EAGAIN
                   && std::chrono::steady_clock::now() < deadline)
                wait();
            return channel;
        }
        const int error = libssh2_session_last_errno(handle());
        if (error != LIBSSH2_ERROR_EAGAIN) {
            if (isSocketError(error))
                m_broken = true;
            return nullptr;
        }
        wait();
    }
    return nullptr;
}

bool Pump::pump(Forward& forward)
{
    bool moved = false;
    char* buffer = m_buffer.data();
    if (!forward.clientClosed && forward.toCamera.size() < readGate) {
        const ssize_t got = ::read(forward.client.get(), buffer, copyBuffer);
        if (got > 0) {
            forward.toCamera.append(buffer, size_t(got));
            moved = true;
        } else if (got == 0 || (errno != EAGAIN && errno != EINTR)) {
            forward.clientClosed = true;
        }
    }
    while (!forward.toCamera.empty()) {
        const ssize_t wrote = libssh2_channel_write_ex(forward.channel, 0, forward.toCamera.data(),
                                                       forward.toCamera.size());
        if (wrote <= 0) {
            if (wrote != LIBSSH2_ERROR_EAGAIN) {
                forward.channelClosed = true;
                m_broken = m_broken || isSocketError(wrote);
            }
            break;
        }
        forward.toCamera.drop(size_t(wrote));
        moved = true;
    }
    if (!forward.channelClosed && forward.toClient.size() < readGate) {
        const ssize_t got = libssh2_channel_read_ex(forward.channel, 0, buffer, copyBuffer);
        if (got > 0) {
            forward.toClient.append(buffer, size_t(got));
            moved = true;
        } else if (got == 0) {
            if (libssh2_channel_eof(forward.channel))
                forward.channelClosed = true;
        } else if (got != LIBSSH2_ERROR_EAGAIN) {
            forward.channelClosed = true;
            m_broken = m_broken || isSocketError(got);
        }
    }
    while (!forward.toClient.empty()) {
        const ssize_t wrote = ::send(forward.client.get(), forward.toClient.data(), forward.toClient.size(),
                                     MSG_NOSIGNAL);
        if (wrote <= 0) {
            if (wrote == 0 || (errno != EAGAIN && errno != EINTR))
                forward.clientClosed = true;
            break;
        }
        forward.toClient.drop(size_t(wrote));
        moved = true;
    }
    return moved;
}

void Pump::removeFinished()
{
    const auto finished = [](const Forward& forward) {
        return (forward.clientClosed && forward.toCamera.empty())
               || (forward.channelClosed && forward.toClient.empty());
    };
    for (Forward& forward : m_forwards) {
        if (finished(forward)) {
            forward.client = FileDescriptor();
            m_closing.push_back(std::exchange(forward.channel, nullptr));
        }
    }
    std::erase_if(m_forwards, [](const Forward& forward) { return forward.channel == nullptr; });
}

void Pump::freeClosing()
{
    std::erase_if(m_closing,
                  [](LIBSSH2_CHANNEL* channel) { return libssh2_channel_free(channel) != LIBSSH2_ERROR_EAGAIN; });
}

void Pump::wait()
{
    std::vector<pollfd> ready;
    short session = 0;
    const int directions = libssh2_session_block_directions(handle());
    if (directions & LIBSSH2_SESSION_BLOCK_INBOUND)
        session |= POLLIN;
    if (directions & LIBSSH2_SESSION_BLOCK_OUTBOUND)
        session |= POLLOUT;
    // Readable only counts when a channel would be read: polling for it otherwise returns at once
    // for ever while the data waits for a slow client.
    for (const Forward& forward : m_forwards) {
        if (!forward.channelClosed && forward.toClient.size() < readGate) {
            // Data another channel's read took in is already inside libssh2: no wait then.
            if (libssh2_poll_channel_read(forward.channel, 0))
                return;
            session |= POLLIN;
        }
    }
    if (!m_closing.empty())
        session |= POLLIN;
    ready.push_back({m_session->socket(), session, 0});
    ready.push_back({m_listener.get(), POLLIN, 0});
    ready.push_back({m_shared->wake.get(), POLLIN, 0});
    for (const Forward& forward : m_forwards) {
        short events = 0;
        if (!forward.clientClosed && forward.toCamera.size() < readGate)
            events |= POLLIN;
        if (!forward.toClient.empty())
            events |= POLLOUT;
        ready.push_back({forward.client.get(), events, 0});
    }
    if (::poll(ready.data(), nfds_t(ready.size()), idleWaitMilliseconds) > 0) {
        m_broken = m_broken || (ready[0].revents & (POLLERR | POLLHUP | POLLNVAL));
        m_listenerReady = ready[1].revents != 0;
    }
}

void Pump::shutDown()
{
    for (Forward& forward : m_forwards) {
        forward.client = FileDescriptor();
        m_closing.push_back(std::exchange(forward.channel, nullptr));
    }
    m_forwards.clear();
    m_listener = FileDescriptor();
    // The goodbye ends the channels on the server's side; the session's release frees them here.
    m_closing.clear();
    m_session->close();
}

// The tunnel's setup on its thread: the session and the listener, or the first failure.
void runTunnel(QString host, SSHCredentials credentials, SSHTunnel::Route route, double timeout,
               std::shared_ptr<SSHTunnel::Shared> shared, Completion<uint16_t> report)
{
    ::pthread_setname_np(::pthread_self(), "brimstow.ssh");
    std::unique_ptr<SSHSession> session;
    FileDescriptor listener;
    uint16_t port = 0;
    try {
        session = SSHSession::open(host, credentials, timeout, route.sshPort);
        credentials.password.fill(u'\0');
        listener = FileDescriptor(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
        if (!listener.isOpen())
            throw ProtocolError(QStringLiteral("Cannot open a local socket for the camera tunnel."));
        sockaddr_in address {};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        if (::bind(listener.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0
            || ::listen(listener.get(), 4) != 0
            || ::getsockname(listener.get(), reinterpret_cast<sockaddr*>(&address), &size) != 0)
            throw ProtocolError(QStringLiteral("Cannot listen on a local port for the camera tunnel."));
        port = ntohs(address.sin_port);
        setNonBlocking(listener.get());
    } catch (...) {
        listener = FileDescriptor();
        session.reset();
        report.fail(std::current_exception());
        return;
    }
    {
        const std::lock_guard guard(shared->lock);
        shared->running = !shared->stopped;
    }
    report.complete(port);
    Pump pump(std::move(session), std::move(listener), port, route, std::move(shared));
    pump.run();
}

QCoro::Task<uint16_t> awaitPort(OneShot<uint16_t> report)
{
    co_return co_await report.wait();
}

} // namespace

SSHTunnel::SSHTunnel(QString host, SSHCredentials credentials, Route route)
    : m_host(std::move(host)), m_credentials(std::move(credentials)), m_route(std::move(route)),
      m_shared(std::make_shared<Shared>())
{
}

SSHTunnel::~SSHTunnel()
{
    stop();
}

QCoro::Task<uint16_t> SSHTunnel::start(double timeout)
{
    if (m_started)
        throw ProtocolError(QStringLiteral("The camera tunnel has been started already."));
    m_started = true;
    const OneShot<uint16_t> report;
    std::thread thread(runTunnel, m_host, m_credentials, m_route, timeout, m_shared, report.completion());
    // The thread owns everything it opens and ends by itself after stop(); nobody waits for it.
    thread.detach();
    co_return co_await awaitPort(report);
}

void SSHTunnel::stop()
{
    {
        const std::lock_guard guard(m_shared->lock);
        if (m_shared->stopped)
            return;
        m_shared->stopped = true;
        m_shared->running = false;
    }
    const uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = ::write(m_shared->wake.get(), &one, sizeof one);
}

QCoro::Task<bool> SSHTunnel::canLogIn(QString host, SSHCredentials credentials, double timeout, Route route)
{
    auto attempt = [host = std::move(host), credentials = std::move(credentials), timeout, route] {
        try {
            SSHSession::open(host, credentials, timeout, route.sshPort)->close();
            return true;
        } catch (const Error&) {
            return false;
        }
    };
    co_return co_await offMain(std::move(attempt));
}

} // namespace kit
