#include "LineWriter.h"

#include <algorithm>
#include <span>

namespace tandem {

namespace {

// Differences of two 64-bit coordinates and their products need 128 bits.
__extension__ typedef __int128 Wide;
__extension__ typedef unsigned __int128 UWide;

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

// Whether the pattern paints the pen's colour at `phase` (0 <= phase < its
// period).
bool PatternOn(std::span<const int> pattern, uint64_t phase) {
    for (std::size_t run = 0;; ++run) {
        const auto length = static_cast<uint64_t>(pattern[run]);
        if (phase < length) return run % 2 == 0;
        phase -= length;
    }
}

uint64_t Period(std::span<const int> pattern) {
    uint64_t period = 0;
    for (const int run : pattern) period += static_cast<uint64_t>(run);
    return period;
}

QRgb ToRgb(Color c) { return qRgb(c.r, c.g, c.b); }

// One axis of the line: step i of the line moves this coordinate to
// start + sign * offset(i).
struct Axis {
    Wide start;
    int sign;
    uint64_t extent;  // |end - start|
    int64_t lo;       // the box, both bounds inside
    int64_t hi;
};

Axis MakeAxis(int64_t from, int64_t to, int64_t boxLo, int64_t boxEnd) {
    const Wide d = Wide{to} - Wide{from};
    return {from, d < 0 ? -1 : 1, static_cast<uint64_t>(d < 0 ? -d : d), boxLo, boxEnd - 1};
}

// The offsets along `axis` whose coordinates lie in the box, as a range
// [first, last] of signed wide integers (empty when first > last).
void OffsetsInBox(const Axis& axis, Wide& first, Wide& last) {
    if (axis.sign > 0) {
        first = Wide{axis.lo} - axis.start;
        last = Wide{axis.hi} - axis.start;
    } else {
        first = axis.start - Wide{axis.hi};
        last = axis.start - Wide{axis.lo};
    }
}

// A line of `major` steps (a) moves the minor coordinate by k(i) =
// floor((2 i b + a - 1) / (2 a)) at step i, b being the minor extent: the
// nearest whole pixel, halves going toward the start.
// The first step i whose k(i) reaches `k` (1 <= k <= b), exactly: with
// a k = Q b + R, it is Q + ceil((2 R - a + 1) / (2 b)).
Wide FirstStepReaching(uint64_t a, uint64_t b, uint64_t k) {
    const UWide ak = UWide{a} * k;
    const auto q = static_cast<Wide>(ak / b);
    const auto r = static_cast<Wide>(ak % b);
    const Wide n = 2 * r - Wide{a} + 1;
    const Wide d = 2 * Wide{b};
    const Wide up = n >= 0 ? (n + d - 1) / d : -((-n) / d);
    return q + up;
}

}  // namespace

void LineWriter::Draw(int64_t x0, int64_t y0, int64_t x1, int64_t y1, const Pen& pen, Color gap) {
    if (m_box.Width() <= 0 || m_box.Height() <= 0) return;
    if (x0 == x1 && y0 == y1) return;

    const Axis ax = MakeAxis(x0, x1, m_box.left, m_box.right);
    const Axis ay = MakeAxis(y0, y1, m_box.top, m_box.bottom);
    const bool xMajor = ax.extent >= ay.extent;
    const Axis& major = xMajor ? ax : ay;
    const Axis& minor = xMajor ? ay : ax;
    const uint64_t a = major.extent;
    const uint64_t b = minor.extent;

    // Steps 0 .. a-1 are painted; the end point, step a, is not.
    Wide first = 0;
    Wide last = Wide{a} - 1;
    Wide lo = 0;
    Wide hi = 0;
    OffsetsInBox(major, lo, hi);
    first = std::max(first, lo);
    last = std::min(last, hi);
    OffsetsInBox(minor, lo, hi);
    if (hi < 0 || lo > Wide{b}) return;
    if (lo > 0) first = std::max(first, FirstStepReaching(a, b, static_cast<uint64_t>(lo)));
    if (hi < Wide{b})
        last = std::min(last, FirstStepReaching(a, b, static_cast<uint64_t>(hi) + 1) - 1);
    if (first > last) return;

    // Step `first` exactly: first * b = q a + r, and k = q + (2 r > a).
    const auto start = static_cast<uint64_t>(first);
    const UWide product = UWide{start} * b;
    uint64_t q = static_cast<uint64_t>(product / a);
    uint64_t r = static_cast<uint64_t>(product % a);
    uint64_t k = q + (r > a - r ? 1 : 0);
    // Inside the box, both coordinates fit in an int.
    int m = static_cast<int>(major.start + major.sign * Wide{start});
    int n = static_cast<int>(minor.start + minor.sign * Wide{k});
    const auto count = static_cast<uint64_t>(last - first) + 1;

    const QRgb on = ToRgb(pen.color);
    uchar* const bits = m_image.bits();
    const qsizetype stride = m_image.bytesPerLine();
    const auto pixel = [&](int mm, int nn) -> QRgb& {
        const int x = xMajor ? mm : nn;
        const int y = xMajor ? nn : mm;
        return reinterpret_cast<QRgb*>(bits + y * stride)[x];
    };

    const std::span<const int> pattern = Pattern(pen.style);
    // Solid lines along an axis, which make up the grid, are one run.
    if (pattern.empty() && b == 0) {
        const int end = m + major.sign * static_cast<int>(count - 1);
        if (xMajor) {
            auto* row = reinterpret_cast<QRgb*>(bits + n * stride);
            std::fill(row + std::min(m, end), row + std::max(m, end) + 1, on);
        } else {
            for (int y = std::min(m, end); y <= std::max(m, end); ++y) pixel(y, n) = on;
        }
        return;
    }

    const QRgb off = ToRgb(gap);
    const uint64_t period = pattern.empty() ? 1 : Period(pattern);
    uint64_t phase = start % period;
    for (uint64_t i = 0; i < count; ++i) {
        pixel(m, n) = pattern.empty() || PatternOn(pattern, phase) ? on : off;
        if (++phase == period) phase = 0;
        m += major.sign;
        if (r >= a - b) {
            r -= a - b;
            ++q;
        } else {
            r += b;
        }
        const uint64_t next = q + (r > a - r ? 1 : 0);
        n += minor.sign * static_cast<int>(next - k);
        k = next;
    }
}

}  // namespace tandem
