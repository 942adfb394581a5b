/*
 * Words a zone plan in Russian or English: captions, flags, notes on uncovered depths and missing
 * bands, and the table of zones. Each wording is a Texts pair, Russian first, from which In picks
 * one by language. Lengths and times go through Millimetres, so they share one pattern and the
 * caller's decimal separator. The functions only read the plan. The two notes on missing bands
 * take it as given that no zone has one, which AnyBand tells.
 */
#include "plan/PlanTexts.h"

#include <algorithm>

#include "text/FormatByPattern.h"

namespace tandem {

namespace {

// A depth or a length as the plan's words write it.
std::string Millimetres(double value, std::string_view separator, Language language) {
    return FormatByPattern("#0.###", value, separator, language);
}

// The switch has no default, so a compiler can warn when a new kind lacks its words; a value
// outside the enumerators falls through to empty texts.
Texts PlanKindTexts(PlanKind kind) {
    switch (kind) {
        case PlanKind::Equal:
            return {"Равные зоны", "Equal zones"};
        case PlanKind::Automatic:
            return {"Наименьшее число зон", "Fewest zones"};
        case PlanKind::Fixed:
            return {"Заданные шаги", "Given spacings"};
    }
    return {};
}

Texts ZoneFlagTexts(ZoneFlag flag) {
    switch (flag) {
        case ZoneFlag::SpacingBelowMinimum:
            return {"шаг меньше наименьшего", "spacing below the minimum"};
        case ZoneFlag::SpacingBeyondField:
            // The 89 is fixed text, while ZoneAt sets this flag from the limit of field L, so a
            // change of that limit has to be carried into both languages here.
            return {"шаг больше 89 мм, предела поля L",
                    "spacing above 89 mm, the limit of field L"};
        case ZoneFlag::CentreOutsidePlate:
            return {"центр вне изделия", "centre outside the plate"};
        case ZoneFlag::CentreInTopDeadZone:
            return {"центр в мёртвой зоне под корпусом",
                    "centre in the dead zone under the housing"};
        case ZoneFlag::EmptyBand:
            return {"полоса пуста", "band empty"};
        case ZoneFlag::BandShortOfZone:
            return {"полоса не покрывает зону", "band short of the zone"};
        case ZoneFlag::GapBelow:
            return {"пропуск до зоны ниже", "gap to the zone below"};
        case ZoneFlag::NearField1:
            return {"центр в ближней зоне ПЭП1", "centre in the near field of transducer 1"};
        case ZoneFlag::NearField2:
            return {"центр в ближней зоне ПЭП2", "centre in the near field of transducer 2"};
        case ZoneFlag::BandNotTallerThanOverlap:
            return {"полоса не выше перекрытия", "band not taller than the overlap"};
    }
    return {};
}

}  // namespace

// The Texts is a temporary that ends with this call, so the returned view has to point at the
// literals and not at storage inside the Texts.
std::string_view PlanKindText(PlanKind kind, Language language) {
    return PlanKindTexts(kind).In(language);
}

std::string_view ZoneFlagText(ZoneFlag flag, Language language) {
    return ZoneFlagTexts(flag).In(language);
}

// Hands back both languages, unlike PlanKindText and ZoneFlagText; the caller picks one with In.
Texts PlanInputCaption(PlanInput input) {
    switch (input) {
        case PlanInput::Kind:
            return {"Вид плана", "Plan kind"};
        case PlanInput::Zones:
            return {"Число зон", "Number of zones"};
        case PlanInput::Overlap:
            return {"Перекрытие", "Overlap"};
        case PlanInput::Spacings:
            return {"Шаги L", "Spacings L"};
        case PlanInput::From:
            return {"Глубины от", "Depths from"};
        case PlanInput::To:
            return {"Глубины до", "Depths to"};
        case PlanInput::Bounces:
            return {"Отражений от дна", "Bottom reflections"};
        case PlanInput::Level:
            return {"Уровень", "Level"};
        case PlanInput::CapHalfWidth:
            return {"Полуширина валика", "Weld cap half width"};
        case PlanInput::Flush:
            return {"Проход над швом", "Pass over the weld"};
        case PlanInput::Barrier:
            return {"Промежуток", "Gap"};
        case PlanInput::Tilt:
            return {"Наклон отражателя", "Reflector tilt"};
    }
    return {};
}

std::string UncoveredText(const ZonePlan& plan, std::string_view separator, Language language) {
    // In's result is copied into a std::string so that the pieces can be joined with +.
    const auto in = [language](Texts texts) { return std::string(texts.In(language)); };
    std::string text = in(kNotCovered) + ": ";
    // An empty list ends the text here, because "none" takes no unit.
    if (plan.Uncovered.empty()) return text + in({"нет", "none"});
    for (std::size_t i = 0; i < plan.Uncovered.size(); ++i) {
        const DepthRange& gap = plan.Uncovered[i];
        // The separator goes before each stretch but the first, and the unit follows once at the
        // end: stretches 0 to 9.93 and 30 to 40 read "Not covered: 0…9.93; 30…40 mm".
        text += (i == 0 ? "" : "; ") + Millimetres(gap.From, separator, language) + "…" +
                Millimetres(gap.To, separator, language);
    }
    return text + " " + in({"мм", "mm"});
}

std::string NoBandExplanation(const ZonePlan& plan, double thickness, std::string_view separator,
                              Language language) {
    const auto in = [language](Texts texts) { return std::string(texts.In(language)); };
    // Band cuts the rays' depths to the stretch from the top dead zone to the thickness. With a
    // dead zone of 25 and a thickness of 20 that stretch is empty at every spacing, so the longer
    // text names the cause and the remedy. With a dead zone of 10 other spacings may still give a
    // band, and the bare statement is enough. The thickness must be that of the design the plan
    // was computed from.
    if (plan.TopDeadZone < thickness) return in(kNoBandInPlate) + ".";
    return in(kNoBandInPlate) +
           in({": мёртвая зона под корпусом (", ": the dead zone under the housing ("}) +
           Millimetres(plan.TopDeadZone, separator, language) +
           in({" мм) не меньше толщины ", " mm) is not less than the thickness "}) +
           Millimetres(thickness, separator, language) +
           in({" мм. Отметьте ровную поверхность или уменьшите сдвиг ПЭП1 в корпусе.",
               " mm. Tick the flush surface or reduce transducer 1's shift in the housing."});
}

// False for a plan without zones as well, which includes a refused one, so a caller that explains
// missing bands has to look at the refusal first.
bool AnyBand(const ZonePlan& plan) {
    return std::any_of(plan.Zones.begin(), plan.Zones.end(),
                       [](const PlanZone& zone) { return zone.Band.has_value(); });
}

std::string NoBandNote(const ZonePlan& plan, double thickness, std::string_view separator,
                       Language language) {
    // The same split as in NoBandExplanation, with the condition turned round; the two must agree,
    // or the chart and the sentence would give different reasons for one plan.
    if (plan.TopDeadZone >= thickness) {
        return std::string(kTopDeadZone.In(language)) + " " +
               Millimetres(plan.TopDeadZone, separator, language) + " " +
               std::string(Texts{"мм не меньше толщины: полосы пусты",
                                 "mm is not less than the thickness: the bands are empty"}
                               .In(language));
    }
    return std::string(kNoBandInPlate.In(language));
}

// Rows keep the order of plan.Zones, which ComputeZonePlan has already sorted and numbered. The
// header in both languages and each row hold eleven cells in the same order, and nothing but
// position links them: the vectors accept any length, so a new column has to be added in three
// places.
ZoneTable ZoneTableOf(const ZonePlan& plan, std::string_view separator, Language language) {
    const std::string none(Texts{"нет", "none"}.In(language));
    const auto number = [&](double v) { return Millimetres(v, separator, language); };
    const auto range = [&](const std::optional<DepthRange>& r) {
        return r ? number(r->From) + "…" + number(r->To) : none;
    };
    // For values that should exist but do not, such as the sound path of a zone whose centre lies
    // outside the plate.
    const auto value = [&](const std::optional<double>& v) { return v ? number(*v) : none; };
    ZoneTable table;
    if (language == Language::English) {
        table.header = {"Zone",       "Target, mm",   "L, mm",
                        "Centre, mm", "Centre x, mm", "Transducer 2 to plane, mm",
                        "Band, mm",   "Overlap, mm",  "Path, mm",
                        "Time, µs",   "Flags"};
    } else {
        table.header = {"Зона",       "Цель, мм",       "L, мм",
                        "Центр, мм",  "x центра, мм",   "ПЭП2 до плоскости, мм",
                        "Полоса, мм", "Перекрытие, мм", "Путь, мм",
                        "Время, мкс", "Признаки"};
    }
    for (const PlanZone& zone : plan.Zones) {
        std::string flags;
        // Walking kZoneFlags gives the words the same order as the ids that ZoneFlagIds writes.
        for (const ZoneFlag flag : kZoneFlags) {
            if (HasFlag(zone, flag))
                flags += (flags.empty() ? "" : "; ") + std::string(ZoneFlagText(flag, language));
        }
        // The dash stands for a cell that has nothing to refer to, as opposed to "none". In the
        // overlap cell it marks the last zone, and also a zone where its own band or the next
        // one's is missing, since OverlapNext is set only when both exist.
        table.rows.push_back({std::to_string(zone.Number), zone.Target ? range(zone.Target) : "—",
                              number(zone.Spacing), number(zone.CentreDepth), number(zone.CentreX),
                              number(zone.SecondToPlane), range(zone.Band),
                              zone.OverlapNext ? number(*zone.OverlapNext) : "—",
                              value(zone.SoundPath), value(zone.TransitTime), flags});
    }
    return table;
}

}  // namespace tandem
