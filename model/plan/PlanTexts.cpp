#include "plan/PlanTexts.h"

#include "text/FormatByPattern.h"

namespace tandem {

namespace {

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

std::string_view PlanKindText(PlanKind kind, Language language) {
    return PlanKindTexts(kind).In(language);
}

std::string_view ZoneFlagText(ZoneFlag flag, Language language) {
    return ZoneFlagTexts(flag).In(language);
}

std::string RefusalText(const PlanRefusal& refusal, Language language) {
    const auto in = [language](Texts texts) { return std::string(texts.In(language)); };
    const std::string number = std::to_string(refusal.Transducer);
    const std::string who = language == Language::English
                                ? "Transducer " + number + " does not work in a pair: "
                                : "ПЭП " + number + " не работает в паре: ";
    switch (refusal.Reason) {
        case RefusalReason::NotIntoPlate:
            return who + in({"его угол преломления не больше 0 град",
                             "its refracted angle is not above 0 deg"});
        case RefusalReason::PastSecondCritical:
            return who +
                   in({"он за вторым критическим углом", "it is past the second critical angle"});
        case RefusalReason::NotComputable:
            return who + in({"его акустику не рассчитать из введённых значений",
                             "its acoustics cannot be computed from the values typed"});
        case RefusalReason::SpeedsNotPositive:
            return in({"Пара не рассчитывается: скорость в изделии или в призме не больше 0",
                       "The pair is not computed: the velocity in the plate or in the wedge is "
                       "not above 0"});
        case RefusalReason::NoRaysAtTilt:
            return in(
                {"Пара не рассчитывается: ни один луч не возвращается от отражателя в изделие",
                 "The pair is not computed: no ray returns from the reflector into the "
                 "plate"});
        case RefusalReason::InputOutOfRange:
            return in(
                {"План не составить: проверьте глубины (\"от\" не больше \"до\"), число зон "
                 "(1…50), шаги (1…50 значений) и уровень (не ниже −200 дБ)",
                 "No plan can be made: check the depths (\"from\" not above \"to\"), the "
                 "number of zones (1…50), the spacings (1…50 values) and the level (not "
                 "below −200 dB)"});
    }
    return {};
}

std::string_view BevelWarningText(BevelWarning warning, Language language) {
    return BevelWarningTexts(warning).In(language);
}

ZoneTable ZoneTableOf(const ZonePlan& plan, std::string_view separator, Language language) {
    const std::string none(Texts{"нет", "none"}.In(language));
    const auto number = [&](double v) { return FormatByPattern("#0.###", v, separator, language); };
    const auto range = [&](const std::optional<DepthRange>& r) {
        return r ? number(r->From) + "…" + number(r->To) : none;
    };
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
        for (const ZoneFlag flag : kZoneFlags) {
            if (HasFlag(zone, flag))
                flags += (flags.empty() ? "" : "; ") + std::string(ZoneFlagText(flag, language));
        }
        table.rows.push_back({std::to_string(zone.Number), zone.Target ? range(zone.Target) : "—",
                              number(zone.Spacing), number(zone.CentreDepth), number(zone.CentreX),
                              number(zone.SecondToPlane), range(zone.Band),
                              zone.OverlapNext ? number(*zone.OverlapNext) : "—",
                              value(zone.SoundPath), value(zone.TransitTime), flags});
    }
    return table;
}

}  // namespace tandem
