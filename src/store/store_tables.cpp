/*
 * Defines the store's three xbase tables (main, img and blacklist): their file names, fields and
 * index tags, and how they are created, indexed, opened, verified and checked. OpenStore runs the
 * steps in a fixed order: CreateMissingTables, then BuildMissingIndexes for each table whose index
 * file is missing, then OpenStoreTable for each table, which rebuilds the tags when the index is
 * not loaded or its tag count differs from TableTags. VerifyStore moves the tables to their "O"
 * names and copies them back without damaged records, putting the old files back if the main copy
 * fails. Progress goes to ctx.progress and errors go to ctx.on_error.
 */
#include "store/store_tables.h"

#include <array>
#include <unordered_set>

#include "base/text.h"
#include "language/texts.h"
#include "xbase/errors.h"
#include "base/translate.h"
#include "xbase/table_maintenance.h"

namespace quillop::store {

using language::Msg;
using xbase::BaseName;
using xbase::FileSystem;
using xbase::JoinPath;

using xbase::Access;
using xbase::FieldDef;
using xbase::Table;

namespace {

// Pairs a store file with the name it is created under; StorePath matches that name in any letter
// case.
struct NameEntry {
    StoreFile file;
    const char* name;
};

// The "O" names hold the main and img tables while VerifyStore copies them back; CanonicalName
// gives "" for a file not listed here.
constexpr std::array<NameEntry, 14> kNames = {{
    {StoreFile::kMainDbf, "Main.dbf"},       {StoreFile::kMainSmt, "Main.smt"},
    {StoreFile::kMainNsx, "Main.nsx"},       {StoreFile::kImgDbf, "Img.dbf"},
    {StoreFile::kImgSmt, "Img.smt"},         {StoreFile::kImgNsx, "Img.nsx"},
    {StoreFile::kBlackListDbf, "BlackLst.dbf"}, {StoreFile::kBlackListNsx, "BlackLst.nsx"},
    {StoreFile::kOldMainDbf, "OMAIN.DBF"},   {StoreFile::kOldMainSmt, "OMAIN.smt"},
    {StoreFile::kOldMainNsx, "OMAIN.nsx"},   {StoreFile::kOldImgDbf, "OIMG.DBF"},
    {StoreFile::kOldImgSmt, "OIMG.smt"},     {StoreFile::kOldImgNsx, "OIMG.nsx"},
}};

// The switch covers every kind; the return after it is reached only by a value outside the enum.
StoreFile DbfOf(TableKind kind) {
    switch (kind) {
        case TableKind::kMain: return StoreFile::kMainDbf;
        case TableKind::kImg: return StoreFile::kImgDbf;
        case TableKind::kBlackList: return StoreFile::kBlackListDbf;
    }
    return StoreFile::kMainDbf;
}

// Same mapping as DbfOf, for the index file of each kind.
StoreFile NsxOf(TableKind kind) {
    switch (kind) {
        case TableKind::kMain: return StoreFile::kMainNsx;
        case TableKind::kImg: return StoreFile::kImgNsx;
        case TableKind::kBlackList: return StoreFile::kBlackListNsx;
    }
    return StoreFile::kMainNsx;
}

// Normalisation of addresses for FindURL: lower case, trimmed, one trailing
// separator removed.
std::string NormaliseStored(std::string_view url) {
    std::string s = Lower(Trim(url));
    // Only one separator goes: "a.com//" becomes "a.com/".
    if (!s.empty() && (s.back() == '/' || s.back() == '\\')) s.pop_back();
    return s;
}

// The part of the address kept in the 150-wide URL field, cut where Utf8CutLength says; the rest
// of a longer address is read from the URL2 memo in FindURL.
std::string First150(std::string_view s) {
    return std::string(s.substr(0, Utf8CutLength(s, 150)));
}

// Builds every tag of TableTags(kind), keys and filter conditions alike, in one IndexTags call.
Status CreateTagsOf(Table& table, TableKind kind) {
    std::vector<xbase::TagSpec> specs;
    for (const TagDef& t : TableTags(kind)) specs.push_back({t.name, t.key, t.condition});
    return table.IndexTags(specs);
}

// Spreads the progress of one table over its share of the whole work.
class WeightedProgress {
public:
    // Scales each table's progress into thousandths of the total weight. Example: total 12 with
    // main weighing 7 and img 5; img half done gives 7000 + 2500 = 9500 of 12000.
    WeightedProgress(ProgressReporter* reporter, uint64_t total_weight)
        : reporter_(reporter), total_(total_weight) {}
    Table::ProgressHandler For(uint64_t before, uint64_t weight) {
        // No handler when there is no reporter or the total is zero, so the table reports nothing.
        if (reporter_ == nullptr || total_ == 0) return nullptr;
        return [this, before, weight](uint64_t done, uint64_t all) {
            uint64_t scaled = before * 1000 + (all == 0 ? 0 : done * weight * 1000 / all);
            reporter_->Update(scaled, total_ * 1000);
        };
    }

private:
    ProgressReporter* reporter_;
    uint64_t total_;
};

}  // namespace

// Linear search over the 14 entries of kNames.
const char* CanonicalName(StoreFile file) {
    for (const auto& e : kNames) {
        if (e.file == file) return e.name;
    }
    return "";
}

std::string StorePath(FileSystem& fs, const std::string& data_dir, StoreFile file) {
    return FindCaseless(fs, data_dir, CanonicalName(file));
}

// Blacklist records hold only URL and OPT. Main and img share the common fields but differ in the
// widths of Name (60/30), Status (5/2) and Path (90/3). After them main adds notes, child path,
// IsFile and download fields, while img adds two logical fields.
std::vector<FieldDef> TableFields(TableKind kind) {
    if (kind == TableKind::kBlackList) {
        return {{"URL", 'C', 100, 0}, {"OPT", 'C', 1, 0}};
    }
    const bool main = kind == TableKind::kMain;
    std::vector<FieldDef> f = {
        {"Name", 'C', main ? 60 : 30, 0}, {"URL", 'C', 150, 0},
        {"DLastModif", 'N', 12, 6},       {"DDwnLoaded", 'N', 12, 6},
        {"DBfrLstMod", 'N', 12, 6},       {"DVerified", 'N', 12, 6},
        {"DBVerified", 'N', 12, 6},       {"DNextVerif", 'N', 12, 6},
        {"Size", 'N', 9, 0},              {"BeforeSize", 'N', 9, 0},
        {"Etag", 'C', 25, 0},             {"ContType", 'C', 35, 0},
        {"StatNumber", 'N', 4, 0},        {"Status", 'C', main ? 5 : 2, 0},
        {"SvFileName", 'C', 8, 0},        {"Active", 'C', 1, 0},
        {"Versions", 'N', 2, 0},          {"Frequency", 'C', 6, 0},
        {"Path", 'C', main ? 90 : 3, 0},  {"URL2", 'M', 10, 0},
        {"ReLocation", 'M', 10, 0},       {"Messages", 'M', 10, 0},
    };
    if (main) {
        f.push_back({"Notes", 'M', 10, 0});
        f.push_back({"ChildsPath", 'C', 3, 0});
        f.push_back({"IsFile", 'C', 1, 0});
        f.push_back({"DnLdDepth", 'N', 2, 0});
        f.push_back({"DnLdStart", 'M', 10, 0});
    } else {
        f.push_back({"ParChged", 'L', 1, 0});
        f.push_back({"OnlyIfPar", 'L', 1, 0});
    }
    return f;
}

// Most keys end in Str(RecNo(),7), so records with equal values sort by record number and every
// key is distinct. OpenStoreTable compares the tag count with these lists, so adding a tag makes
// existing stores rebuild their index when opened.
const std::vector<TagDef>& TableTags(TableKind kind) {
    static const std::vector<TagDef> main = {
        {"NOP", "Str(Recno())", ""},
        {"Active", "Active+Str(RecNo(),7)", ""},
        {"NextVerify", "Str(DNextVerif,12,6)+Str(RecNo(),7)", ".NOT. DELETED()"},
        {"URL", "Lower(URL)+Str(RecNo(),7)", ".NOT. DELETED()"},
        {"SvFileName", "SvFileName+Str(RecNo(),7)", ""},
        {"Agent", "Left(Path,3)+Str(RecNo(),7)", ""},
        {"Name", "IsFile+Lower(Name)+Str(RecNo(),7)", ".NOT. DELETED()"},
        {"Path", "Path+IsFile+Lower(Name)+Str(RecNo(),7)", ".NOT. DELETED()"},
    };
    // Img's NextVerify tag leaves out deleted records, and records flagged OnlyIfPar whose
    // ParChged is false.
    static const std::vector<TagDef> img = {
        {"NOP", "Str(Recno())", ""},
        {"Active", "Active+Str(RecNo(),7)", ""},
        {"NextVerify", "Str(DNextVerif,12,6)+Str(RecNo(),7)",
         "(.NOT. DELETED()) .AND. (ParChged .OR. (.NOT. OnlyIfPar))"},
        {"URL", "Lower(URL)+Str(RecNo(),7)", ".NOT. DELETED()"},
        {"SvFileName", "SvFileName+Str(RecNo(),7)", ""},
        {"Agent", "Path+Str(RecNo(),7)", ""},
    };
    // The blacklist keys are the lower-cased address alone; URLACTIVE leaves out deleted records
    // and those with OPT "N".
    static const std::vector<TagDef> black = {
        {"URLI", "Lower(URL)", ""},
        {"URLACTIVE", "Lower(URL)", "(.NOT. DELETED()) .AND. (OPT != \"N\")"},
    };
    switch (kind) {
        case TableKind::kMain: return main;
        case TableKind::kImg: return img;
        case TableKind::kBlackList: return black;
    }
    return main;
}

namespace {

// The address without a final separator, its scheme and host in lower
// case: two addresses are one when these agree (paths keep their case).
std::string ComparedForm(std::string_view address) {
    std::string s(Trim(address));
    if (!s.empty() && (s.back() == '/' || s.back() == '\\')) s.pop_back();
    const size_t scheme = s.find("://");
    const size_t host_end = scheme == std::string::npos ? 0 : s.find_first_of("/?#", scheme + 3);
    const size_t lower_to = host_end == std::string::npos ? s.size() : host_end;
    for (size_t i = 0; i < lower_to; ++i) s[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(s[i])));
    return s;
}

}  // namespace

// Places the table on the record of `address` and returns true when one is found. It switches the
// order to the URL tag when needed and leaves it there. A failed Seek or Skip gives false.
bool FerrixTable::FindURL(std::string_view address) {
    if (address.empty() || !is_open()) return false;
    if (IndexOrd() != tag::kURL && !SetOrder(tag::kURL).ok()) return false;
    std::string n(address);
    if (n.find("?#") == std::string::npos && n.find("??") == std::string::npos) {
        auto hash = n.find('#');
        if (hash != std::string::npos) n.resize(hash);
    }
    const std::string wanted = ComparedForm(n);
    n = NormaliseStored(n);
    // h is what the 150-wide URL field holds, normalised and trimmed. The tag key is the lowered,
    // space-padded field followed by the record number, so a short address is sought with one
    // padding space after it.
    const std::string h(Trim(First150(n)));
    const std::string k = n.size() < 150 ? n + " " : First150(n);
    // The tag ignores letter case: every record under the same key is
    // looked at, and the one whose address is the wanted one is taken.
    auto here_is_it = [&]() {
        std::string stored = GetTrimString(fld::kURL);
        auto rest = GetMemo(fld::kURL2);
        if (rest.ok()) stored += *rest;
        return ComparedForm(stored) == wanted;
    };
    auto walk_from = [&](const std::string& key) {
        auto found = Seek(key);
        if (!found.ok()) return false;
        // The walk stops at the first record whose field differs from h. Within the run,
        // here_is_it compares the full address (field plus URL2), which keeps the letter case of
        // the path.
        while (!Eof() && NormaliseStored(GetString(fld::kURL)) == h) {
            if (here_is_it()) return true;
            if (!Skip(1).ok()) return false;
        }
        return false;
    };
    // Stored with a trailing separator, its key is H followed by "/".
    return walk_from(k) || walk_from(h + "/ ");
}

// A failed Go still counts as success when the table already stands on `recno`; otherwise Go is
// tried once more.
bool FerrixTable::GoToRecord(uint32_t recno) {
    if (Go(recno).ok()) return true;
    if (RecNo() == recno) return true;
    return Go(recno).ok();
}

// Each missing table is created even after another has failed, and the first error is returned.
// Main's index and memo, and blacklist's index, are removed first so that files left from an
// earlier table are not used with the new one.
Status CreateMissingTables(const StoreContext& ctx) {
    FileSystem& fs = *ctx.fs;
    Status result;
    auto keep_first = [&result](const Status& s) {
        if (result.ok() && !s.ok()) result = s;
    };
    if (!fs.Exists(StorePath(fs, ctx.data_dir, StoreFile::kMainDbf))) {
        fs.Remove(StorePath(fs, ctx.data_dir, StoreFile::kMainNsx));
        fs.Remove(StorePath(fs, ctx.data_dir, StoreFile::kMainSmt));
        std::string path = JoinPath(ctx.data_dir, CanonicalName(StoreFile::kMainDbf));
        Status s = Table::Create(fs, path, TableFields(TableKind::kMain));
        if (s.ok()) {
            Table main(&fs);
            main.SetErrorHandler(ctx.on_error);
            s = main.Open(path, Access::kExclusive);
            if (s.ok()) s = main.AppendBlank();
            // The new main table gets one record: named "Quillop", active, not a file, and never
            // due for verification.
            if (s.ok()) s = main.ReplaceString(fld::kName, "Quillop");
            if (s.ok()) s = main.ReplaceString(fld::kActive, "T");
            if (s.ok()) s = main.ReplaceString(fld::kIsFile, "F");
            if (s.ok()) s = main.ReplaceDouble(fld::kDNextVerif, kNeverDue);
            if (s.ok()) s = main.Commit();
            // Close runs even after a failure; its error counts only when every step before it
            // succeeded.
            Status closed = main.Close();
            if (s.ok()) s = closed;
        }
        if (!s.ok()) fs.Remove(path);  // retried at the next start
        keep_first(s);
    }
    if (!fs.Exists(StorePath(fs, ctx.data_dir, StoreFile::kImgDbf))) {
        std::string path = JoinPath(ctx.data_dir, CanonicalName(StoreFile::kImgDbf));
        Status s = Table::Create(fs, path, TableFields(TableKind::kImg));
        if (!s.ok()) fs.Remove(path);
        keep_first(s);
    }
    if (!fs.Exists(StorePath(fs, ctx.data_dir, StoreFile::kBlackListDbf))) {
        fs.Remove(StorePath(fs, ctx.data_dir, StoreFile::kBlackListNsx));
        std::string path = JoinPath(ctx.data_dir, CanonicalName(StoreFile::kBlackListDbf));
        Status s = Table::Create(fs, path, TableFields(TableKind::kBlackList));
        if (!s.ok()) fs.Remove(path);
        keep_first(s);
    }
    return result;
}

// Only tables whose index file is missing are indexed. Blacklist weighs 0, so it never moves the
// bar; when only its index is missing the total is 0 and nothing is shown.
Status BuildMissingIndexes(const StoreContext& ctx) {
    FileSystem& fs = *ctx.fs;
    const TableKind kinds[] = {TableKind::kMain, TableKind::kImg, TableKind::kBlackList};
    const uint64_t weights[] = {7, 5, 0};
    bool missing[3];
    uint64_t total = 0;
    for (int i = 0; i < 3; ++i) {
        missing[i] = !fs.Exists(StorePath(fs, ctx.data_dir, NsxOf(kinds[i])));
        if (missing[i]) total += weights[i];
    }
    ProgressReporter* shown = total > 0 ? ctx.progress : nullptr;
    if (shown) shown->Begin(Msg("@DBIndexation"), Msg("@DBIndexationMsg"));
    WeightedProgress progress(shown, total);
    Status result;
    uint64_t before = 0;
    for (int i = 0; i < 3; ++i) {
        if (!missing[i]) continue;
        Table table(&fs);
        table.SetErrorHandler(ctx.on_error);
        Status s = table.Open(StorePath(fs, ctx.data_dir, DbfOf(kinds[i])), Access::kExclusive);
        if (s.ok()) {
            table.SetProgressHandler(progress.For(before, weights[i]));
            s = CreateTagsOf(table, kinds[i]);
            table.SetProgressHandler(nullptr);
            Status closed = table.Close();
            if (s.ok()) s = closed;
        }
        // before grows even when a table fails, so the later tables keep their share of the bar.
        before += weights[i];
        if (result.ok() && !s.ok()) result = s;
    }
    if (shown) shown->End();
    return result;
}

namespace {

// Puts the "O" files back under their own names.
void RestoreOldFiles(FileSystem& fs, const std::string& dir, StoreFile old_dbf, StoreFile old_smt,
                     StoreFile dbf, StoreFile smt) {
    // The partial new table and memo are removed before the "O" files take their names back. No
    // index is restored, since VerifyStore removed it; BuildMissingIndexes makes it at the next
    // OpenStore.
    std::string new_dbf = StorePath(fs, dir, dbf);
    fs.Remove(new_dbf);
    fs.Remove(StorePath(fs, dir, smt));
    fs.Rename(StorePath(fs, dir, old_dbf), JoinPath(dir, CanonicalName(dbf)));
    std::string old_memo = StorePath(fs, dir, old_smt);
    if (fs.Exists(old_memo)) fs.Rename(old_memo, JoinPath(dir, CanonicalName(smt)));
}

bool IsTrueOrFalse(const std::string& s) { return s == "T" || s == "F"; }

// Copies a table without its damaged records. Records marked deleted are
// the recycle bin's and are copied as they are: only packing empties it.
Status CleanAndCopy(const StoreContext& ctx, const std::string& from, const std::string& to,
                    bool check_is_file, const Table::ProgressHandler& progress) {
    Table old(ctx.fs);
    old.SetErrorHandler(ctx.on_error);
    Status s = old.Open(from, Access::kExclusive);
    if (!s.ok()) return s;
    std::unordered_set<uint32_t> damaged;
    for (s = old.GoTop(); s.ok() && !old.Eof(); s = old.Skip(1)) {
        bool good = IsTrueOrFalse(old.GetString(fld::kActive)) &&
                    (!check_is_file || IsTrueOrFalse(old.GetString(fld::kIsFile)));
        if (!good) {
            damaged.insert(old.RecNo());
            continue;
        }
        // A field that cannot be read is mended: a number that is none
        // becomes 0, a memo that is none becomes empty.
        for (int f = 1; f <= old.FieldCount(); ++f) {
            const char type = old.FieldAt(f).type;
            if (type == 'N') {
                bool ok = false;
                ParseNumber(Trim(old.GetString(f)), &ok);
                // Blank numbers stay blank; only text that does not parse becomes 0, so "12a"
                // gives 0 and "   " is left as it is.
                if (!ok && !Trim(old.GetString(f)).empty()) old.ReplaceDouble(f, 0);
            } else if (type == 'M' && !old.GetMemo(f).ok()) {
                old.ReplaceMemo(f, "");
            }
        }
    }
    if (s.ok()) s = old.GoTop();
    if (s.ok()) {
        old.SetProgressHandler(progress);
        s = CopyTable(old, to, [&damaged](uint32_t recno, const char*) {
            return !damaged.contains(recno);
        });
        old.SetProgressHandler(nullptr);
    }
    if (s.ok()) s = old.Commit();
    Status closed = old.Close();
    // The close error is returned only when everything before it succeeded.
    return s.ok() ? closed : s;
}

}  // namespace

// Returns false when there is no main table, when it cannot be moved to its "O" name, or when
// copying it back fails, in which case both tables are put back. A failed img copy puts back img
// alone and still returns true. The indexes are removed and not rebuilt here.
bool VerifyStore(const StoreContext& ctx) {
    FileSystem& fs = *ctx.fs;
    const std::string& dir = ctx.data_dir;
    std::string main_dbf = StorePath(fs, dir, StoreFile::kMainDbf);
    if (!fs.Exists(main_dbf)) return false;
    // Leftover "O" files of an earlier run would collide with the renames below.
    for (StoreFile f : {StoreFile::kOldMainDbf, StoreFile::kOldMainNsx, StoreFile::kOldMainSmt,
                        StoreFile::kOldImgDbf, StoreFile::kOldImgNsx, StoreFile::kOldImgSmt}) {
        fs.Remove(StorePath(fs, dir, f));
    }
    auto old_name = [&](StoreFile f) { return JoinPath(dir, CanonicalName(f)); };
    if (!fs.Rename(main_dbf, old_name(StoreFile::kOldMainDbf)).ok()) return false;
    fs.Remove(StorePath(fs, dir, StoreFile::kMainNsx));
    std::string main_smt = StorePath(fs, dir, StoreFile::kMainSmt);
    if (fs.Exists(main_smt)) fs.Rename(main_smt, old_name(StoreFile::kOldMainSmt));
    bool have_img = false;
    std::string img_dbf = StorePath(fs, dir, StoreFile::kImgDbf);
    if (fs.Exists(img_dbf)) {
        have_img = fs.Rename(img_dbf, old_name(StoreFile::kOldImgDbf)).ok();
        fs.Remove(StorePath(fs, dir, StoreFile::kImgNsx));
        std::string img_smt = StorePath(fs, dir, StoreFile::kImgSmt);
        // The memo follows only when its table was moved, so the two stay together under one name.
        if (have_img && fs.Exists(img_smt)) fs.Rename(img_smt, old_name(StoreFile::kOldImgSmt));
    }

    if (ctx.progress) ctx.progress->Begin(Msg("@DBVerification"), Msg("@DBVerification2"));
    // Two equal halves of the bar: main covers 0 to 1 and img covers 1 to 2.
    WeightedProgress progress(ctx.progress, 2);
    Status s = CleanAndCopy(ctx, StorePath(fs, dir, StoreFile::kOldMainDbf),
                            old_name(StoreFile::kMainDbf), true, progress.For(0, 1));
    if (!s.ok()) {
        // Nothing may be lost: the store goes back to what it was.
        if (ctx.progress) ctx.progress->End();
        if (ctx.on_error) ctx.on_error(s);
        RestoreOldFiles(fs, dir, StoreFile::kOldMainDbf, StoreFile::kOldMainSmt,
                        StoreFile::kMainDbf, StoreFile::kMainSmt);
        if (have_img) {
            RestoreOldFiles(fs, dir, StoreFile::kOldImgDbf, StoreFile::kOldImgSmt,
                            StoreFile::kImgDbf, StoreFile::kImgSmt);
        }
        return false;
    }
    if (have_img) {
        s = CleanAndCopy(ctx, StorePath(fs, dir, StoreFile::kOldImgDbf),
                         old_name(StoreFile::kImgDbf), false, progress.For(1, 1));
        if (!s.ok()) {
            if (ctx.on_error) ctx.on_error(s);
            RestoreOldFiles(fs, dir, StoreFile::kOldImgDbf, StoreFile::kOldImgSmt,
                            StoreFile::kImgDbf, StoreFile::kImgSmt);
        }
    }
    if (ctx.progress) ctx.progress->End();
    for (StoreFile f : {StoreFile::kOldMainDbf, StoreFile::kOldMainNsx, StoreFile::kOldMainSmt,
                        StoreFile::kOldImgDbf, StoreFile::kOldImgNsx, StoreFile::kOldImgSmt}) {
        fs.Remove(StorePath(fs, dir, f));
    }
    return true;
}

// Rebuilds every tag when the index did not load or holds another number of tags than TableTags
// lists; progress is passed through unscaled.
Status OpenStoreTable(const StoreContext& ctx, TableKind kind, Table& table, Access access) {
    FileSystem& fs = *ctx.fs;
    table.SetErrorHandler(ctx.on_error);
    Status s = table.Open(StorePath(fs, ctx.data_dir, DbfOf(kind)), access);
    if (!s.ok()) return s;
    if (table.index_state() == xbase::IndexState::kLoaded &&
        table.TagCount() == static_cast<int>(TableTags(kind).size())) {
        return Status::Ok();
    }
    if (ctx.progress) ctx.progress->Begin(Msg("@DBIndexation"), Msg("@DBIndexationMsg"));
    if (ctx.progress) {
        // The handler refers to ctx and is removed before returning, so it never outlives the
        // call.
        table.SetProgressHandler([&ctx](uint64_t done, uint64_t total) {
            ctx.progress->Update(done, total);
        });
    }
    s = CreateTagsOf(table, kind);
    table.SetProgressHandler(nullptr);
    if (ctx.progress) ctx.progress->End();
    return s;
}

// Gives the filters of the main and img tables for the agents' open or closed states. When no
// agent is closed (an empty list included) both filters are Active = "T"; when none is open both
// are Active = "F". Otherwise each filter is the shorter of an OR over the open codes and an AND
// excluding the closed ones. Example: with open {"AAA"} and closed {"BBB","CCC"}, main gets
// Left(Path,3)="AAA".
std::pair<std::string, std::string> AgentFilters(const std::vector<AgentState>& agents) {
    std::vector<std::string> open, closed;
    for (const AgentState& a : agents) (a.open ? open : closed).push_back(a.code);
    if (closed.empty()) return {"Active = \"T\"", "Active = \"T\""};
    if (open.empty()) return {"Active = \"F\"", "Active = \"F\""};
    auto join = [](const std::vector<std::string>& codes, const char* first, const char* next) {
        std::string out;
        for (size_t i = 0; i < codes.size(); ++i) {
            out += i == 0 ? first : next;
            out += "\"" + codes[i] + "\"";
        }
        return out;
    };
    std::string main_or = join(open, "Left(Path,3)=", ".OR. Left(Path,3)=");
    std::string main_and = join(closed, "Left(Path,3)<>", ".AND. Left(Path,3)<>");
    std::string img_or = join(open, "Path=", ".OR. Path=");
    std::string img_and = join(closed, "Path<>", ".AND. Path<>");
    return {main_and.size() < main_or.size() ? main_and : main_or,
            img_and.size() < img_or.size() ? img_and : img_or};
}

}  // namespace quillop::store

namespace quillop::store {

// Every table is closed even after one fails, and the first error is returned.
Status StoreTables::Close() {
    Status result;
    for (xbase::Table* t : {static_cast<xbase::Table*>(&main), static_cast<xbase::Table*>(&img),
                            &blacklist}) {
        Status s = t->Close();
        if (result.ok() && !s.ok()) result = s;
    }
    return result;
}

// Stops at the first failing step; when a table fails to open, the tables already opened are
// closed.
Status OpenStore(const StoreContext& ctx, StoreTables& tables) {
    if (!ctx.fs->IsDirectory(ctx.data_dir)) {
        return Status::Error(xbase::kErrOpen, Text(translate("Engine", "no data folder %1"), ctx.data_dir));
    }
    Status s = CreateMissingTables(ctx);
    if (!s.ok()) return s;
    s = BuildMissingIndexes(ctx);
    if (!s.ok()) return s;
    s = OpenStoreTable(ctx, TableKind::kMain, tables.main);
    if (s.ok()) s = OpenStoreTable(ctx, TableKind::kImg, tables.img);
    if (s.ok()) s = OpenStoreTable(ctx, TableKind::kBlackList, tables.blacklist);
    if (!s.ok()) tables.Close();
    return s;
}

// Counts deleted records in natural order, then restores the previous order, leaving the record
// pointer past the end. only_tags is true when there is at least one problem and every problem
// comes from the tags.
TableReport ReportTable(Table& table) {
    TableReport report;
    report.file = BaseName(table.path());
    report.records = table.RecCount();
    const int order = table.IndexOrd();
    table.SetOrder(0);
    for (Status s = table.GoTop(); s.ok() && !table.Eof(); s = table.Skip(1)) {
        if (table.Deleted()) ++report.deleted;
    }
    table.SetOrder(order);
    for (int t = 1; t <= table.TagCount(); ++t) {
        report.tags.emplace_back(table.TagName(t), table.TagKeyCount(t));
    }
    size_t tag_problems = 0;
    report.problems = CheckTable(table, &tag_problems);
    report.only_tags = !report.problems.empty() && tag_problems == report.problems.size();
    return report;
}

// Each table is opened on its own, and its errors are gathered into the report's repairs instead
// of reaching on_error. Since OpenStoreTable may rebuild tags, checking can rewrite an index. A
// table that does not open is reported under its canonical name with the open error.
std::vector<TableReport> CheckStore(const StoreContext& ctx) {
    std::vector<TableReport> reports;
    for (TableKind kind : {TableKind::kMain, TableKind::kImg, TableKind::kBlackList}) {
        Table table(ctx.fs);
        StoreContext quiet = ctx;
        std::vector<std::string> errors;
        quiet.on_error = [&errors](const Status& s) { errors.push_back(s.message()); };
        Status s = OpenStoreTable(quiet, kind, table);
        TableReport report;
        if (s.ok()) {
            report = ReportTable(table);
        } else {
            report.file = CanonicalName(DbfOf(kind));
            report.problems.push_back(s.message());
        }
        report.repairs = std::move(errors);
        table.Close();
        reports.push_back(std::move(report));
    }
    return reports;
}

}  // namespace quillop::store
