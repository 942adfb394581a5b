/*
 * Formats one transducer's inputs and computed geometry into a fixed sequence of texts. Each row
 * pairs a Russian and an English pattern with one value, and a shared helper picks the language
 * and formats it, through the memo when the caller gives one.
 */
#include "probe/ProbeLegend.h"

#include "text/FormatByPattern.h"

namespace tandem {

LegendRows ProbeLegend(const ProbeParameters& probe, const ProbeGeometry& g,
                       std::string_view separator, Language language, FormatMemo* memo) {
    const auto row = [&](Texts pattern, double value) {
        // The memo's result is put into a new string, so the returned rows own their text.
        if (memo)
            return std::string(memo->Format(pattern.In(language), value, separator, language));
        return FormatByPattern(pattern.In(language), value, separator, language);
    };
    // Positions are part of the contract: the blank entry must stay at index 7, between the sizes
    // and angles above and the ab values below.
    return {
        row({"ПЭП 0", "Transducer 0"}, probe.Index),
        row({"Размер пъзоэлемента #0.### мм", "Element size #0.### mm"}, probe.PEPSize),
        row({"Длина призмы по оси #0.### мм", "Wedge length along the axis #0.### mm"},
            probe.PEPHeit),
        row({"Угол призмы #0.### град", "Wedge angle #0.### deg"}, g.AngleDeg),
        row({"Угол ввода  #0.### град", "Refracted angle #0.### deg"}, g.RefractionDeg),
        row({"Эффективный размер ПЭП #0.### мм", "Effective element size #0.### mm"},
            g.EffectiveSize),
        row({"Ширина диаграммы направленности #0.## град", "Beam spread #0.## deg"},
            g.BeamWidthDeg),
        std::string(),
        row(probe.Index == 1 ? Texts{"Угол 1ba = #0.### град", "Angle 1ba = #0.### deg"}
                             : Texts{"Угол 2ba = #0.### град", "Angle 2ba = #0.### deg"},
            g.AngleBA),
        row({"Длина ab = #0.### мм", "Length ab = #0.### mm"}, g.LengthAB),
    };
}

}  // namespace tandem
