#pragma once
// A design held as the texts of its fields, without a window: what the user
// has typed, read and set by the field rules. The command line and the tests
// use it as their design source.

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "design/DesignParameters.h"
#include "design/DesignSource.h"

namespace tandem {

class DesignTexts final : public DesignSource {
  public:
    DesignTexts();  // every field at its default

    const std::string& Text(NumericField field) const;
    void Type(NumericField field, std::string text);   // as typed: no check, no clamp
    bool SetValue(NumericField field, int64_t value);  // the setting rule; true on change
    void Step(NumericField field, bool up);
    void Commit(NumericField field);

    bool Naplavka() const { return m_naplavka; }
    void SetNaplavka(bool on) { m_naplavka = on; }
    const std::string& PEPName() const { return m_pepName; }
    void SetPEPName(std::string name) { m_pepName = std::move(name); }

    // Called after any change of a numeric field's text, as a window field
    // raises its change event.
    void OnChange(std::function<void(NumericField)> handler) { m_onChange = std::move(handler); }

    DesignParameters ReadDesign() override;
    void SetFrequency(int32_t value) override;

  private:
    void Replace(NumericField field, std::string text);

    std::array<std::string, kNumericFieldCount> m_texts;
    bool m_naplavka = false;
    std::string m_pepName;
    std::function<void(NumericField)> m_onChange;
};

}  // namespace tandem
