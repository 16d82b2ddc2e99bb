#pragma once

#include <QDir>
#include <QString>

#include <sched.h>

// Runs every thread of the process, and the threads they start meanwhile, on the one CPU the
// caller is on while it lives. A thread that wakes another is then often preempted at once, so
// the gap between two steps of a hand-over between threads, which separate CPUs pass in
// nanoseconds, is opened wide and a fault in it shows.
class OneCPU {
public:
    OneCPU()
    {
        ::sched_getaffinity(0, sizeof m_previous, &m_previous);
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(::sched_getcpu(), &one);
        apply(one);
    }
    OneCPU(const OneCPU&) = delete;
    OneCPU& operator=(const OneCPU&) = delete;
    ~OneCPU() { apply(m_previous); }

private:
    static void apply(const cpu_set_t& set)
    {
        const QStringList threads =
            QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        for (const QString& thread : threads) {
            ::sched_setaffinity(thread.toInt(), sizeof set, &set);
        }
    }

    cpu_set_t m_previous;
};
