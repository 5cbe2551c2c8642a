// The interface language kept in the settings, as [Language] Language: the
// one a start takes, and the user's choice.
#pragma once

#include <string>

#include "language/languages.h"

namespace quillop::store {

class IniFile;

// The language a start takes: the one kept in the settings, else the
// system's (`system_locale` such as "fr_FR.UTF-8") when there is a table
// for it, else English.
std::string StartLanguage(const IniFile& settings, const std::string& data_dir, const std::string& system_locale);

// UseLanguage, and the choice kept in `settings` (English after a refusal).
bool ChooseLanguage(IniFile& settings, const std::string& data_dir, const std::string& code,
                    std::string* damaged = nullptr);

}  // namespace quillop::store
