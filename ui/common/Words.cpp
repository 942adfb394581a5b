/*
 * Shows texts in the current language and stores each text's source on the object as a dynamic
 * property, so the text can be looked up again later. A setter writes the property and shows the
 * translation at once; RetranslateTree walks a tree of objects and repeats the showing from the
 * stored sources. InstallLanguage swaps the translators and leaves the shown texts alone, so it
 * has to come before RetranslateTree when the language changes.
 */
#include "common/Words.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QTabWidget>
#include <QTranslator>
#include <QWidget>

namespace tandem {

namespace {

// The dynamic properties that keep a widget's sources.
constexpr const char* kText = "tandemText";
constexpr const char* kTitle = "tandemTitle";
constexpr const char* kToolTip = "tandemToolTip";
constexpr const char* kPlaceholder = "tandemPlaceholder";
// Kept on the page, not on the tab widget, so the source follows its page if the tabs are moved.
constexpr const char* kTabText = "tandemTabText";  // on the page
constexpr const char* kItems = "tandemItems";
constexpr const char* kAccessible = "tandemAccessible";
constexpr const char* kOwnSize = "tandemOwnSize";  // a label sized to its text

// A property that was not set gives an empty array, which Retranslate takes as nothing to show.
QByteArray Source(const QObject* object, const char* property) {
    return object->property(property).toByteArray();
}

void ShowText(QObject* object, const QString& text) {
    if (auto* label = qobject_cast<QLabel*>(object)) {
        label->setText(text);
        // No layout resizes such a label, so a longer translation would be cut off at the old
        // width.
        if (label->property(kOwnSize).toBool()) label->adjustSize();
    } else if (auto* button = qobject_cast<QAbstractButton*>(object)) {
        button->setText(text);
    } else if (auto* action = qobject_cast<QAction*>(object)) {
        action->setText(text);
    }
}

void ShowTitle(QObject* object, const QString& text) {
    // QGroupBox and QMenu are themselves widgets, so they must be tried before QWidget; otherwise
    // their window title would be set instead of the visible one.
    if (auto* box = qobject_cast<QGroupBox*>(object)) {
        box->setTitle(text);
    } else if (auto* menu = qobject_cast<QMenu*>(object)) {
        menu->setTitle(text);
    } else if (auto* widget = qobject_cast<QWidget*>(object)) {
        widget->setWindowTitle(text);
    }
}

// The box's title first, empty for none, then the words.
QString AccessibleName(const QList<QByteArray>& parts) {
    // Entry 0 is the box's title, so the words start at 1. For example, "ПЭП 1" and "Размер ПЭП
    // (мм)" give "ПЭП 1: Размер ПЭП (мм)".
    QStringList words;
    for (const QByteArray& part : parts.mid(1)) words << Translated(part.constData());
    const QByteArray box = parts.value(0);
    return (box.isEmpty() ? QString() : Translated(box.constData()) + ": ") + words.join(' ');
}

// Sets again whatever has a stored source and leaves the rest untouched, so it can be run on any
// object of the tree.
void Retranslate(QObject* object) {
    if (const QByteArray source = Source(object, kText); !source.isEmpty()) {
        ShowText(object, Translated(source.constData()));
    }
    if (const QByteArray source = Source(object, kTitle); !source.isEmpty()) {
        ShowTitle(object, Translated(source.constData()));
    }
    auto* widget = qobject_cast<QWidget*>(object);
    // Actions are no widgets and have had their text by now; what follows needs a widget.
    if (widget == nullptr) return;
    if (const QByteArray source = Source(object, kToolTip); !source.isEmpty()) {
        widget->setToolTip(Translated(source.constData()));
    }
    if (auto* edit = qobject_cast<QLineEdit*>(object)) {
        if (const QByteArray source = Source(object, kPlaceholder); !source.isEmpty()) {
            edit->setPlaceholderText(Translated(source.constData()));
        }
    }
    if (auto* box = qobject_cast<QComboBox*>(object)) {
        const QList<QByteArray> sources = object->property(kItems).value<QList<QByteArray>>();
        // Stops at the shorter of the two lists, so items added after SetItemTexts keep the text
        // they have.
        for (int i = 0; i < sources.size() && i < box->count(); ++i) {
            box->setItemText(i, Translated(sources[i].constData()));
        }
    }
    if (auto* tabs = qobject_cast<QTabWidget*>(object)) {
        for (int i = 0; i < tabs->count(); ++i) {
            if (const QByteArray source = Source(tabs->widget(i), kTabText); !source.isEmpty()) {
                tabs->setTabText(i, Translated(source.constData()));
            }
        }
    }
    const QVariant accessible = object->property(kAccessible);
    if (accessible.isValid()) {
        widget->setAccessibleName(AccessibleName(accessible.value<QList<QByteArray>>()));
    }
}

}  // namespace

// When no installed catalogue has the text, Qt returns the source itself, which is how Russian is
// shown without one. The context must be the same "Words" the texts are marked with.
QString Translated(const char* source) { return QCoreApplication::translate("Words", source); }

void SetText(QObject* object, const char* source) {
    object->setProperty(kText, QByteArray(source));
    ShowText(object, Translated(source));
}

void SetTitle(QObject* object, const char* source) {
    object->setProperty(kTitle, QByteArray(source));
    ShowTitle(object, Translated(source));
}

void SetMadeTitle(QWidget* window, const QString& text) {
    // An invalid value removes the property. A source left from an earlier SetTitle would replace
    // this title at the next RetranslateTree.
    window->setProperty(kTitle, QVariant());
    window->setWindowTitle(text);
}

void SetToolTip(QWidget* widget, const char* source) {
    widget->setProperty(kToolTip, QByteArray(source));
    widget->setToolTip(Translated(source));
}

void SetMadeToolTip(QWidget* widget, const QString& text) {
    // Forgets an earlier fixed source for the same reason as in SetMadeTitle.
    widget->setProperty(kToolTip, QVariant());
    widget->setToolTip(text);
}

void SetPlaceholder(QLineEdit* edit, const char* source) {
    edit->setProperty(kPlaceholder, QByteArray(source));
    edit->setPlaceholderText(Translated(source));
}

void SetTabText(QTabWidget* tabs, int index, const char* source) {
    // The page must already be in the tab widget: a wrong index gives a null page here.
    tabs->widget(index)->setProperty(kTabText, QByteArray(source));
    tabs->setTabText(index, Translated(source));
}

void SetItemTexts(QComboBox* box, const QList<const char*>& sources) {
    QList<QByteArray> kept;
    for (int i = 0; i < sources.size() && i < box->count(); ++i) {
        kept << QByteArray(sources[i]);
        box->setItemText(i, Translated(sources[i]));
    }
    box->setProperty(kItems, QVariant::fromValue(kept));
}

void SetAccessibleName(QWidget* widget, const char* box, const QList<const char*>& words) {
    // The title's place is filled even when there is none, since AccessibleName takes the first
    // entry as the box.
    QList<QByteArray> kept{QByteArray(box == nullptr ? "" : box)};
    for (const char* word : words) kept << QByteArray(word);
    widget->setProperty(kAccessible, QVariant::fromValue(kept));
    widget->setAccessibleName(AccessibleName(kept));
}

QLabel* NewLabel(const char* source, QWidget* parent) {
    auto* label = new QLabel(parent);
    SetText(label, source);
    return label;
}

void KeepOwnSize(QLabel* label) {
    // The mark makes ShowText fit the label again at each later change of its text through the
    // setters.
    label->setProperty(kOwnSize, true);
    label->adjustSize();
}

void RetranslateTree(QObject* root) {
    Retranslate(root);
    // findChildren goes through all levels below the root but leaves out the root, hence the
    // separate call before it.
    for (QObject* child : root->findChildren<QObject*>()) Retranslate(child);
}

bool InstallLanguage(Language language) {
    // Static because Qt keeps just a pointer to an installed translator, which must outlive this
    // call.
    static QTranslator ours;
    static QTranslator qts;
    // Both are taken out first, so no text of the previous language remains when the new one has
    // no catalogue. If the English one then fails to load, the window falls back to the Russian
    // sources.
    QCoreApplication::removeTranslator(&ours);
    QCoreApplication::removeTranslator(&qts);
    // Qt's own texts are English; the window's are Russian.
    if (language == Language::English) {
        return ours.load(":/i18n/tandem_en.qm") && QCoreApplication::installTranslator(&ours);
    }
    // Qt's Russian catalogue is the system's; without it Qt's dialogs stay
    // English, and the window is Russian all the same.
    if (qts.load("qtbase_ru", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(&qts);
    }
    return true;
}

}  // namespace tandem
