// One element whose address is a local file or folder ("file:///path"),
// read directly: a file is read as a body is (in slices on the event loop,
// into the partial file, within MaxDocumentMB), compared with the stored
// copy and kept as a new version when it changed; a folder becomes a
// folder page. A "file:" address with a host
// (a network share elsewhere) names nothing on this machine and fails with
// its own status.
#pragma once

#include <functional>
#include <string>

#include "capture/fetch.h"
#include "capture/folder_listing.h"
#include "capture/http_fetch.h"
#include "store/store.h"

namespace quillop::capture {

// The path of a (stored, decoded) "file:" address, without its query and
// fragment, its kept escapes ("%23", "%3F"...) read; empty when it has a
// host other than "localhost", holds a NUL or an escaped "/", or is not a
// "file:" address.
std::string LocalPathOf(const std::string& address);

// The entries of a local folder. A symbolic link leads somewhere only when
// its target lies inside `folder` (not the folder itself or above it):
// others are listed as links that are not followed.
std::vector<DirEntry> LocalFolderEntries(const std::string& folder);

class LocalFetch : public Fetch {
    Q_OBJECT
public:
    LocalFetch(store::Store& store, const FetchSettings& settings, store::TableId table, uint32_t recno,
               std::function<void(const FetchOutcome&)> done, QObject* parent = nullptr);
    ~LocalFetch() override;
    void Start() override;
    void Abort() override;
    int64_t received() const override { return received_; }
    int64_t expected() const override { return expected_; }
    double last_activity() const override { return last_activity_; }

private:
    void CopySlice();
    // The whole file read: the change decision and the new version.
    void Copied();
    // The end: status, messages, next check; `done` on the next turn.
    void Finish(int status);
    void CloseFiles();

    store::Store& store_;
    FetchSettings settings_;
    store::TableId table_;
    uint32_t recno_;
    std::function<void(const FetchOutcome&)> done_;
    FetchOutcome outcome_;
    std::string address_, path_, log_;
    std::string partial_;      // being written; removed unless it became the version
    std::string first_bytes_;  // for the type
    int source_fd_ = -1, partial_fd_ = -1;
    double date_ = 0;          // the file's
    double last_activity_ = 0;
    int64_t received_ = 0, expected_ = 0;
    bool aborted_ = false, finished_ = false;
};

}  // namespace quillop::capture
