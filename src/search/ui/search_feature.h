// The search of the desktop program: "Search..." opens the search dialog
// over the scope chosen (the command target, its sites, the agents, the
// results found), and the search runs into the Results panel. A result
// opened asks for its document (OpenFound).
#pragma once

#include <QPointer>
#include <cstdint>

#include "search/ui/results_panel.h"
#include "ui/feature.h"

namespace quillop::ui {
class MainWindow;
}

namespace quillop::search {

class SearchFeature : public ui::Feature {
    Q_OBJECT
public:
    explicit SearchFeature(ui::MainWindow& window);

    void Open() override;
    void Drop() override;

    void Search();
    ResultsPanel* results() const { return results_; }

signals:
    // A result was opened: its document is to be shown, `word` marked.
    void OpenFound(uint32_t recno, const QString& word);

private:
    ui::MainWindow& window_;
    QPointer<ResultsPanel> results_;
};

}  // namespace quillop::search
