// The share menu's own work on a list of files: the photos among them by their names, and an
// export of several that goes on past one that fails, logging it.
#include "Brimstow/Preview/JpegExport.h"
#include "Brimstow/Preview/SharePicker.h"

#include "BrimstowKit/Shots/MediaFixture.h"

#include "support/StandardStreams.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using app::JpegExport;
using app::SharePicker;

TEST(SharePicker, ThePhotosAmongTheFilesAreTheRawAndStillOnes)
{
    const QStringList files {"/v/A.ARW", "/v/A.JPG", "/v/B.MP4", "/v/C.HIF", "/v/notes.txt"};
    EXPECT_EQ(SharePicker::photos(files), QStringList({"/v/A.ARW", "/v/A.JPG", "/v/C.HIF"}));
    EXPECT_EQ(SharePicker::photos(QStringList {"/v/B.MP4"}), QStringList()) << "a video alone: no photo to export";
}

TEST(SharePicker, AnExportGoesOnPastAPhotoThatFailsAndLogsIt)
{
    const QTemporaryDir root;
    const QString out = root.filePath(QStringLiteral("Out"));
    ASSERT_TRUE(QDir().mkpath(out));
    const QString first = root.filePath(QStringLiteral("DSC00001.JPG"));
    const QString broken = root.filePath(QStringLiteral("DSC00002.JPG"));
    const QString last = root.filePath(QStringLiteral("DSC00003.JPG"));
    ASSERT_TRUE(fixture::writeJpeg(first, fixture::picture(320, 240)));
    ASSERT_TRUE(fixture::writeJpeg(last, fixture::picture(240, 320)));
    QFile text(broken);
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("a text named as a photo");
    text.close();

    const QByteArray logged = testsupport::writtenTo(stdout, [&] {
        SharePicker::exportAll(JpegExport(QStringList()), QStringList {first, broken, last}, out, true);
    });
    EXPECT_EQ(QDir(out).entryList(QDir::Files), QStringList({"DSC00001.jpg", "DSC00003.jpg"}));
    EXPECT_TRUE(logged.contains("Cannot export DSC00002.JPG")) << logged.constData();
    EXPECT_FALSE(logged.contains("DSC00001")) << logged.constData();
}
