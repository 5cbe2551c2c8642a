/*
 * Keeps the alarm list as two parallel vectors, record numbers newest first and whether each was
 * raised as an error, and mirrors it to the "Alarm List" section of Alarms.ini by element address.
 * Load resolves the saved addresses back to records, and RaiseAlarm moves a record to the front
 * and saves. Changes reported by the hub, to which the object is subscribed for its whole
 * lifetime, drop entries whose element was deleted or has been read.
 */
#include "application/alarms.h"

#include "store/url_resolve.h"

#include "store/element.h"
#include "store/ini_file.h"
#include "store/schedule.h"
#include "base/text.h"
#include "language/texts.h"

namespace quillop::application {

using language::Format;
using language::Msg;
using store::IniFile;
using store::MaskPassword;
using store::StatusIsError;

namespace {
constexpr const char* kAlarmsFile = "Alarms.ini";
constexpr const char* kAlarmSection = "Alarm List";
}  // namespace

AlarmList::AlarmList(store::Store& store, ChangeHub& hub) : store_(store), hub_(hub) {
    // The lambda captures this, so the destructor unsubscribes before the object goes.
    subscription_ = hub_.Subscribe([this](const Change& c) { OnChange(c); });
}

AlarmList::~AlarmList() { hub_.Unsubscribe(subscription_); }

void AlarmList::Load() {
    recnos_.clear();
    error_.clear();
    IniFile ini;
    ini.Load(store_.fs(), store_.data_dir() + kAlarmsFile);
    store::TElement e(store_, store::TableId::kMain);
    // Addresses that no longer resolve are skipped and vanish at the next Save. The file keeps
    // only addresses, so the error flag comes from the element's current status.
    for (const std::string& address : ini.SectionLines(kAlarmSection)) {
        if (!e.FindURL(address)) continue;
        recnos_.push_back(e.RecNo());
        error_.push_back(StatusIsError(e.GetStatusNumber()));
    }
}

void AlarmList::Save() {
    IniFile ini;
    const std::string path = store_.data_dir() + kAlarmsFile;
    // Loaded first so that the file's other sections survive the rewrite.
    ini.Load(store_.fs(), path);
    std::vector<std::string> lines;
    store::TElement e(store_, store::TableId::kMain);
    for (uint32_t r : recnos_) {
        // Records that no longer exist are left out of the file.
        if (e.SetRecNo(r)) lines.push_back(e.GetURL());
    }
    ini.SetSectionLines(kAlarmSection, lines);
    ini.Save(store_.fs(), path);
}

void AlarmList::RaiseAlarm(uint32_t recno, AlarmMode mode) {
    store::TElement e(store_, store::TableId::kMain);
    if (!e.SetRecNo(recno)) return;
    if (mode == AlarmMode::kChanged) {
        // The element is handed to the check and no alarm is raised yet. Without a check set, the
        // code falls through and the alarm is raised at once.
        if (!e.GetAlarmSearch().empty() && check_search) {
            check_search(recno);
            return;
        }
        if (e.GetChangedWords() > 0 && check_changed_words) {
            check_changed_words(recno);
            return;
        }
    }
    // A one-time alarm is switched off once it fires, but an error alarm leaves it on.
    if (mode != AlarmMode::kError && e.GetStatus(store::flag::kAlarmOnce)) {
        e.SetStatus(store::flag::kAlarmOnce, false);
        store_.main().Commit();
    }
    // Dropping first keeps one entry per record, so a repeated alarm moves the record to the
    // front.
    Drop(recno);
    recnos_.insert(recnos_.begin(), recno);
    error_.insert(error_.begin(), mode == AlarmMode::kError);
    Save();
    if (on_alarm) {
        e.SetRecNo(recno);
        on_alarm(Msg("@AlarmBalloonHintTitle"),
                 Format(Msg("@AlarmBalloonHint"),
                        {std::string(TrimRight(e.GetName())), MaskPassword(e.GetURL())}));
    }
}

void AlarmList::Drop(uint32_t recno) {
    for (size_t i = 0; i < recnos_.size(); ++i) {
        if (recnos_[i] == recno) {
            recnos_.erase(recnos_.begin() + static_cast<std::ptrdiff_t>(i));
            error_.erase(error_.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
    }
}

void AlarmList::OnChange(const Change& change) {
    size_t at = 0;
    while (at < recnos_.size() && recnos_[at] != change.recno) ++at;
    // Changes to records not on the list are ignored.
    if (at == recnos_.size()) return;
    if (change.mode == ChangeMode::kDeleted) {
        Drop(change.recno);
        Save();
        return;
    }
    if (change.mode != ChangeMode::kChanged) return;
    store::TElement e(store_, store::TableId::kMain);
    if (!e.SetRecNo(change.recno) || !e.IsRead()) return;
    // Read: the alarm has done its work, unless it tells of an error that
    // is still there.
    if (error_[at] && StatusIsError(e.GetStatusNumber())) return;
    Drop(change.recno);
    Save();
}

}  // namespace quillop::application
