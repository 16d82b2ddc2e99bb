#include "LibraryVault.h"

#include <limits>

#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>

#include <utime.h>

using namespace librarytest;

namespace {

using Row = LibraryDatabase::PackedThumbnail;

struct PackFiles : TwoComputers {
    LibraryDatabase& db() { return a->database(); }
    QString thumbs() { return a->thumbsFolder(); }
    QString outgoing() { return a->directory() + "/outgoing"; }

    // A pack in the vault holding the bytes, and rows for the keys at the given places.
    void vaultPack(const QString& name, const QByteArray& bytes) { temp.make("vault/.brimstow/thumbs/" + name, bytes); }
    void packed(const QString& key, const QString& pack, int64_t offset, int64_t length, int64_t local = 1)
    {
        shot(*a, key, local);
        db().sql().run("INSERT INTO thumbs (item_key, pack, offset, length) VALUES (?, ?, ?, ?)\n"
                       "ON CONFLICT(item_key) DO UPDATE SET pack = excluded.pack, offset = excluded.offset, "
                       "length = excluded.length",
                       {key, pack, offset, length});
    }
    QList<Row> rows() { return db().packedThumbnails(); }
    std::optional<QString> packOf(const QString& key)
    {
        const QStringList packs = db().texts("SELECT pack FROM thumbs WHERE item_key = ?", {key});
        return packs.isEmpty() || packs[0].isEmpty() ? std::nullopt : std::optional<QString>(packs[0]);
    }
    QStringList unpack(int* calls = nullptr)
    {
        QStringList done;
        runTask([&] {
            return ThumbnailPacks::unpack(db(), thumbs(), location, temp.path("scratch"),
                                          [&done, calls](const QStringList& keys) {
                                              done += keys;
                                              if (calls)
                                                  ++*calls;
                                          });
        });
        return done;
    }
};

QString packName(int n)
{
    return QStringLiteral("20250101-000000-%1.pack").arg(n, 8, 16, QLatin1Char('0'));
}

QCoro::Task<bool> never()
{
    co_return false;
}

} // namespace

TEST_F(PackFiles, PackingWritesTheLooseThumbnailsBackToBack)
{
    ThumbnailPacks::packLoose(db(), thumbs(), outgoing());
    EXPECT_FALSE(QFileInfo::exists(outgoing()));

    shot(*a, "k1", 1, QByteArray(10, '1'));
    shot(*a, "k2", 1, QByteArray());
    shot(*a, "k3", 1, QByteArray(7, '3'));
    ThumbnailPacks::packLoose(db(), thumbs(), outgoing());
    const QStringList made = QDir(outgoing()).entryList(QDir::Files | QDir::Hidden);
    ASSERT_EQ(made.size(), 1);
    EXPECT_TRUE(ThumbnailPacks::isPackName(made[0]));
    QFile pack(outgoing() + "/" + made[0]);
    ASSERT_TRUE(pack.open(QIODevice::ReadOnly));
    EXPECT_EQ(pack.readAll(), QByteArray(10, '1') + QByteArray(7, '3'));
    EXPECT_EQ(rows().size(), 2);
    EXPECT_EQ(db().texts("SELECT item_key || ' ' || offset || ' ' || length FROM thumbs ORDER BY item_key"),
              (QStringList {"k1 0 10", "k3 10 7"}));

    // Every loose file missing: no pack stays, and the rows go.
    QDir(outgoing()).removeRecursively();
    shot(*a, "k4", 1, QByteArray(3, '4'));
    QFile::remove(ThumbnailPacks::localFile("k4", thumbs()));
    ThumbnailPacks::packLoose(db(), thumbs(), outgoing());
    EXPECT_TRUE(QDir(outgoing()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    EXPECT_EQ(db().texts("SELECT COUNT(*) FROM thumbs WHERE item_key = 'k4'"), QStringList {"0"});
}

// A loose file over a pack's limit (one an earlier run kept) goes with its row: the next start
// then neither records nor counts it, so the thumbnail is made again from the vault file.
TEST_F(PackFiles, ALooseFileOverTheLimitGoesWithItsRow)
{
    shot(*a, "small", 1, QByteArray(5, 's'));
    shot(*a, "large", 1, QByteArray(1, 'l'));
    const QString large = ThumbnailPacks::localFile("large", thumbs());
    // Sparse: the size counts, not the blocks.
    ASSERT_TRUE(QFile::resize(large, ThumbnailPacks::thumbnailLimit + 1));
    ThumbnailPacks::packLoose(db(), thumbs(), outgoing());
    EXPECT_EQ(db().texts("SELECT item_key FROM thumbs ORDER BY item_key"), QStringList {"small"});
    EXPECT_FALSE(QFileInfo::exists(large));
    EXPECT_TRUE(QFileInfo::exists(ThumbnailPacks::localFile("small", thumbs())));
    EXPECT_FALSE(a->pruneThumbs().contains("large"));
    EXPECT_EQ(db().texts("SELECT item_key FROM thumbs ORDER BY item_key"), QStringList {"small"});
}

TEST_F(PackFiles, PackNamesAreUTCWhateverTheLocale)
{
    const QByteArray zone = qgetenv("TZ");
    qputenv("TZ", "Asia/Kathmandu");
    QLocale::setDefault(QLocale(QLocale::Arabic, QLocale::Egypt));
    const QString before = QDateTime::currentDateTimeUtc().toString("yyyyMMdd-HHmmss");
    const QString name = ThumbnailPacks::newPackName();
    const QString after = QDateTime::currentDateTimeUtc().toString("yyyyMMdd-HHmmss");
    QLocale::setDefault(QLocale::c());
    qputenv("TZ", zone);
    EXPECT_TRUE(ThumbnailPacks::isPackName(name)) << name.toStdString();
    EXPECT_EQ(name.size(), 29);
    EXPECT_TRUE(name.left(15) == before || name.left(15) == after) << name.toStdString();
    EXPECT_NE(ThumbnailPacks::newPackName(), name);
}

TEST_F(PackFiles, OnlyNamesAsWrittenArePackNames)
{
    EXPECT_TRUE(ThumbnailPacks::isPackName("20250101-120000-0a1b2c3d.pack"));
    for (const char* name : {"20250101-120000-0A1B2C3D.pack", "../20250101-120000-0a1b2c3d.pack",
                             "x/20250101-120000-0a1b2c3d.pack", "20250101-120000-0a1b2c3.pack",
                             "20250101-120000-0a1b2c3d.pack/..", "2025010-1120000-0a1b2c3d.pack", "", ".pack"})
        EXPECT_FALSE(ThumbnailPacks::isPackName(name)) << name;
}

TEST_F(PackFiles, ALocalPackIsPreferredThenTheVaultsOwnFile)
{
    const QString name = packName(1);
    temp.make("elsewhere/" + name, "mine");
    EXPECT_EQ(
        runTask([&] { return ThumbnailPacks::localPack(name, temp.path("elsewhere"), location, temp.path("s")); }),
        temp.path("elsewhere/" + name));
    EXPECT_EQ(failure([&] {
                  runTask([&] { return ThumbnailPacks::localPack(name, std::nullopt, location, temp.path("s")); });
              }),
              "Pack " + name + " is not in the vault.");
    vaultPack(name, "theirs");
    EXPECT_EQ(runTask([&] { return ThumbnailPacks::localPack(name, std::nullopt, location, temp.path("s")); }),
              vault + "/.brimstow/thumbs/" + name);
    EXPECT_FALSE(temp.exists("s"));
}

TEST_F(PackFiles, UnpackingWritesWhatIsMissingPackByPack)
{
    vaultPack(packName(1), "AAAABBB");
    vaultPack(packName(2), "CC");
    packed("a", packName(1), 0, 4, 1);
    packed("b", packName(1), 4, 3, 3);
    packed("c", packName(2), 0, 2, 2);
    int calls = 0;
    EXPECT_EQ(unpack(&calls), (QStringList {"a", "b", "c"}));
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(temp.read("copies/folder-A/thumbs/b.heic"), "BBB");

    // Nothing missing: nothing read, no call.
    location.before = [](const QString& operation, const QString& path) {
        ADD_FAILURE() << operation.toStdString() << " " << path.toStdString();
    };
    calls = 0;
    EXPECT_TRUE(unpack(&calls).isEmpty());
    EXPECT_EQ(calls, 0);
    location.before = nullptr;

    // The first pack unreadable: it is reported and the second still unpacked.
    QDir(thumbs()).removeRecursively();
    QFile::remove(vault + "/.brimstow/thumbs/" + packName(1));
    testing::internal::CaptureStdout();
    EXPECT_EQ(unpack(&calls), QStringList {"c"});
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_NE(printed.find(("Thumbnail pack " + packName(1) + " cannot be read from the vault.").toStdString()),
              std::string::npos);
    EXPECT_EQ(calls, 1);

    // A key whose loose name is as long as a name can be.
    const QString longKey(250, u'k');
    vaultPack(packName(5), "LL");
    packed(longKey, packName(5), 0, 2, 9);
    EXPECT_EQ(unpack(), (QStringList {longKey}));
    EXPECT_EQ(temp.read("copies/folder-A/thumbs/" + ThumbnailPacks::localName(longKey)), "LL");
}

// A peer's rows are bounded by the pack's size and a thumbnail's, and its pack names by the form
// this program writes: nothing else is read, and no allocation follows a peer's number.
TEST_F(PackFiles, RowsOutsideTheirPackAreNotRead)
{
    vaultPack(packName(1), "0123456789");
    const struct {
        const char* key;
        int64_t offset;
        int64_t length;
        bool read;
    } cases[] = {
        {"whole", 0, 10, true},
        {"inside", 3, 4, true},
        {"negativeOffset", -1, 4, false},
        {"emptyLength", 2, 0, false},
        {"negativeLength", 2, -5, false},
        {"pastTheEnd", 8, 3, false},
        {"farOut", std::numeric_limits<int64_t>::max(), 1, false},
        {"overflowing", 5, std::numeric_limits<int64_t>::max(), false},
        {"huge", 0, int64_t(1) << 40, false},
        {"overLimit", 0, ThumbnailPacks::thumbnailLimit + 1, false},
    };
    for (const auto& row : cases)
        packed(row.key, packName(1), row.offset, row.length);
    QStringList expected;
    for (const auto& row : cases) {
        if (row.read)
            expected.append(row.key);
    }
    EXPECT_EQ(unpack(), expected);
    EXPECT_EQ(temp.read("copies/folder-A/thumbs/inside.heic"), "3456");

    // A pack name from a peer that is not one: the pack counts as missing, whatever is there.
    QDir(thumbs()).removeRecursively();
    db().sql().run("DELETE FROM thumbs");
    temp.make("vault/.brimstow/thumbs/sub/" + packName(2), "XXXX");
    temp.make("vault/.brimstow/" + packName(3), "YYYY");
    packed("sub", "sub/" + packName(2), 0, 4);
    packed("dots", "../" + packName(3), 0, 4);
    packed("upper", packName(4).toUpper(), 0, 4);
    EXPECT_TRUE(unpack().isEmpty());
    EXPECT_TRUE(temp.entries("copies/folder-A/thumbs").isEmpty());

    // The next publication forgets such packs: their rows go loose, and the one after drops those
    // without loose files.
    shot(*a, "new", 1, "N");
    ASSERT_TRUE(publish(*a));
    EXPECT_EQ(db().texts("SELECT item_key FROM thumbs WHERE pack IS NULL ORDER BY item_key"),
              (QStringList {"dots", "sub", "upper"}));
    shot(*a, "newer");
    ASSERT_TRUE(publish(*a));
    EXPECT_EQ(db().texts("SELECT item_key FROM thumbs ORDER BY item_key"), QStringList {"new"});
    EXPECT_EQ(temp.read("vault/.brimstow/thumbs/sub/" + packName(2)), "XXXX");
}

TEST_F(PackFiles, ForgettingAPackTouchesOnlyItsRows)
{
    packed("a", packName(1), 0, 4);
    packed("b", packName(2), 0, 4);
    shot(*a, "c", 1, "loose");
    ThumbnailPacks::forgetPack(db(), packName(1));
    EXPECT_EQ(db().texts("SELECT item_key || ' ' || IFNULL(pack, '-') || ' ' || offset || ' ' || length FROM thumbs "
                         "ORDER BY item_key"),
              (QStringList {"a - 0 0", "b " + packName(2) + " 0 4", "c - 0 0"}));
}

TEST_F(PackFiles, PruningComparesNames)
{
    const QString longKey(300, u'k');
    shot(*a, "a/b", 1, "1");
    shot(*a, longKey, 1, "2");
    shot(*a, "unrecorded");
    temp.make("copies/folder-A/thumbs/" + ThumbnailPacks::localName("unrecorded"), "3");
    temp.make("copies/folder-A/thumbs/gone.heic", "4");
    temp.make("copies/folder-A/thumbs/a%7Cb.heic", "5"); // the name of the key "a|b", not in the index
    temp.make("copies/folder-A/thumbs/.hidden", "6");
    a->setReadOnly(true);
    EXPECT_EQ(a->pruneThumbs(), (QSet<QString> {"a/b", longKey, "unrecorded"}));
    EXPECT_EQ(temp.entries("copies/folder-A/thumbs"),
              (QStringList {ThumbnailPacks::localName(longKey), ".hidden", "a|b.heic", "unrecorded.heic"}));
    EXPECT_EQ(db().texts("SELECT COUNT(*) FROM thumbs WHERE item_key = 'unrecorded'"), QStringList {"0"});
    a->setReadOnly(false);
    testing::internal::CaptureStdout();
    EXPECT_EQ(a->pruneThumbs().size(), 3);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("Recorded 1 thumbnails in the vault index."),
              std::string::npos);
    EXPECT_EQ(db().texts("SELECT COUNT(*) FROM thumbs WHERE item_key = 'unrecorded'"), QStringList {"1"});
}

// Many packs in use: the small ones are merged; the rest are left as they are.
struct Merging : PackFiles {
    // `count` packs; those in `small` hold real thumbnails of 3 bytes per row, the others are
    // files of `largeLength` bytes (with holes) filled by rows of the largest thumbnails.
    void packs(int count, const QList<int>& small, int64_t largeLength = ThumbnailPacks::smallPack)
    {
        for (int n = 0; n < count; ++n) {
            if (small.contains(n)) {
                vaultPack(packName(n), QByteArray(3, char('a' + n)) + QByteArray(3, char('A' + n)));
                packed(QString("s%1a").arg(n), packName(n), 0, 3);
                packed(QString("s%1b").arg(n), packName(n), 3, 3);
            } else {
                largePack(n, largeLength);
            }
        }
    }
    void largePack(int n, int64_t length)
    {
        QFile file(vault + "/.brimstow/thumbs/" + packName(n));
        QDir().mkpath(vault + "/.brimstow/thumbs");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.resize(length));
        for (int64_t offset = 0, row = 0; offset < length; offset += ThumbnailPacks::thumbnailLimit, ++row)
            packed(QString("l%1-%2").arg(n).arg(row), packName(n), offset,
                   std::min(ThumbnailPacks::thumbnailLimit, length - offset));
    }
    void repack()
    {
        runTask([&] { return ThumbnailPacks::repack(db(), outgoing(), location, a->directory()); });
    }
    QStringList packsInUse()
    {
        return db().texts("SELECT DISTINCT pack FROM thumbs WHERE pack IS NOT NULL ORDER BY pack");
    }
};

TEST_F(Merging, NothingIsMergedWithTwentyPacksOrOneSmall)
{
    packs(20, {0, 1, 2});
    repack();
    EXPECT_EQ(packsInUse().size(), 20);
    db().sql().run("DELETE FROM thumbs WHERE item_key IN ('s1a', 's1b', 's2a', 's2b')");
    for (int n : {1, 2, 20})
        largePack(n, ThumbnailPacks::smallPack);
    repack();
    EXPECT_EQ(packsInUse().size(), 21);
    EXPECT_FALSE(QFileInfo::exists(outgoing()));
}

TEST_F(Merging, OneNewPackHoldsTheSmallPacks)
{
    packs(21, {2, 5, 9}, ThumbnailPacks::smallPack);
    repack();
    EXPECT_EQ(packsInUse().size(), 19);
    const QStringList made = QDir(outgoing()).entryList(QDir::Files);
    ASSERT_EQ(made.size(), 1);
    EXPECT_EQ(db().texts("SELECT item_key || ' ' || offset || ' ' || length FROM thumbs WHERE pack = ? ORDER BY offset",
                         {made[0]}),
              (QStringList {"s2a 0 3", "s2b 3 3", "s5a 6 3", "s5b 9 3", "s9a 12 3", "s9b 15 3"}));
    QFile pack(outgoing() + "/" + made[0]);
    ASSERT_TRUE(pack.open(QIODevice::ReadOnly));
    EXPECT_EQ(pack.readAll(), "cccCCCfffFFFjjjJJJ");
    for (int n : {2, 5, 9})
        EXPECT_TRUE(temp.exists("vault/.brimstow/thumbs/" + packName(n)));
}

TEST_F(Merging, APackOfExactlySixtyFourMebibytesIsNotSmall)
{
    packs(21, {3}, ThumbnailPacks::smallPack);
    repack();
    EXPECT_EQ(packsInUse().size(), 21);
    largePack(0, ThumbnailPacks::smallPack - 1); // one byte under the bound: it is small now
    repack();
    EXPECT_EQ(packsInUse().size(), 20);
}

// Lengths and offsets from a peer that lie outside their pack count for nothing (no overflow,
// no pack made smaller by them): their rows go loose and the pack is reported.
TEST_F(Merging, RowsOutsideTheirPackCountForNothing)
{
    packs(21, {1, 2});
    packed("huge", packName(0), 3, std::numeric_limits<int64_t>::max());
    packed("huge2", packName(3), std::numeric_limits<int64_t>::max(), 1);
    packed("negative", packName(4), 0, -ThumbnailPacks::smallPack);
    packed("before", packName(1), -1, 3);
    packed("past", packName(2), 4, 3);
    testing::internal::CaptureStdout();
    repack();
    const std::string printed = testing::internal::GetCapturedStdout();
    for (int n : {0, 1, 2, 3, 4})
        EXPECT_NE(printed.find(("Thumbnail pack " + packName(n) + " is shorter than the index says").toStdString()),
                  std::string::npos)
            << n;
    EXPECT_EQ(db().texts("SELECT item_key FROM thumbs WHERE pack IS NULL ORDER BY item_key"),
              (QStringList {"before", "huge", "huge2", "negative", "past"}));
    // Packs 1 and 2 are merged; pack 4 stays as large as its sound rows make it.
    EXPECT_EQ(packsInUse().size(), 20);
    EXPECT_TRUE(packOf("l4-0"));
    EXPECT_EQ(packOf("l4-0"), packName(4));
}

// A small pack that is listed but is a link, or no file, holds up nothing: its rows go loose.
TEST_F(Merging, ASmallPackThatCannotBeOpenedGoesLoose)
{
    packs(22, {1, 4, 7});
    temp.make("elsewhere", "dddDDD");
    QFile::remove(vault + "/.brimstow/thumbs/" + packName(4));
    temp.link(temp.path("elsewhere"), "vault/.brimstow/thumbs/" + packName(4));
    QFile::remove(vault + "/.brimstow/thumbs/" + packName(7));
    QDir().mkpath(vault + "/.brimstow/thumbs/" + packName(7));
    testing::internal::CaptureStdout();
    repack();
    const std::string printed = testing::internal::GetCapturedStdout();
    for (int n : {4, 7})
        EXPECT_NE(printed.find(("Thumbnail pack " + packName(n)).toStdString()), std::string::npos) << n;
    const QStringList made = QDir(outgoing()).entryList(QDir::Files);
    ASSERT_EQ(made.size(), 1);
    EXPECT_EQ(db().texts("SELECT item_key FROM thumbs WHERE pack = ? ORDER BY offset", {made[0]}),
              (QStringList {"s1a", "s1b"}));
    EXPECT_EQ(db().texts("SELECT item_key FROM thumbs WHERE pack IS NULL ORDER BY item_key"),
              (QStringList {"s4a", "s4b", "s7a", "s7b"}));
    EXPECT_EQ(temp.read("elsewhere"), "dddDDD");
}

// A thumbs folder that cannot be listed fails the publication: nothing is forgotten.
TEST_F(PackFiles, AnUnlistableThumbsFolderFailsThePublication)
{
    shot(*a, "k1", 1, "one");
    ASSERT_TRUE(publish(*a));
    const QString pack = *packOf("k1");
    shot(*a, "k2", 1, "two");
    const QString moved = temp.path("moved");
    ASSERT_TRUE(QDir().rename(vault + "/.brimstow/thumbs", moved));
    const struct {
        const char* name;
        std::function<void()> make;
    } cases[] = {
        {"a link", [&] { temp.link(moved, "vault/.brimstow/thumbs"); }},
        {"a file", [&] { temp.make("vault/.brimstow/thumbs", "x"); }},
    };
    for (const auto& test : cases) {
        test.make();
        const QString text = failure([&] { publish(*a); });
        EXPECT_TRUE(text.startsWith("Cannot list .brimstow/thumbs: ")) << test.name << ": " << text.toStdString();
        EXPECT_EQ(packOf("k1"), pack) << test.name;
        EXPECT_TRUE(packOf("k2")) << test.name;
        EXPECT_EQ(db().texts("SELECT COUNT(*) FROM thumbs"), QStringList {"2"}) << test.name;
        EXPECT_TRUE(a->hasUnwrittenChanges()) << test.name;
        QFile::remove(vault + "/.brimstow/thumbs");
    }
    ASSERT_TRUE(QDir().rename(moved, vault + "/.brimstow/thumbs"));
    ASSERT_TRUE(publish(*a));
    EXPECT_EQ(packOf("k1"), pack);
    EXPECT_TRUE(temp.exists("vault/.brimstow/thumbs/" + *packOf("k2")));
}

// A small pack that is cut short or gone holds up no publication: what lies inside it is merged,
// the rest goes loose and the pack is reported.
TEST_F(Merging, APackCutShortOrGoneGoesLoose)
{
    packs(22, {1, 4, 7});
    vaultPack(packName(4), "ddd"); // its second row lies past the end now
    QFile::remove(vault + "/.brimstow/thumbs/" + packName(7));
    testing::internal::CaptureStdout();
    repack();
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_NE(printed.find(("Thumbnail pack " + packName(4) + " is shorter than the index says").toStdString()),
              std::string::npos);
    EXPECT_NE(printed.find(("Thumbnail pack " + packName(7) + " is not in the vault").toStdString()),
              std::string::npos);
    const QStringList made = QDir(outgoing()).entryList(QDir::Files);
    ASSERT_EQ(made.size(), 1);
    EXPECT_EQ(db().texts("SELECT item_key FROM thumbs WHERE pack = ? ORDER BY offset", {made[0]}),
              (QStringList {"s1a", "s1b", "s4a"}));
    EXPECT_EQ(db().texts("SELECT item_key FROM thumbs WHERE pack IS NULL ORDER BY item_key"),
              (QStringList {"s4b", "s7a", "s7b"}));

    // And the publication around it goes through.
    shot(*a, "s4b", 1, "again");
    ASSERT_TRUE(publish(*a));
    EXPECT_EQ(packOf("s4b").has_value(), true);
    EXPECT_FALSE(packOf("s7a"));
}

TEST_F(PackFiles, MissingPacksGoUpInNameOrderAndUnreferencedOnesGo)
{
    QDir().mkpath(outgoing());
    temp.make("copies/folder-A/outgoing/" + packName(3), "333");
    temp.make("copies/folder-A/outgoing/" + packName(1), "111");
    vaultPack(packName(2), "222");
    packed("c", packName(3), 0, 3);
    packed("a", packName(1), 0, 3);
    packed("b", packName(2), 0, 3);
    packed("gone", packName(4), 0, 3);
    QStringList puts;
    location.before = [&](const QString& operation, const QString& path) {
        if (operation == "put")
            puts.append(path);
    };
    runTask([&] { return ThumbnailPacks::uploadMissing(db(), outgoing(), location); });
    location.before = nullptr;
    EXPECT_EQ(puts, (QStringList {".brimstow/thumbs/" + packName(1), ".brimstow/thumbs/" + packName(3)}));
    EXPECT_FALSE(packOf("gone"));
    EXPECT_EQ(temp.read("vault/.brimstow/thumbs/" + packName(3)), "333");

    temp.make("vault/.brimstow/thumbs/notes.txt", "keep");
    runTask([&] { return ThumbnailPacks::removeUnreferenced({packName(2)}, location, never); });
    EXPECT_EQ(hidden(".brimstow/thumbs").size(), 4);
    runTask([&] { return ThumbnailPacks::removeUnreferenced({packName(2)}, location, holds); });
    EXPECT_EQ(hidden(".brimstow/thumbs"), (QStringList {packName(2), "notes.txt"}));
}

// A publication cut off during an upload leaves this computer's temporary beside the pack; the
// next publication removes it at once, before its own uploads, however fresh it is. Another
// computer's temporary and files of other kinds stay.
TEST_F(PackFiles, TheNextPublicationRemovesThisComputersLeftUploads)
{
    const QString own = FolderLocation::temporaryName(packName(1));
    const QString foreign = packName(2) + ".OTHER-COMPUTER.0F8E4A3C-1B2D-4E5F-8A9B-0C1D2E3F4A5B.tmp";
    for (const QString& name : {own, foreign, QStringLiteral("notes.txt")})
        temp.make("vault/.brimstow/thumbs/" + name, "partial");
    runTask([&] { return ThumbnailPacks::uploadMissing(db(), outgoing(), location); });
    EXPECT_EQ(hidden(".brimstow/thumbs"), (QStringList {foreign, "notes.txt"}));
}

// Unpacked thumbnails are written under this computer's temporary names, which pruneThumbs
// removes once they are stale (a younger one may be a write under way) and never counts as
// thumbnails; an unpack leaves none of them behind.
TEST_F(PackFiles, LooseWritesUseThisComputersTemporariesWhichPruningSweeps)
{
    vaultPack(packName(1), "aaabb");
    packed("a", packName(1), 0, 3);
    packed("b", packName(1), 3, 2);
    EXPECT_EQ(unpack(), (QStringList {"a", "b"}));
    EXPECT_EQ(QDir(thumbs()).entryList(QDir::Files | QDir::Hidden),
              (QStringList {ThumbnailPacks::localName("a"), ThumbnailPacks::localName("b")}));

    const QString stale = FolderLocation::temporaryName(ThumbnailPacks::localName("c"));
    const QString fresh = FolderLocation::temporaryName(ThumbnailPacks::localName("d"));
    temp.make("copies/folder-A/thumbs/" + stale, "cut");
    temp.make("copies/folder-A/thumbs/" + fresh, "under way");
    const qint64 hourAgo = QDateTime::currentSecsSinceEpoch() - 3600;
    const utimbuf times {hourAgo, hourAgo};
    ASSERT_EQ(::utime(QFile::encodeName(thumbs() + "/" + stale).constData(), &times), 0);
    EXPECT_EQ(a->pruneThumbs(), (QSet<QString> {"a", "b"}));
    EXPECT_EQ(QDir(thumbs()).entryList(QDir::Files | QDir::Hidden),
              (QStringList {ThumbnailPacks::localName("a"), ThumbnailPacks::localName("b"), fresh}));
}
