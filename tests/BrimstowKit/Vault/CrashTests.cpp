#include "TempFolder.h"

#include "BrimstowKit/Vault/FolderLocation.h"
#include "BrimstowKit/Vault/Vault.h"
#include "BrimstowKit/Vault/VaultLease.h"

#include <gtest/gtest.h>

#include <csignal>
#include <random>

#include <sys/wait.h>
#include <unistd.h>

using namespace kit;

namespace {

// Runs `work` over and over in a child process and kills it with SIGKILL at a random moment,
// many times; after each kill `check` must find the vault's file whole.
template<typename Work, typename Check>
void killRepeatedly(Work work, Check check)
{
    std::mt19937 random(12345);
    for (int round = 0; round < 40; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (qint64 n = 1;; ++n)
                work(n);
        }
        ::usleep(2000 + random() % 20000);
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended on its own";
        check(round);
    }
}

} // namespace

TEST(Crash, AManifestWriteKilledHalfwayLeavesAManifest)
{
    TempFolder temp;
    const QString vault = temp.path("V");
    Vault::open(vault);
    killRepeatedly(
        [&](qint64 n) {
            Vault::writeManifest({6, n, QStringLiteral("publication-") + QString(int(n % 4000), 'x')}, vault);
        },
        [&](int round) {
            const auto manifest = Vault::readManifest(vault);
            ASSERT_TRUE(manifest) << "round " << round;
        });
}

TEST(Crash, ALeaseRenewalKilledHalfwayLeavesALease)
{
    TempFolder temp;
    FolderLocation location(temp.path("V"));
    const VaultLease lease {"HOLDER", QString(3000, 'n'), "TOKEN", QDateTime::currentDateTimeUtc()};
    location.writeNow(lease.encode(), VaultLease::file);
    killRepeatedly(
        [&](qint64) {
            // A renewal's steps done as blocking calls: the child has no event loop to await on.
            VaultLease renewed = VaultLease::decode(*location.readNow(VaultLease::file));
            renewed.heartbeat = QDateTime::currentDateTimeUtc();
            location.writeNow(renewed.encode(), VaultLease::file);
        },
        [&](int round) {
            const auto bytes = location.readNow(VaultLease::file);
            ASSERT_TRUE(bytes) << "round " << round;
            EXPECT_EQ(VaultLease::decode(*bytes).token, "TOKEN") << "round " << round;
        });
}
