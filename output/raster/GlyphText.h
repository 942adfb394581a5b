#pragma once
// Texts put together from glyph images, each glyph where QPainter would put
// it. A glyph's image is made once per face and kept; a text is laid out
// once, and its cell is the brush colour with each glyph's coverage laid
// over it in the ink. A font of hundreds of points then costs its distinct
// letters once, where drawing each text would fill every glyph's outline
// every time. The glyphs kept are bounded in bytes.
//
// Glyphs stand at their true advances. Up to Qt's largest cached glyph size
// a glyph is kept at each quarter-pixel phase it is drawn at, as QPainter
// draws it there, so the letters of a word are spaced and shaded as in any
// Qt program; larger glyphs, where a quarter of a pixel no longer shows,
// are kept once and stand at the nearest whole pixel.

#include <QFont>
#include <QGlyphRun>
#include <QImage>
#include <QList>
#include <QRawFont>
#include <QRect>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <unordered_map>
#include <vector>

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
    // A glyph's coverage is a rectangle of an Alpha8 image, which the glyphs
    // drawn together share.
    struct Glyph {
        QImage coverage;
        int x = 0;  // the rectangle in it
        int y = 0;
        int width = 0;
        int height = 0;
        int left = 0;  // from the whole pixel the pen stands in
        int top = 0;   // from the baseline, upward negative
    };
    // By glyph index and phase.
    using Glyphs = std::unordered_map<uint64_t, Glyph>;
    struct Face {
        QRawFont font;
        int phases;  // 4 (quarter pixels) or 1 (whole pixels)
        Glyphs glyphs;
    };
    // Where a glyph goes: the whole pixel of its pen, and the phase within.
    struct Place {
        int64_t pixel;
        uint64_t key;
        int y;
    };

    Face& FaceOf(const QRawFont& font);
    // Makes the images of `keys`, none of which `face` holds yet.
    void Rasterize(Face& face, const std::vector<uint64_t>& keys);
    // Drawn by QPainter at their phases, each in its box and `margin`
    // pixels more each way.
    void Capture(Face& face, const std::vector<uint64_t>& keys, int margin);
    void Keep(Face& face, uint64_t key, Glyph glyph);
    // Counts the bytes of an image glyphs hold.
    void Hold(const QImage& coverage);

    QFont m_font;
    QRawFont m_raw;  // the face the font resolves to
    // By face (the sheet's, and any that stands in for a character it
    // lacks), then by glyph.
    std::deque<Face> m_faces;
    std::size_t m_bytes = 0;
    std::vector<Place> m_places;  // of the run being drawn
    std::vector<uint64_t> m_missing;
    // Where glyphs are drawn to be kept; the same image each time, so that
    // QPainter sets up its engine for it once.
    QImage m_strip;
};

}  // namespace tandem
