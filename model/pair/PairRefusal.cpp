/*
 * Decides from a transducer's computed geometry whether it can join a pair, and gives each refusal
 * reason its fixed id. The first failed check names the reason.
 */
#include "pair/PairRefusal.h"

#include <cmath>

#include "probe/ProbeGeometry.h"

namespace tandem {

std::optional<RefusalReason> TransducerRefusal(const ProbeGeometry& g) {
    // NaN goes first because it would slip through the next comparison, which is false for it.
    if (std::isnan(g.SnellRatio)) return RefusalReason::NotComputable;
    // A ratio of exactly 1, or an infinite one, is refused here too.
    if (std::fabs(g.SnellRatio) >= 1) return RefusalReason::PastSecondCritical;
    // Written as a negation so that a NaN angle is refused along with 0 and below.
    if (!(g.RefractionAngle > 0)) return RefusalReason::NotIntoPlate;
    if (!std::isfinite(g.EffectiveSize) || !std::isfinite(g.Wavelength) ||
        !std::isfinite(g.FootprintHalf))
        return RefusalReason::NotComputable;
    return std::nullopt;
}

std::string_view RefusalId(RefusalReason reason) {
    switch (reason) {
        case RefusalReason::NotIntoPlate:
            return "transducer-not-into-plate";
        case RefusalReason::PastSecondCritical:
            return "transducer-past-second-critical";
        case RefusalReason::NotComputable:
            return "transducer-not-computable";
        case RefusalReason::SpeedsNotPositive:
            return "speeds-not-positive";
        case RefusalReason::NoRaysAtTilt:
            return "no-rays-at-tilt";
        case RefusalReason::InputOutOfRange:
            return "input-out-of-range";
    }
    return {};
}

}  // namespace tandem
