#pragma once

#include "Brimstow/Values/CameraWorkPick.h"

#include "BrimstowKit/Transfer/WorkSnapshot.h"
#include "BrimstowKit/Values/CameraItem.h"

#include <QString>
#include <QUuid>

#include <cstdint>
#include <optional>

namespace app {

class AppModel;

// Chooses the next piece of work of a camera session over a snapshot of what the model knows:
// what the user looks at, the queue, the newest shot of the card and the library's thumbnails.
// A shot whose piece failed in this session is passed over until another piece has run, and a
// shot whose full files cannot be downloaded now is offered at most its thumbnail, so that no
// pick comes round to the same failing work at once. Main thread only.
class WorkChooser {
public:
    explicit WorkChooser(AppModel& model) : m_model(model) {}

    std::optional<kit::WorkSnapshot> workSnapshot(const QUuid& camera) const;
    std::optional<CameraWorkPick> nextCameraWork(const QUuid& camera);
    std::optional<uint64_t> libraryThumbnailCandidate(const QString& cameraKey);
    // Downloads can run now: not paused, the vault writable, the app-wide writing domain at
    // neither "空间不足" nor "写不进去".
    bool downloadsCanRun() const;
    bool needsThumbnail(const kit::CameraItem& shot) const;
    static bool freshOrder(const kit::CameraItem& a, const kit::CameraItem& b);
    static bool itemOnCardOf(const kit::CameraItem& shot, const QString& cameraKey);

private:
    AppModel& m_model;
};

} // namespace app
