#include "RasterSurface.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cstring>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "FontSubstitutes.h"
#include "GlyphText.h"
#include "LineSteps.h"
#include "LineWriter.h"
#include "QtColor.h"

namespace tandem {

namespace {

constexpr std::size_t kMaxTextCells = 2000;
// Cells held at once: their pixels and names, a few MB.
constexpr std::size_t kMaxCachedBytes = std::size_t{4} << 20;
// A text showing more than this many pixels is not kept as a cell.
constexpr int64_t kMaxCellPixels = 16384;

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
    // A text's rendered part: `part` of its cell, relative to its top-left.
    struct TextCell {
        GlyphText::Layout layout;
        Rect part;
        QImage image;
    };

    struct Column {
        int64_t x;
        int64_t top;  // both rows painted
        int64_t bottom;
        QRgb color;
    };

    explicit Impl(QImage& image) : m_image(image) { ResetClip(); }

    static std::size_t BytesOf(const std::pair<const std::string, TextCell>& cell);
    void ResetClip();
    void SetFont(const SheetFont& font);
    Rect PaintBox() const;  // the clip rectangle within the image
    const TextMetrics& Metrics();
    QRgb* Row(int64_t y) { return reinterpret_cast<QRgb*>(m_bits + y * m_stride); }
    // Writes what a batch holds back.
    void Flush();
    void Fill(const Rect& r, QRgb color);  // `r` within the image
    void FillRect(const Rect& rect);
    void LineTo(int64_t x, int64_t y);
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
    std::size_t m_cachedBytes = 0;
    int m_batches = 0;
    std::optional<std::pair<Rect, QRgb>> m_heldFill;
    std::vector<Column> m_heldColumns;
    uchar* m_bits = nullptr;  // the image's pixels while painting
    qsizetype m_stride = 0;
};

// What a cell costs: its pixels, its name, its glyphs' places and its record.
std::size_t RasterSurface::Impl::BytesOf(const std::pair<const std::string, TextCell>& cell) {
    std::size_t glyphs = 0;
    for (const QGlyphRun& run : cell.second.layout.runs) {
        glyphs += static_cast<std::size_t>(run.glyphIndexes().size()) *
                  (sizeof(quint32) + sizeof(QPointF));
    }
    return static_cast<std::size_t>(cell.second.image.sizeInBytes()) + cell.first.size() + glyphs +
           sizeof(TextCell);
}

void RasterSurface::Impl::ResetClip() { m_clip = {0, 0, m_image.width(), m_image.height()}; }

void RasterSurface::Impl::SetFont(const SheetFont& font) {
    if (font == m_font) return;
    m_font = font;
    m_textCells.clear();
    m_cachedBytes = 0;
    m_metrics.reset();
}

Rect RasterSurface::Impl::PaintBox() const {
    return Intersect(m_clip, {0, 0, m_image.width(), m_image.height()});
}

void RasterSurface::Impl::FillRect(const Rect& rect) {
    Flush();
    const Rect r = Intersect(rect, PaintBox());
    const QRgb color = ToQRgb(m_brush);
    if (m_batches > 0) {
        m_heldFill.emplace(r, color);
    } else {
        Fill(r, color);
    }
}

void RasterSurface::Impl::Fill(const Rect& r, QRgb color) {
    m_bits = m_image.bits();
    m_stride = m_image.bytesPerLine();
    for (int64_t y = r.top; y < r.bottom; ++y) std::fill(Row(y) + r.left, Row(y) + r.right, color);
}

void RasterSurface::Impl::LineTo(int64_t x, int64_t y) {
    const LineSteps steps(m_x, m_y, x, y, PaintBox());
    const uint64_t last = steps.Empty() ? 0 : steps.Count() - 1;
    if (m_batches > 0 && m_pen.style == PenStyle::Solid && !steps.Empty() &&
        steps.X(0) == steps.X(last)) {
        m_heldColumns.push_back({steps.X(0), std::min(steps.Y(0), steps.Y(last)),
                                 std::max(steps.Y(0), steps.Y(last)), ToQRgb(m_pen.color)});
    } else {
        Flush();
        LineWriter(m_image, PaintBox()).Draw(steps, m_pen, m_brush);
    }
    m_x = x;
    m_y = y;
}

void RasterSurface::Impl::Flush() {
    if (!m_heldFill && m_heldColumns.empty()) return;
    m_bits = m_image.bits();
    m_stride = m_image.bytesPerLine();
    // The rows split into bands in which the same lines cross; each band's
    // first row is drawn (the fill, then each line in the order it was
    // drawn) and the rest of the band copies what the fill covers of it.
    std::vector<int64_t> edges;
    if (m_heldFill) {
        edges.push_back(m_heldFill->first.top);
        edges.push_back(m_heldFill->first.bottom);
    }
    for (const Column& column : m_heldColumns) {
        edges.push_back(column.top);
        edges.push_back(column.bottom + 1);
    }
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    std::vector<const Column*> crossing;  // the lines across the band, in order
    std::vector<const Column*> outside;   // those of them the fill does not hold
    for (std::size_t band = 0; band + 1 < edges.size(); ++band) {
        const int64_t first = edges[band];
        const int64_t end = edges[band + 1];
        const bool filled =
            m_heldFill && first >= m_heldFill->first.top && first < m_heldFill->first.bottom;
        const int64_t left = filled ? m_heldFill->first.left : 0;
        const int64_t right = filled ? m_heldFill->first.right : 0;
        crossing.clear();
        outside.clear();
        for (const Column& column : m_heldColumns) {
            if (first < column.top || first > column.bottom) continue;
            crossing.push_back(&column);
            if (column.x < left || column.x >= right) outside.push_back(&column);
        }
        QRgb* const model = Row(first);
        if (filled) std::fill(model + left, model + right, m_heldFill->second);
        for (const Column* column : crossing) model[column->x] = column->color;
        for (int64_t y = first + 1; y < end; ++y) {
            QRgb* row = Row(y);
            if (filled) {
                std::memcpy(row + left, model + left,
                            static_cast<std::size_t>(right - left) * sizeof(QRgb));
            }
            for (const Column* column : outside) row[column->x] = column->color;
        }
    }
    m_heldFill.reset();
    m_heldColumns.clear();
}

void RasterSurface::Impl::Rectangle(int64_t x1, int64_t y1, int64_t x2, int64_t y2) {
    Flush();
    if (x2 < x1) std::swap(x1, x2);
    if (y2 < y1) std::swap(y1, y2);
    if (x2 == x1 || y2 == y1) return;
    // The outline goes on top of the fill: neither waits.
    Fill(Intersect({x1, y1, x2, y2}, PaintBox()), ToQRgb(m_brush));
    // The outline stays inside the right and bottom edges.
    LineWriter lines(m_image, PaintBox());
    const Pen pen{m_pen.color, PenStyle::Solid};
    lines.Draw(x1, y1, x2 - 1, y1, pen, m_brush);
    lines.Draw(x2 - 1, y1, x2 - 1, y2 - 1, pen, m_brush);
    lines.Draw(x2 - 1, y2 - 1, x1, y2 - 1, pen, m_brush);
    lines.Draw(x1, y2 - 1, x1, y1, pen, m_brush);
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
    Flush();

    std::string key(utf8);
    key += '\x1f';
    key.append(reinterpret_cast<const char*>(&m_brush), sizeof m_brush);
    auto found = m_textCells.find(key);
    GlyphText::Layout layout;
    if (found != m_textCells.end()) {
        layout = found->second.layout;
    } else {
        layout = m_glyphs.Lay(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
        layout.width = std::max(1, layout.width);
    }
    // Only the part of the cell inside the box is rendered, and kept for the
    // next redraw: a text thousands of pixels wide costs what shows of it,
    // and one wholly left of the box leaves nothing behind.
    const Rect visible = Intersect({x, y, SaturatingAdd(x, layout.width), y + metrics.height}, box);
    if (visible.Empty()) return;
    const Rect part{visible.left - x, visible.top - y, visible.right - x, visible.bottom - y};
    if (found == m_textCells.end()) {
        if (m_textCells.size() >= kMaxTextCells) {
            m_textCells.clear();
            m_cachedBytes = 0;
        }
        found = m_textCells.emplace(std::move(key), TextCell{std::move(layout), {}, {}}).first;
        m_cachedBytes += BytesOf(*found);
    }
    TextCell& cell = found->second;
    const QColor ink = ToQColor(ColorOfColorValue(m_font.color));
    const bool decorated = m_font.underline || m_font.strikeOut;
    if (!decorated && part.Width() * part.Height() > kMaxCellPixels) {
        // A large text goes straight onto the image: its glyphs are kept,
        // and copying a cell would cost as much as laying them again.
        cell.image = QImage();
        Fill(visible, ToQRgb(m_brush));
        m_glyphs.Draw(cell.layout, m_image,
                      QRect(static_cast<int>(visible.left), static_cast<int>(visible.top),
                            static_cast<int>(visible.Width()), static_cast<int>(visible.Height())),
                      static_cast<int>(x), static_cast<int>(y), ink.rgb());
        return;
    }
    if (cell.image.isNull() || cell.part != part) {
        m_cachedBytes -= static_cast<std::size_t>(cell.image.sizeInBytes());
        cell.image = QImage(static_cast<int>(part.Width()), static_cast<int>(part.Height()),
                            QImage::Format_RGB32);
        cell.image.fill(ToQColor(m_brush));
        cell.part = part;
        m_cachedBytes += static_cast<std::size_t>(cell.image.sizeInBytes());
        // The text's top-left corner in the cell.
        const int originX = static_cast<int>(-part.left);
        const int originY = static_cast<int>(-part.top);
        if (decorated) {
            // The decorations are the painter's to draw.
            QPainter painter(&cell.image);
            painter.setFont(metrics.font);
            painter.setPen(ink);
            painter.drawText(QPointF(originX, originY + metrics.ascent),
                             QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
        } else {
            m_glyphs.Draw(cell.layout, cell.image, cell.image.rect(), originX, originY, ink.rgb());
        }
    }
    m_bits = m_image.bits();
    m_stride = m_image.bytesPerLine();
    const std::size_t bytes = static_cast<std::size_t>(part.Width()) * sizeof(QRgb);
    for (int row = 0; row < cell.image.height(); ++row) {
        std::memcpy(Row(visible.top + row) + visible.left, cell.image.constScanLine(row), bytes);
    }
    // Over the bound the other cells go, and a cell larger than the bound
    // by itself is not kept either.
    if (m_cachedBytes > kMaxCachedBytes) {
        for (auto it = m_textCells.begin(); it != m_textCells.end();) {
            if (it == found) {
                ++it;
                continue;
            }
            m_cachedBytes -= BytesOf(*it);
            it = m_textCells.erase(it);
        }
        if (m_cachedBytes > kMaxCachedBytes) {
            m_textCells.clear();
            m_cachedBytes = 0;
        }
    }
}

RasterSurface::RasterSurface(QImage& image) : m_impl(std::make_unique<Impl>(image)) {}

RasterSurface::~RasterSurface() = default;

void RasterSurface::BeginBatch() { ++m_impl->m_batches; }

void RasterSurface::EndBatch() {
    if (--m_impl->m_batches == 0) m_impl->Flush();
}

std::size_t RasterSurface::CachedBytes() const {
    return m_impl->m_cachedBytes + m_impl->m_glyphs.Bytes();
}

void RasterSurface::SetFont(const SheetFont& font) { m_impl->SetFont(font); }

const SheetFont& RasterSurface::GetFont() const { return m_impl->m_font; }

void RasterSurface::SetClipRect(const Rect& clip) { m_impl->m_clip = clip; }

void RasterSurface::ResetClip() { m_impl->ResetClip(); }

Rect RasterSurface::ClipRect() const { return m_impl->m_clip; }

int RasterSurface::AreaWidth() const { return m_impl->m_image.width(); }

int RasterSurface::AreaHeight() const { return m_impl->m_image.height(); }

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
