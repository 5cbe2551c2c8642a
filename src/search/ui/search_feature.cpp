/*
 * Adds interactive search to the main window. Open registers the "Search..." command on F3 and
 * creates the Results panel, whose requests to search or open a result come back here. Search
 * shows a modal SearchDialog whose scope callback reads the window's command target, its sites or
 * the agents, then starts the accepted query in the panel. Drop stops any running interactive
 * search before deleting the panel.
 */
#include "search/ui/search_feature.h"

#include "application/searches.h"
#include "search/scopes.h"
#include "search/ui/results_panel.h"
#include "search/ui/search_dialog.h"
#include "ui/element_tree_view.h"
#include "ui/main_window.h"

namespace quillop::search {

using application::Application;

SearchFeature::SearchFeature(ui::MainWindow& window) : ui::Feature(&window), window_(window) {}

void SearchFeature::Open() {
    // F3 and the panel's own search request both end in the same Search().
    window_.commands().Add({.name = "MenuRecherche", .caption = QT_TRANSLATE_NOOP("Commands", "Search..."),
                            .keys = {QKeySequence(Qt::Key_F3)}, .run = [this] { Search(); }});
    results_ = new ResultsPanel(*window_.application(), &window_);
    results_->setObjectName(QStringLiteral("PanelSearches"));
    window_.AddPanel(results_, false);
    connect(results_, &ResultsPanel::SearchAsked, this, &SearchFeature::Search);
    // The record is selected in the window before OpenFound is emitted.
    connect(results_, &ResultsPanel::Open, this, [this](uint32_t recno, const QString& word) {
        window_.Select(recno);
        emit OpenFound(recno, word);
    });
}

void SearchFeature::Drop() {
    // The search under way reports to the Results panel: it stops first.
    Application* app = window_.application();
    if (app != nullptr && app->started()) app->searches().StopInteractive();
    // results_ is a QPointer, so if the panel is already gone it is null and delete does nothing.
    delete results_;
}

void SearchFeature::Search() {
    Application* app = window_.application();
    // Nothing happens without a started application or with no panel left.
    if (app == nullptr || !app->started() || results_ == nullptr) return;
    // When record 1 is current, the dialog starts on "In all agents".
    const bool root = window_.CurrentRecord() == 1;
    SearchDialog dialog(
        app->store(), app->store().options().ExpertMode, root, results_->found(),
        [this, app](SearchScope scope, int depth) {
            std::vector<uint32_t> records;
            switch (scope) {
                case SearchScope::kSelected:
                case SearchScope::kSites:
                    // Selected elements use the depth from the dialog, and sites use depth 0. Only
                    // records above 1 are kept, so record 1 and non-positive values drop out.
                    for (int32_t r : window_.CommandTarget(scope == SearchScope::kSelected ? depth : 0)) {
                        if (r > 1) records.push_back(static_cast<uint32_t>(r));
                    }
                    if (scope == SearchScope::kSites) records = SitesScope(app->store(), records);
                    return records;
                case SearchScope::kOpenAgents: return AgentsScope(app->store(), true);
                case SearchScope::kAllAgents: return AgentsScope(app->store(), false);
                case SearchScope::kFound: return results_->found();
            }
            return records;
        },
        &window_);
    // The lambda captures this and app, and it runs only while the dialog lives inside this call.
    if (dialog.exec() != QDialog::Accepted) return;
    results_->Start(dialog.options(), dialog.TakeRecords());
}

}  // namespace quillop::search
