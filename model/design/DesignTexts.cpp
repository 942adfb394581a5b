/*
 * Keeps each numeric field as text and applies the field rules to it. Typing, setting, stepping
 * and committing all end in Replace, the one place that raises the change handler; ReadDesign
 * parses the texts afresh at each call.
 */
#include "design/DesignTexts.h"

namespace tandem {

DesignTexts::DesignTexts() : m_pepName(kDefaultPEPName) {
    for (const auto& info : NumericFields()) {
        m_texts[static_cast<std::size_t>(info.field)] = std::to_string(info.defaultValue);
    }
}

const std::string& DesignTexts::Text(NumericField field) const {
    return m_texts[static_cast<std::size_t>(field)];
}

void DesignTexts::Replace(NumericField field, std::string text) {
    auto& slot = m_texts[static_cast<std::size_t>(field)];
    // Equal text raises no event. Otherwise the new text is stored before the handler runs, so a
    // handler that reads the design sees the change.
    if (slot == text) return;
    slot = std::move(text);
    if (m_onChange) m_onChange(field);
}

void DesignTexts::Type(NumericField field, std::string text) { Replace(field, std::move(text)); }

bool DesignTexts::SetValue(NumericField field, int64_t value) {
    auto update = SetFieldValue(Text(field), value, FieldInfo(field).limits);
    if (update.changed) Replace(field, std::move(update.text));
    return update.changed;
}

void DesignTexts::Step(NumericField field, bool up) {
    auto update = StepField(Text(field), up, FieldInfo(field).limits);
    if (update.changed) Replace(field, std::move(update.text));
}

void DesignTexts::Commit(NumericField field) {
    auto update = CommitField(Text(field), FieldInfo(field).limits);
    if (update.changed) Replace(field, std::move(update.text));
}

// Typed text is not clamped here: "20000" in CT reads as 20000, though its maximum is 10000, and
// unreadable text reads as 1.
DesignParameters DesignTexts::ReadDesign() {
    DesignParameters design;
    for (const auto& info : NumericFields()) {
        design.*(info.member) = ReadFieldValue(Text(info.field), info.limits);
    }
    design.Naplavka = m_naplavka;
    design.PEPName = m_pepName;
    return design;
}

void DesignTexts::SetFrequency(int32_t value) { SetValue(NumericField::F, value); }

}  // namespace tandem
