/*
 * Pins down the rules of the camera list and its JSON form without touching files or the secret
 * store. Catalogue tests come first, then those for a record's keys and folder names, which the
 * list uses to tie cameras to saved profiles. The list tests follow a camera through adding,
 * session information, renaming, profile refresh and removal, passing in fixed times so that
 * changes to a profile can be told apart. The JSON tests write a list, read it back and count the
 * damaged entries that decoding drops.
 */
#include "BrimstowKit/CameraLink/CameraCatalog.h"
#include "BrimstowKit/CameraLink/CameraList.h"
#include "tests/support/QtPrinters.h"

#include <QSet>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace kit;

namespace {

// The three identifiers differ only in their last digit, so a folder name made from the first four
// digits reads 6F1C for each of them.
const QUuid first = QUuid::fromString(QStringLiteral("6f1c2a3b-0000-4000-8000-000000000001"));
const QUuid second = QUuid::fromString(QStringLiteral("6f1c2a3b-0000-4000-8000-000000000002"));
const QUuid third = QUuid::fromString(QStringLiteral("6f1c2a3b-0000-4000-8000-000000000003"));
const QDateTime earlier = QDateTime::fromSecsSinceEpoch(1'700'000'000, Qt::UTC);
const QDateTime later = QDateTime::fromSecsSinceEpoch(1'700'100'000, Qt::UTC);
const SSHCredentials login {"admin", "secret", "SHA256:abc"};

} // namespace

TEST(CameraCatalog, LookupByLongestPrefixOfTheTrimmedUpperCasedCode)
{
    // Longest match decides between overlapping entries: ZV-E10M2 begins with ZV-E1 too but gets
    // the longer entry, while plain ZV-E10 falls back to ZV-E1. A code shorter than the entries,
    // such as ILCE-7, matches nothing.
    const std::pair<const char*, const char*> cases[] = {
        {" ilce-7m4\n", "α7 IV"}, {"ILCE-1M2", "α1 II"},     {"ILCE-1", "α1"},     {"ILCE-7M4XYZ", "α7 IV"},
        {"ZV-E10", "ZV-E1"},      {"ZV-E10M2", "ZV-E10 II"}, {"ILME-FX3A", "FX3"}, {"ILME-FX3", "FX3"},
        {"ILME-FX30", "FX30"},    {"ILCE-7", nullptr},       {"ZV-1", nullptr},    {"", nullptr},
        {"   ", nullptr},
    };
    for (const auto& [code, name] : cases) {
        const std::optional<CameraModel> model = CameraCatalog::model(QString::fromUtf8(code));
        // A missing model is compared as an empty name, so the case fails with its code printed
        // instead of reading an empty optional.
        if (name)
            EXPECT_EQ(model ? model->name : QString(), QString::fromUtf8(name)) << code;
        else
            EXPECT_FALSE(model) << code;
    }
    EXPECT_EQ(CameraCatalog::model(QStringLiteral("ILME-FX3A"))->body, CameraBody::cinema);
    EXPECT_EQ(CameraCatalog::model(QStringLiteral("ILME-FX2"))->body, CameraBody::fx2);
    // The count is exact, so adding or removing a model means changing it here as well.
    EXPECT_EQ(CameraCatalog::models().size(), 22u);
}

TEST(CameraCatalog, BodyRawValuesAreExact)
{
    EXPECT_EQ(cameraBodyFromRaw(QStringLiteral("full-frame")), CameraBody::fullFrame);
    // Matching is case-sensitive, and a null string gives no body.
    EXPECT_FALSE(cameraBodyFromRaw(QStringLiteral("Full-Frame")));
    EXPECT_FALSE(cameraBodyFromRaw(QString()));
    for (const CameraBody body : {CameraBody::fullFrame, CameraBody::rangefinder, CameraBody::compact, CameraBody::rx1r,
                                  CameraBody::bridge, CameraBody::cinema, CameraBody::fx2, CameraBody::cube})
        EXPECT_EQ(cameraBodyFromRaw(rawValue(body)), body);
}

TEST(CameraCatalog, BodiesHashAsTheirRawValues)
{
    QSet<CameraBody> bodies {CameraBody::fullFrame, CameraBody::cube, CameraBody::cube};
    EXPECT_EQ(bodies.size(), 2);
    // Both sides use the seed 3, because equal values only have to hash alike under the same seed.
    EXPECT_EQ(qHash(CameraBody::cinema, 3), qHash(rawValue(CameraBody::cinema), 3));
}

TEST(CameraRecord, KeysGUIDAndVaultPath)
{
    CameraRecord record = CameraRecord::make("ILCE-7M4", first, CameraRecord::makePTPGUID());
    EXPECT_EQ(record.ptpGUID.size(), 32);
    EXPECT_EQ(record.ptpGUID, record.ptpGUID.toLower());
    // Without a serial the key is the identifier in upper case, although it was parsed from lower
    // case.
    EXPECT_EQ(record.cameraKey(), QStringLiteral("6F1C2A3B-0000-4000-8000-000000000001"));
    // A serial of zeros only counts as none, so the key stays the identifier; 00123 below loses
    // its leading zeros and becomes 123.
    record.serial = "0000";
    EXPECT_EQ(record.cameraKey(), uuidText(first));
    record.serial = "00123";
    EXPECT_EQ(record.cameraKey(), QStringLiteral("123"));
    EXPECT_EQ(record.vaultPath("DCIM/A.ARW"), QStringLiteral("DCIM/A.ARW"));
    // An empty folder acts like an absent one: the path gets no prefix and no leading slash.
    record.folder = QString();
    EXPECT_EQ(record.vaultPath("DCIM/A.ARW"), QStringLiteral("DCIM/A.ARW"));
    record.folder = "ILCE-7M4-123";
    EXPECT_EQ(record.vaultPath("DCIM/A.ARW"), QStringLiteral("ILCE-7M4-123/DCIM/A.ARW"));
}

TEST(CameraRecord, FolderNames)
{
    EXPECT_EQ(cameraFolderName("ILCE-7M4", "01234567", first), QStringLiteral("ILCE-7M4-1234567"));
    // With neither name nor serial, the word Camera and the identifier's first four digits fill
    // in.
    EXPECT_EQ(cameraFolderName("", "", first), QStringLiteral("Camera-6F1C"));
    // Spaces, the slash and the exclamation mark go, but the Greek letter stays. In the serial the
    // whitespace goes before the leading zeros: "0 0\t12" becomes 0012, then 12.
    EXPECT_EQ(cameraFolderName("α7 / IV!", "0 0\t12", first), QStringLiteral("α7IV-12"));
    // Two dots would name the parent folder, so nothing of such a name may remain.
    EXPECT_EQ(cameraFolderName("..", "000", first), QStringLiteral("Camera-6F1C"));
}

TEST(CameraList, AddKeepsOneRecordPerIdentifierAndTakesOverAProfile)
{
    CameraList list;
    list.add("ILCE-7M4", first);
    list.add("ILCE-7M4", second);
    ASSERT_EQ(list.cameras.size(), 2u);
    // The camera added last becomes the active one, which also holds when a known identifier is
    // added again below.
    EXPECT_EQ(list.active, second);
    list.add("Renamed", first);
    ASSERT_EQ(list.cameras.size(), 2u);
    // The known record is renamed in its old position rather than appended.
    EXPECT_EQ(list.cameras[0].name, QStringLiteral("Renamed"));
    EXPECT_EQ(list.active, first);

    // This profile lists the third identifier, so add can find it before any serial is known.
    list.profiles.push_back(
        {"0042", "Studio", "ILCE-7M4-42", "feedfacefeedfacefeedfacefeedface", login, {third}, earlier});
    list.add("ILCE-7M4", third);
    const CameraRecord again = *list.record(third);
    EXPECT_EQ(again.serial, QStringLiteral("0042"));
    EXPECT_EQ(again.folder, QStringLiteral("ILCE-7M4-42"));
    EXPECT_EQ(again.ptpGUID, QStringLiteral("feedfacefeedfacefeedfacefeedface"));
    EXPECT_EQ(again.nickname, QStringLiteral("Studio"));
    EXPECT_EQ(again.ssh, login);
    // A profile has no battery reading to hand over, so the new record starts without one.
    EXPECT_FALSE(again.battery);
}

TEST(CameraList, SessionInfo)
{
    CameraList list;
    list.add("ILCE-7M4", first);
    // An empty serial is not stored, yet the record still gets its folder, named after the model
    // and the identifier.
    list.applySessionInfo(first, "", "");
    EXPECT_FALSE(list.cameras[0].serial);
    EXPECT_EQ(list.cameras[0].folder, QStringLiteral("ILCE-7M4-6F1C"));

    // Paired again under a new identifier: the profile's folder, GUID and nickname come back,
    // but a nickname and credentials of the record's own win.
    list.profiles.push_back({"123", "Old", "Kept", "feedfacefeedfacefeedfacefeedface", login, {third}, earlier});
    // The profile lists only the third identifier, so add finds nothing for this one. The match
    // comes later through the serial, where 00123 and 123 are the same camera.
    list.add("ILCE-7M4", second);
    list.rename(second, "Mine");
    list.applySessionInfo(second, "ILCE-7M4", "00123");
    const CameraRecord record = *list.record(second);
    EXPECT_EQ(record.serial, QStringLiteral("00123"));
    EXPECT_EQ(record.folder, QStringLiteral("Kept"));
    EXPECT_EQ(record.ptpGUID, QStringLiteral("feedfacefeedfacefeedfacefeedface"));
    EXPECT_EQ(record.nickname, QStringLiteral("Mine"));
    // This record had no credentials of its own, so the profile's are taken.
    EXPECT_EQ(record.ssh, login);
    EXPECT_EQ(list.profile("123"), list.profile("00123"));
    // A serial of zeros only never finds a profile, or unrelated cameras without a real serial
    // would share one.
    EXPECT_FALSE(list.profile("000"));

    // Session information for an identifier that is not in the list adds no record.
    list.applySessionInfo(QUuid::createUuid(), "ILCE-7M4", "9");
    EXPECT_EQ(list.cameras.size(), 2u);
}

TEST(CameraList, RefreshProfiles)
{
    CameraList list;
    list.add("ILCE-7M4", first);
    list.add("ILCE-7M4", second);
    list.updateRecord(first, [](CameraRecord& record) { record.serial = "0000"; });
    list.applySessionInfo(second, "ILCE-7M4", "123");
    list.rename(second, "Studio");
    // The result names the serials of the profiles that changed, here the newly made one.
    EXPECT_EQ(list.refreshProfiles(earlier), QStringList {"123"});
    ASSERT_EQ(list.profiles.size(), 1u); // the zeros-only serial makes none
    EXPECT_EQ(list.profiles[0].nickname, QStringLiteral("Studio"));
    // Nothing changed since the last refresh, so a later time alone reports nothing.
    EXPECT_EQ(list.refreshProfiles(later), QStringList());

    // A second identifier alone is no change; a cleared nickname is, and the folder stays.
    list.add("ILCE-7M4", third);
    list.applySessionInfo(third, "ILCE-7M4", "00123");
    EXPECT_EQ(list.record(third)->nickname, QStringLiteral("Studio"));
    list.updateRecord(third, [](CameraRecord& record) { record.folder = "Elsewhere"; });
    // Both records share serial 123 and so feed the same profile; each has its nickname cleared,
    // one by a blank name and one by a null one.
    list.rename(second, " ");
    list.rename(third, QString());
    EXPECT_EQ(list.refreshProfiles(later), QStringList {"123"});
    EXPECT_EQ(list.profiles[0].nickname, std::nullopt);
    EXPECT_EQ(list.profiles[0].modified, later);
    EXPECT_EQ(list.profiles[0].identifiers, (std::vector<QUuid> {second, third}));
    // The record now carries an identifier the profile has not seen. It is added to the profile's
    // list, but the profile is not reported as changed and keeps its time.
    list.updateRecord(third, [](CameraRecord& record) { record.identifier = first; });
    EXPECT_EQ(list.refreshProfiles(QDateTime::currentDateTimeUtc()), QStringList());
    EXPECT_EQ(list.profiles[0].modified, later);
    EXPECT_EQ(list.profiles[0].identifiers, (std::vector<QUuid> {second, third, first}));
    // The profile keeps the folder it was made with, although one of its records was moved to
    // Elsewhere.
    EXPECT_EQ(list.profiles[0].folder, QStringLiteral("ILCE-7M4-123"));
    EXPECT_EQ(list.profiles[0].serial, QStringLiteral("123"));
}

TEST(CameraList, RemoveChoosesTheNextActiveCamera)
{
    struct Case {
        int removed;
        int active;
        std::optional<int> after; // index into the three identifiers
    };
    const QUuid ids[] = {first, second, third};
    // Removing the active middle camera activates the one that takes its place, index 2. Removing
    // the active last one falls back to index 1. Removing a camera that is not active leaves the
    // choice alone.
    for (const Case& c : {Case {1, 1, 2}, Case {2, 2, 1}, Case {0, 2, 2}}) {
        CameraList list;
        for (const QUuid& id : ids)
            list.add("ILCE-7M4", id);
        // Adding left the last camera active, so the case sets its own choice before the removal.
        list.active = ids[c.active];
        list.remove(ids[c.removed]);
        EXPECT_EQ(list.cameras.size(), 2u);
        EXPECT_EQ(list.active, ids[*c.after]) << c.removed;
    }
    CameraList only;
    only.add("ILCE-7M4", first);
    only.applySessionInfo(first, "ILCE-7M4", "77");
    only.rename(first, "Last words");
    // No refresh was asked for after the rename, so the saved nickname can only come from remove
    // itself, which has to update the profile before it drops the record.
    only.remove(first, later);
    EXPECT_TRUE(only.cameras.empty());
    EXPECT_FALSE(only.active);
    ASSERT_EQ(only.profiles.size(), 1u); // removal saves the camera's latest settings
    EXPECT_EQ(only.profiles[0].nickname, QStringLiteral("Last words"));
}

TEST(CameraList, DisplayNames)
{
    CameraList list;
    list.add("ILCE-7M4", first);
    list.add("ILCE-7M4", second);
    list.add("XYZ-1", third);
    EXPECT_EQ(list.displayName(list.cameras[0]), QStringLiteral("α7 IV"));
    // The second record of the same model gets the number 2, while the first stays without one.
    EXPECT_EQ(list.displayName(list.cameras[1]), QStringLiteral("α7 IV 2"));
    EXPECT_EQ(list.displayName(list.cameras[1], true), QStringLiteral("ILCE-7M4 2"));
    // A code the catalogue does not know is shown as it is.
    EXPECT_EQ(list.displayName(list.cameras[2]), QStringLiteral("XYZ-1"));
    list.rename(first, "  Studio\n");
    EXPECT_EQ(list.displayName(*list.record(first)), QStringLiteral("Studio"));
    EXPECT_EQ(list.displayName(list.cameras[1]), QStringLiteral("α7 IV 2")); // nicknamed records count
    // A blank nickname clears the old one, so the model's name is shown again; the stored name was
    // never touched.
    list.rename(first, " \t ");
    EXPECT_EQ(list.displayName(*list.record(first)), QStringLiteral("α7 IV"));
    EXPECT_EQ(list.record(first)->name, QStringLiteral("ILCE-7M4"));
    EXPECT_FALSE(list.record(QStringLiteral("nothing")));
}

TEST(CameraListJSON, WritesWithoutAbsentMembersAndReadsBack)
{
    CameraList list;
    list.add("ILCE-7M4", first);
    nlohmann::json json = encodeCameraList(list);
    // Only the name, the identifier and the GUID are set so far; the optional members are left out
    // rather than written as null.
    EXPECT_EQ(json.at("cameras")[0].size(), 3u);
    EXPECT_TRUE(json.at("profiles").is_array());
    EXPECT_EQ(json.at("active"), uuidText(first).toStdString());

    list.applySessionInfo(first, "ILCE-7M4", "0123");
    list.rename(first, "Studio");
    list.updateRecord(first, [](CameraRecord& record) {
        record.ssh = login;
        record.battery = BatteryReading {80, true, earlier};
    });
    // The refresh copies the login into the profile, so both copies must come out without a
    // password.
    list.refreshProfiles(later);
    json = encodeCameraList(list);
    EXPECT_EQ(json.dump().find("secret"), std::string::npos); // passwords never go into the file
    // What is read back equals the list except for the two passwords, which are cleared here to
    // match.
    CameraList expected = list;
    expected.cameras[0].ssh->password.clear();
    expected.profiles[0].ssh->password.clear();
    EXPECT_EQ(decodeCameraList(json).list, expected);
}

TEST(CameraListJSON, DecodesEntriesOneByOne)
{
    // A null serial counts as absent, and a password in the entry is still accepted on reading.
    const nlohmann::json good = {{"name", "ILCE-7M4"},
                                 {"identifier", "6f1c2a3b-0000-4000-8000-000000000001"},
                                 {"ptpGUID", "00"},
                                 {"serial", nullptr},
                                 {"ssh", {{"user", "u"}, {"fingerprint", "f"}, {"password", "p"}}}};
    const auto with = [&good](const char* key, nlohmann::json value) {
        nlohmann::json changed = good;
        changed[key] = std::move(value);
        return changed;
    };
    // Each case gives the number of dropped parts. An unusable entry costs one, and so does a
    // profiles member that is no array or an active member that is no string. The time 1e300 is a
    // valid number but lies beyond any date, so that profile is dropped too.
    const std::pair<nlohmann::json, int> cases[] = {
        {{{"cameras", {good}}}, 0},
        {{{"cameras", {good, {{"name", "x"}}}}}, 1},
        {{{"cameras", {good, with("identifier", "no")}}}, 1},
        {{{"cameras", {good, with("ssh", {{"user", "u"}})}}}, 1},
        {{{"cameras", {good}},
          {"profiles", {{{"serial", "1"}, {"ptpGUID", "0"}, {"identifiers", {}}, {"modified", "x"}}}}},
         1},
        {{{"cameras", {good}},
          {"profiles", {{{"serial", "1"}, {"ptpGUID", "0"}, {"identifiers", {}}, {"modified", 1e300}}}}},
         1},
        {{{"cameras", {good}}, {"profiles", "none"}}, 1},
        {{{"cameras", {good}}, {"active", 5}}, 1},
    };
    for (const auto& [json, dropped] : cases) {
        const DecodedCameraList decoded = decodeCameraList(json);
        EXPECT_EQ(decoded.dropped, dropped) << json.dump();
        ASSERT_EQ(decoded.list.cameras.size(), 1u) << json.dump();
        EXPECT_EQ(decoded.list.cameras[0].ssh->password, QStringLiteral("p"));
        // Decoding names the records whose password stood in the file, so that the caller can tell
        // them from those whose password is held elsewhere.
        EXPECT_EQ(decoded.passwordsInFile, QStringList {recordSecretKey(decoded.list.cameras[0])});
    }
    // Damage to the outline throws instead of being counted: the top level must be an object, and
    // its cameras member an array.
    for (const char* text : {R"({"profiles": []})", R"({"cameras": {}})", R"([])", R"("cameras")"})
        EXPECT_THROW(decodeCameraList(nlohmann::json::parse(text)), nlohmann::json::exception) << text;
    // A null active camera and a missing profiles member are both valid and give the empty list.
    EXPECT_TRUE(decodeCameraList(nlohmann::json::parse(R"({"cameras": [], "active": null})")).list == CameraList {});
}
