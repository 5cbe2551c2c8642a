// The expression language of the table engine: key expressions, tag
// conditions, query filters and logical tests. Text is parsed once into a
// tree that is then evaluated on records.
//
//   Str(n) Str(n,w) Str(n,w,d) Lower(s) Left(s,n) RecNo() DELETED()
//   QKeyVal("tag")  .NOT. .AND. .OR.  = <> != # < <= > >=  s+s  n+n
//   field names, "text" or 'text', numbers, .T. .F., parentheses
//
// String comparison follows the xBase rule with EXACT off: the left text is
// cut to the length of the right one (or padded with blanks when shorter),
// so "abc" = "ab" holds and "x" = "" always holds.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/status.h"

namespace quillop::xbase {

enum class ValueType { kString, kNumber, kLogical };

struct FieldInfo {
    int index = -1;  // 0-based position in the record
    char type = 'C';
    int width = 0;
    int decimals = 0;
};

// What the parser needs to know of a table.
class ExpressionSchema {
public:
    virtual ~ExpressionSchema() = default;
    // Case-insensitive lookup; index -1 when unknown.
    virtual FieldInfo FindField(std::string_view name) const = 0;
};

// What evaluation needs of the current record. Implementations must stay
// valid for the duration of one Evaluate call.
class EvalContext {
public:
    virtual ~EvalContext() = default;
    // The raw bytes of a field (0-based index).
    virtual std::string_view Field(int index) const = 0;
    virtual uint32_t RecNo() const = 0;
    virtual bool Deleted() const = 0;
    // Appends the key of the current record in the named tag; false (and
    // nothing appended) when the tag does not exist.
    virtual bool KeyValue(std::string_view tag, std::string& out) const = 0;
};

class Expression {
public:
    ~Expression();
    Expression(const Expression&) = delete;
    Expression& operator=(const Expression&) = delete;

    // Parses `text`; an error is kErrSyntax, kErrType or kErrNoField.
    static Result<std::unique_ptr<Expression>> Parse(std::string_view text,
                                                     const ExpressionSchema& schema);

    ValueType type() const;
    // Width in bytes of a string result that is the same for every record,
    // or -1 when it can vary.
    int width() const;
    const std::string& text() const { return text_; }
    // Tag names used by QKeyVal, for validation by the table.
    const std::vector<std::string>& key_tags() const { return key_tags_; }
    // The fields (0-based) the value depends on, each once; meaningful only
    // when reads_whole_record() is false (QKeyVal and DELETED depend on more
    // than named fields).
    const std::vector<int>& fields_used() const { return fields_used_; }
    bool reads_whole_record() const { return reads_whole_record_; }

    // Precondition: type() matches the call.
    void EvaluateString(const EvalContext& ctx, std::string& out) const;  // appends
    double EvaluateNumber(const EvalContext& ctx) const;
    bool EvaluateLogical(const EvalContext& ctx) const;

    struct Node;

private:
    Expression() = default;
    std::unique_ptr<Node> root_;
    std::string text_;
    std::vector<std::string> key_tags_;
    std::vector<int> fields_used_;
    bool reads_whole_record_ = false;
};

}  // namespace quillop::xbase
