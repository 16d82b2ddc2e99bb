#pragma once

// A model over a real vault folder with its manifest, a real working copy of its index, and the
// fakes of the services around them.

#include "Brimstow/Model/ModelFakes.h"
#include "Brimstow/Model/Shots.h"

#include "BrimstowKit/Async/Sleep.h"
#include "BrimstowKit/Library/ThumbnailPacks.h"
#include "BrimstowKit/Platform/FakeTrash.h"
#include "BrimstowKit/Vault/Vault.h"

#include "support/QtPrinters.h"
#include "support/RunTask.h"
#include "support/WaitUntil.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <chrono>
#include <memory>

namespace transferstest {

using kit::Version;

inline uint64_t idOf(const QString& key)
{
    return kit::CameraItem::idFor(key);
}

// Lets spawned work run: a few turns of the event loop on the real clock.
inline void settle(std::chrono::milliseconds time = std::chrono::milliseconds(100))
{
    auto wait = [time] { return kit::sleepFor(time); };
    runTask(wait);
}

inline void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

inline QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct VaultWorld {
    modeltest::ModelWorld world;
    QString vault;       // the vault folder
    QString cache;       // this computer's cache of a vault on a share
    QString trashFolder; // where the Trash puts files, when it has one
    std::unique_ptr<kit::FakeTrash> trash;
    std::unique_ptr<app::AppModel> model;
    // Changes the services before the model is made.
    std::function<void(app::AppServices&)> adjust;

    explicit VaultWorld(bool withTrash = true)
    {
        vault = world.dir.filePath("vault");
        cache = world.dir.filePath("cache");
        trashFolder = world.dir.filePath("trash");
        QDir().mkpath(vault);
        QDir().mkpath(cache);
        QDir().mkpath(trashFolder + "/files");
        QDir().mkpath(trashFolder + "/info");
        kit::Vault::writeManifest({}, vault);
        if (withTrash)
            trash = std::make_unique<kit::FakeTrash>(
                kit::Trash::Folder {trashFolder + "/files", trashFolder + "/info", QString()});
        else
            trash = std::make_unique<kit::FakeTrash>(kit::Trash::Unsupported {});
    }

    kit::LibraryDatabase& index() const { return world.index(); }
    modeltest::FakeArchive& archive() const { return *world.archive; }
    modeltest::FakeCloud& cloud() const { return *world.cloud; }
    app::AppModel& m() const { return *model; }

    // Makes the model over the folder vault (or the share with its cache), writable.
    void make(bool onShare = false)
    {
        world.onShare = onShare;
        app::AppServices services = world.services();
        services.trash = trash.get();
        // The session has its folder (or cache) and its grant from the start.
        services.makeArchive = [this, onShare, made = services.makeArchive](
                                   kit::AppDatabase::Place place,
                                   std::shared_ptr<kit::AppDatabase> db) -> QCoro::Task<std::unique_ptr<app::Archive>> {
            std::unique_ptr<app::Archive> session = co_await made(std::move(place), std::move(db));
            auto& fake = static_cast<modeltest::FakeArchive&>(*session);
            if (onShare)
                fake.cache = cache;
            else
                fake.folder = vault;
            kit::VaultLease lease {"this", "computer", "token", QDateTime::currentDateTimeUtc()};
            fake.grant = std::make_shared<kit::LeaseGrant>(lease);
            co_return session;
        };
        if (adjust)
            adjust(services);
        model = runTask([&] { return app::AppModel::make(std::move(services)); });
        reload();
    }

    void reload()
    {
        runTask([&] { return model->reloadLibrary(); });
        EXPECT_TRUE(testsupport::waitUntil([&] { return !model->indexing(); }));
    }

    QString thumbnailOf(const QString& key) const
    {
        return kit::ThumbnailPacks::localFile(key, world.library->thumbsFolder());
    }
};

} // namespace transferstest
