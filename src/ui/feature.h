// One feature's part of the desktop program (viewing, search, upkeep,
// exchange, options, the element and connection commands): its commands,
// panels and windows. The main window owns the features, adds their
// commands to its menus and tells them where the store stands; features
// never include one another's windows.
#pragma once

#include <QObject>

namespace quillop::ui {

class Feature : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~Feature() override = default;

    // The store is open and the frame built (tree, tool bars to come): the
    // feature adds its commands (to MainWindow::commands()) and panels.
    virtual void Open() {}
    // The windows come up: before the engine's first pass; and after it
    // (the proxies started), before the tree shows the first agent.
    virtual void Starting() {}
    virtual void Started() {}
    // The store is about to close or to be packed: every window and call
    // back that watches the application goes.
    virtual void Drop() {}
    // The language changed: the open windows are made again in it.
    virtual void Retranslate() {}
    // The user closes the program: a feature may hold the closing for
    // work of its own (it closes the window itself once done).
    virtual bool HoldsClosing() { return false; }
};

}  // namespace quillop::ui
