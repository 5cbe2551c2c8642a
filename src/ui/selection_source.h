// A view whose selection can be the command target: when it has the focus
// and something selected, the main window's commands work on that instead
// of the tree's selection.
#pragma once

#include <cstdint>
#include <vector>

namespace quillop::ui {

class SelectionSource {
public:
    virtual ~SelectionSource() = default;
    // The selected elements: MAIN record numbers, attached files as their
    // IMG record numbers negated.
    virtual std::vector<int32_t> SelectedRecords() const = 0;
};

}  // namespace quillop::ui
