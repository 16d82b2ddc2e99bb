/*
 * Joins a camera's Wi-Fi network through the platform's network service, then probes the camera's
 * TCP port until it answers. join() runs attempt() under one time limit; attempt() may first let
 * the system join by itself through systemJoined(), and otherwise makes its own tries. Only a join
 * made here is recorded in m_joined, which leave() later uses to go back, so a network the system
 * joined is left alone. The interface name fixed by make() is checked again at each attempt and
 * binds every probe that join() makes.
 */
#include "BrimstowKit/CameraLink/CameraWiFi.h"

#include "BrimstowKit/Async/Clock.h"
#include "BrimstowKit/Async/OneShot.h"
#include "BrimstowKit/Async/Sleep.h"
#include "BrimstowKit/Async/TimeLimit.h"
#include "BrimstowKit/Base/FileDescriptor.h"
#include "BrimstowKit/Base/ProtocolError.h"

#include <QHostAddress>
#include <QSocketNotifier>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <cerrno>

namespace kit {

CameraWiFi::CameraWiFi(WiFiNetwork& network, QString interface, Limits limits)
    : m_network(&network), m_interface(std::move(interface)), m_limits(limits)
{
}

QCoro::Task<CameraWiFi> CameraWiFi::make(WiFiNetwork& network, Limits limits)
{
    const std::optional<QString> interface = co_await network.wifiInterface();
    if (!interface)
        throw ProtocolError(QStringLiteral("No Wi-Fi interface found."));
    co_return CameraWiFi(network, *interface, limits);
}

QCoro::Task<bool> CameraWiFi::isWiFiPrimary()
{
    co_return co_await m_network->isWiFiPrimary();
}

QCoro::Task<CameraWiFiApproval> CameraWiFi::probeApproval(WiFiNetwork& network)
{
    CameraWiFiApproval probe;
    // With no interface the result keeps its default approval, notAsked, and only the note tells
    // why.
    if (!co_await network.wifiInterface()) {
        probe.notes.append(QStringLiteral("no Wi-Fi interface"));
        co_return probe;
    }
    WiFiApprovalAnswer answer = co_await network.approval();
    probe.approval = answer.approval;
    probe.notes.append(std::move(answer.note));
    co_return probe;
}

QCoro::Task<bool> CameraWiFi::systemJoined(QString ssid, CancellationToken token)
{
    // The pause comes before each look, so with the defaults the first look is after 1 s and the
    // last after about 15 s; a check count of 0 gives false at once.
    for (int check = 0; check < m_limits.systemJoinChecks; ++check) {
        co_await sleepFor(m_limits.systemJoinPause, token);
        if (co_await m_network->currentSSID() == ssid)
            co_return true;
    }
    co_return false;
}

QCoro::Task<bool> CameraWiFi::attempt(QString ssid, QString password, bool waitForSystemJoin,
                                      std::function<void()> onJoinRequest, CancellationToken token)
{
    // An empty optional also compares unequal to a name, so a vanished interface and a changed one
    // both end here.
    if (co_await m_network->wifiInterface() != m_interface)
        throw ProtocolError(QStringLiteral("No Wi-Fi interface found."));
    const std::optional<QString> current = co_await m_network->currentSSID();
    if (current == ssid)
        co_return true;
    // The service joins a network it remembers by itself; it is given the time only while the
    // interface is on no network, as it would not leave another one for it.
    if (waitForSystemJoin && !current && co_await m_network->remembers(ssid)) {
        if (co_await systemJoined(ssid, token))
            co_return true;
    }
    // Tested before the callback, so a request already cancelled is never announced; the returns
    // above skip the callback too, as they need no join of our own.
    token.throwIfCancelled();
    if (onJoinRequest)
        onJoinRequest();
    std::optional<QString> lastError;
    // Bounds only the search for a network that is not found. With the defaults, a try that ends
    // 13 s in is the last, since 13 + 2 reaches 15. Once a try has failed with an error, lastError
    // is set and only the number of tries and the token limit the loop.
    const BootTime::time_point searchEnd = Clock::current().now() + m_limits.searchLimit;
    for (int attempt = 1; attempt <= m_limits.tries; ++attempt) {
        if (attempt > 1) {
            if (!lastError && Clock::current().now() + m_limits.retryPause >= searchEnd)
                break;
            co_await sleepFor(m_limits.retryPause, token);
        }
        token.throwIfCancelled();
        try {
            std::optional<WiFiJoin> joined = co_await m_network->join(ssid, password, token);
            // The join can complete although the token was cancelled meanwhile. The connection is
            // undone before throwing, because m_joined is not set yet and leave() would know
            // nothing of it.
            if (joined && token.isCancelled()) {
                // Joined after the limit or the cancellation: nobody wants this connection any more.
                WiFiJoin undo = *joined;
                co_await m_network->leave(std::move(undo));
                token.throwIfCancelled();
            }
            if (joined) {
                // Keeping the record is what lets leave() undo this join; false tells the caller
                // that the system did not make it.
                m_joined = std::move(joined);
                co_return false;
            }
        } catch (const ProtocolError& error) {
            lastError = error.message();
        }
    }
    // An error from any try outranks "not found", even when later tries merely found nothing. The
    // full stop is added only if the message lacks one, so "Refused" ends as "failed: Refused."
    if (lastError) {
        QString text = QStringLiteral("Joining the camera's Wi-Fi failed: ") + *lastError;
        if (!text.endsWith(u'.'))
            text += u'.';
        throw ProtocolError(text);
    }
    throw ProtocolError(QStringLiteral("The camera's Wi-Fi network was not found."));
}

QCoro::Task<bool> CameraWiFi::join(QString ssid, QString password, QString host, double reachWithin, quint16 port,
                                   bool waitForSystemJoin, std::function<void()> onJoinRequest, CancellationToken token)
{
    // The token passed on is the one the time limit supplies, not the caller's, so attempt() can
    // notice the limit running out as well as a cancellation.
    auto joining = [this, ssid, password, waitForSystemJoin, onJoinRequest](CancellationToken group) {
        return attempt(ssid, password, waitForSystemJoin, onJoinRequest, group);
    };
    auto abandon = [] {};
    const bool joinedBySystem =
        co_await withTimeLimit(m_limits.attempt, QStringLiteral("Joining the camera Wi-Fi timed out."),
                               std::move(joining), std::move(abandon), token);
    // The clock for reaching the camera starts only now, so a slow join takes nothing from
    // reachWithin. The deadline is tested before a probe, not during it: the last probe may
    // overrun it by up to probeLimit.
    const BootTime::time_point deadline = Clock::current().now() + detail::limitDuration(reachWithin);
    while (Clock::current().now() < deadline) {
        token.throwIfCancelled();
        if (co_await reachable(host, port, m_interface, m_limits.probeLimit))
            co_return joinedBySystem;
        co_await sleepFor(m_limits.reachPause, token);
    }
    // The network stays joined and m_joined stays set when this is thrown, so the caller still has
    // to call leave().
    throw ProtocolError(QStringLiteral("Camera PTP/IP endpoint did not become reachable after Wi-Fi join."));
}

QCoro::Task<> CameraWiFi::leave()
{
    // m_joined is emptied before the wait, so a second call, even one made while the first is
    // suspended, does nothing.
    if (std::optional<WiFiJoin> joined = std::exchange(m_joined, std::nullopt))
        co_await m_network->leave(std::move(*joined));
}

QCoro::Task<bool> CameraWiFi::reachable(QString host, quint16 port, QString interface, std::chrono::milliseconds limit)
{
    // Only a literal IPv4 address passes; a host name is not looked up and gives false.
    const QHostAddress address(host);
    if (address.protocol() != QAbstractSocket::IPv4Protocol)
        co_return false;
    FileDescriptor socket(::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    const QByteArray device = interface.toLocal8Bit();
    // Binding to the device keeps the probe off other interfaces, where a different machine could
    // answer at the same address.
    if (!socket.isOpen()
        || ::setsockopt(socket.get(), SOL_SOCKET, SO_BINDTODEVICE, device.constData(), socklen_t(device.size())) != 0)
        co_return false;
    sockaddr_in target {};
    target.sin_family = AF_INET;
    target.sin_port = htons(port);
    target.sin_addr.s_addr = htonl(address.toIPv4Address());
    if (::connect(socket.get(), reinterpret_cast<const sockaddr*>(&target), sizeof target) == 0)
        co_return true;
    // A non-blocking connect normally reports EINPROGRESS and finishes later; any other error is
    // final.
    if (errno != EINPROGRESS)
        co_return false;

    const OneShot<> writable;
    // Declared after the descriptor, so it is destroyed first and never watches a closed socket.
    QSocketNotifier notifier(socket.get(), QSocketNotifier::Write);
    QObject::connect(&notifier, &QSocketNotifier::activated, &notifier,
                     [done = writable.completion()] { done.complete(); });
    auto wait = [&writable]() -> QCoro::Task<> { co_await writable.wait(); };
    auto abandon = [done = writable.completion()] { done.cancel(); };
    try {
        // The limit is passed in seconds as a double, so 1500 ms becomes 1.5 and not 1.
        co_await withTimeLimit(double(limit.count()) / 1000, QStringLiteral("The camera did not answer."),
                               std::move(wait), std::move(abandon));
    } catch (const std::exception&) {
        co_return false;
    }
    // A socket also turns writable when its connection fails, so SO_ERROR decides: 0 means
    // connected, while a refused connection leaves its error code here.
    int error = 0;
    socklen_t length = sizeof error;
    co_return ::getsockopt(socket.get(), SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0;
}

} // namespace kit
