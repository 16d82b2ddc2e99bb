#include "BrimstowKit/Base/DurableWrite.h"
#include "BrimstowKit/Base/FileDescriptor.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <optional>
#include <thread>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace kit;
using Step = DurableWrite::Step;

namespace {

// A folder opened the way the vault's writers open theirs, and small helpers around it.
struct Folder : testing::Test {
    QTemporaryDir temp;
    FileDescriptor folder {::open(QFile::encodeName(temp.path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};

    QString path(const QString& name) const { return temp.path() + QLatin1Char('/') + name; }

    void make(const QString& name, const QByteArray& bytes) const
    {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }

    std::optional<QByteArray> read(const QString& name) const
    {
        QFile file(path(name));
        if (!file.open(QIODevice::ReadOnly))
            return std::nullopt;
        return file.readAll();
    }

    QStringList entries() const
    {
        return QDir(temp.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    }

    DurableWrite::Outcome write(const QByteArray& bytes, bool replace = true) const
    {
        return DurableWrite::write(folder.get(), "file", "file.tmp", bytes, replace);
    }
};

} // namespace

TEST_F(Folder, AWriteReplacesTheContentWhole)
{
    const QByteArray small(100, 's');
    const QByteArray large(2 * 1024 * 1024, 'l');
    ASSERT_TRUE(write(small).ok());

    // A reader of the name sees the whole old content or the whole new one, never a part.
    std::atomic<bool> done = false;
    std::atomic<int> torn = 0;
    std::thread reader([&] {
        while (!done) {
            const auto bytes = read("file");
            if (!bytes || (*bytes != small && *bytes != large))
                ++torn;
        }
    });
    for (int round = 0; round < 20; ++round)
        EXPECT_TRUE(write(round % 2 ? small : large).ok());
    done = true;
    reader.join();

    EXPECT_EQ(torn, 0);
    EXPECT_EQ(read("file"), small);
    EXPECT_EQ(entries(), QStringList {"file"});
}

TEST_F(Folder, NoReplaceRefusesATakenNameAndLeavesBothFiles)
{
    make("file", "theirs");
    const DurableWrite::Outcome refused = write("mine", false);
    EXPECT_EQ(refused.step, Step::rename);
    EXPECT_EQ(refused.error, EEXIST);
    EXPECT_EQ(read("file"), "theirs");
    EXPECT_EQ(entries(), QStringList {"file"}); // the temporary is gone

    make("other", "other");
    EXPECT_EQ(DurableWrite::renameNoReplace(folder.get(), "other", folder.get(), "file"), EEXIST);
    EXPECT_EQ(read("file"), "theirs");
    EXPECT_EQ(read("other"), "other");

    // A free name is taken.
    EXPECT_EQ(DurableWrite::renameNoReplace(folder.get(), "other", folder.get(), "new"), 0);
    EXPECT_EQ(entries(), (QStringList {"file", "new"}));
    QFile::remove(path("file"));
    EXPECT_TRUE(write("first", false).ok());
    EXPECT_EQ(read("file"), "first");
}

TEST_F(Folder, AFailingFillLeavesNoTemporaryAndTheOldContent)
{
    make("file", "old");
    const auto failing = [](int descriptor) {
        DurableWrite::writeAll(descriptor, "half", 4);
        return ENOSPC;
    };
    const DurableWrite::Outcome outcome = DurableWrite::write(folder.get(), "file", "file.tmp", failing);
    EXPECT_EQ(outcome.step, Step::fill);
    EXPECT_EQ(outcome.error, ENOSPC);
    EXPECT_EQ(read("file"), "old");
    EXPECT_EQ(entries(), QStringList {"file"});
}

TEST_F(Folder, LinksAreReplacedNeverFollowed)
{
    QTemporaryDir outside;
    const QString target = outside.path() + "/target";
    {
        QFile file(target);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("outside");
    }

    // A link at the name is itself replaced by the new file.
    ASSERT_TRUE(QFile::link(target, path("file")));
    ASSERT_TRUE(write("new").ok());
    EXPECT_FALSE(QFileInfo(path("file")).isSymLink());
    EXPECT_EQ(read("file"), "new");

    // A link at the temporary name is not written through: the write stops before anything.
    ASSERT_TRUE(QFile::link(target, path("file.tmp")));
    const DurableWrite::Outcome outcome = write("newer");
    EXPECT_EQ(outcome.step, Step::create);
    EXPECT_EQ(outcome.error, EEXIST);
    EXPECT_EQ(read("file"), "new");
    EXPECT_TRUE(QFileInfo(path("file.tmp")).isSymLink());

    QFile check(target);
    ASSERT_TRUE(check.open(QIODevice::ReadOnly));
    EXPECT_EQ(check.readAll(), "outside");
}

// A batch names none of its files until all are flushed together: a process that ends before its
// commit leaves only temporaries, never a name, and a batch dropped unnamed leaves nothing. The
// commit names each file over what was there.
TEST_F(Folder, ABatchNamesItsFilesOnlyOnceAllAreFlushed)
{
    make("b", "old");
    const pid_t child = ::fork();
    if (child == 0) {
        DurableWrite::Batch batch(folder.get());
        batch.add("a", "a.tmp", "one");
        batch.add("b", "b.tmp", "two");
        ::_exit(0); // ends before the commit, as a killed process does
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_EQ(entries(), (QStringList {"a.tmp", "b", "b.tmp"}));
    EXPECT_EQ(read("b"), "old");
    QFile::remove(path("a.tmp"));
    QFile::remove(path("b.tmp"));

    {
        DurableWrite::Batch dropped(folder.get());
        EXPECT_EQ(dropped.add("a", "a.tmp", "one"), 0);
    }
    EXPECT_EQ(entries(), QStringList {"b"});

    DurableWrite::Batch batch(folder.get());
    EXPECT_TRUE(batch.commit().ok()); // nothing to name
    make("c.tmp", "in the way");
    EXPECT_EQ(batch.add("a", "a.tmp", "one"), 0);
    EXPECT_EQ(batch.add("c", "c.tmp", "three"), EEXIST);
    EXPECT_EQ(batch.add("b", "b.tmp", "two"), 0);
    EXPECT_EQ(entries(), (QStringList {"a.tmp", "b", "b.tmp", "c.tmp"}));
    EXPECT_TRUE(batch.commit().ok());
    EXPECT_EQ(entries(), (QStringList {"a", "b", "c.tmp"}));
    EXPECT_EQ(read("a"), "one");
    EXPECT_EQ(read("b"), "two");
    EXPECT_EQ(read("c.tmp"), "in the way");
}
