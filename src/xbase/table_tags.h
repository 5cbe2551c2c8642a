// What Table keeps of each tag, and the view of a record that expressions
// evaluate against (internal to xbase: table.cpp, table_tags.cpp and the
// maintenance routines share them).
#pragma once

#include <memory>
#include <string>

#include "xbase/expression.h"
#include "xbase/keys.h"
#include "xbase/table.h"

namespace quillop::xbase {

// A tag: its key expression, its condition (null: every record) and its
// sorted entries, which live in memory while the table is open.
struct Table::Tag {
    std::string name;
    std::unique_ptr<Expression> key;
    std::unique_ptr<Expression> condition;  // null: every record
    KeyList keys;
    Tag(std::string n, std::unique_ptr<Expression> k, std::unique_ptr<Expression> c, size_t w)
        : name(std::move(n)), key(std::move(k)), condition(std::move(c)), keys(w) {}
};

// One record (its bytes, deletion mark first) as fields for an expression.
// Both references must outlive the context.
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

}  // namespace quillop::xbase
