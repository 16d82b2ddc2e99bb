// The single-instance lock file: one holder at a time, its pid and ending mark, and a newcomer's
// wait, which is longer while the holder is marked ending.
#include "BrimstowKit/Platform/InstanceLock.h"

#include "support/RunTask.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <unistd.h>

using kit::InstanceLock;
using namespace std::chrono_literals;

namespace {

class InstanceLockTest : public ::testing::Test {
protected:
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Brimstow/instance.lock"));
};

TEST_F(InstanceLockTest, oneHolderWithItsPidAndMark)
{
    EXPECT_FALSE(InstanceLock::holder(path));
    std::optional<InstanceLock> held = InstanceLock::tryTake(path);
    ASSERT_TRUE(held);
    EXPECT_FALSE(InstanceLock::tryTake(path));
    std::optional<InstanceLock::Holder> holder = InstanceLock::holder(path);
    ASSERT_TRUE(holder);
    EXPECT_EQ(holder->pid, ::getpid());
    EXPECT_FALSE(holder->ending);
    held->markEnding(true);
    EXPECT_TRUE(InstanceLock::holder(path)->ending);
    held->markEnding(false);
    EXPECT_FALSE(InstanceLock::holder(path)->ending);
    held.reset();
    EXPECT_TRUE(InstanceLock::tryTake(path));
}

// What a reader can find while the holder writes: the new line goes over the old one before the
// file is cut to its length, so only the first line counts; an empty file names no holder.
TEST_F(InstanceLockTest, theHolderIsReadFromTheFirstLine)
{
    struct Case {
        QByteArray text;
        std::optional<qint64> pid;
        bool ending;
    };
    const Case cases[] = {
        {"", std::nullopt, false},         {"123\n", 123, false},
        {"123 ending\n", 123, true},       {"123\nending\n", 123, false}, // the mark cleared, not cut yet
        {"123 ending\nding\n", 123, true}, {"x ending\n", std::nullopt, false},
    };
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
    for (const Case& c : cases) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.text);
        file.close();
        const std::optional<InstanceLock::Holder> holder = InstanceLock::holder(path);
        EXPECT_EQ(holder ? std::optional<qint64>(holder->pid) : std::nullopt, c.pid) << c.text.toStdString();
        if (holder) {
            EXPECT_EQ(holder->ending, c.ending) << c.text.toStdString();
        }
    }
    // A holder's own writes leave exactly its line.
    std::optional<InstanceLock> held = InstanceLock::tryTake(path);
    ASSERT_TRUE(held);
    held->markEnding(true);
    held->markEnding(false);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray::number(::getpid()) + "\n");
}

TEST_F(InstanceLockTest, aNewcomerWaitsLongerForAHolderMarkedEnding)
{
    std::optional<InstanceLock> held = InstanceLock::tryTake(path);
    ASSERT_TRUE(held);
    // A holder that goes on running: given up after the short patience.
    EXPECT_FALSE(runTask([&] { return InstanceLock::take(path, 200ms, 10s); }));

    // Marked ending, it lets go after 1 s, past the short patience: the newcomer gets the lock.
    held->markEnding(true);
    QTimer::singleShot(1000, [&held] { held.reset(); });
    std::optional<InstanceLock> taken = runTask([&] { return InstanceLock::take(path, 200ms, 10s); });
    ASSERT_TRUE(taken);
    EXPECT_FALSE(InstanceLock::holder(path)->ending);
}

} // namespace
