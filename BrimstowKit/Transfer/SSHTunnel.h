#pragma once

#include "BrimstowKit/Values/SSHCredentials.h"

#include <QString>

#include <QCoroTask>

#include <chrono>
#include <cstdint>
#include <memory>
#include <thread>

namespace kit {

// Where a tunnel's traffic goes: the camera's SSH port and, as the camera sees it, its PTP/IP
// port; and the ciphers and MACs offered, in order (empty: the tunnel's own choice, AES-GCM
// first). Tests and benchmarks change them.
struct SSHRoute {
    uint16_t sshPort = 22;
    QString destination = QStringLiteral("localhost");
    uint16_t destinationPort = 15740;
    QString ciphers;
    QString macs;
};

// How a login attempt of SSHTunnel::canLogIn ends: the session opened; the camera answered and
// refused (its host key is not the one it reported over Bluetooth, or it refused the login); or
// no answer came (nothing listens yet, the handshake broke off, a wait ran out).
enum class SSHLogin { accepted, refused, unanswered };

// Reaches a camera on the local network through its SSH server: logs in with the credentials it
// reported over Bluetooth (after checking its host key) and forwards a port on 127.0.0.1 to the
// camera's own PTP/IP port, so that a PTPSession connects to 127.0.0.1 and that port as if the
// camera were there. Both PTP/IP connections (command and event) travel as direct-tcpip channels
// of one SSH session.
//
// One thread per tunnel ("brimstow.ssh") owns every libssh call, socket and the port, and runs a
// non-blocking pump. The local port takes only connections from this process, and at most two at
// a time. A keepalive goes to the camera every 10 s; when three in a row bring nothing back, the
// camera is taken for gone and the tunnel ends as on a broken connection, closing its clients.
// stop() returns at once. The destructor stops the thread and waits for it to end, which
// takes one short wait (a camera that no longer reads holds the goodbye for a second at most), so
// that no tunnel thread works in libssh past its owner, nor while the program ends.
class SSHTunnel {
public:
    using Route = SSHRoute;

    SSHTunnel(QString host, SSHCredentials credentials, Route route = {});
    ~SSHTunnel();
    SSHTunnel(const SSHTunnel&) = delete;
    SSHTunnel& operator=(const SSHTunnel&) = delete;

    // Starts the tunnel's thread and returns the local port once the login succeeded and the port
    // listens; every network wait of the setup is bounded by `timeout` seconds. Throws
    // ProtocolError with the setup's first failure. A tunnel starts once; a second start throws.
    QCoro::Task<uint16_t> start(double timeout);
    // Asks the thread to end; returns at once. Further calls do nothing.
    void stop();

    // Whether a session to `host` with these credentials can be opened (connection, host-key check
    // and login), and if not, whether the camera refused it; never throws. The attempt runs off
    // the main thread and is closed at once.
    static QCoro::Task<SSHLogin> canLogIn(QString host, SSHCredentials credentials, double timeout, Route route = {});

    // Tests: every session's thread waits this long before its goodbye, as if held there.
    static void setGoodbyeDelayForTests(std::chrono::milliseconds delay);

    struct Shared;

private:
    QString m_host;
    SSHCredentials m_credentials;
    Route m_route;
    std::shared_ptr<Shared> m_shared;
    bool m_started = false;
    std::thread m_thread;
};

} // namespace kit
