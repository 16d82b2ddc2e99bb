/*
 * Builds the SSDP search and turns the answers into cameras by plain text parsing, without any
 * network access of its own. The path runs from parseReply, which gives the description's address,
 * through serviceURL, which finds the service description in it, to camera, which reads model and
 * serial. The caller fetches the documents between these steps. Input that doesn't fit gives
 * nothing at each step, and the URL checks keep every fetch on the host that answered.
 */
#include "BrimstowKit/CameraLink/CameraDiscovery.h"

#include <QHash>
#include <QStringList>

namespace kit {

namespace {

// Strips spaces and tabs only, unlike QString::trimmed, which removes other white space too.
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

} // namespace

bool LANCamera::matches(const std::optional<QString>& serial) const
{
    // The length check matters for an empty tail, since every string ends with the empty string.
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
        // Splits at the first colon, so the colons inside a URL stay in the value. The status line
        // has none and is skipped.
        const qsizetype colon = line.indexOf(u':');
        if (colon < 0)
            continue;
        // Upper-cased names make the lookups below independent of the sender's spelling. A
        // repeated header replaces the earlier one.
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
    // The tag is matched with its closing bracket, so a longer name that begins the same way isn't
    // taken for it.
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
    // An absolute reference replaces the location's host, hence the comparison after resolving.
    // Port 80 stands in for a missing port, so a URL with ":80" equals one without.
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
    // The MAC address is optional: its absence leaves an empty string and doesn't reject the
    // camera.
    return LANCamera {host, *model, *serial,
                      elementText(QStringLiteral("X_MacAddress"), serviceDescription).value_or(QString())};
}

} // namespace kit
