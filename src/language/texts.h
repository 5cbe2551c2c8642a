// User-visible texts, looked up by their "@Key" in the translation tables
// (Qt Linguist files under resources/translations). The English table is
// compiled into the program and always installed, so a text missing from
// another language falls back to English.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quillop::language {

// The text of `key` in the current language, else in English, else the key
// itself (a key that no table knows).
std::string Msg(std::string_view key);
// Whether any table knows `key`.
bool HasMsg(std::string_view key);
// Installs the table of a language ("fr", "pl", "sv"...) over English;
// false when the program has no such table. "en" removes it.
bool SetLanguage(std::string_view language);
// Installs a compiled table from a file ("<code>.qm"); false when it cannot
// be read or is damaged (it is checked before Qt reads it: a table from
// outside the program never makes a lookup read outside it).
bool SetLanguageFile(const std::string& path);
// The current table is also the application's translator, so that the
// windows' own texts follow the language (each window is told by Qt).

// Fills the "%d" and "%s" of a text, in order, with `args`.
std::string Format(std::string_view pattern, const std::vector<std::string>& args);

}  // namespace quillop::language
