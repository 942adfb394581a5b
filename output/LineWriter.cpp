#include "LineWriter.h"

#include <algorithm>
#include <span>

#include "LineSteps.h"
#include "QtColor.h"

namespace tandem {

namespace {

// Runs of on and off pixels, starting with "on".
constexpr int kDot[] = {3, 3};
constexpr int kDashDot[] = {9, 6, 3, 6};

}  // namespace

std::span<const int> PenPattern(PenStyle style) {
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

void LineWriter::Draw(int64_t x0, int64_t y0, int64_t x1, int64_t y1, const Pen& pen, Color gap) {
    Draw(LineSteps(x0, y0, x1, y1, m_box), pen, gap);
}

void LineWriter::Draw(const LineSteps& steps, const Pen& pen, Color gap) {
    if (steps.Empty()) return;

    const QRgb on = ToQRgb(pen.color);
    uchar* const bits = m_image.bits();
    const qsizetype stride = m_image.bytesPerLine();
    // Inside the box, both coordinates fit in an int.
    const auto pixel = [&](int64_t x, int64_t y) -> QRgb& {
        return reinterpret_cast<QRgb*>(bits + static_cast<qsizetype>(y) * stride)[x];
    };

    const std::span<const int> pattern = PenPattern(pen.style);
    // Solid lines along an axis, which make up the grid, are one run.
    if (pattern.empty() && steps.AxisAligned()) {
        const uint64_t last = steps.Count() - 1;
        const int64_t xa = std::min(steps.X(0), steps.X(last));
        const int64_t xb = std::max(steps.X(0), steps.X(last));
        const int64_t ya = std::min(steps.Y(0), steps.Y(last));
        const int64_t yb = std::max(steps.Y(0), steps.Y(last));
        if (ya == yb) {
            QRgb* row = &pixel(xa, ya);
            std::fill(row, row + (xb - xa + 1), on);
        } else {
            for (int64_t y = ya; y <= yb; ++y) pixel(xa, y) = on;
        }
        return;
    }

    if (pattern.empty()) {
        steps.ForEach([&](int64_t x, int64_t y) { pixel(x, y) = on; });
        return;
    }
    const QRgb off = ToQRgb(gap);
    uint64_t period = 0;
    for (const int run : pattern) period += static_cast<uint64_t>(run);
    // The pattern's phase counts from the line's start, clipped or not: the
    // run the first pixel inside falls in, and what is left of it.
    uint64_t into = steps.FirstStep() % period;
    std::size_t run = 0;
    while (into >= static_cast<uint64_t>(pattern[run]))
        into -= static_cast<uint64_t>(pattern[run++]);
    uint64_t left = static_cast<uint64_t>(pattern[run]) - into;
    steps.ForEach([&](int64_t x, int64_t y) {
        pixel(x, y) = run % 2 == 0 ? on : off;
        if (--left == 0) {
            run = run + 1 == pattern.size() ? 0 : run + 1;
            left = static_cast<uint64_t>(pattern[run]);
        }
    });
}

}  // namespace tandem
