#include "store/schedule.h"

#include <gtest/gtest.h>

namespace quillop {

using store::ComputeNextVerify;
using store::DueFacts;
using store::FrequenceEvery;
using store::FrequenceThen;
using store::FrequencyText;
using store::IsDue;
using store::IsValidFrequency;
using store::PeriodicCode;
using store::ScheduleFacts;
namespace {

ScheduleFacts Checked(double lm, double blm, double v, double bv = 0, int status = 200) {
    ScheduleFacts f;
    f.last_modified = lm;
    f.before_last_modified = blm;
    f.verified = v;
    f.before_verified = bv;
    f.stat_number = status;
    return f;
}

TEST(Schedule, AutomaticFollowsTheRhythmOfChanges) {
    struct Case {
        ScheduleFacts facts;
        double next;
    } cases[] = {
        {Checked(100, 90, 103), 108},         // change expected on day 110: half the interval
        {Checked(100, 90, 110), 111},         // expected change passed less than a day ago
        {Checked(100, 90, 130), 134.5},       // 1.5 x 30 / 10 days
        {Checked(100, 0, 110), 115},          // one modification known
        {Checked(100, 0, 100.5), 101.5},      // at least a day
        {Checked(0, 0, 12, 10), 16},          // never modified: twice the last interval
        {Checked(0, 0, 12), 12 + 1.0 / 96},   // checked once: 15 minutes
        {Checked(0, 0, 30, 7.5), 60},         // 45 days of interval, capped at 30
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(ComputeNextVerify("A", 0, c.facts, 200, 30), c.next, 1e-9)
            << c.facts.verified;
    }
}

TEST(Schedule, PeriodicManualErrorsAndSpecialCases) {
    // d02h06: 2 days after a change, then every 6 hours.
    EXPECT_NEAR(ComputeNextVerify("d02h06", 0, Checked(50, 0, 51), 60, 30), 52, 1e-9);
    EXPECT_NEAR(ComputeNextVerify("d02h06", 0, Checked(50, 0, 52.5), 60, 30), 52.75, 1e-9);
    EXPECT_NEAR(ComputeNextVerify("n 5n 5", 0, Checked(50, 0, 60), 60, 30), 60 + 5.0 / 1440, 1e-9);
    // Counts of zero would make the element due at every scan: one minute.
    EXPECT_NEAR(ComputeNextVerify("d00d00", 0, Checked(50, 0, 60), 60, 30), 60 + 1.0 / 1440, 1e-9);
    EXPECT_NEAR(ComputeNextVerify("", 0, Checked(50, 0, 60), 60, 30), 60 + 1.0 / 1440, 1e-9);
    EXPECT_NEAR(ComputeNextVerify("B", 0, Checked(50, 0, 60), 60, 30), 60 + 18262.5, 1e-9);

    // Errors: a manual address whose two last checks were a day apart.
    ScheduleFacts failed = Checked(0, 0, 20, 19, 404);
    EXPECT_NEAR(ComputeNextVerify("B", 0, failed, 30, 30), 20 + 1.0 / 1440, 1e-9);
    failed.in_error_flag = true;
    EXPECT_NEAR(ComputeNextVerify("B", 0, failed, 30, 30), 21.5, 1e-9);
    failed.attached_file = true;
    EXPECT_NEAR(ComputeNextVerify("d01d01", 0, failed, 30, 30), 24, 1e-9);
    failed.stat_number = -6;
    EXPECT_NEAR(ComputeNextVerify("A", 0, failed, 30, 30), 24, 1e-9);

    // An explicit date wins; an incomplete element is due at once; folders
    // are never computed.
    EXPECT_EQ(ComputeNextVerify("A", 45000, Checked(0, 0, 10), 46000, 30), 45000);
    ScheduleFacts incomplete = Checked(0, 0, 10);
    incomplete.complete = false;
    EXPECT_EQ(ComputeNextVerify("B", 0, incomplete, 46000, 30), 16000);
    ScheduleFacts folder;
    folder.folder_or_agent = true;
    EXPECT_EQ(ComputeNextVerify("A", 45000, folder, 46000, 30), 0);
}

TEST(Schedule, CodesAndTheirTexts) {
    EXPECT_EQ(FrequenceEvery("d02h06"), 2);
    EXPECT_EQ(FrequenceThen("d02h06"), 0.25);
    EXPECT_EQ(FrequenceEvery("m 3d01"), 90);
    EXPECT_EQ(FrequenceEvery("x01d01"), 0);
    EXPECT_EQ(FrequenceThen("d01"), 0);
    EXPECT_EQ(PeriodicCode(2, 'd', 6, 'h'), "d 2h 6");
    for (const char* good : {"A", "B", "d01d01", "n 5h12", "m99m 0"}) {
        EXPECT_TRUE(IsValidFrequency(good)) << good;
    }
    for (const char* bad : {"", "C", "d1d1", "x01d01", "d0xd01", "d01d01x", "a"}) {
        EXPECT_FALSE(IsValidFrequency(bad)) << bad;
    }
    struct Case {
        const char* code;
        bool attached;
        bool only_if;
        const char* text;
    } cases[] = {
        {"", false, true, ""},
        {"A", false, false, "Automatic"},
        {"A", false, true, "Automatic (Only if read)"},
        {"B", false, true, "Manual"},
        {"d01d01", false, false, "Every 1 days"},
        {"h12h12", true, true, "Every 12 hours (Only if page modified)"},
        {"d02h06", false, false, "2 days after modification, then each 6 hours"},
        {"m 1n30", false, false, "1 months after modification, then each 30 minutes"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FrequencyText(c.code, c.attached, c.only_if), c.text) << c.code;
    }
}

TEST(Schedule, DueTest) {
    DueFacts f;
    f.next_verify = 100;
    f.active = true;
    f.agent_open = true;
    EXPECT_TRUE(IsDue(f, 100.5));
    EXPECT_FALSE(IsDue(f, 100));
    f.only_if = true;  // OnlyIfRead: due once read, or when never modified
    EXPECT_TRUE(IsDue(f, 101));
    f.last_modified = 90;
    EXPECT_FALSE(IsDue(f, 101));
    f.condition = true;
    EXPECT_TRUE(IsDue(f, 101));
    f.active = false;
    EXPECT_FALSE(IsDue(f, 101));
    f.active = true;
    f.agent_open = false;
    EXPECT_FALSE(IsDue(f, 101));
}

}  // namespace
}  // namespace quillop
