/*
 * Connects the main window's commands to the options dialogs and assistants: Open registers each
 * command with its caption, keys and enablement, Starting may run the connection assistant on a
 * first run, and Started schedules the site capture assistant. A new address, and a site captured
 * with "Details", exist as records marked deleted until the options dialog over them is confirmed.
 * EditProperties loads the first target into an ElementProperties model, merges the others, stores
 * the dialog's result into every target and notifies the hub of each as created or changed. Each
 * command handler returns at once when there is no application or it has not started.
 */
#include "options/ui/options_feature.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTimer>

#include "base/clock.h"
#include "base/text.h"
#include "options/capture_assistants.h"
#include "options/connection_setup.h"
#include "options/element_properties.h"
#include "options/preferences.h"
#include "options/ui/agent_assistant_dialog.h"
#include "options/ui/connection_dialogs.h"
#include "options/ui/element_properties_dialog.h"
#include "options/ui/preferences_dialog.h"
#include "options/ui/site_assistant_dialog.h"
#include "store/agents.h"
#include "store/element.h"
#include "store/element_commands.h"
#include "store/schedule.h"
#include "language/texts.h"
#include "ui/confirm_dialog.h"
#include "ui/element_tree_model.h"
#include "ui/main_window.h"
#include "serving/capture_proxies.h"
#include "store/element_tree.h"
#include "ui/qt_text.h"

namespace quillop::options {

using ui::Q;

using store::ChangeMode;
using store::kAsSoonAsPossible;

using application::Target;
using store::TOptGene;

using application::Application;
using language::Msg;

using store::ElementKind;
using store::TableId;
using store::TElement;
using ui::CommandContext;

OptionsFeature::OptionsFeature(ui::MainWindow& window) : ui::Feature(&window), window_(window) {
    // The window's CaptureAsked carries the address box's text, which the assistant receives as
    // its starting address.
    connect(&window_, &ui::MainWindow::CaptureAsked, this, [this](const QString& text) { CaptureNewSite(text); });
}

void OptionsFeature::Open() {
    using K = QKeySequence;
    ui::CommandTable& t = window_.commands();
    t.Add({.name = "MenuNouveauSite", .caption = QT_TRANSLATE_NOOP("Commands", "Capture new site..."),
           .run = [this] { CaptureNewSite(); }});
    // Enabled when the command context offers a new address in its menu or when the root has the
    // focus; the other commands give no enabled rule here.
    t.Add({.name = "MenuNouvelleAdresse", .caption = QT_TRANSLATE_NOOP("Commands", "New address..."),
           .keys = {K(Qt::Key_Insert)}, .run = [this] { NewAddress(); },
           .enabled = [](const CommandContext& c) { return c.menu.new_address || c.root_focused; }});
    t.Add({.name = "MenuNouvelAgent", .caption = QT_TRANSLATE_NOOP("Commands", "New agent..."),
           .run = [this] { NewAgent(); }});
    // Both properties commands run ShowProperties, which gathers every record of the command
    // target, so one dialog covers one element or a group.
    t.Add({.name = "PopupProprietes", .caption = QT_TRANSLATE_NOOP("Commands", "Properties..."),
           .keys = {K(Qt::ALT | Qt::Key_Return)}, .run = [this] { ShowProperties(); }});
    t.Add({.name = "PopupProprietesGroupees", .caption = QT_TRANSLATE_NOOP("Commands", "Grouped properties..."),
           .keys = {K(Qt::ALT | Qt::SHIFT | Qt::Key_Return)}, .run = [this] { ShowProperties(); }});
    t.Add({.name = "MenuPreferences", .caption = QT_TRANSLATE_NOOP("Commands", "Preferences..."),
           .run = [this] { ShowPreferences(); }});
    t.Add({.name = "MenuConnexion", .caption = QT_TRANSLATE_NOOP("Commands", "Choose connection..."),
           .run = [this] { ChooseConnection(); }});
}

void OptionsFeature::Starting() {
    // A first run asks how the machine is connected before anything is
    // downloaded.
    if (window_.first_run() && window_.start_assistants()) ConnectionAssistant();
}

void OptionsFeature::Started() {
    // The site capture assistant greets each start while the user wants
    // it (its first page has the box that stops it).
    Application& app = *window_.application();
    // A missing StartWithAssistant entry counts as true, so the assistant shows until the user
    // turns it off.
    if (window_.start_assistants() && app.store().settings_file().GetBool("Confirmations", "StartWithAssistant", true)) {
        // A zero-delay single shot runs only once the event loop turns, so the dialog opens after
        // Started has returned.
        QTimer::singleShot(0, this, [this] { CaptureNewSite(); });
    }
}

void OptionsFeature::NewAddress() {
    Application* app = window_.application();
    if (app == nullptr || !app->started()) return;
    // Zero means there is no target; SetRecNo then is not tried.
    uint32_t parent = window_.FirstTarget();
    store::Store& st = app->store();
    TElement e(st, TableId::kMain);
    // An address goes under a folder or an agent, or beside a document; on
    // the root, into the first open agent.
    if (parent != 0 && e.SetRecNo(parent) && e.GetKind() == ElementKind::kAddress && e.GoParent()) parent = e.RecNo();
    // Record numbers 0 and 1 (no target or the root) fall back to the first open agent; with no
    // open agent this gives 0 and the next line gives up.
    if (parent <= 1) parent = store::FirstOpenAgent(st);
    if (parent == 0 || !e.SetRecNo(parent) || !MakeNewChild(e)) return;
    // The new address waits deleted until its options dialog is confirmed.
    e.SetKind(ElementKind::kAddress);
    e.SetActive(true);
    e.SetNextVerify(kAsSoonAsPossible - Now());
    const uint32_t recno = e.RecNo();
    // The record is first written, then marked deleted; if either step fails no dialog opens.
    // EditProperties recalls it only when the dialog is confirmed, so a cancelled dialog leaves it
    // deleted.
    if (!st.main().Commit().ok() || !st.main().Delete().ok()) return;
    if (!EditProperties({{TableId::kMain, recno}}, Q(Msg("@NouvelleAdresse")))) return;
    e.SetRecNo(recno);
    const std::string url = e.GetURL();
    // EditProperties has already announced the record as created, so deleting it again needs its
    // own kDeleted notification.
    if (url.empty()) {
        // Nothing to capture: it goes again.
        st.main().Delete();
        app->hub().Notify(TableId::kMain, recno, ChangeMode::kDeleted);
        window_.user_interface().ShowInfo(Msg("@AddressNotGiven"));
        return;
    }
    // A name of only spaces counts as empty; the default is computed from the URL, written and
    // announced as changed.
    if (std::string(Trim(e.GetName())).empty()) {
        e.SetName(e.ComputeDefaultName(url, "", false, ""));
        st.main().Commit();
        app->hub().Notify(TableId::kMain, recno, ChangeMode::kChanged);
    }
    window_.Select(recno);
    window_.StartSession();
}

void OptionsFeature::ShowPreferences() {
    Application* app = window_.application();
    if (app == nullptr || !app->started()) return;
    // A copy taken by value, whereas `now` below is a reference, so the comparison sees the values
    // the dialog has written.
    const TOptGene before = app->store().options();
    PreferencesDialog dialog(app->store(), &window_);
    if (dialog.exec() != QDialog::Accepted) return;
    // The proxy that serves other programs takes a new port, new addresses
    // or a new next hop at once.
    const TOptGene& now = app->store().options();
    if (now.ListenPort != before.ListenPort || now.ListenAddress != before.ListenAddress ||
        now.ListenAllow != before.ListenAllow || NextHopProxy(now) != NextHopProxy(before) ||
        now.HttpProxyUser != before.HttpProxyUser) {
        // A failure to restart the external proxy is shown but does not undo the saved
        // preferences.
        auto port = app->proxies().StartExternal();
        if (!port.ok()) window_.user_interface().ShowInfo(port.status().message());
    }
    window_.RefreshCommandStates();
}

void OptionsFeature::ShowProperties() {
    Application* app = window_.application();
    if (app == nullptr || !app->started()) return;
    std::vector<std::pair<TableId, uint32_t>> targets;
    // Positive numbers above 1 are main records and negative ones are attached files under the
    // negated number; 0 and 1 are skipped. Example: {5, -3, 1} gives (kMain, 5) and (kImg, 3).
    for (int32_t r : window_.CommandTarget(0)) {
        if (r > 1) targets.emplace_back(TableId::kMain, static_cast<uint32_t>(r));
        if (r < 0) targets.emplace_back(TableId::kImg, static_cast<uint32_t>(-r));
    }
    EditProperties(targets);
}

bool OptionsFeature::EditProperties(const std::vector<std::pair<TableId, uint32_t>>& targets, const QString& title) {
    // With no target no dialog opens and the answer is false, as for a cancelled dialog.
    if (targets.empty()) return false;
    Application& app = *window_.application();
    ElementProperties model(app.store(), Now());
    model.Load(targets[0].first, targets[0].second);
    // Merging the further targets into the first one's model lets one dialog edit the group.
    for (size_t i = 1; i < targets.size(); ++i) model.Merge(targets[i].first, targets[i].second);
    ElementPropertiesDialog dialog(model, app.store().options().ExpertMode, &window_);
    if (!title.isEmpty()) dialog.setWindowTitle(title);
    if (dialog.exec() != QDialog::Accepted) return false;
    // Accept reports two cases after the dialog closes: a duplicate address, shown in the status
    // area with 5000 as its time, and a conditional alarm that was adjusted, which asks for a
    // confirmation.
    const OkCheck check = dialog.Accept();
    if (check.duplicate_address) window_.ShowMessage(Q(Msg("@CetteAdresseExisteDeja")), 5000);
    if (check.conditional_alarm_fixed) {
        ui::Confirm(app.store(), "OnConditionalAlarm", Q(Msg("@AlertConditionalAlarm")), false, &window_);
    }
    // An element still marked deleted was made for this dialog: it comes
    // into the store now.
    std::vector<bool> created;
    // The deleted flags are read before StoreAll so that each target's notification can say
    // whether it was created or changed.
    for (const auto& [table, recno] : targets) {
        TElement t(app.store(), table);
        const bool pending = t.SetRecNo(recno) && app.store().table(table).Deleted();
        if (pending) app.store().table(table).Recall();
        created.push_back(pending);
    }
    // StoreAll runs after the recall so it writes into live records.
    dialog.StoreAll(targets);
    // Applying to contents needs exactly one main-table target; for a group or an attached file
    // the choice is ignored.
    if (dialog.apply_to_contents() && targets.size() == 1 && targets[0].first == TableId::kMain) {
        // Every content element takes the same options, but keeps its own
        // name and address.
        model.state().name.clear();
        model.state().address.clear();
        const Target edited{static_cast<int32_t>(targets[0].second)};
        // Zero and one, attached files (negative numbers) and the edited element itself are
        // skipped, so only its contents take the model.
        for (int32_t r : window_.actions()->MakeTarget(edited, 999)) {
            if (r > 1 && static_cast<uint32_t>(r) != targets[0].second) model.Store(TableId::kMain, static_cast<uint32_t>(r));
        }
    }
    TElement e(app.store(), TableId::kMain);
    for (size_t i = 0; i < targets.size(); ++i) {
        const auto& [table, recno] = targets[i];
        app.hub().Notify(table, recno, created[i] ? ChangeMode::kCreated : ChangeMode::kChanged);
        // Analysis is queued only when the dialog asks for it, and only for main records that are
        // HTML; the request time is set back by kRequestedAnalysisAge from now.
        if (dialog.analyze() && table == TableId::kMain && e.SetRecNo(recno) && e.IsHtml()) {
            app.QueueForAnalysis(recno, Now() - store::kRequestedAnalysisAge);
        }
    }
    return true;
}

void OptionsFeature::CaptureNewSite(const QString& address) {
    Application* app = window_.application();
    if (app == nullptr || !app->started()) return;
    store::Store& st = app->store();
    SiteAssistant model(st, window_.FirstTarget());
    // The clipboard's text is handed to the dialog together with any address from the address box.
    SiteAssistantDialog dialog(st, model, st.options().ExpertMode, address, QGuiApplication::clipboard()->text(),
                               &window_);
    if (dialog.exec() != QDialog::Accepted) return;
    const bool details = dialog.outcome() == SiteAssistantDialog::Outcome::kDetails;
    // With "Details" Create is told so; on failure its status message is shown and nothing is
    // selected.
    auto made = model.Create(dialog.choices(), details);
    if (!made.ok()) {
        window_.user_interface().ShowInfo(made.status().message());
        return;
    }
    // "Details": the options dialog brings the address in; cancelled, it
    // stays deleted and goes at the next packing.
    if (details && !EditProperties({{TableId::kMain, *made}})) return;
    window_.Select(*made);
    window_.StartSession();
}

void OptionsFeature::NewAgent() {
    Application* app = window_.application();
    if (app == nullptr || !app->started()) return;
    AgentAssistantDialog dialog(app->store(), &window_);
    if (dialog.exec() != QDialog::Accepted) return;
    auto made = CreateAgent(app->store(), dialog.choices());
    if (!made.ok()) {
        window_.user_interface().ShowInfo(made.status().message());
        return;
    }
    // The tree model resyncs its agents before the selection, so the new agent is in the tree when
    // it is selected.
    if (window_.tree_model() != nullptr) window_.tree_model()->SyncAgents();
    window_.Select(*made);
}

void OptionsFeature::ChooseConnection() {
    Application* app = window_.application();
    if (app == nullptr || !app->started()) return;
    ChooseConnectionDialog dialog(&window_);
    // The dialog's result is not used.
    dialog.exec();
}

void OptionsFeature::ConnectionAssistant() {
    Application* app = window_.application();
    if (app == nullptr || !app->started()) return;
    ConnectionAssistantDialog dialog(app->store(), &window_);
    // Command states are refreshed only when the assistant is confirmed.
    if (dialog.exec() == QDialog::Accepted) window_.RefreshCommandStates();
}

}  // namespace quillop::options
