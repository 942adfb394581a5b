/*
 * Words a refusal for the reader in two lengths: a fuller explanation and a short note. Both
 * switch on the reason and pick the Russian or English text. Reasons that belong to one transducer
 * carry its number in front, while those of the whole pair or plan leave it out.
 */
#include "pair/PairTexts.h"

#include <string>

namespace tandem {

std::string RefusalText(const PlanRefusal& refusal, Language language) {
    const auto in = [language](Texts texts) { return std::string(texts.In(language)); };
    // Built before the reason is known, so it may hold "0" for a refusal that is no transducer's;
    // the cases for those reasons never use it.
    const std::string number = std::to_string(refusal.Transducer);
    // Ends in a colon and a space, so the texts joined to it start in lower case. The first three
    // cases use it; the others are whole sentences of their own.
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
            // The limits are typed into both languages by hand and not taken from constants, so a
            // changed limit has to be changed here twice.
            return in(
                {"План не составить: проверьте глубины (\"от\" не больше \"до\"), число зон "
                 "(1…50), шаги (1…50 значений) и уровень (не ниже −200 дБ)",
                 "No plan can be made: check the depths (\"from\" not above \"to\"), the "
                 "number of zones (1…50), the spacings (1…50 values) and the level (not "
                 "below −200 dB)"});
    }
    // Reached only by a value outside the enumerators, which gives an empty text.
    return {};
}

std::string RefusalNote(const PlanRefusal& refusal, Language language) {
    const auto in = [language](Texts texts) { return std::string(texts.In(language)); };
    // Puts the transducer's name and number before a short cause: for transducer 2 with no ray
    // into the plate, English gives "Transducer 2: no ray enters the plate". Call it only for
    // reasons that set the number to 1 or 2.
    const auto ofTransducer = [&](Texts what) {
        return in({"Преобразователь", "Transducer"}) + " " + std::to_string(refusal.Transducer) +
               ": " + in(what);
    };
    switch (refusal.Reason) {
        case RefusalReason::NotIntoPlate:
            return ofTransducer({"луч не входит в изделие", "no ray enters the plate"});
        case RefusalReason::PastSecondCritical:
            return ofTransducer(
                {"угол ввода за вторым критическим", "wedge angle past the second critical angle"});
        case RefusalReason::NotComputable:
            return ofTransducer({"акустика не вычисляется", "acoustics cannot be computed"});
        case RefusalReason::SpeedsNotPositive:
            return in(
                {"Скорости звука должны быть больше нуля", "Sound velocities must be above zero"});
        case RefusalReason::NoRaysAtTilt:
            return in({"При таком наклоне отражателя лучи не входят в изделие",
                       "At this reflector tilt no ray enters the plate"});
        // Names no limits, unlike the longer text for the same reason.
        case RefusalReason::InputOutOfRange:
            return in({"Параметры плана вне допустимых пределов", "Plan inputs out of range"});
    }
    return {};
}

}  // namespace tandem
