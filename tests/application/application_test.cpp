/*
 * Tests of the application's life on a store folder: each test makes an Application on a
 * ScriptedUserInterface, which records the messages and questions it is shown and gives the
 * answers it was built with, then calls Start on a temporary folder, FirstIdlePass, and Close in
 * that order. State between runs is checked by reading Quillop.ini, the lock file and the table
 * files straight from disk. Several tests first seed a store with MakeStore, then damage or rename
 * its files to act out a crash, an interrupted packing or an older layout before the next Start.
 * IdleTasks, ChangeHub, the alarms, version comparison and the proxy's port choice are tested the
 * same way.
 */
#include "application/application.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTcpServer>
#include <QTimer>
#include <cstdio>
#include <filesystem>

#include "capture/http_server.h"
#include "application/downloads.h"
#include "application/idle_tasks.h"
#include "store/agents.h"
#include "store/element.h"
#include "store/element_commands.h"
#include "store/ini_file.h"
#include "store/store_tables.h"
#include "xbase/table.h"
#include "test_util.h"
#include "upkeep/recycle_bin.h"
#include "serving/capture_proxies.h"
#include "xbase/table_maintenance.h"
#include "store/element_tree.h"

namespace quillop::application {

using application::Answer;

using application::Change;

using application::Application;
using application::ChangeHub;
using application::IdleTasks;
using application::ScriptedUserInterface;
using application::VersionOlder;
using store::IniFile;
using store::kProductToken;
using xbase::DefaultFileSystem;
using xbase::FileSystem;
namespace {

using quillop::testing::Exists;
using quillop::testing::ReadFile;
using quillop::testing::TempDir;
using quillop::testing::WriteFile;

// Reads Quillop.ini from disk on each call, so it shows what the program last wrote, not a copy
// held in memory. The path is joined by plain concatenation, so dir must end with a separator. The
// load status is ignored; callers pick GetBool defaults opposite to what they expect, so an
// unreadable file fails the check.
IniFile Settings(const std::string& dir) {
    IniFile ini;
    ini.Load(*DefaultFileSystem(), dir + "Quillop.ini");
    return ini;
}

// A store with an agent and two addresses, closed in order.
void MakeStore(const std::string& dir) {
    ScriptedUserInterface ui;
    Application app(ui);
    ASSERT_TRUE(app.Start(dir).ok());
    ASSERT_TRUE(app.store().agents().CreateAgentRecord("Pages and sites", {}).ok());
    store::NewAddress a;
    a.url = "http://a.example/";
    ASSERT_TRUE(store::AddAddress(app.store(), a).ok());
    a.url = "http://b.example/";
    ASSERT_TRUE(store::AddAddress(app.store(), a).ok());
    // A clean Close clears State/IsRunning and removes the lock. The crash tests set IsRunning by
    // hand afterwards to act out an abnormal end.
    ASSERT_TRUE(app.Close().ok());
}

TEST(Application, AFreshFolderBecomesAStoreAndClosesInOrder) {
    TempDir dir;
    ScriptedUserInterface ui;
    Application app(ui);
    ASSERT_TRUE(app.Start(dir.path()).ok());
    // IsRunning stays true for the whole run and is cleared only by Close, so a value still true
    // at the next Start marks an abnormal end.
    EXPECT_TRUE(Settings(dir.path()).GetBool("State", "IsRunning", false));
    EXPECT_TRUE(Exists(dir / "Main.nsx"));
    EXPECT_TRUE(Exists(dir / "Quillop.lock"));
    // General/Starting is cleared by the first idle pass, not by Start.
    app.FirstIdlePass();
    EXPECT_FALSE(Settings(dir.path()).GetBool("General", "Starting", true));
    ASSERT_TRUE(app.Close().ok());
    EXPECT_FALSE(Settings(dir.path()).GetBool("State", "IsRunning", true));
    EXPECT_FALSE(Exists(dir / "Quillop.lock"));
    EXPECT_FALSE(app.recovered());
}

TEST(Application, AnOlderStoreIsThisVersionsOnceClosed) {
    TempDir dir;
    ScriptedUserInterface ui;
    {
        Application app(ui);
        ASSERT_TRUE(app.Start(dir.path()).ok());
        ASSERT_TRUE(app.Close().ok());
    }
    IniFile ini = Settings(dir.path());
    // Pretends the store was last closed by an older build.
    ini.Set("General", "Version", "Quillop 4.0b900");
    ASSERT_TRUE(ini.Save(*DefaultFileSystem(), dir / "Quillop.ini").ok());
    // Two runs: the first sees the older version and runs the version rules; the second finds this
    // version and must not run them again.
    for (int run = 0; run < 2; ++run) {
        Application app(ui);
        ASSERT_TRUE(app.Start(dir.path()).ok());
        app.FirstIdlePass();
        ASSERT_TRUE(app.Close().ok());
        ini = Settings(dir.path());
        EXPECT_EQ(ini.Get("General", "Version"), kProductToken) << run;
        // The version rules ran once, for the older version only.
        EXPECT_EQ(ini.Has("CheckUpDate", "WantCheck"), run == 0) << run;
        // The key is removed and saved so that, on run 1, Has can only be true if the rules wrote
        // it again.
        ini.Remove("CheckUpDate", "WantCheck");
        ASSERT_TRUE(ini.Save(*DefaultFileSystem(), dir / "Quillop.ini").ok());
    }
}

TEST(Application, TheDownloadQueuesFollowAgentsAndSessionsEndWhole) {
    TempDir dir;
    ScriptedUserInterface ui;
    Application app(ui);
    ASSERT_TRUE(app.Start(dir.path()).ok());
    app.FirstIdlePass();
    const uint32_t agent = *app.store().agents().CreateAgentRecord("Pages and sites", {});
    store::NewAddress a;
    a.url = "http://a.example/x.html";
    a.parent = agent;
    ASSERT_TRUE(store::AddAddress(app.store(), a).ok());
    capture::DownloadManager& manager = app.downloads().manager();
    // RefreshAll queues the agent's address, and DrainPending moves it into documents(), which
    // gives the count of 1.
    manager.RefreshAll();
    manager.DrainPending();
    EXPECT_EQ(manager.documents().size(), 1u);
    store::AgentTable& agents = app.store().agents();
    // Closing the agent takes its documents out of the manager at once. Reopening it needs another
    // DrainPending before they are back.
    agents.FermeAgent(agents.CodeOfAgent("Pages and sites"));
    EXPECT_TRUE(manager.documents().empty());
    agents.OuvreAgent("Pages and sites");
    manager.DrainPending();
    EXPECT_EQ(manager.documents().size(), 1u);

    // "Hang up now" ends a session kept ready: nothing starts after it.
    capture::ConnectionControl& control = app.downloads().control();
    // With keep_ready set, StartSession starts a session even though the only agent is closed
    // again and nothing is queued.
    control.set_keep_ready(true);
    agents.FermeAgent(agents.CodeOfAgent("Pages and sites"));
    control.StartSession();
    EXPECT_TRUE(manager.running_session());
    control.HangUpNow();
    EXPECT_FALSE(manager.running_session());
    ASSERT_TRUE(app.Close().ok());
}

TEST(Application, OneProgramAtATimeOnAStore) {
    TempDir dir;
    ScriptedUserInterface ui;
    Application first(ui), second(ui);
    ASSERT_TRUE(first.Start(dir.path()).ok());
    // The first program holds the lock. The second Start fails with code 1800 and leaves the first
    // one's store open; once the first closes, the same object can start.
    Status s = second.Start(dir.path());
    EXPECT_EQ(s.code(), 1800);
    EXPECT_NE(s.message().find("in use by another Quillop program"), std::string::npos);
    EXPECT_TRUE(first.store().main().is_open());
    ASSERT_TRUE(first.Close().ok());
    EXPECT_TRUE(second.Start(dir.path()).ok());
}

TEST(Application, TheSampleStoreOfAFreshFolderIsTakenOver) {
    TempDir sample, dir;
    MakeStore(sample.path());
    // Files with ".init" in their names (and the Agentsinit folder) in a fresh folder are taken as
    // the store, instead of making an empty one.
    for (auto [from, to] : {std::pair{"Main.dbf", "main.init.dbf"}, {"Main.smt", "main.init.smt"},
                            {"Img.dbf", "img.init.dbf"}, {"Img.smt", "img.init.smt"},
                            {"Pages and sites.qlp", "Pages and sites.init.qlp"}}) {
        std::filesystem::copy_file(sample / from, dir / to);
    }
    std::filesystem::copy(sample / "Agents", dir / "Agentsinit",
                          std::filesystem::copy_options::recursive);
    ScriptedUserInterface ui;
    Application app(ui);
    ASSERT_TRUE(app.Start(dir.path()).ok());
    EXPECT_EQ(app.store().main().RecCount(), 4u);
    EXPECT_TRUE(app.store().main().FindURL("http://b.example/"));
    EXPECT_EQ(app.store().agents().entries().size(), 1u);
    ASSERT_TRUE(app.Close().ok());
    // Once the sample is taken over, its copies are gone, and the agent's folder exists under
    // Agents.
    for (const char* gone : {"main.init.dbf", "img.init.smt", "Pages and sites.init.qlp",
                             "Agentsinit"}) {
        EXPECT_FALSE(Exists(dir / gone)) << gone;
    }
    EXPECT_TRUE(std::filesystem::is_directory(dir / "Agents/Pages and sites/Files"));
}

TEST(Application, HalfMadeElementsGoAfterAnAbnormalEnd) {
    TempDir dir;
    MakeStore(dir.path());
    uint32_t half = 0;
    {
        ScriptedUserInterface ui;
        Application app(ui);
        ASSERT_TRUE(app.Start(dir.path()).ok());
        // A record added, then the program killed before its fields were
        // filled.
        store::TElement e(app.store(), store::TableId::kMain);
        // Record 2 becomes the parent. Only the kind is set before the commit, so the new record
        // is left half filled.
        ASSERT_TRUE(e.SetRecNo(2));
        ASSERT_TRUE(MakeNewChild(e));
        e.SetKind(store::ElementKind::kAddress);
        e.table().Commit();
        half = e.RecNo();
        ASSERT_TRUE(app.Close().ok());
    }
    // After a normal close, IsRunning is set back to true, so the next Start treats the last run
    // as ended abnormally.
    IniFile ini = Settings(dir.path());
    ini.SetBool("State", "IsRunning", true);
    ASSERT_TRUE(ini.Save(*DefaultFileSystem(), dir / "Quillop.ini").ok());
    ScriptedUserInterface ui;
    Application app(ui);
    ASSERT_TRUE(app.Start(dir.path()).ok());
    ASSERT_FALSE(ui.messages.empty());
    EXPECT_NE(ui.messages.back().find("1 elements left half made"), std::string::npos) << ui.messages.back();
    store::TElement e(app.store(), store::TableId::kMain);
    // The half-made record either can no longer be reached or is marked deleted; the good
    // addresses stay.
    EXPECT_FALSE(e.SetRecNo(half) && !app.store().main().Deleted()) << half;
    EXPECT_TRUE(app.store().main().FindURL("http://b.example/"));
    ASSERT_TRUE(app.Close().ok());
}

TEST(Application, AnInterruptedPackingIsUndone) {
    TempDir dir;
    MakeStore(dir.path());
    const std::string main = ReadFile(dir / "Main.dbf");
    // The O-named copies act out a packing that had moved the old tables aside. The new Main.dbf
    // holds garbage, as if the packing stopped part way.
    for (auto [from, to] : {std::pair{"Main.dbf", "OMAIN.DBF"}, {"Main.smt", "OMAIN.smt"},
                            {"Img.dbf", "OIMG.DBF"}, {"Img.smt", "OIMG.smt"}}) {
        std::filesystem::rename(dir / from, dir / to);
    }
    WriteFile(dir / "Main.dbf", "half-packed");
    ScriptedUserInterface ui;
    Application app(ui);
    // Start puts the old tables back, shows one message, and sets ToCompact so that packing is
    // offered again. The O copies are gone afterwards.
    ASSERT_TRUE(app.Start(dir.path()).ok());
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_NE(ui.messages[0].find("did not finish"), std::string::npos);
    EXPECT_TRUE(app.store().main().FindURL("http://a.example/"));
    EXPECT_TRUE(app.store().options().ToCompact);
    EXPECT_FALSE(Exists(dir / "OMAIN.DBF"));
    ASSERT_TRUE(app.Close().ok());
}

TEST(Application, MissingFilesAreRecreatedOnlyWhenTheUserAgrees) {
    TempDir dir;
    MakeStore(dir.path());
    std::filesystem::remove(dir / "Img.smt");
    {
        // Answering no makes Start fail after exactly one question and leaves the remaining files
        // as they were.
        ScriptedUserInterface no(false, Answer::kNo);
        Application app(no);
        Status s = app.Start(dir.path());
        EXPECT_FALSE(s.ok());
        ASSERT_EQ(no.questions.size(), 1u);
        EXPECT_NE(no.messages.at(0).find("Some database files are missing"), std::string::npos);
        EXPECT_TRUE(Exists(dir / "Img.dbf"));  // nothing was touched
    }
    ScriptedUserInterface yes(false, Answer::kYes);
    Application app(yes);
    // Answering yes recreates IMG empty (0 records) while MAIN keeps its 4.
    ASSERT_TRUE(app.Start(dir.path()).ok());
    EXPECT_EQ(app.store().img().RecCount(), 0u);
    EXPECT_EQ(app.store().main().RecCount(), 4u);
    ASSERT_TRUE(app.Close().ok());

    // Without MAIN's memo file the store is refused as it is.
    std::filesystem::remove(dir / "Main.smt");
    ScriptedUserInterface ui;
    Application refused(ui);
    EXPECT_FALSE(refused.Start(dir.path()).ok());
    EXPECT_TRUE(Exists(dir / "Main.dbf"));
}

TEST(Application, AnAbnormalEndIsRepairedAtTheNextStart) {
    TempDir dir;
    MakeStore(dir.path());
    {
        // A session that dies: IsRunning stays, a record is left damaged,
        // another was in the recycle bin.
        store::Store st;
        ASSERT_TRUE(st.Open(dir.path()).ok());
        ASSERT_TRUE(st.main().FindURL("http://b.example/"));
        st.main().ReplaceString(store::fld::kActive, "?");
        st.main().Commit();
        ASSERT_TRUE(st.main().FindURL("http://a.example/"));
        ASSERT_TRUE(st.main().Delete().ok());
        st.settings_file().SetBool("State", "IsRunning", true);
        st.Close();
    }
    // A stale index file must be rebuilt by the repair; the test then expects 8 tags and a clean
    // CheckTable.
    quillop::testing::WriteFile(dir / "Main.nsx", "stale");
    ScriptedUserInterface ui;
    Application app(ui);
    ASSERT_TRUE(app.Start(dir.path()).ok());
    EXPECT_TRUE(app.recovered());
    // The damaged record is removed by the repair, while the deleted one stays in the bin.
    EXPECT_FALSE(app.store().main().FindURL("http://b.example/"));
    // The recycle bin is emptied by packing only.
    auto trash = upkeep::DeletedElements(app.store());
    ASSERT_EQ(trash.size(), 1u);
    ASSERT_TRUE(app.store().main().Go(trash[0]).ok());
    EXPECT_EQ(app.store().main().GetTrimString(store::fld::kURL), "http://a.example/");
    EXPECT_TRUE(CheckTable(app.store().main()).empty());
    EXPECT_EQ(app.store().main().TagCount(), 8);
    ASSERT_TRUE(app.Close().ok());
}

// A store of an older layout (a 4-character Status, numeric frequencies)
// is read by no one before it is copied into today's layout, which waits
// for the user's agreement.
TEST(Application, AStoreOfAnOlderLayoutIsConvertedOnceTheUserAgrees) {
    TempDir dir;
    MakeStore(dir.path());
    FileSystem& fs = *DefaultFileSystem();
    {
        // MAIN written again with the fields of an older version.
        xbase::Table today(&fs), old(&fs);
        ASSERT_TRUE(today.Open(dir / "Main.dbf", xbase::Access::kExclusive).ok());
        // Starts from today's MAIN fields and changes only Status (width 4) and Frequency
        // (numeric, 8 wide with 3 decimals), so every other field keeps its name and type.
        std::vector<xbase::FieldDef> fields = store::TableFields(store::TableKind::kMain);
        for (auto& f : fields) {
            if (f.name == "Status") f.width = 4;
            if (f.name == "Frequency") f = {"Frequency", 'N', 8, 3};
        }
        ASSERT_TRUE(xbase::Table::Create(fs, dir / "Old.dbf", fields).ok());
        ASSERT_TRUE(old.Open(dir / "Old.dbf", xbase::Access::kExclusive).ok());
        // Walks MAIN from the top until Eof or a failing Skip and appends one old-layout record
        // for each.
        for (Status st = today.GoTop(); st.ok() && !today.Eof(); st = today.Skip(1)) {
            ASSERT_TRUE(old.AppendBlank().ok());
            // Field positions are 1-based. The target is found by name, because the two layouts
            // share names but not widths.
            for (int pos = 1; pos <= today.FieldCount(); ++pos) {
                const xbase::FieldDef& f = today.FieldAt(pos);
                const int to = old.FieldPos(f.name);
                if (f.name == "Status") {
                    // Each Status gets the same fixed 4 bytes. The conversion test expects this to
                    // come out as a read element.
                    old.ReplaceString(to, std::string("\x03\x00\x00\x00", 4));
                } else if (f.name == "Frequency") {
                    old.ReplaceDouble(to, -3);
                } else if (f.type == 'M') {
                    // Memo text is copied through the memo accessors, not as a field string.
                    old.ReplaceMemo(to, today.GetMemo(pos).value());
                } else {
                    old.ReplaceString(to, today.GetString(pos));
                }
            }
            ASSERT_TRUE(old.Commit().ok());
        }
        today.Close();
        old.Close();
        // Old.dbf and its memo file replace MAIN. The index is removed so nothing built on the new
        // layout stays behind.
        std::filesystem::rename(dir / "Old.dbf", dir / "Main.dbf");
        std::filesystem::rename(dir / "Old.smt", dir / "Main.smt");
        std::filesystem::remove(dir / "Main.nsx");
    }
    // Kept to prove that a refusal leaves MAIN byte for byte as it was.
    const std::string before = ReadFile(dir / "Main.dbf");
    {
        ScriptedUserInterface refuses(false, Answer::kNo);
        Application app(refuses);
        EXPECT_FALSE(app.Start(dir.path()).ok());
        EXPECT_EQ(refuses.questions.size(), 1u);
        EXPECT_EQ(ReadFile(dir / "Main.dbf"), before);
        // A refused conversion ends the start before IsRunning is set.
        EXPECT_FALSE(Settings(dir.path()).GetBool("State", "IsRunning", false));
    }
    ScriptedUserInterface agrees(false, Answer::kYes);
    Application app(agrees);
    ASSERT_TRUE(app.Start(dir.path()).ok());
    store::TElement e(app.store(), store::TableId::kMain);
    ASSERT_TRUE(e.FindURL("http://a.example/"));
    // The numeric frequency written above comes out as "B" after conversion.
    EXPECT_EQ(e.GetFrequency(), "B");
    EXPECT_TRUE(e.IsRead());
    EXPECT_TRUE(CheckTable(app.store().main()).empty());
    // The table in the old layout is kept next to the converted store.
    EXPECT_TRUE(Exists(dir / "OLDMAIN.DBF"));
    // The cleaning of a packing is offered when the program closes.
    EXPECT_TRUE(app.store().options().ToCompact);
    ASSERT_TRUE(app.Close().ok());
}

// A program killed while it wrote an archive leaves its temporary volumes
// and its working folder: the next start removes them, and nothing else.
TEST(Application, WhatAKilledExportLeftIsRemovedAtTheNextStart) {
    TempDir dir, out;
    MakeStore(dir.path());
    for (const char* name : {"Backup.qlz.part", "Backup.qlz.002.part", "Backup.qlz", "Other.qlz.part",
                             "Backup.qlz.notes.part"}) {
        WriteFile(out / name, "x");
    }
    std::filesystem::create_directories(dir / "exchange-AbC123/sub");
    std::filesystem::create_directories(dir / "exchange-rates/Files");  // an agent's folder
    IniFile ini = Settings(dir.path());
    // State/Writing names the archive being written when the program was killed. Only its
    // temporary volumes are cleaned up.
    ini.Set("State", "Writing", out / "Backup.qlz");
    ini.Save(*DefaultFileSystem(), dir / "Quillop.ini");
    ScriptedUserInterface ui;
    Application app(ui);
    ASSERT_TRUE(app.Start(dir.path()).ok());
    // Only "Backup.qlz.part" and its numbered volume go. The finished archive, another archive's
    // part and "Backup.qlz.notes.part" stay.
    EXPECT_FALSE(Exists(out / "Backup.qlz.part"));
    EXPECT_FALSE(Exists(out / "Backup.qlz.002.part"));
    EXPECT_TRUE(Exists(out / "Backup.qlz"));
    EXPECT_TRUE(Exists(out / "Other.qlz.part"));
    EXPECT_TRUE(Exists(out / "Backup.qlz.notes.part"));
    // A working folder with a random suffix is removed. "exchange-rates" holds a Files folder like
    // an agent's, so it is kept.
    EXPECT_FALSE(Exists(dir / "exchange-AbC123"));
    EXPECT_TRUE(Exists(dir / "exchange-rates/Files"));
    // The Writing entry is cleared, so the cleanup happens only once.
    EXPECT_EQ(app.store().settings_file().Get("State", "Writing", ""), "");
    ASSERT_TRUE(app.Close().ok());
}

TEST(Application, VersionTexts) {
    // A b-build comes before the plain release of the same number, and b12 comes before b943.
    EXPECT_TRUE(VersionOlder("Quillop 4.0b943", "Quillop 4.0"));
    EXPECT_TRUE(VersionOlder("Quillop 4.0b12", "Quillop 4.0b943"));
    EXPECT_FALSE(VersionOlder("Quillop 4.0", "Quillop 4.0b943"));
    // "5.025" is older than "5.5", so the part after the point is not compared as a whole integer
    // (25 > 5).
    EXPECT_TRUE(VersionOlder("Quillop 5.025", "Quillop 5.5"));
    EXPECT_FALSE(VersionOlder("Quillop 6.1", "Quillop 6.1"));
    // A slash between the name and the number is accepted as well as a space.
    EXPECT_TRUE(VersionOlder("Quillop/5.4", "Quillop 5.5"));
}

TEST(IdleTasks, NineSlotsOneTaskAPass) {
    IdleTasks idle;
    std::vector<int> ran;
    std::vector<int> taken;
    // Slots are numbered 1 to 9. Each lambda captures its own i, so the order of runs shows which
    // slot was served.
    for (int i = 1; i <= 9; ++i) taken.push_back(idle.Add([&ran, i] { ran.push_back(i); }));
    EXPECT_EQ(taken, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    // A tenth Add finds no free slot and returns 0.
    EXPECT_EQ(idle.Add([] {}), 0);
    idle.Remove(2);
    // Removing slot 0 has no effect: all eight other slots still run.
    idle.Remove(0);
    // Eight slots are filled, so the ninth pass wraps back to slot 1.
    for (int pass = 0; pass < 9; ++pass) idle.RunOnePass();
    // Slot 2 is empty and slot 10 is never filled: both are stepped over.
    EXPECT_EQ(ran, (std::vector<int>{1, 3, 4, 5, 6, 7, 8, 9, 1}));
}

TEST(ChangeHub, TellsTheRightObservers) {
    ChangeHub hub;
    std::vector<std::string> seen;
    int a = hub.Subscribe([&](const Change& c) { seen.push_back("a" + std::to_string(c.recno)); });
    // The subscriber passed true is also told about IMG changes; the first one hears only MAIN.
    hub.Subscribe([&](const Change& c) { seen.push_back("b" + std::to_string(c.recno)); }, true);
    hub.Notify(store::TableId::kMain, 1, ChangeMode::kChanged);   // the root: nobody
    hub.Notify(store::TableId::kMain, 5, ChangeMode::kCreated);
    hub.Notify(store::TableId::kImg, 7, ChangeMode::kChanged);    // attached: b only
    // After Unsubscribe, record 9 reaches b alone.
    hub.Unsubscribe(a);
    hub.Notify(store::TableId::kMain, 9, ChangeMode::kDeleted);
    EXPECT_EQ(seen, (std::vector<std::string>{"a5", "b5", "b7", "b9"}));
}

TEST(Alarms, RaisedListedAndClearedWhenRead) {
    TempDir dir;
    MakeStore(dir.path());
    ScriptedUserInterface ui;
    Application app(ui);
    ASSERT_TRUE(app.Start(dir.path()).ok());
    app.FirstIdlePass();
    store::TElement e(app.store(), store::TableId::kMain);
    ASSERT_TRUE(e.FindURL("http://a.example/"));
    const uint32_t a = e.RecNo();
    // Record a is an unread element with AlarmOnce set, which gives it a change alarm.
    e.SetStatus(store::flag::kAlarmOnce, true);
    e.SetRead(false);
    app.store().main().Commit();
    ASSERT_TRUE(e.FindURL("http://b.example/"));
    const uint32_t b = e.RecNo();
    // Record b is unread with status 404, which gives it an error alarm.
    e.SetStatusNumber(404);
    e.SetRead(false);
    app.store().main().Commit();
    std::vector<std::string> balloons;
    app.alarms().on_alarm = [&](const std::string&, const std::string& text) {
        balloons.push_back(text);
    };
    app.alarms().RaiseAlarm(a, AlarmMode::kChanged);
    app.alarms().RaiseAlarm(b, AlarmMode::kError);
    // The newest alarm comes first, so b is listed before a. Alarms.ini stores the URLs in the
    // same order.
    EXPECT_EQ(app.alarms().recnos(), (std::vector<uint32_t>{b, a}));
    ASSERT_EQ(balloons.size(), 2u);
    EXPECT_NE(balloons[0].find("has been modified\nhttp://a.example/"), std::string::npos);
    e.SetRecNo(a);
    // AlarmOnce is cleared once the alarm has been raised.
    EXPECT_FALSE(e.GetStatus(store::flag::kAlarmOnce));
    EXPECT_NE(ReadFile(dir / "Alarms.ini").find("[Alarm List]\nhttp://b.example/\nhttp://a.example/"),
              std::string::npos);
    // Reading clears a change alarm; an error alarm stays while the error does.
    for (uint32_t r : {a, b}) {
        e.SetRecNo(r);
        e.SetRead(true);
        app.store().main().Commit();
        // Notify lets the alarms check each record again: a, now read, is cleared; b still has its
        // error, so it stays.
        app.hub().Notify(store::TableId::kMain, r, ChangeMode::kChanged);
    }
    EXPECT_EQ(app.alarms().recnos(), (std::vector<uint32_t>{b}));
    ASSERT_TRUE(app.Close().ok());
    Application again(ui);
    ASSERT_TRUE(again.Start(dir.path()).ok());
    again.FirstIdlePass();
    // The remaining alarm survives a restart.
    EXPECT_EQ(again.alarms().recnos(), (std::vector<uint32_t>{b}));
    ASSERT_TRUE(again.Close().ok());
}

TEST(Application, TheAnalysisQueueOutlivesTheSession) {
    TempDir dir;
    MakeStore(dir.path());
    ScriptedUserInterface ui;
    {
        Application app(ui);
        ASSERT_TRUE(app.Start(dir.path()).ok());
        app.FirstIdlePass();
        store::TElement e(app.store(), store::TableId::kMain);
        ASSERT_TRUE(e.FindURL("http://a.example/"));
        app.QueueForAnalysis(e.RecNo(), 3.5);
        // A second request for the same record is ignored, so the queue holds one analysis and one
        // action.
        app.QueueForAnalysis(e.RecNo(), 9);  // once only
        app.QueueAction(e.RecNo(), "print");
        ASSERT_TRUE(app.Close().ok());
    }
    EXPECT_TRUE(Exists(dir / "Analyzes.ini"));
    Application app(ui);
    ASSERT_TRUE(app.Start(dir.path()).ok());
    app.FirstIdlePass();
    ASSERT_EQ(app.analysis_queue().size(), 2u);
    // The analysis value is stored as text with six decimals.
    EXPECT_EQ(app.analysis_queue()[0].text, "3.500000");
    EXPECT_EQ(app.analysis_queue()[1].text, "print");  // served next
    EXPECT_FALSE(app.analysis_queue()[1].is_analysis());
    // Analyzes.ini is consumed once it is loaded after the first idle pass, and Close writes it
    // again for entries still waiting.
    EXPECT_FALSE(Exists(dir / "Analyzes.ini"));
    ASSERT_TRUE(app.Close().ok());
    EXPECT_TRUE(Exists(dir / "Analyzes.ini"));  // not analysed yet: kept for the next run
}

TEST(Application, TheDesktopDownloadsOnOpeningWhenTheSettingsSaySo) {
    quillop::testing::HttpServer server([](const quillop::testing::HttpRequest&) {
        quillop::testing::HttpReply reply;
        reply.headers = {"Content-Type: text/html"};
        reply.body = "<html><body>hello</body></html>";
        return reply;
    });
    TempDir dir;
    ScriptedUserInterface ui;
    {
        Application app(ui);
        ASSERT_TRUE(app.Start(dir.path()).ok());
        ASSERT_TRUE(app.store().agents().CreateAgentRecord("Pages and sites", {}).ok());
        store::NewAddress a;
        a.url = server.base() + "/page.html";
        ASSERT_TRUE(store::AddAddress(app.store(), a).ok());
        // The setting is saved by Close so that the next run reads it.
        app.store().options().DownLoadOnRun = true;
        ASSERT_TRUE(app.Close().ok());
    }
    Application app(ui);
    // Must be set before Start for the opening download to happen.
    app.set_download_on_opening(true);
    ASSERT_TRUE(app.Start(dir.path()).ok());
    app.FirstIdlePass();
    QEventLoop wait;
    // The loop ends when the first download finishes or after 30 seconds, whichever comes first.
    app.downloads().on_finished = [&](const capture::FetchOutcome&, const std::string&) { wait.quit(); };
    QTimer::singleShot(30000, &wait, &QEventLoop::quit);  // a broken start fails, not hangs
    wait.exec();
    ASSERT_FALSE(server.requests().empty());
    EXPECT_EQ(server.requests().back().path, "/page.html");
    store::TElement e(app.store(), store::TableId::kMain);
    ASSERT_TRUE(e.FindURL(server.base() + "/page.html"));
    // The download was stored: HTTP 200 and one new document.
    EXPECT_EQ(e.GetStatusNumber(), 200);
    EXPECT_EQ(app.downloads().manager().counters().new_docs, 1);
    ASSERT_TRUE(app.Close().ok());
}

TEST(Application, TheProxyStartsOnTheNextFreePortWhichIsKept) {
    TempDir dir;
    ScriptedUserInterface ui;
    // Port 0 lets the system pick a free port. Keeping it bound makes that port busy for the
    // proxy.
    QTcpServer taken;  // the first port is in use: the next one serves
    ASSERT_TRUE(taken.listen(QHostAddress::LocalHost, 0));
    const int first = taken.serverPort();
    int used = 0;
    {
        Application app(ui);
        ASSERT_TRUE(app.Start(dir.path()).ok());
        app.store().options().ListenPort = first;
        app.FirstIdlePass();
        // Given a busy port, the proxy tries the ports after it and must settle within the next 4.
        app.StartProxies();
        ASSERT_NE(app.proxies().external(), nullptr);
        used = app.proxies().external()->port();
        EXPECT_GT(used, first);
        EXPECT_LE(app.proxies().external()->port(), first + 4);
        ASSERT_TRUE(app.Close().ok());
    }
    // Close saves the port actually used, not the one that was asked for.
    EXPECT_EQ(Settings(dir.path()).GetInt("General", "ListenPort", 0), used);
}

}  // namespace
}  // namespace quillop::application

int main(int argc, char** argv) {
    // The tests use QEventLoop, QTimer and QTcpServer, which need a QCoreApplication, so it is
    // made before any test runs.
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    // InitGoogleTest has already removed gtest's own flags from argc/argv.
    return RUN_ALL_TESTS();
}
