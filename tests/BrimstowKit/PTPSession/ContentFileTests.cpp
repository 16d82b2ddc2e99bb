/*
 * Checks how a path sent by the camera is reduced to a relative one or refused, how a ContentFile
 * survives the way through JSON, and how file extensions are read. The cases need no files or
 * camera, since the functions work on values alone.
 */
#include "BrimstowKit/CameraLink/ProtocolError.h"
#include "BrimstowKit/PTPSession/ContentFile.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace kit;

TEST(SafePathComponents, CleansAndRefuses)
{
    // Empty parts and parts ending in a colon are dropped, so /store:/A:/DCIM/X.JPG/ leaves
    // DCIM/X.JPG. Two dots inside a name are harmless.
    const std::pair<QString, QString> accepted[] = {
        {"DCIM/100MSDCF/DSC00001.JPG", "DCIM/100MSDCF/DSC00001.JPG"},
        {"C:/DCIM//100MSDCF/DSC00001.JPG", "DCIM/100MSDCF/DSC00001.JPG"},
        {"/store:/A:/DCIM/X.JPG/", "DCIM/X.JPG"},
        {"a..b/c.d", "a..b/c.d"},
    };
    for (const auto& [path, safe] : accepted)
        EXPECT_EQ(safePathComponents(path), safe) << path.toStdString();

    // A part that is just dots or holds a backslash is refused, not repaired, and so is a path of
    // which nothing is left, such as C:/.
    const QString refused[] = {"DCIM/../etc/passwd", "./X.JPG", "DCIM\\X.JPG", "DCIM/a\\b/X", "///", "",
                               "C:/"};
    for (const QString& path : refused) {
        try {
            safePathComponents(path);
            ADD_FAILURE() << "accepted " << path.toStdString();
        } catch (const ProtocolError& error) {
            EXPECT_EQ(error.message(), "Camera returned an invalid file path: " + path + ".");
        }
    }
}

TEST(ContentFileCoding, AllEightKeysRoundTripAndAreRequired)
{
    // Values above the signed 64-bit range would show a detour through a signed or floating-point
    // number.
    ContentFile file{"DCIM/X.ARW", 1ull << 40, 0xb101, 0xff00000100000005ull, 2, 5,
                     1'700'000'000'000ull, UINT64_MAX};
    const nlohmann::json json = file;
    EXPECT_EQ(json.size(), 8u);
    EXPECT_EQ(json.at("uniqueID").get<uint64_t>(), 0xff00000100000005ull);
    EXPECT_EQ(json.get<ContentFile>(), file);
    EXPECT_EQ(qHash(file), qHash(json.get<ContentFile>()));

    for (const char* key : {"path", "size", "format", "uniqueID", "slot", "contentID", "created",
                            "local"}) {
        nlohmann::json missing = json;
        missing.erase(key);
        EXPECT_THROW(missing.get<ContentFile>(), nlohmann::json::exception) << key;
    }
}

TEST(ContentFileExtensions, UpperExtensionAndMP4)
{
    EXPECT_EQ(upperExtension(u"A/clip.mp4"), "MP4");
    EXPECT_EQ(upperExtension(u"A/noext"), "");
    EXPECT_TRUE(hasMP4Extension(u"C0001.Mp4"));
    // Just the last suffix counts.
    EXPECT_FALSE(hasMP4Extension(u"C0001.mp4.xml"));
}
