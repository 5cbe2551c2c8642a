/*
 * Unit tests for link filtering. They cover how rule texts become mask lists and how masks match
 * addresses. LinkPassesRules is checked against domain and mask rules and a black-list predicate,
 * and the dialog helpers are checked as they build and edit mask texts. A store-backed BlackList
 * is tested for which entry governs an address as entries are added, switched off, removed and
 * readdressed.
 */
#include "store/link_rules.h"

#include <gtest/gtest.h>

#include "store/black_list.h"
#include "store/store.h"
#include "test_util.h"

namespace quillop {

using store::LinkRules;

using store::AddMaskGroup;
using store::HasMaskGroup;
using store::InDirectoryMask;
using store::InSiteMask;
using store::LinkPassesRules;
using store::MaskList;
using store::MatchAnyMask;
using store::MatchMask;
using store::ParseDomains;
using store::ParseMasks;
using store::RemoveMaskGroup;
using store::kExeMasks;
using store::kImageMasks;
namespace {

// Empty text gives the catch-all "*". A bare word is wrapped in stars, and a word with a dot stays
// exact. "?" gains a trailing star. Masks are lowercased, split on spaces or semicolons, and
// stripped of duplicates. With as_masks false, nothing is wrapped.
TEST(LinkRules, MasksAreParsedAsTheRuleTextsSay) {
    const struct {
        const char* text;
        bool as_masks;
        MaskList expected;
    } cases[] = {
        {"", true, {"*"}},
        {"news", true, {"*news*"}},
        {"news.html", true, {"news.html"}},
        {"*.GIF *.jpg;*.gif", true, {"*.gif", "*.jpg"}},
        {"img?", true, {"img?*"}},
        {"*.gif  *.jpg", true, {"*.gif", "*.jpg"}},  // no empty mask that would match everything
        {"a.com; b.com", false, {"a.com", "b.com"}},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseMasks(c.text, c.as_masks), c.expected) << c.text;
    // Domains are always wrapped in stars; a star already present is not doubled. Unlike
    // ParseMasks, empty text gives no mask at all.
    EXPECT_EQ(ParseDomains("a.com;*b.com*"), (MaskList{"*a.com*", "*b.com*"}));
    EXPECT_TRUE(ParseDomains("").empty());
}

// With exact set, the mask must cover the whole text. Without it, "news.html" matches at the end
// of an address. "?" needs exactly one character, so "ab" fails "ab?". A star retries later
// positions, so a first ".gif" inside the host does not end the match.
TEST(LinkRules, MasksMatchEveryWayTheyCan) {
    const struct {
        const char* text;
        const char* mask;
        bool exact, matches;
    } cases[] = {
        {"http://host/a.gif", "*.gif", true, true},
        {"http://x.gif.com/a.gif", "*.gif", true, true},  // the first ".gif" is not the end
        {"abab", "*ab", true, true},
        {"abc", "a?c", true, true},
        {"abc", "ab?", true, true},
        {"ab", "ab?", true, false},
        {"news.html", "news.html", true, true},
        {"http://h/news.html", "news.html", true, false},
        {"http://h/news.html", "news.html", false, true},
        {"http://h.x/a", "*.*", true, true},
        {"nodot", "*.*", true, false},
        {"http://h/x/news/1", "*news*", true, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MatchMask(c.text, c.mask, c.exact), c.matches) << c.text << " ~ " << c.mask;
    }
    // An empty mask list matches only empty text.
    EXPECT_TRUE(MatchAnyMask("", {}, true));
    EXPECT_FALSE(MatchAnyMask("x", {}, true));
    // Matching ignores letter case.
    EXPECT_TRUE(MatchAnyMask("HTTP://H/A.GIF", {"*.jpg", "*.gif"}, true));
}

TEST(LinkRules, TheRulesApplyInTheirOrder) {
    // Marks as black-listed any address that contains "/ads/".
    auto black = [](const std::string& a) { return a.find("/ads/") != std::string::npos; };
    // The four rule fields, as these cases use them, are: domains to keep, domains to reject,
    // masks an address must match, and masks that reject it. Mail and script links fail even with
    // no rules, whatever their letter case.
    const struct {
        LinkRules rules;
        const char* address;
        bool passes;
    } cases[] = {
        {{}, "http://a.com/x.html", true},
        {{}, "mailto:me@a.com", false},
        {{}, "JavaScript:go()", false},
        {{"a.com", "", "", ""}, "http://b.com/", false},
        {{"a.com", "", "", ""}, "http://www.a.com/", true},
        {{"", "", "*.html", ""}, "http://a.com/x.gif", false},
        {{"", "", "*.html", ""}, "http://a.com/x.html", true},
        {{"", "", "", "*.gif"}, "http://x.gif.com/a.gif", false},
        {{"", "", "", "*.gif"}, "http://a.com/x.html", true},
        {{"", "b.com", "", ""}, "http://b.com/x", false},
        {{"", "", "", ""}, "http://a.com/ads/1", false},       // black-listed
        {{"a.com", "", "", ""}, "http://a.com/ads/1", true},   // unless its domain is included
        {{"a.com", "", "", ""}, "http://c.com/ads/1", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LinkPassesRules(c.rules, c.address, black), c.passes) << c.address;
    }
}

TEST(LinkRules, DialogHelpers) {
    EXPECT_EQ(InDirectoryMask("http://user:pw@host/a/b/page.html?x=1"), "host/a/b/*");
    EXPECT_EQ(InSiteMask("http://www.example.com/a/b.html"), "*.example.*/*");
    EXPECT_EQ(InSiteMask("http://example.com/a"), "example.com");
    EXPECT_EQ(InSiteMask("http://192.168.1.2/a"), "192.168.1.2");
    EXPECT_EQ(InSiteMask("http://localhost/a"), "localhost");
    const std::string with = AddMaskGroup(kExeMasks, "*.gif ");
    EXPECT_EQ(with, "*.gif *.exe ");
    EXPECT_TRUE(HasMaskGroup(kExeMasks, with));
    EXPECT_EQ(AddMaskGroup(kExeMasks, with), with);
    EXPECT_EQ(RemoveMaskGroup(kExeMasks, with), "*.gif ");
    EXPECT_EQ(RemoveMaskGroup(kImageMasks, with), with);  // not all there: unchanged
    EXPECT_FALSE(HasMaskGroup(kImageMasks, with));
    EXPECT_TRUE(HasMaskGroup("", with));
}

// An entry's state is 'O' while it governs. It is ' ' while a shorter active entry that begins it
// already covers it, and 'N' once switched off.
TEST(BlackListTest, EntriesCoverTheAddressesTheyBegin) {
    quillop::testing::TempDir dir;
    store::Store st;
    ASSERT_TRUE(st.Open(dir.path()).ok());
    store::BlackList& list = st.black_list();
    const uint32_t site = *list.Add("http://site.example");
    const uint32_t under = *list.Add("http://site.example/x");
    const uint32_t deep = *list.Add("http://a.example/x/y/z");
    *list.Add("http://a.example/x");
    *list.Add("http://" + std::string(120, 'l'));
    // An address with no host, or a blank one, is refused.
    EXPECT_FALSE(list.Add("http://").ok());
    EXPECT_FALSE(list.Add(" ").ok());
    // Returns '?' when no entry has the record number.
    auto state = [&](uint32_t recno) {
        for (const auto& e : list.Entries()) {
            if (e.recno == recno) return e.state;
        }
        return '?';
    };
    EXPECT_EQ(state(site), 'O');
    EXPECT_EQ(state(under), ' ');  // covered by the shorter entry
    EXPECT_EQ(state(deep), ' ');
    const struct {
        std::string address;
        bool listed;
    } cases[] = {
        {"HTTP://SITE.EXAMPLE", true},
        {"http://site.example/y", true},
        {"http://site.exampl", false},
        {"http://a.example/x/yy", true},  // an entry further down the order covers it
        {"http://a.example/", false},
        {"http://" + std::string(100, 'l') + "-and-more", true},  // the first 100 characters
        {"", false},
    };
    // The store's events consult the same list that was filled above.
    for (const auto& c : cases) EXPECT_EQ(st.events().is_black_listed(c.address), c.listed) << c.address;
    // Switching the shorter entry off leaves the longer one in charge.
    ASSERT_TRUE(list.SetActive(site, false).ok());
    EXPECT_EQ(state(site), 'N');
    EXPECT_EQ(state(under), 'O');
    EXPECT_FALSE(list.Contains("http://site.example/y"));
    EXPECT_TRUE(list.Contains("http://site.example/x/1"));
    ASSERT_TRUE(list.Remove(under).ok());
    EXPECT_FALSE(list.Contains("http://site.example/x/1"));
    ASSERT_TRUE(list.SetAddress(site, "http://other.example").ok());
    ASSERT_TRUE(list.SetActive(site, true).ok());
    EXPECT_TRUE(list.Contains("http://other.example/page"));
    EXPECT_EQ(store::BlackListAddress("ads.example"), "http://ads.example");
    EXPECT_EQ(store::BlackListAddress("https://ads.example"), "https://ads.example");
    ASSERT_TRUE(st.Close().ok());
}

}  // namespace
}  // namespace quillop
