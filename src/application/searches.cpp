/*
 * Runs the searches and word counts of a session and keeps each one alive while its thread works.
 * There is a single interactive run; alarm checks and hints are kept in checks_, and new-word
 * counts in counts_. An alarm check's result callback may start a count, whose callback may in
 * turn raise an alarm through the alarm list. When a run or job finishes, it requests a sweep,
 * which is queued on the context object to the event loop and drops the finished entries;
 * sweep_scheduled_ merges several requests into one.
 */
#include "application/searches.h"

#include "application/alarms.h"
#include "base/text.h"
#include "search/query.h"
#include "store/element.h"
#include "store/store.h"
#include "store/store_paths.h"
#include "language/texts.h"

namespace quillop::application {

using language::Format;
using language::Msg;

Searches::Searches(store::Store& store, AlarmList& alarms)
    : store_(store), alarms_(alarms), context_(std::make_unique<QObject>()) {}

Searches::~Searches() {
    // Runs and jobs stop and wait for their threads as they go.
    interactive_.reset();
    checks_.clear();
    counts_.clear();
    // Destroying the context object last discards any Sweep still queued on it, so none runs after
    // the lists are gone.
    context_.reset();
}

search::SearchRun* Searches::StartInteractive(search::SearchOptions options, std::vector<uint32_t> records) {
    // Only one interactive run exists: the previous one is stopped and destroyed first, which also
    // invalidates any pointer returned by an earlier call.
    StopInteractive();
    interactive_ = std::make_unique<search::SearchRun>(store_, std::move(options), std::move(records),
                                                       search::RunMode::kInteractive);
    return interactive_.get();
}

void Searches::StopInteractive() {
    if (!interactive_) return;
    interactive_->Continue();
    interactive_->Stop();
    // Waiting before the reset lets the run's thread end before the run object is destroyed.
    interactive_->Wait();
    interactive_.reset();
}

void Searches::CheckCondition(uint32_t recno) {
    store::TElement e(store_, store::TableId::kMain);
    if (!e.SetRecNo(recno)) return;
    const search::AlarmCondition condition = search::ParseAlarmCondition(e.GetAlarmSearch());
    // This value is read once here, and the result callback uses the captured copy, not the
    // element's later state.
    const bool then_count = e.GetChangedWords() > 0;
    search::SearchOptions options;
    options.query = condition.query;
    auto run = std::make_unique<search::SearchRun>(store_, options, std::vector<uint32_t>{recno},
                                                   search::RunMode::kAlarm);
    run->on_result = [this, recno, condition, then_count](const search::RecordVerdict& v) {
        // The condition is judged on the total occurrences in the single searched record; when it
        // does not hold, nothing happens.
        if (!condition.Holds(v.total)) return;
        if (then_count) {
            CheckChangedWords(recno);
        } else {
            alarms_.RaiseAlarm(recno, AlarmMode::kConditionMet);
        }
    };
    // Removal is left to the queued Sweep rather than done here, since doing it here would destroy
    // the run from inside its own callback.
    run->on_finished = [this] { ScheduleSweep(); };
    run->Start();
    // The list owns the run until Sweep or Finish drops it.
    checks_.push_back(std::move(run));
}

void Searches::CheckChangedWords(uint32_t recno) {
    StartCount(recno, [this, recno](const search::NewWords& words) {
        store::TElement e(store_, store::TableId::kMain);
        if (!e.SetRecNo(recno)) return;
        // The threshold is read again when the count arrives, so a threshold set to zero in the
        // meantime raises nothing.
        const int threshold = e.GetChangedWords();
        // A negative count raises nothing; with a threshold of 5, a count of 5 or more raises the
        // alarm and a count of 4 does not.
        if (words.count >= 0 && threshold > 0 && words.count >= threshold) {
            alarms_.RaiseAlarm(recno, AlarmMode::kConditionMet);
        }
    });
}

void Searches::PreviewNewWords(uint32_t recno, std::function<void(const search::NewWords&)> show) {
    StartCount(recno, std::move(show));
}

void Searches::StartCount(uint32_t recno, std::function<void(const search::NewWords&)> done) {
    store::TElement e(store_, store::TableId::kMain);
    if (!e.SetRecNo(recno)) return;
    const std::string file = e.LocalFileName();
    // The current copy is compared with version 2 of the same file; without a local file, both
    // names stay empty.
    const std::string previous = file.empty() ? std::string() : store::VersionFileName(file, 2);
    auto job = std::make_unique<search::WordCountJob>(
        store_.fs(), file, previous, e.GetContentType(), [this, done = std::move(done)](const search::NewWords& w) {
            // The caller's callback may be empty; the sweep is requested either way.
            if (done) done(w);
            ScheduleSweep();
        });
    job->Start();
    counts_.push_back(std::move(job));
}

void Searches::Hint(uint32_t recno, std::function<void(const std::string&)> show) {
    store::TElement e(store_, store::TableId::kMain);
    if (!e.SetRecNo(recno)) return;
    const std::string condition_text = e.GetAlarmSearch();
    search::SearchOptions options;
    options.query = search::ParseAlarmCondition(condition_text).query;
    auto run = std::make_unique<search::SearchRun>(store_, options, std::vector<uint32_t>{recno},
                                                   search::RunMode::kHint);
    // The raw pointer stays valid inside the callback because checks_ owns the run until it has
    // finished and been swept.
    search::SearchRun* r = run.get();
    run->on_result = [r, condition_text, show = std::move(show)](const search::RecordVerdict& v) {
        std::string text = Format(Msg("@SearchOccurrencesFound"), {std::to_string(v.total)});
        const std::vector<std::string> lines = search::VerdictLines(r->query(), v);
        // With no per-word lines, the condition text stands in for them: a total of 3 gives the
        // occurrences message for 3, then the condition on its own line.
        if (lines.empty()) {
            text += "\n" + condition_text;
        } else {
            for (const std::string& l : lines) text += "\n" + l;
        }
        if (show) show(text);
    };
    run->on_finished = [this] { ScheduleSweep(); };
    run->Start();
    checks_.push_back(std::move(run));
}

void Searches::Finish() {
    StopInteractive();
    // A check may start a count, and a count raise an alarm: wait until
    // nothing is left.
    while (!checks_.empty() || !counts_.empty()) {
        if (!checks_.empty()) {
            // Checks are drained before counts; each entry leaves its list before its Wait, and
            // both lists are tested again after every wait.
            std::unique_ptr<search::SearchRun> run = std::move(checks_.front());
            checks_.pop_front();
            run->Wait();
        } else {
            std::unique_ptr<search::WordCountJob> job = std::move(counts_.front());
            counts_.pop_front();
            job->Wait();
        }
    }
}

bool Searches::busy() const {
    // A stopped interactive run is not busy even if it has not finished; checks and counts still
    // in their lists are busy only until they finish, whether swept yet or not.
    if (interactive_ && !interactive_->finished() && !interactive_->stopped()) return true;
    for (const auto& r : checks_) {
        if (!r->finished()) return true;
    }
    for (const auto& j : counts_) {
        if (!j->finished()) return true;
    }
    return false;
}

void Searches::ScheduleSweep() {
    if (sweep_scheduled_) return;
    // The flag absorbs further requests until the sweep runs, and QueuedConnection defers the
    // sweep to the event loop.
    sweep_scheduled_ = true;
    QMetaObject::invokeMethod(context_.get(), [this] { Sweep(); }, Qt::QueuedConnection);
}

void Searches::Sweep() {
    // The flag is cleared first so that completions after this sweep can schedule another one.
    sweep_scheduled_ = false;
    checks_.remove_if([](const std::unique_ptr<search::SearchRun>& r) { return r->finished(); });
    counts_.remove_if([](const std::unique_ptr<search::WordCountJob>& j) { return j->finished(); });
}

}  // namespace quillop::application
