// What the "Add to black list" dialog proposes for the elements a command
// targets (the beginning their addresses share, the site, the server), and
// how many stored documents and attached files a beginning of addresses
// covers.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace quillop::store {
class Store;
}

namespace quillop::application {

struct BlackListProposals {
    bool single = false;    // one address: its site and its server may be chosen
    std::string selection;  // the beginning the addresses share
    std::string site;       // the site prefix, without its final "/"
    std::string server;     // the scheme and host, without user name
};
BlackListProposals ProposeBlackListEntries(const std::vector<std::string>& addresses);

// The longest beginning all the texts share.
std::string CommonBeginning(const std::vector<std::string>& texts);

struct CoveredCount {
    size_t documents = 0, attached = 0;
};
// The live records of MAIN and of IMG whose address begins with
// `beginning` (letter case aside), found through the address index; nothing
// is counted for a beginning shorter than 9 characters.
CoveredCount CountCovered(store::Store& store, std::string_view beginning);

}  // namespace quillop::application
