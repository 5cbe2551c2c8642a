// Address texts as the options dialog and the new-address box handle them:
// completing what a user typed, taking an address from the clipboard's
// text, and the user name and password written inside an address.
//
// The credentials are the part between "//" and an "@": the second "@"
// before any "?" when there are two (a user name that is itself an e-mail
// address), else the first; an "@" after a "?" does not count.
#pragma once

#include <string>
#include <string_view>

namespace quillop::options {

// "http://", "ftp://" or "file://" in front of a typed text that has none:
// "ftp..." is FTP, a path ("/home/me", "~/docs") is a file of this machine
// ("file:///home/me"), "\\server\..." a share of another (backslashes
// made "/"), anything else is the web, unless it is the beginning of
// "http://" or "https://" or already holds one. A "file:" address stays as
// typed.
std::string CompleteAddress(std::string_view text);

// The address the clipboard's text stands for, or empty: a text that
// begins like an address, or a short text with a "." early and nothing to
// encode. A taken text is decoded and its line breaks removed.
std::string ClipboardAddress(std::string_view clipboard);

std::string AddressUser(std::string_view address);
std::string AddressPassword(std::string_view address);
std::string AddressWithoutCredentials(std::string_view address);
// `address` with `user` (and `password` when not empty) written in; an
// empty user leaves the address as it is.
std::string AddressWithCredentials(std::string_view address, std::string_view user, std::string_view password);

}  // namespace quillop::options
