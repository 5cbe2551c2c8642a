// One element whose address is a local file or folder ("file:///path"),
// read directly: a file is compared with the stored copy and copied when it
// changed; a folder becomes a folder page. A "file:" address with a host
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

// The path of a "file:" address; empty when it has a host other than
// "localhost", holds a NUL, or is not a "file:" address.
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
    void Start() override;
    void Abort() override {}
    int64_t received() const override { return received_; }
    int64_t expected() const override { return received_; }
    double last_activity() const override { return 0; }

private:
    store::Store& store_;
    FetchSettings settings_;
    store::TableId table_;
    uint32_t recno_;
    std::function<void(const FetchOutcome&)> done_;
    int64_t received_ = 0;
};

}  // namespace quillop::capture
