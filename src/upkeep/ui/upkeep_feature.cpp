/*
 * Adds the store-upkeep commands to the main window and runs them. Open registers three commands
 * in the window's command table: recycle bin, rebuild server structure and packing. Each command
 * first checks that an application is present and started. Packing hands the store to
 * CloseStoreAfter, which runs the packing in a callback with a progress window and then reports
 * the outcome. HoldsClosing can hold the program's closing so that a packing pending in the
 * options runs first.
 */
#include "upkeep/ui/upkeep_feature.h"

#include <QApplication>
#include <QTimer>

#include "store/element.h"
#include "language/texts.h"
#include "ui/main_window.h"
#include "ui/progress_window.h"
#include "upkeep/packing.h"
#include "upkeep/server_structure.h"
#include "upkeep/ui/recycle_bin_window.h"

namespace quillop::upkeep {

using application::Answer;
using application::Buttons;

using application::Application;
using application::UserInterface;
using language::Msg;

using store::ElementKind;
using store::TableId;
using store::TElement;
using ui::CommandContext;

UpkeepFeature::UpkeepFeature(ui::MainWindow& window) : ui::Feature(&window), window_(window) {}

void UpkeepFeature::Open() {
    ui::CommandTable& t = window_.commands();
    t.Add({.name = "MenuCorbeille", .caption = QT_TRANSLATE_NOOP("Commands", "Recycle bin"),
           .run = [this] { ShowRecycleBin(); }});
    t.Add({.name = "MenuReconstruire", .caption = QT_TRANSLATE_NOOP("Commands", "Rebuild server structure..."),
           .run = [this] { RebuildServerStructure(); },
           .enabled = [this](const CommandContext& c) {
               // Enabled only for exactly one target whose record is above 1 and is an address
               // element.
               if (c.target.size() != 1 || c.target.front() <= 1) return false;
               TElement e(window_.application()->store(), TableId::kMain);
               return e.SetRecNo(static_cast<uint32_t>(c.target.front())) && e.GetKind() == ElementKind::kAddress;
           }});
    t.Add({.name = "MenuCompactage", .caption = QT_TRANSLATE_NOOP("Commands", "Packing..."),
           .run = [this] { Pack(true, true); }});
}

bool UpkeepFeature::HoldsClosing() {
    // A packing left pending (one that was interrupted, or the conversion
    // of an older store) is offered when the user closes the program.
    Application& app = *window_.application();
    // Nothing is offered unless the options flag a pending packing and no transfers are running.
    if (!app.store().options().ToCompact || app.transfers_running()) return false;
    if (window_.user_interface().AskUser(Msg("@AskToPack"), Buttons::kYesNo, Answer::kNo) != Answer::kYes) {
        return false;
    }
    // Packing is deferred to the event loop; returning true holds the closing meanwhile, and
    // Pack(false, false) neither asks again nor restarts.
    QTimer::singleShot(0, this, [this] { Pack(false, false); });
    return true;
}

void UpkeepFeature::ShowRecycleBin() {
    Application* app = window_.application();
    if (app == nullptr || !app->started()) return;
    // The tree's current record becomes the dialog's destination; exec blocks until the dialog
    // closes.
    RecycleBinWindow window(*app, window_.user_interface(), window_.CurrentRecord(), &window_);
    window.exec();
}

void UpkeepFeature::RebuildServerStructure() {
    Application* app = window_.application();
    if (app == nullptr || !app->started()) return;
    const uint32_t page = window_.FirstTarget();
    TElement e(app->store(), TableId::kMain);
    // Repeats the checks of the command's enabled test, so a target other than a single address
    // does nothing.
    if (page <= 1 || !e.SetRecNo(page) || e.GetKind() != ElementKind::kAddress) return;
    UserInterface& ui = window_.user_interface();
    if (ui.AskUser(Msg("@AskRebuildStructure"), Buttons::kOkCancel, Answer::kCancel) != Answer::kYes) return;
    // The wait cursor is restored before any message appears, whether the rebuild succeeded or
    // failed.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    auto moved = upkeep::RebuildServerStructure(app->store(), page);
    QApplication::restoreOverrideCursor();
    if (!moved.ok()) {
        ui.ShowInfo(moved.status().message());
        return;
    }
    // Reports the number of moved documents in plural form, then selects the rebuilt page.
    window_.ShowMessage(tr("%n documents moved", nullptr, static_cast<int>(*moved)), 8000);
    window_.Select(page);
}

void UpkeepFeature::Pack(bool ask, bool restart) {
    Application* app = window_.application();
    if (app == nullptr || !app->started()) return;
    UserInterface& ui = window_.user_interface();
    // Packing is refused while transfers run.
    if (app->transfers_running() > 0) {
        ui.ShowInfo(Msg("@PleaseStopDownloads"));
        return;
    }
    if (ask && ui.AskUser(Msg("@ConfirmPack"), Buttons::kOkCancel, Answer::kCancel) != Answer::kYes) return;
    // The program then starts again on the packed store, whatever the
    // outcome (a stopped packing leaves a store that opens as it was, or
    // cleaned).
    window_.CloseStoreAfter(
        [this, &ui](Application& packed) {
            // This lambda runs at once, so the hold and the progress window end before any message
            // appears.
            const Result<PackReport> report = [&] {
                Application::BackgroundHold hold(packed);
                ui::ProgressWindow progress(true, &window_, &packed);
                auto r = upkeep::Pack(packed, &progress);
                progress.End();
                return r;
            }();
            // A cancelled packing shows nothing; any other error shows its message.
            if (!report.ok() && report.status().code() != kCancelled) ui.ShowInfo(report.status().message());
            if (report.ok() && !report->warnings.empty()) {
                std::string text;
                // Warnings are joined with newlines into one message, so "a" and "b" give "a\nb".
                for (const std::string& w : report->warnings) text += (text.empty() ? "" : "\n") + w;
                ui.ShowInfo(text);
            }
        },
        restart);
}

}  // namespace quillop::upkeep
