#pragma once
// What the pair is asked to see, beside the design: how often transducer 2's
// ray meets the bottom, the level at which a ray still counts, the flaw
// face's tilt, and what keeps the probe and the two footprints apart. Every
// member starts at its default.

#include <cmath>
#include <cstdint>

namespace tandem {

struct PairInputs {
    int32_t Bounces = 1;      // off the bottom, for transducer 2's ray: 1 or 2
    double LevelDb = -6;      // pitch-catch
    double CapHalfWidth = 0;  // of the weld cap, beside the housing
    bool Flush = false;       // the probe may pass over the flaw plane
    double Barrier = 0;       // kept between the two footprints
    double TiltDeg = 0;       // of the flaw face from vertical
    friend bool operator==(const PairInputs&, const PairInputs&) = default;
};

// Lengths beyond a kilometre are typing errors; refusing them keeps every
// product below finite.
inline constexpr double kLongestLength = 1e6;
inline bool LengthInRange(double value) {
    return std::isfinite(value) && std::fabs(value) <= kLongestLength;
}

}  // namespace tandem
