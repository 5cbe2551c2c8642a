// The layout of a table file, read and written by Table and the
// maintenance routines (internal to xbase).
//
// A table file holds a 32-byte header (version byte, date of last change,
// record count, header size, record size; numbers little-endian), one
// 32-byte descriptor per field (name, type, width, decimals) closed by 0x0D,
// then the records, each a deletion mark (' ' or '*') followed by the
// fields' bytes, and an end-of-file byte 0x1A. A memo field holds, right
// aligned in 10 bytes, the number of its block in the memo file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/status.h"
#include "xbase/file_system.h"
#include "xbase/table.h"

namespace quillop::xbase::dbf {

constexpr unsigned char kVersionNoMemo = 0x03;
constexpr unsigned char kVersionMemo = 0xF5;
constexpr char kEndOfFile = 0x1A;
constexpr int kMemoWidth = 10;
constexpr uint32_t kMaxFields = 255;

void Put16(unsigned char* p, uint32_t v);
void Put32(unsigned char* p, uint32_t v);
uint32_t Get16(const unsigned char* p);
uint32_t Get32(const unsigned char* p);

// `path` with its extension (if any) replaced by `ext` (".smt").
std::string ReplaceExtension(const std::string& path, const std::string& ext);

// kErrBadDefinition when the fields cannot make a table: 1 to 255 fields,
// names of 1 to 10 bytes, types C N M L, memo fields 10 wide, logical 1,
// records of at most 65,535 bytes.
Status ValidateFields(const std::vector<FieldDef>& fields);

// The header and field list of a new empty table of `fields` (already
// validated), dated today, followed by the end-of-file byte.
std::vector<unsigned char> NewHeader(const std::vector<FieldDef>& fields);

// What a table file's header says: the records' layout and count.
struct Layout {
    unsigned char version = 0;
    uint32_t count = 0, header_size = 0, record_size = 0;
    std::vector<FieldDef> fields;
    std::vector<uint32_t> offsets;  // of each field in the record
    bool has_memo = false;
};

// Reads and checks the header and field list of `file` (`size` bytes);
// kErrBadHeader, with `path` and a reason in the user's language, when
// they do not describe a table of this program.
Result<Layout> ReadLayout(File& file, uint64_t size, const std::string& path);

// The records a table file holds: the header's count, or more when records
// were committed after the header was last written (the count in the header
// is brought up to date when the table is flushed or closed), or fewer when
// the file was cut short.
uint32_t RecordsOnDisk(File& file, uint64_t size, uint32_t header_size, uint32_t record_size,
                       uint32_t header_count);

// The memo block a record's memo field at byte `offset` refers to; 0 when
// blank or not a number.
uint32_t MemoBlockAt(const std::string& record, size_t offset);

}  // namespace quillop::xbase::dbf
