// Reading an exchange archive and adding it to the store.
#include <QTemporaryDir>
#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

#include "application/application.h"
#include "base/clock.h"
#include "base/progress.h"
#include "base/text.h"
#include "exchange/archive.h"
#include "exchange/backup.h"
#include "store/address_codec.h"
#include "store/agents.h"
#include "store/schedule.h"
#include "store/element.h"
#include "store/element_commands.h"
#include "store/status_texts.h"
#include "store/store.h"
#include "store/store_paths.h"
#include "store/store_tables.h"
#include "language/texts.h"
#include "xbase/errors.h"
#include "xbase/table.h"
#include "base/translate.h"
#include "store/element_tree.h"

namespace quillop::exchange {

using language::Format;
using language::Msg;
using store::DateText;
using xbase::BaseName;
using xbase::DirName;
using xbase::FileSystem;

using application::Application;
using store::IsNetworkAddress;
using store::IsValidFrequency;

namespace {

using store::TableId;
using store::TElement;
namespace fld = store::fld;

// Every failure that Broken wraps carries this code, along with the "%1 is missing" error, so
// callers can tell a fault in the archive from a fault in the store.
constexpr int kArchiveError = 3001;
// Dates here are counted in days, so one second is 1/86400 of a day; a record with no next-check
// date gets now plus this, which makes it due almost at once.
constexpr double kOneSecond = 1.0 / 86400;
// Room left on the disk whatever an archive holds.
constexpr int64_t kSpareBytes = 16 << 20;

// The most an entry may expand to in `folder`: the free space less a
// margin, and `limit` when given.
uint64_t Room(const std::string& folder, int64_t limit = -1) {
    // Gets its result by subtracting kSpareBytes from the free space, floored at 0. For example,
    // 100 MiB free gives 84 MiB, and 10 MiB free gives 0. A negative FreeSpace means the size is
    // unknown and leaves the room unbounded. A `limit` of -1 means no limit.
    const int64_t free = store::FreeSpace(folder);
    uint64_t room = free < 0 ? UINT64_MAX : static_cast<uint64_t>(std::max<int64_t>(free - kSpareBytes, 0));
    if (limit >= 0) room = std::min(room, static_cast<uint64_t>(limit));
    return room;
}

// The code of `why` is replaced by kArchiveError, and its message is kept inside the translated
// "Error in zip file" text.
Status Broken(const Status& why) { return Status::Error(kArchiveError, Text(translate("Engine", "Error in zip file: %1"), why.message())); }

// ASCII letters only: OR-ing with 0x20 folds 'A' (0x41) to 'a' (0x61), while '@' (0x40) becomes
// 0x60 and fails. An empty string passes, because all_of holds on an empty range.
bool Letters(std::string_view s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return (c | 0x20) >= 'a' && (c | 0x20) <= 'z'; });
}
// A path is a run of three-letter codes, so "abcdef" is two levels; the empty path of a top-level
// record passes too.
bool IsPath(std::string_view p) { return p.size() % 3 == 0 && p.size() <= store::kMaxPath && Letters(p); }
// A code is either empty or exactly three letters.
bool IsCode(std::string_view c) { return c.empty() || (c.size() == 3 && Letters(c)); }
// Only exactly eight letters match, which is the form RandomLetters(8) produces.
bool IsFileName(std::string_view sv) { return sv.size() == 8 && Letters(sv); }

// The export tables of an archive, extracted into a fresh folder.
class Extracted {
public:
    // Any failure stops the constructor with status_ set and leaves later steps undone, so callers
    // must check status() before using reader(); reader_ stays null if the open failed. All four
    // tables must be present: one missing fails the whole archive.
    Extracted(const std::string& data_dir, const std::string& archive)
        : dir_(QString::fromStdString(data_dir + "exchange-XXXXXX")) {
        if (!dir_.isValid()) {
            status_ = Status::Error(xbase::kErrCreate, Text(translate("Engine", "no working folder in %1"), data_dir));
            return;
        }
        auto r = ArchiveReader::Open(archive);
        if (!r.ok()) {
            status_ = Broken(r.status());
            return;
        }
        reader_ = std::move(*r);
        for (const char* name : {"MainExp.dbf", "MainExp.smt", "ImgExp.dbf", "ImgExp.smt"}) {
            if (!reader_->Has(name)) {
                status_ = Broken(Status::Error(kArchiveError, Text(translate("Engine", "%1 is missing"), name)));
                return;
            }
            // Room is measured again for each entry, so space already used by earlier extractions
            // counts against later ones.
            status_ = reader_->Extract(name, Path(name), Room(data_dir));
            if (!status_.ok()) {
                status_ = Broken(status_);
                return;
            }
        }
    }
    const Status& status() const { return status_; }
    std::string Path(const std::string& name) const { return dir_.path().toStdString() + "/" + name; }
    ArchiveReader& reader() { return *reader_; }
    Status Open(xbase::Table& t, const char* name) {
        // Exclusive access; a failure to open is reported as an archive error.
        Status s = t.Open(Path(name), xbase::Access::kExclusive);
        return s.ok() ? s : Broken(s);
    }

private:
    // Declared before reader_, so the folder exists before the constructor body runs, and it is
    // destroyed (and removed) only after the reader is released.
    QTemporaryDir dir_;
    std::unique_ptr<ArchiveReader> reader_;
    Status status_;
};

// A memo of the archive's tables; a damaged one reads empty.
std::string MemoOf(xbase::Table& t, int field) {
    // A memo that cannot be read gives an empty string, so damage loses only that memo, not the
    // record.
    auto memo = t.GetMemo(field);
    return memo.ok() ? *memo : std::string();
}

// A frequency code the store knows, else automatic.
std::string FrequencyFrom(xbase::Table& t) {
    // An unknown or blank code becomes "A".
    const std::string code = t.GetTrimString(fld::kFrequency);
    return IsValidFrequency(code) ? code : std::string("A");
}

// A relocation is an address too: only a network one is taken.
std::string NetworkOnly(const std::string& address) {
    // Returns an empty string unless the address is a network address and OneLine leaves it
    // unchanged, so multi-line text is dropped as well.
    return IsNetworkAddress(address) && address == OneLine(address) ? address : std::string();
}

// An archived address is split between the kURL field and the kURL2 memo; the full address is the
// field followed by the memo.
std::string ArchiveAddress(xbase::Table& t) {
    const std::string url = t.GetTrimString(fld::kURL);
    const std::string rest = MemoOf(t, fld::kURL2);
    return rest.empty() ? url : url + rest;
}

// A file name no record of `table` has.
std::string FreeFileName(store::Store& st, TableId id, std::string wanted) {
    // Lower-cases the wanted name, then draws random eight-letter names while the candidate is not
    // eight letters or is already in the file-name order. A free archived name is kept; an empty
    // one always gets a random name. The table's order is left set to kSvFileName.
    store::FerrixTable& t = st.table(id);
    xbase::KeepPlace keep(t);
    t.SetOrder(store::tag::kSvFileName);
    wanted = Lower(wanted);
    while (!IsFileName(wanted) || t.SeekFound(wanted)) wanted = st.RandomLetters(8);
    return wanted;
}

}  // namespace

// Counts only what an import could bring, without changing the store. `new_elements` and
// `new_attached` count records whose non-empty address is not yet in the store. Agents are
// top-level records, with an empty path and a valid three-letter code.
Result<ArchiveContent> ReadArchiveContent(Application& app, const std::string& archive) {
    store::Store& st = app.store();
    Extracted x(st.data_dir(), archive);
    if (!x.status().ok()) return x.status();
    ArchiveContent c;
    // ImportArchive also treats an archive that holds BlackLst.dbf as a whole store.
    c.has_black_list = x.reader().Has("BlackLst.dbf");
    xbase::Table mexp(&st.fs()), iexp(&st.fs());
    Status s = x.Open(mexp, "MainExp.dbf");
    if (!s.ok()) return s;
    TElement probe(st, TableId::kMain);
    for (s = mexp.GoTop(); s.ok() && !mexp.Eof(); s = mexp.Skip(1)) {
        if (mexp.Deleted()) continue;
        ++c.elements;
        const std::string address = ArchiveAddress(mexp);
        if (!address.empty() && !probe.FindURL(address)) ++c.new_elements;
        const std::string path = mexp.GetTrimString(fld::kPath), code = mexp.GetTrimString(fld::kChildsPath);
        if (path.empty() && !code.empty() && IsCode(code)) {
            c.agents.push_back({std::string(TrimRight(mexp.GetTrimString(fld::kName))), code});
        }
    }
    // Closed before the second table is opened; both come from the same extracted folder.
    mexp.Close();
    s = x.Open(iexp, "ImgExp.dbf");
    if (!s.ok()) return s;
    TElement file(st, TableId::kImg);
    for (s = iexp.GoTop(); s.ok() && !iexp.Eof(); s = iexp.Skip(1)) {
        if (iexp.Deleted()) continue;
        ++c.attached;
        const std::string address = ArchiveAddress(iexp);
        if (!address.empty() && !file.FindURL(address)) ++c.new_attached;
    }
    iexp.Close();
    return c;
}

// Runs in this order: extract, find the place, add a dated folder, copy the main records under it,
// copy the new attached files, extract the files named by the new records, and optionally replace
// the black list. Each committed record stays even if a later step fails.
Result<ImportReport> ImportArchive(Application& app, const std::string& archive, uint32_t place,
                                   const ImportOptions& options, ProgressReporter* progress) {
    store::Store& st = app.store();
    FileSystem& fs = st.fs();
    if (progress) progress->Begin(Format(Msg("@Importing"), {BaseName(archive)}), Msg("@Uncompressing"));
    Extracted x(st.data_dir(), archive);
    if (!x.status().ok()) return x.status();
    const bool whole_store = x.reader().Has("BlackLst.dbf");

    // The place: a folder or agent, climbing from a document.
    TElement where(st, TableId::kMain);
    // `place` must name an existing main record.
    if (!where.SetRecNo(place)) return Status::Error(xbase::kErrRecNo, Text(translate("Engine", "no element %1"), place));
    // Climbs from an address to its nearest ancestor that is not an address, stopping where
    // GoParent fails.
    while (where.GetKind() == store::ElementKind::kAddress && where.GoParent()) {
    }
    const store::ElementKind kind = where.GetKind();
    if (kind != store::ElementKind::kAgent && kind != store::ElementKind::kFolder) {
        return Status::Error(xbase::kErrFieldValue, translate("Engine", "an archive is imported into an agent or a folder"));
    }
    // The new folder sits under the place and is named with today's date, so each import gets its
    // own folder.
    auto folder = store::AddFolder(st, where.RecNo(), Format(Msg("@ImportedOn"), {DateText(Now())}));
    if (!folder.ok()) return folder.status();
    ImportReport out;
    out.folder = *folder;
    where.SetRecNo(*folder);
    // The prefix is the new folder's path plus the children code it is given. For example, path
    // "abc" plus code "def" gives the prefix "abcdef", and an archived path "xyz" is stored as
    // "abcdefxyz".
    const std::string prefix = where.GetPath() + std::string(Trim(AllocateChildsPath(where)));
    // Committed before any record is appended, so the folder and its children code are stored
    // first.
    st.main().Commit();

    // The chosen agents; when none are given, the loop below takes the code of every top-level
    // record in the archive.
    std::set<std::string> codes(options.agents.begin(), options.agents.end());
    xbase::Table mexp(&fs), iexp(&fs);
    Status s = x.Open(mexp, "MainExp.dbf");
    if (!s.ok()) return s;
    if (codes.empty()) {
        for (s = mexp.GoTop(); s.ok() && !mexp.Eof(); s = mexp.Skip(1)) {
            if (!mexp.Deleted() && mexp.GetTrimString(fld::kPath).empty()) codes.insert(mexp.GetTrimString(fld::kChildsPath));
        }
    }
    // Archive file name (lower case) -> the new element that takes it.
    std::map<std::string, std::pair<TableId, uint32_t>> names;
    const double now = Now();
    store::FerrixTable& main = st.main();
    // The total is at least 1, so an empty table never reports progress out of zero.
    const uint64_t total = std::max<uint32_t>(mexp.RecCount(), 1);
    uint64_t done = 0;
    bool cancelled = false;
    for (s = mexp.GoTop(); s.ok() && !mexp.Eof(); s = mexp.Skip(1)) {
        if (progress) {
            // Progress is reported every 50 records, but cancellation is checked on each one;
            // records already committed stay when the loop breaks.
            if (++done % 50 == 0) progress->Update(done, total);
            if (progress->Cancelled()) {
                cancelled = true;
                break;
            }
        }
        if (mexp.Deleted()) continue;
        const std::string path = mexp.GetTrimString(fld::kPath), childs = mexp.GetTrimString(fld::kChildsPath);
        const std::string is_file = mexp.GetTrimString(fld::kIsFile);
        // A record is wanted if it is a top-level agent record whose code is chosen, or if its
        // path starts with a chosen code. With codes {"abc"}, the path "abcdef" is taken and
        // "xyzabc" is not.
        const bool wanted = (path.empty() && !childs.empty() && codes.count(childs) > 0) ||
                            (path.size() >= 3 && codes.count(path.substr(0, 3)) > 0);
        if (!wanted) continue;
        // Outside input: codes and names that could not be the store's own
        // are never used.
        const std::string address = ArchiveAddress(mexp);
        // Everything checked here comes from the archive; a record whose joined path would exceed
        // kMaxPath is skipped as well.
        if (!IsPath(path) || !IsCode(childs) || (is_file != "T" && is_file != "F") ||
            prefix.size() + path.size() > store::kMaxPath || address != OneLine(address)) {
            ++out.skipped;
            continue;
        }
        // A local address comes in switched off: no check reads a file of
        // this machine for an archive until the user turns it on.
        const bool local = is_file == "T" && !address.empty() && !IsNetworkAddress(address);
        const bool document = is_file == "T";
        const std::string archived = Lower(mexp.GetTrimString(fld::kSvFileName));
        // Only documents get a file name, chosen so it clashes with no existing record; folders
        // get an empty one.
        const std::string sv = document ? FreeFileName(st, TableId::kMain, archived) : std::string();
        s = main.AppendBlank();
        if (!s.ok()) return s;
        main.ReplaceString(fld::kName, OneLine(mexp.GetString(fld::kName)));
        // Only documents keep their address; folder records are written with an empty one.
        auto [first, rest] = store::SplitAddress(is_file == "T" ? address : std::string());
        main.ReplaceString(fld::kURL, first);
        main.ReplaceMemo(fld::kURL2, rest);
        // Dates are copied only when positive, so blank dates stay unset.
        for (int f : {fld::kDLastModif, fld::kDDwnLoaded, fld::kDVerified}) {
            if (mexp.GetDouble(f) > 0) main.ReplaceDouble(f, mexp.GetDouble(f));
        }
        main.ReplaceDouble(fld::kDNextVerif, mexp.GetDouble(fld::kDNextVerif) == 0 ? now + kOneSecond
                                                                                     : mexp.GetDouble(fld::kDNextVerif));
        main.ReplaceDouble(fld::kSize, mexp.GetDouble(fld::kSize));
        main.ReplaceString(fld::kEtag, std::string(HeaderValue(mexp.GetString(fld::kEtag))));
        if (mexp.GetDouble(fld::kStatNumber) != 0) main.ReplaceDouble(fld::kStatNumber, mexp.GetDouble(fld::kStatNumber));
        main.ReplaceString(fld::kContType, std::string(HeaderValue(mexp.GetString(fld::kContType))));
        main.ReplaceString(fld::kStatus, mexp.GetString(fld::kStatus));
        main.ReplaceString(fld::kSvFileName, sv);
        // "F" when the address is local or the archive said "F"; any other archived value becomes
        // "T".
        main.ReplaceString(fld::kActive, local || mexp.GetTrimString(fld::kActive) == "F" ? "F" : "T");
        if (local) ++out.switched_off;
        main.ReplaceString(fld::kFrequency, FrequencyFrom(mexp));
        main.ReplaceString(fld::kPath, prefix + path);
        main.ReplaceString(fld::kChildsPath, childs);
        // Relocations are copied only when asked for, and then only a single-line network address.
        if (options.relocations) main.ReplaceMemo(fld::kReLocation, NetworkOnly(MemoOf(mexp, fld::kReLocation)));
        main.ReplaceMemo(fld::kNotes, MemoOf(mexp, fld::kNotes));
        main.ReplaceString(fld::kIsFile, is_file);
        // The depth is clamped to 0..99, so 150 becomes 99 and -3 becomes 0; the start memo is
        // copied only when the depth is at least 1.
        const double depth = std::clamp(mexp.GetDouble(fld::kDnLdDepth), 0.0, 99.0);
        main.ReplaceDouble(fld::kDnLdDepth, depth);
        if (depth >= 1) main.ReplaceMemo(fld::kDnLdStart, MemoOf(mexp, fld::kDnLdStart));
        if (mexp.GetDouble(fld::kVersions) != 0) main.ReplaceDouble(fld::kVersions, std::clamp(mexp.GetDouble(fld::kVersions), 0.0, 99.0));
        s = main.Commit();
        if (!s.ok()) return s;
        ++out.elements;
        // The map is keyed by the archived name, because archive entries are named that way; the
        // element it points to may have been given a different free name. With emplace, the first
        // record with a name keeps it.
        if (document && IsFileName(archived)) names.emplace(archived, std::make_pair(TableId::kMain, main.RecNo()));
    }
    mexp.Close();
    // One announcement covers every record added under the new folder.
    st.Announce(TableId::kMain, *folder, store::ChangeMode::kChildren);

    s = x.Open(iexp, "ImgExp.dbf");
    if (!s.ok()) return s;
    store::FerrixTable& img = st.img();
    TElement probe(st, TableId::kImg);
    // Attached files go to the agent that the new folder belongs to, the first code of its path.
    const std::string agent = prefix.substr(0, 3);
    // When the main loop was cancelled, this loop does not run.
    for (s = iexp.GoTop(); !cancelled && s.ok() && !iexp.Eof(); s = iexp.Skip(1)) {
        if (progress && progress->Cancelled()) {
            cancelled = true;
            break;
        }
        if (iexp.Deleted()) continue;
        // From a whole-store archive, only attached files whose path is a chosen code are taken;
        // from other archives, all are.
        if (whole_store && codes.count(iexp.GetTrimString(fld::kPath)) == 0) continue;
        const std::string address = ArchiveAddress(iexp);
        // Files with an empty address, or already in the store, are passed over without being
        // counted.
        if (address.empty() || probe.FindURL(address)) continue;
        if (address != OneLine(address)) {
            ++out.skipped;
            continue;
        }
        // An attached file with a non-network address comes in switched off, like a local
        // document.
        const bool local = !IsNetworkAddress(address);
        if (progress) progress->Item(Format(Msg("@ImportingAttached"), {iexp.GetTrimString(fld::kName)}));
        const std::string archived = Lower(iexp.GetTrimString(fld::kSvFileName));
        const std::string sv = FreeFileName(st, TableId::kImg, archived);
        s = img.AppendBlank();
        if (!s.ok()) return s;
        img.ReplaceString(fld::kName, OneLine(iexp.GetString(fld::kName)));
        auto [first, rest] = store::SplitAddress(address);
        img.ReplaceString(fld::kURL, first);
        img.ReplaceMemo(fld::kURL2, rest);
        for (int f : {fld::kDLastModif, fld::kDVerified}) {
            if (iexp.GetDouble(f) > 0) img.ReplaceDouble(f, iexp.GetDouble(f));
        }
        // The downloaded date is the import time, not the archived one.
        img.ReplaceDouble(fld::kDDwnLoaded, now);
        img.ReplaceDouble(fld::kDNextVerif, iexp.GetDouble(fld::kDNextVerif) == 0 ? now + kOneSecond
                                                                                   : iexp.GetDouble(fld::kDNextVerif));
        img.ReplaceDouble(fld::kSize, iexp.GetDouble(fld::kSize));
        img.ReplaceString(fld::kEtag, std::string(HeaderValue(iexp.GetString(fld::kEtag))));
        if (iexp.GetDouble(fld::kStatNumber) != 0) img.ReplaceDouble(fld::kStatNumber, iexp.GetDouble(fld::kStatNumber));
        img.ReplaceString(fld::kContType, std::string(HeaderValue(iexp.GetString(fld::kContType))));
        img.ReplaceString(fld::kStatus, iexp.GetString(fld::kStatus));
        img.ReplaceString(fld::kSvFileName, sv);
        img.ReplaceString(fld::kActive, local || iexp.GetTrimString(fld::kActive) == "F" ? "F" : "T");
        if (local) ++out.switched_off;
        img.ReplaceString(fld::kFrequency, FrequencyFrom(iexp));
        img.ReplaceString(fld::kPath, agent);
        if (options.relocations) img.ReplaceMemo(fld::kReLocation, NetworkOnly(MemoOf(iexp, fld::kReLocation)));
        img.ReplaceLogical(fld::kParChged, iexp.GetLogical(fld::kParChged));
        img.ReplaceLogical(fld::kOnlyIfPar, iexp.GetLogical(fld::kOnlyIfPar));
        if (iexp.GetDouble(fld::kVersions) != 0) img.ReplaceDouble(fld::kVersions, std::clamp(iexp.GetDouble(fld::kVersions), 0.0, 99.0));
        s = img.Commit();
        if (!s.ok()) return s;
        ++out.attached;
        if (IsFileName(archived)) names.emplace(archived, std::make_pair(TableId::kImg, img.RecNo()));
    }
    iexp.Close();
    // What was committed stays; no file is extracted and the black list is left alone.
    if (cancelled) {
        if (progress) progress->End();
        return out;  // what was imported stays; no file is extracted
    }

    // The files: entries of the store's own form only, each to the file of
    // the element that took its name, inside that element's agent folder.
    for (const std::string& entry : x.reader().entries()) {
        // Only the first eight letters of an entry, lower-cased, name its element. An entry with
        // no matching new record, or whose record has no local file name, is passed over.
        if (!store::IsStoreFileName(entry)) continue;
        auto it = names.find(Lower(entry.substr(0, 8)));
        if (it == names.end()) continue;
        TElement e(st, it->second.first);
        if (!e.SetRecNo(it->second.second)) continue;
        const std::string local = e.LocalFileName();
        if (local.empty()) continue;
        int version = 1;
        const size_t open = entry.find(" (");
        // A version follows a " (" at offset 8, so "abcdefgh (3).htm" gives 3; other entries and
        // non-numeric text give version 1 through the max below.
        if (open == 8) version = std::atoi(entry.c_str() + 10);
        const std::string target = store::VersionFileName(local, std::max(version, 1));
        // Documents go to the agent's files folder, and attached files to its images folder.
        const std::string dir = e.IsInMain() ? st.agents().FilesDirOf(agent) : st.agents().ImgsDirOf(agent);
        // The target must lie directly in that folder and keep the store's name form, or the entry
        // is skipped.
        if (dir.empty() || DirName(target) + "/" != dir || !store::IsStoreFileName(BaseName(target))) continue;
        fs.CreateDirectories(dir);
        // Outside input: a file is bounded by the document limit and the
        // room on the disk.
        const Status extracted = x.reader().Extract(entry, target, Room(dir, st.options().MaxDocumentMB << 20));
        if (extracted.ok()) {
            ++out.files;
        } else if (extracted.code() == ArchiveReader::kTooLarge) {
            ++out.too_large;
        }
    }
    // Only from a whole-store archive and when asked. The .nsx file is optional and its result is
    // not checked; the list is replaced only when the .dbf was extracted.
    if (options.black_list && whole_store) {
        const std::string dbf = x.Path("BlackLst.dbf"), nsx = x.Path("BlackLst.nsx");
        Status b = x.reader().Extract("BlackLst.dbf", dbf, Room(st.data_dir()));
        if (b.ok() && x.reader().Has("BlackLst.nsx")) x.reader().Extract("BlackLst.nsx", nsx, Room(st.data_dir()));
        if (b.ok()) b = st.ReplaceBlackList(dbf, nsx);
        out.black_list_replaced = b.ok();
    }
    if (progress) progress->End();
    return out;
}

}  // namespace quillop::exchange
