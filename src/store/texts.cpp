#include "store/texts.h"

#include <map>

namespace quillop {

namespace {
const std::map<std::string_view, std::string_view>& EnglishTexts() {
    static const std::map<std::string_view, std::string_view> texts = {
        {"@DBIndexation", "Indexing..."},
        {"@DBIndexationMsg", "Indexes allow data to be accessed faster"},
        {"@DBVerification", "Checking..."},
        {"@DBVerification2", "After update or accidental abort"},
        {"@DossierFtp", "FTP folder"},
    };
    return texts;
}
}  // namespace

std::string Msg(std::string_view key) {
    auto it = EnglishTexts().find(key);
    return it == EnglishTexts().end() ? std::string(key) : std::string(it->second);
}

}  // namespace quillop
