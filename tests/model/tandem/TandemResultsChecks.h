#pragma once
// What every tandem result must hold whatever the design: a value that exists
// is a finite number, a band lies within the plate below the top dead zone,
// and the report never shows a number that is not one nor a row without
// text. Shared by the tests and the fuzz target.

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tandem/TandemReport.h"
#include "tandem/TandemResults.h"
#include "text/FormatByPattern.h"

namespace tandem {

// The names of the results that exist but are not finite; none when sound.
inline std::vector<std::string> NonFiniteResults(const TandemResults& r) {
    std::vector<std::string> bad;
    const auto check = [&](const char* name, std::optional<double> value) {
        if (value && !std::isfinite(*value)) bad.emplace_back(name);
    };
    check("SecondCriticalDeg", r.SecondCriticalDeg);
    check("TargetDepth", r.TargetDepth);
    check("MinSpacing", r.MinSpacing);
    check("BandLevelDb", r.BandLevelDb);
    check("TopDeadZone", r.TopDeadZone);
    check("TiltSeenDeg", r.TiltSeenDeg);
    for (const ProbeResults& p : r.Probes) {
        check("HalfSkip", p.HalfSkip);
        check("FullSkip", p.FullSkip);
        check("LegPath", p.LegPath);
        check("ApertureNearField", p.ApertureNearField);
        check("WedgeProductPath", p.WedgeProductPath);
        check("NearField", p.NearField);
    }
    for (const PathResults& p : r.Paths) {
        check("CrossingDepth", p.CrossingDepth);
        check("CrossingX", p.CrossingX);
        check("SpacingForDepth", p.SpacingForDepth);
        check("DeepestCrossing", p.DeepestCrossing);
        check("CoveredFrom", p.CoveredFrom);
        check("CoveredTo", p.CoveredTo);
        check("SoundPath", p.SoundPath);
        check("TransitTime", p.TransitTime);
    }
    return bad;
}

// The bounce counts of the paths whose band is not an ordered stretch of the
// plate at or below the top dead zone.
inline std::vector<int32_t> BandsOutsideThePlate(const TandemResults& r, double thickness) {
    std::vector<int32_t> bad;
    for (const PathResults& p : r.Paths) {
        if (!p.CoveredFrom && !p.CoveredTo) continue;
        const bool sound = p.CoveredFrom && p.CoveredTo && r.TopDeadZone &&
                           *p.CoveredFrom >= *r.TopDeadZone && *p.CoveredFrom <= *p.CoveredTo &&
                           *p.CoveredTo <= thickness;
        if (!sound) bad.push_back(p.Bounces);
    }
    return bad;
}

// The report rows that show a number that is not finite, or nothing at all.
inline std::vector<std::string> UnreadableRows(const std::vector<ReportRow>& rows) {
    std::vector<std::string> bad;
    for (const ReportRow& row : rows) {
        if (row.text.empty() || row.text.find(kNotANumberText) != std::string::npos ||
            row.text.find(kInfinityText) != std::string::npos) {
            bad.push_back(row.text);
        }
    }
    return bad;
}

}  // namespace tandem
