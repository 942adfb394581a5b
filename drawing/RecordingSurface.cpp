/*
 * Turns each drawing call into a line of text appended to one list, in call order. SetPen and
 * SetBrush only store their value; the operation that needs it calls UsePen or UseBrush first, and
 * these append a line only when the value differs from the one last written. A change that no
 * operation uses therefore leaves no trace.
 */
#include "RecordingSurface.h"

#include <cstdio>

namespace tandem {

namespace {

std::string Hex(const Color& c) {
    // Room for '#', six hex digits and the closing NUL: kSilver, with 192 in each channel, gives
    // #c0c0c0.
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "#%02x%02x%02x", c.r, c.g, c.b);
    return buffer;
}

const char* StyleName(PenStyle style) {
    switch (style) {
        case PenStyle::Solid:
            return "solid";
        case PenStyle::Dot:
            return "dot";
        case PenStyle::DashDot:
            return "dashdot";
    }
    return "solid";
}

std::string Numbers(std::initializer_list<int64_t> values) {
    std::string text;
    for (const int64_t v : values) {
        text += ' ';
        text += std::to_string(v);
    }
    return text;
}

}  // namespace

RecordingSurface::RecordingSurface(int width, int height, FontMetrics font)
    : m_width(width), m_height(height), m_clip{0, 0, width, height}, m_font(font) {}

void RecordingSurface::UsePen() {
    // An empty m_writtenPen equals no pen, so the first use writes a line even for the default
    // pen.
    if (m_writtenPen != m_pen) {
        m_lines.push_back("pen " + Hex(m_pen.color) + " " + StyleName(m_pen.style));
        m_writtenPen = m_pen;
    }
}

void RecordingSurface::UseBrush() {
    if (m_writtenBrush != m_brush) {
        m_lines.push_back("brush " + Hex(m_brush));
        m_writtenBrush = m_brush;
    }
}

void RecordingSurface::FillRect(const Rect& r) {
    UseBrush();
    m_lines.push_back("fill" + Numbers({r.left, r.top, r.right, r.bottom}));
}

void RecordingSurface::MoveTo(int64_t x, int64_t y) {
    m_lines.push_back("moveto" + Numbers({x, y}));
}

void RecordingSurface::LineTo(int64_t x, int64_t y) {
    UsePen();
    m_lines.push_back("lineto" + Numbers({x, y}));
}

void RecordingSurface::Rectangle(int64_t x1, int64_t y1, int64_t x2, int64_t y2) {
    UsePen();
    UseBrush();
    m_lines.push_back("rect" + Numbers({x1, y1, x2, y2}));
}

void RecordingSurface::TextOut(int64_t x, int64_t y, std::string_view utf8) {
    UseBrush();
    m_lines.push_back("text" + Numbers({x, y}) + " " + std::string(utf8));
}

}  // namespace tandem
