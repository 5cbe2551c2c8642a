// The document view: stored documents read offline in the embedded
// browser. Everything it loads comes from the store through the
// stored-document schemes (a page's plain requests are turned to them). A
// link to a stored document opens its stored copy; a link to an address
// that is not stored becomes a child of the page and is captured, and the
// view stays where it is. Shown documents are marked read after the read
// delay, and the view reloads when they are downloaded again.
//
// "Browse freely" lifts all of this: the view then reads the live web.
//
// Lifetime: the application, the profile and the scheme handler outlive it.
#pragma once

#include <QTimer>
#include <QWidget>
#include <vector>
#include <cstdint>
#include <functional>
#include <string>

#include "application/application.h"
#include "viewing/ui/browser.h"
#include "viewing/ui/stored_scheme.h"
#include "ui/selection_source.h"

class QAction;
class QLineEdit;
class QWebEngineProfile;

namespace quillop::viewing {

class DocumentView : public QWidget, public ui::SelectionSource {
    Q_OBJECT
public:
    // `browser` (owned) is the view's browser; null makes one over the
    // page engine on `profile`.
    DocumentView(application::Application& app, StoredSchemeHandler& handler, QWebEngineProfile* profile,
                 Browser* browser = nullptr, QWidget* parent = nullptr);
    ~DocumentView() override;

    // Opens a stored document, its newest version compared with the one
    // before.
    void LoadElement(uint32_t recno);
    // Reloads what is shown.
    void Refresh();
    uint32_t main_document() const { return main_; }
    uint32_t shown_document() const { return shown_; }
    Browser* browser() { return browser_; }
    // The highlight switch: the newest version served with what is new
    // since the one before marked.
    void SetHighlight(bool on);
    bool highlight() const;
    // Finds `text` in the page, from the selection on, wrapping round.
    void FindInPage(const QString& text, bool backward = false);
    // Puts `word` in the search box and finds it once the page shown is
    // loaded (a search's result opened here).
    void MarkWord(const QString& word);
    void ZoomBy(double factor);
    // Text without a size of its own, in steps of 20 % (0 the default).
    void SetTextSize(int step);
    // "Browse freely": the view shows the live web (to log in to a site,
    // whose cookies the captures then send), follows every link and
    // captures nothing. Off, it shows the stored copy again.
    void SetBrowseFreely(bool on);
    bool browse_freely() const;

    // The view wants an element selected in the tree (one it cannot show,
    // or the document it now shows).
    std::function<void(uint32_t recno)> on_select;
    // Lines about navigations that did not happen (a black-listed link).
    std::function<void(const QString& note)> on_note;
    // The user asked for the page's context menu at `global`: the tree's
    // pop-up menu for the page shown (SelectedRecords).
    std::function<void(const QPoint& global)> on_popup;
    // The page shown, when there is one.
    std::vector<int32_t> SelectedRecords() const override;
    // The link under the pointer (empty when it leaves it).
    std::function<void(const QString& address)> on_hover;

private:
    bool OnNavigation(const QUrl& url, bool main_frame, bool user);
    Browser* OnNewWindow();
    // Makes `address` a child of `page` (0: the shown document) and
    // captures it.
    void Capture(const std::string& address, bool from_popup, uint32_t page = 0);
    // Which of the documents the frames show links to `address` (the shown
    // document when none does): the page a click in a frame came from.
    uint32_t FramedPageLinkingTo(const std::string& address);
    void MarkRead();
    void OnChange(const application::Change& change);
    // An attached file came in: when the shown page (or one of its frames)
    // asked for it, the page is shown again once the files stop arriving.
    void FileArrived(uint32_t img_recno);
    std::string CurrentAddress() const;

    application::Application& app_;
    StoredSchemeHandler& handler_;
    QWebEngineProfile* profile_;
    Browser* browser_;
    QAction* highlight_ = nullptr;
    QAction* free_ = nullptr;
    QAction* follow_clicks_ = nullptr;
    uint32_t clicked_ = 0;  // a captured link shown once it arrives
    int text_size_ = 0;
    QLineEdit* search_ = nullptr;
    bool loading_ = false;       // a load was asked for and has not finished
    bool mark_pending_ = false;  // the search box's word is found at the next load
    uint32_t main_ = 0;   // the document the user opened
    uint32_t shown_ = 0;  // the document the top frame shows
    std::vector<uint32_t> framed_;  // the documents its frames show
    double last_navigation_ = 0;
    QTimer mark_read_;
    QTimer files_arrived_;
    int64_t first_arrival_ms_ = 0;  // of the files the next reload shows
    int subscription_ = 0;
    Browser* popup_ = nullptr;  // the browser a new window's first request goes to
};

}  // namespace quillop::viewing
