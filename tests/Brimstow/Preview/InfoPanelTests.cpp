// The info panel's values: the texts of the grid's rows, the rows of photos tagged with exiftool,
// the creative look's rows and summary, and the RGB histogram of known pictures.
#include "Brimstow/Preview/Histogram.h"
#include "Brimstow/Preview/InfoPanel.h"

#include "BrimstowKit/Shots/MediaFixture.h"

#include "support/WaitUntil.h"

#include <QElapsedTimer>
#include <QImage>
#include <QTemporaryDir>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <cstdlib>
#include <numeric>

using app::Histogram;
using app::InfoPanel;
using testsupport::waitUntil;

namespace {

// The grid's value rows as "label=value".
QStringList valueTexts(const QVariantList& rows)
{
    // The rows keep their order, so comparing the lists also checks where the divider stands.
    QStringList texts;
    for (const QVariant& row : rows) {
        const QVariantMap map = row.toMap();
        if (map.value(QStringLiteral("kind")) == QStringLiteral("divider"))
            texts << QStringLiteral("—");
        else
            texts << map.value(QStringLiteral("label")).toString() + QLatin1Char('=')
                    + map.value(QStringLiteral("value")).toString();
    }
    return texts;
}

} // namespace

TEST(InfoPanel, ValueTexts)
{
    // The default locale belongs to the whole process, so it is saved here and put back at the
    // end. The checks between are EXPECTs, which let a failing test still reach that last line.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // The second argument is the 35 mm equivalent. It appears in brackets only when it tells
    // something more: 16 against 24 shows it, while 23.6 against 24 is near enough to leave it
    // out.
    EXPECT_EQ(InfoPanel::focalText(24, 24), QStringLiteral("24 mm"));
    EXPECT_EQ(InfoPanel::focalText(23.6, 24), QStringLiteral("23.6 mm"));
    EXPECT_EQ(InfoPanel::focalText(16, 24), QStringLiteral("16 mm (24 mm)"));
    EXPECT_EQ(InfoPanel::focalText(16, std::nullopt), QStringLiteral("16 mm"));
    EXPECT_EQ(InfoPanel::apertureText(2.8), QStringLiteral("ƒ/2.8"));
    EXPECT_EQ(InfoPanel::apertureText(8), QStringLiteral("ƒ/8"));
    // The bias always carries a sign, even at zero, and is rounded to one decimal: 0.67 gives +0.7
    // and -1.33 gives -1.3.
    EXPECT_EQ(InfoPanel::biasText(0), QStringLiteral("+0 EV"));
    EXPECT_EQ(InfoPanel::biasText(0.67), QStringLiteral("+0.7 EV"));
    EXPECT_EQ(InfoPanel::biasText(-0.67), QStringLiteral("-0.7 EV"));
    EXPECT_EQ(InfoPanel::biasText(-1.33), QStringLiteral("-1.3 EV"));
    EXPECT_EQ(InfoPanel::dimensionsText(6000, 4000), QStringLiteral("6000 × 4000"));
    // Sizes use decimal units: 24,600,000 bytes divided by 1,000,000 is 24.6 MB.
    EXPECT_EQ(InfoPanel::sizeText(24'600'000), QStringLiteral("24.6 MB"));
    EXPECT_EQ(InfoPanel::sizeText(0), QStringLiteral("Zero bytes"));
    const QDateTime taken(QDate(2026, 3, 14), QTime(15, 9, 26), QTimeZone::utc());
    // The text compared is "Mar 14, 2026 3:09:26 PM", since the replacement shortens the month.
    // The hour is the date's own 15:09, not converted to the computer's zone.
    EXPECT_EQ(InfoPanel::capturedText(taken), QStringLiteral("March 14, 2026 3:09:26 PM").replace("March", "Mar"));
    // The numbers in the locale's way, the 35 mm equivalent too.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // German swaps the two marks: 16.5 is written 16,5 and 1200 is grouped as 1.200.
    EXPECT_EQ(InfoPanel::focalText(16.5, 1200), QStringLiteral("16,5 mm (1.200 mm)"));
    EXPECT_EQ(InfoPanel::biasText(-0.67), QStringLiteral("-0,7 EV"));
    QLocale::setDefault(before);
}

// The zone note: absent without a recorded offset or when it is this computer's own at that date.
TEST(InfoPanel, ZoneNote)
{
    // The value is copied because the pointer from getenv may no longer be valid once the variable
    // is changed. Afterwards the pointer serves only to tell whether TZ was set.
    const char* zone = std::getenv("TZ");
    const QByteArray saved = zone ? QByteArray(zone) : QByteArray();
    // Tokyo is at +09:00 all year, so a recorded +09:00 matches the computer's offset and needs no
    // note, while -05:00 does.
    qputenv("TZ", "Asia/Tokyo");
    const QDateTime taken(QDate(2026, 3, 14), QTime(15, 9, 26), QTimeZone::utc());
    EXPECT_EQ(InfoPanel::zoneNote(taken, std::nullopt), std::nullopt);
    EXPECT_EQ(InfoPanel::zoneNote(taken, QStringLiteral("+09:00")), std::nullopt);
    EXPECT_EQ(InfoPanel::zoneNote(taken, QStringLiteral("-05:00")), QStringLiteral("UTC-05:00"));
    // An unset TZ and an empty one mean different things, so a variable that was not there is
    // removed rather than set to an empty string.
    if (zone)
        qputenv("TZ", saved);
    else
        qunsetenv("TZ");
}

TEST(InfoPanel, CreativeLookRowsAndSummary)
{
    kit::CreativeLook look;
    look.look = QStringLiteral("FL");
    look.contrast = -3;
    // A zero that is set still gets its row, whereas a value left unset gets none, so presence
    // decides and not the number.
    look.highlights = 0;
    look.fade = 2;
    look.saturation = 1;
    look.sharpness = 1;
    look.sharpnessRange = 3;
    // Negative values use the minus sign U+2212, not a hyphen; the escape takes exactly four hex
    // digits, so the 3 after it is the value. Contrast and saturation show a plus or minus, while
    // fade and the two sharpness values are written without a sign.
    const QList<std::pair<QString, QString>> expected = {
        {"Contrast", "\u22123"}, {"Highlights", "0"}, {"Fade", "2"},
        {"Saturation", "+1"},    {"Sharpness", "1"},  {"Sharpness Range", "3"},
    };
    EXPECT_EQ(InfoPanel::lookRows(look), expected);
    EXPECT_EQ(InfoPanel::lookSummary(look),
              QStringLiteral("FL · Contrast \u22123 · Highlights 0 · Fade 2 · "
                             "Saturation +1 · Sharpness 1 · Sharpness Range 3"));
    // With only the look's name set there are no rows, and the summary is the name alone, with no
    // separator after it.
    kit::CreativeLook bare;
    bare.look = QStringLiteral("ST");
    EXPECT_TRUE(InfoPanel::lookRows(bare).isEmpty());
    EXPECT_EQ(InfoPanel::lookSummary(bare), QStringLiteral("ST"));
}

// Photos tagged with exiftool: the rows the panel shows of them, read off the main thread; a file
// that is not a picture leaves only the divider.
TEST(InfoPanel, RowsOfTaggedPhotos)
{
    REQUIRE_TOOL("exiftool");
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QTemporaryDir folder;
    struct Case {
        const char* name;
        QStringList tags;
        QStringList rows;
    };
    // The rows come in the panel's order, not that of the tags: the aperture is written first but
    // shown second. An exposure of 0.5 stays a decimal, while 0.4 becomes a fraction: 1 / 0.4 is
    // 2.5, rounded up to 3, hence 1/3 s. The dimensions are those of the 300 by 200 image made
    // below.
    const std::vector<Case> cases = {
        {"exposure",
         {"-FNumber=2.8", "-ExposureTime=1/250", "-FocalLength=16", "-FocalLengthIn35mmFormat=24", "-ISO=400",
          "-ExposureCompensation=-0.67"},
         {"Focal Length=16 mm (24 mm)", "Aperture=ƒ/2.8", "Shutter Speed=1/250 s", "ISO=400",
          "Exposure Compensation=-0.7 EV", "—", "Dimensions=300 × 200"}},
        {"equal focal lengths and a long time",
         {"-FocalLength=24", "-FocalLengthIn35mmFormat=24", "-ExposureTime=0.5", "-ExposureCompensation=0"},
         {"Focal Length=24 mm", "Shutter Speed=0.5 s", "Exposure Compensation=+0 EV", "—", "Dimensions=300 × 200"}},
        {"a reciprocal rounded up and no time",
         {"-ExposureTime=0.4"},
         {"Shutter Speed=1/3 s", "—", "Dimensions=300 × 200"}},
        {"an exposure time of 0 leaves its row out",
         {"-ExposureTime=0", "-FNumber=8"},
         {"Aperture=ƒ/8", "—", "Dimensions=300 × 200"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = folder.filePath(QString::fromUtf8(c.name) + QStringLiteral(".jpg"));
        QImage image(300, 200, QImage::Format_RGB32);
        image.fill(QColor(90, 120, 150));
        ASSERT_TRUE(fixture::writeJpeg(path, image));
        // Without -overwrite_original, exiftool would leave a backup copy of each photo in the
        // folder.
        QStringList arguments = QStringList {"-q", "-overwrite_original"} + c.tags;
        arguments << path;
        ASSERT_TRUE(fixture::runTool(QStringLiteral("exiftool"), arguments));
        // A new panel for each case starts its count of loads at 0, so a count of 1 means that
        // this file has been read.
        InfoPanel panel;
        panel.setFile(path);
        ASSERT_TRUE(waitUntil([&] { return panel.loads() == 1; }));
        EXPECT_EQ(valueTexts(panel.rows()), c.rows);
        EXPECT_EQ(panel.histogram().size(), 3);
    }

    // A clip that cannot be read as a picture still counts as a load, so waiting on the count ends
    // here too. The histogram and title are then empty.
    const QString clip = folder.filePath(QStringLiteral("clip.mp4"));
    ASSERT_TRUE(fixture::writeMp4(clip, QString()));
    InfoPanel panel;
    panel.setFile(clip);
    ASSERT_TRUE(waitUntil([&] { return panel.loads() == 1; }));
    EXPECT_EQ(valueTexts(panel.rows()), QStringList {QStringLiteral("—")});
    EXPECT_TRUE(panel.histogram().isEmpty());
    EXPECT_EQ(panel.title(), QString());
    QLocale::setDefault(before);
}

// A header from the maker and model.
TEST(InfoPanel, HeaderOfAnUnpairedCamera)
{
    REQUIRE_TOOL("exiftool");
    QTemporaryDir folder;
    struct Case {
        const char* name;
        QStringList tags;
        QString title;
        QString lens;
    };
    // The model wins over the maker, which is used alone when there is no model; with neither, the
    // title is empty. The lens is independent of both.
    const std::vector<Case> cases = {
        {"model",
         {"-Make=Sony", "-Model=ILCE-7M4", "-LensModel=FE 24-70mm F2.8 GM II"},
         "ILCE-7M4",
         "FE 24-70mm F2.8 GM II"},
        {"maker only", {"-Make=Sony"}, "Sony", ""},
        {"lens only", {"-LensModel=FE 50mm F1.2 GM"}, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = folder.filePath(QString::fromUtf8(c.name) + QStringLiteral(".jpg"));
        ASSERT_TRUE(fixture::writeJpeg(path, fixture::picture(60, 40)));
        QStringList arguments = QStringList {"-q", "-overwrite_original"} + c.tags;
        arguments << path;
        ASSERT_TRUE(fixture::runTool(QStringLiteral("exiftool"), arguments));
        InfoPanel panel;
        panel.setFile(path);
        ASSERT_TRUE(waitUntil([&] { return panel.loads() == 1; }));
        EXPECT_EQ(panel.title(), c.title);
        EXPECT_EQ(panel.subtitle(), QString());
        EXPECT_EQ(panel.lens(), c.lens);
    }
}

// A file chosen while an earlier, larger one is still being read: the panel keeps what it showed
// until the later file is read, then shows that one's values, and the earlier read, ending after,
// replaces nothing and counts as no load.
TEST(InfoPanel, AnOlderReadNeverReplacesANewer)
{
    REQUIRE_TOOL("exiftool");
    QTemporaryDir folder;
    const QString large = folder.filePath(QStringLiteral("large.jpg"));
    const QString small = folder.filePath(QStringLiteral("small.jpg"));
    // At 12,000,000 pixels against 2,400, the first read is meant to outlast the second. The
    // differing models show whose values the panel holds.
    ASSERT_TRUE(fixture::writeJpeg(large, fixture::picture(4000, 3000)));
    ASSERT_TRUE(fixture::writeJpeg(small, fixture::picture(60, 40)));
    ASSERT_TRUE(fixture::runTool(QStringLiteral("exiftool"), {"-q", "-overwrite_original", "-Model=ILCE-1", large}));
    ASSERT_TRUE(fixture::runTool(QStringLiteral("exiftool"), {"-q", "-overwrite_original", "-Model=ZV-E10", small}));

    InfoPanel panel;
    const QVariantList before = panel.rows();
    panel.setFile(large);
    panel.setFile(small);
    // Choosing a file only starts its read: right after both calls the rows, the title and the
    // count are still those of an untouched panel.
    EXPECT_EQ(panel.rows(), before);
    EXPECT_EQ(panel.title(), QString());
    EXPECT_EQ(panel.loads(), 0);
    ASSERT_TRUE(waitUntil([&] { return panel.loads() == 1; }));
    EXPECT_EQ(panel.title(), QStringLiteral("ZV-E10"));

    // A second reading of the large file, begun after the first, has ended: so has the first.
    InfoPanel witness;
    witness.setFile(large);
    ASSERT_TRUE(waitUntil([&] { return witness.loads() == 1; }));
    EXPECT_EQ(witness.title(), QStringLiteral("ILCE-1"));
    // The pause gives a late result of the first read time to reach the panel. Without it the last
    // two checks could pass merely because that result had not arrived yet.
    QElapsedTimer settling;
    settling.start();
    ASSERT_TRUE(waitUntil([&] { return settling.elapsed() > 300; }));
    EXPECT_EQ(panel.title(), QStringLiteral("ZV-E10"));
    EXPECT_EQ(panel.loads(), 1);
}

TEST(Histogram, OfKnownPictures)
{
    // The picture is small enough for every pixel to be counted, so all 60,000 fall in bin 128 of
    // each channel and the other bins stay at 0.
    QImage grey(300, 200, QImage::Format_RGB32);
    grey.fill(QColor(128, 128, 128));
    const Histogram counts = Histogram::of(grey);
    for (const auto* channel : {&counts.red, &counts.green, &counts.blue})
        for (int bin = 0; bin < 256; ++bin)
            EXPECT_EQ((*channel)[bin], bin == 128 ? 300 * 200 : 0) << bin;

    QImage black(40, 30, QImage::Format_RGB32);
    black.fill(Qt::black);
    const Histogram dark = Histogram::of(black);
    EXPECT_EQ(dark.red[0], 1200);
    EXPECT_EQ(dark.blue[0], 1200);
    // Bin 0 is left out of the sum, so a total of 0 means that no pixel was counted as brighter
    // than black.
    EXPECT_EQ(std::accumulate(dark.green.begin() + 1, dark.green.end(), 0), 0);
    // The list form holds one list for each channel, with 256 bins in each.
    EXPECT_EQ(dark.toList().size(), 3);
    EXPECT_EQ(dark.toList().at(1).toList().size(), 256);
}

// From a file: a large photo is sampled at 512 pixels, and a file that is not a picture gives none.
TEST(Histogram, OfFiles)
{
    QTemporaryDir folder;
    const QString large = folder.filePath(QStringLiteral("large.jpg"));
    // Scaled to 512 wide, the 2000 by 1000 photo is 256 high, so 512 * 256 = 131,072 pixels are
    // counted instead of 2,000,000. One flat colour puts them all in the same bin, whichever
    // pixels are sampled.
    QImage image(2000, 1000, QImage::Format_RGB32);
    image.fill(QColor(128, 128, 128));
    ASSERT_TRUE(fixture::writeJpeg(large, image, 100));
    const std::optional<Histogram> sampled = Histogram::compute(large);
    ASSERT_TRUE(sampled);
    EXPECT_EQ(sampled->red[128], 512 * 256);

    const QString clip = folder.filePath(QStringLiteral("clip.mp4"));
    ASSERT_TRUE(fixture::writeMp4(clip, QString()));
    // An unreadable file gives nullopt rather than a histogram of zeros, so a caller can tell it
    // from a picture.
    EXPECT_EQ(Histogram::compute(clip), std::nullopt);
}
