// The home page, shown while the root of the tree is selected: the
// template filled with the version, the date, a tip of the day and the
// store's statistics. Its links: "next" shows the next tip; the help links
// open their help pages; a web address opens in the desktop's browser on
// the user's click; nothing else leaves the page.
#pragma once

#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "application/application.h"

class QWebEngineProfile;
class QWebEngineView;

namespace quillop::viewing {

class HomeView : public QWidget {
    Q_OBJECT
public:
    // `tip_shown_in_run`: a home page of this run already showed a tip,
    // which this one shows again.
    HomeView(application::Application& app, QWebEngineProfile* profile, bool tip_shown_in_run = false,
             QWidget* parent = nullptr);
    // Fills the page again; with `next_tip` the following tip is shown,
    // else the same one as before (the first of the run steps on).
    void UpdateValues(bool next_tip = false);
    QWebEngineView* view() const { return view_; }
    int tip() const { return tip_; }

    // A help link was followed ("proxy", "blacklist", "features").
    std::function<void(const QString& topic)> on_help;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Layout();

    application::Application& app_;
    QWebEngineView* view_;
    std::vector<std::string> tips_;
    int tip_ = -1;
    bool tip_shown_ = false;  // a tip was shown in this run
    int content_width_ = 0;
};

}  // namespace quillop::viewing
