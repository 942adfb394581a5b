#include "text/FormatByPattern.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace tandem {

namespace {

bool IsFieldChar(char c) { return c == '#' || c == '0' || c == '.'; }

struct Field {
    std::size_t begin = std::string_view::npos;
    std::size_t end = std::string_view::npos;
    long decimals = 0;     // digit signs after the "."
    long minDecimals = 0;  // "0" signs after the "."
};

Field FindField(std::string_view pattern) {
    Field field;
    // The first "#" or "0", each found by one search of the whole pattern.
    const std::size_t begin = std::min(pattern.find('#'), pattern.find('0'));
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

// |value| rounded half away from zero to some decimals, as the digits of
// the rounded value times 10^decimals: `head`, then `zeros` zeros, with
// `lead` zeros before them so that at least decimals + 1 digits stand.
// Rounding works on the value's 15 significant decimal digits, so 2.675
// counts as the half it is written as.
struct Rounded {
    char head[17];
    long headSize = 0;
    long zeros = 0;
    long lead = 0;
    long Size() const { return lead + headSize + zeros; }
    char At(long i) const {
        i -= lead;
        return i >= 0 && i < headSize ? head[i] : '0';
    }
};

Rounded RoundDecimal(double magnitude, long decimals) {
    // As printf's "%.14e" would write it, without its locale and its cost.
    char buffer[64];
    const auto written =
        std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, 14);
    constexpr long kDigits = 15;
    char digits[kDigits];
    long count = 0;
    const char* p = buffer;
    for (; p < written.ptr && *p != 'e'; ++p) {
        if (*p >= '0' && *p <= '9' && count < kDigits) digits[count++] = *p;
    }
    // The exponent: "e", a sign, and two or three digits.
    long exponent = 0;
    bool negativeExponent = false;
    for (++p; p < written.ptr; ++p) {
        if (*p == '-') {
            negativeExponent = true;
        } else if (*p >= '0' && *p <= '9') {
            exponent = exponent * 10 + (*p - '0');
        }
    }
    if (negativeExponent) exponent = -exponent;
    // digits = d0 d1 ... d14, value = d0.d1... x 10^exponent.
    const long keep = exponent + 1 + decimals;  // digits before the cut
    Rounded r;
    if (keep >= count) {
        for (long i = 0; i < count; ++i) r.head[i] = digits[i];
        r.headSize = count;
        r.zeros = keep - count;
    } else if (keep >= 0) {
        for (long i = 0; i < keep; ++i) r.head[i] = digits[i];
        r.headSize = keep;
        if (digits[keep] >= '5') {
            long i = keep - 1;
            while (i >= 0 && r.head[i] == '9') r.head[i--] = '0';
            if (i >= 0) {
                ++r.head[i];
            } else {
                for (long j = r.headSize; j > 0; --j) r.head[j] = r.head[j - 1];
                r.head[0] = '1';
                ++r.headSize;
            }
        }
    }
    const long size = r.headSize + r.zeros;
    if (size < decimals + 1) r.lead = decimals + 1 - size;
    return r;
}

}  // namespace

std::string_view FormatMemo::Format(std::string_view pattern, double value,
                                    std::string_view decimalSeparator, Language language) {
    uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    for (const Entry& entry : m_entries) {
        if (entry.bits == bits && entry.language == language && entry.pattern == pattern &&
            entry.separator == decimalSeparator) {
            return entry.text;
        }
    }
    constexpr std::size_t kMostEntries = 64;
    if (m_entries.size() >= kMostEntries) m_entries.clear();
    m_entries.push_back({bits, language, std::string(pattern), std::string(decimalSeparator),
                         FormatByPattern(pattern, value, decimalSeparator, language)});
    return m_entries.back().text;
}

std::string FormatByPattern(std::string_view pattern, double value,
                            std::string_view decimalSeparator) {
    return FormatByPattern(pattern, value, decimalSeparator, Language::Russian);
}

std::string FormatByPattern(std::string_view pattern, double value,
                            std::string_view decimalSeparator, Language language) {
    const Field field = FindField(pattern);
    if (field.begin == std::string_view::npos) return std::string(pattern);
    const std::string_view before = pattern.substr(0, field.begin);
    const std::string_view after = pattern.substr(field.end);

    std::string text;
    if (std::isnan(value) || std::isinf(value)) {
        const std::string_view number =
            std::isnan(value) ? kNotANumberTexts.In(language) : kInfinityText;
        text.reserve(1 + before.size() + number.size() + after.size());
        if (std::isinf(value) && value < 0) text += '-';
        text += before;
        text += number;
        text += after;
        return text;
    }

    const double magnitude = std::fabs(value);
    if (magnitude < 1e15 && magnitude == std::trunc(magnitude)) {
        // A whole number of up to 15 digits is its own 15 significant
        // digits: it shows as it is, with the field's "0" signs after it.
        char digits[20];
        const auto written =
            std::to_chars(digits, digits + sizeof digits, static_cast<int64_t>(magnitude));
        const std::string_view whole(digits, static_cast<std::size_t>(written.ptr - digits));
        const auto zeros = static_cast<std::size_t>(field.minDecimals);
        text.reserve(1 + before.size() + whole.size() + decimalSeparator.size() + zeros +
                     after.size());
        if (std::signbit(value) && magnitude != 0) text += '-';
        text += before;
        text += whole;
        if (zeros > 0) {
            text += decimalSeparator;
            text.append(zeros, '0');
        }
        text += after;
        return text;
    }
    const Rounded r = RoundDecimal(magnitude, field.decimals);
    const long size = r.Size();
    const long point = size - field.decimals;  // where the decimals start
    long first = 0;                            // the first digit shown of the whole part
    while (first < point - 1 && r.At(first) == '0') ++first;
    // Trailing zeros go, down to the field's "0" signs.
    long end = size;
    while (end - point > field.minDecimals && r.At(end - 1) == '0') --end;
    bool nonZero = r.At(first) != '0';
    for (long i = point; i < end && !nonZero; ++i) nonZero = r.At(i) != '0';
    // A value rounded to nothing carries no sign.
    const bool negative = std::signbit(value) && nonZero;

    text.reserve(1 + before.size() + static_cast<std::size_t>(end - first) +
                 decimalSeparator.size() + after.size());
    if (negative) text += '-';
    text += before;
    for (long i = first; i < point; ++i) text += r.At(i);
    if (end > point) {
        text += decimalSeparator;
        for (long i = point; i < end; ++i) text += r.At(i);
    }
    text += after;
    return text;
}

}  // namespace tandem
