// Exchange archives on real stores in temporary folders: the volume layer,
// export and import round trips, and archives that are outside input.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QCoreApplication>
#include <filesystem>
#include <set>

#include "application/application.h"
#include "base/clock.h"
#include "base/text.h"
#include "exchange/archive.h"
#include "exchange/backup.h"
#include "exchange/favorites.h"
#include "exchange/html_export.h"
#include "exchange/older_agents.h"
#include "exchange/zip_volumes.h"
#include "store/agents.h"
#include "store/element.h"
#include "store/element_commands.h"
#include "store/store_paths.h"
#include "store/store_tables.h"
#include "language/texts.h"
#include "test_util.h"
#include "xbase/table.h"
#include "store/element_tree.h"

namespace quillop {

using application::Answer;

using application::ScriptedUserInterface;

using application::Application;
using language::Msg;
using xbase::BaseName;
using xbase::DefaultFileSystem;
using xbase::FileSystem;
using xbase::FindCaseless;
namespace {

using quillop::testing::Exists;
using quillop::testing::ReadFile;
using quillop::testing::TempDir;
using quillop::testing::WriteFile;
using store::TableId;
using store::TElement;

std::string Noise(size_t n, unsigned seed) {
    std::string s;
    for (size_t i = 0; i < n; ++i) s.push_back(static_cast<char>((seed = seed * 1103515245 + 12345) >> 16));
    return s;
}

TEST(ZipVolumes, AnArchiveInVolumesReadsBackAndJoinsIntoOneZip) {
    TempDir dir;
    WriteFile(dir / "a.bin", Noise(3000, 1));
    WriteFile(dir / "b.txt", std::string(2000, 'b'));
    const std::string archive = dir / "out.qlz";
    {
        auto w = exchange::ArchiveWriter::Create(archive, 700, 1);
        ASSERT_TRUE(w.ok());
        EXPECT_TRUE((*w)->AddFile("a.bin", dir / "a.bin"));
        EXPECT_TRUE((*w)->AddFile("b.txt", dir / "b.txt"));
        EXPECT_FALSE((*w)->AddFile("c.txt", dir / "missing.txt"));
        ASSERT_TRUE((*w)->Write(nullptr, nullptr).ok());
    }
    const std::vector<std::string> volumes = exchange::ExistingVolumes(archive);
    ASSERT_GE(volumes.size(), 4u);
    EXPECT_EQ(volumes[1], archive + ".002");
    for (const std::string& v : volumes) EXPECT_LE(std::filesystem::file_size(v), 700u);
    auto r = exchange::ArchiveReader::Open(archive);
    ASSERT_TRUE(r.ok()) << r.status().message();
    EXPECT_EQ((*r)->entries(), (std::vector<std::string>{"a.bin", "b.txt"}));
    ASSERT_TRUE((*r)->Extract("a.bin", dir / "a.out").ok());
    EXPECT_EQ(ReadFile(dir / "a.out"), Noise(3000, 1));
    // Joined, the volumes are one ordinary ZIP file.
    std::string joined;
    for (const std::string& v : volumes) joined += ReadFile(v);
    WriteFile(dir / "joined.zip", joined);
    auto j = exchange::ArchiveReader::Open(dir / "joined.zip");
    ASSERT_TRUE(j.ok());
    ASSERT_TRUE((*j)->Extract("b.txt", dir / "b.out").ok());
    EXPECT_EQ(ReadFile(dir / "b.out"), std::string(2000, 'b'));

    // A cancelled write leaves the archive that was there, and no part.
    {
        auto w = exchange::ArchiveWriter::Create(archive, 0, 3);
        ASSERT_TRUE(w.ok());
        (*w)->AddFile("b.txt", dir / "b.txt");
        const Status s = (*w)->Write(nullptr, [] { return true; });
        EXPECT_EQ(s.code(), kCancelled);
    }
    EXPECT_EQ(exchange::ExistingVolumes(archive).size(), volumes.size());
    for (const auto& f : std::filesystem::directory_iterator(dir.path())) {
        EXPECT_FALSE(EndsWith(f.path().string(), ".part")) << f.path();
    }
    // Written again as one volume: the volumes beyond it go.
    {
        auto w = exchange::ArchiveWriter::Create(archive, 0, 2);
        (*w)->AddFile("b.txt", dir / "b.txt");
        ASSERT_TRUE((*w)->Write(nullptr, nullptr).ok());
    }
    EXPECT_EQ(exchange::ExistingVolumes(archive).size(), 1u);

    WriteFile(dir / "broken.qlz", "PK not an archive");
    EXPECT_FALSE(exchange::ArchiveReader::Open(dir / "broken.qlz").ok());
}

class ExchangeTest : public ::testing::Test {
protected:
    void SetUp() override { Open(dir_.path()); }
    void TearDown() override {
        if (app_ && app_->started()) app_->Close();
    }
    void Open(const std::string& dir) {
        if (app_ && app_->started()) ASSERT_TRUE(app_->Close().ok());
        app_ = std::make_unique<Application>(ui_);
        ASSERT_TRUE(app_->Start(dir).ok());
        app_->FirstIdlePass();
        agent_ = 0;
        for (const store::AgentEntry& a : st().agents().entries()) agent_ = st().agents().OuvreAgent(a.name);
        if (agent_ == 0) agent_ = *st().agents().CreateAgentRecord("Pages and sites", {});
    }
    store::Store& st() { return app_->store(); }
    uint32_t Page(const std::string& url, uint32_t parent, const std::string& body) {
        store::NewAddress a;
        a.url = url;
        a.parent = parent;
        const uint32_t r = *store::AddAddress(st(), a);
        TElement e(st(), TableId::kMain);
        e.SetRecNo(r);
        e.SetContentType("text/html");
        e.SetStatusNumber(200);
        e.SetSize(static_cast<int64_t>(body.size()));
        st().main().Commit();
        WriteFile(e.LocalFileName(), body);
        return r;
    }
    // An attached file of page `page` with its stored file; its name is the
    // address's last part.
    uint32_t Attached(uint32_t page, const std::string& url, const std::string& type, const std::string& body) {
        TElement e(st(), TableId::kMain);
        e.SetRecNo(page);
        TElement img(st(), TableId::kImg);
        EXPECT_TRUE(MakeNewChild(img));
        img.SetURL(url);
        img.SetName(url.substr(url.rfind('/') + 1));
        img.SetContentType(type);
        st().img().Commit();
        WriteFile(img.LocalFileName(), body);
        return img.RecNo();
    }
    // The element named `name` below `parent`, or 0.
    uint32_t Child(uint32_t parent, const std::string& name) {
        TElement p(st(), TableId::kMain);
        p.SetRecNo(parent);
        if (p.GetChildsPath().empty()) return 0;
        const std::string line = p.GetPath() + p.GetChildsPath();
        store::FerrixTable& main = st().main();
        TElement e(st(), TableId::kMain);
        for (Status s = main.GoTop(); s.ok() && !main.Eof(); s = main.Skip(1)) {
            if (!main.Deleted() && main.GetTrimString(store::fld::kPath) == line &&
                TrimRight(e.GetName()) == name) {
                return main.RecNo();
            }
        }
        return 0;
    }
    std::string FileOf(uint32_t r, int version = 1) {
        TElement e(st(), TableId::kMain);
        e.SetRecNo(r);
        return store::VersionFileName(e.LocalFileName(), version);
    }

    TempDir dir_;
    ScriptedUserInterface ui_{false, Answer::kYes};
    std::unique_ptr<Application> app_;
    uint32_t agent_ = 0;
};

TEST_F(ExchangeTest, ASelectedFolderTravelsWithItsFilesAndComesBackAsAFolder) {
    const uint32_t folder = *store::AddFolder(st(), agent_, "Folder");
    const uint32_t page = Page("http://site.test/page.html", folder,
                               "<html><body><img src=\"logo.png\"></body></html>");
    const uint32_t secret = Page("http://user:secret@site.test/private.html", folder, "private");
    WriteFile(FileOf(page, 2), "older");
    const uint32_t bare = Page("http://site.test/bare.html", folder, "bare");
    TElement e(st(), TableId::kMain);
    e.SetRecNo(bare);
    e.SetSize(500 * 1024);  // left out by the size limit
    st().main().Commit();
    Attached(page, "http://site.test/logo.png", "image/png", "png bytes");

    exchange::ExportSettings s;
    s.also_files = s.attached = s.previous_versions = true;
    s.ignore_larger = true;
    s.ignore_larger_kb = 100;
    const std::string archive = dir_ / "out/folder";  // ".qlz" is added
    auto report = exchange::ExportArchive(*app_, s, {folder}, archive, nullptr);
    ASSERT_TRUE(report.ok()) << report.status().message();
    EXPECT_EQ(report->elements, 4u);
    EXPECT_EQ(report->attached, 1u);
    EXPECT_EQ(report->files, 4u);  // the page, its version, the private page, the picture
    ASSERT_TRUE(Exists(archive + ".qlz"));

    // Into another store.
    TempDir other;
    Open(other.path());
    auto content = exchange::ReadArchiveContent(*app_, archive + ".qlz");
    ASSERT_TRUE(content.ok());
    ASSERT_EQ(content->agents.size(), 1u);
    EXPECT_EQ(content->agents[0].name, "Folder");
    EXPECT_EQ(content->new_elements, 3u);
    auto imported = exchange::ImportArchive(*app_, archive + ".qlz", agent_, {}, nullptr);
    ASSERT_TRUE(imported.ok()) << imported.status().message();
    EXPECT_EQ(imported->elements, 4u);
    EXPECT_EQ(imported->attached, 1u);
    const uint32_t back = Child(imported->folder, "Folder");
    ASSERT_NE(back, 0u);
    TElement f(st(), TableId::kMain);
    f.SetRecNo(back);
    EXPECT_EQ(f.GetKind(), store::ElementKind::kFolder);
    const uint32_t page_back = Child(back, "page.html");
    ASSERT_NE(page_back, 0u);
    const uint32_t private_back = Child(back, "private.html");
    ASSERT_NE(private_back, 0u);
    f.SetRecNo(private_back);
    EXPECT_EQ(f.GetURL(), "http://site.test/private.html");  // the password stayed home
    (void)secret;
    EXPECT_EQ(ReadFile(FileOf(page_back)), "<html><body><img src=\"logo.png\"></body></html>");
    EXPECT_EQ(ReadFile(FileOf(page_back, 2)), "older");
    // Exported without its file: complete and read, no file name.
    const uint32_t bare_back = Child(back, "bare.html");
    ASSERT_NE(bare_back, 0u);
    f.SetRecNo(bare_back);
    EXPECT_TRUE(f.IsComplete());
    EXPECT_TRUE(f.IsRead());
    EXPECT_FALSE(Exists(FileOf(bare_back)));
    TElement pic(st(), TableId::kImg);
    ASSERT_TRUE(pic.FindURL("http://site.test/logo.png"));
    EXPECT_EQ(ReadFile(pic.LocalFileName()), "png bytes");

    // A document exported alone comes back too (it is the archive's agent).
    TempDir single;
    {
        exchange::ExportSettings one;
        one.also_files = true;
        Open(dir_.path());
        ASSERT_TRUE(exchange::ExportArchive(*app_, one, {bare}, single / "one.qlz", nullptr).ok());
        Open(other.path());
        auto lone = exchange::ImportArchive(*app_, single / "one.qlz", agent_, {}, nullptr);
        ASSERT_TRUE(lone.ok());
        EXPECT_EQ(lone->elements, 1u);
        EXPECT_NE(Child(lone->folder, "bare.html"), 0u);
    }

    // Twice: the documents come again under a second folder with new file
    // names; the attached file is not added again.
    auto again = exchange::ImportArchive(*app_, archive + ".qlz", agent_, {}, nullptr);
    ASSERT_TRUE(again.ok());
    EXPECT_NE(again->folder, imported->folder);
    EXPECT_EQ(again->attached, 0u);
    const uint32_t page_again = Child(Child(again->folder, "Folder"), "page.html");
    ASSERT_NE(page_again, 0u);
    EXPECT_NE(FileOf(page_again), FileOf(page_back));
    EXPECT_EQ(ReadFile(FileOf(page_again, 2)), "older");
}

TEST_F(ExchangeTest, AnArchiveIsOutsideInput) {
    TempDir work;
    FileSystem& fs = *DefaultFileSystem();
    ASSERT_TRUE(xbase::Table::Create(fs, work / "MainExp.dbf", store::TableFields(store::TableKind::kMain)).ok());
    ASSERT_TRUE(xbase::Table::Create(fs, work / "ImgExp.dbf", store::TableFields(store::TableKind::kImg)).ok());
    {
        xbase::Table t(&fs);
        ASSERT_TRUE(t.Open(work / "MainExp.dbf", xbase::Access::kExclusive).ok());
        auto add = [&](const char* name, const char* path, const char* childs, const char* is_file, const char* sv,
                       std::string url = "") {
            t.AppendBlank();
            t.ReplaceString(store::fld::kName, name);
            t.ReplaceString(store::fld::kPath, path);
            t.ReplaceString(store::fld::kChildsPath, childs);
            t.ReplaceString(store::fld::kIsFile, is_file);
            t.ReplaceString(store::fld::kSvFileName, sv);
            t.ReplaceString(store::fld::kActive, "T");
            // A type that would end its header line and start another.
            t.ReplaceString(store::fld::kContType, "text/html\r\nSet-Cookie: pwned=1");
            t.ReplaceString(store::fld::kEtag, "\"e\"\r\nX-Evil: 1");
            if (std::string(is_file) == "T") t.ReplaceString(store::fld::kURL, url.empty() ? std::string("http://x.test/") + name : url);
            t.Commit();
        };
        add("Agent", "", "abc", "F", "");
        add("good", "abc", "", "T", "goodfile");
        add("climbing", "abc../", "", "T", "climbing");
        add("badcode", "abc", "a/b", "T", "badcodes");
        add("badname\x1b[2J", "abc", "", "T", "../../x", "http://x.test/badname");
        add("ctrl", "abc", "", "T", "ctrlfile", "http://x.test/a\r\nHost: evil");
        add("local", "abc", "", "T", "localfil", "file:///etc/passwd");
        add("big", "abc", "", "T", "bigfiles");
        t.Close();
    }
    WriteFile(work / "page", "good page");
    WriteFile(work / "evil", "evil");
    WriteFile(work / "big", std::string(2 << 20, 'z'));  // compresses to little
    st().options().MaxDocumentMB = 1;
    const std::string archive = work / "hostile.qlz";
    {
        auto w = exchange::ArchiveWriter::Create(archive, 0, 3);
        ASSERT_TRUE(w.ok());
        for (const char* n : {"MainExp.dbf", "MainExp.smt", "ImgExp.dbf", "ImgExp.smt"}) {
            ASSERT_TRUE((*w)->AddFile(n, FindCaseless(fs, work.path(), n)));
        }
        (*w)->AddFile("goodfile.html", work / "page");
        (*w)->AddFile("../goodfile.html", work / "evil");
        (*w)->AddFile("goodfile.html/../../../evil.html", work / "evil");
        (*w)->AddFile("climbing.html", work / "evil");
        (*w)->AddFile("localfil.html", work / "evil");
        (*w)->AddFile("bigfiles.html", work / "big");
        ASSERT_TRUE((*w)->Write(nullptr, nullptr).ok());
    }
    auto imported = exchange::ImportArchive(*app_, archive, agent_, {}, nullptr);
    ASSERT_TRUE(imported.ok()) << imported.status().message();
    EXPECT_EQ(imported->skipped, 3u);  // the Path that climbs, the bad code, the broken address
    EXPECT_EQ(imported->switched_off, 1u);  // the local file
    // The agent, the good page, the bad name (renamed), the local and the big one.
    EXPECT_EQ(imported->elements, 5u);
    EXPECT_EQ(imported->files, 2u);  // the good page, the local one's stored copy
    EXPECT_EQ(imported->too_large, 1u);
    const uint32_t agent_back = Child(imported->folder, "Agent");
    const uint32_t good = Child(agent_back, "good");
    ASSERT_NE(good, 0u);
    EXPECT_EQ(ReadFile(FileOf(good)), "good page");
    struct stat mode {};
    ASSERT_EQ(::stat(FileOf(good).c_str(), &mode), 0);
    EXPECT_EQ(mode.st_mode & 0777, 0600u);
    TElement e(st(), TableId::kMain);
    e.SetRecNo(good);
    EXPECT_EQ(e.GetContentType(), "text/html");
    EXPECT_EQ(e.GetEtag(), "\"e\"");
    const uint32_t local = Child(agent_back, "local");
    ASSERT_NE(local, 0u);
    e.SetRecNo(local);
    EXPECT_FALSE(e.GetActive());
    const uint32_t big = Child(agent_back, "big");
    ASSERT_NE(big, 0u);
    EXPECT_FALSE(Exists(FileOf(big)));
    const uint32_t renamed = Child(agent_back, "badname [2J");
    ASSERT_NE(renamed, 0u);
    e.SetRecNo(renamed);
    EXPECT_TRUE(store::IsStoreFileName(BaseName(e.LocalFileName())));
    // Nothing was written outside the agents' folders.
    for (const auto& f : std::filesystem::recursive_directory_iterator(dir_.path())) {
        EXPECT_NE(f.path().filename(), "evil.html");
        if (f.is_regular_file() && f.path() != FileOf(local)) EXPECT_NE(ReadFile(f.path().string()), "evil") << f.path();
    }
    WriteFile(work / "broken.qlz", "not a zip");
    auto broken = exchange::ReadArchiveContent(*app_, work / "broken.qlz");
    ASSERT_FALSE(broken.ok());
    EXPECT_TRUE(StartsWith(broken.status().message(), "Error in zip file"));
}

// A whole-store archive is a backup: by default the files, the attached
// files and the previous versions go, and they come back with their dates.
TEST_F(ExchangeTest, AWholeStoreArchiveBringsBackTheFilesWithTheirDates) {
    const uint32_t page = Page("http://d.test/page.html", agent_, "<img src=pic.png>now");
    WriteFile(FileOf(page, 2), "before");
    const double current = 45000.25, before = 44000.75;  // days
    ASSERT_TRUE(store::SetFileDate(FileOf(page), current));
    ASSERT_TRUE(store::SetFileDate(FileOf(page, 2), before));
    Attached(page, "http://d.test/pic.png", "image/png", "png");
    exchange::ExportSettings s;  // the defaults: a whole backup
    s.export_all = true;
    const std::string archive = dir_ / "backup.qlz";
    auto report = exchange::ExportArchive(*app_, s, {}, archive, nullptr);
    ASSERT_TRUE(report.ok()) << report.status().message();
    EXPECT_EQ(report->files, 3u);

    TempDir other;
    Open(other.path());
    auto imported = exchange::ImportArchive(*app_, archive, agent_, {}, nullptr);
    ASSERT_TRUE(imported.ok()) << imported.status().message();
    EXPECT_EQ(imported->files, 3u);
    const uint32_t back = Child(Child(imported->folder, "Pages and sites"), "page.html");
    ASSERT_NE(back, 0u);
    EXPECT_EQ(ReadFile(FileOf(back, 2)), "before");
    // To the second, whatever the time zone (the extended timestamp).
    EXPECT_NEAR(store::FileDate(FileOf(back)), current, 1e-6);
    EXPECT_NEAR(store::FileDate(FileOf(back, 2)), before, 1e-6);
}

TEST_F(ExchangeTest, AWholeStoreBringsItsBlackListWhichReplacesOnlyOnceItOpens) {
    Page("http://w.test/page.html", agent_, "whole");
    ASSERT_TRUE(st().black_list().Add("http://ads.test/").ok());
    exchange::ExportSettings s;
    s.export_all = s.also_files = true;
    const std::string archive = dir_ / "whole.qlz";
    ASSERT_TRUE(exchange::ExportArchive(*app_, s, {}, archive, nullptr).ok());

    TempDir other;
    Open(other.path());
    ASSERT_TRUE(st().black_list().Add("http://mine.test/").ok());
    auto content = exchange::ReadArchiveContent(*app_, archive);
    ASSERT_TRUE(content.ok());
    EXPECT_TRUE(content->has_black_list);
    exchange::ImportOptions o;
    o.black_list = true;
    auto imported = exchange::ImportArchive(*app_, archive, agent_, o, nullptr);
    ASSERT_TRUE(imported.ok());
    EXPECT_TRUE(imported->black_list_replaced);
    EXPECT_TRUE(st().black_list().Contains("http://ads.test/x"));
    EXPECT_FALSE(st().black_list().Contains("http://mine.test/x"));
    // A black list that does not open leaves the store's own in place.
    const std::string junk = other / "junk.dbf";
    WriteFile(junk, "not a table");
    EXPECT_FALSE(st().ReplaceBlackList(junk, other / "junk.nsx").ok());
    EXPECT_TRUE(st().black_list().Contains("http://ads.test/x"));
}

TEST_F(ExchangeTest, DocumentsExportAsPlainFilesWithTheirLinksMadeRelative) {
    const uint32_t folder = *store::AddFolder(st(), agent_, "Site");
    const uint32_t home = Page("http://h.test/index.html", folder,
                               "<a href=\"other.html#part\">next</a><img src=\"/logo.png\"><a href=\"http://away.test/\">away</a>");
    const uint32_t other = Page("http://h.test/other.html", folder, "<a href='index.html'>back</a>");
    TElement e(st(), TableId::kMain);
    e.SetRecNo(other);
    e.SetName("../../../escape me ");
    st().main().Commit();
    Attached(home, "http://h.test/logo.png", "image/png", "png");

    exchange::HtmlExportOptions o;
    o.folder = exchange::FreshExportFolder(dir_ / "export~");
    EXPECT_EQ(o.folder, dir_ / "export");
    o.short_names = true;
    auto report = exchange::ExportHtml(*app_, {folder}, o, nullptr);
    ASSERT_TRUE(report.ok()) << report.status().message();
    EXPECT_EQ(report->documents, 2u);
    EXPECT_EQ(report->attached, 1u);
    std::set<std::string> names;
    for (const auto& f : std::filesystem::recursive_directory_iterator(o.folder)) {
        if (!f.is_regular_file()) continue;
        const std::string name = f.path().filename().string();
        EXPECT_LE(name.size(), 31u) << name;
        names.insert(std::filesystem::relative(f.path(), o.folder).string());
    }
    EXPECT_EQ(names, (std::set<std::string>{"index.html", "index_html.html", "escape_me.html", "files/logo_png.png"}));
    const std::string page = ReadFile(o.folder + "/index_html.html");
    EXPECT_NE(page.find("href=\"escape_me.html#part\""), std::string::npos) << page;
    EXPECT_NE(page.find("src=\"files/logo_png.png\""), std::string::npos) << page;
    EXPECT_NE(page.find("http://away.test/"), std::string::npos);
    EXPECT_NE(ReadFile(o.folder + "/escape_me.html").find("href='index_html.html'"), std::string::npos);
    EXPECT_NE(ReadFile(o.folder + "/index.html").find("http://h.test/index.html"), std::string::npos);
    EXPECT_FALSE(Exists(dir_ / "escape_me.html"));
    // Again into the same base: a folder of its own; links kept as they were.
    o.folder = exchange::FreshExportFolder(dir_ / "export");
    EXPECT_EQ(o.folder, dir_ / "export~");
    o.keep_intact = true;
    o.make_index = false;
    ASSERT_TRUE(exchange::ExportHtml(*app_, {home}, o, nullptr).ok());
    EXPECT_NE(ReadFile(o.folder + "/index_html.html").find("href=\"other.html#part\""), std::string::npos);
    EXPECT_FALSE(Exists(o.folder + "/index.html"));
}

TEST_F(ExchangeTest, StyleSheetsAreExportedWithWhatTheyImportAndUse) {
    const uint32_t home = Page("http://h.test/doc/index.html", agent_,
                               "<link rel=stylesheet href=\"_static/default.css\">"
                               "<style>@import url(\"_static/print.css\"); p { background: url(bg.png) }</style>"
                               "<p style=\"background-image: url('bg.png')\">text</p>");
    auto attached = [&](const std::string& url, const std::string& type, const std::string& body) {
        Attached(home, url, type, body);
    };
    attached("http://h.test/doc/_static/default.css", "text/css", "@import \"basic.css\";\nh1 { color: red }");
    attached("http://h.test/doc/_static/basic.css", "text/css",
             "@import url(fonts/face.css);\nbody { background: url(\"../img/back.png#x\") }");
    attached("http://h.test/doc/_static/fonts/face.css", "text/css", "@font-face { src: url(sans.woff2) }");
    attached("http://h.test/doc/_static/fonts/sans.woff2", "font/woff2", "woff");
    attached("http://h.test/doc/img/back.png", "image/png", "png");
    attached("http://h.test/doc/_static/print.css", "text/css", "p { margin: 0 }");
    attached("http://h.test/doc/bg.png", "image/png", "png");

    exchange::HtmlExportOptions o;
    o.folder = dir_ / "export";
    auto report = exchange::ExportHtml(*app_, {home}, o, nullptr);
    ASSERT_TRUE(report.ok()) << report.status().message();
    EXPECT_EQ(report->attached, 7u);
    const std::string page = ReadFile(o.folder + "/index_html.html");
    EXPECT_NE(page.find("href=\"files/default_css.css\""), std::string::npos) << page;
    EXPECT_NE(page.find("@import url(\"files/print_css.css\")"), std::string::npos) << page;
    EXPECT_NE(page.find("p { background: url(files/bg_png.png) }"), std::string::npos) << page;
    EXPECT_NE(page.find("style=\"background-image: url('files/bg_png.png')\""), std::string::npos) << page;
    EXPECT_EQ(ReadFile(o.folder + "/files/default_css.css"), "@import \"basic_css.css\";\nh1 { color: red }");
    EXPECT_EQ(ReadFile(o.folder + "/files/basic_css.css"),
              "@import url(face_css.css);\nbody { background: url(\"back_png.png#x\") }");
    EXPECT_EQ(ReadFile(o.folder + "/files/face_css.css"), "@font-face { src: url(sans_woff2.woff2) }");
}

TEST_F(ExchangeTest, AnHtmlExportNeverReplacesTheUsersFiles) {
    const uint32_t home = Page("http://h.test/index.html", agent_, "<p>new</p>");
    const std::string folder = dir_ / "mine";
    std::filesystem::create_directories(folder);
    WriteFile(folder + "/index.html", "the user's own page");
    exchange::HtmlExportOptions o;
    o.folder = folder;
    auto report = exchange::ExportHtml(*app_, {home}, o, nullptr);
    ASSERT_FALSE(report.ok());
    EXPECT_NE(report.status().message().find("not empty"), std::string::npos) << report.status().message();
    EXPECT_EQ(ReadFile(folder + "/index.html"), "the user's own page");
    EXPECT_FALSE(Exists(folder + "/files"));
    // A file where the folder should be is refused too; an empty folder is used.
    o.folder = dir_ / "mine/index.html";
    EXPECT_FALSE(exchange::ExportHtml(*app_, {home}, o, nullptr).ok());
    std::filesystem::create_directories(dir_ / "empty");
    o.folder = dir_ / "empty";
    ASSERT_TRUE(exchange::ExportHtml(*app_, {home}, o, nullptr).ok());
    EXPECT_TRUE(Exists(dir_ / "empty/index.html"));
}

void Url(const std::string& path, const std::string& address) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    WriteFile(path, "[InternetShortcut]\r\nURL=" + address + "\r\n");
}

TEST_F(ExchangeTest, FavouritesComeFromUrlFilesOrABookmarksFile) {
    TempDir favs;
    Url(favs / "Alpha.url", "http://alpha.test/");
    Url(favs / "Beta.url", "https://beta.test/");
    Url(favs / "Script.url", "javascript:alert(1)");
    Url(favs / "News/Daily/Paper.url", "http://paper.test/");
    Url(favs / ".hidden/Secret.url", "http://secret.test/");
    auto r = exchange::ImportFavorites(*app_, favs.path(), agent_);
    ASSERT_TRUE(r.ok()) << r.status().message();
    EXPECT_EQ(r->imported, 3u);
    EXPECT_EQ(r->ignored, 1u);
    EXPECT_EQ(exchange::FavoritesSummary(*r), "3 addresses imported\n1 address ignored");
    const uint32_t daily = Child(Child(r->folder, "News"), "Daily");
    EXPECT_NE(Child(daily, "Paper"), 0u);
    EXPECT_NE(Child(r->folder, "Beta"), 0u);
    // Again: nothing new.
    r = exchange::ImportFavorites(*app_, favs.path(), agent_);
    EXPECT_EQ(r->imported, 0u);
    EXPECT_EQ(r->ignored, 4u);

    WriteFile(favs / "bookmarks.html", R"(<!DOCTYPE NETSCAPE-Bookmark-file-1>
<META HTTP-EQUIV="Content-Type" CONTENT="text/html; charset=UTF-8">
<DL><p>
    <DT><H3 ADD_DATE="1">Work &amp; play</H3>
    <DL><p>
        <DT><A HREF="https://work.test/a?x=1&amp;y=2" ADD_DATE="1">Work site</A>
        <DT><H3>Deeper</H3>
        <DL><p>
            <DT><A HREF="http://deep.test/">Deep</A>
        </DL><p>
    </DL><p>
    <DT><A HREF="http://top.test/">Top</A>
</DL>)");
    r = exchange::ImportFavorites(*app_, favs / "bookmarks.html", agent_);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r->imported, 3u);
    const uint32_t work = Child(r->folder, "Work & play");
    const uint32_t site = Child(work, "Work site");
    ASSERT_NE(site, 0u);
    TElement e(st(), TableId::kMain);
    e.SetRecNo(site);
    EXPECT_EQ(e.GetURL(), "https://work.test/a?x=1&y=2");
    EXPECT_NE(Child(Child(work, "Deeper"), "Deep"), 0u);
    EXPECT_NE(Child(r->folder, "Top"), 0u);
}

TEST_F(ExchangeTest, AnOlderAgentComesWithItsTreeFilesAndSettingsAndNothingFromOutside) {
    TempDir old;
    const std::string root = old / "Agents/News/";
    WriteFile(old / "News.frx", "[Ferrix]\r\nDirChilds=C:\\Program Files\\Ferrix\\Agents\\News\\\r\n");
    std::filesystem::create_directories(root + "DL/Folder");
    WriteFile(root + "DL/FerrixDefault.ini", "[Ferrix]\r\nFrequency=0\r\n");
    WriteFile(root + "DL/Folder/FerrixDefault.ini", "[Ferrix]\r\nActive=0\r\n");
    Url(root + "Favs/Folder/Page.url", "http://old.test/page.html");
    WriteFile(root + "Favs/Folder/Page.url",
              "[InternetShortcut]\r\nURL=http://old.test/page.html\r\n[Ferrix]\r\nSaveFileName=page.htm\r\n"
              "ContentType=text/html\r\nFrequency=-3\r\nLastModified=99999\r\nDirChilds=..\r\n"
              "[Ferrix Notes]\r\nfirst line\r\nsecond line\r\n"
              "[FerrixImg logo.gif]\r\nURL=http://old.test/logo.gif\r\nContentType=image/gif\r\n"
              "SaveFileName=logo.gif\r\nLastModified=99999\r\n");
    WriteFile(root + "DL/Folder/page.htm", "stored caf\xE9");
    WriteFile(root + "DL/Folder/logo.gif", "gif");
    Url(root + "Favs/Folder/Escape.url", "http://old.test/escape.html");
    WriteFile(root + "Favs/Folder/Escape.url",
              "[InternetShortcut]\r\nURL=http://old.test/escape.html\r\n[Ferrix]\r\n"
              "SaveFileName=..\\..\\..\\..\\..\\outside.txt\r\n");
    WriteFile(old / "../outside.txt", "outside");
    // A local address from another machine's files: never read for it.
    WriteFile(root + "Favs/Local.url", "[InternetShortcut]\r\nURL=file:///etc/passwd\r\n");
    *st().agents().CreateAgentRecord("News", {});  // the name is taken

    const auto listed = exchange::ListOlderAgents(*app_, old.path());
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_TRUE(listed[0].imported);
    auto r = exchange::ImportOlderAgent(*app_, old.path(), "News.frx", dir_ / "older", nullptr);
    ASSERT_TRUE(r.ok()) << r.status().message();
    EXPECT_EQ(r->agent, "News~");
    EXPECT_EQ(r->documents, 4u);  // the folder, its two pages, the local one
    EXPECT_EQ(r->attached, 1u);
    const uint32_t agent = st().agents().OuvreAgent("News~");
    const uint32_t folder = Child(agent, "Folder");
    const uint32_t page = Child(folder, "Page");
    ASSERT_NE(page, 0u);
    TElement e(st(), TableId::kMain);
    e.SetRecNo(page);
    EXPECT_EQ(e.GetFrequency(), "B");
    EXPECT_FALSE(e.GetActive());                    // its folder was inactive
    EXPECT_LT(e.GetLastModified(), Now() + 1);      // brought back from the future (99999)
    EXPECT_EQ(e.GetUserNotes(), "first line\nsecond line");
    EXPECT_EQ(ReadFile(e.LocalFileName()), "stored caf\xE9");
    EXPECT_TRUE(StartsWith(e.LocalFileName(), dir_ / "older/News~/Files/"));
    TElement img(st(), TableId::kImg);
    ASSERT_TRUE(img.FindURL("http://old.test/logo.gif"));
    EXPECT_EQ(ReadFile(img.LocalFileName()), "gif");
    EXPECT_EQ(img.GetLastModified(), 99999);       // attached files keep their dates
    const uint32_t escape = Child(folder, "Escape");
    ASSERT_NE(escape, 0u);
    e.SetRecNo(escape);
    EXPECT_FALSE(Exists(e.LocalFileName()));        // its copy lay outside the folder
    const uint32_t local = Child(agent, "Local");
    ASSERT_NE(local, 0u);
    e.SetRecNo(local);
    EXPECT_FALSE(e.GetActive());
    std::filesystem::remove(old / "../outside.txt");
}

// The agent's own settings file sets the agent too (an inactive agent
// comes in inactive); an agent file in capitals is found; an agent whose
// folder is not there is refused with one message.
TEST_F(ExchangeTest, AnOlderAgentTakesItsOwnSettings) {
    TempDir old;
    const std::string root = old / "Daily/";
    WriteFile(old / "Daily.FRX", "[Ferrix]\r\nDirChilds=D:\\Ferrix\\Daily\\\r\n");
    std::filesystem::create_directories(root + "DL");
    WriteFile(root + "DL/FerrixDefault.ini", "[Ferrix]\r\nActive=0\r\nDownLoadImages=0\r\nFrequency=-3\r\n");
    Url(root + "Favs/Page.url", "http://daily.test/");
    WriteFile(old / "Lost.frx", "[Ferrix]\r\nDirChilds=Z:\\Elsewhere\\\r\n");
    const auto listed = exchange::ListOlderAgents(*app_, old.path());
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(listed[0].name, "Daily");
    auto r = exchange::ImportOlderAgent(*app_, old.path(), "Daily.frx", dir_ / "older", nullptr);
    ASSERT_TRUE(r.ok()) << r.status().message();
    EXPECT_EQ(r->documents, 1u);
    const uint32_t agent = st().agents().OuvreAgent("Daily");
    TElement e(st(), TableId::kMain);
    ASSERT_TRUE(e.SetRecNo(agent));
    EXPECT_FALSE(e.GetActive());
    EXPECT_FALSE(e.GetDownLoadImages());
    EXPECT_EQ(e.GetFrequency(), "B");
    ASSERT_TRUE(e.SetRecNo(Child(agent, "Page")));
    EXPECT_FALSE(e.GetActive());
    ui_.messages.clear();
    auto lost = exchange::ImportOlderAgent(*app_, old.path(), "Lost.frx", dir_ / "older", nullptr);
    ASSERT_FALSE(lost.ok());
    EXPECT_EQ(lost.status().message(), Msg("@AlertImportFRXFromFerrix"));
    EXPECT_TRUE(ui_.messages.empty());
}

}  // namespace
}  // namespace quillop
