#pragma once

// The upload engine over a vault that a test lays out: the vault folder (a plain folder that the
// synchronisation library's local back end serves, or a folder of a real share), this computer's
// working copy and app database, and a session stand-in that the test makes writable or not.
#include "ShareArchive.h"

#include "Brimstow/VaultSession/CloudEngine.h"

#include "BrimstowKit/Base/AppPaths.h"
#include "BrimstowKit/Library/VaultLibrary.h"
#include "BrimstowKit/Remote/RemoteStore.h"
#include "BrimstowKit/Storage/AppDatabase.h"
#include "BrimstowKit/Values/CameraItem.h"
#include "BrimstowKit/Vault/Vault.h"

#include "CameraMachine/Models/CloudWords.h"

#include "support/MainWork.h"
#include "support/WaitUntil.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>
#include <QUuid>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>

namespace cloudtest {

using namespace std::chrono_literals;
using Words = machine::CloudWords;
using testsupport::waitUntil;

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
            const qsizetype blank = line.indexOf(' ');
            if (blank > 0)
                found.append(QString::fromUtf8(line.mid(blank + 1)));
        }
        return found;
    }
    bool has(const QString& text) const { return lines().contains(text); }

private:
    qint64 m_start;
};

// A round on the loopback share copies up to a full disk's worth through smbd: it may take longer
// than a wait's usual limit.
constexpr std::chrono::milliseconds shareRoundLimit = 180s;

inline QCoro::Task<QSet<QString>> answer(QSet<QString> paths)
{
    co_return paths;
}

class CloudWorld : public testing::Test {
public:
    // The vault folder the store serves: the test's own folder, or one it is given (a share's).
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        if (vault.isEmpty())
            vault = dir.filePath("share/Vault");
        QDir().mkpath(vault);
        // A vault: a round works in it only while its manifest is there.
        kit::Vault::open(vault);
        config = {"smb", "127.0.0.1", "share", "Vault-" + QUuid::createUuid().toString(QUuid::WithoutBraces), user};
        appDatabase = kit::openAppDatabase(dir.filePath("app.sqlite"));
        archive.where = kit::AppDatabase::Cloud {config, 1ull << 40};
        archive.copy = kit::VaultLibrary::open(kit::cloudCopyName(config), dir.filePath("copies"));
        archive.copy->setReadOnly(false);
        if (!archive.store)
            archive.store = std::make_shared<kit::RemoteStore>(config, vault);
        cache = app::CloudEngine::cacheFolder(config);
        makeEngine();
    }
    void TearDown() override
    {
        engine.reset();
        // The ended engine's tasks unwind before the copy closes: each is resumed from the work
        // it waited on, and stops there.
        EXPECT_TRUE(testsupport::waitUntil(testsupport::mainWorkDone));
        if (archive.copy)
            archive.copy->close();
    }

    void makeEngine()
    {
        engine = std::make_unique<app::CloudEngine>();
        app::CloudSync::Hooks hooks;
        hooks.vault = [this]() -> app::Archive* { return hasVault ? &archive : nullptr; };
        hooks.onChange = [this] { ++changes; };
        hooks.onFailures = [this](const QSet<QString>& keys) { failures.append(keys); };
        hooks.keep = [this] { return answer(keep); };
        hooks.appDatabase = appDatabase;
        engine->install(std::move(hooks));
    }

    std::string uploadNode() const { return engine->run().nodeName(Words::Domains::upload); }
    std::string trimNode() const { return engine->run().nodeName(Words::Domains::trim); }
    bool resting() const
    {
        const std::string node = uploadNode();
        return node == Words::Upload::nap || node == Words::Upload::retry;
    }

    // Posts the input and runs the loop until the rounds it starts have ended.
    ::testing::AssertionResult roundAfter(const char* input)
    {
        engine->post(QString::fromUtf8(input));
        return waitUntil([this] { return resting() && !engine->transfer(); }, shareRoundLimit);
    }
    ::testing::AssertionResult round() { return roundAfter(resting() ? Words::Inputs::poke : Words::Inputs::restart); }

    // A download waiting in the cache: its file, its shot in the library and its uploads row.
    kit::AppDatabase::Upload download(const QString& path, const QByteArray& bytes, const QString& key,
                                      kit::Version version = kit::Version::raw)
    {
        writeFile(cache + "/" + path, bytes);
        kit::CameraItem item(key, true, "cam");
        kit::ContentFile file;
        file.path = "DCIM/100MSDCF/" + QFileInfo(path).fileName();
        file.size = uint64_t(bytes.size());
        file.created = 2'000'000;
        file.local = 1'000'000;
        file.slot = 1;
        file.contentID = 7;
        item.files[version] = file;
        archive.copy->database().recordCardShot(key, "cam", item);
        const kit::AppDatabase::Upload upload {path, uint64_t(bytes.size()), key, version};
        appDatabase->addUploads({upload});
        return upload;
    }

    // An imported photo "IMP" on the share at the path, its capture time not read yet.
    void importAt(const QString& path, const QByteArray& bytes)
    {
        writeFile(vault + "/" + path, bytes);
        kit::LibraryDatabase& library = archive.copy->database();
        library.addImported("IMP", QString(), 1, 1, {{kit::Version::raw, path, uint64_t(bytes.size())}});
        library.recordBackup("IMP", kit::Version::raw, path, uint64_t(bytes.size()));
    }

    static void writeFile(const QString& path, const QByteArray& bytes)
    {
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
    static std::optional<QByteArray> read(const QString& path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return std::nullopt;
        return file.readAll();
    }
    std::optional<QByteArray> onShare(const QString& path) const { return read(vault + "/" + path); }
    QStringList rows() const
    {
        QStringList paths;
        for (const auto& upload : appDatabase->pendingUploads())
            paths.append(upload.path);
        return paths;
    }
    std::map<kit::Version, QString> backups(const QString& key) const
    {
        return archive.copy->database().backupPaths(key);
    }

    QTemporaryDir dir;
    QString vault;
    QString user = "u";
    kit::RemoteConfig config;
    std::shared_ptr<kit::AppDatabase> appDatabase;
    ShareArchive archive;
    bool hasVault = true;
    QString cache;
    QSet<QString> keep;
    int changes = 0;
    QList<QSet<QString>> failures;
    std::unique_ptr<app::CloudEngine> engine;
};

} // namespace cloudtest
