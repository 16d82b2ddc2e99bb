/*
 * Checks how a flat camera listing becomes shots, starting with the hash, version and path helpers
 * and ending with the grouped items. A file's extension gives its version, and its slot and
 * content ID decide which shot it joins. The shot's key joins its earliest created time to the
 * name of its primary file, and the hash of that key is its id. Later tests cover the order of
 * shots, their derived properties and the shared maps behind their copies.
 */
#include "BrimstowKit/Values/CameraItem.h"
#include "BrimstowKit/Values/Fnv1a64.h"
#include "BrimstowKit/Values/PathText.h"
#include "BrimstowKit/Values/SyncFormat.h"
#include "BrimstowKit/Values/Version.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>

using namespace kit;

namespace {

// Makes a listing entry from the fields that grouping and ordering are tested on. The size is
// fixed at 100, which the copy test relies on when it changes a size to 7.
ContentFile file(const QString& path, uint32_t slot, uint32_t contentID, uint64_t created, uint64_t local)
{
    ContentFile f;
    f.path = path;
    f.size = 100;
    f.slot = slot;
    f.contentID = contentID;
    f.created = created;
    f.local = local;
    return f;
}

} // namespace

TEST(Fnv1a64, KnownValues)
{
    struct Case {
        QString text;
        uint64_t hash;
    };
    // Empty text gives the starting value, as no byte is mixed in. Each byte is combined by
    // exclusive or and then multiplied by the prime, with the product wrapping at 64 bits. Hashing
    // "é" as Latin-1 would mix in the single byte e9 and give another number.
    const Case cases[] = {
        {QString(), 0xcbf29ce484222325ull},
        {QStringLiteral("a"), 0xaf63dc4c8601ec8cull},
        {QStringLiteral("foobar"), 0x85944171f73967e8ull},
        // Hashed as UTF-8: "é" is the two bytes c3 a9.
        {QStringLiteral("\u00e9"), ((0xcbf29ce484222325ull ^ 0xc3) * 0x100000001b3ull ^ 0xa9) * 0x100000001b3ull},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fnv1a64(c.text), c.hash) << c.text.toStdString();
    EXPECT_EQ(CameraItem::idFor(QStringLiteral("foobar")), 0x85944171f73967e8ull);
    EXPECT_EQ(CameraItem(QStringLiteral("a"), false, QString()).id, 0xaf63dc4c8601ec8cull);
}

TEST(VersionText, RawValuesAndExtensions)
{
    EXPECT_EQ(versionFromRaw(u"raw"), Version::raw);
    EXPECT_EQ(versionFromRaw(u"still"), Version::still);
    EXPECT_EQ(versionFromRaw(u"video"), Version::video);
    EXPECT_EQ(versionFromRaw(u"RAW"), std::nullopt);
    EXPECT_EQ(versionFromRaw(u""), std::nullopt);
    // The same from a database's UTF-8 bytes.
    const std::pair<QByteArrayView, std::optional<Version>> bytes[] = {
        {"raw", Version::raw}, {"still", Version::still},    {"video", Version::video},
        {"RAW", std::nullopt}, {"raw ", std::nullopt},       {"", std::nullopt},
        {{}, std::nullopt},    {"r\xc3\xa1w", std::nullopt}, {QByteArrayView("raw\0", 4), std::nullopt},
    };
    // The length of the view counts: "raw" plus a zero byte is four bytes and matches nothing. A
    // null view is handled like an empty one.
    for (const auto& [utf8, version] : bytes)
        EXPECT_EQ(versionFromRaw(utf8), version) << utf8.toByteArray().toStdString();

    // The lookup expects upper case. A caller holding a path as the camera spelled it must fold
    // the extension first, or "dsc01234.jpg" would get no version.
    const std::pair<const char16_t*, std::optional<Version>> extensions[] = {
        {u"ARW", Version::raw},   {u"HIF", Version::still},  {u"HEIF", Version::still},
        {u"JPG", Version::still}, {u"JPEG", Version::still}, {u"MP4", Version::video},
        {u"jpg", std::nullopt},   {u"MOV", std::nullopt},    {u"", std::nullopt},
    };
    for (const auto& [extension, version] : extensions)
        EXPECT_EQ(versionFromFileExtension(extension), version) << QString::fromUtf16(extension).toStdString();

    EXPECT_EQ(nlohmann::json(Version::still), "still");
    EXPECT_EQ(nlohmann::json("video").get<Version>(), Version::video);
    // Unknown text throws here, where versionFromRaw gives nullopt, so a bad JSON value cannot
    // pass as a missing version.
    EXPECT_THROW(nlohmann::json("Video").get<Version>(), nlohmann::json::exception);
}

TEST(SyncFormatText, VersionsOfEachFormat)
{
    // Video belongs to all three formats, so the choice between them decides just about raw and
    // still.
    EXPECT_EQ(versions(SyncFormat::raw), (std::set<Version> {Version::raw, Version::video}));
    EXPECT_EQ(versions(SyncFormat::both), (std::set<Version> {Version::raw, Version::still, Version::video}));
    EXPECT_EQ(versions(SyncFormat::still), (std::set<Version> {Version::still, Version::video}));
    EXPECT_EQ(syncFormatFromRaw(u"both"), SyncFormat::both);
    EXPECT_EQ(syncFormatFromRaw(u"Both"), std::nullopt);
    EXPECT_EQ(nlohmann::json(SyncFormat::raw), "raw");
    EXPECT_THROW(nlohmann::json("all").get<SyncFormat>(), nlohmann::json::exception);
}

TEST(PathTextOperations, ComponentsAndExtensions)
{
    struct Case {
        QString path, last, extension, withoutExtension;
    };
    const Case cases[] = {
        {"DCIM/100MSDCF/DSC01234.JPG", "DSC01234.JPG", "JPG", "DCIM/100MSDCF/DSC01234"},
        {"A/b.tar.gz", "b.tar.gz", "gz", "A/b.tar"},
        {"A.B/c", "c", "", "A.B/c"},
        {"A/.hidden", ".hidden", "", "A/.hidden"},
        {"A/._X.JPG", "._X.JPG", "JPG", "A/._X"},
        {"name.", "name.", "", "name"},
        {"dir/", "dir", "", "dir"},
        {"", "", "", ""},
    };
    // A dot in a folder name does not count, so "A.B/c" has no extension. A leading dot starts a
    // hidden name, but "._X.JPG" has a second dot and so has an extension. "name." has an empty
    // extension, yet its dot is removed. A trailing slash is ignored, so "dir/" ends in "dir".
    for (const Case& c : cases) {
        EXPECT_EQ(lastPathComponent(c.path), c.last) << c.path.toStdString();
        EXPECT_EQ(pathExtension(c.path), c.extension) << c.path.toStdString();
        EXPECT_EQ(deletingPathExtension(c.path), c.withoutExtension) << c.path.toStdString();
    }
}

TEST(CameraItemGroup, GroupsBySlotAndContentID)
{
    // One row per listing: the files, then the expected shots as key -> versions.
    struct Case {
        const char* what;
        QList<ContentFile> listing;
        QList<std::pair<QString, std::set<Version>>> shots;
    };
    // In the first row the created times 2000 and 1000 give the prefix 1000. In the third the
    // video supplies the earlier time, 500, while the still supplies the name, which gives
    // 500-DSC09999.
    const Case cases[] = {
        {"raw and JPEG of one content make one shot named after the still",
         {file("DCIM/DSC00001.ARW", 1, 5, 2000, 3000), file("DCIM/DSC00001.JPG", 1, 5, 1000, 3000)},
         {{"1000-DSC00001", {Version::raw, Version::still}}}},
        {"equal names with different content ids or slots stay apart",
         {file("DCIM/DSC00001.JPG", 1, 5, 1000, 3000), file("DCIM/DSC00001.JPG", 1, 6, 1000, 2000),
          file("DCIM/DSC00001.JPG", 2, 5, 1000, 1000)},
         {{"1000-DSC00001", {Version::still}},
          {"1000-DSC00001", {Version::still}},
          {"1000-DSC00001", {Version::still}}}},
        {"different names in one content make one shot named after its still",
         {file("DCIM/C0001.MP4", 1, 7, 500, 900), file("DCIM/DSC09999.HIF", 1, 7, 600, 900)},
         {{"500-DSC09999", {Version::still, Version::video}}}},
        {"hidden files and unknown types are skipped, lower-case jpg counts",
         {file("DCIM/._DSC00001.JPG", 1, 1, 1, 1), file("DCIM/INFO.XML", 1, 1, 1, 1),
          file("DCIM/C0001.MOV", 1, 1, 1, 1), file("DCIM/dsc01234.jpg", 1, 1, 7, 7)},
         {{"7-dsc01234", {Version::still}}}},
        {"a video alone", {file("M4ROOT/CLIP/C0002.MP4", 1, 9, 42, 42)}, {{"42-C0002", {Version::video}}}},
        {"an empty listing", {}, {}},
    };
    for (const Case& c : cases) {
        const QList<CameraItem> shots = CameraItem::group(c.listing);
        // This has to stop the test on a mismatch, because the loop below uses one index for both
        // lists.
        ASSERT_EQ(shots.size(), c.shots.size()) << c.what;
        for (qsizetype i = 0; i < shots.size(); ++i) {
            EXPECT_EQ(shots[i].key, c.shots[i].first) << c.what;
            EXPECT_EQ(shots[i].versions(), c.shots[i].second) << c.what;
            // Equal keys give equal ids: the three shots keyed 1000-DSC00001 share one id although
            // they are separate items.
            EXPECT_EQ(shots[i].id, fnv1a64(shots[i].key)) << c.what;
            // Grouping sees nothing but the listing, so a shot starts as being on the card, with
            // no local paths and no camera.
            EXPECT_TRUE(shots[i].onCard) << c.what;
            EXPECT_TRUE(shots[i].localPaths.empty()) << c.what;
            EXPECT_TRUE(shots[i].camera.isEmpty()) << c.what;
        }
    }
}

TEST(CameraItemGroup, LaterFileOfOneVersionWinsAndOrderIsNewestFirst)
{
    // The first two files share slot, content ID and version, so the second takes the first one's
    // place. The replaced file's created time, 10, no longer counts, and the key becomes
    // 20-DSC00002. The other shot comes first because its local time is 300 against 100.
    const auto shots = CameraItem::group({
        file("A/DSC00001.JPG", 1, 1, 10, 100),
        file("A/DSC00002.JPG", 1, 1, 20, 100),
        file("A/DSC00003.JPG", 1, 2, 30, 300),
    });
    ASSERT_EQ(shots.size(), 2);
    EXPECT_EQ(shots[0].key, "30-DSC00003");
    EXPECT_EQ(shots[1].files.at(Version::still).path, "A/DSC00002.JPG");
    EXPECT_EQ(shots[1].key, "20-DSC00002");
}

TEST(CameraItemOrder, EqualLocalTimesCompareKeysAsText)
{
    // With equal local times the greater key goes first, compared as text: "9-A" is greater than
    // "10-A" because '9' is greater than '1'. A numeric comparison would put 10 first.
    CameraItem nine(QStringLiteral("9-A"), true, {});
    CameraItem ten(QStringLiteral("10-A"), true, {});
    nine.files[Version::raw] = file("9.ARW", 1, 1, 9, 50);
    ten.files[Version::raw] = file("10.ARW", 1, 2, 10, 50);
    EXPECT_TRUE(CameraItem::shotOrder(nine, ten));
    EXPECT_FALSE(CameraItem::shotOrder(ten, nine));
    // A shot must not come before itself, since std::sort needs a strict order.
    EXPECT_FALSE(CameraItem::shotOrder(nine, nine));

    CameraItem newer(QStringLiteral("1-A"), true, {});
    newer.files[Version::raw] = file("1.ARW", 1, 3, 1, 51);
    // Local time is compared before the key: 51 beats 50 although "1-A" is the smaller text.
    EXPECT_TRUE(CameraItem::shotOrder(newer, nine));
}

TEST(CameraItemProperties, LabelsNamesAndTimes)
{
    // A shot without files still answers: no primary file, an empty name, time 0 and the label
    // HEIF.
    CameraItem empty(QStringLiteral("k"), false, {});
    EXPECT_EQ(empty.primaryFile(), nullptr);
    EXPECT_EQ(empty.name(), "");
    EXPECT_EQ(empty.localTime(), 0u);
    EXPECT_EQ(empty.createdTime(), 0u);
    EXPECT_EQ(empty.stillFormatLabel(), "HEIF");
    EXPECT_EQ(empty.localDate(), QDateTime::fromMSecsSinceEpoch(0, gmtTimeZone()));
    // No times at all gives nullopt here, while localTime and createdTime turn that into 0.
    EXPECT_EQ(minimumTime({}), std::nullopt);
    EXPECT_EQ(minimumTime({5, 3, 9}), 3u);

    CameraItem rawOnly(QStringLiteral("r"), true, {});
    rawOnly.files[Version::raw] = file("A/DSC1.ARW", 1, 1, 5, 6);
    EXPECT_EQ(rawOnly.stillFormatLabel(), "HEIF");
    EXPECT_FALSE(rawOnly.isVideo());

    CameraItem jpeg = rawOnly;
    // The still is the primary file, ahead of raw and video. The two times are separate minimums
    // over the three files: created is the least of 5, 4 and 7, local the least of 6, 8 and 2, so
    // they come from different files.
    jpeg.files[Version::still] = file("A/DSC1.jpeg", 1, 1, 4, 8);
    jpeg.files[Version::video] = file("A/DSC1.MP4", 1, 1, 7, 2);
    EXPECT_EQ(jpeg.stillFormatLabel(), "JPEG");
    EXPECT_TRUE(jpeg.isVideo());
    EXPECT_EQ(jpeg.primaryFile()->path, "A/DSC1.jpeg");
    EXPECT_EQ(jpeg.name(), "DSC1");
    EXPECT_EQ(jpeg.createdTime(), 4u);
    EXPECT_EQ(jpeg.localTime(), 2u);
    EXPECT_NE(jpeg, rawOnly);

    CameraItem heif(QStringLiteral("h"), true, {});
    heif.files[Version::still] = file("A/DSC2.HIF", 1, 1, 5, 1'700'000'000'123ull);
    EXPECT_EQ(heif.stillFormatLabel(), "HEIF");
    CameraItem damaged(QStringLiteral("d"), true, {});
    // UINT64_MAX does not fit the signed milliseconds that QDateTime takes. localTime returns it
    // unchanged, and localDate must simply return.
    damaged.files[Version::raw] = file("A/D.ARW", 1, 1, UINT64_MAX, UINT64_MAX);
    EXPECT_EQ(damaged.localTime(), UINT64_MAX);
    damaged.localDate(); // a time no date can hold is no fault of the caller
    // The camera's wall clock is shown as it reads, in GMT.
    EXPECT_EQ(heif.localDate().toTimeZone(gmtTimeZone()).toString("yyyy-MM-dd HH:mm:ss.zzz").toStdString(),
              "2023-11-14 22:13:20.123");
}

// A copy of a shot shares its files and paths: a change through either copy, by each way a map is
// changed, reaches that copy alone.
TEST(CameraItemCopies, ChangeOnlyTheCopyChanged)
{
    // Made apart from the copies, so that comparing with it compares the entries.
    const auto made = [] {
        CameraItem shot(QStringLiteral("1-DSC1"), true, QStringLiteral("cam"));
        shot.files[Version::raw] = file("A/DSC1.ARW", 1, 1, 5, 6);
        shot.files[Version::still] = file("A/DSC1.JPG", 1, 1, 5, 6);
        shot.localPaths[Version::raw] = QStringLiteral("2024/DSC1.ARW");
        return shot;
    };
    const CameraItem original = made();
    // If this shared its maps with the original, a change leaking through the sharing would alter
    // both and the comparison would not notice.
    const CameraItem kept = made();

    struct Case {
        const char* name;
        std::function<void(CameraItem&)> change;
    };
    const Case cases[] = {
        {"operator[]", [](CameraItem& shot) { shot.files[Version::raw].size = 7; }},
        {"emplace", [](CameraItem& shot) { shot.files.emplace(Version::video, file("A/C1.MP4", 1, 2, 5, 6)); }},
        {"insert",
         [](CameraItem& shot) { shot.localPaths.insert(std::pair(Version::still, QStringLiteral("2024/DSC1.JPG"))); }},
        {"insert_or_assign",
         [](CameraItem& shot) { shot.localPaths.insert_or_assign(Version::raw, QStringLiteral("2025/DSC1.ARW")); }},
        {"erase", [](CameraItem& shot) { shot.files.erase(Version::still); }},
        {"clear", [](CameraItem& shot) { shot.localPaths.clear(); }},
    };
    for (const Case& c : cases) {
        // The write is tried through each of the two sharers, because either one must detach
        // before it changes anything.
        for (const bool changeTheCopy : {true, false}) {
            CameraItem first = original;
            CameraItem second = first;
            CameraItem& changed = changeTheCopy ? second : first;
            const CameraItem& other = changeTheCopy ? first : second;
            c.change(changed);
            EXPECT_EQ(other, kept) << c.name;
            // Shows that the change took place; without it, an operation that did nothing would
            // pass the check above.
            EXPECT_NE(changed, kept) << c.name;
        }
        // The original shares its maps with both copies, so it too must keep its old entries.
        EXPECT_EQ(original, kept) << c.name;
    }
    // Erasing what a shot lacks changes nothing, and an emptied map equals one never filled.
    CameraItem copy = original;
    EXPECT_EQ(copy.files.erase(Version::video), 0U);
    // An erase that finds nothing must not detach, or the copy would pay for a new map with the
    // same entries.
    EXPECT_TRUE(copy.files.isSharedWith(original.files));
    copy.localPaths.erase(Version::raw);
    // The last entry is gone but the map has been used; equality looks at entries and not at how
    // the map came to be empty.
    EXPECT_EQ(copy.localPaths, (SharedMap<Version, QString>()));
}
