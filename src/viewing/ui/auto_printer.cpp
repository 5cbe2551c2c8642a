/*
 * Prints one stored page at a time through a hidden browser. The poll timer calls Step, which
 * takes a "print" entry from the analysis queue, marks the view state and navigates to the stored
 * page. Loaded renders that page to PDF and prints it with the record's facts. Done clears the
 * view state, reports through on_printed and schedules another Step. printing_ holds the record in
 * progress (0 when idle) and guards each stage against late callbacks.
 */
#include "viewing/ui/auto_printer.h"

#include <QPrinter>
#include <QUrl>

#include "store/element.h"
#include "store/url_resolve.h"
#include "viewing/stored_lookup.h"
#include "viewing/ui/browser.h"
#include "viewing/ui/page_printer.h"
#include "viewing/ui/stored_scheme.h"

namespace quillop::viewing {

using application::Application;

using application::AnalysisEntry;
using store::MaskPassword;

using store::TableId;
using store::TElement;

namespace {
constexpr int kPollMs = 3000;
constexpr int kGiveUpMs = 60000;  // a page that never finishes loading
}  // namespace

AutoPrinter::AutoPrinter(Application& app, QWebEngineProfile* profile, std::function<QPrinter*()> printer,
                         QObject* parent)
    : QObject(parent), app_(app), printer_(std::move(printer)), browser_(MakeWebEngineBrowser(profile, this)) {
    browser_->SetStoredOnly(true);
    browser_->SetScriptsEnabled(false);
    // Pages that try to open windows get none.
    browser_->on_new_window = [] { return nullptr; };
    connect(browser_, &Browser::LoadFinished, this, &AutoPrinter::Loaded);
    poll_.setInterval(kPollMs);
    connect(&poll_, &QTimer::timeout, this, &AutoPrinter::Step);
    poll_.start();
    give_up_.setSingleShot(true);
    give_up_.setInterval(kGiveUpMs);
    connect(&give_up_, &QTimer::timeout, this, [this] { Done(false); });
}

AutoPrinter::~AutoPrinter() = default;

void AutoPrinter::Step() {
    // Only one job runs at a time, and none before the application has started.
    if (printing_ != 0 || !app_.started()) return;
    std::vector<AnalysisEntry>& queue = app_.analysis_queue();
    // Scanning from the end means erasing entry i shifts only entries already passed.
    for (size_t i = queue.size(); i-- > 0;) {
        if (queue[i].is_analysis() || queue[i].text != "print") continue;
        const uint32_t recno = queue[i].recno;
        queue.erase(queue.begin() + static_cast<long>(i));
        TElement e(app_.store(), TableId::kMain);
        // Only what can be shown is printed.
        if (!e.SetRecNo(recno) || !(e.IsHtml() || e.IsText() || e.IsImage()) || e.LocalFileName().empty()) return;
        printing_ = recno;
        const std::string url = e.GetURL();
        // While it loads, the page and its files are served as stored (no
        // highlighting, the newest version) and files it asks for are filed
        // under it.
        ViewState& view = app_.lookup().view();
        view.analysis_page = url;
        view.analysis_prints = true;
        // Parsing tolerantly and re-encoding fully gives the stored scheme a consistently escaped
        // address.
        const QString address = QUrl(QString::fromStdString(url), QUrl::TolerantMode).toString(QUrl::FullyEncoded);
        give_up_.start();
        browser_->Navigate(QUrl(QString::fromStdString(ToStoredScheme(address.toStdString()))));
        return;
    }
}

void AutoPrinter::Loaded(bool ok) {
    if (printing_ == 0) return;
    // A missing factory or a null printer ends the job as not printed.
    QPrinter* printer = printer_ ? printer_() : nullptr;
    if (!ok || printer == nullptr) {
        Done(false);
        return;
    }
    const uint32_t recno = printing_;
    browser_->PrintToPdfData(printer->pageLayout(), [this, recno, printer](const QByteArray& pdf) {
        // A PDF that arrives after a give-up, or while another record is printing, is ignored.
        if (printing_ != recno) return;
        PrintFacts facts;
        TElement e(app_.store(), TableId::kMain);
        if (e.SetRecNo(recno)) {
            facts.name = QString::fromStdString(e.GetName()).trimmed();
            facts.address = QString::fromStdString(MaskPassword(e.GetURL()));
            facts.modified = e.GetLastModified();
        }
        Done(PrintPdfPages(pdf, printer, kPrintHeader, kPrintFooter, facts));
    });
}

void AutoPrinter::Done(bool printed) {
    give_up_.stop();
    ViewState& view = app_.lookup().view();
    view.analysis_page.clear();
    view.analysis_prints = false;
    const uint32_t recno = printing_;
    printing_ = 0;
    if (recno != 0 && on_printed) on_printed(recno, printed);
    // A zero-delay shot looks for the next entry once this call returns, instead of waiting up to
    // three seconds for the poll.
    QTimer::singleShot(0, this, &AutoPrinter::Step);
}

}  // namespace quillop::viewing
