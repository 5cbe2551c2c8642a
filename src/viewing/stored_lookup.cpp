/*
 * Answers which stored file serves an address: FindStored for the program's views and
 * FindStoredForProxy for proxy browsers both first map the address back through a list of
 * relocation pairs, then look it up as a document in MAIN or as an attached file in IMG, and fill
 * a FoundRecord. A stored document asked for at an address other than its location gets the
 * kRedirection answer, and the pair is recorded so the browser's follow-up request maps back and
 * is served instead of redirected again. Files a stored page asks for that are not in the store
 * may be made attached files of it. CursorGuard restores the store cursors, and
 * FindStoredFromThread runs FindStored on the owning thread with a bounded wait.
 */
#include "viewing/stored_lookup.h"

#include <QMetaObject>
#include <QPointer>
#include <QThread>
#include <condition_variable>
#include <memory>
#include <mutex>

#include "base/clock.h"
#include "base/text.h"
#include "store/element.h"
#include "html/page_analysis.h"
#include "store/address_codec.h"
#include "store/element_commands.h"
#include "store/schedule.h"
#include "store/store_paths.h"
#include "language/texts.h"
#include "store/url_resolve.h"
#include "viewing/content_builder.h"

namespace quillop::viewing {

using store::WithoutCredentials;
using store::kAsSoonAsPossible;
using xbase::FileSystem;

using store::TableId;
using store::TElement;

namespace {

// RedirectedFrom stops following pairs once its depth reaches this, which also ends cycles between
// pairs that point at each other.
constexpr int kMaxRedirectionDepth = 11;

std::string_view WithoutTrailingSlash(std::string_view s) {
    while (!s.empty() && (s.back() == '/' || s.back() == '\\')) s.remove_suffix(1);
    return s;
}

// Puts the cursors of MAIN and IMG back where they were when it was made.
class CursorGuard {
public:
    explicit CursorGuard(store::Store& st)
        : st_(st), main_(st.main().RecNo()), img_(st.img().RecNo()) {}
    // Each cursor's record number is taken at construction. A cursor that was at 0 is not moved
    // back, and one already in place is not moved at all.
    ~CursorGuard() {
        if (main_ != 0 && st_.main().RecNo() != main_) st_.main().Go(main_);
        if (img_ != 0 && st_.img().RecNo() != img_) st_.img().Go(img_);
    }

private:
    store::Store& st_;
    uint32_t main_, img_;
};

}  // namespace

// --- AddressPairs ---------------------------------------------------------

std::string AddressPairs::Key(std::string_view address) { return Lower(WithoutTrailingSlash(address)); }

// index_ maps each Key to the list node holding the pair, so lookups ignore case and trailing
// slashes while order_ keeps insertion order for eviction. The duplicate test compares `second`
// exactly.
void AddressPairs::Add(std::string_view first, std::string_view second) {
    if (Contains(first, second)) return;
    order_.push_back(Pair{std::string(first), std::string(second)});
    index_.emplace(Key(first), std::prev(order_.end()));
    // Evicts oldest first. Several pairs can share a key, so only the index entry that points at
    // the front node is erased, and newer pairs with that key stay findable. With bound 2, adding
    // A, B and C drops A and its index entry.
    while (order_.size() > bound_) {
        auto range = index_.equal_range(Key(order_.front().first));
        for (auto it = range.first; it != range.second; ++it) {
            if (it->second == order_.begin()) {
                index_.erase(it);
                break;
            }
        }
        order_.pop_front();
    }
}

std::vector<AddressPairs::Pair> AddressPairs::Find(std::string_view first) const {
    std::vector<Pair> found;
    auto range = index_.equal_range(Key(first));
    // equal_range over a multimap yields entries with equal keys in insertion order, so the pairs
    // come out oldest first.
    for (auto it = range.first; it != range.second; ++it) found.push_back(*it->second);
    return found;
}

bool AddressPairs::Contains(std::string_view first, std::string_view second) const {
    auto range = index_.equal_range(Key(first));
    for (auto it = range.first; it != range.second; ++it) {
        if (it->second->second == second) return true;
    }
    return false;
}

void AddressPairs::Clear() {
    order_.clear();
    index_.clear();
}

// Each step takes the newest pair whose first part matches and continues from its second part.
// With pairs (B, A) and (C, B), asking for C gives B and then A; A matches nothing, so A is the
// answer.
std::string RedirectedFrom(const AddressPairs& list, std::string_view address, int depth) {
    if (depth >= kMaxRedirectionDepth) return std::string(address);
    const std::vector<AddressPairs::Pair> found = list.Find(address);
    if (found.empty()) return std::string(address);
    // The newest pair wins: a page that moved twice maps to its last move.
    const std::string& from = found.back().second;
    // A pair whose second part equals the address, ignoring case, would loop forever, so that
    // address is answered at once.
    if (EqualsNoCase(from, address)) return from;
    return RedirectedFrom(list, from, depth + 1);
}

// --- StoredLookup ---------------------------------------------------------

bool StoredLookup::IsStoredDocument(const std::string& address, uint32_t* recno) {
    if (address.empty()) return false;
    TElement doc(store_, TableId::kMain);
    // Record numbers 0 and 1 found by FindURL are not taken as stored documents.
    if (!doc.FindURL(address) || doc.RecNo() <= 1) return false;
    if (recno != nullptr) *recno = doc.RecNo();
    return true;
}

std::string StoredLookup::ModeFor(std::string_view address) const {
    // Only an exact, case-sensitive match with the page being analysed gets a mode. Every other
    // address gets the empty mode, which means normal version handling.
    if (view_.analysis_page.empty() || address != view_.analysis_page) return {};
    return view_.analysis_prints ? "V" : "A";
}

std::string LookupAddress(std::string_view method, std::string_view url, std::string_view body) {
    std::string address = store::DecodeURL(url);
    if (EqualsNoCase(method, "POST")) address += "??" + store::DecodeURL(body);
    return address;
}

void StoredLookup::FindStored(FoundRecord& r) {
    // Restores the MAIN and IMG cursors on every return below, including the early ones.
    CursorGuard cursors(store_);
    const std::string asked = r.Url;
    r.Url = GetRedirectedFrom(r.Url);
    // mapped records that the address came back through a relocation pair. Relocate then serves it
    // where it is instead of redirecting again, which would loop between the two addresses.
    const bool mapped = r.Url != asked;
    r.Referer = GetRedirectedFrom(r.Referer);
    r.RefererFileName.clear();
    // This referer is dropped, so it is neither remembered nor used below to find a page.
    if (r.Referer == "http://analyze") r.Referer.clear();
    // The last non-empty referer stands in for later requests that arrive without one (see
    // FindFileOfPage).
    if (!r.Referer.empty()) last_referer_ = r.Referer;

    r.FileName.clear();
    r.CompareFileName.clear();
    r.ContentType.clear();
    r.known = Known::kNothing;
    if (r.Url.size() <= 9) return;
    // The program's own resources are answered before the store is consulted.
    if (FixedResource(r.Url, &r.FileName, &r.ContentType)) return;
    uint32_t recno = 0;
    if (IsStoredDocument(r.Url, &recno)) {
        r.known = Known::kDocument;
        // A relocated document gets the redirection answer; otherwise its version files are
        // chosen.
        if (!Relocate(r, recno, mapped, redirections_)) FindDocument(r, recno);
    } else {
        // Anything that is not a stored document is treated as a file that a page asks for.
        FindFileOfPage(r);
    }
}

bool StoredLookup::Relocate(FoundRecord& r, uint32_t recno, bool mapped, AddressPairs& relocations) {
    // An address reached through a relocation pair is served where it is, so after A redirects to
    // B, B is not redirected back.
    if (mapped) return false;
    TElement doc(store_, TableId::kMain);
    doc.SetRecNo(recno);
    std::string location = doc.GetLocation();
    // Without a stored location, a stored URL whose key differs from the asked address's key
    // becomes the target.
    if (location.empty() && AddressPairs::Key(doc.GetURL()) != AddressPairs::Key(r.Url)) location = doc.GetURL();
    // Readers come back with the location decoded, as they ask for any
    // address.
    if (location.empty() || AddressPairs::Key(store::DecodeURL(location)) == AddressPairs::Key(r.Url)) return false;
    // The pair is keyed by the decoded location, but r.Url keeps the location as stored for the
    // answer that sends the browser on.
    relocations.Add(store::DecodeURL(location), r.Url);
    r.Url = location;
    r.FileName = kRedirection;
    return true;
}

// Uses the caller's relocation list instead of redirections_, and never reads the referer.
void StoredLookup::FindStoredForProxy(FoundRecord& r, AddressPairs& relocations) {
    CursorGuard cursors(store_);
    const std::string asked = r.Url;
    r.Url = RedirectedFrom(relocations, r.Url);
    const bool mapped = r.Url != asked;
    r.Mode.clear();
    r.FileName.clear();
    r.CompareFileName.clear();
    r.ContentType.clear();
    r.RefererFileName.clear();
    r.known = Known::kNothing;
    FileSystem& fs = store_.fs();
    TElement file(store_, TableId::kImg);
    // IMG is searched first, by the address without credentials and then as asked. A match ends
    // the lookup whether or not its file exists.
    if (file.FindURL(WithoutCredentials(r.Url)) || file.FindURL(r.Url)) {
        r.known = Known::kAttachedFile;
        const std::string stored = file.LocalFileName();
        if (!stored.empty() && fs.Exists(stored)) {
            r.FileName = stored;
            r.ContentType = file.GetContentType();
        }
        return;
    }
    uint32_t recno = 0;
    if (!IsStoredDocument(r.Url, &recno)) return;
    r.known = Known::kDocument;
    TElement doc(store_, TableId::kMain);
    doc.SetRecNo(recno);
    // Reading a document through the proxy marks it read. The change is announced only when the
    // commit succeeds.
    if (!doc.IsRead()) {
        doc.SetRead(true);
        if (doc.table().Commit().ok()) store_.Announce(TableId::kMain, recno, store::ChangeMode::kChanged);
    }
    if (Relocate(r, recno, mapped, relocations)) return;
    doc.SetRecNo(recno);
    const std::string current = doc.LocalFileName();
    if (current.empty() || !fs.Exists(current)) return;
    r.FileName = current;
    r.ContentType = doc.GetContentType();
    // Folder pages are served as HTML.
    if (store::IsFolderPageType(r.ContentType)) r.ContentType = "text/html";
    const std::string previous = store::VersionFileName(current, 2);
    // The version-2 file name is the previous version. Highlighting needs that file to exist, the
    // document to be HTML and CompareForExternal to be set.
    if (store_.options().CompareForExternal && doc.IsHtml() && fs.Exists(previous)) r.CompareFileName = previous;
}

void StoredLookup::FindDocument(FoundRecord& r, uint32_t recno) {
    FileSystem& fs = store_.fs();
    TElement doc(store_, TableId::kMain);
    doc.SetRecNo(recno);
    r.Mode = ModeFor(r.Url);
    const std::string current = doc.LocalFileName();
    r.ContentType = doc.GetContentType();
    if (r.Mode.empty()) {
        std::string chosen;
        // Walks down from the displayed version to 0 and takes the first file that exists. With
        // displayed_version 3 and only version 1 on disk, version 1 is served. A negative
        // displayed_version starts the walk at 0.
        for (int k = std::max(view_.displayed_version, 0); k >= 0 && !current.empty(); --k) {
            const std::string f = store::VersionFileName(current, k);
            if (fs.Exists(f)) {
                chosen = f;
                break;
            }
        }
        r.FileName = chosen;
        // The compare file is set only when it differs from the served one, so a version is never
        // highlighted against itself.
        if (view_.highlight && (doc.IsHtml() || doc.IsText()) && !current.empty()) {
            const std::string older = store::VersionFileName(current, view_.compare_version);
            if (older != chosen && fs.Exists(older)) r.CompareFileName = older;
        }
    } else {
        // Analysed or printed pages always use the current file, with no highlighting.
        r.FileName = current;
    }
    // A missing type, no chosen file or a file not on disk leaves the record with nothing to
    // serve, rather than a partial answer.
    if (r.ContentType.empty() || r.FileName.empty() || !fs.Exists(r.FileName)) {
        r.FileName.clear();
        r.ContentType.clear();
        r.CompareFileName.clear();
    }
    if (store::IsFolderPageType(r.ContentType)) r.ContentType = "text/html";
}

void StoredLookup::FindFileOfPage(FoundRecord& r) {
    FileSystem& fs = store_.fs();
    // Without a referer, the last remembered one stands in, and then the page under analysis.
    if (r.Referer.empty()) r.Referer = last_referer_;
    if (r.Referer.empty()) r.Referer = view_.analysis_page;
    uint32_t page_recno = 0;
    // A referer that is not stored as it is gets one more try through redirections_. If that fails
    // it is dropped, and the file is looked up without a page.
    if (!r.Referer.empty() && !IsStoredDocument(r.Referer, &page_recno)) {
        r.Referer = GetRedirectedFrom(r.Referer);
        if (!IsStoredDocument(r.Referer, &page_recno)) r.Referer.clear();
    }
    double page_downloaded = 0;
    if (!r.Referer.empty()) {
        TElement page(store_, TableId::kMain);
        page.SetRecNo(page_recno);
        r.RefererFileName = page.LocalFileName();
        page_downloaded = page.GetDateDownLoaded();
        // Remembers which page asked for this file.
        requested_files_.Add(r.Url, r.Referer);
    }
    // The mode comes from the referring page, so its files follow the analysis rules of that page.
    r.Mode = ModeFor(r.Referer);
    const bool analysing = !r.Mode.empty();
    const double now = Now();

    TElement file(store_, TableId::kImg);
    const std::string bare = WithoutCredentials(r.Url);
    if (file.FindURL(bare) || file.FindURL(r.Url)) {
        r.known = Known::kAttachedFile;
        // Records the file against its page, together with the page's download date.
        if (!r.Referer.empty()) store::NoteFileOfPage(file, r.Referer, page_downloaded, analysing);
        const std::string type = file.GetContentType();
        const bool image_or_sheet = file.IsImage() || type.find("text/css") != std::string::npos;
        // While analysing (mode "A"), images and stylesheets get no file: the record says
        // kAttachedFile with an empty FileName.
        if (r.Mode == "A" && image_or_sheet) return;
        const std::string stored = file.LocalFileName();
        if (!stored.empty() && fs.Exists(stored)) {
            r.FileName = stored;
            r.ContentType = type;
        } else if (!stored.empty()) {
            // The file may have been kept under another extension before
            // its type was known.
            const std::string base = store::FilePart(stored);
            // stem is the file name without its last extension. A candidate must be stem, then a
            // dot, then an extension with a known type. For a stored "x.bin" that is absent, with
            // "x.png" present and ".png" typed, "x.png" is served with that type.
            const std::string stem = base.substr(0, base.rfind('.'));
            const std::string folder = store::FolderPart(stored);
            for (const std::string& name : fs.List(folder)) {
                if (name.size() <= stem.size() || name.compare(0, stem.size(), stem) != 0 ||
                    name[stem.size()] != '.') {
                    continue;
                }
                const std::string t = store::TypeForExtension(name.substr(stem.size()));
                if (t.empty()) continue;
                r.FileName = folder + name;
                r.ContentType = t;
                break;
            }
        }
        // Outside analysis, a file with nothing to serve is queued for the next verification when
        // its next-verification date passes this test. Whether the change is announced depends on
        // the commit succeeding.
        if (r.FileName.empty() && !analysing) {
            const double next = file.GetNextVerify();
            if (next <= now && next > 50001 - now) {
                file.SetNextVerify(kAsSoonAsPossible - now);
                // As the refresh command does: a file fetched only with its
                // page would otherwise never be due while the page stays.
                file.SetParChged(true);
                if (file.table().Commit().ok()) {
                    store_.Announce(TableId::kImg, file.RecNo(), store::ChangeMode::kChanged);
                }
            }
        }
    } else if (StartsWith(Lower(r.Url), "ftp://") || store_.black_list().Contains(r.Url)) {
        // FTP addresses and blacklisted ones are never made attached files.
        return;
    } else if (view_.displayed_version <= 1 && !r.Referer.empty() && MayBecomeFileOf(r.Url, r.Referer, page_recno)) {
        // new_files_since_ is reset only when the asking page changes, so every file made for one
        // page shares one timestamp.
        if (r.Referer != new_files_page_) {
            new_files_page_ = r.Referer;
            new_files_since_ = now;
        }
        // NewAttachedFile answers the new record number, or 0 when none was made. The new file is
        // served only if it already exists on disk.
        const uint32_t made = store::NewAttachedFile(store_, page_recno, r.Url, new_files_since_);
        if (made != 0 && file.SetRecNo(made)) {
            const std::string stored = file.LocalFileName();
            if (!stored.empty() && fs.Exists(stored)) {
                r.FileName = stored;
                r.ContentType = file.GetContentType();
            }
        }
    }
    // A file whose type is unknown and whose address contains ".swf" is not served.
    if (!r.FileName.empty() && r.ContentType.empty() && Lower(r.Url).find(".swf") != std::string::npos) {
        r.FileName.clear();
    }
}

bool StoredLookup::MayBecomeFileOf(const std::string& address, const std::string& page, uint32_t page_recno) {
    // A file on the same server as the page always qualifies. Other addresses must be named in the
    // page's stored markup.
    if (store::ServerOf(address) == store::ServerOf(page)) return true;
    TElement doc(store_, TableId::kMain);
    if (!doc.SetRecNo(page_recno)) return false;
    const std::string file = doc.LocalFileName();
    const int64_t size = StoredSize(file, &store_.fs());
    // The cache key joins the file name, size and date with NUL separators. The markup is scanned
    // again only when one of them changes, so repeated requests from one page scan it once.
    const std::string key = file + '\0' + std::to_string(size) + '\0' + std::to_string(store::FileDate(file));
    if (key != markup_key_) {
        markup_key_ = key;
        markup_files_.clear();
        std::string bytes;
        if (store::ReadWholeFile(store_.fs(), file, &bytes)) {
            const html::HtmlDocument markup = html::HtmlDocument::Scan(bytes, doc.GetContentType(), false,
                                                                       html::kMaxNestingDepth,
                                                                       html::AnalysisReadsAttribute);
            html::AttachedKinds all;
            // Every attached kind is enabled, so videos, sounds, scripts and plugins named in the
            // markup all count.
            all.videos = all.sounds = all.scripts = all.plugins = true;
            for (std::string& a : html::FindAttachedFiles(markup, doc.GetEffectiveAddress(), all)) {
                markup_files_.insert(AddressPairs::Key(a));
            }
        }
    }
    // Keys are compared, so letter case and trailing slashes don't matter.
    return markup_files_.count(AddressPairs::Key(address)) != 0;
}

// --- Other threads --------------------------------------------------------

bool FindStoredFromThread(StoredLookup& lookup, QObject* context, FoundRecord& record,
                          int timeout_ms) {
    // On the owning thread the lookup runs directly, because queuing it and then waiting would
    // block the very thread that must run it.
    if (QThread::currentThread() == context->thread()) {
        lookup.FindStored(record);
        return true;
    }
    struct Exchange {
        std::mutex mutex;
        std::condition_variable done_signal;
        FoundRecord record;
        bool done = false, abandoned = false;
    };
    // Exchange is shared so it outlives whichever side finishes last: the caller may time out and
    // return while the queued call still runs.
    auto exchange = std::make_shared<Exchange>();
    exchange->record = record;
    QMetaObject::invokeMethod(
        context,
        [exchange, &lookup] {
            // The record is copied under the lock and FindStored runs without it, so a caller
            // waking on timeout is not held up by the lock.
            FoundRecord r;
            {
                std::lock_guard lock(exchange->mutex);
                if (exchange->abandoned) return;  // the caller has gone on
                r = exchange->record;
            }
            lookup.FindStored(r);
            std::lock_guard lock(exchange->mutex);
            exchange->record = std::move(r);
            exchange->done = true;
            exchange->done_signal.notify_one();
        },
        Qt::QueuedConnection);
    std::unique_lock lock(exchange->mutex);
    // The predicate covers spurious wakeups and a notify sent before the wait began.
    if (!exchange->done_signal.wait_for(lock, std::chrono::milliseconds(timeout_ms),
                                        [&] { return exchange->done; })) {
        // Set while the lock is held, so a queued call that has not yet started sees the flag and
        // skips. A call already running still finishes and writes into the exchange, which nobody
        // reads; `record` stays unchanged.
        exchange->abandoned = true;
        return false;
    }
    record = std::move(exchange->record);
    return true;
}

html::EmbeddedObjects StoredObjects(StoredLookup& lookup, QObject* context) {
    html::EmbeddedObjects objects;
    // The QPointer turns null once context is destroyed, so later lookups answer no file instead
    // of queuing to a dead object. lookup is captured by reference.
    objects.store = [&lookup, context = QPointer<QObject>(context)](const std::string& target,
                                                                   const std::string& base) {
        if (!context) return std::string();
        FoundRecord r;
        r.Url = target;
        r.Referer = base;
        // A late answer and a redirection both give the empty string.
        if (!FindStoredFromThread(lookup, context, r) || r.FileName == kRedirection) return std::string();
        return r.FileName;
    };
    return objects;
}

// --- The program's own files ------------------------------------------------

bool FixedResource(std::string_view address, std::string* file, std::string* type) {
    // Addresses are matched exactly, letter case included, and the files are Qt resource paths.
    static const struct {
        std::string_view address, file, type;
    } kFixed[] = {
        {"http://ftpdir.gif/", ":/html/FtpDir.gif", "image/gif"},
        {"http://ftpurl.gif/", ":/html/FtpURL.gif", "image/gif"},
        {"http://ftplink.gif/", ":/html/FtpLink.gif", "image/gif"},
        {"http://styles.css/", ":/html/styles.css", "text/css"},
    };
    for (const auto& f : kFixed) {
        if (address == f.address) {
            if (file != nullptr) *file = f.file;
            if (type != nullptr) *type = f.type;
            return true;
        }
    }
    return false;
}

}  // namespace quillop::viewing
