#include "BrimstowKit/Transfer/SSHTunnel.h"

#include "BrimstowKit/Async/Cancellation.h"
#include "BrimstowKit/Async/OffMain.h"
#include "BrimstowKit/Async/OneShot.h"
#include "BrimstowKit/Base/FileDescriptor.h"
#include "BrimstowKit/Base/ProtocolError.h"
#include "BrimstowKit/Base/ThreadRules.h"
#include "BrimstowKit/Log/AppLog.h"

#include <QByteArray>
#include <QDirIterator>
#include <QFile>

#include <libssh/libssh.h>
#include <libssh/server.h> // ssh_send_keepalive, declared there though clients use it

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <mutex>
#include <optional>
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
#include <sys/ioctl.h>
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

    // Asks the thread to end and wakes its wait; once only.
    void stop()
    {
        {
            const std::lock_guard guard(lock);
            if (stopped)
                return;
            stopped = true;
            running = false;
        }
        const uint64_t one = 1;
        [[maybe_unused]] const ssize_t written = ::write(wake.get(), &one, sizeof one);
    }
};

namespace {

constexpr size_t copyBuffer = 256 * 1024;
// A side is read only while fewer bytes than this wait in its queue.
constexpr size_t readGate = 1024 * 1024;
constexpr int keepaliveSeconds = 10;
// Keepalives in a row that bring nothing back from the camera before the tunnel ends: a camera
// that falls silent is noticed 30 s after the first unanswered one, also while nothing else moves.
constexpr int unansweredKeepaliveLimit = 3;
constexpr int idleWaitMilliseconds = 20;
constexpr int maxClients = 2;
// While bytes move, the listener is looked at on every this many passes.
constexpr unsigned acceptEvery = 32;
// Host-key types in the order they are taken; the camera's reported hash is of one of them.
constexpr char hostKeyTypes[] = "ssh-ed25519,ecdsa-sha2-nistp256,ecdsa-sha2-nistp384,ecdsa-sha2-nistp521,"
                                "rsa-sha2-512,rsa-sha2-256";
// AES-GCM first: OpenSSL does it in large pieces with the processor's AES instructions.
constexpr char defaultCiphers[] = "aes128-gcm@openssh.com,aes256-gcm@openssh.com,chacha20-poly1305@openssh.com,"
                                  "aes128-ctr,aes256-ctr";
constexpr auto channelOpenLimit = std::chrono::seconds(10);
constexpr auto disconnectLimit = std::chrono::seconds(1);

// How long a tunnel's thread waits before its goodbye; tests set it, to hold the thread there.
std::atomic<int64_t> goodbyeDelayMilliseconds = 0;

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

void initialiseLibrary()
{
    static std::once_flag initialised;
    std::call_once(initialised, [] { ssh_init(); });
}

using Clock = std::chrono::steady_clock;

// The longest single wait of the setup, so that it looks at the stop event often as well.
constexpr auto setupSlice = std::chrono::milliseconds(50);
// Longer time limits, in seconds, are cut to this.
constexpr double longestLimit = 24 * 3600;

// Throws CancellationError once the stop event `wake` has fired (never for -1).
void throwIfStopped(int wake)
{
    pollfd stop {wake, POLLIN, 0};
    if (wake >= 0 && ::poll(&stop, 1, 0) > 0)
        throw CancellationError();
}

// One short wait of the setup for `socket` to be ready for `events`: whether it is. Throws
// CancellationError on stop and ProtocolError with `expiry` once `deadline` has passed.
bool waitStep(int socket, short events, int wake, Clock::time_point deadline, const QString& expiry)
{
    const auto left = deadline - Clock::now();
    if (left <= Clock::duration::zero())
        throw ProtocolError(expiry);
    const auto slice = std::min<Clock::duration>(left, setupSlice);
    pollfd ready[] = {{socket, events, 0}, {wake, POLLIN, 0}};
    const int milliseconds = int(std::max<int64_t>(1, std::chrono::ceil<std::chrono::milliseconds>(slice).count()));
    ::poll(ready, 2, milliseconds);
    if (ready[1].revents != 0)
        throw CancellationError();
    return ready[0].revents != 0;
}

// The directions a non-blocking libssh call waits for.
short directions(ssh_session handle)
{
    return short(POLLIN | ((ssh_get_poll_flags(handle) & SSH_WRITE_PENDING) ? POLLOUT : 0));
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

// The camera answered and refused the session: a host key that is not the one it reported, or
// a refused login. Every other failure of a session's setup is a plain ProtocolError.
class SSHRefusal : public ProtocolError {
public:
    using ProtocolError::ProtocolError;
};

// One libssh session to the camera's SSH server, logged in.
class SSHSession {
public:
    SSHSession(const SSHSession&) = delete;
    SSHSession& operator=(const SSHSession&) = delete;
    ~SSHSession() { close(); }

    // Connects, checks the host key and logs in; throws ProtocolError with the failing step's
    // text. Blocking, each step bounded by `timeout` seconds; throws CancellationError as soon as
    // the event `wake` (-1: none) fires.
    static std::unique_ptr<SSHSession> open(const QString& host, const SSHCredentials& credentials, double timeout,
                                            const SSHTunnel::Route& route, int wake);

    ssh_session handle() const noexcept { return m_handle; }
    int socket() const noexcept { return m_socket.get(); }

    // Says goodbye within about a second, frees the session with any channels left and closes
    // the socket.
    void close();

private:
    SSHSession() = default;

    ssh_session m_handle = nullptr;
    FileDescriptor m_socket; // handed to libssh, which leaves closing it to us
};

std::unique_ptr<SSHSession> SSHSession::open(const QString& host, const SSHCredentials& credentials, double timeout,
                                             const SSHTunnel::Route& route, int wake)
{
    assertMayBlock();
    initialiseLibrary();

    addrinfo hints {};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    const QByteArray service = QByteArray::number(route.sshPort);
    if (::getaddrinfo(host.toUtf8().constData(), service.constData(), &hints, &found) != 0 || !found) {
        if (found)
            ::freeaddrinfo(found);
        throw ProtocolError(QStringLiteral("Cannot resolve the camera's address ") + host + u'.');
    }
    sockaddr_in address {};
    std::memcpy(&address, found->ai_addr, std::min(sizeof address, size_t(found->ai_addrlen)));
    ::freeaddrinfo(found);
    throwIfStopped(wake);

    std::unique_ptr<SSHSession> session(new SSHSession);
    session->m_socket = FileDescriptor(::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    const int descriptor = session->m_socket.get();
    if (descriptor < 0)
        throw ProtocolError(QStringLiteral("Cannot open a socket to the camera."));
    // PTP/IP is small requests each waiting for its answer: held back until the camera
    // acknowledges the last segment, a request's second packet would wait out the camera's
    // delayed acknowledgement (40 ms) on every transaction.
    const int on = 1;
    ::setsockopt(descriptor, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    // Every step is non-blocking and waits in short polls that also watch for stop(), each step
    // within the time limit.
    const auto limit = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(std::clamp(timeout, 0.0, longestLimit)));
    const QString unreachable = QStringLiteral("Cannot reach the camera's SSH at ") + host + u'.';
    if (::connect(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        if (errno != EINPROGRESS)
            throw ProtocolError(unreachable);
        const auto deadline = Clock::now() + limit;
        while (!waitStep(descriptor, POLLOUT, wake, deadline, unreachable)) {}
        int error = 0;
        socklen_t size = sizeof error;
        if (::getsockopt(descriptor, SOL_SOCKET, SO_ERROR, &error, &size) != 0 || error != 0)
            throw ProtocolError(unreachable);
    }

    session->m_handle = ssh_new();
    if (!session->m_handle)
        throw ProtocolError(QStringLiteral("Cannot start an SSH session."));
    ssh_session handle = session->m_handle;
    const int off = 0;
    const QByteArray user = credentials.user.toUtf8();
    const QByteArray ciphers = route.ciphers.isEmpty() ? QByteArray(defaultCiphers) : route.ciphers.toLatin1();
    // No configuration file of this computer's SSH client applies to the camera.
    ssh_options_set(handle, SSH_OPTIONS_PROCESS_CONFIG, &off);
    ssh_options_set(handle, SSH_OPTIONS_FD, &descriptor);
    ssh_options_set(handle, SSH_OPTIONS_HOST, host.toUtf8().constData());
    ssh_options_set(handle, SSH_OPTIONS_USER, user.constData());
    ssh_options_set(handle, SSH_OPTIONS_HOSTKEYS, hostKeyTypes);
    ssh_options_set(handle, SSH_OPTIONS_CIPHERS_S_C, ciphers.constData());
    ssh_options_set(handle, SSH_OPTIONS_CIPHERS_C_S, ciphers.constData());
    if (!route.macs.isEmpty()) {
        const QByteArray macs = route.macs.toLatin1();
        ssh_options_set(handle, SSH_OPTIONS_HMAC_S_C, macs.constData());
        ssh_options_set(handle, SSH_OPTIONS_HMAC_C_S, macs.constData());
    }
    ssh_set_blocking(handle, 0);
    const QString handshakeFailed = QStringLiteral("The camera's SSH handshake failed.");
    for (const auto deadline = Clock::now() + limit;;) {
        const int result = ssh_connect(handle);
        // libssh makes the socket blocking once the connection is up; a send of the pump would
        // then wait inside libssh for a camera that stopped reading.
        setNonBlocking(descriptor);
        if (result == SSH_OK)
            break;
        if (result != SSH_AGAIN)
            throw ProtocolError(handshakeFailed);
        waitStep(descriptor, directions(handle), wake, deadline, handshakeFailed);
    }

    // The host key is checked before anything of the credentials is sent.
    ssh_key key = nullptr;
    unsigned char* hash = nullptr;
    size_t hashLength = 0;
    const bool hashed = ssh_get_server_publickey(handle, &key) == SSH_OK
        && ssh_get_publickey_hash(key, SSH_PUBLICKEY_HASH_SHA256, &hash, &hashLength) == 0;
    ssh_key_free(key);
    if (!hashed)
        throw ProtocolError(QStringLiteral("The camera's SSH host key cannot be read."));
    const QString presented = stripPadding(
        QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(hash), qsizetype(hashLength)).toBase64()));
    ssh_clean_pubkey_hash(&hash);
    if (presented != stripPadding(credentials.fingerprint))
        throw SSHRefusal(
            QStringLiteral("The camera's SSH host key does not match the one it reported over Bluetooth."));

    // Every prompt, whatever it asks, is answered with the password.
    const QByteArray password = credentials.password.toUtf8();
    const QString refused = QStringLiteral("The camera refused the SSH login.");
    // A login that gets no answer in time, or whose session breaks off, was not refused: the
    // text says what canLogIn's outcome says.
    const QString unanswered = QStringLiteral("The camera did not answer the SSH login.");
    const auto deadline = Clock::now() + limit;
    int result = SSH_AUTH_AGAIN;
    for (int round = 0; round < 8;) {
        result = ssh_userauth_kbdint(handle, nullptr, nullptr);
        if (result == SSH_AUTH_AGAIN) {
            waitStep(descriptor, directions(handle), wake, deadline, unanswered);
            continue;
        }
        if (result != SSH_AUTH_INFO)
            break;
        const int prompts = ssh_userauth_kbdint_getnprompts(handle);
        for (int i = 0; i < prompts; ++i)
            ssh_userauth_kbdint_setanswer(handle, unsigned(i), password.constData());
        ++round;
    }
    // A session that broke off gave no answer; any other end short of success is a refusal.
    if (result == SSH_AUTH_ERROR)
        throw ProtocolError(unanswered);
    if (result != SSH_AUTH_SUCCESS)
        throw SSHRefusal(refused);
    return session;
}

void SSHSession::close()
{
    if (m_handle) {
        if (const int64_t delay = goodbyeDelayMilliseconds.load())
            std::this_thread::sleep_for(std::chrono::milliseconds(delay));
        // A server that does not answer holds the goodbye for a second at most.
        const long second = long(disconnectLimit.count());
        const long none = 0;
        ssh_options_set(m_handle, SSH_OPTIONS_TIMEOUT, &second);
        ssh_options_set(m_handle, SSH_OPTIONS_TIMEOUT_USEC, &none);
        ssh_set_blocking(m_handle, 1);
        ssh_disconnect(m_handle);
        ssh_free(m_handle);
        m_handle = nullptr;
    }
    m_socket = FileDescriptor();
}

// One accepted local client and its channel.
struct Forward {
    FileDescriptor client;
    ssh_channel channel = nullptr;
    ByteQueue toCamera;
    ByteQueue toClient;
    bool clientClosed = false;
    bool channelClosed = false;
    // Until then the channel is being opened, between the other forwards' pumping.
    std::optional<Clock::time_point> openUntil;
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
    ssh_session handle() const { return m_session->handle(); }
    bool acceptOne();
    bool open(Forward& forward);
    bool pump(Forward& forward);
    void removeFinished();
    void keepAlive();
    // Whether anything came from the camera since the last look.
    bool heardFromCamera();
    void wait();
    void acknowledgeNow() const;
    void shutDown();
    // A failure of the connection to the camera, rather than of one channel, ends the tunnel.
    void noteFailure() { m_broken = m_broken || !ssh_is_connected(handle()); }

    // What libssh has read off the camera's socket, counted by libssh itself; before the session,
    // which points to it, so that it outlives it.
    ssh_counter_struct m_received {};
    std::unique_ptr<SSHSession> m_session;
    FileDescriptor m_listener;
    uint16_t m_port;
    QByteArray m_destination;
    uint16_t m_destinationPort;
    std::shared_ptr<SSHTunnel::Shared> m_shared;
    std::vector<char> m_buffer;
    std::vector<Forward> m_forwards;
    std::chrono::steady_clock::time_point m_nextKeepalive;
    uint64_t m_receivedAtLastLook = 0;
    int m_unansweredKeepalives = 0;
    bool m_sentKeepalive = false;
    bool m_broken = false;
    bool m_listenerReady = true;
    unsigned m_passes = 0;
};

void Pump::run()
{
    ssh_set_blocking(handle(), 0);
    ssh_set_counters(handle(), &m_received, nullptr);
    m_nextKeepalive = std::chrono::steady_clock::now() + std::chrono::seconds(keepaliveSeconds);
    while (m_shared->isRunning() && !m_broken) {
        // Accepting costs the kernel a new socket even when nobody waits, so a busy pump looks
        // only now and then; an idle one looks after every wait, which also watches the listener.
        bool activity = ++m_passes % acceptEvery == 0 || m_listenerReady ? acceptOne() : false;
        for (Forward& forward : m_forwards)
            activity = pump(forward) || activity;
        removeFinished();
        keepAlive();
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
    ssh_channel channel = ssh_channel_new(handle());
    if (!channel)
        return true;
    Forward forward;
    forward.client = std::move(client);
    forward.channel = channel;
    forward.openUntil = Clock::now() + channelOpenLimit;
    m_forwards.push_back(std::move(forward));
    return true;
}

// One attempt to finish opening the forward's channel: whether it is open now. A channel that
// fails or takes too long closes the forward.
bool Pump::open(Forward& forward)
{
    const int result =
        ssh_channel_open_forward(forward.channel, m_destination.constData(), m_destinationPort, "127.0.0.1", m_port);
    if (result == SSH_OK) {
        forward.openUntil.reset();
        return true;
    }
    if (result != SSH_AGAIN || Clock::now() >= *forward.openUntil) {
        if (result != SSH_AGAIN)
            noteFailure();
        forward.openUntil.reset();
        forward.channelClosed = true;
        forward.clientClosed = true;
        forward.toCamera = ByteQueue();
    }
    return false;
}

bool Pump::pump(Forward& forward)
{
    if (forward.openUntil && !open(forward))
        return false;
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
    while (!forward.toCamera.empty() && !forward.channelClosed) {
        // Never more than the camera's window takes, so that nothing piles up inside libssh.
        const uint32_t room = std::min<uint64_t>(ssh_channel_window_size(forward.channel), forward.toCamera.size());
        if (room == 0)
            break;
        const int wrote = ssh_channel_write(forward.channel, forward.toCamera.data(), room);
        if (wrote < 0) {
            forward.channelClosed = true;
            noteFailure();
            break;
        }
        if (wrote == 0)
            break;
        forward.toCamera.drop(size_t(wrote));
        moved = true;
    }
    if (!forward.channelClosed && forward.toClient.size() < readGate) {
        const int got = ssh_channel_read_nonblocking(forward.channel, buffer, uint32_t(copyBuffer), 0);
        if (got > 0) {
            forward.toClient.append(buffer, size_t(got));
            moved = true;
        } else if (got == SSH_EOF || (got == 0 && ssh_channel_is_eof(forward.channel))) {
            forward.channelClosed = true;
        } else if (got < 0) {
            forward.channelClosed = true;
            noteFailure();
        }
    }
    while (!forward.toClient.empty()) {
        const ssize_t wrote =
            ::send(forward.client.get(), forward.toClient.data(), forward.toClient.size(), MSG_NOSIGNAL);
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
    std::erase_if(m_forwards, [&finished](Forward& forward) {
        if (!finished(forward))
            return false;
        // Closing only queues the message in a non-blocking session; freeing never waits. A
        // channel that never opened has nothing to close.
        if (ssh_channel_is_open(forward.channel))
            ssh_channel_close(forward.channel);
        ssh_channel_free(forward.channel);
        return true;
    });
}

void Pump::keepAlive()
{
    const auto now = std::chrono::steady_clock::now();
    if (now < m_nextKeepalive)
        return;
    m_nextKeepalive = now + std::chrono::seconds(keepaliveSeconds);
    // The keepalive sent last time is answered when anything came since: its reply, or anything
    // else the camera sent meanwhile.
    if (heardFromCamera()) {
        m_unansweredKeepalives = 0;
    } else if (m_sentKeepalive && ++m_unansweredKeepalives >= unansweredKeepaliveLimit) {
        appLog(QStringLiteral("The camera's SSH tunnel ends: %1 keepalives in a row brought no answer.")
                   .arg(unansweredKeepaliveLimit));
        m_broken = true;
        return;
    }
    // A request the server answers, so that a dead connection shows as one.
    m_sentKeepalive = true;
    if (ssh_send_keepalive(handle()) != SSH_OK)
        noteFailure();
}

bool Pump::heardFromCamera()
{
    // Bytes the kernel holds that libssh has not read yet came from the camera too: the pump
    // leaves the session's socket unread while every client is slow to take its data.
    int waiting = 0;
    const bool pending = ::ioctl(m_session->socket(), FIONREAD, &waiting) == 0 && waiting > 0;
    const bool read = m_received.in_bytes != m_receivedAtLastLook;
    m_receivedAtLastLook = m_received.in_bytes;
    return read || pending;
}

void Pump::wait()
{
    // Data already read off the socket waits inside libssh: no wait then.
    for (const Forward& forward : m_forwards) {
        if (!forward.openUntil && !forward.channelClosed && forward.toClient.size() < readGate
            && ssh_channel_poll(forward.channel, 0) != 0)
            return;
    }
    std::vector<pollfd> ready;
    short session = 0;
    // Readable only counts when a channel would be read: polling for it otherwise returns at once
    // for ever while the data waits for a slow client.
    for (const Forward& forward : m_forwards) {
        if (!forward.channelClosed && forward.toClient.size() < readGate)
            session |= POLLIN;
        if (!forward.toCamera.empty() || forward.openUntil)
            session |= POLLIN; // the window the camera grants and the channel's confirmation
    }
    if (m_forwards.empty())
        session |= POLLIN; // keepalive answers and the server's goodbye
    if (ssh_get_poll_flags(handle()) & SSH_WRITE_PENDING)
        session |= POLLOUT;
    ready.push_back({m_session->socket(), session, 0});
    ready.push_back({m_listener.get(), POLLIN, 0});
    ready.push_back({m_shared->wake.get(), POLLIN, 0});
    for (const Forward& forward : m_forwards) {
        short events = 0;
        if (!forward.openUntil && !forward.clientClosed && forward.toCamera.size() < readGate)
            events |= POLLIN;
        if (!forward.toClient.empty())
            events |= POLLOUT;
        ready.push_back({forward.client.get(), events, 0});
    }
    if (::poll(ready.data(), nfds_t(ready.size()), idleWaitMilliseconds) > 0) {
        m_broken = m_broken || (ready[0].revents & (POLLERR | POLLHUP | POLLNVAL));
        m_listenerReady = ready[1].revents != 0;
        if (ready[0].revents & POLLIN)
            acknowledgeNow();
        // Whatever came is taken in now, so that a goodbye or a broken connection is seen.
        if ((ready[0].revents & (POLLIN | POLLOUT)) && ssh_blocking_flush(handle(), 0) == SSH_ERROR)
            noteFailure();
    }
}

// The camera's SSH server may hold a small packet back until its last one is acknowledged, as a
// socket with Nagle's algorithm does, and Linux delays that acknowledgement by up to 40 ms when
// the traffic looks like requests and answers: a PTP/IP answer of several small packets would
// wait that long for each. The acknowledgement of what arrived goes at once instead.
void Pump::acknowledgeNow() const
{
    const int on = 1;
    ::setsockopt(m_session->socket(), IPPROTO_TCP, TCP_QUICKACK, &on, sizeof on);
}

void Pump::shutDown()
{
    for (Forward& forward : m_forwards)
        ssh_channel_free(forward.channel);
    m_forwards.clear();
    m_listener = FileDescriptor();
    m_session->close();
}

// The tunnel's setup on its thread: the session and the listener, or the first failure; then the
// pump.
void tunnelBody(QString host, SSHCredentials credentials, SSHTunnel::Route route, double timeout,
                std::shared_ptr<SSHTunnel::Shared> shared, Completion<uint16_t> report)
{
    std::unique_ptr<SSHSession> session;
    FileDescriptor listener;
    uint16_t port = 0;
    try {
        session = SSHSession::open(host, credentials, timeout, route, shared->wake.get());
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
        // A tunnel stopped while it was set up hands out no port.
        const std::lock_guard guard(shared->lock);
        if (shared->stopped)
            throw CancellationError();
        shared->running = true;
    } catch (...) {
        listener = FileDescriptor();
        session.reset();
        report.fail(std::current_exception());
        return;
    }
    report.complete(port);
    Pump pump(std::move(session), std::move(listener), port, route, std::move(shared));
    pump.run();
}

void runTunnel(QString host, SSHCredentials credentials, SSHTunnel::Route route, double timeout,
               std::shared_ptr<SSHTunnel::Shared> shared, Completion<uint16_t> report)
{
    ::pthread_setname_np(::pthread_self(), "brimstow.ssh");
    tunnelBody(std::move(host), std::move(credentials), std::move(route), timeout, std::move(shared),
               std::move(report));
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
    // The thread notices the stop within one short wait; past its owner, it would still work in
    // libssh and OpenSSL while the program ends and takes them down.
    if (m_thread.joinable())
        m_thread.join();
}

QCoro::Task<uint16_t> SSHTunnel::start(double timeout)
{
    if (m_started)
        throw ProtocolError(QStringLiteral("The camera tunnel has been started already."));
    m_started = true;
    initialiseLibrary();
    const OneShot<uint16_t> report;
    // The thread owns everything it opens; the destructor waits for it to end, and so does the
    // program's end, which stops it as stop() does, the tunnel gone or not.
    auto tunnel = [host = m_host, credentials = m_credentials, route = m_route, timeout, shared = m_shared,
                   report = report.completion()]() mutable {
        runTunnel(std::move(host), std::move(credentials), std::move(route), timeout, std::move(shared),
                  std::move(report));
    };
    m_thread = workerThread(QStringLiteral("a camera's SSH tunnel"), std::move(tunnel),
                            [shared = m_shared] { shared->stop(); });
    co_return co_await awaitPort(report);
}

void SSHTunnel::stop()
{
    m_shared->stop();
}

void SSHTunnel::setGoodbyeDelayForTests(std::chrono::milliseconds delay)
{
    goodbyeDelayMilliseconds = delay.count();
}

QCoro::Task<SSHLogin> SSHTunnel::canLogIn(QString host, SSHCredentials credentials, double timeout, Route route)
{
    auto attempt = [host = std::move(host), credentials = std::move(credentials), timeout, route] {
        try {
            SSHSession::open(host, credentials, timeout, route, -1)->close();
            return SSHLogin::accepted;
        } catch (const SSHRefusal&) {
            return SSHLogin::refused;
        } catch (const Error&) {
            return SSHLogin::unanswered;
        }
    };
    co_return co_await offMain(std::move(attempt));
}

} // namespace kit
