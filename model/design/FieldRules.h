#pragma once
// The rules of an integer input field, as plain functions over its text and
// its four limits: reading (never clamps), setting (clamps), stepping and
// committing. No widget is involved; the window and the in-memory design
// both apply these same rules.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tandem {

struct FieldLimits {
    int32_t minValue;
    int32_t maxValue;
    int32_t increment;
    int32_t maxLength;  // characters the user can type; setting ignores it
};

// The integer text rule: leading blanks skipped, then either an optional sign
// and decimal digits within the 32-bit range, or a hexadecimal prefix ("$",
// "x", "X", "0x", "0X") and hex digits whose value fits in 32 bits, taken as
// a signed pattern. Nothing may follow the digits. Anything else is refused.
std::optional<int32_t> ParseIntegerText(std::string_view text);

// The value a field shows: its text by the integer rule, unclamped; refused
// text reads as the field's MinValue.
int32_t ReadFieldValue(std::string_view text, const FieldLimits& limits);

struct FieldUpdate {
    std::string text;
    bool changed;  // the text differs from what the field held
};

// Setting a value: clamp into the range and write it in plain decimal.
FieldUpdate SetFieldValue(std::string_view text, int64_t value, const FieldLimits& limits);

// Stepping: read, add or subtract the increment, set.
FieldUpdate StepField(std::string_view text, bool up, const FieldLimits& limits);

// Committing on focus loss: only an integer outside the range is set (clamped).
FieldUpdate CommitField(std::string_view text, const FieldLimits& limits);

}  // namespace tandem
