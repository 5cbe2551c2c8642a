/*
 * Tests TElement, the cursor over records of the store's main and attached-file tables, together
 * with the free functions that build and move the element tree. Each test opens a fresh store in a
 * temporary directory, with a manual clock installed first. The store gets one agent record, and
 * branches are grown under it with the Child helper before the test reads back names, addresses,
 * flags, files and paths. Most checks compare what a setter stores in the table with what the
 * getters return.
 */
#include "store/element.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "store/agents.h"
#include "base/clock.h"
#include "store/schedule.h"
#include "store/store_paths.h"
#include "base/text.h"
#include "test_util.h"
#include "store/element_tree.h"
#include "store/element_links.h"

namespace quillop::store {
namespace {

using quillop::testing::Exists;
using quillop::testing::ReadFile;
using quillop::testing::WriteFile;

// The fixture installs the clock before opening the store, because the store's date fields read
// that clock. TearDown undoes this in reverse order.
class ElementTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetEngineClock(&clock_);
        ASSERT_TRUE(store_.Open(dir_.path()).ok());
        // The agent is the root of every tree the tests build, and its name becomes the folder
        // under Agents/ that holds downloaded files.
        agent_ = *store_.agents().CreateAgentRecord("Pages and sites", {});
    }
    void TearDown() override {
        store_.Close();
        SetEngineClock(nullptr);
    }

    // A new child of MAIN record `parent`; answers its record number.
    uint32_t Child(uint32_t parent, ElementKind kind, const std::string& name,
                   const std::string& url = "") {
        // The cursor must sit on the parent before MakeNewChild, which appends the child under the
        // current record. The commit makes the new fields visible to later lookups by other
        // cursors.
        TElement e(store_, TableId::kMain);
        EXPECT_TRUE(e.SetRecNo(parent));
        MakeNewChild(e);
        e.SetKind(kind);
        e.SetName(name);
        if (!url.empty()) e.SetURL(url);
        store_.main().Commit();
        return e.RecNo();
    }

    quillop::testing::TempDir dir_;
    // The fixed time 46000.5 is what the due-date arithmetic below is checked against.
    ManualClock clock_{46000.5};
    Store store_;
    uint32_t agent_ = 0;
};

TEST_F(ElementTest, NamesKeepTheMadeUpMarker) {
    TElement e(store_, TableId::kMain);
    // A 70-byte name ending in a blank does not fit the 60-byte field. The test expects it stored
    // at exactly 60 bytes ending with kMadeUpMarker, and read back as 58 letters plus the blank.
    e.SetRecNo(Child(agent_, ElementKind::kAddress, "x"));
    e.SetName(std::string(69, 'n') + " ");
    std::string raw = store_.main().GetString(fld::kName);
    EXPECT_EQ(raw.size(), 60u);
    EXPECT_TRUE(EndsWith(raw, kMadeUpMarker));
    EXPECT_EQ(e.GetName(), std::string(58, 'n') + " ");
    // A name without a trailing blank, and an accented one with a blank, must round-trip
    // unchanged.
    e.SetName("Typed by me");
    EXPECT_EQ(e.GetName(), "Typed by me");
    e.SetName("Été ");
    EXPECT_EQ(e.GetName(), "Été ");
    // An attached file's name is 30 bytes wide.
    TElement img(store_, TableId::kImg);
    e.SetRecNo(agent_);
    MakeNewChild(img);
    // The attached-file field is 30 bytes, so a 41-byte name reads back as 28 letters plus the
    // blank, mirroring the 60-byte case above.
    img.SetName(std::string(40, 'i') + " ");
    EXPECT_EQ(img.GetName(), std::string(28, 'i') + " ");
}

TEST_F(ElementTest, AddressesSplitBetweenTheFieldAndTheMemo) {
    TElement e(store_, TableId::kMain);
    e.SetRecNo(Child(agent_, ElementKind::kAddress, "a"));
    // The base is 17 bytes, so the counts below put the split point at byte 150 of the main field,
    // with the rest going to the URL2 memo.
    const std::string base = "http://x.example/";
    // Each case gives an address and how many bytes the test expects in the memo. For example, 17
    // + 400 = 417 bytes leaves 417 − 150 = 267 in the memo.
    struct Case {
        std::string address;
        size_t url2;
    } cases[] = {
        {base + std::string(133, 'a'), 0},                                  // 150
        {base + std::string(134, 'a'), 1},                                  // 151
        {base + std::string(132, 'a') + " " + std::string(20, 'b'), 21},    // blank at 150
        {base + std::string(132, 'a') + "é" + std::string(20, 'b'), 22},    // é over 150
        {base + std::string(400, 'c'), 267},
    };
    // Whatever the split, the whole address must read back joined and be findable through the
    // table's URL lookup.
    for (const Case& c : cases) {
        e.SetURL(c.address);
        EXPECT_EQ(e.GetURL(), c.address);
        EXPECT_EQ(store_.main().GetMemo(fld::kURL2)->size(), c.url2);
        EXPECT_TRUE(store_.main().FindURL(c.address));
    }
    // A fragment is dropped from a plain address, but is kept when the address has a query mark
    // before it.
    e.SetURL(base + "page#part");
    EXPECT_EQ(e.GetURL(), base + "page");
    e.SetURL(base + "app?#part");
    EXPECT_EQ(e.GetURL(), base + "app?#part");

    // Setting the same address changes nothing; a new one resets the state.
    e.SetStatusNumber(200);
    e.SetSize(1234);
    e.SetLastVerified(46000);
    e.SetMessages("<b>done</b>");
    store_.main().Commit();
    // Re-setting the stored address keeps the size. A different address clears size, status, last
    // check and messages, and puts the next check at kAsSoonAsPossible less the clock's 46000.5.
    e.SetURL(base + "app?#part");
    EXPECT_EQ(e.GetSize(), 1234);
    e.SetURL(base + "other");
    EXPECT_EQ(e.GetSize(), 0);
    EXPECT_EQ(e.GetStatusNumber(), 0);
    EXPECT_EQ(e.GetLastVerified(), 0);
    EXPECT_EQ(e.GetMessages(), "");
    EXPECT_NEAR(e.GetNextVerify(), kAsSoonAsPossible - 46000.5, 1e-6);

    // A location that only adds a trailing slash to the address is not kept as a location. A
    // different one becomes the effective address.
    e.SetLocation(base + "other/");
    EXPECT_EQ(e.GetURL(), base + "other/");
    EXPECT_FALSE(e.HasLocation());
    e.SetLocation(base + "elsewhere");
    EXPECT_EQ(e.GetEffectiveAddress(), base + "elsewhere");
    // Messages longer than kMaxMessages are cut to that length.
    e.SetMessages(std::string(20000, 'm'));
    EXPECT_EQ(e.GetMessages().size(), kMaxMessages);
}

TEST_F(ElementTest, ChildrenTakeTheirPlaceAndTheirInheritedSettings) {
    TElement e(store_, TableId::kMain);
    ASSERT_TRUE(e.SetRecNo(agent_));
    // Each level contributes a 3-character code. A child's path is its parent's path plus the
    // parent's child code, and a folder has no child code until something is put under it.
    const std::string agent_code = e.GetChildsPath();
    ASSERT_EQ(agent_code.size(), 3u);
    uint32_t folder = Child(agent_, ElementKind::kFolder, "Folder");
    e.SetRecNo(folder);
    EXPECT_EQ(e.GetPath(), agent_code);
    EXPECT_TRUE(e.GetChildsPath().empty());
    EXPECT_EQ(e.GetNextVerify(), kNeverDueDate);

    // The agent hands down its settings; the folder does not (no
    // ChildrenInherit), so its child takes the agent's.
    TElement agent(store_, TableId::kMain);
    agent.SetRecNo(agent_);
    agent.SetFrequence("d02d02");
    agent.SetStatus(flag::kAlarmAlways, true);
    agent.SetStatus(flag::kScripts, false);
    store_.main().Commit();
    e.SetRecNo(folder);
    // With ChildrenInherit off on the folder, the page skips the folder's "B" and takes the
    // agent's frequency and Scripts flag, but not AlarmAlways.
    e.SetStatus(flag::kChildrenInherit, false);
    e.SetFrequence("B");
    store_.main().Commit();
    uint32_t page = Child(folder, ElementKind::kAddress, "Page", "http://a.example/");
    e.SetRecNo(folder);
    const std::string folder_code = e.GetChildsPath();
    EXPECT_EQ(folder_code.size(), 3u);
    e.SetRecNo(page);
    EXPECT_EQ(e.GetPath(), agent_code + folder_code);
    EXPECT_EQ(e.GetFrequency(), "d02d02");
    EXPECT_FALSE(e.GetStatus(flag::kScripts));
    EXPECT_FALSE(e.GetStatus(flag::kAlarmAlways));  // alarms are never inherited
    EXPECT_TRUE(e.IsComplete());
    EXPECT_TRUE(e.IsRead());
    // A new page gets an 8-character save-file name, and its folder path is built from the
    // ancestors' names.
    EXPECT_EQ(store_.main().GetTrimString(fld::kSvFileName).size(), 8u);
    EXPECT_EQ(e.GetFolderPath(), "Pages and sites/Folder/");
    ASSERT_TRUE(e.GoParent());
    EXPECT_EQ(e.RecNo(), folder);

    // Attached files take the document's agent and are checked with it.
    TElement img(store_, TableId::kImg);
    e.SetRecNo(page);
    // An attached file made under the page takes the agent's code as its path, is flagged to be
    // checked only when its parent changes, and uses the automatic frequency.
    MakeNewChild(img);
    EXPECT_EQ(img.GetPath(), agent_code);
    EXPECT_TRUE(img.GetParChged());
    EXPECT_TRUE(img.GetOnlyIfPar());
    EXPECT_EQ(img.GetFrequency(), "A");  // ImgAuto
    EXPECT_EQ(img.GetKind(), ElementKind::kAttached);
    // The status field of the attached-file table is 2 bytes wide.
    EXPECT_EQ(store_.img().GetString(fld::kStatus).size(), 2u);
}

TEST_F(ElementTest, FlagsKeepTheirFillerBits) {
    TElement e(store_, TableId::kMain);
    e.SetRecNo(Child(agent_, ElementKind::kAddress, "a", "http://a/"));
    e.SetStatus(flag::kRead, false);
    e.SetStatus(flag::kIgnoreSmallChanges, false);
    e.SetStatus(flag::kInError, true);
    store_.main().Commit();
    // Each of the four status bytes keeps its low filler bit set, so clearing flags never leaves a
    // NUL byte in the string field.
    uint32_t bits = StatusBits(store_.main().GetString(fld::kStatus));
    EXPECT_EQ(bits & 0x01010101u, 0x01010101u);
    EXPECT_TRUE(e.GetStatus(flag::kInError));
    EXPECT_FALSE(e.IsRead());
    for (char c : store_.main().GetString(fld::kStatus).substr(0, 4)) EXPECT_NE(c, '\0');
    // Three blanks decode as four 0x20 bytes, so a missing fourth byte counts as a blank.
    // StatusField always yields 4 bytes.
    EXPECT_EQ(StatusBits("   "), 0x20202020u);
    EXPECT_EQ(StatusField(0, 5).size(), 4u);
}

TEST_F(ElementTest, NotesParametersAndLinkRules) {
    TElement e(store_, TableId::kMain);
    e.SetRecNo(Child(agent_, ElementKind::kAddress, "a", "http://a/"));
    e.SetUserNotes("my notes");
    // Variable parameter 1 is what GetChangedWords reads, so "12" gives 12. Clearing it must leave
    // the notes in the same memo intact.
    e.SetVarPar(1, "12");
    EXPECT_EQ(e.GetUserNotes(), "my notes");
    EXPECT_EQ(e.GetChangedWords(), 12);
    e.SetAlarmSearch("price");
    EXPECT_EQ(e.GetAlarmSearch(), "price");
    EXPECT_EQ(e.GetVarPar(1), "12");
    e.SetVarPar(1, "");
    EXPECT_EQ(e.GetVarPar(1), "");
    EXPECT_EQ(e.GetUserNotes(), "my notes");
    // The older markers are read and rewritten.
    store_.main().ReplaceMemo(fld::kNotes, "Auto5earch<old words>Auto5earchand notes");
    store_.main().Commit();
    EXPECT_EQ(e.GetAlarmSearch(), "old words");
    EXPECT_EQ(e.GetUserNotes(), "and notes");
    EXPECT_TRUE(StartsWith(*store_.main().GetMemo(fld::kNotes), "P\xC3\xA0r0<old words>"));

    struct Case {
        LinkRules rules;
        std::string text;
    } cases[] = {
        {{"a.com", "", "", ""}, "a.com"},
        {{"", "b.com", "", ""}, "-b.com"},
        {{"a.com", "b.com", "", ""}, "a.com;-b.com"},
        {{"a.com", "", "*.html", ""}, "a.com\x01I*.html"},
        {{"", "", "", "*.gif"}, "\x01" "E*.gif"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TElement::BuildLinkRules(c.rules), c.text);
        e.SetDownLoadLinks(c.text);
        LinkRules back = e.ParseLinkRules();
        EXPECT_EQ(back.include_domains, c.rules.include_domains) << c.text;
        EXPECT_EQ(back.exclude_domains, c.rules.exclude_domains) << c.text;
        EXPECT_EQ(back.include_masks, c.rules.include_masks) << c.text;
        EXPECT_EQ(back.exclude_masks, c.rules.exclude_masks) << c.text;
    }
}

TEST_F(ElementTest, FilesFollowTypesVersionsAndMoves) {
    TElement e(store_, TableId::kMain);
    uint32_t page = Child(agent_, ElementKind::kAddress, "a", "http://a.example/index");
    e.SetRecNo(page);
    // The local file name takes its extension from the content type and lives under the agent's
    // Files directory.
    e.SetContentType("text/plain");
    const std::string txt = e.LocalFileName();
    EXPECT_TRUE(EndsWith(txt, ".txt"));
    EXPECT_TRUE(StartsWith(txt, dir_.path() + "Agents/Pages and sites/Files/"));
    WriteFile(txt, "current");
    WriteFile(VersionFileName(txt, 2), "older");
    WriteFile(VersionFileName(txt, 3), "oldest");
    // Changing the type renames the current file and every numbered version to the new extension,
    // matched case-insensitively, and removes the old names.
    e.SetContentType("TEXT/HTML");
    const std::string html = e.LocalFileName();
    EXPECT_TRUE(EndsWith(html, ".html"));
    // Every version is renamed with its type.
    EXPECT_EQ(ReadFile(html), "current");
    EXPECT_EQ(ReadFile(VersionFileName(html, 2)), "older");
    EXPECT_EQ(ReadFile(VersionFileName(html, 3)), "oldest");
    EXPECT_FALSE(Exists(VersionFileName(txt, 3)));
    e.SetContentType("image/gif");
    // A second image type does not replace the first one stored.
    e.SetContentType("image/png");
    EXPECT_EQ(e.GetContentType(), "image/gif");

    // Versions beyond the number kept go.
    store_.main().ReplaceDouble(fld::kVersions, 3);
    const std::string gif = e.LocalFileName();
    for (int k = 1; k <= 4; ++k) WriteFile(VersionFileName(gif, k), "v" + std::to_string(k));
    e.SetVersionsAConserver(1);
    EXPECT_TRUE(Exists(VersionFileName(gif, 2)));
    EXPECT_FALSE(Exists(VersionFileName(gif, 3)));
    EXPECT_FALSE(Exists(VersionFileName(gif, 4)));
    store_.main().Commit();

    // Moving a folder with its versions to another agent moves every file.
    uint32_t other = *store_.agents().CreateAgentRecord("Other", {});
    uint32_t folder = Child(agent_, ElementKind::kFolder, "Folder");
    e.SetRecNo(page);
    // Moving within the same agent leaves the file where it is. Moving the folder to another agent
    // carries each descendant's files and versions into that agent's Files directory.
    ASSERT_TRUE(MoveTo(e, folder).ok());
    EXPECT_TRUE(Exists(gif));
    e.SetRecNo(folder);
    ASSERT_TRUE(MoveTo(e, other).ok());
    e.SetRecNo(page);
    const std::string moved = e.LocalFileName();
    EXPECT_TRUE(StartsWith(moved, dir_.path() + "Agents/Other/Files/")) << moved;
    EXPECT_EQ(ReadFile(moved), "v1");
    EXPECT_EQ(ReadFile(VersionFileName(moved, 2)), "v2");
    EXPECT_TRUE(std::filesystem::is_empty(dir_.path() + "Agents/Pages and sites/Files/"));
    EXPECT_EQ(e.GetFolderPath(), "Other/Folder/");
    // A folder cannot go inside itself.
    e.SetRecNo(folder);
    // Moving a folder under its own descendant must fail.
    EXPECT_FALSE(MoveTo(e, page).ok());
}

TEST_F(ElementTest, AMadeUpFolderLeftEmptyByAMoveGoes) {
    // Names ending in a blank mark these folders as made up. Once the move empties them, the empty
    // inner folder is deleted and then its emptied parent too. The named folder that received the
    // page stays.
    uint32_t made_up = Child(agent_, ElementKind::kFolder, "auto ");
    uint32_t inner = Child(made_up, ElementKind::kFolder, "inner ");
    uint32_t page = Child(inner, ElementKind::kAddress, "p", "http://p/");
    uint32_t kept = Child(agent_, ElementKind::kFolder, "kept");
    TElement e(store_, TableId::kMain);
    e.SetRecNo(page);
    ASSERT_TRUE(MoveTo(e, kept).ok());
    ASSERT_TRUE(store_.main().Go(inner).ok());
    EXPECT_TRUE(store_.main().Deleted());
    ASSERT_TRUE(store_.main().Go(made_up).ok());
    EXPECT_TRUE(store_.main().Deleted());
    ASSERT_TRUE(store_.main().Go(kept).ok());
    EXPECT_FALSE(store_.main().Deleted());
}

TEST_F(ElementTest, LinksBecomeChildrenWithinTheRules) {
    uint32_t page = Child(agent_, ElementKind::kAddress, "site", "http://site.example/");
    TElement e(store_, TableId::kMain);
    e.SetRecNo(page);
    // The rules allow only site.example and exclude *.gif. Of the seven links, only a.html should
    // become a child: the gif, the other domain and the javascript, mailto and file links are
    // dropped, and the repeat is ignored.
    e.SetDownLoadLinks(TElement::BuildLinkRules({"site.example", "", "", "*.gif"}));
    store_.main().Commit();
    auto link = [](const std::string& a, const std::string& text) {
        return a + std::string(1, kPairSeparator) + text + std::string(1, kPairSeparator);
    };
    MakeChildrenFromLinks(e,
                          {link("http://site.example/a.html", "Page A"),
                           link("http://site.example/b.gif", "picture"),
                           link("http://elsewhere.example/", "away"),
                           link("javascript:void(0)", "js"),
                           link("mailto:x@site.example", "mail"),
                           link("file:///etc/passwd", "local"),
                           link("http://site.example/a.html", "twice")},
                          46001);
    e.SetRecNo(page);
    EXPECT_FALSE(e.GetChildsPath().empty());
    TElement child(store_, TableId::kMain);
    ASSERT_TRUE(child.FindURL("http://site.example/a.html"));
    // The first text seen names the child, with a trailing blank added, and its next check is the
    // date passed in.
    EXPECT_EQ(child.GetName(), "Page A ");
    EXPECT_EQ(child.GetNextVerify(), 46001);
    EXPECT_FALSE(child.FindURL("http://site.example/b.gif"));
    EXPECT_FALSE(child.FindURL("http://elsewhere.example/"));
    EXPECT_FALSE(child.FindURL("file:///etc/passwd"));
    // Walking the Path index from the page's child prefix counts records whose path equals it
    // exactly; only one child must exist.
    ASSERT_TRUE(store_.main().SetOrder(tag::kPath).ok());
    e.SetRecNo(page);
    int children = 0;
    const std::string prefix = e.GetPath() + e.GetChildsPath();
    for (bool f = *store_.main().Seek(prefix); f && !store_.main().Eof() &&
                                               store_.main().GetTrimString(fld::kPath) == prefix;
         store_.main().Skip(1)) {
        ++children;
    }
    EXPECT_EQ(children, 1);
}

TEST_F(ElementTest, TheTreeKeepsEveryPathWhole) {
    // 30 levels fit in a Path; a 31st is refused, and nothing is written
    // over the parent.
    uint32_t deepest = agent_;
    TElement e(store_, TableId::kMain);
    // Levels 2 to 30 give the deepest folder 29 × 3 = 87 characters. Its child reaches 90, the
    // full 30 levels.
    for (int level = 2; level <= 30; ++level) deepest = Child(deepest, ElementKind::kFolder, "f");
    e.SetRecNo(deepest);
    EXPECT_EQ(e.GetPath().size(), 87u);
    const uint32_t last = Child(deepest, ElementKind::kAddress, "last", "http://a/last");
    e.SetRecNo(last);
    EXPECT_EQ(e.GetPath().size(), 90u);
    const uint32_t records = store_.main().RecCount();
    e.SetRecNo(last);
    // A 31st level is refused without adding a record or overwriting the last element's name.
    EXPECT_FALSE(MakeNewChild(e));
    EXPECT_EQ(store_.main().RecCount(), records);
    e.SetRecNo(last);
    EXPECT_EQ(e.GetName(), "last");

    // A folder with two levels inside cannot go where its contents would
    // pass 30 levels; one level less can.
    const uint32_t top = Child(agent_, ElementKind::kFolder, "top");
    const uint32_t page = Child(Child(top, ElementKind::kFolder, "mid"), ElementKind::kAddress, "p", "http://a/p");
    e.SetRecNo(deepest);
    e.GoParent();
    const uint32_t path84 = e.RecNo();
    e.GoParent();
    const uint32_t path81 = e.RecNo();
    e.SetRecNo(top);
    // Under the 84-character folder, top would take 87, mid 90 and page 93, which passes 30
    // levels, so the move fails whole and page keeps its 9. Under the 81-character folder, page
    // lands at exactly 90.
    Status refused = MoveTo(e, path84);
    EXPECT_FALSE(refused.ok());
    EXPECT_NE(refused.message().find("30 levels"), std::string::npos) << refused.message();
    e.SetRecNo(page);
    EXPECT_EQ(e.GetPath().size(), 9u);  // untouched
    e.SetRecNo(top);
    ASSERT_TRUE(MoveTo(e, path81).ok());
    e.SetRecNo(page);
    EXPECT_EQ(e.GetPath().size(), 90u);
    EXPECT_TRUE(e.GoParent());
    EXPECT_EQ(e.GetName(), "mid");
}

TEST_F(ElementTest, SizesBeyondTheFieldAreClampedWithoutHarm) {
    TElement e(store_, TableId::kMain);
    e.SetRecNo(Child(agent_, ElementKind::kAddress, "big", "http://a/big.iso"));
    // Sizes of 4 and 5 GiB exceed the numeric field. They are stored as 999999999, and the commit
    // succeeds without asking for an index rebuild.
    e.SetSize(int64_t(4) << 30);
    e.SetBeforeSize(int64_t(5) << 30);
    ASSERT_TRUE(store_.main().Commit().ok());
    EXPECT_EQ(e.GetSize(), 999999999);
    EXPECT_EQ(store_.main().GetDouble(fld::kBeforeSize), 999999999);
    EXPECT_FALSE(store_.options().RebuildIndexes);
}

TEST_F(ElementTest, LinksThatCanNeverBeFetchedMakeNoChildren) {
    uint32_t page = Child(agent_, ElementKind::kAddress, "site", "http://site.example/");
    TElement e(store_, TableId::kMain);
    e.SetRecNo(page);
    e.SetDownLoadLinksDepth(2);
    store_.main().Commit();
    const uint32_t before = store_.main().RecCount();
    // Even with link depth 2, none of these schemes may yield a child through either the link path
    // or the frame path, so the record count must not change.
    for (const char* link : {"tel:+3312345678", "data:text/html,<p>x</p>", "about:blank", "news:comp.lang",
                             "javascript:void(0)", "mailto:x@site.example"}) {
        const std::vector<std::string> found = {std::string(link) + kPairSeparator + "t" + kPairSeparator};
        MakeChildrenFromLinks(e, found, 46001);
        MakeChildrenFromFrames(e, found, 46001);
        // Each call may move the cursor, so it is put back on the page before the next scheme.
        e.SetRecNo(page);
    }
    EXPECT_EQ(store_.main().RecCount(), before);
}

TEST_F(ElementTest, AddressesAreStoredAsTheyAreLookedUp) {
    uint32_t page = Child(agent_, ElementKind::kAddress, "site", "http://site.example/");
    TElement e(store_, TableId::kMain);
    e.SetRecNo(page);
    e.SetDownLoadLinksDepth(1);
    store_.main().Commit();
    auto link = [](const std::string& a) { return a + kPairSeparator + "t" + kPairSeparator; };
    // Decoded "%0a", "%09", "%0d": one child each, however often the page
    // is analysed; two paths that differ in case are two children.
    const std::vector<std::string> found = {link("http://site.example/a\n"), link("http://site.example/c\t"),
                                            link("http://site.example/d\r"), link("http://site.example/case/Page.html"),
                                            link("http://site.example/case/page.html")};
    MakeChildrenFromLinks(e, found, 46001);
    const uint32_t after_first = store_.main().RecCount();
    EXPECT_EQ(after_first, page + 5);
    // Analysing the same links twice more must find each stored child and add none.
    for (int again = 0; again < 2; ++again) {
        e.SetRecNo(page);
        MakeChildrenFromLinks(e, found, 46001);
    }
    EXPECT_EQ(store_.main().RecCount(), after_first);
}

TEST_F(ElementTest, MarkersFlagsAndDueness) {
    TElement e(store_, TableId::kMain);
    e.SetRecNo(Child(agent_, ElementKind::kAddress, "a", "http://a/"));
    // A fresh element shows marker 255, an error status 1, inactivity 2, and user notes 0; the
    // later condition overrides the earlier ones.
    EXPECT_EQ(e.DisplayMarker(), 255);
    e.SetStatusNumber(404);
    EXPECT_EQ(e.DisplayMarker(), 1);
    e.SetActive(false);
    EXPECT_EQ(e.DisplayMarker(), 2);
    e.SetUserNotes("note");
    EXPECT_EQ(e.DisplayMarker(), 0);
    // With everything allowed the flags sum to 1031. Turning ActiveX off adds 96.
    EXPECT_EQ(e.BrowserFlags(), 1024 + 1 + 2 + 4);  // the agent allows everything
    e.SetStatus(flag::kActiveX, false);
    EXPECT_EQ(e.BrowserFlags(), 1024 + 1 + 2 + 4 + 96);
    // A charset parameter does not stop the type from counting as HTML.
    e.SetContentType("text/html; charset=utf-8");
    EXPECT_TRUE(e.IsHtml());
    EXPECT_TRUE(e.IsViewable());
    EXPECT_FALSE(e.IsImage());
    // An inactive element is not due, whatever its date.
    DueFacts due;
    due.next_verify = e.GetNextVerify();
    due.active = e.GetActive();
    due.agent_open = true;
    // An inactive element is not due, even when its agent is open and the date has passed.
    EXPECT_FALSE(IsDue(due, 46001));
}

}  // namespace
}  // namespace quillop::store
