/*
 * Turns the SOURCE_DATE_EPOCH text or the system clock into a moment with its offset from UTC, and
 * a moment into its calendar date. ReportTimeNow falls back to the clock when the variable is
 * unset or its text is refused, and ReportDateText works from the stored offset alone.
 */
#include "report/ReportTime.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace tandem {

std::optional<ReportTime> ReportTimeOfEpoch(std::string_view text) {
    // 9999-12-31 23:59:59 UTC.
    constexpr int64_t kLast = 253402300799;
    // kLast has 12 digits, so a longer text is out of range, and the cap keeps the sum below from
    // overflowing.
    if (text.empty() || text.size() > 12) return std::nullopt;
    int64_t seconds = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        seconds = seconds * 10 + (c - '0');
    }
    if (seconds > kLast) return std::nullopt;
    return ReportTime{seconds, 0};
}

ReportTime ReportTimeNow() {
    if (const char* epoch = std::getenv(kSourceDateEpoch)) {
        if (const auto fixed = ReportTimeOfEpoch(epoch)) return *fixed;
    }
    const std::time_t now = std::time(nullptr);
    // localtime_r need not read TZ again: the zone in force now, summer time
    // included, is the one the date is shown by.
    tzset();
    std::tm local{};
    // With no local time to be had, the moment is kept and dated in UTC.
    if (localtime_r(&now, &local) == nullptr) return {static_cast<int64_t>(now), 0};
    return {static_cast<int64_t>(now), static_cast<int32_t>(local.tm_gmtoff)};
}

std::string ReportDateText(const ReportTime& time, Language language) {
    using namespace std::chrono;
    // The offset goes in before the cut to days: 23:30 UTC at +3600 gives the next day.
    const year_month_day date{
        floor<days>(sys_seconds{seconds{time.seconds + time.utcOffsetSeconds}})};
    const auto day = static_cast<unsigned>(date.day());
    const auto month = static_cast<unsigned>(date.month());
    const auto year = static_cast<int>(date.year());
    char text[32];
    switch (language) {
        case Language::Russian:
            std::snprintf(text, sizeof text, "%02u.%02u.%04d", day, month, year);
            break;
        case Language::English:
            std::snprintf(text, sizeof text, "%04d-%02u-%02u", year, month, day);
            break;
    }
    return text;
}

}  // namespace tandem
