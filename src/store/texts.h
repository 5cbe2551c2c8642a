// User-visible texts, looked up by their "@Key".
#pragma once

#include <string>
#include <string_view>

namespace quillop {

// The text of `key` in the current language, falling back to English.
std::string Msg(std::string_view key);

}  // namespace quillop
