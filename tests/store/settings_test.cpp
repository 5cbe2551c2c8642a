/*
 * Tests for the settings layer. IniFile reads sections and keys whatever their letter case and
 * rewrites only the lines it changes, keeping comments and unknown sections. ChargeOptions and
 * SauveOptions move TOptGene options between the file and memory, applying defaults and bounds on
 * load. Passwords moves proxy passwords out of the file into a SecretStore; when the keyring fails
 * or is absent, it keeps them for the session and tells the user through its callback once.
 */
#include "store/settings.h"

#include <gtest/gtest.h>

#include <map>

#include "test_util.h"

namespace quillop::store {

using store::ChargeOptions;
using store::IniFile;
using store::Passwords;
using store::SauveOptions;
using store::TOptGene;
using store::kFtpProxyPassKey;
using store::kHttpProxyPassKey;
using store::kSettingsFileName;
using store::kSocksProxyPassKey;
using xbase::DefaultFileSystem;
namespace {

// CRLF input is written back with LF endings. A value such as "12x" that does not parse fully
// yields the default. Newlines inside a set value become spaces. A key in a new section is
// appended after a blank line.
TEST(IniFile, ReadsAndWritesWithoutLosingWhatItDoesNotKnow) {
    IniFile ini;
    ini.LoadText(
        "; a comment\r\n"
        "[general]\r\n"
        "  NbMaxDownLoads = 7 \r\n"
        "Flag=true\r\n"
        "Broken=12x\r\n"
        "Ratio=0.25\r\n"
        "\r\n"
        "[Mine]\r\n"
        "Unknown=keep me\r\n");
    EXPECT_EQ(ini.GetInt("GENERAL", "nbmaxdownloads", 0), 7);
    EXPECT_TRUE(ini.GetBool("General", "Flag", false));
    EXPECT_EQ(ini.GetInt("General", "Broken", 5), 5);
    EXPECT_EQ(ini.GetDouble("General", "Ratio", 0), 0.25);
    EXPECT_EQ(ini.Get("General", "Missing", "dflt"), "dflt");
    // Booleans are written as "0" or "1", never as words.
    ini.SetBool("General", "Flag", false);
    ini.SetDouble("General", "Ratio", 1.5);
    ini.Set("General", "NewKey", "two\nlines");
    ini.Set("Other", "A", "1");
    ini.Remove("General", "Broken");
    EXPECT_EQ(ini.Text(),
              "; a comment\n"
              "[general]\n"
              "  NbMaxDownLoads = 7 \n"  // lines left alone keep their form
              "Flag=0\n"
              "Ratio=1.5\n"
              "NewKey=two lines\n"
              "\n"
              "[Mine]\n"
              "Unknown=keep me\n"
              "\n"
              "[Other]\n"
              "A=1\n");
    // Section names match regardless of case here too.
    ini.EraseSection("mine");
    EXPECT_TRUE(ini.Keys("Mine").empty());

    // List sections keep their lines as they are, "=" or not.
    ini.SetSectionLines("Alarm List", {"http://a/?x=1", "http://b/"});
    EXPECT_EQ(ini.SectionLines("alarm list"),
              (std::vector<std::string>{"http://a/?x=1", "http://b/"}));
}

// On load, out-of-range or unreadable values take bounded defaults. For example, 0 downloads
// becomes 1, 0 compared characters becomes 20, an unreadable TimeOut becomes 60, and a negative
// VerifyAtLeast becomes 30. DateStartedFromZero here takes the date passed to ChargeOptions. Keys
// the options do not know, and other sections, survive the save.
TEST(Settings, RoundTripWithDefaultsAndBounds) {
    quillop::testing::TempDir dir;
    const std::string path = dir / kSettingsFileName;
    quillop::testing::WriteFile(path,
                                "[General]\n"
                                "NbMaxDownLoads=0\n"
                                "NbCharToCompare=0\n"
                                "VerifyAtLeast=-30\n"
                                "TimeOut=abc\n"
                                "UserName=Ada\n"
                                "BandWidthLimit=12\n"
                                "TotalDownLoadedSinceBeginning=0\n"
                                "Future=kept\n"
                                "[Export]\n"
                                "MaxFileSize=2048\n");
    IniFile ini;
    ASSERT_TRUE(ini.Load(*DefaultFileSystem(), path).ok());
    TOptGene o;
    ChargeOptions(ini, o, 46000.25);
    EXPECT_EQ(o.NbMaxDownLoads, 1);
    EXPECT_EQ(o.NbCharToCompare, 20);
    EXPECT_EQ(o.TimeOut, 60);
    EXPECT_EQ(o.UserName, "Ada");
    EXPECT_EQ(o.DateStartedFromZero, 46000.25);
    EXPECT_TRUE(o.CompareTextOnly);
    EXPECT_EQ(o.VerifyAtLeast, 30);  // below a day: every scan would check again
    EXPECT_FALSE(o.KeepCommForMain);

    // UserName is only read, so the in-memory change never reaches the file.
    o.UserName = "changed in memory";  // read only: never written
    o.TimeOut = 90;
    o.ExpertMode = true;
    o.HangUpAfter = 0.2;
    o.Maximized = true;
    o.Width = 800;
    SauveOptions(ini, o, 46000.5);
    ASSERT_TRUE(ini.Save(*DefaultFileSystem(), path).ok());

    IniFile again;
    ASSERT_TRUE(again.Load(*DefaultFileSystem(), path).ok());
    TOptGene back;
    ChargeOptions(again, back, 46001);
    EXPECT_EQ(back.TimeOut, 90);
    EXPECT_TRUE(back.ExpertMode);
    EXPECT_EQ(back.HangUpAfter, 0.2);
    EXPECT_EQ(back.UserName, "Ada");
    EXPECT_EQ(back.BandWidthLimit, 12);
    // Window bounds are not saved while maximised, so Width reads back as its default.
    EXPECT_EQ(back.Width, -1);  // bounds are not written while maximised
    EXPECT_EQ(again.Get("General", "Future"), "kept");
    EXPECT_EQ(again.GetInt("Export", "MaxFileSize", 0), 2048);
    EXPECT_EQ(again.Get("General", "ExpertMode"), "1");
    const std::string text = quillop::testing::ReadFile(path);
    EXPECT_EQ(text.find("true"), std::string::npos);
}

// A keyring that answers at once, or not at all.
class FakeKeyring : public SecretStore {
public:
    // When false, every read and write reports failure.
    bool works = true;
    std::map<std::string, std::string> stored;
    // Calls done before returning. It reports failure with an empty value when the keyring is off
    // or the key is missing.
    void Read(const std::string& key, std::function<void(bool, std::string)> done) override {
        auto it = stored.find(key);
        bool ok = works && it != stored.end();
        done(ok, ok ? it->second : "");
    }
    // Stores the value only when working, then reports the same flag.
    void Write(const std::string& key, const std::string& value,
               std::function<void(bool)> done) override {
        if (works) stored[key] = value;
        done(works);
    }
};

// Loading moves the file's password into the keyring under kHttpProxyPassKey and removes it from
// the file. ChargeOptions returns true to report the move. Saving then writes no password, and no
// message reaches the user.
TEST(Settings, PasswordsLeaveTheFileForTheKeyring) {
    IniFile ini;
    ini.LoadText("[General]\nHttpProxy=proxy.local\nHttpProxyPass=s3cret-password\n");
    FakeKeyring keyring;
    std::vector<std::string> told;
    Passwords passwords(&keyring, [&](const std::string& m) { told.push_back(m); });
    TOptGene o;
    EXPECT_TRUE(ChargeOptions(ini, o, 46000, &passwords));
    EXPECT_FALSE(ini.Has("General", "HttpProxyPass"));
    EXPECT_EQ(keyring.stored[kHttpProxyPassKey], "s3cret-password");
    EXPECT_EQ(passwords.Get(kHttpProxyPassKey), "s3cret-password");
    SauveOptions(ini, o, 46000);
    EXPECT_EQ(ini.Text().find("s3cret"), std::string::npos);
    EXPECT_TRUE(told.empty());

    // Read back in a later run.
    Passwords later(&keyring, nullptr);
    // Load reports completion through its callback, which this keyring triggers before Load
    // returns.
    bool loaded = false;
    later.Load(kHttpProxyPassKey, [&] { loaded = true; });
    EXPECT_TRUE(loaded);
    EXPECT_EQ(later.Get(kHttpProxyPassKey), "s3cret-password");
}

// With a failing keyring, values are held in memory and SessionOnly reports it. Two failed writes
// give one message, which mentions the session. An instance with no store gives its own message.
TEST(Settings, WithoutAKeyringPasswordsLastTheSessionAndTheUserIsToldOnce) {
    FakeKeyring keyring;
    keyring.works = false;
    std::vector<std::string> told;
    Passwords passwords(&keyring, [&](const std::string& m) { told.push_back(m); });
    passwords.Set(kHttpProxyPassKey, "one");
    passwords.Set(kFtpProxyPassKey, "two");
    EXPECT_EQ(passwords.Get(kFtpProxyPassKey), "two");
    EXPECT_TRUE(passwords.SessionOnly(kHttpProxyPassKey));
    ASSERT_EQ(told.size(), 1u);
    EXPECT_NE(told[0].find("session"), std::string::npos);
    Passwords none(nullptr, [&](const std::string& m) { told.push_back(m); });
    none.Set(kSocksProxyPassKey, "three");
    EXPECT_EQ(none.Get(kSocksProxyPassKey), "three");
    EXPECT_EQ(told.size(), 2u);
}

// Whether the keyring fails or is missing, ChargeOptions returns false. The password stays usable
// for the run and stays in the file on save, rather than being lost. One message names the
// settings file.
TEST(Settings, WithoutAKeyringAPasswordInTheFileStaysThere) {
    for (bool with_store : {true, false}) {
        IniFile ini;
        ini.LoadText("[General]\nHttpProxy=proxy.local\nHttpProxyPass=s3cret-password\n");
        FakeKeyring keyring;
        keyring.works = false;
        std::vector<std::string> told;
        Passwords passwords(with_store ? &keyring : nullptr, [&](const std::string& m) { told.push_back(m); });
        TOptGene o;
        EXPECT_FALSE(ChargeOptions(ini, o, 46000, &passwords));
        EXPECT_EQ(passwords.Get(kHttpProxyPassKey), "s3cret-password");  // used for the run
        SauveOptions(ini, o, 46000);
        EXPECT_EQ(ini.Get("General", "HttpProxyPass"), "s3cret-password");  // not lost
        ASSERT_EQ(told.size(), 1u);
        EXPECT_NE(told[0].find("Quillop.ini"), std::string::npos) << told[0];
    }
}

}  // namespace
}  // namespace quillop::store
