/*
 * Saves and restores the widths of a header's columns in a settings section, one integer key per
 * column: "Col0", "Col1" and so on.
 */
#include "ui/view_layout.h"

#include <QHeaderView>

#include "store/ini_file.h"

namespace quillop::ui {

void RestoreColumns(QHeaderView* header, const store::IniFile& settings, const std::string& section) {
    for (int column = 0; column < header->count(); ++column) {
        const int64_t width = settings.GetInt(section, "Col" + std::to_string(column), 0);
        // A missing, zero or negative width leaves the column as it is. Widths are capped at 10000
        // pixels.
        if (width > 0) header->resizeSection(column, static_cast<int>(std::min<int64_t>(width, 10000)));
    }
}

void SaveColumns(const QHeaderView* header, store::IniFile& settings, const std::string& section) {
    for (int column = 0; column < header->count(); ++column) {
        // Writes every column, so a later restore finds a key for each.
        settings.SetInt(section, "Col" + std::to_string(column), header->sectionSize(column));
    }
}

}  // namespace quillop::ui
