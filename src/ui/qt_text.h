// Text from the engine (UTF-8 std::string) for Qt's widgets.
#pragma once

#include <QString>
#include <string>

namespace quillop::ui {

inline QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace quillop::ui
