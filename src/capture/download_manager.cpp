/*
 * Keeps two queues of store elements to fetch, documents of the main table (positive keys) and
 * attached files of IMG (negative keys), and runs fetches on them during a session. Scan reads the
 * due records into a pending list, and DrainPending moves them, a few at a time, into the queues
 * ordered by next check time. Tick and StartDownLoads pick nodes and hand each to a local, FTP or
 * HTTP fetch. Each fetch's end is posted back to Completed, which counts it, drops or requeues the
 * node and ticks again. ElementChanged, Withdraw and the scope keep the queues in step with edits
 * and with the documents the user named.
 */
#include "capture/download_manager.h"

#include "capture/ftp_fetch.h"
#include "capture/local_fetch.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <unordered_set>
#include <utility>

#include "store/agents.h"
#include "base/clock.h"
#include "store/element.h"
#include "store/schedule.h"
#include "store/store_tables.h"
#include "base/text.h"
#include "store/url_resolve.h"

namespace quillop::capture {

using store::DueFacts;
using store::IsDue;
using store::ServerOf;
using store::kHttpProxyPassKey;
using store::kSocksProxyPassKey;

using store::TElement;
using store::TableId;

namespace {

// Tick period during a session; the drain takes kPortion records per call; an incremental scan
// runs every two minutes.
constexpr int kTickMs = 500;
constexpr size_t kPortion = 20;
constexpr int kRescanMs = 120 * 1000;
// A transfer that fails on the way (cut, refused, timed out) is tried again
// in the session after a growing delay (1 s, 4 s, 16 s...), at most
// MaxTriesPerSession times in all; then it waits for its next check.
constexpr int64_t kFirstRetryMs = 1000;

// Compares only the first four characters without case, so "https:" addresses pass as well.
bool IsHttp(std::string_view address) { return EqualsNoCase(address.substr(0, 4), "http"); }

}  // namespace

// The options are copied into fetch_settings_ once, here; the timers are only started by
// StartSession.
DownloadManager::DownloadManager(store::Store& store, CurlLoop& loop, QObject* parent)
    : QObject(parent), store_(store), loop_(loop) {
    tick_.setInterval(kTickMs);
    connect(&tick_, &QTimer::timeout, this, &DownloadManager::Tick);
    // The pending records reach the queues 20 at a time, between events.
    drain_.setInterval(0);
    connect(&drain_, &QTimer::timeout, this, [this] { DrainPending(kPortion); });
    rescan_.setInterval(kRescanMs);
    connect(&rescan_, &QTimer::timeout, this, &DownloadManager::ScanIncrement);
    speed_timer_.setInterval(2000);
    connect(&speed_timer_, &QTimer::timeout, this, &DownloadManager::SampleSpeed);
    const auto& o = store_.options();
    // At least one transfer, even if the option holds 0 or a negative number.
    simultaneous_ = static_cast<int>(std::max<int64_t>(1, o.NbMaxDownLoads));
    fetch_settings_.timeout_s = static_cast<int>(o.TimeOut);
    fetch_settings_.user_agent = UserAgent(o);
    fetch_settings_.use_proxy = o.UseProxy;
    fetch_settings_.without_proxy = o.WithoutProxy;
    fetch_settings_.http_proxy = o.HttpProxy;
    fetch_settings_.http_proxy_port = o.HttpProxyPort;
    fetch_settings_.http_proxy_user = o.HttpProxyUser;
    fetch_settings_.socks_proxy = o.SocksProxy;
    fetch_settings_.socks_proxy_port = o.SocksProxyPort;
    fetch_settings_.socks_proxy_user = o.SocksProxyUser;
    fetch_settings_.ftp_proxy = o.FtpProxy;
    fetch_settings_.ftp_proxy_port = o.FtpProxyPort;
    fetch_settings_.ftp_passive = o.FtpPassive;
    fetch_settings_.anonymous_password = o.AnonymousPassword;
    fetch_settings_.keep_comm_main = o.KeepCommForMain;
    fetch_settings_.keep_comm_img = o.KeepCommForImg;
    fetch_settings_.keep_comm_sent = o.KeepCommSent;
    fetch_settings_.compare_text_only = o.CompareTextOnly;
    // Megabytes to bytes: 5 becomes 5242880.
    fetch_settings_.max_document_bytes = o.MaxDocumentMB << 20;
    fetch_settings_.max_transfer_seconds = static_cast<int>(o.MaxTransferSeconds);
}

DownloadManager::~DownloadManager() { AbortAll(); }

// Collects record keys of due elements into pending_; a full scan reads everything the agents'
// filters allow when check_all_ is set, otherwise it reads only what is due now.
void DownloadManager::Scan(bool incremental) {
    const double now = Now();
    const auto [main_filter, img_filter] = store::AgentFilters(store_.agents().States());
    // An incremental scan starts where the previous one ended; -1 marks a full scan, which has no
    // lower bound.
    const double previous = incremental ? last_scan_ : -1;
    last_scan_ = now;
    // Keys already pending or queued are not added twice.
    std::unordered_set<int64_t> known(pending_.begin(), pending_.end());
    for (const auto* list : {&docs_, &imgs_}) {
        for (const QueueNode& n : *list) known.insert(n.recno);
    }
    for (TableId id : {TableId::kMain, TableId::kImg}) {
        auto& table = store_.table(id);
        const bool attached = id == TableId::kImg;
        const std::string& filter = attached ? img_filter : main_filter;
        const uint32_t keep = table.RecNo();
        // The session writes each element it checks; holding the lock from
        // the scan on lets the records it reads be kept in memory.
        table.LockForWriting();
        // Everything asked for: the agent condition alone, in the same order.
        table.Query(check_all_ && !incremental ? "Active = \"T\" .AND. (" + filter + ")"
                                               : ScanExpression(attached, now, filter, previous));
        // The NextVerify tag of IMG leaves out the files waiting for their
        // page: taking everything walks the table in its own order.
        const bool everything = check_all_ && !incremental;
        table.SetOrder(everything && attached ? 0 : store::tag::kNextVerify);
        if (!everything) {
            // The bounds of the expression on the tag itself: elements due
            // later are never read.
            table.SetScope(incremental ? NextVerifyKey(previous) : std::string(), NextVerifyKey(now));
        }
        TElement e(store_, id);
        for (table.GoTop(); !table.Eof(); table.Skip()) {
            // In the main table only address elements are fetched.
            if (!attached && e.GetKind() != store::ElementKind::kAddress) continue;
            if (!e.GetActive() || !store_.agents().IsAgentOpen(e.GetAgentPath())) continue;
            // A conditional element is fetched only once its condition holds: for a document,
            // being read; for a file, its page having changed. It is still taken if it was never
            // fetched (no LastModified) or during a full check-all scan.
            const bool condition = attached ? (!e.GetOnlyIfPar() || e.GetParChged())
                                            : (!e.GetStatus(store::flag::kOnlyIfRead) || e.IsRead());
            if (!condition && e.GetLastModified() != 0 && !(check_all_ && !incremental)) continue;
            // IMG record 12 becomes key -12, so both tables share one key space.
            const int64_t recno = attached ? -int64_t(table.RecNo()) : int64_t(table.RecNo());
            if (known.insert(recno).second) pending_.push_back(recno);
        }
        // The query, order and cursor are put back; keep 0 means no record was current.
        table.Query("");
        table.SetOrder(0);
        if (keep != 0) table.Go(keep);
    }
    if (!pending_.empty() && !drain_.isActive()) drain_.start();
}

// Moves at most `most` keys from the front of pending_ into the queues, dropping records that are
// gone, deleted or out of scope.
void DownloadManager::DrainPending(size_t most) {
    const size_t n = std::min(most, pending_.size());
    for (size_t i = 0; i < n; ++i) {
        const int64_t recno = pending_.front();
        pending_.pop_front();
        const TableId table = recno > 0 ? TableId::kMain : TableId::kImg;
        TElement e(store_, table);
        if (!e.SetRecNo(static_cast<uint32_t>(std::llabs(recno))) || e.table().Deleted()) continue;
        if (!InScope(table, static_cast<uint32_t>(std::llabs(recno)))) continue;
        // InScope uses the same tables, so the element is set on its record again before NodeFor
        // reads it.
        e.SetRecNo(static_cast<uint32_t>(std::llabs(recno)));
        InsertByNextVerify(recno > 0 ? docs_ : imgs_, NodeFor(e, recno));
    }
    if (pending_.empty()) drain_.stop();
    // New nodes in a session start at once, not at the next tick.
    if (n > 0 && in_session_ && running() < simultaneous_) {
        QTimer::singleShot(0, this, &DownloadManager::Tick);
    }
}

// Gathers the facts the schedule needs and lets store::IsDue decide, at the current time.
bool DownloadManager::IsDueNow(TElement& e) {
    if (e.table().Deleted()) return false;
    const bool main = e.IsInMain();
    if (main && e.GetKind() != store::ElementKind::kAddress) return false;
    DueFacts f;
    f.attached_file = !main;
    f.next_verify = e.GetNextVerify();
    f.active = e.GetActive();
    f.agent_open = store_.agents().IsAgentOpen(e.GetAgentPath());
    f.only_if = main ? e.GetStatus(store::flag::kOnlyIfRead) : e.GetOnlyIfPar();
    f.condition = main ? e.IsRead() : e.GetParChged();
    f.last_modified = e.GetLastModified();
    return IsDue(f, Now());
}

// Copies what the queue needs from the element; `expected` is the known size that Progress falls
// back on.
QueueNode DownloadManager::NodeFor(TElement& e, int64_t recno) {
    QueueNode node;
    node.recno = recno;
    node.next_verify = e.GetNextVerify();
    node.address = e.GetURL();
    node.server = ServerOf(node.address);
    node.ftp = IsFtpAddress(node.address);
    node.expected = e.GetSize();
    return node;
}

// Keeps the queues in step with a changed element. Modes 3 and 4 are ignored and mode 1 counts as
// not due. A due element that is not queued is inserted and starts soon. A queued, waiting one is
// moved to its new place. One no longer due is removed if waiting, or has its fetch aborted if
// running. The table cursor is put back at the end.
void DownloadManager::ElementChanged(TableId table, uint32_t recno, int mode) {
    if (mode == 3 || mode == 4) return;
    TElement e(store_, table);
    const uint32_t keep = e.table().RecNo();
    const bool exists = e.SetRecNo(recno);
    bool due = mode != 1 && exists && IsDueNow(e);
    if (due && !scope_.empty()) {
        due = InScope(table, recno);
        e.SetRecNo(recno);
    }
    const int64_t key = table == TableId::kMain ? int64_t(recno) : -int64_t(recno);
    DownloadQueue& list = table == TableId::kMain ? docs_ : imgs_;
    auto it = std::find_if(list.begin(), list.end(), [&](const QueueNode& n) { return n.recno == key; });
    if (it == list.end()) {
        if (due) {
            InsertByNextVerify(list, NodeFor(e, key));
            TickSoon();  // a new element starts without waiting for the tick
        }
    } else if (due) {
        if (!it->in_progress()) {
            list.erase(it);
            InsertByNextVerify(list, NodeFor(e, key));
        }
    } else if (check_all_ && in_session_ && exists && mode != 1 && e.GetActive()) {
        // Everything was asked for: a change does not take the node out.
    } else if (!it->in_progress()) {
        list.erase(it);
    } else {
        for (auto& [id, a] : active_) {
            if (a.node.recno == key) a.fetch->Abort();
        }
    }
    if (keep != 0) e.table().Go(keep);
}

// Pending keys are drained first so that they are checked as well; waiting nodes whose agent is
// now closed leave the queues, and running ones are left to finish.
void DownloadManager::AgentsClosed() {
    DrainPending();
    for (TableId id : {TableId::kMain, TableId::kImg}) {
        DownloadQueue& list = id == TableId::kMain ? docs_ : imgs_;
        TElement e(store_, id);
        std::erase_if(list, [&](const QueueNode& n) {
            return !n.in_progress() && e.SetRecNo(static_cast<uint32_t>(std::llabs(n.recno))) &&
                   !store_.agents().IsAgentOpen(e.GetAgentPath());
        });
    }
}

// Named documents are marked in scope; the page cache is cleared because its answers depend on the
// scope.
void DownloadManager::set_scope(std::vector<uint32_t> documents) {
    scope_.clear();
    scope_pages_.clear();
    for (uint32_t r : documents) scope_[r] = true;
}

// With no scope everything is in. Otherwise a document is judged by its ancestry and a file by the
// page that uses it. Index order and cursor of both tables are restored before returning.
bool DownloadManager::InScope(TableId table, uint32_t recno) {
    if (scope_.empty()) return true;
    // The look-ups below move the tables' cursors: they are put back.
    store::FerrixTable& main = store_.main();
    store::FerrixTable& img = store_.img();
    const uint32_t keep_main = main.RecNo(), keep_img = img.RecNo();
    const int order_main = main.IndexOrd(), order_img = img.IndexOrd();
    bool in = false;
    if (table == TableId::kImg) {
        // An attached file goes with the page that uses it; its ReLocation
        // is the page's effective address, which may differ from the page's
        // own after a redirection.
        TElement file(store_, TableId::kImg);
        const std::string page = file.SetRecNo(recno) ? file.GetLocation() : std::string();
        TElement e(store_, TableId::kMain);
        if (page.empty()) {
            in = false;
        } else if (auto known = scope_pages_.find(page); known != scope_pages_.end()) {
            in = known->second;
        } else {
            if (e.FindURL(page)) {
                in = DocumentInScope(e.RecNo());
            } else {
                for (const auto& [document, inside] : scope_) {
                    if (inside && e.SetRecNo(document) && e.GetEffectiveAddress() == page) {
                        in = true;
                        break;
                    }
                }
            }
            scope_pages_[page] = in;  // each page address is looked for once
        }
    } else {
        in = DocumentInScope(recno);
    }
    if (main.IndexOrd() != order_main) main.SetOrder(order_main);
    if (img.IndexOrd() != order_img) img.SetOrder(order_img);
    if (keep_main != 0) main.Go(keep_main);
    if (keep_img != 0) img.Go(keep_img);
    return in;
}

// Walks up the parents until a record already known to scope_ is met, or record 1 is reached,
// which counts as out. Every record walked is cached with the answer. Example: scope {5}, document
// 12 under 9 under 5: 12 and 9 are walked, 5 answers true, and 12 and 9 are stored as true.
bool DownloadManager::DocumentInScope(uint32_t recno) {
    // A document is in when it, or an element above it, was named.
    TElement e(store_, TableId::kMain);
    std::vector<uint32_t> walked;
    bool in = false;
    for (uint32_t r = recno; r > 1;) {
        auto known = scope_.find(r);
        if (known != scope_.end()) {
            in = known->second;
            break;
        }
        walked.push_back(r);
        if (!e.SetRecNo(r) || !e.GoParent()) break;
        r = e.RecNo();
    }
    for (uint32_t r : walked) scope_[r] = in;
    return in;
}

// Running nodes stay queued; everything else is thrown away and found again by a full scan.
void DownloadManager::RefreshAll() {
    pending_.clear();
    std::erase_if(docs_, [](const QueueNode& n) { return !n.in_progress(); });
    std::erase_if(imgs_, [](const QueueNode& n) { return !n.in_progress(); });
    Scan(false);
}

void DownloadManager::ScanIncrement() { Scan(true); }

// Resets the counters, the estimate and the speed sample, rescans everything, and starts the
// timers, with a first tick at once.
void DownloadManager::StartSession() {
    stopping_ = false;
    in_session_ = true;
    counters_ = {};
    finished_bytes_ = 0;
    estimator_ = std::make_unique<EstimatedTime>(Now(), 0);
    speed_ = sample_bytes_ = 0;
    sample_time_ = Now();
    RefreshAll();
    rescan_.start();
    speed_timer_.start();
    tick_.start();
    QTimer::singleShot(0, this, &DownloadManager::Tick);
}

// Server and FTP flag of each running transfer, handed to NextCandidate when it chooses.
std::vector<RunningTransfer> DownloadManager::Running() const {
    std::vector<RunningTransfer> out;
    out.reserve(active_.size());
    for (const auto& [id, a] : active_) {
        out.push_back({a.node.server.empty() ? ServerOf(a.node.address) : a.node.server, IsFtpAddress(a.node.address)});
    }
    return out;
}

// Any number of calls before the event loop runs lead to a single extra Tick.
void DownloadManager::TickSoon() {
    if (!in_session_ || tick_soon_) return;
    tick_soon_ = true;
    QTimer::singleShot(0, this, [this] {
        tick_soon_ = false;
        Tick();
    });
}

// The timer is stopped while working and restarted at the end. The session ends once nothing runs
// and the manager is stopping or paused, or has no waiting work, unless keep_ready_ holds it open.
// That exception does not apply while stopping.
void DownloadManager::Tick() {
    if (!in_session_) return;
    tick_.stop();
    if (active_.empty() && (stopping_ || paused_ || !HasWaitingWork())) {
        if (!keep_ready_ || stopping_) {
            EndSession();
            if (on_session_end) on_session_end();
            return;
        }
    }
    // With no connection_up callback the line counts as up.
    if (simultaneous_ > running() && (!connection_up || connection_up())) StartDownLoads();
    tick_.start();
}

// Pending keys, or a more_coming callback answering true, count as work. In urgent-only mode only
// running nodes, or nodes due since before Now() - kUrgentAge, count.
bool DownloadManager::HasWaitingWork() const {
    if (!pending_.empty() || (more_coming && more_coming())) return true;
    if (!only_urgent_) return !docs_.empty() || !imgs_.empty();
    // Only urgent elements start: the others wait for another session.
    const double urgent = Now() - kUrgentAge;
    for (const auto* list : {&docs_, &imgs_}) {
        for (const QueueNode& n : *list) {
            if (n.in_progress() || n.next_verify <= urgent) return true;
        }
    }
    return false;
}

void DownloadManager::EndSession() {
    in_session_ = false;
    tick_.stop();
    rescan_.stop();
    speed_timer_.stop();
}

// Only running fetches are aborted; their outcome still arrives through Completed.
void DownloadManager::Abort(TableId table, uint32_t recno) {
    const int64_t key = table == TableId::kMain ? int64_t(recno) : -int64_t(recno);
    for (auto& [id, a] : active_) {
        if (a.node.recno == key) a.fetch->Abort();
    }
}

// A waiting node leaves at once. A running one is marked withdrawn, so that Completed drops it
// instead of requeueing it.
void DownloadManager::Withdraw(TableId table, uint32_t recno) {
    const int64_t key = table == TableId::kMain ? int64_t(recno) : -int64_t(recno);
    DownloadQueue& list = table == TableId::kMain ? docs_ : imgs_;
    auto node = std::find_if(list.begin(), list.end(), [&](const QueueNode& n) { return n.recno == key; });
    if (node == list.end()) return;
    if (!node->in_progress()) {
        list.erase(node);
        return;
    }
    node->withdrawn = true;
    Abort(table, recno);
}

// starting_ guards against reentry.
void DownloadManager::StartDownLoads() {
    // A store that could not be written (a full disk) takes nothing more.
    if (!store_.write_failure().empty()) stopping_ = true;
    if (starting_ || stopping_ || paused_) return;
    starting_ = true;
    const int r0 = running();
    size_t doc_cursor = 0, img_cursor = 0;
    ChoiceRules rules;
    rules.simultaneous = simultaneous_;
    rules.only_urgent = only_urgent_;
    rules.attached_last = attached_last_;
    // Ramps up: with 8 simultaneous and none running, at most min(8, 8/2+1) = 5 start now. On the
    // next call, with 5 running, the bound is min(8, 13/2+1) = 7.
    while (running() < std::min(simultaneous_, (simultaneous_ + r0) / 2 + 1)) {
        rules.now = Now();
        rules.now_ms = MonotonicMs();
        const auto busy = Running();
        QueueNode* doc = NextCandidate(docs_, doc_cursor, rules, busy, false);
        QueueNode* img = NextCandidate(imgs_, img_cursor, rules, busy, true);
        if (!doc && !img) break;
        QueueNode* chosen = doc;
        // An attached file wins when it is due no later than the document, unless attached files
        // go last.
        if (img && (!doc || (img->next_verify <= doc->next_verify && !attached_last_))) chosen = img;
        // The node stays in its queue, marked with progress 0 and its start time; Start works on a
        // copy.
        chosen->progress = 0;
        chosen->started = rules.now;
        // The queues changed, so both cursors restart from the front.
        if (!Start(*chosen)) {
            // Not a transfer this engine carries out: it leaves the queue.
            const int64_t recno = chosen->recno;
            std::erase_if(docs_, [&](const QueueNode& n) { return n.recno == recno; });
            std::erase_if(imgs_, [&](const QueueNode& n) { return n.recno == recno; });
            doc_cursor = img_cursor = 0;
        }
    }
    starting_ = false;
}

// Only http(s), ftp and file: addresses are carried out; any other returns false.
bool DownloadManager::Start(QueueNode node) {
    const bool local = EqualsNoCase(std::string_view(node.address).substr(0, 5), "file:");
    const bool ftp = IsFtpAddress(node.address);
    if (!IsHttp(node.address) && !local && !ftp) return false;
    const uint64_t id = next_id_++;
    const TableId table = node.recno > 0 ? TableId::kMain : TableId::kImg;
    const uint32_t recno = static_cast<uint32_t>(std::llabs(node.recno));
    FetchSettings settings = fetch_settings_;
    // Each transfer gets its own copy of the settings, with the line state, passwords and time-out
    // of this moment.
    settings.connection_up = !connection_up || connection_up();
    // The keyring answers after the store opened: the passwords are taken
    // as each transfer starts.
    for (auto [key, password] : {std::pair{kHttpProxyPassKey, &settings.http_proxy_password},
                                 std::pair{kSocksProxyPassKey, &settings.socks_proxy_password}}) {
        std::string known = store_.passwords().Get(key);
        if (!known.empty()) *password = std::move(known);
    }
    // A transfer that stops delivering data ends; the limit grows with the
    // number of transfers sharing the line.
    settings.timeout_s = static_cast<int>(store_.options().TimeOut +
                                          store_.options().TimeOutByPage * (running() + 1));
    Active& a = active_[id];
    a.node = std::move(node);
    // The outcome is posted to the event loop. Completed erases the Active that owns the fetch, so
    // the fetch is not destroyed while its own callback is still running.
    auto done = [this, id](const FetchOutcome& o) {
        QTimer::singleShot(0, this, [this, id, o] { Completed(id, o); });
    };
    if (local) {
        a.fetch = std::make_unique<LocalFetch>(store_, settings, table, recno, done);
    } else if (ftp) {
        a.fetch = std::make_unique<FtpFetch>(store_, loop_, settings, table, recno, done, &ftp_listings_);
    } else {
        a.fetch = std::make_unique<HttpFetch>(store_, loop_, settings, table, recno, done);
    }
    a.fetch->Start();
    return true;
}

// Ids no longer active are ignored.
void DownloadManager::Completed(uint64_t id, const FetchOutcome& o) {
    auto it = active_.find(id);
    if (it == active_.end()) return;
    const bool doc = o.table == TableId::kMain;
    // A 401 answered with credentials found above is not a result: the
    // element is fetched again at once, and that outcome counts.
    if (o.stored && !o.retry) {
        ++(o.modified ? (doc ? counters_.modified_docs : counters_.modified_imgs)
                      : (doc ? counters_.new_docs : counters_.new_imgs));
    }
    if (!o.retry) {
        ++(o.success() ? (doc ? counters_.success_docs : counters_.success_imgs)
                       : (doc ? counters_.error_docs : counters_.error_imgs));
    }
    // Bytes of finished transfers are kept, so bytes() still counts them after the Active is gone.
    finished_bytes_ += it->second.fetch->received();
    // Copied before the erase, which destroys the node held by the Active.
    const std::string address = it->second.node.address;
    const int64_t recno = it->second.node.recno;
    active_.erase(it);
    DownloadQueue& list = doc ? docs_ : imgs_;
    auto node = std::find_if(list.begin(), list.end(), [&](const QueueNode& n) { return n.recno == recno; });
    if (node != list.end()) {
        TElement e(store_, o.table);
        if (node->withdrawn) {
            list.erase(node);
        } else if (o.retry && e.SetRecNo(static_cast<uint32_t>(std::llabs(recno)))) {
            QueueNode again = *node;
            list.erase(node);
            again.progress = -1;
            again.next_verify = e.GetNextVerify();
            again.address = e.GetURL();
            again.server = ServerOf(again.address);
            InsertByNextVerify(list, again);
        } else if (o.complete || !e.SetRecNo(static_cast<uint32_t>(std::llabs(recno))) || e.table().Deleted()) {
            list.erase(node);
        } else {
            // Back to waiting, at its new place; a failure is tried again
            // a few times, later each time.
            QueueNode again = *node;
            list.erase(node);
            again.progress = -1;
            again.next_verify = e.GetNextVerify();
            if (!o.success()) {
                ++again.failures;
                // Back-off: 1000 << 2*(failures-1) ms, so 1 s, 4 s, 16 s, and so on. The shift
                // stops at 12 (4096000 ms) from the seventh failure on.
                again.retry_at_ms = MonotonicMs() + (kFirstRetryMs << std::min(2 * (again.failures - 1), 12));
            }
            // It is requeued only if still due now and under MaxTriesPerSession; otherwise it
            // waits for the next scan.
            if (again.next_verify <= Now() && again.failures < store_.options().MaxTriesPerSession) {
                InsertByNextVerify(list, again);
            }
        }
    }
    // A stored attached file may make its page worth analysing again.
    if (!doc && o.stored) RequeuePageOf(static_cast<uint32_t>(std::llabs(recno)));
    if (on_finished && !o.retry) on_finished(o, address);
    // The room just freed is used at once.
    if (in_session_) QTimer::singleShot(0, this, &DownloadManager::Tick);
}

// Times here are in days: TimeOut 30, TimeOutByPage 10 and 4 running give 70 seconds, or 70/86400.
// A fetch with no activity yet (0) is not timed out.
void DownloadManager::CheckTimeOut() {
    const auto& o = store_.options();
    const double limit = static_cast<double>(o.TimeOut + o.TimeOutByPage * running()) / 86400.0;
    const double now = Now();
    for (auto& [id, a] : active_) {
        const double last = a.fetch->last_activity();
        if (last > 0 && now - last > limit) a.fetch->Abort();
    }
}

// Only complete files of these types (Flash, PointPlus, HTML, CSS) requeue the page found by their
// location, for analysis.
void DownloadManager::RequeuePageOf(uint32_t img_recno) {
    TElement file(store_, TableId::kImg);
    if (!file.SetRecNo(img_recno) || !file.IsComplete()) return;
    const std::string type = Lower(file.GetContentType());
    if (type != "application/x-shockwave-flash" && type != "application/x-pointplus" &&
        !StartsWith(type, "text/html") && type != "text/css") {
        return;
    }
    const std::string page_address = file.GetLocation();
    TElement page(store_, TableId::kMain);
    if (page_address.empty() || !page.FindURL(page_address)) return;
    // A page is analysed again once for each kind of file it uses.
    const std::string text = page_address + type;
    // Page address plus type, remembered among recent entries. Past 50 the oldest 26 are dropped,
    // leaving 25, so a pair may come back later.
    if (std::find(recent_page_types_.begin(), recent_page_types_.end(), text) != recent_page_types_.end()) return;
    recent_page_types_.push_back(text);
    if (recent_page_types_.size() > 50) {
        recent_page_types_.erase(recent_page_types_.begin(), recent_page_types_.begin() + 26);
    }
    page.QueueForAnalysis(Now() - store::kNewVersionAnalysisAge);
}

// stopping_ blocks new starts, and Tick ends the session once the aborted fetches have reported.
void DownloadManager::AbortAll() {
    stopping_ = true;
    for (auto& [id, a] : active_) a.fetch->Abort();
}

bool DownloadManager::IsBeingTransferred(TableId table, uint32_t recno) const {
    const int64_t key = table == TableId::kMain ? int64_t(recno) : -int64_t(recno);
    return std::any_of(active_.begin(), active_.end(),
                       [&](const auto& p) { return p.second.node.recno == key; });
}

// Key is signed as in the queues. The answer is -1 when not running, -100 when the size is
// unknown, and otherwise a percentage capped at 100: 750 of 3000 bytes gives 25.
int DownloadManager::Progress(int64_t recno) const {
    for (const auto& [id, a] : active_) {
        if (a.node.recno != recno) continue;
        const int64_t expected = std::max(a.fetch->expected(), a.node.expected);
        if (expected <= 0) return -100;
        return static_cast<int>(std::min<int64_t>(100, a.fetch->received() * 100 / expected));
    }
    return -1;
}

// Finished bytes plus what the running fetches have received so far.
int64_t DownloadManager::bytes() const {
    int64_t total = finished_bytes_;
    for (const auto& [id, a] : active_) total += a.fetch->received();
    return total;
}

void DownloadManager::SampleSpeed() {
    const int64_t total = bytes();
    const double now = Now();
    // Days to tenths of a second (86400 * 10); samples shorter than 2 seconds, or with no bytes
    // yet, are skipped.
    const int64_t tenths = std::llround((now - sample_time_) * 864000.0);
    if (total == 0 || tenths < 20) return;
    int64_t speed = tenths < 1 ? 0 : (total - sample_bytes_) * 10 / tenths;
    // Smoothing: 20000 B/s measured after 10000 gives (20000 + 40000) / 5 = 12000.
    if (speed > 0 && speed_ > 0) speed = (speed + 4 * speed_) / 5;
    speed_ = speed;
    sample_bytes_ = total;
    sample_time_ = now;
}

// Done is the sum of the counters and total is the queued nodes plus done; the estimator works
// from these two.
double DownloadManager::RemainingTime() {
    if (!estimator_) return 0;
    estimator_->done = counters_.Sum();
    estimator_->total = static_cast<int>(docs_.size() + imgs_.size()) + estimator_->done;
    return estimator_->Estimate(Now());
}

}  // namespace quillop::capture
