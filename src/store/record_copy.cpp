/*
 * Rebuilds the MAIN and IMG tables of the store in the current field layout by copying their
 * records out of older tables. CopyStoreTables renames the live DBF and SMT files aside as
 * O-files, has fresh tables created, and runs CopyTable on each. CopyTable reads the source layout
 * once with LayoutOf and passes each record to CopyMainRecord or CopyImgRecord. Those work through
 * Fields, which looks every field up by name in both tables, so a field the target lacks is not
 * written and one the source lacks reads as empty or zero. On any error the O-files are renamed
 * back; on success they become the OLD files.
 */
#include "store/record_copy.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "base/text.h"
#include "store/address_codec.h"
#include "store/element.h"
#include "store/store_tables.h"
#include "xbase/table.h"
#include "base/translate.h"

namespace quillop::store {

using xbase::FileSystem;
using xbase::FindCaseless;
using xbase::JoinPath;

namespace {

// Reads and writes fields by name; a field the source lacks reads empty.
class Fields {
public:
    // Both tables are held by reference and must outlive this object; a field position above zero
    // means the field exists, and every reader and writer here treats zero or less as absent.
    Fields(xbase::Table& from, xbase::Table& to) : from_(from), to_(to) {}
    bool Has(std::string_view name) const { return from_.FieldPos(name) > 0; }
    std::string Text(std::string_view name) const {
        const int p = from_.FieldPos(name);
        // Text gives the trimmed value for comparisons; Raw keeps the stored padding, and CopyText
        // uses it so the target gets the value as stored.
        return p > 0 ? from_.GetTrimString(p) : std::string();
    }
    std::string Raw(std::string_view name) const {
        const int p = from_.FieldPos(name);
        return p > 0 ? from_.GetString(p) : std::string();
    }
    double Number(std::string_view name) const {
        const int p = from_.FieldPos(name);
        return p > 0 ? from_.GetDouble(p) : 0.0;
    }
    std::string Memo(std::string_view name) const {
        const int p = from_.FieldPos(name);
        if (p <= 0) return {};
        // A memo that fails to read gives an empty string, the same as a missing field.
        auto m = from_.GetMemo(p);
        return m.ok() ? *m : std::string();
    }
    bool Logical(std::string_view name) const {
        const int p = from_.FieldPos(name);
        return p > 0 && from_.GetLogical(p);
    }
    void Put(std::string_view name, std::string_view value) {
        const int p = to_.FieldPos(name);
        // Empty values are never written, so the field of the freshly appended blank row stays as
        // it was.
        if (p > 0 && !value.empty()) Keep(to_.ReplaceString(p, value));
    }
    void PutNumber(std::string_view name, double value) {
        const int p = to_.FieldPos(name);
        // Numbers are written even when zero, so a number field the source lacks is stored as 0.
        if (p > 0) Keep(to_.ReplaceDouble(p, value));
    }
    void PutMemo(std::string_view name, std::string_view value) {
        const int p = to_.FieldPos(name);
        if (p > 0 && !value.empty()) Keep(to_.ReplaceMemo(p, value));
    }
    void PutLogical(std::string_view name, bool value) {
        const int p = to_.FieldPos(name);
        if (p > 0) Keep(to_.ReplaceLogical(p, value));
    }
    void CopyText(std::string_view name) { Put(name, Raw(name)); }
    void CopyNumber(std::string_view name) { PutNumber(name, Number(name)); }
    const Status& status() const { return status_; }

private:
    // Only the first error is remembered, and later puts still run; callers check status() once
    // after all writes.
    void Keep(const Status& s) {
        if (status_.ok() && !s.ok()) status_ = s;
    }
    xbase::Table& from_;
    xbase::Table& to_;
    Status status_;
};

// The address is kept in two parts, the URL field holding the start and the URL2 memo the rest;
// they are joined before decoding.
std::string ReadAddress(const Fields& f) {
    const std::string url = f.Text("URL");
    const std::string rest = f.Memo("URL2");
    return DecodeURL(rest.empty() ? url : url + rest);
}

void PutAddress(Fields& f, const std::string& address) {
    // SplitAddress decides where the text breaks between the URL field and the URL2 memo;
    // ReadAddress joins the two again.
    auto [first, rest] = store::SplitAddress(address);
    f.Put("URL", first);
    f.PutMemo("URL2", rest);
}

// A relocation is kept when it is a web, FTP or file address.
void CopyRelocation(const Fields& from, Fields& to) {
    const std::string location = from.Memo("ReLocation");
    const std::string lower = Lower(location.substr(0, 7));
    if (StartsWith(lower, "ftp://") || StartsWith(lower, "http") || StartsWith(lower, "file")) {
        to.PutMemo("ReLocation", DecodeURL(location));
    }
}

void CopyMessages(const Fields& from, Fields& to, bool keep) {
    if (!keep) return;
    const std::string messages = from.Memo("Messages");
    // Only messages starting with "<br" or "<font" are carried over; any other text is dropped,
    // and nothing is copied when `keep` is false.
    if (StartsWith(messages, "<br") || StartsWith(messages, "<font")) to.PutMemo("Messages", messages);
}

double NextCheck(double old) {
    // An old -99999 becomes kNeverDue and any other negative value becomes 10; zero and positive
    // values are kept as they are.
    if (old == -99999) return store::kNeverDue;
    return old < 0 ? 10 : old;
}

std::string Frequency(const Fields& f, const SourceLayout& layout, const CopyRules& rules) {
    // A numeric Frequency column is converted with the copy rules' delay between downloads; a text
    // column already holds a code and is copied trimmed.
    if (layout.numeric_frequency) return ConvertOldFrequency(f.Number("Frequency"), rules.delay_between_downloads);
    return f.Text("Frequency");
}

std::string ConvertedLinkRules(const Fields& f, const SourceLayout& layout) {
    std::string start = f.Memo("DnLdStart");
    // With both InExclStat and InExclMask the mask is appended as one more pair: separator, then
    // "E" when InExclStat is "y" and "I" otherwise, then the mask. For start "x" with stat "y" and
    // mask "*.gif" the result is "x", the separator, "E*.gif". A blank mask leaves the start text
    // unchanged.
    if (layout.has_inexcl_stat && layout.has_inexcl_mask) {
        const std::string mask(Trim(f.Text("InExclMask")));
        if (mask.empty()) return start;
        return start + store::kPairSeparator + (f.Text("InExclStat") == "y" ? "E" : "I") + mask;
    }
    // The old separator "°", written by older programs in Windows-1252 or
    // already as UTF-8.
    const std::string degree = "\xB0";
    // Erasing the 0xC2 lead byte turns each UTF-8 "°" into the single-byte form, so both spellings
    // are handled alike below.
    for (size_t at; (at = start.find("\xC2\xB0")) != std::string::npos;) start.erase(at, 1);
    if (layout.has_inexcl_stat) {
        std::string s(Trim(start));
        // A text of seven characters or fewer gives no link rules at all.
        if (s.size() <= 7) return {};
        // Doubled separators collapse to one and a trailing one is dropped before the letter is
        // inserted.
        for (size_t at; (at = s.find(degree + degree)) != std::string::npos;) s.erase(at, degree.size());
        if (EndsWith(s, degree)) s.resize(s.size() - degree.size());
        const std::string head = Lower(s.substr(0, 7));
        if (head == "http://" || head == "file://") s.erase(0, 7);
        const size_t first = s.find(degree);
        if (first != std::string::npos) s.insert(first + degree.size(), f.Text("InExclStat") == "y" ? "I" : "E");
        start = s;
    }
    // Finally every remaining "°" becomes kPairSeparator; the mask branch above returns before
    // this step.
    for (size_t at; (at = start.find(degree)) != std::string::npos;) start.replace(at, degree.size(), 1, store::kPairSeparator);
    return start;
}

}  // namespace

// StatusBits gives the old status as a bit word; the result sets fixed bits and moves chosen old
// bits to new places. For IMG only bits 0, 6 and 7 are set and old bits 1 and 5 go to bits 1 and
// 2, so an old word of 34 (bits 1 and 5) gives 1 + 64 + 128 + 2 + 4 = 199.
uint32_t ConvertOldStatus(std::string_view old_status, bool img) {
    const uint32_t w = store::StatusBits(old_status);
    auto old = [w](int k) { return (w >> k) & 1u; };
    uint32_t b = 0;
    auto set = [&b](int bit, uint32_t v) { b |= (v & 1u) << bit; };
    if (img) {
        for (int k : {0, 6, 7}) set(k, 1);
        set(1, old(1));
        set(2, old(5));
        return b;
    }
    for (int k : {0, 6, 7, 8, 16, 24, 29, 31}) set(k, 1);
    // Each pair is {new bit, old bit}: {2, 5} copies old bit 5 to new bit 2. Old bit 15 feeds both
    // new bits 20 and 30, so those two always agree.
    const std::pair<int, int> copied[] = {{1, 1},   {2, 5},   {9, 6},   {10, 7},  {11, 17}, {12, 0},
                                          {13, 2},  {14, 4},  {17, 8},  {18, 9},  {19, 14}, {20, 15},
                                          {21, 16}, {22, 18}, {23, 19}, {25, 10}, {26, 11}, {27, 12},
                                          {30, 15}};
    for (const auto& [to, from] : copied) set(to, old(from));
    return b;
}

std::string ConvertOldFrequency(double old, double delay) {
    char code[32];
    // -1 and -3 map to the codes "A" and "B". Zero builds a code from `delay`, in days, using the
    // first unit whose count is at most 99: minutes, hours, days, then 30-day months. A delay of
    // 0.05 gives 72 minutes, "n72n72"; 0.5 gives 720 minutes, too many, so 12 hours, "h12h12".
    if (old == -1) return "A";
    if (old == -3) return "B";
    if (old == 0) {
        if (delay * 1440 <= 99) {
            std::snprintf(code, sizeof code, "n%2.0fn%2.0f", delay * 1440, delay * 1440);
        } else if (delay * 24 <= 99) {
            std::snprintf(code, sizeof code, "h%2.0fh%2.0f", delay * 24, delay * 24);
        } else if (delay <= 99) {
            std::snprintf(code, sizeof code, "d%2.0fd%2.0f", delay, delay);
        } else {
            std::snprintf(code, sizeof code, "m%2.0fm%2.0f", delay / 30, delay / 30);
        }
        return code;
    }
    // Any other value is read as days before the point and a hundredths part after it, at least 1:
    // 2.25 gives "d 2d25" and 3.0 gives "d 3d 1", %2 padding single digits with a space.
    const double whole = std::floor(old);
    std::snprintf(code, sizeof code, "d%2dd%2.0f", static_cast<int>(whole), std::max(1.0, 100 * (old - whole)));
    return code;
}

SourceLayout LayoutOf(const xbase::Table& table) {
    SourceLayout l;
    const int status = table.FieldPos("Status");
    // The old layout is detected from field shapes alone: a Status field four characters wide
    // means old status bits, and a numeric ('N') Frequency field means a number to convert.
    l.old_status = status > 0 && table.FieldAt(status).width == 4;
    const int frequency = table.FieldPos("Frequency");
    l.numeric_frequency = frequency > 0 && table.FieldAt(frequency).type == 'N';
    l.has_inexcl_stat = table.FieldPos("InExclStat") > 0;
    l.has_inexcl_mask = table.FieldPos("InExclMask") > 0;
    return l;
}

Result<bool> CopyMainRecord(xbase::Table& from, const SourceLayout& layout, xbase::Table& to,
                            const CopyRules& rules) {
    // Deleted source rows are skipped and reported as false, so the caller does not count them.
    if (from.Deleted()) return false;
    Fields f(from, to);
    if (f.Text("Path").empty() && f.Text("ChildsPath").empty()) return false;  // the old root
    // The target row is appended before any field is written; every put below fills this row, and
    // Commit stores it.
    Status s = to.AppendBlank();
    if (!s.ok()) return s;
    f.CopyText("Name");
    const std::string is_file = f.Text("IsFile");
    f.Put("IsFile", is_file);
    // Only records whose IsFile is not "F" carry an address, dates, sizes, relocation and
    // messages; an "F" record keeps just the shared fields.
    const bool document = is_file != "F";
    if (document) {
        PutAddress(f, ReadAddress(f));
        for (const char* n : {"DLastModif", "DDwnLoaded", "DBfrLstMod", "DVerified", "DBVerified", "Size",
                              "BeforeSize", "StatNumber"}) {
            f.CopyNumber(n);
        }
        f.CopyText("Etag");
        f.CopyText("ContType");
        // The same Fields reads from the source and writes to the target, so it serves as both
        // arguments.
        CopyRelocation(f, f);
        CopyMessages(f, f, rules.keep_messages_main);
    }
    // The next check date goes through NextCheck for every record, "F" records included.
    f.PutNumber("DNextVerif", NextCheck(f.Number("DNextVerif")));
    // The target's width is passed so the rebuilt status text fits the current Status field; a
    // status already in the current layout is copied as stored.
    const int width = to.FieldAt(to.FieldPos("Status")).width;
    f.Put("Status", layout.old_status ? store::StatusField(ConvertOldStatus(f.Raw("Status"), false), width)
                                      : f.Raw("Status"));
    f.CopyText("SvFileName");
    f.CopyText("Active");
    f.CopyNumber("Versions");
    f.Put("Frequency", Frequency(f, layout, rules));
    f.CopyText("Path");
    f.CopyText("ChildsPath");
    f.CopyNumber("DnLdDepth");
    f.PutMemo("DnLdStart", ConvertedLinkRules(f, layout));
    f.PutMemo("Notes", f.Memo("Notes"));
    // Field write errors are checked before Commit, so a row with a failed write is not committed.
    if (!f.status().ok()) return f.status();
    s = to.Commit();
    if (!s.ok()) return s;
    return true;
}

Result<bool> CopyImgRecord(xbase::Table& from, const SourceLayout& layout, xbase::Table& to,
                           const CopyRules& rules) {
    if (from.Deleted()) return false;
    Fields f(from, to);
    Status s = to.AppendBlank();
    if (!s.ok()) return s;
    f.CopyText("Name");
    // Unlike MAIN, every IMG row that is not deleted is copied, with its address and dates,
    // whatever its paths hold.
    PutAddress(f, ReadAddress(f));
    for (const char* n : {"DLastModif", "DDwnLoaded", "DBfrLstMod", "DVerified", "DBVerified", "Size", "BeforeSize",
                          "StatNumber"}) {
        f.CopyNumber(n);
    }
    const double next = f.Number("DNextVerif");
    // Here any negative next check, -99999 included, becomes 10.
    f.PutNumber("DNextVerif", next < 0 ? 10 : next);
    f.CopyText("Etag");
    f.CopyText("ContType");
    const int width = to.FieldAt(to.FieldPos("Status")).width;
    // Only the first character of an old IMG status is converted, with the IMG bit map.
    f.Put("Status", layout.old_status ? store::StatusField(ConvertOldStatus(f.Raw("Status").substr(0, 1), true), width)
                                      : f.Raw("Status"));
    f.CopyText("SvFileName");
    f.CopyText("Active");
    f.CopyNumber("Versions");
    f.Put("Frequency", Frequency(f, layout, rules));
    f.CopyText("Path");
    // The two flags read false when the source lacks them and are always written.
    f.PutLogical("ParChged", f.Logical("ParChged"));
    f.PutLogical("OnlyIfPar", f.Logical("OnlyIfPar"));
    CopyRelocation(f, f);
    CopyMessages(f, f, rules.keep_messages_img);
    if (!f.status().ok()) return f.status();
    s = to.Commit();
    if (!s.ok()) return s;
    return true;
}

bool HasCurrentLayout(const xbase::Table& table, TableKind kind) {
    // The table is current only when its fields match TableFields(kind) one by one: same count,
    // names equal ignoring case, same type and same width.
    const std::vector<xbase::FieldDef> today = TableFields(kind);
    if (table.FieldCount() != static_cast<int>(today.size())) return false;
    for (int pos = 1; pos <= table.FieldCount(); ++pos) {
        const xbase::FieldDef& have = table.FieldAt(pos);
        // Table field positions start at 1, hence `pos - 1` into the vector.
        const xbase::FieldDef& want = today[static_cast<size_t>(pos - 1)];
        if (!EqualsNoCase(have.name, want.name) || have.type != want.type || have.width != want.width) return false;
    }
    return true;
}

bool StoreHasOlderLayout(const StoreContext& ctx) {
    FileSystem& fs = *ctx.fs;
    // A table that is missing or cannot be opened shared is skipped, so a folder without tables
    // reads as current; the answer is true as soon as one opened table differs.
    for (auto [file, kind] : {std::pair{StoreFile::kMainDbf, TableKind::kMain}, std::pair{StoreFile::kImgDbf, TableKind::kImg}}) {
        const std::string path = StorePath(fs, ctx.data_dir, file);
        if (!fs.Exists(path)) continue;
        xbase::Table t(&fs);
        if (!t.Open(path, xbase::Access::kShared).ok()) continue;
        const bool current = HasCurrentLayout(t, kind);
        t.Close();
        if (!current) return true;
    }
    return false;
}

namespace {

// Copies `from` (MAIN or IMG of any layout) into the fresh table at `to`.
Status CopyTable(FileSystem& fs, const std::string& from, const std::string& to, bool main, const CopyRules& rules,
                 const CopyProgress& progress, size_t* copied) {
    // Both tables are opened exclusively; when the target cannot be opened the source is closed
    // before returning.
    xbase::Table old(&fs), fresh(&fs);
    Status s = old.Open(from, xbase::Access::kExclusive);
    if (!s.ok()) return s;
    s = fresh.Open(to, xbase::Access::kExclusive);
    if (!s.ok()) {
        old.Close();
        return s;
    }
    const SourceLayout layout = LayoutOf(old);
    // The loop stops at the first failing move, cancel or record copy, with `s` holding that
    // error.
    for (s = old.GoTop(); s.ok() && !old.Eof(); s = old.Skip(1)) {
        // A step callback that returns false cancels the copy with kCancelled.
        if (progress.step && !progress.step()) {
            s = Status::Error(kCancelled, translate("Engine", "cancelled"));
            break;
        }
        auto added = main ? CopyMainRecord(old, layout, fresh, rules) : CopyImgRecord(old, layout, fresh, rules);
        if (!added.ok()) {
            s = added.status();
            break;
        }
        // Only rows reported as added are counted, so deleted rows and MAIN rows with neither path
        // are not.
        if (*added) ++*copied;
    }
    // Both tables are always closed; the loop's error is returned first, then the target's close
    // error, then the source's.
    Status a = fresh.Close();
    Status b = old.Close();
    if (!s.ok()) return s;
    return a.ok() ? b : a;
}

}  // namespace

Result<CopiedRecords> CopyStoreTables(const StoreContext& ctx, const CopyRules& rules, const CopyProgress& progress) {
    FileSystem& fs = *ctx.fs;
    const std::string& dir = ctx.data_dir;
    // `path` asks StorePath for a store file's path, while `named` joins the canonical name to the
    // data folder; renames always write to `named`.
    auto path = [&](StoreFile f) { return StorePath(fs, dir, f); };
    auto named = [&](StoreFile f) { return JoinPath(dir, CanonicalName(f)); };
    auto item = [&](const std::string& text) {
        if (progress.item) progress.item(text);
    };
    // O-files left over before this call are removed so the renames below have a free target.
    for (StoreFile f : {StoreFile::kOldMainDbf, StoreFile::kOldMainSmt, StoreFile::kOldMainNsx, StoreFile::kOldImgDbf,
                        StoreFile::kOldImgSmt, StoreFile::kOldImgNsx}) {
        fs.Remove(path(f));
    }
    const std::pair<StoreFile, StoreFile> renames[] = {{StoreFile::kMainDbf, StoreFile::kOldMainDbf},
                                                       {StoreFile::kMainSmt, StoreFile::kOldMainSmt},
                                                       {StoreFile::kImgDbf, StoreFile::kOldImgDbf},
                                                       {StoreFile::kImgSmt, StoreFile::kOldImgSmt}};
    // put_back removes whatever new tables and indexes exist and renames each O-file that exists
    // back to its live name, so it can run after a failure at any step.
    auto put_back = [&] {
        for (StoreFile f : {StoreFile::kMainDbf, StoreFile::kMainSmt, StoreFile::kImgDbf, StoreFile::kImgSmt,
                            StoreFile::kMainNsx, StoreFile::kImgNsx}) {
            fs.Remove(path(f));
        }
        for (const auto& [live, old] : renames) {
            if (fs.Exists(path(old))) fs.Rename(path(old), named(live));
        }
    };
    // The NSX indexes are removed outright rather than kept as O-files.
    fs.Remove(path(StoreFile::kMainNsx));
    fs.Remove(path(StoreFile::kImgNsx));
    for (const auto& [live, old] : renames) {
        // A live file that is missing is skipped; a failed rename puts back the files already
        // moved.
        if (!fs.Exists(path(live))) continue;
        item(CanonicalName(old));
        Status s = fs.Rename(path(live), named(old));
        if (!s.ok()) {
            put_back();
            return s;
        }
    }
    CopiedRecords copied;
    // CreateMissingTables must produce the live tables that CopyTable opens next, since the old
    // ones were renamed away.
    Status s = CreateMissingTables(ctx);
    if (s.ok()) {
        if (progress.table) progress.table(TableKind::kMain);
        s = CopyTable(fs, path(StoreFile::kOldMainDbf), path(StoreFile::kMainDbf), true, rules, progress, &copied.main);
    }
    // IMG is copied only when an old IMG table was renamed aside.
    if (s.ok() && fs.Exists(path(StoreFile::kOldImgDbf))) {
        if (progress.table) progress.table(TableKind::kImg);
        s = CopyTable(fs, path(StoreFile::kOldImgDbf), path(StoreFile::kImgDbf), false, rules, progress, &copied.img);
    }
    if (!s.ok()) {
        // Nothing is lost: the tables go back as they were.
        put_back();
        return s;
    }
    // Done: the O-files become the OLD files. The first rename ends the
    // O-file set.
    const std::pair<StoreFile, const char*> olds[] = {{StoreFile::kOldMainDbf, "OLDMAIN.DBF"},
                                                      {StoreFile::kOldMainSmt, "OLDMAIN.smt"},
                                                      {StoreFile::kOldImgDbf, "OLDIMG.DBF"},
                                                      {StoreFile::kOldImgSmt, "OLDIMG.smt"}};
    for (const auto& [from, to] : olds) {
        item(to);
        // FindCaseless finds an existing OLD file under any letter case so it is removed first;
        // each O-file is renamed only if it exists, as one for IMG may not.
        const std::string target = FindCaseless(fs, dir, to);
        fs.Remove(target);
        if (fs.Exists(path(from))) fs.Rename(path(from), JoinPath(dir, to));
    }
    return copied;
}

}  // namespace quillop::store
