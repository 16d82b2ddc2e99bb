#pragma once

// A model over a real app database, a real working copy of an index and a real vault folder, with
// two paired cameras: cam-a (its shots in the vault folder "A") whose session is open, and cam-b.

#include "Brimstow/Model/ModelFakes.h"
#include "Brimstow/Model/Shots.h"

#include "Brimstow/Model/QueueStore.h"

#include "BrimstowKit/Async/Sleep.h"
#include "BrimstowKit/Vault/Vault.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <functional>

namespace transferstest {

using namespace modeltest;
using app::AppModel;
using app::ItemIDs;
using kit::Version;

inline const QUuid cameraA("{aaaaaaaa-0000-4000-8000-000000000001}");
inline const QUuid cameraB("{bbbbbbbb-0000-4000-8000-000000000002}");

inline uint64_t idOf(const QString& key)
{
    return kit::CameraItem::idFor(key);
}

inline ItemIDs idsOf(std::initializer_list<const char*> keys)
{
    ItemIDs set;
    for (const char* key : keys)
        set.insert(idOf(QString::fromLatin1(key)));
    return set;
}

// Lets the spawned work and the posted events run.
inline void settle(int ms = 50)
{
    auto wait = [ms] { return kit::sleepFor(std::chrono::milliseconds(ms)); };
    runTask(wait);
}

struct TransfersWorld {
    ModelWorld world;
    std::unique_ptr<AppModel> model;
    QString vault; // the vault folder

    // `fill` records the shots in the index before the model reads it; cam-a's key is `keyA`.
    explicit TransfersWorld(const std::function<void(kit::LibraryDatabase&)>& fill = {},
                            const QString& keyA = QStringLiteral("cam-a"))
    {
        vault = world.dir.filePath(QStringLiteral("vault"));
        QDir().mkpath(vault);
        kit::Vault::open(vault);
        world.cameras.cameras = {
            pairedCamera(cameraA, QStringLiteral("ILCE-7M4"), keyA, {}, QStringLiteral("A")),
            pairedCamera(cameraB, QStringLiteral("ZV-E10"), QStringLiteral("cam-b"), {}, QStringLiteral("B"))};
        world.cameras.active = cameraA;
        if (fill)
            fill(world.index());
        model = world.make();
        world.archive->folder = vault;
        world.archive->state = app::Archive::Health::consistent;
        model->setSessionCamera(cameraA);
    }

    // Replaces the open vault with another session of the same folder, as a vault switch does.
    void switchVault(bool writable = true)
    {
        auto next = std::make_unique<FakeArchive>(*world.archive);
        next->writable = writable;
        world.archive = next.get();
        model->setVault(std::move(next));
    }

    // The shot as the model holds it.
    kit::CameraItem shot(const char* key) const { return model->state().byID.value(idOf(QString::fromLatin1(key))); }

    void reload()
    {
        runTask([&] { return model->reloadLibrary(); });
    }

    QStringList journal(const char* pattern) const { return world.journal->filter(QRegularExpression(pattern)); }

    // The app database's queue, in position order, as "key:versions:source" texts.
    QStringList storedQueue()
    {
        runTask([&] { return model->queueStore().written(); });
        QStringList rows;
        for (const kit::AppDatabase::QueuedShot& row : world.appDatabase->queuedShots()) {
            QStringList versions;
            for (Version version : row.versions)
                versions.append(kit::rawValue(version));
            rows.append(row.key + u':' + versions.join(u',') + u':' + kit::rawValue(row.source));
        }
        return rows;
    }

    // The model's queue order as keys.
    QStringList order() const
    {
        QStringList keys;
        for (uint64_t id : model->state().queueOrder)
            keys.append(model->state().byID.value(id).key);
        return keys;
    }
};

// A raw and a still of `size` bytes each on cam-a's card.
inline kit::CameraItem pair(const QString& key, uint64_t local, const char* raw, const char* still, uint64_t size = 100,
                            const QString& camera = QStringLiteral("cam-a"))
{
    return shot(key, local, {{Version::raw, raw, size}, {Version::still, still, size}}, camera);
}

} // namespace transferstest
