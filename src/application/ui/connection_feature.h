// The Connection menu of the desktop program (start downloading, stop
// starting new downloads, hang up, and the three choices of how the
// program goes online) and the Downloads window, which comes up with each
// download session.
#pragma once

#include "ui/feature.h"

namespace quillop::ui {
class MainWindow;
}

namespace quillop::application {

class ConnectionFeature : public ui::Feature {
    Q_OBJECT
public:
    explicit ConnectionFeature(ui::MainWindow& window);

    void Open() override;
    void Started() override;
    void Drop() override;
    void Retranslate() override;

    void ShowDownloads();

private:
    ui::MainWindow& window_;
};

}  // namespace quillop::application
