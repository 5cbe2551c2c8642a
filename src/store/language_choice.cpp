/*
 * Picks the interface language at start and records the user's choice under [Language] Language in
 * the settings, checking every code against the list AvailableLanguages gives for the data folder.
 */
#include "store/language_choice.h"

#include <algorithm>

#include "store/ini_file.h"

namespace quillop::store {

using language::AvailableLanguages;
using language::CurrentLanguage;
using language::LanguageChoice;
using language::UseLanguage;

namespace {

constexpr const char* kSection = "Language";

}  // namespace

std::string StartLanguage(const IniFile& settings, const std::string& data_dir, const std::string& system_locale) {
    const std::vector<LanguageChoice> known = AvailableLanguages(data_dir);
    auto has = [&known](const std::string& code) {
        return std::any_of(known.begin(), known.end(), [&code](const LanguageChoice& l) { return l.code == code; });
    };
    // A kept code whose table is no longer available is ignored, so the start falls back to the
    // system language instead of failing.
    const std::string kept = settings.Get(kSection, "Language", "");
    if (!kept.empty() && has(kept)) return kept;
    // "fr_FR.UTF-8", "sv", "pl_PL": the letters before "_", "." or "@".
    const std::string system = system_locale.substr(0, system_locale.find_first_of("_.@"));
    return has(system) ? system : "en";
}

bool ChooseLanguage(IniFile& settings, const std::string& data_dir, const std::string& code, std::string* damaged) {
    const bool ok = UseLanguage(data_dir, code, damaged);
    // CurrentLanguage is stored rather than `code`, so after a refusal the settings hold whatever
    // language UseLanguage left in force.
    settings.Set(kSection, "Language", CurrentLanguage());
    return ok;
}

}  // namespace quillop::store
