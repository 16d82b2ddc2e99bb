#include "BrimstowKit/Shots/HeifFile.h"
#include "BrimstowKit/Shots/MovieFile.h"
#include "BrimstowKit/Shots/PhotoFile.h"
#include "BrimstowKit/Shots/RawFile.h"

#include "MediaFixture.h"
#include "support/RunTask.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using namespace kit;

// Each reader of shot files reads the file, or what libheif reads of it lazily, when called: in
// a task it stops the program, naming itself, instead of stalling the main thread.
TEST(ShotFileReaders, EachNamesItselfWhenCalledInATask)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    QTemporaryDir folder;
    const QString heifPath = folder.filePath("a.heic");
    ASSERT_TRUE(fixture::canWriteHeif());
    ASSERT_TRUE(fixture::writeHeif(heifPath, fixture::picture(64, 48)));
    const std::optional<HeifFile> heif = HeifFile::open(QFile::encodeName(heifPath));
    ASSERT_TRUE(heif);
    const struct {
        const char* name;
        std::function<void()> call;
    } calls[] = {
        {"PhotoFile::kindOf", [&] { PhotoFile::kindOf(heifPath); }},
        {"RawFile::decode", [&] { RawFile::decode(heifPath); }},
        {"MovieFile::open", [&] { MovieFile::open(heifPath); }},
        {"HeifFile::exif", [&] { heif->exif(); }},
        {"HeifFile::decode", [&] { heif->decode(); }},
        {"HeifFile::decodeThumbnail", [&] { heif->decodeThumbnail(16, true); }},
    };
    for (const auto& [name, call] : calls) {
        SCOPED_TRACE(name);
        call();
        EXPECT_DEATH(runInTask(call), std::string("Blocking call on the main thread: .*") + name + "\\(");
    }
}
