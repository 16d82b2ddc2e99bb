/*
 * Exercises the model's list of vault problems and the repairs started from it, against a fake
 * archive whose fields the tests set by hand. The list follows from the archive's state, the
 * download stop and the model's own sets of thumbnails and damaged shots. A repair is a task that
 * opens a sheet or looks at that state until the work has ended, then answers whether the problem
 * is gone. Tests of waiting repairs put a virtual clock in place before making the model, start
 * the task, change the state, advance the clock and then collect the answer.
 */
#include "ModelFakes.h"
#include "Shots.h"

#include "BrimstowKit/Async/VirtualClock.h"

#include "support/RunTask.h"
#include "support/StandardStreams.h"

#include <QSettings>

#include <gtest/gtest.h>

using namespace modeltest;
using app::AppModel;
using app::DownloadStop;
using app::VaultProblem;
using Health = app::Archive::Health;

namespace {

// The vault's reachability and state as the problem list reads them.
struct Case {
    const char* name;
    bool reachable = true;
    // Set when the search has ended without a find. An unreachable vault without it is still being
    // looked for, which is no problem yet.
    bool missed = false;
    bool onShare = false;
    bool needsPassword = false;
    // Held elsewhere: this hides the other problems, even a failed check together with a download
    // stop.
    bool other = false;
    Health health = Health::consistent;
    std::optional<DownloadStop> stop;
    // The expected list, in the order the problems are shown.
    QList<VaultProblem> problems;
};

} // namespace

TEST(VaultProblems, FollowTheVaultsStateInOrder)
{
    // The rows also fix which problem wins. A missed share gives noPassword if it wants a password
    // and unreachable if not, and a missed folder gives notFound. The "share missed" row has a
    // noSpace stop as well, yet expects unreachable alone: a vault out of reach hides why its
    // downloads stopped.
    const Case cases[] = {
        {"held elsewhere, downloads stopped",
         true,
         false,
         false,
         false,
         true,
         Health::failed,
         DownloadStop::noSpace,
         {}},
        {"failed check and no space",
         true,
         false,
         false,
         false,
         false,
         Health::failed,
         DownloadStop::noSpace,
         {VaultProblem::unchecked, VaultProblem::noSpace}},
        {"cannot write",
         true,
         false,
         false,
         false,
         false,
         Health::consistent,
         DownloadStop::cannotWrite,
         {VaultProblem::cannotWrite}},
        {"folder missed", false, true, false, false, false, Health::unknown, std::nullopt, {VaultProblem::notFound}},
        {"share missed without password",
         false,
         true,
         true,
         true,
         false,
         Health::unknown,
         std::nullopt,
         {VaultProblem::noPassword}},
        {"share missed",
         false,
         true,
         true,
         false,
         false,
         Health::unknown,
         DownloadStop::noSpace,
         {VaultProblem::unreachable}},
        {"still being looked for", false, false, false, false, false, Health::unknown, std::nullopt, {}},
    };
    ModelWorld world;
    auto model = world.make();
    FakeArchive& vault = *world.archive;
    // One model serves all rows, so each pass sets every field; one left out would carry over from
    // the row before.
    for (const Case& c : cases) {
        vault.answers = c.reachable;
        vault.notFound = c.missed;
        vault.onShare = c.onShare;
        vault.passwordWanted = c.needsPassword;
        vault.other = c.other;
        vault.state = c.health;
        model->setDownloadStop(c.stop);
        // Read straight after the fields change, with no event loop run in between, so the list
        // must be worked out from the current state at the call.
        EXPECT_EQ(model->vaultProblems(), c.problems) << c.name;
    }
}

namespace {

// Three downloaded shots and one only on the card, in a consistent, writable vault.
struct ShotsWorld {
    // Declared before the model so that it is destroyed after it; members go in reverse order.
    ModelWorld world;
    std::unique_ptr<AppModel> model;
    // Ids are worked out from the keys. The model's sets and problem lists hold ids, while the
    // stored list of ignored shots holds keys.
    uint64_t a = kit::CameraItem::idFor(u"a");
    uint64_t b = kit::CameraItem::idFor(u"b");
    uint64_t c = kit::CameraItem::idFor(u"c");
    uint64_t d = kit::CameraItem::idFor(u"d");

    ShotsWorld()
    {
        // The index is filled before the model is made, so the model starts with these shots in
        // place.
        for (const char* key : {"a", "b", "c", "d"})
            world.index().recordCardShot(key, "cam", still(key, wallClock(2024, 5, 1)));
        // d is left out and so has nothing downloaded.
        for (const char* key : {"a", "b", "c"})
            world.index().recordBackup(key, kit::Version::still, QString(key) + ".JPG", 1000);
        model = world.make();
        world.archive->state = Health::consistent;
        // This path is also the key under which ignored shots are kept.
        world.archive->at = kit::AppDatabase::Folder {"/photos/Vault", {}, {}};
    }
};

} // namespace

TEST(VaultProblems, ThumbnailsAreMissingOnlyForDownloadedShotsOfAReadyVault)
{
    ShotsWorld w;
    AppModel& model = *w.model;
    model.setThumbnails({w.a});
    model.setDamaged({w.b});
    // b is damaged and c lacks its thumbnail; d has nothing downloaded.
    EXPECT_EQ(model.thumbnailProblem(), QList<uint64_t> {w.c});
    EXPECT_EQ(model.damageProblem(), QList<uint64_t> {w.b});
    // Missing thumbnails are listed before damage.
    EXPECT_EQ(model.vaultProblems(), (QList<VaultProblem> {VaultProblem::thumbnails, VaultProblem::damaged}));

    // While reread, a damaged shot lacks its thumbnail again.
    model.setRereading({w.b});
    EXPECT_EQ(model.thumbnailProblem(), (QList<uint64_t> {w.b, w.c}));
    model.setRereading({});

    // Not while the maker runs, the vault is not yet consistent, or it cannot be written.
    model.setMakingThumbnails(true);
    EXPECT_TRUE(model.thumbnailProblem().isEmpty());
    // Each condition is put back before the next one is changed, so every empty result has a
    // single cause.
    model.setMakingThumbnails(false);
    w.world.archive->state = Health::checking;
    EXPECT_TRUE(model.thumbnailProblem().isEmpty());
    w.world.archive->state = Health::consistent;
    w.world.archive->writable = false;
    EXPECT_TRUE(model.thumbnailProblem().isEmpty());
}

TEST(VaultProblems, IgnoringIsKeptPerVaultLocationSortedAndOnce)
{
    ShotsWorld w;
    AppModel& model = *w.model;
    model.setDamaged({w.b, w.c});
    // No shot has the id 12345, so it has no key to store and is dropped. The call names c before
    // b and the next one repeats b, yet the list ends as b, c.
    model.ignoreProblem({w.c, w.b, 12345});
    model.ignoreProblem({w.b});
    EXPECT_EQ(model.state().ignored.value("/photos/Vault"), (QStringList {"b", "c"}));
    EXPECT_TRUE(model.damageProblem().isEmpty());
    // No thumbnail was set, so a lacks its own. b and c are damaged and are not counted here.
    EXPECT_EQ(model.thumbnailProblem(), QList<uint64_t> {w.a});

    // Another folder keeps its own list; a share's is keyed by host, share and path.
    w.world.archive->at = kit::AppDatabase::Folder {"/photos/Other", {}, {}};
    // Nothing is ignored at this place, so both damaged shots return, in ascending order of id,
    // which need not be the order of their keys.
    EXPECT_EQ(model.damageProblem(), (QList<uint64_t> {std::min(w.b, w.c), std::max(w.b, w.c)}));
    w.world.archive->at = kit::AppDatabase::Cloud {{"smb", "nas", "photos", "Vault", "anna"}, 0};
    model.ignoreProblem({w.a});
    // The key has neither the scheme nor the user: "smb" and "anna" do not appear in it.
    EXPECT_EQ(model.state().ignored.value("nas/photos/Vault"), QStringList {"a"});

    // Preferences are written asynchronously; reading the file before this ends could find the old
    // content.
    runTask([&] { return model.preferencesWritten(); });
    QSettings settings(w.world.settingsFile(), QSettings::IniFormat);
    // All lists are stored as one map value, so the slashes in their places stay plain text. Used
    // as QSettings keys they would split into groups.
    const QVariantMap stored = settings.value("ignoredProblems").toMap();
    EXPECT_EQ(stored.value("/photos/Vault").toStringList(), (QStringList {"b", "c"}));
}

TEST(VaultRepair, WaitsForTheCheckOverVirtualTime)
{
    kit::VirtualClock clock;
    kit::Clock::use(&clock);
    ModelWorld world;
    auto model = world.make();
    FakeArchive& vault = *world.archive;
    for (const Health end : {Health::failed, Health::consistent}) {
        vault.state = Health::checking;
        world.journal->clear();
        auto repair = startTask([&] { return model->watchVaultTask(VaultProblem::unchecked); });
        // The check is asked for before the repair first waits, so the line is there before any
        // time has passed.
        EXPECT_EQ(*world.journal, QStringList {"vault 检查"});
        clock.advance(std::chrono::seconds(5));
        // A vault that is being repaired is still at work. Taking this state for an end would
        // answer false in the round that finishes consistent.
        vault.state = Health::repairing;
        clock.advance(std::chrono::seconds(5));
        vault.state = end;
        // The state changes without telling the repair, which notices at its next look; 200 ms
        // must be enough for one.
        clock.advance(std::chrono::milliseconds(200));
        EXPECT_EQ(runTask(std::move(repair)), end == Health::consistent);
    }
}

TEST(VaultRepair, FindsAMissingVaultAndStopsWhenTheVaultIsSwitched)
{
    kit::VirtualClock clock;
    kit::Clock::use(&clock);
    ModelWorld world;
    auto model = world.make();
    world.archive->answers = false;
    // Out of reach but still searched for, so the repair has to go on waiting.
    world.archive->looking = true;
    auto find = startTask([&] { return model->watchVaultTask(VaultProblem::notFound); });
    clock.advance(std::chrono::seconds(1));
    world.archive->looking = false;
    world.archive->answers = true;
    clock.advance(std::chrono::milliseconds(200));
    EXPECT_TRUE(runTask(std::move(find)));

    // A repair whose vault is switched meanwhile ends at its next look and answers from the vault
    // in use then, or false with none.
    for (const std::optional<Health> next :
         {std::optional(Health::consistent), std::optional(Health::failed), std::optional<Health>()}) {
        SCOPED_TRACE(next ? int(*next) : -1);
        // Fetched afresh on each pass, since the switch below puts another archive in use.
        FakeArchive* open = static_cast<FakeArchive*>(model->vault());
        if (!open) {
            model->setVault(std::make_unique<FakeArchive>());
            open = static_cast<FakeArchive*>(model->vault());
        }
        open->state = Health::checking;
        auto check = startTask([&] { return model->watchVaultTask(VaultProblem::unchecked); });
        std::unique_ptr<FakeArchive> other;
        if (next) {
            other = std::make_unique<FakeArchive>();
            other->journal = world.journal;
            other->state = *next;
        }
        // The switch happens while the repair is suspended, so an archive pointer kept across the
        // wait would no longer be the vault in use.
        model->setVault(std::move(other));
        clock.advance(std::chrono::milliseconds(200));
        // An empty optional equals no health, so the pass without a vault expects false.
        EXPECT_EQ(runTask(std::move(check)), next == Health::consistent);
    }
}

TEST(VaultRepair, ADamageRepairWhoseVaultIsSwitchedReportsTheDamageGone)
{
    kit::VirtualClock clock;
    kit::Clock::use(&clock);
    ShotsWorld w;
    AppModel* model = w.model.get();
    model->setDamaged({w.b});
    // A running maker keeps the damage repair waiting past its first look.
    model->setMakingThumbnails(true);
    auto repair = startTask([&] { return model->watchVaultTask(VaultProblem::damaged); });
    // The shot is marked as reread before the first wait.
    EXPECT_EQ(model->state().rereading, app::ItemIDs {w.b});
    auto other = std::make_unique<FakeArchive>();
    other->journal = w.world.journal;
    model->setVault(std::move(other));
    // The switch empties the damaged shots; the maker of the new vault is still at work.
    model->setDamaged({});
    clock.advance(std::chrono::seconds(1));
    EXPECT_TRUE(runTask(std::move(repair)));
    // The mark is taken back on this way out as well, although the vault it was set for is no
    // longer in use.
    EXPECT_TRUE(model->state().rereading.isEmpty());
}

namespace {

// The share wizard as the repair opens it: what it was prefilled with.
struct Prefilled : app::CloudSetup {
    std::optional<kit::RemoteConfig> config;
    uint64_t limit = 0;
    void cancelBrowser() override {}
    std::optional<Kind> chosenKind() const override { return std::nullopt; }
    kit::RemoteConfig remoteConfig() const override { return config.value_or(kit::RemoteConfig {}); }
    QString passwordToUse() const override { return {}; }
    // The limit is in bytes and the shift keeps whole GiB, so a limit of 5 bytes reads as 0 here.
    // The test therefore compares the limit itself.
    double cacheGB() const override { return double(limit >> 30); }
};

} // namespace

TEST(VaultRepair, OpensTheSheetsThatPutTheProblemRight)
{
    ModelWorld world;
    app::AppServices services = world.services();
    // Keeps what the model passes in, so the test can see what the wizard was opened with.
    services.makeCloudSetup = [](std::optional<kit::RemoteConfig> config, uint64_t limit) {
        auto made = std::make_unique<Prefilled>();
        made->config = std::move(config);
        made->limit = limit;
        return std::unique_ptr<app::CloudSetup>(std::move(made));
    };
    auto model = runTask([&] { return AppModel::make(std::move(services)); });
    world.archive->at = kit::AppDatabase::Cloud {{"smb", "nas", "photos", "Vault", "anna"}, 5};
    // Opening a sheet does not remove the problem, so the answer is false.
    EXPECT_FALSE(runTask([&] { return model->watchVaultTask(VaultProblem::noSpace); }));
    EXPECT_TRUE(model->showManage());
    EXPECT_EQ(model->state().manageTab, app::ManageTab::sync);
    EXPECT_FALSE(runTask([&] { return model->watchVaultTask(VaultProblem::noPassword); }));
    EXPECT_EQ(model->state().manageTab, app::ManageTab::vault);
    // The cast gives null for no wizard or one of another type, which the assertion below catches
    // before it is used.
    const auto* wizard = dynamic_cast<const Prefilled*>(model->cloudSetup());
    ASSERT_NE(wizard, nullptr);
    EXPECT_EQ(wizard->config->host, "nas");
    EXPECT_EQ(wizard->limit, 5u);

    // A vault that is no share opens an empty wizard with 64 GiB of cache.
    world.archive->at = kit::AppDatabase::Folder {"/photos/Vault", {}, {}};
    runTask([&] { return model->watchVaultTask(VaultProblem::noPassword); });
    wizard = dynamic_cast<const Prefilled*>(model->cloudSetup());
    ASSERT_NE(wizard, nullptr);
    EXPECT_FALSE(wizard->config);
    // 64 × 1,073,741,824 bytes, that is 64 times 2 to the 30th.
    EXPECT_EQ(wizard->limit, uint64_t(68'719'476'736));
}

TEST(VaultRepair, APasswordRepairWithoutAWizardSaysWhyNoneOpens)
{
    ModelWorld world;
    auto model = world.make();
    const QByteArray said = testsupport::standardOutputOf(
        [&] { EXPECT_FALSE(runTask([&] { return model->watchVaultTask(VaultProblem::noPassword); })); });
    EXPECT_TRUE(said.contains("No share wizard to open for the vault's password.")) << said.toStdString();
    // The manage page still turns to the vault tab, though no wizard opens on it.
    EXPECT_EQ(model->cloudSetup(), nullptr);
    EXPECT_EQ(model->state().manageTab, app::ManageTab::vault);
}

TEST(VaultRepair, ThumbnailsAreRepairedOnlyWhenNoneIsMissing)
{
    const struct {
        const char* name;
        bool writable;
        bool allMade;
        bool repaired;
    } cases[] = {
        {"every thumbnail made", true, true, true},
        {"one still missing", true, false, false},
        // The problem leaves the list with the vault's writability, yet the thumbnail is still missing.
        {"missing, the vault no longer writable", false, false, false},
        {"every thumbnail made, the vault no longer writable", false, true, true},
    };
    for (const auto& [name, writable, allMade, repaired] : cases) {
        ShotsWorld w;
        // d is not downloaded and needs no thumbnail, so a, b and c are all there is to make.
        // Leaving out c gives the rows with one missing.
        w.model->setThumbnails(allMade ? app::ItemIDs {w.a, w.b, w.c} : app::ItemIDs {w.a, w.b});
        w.world.archive->writable = writable;
        EXPECT_EQ(runTask([&] { return w.model->watchVaultTask(VaultProblem::thumbnails); }), repaired) << name;
    }
}
