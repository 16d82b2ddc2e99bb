// What stands in an empty grid, from the model's state: the guide without a vault, "Opening the
// vault…" while it opens, the pairing prompt without a camera (whatever the filter), the camera's
// status, "No Photos Yet", the no-match row and "No favorites yet", each with its symbol; Reset
// and Pair Camera act on the model.
#include "Brimstow/Gallery/EmptyState.h"

#include "Brimstow/Model/ModelFakes.h"
#include "Brimstow/Model/Shots.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using Content = app::EmptyState::Content;
using Nodes = QHash<QString, QString>;
using namespace modeltest;

const QUuid camera("{aaaaaaaa-0000-0000-0000-000000000001}");

struct Case {
    const char* name;
    int scope;
    bool vault;
    bool paired;
    Nodes nodes;
    std::optional<QString> failure;
    bool filtered;
    bool shots;
    bool favorite;
    Content content;
    QString message;
    QString symbol;
};

TEST(EmptyState, TheContentFollowsTheModel)
{
    const Nodes off {{"用户", "WANT"}, {"相机", "OFF"}};
    const Nodes found {{"用户", "WANT"}, {"相机", "ON"}, {"局域网", "FOUND"}, {"传输链路", "UP_AP"}};
    const Nodes lost {{"软件·配对", "LOST"}};
    const Nodes connected {{"软件·连接", "USER_SESSION"}, {"软件·会话阶段", "WORK"}};
    const QString heart = "heart", cameraSymbol = "camera", photos = "photo.on.rectangle.angled";
    const Case cases[] = {
        {"favourites, default filter", 0, true, true, {}, {}, false, true, true, Content::NoFavorites, "", heart},
        {"favourites, filtered, no favourite",
         0,
         true,
         true,
         {},
         {},
         true,
         true,
         false,
         Content::NoFavorites,
         "",
         heart},
        {"favourites, filtered, a favourite", 0, true, true, {}, {}, true, true, true, Content::NoMatch, "", heart},
        {"favourites without a vault", 0, false, true, {}, {}, false, false, false, Content::NoFavorites, "", heart},
        {"no vault, even while a camera connects",
         1,
         false,
         true,
         found,
         {},
         false,
         false,
         false,
         Content::Guide,
         "",
         cameraSymbol},
        {"no camera, a filter hiding every shot",
         1,
         true,
         false,
         {},
         {},
         true,
         true,
         false,
         Content::Pairing,
         "",
         cameraSymbol},
        {"waking", 1, true, true, found, {}, false, false, false, Content::Status, "Waking camera…", cameraSymbol},
        {"switched off",
         1,
         true,
         true,
         off,
         {},
         false,
         false,
         false,
         Content::Status,
         "Switch the camera on to connect.",
         cameraSymbol},
        {"failed, several lines",
         1,
         true,
         true,
         {{"相机", "SLEEP"}},
         "No answer.\nTry again.",
         false,
         false,
         false,
         Content::Status,
         "No answer.\nTry again.",
         cameraSymbol},
        {"pairing lost",
         1,
         true,
         true,
         lost,
         {},
         false,
         false,
         false,
         Content::Status,
         "This camera needs to be paired again.",
         cameraSymbol},
        {"connected, filtered, shots",
         1,
         true,
         true,
         connected,
         {},
         true,
         true,
         false,
         Content::NoMatch,
         "",
         cameraSymbol},
        {"offline, filtered, no shots", 1, true, true, {}, {}, true, false, false, Content::NoPhotos, "", photos},
        {"offline, default filter", 1, true, true, {}, {}, false, true, false, Content::NoPhotos, "", photos},
    };
    for (const Case& c : cases) {
        ModelWorld world;
        world.withVault = c.vault;
        if (c.paired) {
            world.cameras.cameras = {pairedCamera(camera, QStringLiteral("ILCE-7M4"), QStringLiteral("cam"))};
            world.cameras.active = camera;
        }
        if (c.shots) {
            world.index().addImported("A", QString(), wallClock(2024, 5, 1), wallClock(2024, 5, 1),
                                      {{kit::Version::still, "A.JPG", 5}});
            world.index().recordBackup("A", kit::Version::still, "A.JPG", 5);
        }
        auto model = world.make();
        ASSERT_EQ(model->state().items.size(), c.shots ? 1 : 0) << c.name;
        if (c.favorite)
            model->setMarks({{model->state().items[0].id, kit::PhotoMark {true, 0}}});
        world.runtime->nodes[camera] = c.nodes;
        world.runtime->tracked = {camera};
        if (c.failure)
            world.runtime->failures[camera] = *c.failure;
        if (c.filtered) {
            app::GalleryFilter filter;
            filter.minRating = 5;
            model->setFilter(filter);
        }
        app::EmptyState empty;
        empty.setModel(model.get());
        empty.setScope(c.scope);
        EXPECT_EQ(empty.content(), c.content) << c.name;
        EXPECT_EQ(empty.message(), c.message) << c.name;
        EXPECT_EQ(empty.symbol(), c.symbol) << c.name;
    }
}

TEST(EmptyState, TheStatusFollowsTheHotspotSwitch)
{
    // A camera the user wants that is not switched on waits for it, unless its own Wi-Fi may be
    // used; the switch alone changes what the empty grid says.
    ModelWorld world;
    world.cameras.cameras = {pairedCamera(camera, QStringLiteral("ILCE-7M4"), QStringLiteral("cam"))};
    world.cameras.active = camera;
    auto model = world.make();
    world.runtime->nodes[camera] = {{"用户", "WANT"}, {"相机", "OFF"}};
    world.runtime->tracked = {camera};
    app::EmptyState empty;
    empty.setModel(model.get());
    model->setAllowHotspot(false);
    ASSERT_EQ(empty.message(), "Switch the camera on to connect.");
    QSignalSpy changed(&empty, &app::EmptyState::contentChanged);
    model->setAllowHotspot(true);
    EXPECT_GE(changed.count(), 1);
    EXPECT_EQ(empty.message(), "Waking camera…");
}

// While the vault is found, taken and read for the first time its grid says so, whatever it will
// say next; the grid of a working copy that already holds shots shows them meanwhile. Once the
// session's opening ends and the library is read again, the grid shows what the vault holds.
TEST(EmptyState, WhileTheVaultOpensItSaysSo)
{
    struct Case {
        const char* name;
        bool paired;
        bool shots;
        bool shownAfter;
        Content after;
    };
    const Case cases[] = {
        {"no camera, an empty vault", false, false, true, Content::Pairing},
        {"no camera, shots in the vault's index", false, true, false, Content::Pairing},
        {"a camera, an empty vault", true, false, true, Content::NoPhotos},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ModelWorld world;
        world.vaultOpening = true;
        if (c.paired)
            world.cameras.cameras = {pairedCamera(camera, QStringLiteral("ILCE-7M4"), QStringLiteral("cam"))};
        auto model = world.make();
        app::EmptyState empty;
        empty.setModel(model.get());
        EXPECT_TRUE(empty.shown());
        EXPECT_EQ(empty.content(), Content::Opening);
        EXPECT_EQ(empty.symbol(), "camera");
        EXPECT_TRUE(empty.message().isEmpty());

        // What the vault holds comes in while it opens: the grid shows it, or it still opens.
        if (c.shots) {
            world.index().addImported("A", QString(), wallClock(2024, 5, 1), wallClock(2024, 5, 1),
                                      {{kit::Version::still, "A.JPG", 5}});
            world.index().recordBackup("A", kit::Version::still, "A.JPG", 5);
            QSignalSpy listed(model.get(), &app::AppModel::listingsChanged);
            world.archive->hooks.onChange();
            ASSERT_TRUE(listed.wait(5000));
            EXPECT_FALSE(empty.shown());
        }
        EXPECT_EQ(empty.content(), Content::Opening);

        QSignalSpy contentChanged(&empty, &app::EmptyState::contentChanged);
        QSignalSpy opened(model.get(), &app::AppModel::vaultOpeningChanged);
        world.archive->stillOpening = false;
        world.archive->hooks.onOpened();
        ASSERT_TRUE(opened.wait(5000));
        EXPECT_FALSE(model->state().vaultOpening);
        EXPECT_EQ(empty.shown(), c.shownAfter);
        EXPECT_EQ(empty.content(), c.after);
        EXPECT_GE(contentChanged.count(), 1);
    }

    // A session that is not opening (a vault already read) never says so.
    ModelWorld world;
    auto model = world.make();
    app::EmptyState empty;
    empty.setModel(model.get());
    EXPECT_FALSE(model->state().vaultOpening);
    EXPECT_EQ(empty.content(), Content::Pairing);
}

// A first read that ends with an error the reload lets through still ends the opening: the grid
// does not say "Opening the vault…" for ever.
TEST(EmptyState, AFirstReadThatThrowsStillEndsTheOpening)
{
    ModelWorld world;
    world.vaultOpening = true;
    auto model = world.make();
    app::EmptyState empty;
    empty.setModel(model.get());
    ASSERT_EQ(empty.content(), Content::Opening);
    struct Interrupted {};
    world.libraryRead = [] { throw Interrupted {}; };
    QSignalSpy opened(model.get(), &app::AppModel::vaultOpeningChanged);
    world.archive->stillOpening = false;
    world.archive->hooks.onOpened();
    ASSERT_TRUE(opened.wait(5000));
    EXPECT_FALSE(model->state().vaultOpening);
    EXPECT_EQ(empty.content(), Content::Pairing);
}

TEST(EmptyState, ResetOpensTheFilterAndPairCameraAsksTheModel)
{
    ModelWorld world;
    world.cameras.cameras = {pairedCamera(camera, QStringLiteral("ILCE-7M4"), QStringLiteral("cam"))};
    auto model = world.make();
    app::GalleryFilter filter;
    filter.minRating = 3;
    model->setFilter(filter);
    app::EmptyState empty;
    empty.setModel(model.get());
    QSignalSpy changed(&empty, &app::EmptyState::shownChanged);
    empty.reset();
    EXPECT_EQ(model->state().filter, app::GalleryFilter());
    EXPECT_GE(changed.count(), 1);
    empty.pairCamera();
    EXPECT_TRUE(model->state().showManage);
    EXPECT_EQ(model->state().manageTab, app::ManageTab::devices);
}

} // namespace
