/*
 * Parses and evaluates record expressions against a fake record and checks their results, widths
 * and error codes. FakeRecord is both the schema in which Expression::Parse looks up fields and
 * the context from which EvaluateString and EvaluateLogical read values. One object therefore
 * answers field names, field contents, the record number, the deleted flag and tag keys. EvalText
 * and EvalBool parse and then evaluate, turning a parse failure into a failed expectation. The
 * tables of cases cover text functions and their widths, logical operators and comparisons, and
 * the error that each bad text must give.
 */
#include "xbase/expression.h"

#include <gtest/gtest.h>

#include <map>

#include "xbase/errors.h"

namespace quillop::xbase {
namespace {

// A record of four fields: Name C(10), Size N(9,0), Flag L, Path C(6).
class FakeRecord : public ExpressionSchema, public EvalContext {
public:
    // Contents as a record holds them, padded to each field's width: Name is 10 bytes and Size is
    // 9 right-aligned characters.
    std::string name = "Alpha     ";
    std::string size = "       42";
    std::string flag = "T";
    std::string path = "abcdef";
    uint32_t recno = 7;
    bool deleted = false;

    // Looks names up ignoring case, which "lower( name )" relies on. An unknown name gives the
    // default FieldInfo, which Parse reports as kErrNoField for "Unknown". Notes is found as a
    // memo field so that Parse can refuse it with kErrType.
    FieldInfo FindField(std::string_view n) const override {
        std::string lower;
        for (char c : n) lower.push_back(static_cast<char>(std::tolower(c)));
        if (lower == "name") return {0, 'C', 10, 0};
        if (lower == "size") return {1, 'N', 9, 0};
        if (lower == "flag") return {2, 'L', 1, 0};
        if (lower == "path") return {3, 'C', 6, 0};
        if (lower == "notes") return {4, 'M', 10, 0};
        return {};
    }
    // Any index past 2 returns Path. The memo at index 4 is never read, because Parse refuses it.
    std::string_view Field(int index) const override {
        switch (index) {
            case 0: return name;
            case 1: return size;
            case 2: return flag;
            default: return path;
        }
    }
    uint32_t RecNo() const override { return recno; }
    bool Deleted() const override { return deleted; }
    // Only the tag "Size" has a key; any other tag gives false. The key is appended to out, not
    // assigned to it.
    bool KeyValue(std::string_view tag, std::string& out) const override {
        if (tag != "Size") return false;
        out += "key-" + size;
        return true;
    }
};

// On a parse failure this returns "<error>", so the comparison with the expected value fails as
// well.
std::string EvalText(const std::string& text, const FakeRecord& rec) {
    auto e = Expression::Parse(text, rec);
    EXPECT_TRUE(e.ok()) << text << ": " << e.status().message();
    if (!e.ok()) return "<error>";
    std::string out;
    (*e)->EvaluateString(rec, out);
    return out;
}

bool EvalBool(const std::string& text, const FakeRecord& rec) {
    auto e = Expression::Parse(text, rec);
    EXPECT_TRUE(e.ok()) << text << ": " << e.status().message();
    return e.ok() && (*e)->EvaluateLogical(rec);
}

// Str with no width gives 10 characters. At width 1, the two digits of 42 do not fit and a single
// "*" comes back. The widths of a sum add up: 10 + 7 = 17. QKeyVal reports a width of -1.
TEST(Expression, StringResultsAndWidths) {
    FakeRecord rec;
    struct Case {
        const char* text;
        const char* value;
        int width;
    } cases[] = {
        {"Str(RecNo())", "         7", 10},
        {"Str(Recno(),7)", "      7", 7},
        {"Str(Size,12,6)", "   42.000000", 12},
        {"Str(Size,1)", "*", 1},
        {"Lower(Name)+Str(RecNo(),7)", "alpha           7", 17},
        {"Left(Path,3)", "abc", 3},
        {"Left(Path,3)+\"x\"+'y'", "abcxy", 5},
        {"Path+Lower(Name)", "abcdefalpha     ", 16},
        {"QKeyVal(\"Size\")", "key-       42", -1},
        {"lower( name )", "alpha     ", 10},
    };
    for (const Case& c : cases) {
        // Each text is parsed twice: once inside EvalText for its value and once here for width().
        EXPECT_EQ(EvalText(c.text, rec), c.value) << c.text;
        auto e = Expression::Parse(c.text, rec);
        ASSERT_TRUE(e.ok());
        EXPECT_EQ((*e)->width(), c.width) << c.text;
    }
}

// Path is "abcdef". A plain "=" cuts the left side to the right's length, so "ab" and "" match,
// while "==" compares whole texts and fails on "abcdefg". "<=", "<", ">" and ">=" compare the cut
// left side, "abc", with "abc" or "abd".
TEST(Expression, LogicalResults) {
    FakeRecord rec;
    struct Case {
        const char* text;
        bool value;
    } cases[] = {
        {".NOT. DELETED()", true},
        {"DELETED()", false},
        {"Flag", true},
        {".NOT. Flag .OR. Size > 40", true},
        {"(.NOT. DELETED()) .AND. (Flag .OR. (.NOT. Flag))", true},
        {"Left(Path,3)=\"abc\"", true},
        {"Left(Path,3)<>\"abc\"", false},
        {"Left(Path,3)=\"abc\".OR. Left(Path,3)=\"xyz\"", true},
        {"Left(Path,3)<>\"abc\".AND. Left(Path,3)<>\"xyz\"", false},
        // Comparison with EXACT off: the left text is cut to the right one.
        {"Path = \"ab\"", true},
        {"Path = \"\"", true},
        {"Path == \"abcdefg\"", false},
        {"Path != \"ab\"", false},
        {"Path # \"zz\"", true},
        {"Path <= \"abc\"", true},
        {"Path < \"abd\"", true},
        {"Path > \"abc\"", false},
        {"Path >= \"abd\"", false},
        {"QKeyVal(\"Size\") <= \"key-       42\"", true},
        {"QKeyVal(\"Size\") > \"key-       50\"", false},
        {"Size = 42 .AND. RecNo() >= 7", true},
        {"Flag = .T.", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EvalBool(c.text, rec), c.value) << c.text;
    }
    // Only the deleted flag changes, and that alone flips .NOT. DELETED().
    rec.deleted = true;
    EXPECT_FALSE(EvalBool(".NOT. DELETED()", rec));
}

// Mixing text and number, negating text, comparing text with a number, lowering a number, reading
// a memo and ordering logicals all give kErrType. An unknown function, QKeyVal given a field
// instead of a quoted tag, Str with width 0 and an empty text are syntax errors.
TEST(Expression, ParseErrors) {
    FakeRecord rec;
    struct Case {
        const char* text;
        int code;
    } cases[] = {
        {"Str(", kErrSyntax},
        {"Lower(Name", kErrSyntax},
        {"\"unterminated", kErrSyntax},
        {"Name +", kErrSyntax},
        {"Unknown", kErrNoField},
        {"Frobnicate(Name)", kErrSyntax},
        {"Name + Size", kErrType},
        {".NOT. Name", kErrType},
        {"Name = 3", kErrType},
        {"Lower(Size)", kErrType},
        {"Notes", kErrType},
        {"Flag < .T.", kErrType},
        {"Name Name", kErrSyntax},
        {"QKeyVal(Name)", kErrSyntax},
        {"Str(Size,0)", kErrSyntax},
        {"", kErrSyntax},
    };
    for (const Case& c : cases) {
        auto e = Expression::Parse(c.text, rec);
        // Stops the test at the first text that parses.
        ASSERT_FALSE(e.ok()) << c.text;
        EXPECT_EQ(e.status().code(), c.code) << c.text << ": " << e.status().message();
    }
}

// The capital and small forms of each accented letter take two bytes each in UTF-8, so lowering
// keeps the 10-byte field at 10 bytes.
TEST(Expression, LowerKeepsByteLengthOfAccentedLetters) {
    FakeRecord rec;
    rec.name = "ÉCOLE Ωx  ";
    EXPECT_EQ(EvalText("Lower(Name)", rec), "école ωx  ");
}

}  // namespace
}  // namespace quillop::xbase
