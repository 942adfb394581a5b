#pragma once
// A colour as every part of the program draws it, and as the project file
// stores it: a 32-bit value with red in the low byte, then green, then blue;
// or, with the top bit set, the number of a system colour, which is shown in
// that colour's usual shade.

#include <array>
#include <cstdint>

namespace tandem {

// The system colour "window text", the sheet font's colour at every start.
inline constexpr int32_t kClWindowText = static_cast<int32_t>(0x80000008u);

struct Color {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    friend bool operator==(const Color&, const Color&) = default;
};

inline constexpr int32_t ColorValueOf(Color c) {
    return static_cast<int32_t>(c.r | (c.g << 8) | (c.b << 16));
}

inline Color ColorOfColorValue(int32_t value) {
    // The usual shades of the system colours, by number.
    static constexpr std::array<Color, 31> kSystem{{
        {212, 208, 200}, {58, 110, 165},  {10, 36, 106},   {128, 128, 128}, {212, 208, 200},
        {255, 255, 255}, {0, 0, 0},       {0, 0, 0},       {0, 0, 0},       {255, 255, 255},
        {212, 208, 200}, {212, 208, 200}, {128, 128, 128}, {10, 36, 106},   {255, 255, 255},
        {212, 208, 200}, {128, 128, 128}, {128, 128, 128}, {0, 0, 0},       {212, 208, 200},
        {255, 255, 255}, {64, 64, 64},    {212, 208, 200}, {0, 0, 0},       {255, 255, 225},
        {181, 181, 181}, {0, 0, 128},     {166, 202, 240}, {192, 192, 192}, {49, 106, 197},
        {236, 233, 216},
    }};
    const auto bits = static_cast<uint32_t>(value);
    if (bits & 0x80000000u) {
        const uint32_t index = bits & 0xFFFFFFu;
        return index < kSystem.size() ? kSystem[index] : Color{0, 0, 0};
    }
    return {static_cast<uint8_t>(bits & 0xFF), static_cast<uint8_t>((bits >> 8) & 0xFF),
            static_cast<uint8_t>((bits >> 16) & 0xFF)};
}

}  // namespace tandem
