/*
 * Reads a real number by the C locale's rules after turning commas into points, so "1,5" gives
 * 1.5.
 */
#include "results/TypedNumber.h"

#include <QLocale>
#include <cmath>

namespace tandem {

std::optional<double> TypedNumber(QString text) {
    text = text.trimmed();
    text.replace(',', '.');
    bool ok = false;
    const double value = QLocale::c().toDouble(text, &ok);
    if (!ok || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace tandem
