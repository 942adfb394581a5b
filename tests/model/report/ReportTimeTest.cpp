#include <gtest/gtest.h>

#include <ctime>
#include <optional>
#include <string>

#include "TestRowName.h"
#include "model/report/ScopedEnvironment.h"
#include "report/ReportTime.h"

namespace tandem {
namespace {

// 14.11.2023 22:13:20 UTC.
constexpr ReportTime kTime{1700000000, 0};

struct EpochCase {
    const char* what;
    std::string text;
    std::optional<int64_t> seconds;
};

void PrintTo(const EpochCase& c, std::ostream* os) { *os << c.what; }

class ReportTimeOfEpochTest : public testing::TestWithParam<EpochCase> {};

// SOURCE_DATE_EPOCH is whole seconds in decimal digits, nothing else.
TEST_P(ReportTimeOfEpochTest, ReadsWholeSecondsOnly) {
    const EpochCase& c = GetParam();
    const std::optional<ReportTime> time = ReportTimeOfEpoch(c.text);
    EXPECT_EQ(time, c.seconds ? std::optional(ReportTime{*c.seconds, 0}) : std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ReportTimeOfEpochTest,
    testing::Values(EpochCase{"the epoch", "0", 0}, EpochCase{"a time", "1700000000", 1700000000},
                    EpochCase{"the last second of 9999", "253402300799", 253402300799},
                    EpochCase{"the year 10000", "253402300800", std::nullopt},
                    EpochCase{"empty", "", std::nullopt}, EpochCase{"negative", "-1", std::nullopt},
                    EpochCase{"a blank before", " 1", std::nullopt},
                    EpochCase{"a letter after", "17e8", std::nullopt},
                    EpochCase{"a fraction", "1.5", std::nullopt},
                    EpochCase{"too many digits", "0000000000001", std::nullopt}),
    RowNameFromWhat());

// The date is read on the report's clock: late on the 14th in UTC is the
// 15th three hours east.
TEST(ReportDateText, DatesByTheReportsClock) {
    EXPECT_EQ(ReportDateText(kTime, Language::Russian), "14.11.2023");
    EXPECT_EQ(ReportDateText({kTime.seconds, 3 * 3600}, Language::Russian), "15.11.2023");
    EXPECT_EQ(ReportDateText({0, 0}, Language::Russian), "01.01.1970");
    EXPECT_EQ(ReportDateText({kTime.seconds, -23 * 3600}, Language::English), "2023-11-13");
}

// A fixed time wins over the clock; without one, the present moment is read
// on the local clock of the zone in force now, not of one read earlier.
TEST(ReportTimeNow, TakesTheFixedTimeElseTheLocalClock) {
    {
        const ScopedEnvironment epoch(kSourceDateEpoch, "1700000000");
        const ScopedEnvironment zone("TZ", "XYZ-14");
        EXPECT_EQ(ReportTimeNow(), kTime);
    }
    const ScopedEnvironment epoch(kSourceDateEpoch, "not a time");
    for (const auto& [zone, offset] :
         {std::pair{"UTC0", 0}, std::pair{"XYZ-14", 14 * 3600}, std::pair{"ABC+9:30", -34200}}) {
        const ScopedEnvironment tz("TZ", zone);
        const int64_t before = std::time(nullptr);
        const ReportTime now = ReportTimeNow();
        EXPECT_LE(before, now.seconds) << zone;
        EXPECT_LE(now.seconds, std::time(nullptr)) << zone;
        EXPECT_EQ(now.utcOffsetSeconds, offset) << zone;
    }
}

}  // namespace
}  // namespace tandem
