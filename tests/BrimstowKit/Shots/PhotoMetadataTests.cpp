/*
 * Checks what PhotoMetadata reads from image files and how ShotInfo sums it up. Most tests write a
 * small file into a temporary folder, tag it through exiv2, read it back and compare the optional
 * fields, where an empty one means missing or unusable. The summary is reached from metadata
 * already read, from an open descriptor, or from a path relative to a vault folder. Other tests
 * feed it damaged files, a video, a rotated HEIF and paths that lead out of the vault.
 */
#include "BrimstowKit/Shots/PhotoMetadata.h"

#include "MediaFixture.h"
#include "TiffFixture.h"

#include <QDir>
#include <QLocale>
#include <QTemporaryDir>

#include <fcntl.h>
#include <gtest/gtest.h>

#include <limits>
#include <unistd.h>

using namespace kit;

namespace {

// GoogleTest builds a new fixture object for each test, so each has its own folder, removed with
// it, and file names can repeat between tests.
class PhotoMetadataTest : public ::testing::Test {
protected:
    // Writes a 40×30 JPEG, adds the tags and gives its path. A name used before is overwritten,
    // and a folder within the name must already exist. The check is an EXPECT because ASSERT
    // macros can't be used in a function that returns a value.
    QString tagged(const QString& name, const fixture::Tags& tags)
    {
        const QString path = dir.filePath(name);
        EXPECT_TRUE(fixture::writeJpeg(path, fixture::picture(40, 30)));
        if (!tags.empty())
            fixture::tagExif(path, tags);
        return path;
    }
    QTemporaryDir dir;
};

} // namespace

TEST_F(PhotoMetadataTest, ReadsCameraLensExposureAndSize)
{
    // Values are in exiv2's text form, with rationals as fractions: 500/10 is 50 mm and 28/10 is
    // f/2.8. Make, model and lens carry stray blanks and a tab on purpose.
    const auto m = PhotoMetadata::read(tagged("full.jpg",
                                              {
                                                  {"Exif.Image.Make", "SONY "},
                                                  {"Exif.Image.Model", " ILCE-7M4"},
                                                  {"Exif.Photo.LensModel", "FE 24-70mm F2.8 GM II\t"},
                                                  {"Exif.Photo.FocalLength", "500/10"},
                                                  {"Exif.Photo.FocalLengthIn35mmFilm", "50"},
                                                  {"Exif.Photo.FNumber", "28/10"},
                                                  {"Exif.Photo.ExposureTime", "1/250"},
                                                  {"Exif.Photo.ISOSpeedRatings", "800"},
                                                  {"Exif.Photo.ExposureBiasValue", "-2/3"},
                                                  {"Exif.Photo.OffsetTimeOriginal", "+09:00"},
                                              }));
    ASSERT_TRUE(m);
    // Both parts are trimmed before they are joined with one space; otherwise the blanks after the
    // make and before the model would pile up.
    EXPECT_EQ(m->camera, QStringLiteral("SONY ILCE-7M4"));
    EXPECT_EQ(m->model, QStringLiteral("ILCE-7M4"));
    EXPECT_EQ(m->lens, QStringLiteral("FE 24-70mm F2.8 GM II"));
    EXPECT_EQ(m->focalLength, 50.0);
    EXPECT_EQ(m->focalLength35, 50);
    // Exact comparison holds here: dividing 28 by 10 rounds to the same double as the literal 2.8,
    // and 1 by 250 to that of 0.004.
    EXPECT_EQ(m->aperture, 2.8);
    EXPECT_EQ(m->exposureTime, 0.004);
    EXPECT_EQ(m->exposureText(), QStringLiteral("1/250"));
    EXPECT_EQ(m->iso, 800);
    // A missing bias becomes 0, which is far enough from −2/3 to fail the check without reading an
    // empty optional.
    EXPECT_NEAR(m->exposureBias.value_or(0), -2.0 / 3, 1e-12);
    // No tag above states a size, so these numbers come from the image itself.
    EXPECT_EQ(m->pixelWidth, 40);
    EXPECT_EQ(m->pixelHeight, 30);
    EXPECT_EQ(m->timeOffset, QStringLiteral("+09:00"));
    EXPECT_EQ(m->latitude, std::nullopt);
    EXPECT_EQ(m->creativeLook, std::nullopt);

    const ShotInfo info = shotInfo(*m);
    EXPECT_EQ(info.model, QStringLiteral("ILCE-7M4"));
    EXPECT_EQ(info.exposure, 0.004);
    EXPECT_EQ(info.focal35, 50);
    EXPECT_EQ(info.look, std::nullopt);
}

TEST_F(PhotoMetadataTest, MakeAndModel)
{
    struct Case {
        fixture::Tags tags;
        std::optional<QString> camera, model;
    };
    // The camera name uses whichever parts are there, and a part of blanks only counts as missing.
    // The model stays empty when only the make is known. A make repeated in the model is kept,
    // hence Canon twice.
    const Case cases[] = {
        {{{"Exif.Image.Make", "SONY"}}, QStringLiteral("SONY"), std::nullopt},
        {{{"Exif.Image.Make", "  "}, {"Exif.Image.Model", "\t"}}, std::nullopt, std::nullopt},
        {{{"Exif.Image.Model", "ILCE-1"}}, QStringLiteral("ILCE-1"), QStringLiteral("ILCE-1")},
        {{{"Exif.Image.Make", "Canon"}, {"Exif.Image.Model", "Canon EOS R5"}},
         QStringLiteral("Canon Canon EOS R5"),
         QStringLiteral("Canon EOS R5")},
    };
    int i = 0;
    for (const Case& c : cases) {
        // The counter moves on here, so a failing case prints its number counted from 1. Each case
        // gets its own file.
        const auto m = PhotoMetadata::read(tagged(QStringLiteral("m%1.jpg").arg(i++), c.tags));
        ASSERT_TRUE(m);
        EXPECT_EQ(m->camera, c.camera) << i;
        EXPECT_EQ(m->model, c.model) << i;
    }
}

TEST_F(PhotoMetadataTest, Position)
{
    const auto south = PhotoMetadata::read(tagged("south.jpg",
                                                  {
                                                      {"Exif.GPSInfo.GPSLatitude", "33/1 48/1 0/1"},
                                                      {"Exif.GPSInfo.GPSLatitudeRef", "S"},
                                                      {"Exif.GPSInfo.GPSLongitude", "151/1 12/1 36/1"},
                                                      {"Exif.GPSInfo.GPSLongitudeRef", "E"},
                                                      {"Exif.GPSInfo.GPSAltitude", "25/2"},
                                                      {"Exif.GPSInfo.GPSAltitudeRef", "1"},
                                                  }));
    ASSERT_TRUE(south);
    // Degrees, minutes and seconds add up as 33 + 48/60 = 33.8, and S makes it negative. The
    // longitude is 151 + 12/60 + 36/3600 = 151.21.
    EXPECT_NEAR(*south->latitude, -33.8, 1e-12);
    EXPECT_NEAR(*south->longitude, 151.21, 1e-12);
    // An altitude reference of 1 means below sea level, so 25/2 becomes −12.5.
    EXPECT_EQ(south->altitude, -12.5);

    const auto latitudeOnly = PhotoMetadata::read(tagged("lat.jpg",
                                                         {
                                                             {"Exif.GPSInfo.GPSLatitude", "33/1 48/1 0/1"},
                                                             {"Exif.GPSInfo.GPSAltitude", "25/2"},
                                                         }));
    ASSERT_TRUE(latitudeOnly);
    // A position needs both coordinates. With the longitude missing, the latitude goes too, and so
    // does the altitude, though it is readable by itself.
    EXPECT_EQ(latitudeOnly->latitude, std::nullopt);
    EXPECT_EQ(latitudeOnly->altitude, std::nullopt);

    // A malformed file's zero denominators give no position rather than NaN.
    const auto broken = PhotoMetadata::read(tagged("nan.jpg",
                                                   {
                                                       {"Exif.GPSInfo.GPSLatitude", "0/0 0/0 0/0"},
                                                       {"Exif.GPSInfo.GPSLongitude", "10/1 0/1 0/1"},
                                                       {"Exif.Photo.ExposureTime", "1/0"},
                                                   }));
    ASSERT_TRUE(broken);
    EXPECT_EQ(broken->latitude, std::nullopt);
    // This longitude is a valid 10 degrees, but is dropped along with the unusable latitude.
    EXPECT_EQ(broken->longitude, std::nullopt);

    // Degrees beyond the pole or the 180th meridian name no place: the position is left out.
    for (const auto& [latitude, longitude] :
         {std::pair {"91/1 0/1 0/1", "10/1 0/1 0/1"}, std::pair {"45/1 0/1 0/1", "180/1 0/1 1/1"}}) {
        // The second pair is only one second of arc too far, 180 + 1/3600, so the limit is tested
        // closely. Each round overwrites the same file.
        const auto off = PhotoMetadata::read(tagged("off.jpg",
                                                    {{"Exif.GPSInfo.GPSLatitude", latitude},
                                                     {"Exif.GPSInfo.GPSLongitude", longitude},
                                                     {"Exif.GPSInfo.GPSAltitude", "25/2"}}));
        ASSERT_TRUE(off);
        EXPECT_EQ(off->latitude, std::nullopt) << latitude;
        EXPECT_EQ(off->longitude, std::nullopt) << longitude;
        EXPECT_EQ(off->altitude, std::nullopt);
    }
    // A denominator of zero, 1/0, leaves the exposure out as well, so there is no text for it.
    EXPECT_EQ(broken->exposureTime, std::nullopt);
    EXPECT_EQ(broken->exposureText(), std::nullopt);
}

// A lens without electronic contacts writes an f-number and focal lengths of 0; a signed
// rational can be negative. Such readings are left out, as missing ones are.
TEST_F(PhotoMetadataTest, ReadingsThatMeasureNothingAreLeftOut)
{
    const auto m = PhotoMetadata::read(tagged("manual.jpg",
                                              {
                                                  {"Exif.Photo.FNumber", "0/1"},
                                                  {"Exif.Photo.FocalLength", "0/1"},
                                                  {"Exif.Photo.FocalLengthIn35mmFilm", "0"},
                                                  {"Exif.Photo.ExposureTime", "0/1"},
                                                  {"Exif.Photo.ISOSpeedRatings", "100"},
                                              }));
    ASSERT_TRUE(m);
    EXPECT_EQ(m->aperture, std::nullopt);
    EXPECT_EQ(m->focalLength, std::nullopt);
    EXPECT_EQ(m->focalLength35, std::nullopt);
    EXPECT_EQ(m->exposureTime, std::nullopt);
    // The one usable reading survives: readings are dropped one by one, not the whole set.
    EXPECT_EQ(m->iso, 100);
    const ShotInfo info = shotInfo(*m);
    EXPECT_EQ(info.aperture, std::nullopt);
    EXPECT_EQ(info.focal, std::nullopt);

    // Only finite values above zero are kept, with no lower threshold, as 1e-9 shows. NaN must
    // become empty: it never equals itself, so a kept NaN would also upset comparisons.
    const std::pair<std::optional<double>, std::optional<double>> cases[] = {
        {2.8, 2.8},
        {1e-9, 1e-9},
        {0.0, std::nullopt},
        {-4.0, std::nullopt},
        {std::numeric_limits<double>::infinity(), std::nullopt},
        {std::numeric_limits<double>::quiet_NaN(), std::nullopt},
        {std::nullopt, std::nullopt},
    };
    for (const auto& [reading, kept] : cases)
        EXPECT_EQ(measured(reading), kept) << reading.value_or(-1);
    // The same rule holds for whole numbers, such as the 35 mm focal length.
    EXPECT_EQ(measured(std::optional<int64_t>(0)), std::nullopt);
    EXPECT_EQ(measured(std::optional<int64_t>(50)), 50);
}

TEST_F(PhotoMetadataTest, ExposureTimes)
{
    // Fixes the decimal separator, so that 2.5 can't come out as 2,5 under another default locale.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const auto zero = PhotoMetadata::read(tagged("zero.jpg", {{"Exif.Photo.ExposureTime", "0/1"}}));
    ASSERT_TRUE(zero);
    EXPECT_EQ(zero->exposureTime, std::nullopt);

    // Short times are written as a fraction, 1 / 0.004 = 250 giving 1/250, while half a second and
    // longer stay decimal. The reciprocal of 1e-320 overflows a double to infinity, so it has no
    // text.
    const std::pair<double, std::optional<QString>> cases[] = {
        {0.004, QStringLiteral("1/250")},
        {1.0 / 3, QStringLiteral("1/3")},
        {0.5, QStringLiteral("0.5")},
        {2, QStringLiteral("2")},
        {2.5, QStringLiteral("2.5")},
        {0, std::nullopt},
        {-1, std::nullopt},
        {1e-320, std::nullopt},
    };
    for (const auto& [seconds, text] : cases) {
        // The field is set directly, past the filtering in read, so exposureText itself has to
        // turn away zero and negative times.
        PhotoMetadata m;
        m.exposureTime = seconds;
        EXPECT_EQ(m.exposureText(), text) << seconds;
    }
    EXPECT_EQ(PhotoMetadata().exposureText(), std::nullopt);
    // The default locale belongs to the whole process, so it is set back to C for the tests that
    // follow.
    QLocale::setDefault(QLocale::c());
}

TEST_F(PhotoMetadataTest, CreativeLookAndTheLibrarySummary)
{
    // A TIFF-structured file with a maker note: exiv2 reads its EXIF, the maker-note reader its
    // creative look.
    const fixture::TiffBuilder b;
    // The first entry gives the look's name, which is read back as the short code VV; the second
    // gives the contrast of 3.
    const std::vector<fixture::TiffEntry> note = {fixture::ascii(0xB020, "Vivid"), b.short16(0x2004, 8, 3)};
    const QString raw = dir.filePath("look.tif");
    fixture::writeFile(raw, b.exif({fixture::ascii(0x9003, "2024:03:10 14:05:09")}, &note));
    const auto m = PhotoMetadata::read(raw);
    ASSERT_TRUE(m);
    ASSERT_TRUE(m->creativeLook);
    EXPECT_EQ(m->creativeLook->look, QStringLiteral("VV"));
    EXPECT_EQ(m->creativeLook->contrast, 3);

    const int fd = ::open(QFile::encodeName(raw).constData(), O_RDONLY);
    ASSERT_GE(fd, 0);
    // The reader leaves the descriptor open, and the caller closes it.
    const auto info = readShotInfo(fd);
    ::close(fd);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->look, QStringLiteral("VV"));

    // A folder can be opened for reading like a file, so a valid descriptor alone doesn't mean
    // there is a photo behind it.
    const int folder = ::open(QFile::encodeName(dir.path()).constData(), O_RDONLY | O_DIRECTORY);
    EXPECT_EQ(readShotInfo(folder), std::nullopt);
    ::close(folder);
}

TEST_F(PhotoMetadataTest, UnreadableFilesGiveNothing)
{
    EXPECT_EQ(PhotoMetadata::read(dir.filePath("missing.jpg")), std::nullopt);
    fixture::writeFile(dir.filePath("junk.jpg"), QByteArray(100, 'x'));
    EXPECT_EQ(PhotoMetadata::read(dir.filePath("junk.jpg")), std::nullopt);
    const QByteArray whole = fixture::readFile(tagged("whole.jpg", {{"Exif.Image.Make", "SONY"}}));
    // The first cut leaves just the JPEG start marker, the next two stop early in the file, and
    // the last keeps half. What is found may differ from cut to cut, so the result is not
    // compared.
    for (int cut : {2, 20, 60, int(whole.size() / 2)}) {
        fixture::writeFile(dir.filePath("cut.jpg"), whole.left(cut));
        (void)PhotoMetadata::read(dir.filePath("cut.jpg")); // no crash, whatever it finds
    }
}

TEST_F(PhotoMetadataTest, AVideoHasNoPhotoMetadata)
{
    QDir(dir.path()).mkpath("vault/CAM");
    ASSERT_TRUE(fixture::writeMp4(dir.filePath("vault/CAM/C0001.MP4"), "2024-03-10T05:05:09Z"));
    // The refusal holds both for a direct read and for the vault summary, whose path is relative
    // to the vault folder.
    EXPECT_EQ(PhotoMetadata::read(dir.filePath("vault/CAM/C0001.MP4")), std::nullopt);
    EXPECT_EQ(readShotInfo("CAM/C0001.MP4", dir.filePath("vault")), std::nullopt);
}

TEST_F(PhotoMetadataTest, AHeifGivesItsStoredSize)
{
    // Stored 240×320 and shown 320×240, turned by a rotation box listed after the size box (as
    // cameras write it): the stored size counts.
    ASSERT_TRUE(fixture::canWriteHeif());
    const QString file = dir.filePath("DSC00001.HIF");
    fixture::HeifExtras turned;
    turned.orientation = heif_orientation_rotate_90_cw;
    ASSERT_TRUE(fixture::writeHeif(file, fixture::picture(320, 240), turned));
    // libheif puts the rotation before the size, so the file is rewritten between writing and
    // reading to get the order that cameras use.
    fixture::writeFile(file, fixture::withSizeBeforeRotation(fixture::readFile(file)));
    const auto m = PhotoMetadata::read(file);
    ASSERT_TRUE(m);
    // A reader that applied the rotation would give 320 and 240 here, swapped.
    EXPECT_EQ(m->pixelWidth, 240);
    EXPECT_EQ(m->pixelHeight, 320);
}

TEST_F(PhotoMetadataTest, LibrarySummaryOfAVaultFile)
{
    // Both folders have to exist first, since saving a JPEG doesn't create its parent folders.
    QDir(dir.path()).mkpath("vault/CAM");
    QDir(dir.path()).mkpath("outside");
    const QString vault = dir.filePath("vault");
    const QString photo = tagged("vault/CAM/A.JPG", {{"Exif.Image.Model", "ILCE-7C"}, {"Exif.Photo.FNumber", "4/1"}});
    // A real, readable photo, so that a path wrongly followed out of the vault would give a model
    // and fail the test, instead of finding nothing anyway.
    tagged("outside/B.JPG", {{"Exif.Image.Model", "ILCE-9"}});
    // This link points to a photo inside the vault and is refused all the same: being a link is
    // enough, wherever it leads.
    ASSERT_TRUE(QFile::link(photo, vault + "/CAM/link.JPG"));
    ASSERT_TRUE(QFile::link(dir.filePath("outside"), vault + "/OUT"));
    // A folder with a photo's name, to show that the extension doesn't decide.
    QDir(vault).mkpath("CAM/folder.JPG");

    const auto info = readShotInfo("CAM/A.JPG", vault);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->model, QStringLiteral("ILCE-7C"));
    EXPECT_EQ(info->aperture, 4.0);
    // In order: a linked file, a linked folder on the way, a climb out through the parent, a
    // folder in place of a file, and a name that doesn't exist. Each gives an empty result, so the
    // caller can't tell the reasons apart.
    for (const char* refused : {"CAM/link.JPG", "OUT/B.JPG", "../outside/B.JPG", "CAM/folder.JPG", "CAM/none.JPG"})
        EXPECT_EQ(readShotInfo(refused, vault), std::nullopt) << refused;
}
