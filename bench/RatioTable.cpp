/*
 * Collects one CPU time per benchmark, in seconds, while the runs are reported, then prints a
 * Markdown table that sets those times against the floor and against each other. ReportRuns fills
 * two maps keyed by benchmark name, and Finalize only reads them, so it has to come after the last
 * report. The rows decide what the table shows and in which order.
 */
#include "RatioTable.h"

#include <algorithm>
#include <cstdio>
#include <ostream>

namespace tandem {

namespace {

// The format must take exactly one double. Text beyond 63 bytes is cut off, not written past the
// buffer.
std::string Printed(const char* format, double value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// The unit changes at one millisecond: 0.00025 s prints as "250.0 µs", 0.0125 s as "12.50 ms".
std::string Duration(double seconds) {
    return seconds < 1e-3 ? Printed("%.1f µs", seconds * 1e6) : Printed("%.2f ms", seconds * 1e3);
}

}  // namespace

// The floor's name is copied, but the rows are only viewed: their array must outlive the table.
RatioTable::RatioTable(std::string_view floor, std::span<const BenchRow> rows)
    : benchmark::ConsoleReporter(OO_Tabular), m_floor(floor), m_rows(rows) {}

void RatioTable::ReportRuns(const std::vector<Run>& runs) {
    benchmark::ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        // A failed run leaves no entry, so Finalize treats its benchmark as one that did not run.
        if (run.error_occurred) continue;
        const std::string& name = run.run_name.function_name;
        // The adjusted time is per iteration in the run's own unit, and the multiplier is that
        // unit's count in a second: 2,500,000 ns / 1e9 = 0.0025 s.
        const double seconds =
            run.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
        // A median of repetitions stands for its benchmark; a single run
        // only where there are none.
        if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
            m_seconds[name] = seconds;
            // This entry also marks the name as having a median, which keeps a later single run
            // from overwriting it.
            m_samples[name] = static_cast<int>(run.repetitions);
        } else if (run.run_type == Run::RT_Iteration && !m_samples.contains(name)) {
            m_seconds[name] = seconds;
        }
    }
}

void RatioTable::Finalize() {
    std::ostream& out = GetOutputStream();
    const auto floor = m_seconds.find(m_floor);
    // Every ratio below divides by this time, so a zero is turned away along with a missing floor.
    if (floor == m_seconds.end() || floor->second <= 0) {
        out << "\nNo ratios: the floor " << m_floor << " did not run.\n";
        return;
    }
    // Stays 1 when no median was reported, as in a run without repetitions.
    int samples = 1;
    for (const auto& [name, count] : m_samples) samples = std::max(samples, count);
    const auto caption = [&](std::string_view benchmark) {
        for (const BenchRow& row : m_rows) {
            if (row.benchmark == benchmark) return std::string(row.caption);
        }
        return std::string(benchmark);
    };
    out << "\nMedian CPU time of " << samples
        << " runs each, the benchmarks in random order; × fill is the ratio to \""
        << caption(m_floor) << "\" of this run.\n\n"
        << "| benchmark | time | × fill | goal | met |\n"
        << "|---|---|---|---|---|\n";
    for (const BenchRow& row : m_rows) {
        const auto found = m_seconds.find(row.benchmark);
        if (found == m_seconds.end()) continue;
        const double seconds = found->second;
        std::string goal;
        std::string met;
        switch (row.goal.kind) {
            case BenchGoal::Kind::None:
                break;
            case BenchGoal::Kind::TimesFloor:
                goal = Printed("≤ %g × fill", row.goal.limit);
                // Equality meets the goal: with a floor of 0.1 ms and a limit of 2, exactly 0.2 ms
                // is a "yes".
                met = seconds <= row.goal.limit * floor->second ? "yes" : "no";
                break;
            case BenchGoal::Kind::TimesOther:
            case BenchGoal::Kind::OtherAtMost: {
                // Tells which side the limit holds down: this row's time, or the other
                // benchmark's.
                const bool mine = row.goal.kind == BenchGoal::Kind::TimesOther;
                const std::string times =
                    row.goal.limit == 1 ? std::string() : Printed("%g × ", row.goal.limit);
                goal = mine ? "≤ " + times + caption(row.goal.other)
                            : caption(row.goal.other) + " ≤ " + times + "this";
                const auto other = m_seconds.find(row.goal.other);
                // The row keeps its time and ratio; only the verdict is missing.
                if (other == m_seconds.end()) {
                    met = "not run";
                    break;
                }
                // For OtherAtMost with limit 1.05, another's 1.04 ms against this row's 1.00 ms
                // gives "yes (1.04)".
                const double high = mine ? seconds : other->second;
                const double low = mine ? other->second : seconds;
                met =
                    (high <= row.goal.limit * low ? "yes" : "no") + Printed(" (%.2f)", high / low);
                break;
            }
        }
        out << "| " << row.caption << " | " << Duration(seconds) << " | "
            << Printed("%.2f", seconds / floor->second) << " | " << goal << " | " << met << " |\n";
    }
    out.flush();
}

}  // namespace tandem
