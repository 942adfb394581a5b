#include "raster/RasterSurface.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "LineSteps.h"
#include "font/FontSubstitutes.h"
#include "font/QtColor.h"
#include "raster/GlyphText.h"
#include "raster/HeldOp.h"
#include "raster/KeptBackground.h"
#include "raster/LineWriter.h"
#include "raster/PixelRuns.h"

namespace tandem {

namespace {

constexpr std::size_t kMaxTextCells = 2000;
// Cells held at once: their pixels and names, a few MB.
constexpr std::size_t kMaxCachedBytes = std::size_t{4} << 20;
// A batch writes its background and grid in one pass over the rows, each
// row a copy of the band's first, where that is the faster: measured on
// areas of up to 7776 x 2904, up to some ten million pixels, and beyond that
// where the vertical lines stand closer than 64 pixels on average. A large
// area crossed by few lines is filled and then crossed line by line: the
// copy costs more than the lines.
constexpr int64_t kOnePassPixels = 10'000'000;
constexpr int64_t kOnePassColumnWidth = 64;
// A text showing more than this many pixels is large: it is kept once a
// later redraw shows it again.
constexpr int64_t kLargeTextPixels = 16384;
// Within a large text kept, a run of the brush colour at least this long is
// written as a fill; a shorter one is copied with the text around it.
constexpr int kRunGap = 64;
// A held text or fill at least this wide leaves the background under it
// unwritten.
constexpr int64_t kLeastCover = 16;

int64_t SaturatingAdd(int64_t a, int64_t b) {
    int64_t sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) return b > 0 ? INT64_MAX : INT64_MIN;
    return sum;
}

}  // namespace

struct RasterSurface::Impl {
    struct TextMetrics {
        QFont font;
        int ascent;
        int height;
    };
    // A rendered part of a text: `part` of its cell, relative to its
    // top-left corner. A text shown in two places, cut differently by the
    // clip, has a piece for each.
    struct Piece {
        Rect part;
        QImage image;
        uint64_t drawn;  // in which redraw it was last drawn
        // Of a large piece, where each row differs from the brush: the
        // number of runs, then each run's first and end column; the rest of
        // the row is the brush colour, written without reading the piece.
        // None for a small piece.
        std::shared_ptr<const std::vector<uint32_t>> runs;
    };
    struct TextCell {
        GlyphText::Layout layout;
        std::vector<Piece> pieces;
        uint64_t drawn = 0;
    };

    using Column = BatchBackground::Column;
    using Span = BatchBackground::Span;

    explicit Impl(QImage& image) : m_image(image) { ResetClip(); }

    static std::size_t LayoutBytes(const std::string& key, const GlyphText::Layout& layout);
    static std::size_t PieceBytes(const Piece& piece);
    // The runs of a large piece rendered on `brush`.
    static std::vector<uint32_t> InkRuns(const QImage& image, QRgb brush);
    static std::size_t BytesOf(const std::pair<const std::string, TextCell>& cell);
    // Whether `bytes` more fit under the bound, once the pieces and cells no
    // recent redraw drew have gone (but the cell `keep`).
    bool RoomFor(std::size_t bytes, const TextCell* keep);
    void ResetClip();
    void SetClip(const Rect& clip);
    void SetFont(const SheetFont& font);
    // The clip rectangle within the image.
    Rect PaintBox() const { return m_batches > 0 ? m_batchBox : ImageBox(); }
    Rect ImageBox() const;
    const TextMetrics& Metrics();
    QRgb* Row(int64_t y) { return reinterpret_cast<QRgb*>(m_bits + y * m_stride); }
    // Writes what a batch holds back.
    void Flush();
    // Row y's part [left, right) of the background's model, but where what
    // is held will cover it; `cover` is the next of m_covers to come.
    void CopyBackground(QRgb* row, const QRgb* model, int64_t left, int64_t right, int64_t y,
                        std::size_t& cover);
    // Whether what is drawn now waits for the batch's end.
    bool Holding() const { return m_batches > 0; }
    void HoldFill(const Rect& r, QRgb color);
    // The operations held after the background, in their order.
    void WriteHeld();
    // Whether a held operation paints every pixel of its box.
    static bool Covers(const HeldOp& op);
    // A held fill or text but where the rectangles of m_across cover it.
    void WriteUncovered(const HeldOp& op);
    // The part `r` of a text's cell drawn glyph by glyph.
    void WriteGlyphs(const HeldOp& op, const Rect& r);
    // A text's piece shown at `visible`, by its runs where it has them.
    void ShowText(const QImage& image, const std::vector<uint32_t>* runs, const Rect& visible,
                  QRgb brush);
    // The horizontal lines held for row y, from `span` on, and over each
    // the lines of `crossing` drawn after it; moves `span` past them.
    // `latest` is the last order among `crossing`.
    void PaintSpans(int64_t y, const Span*& span, const Span* end,
                    const std::vector<const Column*>& crossing, uint64_t latest);
    void Fill(const Rect& r, QRgb color);  // `r` within the image
    void FillRect(const Rect& rect);
    void LineTo(int64_t x, int64_t y);
    // From the pen's place to (x, y), leaving it where it was.
    void AxisLineTo(int64_t x, int64_t y);
    // A solid line along an axis from (fromX, fromY) up to (x, y); a
    // vertical one is held back when `hold`.
    void AxisLine(int64_t fromX, int64_t fromY, int64_t x, int64_t y, QRgb color, bool hold);
    void SteppedLineTo(int64_t x, int64_t y);
    void Rectangle(int64_t x1, int64_t y1, int64_t x2, int64_t y2);
    void TextOut(int64_t x, int64_t y, std::string_view utf8);

    QImage& m_image;
    Rect m_clip;
    SheetFont m_font;
    Pen m_pen;
    Color m_brush = kWhite;
    int64_t m_x = 0;
    int64_t m_y = 0;
    std::optional<TextMetrics> m_metrics;
    GlyphText m_glyphs;
    std::unordered_map<std::string, TextCell> m_textCells;
    std::string m_key;   // the name of the text being drawn
    FormatMemo m_texts;  // the legend's numbers as texts
    std::size_t m_cachedBytes = 0;
    // Each outermost batch is a redraw; cells drawn in none of the last two
    // are the first to go.
    uint64_t m_redraw = 0;
    uint64_t m_sweptIn = UINT64_MAX;  // the redraw the cells were last swept in
    int m_batches = 0;
    // The image's rectangle while a batch lives: what it holds back is
    // written into the image as it was, so its size stays what it was.
    Rect m_batchImage;
    Rect m_batchBox;  // the paint box while a batch lives
    // The background and grid the batch holds; m_ops comes after them.
    BatchBackground m_held;
    KeptBackground m_kept;      // what the last batch left, for this one to mend
    uint64_t m_heldLines = 0;   // lines held so far, for their order
    std::vector<QRgb> m_model;  // a band's row, made once and copied
    std::vector<int64_t> m_edges;
    std::vector<const Column*> m_crossing;
    std::vector<const Column*> m_outside;
    std::vector<HeldOp> m_ops;
    // The rectangles held texts and fills will cover, by their top row, and
    // those across the row being written, by their left column: the
    // background under them is not written.
    std::vector<Rect> m_covers;
    std::vector<Rect> m_across;
    int64_t m_acrossUntil = 0;  // the row from which m_across may differ
    std::vector<std::pair<int64_t, int64_t>> m_open;
    uchar* m_bits = nullptr;  // the image's pixels while painting
    qsizetype m_stride = 0;
};

// What a cell costs: its name, its glyphs' places and its record, and its
// pieces' pixels and records.
std::size_t RasterSurface::Impl::LayoutBytes(const std::string& key,
                                             const GlyphText::Layout& layout) {
    std::size_t glyphs = 0;
    for (const QGlyphRun& run : layout.runs) {
        glyphs += static_cast<std::size_t>(run.glyphIndexes().size()) *
                  (sizeof(quint32) + sizeof(QPointF));
    }
    return key.size() + glyphs + sizeof(TextCell);
}

std::size_t RasterSurface::Impl::PieceBytes(const Piece& piece) {
    return static_cast<std::size_t>(piece.image.sizeInBytes()) +
           (piece.runs ? piece.runs->size() * sizeof(uint32_t) : 0) + sizeof(Piece);
}

std::vector<uint32_t> RasterSurface::Impl::InkRuns(const QImage& image, QRgb brush) {
    std::vector<uint32_t> runs;
    const int width = image.width();
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        const std::size_t count = runs.size();
        runs.push_back(0);
        int x = 0;
        while (x < width) {
            while (x < width && row[x] == brush) ++x;
            if (x == width) break;
            const int first = x;
            int end = x;
            // Gaps shorter than kRunGap are copied with the run around them.
            while (x < width) {
                while (x < width && row[x] != brush) ++x;
                end = x;
                while (x < width && row[x] == brush && x - end < kRunGap) ++x;
                if (x == width || x - end >= kRunGap) break;
            }
            runs.push_back(static_cast<uint32_t>(first));
            runs.push_back(static_cast<uint32_t>(end));
            ++runs[count];
            x = end;
        }
    }
    return runs;
}

std::size_t RasterSurface::Impl::BytesOf(const std::pair<const std::string, TextCell>& cell) {
    std::size_t bytes = LayoutBytes(cell.first, cell.second.layout);
    for (const Piece& piece : cell.second.pieces) bytes += PieceBytes(piece);
    return bytes;
}

bool RasterSurface::Impl::RoomFor(std::size_t bytes, const TextCell* keep) {
    if (m_cachedBytes + bytes <= kMaxCachedBytes) return true;
    // Once a redraw: what is kept then stays for the rest of it.
    if (m_sweptIn != m_redraw) {
        m_sweptIn = m_redraw;
        const auto stale = [&](uint64_t drawn) { return drawn + 1 < m_redraw; };
        for (auto it = m_textCells.begin(); it != m_textCells.end();) {
            TextCell& cell = it->second;
            if (&cell != keep && stale(cell.drawn)) {
                m_cachedBytes -= BytesOf(*it);
                it = m_textCells.erase(it);
                continue;
            }
            std::erase_if(cell.pieces, [&](const Piece& piece) {
                if (!stale(piece.drawn)) return false;
                m_cachedBytes -= PieceBytes(piece);
                return true;
            });
            ++it;
        }
    }
    return m_cachedBytes + bytes <= kMaxCachedBytes;
}

void RasterSurface::Impl::ResetClip() { SetClip({0, 0, m_image.width(), m_image.height()}); }

void RasterSurface::Impl::SetClip(const Rect& clip) {
    m_clip = clip;
    if (m_batches > 0) m_batchBox = Intersect(m_clip, m_batchImage);
}

void RasterSurface::Impl::SetFont(const SheetFont& font) {
    if (font == m_font) return;
    m_font = font;
    m_textCells.clear();
    m_cachedBytes = 0;
    m_metrics.reset();
}

Rect RasterSurface::Impl::ImageBox() const {
    return Intersect(m_clip, {0, 0, m_image.width(), m_image.height()});
}

void RasterSurface::Impl::FillRect(const Rect& rect) {
    const Rect r = Intersect(rect, PaintBox());
    const QRgb color = ToQRgb(m_brush);
    if (m_batches > 0) {
        // The first fill of a batch is its background; a later one waits its
        // turn behind what is held.
        if (!m_held.Empty() || !m_ops.empty()) {
            HoldFill(r, color);
        } else {
            m_held.fill.emplace(r, color);
        }
    } else {
        Fill(r, color);
    }
}

void RasterSurface::Impl::HoldFill(const Rect& r, QRgb color) {
    if (r.Empty()) return;
    HeldOp& op = m_ops.emplace_back();
    op.kind = HeldOp::Kind::Fill;
    op.box = r;
    op.color = color;
}

void RasterSurface::Impl::Fill(const Rect& r, QRgb color) {
    m_bits = m_image.bits();
    m_stride = m_image.bytesPerLine();
    for (int64_t y = r.top; y < r.bottom; ++y) FillPixels(Row(y) + r.left, r.Width(), color);
}

void RasterSurface::Impl::LineTo(int64_t x, int64_t y) {
    // A solid line along an axis, of which the grid is made, steps through
    // every pixel between its ends: no stepping needs working out.
    if (m_pen.style == PenStyle::Solid && (x == m_x) != (y == m_y)) {
        AxisLineTo(x, y);
    } else {
        SteppedLineTo(x, y);
    }
    m_x = x;
    m_y = y;
}

void RasterSurface::Impl::AxisLineTo(int64_t x, int64_t y) {
    AxisLine(m_x, m_y, x, y, ToQRgb(m_pen.color), m_batches > 0);
}

void RasterSurface::Impl::AxisLine(int64_t fromX, int64_t fromY, int64_t x, int64_t y, QRgb color,
                                   bool hold) {
    if (fromX == x && fromY == y) return;
    const Rect box = PaintBox();
    const bool vertical = x == fromX;
    const int64_t from = vertical ? fromY : fromX;
    const int64_t to = vertical ? y : x;
    const int64_t across = vertical ? x : y;
    // The pixels from the start up to the end, which is left out; neither
    // step overflows, the end lying beyond the start.
    int64_t first = to > from ? from : to + 1;
    int64_t last = to > from ? to - 1 : from;
    if (vertical) {
        if (across < box.left || across >= box.right) return;
        first = std::max(first, box.top);
        last = std::min(last, box.bottom - 1);
    } else {
        if (across < box.top || across >= box.bottom) return;
        first = std::max(first, box.left);
        last = std::min(last, box.right - 1);
    }
    if (first > last) return;
    // Once anything else waits, an axis line waits behind it.
    if (hold && m_ops.empty()) {
        if (vertical) {
            m_held.columns.push_back({across, first, last, color, m_heldLines++});
        } else {
            m_held.spans.push_back({across, first, last, color, m_heldLines++});
        }
        return;
    }
    if (Holding()) {
        HoldFill(vertical ? Rect{across, first, across + 1, last + 1}
                          : Rect{first, across, last + 1, across + 1},
                 color);
        return;
    }
    Flush();
    m_bits = m_image.bits();
    m_stride = m_image.bytesPerLine();
    if (vertical) {
        for (int64_t row = first; row <= last; ++row) Row(row)[across] = color;
    } else {
        FillPixels(Row(across) + first, last + 1 - first, color);
    }
}

void RasterSurface::Impl::SteppedLineTo(int64_t x, int64_t y) {
    const LineSteps steps(m_x, m_y, x, y, PaintBox());
    if (steps.Empty()) return;
    const uint64_t last = steps.Count() - 1;
    // The pixels' bounds: a line runs one way along each axis.
    const Rect bounds{std::min(steps.X(0), steps.X(last)), std::min(steps.Y(0), steps.Y(last)),
                      std::max(steps.X(0), steps.X(last)) + 1,
                      std::max(steps.Y(0), steps.Y(last)) + 1};
    if (m_batches > 0 && m_pen.style == PenStyle::Solid && bounds.Width() == 1) {
        if (m_ops.empty()) {
            m_held.columns.push_back(
                {bounds.left, bounds.top, bounds.bottom - 1, ToQRgb(m_pen.color), m_heldLines++});
        } else {
            HoldFill(bounds, ToQRgb(m_pen.color));
        }
        return;
    }
    if (Holding()) {
        HeldOp& op = m_ops.emplace_back();
        op.kind = HeldOp::Kind::Line;
        op.box = bounds;
        op.steps.emplace(steps);
        op.pen = m_pen;
        op.gap = m_brush;
        return;
    }
    Flush();
    LineWriter(m_image, PaintBox()).Draw(steps, m_pen, m_brush);
}

void RasterSurface::Impl::PaintSpans(int64_t y, const Span*& span, const Span* end,
                                     const std::vector<const Column*>& crossing, uint64_t latest) {
    QRgb* const row = Row(y);
    for (; span != end && span->y == y; ++span) {
        FillPixels(row + span->left, span->right + 1 - span->left, span->color);
        // The vertical lines drawn after it cross it; on the sheet, none.
        if (span->order > latest) continue;
        for (const Column* column : crossing) {
            if (column->order > span->order && column->x >= span->left &&
                column->x <= span->right) {
                row[column->x] = column->color;
            }
        }
    }
}

bool RasterSurface::Impl::Covers(const HeldOp& op) {
    return op.kind != HeldOp::Kind::Line && op.box.Width() >= kLeastCover;
}

void RasterSurface::Impl::WriteHeld() {
    for (std::size_t i = 0; i < m_ops.size(); ++i) {
        const HeldOp& op = m_ops[i];
        // What a large fill or text held later covers of it is not written:
        // at a large font the texts' cells cover one another many times.
        if (Covers(op) && op.box.Width() * op.box.Height() > kLargeTextPixels) {
            m_across.clear();
            for (std::size_t k = i + 1; k < m_ops.size(); ++k) {
                const Rect& r = m_ops[k].box;
                if (Covers(m_ops[k]) && r.left < op.box.right && r.right > op.box.left &&
                    r.top < op.box.bottom && r.bottom > op.box.top) {
                    m_across.push_back(r);
                }
            }
            if (!m_across.empty()) {
                WriteUncovered(op);
                continue;
            }
        }
        switch (op.kind) {
            case HeldOp::Kind::Fill:
                if (op.box.Width() == 1) {
                    for (int64_t y = op.box.top; y < op.box.bottom; ++y) {
                        Row(y)[op.box.left] = op.color;
                    }
                    break;
                }
                for (int64_t y = op.box.top; y < op.box.bottom; ++y) {
                    FillPixels(Row(y) + op.box.left, op.box.Width(), op.color);
                }
                break;
            case HeldOp::Kind::Line:
                LineWriter(m_image, op.box).Draw(*op.steps, op.pen, op.gap);
                break;
            case HeldOp::Kind::Text:
                ShowText(op.image, op.runs.get(), op.box, op.color);
                break;
            case HeldOp::Kind::Glyphs:
                WriteGlyphs(op, op.box);
                break;
        }
    }
}

void RasterSurface::Impl::WriteGlyphs(const HeldOp& op, const Rect& r) {
    Fill(r, op.color);
    m_glyphs.Draw(op.layout, m_image,
                  QRect(static_cast<int>(r.left), static_cast<int>(r.top),
                        static_cast<int>(r.Width()), static_cast<int>(r.Height())),
                  op.x, op.y, op.ink);
}

void RasterSurface::Impl::WriteUncovered(const HeldOp& op) {
    std::sort(m_across.begin(), m_across.end(),
              [](const Rect& a, const Rect& b) { return a.left < b.left; });
    // The rows split into bands that the same rectangles cross.
    std::vector<int64_t>& edges = m_edges;
    edges.clear();
    edges.push_back(op.box.top);
    edges.push_back(op.box.bottom);
    for (const Rect& r : m_across) {
        edges.push_back(std::max(r.top, op.box.top));
        edges.push_back(std::min(r.bottom, op.box.bottom));
    }
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    const bool text = op.kind == HeldOp::Kind::Text;
    const uint32_t* run = text && op.runs ? op.runs->data() : nullptr;
    const qsizetype stride = text ? op.image.bytesPerLine() : 0;
    const uchar* const bits = text ? op.image.constBits() : nullptr;
    const int64_t width = op.box.Width();
    std::vector<std::pair<int64_t, int64_t>>& open = m_open;
    for (std::size_t band = 0; band + 1 < edges.size(); ++band) {
        const int64_t first = edges[band];
        const int64_t end = edges[band + 1];
        // The columns of the band, relative to the box, that nothing covers.
        open.clear();
        int64_t x = op.box.left;
        for (const Rect& r : m_across) {
            if (r.top > first || r.bottom <= first) continue;
            if (r.left > x)
                open.emplace_back(x - op.box.left, std::min(r.left, op.box.right) - op.box.left);
            x = std::max(x, r.right);
        }
        if (x < op.box.right) open.emplace_back(x - op.box.left, width);
        if (op.kind == HeldOp::Kind::Glyphs) {
            for (const auto& [a, b] : open) {
                WriteGlyphs(op, {op.box.left + a, first, op.box.left + b, end});
            }
            continue;
        }
        for (int64_t y = first; y < end; ++y) {
            QRgb* to = Row(y) + op.box.left;
            if (!text) {
                for (const auto& [a, b] : open) FillPixels(to + a, b - a, op.color);
                continue;
            }
            const auto* source = reinterpret_cast<const QRgb*>(bits + (y - op.box.top) * stride);
            if (!run) {
                for (const auto& [a, b] : open) CopyPixels(to + a, source + a, b - a);
                continue;
            }
            // Each part of the row from the row's runs: the brush between
            // them, the piece within them.
            for (const auto& [a, b] : open) {
                const uint32_t* at = run;
                int64_t from = 0;
                const auto part = [&](int64_t start, int64_t stop, bool ink) {
                    start = std::max(start, a);
                    stop = std::min(stop, b);
                    if (start >= stop) return;
                    if (ink) {
                        CopyPixels(to + start, source + start, stop - start);
                    } else {
                        FillPixels(to + start, stop - start, op.color);
                    }
                };
                for (uint32_t k = *at++; k > 0 && from < b; --k, at += 2) {
                    part(from, at[0], false);
                    part(at[0], at[1], true);
                    from = at[1];
                }
                part(from, width, false);
            }
            run += 1 + 2 * std::size_t{*run};
        }
    }
}

void RasterSurface::Impl::ShowText(const QImage& image, const std::vector<uint32_t>* runs,
                                   const Rect& visible, QRgb brush) {
    const uint32_t* run = runs ? runs->data() : nullptr;
    const int64_t width = visible.Width();
    const qsizetype stride = image.bytesPerLine();
    const uchar* from = image.constBits();
    for (int64_t y = visible.top; y < visible.bottom; ++y, from += stride) {
        QRgb* to = Row(y) + visible.left;
        const auto* source = reinterpret_cast<const QRgb*>(from);
        if (!run) {
            CopyPixels(to, source, width);
            continue;
        }
        int64_t x = 0;
        for (uint32_t k = *run++; k > 0; --k, run += 2) {
            FillPixels(to + x, run[0] - x, brush);
            CopyPixels(to + run[0], source + run[0], run[1] - run[0]);
            x = run[1];
        }
        FillPixels(to + x, width - x, brush);
    }
}

void RasterSurface::Impl::CopyBackground(QRgb* row, const QRgb* model, int64_t left, int64_t right,
                                         int64_t y, std::size_t& cover) {
    // Rows come down the image: what covers row y is what began above it and
    // has not ended, the same down to the next row where one begins or ends.
    if (y >= m_acrossUntil) {
        for (; cover < m_covers.size() && m_covers[cover].top <= y; ++cover) {
            m_across.push_back(m_covers[cover]);
        }
        std::erase_if(m_across, [&](const Rect& r) { return r.bottom <= y; });
        std::sort(m_across.begin(), m_across.end(),
                  [](const Rect& a, const Rect& b) { return a.left < b.left; });
        m_acrossUntil = cover < m_covers.size() ? m_covers[cover].top : INT64_MAX;
        for (const Rect& r : m_across) m_acrossUntil = std::min(m_acrossUntil, r.bottom);
    }
    int64_t x = left;
    for (const Rect& r : m_across) {
        if (r.left > x) CopyPixels(row + x, model + x, std::min(r.left, right) - x);
        x = std::max(x, r.right);
        if (x >= right) return;
    }
    CopyPixels(row + x, model + x, right - x);
}

void RasterSurface::Impl::Flush() {
    if (m_held.Empty() && m_ops.empty()) return;
    // The horizontal lines by row, each row's in the order drawn.
    std::stable_sort(m_held.spans.begin(), m_held.spans.end(),
                     [](const Span& a, const Span& b) { return a.y < b.y; });
    // Asked before the pixels are taken, which moves the image's key on.
    bool mends = m_kept.Trusted(m_image, m_held);
    m_bits = m_image.bits();
    m_stride = m_image.bytesPerLine();
    const Span* span = m_held.spans.data();
    const Span* const spansEnd = span + m_held.spans.size();
    const auto finish = [&] {
        WriteHeld();
        // What this batch leaves, for the next to mend.
        if (m_held.fill) {
            m_kept.Keep(m_held, m_ops, m_image.cacheKey());
        } else {
            m_kept.Forget();
            m_ops.clear();
            m_held.Clear();
        }
        m_heldLines = 0;
    };
    if (m_held.fill && !mends) {
        const Rect& r = m_held.fill->first;
        if (r.Width() * r.Height() > kOnePassPixels &&
            static_cast<int64_t>(m_held.columns.size()) * kOnePassColumnWidth < r.Width()) {
            Fill(r, m_held.fill->second);
            for (const Column& column : m_held.columns) {
                for (int64_t y = column.top; y <= column.bottom; ++y) {
                    Row(y)[column.x] = column.color;
                }
            }
            while (span != spansEnd) {
                m_crossing.clear();
                uint64_t latest = 0;
                for (const Column& column : m_held.columns) {
                    if (span->y >= column.top && span->y <= column.bottom) {
                        m_crossing.push_back(&column);
                        latest = std::max(latest, column.order);
                    }
                }
                PaintSpans(span->y, span, spansEnd, m_crossing, latest);
            }
            finish();
            return;
        }
    }
    // The rows split into bands in which the same vertical lines cross; each
    // band's row is made once (the fill, then each line in the order it was
    // drawn) and copied to every row of the band over what the fill covers;
    // a row with horizontal lines takes them, and the vertical lines drawn
    // after them, over its copy.
    std::vector<int64_t>& edges = m_edges;
    edges.clear();
    if (m_held.fill) {
        edges.push_back(m_held.fill->first.top);
        edges.push_back(m_held.fill->first.bottom);
    }
    for (std::size_t k = 0; k < m_held.columns.size(); ++k) {
        const Column& column = m_held.columns[k];
        // The grid's lines run alike: each pair of edges once.
        if (k > 0 && column.top == m_held.columns[k - 1].top &&
            column.bottom == m_held.columns[k - 1].bottom) {
            continue;
        }
        edges.push_back(column.top);
        edges.push_back(column.bottom + 1);
    }
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    std::vector<const Column*>& crossing = m_crossing;  // the lines across the band, in order
    std::vector<const Column*>& outside = m_outside;    // those of them the fill does not hold
    const std::vector<const Column*> none;
    m_covers.clear();
    m_across.clear();
    for (const HeldOp& op : m_ops) {
        if (Covers(op)) m_covers.push_back(op.box);
    }
    std::sort(m_covers.begin(), m_covers.end(),
              [](const Rect& a, const Rect& b) { return a.top < b.top; });
    std::size_t cover = 0;
    m_acrossUntil = INT64_MIN;
    const auto width = static_cast<std::size_t>(m_image.width());
    const std::size_t bands = edges.empty() ? 0 : edges.size() - 1;
    if (mends) mends = m_kept.Begin(m_ops, bands, m_image.width(), m_image.height());
    if (!mends) m_model.resize(width);
    for (std::size_t band = 0; band + 1 < edges.size(); ++band) {
        const int64_t first = edges[band];
        const int64_t end = edges[band + 1];
        // Rows above the band with horizontal lines alone.
        for (; span != spansEnd && span->y < first;) PaintSpans(span->y, span, spansEnd, none, 0);
        const bool filled =
            m_held.fill && first >= m_held.fill->first.top && first < m_held.fill->first.bottom;
        const int64_t left = filled ? m_held.fill->first.left : 0;
        const int64_t right = filled ? m_held.fill->first.right : 0;
        QRgb* const model = mends ? m_kept.Band(band) : m_model.data();
        crossing.clear();
        outside.clear();
        uint64_t latest = 0;
        for (const Column& column : m_held.columns) {
            if (first < column.top || first > column.bottom) continue;
            crossing.push_back(&column);
            latest = std::max(latest, column.order);
            if (column.x < left || column.x >= right) outside.push_back(&column);
        }
        if (filled) {
            FillPixels(model + left, right - left, m_held.fill->second);
            for (const Column* column : crossing) {
                if (column->x >= left && column->x < right) model[column->x] = column->color;
            }
        }
        for (int64_t y = first; y < end; ++y) {
            QRgb* row = Row(y);
            if (span == spansEnd || span->y != y) {
                // Where the last batch left this background, the row holds
                // it but where that batch drew over it.
                if (filled && mends) {
                    m_kept.LeaveRow(y, band);
                } else if (filled) {
                    CopyBackground(row, model, left, right, y, cover);
                }
                for (const Column* column : outside) row[column->x] = column->color;
                continue;
            }
            // A row with horizontal lines that the last batch left as it is
            // now holds its background whole.
            if (mends && m_kept.RowUntouched(y)) {
                while (span != spansEnd && span->y == y) ++span;
                continue;
            }
            // A row that one line crosses from edge to edge of the fill
            // takes no copy.
            const bool covered = span->left <= left && span->right + 1 >= right &&
                                 (span + 1 == spansEnd || span[1].y != y);
            if (filled && !covered) CopyBackground(row, model, left, right, y, cover);
            for (const Column* column : outside) row[column->x] = column->color;
            PaintSpans(y, span, spansEnd, crossing, latest);
        }
    }
    while (span != spansEnd) PaintSpans(span->y, span, spansEnd, none, 0);
    if (mends) m_kept.Mend(m_bits, m_stride, m_held.fill->first);
    finish();
}

void RasterSurface::Impl::Rectangle(int64_t x1, int64_t y1, int64_t x2, int64_t y2) {
    if (!Holding()) Flush();
    if (x2 < x1) std::swap(x1, x2);
    if (y2 < y1) std::swap(y1, y2);
    if (x2 == x1 || y2 == y1) return;
    // The outline goes on top of the fill: in a batch both wait their turn,
    // else neither waits.
    const Rect r = Intersect({x1, y1, x2, y2}, PaintBox());
    if (Holding()) {
        HoldFill(r, ToQRgb(m_brush));
    } else {
        Fill(r, ToQRgb(m_brush));
    }
    // The outline stays inside the right and bottom edges.
    const QRgb color = ToQRgb(m_pen.color);
    AxisLine(x1, y1, x2 - 1, y1, color, false);
    AxisLine(x2 - 1, y1, x2 - 1, y2 - 1, color, false);
    AxisLine(x2 - 1, y2 - 1, x1, y2 - 1, color, false);
    AxisLine(x1, y2 - 1, x1, y1, color, false);
}

const RasterSurface::Impl::TextMetrics& RasterSurface::Impl::Metrics() {
    if (!m_metrics) {
        const QFont font = SheetQFont(m_font);
        const QFontMetrics metrics(font);
        m_metrics = TextMetrics{font, metrics.ascent(), std::max(1, metrics.height())};
        m_glyphs.SetFont(font);
    }
    return *m_metrics;
}

void RasterSurface::Impl::TextOut(int64_t x, int64_t y, std::string_view utf8) {
    if (utf8.empty()) return;
    const Rect box = PaintBox();
    const TextMetrics& metrics = Metrics();
    // A row wholly above, below or right of the box costs no layout.
    if (box.Empty() || y >= box.bottom || SaturatingAdd(y, metrics.height) <= box.top ||
        x >= box.right) {
        return;
    }
    if (!Holding()) Flush();

    // The cell's name, in a buffer kept from text to text.
    std::string& key = m_key;
    key.assign(utf8);
    key += '\x1f';
    key.append(reinterpret_cast<const char*>(&m_brush), sizeof m_brush);
    auto found = m_textCells.find(key);
    GlyphText::Layout layout;
    if (found == m_textCells.end()) {
        layout = m_glyphs.Lay(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
        layout.width = std::max(1, layout.width);
    }
    const int width = found != m_textCells.end() ? found->second.layout.width : layout.width;
    // Only the part of the cell inside the box is rendered, and kept for the
    // next redraw: a text thousands of pixels wide costs what shows of it,
    // and one wholly left of the box leaves nothing behind.
    const Rect visible = Intersect({x, y, SaturatingAdd(x, width), y + metrics.height}, box);
    if (visible.Empty()) return;
    const Rect part{visible.left - x, visible.top - y, visible.right - x, visible.bottom - y};
    if (found == m_textCells.end()) {
        if (m_textCells.size() >= kMaxTextCells || !RoomFor(LayoutBytes(key, layout), nullptr)) {
            m_textCells.clear();
            m_cachedBytes = 0;
        }
        found = m_textCells.emplace(key, TextCell{std::move(layout), {}, 0}).first;
        m_cachedBytes += BytesOf(*found);
    }
    TextCell& cell = found->second;
    cell.drawn = m_redraw;
    const QRgb brush = ToQRgb(m_brush);
    const auto show = [&](const QImage& image,
                          const std::shared_ptr<const std::vector<uint32_t>>& runs) {
        if (Holding()) {
            HeldOp& op = m_ops.emplace_back();
            op.kind = HeldOp::Kind::Text;
            op.box = visible;
            op.color = brush;
            op.image = image;
            op.runs = runs;
            return;
        }
        m_bits = m_image.bits();
        m_stride = m_image.bytesPerLine();
        ShowText(image, runs.get(), visible, brush);
    };
    const auto pieceOf = [&] {
        return std::find_if(cell.pieces.begin(), cell.pieces.end(),
                            [&](const Piece& piece) { return piece.part == part; });
    };
    auto kept = pieceOf();
    if (kept != cell.pieces.end() && !kept->image.isNull()) {
        kept->drawn = m_redraw;
        show(kept->image, kept->runs);
        return;
    }
    const bool shownBefore = kept != cell.pieces.end() && kept->drawn != m_redraw;
    if (kept != cell.pieces.end()) kept->drawn = m_redraw;
    const QColor ink = ToQColor(ColorOfColorValue(m_font.color));
    const bool decorated = m_font.underline || m_font.strikeOut;
    // A piece is kept while it fits under the bound beside the others; one
    // that does not goes straight onto the image, glyph by glyph. A large
    // text is kept once a later redraw shows it again, so that a first paint
    // (after a change of font, say) costs no more than drawing it.
    const bool large = part.Width() * part.Height() > kLargeTextPixels;
    // The runs of a large piece take at most two numbers for every
    // kRunGap + 1 columns, and one a row.
    const auto area = static_cast<std::size_t>(part.Width() * part.Height());
    const std::size_t bytes = area * sizeof(QRgb) + sizeof(Piece) +
                              (large ? area / 2 + static_cast<std::size_t>(part.Height()) * 12 : 0);
    const bool room = (shownBefore || !large || decorated) && RoomFor(bytes, &cell);
    kept = pieceOf();  // the stale pieces may have gone
    if (!room && !decorated) {
        HeldOp glyphs;
        glyphs.kind = HeldOp::Kind::Glyphs;
        glyphs.box = visible;
        glyphs.color = brush;
        glyphs.layout = cell.layout;
        glyphs.x = static_cast<int>(x);
        glyphs.y = static_cast<int>(y);
        glyphs.ink = ink.rgb();
        if (Holding()) {
            m_ops.push_back(std::move(glyphs));
        } else {
            WriteGlyphs(glyphs, visible);
        }
        if (kept == cell.pieces.end() && large) {
            cell.pieces.push_back({part, {}, m_redraw, {}});
            m_cachedBytes += PieceBytes(cell.pieces.back());
        }
        return;
    }
    QImage image(static_cast<int>(part.Width()), static_cast<int>(part.Height()),
                 QImage::Format_RGB32);
    image.fill(ToQColor(m_brush));
    // The text's top-left corner in the piece.
    const int originX = static_cast<int>(-part.left);
    const int originY = static_cast<int>(-part.top);
    if (decorated) {
        // The decorations are the painter's to draw.
        QPainter painter(&image);
        painter.setFont(metrics.font);
        painter.setPen(ink);
        painter.drawText(QPointF(originX, originY + metrics.ascent),
                         QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
    } else {
        m_glyphs.Draw(cell.layout, image, image.rect(), originX, originY, ink.rgb());
    }
    std::shared_ptr<const std::vector<uint32_t>> runs;
    if (large && room) runs = std::make_shared<const std::vector<uint32_t>>(InkRuns(image, brush));
    show(image, runs);
    if (!room) return;
    if (kept == cell.pieces.end()) {
        cell.pieces.push_back({part, std::move(image), m_redraw, std::move(runs)});
        m_cachedBytes += PieceBytes(cell.pieces.back());
    } else {
        kept->image = std::move(image);
        kept->runs = std::move(runs);
        m_cachedBytes += static_cast<std::size_t>(kept->image.sizeInBytes()) +
                         (kept->runs ? kept->runs->size() * sizeof(uint32_t) : 0);
    }
}

RasterSurface::RasterSurface(QImage& image) : m_impl(std::make_unique<Impl>(image)) {}

RasterSurface::~RasterSurface() = default;

void RasterSurface::BeginBatch() {
    if (m_impl->m_batches++ == 0) {
        ++m_impl->m_redraw;
        m_impl->m_batchImage = {0, 0, m_impl->m_image.width(), m_impl->m_image.height()};
        m_impl->m_batchBox = Intersect(m_impl->m_clip, m_impl->m_batchImage);
    }
}

void RasterSurface::EndBatch() {
    if (--m_impl->m_batches == 0) m_impl->Flush();
}

std::size_t RasterSurface::CachedBytes() const {
    return m_impl->m_cachedBytes + m_impl->m_glyphs.Bytes();
}

void RasterSurface::SetFont(const SheetFont& font) { m_impl->SetFont(font); }

const SheetFont& RasterSurface::GetFont() const { return m_impl->m_font; }

void RasterSurface::SetClipRect(const Rect& clip) { m_impl->SetClip(clip); }

void RasterSurface::ResetClip() { m_impl->ResetClip(); }

Rect RasterSurface::ClipRect() const { return m_impl->m_clip; }

int RasterSurface::AreaWidth() const { return m_impl->m_image.width(); }

int RasterSurface::AreaHeight() const { return m_impl->m_image.height(); }

FormatMemo* RasterSurface::KeptTexts() { return &m_impl->m_texts; }

FontMetrics RasterSurface::Font() const { return {m_impl->m_font.size, m_impl->m_font.height}; }

void RasterSurface::SetPen(const Pen& pen) { m_impl->m_pen = pen; }

void RasterSurface::SetBrush(const Color& color) { m_impl->m_brush = color; }

void RasterSurface::FillRect(const Rect& rect) { m_impl->FillRect(rect); }

void RasterSurface::MoveTo(int64_t x, int64_t y) {
    m_impl->m_x = x;
    m_impl->m_y = y;
}

void RasterSurface::LineTo(int64_t x, int64_t y) { m_impl->LineTo(x, y); }

void RasterSurface::Rectangle(int64_t x1, int64_t y1, int64_t x2, int64_t y2) {
    m_impl->Rectangle(x1, y1, x2, y2);
}

void RasterSurface::TextOut(int64_t x, int64_t y, std::string_view utf8) {
    m_impl->TextOut(x, y, utf8);
}

}  // namespace tandem
