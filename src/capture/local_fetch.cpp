#include "capture/local_fetch.h"

#include <QTimer>
#include <sys/stat.h>

#include <filesystem>

#include "base/clock.h"
#include "base/dates.h"
#include "base/text.h"
#include "capture/stored_folder.h"
#include "store/element.h"
#include "store/status_texts.h"
#include "store/store_paths.h"
#include "store/texts.h"
#include "store/url_resolve.h"
#include "viewing/compare.h"

namespace quillop::capture {

namespace fs = std::filesystem;
using store::TableId;
using store::TElement;
namespace flag = store::flag;

std::string LocalPathOf(const std::string& address) {
    if (!EqualsNoCase(std::string_view(address).substr(0, 5), "file:")) return {};
    if (address.find('\0') != std::string::npos) return {};
    std::string rest = address.substr(5);
    if (StartsWith(rest, "//")) {
        rest.erase(0, 2);
        const size_t slash = rest.find('/');
        const std::string host = rest.substr(0, slash);
        if (!host.empty() && !EqualsNoCase(host, "localhost")) return {};
        rest = slash == std::string::npos ? "/" : rest.substr(slash);
    }
    if (rest.empty() || rest[0] != '/') return {};
    return rest;
}

std::vector<DirEntry> LocalFolderEntries(const std::string& folder) {
    std::vector<DirEntry> entries;
    std::error_code ec;
    const fs::path base = fs::weakly_canonical(folder, ec);
    for (fs::directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec), end;
         !ec && it != end; it.increment(ec)) {
        DirEntry e;
        e.name = it->path().filename().string();
        struct stat st {};
        if (::stat(it->path().c_str(), &st) != 0 && ::lstat(it->path().c_str(), &st) != 0) continue;
        e.date = DateTimeFromTime(st.st_mtime);
        const bool is_link = it->is_symlink(ec);
        bool inside = true;
        if (is_link) {
            // Followed only when it leads below the folder.
            std::error_code link_ec;
            const fs::path target = fs::canonical(it->path(), link_ec);
            const auto rel = target.lexically_relative(base);
            inside = !link_ec && !rel.empty() && *rel.begin() != ".." && rel != ".";
            if (!inside) {
                e.kind = DirEntry::Kind::kLink;
                e.link_target = fs::read_symlink(it->path(), link_ec).string();
                e.plain = true;
                entries.push_back(std::move(e));
                continue;
            }
        }
        if (S_ISDIR(st.st_mode)) {
            e.kind = DirEntry::Kind::kFolder;
        } else {
            e.kind = DirEntry::Kind::kFile;
            e.size = static_cast<int64_t>(st.st_size);
        }
        entries.push_back(std::move(e));
    }
    return entries;
}

LocalFetch::LocalFetch(store::Store& store, const FetchSettings& settings, TableId table, uint32_t recno,
                       std::function<void(const FetchOutcome&)> done, QObject* parent)
    : Fetch(parent), store_(store), settings_(settings), table_(table), recno_(recno), done_(std::move(done)) {}

void LocalFetch::Start() {
    FetchOutcome outcome;
    outcome.table = table_;
    outcome.recno = recno_;
    outcome.complete = true;
    TElement e(store_, table_);
    if (!e.SetRecNo(recno_) || e.table().Deleted()) {
        QTimer::singleShot(0, this, [this, outcome] { done_(outcome); });
        return;
    }
    FileSystem& files = store_.fs();
    e.SetBeforeLastVerified(e.GetLastVerified());
    e.SetLastVerified(Now());
    const std::string address = e.GetURL();
    const std::string path = LocalPathOf(address);
    std::string log;
    int status = 404;
    bool in_error = true;
    struct stat st {};
    if (path.empty()) {
        // Another machine's share, or no path at all.
        status = status::kLocalHostAddress;
        log = "<br>" + Msg("@FileHasHost");
    } else if (::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && table_ == TableId::kMain) {
        status = 200;
        in_error = false;
        double newest = 0;
        const std::string page =
            FolderPage(path, address, LocalFolderEntries(path), false, Now(), &newest);
        StoreFolderPage(e, page, newest, false, outcome, log);
        received_ = static_cast<int64_t>(page.size());
    } else if (::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) {
        status = 200;
        in_error = false;
        const double date = DateTimeFromTime(st.st_mtime);
        std::string current = e.LocalFileName();
        if (!(e.GetLastModified() >= date && !current.empty() && files.Exists(current))) {
            std::string content;
            if (!store::ReadWholeFile(files, path, &content)) status = status::kFileInUse;
            received_ = static_cast<int64_t>(content.size());
            // The type by the file's extension and its first bytes; the
            // stored file takes its name from it.
            const std::string type = ContentTypeFromBytes(std::string_view(content).substr(0, 256), address,
                                                          store::TypeForExtension(store::ExtensionOf(path)));
            if (!type.empty() && type != e.GetContentType()) e.SetContentType(type);
            current = e.LocalFileName();
            bool changed = e.GetLastModified() == 0 || current.empty() || !files.Exists(current);
            if (!changed && status == 200) {
                const bool text_only = settings_.compare_text_only && (e.IsHtml() || e.IsText());
                changed = text_only ? !SameTextOnly(content, current) : ContentDiffers(content, current);
            }
            if (changed && status == 200 && !current.empty()) {
                e.SetComplete(true);
                store::RotateVersions(files, current, e.GetVersions());
                if (store::WriteWholeFile(files, current, content)) {
                    outcome.stored = true;
                    outcome.modified = e.GetLastModified() != 0;
                    e.SetBeforeLastModified(e.GetLastModified());
                    e.SetLastModified(date);
                    store::SetFileDate(current, date);
                    e.SetBeforeSize(e.GetSize());
                    e.SetSize(static_cast<int64_t>(content.size()));
                    e.SetRead(false);
                    e.SetDateDownLoaded(Now());
                    if (table_ == TableId::kMain) {
                        e.QueueForAnalysis(Now() - 21000);
                        outcome.alarm_changed = e.GetStatus(flag::kAlarmAlways) || e.GetStatus(flag::kAlarmOnce);
                    }
                } else {
                    status = status::kFileInUse;
                }
            } else if (status == 200 && !current.empty()) {
                // The same text: the newer copy is kept in place.
                e.SetLastModified(date);
                store::WriteWholeFile(files, current, content);
                store::SetFileDate(current, date);
            }
            in_error = status != 200;
        }
    }
    const bool keep = table_ == TableId::kMain ? settings_.keep_comm_main : settings_.keep_comm_img;
    e.SetMessages(keep ? log : std::string());
    e.SetStatusNumber(status);
    e.SetStatus(flag::kInError, in_error);
    e.SetNextVerify(0);
    e.table().Commit();
    outcome.status = status;
    NoteAlarmAndPrint(e, in_error, outcome);
    QTimer::singleShot(0, this, [this, outcome] { done_(outcome); });
}

}  // namespace quillop::capture
