/*
 * Compiles a small xBase-style expression language into a typed tree and evaluates it against one
 * record at a time. Parser works by recursive descent, with one method per level of precedence:
 * .OR. (loosest), .AND., .NOT., a single comparison, +, then literals, fields and functions. Each
 * level checks operand types as it builds, so evaluation never meets a type mismatch.
 * Expression::Parse then walks the tree once to note the fields it reads and whether it needs the
 * whole record. The Eval functions recurse over the nodes and take field bytes, the record number,
 * the deletion state and key values from the EvalContext.
 */
#include "xbase/expression.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "base/text.h"
#include "xbase/errors.h"

namespace quillop::xbase {

// kField through kKeyVal are leaves; kNot, kStr, kLower and kLeft use only `a`; the other ops use
// both `a` and `b`.
enum class Op {
    kField, kString, kNumber, kLogical, kRecNo, kDeleted, kKeyVal,
    kStr, kLower, kLeft, kConcat, kAdd, kNot, kAnd, kOr,
    kEq, kNe, kLt, kLe, kGt, kGe,
};

struct Expression::Node {
    Op op;
    ValueType type = ValueType::kString;
    // For text, the result's byte width when parse time can know it, else -1; Expression::width
    // reports it only for string roots.
    int width = -1;
    FieldInfo field;
    std::string text;      // string literal, tag name
    double number = 0;     // numeric literal
    bool logical = false;  // logical literal
    // Str's width and decimals; kLeft reuses str_width as its count.
    int str_width = 10;
    int str_decimals = 0;
    std::unique_ptr<Node> a, b;
};

using Node = Expression::Node;

namespace {

// A logical field is true when its first byte is T, t, Y or y; any other byte, or no bytes, gives
// false.
bool FieldTrue(std::string_view raw) {
    return !raw.empty() && (raw[0] == 'T' || raw[0] == 't' || raw[0] == 'Y' || raw[0] == 'y');
}

class Parser {
public:
    Parser(std::string_view text, const ExpressionSchema& schema,
           std::vector<std::string>& key_tags)
        : s_(text), schema_(schema), key_tags_(key_tags) {}

    // A failure deep in the recursion is kept in error_, so error_ is checked before the node. All
    // the text must then be used up: "a=b=c" stops after a=b and fails with unexpected text at 4.
    Result<std::unique_ptr<Node>> ParseAll() {
        auto node = ParseOr();
        if (!error_.ok()) return error_;
        SkipBlanks();
        if (pos_ != s_.size()) return Fail("unexpected text at " + std::to_string(pos_ + 1));
        return node;
    }

private:
    // Only the first failure is kept, so later ones raised while callers unwind do not overwrite
    // it.
    Status Fail(const std::string& what, int code = kErrSyntax) {
        if (error_.ok()) {
            error_ = Status::Error(code, "expression \"" + std::string(s_) + "\": " + what);
        }
        return error_;
    }

    // Every byte up to 0x20, control bytes included, counts as blank.
    void SkipBlanks() {
        while (pos_ < s_.size() && static_cast<unsigned char>(s_[pos_]) <= 0x20) ++pos_;
    }

    // Matches the next bytes after blanks without regard to case, so .and. matches .AND.
    bool Accept(std::string_view token) {
        SkipBlanks();
        if (s_.size() - pos_ >= token.size() &&
            EqualsNoCase(s_.substr(pos_, token.size()), token)) {
            pos_ += token.size();
            return true;
        }
        return false;
    }

    bool Expect(std::string_view token) {
        if (Accept(token)) return true;
        Fail("expected " + std::string(token));
        return false;
    }

    static std::unique_ptr<Node> Make(Op op, ValueType type) {
        auto n = std::make_unique<Node>();
        n->op = op;
        n->type = type;
        return n;
    }

    std::unique_ptr<Node> Binary(Op op, ValueType type, std::unique_ptr<Node> a,
                                 std::unique_ptr<Node> b) {
        auto n = Make(op, type);
        n->a = std::move(a);
        n->b = std::move(b);
        return n;
    }

    // A null operand means a failure was already recorded, so no second message is made.
    bool Need(const std::unique_ptr<Node>& n, ValueType type, const char* where) {
        if (!n) return false;
        if (n->type != type) {
            Fail(std::string("wrong type of operand for ") + where, kErrType);
            return false;
        }
        return true;
    }

    std::unique_ptr<Node> ParseOr() {
        auto left = ParseAnd();
        while (left && Accept(".OR.")) {
            auto right = ParseAnd();
            if (!Need(left, ValueType::kLogical, ".OR.") ||
                !Need(right, ValueType::kLogical, ".OR.")) {
                return nullptr;
            }
            left = Binary(Op::kOr, ValueType::kLogical, std::move(left), std::move(right));
        }
        return left;
    }

    std::unique_ptr<Node> ParseAnd() {
        auto left = ParseNot();
        while (left && Accept(".AND.")) {
            auto right = ParseNot();
            if (!Need(left, ValueType::kLogical, ".AND.") ||
                !Need(right, ValueType::kLogical, ".AND.")) {
                return nullptr;
            }
            left = Binary(Op::kAnd, ValueType::kLogical, std::move(left), std::move(right));
        }
        return left;
    }

    // Prefix .NOT. binds tighter than .AND. and may repeat, as in .NOT. .NOT. x.
    std::unique_ptr<Node> ParseNot() {
        if (Accept(".NOT.")) {
            auto inner = ParseNot();
            if (!Need(inner, ValueType::kLogical, ".NOT.")) return nullptr;
            auto n = Make(Op::kNot, ValueType::kLogical);
            n->a = std::move(inner);
            return n;
        }
        return ParseComparison();
    }

    std::unique_ptr<Node> ParseComparison() {
        auto left = ParseSum();
        if (!left) return nullptr;
        Op op;
        // Longer tokens are tried first: testing '<' before '<=' would leave '=' behind. Each
        // level takes only one comparison, so comparisons do not chain.
        if (Accept("<>") || Accept("!=") || Accept("#")) {
            op = Op::kNe;
        } else if (Accept("<=")) {
            op = Op::kLe;
        } else if (Accept(">=")) {
            op = Op::kGe;
        } else if (Accept("==") || Accept("=")) {
            op = Op::kEq;
        } else if (Accept("<")) {
            op = Op::kLt;
        } else if (Accept(">")) {
            op = Op::kGt;
        } else {
            return left;
        }
        auto right = ParseSum();
        if (!right) return nullptr;
        // Both sides must share a type, and the result is always logical.
        if (left->type != right->type) {
            Fail("comparison of different types", kErrType);
            return nullptr;
        }
        if (left->type == ValueType::kLogical && op != Op::kEq && op != Op::kNe) {
            Fail("logical values can only be compared for equality", kErrType);
            return nullptr;
        }
        return Binary(op, ValueType::kLogical, std::move(left), std::move(right));
    }

    std::unique_ptr<Node> ParseSum() {
        auto left = ParsePrimary();
        while (left && Accept("+")) {
            auto right = ParsePrimary();
            if (!right) return nullptr;
            if (left->type != right->type || left->type == ValueType::kLogical) {
                Fail("+ needs two texts or two numbers", kErrType);
                return nullptr;
            }
            bool text = left->type == ValueType::kString;
            // A concatenation's width is the sum when both sides know theirs: a 10-wide field plus
            // "ab" gives 12, and an unknown side makes it -1. Number sums get no width.
            int width = (text && left->width >= 0 && right->width >= 0)
                            ? left->width + right->width
                            : -1;
            ValueType type = left->type;
            left = Binary(text ? Op::kConcat : Op::kAdd, type, std::move(left), std::move(right));
            left->width = width;
        }
        return left;
    }

    bool ParseIntLiteral(int* out) {
        SkipBlanks();
        size_t start = pos_;
        while (pos_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[pos_]))) ++pos_;
        // One to four digits, so stoi cannot overflow and values run from 0 to 9999.
        if (start == pos_ || pos_ - start > 4) {
            Fail("expected a whole number");
            return false;
        }
        *out = std::stoi(std::string(s_.substr(start, pos_ - start)));
        return true;
    }

    std::unique_ptr<Node> ParseFunction(std::string_view name) {
        std::string upper(name);
        for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        if (upper == "RECNO") {
            if (!Expect(")")) return nullptr;
            return Make(Op::kRecNo, ValueType::kNumber);
        }
        if (upper == "DELETED") {
            if (!Expect(")")) return nullptr;
            return Make(Op::kDeleted, ValueType::kLogical);
        }
        // Str(n[, width[, decimals]]) has width 10 and decimals 0 by default; Str(x, 5, 2) is 5
        // wide, and decimals must stay below the width.
        if (upper == "STR") {
            auto arg = ParseOr();
            if (!Need(arg, ValueType::kNumber, "Str")) return nullptr;
            auto n = Make(Op::kStr, ValueType::kString);
            n->a = std::move(arg);
            if (Accept(",")) {
                if (!ParseIntLiteral(&n->str_width)) return nullptr;
                if (Accept(",") && !ParseIntLiteral(&n->str_decimals)) return nullptr;
            }
            if (n->str_width < 1 || n->str_width > 255 || n->str_decimals >= n->str_width) {
                Fail("bad width in Str");
                return nullptr;
            }
            n->width = n->str_width;
            if (!Expect(")")) return nullptr;
            return n;
        }
        if (upper == "LOWER") {
            auto arg = ParseOr();
            if (!Need(arg, ValueType::kString, "Lower")) return nullptr;
            auto n = Make(Op::kLower, ValueType::kString);
            n->width = arg->width;
            n->a = std::move(arg);
            if (!Expect(")")) return nullptr;
            return n;
        }
        if (upper == "LEFT") {
            auto arg = ParseOr();
            if (!Need(arg, ValueType::kString, "Left")) return nullptr;
            int count = 0;
            if (!Expect(",") || !ParseIntLiteral(&count)) return nullptr;
            auto n = Make(Op::kLeft, ValueType::kString);
            n->str_width = count;
            // A known width is capped by the count: Left(name, 3) of a 10-wide field is 3 wide.
            n->width = arg->width < 0 ? -1 : std::min(arg->width, count);
            n->a = std::move(arg);
            if (!Expect(")")) return nullptr;
            return n;
        }
        // The tag name must be a quoted literal; each name is added to the owning Expression's
        // key_tags_, duplicates included.
        if (upper == "QKEYVAL") {
            auto arg = ParsePrimary();
            if (!arg) return nullptr;
            if (arg->op != Op::kString) {
                Fail("QKeyVal takes a tag name in quotes");
                return nullptr;
            }
            auto n = Make(Op::kKeyVal, ValueType::kString);
            n->text = arg->text;
            key_tags_.push_back(n->text);
            if (!Expect(")")) return nullptr;
            return n;
        }
        Fail("unknown function " + std::string(name));
        return nullptr;
    }

    std::unique_ptr<Node> ParsePrimary() {
        SkipBlanks();
        if (pos_ >= s_.size()) {
            Fail("unexpected end");
            return nullptr;
        }
        char c = s_[pos_];
        // Parentheses restart at the .OR. level and return the inner node itself, without a node
        // of their own.
        if (c == '(') {
            ++pos_;
            auto inner = ParseOr();
            if (!inner || !Expect(")")) return nullptr;
            return inner;
        }
        if (c == '"' || c == '\'') {
            // There are no escapes: text runs to the next quote of the same kind, so 'say "hi"'
            // can hold double quotes but not a single one.
            size_t end = s_.find(c, pos_ + 1);
            if (end == std::string_view::npos) {
                Fail("unterminated text");
                return nullptr;
            }
            auto n = Make(Op::kString, ValueType::kString);
            n->text = std::string(s_.substr(pos_ + 1, end - pos_ - 1));
            // The width is the byte length of the text.
            n->width = static_cast<int>(n->text.size());
            pos_ = end + 1;
            return n;
        }
        // Logical literals are tried before numbers because .T. and .F. also start with a dot.
        if (Accept(".T.") || Accept(".Y.")) {
            auto n = Make(Op::kLogical, ValueType::kLogical);
            n->logical = true;
            return n;
        }
        if (Accept(".F.") || Accept(".N.")) return Make(Op::kLogical, ValueType::kLogical);
        // An optional leading minus, then digits and dots in any mix; ParseNumber decides whether
        // that is a number, and a bare '-' is refused.
        if (std::isdigit(static_cast<unsigned char>(c)) || c == '-' || c == '.') {
            size_t start = pos_;
            if (c == '-') ++pos_;
            while (pos_ < s_.size() &&
                   (std::isdigit(static_cast<unsigned char>(s_[pos_])) || s_[pos_] == '.')) {
                ++pos_;
            }
            bool ok = false;
            double v = ParseNumber(s_.substr(start, pos_ - start), &ok);
            if (!ok || pos_ == start + (c == '-' ? 1 : 0)) {
                Fail("bad number");
                return nullptr;
            }
            auto n = Make(Op::kNumber, ValueType::kNumber);
            n->number = v;
            return n;
        }
        if (std::isalpha(static_cast<unsigned char>(c)) || c == '_') {
            size_t start = pos_;
            while (pos_ < s_.size() && (std::isalnum(static_cast<unsigned char>(s_[pos_])) ||
                                        s_[pos_] == '_')) {
                ++pos_;
            }
            std::string_view name = s_.substr(start, pos_ - start);
            // A name followed by '(' after blanks is a function call, with the name matched
            // without regard to case; otherwise it must name a field.
            if (Accept("(")) return ParseFunction(name);
            FieldInfo info = schema_.FindField(name);
            if (info.index < 0) {
                Fail("unknown field " + std::string(name), kErrNoField);
                return nullptr;
            }
            // N fields are numbers, L fields logical, memo fields are refused, and every other
            // field type is text.
            ValueType type = ValueType::kString;
            if (info.type == 'N') type = ValueType::kNumber;
            if (info.type == 'L') type = ValueType::kLogical;
            if (info.type == 'M') {
                Fail("memo field " + std::string(name) + " cannot be used here", kErrType);
                return nullptr;
            }
            auto n = Make(Op::kField, type);
            n->field = info;
            n->width = info.width;
            return n;
        }
        Fail(std::string("unexpected character '") + c + "'");
        return nullptr;
    }

    std::string_view s_;
    const ExpressionSchema& schema_;
    std::vector<std::string>& key_tags_;
    size_t pos_ = 0;
    Status error_;
};

void EvalString(const Node& n, const EvalContext& ctx, std::string& out);
double EvalNumber(const Node& n, const EvalContext& ctx);
bool EvalLogical(const Node& n, const EvalContext& ctx);

// xBase comparison of two texts with EXACT off.
int CompareText(std::string_view left, std::string_view right) {
    // Only as many bytes as the right side holds are compared, with a shorter left side padded
    // with blanks. "Smithson" vs "Smith" gives 0, "Smi" vs "Smith" gives -1 (blank is below 'h'),
    // and an empty right side matches anything.
    size_t n = right.size();
    for (size_t i = 0; i < n; ++i) {
        unsigned char l = i < left.size() ? static_cast<unsigned char>(left[i]) : ' ';
        unsigned char r = static_cast<unsigned char>(right[i]);
        if (l != r) return l < r ? -1 : 1;
    }
    return 0;
}

void EvalString(const Node& n, const EvalContext& ctx, std::string& out) {
    switch (n.op) {
        case Op::kField: out.append(ctx.Field(n.field.index)); return;
        case Op::kString: out.append(n.text); return;
        case Op::kKeyVal: ctx.KeyValue(n.text, out); return;
        case Op::kStr:
            out.append(FormatNumber(EvalNumber(*n.a, ctx), n.str_width, n.str_decimals));
            return;
        case Op::kLower: {
            // Lower and Left change only the bytes they added after `start`, so text already in
            // `out` from an outer concatenation is left alone.
            size_t start = out.size();
            EvalString(*n.a, ctx, out);
            LowerInPlace(out.data() + start, out.size() - start);
            return;
        }
        case Op::kLeft: {
            size_t start = out.size();
            EvalString(*n.a, ctx, out);
            size_t keep = static_cast<size_t>(n.str_width);
            if (out.size() - start > keep) {
                // The added part is cut only when it is longer than the count, with Utf8CutLength
                // working out the length to keep.
                out.resize(start + Utf8CutLength(std::string_view(out).substr(start), keep));
            }
            return;
        }
        case Op::kConcat:
            EvalString(*n.a, ctx, out);
            EvalString(*n.b, ctx, out);
            return;
        // A node with another result type adds nothing.
        default: return;
    }
}

double EvalNumber(const Node& n, const EvalContext& ctx) {
    switch (n.op) {
        case Op::kField: return ParseNumber(ctx.Field(n.field.index));
        case Op::kNumber: return n.number;
        case Op::kRecNo: return ctx.RecNo();
        case Op::kAdd: return EvalNumber(*n.a, ctx) + EvalNumber(*n.b, ctx);
        default: return 0;
    }
}

template <typename T>
bool Ordered(Op op, const T& c) {
    switch (op) {
        case Op::kEq: return c == 0;
        case Op::kNe: return c != 0;
        case Op::kLt: return c < 0;
        case Op::kLe: return c <= 0;
        case Op::kGt: return c > 0;
        case Op::kGe: return c >= 0;
        default: return false;
    }
}

bool EvalLogical(const Node& n, const EvalContext& ctx) {
    switch (n.op) {
        case Op::kField: return FieldTrue(ctx.Field(n.field.index));
        case Op::kLogical: return n.logical;
        case Op::kDeleted: return ctx.Deleted();
        case Op::kNot: return !EvalLogical(*n.a, ctx);
        case Op::kAnd: return EvalLogical(*n.a, ctx) && EvalLogical(*n.b, ctx);
        case Op::kOr: return EvalLogical(*n.a, ctx) || EvalLogical(*n.b, ctx);
        case Op::kEq: case Op::kNe: case Op::kLt: case Op::kLe: case Op::kGt: case Op::kGe:
            switch (n.a->type) {
                case ValueType::kString: {
                    // Per-thread buffers reused across calls; EvalString never calls EvalLogical,
                    // so a nested evaluation cannot overwrite them.
                    thread_local std::string left, right;
                    left.clear();
                    right.clear();
                    EvalString(*n.a, ctx, left);
                    EvalString(*n.b, ctx, right);
                    return Ordered(n.op, CompareText(left, right));
                }
                case ValueType::kNumber: {
                    double a = EvalNumber(*n.a, ctx), b = EvalNumber(*n.b, ctx);
                    return Ordered(n.op, a < b ? -1 : (a > b ? 1 : 0));
                }
                case ValueType::kLogical: {
                    bool a = EvalLogical(*n.a, ctx), b = EvalLogical(*n.b, ctx);
                    // Parsing allows only = and <> between logicals, so 0 or 1 is enough.
                    return Ordered(n.op, a == b ? 0 : 1);
                }
            }
            return false;
        default: return false;
    }
}

}  // namespace

Expression::~Expression() = default;

Result<std::unique_ptr<Expression>> Expression::Parse(std::string_view text,
                                                      const ExpressionSchema& schema) {
    std::unique_ptr<Expression> expr(new Expression());
    expr->text_ = std::string(text);
    Parser parser(text, schema, expr->key_tags_);
    auto root = parser.ParseAll();
    if (!root.ok()) return root.status();
    expr->root_ = std::move(root).value();
    // An iterative walk over all nodes: QKeyVal or Deleted() anywhere means evaluation needs the
    // whole record, and each field index is listed only once in fields_used_.
    std::vector<const Node*> todo{expr->root_.get()};
    while (!todo.empty()) {
        const Node* n = todo.back();
        todo.pop_back();
        if (n->op == Op::kKeyVal || n->op == Op::kDeleted) expr->reads_whole_record_ = true;
        if (n->op == Op::kField &&
            std::find(expr->fields_used_.begin(), expr->fields_used_.end(), n->field.index) ==
                expr->fields_used_.end()) {
            expr->fields_used_.push_back(n->field.index);
        }
        if (n->a) todo.push_back(n->a.get());
        if (n->b) todo.push_back(n->b.get());
    }
    return expr;
}

ValueType Expression::type() const { return root_->type; }
// Gives -1 for number and logical results, and for text whose width parse time cannot know.
int Expression::width() const { return root_->type == ValueType::kString ? root_->width : -1; }

// Appends to `out` without clearing it; callers pick the Evaluate method that matches type().
void Expression::EvaluateString(const EvalContext& ctx, std::string& out) const {
    EvalString(*root_, ctx, out);
}
double Expression::EvaluateNumber(const EvalContext& ctx) const {
    return EvalNumber(*root_, ctx);
}
bool Expression::EvaluateLogical(const EvalContext& ctx) const {
    return EvalLogical(*root_, ctx);
}

}  // namespace quillop::xbase
