#pragma once
// The two panels of inputs above and below the drawing area: five titled
// boxes of number fields, the cladding check box, the grid and width fields,
// the designation and the font button. They are laid out from rows of
// (box, kind, name, text, place) in tab order. Every change of an input is
// announced once by `changed`; the design is read from the inputs' present
// texts by the field rules, and the frequency guard writes the frequency
// field, whose change is announced at once (a nested redraw).

#include <QObject>
#include <array>

#include "ProjectRecords.h"
#include "design/DesignParameters.h"
#include "design/DesignSource.h"

class QCheckBox;
class QLineEdit;
class QToolButton;
class QWidget;

namespace tandem {

class SpinEdit;

class DesignPanels final : public QObject, public DesignSource {
    Q_OBJECT
  public:
    // Lays the inputs out in `top` and `bottom`, every field at its default.
    DesignPanels(QWidget* top, QWidget* bottom);

    SpinEdit* Field(NumericField field) const;
    QCheckBox* NaplavkaBox() const { return m_naplavka; }
    QLineEdit* NameEdit() const { return m_name; }
    QToolButton* FontButton() const { return m_fontButton; }

    DesignParameters ReadDesign() override;
    void SetFrequency(int32_t value) override;

    // The same values as a save writes them.
    void CollectProject(ProjectValues& values) const;

  signals:
    void changed();

  private:
    std::array<SpinEdit*, kNumericFieldCount> m_fields{};
    QCheckBox* m_naplavka = nullptr;
    QLineEdit* m_name = nullptr;
    QToolButton* m_fontButton = nullptr;
};

}  // namespace tandem
