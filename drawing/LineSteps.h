#pragma once
// The pixels of a one-pixel line that lie in a box, exactly, however far its
// ends: Bresenham steps from the start up to, not including, the end point,
// the minor coordinate at step i being the nearest whole pixel to i b / a
// (halves toward the start), a and b the line's major and minor extents.
// The first and last steps inside the box are found in 128-bit integers, so
// the painted pixels are exactly those of the whole line there. The raster
// surface walks them; a vector surface joins the first and the last.

#include <cstdint>
#include <utility>

#include "Surface.h"

namespace tandem {

class LineSteps final {
  public:
    // `box`: where pixels may lie, right and bottom just outside.
    LineSteps(int64_t x0, int64_t y0, int64_t x1, int64_t y1, const Rect& box);

    bool Empty() const { return m_count == 0; }
    // The same pixels in the same order.
    friend bool operator==(const LineSteps&, const LineSteps&) = default;
    uint64_t Count() const { return m_count; }
    // The index of the first step inside the box, counted from the line's
    // start (what a pen pattern's phase follows).
    uint64_t FirstStep() const { return m_first; }
    // The pixel of step FirstStep() + i, for i < Count().
    int64_t X(uint64_t i) const;
    int64_t Y(uint64_t i) const;
    // Whether the line runs along an axis.
    bool AxisAligned() const { return m_minorExtent == 0; }
    // Whether x is the coordinate that moves every step, and which way.
    bool XMajor() const { return m_xMajor; }
    int MajorSign() const { return m_majorSign; }
    int MinorSign() const { return m_minorSign; }
    // About how many pixels stand in a row at one minor coordinate.
    uint64_t MeanRun() const {
        return m_minorExtent == 0 ? UINT64_MAX : m_majorExtent / m_minorExtent;
    }

    // Calls run(x, y, count) for each stretch of the pixels inside the box
    // at one minor coordinate, in order: `count` pixels from (x, y) on, one
    // a step along the major axis.
    template <typename Run>
    void ForEachRun(Run&& run) const {
        if (m_count == 0) return;
        const uint64_t a = m_majorExtent;
        const uint64_t b = m_minorExtent;
        if (a >= kShortExtent) {
            ForEach([&](int64_t x, int64_t y) { run(x, y, uint64_t{1}); });
            return;
        }
        uint64_t q = 0;
        uint64_t r = 0;
        Divide(m_first, q, r);
        int64_t major = MajorAt(m_first);
        int64_t minor = MinorAt(q + (r > a - r ? 1 : 0));
        // As in ForEach.
        const uint64_t twoA = 2 * a;
        const uint64_t twoB = 2 * b;
        uint64_t e = 2 * r + a - 1;
        if (e >= twoA) e -= twoA;
        const auto give = [&](uint64_t count) {
            if (m_xMajor) {
                run(major, minor, count);
            } else {
                run(minor, major, count);
            }
        };
        uint64_t count = 1;
        for (uint64_t i = 1; i < m_count; ++i) {
            e += twoB;
            if (e >= twoA) {
                e -= twoA;
                give(count);
                major += m_majorSign * static_cast<int64_t>(count);
                minor += m_minorSign;
                count = 1;
            } else {
                ++count;
            }
        }
        give(count);
    }

    // The pixels inside the box as moves from one to the next, for a writer
    // that keeps its place: start(x, y) with the first, then step(minor)
    // for each next one, which lies one on along the major axis and, where
    // `minor`, one on along the minor axis too. Returns false, calling
    // neither, for a line too long for the walk's 64-bit sums.
    template <typename Start, typename Step>
    bool Walk(Start&& start, Step&& step) const {
        if (m_count == 0) return true;
        const uint64_t a = m_majorExtent;
        if (a >= kShortExtent) return false;
        uint64_t q = 0;
        uint64_t r = 0;
        Divide(m_first, q, r);
        const int64_t major = MajorAt(m_first);
        const int64_t minor = MinorAt(q + (r > a - r ? 1 : 0));
        if (m_xMajor) {
            start(major, minor);
        } else {
            start(minor, major);
        }
        // As in ForEach.
        const uint64_t twoA = 2 * a;
        const uint64_t twoB = 2 * m_minorExtent;
        uint64_t e = 2 * r + a - 1;
        if (e >= twoA) e -= twoA;
        for (uint64_t i = 1; i < m_count; ++i) {
            e += twoB;
            const bool moves = e >= twoA;
            if (moves) e -= twoA;
            step(moves);
        }
        return true;
    }

    // Calls visit(x, y) for each pixel inside the box, in order.
    template <typename Visit>
    void ForEach(Visit&& visit) const {
        if (m_count == 0) return;
        const uint64_t a = m_majorExtent;
        const uint64_t b = m_minorExtent;
        // Step FirstStep(): step b = q a + r, and the offset is q + (2 r > a).
        uint64_t q = 0;
        uint64_t r = 0;
        Divide(m_first, q, r);
        // X(0) and Y(0), from the division just made.
        int64_t m = MajorAt(m_first);
        int64_t n = MinorAt(q + (r > a - r ? 1 : 0));
        if (!m_xMajor) std::swap(m, n);
        int64_t& major = m_xMajor ? m : n;
        int64_t& minor = m_xMajor ? n : m;
        if (a < kShortExtent) {
            // The offset at step i is floor((2 i b + a - 1) / (2 a)), and `e`
            // that division's remainder: each step adds 2 b to it, and the
            // offset moves on when it reaches 2 a.
            const uint64_t twoA = 2 * a;
            const uint64_t twoB = 2 * b;
            uint64_t e = 2 * r + a - 1;
            if (e >= twoA) e -= twoA;
            const int64_t majorSign = m_majorSign;
            const int64_t minorSign = m_minorSign;
            for (uint64_t i = 0;;) {
                visit(m, n);
                if (++i == m_count) return;
                major += majorSign;
                e += twoB;
                if (e >= twoA) {
                    e -= twoA;
                    minor += minorSign;
                }
            }
        }
        uint64_t k = q + (r > a - r ? 1 : 0);
        for (uint64_t i = 0;;) {
            visit(m, n);
            if (++i == m_count) return;
            major += m_majorSign;
            if (r >= a - b) {
                r -= a - b;
                ++q;
            } else {
                r += b;
            }
            const uint64_t next = q + (r > a - r ? 1 : 0);
            minor += m_minorSign * static_cast<int64_t>(next - k);
            k = next;
        }
    }

  private:
    // Below this major extent the walk's sums fit in 64 bits.
    static constexpr uint64_t kShortExtent = uint64_t{1} << 61;

    // step b = q a + r, for the minor extent b and the major extent a.
    void Divide(uint64_t step, uint64_t& q, uint64_t& r) const;
    // The major coordinate at `step`, the minor one at `offset` from the start.
    int64_t MajorAt(uint64_t step) const;
    int64_t MinorAt(uint64_t offset) const;
    uint64_t MinorOffset(uint64_t step) const;

    bool m_xMajor = true;
    int m_majorSign = 1;
    int m_minorSign = 1;
    uint64_t m_majorExtent = 0;
    uint64_t m_minorExtent = 0;
    int64_t m_majorStart = 0;
    int64_t m_minorStart = 0;
    uint64_t m_first = 0;
    uint64_t m_count = 0;
};

}  // namespace tandem
