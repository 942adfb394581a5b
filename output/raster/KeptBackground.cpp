/*
 * Puts a background back by copying only the pixels that the last batch's operations covered and
 * no operation held now paints again. A batch asks Trusted, then Begin, makes each band's row and
 * assigns rows to bands, and calls Mend before it writes its own operations, since Mend would
 * overwrite them. Keep comes last, because it replaces the operations Mend reads.
 */
#include "raster/KeptBackground.h"

#include <algorithm>
#include <utility>

#include "raster/PixelRuns.h"

namespace tandem {

namespace {

// Compares all four edges, so equal boxes stand side by side once sorted and a binary search finds
// the first of them. The sort and the search must share this order.
bool BoxBefore(const Rect& a, const Rect& b) {
    if (a.top != b.top) return a.top < b.top;
    if (a.left != b.left) return a.left < b.left;
    if (a.bottom != b.bottom) return a.bottom < b.bottom;
    return a.right < b.right;
}

}  // namespace

bool KeptBackground::Trusted(const QImage& image, const BatchBackground& now) const {
    // A background without a fill fails here, so a batch that mends can rely on having a fill
    // rectangle.
    return m_key && now.fill && *m_key == image.cacheKey() && !image.paintingActive() &&
           m_background.fill == now.fill && m_background.columns == now.columns &&
           m_background.spans == now.spans;
}

bool KeptBackground::Begin(const std::vector<HeldOp>& ops, std::size_t bands, int64_t width,
                           int64_t height) {
    m_width = static_cast<std::size_t>(width);
    if (static_cast<int64_t>(bands * m_width) > kMostBandPixels) return false;
    // Pixels of an earlier batch may remain in here, so a band's row must be made before any row
    // is left to it.
    m_bands.resize(bands * m_width);
    m_bandOfRow.assign(static_cast<std::size_t>(height), -1);
    m_byBox.clear();
    // These are pointers into the caller's vector, which must not grow or shrink until the mend is
    // done.
    for (const HeldOp& op : ops) m_byBox.push_back(&op);
    std::sort(m_byBox.begin(), m_byBox.end(),
              [](const HeldOp* a, const HeldOp* b) { return BoxBefore(a->box, b->box); });
    m_toMend.clear();
    // How many boxes begin at each row less how many end there, then
    // summed down the rows: how many cross each.
    m_rowToMend.assign(static_cast<std::size_t>(height) + 1, 0);
    for (const HeldOp& op : m_ops) {
        // What is drawn again as it was, as most is from key to key, is
        // painted over whole.
        if (PaintedAgain(op)) continue;
        m_toMend.push_back(&op);
        const int64_t top = std::clamp<int64_t>(op.box.top, 0, height);
        const int64_t bottom = std::clamp<int64_t>(op.box.bottom, top, height);
        // A box over rows 2 to 4 (bottom 5) adds 1 at row 2 and takes 1 at row 5, so the sums are
        // 1 for rows 2, 3 and 4. The extra last entry takes boxes that end at the image's bottom.
        ++m_rowToMend[static_cast<std::size_t>(top)];
        --m_rowToMend[static_cast<std::size_t>(bottom)];
    }
    for (std::size_t y = 1; y < m_rowToMend.size(); ++y) m_rowToMend[y] += m_rowToMend[y - 1];
    return true;
}

bool KeptBackground::PaintedAgain(const HeldOp& op) const {
    const bool line = op.kind == HeldOp::Kind::Line;
    auto it = std::lower_bound(
        m_byBox.begin(), m_byBox.end(), op.box,
        [](const HeldOp* held, const Rect& box) { return BoxBefore(held->box, box); });
    // A fill or text paints its whole box, a line its steps, in whatever
    // pen.
    for (; it != m_byBox.end() && (*it)->box == op.box; ++it) {
        const HeldOp& now = **it;
        if (!line && now.kind != HeldOp::Kind::Line) return true;
        if (line && now.kind == HeldOp::Kind::Line && *now.steps == *op.steps) return true;
    }
    return false;
}

void KeptBackground::Mend(uchar* bits, qsizetype stride, const Rect& fill) const {
    const auto row = [&](int64_t y) { return reinterpret_cast<QRgb*>(bits + y * stride); };
    const auto width = static_cast<int64_t>(m_width);
    const QRgb* const bands = m_bands.data();
    for (const HeldOp* mend : m_toMend) {
        const HeldOp& op = *mend;
        if (op.kind == HeldOp::Kind::Line) {
            op.steps->ForEach([&](int64_t x, int64_t y) {
                // Steps are not cut to the fill beforehand, so both row and column are checked.
                const int64_t band = m_bandOfRow[static_cast<std::size_t>(y)];
                if (band >= 0 && x >= fill.left && x < fill.right) {
                    row(y)[x] = bands[band * width + x];
                }
            });
            continue;
        }
        const Rect r = Intersect(op.box, fill);
        if (r.Empty()) continue;
        for (int64_t y = r.top; y < r.bottom; ++y) {
            const int64_t band = m_bandOfRow[static_cast<std::size_t>(y)];
            if (band < 0) continue;
            CopyPixels(row(y) + r.left, bands + band * width + r.left, r.Width());
        }
    }
}

void KeptBackground::Keep(BatchBackground& background, std::vector<HeldOp>& ops, qint64 key) {
    std::swap(m_background, background);
    std::swap(m_ops, ops);
    background.Clear();
    // Ends the operations m_toMend points to; Begin must rebuild it before another Mend.
    ops.clear();
    m_key = key;
}

void KeptBackground::Forget() {
    // Without a key Trusted fails before it looks at m_background, which can therefore stay.
    m_key.reset();
    m_ops.clear();
}

}  // namespace tandem
