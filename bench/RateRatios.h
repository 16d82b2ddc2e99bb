#pragma once

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <map>
#include <string>

// The console report, then one benchmark's rate (its "bytes_per_second") as a ratio of each
// other one's, so that a run shows the side-by-side figures at once.
class RateRatios : public benchmark::ConsoleReporter {
public:
    // `unit` is the size of the unit rates are printed in, named `unitName` ("MB/s", "MiB/s").
    RateRatios(std::string reference, double unit, const char* unitName)
        : ConsoleReporter(::isatty(STDOUT_FILENO) ? OO_Color : OO_None), m_reference(std::move(reference)),
          m_unit(unit), m_unitName(unitName)
    {
    }

    void ReportRuns(const std::vector<Run>& reports) override
    {
        ConsoleReporter::ReportRuns(reports);
        for (const Run& run : reports) {
            const auto rate = run.counters.find("bytes_per_second");
            if (!run.error_occurred && rate != run.counters.end())
                m_rates[run.run_name.function_name] = rate->second.value;
        }
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        const auto reference = m_rates.find(m_reference);
        if (reference == m_rates.end())
            return;
        std::printf("\n%s at %.0f %s is\n", m_reference.c_str(), reference->second / m_unit, m_unitName);
        for (const auto& [name, rate] : m_rates) {
            if (name != m_reference)
                std::printf("  %.2f x %s (%.0f %s)\n", reference->second / rate, name.c_str(), rate / m_unit,
                            m_unitName);
        }
    }

private:
    std::string m_reference;
    double m_unit;
    const char* m_unitName;
    std::map<std::string, double> m_rates;
};
