/*
 * Shows the program's home page in a web view: a template filled with the version, the date, a tip
 * and the store's record counts, rebuilt by setHtml on each UpdateValues. A private page subclass
 * refuses every link click and turns it into an action on the view: the next tip, a help topic
 * through on_help, or the desktop browser. The constructor loads and parses the tips and reads the
 * last tip index from the settings before the first fill. After each load and each resize, Layout
 * pushes column widths into the page by script.
 */
#include "viewing/ui/home_view.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFile>
#include <QVBoxLayout>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineView>

#include "base/clock.h"
#include "language/languages.h"
#include "store/settings.h"
#include "store/status_texts.h"
#include "viewing/home_page.h"

namespace quillop::viewing {

using application::Application;
using language::CurrentLanguage;

using store::DateText;
using store::kProductToken;

namespace {

// Reads a file under the ":/html/" resource prefix and returns an empty string when it cannot be
// opened, which the caller at the tips lookup takes as "missing" and falls back to the English
// file.
std::string Resource(const char* name) {
    QFile file(QStringLiteral(":/html/") + QLatin1String(name));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll().toStdString();
}

class HomePage : public QWebEnginePage {
public:
    HomePage(QWebEngineProfile* profile, HomeView* home) : QWebEnginePage(profile, home), home_(home) {}

protected:
    // Loads that are not link clicks in the main frame (setHtml's own load, subframes) pass only
    // for data: and qrc: addresses. Every main-frame link click returns false. The action comes
    // from the last path segment, lowercased; for example "qrc:/html/Next" gives "next". That test
    // runs before the scheme test, so any address ending in "/next" or "/proxy" counts as a
    // command.
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool main_frame) override {
        // The page itself, as the view loads it.
        if (type != NavigationTypeLinkClicked || !main_frame) return url.scheme() == QLatin1String("data") ||
                                                                     url.scheme() == QLatin1String("qrc");
        const QString part = url.path().section('/', -1).toLower();
        if (part == QLatin1String("next")) {
            // Rebuilds the whole page with the following tip; the old document is replaced, not
            // navigated.
            home_->UpdateValues(true);
        } else if (part == QLatin1String("proxy") || part == QLatin1String("blacklist") ||
                   part == QLatin1String("features")) {
            // With no on_help handler set, a help link does nothing.
            if (home_->on_help) home_->on_help(part);
        } else if (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https")) {
            QDesktopServices::openUrl(url);
        }
        return false;
    }
    // Empty override: messages from the page's scripts are dropped instead of reaching the default
    // console output.
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString&, int, const QString&) override {}

private:
    HomeView* home_;
};

}  // namespace

HomeView::HomeView(Application& app, QWebEngineProfile* profile, bool tip_shown_in_run, QWidget* parent)
    : QWidget(parent), app_(app), view_(new QWebEngineView(this)), tip_shown_(tip_shown_in_run) {
    setObjectName(QStringLiteral("HomeView"));
    setWindowTitle(tr("Quillop Home"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* page = new HomePage(profile, this);
    page->settings()->setAttribute(QWebEngineSettings::PluginsEnabled, false);
    view_->setPage(page);
    view_->setContextMenuPolicy(Qt::NoContextMenu);
    layout->addWidget(view_);
    // The tips of the language in use, else the English ones.
    const std::string language = CurrentLanguage();
    std::string tips = language == "en" ? std::string() : Resource(("Tips_" + language + ".dat").c_str());
    tips_ = ParseTips(tips.empty() ? Resource("Tips.dat") : tips);
    // Index of the tip shown last, as saved in the settings; -1 when the key is absent.
    tip_ = static_cast<int>(app_.store().settings_file().GetInt("Tip", "LastOne", -1));
    // A new document loses the widths set by script. Zeroing content_width_ makes Layout send them
    // again even when the widget's width has not changed.
    connect(page, &QWebEnginePage::loadFinished, this, [this](bool) {
        content_width_ = 0;
        Layout();
    });
    UpdateValues();
}

void HomeView::UpdateValues(bool next_tip) {
    store::Store& st = app_.store();
    HomeValues v;
    // The program's own version where it has one (the desktop program).
    const QString version = QCoreApplication::applicationVersion();
    v.version = version.isEmpty() ? std::string(kProductToken) : "Quillop " + version.toStdString();
    v.date = DateText(Now());
    // A refresh shows the tip already shown.
    if (tip_shown_ && !next_tip) --tip_;
    tip_ = NextTip(tip_, static_cast<int>(tips_.size()));
    tip_shown_ = true;
    // A negative index leaves v.tip at its default, and nothing is written to the settings.
    if (tip_ >= 0) {
        v.tip = TipHtml(tips_[static_cast<size_t>(tip_)]);
        st.settings_file().SetInt("Tip", "LastOne", tip_);
    }
    v.stats = StatsHtml(st.main().RecCount(), st.img().RecCount());
    // The qrc:/html/ base lets relative links and resources in Home.html resolve into the resource
    // tree, and it gives link clicks the qrc scheme that acceptNavigationRequest expects.
    view_->setHtml(QString::fromStdString(FillHomePage(Resource("Home.html"), v)), QUrl("qrc:/html/"));
}

void HomeView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Layout();
}

void HomeView::Layout() {
    const int w = view_->width();
    // For example, w=600 gives max(400, 550)=550, w=1000 gives 1000/2+300=800, and w=300 gives the
    // 400 floor. With w=1000 the right cell gets 800-185-30=585.
    const int content = std::max(400, w < 700 ? w - 50 : w / 2 + 300);
    // Without this check every resize step would run a script, even when the content width stayed
    // the same.
    if (content == content_width_) return;
    content_width_ = content;
    const int left = w < 700 ? 150 : 185;
    // Numbers only go into the script.
    view_->page()->runJavaScript(QStringLiteral(
        "document.querySelectorAll('table[id^=maxwidth]').forEach(t => t.width = %1);"
        "document.querySelectorAll('td.gauche').forEach(t => t.width = %2);"
        "document.querySelectorAll('td.droit').forEach(t => t.width = %3);")
                                     .arg(content)
                                     .arg(left)
                                     .arg(content - left - 30));
}

}  // namespace quillop::viewing
