/*
 * The program's main window, with its tree of elements, docked panels, menus, tool bars, status
 * bar and an area of views, all driving one Application. OpenStore chooses the data folder, starts
 * the Application and the language, then builds the panels, menus, tool bars and status bar in
 * that order, because each step uses what the one before made; StartWindows then runs from the
 * event loop to make the page-engine profile and hook the application's callbacks. Commands are
 * QActions kept by object name, and RefreshCommandStates enables them from the menu state of the
 * tree's command target. Views are sub-windows made on demand, and their pointers are cleared when
 * they are destroyed. DropViews and Teardown take all of this down again, each part before what it
 * uses, before the Application closes.
 */
#include "application/ui/main_window.h"

#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDockWidget>
#include <QFileDialog>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLabel>
#include <QKeyEvent>
#include <QListWidget>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QEventLoop>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTimer>
#include <QCursor>
#include <QToolTip>
#include <QPointer>
#include <QToolBar>
#include <QUrl>
#include <QWebEngineProfile>

#include "application/alarms.h"
#include "application/searches.h"
#include "help/help_topics.h"
#include "options/capture_assistants.h"
#include "exchange/favorites.h"
#include "exchange/ui/exchange_window.h"
#include "exchange/ui/html_export_dialog.h"
#include "exchange/ui/import_agents_dialog.h"
#include "search/scopes.h"
#include "search/ui/results_panel.h"
#include "search/ui/search_dialog.h"
#include "upkeep/packing.h"
#include "upkeep/server_structure.h"
#include "upkeep/ui/progress_window.h"
#include "upkeep/ui/recycle_bin_window.h"
#include "store/languages.h"
#include "store/schedule.h"
#include "options/connection_setup.h"
#include "options/preferences.h"
#include "options/ui/agent_assistant_dialog.h"
#include "options/ui/confirm_dialog.h"
#include "options/ui/connection_dialogs.h"
#include "options/ui/element_properties_dialog.h"
#include "options/ui/preferences_dialog.h"
#include "options/ui/site_assistant_dialog.h"
#include "application/downloads.h"
#include "application/page_analyzer.h"
#include "application/ui/address_box.h"
#include "application/ui/black_list_window.h"
#include "application/ui/downloads_window.h"
#include "application/ui/element_icons.h"
#include "application/ui/element_tree_model.h"
#include "application/ui/element_tree_view.h"
#include "application/ui/source_window.h"
#include "application/ui/transfer_strip.h"
#include "viewing/ui/content_view.h"
#include "viewing/ui/cookie_bridge.h"
#include "viewing/ui/info_view.h"
#include "viewing/ui/page_printer.h"
#include "viewing/ui/attached_view.h"
#include "viewing/ui/auto_printer.h"
#include "viewing/ui/document_view.h"
#include "viewing/ui/home_view.h"
#include "viewing/ui/image_view.h"
#include "viewing/ui/stored_scheme.h"
#include "base/text.h"
#include "store/agents.h"
#include "store/element.h"
#include "store/element_commands.h"
#include "store/status_texts.h"
#include "store/store_paths.h"
#include "store/texts.h"
#include "store/url_resolve.h"
#include "viewing/capture_proxies.h"

namespace quillop::ui {

using store::ElementKind;
using store::TableId;
using store::TElement;

namespace {

// The English text of a command, menu, tool bar or panel, shown again in
// the current language when it changes.
constexpr const char* kSourceText = "sourceText";

QMenu* SubMenu(QMenu* parent, const char* caption) {
    // The English caption is kept on the menu's action, so Retranslate can translate the title
    // again when the language changes.
    QMenu* m = parent->addMenu(MainWindow::tr(caption));
    m->menuAction()->setProperty(kSourceText, caption);
    return m;
}

QString Q(const std::string& s) { return QString::fromStdString(s); }

bool IsCaptureAddress(const QString& a) {
    for (const char* scheme : {"http://", "https://", "ftp://", "file://"}) {
        if (a.startsWith(QLatin1String(scheme), Qt::CaseInsensitive)) return true;
    }
    return false;
}

}  // namespace

QString DataFolderFromArguments(const QStringList& arguments) {
    // Index 0 is the program itself. The first "--data DIR" or "--data=DIR" wins. mid(7) drops the
    // seven characters of "--data=", and a "--data" with nothing after it is passed over.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        if (arguments[i] == QLatin1String("--data") && i + 1 < arguments.size()) {
            return arguments[i + 1];
        }
        if (arguments[i].startsWith(QLatin1String("--data="))) return arguments[i].mid(7);
    }
    return QString();
}

QString ElementFromArguments(const QStringList& arguments) {
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        // Built like the data folder's search: the first "--open ID" or "--open=ID" wins, and
        // mid(7) drops "--open=".
        if (arguments[i] == QLatin1String("--open") && i + 1 < arguments.size()) return arguments[i + 1];
        if (arguments[i].startsWith(QLatin1String("--open="))) return arguments[i].mid(7);
    }
    return QString();
}

QStringList AddressesFromArguments(const QStringList& arguments) {
    QStringList out;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        // The value after a spaced "--data" or "--open" is skipped, so a folder or element given
        // there is not taken for an address. A "--data=..." argument can't pass IsCaptureAddress.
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

// The default answer is not used. kYesNoCancel adds Cancel to Yes and No, kOkCancel shows Ok and
// Cancel, and any other set shows Yes and No. Yes and Ok both answer kYes, No answers kNo, and
// anything else answers kCancel.
Answer MessageBoxUserInterface::AskUser(const std::string& text, Buttons buttons, Answer) {
    QMessageBox::StandardButtons set = QMessageBox::Yes | QMessageBox::No;
    if (buttons == Buttons::kOkCancel) set = QMessageBox::Ok | QMessageBox::Cancel;
    if (buttons == Buttons::kYesNoCancel) set |= QMessageBox::Cancel;
    auto answer = QMessageBox::question(parent_, QStringLiteral("Quillop"),
                                        QString::fromStdString(text), set);
    if (answer == QMessageBox::Yes || answer == QMessageBox::Ok) return Answer::kYes;
    return answer == QMessageBox::No ? Answer::kNo : Answer::kCancel;
}

MainWindow::MainWindow(QWidget* parent, UserInterface* ui)
    : QMainWindow(parent), message_boxes_(this), ui_(ui != nullptr ? ui : &message_boxes_) {
    setWindowTitle(QStringLiteral("Quillop"));
    setObjectName(QStringLiteral("MainWindow"));
    setDockOptions(QMainWindow::AnimatedDocks | QMainWindow::AllowNestedDocks);
    mdi_ = new QMdiArea(this);
    mdi_->setObjectName(QStringLiteral("Views"));
    setCentralWidget(mdi_);
    resize(1000, 700);
}

MainWindow::~MainWindow() { Teardown(); }

// app_ is reset at the end, so a second call returns at once; closeEvent tears down, and the
// destructor calls it again.
void MainWindow::Teardown() {
    if (!app_) return;
    DropViews();
    app_->Close();
    app_.reset();
}

void MainWindow::DropViews() {
    // Stopped first, so no queued refresh of the alarms list reads the tables while they are torn
    // down or, in Pack, packed.
    alarms_timer_.stop();
    // The search under way reports to the Results panel: it stops first.
    if (app_->started()) app_->searches().StopInteractive();
    delete results_dock_;
    delete black_list_;
    // Both timers call UpdateConnectionPanels, which shows and hides the strip's action; they stop
    // before that action is deleted below.
    panels_timer_.stop();
    activity_timer_.stop();
    delete strip_action_;  // with the strip it holds
    strip_action_ = nullptr;
    // strip_ belongs to the deleted action's widget; only the pointer is cleared.
    strip_ = nullptr;
    // The lists and windows observe the application: they go first, and
    // nothing it calls back reaches this window any more.
    delete downloads_sub_;
    delete document_sub_;
    delete home_sub_;
    delete image_sub_;
    delete content_sub_;
    // The information views save what they hold before their sub-windows delete them.
    if (info_ != nullptr) info_->SaveNow();
    delete info_sub_;
    if (attached_ != nullptr) attached_->info()->SaveNow();
    delete attached_sub_;
    // The profile goes after the pages that use it.
    delete cookies_;
    cookies_ = nullptr;
    delete auto_printer_;
    auto_printer_ = nullptr;
    delete scheme_handler_;
    scheme_handler_ = nullptr;
    delete profile_;
    profile_ = nullptr;
    // The application's callbacks are emptied so nothing it calls reaches this window. The
    // download callbacks exist only once StartWindows has run.
    if (app_->started()) {
        app_->on_agents_changed = nullptr;
        app_->on_connection_tick = nullptr;
        app_->alarms().on_alarm = nullptr;
        if (windows_started_) {
            app_->downloads().on_finished = nullptr;
            app_->downloads().control().on_session_end = nullptr;
        }
    }
    // The tree view goes before the model it shows.
    delete tree_;
    tree_ = nullptr;
    delete model_;
    model_ = nullptr;
    delete address_box_;
    address_box_ = nullptr;
    // Every command now has nothing to work on.
    for (QAction* a : std::as_const(commands_)) a->setEnabled(false);
    // With actions_ gone, RefreshCommandStates returns at once, so a menu opened later changes
    // nothing.
    actions_.reset();
}

void MainWindow::SaveState() {
    // Nothing is saved before the start or while a progress window runs, as during packing.
    if (!app_ || !app_->started() || upkeep::ProgressWindow::Running()) return;
    SavePlacement();
    if (address_box_ != nullptr) address_box_->SaveHistory();
    app_->store().SaveSettings();
}

void MainWindow::Activate() {
    ShowTray(false);
    show();
    // Clears only the minimised flag, so a maximised window comes back maximised.
    setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    raise();
    activateWindow();
}

void MainWindow::TakeArguments(const QStringList& arguments) {
    // Addresses from the arguments are added at the root (parent 0) and start a session; the
    // element to open waits until the windows are up.
    if (!app_ || !app_->started() || tree_ == nullptr) return;
    const QStringList addresses = AddressesFromArguments(arguments);
    if (!addresses.isEmpty()) AddAddresses(addresses, 0);
    const QString open = ElementFromArguments(arguments);
    // Checked again because AddAddresses can show a message box, and its event loop can close the
    // window, which resets app_.
    if (open.isEmpty() || !app_) return;
    // Opened once the windows are up.
    pending_open_ = open;
    if (windows_started_) OpenPending();
}

void MainWindow::OpenPending() {
    if (pending_open_.isEmpty() || !app_) return;
    const QString id = pending_open_;
    // Cleared before resolving, so an id that can't be resolved is reported once and not tried
    // again.
    pending_open_.clear();
    auto recno = store::ResolveElement(app_->store(), id.toStdString());
    if (!recno.ok()) {
        ui_->ShowInfo(recno.status().message());
        return;
    }
    Select(*recno);
    ShowDocument();
}

QString MainWindow::OpenStore(const QString& data_dir, SecretStore* secrets) {
    // The empty string is the answer for success; otherwise the answer is the error's message. A
    // "--data" folder from the arguments overrides the system's choices.
    store::DataFolderCandidates where = store::SystemDataFolderCandidates();
    if (!data_dir.isEmpty()) where.override_dir = data_dir.toStdString();
    auto dir = store::ChooseDataFolder(*DefaultFileSystem(), where);
    if (!dir.ok()) return QString::fromStdString(dir.status().message());
    // Read before Start, which opens the store in that folder.
    first_run_ = options::IsFirstRun(*dir + kSettingsFileName);
    auto app = std::make_unique<Application>(*ui_, secrets);
    app->set_download_on_opening(true);
    Status s = app->Start(*dir);
    if (!s.ok()) return QString::fromStdString(s.message());
    // The language kept in the settings, else the system's when there is a
    // table for it; before any window text is made.
    IniFile& settings = app->store().settings_file();
    std::string damaged;
    ChooseLanguage(settings, *dir, StartLanguage(settings, *dir, QLocale::system().name().toStdString()), &damaged);
    if (!damaged.empty()) ui_->ShowInfo(tr("The language file %1 is damaged: Quillop speaks English.").arg(Q(damaged)).toStdString());
    data_dir_ = *dir;
    // app_ is set only once the start has succeeded, so a failed start leaves nothing for Teardown
    // to close.
    app_ = std::move(app);
    // ElementActions comes first: the address box made in BuildToolBars and the tree's commands
    // use it.
    actions_ = std::make_unique<ElementActions>(*app_);
    // BuildPanels makes tree_ and model_, which BuildMenus uses for the tree's pop-up;
    // BuildToolBars finds commands that BuildMenus made; RestorePlacement checks commands and
    // hides the results panel.
    BuildPanels();
    BuildMenus();
    BuildToolBars();
    BuildStatusBar();
    RestorePlacement();
    // The rest of the start-up runs once the event loop is idle.
    QTimer::singleShot(0, this, [this] { StartWindows(); });
    return QString();
}

void MainWindow::StartWindows() {
    if (!app_) return;
    // Set first: from here on, TakeArguments opens its element at once instead of leaving it for
    // OpenPending.
    windows_started_ = true;
    // A first run asks how the machine is connected before anything is
    // downloaded.
    if (first_run_ && start_assistants_) ConnectionAssistant();
    // closeEvent refuses to close until this first pass is done.
    app_->FirstIdlePass();
    // A new store gets the agent every store starts with.
    if (app_->store().agents().entries().empty()) {
        app_->store().agents().CreateAgentRecord(Msg("@DefaultAgentName"), {});
    }
    // The proxies start before the stored-document scheme handler below is built on them.
    app_->StartProxies();
    // One page-engine profile for the store, off the record; its stored-
    // document schemes answer from the store.
    profile_ = new QWebEngineProfile(this);
    // The cache folder is in the data folder, but the HTTP cache itself stays in memory.
    profile_->setCachePath(QString::fromStdString(data_dir_ + "BrowserCache"));
    profile_->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
    scheme_handler_ = new viewing::ui::StoredSchemeHandler(app_->proxies(), this);
    scheme_handler_->InstallOn(profile_);
    // The browser's cookies and the captures' are the same.
    cookies_ = new viewing::ui::CookieBridge(profile_->cookieStore(), app_->downloads().loop(), this);
    // Documents that ask to be printed when they change.
    auto_printer_ = new viewing::ui::AutoPrinter(*app_, profile_, [this] { return printer(); }, this);
    // A printed or failed document is named in the status bar for 8 s; the name stays empty when
    // the record can no longer be read.
    auto_printer_->on_printed = [this](uint32_t recno, bool printed) {
        TElement e(app_->store(), TableId::kMain);
        const QString name = e.SetRecNo(recno) ? Q(e.GetName()).trimmed() : QString();
        statusBar()->showMessage(printed ? tr("Printed: %1").arg(name) : tr("Could not print: %1").arg(name), 8000);
    };
    // Any change to the agents makes the tree read them again; the flag passed in is not used.
    app_->on_agents_changed = [this](bool) {
        if (model_) model_->SyncAgents();
    };
    // The first reading of the agents, then the root's children are loaded and shown open.
    model_->SyncAgents();
    const QModelIndex root = model_->index(0, 0);
    if (model_->canFetchMore(root)) model_->fetchMore(root);
    tree_->expand(root);
    // The first agent is the current element to begin with.
    const QModelIndex first = model_->index(0, 0, model_->index(0, 0));
    // With no agent under the root, the root itself (record 1) is selected.
    Select(first.isValid() ? model_->RecnoOf(first) : 1);
    tree_->setFocus();
    app_->alarms().on_alarm = [this](const std::string& title, const std::string& text) { OnAlarm(title, text); };
    RefreshAlarms();
    capture::ConnectionControl& control = app_->downloads().control();
    // The end of a session updates the status panels and the activity display.
    control.on_session_end = [this] { UpdateConnectionPanels(); };
    // Results come by the hundred a second: the panels follow a few times
    // a second.
    panels_timer_.setSingleShot(true);
    // Single shot and not restarted while it runs: the first finished transfer starts 250 ms, and
    // the rest finish inside it. For example, 100 results in one second give about four updates.
    panels_timer_.setInterval(250);
    connect(&panels_timer_, &QTimer::timeout, this, &MainWindow::UpdateConnectionPanels);
    app_->downloads().on_finished = [this](const capture::FetchOutcome&, const std::string&) {
        if (!panels_timer_.isActive()) panels_timer_.start();
        // Each finished transfer may have set cookies, so the bridge is told to compare the jars
        // again.
        if (cookies_ != nullptr) cookies_->JarMayHaveChanged();
    };
    app_->on_connection_tick = [this] { UpdateConnectionPanels(); };
    // The activity follows the session between results too.
    activity_timer_.setInterval(1000);
    connect(&activity_timer_, &QTimer::timeout, this, &MainWindow::UpdateConnectionPanels);
    activity_timer_.start();
    // A session already running at start-up opens the downloads window.
    if (app_->downloads().manager().running_session()) ShowDownloads();
    RefreshCommandStates();
    UpdateConnectionPanels();
    OpenPending();
    // The site capture assistant greets each start while the user wants
    // it (its first page has the box that stops it).
    if (start_assistants_ && app_->store().settings_file().GetBool("Confirmations", "StartWithAssistant", true)) {
        // Queued, so the assistant's dialog opens after StartWindows has returned.
        QTimer::singleShot(0, this, [this] { CaptureNewSite(); });
    }
}

// --- building ------------------------------------------------------------

QAction* MainWindow::Add(QMenu* menu, const char* name, const char* caption, const QKeySequence& keys,
                         void (MainWindow::*slot)()) {
    // The English caption is kept in sourceText for Retranslate. The object name is the command's
    // key in commands_, so a second Add with the same name takes the entry over.
    auto* action = new QAction(tr(caption), this);
    action->setProperty(kSourceText, caption);
    action->setObjectName(QString::fromLatin1(name));
    if (!keys.isEmpty()) action->setShortcut(keys);
    // A null slot makes an action that triggers nothing; the later commands and some tool bar
    // styles are made like this.
    if (slot != nullptr) connect(action, &QAction::triggered, this, slot);
    if (menu != nullptr) menu->addAction(action);
    addAction(action);  // the keys work wherever the focus is in the window
    commands_.insert(action->objectName(), action);
    return action;
}

// A name that is not there gives a null menu.
QMenu* MainWindow::menu_of(const QString& name) const { return menus_.value(name); }

void MainWindow::BuildMenus() {
    auto menu = [this](const char* name, const char* caption) {
        QMenu* m = menuBar()->addMenu(tr(caption));
        m->menuAction()->setProperty(kSourceText, caption);
        m->setObjectName(QString::fromLatin1(name));
        menus_.insert(m->objectName(), m);
        // Each top-level menu brings its commands' states up to date just before it opens.
        connect(m, &QMenu::aboutToShow, this, &MainWindow::RefreshCommandStates);
        return m;
    };
    // Commands whose windows come with later work are shown, disabled.
    auto later = [this](QMenu* m, const char* name, const char* caption, const QKeySequence& keys = {}) {
        QAction* a = Add(m, name, caption, keys, nullptr);
        a->setEnabled(false);
        // The "later" property marks these disabled commands; they have no slot.
        a->setProperty("later", true);
        return a;
    };
    using K = QKeySequence;

    QMenu* file = menu("MenuFile", QT_TR_NOOP("&File"));
    // CaptureNewSite takes an address, so the command reaches it through a lambda that passes
    // none.
    connect(Add(file, "MenuNouveauSite", QT_TR_NOOP("Capture new site..."), nullptr), &QAction::triggered, this,
            [this] { CaptureNewSite(); });
    Add(file, "MenuNouvelleAdresse", QT_TR_NOOP("New address..."), K(Qt::Key_Insert), &MainWindow::NewAddress);
    Add(file, "PopupNouveauRepertoire", QT_TR_NOOP("New folder"), &MainWindow::NewFolder);
    Add(file, "MenuNouvelAgent", QT_TR_NOOP("New agent..."), &MainWindow::NewAgent);
    Add(file, "MenuOuvrirAgent", QT_TR_NOOP("Open agent..."), K(Qt::CTRL | Qt::Key_O), &MainWindow::OpenAgent);
    Add(file, "MenuOuvrirTousAgents", QT_TR_NOOP("Open all agents"), &MainWindow::OpenAllAgents);
    Add(file, "MenuFermerAgent", QT_TR_NOOP("Close agent"), K(Qt::CTRL | Qt::SHIFT | Qt::Key_O), &MainWindow::CloseAgent);
    Add(file, "MenuFermerTousAgents", QT_TR_NOOP("Close all agents"), &MainWindow::CloseAllAgents);
    Add(file, "MenuReconstruire", QT_TR_NOOP("Rebuild server structure..."), &MainWindow::RebuildServerStructure);
    file->addSeparator();
    Add(file, "PopupSauverSous", QT_TR_NOOP("Save as..."), K(Qt::CTRL | Qt::Key_S), &MainWindow::SaveAs);
    Add(file, "MenuExport", QT_TR_NOOP("Export..."), K(Qt::CTRL | Qt::Key_E), &MainWindow::ExportHtml);
    later(file, "MenuDefilement", QT_TR_NOOP("Slideshow..."));
    file->addSeparator();
    Add(file, "MenuMiseEnPage", QT_TR_NOOP("Print page layout..."), &MainWindow::PageSetup);
    Add(file, "MenuApercu", QT_TR_NOOP("Print preview"), &MainWindow::PrintPreview);
    Add(file, "MenuImprimer", QT_TR_NOOP("Print..."), K(Qt::CTRL | Qt::Key_P), &MainWindow::Print);
    file->addSeparator();
    Add(file, "MenuImportFavoris", QT_TR_NOOP("Import IE's favorites..."), &MainWindow::ImportFavorites);
    Add(file, "MenuImportFerrix", QT_TR_NOOP("Import from Ferrix/Nettrapper..."), &MainWindow::ImportOlderAgents);
    file->addSeparator();
    Add(file, "MenuPreferences", QT_TR_NOOP("Preferences..."), &MainWindow::ShowPreferences);
    Add(file, "MenuConnexion", QT_TR_NOOP("Choose connection..."), &MainWindow::ChooseConnection);
    Add(file, "MenuCompactage", QT_TR_NOOP("Packing..."), &MainWindow::PackStore);
    Add(file, "MenuSauvegarde", QT_TR_NOOP("Backup and restore..."), &MainWindow::BackupRestore);
    QAction* expert = Add(file, "MenuExpertMode", QT_TR_NOOP("Expert mode"), &MainWindow::ToggleExpertMode);
    expert->setCheckable(true);
    QMenu* language = SubMenu(file, QT_TR_NOOP("Language"));
    language->setObjectName(QStringLiteral("MenuLanguage"));
    // The languages built in and those of the data folder, read each time
    // the menu opens; the one in use is checked.
    auto* languages = new QActionGroup(language);
    // The menu is cleared and filled again each time it opens. clear() deletes the actions it made
    // last time, and each deleted action leaves the group.
    connect(language, &QMenu::aboutToShow, this, [this, language, languages] {
        language->clear();
        QActionGroup* group = languages;
        for (const LanguageChoice& l : AvailableLanguages(data_dir_)) {
            QAction* a = language->addAction(QString::fromStdString(l.caption));
            a->setObjectName(QStringLiteral("MenuLanguage_") + QString::fromStdString(l.code));
            a->setCheckable(true);
            // The language in use gets the check; the group keeps only one checked.
            a->setChecked(l.code == CurrentLanguage());
            group->addAction(a);
            // The code is copied, so the lambda keeps its own after the list of choices is gone.
            const std::string code = l.code;
            connect(a, &QAction::triggered, this, [this, code] { SwitchLanguage(code); });
        }
    });
    file->addSeparator();
    Add(file, "MenuQuitter", QT_TR_NOOP("Exit"), K(Qt::CTRL | Qt::Key_Q), &MainWindow::Exit);

    QMenu* edit = menu("MenuEdit", QT_TR_NOOP("&Edit"));
    Add(edit, "MenuSelectAll", QT_TR_NOOP("Select all"), K(Qt::CTRL | Qt::Key_A), &MainWindow::SelectAll);
    Add(edit, "PopupCopierURL", QT_TR_NOOP("Copy URL to clipboard"), K(Qt::CTRL | Qt::Key_B), &MainWindow::CopyUrl);
    later(edit, "MenuCopier", QT_TR_NOOP("Copy"), K(Qt::CTRL | Qt::Key_C));
    Add(edit, "MenuAddToBlackList", QT_TR_NOOP("Add to black list..."), &MainWindow::AddToBlackList);
    Add(edit, "PopupMenuRenommer", QT_TR_NOOP("Rename"), K(Qt::Key_F2), &MainWindow::Rename);
    Add(edit, "PopupSupprimer", QT_TR_NOOP("Delete"), K(Qt::Key_Delete), &MainWindow::Delete);
    Add(edit, "PopupActivate", QT_TR_NOOP("Activate"), K(Qt::CTRL | Qt::Key_Space), &MainWindow::Activate_);
    QAction* refresh = Add(edit, "PopupRafraichir", QT_TR_NOOP("Refresh"), K(Qt::Key_F5), &MainWindow::Refresh);
    // Replaces the one key given by Add: F5 and Shift+F5 both refresh.
    refresh->setShortcuts({K(Qt::Key_F5), K(Qt::SHIFT | Qt::Key_F5)});
    QMenu* mark = SubMenu(edit, QT_TR_NOOP("Mark as"));
    mark->setObjectName(QStringLiteral("MenuMarkAs"));
    Add(mark, "PopupLu", QT_TR_NOOP("Read"), K(Qt::CTRL | Qt::SHIFT | Qt::Key_R), &MainWindow::MarkRead);
    Add(mark, "PopupNonLu", QT_TR_NOOP("Not read"), K(Qt::CTRL | Qt::Key_R), &MainWindow::MarkNotRead);
    Add(edit, "MenuEditerNotes", QT_TR_NOOP("Edit notes..."), K(Qt::CTRL | Qt::Key_N), &MainWindow::EditNotes);
    Add(edit, "PopupProprietes", QT_TR_NOOP("Properties..."), K(Qt::ALT | Qt::Key_Return), &MainWindow::ShowProperties);
    // Grouped properties runs the same slot as Properties; ShowProperties merges whatever targets
    // it is given.
    Add(edit, "PopupProprietesGroupees", QT_TR_NOOP("Grouped properties..."), K(Qt::ALT | Qt::SHIFT | Qt::Key_Return),
        &MainWindow::ShowProperties);
    Add(edit, "MenuRecherche", QT_TR_NOOP("Search..."), K(Qt::Key_F3), &MainWindow::Search);

    QMenu* connection = menu("MenuConnection", QT_TR_NOOP("&Connection"));
    Add(connection, "MenuDemarrer", QT_TR_NOOP("Start downloading"), K(Qt::Key_F9), &MainWindow::StartDownloading);
    Add(connection, "MenuStop", QT_TR_NOOP("Don't start new downloads"), &MainWindow::ToggleStop)->setCheckable(true);
    Add(connection, "MenuRaccrocher", QT_TR_NOOP("Hang up now"), &MainWindow::HangUpNow);
    connection->addSeparator();
    Add(connection, "MenuDownloadOnOpening", QT_TR_NOOP("Download on opening"), &MainWindow::ToggleDownloadOnOpening)
        ->setCheckable(true);
    Add(connection, "MenuStayReady", QT_TR_NOOP("Stay ready to download"), &MainWindow::ToggleStayReady)->setCheckable(true);
    Add(connection, "MenuHangUpWhenFinished", QT_TR_NOOP("Hang up once finished"), &MainWindow::ToggleHangUpWhenFinished)
        ->setCheckable(true);

    QMenu* view = menu("MenuView", QT_TR_NOOP("&View"));
    Add(view, "MenuDownloads", QT_TR_NOOP("Downloads"), &MainWindow::ShowDownloads);
    Add(view, "MenuAlarms", QT_TR_NOOP("Alarms"), &MainWindow::ShowAlarms);
    Add(view, "MenuBlackList", QT_TR_NOOP("Black list"), &MainWindow::ShowBlackList);
    Add(view, "MenuCorbeille", QT_TR_NOOP("Recycle bin"), &MainWindow::ShowRecycleBin);
    view->addSeparator();
    Add(view, "MenuVueDocument", QT_TR_NOOP("Document view"), K(Qt::Key_F6), &MainWindow::ShowDocument);
    Add(view, "MenuVueContenu", QT_TR_NOOP("Content view"), K(Qt::Key_F7), &MainWindow::ShowContent);
    Add(view, "MenuVueAttaches", QT_TR_NOOP("Attached files"), K(Qt::CTRL | Qt::Key_F7), &MainWindow::ShowAttached);
    Add(view, "MenuVueInfos", QT_TR_NOOP("Information view"), K(Qt::Key_F8), &MainWindow::ShowInformation);
    later(view, "MenuVersions", QT_TR_NOOP("Versions"));
    Add(view, "MenuSurlignage", QT_TR_NOOP("Highlighting mode"), K(Qt::Key_F10), &MainWindow::ToggleHighlighting)
        ->setCheckable(true);
    QMenu* look = SubMenu(view, QT_TR_NOOP("Change Quillop's look"));
    look->setObjectName(QStringLiteral("MenuLook"));
    auto* looks = new QActionGroup(this);
    // Six looks, numbered 0 to 5 in caption order. Their object names MenuLook0 to MenuLook5 let
    // ApplyLook check the one in use. They are put in commands_ but not added to the window, since
    // they have no keys.
    int index = 0;
    for (const char* theme : {QT_TR_NOOP("Modern"), QT_TR_NOOP("Emphasized"), QT_TR_NOOP("Minded"),
                              QT_TR_NOOP("Stripes"), QT_TR_NOOP("Bright"), QT_TR_NOOP("Colored")}) {
        QAction* a = look->addAction(tr(theme));
        a->setProperty(kSourceText, theme);
        a->setObjectName(QStringLiteral("MenuLook%1").arg(index));
        a->setCheckable(true);
        looks->addAction(a);
        connect(a, &QAction::triggered, this, [this, index] { ApplyLook(index); });
        commands_.insert(a->objectName(), a);
        ++index;
    }
    // Look 0 is checked to begin with; RestorePlacement then applies a saved look.
    looks->actions().first()->setChecked(true);
    QMenu* bars = SubMenu(view, QT_TR_NOOP("Tool bars"));
    bars->setObjectName(QStringLiteral("MenuToolBars"));
    auto* styles = new QActionGroup(this);
    // The order matches ToolBarText's styles: 0 text beside, 1 text under, 2 icons only.
    const char* const kStyleNames[] = {"MenuToolBarRight", "MenuToolBarUnder", "MenuToolBarNoText"};
    const char* const kStyleCaptions[] = {QT_TR_NOOP("Text on right"), QT_TR_NOOP("Text under"),
                                          QT_TR_NOOP("Without text")};
    for (int i = 0; i < 3; ++i) {
        QAction* a = Add(bars, kStyleNames[i], kStyleCaptions[i], nullptr);
        a->setCheckable(true);
        styles->addAction(a);
        connect(a, &QAction::triggered, this, [this, i] { ToolBarText(i); });
    }
    // These two are checked and tied to their bars in BuildToolBars, once the bars exist.
    Add(bars, "MenuToolBarGestion", QT_TR_NOOP("Management"), nullptr)->setCheckable(true);
    Add(bars, "MenuToolBarResize", QT_TR_NOOP("Enlarge/reduce"), nullptr)->setCheckable(true);
    QAction* full = Add(view, "MenuCacherArborescence", QT_TR_NOOP("Full screen"), K(Qt::CTRL | Qt::Key_H),
                        &MainWindow::ToggleFullScreen);
    full->setCheckable(true);
    Add(view, "PopupVoirDansBrowserExterne", QT_TR_NOOP("Open in associated program"), K(Qt::Key_F12),
        &MainWindow::OpenExternal);
    Add(view, "PopupVoirSource", QT_TR_NOOP("Source"), K(Qt::CTRL | Qt::Key_U), &MainWindow::ViewSource);
    Add(view, "MenuDevelopper", QT_TR_NOOP("Expand tree structure"), &MainWindow::ExpandTree);
    Add(view, "MenuEnvelopper", QT_TR_NOOP("Collapse tree structure"), &MainWindow::CollapseTree);
    QAction* next = Add(view, "MenuProchaineAdresseNonLue", QT_TR_NOOP("Next unread address"), K(Qt::CTRL | Qt::Key_W),
                        &MainWindow::NextUnread);
    // Ctrl+W and Ctrl+Return both go to the next unread address.
    next->setShortcuts({K(Qt::CTRL | Qt::Key_W), K(Qt::CTRL | Qt::Key_Return)});
    Add(view, "MenuProchaineAdresseJamaisLue", QT_TR_NOOP("Next address never read"), K(Qt::CTRL | Qt::Key_X),
        &MainWindow::NextNeverRead);

    QMenu* window = menu("MenuWindow", QT_TR_NOOP("&Window"));
    Add(window, "MenuFenetreCascade", QT_TR_NOOP("Cascade"), &MainWindow::Cascade);
    QAction* tile = Add(window, "MenuFenetreMosaiqueHor", QT_TR_NOOP("Tile horizontally"), K(Qt::CTRL | Qt::Key_G),
                        &MainWindow::TileHorizontally);
    // Ctrl+G and Shift+F4 both tile.
    tile->setShortcuts({K(Qt::CTRL | Qt::Key_G), K(Qt::SHIFT | Qt::Key_F4)});
    Add(window, "MenuFenetreMosaiqueVer", QT_TR_NOOP("Tile vertically"), &MainWindow::TileVertically);
    connect(window, &QMenu::aboutToShow, this, [this, window] {
        // One entry per open view, after the three commands.
        const QList<QAction*> all = window->actions();
        // Everything after the first three actions goes, the separator included, and is deleted
        // once control is back in the event loop.
        for (qsizetype i = 3; i < all.size(); ++i) {
            window->removeAction(all[i]);
            all[i]->deleteLater();
        }
        if (!mdi_->subWindowList().isEmpty()) window->addSeparator();
        for (QMdiSubWindow* sub : mdi_->subWindowList()) {
            // The entries are rebuilt at each opening, so each one names a view that is open at
            // that time.
            window->addAction(sub->windowTitle(), this, [this, sub] { mdi_->setActiveSubWindow(sub); });
        }
    });

    QMenu* help = menu("MenuHelp", QT_TR_NOOP("&Help"));
    // The index and search entries open the help summary too.
    Add(help, "MenuAideSommaire", QT_TR_NOOP("Help summary"), K(Qt::Key_F1), &MainWindow::HelpSummary);
    Add(help, "MenuAideIndex", QT_TR_NOOP("Help index"), &MainWindow::HelpSummary);
    Add(help, "MenuAideRecherche", QT_TR_NOOP("Search in help"), &MainWindow::HelpSummary);
    Add(help, "MenuAbout", QT_TR_NOOP("About..."), &MainWindow::About);

    // Keys without a menu entry.
    Add(nullptr, "KeySelectNext", QT_TR_NOOP("Next element"), K(Qt::CTRL | Qt::Key_D), &MainWindow::SelectNext);
    Add(nullptr, "KeySelectPrevious", QT_TR_NOOP("Previous element"), K(Qt::CTRL | Qt::Key_Z), &MainWindow::SelectPrevious);
    Add(nullptr, "KeyBack", QT_TR_NOOP("Back"), K(Qt::ALT | Qt::Key_Left), &MainWindow::HistoryBack);
    Add(nullptr, "KeyNext", QT_TR_NOOP("Next"), K(Qt::ALT | Qt::Key_Right), &MainWindow::HistoryNext);
    Add(nullptr, "KeyCloseView", QT_TR_NOOP("Close the view"), K(Qt::CTRL | Qt::Key_F4), &MainWindow::CloseFirstView);
    Add(nullptr, "KeyMaximiseView", QT_TR_NOOP("Maximise the view"), K(Qt::CTRL | Qt::Key_M), &MainWindow::MaximiseFirstView);
    Add(nullptr, "KeyBackspace", QT_TR_NOOP("Back"), K(Qt::Key_Backspace), &MainWindow::HistoryBack);
    // Three keys for the same command, so one of them can be typed on each keyboard layout.
    Add(nullptr, "KeySwitchFocus", QT_TR_NOOP("Switch between the tree and the view"), K(Qt::CTRL | Qt::Key_QuoteLeft),
        &MainWindow::SwitchFocus)
        ->setShortcuts({K(Qt::CTRL | Qt::Key_QuoteLeft), K(Qt::CTRL | Qt::Key_Apostrophe),
                        K(Qt::CTRL | Qt::Key_twosuperior)});
    Add(nullptr, "KeyPopup", QT_TR_NOOP("Commands of the selection"), K(Qt::SHIFT | Qt::Key_Return), &MainWindow::PopupAtCentre);

    // The pop-up menu of the tree: the element commands.
    tree_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(tree_, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        const QModelIndex i = tree_->indexAt(at);
        // No pop-up for empty space, the root or a row without a record.
        if (!i.isValid() || model_->RecnoOf(i) <= 1) return;
        // A row outside the selection becomes the current one, so the pop-up acts on it; a row
        // inside a selection keeps all of the selection.
        if (!tree_->selectionModel()->isSelected(i)) tree_->setCurrentIndex(i);
        ShowPopup(tree_->viewport()->mapToGlobal(at));
    });
}

void MainWindow::FillPopup(QMenu* popup) {
    // The same QActions as the menus, enabled first, so the pop-up shares their states, keys and
    // captions.
    RefreshCommandStates();
    const Target target = CommandTarget();
    const MenuState m = actions_->MenuFor(target);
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
        // The versions are those of the first target, which is taken as a main-table record.
        FillVersions(versions, static_cast<uint32_t>(target.front()));
    }
    add("PopupVoirSource", m.source);
    add("PopupSauverSous", m.save_as);
    if (m.mark_as) {
        QMenu* mark = popup->addMenu(tr("Mark as"));
        // The two commands inside the "Mark as" submenu.
        mark->addAction(command("PopupLu"));
        mark->addAction(command("PopupNonLu"));
    }
    add("MenuEditerNotes", m.edit_notes);
    add("PopupProprietesGroupees", m.grouped_properties);
}

void MainWindow::ShowPopup(const QPoint& at) {
    // An empty target gets no pop-up.
    if (CommandTarget().empty()) return;
    QMenu popup(this);
    popup.setObjectName(QStringLiteral("PopupMenuTree"));
    FillPopup(&popup);
    // The menu lives on the stack: exec runs until a choice or a dismissal, and the menu goes when
    // the function returns.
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
    // The delete entry asks for version 1 of the element; a failure is reported.
    menu->addAction(Q(Msg("@PopupDeleteSelectedVersion")), this, [this, recno] {
        const Status s = actions_->DeleteVersion(static_cast<int32_t>(recno), 1);
        if (!s.ok()) ui_->ShowInfo(s.message());
    });
}

void MainWindow::BuildToolBars() {
    auto bar = [this](const char* name, const char* caption) {
        QToolBar* b = addToolBar(tr(caption));
        b->setProperty(kSourceText, caption);
        b->setObjectName(QString::fromLatin1(name));
        return b;
    };
    data_bar_ = bar("ToolbarData", QT_TR_NOOP("Management"));
    // The command's own icon is kept; a theme icon is given only when it has none. A name with no
    // command adds no button.
    auto button = [this](QToolBar* b, const char* command_name, const char* icon) {
        QAction* a = command(QString::fromLatin1(command_name));
        if (a == nullptr) return;
        if (a->icon().isNull()) a->setIcon(QIcon::fromTheme(QString::fromLatin1(icon)));
        b->addAction(a);
    };
    if (QAction* assistant = command(QStringLiteral("MenuNouveauSite"))) {
        // The tool bar button triggers the capture command and shows that command's caption as its
        // tool tip.
        QAction* a = data_bar_->addAction(QIcon::fromTheme(QStringLiteral("list-add")), tr("Assistant"), assistant,
                                          &QAction::trigger);
        a->setProperty(kSourceText, QT_TR_NOOP("Assistant"));
        a->setObjectName(QStringLiteral("TBItemAssistant"));
        a->setToolTip(assistant->text());
    }
    button(data_bar_, "MenuNouvelleAdresse", "document-new");
    button(data_bar_, "PopupNouveauRepertoire", "folder-new");
    button(data_bar_, "MenuDemarrer", "media-playback-start");
    button(data_bar_, "MenuStop", "media-playback-stop");
    button(data_bar_, "PopupRafraichir", "view-refresh");
    button(data_bar_, "PopupSupprimer", "edit-delete");
    // Only the bars in text_bars_ follow the text style chosen by ToolBarText.
    text_bars_ << data_bar_;

    QToolBar* navigation = bar("ToolbarNavigation", QT_TR_NOOP("Navigation"));
    // Home selects the root (record 1); the tree's current-change handler then shows the home
    // page.
    QAction* home = navigation->addAction(QIcon::fromTheme("go-home"), tr("   Home   "), this, [this] { Select(1); });
    home->setProperty(kSourceText, QT_TR_NOOP("   Home   "));
    home->setObjectName(QStringLiteral("TBItemHome"));
    QAction* up = navigation->addAction(QIcon::fromTheme("go-up"), tr("  Parent  "), this, [this] {
        // At the root the parent index is invalid and nothing changes.
        const QModelIndex p = tree_->currentIndex().parent();
        if (p.isValid()) Select(model_->RecnoOf(p));
    });
    up->setProperty(kSourceText, QT_TR_NOOP("  Parent  "));
    up->setObjectName(QStringLiteral("TBItemParent"));
    button(navigation, "KeyBack", "go-previous");
    button(navigation, "KeyNext", "go-next");
    QAction* unread = navigation->addAction(QIcon::fromTheme("mail-unread"), tr("Not read"), this,
                                            &MainWindow::NextUnread);
    unread->setProperty(kSourceText, QT_TR_NOOP("Not read"));
    unread->setObjectName(QStringLiteral("TBItemNotRead"));
    text_bars_ << navigation;

    // The address bar starts a new row of tool bars.
    addToolBarBreak();
    QToolBar* url = bar("ToolWindowCombo", QT_TR_NOOP("URL"));
    url->addWidget(new QLabel(tr("URL") + ' ', url));
    address_box_ = new AddressBox(*actions_, app_->store(), url);
    url->addWidget(address_box_);
    connect(address_box_, &AddressBox::GoTo, this, [this](uint32_t recno) {
        TElement e(app_->store(), TableId::kMain);
        if (!e.SetRecNo(recno)) return;
        // An element in a closed agent can be reached only by opening that agent. The user is
        // asked first, with No as the default, and a refusal leaves the selection as it was.
        const std::string agent = e.GetAgentPath();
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
        QTimer::singleShot(0, this, [this, text] { CaptureNewSite(text); });
    });
    connect(address_box_, &AddressBox::Escaped, this, [this] {
        // Escape puts back the text of the current tree row, or empties the box when there is
        // none.
        const QModelIndex at = tree_->currentIndex();
        address_box_->ShowElement(at.isValid() ? at.data().toString() : QString());
    });

    // The transfers at work: the strip, or a plain activity bar.
    QToolBar* progression = bar("ToolWindowAnim", QT_TR_NOOP("Progression"));
    // (A tool bar shows and hides its widgets through their actions.)
    strip_ = new TransferStrip(*app_, progression);
    strip_action_ = progression->addWidget(strip_);
    activity_ = new QProgressBar(progression);
    // A range of 0 to 0 makes a busy bar with no value. Both displays stay hidden until
    // UpdateConnectionPanels shows one of them.
    activity_->setRange(0, 0);
    activity_->setMaximumWidth(120);
    activity_->setTextVisible(false);
    activity_action_ = progression->addWidget(activity_);
    strip_action_->setVisible(false);
    activity_action_->setVisible(false);

    // One button per open view.
    windows_bar_ = bar("TBToolbarWindows", QT_TR_NOOP("Windows"));
    // The bar of views is rebuilt each time another view becomes active.
    connect(mdi_, &QMdiArea::subWindowActivated, this, &MainWindow::RefreshWindowsBar);

    resize_bar_ = bar("ToolbarResize", QT_TR_NOOP("Enlarge/Reduce"));
    QAction* min_tree = resize_bar_->addAction(QIcon::fromTheme("go-first"), tr("Enlarge right part"), this,
                                               &MainWindow::EnlargeRight);
    min_tree->setProperty(kSourceText, QT_TR_NOOP("Enlarge right part"));
    min_tree->setObjectName(QStringLiteral("TBItemMinTree"));
    // Entered in commands_, although not made by Add, so they can be found by name.
    commands_.insert(min_tree->objectName(), min_tree);
    QAction* max_tree = resize_bar_->addAction(QIcon::fromTheme("go-last"), tr("Enlarge left part"), this,
                                               &MainWindow::EnlargeLeft);
    max_tree->setProperty(kSourceText, QT_TR_NOOP("Enlarge left part"));
    max_tree->setObjectName(QStringLiteral("TBItemMaxTree"));
    commands_.insert(max_tree->objectName(), max_tree);

    // Both bars start shown; unchecking the command hides its bar.
    command("MenuToolBarGestion")->setChecked(true);
    command("MenuToolBarResize")->setChecked(true);
    connect(command("MenuToolBarGestion"), &QAction::toggled, data_bar_, &QWidget::setVisible);
    connect(command("MenuToolBarResize"), &QAction::toggled, resize_bar_, &QWidget::setVisible);
}

void MainWindow::BuildPanels() {
    model_ = new ElementTreeModel(*app_, this);
    // The model asks about sessions through this function, which answers false once app_ is gone.
    model_->downloads_running = [this] { return app_ && app_->downloads().manager().running_session(); };
    tree_ = new ElementTreeView(this);
    tree_->setObjectName(QStringLiteral("QlpTreeView"));
    tree_->setModel(model_);
    tree_dock_ = new QDockWidget(QStringLiteral("Quillop"), this);
    tree_dock_->setObjectName(QStringLiteral("PanelTreeView"));
    // The tree's dock can be moved but not closed or floated.
    tree_dock_->setFeatures(QDockWidget::DockWidgetMovable);
    tree_dock_->setWidget(tree_);
    addDockWidget(Qt::LeftDockWidgetArea, tree_dock_);

    alarms_ = new QListWidget(this);
    alarms_->setObjectName(QStringLiteral("QlpListViewAlarms"));
    alarms_dock_ = new QDockWidget(tr("Alarms"), this);
    alarms_dock_->setProperty(kSourceText, QT_TR_NOOP("Alarms"));
    alarms_dock_->setObjectName(QStringLiteral("PanelAlarms"));
    alarms_dock_->setWidget(alarms_);
    addDockWidget(Qt::LeftDockWidgetArea, alarms_dock_);
    alarms_dock_->hide();

    results_dock_ = new search::ResultsPanel(*app_, this);
    results_dock_->setObjectName(QStringLiteral("PanelSearches"));
    addDockWidget(Qt::LeftDockWidgetArea, results_dock_);
    results_dock_->hide();
    connect(results_dock_, &search::ResultsPanel::SearchAsked, this, &MainWindow::Search);
    // A result opens the document and marks the word that was searched for.
    connect(results_dock_, &search::ResultsPanel::Open, this, [this](uint32_t recno, const QString& word) {
        Select(recno);
        ShowDocument();
        if (document_ != nullptr) document_->MarkWord(word);
    });
    // The tree takes a third of the window's width.
    resizeDocks({tree_dock_}, {width() / 3}, Qt::Horizontal);

    connect(tree_, &ElementTreeView::CurrentChanged, this, [this](uint32_t now, uint32_t left) {
        // The element left is recorded in the history only when it is a real element (record above
        // 1) and the change is not Back or Next. For example, going from 12 to 30 records 12, and
        // Back to 12 records nothing.
        if (left > 1 && !navigating_) actions_->history().Record(left);
        address_box_->ShowElement(tree_->currentIndex().data().toString());
        RefreshCommandStates();
        // The root shows the home page; any other element closes it.
        if (now == 1) {
            ShowHome();
        } else if (home_sub_ != nullptr) {
            home_sub_->close();
        }
        // An open document view follows the tree (unless it is the view
        // that had the tree follow it).
        if (document_ != nullptr && document_->shown_document() != now && now > 1) {
            TElement e(app_->store(), TableId::kMain);
            // Only non-image addresses load in the document view; images keep to the image view.
            if (e.SetRecNo(now) && e.GetKind() == ElementKind::kAddress && !e.IsImage()) document_->LoadElement(now);
        }
        // Each open view follows when the new element is above the root; the image and information
        // views also skip an element they already show.
        if (image_ != nullptr && now > 1 && image_->element() != now) image_->ShowElement(now);
        if (content_ != nullptr && now > 1) content_->ShowElement(now);
        if (info_ != nullptr && now > 1 && info_->recno() != now) info_->Show(TableId::kMain, now);
        if (attached_ != nullptr && now > 1) attached_->ShowElement(now);
    });
    connect(tree_, &ElementTreeView::ElementDoubleClicked, this, [this](uint32_t recno) {
        TElement e(app_->store(), TableId::kMain);
        if (recno <= 1 || !e.SetRecNo(recno) || e.GetKind() != ElementKind::kAddress) return;
        // Pages, text and images open inside; other kinds go to the desktop's program.
        if (e.IsHtml() || e.IsText() || e.IsImage()) {
            ShowDocument();
        } else {
            OpenExternal();
        }
    });
    connect(tree_, &ElementTreeView::ExtraColumnMenuRequested, this, [this](const QPoint& at) {
        QMenu popup(this);
        const bool expert = app_->store().options().ExpertMode;
        const bool kept = app_->store().options().KeepCommForMain;
        // Every extra column from the first value to kUsedBy, filtered by expert mode and the
        // option that keeps communication columns.
        for (int c = 0; c <= static_cast<int>(ExtraColumn::kUsedBy); ++c) {
            const auto choice = static_cast<ExtraColumn>(c);
            if (!ExtraColumnOffered(choice, false, expert, kept)) continue;
            QAction* a = popup.addAction(QString::fromStdString(ExtraColumnCaption(choice)));
            a->setCheckable(true);
            a->setChecked(model_->extra_column() == choice);
            connect(a, &QAction::triggered, this, [this, choice] {
                // A choice changes the column and sorts on it in ascending order.
                model_->SetExtraColumn(choice);
                tree_->sortByColumn(ElementTreeModel::kExtra, Qt::AscendingOrder);
            });
        }
        popup.exec(at);
    });
    connect(model_, &ElementTreeModel::RenameRefused, this,
            [this](const QString& why) { statusBar()->showMessage(why, 5000); });
    connect(model_, &ElementTreeModel::AddressesDropped, this, [this](const std::vector<uint32_t>&) {
        // Addresses dropped on the tree start a download session.
        if (app_) app_->downloads().control().StartSession();
    });
    connect(alarms_, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        const uint32_t recno = item->data(Qt::UserRole).toUInt();
        Select(recno);
        TElement e(app_->store(), TableId::kMain);
        // An alarm whose element is already read leaves the alarms.
        if (e.SetRecNo(recno) && e.IsRead()) {
            app_->alarms().Remove(recno);
            // Not at once: the list is still telling of this item.
            QTimer::singleShot(0, this, &MainWindow::RefreshAlarms);
        }
    });
    // One click does what a double click or Enter does.
    connect(alarms_, &QListWidget::itemClicked, alarms_, &QListWidget::itemActivated);
    // An alarm with a condition tells its occurrences when the mouse rests
    // on it: its page is searched once per refresh of the list.
    alarms_->setMouseTracking(true);
    connect(alarms_, &QListWidget::itemEntered, this, [this](QListWidgetItem* item) {
        const uint32_t recno = item->data(Qt::UserRole).toUInt();
        TElement e(app_->store(), TableId::kMain);
        if (item->data(Qt::UserRole + 1).toBool() || !e.SetRecNo(recno) || e.GetAlarmSearch().empty()) return;
        // UserRole+1 records that the occurrences were asked for. RefreshAlarms makes new items
        // without the flag, which is why each refresh asks again.
        item->setData(Qt::UserRole + 1, true);
        QPointer<QListWidget> list = alarms_;
        // The answer may come after the list changed: the QPointer guards against a deleted list,
        // the item is found again by record, and the tip is shown again only when the mouse still
        // rests on that item.
        app_->searches().Hint(recno, [list, recno](const std::string& text) {
            if (!list) return;
            for (int i = 0; i < list->count(); ++i) {
                QListWidgetItem* it = list->item(i);
                if (it->data(Qt::UserRole).toUInt() != recno) continue;
                it->setToolTip(it->toolTip() + "\n" + Q(text));
                if (list->itemAt(list->viewport()->mapFromGlobal(QCursor::pos())) == it) {
                    QToolTip::showText(QCursor::pos(), it->toolTip(), list);
                }
            }
        });
    });
    // The alarms list is read again once a burst of changes is over.
    alarms_timer_.setSingleShot(true);
    alarms_timer_.setInterval(200);
    connect(&alarms_timer_, &QTimer::timeout, this, &MainWindow::RefreshAlarms);
    app_->hub().Subscribe([this](const Change& c) {
        // A change to the main table starts the 200 ms wait only when it is not already running.
        // For example, 50 changes within 200 ms give one refresh.
        if (c.table == TableId::kMain && !alarms_timer_.isActive()) alarms_timer_.start();
    });
}

void MainWindow::BuildStatusBar() {
    status_left_ = new QLabel(this);
    status_left_->setMinimumWidth(200);
    status_middle_ = new QLabel(this);
    status_right_ = new QLabel(this);
    status_right_->setMinimumWidth(250);
    status_right_->setAlignment(Qt::AlignCenter);
    // Left the running count, middle the data folder (taking the spare width), right the speed or
    // the last session.
    statusBar()->addPermanentWidget(status_left_);
    statusBar()->addPermanentWidget(status_middle_, 1);
    statusBar()->addPermanentWidget(status_right_);
    status_middle_->setText(QString::fromStdString(data_dir_));
}

// --- placement -------------------------------------------------------------

void MainWindow::RestorePlacement() {
    TOptGene& o = app_->store().options();
    // 1024 × 768 stands in when there is no primary screen.
    const QRect screens = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->availableGeometry()
                                                           : QRect(0, 0, 1024, 768);
    QRect r;
    // A saved width means a saved rectangle, with the screen's height less 60 when no height was
    // saved. Otherwise the window covers the screen's available area: for a width of 1600, (3 ×
    // 1600 + 1600) / 4 = 1600.
    if (o.Width > 0) {
        r = QRect(static_cast<int>(o.Left), static_cast<int>(o.Top), static_cast<int>(o.Width),
                  static_cast<int>(o.Height > 0 ? o.Height : screens.height() - 60));
    } else {
        r = QRect(screens.left(), screens.top(), (3 * screens.width() + screens.width()) / 4, screens.height());
    }
    // Screens narrower than 795 px get icons only. ToolBarText also writes the style into the
    // options, so the check below follows it.
    ToolBarText(screens.width() < 795 ? 2 : static_cast<int>(o.ToolBarType));
    const char* const kStyleNames[] = {"MenuToolBarRight", "MenuToolBarUnder", "MenuToolBarNoText"};
    // The clamp keeps the index inside the three styles: a stored 5 checks the third.
    command(kStyleNames[std::clamp<int64_t>(o.ToolBarType, 0, 2)])->setChecked(true);
    // Kept on the screens present: a window left on a screen that went is
    // brought back.
    bool visible = false;
    // The window stays where it was when any screen still shows part of it; otherwise it moves to
    // the primary screen's corner. Its size is cut to the primary screen: 2000 × 1200 on 1920 ×
    // 1040 becomes 1920 × 1040.
    for (QScreen* s : QGuiApplication::screens()) visible = visible || s->availableGeometry().intersects(r);
    if (!visible) r.moveTopLeft(screens.topLeft());
    r.setSize(r.size().boundedTo(screens.size()));
    setGeometry(r);
    // Maximised after the geometry is set, so the saved rectangle stays the normal one.
    if (o.Maximized) setWindowState(Qt::WindowMaximized);
    // The tool bars' and docks' state and the look are kept in ToolBars.ini in the data folder.
    QSettings bars(QString::fromStdString(data_dir_ + "ToolBars.ini"), QSettings::IniFormat);
    restoreState(bars.value("MainWindow/State").toByteArray());
    const int look = bars.value("MainWindow/Look", 0).toInt();
    // Look 0 is the desktop's own look and needs no change.
    if (look != 0) ApplyLook(look);
    // Hidden even when the saved state showed it; a search shows it.
    results_dock_->hide();
    command("MenuExpertMode")->setChecked(o.ExpertMode);
}

void MainWindow::SavePlacement() {
    if (!app_) return;
    TOptGene& o = app_->store().options();
    o.Maximized = isMaximized();
    // The normal geometry, so a maximised window keeps the rectangle it returns to.
    const QRect r = normalGeometry();
    o.Left = r.left();
    o.Top = r.top();
    o.Width = r.width();
    o.Height = r.height();
    QSettings bars(QString::fromStdString(data_dir_ + "ToolBars.ini"), QSettings::IniFormat);
    bars.setValue("MainWindow/State", saveState());
    bars.setValue("MainWindow/Look", look_);
}

// --- command states ----------------------------------------------------------

Target MainWindow::CommandTarget(int depth) const {
    // The tree's selected records, widened by MakeTarget to the given depth.
    const std::vector<int32_t> selected = tree_->SelectedRecords();
    return actions_->MakeTarget(Target(selected.begin(), selected.end()), depth);
}

uint32_t MainWindow::FirstTarget() const {
    const Target t = CommandTarget();
    // 0 when the target is empty or starts with an attached file (a negative record).
    if (!t.empty() && t.front() > 0) return static_cast<uint32_t>(t.front());
    return 0;
}

void MainWindow::RefreshCommandStates() {
    if (!app_ || !actions_) return;
    const Target target = CommandTarget();
    const MenuState m = actions_->MenuFor(target);
    // Commands missing from the table are passed over here; the calls below that go straight
    // through command() expect their command to exist.
    auto set = [this](const char* name, bool on) {
        if (QAction* a = command(QString::fromLatin1(name))) a->setEnabled(on);
    };
    const bool any = !target.empty();
    // With the root current the target may be empty, yet new addresses and folders are still
    // offered.
    const bool root_focused = tree_->CurrentRecord() == 1;
    set("PopupActivate", m.activate);
    command("PopupActivate")->setText(Q(Msg(m.target_active ? "@Inactivate" : "@Activate")));
    set("PopupVoirDansBrowserExterne", m.open_external);
    set("MenuNouvelleAdresse", m.new_address || root_focused);
    {
        TElement t(app_->store(), TableId::kMain);
        const uint32_t first = FirstTarget();
        set("MenuReconstruire", target.size() == 1 && first > 1 && t.SetRecNo(first) &&
                                    t.GetKind() == ElementKind::kAddress);
    }
    set("PopupNouveauRepertoire", m.new_folder || root_focused);
    set("PopupCopierURL", m.copy_url);
    set("MenuAddToBlackList", m.add_to_black_list);
    set("PopupMenuRenommer", m.rename);
    set("PopupSupprimer", m.remove);
    set("PopupRafraichir", m.refresh);
    set("PopupVoirSource", m.source);
    set("PopupSauverSous", m.save_as);
    set("PopupLu", m.mark_as);
    set("PopupNonLu", m.mark_as);
    set("MenuEditerNotes", m.edit_notes);
    set("MenuFermerAgent", any);
    set("MenuFermerTousAgents", model_->rowCount(model_->index(0, 0)) > 1);
    set("MenuDevelopper", any || root_focused);
    set("MenuEnvelopper", any || root_focused);
    set("MenuAlarms", !alarms_dock_->isVisible());
    set("MenuImprimer", document_ != nullptr);
    set("MenuApercu", document_ != nullptr);
    // Full screen is checked while the tree's dock is hidden.
    command("MenuCacherArborescence")->setChecked(!tree_dock_->isVisible());
    command("KeyBack")->setEnabled(!actions_->history().back().empty());
    command("KeyNext")->setEnabled(!actions_->history().next().empty());
    // The connection switches show the control's and options' current values.
    if (app_->started()) {
        capture::ConnectionControl& control = app_->downloads().control();
        command("MenuStop")->setChecked(control.stop());
        command("MenuStayReady")->setChecked(control.keep_ready());
        command("MenuHangUpWhenFinished")->setChecked(app_->store().options().HangUpWhenFinished);
        command("MenuDownloadOnOpening")->setChecked(app_->store().options().DownLoadOnRun);
    }
}

void MainWindow::Select(uint32_t recno) {
    // 0 means no element, and the selection is left alone.
    if (recno == 0) return;
    tree_->SelectRecord(recno);
}

void MainWindow::AddAddresses(const QStringList& addresses, uint32_t parent) {
    uint32_t last = 0;
    // Each address goes under parent. A failure is reported and skipped, and the last one made is
    // selected. For example, with three addresses where the second fails, one message shows and
    // the third is selected. When none was made, no session starts.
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
    app_->downloads().control().StartSession();
    UpdateConnectionPanels();
}

// --- File --------------------------------------------------------------------

void MainWindow::NewAddress() {
    if (!app_ || !app_->started()) return;
    uint32_t parent = FirstTarget();
    store::Store& st = app_->store();
    TElement e(st, TableId::kMain);
    // An address goes under a folder or an agent, or beside a document; on
    // the root, into the first open agent.
    if (parent != 0 && e.SetRecNo(parent) && e.GetKind() == ElementKind::kAddress && e.GoParent()) parent = e.RecNo();
    // The root or nothing selected means the first open agent; with no open agent nothing is made.
    if (parent <= 1) parent = store::FirstOpenAgent(st);
    if (parent == 0 || !e.SetRecNo(parent) || !e.MakeNewChild()) return;
    // The new address waits deleted until its options dialog is confirmed.
    e.SetKind(ElementKind::kAddress);
    e.SetActive(true);
    e.SetNextVerify(kAsSoonAsPossible - Now());
    const uint32_t recno = e.RecNo();
    // The record is committed, then marked deleted; EditProperties recalls it once the dialog is
    // confirmed, and a cancel leaves it deleted.
    if (!st.main().Commit().ok() || !st.main().Delete().ok()) return;
    if (!EditProperties({{TableId::kMain, recno}}, Q(Msg("@NouvelleAdresse")))) return;
    e.SetRecNo(recno);
    const std::string url = e.GetURL();
    if (url.empty()) {
        // Nothing to capture: it goes again.
        st.main().Delete();
        app_->hub().Notify(TableId::kMain, recno, ChangeMode::kDeleted);
        ui_->ShowInfo(Msg("@AddressNotGiven"));
        return;
    }
    // A blank name becomes the default name computed from the address.
    if (std::string(Trim(e.GetName())).empty()) {
        e.SetName(e.ComputeDefaultName(url, "", false, ""));
        st.main().Commit();
        app_->hub().Notify(TableId::kMain, recno, ChangeMode::kChanged);
    }
    Select(recno);
    app_->downloads().control().StartSession();
    UpdateConnectionPanels();
}

void MainWindow::ShowPreferences() {
    if (!app_ || !app_->started()) return;
    // A copy of the options before the dialog, to compare with afterwards.
    const TOptGene before = app_->store().options();
    options::PreferencesDialog dialog(app_->store(), this);
    if (dialog.exec() != QDialog::Accepted) return;
    // The proxy that serves other programs takes a new port, new addresses
    // or a new next hop at once.
    const TOptGene& now = app_->store().options();
    // A change to the listening port, address or allow list, the next proxy or its user makes the
    // external proxy start again; a failure is reported.
    if (now.ListenPort != before.ListenPort || now.ListenAddress != before.ListenAddress ||
        now.ListenAllow != before.ListenAllow || options::NextHopProxy(now) != options::NextHopProxy(before) ||
        now.HttpProxyUser != before.HttpProxyUser) {
        auto port = app_->proxies().StartExternal();
        if (!port.ok()) ui_->ShowInfo(port.status().message());
    }
    RefreshCommandStates();
}

void MainWindow::ShowProperties() {
    if (!app_ || !app_->started()) return;
    // Depth 0: only the selected elements themselves. The root is dropped, and negative records
    // are attached files.
    const Target target = CommandTarget(0);
    std::vector<std::pair<TableId, uint32_t>> targets;
    for (int32_t r : target) {
        if (r > 1) targets.emplace_back(TableId::kMain, static_cast<uint32_t>(r));
        if (r < 0) targets.emplace_back(TableId::kImg, static_cast<uint32_t>(-r));
    }
    EditProperties(targets);
}

bool MainWindow::EditProperties(const std::vector<std::pair<TableId, uint32_t>>& targets, const QString& title) {
    if (targets.empty()) return false;
    options::ElementProperties model(app_->store(), Now());
    // The first target is loaded and the others merged into it, so the dialog shows what they
    // share.
    model.Load(targets[0].first, targets[0].second);
    for (size_t i = 1; i < targets.size(); ++i) model.Merge(targets[i].first, targets[i].second);
    options::ElementPropertiesDialog dialog(model, app_->store().options().ExpertMode, this);
    if (!title.isEmpty()) dialog.setWindowTitle(title);
    if (dialog.exec() != QDialog::Accepted) return false;
    const options::OkCheck check = dialog.Accept();
    // A duplicate address is reported in the status bar and still stored.
    if (check.duplicate_address) statusBar()->showMessage(Q(Msg("@CetteAdresseExisteDeja")), 5000);
    if (check.conditional_alarm_fixed) {
        options::Confirm(app_->store(), "OnConditionalAlarm", Q(Msg("@AlertConditionalAlarm")), false, this);
    }
    // An element still marked deleted was made for this dialog: it comes
    // into the store now.
    std::vector<bool> created;
    for (const auto& [table, recno] : targets) {
        TElement t(app_->store(), table);
        // SetRecNo then Deleted() asks about that very record; one made for the dialog is recalled
        // here, and created remembers it for the notice.
        const bool pending = t.SetRecNo(recno) && app_->store().table(table).Deleted();
        if (pending) app_->store().table(table).Recall();
        created.push_back(pending);
    }
    dialog.StoreAll(targets);
    if (dialog.apply_to_contents() && targets.size() == 1 && targets[0].first == TableId::kMain) {
        // Every content element takes the same options, but keeps its own
        // name and address.
        model.state().name.clear();
        model.state().address.clear();
        const Target edited{static_cast<int32_t>(targets[0].second)};
        // Depth 999 reaches the whole content below the edited element; the edited element and the
        // root are skipped.
        for (int32_t r : actions_->MakeTarget(edited, 999)) {
            if (r > 1 && static_cast<uint32_t>(r) != targets[0].second) model.Store(TableId::kMain, static_cast<uint32_t>(r));
        }
    }
    TElement e(app_->store(), TableId::kMain);
    for (size_t i = 0; i < targets.size(); ++i) {
        const auto& [table, recno] = targets[i];
        // Records recalled above are announced as created and the others as changed.
        app_->hub().Notify(table, recno, created[i] ? ChangeMode::kCreated : ChangeMode::kChanged);
        if (dialog.analyze() && table == TableId::kMain && e.SetRecNo(recno) && e.IsHtml()) {
            // Asked for in the dialog, page records go to the analysis queue dated Now() −
            // kRequestedAnalysisAge.
            app_->QueueForAnalysis(recno, Now() - store::kRequestedAnalysisAge);
        }
    }
    return true;
}

void MainWindow::CaptureNewSite(const QString& address) {
    if (!app_ || !app_->started()) return;
    store::Store& st = app_->store();
    options::SiteAssistant model(st, FirstTarget());
    // The assistant is offered the address passed in and the clipboard's text.
    options::SiteAssistantDialog dialog(st, model, st.options().ExpertMode, address,
                                        QGuiApplication::clipboard()->text(), this);
    if (dialog.exec() != QDialog::Accepted) return;
    const bool details = dialog.outcome() == options::SiteAssistantDialog::Outcome::kDetails;
    auto made = model.Create(dialog.choices(), details);
    if (!made.ok()) {
        ui_->ShowInfo(made.status().message());
        return;
    }
    // "Details": the options dialog brings the address in; cancelled, it
    // stays deleted and goes at the next packing.
    if (details && !EditProperties({{TableId::kMain, *made}})) return;
    Select(*made);
    app_->downloads().control().StartSession();
    UpdateConnectionPanels();
}

void MainWindow::NewAgent() {
    if (!app_ || !app_->started()) return;
    options::AgentAssistantDialog dialog(app_->store(), this);
    if (dialog.exec() != QDialog::Accepted) return;
    auto made = options::CreateAgent(app_->store(), dialog.choices());
    if (!made.ok()) {
        ui_->ShowInfo(made.status().message());
        return;
    }
    // The tree reads the agents again before the new one is selected.
    if (model_) model_->SyncAgents();
    Select(*made);
}

void MainWindow::ChooseConnection() {
    if (!app_ || !app_->started()) return;
    options::ChooseConnectionDialog dialog(this);
    dialog.exec();
}

void MainWindow::ConnectionAssistant() {
    if (!app_ || !app_->started()) return;
    options::ConnectionAssistantDialog dialog(app_->store(), this);
    // An accepted assistant may have changed what the commands offer.
    if (dialog.exec() == QDialog::Accepted) RefreshCommandStates();
}

void MainWindow::Search() {
    if (!app_ || !app_->started()) return;
    // The dialog is told when the root is current.
    const bool root = tree_->CurrentRecord() == 1;
    search::SearchDialog dialog(
        app_->store(), app_->store().options().ExpertMode, root, results_dock_->found(),
        [this](search::SearchScope scope, int depth) {
            std::vector<uint32_t> records;
            switch (scope) {
                // Selected elements use the dialog's depth and sites use depth 0, then SitesScope
                // widens the records; the root is left out of both.
                case search::SearchScope::kSelected:
                case search::SearchScope::kSites:
                    for (int32_t r : CommandTarget(scope == search::SearchScope::kSelected ? depth : 0)) {
                        if (r > 1) records.push_back(static_cast<uint32_t>(r));
                    }
                    if (scope == search::SearchScope::kSites) records = search::SitesScope(app_->store(), records);
                    return records;
                case search::SearchScope::kOpenAgents: return search::AgentsScope(app_->store(), true);
                case search::SearchScope::kAllAgents: return search::AgentsScope(app_->store(), false);
                case search::SearchScope::kFound: return results_dock_->found();
            }
            return records;
        },
        this);
    if (dialog.exec() != QDialog::Accepted) return;
    // The records are handed over to the results panel, which runs the search.
    results_dock_->Start(dialog.options(), dialog.TakeRecords());
}

void MainWindow::BackupRestore() {
    if (!app_ || !app_->started()) return;
    std::vector<uint32_t> selection;
    for (int32_t r : CommandTarget()) {
        if (r > 1) selection.push_back(static_cast<uint32_t>(r));
    }
    // The first target when it is above the root, otherwise the current record.
    const uint32_t place = FirstTarget() > 1 ? FirstTarget() : tree_->CurrentRecord();
    exchange::ExchangeWindow window(*app_, *ui_, selection, place, this);
    window.exec();
    if (black_list_ != nullptr) black_list_->Fill();  // the import may have replaced the list
    if (window.imported_folder() != 0) Select(window.imported_folder());
}

void MainWindow::ExportHtml() {
    if (!app_ || !app_->started()) return;
    std::vector<uint32_t> selection;
    // Export takes everything below the selection, without the root.
    for (int32_t r : CommandTarget(999)) {
        if (r > 1) selection.push_back(static_cast<uint32_t>(r));
    }
    exchange::HtmlExportDialog dialog(*app_, *ui_, selection, this);
    dialog.exec();
}

void MainWindow::ImportOlderAgents() {
    if (!app_ || !app_->started()) return;
    exchange::ImportAgentsDialog dialog(*app_, *ui_, this);
    // A cancel, or an import that made no agent, ends here; otherwise the first agent made is
    // opened and selected.
    if (dialog.exec() != QDialog::Accepted || dialog.made().isEmpty()) return;
    if (model_) model_->SyncAgents();
    const store::AgentEntry* agent = app_->store().agents().ByName(dialog.made().front().toStdString());
    if (agent != nullptr) Select(app_->store().agents().OuvreAgent(agent->name));
}

void MainWindow::ImportFavorites() {
    if (!app_ || !app_->started()) return;
    // Only Yes goes on; No and Cancel stop.
    if (ui_->AskUser(Msg("@AskImportFavorites"), Buttons::kYesNoCancel, Answer::kCancel) != Answer::kYes) return;
    // A browser's bookmarks file, or a folder of internet shortcuts (any of
    // its ".url" files stands for the folder).
    const QString chosen = QFileDialog::getOpenFileName(
        this, tr("Import favorites"), QDir::homePath(),
        tr("Bookmarks (*.html *.htm);;Internet shortcuts (*.url)"));
    if (chosen.isEmpty()) return;
    // A ".url" file stands for its folder: "/home/u/Favs/News.url" imports "/home/u/Favs".
    ImportFavoritesFrom(chosen.endsWith(QLatin1String(".url"), Qt::CaseInsensitive) ? QFileInfo(chosen).absolutePath()
                                                                                    : chosen);
}

void MainWindow::ImportFavoritesFrom(const QString& source) {
    if (!app_ || !app_->started()) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The favorites go under the first target, or 0 when there is none.
    auto report = exchange::ImportFavorites(*app_, source.toStdString(), FirstTarget());
    QApplication::restoreOverrideCursor();
    if (!report.ok()) {
        ui_->ShowInfo(report.status().message());
        return;
    }
    ui_->ShowInfo(exchange::FavoritesSummary(*report));
    if (report->folder != 0) Select(report->folder);
}

void MainWindow::ShowRecycleBin() {
    if (!app_ || !app_->started()) return;
    upkeep::RecycleBinWindow window(*app_, *ui_, tree_->CurrentRecord(), this);
    window.exec();
}

void MainWindow::RebuildServerStructure() {
    if (!app_ || !app_->started()) return;
    const uint32_t page = FirstTarget();
    TElement e(app_->store(), TableId::kMain);
    // Only an address record above the root can be rebuilt.
    if (page <= 1 || !e.SetRecNo(page) || e.GetKind() != ElementKind::kAddress) return;
    // Ok answers kYes, so Ok goes on and Cancel stops.
    if (ui_->AskUser(Msg("@AskRebuildStructure"), Buttons::kOkCancel, Answer::kCancel) != Answer::kYes) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    auto moved = upkeep::RebuildServerStructure(app_->store(), page);
    QApplication::restoreOverrideCursor();
    if (!moved.ok()) {
        ui_->ShowInfo(moved.status().message());
        return;
    }
    // "%n" is the count of documents moved, in the plural form it needs.
    statusBar()->showMessage(tr("%n documents moved", nullptr, static_cast<int>(*moved)), 8000);
    Select(page);
}

void MainWindow::Pack(bool ask, bool restart) {
    if (!app_ || !app_->started()) return;
    // Packing is refused while transfers run.
    if (app_->transfers_running() > 0) {
        ui_->ShowInfo(Msg("@PleaseStopDownloads"));
        return;
    }
    // closeEvent calls with ask false because it has asked already.
    if (ask && ui_->AskUser(Msg("@ConfirmPack"), Buttons::kOkCancel, Answer::kCancel) != Answer::kYes) return;
    // Saved before DropViews deletes the address box.
    SavePlacement();
    if (address_box_ != nullptr) address_box_->SaveHistory();
    // The views read the tables that packing replaces: they go first. The
    // program then starts again on the packed store, whatever the outcome
    // (a stopped packing leaves a store that opens as it was, or cleaned).
    DropViews();
    // The hold and the progress window live only inside this lambda, so both end before the report
    // is read.
    const Result<upkeep::PackReport> report = [this] {
        Application::BackgroundHold hold(*app_);
        upkeep::ProgressWindow progress(true, this, app_.get());
        auto r = upkeep::Pack(*app_, &progress);
        progress.End();
        return r;
    }();
    // A cancelled packing is not reported as an error.
    if (!report.ok() && report.status().code() != kCancelled) ui_->ShowInfo(report.status().message());
    if (report.ok() && !report->warnings.empty()) {
        std::string text;
        // Each warning on its own line.
        for (const std::string& w : report->warnings) text += (text.empty() ? "" : "\n") + w;
        ui_->ShowInfo(text);
    }
    // The application closes here, so the close() below finds no app_ and only accepts. With
    // restart, the data folder goes out with RestartRequested.
    if (app_->started()) app_->Close();
    app_.reset();
    if (restart) emit RestartRequested(QString::fromStdString(data_dir_));
    close();
}

void MainWindow::NewFolder() {
    uint32_t parent = FirstTarget();
    if (parent == 0) {
        // The root: the first agent takes it.
        const QModelIndex root = model_->index(0, 0);
        // The root's children are loaded first, or the first agent could not be found.
        if (model_->canFetchMore(root)) model_->fetchMore(root);
        const QModelIndex first = model_->index(0, 0, root);
        parent = model_->RecnoOf(first);
    }
    if (parent == 0) return;
    auto made = actions_->NewFolder(parent);
    if (!made.ok()) {
        ui_->ShowInfo(made.status().message());
        return;
    }
    Select(*made);
    // The new folder's name opens for editing through QAbstractItemView's public edit.
    static_cast<QAbstractItemView*>(tree_)->edit(tree_->currentIndex());
}

void MainWindow::OpenAgent() {
    QStringList closed;
    for (const store::AgentEntry& a : app_->store().agents().entries()) {
        if (!a.open) closed << Q(a.name);
    }
    if (closed.isEmpty()) {
        statusBar()->showMessage(tr("Every agent is open."), 4000);
        return;
    }
    bool ok = false;
    const QString name = QInputDialog::getItem(this, tr("Open agent"), tr("Agent:"), closed, 0, false, &ok);
    if (!ok) return;
    // 0 means the agent did not open and the selection stays.
    const uint32_t recno = app_->store().agents().OuvreAgent(name.toStdString());
    if (recno != 0) Select(recno);
}

void MainWindow::OpenAllAgents() { app_->store().agents().OpenAllAgents(); }

void MainWindow::CloseAgent() {
    const uint32_t r = FirstTarget();
    TElement e(app_->store(), TableId::kMain);
    if (r == 0 || !e.SetRecNo(r)) return;
    // The agent of the first target is closed by its path.
    app_->store().agents().FermeAgent(e.GetAgentPath());
}

void MainWindow::CloseAllAgents() { app_->store().agents().CloseAllAgents(); }

void MainWindow::SaveAs() {
    const uint32_t r = FirstTarget();
    TElement e(app_->store(), TableId::kMain);
    if (r == 0 || !e.SetRecNo(r)) return;
    const std::string file = e.LocalFileName();
    if (file.empty() || !QFileInfo::exists(Q(file))) return;
    QString name = Q(e.GetName()).trimmed();
    name.remove('/').remove('\\');
    // Slashes and backslashes leave the name, and the stored file's suffix replaces the last one.
    name = QFileInfo(name).completeBaseName() + '.' + QFileInfo(Q(file)).suffix();
    const QString target = QFileDialog::getSaveFileName(
        this, Q(Msg("@SaveAs")), name,
        tr("Html files (*.htm *.html *.shtml);;Text files (*.txt *.doc);;Image files (*.gif *.jpg *.jpeg "
           "*.png);;All types (*)"),
        nullptr);
    if (target.isEmpty()) return;
    // Removed because QFile::copy does not replace an existing file.
    QFile::remove(target);
    if (!QFile::copy(Q(file), target)) {
        ui_->ShowInfo(tr("The file could not be written: %1").arg(target).toStdString());
        return;
    }
    // Set again after the modal save dialog, then marked read and announced.
    e.SetRecNo(r);
    e.SetRead(true);
    app_->store().main().Commit();
    app_->hub().Notify(TableId::kMain, r, ChangeMode::kChanged);
}

void MainWindow::ToggleExpertMode() {
    TOptGene& o = app_->store().options();
    o.ExpertMode = !o.ExpertMode;
    command("MenuExpertMode")->setChecked(o.ExpertMode);
}

void MainWindow::Exit() {
    // Set around close() so closeEvent treats this as the user's own close and may offer packing;
    // close() handles the event before it returns.
    user_closes_ = true;
    close();
    user_closes_ = false;
}

// --- Edit ----------------------------------------------------------------------

void MainWindow::SelectAll() {
    QWidget* focus = QApplication::focusWidget();
    // Select all in the item view that has the focus, else in the tree.
    if (auto* list = qobject_cast<QAbstractItemView*>(focus)) {
        list->selectAll();
    } else {
        tree_->selectAll();
    }
}

void MainWindow::CopyUrl() {
    QStringList addresses;
    TElement e(app_->store(), TableId::kMain);
    TElement img(app_->store(), TableId::kImg);
    for (int32_t r : CommandTarget()) {
        TElement& x = r > 0 ? e : img;
        // Positive records read the main table and negative ones the attached files, by their
        // absolute value.
        if (x.SetRecNo(static_cast<uint32_t>(std::abs(r)))) {
            const std::string url = x.GetURL();
            if (!url.empty()) addresses << Q(MaskPassword(url));
        }
    }
    if (!addresses.isEmpty()) QGuiApplication::clipboard()->setText(addresses.join('\r'));
}

void MainWindow::AddToBlackList() {
    if (!app_ || !app_->started()) return;
    std::vector<std::string> addresses;
    for (int32_t r : CommandTarget()) {
        TElement e(app_->store(), r < 0 ? TableId::kImg : TableId::kMain);
        // Zero, the root and records without an address are skipped.
        if (r != 0 && r != 1 && e.SetRecNo(static_cast<uint32_t>(r < 0 ? -r : r)) && !e.GetURL().empty()) {
            addresses.push_back(e.GetURL());
        }
    }
    if (addresses.empty()) return;
    AddToBlackListDialog dialog(app_->store(), addresses, this);
    // When the dialog can't make one entry for these addresses, the user is told why and nothing
    // is added.
    if (!dialog.usable()) {
        ui_->ShowInfo(Msg("@OfDifferentSites"));
        return;
    }
    connect(dialog.see_list(), &QPushButton::clicked, this, &MainWindow::ShowBlackList);
    if (dialog.exec() != QDialog::Accepted) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    auto added = actions_->AddToBlackList(dialog.entry().toStdString(), dialog.delete_attached());
    QApplication::restoreOverrideCursor();
    if (!added.ok()) ui_->ShowInfo(added.status().message());
    // The black list window, when open, reads the list again.
    if (black_list_ != nullptr) black_list_->Fill();
}

void MainWindow::ShowBlackList() {
    if (!app_ || !app_->started()) return;
    // Made on first use with the window as parent.
    if (black_list_ == nullptr) black_list_ = new BlackListWindow(app_->store(), *ui_, this);
    black_list_->show();
    black_list_->raise();
    black_list_->activateWindow();
}

void MainWindow::Rename() {
    const QModelIndex at = tree_->currentIndex();
    if (at.isValid() && model_->RecnoOf(at) > 1) static_cast<QAbstractItemView*>(tree_)->edit(at.siblingAtColumn(ElementTreeModel::kName));
}

void MainWindow::Delete() {
    // The tree's raw selection, not widened by MakeTarget.
    const std::vector<int32_t> selected = tree_->SelectedRecords();
    if (selected.empty()) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    auto done = actions_->Delete(Target(selected.begin(), selected.end()));
    QApplication::restoreOverrideCursor();
    if (!done.ok()) ui_->ShowInfo(done.status().message());
}

void MainWindow::Activate_() {
    const std::vector<int32_t> selected = tree_->SelectedRecords();
    if (!selected.empty()) actions_->Activate(Target(selected.begin(), selected.end()));
}

void MainWindow::Refresh() {
    const std::vector<int32_t> selected = tree_->SelectedRecords();
    if (selected.empty()) return;
    auto done = actions_->Refresh(Target(selected.begin(), selected.end()));
    // Only a refresh that queued elements starts a session.
    if (done.ok() && *done > 0) {
        app_->downloads().control().StartSession();
        UpdateConnectionPanels();
    }
}

void MainWindow::MarkRead() {
    const std::vector<int32_t> selected = tree_->SelectedRecords();
    if (!selected.empty()) actions_->MarkRead(Target(selected.begin(), selected.end()), true);
}

void MainWindow::MarkNotRead() {
    const std::vector<int32_t> selected = tree_->SelectedRecords();
    if (!selected.empty()) actions_->MarkRead(Target(selected.begin(), selected.end()), false);
}

void MainWindow::EditNotes() {
    const uint32_t r = FirstTarget();
    TElement e(app_->store(), TableId::kMain);
    if (r == 0 || !e.SetRecNo(r)) return;
    bool ok = false;
    const QString notes = QInputDialog::getMultiLineText(this, tr("Notes"), Q(e.GetName()).trimmed(),
                                                         Q(e.GetUserNotes()), &ok);
    if (!ok) return;
    e.SetRecNo(r);
    e.SetUserNotes(notes.toStdString());
    app_->store().main().Commit();
    app_->hub().Notify(TableId::kMain, r, ChangeMode::kChanged);
}

// --- Connection ------------------------------------------------------------------

void MainWindow::StartDownloading() {
    capture::ConnectionControl& control = app_->downloads().control();
    // Starting clears the stop flag first, so the session can begin new transfers.
    control.SetStop(false);
    control.StartSession();
    UpdateConnectionPanels();
}

void MainWindow::ToggleStop() {
    capture::ConnectionControl& control = app_->downloads().control();
    control.SetStop(!control.stop());
    UpdateConnectionPanels();
}

void MainWindow::HangUpNow() {
    app_->downloads().control().HangUpNow();
    UpdateConnectionPanels();
}

void MainWindow::ToggleDownloadOnOpening() {
    // Only the option changes; RefreshCommandStates shows it.
    TOptGene& o = app_->store().options();
    o.DownLoadOnRun = !o.DownLoadOnRun;
}

void MainWindow::ToggleStayReady() {
    capture::ConnectionControl& control = app_->downloads().control();
    control.set_keep_ready(!control.keep_ready());
}

void MainWindow::ToggleHangUpWhenFinished() {
    TOptGene& o = app_->store().options();
    // The control is handed the opposite of the stored option; the check follows the option at the
    // next refresh.
    app_->downloads().control().set_hang_up_when_finished(!o.HangUpWhenFinished);
}

void MainWindow::RefreshWindowsBar() {
    // Rebuilt from the open views. The QPointer guards a click on the button of a view closed
    // since.
    windows_bar_->clear();
    for (QMdiSubWindow* sub : mdi_->subWindowList()) {
        QPointer<QMdiSubWindow> view(sub);
        QAction* a = windows_bar_->addAction(sub->windowIcon(), sub->windowTitle(), this, [this, view] {
            if (view) mdi_->setActiveSubWindow(view);
        });
        a->setCheckable(true);
        a->setChecked(sub == mdi_->activeSubWindow());
        // A closed view takes its button with it.
        connect(sub, &QObject::destroyed, this, &MainWindow::ScheduleWindowsBar, Qt::UniqueConnection);
    }
}

// Queued, so the bar is read again only once the view is out of the list.
void MainWindow::ScheduleWindowsBar() { QTimer::singleShot(0, this, &MainWindow::RefreshWindowsBar); }

void MainWindow::UpdateConnectionPanels() {
    if (!app_ || !app_->started() || status_left_ == nullptr) return;
    capture::DownloadManager& m = app_->downloads().manager();
    capture::ConnectionControl& control = app_->downloads().control();
    // The activity shows while a session is at work and online.
    const bool busy = m.running_session() && control.IsConnectionUp() &&
                      (m.running() > 0 || app_->analyzer().has_work());
    // ShowDownLoadProgress chooses the strip; otherwise the plain activity bar shows.
    const bool strip = app_->store().options().ShowDownLoadProgress;
    strip_action_->setVisible(busy && strip);
    activity_action_->setVisible(busy && !strip);
    if (m.running_session()) {
        status_left_->setText(Q(Msg("@Running")) + " : " + QString::number(m.running()));
        const int64_t speed = m.speed();
        // The speed divided by 1024 with two decimals: 153600 shows as "150.00".
        status_right_->setText(Q(TwoDecimals(static_cast<double>(speed) / 1024.0)) + " " + Q(Msg("@KBs")));
        // A running session opens the downloads window when none is open.
        if (!downloads_) ShowDownloads();
    } else {
        // Between sessions the left panel says whether new downloads are stopped, and the right
        // one tells of the last session.
        status_left_->setText(control.stop() ? tr("Stopped") : QString());
        status_right_->setText(Q(control.last_session_text()));
    }
    RefreshCommandStates();
}

// --- View ----------------------------------------------------------------------

void MainWindow::ShowDownloads() {
    // Made once; later calls show and activate the window that exists.
    if (!downloads_) {
        downloads_ = new DownloadsWindow(*app_);
        connect(downloads_, &DownloadsWindow::ShowElement, this, [this](uint32_t r) { Select(r); });
        downloads_sub_ = mdi_->addSubWindow(downloads_);
        downloads_sub_->setWindowIcon(QIcon::fromTheme(QStringLiteral("folder-download")));
        // Two thirds of the area's size.
        downloads_sub_->resize(mdi_->size() * 2 / 3);
    }
    downloads_sub_->show();
    mdi_->setActiveSubWindow(downloads_sub_);
}

void MainWindow::ShowDocument() {
    // The first target, else the current record; nothing shows before the profile exists.
    const uint32_t r = FirstTarget() != 0 ? FirstTarget() : tree_->CurrentRecord();
    TElement e(app_->store(), TableId::kMain);
    if (r <= 1 || !e.SetRecNo(r) || e.GetKind() != ElementKind::kAddress || profile_ == nullptr) return;
    // An image goes to the image view.
    if (e.IsImage()) {
        ShowImage(r);
        return;
    }
    if (document_ == nullptr) {
        document_ = new viewing::ui::DocumentView(*app_, *scheme_handler_, profile_);
        document_->on_select = [this](uint32_t recno) {
            // The tree follows the document only when it is on another element, so following the
            // tree does not select again.
            if (tree_ != nullptr && tree_->CurrentRecord() != recno) Select(recno);
        };
        document_->on_note = [this](const QString& note) { statusBar()->showMessage(note, 5000); };
        document_->on_hover = [this](const QString& address) { ShowHoveredLink(address); };
        document_sub_ = AddView(document_, "text-html");
        // Cleared when the view goes, so the next call makes a new one.
        connect(document_sub_, &QObject::destroyed, this, [this] { document_ = nullptr; });
        command("MenuSurlignage")->setChecked(document_->highlight());
    }
    document_sub_->show();
    mdi_->setActiveSubWindow(document_sub_);
    document_->LoadElement(r);
}

QPrinter* MainWindow::printer() {
    // Made on first use and kept for the page setup, printing and preview.
    if (!printer_) {
        // Portrait, with margins of 19.05 mm all round.
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer_->setPageOrientation(QPageLayout::Portrait);
        printer_->setPageMargins(QMarginsF(19.05, 19.05, 19.05, 19.05), QPageLayout::Millimeter);
    }
    return printer_.get();
}

void MainWindow::PageSetup() {
    QPageSetupDialog dialog(printer(), this);
    dialog.exec();
}

viewing::ui::PrintFacts MainWindow::PrintFactsOfDocument() {
    viewing::ui::PrintFacts facts;
    TElement e(app_->store(), TableId::kMain);
    // Empty facts when there is no document view or its record can't be read.
    if (document_ != nullptr && e.SetRecNo(document_->shown_document())) {
        facts.name = Q(e.GetName()).trimmed();
        facts.address = Q(MaskPassword(e.GetURL()));
        facts.modified = e.GetLastModified();
    }
    return facts;
}

QByteArray MainWindow::DocumentAsPdf() {
    QByteArray pdf;
    if (document_ == nullptr) return pdf;
    // The page engine lays the page out on the printer's paper; its own
    // loop runs meanwhile.
    QEventLoop wait;
    bool done = false;
    document_->browser()->PrintToPdfData(printer()->pageLayout(), [&](const QByteArray& data) {
        pdf = data;
        done = true;
        wait.quit();
    });
    // The callback may come before exec: done then keeps the loop from waiting, since quit()
    // before exec() does not end it.
    if (!done) wait.exec();
    return pdf;
}

void MainWindow::Print() {
    if (document_ == nullptr) return;
    QPrintDialog dialog(printer(), this);
    dialog.setWindowTitle(tr("Print"));
    if (dialog.exec() != QDialog::Accepted) return;
    statusBar()->showMessage(tr("Printing..."));
    // The PDF is printed with the header and footer filled from the document's facts.
    const bool ok = viewing::ui::PrintPdfPages(DocumentAsPdf(), printer(), viewing::ui::kPrintHeader,
                                               viewing::ui::kPrintFooter, PrintFactsOfDocument());
    statusBar()->showMessage(ok ? tr("Printed.") : tr("The page could not be printed."), 5000);
}

void MainWindow::PrintPreview() {
    if (document_ == nullptr) return;
    // The PDF is made once; each repaint of the preview prints it again.
    const QByteArray pdf = DocumentAsPdf();
    const viewing::ui::PrintFacts facts = PrintFactsOfDocument();
    QPrintPreviewDialog preview(printer(), this);
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, [&](QPrinter* target) {
        viewing::ui::PrintPdfPages(pdf, target, viewing::ui::kPrintHeader, viewing::ui::kPrintFooter, facts);
    });
    preview.exec();
}

QMdiSubWindow* MainWindow::AddView(QWidget* view, const char* icon) {
    QMdiSubWindow* sub = mdi_->addSubWindow(view);
    // The sub-window deletes itself on close, its title follows the view's, and each title change
    // rebuilds the bar of views.
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->setWindowIcon(QIcon::fromTheme(QString::fromLatin1(icon)));
    connect(view, &QWidget::windowTitleChanged, sub, &QWidget::setWindowTitle);
    connect(view, &QWidget::windowTitleChanged, this, &MainWindow::ScheduleWindowsBar);
    sub->showMaximized();
    return sub;
}

void MainWindow::ShowImage(uint32_t recno) {
    if (image_ == nullptr) {
        image_ = new viewing::ui::ImageView(*app_);
        image_sub_ = AddView(image_, "image-x-generic");
        connect(image_sub_, &QObject::destroyed, this, [this] { image_ = nullptr; });
    }
    image_->ShowElement(recno);
    // The image view is made once and then only given the next element.
    mdi_->setActiveSubWindow(image_sub_);
    ScheduleWindowsBar();
}

void MainWindow::ShowContent() {
    const uint32_t r = tree_->CurrentRecord();
    if (content_ == nullptr) {
        content_ = new viewing::ui::ContentView(*app_);
        content_->on_select = [this](uint32_t recno) { Select(recno); };
        content_sub_ = AddView(content_, "view-list-details");
        connect(content_sub_, &QObject::destroyed, this, [this] { content_ = nullptr; });
    }
    // The root and no selection leave the view as it was.
    if (r > 1) content_->ShowElement(r);
    mdi_->setActiveSubWindow(content_sub_);
    ScheduleWindowsBar();
}

void MainWindow::ShowInformation() {
    const uint32_t r = tree_->CurrentRecord();
    if (profile_ == nullptr) return;
    if (info_ == nullptr) {
        info_ = new viewing::ui::InfoView(*app_, profile_);
        info_->on_select = [this](uint32_t recno) { Select(recno); };
        info_->on_command = [this](const QString& command) {
            // The information page's commands open the document, content or attached files view;
            // other commands are ignored.
            if (command == QLatin1String("wDoc")) {
                ShowDocument();
            } else if (command == QLatin1String("wList")) {
                ShowContent();
            } else if (command == QLatin1String("wAttached")) {
                ShowAttached();
            }
        };
        info_->on_message = [this](const QString& text) { QMessageBox::warning(this, QStringLiteral("Quillop"), text); };
        info_->on_hover = [this](const QString& address) { ShowHoveredLink(address); };
        info_sub_ = AddView(info_, "dialog-information");
        connect(info_sub_, &QObject::destroyed, this, [this] { info_ = nullptr; });
    }
    if (r > 1) info_->Show(TableId::kMain, r);
    mdi_->setActiveSubWindow(info_sub_);
    ScheduleWindowsBar();
}

void MainWindow::ShowHoveredLink(const QString& address) {
    if (address.isEmpty()) {
        statusBar()->clearMessage();
    } else {
        // The hovered address shows without its password.
        statusBar()->showMessage(Q(MaskPassword(address.toStdString())));
    }
}

void MainWindow::ShowAttached() {
    const uint32_t r = tree_->CurrentRecord();
    if (profile_ == nullptr) return;
    if (attached_ == nullptr) {
        attached_ = new viewing::ui::AttachedView(*app_, profile_);
        attached_sub_ = AddView(attached_, "mail-attachment");
        connect(attached_sub_, &QObject::destroyed, this, [this] { attached_ = nullptr; });
    }
    if (r > 1) attached_->ShowElement(r);
    mdi_->setActiveSubWindow(attached_sub_);
    ScheduleWindowsBar();
}

void MainWindow::ShowHome() {
    if (profile_ == nullptr) return;
    if (home_ == nullptr) {
        home_ = new viewing::ui::HomeView(*app_, profile_);
        home_->on_help = [](const QString& topic) {
            // Each known topic opens its help page; any other opens the summary.
            help::OpenHelp(topic == QLatin1String("proxy")       ? help::kProxy
                           : topic == QLatin1String("blacklist") ? help::kBlackList
                           : topic == QLatin1String("features")  ? help::kFeatures
                                                                 : help::kSummary);
        };
        home_sub_ = AddView(home_, "go-home");
        connect(home_sub_, &QObject::destroyed, this, [this] { home_ = nullptr; });
        ScheduleWindowsBar();
    } else {
        // An existing home page is brought up to date instead of made again.
        home_->UpdateValues();
    }
    mdi_->setActiveSubWindow(home_sub_);
}

void MainWindow::ToggleHighlighting() {
    TOptGene& o = app_->store().options();
    // The option and the check turn together, and an open document view follows.
    o.Compare = !o.Compare;
    command("MenuSurlignage")->setChecked(o.Compare);
    if (document_ != nullptr) document_->SetHighlight(o.Compare);
}

void MainWindow::ShowAlarms() {
    alarms_dock_->show();
    // The alarms are saved before the list is read again.
    app_->alarms().Save();
    RefreshAlarms();
}

void MainWindow::RefreshAlarms() {
    if (!app_ || !app_->started()) return;
    const std::vector<uint32_t>& recnos = app_->alarms().recnos();
    const int before = alarms_->count();
    alarms_->clear();
    TElement e(app_->store(), TableId::kMain);
    for (uint32_t r : recnos) {
        // Records that can no longer be read are left out; unread ones show in bold.
        if (!e.SetRecNo(r)) continue;
        NodeData n = MakeNode(app_->store(), static_cast<int32_t>(r));
        auto* item = new QListWidgetItem(ElementIcon(n), Q(n.name).trimmed(), alarms_);
        item->setData(Qt::UserRole, r);
        item->setToolTip(Q(MaskPassword(n.address)));
        if (!n.read) {
            QFont f = item->font();
            f.setBold(true);
            item->setFont(f);
        }
    }
    // The caption counts the entries the list holds.
    alarms_dock_->setWindowTitle(tr("Alarms") + ": " + QString::number(alarms_->count()));
    // New alarms show the panel; the last one gone, it goes too.
    if (alarms_->count() > before) alarms_dock_->show();
    // The panel hides only when the list went from some entries to none: 2 → 0 hides, while 0 → 0
    // leaves it as the user left it.
    if (before > 0 && alarms_->count() == 0) alarms_dock_->hide();
}

void MainWindow::OnAlarm(const std::string& title, const std::string& text) {
    RefreshAlarms();
    alarms_dock_->show();
    // The arrow marks the caption until the next refresh writes it again.
    alarms_dock_->setWindowTitle("-->" + alarms_dock_->windowTitle());
    if (!isActiveWindow()) {
        // A warning icon while the window is not active; changeEvent takes it off at the next
        // activation.
        alarm_icon_shown_ = true;
        setWindowIcon(QIcon::fromTheme(QStringLiteral("dialog-warning")));
    }
    // The alarm's sound, by the first sound player the desktop has; the
    // file goes as an absolute path, never read as an option.
    const QFileInfo sound(Q(app_->store().options().AlarmSound));
    if (sound.isFile()) {
        // The first player found is the only one started.
        for (const char* player : {"pw-play", "paplay", "aplay"}) {
            const QString path = QStandardPaths::findExecutable(QString::fromLatin1(player));
            if (path.isEmpty()) continue;
            QProcess::startDetached(path, {sound.absoluteFilePath()});
            break;
        }
    }
    // The desktop's notification service shows the tray's messages.
    if (QSystemTrayIcon::isSystemTrayAvailable()) {
        // The tray is made hidden and then shown only for the message.
        if (tray_ == nullptr) ShowTray(false);
        tray_->show();
        tray_->showMessage(Q(title), Q(text), QSystemTrayIcon::Information, 8000);
    }
}

void MainWindow::EnlargeRight() {
    if (tree_dock_->isVisible()) {
        if (mdi_->subWindowList().isEmpty()) return;  // no view to give the room to
        // The tree's width and the alarms' visibility are kept for the way back.
        tree_width_ = tree_dock_->width();
        alarms_were_visible_ = alarms_dock_->isVisible();
        tree_dock_->hide();
        alarms_dock_->hide();
    } else {
        tree_dock_->show();
        if (alarms_were_visible_) alarms_dock_->show();
        // The kept width is used when it is above 0 and below the window's width less 100;
        // otherwise a quarter. For example, a 1200 px window with 1150 kept gets 300.
        resizeDocks({tree_dock_}, {tree_width_ > 0 && tree_width_ < width() - 100 ? tree_width_ : width() / 4},
                    Qt::Horizontal);
    }
    RefreshCommandStates();
}

void MainWindow::EnlargeLeft() {
    if (tree_dock_->isVisible()) {
        tree_width_ = tree_dock_->width();
        // The tree spreads to the window's width less 6.
        resizeDocks({tree_dock_}, {width() - 6}, Qt::Horizontal);
    } else {
        tree_dock_->show();
        if (alarms_were_visible_) alarms_dock_->show();
    }
    RefreshCommandStates();
}

void MainWindow::ToggleFullScreen() {
    // Hides the tree when it shows; otherwise brings it back.
    if (tree_dock_->isVisible()) {
        EnlargeRight();
    } else {
        EnlargeLeft();
    }
}

void MainWindow::OpenExternal() {
    const uint32_t r = FirstTarget();
    TElement e(app_->store(), TableId::kMain);
    if (r == 0 || !e.SetRecNo(r) || e.GetKind() != ElementKind::kAddress) return;
    if (!e.IsComplete()) {
        if (ui_->AskUser(Msg("@AskOpenIncomplete"), Buttons::kYesNo, Answer::kNo) != Answer::kYes) return;
        // The question let other work move the table.
        if (!e.SetRecNo(r)) return;
    }
    if (e.IsHtml()) {
        const std::string url = e.GetURL();
        if (url.find("??") != std::string::npos) {
            ui_->ShowInfo(Msg("@CantOpenPostRequest"));
            return;
        }
        // Only addresses the desktop's browser may open, never a program's
        // argument.
        const QUrl target(Q(url));
        const QString scheme = target.scheme().toLower();
        // Any other scheme makes the command do nothing.
        if (scheme != "http" && scheme != "https" && scheme != "ftp") return;
        // The browser of the settings gets the address as its one argument
        // (it begins with the scheme, never with "-"); else the desktop's.
        const QFileInfo browser(Q(app_->store().options().ExternalBrowser));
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
    e.SetRecNo(r);
    // Committed and announced only when the element was not already read.
    if (!e.IsRead()) {
        e.SetRead(true);
        app_->store().main().Commit();
        app_->hub().Notify(TableId::kMain, r, ChangeMode::kChanged);
    }
}

void MainWindow::ViewSource() {
    const uint32_t r = FirstTarget();
    TElement e(app_->store(), TableId::kMain);
    if (r == 0 || !e.SetRecNo(r)) return;
    const std::string file = e.LocalFileName();
    if (file.empty() || !QFileInfo::exists(Q(file))) return;
    // The editor of the settings when there is one, with the file as its
    // only argument; else the source form.
    const QFileInfo editor(Q(app_->store().options().ExternalEditor));
    if (editor.isFile() && editor.isExecutable()) {
        QProcess::startDetached(editor.absoluteFilePath(), {QFileInfo(Q(file)).absoluteFilePath()});
        return;
    }
    auto* form = new SourceWindow(Q(e.GetName()).trimmed(), Q(file),
                                  app_->store().options().MaxAnalysedMB * 1024 * 1024);
    form->setAttribute(Qt::WA_DeleteOnClose);
    QMdiSubWindow* sub = mdi_->addSubWindow(form);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    // The source form gets three quarters of the area and deletes itself on close.
    sub->resize(mdi_->size() * 3 / 4);
    sub->show();
    form->search()->setFocus();
}

void MainWindow::ExpandTree() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The wait cursor covers the expansion of the whole tree.
    tree_->expandRecursively(model_->index(0, 0));
    QApplication::restoreOverrideCursor();
}

void MainWindow::CollapseTree() {
    tree_->collapseAll();
    // Everything is closed except the root, which stays open.
    tree_->expand(model_->index(0, 0));
}

void MainWindow::NextUnread() {
    // Select ignores 0, so when no unread address is found the selection stays.
    const uint32_t r = actions_->NextUnread(tree_->CurrentRecord(), false);
    Select(r);
}

void MainWindow::NextNeverRead() {
    const uint32_t r = actions_->NextUnread(tree_->CurrentRecord(), true);
    Select(r);
}

void MainWindow::SelectNext() {
    // The next row as shown, open branches included.
    const QModelIndex below = tree_->indexBelow(tree_->currentIndex());
    if (below.isValid()) Select(model_->RecnoOf(below));
}

void MainWindow::SelectPrevious() {
    const QModelIndex above = tree_->indexAbove(tree_->currentIndex());
    if (above.isValid()) Select(model_->RecnoOf(above));
}

void MainWindow::HistoryBack() {
    const uint32_t r = actions_->history().Back(tree_->CurrentRecord());
    if (r == 0) return;
    // The existing comment covers this flag; the lines below apply it to a 0 answer: when there is
    // nowhere to go back to, nothing is selected.
    navigating_ = true;  // stepping back is not a visit
    Select(r);
    navigating_ = false;
}

void MainWindow::HistoryNext() {
    const uint32_t r = actions_->history().Next(tree_->CurrentRecord());
    if (r == 0) return;
    navigating_ = true;
    Select(r);
    navigating_ = false;
}

void MainWindow::ApplyLook(int look) {
    // Taken at the first call, before any change, so look 0 can bring back the desktop's style and
    // colours.
    static const QString desktop_style = QApplication::style()->name();
    static const QPalette desktop_palette = QApplication::palette();
    // Looks outside 0 to 5 are clamped: 9 gives 5.
    look_ = std::clamp(look, 0, 5);
    if (look_ == 0) {
        // The desktop's own style and colours.
        QApplication::setStyle(desktop_style);
        QApplication::setPalette(desktop_palette);
    } else {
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
    // Only look 3 shades every other row of the tree.
    if (tree_ != nullptr) tree_->setAlternatingRowColors(look_ == 3);
    if (QAction* a = command(QStringLiteral("MenuLook%1").arg(look_))) a->setChecked(true);
}

void MainWindow::SwitchFocus() {
    // subWindowList is in creation order, so this is the oldest open view.
    QMdiSubWindow* view = mdi_->subWindowList().isEmpty() ? nullptr : mdi_->subWindowList().first();
    // From the tree or the address box the focus goes to that view; from anywhere else, back to
    // the tree.
    if (view != nullptr && (tree_->hasFocus() || address_box_->hasFocus())) {
        mdi_->setActiveSubWindow(view);
        view->widget()->setFocus();
    } else {
        tree_->setFocus();
    }
}

void MainWindow::PopupAtCentre() {
    const QRect screen = this->screen() != nullptr ? this->screen()->geometry() : geometry();
    // The pop-up opens 125 px left of and 200 px above the screen's centre.
    ShowPopup(screen.center() - QPoint(125, 200));
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        // Long work (export, exchange, slideshow) looks at this flag; a
        // list other than the tree loses its selection.
        interrupted_ = true;
        if (auto* list = qobject_cast<QAbstractItemView*>(QApplication::focusWidget()); list && list != tree_) {
            list->clearSelection();
        }
        // Escape is used up here and not passed on.
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void MainWindow::ToolBarText(int style) {
    const Qt::ToolButtonStyle styles[] = {Qt::ToolButtonTextBesideIcon, Qt::ToolButtonTextUnderIcon,
                                          Qt::ToolButtonIconOnly};
    // Styles outside 0 to 2 are clamped for the bars, but the options keep the value as given.
    for (QToolBar* b : text_bars_) b->setToolButtonStyle(styles[std::clamp(style, 0, 2)]);
    if (app_) app_->store().options().ToolBarType = style;
}

// --- Window ----------------------------------------------------------------------

void MainWindow::Cascade() {
    // With fewer than two views, the one there is is maximised.
    if (mdi_->subWindowList().size() < 2) {
        if (!mdi_->subWindowList().isEmpty()) mdi_->subWindowList().first()->showMaximized();
        return;
    }
    mdi_->cascadeSubWindows();
}

// "Horizontally" stacks the views in rows: three views in a 900 px high area are each 300 px high,
// at 0, 300 and 600.
void MainWindow::TileHorizontally() { Tile(Qt::Vertical); }

void MainWindow::TileVertically() { Tile(Qt::Horizontal); }

void MainWindow::Tile(Qt::Orientation along) {
    const QList<QMdiSubWindow*> views = mdi_->subWindowList();
    // Fewer than two views are cascaded instead, which maximises a single one.
    if (views.size() < 2) {
        Cascade();
        return;
    }
    const QSize area = mdi_->viewport()->size();
    const int n = static_cast<int>(views.size());
    for (int i = 0; i < n; ++i) {
        views[i]->showNormal();
        if (along == Qt::Vertical) {
            views[i]->setGeometry(0, i * (area.height() / n), area.width(), area.height() / n);
        } else {
            views[i]->setGeometry(i * (area.width() / n), 0, area.width() / n, area.height());
        }
    }
}

void MainWindow::CloseFirstView() {
    if (QMdiSubWindow* sub = mdi_->activeSubWindow()) sub->close();
}

void MainWindow::MaximiseFirstView() {
    QMdiSubWindow* sub = mdi_->activeSubWindow();
    if (sub == nullptr) return;
    // Maximised and normal in turn.
    if (sub->isMaximized()) {
        sub->showNormal();
    } else {
        sub->showMaximized();
    }
}

// --- Help ------------------------------------------------------------------------

void MainWindow::HelpSummary() { help::OpenHelp(help::kSummary); }

void MainWindow::About() {
    QMessageBox::about(this, tr("About Quillop"),
                       tr("<b>Quillop</b> %1<br>Captures web sites and watches them change.")
                           .arg(QApplication::applicationVersion()));
}

// --- window events -----------------------------------------------------------------

void MainWindow::ShowTray(bool on) {
    // Without a system tray tray_ stays null; OnAlarm checks for a tray before using it.
    if (!QSystemTrayIcon::isSystemTrayAvailable()) return;
    if (tray_ == nullptr) {
        // The window's icon, or the theme's "quillop" icon when it has none.
        tray_ = new QSystemTrayIcon(windowIcon().isNull() ? QIcon::fromTheme("quillop") : windowIcon(), this);
        auto* menu = new QMenu(this);
        menu->addAction(tr("Show Quillop"), this, &MainWindow::Activate);
        menu->addAction(command("MenuDemarrer"));
        menu->addAction(command("MenuStop"));
        menu->addSeparator();
        menu->addAction(command("MenuQuitter"));
        tray_->setContextMenu(menu);
        connect(tray_, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason why) {
            if (why == QSystemTrayIcon::Trigger || why == QSystemTrayIcon::DoubleClick) Activate();
        });
    }
    tray_->setVisible(on);
}

void MainWindow::SwitchLanguage(const std::string& code) {
    if (!app_ || !app_->started()) return;
    IniFile& settings = app_->store().settings_file();
    std::string damaged;
    // A failed choice is reported as a missing table or a damaged file; the settings are saved
    // either way.
    if (!ChooseLanguage(settings, data_dir_, code, &damaged)) {
        ui_->ShowInfo(damaged.empty() ? tr("There is no table for this language.").toStdString()
                                      : tr("The language file %1 is damaged: Quillop speaks English.").arg(Q(damaged)).toStdString());
    }
    app_->store().SaveSettings();
}

void MainWindow::Retranslate() {
    // Every text made from an English source, in the language now.
    for (QAction* a : findChildren<QAction*>()) {
        // Only actions and widgets made with an English source get a new text.
        const QByteArray source = a->property(kSourceText).toByteArray();
        if (!source.isEmpty()) a->setText(tr(source.constData()));
    }
    for (QWidget* w : findChildren<QWidget*>()) {
        const QByteArray source = w->property(kSourceText).toByteArray();
        if (!source.isEmpty()) w->setWindowTitle(tr(source.constData()));
    }
    // The tree's column titles are read again.
    if (model_ != nullptr) emit model_->headerDataChanged(Qt::Horizontal, 0, ElementTreeModel::kColumns - 1);
    if (!app_ || !app_->started()) return;
    RefreshCommandStates();
    // The open views are made again, in the language now (the image view
    // goes with the document it belongs to).
    const bool downloads = downloads_sub_ != nullptr, document = document_sub_ != nullptr,
               home = home_sub_ != nullptr, content = content_sub_ != nullptr, info = info_sub_ != nullptr,
               attached = attached_sub_ != nullptr;
    // The information views save before their sub-windows go.
    if (info_ != nullptr) info_->SaveNow();
    if (attached_ != nullptr) attached_->info()->SaveNow();
    for (QMdiSubWindow* sub : {downloads_sub_.data(), document_sub_.data(), home_sub_.data(), image_sub_.data(),
                               content_sub_.data(), info_sub_.data(), attached_sub_.data()}) {
        delete sub;
    }
    // Made again in this order; the document view comes last and is left active.
    if (downloads) ShowDownloads();
    if (home) ShowHome();
    if (content) ShowContent();
    if (attached) ShowAttached();
    if (info) ShowInformation();
    if (document) ShowDocument();
}

void MainWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) Retranslate();
    // Activation tells the tree and takes off an alarm's warning icon.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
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
        // Hidden once the state change is over, from the event loop.
        QTimer::singleShot(0, this, &QWidget::hide);
    }
}

bool MainWindow::event(QEvent* event) {
    // Status tips are swallowed, so hovering menus does not clear the status bar's messages.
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
    if (upkeep::ProgressWindow::Running()) {
        upkeep::ProgressWindow::StopAll();
        event->ignore();
        // Tried again every 200 ms until no progress window runs.
        QTimer::singleShot(200, this, [this] { close(); });
        return;
    }
    // A packing left pending (one that was interrupted, or the conversion
    // of an older store) is offered when the user closes the program; a
    // signal or the end of the session closes without a question.
    if (app_ && app_->started() && (event->spontaneous() || user_closes_) && app_->store().options().ToCompact &&
        !app_->transfers_running()) {
        // Cleared before the question, so a later close is judged afresh.
        user_closes_ = false;
        if (ui_->AskUser(Msg("@AskToPack"), Buttons::kYesNo, Answer::kNo) == Answer::kYes) {
            event->ignore();
            // Packing runs from the event loop without a second question and does not restart the
            // program; Pack closes the window at its end.
            QTimer::singleShot(0, this, [this] { Pack(false, false); });
            return;
        }
    }
    if (app_) {
        // Placement and address history are saved before the teardown deletes the address box.
        SavePlacement();
        if (address_box_ != nullptr) address_box_->SaveHistory();
        Teardown();
    }
    if (tray_ != nullptr) tray_->hide();
    event->accept();
}

}  // namespace quillop::ui
