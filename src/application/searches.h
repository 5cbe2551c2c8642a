// The searches of a session: the one interactive search at a time, the
// checks of conditional alarms (a search of the changed page for the
// alarm's words, then maybe a count of its new words), the hints that show
// an alarm's occurrences, and the new-words preview of the options dialog.
//
// Owned by the application; every call and callback is on the main thread.
// `Finish` (the closing sequence) stops the interactive search and lets the
// alarm checks under way end, before the tables close.
#pragma once

#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "search/new_words.h"
#include "search/search_run.h"

namespace quillop::store {
class Store;
}  // namespace quillop::store

namespace quillop::application {

class AlarmList;

class Searches {
public:
    Searches(store::Store& store, AlarmList& alarms);
    ~Searches();

    // Stops the interactive search under way (waiting for its thread) and
    // starts a new one over `records`; answers it. The run stays owned here
    // until the next one or `StopInteractive`.
    search::SearchRun* StartInteractive(search::SearchOptions options, std::vector<uint32_t> records);
    search::SearchRun* interactive() { return interactive_.get(); }
    void StopInteractive();

    // An element with an alarm condition changed: its page is searched for
    // the condition's words, and when the count satisfies the condition the
    // alarm is raised (or, with a changed-words threshold, the new words
    // are counted first).
    void CheckCondition(uint32_t recno);
    // An element with a changed-words threshold changed: the new words of
    // its current copy against version 2 are counted; reaching the
    // threshold raises the alarm.
    void CheckChangedWords(uint32_t recno);
    // The hint of an alarm with a condition: "Occurrences: N" and the
    // per-word lines (or the condition), handed to `show`.
    void Hint(uint32_t recno, std::function<void(const std::string&)> show);
    // The new words of an element's last update, for the options dialog.
    void PreviewNewWords(uint32_t recno, std::function<void(const search::NewWords&)> show);

    // The closing sequence: the interactive search stops; the alarm checks,
    // hints and counts under way end and their alarms are raised.
    void Finish();
    // Whether any search or count is under way.
    bool busy() const;

private:
    void StartCount(uint32_t recno, std::function<void(const search::NewWords&)> done);
    // Drops the runs and jobs that have ended (from the event loop, never
    // from inside their own callbacks).
    void Sweep();
    void ScheduleSweep();

    store::Store& store_;
    AlarmList& alarms_;
    std::unique_ptr<search::SearchRun> interactive_;
    std::list<std::unique_ptr<search::SearchRun>> checks_;
    std::list<std::unique_ptr<search::WordCountJob>> counts_;
    std::unique_ptr<QObject> context_;
    bool sweep_scheduled_ = false;
};

}  // namespace quillop::application
