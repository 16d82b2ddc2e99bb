// The model's derived values that views show: each one's signal fires when a field it reads
// changes its value, and neither when an unrelated field changes nor when the value computed again
// is the one announced last; a tile's signals follow the fields its values read.
#include "ModelFakes.h"
#include "Shots.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace modeltest;
using app::AppModel;

namespace {

// Ties the fakes together: the paired camera, the active one, the tracked one and the runner's
// nodes all have to use this same ID.
const QUuid camera("{aaaaaaaa-0000-0000-0000-000000000001}");

// Which of the derived values announced a change.
struct Announced {
    bool connection = false;
    bool activities = false;
    bool emptyGrids = false;
    bool selectionMarks = false;
    bool guide = false;
    // Compares all five flags, so a case fails on a signal too many as well as on one missing. An
    // expected value of {} means silence.
    friend bool operator==(const Announced&, const Announced&) = default;
};

// Lets a failed comparison print the flags by name; GoogleTest finds it through the argument's
// namespace.
std::ostream& operator<<(std::ostream& out, const Announced& a)
{
    return out << "connection " << a.connection << ", activities " << a.activities << ", empty grids " << a.emptyGrids
               << ", selection marks " << a.selectionMarks << ", guide " << a.guide;
}

struct Spies {
    // Listening starts at construction, so signals sent earlier, while a case is being prepared,
    // are not recorded.
    explicit Spies(AppModel* model)
        : connection(model, &AppModel::connectionStatusChanged), activities(model, &AppModel::activitiesChanged),
          emptyGrids(model, &AppModel::emptyGridsChanged), selectionMarks(model, &AppModel::selectionMarksChanged),
          guide(model, &AppModel::guideDonePagesChanged)
    {
    }

    Announced announced() const
    {
        // Filled by position, so the order has to match the fields of Announced.
        return Announced {connection.count() > 0, activities.count() > 0, emptyGrids.count() > 0,
                          selectionMarks.count() > 0, guide.count() > 0};
    }

    QSignalSpy connection;
    QSignalSpy activities;
    QSignalSpy emptyGrids;
    QSignalSpy selectionMarks;
    QSignalSpy guide;
};

TEST(DerivedValues, EachAnnouncesAChangeOfItsOwnValueOnly)
{
    using Step = std::function<void(ModelWorld&, AppModel&)>;
    // One change to the model or its fakes, with the signals it may cause. The values in announced
    // follow the field order: connection, activities, empty grids, selection marks, guide.
    struct Case {
        const char* name;
        Step before; // done before the spies listen
        Step step;
        Announced announced;
    };
    const Step nothing = [](ModelWorld&, AppModel&) {};
    const uint64_t a = kit::CameraItem::idFor(u"A");
    const Case cases[] = {
        {"the camera is wanted while off",
         nothing,
         [](ModelWorld& world, AppModel&) {
             // The fakes don't report by themselves: a case changes the nodes first and then calls
             // onStates(), so that the model reads the new ones.
             world.runtime->nodes[camera] = {{"用户", "WANT"}, {"相机", "OFF"}};
             world.runtime->onStates();
         },
         {true, false, true, false, false}},
        {"the runner reports the states it reported",
         nothing,
         [](ModelWorld& world, AppModel&) { world.runtime->onStates(); },
         {}},
        {"the status computed again is the same: connecting before and after a change of the step's node",
         [](ModelWorld& world, AppModel&) {
             world.runtime->nodes[camera] = {{"软件·连接", "USER_SESSION"}, {"软件·会话阶段", "OPEN"}};
             world.runtime->onStates();
         },
         [](ModelWorld& world, AppModel&) {
             // The node really changes, from OPEN to CLOSE, but the status made from it stays the
             // same. Announcing on each change of input instead of on a new value would fail here.
             world.runtime->nodes[camera] = {{"软件·连接", "USER_SESSION"}, {"软件·会话阶段", "CLOSE"}};
             world.runtime->onStates();
         },
         {}},
        {"the hotspot switch while the camera is not wanted",
         nothing,
         [](ModelWorld&, AppModel& model) { model.setAllowHotspot(!model.allowHotspot()); },
         {}},
        {"the hotspot switch while the camera is wanted and off",
         [](ModelWorld& world, AppModel& model) {
             // Set explicitly, so that the step is a real change whatever the switch starts as.
             model.setAllowHotspot(false);
             world.runtime->nodes[camera] = {{"用户", "WANT"}, {"相机", "OFF"}};
             world.runtime->onStates();
         },
         [](ModelWorld&, AppModel& model) { model.setAllowHotspot(true); },
         {true, false, false, false, false}},
        {"an unrelated field", nothing, [](ModelWorld&, AppModel& model) { model.setTileSize(220); }, {}},
        {"thumbnails are made",
         nothing,
         [](ModelWorld&, AppModel& model) { model.setMakingThumbnails(true); },
         {false, true, false, false, false}},
        {"the vault is checked",
         nothing,
         [](ModelWorld& world, AppModel&) {
             // The state goes in before the hook is called, because the hook passes no value with
             // it.
             world.archive->state = app::Archive::Health::checking;
             world.archive->hooks.onHealth();
         },
         {false, true, false, false, false}},
        {"the cloud engine reports no change",
         nothing,
         [](ModelWorld& world, AppModel&) { world.cloud->onProgress(); },
         {}},
        {"the cloud engine fetches a file",
         nothing,
         [](ModelWorld& world, AppModel&) {
             world.cloud->fetching = {"A.JPG"};
             world.cloud->onProgress();
         },
         {false, true, false, false, false}},
        {"a shot is selected",
         nothing,
         [a](ModelWorld&, AppModel& model) { model.setSelection({a}); },
         {false, false, false, true, false}},
        {"the selected shot becomes a favourite",
         [a](ModelWorld&, AppModel& model) { model.setSelection({a}); },
         [a](ModelWorld&, AppModel& model) {
             model.setMarks({{a, kit::PhotoMark {true, 0}}});
         },
         {false, false, false, true, false}},
        {"an unselected shot's rating changes",
         [a](ModelWorld&, AppModel& model) { model.setSelection({a}); },
         [](ModelWorld&, AppModel& model) {
             // The marks do change, but B is not in the selection, so what is shown for the
             // selected shot stays as it was.
             model.setMarks({{kit::CameraItem::idFor(u"B"), kit::PhotoMark {false, 3}}});
         },
         {}},
        {"a filter hides every shot",
         nothing,
         [](ModelWorld&, AppModel& model) {
             // The library's one shot has no rating in this case, so a minimum of 5 leaves the
             // grid empty.
             app::GalleryFilter filter;
             filter.minRating = 5;
             model.setFilter(filter);
         },
         {false, false, true, false, false}},
        {"the vault goes",
         nothing,
         [](ModelWorld&, AppModel& model) { model.setVault(nullptr); },
         {false, false, true, false, true}},
    };
    // Each case gets a world and model of its own, so no selection, filter or node carries over.
    // The world is declared first and therefore outlives the model that uses its fakes.
    for (const Case& c : cases) {
        ModelWorld world;
        world.cameras.cameras = {pairedCamera(camera, QStringLiteral("ILCE-7M4"), QStringLiteral("cam"))};
        world.cameras.active = camera;
        // Put into the index before the model is made, so that the model already holds the shot
        // when the spies start.
        world.index().addImported("A", QString(), wallClock(2024, 5, 1), wallClock(2024, 5, 1),
                                  {{kit::Version::still, "A.JPG", 5}});
        world.index().recordBackup("A", kit::Version::still, "A.JPG", 5);
        auto model = world.make();
        // Stops the test here if the shot did not load; the cases that select or hide it would
        // otherwise mean nothing.
        ASSERT_EQ(model->state().items.size(), 1) << c.name;
        world.runtime->tracked = {camera};
        c.before(world, *model);
        // Has to stand between before and step: any earlier and the preparation's own signals
        // would count as announced.
        const Spies spies(model.get());
        c.step(world, *model);
        EXPECT_EQ(spies.announced(), c.announced) << c.name;
    }
}

// Complements the table above, which records only whether a signal came: this counts the signals
// and reads the value from inside the handler.
TEST(DerivedValues, AChangeIsAnnouncedOnceWithTheValueReadAfterIt)
{
    ModelWorld world;
    world.cameras.cameras = {pairedCamera(camera, QStringLiteral("ILCE-7M4"), QStringLiteral("cam"))};
    world.cameras.active = camera;
    auto model = world.make();
    world.runtime->tracked = {camera};
    // Starts empty, so the comparisons below can't pass unless the handler ran.
    std::optional<app::Connection> heard;
    int heardCount = 0;
    QObject::connect(model.get(), &AppModel::connectionStatusChanged, [&] {
        // Read during the signal, which shows that the new value is already in place when
        // listeners are told.
        heard = model->connectionStatus();
        ++heardCount;
    });
    world.runtime->nodes[camera] = {{"软件·配对", "LOST"}};
    world.runtime->onStates();
    // The same report again brings no second signal, so the count stays at 1.
    world.runtime->onStates();
    EXPECT_EQ(heardCount, 1);
    EXPECT_EQ(heard, app::Connection::pairingLost());
    // A change back is a change too.
    world.runtime->nodes[camera] = {};
    // With its nodes emptied the camera is offline again. The value is compared with the one
    // announced last, so going back to an earlier one is announced too and the count becomes 2.
    world.runtime->onStates();
    EXPECT_EQ(heardCount, 2);
    EXPECT_EQ(heard, app::Connection::offline());
}

} // namespace
