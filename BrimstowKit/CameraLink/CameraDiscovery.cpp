#include "BrimstowKit/CameraLink/CameraDiscovery.h"

#include "BrimstowKit/Async/OneShot.h"
#include "BrimstowKit/Async/Sleep.h"
#include "BrimstowKit/Async/TimeLimit.h"
#include "BrimstowKit/Platform/NetworkInterfaces.h"

#include <QHash>
#include <QNetworkAccessManager>
#include <QNetworkDatagram>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSet>
#include <QStringList>
#include <QUdpSocket>

#include <netinet/in.h>
#include <sys/socket.h>

#include <memory>

namespace kit {

namespace {

QString trimBlanks(QStringView text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && (text[start] == u' ' || text[start] == u'\t'))
        ++start;
    while (end > start && (text[end - 1] == u' ' || text[end - 1] == u'\t'))
        --end;
    return text.sliced(start, end - start).toString();
}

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
                if (hosts.size() >= CameraDiscovery::hostLimit)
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
    const OneShot<> ended;
    QByteArray body;
    bool tooLong = false;
    QObject::connect(reply.get(), &QNetworkReply::readyRead, reply.get(),
                     [&reply, &body, &tooLong, done = ended.completion()] {
                         body += reply->read(CameraDiscovery::bodyLimit + 1 - body.size());
                         if (body.size() > CameraDiscovery::bodyLimit) {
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
        co_await withTimeLimit(CameraDiscovery::fetchLimit, QStringLiteral("The description took too long."),
                               std::move(wait), std::move(abandon));
    } catch (const std::exception&) {
        co_return std::nullopt;
    }
    reply->disconnect();
    if (tooLong || !reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid())
        co_return std::nullopt;
    body += reply->read(CameraDiscovery::bodyLimit + 1 - body.size());
    if (body.size() > CameraDiscovery::bodyLimit)
        co_return std::nullopt;
    co_return QString::fromUtf8(body);
}

} // namespace

QCoro::Task<std::vector<LANCamera>> CameraDiscovery::search(double timeout)
{
    const std::vector<QUrl> locations = co_await collectLocations(timeout);
    std::vector<LANCamera> cameras;
    if (locations.empty())
        co_return cameras;
    QNetworkAccessManager network;
    network.setProxy(QNetworkProxy::NoProxy);
    for (const QUrl& location : locations) {
        const std::optional<QString> device = co_await fetchText(network, location);
        const std::optional<QUrl> service = device ? serviceURL(location, *device) : std::nullopt;
        if (!service)
            continue;
        const std::optional<QString> description = co_await fetchText(network, *service);
        if (!description)
            continue;
        if (std::optional<LANCamera> found = camera(location, *description))
            cameras.push_back(std::move(*found));
    }
    co_return cameras;
}

bool LANCamera::matches(const std::optional<QString>& serial) const
{
    return serial && serialTail.size() == 8 && serial->endsWith(serialTail);
}

QByteArray CameraDiscovery::searchRequest()
{
    return QByteArray("M-SEARCH * HTTP/1.1\r\n"
                      "HOST: 239.255.255.250:1900\r\n"
                      "MAN: \"ssdp:discover\"\r\n"
                      "MX: 2\r\n"
                      "ST: ")
        + searchTarget + "\r\n\r\n";
}

std::optional<QUrl> CameraDiscovery::parseReply(const QString& text, const QHostAddress& source)
{
    QHash<QString, QString> headers;
    for (const QString& line : text.split(QStringLiteral("\r\n"))) {
        const qsizetype colon = line.indexOf(u':');
        if (colon < 0)
            continue;
        headers.insert(trimBlanks(QStringView(line).first(colon)).toUpper(),
                       trimBlanks(QStringView(line).sliced(colon + 1)));
    }
    const QString target = QString::fromLatin1(searchTarget);
    const bool forCamera =
        headers.value(QStringLiteral("ST")) == target || headers.value(QStringLiteral("USN")).contains(target);
    const auto location = headers.constFind(QStringLiteral("LOCATION"));
    if (!forCamera || location == headers.cend())
        return std::nullopt;
    const QUrl url(*location, QUrl::StrictMode);
    // Another host's address, or a file or other scheme, would make this computer fetch for the sender.
    const QHostAddress host(url.host());
    if (!url.isValid() || url.scheme() != u"http" || host.protocol() != QAbstractSocket::IPv4Protocol || source.isNull()
        || !host.isEqual(source, QHostAddress::ConvertV4MappedToIPv4))
        return std::nullopt;
    return url;
}

std::optional<QString> CameraDiscovery::elementText(const QString& name, const QString& document)
{
    const QString opening = u'<' + name + u'>';
    const qsizetype start = document.indexOf(opening);
    if (start < 0)
        return std::nullopt;
    const qsizetype from = start + opening.size();
    const qsizetype end = document.indexOf(QStringLiteral("</") + name + u'>', from);
    if (end < 0)
        return std::nullopt;
    const QString text = document.sliced(from, end - from).trimmed();
    if (text.isEmpty())
        return std::nullopt;
    return text;
}

std::optional<QUrl> CameraDiscovery::serviceURL(const QUrl& location, const QString& deviceDescription)
{
    const std::optional<QString> reference = elementText(QStringLiteral("SCPDURL"), deviceDescription);
    if (!reference)
        return std::nullopt;
    const QUrl relative(*reference, QUrl::StrictMode);
    if (!relative.isValid())
        return std::nullopt;
    const QUrl url = location.resolved(relative);
    if (!url.isValid() || url.scheme() != location.scheme() || url.host() != location.host()
        || url.port(80) != location.port(80))
        return std::nullopt;
    return url;
}

std::optional<LANCamera> CameraDiscovery::camera(const QUrl& location, const QString& serviceDescription)
{
    const QString host = location.host(QUrl::FullyEncoded);
    const std::optional<QString> model = elementText(QStringLiteral("X_ModelName"), serviceDescription);
    const std::optional<QString> serial = elementText(QStringLiteral("X_SerialVersion"), serviceDescription);
    if (host.isEmpty() || !model || !serial)
        return std::nullopt;
    return LANCamera {host, *model, *serial,
                      elementText(QStringLiteral("X_MacAddress"), serviceDescription).value_or(QString())};
}

} // namespace kit
