/*
 * Builds the download side on an open store: a curl loop keeping its cookies in the data folder's
 * Cookies.txt, a download manager on that loop, and a connection control over both. Each result is
 * told first to the hub, with the manager as source, then to the alarms and the analyzer, and last
 * to on_finished. Changes announced by others come back from the hub into the manager's queues,
 * and the analyzer's idle hook wakes the manager.
 */
#include "application/downloads.h"

#include "application/application.h"
#include "application/page_analyzer.h"

namespace quillop::application {

Downloads::Downloads(Application& app, capture::ConnectionLayer* layer) : app_(app) {
    store::Store& store = app.store();
    loop_ = std::make_unique<capture::CurlLoop>(store.data_dir() + "/Cookies.txt");
    manager_ = std::make_unique<capture::DownloadManager>(store, *loop_);
    control_ = std::make_unique<capture::ConnectionControl>(store, *manager_, layer);
    manager_->on_finished = [this](const capture::FetchOutcome& f, const std::string& address) {
        // The manager as source lets the subscription below skip this announcement.
        app_.hub().Notify(f.table, f.recno, ChangeMode::kChanged, manager_.get());
        if (f.alarm_error) app_.alarms().RaiseAlarm(f.recno, AlarmMode::kError);
        if (f.alarm_changed) app_.alarms().RaiseAlarm(f.recno, AlarmMode::kChanged);
        // A style sheet just stored names more files the page needs.
        if (f.table == store::TableId::kImg && f.stored) app_.analyzer().AnalyzeStyleSheet(f.recno);
        if (on_finished) on_finished(f, address);
    };
    // Pages being analysed may still add elements to fetch.
    manager_->more_coming = [this] { return app_.analyzer().has_work(); };
    app.analyzer().on_idle = [this] { manager_->TickSoon(); };
    control_->on_session_end = [this] {
        if (on_session_end) on_session_end();
    };
    // Changes made elsewhere keep the queues in step.
    subscription_ = app.hub().Subscribe(
        [this](const Change& c) {
            // Only changes from other sources reach the manager; its own results would otherwise
            // come back to it.
            if (c.source != manager_.get()) manager_->ElementChanged(c.table, c.recno, static_cast<int>(c.mode));
        },
        true);
}

Downloads::~Downloads() {
    // The analyzer's hook captures this object, so it is cleared before the manager and the loop
    // go.
    app_.analyzer().on_idle = nullptr;
    app_.hub().Unsubscribe(subscription_);
    manager_->AbortAll();
}

}  // namespace quillop::application
