#include "raster/GlyphText.h"

#include <QPainter>
#include <QRawFont>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>
#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace tandem {

namespace {

// Glyphs kept at once: a few MB.
constexpr std::size_t kMaxGlyphBytes = std::size_t{2} << 20;
// QPainter keeps glyphs rasterized at quarter-pixel phases up to this many
// pixels a font; larger ones it fills as outlines.
constexpr double kLargestPhasedPixels = 64;
constexpr int kPhases = 4;
// Room around a glyph drawn to be kept, beyond its bounding box: the
// box is the outline's, and the antialiased image may reach a pixel past it.
constexpr int kCaptureMargin = 1;

// x / 255 rounded as Qt's raster engine rounds it, for x up to 255 * 255.
uint32_t Div255(uint32_t x) { return (x + (x >> 8) + 0x80) >> 8; }

// `ink` over `under` at coverage a (0..255), each channel as QPainter blends
// a glyph: the ink's part and the part left of the pixel, each rounded.
QRgb Blend(QRgb under, QRgb ink, uint32_t a) {
    const uint32_t na = 255 - a;
    QRgb out = 0xFF000000;
    for (const int shift : {0, 8, 16}) {
        const uint32_t channel =
            Div255(((ink >> shift) & 0xFF) * a) + Div255(((under >> shift) & 0xFF) * na);
        out |= channel << shift;
    }
    return out;
}

#if defined(__x86_64__) && defined(__GNUC__)
#define TANDEM_BLEND_EIGHT 1
// (under (255 - a) + ink a) / 255 in 16-bit lanes, each product rounded as
// Blend rounds it; `black` leaves the ink's part out.
__attribute__((target("avx2"))) __m256i MixEight(__m256i under, __m256i a, __m256i inks,
                                                 bool black) {
    const __m256i half = _mm256_set1_epi16(128);
    __m256i t = _mm256_mullo_epi16(under, _mm256_sub_epi16(_mm256_set1_epi16(255), a));
    __m256i mixed =
        _mm256_srli_epi16(_mm256_add_epi16(_mm256_add_epi16(t, _mm256_srli_epi16(t, 8)), half), 8);
    if (black) return mixed;
    t = _mm256_mullo_epi16(inks, a);
    return _mm256_add_epi16(
        mixed,
        _mm256_srli_epi16(_mm256_add_epi16(_mm256_add_epi16(t, _mm256_srli_epi16(t, 8)), half), 8));
}

// BlendRow eight pixels at a time, on a processor with AVX2; returns how
// many pixels it did, a multiple of eight.
__attribute__((target("avx2"))) int BlendEight(QRgb* pixels, const uchar* alpha, int count,
                                               QRgb ink) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i inks = _mm256_unpacklo_epi8(_mm256_set1_epi32(static_cast<int>(ink)), zero);
    const __m256i opaque = _mm256_set1_epi32(static_cast<int>(0xFF000000));
    const __m256i solid = _mm256_set1_epi32(static_cast<int>(ink | 0xFF000000));
    const bool black = (ink & 0xFFFFFF) == 0;
    // Each coverage to the four channels of its pixel, in the order in which
    // unpacking the pixels leaves them: 0, 1 and 4, 5 low; 2, 3 and 6, 7 high.
    constexpr char z = -128;
    const __m256i low = _mm256_setr_epi8(0, z, 0, z, 0, z, 0, z, 1, z, 1, z, 1, z, 1, z,  //
                                         4, z, 4, z, 4, z, 4, z, 5, z, 5, z, 5, z, 5, z);
    const __m256i high = _mm256_setr_epi8(2, z, 2, z, 2, z, 2, z, 3, z, 3, z, 3, z, 3, z,  //
                                          6, z, 6, z, 6, z, 6, z, 7, z, 7, z, 7, z, 7, z);
    int i = 0;
    for (; i + 8 <= count; i += 8) {
        uint64_t eight = 0;
        std::memcpy(&eight, alpha + i, sizeof eight);
        if (eight == 0) continue;
        auto* at = reinterpret_cast<__m256i*>(pixels + i);
        if (eight == ~uint64_t{0}) {
            _mm256_storeu_si256(at, solid);
            continue;
        }
        const __m256i a = _mm256_set1_epi64x(static_cast<long long>(eight));
        const __m256i under = _mm256_loadu_si256(at);
        const __m256i mixedLow =
            MixEight(_mm256_unpacklo_epi8(under, zero), _mm256_shuffle_epi8(a, low), inks, black);
        const __m256i mixedHigh =
            MixEight(_mm256_unpackhi_epi8(under, zero), _mm256_shuffle_epi8(a, high), inks, black);
        _mm256_storeu_si256(at, _mm256_or_si256(_mm256_packus_epi16(mixedLow, mixedHigh), opaque));
    }
    return i;
}
#endif

// `ink` over `count` pixels at their coverages. No coverage leaves a pixel
// as it was, full coverage makes it the ink; eight or four pixels at a time
// in 16-bit lanes where the processor has them (every x86-64 has four).
void BlendRow(QRgb* pixels, const uchar* alpha, int count, QRgb ink) {
    int i = 0;
#if defined(TANDEM_BLEND_EIGHT)
    static const bool eight = __builtin_cpu_supports("avx2");
    if (eight) i = BlendEight(pixels, alpha, count, ink);
#endif
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i full = _mm_set1_epi16(255);
    const __m128i half = _mm_set1_epi16(128);
    const __m128i inks = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(ink)), zero);
    const bool black = (ink & 0xFFFFFF) == 0;
    const __m128i opaque = _mm_set1_epi32(static_cast<int>(0xFF000000));
    const __m128i solid = _mm_set1_epi32(static_cast<int>(ink | 0xFF000000));
    const auto div255 = [&](__m128i t) {
        return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), half), 8);
    };
    for (; i + 4 <= count; i += 4) {
        uint32_t four = 0;
        std::memcpy(&four, alpha + i, sizeof four);
        if (four == 0) continue;
        // Inside a large glyph four pixels at a time are wholly ink.
        if (four == 0xFFFFFFFF) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(pixels + i), solid);
            continue;
        }
        const __m128i a16 = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(four)), zero);
        const __m128i pairs = _mm_unpacklo_epi16(a16, a16);
        const __m128i aLow = _mm_unpacklo_epi32(pairs, pairs);   // pixels 0, 1
        const __m128i aHigh = _mm_unpackhi_epi32(pairs, pairs);  // pixels 2, 3
        const __m128i under = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels + i));
        // A black ink, the usual one, adds nothing of its own (but its
        // alpha, which the pixel keeps whole).
        const auto mix = [&](__m128i u, __m128i a) {
            const __m128i left = div255(_mm_mullo_epi16(u, _mm_sub_epi16(full, a)));
            return black ? left : _mm_add_epi16(div255(_mm_mullo_epi16(inks, a)), left);
        };
        const __m128i low = mix(_mm_unpacklo_epi8(under, zero), aLow);
        const __m128i high = mix(_mm_unpackhi_epi8(under, zero), aHigh);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(pixels + i),
                         _mm_or_si128(_mm_packus_epi16(low, high), opaque));
    }
#endif
    for (; i < count; ++i) {
        if (alpha[i] == 255) {
            pixels[i] = ink | 0xFF000000;
        } else if (alpha[i] != 0) {
            pixels[i] = Blend(pixels[i], ink, alpha[i]);
        }
    }
}

uint64_t KeyOf(quint32 index, int phase) { return (uint64_t{index} << 3) | unsigned(phase); }
quint32 IndexOf(uint64_t key) { return static_cast<quint32>(key >> 3); }
int PhaseOf(uint64_t key) { return static_cast<int>(key & 7); }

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
    // kerned; anything else takes the full text layout. At the sizes whose
    // glyphs QPainter keeps rasterized, both give the advances its own
    // layout gives.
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

GlyphText::Face& GlyphText::FaceOf(const QRawFont& font) {
    // Faces are told apart as fonts are (one engine, one face at a size);
    // there are one or two.
    for (Face& face : m_faces) {
        if (face.font == font) return face;
    }
    const int phases = font.pixelSize() < kLargestPhasedPixels ? kPhases : 1;
    return m_faces.emplace_back(Face{font, phases, {}});
}

void GlyphText::Keep(Face& face, uint64_t key, Glyph glyph) {
    m_bytes += sizeof(Glyph) + sizeof key;
    face.glyphs.emplace(key, std::move(glyph));
}

void GlyphText::Hold(const QImage& coverage) {
    m_bytes += static_cast<std::size_t>(coverage.sizeInBytes());
}

void GlyphText::Rasterize(Face& face, const std::vector<uint64_t>& keys) {
    if (face.phases > 1) {
        // A strip at a time of so many glyphs, however many a text brings.
        constexpr std::size_t kStrip = 64;
        for (std::size_t from = 0; from < keys.size(); from += kStrip) {
            const auto first = keys.begin() + static_cast<std::ptrdiff_t>(from);
            const auto last =
                keys.begin() + static_cast<std::ptrdiff_t>(std::min(keys.size(), from + kStrip));
            Capture(face, std::vector<uint64_t>(first, last), kCaptureMargin);
        }
        return;
    }
    // Large glyphs as the font engine renders them, at a whole pixel.
    for (const uint64_t key : keys) {
        QImage image = face.font.alphaMapForGlyph(IndexOf(key), QRawFont::PixelAntialiasing);
        if (image.format() != QImage::Format_Alpha8) {
            image = image.convertToFormat(QImage::Format_Alpha8);
        }
        const QRectF box = face.font.boundingRect(IndexOf(key));
        Hold(image);
        const int width = image.width();
        const int height = image.height();
        Keep(face, key,
             Glyph{std::move(image), 0, 0, width, height, static_cast<int>(box.x()),
                   static_cast<int>(box.y())});
    }
}

void GlyphText::Capture(Face& face, const std::vector<uint64_t>& keys, int margin) {
    // Each glyph in a frame of its own along one strip, all on one baseline,
    // its pen at a whole pixel of the strip plus its phase, drawn black on
    // white in one go: what is not white is the glyph's coverage. A frame is
    // the glyph's box and `margin` pixels more each way, and a ring of one
    // pixel around it must stay white.
    struct Frame {
        uint64_t key;
        int x;       // the frame's first column in the strip
        int pen;     // the pen's whole pixel in the strip
        int left;    // the frame from the pen, its right edge excluded
        int right;   //
        int top;     // the frame from the baseline, its bottom excluded
        int bottom;  //
    };
    std::vector<Frame> frames;
    frames.reserve(keys.size());
    QList<quint32> indexes;
    QList<QPointF> positions;
    int stripWidth = 0;
    int top = 0;
    int bottom = 0;
    for (const uint64_t key : keys) {
        const QRectF box = face.font.boundingRect(IndexOf(key));
        Frame frame{key,
                    0,
                    0,
                    static_cast<int>(std::floor(box.left())) - margin,
                    static_cast<int>(std::ceil(box.right())) + margin,
                    static_cast<int>(std::floor(box.top())) - margin,
                    static_cast<int>(std::ceil(box.bottom())) + margin};
        frame.x = stripWidth + 1;
        frame.pen = frame.x - frame.left;
        stripWidth += frame.right - frame.left + 2;
        top = std::min(top, frame.top);
        bottom = std::max(bottom, frame.bottom);
        frames.push_back(frame);
    }
    const int baseline = 1 - top;
    const int height = baseline + bottom + 1;
    if (m_strip.width() < stripWidth || m_strip.height() < height) {
        m_strip = QImage(std::max(m_strip.width(), stripWidth), std::max(m_strip.height(), height),
                         QImage::Format_RGB32);
    }
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(m_strip.scanLine(y));
        std::fill(row, row + stripWidth, 0xFFFFFFFF);
    }
    for (const Frame& frame : frames) {
        indexes << IndexOf(frame.key);
        positions << QPointF(frame.pen + PhaseOf(frame.key) / double(kPhases), baseline);
    }
    {
        QGlyphRun run;
        run.setRawFont(face.font);
        run.setGlyphIndexes(indexes);
        run.setPositions(positions);
        QPainter painter(&m_strip);
        painter.setPen(Qt::black);
        painter.drawGlyphRun(QPointF(0, 0), run);
    }
    // The coverage of the whole strip, which the glyphs kept share.
    QImage coverage(stripWidth, height, QImage::Format_Alpha8);
    {
        const uchar* const drawn = m_strip.constBits();
        const qsizetype drawnStride = m_strip.bytesPerLine();
        uchar* const bits = coverage.bits();
        const qsizetype stride = coverage.bytesPerLine();
        for (int y = 0; y < height; ++y) {
            const auto* from = reinterpret_cast<const QRgb*>(drawn + y * drawnStride);
            uchar* to = bits + y * stride;
            for (int x = 0; x < stripWidth; ++x) to[x] = static_cast<uchar>(255 - qBlue(from[x]));
        }
    }
    const uchar* const bits = coverage.constBits();
    const qsizetype stride = coverage.bytesPerLine();
    const auto at = [&](int x, int y) { return bits[y * stride + x]; };
    std::vector<uint64_t> spilt;  // glyphs whose image reached past their frame
    bool kept = false;
    for (const Frame& frame : frames) {
        const int width = frame.right - frame.left;
        const int first = baseline + frame.top;
        const int end = baseline + frame.bottom;
        bool ring = true;
        for (int x = frame.x - 1; x <= frame.x + width; ++x) {
            ring = ring && at(x, first - 1) == 0 && at(x, end) == 0;
        }
        for (int y = first; y < end; ++y) {
            ring = ring && at(frame.x - 1, y) == 0 && at(frame.x + width, y) == 0;
        }
        if (!ring) {
            spilt.push_back(frame.key);
            continue;
        }
        // Only what the glyph covers of its frame is its rectangle.
        int x0 = frame.x + width;
        int x1 = frame.x;
        int y0 = end;
        int y1 = first;
        for (int y = first; y < end; ++y) {
            for (int x = frame.x; x < frame.x + width; ++x) {
                if (at(x, y) == 0) continue;
                x0 = std::min(x0, x);
                x1 = std::max(x1, x + 1);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y + 1);
            }
        }
        if (x1 <= x0) {
            Keep(face, frame.key, {});
            continue;
        }
        kept = true;
        Keep(face, frame.key,
             Glyph{coverage, x0, y0, x1 - x0, y1 - y0, x0 - frame.pen, y0 - baseline});
    }
    if (kept) Hold(coverage);
    // A glyph whose image reaches past its box is drawn again with more
    // room; one no room holds is kept without its image.
    if (!spilt.empty()) {
        if (margin < 64) {
            Capture(face, spilt, margin * 4);
        } else {
            for (const uint64_t key : spilt) Keep(face, key, {});
        }
    }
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
        Face& face = FaceOf(font);
        const QList<quint32> indexes = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        // No glyph reaches further from its pen than a few times the font's
        // size: those further outside the clip are not rasterized.
        const int64_t reach = 4 * static_cast<int64_t>(std::ceil(font.pixelSize())) + 1;
        m_places.clear();
        m_missing.clear();
        for (qsizetype i = 0; i < indexes.size(); ++i) {
            // The pen in 64ths of a pixel, as QPainter places it.
            const int64_t pen = int64_t{originX} * 64 + std::llround(positions[i].x() * 64);
            int64_t pixel = 0;
            int phase = 0;
            if (face.phases > 1) {
                // QPainter's phase: the fraction, a 64th up, in quarters; the
                // fourth quarter is the next whole pixel.
                pixel = pen >> 6;
                phase = static_cast<int>(((pen & 63) + 1) >> 4);
                if (phase == kPhases) {
                    ++pixel;
                    phase = 0;
                }
            } else {
                pixel = (pen + 32) >> 6;
            }
            if (pixel > clipRight + reach) break;
            if (pixel < clipLeft - reach) continue;
            const uint64_t key = KeyOf(indexes[i], phase);
            const int y = originY + static_cast<int>(std::lround(positions[i].y()));
            m_places.push_back({pixel, key, y});
            if (!face.glyphs.contains(key) &&
                std::find(m_missing.begin(), m_missing.end(), key) == m_missing.end()) {
                m_missing.push_back(key);
            }
        }
        if (!m_missing.empty()) Rasterize(face, m_missing);
        for (const Place& place : m_places) {
            const Glyph& glyph = face.glyphs.at(place.key);
            const int64_t left = place.pixel + glyph.left;
            const int64_t top = int64_t{place.y} + glyph.top;
            const int64_t fromX = std::max<int64_t>(0, clipLeft - left);
            const int64_t toX = std::min<int64_t>(glyph.width, clipRight - left);
            const int64_t rows = std::min<int64_t>(glyph.height, clipBottom - top);
            if (fromX >= toX) continue;
            const qsizetype alphaStride = glyph.coverage.bytesPerLine();
            const uchar* const alphaBits =
                glyph.coverage.constBits() + glyph.y * alphaStride + glyph.x + fromX;
            for (int64_t row = std::max<int64_t>(0, clipTop - top); row < rows; ++row) {
                auto* pixels =
                    reinterpret_cast<QRgb*>(bits + (top + row) * stride) + (left + fromX);
                BlendRow(pixels, alphaBits + row * alphaStride, static_cast<int>(toX - fromX), ink);
            }
        }
    }
}

}  // namespace tandem
