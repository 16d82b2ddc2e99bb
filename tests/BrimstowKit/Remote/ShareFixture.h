#pragma once

#include "BrimstowKit/Remote/SambaShare.h"
#include "BrimstowKit/Vault/TempFolder.h"
#include "support/RunTask.h"

#include "BrimstowKit/Remote/RemoteStore.h"

#include <gtest/gtest.h>

#include <optional>

namespace remotetest {

using namespace kit;

// A Samba share on loopback and a store on a vault folder in it. Every test suite that uses it
// is named Share… (the ctest lock of port 445).
struct ShareTest : ::testing::Test {
    TempFolder temp;
    testsupport::SambaShare samba;
    RemoteConfig config {"smb", "127.0.0.1", testsupport::SambaShare::shareName, "Vault",
                         testsupport::SambaShare::user};
    std::optional<RemoteStore> store;

    void SetUp() override
    {
        REQUIRE_SAMBA(samba);
        QDir().mkpath(samba.folder() + "/Vault");
        chownToShareUser(samba.folder() + "/Vault");
        store = runTask([&] { return RemoteStore::open(config, testsupport::SambaShare::password); });
    }

    // A folder made on the share's disk, writable by the share's user.
    static void chownToShareUser(const QString& path)
    {
        QProcess::execute("chown", {"-R", QString(testsupport::SambaShare::user) + ":", path});
    }

    // The share's vault folder on this computer's disk.
    QString disk(const QString& relative = {}) const
    {
        return relative.isEmpty() ? samba.folder() + "/Vault" : samba.folder() + "/Vault/" + relative;
    }
    void make(const QString& relative, const QByteArray& bytes) const
    {
        QDir().mkpath(QFileInfo(disk(relative)).path());
        QFile file(disk(relative));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        file.close();
        chownToShareUser(disk());
    }
    std::optional<QByteArray> onDisk(const QString& relative) const
    {
        QFile file(disk(relative));
        if (!file.open(QIODevice::ReadOnly))
            return std::nullopt;
        return file.readAll();
    }
    QStringList names(const QString& folder = {}) const
    {
        QStringList found = QDir(disk(folder)).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        found.sort();
        return found;
    }
    // The error text of a call that must fail.
    template<typename Call>
    static QString failure(Call call)
    {
        try {
            call();
        } catch (const std::exception& error) {
            return QString::fromUtf8(error.what());
        }
        return "<no failure>";
    }
};

} // namespace remotetest
