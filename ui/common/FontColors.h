/*
 * Constant data behind the colour list in QtDialogs::ChooseFont: each row gives a list item its
 * swatch and its translated text, and the row's position doubles as the item's index when the
 * choice is turned back into a colour.
 */
#pragma once
// The sixteen colours the font dialog offers, with their names, marked for
// translation.

#include <QtGlobal>
#include <array>

#include "Surface.h"

namespace tandem {

struct NamedColor {
    const char* name;
    Color color;
};

// Reordering the rows reorders the list the user sees. The size is spelled out, so a table with
// fewer than 16 rows would still compile and end in entries with a null name.
inline constexpr std::array<NamedColor, 16> kFontColors{{
    {QT_TRANSLATE_NOOP("Words", "Черный"), {0, 0, 0}},
    {QT_TRANSLATE_NOOP("Words", "Бордовый"), {128, 0, 0}},
    {QT_TRANSLATE_NOOP("Words", "Зеленый"), {0, 128, 0}},
    {QT_TRANSLATE_NOOP("Words", "Оливковый"), {128, 128, 0}},
    {QT_TRANSLATE_NOOP("Words", "Темно-синий"), {0, 0, 128}},
    {QT_TRANSLATE_NOOP("Words", "Фиолетовый"), {128, 0, 128}},
    {QT_TRANSLATE_NOOP("Words", "Сине-зеленый"), {0, 128, 128}},
    {QT_TRANSLATE_NOOP("Words", "Серый"), {128, 128, 128}},
    {QT_TRANSLATE_NOOP("Words", "Серебристый"), {192, 192, 192}},
    {QT_TRANSLATE_NOOP("Words", "Красный"), {255, 0, 0}},
    {QT_TRANSLATE_NOOP("Words", "Салатовый"), {0, 255, 0}},
    {QT_TRANSLATE_NOOP("Words", "Желтый"), {255, 255, 0}},
    {QT_TRANSLATE_NOOP("Words", "Синий"), {0, 0, 255}},
    {QT_TRANSLATE_NOOP("Words", "Фуксия"), {255, 0, 255}},
    {QT_TRANSLATE_NOOP("Words", "Голубой"), {0, 255, 255}},
    {QT_TRANSLATE_NOOP("Words", "Белый"), {255, 255, 255}},
}};

}  // namespace tandem
