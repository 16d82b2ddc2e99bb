/*
 * Runs FolderLocation against real folders under a TempFolder, with V as the vault. The awaitable
 * calls are driven to their end by runTask, and the blocking ones ending in Now are called
 * directly. Both take paths relative to the vault. The tests cover the result of each operation,
 * what a failure leaves behind, and the refusal of paths or links that lead out of the vault.
 * Files are then checked through TempFolder, independently of the class under test.
 */
#include "TempFolder.h"
#include "support/RunTask.h"

#include "BrimstowKit/Base/ProtocolError.h"
#include "BrimstowKit/Base/SystemError.h"
#include "BrimstowKit/Vault/FolderLocation.h"
#include "BrimstowKit/Vault/VaultFiles.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using namespace kit;

TEST(FolderLocation, ReadGivesNoneForMissingFilesAndFolders)
{
    TempFolder temp;
    temp.make("V/.brimstow/manifest.json", "m");
    FolderLocation location(temp.path("V"));
    // A missing parent folder, a missing file and, further down, a missing vault folder all count
    // as not there, so a caller needs no setup before its first read.
    EXPECT_EQ(runTask([&] { return location.read("nowhere/deeper/file.json"); }), std::nullopt);
    EXPECT_EQ(runTask([&] { return location.read(".brimstow/lease.json"); }), std::nullopt);
    EXPECT_EQ(runTask([&] { return location.read(".brimstow/manifest.json"); }), QByteArray("m"));
    EXPECT_EQ(FolderLocation(temp.path("missing")).readNow("a.json"), std::nullopt);
    // Something that is not a regular file is a read failure, not an empty answer.
    temp.folder("V/folder.json");
    EXPECT_THROW(location.readNow("folder.json"), VaultFiles::Failure);
}

// The files read whole are small ones other computers write: a huge one is refused, not read.
TEST(FolderLocation, ReadRefusesAFileLargerThanTheLimit)
{
    TempFolder temp;
    FolderLocation location(temp.path("V"));
    // The limit itself is still allowed: 16 MiB reads whole, and one byte more is refused.
    for (const qint64 size : {VaultLocation::readLimit, VaultLocation::readLimit + 1}) {
        SCOPED_TRACE(size);
        QFile file(temp.make("V/.brimstow/lease.json"));
        ASSERT_TRUE(file.resize(size));
        if (size <= VaultLocation::readLimit) {
            EXPECT_EQ(runTask([&] { return location.read(".brimstow/lease.json"); })->size(), size);
            continue;
        }
        try {
            location.readNow(".brimstow/lease.json");
            ADD_FAILURE() << "read";
        } catch (const VaultLocation::NotAVaultFile& failure) {
            EXPECT_EQ(failure.message(), "Cannot read .brimstow/lease.json: it is larger than 16 MiB.");
        }
    }
}

TEST(FolderLocation, WriteMakesTheFoldersAndLeavesNoTemporaryFile)
{
    TempFolder temp;
    FolderLocation location(temp.path("V"));
    runTask([&] { return location.write("first", "a/b/file.bin"); });
    EXPECT_EQ(temp.read("V/a/b/file.bin"), QByteArray("first"));
    // Empty content is a real write: the five old bytes go and the file stays, with length 0.
    runTask([&] { return location.write("", "a/b/file.bin"); });
    EXPECT_EQ(temp.read("V/a/b/file.bin"), QByteArray(""));
    // The folder's listing would show a temporary file left by either write.
    EXPECT_EQ(temp.entries("V/a/b"), QStringList {"file.bin"});
}

TEST(FolderLocation, PutReplacesTheTargetWhole)
{
    TempFolder temp;
    const QByteArray small(1000, 'a');
    // Three MiB gives a copy made in place enough time for the reader to catch it unfinished.
    const QByteArray large(3 * 1024 * 1024, 'b');
    const QString smallFile = temp.make("local/small", small);
    const QString largeFile = temp.make("local/large", large);
    FolderLocation location(temp.path("V"));
    // The target must exist before the reader starts, because the reader counts a missing file as
    // torn.
    location.putNow(smallFile, "deep/target.sqlite");

    // A reader of the target sees the whole old file or the whole new one, never a part.
    std::atomic<bool> done = false;
    std::atomic<int> torn = 0;
    std::thread reader([&] {
        while (!done) {
            const auto bytes = temp.read("V/deep/target.sqlite");
            if (!bytes || (*bytes != small && *bytes != large))
                ++torn;
        }
    });
    // Even rounds put the large file and odd ones the small, so round 19 leaves the small content
    // that is checked below.
    for (int round = 0; round < 20; ++round)
        runTask([&] { return location.put(round % 2 ? smallFile : largeFile, "deep/target.sqlite"); });
    // The flag has to be set before the join, or the reader would loop and the join would never
    // return.
    done = true;
    reader.join();

    EXPECT_EQ(torn, 0);
    EXPECT_EQ(temp.read("V/deep/target.sqlite"), small);
    EXPECT_EQ(temp.read("local/small"), small); // the local file stays
    EXPECT_EQ(temp.entries("V/deep"), QStringList {"target.sqlite"});
}

TEST(FolderLocation, AFailedPutLeavesTheTargetUntouched)
{
    TempFolder temp;
    temp.make("V/target", "old");
    FolderLocation location(temp.path("V"));
    // The local file cannot be opened, so the put must fail without touching the old target or
    // leaving a partial file beside it.
    EXPECT_THROW(location.putNow(temp.path("no-such-local-file"), "target"), VaultFiles::Failure);
    EXPECT_EQ(temp.read("V/target"), QByteArray("old"));
    EXPECT_EQ(temp.entries("V"), QStringList {"target"});
}

TEST(FolderLocation, FetchReplacesTheLocalFileOrLeavesNone)
{
    TempFolder temp;
    temp.make("V/index.sqlite", "vault copy");
    // The old local file has 24 bytes and the vault's 10, so overwriting without cutting the
    // length would leave a tail.
    const QString local = temp.make("local/index.sqlite", "older local copy, longer");
    FolderLocation location(temp.path("V"));
    runTask([&] { return location.fetch("index.sqlite", local); });
    EXPECT_EQ(temp.read("local/index.sqlite"), QByteArray("vault copy"));

    EXPECT_THROW(runTask([&] { return location.fetch("missing.sqlite", local); }), VaultFiles::Failure);
    // A failed fetch also removes the earlier local copy, so a caller cannot take stale content
    // for what it asked for.
    EXPECT_FALSE(temp.exists("local/index.sqlite"));
}

TEST(FolderLocation, RemoveTakesFilesAndFoldersAndAcceptsMissingOnes)
{
    TempFolder temp;
    temp.make("V/a.txt");
    temp.make("V/thumbs/x/1.pack");
    temp.make("V/thumbs/.hidden");
    FolderLocation location(temp.path("V"));
    runTask([&] { return location.remove("a.txt"); });
    // A folder goes with all it holds, here a subfolder and a hidden file.
    runTask([&] { return location.remove("thumbs"); });
    // Removing something twice is no error, so an interrupted clean-up can be run again from the
    // start.
    runTask([&] { return location.remove("a.txt"); });
    runTask([&] { return location.remove("no/such/folder/file"); });
    EXPECT_TRUE(temp.entries("V").isEmpty());
}

TEST(FolderLocation, RemoveInAFolderThatRefusesChangesFails)
{
    TempFolder temp;
    temp.make("V/2024/a.txt", "a");
    LockedFolder locked(temp.path("V/2024"));
    // Where the lock has no effect the removal would succeed, and the test would say nothing about
    // refusals.
    if (!locked.ok)
        GTEST_SKIP() << "this file system cannot lock a folder";
    try {
        FolderLocation(temp.path("V")).removeNow("2024/a.txt");
        ADD_FAILURE() << "removed";
    } catch (const VaultFiles::Failure& failure) {
        // Just the start is compared, as the rest is the system's own wording.
        EXPECT_TRUE(failure.message().startsWith("Cannot remove 2024/a.txt: ")) << failure.what();
    }
    EXPECT_THROW(FolderLocation(temp.path("V")).writeNow("b", "2024/b.txt"), VaultFiles::Failure);
    EXPECT_EQ(temp.read("V/2024/a.txt"), QByteArray("a"));
}

// A folder that is not there lists as empty; one that cannot be listed is a failure, never an
// empty listing.
TEST(FolderLocation, ListNamesEveryEntryOrNoneOrFails)
{
    TempFolder temp;
    temp.make("V/.brimstow/thumbs/a.pack");
    temp.make("V/.brimstow/thumbs/.hidden");
    temp.folder("V/.brimstow/thumbs/sub");
    FolderLocation location(temp.path("V"));
    QStringList names = runTask([&] { return location.list(".brimstow/thumbs"); });
    // The order of a folder's entries depends on the file system, so the names are sorted before
    // comparing.
    names.sort();
    EXPECT_EQ(names, (QStringList {".hidden", "a.pack", "sub"}));
    EXPECT_TRUE(runTask([&] { return location.list("missing"); }).isEmpty());
    EXPECT_TRUE(runTask([&] { return location.list("missing/below"); }).isEmpty());
    try {
        runTask([&] { return location.list(".brimstow/thumbs/a.pack"); });
        ADD_FAILURE() << "a file listed";
    } catch (const VaultFiles::Failure& failure) {
        EXPECT_EQ(failure.message(), "Cannot list .brimstow/thumbs/a.pack: " + systemErrorText(ENOTDIR) + ".");
    }
    // A file standing where a folder is needed is a failure, unlike "missing/below" above, where
    // the parent does not exist.
    EXPECT_THROW(location.listNow(".brimstow/thumbs/a.pack/below"), VaultFiles::Failure);
}

TEST(FolderLocation, PathsThatCouldLeaveTheVaultAreRefused)
{
    TempFolder temp;
    temp.make("sentinel", "keep");
    temp.make("V/inside", "keep");
    const QString local = temp.make("local", "new");
    FolderLocation location(temp.path("V"));
    // Traced from V, "a/../../sentinel" enters a, returns to V and then reaches the folder above
    // it. "./inside" and "a/./b" would stay within the vault but are refused too, as a dot
    // component is not accepted.
    const QString refused[] = {"", "/", "/etc/passwd", temp.path("sentinel"), "../sentinel", "a/../../sentinel",
                               "./inside", "a/./b", ".", "..", "//",
                               // A NUL ends the name the system sees: these would reach the folder above the vault.
                               QString("..") + QChar(u'\0') + "/sentinel", QString("..") + QChar(u'\0') + "/new",
                               QString("a/..") + QChar(u'\0') + "/.." + QChar(u'\0') + "/sentinel"};
    for (const QString& path : refused) {
        SCOPED_TRACE(path.toUtf8().toStdString());
        // Takes any call, so the six operations below are held to the same kind and message.
        const auto expectRefused = [&](auto call) {
            try {
                call();
                ADD_FAILURE() << "not refused";
            } catch (const VaultFiles::Failure& failure) {
                EXPECT_EQ(failure.kind(), VaultFiles::Failure::Kind::other);
                // The NUL is written out as a backslash and a zero, so the message stays readable
                // and is not cut short.
                EXPECT_EQ(failure.message(), "Refusing path " + QString(path).replace(QChar(u'\0'), R"(\0)") + ".");
            }
        };
        expectRefused([&] { location.readNow(path); });
        expectRefused([&] { location.writeNow("x", path); });
        expectRefused([&] { location.putNow(local, path); });
        expectRefused([&] { location.fetchNow(path, temp.path("fetched")); });
        expectRefused([&] { location.removeNow(path); });
        expectRefused([&] { location.listNow(path); });
        // url reports a refused path by giving none, where the other operations throw.
        EXPECT_EQ(location.url(path), std::nullopt);
    }
    EXPECT_EQ(temp.read("sentinel"), QByteArray("keep"));
    EXPECT_EQ(temp.read("V/inside"), QByteArray("keep"));
    // Neither "fetched" nor "new" is here, so no refused call created a file above the vault.
    EXPECT_EQ(temp.entries(), (QStringList {"V", "local", "sentinel"}));
}

// Links inside the vault (another user of a share may have made them) lead nowhere: nothing
// outside the vault is read, written or removed through them.
TEST(FolderLocation, LinksBelowTheVaultFolderAreNotFollowed)
{
    TempFolder temp;
    temp.make("outside/sentinel", "keep");
    temp.make("outside/lease.json", "{}");
    // One link stands in for a folder and the other for a file, so links are met both in the
    // middle of a path and at its end.
    temp.link(temp.path("outside"), "V/.brimstow");
    temp.link(temp.path("outside/sentinel"), "V/file");
    FolderLocation location(temp.path("V"));

    // A link among the folders on the way is reported as FolderError. For a link as the last
    // component, reading and listing are expected to give Failure.
    EXPECT_THROW(location.readNow(".brimstow/lease.json"), VaultFiles::FolderError);
    EXPECT_THROW(location.writeNow("x", ".brimstow/lease.json"), VaultFiles::FolderError);
    EXPECT_THROW(location.readNow("file"), VaultFiles::Failure);
    EXPECT_THROW(location.listNow(".brimstow"), VaultFiles::Failure);
    location.removeNow("file"); // the link goes, not what it points to
    // The sentinel does exist behind the link, so following it would delete a file outside the
    // vault.
    EXPECT_THROW(location.removeNow(".brimstow/sentinel"), VaultFiles::FolderError);

    EXPECT_FALSE(temp.exists("V/file"));
    EXPECT_EQ(temp.read("outside/sentinel"), QByteArray("keep"));
    EXPECT_EQ(temp.read("outside/lease.json"), QByteArray("{}"));
    EXPECT_EQ(temp.entries("outside"), (QStringList {"lease.json", "sentinel"}));
}

TEST(FolderLocation, TheVaultFolderItselfMayBeALink)
{
    TempFolder temp;
    temp.folder("real");
    temp.link(temp.path("real"), "chosen");
    // The ban on links starts below the vault folder; the folder given to the constructor may
    // itself be one.
    FolderLocation location(temp.path("chosen"));
    location.writeNow("x", ".brimstow/manifest.json");
    EXPECT_EQ(temp.read("real/.brimstow/manifest.json"), QByteArray("x"));
    // url joins the path as the vault was opened, through "chosen" and not "real", and reduces the
    // double slash to one.
    EXPECT_EQ(location.url(".brimstow//manifest.json"), temp.path("chosen/.brimstow/manifest.json"));
}

TEST(FolderLocation, FlushFileNamesAMissingFile)
{
    TempFolder temp;
    try {
        flushFile(temp.path("missing"));
        ADD_FAILURE() << "no failure";
    } catch (const ProtocolError& error) {
        // flushFile reports a ProtocolError with the full path, as it takes a path on this
        // computer and not one inside the vault.
        EXPECT_EQ(error.message(), "Cannot open " + temp.path("missing") + " to flush it.");
    }
    EXPECT_NO_THROW(flushFile(temp.make("present", "x")));
}
