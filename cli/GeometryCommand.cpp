/*
 * Prints a design and the results computed from it as one JSON object. RunGeometry loads the
 * state, reads the design once and hands that same copy to the probe, tandem and reflector
 * calculations, so the sections describe one set of inputs. The Write functions each put one
 * complete JSON value on the stream and leave the keys and commas around it to their caller.
 * Numbers that may be missing go through JsonValue and become null, so their keys stay in place
 * even without a result.
 */
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "CliDesign.h"
#include "Commands.h"
#include "Json.h"
#include "probe/ProbeGeometry.h"
#include "probe/ProbeLegend.h"
#include "reflector/Reflector.h"
#include "tandem/TandemResults.h"

namespace tandem {

namespace {

// Pairs each JSON key with a pointer to the member that holds its value, so WriteProbe can print
// them in a loop. The table's order is the output's order, and a row added here appears in the
// JSON with no other change.
constexpr std::pair<const char*, double ProbeGeometry::*> kGeometryFields[] = {
    {"AngleRad", &ProbeGeometry::AngleRad},
    {"SnellRatio", &ProbeGeometry::SnellRatio},
    {"RefractionAngle", &ProbeGeometry::RefractionAngle},
    {"Wavelength", &ProbeGeometry::Wavelength},
    {"EffectiveSize", &ProbeGeometry::EffectiveSize},
    {"DivergenceRatio", &ProbeGeometry::DivergenceRatio},
    {"HalfDivergence", &ProbeGeometry::HalfDivergence},
    {"CentralRun", &ProbeGeometry::CentralRun},
    {"PlusSpreadRun", &ProbeGeometry::PlusSpreadRun},
    {"MinusSpreadRun", &ProbeGeometry::MinusSpreadRun},
    {"FootprintHalf", &ProbeGeometry::FootprintHalf},
    {"AxisRun", &ProbeGeometry::AxisRun},
    {"AxisRise", &ProbeGeometry::AxisRise},
    {"HalfSizeRun", &ProbeGeometry::HalfSizeRun},
    {"HalfSizeRise", &ProbeGeometry::HalfSizeRise},
    {"PlateRun", &ProbeGeometry::PlateRun},
    {"PlateRise", &ProbeGeometry::PlateRise},
    {"AngleDeg", &ProbeGeometry::AngleDeg},
    {"RefractionDeg", &ProbeGeometry::RefractionDeg},
    {"BeamWidthDeg", &ProbeGeometry::BeamWidthDeg},
    {"AngleBA", &ProbeGeometry::AngleBA},
    {"LengthAB", &ProbeGeometry::LengthAB},
};

// The key helper puts a comma before each key but the first, so Naplavka can be slipped in
// mid-loop and PEPName added at the end without separate handling of commas.
void WriteDesign(const DesignParameters& design, std::ostream& out) {
    out << "{";
    bool first = true;
    const auto key = [&](const char* name) {
        out << (first ? "" : ", ") << JsonString(name) << ": ";
        first = false;
    };
    // Record order: Naplavka stands after Q.
    for (const auto& info : NumericFields()) {
        // The temporary string lives until the end of this statement, long enough for key, which
        // writes the name and does not keep the pointer.
        key(std::string(info.name).c_str());
        out << Value(design, info.field);
        if (info.field == NumericField::Q) {
            key("Naplavka");
            out << (design.Naplavka ? "true" : "false");
        }
    }
    key("PEPName");
    out << JsonString(design.PEPName) << "}";
}

// The object starts with Index, so each later key can carry its own leading comma. The legend rows
// are display texts made with the given separator and language, while the numbers before them keep
// JSON's form.
void WriteProbe(const ProbeParameters& probe, const ProbeGeometry& geometry,
                const std::string& separator, Language language, std::ostream& out) {
    out << "{\"Index\": " << probe.Index;
    for (const auto& [name, member] : kGeometryFields) {
        out << ", " << JsonString(name) << ": " << JsonNumber(geometry.*member);
    }
    out << ", \"legend\": [";
    const LegendRows rows = ProbeLegend(probe, geometry, separator, language);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        out << (i ? ", " : "") << JsonString(rows[i]);
    }
    out << "]}";
}

// No refusal gives null; otherwise the result is an object with the reason's id as a string and
// the transducer as a bare number, for instance "Transducer": 2.
std::string JsonRefusal(const std::optional<PlanRefusal>& refusal) {
    if (!refusal) return "null";
    return "{\"Reason\": " + JsonString(RefusalId(refusal->Reason)) +
           ", \"Transducer\": " + std::to_string(refusal->Transducer) + "}";
}

void WriteReflector(const ReflectorResults& r, std::ostream& out) {
    out << "{\"TiltDeg\": " << JsonValue(r.TiltDeg)
        << ", \"AcceptedFromDeg\": " << JsonValue(r.AcceptedFromDeg)
        << ", \"AcceptedToDeg\": " << JsonValue(r.AcceptedToDeg)
        << ", \"IncidenceDeg\": " << JsonValue(r.IncidenceDeg)
        << ", \"ThirdCriticalDeg\": " << JsonValue(r.ThirdCriticalDeg)
        << ", \"FaceReflection\": " << JsonValue(r.FaceReflection)
        << ", \"BottomReflection\": " << JsonValue(r.BottomReflection)
        << ", \"VerticalFlawDb\": " << JsonValue(r.VerticalFlawDb)
        << ", \"LongitudinalSpeed\": " << JsonNumber(r.LongitudinalSpeed)
        << ", \"Warnings\": " << JsonIds(r.Warnings, ReflectorWarningId) << "}";
}

// The reflector results come in beside the tandem ones because they are used in two places: one
// path loss inside each path, and the Reflector object at the end.
void WriteTandem(const TandemResults& r, const ReflectorResults& reflector, std::ostream& out) {
    out << "{\"SecondCriticalDeg\": " << JsonValue(r.SecondCriticalDeg)
        << ", \"TargetDepth\": " << JsonNumber(r.TargetDepth)
        << ", \"MinSpacing\": " << JsonValue(r.MinSpacing)
        << ", \"BandLevelDb\": " << JsonNumber(r.BandLevelDb)
        << ", \"TopDeadZone\": " << JsonValue(r.TopDeadZone)
        << ",\n  \"Warnings\": " << JsonIds(r.Warnings, TandemWarningId)
        << ", \"TiltSeenDeg\": " << JsonValue(r.TiltSeenDeg)
        << ", \"PairRefusal\": " << JsonRefusal(r.PairRefusal) << ",\n  \"Probes\": [";
    for (std::size_t i = 0; i < r.Probes.size(); ++i) {
        const ProbeResults& p = r.Probes[i];
        out << (i ? ",\n             " : "") << "{\"Index\": " << p.Index
            << ", \"BeyondSecondCritical\": " << (p.BeyondSecondCritical ? "true" : "false")
            << ", \"HalfSkip\": " << JsonValue(p.HalfSkip)
            << ", \"FullSkip\": " << JsonValue(p.FullSkip)
            << ", \"LegPath\": " << JsonValue(p.LegPath)
            << ", \"ApertureNearField\": " << JsonValue(p.ApertureNearField)
            << ", \"WedgeProductPath\": " << JsonValue(p.WedgeProductPath)
            << ", \"NearField\": " << JsonValue(p.NearField) << "}";
    }
    out << "],\n  \"Paths\": [";
    for (std::size_t i = 0; i < r.Paths.size(); ++i) {
        // PathLossDb is read below with this path's index, so it must follow the order of Paths
        // and be at least as long.
        const PathResults& p = r.Paths[i];
        out << (i ? ",\n            " : "") << "{\"Bounces\": " << p.Bounces
            << ", \"CrossingDepth\": " << JsonValue(p.CrossingDepth)
            << ", \"CrossingX\": " << JsonValue(p.CrossingX)
            << ", \"InPlate\": " << (p.InPlate ? "true" : "false")
            << ", \"SpacingForDepth\": " << JsonValue(p.SpacingForDepth)
            << ", \"DeepestCrossing\": " << JsonValue(p.DeepestCrossing)
            << ", \"CoveredFrom\": " << JsonValue(p.CoveredFrom)
            << ", \"CoveredTo\": " << JsonValue(p.CoveredTo)
            << ", \"SoundPath\": " << JsonValue(p.SoundPath)
            << ", \"TransitTime\": " << JsonValue(p.TransitTime)
            << ", \"Warnings\": " << JsonIds(p.Warnings, PathWarningId)
            << ", \"PathLossDb\": " << JsonValue(reflector.PathLossDb[i]) << "}";
    }
    out << "],\n  \"Reflector\": ";
    WriteReflector(reflector, out);
    out << "}";
}

}  // namespace

// Loading the state and checking --cl come before the first write, so a refusal in either leaves
// nothing on the output.
int RunGeometry(const CliOptions& options, std::ostream& out) {
    ProjectState state = StateFromOptions(options);
    const DesignParameters design = state.Design().ReadDesign();
    const double longitudinalSpeed = LongitudinalSpeedOf(options, state, design);
    // ProbeOf is given the numbers 1 and 2, while the loop below indexes this array from 0.
    const ProbeParameters probes[] = {ProbeOf(design, 1), ProbeOf(design, 2)};
    out << "{\"design\": ";
    WriteDesign(design, out);
    out << ",\n \"probes\": [";
    for (std::size_t i = 0; i < 2; ++i) {
        out << (i ? ",\n            " : "");
        WriteProbe(probes[i], ComputeProbeGeometry(design, probes[i]), options.decimalSeparator,
                   options.language, out);
    }
    out << "],\n \"tandem\": ";
    // The depth option enters only the tandem results, and the longitudinal speed only the
    // reflector's.
    WriteTandem(ComputeTandemResults(design, options.depth),
                ComputeReflector(design, longitudinalSpeed), out);
    // The project object is added only when --project was given, including - for standard input;
    // otherwise the key is absent, not null.
    if (!options.project.empty()) {
        out << ",\n \"project\": {\"FilesPath\": " << JsonString(state.FilesPath())
            << ", \"Top\": " << state.Top() << ", \"Left\": " << state.Left()
            << ", \"Width\": " << state.Width() << ", \"Height\": " << state.Height()
            << ", \"FontName\": " << JsonString(state.FontName())
            << ", \"FontSize\": " << state.FontSize() << ", \"FontColor\": " << state.FontColor()
            << "}";
    }
    out << "}\n";
    return 0;
}

}  // namespace tandem
