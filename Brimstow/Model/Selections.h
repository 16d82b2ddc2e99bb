#pragma once

#include "Brimstow/Model/DownloadOrder.h"
#include "Brimstow/Model/Listing.h"
#include "Brimstow/Model/ShotsByID.h"

#include "BrimstowKit/Values/CameraItem.h"
#include "BrimstowKit/Values/QueueSource.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <cstdint>

namespace app {

using ItemIDs = QSet<uint64_t>;

// The ids that have a shot in byID.
ItemIDs knownShots(const ItemIDs& ids, const ShotsByID& byID);
// The ids of the selection that the listing shows (the listing of the current page's scope).
ItemIDs shownShots(const ItemIDs& selection, const Listing& listing);
// The ids that wait in the download queue.
ItemIDs queuedShots(const ItemIDs& ids, const QHash<uint64_t, VersionSet>& queue);
// The damaged ids of known shots whose key the user did not ignore for the current vault location.
ItemIDs damageNotIgnored(const ItemIDs& damaged, const ShotsByID& byID, const QStringList& ignoredKeys);
// The ids queued for a backup visit of the camera with this key; a shot missing from byID is left out.
ItemIDs backupShotsOf(const QString& camera, const QHash<uint64_t, kit::QueueSource>& queueSource,
                      const ShotsByID& byID);

// The selection a drag gives: base with the shown shots from the anchor's position to the other
// id's, both included and in either direction, added (selecting) or taken away. Base unchanged
// when the listing shows either of them not.
ItemIDs extendedSelection(const Listing& listing, uint64_t anchor, uint64_t other, const ItemIDs& base, bool selecting);

} // namespace app
