// Copying element records from a table of any layout the program has known
// into a table of today's layout, field by field by name, with the
// conversions of older layouts: the 4-character Status of old MAIN tables,
// numeric frequencies, and the link rules kept in InExclStat and
// InExclMask. Packing copies the whole store this way, and so does the
// start-up conversion of a store of an older layout.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "base/status.h"
#include "store/store_tables.h"

namespace quillop::xbase {
class Table;
}

namespace quillop::store {

struct CopyRules {
    bool keep_messages_main = false;  // KeepCommForMain
    bool keep_messages_img = false;   // KeepCommForImg
    double delay_between_downloads = 1.0 / 24;  // days, for old frequency 0
};

// The new Status bits of an old 4-character MAIN Status (or, with `img`,
// of its first character).
uint32_t ConvertOldStatus(std::string_view old_status, bool img);
// The frequency code of an old numeric frequency (days; -1 automatic,
// -3 manual, 0 the default delay).
std::string ConvertOldFrequency(double old, double delay_between_downloads);

// How the source table lays its fields out.
struct SourceLayout {
    bool old_status = false;          // MAIN's Status 4 characters wide
    bool numeric_frequency = false;
    bool has_inexcl_stat = false, has_inexcl_mask = false;
};
SourceLayout LayoutOf(const xbase::Table& table);

// Appends to `to` (MAIN's layout) the current record of `from`, unless it
// is the old root (no Path, no ChildsPath) or marked deleted; answers
// whether a record was appended. Folders and agents get no address;
// documents keep their dates, sizes and type; a relocation is kept when it
// is a web, FTP or file address, messages when the rules say so. A
// negative next check becomes 10 (or 99999 for -99999).
Result<bool> CopyMainRecord(xbase::Table& from, const SourceLayout& layout, xbase::Table& to,
                            const CopyRules& rules);
// The same for IMG.
Result<bool> CopyImgRecord(xbase::Table& from, const SourceLayout& layout, xbase::Table& to,
                           const CopyRules& rules);

// Whether `table` lays its fields out as today's tables of `kind` do
// (names, types and widths, in order).
bool HasCurrentLayout(const xbase::Table& table, TableKind kind);
// Whether MAIN or IMG of the store of `ctx` has an older layout. A table
// that cannot be read counts as current: its opening tells what is wrong.
bool StoreHasOlderLayout(const StoreContext& ctx);

struct CopyProgress {
    std::function<void(TableKind)> table;  // before the copy of each table
    std::function<void(const std::string&)> item;  // the file at work
    std::function<bool()> step;            // at each record read; false stops the copy
};
struct CopiedRecords {
    size_t main = 0, img = 0;
};
// Copies MAIN and IMG of the closed store of `ctx` into fresh tables of
// today's layout through their O-names: MAIN and IMG become OMAIN and
// OIMG, fresh tables take their names, the records are copied (not those
// marked deleted), and the O-files become the OLD files (OLDMAIN.DBF...),
// the store as it was. Every moment is safe: all four O-files at start-up
// mean an unfinished copy, which the start puts back. After a failure or a
// stop (kCancelled) the tables are as they were. The indexes of the new
// tables are built when they are next opened.
Result<CopiedRecords> CopyStoreTables(const StoreContext& ctx, const CopyRules& rules, const CopyProgress& progress);

}  // namespace quillop::store
