#pragma once
// The tandem results beside the main window, on three pages: every quantity
// with its unit, the reflector the pair sees, warnings in red, the field for
// the depth the spacing is sought for and the plate's longitudinal speed; the
// zone plan ("План зон"); and the prism angles for a weld bevel. A tool
// window of its own, so the main window keeps its layout; its rows can be
// selected and copied. It
// reads the design afresh at each refresh, and refreshes only the page shown.

#include <QCoreApplication>
#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "base/Kept.h"
#include "common/Guard.h"
#include "design/DesignSource.h"
#include "design/TestPiece.h"
#include "reflector/ReflectorMemo.h"
#include "tandem/PlanPairMemo.h"
#include "tandem/TandemReport.h"
#include "text/Language.h"

class QLineEdit;
class QTabWidget;

namespace tandem {

class BevelPage;
class Dialogs;
class PlanPage;
class ReportList;

class ResultsPanel final : public QWidget {
    Q_OBJECT
  public:
    static constexpr const char* kTitle = QT_TRANSLATE_NOOP("Words", "Результаты расчёта");

    // The pages' handlers run through `guard`.
    ResultsPanel(DesignSource& source, Dialogs& dialogs, const Guard& guard, QWidget* parent);
    ~ResultsPanel() override;

    void SetDecimalSeparator(const QString& separator);
    // The language of the rows, the plan's and the bevel's; the window's
    // own texts follow the application's.
    void SetLanguage(Language language);
    // Shows the results of the design as it is now; nothing while closed.
    // The reader's place in the text and their selection stay where they were.
    void Refresh();

    QLineEdit* DepthEdit() const { return m_depth; }
    ReportList* ResultsList() const { return m_list; }
    QTabWidget* Pages() const { return m_pages; }
    PlanPage* Plan() const { return m_plan; }
    BevelPage* Bevel() const { return m_bevel; }
    QLineEdit* LongitudinalSpeedEdit() const { return m_longitudinal; }
    // The test piece's c_L, as typed into the panel or opened with a project.
    const TestPiece& Piece() const { return m_piece; }
    void SetTestPiece(const TestPiece& piece);
    // The depth typed into the panel, or nothing (half the plate) when the
    // field is empty or holds no number.
    std::optional<double> TargetDepth() const;

  signals:
    void closed();

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void ReadLongitudinalSpeed();
    void ShowLongitudinalSpeed();

    DesignSource& m_source;
    QTabWidget* m_pages = nullptr;
    PlanPage* m_plan = nullptr;
    BevelPage* m_bevel = nullptr;
    QLineEdit* m_longitudinal = nullptr;
    QLineEdit* m_depth = nullptr;
    ReportList* m_list = nullptr;
    using Fields = std::array<int32_t, kNumericFieldCount>;

    // The reflector's rows and the legend's change with few of the fields,
    // and not with the spacing; the tandem results' pair likewise.
    ReflectorMemo m_reflector;
    PlanPairMemo m_pair;
    TestPiece m_piece;
    Kept<std::tuple<Fields, bool, uint64_t, std::string, Language>, std::vector<ReportRow>>
        m_reflectorRows;
    Kept<std::tuple<Fields, std::string, Language>, std::vector<ReportRow>> m_legendRows;
    std::string m_separator = ".";
    Language m_language = Language::Russian;
};

}  // namespace tandem
