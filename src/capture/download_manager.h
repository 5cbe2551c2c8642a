// The download manager runs a session: it fills two queues (documents and
// attached files, download_queue.h) from the due elements of the open
// agents, starts transfers under a total and a per-server limit, ramping up
// over a few ticks, tells each outcome, and keeps the session's counters
// and estimate (session_counters.h). It has no window of its own: views
// read its queues and counters.
#pragma once

#include <QObject>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "capture/curl_loop.h"
#include "capture/ftp_fetch.h"
#include "capture/download_queue.h"
#include "capture/http_fetch.h"
#include "capture/session_counters.h"
#include "store/store.h"

namespace quillop::capture {

class DownloadManager : public QObject {
    Q_OBJECT
public:
    DownloadManager(store::Store& store, CurlLoop& loop, QObject* parent = nullptr);
    ~DownloadManager() override;

    // Settings for the next transfers.
    FetchSettings& fetch_settings() { return fetch_settings_; }
    void set_simultaneous(int n) { simultaneous_ = n; }
    int simultaneous() const { return simultaneous_; }
    void set_only_urgent(bool b) { only_urgent_ = b; }
    void set_attached_last(bool b) { attached_last_ = b; }
    // Ends the session once nothing is due and nothing runs (else it stays
    // ready for elements that become due).
    void set_keep_ready(bool b) { keep_ready_ = b; }
    // The next full scan takes every active element of the open agents,
    // due or not, attached files included.
    void set_check_all(bool b) { check_all_ = b; }
    // Limits the queues to these documents, the elements below them in the
    // tree (sub-documents found by their analysis) and the attached files of
    // all of those; empty: every element.
    void set_scope(std::vector<uint32_t> documents);

    // Rebuilds both queues from the tables.
    // The due records found go to a pending list first, and reach the
    // queues in portions (DrainPending) so that a large store never holds
    // up the event loop.
    void RefreshAll();
    void DrainPending(size_t most = SIZE_MAX);
    size_t pending() const { return pending_.size(); }
    // Adds the elements that became due since the last scan.
    void ScanIncrement();
    // Agents were opened: their due elements join the queues in order.
    void AgentsOpened() { Scan(false); }
    // Agents were closed: their elements leave the queues, except those
    // being transferred.
    void AgentsClosed();
    // Keeps the queues in step with an element that was created (0),
    // deleted (1), changed (2), moved (3) or had its children changed (4).
    // A node no longer due whose transfer runs has the transfer aborted.
    void ElementChanged(store::TableId table, uint32_t recno, int mode);
    void StartSession();
    // No new transfers; the session ends when the running ones are done.
    void Stop() { stopping_ = true; }
    // The user's " Stop ": no new transfers while it is on. The session
    // then ends when the running ones are done, unless it stays ready to
    // download (it goes on, and new transfers start once it is off).
    void set_stop(bool on) { paused_ = on; }
    // Aborts the transfers that received nothing for longer than the limit
    // (TimeOut + TimeOutByPage seconds for each transfer running).
    void CheckTimeOut();
    // Ends every running transfer.
    void AbortAll();
    // Ends the transfer of one element, when it runs; its outcome is told
    // as for any other.
    void Abort(store::TableId table, uint32_t recno);
    // "Do not download / abort": the element leaves its queue (its running
    // transfer ends first) until a scan finds it due again.
    void Withdraw(store::TableId table, uint32_t recno);
    // The session is over (ended by the connection control or by itself):
    // the timers stop and nothing more starts until the next StartSession.
    // Running transfers go on to their end.
    void EndSession();
    // Starts as many transfers as the limits allow.
    void StartDownLoads();
    bool IsBeingTransferred(store::TableId table, uint32_t recno) const;
    // Percent received of a node being transferred (capped at 100); -100
    // when its size is not known; -1 when it is not being transferred.
    int Progress(int64_t recno) const;
    // Whether the machine is online (connection control sets it); offline,
    // nothing starts.
    std::function<bool()> connection_up;
    // Whether more elements may still come (pages being analysed): the
    // session does not end while it says so.
    std::function<bool()> more_coming;

    bool running_session() const { return tick_.isActive() || in_session_; }
    const DownloadQueue& documents() const { return docs_; }
    const DownloadQueue& attached() const { return imgs_; }
    int running() const { return static_cast<int>(active_.size()); }
    const SessionCounters& counters() const { return counters_; }
    int64_t bytes() const;
    // Bytes a second, smoothed; sampled every 2 seconds of a session.
    int64_t speed() const { return speed_; }
    void SampleSpeed();
    // Days left, 0 before the first element is done.
    double RemainingTime();

    // Told after every finished transfer (a 401 retried with credentials
    // found above is told by its second outcome only), and when the
    // session ends.
    std::function<void(const FetchOutcome&, const std::string& address)> on_finished;
    std::function<void()> on_session_end;

    // A tick from the event loop, once however often it is asked for.
    void TickSoon();

private:

    struct Active {
        std::unique_ptr<Fetch> fetch;
        QueueNode node;
    };
    void Tick();
    // Whether queued elements may still start in this session (or more
    // may come).
    bool HasWaitingWork() const;
    void Scan(bool incremental);
    bool IsDueNow(store::TElement& e);
    QueueNode NodeFor(store::TElement& e, int64_t recno);
    // Whether an element belongs to the scope (always, without one). The
    // tables' current records are left as they were.
    bool InScope(store::TableId table, uint32_t recno);
    bool DocumentInScope(uint32_t recno);
    bool Start(QueueNode node);
    void Completed(uint64_t id, const FetchOutcome& outcome);
    std::vector<RunningTransfer> Running() const;
    // An attached file that is a style sheet, a frame page or a plug-in
    // movie has its page analysed again (once per page and kind).
    void RequeuePageOf(uint32_t img_recno);

    store::Store& store_;
    CurlLoop& loop_;
    FetchSettings fetch_settings_;
    int simultaneous_ = 20;
    bool only_urgent_ = false, attached_last_ = false, keep_ready_ = false, check_all_ = false;
    bool stopping_ = false, paused_ = false, in_session_ = false, starting_ = false;
    bool tick_soon_ = false;
    DownloadQueue docs_, imgs_;
    std::deque<int64_t> pending_;
    std::vector<std::string> recent_page_types_;  // page address + type, at most 50
    std::unordered_map<uint32_t, bool> scope_;     // documents: in the scope or not
    std::unordered_map<std::string, bool> scope_pages_;  // attached files' pages, by address
    std::map<uint64_t, Active> active_;
    uint64_t next_id_ = 1;
    int64_t finished_bytes_ = 0;
    double last_scan_ = 0;
    SessionCounters counters_;
    std::unique_ptr<EstimatedTime> estimator_;
    double sample_time_ = 0;
    int64_t sample_bytes_ = 0;
    int64_t speed_ = 0;
    QTimer tick_, rescan_, speed_timer_, drain_;
    FtpListingCache ftp_listings_;  // what the session's FTP folder listings said
};

}  // namespace quillop::capture
