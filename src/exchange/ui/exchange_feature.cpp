/*
 * Adds the exchange commands to the main window and runs each one as a modal dialog or a direct
 * import, then brings the main window up to date. Open registers four commands whose run lambdas
 * call the private handlers. Every handler first checks that the application exists and has
 * started, and does nothing otherwise. The window gets the elements of the command target with the
 * root left out. After an import, the new folder or agent is selected in the main window.
 */
#include "exchange/ui/exchange_feature.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

#include "exchange/favorites.h"
#include "exchange/ui/exchange_window.h"
#include "exchange/ui/html_export_dialog.h"
#include "exchange/ui/import_agents_dialog.h"
#include "store/agents.h"
#include "language/texts.h"
#include "ui/element_tree_model.h"
#include "ui/main_window.h"

namespace quillop::exchange {

using application::Answer;
using application::Buttons;
using application::Target;

using application::Application;
using language::Msg;

namespace {

// The elements of `target` (MAIN records other than the root).
std::vector<uint32_t> Elements(const Target& target) {
    std::vector<uint32_t> out;
    for (int32_t r : target) {
        // Order and duplicates are kept, and anything up to 1 is dropped: a target of {0, 1, 5, 7}
        // gives {5, 7}.
        if (r > 1) out.push_back(static_cast<uint32_t>(r));
    }
    return out;
}

}  // namespace

// The main window is both the Qt parent and a held reference, so the window outlives this feature.
ExchangeFeature::ExchangeFeature(ui::MainWindow& window) : ui::Feature(&window), window_(window) {}

void ExchangeFeature::Open() {
    using K = QKeySequence;
    // Each run lambda captures this, so these commands call into this feature for as long as the
    // table holds them; only Export gets a key, Ctrl+E.
    ui::CommandTable& t = window_.commands();
    t.Add({.name = "MenuExport", .caption = QT_TRANSLATE_NOOP("Commands", "Export..."),
           .keys = {K(Qt::CTRL | Qt::Key_E)}, .run = [this] { ExportHtml(); }});
    t.Add({.name = "MenuImportFavoris", .caption = QT_TRANSLATE_NOOP("Commands", "Import IE's favorites..."),
           .run = [this] { ImportFavorites(); }});
    t.Add({.name = "MenuImportFerrix", .caption = QT_TRANSLATE_NOOP("Commands", "Import from Ferrix/Nettrapper..."),
           .run = [this] { ImportOlderAgents(); }});
    t.Add({.name = "MenuSauvegarde", .caption = QT_TRANSLATE_NOOP("Commands", "Backup and restore..."),
           .run = [this] { BackupRestore(); }});
}

void ExchangeFeature::BackupRestore() {
    Application* app = window_.application();
    if (app == nullptr || !app->started()) return;
    // The import goes below the first target unless that is the root or nothing (1 or less). In
    // that case it goes below the current record: with a first target of 1 and current record 42,
    // place is 42.
    const uint32_t place = window_.FirstTarget() > 1 ? window_.FirstTarget() : window_.CurrentRecord();
    ExchangeWindow window(*app, window_.user_interface(), Elements(window_.CommandTarget()), place, &window_);
    window.exec();
    // Sent after every close of the window, even if nothing was imported, so listeners must
    // tolerate needless refreshes.
    emit ListsReplaced();
    if (window.imported_folder() != 0) window_.Select(window.imported_folder());
}

void ExchangeFeature::ExportHtml() {
    Application* app = window_.application();
    if (app == nullptr || !app->started()) return;
    // The dialog counts the addresses among these elements itself and disables Export when there
    // are none.
    HtmlExportDialog dialog(*app, window_.user_interface(), Elements(window_.CommandTarget(999)), &window_);
    dialog.exec();
}

void ExchangeFeature::ImportOlderAgents() {
    Application* app = window_.application();
    if (app == nullptr || !app->started()) return;
    ImportAgentsDialog dialog(*app, window_.user_interface(), &window_);
    // Cancelling, or an accepted dialog that created no agent, leaves the tree untouched.
    if (dialog.exec() != QDialog::Accepted || dialog.made().isEmpty()) return;
    // The tree's agents are refreshed first, so the new agent has a node before the selection
    // below.
    if (window_.tree_model() != nullptr) window_.tree_model()->SyncAgents();
    // Only the first created agent is looked up and selected; if its name is not found in the
    // store, nothing is selected.
    const store::AgentEntry* agent = app->store().agents().ByName(dialog.made().front().toStdString());
    if (agent != nullptr) window_.Select(app->store().agents().OuvreAgent(agent->name));
}

void ExchangeFeature::ImportFavorites() {
    Application* app = window_.application();
    if (app == nullptr || !app->started()) return;
    // Cancel is the default answer, and anything but Yes stops here.
    if (window_.user_interface().AskUser(Msg("@AskImportFavorites"), Buttons::kYesNoCancel, Answer::kCancel) !=
        Answer::kYes) {
        return;
    }
    // A browser's bookmarks file, or a folder of internet shortcuts (any of
    // its ".url" files stands for the folder).
    const QString chosen =
        QFileDialog::getOpenFileName(&window_, tr("Import favorites"), QDir::homePath(),
                                     tr("Bookmarks (*.html *.htm);;Internet shortcuts (*.url)"));
    if (chosen.isEmpty()) return;
    // Choosing any ".url" file, in any letter case, imports its whole folder:
    // "/home/a/Fav/site.URL" becomes "/home/a/Fav".
    ImportFavoritesFrom(chosen.endsWith(QLatin1String(".url"), Qt::CaseInsensitive) ? QFileInfo(chosen).absolutePath()
                                                                                    : chosen);
}

void ExchangeFeature::ImportFavoritesFrom(const QString& source) {
    Application* app = window_.application();
    // This check is repeated here because this method is public and can be called without going
    // through ImportFavorites.
    if (app == nullptr || !app->started()) return;
    // The wait cursor is restored before any message is shown, so the message box appears with the
    // normal cursor.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The favourites go below the first target of the main window.
    auto report = exchange::ImportFavorites(*app, source.toStdString(), window_.FirstTarget());
    QApplication::restoreOverrideCursor();
    if (!report.ok()) {
        window_.user_interface().ShowInfo(report.status().message());
        return;
    }
    window_.user_interface().ShowInfo(FavoritesSummary(*report));
    // A folder of 0 means the import made none, so nothing is selected.
    if (report->folder != 0) window_.Select(report->folder);
}

}  // namespace quillop::exchange
