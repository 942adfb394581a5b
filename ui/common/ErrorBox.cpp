/*
 * Shapes the error box's title and text.
 */
#include "common/ErrorBox.h"

namespace tandem {

QString ErrorTitle(const QString& programFileName) {
    QString name = programFileName.section(u'.', 0, 0);
    // "TANDEM.EXE" gives "Tandem"; the first letter keeps its case.
    if (name.size() > 1) name = name.left(1) + name.mid(1).toLower();
    return name;
}

QString ErrorText(const QString& message) {
    // Letters, digits and "?" sort above "." and get a period; "!" does not.
    if (!message.isEmpty() && message.back().unicode() > u'.') return message + u'.';
    return message;
}

}  // namespace tandem
