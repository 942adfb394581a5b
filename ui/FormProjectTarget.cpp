/*
 * Passes project values to and from the live form and keeps no copy of its own. Getters read the
 * form, its drawing area or a field at the moment of the call. The form takes position and size in
 * pairs and the font as one record, so those setters read the present whole, replace one part and
 * put the whole back.
 */
#include "FormProjectTarget.h"

#include <QCheckBox>
#include <QLineEdit>

#include "PaintBox.h"
#include "SpinEdit.h"
#include "TandemForm.h"

namespace tandem {

std::string FormProjectTarget::FilesPath() const { return m_form.FilesPath(); }
void FormProjectTarget::SetFilesPath(const std::string& folder) { m_form.SetFilesPath(folder); }

// Position is that of the frame with its title bar and borders, not of the client area, and so
// matches what MoveFrame is given.
int32_t FormProjectTarget::Top() const { return m_form.frameGeometry().top(); }
int32_t FormProjectTarget::Left() const { return m_form.frameGeometry().left(); }
int32_t FormProjectTarget::Width() const { return m_form.OuterSize().width(); }
int32_t FormProjectTarget::Height() const { return m_form.OuterSize().height(); }
// The left edge is read anew at each call, so SetTop and SetLeft can come in either order.
void FormProjectTarget::SetTop(int32_t top) {
    m_form.MoveFrame(m_form.frameGeometry().left(), top);
}
void FormProjectTarget::SetLeft(int32_t left) {
    m_form.MoveFrame(left, m_form.frameGeometry().top());
}
void FormProjectTarget::SetWidth(int32_t width) {
    m_form.SetOuterSize({width, m_form.OuterSize().height()});
}
void FormProjectTarget::SetHeight(int32_t height) {
    m_form.SetOuterSize({m_form.OuterSize().width(), height});
}

std::string FormProjectTarget::FontName() const { return m_form.DrawingArea()->Font().family; }
int32_t FormProjectTarget::FontSize() const { return m_form.DrawingArea()->Font().size; }
int32_t FormProjectTarget::FontColor() const { return m_form.DrawingArea()->Font().color; }

void FormProjectTarget::SetFontName(const std::string& name) {
    SheetFont font = m_form.DrawingArea()->Font();
    font.family = name;
    m_form.DrawingArea()->SetFont(font);
}

// Size and height go together: changing the size alone would leave the old size's height in the
// font.
void FormProjectTarget::SetFontSize(int32_t size) {
    SheetFont font = m_form.DrawingArea()->Font();
    font.size = size;
    font.height = HeightForPointSize(size);
    m_form.DrawingArea()->SetFont(font);
}

void FormProjectTarget::SetFontColor(int32_t color) {
    SheetFont font = m_form.DrawingArea()->Font();
    font.color = color;
    m_form.DrawingArea()->SetFont(font);
}

std::string FormProjectTarget::PEPName() const { return m_form.NameEdit()->text().toStdString(); }
// Qt reads and writes std::string as UTF-8, here and in the getter.
void FormProjectTarget::SetPEPName(const std::string& name) {
    m_form.NameEdit()->setText(QString::fromStdString(name));
}
bool FormProjectTarget::Naplavka() const { return m_form.NaplavkaBox()->isChecked(); }
void FormProjectTarget::SetNaplavka(bool on) { m_form.NaplavkaBox()->setChecked(on); }
int32_t FormProjectTarget::FieldValue(NumericField field) const {
    return m_form.Field(field)->Value();
}
void FormProjectTarget::SetFieldValue(NumericField field, int32_t value) {
    m_form.Field(field)->SetValue(value);
}

}  // namespace tandem
