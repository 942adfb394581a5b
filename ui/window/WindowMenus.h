#pragma once
// The window's menus and the drawing area's popup menu, made from rows of
// (object name, caption, key, command), with Alt mnemonics on the menu bar
// and keys that work anywhere in the window. Choosing an item hands its
// command to the window, with the new state of a switch (the results panel,
// the crossing marks), or the choice made of a group (the language). The
// menus hold no behaviour of their own. The popup
// also opens from the keyboard (the Menu key, Shift+F10) when the drawing
// area has the focus.

#include <QObject>
#include <array>
#include <cstddef>
#include <functional>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

namespace tandem {

enum class MenuCommand {
    OpenProject,
    SaveProject,
    SaveProjectAs,
    SetUpPrinter,
    PrintSheet,
    Exit,
    ShowResults,
    MarkCrossings,
    About,
    CopyPicture,
    SavePicture,
    ExportDrawing,
    SaveReport,
    RussianLanguage,
    EnglishLanguage,
};

inline constexpr std::size_t kMenuCommandCount = 15;

class WindowMenus final : public QObject {
    Q_OBJECT
  public:
    // `on`: a switch's new state; false for every other command.
    using Run = std::function<void(MenuCommand command, bool on)>;

    // Fills `bar` and gives `window` its keys; gives `area` the popup.
    WindowMenus(QWidget& window, QMenuBar& bar, QWidget& area, Run run);

    QMenu* Popup() const { return m_popup; }
    // The item of a command; a switch's state is its checked state.
    QAction* Action(MenuCommand command) const;

  private:
    QMenu* m_popup = nullptr;
    std::array<QAction*, kMenuCommandCount> m_actions{};
};

}  // namespace tandem
