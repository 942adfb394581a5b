#pragma once
// Report rows in a read-only list, one line a row: headings bold with space
// above, warnings bold in red, a long row wrapped at the list's width. A new
// set of rows sets only the rows that differ, and only they are painted
// again; the list is laid out again only when rows come or go or one changes
// its length, so a keystroke costs little and the reader's place and
// selection stay where they were. The selected rows are copied as lines of
// text.

#include <QListView>
#include <QString>
#include <vector>

#include "tandem/TandemReport.h"

class QAction;

namespace tandem {

class ReportList final : public QListView {
    Q_OBJECT
  public:
    explicit ReportList(QWidget* parent = nullptr);
    ~ReportList() override;

    // Returns whether anything changed.
    bool Show(const std::vector<ReportRow>& rows);
    const std::vector<ReportRow>& Rows() const;
    // Every row, one a line.
    QString Text() const;
    // The selected rows from the top down, one a line.
    QString SelectedText() const;
    void CopySelection() const;

    QAction* CopyAction() const { return m_copy; }

  protected:
    // Paints each changed stretch of rows on its own, not every row between
    // the first and the last of them.
    void paintEvent(QPaintEvent* event) override;

  private:
    class RowModel;
    class RowLook;

    RowModel* m_rows = nullptr;
    QAction* m_copy = nullptr;
};

}  // namespace tandem
