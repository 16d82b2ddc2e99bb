// The model's download progress of a 5,000-shot queue in a 100,000-shot library, and the tile
// states of 200 visible tiles, each beside its floor: one pass over the same containers (the
// queue, synced, byID, partial) doing only the lookups the result needs, and summing what they
// find. A third of the library is in the vault, a third of the queue has partial bytes, and some
// queued shots are already whole in the vault. After the runs, each result's time is given as a
// multiple of its floor's.
#include "RateRatios.h"

#include "Brimstow/Model/AppModel.h"

#include <benchmark/benchmark.h>

using namespace app;
using kit::Version;

namespace {

constexpr int shotCount = 100'000;
constexpr int queued = 5'000;
constexpr int visible = 200;

const ModelState& library()
{
    static const ModelState state = [] {
        ModelState made;
        for (int n = 0; n < shotCount; ++n) {
            const QString key = QStringLiteral("1700000000%1-DSC%1").arg(n, 6, 10, QLatin1Char('0'));
            kit::CameraItem shot(key, true, QStringLiteral("cam"));
            kit::ContentFile raw;
            raw.path = QStringLiteral("DCIM/100MSDCF/DSC%1.ARW").arg(n);
            raw.size = 24'000'000 + uint64_t(n);
            kit::ContentFile still = raw;
            still.path.replace(QStringLiteral(".ARW"), QStringLiteral(".JPG"));
            still.size = 6'000'000;
            shot.files.emplace(Version::raw, raw);
            shot.files.emplace(Version::still, still);
            made.items.append(shot);
            if (n % 3 == 0)
                made.synced.insert(shot.id, {Version::still});
        }
        for (int n = 0; n < queued; ++n) {
            const uint64_t id = made.items[n * (shotCount / queued)].id;
            made.queue.insert(id, {Version::raw, Version::still});
            made.queueOrder.append(id);
            if (n % 3 == 1)
                made.partial.insert(id, 1'000'000);
            if (n % 50 == 0)
                made.synced.insert(id, {Version::raw, Version::still});
        }
        made.byID = app::ShotsByID(made.items);
        const uint64_t current = made.queueOrder.first();
        made.current = ActiveDownload {current, QStringLiteral("DSC000000"), 12'000'000, 24'000'000};
        made.currentBase = 1'000'000;
        made.batchDone = 90'000'000;
        // The visible tiles: a run of the library around the head of the queue.
        for (int n = 0; n < visible; ++n)
            made.onScreen.append(made.items[n * 10].id);
        return made;
    }();
    return state;
}

void queueProgress(benchmark::State& run)
{
    const ModelState& state = library();
    for (auto _ : run)
        benchmark::DoNotOptimize(AppModel::queueProgressOf(state));
    run.SetItemsProcessed(run.iterations() * state.queue.size());
}

void queueProgressFloor(benchmark::State& run)
{
    const ModelState& state = library();
    for (auto _ : run) {
        uint64_t sum = 0;
        for (auto entry = state.queue.cbegin(); entry != state.queue.cend(); ++entry) {
            const auto shot = state.byID.constFind(entry.key());
            if (shot == state.byID.cend())
                continue;
            sum += state.synced.constFind(entry.key()) != state.synced.cend();
            sum += state.partial.value(entry.key(), 0);
            for (Version version : entry.value()) {
                if (const auto file = shot->files.find(version); file != shot->files.end())
                    sum += file->second.size;
            }
        }
        benchmark::DoNotOptimize(sum);
    }
    run.SetItemsProcessed(run.iterations() * state.queue.size());
}

void tileState(benchmark::State& run)
{
    const ModelState& state = library();
    QList<const kit::CameraItem*> tiles;
    for (uint64_t id : state.onScreen)
        tiles.append(&*state.byID.constFind(id));
    for (auto _ : run) {
        for (const kit::CameraItem* tile : tiles)
            benchmark::DoNotOptimize(AppModel::tileStateOf(state, *tile));
    }
    run.SetItemsProcessed(run.iterations() * tiles.size());
}

void tileStateFloor(benchmark::State& run)
{
    const ModelState& state = library();
    QList<const kit::CameraItem*> tiles;
    for (uint64_t id : state.onScreen)
        tiles.append(&*state.byID.constFind(id));
    for (auto _ : run) {
        for (const kit::CameraItem* tile : tiles) {
            uint64_t sum = state.current && state.current->id == tile->id;
            const auto entry = state.queue.constFind(tile->id);
            if (entry != state.queue.cend()) {
                sum += state.synced.constFind(tile->id) != state.synced.cend();
                sum += state.partial.value(tile->id, 0);
                for (Version version : *entry) {
                    if (const auto file = tile->files.find(version); file != tile->files.end())
                        sum += file->second.size;
                }
            }
            benchmark::DoNotOptimize(sum);
        }
    }
    run.SetItemsProcessed(run.iterations() * tiles.size());
}

BENCHMARK(queueProgress);
BENCHMARK(queueProgressFloor);
BENCHMARK(tileState);
BENCHMARK(tileStateFloor);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    FloorRatios reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
