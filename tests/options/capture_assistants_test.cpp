// The assistants' models on a real store: where a new site goes and what
// it is created with, the checks of the address, the agent's name and
// folder, and the connection assistant's writes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "application_fixture.h"
#include "options/capture_assistants.h"
#include "options/connection_setup.h"
#include "store/agents.h"
#include "store/element.h"
#include "store/element_commands.h"
#include "store/link_rules.h"
#include "test_util.h"

namespace quillop::options {

using store::InSiteMask;
using store::TOptGene;
namespace {

namespace flag = store::flag;
using AssistantsTest = quillop::testing::ApplicationTest;

TEST_F(AssistantsTest, ASiteGoesIntoTheFolderOfTheCurrentElementWithItsSettings) {
    const uint32_t folder = *store::AddFolder(st(), agent_, "News");
    store::TElement f = At(folder);
    f.SetFrequence("h 6d 2");
    f.SetStatus(flag::kOnlyIfRead, false);
    f.SetStatus(flag::kNoPopups, true);
    st().main().Commit();
    store::NewAddress a;
    a.url = "http://inside.test/";
    a.parent = folder;
    const uint32_t page = *store::AddAddress(st(), a);

    SiteAssistant from_page(st(), page);
    EXPECT_EQ(from_page.folder(), folder);
    const SiteChoices& d = from_page.defaults();
    EXPECT_EQ(d.frequency.choice, FrequencyChoice::kPeriodic);
    EXPECT_EQ(d.frequency.count1, 6);
    EXPECT_EQ(d.frequency.unit1, 'h');
    EXPECT_EQ(d.frequency.count2, 2);
    EXPECT_EQ(d.frequency.unit2, 'd');
    EXPECT_FALSE(d.only_if_read);
    EXPECT_FALSE(d.allow_popups);
    // No current element, or the root: the first open agent.
    EXPECT_EQ(SiteAssistant(st(), 0).folder(), agent_);
    EXPECT_EQ(SiteAssistant(st(), 1).folder(), agent_);
}

TEST_F(AssistantsTest, TheAddressIsCompletedAndRefusedWhenEmptyOrKnown) {
    Page("http://known.test/");
    SiteAssistant s(st(), agent_);
    struct Case {
        std::string typed, completed;
        AddressVerdict verdict;
    };
    for (const Case& c : std::vector<Case>{{"", "", AddressVerdict::kNotGiven},
                                           {"http://", "http://", AddressVerdict::kNotGiven},
                                           {"known.test/", "http://known.test/", AddressVerdict::kExists},
                                           {"fresh.test/a", "http://fresh.test/a", AddressVerdict::kOk},
                                           {"ftp.fresh.test", "ftp://ftp.fresh.test", AddressVerdict::kOk}}) {
        std::string address = c.typed;
        EXPECT_EQ(s.CheckAddress(&address), c.verdict) << c.typed;
        EXPECT_EQ(address, c.completed) << c.typed;
    }
    // The clipboard offers only what the store does not hold.
    EXPECT_EQ(s.AddressFromClipboard("http://known.test/"), "");
    EXPECT_EQ(s.AddressFromClipboard("fresh.test/page"), "http://fresh.test/page");
    EXPECT_EQ(s.AddressFromClipboard("just some words"), "");
}

TEST_F(AssistantsTest, CreatedSitesTakeTheDepthFrequencyAndSafetyChosen) {
    struct Case {
        SiteDepth depth;
        bool careful, popups;
        int expected_depth;
    };
    int n = 0;
    for (const Case& c : std::vector<Case>{{SiteDepth::kPageOnly, true, false, -1},
                                           {SiteDepth::kLinks, false, true, 1},
                                           {SiteDepth::kWholeSite, false, false, 99}}) {
        SiteAssistant s(st(), agent_);
        SiteChoices choice = s.defaults();
        choice.address = "site" + std::to_string(++n) + ".test/start/";
        choice.depth = c.depth;
        choice.careful = c.careful;
        choice.allow_popups = c.popups;
        choice.only_if_read = false;
        choice.frequency.choice = FrequencyChoice::kPeriodic;
        choice.frequency.count1 = 3;
        choice.frequency.unit1 = 'd';
        choice.frequency.count2 = 12;
        choice.frequency.unit2 = 'h';
        const auto made = s.Create(choice, false);
        ASSERT_TRUE(made.ok()) << made.status().message();
        store::TElement e = At(*made);
        const std::string url = "http://site" + std::to_string(n) + ".test/start/";
        EXPECT_EQ(e.GetURL(), url);
        EXPECT_FALSE(e.GetName().empty());
        EXPECT_EQ(e.GetFrequency(), "d 3h12");
        EXPECT_FALSE(e.GetStatus(flag::kOnlyIfRead));
        EXPECT_TRUE(e.GetStatus(flag::kAlarmOnce));
        EXPECT_EQ(e.GetStatus(flag::kNoPopups), !c.popups);
        for (int bit : {flag::kScripts, flag::kJava, flag::kActiveX, flag::kCookies}) {
            EXPECT_EQ(e.GetStatus(bit), !c.careful) << bit;
        }
        if (c.expected_depth < 0) {
            EXPECT_TRUE(e.ParseLinkRules().include_domains.empty());
        } else {
            EXPECT_EQ(e.GetLinkDepth(), c.expected_depth);
            EXPECT_EQ(e.ParseLinkRules().include_domains, InSiteMask(url));
        }
        EXPECT_FALSE(st().main().Deleted());
    }
}

TEST_F(AssistantsTest, ADetailedSiteWaitsDeletedAndCannotBeAddedTwice) {
    SiteAssistant s(st(), agent_);
    SiteChoices choice = s.defaults();
    choice.address = "http://later.test/";
    choice.name = "  Later  ";
    const auto made = s.Create(choice, true);
    ASSERT_TRUE(made.ok());
    store::TElement e = At(*made);
    EXPECT_TRUE(st().main().Deleted());
    EXPECT_EQ(e.GetName(), "Later");
    choice.address = "";
    EXPECT_FALSE(s.Create(choice, false).ok());
}

TEST_F(AssistantsTest, AgentNamesAreMadeSafeAndNumbered) {
    for (const auto& [typed, clean] : std::vector<std::pair<std::string, std::string>>{
             {"con", "con~"}, {"LPT1", "LPT1~"}, {"a/b", "a b"}, {" x:y*z ", "x y z"}, {"Stuff.", "Stuff.~"}}) {
        EXPECT_EQ(CleanAgentName(typed), clean) << typed;
    }
    EXPECT_EQ(ProposedAgentName(st()), "Agent 1");
    ASSERT_TRUE(st().agents().CreateAgentRecord("Agent 1", {}).ok());
    ASSERT_TRUE(st().agents().CreateAgentRecord("Agent 2", {}).ok());
    EXPECT_EQ(ProposedAgentName(st()), "Agent 3");
    EXPECT_TRUE(AgentNameTaken(st(), "agent 2"));
    EXPECT_FALSE(AgentNameTaken(st(), "Agent 3"));
}

TEST_F(AssistantsTest, TheAgentFolderIsProposedChosenAndChecked) {
    const std::string base = st().data_dir() + "Agents/Mine";
    EXPECT_EQ(ProposedAgentFolder(st(), "Mine"), base);
    std::filesystem::create_directories(base);
    EXPECT_EQ(ProposedAgentFolder(st(), "Mine"), base + "1");
    // An empty folder is taken as it is; one with anything in it gets the
    // agent's own folder below it.
    const std::string empty = dir_ / "empty", full = dir_ / "full";
    std::filesystem::create_directories(empty);
    std::filesystem::create_directories(full + "/x");
    EXPECT_FALSE(FolderHoldsAnything(empty));
    EXPECT_TRUE(FolderHoldsAnything(full));
    EXPECT_EQ(ChosenAgentFolder(empty + "/", "Mine"), empty);
    EXPECT_EQ(ChosenAgentFolder(full, "Mine"), full + "/Mine");

    AgentChoices c = DefaultAgentChoices(st());
    c.name = "Mine";
    c.folder = empty;
    c.only_if_read = false;
    c.frequency.choice = FrequencyChoice::kManual;
    const auto made = CreateAgent(st(), c);
    ASSERT_TRUE(made.ok()) << made.status().message();
    store::TElement e = At(*made);
    EXPECT_EQ(e.GetName(), "Mine");
    EXPECT_EQ(e.GetFrequency(), "B");
    EXPECT_FALSE(e.GetStatus(flag::kOnlyIfRead));
    const store::AgentEntry* agent = st().agents().ByName("Mine");
    ASSERT_NE(agent, nullptr);
    EXPECT_EQ(agent->files_dir, empty + "/Files/");
    EXPECT_EQ(agent->imgs_dir, empty + "/Img/");
    EXPECT_TRUE(agent->open);
}

TEST_F(AssistantsTest, TheConnectionAssistantWritesTheKindOfConnection) {
    TOptGene o;
    o.ConnectEntry = "old entry";
    ConnectionSetup modem{true, false};
    modem.ToSettings(o);
    EXPECT_TRUE(o.ConnectByModem);
    EXPECT_EQ(o.NbMaxDownLoads, 20);
    EXPECT_FALSE(o.DownLoadOnRun);
    EXPECT_TRUE(o.ConnectEntry.empty());
    ConnectionSetup network{false, true};
    network.ToSettings(o);
    EXPECT_FALSE(o.ConnectByModem);
    EXPECT_EQ(o.NbMaxDownLoads, 5);
    EXPECT_TRUE(o.DownLoadOnRun);
    EXPECT_TRUE(o.UseProxy);

    const std::string ini = dir_ / "First.ini";
    EXPECT_TRUE(IsFirstRun(ini));
    std::ofstream(ini) << std::string(135, 'x');
    EXPECT_TRUE(IsFirstRun(ini));
    std::ofstream(ini, std::ios::app) << "y";
    EXPECT_FALSE(IsFirstRun(ini));
}

}  // namespace
}  // namespace quillop::options
