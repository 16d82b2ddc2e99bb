/*
 * Checks how DownloadPriority::next turns a WorkSnapshot into one piece of work and its rank,
 * where a smaller rank is more urgent. The table expects previewed and visible shots at 1, `now`
 * at 2, manual at 3, automatic, backup and fresh at 4, and library at 5. hasMoreUrgentWork is then
 * held to the same scale, and the last test keeps a shot's thumbnail and original apart as keys.
 */
#include "BrimstowKit/Transfer/DownloadPriority.h"

#include <gtest/gtest.h>

// The case tables name only the fields that matter to each case.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

using namespace kit;

namespace {

using Pick = DownloadPriority::Pick;
using Q = WorkSnapshot::Queued;

// `expected` is nullopt when the snapshot leaves nothing to do.
struct Case {
    const char* name;
    WorkSnapshot snapshot;
    std::optional<Pick> expected;
};

} // namespace

TEST(DownloadPriority, RanksSnapshots)
{
    // The third field is true while the shot still lacks its thumbnail. The fourth, left out here,
    // makes a shot one that cannot be downloaded when false.
    const auto auto1 = Q {1, QueueSource::automatic, false};
    const auto manual2 = Q {2, QueueSource::manual, true};
    // Lacks its thumbnail like manual2, yet the original is expected first: `now` skips the
    // thumbnail step.
    const auto now3 = Q {3, QueueSource::now, true};
    // At rank 4 a fresh shot goes ahead of a queued backup, while backup and automatic keep their
    // queue order. `failed` holds back queued work only: with shot 1 queued and failed, the pick
    // falls through to library shot 4 at rank 5, but a failed shot being previewed still gets its
    // thumbnail.
    const Case cases[] = {
        {"empty", {}, std::nullopt},
        {"library only", {.library = 4}, Pick {CameraWork::thumbnail(4), 5}},
        {"previewed beats visible", {.previewed = 5, .visible = {6}}, Pick {CameraWork::thumbnail(5), 1}},
        {"first visible", {.visible = {7, 3}}, Pick {CameraWork::thumbnail(7), 1}},
        {"now downloads at once", {.queued = {auto1, manual2, now3}}, Pick {CameraWork::original(3), 2}},
        {"manual thumbnail first", {.queued = {auto1, manual2}}, Pick {CameraWork::thumbnail(2), 3}},
        {"manual with thumbnail", {.queued = {Q {2, QueueSource::manual, false}}}, Pick {CameraWork::original(2), 3}},
        {"auto only", {.queued = {auto1}}, Pick {CameraWork::original(1), 4}},
        {"fresh before backup",
         {.queued = {Q {1, QueueSource::backup, false}}, .fresh = 9},
         Pick {CameraWork::thumbnail(9), 4}},
        {"backup before auto in queue order",
         {.queued = {Q {8, QueueSource::backup, true}, auto1}},
         Pick {CameraWork::thumbnail(8), 4}},
        {"first now wins", {.queued = {now3, Q {4, QueueSource::now, false}}}, Pick {CameraWork::original(3), 2}},
        {"fresh before library", {.fresh = 2, .library = 1}, Pick {CameraWork::thumbnail(2), 4}},
        {"manual before fresh", {.queued = {manual2}, .fresh = 9}, Pick {CameraWork::thumbnail(2), 3}},
        // A shot whose piece just failed waits until another piece has run.
        {"failed now passed over", {.queued = {now3, manual2}, .failed = 3}, Pick {CameraWork::thumbnail(2), 3}},
        {"failed auto passed over", {.queued = {auto1}, .library = 4, .failed = 1}, Pick {CameraWork::thumbnail(4), 5}},
        {"failed alone leaves nothing", {.queued = {now3}, .failed = 3}, std::nullopt},
        {"failed still previewed", {.queued = {now3}, .previewed = 3, .failed = 3}, Pick {CameraWork::thumbnail(3), 1}},
        // A shot that cannot be downloaded now is offered its thumbnail, never its full files.
        {"now that cannot download gives its thumbnail",
         {.queued = {Q {3, QueueSource::now, true, false}, manual2}},
         Pick {CameraWork::thumbnail(3), 2}},
        {"manual that cannot download gives its thumbnail",
         {.queued = {Q {2, QueueSource::manual, true, false}}},
         Pick {CameraWork::thumbnail(2), 3}},
        {"nothing to do for a shot that cannot download and has its thumbnail",
         {.queued = {Q {3, QueueSource::now, false, false}, Q {1, QueueSource::automatic, false, false}}, .library = 4},
         Pick {CameraWork::thumbnail(4), 5}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DownloadPriority::next(c.snapshot), c.expected) << c.name;
}

TEST(DownloadPriority, MoreUrgentWorkIsStrictlySmallerRank)
{
    // Its best work has rank 2, which does not beat a running rank of 2, so equal work never
    // counts as more urgent.
    const WorkSnapshot rank2 {.queued = {Q {3, QueueSource::now, false}}};
    const WorkSnapshot rank1 {.visible = {1}};
    EXPECT_FALSE(DownloadPriority::hasMoreUrgentWork(rank2, 2));
    EXPECT_TRUE(DownloadPriority::hasMoreUrgentWork(rank1, 2));
    EXPECT_FALSE(DownloadPriority::hasMoreUrgentWork({}, 2));
}

TEST(CameraWork, EqualityAndHash)
{
    EXPECT_EQ(CameraWork::thumbnail(1), CameraWork::thumbnail(1));
    EXPECT_NE(CameraWork::thumbnail(1), CameraWork::original(1));
    // Both share the id 1, so the kind of work has to enter the hash too.
    EXPECT_NE(qHash(CameraWork::thumbnail(1)), qHash(CameraWork::original(1)));
}
