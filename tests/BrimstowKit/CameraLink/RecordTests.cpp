/*
 * Checks the decoders for the byte records a camera sends over Bluetooth, and the few encoders
 * that go the other way. Hex strings are turned into bytes, handed to one parser, and the result
 * is compared field by field. Two styles of refusal are kept apart: battery, advertisement and
 * login parsers return an empty optional, while the status and Wi-Fi credential parsers throw
 * ProtocolError with a fixed text. The last tests cover the UUID table, the settings frames and
 * the choice of scan candidates, which reads the same advertisement payload.
 */
#include "BrimstowKit/Base/ProtocolError.h"
#include "BrimstowKit/CameraLink/BluetoothRecords.h"
#include "BrimstowKit/CameraLink/CameraBLE.h"
#include "BrimstowKit/CameraLink/CameraInfo.h"
#include "BrimstowKit/CameraLink/CameraList.h"
#include "BrimstowKit/CameraLink/SonyUUID.h"
#include "BrimstowKit/Values/SSHCredentials.h"
#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <thread>

using namespace kit;

namespace {

// QByteArray::fromHex skips characters that are not hex digits, so the blanks in some expected
// frames below do no harm.
QByteArray hex(const char* digits)
{
    return QByteArray::fromHex(digits);
}

const QDateTime at = QDateTime::fromMSecsSinceEpoch(1'700'000'000'000, Qt::UTC);

} // namespace

TEST(BatteryRecord, LengthsPercentAndPowerSource)
{
    // Fourteen bytes are the least a reading needs. The percentage is the big-endian number in
    // bytes 10 to 13, so 0x55 at the end gives 85; with no byte for the power source, pluggedIn
    // stays empty.
    EXPECT_FALSE(parseBatteryReading(hex("00000000000000000000000000"), at)); // 13 bytes
    const std::optional<BatteryReading> fourteen = parseBatteryReading(hex("0000000000000000000000000055"), at);
    ASSERT_TRUE(fourteen);
    EXPECT_EQ(fourteen->percent, 85);
    EXPECT_FALSE(fourteen->pluggedIn);
    EXPECT_EQ(fourteen->readAt, at);
    // The value is taken as unsigned and is not limited to 100. Together with the -3 in the JSON
    // test, this needs a percent field that is signed and wider than 32 bits.
    EXPECT_EQ(parseBatteryReading(hex("00000000000000000000ffffffff"), at)->percent, 4294967295);

    // Byte 18 tells the power source: 2 is plugged in, 1 is on battery, and other values leave it
    // unknown instead of guessing false.
    const std::pair<const char*, std::optional<bool>> sources[] = {
        {"02", true}, {"01", false}, {"00", std::nullopt}, {"03", std::nullopt}};
    for (const auto& [source, plugged] : sources) {
        const QByteArray record = hex("000000000000000000000000003200000000") + hex(source) + hex("ff");
        // The same record cut right after the source byte: 19 bytes are enough to read it, and a
        // twentieth changes nothing.
        const QByteArray nineteen = record.first(18) + hex(source);
        EXPECT_EQ(parseBatteryReading(nineteen, at)->pluggedIn, plugged) << source;
        EXPECT_EQ(parseBatteryReading(record, at)->pluggedIn, plugged) << source;
    }
}

TEST(BatteryRecord, JSONLeavesOutAnAbsentPowerSourceAndReadsBack)
{
    const BatteryReading without {85, std::nullopt, at};
    const nlohmann::json json = without;
    EXPECT_FALSE(json.contains("pluggedIn"));
    // JSON counts readAt in seconds from a later starting point than Unix time: 1700000000 -
    // 978307200 = 721692800.
    EXPECT_DOUBLE_EQ(json.at("readAt").get<double>(), 1'700'000'000.0 - 978'307'200.0);
    EXPECT_EQ(json.get<BatteryReading>(), without);
    const BatteryReading with {-3, false, at};
    EXPECT_EQ(nlohmann::json(with).get<BatteryReading>(), with);
    // An explicit null reads like an absent key, while percent and readAt must be present and be
    // numbers.
    EXPECT_EQ(
        nlohmann::json::parse(R"({"percent": 5, "pluggedIn": null, "readAt": 0})").get<BatteryReading>().pluggedIn,
        std::nullopt);
    for (const char* text : {R"({"readAt": 0})", R"({"percent": 5})", R"({"percent": "5", "readAt": 0})",
                             R"({"percent": 5, "readAt": "0"})"}) {
        EXPECT_ANY_THROW(nlohmann::json::parse(text).get<BatteryReading>()) << text;
    }
}

TEST(AdvertisementRecord, HeaderItemsAndPayload)
{
    // Six bytes are a whole header with no items: the third byte is the version, and the flags
    // stay false or, for waking, unset.
    const std::optional<AdvertisementState> bare = parseAdvertisement(hex("030005000000"));
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->protocolVersion, 5);
    EXPECT_FALSE(bare->poweredOn || bare->remotePowerEnabled || bare->wifiHandoverSupported || bare->pairingMode);
    EXPECT_FALSE(bare->wokenOverBluetooth);
    EXPECT_EQ(bare->payload, hex("030005000000"));
    // In turn: a wrong second byte, a wrong first byte, one byte too short, and no data.
    for (const char* refused : {"030105000000", "040005000000", "0300050000", ""}) {
        EXPECT_FALSE(parseAdvertisement(hex(refused))) << refused;
    }

    struct Case {
        const char* items;
        bool poweredOn, remotePower, handover, pairing;
        std::optional<bool> woken;
    };
    // Items are three bytes: a tag, a flag byte and one more. Under tag 21, 0x40 is power, 0x80
    // remote power and 0x20 handover, so c0 sets the first two. Under tag 22, 0x40 is pairing.
    // Under tag 23, 20 gives not woken, while 60 and 00 both give woken; without that tag the
    // answer is unset.
    const Case cases[] = {
        {"214000232000", true, false, false, false, false},
        {"21c000", true, true, false, false, std::nullopt},
        {"212000", false, false, true, false, std::nullopt},
        {"236000", false, false, false, false, true},
        {"230000", false, false, false, false, true},
        {"224000", false, false, false, true, std::nullopt},
        {"214000210000", false, false, false, false, std::nullopt}, // the second power item wins
        {"2140", false, false, false, false, std::nullopt},         // an incomplete item is ignored
        {"ff4000", false, false, false, false, std::nullopt},
    };
    for (const Case& c : cases) {
        const QByteArray data = hex("030005000000") + hex(c.items);
        const std::optional<AdvertisementState> state = parseAdvertisement(data);
        ASSERT_TRUE(state) << c.items;
        EXPECT_EQ(state->poweredOn, c.poweredOn) << c.items;
        EXPECT_EQ(state->remotePowerEnabled, c.remotePower) << c.items;
        EXPECT_EQ(state->wifiHandoverSupported, c.handover) << c.items;
        EXPECT_EQ(state->pairingMode, c.pairing) << c.items;
        EXPECT_EQ(state->wokenOverBluetooth, c.woken) << c.items;
        EXPECT_EQ(state->payload, data) << c.items;
    }
}

TEST(CameraStatusRecord, ItemsAndTheirLengths)
{
    // An item is a length byte, a two-byte tag and its values, the length counting tag and values.
    // In 0200050400010200 the first item (length 2, tag 0005) is stepped over, and the second
    // (length 4, tag 0001) gives {2, 0}. A record without tag 0001 gives no status and is not an
    // error.
    const std::pair<const char*, std::optional<WiFiStatus>> decoded[] = {
        {"0400010200", WiFiStatus {2, 0}}, {"0200050400010200", WiFiStatus {2, 0}},
        {"0300020709", std::nullopt},      {"", std::nullopt},
        {"0400010907", WiFiStatus {9, 7}}, {"04000103020400010000", WiFiStatus {3, 2}}, // the first status item decides
    };
    for (const auto& [record, status] : decoded) {
        EXPECT_EQ(parseCameraStatus(hex(record)), status) << record;
    }
    EXPECT_TRUE(parseCameraStatus(hex("0400010200"))->isStarted());
    EXPECT_TRUE((WiFiStatus {1, 2}).hasFailed());
    EXPECT_FALSE((WiFiStatus {2, 1}).hasFailed());

    // The refusals differ: 03000102 is a well-formed item with one status value instead of two,
    // while the others have a length below the two tag bytes or beyond the end of the record.
    const std::pair<const char*, const char*> refused[] = {
        {"03000102", "Incomplete Wi-Fi status record."},
        {"010000", "Invalid camera status record length."},
        {"0500010200", "Invalid camera status record length."},
        {"ff0001020000", "Invalid camera status record length."},
        {"02000504000102", "Invalid camera status record length."}, // the second item runs past the end
    };
    for (const auto& [record, message] : refused) {
        try {
            parseCameraStatus(hex(record));
            ADD_FAILURE() << "accepted " << record;
        } catch (const ProtocolError& error) {
            EXPECT_EQ(error.message(), QString::fromLatin1(message)) << record;
        }
    }
}

TEST(WiFiCredentialRecord, LengthPaddingAndASCII)
{
    // The first byte counts the bytes after it, two more are skipped unchecked, and the rest is
    // text. Zeros are cut from the end only: 41 00 42 00 00 keeps its inner NUL and becomes three
    // characters.
    const std::pair<const char*, QString> decoded[] = {
        {"0700004142430000", "ABC"},
        {"0400000000", ""},
        {"0700004100420000", QStringLiteral("A") + QChar(0) + QStringLiteral("B")},
        {"037f7f7f", QStringLiteral("\x7f")},
    };
    for (const auto& [record, text] : decoded) {
        EXPECT_EQ(parseWiFiCredential(hex(record)), text) << record;
    }
    // 06 stands before seven bytes, so the count is wrong. 020000 counts correctly but has no room
    // for text, which is refused, unlike text made of padding alone.
    const std::pair<const char*, const char*> refused[] = {
        {"0600004142430000", "Invalid Wi-Fi credential record length."},
        {"020000", "Invalid Wi-Fi credential record length."},
        {"", "Invalid Wi-Fi credential record length."},
        {"ff000041", "Invalid Wi-Fi credential record length."},
        {"040000c341", "Wi-Fi credential is not ASCII."},
    };
    for (const auto& [record, message] : refused) {
        try {
            parseWiFiCredential(hex(record));
            ADD_FAILURE() << "accepted " << record;
        } catch (const ProtocolError& error) {
            EXPECT_EQ(error.message(), QString::fromLatin1(message)) << record;
        }
    }
}

TEST(HexBytes, TwoLowerCaseDigitsEach)
{
    EXPECT_TRUE(hexBytes({}).isEmpty());
    EXPECT_EQ(hexBytes(hex("0a")), QStringList {"0a"});
    EXPECT_EQ(hexBytes(hex("ff")), QStringList {"ff"});
    EXPECT_EQ(hexBytes(hex("0A1B00")).join(QString()), "0a1b00");
    EXPECT_EQ(hexText(hex("0A1B00")), "0a1b00");
}

TEST(SSHLoginRecord, ThreeTextsWithinTheRecord)
{
    // After four header bytes come user, password and fingerprint, each behind its own length
    // byte. The last literal is split because "\x02f" would be read as a single hex escape.
    const QByteArray login = hex("0d000000") + "\x04user" + "\x06secret"
        + "\x02"
          "fp";
    const std::optional<SSHCredentials> credentials = parseSSHLogin(login);
    ASSERT_TRUE(credentials);
    EXPECT_EQ(*credentials, (SSHCredentials {"user", "secret", "fp"}));
    EXPECT_EQ(parseSSHLogin(login + "trailing"), credentials);
    // A byte that is not valid UTF-8 does not refuse the login; it becomes the replacement
    // character in the text.
    EXPECT_EQ(parseSSHLogin(hex("05000000")
                            + "\x01u\x01p\x02\xff"
                              "f")
                  ->fingerprint,
              QString(QChar::ReplacementCharacter) + "f");

    const QByteArray refused[] = {
        {},
        hex("000000"),
        hex("04000000") + "\x01u",              // first byte not below the length
        hex("01000000") + "\x04user\x06secret", // two texts
        hex("0100000004757365720002667000"),    // an empty text
        hex("01000000")
            + "\x04user\x06secret\x09"
              "fp", // runs past the end
        hex("01000000") + "\x05user",
    };
    for (const QByteArray& record : refused) {
        EXPECT_FALSE(parseSSHLogin(record)) << record.toHex().toStdString();
    }
}

TEST(ServiceTable, UUIDsAndErrorTexts)
{
    EXPECT_EQ(SonyUUID::CC10(), SonyUUID::characteristic(u"CC10"));
    EXPECT_EQ(SonyUUID::CC10(), SonyUUID::characteristic(u"cc10"));
    EXPECT_EQ(uuidText(SonyUUID::CC10()), "0000CC10-0000-1000-8000-00805F9B34FB");
    EXPECT_EQ(uuidText(SonyUUID::serviceDD()), "8000DD00-DD00-FFFF-FFFF-FFFFFFFFFFFF");
    // Too few digits, or letters that are not hex, give a null UUID.
    EXPECT_TRUE(SonyUUID::characteristic(u"CC1").isNull());
    EXPECT_TRUE(SonyUUID::characteristic(u"CCXZ").isNull());

    // Both threads must get the address of one shared object. The joins come before the
    // comparison, so both slots have been written by then.
    const QUuid* seen[2] = {};
    std::thread first([&] { seen[0] = &SonyUUID::EE03(); });
    std::thread second([&] { seen[1] = &SonyUUID::EE03(); });
    first.join();
    second.join();
    EXPECT_EQ(seen[0], seen[1]);

    EXPECT_EQ(PairingLost().message(), "The camera no longer has this computer's pairing.");
    EXPECT_EQ(PairingNotConfirmed().message(), "The camera did not confirm the pairing.");
}

TEST(SettingsFrame, TheThreeFramesTheCameraIsSent)
{
    // The first byte counts the rest of the frame: 12 fixed bytes plus the payload, so 12 + 5 = 17
    // is 0x11 here, and an empty payload gives 0x0C. The second argument lands in the ninth byte.
    EXPECT_EQ(settingsFrame(hex("4002"), 0x01, "CAApp"), hex("1140020101000000010100000043414170 70"));
    EXPECT_EQ(settingsFrame(hex("0001"), 0x13, {}), hex("0C0001010100000013010000 00"));
    EXPECT_EQ(settingsFrame(hex("4001"), 0x15, hex("01")), hex("0D40010101000000150100000001"));
}

TEST(ScanCandidate, NameAndPairingMode)
{
    // Scan data starts with two identifying bytes, and the advertisement follows them. With 2e01
    // in front, or with nothing after 2d01, the same search finds no pairing camera.
    const QByteArray pairing = hex("2d01") + hex("030005000000224000");
    struct Case {
        QString localName, deviceName;
        std::optional<QByteArray> data;
        QString wanted;
        bool pairingOnly, matches;
    };
    // The wanted name may stand anywhere in the advertised one, but letter case counts, and an
    // empty wanted name fits all devices. The device name is used only if no name is advertised.
    // With pairingOnly, name and pairing flag must both fit.
    const Case cases[] = {
        {"ILCE-7M4 camera", "", std::nullopt, "ILCE-7M4", false, true},
        {"ilce-7m4", "", std::nullopt, "ILCE-7M4", false, false},
        {"", "ILCE-7M4", std::nullopt, "7M4", false, true},
        {"Other", "ILCE-7M4", std::nullopt, "7M4", false, false}, // the advertised name comes first
        {"", "", std::nullopt, "", false, true},
        {"", "", pairing, "", true, true},
        {"", "", hex("2d01") + hex("030005000000220000"), "", true, false},
        {"", "", hex("2e01") + hex("030005000000224000"), "", true, false},
        {"", "", hex("2d01"), "", true, false},
        {"", "", std::nullopt, "", true, false},
        {"Phone", "", pairing, "ILCE", true, false},
    };
    for (const Case& c : cases) {
        const BluetoothAdvertisement advertisement {QUuid::createUuid(), c.localName, c.deviceName, c.data};
        EXPECT_EQ(isCandidate(advertisement, c.wanted, c.pairingOnly), c.matches)
            << c.localName.toStdString() << "/" << c.wanted.toStdString() << "/" << c.pairingOnly;
    }
}
