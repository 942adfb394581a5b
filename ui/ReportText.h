#pragma once
// Report rows on a read-only text view, one paragraph a row: headings bold
// with space above, warnings bold in red. A new set of rows changes only the
// paragraphs that differ, so the layout is not redone at every keystroke and
// the reader's place in the text and selection stay where they were.

#include <vector>

#include "TandemReport.h"

class QTextEdit;

namespace tandem {

inline constexpr const char* kWarningColor = "#c00000";

class ReportText final {
  public:
    explicit ReportText(QTextEdit& view);

    // Returns whether anything changed.
    bool Show(const std::vector<ReportRow>& rows);
    const std::vector<ReportRow>& Rows() const { return m_rows; }

  private:
    QTextEdit& m_view;
    std::vector<ReportRow> m_rows;  // one a paragraph; none at first
};

}  // namespace tandem
