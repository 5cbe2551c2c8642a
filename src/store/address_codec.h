// The address codec: encoding of stored (decoded) addresses before they go
// to a server or into the browser, decoding of what comes back, and the
// small address utilities built on the same rules (server name, folder,
// fragment, wrapped link addresses, 0x01-joined pairs).
//
// Every function works on the bytes of the address as they are (UTF-8 in
// this program) and keeps no state. Positions named in the comments count
// from 1, as a person reads an address ("the tenth character").
#pragma once

#include <string>
#include <string_view>

namespace quillop::store {

// Marker words that stand for ":" and "@" in the host part of an encoded
// address, so that an address carried inside another one keeps its user
// name, password and port apart from the outer address.
inline constexpr std::string_view kColonMarker = "pol1plq";
inline constexpr std::string_view kAtMarker = "pol2plq";

// The address encoded for a server or the browser: spaces become "%20"
// before the query and "+" inside it, unsafe bytes become %XX (upper-case
// digits), ":" and "/" inside the query become "%3A" and "%2F". When the
// result, from its tenth character on, holds a ":" before its first "/" (a
// port or user information), every ":" and "@" from the tenth character on
// is replaced by its marker word. The scheme is copied as it is. Inside
// the query, "%26" and "%23" (which DecodeURL keeps) are copied as they
// are. Requests to servers use RequestAddress.
std::string EncodeURL(std::string_view address);

// The address as a request to its server carries it:
// UnmaskCredentials(EncodeURL(address)).
std::string RequestAddress(std::string_view address);

// `text` with every marker word (in any letter case) put back as ":" or "@".
std::string UnmaskCredentials(std::string_view text);

// The stored form of an address from a browser, a request or a user: %XX
// and "+" decoded, except "%26" and "%23" inside the query ("%00" ends the text, "%25" followed by two hexadecimal
// digits is read as one more escape), marker words unmasked, and local
// paths ("C:\dir\f", "\\server\share\f", "efile:" addresses) turned into
// "file:" addresses with "/".
std::string DecodeURL(std::string_view address);

// An "efile://" address followed by a UNC path ("efile://\\server\share\f")
// becomes "efile://server/share/f"; other addresses are left alone.
void NormaliseEfileAddress(std::string& address);

// Whether `address` is an http, https or ftp address: the only kind taken
// from outside input (archives, another program's files). Local "file:"
// addresses come only from the user.
bool IsNetworkAddress(std::string_view address);

// Whether a link or reference of page `page` is something to fetch: an
// http, https or ftp address, or a local file named by a local page. Other
// schemes (javascript, mailto, tel, data, about...) are never fetched, and
// a page from the network never has files of this machine read for it.
bool MayFetchFor(std::string_view address, std::string_view page);

// The scheme and host part ("http://host") of an address, without user
// information. Only a "/" among the characters 9 to 58 ends the host part,
// so an address with a very long host is given back whole.
std::string ExtractServerName(std::string_view address);

// The folder of an address, ending with "/", without query or user
// information: "http://host/a/b.htm?x" gives "http://host/a/", and a last
// segment without an extension counts as a folder ("http://host/a/b"
// gives "http://host/a/b/"). Empty for an empty address.
std::string FolderOfAddress(std::string_view address);

// The address before its first "#"; unchanged when it holds no "#", or
// holds "?#" or "??" (addresses the program wraps on purpose).
std::string StripFragment(std::string_view address);

// The first text of an 0x01-joined pair: the text before the first 0x01,
// cut before the first "%01" (the separator after encoding).
std::string EntryAddress(std::string_view entry);
// The second text of a pair: the text after the first "%01" when the entry
// holds one, else after the first 0x01; empty when it holds neither.
std::string EntryRest(std::string_view entry);

// A link address as the browser reports it for a page of the store, taken
// apart by UnwrapAddress.
struct UnwrappedAddress {
    std::string address;         // the plain address of the link
    std::string link_part;       // the part marked "L", or empty
    char kind = '\0';            // 'R', 'A' or 'V' when a referring page is marked, else 0
    std::string referring_page;  // the part marked with `kind`, "?" restored
};

// Removes the wrapping that the store's own pages put around link
// addresses (analysis prefixes, the "e" of the stored-document schemes,
// encoded inner addresses, "L", "R", "A" and "V" parts joined by 0x01 or
// "%01") and gives back the plain address with the parts found.
UnwrappedAddress UnwrapAddress(std::string_view text);

}  // namespace quillop::store
