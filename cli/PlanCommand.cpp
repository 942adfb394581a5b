/*
 * Computes a zone plan and writes it as JSON or CSV, with an optional chart file beside it.
 * RunPlan settles the output format and the chart's type first, then loads the state, merges the
 * plan options and computes the plan. A refused plan ends as a UsageError before a chart or text
 * is written. The text is built whole in memory and only then sent to the stream or saved.
 */
#include <algorithm>
#include <cctype>
#include <optional>
#include <sstream>
#include <string>

#include "ChartFile.h"
#include "CliDesign.h"
#include "Commands.h"
#include "Json.h"
#include "plan/PlanTable.h"
#include "plan/ZonePlan.h"
#include "save/SaveFile.h"
#include "text/FormatByPattern.h"

namespace tandem {

namespace {

enum class PlanFormat { Json, Csv };

bool EndsWithNoCase(const std::string& text, std::string_view ending) {
    return text.size() >= ending.size() &&
           std::equal(ending.begin(), ending.end(), text.end() - ending.size(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(b)) == a;
           });
}

// --format's word, else the output's ending, else JSON.
PlanFormat FormatOf(const CliOptions& options) {
    if (options.format) {
        // The words are matched exactly, so --format CSV is refused even though a file name ending
        // in .CSV is accepted.
        if (*options.format == "json") return PlanFormat::Json;
        if (*options.format == "csv") return PlanFormat::Csv;
        throw UsageError("--format " + *options.format + ": expected json or csv");
    }
    // An empty output or - does not end in .csv and so gives JSON.
    return EndsWithNoCase(options.output, ".csv") ? PlanFormat::Csv : PlanFormat::Json;
}

// The first three reasons name the transducer; the others concern the plan as a whole and leave
// its number out.
std::string RefusalText(const PlanRefusal& refusal) {
    const std::string transducer = "transducer " + std::to_string(refusal.Transducer);
    switch (refusal.Reason) {
        case RefusalReason::NotIntoPlate:
            return transducer + " sends no ray into the plate";
        case RefusalReason::PastSecondCritical:
            return transducer + " lies past the second critical angle";
        case RefusalReason::NotComputable:
            return transducer + "'s acoustics are not finite numbers";
        case RefusalReason::SpeedsNotPositive:
            return "the speeds of sound must be above 0";
        case RefusalReason::NoRaysAtTilt:
            return "at this tilt no ray and its return both enter the plate";
        case RefusalReason::InputOutOfRange:
            return "an input of the plan lies out of range";
    }
    return {};
}

void WriteZone(const PlanZone& zone, std::ostream& out) {
    // Picks one end of an optional range; a missing range gives null for both its From and its To.
    const auto edge = [](const std::optional<DepthRange>& range, double DepthRange::*member) {
        return range ? JsonNumber((*range).*member) : std::string("null");
    };
    out << "{\"Zone\": " << zone.Number
        << ", \"TargetFrom\": " << edge(zone.Target, &DepthRange::From)
        << ", \"TargetTo\": " << edge(zone.Target, &DepthRange::To)
        << ", \"L\": " << JsonNumber(zone.Spacing)
        << ", \"CentreDepth\": " << JsonNumber(zone.CentreDepth)
        << ", \"CentreX\": " << JsonNumber(zone.CentreX)
        << ", \"SecondToPlane\": " << JsonNumber(zone.SecondToPlane)
        << ", \"BandFrom\": " << edge(zone.Band, &DepthRange::From)
        << ", \"BandTo\": " << edge(zone.Band, &DepthRange::To)
        << ", \"OverlapNext\": " << JsonValue(zone.OverlapNext)
        << ", \"SoundPath\": " << JsonValue(zone.SoundPath)
        << ", \"TransitTime\": " << JsonValue(zone.TransitTime) << ", \"Flags\": [";
    // Cleared only when a flag is written, not on each pass, so skipped flags cause no stray
    // comma. The flags come out in the order of kZoneFlags.
    bool first = true;
    for (const ZoneFlag flag : kZoneFlags) {
        if (!HasFlag(zone, flag)) continue;
        out << (first ? "" : ", ") << JsonString(ZoneFlagId(flag));
        first = false;
    }
    out << "]}";
}

// From and To are taken from the computed plan, where both are plain numbers, while the other
// options come from inputs, where either end may be unset.
std::string PlanJson(const ZonePlan& plan, const PlanInputs& inputs) {
    std::ostringstream out;
    out << "{\"plan\": {\"Kind\": " << JsonString(PlanKindId(inputs.Kind))
        << ", \"From\": " << JsonNumber(plan.From) << ", \"To\": " << JsonNumber(plan.To)
        << ", \"Bounces\": " << inputs.Bounces << ", \"LevelDb\": " << JsonNumber(inputs.LevelDb)
        << ", \"CapHalfWidth\": " << JsonNumber(inputs.CapHalfWidth)
        << ", \"Flush\": " << (inputs.Flush ? "true" : "false")
        << ", \"Barrier\": " << JsonNumber(inputs.Barrier)
        << ", \"TiltDeg\": " << JsonNumber(inputs.TiltDeg)
        << ", \"TopDeadZone\": " << JsonNumber(plan.TopDeadZone)
        << ", \"MinSpacing\": " << JsonNumber(plan.MinSpacing) << ",\n  \"Zones\": [";
    for (std::size_t i = 0; i < plan.Zones.size(); ++i) {
        out << (i ? ",\n            " : "");
        WriteZone(plan.Zones[i], out);
    }
    out << "],\n  \"Uncovered\": [";
    for (std::size_t i = 0; i < plan.Uncovered.size(); ++i) {
        out << (i ? ", " : "") << "[" << JsonNumber(plan.Uncovered[i].From) << ", "
            << JsonNumber(plan.Uncovered[i].To) << "]";
    }
    out << "]}}\n";
    return out.str();
}

void WriteTextFile(const std::string& fileName, const std::string& text) {
    SaveFile(fileName, text);
}

}  // namespace

int RunPlan(const CliOptions& options, std::ostream& out) {
    const PlanFormat format = FormatOf(options);
    const std::string& chart = options.plan.chart;
    const std::optional<SheetFileType> chartType =
        chart.empty() ? std::nullopt : SheetFileTypeOf(chart);
    // chartType is empty both without a chart and with an unknown ending; the chart's name tells
    // the two apart.
    if (!chart.empty() && !chartType) {
        throw UsageError("--chart " + chart + ": the name must end in .png, .svg, .pdf or .bmp");
    }
    ProjectState state = StateFromOptions(options);
    const DesignParameters design = state.Design().ReadDesign();
    const PlanInputs inputs = PlanFromOptions(options, state);
    const ZonePlan plan = ComputeZonePlan(design, inputs);
    if (plan.Refusal) {
        throw UsageError("no plan: " + RefusalText(*plan.Refusal) + " (" +
                         std::string(RefusalId(plan.Refusal->Reason)) + ")");
    }
    // The chart is written before the plan's text, so a failed chart throws before any text goes
    // out, while a failure to save the text leaves the chart file in place.
    if (chartType)
        WriteChartFile(chart, *chartType, plan, design.DHeight, FontFromOptions(options, state),
                       options.language);

    const std::string text =
        format == PlanFormat::Csv ? PlanTableText(plan, ',') : PlanJson(plan, inputs);
    if (options.output.empty() || options.output == "-") {
        out << text;
    } else {
        WriteTextFile(options.output, text);
    }
    return 0;
}

}  // namespace tandem
