/*
 * Turns reflector results and bevel warnings into text in the reader's language. The results
 * decide which rows appear: an empty tilt stands for a missing transducer pair, an empty third
 * critical angle for reflections that cannot be worked out, and each of the two leaves out or
 * rewords its own rows. ReportRows carries the decimal separator and the language, so rows,
 * warnings and the refusal of a typed speed format numbers alike. The overload that takes a design
 * computes the results and hands them to the one that takes results, so both give the same block.
 */
#include "reflector/ReflectorReport.h"

#include <cmath>

namespace tandem {

namespace {

// "7,539 град от вертикали, нижним краем от ПЭП" and the like.
std::string TiltText(double tiltDeg, const ReportRows& rows) {
    // The sign is told in words and the number written without it: a tilt of -7.5 reads as 7.5
    // degrees with the lower end towards the probes. Zero would fall to the same side, which is
    // why the report words a tilt of 0 by itself before it calls this.
    return rows.Number(std::fabs(tiltDeg)) +
           rows.In({" град от вертикали, нижним краем ", " deg from vertical, lower end "}) +
           (tiltDeg > 0 ? rows.In({"от ПЭП", "away from the probes"})
                        : rows.In({"к ПЭП", "towards the probes"}));
}

// Builds the sentence only; the caller adds it as a warning row. The figures come from the same
// results that hold the warning, so the sentence agrees with the rows above it.
std::string ReflectorWarningText(const ReflectorResults& r, ReflectorWarning warning,
                                 const ReportRows& rows) {
    // Made ahead of the switch because two of the cases quote it. The fallback of 0 only keeps an
    // empty angle from being dereferenced.
    const std::string third = rows.Number(r.ThirdCriticalDeg.value_or(0));
    switch (warning) {
        case ReflectorWarning::IncidenceBelowThirdCritical:
            return rows.In({"Угол падения на отражатель ", "The incidence on the reflector "}) +
                   rows.Number(r.IncidenceDeg.value_or(0)) +
                   rows.In({" град меньше третьего критического ",
                            " deg is below the third critical angle "}) +
                   third +
                   rows.In({" град: большая часть поперечной волны переходит в продольную",
                            " deg: most of the shear wave converts to a longitudinal wave"});
        case ReflectorWarning::BounceBelowThirdCritical:
            return rows.In({"Луч ПЭП 2 отражается от поверхностей изделия под углом меньше "
                            "третьего критического ",
                            "The beam of transducer 2 reflects off the surfaces of the plate "
                            "below the third critical angle "}) +
                   third +
                   rows.In({" град: при каждом отражении поперечная волна теряет энергию",
                            " deg: the shear wave loses energy at each reflection"});
        // Two wordings: with a level for the best pair of rays, the sentence sets it against the
        // level asked for; with none, no ray pair gives an echo and there is no figure to quote.
        case ReflectorWarning::VerticalFlawNotSeen:
            return r.VerticalFlawDb
                       ? rows.In({"Вертикальный отражатель пара видит слабее уровня ",
                                  "The pair sees a vertical reflector below the level "}) +
                             rows.Number(r.LevelDb) +
                             rows.In({" дБ: лучшая пара лучей даёт ",
                                      " dB: the best pair of rays gives "}) +
                             rows.Number(*r.VerticalFlawDb) + rows.In({" дБ", " dB"})
                       : rows.In({"Вертикальный отражатель пара не видит",
                                  "The pair does not see a vertical reflector"});
        case ReflectorWarning::TiltedFaceSeen:
            return rows.In({"Пара лучше всего видит не вертикальный отражатель, а наклонённый на ",
                            "The pair sees best not a vertical reflector but one tilted "}) +
                   TiltText(r.TiltDeg.value_or(0), rows);
    }
    // Reached only by a value outside the enumeration, since each case above returns. The warning
    // row would then have an empty text.
    return {};
}

// Gives both languages at once and leaves the choice to the caller. The sentences hold no figures,
// so unlike the reflector's warnings they need no decimal separator and no ReportRows.
Texts BevelWarningTexts(BevelWarning warning) {
    switch (warning) {
        case BevelWarning::ImpossibleAngle:
            return {"Такой угол ввода невозможен: β вне 0…90° или его не даёт ни один угол призмы",
                    "No such refracted angle: β lies outside 0…90° or no wedge angle gives it"};
        case BevelWarning::IncidenceBelowThirdCritical:
            return {
                "Угол падения на кромку меньше третьего критического: поперечная волна "
                "теряет большую часть энергии на трансформацию",
                "The incidence on the bevel face is below the third critical angle: the shear "
                "wave loses most of its energy to mode conversion"};
        case BevelWarning::BounceBelowThirdCritical:
            return {
                "Угол ввода ПЭП 2 меньше третьего критического: луч теряет энергию при "
                "каждом отражении от поверхности",
                "The refracted angle of transducer 2 is below the third critical angle: the "
                "beam loses energy at each reflection off the surface"};
        case BevelWarning::PrismBelowFirstCritical1:
            return {
                "Угол призмы ПЭП 1 меньше первого критического: в изделие входит и "
                "продольная волна",
                "The wedge angle of transducer 1 is below the first critical angle: a "
                "longitudinal wave enters the plate too"};
        case BevelWarning::PrismBelowFirstCritical2:
            return {
                "Угол призмы ПЭП 2 меньше первого критического: в изделие входит и "
                "продольная волна",
                "The wedge angle of transducer 2 is below the first critical angle: a "
                "longitudinal wave enters the plate too"};
    }
    return {};
}

}  // namespace

// The order of the calls on rows is the order of the block: heading, tilts, incidence, critical
// angle, reflections, vertical flaw, speed, warnings. ReportContent.cpp drops the first row when
// it is a heading, so the heading has to stay first.
std::vector<ReportRow> ReflectorReport(const ReflectorResults& r, std::string_view decimalSeparator,
                                       Language language) {
    ReportRows rows(decimalSeparator, language);
    rows.Heading(rows.In({"Отражатель", "Reflector"}));
    const std::string thirdCritical = rows.In({"Третий критический угол", "Third critical angle"});
    // The tilt is present exactly when the design makes a pair, so it is tested here and below in
    // place of a separate flag.
    if (!r.TiltDeg) {
        rows.Text(rows.In({"Пары ПЭП нет: отражатель не рассчитывается",
                           "No transducer pair: the reflector is not computed"}));
    } else {
        const std::string seen = rows.In({"Наклон отражателя, который пара видит лучше всего: ",
                                          "Reflector tilt the pair sees best: "});
        // The comparison with 0 is exact: equal beams give a tilt of exactly 0, and any other
        // value, however small, is written with its direction.
        rows.Text(*r.TiltDeg == 0 ? seen + rows.In({"0 град (вертикальный)", "0 deg (vertical)"})
                                  : seen + TiltText(*r.TiltDeg, rows));
        const std::string accepted = rows.In({"Наклоны, которые пара видит по уровню ",
                                              "Tilts the pair sees at the level "}) +
                                     rows.Number(r.LevelDb) + rows.In({" дБ:", " dB:"});
        // The range is written only with both ends known; otherwise the row keeps its caption and
        // the level, and says that there are no such tilts.
        if (r.AcceptedFromDeg && r.AcceptedToDeg) {
            rows.Text(accepted + " " + rows.Number(*r.AcceptedFromDeg) + " … " +
                      rows.Number(*r.AcceptedToDeg) + " " + rows.In(kDeg));
        } else {
            rows.Text(accepted + " " + rows.None());
        }
        rows.Value({"Угол падения на отражатель", "Incidence on the reflector"}, r.IncidenceDeg,
                   kDeg);
    }
    // Stands outside the test for a pair, because this angle follows from the two wave speeds
    // alone. A design without a pair still gets the row.
    if (r.ThirdCriticalDeg) {
        rows.TextValue(thirdCritical, r.ThirdCriticalDeg, kDeg);
    } else {
        rows.Text(thirdCritical +
                  rows.In({": нет (скорость продольной волны не больше скорости поперечной), "
                           "отражения не рассчитываются",
                           ": none (the longitudinal wave is not faster than the shear wave), "
                           "reflections are not computed"}));
    }
    // The reflection coefficients need the beams of a pair and a usable longitudinal speed. If
    // either is missing, a row above has already said so, and these rows are left out rather than
    // shown empty.
    if (r.TiltDeg && r.ThirdCriticalDeg) {
        rows.Value(
            {"Коэффициент отражения от отражателя", "Reflection coefficient of the reflector"},
            r.FaceReflection, kNoUnit);
        rows.Value({"Коэффициент отражения луча ПЭП 2 от поверхностей изделия",
                    "Reflection coefficient of the plate's surfaces for the beam of transducer 2"},
                   r.BottomReflection, kNoUnit);
        // Index 0 is the path with one reflection off the bottom, index 1 the path with two. The
        // wording knows just these two, so a longer array would repeat the second caption.
        for (std::size_t i = 0; i < r.PathLossDb.size(); ++i) {
            const std::string what =
                i == 0 ? rows.In({"Потери на отражениях, луч ПЭП 2 с одним отражением от дна:",
                                  "Reflection losses, beam of transducer 2 with one bottom "
                                  "reflection:"})
                       : rows.In({"Потери на отражениях, луч ПЭП 2 с двумя отражениями от дна:",
                                  "Reflection losses, beam of transducer 2 with two bottom "
                                  "reflections:"});
            // An empty loss has two meanings. If a coefficient is missing too, the loss was not
            // worked out and the row shows an empty value. If both coefficients are known, one of
            // them is 0, whose logarithm does not exist: a face reflection of 0 with a bottom
            // reflection of 1 leaves the loss empty, returns is false, and the row says that no
            // shear wave comes back.
            const bool returns = !r.FaceReflection || !r.BottomReflection || r.PathLossDb[i];
            if (returns) {
                rows.TextValue(what, r.PathLossDb[i], kDb);
            } else {
                rows.Text(what + rows.In({" поперечная волна не возвращается",
                                          " the shear wave does not return"}));
            }
        }
    }
    // Asks for the pair only, not for the third critical angle, so the row stays when the
    // reflections are left out.
    if (r.TiltDeg) {
        rows.Value({"Уровень от вертикального отражателя (лучшая пара лучей)",
                    "Echo level from a vertical reflector (best pair of rays)"},
                   r.VerticalFlawDb, kDb);
    }
    // Written in every case, so that a reader who finds reflections missing can see the speed that
    // was used.
    rows.Value({"Скорость продольной волны в изделии", "Longitudinal wave velocity in the plate"},
               r.LongitudinalSpeed, {"м/с", "m/s"});
    // Warnings close the block, in the order of the enumeration, as the results list them.
    for (const ReflectorWarning warning : r.Warnings)
        rows.Warning(ReflectorWarningText(r, warning, rows));
    return rows.Take();
}

// Works the results out anew at each call. A caller that already holds results should use the
// other overload.
std::vector<ReportRow> ReflectorReport(const DesignParameters& design, double longitudinalSpeed,
                                       std::string_view decimalSeparator, Language language) {
    return ReflectorReport(ComputeReflector(design, longitudinalSpeed), decimalSeparator, language);
}

// The limits are read from the constants that bound a typed speed, 1000 and 20000 m/s, so a change
// there reaches this sentence. The shear speed is quoted only when the fault is that the
// longitudinal one does not exceed it.
std::string LongitudinalSpeedFaultText(LongitudinalSpeedFault fault, double shearSpeed,
                                       std::string_view decimalSeparator, Language language) {
    const ReportRows rows(decimalSeparator, language);
    switch (fault) {
        case LongitudinalSpeedFault::OutOfRange:
            return rows.In({"Скорость продольной волны должна лежать в пределах ",
                            "The longitudinal wave velocity must lie within "}) +
                   rows.Number(kLeastLongitudinalSpeed) + " … " +
                   rows.Number(kMostLongitudinalSpeed) + rows.In({" м/с", " m/s"});
        case LongitudinalSpeedFault::NotAboveShear:
            return rows.In({"Скорость продольной волны должна быть больше скорости поперечной (",
                            "The longitudinal wave velocity must be above the shear wave "
                            "velocity ("}) +
                   rows.Number(shearSpeed) + rows.In({" м/с)", " m/s)"});
    }
    return {};
}

std::string_view BevelWarningText(BevelWarning warning, Language language) {
    return BevelWarningTexts(warning).In(language);
}

}  // namespace tandem
