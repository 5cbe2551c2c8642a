// Where every command sits in the menus of the main window, by command
// name. The commands themselves come from the features (and the frame); a
// name none of them gave is left out.
#pragma once

#include <vector>

#include "ui/command_table.h"

namespace quillop::ui {

// The menu bar, menu by menu, in order.
const std::vector<MenuSpec>& MenuLayout();

}  // namespace quillop::ui
