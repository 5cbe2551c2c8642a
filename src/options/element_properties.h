// The model of the options dialog of elements: what the dialog shows for
// one element or for several at once (grouped properties), and what "Ok"
// writes back. A value the grouped elements do not share is shown as
// "mixed" (a grey check box, a cleared choice, -1 for a number) and leaves
// each element's own value as it is when it is stored.
//
// The model reads and writes elements through TElement only; the dialog
// (options/ui) shows it and turns the user's actions into its calls.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/status.h"
#include "options/alarm_expression.h"
#include "options/frequency_controls.h"
#include "store/element.h"

namespace quillop::store {
class Store;
}

namespace quillop::options {

enum class Tri { kOff, kOn, kMixed };
enum class DepthChoice { kNone, kPageOnly, kLinks, kWholeSite, kCustom };
enum class DomainChoice { kNone, kFolder, kSite, kAll, kAdvanced };
enum class MaskMode { kNone, kExclude, kInclude };
enum class NextDateChoice { kNone, kUnchanged, kAsSoonAsPossible, kNotNow, kSpecified };
enum class CompareChoice { kNone, kMore, kExactly, kLess };

struct PropertiesState {
    bool grouped = false;
    store::ElementKind kind = store::ElementKind::kAddress;
    std::string name, address, login, password;
    Tri active = Tri::kOn, images = Tri::kOn, cookies = Tri::kOn, scripts = Tri::kOff, java = Tri::kOff,
        activex = Tri::kOff, videos = Tri::kOff, sounds = Tri::kOff, popups = Tri::kOn, auto_print = Tri::kOff,
        alarm_if_error = Tri::kOff, only_if_read = Tri::kOff, only_if_par = Tri::kOff, ignore_small = Tri::kOff,
        children_inherit = Tri::kOff, alarm_updated = Tri::kOff;
    bool next_time = false, every_time = false;
    int versions = 0;  // -1: the elements differ
    FrequencyControls frequency;
    bool frequency_unchanged = false;  // grouped elements of different frequencies
    NextDateChoice next_date = NextDateChoice::kNone;
    double specified = 0;  // day count
    // The alarm's condition: the lists the user edits, the comparison and
    // its count; `condition_differs` when grouped elements disagree.
    ExpressionLists lists;
    CompareChoice compare = CompareChoice::kMore;
    int count = 0;
    bool condition_differs = false;
    int changed_words = 0;  // -1: the elements differ
    int depth = 0;          // -1: the elements differ
    DepthChoice depth_choice = DepthChoice::kNone;
    DomainChoice domain = DomainChoice::kNone;
    std::string include_domains, exclude_domains;
    bool include_differs = false, exclude_differs = false;
    MaskMode mask_mode = MaskMode::kExclude;
    std::string masks;
    std::string notes;
    bool notes_apply = true;  // grouped: only once the user chose to edit them
    bool has_alarms = true, has_capture = true, has_notes = true;
    // Options that mean nothing for some elements are not shown for them:
    // "Ignore numerical changes" for attached files and for documents that
    // are neither HTML nor text; "Print as soon as modified" for agents and
    // attached files; the download options (images, scripts, media, pop-up
    // windows) and cookies for FTP documents and folders of FTP addresses.
    bool show_ignore_small = true, show_auto_print = true, show_downloads = true, show_cookies = true;
};

struct DomainTexts {
    std::string include, exclude;
};

// What "Ok" found before storing.
struct OkCheck {
    // The address exists already in another element (a hint, nothing is
    // blocked).
    bool duplicate_address = false;
    // "Only if read" or "Manual" were turned off for a conditional alarm;
    // the user is told why.
    bool conditional_alarm_fixed = false;
};

class ElementProperties {
public:
    ElementProperties(store::Store& store, double now);

    // The first element, then each further one of a grouped edit.
    void Load(store::TableId table, uint32_t recno);
    void Merge(store::TableId table, uint32_t recno);

    PropertiesState& state() { return s_; }
    store::Store& store() { return store_; }
    const PropertiesState& state() const { return s_; }

    // "Alarm if updated:" checked or not: "Next time" follows the box unless
    // "Every time" is chosen.
    void SetAlarmUpdated(bool on);
    // The user typed in an expression list: the alarm is on.
    void ExpressionsEdited();
    // The frequency changed while the dialog is shown (`state().frequency`
    // holds it): the next date is computed again for it, as the first
    // element would be checked under it, and the next-date choice follows.
    void FrequencyChanged(double now);

    // The domains a fixed choice stands for ("Stay in the folder", "Stay on
    // the site", "Follow all links"), from the address at opening.
    DomainTexts DomainsFor(DomainChoice choice) const;

    // The depth box changed: the choice follows it.
    void SetDepth(int depth);
    // A depth choice: the depth follows it, and "Stay in the folder" or
    // "Stay on the site" are chosen when no domain choice is made.
    void ChooseDepth(DepthChoice choice);
    bool capture_groups_enabled() const { return s_.depth != 0; }

    // Before storing: the address rule and the conditional-alarm rule.
    OkCheck PrepareOk();
    // Writes the dialog into one element (every target in turn).
    Status Store(store::TableId table, uint32_t recno);

private:
    // The condition the controls stand for ("" for none).
    std::string Condition() const;
    void ReadCondition(const std::string& condition);

    store::Store& store_;
    double opened_at_;
    PropertiesState s_;
    std::string first_frequency_;
    std::string first_condition_;
    std::string address_at_opening_, effective_at_opening_;
    uint32_t first_recno_ = 0;
    store::TableId first_table_ = store::TableId::kMain;
    bool depth_chosen_ = false;
};

// The next date as the "Specified:" choice takes it: a date more than 5000
// days away from now becomes now.
double SpecifiedDate(double date, double now);
// The red of the tint of a next date picked in the past (green and blue
// stay full; the further in the past, the less red), or -1 for a date to
// come. Dates are day counts.
int PastDateRed(double picked, double now);

}  // namespace quillop::options
