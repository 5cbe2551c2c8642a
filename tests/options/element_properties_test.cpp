// The options dialog's model on a real store: one element and grouped
// elements loaded, merged and stored.
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "application_fixture.h"
#include "base/clock.h"
#include "options/element_properties.h"
#include "store/agents.h"
#include "store/element.h"
#include "store/element_commands.h"
#include "test_util.h"

namespace quillop::options {
namespace {

using store::TableId;
using store::TElement;

using PropertiesTest = quillop::testing::ApplicationTest;

TEST_F(PropertiesTest, NothingChangedStoresNothing) {
    const uint32_t r = Page("http://me:pw@a.test/");
    TElement e = At(r);
    e.SetFrequence("d 2h 6");
    e.SetNextVerify(clock_.Now() + 3);
    st().main().Commit();
    const double next = At(r).GetNextVerify();
    ElementProperties p(st(), clock_.Now());
    p.Load(TableId::kMain, r);
    EXPECT_EQ(p.state().frequency.Code(), "d 2h 6");
    EXPECT_EQ(p.state().address, "http://a.test/");
    EXPECT_EQ(p.state().login, "me");
    EXPECT_EQ(p.state().password, "pw");
    EXPECT_EQ(p.state().next_date, NextDateChoice::kSpecified);
    p.PrepareOk();
    ASSERT_TRUE(p.Store(TableId::kMain, r).ok());
    EXPECT_EQ(At(r).GetFrequency(), "d 2h 6");
    EXPECT_EQ(At(r).GetNextVerify(), next);
    EXPECT_EQ(At(r).GetURL(), "http://me:pw@a.test/");
    // The password emptied: the user name alone stays.
    p.Load(TableId::kMain, r);
    p.state().password.clear();
    p.PrepareOk();
    ASSERT_TRUE(p.Store(TableId::kMain, r).ok());
    EXPECT_EQ(At(r).GetURL(), "http://me@a.test/");
}

TEST_F(PropertiesTest, GroupedElementsKeepWhatTheyDoNotShare) {
    const uint32_t a = Page("http://a.test/"), b = Page("http://b.test/"), c = Page("http://c.test/");
    TElement e = At(b);
    e.SetActive(false);
    e.SetUserNotes("b's own notes");
    st().main().Commit();
    ElementProperties p(st(), clock_.Now());
    p.Load(TableId::kMain, a);
    p.Merge(TableId::kMain, b);
    p.Merge(TableId::kMain, c);
    EXPECT_TRUE(p.state().grouped);
    EXPECT_EQ(p.state().active, Tri::kMixed);
    p.state().images = Tri::kOff;
    p.PrepareOk();
    for (uint32_t r : {a, b, c}) ASSERT_TRUE(p.Store(TableId::kMain, r).ok());
    EXPECT_TRUE(At(a).GetActive());
    EXPECT_FALSE(At(b).GetActive());
    for (uint32_t r : {a, b, c}) EXPECT_FALSE(At(r).GetDownLoadImages()) << r;
    EXPECT_EQ(At(b).GetUserNotes(), "b's own notes");
    EXPECT_EQ(At(b).GetURL(), "http://b.test/");
}

TEST_F(PropertiesTest, DepthChoicesFollowTheBox) {
    ElementProperties p(st(), clock_.Now());
    p.Load(TableId::kMain, Page("http://d.test/"));
    const std::pair<int, DepthChoice> cases[] = {
        {60, DepthChoice::kWholeSite}, {5, DepthChoice::kCustom}, {1, DepthChoice::kLinks}, {0, DepthChoice::kPageOnly}};
    for (const auto& [depth, choice] : cases) {
        p.SetDepth(depth);
        EXPECT_EQ(p.state().depth_choice, choice) << depth;
    }
    EXPECT_FALSE(p.capture_groups_enabled());
    p.ChooseDepth(DepthChoice::kWholeSite);
    EXPECT_EQ(p.state().depth, 99);
    EXPECT_EQ(p.state().domain, DomainChoice::kSite);
}

TEST_F(PropertiesTest, TheAlarmsConditionIsRebuiltFromTheEditedLists) {
    const uint32_t r = Page("http://shop.test/");
    TElement e = At(r);
    e.SetAlarmSearch("+price -\"sold out\" big> 3");
    e.SetFrequence("B");
    st().main().Commit();
    ElementProperties p(st(), clock_.Now());
    p.Load(TableId::kMain, r);
    EXPECT_EQ(p.state().lists.must_miss, std::vector<std::string>{"sold out"});
    EXPECT_EQ(p.state().compare, CompareChoice::kMore);
    EXPECT_EQ(p.state().count, 3);
    p.state().lists.maybe.push_back("cheap");
    p.state().count = 150;
    // A conditional alarm cannot ring for a manual element.
    const OkCheck check = p.PrepareOk();
    EXPECT_TRUE(check.conditional_alarm_fixed);
    ASSERT_TRUE(p.Store(TableId::kMain, r).ok());
    EXPECT_EQ(At(r).GetAlarmSearch(), "+price -\"sold out\" big cheap>99");
    EXPECT_EQ(At(r).GetFrequency(), "A");
}

TEST_F(PropertiesTest, AnAddressThatExistsIsToldAndTheEditedElementStaysCurrent) {
    Page("http://taken.test/");
    const uint32_t r = Page("http://mine.test/");
    ElementProperties p(st(), clock_.Now());
    p.Load(TableId::kMain, r);
    p.state().address = "taken.test/";
    EXPECT_TRUE(p.PrepareOk().duplicate_address);
    EXPECT_EQ(st().main().RecNo(), r);
    EXPECT_EQ(p.state().address, "http://taken.test/");
    p.state().address = "free.test/";
    EXPECT_FALSE(p.PrepareOk().duplicate_address);
    ASSERT_TRUE(p.Store(TableId::kMain, r).ok());
    EXPECT_EQ(At(r).GetURL(), "http://free.test/");
}

TEST_F(PropertiesTest, AsSoonAsPossibleSparesAnElementCheckedMeanwhile) {
    const uint32_t r = Page("http://soon.test/");
    TElement e = At(r);
    e.SetNextVerify(clock_.Now() + 2);
    st().main().Commit();
    ElementProperties p(st(), clock_.Now());
    p.Load(TableId::kMain, r);
    p.state().next_date = NextDateChoice::kAsSoonAsPossible;
    At(r).SetLastVerified(clock_.Now() + 0.001);  // checked after the dialog opened
    st().main().Commit();
    const double next = At(r).GetNextVerify();
    ASSERT_TRUE(p.Store(TableId::kMain, r).ok());
    EXPECT_EQ(At(r).GetNextVerify(), next);
}

}  // namespace
}  // namespace quillop::options
