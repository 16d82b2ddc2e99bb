#pragma once

#include "Brimstow/Values/BackupReport.h"

#include "BrimstowKit/Values/QueueSource.h"

#include <QString>
#include <QUuid>

#include <cstdint>

namespace app {

class AppModel;

// The model's side of a backup visit while a camera charges: the card's missing shots are queued
// as the camera's batch, taken off again when the visit is called off, and counted and reported
// at its end. The report counts as backed up only the shots whose versions reached the vault, and
// names apart the shots that left the card before they were downloaded. Main thread only.
class BackupBatches {
public:
    explicit BackupBatches(AppModel& model) : m_model(model) {}

    void startBackupBatch(const QUuid& camera);
    void dropBackupQueue(const QUuid& camera);
    bool isBackupOf(uint64_t id, kit::QueueSource source, const QString& cameraKey) const;
    void finishBackupBatch(const QUuid& camera, BackupReport::Outcome outcome);
    // Posts the waiting report as a notification when notifications are allowed; otherwise it
    // stays for the main window's alert.
    void notifyBackup();

private:
    AppModel& m_model;
};

} // namespace app
