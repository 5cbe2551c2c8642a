/*
 * Copies, packs and checks tables and rebuilds a table's memo file. TableMaintenance is the friend
 * class that reaches a Table's private state, and the free functions only forward to it. Copy
 * creates the target, writes each kept record straight into the target's file, moves its memos
 * into the target's memo file, then writes the end mark and the record count. Pack copies to a
 * file beside the table, closes the table, renames the copy into its place, reopens it and
 * rebuilds the tags from their saved definitions. Check rescans the records and compares each tag
 * with keys rebuilt from them.
 */
#include "xbase/table_maintenance.h"

#include <cstring>
#include <memory>
#include <tuple>

#include "base/text.h"
#include "base/translate.h"
#include "xbase/dbf_header.h"
#include "xbase/errors.h"
#include "xbase/memo.h"
#include "xbase/table_tags.h"

namespace quillop::xbase {

using namespace dbf;

// Reaches the inside of a Table for the routines of table_maintenance.h.
class TableMaintenance {
public:
    static Status CopyRecords(Table& table, Table& target, const CopyFilter& keep);
    static Status Copy(Table& table, const std::string& dbf_path, const CopyFilter& keep);
    static Status Pack(Table& table);
    static std::vector<std::string> Check(Table& table, size_t* tag_problems);
};

// Appends by writing at header_size + count_ * record_size, bypassing the target's cursor, so the
// target's header count on disk stays behind until Copy calls WriteHeaderCount. The record size is
// shared because the target was created from the same fields.
Status TableMaintenance::CopyRecords(Table& table, Table& target, const CopyFilter& keep) {
    std::string record;
    size_t memo_fields = 0;
    for (const FieldDef& f : table.fields_) memo_fields += f.type == 'M' ? 1 : 0;
    return table.ScanRecords([&](uint32_t recno, const char* data) {
        // With a filter, the filter alone decides, so deleted records can pass. Without one, only
        // records whose mark is '*' are left out.
        if (keep ? !keep(recno, data) : data[0] == '*') return Status::Ok();
        record.assign(data, table.record_size_);
        // Memos move to the target's memo file; their blocks change.
        if (memo_fields > 0) {
            for (int pos = 1; pos <= table.FieldCount(); ++pos) {
                if (table.FieldAt(pos).type != 'M') continue;
                std::string_view ref(record.data() + table.offsets_[static_cast<size_t>(pos - 1)],
                                     kMemoWidth);
                bool ok = false;
                // The field holds a block number as text; a value that is not a number, is not
                // positive or does not fit 32 bits leaves `text` empty, so an empty memo is
                // written.
                double block = ParseNumber(ref, &ok);
                std::string text;
                if (ok && block > 0 && block < 4294967295.0) {
                    auto memo = table.memo_.Read(static_cast<uint32_t>(block));
                    if (memo.ok()) {
                        text = std::move(memo).value();
                    } else {
                        // An unreadable memo is reported but does not stop the copy: the record
                        // goes over with an empty memo.
                        table.Fail(Status::Error(kErrBadMemo, Text(translate("Engine", "%1 (record %2, copied empty)"),
                                                        memo.status().message(), recno)));
                    }
                }
                auto written = target.memo_.Write(text, 0);
                if (!written.ok()) return written.status();
                // A returned block of 0 leaves the memo field blank rather than writing "0".
                std::string field = *written == 0 ? std::string(kMemoWidth, ' ')
                                                  : FormatNumber(*written, kMemoWidth, 0);
                std::memcpy(record.data() + table.offsets_[static_cast<size_t>(pos - 1)], field.data(),
                            kMemoWidth);
            }
        }
        // Example: header 130 bytes, 2 records already copied and 50-byte records give offset 230.
        uint64_t offset = target.header_size_ + uint64_t{target.count_} * table.record_size_;
        Status s = target.dbf_->WriteAt(offset, record.data(), record.size());
        if (!s.ok()) return s;
        ++target.count_;
        return Status::Ok();
    });
}

Status CopyTable(Table& table, const std::string& dbf_path, const CopyFilter& keep) {
    return TableMaintenance::Copy(table, dbf_path, keep);
}

Status TableMaintenance::Copy(Table& table, const std::string& dbf_path, const CopyFilter& keep) {
    Status s = table.RequireOpen();
    if (s.ok()) s = table.Commit();
    if (!s.ok()) return s;
    s = Table::Create(*table.fs_, dbf_path, table.fields_);
    if (!s.ok()) return table.Fail(s);
    // An index file of that name would describe another table.
    table.fs_->Remove(IndexPathFor(*table.fs_, dbf_path));
    Table target(table.fs_);
    s = target.Open(dbf_path, Access::kExclusive);
    if (!s.ok()) return table.Fail(s);
    s = CopyRecords(table, target, keep);
    if (s.ok()) {
        char eof = kEndOfFile;
        s = target.dbf_->WriteAt(target.header_size_ + uint64_t{target.count_} * table.record_size_,
                                 &eof, 1);
    }
    if (s.ok()) s = target.WriteHeaderCount();
    // Close runs even after a failure, and the first error is the one returned.
    Status closed = target.Close();
    if (s.ok()) s = closed;
    return table.Fail(s);
}

Status PackTable(Table& table) { return TableMaintenance::Pack(table); }

Status TableMaintenance::Pack(Table& table) {
    Status s = table.RequireOpen();
    if (s.ok()) s = table.Commit();
    if (!s.ok()) return s;
    // Exclusive access is required because the table's files are closed and replaced underneath
    // it.
    if (table.access_ != Access::kExclusive) {
        return table.Fail(Status::Error(kErrNeedExclusive, "packing needs exclusive opening"));
    }
    // Build the packed table beside the old one, then put it in its place.
    std::string temp = table.path_ + ".pack";
    std::string temp_memo = ReplaceExtension(temp, ".smt");
    // With no filter, Copy drops the deleted records, which is the packing itself.
    s = Copy(table, temp, nullptr);
    if (!s.ok()) {
        // The half-built copy and its memo are removed so a later Pack starts clean.
        table.fs_->Remove(temp);
        table.fs_->Remove(temp_memo);
        return s;
    }
    // Tags are saved as text because tags_ is cleared below; they must be rebuilt anyway, since
    // record numbers change once deleted records are gone.
    std::vector<std::tuple<std::string, std::string, std::string>> defs;
    for (const auto& t : table.tags_) {
        defs.emplace_back(t->name, t->key->text(), t->condition ? t->condition->text() : "");
    }
    std::string path = table.path_, memo_path = table.memo_path_;
    bool had_memo = table.memo_.is_open();
    int order = table.order_;
    // Clearing tags_ and the two flags, then releasing the files, closes the table without Close,
    // so the old tags are not written back over the new file.
    table.tags_.clear();
    table.index_marked_dirty_ = false;
    table.tags_changed_ = false;
    table.index_file_.reset();
    table.memo_.Close();
    table.dbf_.reset();
    s = table.fs_->Rename(temp, path);
    if (s.ok() && had_memo) s = table.fs_->Rename(temp_memo, memo_path);
    // Open is tried even when a rename failed, so the table is left open on whatever file now has
    // its name; the rename error takes precedence.
    Status reopened = table.Open(path, Access::kExclusive);
    if (!s.ok()) return table.Fail(s);
    if (!reopened.ok()) return reopened;
    for (const auto& [name, key, condition] : defs) {
        // IndexTag replaces any tag of the same name that Open loaded from the old index file.
        s = table.IndexTag(name, key, condition);
        if (!s.ok()) return s;
    }
    // The old tag number is kept when that many tags exist again; for example, order 3 with only 2
    // tags rebuilt falls back to record order 0.
    table.order_ = order <= table.TagCount() ? order : 0;
    s = table.WriteIndexFile();
    if (s.ok()) s = table.Flush();
    return s;
}

std::vector<std::string> CheckTable(Table& table, size_t* tag_problems) {
    return TableMaintenance::Check(table, tag_problems);
}

// Returns one text per problem found; `tag_problems` counts only the tags that differ from the
// records.
std::vector<std::string> TableMaintenance::Check(Table& table, size_t* tag_problems) {
    std::vector<std::string> problems;
    if (tag_problems != nullptr) *tag_problems = 0;
    if (!table.is_open()) return {"table not open"};
    // A failing Commit is recorded, and the check goes on with what is in the file.
    if (!table.Commit().ok()) problems.push_back(translate("Engine", "the current record cannot be written"));
    std::string record, key;
    std::vector<std::unique_ptr<KeyList>> expected;
    // Each tag gets an empty KeyList of its own key width, filled below in the way the tag itself
    // would be built.
    for (const auto& t : table.tags_) expected.push_back(std::make_unique<KeyList>(t->keys.key_width()));
    Status s = table.ScanRecords([&](uint32_t recno, const char* data) {
        record.assign(data, table.record_size_);
        if (record[0] != ' ' && record[0] != '*') {
            problems.push_back(Text(translate("Engine", "record %1: bad deletion mark"), recno));
        }
        for (int pos = 1; pos <= table.FieldCount(); ++pos) {
            const FieldDef& f = table.FieldAt(pos);
            std::string_view bytes(record.data() + table.offsets_[static_cast<size_t>(pos - 1)],
                                   static_cast<size_t>(f.width));
            bool ok = true;
            double v = 0;
            // Only N and M fields are checked as numbers, a memo field holding its block number; C
            // and L fields are not examined.
            if (f.type == 'N' || f.type == 'M') v = ParseNumber(bytes, &ok);
            if (!ok) {
                problems.push_back(Text(translate("Engine", "record %1: field %2 is not a number"), recno, f.name));
            } else if (f.type == 'M' && v > 0) {
                auto memo = table.memo_.Read(v < 4294967295.0 ? static_cast<uint32_t>(v) : 1);
                if (!memo.ok()) {
                    problems.push_back(Text(translate("Engine", "record %1: field %2: %3"), recno, f.name,
                                            memo.status().message()));
                }
            }
        }
        for (size_t t = 0; t < table.tags_.size(); ++t) {
            // InTag applies the tag's condition, so records it excludes must be absent from the
            // tag too.
            if (!table.InTag(*table.tags_[t], record, recno)) continue;
            table.KeyFor(*table.tags_[t], record, recno, key);
            expected[t]->Insert(key, recno);
        }
        return Status::Ok();
    });
    if (!s.ok()) problems.push_back(s.message());
    for (size_t t = 0; t < table.tags_.size(); ++t) {
        const KeyList& have = table.tags_[t]->keys;
        const KeyList& want = *expected[t];
        // Sizes are compared first, so advancing `b` in step with `a` never runs past the end of
        // `want`.
        bool same = have.size() == want.size();
        for (auto a = have.Begin(), b = want.Begin(); same && !have.AtEnd(a);
             a = have.Next(a), b = want.Next(b)) {
            same = have.KeyAt(a) == want.KeyAt(b) && have.RecNoAt(a) == want.RecNoAt(b);
        }
        if (!same) {
            problems.push_back(Text(translate("Engine", "tag %1 does not match the records"), table.tags_[t]->name));
            if (tag_problems != nullptr) ++*tag_problems;
        }
    }
    return problems;
}

// Works on the DBF file directly, without opening a Table, and returns how many records had a memo
// field blanked.
Result<uint32_t> RebuildMemoFile(FileSystem& fs, const std::string& dbf_path) {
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
    // The old memo file is read whole into memory, and a copy is saved as ".damaged"; failures to
    // write that copy are ignored.
    if (auto old = fs.Open(memo_path, OpenMode::kRead); old.ok()) {
        auto size = (*old)->Size();
        old_bytes.resize(size.ok() ? static_cast<size_t>(*size) : 0);
        (*old)->ReadAt(0, old_bytes.data(), old_bytes.size(), &got);
        old_bytes.resize(got);
        if (auto copy = fs.Open(memo_path + ".damaged", OpenMode::kCreate); copy.ok()) {
            (*copy)->WriteAt(0, old_bytes.data(), old_bytes.size());
        }
    }
    // A fresh file gets a sound header, and the old bytes after the header are laid back at their
    // offsets so block numbers still point where they did.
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
        // A short read ends the scan without an error.
        if (!s.ok() || got != record.size()) break;
        bool changed = false;
        for (const auto& [o, w] : memos) {
            const uint32_t block = MemoBlockAt(record, o);
            // A field that is all spaces within its width is left as it is; a block of 0 with
            // other content falls through and is blanked.
            if (block == 0 && record.find_first_not_of(' ', o) >= o + w) continue;
            if (block != 0 && memo.Read(block).ok()) continue;
            record.replace(o, w, w, ' ');
            changed = true;
        }
        if (!changed) continue;
        // `lost` counts records, not fields: a record with two bad memos adds one.
        ++lost;
        s = file.WriteAt(at, record.data(), record.size());
        if (!s.ok()) return s;
    }
    memo.Close();
    // Sync makes the blanked fields durable before the count is returned.
    s = file.Sync();
    if (!s.ok()) return s;
    return lost;
}

}  // namespace quillop::xbase
