#pragma once
// The window as the project and settings files see it: its outer frame on
// the screen, the remembered folder, the sheet's font and the fields, which
// take loaded values by the setting rule and so redraw as an edit does.

#include "ProjectTarget.h"

namespace tandem {

class TTandemForm;

class FormProjectTarget final : public ProjectTarget {
  public:
    explicit FormProjectTarget(TTandemForm& form) : m_form(form) {}

    std::string FilesPath() const override;
    void SetFilesPath(const std::string& folder) override;
    int32_t Top() const override;
    int32_t Left() const override;
    int32_t Width() const override;
    int32_t Height() const override;
    void SetTop(int32_t top) override;
    void SetLeft(int32_t left) override;
    void SetWidth(int32_t width) override;
    void SetHeight(int32_t height) override;

    std::string FontName() const override;
    int32_t FontSize() const override;
    int32_t FontColor() const override;
    void SetFontName(const std::string& name) override;
    void SetFontSize(int32_t size) override;
    void SetFontColor(int32_t color) override;

    std::string PEPName() const override;
    void SetPEPName(const std::string& name) override;
    bool Naplavka() const override;
    void SetNaplavka(bool on) override;
    int32_t FieldValue(NumericField field) const override;
    void SetFieldValue(NumericField field, int32_t value) override;

  private:
    TTandemForm& m_form;
};

}  // namespace tandem
