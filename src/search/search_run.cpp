#include "search/search_run.h"

#include <QCoreApplication>
#include <deque>

#include "base/clock.h"
#include "store/element.h"
#include "store/store.h"

namespace quillop::search {

using xbase::FileSystem;

namespace {
// Records handed to the worker ahead of those it has searched; more are
// fed when fewer than half are left.
constexpr size_t kAhead = 64;
// The longest the worker searches before it posts what it found.
constexpr int64_t kPostEveryMs = 50;
}  // namespace

// Lives in the run's thread: every member below is touched there only,
// except the atomics.
class SearchRun::Worker : public QObject {
public:
    Worker(SearchRun& run, FileSystem& fs) : run_(run), fs_(fs), query_(run.query_), count_(run.options_.count) {}

    void Add(std::vector<RecordInput> batch) {
        for (RecordInput& r : batch) pending_.push_back(std::move(r));
        Kick();
    }
    void Kick() {
        if (scheduled_ || paused || pending_.empty()) return;
        scheduled_ = true;
        QMetaObject::invokeMethod(this, [this] { Step(); }, Qt::QueuedConnection);
    }

    std::atomic<bool> paused{false};

private:
    // Searches the records waiting, one at a time, until none is left, the
    // run is suspended or stopped, or it is time to post the verdicts.
    void Step() {
        scheduled_ = false;
        std::vector<RecordVerdict> verdicts;
        const int64_t start = MonotonicMs();
        while (!pending_.empty() && !run_.stop_ && !paused) {
            const RecordInput input = std::move(pending_.front());
            pending_.pop_front();
            BuildSearchableText(input, fs_, &text_);
            RecordVerdict verdict = SearchText(text_, query_, count_);
            verdict.recno = input.recno;
            verdicts.push_back(std::move(verdict));
            if (MonotonicMs() - start >= kPostEveryMs) break;
        }
        if (run_.stop_ || verdicts.empty()) return;
        SearchRun* run = &run_;
        QMetaObject::invokeMethod(run_.context_.get(), [run, verdicts = std::move(verdicts)]() mutable {
            run->Take(std::move(verdicts));
        }, Qt::QueuedConnection);
        Kick();
    }

    SearchRun& run_;
    FileSystem& fs_;
    const PreparedQuery& query_;  // read only, while the run lives
    const bool count_;
    std::deque<RecordInput> pending_;
    SearchableText text_;  // one buffer for every record
    bool scheduled_ = false;
};

SearchRun::SearchRun(store::Store& store, SearchOptions options, std::vector<uint32_t> records, RunMode mode)
    : store_(store), options_(std::move(options)), records_(std::move(records)), mode_(mode),
      context_(std::make_unique<QObject>()) {
    if (mode_ != RunMode::kInteractive) {
        // One record's stored page, every occurrence counted, no age limit.
        options_.pages = true;
        options_.notes = options_.titles = options_.addresses = false;
        options_.count = true;
        options_.min_age_days = options_.max_age_days = 0;
    }
    query_ = PrepareQuery(options_.query, options_.mode);
}

SearchRun::~SearchRun() {
    Stop();
    if (thread_) thread_->wait();
    worker_.reset();
    // Verdicts still posted to the main thread go with their receiver.
    context_.reset();
}

void SearchRun::Start() {
    if (started_) return;
    started_ = true;
    started_at_ = MonotonicMs();
    if (query_.words.empty() || records_.empty()) {
        QMetaObject::invokeMethod(context_.get(), [this] { Finish(); }, Qt::QueuedConnection);
        return;
    }
    thread_ = std::make_unique<QThread>();
    worker_ = std::make_unique<Worker>(*this, store_.fs());
    worker_->moveToThread(thread_.get());
    thread_->start(QThread::LowestPriority);
    Feed();
}

void SearchRun::Suspend() {
    if (finished_ || stop_) return;
    suspended_ = true;
    if (worker_) worker_->paused = true;
}

void SearchRun::Continue() {
    if (!suspended_) return;
    suspended_ = false;
    if (!worker_) return;
    worker_->paused = false;
    Worker* w = worker_.get();
    QMetaObject::invokeMethod(w, [w] { w->Kick(); }, Qt::QueuedConnection);
}

void SearchRun::Stop() {
    stop_ = true;
    if (thread_) thread_->quit();
}

void SearchRun::Wait() {
    if (!thread_) {
        if (!stop_) QCoreApplication::sendPostedEvents(context_.get());
        return;
    }
    if (!finished_ && !stop_) {
        // Everything is searched before the thread is asked to end.
        while (!finished_ && !stop_ && thread_->isRunning()) {
            QCoreApplication::sendPostedEvents(context_.get());
            if (finished_) break;
            thread_->wait(5);
        }
    }
    thread_->wait();
    if (!stop_) QCoreApplication::sendPostedEvents(context_.get());
}

double SearchRun::RemainingDays() {
    if (done_ == 0 || done_ >= records_.size()) return 0;
    const double elapsed = static_cast<double>(MonotonicMs() - started_at_) / 86400000.0;
    return elapsed / static_cast<double>(done_) * static_cast<double>(records_.size() - done_);
}

void SearchRun::Feed() {
    if (stop_ || !worker_) return;
    std::vector<RecordInput> batch;
    store::TElement e(store_, store::TableId::kMain);
    const uint32_t kept = store_.main().RecNo();
    while (fed_ < records_.size() && fed_ < done_ + kAhead) {
        const uint32_t r = records_[fed_++];
        RecordInput input;
        input.recno = r;
        if (e.SetRecNo(r)) input = PrepareRecord(e, options_);
        batch.push_back(std::move(input));
    }
    if (kept != 0) e.SetRecNo(kept);
    if (batch.empty()) return;
    Worker* w = worker_.get();
    QMetaObject::invokeMethod(w, [w, batch = std::move(batch)]() mutable { w->Add(std::move(batch)); },
                              Qt::QueuedConnection);
}

void SearchRun::Take(std::vector<RecordVerdict> verdicts) {
    for (const RecordVerdict& verdict : verdicts) {
        if (stop_ || finished_) return;
        ++done_;
        last_ = verdict.recno;
        const bool report = mode_ != RunMode::kInteractive || verdict.result;
        if (verdict.result) ++results_;
        if (report && on_result) on_result(verdict);
        if (stop_) return;
        if (on_progress) on_progress();
    }
    if (done_ >= records_.size()) {
        Finish();
        return;
    }
    if (fed_ - done_ < kAhead / 2) Feed();
}

void SearchRun::Finish() {
    if (finished_) return;
    finished_ = true;
    if (thread_) thread_->quit();
    if (on_finished) on_finished();
}

}  // namespace quillop::search
