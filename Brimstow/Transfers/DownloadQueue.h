#pragma once

#include "Brimstow/Model/Selections.h"

#include "BrimstowKit/Values/CameraItem.h"
#include "BrimstowKit/Values/QueueSource.h"
#include "BrimstowKit/Values/SyncFormat.h"

#include "BrimstowKit/Async/OneShot.h"

#include <QList>
#include <QStringList>
#include <QUuid>

#include <QCoroTask>

#include <cstdint>
#include <functional>
#include <memory>

namespace app {

class AppModel;

// The download queue of the model: which shots still have versions to copy from a camera, in
// which order and how each joined, mirrored in the app database so that it survives a restart.
// Every walk follows the library's order or the queue's order, never a hash's. Main thread only.
class DownloadQueue {
public:
    explicit DownloadQueue(AppModel& model) : m_model(model) {}

    // Queues those of the shots that have versions of the format left to download; how many.
    int enqueue(const ItemIDs& ids, kit::SyncFormat format, kit::QueueSource source);
    // The preview's sync button: the shot goes first with the source now.
    void syncNow(const kit::CameraItem& shot);
    bool canSyncNow(const kit::CameraItem& shot) const;
    void dequeue(const ItemIDs& ids, bool tellCameras, bool resetPartials);
    // Empties the shot's unfinished files off the main thread; resetsDone() waits for it.
    void resetPartialFile(const kit::CameraItem& shot);
    // Completes once every reset asked so far has been done, so that a shot queued again never
    // starts before its old partial files are emptied.
    QCoro::Task<> resetsDone();
    // Replaces the queue with the app database's.
    QCoro::Task<> reloadQueue();
    // Adds the app database's queued shots that the model lacks.
    QCoro::Task<> restoreQueue();
    bool isQueued(uint64_t id) const;
    bool hasItem(uint64_t id) const;
    bool hasQueuedUserWork(const QUuid& camera) const;
    bool hasQueuedBackupWork(const QUuid& camera) const;
    // Whether some queued shot passes the test with the camera's key; false for an unknown camera.
    bool anyQueued(const QUuid& camera, const std::function<bool(uint64_t id, const QString& key)>& test) const;

private:
    // A new batch begins when shots are queued into an empty queue.
    void startBatchIfEmpty();

    // The resets still running and the tasks waiting for them to end.
    struct Resets {
        int running = 0;
        QList<kit::Completion<>> waiting;
    };
    static QCoro::Task<> runReset(std::shared_ptr<Resets> resets, QStringList paths, QString root);

    AppModel& m_model;
    std::shared_ptr<Resets> m_resets = std::make_shared<Resets>();
};

} // namespace app
