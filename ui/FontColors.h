/*
 * Pairs fixed RGB values with the Russian names shown for them; the font dialog fills its colour
 * list from this array and reads the choice back by index, so an entry's position counts as well
 * as its content.
 */
#pragma once
// The sixteen colours the font dialog offers, with their names.

#include <array>

#include "Surface.h"

namespace tandem {

struct NamedColor {
    const char* name;
    Color color;
};

inline constexpr std::array<NamedColor, 16> kFontColors{{
    {"Черный", {0, 0, 0}},
    {"Бордовый", {128, 0, 0}},
    {"Зеленый", {0, 128, 0}},
    {"Оливковый", {128, 128, 0}},
    {"Темно-синий", {0, 0, 128}},
    {"Фиолетовый", {128, 0, 128}},
    {"Сине-зеленый", {0, 128, 128}},
    {"Серый", {128, 128, 128}},
    {"Серебристый", {192, 192, 192}},
    {"Красный", {255, 0, 0}},
    {"Салатовый", {0, 255, 0}},
    {"Желтый", {255, 255, 0}},
    {"Синий", {0, 0, 255}},
    {"Фуксия", {255, 0, 255}},
    {"Голубой", {0, 255, 255}},
    {"Белый", {255, 255, 255}},
}};

}  // namespace tandem
