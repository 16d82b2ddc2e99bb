#include "Brimstow/Shell/AllocatorUpkeep.h"

#include "Brimstow/Model/AppModel.h"

#include "BrimstowKit/Async/OffMain.h"
#include "BrimstowKit/Async/Spawn.h"

#include <QCoroTask>
#include <QStringList>

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <thread>

namespace app {

namespace {

QCoro::Task<> trim()
{
    // It walks every arena's free chunks: milliseconds for a large heap, kept off the main thread.
    auto work = [] { malloc_trim(0); };
    co_await kit::offMain(std::move(work));
}

} // namespace

void AllocatorUpkeep::configure()
{
    QStringList refused;
    const auto set = [&refused](int parameter, int value, const char* name) {
        // mallopt gives 1 when it takes the value, 0 when it refuses it.
        if (mallopt(parameter, value) != 1)
            refused.append(QStringLiteral("%1 = %2").arg(QLatin1String(name)).arg(value));
    };
    // One arena a core: the threads of a whole read, side by side, each allocate in an arena of
    // their own (two arenas made them wait on each other's locks, doubling the read).
    set(M_ARENA_MAX, int(std::max(2u, std::thread::hardware_concurrency())), "M_ARENA_MAX");
    // Without fastbins a small block freed joins its free neighbours at once. With them, a state
    // of a million small blocks freed stays in the fastbins until the arena's next large
    // allocation sorts them all first: tens of milliseconds inside the next reload.
    set(M_MXFAST, 0, "M_MXFAST");
    // Fixed thresholds instead of glibc's sliding ones. Each block mapped on its own and freed
    // (a decoded picture, a reload's tables, up to 32 MiB) raises the sliding trim threshold to
    // twice its size, and an arena other than the main one gives back the free space at its top
    // only above that threshold (malloc_trim leaves those tops alone): a first run's thumbnail
    // workers and a whole read's threads each left tens of megabytes free in their arena. Blocks
    // up to 32 MiB stay in the arenas, as the sliding threshold had them (mapping those above
    // 1 MiB afresh made a delta reload 21-29 ms instead of 14-17); a top above 4 MiB goes back.
    // 32 MiB is glibc's largest mapping threshold on 64-bit systems: it refuses a larger one.
    set(M_MMAP_THRESHOLD, 32 << 20, "M_MMAP_THRESHOLD");
    set(M_TRIM_THRESHOLD, 4 << 20, "M_TRIM_THRESHOLD");
    // This runs before the application object: the log is not set up yet (its folder follows the
    // application's identity, set after it), so a refusal goes to standard error, as the
    // earliest messages of the program (Qt's own) do.
    if (!refused.isEmpty())
        std::fprintf(stderr, "The memory allocator refused %s; it keeps its defaults for them.\n",
                     refused.join(QStringLiteral(", ")).toUtf8().constData());
}

AllocatorUpkeep::AllocatorUpkeep(AppModel& model, QObject* parent) : QObject(parent)
{
    m_trim.setSingleShot(true);
    m_trim.setInterval(delay);
    connect(&m_trim, &QTimer::timeout, this, [] { kit::spawn(trim); });
    connect(&model, &AppModel::listingsChanged, this, &AllocatorUpkeep::changed);
    connect(&model, &AppModel::tilesChanged, this, &AllocatorUpkeep::changed);
    connect(&model, &AppModel::tilePicturesChanged, this, &AllocatorUpkeep::changed);
}

void AllocatorUpkeep::changed()
{
    // Each change starts the wait again: a trim while the model keeps changing gives back pages
    // the next change takes again.
    m_trim.start();
}

} // namespace app
