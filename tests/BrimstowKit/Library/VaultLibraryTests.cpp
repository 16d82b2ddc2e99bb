/*
 * Runs two working copies, a and b, against one vault folder and checks how an index travels
 * between them. A change marks a copy as pending in its state.json; publishing puts a new index
 * file into the vault and then switches the manifest to it, and taking fetches the index that the
 * manifest names and replaces the copy with it. The tests interrupt these steps through the hooks
 * of location, which run before and after an operation, and through the lease question passed to
 * publish. After a failure they look at both sides, the vault's files and the copy's. The first
 * tests cover names and the opening of a copy.
 */
#include "LibraryVault.h"
#include "support/RawSQLite.h"
#include "support/StandardStreams.h"

#include "BrimstowKit/Base/AppPaths.h"
#include "BrimstowKit/Base/ProtocolError.h"
#include "BrimstowKit/Shots/XMPSidecar.h"
#include "BrimstowKit/Values/Fnv1a64.h"

#include <QDirIterator>

#include <nlohmann/json.hpp>

#include <thread>

using namespace librarytest;

namespace {

// Neighbouring numbers give different bytes, so a mixed-up thumbnail shows: 1 gives a hundred
// times b, 2 a hundred times c. The letters repeat after 26.
QByteArray thumbnail(int n, int size = 100)
{
    return QByteArray(size, char('a' + n % 26));
}

// The folder's files below it and their contents, for a check that nothing changed.
QMap<QString, QByteArray> contents(const QString& folder)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        files.insert(path, file.readAll());
    }
    return files;
}

// Counts the questions holdsOnce has answered. It outlives a test, so a test sets it to 0 before
// publishing and can read afterwards how often the lease was asked about.
int asked = 0;

// Holds at the first question only.
QCoro::Task<bool> holdsOnce()
{
    co_return ++asked == 1;
}

// Says no from the first question on, which stops a publication before it switches the manifest.
QCoro::Task<bool> lost()
{
    co_return false;
}

// Gives JSON null when there is no file. The last argument of parse turns exceptions off, so
// broken text gives a discarded value instead. Calling value() on either throws, since it needs an
// object.
nlohmann::json stateOf(const VaultLibrary& library)
{
    QFile file(library.directory() + "/state.json");
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    return nlohmann::json::parse(file.readAll().toStdString(), nullptr, false);
}

} // namespace

TEST(VaultLibraryNames, CopyNamesHashThePlaceAsWritten)
{
    EXPECT_EQ(folderCopyName("/media/disk/Photos"), folderCopyName("/media/disk/other/../Photos"));
    EXPECT_EQ(folderCopyName("/media/disk/Photos"), folderCopyName("/media/./disk/Photos"));
    // Dot segments are resolved before hashing, but a trailing slash counts, so the same folder
    // written with one gets a copy of its own.
    EXPECT_NE(folderCopyName("/media/disk/Photos"), folderCopyName("/media/disk/Photos/"));
    EXPECT_NE(folderCopyName("/media/disk/Photos"), folderCopyName("/media/disk/Photo"));
    EXPECT_EQ(folderCopyName("/a"), "folder-" + QString::number(fnv1a64(u"/a"), 16).toUpper());

    const RemoteConfig root {"smb", "nas", "photos", "", "ann"};
    // The hashed text is the place as a URL, without the user: ann and bob share one copy, while
    // filling the empty fourth field gives another.
    EXPECT_EQ(cloudCopyName(root), "cloud-" + QString::number(fnv1a64(u"smb://nas/photos/"), 16).toUpper());
    EXPECT_EQ(cloudCopyName(root), cloudCopyName({"smb", "nas", "photos", "", "bob"}));
    EXPECT_NE(cloudCopyName(root), cloudCopyName({"smb", "nas", "photos", "v", "ann"}));

    // A hash with a leading zero digit gives a shorter name, never a zero-padded one.
    for (int n = 0;; ++n) {
        const QString path = "/v" + QString::number(n);
        // The top four bits are the first of the sixteen hex digits. About one hash in sixteen has
        // them all clear, so this loop without a bound ends after a few paths.
        if (fnv1a64(path) >> 60 == 0) {
            const QString name = folderCopyName(path);
            // 7 is the length of "folder-" and 16 that of a full hash.
            EXPECT_LT(name.size(), 7 + 16);
            EXPECT_FALSE(name.startsWith("folder-0"));
            break;
        }
    }
    EXPECT_EQ(copiesDirectory(), AppPaths::support() + "/Copies");
}

TEST(VaultLibraryNames, PublicationIDsAreLowerCaseUUIDsOnly)
{
    // An accepted id becomes part of the file name library-ID.sqlite in the vault, so slashes and
    // dots in it could lead to another folder. The whole text has to match: a valid id with "/.."
    // behind it is refused, and so is one with upper-case digits.
    EXPECT_TRUE(VaultLibrary::isPublicationID("0f8e4a3c-1b2d-4e5f-8a9b-0c1d2e3f4a5b"));
    for (const char* id : {"0F8E4A3C-1B2D-4E5F-8A9B-0C1D2E3F4A5B", "0f8e4a3c-1b2d-4e5f-8a9b-0c1d2e3f4a5", "",
                           "../../../../etc/passwd", "0f8e4a3c-1b2d-4e5f-8a9b-0c1d2e3f4a5b/..",
                           "0f8e4a3c1b2d4e5f8a9b0c1d2e3f4a5b", "0f8e4a3c-1b2d-4e5f-8a9b-0c1d2e3f4a5g"})
        EXPECT_FALSE(VaultLibrary::isPublicationID(id)) << id;
}

// The empty struct gives these tests a suite name of their own on the fixture that TakeAndPublish
// uses too.
struct VaultLibraryOpen : TwoComputers {};

TEST_F(VaultLibraryOpen, OneObjectPerFolderUntilClosed)
{
    const auto again = VaultLibrary::open("folder-A", copies);
    EXPECT_EQ(again, a);
    // A trailing slash on the copies folder must not lead to a second object on the same database.
    EXPECT_EQ(VaultLibrary::open("folder-A", copies + "/"), a);
    // Closing ends the sharing: the next open makes a new object instead of handing out the closed
    // one.
    a->close();
    a = VaultLibrary::open("folder-A", copies);
    EXPECT_NE(again, a);
    EXPECT_EQ(a->thumbsFolder(), copies + "/folder-A/thumbs");
}

TEST_F(VaultLibraryOpen, StateFileSaysWhetherChangesAreUnwritten)
{
    // Only the JSON value true under pending counts. Broken text, a string or an array is read as
    // no unwritten changes, and opening still succeeds.
    const std::pair<QByteArray, bool> cases[] = {
        {R"({"pending":true})", true}, {R"({"pending":false})", false},
        {"not json", false},           {R"({"pending":"yes"})", false},
        {R"([true])", false},
    };
    for (const auto& [bytes, pending] : cases) {
        // While b is open, open would hand out the same object and not read the file written next.
        b->close();
        temp.make("copies/folder-B/state.json", bytes);
        b = VaultLibrary::open("folder-B", copies);
        EXPECT_EQ(b->hasUnwrittenChanges(), pending) << bytes.toStdString();
    }
    b->close();
    QFile::remove(temp.path("copies/folder-B/state.json"));
    b = VaultLibrary::open("folder-B", copies);
    EXPECT_FALSE(b->hasUnwrittenChanges());
}

TEST_F(VaultLibraryOpen, ChangesAreCountedAndTheStateWrittenOnTransitionsOnly)
{
    EXPECT_FALSE(temp.exists("copies/folder-A/state.json"));
    shot(*a, "k1");
    EXPECT_TRUE(a->hasUnwrittenChanges());
    EXPECT_EQ(*temp.read("copies/folder-A/state.json"), R"({"pending":true})");
    // With the file gone, a write would bring it back. The copy is already pending when k2 comes,
    // so there is no transition and no write.
    QFile::remove(temp.path("copies/folder-A/state.json"));
    shot(*a, "k2");
    EXPECT_FALSE(temp.exists("copies/folder-A/state.json"));

    const int64_t counted = a->changes().count;
    // A change made while quiet is set does not raise the count. It has to be cleared again, or
    // later changes would go uncounted too.
    a->changes().quiet = true;
    shot(*a, "k3");
    a->changes().quiet = false;
    EXPECT_EQ(a->changes().count, counted);
}

TEST_F(VaultLibraryOpen, AStateThatCannotBeSavedIsTriedAgain)
{
    // A folder in the file's place makes the save fail. The change itself must go through all the
    // same, and the failure is printed, not thrown.
    QDir().mkpath(temp.path("copies/folder-A/state.json"));
    testing::internal::CaptureStdout();
    shot(*a, "k1");
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_NE(printed.find("Cannot save the library state in " + a->directory().toStdString() + "/state.json: "),
              std::string::npos);
    // Because persisted stays false, k2 writes the file although the copy was pending before it
    // and a transition is missing.
    EXPECT_FALSE(a->changes().persisted);
    QDir().rmdir(temp.path("copies/folder-A/state.json"));
    shot(*a, "k2");
    EXPECT_EQ(*temp.read("copies/folder-A/state.json"), R"({"pending":true})");
}

TEST_F(VaultLibraryOpen, ReadOnlyCopyRefusesWrites)
{
    a->setReadOnly(true);
    EXPECT_TRUE(a->isReadOnly());
    EXPECT_EQ(failure([&] { shot(*a, "k1"); }), "library.sqlite is open read-only.");
    a->setReadOnly(false);
    EXPECT_FALSE(a->isReadOnly());
    shot(*a, "k1");
}

// A copy that can never open as it is gets moved aside and replaced by an empty one; the loose
// thumbnails stay. Any other failure leaves the folder as it is.
TEST_F(VaultLibraryOpen, OnlyACopyBeyondUseIsReplacedAndTheThumbnailsStay)
{
    // Builds folder-B anew around the library.sqlite that make writes. b is closed first, so that
    // no open database holds the files being removed. The thumbnail and the pending state are
    // there to show what outlives a replacement.
    const auto makeFile = [&](const std::function<void(const QString&)>& make) {
        b->close();
        QDir(temp.path("copies/folder-B")).removeRecursively();
        temp.make("copies/folder-B/thumbs/k.heic", "thumb");
        temp.make("copies/folder-B/state.json", R"({"pending":true})");
        make(temp.path("copies/folder-B/library.sqlite"));
    };
    // Makes a sound database of version 6, applies the extra statements and sets the version
    // number last. "version 5" thus has the tables of version 6 and differs in its number alone.
    // The returned function runs after this call has ended, so it captures version and extra by
    // value.
    const auto withSchema = [](int version, const QString& extra) {
        return [version, extra](const QString& path) {
            auto sql = SQLite::open(path, 6, LibraryDatabase::schema());
            if (!extra.isEmpty())
                sql->execute(extra);
            sql->execute("PRAGMA user_version = " + QString::number(version));
            sql->close();
        };
    };
    // Each of these fails however often it is opened: a file of 8192 x characters is no database,
    // version 5 is too old, and the trigger would delete marks whenever an item is inserted.
    const std::pair<const char*, std::function<void(const QString&)>> replaced[] = {
        {"no database", [&](const QString&) { temp.make("copies/folder-B/library.sqlite", QByteArray(8192, 'x')); }},
        {"version 5", withSchema(5, {})},
        {"a trigger", withSchema(6, "CREATE TRIGGER t AFTER INSERT ON items BEGIN DELETE FROM marks; END;")},
    };
    for (const auto& [name, make] : replaced) {
        makeFile(make);
        b = VaultLibrary::open("folder-B", copies);
        EXPECT_EQ(b->database().sql().version(), 6) << name;
        EXPECT_TRUE(keys(*b).isEmpty()) << name;
        EXPECT_EQ(temp.read("copies/folder-B/thumbs/k.heic"), "thumb") << name;
        // The new copy is empty, but state.json still says pending, since only the database was
        // moved aside.
        EXPECT_TRUE(b->hasUnwrittenChanges()) << name;
        const QStringList aside = QDir(temp.path("copies/folder-B")).entryList({"library.sqlite.broken-*"});
        EXPECT_EQ(aside.size(), 1) << name;
    }

    // These two may hold something that is still of use, or may be put right from outside, so
    // opening throws and moves nothing.
    const std::pair<const char*, std::function<void(const QString&)>> kept[] = {
        {"a newer version", withSchema(7, {})},
        {"a folder in its place", [&](const QString& path) { QDir().mkpath(path); }},
    };
    for (const auto& [name, make] : kept) {
        makeFile(make);
        const auto before = contents(temp.path("copies/folder-B"));
        EXPECT_NE(failure([&] { VaultLibrary::open("folder-B", copies); }), "<no failure>") << name;
        EXPECT_EQ(contents(temp.path("copies/folder-B")), before) << name;
        EXPECT_TRUE(QDir(temp.path("copies/folder-B")).entryList({"library.sqlite.broken-*"}).isEmpty()) << name;
    }
    // folder-B does not open as the last case left it, so b ends the test on a fresh copy.
    b = VaultLibrary::open("folder-C", copies);
}

TEST_F(VaultLibraryOpen, ABusyCopyIsReportedAndKept)
{
    shot(*b, "k1");
    b->close();
    const auto other = SQLite::open(temp.path("copies/folder-B/library.sqlite"), 6, LibraryDatabase::schema());
    // The exclusive transaction keeps every other connection out until COMMIT. A lock says nothing
    // about the file's soundness, so the copy must not be moved aside for it: k1 is still there
    // once the lock is gone.
    other->execute("PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE");
    EXPECT_NE(failure([&] { VaultLibrary::open("folder-B", copies); }), "<no failure>");
    other->execute("COMMIT");
    other->close();
    b = VaultLibrary::open("folder-B", copies);
    EXPECT_EQ(keys(*b), QStringList {"k1"});
}

struct TakeAndPublish : TwoComputers {};

TEST_F(TakeAndPublish, PublishingWithoutChangesTouchesNothing)
{
    // Without a manifest a publication that looked at the vault would fail. With no changes
    // pending it returns false before its first operation there.
    QFile::remove(vault + "/.brimstow/manifest.json");
    int calls = 0;
    location.before = [&](const QString&, const QString&) { ++calls; };
    EXPECT_FALSE(publish(*a));
    EXPECT_EQ(calls, 0);
}

// The whole round: A publishes, B takes and publishes on top, and A, which changed something
// meanwhile, is refused until it takes B's index and loses its own change.
TEST_F(TakeAndPublish, TwoComputersPassTheIndexBackAndForth)
{
    shot(*a, "k1", 1, thumbnail(1));
    shot(*a, "k2", 2, thumbnail(2));
    ASSERT_TRUE(publish(*a));
    const Vault::Manifest first = manifest();
    EXPECT_EQ(first.generation, 1);
    ASSERT_TRUE(first.publication);
    EXPECT_TRUE(VaultLibrary::isPublicationID(*first.publication));
    // The copy records the id of the index it agrees with. Later takes and publications compare
    // this id with the one in the manifest, so it must match exactly.
    EXPECT_EQ(a->database().publication(), first.publication);
    EXPECT_FALSE(a->hasUnwrittenChanges());
    EXPECT_EQ(*temp.read("copies/folder-A/state.json"), R"({"pending":false})");
    EXPECT_TRUE(temp.exists("vault/.brimstow/library-" + *first.publication + ".sqlite"));
    EXPECT_EQ(hidden(".brimstow/thumbs").size(), 1);
    EXPECT_FALSE(temp.exists("copies/folder-A/outgoing"));
    EXPECT_TRUE(QDir(a->directory()).entryList({"snapshot-*", "incoming-*"}).isEmpty());
    // Publishing also packs the loose thumbnails, and the copy then knows the pack of each one.
    EXPECT_TRUE(a->database().texts("SELECT item_key FROM thumbs WHERE pack IS NULL").isEmpty());
    // The published file carries its own id inside, which is how B's copy has it after the take.
    const auto published =
        std::make_unique<LibraryDatabase>(vault + "/.brimstow/library-" + *first.publication + ".sqlite");
    EXPECT_EQ(published->publication(), first.publication);
    published->close();

    // The argument of taken says whether unwritten changes of this copy were dropped. B had none;
    // further down A loses one and gets true.
    EXPECT_EQ(take(*b), VaultLibrary::Taken::taken(false));
    EXPECT_EQ(keys(*b), (QStringList {"k1", "k2"}));
    EXPECT_EQ(b->database().publication(), first.publication);
    EXPECT_FALSE(b->hasUnwrittenChanges());
    EXPECT_EQ(QDir(b->directory()).entryList({"incoming-*"}), QStringList {});
    QStringList unpacked;
    // A take brings the index alone. The thumbnails come out of the vault's packs in this separate
    // step, which reports the finished keys.
    runTask([&] {
        return ThumbnailPacks::unpack(b->database(), b->thumbsFolder(), location, temp.path("scratch"),
                                      [&](const QStringList& done) { unpacked += done; });
    });
    EXPECT_EQ(unpacked, (QStringList {"k1", "k2"}));
    EXPECT_EQ(*temp.read("copies/folder-B/thumbs/k1.heic"), thumbnail(1));
    EXPECT_EQ(b->pruneThumbs(), (QSet<QString> {"k1", "k2"}));

    // Same index on both sides: nothing is fetched.
    location.before = [&](const QString& operation, const QString& path) {
        EXPECT_NE(operation, "fetch") << path.toStdString();
    };
    EXPECT_EQ(take(*b), VaultLibrary::Taken::same());
    EXPECT_EQ(take(*a), VaultLibrary::Taken::same());
    location.before = nullptr;

    // B writes back; its index replaces A's, whose file goes.
    shot(*b, "k3", 3, thumbnail(3));
    ASSERT_TRUE(publish(*b));
    const Vault::Manifest second = manifest();
    EXPECT_EQ(second.generation, 2);
    EXPECT_FALSE(temp.exists("vault/.brimstow/library-" + *first.publication + ".sqlite"));
    EXPECT_TRUE(temp.exists("vault/.brimstow/library-" + *second.publication + ".sqlite"));
    // B's publication adds a pack for k3 and leaves A's, where k1 and k2 still lie.
    EXPECT_EQ(hidden(".brimstow/thumbs").size(), 2);

    // A has changed meanwhile: it cannot publish, and taking drops its change.
    shot(*a, "lost", 4);
    // A still records the first id while the manifest names the second. Publishing now would drop
    // k3 from the index, so it is refused and the manifest stays as it was.
    EXPECT_EQ(failure([&] { publish(*a); }), "The vault was written from elsewhere since this index was taken.");
    EXPECT_EQ(manifest(), second);
    EXPECT_EQ(take(*a), VaultLibrary::Taken::taken(true));
    EXPECT_EQ(keys(*a), (QStringList {"k1", "k2", "k3"}));
    EXPECT_FALSE(a->hasUnwrittenChanges());
    EXPECT_EQ(stateOf(*a), nlohmann::json({{"pending", false}}));
    EXPECT_FALSE(publish(*a));
}

TEST_F(TakeAndPublish, AVaultWithoutIndexGetsTheCopyBack)
{
    // Neither side has an index: nothing happens and nothing is counted.
    EXPECT_EQ(take(*a), VaultLibrary::Taken::same());
    EXPECT_FALSE(a->hasUnwrittenChanges());

    shot(*a, "k1", 1, thumbnail(1));
    ASSERT_TRUE(publish(*a));
    // Format 6, generation 5 and no publication: a vault whose manifest is valid but names no
    // index.
    Vault::writeManifest({6, 5, std::nullopt}, vault);
    testing::internal::CaptureStdout();
    EXPECT_EQ(take(*a), VaultLibrary::Taken::same());
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_NE(printed.find("The vault has no index; this computer's copy of it goes back into the vault."),
              std::string::npos);
    EXPECT_FALSE(a->database().publication());
    // The pack places came from the index that the vault no longer names. They are reset so that
    // the next publication packs the thumbnails again, as the count of 1 at the end shows.
    EXPECT_EQ(a->database().texts("SELECT COUNT(*) FROM thumbs WHERE pack IS NOT NULL OR offset <> 0 OR length <> 0"),
              QStringList {"0"});
    EXPECT_TRUE(a->hasUnwrittenChanges());
    ASSERT_TRUE(publish(*a));
    // The generation goes on from the vault's manifest, 5 to 6, and not from the 1 of the copy's
    // first publication.
    EXPECT_EQ(manifest().generation, 6);
    EXPECT_EQ(a->database().texts("SELECT COUNT(*) FROM thumbs WHERE pack IS NOT NULL"), QStringList {"1"});
}

TEST_F(TakeAndPublish, AManifestOfAnotherFormatIsNoManifest)
{
    shot(*a, "k1");
    // An older format, cut-off JSON and an id that isPublicationID refuses all count as no
    // manifest at all. The last two cases show that a bad id is not treated as a missing one,
    // which would let the copy go back into the vault.
    for (const QByteArray& bytes :
         {QByteArray(R"({"format":5,"generation":1})"), QByteArray("{"),
          QByteArray(R"({"format":6,"generation":1,"publication":"../../../x"})"),
          QByteArray(R"({"format":6,"generation":1,"publication":"0F8E4A3C-1B2D-4E5F-8A9B-0C1D2E3F4A5B"})")}) {
        temp.make("vault/.brimstow/manifest.json", bytes);
        EXPECT_EQ(failure([&] { take(*a); }), "The vault has no manifest.") << bytes.toStdString();
        EXPECT_EQ(failure([&] { publish(*a); }), "The vault has no manifest.") << bytes.toStdString();
    }
    QFile::remove(temp.path("vault/.brimstow/manifest.json"));
    EXPECT_EQ(failure([&] { take(*a); }), "The vault has no manifest.");
    EXPECT_EQ(keys(*a), QStringList {"k1"});
}

TEST_F(TakeAndPublish, APublicationWithoutIDInTheVaultGoesOn)
{
    shot(*a, "k1");
    ASSERT_TRUE(publish(*a));
    // The copy still records an id and the vault has none. This is no conflict, unlike a manifest
    // with a different id, so the publication goes through and raises generation 3 to 4.
    Vault::writeManifest({6, 3, std::nullopt}, vault);
    shot(*a, "k2");
    ASSERT_TRUE(publish(*a));
    EXPECT_EQ(manifest().generation, 4);
}

TEST_F(TakeAndPublish, LosingTheLeaseBeforeTheSwitchLeavesTheVaultAsItWas)
{
    shot(*a, "k1", 1, thumbnail(1));
    ASSERT_TRUE(publish(*a));
    const Vault::Manifest before = manifest();
    shot(*a, "k2", 2, thumbnail(2));
    EXPECT_EQ(failure([&] { publish(*a, lost); }), "The vault changed hands while its index was written back.");
    EXPECT_EQ(manifest(), before);
    EXPECT_EQ(hidden().filter("library-").size(), 1);
    EXPECT_TRUE(QDir(a->directory()).entryList({"snapshot-*"}).isEmpty());
    // The outgoing folder outlives the failure, whereas a finished publication removes it. The
    // copy also stays pending, so that the next publish does not return early.
    EXPECT_TRUE(temp.exists("copies/folder-A/outgoing"));
    EXPECT_TRUE(a->hasUnwrittenChanges());

    // Another computer switches the manifest while the new index is put.
    location.after = [&](const QString& operation, const QString& path) {
        if (operation == "put" && path.contains("library-"))
            Vault::writeManifest({6, 9, "0f8e4a3c-1b2d-4e5f-8a9b-0c1d2e3f4a5b"}, vault);
    };
    EXPECT_EQ(failure([&] { publish(*a); }), "The vault changed hands while its index was written back.");
    // The index that was just put has been removed again, since no manifest names it.
    EXPECT_EQ(hidden().filter("library-").size(), 1);
    location.after = nullptr;
}

TEST_F(TakeAndPublish, LosingTheLeaseAfterTheSwitchKeepsTheOldFiles)
{
    shot(*a, "k1", 1, thumbnail(1));
    ASSERT_TRUE(publish(*a));
    shot(*a, "k2", 2, thumbnail(2));
    asked = 0;
    ASSERT_TRUE(publish(*a, holdsOnce));
    // The first question comes before the switch and is answered yes, the second before the old
    // files are deleted and is answered no. The switch stands, so publish returns true, but
    // without the lease it deletes nothing and both indexes remain.
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(hidden().filter("library-").size(), 2);
}

TEST_F(TakeAndPublish, QueuedPublicationsRunInTurn)
{
    shot(*a, "k1");
    // Both are started before either is waited for. The second has to wait for the first to end
    // and then finds nothing pending, so it returns false and the generation rises once. Side by
    // side, both could switch the manifest.
    auto first = startTask([&] { return a->publish(location, holds); });
    auto second = startTask([&] { return a->publish(location, holds); });
    EXPECT_TRUE(runTask(std::move(first)));
    EXPECT_FALSE(runTask(std::move(second)));
    EXPECT_EQ(manifest().generation, 1);
}

namespace {

// What another program can make of an index with writable_schema: the marks table pointed at the
// b-tree of items.
const QString sharedRoot = "PRAGMA writable_schema = ON;"
                           "UPDATE sqlite_schema SET rootpage = (SELECT rootpage FROM sqlite_schema "
                           "WHERE type = 'table' AND name = 'items') WHERE type = 'table' AND name = 'marks';"
                           "PRAGMA writable_schema = OFF;";

} // namespace

// An index from the vault replaces the working copy only when it is sound and exactly the
// index's schema; otherwise the take fails and the copy is as it was.
TEST_F(TakeAndPublish, AHostileIndexIsNotAdopted)
{
    shot(*a, "k1", 1, thumbnail(1));
    ASSERT_TRUE(publish(*a));
    // Gives B a row and a pending state of its own, which a wrongly adopted index would wipe out.
    shot(*b, "mine");
    const QString id = *manifest().publication;
    const QString file = vault + "/.brimstow/library-" + id + ".sqlite";
    const QByteArray sound = *temp.read("vault/.brimstow/library-" + id + ".sqlite");
    // Returns a function that the loop below calls later, so sql is captured by value while file
    // lives as long as the test.
    const auto change = [&](const QString& sql) {
        return [&, sql] {
            auto index = SQLite::open(file, 6, LibraryDatabase::schema());
            index->execute(sql);
            index->close();
        };
    };
    // Overwrites a stretch of the sound file with 0xff and keeps its length. With 4096 + 8 and
    // 2048 these are bytes 4104 to 6151. At SQLite's default page size of 4096, the first page
    // with the header and schema stays whole, so the damage shows only when later pages are
    // checked.
    const auto damage = [&](qsizetype at, qsizetype length) {
        return [&, at, length] {
            QByteArray bytes = sound;
            bytes.replace(at, length, QByteArray(length, '\xff'));
            temp.make("vault/.brimstow/library-" + id + ".sqlite", bytes);
        };
    };
    // make alters the published index in place, and text is a part of the message that the take
    // must fail with.
    const struct {
        const char* name;
        std::function<void()> make;
        const char* text;
    } cases[] = {
        {"a trigger", change("CREATE TRIGGER t AFTER INSERT ON items BEGIN DELETE FROM marks; END;"),
         "is not a library index: it has a trigger named t."},
        {"a view", change("CREATE VIEW v AS SELECT * FROM items"), "is not a library index: it has a view named v."},
        {"another table", change("CREATE TABLE extra (x)"), "is not a library index: it has a table named extra."},
        {"a changed table", change("DROP TABLE marks; CREATE TABLE marks (item_key TEXT, favorite, rating)"),
         "is not a library index: its table marks is not the index's."},
        // Two tables on one b-tree: a rating written into marks would overwrite items' pages.
        {"tables sharing a b-tree", [&] { testsupport::rawExecute(file, sharedRoot); },
         "is not a library index: its table marks shares the pages of table items."},
        {"an older version", change("PRAGMA user_version = 5"), "is at schema version 5, not 6."},
        {"damaged pages", damage(4096 + 8, 2048), "is damaged"},
        {"cut short", [&] { temp.make("vault/.brimstow/library-" + id + ".sqlite", sound.left(4096 + 100)); }, ""},
        {"no database", [&] { temp.make("vault/.brimstow/library-" + id + ".sqlite", QByteArray(9000, 'x')); },
         "is not a library index: it is not a database."},
        {"missing", [&] { QFile::remove(file); }, "No such file"},
    };
    // The WAL index (-shm) changes with every read; the rest stays as it was, byte for byte.
    const auto copyFiles = [&] {
        QMap<QString, QByteArray> files = contents(b->directory());
        // keys() returns a list of its own, so removing entries from the map does not disturb the
        // loop.
        for (const QString& name : files.keys())
            if (name.endsWith("-shm"))
                files.remove(name);
        return files;
    };
    const QMap<QString, QByteArray> copy = copyFiles();
    for (const auto& test : cases) {
        // The case before has altered or removed the file, so each one starts from the sound
        // bytes.
        temp.make("vault/.brimstow/library-" + id + ".sqlite", sound);
        test.make();
        const QString text = failure([&] { take(*b); });
        EXPECT_EQ(copyFiles(), copy) << test.name;
        EXPECT_NE(text, "<no failure>") << test.name;
        EXPECT_TRUE(text.contains(test.text)) << test.name << ": " << text.toStdString();
        // The text names the vault's file, not the copy fetched from it.
        EXPECT_FALSE(text.contains("incoming-")) << test.name << ": " << text.toStdString();
        if (*test.text != '\0' && QString(test.name) != "missing") {
            EXPECT_TRUE(text.startsWith(".brimstow/library-" + id + ".sqlite "))
                << test.name << ": " << text.toStdString();
        }
        EXPECT_EQ(keys(*b), QStringList {"mine"}) << test.name;
        EXPECT_FALSE(b->database().publication()) << test.name;
        EXPECT_TRUE(b->hasUnwrittenChanges()) << test.name;
        EXPECT_TRUE(QDir(b->directory()).entryList({"incoming-*"}).isEmpty()) << test.name;
    }
    // The unaltered index is accepted by the same copy, so the refusals above came from the
    // alterations. The take now drops "mine", hence true.
    temp.make("vault/.brimstow/library-" + id + ".sqlite", sound);
    EXPECT_EQ(take(*b), VaultLibrary::Taken::taken(true));
}

// A path with a NUL would end, for the system, where the NUL stands: "..\0/peer.ARW" names the
// folder above the vault. Such a row of another computer's index is left out when the index is
// taken, and no path rule lets the path reach beyond the vault.
TEST_F(TakeAndPublish, APeerRowWhosePathHoldsANulIsLeftOut)
{
    // Stands beside the vault folder, where the hostile path would lead if it were cut at the NUL.
    temp.make("peer.ARW", "outside");
    const QString hostile = QString("..") + QChar(u'\0') + "/peer.ARW";
    shot(*a, "k1");
    a->database().addImported("peer", {}, 1, 1, {{Version::raw, "peer.ARW", 10}});
    a->database().recordBackup("k1", Version::still, "k1.JPG", 10);
    ASSERT_TRUE(publish(*a));
    // The other computer's program writes the path whole; this program's own writes never could.
    const QString published = vault + "/.brimstow/library-" + *manifest().publication + ".sqlite";
    // A blob literal in hex carries the NUL through the SQL text, where a plain string literal
    // would end at it. The cast then stores the bytes as text, like an ordinary path.
    const QString hex = QString::fromLatin1(hostile.toUtf8().toHex().toUpper());
    testsupport::rawExecute(published,
                            "INSERT INTO backups (item_key, version, path, size, synced_at) VALUES "
                            "('peer', 'raw', CAST(x'"
                                + hex + "' AS TEXT), 10, 1)");
    {
        auto index = SQLite::open(published, 6, LibraryDatabase::schema());
        // hex() shows the bytes behind the NUL too. If the path had been cut short on the way in,
        // the test would check nothing, so it stops here.
        ASSERT_EQ(index->queryNumber("SELECT COUNT(*) FROM backups WHERE hex(path) = ?", {hex}), 1);
        index->close();
    }

    const QByteArray said =
        testsupport::writtenTo(stdout, [&] { EXPECT_EQ(take(*b), VaultLibrary::Taken::taken(false)); });
    EXPECT_TRUE(said.contains("1 rows of the vault's index were left out: their paths hold a NUL character."))
        << said.toStdString();
    // Only the backup row goes. The item peer itself stays in the index.
    EXPECT_EQ(b->database().texts("SELECT path FROM backups ORDER BY path"), QStringList {"k1.JPG"});
    EXPECT_EQ(keys(*b), (QStringList {"k1", "peer"}));
    // Leaving the row out is no change of this computer's.
    EXPECT_FALSE(b->hasUnwrittenChanges());

    // Nothing beside the vault is read, written or given a sidecar through the path.
    const QStringList beside = temp.entries();
    FolderLocation folder(vault);
    EXPECT_THROW(folder.readNow(hostile), VaultFiles::Failure);
    EXPECT_THROW(folder.writeNow("x", hostile), VaultFiles::Failure);
    EXPECT_THROW(XMPSidecar::writeRating(3, hostile, vault), VaultFiles::Failure);
    EXPECT_EQ(temp.entries(), beside);
    EXPECT_EQ(temp.read("peer.ARW"), QByteArray("outside"));
}

// SQLite's statistics tables, which ANALYZE makes, hold no code: an index that another program
// analysed is taken, and a working copy so analysed opens.
TEST_F(TakeAndPublish, AnIndexAnotherProgramAnalysedIsTaken)
{
    shot(*a, "k1");
    ASSERT_TRUE(publish(*a));
    const QString file = vault + "/.brimstow/library-" + *manifest().publication + ".sqlite";
    {
        auto index = SQLite::open(file, 6, LibraryDatabase::schema());
        index->execute("ANALYZE");
        // Makes sure that ANALYZE left its table behind, as otherwise the take would prove
        // nothing.
        EXPECT_EQ(index->queryNumber("SELECT COUNT(*) FROM sqlite_schema WHERE name = 'sqlite_stat1'"), 1);
        index->close();
    }
    EXPECT_EQ(take(*b), VaultLibrary::Taken::taken(false));
    EXPECT_EQ(keys(*b), QStringList {"k1"});
    // B's copy now holds the statistics table itself, so opening it again puts the check of a
    // working copy to the same test.
    b->close();
    b = VaultLibrary::open("folder-B", copies);
    EXPECT_EQ(keys(*b), QStringList {"k1"});
}

// Changes recorded while an adoption waits for the database are reported as dropped.
TEST_F(TakeAndPublish, AChangeMadeWhileTheIndexIsTakenIsReportedDropped)
{
    shot(*a, "k1");
    ASSERT_TRUE(publish(*a));
    // Lives outside the hook because it is joined only after the take. The hook may start it once:
    // assigning to a std::thread that is still joinable ends the program.
    std::thread writer;
    location.after = [&](const QString& operation, const QString&) {
        if (operation != "fetch")
            return;
        std::atomic<bool> holding = false;
        writer = std::thread([&] {
            const BlockingAllowed inThread;
            b->database().sql().whileLocked([&] {
                holding = true;
                // Keeps the database locked long enough for the take to reach its adoption and
                // wait there. Only then is the change recorded, still under the lock.
                std::this_thread::sleep_for(std::chrono::milliseconds(300));
                shot(*b, "meanwhile");
            });
        });
        // The take goes on only when the thread has the lock, so the adoption cannot overtake it.
        // holding belongs to this hook, and the thread does not touch it after setting it.
        while (!holding)
            std::this_thread::yield();
    };
    // B had no changes when the take began. The answer true therefore needs a look at the changes
    // after the wait for the lock.
    EXPECT_EQ(take(*b), VaultLibrary::Taken::taken(true));
    writer.join();
    EXPECT_EQ(keys(*b), QStringList {"k1"});
}

// A run that ends after the manifest names its new index, before the working copy records it,
// knows the vault's index as its own next time.
TEST_F(TakeAndPublish, APublicationCutShortAfterTheSwitchIsRecognisedAsOwn)
{
    shot(*a, "k1", 1, thumbnail(1));
    ASSERT_TRUE(publish(*a));
    shot(*a, "k2", 2, thumbnail(2));
    std::optional<QString> noted;
    // Reads the state just before the manifest is written: the new id must already be noted there,
    // or a run that ends right after the switch would leave no trace of whose index it is.
    location.before = [&](const QString& operation, const QString& path) {
        if (operation == "write" && path == Vault::markerFile)
            noted = QString::fromStdString(stateOf(*a).value("publishing", std::string()));
    };
    location.after = [&](const QString& operation, const QString& path) {
        if (operation == "write" && path == Vault::markerFile)
            a->setReadOnly(true); // the copy's own record of the switch fails
    };
    EXPECT_EQ(failure([&] { publish(*a); }), "library.sqlite is open read-only.");
    location.before = nullptr;
    location.after = nullptr;
    a->setReadOnly(false);
    const QString id = *manifest().publication;
    EXPECT_EQ(noted, id);
    EXPECT_EQ(stateOf(*a).value("publishing", std::string()), id.toStdString());
    // The state after the interruption: the manifest and state.json name the new id, while the
    // database still records the one before.
    EXPECT_NE(a->database().publication(), id);

    // After a restart, taking sees the vault's index as the copy's own.
    a->close();
    a = VaultLibrary::open("folder-A", copies);
    // The noted id equals the manifest's, so nothing is fetched. The take completes the record in
    // the database and clears the note, and k2 is not lost to a needless adoption.
    EXPECT_EQ(take(*a), VaultLibrary::Taken::same());
    EXPECT_EQ(a->database().publication(), id);
    EXPECT_FALSE(stateOf(*a).contains("publishing"));
    EXPECT_EQ(keys(*a), (QStringList {"k1", "k2"}));

    // And publishing goes on from it.
    shot(*a, "k3");
    ASSERT_TRUE(publish(*a));
    // The interrupted publication counts, since its switch took place: 1, then 2, and now 3.
    EXPECT_EQ(manifest().generation, 3);
}

TEST_F(TakeAndPublish, APublicationCutShortBeforeTheSwitchIsForgotten)
{
    shot(*a, "k1");
    ASSERT_TRUE(publish(*a));
    shot(*a, "k2");
    // Throws before the manifest is written, when the new index is already in the vault and its id
    // is noted in state.json.
    location.before = [&](const QString& operation, const QString& path) {
        if (operation == "write" && path == Vault::markerFile)
            throw ProtocolError("the disk is gone");
    };
    EXPECT_EQ(failure([&] { publish(*a); }), "the disk is gone");
    location.before = nullptr;
    const QString unswitched = QString::fromStdString(stateOf(*a).value("publishing", std::string()));
    EXPECT_TRUE(temp.exists("vault/.brimstow/library-" + unswitched + ".sqlite"));
    // A take, which runs without the lease, leaves the file and its noted id to the publication.
    EXPECT_EQ(take(*a), VaultLibrary::Taken::same());
    EXPECT_TRUE(temp.exists("vault/.brimstow/library-" + unswitched + ".sqlite"));
    EXPECT_EQ(stateOf(*a).value("publishing", std::string()), unswitched.toStdString());
    EXPECT_TRUE(publish(*a));
    EXPECT_FALSE(stateOf(*a).contains("publishing"));
    // The attempt that never switched used up no generation, so this publication gets 2.
    EXPECT_EQ(manifest().generation, 2);
    // The index put under the id that the manifest never named is gone too.
    EXPECT_FALSE(temp.exists("vault/.brimstow/library-" + unswitched + ".sqlite"));
    EXPECT_EQ(hidden().filter("library-").size(), 1);
}
