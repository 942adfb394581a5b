#pragma once
// The highest value of a function that rises to one top and falls again (or
// only rises or only falls) on an interval, by Brent's method: parabolas
// through the last three points where they close in, golden sections where
// they do not. Near a top the function changes with the square of the
// distance, so an angle known to 1e-8 gives the height to about 1e-16 of its
// curvature.

#include <cmath>

namespace tandem {

struct FunctionTop {
    double At;
    double Value;
};

// The top of f on [lo, hi], its place found to `relative` |x| + `absolute`.
template <class F>
FunctionTop UnimodalTop(const F& f, double lo, double hi, double relative, double absolute) {
    constexpr int kMostSteps = 100;
    const double golden = (3 - std::sqrt(5.0)) / 2;
    // Brent's method looks for a least value: that of -f.
    const auto lower = [&f](double x) { return -f(x); };
    // x: the best point; w: the second best; v: the one before w.
    double x = lo + golden * (hi - lo);
    double w = x;
    double v = x;
    double fx = lower(x);
    double fw = fx;
    double fv = fx;
    double d = 0;
    double e = 0;
    for (int i = 0; i < kMostSteps; ++i) {
        const double middle = (lo + hi) / 2;
        const double tol = relative * std::fabs(x) + absolute;
        if (std::fabs(x - middle) <= 2 * tol - (hi - lo) / 2) break;
        bool parabola = false;
        if (std::fabs(e) > tol) {
            const double r = (x - w) * (fx - fv);
            double q = (x - v) * (fx - fw);
            double p = (x - v) * q - (x - w) * r;
            q = 2 * (q - r);
            if (q > 0) p = -p;
            q = std::fabs(q);
            const double before = e;
            e = d;
            if (std::fabs(p) < std::fabs(q * before / 2) && p > q * (lo - x) && p < q * (hi - x)) {
                d = p / q;
                const double u = x + d;
                if (u - lo < 2 * tol || hi - u < 2 * tol) d = std::copysign(tol, middle - x);
                parabola = true;
            }
        }
        if (!parabola) {
            e = x >= middle ? lo - x : hi - x;
            d = golden * e;
        }
        const double u = std::fabs(d) >= tol ? x + d : x + std::copysign(tol, d);
        const double fu = lower(u);
        if (fu <= fx) {
            if (u >= x)
                lo = x;
            else
                hi = x;
            v = w;
            fv = fw;
            w = x;
            fw = fx;
            x = u;
            fx = fu;
        } else {
            if (u < x)
                lo = u;
            else
                hi = u;
            if (fu <= fw || w == x) {
                v = w;
                fv = fw;
                w = u;
                fw = fu;
            } else if (fu <= fv || v == x || v == w) {
                v = u;
                fv = fu;
            }
        }
    }
    return {x, -fx};
}

}  // namespace tandem
