#include "tandem/TandemReport.h"

#include <cmath>
#include <string>

#include "text/FormatByPattern.h"
#include "plan/PlanTexts.h"
#include "probe/ProbeLegend.h"
#include "probe/ProbeParameters.h"

namespace tandem {

namespace {

class Rows {
  public:
    Rows(std::string_view separator, Language language)
        : m_separator(separator), m_language(language) {}

    // The text in the reader's language.
    std::string In(Texts texts) const { return std::string(texts.In(m_language)); }

    void Heading(std::string text) { Add(ReportRow::Kind::Heading, std::move(text)); }
    void Warning(std::string text) { Add(ReportRow::Kind::Warning, std::move(text)); }
    void Text(std::string text) { Add(ReportRow::Kind::Value, std::move(text)); }
    // "what value unit", or "what: нет" for a value that does not exist; a
    // ratio has no unit.
    void Value(Texts what, std::optional<double> value, Texts unit) {
        TextValue(what.In(m_language), value, unit);
    }
    // Each row made in one string: the results window makes them all at
    // every key.
    void TextValue(std::string_view text, std::optional<double> value, Texts unit) {
        const std::string_view unitText = unit.In(m_language);
        const std::string number = value ? Number(*value) : None();
        std::string row;
        row.reserve(text.size() + number.size() + unitText.size() + 2);
        row += text;
        if (value) {
            row += ' ';
            row += number;
            if (!unitText.empty()) {
                row += ' ';
                row += unitText;
            }
        } else {
            row += text.ends_with(':') ? " " : ": ";
            row += number;
        }
        Text(std::move(row));
    }
    std::string None() const { return In({"нет", "none"}); }
    // The sign stays with the number (a legend pattern would lead the whole
    // row with it).
    std::string Number(double value) const {
        return FormatByPattern("#0.###", value, m_separator, m_language);
    }
    Language ReaderLanguage() const { return m_language; }
    std::vector<ReportRow> Take() { return std::move(m_rows); }

  private:
    void Add(ReportRow::Kind kind, std::string text) { m_rows.push_back({kind, std::move(text)}); }

    std::string_view m_separator;
    Language m_language;
    std::vector<ReportRow> m_rows;
};
constexpr Texts kMm{"мм", "mm"};
constexpr Texts kDeg{"град", "deg"};
constexpr Texts kDb{"дБ", "dB"};
constexpr Texts kNoUnit{"", ""};

std::string TandemWarningText(const TandemResults& r, TandemWarning warning, const Rows& rows) {
    switch (warning) {
        case TandemWarning::SpacingBelowMinimum:
            return rows.In({"Расстояние между ПЭП L меньше наименьшего (",
                            "Probe spacing L is below the minimum ("}) +
                   rows.Number(r.MinSpacing.value_or(0)) +
                   rows.In({" мм): отпечатки ПЭП перекрываются", " mm): the footprints overlap"});
        case TandemWarning::NotATandemPair:
            return r.PairRefusal ? RefusalText(*r.PairRefusal, rows.ReaderLanguage())
                                 : std::string();
        case TandemWarning::UnequalAngles: {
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

std::string PathWarningText(const TandemResults& r, PathWarning warning, const Rows& rows) {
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
            return forDepth + rows.In({"больше ", "exceeds "}) +
                   rows.Number(FieldInfo(NumericField::L).limits.maxValue) +
                   rows.In({" мм, наибольшего в поле L", " mm, the largest value field L accepts"});
        case PathWarning::DeepestCrossingBelowPlate:
            return rows.In({"самое глубокое пересечение ниже дна изделия",
                            "the deepest crossing lies below the bottom of the plate"});
    }
    return {};
}

// "7,539 град от вертикали, нижним краем от ПЭП" and the like.
std::string TiltText(double tiltDeg, const Rows& rows) {
    return rows.Number(std::fabs(tiltDeg)) +
           rows.In({" град от вертикали, нижним краем ", " deg from vertical, lower end "}) +
           (tiltDeg > 0 ? rows.In({"от ПЭП", "away from the probes"})
                        : rows.In({"к ПЭП", "towards the probes"}));
}

std::string ReflectorWarningText(const ReflectorResults& r, ReflectorWarning warning,
                                 const Rows& rows) {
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
    return {};
}

}  // namespace

std::vector<ReportRow> TandemReport(const TandemResults& r, std::string_view separator,
                                    Language language) {
    Rows rows(separator, language);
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
    const std::string deadZone =
        rows.In({"Мёртвая зона у поверхности (плоскость дефекта под корпусом ПЭП 1):",
                 "Top dead zone (flaw plane under the housing of transducer 1):"});
    rows.Text(r.TopDeadZone ? deadZone + " 0 … " + rows.Number(*r.TopDeadZone) + " " + rows.In(kMm)
                            : deadZone + " " + rows.None());
    rows.Value({"Границы зон, озвучиваемых обоими лучами, по уровню",
                "Edges of the zones covered by both beams, at the level"},
               r.BandLevelDb, kDb);
    for (const TandemWarning warning : r.Warnings)
        rows.Warning(TandemWarningText(r, warning, rows));

    for (const ProbeResults& p : r.Probes) {
        const std::string name =
            p.Index == 1 ? rows.In({"ПЭП 1", "Transducer 1"}) : rows.In({"ПЭП 2", "Transducer 2"});
        rows.Heading(name);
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
        rows.Value({"Ближняя зона в изделии", "Near field in the plate"}, p.NearField,
                   p.NearField && *p.NearField < 0
                       ? Texts{"мм (кончается в призме)", "mm (ends in the wedge)"}
                       : kMm);
    }

    for (const PathResults& path : r.Paths) {
        rows.Heading(path.Bounces == 1 ? rows.In({"Луч ПЭП 2 с одним отражением от дна",
                                                  "Beam of transducer 2, one bottom reflection"})
                                       : rows.In({"Луч ПЭП 2 с двумя отражениями от дна",
                                                  "Beam of transducer 2, two bottom reflections"}));
        for (const PathWarning warning : path.Warnings)
            rows.Warning(PathWarningText(r, warning, rows));
        rows.Value({"Глубина пересечения лучей", "Depth of the beams' crossing"},
                   path.CrossingDepth, kMm);
        rows.Value(
            {"Пересечение от точки выхода ПЭП 1", "Crossing from the index point of transducer 1"},
            path.CrossingX, kMm);
        rows.TextValue(rows.In({"Расстояние между ПЭП для глубины ", "Probe spacing for depth "}) +
                           rows.Number(r.TargetDepth) + rows.In({" мм:", " mm:"}),
                       path.SpacingForDepth, kMm);
        rows.Value({"Самое глубокое пересечение (при наименьшем расстоянии)",
                    "Deepest crossing (at the minimum spacing)"},
                   path.DeepestCrossing, kMm);
        const std::string covered =
            rows.In({"Зона, озвучиваемая обоими лучами: ", "Zone covered by both beams: "});
        if (path.CoveredFrom && path.CoveredTo) {
            rows.Text(covered + rows.Number(*path.CoveredFrom) + " … " +
                      rows.Number(*path.CoveredTo) + " " + rows.In(kMm));
        } else {
            rows.Text(covered + rows.None());
        }
        if (path.InPlate) {
            rows.Value({"Путь звука в изделии", "Sound path in the plate"}, path.SoundPath, kMm);
            rows.Value({"Время пробега от ПЭП до ПЭП", "Transit time from probe to probe"},
                       path.TransitTime, {"мкс", "µs"});
        }
    }
    return rows.Take();
}

std::vector<ReportRow> LegendReport(const DesignParameters& design,
                                    std::string_view decimalSeparator, Language language) {
    Rows rows(decimalSeparator, language);
    // In the sheet's order, transducer 2 on the left.
    for (const int32_t index : {2, 1}) {
        const ProbeParameters probe = ProbeOf(design, index);
        const std::string number = std::to_string(index);
        rows.Heading(language == Language::English ? "Transducer " + number + " legend"
                                                   : "Легенда ПЭП " + number);
        for (const std::string& row :
             ProbeLegend(probe, ComputeProbeGeometry(design, probe), decimalSeparator, language)) {
            if (!row.empty()) rows.Text(row);
        }
    }
    return rows.Take();
}

std::vector<ReportRow> ReflectorReport(const ReflectorResults& r, std::string_view decimalSeparator,
                                       Language language) {
    Rows rows(decimalSeparator, language);
    rows.Heading(rows.In({"Отражатель", "Reflector"}));
    const std::string thirdCritical = rows.In({"Третий критический угол", "Third critical angle"});
    if (!r.TiltDeg) {
        rows.Text(rows.In({"Пары ПЭП нет: отражатель не рассчитывается",
                           "No transducer pair: the reflector is not computed"}));
    } else {
        const std::string seen = rows.In({"Наклон отражателя, который пара видит лучше всего: ",
                                          "Reflector tilt the pair sees best: "});
        rows.Text(*r.TiltDeg == 0 ? seen + rows.In({"0 град (вертикальный)", "0 deg (vertical)"})
                                  : seen + TiltText(*r.TiltDeg, rows));
        const std::string accepted = rows.In({"Наклоны, которые пара видит по уровню ",
                                              "Tilts the pair sees at the level "}) +
                                     rows.Number(r.LevelDb) + rows.In({" дБ:", " dB:"});
        if (r.AcceptedFromDeg && r.AcceptedToDeg) {
            rows.Text(accepted + " " + rows.Number(*r.AcceptedFromDeg) + " … " +
                      rows.Number(*r.AcceptedToDeg) + " " + rows.In(kDeg));
        } else {
            rows.Text(accepted + " " + rows.None());
        }
        rows.Value({"Угол падения на отражатель", "Incidence on the reflector"}, r.IncidenceDeg,
                   kDeg);
    }
    if (r.ThirdCriticalDeg) {
        rows.TextValue(thirdCritical, r.ThirdCriticalDeg, kDeg);
    } else {
        rows.Text(thirdCritical +
                  rows.In({": нет (скорость продольной волны не больше скорости поперечной), "
                           "отражения не рассчитываются",
                           ": none (the longitudinal wave is not faster than the shear wave), "
                           "reflections are not computed"}));
    }
    if (r.TiltDeg && r.ThirdCriticalDeg) {
        rows.Value(
            {"Коэффициент отражения от отражателя", "Reflection coefficient of the reflector"},
            r.FaceReflection, kNoUnit);
        rows.Value({"Коэффициент отражения луча ПЭП 2 от поверхностей изделия",
                    "Reflection coefficient of the plate's surfaces for the beam of transducer 2"},
                   r.BottomReflection, kNoUnit);
        for (std::size_t i = 0; i < r.PathLossDb.size(); ++i) {
            const std::string what =
                i == 0 ? rows.In({"Потери на отражениях, луч ПЭП 2 с одним отражением от дна:",
                                  "Reflection losses, beam of transducer 2 with one bottom "
                                  "reflection:"})
                       : rows.In({"Потери на отражениях, луч ПЭП 2 с двумя отражениями от дна:",
                                  "Reflection losses, beam of transducer 2 with two bottom "
                                  "reflections:"});
            const bool returns = !r.FaceReflection || !r.BottomReflection || r.PathLossDb[i];
            if (returns) {
                rows.TextValue(what, r.PathLossDb[i], kDb);
            } else {
                rows.Text(what + rows.In({" поперечная волна не возвращается",
                                          " the shear wave does not return"}));
            }
        }
    }
    if (r.TiltDeg) {
        rows.Value({"Уровень от вертикального отражателя (лучшая пара лучей)",
                    "Echo level from a vertical reflector (best pair of rays)"},
                   r.VerticalFlawDb, kDb);
    }
    rows.Value({"Скорость продольной волны в изделии", "Longitudinal wave velocity in the plate"},
               r.LongitudinalSpeed, {"м/с", "m/s"});
    for (const ReflectorWarning warning : r.Warnings)
        rows.Warning(ReflectorWarningText(r, warning, rows));
    return rows.Take();
}

std::vector<ReportRow> ReflectorReport(const DesignParameters& design, double longitudinalSpeed,
                                       std::string_view decimalSeparator, Language language) {
    return ReflectorReport(ComputeReflector(design, longitudinalSpeed), decimalSeparator, language);
}

std::string LongitudinalSpeedFaultText(LongitudinalSpeedFault fault, double shearSpeed,
                                       std::string_view decimalSeparator, Language language) {
    const Rows rows(decimalSeparator, language);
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

}  // namespace tandem
