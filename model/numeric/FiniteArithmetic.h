#pragma once
// Arithmetic on values that may not exist: each step takes only values that
// exist and gives nothing where the result would leave the finite numbers,
// so no NaN or infinity is ever formed, shown or compared.

#include <cmath>
#include <optional>

namespace tandem::finite {

using Maybe = std::optional<double>;

inline Maybe IfFinite(double value) { return std::isfinite(value) ? Maybe(value) : std::nullopt; }
inline Maybe Sum(Maybe a, Maybe b) { return a && b ? IfFinite(*a + *b) : std::nullopt; }
inline Maybe Difference(Maybe a, Maybe b) { return a && b ? IfFinite(*a - *b) : std::nullopt; }
inline Maybe Product(Maybe a, Maybe b) { return a && b ? IfFinite(*a * *b) : std::nullopt; }
inline Maybe Quotient(Maybe a, Maybe b) {
    return a && b && *b != 0 ? IfFinite(*a / *b) : std::nullopt;
}
inline Maybe Tan(Maybe angle) { return angle ? IfFinite(std::tan(*angle)) : std::nullopt; }
inline Maybe Cos(Maybe angle) { return angle ? IfFinite(std::cos(*angle)) : std::nullopt; }

}  // namespace tandem::finite
