#include "FontSubstitutes.h"

#include <QFont>
#include <QStringList>

namespace tandem {

void InstallFontSubstitutes() {
    // Qt tries the substitutes in list order, so the first one installed wins.
    QFont::insertSubstitutions("MS Sans Serif",
                               QStringList{"Liberation Sans", "Arial", "DejaVu Sans"});
    QFont::insertSubstitutions("MS Shell Dlg", QStringList{"Liberation Sans", "DejaVu Sans"});
}

}  // namespace tandem
