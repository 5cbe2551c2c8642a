#include "xbase/table.h"

#include <algorithm>
#include <cstring>
#include <ctime>
#include <atomic>
#include <numeric>
#include <thread>

#include "base/text.h"
#include "xbase/errors.h"
#include "xbase/index_file.h"
#include "base/translate.h"

namespace quillop::xbase {

namespace {

constexpr unsigned char kVersionNoMemo = 0x03;
constexpr unsigned char kVersionMemo = 0xF5;
constexpr char kEndOfFile = 0x1A;
constexpr int kMemoWidth = 10;
constexpr uint32_t kMaxFields = 255;
constexpr size_t kScanChunk = 1 << 20;

void Put16(unsigned char* p, uint32_t v) {
    p[0] = static_cast<unsigned char>(v);
    p[1] = static_cast<unsigned char>(v >> 8);
}
void Put32(unsigned char* p, uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<unsigned char>(v >> (8 * i));
}
uint32_t Get16(const unsigned char* p) { return uint32_t{p[0]} | (uint32_t{p[1]} << 8); }
uint32_t Get32(const unsigned char* p) {
    return uint32_t{p[0]} | (uint32_t{p[1]} << 8) | (uint32_t{p[2]} << 16) | (uint32_t{p[3]} << 24);
}

std::string ReplaceExtension(const std::string& path, const std::string& ext) {
    std::string base = BaseName(path);
    auto dot = base.rfind('.');
    if (dot != std::string::npos) base.resize(dot);
    return JoinPath(DirName(path), base + ext);
}

bool ValidFieldType(char t) { return t == 'C' || t == 'N' || t == 'M' || t == 'L'; }

Status ValidateFields(const std::vector<FieldDef>& fields) {
    if (fields.empty() || fields.size() > kMaxFields) {
        return Status::Error(kErrBadDefinition, "a table needs 1 to 255 fields");
    }
    uint32_t size = 1;
    for (const FieldDef& f : fields) {
        if (f.name.empty() || f.name.size() > 10 || !ValidFieldType(f.type) || f.width < 1 ||
            f.width > 254 || f.decimals < 0 || (f.decimals > 0 && f.decimals >= f.width - 1)) {
            return Status::Error(kErrBadDefinition, "bad field definition " + f.name);
        }
        if (f.type == 'M' && f.width != kMemoWidth) {
            return Status::Error(kErrBadDefinition, "a memo field is 10 bytes wide");
        }
        if (f.type == 'L' && f.width != 1) {
            return Status::Error(kErrBadDefinition, "a logical field is 1 byte wide");
        }
        size += static_cast<uint32_t>(f.width);
    }
    if (size > 65535) return Status::Error(kErrBadDefinition, "record too long");
    return Status::Ok();
}

// The records a table file holds: the header's count, or more when records
// were committed after the header was last written (the count in the header
// is brought up to date when the table is flushed or closed), or fewer when
// the file was cut short.
uint32_t RecordsOnDisk(File& file, uint64_t size, uint32_t header_size, uint32_t record_size,
                       uint32_t header_count) {
    uint64_t whole = size < header_size ? 0 : (size - header_size) / record_size;
    if (whole > UINT32_MAX - 1) whole = UINT32_MAX - 1;
    if (header_count >= whole) return static_cast<uint32_t>(whole);
    // Every record past the header's count must begin with a deletion mark.
    uint32_t count = header_count;
    char mark = 0;
    size_t got = 0;
    while (count < whole &&
           file.ReadAt(header_size + uint64_t{count} * record_size, &mark, 1, &got).ok() &&
           got == 1 && (mark == ' ' || mark == '*')) {
        ++count;
    }
    return count;
}

// The memo block a record's memo field at byte `offset` refers to; 0 when
// blank or not a number.
uint32_t MemoBlockAt(const std::string& record, size_t offset) {
    bool ok = false;
    double v = ParseNumber(std::string_view(record).substr(offset, kMemoWidth), &ok);
    return ok && v > 0 && v < 4294967295.0 ? static_cast<uint32_t>(v) : 0;
}

}  // namespace

std::string MemoPathFor(FileSystem& fs, const std::string& dbf_path) {
    std::string p = ReplaceExtension(dbf_path, ".smt");
    return FindCaseless(fs, DirName(p), BaseName(p));
}

std::string IndexPathFor(FileSystem& fs, const std::string& dbf_path) {
    std::string p = ReplaceExtension(dbf_path, ".nsx");
    return FindCaseless(fs, DirName(p), BaseName(p));
}

struct Table::Tag {
    std::string name;
    std::unique_ptr<Expression> key;
    std::unique_ptr<Expression> condition;  // null: every record
    KeyList keys;
    Tag(std::string n, std::unique_ptr<Expression> k, std::unique_ptr<Expression> c, size_t w)
        : name(std::move(n)), key(std::move(k)), condition(std::move(c)), keys(w) {}
};

class Table::RecordContext final : public EvalContext {
public:
    RecordContext(const Table& table, const std::string& record, uint32_t recno)
        : table_(table), record_(record), recno_(recno) {}
    std::string_view Field(int index) const override {
        return std::string_view(record_).substr(table_.offsets_[static_cast<size_t>(index)],
                                                static_cast<size_t>(
                                                    table_.fields_[static_cast<size_t>(index)].width));
    }
    uint32_t RecNo() const override { return recno_; }
    bool Deleted() const override { return !record_.empty() && record_[0] == '*'; }
    bool KeyValue(std::string_view tag, std::string& out) const override {
        int t = table_.FindTag(tag);
        if (t == 0) return false;
        table_.tags_[static_cast<size_t>(t - 1)]->key->EvaluateString(*this, out);
        return true;
    }

private:
    const Table& table_;
    const std::string& record_;
    uint32_t recno_;
};

namespace {

// What a table file's header says: the records' layout and count.
struct DbfLayout {
    unsigned char version = 0;
    uint32_t count = 0, header_size = 0, record_size = 0;
    std::vector<FieldDef> fields;
    std::vector<uint32_t> offsets;  // of each field in the record
    bool has_memo = false;
};

// Reads and checks the header and field list of `file` (`size` bytes).
Result<DbfLayout> ReadLayout(File& file, uint64_t size, const std::string& path) {
    auto bad = [&](const std::string& why) { return Status::Error(kErrBadHeader, path + ": " + why); };  // why: translated
    unsigned char head[32];
    size_t got = 0;
    Status s = file.ReadAt(0, head, sizeof head, &got);
    if (!s.ok()) return s;
    if (got != sizeof head) return bad(translate("Engine", "too short for a table"));
    DbfLayout l;
    l.version = head[0];
    if (l.version != kVersionMemo && l.version != kVersionNoMemo) return bad(translate("Engine", "not a table of this program"));
    l.count = Get32(head + 4);
    l.header_size = Get16(head + 8);
    l.record_size = Get16(head + 10);
    if (l.header_size < 65 || (l.header_size - 33) % 32 != 0 || l.header_size > size) {
        return bad(translate("Engine", "bad header size"));
    }
    const uint32_t nfields = (l.header_size - 33) / 32;
    std::vector<unsigned char> desc(l.header_size - 32);
    s = file.ReadAt(32, desc.data(), desc.size(), &got);
    if (!s.ok()) return s;
    if (got != desc.size() || desc.back() != 0x0D) return bad(translate("Engine", "bad field list"));
    uint32_t offset = 1;
    for (uint32_t i = 0; i < nfields; ++i) {
        const unsigned char* d = &desc[32 * i];
        FieldDef f;
        size_t len = 0;
        while (len < 11 && d[len] != 0) ++len;
        f.name.assign(reinterpret_cast<const char*>(d), len);
        f.type = static_cast<char>(d[11]);
        f.width = d[16];
        f.decimals = d[17];
        if (f.name.empty() || !ValidFieldType(f.type) || f.width == 0 ||
            (f.type == 'M' && f.width != kMemoWidth)) {
            return bad(Text(translate("Engine", "bad field %1"), i + 1));
        }
        l.has_memo = l.has_memo || f.type == 'M';
        l.offsets.push_back(offset);
        offset += static_cast<uint32_t>(f.width);
        l.fields.push_back(std::move(f));
    }
    if (offset != l.record_size) return bad(translate("Engine", "record size does not match the fields"));
    return l;
}

}  // namespace

Table::Table(FileSystem* fs) : fs_(fs) {}

Table::~Table() {
    if (is_open()) Close();
}

Status Table::Create(FileSystem& fs, const std::string& dbf_path,
                     const std::vector<FieldDef>& fields) {
    Status s = ValidateFields(fields);
    if (!s.ok()) return s;
    bool has_memo = std::any_of(fields.begin(), fields.end(),
                                [](const FieldDef& f) { return f.type == 'M'; });
    uint32_t header_size = 32 + 32 * static_cast<uint32_t>(fields.size()) + 1;
    uint32_t record_size = 1;
    for (const FieldDef& f : fields) record_size += static_cast<uint32_t>(f.width);

    std::vector<unsigned char> header(header_size + 1, 0);
    header[0] = has_memo ? kVersionMemo : kVersionNoMemo;
    std::time_t now = std::time(nullptr);
    std::tm tm {};
    localtime_r(&now, &tm);
    header[1] = static_cast<unsigned char>(tm.tm_year % 256);
    header[2] = static_cast<unsigned char>(tm.tm_mon + 1);
    header[3] = static_cast<unsigned char>(tm.tm_mday);
    Put32(&header[4], 0);
    Put16(&header[8], header_size);
    Put16(&header[10], record_size);
    for (size_t i = 0; i < fields.size(); ++i) {
        unsigned char* d = &header[32 + 32 * i];
        std::memcpy(d, fields[i].name.data(), fields[i].name.size());
        d[11] = static_cast<unsigned char>(fields[i].type);
        d[16] = static_cast<unsigned char>(fields[i].width);
        d[17] = static_cast<unsigned char>(fields[i].decimals);
    }
    header[header_size - 1] = 0x0D;
    header[header_size] = kEndOfFile;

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

Result<uint32_t> Table::RebuildMemoFile(FileSystem& fs, const std::string& dbf_path) {
    auto opened = fs.Open(dbf_path, OpenMode::kReadWrite);
    if (!opened.ok()) return opened.status();
    File& file = **opened;
    auto size = file.Size();
    if (!size.ok()) return size.status();
    auto layout = ReadLayout(file, *size, dbf_path);
    if (!layout.ok()) return layout.status();
    const uint32_t header_size = layout->header_size, record_size = layout->record_size;
    std::vector<std::pair<uint32_t, uint32_t>> memos;  // offset, width
    for (size_t f = 0; f < layout->fields.size(); ++f) {
        if (layout->fields[f].type == 'M') memos.emplace_back(layout->offsets[f], layout->fields[f].width);
    }
    size_t got = 0;
    Status s;

    // The damaged file is kept; the blocks are read again under a sound
    // header, so that a damaged header alone costs no memo.
    const std::string memo_path = MemoPathFor(fs, dbf_path);
    std::string old_bytes;
    if (auto old = fs.Open(memo_path, OpenMode::kRead); old.ok()) {
        auto size = (*old)->Size();
        old_bytes.resize(size.ok() ? static_cast<size_t>(*size) : 0);
        (*old)->ReadAt(0, old_bytes.data(), old_bytes.size(), &got);
        old_bytes.resize(got);
        if (auto copy = fs.Open(memo_path + ".damaged", OpenMode::kCreate); copy.ok()) {
            (*copy)->WriteAt(0, old_bytes.data(), old_bytes.size());
        }
    }
    s = MemoFile::Create(fs, memo_path);
    if (!s.ok()) return s;
    if (old_bytes.size() > MemoFile::kHeaderSize) {
        auto fresh = fs.Open(memo_path, OpenMode::kReadWrite);
        if (!fresh.ok()) return fresh.status();
        s = (*fresh)->WriteAt(MemoFile::kHeaderSize, old_bytes.data() + MemoFile::kHeaderSize,
                              old_bytes.size() - MemoFile::kHeaderSize);
        if (!s.ok()) return s;
    }
    MemoFile memo;
    s = memo.Open(fs, memo_path, true);
    if (!s.ok()) return s;

    // Memo fields whose block no longer holds a memo are emptied.
    const uint64_t records = *size < header_size ? 0 : (*size - header_size) / record_size;
    uint32_t lost = 0;
    std::string record(record_size, ' ');
    for (uint64_t r = 0; r < records; ++r) {
        const uint64_t at = header_size + r * record_size;
        s = file.ReadAt(at, record.data(), record.size(), &got);
        if (!s.ok() || got != record.size()) break;
        bool changed = false;
        for (const auto& [o, w] : memos) {
            const uint32_t block = MemoBlockAt(record, o);
            if (block == 0 && record.find_first_not_of(' ', o) >= o + w) continue;
            if (block != 0 && memo.Read(block).ok()) continue;
            record.replace(o, w, w, ' ');
            changed = true;
        }
        if (!changed) continue;
        ++lost;
        s = file.WriteAt(at, record.data(), record.size());
        if (!s.ok()) return s;
    }
    memo.Close();
    s = file.Sync();
    if (!s.ok()) return s;
    return lost;
}

Status Table::Fail(Status s) const {
    if (!s.ok() && on_error_) on_error_(s);
    return s;
}

Status Table::RequireOpen() const {
    if (!is_open()) return Fail(Status::Error(kErrNotOpen, "table not open"));
    return Status::Ok();
}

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

Status Table::Open(const std::string& dbf_path, Access access) {
    if (is_open()) Close();
    auto opened = fs_->Open(dbf_path, OpenMode::kReadWrite);
    if (!opened.ok()) return Fail(opened.status());
    std::unique_ptr<File> file = std::move(opened).value();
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

Status Table::LoadIndexFile() {
    if (!fs_->Exists(index_path_)) {
        index_state_ = IndexState::kMissing;
        return Status::Ok();
    }
    auto opened = fs_->Open(index_path_, OpenMode::kRead);
    Status s = opened.status();
    std::vector<std::unique_ptr<Tag>> tags;
    if (s.ok()) {
        auto header = ReadIndexFile(**opened, [&](const TagHeader& h) -> KeyList* {
            auto key = Expression::Parse(h.key, *this);
            if (!key.ok() || (*key)->type() != ValueType::kString ||
                (*key)->width() != static_cast<int>(h.key_width)) {
                return nullptr;
            }
            std::unique_ptr<Expression> condition;
            if (!h.condition.empty()) {
                auto c = Expression::Parse(h.condition, *this);
                if (!c.ok() || (*c)->type() != ValueType::kLogical) return nullptr;
                condition = std::move(c).value();
            }
            tags.push_back(std::make_unique<Tag>(h.name, std::move(key).value(),
                                                 std::move(condition), h.key_width));
            return &tags.back()->keys;
        });
        if (!header.ok()) {
            s = header.status();
        } else if (header->dirty) {
            s = Status::Error(kErrBadIndex,
                              Text(translate("Engine", "%1: the table was changed by a program that did not close it"),
                                   index_path_));
        } else if (header->record_count != count_) {
            s = Status::Error(kErrBadIndex, Text(translate("Engine", "%1: the index does not match the table"), index_path_));
        }
    }
    if (!s.ok()) {
        index_state_ = IndexState::kUnreadable;
        Fail(Status::Error(kErrBadIndex, s.message()));
        return s;
    }
    tags_ = std::move(tags);
    index_state_ = IndexState::kLoaded;
    return Status::Ok();
}

Status Table::Close() {
    if (!is_open()) return Status::Ok();
    Status result = Commit();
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
        unsigned char date[3] = {static_cast<unsigned char>(tm.tm_year % 256),
                                 static_cast<unsigned char>(tm.tm_mon + 1),
                                 static_cast<unsigned char>(tm.tm_mday)};
        dbf_->WriteAt(1, date, sizeof date);
    }
    if (writer_) {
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
    if (header_stale_ && writer_) {
        s = WriteHeaderCount();
        if (s.ok()) header_stale_ = false;
    }
    if (s.ok()) s = dbf_->Sync();
    if (s.ok() && memo_.is_open()) s = memo_.Sync();
    return Fail(s);
}

Status Table::WriteIndexFile() {
    std::vector<TagToWrite> tags;
    for (const auto& t : tags_) {
        TagToWrite w;
        w.header.name = t->name;
        w.header.key = t->key->text();
        w.header.condition = t->condition ? t->condition->text() : std::string();
        w.keys = &t->keys;
        tags.push_back(std::move(w));
    }
    index_file_.reset();
    std::string path = IndexPathFor(*fs_, path_);
    Status s = xbase::WriteIndexFile(*fs_, path, count_, tags);
    if (s.ok()) {
        index_path_ = path;
        index_marked_dirty_ = false;
        tags_changed_ = false;
    }
    return Fail(s);
}

bool Table::LockForWriting() { return is_open() && TakeWriterLock().ok(); }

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
        Status s = memo_.ReloadHeader();
        memo_.SetCaching(true);
        return s;
    }
    return Status::Ok();
}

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
                index_file_ = std::move(f).value();
            }
        }
        index_marked_dirty_ = true;
    }
    return Status::Ok();
}

void Table::Remember(uint32_t recno, const std::string& bytes) const {
    if (!writer_) return;
    if (cache_.empty()) cache_.resize(kCacheSlots);
    CachedRecord& slot = cache_[recno % kCacheSlots];
    slot.recno = recno;
    slot.bytes = bytes;
}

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

bool Table::PassesFilter(const std::string& record, uint32_t recno) const {
    if (!filter_) return true;
    RecordContext ctx(*this, record, recno);
    return filter_->EvaluateLogical(ctx);
}

void Table::KeyFor(const Tag& tag, const std::string& record, uint32_t recno,
                   std::string& out) const {
    out.clear();
    RecordContext ctx(*this, record, recno);
    tag.key->EvaluateString(ctx, out);
}

bool Table::InTag(const Tag& tag, const std::string& record, uint32_t recno) const {
    if (!tag.condition) return true;
    RecordContext ctx(*this, record, recno);
    return tag.condition->EvaluateLogical(ctx);
}

// Walks in record order from `from` (included) in `direction` to the first
// record that passes the filter.
Status Table::WalkRecordOrder(uint32_t from, int direction) {
    std::string scratch;
    for (uint32_t r = from; r >= 1 && r <= count_; r += static_cast<uint32_t>(direction)) {
        Status s = ReadRecord(r, scratch);
        if (!s.ok()) return Fail(s);
        if (PassesFilter(scratch, r)) {
            BecomeCurrent(r, scratch);
            return Status::Ok();
        }
    }
    ResetCursor();
    return Status::Ok();
}

// Moves to the first entry from `pos` in `direction` whose record passes
// the filter; to the end when there is none.
Status Table::MoveToTagPos(KeyList::Pos pos, int direction) {
    const KeyList& keys = tags_[static_cast<size_t>(order_ - 1)]->keys;
    std::string scratch;
    while (!keys.AtEnd(pos)) {
        // Out of scope: the end of the walk on the side it goes to, passed
        // over on the other.
        const std::string_view key = keys.KeyAt(pos);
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
    return MoveToTagPos(scope_top_.empty() ? keys.Begin() : keys.LowerBound(scope_top_), 1);
}

Status Table::GoBottom() {
    Status s = RequireOpen();
    if (s.ok()) s = Commit();
    if (!s.ok()) return s;
    bof_ = false;
    if (order_ == 0) return WalkRecordOrder(count_, -1);
    const KeyList& keys = tags_[static_cast<size_t>(order_ - 1)]->keys;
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
        if (!s.ok() || ++n == 0) return s;
    }
    bof_ = false;
    uint32_t last_good = recno_;
    std::string last_record = original_;
    while (n != 0 && recno_ != 0) {
        if (order_ == 0) {
            s = WalkRecordOrder(recno_ + static_cast<uint32_t>(direction), direction);
        } else {
            const Tag& tag = *tags_[static_cast<size_t>(order_ - 1)];
            std::string key;
            KeyFor(tag, original_, recno_, key);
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
                if (here) pos = tag.keys.Next(pos);
                s = MoveToTagPos(pos, 1);
            } else if (pos == tag.keys.Begin()) {
                ResetCursor();
            } else {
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
    if (recno_ == 0 && direction < 0 && last_good != 0) {
        // Stepping back past the first record stays on it.
        BecomeCurrent(last_good, last_record);
        bof_ = true;
    }
    return Status::Ok();
}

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

Result<bool> Table::Seek(std::string_view key) {
    Status s = RequireOpen();
    if (s.ok()) s = Commit();
    if (!s.ok()) return s;
    if (order_ == 0) return Fail(Status::Error(kErrNoTag, "seek needs an active tag"));
    const KeyList& keys = tags_[static_cast<size_t>(order_ - 1)]->keys;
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

Status Table::WriteHeaderCount() {
    unsigned char p[4];
    Put32(p, count_);
    return dbf_->WriteAt(4, p, sizeof p);
}

Status Table::Commit() {
    if (!is_open() || !dirty_ || recno_ == 0) return Status::Ok();
    Status s = EnsureWriter();
    if (!s.ok()) return s;
    uint64_t offset = header_size_ + uint64_t{recno_ - 1} * record_size_;
    if (appending_) {
        // The record and the end-of-file mark in one write; the count in the
        // header follows at the next flush (a reopening counts the records).
        record_.push_back(kEndOfFile);
        s = dbf_->WriteAt(offset, record_.data(), record_.size());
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
    Remember(recno_, record_);
    std::string old_key, new_key;
    for (auto& tag : tags_) {
        // A tag whose key and condition read none of the changed bytes
        // keeps its entry as it is.
        if (!appending_ && !TagReadsChange(*tag)) continue;
        bool was_in = !appending_ && InTag(*tag, original_, recno_);
        bool is_in = InTag(*tag, record_, recno_);
        if (was_in) KeyFor(*tag, original_, recno_, old_key);
        if (is_in) KeyFor(*tag, record_, recno_, new_key);
        if (was_in && is_in && old_key == new_key) continue;
        if (was_in) tag->keys.Erase(old_key, recno_);
        if (is_in) tag->keys.Insert(new_key, recno_);
    }
    // Memos the record no longer refers to may be reused from now on.
    if (memo_.is_open()) {
        for (size_t f = 0; f < fields_.size(); ++f) {
            if (fields_[f].type != 'M') continue;
            uint32_t before = MemoBlockAt(original_, offsets_[f]);
            if (before != 0 && before != MemoBlockAt(record_, offsets_[f])) memo_.Free(before);
        }
    }
    original_ = record_;
    appending_ = false;
    dirty_ = false;
    return Status::Ok();
}

bool Table::TagReadsChange(const Tag& tag) const {
    for (const Expression* e : {tag.key.get(), tag.condition.get()}) {
        if (e == nullptr) continue;
        if (e->reads_whole_record()) return true;
        for (int f : e->fields_used()) {
            const size_t at = offsets_[static_cast<size_t>(f)];
            const size_t width = static_cast<size_t>(fields_[static_cast<size_t>(f)].width);
            if (std::memcmp(original_.data() + at, record_.data() + at, width) != 0) return true;
        }
    }
    return false;
}

Status Table::Delete() {
    Status s = RequireOpen();
    if (!s.ok()) return s;
    if (recno_ == 0) return Fail(Status::Error(kErrRecNo, "no current record"));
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

std::string_view Table::FieldBytes(int pos) const {
    if (pos < 1 || pos > FieldCount() || record_.size() != record_size_) return {};
    return std::string_view(record_).substr(offsets_[static_cast<size_t>(pos - 1)],
                                            static_cast<size_t>(FieldAt(pos).width));
}

std::string Table::GetString(int pos) const { return std::string(FieldBytes(pos)); }
std::string Table::GetTrimString(int pos) const { return std::string(TrimRight(FieldBytes(pos))); }
double Table::GetDouble(int pos) const { return ParseNumber(FieldBytes(pos)); }
int64_t Table::GetLong(int pos) const { return static_cast<int64_t>(GetDouble(pos)); }
bool Table::GetLogical(int pos) const {
    std::string_view b = FieldBytes(pos);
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
        if (!text.empty() && text[0] == '*') {
            return Fail(Status::Error(kErrFieldValue, "number too large for field " +
                                                          FieldAt(pos).name));
        }
        return ReplaceString(pos, text);
    }
    return Fail(Status::Error(kErrNoField, "no numeric field " + std::to_string(pos)));
}

Status Table::ReplaceLong(int pos, int64_t value) {
    return ReplaceDouble(pos, static_cast<double>(value));
}

Status Table::ReplaceLogical(int pos, bool value) {
    if (pos >= 1 && pos <= FieldCount() && FieldAt(pos).type == 'L') {
        return ReplaceString(pos, value ? "T" : "F");
    }
    return Fail(Status::Error(kErrNoField, "no logical field " + std::to_string(pos)));
}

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
    uint32_t scratch = current != MemoBlockAt(original_, at) ? current : 0;
    auto block = memo_.Write(value, scratch);
    if (!block.ok()) return Fail(block.status());
    if (scratch != 0 && *block != scratch) memo_.Free(scratch);
    char* dst = record_.data() + offsets_[static_cast<size_t>(pos - 1)];
    if (*block == 0) {
        std::memset(dst, ' ', kMemoWidth);
    } else {
        std::string text = FormatNumber(*block, kMemoWidth, 0);
        std::memcpy(dst, text.data(), kMemoWidth);
    }
    dirty_ = true;
    return Status::Ok();
}

std::string Table::TagName(int tag) const {
    return tag >= 1 && tag <= TagCount() ? tags_[static_cast<size_t>(tag - 1)]->name : "";
}
std::string Table::TagKey(int tag) const {
    return tag >= 1 && tag <= TagCount() ? tags_[static_cast<size_t>(tag - 1)]->key->text() : "";
}
std::string Table::TagCondition(int tag) const {
    if (tag < 1 || tag > TagCount()) return "";
    const auto& c = tags_[static_cast<size_t>(tag - 1)]->condition;
    return c ? c->text() : "";
}
size_t Table::TagKeyCount(int tag) const {
    return tag >= 1 && tag <= TagCount() ? tags_[static_cast<size_t>(tag - 1)]->keys.size() : 0;
}

int Table::FindTag(std::string_view name) const {
    for (size_t i = 0; i < tags_.size(); ++i) {
        if (EqualsNoCase(tags_[i]->name, name)) return static_cast<int>(i + 1);
    }
    return 0;
}

Result<std::string> Table::KeyOf(int tag) {
    if (tag < 1 || tag > TagCount()) {
        return Fail(Status::Error(kErrNoTag, "no tag " + std::to_string(tag)));
    }
    std::string key;
    KeyFor(*tags_[static_cast<size_t>(tag - 1)], record_, recno_, key);
    return key;
}

void Table::Progress(uint64_t done, uint64_t total) const {
    if (on_progress_) on_progress_(done, total);
}

Status Table::ScanRecords(const std::function<Status(uint32_t, const char*)>& fn) {
    std::vector<char> chunk;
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
        Progress(first + n - 1, count_);
    }
    return Status::Ok();
}

Status Table::RebuildTags(const std::vector<Tag*>& tags) {
    // One pass over the records gathers the entries of every tag.
    std::vector<std::vector<char>> entries(tags.size());
    std::vector<size_t> counts(tags.size(), 0);
    for (size_t t = 0; t < tags.size(); ++t) {
        entries[t].reserve(size_t{count_} * tags[t]->keys.entry_size());
    }
    std::string record, key;
    Status s = ScanRecords([&](uint32_t recno, const char* data) {
        record.assign(data, record_size_);
        for (size_t t = 0; t < tags.size(); ++t) {
            const Tag& tag = *tags[t];
            if (!InTag(tag, record, recno)) continue;
            KeyFor(tag, record, recno, key);
            const size_t es = tag.keys.entry_size();
            entries[t].resize((counts[t] + 1) * es);
            tag.keys.MakeEntry(key, recno, entries[t].data() + counts[t] * es);
            ++counts[t];
        }
        return Status::Ok();
    });
    if (!s.ok()) return Fail(s);

    // Each tag is sorted on its own; two workers share them out. They touch
    // only their tag's entries and key list, and are joined before return.
    auto sort_one = [&](size_t t) {
        KeyList& keys = tags[t]->keys;
        const size_t es = keys.entry_size();
        const char* base = entries[t].data();
        std::vector<uint32_t> order(counts[t]);
        std::iota(order.begin(), order.end(), 0u);
        auto less = [&](uint32_t a, uint32_t b) {
            return std::memcmp(base + size_t{a} * es, base + size_t{b} * es, es) < 0;
        };
        keys.Clear();
        keys.Reserve(counts[t]);
        if (std::is_sorted(order.begin(), order.end(), less)) {
            keys.AppendSorted(base, counts[t]);
        } else {
            // Straight from the permutation into the blocks: no third copy.
            std::sort(order.begin(), order.end(), less);
            for (uint32_t i : order) keys.AppendSorted(base + size_t{i} * es, 1);
        }
        std::vector<char>().swap(entries[t]);
    };
    std::atomic<size_t> next{0};
    auto worker = [&]() {
        for (size_t t = next++; t < tags.size(); t = next++) sort_one(t);
    };
    size_t helpers = std::min<size_t>(tags.size(), 2) - (tags.empty() ? 0 : 1);
    std::vector<std::thread> threads;
    for (size_t i = 0; i < helpers; ++i) threads.emplace_back(worker);
    worker();
    for (auto& th : threads) th.join();
    return Status::Ok();
}

Status Table::IndexTag(const std::string& name, const std::string& key,
                       const std::string& condition) {
    return IndexTags({TagSpec{name, key, condition}});
}

Status Table::IndexTags(const std::vector<TagSpec>& specs) {
    Status s = RequireOpen();
    if (s.ok()) s = Commit();
    if (s.ok()) s = EnsureWriter();
    if (!s.ok()) return s;
    std::vector<std::unique_ptr<Tag>> built;
    for (const TagSpec& spec : specs) {
        if (spec.name.empty() || spec.name.size() > 10) {
            return Fail(Status::Error(kErrBadDefinition, "bad tag name " + spec.name));
        }
        auto key_expr = Expression::Parse(spec.key, *this);
        if (!key_expr.ok()) return Fail(key_expr.status());
        if ((*key_expr)->type() != ValueType::kString || (*key_expr)->width() <= 0) {
            return Fail(
                Status::Error(kErrType, "a key must be a text of fixed width: " + spec.key));
        }
        std::unique_ptr<Expression> cond;
        if (!spec.condition.empty()) {
            auto c = Expression::Parse(spec.condition, *this);
            if (!c.ok()) return Fail(c.status());
            if ((*c)->type() != ValueType::kLogical) {
                return Fail(
                    Status::Error(kErrType, "a condition must be logical: " + spec.condition));
            }
            cond = std::move(c).value();
        }
        size_t width = static_cast<size_t>((*key_expr)->width());
        built.push_back(
            std::make_unique<Tag>(spec.name, std::move(key_expr).value(), std::move(cond), width));
    }
    std::vector<Tag*> raw;
    for (auto& t : built) raw.push_back(t.get());
    s = RebuildTags(raw);
    if (!s.ok()) return s;
    for (auto& tag : built) {
        int existing = FindTag(tag->name);
        if (existing != 0) {
            tags_[static_cast<size_t>(existing - 1)] = std::move(tag);
        } else {
            tags_.push_back(std::move(tag));
        }
    }
    tags_changed_ = true;
    index_state_ = IndexState::kLoaded;
    return Status::Ok();
}

Status Table::Query(std::string_view expression) {
    Status s = RequireOpen();
    if (!s.ok()) return s;
    if (Trim(expression).empty()) {
        filter_.reset();
        return Status::Ok();
    }
    auto expr = Expression::Parse(expression, *this);
    if (!expr.ok()) return Fail(expr.status());
    if ((*expr)->type() != ValueType::kLogical) {
        return Fail(Status::Error(kErrType, "a query must be logical"));
    }
    for (const std::string& tag : (*expr)->key_tags()) {
        if (FindTag(tag) == 0) return Fail(Status::Error(kErrNoTag, "no tag " + tag));
    }
    filter_ = std::move(expr).value();
    return Status::Ok();
}

Result<uint64_t> Table::QueryRecCount() {
    Status s = RequireOpen();
    if (s.ok()) s = Commit();
    if (!s.ok()) return s;
    uint64_t matches = 0;
    std::string record;
    s = ScanRecords([&](uint32_t recno, const char* data) {
        record.assign(data, record_size_);
        if (PassesFilter(record, recno)) ++matches;
        return Status::Ok();
    });
    if (!s.ok()) return Fail(s);
    return matches;
}

Result<bool> Table::EvalLogical(std::string_view expression) {
    Status s = RequireOpen();
    if (!s.ok()) return s;
    auto expr = Expression::Parse(expression, *this);
    if (!expr.ok()) return Fail(expr.status());
    if ((*expr)->type() != ValueType::kLogical) {
        return Fail(Status::Error(kErrType, "not a logical expression"));
    }
    for (const std::string& tag : (*expr)->key_tags()) {
        if (FindTag(tag) == 0) return Fail(Status::Error(kErrNoTag, "no tag " + tag));
    }
    RecordContext ctx(*this, record_, recno_);
    return (*expr)->EvaluateLogical(ctx);
}

Status Table::CopyRecordsTo(Table& target, const CopyFilter& keep) {
    std::string record;
    size_t memo_fields = 0;
    for (const FieldDef& f : fields_) memo_fields += f.type == 'M' ? 1 : 0;
    return ScanRecords([&](uint32_t recno, const char* data) {
        if (keep ? !keep(recno, data) : data[0] == '*') return Status::Ok();
        record.assign(data, record_size_);
        // Memos move to the target's memo file; their blocks change.
        if (memo_fields > 0) {
            for (int pos = 1; pos <= FieldCount(); ++pos) {
                if (FieldAt(pos).type != 'M') continue;
                std::string_view ref(record.data() + offsets_[static_cast<size_t>(pos - 1)],
                                     kMemoWidth);
                bool ok = false;
                double block = ParseNumber(ref, &ok);
                std::string text;
                if (ok && block > 0 && block < 4294967295.0) {
                    auto memo = memo_.Read(static_cast<uint32_t>(block));
                    if (memo.ok()) {
                        text = std::move(memo).value();
                    } else {
                        Fail(Status::Error(kErrBadMemo, Text(translate("Engine", "%1 (record %2, copied empty)"),
                                                        memo.status().message(), recno)));
                    }
                }
                auto written = target.memo_.Write(text, 0);
                if (!written.ok()) return written.status();
                std::string field = *written == 0 ? std::string(kMemoWidth, ' ')
                                                  : FormatNumber(*written, kMemoWidth, 0);
                std::memcpy(record.data() + offsets_[static_cast<size_t>(pos - 1)], field.data(),
                            kMemoWidth);
            }
        }
        uint64_t offset = target.header_size_ + uint64_t{target.count_} * record_size_;
        Status s = target.dbf_->WriteAt(offset, record.data(), record.size());
        if (!s.ok()) return s;
        ++target.count_;
        return Status::Ok();
    });
}

Status Table::CopyTo(const std::string& dbf_path, const CopyFilter& keep) {
    Status s = RequireOpen();
    if (s.ok()) s = Commit();
    if (!s.ok()) return s;
    s = Create(*fs_, dbf_path, fields_);
    if (!s.ok()) return Fail(s);
    // An index file of that name would describe another table.
    fs_->Remove(IndexPathFor(*fs_, dbf_path));
    Table target(fs_);
    s = target.Open(dbf_path, Access::kExclusive);
    if (!s.ok()) return Fail(s);
    s = CopyRecordsTo(target, keep);
    if (s.ok()) {
        char eof = kEndOfFile;
        s = target.dbf_->WriteAt(target.header_size_ + uint64_t{target.count_} * record_size_,
                                 &eof, 1);
    }
    if (s.ok()) s = target.WriteHeaderCount();
    Status closed = target.Close();
    if (s.ok()) s = closed;
    return Fail(s);
}

Status Table::Pack() {
    Status s = RequireOpen();
    if (s.ok()) s = Commit();
    if (!s.ok()) return s;
    if (access_ != Access::kExclusive) {
        return Fail(Status::Error(kErrNeedExclusive, "packing needs exclusive opening"));
    }
    // Build the packed table beside the old one, then put it in its place.
    std::string temp = path_ + ".pack";
    std::string temp_memo = ReplaceExtension(temp, ".smt");
    s = CopyTo(temp);
    if (!s.ok()) {
        fs_->Remove(temp);
        fs_->Remove(temp_memo);
        return s;
    }
    std::vector<std::tuple<std::string, std::string, std::string>> defs;
    for (const auto& t : tags_) {
        defs.emplace_back(t->name, t->key->text(), t->condition ? t->condition->text() : "");
    }
    std::string path = path_, memo_path = memo_path_;
    bool had_memo = memo_.is_open();
    int order = order_;
    ErrorHandler on_error = on_error_;
    tags_.clear();
    index_marked_dirty_ = false;
    tags_changed_ = false;
    index_file_.reset();
    memo_.Close();
    dbf_.reset();
    s = fs_->Rename(temp, path);
    if (s.ok() && had_memo) s = fs_->Rename(temp_memo, memo_path);
    Status reopened = Open(path, Access::kExclusive);
    if (!s.ok()) return Fail(s);
    if (!reopened.ok()) return reopened;
    for (const auto& [name, key, condition] : defs) {
        s = IndexTag(name, key, condition);
        if (!s.ok()) return s;
    }
    order_ = order <= TagCount() ? order : 0;
    s = WriteIndexFile();
    if (s.ok()) s = Flush();
    return s;
}

std::vector<std::string> Table::Check(size_t* tag_problems) {
    std::vector<std::string> problems;
    if (tag_problems != nullptr) *tag_problems = 0;
    if (!is_open()) return {"table not open"};
    if (!Commit().ok()) problems.push_back(translate("Engine", "the current record cannot be written"));
    std::string record, key;
    std::vector<std::unique_ptr<KeyList>> expected;
    for (const auto& t : tags_) expected.push_back(std::make_unique<KeyList>(t->keys.key_width()));
    Status s = ScanRecords([&](uint32_t recno, const char* data) {
        record.assign(data, record_size_);
        if (record[0] != ' ' && record[0] != '*') {
            problems.push_back(Text(translate("Engine", "record %1: bad deletion mark"), recno));
        }
        for (int pos = 1; pos <= FieldCount(); ++pos) {
            const FieldDef& f = FieldAt(pos);
            std::string_view bytes(record.data() + offsets_[static_cast<size_t>(pos - 1)],
                                   static_cast<size_t>(f.width));
            bool ok = true;
            double v = 0;
            if (f.type == 'N' || f.type == 'M') v = ParseNumber(bytes, &ok);
            if (!ok) {
                problems.push_back(Text(translate("Engine", "record %1: field %2 is not a number"), recno, f.name));
            } else if (f.type == 'M' && v > 0) {
                auto memo = memo_.Read(v < 4294967295.0 ? static_cast<uint32_t>(v) : 1);
                if (!memo.ok()) {
                    problems.push_back(Text(translate("Engine", "record %1: field %2: %3"), recno, f.name,
                                            memo.status().message()));
                }
            }
        }
        for (size_t t = 0; t < tags_.size(); ++t) {
            if (!InTag(*tags_[t], record, recno)) continue;
            KeyFor(*tags_[t], record, recno, key);
            expected[t]->Insert(key, recno);
        }
        return Status::Ok();
    });
    if (!s.ok()) problems.push_back(s.message());
    for (size_t t = 0; t < tags_.size(); ++t) {
        const KeyList& have = tags_[t]->keys;
        const KeyList& want = *expected[t];
        bool same = have.size() == want.size();
        for (auto a = have.Begin(), b = want.Begin(); same && !have.AtEnd(a);
             a = have.Next(a), b = want.Next(b)) {
            same = have.KeyAt(a) == want.KeyAt(b) && have.RecNoAt(a) == want.RecNoAt(b);
        }
        if (!same) {
            problems.push_back(Text(translate("Engine", "tag %1 does not match the records"), tags_[t]->name));
            if (tag_problems != nullptr) ++*tag_problems;
        }
    }
    return problems;
}

size_t Table::IndexMemoryBytes() const {
    size_t total = 0;
    for (const auto& t : tags_) total += t->keys.MemoryBytes();
    return total;
}

}  // namespace quillop::xbase
