#include "capture/new_version.h"

#include "base/clock.h"
#include "store/store_paths.h"

namespace quillop::capture {

using xbase::FileSystem;

using store::TElement;
using store::TableId;
namespace flag = store::flag;

bool StoreNewVersion(TElement& e, const NewVersion& v, FetchOutcome& outcome) {
    FileSystem& fs = e.store().fs();
    // A new type renames the element's files, the partial one with them.
    if (!v.content_type.empty() && v.content_type != e.GetContentType()) e.SetContentType(v.content_type);
    const bool main = e.IsInMain();
    if (main) e.SetRead(false);
    e.table().Commit();
    const std::string file = e.LocalFileName();
    if (file.empty()) return false;
    const std::string body = store::VersionFileName(file, 0);
    if (body != v.partial && fs.Exists(v.partial) && !fs.Rename(v.partial, body).ok()) return false;
    store::RotateVersions(fs, file, e.GetVersions());
    // The rename puts the new version in place of any file left.
    if (!fs.Rename(body, file).ok()) return false;
    store::SetFileDate(file, v.file_date);
    outcome.stored = true;
    outcome.modified = v.earlier_version;
    if (main) {
        e.QueueForAnalysis(Now() - store::kNewVersionAnalysisAge);
        outcome.alarm_changed = e.GetStatus(flag::kAlarmAlways) || e.GetStatus(flag::kAlarmOnce);
    } else {
        e.SetParChged(false);
        e.table().Commit();
    }
    return true;
}

void NoteAlarmAndPrint(TElement& e, bool failed, FetchOutcome& outcome) {
    if (!e.IsInMain()) return;
    if (failed && e.GetStatus(flag::kAlarmIfError)) {
        outcome.alarm_error = true;
        outcome.alarm_changed = false;
    }
    // A changed page that asks to be printed waits in the analysis queue
    // for the desktop program.
    const auto& queue_action = e.store().events().queue_action;
    if (outcome.stored && !outcome.alarm_error && e.GetStatus(flag::kAutoPrint) && queue_action) {
        queue_action(e.RecNo(), "print");
    }
}

}  // namespace quillop::capture
