// The page-analysis queue at work: each queued page's stored copy is read,
// its frames, refresh targets and links become sub-documents by the link
// rules, the files a browser would fetch to show it become attached files,
// and a name the program chose takes the page's title. Reading and parsing
// a page runs on a worker thread from its own copy of the file; the store
// is changed on the main thread when the findings come back.
#pragma once

#include <QObject>
#include <QThreadPool>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "html/page_analysis.h"
#include "xbase/file_system.h"

namespace quillop::application {

class Application;

// What the worker needs of a page, copied from its element.
struct PageJob {
    uint32_t recno = 0;
    xbase::FileSystem* fs = nullptr;  // the store's, safe to read through from a worker
    std::string file, content_type, page;
    html::AttachedKinds kinds;
    int64_t max_bytes = -1;  // of the file, read; -1: all
    int max_depth = html::kMaxNestingDepth;
};

// What the worker found in it.
struct PageFindings {
    PageJob job;
    bool read = false;  // the file could be read
    std::string title;
    std::vector<std::string> frames, links, attached;
    html::ScriptNavigations moves;
};

// Reads and parses a stored page; runs on any thread.
PageFindings ExaminePage(const PageJob& job);

class PageAnalyzer : public QObject {
    Q_OBJECT
public:
    explicit PageAnalyzer(Application& app);
    ~PageAnalyzer() override;

    // Sends the next analysable entry of the queue to the worker (print
    // entries are left for the desktop program); false when none waits or
    // enough pages are being read already.
    bool Step();
    // Every analysable entry, now, and the pages being read.
    void Drain();
    // Entries wait, or pages are being read.
    bool has_work() const;
    // Analyses waiting in the queue; pages being read now.
    size_t waiting() const;
    int reading() const { return in_flight_; }
    // One page, now, whatever the queue holds.
    void Analyze(uint32_t recno);
    // The frames and links of a stored page, for the information view;
    // nothing is created. False when the page has no stored HTML copy.
    bool AnalyzeNow(uint32_t recno, std::vector<std::string>& frames, std::vector<std::string>& links);
    // The attached files of a stored page, in the order it refers to them,
    // then those its style sheets refer to (@import and url(), followed as
    // the capture follows them): absolute, decoded, each once. Under the
    // page's download flags, or for every kind of file with `every_kind`.
    // Empty when there is no stored page. Main thread.
    std::vector<std::string> AttachedFilesOf(uint32_t recno, bool every_kind);
    // A stored style sheet: its @import and url() files become attached
    // files of the page that uses it.
    void AnalyzeStyleSheet(uint32_t img_recno);
    // Starts the passes when entries wait.
    void Wake();
    // Told when the last page being read has been applied and no entry
    // waits.
    std::function<void()> on_idle;
    // Waits for the pages being read and applies what they hold (before the
    // store closes).
    void Finish();

private:
    void Pass();
    // The job for a queued page, or false when it cannot be analysed.
    bool JobFor(uint32_t recno, PageJob* job);
    // Changes the store by what was found in a page.
    void Apply(const PageFindings& found);
    // Applies what the worker has finished.
    void ApplyDone();
    // The attached file of `address` for page `page` (a MAIN record),
    // created when the store has none; `since` is when the page began to
    // produce attached files.
    void AttachedFileFor(const std::string& address, uint32_t page, double since);

    Application& app_;
    QTimer pass_;
    QThreadPool pool_;
    int in_flight_ = 0;
    std::mutex done_mutex_;
    std::vector<PageFindings> done_;
};

}  // namespace quillop::application
