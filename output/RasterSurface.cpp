#include "RasterSurface.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cstring>

#include "LineWriter.h"

namespace tandem {

namespace {

constexpr std::size_t kMaxTextCells = 2000;
// Texts are drawn no larger than this, whatever size a project file asks for.
constexpr int kMaxPixelSize = 400;

QColor ToQColor(Color c) { return QColor(c.r, c.g, c.b); }

QFont ToQFont(const SheetFont& font) {
    QFont q(QString::fromStdString(font.family));
    const int64_t pixels = std::llabs(int64_t{font.height});
    q.setPixelSize(static_cast<int>(std::clamp<int64_t>(pixels, 1, kMaxPixelSize)));
    q.setBold(font.bold);
    q.setItalic(font.italic);
    q.setUnderline(font.underline);
    q.setStrikeOut(font.strikeOut);
    return q;
}

Rect Intersect(const Rect& a, const Rect& b) {
    Rect r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
           std::min(a.bottom, b.bottom)};
    if (r.right < r.left) r.right = r.left;
    if (r.bottom < r.top) r.bottom = r.top;
    return r;
}

}  // namespace

RasterSurface::RasterSurface(QImage& image) : m_image(image) { ResetClip(); }

void RasterSurface::ResetClip() { m_clip = {0, 0, m_image.width(), m_image.height()}; }

void RasterSurface::SetFont(const SheetFont& font) {
    if (font == m_font) return;
    m_font = font;
    m_textCells.clear();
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
    if (x2 - x1 < 1 || y2 - y1 < 1) return;
    FillRect({x1, y1, x2, y2});
    // The outline stays inside the right and bottom edges.
    LineWriter lines(m_image, PaintBox());
    const Pen pen{m_pen.color, PenStyle::Solid};
    lines.Draw(x1, y1, x2 - 1, y1, pen, m_brush);
    lines.Draw(x2 - 1, y1, x2 - 1, y2 - 1, pen, m_brush);
    lines.Draw(x2 - 1, y2 - 1, x1, y2 - 1, pen, m_brush);
    lines.Draw(x1, y2 - 1, x1, y1, pen, m_brush);
}

const QImage& RasterSurface::TextCell(std::string_view utf8) {
    std::string key(utf8);
    key += '\x1f';
    key.append(reinterpret_cast<const char*>(&m_brush), sizeof m_brush);
    const auto found = m_textCells.find(key);
    if (found != m_textCells.end()) return found->second;
    if (m_textCells.size() >= kMaxTextCells) m_textCells.clear();

    const QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    const QFont font = ToQFont(m_font);
    const QFontMetrics metrics(font);
    const int width = std::max(1, metrics.horizontalAdvance(text));
    QImage cell(width, std::max(1, metrics.height()), QImage::Format_RGB32);
    cell.fill(ToQColor(m_brush));
    {
        QPainter painter(&cell);
        painter.setFont(font);
        painter.setPen(ToQColor(DisplayColor(m_font.color)));
        painter.drawText(0, metrics.ascent(), text);
    }
    return m_textCells.emplace(std::move(key), std::move(cell)).first->second;
}

void RasterSurface::TextOut(int64_t x, int64_t y, std::string_view utf8) {
    if (utf8.empty()) return;
    const QImage& cell = TextCell(utf8);
    const Rect r = Intersect({x, y, x + cell.width(), y + cell.height()}, PaintBox());
    const std::size_t bytes = static_cast<std::size_t>(r.right - r.left) * sizeof(QRgb);
    for (int64_t row = r.top; row < r.bottom; ++row) {
        const auto* from =
            reinterpret_cast<const QRgb*>(cell.constScanLine(static_cast<int>(row - y)));
        auto* to = reinterpret_cast<QRgb*>(m_image.scanLine(static_cast<int>(row)));
        if (bytes > 0) std::memcpy(to + r.left, from + (r.left - x), bytes);
    }
}

}  // namespace tandem
