// One element whose address is an FTP file or folder, on the same curl
// loop as HTTP. The path is listed first ("LIST path"): one line naming the
// file makes it a file, fetched when the server's date is newer than the
// stored one or its size differs (a partial file left by a cut transfer is
// continued); anything else is a folder, kept as a folder page when its
// listing changed. A listing gives dates to the minute: a file's exact date
// and size are asked for too (MDTM, SIZE) where the server answers them,
// and a file fetched again with the same bytes is not a change.
//
// Paths are relative to the folder the login lands in, as in curl and RFC
// 1738 ("ftp://host/pub/f" is "pub/f" there); "%2F" at the start of the path
// makes it absolute. The conversation becomes the element's messages, the
// password hidden; the last reply code is its status.
#pragma once

#include <QObject>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "capture/curl_loop.h"
#include "capture/fetch.h"
#include "capture/folder_listing.h"
#include "capture/http_fetch.h"
#include "store/store.h"

namespace quillop::capture {

// An FTP address split into its parts; false when it is not one or its
// path holds a line break or NUL (which would become commands).
struct FtpAddress {
    std::string user, password, host;
    int port = 21;
    std::string path;  // after the "/" that ends the host, decoded
};
bool SplitFtpAddress(const std::string& address, FtpAddress* out);

// What the folder listings of a session said of their entries, so that a
// file listed a moment ago with its folder is not listed again on its own:
// by the entry's address, with when it was read.
class FtpListingCache {
public:
    void Remember(const std::string& folder_address, const std::vector<DirEntry>& entries, int64_t now_ms);
    // The entry of `address` read less than `max_age_ms` before `now_ms`.
    const DirEntry* Find(const std::string& address, int64_t now_ms, int64_t max_age_ms) const;

private:
    struct Known {
        DirEntry entry;
        int64_t at_ms = 0;
    };
    std::unordered_map<std::string, Known> known_;
};

class FtpFetch : public Fetch {
    Q_OBJECT
public:
    // `listings` (may be null, must outlive the fetch) is shared by the
    // session's FTP transfers.
    FtpFetch(store::Store& store, CurlLoop& loop, const FetchSettings& settings, store::TableId table,
             uint32_t recno, std::function<void(const FetchOutcome&)> done, FtpListingCache* listings = nullptr,
             QObject* parent = nullptr);
    ~FtpFetch() override;
    void Start() override;
    void Abort() override;
    int64_t received() const override { return received_; }
    int64_t expected() const override { return expected_; }
    double last_activity() const override { return last_activity_; }

private:
    Request BaseRequest() const;
    enum class Step { kListing, kProbe, kRetrieval };
    void Issue(Request request, Step step);
    void Listed(const Response& response);
    // The exact date and size of a file the listing named (MDTM, SIZE).
    void Probe(DirEntry entry, int status);
    // A file's entry: fetched when it is newer than the stored copy or its
    // size differs. `exact`: its date is to the second (MDTM), not to the
    // listing's minute.
    void FileListed(const DirEntry& entry, int status, bool exact = false);
    void Retrieve(int64_t resume_from);
    void Retrieved(const Response& response);
    // The end: the element's check dates, status and messages.
    void Finish(int status);
    int StatusOf(const Response& response) const;
    void Log(const std::string& html) { log_ += html; }

    store::Store& store_;
    CurlLoop& loop_;
    FetchSettings settings_;
    store::TableId table_;
    uint32_t recno_;
    std::function<void(const FetchOutcome&)> done_;
    FtpListingCache* listings_;
    FetchOutcome outcome_;
    FtpAddress address_;
    std::string url_;  // the element's address
    std::string log_;
    std::string listing_;
    DirEntry probed_;  // the listing's word on the file being probed
    int probed_status_ = 0;
    // The element's earlier date and size before a fetch replaced them.
    std::optional<std::pair<double, int64_t>> kept_before_;
    int last_reply_ = 0;  // the server's last reply code (QUIT's 221 aside)
    int partial_fd_ = -1;
    bool write_failed_ = false;
    uint64_t transfer_ = 0;
    bool aborted_ = false;
    bool finished_ = false;
    int64_t received_ = 0;
    int64_t expected_ = 0;
    double last_activity_ = 0;
};

}  // namespace quillop::capture
