#include "pair/Directivity.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "numeric/BracketedRoot.h"

namespace tandem {

namespace {

constexpr double kPi = std::numbers::pi;
// How far inside 0 and 90 degrees the ray angles stop: far below anything a
// probe can tell apart, yet it keeps every tangent finite (below 1e9).
constexpr double kRayMargin = 1e-9;
// Enough halvings to bring any bracket of angles below a double's resolution.
constexpr int kHalvings = 64;
// Below a double's resolution for any ray angle (0..pi/2).
constexpr double kAngleResolution = 1e-16;

// sin x / x, with its series where the quotient would lose its digits.
double Sinc(double x) { return std::fabs(x) < 1e-4 ? 1 - x * x / 6 : std::sin(x) / x; }

// d/dx of sin x / x, again with its series near 0.
double SincSlope(double x) {
    if (std::fabs(x) < 1e-3) return -x / 3 + x * x * x / 30;
    return (x * std::cos(x) - std::sin(x)) / (x * x);
}

bool IsValid(const ReflectorPair& p) {
    return std::isfinite(p.Beta1) && std::isfinite(p.Beta2) && std::isfinite(p.Size1) &&
           std::isfinite(p.Size2) && std::isfinite(p.Wavelength) && p.Wavelength > 0 &&
           std::isfinite(p.Tilt) && std::isfinite(kPi * p.Size1 / p.Wavelength) &&
           std::isfinite(kPi * p.Size2 / p.Wavelength);
}

// One factor of A seen from theta1: its lobe is centred on `peak` (beta1 for
// transducer 1, beta2 + 2 tilt for transducer 2) and its sinc argument is
// `scale` sin(theta1 - peak).
struct Factor {
    double peak;
    double scale;  // pi |D| / lambda
};

Factor FactorOf(double beta, double size, double wavelength, double shift) {
    return {beta + shift, kPi * std::fabs(size) / wavelength};
}

double Amplitude(const Factor& f1, const Factor& f2, double theta) {
    return std::fabs(Sinc(f1.scale * std::sin(theta - f1.peak)) *
                     Sinc(f2.scale * std::sin(theta - f2.peak)));
}

// dA/dtheta, from the product rule on sinc(x1) sinc(x2): A rises where it
// is positive.
double Slope(const Factor& f1, const Factor& f2, double theta) {
    const double d1 = theta - f1.peak;
    const double d2 = theta - f2.peak;
    const double x1 = f1.scale * std::sin(d1);
    const double x2 = f2.scale * std::sin(d2);
    const double s1 = Sinc(x1);
    const double s2 = Sinc(x2);
    const double slope =
        SincSlope(x1) * f1.scale * std::cos(d1) * s2 + s1 * SincSlope(x2) * f2.scale * std::cos(d2);
    return s1 * s2 >= 0 ? slope : -slope;
}

bool Rises(double slope) { return slope > 0; }

// The nearest zero of one factor beyond `theta` on the side `direction`
// (+1 or -1); nothing when the lobe reaches 90 degrees off the axis first.
std::optional<double> NextNull(const Factor& f, double theta, int direction) {
    if (f.scale == 0) return std::nullopt;
    const double u = f.scale * std::sin(theta - f.peak) / kPi;
    double m = direction > 0 ? std::floor(u) + 1 : std::ceil(u) - 1;
    // The lobe's centre is no zero: step over it.
    if (m == 0) m = direction;
    const double s = m * kPi / f.scale;
    if (std::fabs(s) > 1) return std::nullopt;
    return f.peak + std::asin(s);
}

// The stretch of ray angles around `theta` between the zeros of either
// factor: there each factor is a single lobe, and A rises to one top and
// falls again.
AngleInterval Cell(const Factor& f1, const Factor& f2, const AngleInterval& rays, double theta) {
    AngleInterval cell = rays;
    for (const Factor* f : {&f1, &f2}) {
        if (const auto right = NextNull(*f, theta, 1)) cell.To = std::min(cell.To, *right);
        if (const auto left = NextNull(*f, theta, -1)) cell.From = std::max(cell.From, *left);
    }
    return cell;
}

// The bracket that kHalvings halvings of [kept, other] leave, each midpoint
// moved to the side `keep` says of f there, as halving alone finds it, to the
// last bit. f has one crossing between them, so Brent's method finds it
// first, in a few evaluations; the halvings are then replayed, each decided
// by the side of that crossing its midpoint lies on, and only the few
// midpoints within Brent's last bracket are evaluated.
template <class F, class Keep>
Bracket Halvings(const F& f, double kept, double fKept, double other, double fOther,
                 const Keep& keep) {
    const Bracket root = BracketedRoot(f, kept, fKept, other, fOther, kAngleResolution, keep);
    const double toward = other > kept ? 1 : -1;
    const bool exact = root.Inside == root.Outside;
    for (int i = 0; i < kHalvings; ++i) {
        const double mid = kept + (other - kept) / 2;
        const double beforeInside = (mid - root.Inside) * toward;
        const double pastOutside = (mid - root.Outside) * toward;
        bool keptThere = false;
        if (beforeInside < 0 || (beforeInside == 0 && !exact))
            keptThere = true;
        else if (pastOutside > 0 || (pastOutside == 0 && !exact))
            keptThere = false;
        else
            keptThere = keep(f(mid));
        if (keptThere)
            kept = mid;
        else
            other = mid;
    }
    return {kept, other};
}

// The top of A within a cell, by halving on the sign of its slope. The
// cell's ends count as rising and falling whatever the slope there, as the
// halvings never look at them: an end that is a zero of a factor has a slope
// of either sign, and a cell that A only rises or only falls through has
// its top at an end.
double TopOfCell(const Factor& f1, const Factor& f2, AngleInterval cell) {
    const auto slope = [&](double theta) { return Slope(f1, f2, theta); };
    constexpr double kLeast = std::numeric_limits<double>::min();
    const double from = std::max(std::fabs(slope(cell.From)), kLeast);
    const double to = -std::max(std::fabs(slope(cell.To)), kLeast);
    const Bracket top = Halvings(slope, cell.From, from, cell.To, to, Rises);
    return top.Inside + (top.Outside - top.Inside) / 2;
}

// Where A falls through `floor` between `inside` (A >= floor) and `outside`
// (A < floor), by halving.
double Crossing(const Factor& f1, const Factor& f2, double inside, double outside, double floor) {
    const auto above = [&](double theta) { return Amplitude(f1, f2, theta) - floor; };
    return Halvings(above, inside, above(inside), outside, above(outside),
                    [](double margin) { return margin >= 0; })
        .Inside;
}

}  // namespace

std::optional<double> Directivity(double size, double wavelength, double offAxis) {
    if (!std::isfinite(size) || !std::isfinite(wavelength) || !(wavelength > 0) ||
        !std::isfinite(offAxis))
        return std::nullopt;
    const double x = kPi * size / wavelength * std::sin(offAxis);
    if (!std::isfinite(x)) return std::nullopt;
    return std::fabs(Sinc(x));
}

std::optional<double> OneWayHalfAngle(double size, double wavelength, double levelDb) {
    if (!std::isfinite(size) || size == 0 || !std::isfinite(wavelength) || !(wavelength > 0) ||
        !std::isfinite(levelDb) || levelDb >= 0)
        return std::nullopt;
    const double floor = std::pow(10.0, levelDb / 20);
    // sinc falls from 1 at 0 to 0 at pi through the main lobe.
    double inside = 0;
    double outside = kPi;
    for (int i = 0; i < kHalvings; ++i) {
        const double mid = inside + (outside - inside) / 2;
        if (Sinc(mid) >= floor)
            inside = mid;
        else
            outside = mid;
    }
    const double s = inside * wavelength / (kPi * std::fabs(size));
    if (!std::isfinite(s) || s > 1) return std::nullopt;
    return std::asin(s);
}

std::optional<AngleInterval> RayAngles(const ReflectorPair& pair) {
    if (!IsValid(pair)) return std::nullopt;
    const double from = std::max(0.0, 2 * pair.Tilt) + kRayMargin;
    const double to = std::min(kPi / 2, kPi / 2 + 2 * pair.Tilt) - kRayMargin;
    if (!(from <= to)) return std::nullopt;
    return AngleInterval{from, to};
}

double PairAmplitude(const ReflectorPair& pair, double theta1) {
    if (!IsValid(pair) || !std::isfinite(theta1)) return 0;
    const Factor f1 = FactorOf(pair.Beta1, pair.Size1, pair.Wavelength, 0);
    const Factor f2 = FactorOf(pair.Beta2, pair.Size2, pair.Wavelength, 2 * pair.Tilt);
    const double a = Amplitude(f1, f2, theta1);
    return std::isfinite(a) ? a : 0;
}

std::optional<double> StrongestAngle(const ReflectorPair& pair) {
    const auto rays = RayAngles(pair);
    if (!rays) return std::nullopt;
    const Factor f1 = FactorOf(pair.Beta1, pair.Size1, pair.Wavelength, 0);
    const Factor f2 = FactorOf(pair.Beta2, pair.Size2, pair.Wavelength, 2 * pair.Tilt);
    // Zeros of a factor lie at least pi / scale apart in angle; four samples
    // to that distance find the lobe that holds the top, and the top of that
    // lobe is then found exactly.
    const double scale = std::max(f1.scale, f2.scale);
    const double span = rays->To - rays->From;
    double wanted = std::ceil(span * scale / (kPi / 4));
    if (!(wanted <= 4096)) wanted = 4096;
    if (!(wanted >= 16)) wanted = 16;
    const int intervals = static_cast<int>(wanted);
    double best = rays->From;
    double bestAmplitude = -1;
    for (int i = 0; i <= intervals; ++i) {
        const double theta = rays->From + span * i / intervals;
        const double a = Amplitude(f1, f2, theta);
        if (a > bestAmplitude) {
            bestAmplitude = a;
            best = theta;
        }
    }
    return TopOfCell(f1, f2, Cell(f1, f2, *rays, best));
}

std::optional<AngleInterval> AdmissibleAngles(const ReflectorPair& pair, double strongest,
                                              double levelDb) {
    const auto rays = RayAngles(pair);
    if (!rays || !std::isfinite(strongest) || !std::isfinite(levelDb)) return std::nullopt;
    if (strongest < rays->From || strongest > rays->To) return std::nullopt;
    const double floor = std::pow(10.0, levelDb / 20);
    if (!(floor > 0)) return std::nullopt;
    const Factor f1 = FactorOf(pair.Beta1, pair.Size1, pair.Wavelength, 0);
    const Factor f2 = FactorOf(pair.Beta2, pair.Size2, pair.Wavelength, 2 * pair.Tilt);
    if (Amplitude(f1, f2, strongest) < floor) return std::nullopt;
    // A is 0 at the cell's zeros, so only an end of the ray angles can still
    // be above the level.
    const AngleInterval cell = Cell(f1, f2, *rays, strongest);
    const auto edge = [&](double end) {
        return Amplitude(f1, f2, end) >= floor ? end : Crossing(f1, f2, strongest, end, floor);
    };
    return AngleInterval{edge(cell.From), edge(cell.To)};
}

}  // namespace tandem
