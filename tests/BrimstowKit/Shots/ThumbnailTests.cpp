#include "BrimstowKit/Shots/Thumbnails.h"

#include "BrimstowKit/Base/AppPaths.h"
#include "BrimstowKit/Shots/HeifFile.h"

#include "MediaFixture.h"
#include "TiffFixture.h"
#include "support/RunTask.h"
#include "support/StandardStreams.h"

#include <QCoroTask>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

using namespace kit;

namespace {

bool redAt(const QImage& image, int x, int y)
{
    const QColor c = image.pixelColor(x, y);
    return c.red() > 180 && c.green() < 90 && c.blue() < 90;
}

bool blueAt(const QImage& image, int x, int y)
{
    const QColor c = image.pixelColor(x, y);
    return c.blue() > 180 && c.red() < 90 && c.green() < 90;
}

class Thumbnails : public ::testing::Test {
protected:
    QString path(const QString& name) const { return dir.filePath(name); }
    QTemporaryDir dir;
};

} // namespace

TEST(ThumbnailSize, Bounds)
{
    EXPECT_EQ(boundedSize({4000, 3000}, 400), QSize(400, 300));
    EXPECT_EQ(boundedSize({3000, 4000}, 400), QSize(300, 400));
    EXPECT_EQ(boundedSize({100, 50}, 400), QSize(100, 50));
    EXPECT_EQ(boundedSize({10000, 1}, 100), QSize(100, 1));
}

TEST_F(Thumbnails, PortraitJpegComesOutUpright)
{
    // Stored landscape 400×200 with the red corner top-left; orientation 6 turns it a quarter
    // clockwise, so upright it is 200×400 with the red corner top-right.
    ASSERT_TRUE(fixture::writeJpeg(path("portrait.jpg"), fixture::picture(400, 200)));
    fixture::tagExif(path("portrait.jpg"), {{"Exif.Image.Orientation", "6"}});
    for (const QImage& image :
         {imageThumbnail(path("portrait.jpg"), 100), previewThumbnail(path("portrait.jpg"), 100)}) {
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.size(), QSize(50, 100));
        EXPECT_TRUE(redAt(image, 45, 3));
        EXPECT_FALSE(redAt(image, 3, 96));
    }
}

TEST_F(Thumbnails, EmbeddedPreviewsTurnLikeTheImageForEveryOrientation)
{
    // The embedded thumbnail (blue, red corner) must come out turned and mirrored exactly as Qt
    // turns the image itself (white, red corner) for each EXIF orientation.
    QImage thumbnail(160, 80, QImage::Format_RGB32);
    thumbnail.fill(Qt::blue);
    QPainter(&thumbnail).fillRect(0, 0, 40, 20, Qt::red);
    for (int orientation = 1; orientation <= 8; ++orientation) {
        SCOPED_TRACE(orientation);
        const QString file = path(QStringLiteral("o%1.jpg").arg(orientation));
        ASSERT_TRUE(fixture::writeJpeg(file, fixture::picture(400, 200)));
        fixture::tagExif(file, {{"Exif.Image.Orientation", std::to_string(orientation)}}, &thumbnail);
        const QImage preview = previewThumbnail(file, 80);
        const QImage full = imageThumbnail(file, 80);
        ASSERT_EQ(preview.size(), full.size());
        EXPECT_GT(preview.pixelColor(preview.width() / 2, preview.height() / 2).blue(), 180);
        const int right = full.width() - 3, bottom = full.height() - 3;
        for (const auto& [x, y] :
             {std::pair {2, 2}, std::pair {right, 2}, std::pair {2, bottom}, std::pair {right, bottom}})
            EXPECT_EQ(redAt(preview, x, y), redAt(full, x, y)) << x << "," << y;
    }
}

TEST_F(Thumbnails, PreviewUsesTheEmbeddedThumbnail)
{
    // The embedded thumbnail is all blue; the image itself is white with a red corner.
    ASSERT_TRUE(fixture::writeJpeg(path("with-thumb.jpg"), fixture::picture(640, 480)));
    QImage blue(160, 120, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    fixture::tagExif(path("with-thumb.jpg"), {{"Exif.Image.Make", "SONY"}}, &blue);

    const QImage preview = previewThumbnail(path("with-thumb.jpg"), 120);
    ASSERT_EQ(preview.size(), QSize(120, 90));
    EXPECT_GT(preview.pixelColor(60, 45).blue(), 180);
    const QImage full = imageThumbnail(path("with-thumb.jpg"), 120);
    ASSERT_EQ(full.size(), QSize(120, 90));
    EXPECT_GT(full.pixelColor(60, 45).red(), 200); // white, from the image itself
    EXPECT_GT(full.pixelColor(60, 45).green(), 200);
}

TEST_F(Thumbnails, RawFilesGiveTheirEmbeddedRendering)
{
    // A TIFF-structured raw stand-in whose only picture is an embedded JPEG preview.
    const fixture::TiffBuilder b;
    fixture::writeFile(path("DSC00001.ARW"), b.exif({fixture::ascii(0x9003, "2024:03:10 14:05:09")}));
    QImage blue(160, 120, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    fixture::tagExif(path("DSC00001.ARW"), {{"Exif.Image.Make", "SONY"}}, &blue);
    for (const QImage& image : {previewThumbnail(path("DSC00001.ARW"), 80), imageThumbnail(path("DSC00001.ARW"), 80)}) {
        ASSERT_EQ(image.size(), QSize(80, 60));
        EXPECT_GT(image.pixelColor(40, 30).blue(), 180);
    }
}

namespace {

QByteArray jpegOf(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 90);
    return bytes;
}

QImage filled(int width, int height, Qt::GlobalColor color)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

} // namespace

TEST_F(Thumbnails, RawFilesAreDecodedFromTheirRawData)
{
    // Raw data grey with a red top-left quarter, the embedded preview blue; stored 64×48 and
    // turned a quarter clockwise. Decoded at half size, upright: 24×32 with the red corner
    // top-right. A DNG, and an uncompressed raw of a body LibRaw knows.
    fixture::RawContent dng;
    dng.make = "Brimstow";
    dng.model = "Test";
    dng.dng = true;
    fixture::RawContent known;
    known.model = "ILCE-7M3";
    for (auto [name, raw] : {std::pair {"DSC00001.DNG", dng}, std::pair {"DSC00002.ARW", known}}) {
        SCOPED_TRACE(name);
        raw.orientation = 6;
        raw.jpegPreview = jpegOf(filled(64, 48, Qt::blue));
        fixture::writeFile(path(name), fixture::rawFile(raw));
        const QImage decoded = imageThumbnail(path(name), 100);
        ASSERT_EQ(decoded.size(), QSize(24, 32));
        EXPECT_TRUE(redAt(decoded, 21, 2));
        EXPECT_FALSE(redAt(decoded, 2, 29));
        EXPECT_FALSE(blueAt(decoded, 12, 16));
        const QImage preview = previewThumbnail(path(name), 100);
        ASSERT_FALSE(preview.isNull());
        EXPECT_TRUE(blueAt(preview, preview.width() / 2, preview.height() / 2));
    }
    // Smaller sizes are bounded as ever.
    EXPECT_EQ(imageThumbnail(path("DSC00001.DNG"), 16).size(), QSize(12, 16));

    // A raw of more pixels than the bound is not decoded: its preview stands in. (Its samples
    // are a hole in the file, read as zeros.)
    dng.declaredWidth = 10002;
    dng.declaredHeight = 10000;
    dng.jpegPreview = jpegOf(filled(64, 48, Qt::blue));
    const QByteArray large = fixture::rawFile(dng);
    fixture::writeFile(path("DSC00005.DNG"), large);
    ASSERT_EQ(
        ::truncate(QFile::encodeName(path("DSC00005.DNG")).constData(),
                   large.size() - dng.width * dng.height * 2 + qint64(dng.declaredWidth) * dng.declaredHeight * 2),
        0);
    const QImage bounded = imageThumbnail(path("DSC00005.DNG"), 100);
    ASSERT_EQ(bounded.size(), QSize(64, 48));
    EXPECT_TRUE(blueAt(bounded, 32, 24));
}

TEST_F(Thumbnails, RawFilesOfBodiesLibRawDoesNotKnowGiveTheirPreview)
{
    // An uncompressed raw LibRaw would read, of a body it does not know: its colours would be
    // wrong, so its preview stands in, and the log says so once for the body.
    fixture::RawContent unknown;
    unknown.model = "ILCE-7M4";
    unknown.jpegPreview = jpegOf(filled(64, 48, Qt::blue));
    fixture::writeFile(path("DSC00003.ARW"), fixture::rawFile(unknown));
    fixture::writeFile(path("DSC00004.ARW"), fixture::rawFile(unknown));
    for (const char* name : {"DSC00003.ARW", "DSC00004.ARW"}) {
        const QImage image = imageThumbnail(path(name), 100);
        ASSERT_EQ(image.size(), QSize(64, 48)) << name;
        EXPECT_TRUE(blueAt(image, 32, 24)) << name;
    }
    EXPECT_EQ(QString::fromUtf8(fixture::readFile(AppPaths::logFile())).count("Sony ILCE-7M4"), 1);
}

TEST_F(Thumbnails, RawFilesAreDecodedForEveryBodyLibRawNames)
{
    // The bodies as they name themselves, against the notations of LibRaw's camera list:
    // "ILCE-7S2", "DSC-RX100 VII", "SLT-A77(V)", "ILCE-3000 / 3500". Bodies it does not name are
    // not decoded, also where its colour table would give them another body's colours
    // (ILCE-7M4 those of ILCE-7, ILCE-7SM3 those of ILCE-7S) or has none at all (ZV-E1); nor is
    // a body it names without its colours (an industrial camera).
    const std::pair<const char*, bool> bodies[] = {
        {"ILCE-7M3", true},  {"ILCE-7SM2", true},  {"DSC-RX100M7", true}, {"SLT-A77V", true},     {"ILCE-3500", true},
        {"ILCE-7M4", false}, {"ILCE-7SM3", false}, {"ZV-E1", false},      {"XCD-SX910CR", false},
    };
    for (const auto& [model, decoded] : bodies) {
        SCOPED_TRACE(model);
        fixture::RawContent raw;
        raw.model = model;
        raw.jpegPreview = jpegOf(filled(64, 48, Qt::blue));
        fixture::writeFile(path("DSC00001.ARW"), fixture::rawFile(raw));
        const QImage image = imageThumbnail(path("DSC00001.ARW"), 100);
        ASSERT_EQ(image.size(), decoded ? QSize(32, 24) : QSize(64, 48));
        EXPECT_EQ(blueAt(image, 16, 12), !decoded);
    }
}

TEST_F(Thumbnails, DamagedRawFilesOfKnownBodiesGiveTheirPreview)
{
    // Raw files of a body LibRaw knows that it cannot decode: one cut short in its samples, and
    // one it cannot read at all, a preview whose tags name the body. Each gives its preview, and
    // the log says once for each file that it is damaged, never that the body is not decoded.
    fixture::RawContent known;
    known.model = "ILCE-7M3";
    known.jpegPreview = jpegOf(filled(64, 48, Qt::blue));
    const QByteArray whole = fixture::rawFile(known);
    fixture::writeFile(path("DSC00006.ARW"), whole.left(whole.size() - known.width * known.height));
    const fixture::TiffBuilder b;
    fixture::writeFile(path("DSC00007.ARW"), b.exif({fixture::ascii(0x9003, "2024:03:10 14:05:09")}));
    const QImage blue = filled(64, 48, Qt::blue);
    fixture::tagExif(path("DSC00007.ARW"), {{"Exif.Image.Make", "SONY"}, {"Exif.Image.Model", "ILCE-7M3"}}, &blue);
    for (const char* name : {"DSC00006.ARW", "DSC00007.ARW"}) {
        SCOPED_TRACE(name);
        for (int round = 0; round < 2; ++round) {
            const QImage image = imageThumbnail(path(name), 100);
            ASSERT_EQ(image.size(), QSize(64, 48));
            EXPECT_TRUE(blueAt(image, 32, 24));
        }
        const QString log = QString::fromUtf8(fixture::readFile(AppPaths::logFile()));
        EXPECT_EQ(log.count(path(name) + " is damaged"), 1) << log.toStdString();
    }
    EXPECT_EQ(QString::fromUtf8(fixture::readFile(AppPaths::logFile())).count("ILCE-7M3 are not decoded"), 0);
}

TEST_F(Thumbnails, HeifStills)
{
    if (!fixture::canWriteHeif())
        SKIP_UNLESS_CI("libheif has no HEVC encoder here");
    ASSERT_TRUE(fixture::writeHeif(path("DSC00001.HIF"), fixture::picture(320, 240)));
    for (const QImage& image : {imageThumbnail(path("DSC00001.HIF"), 80), previewThumbnail(path("DSC00001.HIF"), 80)}) {
        ASSERT_EQ(image.size(), QSize(80, 60));
        EXPECT_TRUE(redAt(image, 5, 5));
    }
    // Truncated anywhere, a HEIF file gives nothing or a picture, never a crash.
    const QByteArray whole = fixture::readFile(path("DSC00001.HIF"));
    for (qsizetype cut : {qsizetype(16), qsizetype(64), whole.size() / 3, whole.size() - 10}) {
        fixture::writeFile(path("cut.HIF"), whole.left(cut));
        (void)imageThumbnail(path("cut.HIF"), 80);
        (void)previewThumbnail(path("cut.HIF"), 80);
    }
}

TEST_F(Thumbnails, HeifThumbnailsComeFromTheFilesOwnThumbnail)
{
    // The picture is white with a red corner, the file's own thumbnail blue and 160 wide.
    ASSERT_TRUE(fixture::canWriteHeif());
    QImage blue(640, 480, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    fixture::HeifExtras extras;
    extras.thumbnail = blue;
    ASSERT_TRUE(fixture::writeHeif(path("DSC00001.HIF"), fixture::picture(640, 480), extras));

    const QImage small = imageThumbnail(path("DSC00001.HIF"), 160);
    ASSERT_EQ(small.size(), QSize(160, 120));
    EXPECT_TRUE(blueAt(small, 80, 60));
    // A thumbnail smaller than asked for is not enlarged: the picture itself is decoded.
    const QImage large = imageThumbnail(path("DSC00001.HIF"), 320);
    ASSERT_EQ(large.size(), QSize(320, 240));
    EXPECT_TRUE(redAt(large, 5, 5));
    EXPECT_GT(large.pixelColor(200, 160).green(), 200);
    // The preview takes the thumbnail it has.
    const QImage preview = previewThumbnail(path("DSC00001.HIF"), 320);
    ASSERT_EQ(preview.size(), QSize(160, 120));
    EXPECT_TRUE(blueAt(preview, 80, 60));
}

TEST_F(Thumbnails, HeifDecodesAreBounded)
{
    // The files declare sizes (their size boxes) larger than the pictures coded in them, so a
    // decode that starts gives the small picture: the bounds are checked on what they declare.
    ASSERT_TRUE(fixture::canWriteHeif());
    struct Case {
        const char* name;
        int bitDepth;
        bool alpha;
        quint32 width, height;
        bool decoded;
    };
    const Case cases[] = {
        {"99 megapixels", 8, false, 10000, 9900, true},
        {"108 megapixels", 8, false, 12000, 9000, false},
        // 99 megapixels of 10-bit samples with alpha decode into more than 1 GiB.
        {"99 megapixels, 10 bits with alpha", 10, true, 10000, 9900, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fixture::HeifExtras extras;
        extras.bitDepth = c.bitDepth;
        extras.alpha = c.alpha;
        ASSERT_TRUE(fixture::writeHeif(path("declared.HIF"), fixture::picture(64, 48), extras));
        fixture::writeFile(
            path("declared.HIF"),
            fixture::withDeclaredSize(fixture::readFile(path("declared.HIF")), 64, 48, c.width, c.height));
        EXPECT_EQ(!imageThumbnail(path("declared.HIF"), 160).isNull(), c.decoded);
        EXPECT_EQ(!previewThumbnail(path("declared.HIF"), 160).isNull(), c.decoded);
    }

    // A file that declares a small size but codes a picture with a side past 16384 pixels (more
    // than 1 GiB at 4 bytes a pixel, were it square) passes the bounds on its declared size; the
    // limit set on libheif fails its decode, on the coded size.
    ASSERT_TRUE(fixture::writeHeif(path("coded.HIF"), fixture::picture(16400, 64)));
    fixture::writeFile(path("coded.HIF"),
                       fixture::withDeclaredSize(fixture::readFile(path("coded.HIF")), 16400, 64, 64, 48));
    EXPECT_TRUE(imageThumbnail(path("coded.HIF"), 160).isNull());
    EXPECT_TRUE(previewThumbnail(path("coded.HIF"), 160).isNull());
    // A declared side past it is refused as the file is read, however few its pixels.
    ASSERT_TRUE(fixture::writeHeif(path("wide.HIF"), fixture::picture(64, 48)));
    fixture::writeFile(path("wide.HIF"),
                       fixture::withDeclaredSize(fixture::readFile(path("wide.HIF")), 64, 48, 16400, 64));
    EXPECT_TRUE(imageThumbnail(path("wide.HIF"), 160).isNull());
    EXPECT_FALSE(HeifFile::open(QFile::encodeName(path("wide.HIF"))).has_value());
    // A picture of 16384 pixels a side or less decodes.
    ASSERT_TRUE(fixture::writeHeif(path("long.HIF"), fixture::picture(16384, 64)));
    EXPECT_FALSE(imageThumbnail(path("long.HIF"), 160).isNull());

    // Past the bounds, a file with its own thumbnail still gives that.
    QImage blue(640, 480, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    fixture::HeifExtras extras;
    extras.thumbnail = blue;
    ASSERT_TRUE(fixture::writeHeif(path("thumbnailed.HIF"), fixture::picture(640, 480), extras));
    fixture::writeFile(path("thumbnailed.HIF"),
                       fixture::withDeclaredSize(fixture::readFile(path("thumbnailed.HIF")), 640, 480, 16000, 12000));
    const QImage thumbnail = imageThumbnail(path("thumbnailed.HIF"), 160);
    ASSERT_EQ(thumbnail.size(), QSize(160, 120));
    EXPECT_TRUE(blueAt(thumbnail, 80, 60));
    EXPECT_TRUE(imageThumbnail(path("thumbnailed.HIF"), 320).isNull());
}

TEST_F(Thumbnails, PosterFrames)
{
    ASSERT_TRUE(fixture::writeMp4(path("C0001.MP4"), {}, 320, 240));
    const QImage poster = runTask([&] { return videoPosterFrame(path("C0001.MP4"), 100); });
    ASSERT_FALSE(poster.isNull());
    EXPECT_EQ(poster.size(), QSize(100, 75));

    // A clip whose display matrix turns it a quarter comes out upright.
    QProcess remux;
    remux.start("ffmpeg",
                {"-v", "error", "-y", "-i", path("C0001.MP4"), "-c", "copy", "-metadata:s:v:0", "rotate=90",
                 path("turned.MP4")});
    ASSERT_TRUE(remux.waitForFinished(60000) && remux.exitCode() == 0);
    const QImage turned = videoPosterFrameNow(path("turned.MP4"), 100);
    ASSERT_FALSE(turned.isNull());
    EXPECT_EQ(turned.size(), QSize(75, 100));
}

TEST_F(Thumbnails, PosterFramesComeOnlyFromAVideoStream)
{
    // A still, named as a clip or not, and a clip of sound whose only picture is its cover.
    ASSERT_TRUE(fixture::writeJpeg(path("still.jpg"), fixture::picture(64, 48)));
    fixture::writeFile(path("C0003.MP4"), fixture::readFile(path("still.jpg")));
    QProcess ffmpeg;
    ffmpeg.start("ffmpeg", {"-v",
                            "error",
                            "-y",
                            "-f",
                            "lavfi",
                            "-i",
                            "sine=duration=1",
                            "-i",
                            path("still.jpg"),
                            "-map",
                            "0",
                            "-map",
                            "1",
                            "-c:a",
                            "aac",
                            "-c:v",
                            "copy",
                            "-disposition:v:0",
                            "attached_pic",
                            path("C0004.MP4")});
    ASSERT_TRUE(ffmpeg.waitForFinished(60000) && ffmpeg.exitCode() == 0);
    for (const char* name : {"still.jpg", "C0003.MP4", "C0004.MP4"})
        EXPECT_TRUE(videoPosterFrameNow(path(name), 100).isNull()) << name;
}

TEST_F(Thumbnails, FFmpegWritesNothingToStandardError)
{
    fixture::writeFile(path("junk.MP4"), QByteArray(1000, 'j'));
    ASSERT_TRUE(fixture::writeMp4(path("whole.MP4"), {}));
    fixture::writeFile(path("cut.MP4"), fixture::readFile(path("whole.MP4")).left(2000));
    const QByteArray said = testsupport::standardErrorOf([this] {
        for (const char* name : {"junk.MP4", "cut.MP4"})
            (void)videoPosterFrameNow(path(name), 100);
    });
    EXPECT_EQ(said.toStdString(), "");
}

TEST_F(Thumbnails, NothingFromWhatCannotBeDecoded)
{
    fixture::writeFile(path("junk.jpg"), QByteArray(1000, 'j'));
    fixture::writeFile(path("junk.MP4"), QByteArray(1000, 'j'));
    ASSERT_TRUE(fixture::writeJpeg(path("whole.jpg"), fixture::picture(64, 64)));
    fixture::writeFile(path("cut.jpg"), fixture::readFile(path("whole.jpg")).left(40));
    ASSERT_TRUE(fixture::writeMp4(path("whole.MP4"), {}));
    const QByteArray clip = fixture::readFile(path("whole.MP4"));
    fixture::writeFile(path("cut.MP4"), clip.left(clip.size() / 4));
    for (const char* name : {"missing.jpg", "junk.jpg", "cut.jpg", "junk.MP4"}) {
        EXPECT_TRUE(imageThumbnail(path(name), 100).isNull()) << name;
        EXPECT_TRUE(previewThumbnail(path(name), 100).isNull()) << name;
    }
    for (const char* name : {"missing.MP4", "junk.MP4"})
        EXPECT_TRUE(videoPosterFrameNow(path(name), 100).isNull()) << name;
    (void)videoPosterFrameNow(path("cut.MP4"), 100); // no crash, whatever it finds
    EXPECT_TRUE(imageThumbnail(path("whole.jpg"), 0).isNull());
}
