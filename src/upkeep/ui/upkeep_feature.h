// The upkeep of the store in the desktop program: the recycle bin,
// rebuilding a site's server structure, and packing (after which the
// program starts again on the packed store; a packing left pending is
// offered when the user closes the program).
#pragma once

#include "ui/feature.h"

namespace quillop::ui {
class MainWindow;
}

namespace quillop::upkeep {

class UpkeepFeature : public ui::Feature {
    Q_OBJECT
public:
    explicit UpkeepFeature(ui::MainWindow& window);

    void Open() override;
    bool HoldsClosing() override;

private:
    void ShowRecycleBin();
    void RebuildServerStructure();
    // Packing, after the question when `ask`; the program then starts
    // again on the packed store when `restart`, else it ends.
    void Pack(bool ask, bool restart);

    ui::MainWindow& window_;
};

}  // namespace quillop::upkeep
