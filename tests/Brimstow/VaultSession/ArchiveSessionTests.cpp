// The vault session's roads through the vault machine, on real folders in virtual time.
#include "SessionWorld.h"

#include "BrimstowKit/Base/Error.h"
#include "BrimstowKit/Vault/FolderLocation.h"

#include "support/RunTask.h"
#include "support/ScratchMount.h"
#include "support/WaitUntil.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>

#include <atomic>
#include <functional>
#include <semaphore>
#include <string>

namespace sessiontest {
namespace {

using Health = ArchiveSession::Health;
using LeaseKind = ArchiveSession::Lease::Kind;

class Roads : public SessionWorld {
public:
    const kit::RemoteConfig share {QStringLiteral("smb"), QStringLiteral("nas"), QStringLiteral("photos"), {}, {}};

    // A's session on the vault on `share` that `location` serves, its password found; with
    // `password` false, none is stored.
    void openShare(std::shared_ptr<kit::VaultLocation> location, bool password = true)
    {
        const kit::AppDatabase::Place place = kit::AppDatabase::Cloud {share, 0};
        a.library = ArchiveSession::openLibrary(place, dir.filePath(QStringLiteral("copies-A")));
        app::ArchiveServices services;
        services.holder = {QStringLiteral("holder-A"), QStringLiteral("A")};
        services.readPassword = [password](const QString&) {
            return password ? kit::SecretStore::Reading {kit::SecretStore::Status::found, QStringLiteral("secret")}
                            : kit::SecretStore::Reading {kit::SecretStore::Status::absent, {}};
        };
        services.connectShare = [location](kit::RemoteConfig,
                                           QString) -> QCoro::Task<std::shared_ptr<kit::VaultLocation>> {
            co_return location;
        };
        a.session = std::make_unique<ArchiveSession>(place, a.library, nullptr, std::move(services));
    }
};

QCoro::Task<kit::AsyncLock::Guard> lockWriting(kit::VaultLibrary& library)
{
    co_return co_await library.writing().scopedLock();
}

// What one road leaves behind.
struct Expect {
    std::string place;
    std::string lease;
    std::string check;
    bool writable = false;
    QStringList logged;    // lines that start with these texts, each at least once
    QStringList notLogged; // lines that must not appear
};

struct Road {
    const char* name;
    std::function<void(Roads&)> walk;
    Expect expect;
};

TEST_F(Roads, EachRoadEndsWhereTheMachineAndTheVaultSay)
{
    const QString vaultText = QStringLiteral("The vault is available at ");
    const std::vector<Road> roads {
        {"found, taken and checked",
         [](Roads& w) { w.post(w.a, In::find); },
         {Words::Place::found,
          Words::Lease::mine,
          Words::Check::consistent,
          true,
          {vaultText, QStringLiteral("Holding the lease of the vault."),
           QStringLiteral("Checked the vault: 0 files, 0 to add, 0 to forget.")},
          {}}},
        {"renewed on the minute",
         [](Roads& w) {
             w.hold(w.a);
             w.post(w.a, In::tick, 1s);
         },
         {Words::Place::found, Words::Lease::mine, Words::Check::consistent, true, {}, {}}},
        {"the hold's end noticed without a tick",
         [](Roads& w) {
             w.hold(w.a);
             w.clock.advance(kit::VaultLease::holdFor() + 1s);
         },
         {Words::Place::found, Words::Lease::checking, Words::Check::consistent, false, {}, {}}},
        {"taken by another computer",
         [](Roads& w) {
             kit::VaultLease other = kit::VaultLease::fresh({QStringLiteral("holder-B"), QStringLiteral("Beta")});
             kit::FolderLocation(w.vault).writeNow(other.encode(), kit::VaultLease::file);
             w.post(w.a, In::find);
             w.post(w.a, In::tick);
             w.post(w.a, In::tick);
         },
         {Words::Place::found,
          Words::Lease::other,
          Words::Check::unknown,
          false,
          {QStringLiteral("The vault is in use on Beta; it stays closed here.")},
          {}}},
        {"given back on leaving",
         [](Roads& w) {
             w.hold(w.a);
             addShot(*w.a.library, QStringLiteral("k1"));
             w.post(w.a, In::leave);
         },
         {Words::Place::left,
          Words::Lease::giving,
          Words::Check::consistent,
          false,
          {QStringLiteral("Wrote the index of the vault back.")},
          {}}},
        {"lost",
         [](Roads& w) {
             w.hold(w.a);
             w.post(w.a, In::lost);
         },
         {Words::Place::lost,
          Words::Lease::checking,
          Words::Check::consistent,
          false,
          {QStringLiteral("The vault is not reachable.")},
          {}}},
        {"folder gone",
         [](Roads& w) {
             w.hold(w.a);
             QFile::remove(w.vault + QStringLiteral("/") + kit::Vault::markerFile);
             w.post(w.a, In::check);
         },
         {Words::Place::missed,
          Words::Lease::checking,
          Words::Check::unknown,
          false,
          {QStringLiteral("The vault folder is gone; nothing was checked."),
           QStringLiteral("The vault is not reachable.")},
          {}}},
        {"repaired",
         [](Roads& w) {
             QDir().mkpath(w.vault + QStringLiteral("/DCIM"));
             QFile file(w.vault + QStringLiteral("/DCIM/DSC00001.JPG"));
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
             file.write(QByteArray(64, 'x'));
             file.close();
             w.post(w.a, In::find);
         },
         {Words::Place::found,
          Words::Lease::mine,
          Words::Check::consistent,
          true,
          {QStringLiteral("Checked the vault: 1 file, 1 to add, 0 to forget."),
           QStringLiteral("Repaired the vault: matched 0, imported 1, forgot 0.")},
          {}}},
        {"not found",
         [](Roads& w) {
             QFile::remove(w.vault + QStringLiteral("/") + kit::Vault::markerFile);
             w.post(w.a, In::find);
         },
         {Words::Place::missed, Words::Lease::checking, Words::Check::unknown, false, {}, {vaultText}}},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        // Every road starts from a vault of its own.
        if (a.session) {
            a.session.reset();
            clock.settle();
            a.library->close();
        }
        QDir(vault).removeRecursively();
        QDir(dir.filePath(QStringLiteral("copies-A"))).removeRecursively();
        QDir().mkpath(vault);
        kit::Vault::open(vault);
        open(a, QStringLiteral("A"));
        const LogMark log;
        road.walk(*this);
        EXPECT_EQ(a.node(Words::Domains::place), road.expect.place);
        EXPECT_EQ(a.node(Words::Domains::lease), road.expect.lease);
        EXPECT_EQ(a.node(Words::Domains::check), road.expect.check);
        EXPECT_EQ(a.writes(), road.expect.writable);
        for (const QString& line : road.expect.logged)
            EXPECT_GE(log.count(line), 1) << line.toStdString() << "\n" << log.lines().join('\n').toStdString();
        for (const QString& line : road.expect.notLogged)
            EXPECT_EQ(log.count(line), 0) << line.toStdString();
    }
}

TEST_F(Roads, AFreshSessionIsNeitherReachableNorWritable)
{
    open(a, QStringLiteral("A"));
    EXPECT_FALSE(a.session->reachable());
    EXPECT_FALSE(a.writes());
    EXPECT_EQ(a.session->lease(), ArchiveSession::Lease::checking());
    EXPECT_EQ(a.session->health(), Health::unknown);
    EXPECT_TRUE(a.library->isReadOnly());
}

TEST_F(Roads, TheMirroredStateFollowsTheMachineAndTellsWritabilityOncePerChange)
{
    open(a, QStringLiteral("A"));
    post(a, In::find);
    EXPECT_TRUE(a.session->reachable());
    EXPECT_EQ(a.session->lease(), ArchiveSession::Lease::mine());
    EXPECT_EQ(a.session->health(), Health::consistent);
    EXPECT_EQ(a.ready, 1);
    // reachable, then the lease: one call each.
    EXPECT_EQ(a.writable, 2);
    EXPECT_FALSE(a.library->isReadOnly());
    ASSERT_TRUE(a.session->grant());
    const auto file = leaseFile();
    ASSERT_TRUE(file);
    EXPECT_EQ(file->holder, QStringLiteral("holder-A"));
    EXPECT_EQ(a.session->held()->token, file->token);

    post(a, In::tick, 1s);
    EXPECT_EQ(a.writable, 2);
}

// The lease's live time shortened for one test, so that a hold ends within it in real time.
class ShortLease {
public:
    explicit ShortLease(std::chrono::seconds live) { kit::VaultLease::setLiveFor(live); }
    ~ShortLease() { kit::VaultLease::setLiveFor(kit::VaultLease::defaultLiveFor); }
    ShortLease(const ShortLease&) = delete;
    ShortLease& operator=(const ShortLease&) = delete;
};

// A vault on a share that refuses every write.
class UnwritableLocation : public kit::FolderLocation {
public:
    using FolderLocation::FolderLocation;
    QCoro::Task<> write(QByteArray, QString) override
    {
        throw kit::Error(QStringLiteral("The share refuses writes."));
        co_return;
    }
    QCoro::Task<bool> writeNew(QByteArray, QString) override
    {
        throw kit::Error(QStringLiteral("The share refuses writes."));
        co_return false;
    }
};

// A session opens its vault once: the opening ends, and onOpened is called, when the vault was
// found, taken and checked, or as soon as that cannot come; later checks and losses reopen
// nothing.
TEST_F(Roads, TheFirstOpeningEndsOnceWhenTheVaultIsReadOrCannotBe)
{
    struct Case {
        const char* name;
        std::function<void(Roads&)> prepare; // before the session is made
        std::function<void(Roads&)> opens;   // how the session is made; on the folder when empty
        std::function<void(Roads&)> reach;   // what the find meets; a plain find when empty
        std::string place;                   // where the place, lease and check are once the
        std::string lease;                   // opening ended
        std::string check;
        bool writable;
    };
    const auto none = [](Roads&) {};
    // On a network volume, as the mounter says at first.
    const QUrl volume(QStringLiteral("smb://nas/photos"));
    const auto onVolume = [volume](Roads& w) {
        w.mounter.address = volume;
        w.open(w.a, QStringLiteral("A"), folderPlace(w.vault, volume));
    };
    // A share whose store gives no listing.
    const auto onShare = [](Roads& w) {
        w.openShare(std::make_shared<kit::FolderLocation>(w.vault));
        watch(w.a);
    };
    const Case cases[] = {
        {"found, taken and checked",
         none,
         {},
         {},
         Words::Place::found,
         Words::Lease::mine,
         Words::Check::consistent,
         true},
        {"held by another computer",
         [](Roads& w) {
             kit::VaultLease other = kit::VaultLease::fresh({QStringLiteral("holder-B"), QStringLiteral("Beta")});
             kit::FolderLocation(w.vault).writeNow(other.encode(), kit::VaultLease::file);
         },
         {},
         {},
         Words::Place::found,
         Words::Lease::other,
         Words::Check::unknown,
         false},
        {"not found",
         [](Roads& w) { QFile::remove(w.vault + QStringLiteral("/") + kit::Vault::markerFile); },
         {},
         {},
         Words::Place::missed,
         Words::Lease::checking,
         Words::Check::unknown,
         false},
        {"the lease cannot be taken",
         none,
         [](Roads& w) {
             w.openShare(std::make_shared<UnwritableLocation>(w.vault));
             watch(w.a);
         },
         {},
         Words::Place::found,
         Words::Lease::checking,
         Words::Check::unknown,
         false},
        {"the lease is taken after its hold",
         none,
         {},
         [](Roads& w) {
             const ShortLease lease(6s); // a hold of 5 s
             std::optional<kit::AsyncLock::Guard> writing(runTask([&] { return lockWriting(*w.a.library); }));
             w.post(w.a, In::find);
             ASSERT_TRUE(w.leaseFile()); // taken; the adoption waits for the writing lock
             QThread::msleep(5200);
             writing.reset();
             w.clock.settle();
         },
         Words::Place::found,
         Words::Lease::checking,
         Words::Check::unknown,
         false},
        // The volume goes between the find and the check: the folder left is an empty mount point.
        {"the folder goes during the check", none, onVolume,
         [](Roads& w) {
             std::optional<kit::AsyncLock::Guard> writing(runTask([&] { return lockWriting(*w.a.library); }));
             w.post(w.a, In::find);
             ASSERT_TRUE(w.leaseFile()); // taken; the adoption waits for the writing lock
             w.mounter.address.reset();
             writing.reset();
             w.clock.advance(3s);
         },
         Words::Place::missed, Words::Lease::checking, Words::Check::unknown, false},
        {"the check fails", none, onShare, {}, Words::Place::found, Words::Lease::mine, Words::Check::failed, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (a.session) {
            a.session.reset();
            clock.settle();
            a.library->close();
        }
        a.opened.clear();
        mounter.address.reset();
        QDir(vault).removeRecursively();
        QDir(dir.filePath(QStringLiteral("copies-A"))).removeRecursively();
        QDir().mkpath(vault);
        kit::Vault::open(vault);
        c.prepare(*this);
        if (c.opens)
            c.opens(*this);
        else
            open(a, QStringLiteral("A"));
        EXPECT_TRUE(a.session->opening());
        if (c.reach)
            c.reach(*this);
        else
            post(a, In::find);
        EXPECT_FALSE(a.session->opening());
        EXPECT_EQ(a.opened, std::vector<bool> {false});
        EXPECT_EQ(a.node(Words::Domains::place), c.place);
        EXPECT_EQ(a.node(Words::Domains::lease), c.lease);
        EXPECT_EQ(a.node(Words::Domains::check), c.check);
        EXPECT_EQ(a.writes(), c.writable);
        post(a, In::check);
        post(a, In::lost);
        post(a, In::find);
        post(a, In::tick, 1s);
        EXPECT_FALSE(a.session->opening());
        EXPECT_EQ(a.opened.size(), 1u);
    }
}

// The model hears through onHealth of every change of what the views show of the vault (its
// health, reachability, lease, missed and needsPassword), once per change and never without one:
// a vault found, then lost, then missed.
TEST_F(Roads, EachChangeOfTheShownStateCallsOnHealthOnce)
{
    open(a, QStringLiteral("A"));
    int signalled = 0;
    for (auto signal :
         {&ArchiveSession::healthChanged, &ArchiveSession::reachableChanged, &ArchiveSession::leaseChanged,
          &ArchiveSession::missedChanged, &ArchiveSession::needsPasswordChanged})
        QObject::connect(a.session.get(), signal, [&] { ++signalled; });
    const auto expectEachCallAChange = [this] {
        for (std::size_t i = 1; i < a.shown.size(); ++i)
            EXPECT_FALSE(a.shown[i] == a.shown[i - 1]) << i;
    };
    post(a, In::find);
    ASSERT_FALSE(a.shown.empty());
    EXPECT_LE(int(a.shown.size()), signalled);
    // Found first, then checked.
    std::vector<Health> healths;
    for (const Computer::Shown& shown : a.shown)
        if (healths.empty() || healths.back() != shown.health)
            healths.push_back(shown.health);
    EXPECT_EQ(healths, (std::vector<Health> {Health::unknown, Health::checking, Health::consistent}));
    EXPECT_TRUE(a.shown.front().reachable);
    EXPECT_TRUE(a.shown.back().reachable);
    EXPECT_EQ(a.shown.back().lease, ArchiveSession::Lease::mine());
    expectEachCallAChange();
    std::size_t calls = a.shown.size();
    post(a, In::tick, 1s);
    EXPECT_EQ(a.shown.size(), calls);
    post(a, In::check);
    ASSERT_EQ(a.shown.size(), calls + 2);
    EXPECT_EQ(a.shown[calls].health, Health::checking);
    EXPECT_EQ(a.shown.back().health, Health::consistent);

    // Lost: unreachable and no longer held, with the health the last check left.
    calls = a.shown.size();
    post(a, In::lost);
    ASSERT_GT(a.shown.size(), calls);
    EXPECT_FALSE(a.shown.back().reachable);
    EXPECT_FALSE(a.shown.back().missed);
    EXPECT_EQ(a.shown.back().lease, ArchiveSession::Lease::checking());

    // Missed: the folder is gone when it is looked for again, which keeps it unwritable.
    QFile::remove(vault + QStringLiteral("/") + kit::Vault::markerFile);
    calls = a.shown.size();
    post(a, In::find);
    ASSERT_GT(a.shown.size(), calls);
    EXPECT_TRUE(a.shown.back().missed);
    EXPECT_FALSE(a.shown.back().reachable);
    EXPECT_FALSE(a.writes());
    expectEachCallAChange();
}

// url is the found folder as the user named it, kept after the vault is lost; a folder vault has
// no cache folder, and a share vault no url but this computer's cache folder of it.
TEST_F(Roads, TheFolderOfAFolderVaultAndTheCacheFolderOfAShareVault)
{
    const QString named = dir.filePath(QStringLiteral("named"));
    ASSERT_TRUE(QFile::link(vault, named));
    open(a, QStringLiteral("A"), folderPlace(named));
    EXPECT_FALSE(a.session->url());
    EXPECT_FALSE(a.session->cacheFolder());
    post(a, In::find);
    EXPECT_EQ(a.session->url(), named);
    post(a, In::lost);
    EXPECT_EQ(a.session->url(), named);
    EXPECT_FALSE(a.session->cacheFolder());
    a.session.reset();
    clock.settle();
    a.library->close();

    openShare(std::make_shared<kit::FolderLocation>(vault));
    post(a, In::find);
    EXPECT_EQ(a.node(Words::Domains::place), Words::Place::found);
    EXPECT_FALSE(a.session->url());
    EXPECT_EQ(a.session->cacheFolder(),
              kit::AppPaths::caches() + QStringLiteral("/Cloud/") + kit::cloudCopyName(share));
}

TEST_F(Roads, TheSameForeignLeaseIsLoggedOnceAndARenewedOneAgain)
{
    open(a, QStringLiteral("A"));
    kit::VaultLease other = kit::VaultLease::fresh({QStringLiteral("holder-B"), QStringLiteral("Beta")});
    kit::FolderLocation(vault).writeNow(other.encode(), kit::VaultLease::file);
    const LogMark log;
    post(a, In::find);
    post(a, In::tick);
    EXPECT_EQ(log.count(QStringLiteral("The vault is in use on Beta")), 1);
    EXPECT_EQ(a.session->lease(), ArchiveSession::Lease::otherOf(other));
    EXPECT_TRUE(a.session->leaseIsOther());
    other.heartbeat = other.heartbeat.addSecs(1);
    kit::FolderLocation(vault).writeNow(other.encode(), kit::VaultLease::file);
    post(a, In::tick);
    EXPECT_EQ(log.count(QStringLiteral("The vault is in use on Beta")), 2);
}

TEST_F(Roads, ARenewalAnsweredByAnotherComputerIsATakeOver)
{
    open(a, QStringLiteral("A"));
    hold(a);
    const kit::VaultLease other = kit::VaultLease::fresh({QStringLiteral("holder-B"), QStringLiteral("Beta")});
    kit::FolderLocation(vault).writeNow(other.encode(), kit::VaultLease::file);
    const LogMark log;
    const std::shared_ptr<kit::LeaseGrant> grant = a.session->grant();
    post(a, In::tick);
    EXPECT_EQ(log.count(QStringLiteral("The vault was taken over by Beta.")), 1);
    EXPECT_EQ(a.node(Words::Domains::lease), Words::Lease::other);
    EXPECT_FALSE(grant->isValid());
    EXPECT_TRUE(a.library->isReadOnly());
}

TEST_F(Roads, ATakeThatEndsAfterTheVaultWasLostReleasesItsLeaseAndPostsNothing)
{
    open(a, QStringLiteral("A"));
    a.session->post(QString::fromUtf8(In::find));
    clock.advance(1s); // found; the take waits to read the lease back
    ASSERT_EQ(a.node(Words::Domains::place), Words::Place::found);
    ASSERT_TRUE(leaseFile());
    a.session->post(QString::fromUtf8(In::lost));
    clock.advance(3s);
    EXPECT_EQ(a.node(Words::Domains::lease), Words::Lease::checking);
    EXPECT_FALSE(leaseFile());
    EXPECT_FALSE(a.session->held());
}

// Finding never makes a vault: a folder without a manifest stays without one.
TEST_F(Roads, AStoredPathWithoutAManifestIsNotFoundAndNotMadeAVault)
{
    QFile::remove(vault + QStringLiteral("/") + kit::Vault::markerFile);
    open(a, QStringLiteral("A"));
    post(a, In::find);
    EXPECT_EQ(a.node(Words::Domains::place), Words::Place::missed);
    EXPECT_TRUE(a.session->missed());
    EXPECT_FALSE(hasManifest(vault));
    EXPECT_FALSE(a.session->url());
}

// Without a manifest at the stored path the volume is mounted again before the answer.
TEST_F(Roads, TheRemountIsTriedBeforeNotFound)
{
    QDir(vault).removeRecursively();
    QDir().mkpath(vault);
    const QUrl address(QStringLiteral("smb://nas/photos"));
    struct Case {
        const char* name;
        bool mounts;
        std::string place;
    };
    for (const Case& test :
         {Case {"mounted", true, Words::Place::found}, Case {"not mounted", false, Words::Place::missed}}) {
        SCOPED_TRACE(test.name);
        std::unique_ptr<testsupport::ScratchMount> volume;
        mounter.mounted.clear();
        mounter.mounts = test.mounts;
        // The mount puts a volume holding the vault at the stored path.
        mounter.onMount = [&](const QUrl&) {
            volume = std::make_unique<testsupport::ScratchMount>(vault, "tmpfs");
            kit::Vault::open(vault);
        };
        open(a, QStringLiteral("A"), folderPlace(vault, address));
        post(a, In::find);
        EXPECT_EQ(mounter.mounted, QList<QUrl> {address});
        EXPECT_EQ(a.node(Words::Domains::place), test.place);
        if (test.mounts) {
            ASSERT_TRUE(volume && volume->mounted) << (volume ? volume->why() : std::string());
        }
        a.session.reset();
        clock.settle();
        a.library->close();
        a.library.reset();
    }
}

// A mount root whose volume is gone shows its parent's device: the stale manifest under it is
// no vault.
TEST_F(Roads, AMountRootWithNothingMountedIsNotFound)
{
    const QString image = dir.filePath(QStringLiteral("volume.img"));
    const QString root = dir.filePath(QStringLiteral("mnt"));
    QDir().mkpath(root);
    kit::Vault::open(root); // what lies under the mount point
    QFile imageFile(image);
    ASSERT_TRUE(imageFile.open(QIODevice::WriteOnly));
    ASSERT_TRUE(imageFile.resize(8 * 1024 * 1024));
    imageFile.close();
    ASSERT_EQ(QProcess::execute(QStringLiteral("mkfs.ext2"), {QStringLiteral("-q"), QStringLiteral("-F"), image}), 0);
    const auto mount = [&] {
        return QProcess::execute(QStringLiteral("mount"), {QStringLiteral("-o"), QStringLiteral("loop"), image, root});
    };
    if (mount() != 0)
        GTEST_FAIL() << "cannot loop-mount a file system (root is needed)";
    kit::Vault::open(root);
    const QUrl address(QStringLiteral("smb://nas/photos"));
    mounter.mounts = false;

    open(a, QStringLiteral("A"), folderPlace(root, address));
    post(a, In::find);
    EXPECT_EQ(a.node(Words::Domains::place), Words::Place::found);
    a.session.reset();
    clock.settle();
    a.library->close();
    a.library.reset();

    ASSERT_EQ(QProcess::execute(QStringLiteral("umount"), {root}), 0);
    ASSERT_TRUE(hasManifest(root));
    open(a, QStringLiteral("A"), folderPlace(root, address));
    post(a, In::find);
    EXPECT_EQ(a.node(Words::Domains::place), Words::Place::missed);
    EXPECT_EQ(mounter.mounted, QList<QUrl> {address});
}

// Writing ends with the hold: when the grant runs out, when the vault is left.
TEST_F(Roads, WritableOnlyWhileTheHoldLasts)
{
    open(a, QStringLiteral("A"));
    hold(a);
    EXPECT_TRUE(a.writes());
    clock.advance(kit::VaultLease::holdFor() - 5s);
    EXPECT_TRUE(a.writes());
    clock.advance(6s);
    EXPECT_FALSE(a.writes());
    EXPECT_EQ(a.node(Words::Domains::lease), Words::Lease::checking);

    post(a, In::tick);
    ASSERT_TRUE(a.writes());
    post(a, In::leave);
    EXPECT_FALSE(a.writes());
    EXPECT_FALSE(leaseFile());
}

// A revoked grant ends writing though the lease is still held.
TEST_F(Roads, NotWritableOnceTheGrantIsRevoked)
{
    open(a, QStringLiteral("A"));
    hold(a);
    ASSERT_TRUE(a.writes());
    a.session->grant()->revoke();
    EXPECT_EQ(a.node(Words::Domains::lease), Words::Lease::mine);
    EXPECT_TRUE(a.session->reachable());
    EXPECT_FALSE(a.writes());
}

// At quit the main thread waits for the give-back without running its event loop: the index is
// written and the lease file gone when the post returns. A publication half-way (its writing lock
// held) is not waited for: the lease is given back all the same and the changes stay unwritten.
TEST_F(Roads, AtQuitTheLeaseIsGivenBackWhileTheMainThreadWaits)
{
    struct Case {
        const char* name;
        bool lockHeld;
        int written;
        int notWritten;
    };
    for (const Case& test : {Case {"lock free", false, 1, 0}, Case {"lock held", true, 0, 1}}) {
        SCOPED_TRACE(test.name);
        QDir(vault).removeRecursively();
        QDir().mkpath(vault);
        kit::Vault::open(vault);
        open(a, QStringLiteral("A"));
        hold(a);
        addShot(*a.library, QStringLiteral("k1"));
        std::optional<kit::AsyncLock::Guard> guard;
        if (test.lockHeld)
            guard.emplace(runTask([&] { return lockWriting(*a.library); }));
        a.session->setWaitOnLeave(true);
        const LogMark log;
        a.session->post(QString::fromUtf8(In::leave));
        EXPECT_FALSE(leaseFile());
        EXPECT_EQ(log.count(QStringLiteral("Wrote the index of the vault back.")), test.written);
        EXPECT_EQ(log.count(QStringLiteral("The index of the vault was not written back")), test.notWritten);
        EXPECT_EQ(a.library->hasUnwrittenChanges(), test.lockHeld);
        guard.reset();
        a.session.reset();
        clock.settle();
        a.library->close();
        a.library.reset();
    }
}

// A vault folder whose reads wait, while closed, until it is opened again.
class GatedLocation : public kit::FolderLocation {
public:
    using FolderLocation::FolderLocation;
    QCoro::Task<std::optional<QByteArray>> read(QString path) override
    {
        if (closed)
            opened.acquire();
        return FolderLocation::read(std::move(path));
    }
    void open()
    {
        closed = false;
        opened.release();
    }

    std::atomic<bool> closed = false;

private:
    std::binary_semaphore opened {0};
};

// Once the quitting main thread stops waiting, the give-back writes nothing more and leaves the
// lease to go stale.
TEST_F(Roads, AGiveBackNoLongerWaitedForWritesNothingMore)
{
    const auto gate = std::make_shared<GatedLocation>(vault);
    openShare(gate);
    hold(a);
    addShot(*a.library, QStringLiteral("k1"));
    a.session->setWaitOnLeave(true);
    gate->closed = true;
    const LogMark log;
    a.session->post(QString::fromUtf8(In::leave));
    EXPECT_EQ(log.count(QStringLiteral("Giving the lease of the vault back took too long")), 1);
    gate->open();
    const auto ended = [&] {
        return log.count(QStringLiteral("Wrote the index")) + log.count(QStringLiteral("Cannot write the index")) > 0;
    };
    ASSERT_TRUE(testsupport::waitUntil(ended));
    EXPECT_EQ(log.count(QStringLiteral("Wrote the index")), 0);
    const std::optional<kit::VaultLease> lease = leaseFile();
    ASSERT_TRUE(lease);
    EXPECT_EQ(lease->holder, QStringLiteral("holder-A"));
}

// A check with nothing to list fails, so a repair waiting on it does not wait for ever: a share
// reached whose store gives no listing says so.
TEST_F(Roads, ACheckWithNothingToListFails)
{
    openShare(std::make_shared<kit::FolderLocation>(vault));
    const LogMark log;
    post(a, In::find);
    EXPECT_EQ(a.node(Words::Domains::lease), Words::Lease::mine);
    EXPECT_EQ(a.node(Words::Domains::check), Words::Check::failed);
    EXPECT_EQ(a.session->health(), Health::failed);
    EXPECT_EQ(a.session->failure(),
              QStringLiteral("The vault's share gives no listing of its files; there is nothing to check."));
    EXPECT_EQ(log.count(QStringLiteral("Cannot check the vault:The vault's share gives no listing of its files; "
                                       "there is nothing to check.")),
              1);
}

// Finding a share never makes a vault there: a share whose manifest is missing or does not
// decode is not found and keeps what it holds.
TEST_F(Roads, AShareWithoutAReadableManifestIsNotFound)
{
    const QString manifest = vault + QStringLiteral("/") + kit::Vault::markerFile;
    struct Case {
        const char* name;
        std::optional<QByteArray> content;
    };
    for (const Case& test : {Case {"missing", std::nullopt}, Case {"undecodable", QByteArray("{not a manifest")}}) {
        SCOPED_TRACE(test.name);
        QFile::remove(manifest);
        if (test.content) {
            QFile file(manifest);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(*test.content);
        }
        openShare(std::make_shared<kit::FolderLocation>(vault));
        post(a, In::find);
        EXPECT_EQ(a.node(Words::Domains::place), Words::Place::missed);
        EXPECT_FALSE(a.session->location());
        QFile file(manifest);
        EXPECT_EQ(file.open(QIODevice::ReadOnly) ? std::optional(file.readAll()) : std::nullopt, test.content);
        a.session.reset();
        clock.settle();
        a.library->close();
        a.library.reset();
    }
}

TEST_F(Roads, ACloudPlaceWithoutAPasswordNeedsOne)
{
    openShare(nullptr, false);
    post(a, In::find);
    EXPECT_TRUE(a.session->needsPassword());
    EXPECT_EQ(a.node(Words::Domains::place), Words::Place::missed);
    EXPECT_EQ(a.session->locationText(), QStringLiteral("nas/photos"));
    EXPECT_TRUE(a.session->isOnShare());
}

TEST_F(Roads, WakingAfterTheHoldPostsTheExpiryBeforeTheMinute)
{
    open(a, QStringLiteral("A"));
    hold(a);
    a.session->wake();
    EXPECT_EQ(a.node(Words::Domains::lease), Words::Lease::mine);
    a.session->grant()->revoke();
    a.session->wake();
    EXPECT_EQ(a.node(Words::Domains::lease), Words::Lease::checking);
}

// A renewal writes a new heartbeat into the lease file under the same token.
TEST_F(Roads, ARenewalMovesTheHeartbeatOfTheLeaseFile)
{
    open(a, QStringLiteral("A"));
    hold(a);
    const std::optional<kit::VaultLease> before = leaseFile();
    ASSERT_TRUE(before);
    QThread::msleep(1100); // the file keeps whole seconds
    post(a, In::tick, 1s);
    const std::optional<kit::VaultLease> after = leaseFile();
    ASSERT_TRUE(after);
    EXPECT_EQ(after->token, before->token);
    EXPECT_GT(after->heartbeat, before->heartbeat);
    EXPECT_EQ(a.session->held()->heartbeat, after->heartbeat);
}

// On a vault switch the give-back is not waited for: leaving returns while the vault's reads
// still wait, and the lease goes once they go on.
TEST_F(Roads, AVaultSwitchDoesNotWaitForTheGiveBack)
{
    const auto gate = std::make_shared<GatedLocation>(vault);
    openShare(gate);
    hold(a);
    addShot(*a.library, QStringLiteral("k1"));
    gate->closed = true;
    QElapsedTimer took;
    took.start();
    a.session->post(QString::fromUtf8(In::leave));
    EXPECT_LT(took.elapsed(), 1000);
    EXPECT_TRUE(leaseFile());
    gate->open();
    for (int wait = 0; wait < 100 && leaseFile(); ++wait)
        clock.advance(50ms);
    EXPECT_FALSE(leaseFile());
}

// A take whose adoption ends after the hold time of its lease gives the lease back and posts
// "抢到已过期": no lease file of its own stays behind.
TEST_F(Roads, ATakeThatOutlivesItsHoldLeavesNoLeaseFile)
{
    const ShortLease lease(6s); // a hold of 5 s
    open(a, QStringLiteral("A"));
    std::optional<kit::AsyncLock::Guard> writing(runTask([&] { return lockWriting(*a.library); }));
    post(a, In::find);
    ASSERT_TRUE(leaseFile()); // taken; the adoption waits for the writing lock
    QThread::msleep(5200);
    writing.reset();
    clock.settle();
    EXPECT_FALSE(leaseFile());
    EXPECT_EQ(a.node(Words::Domains::lease), Words::Lease::checking);
    EXPECT_FALSE(a.session->held());
    EXPECT_FALSE(a.writes());
}

// A write-back asked for after the hold time has passed, before the session noticed it, is
// refused by its guard: nothing is published.
TEST_F(Roads, AWriteBackPastTheHoldIsRefused)
{
    const ShortLease lease(6s);
    open(a, QStringLiteral("A"));
    hold(a);
    addShot(*a.library, QStringLiteral("k1"));
    QThread::msleep(5200); // on the wall clock only: the hold's timer has not fired
    ASSERT_EQ(a.node(Words::Domains::lease), Words::Lease::mine);
    const LogMark log;
    post(a, In::writeBack, 1s);
    EXPECT_EQ(log.count(QStringLiteral("Wrote the index of the vault back.")), 0);
    EXPECT_EQ(log.count(QStringLiteral("Cannot write the index of the vault back: ")), 1)
        << log.lines().join('\n').toStdString();
    EXPECT_TRUE(a.library->hasUnwrittenChanges());
}

// Adoption and write-back between the working copies of two computers.
class TwoCopies : public SessionWorld {};

TEST_F(TwoCopies, APublishedChangeIsAdoptedByTheNextHolder)
{
    open(a, QStringLiteral("A"));
    hold(a);
    addShot(*a.library, QStringLiteral("k1"));
    const LogMark log;
    post(a, In::writeBack);
    EXPECT_EQ(log.count(QStringLiteral("Wrote the index of the vault back.")), 1);
    post(a, In::writeBack);
    EXPECT_EQ(log.count(QStringLiteral("Wrote the index of the vault back.")), 1) << "nothing new to write";
    post(a, In::leave);

    open(b, QStringLiteral("B"));
    hold(b);
    EXPECT_GE(b.changed, 2); // reached, then the newer index
    EXPECT_TRUE(b.library->database().allItems().size() == 1);
    EXPECT_EQ(log.count(QStringLiteral("The vault was written from another computer")), 0);
}

TEST_F(TwoCopies, UnwrittenChangesLostToANewerIndexAreLogged)
{
    open(a, QStringLiteral("A"));
    hold(a);
    addShot(*a.library, QStringLiteral("k1"));
    post(a, In::leave);

    open(b, QStringLiteral("B"));
    b.library->setReadOnly(false);
    addShot(*b.library, QStringLiteral("mine"));
    b.library->setReadOnly(true);
    const LogMark log;
    hold(b);
    EXPECT_EQ(log.count(QStringLiteral("The vault was written from another computer; changes here were dropped.")), 1);
    const QList<kit::CameraItem> items = b.library->database().allItems();
    ASSERT_EQ(items.size(), 1);
}

TEST_F(TwoCopies, AWriteBackWithoutTheLeaseWritesNothing)
{
    open(a, QStringLiteral("A"));
    hold(a);
    open(b, QStringLiteral("B"));
    post(b, In::find);
    ASSERT_EQ(b.node(Words::Domains::lease), Words::Lease::other);
    b.library->setReadOnly(false);
    addShot(*b.library, QStringLiteral("k1"));
    const LogMark log;
    post(b, In::writeBack);
    EXPECT_EQ(log.count(QStringLiteral("Wrote the index")), 0);
    EXPECT_EQ(log.count(QStringLiteral("Cannot write")), 0);
}

} // namespace
} // namespace sessiontest

namespace sessiontest {
namespace {

// A found folder's row gets its volume's remount address; its stored path stays as it was.
TEST_F(Roads, AFoundFolderIsRecordedWithItsRemountAddress)
{
    const std::shared_ptr<kit::AppDatabase> database = kit::openAppDatabase(dir.filePath(QStringLiteral("app.sqlite")));
    const kit::AppDatabase::Place place = folderPlace(vault);
    database->saveVault(place);
    mounter.address = QUrl(QStringLiteral("smb://nas/photos"));
    a.library = ArchiveSession::openLibrary(place, dir.filePath(QStringLiteral("copies-A")));
    app::ArchiveServices services;
    services.holder = {QStringLiteral("holder-A"), QStringLiteral("A")};
    services.mounter = &mounter;
    a.session = std::make_unique<ArchiveSession>(place, a.library, database, std::move(services));
    post(a, In::find);
    EXPECT_EQ(a.node(Words::Domains::place), Words::Place::found);
    const std::optional<kit::AppDatabase::Place> saved = database->loadVault();
    ASSERT_TRUE(saved);
    EXPECT_EQ(*saved, folderPlace(vault, mounter.address));
    a.session.reset();
    clock.settle();
}

// The session of the app database's place, as the model makes it.
class Recorded : public SessionWorld {
public:
    void openRecorded(const kit::AppDatabase::Place& place)
    {
        database->saveVault(place);
        a.library = ArchiveSession::openLibrary(place, dir.filePath(QStringLiteral("copies-A")));
        app::ArchiveServices services;
        services.holder = {QStringLiteral("holder-A"), QStringLiteral("A")};
        services.mounter = &mounter;
        a.session = std::make_unique<ArchiveSession>(place, a.library, database, std::move(services));
    }
    void closeRecorded()
    {
        a.session.reset();
        clock.settle();
        a.library->close();
        a.library.reset();
    }

    const std::shared_ptr<kit::AppDatabase> database = kit::openAppDatabase(dir.filePath(QStringLiteral("app.sqlite")));
};

// A vault below the root of a network volume (a share's sub-folder, a folder of a FUSE mount)
// lies on its parent's device; it is found and checked at every find, not only the first.
TEST_F(Recorded, AFolderOnANetworkVolumeIsFoundAgain)
{
    mounter.address = QUrl(QStringLiteral("smb://nas/photos"));
    mounter.mounts = false;
    for (int find = 1; find <= 2; ++find) {
        SCOPED_TRACE(find);
        openRecorded(database->loadVault().value_or(folderPlace(vault)));
        post(a, In::find);
        EXPECT_EQ(a.node(Words::Domains::place), Words::Place::found);
        EXPECT_EQ(a.node(Words::Domains::check), Words::Check::consistent);
        EXPECT_EQ(database->loadVault(), std::optional(folderPlace(vault, mounter.address)));
        closeRecorded();
    }
    EXPECT_TRUE(mounter.mounted.isEmpty());
}

// A vault now found on a local volume gets a row without a remount address.
TEST_F(Recorded, AFolderFoundOnALocalVolumeLosesItsRemountAddress)
{
    const testsupport::ScratchMount volume(vault, "tmpfs");
    ASSERT_TRUE(volume.mounted) << volume.why();
    kit::Vault::open(vault);
    openRecorded(folderPlace(vault, QUrl(QStringLiteral("smb://nas/photos"))));
    post(a, In::find);
    EXPECT_EQ(a.node(Words::Domains::place), Words::Place::found);
    EXPECT_EQ(database->loadVault(), std::optional(folderPlace(vault)));
    closeRecorded();
}

// A find still mounting when the vault is left records nothing: the row the model saved for the
// next place stays.
TEST_F(Recorded, AFindOutrunByLeavingRecordsNothing)
{
    QFile::remove(vault + QStringLiteral("/") + kit::Vault::markerFile);
    const QUrl address(QStringLiteral("smb://nas/photos"));
    mounter.address = QUrl(QStringLiteral("smb://nas/other"));
    std::binary_semaphore mounting {0}, mounted {0};
    std::unique_ptr<testsupport::ScratchMount> volume;
    mounter.onMount = [&](const QUrl&) {
        mounting.release();
        mounted.acquire();
        volume = std::make_unique<testsupport::ScratchMount>(vault, "tmpfs");
        kit::Vault::open(vault);
    };
    openRecorded(folderPlace(vault, address));
    a.session->post(QString::fromUtf8(In::find));
    ASSERT_TRUE(testsupport::waitUntil([&] { return mounting.try_acquire(); }));
    a.session->post(QString::fromUtf8(In::leave));
    const kit::AppDatabase::Place next = folderPlace(dir.filePath(QStringLiteral("next")));
    database->saveVault(next);
    mounted.release();
    clock.advance(3s);
    ASSERT_TRUE(volume && volume->mounted) << (volume ? volume->why() : std::string());
    EXPECT_EQ(database->loadVault(), std::optional(next));
    EXPECT_NE(a.node(Words::Domains::place), Words::Place::found);
    closeRecorded();
}

} // namespace
} // namespace sessiontest
