#include "font/FontSubstitutes.h"

#include <QStringList>
#include <algorithm>
#include <cstdlib>

namespace tandem {

namespace {

// Texts are drawn no larger than this, whatever size a project file asks for.
constexpr int kMaxPixelSize = 400;

}  // namespace

void InstallFontSubstitutes() {
    QFont::insertSubstitutions("MS Sans Serif",
                               QStringList{"Liberation Sans", "Arial", "DejaVu Sans"});
    QFont::insertSubstitutions("MS Shell Dlg", QStringList{"Liberation Sans", "DejaVu Sans"});
}

QFont SheetQFont(const SheetFont& font) {
    QFont q(QString::fromStdString(font.family));
    const int64_t pixels = std::llabs(int64_t{font.height});
    q.setPixelSize(static_cast<int>(std::clamp<int64_t>(pixels, 1, kMaxPixelSize)));
    q.setBold(font.bold);
    q.setItalic(font.italic);
    q.setUnderline(font.underline);
    q.setStrikeOut(font.strikeOut);
    return q;
}

}  // namespace tandem
