#include "capture/stored_folder.h"

#include "base/clock.h"
#include "base/text.h"
#include "store/store_paths.h"
#include "store/texts.h"
#include "html/change.h"

namespace quillop::capture {

using store::TElement;
namespace flag = store::flag;

bool StoreFolderPage(TElement& e, const std::string& page, double newest, bool ftp, FetchOutcome& outcome,
                     std::string& log) {
    FileSystem& fs = e.store().fs();
    // A folder page is HTML: its type first, so that its file has its name.
    const std::string type(store::kFolderPageType);
    if (e.GetContentType() != type) e.SetContentType(type);
    const std::string current = e.LocalFileName();
    if (current.empty()) return false;
    const std::string partial = store::VersionFileName(current, 0);
    const bool changed = !fs.Exists(current) || store::FileSize(current) != static_cast<int64_t>(page.size()) ||
                         html::ContentDiffers(page, current);
    if (!changed) {
        fs.Remove(partial);
        log += "<br><br>" + Msg("@FolderNotChanged") + "<br>";
        return false;
    }
    if (!store::WriteWholeFile(fs, partial, page)) {
        log += "<br>" + Format(Msg("@CannotWriteFile"), {partial, ""});
        return false;
    }
    if (ftp && e.GetLastModified() > 0) log += "<br><br>" + Msg("@FolderChanged") + "<br>";
    outcome.stored = true;
    outcome.modified = e.GetLastModified() != 0;
    e.SetBeforeLastModified(e.GetLastModified());
    e.SetBeforeSize(e.GetSize());
    e.SetLastModified(newest);
    e.SetSize(0);
    e.SetDateDownLoaded(newest);
    e.SetRead(false);
    e.SetComplete(true);
    e.table().Commit();
    store::RotateVersions(fs, current, e.GetVersions());
    fs.Remove(current);
    fs.Rename(partial, current);
    store::SetFileDate(current, newest);
    e.QueueForAnalysis(Now() - 21000);
    outcome.alarm_changed = e.GetStatus(flag::kAlarmAlways) || e.GetStatus(flag::kAlarmOnce);
    return true;
}

}  // namespace quillop::capture
