// The pictures of the lists: an icon per element kind, the content type's
// icon for downloaded documents (from the shared MIME database and the icon
// theme, never from a name built out of a server's answer), and the small
// overlays drawn over them.
#pragma once

#include <QIcon>

#include "application/tree_rules.h"

namespace quillop::ui {

// The icon of a node with its overlay; icons are made once and kept.
QIcon ElementIcon(const application::NodeData& node);

}  // namespace quillop::ui
