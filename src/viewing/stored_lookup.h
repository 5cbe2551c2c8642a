// The stored-document lookup: which stored file answers an address that the
// browser (or a page it shows) asks for, which older version to highlight
// it against, and what to do with addresses a capture reached elsewhere or
// files a page asks for that were never captured.
//
// Every reader of the store goes through it: the program's views (their
// stored-document schemes) with FindStored, the browsers of the proxy with
// FindStoredForProxy; content_builder.h then makes the answer.
//
// A StoredLookup lives on the thread that owns the store and is used only
// there; other threads reach FindStored through FindStoredFromThread, which
// waits for the owning thread's answer for a bounded time.
#pragma once

#include <QObject>
#include <cstddef>
#include <cstdint>
#include <list>
#include <map>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "html/text.h"
#include "store/store.h"

namespace quillop::viewing {

// What a lookup found at an address.
enum class Known {
    kNothing,       // neither a document nor an attached file of the store
    kDocument,      // a document of MAIN (its file may be missing)
    kAttachedFile,  // an attached file of IMG (its file may be missing)
};

// One lookup: the caller fills Url (LookupAddress) and Referer; the lookup
// fills the rest.
struct FoundRecord {
    std::string Url;
    std::string Mode;             // "A" or "V" for the page being analysed or printed
    std::string FileName;         // file to serve, kRedirection, or empty (nothing)
    std::string CompareFileName;  // older version to highlight against, or empty
    std::string ContentType;
    std::string Referer;
    std::string RefererFileName;  // stored file of the referring page
    Known known = Known::kNothing;
};

// The address a request stands for in a lookup: `url` as asked (encoded)
// decoded, and for a POST "??" and the decoded body after it.
std::string LookupAddress(std::string_view method, std::string_view url, std::string_view body);

// FileName of an answer that sends the browser on to Url.
inline constexpr std::string_view kRedirection = "Redirection";

// Pairs of addresses joined in one list, looked up by their first part
// without regard to letter case or to a trailing "/" or "\". The list is
// bounded: past `bound` entries the oldest goes.
class AddressPairs {
public:
    explicit AddressPairs(size_t bound) : bound_(bound) {}
    struct Pair {
        std::string first, second;
    };
    // Adds the pair unless it is there already.
    void Add(std::string_view first, std::string_view second);
    // The pairs whose first part matches `first`, oldest first.
    std::vector<Pair> Find(std::string_view first) const;
    bool Contains(std::string_view first, std::string_view second) const;
    size_t size() const { return order_.size(); }
    void Clear();
    // Every pair, oldest first.
    const std::list<Pair>& pairs() const { return order_; }

    // The key pairs are looked up by.
    static std::string Key(std::string_view address);

private:
    size_t bound_;
    std::list<Pair> order_;
    std::multimap<std::string, std::list<Pair>::iterator> index_;
};

// Maps an address back through a list of (target, asked address) pairs to
// the address it was first asked under, through at most 10 steps.
std::string RedirectedFrom(const AddressPairs& list, std::string_view address, int depth = 0);

// What the document view shows, which decides the versions served.
struct ViewState {
    int displayed_version = 1;  // 1: the newest
    int compare_version = 2;    // the version highlighted against
    bool highlight = false;     // the highlight switch
    // The page the page analysis (or printing) is loading, whose files are
    // served as stored without highlighting ("A", or "V" when printing).
    std::string analysis_page;
    bool analysis_prints = false;
};

class StoredLookup {
public:
    explicit StoredLookup(store::Store& store) : store_(store) {}

    // Fills `record` (see FoundRecord) for the program's views: the
    // versions the document view shows, files a stored page asks for made
    // attached files of it. A stored document asked for at an address
    // other than its location (a capture followed a relocation there) is
    // answered by a redirection to the location, remembered in
    // redirections(). The store's cursors are left where they were.
    void FindStored(FoundRecord& record);

    // Fills `record` for a browser of the proxy: the newest version
    // (highlighted against the previous one when CompareForExternal is set),
    // the document marked read, relocations remembered in `relocations`;
    // nothing is made or queued.
    void FindStoredForProxy(FoundRecord& record, AddressPairs& relocations);

    // Maps an address back through `redirections` to the address it was
    // asked under, through at most 10 steps.
    std::string GetRedirectedFrom(std::string_view address) const {
        return RedirectedFrom(redirections_, address);
    }

    ViewState& view() { return view_; }
    // target -> the address it was asked under.
    AddressPairs& redirections() { return redirections_; }
    // file address -> the page that asked for it.
    AddressPairs& requested_files() { return requested_files_; }

    // Whether the document `address` is stored (in MAIN); positions `recno`.
    bool IsStoredDocument(const std::string& address, uint32_t* recno = nullptr);
    store::Store& store() { return store_; }

private:
    void FindDocument(FoundRecord& record, uint32_t recno);
    // A redirection to the document's location when it was asked for
    // elsewhere (not through `relocations`); false when it is served here.
    bool Relocate(FoundRecord& record, uint32_t recno, bool mapped, AddressPairs& relocations);
    void FindFileOfPage(FoundRecord& record);
    std::string ModeFor(std::string_view address) const;
    // Whether a file the stored page `page` asks for while it is read may
    // become one of its attached files: one of its own site, or one its
    // stored markup names. Other addresses were built by its scripts and
    // are not the page's to choose for the next capture.
    bool MayBecomeFileOf(const std::string& address, const std::string& page, uint32_t page_recno);

    store::Store& store_;
    ViewState view_;
    AddressPairs redirections_{10000};
    AddressPairs requested_files_{1000};
    std::string last_referer_;
    std::string new_files_page_;  // the page that last made new attached files
    double new_files_since_ = 0;
    // The files the markup of the page last asked about names, and which
    // stored file (name, size, date) they were read from.
    std::string markup_key_;
    std::unordered_set<std::string> markup_files_;
};

// FindStored run for a caller on another thread: the lookup is queued to
// `lookup`'s thread (through `context`, an object living there) and waited
// for at most `timeout_ms`. Answers false (record unchanged) when the
// answer did not come in time. On the owning thread it runs at once.
bool FindStoredFromThread(StoredLookup& lookup, QObject* context, FoundRecord& record,
                          int timeout_ms = 2000);

// Where the plug-in objects of a page being fixed find their stored files:
// CreateAttachedFileIfNeeded on `lookup`'s thread, reached from any thread
// through FindStoredFromThread (no file when the answer is late, or once
// `context` is gone). `lookup` must outlive the answer.
html::EmbeddedObjects StoredObjects(StoredLookup& lookup, QObject* context);

// The fixed addresses served from the program's own files: the Qt resource
// that answers `address` and its type, or false.
bool FixedResource(std::string_view address, std::string* file, std::string* type);

}  // namespace quillop::viewing
