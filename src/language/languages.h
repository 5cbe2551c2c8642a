// The interface languages: English, French, Polish and Swedish are built
// into the program; more come as "<code>.qm" files (compiled Qt Linguist
// tables) in the data folder's "Languages/" folder. The choice kept in the
// settings is store/language_choice.h.
#pragma once

#include <string>
#include <vector>

namespace quillop::language {

struct LanguageChoice {
    std::string code;     // "en", "fr", "pl", "sv", or a file's name
    std::string caption;  // in its own language
    std::string file;     // empty: built in
};

// The built-in languages, then the files of `data_dir` + "Languages/".
std::vector<LanguageChoice> AvailableLanguages(const std::string& data_dir);

// Loads the table of `code` (built in, or in the data folder when
// `data_dir` is not empty); false (and English) when there is no such
// table, or when its file is damaged: `damaged`, when given, then names
// the file.
bool UseLanguage(const std::string& data_dir, const std::string& code, std::string* damaged = nullptr);
// The language the environment asks for (LC_ALL, else LC_MESSAGES, else
// LANG), as a code ("fr" for "fr_FR.UTF-8"); empty when none is set.
std::string LocaleLanguage();

// The language of the texts now ("en" for English).
const std::string& CurrentLanguage();

}  // namespace quillop::language
