/*
 * Lists, loads and remembers the interface language. AvailableLanguages joins the built-in choices
 * and the data folder's ".qm" files. UseLanguage loads the chosen one through the text tables and
 * falls back to English. LocaleLanguage reads the environment, and the choice in force lives in
 * one shared string read by CurrentLanguage.
 */
#include "language/languages.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "language/texts.h"

namespace quillop::language {

namespace {

// Starts as "en" and is only changed by UseLanguage.
std::string& Current() {
    static std::string code = "en";
    return code;
}

const LanguageChoice kBuiltIn[] = {
    {"en", "English", ""}, {"fr", "Français", ""}, {"pl", "Polski", ""}, {"sv", "Svenska", ""}};

std::string LanguagesFolder(const std::string& data_dir) { return data_dir + "Languages/"; }

}  // namespace

std::vector<LanguageChoice> AvailableLanguages(const std::string& data_dir) {
    std::vector<LanguageChoice> list(std::begin(kBuiltIn), std::end(kBuiltIn));
    std::vector<LanguageChoice> files;
    std::error_code ec;
    if (data_dir.empty()) return list;
    // With the error_code form, a missing or unreadable folder ends the loop at once instead of
    // throwing, so only the built-in list is returned.
    for (const auto& entry : std::filesystem::directory_iterator(LanguagesFolder(data_dir), ec)) {
        const std::filesystem::path& p = entry.path();
        if (!entry.is_regular_file(ec) || p.extension() != ".qm") continue;
        const std::string code = p.stem().string();
        if (code.empty()) continue;
        // A file's stem serves as both code and caption, so "fr.qm" gives code "fr" with caption
        // "fr". It lands after the built-in "fr", so UseLanguage, which stops at the first match,
        // takes the built-in table.
        files.push_back({code, code, p.string()});
    }
    std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) { return a.code < b.code; });
    list.insert(list.end(), files.begin(), files.end());
    return list;
}

bool UseLanguage(const std::string& data_dir, const std::string& code, std::string* damaged) {
    bool ok = false;
    for (const LanguageChoice& l : AvailableLanguages(data_dir)) {
        if (l.code != code) continue;
        ok = l.file.empty() ? SetLanguage(code) : SetLanguageFile(l.file);
        if (!ok && !l.file.empty() && damaged != nullptr) *damaged = l.file;
        break;
    }
    if (!ok) SetLanguage("en");
    // A code that matched nothing or failed to load is remembered as "en", matching the English
    // table just installed.
    Current() = ok ? code : "en";
    return ok;
}

std::string LocaleLanguage() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value == nullptr || *value == '\0') continue;
        const std::string locale(value);
        // "fr_FR.UTF-8" cuts at index 2 into "fr". A value with none of "_", "." or "@", such as
        // "C", is returned whole.
        return locale.substr(0, locale.find_first_of("_.@"));
    }
    return {};
}

const std::string& CurrentLanguage() { return Current(); }

}  // namespace quillop::language
