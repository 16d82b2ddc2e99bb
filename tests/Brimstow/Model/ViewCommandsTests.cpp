/*
 * Drives an app model built by a ModelWorld and checks what its view commands change: the manage
 * window and its tab, the guide pages, the vault folder choice, the cloud setup and the zoom. Each
 * test sets the fakes' fields or the model's state, issues commands, then reads the model, its
 * signals or the world's journal. Whether the world has a vault is decided before make(), while
 * permission statuses and the archive's folder are changed afterwards and must still be seen.
 */
#include "ModelFakes.h"

#include "support/PrivateBus.h"
#include "support/RunTask.h"

#include <QDir>
#include <QRegularExpression>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace modeltest;
using app::AppModel;
using app::ManageTab;

TEST(OpenManage, ClosesThePopoverAndNotifiesOnlyChanges)
{
    ModelWorld world;
    auto model = world.make();
    model->setShowDisplay(true);
    model->openManage(ManageTab::sync);
    EXPECT_FALSE(model->showDisplay());
    EXPECT_TRUE(model->showManage());
    EXPECT_EQ(model->state().manageTab, ManageTab::sync);

    // The spies are attached after the first openManage, so they count only what the repeated call
    // and the change of tab emit.
    QSignalSpy shown(model.get(), &AppModel::showManageChanged);
    QSignalSpy tab(model.get(), &AppModel::manageTabChanged);
    QSignalSpy display(model.get(), &AppModel::showDisplayChanged);
    model->openManage(ManageTab::sync);
    EXPECT_EQ(shown.count() + tab.count() + display.count(), 0);
    model->openManage(ManageTab::permissions);
    EXPECT_EQ(tab.count(), 1);
    EXPECT_EQ(shown.count(), 0);
}

TEST(GuidePageDone, TheVaultAndBothPermissionsAllowed)
{
    using Status = app::Permissions::Status;
    struct Case {
        Status bluetooth;
        Status localNetwork;
        bool done;
    };
    // Only allowed for both completes the page. A permission that is allowedThisRun does not
    // count, whichever of the two it is.
    const Case cases[] = {
        {Status::allowed, Status::allowed, true},         {Status::allowed, Status::allowedThisRun, false},
        {Status::allowedThisRun, Status::allowed, false}, {Status::denied, Status::allowed, false},
        {Status::allowed, Status::notAsked, false},       {Status::asking, Status::allowed, false},
        {Status::allowed, Status::unknown, false},
    };
    ModelWorld world;
    auto model = world.make();
    // The statuses change under one living model, so an answer remembered from an earlier row
    // would fail the next one.
    for (const Case& c : cases) {
        world.permissions->bluetoothStatus = c.bluetooth;
        world.permissions->localNetworkStatus = c.localNetwork;
        EXPECT_EQ(model->guidePageDone(app::GuidePage::permissions), c.done)
            << int(c.bluetooth) << " " << int(c.localNetwork);
    }
    EXPECT_TRUE(model->guidePageDone(app::GuidePage::vault));
    ModelWorld without;
    without.withVault = false;
    EXPECT_FALSE(without.make()->guidePageDone(app::GuidePage::vault));
}

TEST(ChooseVaultFolder, StartsAtTheVaultAndHandsOverTheChoice)
{
    ModelWorld without;
    without.withVault = false;
    auto model = without.make();
    runTask([&] { return model->chooseVaultFolder(); });
    EXPECT_EQ(without.journal->filter(QRegularExpression("^(folder panel|archive)")), QStringList {"folder panel"});
    EXPECT_EQ(without.panelStart, std::nullopt);

    ModelWorld world;
    auto withVault = world.make();
    world.archive->folder = QStringLiteral("/photos/Vault");
    const QString other = world.dir.filePath(QStringLiteral("Other"));
    QDir().mkpath(other);
    world.chosenFolder = other;
    // Emptying the journal makes the "archive" entry awaited below one that this choice caused,
    // not one left from building the model.
    world.journal->clear();
    runTask([&] { return withVault->chooseVaultFolder(); });
    EXPECT_EQ(world.panelStart, QStringLiteral("/photos/Vault"));
    // The chosen folder becomes the vault, on a later turn: its place is saved and its session made.
    auto savedPath = [&] {
        // A missing place and a place that is not a folder both give an empty string, which never
        // equals the chosen path, so the wait goes on.
        const std::optional<kit::AppDatabase::Place> place = world.appDatabase->loadVault();
        const auto* folder = place ? std::get_if<kit::AppDatabase::Folder>(&*place) : nullptr;
        return folder ? folder->path : QString();
    };
    ASSERT_TRUE(testsupport::waitUntil([&] { return savedPath() == other; })) << savedPath().toStdString();
    ASSERT_TRUE(testsupport::waitUntil([&] { return world.journal->contains(QStringLiteral("archive")); }));
}

namespace {

// The model takes the wizard over through a unique_ptr, so the count lives in the test, where it
// can still be read once the model has let the wizard go.
struct Wizard : app::CloudSetup {
    int* cancelled;
    explicit Wizard(int* count) : cancelled(count) {}
    void cancelBrowser() override { ++*cancelled; }
    std::optional<Kind> chosenKind() const override { return std::nullopt; }
    kit::RemoteConfig remoteConfig() const override { return {}; }
    QString passwordToUse() const override { return {}; }
    double cacheGB() const override { return 0; }
};

struct Zoom : app::ZoomView {
    QList<double> asked;
    int fitted = 0;
    void magnify(double factor) override { asked.append(factor); }
    void fit() override { ++fitted; }
};

} // namespace

// The three signals are the close with nothing open, the setting of the wizard and the close that
// cancels it.
TEST(CloseCloudSetup, CancelsTheBrowserAndAlwaysNotifies)
{
    ModelWorld world;
    auto model = world.make();
    QSignalSpy changed(model.get(), &AppModel::cloudSetupChanged);
    model->closeCloudSetup();
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(model->cloudSetup(), nullptr);
    int cancelled = 0;
    model->setCloudSetup(std::make_unique<Wizard>(&cancelled));
    model->closeCloudSetup();
    EXPECT_EQ(cancelled, 1);
    EXPECT_EQ(model->cloudSetup(), nullptr);
    EXPECT_EQ(changed.count(), 3);
}

TEST(ZoomCommands, TilesWithinTheirLimitsOrThePreview)
{
    struct Case {
        double size;
        void (AppModel::*command)();
        double after;
    };
    // A step in multiplies by 1.25 and a step out by 0.8: 100 becomes 125 and 200 becomes 160. The
    // limits cut off the rest: 300 would reach 375 but stops at 360, and 90 would fall to 72 but
    // stops at 80.
    const Case cases[] = {
        {300, &AppModel::zoomIn, 360},  {100, &AppModel::zoomIn, 125},      {90, &AppModel::zoomOut, 80},
        {200, &AppModel::zoomOut, 160}, {300, &AppModel::defaultSize, 150},
    };
    ModelWorld world;
    auto model = world.make();
    for (const Case& c : cases) {
        model->setTileSize(c.size);
        (model.get()->*c.command)();
        EXPECT_DOUBLE_EQ(model->tileSize(), c.after) << c.size;
    }

    auto zoom = std::make_shared<Zoom>();
    model->previewZoom().setView(zoom);
    // If the three commands reached the tiles, 200 would go to 250, back to 200 and then to the
    // default 150, so a size still at 200 shows that they did not.
    model->setTileSize(200);
    model->setPreviewID(7);
    model->zoomIn();
    model->zoomOut();
    model->defaultSize();
    // The two factors are reciprocal, so a step in followed by a step out returns the preview to
    // its scale.
    EXPECT_EQ(zoom->asked, (QList<double> {1.5, 2.0 / 3.0}));
    EXPECT_EQ(zoom->fitted, 1);
    EXPECT_EQ(model->tileSize(), 200) << "the tiles keep their size while a preview is open";
    // The preview ID is still set after the test drops its view, and that alone must keep the
    // commands from falling back to the tiles.
    zoom.reset();
    model->zoomIn();
    model->defaultSize();
    EXPECT_EQ(model->tileSize(), 200);
}
