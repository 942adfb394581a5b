#pragma once
// The window's words in the language the user chose. Every text is written
// in Russian in the code and marked for Qt's translation tools: a fixed text
// as QT_TRANSLATE_NOOP("Words", ...), a text made on the spot as
// Words::tr(...). A widget keeps the Russian source of each fixed text it
// shows, so a change of language sets them all again in place
// (RetranslateTree), with nothing rebuilt. The English catalogue is built
// into the program; Qt's own dialogs take Qt's catalogue of the language.

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include "text/Language.h"

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QObject;
class QTabWidget;
class QWidget;

namespace tandem {

struct Words {
    Q_DECLARE_TR_FUNCTIONS(Words)
};

// A marked source text in the present language.
QString Translated(const char* source);

// Each setter shows the text now and keeps its source for a change of
// language.
void SetText(QObject* labelButtonOrAction, const char* source);  // QLabel, button, QAction
void SetTitle(QObject* boxMenuOrWindow, const char* source);     // QGroupBox, QMenu, window
// A window's title that is no text of ours (a file's name): kept as it is.
void SetMadeTitle(QWidget* window, const QString& text);
void SetToolTip(QWidget* widget, const char* source);
// A tooltip made on the spot, which its owner makes again at a change of
// language.
void SetMadeToolTip(QWidget* widget, const QString& text);
void SetPlaceholder(QLineEdit* edit, const char* source);
void SetTabText(QTabWidget* tabs, int index, const char* source);
void SetItemTexts(QComboBox* box, const QList<const char*>& sources);
// A screen reader's name: the box's title (none when null), a colon, and
// the words.
void SetAccessibleName(QWidget* widget, const char* box, const QList<const char*>& words);
// A new label showing a source text.
QLabel* NewLabel(const char* source, QWidget* parent);
// Sizes a label outside any layout to its text, now and in every language.
void KeepOwnSize(QLabel* label);

// Sets every kept text of `root` and its children again, in the present
// language.
void RetranslateTree(QObject* root);

// Makes `language` the application's: the window's catalogue and Qt's own.
// Russian is the language of the sources, so it needs no catalogue of ours.
// False when the English catalogue built into the program cannot be read.
bool InstallLanguage(Language language);

}  // namespace tandem
