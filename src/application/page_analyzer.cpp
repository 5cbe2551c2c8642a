/*
 * Works the page-analysis queue. Step takes the oldest analysis entry from the application's
 * queue, builds a PageJob from its MAIN element on the main thread and hands it to the thread
 * pool. There ExaminePage reads and parses the file, the findings go into done_ under done_mutex_,
 * and ApplyDone is queued back to this object's thread to change the store. Pass calls Step
 * repeatedly for one time slice per timer tick, with at most kMaxInFlight pages being read at
 * once. Finish and Drain complete the work synchronously, and AnalyzeNow and AttachedFilesOf build
 * jobs the same way without applying anything.
 */
#include "application/page_analyzer.h"

#include <set>

#include <QElapsedTimer>
#include <QThread>
#include <algorithm>

#include "html/document.h"
#include "html/page_analysis.h"
#include "application/application.h"
#include "store/address_codec.h"
#include "base/clock.h"
#include "store/element.h"
#include "store/element_commands.h"
#include "store/store_paths.h"
#include "base/text.h"
#include "store/url_resolve.h"
#include "viewing/stored_lookup.h"
#include "store/element_links.h"

namespace quillop::application {

using store::TOptGene;

using store::DecodeURL;
using store::MayFetchFor;
using store::StripFragment;
using store::WithoutCredentials;

namespace {

using store::CombineURL;
using store::TableId;
using store::TElement;

// Each Pass keeps calling Step until this many milliseconds have passed, then gives the event loop
// back.
constexpr int kSliceMs = 5;
// Sub-documents are due this far back, ahead of the ordinary due elements.
constexpr double kFramesAge = 101, kLinksAge = 100;
// Attached files are scheduled from this base minus the time.

// Pages read at once by the worker: enough to keep it busy, few enough that
// the queue keeps its order.
constexpr int kMaxInFlight = 4;

}  // namespace

// Uses only the job's own copies and its file system, so a worker thread can run it. read stays
// false when there is no file system or the file cannot be read up to max_bytes; otherwise one
// scan yields the title, frames, links, attached files and script navigations.
PageFindings ExaminePage(const PageJob& job) {
    PageFindings found;
    found.job = job;
    std::string bytes;
    if (job.fs == nullptr || !store::ReadWholeFile(*job.fs, job.file, &bytes, job.max_bytes)) return found;
    found.read = true;
    const html::HtmlDocument doc = html::HtmlDocument::Scan(bytes, job.content_type, false, job.max_depth,
                                                                  &html::AnalysisReadsAttribute);
    found.title = doc.title();
    html::AnalyzeDoc(doc, job.page, found.frames, found.links);
    found.attached = html::FindAttachedFiles(doc, job.page, job.kinds);
    found.moves = html::FindScriptNavigations(doc, job.page);
    return found;
}

PageAnalyzer::PageAnalyzer(Application& app) : app_(app) {
    pass_.setInterval(0);
    connect(&pass_, &QTimer::timeout, this, &PageAnalyzer::Pass);
    // Parsing is the bulk of the work of a site capture: every core helps.
    pool_.setMaxThreadCount(std::max(1, QThread::idealThreadCount()));
}

// Waits for running workers, since each one captures this, pushes into done_ and queues ApplyDone
// on this object.
PageAnalyzer::~PageAnalyzer() { pool_.waitForDone(); }

bool PageAnalyzer::has_work() const {
    if (in_flight_ > 0) return true;
    for (const AnalysisEntry& entry : app_.analysis_queue()) {
        if (entry.is_analysis()) return true;
    }
    return false;
}

size_t PageAnalyzer::waiting() const {
    size_t n = 0;
    for (const AnalysisEntry& entry : app_.analysis_queue()) n += entry.is_analysis() ? 1 : 0;
    return n;
}

void PageAnalyzer::Wake() {
    // The timer is started only when it is not already running, fewer than kMaxInFlight pages are
    // being read and some work remains.
    if (!pass_.isActive() && in_flight_ < kMaxInFlight && has_work()) pass_.start();
}

void PageAnalyzer::Pass() {
    QElapsedTimer slice;
    slice.start();
    // When Step answers false the timer stops, so passes cease until Wake starts them again.
    while (slice.elapsed() < kSliceMs) {
        if (!Step()) {
            pass_.stop();
            return;
        }
    }
}

// Rejects deleted and non-HTML elements and those with no local file or whose file is missing.
// Positioning e may move the main table's current record, which is why AnalyzeNow and
// AttachedFilesOf put that record back afterwards.
bool PageAnalyzer::JobFor(uint32_t recno, PageJob* job) {
    TElement e(app_.store(), TableId::kMain);
    if (!e.SetRecNo(recno) || e.table().Deleted() || !e.IsHtml()) return false;
    job->recno = recno;
    job->fs = &app_.store().fs();
    job->file = e.LocalFileName();
    if (job->file.empty() || !app_.store().fs().Exists(job->file)) return false;
    job->content_type = e.GetContentType();
    job->page = e.GetEffectiveAddress();
    job->kinds.images = e.GetStatus(store::flag::kDownLoadImages);
    job->kinds.videos = e.GetStatus(store::flag::kVideos);
    job->kinds.sounds = e.GetStatus(store::flag::kSounds);
    job->kinds.scripts = e.GetStatus(store::flag::kScripts);
    job->kinds.plugins = e.GetStatus(store::flag::kJava) || e.GetStatus(store::flag::kActiveX);
    // A page is read up to its first MaxAnalysedMB, and its elements to
    // MaxNestingDepth levels.
    const TOptGene& o = app_.store().options();
    // Megabytes to bytes: a MaxAnalysedMB of 2 gives 2 << 20 = 2,097,152.
    job->max_bytes = o.MaxAnalysedMB << 20;
    job->max_depth = static_cast<int>(o.MaxNestingDepth);
    return true;
}

bool PageAnalyzer::Step() {
    // A false answer here also stops Pass, so shutdown or a full worker pool halts the passes.
    if (!app_.started() || in_flight_ >= kMaxInFlight) return false;
    std::vector<AnalysisEntry>& queue = app_.analysis_queue();
    // The last analysis entry is the oldest; print entries stay in place.
    for (size_t i = queue.size(); i-- > 0;) {
        if (!queue[i].is_analysis()) continue;
        const uint32_t recno = queue[i].recno;
        // The entry is erased before JobFor, so one that cannot be analysed is dropped too;
        // answering true then lets the pass go on to the next entry.
        queue.erase(queue.begin() + static_cast<long>(i));
        PageJob job;
        if (!JobFor(recno, &job)) return true;  // dropped: deleted, not HTML or not stored
        ++in_flight_;
        // The job is captured by value, so the worker never reads the element or the store's
        // tables.
        pool_.start([this, job] {
            PageFindings found = ExaminePage(job);
            {
                std::lock_guard<std::mutex> lock(done_mutex_);
                done_.push_back(std::move(found));
            }
            // Each worker queues its own call; a call that finds done_ already emptied by an
            // earlier one applies nothing.
            QMetaObject::invokeMethod(this, &PageAnalyzer::ApplyDone, Qt::QueuedConnection);
        });
        return true;
    }
    return false;
}

void PageAnalyzer::ApplyDone() {
    std::vector<PageFindings> done;
    {
        std::lock_guard<std::mutex> lock(done_mutex_);
        done.swap(done_);
    }
    for (const PageFindings& found : done) {
        // The count drops for every finding even after the application stops, so in_flight_ stays
        // right while Apply is skipped.
        --in_flight_;
        if (app_.started()) Apply(found);
    }
    Wake();
    // on_idle fires only when this call applied something and neither queued entries nor pages
    // being read remain.
    if (!done.empty() && !has_work() && on_idle) on_idle();
}

void PageAnalyzer::Finish() {
    pass_.stop();
    pool_.waitForDone();
    ApplyDone();
    // ApplyDone calls Wake, which may restart the timer, so it is stopped again.
    pass_.stop();
}

void PageAnalyzer::Drain() {
    Finish();
    std::vector<AnalysisEntry>& queue = app_.analysis_queue();
    for (size_t i = queue.size(); i-- > 0;) {
        if (i >= queue.size() || !queue[i].is_analysis()) continue;
        const uint32_t recno = queue[i].recno;
        queue.erase(queue.begin() + static_cast<long>(i));
        Analyze(recno);
        // Apply may add entries to the queue, so the scan restarts from its end after each page.
        i = queue.size();  // analysis may have queued more
    }
}

void PageAnalyzer::Analyze(uint32_t recno) {
    PageJob job;
    if (JobFor(recno, &job)) Apply(ExaminePage(job));
}

void PageAnalyzer::Apply(const PageFindings& found) {
    if (!found.read) return;
    store::Store& st = app_.store();
    const uint32_t recno = found.job.recno;
    TElement e(st, TableId::kMain);
    // The element may have changed while its page was read.
    if (!e.SetRecNo(recno) || e.table().Deleted() || e.GetEffectiveAddress() != found.job.page) return;
    const double now = Now();
    // A name the program chose follows the page's title.
    const std::string name = e.GetName();
    // A trailing space marks a name the program chose; the new name is stored and announced only
    // when it differs.
    if (EndsWith(name, " ") && !found.title.empty()) {
        const std::string titled = e.ComputeDefaultName(e.GetURL(), found.title, false, {});
        if (titled != name) {
            e.SetName(titled);
            e.table().Commit();
            app_.hub().Notify(TableId::kMain, recno, ChangeMode::kChanged);
        }
    }
    // Frames are dated one unit earlier than links (now - 101 against now - 100), so they come due
    // first; links become children only when the element has a link depth above 0.
    MakeChildrenFromFrames(e, found.frames, now - kFramesAge);
    if (e.GetLinkDepth() > 0) MakeChildrenFromLinks(e, found.links, now - kLinksAge);
    // Where the page's scripts would go by themselves: a redirection, or a
    // window opened unless the page refuses pop-ups.
    const auto& black = st.events().is_black_listed;
    TElement probe(st, TableId::kMain);
    // Addresses already in the store or on the black list are skipped. e is repositioned before
    // each CreateChild because the previous child's creation may have moved it; a pop-up child
    // gets a links depth of 0.
    auto child = [&](const std::string& address, bool popup) {
        if (probe.FindURL(address) || (black && black(address))) return;
        e.SetRecNo(recno);
        CreateChild(e, address + std::string(1, store::kPairSeparator), store::flag::kFromPopup);
        if (popup) {
            e.SetDownLoadLinksDepth(0);
            e.table().Commit();
        }
    };
    for (const std::string& address : found.moves.redirections) child(address, false);
    // Repositioned before reading the kNoPopups flag, since the redirection children may have left
    // e on another record.
    e.SetRecNo(recno);
    if (!e.GetStatus(store::flag::kNoPopups)) {
        for (const std::string& address : found.moves.popups) child(address, true);
    }
    // The files a browser would fetch to show the page.
    for (const std::string& address : found.attached) AttachedFileFor(address, recno, now);
}

bool PageAnalyzer::AnalyzeNow(uint32_t recno, std::vector<std::string>& frames, std::vector<std::string>& links) {
    frames.clear();
    links.clear();
    const uint32_t keep = app_.store().main().RecNo();
    PageJob job;
    const bool found = JobFor(recno, &job);
    if (keep != 0) app_.store().main().Go(keep);
    if (!found) return false;
    PageFindings page = ExaminePage(job);
    frames = std::move(page.frames);
    links = std::move(page.links);
    return page.read;
}

std::vector<std::string> PageAnalyzer::AttachedFilesOf(uint32_t recno, bool every_kind) {
    store::Store& st = app_.store();
    const uint32_t keep = st.main().RecNo();
    PageJob job;
    const bool found = JobFor(recno, &job);
    if (keep != 0) st.main().Go(keep);
    if (!found) return {};
    // With every_kind all kinds are switched on, whatever the page's own flags say.
    if (every_kind) job.kinds.images = job.kinds.videos = job.kinds.sounds = job.kinds.scripts = job.kinds.plugins = true;
    std::vector<std::string> files = ExaminePage(job).attached;
    std::set<std::string> seen(files.begin(), files.end());
    const bool images = job.kinds.images;
    xbase::KeepPlace img_place(st.img());
    TElement css(st, TableId::kImg);
    // Indexed rather than ranged because files grows inside the loop: a sheet pulled in by @import
    // is appended and, once stored as text/css, is scanned in turn. seen keeps each address once.
    for (size_t i = 0; i < files.size(); ++i) {
        if (!css.FindURL(files[i]) || st.img().Deleted()) continue;
        if (Lower(css.GetContentType()).find("text/css") == std::string::npos) continue;
        std::string text;
        if (!store::ReadWholeFile(st.fs(), css.LocalFileName(), &text, st.options().MaxAnalysedMB << 20)) continue;
        const std::string base = css.GetURL();
        for (const html::CssReferenceAt& r : html::ScanCssReferences(text)) {
            // @import references are always followed; url() ones only when the page downloads
            // images.
            if (!r.import && !images) continue;
            const std::string address = StripFragment(DecodeURL(CombineURL(base, r.value)));
            if (!MayFetchFor(address, job.page) || !seen.insert(address).second) continue;
            files.push_back(address);
        }
    }
    return files;
}

void PageAnalyzer::AttachedFileFor(const std::string& address, uint32_t page_recno, double since) {
    // The program's own pictures and style sheet (of folder pages) are
    // served from its files, never fetched.
    if (viewing::FixedResource(address, nullptr, nullptr)) return;
    store::Store& st = app_.store();
    TElement page(st, TableId::kMain);
    if (!page.SetRecNo(page_recno)) return;
    const std::string page_address = page.GetEffectiveAddress();
    const double page_downloaded = page.GetDateDownLoaded();
    TElement file(st, TableId::kImg);
    const std::string bare = WithoutCredentials(address);
    // A file already stored, under its address with or without credentials, is only noted as used
    // by this page. Otherwise ftp addresses and black-listed ones are skipped, and anything else
    // becomes a new attached file dated from since.
    if (file.FindURL(bare) || file.FindURL(address)) {
        store::NoteFileOfPage(file, page_address, page_downloaded);
        return;
    }
    if (StartsWith(Lower(address), "ftp://")) return;
    const auto& black = st.events().is_black_listed;
    if (black && black(address)) return;
    store::NewAttachedFile(st, page_recno, address, since);
}

void PageAnalyzer::AnalyzeStyleSheet(uint32_t img_recno) {
    store::Store& st = app_.store();
    TElement css(st, TableId::kImg);
    if (!css.SetRecNo(img_recno) || st.img().Deleted()) return;
    if (Lower(css.GetContentType()).find("text/css") == std::string::npos) return;
    std::string text;
    if (!store::ReadWholeFile(st.fs(), css.LocalFileName(), &text, st.options().MaxAnalysedMB << 20)) return;
    TElement page(st, TableId::kMain);
    // The page is the MAIN element whose address is the sheet's location; its image flag decides
    // whether url() references are followed.
    if (!page.FindURL(css.GetLocation())) return;
    const uint32_t page_recno = page.RecNo();
    const std::string page_address = page.GetEffectiveAddress();
    const bool images = page.GetStatus(store::flag::kDownLoadImages);
    // An attached file's ReLocation names its page: the sheet's own
    // address is the base of what it refers to.
    const std::string base = css.GetURL();
    const html::CssReferences refs = html::FindCssReferences(text);
    const double now = Now();
    auto add = [&](const std::string& reference) {
        const std::string address = StripFragment(DecodeURL(CombineURL(base, reference)));
        if (!MayFetchFor(address, page_address)) return;
        AttachedFileFor(address, page_recno, now);
    };
    for (const std::string& i : refs.imports) add(i);
    if (images) {
        for (const std::string& u : refs.urls) add(u);
    }
}

}  // namespace quillop::application
