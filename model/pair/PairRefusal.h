#pragma once
// Why a design and the pair's inputs make no pair: a transducer that cannot
// take part, speeds that are not positive, no ray at the tilt, an input out
// of range; with the stable ids files and the command line use.

#include <cstdint>
#include <optional>
#include <string_view>

namespace tandem {

struct ProbeGeometry;

enum class RefusalReason {
    NotIntoPlate,        // the transducer's beta is not above 0
    PastSecondCritical,  // no refracted shear wave
    NotComputable,       // the transducer's acoustics are not finite numbers
    SpeedsNotPositive,
    NoRaysAtTilt,  // no ray and its return both enter the plate
    InputOutOfRange,
};

struct PlanRefusal {
    RefusalReason Reason;
    int32_t Transducer;  // 1 or 2; 0 when the reason is no transducer's
};

// Stable ids, for files and the command line.
std::string_view RefusalId(RefusalReason reason);

// Why a transducer cannot take part in a pair, if it cannot.
std::optional<RefusalReason> TransducerRefusal(const ProbeGeometry& geometry);

}  // namespace tandem
