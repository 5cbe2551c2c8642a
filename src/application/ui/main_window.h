// The main window of the desktop program: the frame of menus, tool bars and
// docked panels around the element tree, the alarms list and an MDI area
// for the views and the Downloads window. Every command goes to the engine
// (ElementActions, the download side, the agents); the window keeps no rule
// of its own beyond arranging itself.
#pragma once

#include <QHash>
#include <QLabel>
#include <QMainWindow>
#include <QPointer>
#include <QStringList>
#include <QSystemTrayIcon>
#include <QTimer>
#include <memory>

#include "application/application.h"
#include "application/element_actions.h"
#include "application/ui/downloads_window.h"
#include "application/user_interface.h"
#include "store/secrets.h"
#include "store/store.h"

class QDockWidget;
class QListWidget;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QPrinter;
class QProgressBar;
class QToolBar;
class QWebEngineProfile;

namespace quillop::viewing::ui {
class ContentView;
class InfoView;
class CookieBridge;
class AutoPrinter;
struct PrintFacts;
class AttachedView;
class DocumentView;
class HomeView;
class ImageView;
class StoredSchemeHandler;
}  // namespace quillop::viewing::ui

namespace quillop::search {
class ResultsPanel;
}

namespace quillop::ui {

class AddressBox;
class BlackListWindow;
class TransferStrip;
class ElementTreeModel;
class ElementTreeView;

// The folder given by "--data DIR" among the program's arguments, or empty.
QString DataFolderFromArguments(const QStringList& arguments);
// The element named by "--open ID" (a number or a path of names), or empty.
QString ElementFromArguments(const QStringList& arguments);
// The addresses among the program's arguments (http, https, ftp, file).
QStringList AddressesFromArguments(const QStringList& arguments);

// Message boxes titled with the product name.
class MessageBoxUserInterface final : public UserInterface {
public:
    explicit MessageBoxUserInterface(QWidget* parent) : parent_(parent) {}
    void ShowInfo(const std::string& text) override;
    Answer AskUser(const std::string& text, Buttons buttons, Answer fallback) override;

private:
    QWidget* parent_;
};

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // `ui` (not owned, may be null) answers the engine's questions; by
    // default message boxes do.
    explicit MainWindow(QWidget* parent = nullptr, UserInterface* ui = nullptr);
    ~MainWindow() override;

    // Opens (and creates when missing) the store; answers an error text, or
    // an empty one on success. `data_dir` empty means the usual folder.
    // `secrets` (not owned, may be null) keeps the passwords.
    QString OpenStore(const QString& data_dir, SecretStore* secrets = nullptr);
    const std::string& data_folder() const { return data_dir_; }
    Application* application() { return app_.get(); }
    // Brings the window to the front (a second start asked for it).
    void Activate();
    // Adds the addresses handed over by a second start, as the address box
    // would.
    // "--open ID" opens that element in the document view.
    void TakeArguments(const QStringList& arguments);
    // Writes what a later start takes back (placement, tool bars, the
    // address box's list, the settings) without closing: the desktop
    // session asks for it before it ends.
    void SaveState();
    // The assistants that start by themselves (the connection assistant on
    // a first run, the site capture assistant when the settings ask for
    // it) are left out unless this is on; the program turns it on.
    void set_start_assistants(bool on) { start_assistants_ = on; }

    // The site capture assistant, with the address box's text when it
    // started it; the new-agent assistant; the connection assistant.
    void CaptureNewSite(const QString& address = QString());
    void NewAgent();
    void ConnectionAssistant();
    // The favourites of a bookmarks file or of a folder of ".url" files.
    void ImportFavoritesFrom(const QString& source);

    // The command of the menus and keys named `name` (its object name).
    QAction* command(const QString& name) const { return commands_.value(name); }
    QMenu* menu_of(const QString& name) const;
    ElementTreeView* tree() const { return tree_; }
    ElementTreeModel* tree_model() const { return model_; }
    QListWidget* alarms_list() const { return alarms_; }
    DownloadsWindow* downloads_window() const { return downloads_; }
    QMdiArea* mdi() const { return mdi_; }
    AddressBox* address_box() const { return address_box_; }
    ElementActions* actions() { return actions_.get(); }
    // Fills the pop-up menu of the lists with the commands that apply to
    // the selection.
    void FillPopup(QMenu* popup);

signals:
    // Packing is over and the store closed: the program starts again on
    // `data_dir` (once this instance has let go of its folder).
    void RestartRequested(const QString& data_dir);

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;

private:
    // `caption` is the English text (marked with QT_TR_NOOP); the command
    // shows it in the current language, and again after a change of it.
    QAction* Add(QMenu* menu, const char* name, const char* caption, const QKeySequence& keys,
                 void (MainWindow::*slot)());
    QAction* Add(QMenu* menu, const char* name, const char* caption, void (MainWindow::*slot)()) {
        return Add(menu, name, caption, QKeySequence(), slot);
    }
    // Closes the application after dropping everything that observes it;
    // the window is left without a store.
    void Teardown();
    // The texts of the menus, commands, tool bars and panels in the
    // language now (Qt tells every window of a change of language).
    void Retranslate();
    // The language chosen from the menu: kept, and applied to every window.
    void SwitchLanguage(const std::string& code);
    // Drops the lists and windows that watch the application, keeping it.
    void DropViews();
    void OpenPending();
    void BuildMenus();
    void BuildToolBars();
    void BuildPanels();
    void BuildStatusBar();
    void StartWindows();
    void RestorePlacement();
    void SavePlacement();
    void RefreshCommandStates();
    void ShowPopup(const QPoint& global);
    void FillVersions(QMenu* menu, uint32_t recno);
    Target CommandTarget(int depth = 0) const;
    uint32_t FirstTarget() const;
    void Select(uint32_t recno);
    void AddAddresses(const QStringList& addresses, uint32_t parent);

    // File
    void NewAddress();
    // The options dialog of the command target (grouped for several).
    void ShowProperties();
    void ShowPreferences();
    void ShowRecycleBin();
    // "Backup and restore...", "Export...", and the two imports.
    void BackupRestore();
    void ExportHtml();
    void ImportOlderAgents();
    void ImportFavorites();

    // The search dialog; the search runs into the Results panel.
    void Search();
    void ShowBlackList();
    void RebuildServerStructure();
    // Packing, after the question; the program then starts again.
    void PackStore() { Pack(true, true); }
    // Packing, after the question when `ask`; the program then starts
    // again on the packed store when `restart`, else it ends.
    void Pack(bool ask, bool restart);
    // The options dialog over `targets` (titled `title` when given);
    // answers whether it was confirmed. A target still marked deleted was
    // made for the dialog: confirmed, it comes into the store as created.
    bool EditProperties(const std::vector<std::pair<store::TableId, uint32_t>>& targets,
                        const QString& title = QString());
    void ChooseConnection();
    void NewFolder();
    void OpenAgent();
    void OpenAllAgents();
    void CloseAgent();
    void CloseAllAgents();
    void SaveAs();
    void ToggleExpertMode();
    void Exit();
    // Edit
    void SelectAll();
    void CopyUrl();
    void AddToBlackList();
    void Rename();
    void Delete();
    void Activate_();
    void Refresh();
    void MarkRead();
    void MarkNotRead();
    void EditNotes();
    // Connection
    void StartDownloading();
    void ToggleStop();
    void HangUpNow();
    void ToggleDownloadOnOpening();
    void ToggleStayReady();
    void ToggleHangUpWhenFinished();
    // View
    void ShowDownloads();
    // Opens the current element in the document view.
    void ShowDocument();
    void ToggleHighlighting();
    // The home page, while the root is selected.
    void ShowHome();
    void ShowImage(uint32_t recno);
    void ShowContent();
    // The information view of the current element.
    void ShowInformation();
    // The attached files of the current page.
    void ShowAttached();
    // The address of the link under the pointer in a view, in the status bar.
    void ShowHoveredLink(const QString& address);
    // Adds a view to the MDI area, maximised, closed with its window, its
    // title shown on its window and its button.
    QMdiSubWindow* AddView(QWidget* view, const char* icon);
    // Printing the document view's page (margins of 19.05 mm).
    QPrinter* printer();
    void PageSetup();
    void Print();
    void PrintPreview();
    // The document view's page laid out for the printer, as PDF.
    QByteArray DocumentAsPdf();
    viewing::ui::PrintFacts PrintFactsOfDocument();
    void ShowAlarms();
    void EnlargeRight();
    void EnlargeLeft();
    void ToggleFullScreen();
    void OpenExternal();
    void ViewSource();
    void ExpandTree();
    void CollapseTree();
    void NextUnread();
    void NextNeverRead();
    void SelectNext();
    void SelectPrevious();
    void HistoryBack();
    void HistoryNext();
    void ToolBarText(int style);
    void SwitchFocus();
    // "Change Quillop's look": 0 the desktop's own, then five of ours.
    void ApplyLook(int look);
    void PopupAtCentre();
    // Window
    void Cascade();
    void TileHorizontally();
    void TileVertically();
    // Side by side along `along` (Qt::Vertical: one above the other).
    void Tile(Qt::Orientation along);
    void CloseFirstView();
    void MaximiseFirstView();
    // Help
    void HelpSummary();
    void About();

    void RefreshAlarms();
    void OnAlarm(const std::string& title, const std::string& text);
    void UpdateConnectionPanels();
    void RefreshWindowsBar();
    void ScheduleWindowsBar();
    void ShowTray(bool on);

    std::string data_dir_;
    MessageBoxUserInterface message_boxes_;
    UserInterface* ui_;
    std::unique_ptr<Application> app_;
    std::unique_ptr<ElementActions> actions_;
    ElementTreeModel* model_ = nullptr;
    ElementTreeView* tree_ = nullptr;
    QListWidget* alarms_ = nullptr;
    QDockWidget* tree_dock_ = nullptr;
    QDockWidget* alarms_dock_ = nullptr;
    QPointer<search::ResultsPanel> results_dock_;
    QMdiArea* mdi_ = nullptr;
    QPointer<DownloadsWindow> downloads_;
    QPointer<QMdiSubWindow> downloads_sub_;
    viewing::ui::DocumentView* document_ = nullptr;
    QPointer<QMdiSubWindow> document_sub_;
    viewing::ui::HomeView* home_ = nullptr;
    QPointer<QMdiSubWindow> home_sub_;
    viewing::ui::ImageView* image_ = nullptr;
    QPointer<QMdiSubWindow> image_sub_;
    viewing::ui::ContentView* content_ = nullptr;
    QPointer<QMdiSubWindow> content_sub_;
    viewing::ui::InfoView* info_ = nullptr;
    QPointer<QMdiSubWindow> info_sub_;
    viewing::ui::AttachedView* attached_ = nullptr;
    QPointer<QMdiSubWindow> attached_sub_;
    QWebEngineProfile* profile_ = nullptr;
    viewing::ui::StoredSchemeHandler* scheme_handler_ = nullptr;
    viewing::ui::CookieBridge* cookies_ = nullptr;
    viewing::ui::AutoPrinter* auto_printer_ = nullptr;
    AddressBox* address_box_ = nullptr;
    QHash<QString, QAction*> commands_;
    QHash<QString, QMenu*> menus_;
    QList<QToolBar*> text_bars_;
    QToolBar* data_bar_ = nullptr;
    QToolBar* resize_bar_ = nullptr;
    QLabel* status_left_ = nullptr;
    QLabel* status_middle_ = nullptr;
    QLabel* status_right_ = nullptr;
    QSystemTrayIcon* tray_ = nullptr;
    QTimer alarms_timer_;
    QTimer panels_timer_;
    QTimer activity_timer_;
    TransferStrip* strip_ = nullptr;
    QProgressBar* activity_ = nullptr;
    QAction* strip_action_ = nullptr;
    QAction* activity_action_ = nullptr;
    QToolBar* windows_bar_ = nullptr;
    bool navigating_ = false;  // Back or Next is selecting
    bool windows_started_ = false;
    bool start_assistants_ = false;
    QPointer<BlackListWindow> black_list_;
    bool first_run_ = false;  // the settings file was missing or all but empty
    int look_ = 0;
    QString pending_open_;  // "--open ID", done once the windows are up
    std::unique_ptr<QPrinter> printer_;
    bool alarm_icon_shown_ = false;
    bool interrupted_ = false;  // Escape was pressed
    bool user_closes_ = false;  // the Exit command: closing may ask questions
    int tree_width_ = 0;  // remembered by "Enlarge right part"
    bool alarms_were_visible_ = false;
};

}  // namespace quillop::ui
