/*
 * Applies project and settings records to an in-memory state and takes records for saving from it.
 * A project goes through ApplyProjectRead, which reaches the state by way of StateTarget, while
 * settings are assigned directly. Numeric fields live as texts in the design, so their numbers are
 * worked out from the text whenever they are asked for.
 */
#include "ProjectState.h"

#include "ProjectTarget.h"

namespace tandem {

namespace {

// The state's own setters; a numeric field is set by the setting rule on its
// text.
class StateTarget final : public ProjectTarget {
  public:
    explicit StateTarget(ProjectState& state) : m_state(state) {}

    void SetFilesPath(const std::string& folder) override { m_state.SetFilesPath(folder); }
    Placement Window() const override { return m_state.Window(); }
    void SetWindow(const Placement& window) override {
        m_state.SetTop(window.top);
        m_state.SetLeft(window.left);
        m_state.SetWidth(window.width);
        m_state.SetHeight(window.height);
    }
    ProjectFont Font() const override {
        return {m_state.FontName(), m_state.FontSize(), m_state.FontColor()};
    }
    void SetFont(const ProjectFont& font) override {
        m_state.SetFontName(font.name);
        m_state.SetFontSize(font.size);
        m_state.SetFontColor(font.color);
    }
    void SetPEPName(const std::string& name) override { m_state.SetPEPName(name); }
    void SetNaplavka(bool on) override { m_state.SetNaplavka(on); }
    int32_t FieldValue(NumericField field) const override { return m_state.FieldValue(field); }
    void SetFieldValue(NumericField field, int32_t value) override {
        // The value goes to the design's own setter, not to a number kept here; FieldValue later
        // reads it back from the field's text.
        m_state.Design().SetValue(field, value);
    }
    void SetPlan(const PlanInputs& plan) override { m_state.SetPlan(plan); }
    void SetTestPiece(const TestPiece& piece) override { m_state.SetTestPiece(piece); }

  private:
    // Held by reference, so the target must not outlive the state; ApplyProject keeps it on the
    // stack for one call.
    ProjectState& m_state;
};

}  // namespace

void ProjectState::ApplyProject(const ProjectRead& read, const std::string& ownFolder) {
    StateTarget target(*this);
    ApplyProjectRead(read, ownFolder, target);
}

void ProjectState::ApplySettings(const SettingsRead& read, const std::string& ownFolder) {
    // Without a stored folder the state takes ownFolder, not the folder it had before.
    m_filesPath = read.placement.filesPath.value_or(ownFolder);
    m_window = PlacementAfter(read.placement, m_window, 10);
}

int32_t ProjectState::FieldValue(NumericField field) const {
    // The field's limits take part in the reading, so the number depends on them as well as on the
    // text.
    return ReadFieldValue(m_design.Text(field), FieldInfo(field).limits);
}

ProjectValues ProjectState::Values() const {
    // The initialisers are positional and must follow the member order of ProjectValues. The empty
    // braces zero the fields, which the loop then fills by NumericField, as SectionsOf expects.
    ProjectValues values{
        m_filesPath,         m_window, m_fontName, m_fontSize, m_fontColor, m_design.PEPName(),
        m_design.Naplavka(), {},       m_plan,     m_piece};
    for (const auto& info : NumericFields()) {
        values.fields[static_cast<std::size_t>(info.field)] = FieldValue(info.field);
    }
    return values;
}

// The view comes from the caller because the state holds none.
SettingsValues ProjectState::Settings(const ViewSettings& view) const {
    return {m_filesPath, m_window, view};
}

}  // namespace tandem
