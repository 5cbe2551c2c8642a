// The interface languages: English, French, Polish and Swedish are built
// into the program; more come as "<code>.qm" files (compiled Qt Linguist
// tables) in the data folder's "Languages/" folder. The choice is kept as
// [Language] Language in the settings.
#pragma once

#include <string>
#include <vector>

namespace quillop {

class IniFile;

struct LanguageChoice {
    std::string code;     // "en", "fr", "pl", "sv", or a file's name
    std::string caption;  // in its own language
    std::string file;     // empty: built in
};

// The built-in languages, then the files of `data_dir` + "Languages/".
std::vector<LanguageChoice> AvailableLanguages(const std::string& data_dir);

// The language a start takes: the one kept in the settings, else the
// system's (`system_locale` such as "fr_FR.UTF-8") when there is a table
// for it, else English.
std::string StartLanguage(const IniFile& settings, const std::string& data_dir, const std::string& system_locale);

// Loads the table of `code` (built in, or in the data folder when
// `data_dir` is not empty); false (and English) when there is no such
// table, or when its file is damaged: `damaged`, when given, then names
// the file.
bool UseLanguage(const std::string& data_dir, const std::string& code, std::string* damaged = nullptr);
// UseLanguage, and the choice kept in `settings` (English after a refusal).
bool ChooseLanguage(IniFile& settings, const std::string& data_dir, const std::string& code,
                    std::string* damaged = nullptr);

// The language the environment asks for (LC_ALL, else LC_MESSAGES, else
// LANG), as a code ("fr" for "fr_FR.UTF-8"); empty when none is set.
std::string LocaleLanguage();

// The language of the texts now ("en" for English).
const std::string& CurrentLanguage();

}  // namespace quillop
