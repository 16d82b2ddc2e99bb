#include "BrimstowKit/CameraLink/CameraSearch.h"

#include "BrimstowKit/Async/OneShot.h"
#include "BrimstowKit/Async/Sleep.h"
#include "BrimstowKit/Async/TimeLimit.h"
#include "BrimstowKit/Platform/NetworkInterfaces.h"

#include <QNetworkAccessManager>
#include <QNetworkDatagram>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSet>
#include <QUdpSocket>

#include <netinet/in.h>
#include <sys/socket.h>

#include <memory>

namespace kit {

namespace {

constexpr quint16 ssdpPort = 1900;
constexpr int sendCount = 3;
constexpr qint64 datagramLimit = 4096;

// A socket that sends the search out of one interface and hears the answers sent back to it.
std::unique_ptr<QUdpSocket> searchSocket(const MulticastInterface& interface)
{
    auto socket = std::make_unique<QUdpSocket>();
    if (!socket->bind(QHostAddress(interface.address), 0))
        return nullptr;
    const unsigned char ttl = 2;
    in_addr outgoing {};
    outgoing.s_addr = htonl(interface.address);
    const int fd = int(socket->socketDescriptor());
    if (::setsockopt(fd, IPPROTO_IP, IP_MULTICAST_TTL, &ttl, sizeof ttl) != 0
        || ::setsockopt(fd, IPPROTO_IP, IP_MULTICAST_IF, &outgoing, sizeof outgoing) != 0)
        return nullptr;
    return socket;
}

// The LOCATIONs that answer one search within `timeout`: the first of each host, in the order
// they came.
QCoro::Task<std::vector<QUrl>> collectLocations(double timeout)
{
    const BootTime::time_point deadline = Clock::current().now() + detail::limitDuration(timeout);
    std::vector<std::unique_ptr<QUdpSocket>> sockets;
    for (const MulticastInterface& interface : multicastInterfaces()) {
        if (auto socket = searchSocket(interface))
            sockets.push_back(std::move(socket));
    }
    const QByteArray request = CameraDiscovery::searchRequest();
    const QHostAddress group(QStringLiteral("239.255.255.250"));
    for (const auto& socket : sockets) {
        for (int sent = 0; sent < sendCount; ++sent)
            socket->writeDatagram(request, group, ssdpPort);
    }

    std::vector<QUrl> locations;
    QSet<QString> hosts;
    for (const auto& socket : sockets) {
        QUdpSocket* const receiver = socket.get();
        QObject::connect(receiver, &QUdpSocket::readyRead, receiver, [receiver, &locations, &hosts] {
            while (receiver->hasPendingDatagrams()) {
                const QNetworkDatagram datagram = receiver->receiveDatagram(datagramLimit);
                if (hosts.size() >= CameraSearch::hostLimit)
                    continue;
                const std::optional<QUrl> location =
                    CameraDiscovery::parseReply(QString::fromUtf8(datagram.data()), datagram.senderAddress());
                if (location && !hosts.contains(location->host())) {
                    hosts.insert(location->host());
                    locations.push_back(*location);
                }
            }
        });
    }
    if (!sockets.empty() && timeout > 0)
        co_await sleepUntil(deadline);
    sockets.clear();
    co_return locations;
}

// The body at `url`, decoded as UTF-8, whatever the status of the answer; nothing when the fetch
// fails, sends more than bodyLimit bytes or takes longer than fetchLimit all told (a body that
// trickles in counts against the limit as well). Redirections are not followed.
QCoro::Task<std::optional<QString>> fetchText(QNetworkAccessManager& network, QUrl url)
{
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    const std::unique_ptr<QNetworkReply> reply(network.get(request));
    // Qt's HTTP thread otherwise takes in whatever the peer sends as fast as it comes, far past
    // the bound before this thread sees the first of it, and floods this thread with it so that
    // the time limit fires late. With the buffer bounded it stops reading from the socket once
    // one byte past the bound waits unread, and the peer is held back by TCP.
    reply->setReadBufferSize(CameraSearch::bodyLimit + 1);
    const OneShot<> ended;
    QByteArray body;
    bool tooLong = false;
    QObject::connect(reply.get(), &QNetworkReply::readyRead, reply.get(),
                     [&reply, &body, &tooLong, done = ended.completion()] {
                         body += reply->read(CameraSearch::bodyLimit + 1 - body.size());
                         if (body.size() > CameraSearch::bodyLimit) {
                             tooLong = true;
                             reply->abort();
                             done.complete();
                         }
                     });
    QObject::connect(reply.get(), &QNetworkReply::finished, reply.get(),
                     [done = ended.completion()] { done.complete(); });
    auto wait = [&ended]() -> QCoro::Task<> { co_await ended.wait(); };
    auto abandon = [&reply] { reply->abort(); };
    try {
        co_await withTimeLimit(CameraSearch::fetchLimit, QStringLiteral("The description took too long."),
                               std::move(wait), std::move(abandon));
    } catch (const std::exception&) {
        co_return std::nullopt;
    }
    reply->disconnect();
    if (tooLong || !reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid())
        co_return std::nullopt;
    body += reply->read(CameraSearch::bodyLimit + 1 - body.size());
    if (body.size() > CameraSearch::bodyLimit)
        co_return std::nullopt;
    co_return QString::fromUtf8(body);
}

} // namespace

QCoro::Task<std::vector<LANCamera>> CameraSearch::search(double timeout)
{
    const std::vector<QUrl> locations = co_await collectLocations(timeout);
    std::vector<LANCamera> cameras;
    if (locations.empty())
        co_return cameras;
    QNetworkAccessManager network;
    network.setProxy(QNetworkProxy::NoProxy);
    for (const QUrl& location : locations) {
        const std::optional<QString> device = co_await fetchText(network, location);
        const std::optional<QUrl> service = device ? CameraDiscovery::serviceURL(location, *device) : std::nullopt;
        if (!service)
            continue;
        const std::optional<QString> description = co_await fetchText(network, *service);
        if (!description)
            continue;
        if (std::optional<LANCamera> found = CameraDiscovery::camera(location, *description))
            cameras.push_back(std::move(*found));
    }
    co_return cameras;
}

} // namespace kit
