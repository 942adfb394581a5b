/*
 * Lists the captions of the design's inputs in a fixed table and turns one input of a given design
 * into display text. The two halves are tied only by the input's name: a caller takes a name from
 * a caption and asks for its value, so a name spelled differently here and in the field lookup
 * leaves a caption with an empty value.
 */
#include "InputCaptions.h"

#include <array>

namespace tandem {

namespace {

constexpr std::string_view kProduct = "Параметры изделия";
constexpr std::string_view kProbe = "Параметры ПЭП";
constexpr std::string_view kSecond = "ПЭП 2";
constexpr std::string_view kFirst = "ПЭП 1";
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

}  // namespace

// The span points into a compile-time table, so it stays valid for the whole run. Its length is
// fixed at kInputCount: one row too many fails to compile, one too few compiles and leaves a blank
// caption at the end.
std::span<const InputCaption, kInputCount> InputCaptions() { return kCaptions; }

// Numeric fields are found by lookup; the flag and the designation are matched by hand. An unknown
// name gives an empty text, the same as an empty PEPName does.
std::string InputValueText(const DesignParameters& design, std::string_view name) {
    if (const auto field = NumericFieldByName(name)) return std::to_string(Value(design, *field));
    if (name == "Naplavka") return design.Naplavka ? "да" : "нет";
    if (name == "PEPName") return design.PEPName;
    return {};
}

}  // namespace tandem
