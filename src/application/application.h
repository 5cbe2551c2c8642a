// The application object of the engine, shared by the desktop program and
// quillop-cli: it takes the store through the start-up sequence (lock,
// checks and repairs of the store files, version rules, recovery after an
// abnormal end, tables, settings and agents), runs the first idle pass, and
// closes everything in order.
#pragma once

#include <QLockFile>
#include <QObject>
#include <QTimer>
#include <functional>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "application/alarms.h"
#include "application/change_hub.h"
#include "application/idle_tasks.h"
#include "application/user_interface.h"
#include "base/progress.h"
#include "store/secrets.h"
#include "store/store.h"

namespace quillop::serving {
class CaptureProxies;
}  // namespace quillop::serving
namespace quillop::viewing {
class StoredLookup;
}  // namespace quillop::viewing

namespace quillop::application {

// Compares product version texts ("Quillop 5.5", "Quillop 4.0b943"): a
// version without "b" comes after the same version with a "b" suffix.
bool VersionOlder(std::string_view a, std::string_view b);

class Downloads;
class PageAnalyzer;
class Searches;

// An entry of the page-analysis queue: a number (the date that queued the
// page) asks for an analysis; "print", "printsetup" or "printpreview" for
// that print action.
struct AnalysisEntry {
    std::string text;
    uint32_t recno = 0;
    bool is_analysis() const;
};

class Application : public QObject {
    Q_OBJECT
public:
    Application(UserInterface& ui, store::SecretStore* secrets = nullptr,
                ProgressReporter* progress = nullptr);
    ~Application() override;

    // The start-up sequence up to an open store. A failure leaves nothing
    // open and tells why (another program holds the store, files are
    // missing...).
    Status Start(const std::string& data_dir);
    // The work of the first idle pass: agents, analysis queue, alarms. The
    // desktop program runs it from the event loop; quillop-cli at once.
    void FirstIdlePass();
    // The closing sequence; the store is left consistent and unlocked, or
    // still locked with `keep_lock` (work on the closed files follows, such
    // as packing; `ReleaseLock` ends it).
    Status Close(bool keep_lock = false);
    void ReleaseLock() { Unlock(); }
    const std::string& data_dir() const { return data_dir_; }
    // Asks the closing sequence to repair the store once its tables are
    // closed: the tables are copied without their damaged records (as after
    // an abnormal end) when `records`, and every index is built again.
    void RepairAtClose(bool records) {
        repair_indexes_ = true;
        repair_records_ = repair_records_ || records;
    }

    // Files written beside their final name as NAME...".part" (an archive
    // and its volumes) are noted while they are written, so that what a
    // killed program leaves of them is removed at the next start, with the
    // working folders ("exchange-*") of the data folder.
    void NoteWriting(const std::string& final_path);
    void NoteWritten();

    bool started() const { return started_; }
    bool first_idle_done() const { return first_idle_done_; }
    // Whether the previous session ended without closing (and was repaired).
    bool recovered() const { return recovered_; }
    bool download_on_next_run() const { return download_on_next_run_; }

    store::Store& store() { return *store_; }
    ChangeHub& hub() { return hub_; }
    IdleTasks& idle() { return idle_; }
    AlarmList& alarms() { return *alarms_; }
    // The searches and the checks of conditional alarms.
    Searches& searches() { return *searches_; }
    // The download side, made on first use once the store is open.
    Downloads& downloads();
    // Whether a transfer is under way (no download side made yet: none).
    bool transfers_running() const;
    PageAnalyzer& analyzer() { return *analyzer_; }
    // The stored-document lookup (with its address lists) and the proxies
    // that serve the store, made on first use once the store is open.
    viewing::StoredLookup& lookup();
    serving::CaptureProxies& proxies();
    // The desktop program's start of the proxy when ListenPort is above
    // zero (silent when its ports are taken). The program's own views read
    // the store through their schemes, never through a port.
    void StartProxies();
    // The desktop program starts downloading on opening when the settings
    // ask for it ("Download on opening", or DownLoadOnNextRun); the command
    // line never does.
    void set_download_on_opening(bool allowed) { download_on_opening_ = allowed; }
    UserInterface& ui() { return ui_; }
    // Where long work of the session reports (may be null).
    ProgressReporter* progress() { return progress_; }

    // Long work that runs on the main thread and lets the event loop turn
    // (packing, archives, imports, with the progress window) holds the
    // background work meanwhile: the idle passes, page analysis and the
    // connection watch pause, and no new transfer starts. The hold ends
    // when the returned object goes.
    class BackgroundHold {
    public:
        explicit BackgroundHold(Application& app);
        ~BackgroundHold();
        BackgroundHold(const BackgroundHold&) = delete;
        BackgroundHold& operator=(const BackgroundHold&) = delete;

    private:
        Application& app_;
        bool analysis_ = false, connection_ = false, stop_ = false;
    };

    // The main timers, started by the first idle pass and stopped at close:
    // every 300 ms one idle pass and the page-analysis queue; every 5 s the
    // connection watch. What they drive is set by the parts that own it.
    std::function<void()> on_analysis_tick;
    // Told after agents were opened or closed (the lists add or drop them).
    std::function<void(bool opened)> on_agents_changed;
    std::function<void()> on_connection_tick;

    // The page-analysis queue: record numbers with their priority, oldest
    // first.
    // Served from the back: the oldest analysis first, a print entry next.
    std::vector<AnalysisEntry>& analysis_queue() { return queue_; }
    // At the front, once per page.
    void QueueForAnalysis(uint32_t recno, double priority);
    // At the back.
    void QueueAction(uint32_t recno, const std::string& action);

private:
    Status CheckStoreFiles();
    // A store whose tables have the layout of an older version is copied
    // into today's layout once the user agrees (else it is not opened).
    Status ConvertOlderLayout();
    void RemoveUnfinishedWrites();
    // Makes the store object, with the hooks that tie it to the
    // application, and opens it.
    Status OpenStore();
    // After a failed opening: a damaged memo file of MAIN or a damaged IMG
    // table is rebuilt when the user agrees. Answers whether to try again.
    bool OfferRepair();
    Status ApplyVersionRules();
    void LoadAnalysisQueue();
    void SaveAnalysisQueue();
    void Unlock();

    UserInterface& ui_;
    store::SecretStore* secrets_;
    ProgressReporter* progress_;
    std::unique_ptr<store::Store> store_;
    std::unique_ptr<QLockFile> lock_;
    ChangeHub hub_;
    IdleTasks idle_;
    QTimer analysis_timer_;
    QTimer connection_timer_;
    std::unique_ptr<AlarmList> alarms_;
    std::unique_ptr<Searches> searches_;
    std::unique_ptr<Downloads> downloads_;
    std::unique_ptr<PageAnalyzer> analyzer_;
    std::unique_ptr<viewing::StoredLookup> lookup_;
    std::unique_ptr<serving::CaptureProxies> proxies_;
    std::vector<AnalysisEntry> queue_;
    std::string data_dir_;
    bool started_ = false;
    bool first_idle_done_ = false;
    bool recovered_ = false;
    bool pack_at_exit_ = false;
    bool download_on_next_run_ = false;
    bool download_on_opening_ = false;
    bool repair_indexes_ = false, repair_records_ = false;
    bool was_running_ = false;  // [State] IsRunning as this start found it
};

}  // namespace quillop::application
