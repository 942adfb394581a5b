#include "vector/VectorSurface.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QLineF>
#include <QPen>
#include <QRectF>
#include <algorithm>
#include <cmath>
#include <span>

#include "LineSteps.h"
#include "font/FontSubstitutes.h"
#include "font/QtColor.h"
#include "raster/LineWriter.h"

namespace tandem {

namespace {

// The face that stands in for the requested one is named in the file, so a
// viewer draws the texts with the metrics they were placed by.
QFont FileFont(const SheetFont& font) {
    QFont q = SheetQFont(font);
    q.setFamily(QFontInfo(q).family());
    return q;
}

// A character of the Basic Multilingual Plane that XML 1.0 can hold; every
// character past that plane it can, written as a surrogate pair.
bool IsXmlCharacter(char16_t c) {
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) ||
           (c >= 0xE000 && c <= 0xFFFD);
}

}  // namespace

QString XmlCharacters(const QString& text) {
    QString kept;
    kept.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            kept += c;
            kept += text[++i];
        } else {
            kept += IsXmlCharacter(c.unicode()) ? c : QChar(QChar::ReplacementCharacter);
        }
    }
    return kept;
}

VectorSurface::VectorSurface(QPainter& painter, int width, int height, TextCharacters characters)
    : m_painter(painter),
      m_width(width),
      m_height(height),
      m_clip{0, 0, width, height},
      m_characters(characters),
      m_qFont(FileFont(m_font)) {
    m_painter.setClipRect(QRectF(0, 0, width, height));
}

void VectorSurface::SetFont(const SheetFont& font) {
    m_font = font;
    m_qFont = FileFont(font);
}

void VectorSurface::FillRect(const Rect& rect) {
    const Rect r = Intersect(rect, m_clip);
    if (r.Empty()) return;
    m_painter.fillRect(QRectF(static_cast<double>(r.left), static_cast<double>(r.top),
                              static_cast<double>(r.Width()), static_cast<double>(r.Height())),
                       ToQColor(m_brush));
}

void VectorSurface::MoveTo(int64_t x, int64_t y) {
    m_x = x;
    m_y = y;
}

void VectorSurface::LineTo(int64_t x, int64_t y) {
    Stroke(m_x, m_y, x, y, m_pen);
    m_x = x;
    m_y = y;
}

void VectorSurface::Stroke(int64_t x0, int64_t y0, int64_t x1, int64_t y1, const Pen& pen) {
    const LineSteps steps(x0, y0, x1, y1, m_clip);
    if (steps.Empty()) return;
    const uint64_t last = steps.Count() - 1;
    // Through the centres of the first and last pixels the raster surface
    // would paint, each end reaching out half a step to the pixel's edge.
    const QPointF first(static_cast<double>(steps.X(0)) + 0.5,
                        static_cast<double>(steps.Y(0)) + 0.5);
    const QPointF end(static_cast<double>(steps.X(last)) + 0.5,
                      static_cast<double>(steps.Y(last)) + 0.5);
    QPointF step = (end - first) / static_cast<double>(std::max<uint64_t>(last, 1));
    if (last == 0) {
        // One pixel: a step along the way the line mostly runs.
        const double dx = static_cast<double>(x1) - static_cast<double>(x0);
        const double dy = static_cast<double>(y1) - static_cast<double>(y0);
        step = std::fabs(dx) >= std::fabs(dy) ? QPointF(dx > 0 ? 1 : -1, 0)
                                              : QPointF(0, dy > 0 ? 1 : -1);
    }
    const QLineF line(first - step / 2, end + step / 2);

    const std::span<const int> pattern = PenPattern(pen.style);
    if (pattern.empty()) {
        m_painter.setPen(QPen(ToQColor(pen.color), 1.0, Qt::SolidLine, Qt::FlatCap));
        m_painter.drawLine(line);
        return;
    }
    // The gaps take the brush colour: the whole line in it first, then the
    // pattern, its runs as long as the steps the raster surface counts.
    m_painter.setPen(QPen(ToQColor(m_brush), 1.0, Qt::SolidLine, Qt::FlatCap));
    m_painter.drawLine(line);
    const double stepLength = std::hypot(step.x(), step.y());
    QVector<qreal> dashes;
    uint64_t period = 0;
    for (const int run : pattern) {
        dashes << run * stepLength;
        period += static_cast<uint64_t>(run);
    }
    QPen patterned(ToQColor(pen.color), 1.0, Qt::CustomDashLine, Qt::FlatCap);
    patterned.setDashPattern(dashes);
    patterned.setDashOffset(static_cast<double>(steps.FirstStep() % period) * stepLength);
    m_painter.setPen(patterned);
    m_painter.drawLine(line);
}

void VectorSurface::Rectangle(int64_t x1, int64_t y1, int64_t x2, int64_t y2) {
    if (x2 < x1) std::swap(x1, x2);
    if (y2 < y1) std::swap(y1, y2);
    if (x2 == x1 || y2 == y1) return;
    FillRect({x1, y1, x2, y2});
    // The outline stays inside the right and bottom edges, as on the raster.
    const Pen pen{m_pen.color, PenStyle::Solid};
    Stroke(x1, y1, x2 - 1, y1, pen);
    Stroke(x2 - 1, y1, x2 - 1, y2 - 1, pen);
    Stroke(x2 - 1, y2 - 1, x1, y2 - 1, pen);
    Stroke(x1, y2 - 1, x1, y1, pen);
}

void VectorSurface::TextOut(int64_t x, int64_t y, std::string_view utf8) {
    if (utf8.empty()) return;
    const QFontMetricsF metrics(m_qFont);
    const double height = std::max(1.0, metrics.height());
    // Rows wholly outside the clip are left out: a far coordinate never
    // reaches the file.
    if (y >= m_clip.bottom || static_cast<double>(y) + height <= static_cast<double>(m_clip.top) ||
        x >= m_clip.right) {
        return;
    }
    QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    switch (m_characters) {
        case TextCharacters::Any:
            break;
        case TextCharacters::Xml:
            text = XmlCharacters(text);
            break;
    }
    const double width = metrics.horizontalAdvance(text);
    if (static_cast<double>(x) + width <= static_cast<double>(m_clip.left)) return;
    const double left = static_cast<double>(x);
    const double top = static_cast<double>(y);
    m_painter.fillRect(QRectF(left, top, width, height), ToQColor(m_brush));
    m_painter.setFont(m_qFont);
    m_painter.setPen(ToQColor(ColorOfColorValue(m_font.color)));
    m_painter.drawText(QPointF(left, top + metrics.ascent()), text);
}

}  // namespace tandem
