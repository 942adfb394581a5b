#pragma once
// How an error that escapes a handler is shown: an error box titled with the
// program file's name up to its first full stop (first letter as it is, the
// rest in lower case), its text the message with a full stop added when the
// message is not empty and its last character comes after the full stop.

#include <QString>

namespace tandem {

QString ErrorTitle(const QString& programFileName);
QString ErrorText(const QString& message);

}  // namespace tandem
