#pragma once
// A window's worth of state without a window: the design as field texts, the
// sheet's font, the window's place and size, the remembered folder, the zone
// plan's inputs. The
// command line loads and saves projects through it, applying what a file
// read by the same rules as the window does.

#include "ProjectFile.h"
#include "ProjectRecords.h"
#include "design/DesignTexts.h"

namespace tandem {

class ProjectState final {
  public:
    explicit ProjectState(std::string filesPath) : m_filesPath(std::move(filesPath)) {}

    DesignTexts& Design() { return m_design; }
    const DesignTexts& Design() const { return m_design; }
    const Placement& Window() const { return m_window; }

    // A project read, laid over the present values as the window lays it
    // (ApplyProjectRead).
    void ApplyProject(const ProjectRead& read, const std::string& ownFolder);
    // A settings file read at start: the window to the corner (10, 10) first.
    void ApplySettings(const SettingsRead& read, const std::string& ownFolder);
    ProjectValues Values() const;
    SettingsValues Settings(const ViewSettings& view = {}) const;

    const std::string& FilesPath() const { return m_filesPath; }
    void SetFilesPath(const std::string& folder) { m_filesPath = folder; }
    int32_t Top() const { return m_window.top; }
    int32_t Left() const { return m_window.left; }
    int32_t Width() const { return m_window.width; }
    int32_t Height() const { return m_window.height; }
    void SetTop(int32_t v) { m_window.top = v; }
    void SetLeft(int32_t v) { m_window.left = v; }
    void SetWidth(int32_t v) { m_window.width = v; }
    void SetHeight(int32_t v) { m_window.height = v; }

    const std::string& FontName() const { return m_fontName; }
    int32_t FontSize() const { return m_fontSize; }
    int32_t FontColor() const { return m_fontColor; }
    void SetFontName(const std::string& name) { m_fontName = name; }
    void SetFontSize(int32_t size) { m_fontSize = size; }
    void SetFontColor(int32_t color) { m_fontColor = color; }

    const std::string& PEPName() const { return m_design.PEPName(); }
    void SetPEPName(const std::string& name) { m_design.SetPEPName(name); }
    bool Naplavka() const { return m_design.Naplavka(); }
    void SetNaplavka(bool on) { m_design.SetNaplavka(on); }
    int32_t FieldValue(NumericField field) const;

    // The zone plan's inputs, kept with the design.
    const PlanInputs& Plan() const { return m_plan; }
    void SetPlan(const PlanInputs& plan) { m_plan = plan; }
    // The test piece's c_L, kept with the design.
    const TestPiece& Piece() const { return m_piece; }
    void SetTestPiece(const TestPiece& piece) { m_piece = piece; }

  private:
    DesignTexts m_design;
    Placement m_window;
    std::string m_filesPath;
    std::string m_fontName = "MS Sans Serif";
    int32_t m_fontSize = 8;
    int32_t m_fontColor = kClWindowText;
    PlanInputs m_plan;
    TestPiece m_piece;
};

}  // namespace tandem
