// The commands of the desktop program. Each feature's windows add theirs
// (a name, an English caption, keys, what it does, when it is enabled or
// checked); the table makes one QAction for each, lays them out in the
// menus the main window declares by name, keeps their states, and shows
// their captions again in the language chosen later. No feature reaches
// another's windows: it triggers a command by its name.
#pragma once

#include <QHash>
#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QString>
#include <functional>
#include <vector>

#include "application/element_actions.h"

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

namespace quillop::ui {

// What the command states are computed from, once per refresh.
struct CommandContext {
    application::Target target;              // the command target (MainWindow::CommandTarget)
    application::MenuState menu;             // the element commands' states for it
    bool root_focused = false;  // the tree's current element is the root
};

struct Command {
    const char* name = nullptr;     // the action's object name: menus, tool bars and tests find it by it
    const char* caption = nullptr;  // English, marked with QT_TR_NOOP
    QList<QKeySequence> keys = {};  // the first is the one menus show
    std::function<void()> run = {};
    // Empty: always enabled (while a store is open).
    std::function<bool(const CommandContext&)> enabled = {};
    // A command with a check mark: its state, read at each refresh, or
    // kept by the command itself when `checked` is empty.
    bool checkable = false;
    std::function<bool(const CommandContext&)> checked = {};
    const char* icon = nullptr;  // a theme icon, shown on tool bars
    // A caption that depends on the target ("Activate", "Deactivate"),
    // read at each refresh; empty: the caption above.
    std::function<QString(const CommandContext&)> text = {};
};

// One entry of a menu laid out by name: a command, a separator ("-"), or a
// submenu (a caption and entries of its own).
struct MenuEntry {
    const char* name;
    const char* caption = nullptr;  // a submenu's English caption
    std::vector<MenuEntry> entries = {};
};
struct MenuSpec {
    const char* name;     // the menu's object name
    const char* caption;  // English, with its "&" key
    std::vector<MenuEntry> entries;
};

class CommandTable : public QObject {
    Q_OBJECT
public:
    // The actions belong to `owner`: their keys work wherever the focus is
    // in it.
    explicit CommandTable(QWidget* owner);

    // Adds a command; a name already taken replaces nothing and answers
    // the command already there.
    QAction* Add(const Command& command);
    // An action made elsewhere (a group's member) found by its name too.
    void Adopt(QAction* action);
    QAction* action(const QString& name) const { return actions_.value(name); }
    QMenu* menu(const QString& name) const { return menus_.value(name); }

    // Fills the menu bar from `layout`: the names without a command are
    // left out; a submenu gets the object name of its entry. Each menu's
    // states are refreshed through `about_to_show` as it opens.
    void BuildMenus(QMenuBar* bar, const std::vector<MenuSpec>& layout, const std::function<void()>& about_to_show);
    // A submenu made by hand, known by its object name and retranslated
    // like the others.
    QMenu* AddSubMenu(QMenu* parent, const char* name, const char* caption);

    // Sets each command's enabled and checked states from `context`.
    void Refresh(const CommandContext& context);
    // Every command off: the store closed.
    void DisableAll();

    // Marks `object` (an action, a menu's action, a window) with the English
    // text it shows, so that Retranslate shows it again.
    static void MarkSource(QObject* object, const char* english);
    // Every marked text under `root` in the language now.
    static void Retranslate(QObject* root);

private:
    QWidget* owner_;
    QHash<QString, QAction*> actions_;
    QHash<QString, QMenu*> menus_;
    std::vector<std::pair<QAction*, Command>> stated_;  // commands with a state to refresh
};

}  // namespace quillop::ui
