#include "LibraryTestIndex.h"

using namespace kit;
using namespace kit::test;

using LibraryItems = LibraryTestIndex;

TEST_F(LibraryItems, ShotsComeBackWithFilesAndVaultPaths)
{
    shot("100-DSC1", "cam", 100, 5000);
    cardFile("100-DSC1", "raw", "DCIM/DSC1.ARW", 30, 2, 7, 0xb101, int64_t(0xff00000100000007ull));
    cardFile("100-DSC1", "still", "DCIM/DSC1.JPG", 10, 2, 7, 0x3801, 0x0200000200000007);
    backup("100-DSC1", "raw", "cam/DCIM/DSC1.ARW", 30);
    db->sql().run("UPDATE items SET on_card = 0");

    const auto items = db->allItems();
    ASSERT_EQ(items.size(), 1);
    const CameraItem& shot = items.first();
    EXPECT_EQ(shot.key, "100-DSC1");
    EXPECT_EQ(shot.id, CameraItem::idFor(u"100-DSC1"));
    EXPECT_FALSE(shot.onCard);
    EXPECT_EQ(shot.camera, "cam");
    EXPECT_EQ(shot.files.size(), 2u);
    EXPECT_EQ(shot.files.at(Version::raw),
              (ContentFile {"DCIM/DSC1.ARW", 30, 0xb101, 0xff00000100000007ull, 2, 7, 100, 5000}));
    EXPECT_EQ(shot.files.at(Version::still).created, 100u); // times are kept per shot
    EXPECT_EQ(shot.localPaths, (std::map<Version, QString> {{Version::raw, "cam/DCIM/DSC1.ARW"}}));
    EXPECT_EQ(db->item("100-DSC1"), shot);
}

TEST_F(LibraryItems, OrderSkippedRowsAndShotsWithoutFiles)
{
    shot("b", "", 1, 50);
    shot("a", "", 1, 50);
    shot("new", "", 1, 90);
    shot("odd", "", 1, 70);
    shot("bare", "", 1, 80);
    shot("bad", "", 1, 60);
    for (const char* key : {"a", "b", "new"})
        cardFile(key, "still", QString(key) + ".JPG", 1);
    cardFile("odd", "RAW", "odd.ARW", 1);
    cardFile("odd", "thumb", "odd.JPG", 1);
    backup("bare", "raw", "bare.ARW", 1); // vault file of a shot without files rows
    cardFile("bad", "raw", "bad.ARW", -1);
    cardFile("bad", "still", "bad.JPG", 1, int64_t(1) << 32);
    cardFile("a", "video", "a.MP4", 4, 1, 1, -1); // a format no camera file has

    QStringList keys;
    for (const CameraItem& item : db->allItems())
        keys.append(item.key);
    EXPECT_EQ(keys, (QStringList {"new", "a", "b"}));
    EXPECT_EQ(db->item("a")->versions(), std::set<Version> {Version::still});
    EXPECT_EQ(db->item("bare"), std::nullopt);
    EXPECT_EQ(db->item("odd"), std::nullopt);
    EXPECT_EQ(db->item("missing"), std::nullopt);
}

TEST_F(LibraryItems, RemoveRenameAndMarkOffCard)
{
    shot("k1", "old", 1, 1);
    shot("k2", "old", 1, 1);
    shot("k3", "other", 1, 1);
    for (const char* key : {"k1", "k2", "k3"})
        cardFile(key, "raw", QString(key) + ".ARW", 1);
    backup("k1", "raw", "k1.ARW", 1);

    db->renameCamera("old", "new");
    EXPECT_EQ(db->sql().queryNumber("SELECT COUNT(*) FROM items WHERE camera = 'new'"), 2);
    db->markOffCard("new");
    EXPECT_EQ(db->sql().queryNumber("SELECT SUM(on_card) FROM items"), 1);

    db->removeItems({"k1", "missing"});
    EXPECT_EQ(rows("items", "k1"), 0);
    EXPECT_EQ(rows("files", "k1"), 0);
    EXPECT_EQ(rows("backups", "k1"), 0);

    // A failing deletion leaves every key of the list in place.
    db->sql().execute(
        "CREATE TRIGGER keep BEFORE DELETE ON items WHEN OLD.key = 'k3' BEGIN SELECT RAISE(ABORT, 'kept'); END");
    EXPECT_EQ(errorOf([&] { db->removeItems({"k2", "k3"}); }), "Database error in library.sqlite: kept.");
    EXPECT_EQ(rows("items", "k2"), 1);

    // Equal names and empty lists run no statement: they succeed even on a closed index.
    db->close();
    db->renameCamera("same", "same");
    db->removeItems({});
}
