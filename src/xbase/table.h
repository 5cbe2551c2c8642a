// One table of the store: a DBF file with its memo file ("smt") and its
// compound index file ("nsx"). The table is a cursor: it has one current
// record, read and changed through its fields (numbered from 1), and walks
// the records in the order of its active tag or in record order.
// dbf_header.h gives the file's layout; table_maintenance.h copies, packs
// and checks a table.
//
// A committed record is written to its file at once. Tags live in memory
// while the table is open and are written back by Close; an index file left
// by a process that died while changing the table is reported as unreadable
// at the next Open, so that the caller rebuilds it.
//
// Not thread-safe: one thread owns a Table.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "xbase/file_system.h"
#include "base/status.h"
#include "xbase/expression.h"
#include "xbase/keys.h"
#include "xbase/memo.h"

namespace quillop::xbase {

struct FieldDef {
    std::string name;  // at most 10 bytes
    char type = 'C';   // C, N, M or L
    int width = 1;
    int decimals = 0;
};

enum class Access { kShared, kExclusive };

struct TagSpec {
    std::string name;       // at most 10 bytes
    std::string key;        // a text expression of fixed width
    std::string condition;  // empty: every record
};

enum class IndexState {
    kNone,        // the table is not open
    kLoaded,      // the index file was read
    kMissing,     // there is no index file: the table has no tags
    kUnreadable,  // the index file is damaged or stale: the table has no tags
};

// Companion file names of a table: same base name, extensions "smt" and
// "nsx" (found without regard to case).
std::string MemoPathFor(FileSystem& fs, const std::string& dbf_path);
std::string IndexPathFor(FileSystem& fs, const std::string& dbf_path);

class Table : private ExpressionSchema {
public:
    using ErrorHandler = std::function<void(const Status&)>;
    // Called with work done and work in all during IndexTag and the
    // maintenance of table_maintenance.h.
    using ProgressHandler = std::function<void(uint64_t done, uint64_t total)>;

    explicit Table(FileSystem* fs = DefaultFileSystem());
    ~Table() override;
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;

    // Creates a new empty table (and its memo file when a field is a memo),
    // replacing any file of that name. It has no index file.
    static Status Create(FileSystem& fs, const std::string& dbf_path,
                         const std::vector<FieldDef>& fields);

    // Exclusive opening fails while any other opening exists; shared
    // openings coexist, but only one of them may write (kErrLocked).
    Status Open(const std::string& dbf_path, Access access);
    // Commits, writes the tags back, flushes to disk and closes.
    Status Close();
    bool is_open() const { return dbf_ != nullptr; }
    const std::string& path() const { return path_; }
    IndexState index_state() const { return index_state_; }
    // Writes what the kernel holds of the table to the disk.
    Status Flush();

    void SetErrorHandler(ErrorHandler handler) { on_error_ = std::move(handler); }
    void SetProgressHandler(ProgressHandler handler) { on_progress_ = std::move(handler); }

    // Fields, numbered from 1.
    int FieldCount() const { return static_cast<int>(fields_.size()); }
    const FieldDef& FieldAt(int pos) const { return fields_[static_cast<size_t>(pos - 1)]; }
    // 0 when there is no such field (names compare without regard to case).
    int FieldPos(std::string_view name) const;

    // Positioning. Record 0 is "no record": the state at the end.
    uint32_t RecCount() const { return count_ + (appending_ ? 1 : 0); }
    uint32_t RecNo() const { return recno_; }
    bool Eof() const { return recno_ == 0; }
    bool Bof() const { return bof_; }
    Status Go(uint32_t recno);
    Status GoTop();
    Status GoBottom();
    Status Skip(int64_t n = 1);
    // 0 is record order; tags are numbered from 1 in creation order.
    Status SetOrder(int tag);  // also lifts the scope
    // Limits the walk of the active tag to the entries whose key, compared
    // over the length of each bound, lies between `top` and `bottom`
    // (inclusive; an empty bound is open). Entries outside are passed over
    // without reading their records.
    void SetScope(std::string top, std::string bottom);
    int IndexOrd() const { return order_; }
    // Where the table stands: its record, its tag and the tag's scope.
    // Code that moves a table while another part walks it (an observer of
    // changes) takes the place first and puts it back after.
    struct Place {
        uint32_t recno = 0;  // 0: at the end
        bool bof = false;
        int order = 0;
        std::string scope_top, scope_bottom;
    };
    Place Tell() const { return {recno_, bof_, order_, scope_top_, scope_bottom_}; }
    void Restore(const Place& place);
    // Positions on the first key of the active tag that begins with `key`
    // (and passes the query); at the end when there is none.
    Result<bool> Seek(std::string_view key);
    // Seek's answer, with a failure (a record that cannot be written, an
    // unreadable one) taken as "not found": loops that look for a free code
    // or walk what a key begins with then end.
    bool SeekFound(std::string_view key) {
        auto found = Seek(key);
        return found.ok() && *found;
    }

    // The current record. Changes stay in the record buffer until Commit or
    // until the table moves to another record.
    Status AppendBlank();
    Status Commit();
    // Takes the writer lock now, before the first write, when no other
    // opening holds it; false (and nothing reported) when one does. Records
    // are then read from the file once and kept.
    bool LockForWriting();
    Status Delete();   // marks the record deleted and commits
    Status Recall();   // removes the mark and commits
    bool Deleted() const;

    std::string GetString(int pos) const;      // padded
    std::string GetTrimString(int pos) const;  // right-trimmed
    int64_t GetLong(int pos) const;
    double GetDouble(int pos) const;
    bool GetLogical(int pos) const;
    char GetByte(int pos) const;
    Result<std::string> GetMemo(int pos);
    bool IsEmpty(int pos) const;

    // A text longer than its field is cut at a character boundary; a number
    // that does not fit its field is refused (kErrFieldValue).
    Status ReplaceString(int pos, std::string_view value);
    Status ReplaceDouble(int pos, double value);
    Status ReplaceLong(int pos, int64_t value);
    Status ReplaceLogical(int pos, bool value);
    Status ReplaceMemo(int pos, std::string_view value);  // empty empties it

    // Tags. Creating a tag of an existing name replaces it.
    Status IndexTag(const std::string& name, const std::string& key,
                    const std::string& condition);
    // Builds several tags in one pass over the records.
    Status IndexTags(const std::vector<TagSpec>& specs);
    int TagCount() const { return static_cast<int>(tags_.size()); }
    std::string TagName(int tag) const;
    std::string TagKey(int tag) const;
    std::string TagCondition(int tag) const;
    size_t TagKeyCount(int tag) const;
    int FindTag(std::string_view name) const;  // 0 when none
    // The key of the current record in `tag`.
    Result<std::string> KeyOf(int tag);

    // A filter over every walk (GoTop, Skip, Seek); empty clears it.
    Status Query(std::string_view expression);
    Result<uint64_t> QueryRecCount();
    Result<bool> EvalLogical(std::string_view expression);

    // Bytes the tags hold in memory.
    size_t IndexMemoryBytes() const;

private:
    friend class TableMaintenance;  // table_maintenance.h: copy, pack, check
    struct Tag;
    class RecordContext;

    FieldInfo FindField(std::string_view name) const override;
    Status Fail(Status s) const;
    Status RequireOpen() const;
    // `expression` parsed as a logical expression whose tags all exist
    // (`not_logical` is the error when it is of another type).
    Result<std::unique_ptr<Expression>> ParseLogical(std::string_view expression, const char* not_logical);
    Status EnsureWriter();
    Status TakeWriterLock();
    Status ReadRecord(uint32_t recno, std::string& out) const;
    Status LoadCurrent(uint32_t recno);
    void BecomeCurrent(uint32_t recno, const std::string& record);
    Status WriteHeaderCount();
    Status LoadIndexFile();
    Status WriteIndexFile();
    Status RebuildTags(const std::vector<Tag*>& tags);
    Status ScanRecords(const std::function<Status(uint32_t, const char*)>& fn);
    bool PassesFilter(const std::string& record, uint32_t recno) const;
    void KeyFor(const Tag& tag, const std::string& record, uint32_t recno, std::string& out) const;
    bool InTag(const Tag& tag, const std::string& record, uint32_t recno) const;
    bool TagReadsChange(const Tag& tag) const;
    Status MoveToTagPos(KeyList::Pos pos, int direction);
    Status WalkRecordOrder(uint32_t from, int direction);
    void Progress(uint64_t done, uint64_t total) const;
    std::string_view FieldBytes(int pos) const;
    void ResetCursor();

    FileSystem* fs_;
    std::string path_;
    std::string memo_path_;
    std::string index_path_;
    std::unique_ptr<File> dbf_;
    std::unique_ptr<File> index_file_;  // held open to mark it dirty
    MemoFile memo_;
    Access access_ = Access::kShared;
    bool writer_ = false;
    bool index_marked_dirty_ = false;
    bool tags_changed_ = false;
    IndexState index_state_ = IndexState::kNone;

    std::vector<FieldDef> fields_;
    std::vector<uint32_t> offsets_;  // byte offset of each field in a record
    uint32_t header_size_ = 0;
    uint32_t record_size_ = 0;
    uint32_t count_ = 0;
    bool header_stale_ = false;  // count_ is ahead of the header on disk
    uint64_t appended_bytes_ = 0;  // since the kernel was last asked to write out
    static constexpr uint64_t kWritebackBytes = 32u << 20;
    unsigned char version_ = 0;

    uint32_t recno_ = 0;
    bool bof_ = false;
    bool appending_ = false;  // the current record is new and not yet written
    bool dirty_ = false;
    std::string record_;      // the current record as changed
    std::string original_;    // the current record as it is in the file

    // Records read or written while this opening holds the writer lock:
    // nobody else can change them then, so reading one again costs no
    // system call. One slot per record number modulo the slot count.
    struct CachedRecord {
        uint32_t recno = 0;
        std::string bytes;
    };
    static constexpr size_t kCacheSlots = 4096;
    mutable std::vector<CachedRecord> cache_;
    void Remember(uint32_t recno, const std::string& bytes) const;

    int order_ = 0;
    std::string scope_top_, scope_bottom_;
    std::vector<std::unique_ptr<Tag>> tags_;
    std::unique_ptr<Expression> filter_;

    ErrorHandler on_error_;
    ProgressHandler on_progress_;
};

// Puts a table back where it stood (record, tag, scope) when it goes out
// of scope: for code that walks a table another part is positioned on.
class KeepPlace {
public:
    explicit KeepPlace(Table& table) : table_(table), place_(table.Tell()) {}
    ~KeepPlace() { table_.Restore(place_); }
    KeepPlace(const KeepPlace&) = delete;
    KeepPlace& operator=(const KeepPlace&) = delete;

private:
    Table& table_;
    Table::Place place_;
};

}  // namespace quillop::xbase
