// The information page: the properties of one element (a document address
// or an attached file) as the program's template "Informations.html" shows
// and edits them. Reading an element into the form, filling the template,
// reading the form back and saving it are here, free of any browser; the
// information view drives them.
//
// The template's vocabulary: <acronym> placeholders for labels ("ttitle",
// "tproperties"...) and values ("wstate", "wsize"...), form fields by name
// ("Name", "wNotes", "wAlarm"...), the sections "maxwidthproperties",
// "maxwidthstatus", "maxwidthlinks" and "maxwidthcomm", the table
// "EveryTable" and rows "notforimages". Which sections show is told by
// classes on <body>, which the template's style sheet turns into display
// rules: "hide-properties", "hide-status", "hide-links", "hide-comm" (a
// section folded), "no-comm" (no communication section at all), "attached"
// (no notes, links or grouped properties) and "periodic" (the periods
// show).
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "store/element.h"

namespace quillop::viewing {

// What the page edits, as text the way the form holds it.
struct InfoForm {
    std::string name, notes;
    int alarm = 0;  // 0 none, 1 on the next change, 2 on each change
    bool images = false, cookies = false, scripts = false, java = false, activex = false;
    bool popups = true;
    bool only_if = false;  // only if read (document), only if the page changed (attached file)
    bool ignore_small = false;
    char refresh = 'A';  // 'A' automatic, 'P' periodic, 'M' manual
    std::string every = "24", then = "24";
    char every_unit = 'h', then_unit = 'h';  // 'n', 'h', 'd', 'm'
    std::string versions, depth, beginning_with, but;
    bool timing_changed = false;  // the periods were touched

    bool operator==(const InfoForm&) const = default;
};

// The element's current values.
InfoForm ReadInfo(store::TElement& e);

// The form from its fields as the page sends them (name → value; an
// unchecked box is absent). The radio group "wAlarm" holds the id of the
// chosen button; "wTimingChanged" tells that the periods were touched.
InfoForm ParseInfoForm(const std::map<std::string, std::string>& fields);

// Writes `form` to the element and commits. A versions, depth or period
// field that is empty or not a number leaves what it stands for as it was;
// counts are clamped to what the store keeps (versions and periods 0..99).
// A periodic refresh whose first period is below 1 waits 24 of each unit.
void SaveInfo(store::TElement& e, const InfoForm& form);

// Which sections show.
struct InfoSections {
    bool properties = true, status = true, links = false, comm = false;
};

// What the page shows besides the element's fields.
struct InfoFacts {
    bool attached = false;   // the element is an attached file (IMG)
    bool show_comm = false;  // expert mode and the communication is kept
    bool expert = false;     // status texts with their codes
    double now = 0;
    // The page's frames and links (absolute addresses, each may be
    // followed by char 1 and more), when the links section shows.
    std::vector<std::string> frames, links;
    std::function<bool(const std::string& address)> black_listed;
};

// The field names the template may use; another named field is reported.
bool IsInfoField(const std::string& name);

// The template filled for the element. Every value is escaped; only http,
// https, ftp and file addresses become links. Fields the template names
// and the page does not know go to `unknown` as (kind, name).
std::string FillInfoPage(std::string_view page, store::TElement& e, const InfoForm& form,
                         const InfoSections& sections, const InfoFacts& facts,
                         std::vector<std::pair<std::string, std::string>>* unknown = nullptr);

}  // namespace quillop::viewing
