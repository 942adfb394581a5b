#pragma once
// A window's worth of state without a window: the design as field texts, the
// sheet's font, the window's place and size, the remembered folder. The
// command line loads and saves projects through it, as the window does.

#include "DesignTexts.h"
#include "ProjectFile.h"
#include "ProjectTarget.h"

namespace tandem {

struct Placement {
    int32_t top = 10;
    int32_t left = 10;
    int32_t width = 982;  // the window's designed outer size
    int32_t height = 551;
};

class ProjectState final : public ProjectTarget {
  public:
    explicit ProjectState(std::string filesPath) : m_filesPath(std::move(filesPath)) {}

    DesignTexts& Design() { return m_design; }
    const Placement& Window() const { return m_window; }

    std::string FilesPath() const override { return m_filesPath; }
    void SetFilesPath(const std::string& folder) override { m_filesPath = folder; }
    int32_t Top() const override { return m_window.top; }
    int32_t Left() const override { return m_window.left; }
    int32_t Width() const override { return m_window.width; }
    int32_t Height() const override { return m_window.height; }
    void SetTop(int32_t v) override { m_window.top = v; }
    void SetLeft(int32_t v) override { m_window.left = v; }
    void SetWidth(int32_t v) override { m_window.width = v; }
    void SetHeight(int32_t v) override { m_window.height = v; }

    std::string FontName() const override { return m_fontName; }
    int32_t FontSize() const override { return m_fontSize; }
    int32_t FontColor() const override { return m_fontColor; }
    void SetFontName(const std::string& name) override { m_fontName = name; }
    void SetFontSize(int32_t size) override { m_fontSize = size; }
    void SetFontColor(int32_t color) override { m_fontColor = color; }

    std::string PEPName() const override { return m_design.PEPName(); }
    void SetPEPName(const std::string& name) override { m_design.SetPEPName(name); }
    bool Naplavka() const override { return m_design.Naplavka(); }
    void SetNaplavka(bool on) override { m_design.SetNaplavka(on); }
    int32_t FieldValue(NumericField field) const override {
        return ReadFieldValue(m_design.Text(field), FieldInfo(field).limits);
    }
    void SetFieldValue(NumericField field, int32_t value) override {
        m_design.SetValue(field, value);
    }

  private:
    DesignTexts m_design;
    Placement m_window;
    std::string m_filesPath;
    std::string m_fontName = "MS Sans Serif";
    int32_t m_fontSize = 8;
    int32_t m_fontColor = kClWindowText;
};

}  // namespace tandem
