#include "BrimstowKit/Remote/ShareFixture.h"

#include "BrimstowKit/Remote/RacedMove.h"

#include "BrimstowKit/Base/AppPaths.h"
#include "BrimstowKit/Base/ProtocolError.h"
#include "BrimstowKit/Remote/RemotePasswords.h"
#include "BrimstowKit/Shots/ShotTime.h"
#include "BrimstowKit/Vault/FolderLocation.h"
#include "BrimstowKit/Vault/Vault.h"
#include "BrimstowKit/Vault/VaultLease.h"

#include "support/SessionKeyring.h"
#include "support/SkipUnlessCI.h"
#include "support/StandardStreams.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QProcess>

#include <atomic>
#include <functional>
#include <thread>
#include <vector>

#include <sys/stat.h>
#include <utime.h>

using namespace remotetest;

namespace {

// Makes bytes that tell their offset. The i * 7 part alone would repeat after 256 bytes, but i /
// 251 adds 1 or 2 from one such block to the next: byte 0 is 0 and byte 256 is 1792 + 1, which is
// 1 as a byte. Data read from a neighbouring block therefore does not compare equal.
QByteArray pattern(int size)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = char(i * 7 + i / 251);
    return bytes;
}

} // namespace

TEST(RemoteConnection, QuotesHostUserAndPasswordAndNamesTheFolder)
{
    const auto text = [](RemoteConfig config, QString password) {
        return runTask([&] { return RemoteStore::connectionString(config, password); });
    };
    const QString nested = text({"smb", "nas", "Photos", "Vault/2025", "anna"}, "pw");
    EXPECT_TRUE(nested.startsWith(":smb,host=\"nas\",user=\"anna\",pass=\"")) << nested.toStdString();
    EXPECT_TRUE(nested.endsWith("\":Photos/Vault/2025")) << nested.toStdString();
    // A clear password would stand right before its closing quote.
    EXPECT_FALSE(nested.contains("pw\""));

    // A quote inside a quoted value is doubled, so a"b becomes a""b. The share comes after the
    // closing colon and is written as it is, with its comma and colon.
    const QString quoted = text({"smb", "a\"b", "S,1:x", "", "u\"v"}, "p\"q");
    EXPECT_TRUE(quoted.startsWith(":smb,host=\"a\"\"b\",user=\"u\"\"v\",pass=\"")) << quoted.toStdString();
    // At the share's top the encoding without Dot keeps the share free of a stray "．" folder.
    EXPECT_TRUE(quoted.contains(",encoding=\"Slash,BackSlash,LtGt,DoubleQuote,Colon,Question,Asterisk,Pipe,Ctl,"
                                "RightSpace,InvalidUtf8\":S,1:x"))
        << quoted.toStdString();
    // With a folder below the share the text carries no encoding of its own.
    EXPECT_FALSE(nested.contains("encoding"));
}

TEST(RemoteConnection, EachPasswordIsObscuredAndNeverAppearsClear)
{
    const QString text = runTask([&] {
        return RemoteStore::connectionString({"smb", "h", "s", "", "u"}, "Secret-Password");
    });
    EXPECT_FALSE(text.contains("Secret-Password"));
    EXPECT_EQ(Rclone::redacted(text).count("***"), 1) << Rclone::redacted(text).toStdString();
    // The obscured form is cut out as the text after pass=" up to the next quote; it must be gone
    // from the redacted text too.
    EXPECT_FALSE(Rclone::redacted(text).contains(text.section("pass=\"", 1).section('"', 0, 0)));
}

// Adds nothing to the fixture and gives these tests their own suite name.
struct ShareStore : ShareTest {};

TEST_F(ShareStore, ListsStatsAndReadsFiles)
{
    make("A/x.ARW", pattern(5000));
    make("A/B/y.JPG", "jpeg");
    make("empty.bin", "");
    // An empty folder stands beside an empty file: the listing has to give the file with size 0
    // and leave the folder out.
    QDir().mkpath(disk("folder"));

    const QList<RemoteStore::File> files = runTask([&] { return store->listAll(); });
    QMap<QString, qint64> sizes;
    for (const auto& file : files) {
        sizes.insert(file.path, file.size);
        EXPECT_TRUE(file.modified.has_value()) << file.path.toStdString();
    }
    EXPECT_EQ(sizes, (QMap<QString, qint64> {{"A/x.ARW", 5000}, {"A/B/y.JPG", 4}, {"empty.bin", 0}}));

    const auto presence = [&](QString path) { return runTask([&] { return store->stat(path); }); };
    EXPECT_EQ(presence("A/x.ARW"), VaultFiles::Presence::present(5000));
    EXPECT_EQ(presence("A/none.ARW"), VaultFiles::Presence::absent());
    // A folder under the name is neither a present file nor an absent one. The same distinction
    // shows below in readWhole, which gives nullopt for a missing file but fails for the folder.
    EXPECT_EQ(presence("folder"), VaultFiles::Presence::unknown());

    EXPECT_EQ(runTask([&] { return store->readRange("A/x.ARW", 10, 100); }), pattern(5000).mid(10, 100));
    // A range that runs past the end is cut short: from 4990 only the last 10 of the 5000 bytes
    // come back. A range of length 0 is a failure and not an empty result.
    EXPECT_EQ(runTask([&] { return store->readRange("A/x.ARW", 4990, 100); }), pattern(5000).mid(4990));
    EXPECT_EQ(failure([&] { runTask([&] { return store->readRange("A/x.ARW", 0, 0); }); }),
              "The remote gave no data for A/x.ARW.");
    EXPECT_EQ(runTask([&] { return store->readWhole("A/B/y.JPG"); }), QByteArray("jpeg"));
    EXPECT_EQ(runTask([&] { return store->readWhole("A/none"); }), std::nullopt);
    EXPECT_EQ(failure([&] { runTask([&] { return store->readWhole("folder"); }); }),
              "folder cannot be checked on the remote.");
    // This listing is one level deep and holds files only, so neither the folder B nor B/y.JPG is
    // in it, while listAll above gives the whole tree.
    EXPECT_EQ(runTask([&] { return store->list("A"); }), QStringList {"x.ARW"});
    EXPECT_EQ(runTask([&] { return store->list("nowhere"); }), QStringList {});
    // A file on the share has no URL to open and no trash to go to, and both answers are plain
    // values, not failures.
    EXPECT_EQ(store->url("A/x.ARW"), std::nullopt);
    EXPECT_EQ(runTask([&] { return store->trash("A/x.ARW"); }), VaultFiles::Disposal::noTrash());

    const QString local = runTask([&] { return store->download("A/x.ARW", {}); });
    QFile copy(local);
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), pattern(5000));
    EXPECT_TRUE(QFileInfo(local).path().contains("/brimstow-remote-"));
    // The download made a temporary folder for its copy, and removing it is left to the caller.
    QDir(QFileInfo(local).path()).removeRecursively();
}

TEST_F(ShareStore, ReadsCaptureTimesThroughRangedReads)
{
    // A photo without EXIF reads as one without a time; a video is never read.
    make("DSC1.JPG", pattern(1000));
    const ShotTime::Reader reader = ShotTime::remoteReader(store->rangedRead());
    // None means that the file was read and holds no time; Failed means that it could not be read.
    // Callers can tell the two apart, so the missing file must not come back as None.
    EXPECT_EQ(runTask([&] { return reader("DSC1.JPG", Version::still); }), ShotTime::Read(ShotTime::None {}));
    EXPECT_EQ(runTask([&] { return reader("gone.JPG", Version::still); }), ShotTime::Read(ShotTime::Failed {}));
}

TEST_F(ShareStore, WritesPutsFetchesAndRemoves)
{
    runTask([&] { return store->write("one", "d/e/f.txt"); });
    EXPECT_EQ(onDisk("d/e/f.txt"), QByteArray("one"));
    // The second write goes to an existing name and replaces its content, unlike writeNew and
    // upload.
    runTask([&] { return store->write("two", "d/e/f.txt"); });
    EXPECT_EQ(onDisk("d/e/f.txt"), QByteArray("two"));
    EXPECT_EQ(names("d/e"), QStringList {"f.txt"}) << "no temporary stays";

    const QString local = temp.make("local.bin", pattern(3000));
    runTask([&] { return store->put(local, "p.bin"); });
    EXPECT_EQ(onDisk("p.bin"), pattern(3000));
    // The local file already holds 3000 bytes, so reading back just "two" shows that fetch
    // replaces the whole file and leaves no old tail.
    runTask([&] { return store->fetch("d/e/f.txt", local); });
    EXPECT_EQ(temp.read("local.bin"), QByteArray("two"));

    runTask([&] { return store->remove("p.bin"); });
    // Removing a missing file counts as done, so remove can be repeated. The stricter deleteFile
    // reports the missing file as a failure.
    runTask([&] { return store->remove("p.bin"); });
    EXPECT_FALSE(onDisk("p.bin"));
    EXPECT_NE(failure([&] { runTask([&] { return store->deleteFile("p.bin"); }); }), "<no failure>");
}

// Paths come from the index, which a peer may have written: a path that climbs out of the vault
// folder is refused before the share sees it, as the folder vault refuses it.
TEST_F(ShareStore, RefusesPathsThatLeaveTheVaultFolder)
{
    // The file lies in the share but one level above the vault folder, where a path that climbed
    // out would really find it.
    const QString beside = samba.folder() + "/outside.ARW";
    {
        QFile file(beside);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("kept");
    }
    // The share's user owns the file, so its ownership is not what keeps it from being changed.
    chownToShareUser(beside);
    make("inside.ARW", "inside");
    const QString local = temp.make("local.bin", "new");
    const auto besideVault = [&] {
        return QDir(samba.folder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    };
    // The folder is listed beforehand so that a file newly written beside the vault is noticed as
    // well as a deleted one.
    const QStringList before = besideVault();

    // The second path climbs out only once it is resolved: a/.. cancels out and ../outside.ARW
    // remains. In the last one the first part is ".." with a NUL behind it, which a plain
    // comparison with ".." would miss; the message shows the NUL as \0.
    const std::pair<QString, QString> cases[] = {
        {"../outside.ARW", "../outside.ARW"},
        {"a/../../outside.ARW", "a/../../outside.ARW"},
        {"/outside.ARW", "/outside.ARW"},
        {"./../outside.ARW", "./../outside.ARW"},
        {QString("..") + QChar(u'\0') + "/outside.ARW", R"(..\0/outside.ARW)"},
    };
    for (const auto& [path, shown] : cases) {
        SCOPED_TRACE(shown.toStdString());
        const QString refused = "Refusing path " + shown + ".";
        EXPECT_EQ(failure([&] { runTask([&] { return store->deleteFile(path); }); }), refused);
        EXPECT_EQ(failure([&] { runTask([&] { return store->remove(path); }); }), refused);
        EXPECT_EQ(failure([&] { runTask([&] { return store->read(path); }); }), refused);
        EXPECT_EQ(failure([&] { runTask([&] { return store->write("bad", path); }); }), refused);
        EXPECT_EQ(failure([&] { runTask([&] { return store->writeNew("bad", path); }); }), refused);
        EXPECT_EQ(failure([&] { runTask([&] { return store->put(local, path); }); }), refused);
        EXPECT_EQ(failure([&] { runTask([&] { return store->fetch(path, local); }); }), refused);
        EXPECT_EQ(failure([&] { runTask([&] { return store->download(path, {}); }); }), refused);
        // The size given is that of the local file's content, "new", so the path is the one thing
        // wrong with this call.
        EXPECT_EQ(failure([&] { runTask([&] { return store->upload(local, 3, path); }); }), refused);
        EXPECT_EQ(failure([&] { runTask([&] { return store->presence(path); }); }), refused);
    }
    QFile kept(beside);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("kept"));
    EXPECT_EQ(besideVault(), before);
    EXPECT_EQ(names(), QStringList {"inside.ARW"});
    // The refused fetch must not have touched its local target either.
    EXPECT_EQ(temp.read("local.bin"), QByteArray("new"));
}

TEST_F(ShareStore, WriteNewNeverReplacesAFile)
{
    // The first call also has to create the .brimstow folder. The result tells whether these bytes
    // were written: a name already taken is answered with false, not with a failure.
    EXPECT_TRUE(runTask([&] { return store->writeNew("first", ".brimstow/lease.json"); }));
    EXPECT_FALSE(runTask([&] { return store->writeNew("second", ".brimstow/lease.json"); }));
    EXPECT_EQ(onDisk(".brimstow/lease.json"), QByteArray("first"));
}

TEST_F(ShareStore, UploadsNeverReplaceAndLeaveNoTemporary)
{
    const QString local = temp.make("shot.ARW", pattern(4096));
    // The second argument is the size of the local file in bytes.
    EXPECT_EQ(runTask([&] { return store->upload(local, 4096, "DCIM/shot.ARW"); }), RemoteStore::Upload::stored());
    EXPECT_EQ(onDisk("DCIM/shot.ARW"), pattern(4096));

    // A file there is left and is a conflict, of the same size as well: size alone does not
    // make it this file.
    make("DCIM/same.ARW", QByteArray(4096, 'x'));
    EXPECT_EQ(runTask([&] { return store->upload(local, 4096, "DCIM/same.ARW"); }),
              RemoteStore::Upload::conflict(4096));
    EXPECT_EQ(onDisk("DCIM/same.ARW"), QByteArray(4096, 'x'));
    make("DCIM/other.ARW", "small");
    // A conflict carries the size of the file found under the name, here the 5 bytes of "small",
    // and not the size of the upload.
    EXPECT_EQ(runTask([&] { return store->upload(local, 4096, "DCIM/other.ARW"); }), RemoteStore::Upload::conflict(5));
    EXPECT_EQ(onDisk("DCIM/other.ARW"), QByteArray("small"));
    // The list holds final names alone, so neither the stored upload nor the two conflicts left a
    // temporary.
    EXPECT_EQ(names("DCIM"), (QStringList {"other.ARW", "same.ARW", "shot.ARW"}));
}

TEST_F(ShareStore, RemovesOnlyThisComputersStaleTemporaries)
{
    // Three temporaries separate the two conditions: own is old and from this computer, fresh is
    // from this computer but new, and foreign is old but names another computer. Only the first
    // meets both and may go.
    const QString own = FolderLocation::temporaryName("x.ARW");
    const QString fresh = FolderLocation::temporaryName("y.ARW");
    const QString foreign = "z.ARW.OTHER-COMPUTER.0F8E4A3C-1B2D-4E5F-8A9B-0C1D2E3F4A5B.tmp";
    for (const QString& name : {own, fresh, foreign})
        make("DCIM/" + name, "partial");
    const auto old = [&](const QString& name) {
        const utimbuf times {std::time(nullptr) - 3600, std::time(nullptr) - 3600};
        ASSERT_EQ(::utime(QFile::encodeName(disk("DCIM/" + name)).constData(), &times), 0);
    };
    // The times are set back by an hour after the files are made, since making a file gives it the
    // current time.
    old(own);
    old(foreign);
    runTask([&] { return store->removeStaleTemporaries(); });
    EXPECT_EQ(names("DCIM"), (QStringList {fresh, foreign}));
}

// The manifest and the lease are replaced by a move that deletes the old file first: a reader
// that finds one absent while a temporary of it is fresh reads again. Fresh by the reader's own
// sightings: the time the writer's clock gave the temporary, an hour behind or ahead, plays no
// part.
TEST_F(ShareStore, AReaderWaitsOutAReplacementOfTheManifest)
{
    // The skew moves the temporary's modification time by nothing, an hour back and an hour ahead,
    // and the outcome has to be the same each time.
    for (const int skew : {0, -3600, 3600}) {
        SCOPED_TRACE(skew);
        const QString temporary = FolderLocation::temporaryName("manifest.json");
        make(".brimstow/" + temporary, "new");
        const utimbuf times {std::time(nullptr) + skew, std::time(nullptr) + skew};
        ASSERT_EQ(::utime(QFile::encodeName(disk(".brimstow/" + temporary)).constData(), &times), 0);
        // The writer plays the other computer on the disk itself: the manifest is absent for 1.5
        // seconds with its temporary beside it, and then the temporary takes the name.
        std::thread writer([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(1500));
            QFile::rename(disk(".brimstow/" + temporary), disk(".brimstow/manifest.json"));
        });
        QElapsedTimer took;
        took.start();
        const std::optional<QByteArray> read = runTask([&] { return store->read(Vault::markerFile); });
        // The thread refers to the loop's variables, so it must end before they go out of scope.
        writer.join();
        EXPECT_EQ(read, QByteArray("new"));
        EXPECT_GE(took.elapsed(), 1500);
        // The next round needs the manifest to be absent again, or its read would find the file at
        // once.
        QFile::remove(disk(".brimstow/manifest.json"));
    }

    // Without a fresh temporary an absent file is absent at once.
    QElapsedTimer took;
    took.start();
    // No temporary of the lease exists here, so the reader has nothing to wait for and answers
    // well before the writer's 1.5 seconds.
    EXPECT_EQ(runTask([&] { return store->read(VaultLease::file); }), std::nullopt);
    EXPECT_LT(took.elapsed(), 900);
}

// A copy that took its name is one call of the entry module, with no clean-up and no look at
// the name afterwards. The copy's watch (its job's status and stats, and the stats' deletion)
// asks only the library, never the share.
TEST_F(ShareStore, AnUploadThatTookItsNameMakesNoFurtherCalls)
{
    const QString local = temp.make("shot.ARW", pattern(4096));
    QStringList methods;
    // Each call is noted and then passed on to the library, so the upload itself is a real one.
    Rclone::ScopedStandIn recording(
        [&](const QString& method, const std::string& input) {
            if (method != "job/status" && method != "core/stats" && method != "core/stats-delete")
                methods.append(method);
            return Rclone::ScopedStandIn::passOn(method, input);
        },
        std::chrono::seconds(20), std::chrono::seconds(10));
    EXPECT_EQ(runTask([&] { return store->upload(local, 4096, "DCIM/shot.ARW"); }), RemoteStore::Upload::stored());
    EXPECT_EQ(methods, QStringList {Rclone::uploadMethod});
    EXPECT_EQ(onDisk("DCIM/shot.ARW"), pattern(4096));
    EXPECT_EQ(names("DCIM"), QStringList {"shot.ARW"});
}

// A replacement whose move ends between the reader's read and its listing leaves no temporary
// to see: the reader reads once more.
TEST_F(ShareStore, AReaderReadsAgainWhenTheMoveEndedBeforeItsListing)
{
    const QString temporary = FolderLocation::temporaryName("manifest.json");
    make(".brimstow/" + temporary, "new");
    bool moved = false;
    Rclone::ScopedStandIn moveBeforeListing(
        [&](const QString& method, const std::string& input) {
            // The listing is the signal that the first read has found nothing. The temporary takes
            // the name just before the listing runs, so the listing shows neither a gap nor a
            // temporary to wait for. The flag keeps later listings from trying the move again.
            if (method == "operations/list" && !moved) {
                moved = QFile::rename(disk(".brimstow/" + temporary), disk(".brimstow/manifest.json"));
            }
            return Rclone::ScopedStandIn::passOn(method, input);
        },
        std::chrono::seconds(20), std::chrono::seconds(10));
    EXPECT_EQ(runTask([&] { return store->read(Vault::markerFile); }), QByteArray("new"));
    // Without this check the test could pass although the store never listed the folder and the
    // move never happened.
    EXPECT_TRUE(moved);
}

// The share writes a copy in place: a first write goes to a temporary that is moved onto the
// name, so a reader on another computer never sees a part of it.
TEST_F(ShareStore, AFirstWriteNeverShowsAPartOfTheFile)
{
    // At 12 MiB the write lasts long enough for the polling thread to catch a file that grows
    // under its final name.
    const QByteArray bytes = pattern(12 * 1024 * 1024);
    std::atomic<bool> done = false;
    std::vector<qint64> partial;
    // Polls the final name on the disk until the write is over. A missing file is fine; any size
    // other than the full one is noted. The vector needs no lock, because it is read only after
    // the join, whereas the flag is used by both threads at once and is atomic.
    std::thread reader([&] {
        const QByteArray name = QFile::encodeName(disk(".brimstow/manifest.json"));
        while (!done) {
            struct stat status {};
            if (::stat(name.constData(), &status) == 0 && status.st_size != bytes.size())
                partial.push_back(status.st_size);
        }
    });
    const bool written = runTask([&] { return store->writeNew(bytes, Vault::markerFile); });
    done = true;
    reader.join();
    EXPECT_TRUE(written);
    EXPECT_EQ(partial.size(), 0u) << "first partial size " << (partial.empty() ? 0 : partial.front());
    EXPECT_EQ(onDisk(".brimstow/manifest.json"), bytes);
    EXPECT_EQ(names(".brimstow"), QStringList {"manifest.json"});
}

// The password goes to the keyring clear and once; neither it nor its obscured form reaches a
// file of the share, the store's temporary folders or the log.
TEST_F(ShareStore, NoPasswordReachesAFileOrAnotherKeyringItem)
{
    if (!testsupport::SessionKeyring::shared().ready())
        SKIP_UNLESS_CI("dbus-daemon and gnome-keyring-daemon are needed for the keyring tests");
    const QString password = testsupport::SambaShare::password;
    std::unique_ptr<SecretStore> secrets = RemotePasswords::keyring();
    std::optional<QString> loaded;
    std::thread([&] {
        RemotePasswords::save(*secrets, password, config.account());
        loaded = RemotePasswords::load(*secrets, config.account());
    }).join();
    // This has to stop the test on a mismatch, since the optional is dereferenced right below.
    ASSERT_EQ(loaded, password);
    // The connection string is built here and handed to a second store, so the obscured form
    // searched for later is the very one used for the upload and the download.
    const QString fs = runTask([&] { return RemoteStore::connectionString(config, *loaded); });
    const QString obscured = fs.section("pass=\"", 1).section('"', 0, 0);
    // An empty text is contained in any file, so the searches below would mean nothing with one.
    ASSERT_FALSE(obscured.isEmpty());
    const RemoteStore share(config, fs);
    const QString local = temp.make("shot.ARW", pattern(1000));
    EXPECT_EQ(runTask([&] { return share.upload(local, 1000, "DCIM/shot.ARW"); }), RemoteStore::Upload::stored());
    // A download that fails belongs to the run because an error text is one way for the connection
    // string to get into the log.
    EXPECT_NE(failure([&] { runTask([&] { return share.download("DCIM/none.ARW", {}); }); }), "<no failure>");
    // Preparing a vault puts its own files on the share, so they are among those searched.
    runTask([&] { return Vault::prepare(*store); });

    QProcess tool;
    tool.start("secret-tool", {"search", "--all", "--unlock", "server", RemotePasswords::service()});
    ASSERT_TRUE(tool.waitForFinished(10000));
    const QString items = QString::fromUtf8(tool.readAllStandardOutput());
    EXPECT_EQ(items.count("secret = "), 1) << items.toStdString();
    EXPECT_TRUE(items.contains("secret = " + password)) << items.toStdString();
    EXPECT_FALSE(items.contains(obscured)) << items.toStdString();

    QStringList scanned {samba.folder(), temp.path()};
    for (const QString& folder : QDir(QDir::tempPath()).entryList({"brimstow-remote-*"}, QDir::Dirs))
        scanned.append(QDir::tempPath() + "/" + folder);
    QStringList files;
    for (const QString& folder : scanned) {
        // Hidden entries are included because the vault keeps its manifest and lease in .brimstow.
        QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            files.append(it.next());
    }
    files.append(AppPaths::logFile());
    for (const QString& path : files) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QByteArray bytes = file.readAll();
        EXPECT_FALSE(bytes.contains(obscured.toUtf8())) << path.toStdString();
        EXPECT_FALSE(bytes.contains(password.toUtf8())) << path.toStdString();
    }
    // The item is taken out again after the search, as the keyring is shared with other tests.
    std::thread([&] { RemotePasswords::remove(*secrets, config.account()); }).join();
}

TEST_F(ShareStore, HasVaultOnlyWithAManifestOfTheCurrentFormat)
{
    // Three cases are no vault: no manifest at all, one that is not JSON, and one that is valid
    // JSON but of format 5.
    EXPECT_FALSE(runTask([&] { return store->hasVault(); }));
    make(".brimstow/manifest.json", "not json");
    EXPECT_FALSE(runTask([&] { return store->hasVault(); }));
    make(".brimstow/manifest.json", R"({"format":5,"generation":0})");
    EXPECT_FALSE(runTask([&] { return store->hasVault(); }));
    // The bad manifest is removed so that prepare starts without one.
    QFile::remove(disk(".brimstow/manifest.json"));
    runTask([&] { return Vault::prepare(*store); });
    EXPECT_TRUE(runTask([&] { return store->hasVault(); }));
    // The folder check on the local disk must agree with what the store finds over the share.
    EXPECT_TRUE(Vault::isVault(disk()));
}

TEST_F(ShareStore, TheShareTopStaysFreeOfTheFullwidthDotFolder)
{
    // The empty path makes the share's top the vault folder, the case that needs the special
    // encoding in the connection string.
    const RemoteConfig top {"smb", "127.0.0.1", testsupport::SambaShare::shareName, "", testsupport::SambaShare::user};
    const RemoteStore atTop = runTask([&] { return RemoteStore::open(top, testsupport::SambaShare::password); });
    const QString local = temp.make("top.JPG", "top");
    EXPECT_EQ(runTask([&] { return atTop.upload(local, 3, "top.JPG"); }), RemoteStore::Upload::stored());
    runTask([&] { return const_cast<RemoteStore&>(atTop).write("w", "written.txt"); });
    // Hidden entries are listed too, so a stray folder would show up as an extra name. "Vault" is
    // the fixture's own folder, and the case-sensitive sort puts it before the lower-case names.
    QStringList atTopNames = QDir(samba.folder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    atTopNames.sort();
    EXPECT_EQ(atTopNames, (QStringList {"Vault", "top.JPG", "written.txt"}));
}

// The upload that loses the race for its name is settled by the size of the file that won, as
// any upload that finds its name taken: its temporary goes and the other file stays.
TEST_F(ShareStore, AnUploadThatLosesTheRaceForItsNameIsAConflict)
{
    const QString local = temp.make("shot.ARW", pattern(4096));
    // The winner once has the upload's own size and once a different one; both must be conflicts
    // that report the winner's size.
    for (const int size : {4096, 100}) {
        SCOPED_TRACE(size);
        const QString path = QStringLiteral("DCIM/raced%1.ARW").arg(size);
        // The callback creates the other computer's file at the destination the store is about to
        // move onto, so the name was still free when the upload began. A new object is made for
        // each size.
        testsupport::RacedMove race {[&](const QString& destination) { make(destination, QByteArray(size, 'o')); }};
        EXPECT_EQ(runTask([&] { return store->upload(local, 4096, path); }), RemoteStore::Upload::conflict(size));
        // Shows that the race really took place; a file found before the copy would give the same
        // conflict.
        EXPECT_TRUE(race.raced);
        EXPECT_EQ(onDisk(path), QByteArray(size, 'o'));
    }
    EXPECT_EQ(names("DCIM"), (QStringList {"raced100.ARW", "raced4096.ARW"}));
}

// A first write that loses the race (the lease another computer took at the same moment)
// answers that its bytes are not there, and the other computer's file stays.
TEST_F(ShareStore, AFirstWriteThatLosesTheRaceLeavesTheOtherFile)
{
    testsupport::RacedMove race {[&](const QString& destination) { make(destination, "theirs"); }};
    EXPECT_FALSE(runTask([&] { return store->writeNew("mine", VaultLease::file); }));
    // The answer alone is not enough: the lease must still hold the winner's bytes, and the
    // loser's temporary must be gone.
    EXPECT_EQ(onDisk(VaultLease::file), QByteArray("theirs"));
    EXPECT_EQ(names(".brimstow"), QStringList {"lease.json"});
}

// A folder that is not there lists as empty without a failed listing, which the library would
// write to the standard error as an error.
TEST_F(ShareStore, AFolderThatIsNotThereListsNothingWithoutAnError)
{
    // The manifest makes .brimstow exist, so only the thumbnails folder inside it is missing.
    make(".brimstow/manifest.json", "{}");
    // The list starts with a marker, so an empty list at the end can only come from the call.
    QStringList listed {"<not listed>"};
    const QByteArray said =
        testsupport::standardErrorOf([&] { listed = runTask([&] { return store->list(".brimstow/thumbnails"); }); });
    EXPECT_EQ(listed, QStringList {});
    EXPECT_FALSE(said.contains("error listing")) << said.toStdString();
    EXPECT_EQ(runTask([&] { return store->list(".brimstow"); }), QStringList {"manifest.json"});
}
