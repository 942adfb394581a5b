#pragma once
// The pair as every analysis sees it, worked out once from the design and the
// pair's inputs: both transducers' rays and footprints, their near fields,
// the strongest and the admissible rays off a face at a tilt; and where, at a
// spacing L, those rays meet the flaw plane. It draws and keeps nothing.
// Frame as in the tandem results: x along the surface from transducer 1's
// exit point, transducer 2's at x = -L, z the depth.

#include <cstdint>
#include <optional>
#include <variant>

#include "design/DesignParameters.h"
#include "pair/Directivity.h"
#include "pair/PairInputs.h"
#include "pair/PairRefusal.h"

namespace tandem {

struct DepthRange {
    double From;
    double To;
};

struct PlanPair {
    ReflectorPair Reflector;
    double Thickness;
    int32_t Bounces;
    double FootprintSum;  // U: each ray leaves anywhere within [-U, U] of the axis' pair
    double Strongest1;    // theta1*, radians
    double Strongest2;    // theta2* = theta1* - 2 tilt
    std::optional<AngleInterval> Admissible;  // theta1 at or above the level
    double TopDeadZone;
    double MinSpacing;
    std::optional<double> NearField1;
    std::optional<double> NearField2;
    double WedgeTime;  // both prisms, milliseconds
    double Speed;      // in the product
};

// The pair, or why the design and the inputs cannot make one.
std::variant<PlanPair, PlanRefusal> PlanPairOf(const DesignParameters& design,
                                               const PairInputs& inputs);

// 2k t, the run of transducer 2's ray to its k-th bottom point and back up.
double TwoKT(const PlanPair& pair);

// Every depth where an admissible ray of transducer 1 and its return meet the
// flaw plane at spacing L, the exit points anywhere on their footprints;
// nothing when no angle is admissible.
std::optional<DepthRange> RawBand(const PlanPair& pair, double spacing);

// The raw band within [top dead zone, thickness]; nothing when none is left.
std::optional<DepthRange> Band(const PlanPair& pair, double spacing);

// Where the strongest pair of rays meets at spacing L.
double CentreDepth(const PlanPair& pair, double spacing);
double CentreX(const PlanPair& pair, double spacing);

// The spacing whose centre lies at `depth`.
double SpacingForCentre(const PlanPair& pair, double depth);

// The spacing whose raw band's deep edge lies at `depth`; nothing when no
// angle is admissible.
std::optional<double> SpacingForDeepEdge(const PlanPair& pair, double depth);

}  // namespace tandem
