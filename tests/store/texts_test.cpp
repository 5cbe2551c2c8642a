#include "language/texts.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <atomic>
#include <filesystem>
#include <random>
#include <thread>

#include <QCoreApplication>
#include <QFile>

#include "base/clock.h"
#include "base/dates.h"
#include "base/translate.h"
#include "store/ini_file.h"
#include "language/languages.h"
#include "store/language_choice.h"
#include "store/status_texts.h"
#include "language/translation_file.h"
#include "test_util.h"

namespace quillop {

using language::AvailableLanguages;
using language::CurrentLanguage;
using language::Format;
using language::HasMsg;
using language::IsSoundTranslationFile;
using language::Msg;
using language::SetLanguage;
using language::SetLanguageFile;
using store::ChooseLanguage;
using store::DateText;
using store::DurationText;
using store::IniFile;
using store::SizeText;
using store::StartLanguage;
using store::StatusText;
namespace {

TEST(Texts, TheEnglishTableIsCompiledIn) {
    EXPECT_EQ(Msg("@DBIndexation"), "Indexing...");
    EXPECT_TRUE(HasMsg("@404"));
    // A key no table knows comes back as itself.
    EXPECT_EQ(Msg("@FtpNotConnected"), "@FtpNotConnected");
    EXPECT_FALSE(HasMsg("@FtpNotConnected"));
    EXPECT_FALSE(SetLanguage("xx"));
    EXPECT_TRUE(SetLanguage("en"));
    EXPECT_EQ(Format("Every %d days, %s", {"3", "ok"}), "Every 3 days, ok");
    EXPECT_EQ(Format("%s of %d", {"only"}), "only of ");
}

TEST(Texts, TheEngineSentencesFollowTheLanguage) {
    // Each argument goes in once where its number stands; its own "%2" stays.
    EXPECT_EQ(Text("%2 of %1, %3 and 100%", "a%2", 7), "7 of a%2, %3 and 100%");
    ASSERT_TRUE(SetLanguage("fr"));
    const std::string french = Text(translate("Engine", "no element %1"), 12);
    // An error made on the way keeps the errno it reports.
    errno = ENOSPC;
    const std::string full = translate("Engine", "the disk is full: %1");
    EXPECT_EQ(errno, ENOSPC);
    const std::string lost = translate("Engine", "%1: the file is cut short, %n records lost", nullptr, 1);
    ASSERT_TRUE(SetLanguage("en"));
    EXPECT_NE(french, "no element 12");
    EXPECT_NE(french.find("12"), std::string::npos);
    EXPECT_NE(full, "the disk is full: %1");
    EXPECT_EQ(lost.find("%n"), std::string::npos);
    EXPECT_EQ(Text(translate("Engine", "no element %1"), 12), "no element 12");
    // English has its plural forms too.
    EXPECT_EQ(translate("Engine", "%1: the file is cut short, %n records lost", nullptr, 1),
              "%1: the file is cut short, 1 record lost");
    EXPECT_EQ(translate("Engine", "%1: the file is cut short, %n records lost", nullptr, 3),
              "%1: the file is cut short, 3 records lost");
}

// A table dropped in the data folder's Languages folder is outside input:
// a damaged one is refused (English stays), whatever its damage, and never
// makes a lookup read outside it.
TEST(Texts, ADamagedLanguageFileIsRefused) {
    QFile compiled(QStringLiteral(":/i18n/quillop_fr.qm"));
    ASSERT_TRUE(compiled.open(QIODevice::ReadOnly));
    const std::string good = compiled.readAll().toStdString();
    // Every key and window text the program looks up.
    std::vector<std::string> keys;
    const std::string ts = quillop::testing::ReadFile(std::string(QUILLOP_TEST_DIR) + "/../resources/translations/quillop_fr.ts");
    for (size_t at = ts.find("<source>"); at != std::string::npos; at = ts.find("<source>", at + 1)) {
        keys.push_back(ts.substr(at + 8, ts.find("</source>", at) - at - 8));
    }
    ASSERT_GT(keys.size(), 500u);
    quillop::testing::TempDir dir;
    const std::string file = dir / "xx.qm";
    quillop::testing::WriteFile(file, good);
    ASSERT_TRUE(SetLanguageFile(file));
    EXPECT_EQ(Msg("@DossierFtp"), "Dossier FTP");
    EXPECT_TRUE(SetLanguage("en"));
    // Cut short, a wrong header, a dependency on another file.
    EXPECT_FALSE(IsSoundTranslationFile(good.substr(0, good.size() / 2)));
    EXPECT_FALSE(IsSoundTranslationFile("not a table"));
    EXPECT_FALSE(IsSoundTranslationFile(good.substr(0, 16) + std::string("\x96\0\0\0\x04" "abcd", 9) + good.substr(16)));
    // Damaged here and there, 200 bytes at a time.
    std::mt19937 random(20261214);
    int refused = 0;
    for (int round = 0; round < 300; ++round) {
        std::string damaged = good;
        const size_t at = 16 + random() % (damaged.size() - 216);
        for (size_t i = at; i < at + 200; ++i) damaged[i] = static_cast<char>(random());
        quillop::testing::WriteFile(file, damaged);
        if (!SetLanguageFile(file)) {
            ++refused;
            continue;
        }
        for (const std::string& key : keys) {
            Msg(key);
            translate("Engine", key.c_str(), nullptr, 2);
            QCoreApplication::translate("Quillop", key.c_str());
        }
        EXPECT_TRUE(SetLanguage("en"));
    }
    EXPECT_GT(refused, 0);
    EXPECT_TRUE(SetLanguage("en"));
}

// Workers look texts up while the desktop switches languages: a table
// replaced under a reader must outlive the reading.
TEST(Texts, ALanguageSwitchedWhileAnotherThreadReads) {
    std::atomic<bool> stop{false};
    std::atomic<long> read{0};
    std::thread reader([&] {
        while (!stop) {
            const std::string text = Msg("@DefaultAgentName") + translate("Engine", "no element %1");
            if (!text.empty()) ++read;
        }
    });
    bool switched = true;
    for (int i = 0; switched && (i < 400 || read < 1000); ++i) switched = SetLanguage(i % 2 == 0 ? "fr" : "pl");
    stop = true;
    reader.join();
    EXPECT_TRUE(switched);
    ASSERT_TRUE(SetLanguage("en"));
    EXPECT_EQ(Msg("@DefaultAgentName"), "Pages and sites");
}

TEST(Languages, TheStartLanguageAndTheChoiceKept) {
    quillop::testing::TempDir dir;
    IniFile settings;
    struct Case {
        std::string kept, system, start;
    };
    for (const Case& c : std::vector<Case>{{"", "fr_FR.UTF-8", "fr"},
                                           {"", "sv_SE", "sv"},
                                           {"", "de_DE.UTF-8", "en"},
                                           {"", "C", "en"},
                                           {"pl", "fr_FR", "pl"},
                                           {"xx", "sv_SE", "sv"}}) {
        settings.Set("Language", "Language", c.kept);
        EXPECT_EQ(StartLanguage(settings, dir.path(), c.system), c.start) << c.kept << " " << c.system;
    }
    // A compiled table in the data folder's language folder is offered too.
    std::filesystem::create_directories(dir / "Languages");
    quillop::testing::WriteFile(dir / "Languages/eo.qm", "not a table");
    const auto languages = AvailableLanguages(dir.path());
    ASSERT_EQ(languages.size(), 5u);
    EXPECT_EQ(languages[1].caption, "Français");
    EXPECT_EQ(languages.back().code, "eo");
    settings.Set("Language", "Language", "");
    EXPECT_EQ(StartLanguage(settings, dir.path(), "eo"), "eo");
    // A table that cannot be read leaves English, and says so.
    EXPECT_FALSE(ChooseLanguage(settings, dir.path(), "eo"));
    EXPECT_EQ(CurrentLanguage(), "en");
    EXPECT_EQ(settings.Get("Language", "Language", ""), "en");
    EXPECT_EQ(Msg("@DBIndexation"), "Indexing...");
    // A built-in table: its texts, and dates in its language.
    EXPECT_TRUE(ChooseLanguage(settings, dir.path(), "fr"));
    EXPECT_EQ(Msg("@DefaultAgentName"), "Pages et sites");
    EXPECT_NE(DateText(46000.5).find("décembre"), std::string::npos) << DateText(46000.5);
    EXPECT_EQ(SizeText(1536), "1,50 " + Msg("@KB"));
    EXPECT_TRUE(ChooseLanguage(settings, dir.path(), "en"));
    EXPECT_EQ(Msg("@DefaultAgentName"), "Pages and sites");
}

TEST(StatusTexts, CodesSizesAndDurations) {
    EXPECT_EQ(StatusText(404, true), "404 : Not found");
    EXPECT_EQ(StatusText(404), "Not found");
    EXPECT_EQ(StatusText(999, true), "999");
    EXPECT_EQ(StatusText(0), "Not downloaded");
    EXPECT_EQ(StatusText(-10), "Too many relocations ");
    EXPECT_EQ(StatusText(-15), "@FtpNotConnected");
    EXPECT_EQ(StatusText(-13), "");

    struct Size {
        int64_t bytes;
        const char* text;
    } sizes[] = {{0, "0 bytes"},          {1023, "1023 bytes"},      {1024, "1.00 kb"},
                 {1536, "1.50 kb"},       {1048575, "1024.00 kb"},   {1048576, "1.00 MB"},
                 {5000000000, "4768.37 MB"}};
    for (const Size& s : sizes) EXPECT_EQ(SizeText(s.bytes), s.text) << s.bytes;

    struct Duration {
        double days;
        const char* text;
    } durations[] = {{1.4, "34 hours"},  {0.03, "43 minutes"}, {0.032, "1 hour"},
                     {150, "5 months"},  {-3, "3 days"},       {2.5, "2 days"},
                     {0, "0 minutes"},   {99.6, "3 months"}};
    for (const Duration& d : durations) EXPECT_EQ(DurationText(d.days), d.text) << d.days;
}

TEST(StatusTexts, DatesAndTheManualLimit) {
    ManualClock clock(46000.5);
    SetEngineClock(&clock);
    EXPECT_EQ(DateText(0), "");
    EXPECT_EQ(DateText(-1), "");
    const std::string text = DateText(45999.25);  // 06:00 the day before
    EXPECT_NE(text.find("06:00"), std::string::npos) << text;
    EXPECT_NE(text.find("2025"), std::string::npos) << text;
    // Real dates stay dates, however old or near; never-dates are "Manual".
    EXPECT_NE(DateText(40000.5), "Manual");
    EXPECT_NE(DateText(46000.5 + 4999), "Manual");
    EXPECT_EQ(DateText(46000.5 + 18262.5), "Manual");
    EXPECT_EQ(DateText(90000), "Manual");
    EXPECT_EQ(DateText(99999), "Manual");
    SetEngineClock(nullptr);
}

}  // namespace
}  // namespace quillop
