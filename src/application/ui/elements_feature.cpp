/*
 * Registers the element commands in the main window's command table and runs each one on the
 * window's command target or selection. Each registration gives a command its object name, English
 * caption, keys, action and, for most, a predicate that reads the window's MenuState. Commands
 * that edit one element follow the same steps: they set a TElement on the first target, act, set
 * the record again after any dialog, commit the main table and tell the hub so the views follow.
 * The black list window is made on first use and held in a QPointer, which is empty again once the
 * window is destroyed.
 */
#include "application/ui/elements_feature.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QInputDialog>
#include <QMdiSubWindow>
#include <QProcess>
#include <QPushButton>
#include <QUrl>
#include <cstdlib>

#include "application/ui/black_list_window.h"
#include "application/ui/source_window.h"
#include "base/text.h"
#include "store/agents.h"
#include "store/element.h"
#include "language/texts.h"
#include "store/url_resolve.h"
#include "ui/element_tree_model.h"
#include "ui/element_tree_view.h"
#include "ui/main_window.h"
#include "ui/view_area.h"
#include "ui/qt_text.h"

namespace quillop::application {

using ui::Q;

using store::ChangeMode;

using language::Msg;
using store::MaskPassword;

using store::ElementKind;
using store::TableId;
using store::TElement;
using ui::CommandContext;

ElementsFeature::ElementsFeature(ui::MainWindow& window) : ui::Feature(&window), window_(window) {}

void ElementsFeature::Open() {
    using K = QKeySequence;
    ui::CommandTable& t = window_.commands();
    // Turns a pointer to one of MenuState's flags into an enabled predicate; for example,
    // state(&MenuState::rename) gives a function that answers c.menu.rename for each context it is
    // handed.
    auto state = [](bool MenuState::*field) {
        return [field](const CommandContext& c) { return c.menu.*field; };
    };
    // New folder is also offered while the root is focused, where the menu state alone would
    // refuse it; NewFolder then gives the folder to the first agent.
    t.Add({.name = "PopupNouveauRepertoire", .caption = QT_TRANSLATE_NOOP("Commands", "New folder"),
           .run = [this] { NewFolder(); },
           .enabled = [](const CommandContext& c) { return c.menu.new_folder || c.root_focused; }});
    t.Add({.name = "MenuOuvrirAgent", .caption = QT_TRANSLATE_NOOP("Commands", "Open agent..."),
           .keys = {K(Qt::CTRL | Qt::Key_O)}, .run = [this] { OpenAgent(); }});
    t.Add({.name = "MenuOuvrirTousAgents", .caption = QT_TRANSLATE_NOOP("Commands", "Open all agents"),
           .run = [this] { window_.application()->store().agents().OpenAllAgents(); }});
    t.Add({.name = "MenuFermerAgent", .caption = QT_TRANSLATE_NOOP("Commands", "Close agent"),
           .keys = {K(Qt::CTRL | Qt::SHIFT | Qt::Key_O)}, .run = [this] { CloseAgent(); },
           .enabled = [](const CommandContext& c) { return !c.target.empty(); }});
    // The root is row 0 and its children are the agents, so this enables the command only when
    // more than one agent row is under the root. It answers false until the window has a tree
    // model.
    t.Add({.name = "MenuFermerTousAgents", .caption = QT_TRANSLATE_NOOP("Commands", "Close all agents"),
           .run = [this] { window_.application()->store().agents().CloseAllAgents(); },
           .enabled = [this](const CommandContext&) {
               ui::ElementTreeModel* model = window_.tree_model();
               return model != nullptr && model->rowCount(model->index(0, 0)) > 1;
           }});
    t.Add({.name = "PopupSauverSous", .caption = QT_TRANSLATE_NOOP("Commands", "Save as..."),
           .keys = {K(Qt::CTRL | Qt::Key_S)}, .run = [this] { SaveAs(); }, .enabled = state(&MenuState::save_as)});
    t.Add({.name = "PopupCopierURL", .caption = QT_TRANSLATE_NOOP("Commands", "Copy URL to clipboard"),
           .keys = {K(Qt::CTRL | Qt::Key_B)}, .run = [this] { CopyUrl(); }, .enabled = state(&MenuState::copy_url)});
    t.Add({.name = "MenuAddToBlackList", .caption = QT_TRANSLATE_NOOP("Commands", "Add to black list..."),
           .run = [this] { AddToBlackList(); }, .enabled = state(&MenuState::add_to_black_list)});
    t.Add({.name = "PopupMenuRenommer", .caption = QT_TRANSLATE_NOOP("Commands", "Rename"),
           .keys = {K(Qt::Key_F2)}, .run = [this] { Rename(); }, .enabled = state(&MenuState::rename)});
    t.Add({.name = "PopupSupprimer", .caption = QT_TRANSLATE_NOOP("Commands", "Delete"),
           .keys = {K(Qt::Key_Delete)}, .run = [this] { Delete(); }, .enabled = state(&MenuState::remove)});
    // The caption follows the target: "@Inactivate" when the target is already active, "@Activate"
    // otherwise.
    t.Add({.name = "PopupActivate", .caption = QT_TRANSLATE_NOOP("Commands", "Activate"),
           .keys = {K(Qt::CTRL | Qt::Key_Space)}, .run = [this] { Activate(); },
           .enabled = state(&MenuState::activate), .text = [](const CommandContext& c) {
               return Q(Msg(c.menu.target_active ? "@Inactivate" : "@Activate"));
           }});
    t.Add({.name = "PopupRafraichir", .caption = QT_TRANSLATE_NOOP("Commands", "Refresh"),
           .keys = {K(Qt::Key_F5), K(Qt::SHIFT | Qt::Key_F5)}, .run = [this] { Refresh(); },
           .enabled = state(&MenuState::refresh)});
    t.Add({.name = "PopupLu", .caption = QT_TRANSLATE_NOOP("Commands", "Read"),
           .keys = {K(Qt::CTRL | Qt::SHIFT | Qt::Key_R)}, .run = [this] { MarkRead(true); },
           .enabled = state(&MenuState::mark_as)});
    t.Add({.name = "PopupNonLu", .caption = QT_TRANSLATE_NOOP("Commands", "Not read"),
           .keys = {K(Qt::CTRL | Qt::Key_R)}, .run = [this] { MarkRead(false); },
           .enabled = state(&MenuState::mark_as)});
    t.Add({.name = "MenuEditerNotes", .caption = QT_TRANSLATE_NOOP("Commands", "Edit notes..."),
           .keys = {K(Qt::CTRL | Qt::Key_N)}, .run = [this] { EditNotes(); }, .enabled = state(&MenuState::edit_notes)});
    t.Add({.name = "PopupVoirDansBrowserExterne", .caption = QT_TRANSLATE_NOOP("Commands", "Open in associated program"),
           .keys = {K(Qt::Key_F12)}, .run = [this] { OpenExternal(); }, .enabled = state(&MenuState::open_external)});
    t.Add({.name = "PopupVoirSource", .caption = QT_TRANSLATE_NOOP("Commands", "Source"),
           .keys = {K(Qt::CTRL | Qt::Key_U)}, .run = [this] { ViewSource(); }, .enabled = state(&MenuState::source)});
    t.Add({.name = "MenuBlackList", .caption = QT_TRANSLATE_NOOP("Commands", "Black list"),
           .run = [this] { ShowBlackList(); }});
}

// Deleting through the QPointer does nothing when the window was never made or is already gone.
void ElementsFeature::Drop() { delete black_list_; }

void ElementsFeature::RefreshBlackList() {
    // With no black list window open there is nothing to fill; the next ShowBlackList reads the
    // list anew.
    if (black_list_ != nullptr) black_list_->Fill();
}

void ElementsFeature::NewFolder() {
    // FirstTarget gives 0 when the target is empty or starts with an attached file.
    uint32_t parent = window_.FirstTarget();
    ui::ElementTreeModel* model = window_.tree_model();
    if (parent == 0) {
        // The root: the first agent takes it.
        const QModelIndex root = model->index(0, 0);
        // The root's children may not be loaded yet; without this fetch the first child's index
        // would not exist and no parent would be found.
        if (model->canFetchMore(root)) model->fetchMore(root);
        parent = model->RecnoOf(model->index(0, 0, root));
    }
    // No agent under the root: there is nowhere to make the folder.
    if (parent == 0) return;
    auto made = window_.actions()->NewFolder(parent);
    if (!made.ok()) {
        window_.user_interface().ShowInfo(made.status().message());
        return;
    }
    window_.Select(*made);
    ui::ElementTreeView* tree = window_.tree();
    // The new folder is selected, then its name is put in edit mode at once. The cast reaches
    // QAbstractItemView's public edit overload.
    static_cast<QAbstractItemView*>(tree)->edit(tree->currentIndex());
}

void ElementsFeature::OpenAgent() {
    store::AgentTable& agents = window_.application()->store().agents();
    QStringList closed;
    // Only closed agents are offered, by name.
    for (const store::AgentEntry& a : agents.entries()) {
        if (!a.open) closed << Q(a.name);
    }
    if (closed.isEmpty()) {
        window_.ShowMessage(tr("Every agent is open."), 4000);
        return;
    }
    bool ok = false;
    // A pick list that can't be typed in, with the first name chosen; ok stays false when the user
    // cancels.
    const QString name = QInputDialog::getItem(&window_, tr("Open agent"), tr("Agent:"), closed, 0, false, &ok);
    if (!ok) return;
    // Selection follows only when the agent gave back a record.
    const uint32_t recno = agents.OuvreAgent(name.toStdString());
    if (recno != 0) window_.Select(recno);
}

void ElementsFeature::CloseAgent() {
    const uint32_t r = window_.FirstTarget();
    TElement e(window_.application()->store(), TableId::kMain);
    if (r == 0 || !e.SetRecNo(r)) return;
    // The agent that holds the first target is closed, found by the element's agent path.
    window_.application()->store().agents().FermeAgent(e.GetAgentPath());
}

void ElementsFeature::SaveAs() {
    Application& app = *window_.application();
    const uint32_t r = window_.FirstTarget();
    TElement e(app.store(), TableId::kMain);
    if (r == 0 || !e.SetRecNo(r)) return;
    const std::string file = e.LocalFileName();
    if (file.empty() || !QFileInfo::exists(Q(file))) return;
    // The suggested file name is the element's name without slashes and backslashes, its last
    // suffix replaced by the stored file's. For example, the name "Report 2/3.old" and the file
    // "page.html" give "Report 23.html".
    QString name = Q(e.GetName()).trimmed();
    name.remove('/').remove('\\');
    name = QFileInfo(name).completeBaseName() + '.' + QFileInfo(Q(file)).suffix();
    const QString target = QFileDialog::getSaveFileName(
        &window_, Q(Msg("@SaveAs")), name,
        tr("Html files (*.htm *.html *.shtml);;Text files (*.txt *.doc);;Image files (*.gif *.jpg *.jpeg "
           "*.png);;All types (*)"),
        nullptr);
    if (target.isEmpty()) return;
    // QFile::copy does not write over an existing file, so the chosen target goes first; the
    // dialog has already asked whether to replace it.
    QFile::remove(target);
    if (!QFile::copy(Q(file), target)) {
        window_.user_interface().ShowInfo(tr("The file could not be written: %1").arg(target).toStdString());
        return;
    }
    // The save dialog ran the event loop, where other work may have moved the record cursor; it is
    // set again before the write.
    e.SetRecNo(r);
    // A document saved to disk counts as read; the commit and the hub's notice let the tree and
    // views show it.
    e.SetRead(true);
    app.store().main().Commit();
    app.hub().Notify(TableId::kMain, r, ChangeMode::kChanged);
}

void ElementsFeature::CopyUrl() {
    Application& app = *window_.application();
    QStringList addresses;
    TElement e(app.store(), TableId::kMain);
    TElement img(app.store(), TableId::kImg);
    // Positive entries are main-table records and negative ones attached files; for example, -7
    // reads record 7 of the attached files' table.
    for (int32_t r : window_.CommandTarget()) {
        TElement& x = r > 0 ? e : img;
        if (x.SetRecNo(static_cast<uint32_t>(std::abs(r)))) {
            const std::string url = x.GetURL();
            // Addresses pass through MaskPassword before they reach the clipboard. Empty ones are
            // left out.
            if (!url.empty()) addresses << Q(MaskPassword(url));
        }
    }
    // Several addresses are joined with carriage returns; the clipboard is left alone when none
    // was found.
    if (!addresses.isEmpty()) QGuiApplication::clipboard()->setText(addresses.join('\r'));
}

void ElementsFeature::AddToBlackList() {
    Application* app = window_.application();
    if (app == nullptr || !app->started()) return;
    std::vector<std::string> addresses;
    for (int32_t r : window_.CommandTarget()) {
        TElement e(app->store(), r < 0 ? TableId::kImg : TableId::kMain);
        // Zero and the root (record 1) have no address and are skipped, as is any record that
        // can't be read or has an empty URL.
        if (r != 0 && r != 1 && e.SetRecNo(static_cast<uint32_t>(r < 0 ? -r : r)) && !e.GetURL().empty()) {
            addresses.push_back(e.GetURL());
        }
    }
    if (addresses.empty()) return;
    AddToBlackListDialog dialog(app->store(), addresses, &window_);
    // The dialog can't offer one entry for these addresses; the user is told and nothing is added.
    if (!dialog.usable()) {
        window_.user_interface().ShowInfo(Msg("@OfDifferentSites"));
        return;
    }
    // The dialog's button that shows the list opens the black list window while the dialog stays
    // up.
    connect(dialog.see_list(), &QPushButton::clicked, this, &ElementsFeature::ShowBlackList);
    if (dialog.exec() != QDialog::Accepted) return;
    // The wait cursor covers the store work and is restored before any message, so a failure shows
    // with the normal cursor.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    auto added = window_.actions()->AddToBlackList(dialog.entry().toStdString(), dialog.delete_attached());
    QApplication::restoreOverrideCursor();
    if (!added.ok()) window_.user_interface().ShowInfo(added.status().message());
    // The list window is read again whether or not the addition worked.
    RefreshBlackList();
}

void ElementsFeature::ShowBlackList() {
    Application* app = window_.application();
    if (app == nullptr || !app->started()) return;
    // Made on first use with the main window as its parent. Once it is destroyed, the QPointer
    // empties and the next call makes a new one.
    if (black_list_ == nullptr) black_list_ = new BlackListWindow(app->store(), window_.user_interface(), &window_);
    black_list_->show();
    black_list_->raise();
    black_list_->activateWindow();
}

void ElementsFeature::Rename() {
    ui::ElementTreeView* tree = window_.tree();
    const QModelIndex at = tree->currentIndex();
    // The root and rows without a record can't be renamed; editing opens on the name column of the
    // current row.
    if (at.isValid() && window_.tree_model()->RecnoOf(at) > 1) {
        static_cast<QAbstractItemView*>(tree)->edit(at.siblingAtColumn(ui::ElementTreeModel::kName));
    }
}

void ElementsFeature::Delete() {
    const std::vector<int32_t> selected = window_.Selection();
    if (selected.empty()) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The wait cursor stays for the whole deletion and is restored before any error message.
    auto done = window_.actions()->Delete(Target(selected.begin(), selected.end()));
    QApplication::restoreOverrideCursor();
    if (!done.ok()) window_.user_interface().ShowInfo(done.status().message());
}

void ElementsFeature::Activate() {
    const std::vector<int32_t> selected = window_.Selection();
    if (!selected.empty()) window_.actions()->Activate(Target(selected.begin(), selected.end()));
}

void ElementsFeature::Refresh() {
    const std::vector<int32_t> selected = window_.Selection();
    if (selected.empty()) return;
    // The count handed back is of elements the refresh queued; a positive count starts a download
    // session, and none starts nothing.
    auto done = window_.actions()->Refresh(Target(selected.begin(), selected.end()));
    if (done.ok() && *done > 0) window_.StartSession();
}

void ElementsFeature::MarkRead(bool read) {
    const std::vector<int32_t> selected = window_.Selection();
    if (!selected.empty()) window_.actions()->MarkRead(Target(selected.begin(), selected.end()), read);
}

void ElementsFeature::EditNotes() {
    Application& app = *window_.application();
    const uint32_t r = window_.FirstTarget();
    TElement e(app.store(), TableId::kMain);
    if (r == 0 || !e.SetRecNo(r)) return;
    bool ok = false;
    // A multi-line editor titled with the element's name and filled with its current notes; ok
    // stays false on cancel.
    const QString notes = QInputDialog::getMultiLineText(&window_, tr("Notes"), Q(e.GetName()).trimmed(),
                                                         Q(e.GetUserNotes()), &ok);
    if (!ok) return;
    // Set again because the modal editor let other work move the record cursor.
    e.SetRecNo(r);
    e.SetUserNotes(notes.toStdString());
    app.store().main().Commit();
    app.hub().Notify(TableId::kMain, r, ChangeMode::kChanged);
}

void ElementsFeature::OpenExternal() {
    Application& app = *window_.application();
    UserInterface& ui = window_.user_interface();
    const uint32_t r = window_.FirstTarget();
    TElement e(app.store(), TableId::kMain);
    // Only address elements open outside; folders and agents are ignored.
    if (r == 0 || !e.SetRecNo(r) || e.GetKind() != ElementKind::kAddress) return;
    if (!e.IsComplete()) {
        if (ui.AskUser(Msg("@AskOpenIncomplete"), Buttons::kYesNo, Answer::kNo) != Answer::kYes) return;
        // The question let other work move the table.
        if (!e.SetRecNo(r)) return;
    }
    if (e.IsHtml()) {
        const std::string url = e.GetURL();
        if (url.find("??") != std::string::npos) {
            ui.ShowInfo(Msg("@CantOpenPostRequest"));
            return;
        }
        // Only addresses the desktop's browser may open, never a program's
        // argument.
        const QUrl target(Q(url));
        const QString scheme = target.scheme().toLower();
        // Any other scheme, such as file or javascript, makes the command do nothing.
        if (scheme != "http" && scheme != "https" && scheme != "ftp") return;
        // The browser of the settings gets the address as its one argument
        // (it begins with the scheme, never with "-"); else the desktop's.
        const QFileInfo browser(Q(app.store().options().ExternalBrowser));
        if (browser.isFile() && browser.isExecutable()) {
            QProcess::startDetached(browser.absoluteFilePath(), {target.toString(QUrl::FullyEncoded)});
        } else {
            QDesktopServices::openUrl(target);
        }
    } else {
        // The desktop's program for the file's type. A downloaded program
        // is never copied and run: it opens like any other file.
        const std::string file = e.LocalFileName();
        if (file.empty() || !QFileInfo::exists(Q(file))) return;
        QDesktopServices::openUrl(QUrl::fromLocalFile(Q(file)));
    }
    // Marked read only when it was not, so an element already read is not committed or announced
    // again.
    e.SetRecNo(r);
    if (!e.IsRead()) {
        e.SetRead(true);
        app.store().main().Commit();
        app.hub().Notify(TableId::kMain, r, ChangeMode::kChanged);
    }
}

void ElementsFeature::ViewSource() {
    Application& app = *window_.application();
    const uint32_t r = window_.FirstTarget();
    TElement e(app.store(), TableId::kMain);
    if (r == 0 || !e.SetRecNo(r)) return;
    const std::string file = e.LocalFileName();
    if (file.empty() || !QFileInfo::exists(Q(file))) return;
    // The editor of the settings when there is one, with the file as its
    // only argument; else the source form.
    const QFileInfo editor(Q(app.store().options().ExternalEditor));
    if (editor.isFile() && editor.isExecutable()) {
        QProcess::startDetached(editor.absoluteFilePath(), {QFileInfo(Q(file)).absoluteFilePath()});
        return;
    }
    // MaxAnalysedMB is handed over in bytes: 2 gives 2 × 1024 × 1024 = 2097152.
    auto* form = new SourceWindow(Q(e.GetName()).trimmed(), Q(file), app.store().options().MaxAnalysedMB * 1024 * 1024);
    form->setAttribute(Qt::WA_DeleteOnClose);
    // The source form deletes itself when closed and takes three quarters of the view area; the
    // focus goes to its search box.
    window_.views()->Add(form, {.size_percent = 75});
    form->search()->setFocus();
}

}  // namespace quillop::application
