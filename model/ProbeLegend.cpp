/*
 * Fills one transducer's legend by setting each value into a fixed pattern with FormatByPattern;
 * the position in the array is the row's position in the legend.
 */
#include "ProbeLegend.h"

#include "FormatByPattern.h"

namespace tandem {

LegendRows ProbeLegend(const ProbeParameters& probe, const ProbeGeometry& g,
                       std::string_view separator) {
    const auto row = [&](std::string_view pattern, double value) {
        return FormatByPattern(pattern, value, separator);
    };
    // The first "#" or "0" of a pattern starts its number field, so "ПЭП 0" becomes "ПЭП 2" for
    // Index 2, and the literal text before a field must hold no "0". A minus sign leads the row:
    // -3.5 gives "-Угол призмы 3,5 град".
    return {
        row("ПЭП 0", probe.Index),
        row("Размер пъзоэлемента #0.### мм", probe.PEPSize),
        row("Длина призмы по оси #0.### мм", probe.PEPHeit),
        row("Угол призмы #0.### град", g.AngleDeg),
        row("Угол ввода  #0.### град", g.RefractionDeg),
        row("Эффективный размер ПЭП #0.### мм", g.EffectiveSize),
        row("Ширина диаграммы направленности #0.## град", g.BeamWidthDeg),
        std::string(),
        row(probe.Index == 1 ? "Угол 1ba = #0.### град" : "Угол 2ba = #0.### град", g.AngleBA),
        row("Длина ab = #0.### мм", g.LengthAB),
    };
}

}  // namespace tandem
