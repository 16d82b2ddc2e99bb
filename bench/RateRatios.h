#pragma once

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

// The console report, keeping one counter of each benchmark: the single run's value, or with
// --benchmark_repetitions the median's (the mean, deviation and variation are no rates).
class CounterReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& reports) override
    {
        ConsoleReporter::ReportRuns(reports);
        for (const Run& run : reports) {
            const bool kept = run.run_type == Run::RT_Aggregate ? run.aggregate_name == "median" : run.repetitions <= 1;
            const auto value = run.counters.find(m_counter);
            if (kept && !run.error_occurred && value != run.counters.end())
                m_values[run.run_name.function_name] = value->second.value;
        }
    }

protected:
    explicit CounterReporter(std::string counter)
        : ConsoleReporter(::isatty(STDOUT_FILENO) ? OO_Color : OO_None), m_counter(std::move(counter))
    {
    }

    // By benchmark name.
    const std::map<std::string, double>& values() const { return m_values; }

private:
    std::string m_counter;
    std::map<std::string, double> m_values;
};

// The console report, then one benchmark's rate (its "bytes_per_second") as a ratio of each
// other one's, so that a run shows the side-by-side figures at once. With several references,
// each is compared with the benchmarks of its own group, the names that share its part before
// the last "/".
class RateRatios : public CounterReporter {
public:
    // `unit` is the size of the unit rates are printed in, named `unitName` ("MB/s", "MiB/s").
    RateRatios(std::string reference, double unit, const char* unitName)
        : CounterReporter("bytes_per_second"), m_references {std::move(reference)}, m_grouped(false), m_unit(unit),
          m_unitName(unitName)
    {
    }
    RateRatios(std::vector<std::string> references, double unit, const char* unitName)
        : CounterReporter("bytes_per_second"), m_references(std::move(references)), m_grouped(true), m_unit(unit),
          m_unitName(unitName)
    {
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        for (const std::string& name : m_references) {
            const auto reference = values().find(name);
            if (reference == values().end())
                continue;
            const std::string group = m_grouped ? name.substr(0, name.rfind('/') + 1) : std::string();
            std::printf("\n%s at %.0f %s is\n", name.c_str(), reference->second / m_unit, m_unitName);
            for (const auto& [other, rate] : values()) {
                if (other != name && other.starts_with(group))
                    std::printf("  %.2f x %s (%.0f %s)\n", reference->second / rate, other.c_str(), rate / m_unit,
                                m_unitName);
            }
        }
    }

private:
    std::vector<std::string> m_references;
    bool m_grouped;
    double m_unit;
    const char* m_unitName;
};

// The console report, then the time per item of each benchmark that has a "<name>Floor" as a
// multiple of that floor's (from their "items_per_second").
class FloorRatios : public CounterReporter {
public:
    FloorRatios() : CounterReporter("items_per_second") {}

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        for (const auto& [name, rate] : values()) {
            const auto floor = values().find(name + "Floor");
            if (floor != values().end())
                std::printf("%s takes %.2f x its floor's time\n", name.c_str(), floor->second / rate);
        }
    }
};
