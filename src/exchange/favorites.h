// Import of favourites: the addresses of a folder of ".url" files (with
// its sub-folders), or of a bookmarks file in the HTML format browsers
// export, become documents under the folder "Favorites" of the current
// agent, in folders that follow the favourites' own folders. Addresses
// already in the store, and those that are not web or FTP addresses, are
// counted as ignored.
#pragma once

#include <cstdint>
#include <string>

#include "base/status.h"

namespace quillop::application {
class Application;
}  // namespace quillop::application

namespace quillop::exchange {

struct FavoritesReport {
    size_t imported = 0, ignored = 0;
    uint32_t folder = 0;  // the "Favorites" folder, once made or found
};

// `source` is a folder of ".url" files or a bookmarks file; `selected` is
// the element chosen in the tree (its agent takes the favourites).
Result<FavoritesReport> ImportFavorites(application::Application& app, const std::string& source, uint32_t selected);

// The text that tells the user how many were imported and ignored.
std::string FavoritesSummary(const FavoritesReport& report);

}  // namespace quillop::exchange
