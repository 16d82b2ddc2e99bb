/*
 * Checks the small rules the model is built from, each as input and expected output: download
 * order, ranking, shots by id, selections, merging, thumbnail paths and the log of kept files.
 * Most tests call free functions on shots made in memory, so no model or camera takes part; the
 * log test is the one that reads a file back from disk. Tables of cases name the failing row
 * through a scoped trace. An id that belongs to no listed shot turns up in many tests, because the
 * queue or a selection can hold an id whose shot is not in the list.
 */
#include "Brimstow/Model/DaySections.h"
#include "Brimstow/Model/DownloadOrder.h"
#include "Brimstow/Model/Merges.h"
#include "Brimstow/Model/Rankings.h"
#include "Brimstow/Model/Selections.h"
#include "Brimstow/Model/SwipeSelection.h"
#include "Brimstow/Model/ThumbnailFiles.h"
#include "Brimstow/Values/Scope.h"

#include "BrimstowKit/Base/AppPaths.h"

#include "Shots.h"
#include "support/QtPrinters.h"

#include <QFile>
#include <QUuid>

#include <gtest/gtest.h>

#include <optional>

using namespace app;
using namespace modeltest;
using kit::Version;

namespace {

// Drops the files and keeps the sequence, so a case can state the expected order as versions
// alone.
QList<Version> versionsOf(const QList<std::pair<Version, kit::ContentFile>>& order)
{
    QList<Version> versions;
    for (const auto& [version, file] : order)
        versions.append(version);
    return versions;
}

} // namespace

TEST(DownloadOrder, PendingVersionsWithACameraFileSmallestFirst)
{
    // The raw and the JPEG have the same size on purpose, so that only the version order can
    // decide between them. The clip's 4,000,000,000 bytes exceed a signed 32-bit integer, so a
    // size or a difference squeezed into one would sort the clip wrongly.
    const kit::CameraItem item = shot("s", 1,
                                      {{Version::raw, "A.ARW", 25'000'000},
                                       {Version::still, "A.JPG", 25'000'000},
                                       {Version::video, "C.MP4", 4'000'000'000}});
    const kit::CameraItem stillOnly = shot("t", 1, {{Version::still, "B.JPG", 9}});
    // The shot is held by reference, so the items above must outlive the table.
    struct Case {
        const char* name;
        const kit::CameraItem& shot;
        VersionSet queued;
        std::optional<VersionSet> synced;
        QList<Version> order;
    };
    // In the row with the clip, 25,000,000 comes before 4,000,000,000, giving raw and then video
    // although video was named first. In the last row raw is queued but the shot has no raw file,
    // so it is left out of the order instead of yielding an empty file.
    const Case cases[] = {
        {"not queued", item, {}, std::nullopt, {}},
        {"all already synced", item, {Version::raw, Version::still}, VersionSet {Version::raw, Version::still}, {}},
        {"larger than 32 bits last",
         item,
         {Version::video, Version::raw},
         std::nullopt,
         {Version::raw, Version::video}},
        {"equal sizes in version order",
         item,
         {Version::still, Version::raw, Version::video},
         VersionSet {},
         {Version::raw, Version::still, Version::video}},
        {"synced version left out", item, {Version::raw, Version::still}, VersionSet {Version::raw}, {Version::still}},
        {"raw queued without a raw file", stillOnly, {Version::raw, Version::still}, std::nullopt, {Version::still}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An empty set is not inserted, so the "not queued" row tests a shot without any entry in
        // the queue.
        QHash<uint64_t, VersionSet> queue;
        if (!c.queued.empty())
            queue.insert(c.shot.id, c.queued);
        // A missing entry and an entry with an empty set are different inputs here, and both must
        // mean that nothing is synced yet.
        QHash<uint64_t, VersionSet> synced;
        if (c.synced)
            synced.insert(c.shot.id, *c.synced);
        EXPECT_EQ(versionsOf(downloadOrder(c.shot, queue, synced)), c.order);
    }

    // Here the still is smaller than the raw, so size has to win over the version order that puts
    // raw first. The total adds both files: 30 + 10 = 40.
    const kit::CameraItem larger = shot("u", 1, {{Version::raw, "A.ARW", 30}, {Version::still, "A.JPG", 10}});
    const auto order = downloadOrder(larger, {{larger.id, {Version::raw, Version::still}}}, {});
    EXPECT_EQ(versionsOf(order), (QList<Version> {Version::still, Version::raw}));
    EXPECT_EQ(orderTotal(order), 40u);
}

TEST(Rankings, EqualCountsInByteOrderWhateverTheMapsOrder)
{
    // U+FF21 comes after U+1F600 in UTF-16 code units but before it in UTF-8 bytes.
    const QStringList names {"Zeiss",     "FE 24-70", QStringLiteral("\U0001F600"),
                             "FE 24-105", "Sigma",    QStringLiteral("\uFF21")};
    // Sigma has count 3 and leads; the others have count 1 and follow by their bytes. "FE 24-105"
    // comes before "FE 24-70" because '1' is less than '7', so digits are not compared as numbers.
    // U+FF21 starts with byte EF and U+1F600 with F0, while in UTF-16 the latter starts with the
    // smaller unit D83D.
    const QStringList expected {
        "Sigma", "FE 24-105", "FE 24-70", "Zeiss", QStringLiteral("\uFF21"), QStringLiteral("\U0001F600")};
    // The same entries go in from both ends, since a hash may iterate differently after another
    // order of insertion. The ranking must not let that show.
    QHash<QString, int> forward;
    QHash<QString, int> backward;
    for (const QString& name : names)
        forward.insert(name, name.startsWith(u'S') ? 3 : 1);
    for (auto it = names.crbegin(); it != names.crend(); ++it)
        backward.insert(*it, it->startsWith(u'S') ? 3 : 1);
    EXPECT_EQ(rankedNames(forward), expected);
    EXPECT_EQ(rankedNames(backward), expected);
}

// The shots by id find each shot of their own list, also after taking over the positions of a
// list with the same ids in the same places, and compare by the shots they find, not by places.
TEST(ShotsByIDLookups, FindTheShotsOfTheirOwnList)
{
    const kit::CameraItem a = still(QStringLiteral("a"), 3);
    const kit::CameraItem b = still(QStringLiteral("b"), 2);
    const kit::CameraItem c = still(QStringLiteral("c"), 1);
    const ShotsByID first({a, b, c});
    // Same id as b but another content, which tells apart a lookup into the new list from one into
    // the old.
    kit::CameraItem newerB = b;
    newerB.localPaths[Version::still] = QStringLiteral("2025/b.JPG");
    // The new list has the same ids in the same places, which is what rebinding relies on: places
    // worked out for the first list are used again for this one.
    const ShotsByID rebound = first.rebound({a, newerB, c});
    const ShotsByID reordered({c, a, newerB});

    EXPECT_EQ(first.size(), 3);
    EXPECT_EQ(first.value(b.id), b);
    EXPECT_EQ(rebound.value(b.id), newerB) << "rebound finds the shot of its own list";
    EXPECT_EQ(*rebound.constFind(c.id), c);
    // An unknown id gives the end iterator, false or a default item, depending on the call; none
    // of them falls back to some other shot.
    EXPECT_EQ(rebound.constFind(kit::CameraItem::idFor(u"gone")), rebound.cend());
    EXPECT_FALSE(rebound.contains(kit::CameraItem::idFor(u"gone")));
    EXPECT_EQ(rebound.value(kit::CameraItem::idFor(u"gone")), kit::CameraItem());
    // The loop checks that key and shot agree at each step, and the set shows afterwards that no
    // shot was skipped.
    QSet<uint64_t> seen;
    for (auto shot = rebound.cbegin(); shot != rebound.cend(); ++shot) {
        EXPECT_EQ(shot->id, shot.key());
        seen.insert(shot.key());
    }
    EXPECT_EQ(seen, (QSet<uint64_t> {a.id, b.id, c.id}));
    // The lists run a, b, c and c, a, b, so a comparison of places would call them different.
    EXPECT_EQ(rebound, reordered) << "the same shots in other places";
    EXPECT_NE(first, rebound) << "one shot differs";
    EXPECT_NE(first, ShotsByID({a, b})) << "one shot fewer";
}

TEST(Selections, KeepWhatEachRuleKeeps)
{
    // The first and third shot share a camera and the second has another, so the backup rule below
    // can be seen to filter by camera.
    const kit::CameraItem a = shot("2025/a", 3, {}, QStringLiteral("cam1"));
    const kit::CameraItem b = shot("2025/b", 2, {}, QStringLiteral("cam2"));
    const kit::CameraItem c = shot("2025/c", 1, {}, QStringLiteral("cam1"));
    const uint64_t gone = kit::CameraItem::idFor(u"gone");
    const ShotsByID byID({a, b, c});

    EXPECT_EQ(knownShots({a.id, gone}, byID), (ItemIDs {a.id}));
    EXPECT_TRUE(knownShots({gone}, byID).isEmpty());

    const QHash<uint64_t, VersionSet> queue {{a.id, {Version::raw}}, {gone, {Version::still}}};
    // The queue alone decides here, so an id without a known shot stays selected as long as it is
    // queued.
    EXPECT_EQ(queuedShots({a.id, b.id, gone}, queue), (ItemIDs {a.id, gone}));
    EXPECT_TRUE(queuedShots({b.id, c.id}, queue).isEmpty());

    // Ignored damage is given by key, not by id. The unknown id is dropped in both calls, even
    // with nothing ignored, because it has no shot in the lookup.
    EXPECT_EQ(damageNotIgnored({a.id, b.id, gone}, byID, {QStringLiteral("2025/b")}), (ItemIDs {a.id}));
    EXPECT_EQ(damageNotIgnored({a.id, b.id, gone}, byID, {}), (ItemIDs {a.id, b.id}));

    const QHash<uint64_t, kit::QueueSource> sources {{a.id, kit::QueueSource::backup},
                                                     {b.id, kit::QueueSource::backup},
                                                     {c.id, kit::QueueSource::manual},
                                                     {gone, kit::QueueSource::backup}};
    // Of the four entries one is left: b has another camera, c was queued by hand, and the last id
    // has no shot to take a camera from.
    EXPECT_EQ(backupShotsOf(QStringLiteral("cam1"), sources, byID), (ItemIDs {a.id}));
    EXPECT_TRUE(backupShotsOf(QStringLiteral("cam3"), sources, byID).isEmpty());
}

TEST(Selections, ThePageListingPrunesTheSelection)
{
    const kit::CameraItem favourite = still("fav", 2);
    const kit::CameraItem plain = still("plain", 1);
    // The gallery lists one shot and the vault both, so the same selection gives a different
    // result for each page.
    const std::map<Scope, Listing> listings {{Scope::gallery, buildDaySections({favourite})},
                                             {Scope::vault, buildDaySections({favourite, plain})}};
    const ItemIDs selection {favourite.id, plain.id, kit::CameraItem::idFor(u"gone")};
    EXPECT_EQ(shownShots(selection, listings.at(scopeOf(Page::gallery))), (ItemIDs {favourite.id}));
    EXPECT_EQ(shownShots(selection, listings.at(scopeOf(Page::vault))), (ItemIDs {favourite.id, plain.id}));
    // The map has no listing of its own and shares the vault's, so a selection is pruned by the
    // same shots on both pages.
    EXPECT_EQ(scopeOf(Page::map), Scope::vault);
}

TEST(Selections, ADragSelectsOrDeselectsTheRange)
{
    // The times fall from 10 to 5, which makes the list newest first; id(n) then stands for
    // position n of the listing.
    QList<kit::CameraItem> shots;
    for (int n = 0; n < 6; ++n)
        shots.append(still(QString::number(n), uint64_t(10 - n)));
    const Listing listing = buildDaySections(shots);
    const auto id = [&](int n) { return shots.at(n).id; };
    const uint64_t unknown = kit::CameraItem::idFor(u"unknown");
    struct Case {
        const char* name;
        uint64_t anchor;
        uint64_t other;
        ItemIDs base;
        bool selecting;
        ItemIDs result;
    };
    // A range includes both ends and may run either way. Selecting adds it to the base: 1 to 3
    // with base 5 gives 1, 2, 3, 5. Deselecting takes it away: 3 back to 1 out of 0 to 4 leaves 0
    // and 4. If one end is not listed there is no range, and the base comes back unchanged.
    const Case cases[] = {
        {"forward", id(1), id(3), {id(5)}, true, {id(1), id(2), id(3), id(5)}},
        {"backward", id(4), id(2), {}, true, {id(2), id(3), id(4)}},
        {"one shot", id(2), id(2), {}, true, {id(2)}},
        {"deselect", id(3), id(1), {id(0), id(1), id(2), id(3), id(4)}, false, {id(0), id(4)}},
        {"unknown end", id(1), unknown, {id(5)}, true, {id(5)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(extendedSelection(listing, c.anchor, c.other, c.base, c.selecting), c.result);
    }
}

// A new drag replaces the one kept before it.
TEST(Selections, ADragIsReplacedByTheNext)
{
    std::optional<SwipeSelection> drag;
    // The first value is assigned to the empty optional, the next one through the value it already
    // holds, so the type itself must be assignable as well. All three fields differ between the
    // two, so one that was not replaced would fail the comparison.
    drag = SwipeSelection {1, true, {1, 2}};
    const SwipeSelection next {7, false, {7}};
    *drag = next;
    EXPECT_EQ(drag, next);
}

TEST(Merges, TheFirstRecordWins)
{
    // Two records share a key, and so an id, but differ in time, which shows which of them was
    // kept.
    const kit::CameraItem first = still("same", 1);
    kit::CameraItem second = still("same", 2);
    const QList<kit::CameraItem> rows {first, still("other", 3), second};
    const auto byID = firstByKey<uint64_t>(rows, [](const kit::CameraItem& item) { return item.id; });
    EXPECT_EQ(byID.size(), 2);
    EXPECT_EQ(byID.value(first.id), first);
    // With a second function the map holds what that function takes from the row instead of the
    // row itself. The kept time is 1, from the first row, not 2 from the last.
    const auto byKey = firstByKey<QString>(
        rows, [](const kit::CameraItem& item) { return item.key; },
        [](const kit::CameraItem& item) { return item.localTime(); });
    EXPECT_EQ(byKey.value(QStringLiteral("same")), 1u);

    QHash<QString, QString> folders {{QStringLiteral("cam"), QStringLiteral("A7")}};
    // The key is already there, so the later value is discarded.
    keepFirst(folders, QStringLiteral("cam"), QStringLiteral("A7 again"));
    EXPECT_EQ(folders.value(QStringLiteral("cam")), QStringLiteral("A7"));

    // Raw has a path in both maps and still only in the waiting one. The local path wins for raw,
    // and the waiting file fills the gap for still.
    const std::map<Version, QString> localPaths {{Version::raw, QStringLiteral("vault/A.ARW")}};
    const QHash<Version, QString> waiting {{Version::raw, QStringLiteral("cache/A.ARW")},
                                           {Version::still, QStringLiteral("cache/A.JPG")}};
    EXPECT_EQ(copyPaths(localPaths, waiting),
              (std::map<Version, QString> {{Version::raw, QStringLiteral("vault/A.ARW")},
                                           {Version::still, QStringLiteral("cache/A.JPG")}}));
}

TEST(ClipThumbnailPath, BesideTheClipFolder)
{
    struct Case {
        const char* clip;
        const char* thumbnail;
    };
    // A last folder named CLIP is replaced by THMBNL beside it; a bare file name gets THMBNL in
    // front. The extension is cut off whatever its case, or may be absent, before T01.JPG is
    // added: C0002.mp4 becomes C0002T01.JPG.
    const Case cases[] = {
        {"PRIVATE/M4ROOT/CLIP/C0001.MP4", "PRIVATE/M4ROOT/THMBNL/C0001T01.JPG"},
        {"C0001.MP4", "THMBNL/C0001T01.JPG"},
        {"CLIP/C0001.MP4", "THMBNL/C0001T01.JPG"},
        {"A/B/CLIP/C0002.mp4", "A/B/THMBNL/C0002T01.JPG"},
        {"M4ROOT/CLIP/C0003", "M4ROOT/THMBNL/C0003T01.JPG"},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.clip);
        EXPECT_EQ(clipThumbnailPath(QString::fromLatin1(item.clip)), QString::fromLatin1(item.thumbnail));
    }
}

TEST(LogKeptFiles, OneLinePerKeptFileInOrder)
{
    // The log file may also hold lines from elsewhere, so a fresh tag in the job names marks the
    // lines of this run.
    const QString tag = QUuid::createUuid().toString(QUuid::WithoutBraces);
    auto job = [&](const char* name, Version version) {
        kit::FileJob result;
        result.name = tag + QLatin1Char('-') + QString::fromLatin1(name);
        result.version = version;
        return result;
    };
    // Only the two kept outcomes may reach the log. The other two stand between and after them, so
    // the test also shows that skipping a job does not disturb the order.
    const kit::FileJobs::Pairs results {
        {job("DSC00001", Version::raw), kit::FileOutcome::kept(QStringLiteral("The file is in use."))},
        {job("DSC00002", Version::still), kit::FileOutcome::gone()},
        {job("C0001", Version::video), kit::FileOutcome::kept(QStringLiteral("Permission denied."))},
        {job("DSC00003", Version::still), kit::FileOutcome::noTrash()},
    };
    logKeptFiles(results);

    // The file is read as soon as the call returns, so the lines must have been written out by
    // then.
    QFile log(kit::AppPaths::logFile());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    QStringList lines;
    // Cutting at the first space removes the time stamp, which works only while the stamp itself
    // contains no space.
    for (const QByteArray& line : log.readAll().split('\n')) {
        const QString text = QString::fromUtf8(line);
        if (text.contains(tag))
            lines.append(text.section(QLatin1Char(' '), 1)); // after the time stamp
    }
    EXPECT_EQ(lines,
              (QStringList {QStringLiteral("Kept ") + tag + QStringLiteral("-DSC00001 raw: The file is in use."),
                            QStringLiteral("Kept ") + tag + QStringLiteral("-C0001 video: Permission denied.")}));
}
