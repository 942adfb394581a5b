#include "LineSteps.h"

#include <algorithm>

namespace tandem {

namespace {

// Differences of two 64-bit coordinates and their products need 128 bits.
__extension__ typedef __int128 Wide;
__extension__ typedef unsigned __int128 UWide;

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
// [first, last] (empty when first > last).
void OffsetsInBox(const Axis& axis, Wide& first, Wide& last) {
    if (axis.sign > 0) {
        first = Wide{axis.lo} - axis.start;
        last = Wide{axis.hi} - axis.start;
    } else {
        first = axis.start - Wide{axis.hi};
        last = axis.start - Wide{axis.lo};
    }
}

// The first step i whose minor offset k(i) = floor((2 i b + a - 1) / (2 a))
// reaches `k` (1 <= k <= b), exactly: with a k = Q b + R, it is
// Q + ceil((2 R - a + 1) / (2 b)).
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

LineSteps::LineSteps(int64_t x0, int64_t y0, int64_t x1, int64_t y1, const Rect& box) {
    if (box.Empty() || (x0 == x1 && y0 == y1)) return;
    const Axis ax = MakeAxis(x0, x1, box.left, box.right);
    const Axis ay = MakeAxis(y0, y1, box.top, box.bottom);
    m_xMajor = ax.extent >= ay.extent;
    const Axis& major = m_xMajor ? ax : ay;
    const Axis& minor = m_xMajor ? ay : ax;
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
    if (hi < Wide{b}) {
        last = std::min(last, FirstStepReaching(a, b, static_cast<uint64_t>(hi) + 1) - 1);
    }
    if (first > last) return;

    m_majorSign = major.sign;
    m_minorSign = minor.sign;
    m_majorExtent = a;
    m_minorExtent = b;
    m_majorStart = static_cast<int64_t>(major.start);
    m_minorStart = static_cast<int64_t>(minor.start);
    m_first = static_cast<uint64_t>(first);
    m_count = static_cast<uint64_t>(last - first) + 1;
}

void LineSteps::Divide(uint64_t step, uint64_t& q, uint64_t& r) const {
    const UWide product = UWide{step} * m_minorExtent;
    q = static_cast<uint64_t>(product / m_majorExtent);
    r = static_cast<uint64_t>(product % m_majorExtent);
}

uint64_t LineSteps::MinorOffset(uint64_t step) const {
    uint64_t q = 0;
    uint64_t r = 0;
    Divide(step, q, r);
    // The nearest whole pixel, halves toward the start.
    return q + (r > m_majorExtent - r ? 1 : 0);
}

int64_t LineSteps::MajorAt(uint64_t step) const {
    return static_cast<int64_t>(Wide{m_majorStart} + m_majorSign * Wide{step});
}

int64_t LineSteps::MinorAt(uint64_t offset) const {
    return static_cast<int64_t>(Wide{m_minorStart} + m_minorSign * Wide{offset});
}

int64_t LineSteps::X(uint64_t i) const {
    const uint64_t step = m_first + i;
    return m_xMajor ? MajorAt(step) : MinorAt(MinorOffset(step));
}

int64_t LineSteps::Y(uint64_t i) const {
    const uint64_t step = m_first + i;
    return m_xMajor ? MinorAt(MinorOffset(step)) : MajorAt(step);
}

}  // namespace tandem
