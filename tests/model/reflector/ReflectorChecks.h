#pragma once
// What every reflector result and every bevel's angles must hold whatever the
// design and the speeds: a value that exists is a finite number, and the
// accepted tilts hold the tilt seen best. Shared by the tests and the fuzz
// target.

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "reflector/Reflector.h"

namespace tandem {

// The names of the values that exist but are not finite, or that break the
// order of the accepted tilts; none when sound.
inline std::vector<std::string> UnsoundReflector(const ReflectorResults& r) {
    std::vector<std::string> bad;
    const auto check = [&](const char* name, std::optional<double> value) {
        if (value && !std::isfinite(*value)) bad.emplace_back(name);
    };
    check("LevelDb", r.LevelDb);
    check("ThirdCriticalDeg", r.ThirdCriticalDeg);
    check("TiltDeg", r.TiltDeg);
    check("AcceptedFromDeg", r.AcceptedFromDeg);
    check("AcceptedToDeg", r.AcceptedToDeg);
    check("IncidenceDeg", r.IncidenceDeg);
    check("FaceReflection", r.FaceReflection);
    check("BottomReflection", r.BottomReflection);
    check("PathLossDb", r.PathLossDb[0]);
    check("PathLossDb", r.PathLossDb[1]);
    check("VerticalFlawDb", r.VerticalFlawDb);
    if (r.AcceptedFromDeg.has_value() != r.AcceptedToDeg.has_value() ||
        (r.AcceptedFromDeg &&
         !(r.TiltDeg && *r.AcceptedFromDeg <= *r.TiltDeg && *r.TiltDeg <= *r.AcceptedToDeg)))
        bad.emplace_back("Accepted");
    for (const auto reflection : {r.FaceReflection, r.BottomReflection}) {
        if (reflection && !(*reflection >= 0 && *reflection <= 1)) bad.emplace_back("Reflection");
    }
    return bad;
}

inline std::vector<std::string> UnsoundBevelAngles(const BevelAngles& a) {
    std::vector<std::string> bad;
    const auto check = [&](const char* name, std::optional<double> value) {
        if (value && !std::isfinite(*value)) bad.emplace_back(name);
    };
    check("TiltDeg", a.TiltDeg);
    check("Beta1Deg", a.Beta1Deg);
    check("Beta2Deg", a.Beta2Deg);
    check("Angle1Exact", a.Angle1Exact);
    check("Angle2Exact", a.Angle2Exact);
    check("Beta1DegRounded", a.Beta1DegRounded);
    check("Beta2DegRounded", a.Beta2DegRounded);
    check("TiltDegRounded", a.TiltDegRounded);
    return bad;
}

}  // namespace tandem
