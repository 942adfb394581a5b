/*
 * Turns strings and doubles into JSON text for the commands, which write the surrounding objects
 * themselves.
 */
#include "Json.h"

#include <cmath>
#include <cstdio>

namespace tandem {

std::string JsonString(std::string_view utf8) {
    std::string out = "\"";
    for (const char c : utf8) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    char buffer[8];
                    std::snprintf(buffer, sizeof buffer, "\\u%04x", static_cast<unsigned>(c));
                    out += buffer;
                } else {
                    out += c;
                }
        }
    }
    out += '"';
    return out;
}

std::string JsonNumber(double value) {
    // JSON has no form for infinity or NaN.
    if (!std::isfinite(value)) return "null";
    // The longest text %.17g gives, such as -1.7976931348623157e+308, has 24 characters, so it
    // fits with its closing zero.
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.17g", value);
    return buffer;
}

std::string JsonValue(std::optional<double> value) { return value ? JsonNumber(*value) : "null"; }

}  // namespace tandem
