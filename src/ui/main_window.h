// The frame of the desktop program: the element tree docked on the left,
// the view area on the right, menus and tool bars made from the command
// table, the status bar and the tray. What the program does comes from its
// features (ui/feature.h), which the frame owns and tells where the store
// stands; the frame itself holds the tree, its navigation, the windows'
// arrangement, the language and the look.
#pragma once

#include <QLabel>
#include <QMainWindow>
#include <QPointer>
#include <QStringList>
#include <QSystemTrayIcon>
#include <QTimer>
#include <functional>
#include <memory>
#include <vector>

#include "application/application.h"
#include "application/element_actions.h"
#include "application/user_interface.h"
#include "store/secrets.h"
#include "ui/command_table.h"
#include "ui/feature.h"

class QDockWidget;
class QMenu;
class QProgressBar;
class QToolBar;

namespace quillop::ui {

class AddressBox;
class ElementTreeModel;
class ElementTreeView;
class TransferStrip;
class ViewArea;

// The folder given by "--data DIR" among the program's arguments, or empty.
QString DataFolderFromArguments(const QStringList& arguments);
// The element named by "--open ID" (a number or a path of names), or empty.
QString ElementFromArguments(const QStringList& arguments);
// The addresses among the program's arguments (http, https, ftp, file).
QStringList AddressesFromArguments(const QStringList& arguments);

// Message boxes titled with the product name.
class MessageBoxUserInterface final : public application::UserInterface {
public:
    explicit MessageBoxUserInterface(QWidget* parent) : parent_(parent) {}
    void ShowInfo(const std::string& text) override;
    application::Answer AskUser(const std::string& text, application::Buttons buttons, application::Answer fallback) override;

private:
    QWidget* parent_;
};

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // `ui` (not owned, may be null) answers the engine's questions; by
    // default message boxes do.
    explicit MainWindow(QWidget* parent = nullptr, application::UserInterface* ui = nullptr);
    ~MainWindow() override;

    // A feature, added before the store opens; the window owns it. The
    // features are told of the store in the order they were added (and
    // dropped in the reverse order).
    template <class F>
    F* AddFeature(std::unique_ptr<F> feature) {
        F* f = feature.get();
        features_.push_back(std::move(feature));
        return f;
    }
    // The feature of type F, or null.
    template <class F>
    F* feature() const {
        for (const auto& f : features_) {
            if (auto* found = dynamic_cast<F*>(f.get())) return found;
        }
        return nullptr;
    }

    // Opens (and creates when missing) the store; answers an error text, or
    // an empty one on success. `data_dir` empty means the usual folder.
    // `secrets` (not owned, may be null) keeps the passwords.
    QString OpenStore(const QString& data_dir, store::SecretStore* secrets = nullptr);
    const std::string& data_folder() const { return data_dir_; }
    // Null until the store is open, and again once it is closed.
    application::Application* application() { return app_.get(); }
    application::ElementActions* actions() { return actions_.get(); }
    // Answers the engine's questions and tells the user what went wrong.
    application::UserInterface& user_interface() { return *ui_; }
    // Brings the window to the front (a second start asked for it).
    void Activate();
    // Adds the addresses handed over by a second start, as the address box
    // would; "--open ID" opens that element in the document view.
    void TakeArguments(const QStringList& arguments);
    // Writes what a later start takes back (placement, tool bars, the
    // address box's list, the settings) without closing: the desktop
    // session asks for it before it ends.
    void SaveState();
    // The assistants that start by themselves (the connection assistant on
    // a first run, the site capture assistant when the settings ask for
    // it) are left out unless this is on; the program turns it on.
    void set_start_assistants(bool on) { start_assistants_ = on; }
    bool start_assistants() const { return start_assistants_; }
    // The settings file was missing or all but empty when the store opened.
    bool first_run() const { return first_run_; }

    // The commands of the menus and keys, by their object names.
    CommandTable& commands() { return *commands_; }
    QAction* command(const QString& name) const { return commands_->action(name); }
    // The pop-up menu of the command target at `global`.
    void ShowPopup(const QPoint& global);
    QMenu* menu_of(const QString& name) const { return commands_->menu(name); }
    ViewArea* views() const { return views_; }
    ElementTreeView* tree() const { return tree_; }
    ElementTreeModel* tree_model() const { return model_; }
    AddressBox* address_box() const { return address_box_; }

    // The command target: the selection of the view that has the focus
    // (when it has one), else the tree's, with their contents down to
    // `depth` levels (above 500: all); the root is left out.
    application::Target CommandTarget(int depth = 0) const;
    // The same selection as it stands (the root kept when selected).
    std::vector<int32_t> Selection() const;
    // The first element of the target; 0 when there is none.
    uint32_t FirstTarget() const;
    // The tree's current element (1: the root; 0: none).
    uint32_t CurrentRecord() const;
    // Makes `recno` the tree's current element (0: nothing happens).
    void Select(uint32_t recno);
    // Selects `recno` as Back and Next do: not recorded as a visit.
    void SelectFromHistory(uint32_t recno);
    // Adds the addresses under `parent` (0: the first open agent), selects
    // the last and starts a session.
    void AddAddresses(const QStringList& addresses, uint32_t parent);
    // Enables, checks and names the commands for the target now.
    void RefreshCommandStates();
    // The transfer indicators and the status bar follow the session.
    void UpdateConnectionPanels();
    // A session starts (new addresses, a refresh): the panels follow.
    void StartSession();
    // A message in the status bar (0: until the next).
    void ShowMessage(const QString& text, int milliseconds = 0);
    // The address of the link under the pointer in a view, in the status
    // bar (empty: cleared).
    void ShowHoveredLink(const QString& address);
    // A panel docked on the left, hidden until shown; one whose placement
    // is kept comes back where the last session left it, the others start
    // hidden.
    void AddPanel(QDockWidget* panel, bool placement_kept);
    // An alarm came: the window's icon says so until it is activated, and
    // the desktop's notifications show `title` and `text`.
    void NoteAlarm(const QString& title, const QString& text);
    // Long work on a closed store (packing): every window that watches the
    // application goes, `work` runs, the store closes and the window with
    // it; the program then starts again on the folder when `restart`.
    void CloseStoreAfter(const std::function<void(application::Application&)>& work, bool restart);
    // Fills the pop-up menu of the lists with the commands that apply to
    // the target.
    void FillPopup(QMenu* popup);

signals:
    // Packing is over and the store closed: the program starts again on
    // `data_dir` (once this instance has let go of its folder).
    void RestartRequested(const QString& data_dir);
    // The tree's current element changed (`left`: the one before).
    void CurrentChanged(uint32_t now, uint32_t left);
    // A download session is at work (told each time the panels follow it).
    void SessionRunning();
    // A transfer ended.
    void TransferFinished();
    // The address box asks for the site capture assistant with its text.
    void CaptureAsked(const QString& address);

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;

private:
    // Closes the application after dropping everything that observes it;
    // the window is left without a store.
    void Teardown();
    // Drops the lists and windows that watch the application, keeping it.
    void DropViews();
    void StartWindows();
    void OpenPending();
    void BuildTree();
    void AddFrameCommands();
    void BuildMenus();
    void BuildToolBars();
    void BuildStatusBar();
    void RestorePlacement();
    void SavePlacement();
    void Retranslate();
    // The language chosen from the menu: kept, and applied to every window.
    void SwitchLanguage(const std::string& code);
    void FillVersions(QMenu* menu, uint32_t recno);
    void ShowTray(bool on);
    // The left part hidden (its room to the views) or back; the left part
    // over the whole window or back.
    void EnlargeRight();
    void EnlargeLeft();
    void ToolBarText(int style);
    // "Change Quillop's look": 0 the desktop's own, then five of ours.
    void ApplyLook(int look);

    std::string data_dir_;
    MessageBoxUserInterface message_boxes_;
    application::UserInterface* ui_;
    std::unique_ptr<application::Application> app_;
    std::unique_ptr<application::ElementActions> actions_;
    std::vector<std::unique_ptr<Feature>> features_;
    CommandTable* commands_;
    ViewArea* views_;
    ElementTreeModel* model_ = nullptr;
    ElementTreeView* tree_ = nullptr;
    QDockWidget* tree_dock_ = nullptr;
    AddressBox* address_box_ = nullptr;
    QList<QToolBar*> text_bars_;
    QToolBar* data_bar_ = nullptr;
    QToolBar* resize_bar_ = nullptr;
    QLabel* status_left_ = nullptr;
    QLabel* status_middle_ = nullptr;
    QLabel* status_right_ = nullptr;
    QSystemTrayIcon* tray_ = nullptr;
    QTimer panels_timer_;
    QTimer activity_timer_;
    TransferStrip* strip_ = nullptr;
    QProgressBar* activity_ = nullptr;
    QAction* strip_action_ = nullptr;
    QAction* activity_action_ = nullptr;
    bool navigating_ = false;  // Back or Next is selecting
    bool windows_started_ = false;
    bool start_assistants_ = false;
    bool first_run_ = false;
    int look_ = 0;
    QString pending_open_;  // "--open ID", done once the windows are up
    bool alarm_icon_shown_ = false;
    bool interrupted_ = false;  // Escape was pressed
    bool user_closes_ = false;  // the Exit command: closing may ask questions
    int tree_width_ = 0;        // remembered by "Enlarge right part"
    QList<QPointer<QDockWidget>> hidden_panels_;    // the panels "Enlarge right part" hid
    QList<QPointer<QDockWidget>> hidden_at_start_;  // the panels whose placement is not kept
};

}  // namespace quillop::ui
