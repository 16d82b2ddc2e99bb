/*
 * Runs the vault's preparation, lease, index and file check through a store on a live Samba share.
 * Results are judged by the returned values and, in several tests, by the files on the share's own
 * disk. Another computer is played by a file written straight to that disk, by a second lease
 * holder or by a second library over the same store. The lease and index tests prepare the vault
 * first.
 */
#include "BrimstowKit/Remote/ShareFixture.h"

#include "BrimstowKit/Remote/RacedMove.h"

#include "BrimstowKit/Library/Consistency.h"
#include "BrimstowKit/Library/VaultLibrary.h"
#include "BrimstowKit/Vault/Vault.h"
#include "BrimstowKit/Vault/VaultLease.h"

using namespace remotetest;

namespace {

// Answers true at once, so this check never stands in the way of a publish.
QCoro::Task<bool> holds()
{
    co_return true;
}

// The texts derive from the holder, so two holders differ in all of them: "A" gives "A computer"
// and "A-token". The heartbeat stays null unless a test sets it.
VaultLease leaseOf(const QString& holder)
{
    return {holder, holder + " computer", holder + "-token", QDateTime()};
}

} // namespace

// The vault's own files on a share work as on a folder: the vault is made once, the lease is
// taken, renewed, refused to another computer and released, an index published by one computer
// is taken by the other, and the vault check lists the share's media files.
struct ShareVault : ShareTest {};

TEST_F(ShareVault, PreparesOnceAndKeepsAManifestOtherComputersMade)
{
    runTask([&] { return Vault::prepare(*store); });
    // Kept for the decoding at the end, as the next step overwrites the file on the disk.
    const QByteArray first = *onDisk(".brimstow/manifest.json");
    // A fresh manifest has generation 0, so a 7 that survives byte for byte shows that the second
    // preparation wrote nothing.
    make(".brimstow/manifest.json", R"({"format":6,"generation":7})");
    runTask([&] { return Vault::prepare(*store); });
    EXPECT_EQ(onDisk(".brimstow/manifest.json"), QByteArray(R"({"format":6,"generation":7})"));
    EXPECT_EQ(Vault::Manifest::decode(first).generation, 0);
    EXPECT_EQ(names(".brimstow"), QStringList {"manifest.json"});
}

TEST_F(ShareVault, TheLeaseIsTakenRenewedRefusedAndReleased)
{
    runTask([&] { return Vault::prepare(*store); });
    const VaultLease::Claim mine =
        runTask([&] { return VaultLease::acquire(leaseOf("A"), *store); }, std::chrono::seconds(60));
    ASSERT_EQ(mine.kind, VaultLease::Claim::Kind::mine);
    EXPECT_TRUE(onDisk(".brimstow/lease.json").has_value());

    const VaultLease::Claim other =
        runTask([&] { return VaultLease::acquire(leaseOf("B"), *store); }, std::chrono::seconds(60));
    EXPECT_EQ(other.kind, VaultLease::Claim::Kind::other);
    EXPECT_EQ(other.lease.holder, "A");

    // Each step goes on with the lease the step before it returned, not with a new one from
    // leaseOf.
    const VaultLease::Claim renewed = runTask([&] { return VaultLease::renew(mine.lease, *store); });
    EXPECT_EQ(renewed.kind, VaultLease::Claim::Kind::mine);
    EXPECT_TRUE(runTask([&] { return VaultLease::isCurrent(renewed.lease, *store); }));
    runTask([&] { return VaultLease::release(renewed.lease, *store); });
    EXPECT_FALSE(onDisk(".brimstow/lease.json").has_value());
    EXPECT_EQ(names(".brimstow"), QStringList {"manifest.json"}) << "no temporary stays";
}

TEST_F(ShareVault, AnIndexPublishedByOneComputerIsTakenByTheOther)
{
    runTask([&] { return Vault::prepare(*store); });
    // Two names under one local folder keep the libraries apart; what passes between them goes
    // through the store.
    const QString copies = temp.path("copies");
    auto a = VaultLibrary::open("cloud-A", copies);
    auto b = VaultLibrary::open("cloud-B", copies);
    // A takes the vault's state before it adds and publishes; the publish then raises the
    // generation from 0 to 1.
    runTask([&] { return a->take(*store); });
    a->database().addImported("K1", {}, 1, 1, {{Version::still, "K1.JPG", 10}});
    ASSERT_TRUE(runTask([&] { return a->publish(*store, holds); }, std::chrono::seconds(60)));
    EXPECT_EQ(runTask([&] { return Vault::readManifest(*store); })->generation, 1);

    const VaultLibrary::Taken taken = runTask([&] { return b->take(*store); });
    EXPECT_EQ(taken.kind, VaultLibrary::Taken::Kind::taken);
    EXPECT_EQ(b->database().texts("SELECT key FROM items"), QStringList {"K1"});
    a->close();
    b->close();
}

TEST_F(ShareVault, TheVaultCheckListsTheSharesMediaFiles)
{
    // Three of these eight files are listed. The empty still, the one in a hidden folder, the
    // pack, the clip's thumbnail and the text file are left out.
    make("A/x.ARW", "raw");
    make("A/x.JPG", "jpeg");
    make("A/empty.JPG", "");
    make("A/.hidden/y.JPG", "y");
    make(".brimstow/thumbs/pack-1.pack", "p");
    make("PRIVATE/M4ROOT/CLIP/C0001.MP4", "video");
    make("PRIVATE/M4ROOT/THMBNL/C0001T01.JPG", "t");
    make("A/notes.txt", "n");
    QList<Consistency::Listed> listed = runTask([&] { return Consistency::listRemoteFiles(*store); });
    // Sorted here, so the checks by index don't depend on the order of the listing.
    std::sort(listed.begin(), listed.end(), [](const auto& a, const auto& b) { return a.path < b.path; });
    ASSERT_EQ(listed.size(), 3);
    EXPECT_EQ(listed[0].path, "A/x.ARW");
    EXPECT_EQ(listed[0].version, Version::raw);
    EXPECT_EQ(listed[0].size, 3u);
    EXPECT_NE(listed[0].modified, Consistency::distantPast());
    EXPECT_EQ(listed[1].path, "A/x.JPG");
    EXPECT_EQ(listed[2].path, "PRIVATE/M4ROOT/CLIP/C0001.MP4");
    EXPECT_EQ(listed[2].version, Version::video);
}

TEST_F(ShareVault, AFailedListingFailsTheCheck)
{
    // The check must throw: an empty list would look like a vault without media files.
    samba.stop();
    EXPECT_THROW(runTask([&] { return Consistency::listRemoteFiles(*store); }, std::chrono::seconds(120)),
                 Rclone::Failure);
}

// A take that loses the race for the lease file to another computer's take (its lease lands after
// this take found none) answers the other computer's lease.
TEST_F(ShareVault, ATakeThatLosesTheRaceForTheLeaseFileAnswersTheOther)
{
    runTask([&] { return Vault::prepare(*store); });
    VaultLease theirs = leaseOf("B");
    // leaseOf leaves the heartbeat null, so B's lease gets a current one here.
    theirs.heartbeat = QDateTime::currentDateTimeUtc();
    testsupport::RacedMove race {[&](const QString& destination) { make(destination, theirs.encode()); }};
    const VaultLease::Claim claim =
        runTask([&] { return VaultLease::acquire(leaseOf("A"), *store); }, std::chrono::seconds(60));
    // Shows that the callback ran, so the answer below comes from a race and not from a lease
    // found at the start.
    EXPECT_TRUE(race.raced);
    ASSERT_EQ(claim.kind, VaultLease::Claim::Kind::other);
    EXPECT_EQ(claim.lease.holder, "B");
    // The losing take leaves no temporary beside the two files.
    EXPECT_EQ(names(".brimstow"), (QStringList {"lease.json", "manifest.json"}));
}
