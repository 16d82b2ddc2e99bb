/*
 * Checks how files named by a path relative to a vault folder are located, inspected, deleted and
 * moved to the Trash, using real files and links in a throw-away folder. A test arranges the
 * folder, calls the static VaultFiles functions, then compares the answer and often the disk too,
 * because a refusal must leave the files as they were. Refusals come in two shapes: anchor,
 * checkedParts and deleteFile throw, while presence, fileURL, linkedPaths and trash answer with a
 * value. Tests of the Trash go through TrashFixture, with FakeTrash standing in where the Trash
 * itself has to refuse.
 */
#include "TempFolder.h"

#include "BrimstowKit/Base/SystemError.h"
#include "BrimstowKit/Platform/FakeTrash.h"
#include "BrimstowKit/Platform/FreedesktopTrash.h"
#include "BrimstowKit/Vault/VaultFiles.h"

#include <QUrl>

#include <gtest/gtest.h>

#include <cerrno>

#include <sys/stat.h>

using namespace kit;
using Presence = VaultFiles::Presence;
using Disposal = VaultFiles::Disposal;

namespace {

// A vault folder and a home Trash beside it, on the same volume.
struct TrashFixture {
    // Must stay the first member: the two below take their paths from it while they are
    // initialised, and it is destroyed after them, which removes the folder last.
    TempFolder temp;
    QString vault = temp.folder("Vault");
    FreedesktopTrash trash {temp.path("data/Trash")};

    Disposal trashFile(const QString& path) const { return VaultFiles::trash(path, vault, trash); }
    // The list is sorted and includes hidden names, so a test can compare it whole; a folder that
    // does not exist gives an empty list.
    QStringList trashed() const { return temp.entries("data/Trash/files"); }
    QStringList infos() const { return temp.entries("data/Trash/info"); }
};

} // namespace

TEST(VaultFiles, AnchorMakesTheFoldersOnTheWay)
{
    TempFolder temp;
    // The mode of a new folder depends on the umask of whoever runs the test; under 077, for
    // instance, it could come out as 0700. Fixing 022 makes 0755 the expected result. The umask
    // belongs to the whole process, so it is put back right after the call.
    const mode_t previous = ::umask(022);
    const VaultFiles::Anchor anchor = VaultFiles::anchor("2024/03/DSC01234.ARW", temp.path(), true);
    ::umask(previous);

    EXPECT_EQ(anchor.name(), "DSC01234.ARW");
    EXPECT_EQ(anchor.folderPath(), temp.path("2024/03"));
    // An int in the result is an errno. ENOENT shows that the folders were made but the file
    // itself was not.
    EXPECT_EQ(std::get<int>(anchor.stat()), ENOENT);
    struct stat status {};
    ASSERT_EQ(::stat(QFile::encodeName(temp.path("2024/03")).constData(), &status), 0);
    // The mask drops the file type but keeps the setuid, setgid and sticky bits, so a stray one of
    // those fails the check too.
    EXPECT_EQ(status.st_mode & 07777, 0755u);

    // Folders that already exist are no error, and a second call adds nothing beside them.
    const VaultFiles::Anchor again = VaultFiles::anchor("2024/03/DSC01234.ARW", temp.path(), true);
    EXPECT_EQ(again.folderPath(), temp.path("2024/03"));
    EXPECT_EQ(temp.entries("2024"), QStringList {"03"});
}

TEST(VaultFiles, AnchorRefusesPathsAndLinkedFolders)
{
    TempFolder temp;
    // Creation is switched on, so these are refused for their form and not because a folder is
    // missing. In "a//./b" the empty part would be dropped, yet the "." after it still counts.
    for (const QString path : {"", "/", "/abs/file", "../x", "a/../b", "./a", "a//./b", "a/.."}) {
        try {
            VaultFiles::anchor(path, temp.path(), true);
            ADD_FAILURE() << path.toStdString();
        } catch (const VaultFiles::Failure& failure) {
            EXPECT_EQ(failure.message(), "Refusing path " + path + ".");
        }
    }
    EXPECT_EQ(VaultFiles::anchor("a//b///", temp.path(), true).name(), "b"); // empty parts are dropped
    // Of "a//b///", "a" is a folder on the way and gets made; "b" is just the name.
    EXPECT_TRUE(temp.exists("a"));

    // A vault folder that is itself a link (the user chose it) opens at its target; a link to no
    // folder is no vault; a link below the vault folder is never followed.
    temp.folder("real");
    temp.link(temp.path("real"), "linked");
    // The anchor reports the folder behind the link, so the expected path has its links resolved
    // as well.
    EXPECT_EQ(VaultFiles::anchor("sub/x", temp.path("linked"), true).folderPath(),
              QFileInfo(temp.path("real")).canonicalFilePath() + "/sub");
    EXPECT_TRUE(temp.exists("real/sub"));
    temp.link(temp.make("file"), "toAFile");
    temp.link(temp.path("missing"), "toNothing");
    const std::pair<const char*, int> refused[] = {{"toAFile", ENOTDIR}, {"toNothing", ENOENT}, {"missing", ENOENT}};
    for (const auto& [root, code] : refused) {
        try {
            VaultFiles::anchor("x", temp.path(root), false);
            ADD_FAILURE() << root << " was opened as a vault";
        } catch (const VaultFiles::Failure& failure) {
            EXPECT_EQ(failure.message(), "Cannot open the vault: " + systemErrorText(code) + ".") << root;
        }
    }
    // The same link that was accepted as the vault folder above is refused as a part below one.
    // The error names the part that stopped the walk, not the whole path.
    try {
        VaultFiles::anchor("linked/x", temp.path(), true);
        ADD_FAILURE() << "a linked folder was opened";
    } catch (const VaultFiles::FolderError& error) {
        EXPECT_EQ(error.code(), ENOTDIR);
        EXPECT_EQ(error.part(), "linked");
        EXPECT_EQ(error.message(), "Cannot open linked: " + systemErrorText(ENOTDIR) + ".");
    }
}

// A NUL ends the name the system sees: "..\0" would open "..". Every path rule refuses a NUL
// wherever it stands, and nothing beside the vault folder is read, made or removed.
TEST(VaultFiles, EveryPathRuleRefusesANul)
{
    TempFolder temp;
    const QString vault = temp.folder("Vault");
    temp.make("outside.txt", "kept");
    temp.make("Vault/x", "inside");
    const QStringList before = temp.entries();
    // Joined on as a QChar, because a NUL inside a plain C string literal would end the text there
    // and the case would lose what it tests.
    const QChar nul(u'\0');
    // Each path and how the refusal shows it: the NUL as \0, never raw in the text or the log.
    const std::pair<QString, QString> cases[] = {
        {QString("..") + nul + "/outside.txt", R"(..\0/outside.txt)"},
        {QString("a/..") + nul + "/.." + nul + "/outside.txt", R"(a/..\0/..\0/outside.txt)"},
        {QString("..") + nul + "/x", R"(..\0/x)"},
        {QString("x") + nul, R"(x\0)"},
        {QString("x") + nul + "y", R"(x\0y)"},
        {QString(nul), R"(\0)"},
    };
    for (const auto& [path, shown] : cases) {
        SCOPED_TRACE(shown.toStdString());
        EXPECT_EQ(VaultFiles::safeParts(path), std::nullopt);
        EXPECT_FALSE(VaultFiles::isCleanPath(path));
        try {
            VaultFiles::checkedParts(path);
            ADD_FAILURE() << "accepted";
        } catch (const VaultFiles::Failure& failure) {
            EXPECT_EQ(failure.message(), "Refusing path " + shown + ".");
        }
        // With creation on, a check made too late would leave folders behind, such as "a" from the
        // second case; the listings after the loop would show them.
        for (const bool create : {false, true})
            EXPECT_THROW(VaultFiles::anchor(path, vault, create), VaultFiles::Failure);
        // The answer is unknown, not absent: a refused path says nothing about whether a file is
        // there.
        EXPECT_EQ(VaultFiles::presence(path, vault), Presence::unknown());
        EXPECT_EQ(VaultFiles::fileURL(path, vault), std::nullopt);
        EXPECT_THROW(VaultFiles::deleteFile(path, vault), VaultFiles::Failure);
        EXPECT_EQ(VaultFiles::linkedPaths({path}, vault), QSet<QString> {});
    }
    EXPECT_EQ(temp.entries(), before);
    EXPECT_EQ(temp.read("outside.txt"), QByteArray("kept"));
    // The earlier listing covers just the top level, so the inside of the vault is compared
    // separately.
    EXPECT_EQ(temp.entries("Vault"), QStringList {"x"});
    EXPECT_EQ(temp.read("Vault/x"), QByteArray("inside"));
}

TEST(VaultFiles, PresenceTellsRegularFilesFromEverythingElse)
{
    TempFolder temp;
    temp.make("V/empty.jpg");
    temp.make("V/2024/full.jpg", "12345");
    temp.folder("V/folder");
    temp.link(temp.path("V/2024/full.jpg"), "V/link.jpg");
    temp.make("outside/x.jpg", "x");
    temp.link(temp.path("outside"), "V/out");
    const QString vault = temp.path("V");

    // Present carries the size, so an empty file is present(0) and "12345" gives present(5).
    // Absent is kept for a name or a folder on the way that does not exist. A folder, a link, a
    // path through a link or out of the vault, and a file standing where a folder should be give
    // unknown.
    const std::pair<QString, Presence> cases[] = {
        {"empty.jpg", Presence::present(0)},      {"2024/full.jpg", Presence::present(5)},
        {"missing.jpg", Presence::absent()},      {"nofolder/missing.jpg", Presence::absent()},
        {"folder", Presence::unknown()},          {"link.jpg", Presence::unknown()},
        {"out/x.jpg", Presence::unknown()},       {"../outside/x.jpg", Presence::unknown()},
        {"empty.jpg/below", Presence::unknown()},
    };
    for (const auto& [path, presence] : cases)
        EXPECT_EQ(VaultFiles::presence(path, vault), presence) << path.toStdString();
    // When the vault folder itself is missing its files are unknown, not absent, so an unreachable
    // vault does not read as one whose files were deleted.
    EXPECT_EQ(VaultFiles::presence("empty.jpg", temp.path("missing")), Presence::unknown());
}

TEST(VaultFiles, DeleteRemovesOnlyRegularFilesInsideTheVault)
{
    TempFolder temp;
    temp.make("V/a.jpg", "a");
    temp.folder("V/folder");
    temp.make("outside/sentinel", "keep");
    temp.link(temp.path("outside"), "V/out");
    temp.link(temp.path("outside/sentinel"), "V/link");
    const QString vault = temp.path("V");

    VaultFiles::deleteFile("a.jpg", vault);
    EXPECT_FALSE(temp.exists("V/a.jpg"));

    // "a.jpg" was deleted just above, so a second delete fails with the same message as a folder
    // or a link does.
    for (const QString path : {"a.jpg", "folder", "link"}) {
        try {
            VaultFiles::deleteFile(path, vault);
            ADD_FAILURE() << path.toStdString();
        } catch (const VaultFiles::Failure& failure) {
            EXPECT_EQ(failure.message(), path + " is not a regular file.");
        }
    }
    try {
        VaultFiles::deleteFile("out/sentinel", vault);
        ADD_FAILURE() << "deleted through a link";
    } catch (const VaultFiles::FolderError& error) {
        EXPECT_EQ(error.part(), "out");
    }
    EXPECT_THROW(VaultFiles::deleteFile("../outside/sentinel", vault), VaultFiles::Failure);
    EXPECT_EQ(temp.read("outside/sentinel"), QByteArray("keep"));
    // Refusing the link leaves the link itself in place, not just its target.
    EXPECT_TRUE(temp.exists("V/link"));
}

TEST(VaultFiles, DeleteInAFolderThatRefusesChangesFails)
{
    TempFolder temp;
    temp.make("V/2024/a.jpg", "a");
    // Declared after temp and so destroyed before it: the folder is unlocked again by the time the
    // temporary folder is cleared away.
    LockedFolder locked(temp.path("V/2024"));
    if (!locked.ok)
        GTEST_SKIP() << "this file system cannot lock a folder";
    try {
        VaultFiles::deleteFile("2024/a.jpg", temp.path("V"));
        ADD_FAILURE() << "deleted";
    } catch (const VaultFiles::Failure& failure) {
        // Just the start is compared, as the system's reason varies with how the folder was
        // locked: missing write permission and the immutable flag give different errors.
        EXPECT_TRUE(failure.message().startsWith("Cannot delete 2024/a.jpg: ")) << failure.what();
    }
    EXPECT_EQ(temp.read("V/2024/a.jpg"), QByteArray("a"));
}

TEST(VaultFiles, TrashMovesTheFileWithItsInfo)
{
    TrashFixture f;
    f.temp.make("Vault/2024/DSC01234.ARW", "raw");
    EXPECT_EQ(f.trashFile("2024/DSC01234.ARW"), Disposal::trashed());

    EXPECT_FALSE(f.temp.exists("Vault/2024/DSC01234.ARW"));
    EXPECT_EQ(f.temp.read("data/Trash/files/DSC01234.ARW"), QByteArray("raw"));
    const QString info = QString::fromUtf8(*f.temp.read("data/Trash/info/DSC01234.ARW.trashinfo"));
    const QStringList lines = info.split('\n');
    // Three lines of text, each ended by a newline, split into four parts, the last one empty.
    ASSERT_EQ(lines.size(), 4) << info.toStdString();
    EXPECT_EQ(lines[0], "[Trash Info]");
    // The original path is absolute and percent-encoded, with its slashes left as they are.
    EXPECT_EQ(lines[1], "Path=" + QUrl::toPercentEncoding(f.temp.path("Vault/2024/DSC01234.ARW"), "/"));
    // "DeletionDate=" is 13 characters long, so the date starts at index 13.
    EXPECT_TRUE(QDateTime::fromString(lines[2].mid(13), "yyyy-MM-ddTHH:mm:ss").isValid()) << lines[2].toStdString();
    EXPECT_TRUE(lines[2].startsWith("DeletionDate="));
    EXPECT_EQ(lines[3], "");
}

TEST(VaultFiles, TrashNumbersNamesThatAreTaken)
{
    TrashFixture f;
    // Each name is trashed three times, from a, b and c, and the bytes tell which is which:
    // "DSC01234 2.ARW" must hold "c". The number goes before the extension, but at the end of
    // "README" and ".hidden", which have none.
    for (const QString folder : {"a", "b", "c"}) {
        f.temp.make("Vault/" + folder + "/DSC01234.ARW", folder.toUtf8());
        f.temp.make("Vault/" + folder + "/README", folder.toUtf8());
        f.temp.make("Vault/" + folder + "/.hidden", folder.toUtf8());
        for (const QString name : {"DSC01234.ARW", "README", ".hidden"})
            EXPECT_EQ(f.trashFile(folder + "/" + name), Disposal::trashed());
    }
    // A file in the Trash without an info file still holds its name.
    f.temp.make("data/Trash/files/x 1.jpg", "stray");
    // Here "x.jpg" is held by an info file alone and "x 1.jpg" by a stray file alone, so the file
    // lands as "x 2.jpg". "x.jpg.keep" is a different name and holds nothing.
    f.temp.make("Vault/x.jpg", "first");
    f.temp.make("data/Trash/files/x.jpg.keep");
    f.temp.make("data/Trash/info/x.jpg.trashinfo", "someone else's");
    EXPECT_EQ(f.trashFile("x.jpg"), Disposal::trashed());

    EXPECT_EQ(f.trashed(),
              (QStringList {".hidden", ".hidden 1", ".hidden 2", "DSC01234 1.ARW", "DSC01234 2.ARW", "DSC01234.ARW",
                            "README", "README 1", "README 2", "x 1.jpg", "x 2.jpg", "x.jpg.keep"}));
    EXPECT_EQ(f.temp.read("data/Trash/files/DSC01234 2.ARW"), QByteArray("c"));
    EXPECT_EQ(f.temp.read("data/Trash/files/x 1.jpg"), QByteArray("stray"));
    EXPECT_EQ(f.temp.read("data/Trash/files/x 2.jpg"), QByteArray("first"));
    EXPECT_EQ(f.temp.read("data/Trash/info/x.jpg.trashinfo"), QByteArray("someone else's"));
    EXPECT_TRUE(f.temp.exists("data/Trash/info/README 2.trashinfo"));
    // Passing over "x 1.jpg" must not leave an info file that would describe the stray.
    EXPECT_FALSE(f.temp.exists("data/Trash/info/x 1.jpg.trashinfo"));
}

TEST(VaultFiles, TrashGivesUpAfterAHundredNames)
{
    TrashFixture f;
    f.temp.make("data/Trash/files/A.JPG");
    // Info files hold "A 1.JPG" to "A 99.JPG" and the file above holds "A.JPG", which makes a
    // hundred names taken.
    for (int n = 1; n < 100; ++n)
        f.temp.make("data/Trash/info/A " + QString::number(n) + ".JPG.trashinfo");
    f.temp.make("Vault/A.JPG", "a");
    EXPECT_EQ(f.trashFile("A.JPG"), Disposal::failed("The Trash already holds too many files named A.JPG."));
    EXPECT_EQ(f.temp.read("Vault/A.JPG"), QByteArray("a"));
    // Still the 99 made above: the failed attempt left no info file of its own.
    EXPECT_EQ(f.infos().size(), 99);
}

TEST(VaultFiles, TrashReportsWhatItCannotMove)
{
    TrashFixture f;
    f.temp.make("Vault/a.jpg", "a");
    f.temp.folder("Vault/folder");
    f.temp.make("outside/sentinel", "keep");
    f.temp.link(f.temp.path("outside"), "Vault/out");

    EXPECT_EQ(f.trashFile("missing.jpg"), Disposal::failed("missing.jpg is not a regular file."));
    EXPECT_EQ(f.trashFile("folder"), Disposal::failed("folder is not a regular file."));
    // A link on the way and a path that leaves the vault get the same wording, and trash returns
    // it where anchor would throw.
    EXPECT_EQ(f.trashFile("out/sentinel"), Disposal::failed("Cannot open the folder of out/sentinel."));
    EXPECT_EQ(f.trashFile("../outside/sentinel"), Disposal::failed("Cannot open the folder of ../outside/sentinel."));

    const FakeTrash none(Trash::Unsupported {});
    EXPECT_EQ(VaultFiles::trash("a.jpg", f.vault, none), Disposal::noTrash());
    // The Trash is asked about the vault folder, not about the single file.
    EXPECT_EQ(none.asked(), QStringList {f.vault});
    // The Trash's own reason is handed on unchanged, and as a failure, which stays distinct from
    // having no Trash at all.
    const FakeTrash refusing(Trash::Failed {"The Trash is full."});
    EXPECT_EQ(VaultFiles::trash("a.jpg", f.vault, refusing), Disposal::failed("The Trash is full."));
    // The Trash names folders that were never made, so the failure comes from opening them.
    const FakeTrash gone(Trash::Folder {f.temp.path("gone/files"), f.temp.path("gone/info"), {}});
    EXPECT_EQ(VaultFiles::trash("a.jpg", f.vault, gone),
              Disposal::failed("Cannot open the Trash: " + systemErrorText(ENOENT) + "."));

    EXPECT_EQ(f.temp.read("Vault/a.jpg"), QByteArray("a"));
    EXPECT_EQ(f.temp.read("outside/sentinel"), QByteArray("keep"));
    // None of the failures above left anything in the real Trash.
    EXPECT_TRUE(f.trashed().isEmpty());
}

TEST(VaultFiles, FileURLStaysInsideTheVault)
{
    TempFolder temp;
    temp.make("real/Vault/2024/a.jpg");
    temp.link(temp.path("real"), "volume");
    temp.link(temp.path("real/Vault/2024/a.jpg"), "real/Vault/2024/link.jpg");
    // The vault is reached through the link "volume", while the expected results name the place
    // under "real".
    const QString vault = temp.path("volume/Vault");

    EXPECT_EQ(VaultFiles::fileURL("2024/a.jpg", vault), temp.path("real/Vault/2024/a.jpg"));
    // The file need not exist, but its folder must: "missing/a.jpg" below gives nothing.
    EXPECT_EQ(VaultFiles::fileURL("2024/new.jpg", vault), temp.path("real/Vault/2024/new.jpg"));
    EXPECT_EQ(VaultFiles::fileURL("2024/link.jpg", vault), std::nullopt);
    // This would lead back to a file inside the vault, yet the ".." alone is enough to refuse it.
    EXPECT_EQ(VaultFiles::fileURL("../Vault/2024/a.jpg", vault), std::nullopt);
    EXPECT_EQ(VaultFiles::fileURL("missing/a.jpg", vault), std::nullopt);
}

// Links within a folder or on the way to it are told apart per file, though each folder is opened
// once; the vault itself may be reached through a link.
TEST(VaultFiles, LinkedPathsAreThoseReachedThroughALink)
{
    TempFolder temp;
    temp.make("real/Vault/2024/a.jpg");
    temp.make("real/Vault/2024/b.jpg");
    temp.make("real/Vault/notafolder");
    temp.make("outside/x.jpg");
    temp.link(temp.path("real"), "volume");
    temp.link(temp.path("outside/x.jpg"), "real/Vault/2024/link.jpg");
    temp.link(temp.path("outside"), "real/Vault/away");
    const QString vault = temp.path("volume/Vault");

    const QSet<QString> paths = {"2024/a.jpg",   "2024/link.jpg",    "2024/b.jpg",    "2024/new.jpg",    "away/x.jpg",
                                 "away/new.jpg", "notafolder/x.jpg", "missing/a.jpg", "../outside/x.jpg"};
    // "away/new.jpg" counts although no such file exists, because its folder is a link;
    // "2024/new.jpg" does not. A plain file in a folder's place counts like a link, while a
    // missing folder and a path out of the vault are left out.
    EXPECT_EQ(VaultFiles::linkedPaths(paths, vault),
              (QSet<QString> {"2024/link.jpg", "away/x.jpg", "away/new.jpg", "notafolder/x.jpg"}));
    // A vault that cannot be opened also gives an empty set, so an empty answer does not prove
    // that the paths were looked at.
    EXPECT_EQ(VaultFiles::linkedPaths(paths, temp.path("nowhere")), QSet<QString>());
}
