#pragma once

// A vault folder, the working copies of two computers and the program's clock in virtual time,
// for the vault session's tests.
#include "Brimstow/VaultSession/ArchiveSession.h"

#include "BrimstowKit/Async/Clock.h"
#include "BrimstowKit/Async/VirtualClock.h"
#include "BrimstowKit/Base/AppPaths.h"
#include "BrimstowKit/Platform/FakeVaultMounter.h"
#include "BrimstowKit/Storage/AppDatabase.h"
#include "BrimstowKit/Vault/Vault.h"
#include "BrimstowKit/Vault/VaultLease.h"

#include "CameraMachine/Models/VaultWords.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <vector>

namespace sessiontest {

using namespace std::chrono_literals;
using app::ArchiveSession;
using Words = machine::VaultWords;
using In = machine::VaultWords::Inputs;

// The lines the log gained since the mark was made.
class LogMark {
public:
    LogMark() : m_start(QFileInfo(kit::AppPaths::logFile()).size()) {}

    QStringList lines() const
    {
        QFile file(kit::AppPaths::logFile());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        file.seek(m_start);
        QStringList found;
        for (const QByteArray& line : file.readAll().split('\n')) {
            // Each line is "<time stamp> <text>".
            const qsizetype blank = line.indexOf(' ');
            if (blank > 0)
                found.append(QString::fromUtf8(line.mid(blank + 1)));
        }
        return found;
    }
    int count(const QString& text) const
    {
        int n = 0;
        for (const QString& line : lines())
            n += line.startsWith(text) ? 1 : 0;
        return n;
    }

private:
    qint64 m_start;
};

// One computer's side: its working copy and its session on the world's vault.
struct Computer {
    std::shared_ptr<kit::VaultLibrary> library;
    std::unique_ptr<ArchiveSession> session;
    int ready = 0;
    int writable = 0;
    int changed = 0;
    // What the views show of the vault at each call of onHealth.
    struct Shown {
        app::Archive::Health health;
        bool reachable;
        ArchiveSession::Lease lease;
        bool missed;
        bool needsPassword;
        bool operator==(const Shown&) const = default;
    };
    std::vector<Shown> shown;
    std::vector<bool> opened; // opening() at each call of onOpened

    bool writes() const { return session->isWritable(); }
    std::string node(const char* domain) const { return session->nodeName(domain); }
};

class SessionWorld : public testing::Test {
public:
    SessionWorld()
    {
        kit::Clock::use(&clock);
        vault = dir.filePath(QStringLiteral("vault"));
        QDir().mkpath(vault);
        kit::Vault::open(vault);
    }
    ~SessionWorld() override
    {
        for (Computer* computer : {&a, &b})
            if (computer->session) {
                computer->session.reset();
            }
        clock.settle();
        for (Computer* computer : {&a, &b})
            if (computer->library)
                computer->library->close();
        kit::Clock::use(nullptr);
    }

    static kit::AppDatabase::Place folderPlace(const QString& path, std::optional<QUrl> remount = std::nullopt)
    {
        return kit::AppDatabase::Folder {path, std::nullopt, std::move(remount)};
    }

    // A session of the computer `name` on the place; its working copy in a folder of its own.
    void open(Computer& computer, const QString& name, const kit::AppDatabase::Place& place)
    {
        computer.library = ArchiveSession::openLibrary(place, dir.filePath(QStringLiteral("copies-") + name));
        app::ArchiveServices services;
        services.holder = {QStringLiteral("holder-") + name, name};
        services.mounter = &mounter;
        computer.session = std::make_unique<ArchiveSession>(place, computer.library, nullptr, std::move(services));
        watch(computer);
    }
    void open(Computer& computer, const QString& name) { open(computer, name, folderPlace(vault)); }

    // Counts the session's calls of its hooks in the computer's fields.
    static void watch(Computer& computer)
    {
        app::Archive::Hooks hooks;
        hooks.onReady = [&computer] { ++computer.ready; };
        hooks.onWritable = [&computer] { ++computer.writable; };
        hooks.onChange = [&computer] { ++computer.changed; };
        hooks.onHealth = [&computer] {
            const ArchiveSession& s = *computer.session;
            computer.shown.push_back({s.health(), s.reachable(), s.lease(), s.missed(), s.needsPassword()});
        };
        hooks.onOpened = [&computer] { computer.opened.push_back(computer.session->opening()); };
        computer.session->install(std::move(hooks));
    }

    // Posts the input and lets the work it starts run, with the lease's read-back wait.
    void post(Computer& computer, const char* input, kit::BootTime::duration wait = 3s)
    {
        computer.session->post(QString::fromUtf8(input));
        clock.advance(wait);
    }

    // Found, taken and checked: the session holds the lease of a consistent vault.
    void hold(Computer& computer)
    {
        post(computer, In::find);
        ASSERT_EQ(computer.node(Words::Domains::lease), Words::Lease::mine);
    }

    std::optional<kit::VaultLease> leaseFile() const
    {
        QFile file(vault + QStringLiteral("/") + kit::VaultLease::file);
        if (!file.open(QIODevice::ReadOnly))
            return std::nullopt;
        return kit::VaultLease::decode(file.readAll());
    }
    bool hasManifest(const QString& folder) const
    {
        return QFile::exists(folder + QStringLiteral("/") + kit::Vault::markerFile);
    }

    static void addShot(kit::VaultLibrary& library, const QString& key)
    {
        library.database().addImported(key, {}, 1, 1, {{kit::Version::still, key + QStringLiteral(".JPG"), 10}});
    }

    QTemporaryDir dir;
    kit::VirtualClock clock;
    kit::FakeVaultMounter mounter;
    QString vault;
    Computer a;
    Computer b;
};

} // namespace sessiontest
