// Export as JPEG: the JPEG written whole, a destination that exists replaced only by a complete
// file, a failed export leaving it as it was, the refusals of the source itself and of the vault's
// folders, and the free names of an export into a folder.
#include "Brimstow/Preview/JpegExport.h"

#include "BrimstowKit/Shots/MediaFixture.h"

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

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeText(const QString& path, const QByteArray& text)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

struct Folders {
    QTemporaryDir root;
    QString vault = root.filePath(QStringLiteral("Vault"));
    QString out = root.filePath(QStringLiteral("Out"));
    QString photo = root.filePath(QStringLiteral("Vault/2024/DSC00001.JPG"));

    Folders()
    {
        QDir().mkpath(vault + QStringLiteral("/2024"));
        QDir().mkpath(out);
        EXPECT_TRUE(fixture::writeJpeg(photo, fixture::picture(640, 480)));
    }
    JpegExport exporter() const { return JpegExport(QStringList {vault}); }
    // The temporary files an export may have left in the folder.
    QStringList leftovers(const QString& folder) const
    {
        return QDir(folder).entryList(QStringList {QStringLiteral(".*.tmp")}, QDir::Files | QDir::Hidden);
    }
};

// Files of this process larger than a few hundred bytes fail to grow (EFBIG, the signal ignored)
// while it lives; the limit and the signal's handling as they were afterwards.
class SmallFileLimit {
public:
    static constexpr rlim_t bytes = 512;

    SmallFileLimit()
    {
        EXPECT_EQ(::getrlimit(RLIMIT_FSIZE, &m_saved), 0);
        struct sigaction ignored {};
        ignored.sa_handler = SIG_IGN;
        EXPECT_EQ(::sigaction(SIGXFSZ, &ignored, &m_handling), 0);
        struct rlimit small = m_saved;
        small.rlim_cur = bytes;
        EXPECT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    }
    ~SmallFileLimit()
    {
        EXPECT_EQ(::setrlimit(RLIMIT_FSIZE, &m_saved), 0);
        EXPECT_EQ(::sigaction(SIGXFSZ, &m_handling, nullptr), 0);
    }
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
    writeText(destination, "the old file");

    folders.exporter().exportTo(folders.photo, destination);
    const QImage written(destination);
    EXPECT_EQ(written.size(), QSize(640, 480));
    EXPECT_TRUE(folders.leftovers(folders.out).isEmpty());
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(destination).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0644u);
}

TEST(JpegExport, AFailedExportLeavesTheDestinationAsItWas)
{
    const Folders folders;
    const QString destination = QDir(folders.out).filePath(QStringLiteral("shot.jpg"));
    writeText(destination, "the old file");
    const QString broken = QDir(folders.root.path()).filePath(QStringLiteral("broken.JPG"));
    writeText(broken, QByteArray("\xff\xd8\xff\xe0 and then nothing a decoder can read"));
    const QString text = QDir(folders.root.path()).filePath(QStringLiteral("notes.JPG"));
    writeText(text, "a text named as a photo");

    struct Case {
        const char* what;
        QString source;
        QString destination;
    };
    const Case cases[] = {
        {"a JPEG that cannot be decoded", broken, destination},
        {"a file that is no photo", text, destination},
        {"a destination folder that does not exist", folders.photo,
         QDir(folders.out).filePath(QStringLiteral("missing/shot.jpg"))},
    };
    for (const Case& tried : cases) {
        EXPECT_THROW(folders.exporter().exportTo(tried.source, tried.destination), kit::Error) << tried.what;
        EXPECT_EQ(contentOf(destination), QByteArray("the old file")) << tried.what;
        EXPECT_TRUE(folders.leftovers(folders.out).isEmpty()) << tried.what;
    }
}

TEST(JpegExport, AWriteThatFailsHalfwayLeavesTheOldFileAndNoTemporary)
{
    const Folders folders;
    const QString destination = QDir(folders.out).filePath(QStringLiteral("shot.jpg"));
    writeText(destination, "the old file");
    ASSERT_GT(JpegExport::encode(folders.photo).size(), qsizetype(SmallFileLimit::bytes));
    {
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
    ASSERT_EQ(::link(QFile::encodeName(folders.photo).constData(), QFile::encodeName(linked).constData()), 0);
    const QString throughLink = folders.root.filePath(QStringLiteral("VaultLink"));
    ASSERT_TRUE(QFile::link(folders.vault, throughLink));
    const QString intoFolder = QDir(folders.out).filePath(QStringLiteral("YearLink"));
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
        EXPECT_FALSE(folders.exporter().refusal(folders.photo, tried.destination).isEmpty()) << tried.what;
        EXPECT_THROW(folders.exporter().exportTo(folders.photo, tried.destination), kit::Error) << tried.what;
        EXPECT_EQ(contentOf(folders.photo), original) << tried.what;
    }
    EXPECT_FALSE(QFile::exists(folders.vault + QStringLiteral("/export.jpg")));
    // This file system tells case apart: the name in other case is another file, outside the vault.
    const QString otherCase = QDir(folders.out).filePath(QStringLiteral("dsc00001.jpg"));
    EXPECT_TRUE(folders.exporter().refusal(folders.photo, otherCase).isEmpty());
    EXPECT_TRUE(JpegExport(QStringList()).refusal(folders.photo, folders.vault + QStringLiteral("/x.jpg")).isEmpty())
        << "without a vault only the source itself is refused";
}

TEST(JpegExport, IntoAFolderTakesTheFirstFreeNameAndNeverReplaces)
{
    const Folders folders;
    ASSERT_TRUE(QDir().mkpath(folders.root.filePath(QStringLiteral("other"))));
    const QString elsewhere = folders.root.filePath(QStringLiteral("other/DSC00001.JPG"));
    ASSERT_TRUE(fixture::writeJpeg(elsewhere, fixture::picture(320, 240)));
    writeText(QDir(folders.out).filePath(QStringLiteral("DSC00001.jpg")), "kept");

    const JpegExport exporter = folders.exporter();
    EXPECT_EQ(exporter.exportInto(folders.photo, folders.out), QDir(folders.out).filePath("DSC00001 2.jpg"));
    EXPECT_EQ(exporter.exportInto(elsewhere, folders.out), QDir(folders.out).filePath("DSC00001 3.jpg"));
    EXPECT_EQ(contentOf(QDir(folders.out).filePath(QStringLiteral("DSC00001.jpg"))), QByteArray("kept"));
    EXPECT_EQ(QImage(QDir(folders.out).filePath(QStringLiteral("DSC00001 3.jpg"))).size(), QSize(320, 240));
    EXPECT_TRUE(folders.leftovers(folders.out).isEmpty());
    EXPECT_THROW(exporter.exportInto(folders.photo, folders.vault), kit::Error) << "not into the vault";
    EXPECT_FALSE(QFile::exists(folders.vault + QStringLiteral("/DSC00001.jpg")));
}
