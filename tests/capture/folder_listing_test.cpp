/*
 * Tests the reading of FTP folder listings and the HTML page built from them. GetDirEntry reads
 * lines from a vector starting at an index it advances. It skips lines it cannot use and resolves
 * dates against a given now, returning kind kNone when no entry is found. ListingLines splits raw
 * listing text into lines. ListingIsSingleFile decides whether a listing describes only the
 * addressed file, and FolderPage renders entries into a sorted, escaped table.
 */
#include "capture/folder_listing.h"

#include <gtest/gtest.h>

namespace quillop::capture {
namespace {

using Kind = DirEntry::Kind;

TEST(FolderListing, UnixAndDosLines) {
    // A fixed now makes dates without a year resolve the same on every run.
    const double now = MakeDate(2026, 6, 1, 12, 0);
    struct Case {
        const char* line;
        Kind kind;
        int64_t size;
        const char* name;
        const char* target;
        double date;
    } cases[] = {
        {"-rw-r--r--   1 owner group    1234 Jan 15 10:30 file.txt", Kind::kFile, 1234, "file.txt", "",
         MakeDate(2026, 1, 15, 10, 30)},
        // No group column: the month keeps the name in place.
        {"-rw-r--r--   1 owner    1234 Jan 15 10:30 file.txt", Kind::kFile, 1234, "file.txt", "",
         MakeDate(2026, 1, 15, 10, 30)},
        // Later than now without a year: the calendar year before...
        {"-rw-r--r--   1 u g 10 Dec 24 18:00 later.txt", Kind::kFile, 10, "later.txt", "",
         MakeDate(2025, 12, 24, 18, 0)},
        // ...but a server clock a minute (or a few hours) ahead is this year.
        {"-rw-r--r--   1 u g 10 Jun  1 12:01 ahead.txt", Kind::kFile, 10, "ahead.txt", "",
         MakeDate(2026, 6, 1, 12, 1)},
        {"-rw-r--r--   1 u g 10 Jun  2 02:00 zone.txt", Kind::kFile, 10, "zone.txt", "",
         MakeDate(2026, 6, 2, 2, 0)},
        {"lrwxrwxrwx   1 u g  7 Jan 15  2006 latest -> current", Kind::kLink, 7, "latest", "current",
         MakeDate(2006, 1, 15)},
        {"drwxr-xr-x   2 may staff 4096 Mar  1  2020 my folder", Kind::kFolder, 4096, "my folder", "",
         MakeDate(2020, 3, 1)},
        {"-rw-r--r--   1 u g 5000000000 Feb 29  2024 big.iso", Kind::kFile, 5000000000LL, "big.iso", "",
         MakeDate(2024, 2, 29)},
        {"01-15-07  10:30AM       <DIR>          pub", Kind::kFolder, 0, "pub", "", MakeDate(2007, 1, 15, 10, 30)},
        {"01-15-07  02:05PM              1234 a file.txt", Kind::kFile, 1234, "a file.txt", "",
         MakeDate(2007, 1, 15, 14, 5)},
        {"12-31-1999  12:00AM              1 old", Kind::kFile, 1, "old", "", MakeDate(1999, 12, 31, 0, 0)},
        // Lines that cannot be read.
        {"-rw-r--r--   1 u g 12 Foo 15 10:30 x", Kind::kNone, 0, "", "", 0},
        {"-rw-r--r--   1 u g 12 Feb 30  2020 x", Kind::kNone, 0, "", "", 0},
        {"01-15-07  10:30XM  12 x", Kind::kNone, 0, "", "", 0},
        {"01-15-07  10:30AM  1x2 x", Kind::kNone, 0, "", "", 0},
    };
    for (const Case& c : cases) {
        std::vector<std::string> lines{c.line};
        size_t index = 0;
        const DirEntry e = GetDirEntry(lines, index, now);
        EXPECT_EQ(e.kind, c.kind) << c.line;
        // For an unreadable line only the kind is defined, so nothing else is checked.
        if (c.kind == Kind::kNone) continue;
        EXPECT_EQ(e.size, c.size) << c.line;
        EXPECT_EQ(e.name, c.name) << c.line;
        EXPECT_EQ(e.link_target, c.target) << c.line;
        // Dates are fractional numbers, so they are compared with a small tolerance.
        EXPECT_NEAR(e.date, c.date, 1e-6) << c.line;
    }
}

TEST(FolderListing, EntriesOfAListing) {
    const double now = MakeDate(2026, 6, 1);
    const std::vector<std::string> lines = ListingLines(
        "total 12\r\ndrwxr-xr-x 2 u g 4096 Jan  1  2020 .\r\ndrwxr-xr-x 2 u g 4096 Jan  1  2020 ..\r\n"
        "-rw-r--r-- 1 u g 3 Jan  2  2020 a.txt\r\nnot a listing line\r\n-rw-r--r-- 1 u g 4 Jan  3  2020 b.txt\r\n");
    size_t index = 0;
    std::vector<std::string> names;
    // index moves past each line read; the total line, the . and .. entries and the unreadable
    // line yield no names.
    for (DirEntry e = GetDirEntry(lines, index, now); !e.empty(); e = GetDirEntry(lines, index, now)) {
        names.push_back(e.name);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"a.txt", "b.txt"}));
    // The file name matches the last part of the address regardless of case. A folder with that
    // name does not count, and a listing with several entries is no single file.
    EXPECT_TRUE(ListingIsSingleFile(ListingLines("-rw-r--r-- 1 u g 3 Jan  2  2020 A.TXT\r\n"), "ftp://h/d/a.txt"));
    EXPECT_FALSE(ListingIsSingleFile(ListingLines("drwxr-xr-x 2 u g 4096 Jan  1  2020 a.txt\r\n"), "ftp://h/a.txt"));
    EXPECT_FALSE(ListingIsSingleFile(lines, "ftp://h/d/a.txt"));
}

TEST(FolderListing, FolderPages) {
    const double now = MakeDate(2026, 6, 1);
    DirEntry folder{Kind::kFolder, 0, "sub", "", "", MakeDate(2020, 1, 1)};
    DirEntry file{Kind::kFile, 2048, "<b>.txt", "", "", MakeDate(2021, 1, 1)};
    DirEntry older{Kind::kFile, 1, "a b#c.txt", "", "", MakeDate(2019, 1, 1)};
    DirEntry link{Kind::kLink, 0, "latest", "sub/", "", MakeDate(2018, 1, 1)};
    double newest = 0;
    const std::string page =
        FolderPage("ftp://h/pub/", "ftp://h/pub/", {file, older, folder, link}, true, now, &newest);
    EXPECT_DOUBLE_EQ(newest, MakeDate(2021, 1, 1));
    // Folders, then links, then files (newest first), striped.
    const size_t f = page.find("HREF=\"eftp://h/pub/sub/\""), l = page.find("HREF=\"eftp://h/pub/latest\""),
                 a = page.find("&lt;b&gt;.txt"), b = page.find("HREF=\"eftp://h/pub/a%20b%23c.txt\"");
    ASSERT_NE(f, std::string::npos);
    ASSERT_NE(l, std::string::npos);
    ASSERT_NE(a, std::string::npos);
    ASSERT_NE(b, std::string::npos);
    EXPECT_LT(f, l);
    EXPECT_LT(l, a);
    EXPECT_LT(a, b);
    EXPECT_EQ(page.find("<b>"), std::string::npos);
    // Rows alternate between a coloured and a plain background.
    EXPECT_NE(page.find("<tr bgcolor=\"#ECF6FE\"><!--a"), std::string::npos);
    EXPECT_NE(page.find("<tr><!--b"), std::string::npos);
    // A link entry also links to its target resolved against the folder address.
    EXPECT_NE(page.find("<A HREF=\"ftp://h/pub/sub/\">Link</A>"), std::string::npos);
    // 2048 bytes are shown as 2.00 kb.
    EXPECT_NE(page.find("2.00 kb"), std::string::npos);
    // An empty folder says so; its newest date is now.
    const std::string empty = FolderPage("/tmp/x", "file:///tmp/x", {}, false, now, &newest);
    EXPECT_NE(empty.find("Folder empty"), std::string::npos);
    // With no entries, newest falls back to now.
    EXPECT_DOUBLE_EQ(newest, now);
}

}  // namespace
}  // namespace quillop::capture
