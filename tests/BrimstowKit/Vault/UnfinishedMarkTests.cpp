#include "TempFolder.h"
#include "support/ScratchMount.h"

#include "BrimstowKit/Base/FileDescriptor.h"
#include "BrimstowKit/Vault/UnfinishedMark.h"

#include <gtest/gtest.h>

#include <functional>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>

using namespace kit;
using State = UnfinishedMark::State;

namespace {

void mark(const QString& path)
{
    ASSERT_EQ(::setxattr(QFile::encodeName(path).constData(), UnfinishedMark::attribute, "1", 1, 0), 0);
}

State readNamed(const QString& folder, const QByteArray& name)
{
    const FileDescriptor opened(::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return UnfinishedMark::read(opened.get(), name);
}

} // namespace

TEST(UnfinishedMark, IsReadFromTheFileAtTheNameAndNeverThroughALink)
{
    TempFolder temp;
    const struct {
        const char* name;
        std::function<void(const QString& path)> arrange;
        State state;
    } cases[] = {
        {"a plain file", [&](const QString& path) { temp.make(path); }, State::none},
        {"a marked file", [&](const QString& path) { mark(temp.make(path)); }, State::marked},
        {"a link to a marked file",
         [&](const QString& path) {
             mark(temp.make("target"));
             temp.link(temp.path("target"), path);
         },
         State::unknown},
        {"nothing", [](const QString&) {}, State::unknown},
        // A FIFO is opened without blocking on it; no one can mark it.
        {"a FIFO",
         [&](const QString& path) { ASSERT_EQ(::mkfifo(QFile::encodeName(temp.path(path)).constData(), 0600), 0); },
         State::none},
    };
    int round = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString name = QStringLiteral("f%1").arg(++round);
        c.arrange(name);
        EXPECT_EQ(readNamed(temp.path(), QFile::encodeName(name)), c.state);
    }

    // The open form reads the file it is given; an error other than a missing attribute is unknown.
    const FileDescriptor marked(::open(QFile::encodeName(temp.path("target")).constData(), O_RDONLY | O_CLOEXEC));
    EXPECT_EQ(UnfinishedMark::read(marked.get()), State::marked);
    EXPECT_EQ(UnfinishedMark::read(-1), State::unknown);
}

// A file system without extended attributes (exFAT and FAT disks) cannot carry the mark: its
// files are unmarked, not unknown.
TEST(UnfinishedMark, AFileSystemWithoutAttributesHoldsOnlyUnmarkedFiles)
{
    TempFolder temp;
    testsupport::ScratchMount scratch(temp.path("ramfs"), "ramfs");
    REQUIRE_SCRATCH_MOUNT(scratch);
    const QString file = temp.make("ramfs/DSC00001.JPG", "x");
    ASSERT_NE(::setxattr(QFile::encodeName(file).constData(), UnfinishedMark::attribute, "1", 1, 0), 0);
    ASSERT_EQ(errno, ENOTSUP);
    EXPECT_EQ(readNamed(temp.path("ramfs"), "DSC00001.JPG"), State::none);
}

// Other computers look for side files by this name, so it never changes.
TEST(UnfinishedMark, TheSideFileIsTheNameWithTheSuffix)
{
    EXPECT_EQ(UnfinishedMark::sideName(QStringLiteral("DSC00001.JPG")), QStringLiteral("DSC00001.JPG.brimstow-part"));
    EXPECT_EQ(UnfinishedMark::sideName(QStringLiteral("/vault/DCIM/.a.xmp")),
              QStringLiteral("/vault/DCIM/.a.xmp.brimstow-part"));
}
