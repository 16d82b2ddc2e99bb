// The preview's picture: the cached picture at once, then the thumbnail and the sharp decode;
// the gate of two file decodes, newest first, that skips the decodes of shots stepped past; a
// superseded load that never overwrites; a smaller picture that never replaces a larger one of
// the same shot and version; stepping to a shot without a picture; and the damaged placeholder
// of a file that is not a photo of its kind.
#include "Brimstow/Gallery/DecodesFixture.h"

#include "Brimstow/Preview/PreviewLoader.h"

#include "BrimstowKit/Shots/MediaFixture.h"

#include "support/WaitUntil.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace gallerytest;
using app::PreviewLoader;
using testsupport::waitUntil;
using transferstest::settle;

namespace {

// A file that opens as a JPEG and holds nothing a decoder can read.
void writeCutShort(const QString& path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The space after \xe0 ends the escape; a letter a directly behind it would be read as one
    // more hex digit.
    file.write(QByteArray("\xff\xd8\xff\xe0 and then nothing a decoder can read"));
}

// File decodes the test lets through one by one, each named by its file and size ("photo-<id>"
// asked at px is "photo-<id>-<px>") and decoding to a picture of the shot px wide; "damaged…" is
// a file of another kind.
struct Held {
    // The order of the members is needed: cache takes its decoder from thumbnails, and loader uses
    // cache and files. Destruction runs the other way, so the loader goes first.
    Decodes thumbnails;
    Decodes files;
    ThumbnailCache cache {thumbnails.decoder()};
    PreviewLoader loader {cache, [this](const QString& path, kit::Version, int px) {
                              // Answered before files.decode, so a damaged file is never held back
                              // and does not appear in the counts of files.
                              if (path.startsWith(QStringLiteral("damaged")))
                                  return PreviewLoader::Decoded {QImage(), true};
                              // The part after the first dash is the shot: "photo-12" gives 12.
                              const uint64_t id = path.section(QLatin1Char('-'), 1, 1).toULongLong();
                              return PreviewLoader::Decoded {
                                  files.decode(stillShot(id), QStringLiteral("%1-%2").arg(path).arg(px), px), false};
                          }};

    // A decode still held would wait for a test that is over, and one still running uses files
    // through the captured this. So both are opened and the wait covers the gate too, where a
    // decode that ends makes room for one still queued.
    ~Held()
    {
        thumbnails.letAllThrough();
        files.letAllThrough();
        EXPECT_TRUE(waitUntil([&] { return files.running() == 0 && loader.gate().active() == 0; }));
    }

    static QString file(uint64_t id) { return QStringLiteral("photo-%1").arg(id); }
    // The name of a decode of the shot's file at px.
    static QString decode(uint64_t id, int px = PreviewLoader::sharpPixels)
    {
        // Must build the same text as the loader's decoder above, since letThrough and begun go by
        // these names.
        return QStringLiteral("%1-%2").arg(file(id)).arg(px);
    }

    static PreviewLoader::Request photo(uint64_t id)
    {
        return {stillShot(id), kit::Version::still, QStringLiteral("thumb-%1").arg(id), file(id)};
    }

    bool shows(uint64_t id, int pixels) const
    {
        // The image has to be there as well, so a placeholder that already carries the shot's id
        // does not count as showing it.
        const PreviewLoader::Picture& picture = loader.picture();
        return picture.id == id && picture.pixels == pixels && !picture.image.isNull();
    }
};

} // namespace

TEST(PreviewLoader, ShowsTheCachedPictureAtOnceThenTheSharpDecode)
{
    Held held;
    held.thumbnails.letAllThrough();
    // Puts a 600-pixel picture of shot 7 into the cache under another name than the request's, as
    // a gallery tile would have done.
    ASSERT_FALSE(runTask([&] { return held.cache.image(stillShot(7), QStringLiteral("tile"), 600); }).isNull());

    held.loader.load(Held::photo(7));
    // There is no wait between load and this check, so the cached picture has to be set within
    // load itself.
    EXPECT_TRUE(held.shows(7, 600)) << "the tile's picture, before any event runs";
    EXPECT_TRUE(waitUntil([&] { return held.files.running() == 1; }));
    // Checked only once the file decode runs, when a thumbnail decode would already have begun.
    // The 600 pixels in the cache cover the 400 asked for.
    EXPECT_EQ(held.thumbnails.begun(), QStringList {"tile"}) << "no 400-pixel thumbnail decode";
    held.files.letAllThrough();
    EXPECT_TRUE(waitUntil([&] { return held.shows(7, PreviewLoader::sharpPixels); }));
    EXPECT_EQ(held.loader.picture().version, kit::Version::still);
    EXPECT_EQ(held.loader.decodesStarted(), 1);
}

TEST(PreviewLoader, WithoutACachedPictureDecodesTheThumbnailFirst)
{
    Held held;
    held.loader.load(Held::photo(3));
    EXPECT_FALSE(held.shows(3, 0)) << "the placeholder: nothing of the shot yet";
    EXPECT_TRUE(held.loader.picture().image.isNull());
    EXPECT_TRUE(waitUntil([&] { return held.thumbnails.running() == 1; }));
    // The thumbnail is held at this point, so a file decode begun now would show that the two are
    // not run in order.
    EXPECT_EQ(held.files.begun(), QStringList()) << "the file waits for the thumbnail";
    held.thumbnails.letAllThrough();
    EXPECT_TRUE(waitUntil([&] { return held.shows(3, PreviewLoader::thumbnailPixels); }));
    held.files.letAllThrough();
    EXPECT_TRUE(waitUntil([&] { return held.shows(3, PreviewLoader::sharpPixels); }));
}

TEST(PreviewLoader, SteppingShowsTheNewShotsPlaceholderNeverThePreviousPicture)
{
    Held held;
    held.thumbnails.letAllThrough();
    held.files.letAllThrough();
    held.loader.load(Held::photo(1));
    ASSERT_TRUE(waitUntil([&] { return held.shows(1, PreviewLoader::sharpPixels); }));

    // The same shot loaded again (a version came, a file was fetched) keeps its picture.
    held.loader.load(Held::photo(1));
    // Also without a wait: a reload that blanked the picture first, even for a moment, would fail
    // here.
    EXPECT_TRUE(held.shows(1, PreviewLoader::sharpPixels));

    // No version, thumbnail or file: nothing can be decoded for this shot, so no later picture
    // could hide one left over from shot 1.
    PreviewLoader::Request bare {stillShot(2), std::nullopt, std::nullopt, std::nullopt};
    held.loader.load(bare);
    EXPECT_EQ(held.loader.picture().id, 2u);
    EXPECT_TRUE(held.loader.picture().image.isNull()) << "shot 2's title over shot 1's picture";
}

TEST(PreviewLoader, TheGateRunsTwoFileDecodesNewestFirstAndSkipsShotsSteppedPast)
{
    Held held;
    held.thumbnails.letAllThrough();
    // Shots 1 and 2 hold the gate, as while the arrow key is held.
    held.loader.load(Held::photo(1));
    // The full-resolution decode of the same shot takes the second place in the gate, so
    // everything loaded after it has to wait.
    held.loader.loadFullResolution();
    ASSERT_TRUE(waitUntil([&] { return held.files.running() == 2; }));
    // These are 39 loads, each superseding the one before. Shots 2 to 39 have to leave the queue
    // without a decode, and 40 stays.
    for (uint64_t id = 2; id <= 40; ++id)
        held.loader.load(Held::photo(id));
    // Nothing is expected to happen, so there is no condition to wait for; the pause gives a third
    // decode time to start wrongly.
    settle(std::chrono::milliseconds(50));
    EXPECT_EQ(held.files.running(), 2) << "never more than the gate's width";
    EXPECT_EQ(held.loader.gate().waiting(), 1) << "only the shot on screen still waits";

    held.files.letThrough(Held::decode(1));
    held.files.letThrough(Held::decode(1, PreviewLoader::fullPixels));
    ASSERT_TRUE(waitUntil([&] { return held.files.ended() == 2; }));
    EXPECT_TRUE(waitUntil([&] { return held.files.running() == 1; }));
    const QStringList begun = held.files.begun();
    // Two of shot 1 and one of shot 40.
    EXPECT_EQ(begun.size(), 3);
    EXPECT_EQ(begun.last(), Held::decode(40)) << "the newest request, not the 38 stepped past";
    EXPECT_EQ(held.loader.picture().id, 40u) << "the decodes of shot 1 stored nothing";
    held.files.letAllThrough();
    EXPECT_TRUE(waitUntil([&] { return held.shows(40, PreviewLoader::sharpPixels); }));
    // The loader was asked for 41 file decodes, and the count covers only those that passed the
    // gate.
    EXPECT_EQ(held.loader.decodesStarted(), 3);
}

TEST(PreviewLoader, ASupersededLoadNeverOverwritesTheShotOnScreen)
{
    Held held;
    held.thumbnails.letAllThrough();
    held.loader.load(Held::photo(1));
    ASSERT_TRUE(waitUntil([&] { return held.files.running() == 1; }));
    held.loader.load(Held::photo(2));
    // Both decodes run at once, so the test can end them in the opposite order to their start.
    ASSERT_TRUE(waitUntil([&] { return held.files.running() == 2; }));
    held.files.letThrough(Held::decode(2));
    ASSERT_TRUE(waitUntil([&] { return held.shows(2, PreviewLoader::sharpPixels); }));
    held.files.letThrough(Held::decode(1));
    ASSERT_TRUE(waitUntil([&] { return held.files.ended() == 2; }));
    // ended() tells only that the decoder returned; its result still has to reach the loader. The
    // pause leaves time for a wrong delivery before the picture is checked.
    settle(std::chrono::milliseconds(30));
    EXPECT_TRUE(held.shows(2, PreviewLoader::sharpPixels)) << "shot 1's late decode was dropped";

    held.loader.stop();
    EXPECT_TRUE(held.loader.picture().image.isNull()) << "a closed preview keeps no picture";
}

TEST(PreviewLoader, ASmallerDecodeNeverReplacesALargerOneOfTheSameVersion)
{
    Held held;
    held.thumbnails.letAllThrough();
    held.loader.load(Held::photo(5));
    ASSERT_TRUE(waitUntil([&] { return held.files.running() == 1; }));
    held.loader.loadFullResolution();
    // The second call must be ignored: the count below stays at two, the sharp decode and one at
    // full resolution.
    held.loader.loadFullResolution();
    ASSERT_TRUE(waitUntil([&] { return held.files.running() == 2; }));
    EXPECT_EQ(held.loader.decodesStarted(), 2) << "one full-resolution decode per load";
    // The full resolution arrives first and shows; the 3,200-pixel decode then finishes.
    held.files.letThrough(Held::decode(5, PreviewLoader::fullPixels));
    ASSERT_TRUE(waitUntil([&] { return held.shows(5, PreviewLoader::fullPixels); }));
    EXPECT_EQ(held.files.ended(), 1);
    held.files.letThrough(Held::decode(5));
    ASSERT_TRUE(waitUntil([&] { return held.files.ended() == 2; }));
    settle(std::chrono::milliseconds(30));
    EXPECT_TRUE(held.shows(5, PreviewLoader::fullPixels)) << "the later, smaller decode was dropped";

    // Another version of the same shot replaces it, sharp or not.
    PreviewLoader::Request raw = Held::photo(5);
    // The file keeps its name, so the sharp decode of this load is one already let through above
    // and needs no further call.
    raw.version = kit::Version::raw;
    held.loader.load(raw);
    EXPECT_TRUE(held.shows(5, PreviewLoader::fullPixels)) << "the thumbnail is no sharper";
    // The sharp picture now replaces a larger one. Sizes are compared only within a version, or
    // the raw picture would never appear over the full-resolution still.
    EXPECT_TRUE(waitUntil([&] { return held.loader.picture().version == kit::Version::raw; }));
    EXPECT_EQ(held.loader.picture().pixels, PreviewLoader::sharpPixels);
}

TEST(PreviewLoader, AFileOfAnotherKindShowsTheDamagedPlaceholder)
{
    Held held;
    held.thumbnails.letAllThrough();
    PreviewLoader::Request request = Held::photo(9);
    // The prefix makes the decoder of Held report another kind of file, while the thumbnail
    // decodes as usual.
    request.file = QStringLiteral("damaged-9");
    held.loader.load(request);
    EXPECT_TRUE(waitUntil([&] { return held.loader.picture().damaged; }));
    // Damage wins over the thumbnail: the picture ends up empty even though a thumbnail could be
    // had.
    EXPECT_TRUE(held.loader.picture().image.isNull());
    EXPECT_EQ(held.loader.picture().id, 9u);
}

TEST(PreviewLoader, AFullResolutionDecodeThatFailsKeepsTheSharpPicture)
{
    const QTemporaryDir dir;
    const QString cut = dir.filePath(QStringLiteral("DSC00004.JPG"));
    writeCutShort(cut);
    Decodes thumbnails;
    thumbnails.letAllThrough();
    ThumbnailCache cache {thumbnails.decoder()};
    // The sharp decode gives a picture; the full one reads a JPEG it cannot decode.
    PreviewLoader loader {cache, [cut](const QString&, kit::Version version, int px) {
                              return px == PreviewLoader::fullPixels
                                  ? PreviewLoader::decodePhoto(cut, version, px)
                                  : PreviewLoader::Decoded {tinted(4, px, px), false};
                          }};
    loader.load({stillShot(4), kit::Version::still, QStringLiteral("thumb-4"), QStringLiteral("photo-4")});
    ASSERT_TRUE(waitUntil([&] { return loader.picture().pixels == PreviewLoader::sharpPixels; }));
    loader.loadFullResolution();
    // Both conditions are needed: the gate is also idle before the second decode has started.
    ASSERT_TRUE(waitUntil([&] { return loader.decodesStarted() == 2 && loader.gate().active() == 0; }));
    settle(std::chrono::milliseconds(30));
    EXPECT_EQ(loader.picture().pixels, PreviewLoader::sharpPixels);
    EXPECT_FALSE(loader.picture().image.isNull());
    // The cut file fails to decode but still counts as a JPEG, so the failure must neither clear
    // the picture nor mark it damaged.
    EXPECT_FALSE(loader.picture().damaged);
}

TEST(PreviewLoader, DecodesOnlyPhotosOfTheirVersionsKind)
{
    const QTemporaryDir dir;
    const QString jpeg = dir.filePath(QStringLiteral("DSC00001.JPG"));
    ASSERT_TRUE(fixture::writeJpeg(jpeg, fixture::picture(640, 480)));
    const QString text = dir.filePath(QStringLiteral("DSC00002.JPG"));
    QFile written(text);
    ASSERT_TRUE(written.open(QIODevice::WriteOnly));
    written.write("not a picture at all, only some text with the name of one");
    // Closing writes out what QFile still buffers, so that the decoder finds the text on disk.
    written.close();
    const QString cut = dir.filePath(QStringLiteral("DSC00003.JPG"));
    writeCutShort(cut);

    const PreviewLoader::Decoded photo = PreviewLoader::decodePhoto(jpeg, kit::Version::still, 320);
    EXPECT_EQ(photo.image.width(), 320);
    EXPECT_FALSE(photo.damaged);
    // Between half the picture and the whole, a JPEG is decoded at its half when that is at least
    // nine tenths of the request.
    struct Asked {
        int px;
        int decodedAt;
        int width;
    };
    // The half is 320. For 350 nine tenths are 315, so 320 will do; for 500 they are 450, so it is
    // decoded at 500. 300 is below the half and is kept exactly. 4000 is passed on as asked, but
    // the picture stays at its own 640, never enlarged.
    for (const Asked asked : {Asked {350, 320, 320}, Asked {500, 500, 500}, Asked {640, 640, 640},
                              Asked {4000, 4000, 640}, Asked {300, 300, 300}}) {
        EXPECT_EQ(PreviewLoader::jpegPixels(jpeg, asked.px), asked.decodedAt) << asked.px;
        EXPECT_EQ(PreviewLoader::decodePhoto(jpeg, kit::Version::still, asked.px).image.width(), asked.width)
            << asked.px;
    }

    struct Case {
        const char* what;
        QString path;
        kit::Version version;
        bool damaged;
    };
    // Damage means content of another kind than the version calls for, whatever the name says. A
    // file that is missing, or of the right kind but unreadable, gives no picture and no damage.
    const Case cases[] = {
        {"a text named .JPG", text, kit::Version::still, true},
        {"a JPEG taken for a raw file", jpeg, kit::Version::raw, true},
        {"a JPEG cut short: no picture, but no damage", cut, kit::Version::still, false},
        {"a file gone since the model named it", dir.filePath(QStringLiteral("gone.JPG")), kit::Version::still, false},
    };
    for (const Case& tried : cases) {
        const PreviewLoader::Decoded decoded = PreviewLoader::decodePhoto(tried.path, tried.version, 320);
        EXPECT_TRUE(decoded.image.isNull()) << tried.what;
        EXPECT_EQ(decoded.damaged, tried.damaged) << tried.what;
    }
}

TEST(PreviewLoader, ALoaderGoneWhileItsDecodeRunsLeavesTheDecodeToEndAlone)
{
    Decodes thumbnails;
    Decodes files;
    thumbnails.letAllThrough();
    ThumbnailCache cache {thumbnails.decoder()};
    // The loader is held by pointer so it can go in the middle of the test; files and cache
    // outlive it, as the decode still running needs them.
    auto loader = std::make_unique<PreviewLoader>(cache, [&files](const QString& path, kit::Version, int px) {
        return PreviewLoader::Decoded {files.decode(stillShot(1), path, px), false};
    });
    // A cached picture gives the loader something to show, so that clearing it on the way out
    // would be noticed as a change.
    ASSERT_FALSE(runTask([&] { return cache.image(stillShot(1), QStringLiteral("tile"), 600); }).isNull());
    int changes = 0;
    QObject::connect(loader.get(), &PreviewLoader::pictureChanged, [&changes] { ++changes; });
    loader->load({stillShot(1), kit::Version::still, QStringLiteral("thumb-1"), QStringLiteral("photo-1")});
    ASSERT_TRUE(waitUntil([&] { return files.running() == 1; }));
    ASSERT_FALSE(loader->picture().image.isNull());
    const int shown = changes;
    // The decode is still held here, so a destructor that waited for it would never return.
    loader.reset();
    EXPECT_EQ(changes, shown) << "a loader going tells of no picture";
    files.letAllThrough();
    EXPECT_TRUE(waitUntil([&] { return files.ended() == 1; }));
    // Leaves time for the late result to arrive, when a delivery to the destroyed loader would
    // show.
    settle(std::chrono::milliseconds(30));
}
