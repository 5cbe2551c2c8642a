// The information view: the properties of one element (a document of the
// tree or an attached file) on the program's template, edited in place.
// The page is ours and runs only its own small script; the program reads
// the edits back through that script's quillopForm() and the page's links
// are commands ("/wSubmit", "/wShowLinks"...) caught before they navigate.
// Addresses in the links section select a stored document, or become a
// child of the shown one and are captured.
//
// Pending edits are saved before another element is shown, before any
// command and when the view closes.
//
// Lifetime: the application and the profile outlive it.
#pragma once

#include <QWidget>
#include <cstdint>
#include <functional>

#include "application/application.h"
#include "viewing/info_page.h"
#include "viewing/ui/browser.h"

class QWebEngineProfile;

namespace quillop::viewing {

class InfoView : public QWidget {
    Q_OBJECT
public:
    // `browser` (owned) is the view's browser; null makes one over the
    // page engine on `profile`.
    InfoView(application::Application& app, QWebEngineProfile* profile, Browser* browser = nullptr, QWidget* parent = nullptr);
    ~InfoView() override;

    // Saves the edits of the element shown, then shows `recno` of `table`
    // (MAIN for a document, IMG for an attached file).
    void Show(store::TableId table, uint32_t recno);
    // Writes the page's edits to the element (when there are any), then
    // calls `done`.
    void SaveProperties(std::function<void()> done = {});
    // SaveProperties, waiting for the page's answer (for a closing view).
    void SaveNow();
    uint32_t recno() const { return recno_; }
    store::TableId table() const { return table_; }
    Browser* browser() { return browser_; }
    // True once the page of the shown element is on screen.
    bool ready() const { return ready_; }

    // A stored document of the links section was clicked.
    std::function<void(uint32_t recno)> on_select;
    // "/wDoc", "/wList", "/wAttached": the document, content or
    // attached-files view is asked for.
    std::function<void(const QString& command)> on_command;
    // Messages for the user (fields the template uses and the view does
    // not know).
    std::function<void(const QString& text)> on_message;
    // The link under the pointer (empty when it leaves it).
    std::function<void(const QString& address)> on_hover;

signals:
    void PageReady();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Fill();
    bool OnNavigation(const QUrl& url, bool main_frame, bool user);
    void Command(const QString& command);
    void FollowLink(const std::string& address);
    void OnChange(const application::Change& change);

    application::Application& app_;
    Browser* browser_;
    store::TableId table_ = store::TableId::kMain;
    uint32_t recno_ = 0;
    InfoSections sections_;
    bool ready_ = false;
    bool reported_ = false;
    bool dying_ = false;  // its page is being deleted  // unknown fields were told once
    int subscription_ = 0;
};

}  // namespace quillop::viewing
