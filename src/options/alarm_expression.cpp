/*
 * Turns an alarm's stored query into three word lists and back. SplitExpression walks the text
 * word by word and sends each word to must_have, must_miss or maybe by its leading sign.
 * JoinExpression writes the lists back in that order with their signs, quoting any word that holds
 * a separator, so the two are used as a pair around the dialog's editing of the lists.
 */
#include "options/alarm_expression.h"

#include <algorithm>

#include "base/text.h"

namespace quillop::options {

ExpressionLists SplitExpression(std::string_view expression) {
    ExpressionLists lists;
    std::string_view rest = expression;
    for (;;) {
        rest = Trim(rest);
        if (rest.empty()) break;
        // An unsigned word goes to maybe. A sign only picks the list and is removed, so "- foo"
        // leaves " foo": an empty word is taken and dropped, and "foo" then lands in maybe.
        std::vector<std::string>* list = &lists.maybe;
        if (rest[0] == '-' || rest[0] == '+') {
            list = rest[0] == '-' ? &lists.must_miss : &lists.must_have;
            rest.remove_prefix(1);
        }
        std::string word;
        if (!rest.empty() && rest[0] == '"') {
            const size_t close = rest.find('"', 1);
            // An unclosed quote takes the rest of the text, so "\"a b" gives the word "a b" and an
            // empty rest.
            word = std::string(rest.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1));
            rest = close == std::string_view::npos ? std::string_view() : rest.substr(close + 1);
        } else {
            const size_t blank = rest.find(' ');
            word = std::string(rest.substr(0, blank));
            // The rest keeps its leading blank, which the Trim at the top of the loop removes.
            rest = blank == std::string_view::npos ? std::string_view() : rest.substr(blank);
        }
        if (!word.empty()) list->push_back(word);
    }
    return lists;
}

std::string JoinExpression(const ExpressionLists& lists) {
    std::string out;
    auto add = [&out](const std::vector<std::string>& list, const char* sign) {
        for (const std::string& entry : list) {
            std::string word(Trim(entry));
            word.erase(std::remove(word.begin(), word.end(), '"'), word.end());
            if (word.empty()) continue;
            if (!out.empty()) out += ' ';
            out += sign;
            const bool quoted = word.find_first_of(" ,;\t") != std::string::npos;
            out += quoted ? "\"" + word + "\"" : word;
        }
    };
    // The order is must_have, must_miss, then maybe: must_have {"a b"} with maybe {"c"} gives +"a
    // b" c.
    add(lists.must_have, "+");
    add(lists.must_miss, "-");
    add(lists.maybe, "");
    return out;
}

}  // namespace quillop::options
