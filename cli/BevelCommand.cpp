/*
 * Answers the bevel command with one JSON object on a single line. Both required options are
 * checked before the project is loaded; then the design is read once and passed, with the
 * longitudinal speed, to ComputeBevelAngles. A refused option leaves as a UsageError before
 * anything is written to the output.
 */
#include <ostream>

#include "CliDesign.h"
#include "Commands.h"
#include "Json.h"
#include "reflector/Reflector.h"

namespace tandem {

namespace {

// An empty value becomes null, while a present 0 is still written as 0.
std::string JsonInteger(std::optional<int32_t> value) {
    return value ? std::to_string(*value) : "null";
}

}  // namespace

int RunBevel(const CliOptions& options, std::ostream& out) {
    const BevelOptions& bevel = options.bevel;
    if (!bevel.bevelDeg) throw UsageError("bevel needs --bevel DEG");
    if (!bevel.face) throw UsageError("bevel needs --face near|far");
    ProjectState state = StateFromOptions(options);
    const DesignParameters design = state.Design().ReadDesign();
    // The design read above also supplies the shear speed CT that a typed --cl is checked against.
    const BevelAngles a =
        ComputeBevelAngles(design, *bevel.bevelDeg, *bevel.face, bevel.incidenceDeg,
                           LongitudinalSpeedOf(options, state, design));
    out << "{\"TiltDeg\": " << JsonValue(a.TiltDeg) << ", \"Beta1Deg\": " << JsonValue(a.Beta1Deg)
        << ", \"Beta2Deg\": " << JsonValue(a.Beta2Deg)
        << ", \"Angle1Exact\": " << JsonValue(a.Angle1Exact)
        << ", \"Angle2Exact\": " << JsonValue(a.Angle2Exact)
        << ", \"Angle1\": " << JsonInteger(a.Angle1) << ", \"Angle2\": " << JsonInteger(a.Angle2)
        << ", \"Beta1DegRounded\": " << JsonValue(a.Beta1DegRounded)
        << ", \"Beta2DegRounded\": " << JsonValue(a.Beta2DegRounded)
        << ", \"TiltDegRounded\": " << JsonValue(a.TiltDegRounded)
        << ", \"Warnings\": " << JsonIds(a.Warnings, BevelWarningId) << "}\n";
    return 0;
}

}  // namespace tandem
