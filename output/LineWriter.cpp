#include "LineWriter.h"

#include <cmath>
#include <cstdlib>
#include <span>

namespace tandem {

namespace {

// Runs of on and off pixels, starting with "on".
constexpr int kDot[] = {3, 3};
constexpr int kDashDot[] = {9, 6, 3, 6};

std::span<const int> Pattern(PenStyle style) {
    switch (style) {
        case PenStyle::Solid:
            return {};
        case PenStyle::Dot:
            return kDot;
        case PenStyle::DashDot:
            return kDashDot;
    }
    return {};
}

QRgb ToRgb(Color c) { return qRgb(c.r, c.g, c.b); }

// Liang-Barsky: the part [t0, t1] of p0 + t (p1 - p0) within the box.
bool ClipSegment(double x0, double y0, double dx, double dy, const Rect& box, double& t0,
                 double& t1) {
    t0 = 0;
    t1 = 1;
    const double edges[4][2] = {
        {-dx, x0 - static_cast<double>(box.left)},
        {dx, static_cast<double>(box.right - 1) - x0},
        {-dy, y0 - static_cast<double>(box.top)},
        {dy, static_cast<double>(box.bottom - 1) - y0},
    };
    for (const auto& [p, q] : edges) {
        if (p == 0) {
            if (q < 0) return false;
            continue;
        }
        const double r = q / p;
        if (p < 0) {
            if (r > t1) return false;
            if (r > t0) t0 = r;
        } else {
            if (r < t0) return false;
            if (r < t1) t1 = r;
        }
    }
    return t0 <= t1;
}

bool Inside(int64_t x, int64_t y, const Rect& box) {
    return x >= box.left && x < box.right && y >= box.top && y < box.bottom;
}

}  // namespace

void LineWriter::Draw(int64_t x0, int64_t y0, int64_t x1, int64_t y1, const Pen& pen, Color gap) {
    if (m_box.Width() <= 0 || m_box.Height() <= 0) return;
    if (x0 == x1 && y0 == y1) return;

    // The end point is not painted, unless clipping moved it: then the
    // visible part runs on to the box's edge.
    bool includeEnd = false;
    const bool startInside = Inside(x0, y0, m_box);
    const bool endInside = Inside(x1, y1, m_box);
    if (!startInside || !endInside) {
        // Measure from an end that lies inside, where there is one, so the
        // far end's size cannot blur the visible part.
        const bool fromStart = startInside;
        const double ax = static_cast<double>(fromStart ? x0 : x1);
        const double ay = static_cast<double>(fromStart ? y0 : y1);
        const double bx = static_cast<double>(fromStart ? x1 : x0);
        const double by = static_cast<double>(fromStart ? y1 : y0);
        double t0 = 0;
        double t1 = 1;
        if (!ClipSegment(ax, ay, bx - ax, by - ay, m_box, t0, t1)) return;
        const auto at = [&](double t, double a, double b) {
            return static_cast<int64_t>(std::llround(a + t * (b - a)));
        };
        // t0 is the visible end nearer a, t1 the one nearer b.
        const int64_t nearAx = at(t0, ax, bx), nearAy = at(t0, ay, by);
        const int64_t nearBx = at(t1, ax, bx), nearBy = at(t1, ay, by);
        if (fromStart) {
            x0 = nearAx, y0 = nearAy, x1 = nearBx, y1 = nearBy;
        } else {
            x0 = nearBx, y0 = nearBy, x1 = nearAx, y1 = nearAy;
        }
        includeEnd = !endInside;
    }

    const QRgb on = ToRgb(pen.color);
    uchar* const bits = m_image.bits();
    const qsizetype stride = m_image.bytesPerLine();
    // Solid lines along an axis, which make up the grid, go straight to
    // memory. Both ends lie inside the box here.
    if (pen.style == PenStyle::Solid && (y0 == y1 || x0 == x1)) {
        const int64_t step = y0 == y1 ? (x0 < x1 ? 1 : -1) : (y0 < y1 ? 1 : -1);
        const int64_t from = y0 == y1 ? x0 : y0;
        int64_t to = y0 == y1 ? x1 : y1;
        if (includeEnd) to += step;
        const int64_t lo = std::min(from, to - step);
        const int64_t hi = std::max(from, to - step);
        if (y0 == y1) {
            auto* row = reinterpret_cast<QRgb*>(bits + y0 * stride);
            std::fill(row + lo, row + hi + 1, on);
        } else {
            for (int64_t y = lo; y <= hi; ++y) reinterpret_cast<QRgb*>(bits + y * stride)[x0] = on;
        }
        return;
    }

    const int64_t dx = std::llabs(x1 - x0);
    const int64_t dy = std::llabs(y1 - y0);
    const int64_t sx = x0 < x1 ? 1 : -1;
    const int64_t sy = y0 < y1 ? 1 : -1;
    const int64_t steps = std::max(dx, dy) + (includeEnd ? 1 : 0);
    const QRgb off = ToRgb(gap);
    const std::span<const int> pattern = Pattern(pen.style);
    std::size_t run = 0;
    int left = pattern.empty() ? 0 : pattern[0];

    int64_t x = x0;
    int64_t y = y0;
    int64_t error = dx - dy;
    for (int64_t i = 0; i < steps; ++i) {
        QRgb color = on;
        if (!pattern.empty()) {
            color = run % 2 == 0 ? on : off;
            if (--left == 0) {
                run = (run + 1) % pattern.size();
                left = pattern[run];
            }
        }
        if (Inside(x, y, m_box)) {
            reinterpret_cast<QRgb*>(bits + y * stride)[x] = color;
        }
        const int64_t e2 = 2 * error;
        if (e2 > -dy) {
            error -= dy;
            x += sx;
        }
        if (e2 < dx) {
            error += dx;
            y += sy;
        }
    }
}

}  // namespace tandem
