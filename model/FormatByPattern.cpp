#include "FormatByPattern.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace tandem {

namespace {

bool IsFieldChar(char c) { return c == '#' || c == '0' || c == '.'; }

struct Field {
    std::size_t begin = std::string_view::npos;
    std::size_t end = std::string_view::npos;
    int decimals = 0;     // digit signs after the "."
    int minDecimals = 0;  // "0" signs after the "."
};

Field FindField(std::string_view pattern) {
    Field field;
    const std::size_t begin = pattern.find_first_of("#0");
    if (begin == std::string_view::npos) return field;
    std::size_t end = begin;
    bool seenPoint = false;
    while (end < pattern.size() && IsFieldChar(pattern[end])) {
        if (pattern[end] == '.') {
            if (seenPoint) break;
            seenPoint = true;
        } else if (seenPoint) {
            ++field.decimals;
            if (pattern[end] == '0') ++field.minDecimals;
        }
        ++end;
    }
    field.begin = begin;
    field.end = end;
    return field;
}

// |value| rounded half away from zero to `decimals` places, as its integer
// digits and its decimal digits. Rounding works on the value's 15 significant
// decimal digits, so 2.675 counts as the half it is written as.
void RoundDecimal(double magnitude, int decimals, std::string& intPart, std::string& fracPart) {
    // As printf's "%.14e" would write it, without its locale and its cost.
    char buffer[64];
    const auto written =
        std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, 14);
    *written.ptr = '\0';
    std::string digits;
    const char* p = buffer;
    for (; *p != 'e'; ++p) {
        if (*p >= '0' && *p <= '9') digits.push_back(*p);
    }
    const int exponent = std::atoi(p + 1);
    // digits = d0 d1 ... d14, value = d0.d1... x 10^exponent.
    const long keep = static_cast<long>(exponent) + 1 + decimals;  // digits before the cut
    std::string kept;
    if (keep < 0) {
        kept.clear();
    } else if (keep >= static_cast<long>(digits.size())) {
        kept = digits;
        kept.append(static_cast<std::size_t>(keep) - digits.size(), '0');
    } else {
        kept = digits.substr(0, static_cast<std::size_t>(keep));
        if (digits[static_cast<std::size_t>(keep)] >= '5') {
            int i = static_cast<int>(kept.size()) - 1;
            while (i >= 0 && kept[static_cast<std::size_t>(i)] == '9') {
                kept[static_cast<std::size_t>(i)] = '0';
                --i;
            }
            if (i >= 0) {
                ++kept[static_cast<std::size_t>(i)];
            } else {
                kept.insert(kept.begin(), '1');
            }
        }
    }
    // kept now holds the rounded value times 10^decimals, without leading zeros
    // of its own beyond the first significant digit.
    if (kept.size() < static_cast<std::size_t>(decimals) + 1) {
        kept.insert(0, static_cast<std::size_t>(decimals) + 1 - kept.size(), '0');
    }
    intPart = kept.substr(0, kept.size() - static_cast<std::size_t>(decimals));
    fracPart = kept.substr(kept.size() - static_cast<std::size_t>(decimals));
    const auto firstNonZero = intPart.find_first_not_of('0');
    intPart = firstNonZero == std::string::npos ? "0" : intPart.substr(firstNonZero);
}

}  // namespace

std::string FormatByPattern(std::string_view pattern, double value,
                            std::string_view decimalSeparator) {
    return FormatByPattern(pattern, value, decimalSeparator, Language::Russian);
}

std::string FormatByPattern(std::string_view pattern, double value,
                            std::string_view decimalSeparator, Language language) {
    const Field field = FindField(pattern);
    if (field.begin == std::string_view::npos) return std::string(pattern);

    std::string number;
    bool negative = std::signbit(value) && !std::isnan(value);
    if (std::isnan(value)) {
        number = kNotANumberTexts.In(language);
    } else if (std::isinf(value)) {
        number = kInfinityText;
    } else {
        std::string intPart;
        std::string fracPart;
        RoundDecimal(std::fabs(value), field.decimals, intPart, fracPart);
        while (static_cast<int>(fracPart.size()) > field.minDecimals && !fracPart.empty() &&
               fracPart.back() == '0') {
            fracPart.pop_back();
        }
        if (intPart == "0" && fracPart.find_first_not_of('0') == std::string::npos) {
            negative = false;  // nothing left to carry a sign
        }
        number = intPart;
        if (!fracPart.empty()) {
            number += decimalSeparator;
            number += fracPart;
        }
    }

    std::string text;
    if (negative) text += '-';
    text += pattern.substr(0, field.begin);
    text += number;
    text += pattern.substr(field.end);
    return text;
}

}  // namespace tandem
