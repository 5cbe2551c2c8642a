// The tags of a table: reading and writing its index file, building tags
// in one pass over the records, keys, filters and queries.
#include <algorithm>
#include <atomic>
#include <cstring>
#include <numeric>
#include <thread>

#include "base/text.h"
#include "base/translate.h"
#include "xbase/errors.h"
#include "xbase/index_file.h"
#include "xbase/table.h"
#include "xbase/table_tags.h"

namespace quillop::xbase {

// Reading the index is all or nothing. A missing file is not an error: the state becomes kMissing
// and tags_ is left alone. Otherwise the tags are gathered in a local vector and moved into tags_
// only when the file reads cleanly, is not marked dirty and counts as many records as the table.
// On any failure tags_ keeps its old tags, the state becomes kUnreadable, a kErrBadIndex error is
// recorded through Fail, and the first status found is returned with its own code.
Status Table::LoadIndexFile() {
    if (!fs_->Exists(index_path_)) {
        index_state_ = IndexState::kMissing;
        return Status::Ok();
    }
    auto opened = fs_->Open(index_path_, OpenMode::kRead);
    Status s = opened.status();
    std::vector<std::unique_ptr<Tag>> tags;
    if (s.ok()) {
        // The callback answers where ReadIndexFile is to put a tag's keys. The pointer stays valid
        // when later tags make the vector grow, because each Tag lives on the heap behind its
        // unique_ptr.
        auto header = ReadIndexFile(**opened, [&](const TagHeader& h) -> KeyList* {
            auto key = Expression::Parse(h.key, *this);
            // The Tag's KeyList is built with the width stored in the header. A key that now
            // parses to another width, or to something other than text, is refused here rather
            // than trusted.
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

// Each TagToWrite points at the tag's own key list instead of copying it, so tags_ must not change
// until the write returns. The path, the dirty mark and tags_changed_ are updated only on success,
// so a failed write leaves the tags still marked as unsaved.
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
    // The open index file is released before its path is written again.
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

bool Table::PassesFilter(const std::string& record, uint32_t recno) const {
    if (!filter_) return true;
    RecordContext ctx(*this, record, recno);
    return filter_->EvaluateLogical(ctx);
}

// Callers such as RebuildTags reuse one buffer across records, so it is emptied before the key is
// evaluated into it.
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

// Answers whether the edit from original_ to record_ can change this tag's key or membership. It
// compares only the bytes of the fields the key and the condition read. For example, a field at
// offset 11 of width 8 compares bytes 11 to 18. An expression that reads the whole record always
// counts as changed.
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

// Tag numbers start at 1. Out of range, these accessors answer an empty string or 0 instead of
// failing.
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

// The first case-insensitive match wins. 0 means no tag, which is free because numbers start at 1.
int Table::FindTag(std::string_view name) const {
    for (size_t i = 0; i < tags_.size(); ++i) {
        if (EqualsNoCase(tags_[i]->name, name)) return static_cast<int>(i + 1);
    }
    return 0;
}

// The key comes from the record buffer, which may hold edits not yet committed.
Result<std::string> Table::KeyOf(int tag) {
    if (tag < 1 || tag > TagCount()) {
        return Fail(Status::Error(kErrNoTag, "no tag " + std::to_string(tag)));
    }
    std::string key;
    KeyFor(*tags_[static_cast<size_t>(tag - 1)], record_, recno_, key);
    return key;
}

// The first pass appends one fixed-size entry per record that a tag takes. Space is reserved as if
// every record qualifies: 1000 records with 14-byte entries reserve 14000 bytes, so the per-record
// resize never reallocates. If the scan fails, the key lists are untouched, because they are
// cleared only while sorting.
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
            // The buffer grows by one entry before MakeEntry writes into that new slot.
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
        // Each tag's buffer is freed as soon as it is appended, which lowers the peak memory while
        // the other tags sort.
        std::vector<char>().swap(entries[t]);
    };
    std::atomic<size_t> next{0};
    auto worker = [&]() {
        // The atomic counter hands out each tag index exactly once. A worker stops on the first
        // index past the end.
        for (size_t t = next++; t < tags.size(); t = next++) sort_one(t);
    };
    // No tags or one tag gives no helper, so the calling thread sorts alone. Two or more tags give
    // one helper: for 3 tags, min(3,2) − 1 = 1.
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

// The current record is committed before the scan. Every spec is checked and parsed before tags_
// changes, so a bad name, key or condition leaves the existing tags as they were, and so does a
// failed rebuild. A name matching an existing tag in any case replaces it in place, and two specs
// with the same name end with the later one. Nothing is written to disk here: tags_changed_ leaves
// that to WriteIndexFile.
Status Table::IndexTags(const std::vector<TagSpec>& specs) {
    Status s = RequireOpen();
    if (s.ok()) s = Commit();
    if (s.ok()) s = EnsureWriter();
    if (!s.ok()) return s;
    std::vector<std::unique_ptr<Tag>> built;
    for (const TagSpec& spec : specs) {
        // A name must have 1 to 10 characters.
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

// Every tag the expression reads a key from must already exist, so a mistyped tag fails here
// instead of at evaluation time.
Result<std::unique_ptr<Expression>> Table::ParseLogical(std::string_view expression, const char* not_logical) {
    auto expr = Expression::Parse(expression, *this);
    if (!expr.ok()) return Fail(expr.status());
    if ((*expr)->type() != ValueType::kLogical) return Fail(Status::Error(kErrType, not_logical));
    for (const std::string& tag : (*expr)->key_tags()) {
        if (FindTag(tag) == 0) return Fail(Status::Error(kErrNoTag, "no tag " + tag));
    }
    return expr;
}

Status Table::Query(std::string_view expression) {
    Status s = RequireOpen();
    if (!s.ok()) return s;
    // A blank or all-space query removes the filter. A query that fails to parse keeps the
    // previous one.
    if (Trim(expression).empty()) {
        filter_.reset();
        return Status::Ok();
    }
    auto expr = ParseLogical(expression, "a query must be logical");
    if (!expr.ok()) return expr.status();
    filter_ = std::move(expr).value();
    return Status::Ok();
}

Result<uint64_t> Table::QueryRecCount() {
    Status s = RequireOpen();
    if (s.ok()) s = Commit();
    if (!s.ok()) return s;
    uint64_t matches = 0;
    std::string record;
    // The count covers the records ScanRecords visits that pass the current filter. With no
    // filter, every one of them counts.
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
    auto expr = ParseLogical(expression, "not a logical expression");
    if (!expr.ok()) return expr.status();
    // The expression is evaluated against the current record buffer, including uncommitted edits.
    RecordContext ctx(*this, record_, recno_);
    return (*expr)->EvaluateLogical(ctx);
}

size_t Table::IndexMemoryBytes() const {
    size_t total = 0;
    for (const auto& t : tags_) total += t->keys.MemoryBytes();
    return total;
}

}  // namespace quillop::xbase
