#include "report/PdfDate.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <utility>

namespace tandem {

namespace {

// The number written at `at`, and where its digits end.
std::optional<std::pair<int64_t, qsizetype>> NumberAt(const QByteArray& pdf, qsizetype at) {
    while (at < pdf.size() && (pdf[at] == ' ' || pdf[at] == '\r' || pdf[at] == '\n')) ++at;
    const qsizetype start = at;
    int64_t value = 0;
    while (at < pdf.size() && pdf[at] >= '0' && pdf[at] <= '9' && at - start < 15)
        value = value * 10 + (pdf[at++] - '0');
    if (at == start) return std::nullopt;
    return std::pair{value, at};
}

// Replaces `length` bytes at `at` with `text`, and moves every offset that
// the cross-reference table and its start give past them by the difference,
// so that the file stays whole. False, the file untouched, when its table is
// not the classic one.
bool ReplaceKeepingOffsets(QByteArray& pdf, qsizetype at, qsizetype length,
                           const QByteArray& text) {
    const int64_t delta = text.size() - length;
    const qsizetype startKey = pdf.lastIndexOf("startxref");
    if (startKey < 0) return false;
    const auto start = NumberAt(pdf, startKey + 9);
    if (!start || start->first <= at || start->first >= startKey) return false;
    QByteArray table = pdf.mid(start->first, startKey - start->first);
    if (!table.startsWith("xref")) return false;
    qsizetype p = 4;
    // Subsections: "first count", then count entries "oooooooooo ggggg n" of
    // 20 bytes each; the trailer follows.
    while (true) {
        const auto first = NumberAt(table, p);
        if (!first) break;
        const auto count = NumberAt(table, first->second);
        if (!count) return false;
        p = count->second;
        while (p < table.size() && (table[p] == ' ' || table[p] == '\r' || table[p] == '\n')) ++p;
        for (int64_t i = 0; i < count->first; ++i, p += 20) {
            if (p + 20 > table.size() || (table[p + 17] != 'n' && table[p + 17] != 'f'))
                return false;
            const auto offset = NumberAt(table, p);
            if (!offset || offset->second != p + 10) return false;
            if (table[p + 17] == 'n' && offset->first > at) {
                const QByteArray moved =
                    QByteArray::number(offset->first + delta).rightJustified(10, '0');
                if (moved.size() != 10) return false;
                table.replace(p, 10, moved);
            }
        }
    }
    pdf.replace(start->first, table.size(), table);
    pdf.replace(startKey + 9, start->second - (startKey + 9),
                "\n" + QByteArray::number(start->first + delta));
    pdf.replace(at, length, text);
    return true;
}

}  // namespace

std::string PdfDate(const ReportTime& time) {
    using namespace std::chrono;
    const sys_seconds moment{seconds{time.seconds}};
    const sys_days day = floor<days>(moment);
    const year_month_day date{day};
    const hh_mm_ss clock{moment - day};
    char text[32];
    std::snprintf(text, sizeof text, "D:%04d%02u%02u%02d%02d%02dZ", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(clock.hours().count()),
                  static_cast<int>(clock.minutes().count()),
                  static_cast<int>(clock.seconds().count()));
    return text;
}

// Qt writes the date in as many bytes as the local clock's offset from UTC
// takes, so the date may not keep the length it replaces.
bool DateTheFile(QByteArray& pdf, const ReportTime& time) {
    const QByteArray key = "/CreationDate (";
    const qsizetype start = pdf.indexOf(key);
    if (start < 0) return false;
    const qsizetype open = start + key.size() - 1;
    const qsizetype close = pdf.indexOf(')', open);
    if (close < 0) return false;
    return ReplaceKeepingOffsets(pdf, open, close + 1 - open,
                                 "(" + QByteArray::fromStdString(PdfDate(time)) + ")");
}

}  // namespace tandem
