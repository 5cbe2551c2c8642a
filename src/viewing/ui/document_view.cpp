#include "viewing/ui/document_view.h"

#include <QApplication>
#include <algorithm>
#include <QLineEdit>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include "application/page_analyzer.h"
#include "base/clock.h"
#include "base/text.h"
#include "store/address_codec.h"
#include "store/element.h"
#include "language/texts.h"
#include "viewing/stored_lookup.h"
#include "store/element_links.h"

namespace quillop::viewing {

using application::Application;
using store::ChangeMode;

using application::Change;

using language::Msg;
using store::DecodeURL;
using store::StripFragment;

using store::TableId;
using store::TElement;

namespace {

bool SchemeIs(const QUrl& url, std::initializer_list<const char*> schemes) {
    const QString s = url.scheme().toLower();
    for (const char* one : schemes) {
        if (s == QLatin1String(one)) return true;
    }
    return false;
}

}  // namespace

DocumentView::DocumentView(Application& app, StoredSchemeHandler& handler, QWebEngineProfile* profile,
                           Browser* browser, QWidget* parent)
    : QWidget(parent),
      app_(app),
      handler_(handler),
      profile_(profile),
      browser_(browser != nullptr ? browser : MakeWebEngineBrowser(profile, this)) {
    setObjectName(QStringLiteral("DocumentView"));
    browser_->setParent(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* bar = new QToolBar(this);
    bar->setObjectName(QStringLiteral("DocumentViewBar"));
    bar->setIconSize(QSize(16, 16));
    QAction* back = bar->addAction(QIcon::fromTheme("go-previous"), tr("Back"), browser_, &Browser::Back);
    QAction* next = bar->addAction(QIcon::fromTheme("go-next"), tr("Next"), browser_, &Browser::Forward);
    back->setEnabled(false);
    next->setEnabled(false);
    connect(browser_, &Browser::HistoryChanged, this, [back, next](bool b, bool f) {
        back->setEnabled(b);
        next->setEnabled(f);
    });
    bar->addAction(QIcon::fromTheme("view-refresh"), tr("Refresh display"), this, &DocumentView::Refresh);
    bar->addSeparator();
    search_ = new QLineEdit(this);
    search_->setPlaceholderText(tr("Search in the page"));
    search_->setClearButtonEnabled(true);
    search_->setMaximumWidth(220);
    search_->setText(QString::fromStdString(app_.store().settings_file().Get("Search", "InPage", "")));
    bar->addAction(QIcon::fromTheme("go-up"), tr("Previous occurrence in the page"), this,
                   [this] { FindInPage(search_->text(), true); });
    bar->addWidget(search_);
    bar->addAction(QIcon::fromTheme("go-down"), tr("Next occurrence in the page"), this,
                   [this] { FindInPage(search_->text()); });
    connect(search_, &QLineEdit::returnPressed, this, [this] { FindInPage(search_->text()); });
    // The page is searched as the text is typed.
    connect(search_, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (!text.isEmpty()) return FindInPage(text);
        browser_->Find({}, false, nullptr);  // nothing to find: the marks go
        search_->setStyleSheet({});
        search_->setToolTip({});
    });
    bar->addSeparator();
    QAction* larger = bar->addAction(QIcon::fromTheme("format-font-size-more", QIcon::fromTheme("format-text-bold")),
                                     tr("Enlarge characters"), this, [this] { SetTextSize(text_size_ + 1); });
    larger->setToolTip(tr("Enlarge characters\nOnly works if they have not a fixed size"));
    QAction* smaller = bar->addAction(QIcon::fromTheme("format-font-size-less", QIcon::fromTheme("format-text-italic")),
                                      tr("Reduce characters"), this, [this] { SetTextSize(text_size_ - 1); });
    smaller->setToolTip(tr("Reduce characters\nOnly works if they have not a fixed size"));
    bar->addAction(QIcon::fromTheme("zoom-in"), tr("Enlarge the whole page"), this, [this] { ZoomBy(1.05); });
    bar->addAction(QIcon::fromTheme("zoom-original"), tr("Reset scale to 100%"), this,
                   [this] { browser_->SetZoom(1.0); });
    bar->addAction(QIcon::fromTheme("zoom-out"), tr("Reduce the whole page"), this, [this] { ZoomBy(0.95); });
    bar->addSeparator();
    highlight_ = bar->addAction(QIcon::fromTheme("format-text-highlight", QIcon::fromTheme("edit-select-all")), tr("Highlight anything new in the page"));
    highlight_->setObjectName(QStringLiteral("TBItemCompare"));
    free_ = bar->addAction(QIcon::fromTheme("network-wired"), tr("Browse freely"));
    free_->setObjectName(QStringLiteral("TBItemUnLinkNavigator"));
    free_->setCheckable(true);
    free_->setToolTip(tr("Browse the live web in this view, to log in to a site before capturing it"));
    connect(free_, &QAction::toggled, this, &DocumentView::SetBrowseFreely);
    follow_clicks_ = bar->addAction(QIcon::fromTheme("go-jump"), tr("Follow clicks"));
    follow_clicks_->setObjectName(QStringLiteral("TBItemFollowClicks"));
    follow_clicks_->setCheckable(true);
    follow_clicks_->setToolTip(tr("When this button is pressed and Quillop is connected,\nit remembers the last clicked "
                                  "link and displays it as soon as it is downloaded\n(unless you click the background of "
                                  "the page)"));
    follow_clicks_->setChecked(app_.store().settings_file().Get("General", "FollowClicks", "1") != "0");
    connect(follow_clicks_, &QAction::toggled, this, [this](bool on) {
        app_.store().settings_file().Set("General", "FollowClicks", on ? "1" : "0");
        if (!on) clicked_ = 0;
    });
    highlight_->setCheckable(true);
    highlight_->setChecked(app_.store().options().Compare);
    app_.lookup().view().highlight = highlight_->isChecked();
    connect(highlight_, &QAction::toggled, this, &DocumentView::SetHighlight);
    layout->addWidget(bar);
    layout->addWidget(browser_->widget(), 1);

    browser_->SetStoredOnly(true);
    browser_->on_navigation = [this](const QUrl& url, bool main_frame, bool user) {
        return OnNavigation(url, main_frame, user);
    };
    browser_->on_new_window = [this] { return OnNewWindow(); };
    connect(browser_, &Browser::LinkHovered, this, [this](const QString& address) {
        if (on_hover) on_hover(address);
    });
    connect(browser_, &Browser::TitleChanged, this, [this](const QString& title) {
        setWindowTitle(title.isEmpty() ? tr("Document") : title);
    });
    connect(browser_, &Browser::LoadFinished, this, [this](bool) {
        // The page's own scripts run from here: windows they open at once
        // count as opened with the page.
        last_navigation_ = Now();
        loading_ = false;
        if (mark_pending_) {
            mark_pending_ = false;
            FindInPage(search_->text());
        }
        if (browse_freely()) return;
        // Marked read once the reader had the page for the read delay.
        mark_read_.start(static_cast<int>(std::max<int64_t>(0, app_.store().options().ReadTime)) * 1000);
        if (on_select && shown_ != 0) on_select(shown_);
    });
    mark_read_.setSingleShot(true);
    connect(&mark_read_, &QTimer::timeout, this, &DocumentView::MarkRead);
    // The browser keeps a picture it could not load as it is, whatever its
    // element is told: the page is loaded again, once for a burst of files
    // (at most 5 s after the first of them).
    files_arrived_.setSingleShot(true);
    files_arrived_.setInterval(700);
    connect(&files_arrived_, &QTimer::timeout, this, [this] {
        if (loading_ || browser_->Busy()) {
            // A load that never ends is not waited for past half a minute.
            if (MonotonicMs() - first_arrival_ms_ < 30000) files_arrived_.start();
            return;
        }
        Refresh();
    });
    subscription_ = app_.hub().Subscribe([this](const Change& c) { OnChange(c); }, true);
    connect(browser_, &Browser::ContextMenuAsked, this, [this](const QPoint& global) {
        // The page's element is the target: the view takes the focus.
        browser_->widget()->setFocus(Qt::MouseFocusReason);
        if (on_popup) on_popup(global);
    });
    setWindowTitle(tr("Document"));
}

DocumentView::~DocumentView() {
    app_.hub().Unsubscribe(subscription_);
    app_.store().settings_file().Set("Search", "InPage", search_->text().toStdString());
    delete popup_;
}

void DocumentView::LoadElement(uint32_t recno) {
    TElement e(app_.store(), TableId::kMain);
    if (!e.SetRecNo(recno)) return;
    if (browse_freely()) SetBrowseFreely(false);
    // (A load under way is replaced by the new one: stopping it first could
    // stop the new one, as the engine stops asynchronously.)
    main_ = shown_ = recno;
    framed_.clear();
    files_arrived_.stop();  // the new load asks for every file
    ViewState& view = app_.lookup().view();
    view.displayed_version = 1;
    view.compare_version = 2;
    // A stored form answer ("address??data") is asked for at its whole
    // address, which only the store answers.
    const std::string address = e.GetURL();
    browser_->SetScriptsEnabled(e.GetStatus(store::flag::kScripts));
    handler_.set_page(address);
    last_navigation_ = Now();
    // The address as browsers write it (its port kept as a port, so that
    // the page and its absolute addresses are one origin).
    const QString encoded = QUrl(QString::fromStdString(address), QUrl::TolerantMode).toString(QUrl::FullyEncoded);
    loading_ = true;
    browser_->Navigate(QUrl(QString::fromStdString(ToStoredScheme(encoded.toStdString()))));
}

void DocumentView::Refresh() {
    loading_ = true;
    browser_->Reload();
}

std::vector<int32_t> DocumentView::SelectedRecords() const {
    if (shown_ == 0 || browse_freely()) return {};
    return {static_cast<int32_t>(shown_)};
}

bool DocumentView::browse_freely() const { return free_->isChecked(); }

void DocumentView::SetBrowseFreely(bool on) {
    if (free_->isChecked() != on) {
        free_->setChecked(on);  // comes back here through toggled
        return;
    }
    browser_->SetStoredOnly(!on);
    if (on) {
        // The live page of what is shown.
        const std::string live = FromStoredScheme(browser_->Url().toString(QUrl::FullyEncoded).toStdString());
        const QUrl url(QString::fromStdString(live));
        if (SchemeIs(url, {"http", "https", "ftp"})) browser_->Navigate(url);
    } else if (main_ != 0) {
        const uint32_t shown = shown_ != 0 ? shown_ : main_;
        QTimer::singleShot(0, this, [this, shown] { LoadElement(shown); });
    }
}

void DocumentView::SetHighlight(bool on) {
    if (highlight_->isChecked() != on) {
        highlight_->setChecked(on);  // comes back here through toggled
        return;
    }
    app_.lookup().view().highlight = on;
    Refresh();
}

bool DocumentView::highlight() const { return highlight_->isChecked(); }

void DocumentView::MarkWord(const QString& word) {
    if (word.isEmpty()) return;
    search_->setText(word);
    // The engine says it is loading only once the load has started.
    if (loading_ || browser_->Busy()) {
        mark_pending_ = true;
    } else {
        FindInPage(word);
    }
}

void DocumentView::FindInPage(const QString& text, bool backward) {
    if (text.isEmpty()) return;
    browser_->Find(text, backward, [this](bool found) {
        search_->setStyleSheet(found ? QStringLiteral("color: teal") : QString());
        search_->setToolTip(found ? tr("Found") : tr("Not found"));
    });
}

void DocumentView::SetTextSize(int step) {
    text_size_ = std::clamp(step, -4, 6);
    browser_->SetTextSize(text_size_);
}

void DocumentView::ZoomBy(double factor) {
    if (!browser_->Busy()) browser_->SetZoom(browser_->Zoom() * factor);
}

std::string DocumentView::CurrentAddress() const {
    TElement e(app_.store(), TableId::kMain);
    if (shown_ == 0 || !e.SetRecNo(shown_)) return {};
    return e.GetURL();
}

bool DocumentView::OnNavigation(const QUrl& url, bool main_frame, bool user) {
    if (SchemeIs(url, {"about", "javascript", "data", "blob"})) return true;
    const std::string raw = url.toString(QUrl::FullyEncoded).toStdString();
    if (!SchemeIs(url, {"http", "https", "ftp", "file"}) && !IsStoredScheme(raw)) {
        // Nothing of another kind (mail, news, programs' own schemes) leaves
        // the view for the desktop: the user is told what it was.
        if (user && main_frame && on_note) on_note(tr("Not opened: %1").arg(url.toDisplayString()));
        return false;
    }
    // Browsing freely: the live web, nothing captured.
    if (browse_freely()) return SchemeIs(url, {"http", "https", "ftp"});
    const bool under_scheme = IsStoredScheme(raw);
    // Any other scheme never leaves the view.
    if (!under_scheme && !SchemeIs(url, {"http", "https", "ftp"})) return false;
    StoredLookup& lookup = app_.lookup();
    const std::string address = lookup.GetRedirectedFrom(DecodeURL(FromStoredScheme(raw)));
    uint32_t recno = 0;
    if (lookup.IsStoredDocument(address, &recno)) {
        TElement e(app_.store(), TableId::kMain);
        e.SetRecNo(recno);
        const std::string file = e.LocalFileName();
        if (!(e.IsHtml() || e.IsText()) || file.empty() || !app_.store().fs().Exists(file)) {
            // Not for this view: the tree shows it.
            if (main_frame && on_select) on_select(recno);
            return false;
        }
        if (!under_scheme && main_frame) {
            // A plain address: read from the store under its scheme.
            const QUrl stored(QString::fromStdString(ToStoredScheme(raw)));
            QTimer::singleShot(0, this, [this, stored] { browser_->Navigate(stored); });
            return false;
        }
        if (main_frame) {
            shown_ = recno;
            if (main_ == 0) main_ = recno;
            framed_.clear();
            handler_.set_page(address);
            last_navigation_ = Now();
        } else if (std::find(framed_.begin(), framed_.end(), recno) == framed_.end()) {
            framed_.push_back(recno);  // read with the page
        }
        return true;
    }
    // Not stored: the view stays where it is, and a link the user followed
    // from a stored page (or one of its frames) is captured.
    if (!user) return false;
    if (app_.store().black_list().Contains(address)) {
        if (on_note) on_note(QString::fromStdString(Msg("@InBL") + " : " + address));
        return false;
    }
    Capture(address, false, main_frame ? shown_ : FramedPageLinkingTo(address));
    return false;
}

uint32_t DocumentView::FramedPageLinkingTo(const std::string& address) {
    // The engine does not say which frame a navigation comes from.
    const std::string wanted = StripFragment(address);
    for (uint32_t recno : framed_) {
        std::vector<std::string> frames, links;
        if (!app_.analyzer().AnalyzeNow(recno, frames, links)) continue;
        for (const std::string& link : links) {
            // Each is its address, character 1 and its text.
            if (EqualsNoCase(StripFragment(link.substr(0, link.find('\x01'))), wanted)) return recno;
        }
    }
    return shown_;
}

void DocumentView::Capture(const std::string& address, bool from_popup, uint32_t parent) {
    TElement page(app_.store(), TableId::kMain);
    if (parent == 0) parent = shown_;
    if (parent == 0 || !page.SetRecNo(parent)) return;
    CreateChild(page, address, from_popup ? store::flag::kFromPopup : 0);
    TElement child(app_.store(), TableId::kMain);
    if (!child.FindURL(StripFragment(address))) return;  // stored without its fragment
    const uint32_t made = child.RecNo();
    child.SetDownLoadLinksDepth(0);
    child.SetDownLoadLinks("");
    // Control held down: an alarm when it next changes.
    if (QApplication::keyboardModifiers() & Qt::ControlModifier) child.SetStatus(store::flag::kAlarmOnce, true);
    app_.store().main().Commit();
    app_.hub().Notify(TableId::kMain, made, ChangeMode::kChanged);
    if (on_select) on_select(made);
    // Shown once it arrives, when the user asked for that.
    if (follow_clicks_->isChecked()) clicked_ = made;
}

Browser* DocumentView::OnNewWindow() {
    TElement page(app_.store(), TableId::kMain);
    // A page that may not open windows gets none in the first 2 seconds
    // after it was opened (the ones the user asks for come later).
    const bool soon = (Now() - last_navigation_) * 86400.0 < 2.0;
    if (soon && page.SetRecNo(shown_) && page.GetStatus(store::flag::kNoPopups)) return nullptr;
    // The new window's first request decides: a stored page is shown here,
    // another address is captured; the window itself never opens.
    delete popup_;
    popup_ = MakeWebEngineBrowser(profile_, nullptr);
    popup_->SetStoredOnly(true);
    popup_->on_navigation = [this](const QUrl& url, bool, bool) {
        if (browse_freely()) {
            // A live window (a log-in form's) opens here.
            if (SchemeIs(url, {"http", "https"})) QTimer::singleShot(0, this, [this, url] { browser_->Navigate(url); });
            return false;
        }
        const std::string raw = url.toString(QUrl::FullyEncoded).toStdString();
        if (SchemeIs(url, {"about"})) return true;
        if (IsStoredScheme(raw) || SchemeIs(url, {"http", "https", "ftp"})) {
            const std::string address = app_.lookup().GetRedirectedFrom(DecodeURL(FromStoredScheme(raw)));
            uint32_t recno = 0;
            if (app_.lookup().IsStoredDocument(address, &recno)) {
                QTimer::singleShot(0, this, [this, recno] { LoadElement(recno); });
            } else if (!app_.store().black_list().Contains(address)) {
                Capture(address, true);
            }
        }
        return false;
    };
    return popup_;
}

void DocumentView::MarkRead() {
    // The page, and the documents its frames show.
    std::vector<uint32_t> shown = framed_;
    if (shown_ != 0) shown.insert(shown.begin(), shown_);
    TElement e(app_.store(), TableId::kMain);
    for (uint32_t recno : shown) {
        if (!e.SetRecNo(recno) || e.IsRead()) continue;
        e.SetRead(true);
        app_.store().main().Commit();
        app_.hub().Notify(TableId::kMain, recno, ChangeMode::kChanged, this);
    }
}

void DocumentView::FileArrived(uint32_t img_recno) {
    if (main_ == 0 || browse_freely()) return;
    TElement file(app_.store(), TableId::kImg);
    if (!file.SetRecNo(img_recno) || file.GetDateDownLoaded() < Now() - 10.0 / 86400) return;
    const std::string address = file.GetURL();
    std::vector<uint32_t> pages = framed_;
    pages.push_back(main_);
    pages.push_back(shown_);
    TElement page(app_.store(), TableId::kMain);
    const bool asked = std::any_of(pages.begin(), pages.end(), [&](uint32_t recno) {
        return recno != 0 && page.SetRecNo(recno) && app_.lookup().requested_files().Contains(address, page.GetURL());
    });
    if (!asked || !app_.store().fs().Exists(file.LocalFileName())) return;
    const int64_t now = MonotonicMs();
    if (!files_arrived_.isActive()) first_arrival_ms_ = now;
    if (now - first_arrival_ms_ < 5000) files_arrived_.start();
}

void DocumentView::OnChange(const Change& c) {
    if (c.source == this) return;
    if (c.table == TableId::kImg) {
        if (c.mode == ChangeMode::kChanged || c.mode == ChangeMode::kCreated) FileArrived(c.recno);
        return;
    }
    if (c.table != TableId::kMain) return;
    if (c.mode != ChangeMode::kChanged || (c.recno != shown_ && c.recno != clicked_)) return;
    TElement e(app_.store(), TableId::kMain);
    if (!e.SetRecNo(c.recno)) return;
    if (c.recno == clicked_ && c.recno != shown_) {
        // The link the user clicked last has arrived.
        if (e.GetDateDownLoaded() > 0 && !e.LocalFileName().empty() && app_.store().fs().Exists(e.LocalFileName())) {
            clicked_ = 0;
            const uint32_t arrived = c.recno;
            QTimer::singleShot(0, this, [this, arrived] { LoadElement(arrived); });
        }
        return;
    }
    // Downloaded again since it was opened: shown again. The document the
    // user opened is opened anew (a reload would reload the page still on
    // screen while its navigation is under way).
    const double downloaded = e.GetDateDownLoaded();
    if (downloaded > last_navigation_) {
        last_navigation_ = downloaded;
        const uint32_t recno = c.recno;
        QTimer::singleShot(0, this, [this, recno] {
            if (recno != shown_) return;
            if (recno == main_) {
                LoadElement(recno);
            } else {
                Refresh();
            }
        });
    }
}

}  // namespace quillop::viewing
