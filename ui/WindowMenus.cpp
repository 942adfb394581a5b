#include "WindowMenus.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>
#include <utility>

namespace tandem {

namespace {

enum class Menu { File, Results, Help, Popup };

struct MenuRow {
    const char* name;
    const char* caption;
};

// The menu bar's menus, in their order.
constexpr std::pair<Menu, MenuRow> kMenus[] = {
    {Menu::File, {"N1", "Файл"}},
    // Our own menu, after the file menu: the results panel and the marks of
    // the beams' crossings on the sheet, each on or off.
    {Menu::Results, {"ResultsMenu", "Расчёт"}},
    {Menu::Help, {"HelpMenu", "Справка"}},
};

enum class ItemKind { Command, Switch, Separator, Caption };

struct ItemRow {
    Menu menu;
    ItemKind kind;
    const char* name;
    const char* caption;  // none for a separator
    MenuCommand command;  // for a command or a switch
};

constexpr MenuCommand kNoCommand = MenuCommand::Exit;  // separators and captions

constexpr ItemRow kItems[] = {
    {Menu::File, ItemKind::Command, "OpenFile", "Открыть", MenuCommand::OpenProject},
    {Menu::File, ItemKind::Command, "CloseFile", "Сохранить как...", MenuCommand::SaveProjectAs},
    {Menu::File, ItemKind::Separator, "N4", nullptr, kNoCommand},
    {Menu::File, ItemKind::Command, "SetUpPrinter", "Настойка принтера", MenuCommand::SetUpPrinter},
    {Menu::File, ItemKind::Command, "Print", "Печать", MenuCommand::PrintSheet},
    {Menu::File, ItemKind::Separator, "N7", nullptr, kNoCommand},
    {Menu::File, ItemKind::Command, "ExitProgramm", "Выход", MenuCommand::Exit},

    {Menu::Results, ItemKind::Switch, "ShowResults", "Результаты расчёта",
     MenuCommand::ShowResults},
    {Menu::Results, ItemKind::Switch, "MarkCrossings", "Отмечать пересечения лучей на схеме",
     MenuCommand::MarkCrossings},

    {Menu::Help, ItemKind::Command, "About", "О программе", MenuCommand::About},

    {Menu::Popup, ItemKind::Caption, "SaveToClipBoard", "Картинка", kNoCommand},
    {Menu::Popup, ItemKind::Separator, "N2", nullptr, kNoCommand},
    {Menu::Popup, ItemKind::Command, "N3", "Сохранить в буфер", MenuCommand::CopyPicture},
    {Menu::Popup, ItemKind::Command, "N8", "Записать в файл", MenuCommand::SavePicture},
    {Menu::Popup, ItemKind::Command, "ExportDrawing", "Экспорт чертежа (PDF, SVG)...",
     MenuCommand::ExportDrawing},
};

}  // namespace

WindowMenus::WindowMenus(QMenuBar& bar, QWidget& area, Run run) : QObject(&bar) {
    std::array<QMenu*, 4> menus{};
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
        switch (row.kind) {
            case ItemKind::Separator:
                action = menu->addSeparator();
                break;
            case ItemKind::Caption:
            case ItemKind::Command:
            case ItemKind::Switch:
                action = menu->addAction(QString::fromUtf8(row.caption));
                break;
        }
        action->setObjectName(row.name);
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
        }
    }
    area.setContextMenuPolicy(Qt::CustomContextMenu);
    connect(&area, &QWidget::customContextMenuRequested, this,
            [this, &area](const QPoint& at) { m_popup->popup(area.mapToGlobal(at)); });
}

QAction* WindowMenus::Action(MenuCommand command) const {
    return m_actions[static_cast<std::size_t>(command)];
}

}  // namespace tandem
