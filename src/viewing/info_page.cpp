/*
 * Fills the information page of a stored element and saves its form. ReadInfo turns a TElement's
 * flags and frequency code into an InfoForm, and ParseInfoForm builds one from posted fields.
 * SaveInfo writes a form back to the element and commits its table. FillInfoPage fills the
 * template's acronym placeholders with labels and facts, then the form fields through FillForm,
 * and finally gives the body classes for the hidden sections. Documents of the main table and
 * attached files differ, with several settings read or saved only for documents.
 */
#include "viewing/info_page.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "base/text.h"
#include "store/schedule.h"
#include "store/status_texts.h"
#include "store/store_paths.h"
#include "language/texts.h"
#include "viewing/content_builder.h"
#include "viewing/page_template.h"

namespace quillop::viewing {

using language::Msg;
using store::DateText;
using store::IsValidFrequency;
using store::LinkRules;
using store::PeriodicCode;
using store::SizeText;
using store::StatusText;

using store::ElementKind;
using store::FileDate;
using store::FileSize;
using store::TElement;
using store::VersionFileName;
namespace flag = store::flag;

namespace {

// IsInfoField matches field names against this list when FillForm runs.
constexpr const char* kFields[] = {
    "Name",        "wOnlyIfRead", "wIgnoreSmallChanges", "wAlarm",        "wImages",      "wCookies",
    "wScripts",    "wJava",       "wActivex",            "wPopups",       "wEvery",       "wThenEvery",
    "wVersions",   "wDepth",      "wBeginningWith",      "wBut",          "wSubmit",      "wCancel",
    "wRefreshType", "wRefreshEvery", "wRefreshThen",     "wNotes",        "wUrl",         "wCommunication",
};

// A count typed in a field: its number, or -1 when it is empty or not a
// whole number.
int Count(const std::string& text) {
    const std::string_view t = Trim(text);
    // More than nine digits is refused so n fits an int, 999999999 being the largest; " 12 " gives
    // 12, while "1.5" and "-3" give -1.
    if (t.empty() || t.size() > 9) return -1;
    int n = 0;
    for (char c : t) {
        if (c < '0' || c > '9') return -1;
        n = n * 10 + (c - '0');
    }
    return n;
}

// The four units of the form, listed in FillInfoPage with minutes, hours, days and months.
bool IsUnit(char c) { return c == 'n' || c == 'h' || c == 'd' || c == 'm'; }

std::string Text(std::string_view key) { return EscapeHtml(Msg(key)); }

// A value with a tooltip.
std::string WithTip(const std::string& html, const std::string& tip) {
    if (tip.empty()) return html;
    return "<span title=\"" + EscapeHtml(tip) + "\">" + html + "</span>";
}

// The text is escaped first, then each "\n" becomes "<br>" and each "\r" is dropped, so "a\r\nb"
// gives "a<br>b".
std::string Lines(const std::string& text) {
    std::string out;
    for (char c : EscapeHtml(text)) {
        if (c == '\n') {
            out += "<br>";
        } else if (c != '\r') {
            out += c;
        }
    }
    return out;
}

bool Linkable(const std::string& address) {
    const std::string a = Lower(address.substr(0, 8));
    return StartsWith(a, "http://") || StartsWith(a, "https://") || StartsWith(a, "ftp://") ||
           StartsWith(a, "file:/");
}

// The addresses as lines of links, sorted and without duplicates.
std::string LinkList(const std::vector<std::string>& addresses, const InfoFacts& facts) {
    std::set<std::string> sorted;
    // Whatever follows store::kPairSeparator is cut off before the set sorts, so two entries with
    // the same address give one line.
    for (const std::string& a : addresses) sorted.insert(a.substr(0, a.find(store::kPairSeparator)));
    std::string out;
    for (const std::string& a : sorted) {
        const std::string text = EscapeHtml(a);
        // Only addresses with one of the known schemes become links; black_listed is consulted
        // only when set.
        out += Linkable(a) ? "<a href=\"" + text + "\">" + text + "</a>" : text;
        if (facts.black_listed && facts.black_listed(a)) out += " (" + Text("@DansBlackList") + ")";
        out += "<br>\n";
    }
    return out;
}

std::string DateWithBefore(double date, double before, std::string_view before_key) {
    // The earlier date appears as a tooltip only when it is positive.
    const std::string tip = before > 0 ? Msg(before_key) + " " + DateText(before) : std::string();
    return WithTip(EscapeHtml(DateText(date)), tip);
}

std::string NextVerifyText(TElement& e, const InfoFacts& facts) {
    const double next = e.GetNextVerify();
    std::string html;
    // A positive date already past shows the @DesQuePossible text with the planned date in its
    // tooltip; zero or a future date is shown as it is.
    if (next > 0 && next < facts.now) {
        html = WithTip(Text("@DesQuePossible"), Msg("@From") + " " + DateText(next));
    } else {
        html = EscapeHtml(DateText(next));
    }
    // Attached files that wait for their page to change get the @OnlyIfPageChanged note while that
    // page has not changed.
    if (facts.attached && e.GetOnlyIfPar() && !e.GetParChged()) {
        html += " (" + Text("@OnlyIfPageChanged") + ")";
    }
    return html;
}

std::string SizeValue(TElement& e) {
    const int64_t size = e.GetSize();
    std::string text = SizeText(size);
    const std::string file = e.LocalFileName();
    // For an incomplete element, the version-0 file holds what is loaded. With a known size, 250
    // of 1000 bytes appends "25% " and @Charges; with no size, the text becomes the incomplete and
    // unknown-size messages.
    if (!e.IsComplete() && !file.empty()) {
        const int64_t partial = FileSize(VersionFileName(file, 0));
        if (partial >= 0 && size > 0) {
            text += " - " + std::to_string(std::llround(100.0 * static_cast<double>(partial) / size)) + "% " +
                    Msg("@Charges");
        } else if (partial >= 0) {
            text = Msg("@Incomplet") + " - " + Msg("@TailleInconnue");
        }
    }
    std::string tip = std::to_string(size) + " " + Msg("@Bytes");
    const int64_t before = e.GetBeforeSize();
    // The tooltip adds the change from the previous size: 900 after 1000 gives "-100".
    if (before > 0 && before != size) {
        tip += "\n" + std::string(size < before ? "-" : "+") + std::to_string(std::llabs(size - before));
    }
    return WithTip(EscapeHtml(text), tip);
}

std::string VersionLines(TElement& e) {
    const std::string file = e.LocalFileName();
    if (file.empty()) return {};
    std::string out;
    // Versions are read from number 2 upward, stopping at the first missing file.
    for (int k = 2;; ++k) {
        const std::string older = VersionFileName(file, k);
        const int64_t size = FileSize(older);
        if (size < 0) break;
        out += EscapeHtml(DateText(FileDate(older)) + " - " + SizeText(size)) + "<br>\n";
    }
    return out;
}

}  // namespace

bool IsInfoField(const std::string& name) {
    return std::any_of(std::begin(kFields), std::end(kFields), [&](const char* f) { return name == f; });
}

InfoForm ReadInfo(TElement& e) {
    InfoForm f;
    const bool document = e.IsInMain();
    f.name = e.GetName();
    if (document) f.notes = e.GetUserNotes();
    // The always-alarm flag wins over the once-alarm when both are set.
    f.alarm = e.GetStatus(flag::kAlarmAlways) ? 2 : e.GetStatus(flag::kAlarmOnce) ? 1 : 0;
    f.images = e.GetStatus(flag::kDownLoadImages);
    f.cookies = e.GetStatus(flag::kCookies);
    f.scripts = e.GetStatus(flag::kScripts);
    f.java = e.GetStatus(flag::kJava);
    f.activex = e.GetStatus(flag::kActiveX);
    // The popups box is the inverse of the kNoPopups flag.
    f.popups = !e.GetStatus(flag::kNoPopups);
    // For documents the only-if box is the kOnlyIfRead flag; for attached files it is the
    // element's only-if-parent setting.
    f.only_if = document ? e.GetStatus(flag::kOnlyIfRead) : e.GetOnlyIfPar();
    f.ignore_small = document && e.GetStatus(flag::kIgnoreSmallChanges);
    const std::string freq = e.GetFrequency();
    if (freq == "B") {
        f.refresh = 'M';
    } else if (freq.size() == 6 && IsValidFrequency(freq)) {
        f.refresh = 'P';
        f.every_unit = freq[0];
        f.every = std::string(Trim(freq.substr(1, 2)));
        f.then_unit = freq[3];
        f.then = std::string(Trim(freq.substr(4, 2)));
    } else {
        f.refresh = 'A';
    }
    f.versions = std::to_string(e.GetVersions());
    // Depth and link rules belong to documents only; for attached files they stay empty.
    if (document) {
        f.depth = std::to_string(e.GetLinkDepth());
        const LinkRules rules = e.ParseLinkRules();
        f.beginning_with = rules.include_domains;
        f.but = rules.exclude_domains;
    }
    return f;
}

InfoForm ParseInfoForm(const std::map<std::string, std::string>& fields) {
    auto get = [&](const char* name) {
        const auto it = fields.find(name);
        return it != fields.end() ? it->second : std::string();
    };
    // A checkbox counts as on when its field is posted at all, whatever its value.
    auto on = [&](const char* name) { return fields.count(name) != 0; };
    InfoForm f;
    f.name = get("Name");
    f.notes = get("wNotes");
    const std::string alarm = get("wAlarm");
    f.alarm = alarm == "Alarm" ? 2 : alarm == "AlarmOnce" ? 1 : 0;
    f.images = on("wImages");
    f.cookies = on("wCookies");
    f.scripts = on("wScripts");
    f.java = on("wJava");
    f.activex = on("wActivex");
    f.popups = on("wPopups");
    f.only_if = on("wOnlyIfRead");
    f.ignore_small = on("wIgnoreSmallChanges");
    const std::string type = get("wRefreshType");
    // An unknown refresh type falls back to automatic, and an unknown unit to h.
    f.refresh = type == "P" ? 'P' : type == "M" ? 'M' : 'A';
    f.every = get("wEvery");
    f.then = get("wThenEvery");
    const std::string eu = get("wRefreshEvery"), tu = get("wRefreshThen");
    f.every_unit = eu.size() == 1 && IsUnit(eu[0]) ? eu[0] : 'h';
    f.then_unit = tu.size() == 1 && IsUnit(tu[0]) ? tu[0] : 'h';
    f.versions = get("wVersions");
    f.depth = get("wDepth");
    f.beginning_with = get("wBeginningWith");
    f.but = get("wBut");
    f.timing_changed = on("wTimingChanged");
    return f;
}

void SaveInfo(TElement& e, const InfoForm& f) {
    const bool document = e.IsInMain();
    const std::string name(Trim(f.name));
    // A blank name keeps the current one.
    if (!name.empty()) e.SetName(name);
    if (document) {
        e.SetUserNotes(f.notes);
        e.SetStatus(flag::kAlarmOnce, f.alarm == 1);
        e.SetStatus(flag::kAlarmAlways, f.alarm == 2);
        e.SetStatus(flag::kDownLoadImages, f.images);
        e.SetStatus(flag::kScripts, f.scripts);
        e.SetStatus(flag::kJava, f.java);
        e.SetStatus(flag::kActiveX, f.activex);
        e.SetStatus(flag::kNoPopups, !f.popups);
        // An unreadable depth leaves the current one, and larger values are capped at 99.
        if (const int depth = Count(f.depth); depth >= 0) e.SetDownLoadLinksDepth(std::min(depth, 99));
        // The existing rules are parsed so that only the two domain lists change and the other
        // rule parts are rebuilt as they were.
        LinkRules rules = e.ParseLinkRules();
        rules.include_domains = std::string(Trim(f.beginning_with));
        rules.exclude_domains = std::string(Trim(f.but));
        e.SetDownLoadLinks(TElement::BuildLinkRules(rules));
    }
    std::string frequency;
    if (f.refresh == 'A') {
        frequency = "A";
    } else if (f.refresh == 'M') {
        frequency = "B";
    } else {
        int every = Count(f.every), then = Count(f.then);
        // Without a usable first count both counts become 24, even a valid second one, and a
        // missing second count copies the first. Every "" then "5" gives 24 and 24, and every "3"
        // then "" gives 3 and 3; both are capped at 99.
        if (every < 1) every = then = 24;
        if (then < 0) then = every;
        frequency = PeriodicCode(std::min(every, 99), f.every_unit, std::min(then, 99), f.then_unit);
    }
    // Compared before SetFrequence overwrites the stored code.
    const bool frequency_changed = frequency != e.GetFrequency();
    e.SetFrequence(frequency);
    if (document) {
        e.SetStatus(flag::kOnlyIfRead, f.only_if);
        e.SetStatus(flag::kIgnoreSmallChanges, f.ignore_small);
    } else {
        e.SetOnlyIfPar(f.only_if);
    }
    // The planned next check is set to 0 whenever the timing was touched or the code changed.
    if (f.timing_changed || frequency_changed) e.SetNextVerify(0);
    // Cookies are saved for attached files as well as for documents.
    e.SetStatus(flag::kCookies, f.cookies);
    // An empty or unreadable count never deletes old versions.
    if (const int versions = Count(f.versions); versions >= 0 && versions != e.GetVersions()) {
        e.SetVersionsAConserver(std::min(versions, 99));
    }
    // The element's table is committed once, after all the settings.
    e.table().Commit();
}

std::string FillInfoPage(std::string_view page, TElement& e, const InfoForm& form, const InfoSections& sections,
                         const InfoFacts& facts, std::vector<std::pair<std::string, std::string>>* unknown) {
    const bool attached = facts.attached;
    std::map<std::string, std::string> values;
    static constexpr std::pair<const char*, const char*> kLabels[] = {
        {"ttitle", "@Title"},          {"tproperties", "@Properties"},   {"tstate", "@State"},
        {"tlinks", "@Links"},          {"tcomm", "@Comm"},               {"tdocname", "@DocName"},
        {"tnotes", "@Notes"},          {"ttype", "@Type"},               {"tstatus", "@Status"},
        {"trefresh", "@Refresh"},      {"talarm", "@Alarm"},             {"tnever", "@Never"},
        {"tnextchange", "@NextChange"}, {"teachchange", "@EachChange"},  {"ttheneach", "@ThenEach"},
        {"tdays", "@Days"},            {"tdownload", "@Download"},       {"tpictures", "@Pictures"},
        {"tcookies", "@Cookies"},      {"tscripts", "@Scripts"},         {"tjava", "@Java"},
        {"tactivex", "@ActiveX"},      {"tallowpopups", "@AllowPopups"}, {"tpreviousver", "@PreviousVer"},
        {"tdepth", "@Depth"},          {"tfollow", "@Follow"},           {"tbut", "@But"},
        {"tlastmodified", "@LastModified"}, {"tlastdownload", "@LastDownload"},
        {"tlastverified", "@LastVerified"}, {"tnextverify", "@NextVerify"}, {"tsize", "@Size"},
        {"toldver", "@OldVer"},        {"tframes", "@Frames"},           {"tadvanced", "@Advanced"},
    };
    for (const auto& [slot, key] : kLabels) values[slot] = Text(key);
    // Only documents with a location show where they were redirected, as a tooltip on the address
    // label.
    const std::string location = e.IsInMain() && e.HasLocation() ? e.GetLocation() : std::string();
    values["taddress"] = WithTip(Text("@Address"), location.empty() ? std::string()
                                                                    : Msg("@RedirectedTo") + " " + location);
    // Each mask label offers to hide a shown section or to show a hidden one.
    values["tmaskprop"] = Text(sections.properties ? "@Hide" : "@Show");
    values["tmaskstate"] = Text(sections.status ? "@Hide" : "@Show");
    values["tmasklinks"] = Text(sections.links ? "@Hide" : "@Show");
    values["tmaskcomm"] = Text(sections.comm ? "@Hide" : "@Show");

    values["wcontenttype"] = EscapeHtml(e.GetContentType());
    std::string state = StatusText(e.GetStatusNumber(), facts.expert);
    // An incomplete element that was downloaded at some time gets the incomplete message as the
    // first line of its state.
    if (!e.IsComplete() && e.GetDateDownLoaded() > 0) state = Msg("@Incomplet") + "\n" + state;
    values["wstate"] = Lines(state);
    values["wlastmodified"] =
        DateWithBefore(e.GetLastModified(), e.GetBeforeLastModified(), "@PreviouslyModified");
    values["wdownloaded"] = EscapeHtml(DateText(e.GetDateDownLoaded()));
    values["wlastverified"] =
        DateWithBefore(e.GetLastVerified(), e.GetBeforeLastVerified(), "@PreviouslyVerified");
    values["wnextverify"] = NextVerifyText(e, facts);
    values["wsize"] = SizeValue(e);
    values["wexistingversions"] = VersionLines(e);
    values["wframes"] = LinkList(facts.frames, facts);
    values["wlinks"] = LinkList(facts.links, facts);
    values["wonlyifreadtext"] = Text(attached ? "@OnlyIfPageChanged" : "@OnlyIfRead");
    values["wignoresmallchangestext"] = attached ? std::string() : Text("@IgnoreSmallChanges");
    values["wgroupedtext"] = attached ? std::string() : Text("@Grouped");

    std::string filled = ReplaceAcronyms(page, [&](const std::string& name) -> std::optional<std::string> {
        const auto it = values.find(name);
        if (it == values.end()) return std::nullopt;
        return it->second;
    });

    FormValues fields;
    fields.text["Name"] = form.name;
    fields.text["wUrl"] = e.GetURL();
    if (!attached) fields.text["wNotes"] = form.notes;
    std::string messages = e.GetMessages();
    // The first four characters of the messages are skipped, a text of four or fewer giving
    // nothing; each "<br>", in any case, then becomes a newline for the text box.
    messages = messages.size() > 4 ? messages.substr(4) : std::string();
    std::string comm;
    for (size_t at = 0; at < messages.size();) {
        if (EqualsNoCase(std::string_view(messages).substr(at, 4), "<br>")) {
            comm += '\n';
            at += 4;
        } else {
            comm += messages[at++];
        }
    }
    fields.text["wCommunication"] = comm;
    fields.checked["NoAlarm"] = form.alarm == 0;
    fields.checked["AlarmOnce"] = form.alarm == 1;
    fields.checked["Alarm"] = form.alarm == 2;
    fields.checked["wImages"] = form.images;
    fields.checked["wCookies"] = form.cookies;
    fields.checked["wScripts"] = form.scripts;
    fields.checked["wJava"] = form.java;
    fields.checked["wActivex"] = form.activex;
    fields.checked["wPopups"] = form.popups;
    fields.checked["wOnlyIfRead"] = form.only_if;
    fields.checked["wIgnoreSmallChanges"] = form.ignore_small;
    fields.text["wRefreshType"] = std::string(1, form.refresh);
    fields.text["wRefreshEvery"] = std::string(1, form.every_unit);
    fields.text["wRefreshThen"] = std::string(1, form.then_unit);
    fields.text["wEvery"] = form.every;
    fields.text["wThenEvery"] = form.then;
    fields.text["wVersions"] = form.versions;
    fields.text["wDepth"] = form.depth;
    fields.text["wBeginningWith"] = form.beginning_with;
    fields.text["wBut"] = form.but;
    fields.text["wSubmit"] = Msg("@Submit");
    fields.text["wCancel"] = Msg("@Cancel");
    // The refresh-type choices A, P and M and the unit choices n, h, d and m share one option
    // list.
    fields.options = {{"A", Msg("@Automatic")}, {"P", Msg("@Periodic")}, {"M", Msg("@Manual")},
                      {"n", Msg("@Minutes")},   {"h", Msg("@Hours")},    {"d", Msg("@Days")},
                      {"m", Msg("@Months")}};
    filled = FillForm(filled, fields, IsInfoField, unknown);

    std::string classes;
    if (!sections.properties) classes += " hide-properties";
    if (!sections.status) classes += " hide-status";
    if (!sections.links) classes += " hide-links";
    if (!sections.comm) classes += " hide-comm";
    if (!facts.show_comm) classes += " no-comm";
    if (attached) classes += " attached";
    if (form.refresh == 'P') classes += " periodic";
    const size_t body = Lower(filled).find("<body");
    // The classes go into the first "<body", found ignoring case; substr drops the leading blank,
    // and with no class the attribute is empty, class="".
    if (body != std::string::npos) filled.insert(body + 5, " class=\"" + classes.substr(std::min<size_t>(1, classes.size())) + "\"");
    return filled;
}

}  // namespace quillop::viewing
