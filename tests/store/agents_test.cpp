#include "store/agents.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "store/element.h"
#include "store/ini_file.h"
#include "store/store.h"
#include "test_util.h"

namespace quillop::store {

using xbase::DefaultFileSystem;
namespace {

using quillop::testing::Exists;
using quillop::testing::ReadFile;

class AgentsTest : public ::testing::Test {
protected:
    void SetUp() override {
        store_.events().show_info = [this](const std::string& t) { messages_.push_back(t); };
        ASSERT_TRUE(store_.Open(dir_.path()).ok());
    }
    AgentTable& agents() { return store_.agents(); }

    quillop::testing::TempDir dir_;
    Store store_;
    std::vector<std::string> messages_;
};

TEST_F(AgentsTest, NewAgentsHaveFilesFoldersAndUniqueCodes) {
    std::set<std::string> codes;
    for (const char* name : {"One", "Two", "Three"}) {
        auto recno = agents().CreateAgentRecord(name, {"d01d01", true});
        ASSERT_TRUE(recno.ok()) << recno.status().message();
        codes.insert(agents().CodeOfAgent(name));
        EXPECT_TRUE(agents().IsAgentOpen(agents().CodeOfAgent(name)));
    }
    EXPECT_EQ(codes.size(), 3u);
    EXPECT_TRUE(std::filesystem::is_directory(dir_ / "Agents/Two/Files"));
    EXPECT_TRUE(std::filesystem::is_directory(dir_ / "Agents/Two/Img"));
    IniFile qlp;
    ASSERT_TRUE(qlp.Load(*DefaultFileSystem(), dir_ / "Two.qlp").ok());
    EXPECT_EQ(qlp.Get("Params", "FilesDir"), "Agents/Two/Files/");
    EXPECT_EQ(qlp.Get("Params", "Path"), agents().CodeOfAgent("Two"));
    // The table is kept in the order of the codes.
    for (size_t i = 1; i < agents().entries().size(); ++i) {
        EXPECT_LT(agents().entries()[i - 1].code, agents().entries()[i].code);
    }
    TElement agent(store_, TableId::kMain);
    ASSERT_TRUE(agent.SetRecNo(agents().OuvreAgent("Two")));
    EXPECT_EQ(agent.GetKind(), ElementKind::kAgent);
    EXPECT_EQ(agent.GetFrequency(), "d01d01");
    EXPECT_TRUE(agent.GetStatus(flag::kOnlyIfRead));
    EXPECT_TRUE(agent.GetStatus(flag::kChildrenInherit));

    for (const char* bad : {"", "..", "Two", "two"}) {
        EXPECT_FALSE(agents().NewAgent(bad).ok()) << bad;
    }
    // A name that cannot name a file is corrected, as a rename corrects it.
    auto corrected = agents().CreateAgentRecord("News/Feeds: a?b", {});
    ASSERT_TRUE(corrected.ok()) << corrected.status().message();
    ASSERT_TRUE(agent.SetRecNo(*corrected));
    EXPECT_EQ(agent.GetName(), "News Feeds- a b");
    EXPECT_TRUE(Exists(dir_ / "News Feeds- a b.qlp"));
    agents().FermeAgent(agents().CodeOfAgent("News Feeds- a b"));
    // A fresh reading of the folder finds the same agents.
    agents().ChargeListeAgents();
    EXPECT_EQ(agents().entries().size(), 4u);
    EXPECT_EQ(agents().FilesDirOf(agents().CodeOfAgent("One")), dir_ / "Agents/One/Files/");
    EXPECT_EQ(agents().NameOfAgent("zzz"), "");
}

TEST_F(AgentsTest, TheRecordNameWinsOverTheFileName) {
    ASSERT_TRUE(agents().CreateAgentRecord("Record name", {}).ok());
    std::filesystem::rename(dir_ / "Record name.qlp", dir_ / "File name.qlp");
    agents().ChargeListeAgents();
    EXPECT_NE(agents().OuvreAgent("File name"), 0u);
    EXPECT_TRUE(Exists(dir_ / "Record name.qlp"));
    EXPECT_FALSE(Exists(dir_ / "File name.qlp"));
    EXPECT_EQ(agents().entries()[0].name, "Record name");
    // An agent file without a record cannot be opened, and says so.
    ASSERT_TRUE(agents().NewAgent("Orphan").ok());
    EXPECT_EQ(agents().OuvreAgent("Orphan"), 0u);
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_EQ(messages_[0], "Agent Orphan not found in the database");
}

TEST_F(AgentsTest, RenamingMovesTheFileAndTheFoldersOrNothing) {
    ASSERT_TRUE(agents().CreateAgentRecord("Old", {}).ok());
    ASSERT_TRUE(agents().CreateAgentRecord("Taken", {}).ok());
    quillop::testing::WriteFile(dir_ / "Agents/Old/Files/abcdefgh.html", "doc");
    std::string name = "New: agent/x";
    ASSERT_TRUE(agents().RenameAgent("Old", &name).ok());
    EXPECT_EQ(name, "New- agent x");
    EXPECT_TRUE(Exists(dir_ / "New- agent x.qlp"));
    EXPECT_FALSE(Exists(dir_ / "Old.qlp"));
    EXPECT_EQ(ReadFile(dir_ / "Agents/New- agent x/Files/abcdefgh.html"), "doc");
    EXPECT_FALSE(Exists(dir_ / "Agents/Old"));
    EXPECT_EQ(agents().FilesDirOf(agents().CodeOfAgent(name)), dir_ / "Agents/New- agent x/Files/");

    name = "Taken";
    Status s = agents().RenameAgent("New- agent x", &name);
    EXPECT_FALSE(s.ok());
    EXPECT_EQ(name, "New- agent x");
    EXPECT_EQ(s.message(), "The agent Taken already exists");
    name = "  ";
    EXPECT_FALSE(agents().RenameAgent("New- agent x", &name).ok());

    // A folder that cannot be moved, or an agent file that cannot be
    // written, puts everything back.
    std::filesystem::create_directories(dir_ / "Agents/Blocked/Files/in the way");
    std::filesystem::create_directories(dir_ / "Unwritable.qlp.tmp");
    for (const char* wanted : {"Blocked", "Unwritable"}) {
        name = wanted;
        EXPECT_FALSE(agents().RenameAgent("New- agent x", &name).ok()) << wanted;
        EXPECT_EQ(name, "New- agent x");
        EXPECT_TRUE(Exists(dir_ / "New- agent x.qlp"));
        EXPECT_FALSE(Exists(dir_ / (std::string(wanted) + ".qlp"))) << wanted;
        EXPECT_EQ(ReadFile(dir_ / "Agents/New- agent x/Files/abcdefgh.html"), "doc");
        EXPECT_NE(agents().ByName("New- agent x"), nullptr);
        EXPECT_EQ(agents().FilesDirOf(agents().CodeOfAgent("New- agent x")), dir_ / "Agents/New- agent x/Files/");
    }
    EXPECT_FALSE(Exists(dir_ / "Agents/Unwritable"));

    // A change of letter case renames the file and the folders too.
    name = "NEW- agent X";
    ASSERT_TRUE(agents().RenameAgent("New- agent x", &name).ok());
    EXPECT_TRUE(Exists(dir_ / "NEW- agent X.qlp"));
    EXPECT_FALSE(Exists(dir_ / "New- agent x.qlp"));
    EXPECT_EQ(ReadFile(dir_ / "Agents/NEW- agent X/Files/abcdefgh.html"), "doc");
    agents().ChargeListeAgents();
    ASSERT_NE(agents().ByName("NEW- agent X"), nullptr);
    EXPECT_EQ(agents().ByName("NEW- agent X")->name, "NEW- agent X");
}

TEST_F(AgentsTest, RenamingLeavesTheUsersOwnFolderAlone) {
    const std::string mine = dir_ / "My captures";
    ASSERT_TRUE(agents().CreateAgentRecord("Mine", {}, mine).ok());
    quillop::testing::WriteFile(mine + "/Files/abcdefgh.html", "doc");
    std::string name = "Renamed";
    ASSERT_TRUE(agents().RenameAgent("Mine", &name).ok());
    EXPECT_TRUE(Exists(dir_ / "Renamed.qlp"));
    EXPECT_EQ(ReadFile(mine + "/Files/abcdefgh.html"), "doc");
    EXPECT_FALSE(Exists(dir_ / "Renamed"));
    EXPECT_EQ(agents().FilesDirOf(agents().CodeOfAgent("Renamed")), mine + "/Files/");
    // Read again from its file, the agent keeps the folder.
    agents().ChargeListeAgents();
    EXPECT_EQ(agents().FilesDirOf(agents().CodeOfAgent("Renamed")), mine + "/Files/");
}

TEST_F(AgentsTest, OpenAgentsAreRecordedAndChecked) {
    ASSERT_TRUE(agents().CreateAgentRecord("A", {}).ok());
    ASSERT_TRUE(agents().CreateAgentRecord("B", {}).ok());
    agents().FermeAgent(agents().CodeOfAgent("A"));
    agents().SauveAgentsOuverts();
    EXPECT_EQ(store_.settings_file().Get("OpenedAgents", "Agent1"), "B");
    EXPECT_EQ(store_.settings_file().Get("OpenedAgents", "Agent2"), "");
    // Closing every agent keeps the previous list.
    agents().CloseAllAgents();
    agents().SauveAgentsOuverts();
    EXPECT_EQ(store_.settings_file().Get("OpenedAgents", "Agent1"), "B");
    // In expert mode only the recorded agents open at start-up.
    store_.options().ExpertMode = true;
    agents().ChargeAgentsOuverts();
    EXPECT_TRUE(agents().IsAgentOpen(agents().CodeOfAgent("B")));
    EXPECT_FALSE(agents().IsAgentOpen(agents().CodeOfAgent("A")));

    // A record whose agent file is gone is reported (and kept).
    std::filesystem::remove(dir_ / "A.qlp");
    agents().ChargeListeAgents();
    auto problems = agents().CheckAgents();
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find(dir_ / "A.qlp is missing"), std::string::npos) << problems[0];
    EXPECT_EQ(agents().CheckAgents().size(), 1u);
}

}  // namespace
}  // namespace quillop::store
