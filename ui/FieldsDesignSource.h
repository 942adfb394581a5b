#pragma once
// The design as the window's fields hold it: every read takes the fields'
// present texts by the field rules, and the frequency guard sets the
// frequency field, whose change event redraws at once (a nested redraw).

#include <QCheckBox>
#include <QLineEdit>
#include <array>

#include "DesignSource.h"
#include "SpinEdit.h"

namespace tandem {

class FieldsDesignSource final : public DesignSource {
  public:
    using Fields = std::array<SpinEdit*, kNumericFieldCount>;

    FieldsDesignSource(const Fields& fields, const QCheckBox* naplavka, const QLineEdit* name)
        : m_fields(fields), m_naplavka(naplavka), m_name(name) {}

    DesignParameters ReadDesign() override {
        DesignParameters design;
        for (const auto& info : NumericFields()) {
            design.*(info.member) = m_fields[static_cast<std::size_t>(info.field)]->Value();
        }
        design.Naplavka = m_naplavka->isChecked();
        design.PEPName = m_name->text().toStdString();
        return design;
    }

    void SetFrequency(int32_t value) override {
        m_fields[static_cast<std::size_t>(NumericField::F)]->SetValue(value);
    }

  private:
    Fields m_fields;
    const QCheckBox* m_naplavka;
    const QLineEdit* m_name;
};

}  // namespace tandem
