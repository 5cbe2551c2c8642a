// What a view keeps between runs besides its place in the view area:
// column widths, a splitter's position. The view area restores it when the
// view is made and saves it, with the place, in the view's section of the
// settings file when the view closes or the store's session ends.
#pragma once

#include <string>

class QHeaderView;

namespace quillop::store {
class IniFile;
}

namespace quillop::ui {

class KeepsLayout {
public:
    virtual ~KeepsLayout() = default;
    virtual void RestoreLayout(const store::IniFile& settings, const std::string& section) = 0;
    virtual void SaveLayout(store::IniFile& settings, const std::string& section) const = 0;
};

// Column widths under "Col0", "Col1"...; a stored width of 0 or less (or
// none) leaves the column as it is.
void RestoreColumns(QHeaderView* header, const store::IniFile& settings, const std::string& section);
void SaveColumns(const QHeaderView* header, store::IniFile& settings, const std::string& section);

}  // namespace quillop::ui
