/*
 * Shows modal Qt dialogs and turns their outcome into plain results: a file dialog gives a name or
 * nullopt, a question gives a bool or an UnsavedAnswer, and the font dialog writes into the
 * caller's SheetFont. Each dialog is a local object run by exec(), so a call blocks until the user
 * closes it, and the widgets added to the dialog die with it. Between calls the object remembers
 * the last picture name and the last folders for drawings, tables and reports; a cancelled dialog
 * leaves these as they were.
 */
#include "common/QtDialogs.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QFontInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPushButton>

#include "common/FontColors.h"
#include "common/Words.h"
#include "font/QtColor.h"

namespace tandem {

namespace {

QFont DialogFont(const SheetFont& font) {
    QFont q(QString::fromStdString(font.family));
    // Qt refuses a point size of zero or less, so a font with such a size opens the dialog at 1
    // point.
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
SheetFont FromDialog(const QFont& q, int32_t color, const SheetFont& start,
                     const QString& startFace) {
    SheetFont font;
    font.family = q.family() == startFace ? start.family : q.family().toStdString();
    // pointSize() is -1 for a font sized in pixels; the starting size is kept then. The height
    // below is derived from the size settled here, so the two stay in step.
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

// Returns true when the dialog is accepted, with the choice in `font`. The Apply button writes
// `font` as well and passes it to `apply` while the dialog stays open, so after a cancel `font`
// holds the last applied choice, or its old value if Apply was not pressed.
bool QtDialogs::ChooseFont(QWidget* parent, SheetFont& font,
                           const std::function<void(const SheetFont&)>& apply) {
    QFont shown = DialogFont(font);
    // QFontInfo tells which installed family Qt really uses for the request, so the dialog can
    // find it in its list.
    shown.setFamily(QFontInfo(shown).family());
    QFontDialog dialog(shown, parent);
    // The colour list and the Apply button are added to the dialog's own widgets and layouts,
    // which a native dialog would not offer.
    dialog.setOption(QFontDialog::DontUseNativeDialog);
    // Read back from the dialog, not from `shown`, because FromDialog later compares it with a
    // name that also comes from the dialog.
    const QString startFace = dialog.currentFont().family();

    auto* colors = new QComboBox(&dialog);
    colors->setObjectName("ColorList");
    int current = -1;
    const Color shade = ColorOfColorValue(font.color);
    for (const auto& [name, color] : kFontColors) {
        QPixmap swatch(14, 14);
        swatch.fill(ToQColor(color));
        colors->addItem(QIcon(swatch), Translated(name));
        // The item just added is at count() - 1. The first equal colour wins, and -1 goes on
        // meaning that the table has none.
        if (color == shade && current < 0) current = colors->count() - 1;
    }
    // A colour outside the table gets an item of its own after the sixteen, at index 16, so that
    // opening the dialog and accepting it does not force a table colour on the font.
    if (current < 0) {
        QPixmap swatch(14, 14);
        swatch.fill(ToQColor(shade));
        colors->addItem(QIcon(swatch), Words::tr("Другой"));
        current = colors->count() - 1;
    }
    colors->setCurrentIndex(current);
    const auto chosenColor = [&] {
        const int i = colors->currentIndex();
        // Index 16 is the extra item and has no row in the table, so it must be caught before the
        // array is read.
        if (i >= static_cast<int>(kFontColors.size())) return font.color;
        return ColorValueOf(kFontColors[static_cast<std::size_t>(i)].color);
    };
    // The colour list joins the effects, below strike-out and underline.
    QLayout* effects = nullptr;
    // The effects group is recognised by the check boxes inside it; should several groups hold
    // some, the last one is taken.
    for (auto* group : dialog.findChildren<QGroupBox*>()) {
        if (!group->findChildren<QCheckBox*>().isEmpty()) effects = group->layout();
    }
    if (auto* box = qobject_cast<QBoxLayout*>(effects)) {
        auto* row = new QHBoxLayout;
        row->addWidget(new QLabel(Words::tr("Цвет:"), &dialog));
        row->addWidget(colors, 1);
        box->addLayout(row);
    } else if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout())) {
        // When no box layout was found, the list goes into the main grid instead: rowCount() is
        // one past the last row, so nothing there is covered.
        grid->addWidget(colors, grid->rowCount(), 0);
    }

    // A copy from before any Apply. FromDialog needs the family first requested, while Apply
    // overwrites `font`.
    const SheetFont start = font;
    if (auto* buttons = dialog.findChild<QDialogButtonBox*>()) {
        QPushButton* applyButton = buttons->addButton(QDialogButtonBox::Apply);
        // The handler refers to locals of this function, which works because clicks arrive during
        // exec() below, while those locals still exist.
        QObject::connect(applyButton, &QPushButton::clicked, &dialog, [&] {
            font = FromDialog(dialog.currentFont(), chosenColor(), start, startFace);
            apply(font);
        });
    }
    if (dialog.exec() != QDialog::Accepted) return false;
    // selectedFont() is filled in by acceptance; in the Apply handler, with the dialog still open,
    // the choice is in currentFont().
    font = FromDialog(dialog.selectedFont(), chosenColor(), start, startFace);
    return true;
}

void QtDialogs::ShowError(QWidget* parent, const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok, parent);
    box.exec();
}

}  // namespace tandem

namespace tandem {

namespace {

// Shared by opening and saving. AnyFile lets the user type a name that does not exist, even when
// opening, and Qt's overwrite question is switched off, so the caller has to deal with a missing
// or an existing file.
std::optional<QString> RunFileDialog(QWidget* parent, const QString& title, const QString& folder,
                                     QFileDialog::AcceptMode mode) {
    QFileDialog dialog(parent, title, folder);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters({"*.tnd", "*.*"});
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    // The list is tested as well as the answer, since front() on an empty list is undefined.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().front();
}

}  // namespace

std::optional<QString> QtDialogs::OpenFileName(QWidget* parent, const QString& title,
                                               const QString& folder) {
    return RunFileDialog(parent, title, folder, QFileDialog::AcceptOpen);
}

std::optional<QString> QtDialogs::SaveFileName(QWidget* parent, const QString& title,
                                               const QString& folder) {
    return RunFileDialog(parent, title, folder, QFileDialog::AcceptSave);
}

void QtDialogs::ShowInformation(QWidget* parent, const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Ok, parent);
    box.exec();
}

UnsavedAnswer QtDialogs::AskToSaveChanges(QWidget* parent) {
    // Without a parent the title is empty; asking a null parent for its title would crash.
    QMessageBox box(QMessageBox::Question, parent ? parent->windowTitle() : QString(),
                    Words::tr("Сохранить изменения?"), QMessageBox::NoButton, parent);
    QPushButton* save = box.addButton(Words::tr("Сохранить"), QMessageBox::AcceptRole);
    QPushButton* discard = box.addButton(Words::tr("Не сохранять"), QMessageBox::DestructiveRole);
    QPushButton* cancel = box.addButton(Words::tr("Отмена"), QMessageBox::RejectRole);
    box.setDefaultButton(save);
    // Escape and the window's close button count as this button.
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == save) return UnsavedAnswer::Save;
    if (box.clickedButton() == discard) return UnsavedAnswer::Discard;
    // Whatever is neither of the first two buttons ends here, so an unclear answer neither saves
    // nor discards.
    return UnsavedAnswer::Cancel;
}

bool QtDialogs::Confirm(QWidget* parent, const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No, parent);
    // Enter answers yes, while Escape or closing the box answers no.
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

std::optional<QString> QtDialogs::SavePictureName(QWidget* parent) {
    QFileDialog dialog(parent, Words::tr("Записаь картинку в файл"));
    // The preview below is put into the dialog's grid layout, which requires Qt's own dialog, not
    // the system's.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // Qt separates a type's patterns by blanks.
    dialog.setNameFilters({"All (*.dib *.bmp *.ico *.emf *.wmf)",
                           "Device Independent Bitmap (*.dib)", "Bitmaps (*.bmp)", "Icons (*.ico)",
                           "Enhanced Metafiles (*.emf)", "Metafiles (*.wmf)"});
    // Offers the whole last name, where the drawing, table and report dialogs offer just the last
    // folder. It is empty until a picture name has been accepted.
    if (!m_lastPictureName.isEmpty()) dialog.selectFile(m_lastPictureName);
    dialog.resize(760, 420);

    auto* preview = new QLabel(&dialog);
    preview->setObjectName("Preview");
    preview->setFixedSize(160, 160);
    preview->setAlignment(Qt::AlignCenter);
    preview->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    // columnCount() is one past the last column, so the preview gets a new column at the right, in
    // row 1, and displaces nothing.
    if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout())) {
        grid->addWidget(preview, 1, grid->columnCount(), 1, 1);
    }
    QObject::connect(
        &dialog, &QFileDialog::currentChanged, preview, [preview](const QString& path) {
            // A folder, or a file Qt cannot read as an image, gives a null image and clears the
            // preview. Others are fitted into the 160 by 160 label with their proportions kept:
            // 640 by 320 becomes 160 by 80, and a 16 by 16 icon is enlarged to the full square.
            const QImage image(path);
            preview->setPixmap(image.isNull() ? QPixmap()
                                              : QPixmap::fromImage(image.scaled(
                                                    preview->size(), Qt::KeepAspectRatio,
                                                    Qt::SmoothTransformation)));
        });

    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    m_lastPictureName = dialog.selectedFiles().front();
    return m_lastPictureName;
}

std::optional<QString> QtDialogs::ExportDrawingName(QWidget* parent) {
    QFileDialog dialog(parent, Words::tr("Экспорт чертежа"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters({"PDF (*.pdf)", "SVG (*.svg)"});
    dialog.setDefaultSuffix("pdf");
    // Keeps the default suffix in step with the type picked in the list, starting from PDF, the
    // first filter. The suffix is also read after the dialog closes, so it stands for the chosen
    // type there.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog](const QString& filter) {
                         dialog.setDefaultSuffix(filter.startsWith("SVG") ? "svg" : "pdf");
                     });
    if (!m_lastDrawingFolder.isEmpty()) dialog.setDirectory(m_lastDrawingFolder);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    QString name = dialog.selectedFiles().front();
    // A name with another ending gets the chosen type's as well.
    const QString suffix = "." + dialog.defaultSuffix();
    // Qt adds the default suffix just to names without an ending. A name such as "plan.v2" comes
    // back unchanged and becomes "plan.v2.pdf" here, while "plan.svg" stays as typed even under
    // the PDF filter.
    if (!name.endsWith(".pdf", Qt::CaseInsensitive) &&
        !name.endsWith(".svg", Qt::CaseInsensitive)) {
        name += suffix;
    }
    m_lastDrawingFolder = QFileInfo(name).absolutePath();
    return name;
}

namespace {

// A save dialog of one kind of file: the name given `suffix` when it has no
// ending, `lastFolder` offered and then set to the chosen file's.
std::optional<QString> SaveNameOfKind(QWidget* parent, const QString& title,
                                      const QStringList& filters, const QString& suffix,
                                      QString& lastFolder) {
    QFileDialog dialog(parent, title);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(filters);
    // Qt applies this whichever filter is chosen: with "csv", "data" becomes "data.csv", but
    // "data.txt" is left alone.
    dialog.setDefaultSuffix(suffix);
    if (!lastFolder.isEmpty()) dialog.setDirectory(lastFolder);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    const QString name = dialog.selectedFiles().front();
    // Writes through the reference into the caller's member, and only after acceptance, so a
    // cancel keeps the earlier folder.
    lastFolder = QFileInfo(name).absolutePath();
    return name;
}

}  // namespace

std::optional<QString> QtDialogs::SaveTableName(QWidget* parent) {
    // Tables and reports pass different members, so each kind of file reopens in its own last
    // folder.
    return SaveNameOfKind(parent, Words::tr("Сохранить CSV"),
                          {"CSV (*.csv)", Words::tr("Все файлы (*)")}, "csv", m_lastTableFolder);
}

std::optional<QString> QtDialogs::SaveReportName(QWidget* parent) {
    return SaveNameOfKind(parent, Words::tr("Отчёт (PDF)"), {"PDF (*.pdf)"}, "pdf",
                          m_lastReportFolder);
}

// The dialog works on the caller's printer itself, so the settings chosen are found there; the
// result just tells whether to go on.
bool QtDialogs::ChoosePrinter(QWidget* parent, QPrinter& printer) {
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

void QtDialogs::SetUpPrinter(QWidget* parent, QPrinter& printer) {
    QPageSetupDialog dialog(&printer, parent);
    // The answer is not needed: an accepted page setup is already in the caller's printer.
    dialog.exec();
}

}  // namespace tandem
