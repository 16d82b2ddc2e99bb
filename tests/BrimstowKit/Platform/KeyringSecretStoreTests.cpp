#include "BrimstowKit/Platform/SecretStore.h"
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

// A private session bus with a headless gnome-keyring whose login collection is unlocked, once
// per test program (the session bus is opened once per process).
class Keyring {
public:
    static Keyring& shared()
    {
        static Keyring keyring;
        return keyring;
    }

    bool ready() const { return m_ready; }

    // Locks the login collection as a screen lock would; unlocking it needs a prompt, which
    // cannot appear without a display.
    bool lock() const
    {
        QDBusMessage call = QDBusMessage::createMethodCall("org.freedesktop.secrets", "/org/freedesktop/secrets",
                                                           "org.freedesktop.Secret.Service", "Lock");
        call << QVariant::fromValue(
            QList<QDBusObjectPath> {QDBusObjectPath("/org/freedesktop/secrets/collection/login")});
        return QDBusConnection::sessionBus().call(call, QDBus::Block, 5000).type() == QDBusMessage::ReplyMessage;
    }

    ~Keyring()
    {
        m_bus.kill();
        m_bus.waitForFinished(5000);
    }

private:
    Keyring()
    {
        for (const char* program : {"dbus-daemon", "gnome-keyring-daemon"}) {
            if (QStandardPaths::findExecutable(QString::fromLatin1(program)).isEmpty())
                return;
        }
        m_bus.start("dbus-daemon",
                    {"--session", "--nofork", "--nopidfile", "--print-address=1", "--address=unix:tmpdir=/tmp"});
        if (!m_bus.waitForReadyRead(5000))
            return;
        const QByteArray address = m_bus.readLine().trimmed();
        qputenv("DBUS_SESSION_BUS_ADDRESS", address);
        qunsetenv("DISPLAY");

        // The keyring files go to a home of their own, never the user's.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("HOME", m_home.path());
        environment.insert("XDG_RUNTIME_DIR", m_runtime.path());
        environment.insert("DBUS_SESSION_BUS_ADDRESS", QString::fromLatin1(address));
        environment.remove("DISPLAY");
        QProcess daemon;
        daemon.setProcessEnvironment(environment);
        daemon.start("gnome-keyring-daemon", {"--unlock", "--components=secrets"});
        daemon.write("ci-keyring-password");
        daemon.closeWriteChannel();
        if (!daemon.waitForFinished(10000) || daemon.exitCode() != 0)
            return;
        QElapsedTimer waited;
        waited.start();
        while (!QDBusConnection::sessionBus().interface()->isServiceRegistered("org.freedesktop.secrets")) {
            if (waited.elapsed() > 10000)
                return;
            QThread::msleep(20);
        }
        m_ready = true;
    }

    QProcess m_bus;
    QTemporaryDir m_home;
    QTemporaryDir m_runtime;
    bool m_ready = false;
};

class KeyringSecretStore : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!Keyring::shared().ready())
            SKIP_UNLESS_CI("dbus-daemon and gnome-keyring-daemon are needed for the keyring tests");
    }

    std::unique_ptr<SecretStore> store = SecretStore::keyring(std::chrono::seconds(5));
};

} // namespace

TEST_F(KeyringSecretStore, WritesReadsAndTellsAnAbsentSecret)
{
    ASSERT_TRUE(store->write("camera/written", "first"));
    ASSERT_TRUE(store->write("camera/written", "second"));
    const SecretStore::Reading reading = store->read("camera/written");
    EXPECT_EQ(reading.status, SecretStore::Status::found);
    EXPECT_EQ(reading.secret, QStringLiteral("second"));
    EXPECT_EQ(store->read("camera/never-written").status, SecretStore::Status::absent);
    EXPECT_TRUE(store->remove("camera/written"));
    EXPECT_EQ(store->read("camera/written").status, SecretStore::Status::absent);
    EXPECT_TRUE(store->remove("camera/written")); // gone already
}

// Callers run on the pool threads of offMain, several at once and each on any thread.
TEST_F(KeyringSecretStore, AnswersPromptlyOnEveryThread)
{
    ASSERT_TRUE(store->write("camera/threads", "main"));
    const auto onThread = [](auto work) {
        std::thread thread(work);
        thread.join();
    };
    QElapsedTimer timer;
    timer.start();
    bool written = false;
    SecretStore::Reading reading;
    onThread([&] { written = store->write("camera/threads", "first"); });
    onThread([&] { reading = store->read("camera/threads"); });
    EXPECT_TRUE(written);
    EXPECT_EQ(reading.status, SecretStore::Status::found);
    EXPECT_EQ(reading.secret, QStringLiteral("first"));

    constexpr int count = 4;
    std::array<SecretStore::Reading, count> readings;
    std::vector<std::thread> threads;
    for (int i = 0; i < count; ++i) {
        threads.emplace_back([&, i] {
            const QString key = QStringLiteral("camera/thread-%1").arg(i);
            if (store->write(key, QString::number(i)))
                readings[i] = store->read(key);
            store->remove(key);
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    for (int i = 0; i < count; ++i) {
        EXPECT_EQ(readings[i].status, SecretStore::Status::found) << i;
        EXPECT_EQ(readings[i].secret, QString::number(i)) << i;
    }
    EXPECT_LT(timer.elapsed(), 4000); // no call waited out its limit
    EXPECT_TRUE(store->remove("camera/threads"));
}

TEST_F(KeyringSecretStore, ALockedKeyringIsUnknownAndTakesNoWrite)
{
    ASSERT_TRUE(store->write("camera/locked", "kept"));
    ASSERT_TRUE(Keyring::shared().lock());
    QElapsedTimer timer;
    timer.start();
    EXPECT_EQ(store->read("camera/locked").status, SecretStore::Status::unknown);
    EXPECT_FALSE(store->write("camera/locked", "replaced"));
    EXPECT_LT(timer.elapsed(), 11000);
}
