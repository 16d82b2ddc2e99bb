// Export as JPEG: the JPEG written whole, a destination that exists replaced only by a complete
// file, a failed export leaving it as it was, the refusals of the source itself and of the vault's
// folders, and the free names of an export into a folder.
#include "Brimstow/Preview/JpegExport.h"

#include "BrimstowKit/Shots/MediaFixture.h"

#include <QColor>
#include <QColorSpace>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>

#include <sys/resource.h>
#include <sys/stat.h>

using app::JpegExport;

namespace {

// A file that is missing or cannot be opened reads as empty, so comparing the result with a
// non-empty text also proves that the file is still there.
QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// ASSERT_TRUE leaves only this helper when the file cannot be opened; the calling test records a
// failure and runs on. The QFile closes as the function returns, so the bytes are on disk before
// the caller's next step.
void writeText(const QString& path, const QByteArray& text)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

// The order of the members matters: the paths are initialised from root, so it has to be declared
// first. It is also destroyed last, and takes the whole tree with it.
struct Folders {
    QTemporaryDir root;
    QString vault = root.filePath(QStringLiteral("Vault"));
    QString out = root.filePath(QStringLiteral("Out"));
    // The upper-case extension matters to the naming tests: an export of this photo is called
    // DSC00001.jpg, which differs from the source in more than its folder.
    QString photo = root.filePath(QStringLiteral("Vault/2024/DSC00001.JPG"));

    // The checks here are EXPECT because gtest's ASSERT macros return from the function, which a
    // constructor does not allow.
    Folders()
    {
        QDir().mkpath(vault + QStringLiteral("/2024"));
        QDir().mkpath(out);
        // The picture is wider than it is high, so an export that is turned, or wrongly left
        // unturned, shows in its size.
        EXPECT_TRUE(fixture::writeJpeg(photo, fixture::picture(640, 480)));
    }
    // Each call builds a new exporter that knows the vault as its one protected folder; out and
    // the rest of root stay open to exports.
    JpegExport exporter() const { return JpegExport(QStringList {vault}); }
    // The temporary files an export may have left in the folder.
    QStringList leftovers(const QString& folder) const
    {
        // The names start with a dot, so without QDir::Hidden the list would be empty on Unix and
        // the checks for leftovers would pass whatever was there.
        return QDir(folder).entryList(QStringList {QStringLiteral(".*.tmp")}, QDir::Files | QDir::Hidden);
    }
};

// Files of this process larger than a few hundred bytes fail to grow (EFBIG, the signal ignored)
// while it lives; the limit and the signal's handling as they were afterwards.
class SmallFileLimit {
public:
    // This has to stay below the size of the encoded photo, or the write would succeed; the test
    // that uses it asserts that first.
    static constexpr rlim_t bytes = 512;

    SmallFileLimit()
    {
        EXPECT_EQ(::getrlimit(RLIMIT_FSIZE, &m_saved), 0);
        // The signal is ignored before the limit goes down. By default SIGXFSZ ends the process,
        // so a write past the limit in between would kill the test run instead of failing with
        // EFBIG.
        struct sigaction ignored {};
        ignored.sa_handler = SIG_IGN;
        EXPECT_EQ(::sigaction(SIGXFSZ, &ignored, &m_handling), 0);
        // Only the soft limit is lowered. The hard limit is carried over from m_saved, because a
        // process without privileges cannot raise it again and the destructor could then not
        // restore it.
        struct rlimit small = m_saved;
        small.rlim_cur = bytes;
        EXPECT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    }
    ~SmallFileLimit()
    {
        // Undone in the reverse order: the limit goes back up while the signal is still ignored,
        // so there is no moment with both the small limit and the default handling.
        EXPECT_EQ(::setrlimit(RLIMIT_FSIZE, &m_saved), 0);
        EXPECT_EQ(::sigaction(SIGXFSZ, &m_handling, nullptr), 0);
    }
    // A copy would restore the saved state a second time, perhaps in the middle of another
    // object's life.
    SmallFileLimit(const SmallFileLimit&) = delete;
    SmallFileLimit& operator=(const SmallFileLimit&) = delete;

private:
    struct rlimit m_saved {};
    struct sigaction m_handling {};
};

} // namespace

TEST(JpegExport, WritesTheWholePictureAndReplacesAnOldFileOnlyWhenComplete)
{
    const Folders folders;
    const QString destination = QDir(folders.out).filePath(QStringLiteral("shot.jpg"));
    // An existing file makes this a replacement and not a first write; its content is no picture,
    // so the size check below can pass only on the new file.
    writeText(destination, "the old file");

    folders.exporter().exportTo(folders.photo, destination);
    // QImage gives a null image of size 0x0 for a file it cannot decode, so the size check also
    // proves that the JPEG is readable.
    const QImage written(destination);
    EXPECT_EQ(written.size(), QSize(640, 480));
    EXPECT_TRUE(folders.leftovers(folders.out).isEmpty());
    // The mode is checked because a file that starts as a temporary one may carry owner-only
    // access into its final name: 0600 would fail here. The mask drops the file type bits from
    // st_mode.
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(destination).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0644u);
}

// The export carries the photo's metadata: its EXIF (camera, time, exposure, GPS), its XMP and
// its ICC profile, with the orientation made normal since the pixels are turned already, the
// picture's own size, and neither the source's thumbnail nor anything of its stored pixels.
TEST(JpegExport, KeepsTheSourcesMetadataWithTheOrientationMadeNormal)
{
    const Folders folders;
    QImage tagged = fixture::picture(640, 480);
    // The colour space makes writeJpeg embed an ICC profile, which is what the export has to carry
    // over.
    tagged.setColorSpace(QColorSpace::DisplayP3);
    ASSERT_TRUE(fixture::writeJpeg(folders.photo, tagged));
    const QImage thumbnail = fixture::picture(160, 120);
    // Tagging comes after the JPEG is written, since writing it again would lose the tags.
    // Orientation 6 means that a viewer turns the stored pixels a quarter clockwise: 640x480 as
    // stored is 480x640 as seen.
    fixture::tagExif(folders.photo,
                     {{"Exif.Image.Make", "SONY"},
                      {"Exif.Image.Model", "ILCE-7M4"},
                      {"Exif.Image.Orientation", "6"},
                      {"Exif.Photo.DateTimeOriginal", "2024:05:01 10:20:30"},
                      {"Exif.Photo.ExposureTime", "1/250"},
                      {"Exif.Photo.FNumber", "28/10"},
                      {"Exif.Photo.ISOSpeedRatings", "400"},
                      {"Exif.GPSInfo.GPSLatitudeRef", "N"},
                      {"Exif.GPSInfo.GPSLatitude", "48/1 51/1 24/1"}},
                     &thumbnail);
    {
        auto image = Exiv2::ImageFactory::open(QFile::encodeName(folders.photo).toStdString());
        // Reading first is needed: writeMetadata writes what the object holds, so without this the
        // EXIF just tagged would be dropped from the file.
        image->readMetadata();
        image->xmpData()["Xmp.dc.title"] = "Harbour at dawn";
        // XMP holds a second orientation beside the EXIF one. Both have to become 1, or a program
        // that follows the one left at 6 would turn the picture twice.
        image->xmpData()["Xmp.tiff.Orientation"] = "6";
        image->writeMetadata();
    }
    const QString destination = QDir(folders.out).filePath(QStringLiteral("shot.jpg"));
    folders.exporter().exportTo(folders.photo, destination);

    auto source = Exiv2::ImageFactory::open(QFile::encodeName(folders.photo).toStdString());
    source->readMetadata();
    ASSERT_TRUE(source->iccProfileDefined()) << "the fixture has a profile";
    auto exported = Exiv2::ImageFactory::open(QFile::encodeName(destination).toStdString());
    exported->readMetadata();
    const Exiv2::ExifData& exif = exported->exifData();
    const auto value = [&](const char* key) -> std::string {
        const auto found = exif.findKey(Exiv2::ExifKey(key));
        return found == exif.end() ? std::string("<none>") : found->toString();
    };
    // The values equal the source's except for the orientation, now 1, and the two dimensions,
    // which follow the turned picture: 480 across and 640 down. The rationals are compared as
    // text, so 28/10 must not come back reduced to 14/5.
    const std::pair<const char*, std::string> expected[] = {
        {"Exif.Image.Make", "SONY"},
        {"Exif.Image.Model", "ILCE-7M4"},
        {"Exif.Image.Orientation", "1"},
        {"Exif.Photo.DateTimeOriginal", "2024:05:01 10:20:30"},
        {"Exif.Photo.ExposureTime", "1/250"},
        {"Exif.Photo.FNumber", "28/10"},
        {"Exif.Photo.ISOSpeedRatings", "400"},
        {"Exif.Photo.PixelXDimension", "480"},
        {"Exif.Photo.PixelYDimension", "640"},
        {"Exif.GPSInfo.GPSLatitudeRef", "N"},
        {"Exif.GPSInfo.GPSLatitude", "48/1 51/1 24/1"},
    };
    for (const auto& [key, text] : expected)
        EXPECT_EQ(value(key), text) << key;
    EXPECT_EQ(Exiv2::ExifThumbC(exif).copy().size_, 0) << "the source's thumbnail is not the exported picture";
    // The title is a language alternative in XMP, so a plain string comes back with the default
    // language in front.
    EXPECT_EQ(exported->xmpData()["Xmp.dc.title"].toString(), "lang=\"x-default\" Harbour at dawn");
    EXPECT_EQ(exported->xmpData()["Xmp.tiff.Orientation"].toString(), "1");
    ASSERT_TRUE(exported->iccProfileDefined());
    // The profiles are compared byte for byte with their lengths, so one that is converted or
    // replaced by a similar one fails.
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(exported->iccProfile()->pData_), exported->iccProfile()->size_),
              QByteArray(reinterpret_cast<const char*>(source->iccProfile()->pData_), source->iccProfile()->size_));

    // The pixels are turned: the red corner of the stored picture is now at the top right.
    const QImage written(destination);
    ASSERT_EQ(written.size(), QSize(480, 640));
    // A quarter turn clockwise takes the stored pixel (x, y) to (479 - y, x). So (470, 10) comes
    // from (10, 9), near the stored top left, and (10, 10) from (10, 469), near the stored bottom
    // left. The bounds leave room for JPEG's loss.
    EXPECT_GT(QColor(written.pixel(470, 10)).red(), 200);
    EXPECT_LT(QColor(written.pixel(470, 10)).green(), 60);
    EXPECT_GT(QColor(written.pixel(10, 10)).green(), 200);
}

TEST(JpegExport, AFailedExportLeavesTheDestinationAsItWas)
{
    const Folders folders;
    const QString destination = QDir(folders.out).filePath(QStringLiteral("shot.jpg"));
    writeText(destination, "the old file");
    const QString broken = QDir(folders.root.path()).filePath(QStringLiteral("broken.JPG"));
    // The content begins with JPEG's own first bytes, so a check of the file's start lets it pass
    // and only the decoding fails; the text file below has no such start.
    writeText(broken, QByteArray("\xff\xd8\xff\xe0 and then nothing a decoder can read"));
    const QString text = QDir(folders.root.path()).filePath(QStringLiteral("notes.JPG"));
    writeText(text, "a text named as a photo");

    struct Case {
        const char* what;
        QString source;
        QString destination;
    };
    // The first two cases fail because of the source, with a destination that could be written.
    // The third has a good photo and fails on the destination's folder.
    const Case cases[] = {
        {"a JPEG that cannot be decoded", broken, destination},
        {"a file that is no photo", text, destination},
        {"a destination folder that does not exist", folders.photo,
         QDir(folders.out).filePath(QStringLiteral("missing/shot.jpg"))},
    };
    for (const Case& tried : cases) {
        EXPECT_THROW(folders.exporter().exportTo(tried.source, tried.destination), kit::Error) << tried.what;
        // This reads the outer destination, not tried.destination, so the third case also proves
        // that the neighbouring file was left alone. The cases share one folder and the file is
        // not written anew between them.
        EXPECT_EQ(contentOf(destination), QByteArray("the old file")) << tried.what;
        EXPECT_TRUE(folders.leftovers(folders.out).isEmpty()) << tried.what;
    }
}

TEST(JpegExport, AWriteThatFailsHalfwayLeavesTheOldFileAndNoTemporary)
{
    const Folders folders;
    const QString destination = QDir(folders.out).filePath(QStringLiteral("shot.jpg"));
    writeText(destination, "the old file");
    // Guards the premise: a picture that fitted into 512 bytes would be written whole, and the
    // failure under test would never come.
    ASSERT_GT(JpegExport::encode(folders.photo).size(), qsizetype(SmallFileLimit::bytes));
    {
        // The limit applies to the whole process, so it lives only as long as this block; the
        // checks after it run under the normal limit again.
        const SmallFileLimit limit;
        EXPECT_THROW(folders.exporter().exportTo(folders.photo, destination), kit::Error);
    }
    EXPECT_EQ(contentOf(destination), QByteArray("the old file"));
    EXPECT_TRUE(folders.leftovers(folders.out).isEmpty());
}

TEST(JpegExport, RefusesTheSourceItselfAndTheVaultsFolders)
{
    const Folders folders;
    const QByteArray original = contentOf(folders.photo);
    const QString linked = QDir(folders.out).filePath(QStringLiteral("linked.jpg"));
    // A hard link is the same file under a path outside the vault, so comparing paths cannot find
    // it; the refusal has to come from the identity of the file.
    ASSERT_EQ(::link(QFile::encodeName(folders.photo).constData(), QFile::encodeName(linked).constData()), 0);
    const QString throughLink = folders.root.filePath(QStringLiteral("VaultLink"));
    ASSERT_TRUE(QFile::link(folders.vault, throughLink));
    const QString intoFolder = QDir(folders.out).filePath(QStringLiteral("YearLink"));
    // Here the link lies in a folder that is open to exports, and only resolving it shows that the
    // destination is inside the vault.
    ASSERT_TRUE(QFile::link(folders.vault + QStringLiteral("/2024"), intoFolder));

    struct Case {
        const char* what;
        QString destination;
    };
    const Case cases[] = {
        {"the source itself", folders.photo},
        {"another name of the same file", linked},
        {"a new file in the vault", folders.vault + QStringLiteral("/2024/DSC00001 copy.jpg")},
        {"the vault's own folder", folders.vault + QStringLiteral("/export.jpg")},
        {"the vault reached through a link", throughLink + QStringLiteral("/2024/export.jpg")},
        {"a link to a folder inside the vault", intoFolder + QStringLiteral("/export.jpg")},
    };
    for (const Case& tried : cases) {
        // Both ways are tried: refusal only answers with a reason, while exportTo has to hold the
        // same rule by itself for a caller that never asked.
        EXPECT_FALSE(folders.exporter().refusal(folders.photo, tried.destination).isEmpty()) << tried.what;
        EXPECT_THROW(folders.exporter().exportTo(folders.photo, tried.destination), kit::Error) << tried.what;
        EXPECT_EQ(contentOf(folders.photo), original) << tried.what;
    }
    EXPECT_FALSE(QFile::exists(folders.vault + QStringLiteral("/export.jpg")));
    // This file system tells case apart: the name in other case is another file, outside the vault.
    const QString otherCase = QDir(folders.out).filePath(QStringLiteral("dsc00001.jpg"));
    // No file of that name exists in out, and an empty answer means that the export is allowed.
    EXPECT_TRUE(folders.exporter().refusal(folders.photo, otherCase).isEmpty());
    // With an empty list no folder is protected, so the same folder that was refused above is now
    // accepted.
    EXPECT_TRUE(JpegExport(QStringList()).refusal(folders.photo, folders.vault + QStringLiteral("/x.jpg")).isEmpty())
        << "without a vault only the source itself is refused";
}

TEST(JpegExport, IntoAFolderTakesTheFirstFreeNameAndNeverReplaces)
{
    const Folders folders;
    ASSERT_TRUE(QDir().mkpath(folders.root.filePath(QStringLiteral("other"))));
    const QString elsewhere = folders.root.filePath(QStringLiteral("other/DSC00001.JPG"));
    // The same file name as the photo's but another size, so that the result below tells which
    // source it came from.
    ASSERT_TRUE(fixture::writeJpeg(elsewhere, fixture::picture(320, 240)));
    writeText(QDir(folders.out).filePath(QStringLiteral("DSC00001.jpg")), "kept");

    const JpegExport exporter = folders.exporter();
    // DSC00001.jpg is taken, so the first export gets the number 2. The second source has the same
    // base name, finds both taken and gets 3. The extension becomes .jpg whatever the source's
    // was.
    EXPECT_EQ(exporter.exportInto(folders.photo, folders.out), QDir(folders.out).filePath("DSC00001 2.jpg"));
    EXPECT_EQ(exporter.exportInto(elsewhere, folders.out), QDir(folders.out).filePath("DSC00001 3.jpg"));
    EXPECT_EQ(contentOf(QDir(folders.out).filePath(QStringLiteral("DSC00001.jpg"))), QByteArray("kept"));
    EXPECT_EQ(QImage(QDir(folders.out).filePath(QStringLiteral("DSC00001 3.jpg"))).size(), QSize(320, 240));
    EXPECT_TRUE(folders.leftovers(folders.out).isEmpty());
    // The source lies in the vault's 2024 folder, so DSC00001.jpg is free in the vault itself: the
    // folder is the reason for the refusal, not a name already taken.
    EXPECT_THROW(exporter.exportInto(folders.photo, folders.vault), kit::Error) << "not into the vault";
    EXPECT_FALSE(QFile::exists(folders.vault + QStringLiteral("/DSC00001.jpg")));
}
