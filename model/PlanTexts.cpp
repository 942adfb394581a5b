/*
 * Puts the zone plan's codes, refusals and bevel warnings into Russian and lays a whole plan out
 * as a table of text cells. ZoneTableOf takes the wording of its last column from ZoneFlagText and
 * its numbers from FormatByPattern; the other functions stand alone. The switches have no default,
 * so a compiler can warn of an enumerator without a text, and a value outside the enum falls
 * through to an empty text.
 */
#include "PlanTexts.h"

#include "FormatByPattern.h"

namespace tandem {

std::string_view PlanKindText(PlanKind kind) {
    switch (kind) {
        case PlanKind::Equal:
            return "Равные зоны";
        case PlanKind::Automatic:
            return "Наименьшее число зон";
        case PlanKind::Fixed:
            return "Заданные шаги";
    }
    return {};
}

// These are lower-case fragments without a full stop, because ZoneTableOf may join several of them
// in one cell.
std::string_view ZoneFlagText(ZoneFlag flag) {
    switch (flag) {
        case ZoneFlag::SpacingBelowMinimum:
            return "шаг меньше наименьшего";
        case ZoneFlag::SpacingBeyondField:
            // The 89 is part of the literal, so it has to be changed by hand whenever the upper
            // limit of field L changes.
            return "шаг больше 89 мм, предела поля L";
        case ZoneFlag::CentreOutsidePlate:
            return "центр вне изделия";
        case ZoneFlag::CentreInTopDeadZone:
            return "центр в мёртвой зоне под корпусом";
        case ZoneFlag::EmptyBand:
            return "полоса пуста";
        case ZoneFlag::BandShortOfZone:
            return "полоса не покрывает зону";
        case ZoneFlag::GapBelow:
            return "пропуск до зоны ниже";
        case ZoneFlag::NearField1:
            return "центр в ближней зоне ПЭП1";
        case ZoneFlag::NearField2:
            return "центр в ближней зоне ПЭП2";
        case ZoneFlag::BandNotTallerThanOverlap:
            return "полоса не выше перекрытия";
    }
    return {};
}

std::string RefusalText(const PlanRefusal& refusal) {
    // Only the three reasons that concern one transducer use this opening, so Transducer matters
    // for those alone. With Transducer 2 and PastSecondCritical the text is "ПЭП 2 не работает в
    // паре: он за вторым критическим углом".
    const std::string who = "ПЭП " + std::to_string(refusal.Transducer) + " не работает в паре: ";
    switch (refusal.Reason) {
        case RefusalReason::NotIntoPlate:
            return who + "его угол преломления не больше 0 град";
        case RefusalReason::PastSecondCritical:
            return who + "он за вторым критическим углом";
        case RefusalReason::NotComputable:
            return who + "его акустику не рассчитать из введённых значений";
        case RefusalReason::SpeedsNotPositive:
            return "Пара не рассчитывается: скорость в изделии или в призме не больше 0";
        case RefusalReason::NoRaysAtTilt:
            return "Пара не рассчитывается: ни один луч не возвращается от отражателя в изделие";
        case RefusalReason::InputOutOfRange:
            // One text covers depths, zone count, spacings and level, since the reason does not
            // tell which of them was out of range. The limits are written into the literal and
            // must follow the checks they describe.
            return "План не составить: проверьте глубины (\"от\" не больше \"до\"), число зон "
                   "(1…50), шаги (1…50 значений) и уровень (не ниже −200 дБ)";
    }
    return {};
}

std::string_view BevelWarningText(BevelWarning warning) {
    switch (warning) {
        case BevelWarning::ImpossibleAngle:
            return "Такой угол ввода невозможен: β вне 0…90° или его не даёт ни один угол призмы";
        case BevelWarning::IncidenceBelowThirdCritical:
            return "Угол падения на кромку меньше третьего критического: поперечная волна "
                   "теряет большую часть энергии на трансформацию";
        case BevelWarning::BounceBelowThirdCritical:
            return "Угол ввода ПЭП 2 меньше третьего критического: луч теряет энергию при "
                   "каждом отражении от поверхности";
        case BevelWarning::PrismBelowFirstCritical1:
            return "Угол призмы ПЭП 1 меньше первого критического: в изделие входит и "
                   "продольная волна";
        case BevelWarning::PrismBelowFirstCritical2:
            return "Угол призмы ПЭП 2 меньше первого критического: в изделие входит и "
                   "продольная волна";
    }
    return {};
}

// The header and each row hold eleven cells in the same order, so a new column has to be added to
// both at the same place. Units stand in the header and the cells hold bare numbers.
ZoneTable ZoneTableOf(const ZonePlan& plan, std::string_view separator) {
    // At most three decimals, without trailing zeros: with a "," separator 12.5 gives "12,5" and 7
    // gives "7".
    const auto number = [&](double v) { return FormatByPattern("#0.###", v, separator); };
    const auto range = [&](const std::optional<DepthRange>& r) {
        return r ? number(r->From) + "…" + number(r->To) : std::string("нет");
    };
    const auto value = [&](const std::optional<double>& v) {
        return v ? number(*v) : std::string("нет");
    };
    ZoneTable table;
    table.header = {"Зона",       "Цель, мм",       "L, мм",
                    "Центр, мм",  "x центра, мм",   "ПЭП2 до плоскости, мм",
                    "Полоса, мм", "Перекрытие, мм", "Путь, мм",
                    "Время, мкс", "Признаки"};
    for (const PlanZone& zone : plan.Zones) {
        std::string flags;
        // The order of the flags is that of kZoneFlags. The separator goes before each flag but
        // the first, and a zone without flags gets an empty cell. The std::string is needed
        // because a literal and a string_view cannot be joined with "+".
        for (const ZoneFlag flag : kZoneFlags) {
            if (HasFlag(zone, flag))
                flags += (flags.empty() ? "" : "; ") + std::string(ZoneFlagText(flag));
        }
        // A missing target or overlap shows a dash, while a missing band, path or time shows
        // "нет".
        table.rows.push_back({std::to_string(zone.Number), zone.Target ? range(zone.Target) : "—",
                              number(zone.Spacing), number(zone.CentreDepth), number(zone.CentreX),
                              number(zone.SecondToPlane), range(zone.Band),
                              zone.OverlapNext ? number(*zone.OverlapNext) : "—",
                              value(zone.SoundPath), value(zone.TransitTime), flags});
    }
    return table;
}

}  // namespace tandem
