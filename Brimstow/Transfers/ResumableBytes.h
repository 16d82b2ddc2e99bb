#pragma once

#include <QList>

#include <QCoroTask>

#include <cstdint>

namespace app {

class AppModel;

// Measures how many bytes of each queued shot an interrupted download left in the vault, off the
// main thread, into the model's partial counts; a count set meanwhile by a download wins, and
// counts measured in a vault since replaced are dropped. Main thread only.
class ResumableBytes {
public:
    explicit ResumableBytes(AppModel& model) : m_model(model) {}

    // Completes once the counts are in (at once when nothing is to be measured).
    QCoro::Task<> resumableBytesOfQueue(QList<uint64_t> ids);

private:
    AppModel& m_model;
};

} // namespace app
