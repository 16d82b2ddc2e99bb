#pragma once

#include "BrimstowKit/Library/FileJob.h"
#include "BrimstowKit/Values/CameraItem.h"
#include "BrimstowKit/Values/Version.h"

#include <QList>
#include <QSet>
#include <QString>

#include <QCoroTask>

#include <cstdint>
#include <optional>

namespace app {

// The work of the model that moves and keeps files (deletions, fetches, the vault's upkeep), as the
// model's commands hand it over. Main thread; the tasks leave it for the files.
class Transfers {
public:
    virtual ~Transfers() = default;

    // Removes the vault files of the shots' downloaded versions into the Trash (with trash), or at
    // once where there is none (with deleteWithoutTrash); a file kept for want of a Trash comes
    // back in the model's pending permanent deletion.
    virtual QCoro::Task<> removeLocalFiles(QList<kit::CameraItem> shots, bool trash, bool deleteWithoutTrash) = 0;
    // Removes the shots' vault files as above, both flags set, and their records from the index.
    virtual QCoro::Task<> deleteFromLibrary(QList<kit::CameraItem> shots) = 0;
    // Waits until no file of the jobs is in flight, then deletes them without the Trash.
    virtual QCoro::Task<> deletePermanentlyAfterIdle(QList<kit::FileJob> jobs) = 0;
    // For a vault on a share: fetches the version's file into this computer's cache; its path,
    // none when it cannot be had.
    virtual QCoro::Task<std::optional<QString>> fetch(kit::CameraItem shot, kit::Version version) = 0;
    // The vault became writable: unpack the thumbnail packs, move shots recorded under a paired
    // camera's identifier to its key, the thumbnail maker.
    virtual void vaultWritable() = 0;
    // The vault was checked: the metadata indexing, and the thumbnail maker after its wait.
    virtual void vaultChecked() = 0;
};

} // namespace app
