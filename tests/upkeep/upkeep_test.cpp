// Store upkeep on a real store in a temporary folder: the recycle bin, the
// rebuild of a site's folders, packing (each of its cleanings, the copy,
// older layouts) and packing stopped at many moments by a killed process.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <filesystem>
#include <map>
#include <set>

#include "application/application.h"
#include "application/element_actions.h"
#include "base/clock.h"
#include "base/text.h"
#include "store/agents.h"
#include "store/element.h"
#include "store/element_commands.h"
#include "store/store_paths.h"
#include "store/store_tables.h"
#include "test_util.h"
#include "upkeep/packing.h"
#include "store/record_copy.h"
#include "upkeep/recycle_bin.h"
#include "upkeep/server_structure.h"
#include "xbase/table.h"
#include "store/element_tree.h"

// Handed to posix_spawn so that pack_child runs with the test's environment.
extern char** environ;

namespace quillop {

using application::Answer;

using application::Application;
using application::ElementActions;
using application::ScriptedUserInterface;
using xbase::DefaultFileSystem;
using xbase::FileSystem;
namespace {

using quillop::testing::Exists;
using quillop::testing::WriteFile;
using store::TableId;
using store::TElement;

// Starts an Application on a temporary folder with answers scripted to kYes and makes sure an
// agent named "Pages and sites" exists; expectations compare parent names against that name.
class UpkeepTest : public ::testing::Test {
protected:
    void SetUp() override { Open(); }
    // Only a started application is closed, because Pack leaves the application stopped and the
    // test that packs expects started() to be false.
    void TearDown() override {
        if (app_ && app_->started()) app_->Close();
    }
    // May be called again after a close: it builds a new Application on the same folder and looks
    // the agent up again, since packing copies the store afresh.
    void Open() {
        app_ = std::make_unique<Application>(ui_);
        ASSERT_TRUE(app_->Start(dir_.path()).ok());
        app_->FirstIdlePass();
        agent_ = 0;
        TElement e(st(), TableId::kMain);
        for (const store::AgentEntry& a : st().agents().entries()) {
            if (a.name == "Pages and sites") agent_ = st().agents().OuvreAgent(a.name);
        }
        // With several agents of that name the last one found wins; with none, one is created.
        if (agent_ == 0) agent_ = *st().agents().CreateAgentRecord("Pages and sites", {});
    }
    void Reopen() {
        // Pack has already closed the application, so Close is only called when it is still
        // started.
        if (app_->started()) ASSERT_TRUE(app_->Close().ok());
        Open();
    }
    store::Store& st() { return app_->store(); }
    // Makes the element a downloaded HTML document (content type, status 200), commits it, then
    // writes body into its local file so that packing and snapshots find a file on disk.
    uint32_t Page(const std::string& url, uint32_t parent = 0, const std::string& body = "page") {
        store::NewAddress a;
        a.url = url;
        a.parent = parent == 0 ? agent_ : parent;
        const uint32_t r = *store::AddAddress(st(), a);
        TElement e(st(), TableId::kMain);
        e.SetRecNo(r);
        e.SetContentType("text/html");
        e.SetStatusNumber(200);
        st().main().Commit();
        WriteFile(e.LocalFileName(), body);
        return r;
    }
    uint32_t Folder(const std::string& name, uint32_t parent = 0) {
        return *store::AddFolder(st(), parent == 0 ? agent_ : parent, name);
    }
    // Names are trimmed on the right; "" means the record or its parent could not be reached.
    std::string Parent(uint32_t r) {
        TElement e(st(), TableId::kMain);
        if (!e.SetRecNo(r) || !e.GoParent()) return "";
        return std::string(TrimRight(e.GetName()));
    }
    // The live elements' addresses (or names), with their parents' names.
    std::map<std::string, std::string> Tree() {
        // Keys are URLs, or the trimmed name for elements without one; when two elements share a
        // key, the last one read wins.
        std::map<std::string, std::string> tree;
        store::FerrixTable& main = st().main();
        std::vector<uint32_t> all;
        main.SetOrder(0);
        // Record numbers are collected first and read afterwards, so TElement's moves cannot
        // disturb this walk; the walk ends on a failed skip or at Eof.
        for (Status s = main.GoTop(); s.ok() && !main.Eof(); s = main.Skip(1)) {
            // Record 1 is left out, as are deleted records.
            if (!main.Deleted() && main.RecNo() > 1) all.push_back(main.RecNo());
        }
        TElement e(st(), TableId::kMain);
        for (uint32_t r : all) {
            e.SetRecNo(r);
            std::string key = e.GetURL();
            if (key.empty()) key = std::string(TrimRight(e.GetName()));
            tree[key] = Parent(r);
        }
        return tree;
    }

    quillop::testing::TempDir dir_;
    ScriptedUserInterface ui_{false, Answer::kYes};
    std::unique_ptr<Application> app_;
    uint32_t agent_ = 0;
};

// Deleting the folder through ElementActions puts the folder and the page inside it in the bin: a
// count of 2.
TEST_F(UpkeepTest, DeletedElementsComeBackAloneUnderTheChosenElement) {
    const uint32_t folder = Folder("Folder");
    const uint32_t inside = Page("http://a.test/inside.html", folder);
    const uint32_t elsewhere = Folder("Elsewhere");
    ElementActions actions(*app_);
    ASSERT_EQ(*actions.Delete({static_cast<int32_t>(folder)}), 2u);
    const std::vector<uint32_t> bin = upkeep::DeletedElements(st());
    EXPECT_EQ(std::set<uint32_t>(bin.begin(), bin.end()), (std::set<uint32_t>{folder, inside}));

    // Never into the root: its children would become agents.
    EXPECT_FALSE(upkeep::Recover(st(), {folder}, 1).ok());
    // Only the folder is recovered (count 1), under Elsewhere; the page inside it stays in the
    // bin.
    ASSERT_EQ(*upkeep::Recover(st(), {folder}, elsewhere), 1u);
    EXPECT_EQ(Parent(folder), "Elsewhere");
    EXPECT_EQ(upkeep::DeletedElements(st()), (std::vector<uint32_t>{inside}));
    TElement e(st(), TableId::kMain);
    e.SetRecNo(folder);
    // The recovered folder shows no children while its page is still deleted.
    EXPECT_TRUE(e.GetChildsPath().empty());
    // The document comes back by itself, into the folder.
    ASSERT_EQ(*upkeep::Recover(st(), {inside}, folder), 1u);
    EXPECT_EQ(Parent(inside), "Folder");
    EXPECT_TRUE(upkeep::DeletedElements(st()).empty());
}

// index and page both sit in /a/, and page is under index; rebuilding from page returns 2 here and
// 0 on the second call, when nothing moves.
TEST_F(UpkeepTest, TheServerStructureFollowsTheAddresses) {
    const uint32_t index = Page("http://h.test/a/index.html");
    const uint32_t page = Page("http://h.test/a/p.html", index);
    const uint32_t q = Page("http://h.test/a/x/y/q.html");
    const uint32_t r = Page("http://h.test/a/r.html");
    const uint32_t s = Page("http://h.test/ab/s.html");
    ASSERT_EQ(*upkeep::RebuildServerStructure(st(), page), 2u);
    EXPECT_EQ(Parent(r), "p.html");
    EXPECT_EQ(Parent(q), "y");
    TElement y(st(), TableId::kMain);
    y.SetRecNo(q);
    ASSERT_TRUE(y.GoParent());
    // Made-up names: they end with the marker.
    EXPECT_TRUE(EndsWith(st().main().GetTrimString(store::fld::kName), store::kMadeUpMarker));
    EXPECT_EQ(Parent(y.RecNo()), "x");
    EXPECT_EQ(Parent(s), "Pages and sites");
    // The page's own parent, of the same folder, stays where it is.
    EXPECT_EQ(Parent(index), "Pages and sites");
    EXPECT_EQ(Parent(page), "index.html");
    // Again: the folders are found, nothing moves.
    EXPECT_EQ(*upkeep::RebuildServerStructure(st(), page), 0u);
}

// Accepted: eight letters in either case, an optional " (n)" with digits, an optional extension.
// Rejected: seven letters, a digit after the eight, a counter that is not a number, an empty
// extension, a path, a space in the extension.
TEST(StoreFileNames, OnlyTheStoresOwnPattern) {
    for (const char* name : {"abcdefgh", "abcdefgh.html", "ABCDEFGH (3).html", "abcdefgh (12)"}) {
        EXPECT_TRUE(store::IsStoreFileName(name)) << name;
    }
    for (const char* name : {"notes.txt", "abcdefg.html", "abcdefgh1.html", "abcdefgh (x).html", "abcdefgh.",
                             "../abcdefgh.html", "abcdefgh.ht ml"}) {
        EXPECT_FALSE(store::IsStoreFileName(name)) << name;
    }
}

// Sets up each case packing must clean, runs one Pack, then checks the files and the reopened
// tree.
TEST_F(UpkeepTest, PackingCleansTheStoreAndCopiesItAfresh) {
    // Three attached files with one address in several letter cases.
    std::vector<uint32_t> attached;
    const uint32_t holder = Page("http://p.test/page.html");
    TElement img(st(), TableId::kImg);
    TElement doc(st(), TableId::kMain);
    for (const char* url : {"http://p.test/Logo.png", "http://p.test/logo.png", "http://P.TEST/logo.png"}) {
        doc.SetRecNo(holder);
        ASSERT_TRUE(MakeNewChild(img));
        img.SetURL(url);
        img.SetName("logo.png");
        img.SetContentType("image/png");
        img.SetSize(10);
        img.SetDateDownLoaded(Now());
        img.SetLocation("http://p.test/page.html");
        st().img().Commit();
        attached.push_back(img.RecNo());
        WriteFile(img.LocalFileName(), "png");
    }
    // An attached file fetched over FTP is as much in use as any other.
    doc.SetRecNo(holder);
    // The FTP attachment has status 200 and is expected among the live attached files.
    ASSERT_TRUE(MakeNewChild(img));
    img.SetURL("ftp://f.test/pub/picture.png");
    img.SetName("picture.png");
    img.SetContentType("image/png");
    img.SetSize(10);
    img.SetStatusNumber(200);
    img.SetDateDownLoaded(Now());
    img.SetLocation("http://p.test/page.html");
    st().img().Commit();
    WriteFile(img.LocalFileName(), "ftp png");
    // A folder whose record is lost (marked deleted alone): its document
    // moves up to the agent.
    const uint32_t lost_folder = Folder("Lost");
    const uint32_t orphan = Page("http://o.test/orphan.html", lost_folder);
    // Only the folder record is deleted, straight through the table, so its page stays live under
    // a deleted parent; after packing it sits under the agent.
    st().main().GoToRecord(lost_folder);
    st().main().Delete();
    // An element in the recycle bin goes with its files.
    const uint32_t binned = Page("http://b.test/binned.html", 0, "binned");
    doc.SetRecNo(binned);
    const std::string binned_file = doc.LocalFileName();
    // A version file of the page about to be binned; packing must remove it along with the page's
    // own file.
    WriteFile(store::VersionFileName(binned_file, 2), "older");
    ElementActions(*app_).Delete({static_cast<int32_t>(binned)});
    // A version of a live document stays; files of nothing go; other files
    // and links stay.
    const uint32_t kept = Page("http://k.test/kept.html", 0, "kept");
    doc.SetRecNo(kept);
    const std::string kept_file = doc.LocalFileName();
    // A version file of a live page, which must survive packing.
    WriteFile(store::VersionFileName(kept_file, 3), "kept 3");
    // In the first agent's files folder: zzzzzzzz.html matches the store's file name pattern but
    // belongs to no element, so it goes; notes.txt does not match and stays; the symlink
    // yyyyyyyy.html stays, and so does its target outside.
    const std::string files = st().agents().entries().front().files_dir;
    WriteFile(files + "zzzzzzzz.html", "nobody's");
    WriteFile(files + "notes.txt", "the user's");
    WriteFile(dir_ / "outside.html", "outside");
    std::filesystem::create_symlink(dir_ / "outside.html", files + "yyyyyyyy.html");
    // An agent record whose agent file is gone.
    const uint32_t ghost = *st().agents().CreateAgentRecord("Ghost", {});
    Page("http://g.test/ghost.html", ghost);
    std::filesystem::remove(dir_ / "Ghost.qlp");

    // No reporter: packing runs without progress reports.
    auto report = upkeep::Pack(*app_, nullptr);
    ASSERT_TRUE(report.ok()) << report.status().message();
    EXPECT_FALSE(app_->started());
    EXPECT_EQ(report->duplicate_attached, 2u);
    EXPECT_GE(report->agents_removed, 1u);
    // The previous tables are kept as the OLD* files beside the packed ones, and no OMAIN.DBF is
    // left behind.
    for (const char* f : {"OLDMAIN.DBF", "OLDMAIN.smt", "OLDIMG.DBF", "OLDIMG.smt"}) {
        EXPECT_TRUE(Exists(dir_ / f)) << f;
    }
    EXPECT_FALSE(Exists(dir_ / "OMAIN.DBF"));
    EXPECT_FALSE(Exists(binned_file));
    EXPECT_FALSE(Exists(store::VersionFileName(binned_file, 2)));
    EXPECT_FALSE(Exists(files + "zzzzzzzz.html"));
    EXPECT_TRUE(Exists(kept_file));
    EXPECT_TRUE(Exists(store::VersionFileName(kept_file, 3)));
    EXPECT_TRUE(Exists(files + "notes.txt"));
    EXPECT_TRUE(std::filesystem::is_symlink(files + "yyyyyyyy.html"));
    EXPECT_TRUE(Exists(dir_ / "outside.html"));

    Reopen();
    EXPECT_TRUE(upkeep::DeletedElements(st()).empty());
    const auto tree = Tree();
    EXPECT_EQ(tree.count("http://b.test/binned.html"), 0u);
    EXPECT_EQ(tree.at("http://o.test/orphan.html"), "Pages and sites");
    EXPECT_EQ(tree.count("http://g.test/ghost.html"), 0u);
    EXPECT_EQ(tree.count("Ghost"), 0u);
    // Of the three with one address the last is left, and the FTP file.
    std::set<std::string> live;
    TElement left(st(), TableId::kImg);
    // left is bound to the img table, so GetURL reads the record the loop has just made current.
    for (Status s = st().img().GoTop(); s.ok() && !st().img().Eof(); s = st().img().Skip(1)) {
        if (!st().img().Deleted()) live.insert(left.GetURL());
    }
    EXPECT_EQ(live, (std::set<std::string>{"http://P.TEST/logo.png", "ftp://f.test/pub/picture.png"}));
    (void)orphan;
}

TEST(RecordCopy, OlderLayoutsAreConverted) {
    // The negative frequencies -1 and -3 give "A" and "B".
    EXPECT_EQ(store::ConvertOldFrequency(-1, 1), "A");
    EXPECT_EQ(store::ConvertOldFrequency(-3, 1), "B");
    // The default delay in the largest unit that keeps it below 100.
    EXPECT_EQ(store::ConvertOldFrequency(0, 1.0 / 24), "n60n60");
    EXPECT_EQ(store::ConvertOldFrequency(0, 2), "h48h48");
    EXPECT_EQ(store::ConvertOldFrequency(0, 5), "d 5d 5");
    EXPECT_EQ(store::ConvertOldFrequency(3.5, 1), "d 3d50");
    // Old bit 0 (read) becomes bit 12; old bit 1 (complete) stays.
    const uint32_t bits = store::ConvertOldStatus(std::string("\x03\x00\x00\x00", 4), false);
    EXPECT_TRUE(bits & (1u << 12));
    EXPECT_TRUE(bits & (1u << 1));
    EXPECT_FALSE(bits & (1u << 9));

    quillop::testing::TempDir dir;
    FileSystem& fs = *DefaultFileSystem();
    // A MAIN of an older layout: 4-character Status, numeric Frequency, and
    // the link rules of InExclStat and InExclMask.
    std::vector<xbase::FieldDef> fields = store::TableFields(store::TableKind::kMain);
    for (auto& f : fields) {
        if (f.name == "Status") f.width = 4;
        if (f.name == "Frequency") f = {"Frequency", 'N', 8, 3};
    }
    fields.push_back({"InExclStat", 'C', 1, 0});
    fields.push_back({"InExclMask", 'C', 50, 0});
    ASSERT_TRUE(xbase::Table::Create(fs, dir / "old.dbf", fields).ok());
    ASSERT_TRUE(xbase::Table::Create(fs, dir / "new.dbf", store::TableFields(store::TableKind::kMain)).ok());
    xbase::Table old(&fs), fresh(&fs);
    ASSERT_TRUE(old.Open(dir / "old.dbf", xbase::Access::kExclusive).ok());
    ASSERT_TRUE(fresh.Open(dir / "new.dbf", xbase::Access::kExclusive).ok());
    // One record carries every old-layout value that the copy must convert.
    old.AppendBlank();
    old.ReplaceString(old.FieldPos("Name"), "Old page");
    old.ReplaceString(old.FieldPos("IsFile"), "T");
    old.ReplaceString(old.FieldPos("URL"), "http://old.test/a%20b.html");
    old.ReplaceString(old.FieldPos("Path"), "abc");
    old.ReplaceString(old.FieldPos("Status"), std::string("\x01\x00\x00\x00", 4));
    old.ReplaceDouble(old.FieldPos("Frequency"), -3);
    old.ReplaceDouble(old.FieldPos("DNextVerif"), -5);
    old.ReplaceMemo(old.FieldPos("DnLdStart"), "old.test");
    old.ReplaceString(old.FieldPos("InExclStat"), "y");
    old.ReplaceString(old.FieldPos("InExclMask"), "*.pdf");
    old.ReplaceMemo(old.FieldPos("ReLocation"), "javascript:void(0)");
    old.Commit();
    // LayoutOf finds all three differences from the table's fields alone.
    const store::SourceLayout layout = store::LayoutOf(old);
    EXPECT_TRUE(layout.old_status && layout.numeric_frequency && layout.has_inexcl_mask);
    // ok with a true value means a record was appended to fresh.
    auto added = store::CopyMainRecord(old, layout, fresh, {});
    ASSERT_TRUE(added.ok() && *added);
    // The %20 in the old URL is decoded to a space.
    EXPECT_EQ(fresh.GetTrimString(store::fld::kURL), "http://old.test/a b.html");
    // Frequency -3 gives "B", as ConvertOldFrequency does above.
    EXPECT_EQ(fresh.GetTrimString(store::fld::kFrequency), "B");
    EXPECT_EQ(fresh.GetDouble(store::fld::kDNextVerif), 10);
    // The old link rule (InExclStat and InExclMask) is folded into DnLdStart, after the start
    // address.
    EXPECT_EQ(*fresh.GetMemo(fresh.FieldPos("DnLdStart")), std::string("old.test\x01" "E*.pdf"));
    // The javascript: relocation is dropped, leaving the field empty.
    EXPECT_EQ(*fresh.GetMemo(fresh.FieldPos("ReLocation")), "");
    EXPECT_TRUE(store::StatusBits(fresh.GetString(store::fld::kStatus)) & (1u << 12));
    old.Close();
    fresh.Close();
}

// The live elements and the files of a store, as a user would compare them.
std::string Snapshot(const std::string& dir) {
    // Starts its own Application, so it can only read a folder that no other application holds;
    // "cannot open" is the result the test checks against.
    ScriptedUserInterface ui(false, Answer::kYes);
    Application app(ui);
    if (!app.Start(dir).ok()) return "cannot open";
    // Lines go through a set, so the order of records after packing does not matter and identical
    // lines collapse into one.
    std::set<std::string> lines;
    store::FerrixTable& main = app.store().main();
    TElement e(app.store(), TableId::kMain);
    for (Status s = main.GoTop(); s.ok() && !main.Eof(); s = main.Skip(1)) {
        // Deleted records and record 1 are left out.
        if (main.Deleted() || main.RecNo() == 1) continue;
        const std::string file = e.LocalFileName();
        lines.insert(e.GetURL() + " " + std::string(TrimRight(e.GetName())) + " " +
                     (file.empty() ? "-" : quillop::testing::ReadFile(file)));
    }
    // Closed so that the next child process can open the folder.
    app.Close();
    std::string out;
    for (const std::string& l : lines) out += l + "\n";
    return out;
}

// Runs pack_child on dir, reads its standard output through a pipe into out, and returns its exit
// code; it returns -1 if the pipe fails or the child did not exit normally.
int RunChild(const std::string& dir, long at, std::string* out) {
    const std::string program = PACK_CHILD;
    std::vector<std::string> args = {program, dir, std::to_string(at)};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    int fds[2];
    if (pipe(fds) != 0) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // In the child, standard output becomes the write end of the pipe and the read end is closed.
    posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    pid_t pid = 0;
    posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent closes its write end so that read sees end of file once the child ends, _exit
    // included.
    close(fds[1]);
    char buffer[256];
    out->clear();
    for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;) out->append(buffer, static_cast<size_t>(n));
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    // The child gives 9 when killed at its chosen report, 0 after a full packing, and 1 to 3 on
    // errors.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(UpkeepTest, PackingStoppedAtAnyMomentLeavesAStoreThatOpens) {
    for (int i = 0; i < 120; ++i) Page("http://k.test/" + std::to_string(i) + ".html", 0, "body " + std::to_string(i));
    const uint32_t binned = Page("http://k.test/binned.html");
    ElementActions(*app_).Delete({static_cast<int32_t>(binned)});
    // The test's application is closed so that Snapshot and the child each open the folder alone.
    ASSERT_TRUE(app_->Close().ok());
    const std::string before = Snapshot(dir_.path());
    ASSERT_NE(before, "cannot open");

    // A whole packing, on a copy, counts the moments.
    quillop::testing::TempDir counted;
    std::filesystem::copy(dir_.path(), counted.path(), std::filesystem::copy_options::recursive |
                                                           std::filesystem::copy_options::overwrite_existing);
    std::string out;
    // -1 means never killed: the child packs to the end and prints its count of reports.
    ASSERT_EQ(RunChild(counted.path(), -1, &out), 0);
    const long moments = std::stol(out);
    // More than 10 leaves moments to kill at; below 200 bounds the loop, which copies the store
    // and runs the child twice for each moment.
    ASSERT_GT(moments, 10);
    EXPECT_EQ(Snapshot(counted.path()), before);

    // Killed at each moment (every report of progress, each rename of a
    // table among them), the next start finds the store as it was or as
    // packing left it: the same live elements and files either way.
    ASSERT_LT(moments, 200);
    for (long at = 0; at < moments; ++at) {
        quillop::testing::TempDir copy;
        std::filesystem::copy(dir_.path(), copy.path(), std::filesystem::copy_options::recursive |
                                                            std::filesystem::copy_options::overwrite_existing);
        // Each moment starts from a fresh copy of the unpacked store.
        ASSERT_EQ(RunChild(copy.path(), at, &out), 9) << "moment " << at;
        EXPECT_EQ(Snapshot(copy.path()), before) << "killed at moment " << at << " of " << moments;
        // And it packs to the end afterwards.
        EXPECT_EQ(RunChild(copy.path(), -1, &out), 0) << "moment " << at;
        EXPECT_EQ(Snapshot(copy.path()), before) << "packed after moment " << at;
    }
    // Starts the fixture's application again after the Close above.
    Open();
}

}  // namespace
}  // namespace quillop
