/*
 * Table holds one opened dbf file with its memo and index companions, and a cursor: recno_, the
 * bytes being edited in record_, and the last read or committed bytes in original_. Moving,
 * reading and closing first Commit a dirty record, which writes it, updates every tag's KeyList
 * from the old and new bytes, and frees memos it no longer uses. The writer lock is taken on the
 * first change through EnsureWriter, which also marks the index file so a crash leaves the tags
 * known stale. Close writes the tags, stamps the header date and flushes the record count.
 */
#include "xbase/table.h"

#include <algorithm>
#include <cstring>
#include <ctime>

#include "base/text.h"
#include "xbase/errors.h"
#include "xbase/dbf_header.h"
#include "xbase/index_file.h"
#include "xbase/table_tags.h"
#include "base/translate.h"

namespace quillop::xbase {

using namespace dbf;

namespace {

// About 1 MiB of records per read in ScanRecords.
constexpr size_t kScanChunk = 1 << 20;

}  // namespace


// The dbf path with .smt, passed through FindCaseless over its directory and base name;
// IndexPathFor does the same with .nsx.
std::string MemoPathFor(FileSystem& fs, const std::string& dbf_path) {
    std::string p = ReplaceExtension(dbf_path, ".smt");
    return FindCaseless(fs, DirName(p), BaseName(p));
}

std::string IndexPathFor(FileSystem& fs, const std::string& dbf_path) {
    std::string p = ReplaceExtension(dbf_path, ".nsx");
    return FindCaseless(fs, DirName(p), BaseName(p));
}


Table::Table(FileSystem* fs) : fs_(fs) {}

Table::~Table() {
    if (is_open()) Close();
}

// Writes a fresh header for the fields, creates the memo file when any field has type M, and syncs
// the dbf last. On a later error the dbf file has already been written.
Status Table::Create(FileSystem& fs, const std::string& dbf_path,
                     const std::vector<FieldDef>& fields) {
    Status s = ValidateFields(fields);
    if (!s.ok()) return s;
    const bool has_memo = std::any_of(fields.begin(), fields.end(),
                                      [](const FieldDef& f) { return f.type == 'M'; });
    const std::vector<unsigned char> header = NewHeader(fields);
    auto file = fs.Open(dbf_path, OpenMode::kCreate);
    if (!file.ok()) return file.status();
    s = (*file)->WriteAt(0, header.data(), header.size());
    if (!s.ok()) return s;
    std::string memo = ReplaceExtension(dbf_path, ".smt");
    if (has_memo) {
        // Remove a companion of another spelling so only one remains.
        std::string existing = MemoPathFor(fs, dbf_path);
        if (existing != memo) fs.Remove(existing);
        s = MemoFile::Create(fs, memo);
        if (!s.ok()) return s;
    }
    return (*file)->Sync();
}

// Hands every failing status to on_error_ and returns it unchanged, so callers can return
// Fail(...) directly.
Status Table::Fail(Status s) const {
    if (!s.ok() && on_error_) on_error_(s);
    return s;
}

Status Table::RequireOpen() const {
    if (!is_open()) return Fail(Status::Error(kErrNotOpen, "table not open"));
    return Status::Ok();
}

// Positions are 1-based and names match without case; 0 means no such field.
int Table::FieldPos(std::string_view name) const {
    for (size_t i = 0; i < fields_.size(); ++i) {
        if (EqualsNoCase(fields_[i].name, name)) return static_cast<int>(i + 1);
    }
    return 0;
}

FieldInfo Table::FindField(std::string_view name) const {
    FieldInfo info;
    int pos = FieldPos(name);
    if (pos == 0) return info;
    const FieldDef& f = FieldAt(pos);
    info.index = pos - 1;
    info.type = f.type;
    info.width = f.width;
    info.decimals = f.decimals;
    return info;
}

// The layout and memo are read into locals, and members change only once the lock, the layout and
// the memo file have all succeeded, so a failed Open sets none of them.
Status Table::Open(const std::string& dbf_path, Access access) {
    if (is_open()) Close();
    auto opened = fs_->Open(dbf_path, OpenMode::kReadWrite);
    if (!opened.ok()) return Fail(opened.status());
    std::unique_ptr<File> file = std::move(opened).value();
    // The file is opened read-write for both kinds of access; a shared opening still needs the
    // writer lock before any change.
    bool locked = access == Access::kExclusive ? file->TryLockExclusive() : file->TryLockShared();
    if (!locked) {
        return Fail(Status::Error(kErrLocked, Text(translate("Engine", "table in use by another opening: %1"), dbf_path)));
    }

    auto size = file->Size();
    if (!size.ok()) return Fail(size.status());
    auto layout = ReadLayout(*file, *size, dbf_path);
    if (!layout.ok()) return Fail(layout.status());
    std::vector<FieldDef> fields = std::move(layout->fields);
    std::vector<uint32_t> offsets = std::move(layout->offsets);
    const unsigned char version = layout->version;
    const uint32_t header_size = layout->header_size, record_size = layout->record_size;
    const bool has_memo = layout->has_memo;
    uint32_t count = layout->count;
    Status s;
    uint32_t on_disk = RecordsOnDisk(*file, *size, header_size, record_size, count);
    // The header promises more records than the file holds; the loss is reported through Fail, and
    // Open goes on with what is on disk.
    const bool truncated = count > on_disk;
    if (truncated) {
        // Records promised by the header are missing: keep what exists.
        const int lost = static_cast<int>(count - on_disk);
        Fail(Status::Error(kErrBadHeader,
                           Text(translate("Engine", "%1: the file is cut short, %n records lost", nullptr, lost), dbf_path)));
    }
    count = on_disk;

    MemoFile memo;
    std::string memo_path;
    if (has_memo) {
        memo_path = MemoPathFor(*fs_, dbf_path);
        s = memo.Open(*fs_, memo_path, true);
        if (!s.ok()) return Fail(s);
    }

    dbf_ = std::move(file);
    path_ = dbf_path;
    memo_path_ = memo_path;
    memo_ = std::move(memo);
    index_path_ = IndexPathFor(*fs_, dbf_path);
    access_ = access;
    writer_ = access == Access::kExclusive;
    cache_.clear();
    // An exclusive opening caches memos from the start; a shared one starts when it takes the
    // writer lock.
    memo_.SetCaching(writer_);
    index_marked_dirty_ = false;
    tags_changed_ = false;
    fields_ = std::move(fields);
    offsets_ = std::move(offsets);
    header_size_ = header_size;
    record_size_ = record_size;
    count_ = count;
    header_stale_ = truncated;  // the header says what the file holds at the next flush
    version_ = version;
    tags_.clear();
    filter_.reset();
    order_ = 0;
    ResetCursor();
    // Tags are loaded last, once count_, the fields and the paths are set.
    LoadIndexFile();
    return Status::Ok();
}

void Table::ResetCursor() {
    recno_ = 0;
    bof_ = false;
    appending_ = false;
    dirty_ = false;
    record_.assign(record_size_, ' ');
    original_ = record_;
}


Status Table::Close() {
    if (!is_open()) return Status::Ok();
    // The pending edit is committed first, so its tag changes are part of what is written to the
    // index.
    Status result = Commit();
    // Only the writer rewrites the index file, and only once a change was started or the tags
    // changed.
    if (writer_ && (index_marked_dirty_ || tags_changed_) && !tags_.empty()) {
        Status s = WriteIndexFile();
        if (result.ok()) result = s;
    } else if (writer_ && index_marked_dirty_ && tags_.empty()) {
        // The table lost its last tag; an index file of none is stale.
        fs_->Remove(index_path_);
    }
    if (writer_ && (index_marked_dirty_ || tags_changed_)) {
        // Last update date of the header.
        std::time_t now = std::time(nullptr);
        std::tm tm {};
        localtime_r(&now, &tm);
        // tm_year counts years from 1900, so the stored byte is that count modulo 256; the month
        // is stored 1-based.
        unsigned char date[3] = {static_cast<unsigned char>(tm.tm_year % 256),
                                 static_cast<unsigned char>(tm.tm_mon + 1),
                                 static_cast<unsigned char>(tm.tm_mday)};
        dbf_->WriteAt(1, date, sizeof date);
    }
    if (writer_) {
        // The first error is kept: later steps still run but do not replace it.
        Status s = Flush();
        if (result.ok()) result = s;
    }
    index_file_.reset();
    memo_.Close();
    dbf_.reset();
    tags_.clear();
    filter_.reset();
    order_ = 0;
    index_state_ = IndexState::kNone;
    writer_ = false;
    cache_.clear();
    return result;
}

Status Table::Flush() {
    if (!is_open()) return Status::Ok();
    Status s;
    // Only the writer rewrites the record count; a failed write keeps header_stale_ so the next
    // flush tries again.
    if (header_stale_ && writer_) {
        s = WriteHeaderCount();
        if (s.ok()) header_stale_ = false;
    }
    if (s.ok()) s = dbf_->Sync();
    if (s.ok() && memo_.is_open()) s = memo_.Sync();
    return Fail(s);
}


bool Table::LockForWriting() { return is_open() && TakeWriterLock().ok(); }

// Upgrades an opening to the writer. Before any change it takes the header count another writer
// may have left, and when the record count moved, every tag is rebuilt so the keys match the file.
Status Table::TakeWriterLock() {
    if (writer_) return Status::Ok();
    if (!dbf_->TryLockWriter()) {
        return Status::Error(kErrLocked, Text(translate("Engine", "table written by another opening: %1"), path_));
    }
    writer_ = true;
    cache_.clear();  // filled from now on, while no one else writes
    // Another opening may have written before: take its header.
    unsigned char head[8];
    size_t got = 0;
    auto size = dbf_->Size();
    if (dbf_->ReadAt(0, head, sizeof head, &got).ok() && got == sizeof head && size.ok()) {
        uint32_t count = RecordsOnDisk(*dbf_, *size, header_size_, record_size_, Get32(head + 4));
        if (count != count_) {
            count_ = count;
            std::vector<Tag*> all;
            for (auto& t : tags_) all.push_back(t.get());
            RebuildTags(all);
        }
    }
    if (memo_.is_open()) {
        // The memo pointer may have moved too, so the memo header is read again as caching starts.
        Status s = memo_.ReloadHeader();
        memo_.SetCaching(true);
        return s;
    }
    return Status::Ok();
}

// Runs before any write. The index file is marked once per opening; index_marked_dirty_ is set
// even when no index file exists, which lets Close write the tags or remove a stale file.
Status Table::EnsureWriter() {
    if (!writer_) {
        Status s = TakeWriterLock();
        if (!s.ok()) return Fail(s);
    }
    if (!index_marked_dirty_) {
        // A process that dies from here on leaves the index file marked, so
        // the next opening knows the tags on disk are stale.
        if (fs_->Exists(index_path_)) {
            auto f = fs_->Open(index_path_, OpenMode::kReadWrite);
            if (f.ok()) {
                MarkIndexFileDirty(**f);
                // The marked index file stays open in index_file_ until Close.
                index_file_ = std::move(f).value();
            }
        }
        index_marked_dirty_ = true;
    }
    return Status::Ok();
}

// One slot per record number modulo kCacheSlots; a later record simply takes over the slot.
void Table::Remember(uint32_t recno, const std::string& bytes) const {
    if (!writer_) return;
    if (cache_.empty()) cache_.resize(kCacheSlots);
    CachedRecord& slot = cache_[recno % kCacheSlots];
    slot.recno = recno;
    slot.bytes = bytes;
}

// A cached copy is used only by the writer and only when its size matches the record size; fresh
// slots hold recno 0 and no bytes, so they never match.
Status Table::ReadRecord(uint32_t recno, std::string& out) const {
    if (writer_ && !cache_.empty()) {
        const CachedRecord& slot = cache_[recno % kCacheSlots];
        if (slot.recno == recno && slot.bytes.size() == record_size_) {
            out = slot.bytes;
            return Status::Ok();
        }
    }
    out.resize(record_size_);
    size_t got = 0;
    // Record 1 starts right after the header: with a 97-byte header and 20-byte records, record 3
    // starts at 97 + 2 * 20 = 137.
    uint64_t offset = header_size_ + uint64_t{recno - 1} * record_size_;
    Status s = dbf_->ReadAt(offset, out.data(), record_size_, &got);
    if (!s.ok()) return s;
    if (got != record_size_) {
        return Status::Error(kErrBadRecord, Text(translate("Engine", "record %1 is cut short"), recno));
    }
    Remember(recno, out);
    return Status::Ok();
}

void Table::BecomeCurrent(uint32_t recno, const std::string& record) {
    original_ = record;
    record_ = record;
    recno_ = recno;
    appending_ = false;
    dirty_ = false;
}

// On a failed read the cursor goes to the end position, recno 0, instead of keeping a stale
// record.
Status Table::LoadCurrent(uint32_t recno) {
    std::string record;
    Status s = ReadRecord(recno, record);
    if (!s.ok()) {
        ResetCursor();
        return Fail(s);
    }
    BecomeCurrent(recno, record);
    return Status::Ok();
}

// Record 0 is the end position and succeeds; a number past count_ fails and also leaves the cursor
// at the end.
Status Table::Go(uint32_t recno) {
    Status s = RequireOpen();
    if (!s.ok()) return s;
    s = Commit();
    if (!s.ok()) return s;
    bof_ = false;
    if (recno == 0) {
        ResetCursor();
        return Status::Ok();
    }
    if (recno > count_) {
        ResetCursor();
        return Fail(Status::Error(kErrRecNo, Text(translate("Engine", "no record %1"), recno)));
    }
    return LoadCurrent(recno);
}


// Walks in record order from `from` (included) in `direction` to the first
// record that passes the filter.
Status Table::WalkRecordOrder(uint32_t from, int direction) {
    std::string scratch;
    // A direction of -1 is added as its 32-bit wrap, which subtracts 1; from record 1 that gives
    // 0, and the loop test ends the walk.
    for (uint32_t r = from; r >= 1 && r <= count_; r += static_cast<uint32_t>(direction)) {
        Status s = ReadRecord(r, scratch);
        if (!s.ok()) return Fail(s);
        if (PassesFilter(scratch, r)) {
            BecomeCurrent(r, scratch);
            return Status::Ok();
        }
    }
    // No passing record leaves the cursor at the end, which is not an error.
    ResetCursor();
    return Status::Ok();
}

// Moves to the first entry from `pos` in `direction` whose record passes
// the filter; to the end when there is none.
Status Table::MoveToTagPos(KeyList::Pos pos, int direction) {
    // order_ is 1-based; this is only called with a tag active.
    const KeyList& keys = tags_[static_cast<size_t>(order_ - 1)]->keys;
    std::string scratch;
    while (!keys.AtEnd(pos)) {
        // Out of scope: the end of the walk on the side it goes to, passed
        // over on the other.
        const std::string_view key = keys.KeyAt(pos);
        // A scope compares as many leading key bytes as it has: with scopes "B" and "D", a key
        // starting "E" is above, ending a forward walk, but is stepped over when walking back from
        // the last entry.
        const bool above = !scope_bottom_.empty() && key.substr(0, scope_bottom_.size()) > scope_bottom_;
        const bool below = !scope_top_.empty() && key.substr(0, scope_top_.size()) < scope_top_;
        if ((above && direction > 0) || (below && direction < 0)) break;
        if (!above && !below) {
            uint32_t r = keys.RecNoAt(pos);
            Status s = ReadRecord(r, scratch);
            if (!s.ok()) return Fail(s);
            if (PassesFilter(scratch, r)) {
                BecomeCurrent(r, scratch);
                return Status::Ok();
            }
        }
        if (direction > 0) {
            pos = keys.Next(pos);
        } else {
            // Begin has just been checked, so the backward walk ends there.
            if (pos == keys.Begin()) break;
            pos = keys.Prev(pos);
        }
    }
    ResetCursor();
    return Status::Ok();
}

Status Table::GoTop() {
    Status s = RequireOpen();
    if (s.ok()) s = Commit();
    if (!s.ok()) return s;
    bof_ = false;
    if (order_ == 0) return WalkRecordOrder(1, 1);
    const KeyList& keys = tags_[static_cast<size_t>(order_ - 1)]->keys;
    // LowerBound with the top scope as a prefix finds the first key at or above it; keys above the
    // bottom scope end the walk.
    return MoveToTagPos(scope_top_.empty() ? keys.Begin() : keys.LowerBound(scope_top_), 1);
}

Status Table::GoBottom() {
    Status s = RequireOpen();
    if (s.ok()) s = Commit();
    if (!s.ok()) return s;
    bof_ = false;
    if (order_ == 0) return WalkRecordOrder(count_, -1);
    const KeyList& keys = tags_[static_cast<size_t>(order_ - 1)]->keys;
    // Starts at the last entry and walks back over keys above the bottom scope.
    return MoveToTagPos(keys.Last(), -1);
}

Status Table::Skip(int64_t n) {
    Status s = RequireOpen();
    if (s.ok()) s = Commit();
    if (!s.ok()) return s;
    if (n == 0) return Status::Ok();
    int direction = n > 0 ? 1 : -1;
    if (recno_ == 0) {
        // From the end, a step back reaches the last record.
        if (direction > 0) return Status::Ok();
        s = GoBottom();
        // Reaching the last record counts as the first step back: n = -3 becomes -2, and two more
        // steps follow.
        if (!s.ok() || ++n == 0) return s;
    }
    bof_ = false;
    // The last record reached, restored when stepping back runs past the first record.
    uint32_t last_good = recno_;
    std::string last_record = original_;
    while (n != 0 && recno_ != 0) {
        if (order_ == 0) {
            s = WalkRecordOrder(recno_ + static_cast<uint32_t>(direction), direction);
        } else {
            const Tag& tag = *tags_[static_cast<size_t>(order_ - 1)];
            std::string key;
            // original_ holds the committed bytes, since Commit ran above, so this is the key the
            // tag holds for the record.
            KeyFor(tag, original_, recno_, key);
            // Searching with the record number lands on this record's own entry among equal keys;
            // when the record is not in the tag, pos is where its entry would be.
            KeyList::Pos pos = tag.keys.LowerBound(key, recno_, true);
            bool here = !tag.keys.AtEnd(pos) && tag.keys.RecNoAt(pos) == recno_;
            if (!here && InTag(tag, original_, recno_)) {
                // The record's key is not where the tag has it: the tag does
                // not match the records (a damaged file). The walk goes on
                // from the record's own entry, so it still ends, and the
                // indexes are reported suspect.
                for (KeyList::Pos p = tag.keys.Begin(); !tag.keys.AtEnd(p); p = tag.keys.Next(p)) {
                    if (tag.keys.RecNoAt(p) == recno_) {
                        pos = p;
                        here = true;
                        break;
                    }
                }
                Fail(Status::Error(kErrBadIndex, Text(translate("Engine", "tag %1 does not match record %2"), tag.name, recno_)));
            }
            if (direction > 0) {
                // Only a present entry is stepped over; otherwise pos already is the entry after
                // the record's place.
                if (here) pos = tag.keys.Next(pos);
                s = MoveToTagPos(pos, 1);
            } else if (pos == tag.keys.Begin()) {
                ResetCursor();
            } else {
                // Backward from an absent record also starts at the entry before its place.
                s = MoveToTagPos(tag.keys.Prev(pos), -1);
            }
        }
        if (!s.ok()) {
            // A walk that cannot go on ends here: every loop stops.
            ResetCursor();
            return s;
        }
        if (recno_ != 0) {
            last_good = recno_;
            last_record = original_;
        }
        n -= direction;
    }
    // Only a backward walk that ran off the start comes back; a forward one past the last record
    // stays at the end.
    if (recno_ == 0 && direction < 0 && last_good != 0) {
        // Stepping back past the first record stays on it.
        BecomeCurrent(last_good, last_record);
        bof_ = true;
    }
    return Status::Ok();
}

// Tag 0 is record order. Scopes belong to a tag and are dropped with every change of order.
Status Table::SetOrder(int tag) {
    Status s = RequireOpen();
    if (!s.ok()) return s;
    if (tag < 0 || tag > TagCount()) {
        return Fail(Status::Error(kErrNoTag, "no tag " + std::to_string(tag) + " in " + path_));
    }
    order_ = tag;
    scope_top_.clear();
    scope_bottom_.clear();
    return Status::Ok();
}

// Scopes are set after SetOrder, which clears them, and bof_ last, since Go resets it. The
// statuses of SetOrder and Go are not returned.
void Table::Restore(const Place& place) {
    if (order_ != place.order) SetOrder(place.order);
    scope_top_ = place.scope_top;
    scope_bottom_ = place.scope_bottom;
    if (recno_ != place.recno) Go(place.recno);
    bof_ = place.bof;
}

void Table::SetScope(std::string top, std::string bottom) {
    scope_top_ = std::move(top);
    scope_bottom_ = std::move(bottom);
}

// Answers true only when the record reached by the prefix search has a key starting with the
// sought bytes; otherwise the cursor is at the end and the answer is false.
Result<bool> Table::Seek(std::string_view key) {
    Status s = RequireOpen();
    if (s.ok()) s = Commit();
    if (!s.ok()) return s;
    if (order_ == 0) return Fail(Status::Error(kErrNoTag, "seek needs an active tag"));
    const KeyList& keys = tags_[static_cast<size_t>(order_ - 1)]->keys;
    // A key longer than the tag width is cut to it and then compared as a full-width prefix.
    std::string_view wanted = key.substr(0, std::min(key.size(), keys.key_width()));
    bof_ = false;
    s = MoveToTagPos(keys.LowerBound(wanted), 1);
    if (!s.ok()) return s;
    if (recno_ == 0) return false;
    std::string current;
    KeyFor(*tags_[static_cast<size_t>(order_ - 1)], original_, recno_, current);
    if (!StartsWith(current, wanted)) {
        ResetCursor();
        return false;
    }
    return true;
}

// Nothing is written yet: the blank record gets number count_ + 1 and is appended by the next
// Commit. EnsureWriter runs first, so an opening without the writer lock fails before the cursor
// changes.
Status Table::AppendBlank() {
    Status s = RequireOpen();
    if (s.ok()) s = Commit();
    if (s.ok()) s = EnsureWriter();
    if (!s.ok()) return s;
    record_.assign(record_size_, ' ');
    original_ = record_;
    recno_ = count_ + 1;
    appending_ = true;
    dirty_ = true;
    bof_ = false;
    return Status::Ok();
}

// Writes count_ at byte 4 of the dbf header.
Status Table::WriteHeaderCount() {
    unsigned char p[4];
    Put32(p, count_);
    return dbf_->WriteAt(4, p, sizeof p);
}

Status Table::Commit() {
    // A clean record, or the end position, has nothing to write.
    if (!is_open() || !dirty_ || recno_ == 0) return Status::Ok();
    Status s = EnsureWriter();
    if (!s.ok()) return s;
    // The offset of record recno_, by the same formula as ReadRecord.
    uint64_t offset = header_size_ + uint64_t{recno_ - 1} * record_size_;
    if (appending_) {
        // The record and the end-of-file mark in one write; the count in the
        // header follows at the next flush (a reopening counts the records).
        record_.push_back(kEndOfFile);
        s = dbf_->WriteAt(offset, record_.data(), record_.size());
        // The mark is taken off again so record_ keeps exactly record_size_ bytes.
        record_.pop_back();
        if (s.ok()) {
            ++count_;
            header_stale_ = true;
            // A long run of new records is written out as it goes, so that
            // the flush at closing has little left to wait for.
            appended_bytes_ += record_.size();
            if (appended_bytes_ >= kWritebackBytes) {
                dbf_->StartWriteback();
                appended_bytes_ = 0;
            }
        }
    } else {
        s = dbf_->WriteAt(offset, record_.data(), record_.size());
    }
    if (!s.ok()) {
        // What the file holds now is unknown. The change is given up: the
        // table stands as at its last good commit, and the next operations
        // do not fail again on this record.
        if (!cache_.empty()) cache_[recno_ % kCacheSlots].recno = 0;
        if (appending_) {
            // Whatever part of the record reached the file goes, so that
            // no reopening counts it.
            const uint64_t end = header_size_ + uint64_t{count_} * record_size_;
            // count_ was not raised, so end is where the last committed record ends; the
            // end-of-file mark is written again only when the truncate succeeds.
            if (dbf_->Truncate(end).ok()) dbf_->WriteAt(end, &kEndOfFile, 1);
            appending_ = false;
            dirty_ = false;
            ResetCursor();
        } else {
            record_ = original_;
            dirty_ = false;
        }
        return Fail(s);
    }
    // The cache gets the new bytes only after a good write.
    Remember(recno_, record_);
    std::string old_key, new_key;
    // Tags are updated from original_ and record_ before original_ is overwritten below; for an
    // appended record there is no old entry, only an insert.
    for (auto& tag : tags_) {
        // A tag whose key and condition read none of the changed bytes
        // keeps its entry as it is.
        if (!appending_ && !TagReadsChange(*tag)) continue;
        bool was_in = !appending_ && InTag(*tag, original_, recno_);
        bool is_in = InTag(*tag, record_, recno_);
        if (was_in) KeyFor(*tag, original_, recno_, old_key);
        if (is_in) KeyFor(*tag, record_, recno_, new_key);
        // A record that stays in the tag with the same key keeps its entry.
        if (was_in && is_in && old_key == new_key) continue;
        // Erase comes before Insert, so a record whose key changed never holds two entries in one
        // tag.
        if (was_in) tag->keys.Erase(old_key, recno_);
        if (is_in) tag->keys.Insert(new_key, recno_);
    }
    // Memos the record no longer refers to may be reused from now on.
    if (memo_.is_open()) {
        for (size_t f = 0; f < fields_.size(); ++f) {
            if (fields_[f].type != 'M') continue;
            uint32_t before = MemoBlockAt(original_, offsets_[f]);
            // Only a memo the old bytes used and the new ones do not is freed; memos written
            // during the edit and then replaced are freed in ReplaceMemo.
            if (before != 0 && before != MemoBlockAt(record_, offsets_[f])) memo_.Free(before);
        }
    }
    // From here the committed bytes equal the edited ones, and Skip and the next Commit take tag
    // keys from them.
    original_ = record_;
    appending_ = false;
    dirty_ = false;
    return Status::Ok();
}


Status Table::Delete() {
    Status s = RequireOpen();
    if (!s.ok()) return s;
    if (recno_ == 0) return Fail(Status::Error(kErrRecNo, "no current record"));
    // The deletion flag is the record's first byte; the change is committed at once, with the tags
    // updated as for any other edit.
    record_[0] = '*';
    dirty_ = true;
    return Commit();
}

Status Table::Recall() {
    Status s = RequireOpen();
    if (!s.ok()) return s;
    if (recno_ == 0) return Fail(Status::Error(kErrRecNo, "no current record"));
    record_[0] = ' ';
    dirty_ = true;
    return Commit();
}

bool Table::Deleted() const { return recno_ != 0 && record_[0] == '*'; }

// Empty for a bad position, or when the record buffer is not a whole record.
std::string_view Table::FieldBytes(int pos) const {
    if (pos < 1 || pos > FieldCount() || record_.size() != record_size_) return {};
    return std::string_view(record_).substr(offsets_[static_cast<size_t>(pos - 1)],
                                            static_cast<size_t>(FieldAt(pos).width));
}

std::string Table::GetString(int pos) const { return std::string(FieldBytes(pos)); }
std::string Table::GetTrimString(int pos) const { return std::string(TrimRight(FieldBytes(pos))); }
double Table::GetDouble(int pos) const { return ParseNumber(FieldBytes(pos)); }
// Parsed as a double and then cut toward zero.
int64_t Table::GetLong(int pos) const { return static_cast<int64_t>(GetDouble(pos)); }
bool Table::GetLogical(int pos) const {
    std::string_view b = FieldBytes(pos);
    // Only T, t, Y or y as the first byte is true; blanks and anything else are false.
    return !b.empty() && (b[0] == 'T' || b[0] == 't' || b[0] == 'Y' || b[0] == 'y');
}
char Table::GetByte(int pos) const {
    std::string_view b = FieldBytes(pos);
    return b.empty() ? '\0' : b[0];
}
bool Table::IsEmpty(int pos) const { return Trim(FieldBytes(pos)).empty(); }

Result<std::string> Table::GetMemo(int pos) {
    Status s = RequireOpen();
    if (!s.ok()) return s;
    if (pos < 1 || pos > FieldCount() || FieldAt(pos).type != 'M') {
        return Fail(Status::Error(kErrNoField, "no memo field " + std::to_string(pos)));
    }
    bool ok = false;
    // The field holds the memo block as decimal text; a value that does not parse or does not fit
    // 32 bits is refused before any read.
    double block = ParseNumber(FieldBytes(pos), &ok);
    if (!ok || block < 0 || block > 4294967295.0) {
        return Fail(Status::Error(kErrBadMemo, Text(translate("Engine", "bad memo reference in record %1"), recno_)));
    }
    auto memo = memo_.Read(static_cast<uint32_t>(block));
    if (!memo.ok()) return Fail(memo.status());
    return memo;
}

Status Table::ReplaceString(int pos, std::string_view value) {
    Status s = RequireOpen();
    if (!s.ok()) return s;
    if (recno_ == 0) return Fail(Status::Error(kErrRecNo, "no current record"));
    if (pos < 1 || pos > FieldCount() || FieldAt(pos).type == 'M') {
        return Fail(Status::Error(kErrNoField, "no text field " + std::to_string(pos)));
    }
    size_t width = static_cast<size_t>(FieldAt(pos).width);
    // The value is cut to the field width by Utf8CutLength and the rest padded with blanks; the
    // change reaches the file only at the next Commit.
    size_t n = Utf8CutLength(value, width);
    char* dst = record_.data() + offsets_[static_cast<size_t>(pos - 1)];
    std::memcpy(dst, value.data(), n);
    std::memset(dst + n, ' ', width - n);
    dirty_ = true;
    return Status::Ok();
}

Status Table::ReplaceDouble(int pos, double value) {
    if (pos >= 1 && pos <= FieldCount() && FieldAt(pos).type == 'N') {
        std::string text = FormatNumber(value, FieldAt(pos).width, FieldAt(pos).decimals);
        // A result starting with '*' is taken as a number that does not fit the width and
        // decimals, and the field is left unchanged.
        if (!text.empty() && text[0] == '*') {
            return Fail(Status::Error(kErrFieldValue, "number too large for field " +
                                                          FieldAt(pos).name));
        }
        return ReplaceString(pos, text);
    }
    return Fail(Status::Error(kErrNoField, "no numeric field " + std::to_string(pos)));
}

// Goes through double, so the value is formatted like any other number.
Status Table::ReplaceLong(int pos, int64_t value) {
    return ReplaceDouble(pos, static_cast<double>(value));
}

Status Table::ReplaceLogical(int pos, bool value) {
    if (pos >= 1 && pos <= FieldCount() && FieldAt(pos).type == 'L') {
        return ReplaceString(pos, value ? "T" : "F");
    }
    return Fail(Status::Error(kErrNoField, "no logical field " + std::to_string(pos)));
}

// The memo is written at once, but the record refers to it only after Commit.
Status Table::ReplaceMemo(int pos, std::string_view value) {
    Status s = RequireOpen();
    if (!s.ok()) return s;
    if (recno_ == 0) return Fail(Status::Error(kErrRecNo, "no current record"));
    if (pos < 1 || pos > FieldCount() || FieldAt(pos).type != 'M') {
        return Fail(Status::Error(kErrNoField, "no memo field " + std::to_string(pos)));
    }
    s = EnsureWriter();
    if (!s.ok()) return s;
    // A memo written during this edit may be overwritten; the memo the
    // committed record refers to never is, so a process killed before the
    // commit leaves that record whole.
    const size_t at = offsets_[static_cast<size_t>(pos - 1)];
    uint32_t current = MemoBlockAt(record_, at);
    // Example: the committed record refers to block 20. A first replace finds no scratch and
    // writes elsewhere, say block 30. A second replace sees 30 differ from 20, so block 30 may be
    // overwritten, or is freed when the new memo lands elsewhere; block 20 is freed only at
    // Commit.
    uint32_t scratch = current != MemoBlockAt(original_, at) ? current : 0;
    auto block = memo_.Write(value, scratch);
    if (!block.ok()) return Fail(block.status());
    if (scratch != 0 && *block != scratch) memo_.Free(scratch);
    char* dst = record_.data() + offsets_[static_cast<size_t>(pos - 1)];
    // An empty memo is stored as a blank field.
    if (*block == 0) {
        std::memset(dst, ' ', kMemoWidth);
    } else {
        // The block number as text of exactly kMemoWidth characters.
        std::string text = FormatNumber(*block, kMemoWidth, 0);
        std::memcpy(dst, text.data(), kMemoWidth);
    }
    dirty_ = true;
    return Status::Ok();
}


void Table::Progress(uint64_t done, uint64_t total) const {
    if (on_progress_) on_progress_(done, total);
}

// Reads the records straight from the file in chunks, without the record cache, and calls fn with
// each record number and its bytes; the first error from a read or from fn ends the scan.
Status Table::ScanRecords(const std::function<Status(uint32_t, const char*)>& fn) {
    std::vector<char> chunk;
    // Example: 100-byte records give 1048576 / 100 = 10485 records per read; a record larger than
    // 1 MiB is still read one at a time.
    const uint32_t per_chunk = std::max<uint32_t>(1, static_cast<uint32_t>(kScanChunk / record_size_));
    for (uint32_t first = 1; first <= count_; first += per_chunk) {
        uint32_t n = std::min(per_chunk, count_ - first + 1);
        chunk.resize(size_t{n} * record_size_);
        size_t got = 0;
        Status s = dbf_->ReadAt(header_size_ + uint64_t{first - 1} * record_size_, chunk.data(),
                                chunk.size(), &got);
        if (!s.ok()) return s;
        if (got != chunk.size()) return Status::Error(kErrBadRecord, Text(translate("Engine", "table cut short: %1"), path_));
        for (uint32_t i = 0; i < n; ++i) {
            s = fn(first + i, chunk.data() + size_t{i} * record_size_);
            if (!s.ok()) return s;
        }
        // Progress is reported once per chunk, with the number of the last record read.
        Progress(first + n - 1, count_);
    }
    return Status::Ok();
}


}  // namespace quillop::xbase
