#include "RasterSurface.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cstring>

#include "FontSubstitutes.h"
#include "LineWriter.h"

namespace tandem {

namespace {

constexpr std::size_t kMaxTextCells = 2000;
// Cells held at once, in pixels: some 32 MB.
constexpr int64_t kMaxCachedPixels = int64_t{8} << 20;
QColor ToQColor(Color c) { return QColor(c.r, c.g, c.b); }

int64_t SaturatingAdd(int64_t a, int64_t b) {
    int64_t sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) return b > 0 ? INT64_MAX : INT64_MIN;
    return sum;
}

// The common part of two rectangles; an empty one lies at b's corner, so
// that no pointer is ever formed outside b.
Rect Intersect(const Rect& a, const Rect& b) {
    const Rect r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                 std::min(a.bottom, b.bottom)};
    if (r.right <= r.left || r.bottom <= r.top) return {b.left, b.top, b.left, b.top};
    return r;
}

bool IsEmpty(const Rect& r) { return r.right <= r.left || r.bottom <= r.top; }

}  // namespace

RasterSurface::RasterSurface(QImage& image) : m_image(image) { ResetClip(); }

void RasterSurface::ResetClip() { m_clip = {0, 0, m_image.width(), m_image.height()}; }

void RasterSurface::SetFont(const SheetFont& font) {
    if (font == m_font) return;
    m_font = font;
    m_textCells.clear();
    m_cachedPixels = 0;
    m_metrics.reset();
}

Rect RasterSurface::PaintBox() const {
    return Intersect(m_clip, {0, 0, m_image.width(), m_image.height()});
}

void RasterSurface::FillRect(const Rect& rect) {
    const Rect r = Intersect(rect, PaintBox());
    const QRgb color = qRgb(m_brush.r, m_brush.g, m_brush.b);
    for (int64_t y = r.top; y < r.bottom; ++y) {
        auto* line = reinterpret_cast<QRgb*>(m_image.scanLine(static_cast<int>(y)));
        std::fill(line + r.left, line + r.right, color);
    }
}

void RasterSurface::MoveTo(int64_t x, int64_t y) {
    m_x = x;
    m_y = y;
}

void RasterSurface::LineTo(int64_t x, int64_t y) {
    LineWriter(m_image, PaintBox()).Draw(m_x, m_y, x, y, m_pen, m_brush);
    m_x = x;
    m_y = y;
}

void RasterSurface::Rectangle(int64_t x1, int64_t y1, int64_t x2, int64_t y2) {
    if (x2 < x1) std::swap(x1, x2);
    if (y2 < y1) std::swap(y1, y2);
    if (x2 == x1 || y2 == y1) return;
    FillRect({x1, y1, x2, y2});
    // The outline stays inside the right and bottom edges.
    LineWriter lines(m_image, PaintBox());
    const Pen pen{m_pen.color, PenStyle::Solid};
    lines.Draw(x1, y1, x2 - 1, y1, pen, m_brush);
    lines.Draw(x2 - 1, y1, x2 - 1, y2 - 1, pen, m_brush);
    lines.Draw(x2 - 1, y2 - 1, x1, y2 - 1, pen, m_brush);
    lines.Draw(x1, y2 - 1, x1, y1, pen, m_brush);
}

const RasterSurface::TextMetrics& RasterSurface::Metrics() {
    if (!m_metrics) {
        const QFont font = SheetQFont(m_font);
        const QFontMetrics metrics(font);
        m_metrics = TextMetrics{font, metrics.ascent(), std::max(1, metrics.height())};
    }
    return *m_metrics;
}

void RasterSurface::TextOut(int64_t x, int64_t y, std::string_view utf8) {
    if (utf8.empty()) return;
    const Rect box = PaintBox();
    const TextMetrics& metrics = Metrics();
    // A row wholly above, below or right of the box costs no layout.
    if (IsEmpty(box) || y >= box.bottom || SaturatingAdd(y, metrics.height) <= box.top ||
        x >= box.right) {
        return;
    }

    std::string key(utf8);
    key += '\x1f';
    key.append(reinterpret_cast<const char*>(&m_brush), sizeof m_brush);
    auto found = m_textCells.find(key);
    if (found == m_textCells.end()) {
        if (m_textCells.size() >= kMaxTextCells || m_cachedPixels > kMaxCachedPixels) {
            m_textCells.clear();
            m_cachedPixels = 0;
        }
        const QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
        const int width = std::max(1, QFontMetrics(metrics.font).horizontalAdvance(text));
        found = m_textCells.emplace(std::move(key), TextCell{width, {}, {}}).first;
    }
    TextCell& cell = found->second;

    // Only the part of the cell inside the box is rendered, and kept for the
    // next redraw: a text thousands of pixels wide costs what shows of it.
    const Rect visible = Intersect({x, y, SaturatingAdd(x, cell.width), y + metrics.height}, box);
    if (IsEmpty(visible)) return;
    const Rect part{visible.left - x, visible.top - y, visible.right - x, visible.bottom - y};
    if (cell.image.isNull() || cell.part != part) {
        m_cachedPixels -= int64_t{cell.image.width()} * cell.image.height();
        cell.image = QImage(static_cast<int>(part.Width()), static_cast<int>(part.Height()),
                            QImage::Format_RGB32);
        cell.image.fill(ToQColor(m_brush));
        cell.part = part;
        m_cachedPixels += part.Width() * part.Height();
        const QString text =
            QString::fromUtf8(found->first.data(), static_cast<qsizetype>(utf8.size()));
        QPainter painter(&cell.image);
        painter.setFont(metrics.font);
        painter.setPen(ToQColor(DisplayColor(m_font.color)));
        painter.drawText(QPointF(static_cast<double>(-part.left),
                                 static_cast<double>(metrics.ascent - part.top)),
                         text);
    }
    const std::size_t bytes = static_cast<std::size_t>(part.Width()) * sizeof(QRgb);
    for (int row = 0; row < cell.image.height(); ++row) {
        auto* to = reinterpret_cast<QRgb*>(m_image.scanLine(static_cast<int>(visible.top) + row));
        std::memcpy(to + visible.left, cell.image.constScanLine(row), bytes);
    }
}

}  // namespace tandem
