/*
 * Tests the per-document info page against a real store. ReadInfo loads an element's settings into
 * an InfoForm, and SaveInfo writes a form back into the element. ParseInfoForm builds a form from
 * posted name/value pairs, and FillInfoPage renders a template from the element, the form and
 * extra facts, escaping every stored value. Each test starts from one address filed under a fresh
 * agent, with a fixed clock.
 */
#include "viewing/info_page.h"

#include <gtest/gtest.h>

#include "base/clock.h"
#include "store/agents.h"
#include "store/element_commands.h"
#include "store/store_paths.h"
#include "test_util.h"
#include "viewing/page_template.h"

namespace quillop::viewing {
namespace {

using store::TableId;
using store::TElement;
namespace flag = store::flag;

// Opens a store in a temporary directory, creates an agent and adds one address under it. The
// element e_ is then positioned on that record.
class InfoPageTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The manual clock is installed before the store opens. It is removed only after the store
        // closes, so every store operation sees the fixed time.
        SetEngineClock(&clock_);
        ASSERT_TRUE(store_.Open(dir_.path()).ok());
        const uint32_t agent = *store_.agents().CreateAgentRecord("Pages and sites", {});
        store::NewAddress a;
        a.url = "http://site.example/page.html";
        a.parent = agent;
        // The new record number is kept so that tests can reposition e_ after SaveInfo.
        recno_ = *store::AddAddress(store_, a);
        ASSERT_TRUE(e_.SetRecNo(recno_));
    }
    void TearDown() override {
        store_.Close();
        SetEngineClock(nullptr);
    }

    quillop::testing::TempDir dir_;
    ManualClock clock_{46000.5};
    store::Store store_;
    TElement e_{store_, TableId::kMain};
    uint32_t recno_ = 0;
};

// The frequency string holds one unit letter and a two-character number per period. Here 3 days
// followed by 12 hours gives "d 3h12". An alarm value of 2 sets kAlarmAlways and clears
// kAlarmOnce. Turning popups off sets kNoPopups.
TEST_F(InfoPageTest, FormRoundTripsThroughTheElement) {
    InfoForm f = ReadInfo(e_);
    f.name = "Renamed";
    f.notes = "two\nlines";
    f.alarm = 2;
    f.images = f.scripts = f.cookies = true;
    f.popups = false;
    f.only_if = f.ignore_small = true;
    f.refresh = 'P';
    f.every = "3";
    f.every_unit = 'd';
    f.then = "12";
    f.then_unit = 'h';
    f.depth = "2";
    f.beginning_with = "*.html";
    f.but = "*/private/*";
    SaveInfo(e_, f);
    ASSERT_TRUE(e_.SetRecNo(recno_));
    EXPECT_EQ(e_.GetFrequency(), "d 3h12");
    EXPECT_TRUE(e_.GetStatus(flag::kAlarmAlways));
    EXPECT_FALSE(e_.GetStatus(flag::kAlarmOnce));
    EXPECT_TRUE(e_.GetStatus(flag::kNoPopups));
    EXPECT_EQ(e_.GetLinkDepth(), 2);
    const InfoForm back = ReadInfo(e_);
    // The versions text and the timing_changed flag are not reproduced by ReadInfo, so they are
    // copied over before the whole form is compared.
    f.versions = back.versions;
    f.timing_changed = false;
    EXPECT_EQ(back, f);
}

// Each case saves a versions text together with an unreadable depth "x". An empty or non-numeric
// versions text keeps 5, " 7 " is trimmed to 7, and 500 is capped at 99. Only "0" stores 0 and
// removes the old version file. The depth stays 1 every time.
TEST_F(InfoPageTest, CountsThatCannotBeReadChangeNothing) {
    e_.SetVersionsAConserver(5);
    e_.SetDownLoadLinksDepth(1);
    // The settings are committed so that they are stored before the loop rereads the record.
    store_.main().Commit();
    // Old version files stay while the field is empty or not a number.
    const std::string file = e_.LocalFileName();
    ASSERT_FALSE(file.empty());
    quillop::testing::WriteFile(store::VersionFileName(file, 3), "old");
    struct Case {
        const char* versions;
        int kept;
        bool file_stays;
    } cases[] = {{"", 5, true}, {"many", 5, true}, {" 7 ", 7, true}, {"500", 99, true}, {"0", 0, false}};
    for (const Case& c : cases) {
        ASSERT_TRUE(e_.SetRecNo(recno_));
        InfoForm f = ReadInfo(e_);
        f.versions = c.versions;
        f.depth = "x";
        SaveInfo(e_, f);
        ASSERT_TRUE(e_.SetRecNo(recno_));
        EXPECT_EQ(e_.GetVersions(), c.kept) << c.versions;
        EXPECT_EQ(quillop::testing::Exists(store::VersionFileName(file, 3)), c.file_stays) << c.versions;
        EXPECT_EQ(e_.GetLinkDepth(), 1);
    }
}

// An empty, zero or non-numeric first period becomes 24 hours. The second period is then also
// stored as 24 hours, and the 5 days in the form are not used.
TEST_F(InfoPageTest, PeriodicWithoutAFirstPeriodWaits24) {
    for (const char* every : {"", "0", "abc"}) {
        InfoForm f = ReadInfo(e_);
        f.refresh = 'P';
        f.every = every;
        f.every_unit = 'h';
        f.then = "5";
        f.then_unit = 'd';
        SaveInfo(e_, f);
        ASSERT_TRUE(e_.SetRecNo(recno_));
        EXPECT_EQ(e_.GetFrequency(), "h24d24") << every;
    }
}

TEST_F(InfoPageTest, FormFieldsAsThePageSendsThem) {
    // Alarm radio values map to numbers, with AlarmOnce as 1. A checkbox is true only when its
    // field is present.
    const InfoForm f = ParseInfoForm({{"Name", "N"},
                                      {"wAlarm", "AlarmOnce"},
                                      {"wImages", "on"},
                                      {"wRefreshType", "M"},
                                      {"wRefreshEvery", "x"},
                                      {"wTimingChanged", "1"}});
    EXPECT_EQ(f.name, "N");
    EXPECT_EQ(f.alarm, 1);
    EXPECT_TRUE(f.images);
    EXPECT_FALSE(f.scripts);
    EXPECT_FALSE(f.popups);  // an unchecked box is absent
    EXPECT_EQ(f.refresh, 'M');
    // The posted refresh period here is "x", and the unit comes out as 'h'.
    EXPECT_EQ(f.every_unit, 'h');  // an unknown unit
    EXPECT_TRUE(f.timing_changed);
}

// Stored text is escaped both in input values and inside the textarea. The select option and the
// radio button follow the form. Fields the filler does not know come back as tag and name pairs.
TEST_F(InfoPageTest, PageEscapesWhatTheStoreHolds) {
    const std::string page =
        "<html><body><acronym>ttitle</acronym>|<acronym>wframes</acronym>|<acronym>wlinks</acronym>"
        "<input type=\"text\" name=\"Name\"><textarea name=\"wNotes\">old</textarea>"
        "<select name=\"wRefreshType\"><option value=\"A\" selected>x</option><option value=\"M\">y</option>"
        "</select><input type=\"radio\" name=\"wAlarm\" id=\"AlarmOnce\"><input name=\"wStrange\"></body></html>";
    InfoForm f = ReadInfo(e_);
    f.name = "\"><script>alert(1)</script>";
    f.notes = "</textarea><b>x</b>";
    f.refresh = 'M';
    f.alarm = 1;
    InfoFacts facts;
    facts.links = {"http://a.example/x?a=1&b=<2>\x01text", "javascript:alert(2)", "http://black.example/"};
    facts.black_listed = [](const std::string& a) { return a == "http://black.example/"; };
    std::vector<std::pair<std::string, std::string>> unknown;
    // The InfoSections are empty, which gives the body the hide-links, hide-comm and no-comm
    // classes checked below.
    const std::string out = FillInfoPage(page, e_, f, InfoSections{}, facts, &unknown);
    EXPECT_EQ(out.find("<script>"), std::string::npos);
    EXPECT_EQ(out.find("<b>x</b>"), std::string::npos);
    EXPECT_NE(out.find("value=\"&quot;&gt;&lt;script&gt;"), std::string::npos);
    EXPECT_NE(out.find("&lt;/textarea&gt;&lt;b&gt;x&lt;/b&gt;</textarea>"), std::string::npos);
    EXPECT_NE(out.find("Document data"), std::string::npos);
    // Only web addresses become links; the one in the black list says so.
    EXPECT_NE(out.find("<a href=\"http://a.example/x?a=1&amp;b=&lt;2&gt;\">"), std::string::npos);
    EXPECT_EQ(out.find("href=\"javascript"), std::string::npos);
    EXPECT_NE(out.find("http://black.example/</a> (In black list)"), std::string::npos);
    EXPECT_NE(out.find("<option value=\"M\" selected>Manual"), std::string::npos);
    EXPECT_NE(out.find("<option value=\"A\">Automatic"), std::string::npos);
    EXPECT_NE(out.find("id=\"AlarmOnce\" checked"), std::string::npos);
    ASSERT_EQ(unknown.size(), 1u);
    EXPECT_EQ(unknown[0], std::make_pair(std::string("INPUT"), std::string("wStrange")));
    EXPECT_NE(out.find("<body class=\"hide-links hide-comm no-comm\">"), std::string::npos);
}

// The element here is a record in the attached-file table made by NewAttachedFile under the page's
// record. The body gets an extra attached class. Its only-if setting is shown as "Only if page
// modified", both on its own and in the next-check text.
TEST_F(InfoPageTest, AttachedFileMode) {
    TElement file(store_, TableId::kImg);
    e_.SetRecNo(recno_);
    const uint32_t img = store::NewAttachedFile(store_, recno_, "http://site.example/a.png", Now());
    ASSERT_TRUE(file.SetRecNo(img));
    file.SetOnlyIfPar(true);
    file.SetParChged(false);
    InfoFacts facts;
    facts.attached = true;
    facts.now = Now();
    const std::string out = FillInfoPage(
        "<body><acronym>wonlyifreadtext</acronym>|<acronym>wgroupedtext</acronym>|<acronym>wnextverify</acronym>",
        file, ReadInfo(file), InfoSections{}, facts);
    EXPECT_NE(out.find("class=\"hide-links hide-comm no-comm attached\""), std::string::npos);
    EXPECT_NE(out.find(">Only if page modified||"), std::string::npos);
    EXPECT_NE(out.find("(Only if page modified)"), std::string::npos) << out;
}

}  // namespace
}  // namespace quillop::viewing
