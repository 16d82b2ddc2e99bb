#include "ModelFakes.h"
#include "Shots.h"

#include "Brimstow/Model/DaySections.h"
#include "Brimstow/Model/GallerySort.h"
#include "Brimstow/Model/LocalTimes.h"

#include "support/QtPrinters.h"
#include "support/RunTask.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <random>

using namespace modeltest;
using app::AppModel;
using app::GalleryFilter;
using app::ModelState;
using app::Scope;
using kit::Version;

namespace {

// What a reload publishes, taken from the model's state for comparing two reloads.
struct Published {
    QList<kit::CameraItem> items;
    QList<int64_t> localTimes;
    app::ShotsByID byID;
    QHash<uint64_t, std::map<Version, QString>> waiting;
    QHash<uint64_t, app::Versions> synced;
    QHash<uint64_t, kit::ShotInfo> shotInfo;
    QHash<uint64_t, kit::PhotoMark> marks;
    QSet<QString> linkedPaths;
    uint64_t cardBytes = 0;
    int cardFiles = 0;
    app::MonthCounts monthCounts;
    std::map<Scope, app::Listing> listings;
    std::optional<app::Facets> facets;
    app::ShotStats shotStats;
    QStringList libraryModels;

    static Published of(const ModelState& state)
    {
        return {state.items,       state.localTimes, state.byID,        state.waiting,   state.synced,
                state.shotInfo,    state.marks,      state.linkedPaths, state.cardBytes, state.cardFiles,
                state.monthCounts, state.listings,   state.facets,      state.shotStats, state.libraryModels};
    }
    friend bool operator==(const Published&, const Published&) = default;
};

// A folder vault whose index is written the ways this process writes it, and once in a while by
// another connection; the vault holds a file at every recorded path.
struct ReloadWorld {
    ModelWorld world;
    QString vault = world.dir.filePath(QStringLiteral("vault"));
    std::unique_ptr<AppModel> model;

    ReloadWorld()
    {
        QDir().mkpath(vault);
        world.cameras.cameras.push_back(pairedCamera(QUuid("{aaaaaaaa-0000-0000-0000-000000000001}"),
                                                     QStringLiteral("ILCE-7M4"), QStringLiteral("cam")));
        world.cameras.active = world.cameras.cameras.front().id();
    }

    void start()
    {
        model = world.make();
        world.archive->folder = vault;
        reload();
    }

    kit::LibraryDatabase& index() { return world.index(); }

    void place(const QString& path)
    {
        QFile file(vault + QLatin1Char('/') + path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }

    void reload()
    {
        runTask([&] { return model->reloadLibrary(); });
    }

    // A commit by another connection to the index: the next reload cannot tell what changed.
    void writeElsewhere(const std::function<void(kit::LibraryDatabase&)>& write)
    {
        kit::LibraryDatabase other(index().sql().path());
        write(other);
        other.close();
    }

    // What the model keeps beside its shots for the passes over all of them (the marks by position,
    // the default filter's listings) shows what the same made afresh from them shows.
    void expectKeptPassesFit(const char* after)
    {
        const ModelState& state = model->state();
        ASSERT_TRUE(state.markColumn && state.markColumn->isFor(state.items, state.marks)) << after;
        QList<qsizetype> hearted;
        for (qsizetype position = 0; position < state.items.size(); ++position) {
            const kit::PhotoMark mark = state.marks.value(state.items[position].id);
            EXPECT_EQ(state.markColumn->at(position), mark) << after << ": position " << position;
            if (mark.favorite)
                hearted.append(position);
        }
        const auto afresh = [&](app::ShownShots shots) {
            app::arrange(shots, state.sortOrder);
            return app::buildDaySections(shots, app::localTimes(state.items));
        };
        const bool ordered = state.everyShotOrder == state.sortOrder;
        if (ordered && state.everyShot && state.everyShot->shown.isInto(state.items)) {
            EXPECT_EQ(*state.everyShot, afresh(app::ShownShots(state.items))) << after;
        }
        if (ordered && state.everyFavorite && state.everyFavorite->shown.isInto(state.items)
            && state.everyFavoriteMarks.isSharedWith(state.marks)) {
            EXPECT_EQ(*state.everyFavorite, afresh(app::ShownShots(state.items, hearted))) << after;
        }
    }

    // Another whole read of the library, compared with what the model holds now.
    void expectSameAsWholeRead(const char* after)
    {
        expectKeptPassesFit(after);
        const Published patched = Published::of(model->state());
        writeElsewhere([](kit::LibraryDatabase& other) {
            other.sql().run(QStringLiteral("INSERT OR REPLACE INTO meta (key, value) VALUES ('touch', ?)"),
                            {kit::LibraryDatabase::nowMicroseconds()});
        });
        reload();
        const Published whole = Published::of(model->state());
        EXPECT_EQ(patched.items, whole.items) << after;
        EXPECT_EQ(patched.byID, whole.byID) << after;
        EXPECT_EQ(patched.waiting, whole.waiting) << after;
        EXPECT_EQ(patched.synced, whole.synced) << after;
        EXPECT_EQ(patched.shotInfo, whole.shotInfo) << after;
        EXPECT_EQ(patched.marks, whole.marks) << after;
        EXPECT_EQ(patched.linkedPaths, whole.linkedPaths) << after;
        EXPECT_TRUE(patched == whole) << after; // and what is derived from them
    }
};

QString keyOf(int n)
{
    return QStringLiteral("%1-DSC%2").arg(wallClock(2024, 1 + n % 12, 1 + n % 28)).arg(n, 5, 10, QLatin1Char('0'));
}

} // namespace

// After every sequence of writes and reloads, a reload that patched what it published before by the
// changed shots holds what a whole read of the library gives: the shots, their maps, and what the
// listings, facets and statistics make of them.
TEST(LibraryReload, PatchesMatchAWholeReadAfterRandomWrites)
{
    ReloadWorld w;
    std::mt19937 random(20240501);
    auto pick = [&](int count) { return int(random() % uint32_t(count)); };
    constexpr int keys = 40;
    // A key of a shot the index holds, for the writes that need one; another key for the rest.
    auto known = [&]() -> QString {
        QList<QString> held = w.index().itemKeys().values();
        std::sort(held.begin(), held.end()); // the set's order changes from run to run
        return held.isEmpty() ? keyOf(0) : held[pick(int(held.size()))];
    };
    for (int n = 0; n < 12; ++n) {
        const QString key = keyOf(n);
        w.index().addImported(key, QStringLiteral("cam"), wallClock(2024, 1, 1) + n, wallClock(2024, 1, 1) + n,
                              {{Version::still, key + QStringLiteral(".JPG"), 5}});
        w.index().recordBackup(key, Version::still, key + QStringLiteral(".JPG"), 5);
        w.place(key + QStringLiteral(".JPG"));
    }
    w.start();

    const QStringList lenses {"FE 24-70mm F2.8 GM II", "FE 85mm F1.4 GM", "FE 20mm F1.8 G"};
    const QList<std::pair<const char*, std::function<void(const QString& key)>>> writes {
        {"import",
         [&](const QString& key) {
             const uint64_t local = wallClock(2023 + pick(2), 1 + pick(12), 1 + pick(28), pick(24));
             w.index().addImported(key, pick(2) ? QStringLiteral("cam") : QString(), local, local,
                                   {{Version::still, key + QStringLiteral(".JPG"), uint64_t(1 + pick(9))},
                                    {Version::raw, key + QStringLiteral(".ARW"), 9}});
             w.index().recordBackup(key, Version::still, key + QStringLiteral(".JPG"), 5);
             w.place(key + QStringLiteral(".JPG"));
         }},
        {"import", nullptr}, // as likely as two other writes, so that the library keeps growing
        {"card listing",
         [&](const QString& key) {
             const uint64_t local = wallClock(2024, 6, 1 + pick(28), pick(24));
             w.index().recordCardShot(key, QStringLiteral("cam"),
                                      shot(key, local, {{Version::raw, "DSC.ARW", uint64_t(1000 + pick(9))}}));
         }},
        // Into the day before or after, between the shot's neighbours in the order where the
        // times leave room: the same place in the order, another day.
        {"retimed",
         [&](const QString& key) {
             constexpr int64_t day = 86'400'000;
             const QList<kit::CameraItem> order = w.index().allItems();
             const auto held = std::find_if(order.cbegin(), order.cend(),
                                            [&](const kit::CameraItem& shot) { return shot.key == key; });
             if (held == order.cend())
                 return;
             const int64_t time = int64_t(held->localTime());
             const int64_t newer = held == order.cbegin() ? INT64_MAX : int64_t((held - 1)->localTime());
             const int64_t older = held + 1 == order.cend() ? 0 : int64_t((held + 1)->localTime());
             const int64_t dayBefore = time - time % day - 1;
             const int64_t dayAfter = time - time % day + day;
             int64_t moved = pick(2) ? time + day : time - day;
             if (older < dayBefore)
                 moved = dayBefore;
             else if (dayAfter < newer)
                 moved = dayAfter;
             w.index().recordCardShot(key, QStringLiteral("cam"),
                                      shot(key, uint64_t(moved), {{Version::raw, "DSC.ARW", 1000}}));
         }},
        // Listed by another camera's card at the shot's own time: it leaves the active camera's
        // card totals, or joins them when it comes back.
        {"other card",
         [&](const QString& key) {
             if (const std::optional<kit::CameraItem> held = w.index().item(key))
                 w.index().recordCardShot(key, pick(2) ? QStringLiteral("other") : QStringLiteral("cam"),
                                          shot(key, held->localTime(), {{Version::raw, "DSC.ARW", 3000}}));
         }},
        // A clip at the shot's own time: the same place in the order, another kind of shot.
        {"clip listed",
         [&](const QString& key) {
             if (const std::optional<kit::CameraItem> held = w.index().item(key))
                 w.index().recordCardShot(key, QStringLiteral("cam"),
                                          shot(key, held->localTime(), {{Version::video, "C0001.MP4", 2000}}));
         }},
        {"off the card", [&](const QString&) { w.index().markOffCard(QStringLiteral("cam"), {keyOf(pick(keys))}); }},
        {"download",
         [&](const QString& key) {
             w.index().recordBackup(key, Version::raw, key + QStringLiteral(".ARW"), 9);
             w.place(key + QStringLiteral(".ARW"));
         }},
        {"linked download",
         [&](const QString& key) {
             w.index().recordBackup(key, Version::raw, key + QStringLiteral(".ARW"), 9);
             QFile::remove(w.vault + QLatin1Char('/') + key + QStringLiteral(".ARW"));
             QFile::link(w.world.dir.filePath(QStringLiteral("app.sqlite")),
                         w.vault + QLatin1Char('/') + key + QStringLiteral(".ARW"));
         }},
        {"version deleted", [&](const QString& key) { w.index().forgetVersion(key, Version::still); }},
        {"shots deleted",
         [&](const QString& key) {
             w.index().removeItems({key, keyOf(pick(keys))});
         }},
        {"heart", [&](const QString& key) { w.index().setFavorite({key}, pick(2)); }},
        {"rating",
         [&](const QString& key) {
             w.index().setRating({key, known()}, pick(6));
         }},
        {"shot info",
         [&](const QString& key) {
             kit::ShotInfo info;
             info.model = QStringLiteral("ILCE-7M4");
             info.lens = lenses[pick(3)];
             info.aperture = 1.4 + pick(8);
             info.iso = 100 << pick(6);
             w.index().saveShotInfo(info, key);
         }},
        {"upload waiting",
         [&](const QString& key) {
             const QString path = key + QStringLiteral(".HIF");
             w.world.appDatabase->addUploads({{path, 7, key, Version::still}});
             w.place(path);
         }},
        {"upload done",
         [&](const QString&) {
             const QList<kit::AppDatabase::Upload> uploads = w.world.appDatabase->pendingUploads();
             if (!uploads.isEmpty())
                 w.world.appDatabase->removeUpload(uploads[pick(int(uploads.size()))].path);
         }},
        {"superseded", [&](const QString& key) { w.index().supersede(key, known()); }},
        {"written by another connection",
         [&](const QString& key) {
             w.writeElsewhere([&](kit::LibraryDatabase& other) { other.setRating({key}, 1 + pick(5)); });
         }},
    };
    // The writes that make a shot take any key; the others a shot's the index holds.
    const QSet<QString> making {"import", "card listing", "shots deleted", "upload waiting"};
    // The writes since the last whole read: between two whole reads the model patches what earlier
    // patches published, one to three reloads in a row.
    QStringList done;
    for (int round = 0; round < 60; ++round) {
        const int count = 1 + pick(4);
        for (int n = 0; n < count; ++n) {
            auto [name, write] = writes[pick(int(writes.size()))];
            if (!write)
                write = writes.front().second;
            const QString key = making.contains(QString::fromLatin1(name)) ? keyOf(pick(keys)) : known();
            if (QString::fromLatin1(name) == QStringLiteral("import") && w.index().itemKeys().contains(key))
                continue;
            write(key);
            done.append(QString::fromLatin1(name));
        }
        // Now and then a filter holds the listings the reload makes.
        if (round % 7 == 3) {
            GalleryFilter lens;
            lens.lenses = {lenses[pick(3)]};
            w.model->setFilter(lens);
        } else if (round % 7 == 1) {
            GalleryFilter rated;
            rated.minRating = 2;
            w.model->setFilter(rated);
        } else if (round % 7 == 5) {
            w.model->setFilter(GalleryFilter {});
        }
        w.reload();
        done.append(QStringLiteral("reload"));
        if (pick(3) != 0 && round != 59)
            continue;
        w.expectSameAsWholeRead(qPrintable(QStringLiteral("round %1: ").arg(round) + done.join(QStringLiteral(", "))));
        if (testing::Test::HasFailure())
            break;
        done.clear();
    }
    EXPECT_GT(w.model->state().items.size(), 5);
}

// A reload after this process's writes looks at the paths of the changed shots only, so a link
// made behind the model's back at another shot's path shows at the next whole read: one after a
// write by another connection, which a patch cannot tell apart.
TEST(LibraryReload, LooksAtTheChangedShotsPathsOnlyUntilAnotherConnectionWrites)
{
    ReloadWorld w;
    for (const char* key : {"A", "B"}) {
        w.index().addImported(key, QString(), wallClock(2024, 5, 1), wallClock(2024, 5, 1),
                              {{Version::still, QString(key) + QStringLiteral(".JPG"), 5}});
        w.index().recordBackup(key, Version::still, QString(key) + QStringLiteral(".JPG"), 5);
        w.place(QString(key) + QStringLiteral(".JPG"));
    }
    w.start();
    ASSERT_EQ(w.model->state().items.size(), 2);
    ASSERT_TRUE(w.model->state().linkedPaths.isEmpty());

    QFile::remove(w.vault + QStringLiteral("/A.JPG"));
    ASSERT_TRUE(QFile::link(w.world.dir.filePath(QStringLiteral("app.sqlite")), w.vault + QStringLiteral("/A.JPG")));
    w.index().setFavorite({QStringLiteral("B")}, true);
    w.reload();
    EXPECT_TRUE(w.model->state().marks.value(kit::CameraItem::idFor(u"B")).favorite);
    EXPECT_TRUE(w.model->state().linkedPaths.isEmpty());

    w.writeElsewhere([](kit::LibraryDatabase& other) { other.setRating({QStringLiteral("A")}, 2); });
    w.reload();
    EXPECT_EQ(w.model->state().marks.value(kit::CameraItem::idFor(u"A")).rating, 2);
    EXPECT_EQ(w.model->state().linkedPaths, QSet<QString> {"A.JPG"});
}

// A reload after a download keeps the photo information and the marks, which no changed shot
// differs in, as they were, shared rather than copied: for a large library each copy of a map
// costs more than the whole patch.
TEST(LibraryReload, APatchKeepsTheMapsNoChangedShotDiffersIn)
{
    ReloadWorld w;
    for (const char* key : {"A", "B"}) {
        w.index().addImported(key, QString(), wallClock(2024, 5, 1), wallClock(2024, 5, 1),
                              {{Version::still, QString(key) + QStringLiteral(".JPG"), 5},
                               {Version::raw, QString(key) + QStringLiteral(".ARW"), 9}});
        w.index().recordBackup(key, Version::still, QString(key) + QStringLiteral(".JPG"), 5);
        w.place(QString(key) + QStringLiteral(".JPG"));
    }
    kit::ShotInfo info;
    info.lens = QStringLiteral("FE 85mm F1.4 GM");
    w.index().saveShotInfo(info, QStringLiteral("A"));
    w.index().setRating({QStringLiteral("A"), QStringLiteral("B")}, 4);
    w.start();
    const uint64_t a = kit::CameraItem::idFor(u"A");
    const QHash<uint64_t, kit::ShotInfo> shotInfo = w.model->state().shotInfo;
    const QHash<uint64_t, kit::PhotoMark> marks = w.model->state().marks;
    const QHash<uint64_t, app::Versions> synced = w.model->state().synced;
    ASSERT_EQ(shotInfo.size(), 1);
    ASSERT_EQ(marks.size(), 2);

    w.index().recordBackup(QStringLiteral("A"), Version::raw, QStringLiteral("A.ARW"), 9);
    w.place(QStringLiteral("A.ARW"));
    w.reload();
    const ModelState& state = w.model->state();
    EXPECT_EQ(state.synced.value(a), (app::Versions {Version::still, Version::raw}));
    EXPECT_FALSE(state.synced.isSharedWith(synced));
    EXPECT_TRUE(state.shotInfo.isSharedWith(shotInfo));
    EXPECT_TRUE(state.marks.isSharedWith(marks));
}

// A patch under a filter gives the listings, facets and card totals a whole read gives, whether it
// keeps what it published before (a download that changes nothing the filter reads) or must count
// again: a shot that leaves or joins the filter, the last shot of a lens, a shot that goes to
// another camera's card or another day.
TEST(LibraryReload, APatchUnderAFilterGivesWhatAWholeReadGives)
{
    const QString wide = QStringLiteral("FE 24-70mm F2.8 GM II");
    const QString portrait = QStringLiteral("FE 85mm F1.4 GM");
    GalleryFilter byPortrait;
    byPortrait.lenses = {portrait};
    GalleryFilter byWide;
    byWide.lenses = {wide};
    GalleryFilter favorites;
    favorites.favorite = GalleryFilter::Favorite::favorites;
    GalleryFilter notInVault;
    notInVault.sync = GalleryFilter::Sync::unsynced;
    const auto cardShot = [](const QString& key, const QString& camera, uint64_t local) {
        return shot(key, local, {{Version::raw, "DSC.ARW", 4000}}, camera);
    };
    struct Case {
        const char* name;
        GalleryFilter filter;
        std::function<void(ReloadWorld&)> write;
        bool listingsKept;
    };
    const QList<Case> cases {
        {"a download of a shown shot", byPortrait,
         [](ReloadWorld& w) {
             w.index().recordBackup(QStringLiteral("A"), Version::raw, QStringLiteral("A.ARW"), 9);
             w.place(QStringLiteral("A.ARW"));
         },
         true},
        {"the last shot of a lens deleted", byWide,
         [](ReloadWorld& w) { w.index().removeItems({QStringLiteral("B")}); }, false},
        {"a shot's lens changed", byPortrait,
         [&](ReloadWorld& w) {
             kit::ShotInfo info;
             info.lens = wide;
             w.index().saveShotInfo(info, QStringLiteral("C"));
         },
         false},
        {"a heart under the favourites filter", favorites,
         [](ReloadWorld& w) { w.index().setFavorite({QStringLiteral("B")}, true); }, false},
        {"a download under the not-in-vault filter", notInVault,
         [](ReloadWorld& w) {
             w.index().recordBackup(QStringLiteral("D"), Version::raw, QStringLiteral("D.ARW"), 4000);
             w.place(QStringLiteral("D.ARW"));
         },
         false},
        {"a shot gone to another camera's card", byPortrait,
         [&](ReloadWorld& w) {
             w.index().recordCardShot(QStringLiteral("D"), QStringLiteral("other"),
                                      cardShot(QStringLiteral("D"), QStringLiteral("other"), wallClock(2024, 5, 4)));
         },
         false},
        {"a card shot moved into another day", byPortrait,
         [&](ReloadWorld& w) {
             w.index().recordCardShot(QStringLiteral("D"), QStringLiteral("cam"),
                                      cardShot(QStringLiteral("D"), QStringLiteral("cam"), wallClock(2024, 5, 3, 23)));
         },
         false},
    };
    for (const Case& c : cases) {
        ReloadWorld w;
        for (const char* key : {"A", "B", "C"}) {
            w.index().addImported(key, QString(), wallClock(2024, 5, 1, 10 + key[0] - 'A'),
                                  wallClock(2024, 5, 1, 10 + key[0] - 'A'),
                                  {{Version::still, QString(key) + QStringLiteral(".JPG"), 5},
                                   {Version::raw, QString(key) + QStringLiteral(".ARW"), 9}});
            w.index().recordBackup(key, Version::still, QString(key) + QStringLiteral(".JPG"), 5);
            w.place(QString(key) + QStringLiteral(".JPG"));
            kit::ShotInfo info;
            info.lens = key[0] == 'B' ? wide : portrait;
            info.aperture = key[0] == 'C' ? 1.4 : 2.8;
            w.index().saveShotInfo(info, key);
        }
        w.index().setFavorite({QStringLiteral("A")}, true);
        // On the active camera's card, between C and the next day.
        w.index().recordCardShot(QStringLiteral("D"), QStringLiteral("cam"),
                                 cardShot(QStringLiteral("D"), QStringLiteral("cam"), wallClock(2024, 5, 1, 20)));
        w.start();
        w.model->setFilter(c.filter);
        w.reload();
        ASSERT_EQ(w.model->state().cardFiles, 1) << c.name;
        const QHash<uint64_t, int> index = w.model->listing(Scope::vault).index;

        c.write(w);
        w.reload();
        EXPECT_EQ(w.model->listing(Scope::vault).index.isSharedWith(index), c.listingsKept) << c.name;
        w.expectSameAsWholeRead(c.name);
    }
}
