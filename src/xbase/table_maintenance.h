// The maintenance of a table as a whole: copying it, packing it, checking
// it, mending its memo file. Each works on a Table it is given and leaves
// it open where it was open.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/status.h"
#include "xbase/file_system.h"
#include "xbase/table.h"

namespace quillop::xbase {

// Tells CopyTable whether to copy a record, from its number and its bytes
// (the deletion mark first). A record copied keeps its mark.
using CopyFilter = std::function<bool(uint32_t recno, const char* record)>;

// Copies an open table and its memos to a new table at `dbf_path`
// (replacing any): the records `keep` takes, or without one every record
// not marked deleted. The copy has no index file. Reports progress through
// the table's progress handler.
Status CopyTable(Table& table, const std::string& dbf_path, const CopyFilter& keep = nullptr);

// Removes the records marked deleted from a table opened exclusively
// (kErrNeedExclusive otherwise) and rebuilds its tags; the table stays
// open on the packed file with the same active tag. The packed copy is
// built beside the table ("NAME.pack") and renamed over it.
Status PackTable(Table& table);

// Reads every record, memo and tag of an open table; answers the problems
// found (in the user's language). `tag_problems`, when given, counts those
// that are only a tag that does not match the records (building the index
// again mends them).
std::vector<std::string> CheckTable(Table& table, size_t* tag_problems = nullptr);

// Mends a table whose memo file is damaged: the damaged file is kept
// beside it as "NAME.damaged", the memo file gets a sound header over its
// old blocks, and the memo fields whose block no longer holds a memo are
// emptied. The table must be closed. Answers how many records lost a memo.
Result<uint32_t> RebuildMemoFile(FileSystem& fs, const std::string& dbf_path);

}  // namespace quillop::xbase
