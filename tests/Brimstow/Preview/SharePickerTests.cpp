// The share menu's own work on a list of files: the photos among them by their names, an export
// of several that goes on past one that fails, logging it, and an opening in an application that
// fails, logged.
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

// The desktop's applications are read from a data folder of the test's own: one entry for JPEG
// files whose program is removed once the list of applications has been made, as when it is
// uninstalled meanwhile. Opening files in it, or in an application the desktop does not know,
// logs why and starts nothing.
TEST(SharePicker, AnOpeningInAnApplicationThatFailsIsLogged)
{
    const QTemporaryDir root;
    const QString applications = root.filePath(QStringLiteral("data/applications"));
    ASSERT_TRUE(QDir().mkpath(applications));
    const QString program = root.filePath(QStringLiteral("viewer"));
    QFile script(program);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\n");
    script.close();
    ASSERT_TRUE(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    QFile entry(applications + QStringLiteral("/brimstow-test-viewer.desktop"));
    ASSERT_TRUE(entry.open(QIODevice::WriteOnly));
    entry.write("[Desktop Entry]\nType=Application\nName=Test Viewer\nExec=" + QFile::encodeName(program)
                + " %U\nMimeType=image/jpeg;\n");
    entry.close();
    // The desktop's index of the entries by type, as update-desktop-database writes it.
    QFile types(applications + QStringLiteral("/mimeinfo.cache"));
    ASSERT_TRUE(types.open(QIODevice::WriteOnly));
    types.write("[MIME Cache]\nimage/jpeg=brimstow-test-viewer.desktop;\n");
    types.close();
    const QByteArray dataHome = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QFile::encodeName(root.filePath(QStringLiteral("data"))));
    const QString photo = root.filePath(QStringLiteral("DSC00001.JPG"));
    ASSERT_TRUE(fixture::writeJpeg(photo, fixture::picture(32, 24)));
    QStringList listed;
    for (const QVariant& application : SharePicker::applications({photo}))
        listed.append(application.toMap().value(QStringLiteral("id")).toString());
    ASSERT_TRUE(listed.contains(QStringLiteral("brimstow-test-viewer.desktop"))) << listed.join(u' ').toStdString();
    ASSERT_TRUE(QFile::remove(program));

    const struct {
        QString application;
        QByteArray line;
    } cases[] = {
        {QStringLiteral("brimstow-test-viewer.desktop"), "Cannot open files in brimstow-test-viewer.desktop: "},
        {QStringLiteral("brimstow-test-unknown.desktop"),
         "Cannot open files in brimstow-test-unknown.desktop: no such application"},
    };
    for (const auto& item : cases) {
        const QByteArray logged =
            testsupport::writtenTo(stdout, [&] { SharePicker::openWith(item.application, {photo}); });
        EXPECT_TRUE(logged.contains(item.line)) << logged.constData();
    }
    qputenv("XDG_DATA_HOME", dataHome);
}
