/*
 * Checks what the vault's settings panel shows, from the short form of a path to the problem rows
 * and the one glyph, and when it reports a change. The first tests call static functions with
 * plain values; the others read the panel over a model with a fake archive. Changing a field of
 * that fake tells nobody, so a test that counts changes then emits the model's signal or calls the
 * archive's hook itself. A repair ends later than the call that starts it, so its outcome is
 * waited for.
 */
#include "Brimstow/Settings/VaultPanels.h"

#include "Brimstow/Model/ModelFakes.h"
#include "Brimstow/Model/Shots.h"

#include "CameraMachine/Models/VaultWords.h"

#include "support/WaitUntil.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using app::VaultPanels;
using app::VaultProblem;
using Health = app::Archive::Health;
using namespace modeltest;

TEST(VaultPanels, WritesTheHomeFolderAsATildeOnlyForItselfAndWhatIsInside)
{
    // The home folder has to match from the start and up to a slash or the end:
    // "/home/annabel/Vault" shares its letters but is another folder, and "/srv/home/anna/Vault"
    // has it in the middle. A closing slash is dropped, except from "/", which would be left
    // empty.
    const struct {
        const char* location;
        const char* shown;
    } cases[] = {
        {"/home/anna/Pictures/Vault/", "~/Pictures/Vault"},
        {"/home/anna", "~"},
        {"/home/anna/", "~"},
        {"/home/annabel/Vault", "/home/annabel/Vault"},
        {"/srv/home/anna/Vault", "/srv/home/anna/Vault"},
        {"/", "/"},
        {"smb://nas/photos/Vault", "smb://nas/photos/Vault"},
    };
    for (const auto& [location, shown] : cases)
        EXPECT_EQ(VaultPanels::shortened(location, "/home/anna"), shown) << location;
}

TEST(VaultPanels, TitlesEachProblem)
{
    const struct {
        VaultProblem problem;
        // Only the thumbnail and damage titles use the count, and both noun and verb follow it: "1
        // photo has", "3 photos have". The other cases pass 0.
        int count;
        const char* title;
    } cases[] = {
        {VaultProblem::notFound, 0, "“Vault” Not Found"},
        {VaultProblem::unreachable, 0, "Unable to reach the cloud"},
        {VaultProblem::noPassword, 0, "No password is saved for the cloud"},
        {VaultProblem::unchecked, 0, "The vault could not be checked"},
        {VaultProblem::noSpace, 0, "Not enough space in the vault"},
        {VaultProblem::cannotWrite, 0, "Can’t write to the vault"},
        {VaultProblem::thumbnails, 3, "3 photos have no thumbnails"},
        {VaultProblem::damaged, 12, "12 files are damaged"},
        {VaultProblem::thumbnails, 1, "1 photo has no thumbnails"},
        {VaultProblem::damaged, 1, "1 file is damaged"},
    };
    for (const auto& [problem, count, title] : cases)
        EXPECT_EQ(VaultPanels::titleOf(problem, count, "/photos/Vault/"), title) << title;
}

TEST(VaultPanels, NamesAMissingFolderByItsOwnName)
{
    // The name is the last piece of the path that is not empty, so "/photos/Vault//" still gives
    // "Vault". The root has no such piece and is shown as "/".
    const struct {
        const char* location;
        const char* title;
    } cases[] = {
        {"/photos/Vault", "“Vault” Not Found"},
        {"/photos/Vault//", "“Vault” Not Found"},
        {"/", "“/” Not Found"},
        {"Vault", "“Vault” Not Found"},
    };
    for (const auto& [location, title] : cases)
        EXPECT_EQ(VaultPanels::titleOf(VaultProblem::notFound, 0, location), title) << location;
}

namespace {

// A model over a vault with four shots, three downloaded, and the panels over it.
struct PanelsWorld {
    // Members are destroyed in reverse order, so the panels go before the model they were given,
    // and the model before the world it was made from.
    ModelWorld world;
    std::unique_ptr<app::AppModel> model;
    VaultPanels panels;
    // Worked out from the same keys the constructor records, so that setThumbnails() speaks of
    // those very shots.
    uint64_t a = kit::CameraItem::idFor(u"a");
    uint64_t b = kit::CameraItem::idFor(u"b");
    uint64_t c = kit::CameraItem::idFor(u"c");

    PanelsWorld()
    {
        // "d" is recorded on the card but never backed up, so its missing thumbnail is no problem
        // of the vault: with a and b made, one photo lacks a thumbnail, not two.
        for (const char* key : {"a", "b", "c", "d"})
            world.index().recordCardShot(key, "cam", still(key, wallClock(2024, 5, 1)));
        for (const char* key : {"a", "b", "c"})
            world.index().recordBackup(key, kit::Version::still, QString(key) + ".JPG", 1000);
        model = world.make();
        world.archive->state = Health::consistent;
        world.archive->at = kit::AppDatabase::Folder {"/photos/Vault", {}, {}};
        panels.setModel(model.get());
    }
};

} // namespace

TEST(VaultPanels, ShowsTheVaultsStateAsOneGlyph)
{
    // Only a vault that was found, checked and left without work or problems gets the check.
    // Looking for it, checking, repairing and making thumbnails give the spinner, and so does a
    // state not known yet. A missing vault or one with a problem has no glyph.
    const struct {
        const char* name;
        bool reachable;
        bool missed;
        bool other;
        Health health;
        bool making;
        bool problem;
        const char* glyph;
    } cases[] = {
        {"being looked for", false, false, false, Health::consistent, false, false, "spinner"},
        {"looked for and not found", false, true, false, Health::consistent, false, false, ""},
        {"held by another computer", true, false, true, Health::consistent, false, false, "lock"},
        {"being checked", true, false, false, Health::checking, false, false, "spinner"},
        {"being repaired", true, false, false, Health::repairing, false, false, "spinner"},
        {"not checked yet", true, false, false, Health::unknown, false, false, "spinner"},
        {"making thumbnails", true, false, false, Health::consistent, true, false, "spinner"},
        {"with a problem", true, false, false, Health::consistent, false, true, ""},
        {"all well", true, false, false, Health::consistent, false, false, "check"},
    };
    for (const auto& expected : cases) {
        PanelsWorld w;
        // Three shots are downloaded: thumbnails for two of them leave one problem, for all three
        // none.
        w.model->setThumbnails(expected.problem ? app::ItemIDs {w.a, w.b} : app::ItemIDs {w.a, w.b, w.c});
        w.world.archive->answers = expected.reachable;
        w.world.archive->notFound = expected.missed;
        w.world.archive->other = expected.other;
        w.world.archive->holder = "Studio";
        w.world.archive->state = expected.health;
        w.model->setMakingThumbnails(expected.making);
        EXPECT_EQ(w.panels.glyph(), expected.glyph) << expected.name;
        // The holder's name is set in every case, so the help text has to leave it out unless
        // another computer holds the vault.
        EXPECT_EQ(w.panels.lockHelp().contains("“Studio”"), expected.other) << expected.name;
    }
}

// A lease won or lost shows at once: the panel follows the vault's writability.
TEST(VaultPanels, FollowsTheVaultsWritability)
{
    PanelsWorld w;
    // The vault starts out writable, so going to false first makes each round a real change.
    for (const bool writable : {false, true}) {
        QSignalSpy changed(&w.panels, &VaultPanels::changed);
        w.world.archive->writable = writable;
        emit w.model->vaultWritableChanged();
        // The spy is new in each round, so the count is for this signal alone: passed on once,
        // neither lost nor doubled.
        EXPECT_EQ(changed.count(), 1) << writable;
        EXPECT_EQ(w.panels.writable(), writable);
    }
}

TEST(VaultPanels, ARepairShowsItsProgressThenItsResult)
{
    PanelsWorld w;
    w.model->setThumbnails({w.a, w.b});
    ASSERT_EQ(w.panels.shownProblems(), QList<VaultProblem> {VaultProblem::thumbnails});
    EXPECT_EQ(w.panels.rows().first().toMap().value("title").toString(), "1 photo has no thumbnails");

    // Still missing: the row offers the repair again, saying the files still cannot be read. The
    // thumbnail maker runs from before the repair's task starts until it is told to stop.
    w.panels.repair(int(VaultProblem::thumbnails));
    // The test plays the thumbnail maker: it switches it on and off without adding a thumbnail, so
    // this repair ends with nothing gained.
    w.model->setMakingThumbnails(true);
    EXPECT_TRUE(w.panels.isBusy(VaultProblem::thumbnails));
    w.model->setMakingThumbnails(false);
    ASSERT_TRUE(testsupport::waitUntil([&] { return !w.panels.isBusy(VaultProblem::thumbnails); }));
    EXPECT_TRUE(w.panels.isUnrepaired(VaultProblem::thumbnails));
    EXPECT_EQ(w.panels.rows().first().toMap().value("repairTitle").toString(), "These files still cannot be read.");

    // Made meanwhile: the row keeps its count with a check for a moment, then goes.
    w.panels.repair(int(VaultProblem::thumbnails));
    w.model->setMakingThumbnails(true);
    // A new attempt takes back the verdict of the one before while it runs.
    EXPECT_FALSE(w.panels.isUnrepaired(VaultProblem::thumbnails));
    // The missing thumbnail is added before the maker stops, because the repair is judged after
    // the stop and would otherwise still find it missing.
    w.model->setThumbnails({w.a, w.b, w.c});
    w.model->setMakingThumbnails(false);
    ASSERT_TRUE(testsupport::waitUntil([&] { return w.panels.isRepaired(VaultProblem::thumbnails); }));
    // The model has no problem left, so the row is now kept by the panel alone, with the count of
    // 1 from before the repair.
    EXPECT_TRUE(w.model->vaultProblems().isEmpty());
    const QVariantMap row = w.panels.rows().first().toMap();
    EXPECT_EQ(row.value("title").toString(), "1 photo has no thumbnails");
    EXPECT_TRUE(row.value("repaired").toBool());
    EXPECT_FALSE(row.value("ignore").toBool());
    ASSERT_TRUE(testsupport::waitUntil([&] { return w.panels.rows().isEmpty(); }));
    EXPECT_EQ(w.panels.glyph(), "check");
}

TEST(VaultPanels, CheckAndRepairLooksForTheVaultThenChecksIt)
{
    PanelsWorld w;
    // Drops what building the world wrote, so that only the entries of this call are compared.
    w.world.journal->clear();
    w.panels.checkAndRepair();
    const QStringList posted = w.world.journal->filter("vault ");
    // The order counts as well as the entries: the search has to be posted before the check.
    EXPECT_EQ(posted, (QStringList {QStringLiteral("vault 找"), QStringLiteral("vault 检查")}));
    EXPECT_EQ(w.panels.location(), "/photos/Vault");
    EXPECT_FALSE(w.panels.onShare());
}

TEST(VaultPanels, FollowsTheVaultWhenItStopsBeingWritable)
{
    PanelsWorld w;
    // Without this the later check for false would prove nothing, since the panel might never have
    // been writable.
    ASSERT_TRUE(w.panels.writable());
    QSignalSpy changed(&w.panels, &VaultPanels::changed);
    // A lost vault stops taking writes: Check and Repair goes off with it.
    w.model->vault()->post(QString::fromUtf8(machine::VaultWords::Inputs::lost));
    EXPECT_FALSE(w.panels.writable());
    // At least one, because losing the vault may be told by more than one signal.
    EXPECT_GE(changed.count(), 1);
}

// A vault that goes missing later: lost keeps it unwritable, and the later "missed" changes
// nothing the panel hears of but the session's state, which the model passes on.
TEST(VaultPanels, FollowsTheVaultFoundThenLostThenMissed)
{
    const struct {
        const char* name;
        bool reachable;
        bool missed;
        bool writable;
        const char* glyph;
        QList<VaultProblem> problems;
    } steps[] = {
        {"found", true, false, true, "check", {}},
        {"lost", false, false, false, "spinner", {}},
        {"missed", false, true, false, "", {VaultProblem::notFound}},
    };
    PanelsWorld w;
    w.model->setThumbnails({w.a, w.b, w.c});
    // The test calls this hook itself, which needs the model to have set it.
    ASSERT_TRUE(w.world.archive->hooks.onHealth);
    for (const auto& step : steps) {
        QSignalSpy changed(&w.panels, &VaultPanels::changed);
        // Only a real change calls the writability hook. From lost to missed it stays false, so
        // the health hook alone has to make the panel report the change.
        const bool writabilityChanged = w.world.archive->writable != step.writable;
        w.world.archive->answers = step.reachable;
        w.world.archive->notFound = step.missed;
        w.world.archive->writable = step.writable;
        if (writabilityChanged)
            w.world.archive->hooks.onWritable();
        w.world.archive->hooks.onHealth();
        EXPECT_GE(changed.count(), 1) << step.name;
        // Lost and missed differ only in whether the search is over: the spinner turns while it
        // goes on, then gives way to the row for the missing vault.
        EXPECT_EQ(w.panels.glyph(), step.glyph) << step.name;
        EXPECT_EQ(w.panels.shownProblems(), step.problems) << step.name;
        const QVariantList rows = w.panels.rows();
        // Ends the test if the rows do not match the problems, before the title of the first row
        // is read.
        ASSERT_EQ(rows.size(), step.problems.size()) << step.name;
        if (!rows.isEmpty()) {
            EXPECT_EQ(rows.first().toMap().value("title").toString(), "“Vault” Not Found") << step.name;
        }
    }
}
