#pragma once
// Where a continuous function crosses a level within a bracket, by Brent's
// method: inverse quadratic or secant steps while they shrink the bracket
// fast enough, halvings where they do not. Used where the same answer was
// once found by halving alone, in a fraction of its steps.

#include <algorithm>
#include <cmath>
#include <limits>

namespace tandem {

struct Bracket {
    double Inside;   // f's value there is kept
    double Outside;  // and not here; both are the crossing where f is exactly at the level
};

// `keep(f(inside))` holds and `keep(f(outside))` does not, and keep(y) is
// y >= 0 or y > 0: the bracket is narrowed, both its ends always on their
// own sides, until its ends lie within `resolution` (and a few rounding
// steps) of each other, or until f is met exactly at the level, where the
// bracket closes on that point.
template <class F, class Keep>
Bracket BracketedRoot(const F& f, double inside, double fInside, double outside, double fOutside,
                      double resolution, const Keep& keep) {
    // Brent's method needs at most about the square of the halvings' count.
    constexpr int kMostSteps = 4096;
    // a: the previous iterate; b: the best one; c: b's counterpart across
    // the level.
    double a = inside;
    double fa = fInside;
    double b = outside;
    double fb = fOutside;
    double c = a;
    double fc = fa;
    double d = b - a;
    double e = d;
    for (int i = 0; i < kMostSteps; ++i) {
        if (keep(fb) == keep(fc)) {
            c = a;
            fc = fa;
            d = b - a;
            e = d;
        }
        if (std::fabs(fc) < std::fabs(fb)) {
            a = b;
            b = c;
            c = a;
            fa = fb;
            fb = fc;
            fc = fa;
        }
        const double tol =
            2 * std::numeric_limits<double>::epsilon() * std::fabs(b) + resolution / 2;
        const double half = (c - b) / 2;
        if (std::fabs(half) <= tol || fb == 0) break;
        if (std::fabs(e) >= tol && std::fabs(fa) > std::fabs(fb)) {
            const double s = fb / fa;
            double p = 0;
            double q = 0;
            if (a == c) {
                p = 2 * half * s;
                q = 1 - s;
            } else {
                const double qa = fa / fc;
                const double r = fb / fc;
                p = s * (2 * half * qa * (qa - r) - (b - a) * (r - 1));
                q = (qa - 1) * (r - 1) * (s - 1);
            }
            if (p > 0) q = -q;
            p = std::fabs(p);
            if (2 * p < std::min(3 * half * q - std::fabs(tol * q), std::fabs(e * q))) {
                e = d;
                d = p / q;
            } else {
                d = half;
                e = d;
            }
        } else {
            d = half;
            e = d;
        }
        a = b;
        fa = fb;
        b += std::fabs(d) > tol ? d : std::copysign(tol, half);
        fb = f(b);
    }
    if (fb == 0) return {b, b};
    // Should the steps run out, the last one may have left b and c on one
    // side; the step before it is on the other.
    if (keep(fb) == keep(fc)) c = a;
    return keep(fb) ? Bracket{b, c} : Bracket{c, b};
}

}  // namespace tandem
