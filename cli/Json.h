#pragma once
// The few JSON pieces tandem-cli writes: strings and numbers.

#include <string>
#include <string_view>

namespace tandem {

std::string JsonString(std::string_view utf8);
// Full double precision (17 significant digits); a non-finite value is null.
std::string JsonNumber(double value);

}  // namespace tandem
