/*
 * Cleans the store in a fixed series of passes over the open MAIN and IMG tables, then closes the
 * application and copies both tables into fresh ones. Pack runs the passes in order: duplicate
 * attached files, tree repair, rescheduling of missing files, unused attached files, then lost
 * files. All passes share one Gauge, which spreads a single progress total across them and is
 * asked about a cancel between passes. Most passes first gather record numbers or file paths
 * during their walk and change records or files only afterwards, so no walk sees the table change
 * under it. Once the passes are done, the copy rules are read from the options, the application
 * closes but keeps its lock, the black list is packed, CopyStoreTables builds the new tables, and
 * the General flags of the settings file are reset before the lock is released.
 */
#include "upkeep/packing.h"

#include <sys/stat.h>
#include <sys/statfs.h>

#include <algorithm>
#include <map>
#include <set>

#include "application/application.h"
#include "base/clock.h"
#include "base/progress.h"
#include "base/text.h"
#include "store/address_codec.h"
#include "store/agents.h"
#include "store/element.h"
#include "store/ini_file.h"
#include "store/settings.h"
#include "store/store.h"
#include "store/store_paths.h"
#include "store/store_tables.h"
#include "language/texts.h"
#include "store/record_copy.h"
#include "xbase/errors.h"
#include "xbase/table.h"
#include "base/translate.h"
#include "xbase/table_maintenance.h"

namespace quillop::upkeep {

using store::TOptGene;

using store::IniFile;
using store::kProductToken;
using store::kSettingsFileName;

using application::Application;
using language::Format;
using language::Msg;
using store::DecodeURL;
using xbase::FileSystem;

namespace {

using store::StoreFile;
using store::TableId;
using store::TElement;

// Every cancel ends with this error; its code kCancelled is also how Pack recognises a cancel
// reported by the table copy.
Status Cancelled() { return Status::Error(kCancelled, Msg("@PackCancelled")); }

// The whole work as one gauge: each phase adds its share as it goes.
class Gauge {
public:
    // The total is clamped to at least 1 so that Update never receives a zero total.
    Gauge(ProgressReporter* p, uint64_t total) : p_(p), total_(std::max<uint64_t>(total, 1)) {}
    void Phase(const std::string& title) {
        if (p_) p_->Begin(title, "");
    }
    void Item(const std::string& text) {
        if (p_) p_->Item(text);
    }
    void Step(uint64_t n = 1) {
        // Steps beyond the estimate are clamped: RemoveLostFiles takes one step per folder entry
        // against a budget of 100 per agent, so it can overrun its share.
        done_ = std::min(done_ + n, total_);
        // The reporter is updated only on every 64th call or when the total is reached; for
        // example, 130 calls report at calls 64 and 128, and at any call where done_ reaches
        // total_.
        if (p_ && (++calls_ % 64 == 0 || done_ == total_)) p_->Update(done_, total_);
    }
    // Without a reporter there is no cancel, so every pass runs to its end.
    bool cancelled() const { return p_ != nullptr && p_->Cancelled(); }
    void End() {
        if (p_) p_->End();
    }

private:
    ProgressReporter* p_;
    uint64_t total_, done_ = 0, calls_ = 0;
};

// Attached files with an address met again: only the last of each run in
// the address order (the highest record number) stays.
size_t RemoveDuplicateAttached(store::Store& st, Gauge& gauge) {
    store::FerrixTable& img = st.img();
    // In URL-tag order, records with the same tag key come one after another as a run.
    img.SetOrder(store::tag::kURL);
    std::vector<std::pair<std::string, uint32_t>> run;
    std::vector<uint32_t> doomed;
    auto close_run = [&] {
        // Equal tag keys may still differ beyond 150 bytes.
        std::map<std::string, uint32_t> last;
        // Each repeat of a full address sends the lower record number to doomed and keeps the
        // higher one; for the run (a,5),(a,9),(a,3), record 5 is doomed when 9 comes, and record 3
        // is doomed next, so 9 stays.
        for (const auto& [address, r] : run) {
            auto [it, fresh] = last.emplace(address, r);
            if (!fresh) {
                doomed.push_back(std::min(it->second, r));
                it->second = std::max(it->second, r);
            }
        }
        run.clear();
    };
    TElement e(st, TableId::kImg);
    std::string key_of_run;
    for (Status s = img.GoTop(); s.ok() && !img.Eof(); s = img.Skip(1)) {
        gauge.Step();
        // The key is the lowercased, trimmed URL field; records without an address are passed over
        // and never start or join a run.
        const std::string key = Lower(img.GetTrimString(store::fld::kURL));
        if (key.empty()) continue;
        if (key != key_of_run) {
            close_run();
            key_of_run = key;
        }
        run.emplace_back(Lower(e.GetURL()), img.RecNo());
    }
    close_run();
    // Deletion waits until the walk has ended, so the URL order is not disturbed while it is being
    // read.
    for (uint32_t r : doomed) {
        if (img.GoToRecord(r)) img.Delete();
    }
    return doomed.size();
}

struct TreeRepair {
    size_t moved_up = 0, agents_removed = 0;
};

// Every element hangs from a parent that exists: a missing parent's
// children (with their subtrees) move up one level, as long as needed; an
// agent record without its agent file goes.
TreeRepair RepairTree(store::Store& st, Gauge& gauge) {
    TreeRepair report;
    store::FerrixTable& main = st.main();
    // Record 1 is the root: a non-empty Path or ChildsPath on it is cleared, and it is then left
    // out of the repair.
    if (main.GoToRecord(1)) {
        if (!main.GetTrimString(store::fld::kPath).empty() || !main.GetTrimString(store::fld::kChildsPath).empty()) {
            main.ReplaceString(store::fld::kPath, "");
            main.ReplaceString(store::fld::kChildsPath, "");
            main.Commit();
        }
    }
    // The repair works on this snapshot of each record's Path, ChildsPath and Name; the table is
    // written only once the snapshot has settled.
    struct Node {
        uint32_t recno;
        std::string path, childs, name;
        bool gone = false;
    };
    std::vector<Node> nodes;
    main.SetOrder(store::tag::kPath);
    TElement e(st, TableId::kMain);
    for (Status s = main.GoTop(); s.ok() && !main.Eof(); s = main.Skip(1)) {
        gauge.Step();
        if (main.RecNo() == 1) continue;
        nodes.push_back({main.RecNo(), main.GetTrimString(store::fld::kPath),
                         main.GetTrimString(store::fld::kChildsPath), main.GetTrimString(store::fld::kName)});
    }
    // A relocation that only adds a slash becomes the address.
    for (const Node& n : nodes) {
        if (!e.SetRecNo(n.recno) || !e.HasLocation()) continue;
        const std::string location = e.GetLocation();
        if (location == e.GetURL() + "/") e.SetLocation(location);
    }
    std::vector<std::string> original;
    for (const Node& n : nodes) original.push_back(n.path);
    // Each round rebuilds the set of child lines (Path plus ChildsPath of every live node that has
    // children); a node has its parent when its Path is one of them.
    for (bool changed = true; changed;) {
        changed = false;
        std::set<std::string> lines;
        for (const Node& n : nodes) {
            if (!n.gone && !n.childs.empty()) lines.insert(n.path + n.childs);
        }
        for (Node& n : nodes) {
            if (n.gone) continue;
            // An empty Path marks an agent; it is removed when it has no name or when no
            // "<name>.qlp" file can be found in the data folder, letter case aside.
            if (n.path.empty()) {
                // An agent: it needs its agent file.
                if (n.name.empty() || !st.fs().Exists(FindCaseless(st.fs(), st.data_dir(), n.name + ".qlp"))) {
                    n.gone = true;
                    ++report.agents_removed;
                    changed = true;
                }
                continue;
            }
            if (lines.count(n.path) > 0) continue;
            // No parent: this record and everything below its Path move up.
            const std::string p = n.path;
            // A level takes three characters, so the last three are cut. Example: p "AB1CD2" and a
            // descendant "AB1CD2EF3" become "AB1" and "AB1EF3". A Path shorter than 3 becomes
            // empty, and the next round judges that record as an agent.
            const size_t cut = p.size() >= 3 ? p.size() - 3 : 0;
            for (Node& m : nodes) {
                if (m.gone || !StartsWith(m.path, p)) continue;
                m.path.erase(cut, p.size() - cut);
                ++report.moved_up;
            }
            changed = true;
            // Paths have just changed, so the round stops and the child lines are rebuilt before
            // any other node is judged.
            break;
        }
    }
    for (size_t i = 0; i < nodes.size(); ++i) {
        const Node& n = nodes[i];
        if (!e.SetRecNo(n.recno)) continue;
        // Removed agents get only the deletion mark; like every other deleted record, they are
        // left out of the table copy later in Pack.
        if (n.gone) {
            main.Delete();
            continue;
        }
        // Records whose Path did not change are not written.
        if (n.path == original[i]) continue;
        const bool document = e.GetKind() == store::ElementKind::kAddress;
        // A document's local file name depends on its Path, so the name is taken before the
        // change, compared after the commit, and its version files are renamed when it differs.
        const std::string before = document ? e.LocalFileName() : std::string();
        e.SetPath(n.path);
        main.Commit();
        if (!before.empty() && e.SetRecNo(n.recno)) {
            const std::string after = e.LocalFileName();
            if (!after.empty() && after != before) store::RenameVersionFiles(st.fs(), before, after);
        }
    }
    return report;
}

// A stored document of a good answer whose file is gone is fetched again.
void RescheduleMissingFiles(store::Store& st, Gauge& gauge) {
    const double now = Now();
    for (TableId id : {TableId::kMain, TableId::kImg}) {
        store::FerrixTable& t = st.table(id);
        TElement e(st, id);
        std::vector<uint32_t> again;
        // Order 0 is used for a plain walk over the records; the changes are made after the walk.
        t.SetOrder(0);
        for (Status s = t.GoTop(); s.ok() && !t.Eof(); s = t.Skip(1)) {
            gauge.Step();
            if (t.Deleted() || !e.GetActive()) continue;
            if (id == TableId::kMain && e.GetKind() != store::ElementKind::kAddress) continue;
            const int status = e.GetStatusNumber();
            if (status < 200 || status > 399) continue;
            const std::string file = e.LocalFileName();
            if (file.empty() || st.fs().Exists(file)) continue;
            if (id == TableId::kMain && e.GetURL().find("??") != std::string::npos) continue;
            again.push_back(t.RecNo());
        }
        // Each listed record is due for a check at once; MAIN records get the Read flag and IMG
        // records the ParChged flag.
        for (uint32_t r : again) {
            if (!e.SetRecNo(r)) continue;
            e.SetNextVerify(now);
            if (id == TableId::kMain) {
                e.SetRead(true);
            } else {
                e.SetParChged(true);
            }
            t.Commit();
        }
    }
}

struct UnusedReport {
    size_t removed = 0, moved = 0;
};

// Attached files nothing uses any more go; one whose page lives in another
// agent moves there.
UnusedReport RemoveUnusedAttached(store::Store& st, Gauge& gauge) {
    UnusedReport report;
    store::FerrixTable& img = st.img();
    TElement e(st, TableId::kImg);
    TElement page(st, TableId::kMain);
    const double now = Now();
    std::vector<uint32_t> records;
    img.SetOrder(0);
    for (Status s = img.GoTop(); s.ok() && !img.Eof(); s = img.Skip(1)) {
        // Only active records are gathered first, because the loop below can change a record's
        // Path and location.
        if (!img.Deleted() && img.GetString(store::fld::kActive) == "T") records.push_back(img.RecNo());
    }
    for (uint32_t r : records) {
        gauge.Step();
        if (!e.SetRecNo(r)) continue;
        const std::string address = e.GetURL();
        const std::string agent = e.GetPath();
        bool unused = false;
        // The rules are tried in order, and the first that matches decides: zero size with a
        // modification date; status above 399 or -7; no name, no address, an unknown agent or HTML
        // content; with no location, a download date older than now - 30.
        if (e.GetSize() == 0 && e.GetLastModified() != 0) {
            unused = true;
        } else if (e.GetStatusNumber() > 399 || e.GetStatusNumber() == -7) {
            unused = true;
        } else if (TrimRight(e.GetName()).empty() || address.empty() || st.agents().ByCode(agent) == nullptr ||
                   StartsWith(Lower(e.GetContentType()), "text/html")) {
            unused = true;
        } else if (!e.HasLocation()) {
            unused = e.GetDateDownLoaded() < now - 30;
        } else {
            const std::string location = e.GetLocation();
            const std::string head = Lower(location.substr(0, 7));
            if (head != "http://" && head != "file://" && !StartsWith(Lower(location), "https://")) {
                unused = true;
            } else if (page.FindURL(DecodeURL(location)) && !page.table().Deleted()) {
                // An agent's code is the first three characters of a Path; the file moves only to
                // an agent that exists and differs from its own, and its version files are renamed
                // with it.
                const std::string page_agent = page.GetPath().substr(0, 3);
                if (!page_agent.empty() && page_agent != agent && st.agents().ByCode(page_agent) != nullptr &&
                    e.SetRecNo(r)) {
                    const std::string before = e.LocalFileName();
                    e.SetPath(page_agent);
                    img.Commit();
                    const std::string after = e.LocalFileName();
                    if (!before.empty() && !after.empty()) store::RenameVersionFiles(st.fs(), before, after);
                    ++report.moved;
                }
            } else if (e.SetRecNo(r)) {
                e.SetLocation("");
            }
        }
        if (!unused || !e.SetRecNo(r)) continue;
        // The mark first: a file left behind is only a lost file.
        const std::string file = e.LocalFileName();
        img.Delete();
        if (!file.empty()) st.fs().Remove(file);
        ++report.removed;
    }
    return report;
}

bool OnFatFileSystem(const std::string& dir) {
    struct statfs info {};
    if (::statfs(dir.c_str(), &info) != 0) return false;
    // The type numbers that statfs reports, as named here; when statfs fails the answer is false,
    // so no warning is given.
    constexpr long kMsdos = 0x4d44, kExfat = 0x2011BAB0;
    return info.f_type == kMsdos || info.f_type == kExfat;
}

// The record name a stored file stands for: its name without extension or
// version suffix, in lower case; empty when it is not of the store's
// pattern.
std::string RecordNameOf(const std::string& file) {
    if (!store::IsStoreFileName(file)) return {};
    // The record name is taken as the first eight characters of a name of the store's pattern.
    return Lower(file.substr(0, 8));
}

struct LostReport {
    size_t removed = 0;
    std::vector<std::string> warnings;
};

// Files of the agents' folders that no live record uses.
LostReport RemoveLostFiles(store::Store& st, Gauge& gauge) {
    LostReport report;
    // The saved file names of live records: documents are grouped by agent code (the first three
    // characters of Path), while attached files form one set for all agents.
    std::map<std::string, std::set<std::string>> documents;  // agent code -> names
    std::set<std::string> attached;
    {
        store::FerrixTable& main = st.main();
        main.SetOrder(0);
        for (Status s = main.GoTop(); s.ok() && !main.Eof(); s = main.Skip(1)) {
            if (main.Deleted()) continue;
            const std::string sv = Lower(main.GetTrimString(store::fld::kSvFileName));
            if (!sv.empty()) documents[main.GetTrimString(store::fld::kPath).substr(0, 3)].insert(sv);
        }
        store::FerrixTable& img = st.img();
        img.SetOrder(0);
        for (Status s = img.GoTop(); s.ok() && !img.Eof(); s = img.Skip(1)) {
            if (img.Deleted()) continue;
            const std::string sv = Lower(img.GetTrimString(store::fld::kSvFileName));
            if (!sv.empty()) attached.insert(sv);
        }
    }
    std::vector<std::string> lost;
    for (const store::AgentEntry& agent : st.agents().entries()) {
        gauge.Item(Msg("@Agent") + " " + agent.name);
        const std::pair<std::string, bool> folders[] = {{agent.files_dir, true}, {agent.imgs_dir, false}};
        for (const auto& [dir, is_documents] : folders) {
            // Only folders whose lowercased path contains "/files/" (for documents) or "/img/"
            // (for attached files) are searched; any other folder is passed over whole.
            if (dir.empty() || Lower(dir).find(is_documents ? "/files/" : "/img/") == std::string::npos) continue;
            const std::vector<std::string> entries = st.fs().List(dir);
            for (const std::string& name : entries) {
                gauge.Step();
                const std::string path = dir + name;
                struct stat info {};
                // Regular files only, never through a link.
                if (::lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) continue;
                const std::string record = RecordNameOf(name);
                if (record.empty()) continue;
                // Documents count as used only within their own agent's set; attached files count
                // as used if any live IMG record has the name.
                const bool used = is_documents ? documents[agent.code].count(record) > 0 : attached.count(record) > 0;
                if (!used) lost.push_back(path);
            }
            // A FAT folder with more than 30000 entries gets a warning naming the agent and the
            // count.
            if (entries.size() > 30000 && OnFatFileSystem(dir)) {
                report.warnings.push_back(Format(Msg(is_documents ? "@TooMuchFilesInDir" : "@TooMuchImgsInDir"),
                                                 {agent.name, std::to_string(entries.size())}));
            }
        }
    }
    // Removal waits until every folder has been listed; only removals that succeed are counted.
    for (const std::string& path : lost) {
        if (st.fs().Remove(path).ok()) ++report.removed;
    }
    // When there is any warning, a closing message is added once at the end.
    if (!report.warnings.empty()) report.warnings.push_back(Msg("@TooMuchFilesEnd"));
    return report;
}

// The black list without its deleted entries; its index is built at the
// next start.
Status PackBlackList(FileSystem& fs, const std::string& dir) {
    const std::string path = store::StorePath(fs, dir, StoreFile::kBlackListDbf);
    // A store without a black list has nothing to pack here.
    if (!fs.Exists(path)) return Status::Ok();
    xbase::Table t(&fs);
    Status s = t.Open(path, xbase::Access::kExclusive);
    if (!s.ok()) return s;
    s = PackTable(t);
    Status closed = t.Close();
    // A packing error takes precedence over a close error, and the close is attempted either way.
    return s.ok() ? closed : s;
}

}  // namespace

Result<PackReport> Pack(Application& app, ProgressReporter* progress) {
    // Both preconditions fail before anything in the store has changed.
    if (!app.started()) return Status::Error(xbase::kErrOpen, translate("Engine", "the store is not open"));
    if (app.transfers_running()) return Status::Error(xbase::kErrLocked, Msg("@PleaseStopDownloads"));
    store::Store& st = app.store();
    FileSystem& fs = st.fs();
    const std::string dir = app.data_dir();
    PackReport report;
    const uint64_t main_count = std::max<uint32_t>(st.main().RecCount(), 1);
    const uint64_t img_count = std::max<uint32_t>(st.img().RecCount(), 1);
    // The budget is 3 steps per MAIN record (tree repair, rescheduling, copy), 4 per IMG record
    // (duplicates, rescheduling, unused files, copy) and 100 per agent. Example: 1000 MAIN
    // records, 500 IMG records and 2 agents give 3000 + 2000 + 200 = 5200.
    Gauge gauge(progress, 3 * main_count + 4 * img_count + 100 * st.agents().entries().size());
    gauge.Phase(Msg("@PackingDB"));

    report.duplicate_attached = RemoveDuplicateAttached(st, gauge);
    // A cancel before the copy leaves the store open, with the passes done so far kept.
    if (gauge.cancelled()) return Cancelled();
    const TreeRepair tree = RepairTree(st, gauge);
    report.moved_up = tree.moved_up;
    report.agents_removed = tree.agents_removed;
    if (gauge.cancelled()) return Cancelled();
    RescheduleMissingFiles(st, gauge);
    gauge.Phase(Msg("@DeletingUnusedAttachedFiles"));
    const UnusedReport unused = RemoveUnusedAttached(st, gauge);
    report.unused_attached = unused.removed;
    report.attached_moved = unused.moved;
    if (gauge.cancelled()) return Cancelled();
    gauge.Phase(Msg("@PackingDB"));
    LostReport lost = RemoveLostFiles(st, gauge);
    report.lost_files = lost.removed;
    report.warnings = std::move(lost.warnings);
    if (gauge.cancelled()) return Cancelled();

    // The copy rules are read from the options while the store is still open.
    const TOptGene& o = st.options();
    store::CopyRules rules;
    rules.keep_messages_main = o.KeepCommForMain;
    rules.keep_messages_img = o.KeepCommForImg;
    rules.delay_between_downloads = o.DelayBetweenDownloads;
    // The ToCompact flag is cleared in the options before the application closes.
    st.options().ToCompact = false;
    // The tables close; the lock stays until the new ones are in place.
    Status s = app.Close(true);
    if (!s.ok()) {
        // If the close fails, the lock is released and packing stops with that error.
        app.ReleaseLock();
        return s;
    }
    s = PackBlackList(fs, dir);

    // The copy into fresh tables, which ends with the tables as they were
    // kept as the OLD files.
    store::StoreContext ctx;
    ctx.fs = &fs;
    ctx.data_dir = dir;
    store::CopyProgress copy;
    // These callbacks feed the copy's phases and items into the same gauge; a false answer from
    // step stops the copy, which is how a cancel reaches it.
    copy.table = [&gauge](store::TableKind kind) {
        gauge.Phase(Msg(kind == store::TableKind::kMain ? "@CleaningTrash" : "@CleaningImg"));
    };
    copy.item = [&gauge](const std::string& file) { gauge.Item(file); };
    copy.step = [&gauge] {
        gauge.Step();
        return !gauge.cancelled();
    };
    auto copied = store::CopyStoreTables(ctx, rules, copy);
    if (!copied.ok()) {
        gauge.End();
        app.ReleaseLock();
        // A cancel during the copy becomes the usual Cancelled error; any other failure is passed
        // on as it is.
        return copied.status().code() == kCancelled ? Cancelled() : copied.status();
    }
    report.main_records = copied->main;
    report.img_records = copied->img;
    IniFile ini;
    const std::string ini_path = dir + kSettingsFileName;
    // The settings file is loaded, its General ToCompact and ToIndex flags are cleared, Version is
    // set to the product token, and the file is saved back.
    ini.Load(fs, ini_path);
    ini.SetBool("General", "ToCompact", false);
    ini.SetBool("General", "ToIndex", false);
    ini.Set("General", "Version", kProductToken);
    ini.Save(fs, ini_path);
    gauge.End();
    // On success the lock is released last, after the settings have been written.
    app.ReleaseLock();
    return report;
}

}  // namespace quillop::upkeep
