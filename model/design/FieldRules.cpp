/*
 * Turns field text into integers and back under the field's limits. Reading is the base of
 * stepping and committing, and both write through SetFieldValue, so clamping happens in one place.
 * The functions keep no state; the caller stores the returned text.
 */
#include "design/FieldRules.h"

#include <algorithm>

namespace tandem {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<int32_t> ParseHex(std::string_view digits) {
    if (digits.empty()) return std::nullopt;
    uint64_t value = 0;
    for (char c : digits) {
        const int d = HexDigit(c);
        if (d < 0) return std::nullopt;
        value = value * 16 + static_cast<uint64_t>(d);
        // Tested at each digit, so the 64-bit value cannot overflow however long the text is.
        // "$FFFFFFFF" passes and becomes -1.
        if (value > 0xFFFFFFFFu) return std::nullopt;
    }
    return static_cast<int32_t>(static_cast<uint32_t>(value));
}

std::optional<int32_t> ParseDecimal(std::string_view text) {
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return std::nullopt;
    int64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
        // The bound is one above INT32_MAX so that -2147483648 can be read; the positive number is
        // refused after the sign is applied.
        if (value > int64_t{2147483648}) return std::nullopt;
    }
    if (negative) value = -value;
    if (value > INT32_MAX) return std::nullopt;
    return static_cast<int32_t>(value);
}

}  // namespace

std::optional<int32_t> ParseIntegerText(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    if (text.starts_with("0x") || text.starts_with("0X")) return ParseHex(text.substr(2));
    if (text.starts_with('$') || text.starts_with('x') || text.starts_with('X')) {
        return ParseHex(text.substr(1));
    }
    // A sign is accepted only here, so "-$10" is refused, and "010" is decimal 10.
    return ParseDecimal(text);
}

int32_t ReadFieldValue(std::string_view text, const FieldLimits& limits) {
    return ParseIntegerText(text).value_or(limits.minValue);
}

FieldUpdate SetFieldValue(std::string_view text, int64_t value, const FieldLimits& limits) {
    const int64_t clamped = std::clamp<int64_t>(value, limits.minValue, limits.maxValue);
    std::string newText = std::to_string(clamped);
    // Compares text, not numbers: setting 5 over "+5" counts as a change.
    const bool changed = newText != text;
    return {std::move(newText), changed};
}

FieldUpdate StepField(std::string_view text, bool up, const FieldLimits& limits) {
    // Widened to 64 bits because the text may hold 2147483647, and adding the step would overflow
    // 32 bits before the clamp.
    const int64_t value = ReadFieldValue(text, limits);
    return SetFieldValue(text, up ? value + limits.increment : value - limits.increment, limits);
}

FieldUpdate CommitField(std::string_view text, const FieldLimits& limits) {
    const int32_t value = ReadFieldValue(text, limits);
    // Refused text reads as the minimum, which is in range, so "abc" stays as typed, as does "$10"
    // where 16 is allowed. In CT, "99999" becomes "10000".
    if (value < limits.minValue || value > limits.maxValue) {
        return SetFieldValue(text, value, limits);
    }
    return {std::string(text), false};
}

}  // namespace tandem
