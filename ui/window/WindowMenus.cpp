#include "window/WindowMenus.h"

#include <QAction>
#include <QActionGroup>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>
#include <utility>

#include "common/Words.h"

namespace tandem {

namespace {

// Window: a key of the whole window, in no menu.
// Language: the submenu of the help menu.
enum class Menu { File, Results, Help, Popup, Window, Language };

struct MenuRow {
    const char* name;
    const char* caption;
};

// The menu bar's menus, in their order.
constexpr std::pair<Menu, MenuRow> kMenus[] = {
    {Menu::File, {"N1", QT_TRANSLATE_NOOP("Words", "&Файл")}},
    // Our own menu, after the file menu: the results panel and the marks of
    // the beams' crossings on the sheet, each on or off.
    {Menu::Results, {"ResultsMenu", QT_TRANSLATE_NOOP("Words", "&Расчёт")}},
    {Menu::Help, {"HelpMenu", QT_TRANSLATE_NOOP("Words", "&Справка")}},
};

// Choice: one of a group of switches of which one is on.
// The help menu's submenu of languages, named in both.
constexpr MenuRow kLanguageMenu{"LanguageMenu", QT_TRANSLATE_NOOP("Words", "Язык / Language")};

enum class ItemKind { Command, Switch, Choice, Separator, Caption };

struct ItemRow {
    Menu menu;
    ItemKind kind;
    const char* name;
    const char* caption;  // none for a separator
    MenuCommand command;  // for a command or a switch
    const char* key = nullptr;
};

constexpr MenuCommand kNoCommand = MenuCommand::Exit;  // separators and captions

constexpr ItemRow kItems[] = {
    {Menu::File, ItemKind::Command, "OpenFile", QT_TRANSLATE_NOOP("Words", "Открыть"),
     MenuCommand::OpenProject, "Ctrl+O"},
    {Menu::File, ItemKind::Command, "CloseFile", QT_TRANSLATE_NOOP("Words", "Сохранить как..."),
     MenuCommand::SaveProjectAs, "Ctrl+Shift+S"},
    {Menu::File, ItemKind::Separator, "N4", nullptr, kNoCommand},
    {Menu::File, ItemKind::Command, "SetUpPrinter", QT_TRANSLATE_NOOP("Words", "Настойка принтера"),
     MenuCommand::SetUpPrinter},
    {Menu::File, ItemKind::Command, "Print", QT_TRANSLATE_NOOP("Words", "Печать"),
     MenuCommand::PrintSheet, "Ctrl+P"},
    {Menu::File, ItemKind::Separator, "N7", nullptr, kNoCommand},
    {Menu::File, ItemKind::Command, "ExitProgramm", QT_TRANSLATE_NOOP("Words", "Выход"),
     MenuCommand::Exit, "Ctrl+Q"},

    {Menu::Results, ItemKind::Switch, "ShowResults",
     QT_TRANSLATE_NOOP("Words", "Результаты расчёта"), MenuCommand::ShowResults},
    {Menu::Results, ItemKind::Switch, "MarkCrossings",
     QT_TRANSLATE_NOOP("Words", "Отмечать пересечения лучей на схеме"), MenuCommand::MarkCrossings},
    {Menu::Results, ItemKind::Command, "SaveReport", QT_TRANSLATE_NOOP("Words", "Отчёт (PDF)..."),
     MenuCommand::SaveReport},

    {Menu::Help, ItemKind::Command, "About", QT_TRANSLATE_NOOP("Words", "О программе"),
     MenuCommand::About},
    // "English" reads the same in both; the submenu's Russian title names it
    // in both languages, so that a reader who reads no Russian finds it.
    {Menu::Language, ItemKind::Choice, "RussianLanguage", QT_TRANSLATE_NOOP("Words", "Русский"),
     MenuCommand::RussianLanguage},
    {Menu::Language, ItemKind::Choice, "EnglishLanguage", "English", MenuCommand::EnglishLanguage},

    {Menu::Popup, ItemKind::Caption, "SaveToClipBoard", QT_TRANSLATE_NOOP("Words", "Картинка"),
     kNoCommand},
    {Menu::Popup, ItemKind::Separator, "N2", nullptr, kNoCommand},
    {Menu::Popup, ItemKind::Command, "N3", QT_TRANSLATE_NOOP("Words", "Сохранить в буфер"),
     MenuCommand::CopyPicture},
    {Menu::Popup, ItemKind::Command, "N8", QT_TRANSLATE_NOOP("Words", "Записать в файл"),
     MenuCommand::SavePicture},
    {Menu::Popup, ItemKind::Command, "ExportDrawing",
     QT_TRANSLATE_NOOP("Words", "Экспорт чертежа (PDF, SVG)..."), MenuCommand::ExportDrawing},

    // The file menu keeps its items; Save is a key of the whole window.
    {Menu::Window, ItemKind::Command, "SaveProject", QT_TRANSLATE_NOOP("Words", "Сохранить"),
     MenuCommand::SaveProject, "Ctrl+S"},
};

}  // namespace

WindowMenus::WindowMenus(QWidget& window, QMenuBar& bar, QWidget& area, Run run) : QObject(&bar) {
    std::array<QMenu*, 6> menus{};
    for (const auto& [menu, row] : kMenus) {
        QMenu* made = bar.addMenu(QString());
        SetTitle(made, row.caption);
        made->setObjectName(row.name);
        menus[static_cast<std::size_t>(menu)] = made;
    }
    QMenu* languages = menus[static_cast<std::size_t>(Menu::Help)]->addMenu(QString());
    SetTitle(languages, kLanguageMenu.caption);
    languages->setObjectName(kLanguageMenu.name);
    menus[static_cast<std::size_t>(Menu::Language)] = languages;
    auto* choices = new QActionGroup(this);
    choices->setExclusive(true);
    m_popup = new QMenu(&area);
    m_popup->setObjectName("PopupMenu");
    menus[static_cast<std::size_t>(Menu::Popup)] = m_popup;

    for (const ItemRow& row : kItems) {
        QMenu* menu = menus[static_cast<std::size_t>(row.menu)];
        QAction* action = nullptr;
        if (menu == nullptr) {
            action = new QAction(&window);
            SetText(action, row.caption);
            window.addAction(action);
        } else if (row.kind == ItemKind::Separator) {
            action = menu->addSeparator();
        } else {
            action = menu->addAction(QString());
            SetText(action, row.caption);
        }
        action->setObjectName(row.name);
        if (row.key != nullptr) action->setShortcut(QKeySequence(QString::fromUtf8(row.key)));
        const MenuCommand command = row.command;
        switch (row.kind) {
            case ItemKind::Separator:
            case ItemKind::Caption:
                break;
            case ItemKind::Command:
                m_actions[static_cast<std::size_t>(command)] = action;
                connect(action, &QAction::triggered, this, [run, command] { run(command, false); });
                break;
            case ItemKind::Switch:
                m_actions[static_cast<std::size_t>(command)] = action;
                action->setCheckable(true);
                connect(action, &QAction::toggled, this,
                        [run, command](bool on) { run(command, on); });
                break;
            case ItemKind::Choice:
                // Only the choice made is handed on, not the one given up.
                m_actions[static_cast<std::size_t>(command)] = action;
                action->setCheckable(true);
                choices->addAction(action);
                connect(action, &QAction::toggled, this, [run, command](bool on) {
                    if (on) run(command, true);
                });
                break;
        }
    }
    area.setContextMenuPolicy(Qt::CustomContextMenu);
    connect(&area, &QWidget::customContextMenuRequested, this,
            [this, &area](const QPoint& at) { m_popup->popup(area.mapToGlobal(at)); });
    // From the keyboard the popup opens in the middle of the area.
    for (const char* key : {"Menu", "Shift+F10"}) {
        auto* opener = new QAction(&area);
        opener->setShortcut(QKeySequence(QString::fromUtf8(key)));
        opener->setShortcutContext(Qt::WidgetShortcut);
        area.addAction(opener);
        connect(opener, &QAction::triggered, this,
                [this, &area] { m_popup->popup(area.mapToGlobal(area.rect().center())); });
    }
}

QAction* WindowMenus::Action(MenuCommand command) const {
    return m_actions[static_cast<std::size_t>(command)];
}

}  // namespace tandem
