// The whole sheet, with the crossing marks, from any design, any area and any
// font metrics, on the recording surface; a small area is painted on the raster surface too, so
// that the far coordinates of a real drawing meet the line writer.

#include <fuzzer/FuzzedDataProvider.h>

#include <QImage>
#include <cstdint>
#include <string>

#include "DrawSheet.h"
#include "FuzzGui.h"
#include "RecordingSurface.h"
#include "design/DesignTexts.h"
#include "raster/RasterSurface.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace tandem;
    StartOffscreenGui();
    FuzzedDataProvider input(data, size);
    const int width = input.ConsumeIntegralInRange<int>(0, 2000);
    const int height = input.ConsumeIntegralInRange<int>(0, 2000);
    const FontMetrics font{input.ConsumeIntegral<int>(), input.ConsumeIntegral<int>()};
    const bool clipped = input.ConsumeBool();
    const Rect clip{
        input.ConsumeIntegralInRange<int>(-50, 50), input.ConsumeIntegralInRange<int>(-50, 50),
        input.ConsumeIntegralInRange<int>(-50, 2050), input.ConsumeIntegralInRange<int>(-50, 2050)};
    DesignTexts design;
    for (const auto& info : NumericFields()) {
        // Mostly values that stay near the fields' own, now and then any text.
        if (input.ConsumeBool()) {
            design.Type(info.field, input.ConsumeRandomLengthString(12));
        } else {
            design.Type(info.field, std::to_string(input.ConsumeIntegral<int32_t>()));
        }
    }
    design.SetNaplavka(input.ConsumeBool());
    design.SetPEPName(input.ConsumeRandomLengthString(64));
    const std::string separator = input.ConsumeRandomLengthString(4);

    const SheetLayers marks{true};
    RecordingSurface recording(width, height, font);
    if (clipped) recording.SetClipRect(clip);
    DrawSheet(recording, design, marks, separator, Language::Russian);

    if (width <= 200 && height <= 200) {
        QImage image(width, height, QImage::Format_RGB32);
        RasterSurface raster(image);
        SheetFont sheetFont;
        sheetFont.size = font.size;
        sheetFont.height = font.height;
        raster.SetFont(sheetFont);
        if (clipped) raster.SetClipRect(clip);
        DrawSheet(raster, design, marks, separator, Language::Russian);
    }
    return 0;
}
