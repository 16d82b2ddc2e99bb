/*
 * Checks the text side of camera discovery on fixed strings, without opening a socket. The cases
 * follow a search in order: the request goes out, a reply yields the URL of the device
 * description, and that URL with the description's text yields the service's URL and the camera.
 * What is found is then matched against a full serial. Most checks are tables in which false or
 * nullptr marks input that must be refused.
 */
#include "BrimstowKit/CameraLink/CameraDiscovery.h"
#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace kit;

namespace {

const QHostAddress camera(QStringLiteral("192.168.122.1"));
// The second row of the reply table must parse to exactly this URL. The service URL cases resolve
// against it, so their expected values repeat its host and port.
const QUrl location(QStringLiteral("http://192.168.122.1:64321/dd.xml"));

// Adds the status line and the closing blank line, so each header passed in must bring its own
// CRLF.
QString reply(const QString& headers)
{
    return QStringLiteral("HTTP/1.1 200 OK\r\n") + headers + QStringLiteral("\r\n");
}

} // namespace

TEST(SSDPReply, TheRequestIsTheSearchForTheCameraService)
{
    const QByteArray request = CameraDiscovery::searchRequest();
    // The prefix below is 71 bytes and the suffix 60. Together they make 131, so no other header
    // fits between them.
    EXPECT_EQ(request.size(), 131);
    EXPECT_TRUE(request.startsWith("M-SEARCH * HTTP/1.1\r\nHOST: 239.255.255.250:1900\r\nMAN: \"ssdp:discover\"\r\n"));
    EXPECT_TRUE(request.endsWith("MX: 2\r\nST: urn:schemas-sony-com:service:DigitalImaging:1\r\n\r\n"));
}

TEST(SSDPReply, AcceptsTheCameraServiceAtItsSourceAddressOnly)
{
    const QString st = QStringLiteral("ST: urn:schemas-sony-com:service:DigitalImaging:1\r\n");
    // The first two rows are used again by index after the loop and must stay in front. Header
    // names match in any case, but the service name does not, and a USN that carries it serves in
    // place of ST. The IPv4-mapped form of the camera's own address is still refused.
    const std::pair<QString, bool> cases[] = {
        {reply(st + "LOCATION: http://192.168.122.1:64321/dd.xml\r\n"), true},
        {reply(st + "location:   http://192.168.122.1:64321/dd.xml \t\r\n"), true},
        {reply("ST: urn:schemas-sony-com:service:digitalimaging:1\r\nLOCATION: http://192.168.122.1/dd.xml\r\n"),
         false},
        {reply("USN: uuid:00000000-0000-1010-8000-000000000000::urn:schemas-sony-com:service:DigitalImaging:1\r\n"
               "LOCATION: http://192.168.122.1/dd.xml\r\n"),
         true},
        {reply("ST: upnp:rootdevice\r\nLOCATION: http://192.168.122.1/dd.xml\r\n"), false},
        {reply(st), false},
        {reply(st + "LOCATION: http://192.168.122.7/dd.xml\r\n"), false}, // another host
        {reply(st + "LOCATION: http://127.0.0.1/dd.xml\r\n"), false},
        {reply(st + "LOCATION: file:///etc/passwd\r\n"), false},
        {reply(st + "LOCATION: https://192.168.122.1/dd.xml\r\n"), false},
        {reply(st + "LOCATION: http://camera.local/dd.xml\r\n"), false},
        {reply(st + "LOCATION: http://[::ffff:192.168.122.1]/dd.xml\r\n"), false},
        {reply(st + "LOCATION: http://192.168.122.1:99999/dd.xml\r\n"), false},
        {QStringLiteral("HTTP/1.1 200 OK\nST: urn:schemas-sony-com:service:DigitalImaging:1\n"
                        "LOCATION: http://192.168.122.1/dd.xml\n\n"),
         false}, // bare line feeds
        {QString(), false},
    };
    for (const auto& [text, accepted] : cases)
        EXPECT_EQ(CameraDiscovery::parseReply(text, camera).has_value(), accepted) << qPrintable(text);
    // Without a sender address to compare with, even a reply accepted above is refused.
    EXPECT_FALSE(CameraDiscovery::parseReply(cases[0].first, QHostAddress()));
    EXPECT_EQ(CameraDiscovery::parseReply(cases[1].first, camera), location);
}

TEST(DeviceDescription, ElementTextIsALiteralSearch)
{
    // Attributes, a prefix or other letter case in the tag prevent a match. The text is trimmed,
    // and blank text counts as no element.
    const std::pair<const char*, const char*> cases[] = {
        {"<a><SCPDURL> /x.xml\n</SCPDURL></a>", "/x.xml"},
        {"<SCPDURL>first</SCPDURL><SCPDURL>second</SCPDURL>", "first"},
        {"<SCPDURL a=\"1\">/x.xml</SCPDURL>", nullptr},
        {"<u:SCPDURL>/x.xml</u:SCPDURL>", nullptr},
        {"<SCPDURL>  \n </SCPDURL>", nullptr},
        {"<SCPDURL>/x.xml", nullptr},
        {"</SCPDURL><SCPDURL>", nullptr},
        {"<scpdurl>/x.xml</scpdurl>", nullptr},
    };
    for (const auto& [document, text] : cases) {
        const std::optional<QString> found = CameraDiscovery::elementText("SCPDURL", QString::fromUtf8(document));
        EXPECT_EQ(found, text ? std::optional(QString::fromUtf8(text)) : std::nullopt) << document;
    }
}

TEST(DeviceDescription, TheServiceURLStaysOnTheAnswersHostAndPort)
{
    // A reference starting with two slashes keeps the scheme but names its own host, so it must
    // not pass as a path.
    const std::pair<const char*, const char*> cases[] = {
        {"/DigitalImagingDesc.xml", "http://192.168.122.1:64321/DigitalImagingDesc.xml"},
        {"DigitalImagingDesc.xml", "http://192.168.122.1:64321/DigitalImagingDesc.xml"},
        {"http://192.168.122.1:64321/sub/desc.xml", "http://192.168.122.1:64321/sub/desc.xml"},
        {"http://192.168.122.1:8080/desc.xml", nullptr},
        {"http://192.168.122.9:64321/desc.xml", nullptr},
        {"//10.0.0.1/desc.xml", nullptr},
        {"file:///etc/passwd", nullptr},
        {"https://192.168.122.1:64321/desc.xml", nullptr},
    };
    for (const auto& [reference, url] : cases) {
        const QString description =
            QStringLiteral("<root><SCPDURL>%1</SCPDURL></root>").arg(QString::fromUtf8(reference));
        const std::optional<QUrl> found = CameraDiscovery::serviceURL(location, description);
        EXPECT_EQ(found, url ? std::optional(QUrl(QString::fromUtf8(url))) : std::nullopt) << reference;
    }
    EXPECT_FALSE(CameraDiscovery::serviceURL(location, QStringLiteral("<root></root>")));
}

TEST(DeviceDescription, TheCameraNeedsItsModelAndSerialTail)
{
    const QString full = QStringLiteral("<X_ModelName>ILCE-7M4</X_ModelName><X_SerialVersion> 12345678 "
                                        "</X_SerialVersion><X_MacAddress>aa:bb:cc:dd:ee:ff</X_MacAddress>");
    EXPECT_EQ(CameraDiscovery::camera(location, full),
              (LANCamera {"192.168.122.1", "ILCE-7M4", "12345678", "aa:bb:cc:dd:ee:ff"}));
    // The MAC may be missing and is then empty. A one-character serial is accepted here, as the
    // length only counts in matches().
    EXPECT_EQ(
        CameraDiscovery::camera(location, "<X_ModelName>M</X_ModelName><X_SerialVersion>1</X_SerialVersion>")->wifiMAC,
        QString());
    EXPECT_FALSE(CameraDiscovery::camera(location, "<X_SerialVersion>12345678</X_SerialVersion>"));
    EXPECT_FALSE(CameraDiscovery::camera(location, "<X_ModelName>ILCE-7M4</X_ModelName>"));
}

TEST(LANCamera, MatchesOnlyAnEightCharacterTail)
{
    const LANCamera found {"192.168.122.1", "ILCE-7M4", "12345678", {}};
    // The full serial ends with the eight-character tail: 0012345678 ends with 12345678.
    EXPECT_TRUE(found.matches(QStringLiteral("0012345678")));
    EXPECT_FALSE(found.matches(QStringLiteral("1234567")));
    EXPECT_FALSE(found.matches(std::nullopt));
    // The nine-character tail does end this serial, so its length alone rules it out.
    for (const char* tail : {"1234567", "123456789"})
        EXPECT_FALSE((LANCamera {{}, {}, tail, {}}).matches(QStringLiteral("00123456789"))) << tail;
}
