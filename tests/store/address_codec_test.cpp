#include "store/address_codec.h"

#include <gtest/gtest.h>

#include <string>

namespace quillop::store {

using store::DecodeURL;
using store::EncodeURL;
using store::EntryAddress;
using store::EntryRest;
using store::ExtractServerName;
using store::FolderOfAddress;
using store::NormaliseEfileAddress;
using store::StripFragment;
using store::UnmaskCredentials;
namespace {

struct Case {
    std::string in;
    std::string out;
};

TEST(AddressCodec, EncodeUrl) {
    const Case cases[] = {
        // Spaces: "%20" in the path, "+" in the query; "&" and "=" keep the
        // query's structure.
        {"http://host/a b?q=x y&r=1", "http://host/a%20b?q=x+y&r=1"},
        // A port or user information is masked from the tenth character on.
        {"http://host:8080/a", "http://hostpol1plq8080/a"},
        {"http://user:pw@host/p", "http://userpol1plqpwpol2plqhost/p"},
        // An address inside a value: ":" and "/" are encoded, and so is an
        // "=" that is part of a value or of the path.
        {"http://h/s?u=http://x/y&v=a=b", "http://h/s?u=http%3A%2F%2Fx%2Fy&v=a%3Db"},
        {"http://h/a=b", "http://h/a%3Db"},
        {"http://h/?a|=b", "http://h/?a%7C%3Db"},
        // Unsafe characters and every byte of a UTF-8 character.
        {"http://h/a#b{c}'\xC3\xA9", "http://h/a%23b%7Bc%7D%27%C3%A9"},
        {"http://h/1+1%", "http://h/1%2B1%25"},
        // The pair separator travels as it is; without ":" everything is
        // encoded.
        {"http://h/a\x01title x", "http://h/a\x01title%20x"},
        {"a b", "a%20b"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(EncodeURL(c.in), c.out) << c.in;
}

TEST(AddressCodec, EncodedAddressesDecodeBackAndUnmask) {
    EXPECT_EQ(UnmaskCredentials(EncodeURL("http://host:8080/a")), "http://host:8080/a");
    EXPECT_EQ(UnmaskCredentials("ftp://mePol2PLQhostPOL1plq21/"), "ftp://me@host:21/");
    for (const char* address : {
             "http://user:pw@host:81/a b/c+d?x=1+2 3&u=ftp://h/p",
             "http://h/caf\xC3\xA9/{x}.htm?q=\xC3\xA9t\xC3\xA9",
             "http://h/100%/page",
         }) {
        EXPECT_EQ(DecodeURL(EncodeURL(address)), address);
    }
}

TEST(AddressCodec, DecodeUrl) {
    const Case cases[] = {
        {"a%20b+c", "a b+c"},
        {"http://h/c++/?q=a+b", "http://h/c++/?q=a b"},  // "+" is a blank in the query only
        {"caf%c3%A9", "caf\xC3\xA9"},
        // Decoded once: "%25" before two digits stays, as do separators and
        // control characters, and the query's own structure.
        {"a%2541", "a%2541"},
        {"a%25zz", "a%zz"},
        {"http://h/a%2Fb%5cc%0A", "http://h/a%2Fb%5cc%0A"},
        {"http://h/s?q=a%26b%3Dc%23d", "http://h/s?q=a%26b%3Dc%23d"},
        // Dot segments that decoding makes go as a browser removes them.
        {"http://h/esc/%2e%2e/%2E%2E/x", "http://h/x"},
        {"http://h/esc/..%2f..%2fx", "http://h/esc/..%2f..%2fx"},
        {"http://h/esc/%252e%252e/x", "http://h/esc/%252e%252e/x"},
        {"http://h/a/./b/../c?x=/../y", "http://h/a/c?x=/../y"},
        {"a%25", "a%"},
        {"a%zz", "a%zz"},
        {"a%%41", "aA"},
        {"a%", "a"},
        {"%4", "%4"},
        // "%00" ends the text, also behind "%25".
        {"abc%00def", "abc"},
        {"abc%2500def", "abc%2500def"},
        // Markers of the host part are taken out in any letter case.
        {"http://hostPOL1PLQ8080/a", "http://host:8080/a"},
        // Local paths become "file:" addresses.
        {"C:\\dir\\f.htm", "file://C:/dir/f.htm"},
        {"\\\\srv\\share\\f.htm", "file://srv/share/f.htm"},
        {"file://\\\\srv\\f.htm", "file://srv/f.htm"},
        {"efile://\\\\srv\\f.htm", "file://srv/f.htm"},
        {"efile:///home/me/f.htm", "file:///home/me/f.htm"},
        {"C:\\Quillop\\Html\\Home.html", "C:\\Quillop\\Html\\Home.html"},
        {"http://h/a%5Cb", "http://h/a%5Cb"},  // an encoded separator stays encoded
    };
    for (const Case& c : cases) EXPECT_EQ(DecodeURL(c.in), c.out) << c.in;
}

TEST(AddressCodec, NormaliseEfileAddress) {
    const Case cases[] = {
        {"efile://\\\\server\\share\\f.htm", "efile://server/share/f.htm"},
        {"efile:///home/f.htm", "efile:///home/f.htm"},
        {"http://h/a\\b", "http://h/a\\b"},
    };
    for (const Case& c : cases) {
        std::string address = c.in;
        NormaliseEfileAddress(address);
        EXPECT_EQ(address, c.out) << c.in;
    }
}

TEST(AddressCodec, ServerFolderAndFragment) {
    const Case servers[] = {
        {"http://host/a/b", "http://host"},
        {"http://user@host/a/b", "http://host"},
        {"ftp://me@mail.org:pw@host/f", "ftp://host"},
        {"https://host", "https://host"},
    };
    for (const Case& c : servers) EXPECT_EQ(ExtractServerName(c.in), c.out) << c.in;
    // Only a "/" up to the 58th character ends the host part.
    const std::string long_host = "http://" + std::string(51, 'h') + ".com/a";
    EXPECT_EQ(ExtractServerName(long_host), long_host);

    const Case folders[] = {
        {"", ""},
        {"http://host/a/b.htm?x", "http://host/a/"},
        {"http://host/a/b", "http://host/a/b/"},
        {"http://host/a/", "http://host/a/"},
        {"http://www.host.com", "http://www.host.com/"},
        {"http://host/a.b/c.htm?d/e", "http://host/a.b/"},
        {"http://u:p@host/a/b.htm", "http://host/a/"},
    };
    for (const Case& c : folders) EXPECT_EQ(FolderOfAddress(c.in), c.out) << c.in;

    const Case fragments[] = {
        {"http://h/a#x", "http://h/a"},
        {"http://h/a?#x", "http://h/a?#x"},
        {"http://h/a??b#c", "http://h/a??b#c"},
        {"http://h/a", "http://h/a"},
    };
    for (const Case& c : fragments) EXPECT_EQ(StripFragment(c.in), c.out) << c.in;
}

TEST(AddressCodec, EntryParts) {
    struct {
        std::string entry, address, rest;
    } const cases[] = {
        {"http://a/\x01title", "http://a/", "title"},
        {"http://a/%01title", "http://a/", "title"},
        {"http://a/\x01t1\x01t2", "http://a/", "t1\x01t2"},
        {"a\x01" "b%01c", "a", "c"},  // the encoded separator wins for the rest
        {"http://a/", "http://a/", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EntryAddress(c.entry), c.address) << c.entry;
        EXPECT_EQ(EntryRest(c.entry), c.rest) << c.entry;
    }
}

TEST(AddressCodec, UnwrapAddress) {
    struct {
        std::string text, address, link_part;
        char kind;
        std::string referring_page;
    } const cases[] = {
        {"ehttp://host/page.htm", "http://host/page.htm", "", 0, ""},
        {"ehttp%3A//analyzeA%B0http://host/p", "http://host/p", "", 0, ""},
        {"eftp://host/f", "ftp://host/f", "", 0, ""},
        // An encoded inner address up to its part marker goes away.
        {"ehttp%3A//ref/pageL%B0http://host/y", "http://host/y", "", 0, ""},
        // Parts joined by 0x01, or by "%01" when there is no 0x01.
        {"http://ref/pageR\x01http://host/link", "http://host/link", "", 'R',
         "http://ref/page"},
        {"textL\x01http://ref/V\x01http://host/x", "http://host/x", "text", 'V', "http://ref/"},
        {"http://ref/p\xC2\xBFq=1A%01http://host/l", "http://host/l", "", 'A',
         "http://ref/p?q=1"},
        {"http%7C%2F%2Fhost/z", "http://host/z", "", 0, ""},
    };
    for (const auto& c : cases) {
        const UnwrappedAddress u = UnwrapAddress(c.text);
        EXPECT_EQ(u.address, c.address) << c.text;
        EXPECT_EQ(u.link_part, c.link_part) << c.text;
        EXPECT_EQ(u.kind, c.kind) << c.text;
        EXPECT_EQ(u.referring_page, c.referring_page) << c.text;
    }
}

}  // namespace
}  // namespace quillop::store
