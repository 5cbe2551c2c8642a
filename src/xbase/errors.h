// Engine error numbers. The table with their meanings is in
// docs/store-format.md; every number but kErrLocked tells the caller that
// the indexes of the table may no longer be trusted.
#pragma once

namespace quillop::xbase {

constexpr int kErrOpen = 1001;         // a file cannot be opened
constexpr int kErrCreate = 1002;       // a file cannot be created
constexpr int kErrRead = 1003;         // a read failed or came short
constexpr int kErrWrite = 1004;        // a write failed (disk full, no rights)
constexpr int kErrNotOpen = 1005;      // the table is not open
constexpr int kErrBadHeader = 1010;    // the DBF header or field list is corrupt
constexpr int kErrBadRecord = 1011;    // a record cannot be read
constexpr int kErrBadMemo = 1020;      // the memo file or a memo block is corrupt
constexpr int kErrBadIndex = 1030;     // the index file is unreadable or stale
constexpr int kErrSyntax = 1040;       // an expression does not parse
constexpr int kErrType = 1041;         // an expression mixes types
constexpr int kErrNoField = 1050;      // no such field
constexpr int kErrNoTag = 1051;        // no such index tag
constexpr int kErrFieldValue = 1052;   // a value does not fit its field
constexpr int kErrRecNo = 1060;        // no such record
constexpr int kErrNeedExclusive = 1080;  // the operation needs exclusive opening
constexpr int kErrBadDefinition = 1090;  // a field definition of a new table is invalid
constexpr int kErrLocked = 1800;       // another opening holds the table

}  // namespace quillop::xbase
