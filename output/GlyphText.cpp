#include "GlyphText.h"

#include <QRawFont>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tandem {

namespace {

// Glyphs kept at once: a few MB.
constexpr std::size_t kMaxGlyphBytes = std::size_t{2} << 20;

// `ink` over `under` at coverage a (0..255), each channel rounded: red and
// blue in one word, green in another.
QRgb Blend(QRgb under, QRgb ink, uint32_t a) {
    const uint32_t na = 255 - a;
    uint32_t rb = (under & 0xFF00FF) * na + (ink & 0xFF00FF) * a + 0x800080;
    rb = ((rb + ((rb >> 8) & 0xFF00FF)) >> 8) & 0xFF00FF;
    uint32_t g = (under & 0x00FF00) * na + (ink & 0x00FF00) * a + 0x008000;
    g = ((g + ((g >> 8) & 0x00FF00)) >> 8) & 0x00FF00;
    return 0xFF000000 | rb | g;
}

// `ink` over `count` pixels at their coverages. No coverage leaves a pixel
// as it was, full coverage makes it the ink; four pixels at a time in 16-bit
// lanes where the processor has them (every x86-64 does).
void BlendRow(QRgb* pixels, const uchar* alpha, int count, QRgb ink) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i full = _mm_set1_epi16(255);
    const __m128i half = _mm_set1_epi16(128);
    const __m128i inks = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(ink)), zero);
    for (; i + 4 <= count; i += 4) {
        uint32_t four = 0;
        std::memcpy(&four, alpha + i, sizeof four);
        if (four == 0) continue;
        const __m128i a16 = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(four)), zero);
        const __m128i pairs = _mm_unpacklo_epi16(a16, a16);
        const __m128i aLow = _mm_unpacklo_epi32(pairs, pairs);   // pixels 0, 1
        const __m128i aHigh = _mm_unpackhi_epi32(pairs, pairs);  // pixels 2, 3
        const __m128i under = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels + i));
        const auto mix = [&](__m128i u, __m128i a) {
            __m128i t = _mm_add_epi16(_mm_mullo_epi16(u, _mm_sub_epi16(full, a)),
                                      _mm_add_epi16(_mm_mullo_epi16(inks, a), half));
            return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
        };
        const __m128i low = mix(_mm_unpacklo_epi8(under, zero), aLow);
        const __m128i high = mix(_mm_unpackhi_epi8(under, zero), aHigh);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(pixels + i), _mm_packus_epi16(low, high));
    }
#endif
    for (; i < count; ++i) pixels[i] = Blend(pixels[i], ink, alpha[i]);
}

}  // namespace

void GlyphText::SetFont(const QFont& font) {
    if (font == m_font && m_raw.isValid()) return;
    m_font = font;
    m_raw = QRawFont::fromFont(font);
    m_faces.clear();
    m_bytes = 0;
}

GlyphText::Layout GlyphText::Lay(const QString& text) const {
    // A text the face holds every character of is set glyph after glyph,
    // kerned; anything else takes the full text layout.
    if (m_raw.isValid()) {
        QList<quint32> indexes = m_raw.glyphIndexesForString(text);
        if (!indexes.contains(0u)) {
            const QList<QPointF> advances =
                m_raw.advancesForGlyphIndexes(indexes, QRawFont::KernedAdvances);
            QList<QPointF> positions;
            positions.reserve(indexes.size());
            QPointF pen(0, m_raw.ascent());
            for (const QPointF& advance : advances) {
                positions << pen;
                pen.rx() += advance.x();
            }
            QGlyphRun run;
            run.setRawFont(m_raw);
            run.setGlyphIndexes(indexes);
            run.setPositions(positions);
            return {{run}, static_cast<int>(std::lround(pen.x()))};
        }
    }
    QTextLayout layout(text, m_font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setNumColumns(static_cast<int>(text.size()));
    layout.endLayout();
    return {line.glyphRuns(), static_cast<int>(std::lround(line.horizontalAdvance()))};
}

GlyphText::Glyphs& GlyphText::GlyphsOf(const QRawFont& font) {
    // Faces are told apart as fonts are (one engine, one face at a size);
    // there are one or two.
    for (auto& [face, glyphs] : m_faces) {
        if (face == font) return glyphs;
    }
    return m_faces.emplace_back(font, Glyphs()).second;
}

const GlyphText::Glyph& GlyphText::GlyphOf(const QRawFont& font, Glyphs& glyphs, quint32 index) {
    const auto found = glyphs.find(index);
    if (found != glyphs.end()) return found->second;
    QImage coverage = font.alphaMapForGlyph(index, QRawFont::PixelAntialiasing);
    if (coverage.format() != QImage::Format_Alpha8) {
        coverage = coverage.convertToFormat(QImage::Format_Alpha8);
    }
    const QRectF box = font.boundingRect(index);
    m_bytes += static_cast<std::size_t>(coverage.sizeInBytes()) + sizeof(Glyph) + sizeof(index);
    return glyphs
        .emplace(index, Glyph{coverage, static_cast<int>(box.x()), static_cast<int>(box.y())})
        .first->second;
}

void GlyphText::Draw(const Layout& layout, QImage& target, const QRect& clip, int originX,
                     int originY, QRgb ink) {
    // Over the bound, the glyphs kept go, before this text takes its own.
    if (m_bytes > kMaxGlyphBytes) {
        m_faces.clear();
        m_bytes = 0;
    }
    const int clipLeft = clip.left();
    const int clipTop = clip.top();
    const int clipRight = clip.left() + clip.width();
    const int clipBottom = clip.top() + clip.height();
    uchar* const bits = target.bits();
    const qsizetype stride = target.bytesPerLine();
    for (const QGlyphRun& run : layout.runs) {
        const QRawFont font = run.rawFont();
        // Characters no face can show (controls, say) come in runs without
        // a font: there is nothing to draw of them.
        if (!font.isValid()) continue;
        Glyphs& glyphs = GlyphsOf(font);
        const QList<quint32> indexes = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < indexes.size(); ++i) {
            const int penX = originX + static_cast<int>(std::lround(positions[i].x()));
            // Glyphs right of the clip are not rasterized.
            if (penX > clipRight) break;
            const Glyph& glyph = GlyphOf(font, glyphs, indexes[i]);
            const int left = penX + glyph.left;
            const int top = originY + static_cast<int>(std::lround(positions[i].y())) + glyph.top;
            const QImage& coverage = glyph.coverage;
            const uchar* const alphaBits = coverage.constBits();
            const qsizetype alphaStride = coverage.bytesPerLine();
            const int fromX = std::max(0, clipLeft - left);
            const int toX = std::min(coverage.width(), clipRight - left);
            const int rows = std::min(coverage.height(), clipBottom - top);
            for (int row = std::max(0, clipTop - top); row < rows; ++row) {
                const uchar* alpha = alphaBits + row * alphaStride;
                auto* pixels = reinterpret_cast<QRgb*>(bits + (top + row) * stride) + left;
                BlendRow(pixels + fromX, alpha + fromX, toX - fromX, ink);
            }
        }
    }
}

}  // namespace tandem
