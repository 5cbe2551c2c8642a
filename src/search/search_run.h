// A running search: a worker thread (lowest priority) scans the records'
// texts while the main thread hands it the records and takes back each
// verdict.
//
// The main thread reads the tables (PrepareRecord) a few records ahead of
// the worker and posts them to it; the worker reads each page file, builds
// the searchable text in its own memory, counts the words and posts the
// verdict back. Nothing of the worker touches the tables or any state of
// the main thread. Suspending and stopping take effect between two records:
// a suspended worker simply waits in its event loop for the next task.
//
// A run in interactive mode reports its results one by one; alarm and hint
// modes search one record and report its verdict whatever it is. Every
// callback runs on the main thread. A run is owned by the main thread and
// must not outlive the store; destroying it stops the worker and waits for
// its thread.
#pragma once

#include <QThread>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "search/record_search.h"

namespace quillop::store {
class Store;
}  // namespace quillop::store
namespace quillop::xbase {
class FileSystem;
}  // namespace quillop::xbase

namespace quillop::search {

enum class RunMode { kInteractive, kAlarm, kHint };

class SearchRun {
public:
    SearchRun(store::Store& store, SearchOptions options, std::vector<uint32_t> records, RunMode mode);
    ~SearchRun();
    SearchRun(const SearchRun&) = delete;
    SearchRun& operator=(const SearchRun&) = delete;

    // Starts the worker. A run with nothing to search (no words, no
    // records) finishes at once, from the event loop.
    void Start();
    void Suspend();
    void Continue();
    bool suspended() const { return suspended_; }
    // Asks the worker to stop before its next record; no more callbacks
    // come. Answers at once.
    void Stop();
    // Waits for the worker's thread to end, then delivers what it had
    // already posted (unless the run was stopped).
    void Wait();

    bool finished() const { return finished_; }
    bool stopped() const { return stop_; }
    RunMode mode() const { return mode_; }
    const SearchOptions& options() const { return options_; }
    const PreparedQuery& query() const { return query_; }
    size_t total() const { return records_.size(); }
    size_t done() const { return done_; }
    size_t results() const { return results_; }
    // The last record searched (0 before the first).
    uint32_t last_record() const { return last_; }
    // The time left, in days, from the pace so far.
    double RemainingDays();

    // A result (interactive), or the one record's verdict (alarm, hint).
    std::function<void(const RecordVerdict&)> on_result;
    // After each record searched.
    std::function<void()> on_progress;
    // Once every record is searched. Not called for a stopped run.
    std::function<void()> on_finished;

private:
    class Worker;
    void Feed();
    void Take(std::vector<RecordVerdict> verdicts);
    void Finish();

    store::Store& store_;
    SearchOptions options_;
    PreparedQuery query_;
    std::vector<uint32_t> records_;
    RunMode mode_;
    size_t fed_ = 0, done_ = 0, results_ = 0;
    uint32_t last_ = 0;
    int64_t started_at_ = 0;  // monotonic milliseconds
    bool started_ = false, finished_ = false, suspended_ = false;
    std::atomic<bool> stop_{false};
    std::unique_ptr<QObject> context_;  // main-thread receiver of the verdicts
    std::unique_ptr<QThread> thread_;
    std::unique_ptr<Worker> worker_;
};

}  // namespace quillop::search
