/*
 * Shows a font dialog with a colour list built into it, and a modal error box. ChooseFont turns
 * the sheet's font into a QFont, runs Qt's own font dialog and turns the result back. QFontDialog
 * offers no colours, so the list is placed among its inner widgets, which are found by type at run
 * time. Apply and OK both go through FromDialog and write to the caller's font.
 */
#include "QtDialogs.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QFontInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

#include "FontColors.h"

namespace tandem {

namespace {

QFont DialogFont(const SheetFont& font) {
    QFont q(QString::fromStdString(font.family));
    // Qt accepts only point sizes above zero, so zero or less becomes 1.
    q.setPointSize(std::max(1, font.size));
    q.setBold(font.bold);
    q.setItalic(font.italic);
    q.setUnderline(font.underline);
    q.setStrikeOut(font.strikeOut);
    // Without a style name the dialog picks the family's first style.
    q.setStyleName(font.bold ? (font.italic ? "Bold Italic" : "Bold")
                             : (font.italic ? "Italic" : "Regular"));
    return q;
}

// The dialog lists installed faces only: it starts on the face that stands
// in for the requested one, and the requested name is kept unless the user
// picks another face.
SheetFont FromDialog(const QFont& q, Color color, const SheetFont& start,
                     const QString& startFace) {
    SheetFont font;
    font.family = q.family() == startFace ? start.family : q.family().toStdString();
    // pointSize() is -1 for a font sized in pixels; the starting size then stands in.
    font.size = q.pointSize() > 0 ? q.pointSize() : start.size;
    font.height = HeightForPointSize(font.size);
    font.bold = q.bold();
    font.italic = q.italic();
    font.underline = q.underline();
    font.strikeOut = q.strikeOut();
    font.color = color;
    return font;
}

}  // namespace

bool QtDialogs::ChooseFont(QWidget* parent, SheetFont& font,
                           const std::function<void(const SheetFont&)>& apply) {
    QFont shown = DialogFont(font);
    // QFontInfo gives the face really used, which differs from the requested one when that is not
    // installed.
    shown.setFamily(QFontInfo(shown).family());
    QFontDialog dialog(shown, parent);
    // A native dialog would have none of the child widgets searched for below.
    dialog.setOption(QFontDialog::DontUseNativeDialog);
    const QString startFace = dialog.currentFont().family();

    auto* colors = new QComboBox(&dialog);
    colors->setObjectName("ColorList");
    int current = -1;
    // Items are added in array order, so item i is kFontColors[i]; chosenColor relies on this.
    for (const auto& [name, color] : kFontColors) {
        QPixmap swatch(14, 14);
        swatch.fill(QColor(color.r, color.g, color.b));
        colors->addItem(QIcon(swatch), QString::fromUtf8(name));
        if (color == font.color) current = colors->count() - 1;
    }
    // A colour outside the array gets an item of its own after the sixteen, at index 16, so that
    // the list can show it as current.
    if (current < 0) {
        QPixmap swatch(14, 14);
        swatch.fill(QColor(font.color.r, font.color.g, font.color.b));
        colors->addItem(QIcon(swatch), "Другой");
        current = colors->count() - 1;
    }
    colors->setCurrentIndex(current);
    const auto chosenColor = [&] {
        const int i = colors->currentIndex();
        return i < static_cast<int>(kFontColors.size())
                   ? kFontColors[static_cast<std::size_t>(i)].color
                   : font.color;
    };
    // The colour list joins the effects, below strike-out and underline.
    QLayout* effects = nullptr;
    // The group that holds check boxes is taken for the effects. If none is found, effects stays
    // null, the cast below gives null too, and the dialog's own grid is tried.
    for (auto* group : dialog.findChildren<QGroupBox*>()) {
        if (!group->findChildren<QCheckBox*>().isEmpty()) effects = group->layout();
    }
    if (auto* box = qobject_cast<QBoxLayout*>(effects)) {
        auto* row = new QHBoxLayout;
        row->addWidget(new QLabel("Цвет:", &dialog));
        row->addWidget(colors, 1);
        box->addLayout(row);
    } else if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout())) {
        grid->addWidget(colors, grid->rowCount(), 0);
    }

    // Apply overwrites font while the dialog is open, so later conversions take the starting
    // family and size from this copy.
    const SheetFont start = font;
    if (auto* buttons = dialog.findChild<QDialogButtonBox*>()) {
        QPushButton* applyButton = buttons->addButton(QDialogButtonBox::Apply);
        // The locals can be captured by reference because exec() below returns only once the
        // dialog is closed.
        QObject::connect(applyButton, &QPushButton::clicked, &dialog, [&] {
            font = FromDialog(dialog.currentFont(), chosenColor(), start, startFace);
            apply(font);
        });
    }
    // What Apply wrote to font before a cancel stays there, although the result is false.
    if (dialog.exec() != QDialog::Accepted) return false;
    font = FromDialog(dialog.selectedFont(), chosenColor(), start, startFace);
    return true;
}

void QtDialogs::ShowError(QWidget* parent, const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok, parent);
    box.exec();
}

}  // namespace tandem
