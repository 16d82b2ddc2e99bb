// The vault folder picker on real folders: the listing (hidden folders out, names in the file
// manager's order, vault marks, openable rows), where it starts for a vault in use, and making
// and renaming folders with their refusals, and the folders that cannot hold a vault with their
// reasons.
#include "Brimstow/Devices/LocalFolderPicker.h"

#include "BrimstowKit/Async/OffMain.h"
#include "BrimstowKit/Base/Error.h"
#include "BrimstowKit/Vault/Vault.h"

#include "support/RunTask.h"
#include "support/ScratchMount.h"
#include "support/StandardStreams.h"
#include "support/WaitUntil.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <semaphore>
#include <vector>

namespace {

using app::FolderEntry;
using app::LocalFolderPicker;

class Picker : public ::testing::Test {
protected:
    QString at(const QString& relative) const { return m_root.filePath(relative); }
    QString make(const QString& relative) const
    {
        QDir().mkpath(at(relative));
        return at(relative);
    }
    static QStringList names(const QList<FolderEntry>& entries)
    {
        QStringList found;
        for (const FolderEntry& entry : entries)
            found.append(entry.name);
        return found;
    }
    // Runs the event loop until the picker's newest listing has landed.
    static void settle(LocalFolderPicker& picker)
    {
        QTest::qWait(0);
        ASSERT_TRUE(testsupport::waitUntil([&] { return !picker.loading(); }));
    }

private:
    QTemporaryDir m_root;
};

TEST_F(Picker, AListingShowsVisibleFoldersInNameOrderWithTheirMarks)
{
    for (const char* name : {"Shots 10", "Shots 2", "shots 1", ".hidden", "Vault", "Empty"})
        make(name);
    make("Shots 2/inner");
    QFile(at("file.txt")).open(QIODevice::WriteOnly);
    kit::Vault::open(at("Vault"));
    const QList<FolderEntry> listed = LocalFolderPicker::listFolder(at(""));
    EXPECT_EQ(names(listed), (QStringList {"Empty", "shots 1", "Shots 2", "Shots 10", "Vault"}));
    for (const FolderEntry& entry : listed) {
        EXPECT_EQ(entry.kind, FolderEntry::Kind::folder);
        EXPECT_EQ(entry.id, QDir::cleanPath(at(entry.name)));
        EXPECT_EQ(entry.isVault, entry.name == "Vault") << entry.name.toStdString();
        // The vault's own hidden folder does not make it openable.
        EXPECT_EQ(entry.openable, entry.name == "Shots 2") << entry.name.toStdString();
    }
    EXPECT_ANY_THROW(LocalFolderPicker::listFolder(at("missing")));
}

// The root of the file system and a folder the user cannot create files in (a read-only file
// system: root may write any folder elsewhere) carry the reason they cannot be the vault, however
// the picker reaches them; any other folder carries none.
TEST_F(Picker, FoldersThatCannotHoldAVaultSayWhy)
{
    make("Writable/inner");
    testsupport::ScratchMount readOnly(at("Locked"), "tmpfs", "ro");
    REQUIRE_SCRATCH_MOUNT(readOnly);
    const QString root = "The top of the file system cannot be a vault.";
    const QString locked = "You cannot create files in this folder.";
    struct Case {
        const char* name;
        FolderEntry entry;
        QString refusal;
    };
    const QList<FolderEntry> listed = LocalFolderPicker::listFolder(at(""));
    ASSERT_EQ(names(listed), (QStringList {"Locked", "Writable"}));
    const Case cases[] = {
        {"the root by its path", LocalFolderPicker::entryFor("/"), root},
        {"a read-only folder listed", listed[0], locked},
        {"a read-only folder by its path", LocalFolderPicker::entryFor(at("Locked")), locked},
        {"a writable folder listed", listed[1], QString()},
        {"a writable folder by its path", LocalFolderPicker::entryFor(at("Writable/inner")), QString()},
        {"the home folder", LocalFolderPicker::roots().front(), QString()},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.entry.refusal, c.refusal) << c.name;
        EXPECT_EQ(c.entry.toVariant().value("refusal").toString(), c.refusal) << c.name;
    }
}

// A folder whose manifest is there but cannot be used (a newer or another format, bytes that do
// not decode) or that lies inside another vault carries the user's sentence for why; using it is
// refused with the detailed reason, and the manifest is left byte for byte.
TEST_F(Picker, FoldersWithAnUnusableManifestOrInsideAVaultAreRefusedAndLeftAlone)
{
    struct Case {
        const char* name;
        QByteArray manifest; // empty: none written
        QString refusal;     // the row's sentence
        QString reason;      // the start of the refusal's own description
    };
    kit::Vault::open(make("Outer"));
    const QString unreadable = "The vault’s identifying file in this folder cannot be read.";
    const Case cases[] = {
        {"Newer", R"({"format": 7, "generation": 3})", unreadable,
         "This folder holds a vault from a newer version of Brimstow."},
        {"Older", R"({"format": 5, "generation": 3})", unreadable, "The vault manifest has format 5, "},
        {"Damaged", "{\"format\": 6, \"gener", unreadable, "The vault manifest cannot be decoded: "},
        {"Outer/Inner",
         {},
         "This folder is inside another vault. Choose that vault’s folder, or a folder outside it.",
         "Inside another vault: " + QDir::cleanPath(at("Outer/Inner")) + " is inside the vault at "},
    };
    for (const Case& c : cases) {
        const QString folder = make(c.name);
        if (!c.manifest.isEmpty()) {
            make(QString(c.name) + "/.brimstow");
            QFile file(folder + "/.brimstow/manifest.json");
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.manifest);
        }
        const FolderEntry entry = LocalFolderPicker::entryFor(folder);
        EXPECT_EQ(entry.refusal, c.refusal) << c.name;
        EXPECT_FALSE(entry.isVault) << c.name;
        try {
            kit::Vault::open(folder);
            ADD_FAILURE() << c.name << " was opened";
        } catch (const kit::Error& error) {
            EXPECT_TRUE(error.message().startsWith(c.reason)) << c.name << ": " << error.message().toStdString();
        }
        QFile file(folder + "/.brimstow/manifest.json");
        if (c.manifest.isEmpty()) {
            EXPECT_FALSE(file.exists()) << c.name;
        } else {
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            EXPECT_EQ(file.readAll(), c.manifest) << c.name;
        }
    }
    // The vault that holds them is a vault that can be used.
    EXPECT_EQ(LocalFolderPicker::entryFor(at("Outer")).refusal, QString());
}

// A folder that holds another vault a few levels down is refused with where that vault is, in its
// row of the listing as when picked; one whose vault lies deeper than the search stays usable.
TEST_F(Picker, FoldersHoldingAVaultAreRefusedWithWhereItIs)
{
    kit::Vault::open(make("Parent/Holder/2024/Trips/Vault"));
    kit::Vault::open(make("Parent/Deep/a/b/c/Vault"));
    make("Parent/Plain/2024");
    const QString inner = QDir::cleanPath(at("Parent/Holder/2024/Trips/Vault"));
    const QString refusal = "This folder holds another vault, at " + inner + ".";

    EXPECT_EQ(LocalFolderPicker::entryFor(at("Parent/Holder")).refusal, refusal);
    QMap<QString, QString> refusals;
    for (const FolderEntry& entry : LocalFolderPicker::listFolder(at("Parent")))
        refusals.insert(entry.name, entry.refusal);
    EXPECT_EQ(refusals, (QMap<QString, QString> {{"Deep", ""}, {"Holder", refusal}, {"Plain", ""}}));
    // Inside the vault is refused for that, not for what lies below.
    EXPECT_EQ(LocalFolderPicker::entryFor(make("Parent/Holder/2024/Trips/Vault/x")).refusal,
              "This folder is inside another vault. Choose that vault’s folder, or a folder outside it.");
}

TEST_F(Picker, CanonicalPathsHaveNoDotsAndNoFinalSlash)
{
    EXPECT_EQ(FolderEntry::canonical("/a/b/../c/./d/"), "/a/c/d");
    EXPECT_EQ(FolderEntry::canonical("/"), "/");
    EXPECT_EQ(FolderEntry::canonical("//a//b"), "/a/b");
}

TEST_F(Picker, ItStartsOnTheVaultInUse)
{
    qputenv("HOME", at("home").toUtf8());
    make("home/Pictures/Vault");
    make("home/Pictures/Other");
    make("home/Pictures/.hidden");
    const QString home = QDir::cleanPath(at("home"));

    // No vault: the places, the home folder first, nothing picked.
    LocalFolderPicker::Position none = LocalFolderPicker::locate(std::nullopt);
    ASSERT_FALSE(none.items.isEmpty());
    EXPECT_EQ(none.items[0].kind, FolderEntry::Kind::home);
    EXPECT_EQ(none.items[0].id, home);
    EXPECT_TRUE(none.path.isEmpty());
    EXPECT_FALSE(none.picked);

    // Deep inside the home folder: the home folder wins over the root, the way down is the path.
    LocalFolderPicker::Position deep = LocalFolderPicker::locate(home + "/Pictures/Vault");
    ASSERT_EQ(deep.path.size(), 2);
    EXPECT_EQ(deep.path[0].kind, FolderEntry::Kind::home);
    EXPECT_EQ(deep.path[1].id, home + "/Pictures");
    EXPECT_EQ(names(deep.items), (QStringList {"Other", "Vault"}));
    ASSERT_TRUE(deep.picked);
    EXPECT_EQ(*deep.picked, deep.items[1]);

    // The home folder itself is picked among the places.
    LocalFolderPicker::Position itself = LocalFolderPicker::locate(home);
    EXPECT_TRUE(itself.path.isEmpty());
    ASSERT_TRUE(itself.picked);
    EXPECT_EQ(itself.picked->kind, FolderEntry::Kind::home);

    // A hidden folder is picked although no row shows it.
    LocalFolderPicker::Position hidden = LocalFolderPicker::locate(home + "/Pictures/.hidden");
    ASSERT_TRUE(hidden.picked);
    EXPECT_EQ(hidden.picked->id, home + "/Pictures/.hidden");
    EXPECT_TRUE(hidden.picked->openable);
    EXPECT_EQ(names(hidden.items), (QStringList {"Other", "Vault"}));

    // A path below no place: the places, nothing picked.
    LocalFolderPicker::Position elsewhere = LocalFolderPicker::locate(QStringLiteral("relative/path"));
    EXPECT_TRUE(elsewhere.path.isEmpty());
    EXPECT_FALSE(elsewhere.picked);
}

// A stand-in for the places that counts how often they are listed: listing them asks every
// mounted volume, and a network volume that stopped answering would hold the start.
int placesListed = 0;
QList<FolderEntry> countedPlaces()
{
    ++placesListed;
    return LocalFolderPicker::roots();
}

// A start on a folder of this computer's own disks below a place finds its way without the
// places, and ends where the start over the places ends; the places are listed only where they
// are shown.
TEST_F(Picker, ThePlacesAreListedOnlyWhereTheyAreShown)
{
    qputenv("HOME", at("home").toUtf8());
    make("home/Pictures/Vault");
    make("outside/Deep");
    const QString home = QDir::cleanPath(at("home"));
    struct Case {
        const char* name;
        std::optional<QString> target;
        bool listed;
    };
    const Case cases[] = {
        {"inside the home folder", home + "/Pictures/Vault", false},
        {"a folder not there yet", home + "/Pictures/Gone/Vault", false},
        {"outside the home folder", QDir::cleanPath(at("outside/Deep")), false},
        {"no target", std::nullopt, true},
        {"the home folder itself", home, true},
        {"the top of the file system", QStringLiteral("/"), true},
        {"below no place", QStringLiteral("relative/path"), true},
    };
    for (const Case& c : cases) {
        placesListed = 0;
        const LocalFolderPicker::Position counted = LocalFolderPicker::locate(c.target, countedPlaces);
        EXPECT_EQ(placesListed > 0, c.listed) << c.name;
        const LocalFolderPicker::Position listed = LocalFolderPicker::locate(c.target);
        EXPECT_EQ(counted.path, listed.path) << c.name;
        EXPECT_EQ(counted.picked, listed.picked) << c.name;
        EXPECT_EQ(counted.items, listed.items) << c.name;
    }
}

// A folder made inside a vault cannot hold one, as any listed folder inside it cannot; one made
// elsewhere can.
TEST_F(Picker, ANewFolderInsideAVaultIsRefused)
{
    kit::Vault::open(make("Vault"));
    make("Vault/Shots");
    make("Plain/Shots");
    for (const char* parent : {"Vault", "Plain"}) {
        LocalFolderPicker picker;
        picker.start(at(QString(parent) + "/Shots"));
        settle(picker);
        QSignalSpy made(&picker, &LocalFolderPicker::justMadeChanged);
        picker.newFolder();
        ASSERT_TRUE(made.wait(5000)) << parent;
        const QString id = QDir::cleanPath(at(QString(parent) + "/New Folder"));
        ASSERT_TRUE(picker.picked()) << parent;
        EXPECT_EQ(picker.picked()->id, id);
        const QString inside =
            "This folder is inside another vault. Choose that vault’s folder, or a folder outside it.";
        const QString refusal = QString(parent) == "Vault" ? inside : QString();
        EXPECT_EQ(picker.picked()->refusal, refusal) << parent;
        const auto listed = std::find_if(picker.items().cbegin(), picker.items().cend(),
                                         [&id](const FolderEntry& entry) { return entry.id == id; });
        ASSERT_NE(listed, picker.items().cend()) << parent;
        EXPECT_EQ(listed->refusal, refusal) << parent;
    }
}

TEST_F(Picker, ANewFolderIsNumberedPickedAndOfferedForRenaming)
{
    make("New Folder");
    make("New Folder 2");
    make("B");
    LocalFolderPicker picker;
    picker.start(at("B"));
    settle(picker);
    picker.newFolder();
    QTest::qWait(0);
    QSignalSpy made(&picker, &LocalFolderPicker::justMadeChanged);
    ASSERT_TRUE(made.wait(5000));
    const QString id = QDir::cleanPath(at("New Folder 3"));
    EXPECT_TRUE(QFileInfo(id).isDir());
    EXPECT_EQ(picker.justMade(), id);
    ASSERT_TRUE(picker.picked());
    EXPECT_EQ(picker.picked()->id, id);
    EXPECT_EQ(names(picker.items()), (QStringList {"B", "New Folder", "New Folder 2", "New Folder 3"}));

    // Renamed in place: the folder moves, nothing is picked, the list is read again.
    picker.rename(id, "Trip");
    EXPECT_TRUE(testsupport::waitUntil([&] { return names(picker.items()).contains("Trip"); }));
    EXPECT_TRUE(QFileInfo(at("Trip")).isDir());
    EXPECT_FALSE(picker.picked());

    // Going elsewhere drops the offer to rename the folder made, so that a later listing does
    // not open its field again.
    settle(picker);
    picker.newFolder();
    ASSERT_TRUE(testsupport::waitUntil([&] { return names(picker.items()).contains("New Folder 3"); }));
    ASSERT_TRUE(picker.justMade());
    picker.goUp(int(picker.path().size()) - 1);
    EXPECT_FALSE(picker.justMade());
    settle(picker);
}

// Making and renaming a folder run on the picker's own threads: with every thread of the shared
// pool held by work that does not end (a network mount that stopped answering), both still finish.
TEST_F(Picker, MakingAndRenamingAFolderDoNotWaitForTheSharedPool)
{
    make("B");
    LocalFolderPicker picker;
    picker.start(at("B"));
    settle(picker);

    // Jobs are handed to the shared pool until one of them is left waiting for a thread.
    std::counting_semaphore<4096> gate(0);
    std::atomic<int> started = 0;
    std::vector<QCoro::Task<>> held;
    // Let go of the held threads however the test ends, and wait for every job to be done with.
    struct Release {
        std::counting_semaphore<4096>& gate;
        std::vector<QCoro::Task<>>& held;
        ~Release()
        {
            gate.release(std::ptrdiff_t(held.size()));
            EXPECT_TRUE(testsupport::waitUntil([this] {
                return std::all_of(held.cbegin(), held.cend(), [](const QCoro::Task<>& job) { return job.isReady(); });
            }));
        }
    } release {gate, held};
    while (held.size() < 4096) {
        auto hold = [&gate, &started] {
            ++started;
            gate.acquire();
        };
        held.push_back(kit::offMain(std::move(hold)));
        if (!testsupport::waitUntil([&] { return started == int(held.size()); }, std::chrono::seconds(1)))
            break;
    }
    ASSERT_LT(started, int(held.size())) << "the shared pool never filled";

    QSignalSpy made(&picker, &LocalFolderPicker::justMadeChanged);
    picker.newFolder();
    ASSERT_TRUE(made.wait(5000));
    const QString id = QDir::cleanPath(at("New Folder"));
    EXPECT_EQ(picker.justMade(), id);
    picker.rename(id, "Trip");
    EXPECT_TRUE(
        testsupport::waitUntil([&] { return names(picker.items()).contains("Trip"); }, std::chrono::seconds(5)));
    EXPECT_TRUE(QFileInfo(at("Trip")).isDir());
    settle(picker);
}

TEST_F(Picker, RenamesThatWouldClashOrLeaveTheFolderAreRefused)
{
    make("A");
    make("B");
    make(".hidden");
    LocalFolderPicker picker;
    picker.start(at("A"));
    settle(picker);
    const QString a = QDir::cleanPath(at("A"));
    for (const QString& name :
         {QStringLiteral("B"), QStringLiteral("A"), QStringLiteral("x/y"), QStringLiteral(".."), QStringLiteral("")}) {
        picker.rename(a, name);
        // A refused rename changes nothing, which only time can show.
        QTest::qWait(50);
        EXPECT_TRUE(QFileInfo(a).isDir()) << name.toStdString();
    }
    // A folder the list does not show is never moved, whatever id the view hands in.
    picker.rename(QDir::cleanPath(at(".hidden")), "Shown");
    // Nothing may move: only time can show it.
    QTest::qWait(50);
    EXPECT_TRUE(QFileInfo(at(".hidden")).isDir());
    // A name that a hidden folder already has fails in the file system and moves nothing.
    const QByteArray said = testsupport::standardOutputOf([&] {
        picker.rename(a, ".hidden");
        EXPECT_TRUE(
            testsupport::waitUntil([] { return testsupport::writtenSoFar(stdout).contains("Cannot rename "); }));
    });
    settle(picker);
    EXPECT_TRUE(QFileInfo(a).isDir());
    EXPECT_TRUE(said.contains("Cannot rename " + a.toUtf8() + " to .hidden: ")) << said.toStdString();
}

TEST_F(Picker, AnOvertakenListingIsDropped)
{
    LocalFolderPicker picker;
    picker.start();
    settle(picker);
    ASSERT_FALSE(picker.items().isEmpty());
    // Into the home folder and back to the places before its listing lands: only the newest
    // listing is applied, and loading ends only with it.
    picker.open(picker.items()[0]);
    picker.goUp(0);
    EXPECT_TRUE(picker.loading());
    settle(picker);
    EXPECT_TRUE(picker.path().isEmpty());
    ASSERT_FALSE(picker.items().isEmpty());
    EXPECT_EQ(picker.items()[0].kind, FolderEntry::Kind::home);
}

} // namespace
