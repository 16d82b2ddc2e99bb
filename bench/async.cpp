// Costs of the async layer's basic steps on the main thread's event loop.
#include "BrimstowKit/Async/AsyncMutex.h"
#include "BrimstowKit/Async/OffMain.h"
#include "BrimstowKit/Async/OneShot.h"
#include "BrimstowKit/Async/Spawn.h"

#include <QCoreApplication>
#include <QEventLoop>

#include <benchmark/benchmark.h>

namespace {

// Runs the event loop until `done` is set.
void runUntil(const bool& done)
{
    while (!done) {
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
}

QCoro::Task<> markDone(bool* done)
{
    *done = true;
    co_return;
}

// spawn, then the task's start on the next turn of the loop, to its end.
void spawnAndRun(benchmark::State& state)
{
    for (auto _ : state) {
        bool done = false;
        kit::spawn(markDone, &done);
        runUntil(done);
    }
}
BENCHMARK(spawnAndRun);

QCoro::Task<> waitShot(kit::OneShot<int> shot, int* value, bool* done)
{
    *value = co_await shot.wait();
    *done = true;
}

// A suspended task resumed through a one-shot completion (one posted resumption).
void suspendAndResume(benchmark::State& state)
{
    for (auto _ : state) {
        kit::OneShot<int> shot;
        const kit::Completion<int> completion = shot.completion();
        int value = 0;
        bool done = false;
        waitShot(shot, &value, &done);
        completion.complete(1);
        runUntil(done);
        benchmark::DoNotOptimize(value);
    }
}
BENCHMARK(suspendAndResume);

QCoro::Task<> roundTrip(int* value, bool* done)
{
    auto seven = [] { return 7; };
    *value = co_await kit::offMain(std::move(seven));
    *done = true;
}

// Main thread to a pool thread and back, with a value.
void offMainRoundTrip(benchmark::State& state)
{
    for (auto _ : state) {
        int value = 0;
        bool done = false;
        roundTrip(&value, &done);
        runUntil(done);
        benchmark::DoNotOptimize(value);
    }
}
BENCHMARK(offMainRoundTrip);

QCoro::Task<> lockUnlock(kit::AsyncMutex* mutex, benchmark::State* state)
{
    for (auto _ : *state) {
        co_await mutex->lock();
        mutex->unlock();
    }
}

// One lock and unlock of a free mutex: no suspension.
void uncontendedMutex(benchmark::State& state)
{
    kit::AsyncMutex mutex;
    lockUnlock(&mutex, &state);
}
BENCHMARK(uncontendedMutex);

} // namespace
