/*
 * Stores a generated folder page as the element's document when it differs from the stored copy.
 * It writes the page to the version-0 file, shifts the element's dates and sizes, and hands the
 * file to StoreNewVersion.
 */
#include "capture/stored_folder.h"

#include "base/text.h"
#include "capture/new_version.h"
#include "store/store_paths.h"
#include "language/texts.h"
#include "html/change.h"

namespace quillop::capture {

using language::Format;
using language::Msg;
using xbase::FileSystem;

using store::TElement;

bool StoreFolderPage(TElement& e, const std::string& page, double newest, bool ftp, FetchOutcome& outcome,
                     std::string& log) {
    FileSystem& fs = e.store().fs();
    // A folder page is HTML: its type first, so that its file has its name.
    const std::string type(store::kFolderPageType);
    // The type is set before the file name is read, because the name follows from the type.
    if (e.GetContentType() != type) e.SetContentType(type);
    const std::string current = e.LocalFileName();
    if (current.empty()) return false;
    const std::string partial = store::VersionFileName(current, 0);
    // The size is checked first, so the contents are compared only when both sizes are equal.
    const bool changed = !fs.Exists(current) || store::FileSize(current) != static_cast<int64_t>(page.size()) ||
                         html::ContentDiffers(page, current);
    if (!changed) {
        // An unchanged page removes any version-0 file left behind and counts as not stored.
        fs.Remove(partial);
        log += "<br><br>" + Msg("@FolderNotChanged") + "<br>";
        return false;
    }
    if (!store::WriteWholeFile(fs, partial, page)) {
        log += "<br>" + Format(Msg("@CannotWriteFile"), {partial, ""});
        return false;
    }
    if (ftp && e.GetLastModified() > 0) log += "<br><br>" + Msg("@FolderChanged") + "<br>";
    const bool earlier_version = e.GetLastModified() != 0;
    e.SetBeforeLastModified(e.GetLastModified());
    e.SetBeforeSize(e.GetSize());
    e.SetLastModified(newest);
    // A folder page records size 0, and its date is the newest entry's.
    e.SetSize(0);
    e.SetDateDownLoaded(newest);
    e.SetComplete(true);
    // StoreNewVersion commits the record, and with it the dates and sizes set above.
    if (!StoreNewVersion(e, {partial, type, newest, earlier_version}, outcome)) {
        log += "<br>" + Format(Msg("@CannotWriteFile"), {current, ""});
        return false;
    }
    return true;
}

}  // namespace quillop::capture
