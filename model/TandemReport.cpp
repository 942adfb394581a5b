/*
 * Writes the tandem results, the transducers' legends and the reflector's results as lists of
 * heading, warning and value rows. Each report fills a local Rows object from top to bottom and
 * hands its list over at the end, so the order of the calls is the order the reader sees. The
 * warning functions only build sentences; they borrow the same Rows to format numbers, which keeps
 * one separator throughout a report. Values that could not be computed arrive as empty optionals
 * and are worded as "нет" or with the reason, or their rows are left out.
 */
#include "TandemReport.h"

#include <cmath>
#include <string>

#include "FormatByPattern.h"
#include "PlanTexts.h"
#include "ProbeLegend.h"
#include "ProbeParameters.h"

namespace tandem {

namespace {

// Collects rows in call order. The separator is kept as a view, so the caller's text must outlive
// this object; the reports meet this by using it only as a local.
class Rows {
  public:
    explicit Rows(std::string_view separator) : m_separator(separator) {}

    void Heading(std::string text) { Add(ReportRow::Kind::Heading, std::move(text)); }
    void Warning(std::string text) { Add(ReportRow::Kind::Warning, std::move(text)); }
    void Text(std::string text) { Add(ReportRow::Kind::Value, std::move(text)); }
    // "what value unit", or "what: нет" for a value that does not exist; a
    // ratio has no unit.
    void Value(std::string_view what, std::optional<double> value, std::string_view unit) {
        const std::string text(what);
        if (value) {
            // An empty unit drops the blank before it too, so a ratio's row does not end in a
            // space.
            Text(text + " " + Number(*value) + (unit.empty() ? "" : " ") + std::string(unit));
        } else {
            // A label may bring its own colon, which must not be doubled: "Шаг" gives "Шаг: нет",
            // and a label ending in ":" gets only " нет".
            Text(text + (text.ends_with(':') ? " нет" : ": нет"));
        }
    }
    // The sign stays with the number (a legend pattern would lead the whole
    // row with it).
    std::string Number(double value) const { return FormatByPattern("#0.###", value, m_separator); }
    // Moves the list out, so this has to be the last call on the object.
    std::vector<ReportRow> Take() { return std::move(m_rows); }

  private:
    void Add(ReportRow::Kind kind, std::string text) { m_rows.push_back({kind, std::move(text)}); }

    std::string_view m_separator;
    std::vector<ReportRow> m_rows;
};

std::string TandemWarningText(const TandemResults& r, TandemWarning warning, const Rows& rows) {
    switch (warning) {
        case TandemWarning::SpacingBelowMinimum:
            // Where a warning comes without its value, value_or(0) puts a 0 in the sentence
            // instead of reading an empty optional.
            return "Расстояние между ПЭП L меньше наименьшего (" +
                   rows.Number(r.MinSpacing.value_or(0)) + " мм): отпечатки ПЭП перекрываются";
        case TandemWarning::NotATandemPair:
            // The pair's refusal is worded as in the zone plan. The warning relies on PairRefusal
            // being set, since the row would otherwise have no text.
            return r.PairRefusal ? RefusalText(*r.PairRefusal) : std::string();
        case TandemWarning::UnequalAngles: {
            // The number is shown without its sign, which the words carry instead: 2.5 reads "2,5
            // град" with the lower edge "от ПЭП", -2.5 the same number with "к ПЭП".
            const double tilt = r.TiltSeenDeg.value_or(0);
            return "Углы преломления ПЭП различны: пара лучше всего видит не вертикальный "
                   "отражатель, а наклонённый на " +
                   rows.Number(std::fabs(tilt)) + " град от вертикали (нижним краем " +
                   (tilt > 0 ? "от ПЭП)" : "к ПЭП)");
        }
        case TandemWarning::CladdingIgnored:
            return "Наплавка в этих результатах не учитывается";
    }
    return {};
}

std::string PathWarningText(const TandemResults& r, PathWarning warning, const Rows& rows) {
    // Built ahead of the switch because three of the warnings begin with it; the others ignore it.
    // The phrases start in lower case, as they stand under the heading of their path.
    const std::string forDepth =
        "расстояние между ПЭП для глубины " + rows.Number(r.TargetDepth) + " мм ";
    switch (warning) {
        case PathWarning::CrossingOutsidePlate:
            return std::string(kNoCrossingInPlate);
        case PathWarning::CrossingInTopDeadZone:
            return "лучи пересекаются в мёртвой зоне у поверхности: плоскость дефекта там под "
                   "корпусом ПЭП 1";
        case PathWarning::NearField1:
            return "лучи пересекаются в ближней зоне ПЭП 1: границы его луча там неприменимы";
        case PathWarning::NearField2:
            return "лучи пересекаются в ближней зоне ПЭП 2: границы его луча там неприменимы";
        case PathWarning::TargetSpacingBelowMinimum:
            return forDepth + "меньше наименьшего: отпечатки ПЭП перекрываются";
        case PathWarning::TargetSpacingNegative:
            return forDepth + "отрицательно: так ПЭП не поставить";
        case PathWarning::TargetSpacingBeyondField:
            // The limit is read from the field's own description, so this text follows a change of
            // the limit by itself.
            return forDepth + "больше " + rows.Number(FieldInfo(NumericField::L).limits.maxValue) +
                   " мм, наибольшего в поле L";
        case PathWarning::DeepestCrossingBelowPlate:
            return "самое глубокое пересечение ниже дна изделия";
    }
    return {};
}

// "на 7,539 град от вертикали, нижним краем от ПЭП" and the like.
std::string TiltText(double tiltDeg, const Rows& rows) {
    // A tilt of exactly 0 would fall to "к ПЭП" here, so ReflectorReport words that case itself
    // before it calls this.
    return rows.Number(std::fabs(tiltDeg)) + " град от вертикали, нижним краем " +
           (tiltDeg > 0 ? "от ПЭП" : "к ПЭП");
}

std::string ReflectorWarningText(const ReflectorResults& r, ReflectorWarning warning,
                                 const Rows& rows) {
    // Used by the two warnings about the third critical angle; the 0 only stands in when that
    // angle does not exist.
    const std::string third = rows.Number(r.ThirdCriticalDeg.value_or(0));
    switch (warning) {
        case ReflectorWarning::IncidenceBelowThirdCritical:
            return "Угол падения на отражатель " + rows.Number(r.IncidenceDeg.value_or(0)) +
                   " град меньше третьего критического " + third +
                   " град: большая часть поперечной волны переходит в продольную";
        case ReflectorWarning::BounceBelowThirdCritical:
            return "Луч ПЭП 2 отражается от поверхностей изделия под углом меньше третьего "
                   "критического " +
                   third + " град: при каждом отражении поперечная волна теряет энергию";
        case ReflectorWarning::VerticalFlawNotSeen:
            // An absent level means that the pair does not see the vertical reflector at all; a
            // present one is set against the threshold. With LevelDb -6 and VerticalFlawDb -9.25
            // the row names both, "-6 дБ" and "-9,25 дБ".
            return r.VerticalFlawDb ? "Вертикальный отражатель пара видит слабее уровня " +
                                          rows.Number(r.LevelDb) + " дБ: лучшая пара лучей даёт " +
                                          rows.Number(*r.VerticalFlawDb) + " дБ"
                                    : std::string("Вертикальный отражатель пара не видит");
        case ReflectorWarning::TiltedFaceSeen:
            return "Пара лучше всего видит не вертикальный отражатель, а наклонённый на " +
                   TiltText(r.TiltDeg.value_or(0), rows);
    }
    return {};
}

}  // namespace

// Goes from the general to the particular: limits of the pair and its warnings, then a block for
// each transducer, then a block for each path of transducer 2's beam.
std::vector<ReportRow> TandemReport(const TandemResults& r, std::string_view separator) {
    Rows rows(separator);
    if (r.SecondCriticalDeg) {
        rows.Value("Второй критический угол", r.SecondCriticalDeg, "град");
    } else {
        // The missing angle is written out here because Value would say only "нет", without the
        // reason.
        rows.Text("Второй критический угол: нет (скорость в призме не меньше, чем в изделии)");
    }
    rows.Value("Наименьшее расстояние между ПЭП (отпечатки не перекрываются)", r.MinSpacing, "мм");
    const std::string deadZone =
        "Мёртвая зона у поверхности (плоскость дефекта под корпусом ПЭП 1):";
    // The zone begins at the surface, so only its lower end is stored: 4.2 is shown as "0 … 4,2
    // мм".
    rows.Text(r.TopDeadZone ? deadZone + " 0 … " + rows.Number(*r.TopDeadZone) + " мм"
                            : deadZone + " нет");
    rows.Value("Границы зон, озвучиваемых обоими лучами, по уровню", r.BandLevelDb, "дБ");
    for (const TandemWarning warning : r.Warnings)
        rows.Warning(TandemWarningText(r, warning, rows));

    for (const ProbeResults& p : r.Probes) {
        const std::string name = p.Index == 1 ? "ПЭП 1" : "ПЭП 2";
        rows.Heading(name);
        // The warning does not replace the values: the rows below still follow, with "нет" for
        // those that do not exist.
        if (p.BeyondSecondCritical) {
            rows.Warning(
                name + " за вторым критическим углом: преломлённой поперечной волны в изделии нет");
        }
        rows.Value("Полушаг", p.HalfSkip, "мм");
        rows.Value("Шаг", p.FullSkip, "мм");
        rows.Value("Путь луча до дна", p.LegPath, "мм");
        rows.Value("Ближняя зона апертуры", p.ApertureNearField, "мм");
        rows.Value("Путь в призме, приведённый к изделию", p.WedgeProductPath, "мм");
        // A negative length keeps its sign and the unit text explains it: -3.2 gives "-3,2 мм
        // (кончается в призме)". The optional is tested before it is read.
        rows.Value("Ближняя зона в изделии", p.NearField,
                   p.NearField && *p.NearField < 0 ? "мм (кончается в призме)" : "мм");
    }

    for (const PathResults& path : r.Paths) {
        // Any count other than 1 is worded as two reflections, so a path with more would need its
        // own heading.
        rows.Heading(path.Bounces == 1 ? "Луч ПЭП 2 с одним отражением от дна"
                                       : "Луч ПЭП 2 с двумя отражениями от дна");
        for (const PathWarning warning : path.Warnings)
            rows.Warning(PathWarningText(r, warning, rows));
        rows.Value("Глубина пересечения лучей", path.CrossingDepth, "мм");
        rows.Value("Пересечение от точки выхода ПЭП 1", path.CrossingX, "мм");
        // The label ends in a unit, so the colon keeps two numbers apart: "для глубины 20 мм: 35,5
        // мм". Value looks for that colon when the spacing is absent.
        rows.Value("Расстояние между ПЭП для глубины " + rows.Number(r.TargetDepth) + " мм:",
                   path.SpacingForDepth, "мм");
        rows.Value("Самое глубокое пересечение (при наименьшем расстоянии)", path.DeepestCrossing,
                   "мм");
        // A range needs both ends; with either one missing the zone is reported as absent.
        if (path.CoveredFrom && path.CoveredTo) {
            rows.Text("Зона, озвучиваемая обоими лучами: " + rows.Number(*path.CoveredFrom) +
                      " … " + rows.Number(*path.CoveredTo) + " мм");
        } else {
            rows.Text("Зона, озвучиваемая обоими лучами: нет");
        }
        // For a crossing outside the plate these two rows are left out altogether, not shown as
        // "нет".
        if (path.InPlate) {
            rows.Value("Путь звука в изделии", path.SoundPath, "мм");
            rows.Value("Время пробега от ПЭП до ПЭП", path.TransitTime, "мкс");
        }
    }
    return rows.Take();
}

std::vector<ReportRow> LegendReport(const DesignParameters& design,
                                    std::string_view decimalSeparator) {
    Rows rows(decimalSeparator);
    // In the sheet's order, transducer 2 on the left.
    for (const int32_t index : {2, 1}) {
        const ProbeParameters probe = ProbeOf(design, index);
        rows.Heading("Легенда ПЭП " + std::to_string(index));
        // The array returned by ProbeLegend lives until the loop ends, and its rows own their
        // text, so the temporary geometry may go before that. The rows come ready formatted, which
        // means a minus sign leads the row here, unlike in the other reports.
        for (const std::string& row :
             ProbeLegend(probe, ComputeProbeGeometry(design, probe), decimalSeparator)) {
            // The legend's spacer row is dropped, so that the report has no empty rows.
            if (!row.empty()) rows.Text(row);
        }
    }
    return rows.Take();
}

// Two optionals decide which rows appear: TiltDeg is set when there is a pair to calculate,
// ThirdCriticalDeg when reflections can be calculated. The coefficients and losses need both, the
// vertical reflector's level only the first. Unlike in TandemReport, the warnings come last.
std::vector<ReportRow> ReflectorReport(const ReflectorResults& r,
                                       std::string_view decimalSeparator) {
    Rows rows(decimalSeparator);
    rows.Heading("Отражатель");
    const std::string thirdCritical = "Третий критический угол";
    if (!r.TiltDeg) {
        rows.Text("Пары ПЭП нет: отражатель не рассчитывается");
    } else {
        const std::string seen = "Наклон отражателя, который пара видит лучше всего: ";
        // The comparison is exact: any other tilt, however small, also names the direction of the
        // lower edge.
        rows.Text(*r.TiltDeg == 0 ? seen + "0 град (вертикальный)"
                                  : seen + TiltText(*r.TiltDeg, rows));
        const std::string accepted =
            "Наклоны, которые пара видит по уровню " + rows.Number(r.LevelDb) + " дБ:";
        if (r.AcceptedFromDeg && r.AcceptedToDeg) {
            rows.Text(accepted + " " + rows.Number(*r.AcceptedFromDeg) + " … " +
                      rows.Number(*r.AcceptedToDeg) + " град");
        } else {
            rows.Text(accepted + " нет");
        }
        rows.Value("Угол падения на отражатель", r.IncidenceDeg, "град");
    }
    if (r.ThirdCriticalDeg) {
        rows.Value(thirdCritical, r.ThirdCriticalDeg, "град");
    } else {
        rows.Text(thirdCritical +
                  ": нет (скорость продольной волны не больше скорости поперечной), отражения "
                  "не рассчитываются");
    }
    if (r.TiltDeg && r.ThirdCriticalDeg) {
        rows.Value("Коэффициент отражения от отражателя", r.FaceReflection, "");
        rows.Value("Коэффициент отражения луча ПЭП 2 от поверхностей изделия", r.BottomReflection,
                   "");
        // The position in the array tells the path: index 0 is the beam with one reflection from
        // the bottom, the next one the beam with two.
        for (std::size_t i = 0; i < r.PathLossDb.size(); ++i) {
            const std::string what = i == 0 ? "Потери на отражениях, луч ПЭП 2 с одним отражением "
                                              "от дна:"
                                            : "Потери на отражениях, луч ПЭП 2 с двумя "
                                              "отражениями от дна:";
            // False only when both coefficients are known and the loss is still absent, which
            // means that no shear wave comes back. With a coefficient missing the loss is merely
            // unknown, and Value writes "нет".
            const bool returns = !r.FaceReflection || !r.BottomReflection || r.PathLossDb[i];
            if (returns) {
                rows.Value(what, r.PathLossDb[i], "дБ");
            } else {
                rows.Text(what + " поперечная волна не возвращается");
            }
        }
    }
    if (r.TiltDeg) {
        rows.Value("Уровень от вертикального отражателя (лучшая пара лучей)", r.VerticalFlawDb,
                   "дБ");
    }
    // Outside the conditions above, so the speed the results rest on is shown even when there is
    // no pair.
    rows.Value("Скорость продольной волны в изделии", r.LongitudinalSpeed, "м/с");
    for (const ReflectorWarning warning : r.Warnings)
        rows.Warning(ReflectorWarningText(r, warning, rows));
    return rows.Take();
}

// Computes the results anew on each call; a caller that already holds them should use the overload
// above.
std::vector<ReportRow> ReflectorReport(const DesignParameters& design, double longitudinalSpeed,
                                       std::string_view decimalSeparator) {
    return ReflectorReport(ComputeReflector(design, longitudinalSpeed), decimalSeparator);
}

std::string LongitudinalSpeedFaultText(LongitudinalSpeedFault fault, double shearSpeed,
                                       std::string_view decimalSeparator) {
    // Serves only to format numbers here; no rows are collected.
    const Rows rows(decimalSeparator);
    switch (fault) {
        case LongitudinalSpeedFault::OutOfRange:
            return "Скорость продольной волны должна лежать в пределах " +
                   rows.Number(kLeastLongitudinalSpeed) + " … " +
                   rows.Number(kMostLongitudinalSpeed) + " м/с";
        case LongitudinalSpeedFault::NotAboveShear:
            // The only case that uses shearSpeed; the range above comes from the constants, so its
            // text follows them.
            return "Скорость продольной волны должна быть больше скорости поперечной (" +
                   rows.Number(shearSpeed) + " м/с)";
    }
    return {};
}

}  // namespace tandem
