// Crafted files that other programs' parsers mishandle: each reader of shot files must give
// nothing for them, at once, and read nothing but the file itself.
#include "BrimstowKit/Shots/ConsistencyTimes.h"
#include "BrimstowKit/Shots/PhotoFile.h"
#include "BrimstowKit/Shots/PhotoMetadata.h"
#include "BrimstowKit/Shots/Thumbnails.h"

#include "MediaFixture.h"
#include "TiffFixture.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/inotify.h>
#include <unistd.h>

using namespace kit;

namespace {

QByteArray atom(const char* type, const QByteArray& body)
{
    QByteArray out(4, 0);
    const quint32 size = quint32(8 + body.size());
    for (int i = 0; i < 4; ++i)
        out[i] = char(size >> (24 - 8 * i));
    return out + QByteArray(type, 4) + body;
}

// A QuickTime movie whose sample description claims 2^32 - 1 entries: exiv2's QuickTime reader
// loops on it without end.
QByteArray endlessQuickTime()
{
    const QByteArray handler = atom("hdlr", QByteArray(8, 0) + "vide" + QByteArray(12, 0));
    const QByteArray samples = atom("stsd", QByteArray(4, 0) + QByteArray("\xFF\xFF\xFF\xFF", 4));
    const QByteArray track = atom("trak", atom("mdia", handler + atom("minf", atom("stbl", samples))));
    return atom("ftyp", QByteArray("qt  \0\0\0\0qt  ", 12)) + atom("moov", atom("mvhd", QByteArray(100, 0)) + track);
}

class HostileFiles : public ::testing::Test {
protected:
    QString path(const QString& name) const { return dir.filePath(name); }
    QTemporaryDir dir;
};

} // namespace

TEST_F(HostileFiles, PhotoReadersParseOnlyJpegTiffAndHeif)
{
    fixture::writeFile(path("DSC00001.JPG"), endlessQuickTime());
    // A JPEG whose size is past the bound: its tags are never read.
    ASSERT_TRUE(fixture::writeJpeg(path("DSC00002.JPG"), fixture::picture(40, 30)));
    fixture::tagExif(path("DSC00002.JPG"), {{"Exif.Image.Model", "ILCE-7M4"}});
    ASSERT_TRUE(PhotoMetadata::read(path("DSC00002.JPG")));
    ASSERT_EQ(::truncate(QFile::encodeName(path("DSC00002.JPG")).constData(), PhotoFile::maxBytes + 1), 0);

    for (const char* name : {"DSC00001.JPG", "DSC00002.JPG"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(PhotoMetadata::read(path(name)), std::nullopt);
        EXPECT_EQ(readShotInfo(name, dir.path()), std::nullopt);
        EXPECT_EQ(Consistency::photoTime(path(name)), (ShotTime::Read {ShotTime::None {}}));
        EXPECT_TRUE(imageThumbnail(path(name), 100).isNull());
        EXPECT_TRUE(previewThumbnail(path(name), 100).isNull());
    }
}

// A file's first bytes, read from its open descriptor, tell whether it is of the kind its version
// (its name's) says; a file of another kind is no file of that version at all.
TEST_F(HostileFiles, AFileIsOfItsVersionOnlyWhenItsFirstBytesAre)
{
    ASSERT_TRUE(fixture::writeJpeg(path("photo.jpg"), fixture::picture(40, 30)));
    ASSERT_TRUE(fixture::writeHeif(path("photo.heif"), fixture::picture(40, 30)));
    ASSERT_TRUE(fixture::writeMp4(path("clip.mp4"), QString()));
    fixture::writeFile(path("raw.arw"), fixture::rawFile({}));
    fixture::writeFile(path("notes.txt"), "These are the notes of a trip, not a photo.\n");
    fixture::writeFile(path("short.bin"), "\xFF\xD8");
    fixture::writeFile(path("empty.bin"), QByteArray());
    fixture::writeFile(path("movie.mov"), endlessQuickTime());
    struct Case {
        const char* file;
        bool raw, still, video;
    };
    const Case cases[] = {
        {"photo.jpg", false, true, false},  {"photo.heif", false, true, false}, {"clip.mp4", false, false, true},
        {"movie.mov", false, false, true},  {"raw.arw", true, false, false},    {"notes.txt", false, false, false},
        {"short.bin", false, false, false}, {"empty.bin", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const int descriptor = ::open(QFile::encodeName(path(c.file)).constData(), O_RDONLY | O_CLOEXEC);
        ASSERT_GE(descriptor, 0);
        // Read at the start, wherever the descriptor stands.
        ASSERT_GE(::lseek(descriptor, 0, SEEK_END), 0);
        const QByteArray head = PhotoFile::head(descriptor);
        ::close(descriptor);
        EXPECT_LE(head.size(), 64);
        EXPECT_EQ(PhotoFile::isOfVersion(head, Version::raw), c.raw);
        EXPECT_EQ(PhotoFile::isOfVersion(head, Version::still), c.still);
        EXPECT_EQ(PhotoFile::isOfVersion(head, Version::video), c.video);
    }
    EXPECT_TRUE(PhotoFile::head(-1).isEmpty());
}

TEST_F(HostileFiles, AMoviePlaylistReadsNoOtherFile)
{
    // A playlist named like a clip that names a clip outside the vault: FFmpeg would read it as
    // a playlist and decode the other clip.
    QDir(dir.path()).mkpath("vault/CAM");
    QDir(dir.path()).mkpath("outside");
    const QString outside = path("outside/secret.mp4");
    ASSERT_TRUE(fixture::writeMp4(outside, "2020-01-02T03:04:05Z"));
    const QString playlist = path("vault/CAM/C0002.MP4");
    fixture::writeFile(
        playlist, "#EXTM3U\n#EXT-X-TARGETDURATION:1\n#EXTINF:1,\n" + QFile::encodeName(outside) + "\n#EXT-X-ENDLIST\n");

    const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    ASSERT_GE(::inotify_add_watch(watch, QFile::encodeName(outside).constData(), IN_OPEN | IN_ACCESS), 0);
    EXPECT_TRUE(videoPosterFrameNow(playlist, 100).isNull());
    EXPECT_EQ(Consistency::videoTime(playlist), (ShotTime::Read {ShotTime::None {}}));
    char events[4096];
    EXPECT_LT(::read(watch, events, sizeof events), 0) << "the clip outside the vault was opened";
    ::close(watch);

    // The clip itself still reads.
    EXPECT_FALSE(videoPosterFrameNow(outside, 100).isNull());
}
