#pragma once
// When a design report was made, and how it writes its date. The time comes
// from SOURCE_DATE_EPOCH when a reproducible build sets it, else from the
// local clock; the date is read on the clock the time carries.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "text/Language.h"

namespace tandem {

// When a report was made, and the clock its date is shown by.
struct ReportTime {
    int64_t seconds = 0;           // since 1970-01-01 00:00 UTC
    int32_t utcOffsetSeconds = 0;  // of the clock the date is read on
    friend bool operator==(const ReportTime&, const ReportTime&) = default;
};

// The name of the variable that fixes a document's date, as reproducible
// builds define it.
inline constexpr const char* kSourceDateEpoch = "SOURCE_DATE_EPOCH";

// A SOURCE_DATE_EPOCH value, whole seconds since 1970 in decimal digits and
// nothing else, up to the end of the year 9999; the date is read in UTC.
std::optional<ReportTime> ReportTimeOfEpoch(std::string_view text);

// When a report made now is dated: SOURCE_DATE_EPOCH's time when the
// variable holds one, else the present moment on the local clock.
ReportTime ReportTimeNow();

// The date as the report prints it: "дд.мм.гггг" in Russian, "yyyy-mm-dd"
// in English.
std::string ReportDateText(const ReportTime& time, Language language);

}  // namespace tandem
