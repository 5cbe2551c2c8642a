/*
 * Looks up a sentence through the translator installed by SetTranslator, falling back to the
 * English text when there is none, then puts the count in for "%n". FillIn separately replaces %1
 * to %9 with the caller's arguments in one pass over the pattern.
 */
#include "base/translate.h"

#include <cerrno>

namespace quillop {

namespace {

Translator g_lookup = nullptr;

}  // namespace

void SetTranslator(Translator lookup) { g_lookup = lookup; }

std::string translate(const char* context, const char* text, const char* disambiguation, int n) {
    // Callers report errno after naming what failed.
    const int saved_errno = errno;
    std::string found = g_lookup != nullptr ? g_lookup(context, text, disambiguation, n) : std::string();
    if (found.empty()) found = text;
    errno = saved_errno;
    // Only the counted form substitutes; with n = 3, "%n files" becomes "3 files", while a lone
    // "%" or "%x" is copied as is.
    if (n < 0) return found;
    const std::string count = std::to_string(n);
    std::string out;
    for (size_t i = 0; i < found.size(); ++i) {
        if (found[i] == '%' && i + 1 < found.size() && found[i + 1] == 'n') {
            out += count;
            ++i;
        } else {
            out.push_back(found[i]);
        }
    }
    return out;
}

std::string FillIn(std::string_view pattern, const std::string* args, size_t count) {
    std::string out;
    out.reserve(pattern.size());
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            // Digit '1' selects args[0]; a digit past `count` leaves the "%" and digit in place,
            // so "%3" with two arguments stays "%3".
            const size_t which = static_cast<size_t>(pattern[i + 1] - '1');
            if (which < count) {
                out += args[which];
                ++i;
                continue;
            }
        }
        out.push_back(pattern[i]);
    }
    return out;
}

}  // namespace quillop
