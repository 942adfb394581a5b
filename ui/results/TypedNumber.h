#pragma once
// A real number as the results window's fields take it: typed with a point
// or a comma, blanks around it ignored.

#include <QString>
#include <optional>

namespace tandem {

// Nothing for a text that is no finite number.
std::optional<double> TypedNumber(QString text);

}  // namespace tandem
