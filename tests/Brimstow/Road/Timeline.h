#pragma once

#include <QElapsedTimer>
#include <QString>

#include <cstdio>
#include <utility>
#include <vector>

namespace road {

// The steps of one road and when each was reached, printed at its end so that a reader sees where
// the time goes.
class Timeline {
public:
    explicit Timeline(QString road) : m_road(std::move(road)) { m_clock.start(); }
    ~Timeline() { print(); }
    Timeline(const Timeline&) = delete;
    Timeline& operator=(const Timeline&) = delete;

    void mark(const QString& step) { m_steps.emplace_back(step, m_clock.elapsed()); }
    qint64 elapsed() const { return m_clock.elapsed(); }

private:
    void print() const
    {
        std::printf("Timeline of %s\n", qPrintable(m_road));
        for (const auto& [step, at] : m_steps)
            std::printf("  %8.2f s  %s\n", double(at) / 1000.0, qPrintable(step));
        std::fflush(stdout);
    }

    QString m_road;
    QElapsedTimer m_clock;
    std::vector<std::pair<QString, qint64>> m_steps;
};

} // namespace road
