/*
 * Runs the keyring-backed SecretStore against a session keyring shared by the tests. The cases go
 * through writing, overwriting, reading and removing, then through calls from several threads, and
 * finally through a locked keyring. Elapsed time is checked as well as results, because a call
 * that waits out its limit could otherwise pass unnoticed.
 */
#include "BrimstowKit/Platform/SecretStore.h"
#include "tests/support/SessionKeyring.h"
#include "tests/support/SkipUnlessCI.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <thread>
#include <vector>

using namespace kit;

namespace {

class KeyringSecretStore : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A skip in SetUp keeps the test body from running, so the bodies can rely on a working
        // keyring.
        if (!testsupport::SessionKeyring::shared().ready())
            SKIP_UNLESS_CI("dbus-daemon and gnome-keyring-daemon are needed for the keyring tests");
    }

    // The five seconds are the limit that the time checks below are measured against.
    std::unique_ptr<SecretStore> store = SecretStore::keyring(std::chrono::seconds(5));
};

} // namespace

TEST_F(KeyringSecretStore, WritesReadsAndTellsAnAbsentSecret)
{
    ASSERT_TRUE(store->write("camera/written", "first"));
    // A second write under the same key replaces the first secret.
    ASSERT_TRUE(store->write("camera/written", "second"));
    const SecretStore::Reading reading = store->read("camera/written");
    EXPECT_EQ(reading.status, SecretStore::Status::found);
    EXPECT_EQ(reading.secret, QStringLiteral("second"));
    EXPECT_EQ(store->read("camera/never-written").status, SecretStore::Status::absent);
    EXPECT_TRUE(store->remove("camera/written"));
    EXPECT_EQ(store->read("camera/written").status, SecretStore::Status::absent);
    // Removing a secret that does not exist still counts as success.
    EXPECT_TRUE(store->remove("camera/written")); // gone already
}

// Callers run on the pool threads of offMain, several at once and each on any thread.
TEST_F(KeyringSecretStore, AnswersPromptlyOnEveryThread)
{
    ASSERT_TRUE(store->write("camera/threads", "main"));
    // Starts a new thread for each piece of work and joins it before returning. The write and the
    // read thus happen one after the other, but on different threads, neither of which is the one
    // that built the store.
    const auto onThread = [](auto work) {
        std::thread thread(work);
        thread.join();
    };
    QElapsedTimer timer;
    timer.start();
    bool written = false;
    SecretStore::Reading reading;
    onThread([&] { written = store->write("camera/threads", "first").stored; });
    onThread([&] { reading = store->read("camera/threads"); });
    EXPECT_TRUE(written);
    EXPECT_EQ(reading.status, SecretStore::Status::found);
    EXPECT_EQ(reading.secret, QStringLiteral("first"));

    constexpr int count = 4;
    std::array<SecretStore::Reading, count> readings;
    std::vector<std::thread> threads;
    for (int i = 0; i < count; ++i) {
        // The threads share one store, but each has its own key and its own array element, so they
        // need no lock among themselves. The index is captured by value because the loop goes on
        // changing it.
        threads.emplace_back([&, i] {
            const QString key = QStringLiteral("camera/thread-%1").arg(i);
            if (store->write(key, QString::number(i)))
                readings[i] = store->read(key);
            store->remove(key);
        });
    }
    // The readings may be examined only after every thread is joined.
    for (std::thread& thread : threads)
        thread.join();
    for (int i = 0; i < count; ++i) {
        EXPECT_EQ(readings[i].status, SecretStore::Status::found) << i;
        EXPECT_EQ(readings[i].secret, QString::number(i)) << i;
    }
    // 4 s is below the store's limit of 5 s, so a single call that timed out would fail this
    // check.
    EXPECT_LT(timer.elapsed(), 4000); // no call waited out its limit
    EXPECT_TRUE(store->remove("camera/threads"));
}

TEST_F(KeyringSecretStore, ALockedKeyringIsUnknownAndTakesNoWrite)
{
    ASSERT_TRUE(store->write("camera/locked", "kept"));
    ASSERT_TRUE(testsupport::SessionKeyring::shared().lock());
    QElapsedTimer timer;
    timer.start();
    // A locked keyring must not be reported as absent, since the secret written above still
    // exists.
    EXPECT_EQ(store->read("camera/locked").status, SecretStore::Status::unknown);
    EXPECT_FALSE(store->write("camera/locked", "replaced"));
    // Leaves room for the read and the write to use up their 5 s each, plus one second.
    EXPECT_LT(timer.elapsed(), 11000);
}
