#pragma once
// The figures of one benchmark run as the README quotes them: each
// benchmark's median time, its ratio to the floor measured in the same run,
// and whether its goal holds. The usual console report is printed as the
// runs come; the table follows once all have run.

#include <benchmark/benchmark.h>

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tandem {

// What a benchmark's median must not exceed (nothing, a multiple of the
// floor, a multiple of another benchmark of the same run), or what another's
// must not exceed in multiples of it.
struct BenchGoal {
    enum class Kind { None, TimesFloor, TimesOther, OtherAtMost };
    Kind kind = Kind::None;
    double limit = 0;
    std::string_view other;  // the other benchmark
};

struct BenchRow {
    std::string_view benchmark;  // the function's name, as registered
    std::string_view caption;
    BenchGoal goal;
};

class RatioTable final : public benchmark::ConsoleReporter {
  public:
    // `floor` names the benchmark every ratio is taken against; `rows` are
    // printed in their order, those that did not run left out.
    RatioTable(std::string_view floor, std::span<const BenchRow> rows);

    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

  private:
    std::string m_floor;
    std::span<const BenchRow> m_rows;
    std::map<std::string, double, std::less<>> m_seconds;  // median CPU time by benchmark
    std::map<std::string, int, std::less<>> m_samples;
};

}  // namespace tandem
