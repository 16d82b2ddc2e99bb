#include "BrimstowKit/Remote/TemporarySightings.h"

#include <gtest/gtest.h>

using namespace kit;
using namespace std::chrono_literals;

namespace {

const BootTime::time_point start {1h};
const QDateTime written = QDateTime::fromSecsSinceEpoch(1772352900, Qt::UTC);

} // namespace

// A temporary beside the manifest counts as a replacement under way for a minute after this
// process first saw it as it is, whatever time the share gives it: a writer's clock far behind or
// ahead neither ends nor stretches the wait. A temporary that changes counts from its new sighting;
// one that is gone is forgotten.
TEST(TemporarySightings, FreshnessIsJudgedByTheReadersOwnSightings)
{
    const QString manifest = ".brimstow/manifest.json";
    const struct {
        const char* what;
        std::optional<QDateTime> modified;
        BootTime::duration later;
        bool underWay;
    } cases[] = {
        {"first seen, no time", std::nullopt, 0s, true},
        {"first seen, its time a day ahead", written.addDays(1), 0s, true},
        {"first seen, its time a day behind", written.addDays(-1), 0s, true},
        {"unchanged 59 s later", written.addDays(-1), 59s, true},
        {"unchanged 60 s later", written.addDays(-1), 60s, false},
        {"rewritten 90 s later", written, 90s, true},
        {"unchanged another 59 s later", written, 149s, true},
        {"unchanged another 60 s later", written, 150s, false},
    };
    TemporarySightings sightings(60s);
    for (const auto& [what, modified, later, underWay] : cases) {
        SCOPED_TRACE(what);
        EXPECT_EQ(sightings.underWay(manifest, {{"manifest.json.A.1.tmp", modified}}, start + later), underWay);
    }

    // Another file's temporaries are seen apart; a second temporary beside an old one is fresh.
    EXPECT_TRUE(sightings.underWay("lease.json", {{"lease.json.A.1.tmp", written}}, start + 150s));
    EXPECT_TRUE(sightings.underWay(manifest, {{"manifest.json.A.1.tmp", written}, {"manifest.json.B.2.tmp", written}},
                                   start + 151s));
    EXPECT_FALSE(sightings.underWay(manifest, {{"manifest.json.A.1.tmp", written}}, start + 212s));
    // Gone, then back: seen anew.
    EXPECT_FALSE(sightings.underWay(manifest, {}, start + 213s));
    EXPECT_TRUE(sightings.underWay(manifest, {{"manifest.json.A.1.tmp", written}}, start + 214s));
}
