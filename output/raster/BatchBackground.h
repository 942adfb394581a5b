#pragma once
// A batch's background and grid: its first fill and the solid lines along
// either axis that follow it. The raster surface writes them in one pass
// over the rows, and two batches with equal ones share their background.

#include <QRgb>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "Surface.h"

namespace tandem {

struct BatchBackground {
    // A vertical line.
    struct Column {
        int64_t x;
        int64_t top;  // both rows painted
        int64_t bottom;
        QRgb color;
        uint64_t order;  // among the lines held
        friend bool operator==(const Column&, const Column&) = default;
    };
    // A horizontal line.
    struct Span {
        int64_t y;
        int64_t left;  // both columns painted
        int64_t right;
        QRgb color;
        uint64_t order;
        friend bool operator==(const Span&, const Span&) = default;
    };

    bool Empty() const { return !fill && columns.empty() && spans.empty(); }
    void Clear() {
        fill.reset();
        columns.clear();
        spans.clear();
    }

    std::optional<std::pair<Rect, QRgb>> fill;
    std::vector<Column> columns;
    std::vector<Span> spans;  // by row, each row's in the order drawn
};

}  // namespace tandem
