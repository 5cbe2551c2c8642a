/*
 * Builds the window's QActions from Command records, indexed by name in actions_, and lays them
 * out in menus from MenuSpec layouts, indexing the menus in menus_. Commands that have an enabled,
 * checked or text function are kept in stated_, so that Refresh can recompute their states from a
 * CommandContext. Every caption is translated in the "Commands" context, and its English is kept
 * as a property so that Retranslate can translate it again later.
 */
#include "ui/command_table.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

namespace quillop::ui {

namespace {

// The English text of a command, menu, tool bar or panel, shown again in
// the current language when it changes.
constexpr const char* kSourceText = "sourceText";
// Every caption of the commands and menus is a text of this context.
constexpr const char* kContext = "Commands";

// The English text is the lookup key; a text with no translation comes back unchanged.
QString Tr(const char* english) { return QCoreApplication::translate(kContext, english); }

}  // namespace

CommandTable::CommandTable(QWidget* owner) : QObject(owner), owner_(owner) {}

QAction* CommandTable::Add(const Command& c) {
    const QString name = QString::fromLatin1(c.name);
    // The first command of a given name wins, and a later Add with that name changes nothing.
    if (QAction* there = actions_.value(name)) return there;
    auto* a = new QAction(Tr(c.caption), owner_);
    MarkSource(a, c.caption);
    a->setObjectName(name);
    if (!c.keys.isEmpty()) a->setShortcuts(c.keys);
    if (c.icon != nullptr) a->setIcon(QIcon::fromTheme(QString::fromLatin1(c.icon)));
    // A checked function gives a check mark even when checkable is not set.
    a->setCheckable(c.checkable || c.checked);
    // The function is copied into the lambda, so the Command passed in need not outlive this call.
    if (c.run) connect(a, &QAction::triggered, this, [run = c.run] { run(); });
    owner_->addAction(a);  // the keys work wherever the focus is in the window
    actions_.insert(name, a);
    // The whole Command, with its functions, is copied for Refresh.
    if (c.enabled || c.checked || c.text) stated_.emplace_back(a, c);
    return a;
}

// Only the lookup by name is added: the action is not added to the owner and not to stated_.
void CommandTable::Adopt(QAction* action) { actions_.insert(action->objectName(), action); }

void CommandTable::BuildMenus(QMenuBar* bar, const std::vector<MenuSpec>& layout,
                              const std::function<void()>& about_to_show) {
    std::function<void(QMenu*, const std::vector<MenuEntry>&)> fill = [&](QMenu* m,
                                                                           const std::vector<MenuEntry>& entries) {
        for (const MenuEntry& e : entries) {
            // Only the exact name "-" is a separator.
            if (e.name[0] == '-' && e.name[1] == '\0') {
                m->addSeparator();
            } else if (e.caption != nullptr) {
                // An entry with a caption is a submenu, filled recursively from its own entries.
                fill(AddSubMenu(m, e.name, e.caption), e.entries);
            } else if (QAction* a = action(QString::fromLatin1(e.name))) {
                // A name with no action is skipped, so a layout may list commands that were never
                // added.
                m->addAction(a);
            }
        }
    };
    for (const MenuSpec& spec : layout) {
        QMenu* m = bar->addMenu(Tr(spec.caption));
        MarkSource(m->menuAction(), spec.caption);
        m->setObjectName(QString::fromLatin1(spec.name));
        menus_.insert(m->objectName(), m);
        // Every top menu runs the same callback as it opens.
        if (about_to_show) connect(m, &QMenu::aboutToShow, this, about_to_show);
        fill(m, spec.entries);
    }
}

QMenu* CommandTable::AddSubMenu(QMenu* parent, const char* name, const char* caption) {
    QMenu* m = parent->addMenu(Tr(caption));
    MarkSource(m->menuAction(), caption);
    m->setObjectName(QString::fromLatin1(name));
    menus_.insert(m->objectName(), m);
    return m;
}

void CommandTable::Refresh(const CommandContext& context) {
    for (auto& [a, c] : stated_) {
        // A state is set only when its function exists; the other states are left as they are.
        if (c.enabled) a->setEnabled(c.enabled(context));
        if (c.checked) a->setChecked(c.checked(context));
        if (c.text) a->setText(c.text(context));
    }
}

void CommandTable::DisableAll() {
    // Adopted actions are in actions_, so they are switched off too.
    for (QAction* a : std::as_const(actions_)) a->setEnabled(false);
}

void CommandTable::MarkSource(QObject* object, const char* english) { object->setProperty(kSourceText, english); }

void CommandTable::Retranslate(QObject* root) {
    // Every QAction under root is visited, but only the marked ones change.
    for (QAction* a : root->findChildren<QAction*>()) {
        const QByteArray source = a->property(kSourceText).toByteArray();
        if (!source.isEmpty()) a->setText(Tr(source.constData()));
    }
    for (QWidget* w : root->findChildren<QWidget*>()) {
        const QByteArray source = w->property(kSourceText).toByteArray();
        // Marked widgets receive the translation as their window title.
        if (!source.isEmpty()) w->setWindowTitle(Tr(source.constData()));
    }
}

}  // namespace quillop::ui
