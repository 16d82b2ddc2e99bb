// The sync panel's texts that are reckoned rather than shown: the queue's summary with the time
// left (the assumed rate while none is measured, nothing left once done reaches the total), the
// byte counts and durations, and the activity rows.
#include "Brimstow/Settings/SyncPanel.h"
#include "Brimstow/Values/Activity.h"
#include "Brimstow/Values/ByteCountText.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using app::Activity;
using app::SyncPanel;

// The default locale for the texts of one test, the one before restored after it.
class DefaultLocale {
public:
    explicit DefaultLocale(const QLocale& locale) { QLocale::setDefault(locale); }
    ~DefaultLocale() { QLocale::setDefault(m_before); }

private:
    const QLocale m_before;
};

TEST(SyncPanel, TheSummaryReckonsTheTimeLeft)
{
    const DefaultLocale english(QLocale(QLocale::English, QLocale::UnitedStates));
    constexpr uint64_t most = std::numeric_limits<uint64_t>::max();
    struct Case {
        const char* name;
        qsizetype queued;
        std::pair<uint64_t, uint64_t> progress;
        double rate;
        QString summary;
    };
    const Case cases[] = {
        {"nothing queued", 0, {0, 0}, 0, "7 items synced"},
        {"nothing queued, bytes still counted", 0, {10, 1'000'000'000}, 0, "7 items synced"},
        {"200 s at the assumed rate", 3, {0, 1'800'000'000}, 0, "3 items left · about 3 min"},
        {"55.6 s at the assumed rate", 3, {0, 500'000'000}, 0, "3 items left · less than a minute"},
        {"exactly a minute", 2, {0, 540'000'000}, 0, "2 items left · about 1 min"},
        {"a negative rate is no rate", 2, {0, 540'000'000}, -5, "2 items left · about 1 min"},
        {"a rate that is not a number is no rate", 2, {0, 540'000'000}, std::nan(""), "2 items left · about 1 min"},
        {"the measured rate", 1, {100, 7'300'100}, 1000, "1 item left · about 2 hr 1 min"},
        {"whole hours hide the minutes", 1, {0, 7'200'000}, 1000, "1 item left · about 2 hr"},
        {"done equal to the total", 4, {900, 900}, 0, "4 items left · less than a minute"},
        {"done past the total", 4, {1000, 900}, 0, "4 items left · less than a minute"},
        {"the largest byte counts", 1, {0, most}, 0, "1 item left · about 569,343,952 hr 53 min"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SyncPanel::summaryOf(c.queued, 7, c.progress, c.rate), c.summary) << c.name;
}

// The counts and the hours of the summary are written in the language's own way, not as plain
// digits.
TEST(SyncPanel, TheSummaryWritesItsNumbersInTheLocale)
{
    const DefaultLocale german(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(SyncPanel::summaryOf(1234, 7, {0, std::numeric_limits<uint64_t>::max()}, 0),
              "1.234 items left · about 569.343.952 hr 53 min");
    EXPECT_EQ(SyncPanel::summaryOf(0, 4321, {0, 0}, 0), "4.321 items synced");
}

// The panel writes byte counts as the other views do: "Zero kB" for none, decimal units, and a
// count past the largest signed 64-bit value as that value, never negative.
TEST(SyncPanel, ByteCountsAreTheViewsOwnAndStopAtTheLargestSignedCount)
{
    EXPECT_EQ(app::byteCountText(0), "Zero kB");
    EXPECT_EQ(app::byteCountText(1'500'000), "1.5 MB");
    const QString largest = app::byteCountText(uint64_t(std::numeric_limits<qint64>::max()));
    EXPECT_EQ(largest, "9.2 EB");
    EXPECT_EQ(app::byteCountText(std::numeric_limits<uint64_t>::max()), largest);
}

TEST(SyncPanel, ActivityRowsSayWhatRunsWithTheirProgress)
{
    struct Case {
        const char* name;
        Activity activity;
        QString title;
        QString detail;
        double fraction; // below 0: indeterminate
        QString symbol;
    };
    const Case cases[] = {
        {"thumbnails", Activity::thumbnails(12, 0.4), "Making thumbnails, 12 left", "", 0.4, "photo.on.rectangle"},
        {"a fetch without progress", Activity::downloading("DSC1.ARW", std::nullopt),
         "Downloading from the cloud to show it", "DSC1.ARW", -1, "icloud.and.arrow.down"},
        {"a fetch with progress", Activity::downloading("DSC1.ARW", 0.3), "Downloading from the cloud to show it",
         "DSC1.ARW", 0.3, "icloud.and.arrow.down"},
        {"one upload", Activity::uploading("DSC2.JPG", 0, 1, 0.5), "Uploading to the cloud", "DSC2.JPG", 0.5,
         "icloud.and.arrow.up"},
        {"the second of three", Activity::uploading("DSC2.JPG", 1, 3, 0.5), "Uploading to the cloud",
         "DSC2.JPG · 1 / 3", 0.5, "icloud.and.arrow.up"},
        {"an upload without progress", Activity::uploading("DSC2.JPG", 1, 3, std::nullopt), "Uploading to the cloud",
         "DSC2.JPG · 1 / 3", -1, "icloud.and.arrow.up"},
        {"no total yet", Activity::uploading("DSC2.JPG", 0, 0, 0.25), "Uploading to the cloud", "DSC2.JPG", 0.25,
         "icloud.and.arrow.up"},
        {"checking", Activity::checking(), "Checking the vault against its folder", "", -1, "checklist"},
        {"repairing", Activity::repairing(), "Updating the vault’s index", "", -1, "list.bullet.rectangle"},
    };
    for (const Case& c : cases) {
        const QVariantMap row = SyncPanel::activityRow(c.activity);
        EXPECT_EQ(row.value("title").toString(), c.title) << c.name;
        EXPECT_EQ(row.value("detail").toString(), c.detail) << c.name;
        EXPECT_DOUBLE_EQ(row.value("fraction").toDouble(), c.fraction) << c.name;
        EXPECT_EQ(row.value("symbol").toString(), c.symbol) << c.name;
    }
}

} // namespace
