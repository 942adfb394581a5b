/*
 * Builds the menu bar, the area's popup and the window-wide shortcuts from two constant tables,
 * and sends each choice to one callback as a command with an on/off flag. The constructor makes
 * the menus first and files them by Menu value, because each item row then looks its menu up
 * there. Actions that run something are also filed by command, which is how Action() finds them
 * later.
 */
#include "WindowMenus.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>
#include <utility>

namespace tandem {

namespace {

// Window: a key of the whole window, in no menu.
enum class Menu { File, Results, Help, Popup, Window };

struct MenuRow {
    const char* name;
    const char* caption;
};

// The menu bar's menus, in their order.
constexpr std::pair<Menu, MenuRow> kMenus[] = {
    {Menu::File, {"N1", "&Файл"}},
    // Our own menu, after the file menu: the results panel and the marks of
    // the beams' crossings on the sheet, each on or off.
    {Menu::Results, {"ResultsMenu", "&Расчёт"}},
    {Menu::Help, {"HelpMenu", "&Справка"}},
};

// A Command runs once per trigger, a Switch is checkable and reports its new state, and the other
// two kinds are shown without being connected to anything.
enum class ItemKind { Command, Switch, Separator, Caption };

struct ItemRow {
    Menu menu;
    ItemKind kind;
    const char* name;
    const char* caption;  // none for a separator
    MenuCommand command;  // for a command or a switch
    const char* key = nullptr;
};

// Exit is only a filler here: the constructor neither files nor connects rows of these two kinds,
// so the value never reaches the callback.
constexpr MenuCommand kNoCommand = MenuCommand::Exit;  // separators and captions

// Rows of one menu appear in the order they stand here. The names become Qt object names and need
// not match the command: "CloseFile" runs SaveProjectAs.
constexpr ItemRow kItems[] = {
    {Menu::File, ItemKind::Command, "OpenFile", "Открыть", MenuCommand::OpenProject, "Ctrl+O"},
    {Menu::File, ItemKind::Command, "CloseFile", "Сохранить как...", MenuCommand::SaveProjectAs,
     "Ctrl+Shift+S"},
    {Menu::File, ItemKind::Separator, "N4", nullptr, kNoCommand},
    {Menu::File, ItemKind::Command, "SetUpPrinter", "Настойка принтера", MenuCommand::SetUpPrinter},
    {Menu::File, ItemKind::Command, "Print", "Печать", MenuCommand::PrintSheet, "Ctrl+P"},
    {Menu::File, ItemKind::Separator, "N7", nullptr, kNoCommand},
    {Menu::File, ItemKind::Command, "ExitProgramm", "Выход", MenuCommand::Exit, "Ctrl+Q"},

    {Menu::Results, ItemKind::Switch, "ShowResults", "Результаты расчёта",
     MenuCommand::ShowResults},
    {Menu::Results, ItemKind::Switch, "MarkCrossings", "Отмечать пересечения лучей на схеме",
     MenuCommand::MarkCrossings},
    {Menu::Results, ItemKind::Command, "SaveReport", "Отчёт (PDF)...", MenuCommand::SaveReport},

    {Menu::Help, ItemKind::Command, "About", "О программе", MenuCommand::About},

    {Menu::Popup, ItemKind::Caption, "SaveToClipBoard", "Картинка", kNoCommand},
    {Menu::Popup, ItemKind::Separator, "N2", nullptr, kNoCommand},
    {Menu::Popup, ItemKind::Command, "N3", "Сохранить в буфер", MenuCommand::CopyPicture},
    {Menu::Popup, ItemKind::Command, "N8", "Записать в файл", MenuCommand::SavePicture},
    {Menu::Popup, ItemKind::Command, "ExportDrawing", "Экспорт чертежа (PDF, SVG)...",
     MenuCommand::ExportDrawing},

    // The file menu keeps its items; Save is a key of the whole window.
    {Menu::Window, ItemKind::Command, "SaveProject", "Сохранить", MenuCommand::SaveProject,
     "Ctrl+S"},
};

}  // namespace

WindowMenus::WindowMenus(QWidget& window, QMenuBar& bar, QWidget& area, Run run) : QObject(&bar) {
    // One slot for each Menu value, so a new value needs a larger array. The Window slot is left
    // null on purpose, and the item loop tests for that.
    std::array<QMenu*, 5> menus{};
    for (const auto& [menu, row] : kMenus) {
        QMenu* made = bar.addMenu(QString::fromUtf8(row.caption));
        made->setObjectName(row.name);
        menus[static_cast<std::size_t>(menu)] = made;
    }
    m_popup = new QMenu(&area);
    m_popup->setObjectName("PopupMenu");
    menus[static_cast<std::size_t>(Menu::Popup)] = m_popup;

    for (const ItemRow& row : kItems) {
        QMenu* menu = menus[static_cast<std::size_t>(row.menu)];
        QAction* action = nullptr;
        // Only Window rows get here. The action is added to the window itself, since a shortcut
        // works only once its action belongs to some widget.
        if (menu == nullptr) {
            action = new QAction(QString::fromUtf8(row.caption), &window);
            window.addAction(action);
        } else if (row.kind == ItemKind::Separator) {
            action = menu->addSeparator();
        } else {
            action = menu->addAction(QString::fromUtf8(row.caption));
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
                // Each lambda keeps its own copy of `run`, as the constructor's parameter is gone
                // by the time the user clicks. A plain command has no state, so the flag is false.
                connect(action, &QAction::triggered, this, [run, command] { run(command, false); });
                break;
            case ItemKind::Switch:
                m_actions[static_cast<std::size_t>(command)] = action;
                action->setCheckable(true);
                // toggled, unlike triggered, also fires when code calls setChecked with a new
                // state, so the callback follows the check mark however it changes.
                connect(action, &QAction::toggled, this,
                        [run, command](bool on) { run(command, on); });
                break;
        }
    }
    // With this policy Qt emits the signal below instead of handling the click itself. The point
    // arrives in the area's coordinates, while popup() takes global ones.
    area.setContextMenuPolicy(Qt::CustomContextMenu);
    connect(&area, &QWidget::customContextMenuRequested, this,
            [this, &area](const QPoint& at) { m_popup->popup(area.mapToGlobal(at)); });
    // From the keyboard the popup opens in the middle of the area.
    for (const char* key : {"Menu", "Shift+F10"}) {
        auto* opener = new QAction(&area);
        opener->setShortcut(QKeySequence(QString::fromUtf8(key)));
        // The key opens the popup only while the area itself has the focus, so it stays free for
        // other widgets.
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
