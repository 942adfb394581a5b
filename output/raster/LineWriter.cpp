#include "raster/LineWriter.h"

#include <algorithm>
#include <span>

#include "LineSteps.h"
#include "font/QtColor.h"

namespace tandem {

namespace {

// Runs of on and off pixels, starting with "on".
constexpr int kDot[] = {3, 3};
constexpr int kDashDot[] = {9, 6, 3, 6};
constexpr std::size_t kLongestPeriod = 24;
// Lines at least this many times as long as they are high (or high as they
// are long) are written a stretch at a time.
constexpr uint64_t kLongRun = 4;
static_assert(kDot[0] + kDot[1] <= kLongestPeriod);
static_assert(kDashDot[0] + kDashDot[1] + kDashDot[2] + kDashDot[3] <= kLongestPeriod);

// Writes the pixels of `steps` one by one, each in the colour next() gives,
// keeping a pointer to the last pixel written.
template <typename NextColor>
void WritePixels(const LineSteps& steps, uchar* bits, qsizetype stride, NextColor&& next) {
    const auto pixel = [&](int64_t x, int64_t y) -> uchar* {
        return bits + static_cast<qsizetype>(y) * stride +
               static_cast<qsizetype>(x) * qsizetype{sizeof(QRgb)};
    };
    const qsizetype pixelBytes = sizeof(QRgb);
    const qsizetype along =
        steps.XMajor() ? steps.MajorSign() * pixelBytes : steps.MajorSign() * stride;
    const qsizetype aside =
        steps.XMajor() ? steps.MinorSign() * stride : steps.MinorSign() * pixelBytes;
    uchar* at = nullptr;
    const bool walked = steps.Walk(
        [&](int64_t x, int64_t y) {
            at = pixel(x, y);
            *reinterpret_cast<QRgb*>(at) = next();
        },
        [&](bool minor) {
            at += minor ? along + aside : along;
            *reinterpret_cast<QRgb*>(at) = next();
        });
    if (!walked) {
        steps.ForEach(
            [&](int64_t x, int64_t y) { *reinterpret_cast<QRgb*>(pixel(x, y)) = next(); });
    }
}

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

    // From one pixel to the next along the major axis, in bytes.
    const qsizetype along =
        steps.XMajor() ? steps.MajorSign() * qsizetype{sizeof(QRgb)} : steps.MajorSign() * stride;
    // Runs pay where they are long, along a row or down a column; elsewhere
    // pixel by pixel.
    const bool runs = steps.MeanRun() >= kLongRun;
    if (pattern.empty() && !runs) {
        WritePixels(steps, bits, stride, [on] { return on; });
        return;
    }
    if (pattern.empty()) {
        steps.ForEachRun([&](int64_t x, int64_t y, uint64_t count) {
            if (steps.XMajor()) {
                const int64_t left =
                    steps.MajorSign() > 0 ? x : x - static_cast<int64_t>(count) + 1;
                QRgb* row = &pixel(left, y);
                std::fill(row, row + count, on);
                return;
            }
            auto* at = reinterpret_cast<uchar*>(&pixel(x, y));
            for (uint64_t k = 0; k < count; ++k, at += along) *reinterpret_cast<QRgb*>(at) = on;
        });
        return;
    }
    // The colour of each pixel of one period of the pattern; its phase
    // counts from the line's start, clipped or not.
    QRgb colors[kLongestPeriod];
    std::size_t period = 0;
    for (std::size_t run = 0; run < pattern.size(); ++run) {
        const QRgb color = run % 2 == 0 ? on : ToQRgb(gap);
        for (int k = 0; k < pattern[run]; ++k) colors[period++] = color;
    }
    std::size_t phase = static_cast<std::size_t>(steps.FirstStep() % period);
    if (!runs) {
        WritePixels(steps, bits, stride, [&] {
            const QRgb color = colors[phase];
            if (++phase == period) phase = 0;
            return color;
        });
        return;
    }
    steps.ForEachRun([&](int64_t x, int64_t y, uint64_t count) {
        auto* at = reinterpret_cast<uchar*>(&pixel(x, y));
        for (uint64_t k = 0; k < count; ++k, at += along) {
            *reinterpret_cast<QRgb*>(at) = colors[phase];
            if (++phase == period) phase = 0;
        }
    });
}

}  // namespace tandem
