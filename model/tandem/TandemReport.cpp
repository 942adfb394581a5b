/*
 * Turns computed tandem results into rows of text, working out no physics of its own. TandemReport
 * writes the values of the design as a whole with their warnings, then a section for each
 * transducer, then one for each path of transducer 2's beam. Two helpers word the warnings, taking
 * the numbers they quote from the same results. All rows go through one ReportRows, which carries
 * the language and the separator, so the order of the calls is the order of the report.
 */
#include "tandem/TandemReport.h"

#include <cmath>
#include <string>

#include "design/TransducerName.h"
#include "pair/PairTexts.h"

namespace tandem {

namespace {

// Words one warning of the design as a whole. The optional values it quotes are set whenever
// ComputeTandemResults raises the matching warning; the fallbacks of 0 and an empty text only keep
// a result filled in some other way from reading an empty optional.
std::string TandemWarningText(const TandemResults& r, TandemWarning warning,
                              const ReportRows& rows) {
    switch (warning) {
        case TandemWarning::SpacingBelowMinimum:
            return rows.In({"Расстояние между ПЭП L меньше наименьшего (",
                            "Probe spacing L is below the minimum ("}) +
                   rows.Number(r.MinSpacing.value_or(0)) +
                   rows.In({" мм): отпечатки ПЭП перекрываются", " mm): the footprints overlap"});
        // The row gives the reason the pair was refused, not the bare fact that it was.
        case TandemWarning::NotATandemPair:
            return r.PairRefusal ? RefusalText(*r.PairRefusal, rows.ReaderLanguage())
                                 : std::string();
        case TandemWarning::UnequalAngles: {
            // The sign of the tilt picks the closing words, and the number is written without it.
            // Refracted angles of 50 and 45 degrees for transducers 1 and 2 give +2.5: tilted 2.5
            // deg, lower end away from the probes. Swapped angles give -2.5 and "towards the
            // probes".
            const double tilt = r.TiltSeenDeg.value_or(0);
            return rows.In({"Углы преломления ПЭП различны: пара лучше всего видит не "
                            "вертикальный отражатель, а наклонённый на ",
                            "The transducers' refracted angles differ: the pair sees best not a "
                            "vertical reflector but one tilted "}) +
                   rows.Number(std::fabs(tilt)) +
                   rows.In(
                       {" град от вертикали (нижним краем ", " deg from vertical (lower end "}) +
                   (tilt > 0 ? rows.In({"от ПЭП)", "away from the probes)"})
                             : rows.In({"к ПЭП)", "towards the probes)"}));
        }
        case TandemWarning::CladdingIgnored:
            return rows.In({"Наплавка в этих результатах не учитывается",
                            "Cladding is not taken into account in these results"});
    }
    return {};
}

// Words one warning of a path. Unlike the design's warnings these start in lower case, and they
// carry no path number: the heading they stand under tells which path is meant.
std::string PathWarningText(const TandemResults& r, PathWarning warning, const ReportRows& rows) {
    // The shared opening of the three warnings about the target spacing. It ends in a space, so
    // each of those cases adds only its predicate; the other cases leave it unused.
    const std::string forDepth =
        rows.In({"расстояние между ПЭП для глубины ", "the probe spacing for depth "}) +
        rows.Number(r.TargetDepth) + rows.In({" мм ", " mm "});
    switch (warning) {
        case PathWarning::CrossingOutsidePlate:
            return rows.In(kNoCrossingInPlate);
        case PathWarning::CrossingInTopDeadZone:
            return rows.In(
                {"лучи пересекаются в мёртвой зоне у поверхности: плоскость дефекта "
                 "там под корпусом ПЭП 1",
                 "the beams cross in the top dead zone: the flaw plane "
                 "there is under the housing of transducer 1"});
        case PathWarning::NearField1:
            return rows.In(
                {"лучи пересекаются в ближней зоне ПЭП 1: границы его луча там "
                 "неприменимы",
                 "the beams cross in the near field of transducer 1: its beam edges "
                 "do not hold there"});
        case PathWarning::NearField2:
            return rows.In(
                {"лучи пересекаются в ближней зоне ПЭП 2: границы его луча там "
                 "неприменимы",
                 "the beams cross in the near field of transducer 2: its beam edges "
                 "do not hold there"});
        case PathWarning::TargetSpacingBelowMinimum:
            return forDepth + rows.In({"меньше наименьшего: отпечатки ПЭП перекрываются",
                                       "is below the minimum: the footprints overlap"});
        case PathWarning::TargetSpacingNegative:
            return forDepth + rows.In({"отрицательно: так ПЭП не поставить",
                                       "is negative: the probes cannot stand so"});
        case PathWarning::TargetSpacingBeyondField:
            // The limit is read from field L itself, as ComputeTandemResults does when it raises
            // the warning, so the number shown is the one the spacing was compared with.
            return forDepth + rows.In({"больше ", "exceeds "}) +
                   rows.Number(FieldInfo(NumericField::L).limits.maxValue) +
                   rows.In({" мм, наибольшего в поле L", " mm, the largest value field L accepts"});
        case PathWarning::DeepestCrossingBelowPlate:
            return rows.In({"самое глубокое пересечение ниже дна изделия",
                            "the deepest crossing lies below the bottom of the plate"});
    }
    // Reached only by a value outside the enumeration. The switch has no default, so a compiler
    // can point out an enumerator left without a text.
    return {};
}

}  // namespace

// The separator serves every number written through rows, those inside warnings included, because
// the helpers are given the same object.
std::vector<ReportRow> TandemReport(const TandemResults& r, std::string_view separator,
                                    Language language) {
    ReportRows rows(separator, language);
    // A missing critical angle gets a sentence with its reason, where a plain value row would say
    // only that there is none.
    if (r.SecondCriticalDeg) {
        rows.Value({"Второй критический угол", "Second critical angle"}, r.SecondCriticalDeg, kDeg);
    } else {
        rows.Text(
            rows.In({"Второй критический угол: нет (скорость в призме не меньше, чем в "
                     "изделии)",
                     "Second critical angle: none (the wedge is not slower than the plate)"}));
    }
    rows.Value({"Наименьшее расстояние между ПЭП (отпечатки не перекрываются)",
                "Minimum probe spacing (the footprints do not overlap)"},
               r.MinSpacing, kMm);
    // The label ends in a colon because both outcomes are joined to it as running text: a range
    // does not fit a row of one value.
    const std::string deadZone =
        rows.In({"Мёртвая зона у поверхности (плоскость дефекта под корпусом ПЭП 1):",
                 "Top dead zone (flaw plane under the housing of transducer 1):"});
    // The zone starts at the surface, so only its lower edge is stored: 12.5 reads as "0 … 12.5
    // mm". The edge is missing when the pair was refused, and the row then says "none" without a
    // unit.
    rows.Text(r.TopDeadZone ? deadZone + " 0 … " + rows.Number(*r.TopDeadZone) + " " + rows.In(kMm)
                            : deadZone + " " + rows.None());
    rows.Value({"Границы зон, озвучиваемых обоими лучами, по уровню",
                "Edges of the zones covered by both beams, at the level"},
               r.BandLevelDb, kDb);
    // These come before the first transducer heading, so that they stand with the design's values
    // and not inside a transducer's section.
    for (const TandemWarning warning : r.Warnings)
        rows.Warning(TandemWarningText(r, warning, rows));

    // The name serves twice, as the section's heading and as the subject of the warning under it.
    for (const ProbeResults& p : r.Probes) {
        const std::string name = rows.In(TransducerName(p.Index));
        rows.Heading(name);
        // The warning stands above the transducer's values, and the value rows follow all the
        // same, so both transducers show the same set of rows.
        if (p.BeyondSecondCritical) {
            rows.Warning(name +
                         rows.In({" за вторым критическим углом: преломлённой поперечной волны в "
                                  "изделии нет",
                                  " is past the second critical angle: no refracted shear wave "
                                  "in the plate"}));
        }
        rows.Value({"Полушаг", "Half skip"}, p.HalfSkip, kMm);
        rows.Value({"Шаг", "Full skip"}, p.FullSkip, kMm);
        rows.Value({"Путь луча до дна", "Beam path to the bottom"}, p.LegPath, kMm);
        rows.Value({"Ближняя зона апертуры", "Near field of the aperture"}, p.ApertureNearField,
                   kMm);
        rows.Value({"Путь в призме, приведённый к изделию",
                    "Wedge path, as an equivalent path in the plate"},
                   p.WedgeProductPath, kMm);
        // A negative near field is a real result, not a missing one: the field ends before the
        // beam leaves the wedge. The number keeps its sign and the unit text explains it, so -3
        // reads "-3 mm (ends in the wedge)". The test for a value must come first, since a missing
        // one cannot be compared with 0.
        rows.Value({"Ближняя зона в изделии", "Near field in the plate"}, p.NearField,
                   p.NearField && *p.NearField < 0
                       ? Texts{"мм (кончается в призме)", "mm (ends in the wedge)"}
                       : kMm);
    }

    for (const PathResults& path : r.Paths) {
        // Bounces is 1 or 2 in computed results; the second heading takes whatever is not 1.
        rows.Heading(path.Bounces == 1 ? rows.In({"Луч ПЭП 2 с одним отражением от дна",
                                                  "Beam of transducer 2, one bottom reflection"})
                                       : rows.In({"Луч ПЭП 2 с двумя отражениями от дна",
                                                  "Beam of transducer 2, two bottom reflections"}));
        // Warnings come right under the heading, so a reader meets them before the values they
        // qualify.
        for (const PathWarning warning : path.Warnings)
            rows.Warning(PathWarningText(r, warning, rows));
        rows.Value({"Глубина пересечения лучей", "Depth of the beams' crossing"},
                   path.CrossingDepth, kMm);
        rows.Value(
            {"Пересечение от точки выхода ПЭП 1", "Crossing from the index point of transducer 1"},
            path.CrossingX, kMm);
        // The label contains the target depth, so it is put together here and passed as finished
        // text rather than as a pair of translations.
        rows.TextValue(rows.In({"Расстояние между ПЭП для глубины ", "Probe spacing for depth "}) +
                           rows.Number(r.TargetDepth) + rows.In({" мм:", " mm:"}),
                       path.SpacingForDepth, kMm);
        rows.Value({"Самое глубокое пересечение (при наименьшем расстоянии)",
                    "Deepest crossing (at the minimum spacing)"},
                   path.DeepestCrossing, kMm);
        const std::string covered =
            rows.In({"Зона, озвучиваемая обоими лучами: ", "Zone covered by both beams: "});
        // ComputeTandemResults sets both edges together or neither. Neither means a refused pair,
        // a transducer that cannot take part or an empty band, and the row then says "none".
        if (path.CoveredFrom && path.CoveredTo) {
            rows.Text(covered + rows.Number(*path.CoveredFrom) + " … " +
                      rows.Number(*path.CoveredTo) + " " + rows.In(kMm));
        } else {
            rows.Text(covered + rows.None());
        }
        // For a crossing outside the plate these two rows are left out altogether instead of
        // reading "none"; the depth above them still shows where the beams would meet.
        if (path.InPlate) {
            rows.Value({"Путь звука в изделии", "Sound path in the plate"}, path.SoundPath, kMm);
            rows.Value({"Время пробега от ПЭП до ПЭП", "Transit time from probe to probe"},
                       path.TransitTime, {"мкс", "µs"});
        }
    }
    return rows.Take();
}

}  // namespace tandem
