// The text rules behind the options dialog: addresses typed or pasted and
// their credentials, the alarm's expression lists, the frequency controls.
#include <gtest/gtest.h>

#include <map>

#include "options/address_text.h"
#include "options/alarm_expression.h"
#include "options/domains.h"
#include "options/element_properties.h"
#include "options/frequency_controls.h"
#include "options/preferences.h"
#include "options/proxy_settings.h"
#include "store/secrets.h"
#include "store/ini_file.h"

namespace quillop::options {

using store::IniFile;
using store::Passwords;
using store::TOptGene;
using store::kFtpProxyPassKey;
using store::kHttpProxyPassKey;
namespace {

TEST(AddressText, TypedTextsBecomeAddresses) {
    const std::pair<const char*, const char*> cases[] = {
        {"\\\\server\\share\\a.htm", "file://server/share/a.htm"},
        {"/home/me/site/", "file:///home/me/site/"},
        {"file://localhost/home/me/", "file://localhost/home/me/"},
        {"ftpserver/x", "ftp://ftpserver/x"},
        {"http", "http"},
        {"https:/", "https:/"},
        {"www.example.org/a", "http://www.example.org/a"},
        {"file:///home/me/a.html", "file:///home/me/a.html"},
        {"https://example.org/", "https://example.org/"},
        {"", ""},
    };
    for (const auto& [typed, address] : cases) EXPECT_EQ(CompleteAddress(typed), address) << typed;
}

TEST(AddressText, TheClipboardGivesAnAddressOnlyWhenItHoldsOne) {
    EXPECT_EQ(ClipboardAddress("  https://example.org/a%20b\n"), "https://example.org/a b");
    EXPECT_EQ(ClipboardAddress("example.org"), "example.org");
    EXPECT_EQ(ClipboardAddress("a sentence that is not an address."), "");
    EXPECT_EQ(ClipboardAddress("short"), "");
    EXPECT_EQ(ClipboardAddress(""), "");
}

TEST(AddressText, CredentialsAreReadAndWritten) {
    const std::string a = "http://me:secret@site.test/page?mail=x@y";
    EXPECT_EQ(AddressUser(a), "me");
    EXPECT_EQ(AddressPassword(a), "secret");
    EXPECT_EQ(AddressWithoutCredentials(a), "http://site.test/page?mail=x@y");
    // A user name that is an e-mail address: the second "@" ends it.
    const std::string mail = "ftp://me@mail.test:pw@ftp.test/";
    EXPECT_EQ(AddressUser(mail), "me@mail.test");
    EXPECT_EQ(AddressPassword(mail), "pw");
    EXPECT_EQ(AddressWithoutCredentials(mail), "ftp://ftp.test/");
    // Stored again with the password box emptied: the user name alone.
    EXPECT_EQ(AddressWithCredentials(a, "me", ""), "http://me@site.test/page?mail=x@y");
    EXPECT_EQ(AddressWithCredentials("http://site.test/", "", "pw"), "http://site.test/");
    EXPECT_EQ(AddressWithCredentials("http://old@site.test/", "new", "pw"), "http://new:pw@site.test/");
    EXPECT_EQ(AddressUser("http://site.test/?a=b@c"), "");
}

TEST(AlarmExpression, ListsSplitFromTheConditionAndJoinBack) {
    const ExpressionLists lists = SplitExpression("+price -\"sold out\" big");
    EXPECT_EQ(lists.must_have, std::vector<std::string>{"price"});
    EXPECT_EQ(lists.must_miss, std::vector<std::string>{"sold out"});
    EXPECT_EQ(lists.maybe, std::vector<std::string>{"big"});
    EXPECT_EQ(JoinExpression(lists), "+price -\"sold out\" big");
    // Edited lists become the query: signs, quotes where needed, blanks
    // and stray quotes gone.
    ExpressionLists edited;
    edited.must_have = {"price", "  "};
    edited.must_miss = {"sold \"out\""};
    edited.maybe = {"big;deal", "cheap"};
    EXPECT_EQ(JoinExpression(edited), "+price -\"sold out\" \"big;deal\" cheap");
    EXPECT_EQ(SplitExpression(JoinExpression(edited)).must_miss, std::vector<std::string>{"sold out"});
}

TEST(FrequencyControls, ReadWriteCoupleAndCarry) {
    FrequencyControls f = FrequencyControls::FromCode("d 2h 6", 1.0 / 24);
    EXPECT_EQ(f.choice, FrequencyChoice::kPeriodic);
    EXPECT_EQ(f.count1, 2);
    EXPECT_EQ(f.unit1, 'd');
    EXPECT_EQ(f.count2, 6);
    EXPECT_EQ(f.unit2, 'h');
    EXPECT_EQ(f.Code(), "d 2h 6");
    EXPECT_EQ(FrequencyControls::FromCode("B", 1).Code(), "B");
    EXPECT_EQ(FrequencyControls::FromCode(" ", 1).Code(), "A");
    FrequencyControls fresh = FrequencyControls::FromCode("A", 1.0 / 24);
    fresh.choice = FrequencyChoice::kPeriodic;
    EXPECT_EQ(fresh.Code(), "h 1h 1");

    // 1 hour then 1 hour: raising the first to 3 hours takes the second
    // along, as it still equalled the first's previous value.
    f = FrequencyControls::FromCode("h 1h 1", 1);
    f.SetFirst(3, 'h');
    EXPECT_EQ(f.Code(), "h 3h 3");
    // With a second half of its own, nothing is coupled.
    f = FrequencyControls::FromCode("h 1d 1", 1);
    f.SetFirst(3, 'h');
    EXPECT_EQ(f.Code(), "h 3d 1");

    // Arrows carry into the next unit and stop at the ends.
    f = FrequencyControls::FromCode("h99d 1", 1);
    f.StepFirst(1);
    EXPECT_EQ(f.count1, 1);
    EXPECT_EQ(f.unit1, 'd');
    f.StepFirst(-1);
    EXPECT_EQ(f.count1, 99);
    EXPECT_EQ(f.unit1, 'h');
    f = FrequencyControls::FromCode("n 1d 1", 1);
    f.StepFirst(-1);
    EXPECT_EQ(f.Code(), "n 1d 1");
    f = FrequencyControls::FromCode("m99m99", 1);
    f.StepFirst(1);
    EXPECT_EQ(f.count1, 99);
    EXPECT_EQ(f.unit1, 'm');
}

TEST(NextDate, PastDatesAreTintedAndFarDatesBecomeNow) {
    const double now = 46000.5;
    struct Case {
        double picked;
        int red;
    };
    for (const Case& c : std::vector<Case>{{now + 1, -1}, {now, -1}, {now - 1, 209}, {now - 100, 160},
                                           {now - 500, 0}}) {
        EXPECT_EQ(PastDateRed(c.picked, now), c.red) << c.picked - now;
    }
    EXPECT_EQ(SpecifiedDate(now + 4999, now), now + 4999);
    EXPECT_EQ(SpecifiedDate(now - 5001, now), now);
    EXPECT_EQ(SpecifiedDate(0, now), now);
}

TEST(DomainLists, EntriesStaySortedWithoutRepeatsAndDifferencesStayUntouched) {
    DomainLists d;
    d.Load("b.test;a.test", "");
    EXPECT_EQ(d.list(true), (std::vector<std::string>{"a.test", "b.test"}));
    d.Add(true, "  c.test ");
    d.Add(true, "a.test");
    d.Add(false, "");
    EXPECT_EQ(d.Text(true), "a.test;b.test;c.test");
    EXPECT_TRUE(d.list(false).empty());
    d.Replace(true, 0, "b.test");  // becomes a repeat, which goes
    EXPECT_EQ(d.Text(true), "b.test;c.test");
    d.Remove(true, {0, 1});
    EXPECT_EQ(d.Text(true), "");
    // Grouped: a list the elements do not share starts empty and differs.
    d.Load("a.test", "ads.test");
    d.Merge("a.test", "other.test");
    EXPECT_FALSE(d.differs(true));
    EXPECT_TRUE(d.differs(false));
    EXPECT_EQ(d.Text(true), "a.test");
    EXPECT_EQ(d.Text(false), "");
}

TEST(ProxySettings, FieldsFollowTheirRulesAndPasswordsStayOutOfTheFile) {
    TOptGene o;
    ProxyForm f = ProxyForm::FromSettings(o, nullptr);
    EXPECT_EQ(f.http.port, "8080");
    EXPECT_EQ(f.socks.port, "1080");
    EXPECT_TRUE(f.same_for_ftp);
    f.http = {"proxy.lan", "3128", "me", "secret"};
    f.HttpChanged();
    EXPECT_EQ(f.ftp.address, "proxy.lan");
    EXPECT_FALSE(f.ftp_enabled());
    f.socks.address = "socks.lan";
    EXPECT_FALSE(f.http_enabled());
    EXPECT_TRUE(f.socks_details_enabled());
    f.socks.address.clear();
    f.use_list = true;
    f.list = "  ";
    f.ListChanged();
    EXPECT_FALSE(f.use_list);
    f.use_list = true;
    f.list = "intranet.lan;10.";
    Passwords keyring(nullptr, [](const std::string&) {});
    f.ToSettings(o, &keyring);
    EXPECT_EQ(o.HttpProxy, "proxy.lan");
    EXPECT_EQ(o.FtpProxyPort, "3128");
    EXPECT_EQ(o.WithoutProxy, "+intranet.lan;10.");
    EXPECT_EQ(keyring.Get(kHttpProxyPassKey), "secret");
    EXPECT_EQ(keyring.Get(kFtpProxyPassKey), "secret");
    const ProxyForm back = ProxyForm::FromSettings(o, &keyring);
    EXPECT_EQ(back.http, f.http);
    EXPECT_TRUE(back.use_list);
    EXPECT_EQ(back.list, "intranet.lan;10.");

    std::string port = "8000";
    EXPECT_FALSE(AcceptPort(port, 8000));
    EXPECT_EQ(port, "0");
    port = "3128";
    EXPECT_TRUE(AcceptPort(port, 8000));
}

TEST(ProxySettings, TheSystemProxyIsTheOneTheEnvironmentNames) {
    const std::map<std::string, std::string> env = {{"http_proxy", "http://u:p@proxy.lan:3128/"},
                                                    {"NO_PROXY", "localhost,.lan"},
                                                    {"all_proxy", "socks5://socks.lan"}};
    const DetectedProxy d = DetectSystemProxy([&env](const char* name) {
        auto it = env.find(name);
        return it == env.end() ? std::string() : it->second;
    });
    EXPECT_TRUE(d.in_use);
    EXPECT_EQ(d.form.http, (ProxyServer{"proxy.lan", "3128", "u", "p"}));
    EXPECT_EQ(d.form.ftp, d.form.http);
    EXPECT_EQ(d.form.socks, (ProxyServer{"socks.lan", "1080", "", ""}));
    EXPECT_EQ(d.form.list, "localhost;.lan");
    EXPECT_FALSE(d.form.use_list);
    EXPECT_FALSE(DetectSystemProxy([](const char*) { return std::string(); }).in_use);
}

TEST(Preferences, UnitsRangesAndButtons) {
    TOptGene o;
    o.HangUpAfter = 0.125;
    o.DoNotHangUpBefore = 0;
    o.NbMaxDownLoads = 20;
    Preferences p = Preferences::FromSettings(o);
    EXPECT_EQ(p.hang_up_after_minutes, 180);
    EXPECT_TRUE(p.hang_up_after);
    EXPECT_FALSE(p.hang_up_not_before);
    // Numbers typed out of range are brought back; none is zero.
    EXPECT_EQ(Preferences::SimultaneousInRange(70), 50);
    EXPECT_EQ(Preferences::SimultaneousInRange(0), 1);
    EXPECT_EQ(Preferences::CharactersInRange(5), 10);
    // Modem to cable once loaded: 20 downloads become 5.
    p.modem = true;
    p.ChooseConnection(false);
    EXPECT_EQ(p.simultaneous, 5);
    p.background = 1;
    p.characters = 50;
    p.DefaultHighlighting();
    EXPECT_EQ(p.background, 0x66FFFF);
    EXPECT_EQ(p.text_colour, 0);
    EXPECT_EQ(p.characters, 20);
    p.default_delay_hours = 1.5;
    p.keep_sent = true;  // without documents or attached files kept: off
    p.ToSettings(o);
    EXPECT_DOUBLE_EQ(o.DelayBetweenDownloads, 0.0625);
    EXPECT_FALSE(o.KeepCommSent);
    EXPECT_EQ(o.NbMaxDownLoads, 5);
    // The external proxy beyond this machine asks first.
    EXPECT_FALSE(p.ListensBeyondLoopback());
    p.listen_address = "127.0.0.1 192.168.1.2";
    EXPECT_TRUE(p.ListensBeyondLoopback());
    // The next hop only with a complete HTTP proxy.
    o.UseProxy = true;
    o.HttpProxy = "proxy.lan";
    o.HttpProxyPort = "0";
    EXPECT_EQ(NextHopProxy(o), "");
    o.HttpProxyPort = "3128";
    EXPECT_EQ(NextHopProxy(o), "proxy.lan:3128");

    IniFile ini;
    ini.SetBool("Confirmations", "StartWithAssistant", false);
    ini.SetBool("Confirmations", "OnURLClick", false);
    DemandAllConfirmations(ini);
    EXPECT_TRUE(ini.GetBool("Confirmations", "StartWithAssistant", true));
    EXPECT_TRUE(ini.Keys("Confirmations").empty());
}

}  // namespace
}  // namespace quillop::options
