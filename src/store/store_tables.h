// The three tables of the store (MAIN, IMG and BLACKLST): their record
// layouts and index tags, the store file names, creation of missing tables
// and indexes, verification after an abnormal end, address look-up and the
// agent filter expressions.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "xbase/file_system.h"
#include "base/progress.h"
#include "base/status.h"
#include "xbase/table.h"

namespace quillop::store {

// Every file of the store, looked up without regard to case and written
// with the spelling given here.
enum class StoreFile {
    kMainDbf, kMainSmt, kMainNsx,
    kImgDbf, kImgSmt, kImgNsx,
    kBlackListDbf, kBlackListNsx,
    kOldMainDbf, kOldMainSmt, kOldMainNsx,
    kOldImgDbf, kOldImgSmt, kOldImgNsx,
};
const char* CanonicalName(StoreFile file);
// The path of an existing file of any spelling, else the canonical path.
std::string StorePath(xbase::FileSystem& fs, const std::string& data_dir, StoreFile file);

// Field positions of MAIN (and IMG for 1 to 22).
namespace fld {
constexpr int kName = 1, kURL = 2, kDLastModif = 3, kDDwnLoaded = 4, kDBfrLstMod = 5,
              kDVerified = 6, kDBVerified = 7, kDNextVerif = 8, kSize = 9, kBeforeSize = 10,
              kEtag = 11, kContType = 12, kStatNumber = 13, kStatus = 14, kSvFileName = 15,
              kActive = 16, kVersions = 17, kFrequency = 18, kPath = 19, kURL2 = 20,
              kReLocation = 21, kMessages = 22, kNotes = 23, kChildsPath = 24, kIsFile = 25,
              kDnLdDepth = 26, kDnLdStart = 27;
// IMG only.
constexpr int kParChged = 23, kOnlyIfPar = 24;
// BLACKLST.
constexpr int kBlUrl = 1, kBlOpt = 2;
}  // namespace fld

// Tag numbers (creation order).
namespace tag {
constexpr int kNop = 1, kActive = 2, kNextVerify = 3, kURL = 4, kSvFileName = 5, kAgent = 6,
              kName = 7, kPath = 8;
constexpr int kBlUrlI = 1, kBlUrlActive = 2;
}  // namespace tag

constexpr double kNeverDue = 99999;
constexpr double kPostponed = 90000;

enum class TableKind { kMain, kImg, kBlackList };

std::vector<xbase::FieldDef> TableFields(TableKind kind);

struct TagDef {
    const char* name;
    const char* key;
    const char* condition;
};
const std::vector<TagDef>& TableTags(TableKind kind);

// The table class of MAIN and IMG (and their "O" copies).
class FerrixTable : public xbase::Table {
public:
    using xbase::Table::Table;

    // Positions the table on the record of `address` (letter case, a
    // fragment and one trailing separator do not count). Leaves the table
    // wherever the search ended when the address is unknown.
    bool FindURL(std::string_view address);
    // Positions on record n, trying once more after a failure.
    bool GoToRecord(uint32_t recno);
};

// Where the store lives and who hears of engine errors.
struct StoreContext {
    xbase::FileSystem* fs = xbase::DefaultFileSystem();
    std::string data_dir;
    // Receives every engine error of the tables opened here.
    xbase::Table::ErrorHandler on_error;
    ProgressReporter* progress = nullptr;  // may be null
};

// Creates MAIN, IMG and BLACKLST where missing. MAIN gets its root record.
// A table that cannot be created is left missing (the next start tries
// again); the answer tells what failed.
Status CreateMissingTables(const StoreContext& ctx);

// Creates the tags of every table whose index file is missing.
Status BuildMissingIndexes(const StoreContext& ctx);

// Copies MAIN and IMG through their "O" names, dropping records whose
// IsFile or Active fields are damaged. Records marked deleted (the recycle
// bin) are kept with their mark. The
// new tables have no index file. False when MAIN is missing, or when the
// copy could not be made (the tables are then put back as they were).
bool VerifyStore(const StoreContext& ctx);

// Opens a table of the store. A damaged or stale index file is deleted and
// the tags are built again.
Status OpenStoreTable(const StoreContext& ctx, TableKind kind, xbase::Table& table,
                      xbase::Access access = xbase::Access::kShared);

struct AgentState {
    std::string code;  // 3 letters
    bool open = false;
};
// The filter expressions selecting the elements of the open agents: the
// first for MAIN, the second for IMG.
std::pair<std::string, std::string> AgentFilters(const std::vector<AgentState>& agents);

}  // namespace quillop::store

namespace quillop::store {

// The three tables of an open store.
struct StoreTables {
    FerrixTable main;
    FerrixTable img;
    xbase::Table blacklist;
    Status Close();
};

// Creates what is missing (tables, indexes), then opens the three tables.
Status OpenStore(const StoreContext& ctx, StoreTables& tables);

struct TableReport {
    std::string file;
    uint32_t records = 0;
    uint32_t deleted = 0;
    std::vector<std::pair<std::string, size_t>> tags;  // name, key count
    std::vector<std::string> problems;  // damage that remains
    std::vector<std::string> repairs;   // damage found and mended (indexes rebuilt)
    bool only_tags = false;             // every problem is a tag that does not match
};
// Checks the records, memos and tags of an open table.
TableReport ReportTable(xbase::Table& table);
// Opens each table and checks its records, memos and tags.
std::vector<TableReport> CheckStore(const StoreContext& ctx);

}  // namespace quillop::store
