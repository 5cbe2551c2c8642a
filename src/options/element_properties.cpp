/*
 * Models an element's properties dialog. It reads one element, or several for a grouped edit, into
 * a PropertiesState, lets the dialog change that state, and then writes it back to each element.
 * Load must come first: it resets the state and remembers the first element with its frequency,
 * alarm condition and addresses at opening. Merge folds in each further element, greying check
 * boxes that differ (kMixed) and clearing or flagging other values that differ. PrepareOk adjusts
 * the state before Store, which runs once per element, writes only what is neither grey nor marked
 * as differing, and commits.
 */
#include "options/element_properties.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "base/text.h"
#include "options/address_text.h"
#include "search/query.h"
#include "store/address_codec.h"
#include "store/agents.h"
#include "store/link_rules.h"
#include "store/schedule.h"
#include "store/store_tables.h"
#include "store/store.h"
#include "base/translate.h"

namespace quillop::options {

using store::kAsSoonAsPossible;

using store::DecodeURL;
using store::InDirectoryMask;
using store::InSiteMask;
using store::LinkRules;

namespace {

using store::TElement;
namespace flag = store::flag;

Tri TriOf(bool on) { return on ? Tri::kOn : Tri::kOff; }

void MergeTri(Tri& t, bool value) {
    // Once mixed, a box stays mixed; an on box meeting false, or an off box meeting true, becomes
    // mixed.
    if (t != Tri::kMixed && (t == Tri::kOn) != value) t = Tri::kMixed;
}

// Stores a check box unless it is grey.
void Put(Tri t, const std::function<void(bool)>& set) {
    if (t != Tri::kMixed) set(t == Tri::kOn);
}

DomainChoice DomainOf(const LinkRules& rules, const std::string& address, int depth) {
    // Any exclude entry means the advanced choice. An include rule maps to kFolder or kSite only
    // when it equals that mask exactly. With no rules, depth 1 gives kAll and depth 0 gives kNone.
    if (!rules.exclude_domains.empty()) return DomainChoice::kAdvanced;
    if (!rules.include_domains.empty()) {
        if (rules.include_domains == InDirectoryMask(address)) return DomainChoice::kFolder;
        if (rules.include_domains == InSiteMask(address)) return DomainChoice::kSite;
        return DomainChoice::kAdvanced;
    }
    return depth > 0 ? DomainChoice::kAll : DomainChoice::kNone;
}

}  // namespace

// now is the moment the dialog opened; the next-date tests in Load, Merge and Store all measure
// against it.
ElementProperties::ElementProperties(store::Store& store, double now) : store_(store), opened_at_(now) {}

void ElementProperties::ReadCondition(const std::string& condition) {
    const search::AlarmCondition c = search::ParseAlarmCondition(condition);
    s_.lists = SplitExpression(c.query);
    s_.compare = c.comparison == search::Comparison::kExactly ? CompareChoice::kExactly
                 : c.comparison == search::Comparison::kLess  ? CompareChoice::kLess
                                                              : CompareChoice::kMore;
    // The count is forced to 0 for an empty condition, so the parser's count for no text is never
    // shown.
    s_.count = condition.empty() ? 0 : c.count;
}

std::string ElementProperties::Condition() const {
    const std::string query = JoinExpression(s_.lists);
    // Empty lists give an empty condition whatever the comparison and count, and Store then writes
    // that empty condition.
    if (query.empty()) return {};
    const search::Comparison c = s_.compare == CompareChoice::kExactly ? search::Comparison::kExactly
                                 : s_.compare == CompareChoice::kLess  ? search::Comparison::kLess
                                                                       : search::Comparison::kMore;
    return search::FormatAlarmCondition(query, c, s_.count);
}

void ElementProperties::Load(store::TableId table, uint32_t recno) {
    TElement e(store_, table);
    // The state is reset before the record test, so a record that cannot be reached leaves a
    // default state.
    s_ = PropertiesState{};
    if (!e.SetRecNo(recno)) return;
    first_recno_ = recno;
    first_table_ = table;
    const bool main = table == store::TableId::kMain;
    // Elements outside the main table are always treated as attached, whatever their own kind.
    s_.kind = main ? e.GetKind() : store::ElementKind::kAttached;
    s_.name = std::string(TrimRight(e.GetName()));
    const std::string url = e.GetURL();
    // The stored URL carries the login and password. They are split into their own fields here and
    // joined back by PrepareOk and Store.
    s_.address = AddressWithoutCredentials(url);
    s_.login = AddressUser(url);
    s_.password = AddressPassword(url);
    s_.active = TriOf(e.GetActive());
    s_.images = TriOf(e.GetDownLoadImages());
    s_.cookies = TriOf(e.GetStatus(flag::kCookies));
    s_.scripts = TriOf(e.GetStatus(flag::kScripts));
    s_.java = TriOf(e.GetStatus(flag::kJava));
    s_.activex = TriOf(e.GetStatus(flag::kActiveX));
    s_.videos = TriOf(e.GetStatus(flag::kVideos));
    s_.sounds = TriOf(e.GetStatus(flag::kSounds));
    s_.popups = TriOf(!e.GetStatus(flag::kNoPopups));
    s_.auto_print = TriOf(e.GetStatus(flag::kAutoPrint));
    s_.alarm_if_error = TriOf(e.GetStatus(flag::kAlarmIfError));
    s_.ignore_small = TriOf(e.GetStatus(flag::kIgnoreSmallChanges));
    s_.children_inherit = TriOf(e.GetStatus(flag::kChildrenInherit));
    s_.every_time = e.GetStatus(flag::kAlarmAlways);
    s_.next_time = e.GetStatus(flag::kAlarmOnce);
    // Update alarm is on when either the every-time flag or the next-time flag is set.
    s_.alarm_updated = TriOf(s_.every_time || s_.next_time);
    s_.versions = e.GetVersions();
    first_frequency_ = e.GetFrequency();
    s_.frequency = FrequencyControls::FromCode(first_frequency_, store_.options().DelayBetweenDownloads);
    const double next = e.GetNextVerify();
    // A next verify up to 5000 after opening counts as a specified date. Later is "not now", and
    // at or before opening is "as soon as possible": opened at 100, 6000 gives kNotNow, 90 gives
    // kAsSoonAsPossible, and 200 gives kSpecified.
    if (next > opened_at_ + 5000) {
        s_.next_date = NextDateChoice::kNotNow;
    } else if (next <= opened_at_) {
        s_.next_date = NextDateChoice::kAsSoonAsPossible;
    } else {
        s_.next_date = NextDateChoice::kSpecified;
        s_.specified = next;
    }
    // SetDepth marks the depth as chosen; the mark is cleared at the end of Load, so only a choice
    // the user makes counts.
    SetDepth(e.GetLinkDepth());
    const LinkRules rules = e.ParseLinkRules();
    // Include masks take precedence when both kinds are stored; the state holds a single list plus
    // its mode.
    if (!rules.include_masks.empty()) {
        s_.mask_mode = MaskMode::kInclude;
        s_.masks = rules.include_masks;
    } else {
        s_.mask_mode = MaskMode::kExclude;
        s_.masks = rules.exclude_masks;
    }
    s_.include_domains = rules.include_domains;
    s_.exclude_domains = rules.exclude_domains;
    s_.domain = DomainOf(rules, url, s_.depth);
    if (main) {
        s_.notes = e.GetUserNotes();
        s_.only_if_read = TriOf(e.GetStatus(flag::kOnlyIfRead));
        first_condition_ = e.GetAlarmSearch();
        ReadCondition(first_condition_);
        s_.changed_words = e.GetChangedWords();
    } else {
        s_.only_if_par = TriOf(e.GetOnlyIfPar());
        // Attached elements have neither alarms nor notes.
        s_.has_alarms = s_.has_notes = false;
    }
    const bool document = s_.kind == store::ElementKind::kAddress;
    s_.has_capture = document;
    const std::string type = Lower(Trim(e.GetContentType()));
    s_.show_ignore_small = main && (type.empty() || e.IsHtml() || e.IsText());
    s_.show_auto_print = main && s_.kind != store::ElementKind::kAgent;
    const bool ftp = StartsWith(Lower(url), "ftp");
    s_.show_downloads = s_.kind != store::ElementKind::kAttached && !ftp;
    s_.show_cookies = !ftp;
    // Agents and folders have no address fields and no alarms, so these are blanked after the
    // reads above.
    if (s_.kind == store::ElementKind::kAgent || s_.kind == store::ElementKind::kFolder) {
        s_.has_alarms = false;
        s_.address.clear();
        s_.login.clear();
        s_.password.clear();
    }
    // The URL at opening is kept for PrepareOk's duplicate test, and the effective address for
    // DomainsFor's masks.
    address_at_opening_ = url;
    effective_at_opening_ = e.GetEffectiveAddress();
    depth_chosen_ = false;
}

void ElementProperties::Merge(store::TableId table, uint32_t recno) {
    TElement e(store_, table);
    if (!e.SetRecNo(recno)) return;
    const bool main = table == store::TableId::kMain;
    // The first merge makes the edit a group: the per-element fields are blanked and notes are not
    // applied.
    if (!s_.grouped) {
        s_.grouped = true;
        s_.name.clear();
        s_.address.clear();
        s_.login.clear();
        s_.password.clear();
        s_.notes_apply = false;
    }
    MergeTri(s_.active, e.GetActive());
    MergeTri(s_.images, e.GetDownLoadImages());
    MergeTri(s_.cookies, e.GetStatus(flag::kCookies));
    MergeTri(s_.videos, e.GetStatus(flag::kVideos));
    MergeTri(s_.sounds, e.GetStatus(flag::kSounds));
    MergeTri(s_.scripts, e.GetStatus(flag::kScripts));
    MergeTri(s_.java, e.GetStatus(flag::kJava));
    MergeTri(s_.activex, e.GetStatus(flag::kActiveX));
    MergeTri(s_.alarm_if_error, e.GetStatus(flag::kAlarmIfError));
    MergeTri(s_.auto_print, e.GetStatus(flag::kAutoPrint));
    MergeTri(s_.popups, !e.GetStatus(flag::kNoPopups));
    // The two alarm flags are compared as a pair. A difference greys Update alarm and clears both
    // flags, so SetAlarmUpdated starts from neither.
    if (s_.every_time != e.GetStatus(flag::kAlarmAlways) || s_.next_time != e.GetStatus(flag::kAlarmOnce)) {
        s_.alarm_updated = Tri::kMixed;
        s_.every_time = s_.next_time = false;
    }
    if (s_.depth != e.GetLinkDepth()) {
        // A depth of -1 marks differing depths; Store then writes a depth only if the user chooses
        // one.
        s_.depth = -1;
        s_.depth_choice = DepthChoice::kNone;
    }
    // A group always resets the domain choice, so Store leaves each element's domain rules alone
    // unless a choice is made.
    s_.domain = DomainChoice::kNone;
    const LinkRules rules = e.ParseLinkRules();
    if (s_.include_domains != rules.include_domains) {
        s_.include_domains.clear();
        s_.include_differs = true;
    }
    if (s_.exclude_domains != rules.exclude_domains) {
        s_.exclude_domains.clear();
        s_.exclude_differs = true;
    }
    // Masks count as shared only when the other kind is empty on this element too; otherwise mode
    // kNone makes Store keep each element's own masks.
    const bool masks_differ = s_.mask_mode == MaskMode::kInclude
                                  ? (s_.masks != rules.include_masks || !rules.exclude_masks.empty())
                                  : (s_.masks != rules.exclude_masks || !rules.include_masks.empty());
    if (masks_differ) {
        s_.masks.clear();
        s_.mask_mode = MaskMode::kNone;
    }
    // A differing frequency sets frequency_unchanged, which stops both FrequencyChanged and Store
    // from touching any frequency.
    if (e.GetFrequency() != first_frequency_) s_.frequency_unchanged = true;
    // A grouped edit shows what applies to any of its elements.
    const std::string type = Lower(Trim(e.GetContentType()));
    s_.show_ignore_small = s_.show_ignore_small || (main && (type.empty() || e.IsHtml() || e.IsText()));
    s_.show_auto_print = s_.show_auto_print || (main && e.GetKind() != store::ElementKind::kAgent);
    const bool ftp = StartsWith(Lower(e.GetURL()), "ftp");
    s_.show_downloads = s_.show_downloads || (main && !ftp);
    s_.show_cookies = s_.show_cookies || !ftp;
    if (main) {
        // Any main element in the group turns the alarm and notes pages back on, even if an
        // attached first element turned them off.
        s_.has_alarms = s_.has_notes = true;
        // A group with differing conditions shows empty lists and no comparison, and Store then
        // leaves each condition as it is.
        if (e.GetAlarmSearch() != first_condition_) {
            s_.condition_differs = true;
            s_.lists = {};
            s_.compare = CompareChoice::kNone;
            s_.count = 0;
        }
        MergeTri(s_.only_if_read, e.GetStatus(flag::kOnlyIfRead));
        MergeTri(s_.ignore_small, e.GetStatus(flag::kIgnoreSmallChanges));
        MergeTri(s_.children_inherit, e.GetStatus(flag::kChildrenInherit));
        // -1 marks differing changed-word counts, and Store skips negative counts.
        if (s_.changed_words != e.GetChangedWords()) s_.changed_words = -1;
    } else {
        MergeTri(s_.only_if_par, e.GetOnlyIfPar());
    }
    const double next = e.GetNextVerify();
    // The next date is kept only if this element agrees with it, using 4999 as the "not now"
    // margin. Otherwise kUnchanged leaves each element's date alone.
    if ((s_.next_date == NextDateChoice::kAsSoonAsPossible && next > opened_at_) ||
        (s_.next_date == NextDateChoice::kNotNow && next < opened_at_ + 4999) ||
        (s_.next_date == NextDateChoice::kSpecified && next != s_.specified)) {
        s_.next_date = NextDateChoice::kUnchanged;
    }
    // -1 marks differing version counts, which Store skips.
    if (s_.versions != e.GetVersions()) s_.versions = -1;
    if (e.GetKind() == store::ElementKind::kAddress) s_.has_capture = true;
}

void ElementProperties::SetAlarmUpdated(bool on) {
    s_.alarm_updated = TriOf(on);
    // Turning the box on selects "next time" unless "every time" is already set. Turning it off
    // clears "next time", and Store then writes both flags off.
    if (!s_.every_time) s_.next_time = on;
}

void ElementProperties::ExpressionsEdited() {
    // Any edit of the words switches Update alarm on if it is not on already.
    if (s_.alarm_updated != Tri::kOn) SetAlarmUpdated(true);
}

void ElementProperties::FrequencyChanged(double now) {
    // Nothing changes in a group with differing frequencies or if the first element is gone.
    // Otherwise the first element is asked when the new code would next verify, and the answer is
    // mapped as in Load, except that kUnchanged is never turned into a specified date.
    if (s_.frequency_unchanged) return;
    TElement e(store_, first_table_);
    if (!e.SetRecNo(first_recno_)) return;
    const double next = e.NextVerifyFor(s_.frequency.Code(), now);
    if (next > now + 5000) {
        s_.next_date = NextDateChoice::kNotNow;
    } else if (next <= now) {
        s_.next_date = NextDateChoice::kAsSoonAsPossible;
    } else if (s_.next_date != NextDateChoice::kUnchanged) {
        s_.next_date = NextDateChoice::kSpecified;
        s_.specified = next;
    }
}

DomainTexts ElementProperties::DomainsFor(DomainChoice choice) const {
    switch (choice) {
        // The folder and site masks come from the effective address seen at opening, not from the
        // edited address. kAll gives two empty texts, and the other choices give the lists held in
        // the state.
        case DomainChoice::kFolder: return {InDirectoryMask(effective_at_opening_), {}};
        case DomainChoice::kSite: return {InSiteMask(effective_at_opening_), {}};
        case DomainChoice::kAll: return {};
        default: return {s_.include_domains, s_.exclude_domains};
    }
}

void ElementProperties::SetDepth(int depth) {
    // The stored depth is clamped to 0–99, but the choice follows the raw value: 2 to 50 is
    // custom, and 60 is whole site and stays 60.
    s_.depth = std::clamp(depth, 0, 99);
    s_.depth_choice = depth == 0   ? DepthChoice::kPageOnly
                      : depth == 1 ? DepthChoice::kLinks
                      : depth > 50 ? DepthChoice::kWholeSite
                                   : DepthChoice::kCustom;
    depth_chosen_ = true;
}

void ElementProperties::ChooseDepth(DepthChoice choice) {
    s_.depth_choice = choice;
    depth_chosen_ = true;
    switch (choice) {
        case DepthChoice::kPageOnly: s_.depth = 0; break;
        case DepthChoice::kLinks:
            s_.depth = 1;
            // Following links with no domain rule yet picks the current folder, and the whole site
            // picks the site.
            if (s_.domain == DomainChoice::kNone) s_.domain = DomainChoice::kFolder;
            break;
        case DepthChoice::kWholeSite:
            s_.depth = 99;
            if (s_.domain == DomainChoice::kNone) s_.domain = DomainChoice::kSite;
            break;
        case DepthChoice::kCustom:
            // Custom keeps the current depth unless it is the -1 of a mixed group, in which case
            // it starts at 2.
            if (s_.depth < 0) s_.depth = 2;
            break;
        // kNone withdraws the choice, so in a group Store keeps each element's depth.
        case DepthChoice::kNone: depth_chosen_ = false; break;
    }
}

OkCheck ElementProperties::PrepareOk() {
    OkCheck check;
    // The address is completed, decoded when it holds a '%', and written back into the state for
    // Store to use.
    std::string text(Trim(CompleteAddress(Trim(s_.address))));
    if (text.find('%') != std::string::npos) text = DecodeURL(text);
    s_.address = text;
    const std::string full = AddressWithCredentials(text, s_.login, s_.password);
    // The duplicate test is skipped for groups, for blank addresses and for an address unchanged
    // since opening.
    if (!s_.grouped && !text.empty() && full != address_at_opening_) {
        TElement probe(store_, store::TableId::kMain);
        if (probe.FindURL(full)) {
            // A match on another record is a duplicate when equal ignoring case. When the match is
            // the edited element itself, the next record is read and counts only if its URL is
            // exactly the same.
            if (probe.RecNo() != first_recno_ || first_table_ != store::TableId::kMain) {
                check.duplicate_address = probe.GetURL() == full || Lower(probe.GetURL()) == Lower(full);
            } else if (probe.table().Skip(1).ok() && !probe.table().Eof()) {
                check.duplicate_address = probe.GetURL() == full;
            }
        }
        // The look-up moved the shared cursor: back to the edited element.
        TElement(store_, first_table_).SetRecNo(first_recno_);
    }
    // A conditional alarm (a changed-word count or any expression) is not kept together with "Only
    // if read" on or with a manual frequency. Those are switched to off and automatic, and the
    // dialog is told through conditional_alarm_fixed.
    const bool conditional = s_.changed_words > 0 || !JoinExpression(s_.lists).empty();
    const bool manual = !s_.frequency_unchanged && s_.frequency.choice == FrequencyChoice::kManual;
    if (conditional && (s_.only_if_read == Tri::kOn || manual)) {
        if (s_.only_if_read == Tri::kOn) s_.only_if_read = Tri::kOff;
        if (manual) s_.frequency.choice = FrequencyChoice::kAutomatic;
        check.conditional_alarm_fixed = true;
    }
    return check;
}

Status ElementProperties::Store(store::TableId table, uint32_t recno) {
    TElement e(store_, table);
    if (!e.SetRecNo(recno)) return Status::Error(1060, Text(translate("Engine", "no element %1"), recno));
    const bool main = table == store::TableId::kMain;
    const store::ElementKind kind = main ? e.GetKind() : store::ElementKind::kAttached;
    const std::string name(Trim(s_.name));
    // A name is written only in a single edit and only when changed. An agent is renamed through
    // the agent list first, which may alter given; a failure is shown, and the name is still set.
    if (!s_.grouped && !name.empty() && name != TrimRight(e.GetName())) {
        std::string given = name;
        if (kind == store::ElementKind::kAgent) {
            const std::string old(TrimRight(e.GetName()));
            const Status renamed = store_.agents().RenameAgent(old, &given);
            if (!renamed.ok()) store_.ShowInfo(renamed.message());
            // The rename can move the shared cursor, so the record is selected again before
            // SetName.
            e.SetRecNo(recno);
        }
        e.SetName(given);
    }
    Put(s_.active, [&](bool b) { e.SetActive(b); });
    Put(s_.images, [&](bool b) { e.SetDownLoadImages(b); });
    Put(s_.cookies, [&](bool b) { e.SetStatus(flag::kCookies, b); });
    if (main) {
        if (s_.alarm_updated != Tri::kMixed) {
            const bool on = s_.alarm_updated == Tri::kOn;
            e.SetStatus(flag::kAlarmOnce, on && s_.next_time);
            e.SetStatus(flag::kAlarmAlways, on && s_.every_time);
        }
        // The condition is written only when alarms apply, the group shares one condition and a
        // comparison has been chosen.
        if (s_.has_alarms && !s_.condition_differs && s_.compare != CompareChoice::kNone) e.SetAlarmSearch(Condition());
        Put(s_.alarm_if_error, [&](bool b) { e.SetStatus(flag::kAlarmIfError, b); });
        Put(s_.auto_print, [&](bool b) { e.SetStatus(flag::kAutoPrint, b); });
        Put(s_.popups, [&](bool b) { e.SetStatus(flag::kNoPopups, !b); });
        Put(s_.videos, [&](bool b) { e.SetStatus(flag::kVideos, b); });
        Put(s_.sounds, [&](bool b) { e.SetStatus(flag::kSounds, b); });
        Put(s_.scripts, [&](bool b) { e.SetStatus(flag::kScripts, b); });
        Put(s_.java, [&](bool b) { e.SetStatus(flag::kJava, b); });
        Put(s_.activex, [&](bool b) { e.SetStatus(flag::kActiveX, b); });
        Put(s_.ignore_small, [&](bool b) { e.SetStatus(flag::kIgnoreSmallChanges, b); });
        Put(s_.children_inherit, [&](bool b) { e.SetStatus(flag::kChildrenInherit, b); });
    }
    const std::string address(Trim(s_.address));
    // Addresses are written only in single edits and never for agents or folders.
    if (!s_.grouped && !address.empty() && kind != store::ElementKind::kAgent && kind != store::ElementKind::kFolder) {
        e.SetURL(Trim(AddressWithCredentials(address, s_.login, s_.password)));
    }
    if (main && kind == store::ElementKind::kAddress) {
        LinkRules rules = e.ParseLinkRules();
        // changed starts true, so every domain choice except kNone rewrites the rules; a mask mode
        // sets it again.
        bool changed = true;
        switch (s_.domain) {
            case DomainChoice::kFolder:
                rules.include_domains = InDirectoryMask(e.GetURL());
                rules.exclude_domains.clear();
                break;
            case DomainChoice::kSite:
                rules.include_domains = InSiteMask(e.GetURL());
                rules.exclude_domains.clear();
                break;
            case DomainChoice::kAll: rules.include_domains.clear(); rules.exclude_domains.clear(); break;
            case DomainChoice::kAdvanced:
                // In a group, a differing list left empty is not written, so each element keeps
                // its own; a filled list replaces them all.
                if (!s_.include_differs || !s_.include_domains.empty()) rules.include_domains = s_.include_domains;
                if (!s_.exclude_differs || !s_.exclude_domains.empty()) rules.exclude_domains = s_.exclude_domains;
                break;
            case DomainChoice::kNone: changed = false; break;
        }
        if (s_.mask_mode == MaskMode::kInclude) {
            rules.include_masks = std::string(Trim(s_.masks));
            rules.exclude_masks.clear();
            changed = true;
        } else if (s_.mask_mode == MaskMode::kExclude) {
            rules.exclude_masks = std::string(Trim(s_.masks));
            rules.include_masks.clear();
            changed = true;
        }
        if (changed) e.SetDownLoadLinks(TElement::BuildLinkRules(rules));
        // A group writes depth only after the user chooses one, and the -1 of mixed depths is
        // never written.
        if ((!s_.grouped || depth_chosen_) && s_.depth >= 0) e.SetDownLoadLinksDepth(s_.depth);
    }
    if (main) {
        Put(s_.only_if_read, [&](bool b) { e.SetStatus(flag::kOnlyIfRead, b); });
        if (s_.notes_apply && s_.has_notes) e.SetUserNotes(s_.notes);
        if (s_.changed_words >= 0) e.SetChangedWords(s_.changed_words);
    } else {
        Put(s_.only_if_par, [&](bool b) { e.SetOnlyIfPar(b); });
    }
    if (!s_.frequency_unchanged) {
        const std::string code = s_.frequency.Code();
        // Writing back the same code leaves next verify alone; only a real change zeroes it.
        if (code != e.GetFrequency()) {
            e.SetFrequence(code);
            e.SetNextVerify(0);
        }
    }
    const double now = opened_at_;
    switch (s_.next_date) {
        case NextDateChoice::kAsSoonAsPossible:
            // "As soon as possible" is written only for an element due after the opening and not
            // verified since.
            if (e.GetNextVerify() > now && e.GetLastVerified() < opened_at_) e.SetNextVerify(kAsSoonAsPossible - now);
            break;
        case NextDateChoice::kNotNow:
            // "Not now" postpones only an element due within 4999 of the opening.
            if (now + 4999 > e.GetNextVerify()) e.SetNextVerify(store::kPostponed);
            break;
        case NextDateChoice::kSpecified:
            if (e.GetNextVerify() != s_.specified) e.SetNextVerify(s_.specified);
            break;
        default: break;
    }
    // Versions are capped at 99 when written, and the -1 of a group is skipped.
    if (s_.versions >= 0 && s_.versions != e.GetVersions()) e.SetVersionsAConserver(std::min(s_.versions, 99));
    return e.table().Commit();
}

// A date more than 5000 from now is replaced by now: with now at 100, a date of 6000 gives 100 and
// a date of 200 gives 200.
double SpecifiedDate(double date, double now) { return std::abs(date - now) > 5000 ? now : date; }

int PastDateRed(double picked, double now) {
    if (picked >= now) return -1;
    // Dates not in the past give -1. Otherwise the value drops by one for every 2 before now,
    // starting 90 earlier: a picked date equal to now gives 255 - 45 = 210, and one 420 before now
    // gives 0.
    return std::max(0, 255 - static_cast<int>(std::lround((now + 90 - picked) / 2)));
}

}  // namespace quillop::options
