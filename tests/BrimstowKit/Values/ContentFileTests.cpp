/*
 * Checks how a camera's file path is cleaned or refused, and how a ContentFile goes to JSON and
 * back without any change of value. The path tests compare the cleaned text or the exact error
 * message. The JSON tests start from one valid object, spoil a single member in a fresh copy and
 * expect the conversion to throw. The last test covers the extension taken from a path.
 */
#include "BrimstowKit/Base/ProtocolError.h"
#include "BrimstowKit/Values/ContentFile.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace kit;

TEST(SafePathComponents, CleansAndRefuses)
{
    // Traced: "/store:/A:/DCIM/X.JPG/" splits at the slashes, its empty parts and the parts ending
    // in a colon are dropped, and DCIM/X.JPG is left. Two dots inside a longer name, as in "a..b",
    // are ordinary text.
    const std::pair<QString, QString> accepted[] = {
        {"DCIM/100MSDCF/DSC00001.JPG", "DCIM/100MSDCF/DSC00001.JPG"},
        {"C:/DCIM//100MSDCF/DSC00001.JPG", "DCIM/100MSDCF/DSC00001.JPG"},
        {"/store:/A:/DCIM/X.JPG/", "DCIM/X.JPG"},
        {"a..b/c.d", "a..b/c.d"},
    };
    for (const auto& [path, safe] : accepted)
        EXPECT_EQ(safePathComponents(path), safe) << path.toStdString();

    // A path read from an index rather than from the camera (whose path field ends at its first
    // zero byte) may hold a NUL, which would end the name the system sees.
    const QString refused[] = {"DCIM/../etc/passwd",
                               "./X.JPG",
                               "DCIM\\X.JPG",
                               "DCIM/a\\b/X",
                               "///",
                               "",
                               "C:/",
                               QString("DCIM/..") + QChar(u'\0') + "/X.JPG",
                               QString("X.JPG") + QChar(u'\0'),
                               QString("C:/") + QChar(u'\0')};
    // "///", "" and "C:/" are refused because cleaning leaves no component at all; the caller gets
    // an error instead of an empty path.
    for (const QString& path : refused) {
        try {
            safePathComponents(path);
            ADD_FAILURE() << "accepted " << path.toUtf8().toStdString();
        } catch (const ProtocolError& error) {
            // The message carries the path as it came in, not a cleaned form, and the comparison
            // runs past an embedded NUL.
            EXPECT_EQ(error.message(), "Camera returned an invalid file path: " + path + ".");
        }
    }
}

TEST(ContentFileCoding, AllEightKeysRoundTripAndAreRequired)
{
    // The size needs more than 32 bits and uniqueID has its top bit set, so a trip through a
    // 32-bit, signed or floating-point number would show as a difference.
    ContentFile file {"DCIM/X.ARW", 1ull << 40, 0xb101, 0xff00000100000005ull, 2, 5, 1'700'000'000'000ull, UINT64_MAX};
    const nlohmann::json json = file;
    EXPECT_EQ(json.size(), 8u);
    EXPECT_EQ(json.at("uniqueID").get<uint64_t>(), 0xff00000100000005ull);
    EXPECT_EQ(json.get<ContentFile>(), file);
    // Equal values must hash equally, or a QHash would not find the file again after a reload.
    EXPECT_EQ(qHash(file), qHash(json.get<ContentFile>()));

    for (const char* key : {"path", "size", "format", "uniqueID", "slot", "contentID", "created", "local"}) {
        nlohmann::json missing = json;
        missing.erase(key);
        EXPECT_THROW(missing.get<ContentFile>(), nlohmann::json::exception) << key;
    }
}

TEST(ContentFileCoding, NumbersMustFitTheirFields)
{
    const nlohmann::json good = ContentFile {"DCIM/X.ARW", 1, 2, 3, 4, 5, 6, 7};
    // Each member with a value it cannot hold: nothing is read as another number.
    const std::pair<const char*, nlohmann::json> refused[] = {
        {"size", -1},
        {"size", 1.5},
        {"size", true},
        {"size", "5"},
        {"format", 4'294'967'296ull},
        {"slot", 4'294'967'296ull},
        {"contentID", -1},
        {"uniqueID", 2.0},
        {"created", -1'700'000'000'000},
        {"local", false},
    };
    // A plain cast would turn -1 into UINT64_MAX, 1.5 into 1 and 4294967296 into 0 in a 32-bit
    // field. Each of these has to throw instead.
    for (const auto& [key, value] : refused) {
        nlohmann::json json = good;
        json[key] = value;
        EXPECT_THROW(json.get<ContentFile>(), nlohmann::json::exception) << key << " " << value.dump();
    }
    // The largest values of each field, also as parsed from text, read back as they are.
    const auto widest = nlohmann::json::parse(
        R"({"path":"A","size":18446744073709551615,"format":4294967295,"uniqueID":18446744073709551615,)"
        R"("slot":4294967295,"contentID":4294967295,"created":18446744073709551615,"local":0})");
    EXPECT_EQ(widest.get<ContentFile>(),
              (ContentFile {"A", UINT64_MAX, UINT32_MAX, UINT64_MAX, UINT32_MAX, UINT32_MAX, UINT64_MAX, 0}));
    // nlohmann keeps signed and unsigned integers as different types, so the range check has to
    // look at the value and not refuse the signed type.
    nlohmann::json signedValue = good;
    signedValue["size"] = int64_t(9); // a signed number that is not negative is fine
    EXPECT_EQ(signedValue.get<ContentFile>().size, 9u);
}

TEST(ContentFileExtensions, UpperExtensionAndMP4)
{
    EXPECT_EQ(upperExtension(u"A/clip.mp4"), "MP4");
    EXPECT_EQ(upperExtension(u"A/noext"), "");
    // Case is ignored and the last extension decides: "C0001.mp4.xml" is an XML file.
    EXPECT_TRUE(hasMP4Extension(u"C0001.Mp4"));
    EXPECT_FALSE(hasMP4Extension(u"C0001.mp4.xml"));
}
