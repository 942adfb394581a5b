#pragma once
// Texts put together from glyph images. The font engine rasterizes each
// glyph of a face once, with the face's own hinting and antialiasing, and the
// image is kept; a text is laid out once, and its cell is the brush colour
// with each glyph's coverage laid over it in the ink. A font of hundreds of
// points then costs its distinct letters once, where drawing each text
// would fill every glyph's outline every time. The glyphs kept are bounded
// in bytes.

#include <QFont>
#include <QGlyphRun>
#include <QImage>
#include <QList>
#include <QRawFont>
#include <QRect>
#include <QString>
#include <cstddef>
#include <deque>
#include <unordered_map>
#include <utility>

namespace tandem {

class GlyphText final {
  public:
    // A text as laid out: its glyphs and its advance in pixels.
    struct Layout {
        QList<QGlyphRun> runs;
        int width = 0;
    };

    void SetFont(const QFont& font);
    Layout Lay(const QString& text) const;
    // Lays the glyphs over `target` in `ink`, the text's top-left corner (its
    // line's, the baseline an ascent below) at (originX, originY); nothing
    // outside `clip`, which lies within the target, is touched.
    void Draw(const Layout& layout, QImage& target, const QRect& clip, int originX, int originY,
              QRgb ink);
    std::size_t Bytes() const { return m_bytes; }

  private:
    struct Glyph {
        QImage coverage;  // Alpha8
        int left;         // from the pen position
        int top;          // from the baseline, upward negative
    };
    using Glyphs = std::unordered_map<quint32, Glyph>;
    Glyphs& GlyphsOf(const QRawFont& font);
    const Glyph& GlyphOf(const QRawFont& font, Glyphs& glyphs, quint32 index);

    QFont m_font;
    QRawFont m_raw;  // the face the font resolves to
    // By face (the sheet's, and any that stands in for a character it
    // lacks), then by glyph.
    std::deque<std::pair<QRawFont, Glyphs>> m_faces;
    std::size_t m_bytes = 0;
};

}  // namespace tandem
