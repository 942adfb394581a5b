/*
 * Picks the scale at which a drawing fits its room and words it for the note beneath. A reduction
 * divides the true size, so a larger number means a smaller picture, and a reduction of 0 or less
 * tells the note that there is no scale.
 */
#include "report/DrawingScale.h"

#include "text/FormatByPattern.h"

namespace tandem {

std::optional<double> DrawingReduction(double widthMm, double heightMm, double roomWidthMm,
                                       double roomHeightMm) {
    for (const double reduction : kReductions) {
        // The table ascends, so the first fit is the least reduction. A 500 x 200 mm drawing in a
        // 180 x 250 mm room fails at 2.5 (200 mm wide) and fits at 4 (125 x 50 mm). An exact fit
        // counts.
        if (widthMm / reduction <= roomWidthMm && heightMm / reduction <= roomHeightMm)
            return reduction;
    }
    return std::nullopt;
}

std::string ScaleText(double reduction, std::string_view decimalSeparator) {
    return "1:" + FormatByPattern("#0.##", reduction, decimalSeparator);
}

std::string ScaleNote(double reduction, int32_t pictureWidthMm, std::string_view decimalSeparator,
                      Language language) {
    const auto text = [language](Texts texts) { return std::string(texts.In(language)); };
    if (reduction <= 0) {
        return text({"Схема не в масштабе: ширина изображения ",
                     "The drawing is not to scale: picture width "}) +
               std::to_string(pictureWidthMm) + " " + text({"мм", "mm"});
    }
    std::string note = text({"Масштаб ", "Scale "}) + ScaleText(reduction, decimalSeparator);
    // 1 is held exactly in a double, so the comparison is reliable; at 1:1 the note ends after the
    // scale.
    if (reduction != 1)
        note += text({": схема уменьшена, чтобы войти в страницу",
                      ": the drawing is reduced to fit the page"});
    return note;
}

}  // namespace tandem
