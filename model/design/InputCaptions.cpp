/*
 * Answers what a design's inputs are called and what they hold, in Russian or English. Two
 * constant tables, one per language, list the same inputs in the same order, and one function
 * hands out a view of the matching table. The other turns a single input into text and never reads
 * the tables: the link is the name string, so a caller walks the rows and passes each row's name
 * back with the design.
 */
#include "design/InputCaptions.h"

#include <array>

#include "design/TransducerName.h"

namespace tandem {

namespace {

constexpr std::string_view kProduct = "Параметры изделия";
constexpr std::string_view kProbe = "Параметры ПЭП";
// Taken from TransducerName at compile time, so the box heading is the same text that function
// gives elsewhere; index 2 yields "ПЭП 2".
constexpr std::string_view kSecond = TransducerName(2).russian;
constexpr std::string_view kFirst = TransducerName(1).russian;
constexpr std::string_view kHousing = "КОРПУС";
constexpr std::string_view kImage = "Изображение";

// The window's labels, with "м/с" in Cyrillic letters throughout.
constexpr std::array<InputCaption, kInputCount> kCaptions{{
    {"CT", kProduct, "Скорость звука", "м/с"},
    {"DHeight", kProduct, "Толщина", "мм"},
    {"Naplavka", kProduct, "Наплавка", ""},
    {"Q", kProduct, "Толщина наплавки", "мм"},
    {"UnitSpeed", kProbe, "Скорость звука в волноводе", "м/с"},
    {"F", kProbe, "Частота", "КГц"},
    {"L", kProbe, "Расстояние между ПЭП", "мм"},
    {"Angle2", kSecond, "Угол призмы", "град"},
    {"PEPSize2", kSecond, "Размер ПЭП", "мм"},
    {"PEPHeit2", kSecond, "Длина волновода по оси", "мм"},
    {"Angle1", kFirst, "Угол призмы", "град"},
    {"PEPSize1", kFirst, "Размер ПЭП", "мм"},
    {"PEPHeit1", kFirst, "Длина волновода по оси", "мм"},
    {"HousingWidth", kHousing, "Ширина", "мм"},
    {"HousingHeight", kHousing, "Высота", "мм"},
    {"HousingShift", kHousing, "Сдвиг", "мм"},
    {"Net", kImage, "Сетка", "мм"},
    {"Scale", kImage, "Ширина изображения", "мм"},
    {"PEPName", kImage, "Обозначение", ""},
}};

constexpr std::string_view kProductEn = "Test piece";
constexpr std::string_view kProbeEn = "Probe";
constexpr std::string_view kSecondEn = TransducerName(2).english;
constexpr std::string_view kFirstEn = TransducerName(1).english;
constexpr std::string_view kHousingEn = "HOUSING";
constexpr std::string_view kImageEn = "Picture";

// Row i must name the same input as row i of kCaptions, since callers may choose either table. A
// row too many fails to compile, but a row too few compiles and leaves a last entry with four
// empty strings.
constexpr std::array<InputCaption, kInputCount> kEnglishCaptions{{
    {"CT", kProductEn, "Sound velocity", "m/s"},
    {"DHeight", kProductEn, "Thickness", "mm"},
    {"Naplavka", kProductEn, "Cladding", ""},
    {"Q", kProductEn, "Cladding thickness", "mm"},
    {"UnitSpeed", kProbeEn, "Sound velocity in the wedge", "m/s"},
    {"F", kProbeEn, "Frequency", "kHz"},
    {"L", kProbeEn, "Probe spacing", "mm"},
    {"Angle2", kSecondEn, "Wedge angle", "deg"},
    {"PEPSize2", kSecondEn, "Element size", "mm"},
    {"PEPHeit2", kSecondEn, "Wedge length along the axis", "mm"},
    {"Angle1", kFirstEn, "Wedge angle", "deg"},
    {"PEPSize1", kFirstEn, "Element size", "mm"},
    {"PEPHeit1", kFirstEn, "Wedge length along the axis", "mm"},
    {"HousingWidth", kHousingEn, "Width", "mm"},
    {"HousingHeight", kHousingEn, "Height", "mm"},
    {"HousingShift", kHousingEn, "Shift", "mm"},
    {"Net", kImageEn, "Grid", "mm"},
    {"Scale", kImageEn, "Picture width", "mm"},
    {"PEPName", kImageEn, "Designation", ""},
}};

}  // namespace

// The span points into a table with static storage, so it stays valid for the whole run and
// nothing is copied. Every language but English gets the Russian table.
std::span<const InputCaption, kInputCount> InputCaptions(Language language) {
    return language == Language::English ? kEnglishCaptions : kCaptions;
}

std::string InputValueText(const DesignParameters& design, std::string_view name,
                           Language language) {
    // Numbers come out in plain decimal without the unit, so a zero field reads "0" and not an
    // empty text.
    if (const auto field = NumericFieldByName(name)) return std::to_string(Value(design, *field));
    // The cladding flag and the designation are not numeric fields, so each is matched by its
    // exact, case-sensitive name.
    if (name == "Naplavka") {
        const Texts text = design.Naplavka ? Texts{"да", "yes"} : Texts{"нет", "no"};
        return std::string(text.In(language));
    }
    // An empty designation gives the same empty text as an unknown name, so the result alone
    // cannot tell the two apart.
    if (name == "PEPName") return design.PEPName;
    return {};
}

}  // namespace tandem
