#pragma once

#include "BrimstowKit/Async/TaskGroup.h"

#include <QList>
#include <QPointer>
#include <QString>

#include <QCoroTask>

#include <cstdint>
#include <memory>
#include <utility>

namespace app {

class AppModel;

// Measures how many bytes of each queued shot an interrupted download left in the vault, off the
// main thread, into the model's partial counts; a count set meanwhile by a download wins, and
// counts measured in a vault since replaced are dropped. Main thread only.
class ResumableBytes {
public:
    explicit ResumableBytes(AppModel& model);
    ResumableBytes(const ResumableBytes&) = delete;
    ResumableBytes& operator=(const ResumableBytes&) = delete;

    // Returns at once; the counts come in from a task (none when nothing is to be measured).
    void resumableBytesOfQueue(QList<uint64_t> ids);
    // Completes once every measuring started so far has finished.
    QCoro::Task<> measured();

    // One version's unfinished file: its vault path and the camera file it comes from.
    struct Probe {
        QString path;
        QString source;
    };
    using Probes = QList<std::pair<uint64_t, QList<Probe>>>;

private:
    static QCoro::Task<> measure(QPointer<AppModel> model, uint64_t generation, Probes probes, QString root);

    AppModel& m_model;
    std::unique_ptr<kit::TaskGroup> m_tasks;
};

} // namespace app
