// Any bytes as the sheet's designation and decimal separator: the SVG drawing
// written to memory must still parse as XML, whatever the texts hold.
//
// Input: a byte whose value modulo 8 is the separator's length, the separator,
// then the designation.

#include <QBuffer>
#include <QXmlStreamReader>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzGui.h"
#include "design/DesignTexts.h"
#include "vector/VectorFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace tandem;
    StartOffscreenGui();
    if (size == 0) return 0;
    const auto* bytes = reinterpret_cast<const char*>(data);
    const size_t separatorSize = std::min<size_t>(data[0] % 8, size - 1);
    const std::string separator(bytes + 1, separatorSize);
    DesignTexts design;
    design.SetPEPName(std::string(bytes + 1 + separatorSize, size - 1 - separatorSize));

    QBuffer svg;
    svg.open(QIODevice::WriteOnly);
    if (!WriteVectorSheet(svg, VectorFormat::Svg, design, VectorSheet{}, separator,
                          Language::Russian))
        std::abort();
    QXmlStreamReader xml(svg.data());
    while (!xml.atEnd()) xml.readNext();
    if (xml.hasError()) std::abort();
    return 0;
}
