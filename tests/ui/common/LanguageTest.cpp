#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QProcess>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <algorithm>
#include <string>
#include <vector>

#include "SettingsFile.h"
#include "TestFiles.h"
#include "common/Words.h"
#include "design/InputCaptions.h"
#include "design/PaintBox.h"
#include "design/SpinEdit.h"
#include "files/TempDir.h"
#include "plan/PlanTexts.h"
#include "results/BevelPage.h"
#include "results/PlanPage.h"
#include "results/ResultsPanel.h"
#include "ui/common/FakeDialogs.h"
#include "window/TandemForm.h"

namespace tandem {
namespace {

// Every text a reader may meet in the window and the results window, each
// with the object it was found on: titles, labels, buttons, items, tooltips,
// placeholders, names for screen readers, tabs, table cells and headers, the
// results' rows, and the menus, on the widgets shown. The designation is the
// user's and is left out.
QStringList ShownTexts(QWidget& root) {
    QStringList texts;
    QList<QObject*> objects{&root};
    objects += root.findChildren<QObject*>();
    for (QObject* object : objects) {
        const QString where = object->objectName() + " (" + object->metaObject()->className() + ")";
        const auto add = [&](const QString& text) {
            if (!text.isEmpty()) texts << where + ": " + text;
        };
        if (auto* action = qobject_cast<QAction*>(object)) {
            add(action->text());
            add(action->toolTip());
            continue;
        }
        auto* widget = qobject_cast<QWidget*>(object);
        // A page not shown is made afresh when it is; a menu is met when opened.
        if (widget == nullptr || (!widget->isVisible() && !qobject_cast<QMenu*>(widget))) continue;
        if (widget->isWindow()) add(widget->windowTitle());
        add(widget->toolTip());
        add(widget->accessibleName());
        if (auto* label = qobject_cast<QLabel*>(widget)) add(label->text());
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) add(button->text());
        if (auto* box = qobject_cast<QGroupBox*>(widget)) add(box->title());
        if (auto* menu = qobject_cast<QMenu*>(widget)) add(menu->title());
        if (auto* edit = qobject_cast<QLineEdit*>(widget);
            edit && edit->objectName() != "NameEdit") {
            add(edit->text());
            add(edit->placeholderText());
        }
        if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            for (int i = 0; i < combo->count(); ++i) add(combo->itemText(i));
        }
        if (auto* tabs = qobject_cast<QTabWidget*>(widget)) {
            for (int i = 0; i < tabs->count(); ++i) add(tabs->tabText(i));
        }
        if (auto* table = qobject_cast<QTableWidget*>(widget)) {
            for (int column = 0; column < table->columnCount(); ++column) {
                if (auto* header = table->horizontalHeaderItem(column)) add(header->text());
                for (int row = 0; row < table->rowCount(); ++row) {
                    if (auto* cell = table->item(row, column)) add(cell->text());
                }
            }
        }
        if (auto* text = qobject_cast<QTextEdit*>(widget)) add(text->toPlainText());
        if (auto* list = qobject_cast<QListView*>(widget)) {
            for (int row = 0; row < list->model()->rowCount(); ++row)
                add(list->model()->index(row, 0).data().toString());
        }
    }
    return texts;
}

QStringList Cyrillic(const QStringList& texts) {
    static const QRegularExpression cyrillic("[\\x{0400}-\\x{04FF}]");
    return texts.filter(cyrillic);
}

class LanguageTest : public testing::Test {
  protected:
    void SetUp() override {
        form.show();
        form.findChild<QAction*>("ShowResults")->trigger();
    }
    void TearDown() override { InstallLanguage(Language::Russian); }

    // The texts with every page of the results window shown once.
    QStringList EveryPage() {
        QStringList texts;
        QTabWidget* pages = form.Results()->Pages();
        for (int i = 0; i < pages->count(); ++i) {
            pages->setCurrentIndex(i);
            texts += ShownTexts(form);
        }
        pages->setCurrentIndex(0);
        return texts;
    }
    void Choose(const char* action) { form.findChild<QAction*>(action)->trigger(); }

    FakeDialogs dialogs;
    TTandemForm form{dialogs};
};

// The default design leaves every band of the plan empty, and a bevel of
// 30 degrees gives the bevel's warnings: the texts made on the spot are met
// as well as the fixed ones.
TEST_F(LanguageTest, InEnglishNoWindowShowsACyrillicLetterButTheDesignation) {
    form.Results()->Bevel()->findChild<QLineEdit*>("BevelEdit")->setText("30");
    Choose("EnglishLanguage");
    EXPECT_EQ(form.TextLanguage(), Language::English);
    const QStringList texts = EveryPage();
    EXPECT_EQ(Cyrillic(texts), QStringList());
    EXPECT_TRUE(texts.contains("GroupBox1 (QGroupBox): Test piece"))
        << texts.join('\n').toStdString();
    EXPECT_EQ(form.windowTitle(), "Tandem probe design");
    EXPECT_EQ(form.PopupMenu()->actions().front()->text(), "Picture");
}

TEST_F(LanguageTest, BackInRussianEveryTextIsWhatItWas) {
    const QStringList russian = EveryPage();
    EXPECT_FALSE(Cyrillic(russian).isEmpty());
    Choose("EnglishLanguage");
    EXPECT_NE(EveryPage(), russian);
    Choose("RussianLanguage");
    EXPECT_EQ(form.TextLanguage(), Language::Russian);
    EXPECT_EQ(EveryPage(), russian);
}

// A label outside a layout is sized to its text in either language, so no
// English caption is cut.
TEST_F(LanguageTest, TheInputLabelsFitTheirEnglishTexts) {
    Choose("EnglishLanguage");
    for (QLabel* label : form.findChildren<QLabel*>(QRegularExpression("^Label\\d+$"))) {
        EXPECT_GE(label->width(), label->sizeHint().width()) << label->objectName().toStdString();
        // No label runs into the field to its right.
        for (SpinEdit* field : label->parentWidget()->findChildren<SpinEdit*>()) {
            const QRect labelPlace = label->geometry();
            if (field->geometry().top() > labelPlace.bottom() ||
                field->geometry().bottom() < labelPlace.top() || field->x() < label->x()) {
                continue;
            }
            EXPECT_LE(labelPlace.right(), field->x()) << label->text().toStdString();
        }
    }
}

// The captions a filed design lists are the window's labels in the same
// language, unit for unit, so the report and the panels cannot drift apart.
// Where the panel says less or otherwise (a short label in the picture box,
// a spelling of its own), the row says what it shows.
TEST_F(LanguageTest, TheInputCaptionsAreThePanelsLabels) {
    struct Row {
        const char* name;
        std::vector<const char*> labels;  // top down
        const char* box;                  // none for the bottom panel
        const char* russianPanel = nullptr;
        const char* englishPanel = nullptr;
    };
    const std::vector<Row> rows = {
        {"CT", {"Label3"}, "GroupBox1"},
        {"DHeight", {"Label4"}, "GroupBox1"},
        {"Naplavka", {"QCheckBox"}, "GroupBox1"},
        {"UnitSpeed", {"Label1", "Label7"}, "GroupBox"},
        {"F", {"Label12"}, "GroupBox"},
        {"L", {"Label10", "Label11"}, "GroupBox", nullptr, "Probe spacing L"},
        {"Angle2", {"Label9"}, "GroupBox2"},
        {"PEPSize2", {"Label2"}, "GroupBox2"},
        {"PEPHeit2", {"Label8", "Label17"}, "GroupBox2"},
        {"Angle1", {"Label13"}, "GroupBox3"},
        {"PEPSize1", {"Label14"}, "GroupBox3"},
        {"PEPHeit1", {"Label15", "Label19"}, "GroupBox3", "Длина влоновода по оси"},
        {"HousingWidth", {"Label16"}, "GroupBox4"},
        {"HousingShift", {"Label18"}, "GroupBox4"},
        {"HousingHeight", {"Label20"}, "GroupBox4"},
        {"Net", {"Label5"}, nullptr},
        {"Scale", {"Label6"}, nullptr, "Ширина", "Width"},
    };
    const QRegularExpression unitPattern(" ?\\(([^)]*)\\)");
    for (const Language language : {Language::Russian, Language::English}) {
        Choose(language == Language::English ? "EnglishLanguage" : "RussianLanguage");
        const auto captions = InputCaptions(language);
        for (const Row& row : rows) {
            SCOPED_TRACE(std::string(row.name) + (language == Language::English ? " en" : " ru"));
            const auto caption =
                std::find_if(captions.begin(), captions.end(),
                             [&](const InputCaption& c) { return c.name == row.name; });
            ASSERT_NE(caption, captions.end());
            QStringList words;
            for (const char* label : row.labels) {
                QWidget* widget = form.findChild<QWidget*>(label);
                ASSERT_NE(widget, nullptr) << label;
                if (auto* text = qobject_cast<QLabel*>(widget)) words << text->text();
                if (auto* button = qobject_cast<QAbstractButton*>(widget)) words << button->text();
            }
            QString panel = words.join(' ');
            QString unit;
            if (const auto match = unitPattern.match(panel); match.hasMatch()) {
                unit = match.captured(1);
                panel.remove(match.capturedStart(), match.capturedLength());
            }
            // The window writes "м/c" with a Latin c; a document, in Cyrillic.
            unit.replace("м/c", "м/с");
            const char* own = language == Language::English ? row.englishPanel : row.russianPanel;
            EXPECT_EQ(panel.simplified().toStdString(), own ? own : std::string(caption->caption));
            EXPECT_EQ(unit.toStdString(), caption->unit);
            if (row.box) {
                auto* box = form.findChild<QGroupBox*>(row.box);
                ASSERT_NE(box, nullptr);
                EXPECT_EQ(box->title().toStdString(), caption->group);
            }
        }
    }
}

// Likewise the zone plan's inputs: the page's labels are the captions the
// report lists, unit aside; where the page is short of room, the row says
// what it shows.
TEST_F(LanguageTest, ThePlanInputCaptionsAreThePagesLabels) {
    struct Row {
        const char* control;
        PlanInput input;
        const char* englishPanel = nullptr;
    };
    const std::vector<Row> rows = {
        {"PlanKindBox", PlanInput::Kind},
        {"PlanZonesEdit", PlanInput::Zones, "Zones"},
        {"PlanOverlapEdit", PlanInput::Overlap},
        {"PlanSpacingsEdit", PlanInput::Spacings},
        {"PlanFromEdit", PlanInput::From},
        {"PlanToEdit", PlanInput::To},
        {"PlanBouncesBox", PlanInput::Bounces},
        {"PlanLevelEdit", PlanInput::Level},
        {"PlanCapEdit", PlanInput::CapHalfWidth, "Cap half width"},
        {"PlanFlushBox", PlanInput::Flush},
        {"PlanBarrierEdit", PlanInput::Barrier},
        {"PlanTiltEdit", PlanInput::Tilt},
    };
    PlanPage* page = form.Results()->Plan();
    form.Results()->Pages()->setCurrentWidget(page);
    auto* layout = page->findChild<QFormLayout*>();
    ASSERT_NE(layout, nullptr);
    for (const Language language : {Language::Russian, Language::English}) {
        Choose(language == Language::English ? "EnglishLanguage" : "RussianLanguage");
        for (const Row& row : rows) {
            SCOPED_TRACE(std::string(row.control) +
                         (language == Language::English ? " en" : " ru"));
            auto* control = page->findChild<QWidget*>(row.control);
            ASSERT_NE(control, nullptr);
            auto* label = qobject_cast<QLabel*>(layout->labelForField(control));
            ASSERT_NE(label, nullptr);
            const QString caption = label->text().remove(QRegularExpression(" \\([^)]*\\)$"));
            const char* own = language == Language::English ? row.englishPanel : nullptr;
            EXPECT_EQ(caption.toStdString(),
                      own ? own : std::string(PlanInputCaption(row.input).In(language)));
        }
    }
}

TEST_F(LanguageTest, TheSheetIsDrawnAgainInTheLanguageChosen) {
    form.Redraw();
    const int before = form.DrawingArea()->DrawCount();
    const QImage russian = form.DrawingArea()->Image();
    ASSERT_FALSE(russian.isNull());
    Choose("EnglishLanguage");
    EXPECT_NE(form.DrawingArea()->Image(), russian);
    EXPECT_EQ(form.DrawingArea()->TextLanguage(), Language::English);
    EXPECT_GT(form.DrawingArea()->DrawCount(), before);
    // Choosing the language shown again draws nothing.
    const int after = form.DrawingArea()->DrawCount();
    form.SetLanguage(Language::English);
    EXPECT_EQ(form.DrawingArea()->DrawCount(), after);
    // Back in Russian, the sheet is pixel for pixel what it was.
    Choose("RussianLanguage");
    EXPECT_EQ(form.DrawingArea()->Image(), russian);
}

TEST(LanguageSettingsTest, TheMenusChoiceIsKeptAndTheCommandLinesIsNot) {
    FakeDialogs dialogs;
    TempDir dir;
    const std::string settings = dir / "tandem.ini";
    {
        TTandemForm form(dialogs, settings);
        EXPECT_TRUE(form.findChild<QAction*>("RussianLanguage")->isChecked());
        form.findChild<QAction*>("EnglishLanguage")->trigger();
        form.close();
    }
    EXPECT_EQ(ReadSettingsFile(settings).view.language, Language::English);
    {
        TTandemForm form(dialogs, settings);
        EXPECT_EQ(form.TextLanguage(), Language::English);
        EXPECT_TRUE(form.findChild<QAction*>("EnglishLanguage")->isChecked());
        form.SetLanguageForRun(Language::Russian);
        EXPECT_EQ(form.findChild<QGroupBox*>("GroupBox1")->title(), "Параметры изделия");
        form.close();
    }
    EXPECT_EQ(ReadSettingsFile(settings).view.language, Language::English);
    InstallLanguage(Language::Russian);
}

// The catalogue in the sources is what Qt's tools make of the texts marked
// in the code, each with its English: no text is new, none is gone, none is
// left unfinished.
TEST(CatalogueTest, EveryTextMarkedInTheCodeHasItsEnglish) {
    TempDir dir;
    const std::string source = std::string(TANDEM_SOURCE_DIR) + "/translations/tandem_en.ts";
    const std::string copy = dir / "tandem_en.ts";
    WriteBytes(copy, ReadBytes(source));
    QProcess lupdate;
    lupdate.setWorkingDirectory(TANDEM_SOURCE_DIR);
    lupdate.start(TANDEM_LUPDATE,
                  {"-silent", "ui", "output/picture/PictureOutput.cpp", "-locations", "none",
                   "-no-obsolete", "-source-language", "ru_RU", "-target-language", "en_US", "-ts",
                   QString::fromStdString(copy)});
    ASSERT_TRUE(lupdate.waitForFinished(60000));
    ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();
    const std::string made = ReadBytes(copy);
    EXPECT_EQ(made.find("unfinished"), std::string::npos) << made;
    EXPECT_EQ(made, ReadBytes(source));
}

}  // namespace
}  // namespace tandem
