/*
 * Tests for the store's file and path helpers. These choose the data folder among candidates and
 * name and rotate version files. They map MIME types to extensions and back, normalise and relate
 * paths, and combine addresses as browsers do. They also derive safe file and agent names from
 * addresses or user text and manage files and folders on disk. Tests that touch the disk run in a
 * TempDir through the default FileSystem.
 */
#include "store/store_paths.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "test_util.h"

namespace quillop::store {

using xbase::DefaultFileSystem;
using xbase::FileSystem;
namespace {

using quillop::testing::Exists;
using quillop::testing::ReadFile;
using quillop::testing::TempDir;
using quillop::testing::WriteFile;

// Candidates are tried as override, program folder, data folder, config folder. The first that
// holds main.dbf or main.init.dbf, in any letter case, wins. With no store anywhere, the data
// folder is chosen and created. A given override wins and is created with its parents. Every
// result ends with "/".
TEST(DataFolder, TheFirstCandidateHoldingAStoreWins) {
    TempDir dir;
    FileSystem& fs = *DefaultFileSystem();
    DataFolderCandidates where{"", dir / "prog", dir / "data", dir / "config"};
    for (const char* d : {"prog", "data", "config"}) std::filesystem::create_directory(dir / d);
    // No store anywhere: the data location, created when missing.
    std::filesystem::remove(dir / "data");
    EXPECT_EQ(ChooseDataFolder(fs, where).value(), dir / "data/");
    EXPECT_TRUE(std::filesystem::is_directory(dir / "data"));
    // The sample store alone marks a store, in any letter case.
    WriteFile(dir / "config/MAIN.INIT.DBF", "x");
    EXPECT_EQ(ChooseDataFolder(fs, where).value(), dir / "config/");
    WriteFile(dir / "data/main.dbf", "x");
    EXPECT_EQ(ChooseDataFolder(fs, where).value(), dir / "data/");
    WriteFile(dir / "prog/Main.dbf", "x");
    EXPECT_EQ(ChooseDataFolder(fs, where).value(), dir / "prog/");
    where.override_dir = dir / "given/deeper";
    EXPECT_EQ(ChooseDataFolder(fs, where).value(), dir / "given/deeper/");
    EXPECT_TRUE(std::filesystem::is_directory(dir / "given/deeper"));
}

// Version 0 is the ".tmp" partial file and version 1 is the name itself. Version n of 2 or more
// adds " (n)" before the extension, or at the end when there is none.
TEST(VersionFiles, NamesAndRotation) {
    EXPECT_EQ(VersionFileName("/s/abcdefgh.html", 0), "/s/abcdefgh.tmp");
    EXPECT_EQ(VersionFileName("/s/abcdefgh.html", 1), "/s/abcdefgh.html");
    EXPECT_EQ(VersionFileName("/s/abcdefgh.html", 3), "/s/abcdefgh (3).html");
    EXPECT_EQ(VersionFileName("/s/abcdefgh", 2), "/s/abcdefgh (2)");

    TempDir dir;
    FileSystem& fs = *DefaultFileSystem();
    const std::string f = dir / "base.ext";
    WriteFile(f, "current");
    WriteFile(dir / "base (2).ext", "v2");
    WriteFile(dir / "base (3).ext", "v3");
    // With 2, the current file moves to (2) and the old (2) moves to (3). The old (3) is dropped
    // rather than shifted to (4), and the base name is left free.
    RotateVersions(fs, f, 2);
    EXPECT_FALSE(Exists(f));
    EXPECT_EQ(ReadFile(dir / "base (2).ext"), "current");
    EXPECT_EQ(ReadFile(dir / "base (3).ext"), "v2");
    EXPECT_FALSE(Exists(dir / "base (4).ext"));

    WriteFile(f, "newest");
    // With 0, the current file stays and all numbered versions are deleted.
    RotateVersions(fs, f, 0);
    EXPECT_EQ(ReadFile(f), "newest");
    EXPECT_FALSE(Exists(dir / "base (2).ext"));
    EXPECT_FALSE(Exists(dir / "base (3).ext"));
}

// Type parameters and letter case are ignored, and some aliases map to one extension, for example
// pjpeg to ".jpg". An unknown type falls back to the address's extension when it is short, else
// ".txt". No type gives the address's extension, lowercased with the query dropped, or nothing.
// ".tmp" becomes ".tmp_" so it never collides with a partial file.
TEST(Extensions, FromTypesAndBack) {
    struct Case {
        const char* type;
        const char* address;
        const char* ext;
    } cases[] = {
        {"text/html; charset=utf-8", "http://x/a.php", ".html"},
        {"TEXT/HTML", "", ".html"},
        {"image/pjpeg", "", ".jpg"},
        {"application/octet-stream", "http://x/a.bin", ".exe"},
        {"x-application/pdf", "", ".pdf"},
        {"text/xml; charset=utf-8", "http://x/feed.php", ".xml"},
        {"ftp folder", "ftp://x/dir/", ".html"},
        {"image/webp", "", ".webp"},  // from the system's MIME database
        {"application/x-quillop-unknown", "http://x/file.data", ".data"},
        {"application/x-quillop-unknown", "http://x/file.toolongext", ".txt"},
        {"application/x-quillop-unknown", "http://x/", ".txt"},
        {"", "http://x/file.PDF?x=1", ".pdf"},
        {"", "http://x/file.toolongext", ""},
        {"", "http://x/", ""},
        // ".tmp" is every version's partial file: a stored file never has it.
        {"", "file:///x/work.tmp", ".tmp_"},
        {"application/x-quillop-unknown", "http://x/a.TMP", ".tmp_"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ExtensionForType(c.type, c.address), c.ext) << c.type << " " << c.address;
    }
    // The extension is accepted with or without its dot, in any case. Unknown or empty gives
    // empty.
    EXPECT_EQ(TypeForExtension(".ASPX"), "text/html");
    EXPECT_EQ(TypeForExtension("jpeg"), "image/jpeg");
    EXPECT_EQ(TypeForExtension(".js"), "application/x-javascript");
    EXPECT_EQ(TypeForExtension(".css"), "text/css");
    EXPECT_EQ(TypeForExtension(".quillopnothing"), "");
    EXPECT_EQ(TypeForExtension(""), "");
}

// ".." removes the previous segment but never climbs above the start. A name merely ending in ".."
// is left alone.
TEST(PathUtilities, FixAndRelative) {
    struct Case {
        const char* in;
        const char* out;
    } fixes[] = {
        {"/a/b/../c/", "/a/c/"},
        {"/a/b/c/../../d", "/a/d"},
        {"a/../b", "b"},
        {"/../x", "/x"},
        {"../x", "x"},
        {"/a/b../c", "/a/b../c"},
    };
    for (const Case& c : fixes) EXPECT_EQ(FixPath(c.in), c.out) << c.in;

    // The base may lack its trailing separator. Leaving the base climbs with one "../" per
    // remaining base segment.
    EXPECT_EQ(RelativePath("/home/u/data/", "/home/u/data/Agents/a/Files/"), "Agents/a/Files/");
    EXPECT_EQ(RelativePath("/home/u/data", "/home/u/data/Agents/a/"), "Agents/a/");
    EXPECT_EQ(RelativePath("/home/u/data/", "/home/u/other/x/"), "../other/x/");
    EXPECT_EQ(RelativePath("/home/u/data/", "/srv/x/"), "../../../srv/x/");
    EXPECT_EQ(RemoveTrailingSeparator("a/b/"), "a/b");
    EXPECT_EQ(ToSlashes("a\\b\\c"), "a/b/c");
}

// Leading and trailing spaces are trimmed.
TEST(Addresses, CombineAsBrowsersDo) {
    const std::string base = "http://a/b/c/d;p?q";
    struct Case {
        const char* rel;
        const char* out;
    } cases[] = {
        // RFC 3986, section 5.4.
        {"g:h", "g:h"},          {"g", "http://a/b/c/g"},
        {"./g", "http://a/b/c/g"}, {"g/", "http://a/b/c/g/"},
        {"/g", "http://a/g"},    {"//g", "http://g"},
        {"?y", "http://a/b/c/d;p?y"}, {"g?y", "http://a/b/c/g?y"},
        {"#s", "http://a/b/c/d;p?q#s"}, {"g#s", "http://a/b/c/g#s"},
        {";x", "http://a/b/c/;x"}, {"", "http://a/b/c/d;p?q"},
        {".", "http://a/b/c/"},  {"..", "http://a/b/"},
        {"../g", "http://a/b/g"}, {"../..", "http://a/"},
        {"../../../g", "http://a/g"}, {"/./g", "http://a/g"},
        {"g.", "http://a/b/c/g."}, {"g/../h", "http://a/b/c/h"},
        // Backslashes are separators; special schemes stand alone.
        {"..\\x\\y.html", "http://a/b/x/y.html"},
        {"mailto:someone@x", "mailto:someone@x"},
        {"file:///etc/x", "file:///etc/x"},
        {"  g  ", "http://a/b/c/g"},
    };
    for (const Case& c : cases) EXPECT_EQ(CombineURL(base, c.rel), c.out) << c.rel;
    // A base without a path gains "/" before the relative part. A base that is not an address
    // yields empty.
    EXPECT_EQ(CombineURL("http://x.com", "a.html"), "http://x.com/a.html");
    EXPECT_EQ(CombineURL("not an address", "a.html"), "");
    EXPECT_EQ(CombineURL("file:///home/u/a.html", "b.html"), "file:///home/u/b.html");
    EXPECT_EQ(CombineURL3("http://x.com/a/", "b/", "c.html"), "http://x.com/a/b/c.html");
    // Decoded addresses stay as they are.
    EXPECT_EQ(CombineURL("http://x.com/é t/", "ü x.html"), "http://x.com/é t/ü x.html");
}

// The name comes from the last path segment, with percent escapes decoded. The query is kept as
// words for "index.php" but dropped for "page". A ";" parameter and everything from "(" are cut,
// and quotes and apostrophes vanish. "*" becomes a space and "|" an underscore. An empty path
// gives the host, and names are capped at 63 characters.
TEST(Names, FromAddressesAndUserInput) {
    struct Case {
        const char* in;
        const char* out;
    } from_address[] = {
        {"http://x.com/index.php?id=3", "index.php id=3"},
        {"http://x.com/page?x=1", "page"},
        {"http://x.com/a/b/report%20final.html", "report final.html"},
        {"http://x.com/", "x.com"},
        {"http://x.com/a;jsessionid=1", "a"},
        {"http://x.com/a(1).html", "a"},
        {"http://x.com/it's \"quoted\"*.html", "its quoted .html"},
        {"http://x.com/a|b", "a_b"},
    };
    for (const Case& c : from_address) EXPECT_EQ(FileNameFromAddress(c.in), c.out) << c.in;
    EXPECT_EQ(FileNameFromAddress("http://x.com/" + std::string(80, 'n')).size(), 63u);

    // ":" becomes "-" and other separators collapse into single spaces. The ends are trimmed and
    // the length is capped at 63; a name of separators alone becomes empty.
    EXPECT_EQ(SafeAgentName("  My: agent/\t?name  "), "My- agent name");
    EXPECT_EQ(SafeAgentName(std::string(70, 'a')).size(), 63u);
    EXPECT_EQ(SafeAgentName("/"), "");
    // Reserved device names and a trailing dot gain "~", but only exact reserved names, so
    // "command" stays.
    EXPECT_EQ(SafeFileName("con"), "con~");
    EXPECT_EQ(SafeFileName("COM1"), "COM1~");
    EXPECT_EQ(SafeFileName("name."), "name.~");
    EXPECT_EQ(SafeFileName("a:b*c"), "a b c");
    EXPECT_EQ(SafeFileName("command"), "command");

    // SafeJoin refuses the same names IsUsableName rejects, while an inner ".." in a name is
    // allowed.
    for (const char* bad : {"", ".", "..", "a/b", "../x"}) {
        EXPECT_FALSE(IsUsableName(bad)) << bad;
        EXPECT_FALSE(SafeJoin("/data", bad).ok()) << bad;
    }
    EXPECT_EQ(SafeJoin("/data/", "x..y").value(), "/data/x..y");
}

TEST(Files, FixExtensionAndFolders) {
    TempDir dir;
    FileSystem& fs = *DefaultFileSystem();
    WriteFile(dir / "abcdefgh.txt", "doc");
    WriteFile(dir / "abcdefgh (2).txt", "old");
    // A file with the same base name and another extension is renamed to the wanted one. Numbered
    // versions stay as they are, and with no such file the result is false.
    EXPECT_TRUE(FixExtension(fs, dir / "abcdefgh.html"));
    EXPECT_EQ(ReadFile(dir / "abcdefgh.html"), "doc");
    EXPECT_TRUE(Exists(dir / "abcdefgh (2).txt"));
    EXPECT_FALSE(FixExtension(fs, dir / "zzzzzzzz.html"));

    // A missing file reports -1 for both size and date. Dates are day counts that survive a set
    // and read back to within a second.
    EXPECT_EQ(FileSize(dir / "abcdefgh.html"), 3);
    EXPECT_EQ(FileSize(dir / "missing"), -1);
    EXPECT_EQ(FileDate(dir / "missing"), -1);
    ASSERT_TRUE(SetFileDate(dir / "abcdefgh.html", 45000.5));
    EXPECT_NEAR(FileDate(dir / "abcdefgh.html"), 45000.5, 1e-5);

    // Deleting a folder never follows a link out of it.
    std::filesystem::create_directory(dir / "outside");
    WriteFile(dir / "outside/keep", "keep");
    std::filesystem::create_directory(dir / "agent");
    WriteFile(dir / "agent/file", "x");
    std::filesystem::create_symlink(dir / "outside/keep", dir / "agent/link");
    std::filesystem::create_directory_symlink(dir / "outside", dir / "linked");
    EXPECT_FALSE(DeleteFolder(dir / "linked"));
    EXPECT_TRUE(DeleteFolder(dir / "agent"));
    EXPECT_FALSE(Exists(dir / "agent"));
    EXPECT_EQ(ReadFile(dir / "outside/keep"), "keep");
}

}  // namespace
}  // namespace quillop::store
