/*
 * Checks how a vault folder and the library index are brought back into agreement. A listing of
 * the folder, or of a remote store, is compared with the recorded backups, which gives added files
 * and missing records. The missing ones are looked at again on disk, and the repair then forgets
 * rows, gives files to known camera shots or imports them as new shots. A separate pass reads the
 * capture times that are still open. Most tests use a real temporary vault and a real database,
 * and after a repair a second comparison should find nothing left to change.
 */
#include "BrimstowKit/Shots/MediaFixture.h"
#include "BrimstowKit/Shots/TiffFixture.h"
#include "BrimstowKit/Vault/TempFolder.h"
#include "support/RunTask.h"
#include "support/ScratchMount.h"
#include "support/StandardStreams.h"
#include "support/ZoneGuard.h"

#include "BrimstowKit/Async/Sleep.h"
#include "BrimstowKit/Library/Consistency.h"
#include "BrimstowKit/Storage/LibraryDatabase.h"
#include "BrimstowKit/Values/PathText.h"
#include "BrimstowKit/Vault/UnfinishedMark.h"
#include "BrimstowKit/Vault/Vault.h"

#include <QFile>
#include <QSet>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <map>

#include <fcntl.h>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <utime.h>

using namespace kit;
using Consistency::Listed;
using Consistency::Record;
using testsupport::standardOutputOf;
using testsupport::ZoneGuard;

namespace {

// Takes from this thread, and the threads it starts meanwhile, root's power to read any file, so
// a file without read permission really cannot be read. Without root it is not needed.
class WithoutReadOverride {
public:
    // Capabilities belong to a thread and are inherited by threads it starts, so the guard must be
    // created on the thread that does the reading, before it starts others.
    WithoutReadOverride()
    {
        if (::geteuid() != 0)
            return;
        ::syscall(SYS_capget, &m_header, m_saved);
        __user_cap_data_struct reduced[2] = {m_saved[0], m_saved[1]};
        // Both bits lie in the first of the two 32-bit halves that this header version uses. Only
        // the effective set is reduced; the permitted set stays, which is what lets the destructor
        // raise the bits again.
        reduced[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        // Set only after a successful change, so that the destructor does not write back an
        // m_saved that was never filled, as when not running as root.
        m_changed = ::syscall(SYS_capset, &m_header, reduced) == 0;
    }
    ~WithoutReadOverride()
    {
        if (m_changed)
            ::syscall(SYS_capset, &m_header, m_saved);
    }
    WithoutReadOverride(const WithoutReadOverride&) = delete;
    WithoutReadOverride& operator=(const WithoutReadOverride&) = delete;

private:
    // A pid of 0 means the calling thread.
    __user_cap_header_struct m_header {_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct m_saved[2] {};
    bool m_changed = false;
};

void markUnfinished(const QString& path)
{
    // An ASSERT in a helper leaves the helper, not the test: the failure is recorded, but the
    // calling test goes on.
    ASSERT_EQ(::setxattr(QFile::encodeName(path).constData(), UnfinishedMark::attribute, "1", 1, 0), 0)
        << path.toStdString();
}

void setModified(const QString& path, time_t seconds)
{
    // Sets access and modification time to whole seconds. Call it after the last write to the
    // file, since a write renews the modification time.
    const struct utimbuf times {
        seconds, seconds
    };
    ASSERT_EQ(::utime(QFile::encodeName(path).constData(), &times), 0);
}

// The listing as (path, version, size), sorted, for comparison with what a test expects.
using Entry = std::tuple<QString, Version, uint64_t>;

// Leaves out the modification time, which depends on when the test ran, and sorts a copy, so the
// order of the listing itself can still be tested.
std::vector<Entry> entries(const QList<Listed>& listed)
{
    std::vector<Entry> result;
    for (const Listed& file : listed)
        result.emplace_back(file.path, file.version, file.size);
    std::sort(result.begin(), result.end());
    return result;
}

// The parameter is taken by value: it then lives in the coroutine's frame and outlasts the
// caller's temporary.
QCoro::Task<ShotTime::Read> answer(ShotTime::Read read)
{
    co_return read;
}

// A vault folder and its index, both real, with terse writers of index rows and vault files.
struct VaultCheck : testing::Test {
    // The order of these members matters: vault and library are built from temp, and in
    // destruction the database closes before the folder that holds it goes.
    TempFolder temp;
    QString vault = temp.path("Vault");
    LibraryDatabase library {temp.path("library.sqlite")};

    // Makes the folder a vault. Without this the listing would throw FolderGone.
    VaultCheck() { Vault::open(vault); }

    // Creates the file, or replaces it if it is there, and returns its full path. Sizes matter
    // more than contents here, since the comparison with the index goes by path and size.
    QString file(const QString& relative, qsizetype size = 10, char fill = 'x') const
    {
        return temp.make("Vault/" + relative, QByteArray(size, fill));
    }

    QList<Listed> list(bool expectMount = false) const { return Consistency::listVaultFiles(vault, expectMount); }

    QList<Record> records() const { return library.allBackups(); }

    // A shot from a camera's card: items row, card file and optionally its vault file.
    void cardShot(const QString& key, const QString& camera, Version version, const QString& cardPath, int64_t size,
                  int64_t created, int64_t local, std::optional<QString> vaultPath = std::nullopt, int64_t slot = 1)
    {
        // OR IGNORE lets a second call with the same key add another version to the shot. The
        // camera and times of the first call then stay.
        library.sql().run("INSERT OR IGNORE INTO items (key, camera, created, local, on_card, time_exact) "
                          "VALUES (?, ?, ?, ?, 1, 1)",
                          {key, camera, created, local});
        // The slot number is also used as content id, so slot 0 gives a row without a file on a
        // card. The same size goes into the card row and the backup row.
        library.sql().run(
            "INSERT INTO files (item_key, version, path, name, size, format, unique_id, slot, content_id) "
            "VALUES (?, ?, ?, ?, ?, 0, 0, ?, ?)",
            {key, rawValue(version), cardPath, LibraryDatabase::upperName(cardPath), size, slot, slot});
        if (vaultPath)
            library.sql().run("INSERT INTO backups (item_key, version, path, size, synced_at) VALUES (?, ?, ?, ?, 1)",
                              {key, rawValue(version), *vaultPath, size});
    }

    int64_t number(const QString& sql, const SQLite::Values& values = {}) const
    {
        return library.sql().queryNumber(sql, values);
    }

    // One whole check of a folder vault, as the vault session runs it.
    Consistency::Repaired check(const ShotTime::Reader& reader)
    {
        // The missing records are looked at again before the repair, because the repair deletes
        // what it is told is missing. The items are loaded before it too, so they show the index
        // as it was before rows are forgotten.
        const Consistency::Diff found = Consistency::recheckMissing(Consistency::diff(list(), records()), vault);
        const QList<CameraItem> items = library.allItems();
        return runTask([&] {
            return Consistency::repair(found.added, found.missing, library, items, {{"C", "Cam1"}}, reader);
        });
    }

    // Reads folder and index afresh. An empty result after a repair shows that the next check
    // would have nothing to do.
    Consistency::Diff diffNow() const
    {
        return Consistency::recheckMissing(Consistency::diff(list(), records()), vault);
    }
};

} // namespace

TEST(ConsistencyRules, SkipRulesOfBothListings)
{
    // Extensions and the card's PRIVATE folder are matched in any letter case. PRIVATE counts only
    // as the first part of the path: there a clip is taken, but a thumbnail or a loose picture is
    // not, while the same thumbnail path below Cam is an ordinary still. A leading dot in a folder
    // or file name rules the path out.
    const struct {
        const char* path;
        std::optional<Version> version;
    } cases[] = {
        {"A/x.ARW", Version::raw},
        {"A/x.jpeg", Version::still},
        {"A/x.hif", Version::still},
        {"A/x.HEIF", Version::still},
        {"C0001.mp4", Version::video},
        {"A/x.mov", std::nullopt},
        {"A/x.xmp", std::nullopt},
        {"A/x", std::nullopt},
        {"A/.x.JPG", std::nullopt},
        {"A/.hidden/x.JPG", std::nullopt},
        {".brimstow/thumbs/x.JPG", std::nullopt},
        {"PRIVATE/M4ROOT/CLIP/C0001.MP4", Version::video},
        {"private/m4root/clip/C0001.MP4", Version::video},
        {"PRIVATE/M4ROOT/THMBNL/C0001T01.JPG", std::nullopt},
        {"Private/x.JPG", std::nullopt},
        {"Cam/PRIVATE/M4ROOT/THMBNL/C0001T01.JPG", Version::still},
        {"A/x.JPG.brimstow-part", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Consistency::mediaVersion(QString::fromUtf8(c.path)), c.version) << c.path;
}

TEST(ConsistencyRules, RecordedPathsThatMayBeOpened)
{
    // The last path has 12 characters with a NUL after A/x.JPG. By its ending it is an ARW, but a
    // system call would stop at the NUL and open the JPG.
    const struct {
        QString path;
        bool clean;
    } cases[] = {
        {"A/x.JPG", true},   {"x.JPG", true},
        {"", false},         {"/A/x.JPG", false},
        {"A//x.JPG", false}, {"A/x.JPG/", false},
        {"./x.JPG", false},  {"A/../x.JPG", false},
        {"..", false},       {QString::fromUtf16(u"A/x.JPG\0.ARW", 12), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(VaultFiles::isCleanPath(c.path), c.clean) << c.path.toStdString();
}

TEST_F(VaultCheck, ListsOnlyTheMediaFilesOfARealVault)
{
    std::vector<Entry> expected;
    // A camera's folder of a few hundred shots, each a raw and a still with a rating sidecar.
    for (int n = 1; n <= 150; ++n) {
        // Pads the number to five digits: 7 gives DSC00007. Raw and still get different sizes (27
        // and 17), so a mix-up of the two would show.
        const QString stem = QStringLiteral("Cam1/DCIM/100MSDCF/DSC%1").arg(n, 5, 10, QLatin1Char('0'));
        file(stem + ".ARW", 20 + n);
        file(stem + ".JPG", 10 + n);
        file(stem + ".xmp", 5);
        expected.emplace_back(stem + ".ARW", Version::raw, 20 + n);
        expected.emplace_back(stem + ".JPG", Version::still, 10 + n);
    }
    file("A/x.jpeg", 7);
    expected.emplace_back("A/x.jpeg", Version::still, 7);
    file("A/x.mov", 7);
    file("A/.x.JPG", 7);
    file("A/.hidden/x.JPG", 7);
    file(".brimstow/thumbs/pack-1.pack", 7);
    // An empty file is not listed.
    file("A/empty.JPG", 0);
    // A download in progress hides its file in any letter case.
    file("A/DSC00001.JPG.brimstow-part", 7);
    file("A/dsc00001.jpg", 7);
    // Here the part file has no finished file beside it, and it must not appear as an ARW itself.
    file("B/DSC00002.ARW.brimstow-part", 7);
    // Another computer's download in place, still marked.
    markUnfinished(file("B/DSC00003.ARW", 7));
    // A vault of its own inside the vault.
    file("Old/.brimstow/manifest.json", 2);
    // The manifest above makes Old a vault, so its whole tree is left out, Deep included.
    file("Old/x.JPG", 7);
    file("Old/Deep/y.JPG", 7);
    // A card's private folder at the top, and one inside a camera folder.
    file("PRIVATE/M4ROOT/CLIP/C0001.MP4", 9);
    expected.emplace_back("PRIVATE/M4ROOT/CLIP/C0001.MP4", Version::video, 9);
    file("PRIVATE/M4ROOT/THMBNL/C0001T01.JPG", 9);
    file("Cam/PRIVATE/M4ROOT/THMBNL/C0001T01.JPG", 9);
    expected.emplace_back("Cam/PRIVATE/M4ROOT/THMBNL/C0001T01.JPG", Version::still, 9);
    // Links out of the vault, to a file and to a folder, and a FIFO.
    const QString outside = temp.make("Outside/z.JPG", "zzz");
    temp.link(outside, "Vault/A/link.JPG");
    temp.link(temp.path("Outside"), "Vault/Linked");
    // A FIFO has to be recognised by its type: opening it for reading would wait for a writer and
    // hang the listing.
    ASSERT_EQ(::mkfifo(QFile::encodeName(temp.path("Vault/A/fifo.JPG")).constData(), 0644), 0);
    // One name in two Unicode forms: two different files.
    const QString composed = QString::fromUtf8("Caf\xC3\xA9");
    const QString decomposed = QString::fromUtf8("Cafe\xCC\x81");
    // Sizes 3 and 4 show that both names are listed as themselves and neither is normalised into
    // the other.
    file("U/" + composed + ".JPG", 3);
    file("U/" + decomposed + ".JPG", 4);
    expected.emplace_back("U/" + composed + ".JPG", Version::still, 3);
    expected.emplace_back("U/" + decomposed + ".JPG", Version::still, 4);
    std::sort(expected.begin(), expected.end());

    // Done after the files are written, because a write would set the time anew.
    setModified(temp.path("Vault/A/x.jpeg"), 1'700'000'000);

    const QList<Listed> listed = list();
    EXPECT_EQ(entries(listed), expected);
    const auto jpeg = std::find_if(listed.begin(), listed.end(), [](const Listed& f) { return f.path == "A/x.jpeg"; });
    ASSERT_NE(jpeg, listed.end());
    EXPECT_EQ(jpeg->modified, QDateTime::fromSecsSinceEpoch(1'700'000'000, Qt::UTC));

    // Breadth first: every top-level file comes before any file below it.
    const auto depth = [](const Listed& f) { return f.path.count(u'/'); };
    // Checked on the listing as returned; entries() sorted a copy. Files at the same depth may
    // come in any order.
    EXPECT_TRUE(std::is_sorted(listed.begin(), listed.end(),
                               [&](const Listed& a, const Listed& b) { return depth(a) < depth(b); }));
}

TEST_F(VaultCheck, AFolderThatIsNoVaultIsGone)
{
    file("A/x.JPG");
    EXPECT_EQ(list().size(), 1);

    // Moved away between two checks.
    ASSERT_TRUE(QDir().rename(vault, temp.path("Elsewhere")));
    // A throw, not an empty list: an empty list would turn all recorded backups into missing ones,
    // and the repair would forget them.
    EXPECT_THROW(list(), Consistency::FolderGone);

    // An empty folder where the vault was.
    QDir().mkpath(vault);
    // The folder exists again but was not opened as a vault, so its emptiness says nothing about
    // the files.
    EXPECT_THROW(list(), Consistency::FolderGone);
}

TEST_F(VaultCheck, ACancelledListingEnds)
{
    file("A/x.JPG");
    CancellationSource source;
    // Cancelled before the listing starts, so the result does not depend on timing.
    source.cancel();
    EXPECT_THROW(Consistency::listVaultFiles(vault, false, source.token()), CancellationError);
}

TEST_F(VaultCheck, AnEmptyMountPointIsNeverTakenForTheVault)
{
    // The vault's files as the server holds them, mounted on the vault's place.
    const QString place = temp.path("Mounted");
    {
        // The mount lasts to the end of this block. What is written inside it is no longer visible
        // at the place afterwards.
        testsupport::ScratchMount mount(place, "tmpfs");
        REQUIRE_SCRATCH_MOUNT(mount);
        Vault::open(place);
        temp.make("Mounted/A/x.JPG", "123");
        EXPECT_EQ(Consistency::listVaultFiles(place, true).size(), 1);
    }
    // Unmounted, the place is an empty folder on its parent's device, even with a stale marker.
    Vault::open(place);
    temp.make("Mounted/A/y.JPG", "123");
    // With expectMount the place must be on another device than its parent. The marker and y.JPG
    // are both there, so the device alone decides; without expectMount the same folder is listed.
    EXPECT_THROW(Consistency::listVaultFiles(place, true), Consistency::FolderGone);
    EXPECT_EQ(Consistency::listVaultFiles(place, false).size(), 1);
}

TEST_F(VaultCheck, FilesWithoutExtendedAttributesAreListed)
{
    // A disk without extended attributes (exFAT, FAT): no file carries a mark, so all are listed.
    const QString place = temp.path("Plain");
    testsupport::ScratchMount mount(place, "ramfs");
    REQUIRE_SCRATCH_MOUNT(mount);
    Vault::open(place);
    temp.make("Plain/A/x.JPG", "123");
    temp.make("Plain/A/x.ARW", "12345");
    EXPECT_EQ(entries(Consistency::listVaultFiles(place, false)),
              (std::vector<Entry> {{"A/x.ARW", Version::raw, 5}, {"A/x.JPG", Version::still, 3}}));
}

TEST_F(VaultCheck, AFileWhoseMarkCannotBeReadIsLeftOutAndCounted)
{
    file("A/open.JPG");
    const QString closed = file("A/closed.JPG");
    const QString alsoClosed = file("B/closed.ARW");
    // Mode 0 does not stop root from reading, which is why the listing below runs under
    // WithoutReadOverride.
    ASSERT_EQ(::chmod(QFile::encodeName(closed).constData(), 0), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(alsoClosed).constData(), 0), 0);

    QList<Listed> listed;
    const QByteArray said = standardOutputOf([&] {
        // Lives only within the lambda, so the thread has its capabilities back before the checks
        // and the clean-up.
        WithoutReadOverride unprivileged;
        listed = list();
    });
    EXPECT_EQ(entries(listed), (std::vector<Entry> {{"A/open.JPG", Version::still, 10}}));
    // The two files lie in different folders but are reported in one line with their total, not
    // one line each.
    EXPECT_EQ(said.count("2 files were left out: their unfinished mark could not be read.\n"), 1) << said.toStdString();
}

TEST_F(VaultCheck, OfPathsEqualButForLetterCaseOnlyTheFirstIsListed)
{
    file("A/X.JPG", 10);
    file("a/x.jpg", 20);
    file("A/x.Jpg", 30);
    QList<Listed> listed;
    // The index is compared without regard to letter case, so these three files share one place in
    // it. Were all three listed, their sizes of 10, 20 and 30 could not all agree with the record,
    // and no repair would settle it.
    const QByteArray said = standardOutputOf([&] { listed = list(); });
    ASSERT_EQ(listed.size(), 1);
    EXPECT_EQ(said.count("2 files were left out: their paths differ from listed files' only in letter case: "), 1)
        << said.toStdString();

    // The one listed is imported; the next check finds nothing to change, whichever was first.
    const ShotTime::Reader none = [](QString, Version) { return answer(ShotTime::None {}); };
    // The three numbers of Repaired are files given to known shots, files imported as new shots,
    // and records forgotten.
    EXPECT_EQ(check(none), (Consistency::Repaired {0, 1, 0}));
    EXPECT_TRUE(diffNow().isEmpty());
    EXPECT_EQ(check(none), (Consistency::Repaired {0, 0, 0}));
}

namespace {

// A share's listing as the store gives it.
class FixedListing : public FileListing {
public:
    // Gives out the same fixed list on each call, with no network and no folder behind it.
    explicit FixedListing(QList<StoredFile> files) : m_files(std::move(files)) {}
    QCoro::Task<QList<StoredFile>> listAll() const override { co_return m_files; }

private:
    QList<StoredFile> m_files;
};

} // namespace

TEST_F(VaultCheck, OneFileLeftOutIsCountedInTheSingular)
{
    file("A/open.JPG");
    // Either twin may be found first, so the test below checks the message only as far as the
    // folder "A/".
    file("A/Twin.JPG");
    file("A/twin.JPG");
    const QString closed = file("B/closed.ARW");
    ASSERT_EQ(::chmod(QFile::encodeName(closed).constData(), 0), 0);

    QList<Listed> listed;
    const QByteArray said = standardOutputOf([&] {
        WithoutReadOverride unprivileged;
        listed = list();
    });
    // open.JPG and one of the twins. The other twin and the unreadable raw are reported in
    // separate lines, each worded for a single file.
    EXPECT_EQ(listed.size(), 2);
    EXPECT_EQ(said.count("1 file was left out: its unfinished mark could not be read.\n"), 1) << said.toStdString();
    EXPECT_EQ(said.count("1 file was left out: its path differs from a listed file's only in letter case: A/"), 1)
        << said.toStdString();
    EXPECT_FALSE(said.contains("1 files")) << said.toStdString();

    const QDateTime when = QDateTime::fromMSecsSinceEpoch(1'700'000'000'000, Qt::UTC);
    const FixedListing store({{"2026/a.ARW", 10, when}, {"/etc/abs.ARW", 10, when}});
    const QByteArray remote = standardOutputOf([&] { runTask([&] { return Consistency::listRemoteFiles(store); }); });
    EXPECT_TRUE(remote.contains("1 listed file was left out: its path is not a clean vault path.\n"))
        << remote.toStdString();
}

TEST_F(VaultCheck, ALongListOfPathsEqualButForLetterCaseIsCutShort)
{
    QStringList paths;
    // Bits 0 to 4 of variant choose which letters become capitals: 3 gives "ABcde". Five letters
    // allow 32 spellings, so these 26 all differ.
    for (int variant = 0; variant < 26; ++variant) {
        QString stem = "abcde";
        for (int letter = 0; letter < 5; ++letter)
            if (variant & (1 << letter))
                stem[letter] = stem[letter].toUpper();
        // file() returns a full path; cutting the vault and its slash leaves the path as the
        // message shows it.
        paths.append(file("A/" + stem + ".JPG").mid(vault.size() + 1));
    }
    QList<Listed> listed;
    const QByteArray said = standardOutputOf([&] { listed = list(); });
    ASSERT_EQ(listed.size(), 1);
    // Of 26 spellings one is listed and 25 are left out. The message names 20 of them and sums up
    // the other 5.
    const qsizetype start = said.indexOf("25 files were left out: their paths differ");
    ASSERT_GE(start, 0) << said.toStdString();
    const QByteArray line = said.mid(start, said.indexOf('\n', start) - start);
    EXPECT_TRUE(line.endsWith(" and 5 more.")) << line.toStdString();
    const auto named =
        std::count_if(paths.begin(), paths.end(), [&](const QString& path) { return line.contains(path.toUtf8()); });
    EXPECT_EQ(named, 20) << line.toStdString();
}

TEST_F(VaultCheck, NamesThatAreNotUTF8AreLeftOutAndCounted)
{
    file("A/good.JPG");
    const QByteArray folder = QFile::encodeName(temp.path("Vault/A"));
    const QByteArray badFile = folder + "/bad\xff.JPG";
    const QByteArray badFolder = folder + "/\xfe";
    // The temporary folder cannot remove names that are not UTF-8 itself.
    const struct Cleanup {
        // The references are to locals declared above, which therefore outlive this object. Its
        // destructor also runs when an ASSERT leaves the test early, and before the fixture
        // removes its folder; x.JPG goes first because rmdir needs an empty folder.
        const QByteArray& file;
        const QByteArray& folder;
        ~Cleanup()
        {
            ::unlink(file.constData());
            ::unlink((folder + "/x.JPG").constData());
            ::rmdir(folder.constData());
        }
    } cleanup {badFile, badFolder};
    // Made with raw system calls, because a QString cannot carry a byte like 0xff through to the
    // file name.
    const int written = ::open(badFile.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    ASSERT_GE(written, 0);
    ASSERT_EQ(::write(written, "xxxx", 4), 4);
    ::close(written);
    ASSERT_EQ(::mkdir(badFolder.constData(), 0755), 0);
    const int inside = ::open((badFolder + "/x.JPG").constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    ASSERT_GE(inside, 0);
    ASSERT_EQ(::write(inside, "xxxx", 4), 4);
    ::close(inside);

    QList<Listed> listed;
    const QByteArray said = standardOutputOf([&] { listed = list(); });
    EXPECT_EQ(entries(listed), (std::vector<Entry> {{"A/good.JPG", Version::still, 10}}));
    // The folder counts once and is not entered, so x.JPG inside it adds nothing: one file and one
    // folder make 2.
    EXPECT_EQ(said.count("2 files or folders were left out: their names are not valid UTF-8.\n"), 1)
        << said.toStdString();
}

// A share's listing is outside input: a path that is not clean would be recorded, and later read
// or written, as something else than it says.
TEST(ConsistencyRemoteListing, KeepsOnlyCleanMediaPaths)
{
    const QDateTime when = QDateTime::fromMSecsSinceEpoch(1'700'000'000'000, Qt::UTC);
    // Of 13 entries two are kept and nine have unclean paths: absolute, doubled or trailing slash,
    // a colon, dot parts, or a NUL. The empty file and the hidden one have clean paths and are
    // dropped without being counted.
    const QList<StoredFile> files {
        {"2026/a.ARW", 10, when},
        {"/etc/abs.ARW", 10, when},
        {"2026//double.ARW", 10, when},
        {"2026/trailing.ARW/", 10, when},
        {"C:/x.JPG", 10, when},
        {"2026/x:stream.JPG", 10, when},
        {"2026/../up.ARW", 10, when},
        {"./here.ARW", 10, when},
        {QString("2026/..") + QChar(u'\0') + "/nul.ARW", 10, when},
        {QString("2026/b.ARW") + QChar(u'\0') + ".JPG", 10, when},
        {"2026/empty.ARW", 0, when},
        {"2026/.hidden.ARW", 10, when},
        {"2026/c.JPG", 20, std::nullopt},
    };
    const FixedListing store(files);
    QList<Listed> listed;
    const QByteArray said =
        standardOutputOf([&] { listed = runTask([&] { return Consistency::listRemoteFiles(store); }); });
    // A store may give no date. The file is still listed, with distantPast in its place.
    EXPECT_EQ(listed,
              (QList<Listed> {{"2026/a.ARW", Version::raw, 10, when},
                              {"2026/c.JPG", Version::still, 20, Consistency::distantPast()}}));
    EXPECT_TRUE(said.contains("9 listed files were left out: their paths are not clean vault paths."))
        << said.toStdString();
}

TEST(ConsistencyDiff, ComparesPathsIgnoringCaseAndSizesExactly)
{
    const QDateTime t = Consistency::distantPast();
    const auto listed = [&](const char* path, uint64_t size) { return Listed {path, Version::still, size, t}; };
    const auto record = [](const char* key, const char* path, uint64_t size) {
        return Record {key, Version::still, path, size};
    };
    // Comparison needs the folded path and the exact size to agree. A changed size therefore puts
    // one file on both sides: as added with the new size and as missing with the old. If two
    // records fold to one path, the later one decides what is added: size 5 is listed, "l" says 6,
    // so the file is added, while "k" with 5 is not missing.
    const struct {
        const char* name;
        QList<Listed> listed;
        QList<Record> records;
        QList<Listed> added;
        QList<Record> missing;
    } cases[] = {
        {"agree", {listed("A/x.JPG", 5)}, {record("k", "A/x.JPG", 5)}, {}, {}},
        {"letter case", {listed("a/x.jpg", 5)}, {record("k", "A/X.JPG", 5)}, {}, {}},
        {"ß is SS", {listed("A/STRASSE.JPG", 5)}, {record("k", "A/Straße.JPG", 5)}, {}, {}},
        {"size changed",
         {listed("A/x.JPG", 6)},
         {record("k", "A/x.JPG", 5)},
         {listed("A/x.JPG", 6)},
         {record("k", "A/x.JPG", 5)}},
        {"new and gone",
         {listed("A/new.JPG", 5)},
         {record("k", "A/old.JPG", 5)},
         {listed("A/new.JPG", 5)},
         {record("k", "A/old.JPG", 5)}},
        {"the later record of one path counts for added",
         {listed("A/x.JPG", 5)},
         {record("k", "A/x.JPG", 5), record("l", "a/X.jpg", 6)},
         {listed("A/x.JPG", 5)},
         {record("l", "a/X.jpg", 6)}},
        {"empty", {}, {}, {}, {}},
    };
    for (const auto& c : cases) {
        const Consistency::Diff found = Consistency::diff(c.listed, c.records);
        EXPECT_EQ(found.added, c.added) << c.name;
        EXPECT_EQ(found.missing, c.missing) << c.name;
        EXPECT_EQ(found.isEmpty(), c.added.isEmpty() && c.missing.isEmpty()) << c.name;
    }
}

TEST(ConsistencyDiff, RecordsAreEqualAndHashedOverAllFourFields)
{
    // Each of the others changes one field, and two change only letter case. Equality is exact
    // here, unlike the path comparison in diff().
    const Record record {"k", Version::still, "A/x.JPG", 5};
    const Record others[] = {{"K", Version::still, "A/x.JPG", 5},
                             {"k", Version::raw, "A/x.JPG", 5},
                             {"k", Version::still, "A/X.JPG", 5},
                             {"k", Version::still, "A/x.JPG", 6}};
    // An equal copy must fall together with the record.
    QSet<Record> set {record, Record(record)};
    EXPECT_EQ(set.size(), 1);
    EXPECT_EQ(qHash(record, 7), qHash(Record(record), 7));
    for (const Record& other : others) {
        EXPECT_NE(other, record);
        // Asked before the insert, otherwise the set would hold it in any case.
        EXPECT_FALSE(set.contains(other));
        set.insert(other);
    }
    EXPECT_EQ(set.size(), 5);
}

TEST_F(VaultCheck, RecheckKeepsARowUnlessItsFileIsKnownToBeGone)
{
    file("A/.hidden.JPG", 5);
    file("A/other.JPG", 7);
    temp.folder("Vault/A/folder.JPG");
    // Seven bytes, while the records below say 5. If "A//x.JPG" were opened, it would reach this
    // file, find another size and stay missing; that it does not stay shows the path was not
    // followed.
    file("A/x.JPG", 7);
    const QString outside = temp.make("Outside/z.JPG", "12345");
    temp.link(outside, "Vault/A/link.JPG");
    temp.link(temp.path("Outside"), "Vault/L");
    const struct {
        QString path;
        // True if the record is still missing after the recheck. In doubt it is dropped from the
        // missing ones, which keeps its backup row: a row wrongly kept can be looked at again, a
        // row wrongly forgotten is lost.
        bool stays;
    } cases[] = {
        {"Gone/x.JPG", true},     // the folder does not exist
        {"A/gone.JPG", true},     // the file does not exist
        {"A/.hidden.JPG", false}, // there with its size, only not listed
        {"A/other.JPG", true},    // there with another size
        {"A/folder.JPG", false},  // a folder
        {"A/link.JPG", false},    // a link, even to a file of that size
        {"L/z.JPG", false},       // through a linked folder
        {"A//x.JPG", false},      // not a clean path: never opened, kept
        {"A/x.JPG/", false},      {"../Outside/z.JPG", false}, {QString::fromUtf16(u"A/x.JPG\0", 8), false},
    };
    Consistency::Diff diff;
    for (const auto& c : cases)
        diff.missing.append(Record {c.path, Version::still, c.path, 5});
    diff.added.append(Listed {"A/new.JPG", Version::still, 3, Consistency::distantPast()});

    const Consistency::Diff rechecked = Consistency::recheckMissing(diff, vault);
    // The recheck touches only the missing side.
    EXPECT_EQ(rechecked.added, diff.added);
    QStringList stayed;
    for (const Record& record : rechecked.missing)
        stayed.append(record.path);
    QStringList expected;
    for (const auto& c : cases)
        if (c.stays)
            expected.append(c.path);
    EXPECT_EQ(stayed, expected);

    CancellationSource source;
    source.cancel();
    EXPECT_THROW(Consistency::recheckMissing(diff, vault, source.token()), CancellationError);
}

namespace {

// The repair's index: one camera shot of camera C, whose folder in the vault is Cam1.
struct Repair : VaultCheck {
    // Local time is one hour ahead of created: 1710079509000 - 3600000 = 1710075909000, the number
    // the key begins with.
    static constexpr int64_t local = 1'710'079'509'000;
    static constexpr int64_t created = local - 3'600'000;
    QString key = "1710075909000-DSC00001";
    // Camera to vault folder. E has an empty folder name, which the candidate test uses.
    std::map<QString, QString> folders {{"C", "Cam1"}, {"E", ""}};
    QStringList reads;

    // The 25,000,000 bytes stand only in the index. Most repair tests pass their listing in by
    // hand, so no such file has to be written.
    Repair() { cardShot(key, "C", Version::raw, "DCIM/100MSDCF/DSC00001.ARW", 25'000'000, created, local); }

    Listed added(const QString& path, uint64_t size = 25'000'000, Version version = Version::raw) const
    {
        return Listed {path, version, size, QDateTime::fromMSecsSinceEpoch(1'700'000'000'000, Qt::UTC)};
    }

    // Reads answer the same for every file and are counted.
    ShotTime::Reader reader(ShotTime::Read read)
    {
        // Holds the fixture by pointer and the answer by copy, so the reader may be used as long
        // as the fixture lives.
        return [this, read](QString path, Version) {
            reads.append(path);
            return answer(read);
        };
    }

    Consistency::Repaired run(QList<Listed> added, QList<Record> missing, ShotTime::Read read)
    {
        // Loaded on each run, so shots a test has just inserted take part.
        const QList<CameraItem> items = library.allItems();
        const ShotTime::Reader time = reader(read);
        return runTask([&] { return Consistency::repair(added, missing, library, items, folders, time); });
    }

    // '~' sorts after digits and letters, so imported shots come last.
    QStringList keys() const { return library.texts("SELECT key FROM items ORDER BY key"); }
    QString backupOf(const QString& shot, const QString& version) const
    {
        const QStringList paths =
            library.texts("SELECT path FROM backups WHERE item_key = ? AND version = ?", {shot, version});
        // An empty string if the shot has no backup of that version.
        return paths.value(0);
    }
};

ShotTime::Read readLocal(int64_t local)
{
    // Keeps the same one-hour distance as the fixture's shot, so a test varies one number.
    return ShotTime::Time {uint64_t(local - 3'600'000), uint64_t(local)};
}

} // namespace

TEST_F(Repair, MatchesAFileWhereTheCameraFileWouldLieOrImportsIt)
{
    const QString path = "Cam1/DCIM/100MSDCF/DSC00001.ARW";
    const QString imported = "~CAM1/DCIM/100MSDCF/DSC00001";
    // A file is a candidate if its path, apart from letter case and an added number, is where the
    // card file would go and its size agrees. The capture time must then lie within 2000 ms either
    // way, the limit included: 2000 matches, 2001 is imported. A photo whose time is absent or
    // unreadable is not matched on size alone.
    const struct {
        const char* name;
        QString file;
        uint64_t size;
        ShotTime::Read read;
        QString owner; // the shot that gets the backup
    } cases[] = {
        {"1500 ms off", path, 25'000'000, readLocal(local + 1500), key},
        {"2000 ms off", path, 25'000'000, readLocal(local - 2000), key},
        {"2001 ms off", path, 25'000'000, readLocal(local + 2001), imported},
        {"numbered name", "Cam1/DCIM/100MSDCF/DSC00001-2.ARW", 25'000'000, readLocal(local), key},
        {"other size", path, 24'999'999, readLocal(local), imported},
        {"photo without a time", path, 25'000'000, ShotTime::None {}, imported},
        {"unreadable", path, 25'000'000, ShotTime::Failed {}, imported},
        {"letter case", "cam1/dcim/100msdcf/dsc00001.arw", 25'000'000, readLocal(local), key},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Frees the camera shot and drops what the previous case imported, so the cases do not
        // depend on their order.
        library.sql().run("DELETE FROM backups");
        library.sql().run("DELETE FROM items WHERE key LIKE '~%'");
        reads.clear();
        EXPECT_EQ(run({added(c.file, c.size)}, {}, c.read),
                  (Consistency::Repaired {c.owner == key ? 1 : 0, c.owner == key ? 0 : 1, 0}));
        // An import is named after its path: '~', then the path without extension in capitals, so
        // Cam1/DCIM/100MSDCF/DSC00001.ARW becomes ~CAM1/DCIM/100MSDCF/DSC00001.
        const QString owner = c.owner == key ? key : u'~' + deletingPathExtension(c.file).toUpper();
        EXPECT_EQ(backupOf(owner, "raw"), c.file);
        // Only a file with a candidate is read.
        EXPECT_EQ(reads.size(), c.size == 25'000'000 ? 1 : 0);
        if (c.owner != key) {
            // An imported shot is not on a card, but it gets camera C because it lies under that
            // camera's folder.
            EXPECT_EQ(number("SELECT on_card FROM items WHERE key = ?", {owner}), 0);
            EXPECT_EQ(library.texts("SELECT camera FROM items WHERE key = ?", {owner}), QStringList {"C"});
            // Without a read the time stays to be read.
            int64_t exact = 0;
            // 1 means the time was read, 2 that the file was read and has none, 0 that it is still
            // to be read. So the failed read and the file of another size, which is not read, both
            // end at 0.
            if (!reads.isEmpty())
                exact = std::holds_alternative<ShotTime::None>(c.read) ? 2
                    : std::holds_alternative<ShotTime::Time>(c.read)   ? 1
                                                                       : 0;
            EXPECT_EQ(number("SELECT time_exact FROM items WHERE key = ?", {owner}), exact);
        }
    }
}

TEST_F(Repair, ImportsWithTimesFromTheFileOrItsDate)
{
    // Fixes the zone, since local time is worked out from the file's date: Tokyo adds nine hours
    // the whole year.
    ZoneGuard zone("Asia/Tokyo");
    // No candidate: no read, the file's date stays to be read later.
    EXPECT_EQ(run({added("X/a.JPG", 5, Version::still)}, {}, readLocal(local)), (Consistency::Repaired {0, 1, 0}));
    EXPECT_TRUE(reads.isEmpty());
    EXPECT_EQ(number("SELECT time_exact FROM items WHERE key = '~X/A'"), 0);
    EXPECT_EQ(number("SELECT created FROM items WHERE key = '~X/A'"), 1'700'000'000'000);
    EXPECT_EQ(number("SELECT local FROM items WHERE key = '~X/A'"), 1'700'000'000'000 + 9 * 3'600'000);
    EXPECT_EQ(library.texts("SELECT camera FROM items WHERE key = '~X/A'"), QStringList {""});

    // A raw and a still of one stem become one shot; its time is the first file's date.
    Listed raw = added("A/X.ARW", 7);
    // An earlier date than the still's, to show which file's date the shot gets.
    raw.modified = QDateTime::fromMSecsSinceEpoch(1'600'000'000'000, Qt::UTC);
    EXPECT_EQ(run({raw, added("A/X.JPG", 5, Version::still)}, {}, ShotTime::None {}),
              (Consistency::Repaired {0, 2, 0}));
    EXPECT_EQ(number("SELECT COUNT(*) FROM files WHERE item_key = '~A/X'"), 2);
    EXPECT_EQ(number("SELECT COUNT(*) FROM backups WHERE item_key = '~A/X'"), 2);
    EXPECT_EQ(number("SELECT created FROM items WHERE key = '~A/X'"), 1'600'000'000'000);

    // A file before 1970 counts as 0.
    Listed old = added("Y/old.JPG", 5, Version::still);
    // A date far before 1970 would be negative in milliseconds.
    old.modified = Consistency::distantPast();
    run({old}, {}, ShotTime::None {});
    EXPECT_EQ(number("SELECT created FROM items WHERE key = '~Y/OLD'"), 0);
}

TEST_F(Repair, CandidatesTakeTheirTurnsAndTheirStems)
{
    // A camera with an empty folder name: its files are looked up at the top, and an import never
    // gets it.
    cardShot("E1", "E", Version::still, "DCIM/100MSDCF/DSC00009.JPG", 500, created, local);
    // A second shot that would lie at the same place as the first, off the card.
    cardShot("C2", "C", Version::raw, "DCIM/100MSDCF/DSC00001.ARW", 25'000'000, created, local);
    // Off the card, C2 comes second in the choice although it fits the same path, size and time.
    library.sql().run("UPDATE items SET on_card = 0 WHERE key = 'C2'");
    library.sql().run("UPDATE items SET on_card = 1 WHERE key = ?", {key});

    const QString path = "Cam1/DCIM/100MSDCF/DSC00001.ARW";
    // Four files for three waiting shots: one goes to E1, the two DSC00001 files go to the
    // fixture's shot and C2 in turn, and the last is imported. A shot that has taken a file is no
    // longer free for the next one.
    EXPECT_EQ(run({added("DCIM/100MSDCF/DSC00009.JPG", 500, Version::still), added(path),
                   added("Cam1/DCIM/100MSDCF/DSC00001-2.ARW"), added("Cam1/DCIM/100MSDCF/DSC00001-3.ARW")},
                  {}, readLocal(local)),
              (Consistency::Repaired {3, 1, 0}));
    EXPECT_EQ(backupOf("E1", "still"), "DCIM/100MSDCF/DSC00009.JPG");
    // The shot on the card first, then the other; the third file finds both taken.
    EXPECT_EQ(backupOf(key, "raw"), path);
    EXPECT_EQ(backupOf("C2", "raw"), "Cam1/DCIM/100MSDCF/DSC00001-2.ARW");
    EXPECT_EQ(backupOf("~CAM1/DCIM/100MSDCF/DSC00001-3", "raw"), "Cam1/DCIM/100MSDCF/DSC00001-3.ARW");
    EXPECT_EQ(library.texts("SELECT camera FROM items WHERE key = '~CAM1/DCIM/100MSDCF/DSC00001-3'"),
              QStringList {"C"});

    // A shot that has a file in the vault takes only a file of that stem.
    cardShot("S", "C", Version::raw, "DCIM/100MSDCF/DSC00005.ARW", 100, created, local);
    cardShot("S", "C", Version::still, "DCIM/100MSDCF/DSC00005.JPG", 50, created, local, "Cam1/A/DSC00005.JPG");
    // This file lies where the card file would go, but S already has a still under the stem
    // Cam1/A/DSC00005. The next file has that stem but is not at the card file's place. Neither is
    // given to S, so both are imported.
    EXPECT_EQ(run({added("Cam1/DCIM/100MSDCF/DSC00005.ARW", 100)}, {}, readLocal(local)),
              (Consistency::Repaired {0, 1, 0}));
    EXPECT_EQ(run({added("Cam1/A/DSC00005.ARW", 100)}, {}, readLocal(local)), (Consistency::Repaired {0, 1, 0}));
}

TEST_F(Repair, AFileTheFolderReaderCannotReadKeepsItsTimeToBeRead)
{
    // Between the listing and the read a folder took the file's place: the read fails, and the
    // file is imported with its time still to be read, never given up for its file date.
    temp.folder("Vault/Cam1/DCIM/100MSDCF/DSC00001.ARW");
    const QList<CameraItem> items = library.allItems();
    // The real reader instead of a prepared answer. Path and size fit the camera shot, so a read
    // is tried; it fails on the folder, and time_exact must be 0 rather than the 2 of a file known
    // to have no time.
    const ShotTime::Reader time = ShotTime::folderReader(vault);
    const QList<Listed> files {added("Cam1/DCIM/100MSDCF/DSC00001.ARW")};
    EXPECT_EQ(runTask([&] { return Consistency::repair(files, {}, library, items, folders, time); }),
              (Consistency::Repaired {0, 1, 0}));
    EXPECT_EQ(number("SELECT time_exact FROM items WHERE key = '~CAM1/DCIM/100MSDCF/DSC00001'"), 0);
}

TEST_F(Repair, AVideoWithoutATimeIsMatchedBySize)
{
    cardShot("V", "C", Version::video, "PRIVATE/M4ROOT/CLIP/C0001.MP4", 900, created, local);
    // The same answer leaves a photo unmatched; for a video, place and size are enough.
    EXPECT_EQ(run({added("Cam1/PRIVATE/M4ROOT/CLIP/C0001.MP4", 900, Version::video)}, {}, ShotTime::None {}),
              (Consistency::Repaired {1, 0, 0}));
    EXPECT_EQ(backupOf("V", "video"), "Cam1/PRIVATE/M4ROOT/CLIP/C0001.MP4");
}

TEST_F(Repair, ForgetsWhatIsGoneAndCountsEveryRecord)
{
    EXPECT_EQ(run({}, {}, ShotTime::None {}), (Consistency::Repaired {0, 0, 0}));

    // The camera shot keeps its card file; an imported shot goes with its last vault file.
    library.recordBackup(key, Version::raw, "Cam1/DCIM/100MSDCF/DSC00001.ARW", 25'000'000);
    library.addImported("~A/X", "", 1, 1, {{Version::still, "A/X.JPG", 5}, {Version::raw, "A/X.ARW", 6}});
    library.recordBackup("~A/X", Version::still, "A/X.JPG", 5);
    library.recordBackup("~A/X", Version::raw, "A/X.ARW", 6);
    EXPECT_EQ(run({}, records(), ShotTime::None {}), (Consistency::Repaired {0, 0, 3}));
    EXPECT_EQ(keys(), QStringList {key});
    EXPECT_EQ(number("SELECT COUNT(*) FROM backups"), 0);
    // The card file of the camera shot is left; the two file rows of the imported shot went with
    // it.
    EXPECT_EQ(number("SELECT COUNT(*) FROM files"), 1);
}

TEST_F(Repair, TakesAThousandAndOneFilesInChunks)
{
    QList<Listed> many;
    // One more than two chunks of 500, so the last chunk holds a single file.
    for (int n = 0; n < 1001; ++n)
        many.append(added(QStringLiteral("Many/%1.JPG").arg(n), 5, Version::still));
    EXPECT_EQ(run(many, {}, ShotTime::None {}), (Consistency::Repaired {0, 1001, 0}));
    EXPECT_EQ(number("SELECT COUNT(*) FROM backups"), 1001);

    CancellationSource source;
    source.cancel();
    const QList<CameraItem> items = library.allItems();
    const ShotTime::Reader time = reader(ShotTime::None {});
    const CancellationToken token = source.token();
    // Already cancelled before the start, so the call must throw although the index could take the
    // files.
    EXPECT_THROW(runTask([&] { return Consistency::repair(many, {}, library, items, folders, time, token); }),
                 CancellationError);
}

TEST_F(Repair, ACancelledRepairKeepsTheChunksItHasWritten)
{
    // Every file has a candidate shot, so each is read; the read cancels the repair at a chosen
    // file, and the chunks written before stay.
    library.transaction([&] {
        // Inside one transaction, so that the inserts are not committed to disk one by one.
        for (int n = 0; n < 1001; ++n)
            cardShot(QStringLiteral("S%1").arg(n), "C", Version::raw, QStringLiteral("DCIM/%1.ARW").arg(n), 100,
                     created, local);
    });
    QList<Listed> many;
    for (int n = 0; n < 1001; ++n)
        many.append(added(QStringLiteral("Cam1/DCIM/%1.ARW").arg(n), 100));
    const QList<CameraItem> items = library.allItems();
    // The read at which the repair is cancelled, and the backups that must then be there. A
    // started chunk is finished: cancelled at file 1 or 500, the first 500 are written; at 501 the
    // second chunk is completed as well, which gives 1000.
    for (const auto& [cancelAt, written] : {std::pair {1, 500}, std::pair {500, 500}, std::pair {501, 1000}}) {
        library.sql().run("DELETE FROM backups");
        library.sql().run("DELETE FROM items WHERE key LIKE '~%'");
        CancellationSource source;
        int count = 0;
        const ShotTime::Reader read = [&](QString, Version) {
            if (++count == cancelAt)
                source.cancel();
            // Answers even after cancelling, so it is the repair that must notice the token, not a
            // failed read.
            return answer(readLocal(local));
        };
        const CancellationToken token = source.token();
        EXPECT_THROW(runTask([&] { return Consistency::repair(many, {}, library, items, folders, read, token); }),
                     CancellationError)
            << cancelAt;
        EXPECT_EQ(number("SELECT COUNT(*) FROM backups"), written) << cancelAt;
    }
    library.sql().run("DELETE FROM backups");
    // With the backups cleared, all 1001 shots must still be there to take their files, and
    // nothing is imported.
    EXPECT_EQ(run(many, {}, readLocal(local)), (Consistency::Repaired {1001, 0, 0}));
}

TEST_F(Repair, AShotTheForgetStepRemovedTakesNoFile)
{
    // A shot with no file on a card (slot and content id 0) whose row recorded a wrong size: its
    // file is both added and missing, the forget step removes the shot, and the file is imported.
    library.sql().run("DELETE FROM files");
    library.sql().run("DELETE FROM items");
    cardShot("G", "C", Version::raw, "DCIM/100MSDCF/DSC00007.ARW", 300, created, local, std::nullopt, 0);
    // 299 recorded against 300 on disk puts the same path among both the added and the missing.
    library.recordBackup("G", Version::raw, "Cam1/DCIM/100MSDCF/DSC00007.ARW", 299);
    file("Cam1/DCIM/100MSDCF/DSC00007.ARW", 300);

    const Consistency::Diff found = diffNow();
    ASSERT_EQ(found.added.size(), 1);
    ASSERT_EQ(found.missing.size(), 1);
    // The items were loaded before the repair and still contain G. Giving the file to it would
    // attach a backup to a shot that the forget step has deleted, so the result must be one import
    // and one forgotten record.
    EXPECT_EQ(run(found.added, found.missing, readLocal(local)), (Consistency::Repaired {0, 1, 1}));
    EXPECT_EQ(keys(), QStringList {"~CAM1/DCIM/100MSDCF/DSC00007"});
    EXPECT_TRUE(diffNow().isEmpty());
}

// Another program moved the shot's only vault file to where the camera file would lie: the
// forget step drops the old row, and the stem test, which reads the shot's vault paths after it,
// finds no path of another stem, so the file is the shot's again, not a new shot.
TEST_F(Repair, AShotWhoseOnlyFileWasMovedTakesItAtItsNewPlace)
{
    cardShot("M", "C", Version::raw, "DCIM/100MSDCF/DSC00002.ARW", 100, created, local, "Cam1/Sorted/DSC00002.ARW");
    file("Cam1/DCIM/100MSDCF/DSC00002.ARW", 100);
    // One file given to a known shot and one record forgotten: a move is counted on both sides.
    EXPECT_EQ(check(reader(readLocal(local))), (Consistency::Repaired {1, 0, 1}));
    EXPECT_EQ(backupOf("M", "raw"), "Cam1/DCIM/100MSDCF/DSC00002.ARW");
    EXPECT_EQ(keys(), (QStringList {key, "M"}));
    EXPECT_TRUE(diffNow().isEmpty());

    // A shot that keeps a file of another stem still takes no file of this one.
    cardShot("N", "C", Version::raw, "DCIM/100MSDCF/DSC00003.ARW", 100, created, local, "Cam1/Sorted/DSC00003.ARW");
    // The same move, but this shot also has a still that remains in Sorted. Its stem
    // Cam1/Sorted/DSC00003 is not that of the moved raw, so the raw becomes a shot of its own and
    // only its old record is forgotten.
    cardShot("N", "C", Version::still, "DCIM/100MSDCF/DSC00003.JPG", 50, created, local, "Cam1/Sorted/DSC00003.JPG");
    file("Cam1/Sorted/DSC00003.JPG", 50);
    file("Cam1/DCIM/100MSDCF/DSC00003.ARW", 100);
    EXPECT_EQ(check(reader(readLocal(local))), (Consistency::Repaired {0, 1, 1}));
    EXPECT_EQ(backupOf("~CAM1/DCIM/100MSDCF/DSC00003", "raw"), "Cam1/DCIM/100MSDCF/DSC00003.ARW");
    EXPECT_EQ(backupOf("N", "still"), "Cam1/Sorted/DSC00003.JPG");
}

TEST_F(Repair, TwoFilesOfOneStemAndVersionKeepTheirOwnRows)
{
    file("A/X.JPG", 5);
    // JPG and JPEG are both stills of the stem A/X, and a shot has one backup per version. If the
    // second replaced the first, one file would be without a record after each check, and the
    // checks would never come to rest.
    file("A/X.JPEG", 6);
    file("A/X.ARW", 7);
    const ShotTime::Reader none = reader(ShotTime::None {});
    EXPECT_EQ(check(none), (Consistency::Repaired {0, 3, 0}));
    EXPECT_EQ(number("SELECT COUNT(*) FROM backups"), 3);
    EXPECT_EQ(backupOf("~A/X", "raw"), "A/X.ARW");
    // Whichever of the two stills the listing gave first takes the stem's key.
    const QString first = backupOf("~A/X", "still");
    ASSERT_TRUE(first == "A/X.JPG" || first == "A/X.JPEG") << first.toStdString();
    const QString second = first == "A/X.JPG" ? "A/X.JPEG" : "A/X.JPG";
    // The second still takes a key with its extension kept, ~A/X.JPEG or ~A/X.JPG.
    EXPECT_EQ(backupOf(u'~' + second.toUpper(), "still"), second);
    EXPECT_TRUE(diffNow().isEmpty());
    EXPECT_EQ(check(none), (Consistency::Repaired {0, 0, 0}));
}

TEST_F(Repair, AKeyWithItsExtensionThatAnotherFileHoldsIsNotShared)
{
    // A/X.JPEG falls back to ~A/X.JPEG, the stem key A/X.JPEG.JPG has already taken.
    const QList<Listed> files {added("A/X.JPG", 5, Version::still), added("A/X.JPEG.JPG", 6, Version::still),
                               added("A/X.JPEG", 7, Version::still)};
    // Written to disk with the listed sizes, so the later diffNow() and check() see the same
    // files.
    for (const Listed& listed : files)
        file(listed.path, qsizetype(listed.size));
    // The order of the list matters. A/X.JPG takes ~A/X and A/X.JPEG.JPG takes ~A/X.JPEG. A/X.JPEG
    // then finds both its stem key and its key with extension in use and gets a number:
    // ~A/X.JPEG~2.
    EXPECT_EQ(run(files, {}, ShotTime::None {}), (Consistency::Repaired {0, 3, 0}));
    EXPECT_EQ(library.texts("SELECT path FROM backups ORDER BY path"),
              (QStringList {"A/X.JPEG", "A/X.JPEG.JPG", "A/X.JPG"}));
    EXPECT_EQ(keys(), (QStringList {key, "~A/X", "~A/X.JPEG", "~A/X.JPEG~2"}));
    EXPECT_TRUE(diffNow().isEmpty());
    EXPECT_EQ(check(reader(ShotTime::None {})), (Consistency::Repaired {0, 0, 0}));
}

TEST_F(Repair, ARepeatedCheckAfterARepairChangesNothing)
{
    for (int n = 1; n <= 120; ++n) {
        file(QStringLiteral("Cam1/DCIM/100MSDCF/DSC%1.ARW").arg(n, 5, 10, QLatin1Char('0')), 100 + n);
        file(QStringLiteral("Cam1/DCIM/100MSDCF/DSC%1.JPG").arg(n, 5, 10, QLatin1Char('0')), 50 + n);
        file(QStringLiteral("Trip/IMG_%1.JPG").arg(n), 30 + n);
    }
    // Replaces the 101-byte file from the loop with one of the size the index expects for the
    // camera shot.
    file("Cam1/DCIM/100MSDCF/DSC00001.ARW", 25'000'000, 'r'); // the camera shot's own file
    file("Trip/IMG_1.JPG.brimstow-part", 5);
    library.addImported("~GONE/X", "", 1, 1, {{Version::still, "Gone/X.JPG", 5}});
    library.recordBackup("~GONE/X", Version::still, "Gone/X.JPG", 5);

    // The loop made 360 files. One is the camera shot's own and IMG_1.JPG is hidden by its part
    // file, which leaves 358 imports; the record of Gone/X.JPG is the one forgotten.
    EXPECT_EQ(check(reader(readLocal(local))), (Consistency::Repaired {1, 358, 1}));
    EXPECT_EQ(backupOf(key, "raw"), "Cam1/DCIM/100MSDCF/DSC00001.ARW");
    EXPECT_TRUE(diffNow().isEmpty());
    EXPECT_EQ(check(reader(readLocal(local))), (Consistency::Repaired {0, 0, 0}));

    // The download finishes: only its file is new.
    ASSERT_TRUE(QFile::remove(temp.path("Vault/Trip/IMG_1.JPG.brimstow-part")));
    // IMG_1.JPG itself was there all along; removing the part file is what makes it visible.
    EXPECT_EQ(check(reader(readLocal(local))), (Consistency::Repaired {0, 1, 0}));
}

namespace {

struct ShotTimes : VaultCheck {
    QString importedShot(const QString& path, Version version)
    {
        // The same key that an import would give. Created and local are set to 1, so a test can
        // tell untouched times from read ones, and the recorded size of 5 need not be the real
        // one, since the time pass does not compare it.
        const QString shot = u'~' + deletingPathExtension(path).toUpper();
        library.addImported(shot, "", 1, 1, {{version, path, 5}});
        library.recordBackup(shot, version, path, 5);
        return shot;
    }

    // 0 is still to be read, 1 read from the file, 2 read but without a time.
    int64_t exact(const QString& shot) const { return number("SELECT time_exact FROM items WHERE key = ?", {shot}); }
    std::pair<int64_t, int64_t> times(const QString& shot) const
    {
        return {number("SELECT created FROM items WHERE key = ?", {shot}),
                number("SELECT local FROM items WHERE key = ?", {shot})};
    }
};

QByteArray exifBlock(const QByteArray& date, const QByteArray& sub, const QByteArray& offset)
{
    std::vector<fixture::TiffEntry> entries {fixture::ascii(0x9003, date)};
    // An empty argument leaves the tag out altogether instead of writing an empty one.
    if (!sub.isEmpty())
        entries.push_back(fixture::ascii(0x9291, sub));
    if (!offset.isEmpty())
        entries.push_back(fixture::ascii(0x9011, offset));
    return fixture::TiffBuilder(true).exif(entries);
}

} // namespace

TEST_F(ShotTimes, ReadsCaptureTimesFromRealFiles)
{
    REQUIRE_TOOL("ffmpeg");
    // Needed for times without an offset and for video: Berlin is one hour ahead of UTC on the
    // January and March dates used here.
    ZoneGuard zone("Europe/Berlin");
    const uint64_t june = 1'717'236'000'500; // 2024-06-01 10:00:00.500 read as UTC
    const uint64_t winter = 1'705'312'800'000;

    const QString tagged = temp.path("Vault/A/tagged.JPG");
    QDir().mkpath(temp.path("Vault/A"));
    ASSERT_TRUE(fixture::writeJpeg(tagged, fixture::picture(32, 24)));
    fixture::tagExif(tagged,
                     {{"Exif.Photo.DateTimeOriginal", "2024:06:01 10:00:00"},
                      {"Exif.Photo.SubSecTimeOriginal", "5"},
                      {"Exif.Photo.OffsetTimeOriginal", "+02:00"}});
    const QString zoneless = temp.path("Vault/A/zoneless.JPG");
    ASSERT_TRUE(fixture::writeJpeg(zoneless, fixture::picture(32, 24)));
    fixture::tagExif(zoneless,
                     {{"Exif.Photo.DateTimeOriginal", "2024:01:15 10:00:00"}, {"Exif.Photo.OffsetTimeOriginal", "Z"}});
    ASSERT_TRUE(fixture::writeJpeg(temp.path("Vault/A/plain.JPG"), fixture::picture(32, 24)));
    ASSERT_TRUE(fixture::writeMp4(temp.path("Vault/A/C0001.MP4"), "2024-03-10T05:05:09Z"));
    // A raw and a still of one shot: only the still is read, and it has no time.
    ASSERT_TRUE(fixture::writeJpeg(temp.path("Vault/A/both.JPG"), fixture::picture(32, 24)));
    // This raw carries the tagged date. If the pass read it instead of the still, the shot would
    // end with 1 and the June time instead of 2 and its old times.
    ASSERT_TRUE(QFile::copy(tagged, temp.path("Vault/A/both.ARW")));
    // Not readable at all: a recorded file that is gone, and a folder where a file should be.
    temp.folder("Vault/A/folder.JPG");

    const QString taggedShot = importedShot("A/tagged.JPG", Version::still);
    const QString zonelessShot = importedShot("A/zoneless.JPG", Version::still);
    const QString plainShot = importedShot("A/plain.JPG", Version::still);
    const QString clipShot = importedShot("A/C0001.MP4", Version::video);
    const QString bothShot = importedShot("A/both.JPG", Version::still);
    // A second call with the same key adds the raw to the shot.
    library.addImported(bothShot, "", 1, 1, {{Version::raw, "A/both.ARW", 5}});
    library.recordBackup(bothShot, Version::raw, "A/both.ARW", 5);
    const QString goneShot = importedShot("A/gone.JPG", Version::still);
    const QString folderShot = importedShot("A/folder.JPG", Version::still);
    // A recorded path with an empty part would reach A/tagged.JPG: it is never opened.
    const QString unsafeShot = importedShot("A//tagged.JPG", Version::still);
    ASSERT_TRUE(fixture::canWriteHeif());
    fixture::HeifExtras extras;
    extras.exifTiff = exifBlock("2024:06:01 10:00:00", "5", "+02:00");
    ASSERT_TRUE(fixture::writeHeif(temp.path("Vault/A/tagged.HIF"), fixture::picture(64, 48), extras));
    const QString heifShot = importedShot("A/tagged.HIF", Version::still);

    runTask([&] { return Consistency::completeShotTimes(vault, library); });

    EXPECT_EQ(exact(taggedShot), 1);
    // The "5" is a decimal fraction, half a second, hence the 500 ms in june. The offset of +02:00
    // puts created two hours before the local time.
    EXPECT_EQ(times(taggedShot), (std::pair<int64_t, int64_t>(june - 7'200'000, june)));
    // "Z" is no offset text: this computer's zone at that time.
    EXPECT_EQ(times(zonelessShot), (std::pair<int64_t, int64_t>(winter - 3'600'000, winter)));
    EXPECT_EQ(exact(plainShot), 2);
    const int64_t clip = 1'710'047'109'000;
    EXPECT_EQ(exact(clipShot), 1);
    // A video's time is given in UTC, so here local is the derived one: one hour later.
    EXPECT_EQ(times(clipShot), (std::pair<int64_t, int64_t>(clip, clip + 3'600'000)));
    EXPECT_EQ(exact(bothShot), 2);
    // A file without a time leaves the shot's times as they were; only time_exact changes.
    EXPECT_EQ(times(bothShot), (std::pair<int64_t, int64_t>(1, 1)));
    // What cannot be read is tried again next time.
    EXPECT_EQ(exact(goneShot), 0);
    EXPECT_EQ(exact(folderShot), 0);
    EXPECT_EQ(exact(unsafeShot), 0);
    EXPECT_EQ(exact(heifShot), 1);
    EXPECT_EQ(times(heifShot), (std::pair<int64_t, int64_t>(june - 7'200'000, june)));

    // Once the file is there, the next pass reads it.
    ASSERT_TRUE(QFile::copy(tagged, temp.path("Vault/A/gone.JPG")));
    runTask([&] { return Consistency::completeShotTimes(vault, library); });
    EXPECT_EQ(exact(goneShot), 1);
}

namespace {

// Reads that take their time, noting when each starts and ends: the first one started is quick,
// the others slow.
struct TimedReads {
    // Starts and ends in the order they happen, the reads in progress now, and the highest number
    // reached.
    QStringList events;
    int running = 0;
    int most = 0;
};

QCoro::Task<ShotTime::Read> timedRead(TimedReads* reads)
{
    // Only the first read finds the list empty. It ends after 1 ms while the others need 300 ms,
    // so its end and the start that follows stand apart from the rest.
    const bool first = reads->events.isEmpty();
    reads->events.append("start");
    // Counts itself before the wait, so the peak includes this read.
    reads->most = std::max(reads->most, ++reads->running);
    co_await sleepFor(first ? std::chrono::milliseconds(1) : std::chrono::milliseconds(300));
    --reads->running;
    reads->events.append("end");
    co_return ShotTime::None {};
}

} // namespace

TEST_F(ShotTimes, ReadsSixteenFilesAtOnce)
{
    // One more than may run together, so exactly one read has to wait for a place.
    QStringList shots;
    for (int n = 0; n < 17; ++n)
        shots.append(importedShot(QStringLiteral("A/%1.JPG").arg(n), Version::still));
    TimedReads reads;
    const Consistency::FileTimeReader read = [&reads](QString) { return timedRead(&reads); };
    runTask([&] { return Consistency::completeShotTimes(library, read); });

    EXPECT_EQ(reads.most, 16);
    // Seventeen reads with a start and an end each.
    ASSERT_EQ(reads.events.size(), 34);
    // Sixteen start at once; the seventeenth when the first has ended.
    EXPECT_EQ(reads.events.mid(0, 16), QStringList(16, "start"));
    // The seventeenth starts as soon as one place is free; if reads went in groups of sixteen,
    // fifteen more ends would come first.
    EXPECT_EQ(reads.events.mid(16, 2), (QStringList {"end", "start"}));
    EXPECT_EQ(number("SELECT COUNT(*) FROM items WHERE time_exact = 2"), 17);
}

TEST_F(ShotTimes, ReadsManyShotsInChunksAndStopsWhenCancelled)
{
    ASSERT_TRUE(fixture::writeJpeg(temp.path("Vault/plain.JPG"), fixture::picture(8, 8)));
    QStringList shots;
    for (int n = 0; n < 520; ++n) {
        const QString path = QStringLiteral("Many/%1.JPG").arg(n);
        // The first copy fails because Many does not exist yet; the second half then makes the
        // folder and copies again. Later rounds succeed at once.
        ASSERT_TRUE(QFile::copy(temp.path("Vault/plain.JPG"), temp.path("Vault/" + path))
                    || (QDir().mkpath(temp.path("Vault/Many"))
                        && QFile::copy(temp.path("Vault/plain.JPG"), temp.path("Vault/" + path))));
        shots.append(importedShot(path, Version::still));
    }
    CancellationSource source;
    source.cancel();
    const CancellationToken token = source.token();
    EXPECT_THROW(runTask([&] { return Consistency::completeShotTimes(vault, library, token); }), CancellationError);
    // Cancelled before the start, the pass leaves all 520 shots open, so the next call can take
    // them from the beginning.
    EXPECT_EQ(number("SELECT COUNT(*) FROM items WHERE time_exact = 0"), 520);

    runTask([&] { return Consistency::completeShotTimes(vault, library); });
    EXPECT_EQ(number("SELECT COUNT(*) FROM items WHERE time_exact = 2"), 520);
}
