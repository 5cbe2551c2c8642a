// The desktop program's main window: the frame (ui/main_window.h) with
// every feature, in the order their menus, panels and views come, and the
// links between features that no feature makes itself.
#pragma once

#include "ui/main_window.h"

namespace quillop::app {

class DesktopWindow : public ui::MainWindow {
    Q_OBJECT
public:
    // `ui` (not owned, may be null) answers the engine's questions; by
    // default message boxes do.
    explicit DesktopWindow(QWidget* parent = nullptr, application::UserInterface* ui = nullptr);
};

}  // namespace quillop::app
