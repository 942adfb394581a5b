#pragma once
// The creation date of a PDF that Qt has written, set to the report's own
// time. Qt dates the file by the local clock as it writes it; a report's
// bytes must follow from its inputs alone, so the date is rewritten after.

#include <QByteArray>
#include <string>

#include "report/ReportTime.h"

namespace tandem {

// "D:yyyymmddhhmmssZ": the time's moment in UTC, whatever clock it carries.
std::string PdfDate(const ReportTime& time);

// Puts PdfDate(time) in place of the file's /CreationDate, moving the
// offsets of its classic cross-reference table by as many bytes as the date
// grows or shrinks. False, the file untouched, when it has no creation date
// or no such table to keep whole.
[[nodiscard]] bool DateTheFile(QByteArray& pdf, const ReportTime& time);

}  // namespace tandem
