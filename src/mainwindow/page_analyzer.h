// The page-analysis queue at work: each queued page's stored copy is read,
// its frames, refresh targets and links become sub-documents by the link
// rules, the files a browser would fetch to show it become attached files,
// and a name the program chose takes the page's title. Pages are analysed
// while the event loop is free, a few milliseconds of work per pass.
#pragma once

#include <QObject>
#include <QTimer>
#include <cstdint>
#include <string>
#include <vector>

namespace quillop {

class Application;

class PageAnalyzer : public QObject {
    Q_OBJECT
public:
    explicit PageAnalyzer(Application& app);

    // Analyses the next analysable entry of the queue (print entries are
    // left for the desktop program); false when none waits.
    bool Step();
    // Every analysable entry, now.
    void Drain();
    bool has_work() const;
    // One page, now, whatever the queue holds.
    void Analyze(uint32_t recno);
    // The frames and links of a stored page, for the information view;
    // nothing is created. False when the page has no stored HTML copy.
    bool AnalyzeNow(uint32_t recno, std::vector<std::string>& frames, std::vector<std::string>& links);
    // A stored style sheet: its @import and url() files become attached
    // files of the page that uses it.
    void AnalyzeStyleSheet(uint32_t img_recno);
    // Starts the passes when entries wait.
    void Wake();

private:
    void Pass();
    // The attached file of `address` for page `page` (a MAIN record),
    // created when the store has none; `since` is when the page began to
    // produce attached files.
    void AttachedFileFor(const std::string& address, uint32_t page, double since);
    // Tells the hub of the records added since the counts given.
    void AnnounceCreated(uint32_t main_before, uint32_t img_before);

    Application& app_;
    QTimer pass_;
};

}  // namespace quillop
