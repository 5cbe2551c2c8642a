// The words of an alarm's condition as the options dialog shows them: three
// lists (expressions that must be present, must miss, may be present), one
// expression a line, split from the stored query and joined back into it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quillop::options {

struct ExpressionLists {
    std::vector<std::string> must_have, must_miss, maybe;
    bool operator==(const ExpressionLists&) const = default;
};

// A leading "-" or "+" sends a word to its list (without the sign); a word
// in double quotes runs to the next double quote (or the end) and is taken
// without them; any other word runs to the next blank.
ExpressionLists SplitExpression(std::string_view expression);

// The query the lists stand for: each non-empty expression with its sign,
// in double quotes when it holds a blank, "," or ";"; double quotes inside
// an expression are dropped (the query has no way to hold them).
std::string JoinExpression(const ExpressionLists& lists);

}  // namespace quillop::options
