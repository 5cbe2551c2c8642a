// The comparison commands: a highlighted comparison of two versions, and
// the change decision of two files.
#include <QDate>
#include <QDateTime>
#include <memory>

#include "app/cli_commands.h"
#include "base/dates.h"
#include "base/clock.h"
#include "store/element_commands.h"
#include "store/store_paths.h"
#include "base/text.h"
#include "store/address_codec.h"
#include "store/url_resolve.h"
#include "html/change.h"
#include "viewing/compare.h"

namespace quillop::app {

using application::Application;

using store::EncodeURL;
using store::WithoutCredentials;
using viewing::CompareHtml;
using viewing::CompareOptions;
using viewing::HighlightOptions;

namespace {

// `html` with a BASE element pointing at `address` at the start of its
// head, unless it has one already.
std::string WithBase(std::string html, const std::string& address) {
    // Tags are searched for in a lower-cased copy, so "<HEAD>" and "<Base" are found too. The
    // insertion is made at those positions in the original text.
    const std::string lower = Lower(html);
    const size_t head_end = lower.find("</head");
    const size_t base = lower.find("<base");
    // A BASE element before the end of the head, or anywhere if there is no "</head", leaves the
    // page unchanged. A "<base" after "</head" does not count, so one is still added.
    if (base != std::string::npos && (head_end == std::string::npos || base < head_end)) return html;
    const std::string tag = "<base href=\"" + EscapeHtml(address) + "\">";
    size_t at = 0;
    // The tag goes right after the opening head tag's '>'; without that tag, after the html tag's
    // '>'; failing both, at the very start. For "<html><head><title>" the head tag starts at 6 and
    // its '>' is at 11, so the insertion point is 12.
    if (const size_t head = lower.find("<head"); head != std::string::npos && (head_end == std::string::npos || head < head_end)) {
        const size_t close = lower.find('>', head);
        // If no '>' follows, the tag is inserted before the opening tag itself.
        at = close == std::string::npos ? head : close + 1;
    } else if (const size_t root = lower.find("<html"); root != std::string::npos) {
        const size_t close = lower.find('>', root);
        at = close == std::string::npos ? root : close + 1;
    }
    html.insert(at, tag);
    return html;
}

// Version 1 is the current file and higher numbers are older. An `against` of 0 means the version
// just before `version`.
struct DiffArgs {
    std::string id, output;
    std::vector<std::string> files;
    int version = 1, against = 0;
};

// files[0] is the older text and files[1] the newer; expected(2) makes --files take exactly two.
// The comparison uses default options, not the store's highlighting.
int DiffFiles(Context& c, const DiffArgs& d) {
    std::string older, newer;
    if (!ReadInput(d.files[0], &older))
        return Say(c, Text(translate("Cli", "cannot read %1"), d.files[0]), kBadInput);
    if (!ReadInput(d.files[1], &newer))
        return Say(c, Text(translate("Cli", "cannot read %1"), d.files[1]), kBadInput);
    return WriteOut(c, CompareHtml(older, newer, CompareOptions{}), d.output);
}

int DiffStored(Context& c, const DiffArgs& d) {
    // For example, --version 1 alone compares against 2, and --version 3 compares against 4. An
    // explicit --against is used as given, even if it is the same or a newer version.
    const int against = d.against == 0 ? d.version + 1 : d.against;
    return WithStore(c, [&](Application& a) {
        store::Store& st = a.store();
        auto r = store::ResolveElement(st, d.id);
        if (!r.ok()) return Fail(c, r.status());
        store::TElement e(st, store::TableId::kMain);
        e.SetRecNo(*r);
        const std::string file = e.LocalFileName();
        std::string newer, older;
        // An element with no local file name is reported the same way as a missing version file.
        if (file.empty() || !store::ReadWholeFile(st.fs(), store::VersionFileName(file, d.version), &newer)) {
            return Say(c, Text(translate("Cli", "no version %1 stored"), d.version), kBadInput);
        }
        if (!store::ReadWholeFile(st.fs(), store::VersionFileName(file, against), &older)) {
            return Say(c, Text(translate("Cli", "no version %1 stored"), against), kBadInput);
        }
        // Stored comparisons use the highlighting options from the store's settings, unlike
        // DiffFiles.
        std::string page = CompareHtml(older, newer, HighlightOptions(st.options()));
        // Read away from the store, the page's relative addresses lead to
        // its site: its style sheets and images come from there.
        if (e.IsHtml()) page = WithBase(page, EncodeURL(WithoutCredentials(e.GetEffectiveAddress())));
        return WriteOut(c, page, d.output);
    });
}

// Filled from the decide options. `date` is kept as text and parsed in Decide.
struct DecideArgs {
    std::string older, newer, type, date;
    bool text_only = false, exact = false, ignore_numbers = false;
};

int Decide(Context& c, const DecideArgs& d) {
    std::string older, newer;
    if (!ReadInput(d.older, &older))
        return Say(c, Text(translate("Cli", "cannot read %1"), d.older), kBadInput);
    if (!ReadInput(d.newer, &newer))
        return Say(c, Text(translate("Cli", "cannot read %1"), d.newer), kBadInput);
    html::ChangeRules rules;
    // An explicit --type is lower-cased. Otherwise the type comes from NEW's file extension, and
    // text/html is used when neither gives one.
    rules.content_type = !d.type.empty() ? Lower(d.type) : store::TypeForExtension(store::ExtensionOf(d.newer));
    if (rules.content_type.empty()) rules.content_type = "text/html";
    // A type under text/, or one with no '/' at all such as "html", counts as HTML or text;
    // "application/pdf" does not.
    rules.html_or_text = StartsWith(rules.content_type, "text/") || rules.content_type.find('/') == std::string::npos;
    // --exact turns text-only comparison off so every byte counts. --ignore-numbers enables
    // ignoring small changes.
    rules.compare_text_only = !d.exact;
    rules.ignore_small_changes = d.ignore_numbers;
    double date = Now();
    // An ISO day is tried first and taken at noon that day. Otherwise a positive number is used as
    // the date value itself: "45000" gives 45000. Zero, negatives and other text are bad input.
    if (!d.date.empty()) {
        const QDate day = QDate::fromString(QString::fromStdString(d.date), Qt::ISODate);
        bool ok = false;
        const double count = ParseNumber(d.date, &ok);
        if (day.isValid()) {
            date = DateTimeFromTime(QDateTime(day, QTime(12, 0)).toSecsSinceEpoch());
        } else if (ok && count > 0) {
            date = count;
        } else {
            return Say(c, translate("Cli", "--date takes YYYY-MM-DD or a day count"), kBadInput);
        }
    }
    // The date forms are built from today unless --date gave another day.
    rules.date_forms = html::DateForms(date);
    // The verdict's name is for scripts: it stays as it is.
    c.out << html::VerdictName(html::DecideChange(newer, std::string_view(older), rules)) << "\n";
    return kOk;
}

}  // namespace

void AddCompareCommands(CLI::App& app, Commands& cmds) {
    Context& c = cmds.context;
    auto d = std::make_shared<DiffArgs>();
    auto* diff = app.add_subcommand(
        "diff", translate("Cli",
                          "A stored document with what is new since an older version "
                          "marked,\nor two files with --files OLD NEW (- : standard input)"));
    auto* id = diff->add_option("ID", d->id, translate("Cli", "The document"));
    auto* files =
        diff->add_option("--files", d->files, translate("Cli", "Compare two files instead"))
            ->expected(2)
            ->type_name("OLD NEW");
    // ID and --files cannot both be given. Giving neither is caught in the action, which checks
    // --files first.
    id->excludes(files);
    auto* version = diff->add_option("--version", d->version,
                                     translate("Cli", "The version shown (1: the current one)"))
                        ->check(CLI::Range(1, 99))
                        ->type_name("N");
    auto* against = diff->add_option("--against", d->against,
                                     translate("Cli", "The older version (else the one before)"))
                        ->check(CLI::Range(1, 99))
                        ->type_name("M");
    // --version and --against apply only to a stored document, so CLI11 rejects them together with
    // --files.
    version->excludes(files);
    against->excludes(files);
    diff->add_option("-o,--output", d->output,
                     translate("Cli", "Write to FILE instead of standard output"))
        ->type_name("FILE");
    diff->callback([&cmds, &c, d] {
        cmds.action = [&c, d] {
            if (!d->files.empty()) return DiffFiles(c, *d);
            if (d->id.empty())
                return Say(c, translate("Cli", "diff takes a document, or --files OLD NEW"),
                           kBadInput);
            return DiffStored(c, *d);
        };
    });

    auto e = std::make_shared<DecideArgs>();
    // The verdicts as decide prints them.
    auto* decide =
        app.add_subcommand("decide", Text(translate("Cli", "Whether NEW is %1, %2 or %3 to OLD"),
                                          "Different", "NearlyIdentical", "Identical"));
    decide->add_option("OLD", e->older, translate("Cli", "The older file (- : standard input)"))
        ->required();
    decide->add_option("NEW", e->newer, translate("Cli", "The newer file (- : standard input)"))
        ->required();
    decide->add_option("--type", e->type,
                       translate("Cli", "Their content type (else from NEW's extension)"));
    auto* text_only = decide->add_flag("--text-only", e->text_only,
                                       translate("Cli", "Only the text counts (the default)"));
    auto* exact = decide->add_flag("--exact", e->exact, translate("Cli", "Every byte counts"));
    auto* numbers = decide->add_flag("--ignore-numbers", e->ignore_numbers,
                                     translate("Cli", "Numbers and one date do not count"));
    // --exact contradicts both text-only comparison and ignoring numbers, so CLI11 rejects these
    // combinations.
    exact->excludes(text_only);
    exact->excludes(numbers);
    decide->add_option("--date", e->date,
                       translate("Cli", "The day whose date texts are passed over (YYYY-MM-DD)"));
    decide->callback([&cmds, &c, e] {
        cmds.action = [&c, e] {
            // Standard input can be read only once, so OLD and NEW cannot both be "-".
            if (e->older == "-" && e->newer == "-") {
                return Say(c, translate("Cli", "only one file can be standard input"), kBadInput);
            }
            return Decide(c, *e);
        };
    });
}

}  // namespace quillop::app
