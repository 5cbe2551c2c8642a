// The engine's own sentences (its errors and reports, the command line's
// texts) are written in English where they are made:
//
//     return Status::Error(code, Text(translate("Engine", "no element %1"), recno));
//
// lupdate finds every translate("Context", "text") call in the sources, and
// the language tables (resources/translations) hold their translations.
// These lowest layers know nothing of Qt: the store's texts install the
// lookup (store/texts.cpp); until then, and for a text no table knows, a
// sentence is its English.
#pragma once

#include <string>
#include <string_view>
#include <type_traits>

namespace quillop {

// `text` of `context` in the current language. With `n` >= 0 the table's
// plural form for `n` is taken and its "%n" becomes `n`. The name is
// lower-case because lupdate recognises calls by that name.
std::string translate(const char* context, const char* text, const char* disambiguation = nullptr, int n = -1);

// The lookup behind translate(): the translation of `text`, or an empty
// string when the current table has none. Not thread-safe: installed once
// at start, before any thread asks.
using Translator = std::string (*)(const char* context, const char* text, const char* disambiguation, int n);
void SetTranslator(Translator lookup);

// `pattern` with %1 .. %9 each replaced by that argument; the arguments'
// own text is never looked at again. A "%" not followed by the number of
// an argument stays as it is.
std::string FillIn(std::string_view pattern, const std::string* args, size_t count);

namespace text_internal {
inline std::string AsText(std::string_view s) { return std::string(s); }
inline std::string AsText(const char* s) { return s == nullptr ? std::string() : std::string(s); }
template <typename N, typename = std::enable_if_t<std::is_arithmetic_v<N>>>
std::string AsText(N n) {
    return std::to_string(n);
}
}  // namespace text_internal

// `pattern` with %1, %2... filled by `args` (texts or whole numbers).
template <typename... Args>
std::string Text(std::string_view pattern, const Args&... args) {
    if constexpr (sizeof...(Args) == 0) {
        return std::string(pattern);
    } else {
        const std::string texts[] = {text_internal::AsText(args)...};
        return FillIn(pattern, texts, sizeof...(Args));
    }
}

}  // namespace quillop
