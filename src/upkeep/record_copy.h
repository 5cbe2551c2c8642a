// Copying element records from a table of any layout the program has known
// into a table of today's layout, field by field by name, with the
// conversions of older layouts: the 4-character Status of old MAIN tables,
// numeric frequencies, and the link rules kept in InExclStat and
// InExclMask. Packing copies the whole store this way.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/status.h"

namespace quillop::xbase {
class Table;
}

namespace quillop::upkeep {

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

}  // namespace quillop::upkeep
