#pragma once
// "План зон", the results window's second page: the zone plan's inputs, the
// zones as a table (flags in red, in words), the depths no zone covers and
// the coverage chart, with the table copied for a spreadsheet or saved as
// CSV. The inputs are part of the design: a project keeps them and a change
// of them is a change of the design. They are laid out from one table of
// rows, each saying how its input is shown and which value of the plan's
// inputs it holds. The plan is worked out afresh at a
// refresh while the page is shown, unless nothing it reads has changed since
// (a key into the spacing, or into the sheet's own fields, leaves it as it
// is); the table's cells are set only where their text changes, so the
// reader's selection stays, and the chart is drawn on the image it keeps.

#include <QCoreApplication>
#include <QImage>
#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "base/Kept.h"
#include "common/DevicePixelImage.h"
#include "common/Guard.h"
#include "design/DesignSource.h"
#include "plan/ZonePlan.h"
#include "text/Language.h"

class QLabel;
class QPushButton;
class QTableWidget;

namespace tandem {

class Dialogs;

class PlanPage final : public QWidget {
    Q_OBJECT
  public:
    static constexpr const char* kTitle = QT_TRANSLATE_NOOP("Words", "План зон");

    // Its handlers (an input typed, the table copied or saved) run through
    // `guard`.
    PlanPage(DesignSource& source, Dialogs& dialogs, Guard guard, QWidget* parent);

    // The inputs as last typed readably; a field holding no number keeps the
    // value it had and is shown in red.
    const PlanInputs& Inputs() const { return m_inputs; }
    // Fills the fields (a project opened) without announcing a change of
    // the user's; says that the inputs were replaced.
    void SetInputs(const PlanInputs& inputs);
    // The plate's longitudinal speed, typed in the results' page.
    void SetDecimalSeparator(const std::string& separator);
    // The language of the kinds, the table and the chart; the window's own
    // texts follow the application's.
    void SetLanguage(Language language);
    // Works the plan out and shows it; nothing while the page is hidden.
    void Refresh();

    const ZonePlan& Plan() const { return *m_plan; }
    QTableWidget* Table() const { return m_table; }
    QLabel* Summary() const { return m_summary; }
    QLabel* UncoveredText() const { return m_uncovered; }
    const QImage& ChartImage() const { return m_chartImage.Image(); }

    // The table, tab-separated, on the clipboard.
    void CopyTable();
    // The table as CSV into a file the user names.
    void SaveCsv();

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void BuildInputs();
    void ReadInputs();
    void ShowInputsEnabled();
    void ShowPlan();
    void DrawChart();
    QString Number(double value) const;

    DesignSource& m_source;
    Dialogs& m_dialogs;
    Guard m_guard;
    PlanInputs m_inputs;
    double m_thickness = 0;
    std::string m_separator = ".";
    Language m_language = Language::Russian;
    bool m_filling = false;

    std::vector<QWidget*> m_controls;  // an input's, by its row
    QLabel* m_summary = nullptr;
    QTableWidget* m_table = nullptr;
    QLabel* m_uncovered = nullptr;
    QLabel* m_chart = nullptr;
    DevicePixelImage m_chartImage;
    // The plan, kept with what it, its table and its chart were made from:
    // the fields the plan reads, the inputs, the separator, the language and
    // the pixel ratio.
    using Made = std::tuple<std::array<int32_t, kNumericFieldCount>, PlanInputs, std::string,
                            Language, double>;
    Kept<Made, ZonePlan> m_kept;
    const ZonePlan* m_plan;  // the plan shown; an empty one before the first refresh
    QPushButton* m_copy = nullptr;
    QPushButton* m_saveCsv = nullptr;
};

}  // namespace tandem
