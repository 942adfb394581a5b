// Lines, rectangles, fills and texts with any coordinates on a small image
// with a clip rectangle: nothing outside the clip is ever painted, and a
// line whose ends are near paints exactly the pixels of the whole line that
// lie inside the clip; within a batch the same operations paint the same.
//
// Input: image width and height (a byte each, 1..16), the clip (four signed
// bytes), then records of 34 bytes: an operation byte, a style byte and four
// 64-bit little-endian coordinates. The operation byte's top bit asks for
// near coordinates (each taken modulo 64, less 24).

#include <QImage>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "FuzzGui.h"
#include "output/raster/ReferenceLine.h"
#include "raster/RasterSurface.h"

namespace {

using namespace tandem;

constexpr QRgb kUntouched = 0xff123456;
constexpr Color kInk{0, 0, 0};
constexpr Color kBack{255, 0, 0};

int64_t Coordinate(const uint8_t* bytes, bool near) {
    uint64_t raw = 0;
    std::memcpy(&raw, bytes, sizeof raw);
    const auto value = static_cast<int64_t>(raw);
    return near ? static_cast<int64_t>(raw % 64) - 24 : value;
}

void Apply(RasterSurface& surface, uint8_t op, int64_t x0, int64_t y0, int64_t x1, int64_t y1,
           bool near) {
    switch (op % 4) {
        case 0:
            surface.MoveTo(x0, y0);
            surface.LineTo(x1, y1);
            break;
        case 1:
            surface.Rectangle(x0, y0, x1, y1);
            break;
        case 2:
            surface.FillRect({x0, y0, x1, y1});
            break;
        case 3:
            surface.TextOut(x0, y0, near ? "Ширина" : "W");
            break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    StartOffscreenGui();
    if (size < 6) return 0;
    const int width = data[0] % 16 + 1;
    const int height = data[1] % 16 + 1;
    const Rect clip{static_cast<int8_t>(data[2]), static_cast<int8_t>(data[3]),
                    static_cast<int8_t>(data[4]), static_cast<int8_t>(data[5])};
    const Rect box{std::max<int64_t>(clip.left, 0), std::max<int64_t>(clip.top, 0),
                   std::min<int64_t>(clip.right, width), std::min<int64_t>(clip.bottom, height)};
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(kUntouched);
    RasterSurface surface(image);
    surface.SetClipRect(clip);
    surface.SetBrush(kBack);

    constexpr size_t kRecord = 34;
    for (size_t at = 6; at + kRecord <= size; at += kRecord) {
        const uint8_t op = data[at];
        const PenStyle style = static_cast<PenStyle>(data[at + 1] % 3);
        const bool near = (op & 0x80) != 0;
        const int64_t x0 = Coordinate(data + at + 2, near), y0 = Coordinate(data + at + 10, near);
        const int64_t x1 = Coordinate(data + at + 18, near), y1 = Coordinate(data + at + 26, near);
        QImage expected = image.copy();
        surface.SetPen({kInk, style});
        Apply(surface, op, x0, y0, x1, y1, near);
        if (op % 4 == 0 && near) {
            ForEachReferencePixel(x0, y0, x1, y1, style, [&](int64_t x, int64_t y, bool on) {
                if (x >= box.left && x < box.right && y >= box.top && y < box.bottom) {
                    expected.setPixel(static_cast<int>(x), static_cast<int>(y),
                                      on ? qRgb(0, 0, 0) : qRgb(255, 0, 0));
                }
            });
            if (image != expected) std::abort();
        }
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const bool inside =
                    x >= box.left && x < box.right && y >= box.top && y < box.bottom;
                if (!inside && image.pixel(x, y) != kUntouched) std::abort();
            }
        }
    }
    // The same operations within a batch, which holds fills and vertical
    // lines back and writes them row by row, paint the same pixels.
    QImage batched(width, height, QImage::Format_RGB32);
    batched.fill(kUntouched);
    RasterSurface held(batched);
    held.SetClipRect(clip);
    held.SetBrush(kBack);
    {
        const RasterSurface::Batch batch(held);
        for (size_t at = 6; at + kRecord <= size; at += kRecord) {
            const uint8_t op = data[at];
            const bool near = (op & 0x80) != 0;
            held.SetPen({kInk, static_cast<PenStyle>(data[at + 1] % 3)});
            Apply(held, op, Coordinate(data + at + 2, near), Coordinate(data + at + 10, near),
                  Coordinate(data + at + 18, near), Coordinate(data + at + 26, near), near);
        }
    }
    if (batched != image) std::abort();
    return 0;
}
