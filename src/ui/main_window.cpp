/*
 * Runs the main window over one open store. OpenStore picks the data folder, starts the
 * Application, sets the language and builds the tree, the frame's commands, the features' commands
 * and panels, the menus, tool bars, status bar and placement, in that order. It then leaves
 * StartWindows to the idle event loop, which runs the features' Starting and Started, the first
 * pass, the proxies and the download callbacks and timers. Commands live in a CommandTable whose
 * states RefreshCommandStates recomputes from the selection. Ending the store always runs
 * DropViews, which ends the features' windows, callbacks and the tree, before the Application
 * closes.
 */
#include "ui/main_window.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDockWidget>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProgressBar>
#include <QScreen>
#include <QSettings>
#include <QStatusBar>
#include <QToolBar>
#include <tuple>

#include "application/downloads.h"
#include "application/page_analyzer.h"
#include "base/text.h"
#include "help/help_topics.h"
#include "options/connection_setup.h"
#include "store/agents.h"
#include "store/element.h"
#include "store/element_commands.h"
#include "store/ini_file.h"
#include "language/languages.h"
#include "store/language_choice.h"
#include "store/store_paths.h"
#include "language/texts.h"
#include "ui/address_box.h"
#include "ui/element_tree_model.h"
#include "ui/element_tree_view.h"
#include "ui/menu_layout.h"
#include "ui/progress_window.h"
#include "ui/selection_source.h"
#include "ui/transfer_strip.h"
#include "ui/view_area.h"
#include "ui/qt_text.h"

namespace quillop::ui {

using application::ExtraColumn;
using language::AvailableLanguages;
using language::CurrentLanguage;
using language::LanguageChoice;

using application::ElementActions;
using store::kSettingsFileName;
using xbase::DefaultFileSystem;

using application::Answer;
using application::Buttons;
using application::MenuState;
using application::Target;
using application::UserInterface;
using store::SecretStore;

using application::Application;
using application::ExtraColumnCaption;
using application::ExtraColumnOffered;
using language::Format;
using language::Msg;
using store::ChooseLanguage;
using store::IniFile;
using store::MaskPassword;
using store::SizeText;
using store::TOptGene;
using store::TwoDecimals;

using store::ElementKind;
using store::TableId;
using store::TElement;

namespace {

bool IsCaptureAddress(const QString& a) {
    for (const char* scheme : {"http://", "https://", "ftp://", "file://"}) {
        if (a.startsWith(QLatin1String(scheme), Qt::CaseInsensitive)) return true;
    }
    return false;
}

// The tool bar styles, in the order of the settings' ToolBarType.
constexpr const char* kStyleNames[] = {"MenuToolBarRight", "MenuToolBarUnder", "MenuToolBarNoText"};

}  // namespace

// Scanning starts at 1 to skip the program's own name, and the first match wins. A trailing
// "--data" with no value is passed over. "--data=/q" gives "/q", since the prefix is 7 characters
// long.
QString DataFolderFromArguments(const QStringList& arguments) {
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        if (arguments[i] == QLatin1String("--data") && i + 1 < arguments.size()) {
            return arguments[i + 1];
        }
        if (arguments[i].startsWith(QLatin1String("--data="))) return arguments[i].mid(7);
    }
    return QString();
}

// Same scan as for the data folder: "--open ID" or "--open=ID". The first one found wins.
QString ElementFromArguments(const QStringList& arguments) {
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        if (arguments[i] == QLatin1String("--open") && i + 1 < arguments.size()) return arguments[i + 1];
        if (arguments[i].startsWith(QLatin1String("--open="))) return arguments[i].mid(7);
    }
    return QString();
}

QStringList AddressesFromArguments(const QStringList& arguments) {
    QStringList out;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        if (arguments[i] == QLatin1String("--data") || arguments[i] == QLatin1String("--open")) {
            ++i;
            continue;
        }
        if (IsCaptureAddress(arguments[i])) out << arguments[i];
    }
    return out;
}

void MessageBoxUserInterface::ShowInfo(const std::string& text) {
    QMessageBox::information(parent_, QStringLiteral("Quillop"), QString::fromStdString(text));
}

// The suggested default answer is ignored. Ok counts as kYes. Any button other than Yes, Ok or No,
// including Cancel, gives kCancel.
Answer MessageBoxUserInterface::AskUser(const std::string& text, Buttons buttons, Answer) {
    QMessageBox::StandardButtons set = QMessageBox::Yes | QMessageBox::No;
    if (buttons == Buttons::kOkCancel) set = QMessageBox::Ok | QMessageBox::Cancel;
    if (buttons == Buttons::kYesNoCancel) set |= QMessageBox::Cancel;
    auto answer = QMessageBox::question(parent_, QStringLiteral("Quillop"),
                                        QString::fromStdString(text), set);
    if (answer == QMessageBox::Yes || answer == QMessageBox::Ok) return Answer::kYes;
    return answer == QMessageBox::No ? Answer::kNo : Answer::kCancel;
}

// Without a UserInterface from the caller, the window's own message boxes answer. The views read
// the settings only while a started store exists, and get null otherwise.
MainWindow::MainWindow(QWidget* parent, UserInterface* ui)
    : QMainWindow(parent), message_boxes_(this), ui_(ui != nullptr ? ui : &message_boxes_),
      commands_(new CommandTable(this)), views_(new ViewArea(this)) {
    setWindowTitle(QStringLiteral("Quillop"));
    setObjectName(QStringLiteral("MainWindow"));
    setDockOptions(QMainWindow::AnimatedDocks | QMainWindow::AllowNestedDocks);
    setCentralWidget(views_);
    views_->SetSettings([this]() -> store::IniFile* {
        return app_ && app_->started() ? &app_->store().settings_file() : nullptr;
    });
    resize(1000, 700);
}

MainWindow::~MainWindow() {
    // Runs while features_ still holds every feature, since DropViews calls each one's Drop.
    Teardown();
    // The features go before the widgets they made panels of.
    features_.clear();
}

void MainWindow::Teardown() {
    // Does nothing once the store has gone, for example after CloseStoreAfter or a failed
    // OpenStore.
    if (!app_) return;
    DropViews();
    app_->Close();
    app_.reset();
}

void MainWindow::DropViews() {
    // The features' windows and panels observe the application: they go
    // first (the last added first), and nothing it calls back reaches
    // them any more.
    for (auto f = features_.rbegin(); f != features_.rend(); ++f) (*f)->Drop();
    panels_timer_.stop();
    activity_timer_.stop();
    delete strip_action_;  // with the strip it holds
    strip_action_ = nullptr;
    strip_ = nullptr;
    if (app_->started()) {
        app_->on_agents_changed = nullptr;
        app_->on_connection_tick = nullptr;
        // The download callbacks are set only in StartWindows, so they are cleared only if that
        // ran.
        if (windows_started_) {
            app_->downloads().on_finished = nullptr;
            app_->downloads().control().on_session_end = nullptr;
        }
    }
    delete tree_;
    tree_ = nullptr;
    delete model_;
    model_ = nullptr;
    delete address_box_;
    address_box_ = nullptr;
    // Every command now has nothing to work on.
    commands_->DisableAll();
    // With actions_ gone, RefreshCommandStates returns early from now on.
    actions_.reset();
}

void MainWindow::SaveState() {
    // Nothing is saved while a progress window runs, or without a started store.
    if (!app_ || !app_->started() || ProgressWindow::Running()) return;
    SavePlacement();
    if (address_box_ != nullptr) address_box_->SaveHistory();
    app_->store().SaveSettings();
}

void MainWindow::Activate() {
    ShowTray(false);
    show();
    // Keeps the other state bits, such as maximised, while lifting minimised.
    setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    raise();
    activateWindow();
}

void MainWindow::TakeArguments(const QStringList& arguments) {
    if (!app_ || !app_->started() || tree_ == nullptr) return;
    const QStringList addresses = AddressesFromArguments(arguments);
    // Addresses given on the command line go in at the top level (parent 0) and start a session.
    if (!addresses.isEmpty()) AddAddresses(addresses, 0);
    const QString open = ElementFromArguments(arguments);
    if (open.isEmpty() || !app_) return;
    // Opened once the windows are up.
    pending_open_ = open;
    if (windows_started_) OpenPending();
}

void MainWindow::OpenPending() {
    if (pending_open_.isEmpty() || !app_) return;
    const QString id = pending_open_;
    // Cleared before resolving, so a failing identifier is reported once and not retried.
    pending_open_.clear();
    auto recno = store::ResolveElement(app_->store(), id.toStdString());
    if (!recno.ok()) {
        ui_->ShowInfo(recno.status().message());
        return;
    }
    Select(*recno);
    // The document command exists only if a feature added it; without it, the element is just
    // selected.
    if (QAction* show = command(QStringLiteral("MenuVueDocument"))) show->trigger();
}

// Returns an empty string on success, otherwise the message to show. app_ is set only after Start
// and the language choice succeed, so a failure leaves the window without a store.
QString MainWindow::OpenStore(const QString& data_dir, SecretStore* secrets) {
    store::DataFolderCandidates where = store::SystemDataFolderCandidates();
    if (!data_dir.isEmpty()) where.override_dir = data_dir.toStdString();
    auto dir = store::ChooseDataFolder(*DefaultFileSystem(), where);
    if (!dir.ok()) return QString::fromStdString(dir.status().message());
    first_run_ = options::IsFirstRun(*dir + kSettingsFileName);
    auto app = std::make_unique<Application>(*ui_, secrets);
    app->set_download_on_opening(true);
    Status s = app->Start(*dir);
    if (!s.ok()) return QString::fromStdString(s.message());
    // The language kept in the settings, else the system's when there is a
    // table for it; before any window text is made.
    IniFile& settings = app->store().settings_file();
    std::string damaged;
    // The saved language is tried first, then the system locale's. A damaged table is reported by
    // name.
    ChooseLanguage(settings, *dir, StartLanguage(settings, *dir, QLocale::system().name().toStdString()), &damaged);
    if (!damaged.empty()) ui_->ShowInfo(tr("The language file %1 is damaged: Quillop speaks English.").arg(Q(damaged)).toStdString());
    data_dir_ = *dir;
    app_ = std::move(app);
    actions_ = std::make_unique<ElementActions>(*app_);
    // The order below matters: the frame's commands use tree_, and the features add their commands
    // before BuildMenus and BuildToolBars look them up by name. Panels made through AddPanel exist
    // before RestorePlacement restores the dock state and hides hidden_at_start_.
    BuildTree();
    AddFrameCommands();
    for (const auto& f : features_) f->Open();
    BuildMenus();
    BuildToolBars();
    BuildStatusBar();
    RestorePlacement();
    // The rest of the start-up runs once the event loop is idle.
    QTimer::singleShot(0, this, [this] { StartWindows(); });
    return QString();
}

// Runs once from the idle event loop after OpenStore. app_ is tested again after Starting, in case
// it was reset meanwhile.
void MainWindow::StartWindows() {
    if (!app_) return;
    windows_started_ = true;
    for (const auto& f : features_) f->Starting();
    if (!app_) return;
    app_->FirstIdlePass();
    // A new store gets the agent every store starts with.
    if (app_->store().agents().entries().empty()) {
        app_->store().agents().CreateAgentRecord(Msg("@DefaultAgentName"), {});
    }
    app_->StartProxies();
    for (const auto& f : features_) f->Started();
    app_->on_agents_changed = [this](bool) {
        if (model_) model_->SyncAgents();
    };
    // One sync now for the agents already present; the callback above handles later changes.
    model_->SyncAgents();
    const QModelIndex root = model_->index(0, 0);
    // The root's children are loaded before expanding it, so the first agent's index below exists.
    if (model_->canFetchMore(root)) model_->fetchMore(root);
    tree_->expand(root);
    // The first agent is the current element to begin with.
    const QModelIndex first = model_->index(0, 0, model_->index(0, 0));
    // Falls back to the root (record 1) when the root has no child.
    Select(first.isValid() ? model_->RecnoOf(first) : 1);
    tree_->setFocus();
    capture::ConnectionControl& control = app_->downloads().control();
    control.on_session_end = [this] { UpdateConnectionPanels(); };
    // Results come by the hundred a second: the panels follow a few times
    // a second.
    panels_timer_.setSingleShot(true);
    panels_timer_.setInterval(250);
    connect(&panels_timer_, &QTimer::timeout, this, &MainWindow::UpdateConnectionPanels);
    app_->downloads().on_finished = [this](const capture::FetchOutcome&, const std::string&) {
        // The single-shot timer is started only when idle, so a burst of results within 250 ms
        // gives one update. About 4 updates a second, however many results arrive.
        if (!panels_timer_.isActive()) panels_timer_.start();
        emit TransferFinished();
    };
    app_->on_connection_tick = [this] { UpdateConnectionPanels(); };
    // The activity follows the session between results too.
    activity_timer_.setInterval(1000);
    connect(&activity_timer_, &QTimer::timeout, this, &MainWindow::UpdateConnectionPanels);
    activity_timer_.start();
    RefreshCommandStates();
    UpdateConnectionPanels();
    // The element named on the command line, if any, is opened last, with everything in place.
    OpenPending();
}

// --- the tree -----------------------------------------------------------------

void MainWindow::BuildTree() {
    model_ = new ElementTreeModel(*app_, this);
    // The model asks through this whether a download session is running; it returns false once
    // app_ is gone.
    model_->downloads_running = [this] { return app_ && app_->downloads().manager().running_session(); };
    tree_ = new ElementTreeView(this);
    tree_->setObjectName(QStringLiteral("QlpTreeView"));
    tree_->setModel(model_);
    tree_dock_ = new QDockWidget(QStringLiteral("Quillop"), this);
    tree_dock_->setObjectName(QStringLiteral("PanelTreeView"));
    // Movable only: the tree dock cannot be closed or floated. Hiding it goes through
    // EnlargeRight.
    tree_dock_->setFeatures(QDockWidget::DockWidgetMovable);
    tree_dock_->setWidget(tree_);
    addDockWidget(Qt::LeftDockWidgetArea, tree_dock_);
    resizeDocks({tree_dock_}, {width() / 3}, Qt::Horizontal);

    connect(tree_, &ElementTreeView::CurrentChanged, this, [this](uint32_t now, uint32_t left) {
        // The element left is recorded in the history unless it is none or the root (left <= 1),
        // or the move came from SelectFromHistory.
        if (left > 1 && !navigating_) actions_->history().Record(left);
        address_box_->ShowElement(tree_->currentIndex().data().toString());
        RefreshCommandStates();
        emit CurrentChanged(now, left);
    });
    connect(tree_, &ElementTreeView::ElementDoubleClicked, this, [this](uint32_t recno) {
        TElement e(app_->store(), TableId::kMain);
        // Only addresses react to a double click, and the root never does.
        if (recno <= 1 || !e.SetRecNo(recno) || e.GetKind() != ElementKind::kAddress) return;
        const bool readable = e.IsHtml() || e.IsText() || e.IsImage();
        // HTML, text and images open in a document view; other addresses open in the external
        // browser.
        if (QAction* open = command(QLatin1String(readable ? "MenuVueDocument" : "PopupVoirDansBrowserExterne"))) {
            open->trigger();
        }
    });
    connect(tree_, &ElementTreeView::ExtraColumnMenuRequested, this, [this](const QPoint& at) {
        QMenu popup(this);
        const bool expert = app_->store().options().ExpertMode;
        const bool kept = app_->store().options().KeepCommForMain;
        // Every choice up to kUsedBy is offered, unless ExtraColumnOffered rules it out for the
        // current expert and KeepCommForMain options. The current choice is checked.
        for (int c = 0; c <= static_cast<int>(ExtraColumn::kUsedBy); ++c) {
            const auto choice = static_cast<ExtraColumn>(c);
            if (!ExtraColumnOffered(choice, false, expert, kept)) continue;
            QAction* a = popup.addAction(QString::fromStdString(ExtraColumnCaption(choice)));
            a->setCheckable(true);
            a->setChecked(model_->extra_column() == choice);
            connect(a, &QAction::triggered, this, [this, choice] {
                model_->SetExtraColumn(choice);
                // A new choice is followed by an ascending sort on that column.
                tree_->sortByColumn(ElementTreeModel::kExtra, Qt::AscendingOrder);
            });
        }
        popup.exec(at);
    });
    connect(model_, &ElementTreeModel::RenameRefused, this, [this](const QString& why) { ShowMessage(why, 5000); });
    // Addresses dropped on the tree start a download session at once.
    connect(model_, &ElementTreeModel::AddressesDropped, this, [this](const std::vector<uint32_t>&) {
        if (app_) app_->downloads().control().StartSession();
    });
    // The pop-up menu of the tree: the element commands.
    tree_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(tree_, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        const QModelIndex i = tree_->indexAt(at);
        // The empty area and the root get no pop-up.
        if (!i.isValid() || model_->RecnoOf(i) <= 1) return;
        // A right click on an unselected row moves the focus there, while one on a selected row
        // keeps a multiple selection.
        if (!tree_->selectionModel()->isSelected(i)) tree_->setCurrentIndex(i);
        ShowPopup(tree_->viewport()->mapToGlobal(at));
    });
}

// Each panel starts hidden. Those whose placement is not kept are hidden again in
// RestorePlacement, after restoreState may have shown them.
void MainWindow::AddPanel(QDockWidget* panel, bool placement_kept) {
    addDockWidget(Qt::LeftDockWidgetArea, panel);
    panel->hide();
    if (!placement_kept) hidden_at_start_ << panel;
}

std::vector<int32_t> MainWindow::Selection() const {
    if (tree_ == nullptr) return {};
    // The view with the focus, when it lists elements and some are
    // selected; else the tree.
    for (QWidget* w = QApplication::focusWidget(); w != nullptr && w != this; w = w->parentWidget()) {
        const auto* source = dynamic_cast<const SelectionSource*>(w);
        if (source == nullptr || w == tree_) continue;
        std::vector<int32_t> selected = source->SelectedRecords();
        if (!selected.empty()) return selected;
        break;
    }
    return tree_->SelectedRecords();
}

Target MainWindow::CommandTarget(int depth) const {
    if (!actions_) return {};
    const std::vector<int32_t> selected = Selection();
    // depth is handed to MakeTarget together with the selected records.
    return actions_->MakeTarget(Target(selected.begin(), selected.end()), depth);
}

uint32_t MainWindow::FirstTarget() const {
    const Target t = CommandTarget();
    // Returns 0 when there is no target or its first entry is not positive.
    if (!t.empty() && t.front() > 0) return static_cast<uint32_t>(t.front());
    return 0;
}

uint32_t MainWindow::CurrentRecord() const { return tree_ != nullptr ? tree_->CurrentRecord() : 0; }

void MainWindow::Select(uint32_t recno) {
    // Record 0 means no element and is ignored.
    if (recno == 0 || tree_ == nullptr) return;
    tree_->SelectRecord(recno);
}

void MainWindow::SelectFromHistory(uint32_t recno) {
    if (recno == 0) return;
    // The flag is read synchronously by the CurrentChanged handler in BuildTree, which runs inside
    // Select.
    navigating_ = true;  // stepping back is not a visit
    Select(recno);
    navigating_ = false;
}

// Each address goes under parent, with failures reported one by one. Only the last one made is
// selected, and the session starts once if any was made. Three addresses with the second failing
// leave the third selected.
void MainWindow::AddAddresses(const QStringList& addresses, uint32_t parent) {
    uint32_t last = 0;
    for (const QString& address : addresses) {
        store::NewAddress a;
        a.url = address.toStdString();
        a.parent = parent;
        auto made = store::AddAddress(app_->store(), a);
        if (!made.ok()) {
            ui_->ShowInfo(made.status().message());
            continue;
        }
        last = *made;
    }
    if (last == 0) return;
    Select(last);
    StartSession();
}

void MainWindow::StartSession() {
    app_->downloads().control().StartSession();
    UpdateConnectionPanels();
}

// --- the frame's commands -------------------------------------------------------

void MainWindow::AddFrameCommands() {
    using K = QKeySequence;
    CommandTable& t = *commands_;
    // Predicate for commands that must stay disabled however the states are refreshed.
    auto never = [](const CommandContext&) { return false; };
    // Commands whose windows come with later work are shown, disabled.
    for (const auto& [name, caption, key] :
         {std::tuple{"MenuDefilement", QT_TRANSLATE_NOOP("Commands", "Slideshow..."), K()},
          std::tuple{"MenuCopier", QT_TRANSLATE_NOOP("Commands", "Copy"), K(Qt::CTRL | Qt::Key_C)},
          std::tuple{"MenuVersions", QT_TRANSLATE_NOOP("Commands", "Versions"), K()}}) {
        QAction* a = t.Add({.name = name, .caption = caption, .keys = key.isEmpty() ? QList<K>{} : QList<K>{key},
                            .enabled = never});
        // Disabled at once, before the first refresh. The "later" property marks these commands
        // for the code that reads it.
        a->setEnabled(false);
        a->setProperty("later", true);
    }
    t.Add({.name = "MenuExpertMode", .caption = QT_TRANSLATE_NOOP("Commands", "Expert mode"),
           .run = [this] { app_->store().options().ExpertMode = !app_->store().options().ExpertMode; },
           .checked = [this](const CommandContext&) { return app_->store().options().ExpertMode; }});
    t.Add({.name = "MenuQuitter", .caption = QT_TRANSLATE_NOOP("Commands", "Exit"), .keys = {K(Qt::CTRL | Qt::Key_Q)},
           .run = [this] {
               // Makes closeEvent treat this programmatic close as one the user asked for, so
               // features may hold it. close() runs the event synchronously, so the flag is reset
               // afterwards.
               user_closes_ = true;
               close();
               user_closes_ = false;
           }});
    t.Add({.name = "MenuSelectAll", .caption = QT_TRANSLATE_NOOP("Commands", "Select all"),
           .keys = {K(Qt::CTRL | Qt::Key_A)}, .run = [this] {
               // Selects all in whatever list has the focus, otherwise in the tree.
               if (auto* list = qobject_cast<QAbstractItemView*>(QApplication::focusWidget())) {
                   list->selectAll();
               } else {
                   tree_->selectAll();
               }
           }});

    // The tree and its navigation.
    auto any_or_root = [this](const CommandContext& c) { return !c.target.empty() || c.root_focused; };
    t.Add({.name = "MenuDevelopper", .caption = QT_TRANSLATE_NOOP("Commands", "Expand tree structure"),
           .run = [this] {
               QApplication::setOverrideCursor(Qt::WaitCursor);
               // Expanding the whole tree can load many rows, hence the wait cursor.
               tree_->expandRecursively(model_->index(0, 0));
               QApplication::restoreOverrideCursor();
           },
           .enabled = any_or_root});
    t.Add({.name = "MenuEnvelopper", .caption = QT_TRANSLATE_NOOP("Commands", "Collapse tree structure"),
           .run = [this] {
               tree_->collapseAll();
               // Collapsing everything would also hide the agents, so the root is opened again.
               tree_->expand(model_->index(0, 0));
           },
           .enabled = any_or_root});
    t.Add({.name = "MenuProchaineAdresseNonLue", .caption = QT_TRANSLATE_NOOP("Commands", "Next unread address"),
           .keys = {K(Qt::CTRL | Qt::Key_W), K(Qt::CTRL | Qt::Key_Return)},
           .run = [this] { Select(actions_->NextUnread(CurrentRecord(), false)); }});
    t.Add({.name = "MenuProchaineAdresseJamaisLue",
           .caption = QT_TRANSLATE_NOOP("Commands", "Next address never read"), .keys = {K(Qt::CTRL | Qt::Key_X)},
           .run = [this] { Select(actions_->NextUnread(CurrentRecord(), true)); }});
    t.Add({.name = "KeySelectNext", .caption = QT_TRANSLATE_NOOP("Commands", "Next element"),
           .keys = {K(Qt::CTRL | Qt::Key_D)}, .run = [this] {
               // Follows the visible order: the row below may be a child, a sibling or a parent's
               // sibling.
               const QModelIndex below = tree_->indexBelow(tree_->currentIndex());
               if (below.isValid()) Select(model_->RecnoOf(below));
           }});
    t.Add({.name = "KeySelectPrevious", .caption = QT_TRANSLATE_NOOP("Commands", "Previous element"),
           .keys = {K(Qt::CTRL | Qt::Key_Z)}, .run = [this] {
               const QModelIndex above = tree_->indexAbove(tree_->currentIndex());
               if (above.isValid()) Select(model_->RecnoOf(above));
           }});
    // Shared by Back and Backspace. History() gives the record to go to, and SelectFromHistory
    // keeps that step out of the history.
    auto back = [this] { SelectFromHistory(actions_->history().Back(CurrentRecord())); };
    t.Add({.name = "KeyBack", .caption = QT_TRANSLATE_NOOP("Commands", "Back"), .keys = {K(Qt::ALT | Qt::Key_Left)},
           .run = back, .enabled = [this](const CommandContext&) { return !actions_->history().back().empty(); }});
    t.Add({.name = "KeyNext", .caption = QT_TRANSLATE_NOOP("Commands", "Next"), .keys = {K(Qt::ALT | Qt::Key_Right)},
           .run = [this] { SelectFromHistory(actions_->history().Next(CurrentRecord())); },
           .enabled = [this](const CommandContext&) { return !actions_->history().next().empty(); }});
    t.Add({.name = "KeyBackspace", .caption = QT_TRANSLATE_NOOP("Commands", "Back"), .keys = {K(Qt::Key_Backspace)},
           .run = back});
    t.Add({.name = "KeySwitchFocus", .caption = QT_TRANSLATE_NOOP("Commands", "Switch between the tree and the view"),
           .keys = {K(Qt::CTRL | Qt::Key_QuoteLeft), K(Qt::CTRL | Qt::Key_Apostrophe), K(Qt::CTRL | Qt::Key_twosuperior)},
           .run = [this] {
               // From the tree or the address box, the focus moves to the first view. Anywhere
               // else, or when no view takes it, the focus goes to the tree.
               if (!(tree_->hasFocus() || address_box_->hasFocus()) || !views_->FocusFirst()) tree_->setFocus();
           }});
    t.Add({.name = "KeyPopup", .caption = QT_TRANSLATE_NOOP("Commands", "Commands of the selection"),
           .keys = {K(Qt::SHIFT | Qt::Key_Return)}, .run = [this] {
               const QRect screen = this->screen() != nullptr ? this->screen()->geometry() : geometry();
               // Placed near the screen's centre, 125 px left and 200 px up, since no row is
               // pointed at.
               ShowPopup(screen.center() - QPoint(125, 200));
           }});

    // The arrangement of the window.
    t.Add({.name = "MenuCacherArborescence", .caption = QT_TRANSLATE_NOOP("Commands", "Full screen"),
           .keys = {K(Qt::CTRL | Qt::Key_H)},
           .run = [this] {
               // The two halves of a toggle: a visible tree is hidden by EnlargeRight, and a
               // hidden one comes back through EnlargeLeft. The check mark shows the hidden state.
               if (tree_dock_->isVisible()) {
                   EnlargeRight();
               } else {
                   EnlargeLeft();
               }
           },
           .checked = [this](const CommandContext&) { return !tree_dock_->isVisible(); }});
    for (int i = 0; i < 6; ++i) {
        static const char* const kLooks[] = {
            QT_TRANSLATE_NOOP("Commands", "Modern"), QT_TRANSLATE_NOOP("Commands", "Emphasized"),
            QT_TRANSLATE_NOOP("Commands", "Minded"), QT_TRANSLATE_NOOP("Commands", "Stripes"),
            QT_TRANSLATE_NOOP("Commands", "Bright"), QT_TRANSLATE_NOOP("Commands", "Colored")};
        static const char* const kNames[] = {"MenuLook0", "MenuLook1", "MenuLook2",
                                             "MenuLook3", "MenuLook4", "MenuLook5"};
        // MenuLook0 to MenuLook5 call ApplyLook with their index. BuildMenus makes them exclusive.
        t.Add({.name = kNames[i], .caption = kLooks[i], .run = [this, i] { ApplyLook(i); }, .checkable = true});
    }
    static const char* const kStyleCaptions[] = {QT_TRANSLATE_NOOP("Commands", "Text on right"),
                                                 QT_TRANSLATE_NOOP("Commands", "Text under"),
                                                 QT_TRANSLATE_NOOP("Commands", "Without text")};
    for (int i = 0; i < 3; ++i) {
        // The index follows kStyleNames, which is the ToolBarType order.
        t.Add({.name = kStyleNames[i], .caption = kStyleCaptions[i], .run = [this, i] { ToolBarText(i); },
               .checkable = true});
    }
    // These two only toggle; BuildToolBars ties them to their bars' visibility.
    t.Add({.name = "MenuToolBarGestion", .caption = QT_TRANSLATE_NOOP("Commands", "Management"), .checkable = true});
    t.Add({.name = "MenuToolBarResize", .caption = QT_TRANSLATE_NOOP("Commands", "Enlarge/reduce"), .checkable = true});
    t.Add({.name = "MenuFenetreCascade", .caption = QT_TRANSLATE_NOOP("Commands", "Cascade"),
           .run = [this] { views_->Cascade(); }});
    t.Add({.name = "MenuFenetreMosaiqueHor", .caption = QT_TRANSLATE_NOOP("Commands", "Tile horizontally"),
           .keys = {K(Qt::CTRL | Qt::Key_G), K(Qt::SHIFT | Qt::Key_F4)}, .run = [this] { views_->Tile(Qt::Vertical); }});
    t.Add({.name = "MenuFenetreMosaiqueVer", .caption = QT_TRANSLATE_NOOP("Commands", "Tile vertically"),
           .run = [this] { views_->Tile(Qt::Horizontal); }});
    t.Add({.name = "KeyCloseView", .caption = QT_TRANSLATE_NOOP("Commands", "Close the view"),
           .keys = {K(Qt::CTRL | Qt::Key_F4)}, .run = [this] { views_->CloseActive(); }});
    t.Add({.name = "KeyMaximiseView", .caption = QT_TRANSLATE_NOOP("Commands", "Maximise the view"),
           .keys = {K(Qt::CTRL | Qt::Key_M)}, .run = [this] { views_->MaximiseActive(); }});

    // Help.
    auto summary = [] { help::OpenHelp(help::kSummary); };
    // Index and search open the same summary page as F1.
    t.Add({.name = "MenuAideSommaire", .caption = QT_TRANSLATE_NOOP("Commands", "Help summary"),
           .keys = {K(Qt::Key_F1)}, .run = summary});
    t.Add({.name = "MenuAideIndex", .caption = QT_TRANSLATE_NOOP("Commands", "Help index"), .run = summary});
    t.Add({.name = "MenuAideRecherche", .caption = QT_TRANSLATE_NOOP("Commands", "Search in help"), .run = summary});
    t.Add({.name = "MenuAbout", .caption = QT_TRANSLATE_NOOP("Commands", "About..."), .run = [this] {
               QMessageBox::about(this, tr("About Quillop"),
                                  tr("<b>Quillop</b> %1<br>Captures web sites and watches them change.")
                                      .arg(QApplication::applicationVersion()));
           }});
}

void MainWindow::BuildMenus() {
    // The layout places the commands by name; the callback keeps their states current.
    commands_->BuildMenus(menuBar(), MenuLayout(), [this] { RefreshCommandStates(); });
    // The languages built in and those of the data folder, read each time
    // the menu opens; the one in use is checked.
    QMenu* language = menu_of(QStringLiteral("MenuLanguage"));
    auto* languages = new QActionGroup(language);
    // Rebuilt on every opening, so a language file added to the data folder shows without a
    // restart. The code is copied into each handler.
    connect(language, &QMenu::aboutToShow, this, [this, language, languages] {
        language->clear();
        for (const LanguageChoice& l : AvailableLanguages(data_dir_)) {
            QAction* a = language->addAction(QString::fromStdString(l.caption));
            a->setObjectName(QStringLiteral("MenuLanguage_") + QString::fromStdString(l.code));
            a->setCheckable(true);
            a->setChecked(l.code == CurrentLanguage());
            languages->addAction(a);
            const std::string code = l.code;
            connect(a, &QAction::triggered, this, [this, code] { SwitchLanguage(code); });
        }
    });
    auto* looks = new QActionGroup(this);
    // One look at a time. Look 0 is checked until RestorePlacement or a choice applies another.
    for (int i = 0; i < 6; ++i) looks->addAction(command(QStringLiteral("MenuLook%1").arg(i)));
    command(QStringLiteral("MenuLook0"))->setChecked(true);
    auto* styles = new QActionGroup(this);
    for (const char* name : kStyleNames) styles->addAction(command(QLatin1String(name)));
    // One entry per open view, after the three commands.
    QMenu* window = menu_of(QStringLiteral("MenuWindow"));
    // The view list starts at position 3, after Cascade and the two tilings.
    connect(window, &QMenu::aboutToShow, this, [this, window] { views_->ListViewsIn(window, 3); });
}

void MainWindow::BuildToolBars() {
    // Every bar is marked with its English caption and named, so the window state can restore it
    // by name and the caption can be translated again.
    auto bar = [this](const char* name, const char* caption) {
        QToolBar* b = addToolBar(QCoreApplication::translate("Commands", caption));
        CommandTable::MarkSource(b, caption);
        b->setObjectName(QString::fromLatin1(name));
        return b;
    };
    auto button = [this](QToolBar* b, const char* command_name, const char* icon) {
        QAction* a = command(QString::fromLatin1(command_name));
        // A command no feature has added is left out. A theme icon is used only when the command
        // has none.
        if (a == nullptr) return;
        if (a->icon().isNull()) a->setIcon(QIcon::fromTheme(QString::fromLatin1(icon)));
        b->addAction(a);
    };
    // A button of its own that runs `run`, named `name`.
    auto own = [this](QToolBar* b, const char* name, const char* icon, const char* caption,
                      const std::function<void()>& run) {
        QAction* a = b->addAction(QIcon::fromTheme(QString::fromLatin1(icon)),
                                  QCoreApplication::translate("Commands", caption), this, run);
        CommandTable::MarkSource(a, caption);
        a->setObjectName(QString::fromLatin1(name));
        return a;
    };
    data_bar_ = bar("ToolbarData", QT_TRANSLATE_NOOP("Commands", "Management"));
    // The Assistant button exists only if a feature added MenuNouveauSite. It triggers that
    // command and borrows its text as the tool tip.
    if (QAction* assistant = command(QStringLiteral("MenuNouveauSite"))) {
        own(data_bar_, "TBItemAssistant", "list-add", QT_TRANSLATE_NOOP("Commands", "Assistant"),
            [assistant] { assistant->trigger(); })
            ->setToolTip(assistant->text());
    }
    button(data_bar_, "MenuNouvelleAdresse", "document-new");
    button(data_bar_, "PopupNouveauRepertoire", "folder-new");
    button(data_bar_, "MenuDemarrer", "media-playback-start");
    button(data_bar_, "MenuStop", "media-playback-stop");
    button(data_bar_, "PopupRafraichir", "view-refresh");
    button(data_bar_, "PopupSupprimer", "edit-delete");
    // Only the bars in text_bars_ follow the tool bar text style.
    text_bars_ << data_bar_;

    QToolBar* navigation = bar("ToolbarNavigation", QT_TRANSLATE_NOOP("Commands", "Navigation"));
    own(navigation, "TBItemHome", "go-home", QT_TRANSLATE_NOOP("Commands", "   Home   "), [this] { Select(1); });
    own(navigation, "TBItemParent", "go-up", QT_TRANSLATE_NOOP("Commands", "  Parent  "), [this] {
        const QModelIndex p = tree_->currentIndex().parent();
        if (p.isValid()) Select(model_->RecnoOf(p));
    });
    button(navigation, "KeyBack", "go-previous");
    button(navigation, "KeyNext", "go-next");
    own(navigation, "TBItemNotRead", "mail-unread", QT_TRANSLATE_NOOP("Commands", "Not read"),
        [this] { command(QStringLiteral("MenuProchaineAdresseNonLue"))->trigger(); });
    text_bars_ << navigation;

    // The URL bar starts a new row of tool bars.
    addToolBarBreak();
    QToolBar* url = bar("ToolWindowCombo", QT_TRANSLATE_NOOP("Commands", "URL"));
    url->addWidget(new QLabel(QCoreApplication::translate("Commands", "URL") + ' ', url));
    address_box_ = new AddressBox(*actions_, app_->store(), url);
    url->addWidget(address_box_);
    connect(address_box_, &AddressBox::GoTo, this, [this](uint32_t recno) {
        TElement e(app_->store(), TableId::kMain);
        if (!e.SetRecNo(recno)) return;
        const std::string agent = e.GetAgentPath();
        // An element inside a closed agent is selected only after the user agrees to open that
        // agent; any other answer leaves the selection as it is.
        if (!agent.empty() && !app_->store().agents().IsAgentOpen(agent)) {
            const std::string name = app_->store().agents().NameOfAgent(agent);
            if (ui_->AskUser(Format(Msg("@QuestionOuvrirAgent"), {name}), Buttons::kYesNo, Answer::kNo) !=
                Answer::kYes) {
                return;
            }
            app_->store().agents().OuvreAgent(name);
        }
        Select(recno);
        tree_->setFocus();
    });
    connect(address_box_, &AddressBox::Capture, this, [this](const QString& text) {
        // Queued: the assistant's dialog does not run inside the key press.
        QTimer::singleShot(0, this, [this, text] { emit CaptureAsked(text); });
    });
    connect(address_box_, &AddressBox::Escaped, this, [this] {
        const QModelIndex at = tree_->currentIndex();
        // Escape puts back the name of the current element, or empties the box.
        address_box_->ShowElement(at.isValid() ? at.data().toString() : QString());
    });

    // The transfers at work: the strip, or a plain activity bar.
    QToolBar* progression = bar("ToolWindowAnim", QT_TRANSLATE_NOOP("Commands", "Progression"));
    // (A tool bar shows and hides its widgets through their actions.)
    strip_ = new TransferStrip(*app_, progression);
    strip_action_ = progression->addWidget(strip_);
    activity_ = new QProgressBar(progression);
    // A range of 0 to 0 shows a busy indicator with no value.
    activity_->setRange(0, 0);
    activity_->setMaximumWidth(120);
    activity_->setTextVisible(false);
    activity_action_ = progression->addWidget(activity_);
    // Both start hidden; UpdateConnectionPanels shows one of them while a session works.
    strip_action_->setVisible(false);
    activity_action_->setVisible(false);

    // One button per open view.
    views_->SetWindowsBar(bar("TBToolbarWindows", QT_TRANSLATE_NOOP("Commands", "Windows")));

    resize_bar_ = bar("ToolbarResize", QT_TRANSLATE_NOOP("Commands", "Enlarge/Reduce"));
    // Adopted into the command table, so these bar actions are handled with the other commands.
    commands_->Adopt(own(resize_bar_, "TBItemMinTree", "go-first",
                         QT_TRANSLATE_NOOP("Commands", "Enlarge right part"), [this] { EnlargeRight(); }));
    commands_->Adopt(own(resize_bar_, "TBItemMaxTree", "go-last", QT_TRANSLATE_NOOP("Commands", "Enlarge left part"),
                         [this] { EnlargeLeft(); }));

    // Both bars start shown; unchecking either command hides its bar.
    command("MenuToolBarGestion")->setChecked(true);
    command("MenuToolBarResize")->setChecked(true);
    connect(command("MenuToolBarGestion"), &QAction::toggled, data_bar_, &QWidget::setVisible);
    connect(command("MenuToolBarResize"), &QAction::toggled, resize_bar_, &QWidget::setVisible);
}

void MainWindow::BuildStatusBar() {
    status_left_ = new QLabel(this);
    status_left_->setMinimumWidth(200);
    status_middle_ = new QLabel(this);
    status_right_ = new QLabel(this);
    status_right_->setMinimumWidth(250);
    status_right_->setAlignment(Qt::AlignCenter);
    statusBar()->addPermanentWidget(status_left_);
    // The middle label takes the extra width and shows the data folder.
    statusBar()->addPermanentWidget(status_middle_, 1);
    statusBar()->addPermanentWidget(status_right_);
    status_middle_->setText(QString::fromStdString(data_dir_));
}

void MainWindow::ShowMessage(const QString& text, int milliseconds) { statusBar()->showMessage(text, milliseconds); }

void MainWindow::ShowHoveredLink(const QString& address) {
    if (address.isEmpty()) {
        statusBar()->clearMessage();
    } else {
        // Passwords in the hovered address are masked before display. An empty address clears the
        // message.
        statusBar()->showMessage(Q(MaskPassword(address.toStdString())));
    }
}

// --- the pop-up menu ---------------------------------------------------------------

void MainWindow::FillPopup(QMenu* popup) {
    // States are refreshed first, so the entries reflect the selection at the moment of the click.
    RefreshCommandStates();
    const Target target = CommandTarget();
    const MenuState m = actions_->MenuFor(target);
    // An entry appears only when MenuFor allows it and the command exists.
    auto add = [this, popup](const char* name, bool shown) {
        QAction* a = command(QString::fromLatin1(name));
        if (a != nullptr && shown) popup->addAction(a);
    };
    add("PopupActivate", m.activate);
    add("PopupVoirDansBrowserExterne", m.open_external);
    add("MenuNouvelleAdresse", m.new_address);
    add("PopupNouveauRepertoire", m.new_folder);
    popup->addSeparator();
    add("PopupCopierURL", m.copy_url);
    add("MenuAddToBlackList", m.add_to_black_list);
    add("PopupMenuRenommer", m.rename);
    add("PopupSupprimer", m.remove);
    add("PopupRafraichir", m.refresh);
    add("PopupProprietes", m.properties);
    if (m.versions) {
        QMenu* versions = popup->addMenu(tr("Versions"));
        versions->setObjectName(QStringLiteral("PopupVersions"));
        // The versions are listed for the first target only.
        FillVersions(versions, static_cast<uint32_t>(target.front()));
    }
    add("PopupVoirSource", m.source);
    add("PopupSauverSous", m.save_as);
    if (m.mark_as) {
        QMenu* mark = popup->addMenu(tr("Mark as"));
        mark->addAction(command("PopupLu"));
        mark->addAction(command("PopupNonLu"));
    }
    add("MenuEditerNotes", m.edit_notes);
    add("PopupProprietesGroupees", m.grouped_properties);
}

void MainWindow::ShowPopup(const QPoint& at) {
    // No target means no pop-up at all, not an empty one.
    if (CommandTarget().empty()) return;
    QMenu popup(this);
    popup.setObjectName(QStringLiteral("PopupMenuTree"));
    FillPopup(&popup);
    popup.exec(at);
}

void MainWindow::FillVersions(QMenu* menu, uint32_t recno) {
    TElement e(app_->store(), TableId::kMain);
    if (!e.SetRecNo(recno)) return;
    const std::string file = e.LocalFileName();
    if (file.empty()) return;
    // One entry a version, newest first; the shown one (the current copy
    // until a document view shows another) is checked.
    for (int v = 1; QFileInfo::exists(Q(store::VersionFileName(file, v))); ++v) {
        const QFileInfo info(Q(store::VersionFileName(file, v)));
        QAction* a = menu->addAction(QLocale().toString(info.lastModified(), QLocale::ShortFormat) + "   " +
                                     Q(SizeText(info.size())));
        a->setCheckable(true);
        a->setChecked(v == 1);
        a->setEnabled(false);  // showing another version needs a document view
    }
    menu->addSeparator();
    menu->addAction(Q(Msg("@PopupDeleteSelectedVersion")), this, [this, recno] {
        // Deletes version 1, the checked one, whatever entry was looked at.
        const Status s = actions_->DeleteVersion(static_cast<int32_t>(recno), 1);
        if (!s.ok()) ui_->ShowInfo(s.message());
    });
}

// --- states ----------------------------------------------------------------------

void MainWindow::RefreshCommandStates() {
    if (!app_ || !actions_ || tree_ == nullptr) return;
    CommandContext context;
    context.target = CommandTarget();
    context.menu = actions_->MenuFor(context.target);
    // The root's own target is empty, so commands that act on the whole tree read this flag.
    context.root_focused = tree_->CurrentRecord() == 1;
    commands_->Refresh(context);
}

void MainWindow::UpdateConnectionPanels() {
    if (!app_ || !app_->started() || status_left_ == nullptr) return;
    capture::DownloadManager& m = app_->downloads().manager();
    capture::ConnectionControl& control = app_->downloads().control();
    // The activity shows while a session is at work and online.
    const bool busy = m.running_session() && control.IsConnectionUp() &&
                      (m.running() > 0 || app_->analyzer().has_work());
    const bool strip = app_->store().options().ShowDownLoadProgress;
    // The option picks the strip or the plain bar; both hide when not busy.
    strip_action_->setVisible(busy && strip);
    activity_action_->setVisible(busy && !strip);
    if (m.running_session()) {
        status_left_->setText(Q(Msg("@Running")) + " : " + QString::number(m.running()));
        const int64_t speed = m.speed();
        // The speed is divided by 1024: 2048 gives 2 with the KB/s caption.
        status_right_->setText(Q(TwoDecimals(static_cast<double>(speed) / 1024.0)) + " " + Q(Msg("@KBs")));
        emit SessionRunning();
    } else {
        status_left_->setText(control.stop() ? tr("Stopped") : QString());
        status_right_->setText(Q(control.last_session_text()));
    }
    // Also refreshes the command states, so they follow the session at least each second through
    // activity_timer_.
    RefreshCommandStates();
}

// --- placement and arrangement ------------------------------------------------------

void MainWindow::RestorePlacement() {
    TOptGene& o = app_->store().options();
    const QRect screens = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->availableGeometry()
                                                           : QRect(0, 0, 1024, 768);
    QRect r;
    // The saved rectangle is used when a width was saved, and a missing height becomes the screen
    // height less 60. Otherwise the whole available area of the primary screen is used: for a 1920
    // px screen, (5760 + 1920) / 4 = 1920.
    if (o.Width > 0) {
        r = QRect(static_cast<int>(o.Left), static_cast<int>(o.Top), static_cast<int>(o.Width),
                  static_cast<int>(o.Height > 0 ? o.Height : screens.height() - 60));
    } else {
        r = QRect(screens.left(), screens.top(), (3 * screens.width() + screens.width()) / 4, screens.height());
    }
    // Screens narrower than 795 px get icons only. ToolBarText stores the style it applies, so the
    // next line checks the stored value clamped to 0 to 2, and on such screens that is 2.
    ToolBarText(screens.width() < 795 ? 2 : static_cast<int>(o.ToolBarType));
    command(QLatin1String(kStyleNames[std::clamp<int64_t>(o.ToolBarType, 0, 2)]))->setChecked(true);
    // Kept on the screens present: a window left on a screen that went is
    // brought back.
    bool visible = false;
    for (QScreen* s : QGuiApplication::screens()) visible = visible || s->availableGeometry().intersects(r);
    // A window on no present screen is moved to the primary screen's corner, and every window is
    // shrunk to fit it.
    if (!visible) r.moveTopLeft(screens.topLeft());
    r.setSize(r.size().boundedTo(screens.size()));
    setGeometry(r);
    // Maximised after the geometry is set, so the normal size stays for when it is restored.
    if (o.Maximized) setWindowState(Qt::WindowMaximized);
    QSettings bars(QString::fromStdString(data_dir_ + "ToolBars.ini"), QSettings::IniFormat);
    // The dock and bar state is restored by object name, so it needs every bar and panel built
    // first.
    restoreState(bars.value("MainWindow/State").toByteArray());
    const int look = bars.value("MainWindow/Look", 0).toInt();
    if (look != 0) ApplyLook(look);
    for (QDockWidget* panel : std::as_const(hidden_at_start_)) {
        if (panel != nullptr) panel->hide();
    }
    command("MenuExpertMode")->setChecked(o.ExpertMode);
}

// normalGeometry gives the size a maximised window returns to, which is what RestorePlacement
// needs.
void MainWindow::SavePlacement() {
    if (!app_) return;
    TOptGene& o = app_->store().options();
    o.Maximized = isMaximized();
    const QRect r = normalGeometry();
    o.Left = r.left();
    o.Top = r.top();
    o.Width = r.width();
    o.Height = r.height();
    QSettings bars(QString::fromStdString(data_dir_ + "ToolBars.ini"), QSettings::IniFormat);
    bars.setValue("MainWindow/State", saveState());
    bars.setValue("MainWindow/Look", look_);
    views_->SavePlacements();
}

void MainWindow::EnlargeRight() {
    if (tree_dock_->isVisible()) {
        // The room is given up only if a view is there to take it.
        if (views_->subWindowList().isEmpty()) return;  // no view to give the room to
        tree_width_ = tree_dock_->width();
        hidden_panels_.clear();
        // Only the left-area panels visible now are remembered and hidden, so the return shows
        // exactly those.
        for (QDockWidget* dock : findChildren<QDockWidget*>()) {
            if (dock != tree_dock_ && dockWidgetArea(dock) == Qt::LeftDockWidgetArea && dock->isVisible()) {
                hidden_panels_ << dock;
            }
        }
        tree_dock_->hide();
        for (QDockWidget* dock : std::as_const(hidden_panels_)) {
            if (dock != nullptr) dock->hide();
        }
    } else {
        tree_dock_->show();
        for (QDockWidget* dock : std::as_const(hidden_panels_)) {
            if (dock != nullptr) dock->show();
        }
        // The remembered width comes back only if it is positive and leaves more than 100 px. In a
        // 1000 px window, 950 gives way to 250.
        resizeDocks({tree_dock_}, {tree_width_ > 0 && tree_width_ < width() - 100 ? tree_width_ : width() / 4},
                    Qt::Horizontal);
    }
    RefreshCommandStates();
}

void MainWindow::EnlargeLeft() {
    if (tree_dock_->isVisible()) {
        tree_width_ = tree_dock_->width();
        // The tree takes all but 6 px of the window width; the width before is kept for
        // EnlargeRight.
        resizeDocks({tree_dock_}, {width() - 6}, Qt::Horizontal);
    } else {
        tree_dock_->show();
        for (QDockWidget* dock : std::as_const(hidden_panels_)) {
            if (dock != nullptr) dock->show();
        }
    }
    RefreshCommandStates();
}

void MainWindow::ToolBarText(int style) {
    const Qt::ToolButtonStyle styles[] = {Qt::ToolButtonTextBesideIcon, Qt::ToolButtonTextUnderIcon,
                                          Qt::ToolButtonIconOnly};
    // The index is clamped for the styling, so 5 shows icons only, but the value stored is the one
    // passed in.
    for (QToolBar* b : text_bars_) b->setToolButtonStyle(styles[std::clamp(style, 0, 2)]);
    if (app_) app_->store().options().ToolBarType = style;
}

void MainWindow::ApplyLook(int look) {
    // Captured on the first call, before any look has changed the style, so look 0 can return to
    // the desktop's style.
    static const QString desktop_style = QApplication::style()->name();
    static const QPalette desktop_palette = QApplication::palette();
    look_ = std::clamp(look, 0, 5);
    if (look_ == 0) {
        // The desktop's own style and colours.
        QApplication::setStyle(desktop_style);
        QApplication::setPalette(desktop_palette);
    } else {
        // Every other look starts from Fusion's standard palette and changes a few roles.
        QApplication::setStyle(QStringLiteral("Fusion"));
        QPalette p = QApplication::style()->standardPalette();
        switch (look_) {
            case 1:  // Emphasized: strong selection, darker frames
                p.setColor(QPalette::Highlight, QColor(24, 64, 160));
                p.setColor(QPalette::Window, QColor(222, 222, 228));
                p.setColor(QPalette::Button, QColor(210, 212, 220));
                break;
            case 2:  // Minded: quiet greys
                p.setColor(QPalette::Window, QColor(236, 236, 236));
                p.setColor(QPalette::Base, QColor(248, 248, 248));
                p.setColor(QPalette::Highlight, QColor(120, 130, 145));
                break;
            case 3:  // Stripes: every other row shaded
                p.setColor(QPalette::AlternateBase, QColor(236, 242, 250));
                break;
            case 4:  // Bright
                p.setColor(QPalette::Window, QColor(250, 250, 250));
                p.setColor(QPalette::Base, Qt::white);
                p.setColor(QPalette::Highlight, QColor(0, 120, 215));
                break;
            case 5:  // Colored: tinted panels and lists
                p.setColor(QPalette::Window, QColor(214, 228, 242));
                p.setColor(QPalette::Base, QColor(240, 246, 252));
                p.setColor(QPalette::Button, QColor(200, 218, 238));
                p.setColor(QPalette::Highlight, QColor(40, 110, 190));
                break;
            default: break;
        }
        QApplication::setPalette(p);
    }
    // Only the Stripes look turns on alternating rows.
    if (tree_ != nullptr) tree_->setAlternatingRowColors(look_ == 3);
    // Keeps the menu in step when the look comes from the saved settings.
    if (QAction* a = command(QStringLiteral("MenuLook%1").arg(look_))) a->setChecked(true);
}

// --- the end of the store's session ----------------------------------------------

void MainWindow::CloseStoreAfter(const std::function<void(Application&)>& work, bool restart) {
    SavePlacement();
    if (address_box_ != nullptr) address_box_->SaveHistory();
    // The views read the tables the work replaces: they go first.
    DropViews();
    work(*app_);
    // The work may have closed the store itself.
    if (app_->started()) app_->Close();
    app_.reset();
    if (restart) emit RestartRequested(QString::fromStdString(data_dir_));
    // With app_ gone, closeEvent skips the holding and teardown and just accepts.
    close();
}

// --- window events ---------------------------------------------------------------

void MainWindow::NoteAlarm(const QString& title, const QString& text) {
    if (!isActiveWindow()) {
        // The warning icon stays until the window is next activated; changeEvent clears it.
        alarm_icon_shown_ = true;
        setWindowIcon(QIcon::fromTheme(QStringLiteral("dialog-warning")));
    }
    // The desktop's notification service shows the tray's messages.
    if (QSystemTrayIcon::isSystemTrayAvailable()) {
        // Made hidden first, then shown just for the message, which stays for 8 s.
        if (tray_ == nullptr) ShowTray(false);
        tray_->show();
        tray_->showMessage(title, text, QSystemTrayIcon::Information, 8000);
    }
}

void MainWindow::ShowTray(bool on) {
    if (!QSystemTrayIcon::isSystemTrayAvailable()) return;
    // Made once, on first use. Its menu offers Show Quillop, the start and stop commands when
    // present, and Exit.
    if (tray_ == nullptr) {
        tray_ = new QSystemTrayIcon(windowIcon().isNull() ? QIcon::fromTheme("quillop") : windowIcon(), this);
        auto* menu = new QMenu(this);
        menu->addAction(tr("Show Quillop"), this, &MainWindow::Activate);
        for (const char* name : {"MenuDemarrer", "MenuStop"}) {
            if (QAction* a = command(QLatin1String(name))) menu->addAction(a);
        }
        menu->addSeparator();
        menu->addAction(command("MenuQuitter"));
        tray_->setContextMenu(menu);
        connect(tray_, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason why) {
            // A click or double click on the icon brings the window back.
            if (why == QSystemTrayIcon::Trigger || why == QSystemTrayIcon::DoubleClick) Activate();
        });
    }
    tray_->setVisible(on);
}

void MainWindow::SwitchLanguage(const std::string& code) {
    if (!app_ || !app_->started()) return;
    IniFile& settings = app_->store().settings_file();
    std::string damaged;
    if (!ChooseLanguage(settings, data_dir_, code, &damaged)) {
        // No table and a damaged file are told apart by whether damaged was filled.
        ui_->ShowInfo(damaged.empty() ? tr("There is no table for this language.").toStdString()
                                      : tr("The language file %1 is damaged: Quillop speaks English.").arg(Q(damaged)).toStdString());
    }
    // The settings are saved whether the switch worked or not.
    app_->store().SaveSettings();
}

void MainWindow::Retranslate() {
    // Every text made from an English source, in the language now.
    CommandTable::Retranslate(this);
    // Makes the views read the column captions again.
    if (model_ != nullptr) emit model_->headerDataChanged(Qt::Horizontal, 0, ElementTreeModel::kColumns - 1);
    if (!app_ || !app_->started()) return;
    RefreshCommandStates();
    // The open views are made again, in the language now.
    for (const auto& f : features_) f->Retranslate();
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        // Long work (export, exchange, slideshow) looks at this flag; a
        // list other than the tree loses its selection.
        interrupted_ = true;
        // Escape goes no further than this window: a focused list other than the tree loses its
        // selection, and the tree keeps its own.
        if (auto* list = qobject_cast<QAbstractItemView*>(QApplication::focusWidget()); list && list != tree_) {
            list->clearSelection();
        }
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void MainWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) Retranslate();
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        // Restarts the one-second window in which a click on the tree starts no rename.
        if (tree_ != nullptr) tree_->NoteActivation();
        if (alarm_icon_shown_) {
            alarm_icon_shown_ = false;
            setWindowIcon(QIcon());
        }
    }
    if (event->type() == QEvent::WindowStateChange && isMinimized() && app_ && app_->started() &&
        app_->store().options().AsTrayIcon && QSystemTrayIcon::isSystemTrayAvailable()) {
        // Minimised, the program waits in the tray.
        ShowTray(true);
        // The hide is queued, so it runs after this state change has been handled.
        QTimer::singleShot(0, this, &QWidget::hide);
    }
}

bool MainWindow::event(QEvent* event) {
    // Hover hints never replace the status bar's text.
    if (event->type() == QEvent::StatusTip) return true;  // hints go to the tool tips
    return QMainWindow::event(event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // Closing waits for the start-up to finish.
    if (app_ && !app_->first_idle_done()) {
        event->ignore();
        return;
    }
    // Long work under way (packing, an archive) is asked to stop; the window
    // closes once it has.
    if (ProgressWindow::Running()) {
        ProgressWindow::StopAll();
        event->ignore();
        // The close is tried again every 200 ms until no progress window runs.
        QTimer::singleShot(200, this, [this] { close(); });
        return;
    }
    // A feature may hold the closing the user asks for (a packing left
    // pending is offered then); a signal or the end of the session closes
    // without a question.
    if (app_ && app_->started() && (event->spontaneous() || user_closes_)) {
        user_closes_ = false;
        for (const auto& f : features_) {
            // The first feature that holds the closing stops it; that feature closes the window
            // once its work is done.
            if (f->HoldsClosing()) {
                event->ignore();
                return;
            }
        }
    }
    if (app_) {
        SavePlacement();
        if (address_box_ != nullptr) address_box_->SaveHistory();
        // Placement and history are saved before the teardown, while the store is still open.
        Teardown();
    }
    if (tray_ != nullptr) tray_->hide();
    event->accept();
}

}  // namespace quillop::ui
