#pragma once
// Our colours as Qt takes them: a QColor for whatever a painter draws, and a
// QRgb for the pixels written straight into an RGB32 image.

#include <QColor>
#include <QRgb>

#include "base/ColorValue.h"

namespace tandem {

inline QColor ToQColor(Color c) { return QColor(c.r, c.g, c.b); }

inline QRgb ToQRgb(Color c) { return qRgb(c.r, c.g, c.b); }

}  // namespace tandem
