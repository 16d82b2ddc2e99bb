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

// The vault's upkeep that the model hands over when the vault becomes writable and when it has
// been checked; the queue, deletions, fetches, thumbnails and indexing are the model's own. Main
// thread.
class Transfers {
public:
    virtual ~Transfers() = default;

    // The vault became writable: unpack the thumbnail packs, move shots recorded under a paired
    // camera's identifier to its key, the launch clean-up.
    virtual void vaultWritable() = 0;
    // The vault was checked: the upkeep that waits for a check.
    virtual void vaultChecked() = 0;
};

} // namespace app
