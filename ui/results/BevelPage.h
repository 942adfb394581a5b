#pragma once
// "Углы для разделки", the results window's third page: the prism angles
// whose rays meet a weld bevel's face at a wanted incidence, exact and as the
// integers the angle fields take, with the rays and tilt those integers give
// and what is wrong with them in red. A button puts the integers into both
// angle fields, through the fields' own rules, as if typed.

#include <QCoreApplication>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <string>

#include "design/DesignSource.h"
#include "text/Language.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tandem {

class BevelPage final : public QWidget {
    Q_OBJECT
  public:
    static constexpr const char* kTitle = QT_TRANSLATE_NOOP("Words", "Углы для разделки");

    // `longitudinalSpeed`: the plate's c_L as the results window keeps it.
    BevelPage(DesignSource& source, std::function<double()> longitudinalSpeed, QWidget* parent);

    void SetDecimalSeparator(const std::string& separator);
    // The language of the warnings; the page's own texts follow the
    // application's.
    void SetLanguage(Language language);
    // Works the angles out and shows them; nothing while the page is hidden.
    void Refresh();

    QLabel* Angles() const { return m_angles; }
    QLabel* Warnings() const { return m_warnings; }
    QPushButton* ApplyButton() const { return m_apply; }

  signals:
    // The rounded prism angles, for transducer 1 and 2.
    void anglesChosen(int32_t angle1, int32_t angle2);

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    DesignSource& m_source;
    std::function<double()> m_longitudinalSpeed;
    std::string m_separator = ".";
    Language m_language = Language::Russian;
    QLineEdit* m_bevel = nullptr;
    QComboBox* m_face = nullptr;
    QLineEdit* m_incidence = nullptr;
    QLabel* m_angles = nullptr;
    QLabel* m_warnings = nullptr;
    QPushButton* m_apply = nullptr;
    int32_t m_angle1 = 0;
    int32_t m_angle2 = 0;
};

}  // namespace tandem
