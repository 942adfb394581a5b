#pragma once
// The few JSON pieces tandem-cli writes: strings, numbers and lists of ids.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tandem {

std::string JsonString(std::string_view utf8);
// Full double precision (17 significant digits); a non-finite value is null.
std::string JsonNumber(double value);
// A number, or null for one that does not exist.
std::string JsonValue(std::optional<double> value);

// A list of warnings' ids, in the results' order.
template <class Warning>
std::string JsonIds(const std::vector<Warning>& warnings, std::string_view (*id)(Warning)) {
    std::string list = "[";
    for (std::size_t i = 0; i < warnings.size(); ++i)
        list += (i ? ", " : "") + JsonString(id(warnings[i]));
    return list + "]";
}

}  // namespace tandem
