#pragma once

#include <QObject>
#include <QTimer>

#include <chrono>

namespace app {

class AppModel;

// Keeps what glibc's allocator holds near what the program uses. It gives every thread that
// allocates an arena of its own, up to eight per core, and keeps what each arena once held: after
// a first run's thumbnails, made on the worker pool, some 80 arenas held a gigabyte, most of it
// free. configure, called first thing in main (and in the benches of the model, as main does)
// before any thread starts, allows one arena a core instead, frees small blocks without
// fastbins, and fixes the thresholds above which a large block is mapped on its own and an
// arena's free top goes back to the system.
// And what a reload frees (the state it replaced) stays with the allocator, scattered among
// what is still used, until it is trimmed: once the model's listings and tiles have not changed
// for `delay`, the free pages are given back to the system, on a worker; a model that keeps
// changing (a thumbnail pass, a scroll) is trimmed once, after it settles. Main thread only.
class AllocatorUpkeep : public QObject {
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds delay {3000};

    static void configure();

    explicit AllocatorUpkeep(AppModel& model, QObject* parent = nullptr);

private:
    void changed();

    QTimer m_trim;
};

} // namespace app
