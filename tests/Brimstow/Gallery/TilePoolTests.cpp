// The grid's tile rows: which rows and roles a change of the model announces (only the drawn rows
// whose values it changed, and only those values), a row not drawn announced once it is drawn,
// and a reused row holding its new shot's values before it is drawn.
#include "Brimstow/Gallery/TilePool.h"
#include "Brimstow/Model/AppModel.h"

#include "Brimstow/Model/ModelFakes.h"
#include "Brimstow/Model/Shots.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

namespace {

using namespace modeltest;

// One dataChanged of one row: the row and the names of the roles.
struct Announced {
    int row = 0;
    std::set<QByteArray> roles;
    friend bool operator==(const Announced&, const Announced&) = default;
};

std::ostream& operator<<(std::ostream& out, const Announced& announced)
{
    out << "row " << announced.row << ":";
    for (const QByteArray& role : announced.roles)
        out << ' ' << role.toStdString();
    return out;
}

// What the pool announced since `spy` began, one entry per row of each dataChanged.
std::vector<Announced> announced(const QSignalSpy& spy, const app::SlotPool& pool)
{
    const QHash<int, QByteArray> names = pool.roleNames();
    std::vector<Announced> all;
    for (const QList<QVariant>& signal : spy) {
        std::set<QByteArray> roles;
        for (int role : signal.at(2).value<QList<int>>())
            roles.insert(names.value(role));
        for (int row = signal.at(0).toModelIndex().row(); row <= signal.at(1).toModelIndex().row(); ++row)
            all.push_back(Announced {row, roles});
    }
    return all;
}

QVariant valueOf(const app::SlotPool& pool, int row, const QByteArray& name)
{
    return pool.data(pool.index(row), pool.roleNames().key(name));
}

const uint64_t a = kit::CameraItem::idFor(u"A");
const uint64_t b = kit::CameraItem::idFor(u"B");

QString keyOf(uint64_t id)
{
    return QString::number(id);
}

std::unique_ptr<app::AppModel> modelOfTwoShots(ModelWorld& world)
{
    for (const QString key : {"A", "B"}) {
        world.index().addImported(key, QString(), wallClock(2024, 5, 1), wallClock(2024, 5, 1),
                                  {{kit::Version::still, key + ".JPG", 1000}});
        world.index().recordBackup(key, kit::Version::still, key + ".JPG", 1000);
    }
    auto model = world.make();
    EXPECT_EQ(model->state().items.size(), 2);
    return model;
}

TEST(TilePool, AChangeOfTheModelIsAnnouncedForTheRowsAndRolesItChanges)
{
    ModelWorld world;
    auto model = modelOfTwoShots(world);
    model->setQueue({{a, {kit::Version::still}}, {b, {kit::Version::still}}});
    model->setCurrent(app::ActiveDownload {a, "A", 100, 1000});

    using Step = std::function<void(app::AppModel&)>;
    struct Case {
        const char* name;
        Step step;
        std::vector<Announced> expected; // row 0 shows A, row 1 shows B
    };
    const Case cases[] = {
        {"a progress report of the running download",
         [](app::AppModel& m) { m.editCurrent([](app::ActiveDownload& d) { d.received = 500; }); },
         {{0, {"fraction", "percentText"}}}},
        {"a progress report that changes no value shown",
         [](app::AppModel& m) { m.editCurrent([](app::ActiveDownload&) {}); },
         {}},
        {"the other shot becomes a favourite",
         [](app::AppModel& m) {
             m.setMarks({{b, kit::PhotoMark {true, 0}}});
         },
         {{1, {"favorite"}}}},
        {"the other shot is selected", [](app::AppModel& m) { m.setSelection({b}); }, {{1, {"selected"}}}},
        {"the select mode, which every tile shows",
         [](app::AppModel& m) { m.setSelectMode(true); },
         {{0, {"selectMode"}}, {1, {"selectMode"}}}},
        {"the download finishes and the other one starts",
         [](app::AppModel& m) {
             m.setQueue({{b, {kit::Version::still}}});
             m.setCurrent(app::ActiveDownload {b, "B", 0, 1000});
         },
         {{0, {"status", "fraction", "percentText"}}, {1, {"status"}}}},
        {"an unrelated field", [](app::AppModel& m) { m.setShowDisplay(true); }, {}},
    };
    for (const Case& c : cases) {
        app::TilePool pool;
        pool.setModel(model.get());
        pool.draw({keyOf(a), keyOf(b)});
        pool.place({{a, {0, 0}}, {b, {100, 0}}});
        ASSERT_EQ(pool.rowCount(), 2);
        ASSERT_EQ(valueOf(pool, 0, "shotId").toString(), keyOf(a));
        QSignalSpy changed(&pool, &QAbstractItemModel::dataChanged);
        c.step(*model);
        // Each change once: a model signal that changes nothing shown announces nothing.
        std::vector<Announced> merged;
        for (const Announced& one : announced(changed, pool)) {
            auto same =
                std::find_if(merged.begin(), merged.end(), [&](const Announced& m) { return m.row == one.row; });
            if (same == merged.end())
                merged.push_back(one);
            else
                same->roles.insert(one.roles.begin(), one.roles.end());
        }
        EXPECT_EQ(merged, c.expected) << c.name;
        EXPECT_EQ(announced(changed, pool).size(), c.expected.size()) << c.name;
        // Back to where the next case starts.
        model->setSelectMode(false);
        model->setMarks({});
        model->setSelection({});
        model->setQueue({{a, {kit::Version::still}}, {b, {kit::Version::still}}});
        model->setCurrent(app::ActiveDownload {a, "A", 100, 1000});
    }
}

TEST(TilePool, ARowNotDrawnIsAnnouncedOnlyOnceDrawnAndOnlyWhatChanged)
{
    ModelWorld world;
    auto model = modelOfTwoShots(world);
    app::TilePool pool;
    pool.setModel(model.get());
    pool.draw({keyOf(a)});
    pool.place({{a, {0, 0}}});
    pool.draw({});
    QSignalSpy changed(&pool, &QAbstractItemModel::dataChanged);
    model->setMarks({{a, kit::PhotoMark {true, 2}}});
    model->setMarks({{a, kit::PhotoMark {true, 3}}});
    EXPECT_TRUE(announced(changed, pool).empty());

    EXPECT_EQ(valueOf(pool, 0, "rating").toInt(), 0) << "not drawn, not computed";
    // Drawn: its values first, then that it is drawn.
    pool.draw({keyOf(a)});
    EXPECT_EQ(announced(changed, pool), (std::vector<Announced> {{0, {"favorite", "rating"}}, {0, {"drawn"}}}));
    EXPECT_EQ(valueOf(pool, 0, "rating").toInt(), 3);
    // Hidden and drawn again with nothing changed meanwhile: only that it is drawn.
    changed.clear();
    pool.draw({});
    model->setShowDisplay(true);
    pool.draw({keyOf(a)});
    EXPECT_EQ(announced(changed, pool), (std::vector<Announced> {{0, {"drawn"}}, {0, {"drawn"}}}));
    // A change undone before the row is drawn again leaves it as it was announced.
    changed.clear();
    pool.draw({});
    model->setMarks({{a, kit::PhotoMark {false, 3}}});
    model->setMarks({{a, kit::PhotoMark {true, 3}}});
    pool.draw({keyOf(a)});
    EXPECT_EQ(announced(changed, pool), (std::vector<Announced> {{0, {"drawn"}}, {0, {"drawn"}}}));
}

// The grid's order: the drawn set first, then the rows placed. A row handed another shot
// announces the shot, then its values, then that it is drawn, so a view never draws the previous
// shot's values for the new one; one handed it while not drawn gets its values when drawn.
TEST(TilePool, AReusedRowHoldsItsNewShotsValuesBeforeItIsDrawn)
{
    ModelWorld world;
    auto model = modelOfTwoShots(world);
    model->setMarks({{b, kit::PhotoMark {true, 4}}});
    model->setSelection({a});
    for (const bool drawnAsHanded : {true, false}) {
        app::TilePool pool;
        pool.setModel(model.get());
        pool.draw({keyOf(a)});
        pool.place({{a, {0, 0}}});
        ASSERT_TRUE(valueOf(pool, 0, "selected").toBool());

        // What the row holds whenever it is announced as drawn.
        std::vector<std::pair<QString, std::pair<int, bool>>> drawnWith;
        const int drawnRole = pool.roleNames().key("drawn");
        QObject::connect(&pool, &QAbstractItemModel::dataChanged, &pool,
                         [&](const QModelIndex& top, const QModelIndex&, const QList<int>& roles) {
                             if (roles.contains(drawnRole) && valueOf(pool, top.row(), "drawn").toBool())
                                 drawnWith.push_back({valueOf(pool, top.row(), "shotId").toString(),
                                                      {valueOf(pool, top.row(), "rating").toInt(),
                                                       valueOf(pool, top.row(), "selected").toBool()}});
                         });
        QSignalSpy changed(&pool, &QAbstractItemModel::dataChanged);
        pool.draw(drawnAsHanded ? QSet<QString> {keyOf(b)} : QSet<QString>());
        pool.place({{b, {0, 0}}});
        ASSERT_EQ(pool.rowCount(), 1) << "the row is reused";
        if (!drawnAsHanded)
            pool.draw({keyOf(b)});
        const std::vector<Announced> all = announced(changed, pool);
        const auto at = [&](const QByteArray& role) {
            return std::find_if(all.begin(), all.end(), [&](const Announced& one) { return one.roles.count(role); })
                - all.begin();
        };
        EXPECT_LT(at("shotId"), at("rating")) << drawnAsHanded;
        EXPECT_LT(at("rating"), qsizetype(all.size())) << drawnAsHanded;
        ASSERT_EQ(drawnWith.size(), 1u) << drawnAsHanded;
        EXPECT_EQ(drawnWith.front().first, keyOf(b)) << drawnAsHanded;
        EXPECT_EQ(drawnWith.front().second, std::pair(4, false)) << drawnAsHanded;
    }
}

} // namespace
