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
#include "viewing/compare.h"

namespace quillop::cli {

namespace {

struct DiffArgs {
    std::string id, output;
    std::vector<std::string> files;
    int version = 1, against = 0;
};

int DiffFiles(Context& c, const DiffArgs& d) {
    std::string older, newer;
    if (!ReadInput(d.files[0], &older)) return Say(c, "cannot read " + d.files[0], kBadInput);
    if (!ReadInput(d.files[1], &newer)) return Say(c, "cannot read " + d.files[1], kBadInput);
    return WriteOut(c, CompareHtml(older, newer, CompareOptions{}), d.output);
}

int DiffStored(Context& c, const DiffArgs& d) {
    const int against = d.against == 0 ? d.version + 1 : d.against;
    return WithStore(c, [&](Application& a) {
        store::Store& st = a.store();
        auto r = store::ResolveElement(st, d.id);
        if (!r.ok()) return Fail(c, r.status());
        store::TElement e(st, store::TableId::kMain);
        e.SetRecNo(*r);
        const std::string file = e.LocalFileName();
        std::string newer, older;
        if (file.empty() || !store::ReadWholeFile(st.fs(), store::VersionFileName(file, d.version), &newer)) {
            return Say(c, "no version " + std::to_string(d.version) + " stored", kBadInput);
        }
        if (!store::ReadWholeFile(st.fs(), store::VersionFileName(file, against), &older)) {
            return Say(c, "no version " + std::to_string(against) + " stored", kBadInput);
        }
        return WriteOut(c, CompareHtml(older, newer, HighlightOptions(st.options())), d.output);
    });
}

struct DecideArgs {
    std::string older, newer, type, date;
    bool text_only = false, exact = false, ignore_numbers = false;
};

int Decide(Context& c, const DecideArgs& d) {
    std::string older, newer;
    if (!ReadInput(d.older, &older)) return Say(c, "cannot read " + d.older, kBadInput);
    if (!ReadInput(d.newer, &newer)) return Say(c, "cannot read " + d.newer, kBadInput);
    ChangeRules rules;
    rules.content_type = !d.type.empty() ? Lower(d.type) : store::TypeForExtension(store::ExtensionOf(d.newer));
    if (rules.content_type.empty()) rules.content_type = "text/html";
    rules.html_or_text = StartsWith(rules.content_type, "text/") || rules.content_type.find('/') == std::string::npos;
    rules.compare_text_only = !d.exact;
    rules.ignore_small_changes = d.ignore_numbers;
    double date = Now();
    if (!d.date.empty()) {
        const QDate day = QDate::fromString(QString::fromStdString(d.date), Qt::ISODate);
        bool ok = false;
        const double count = ParseNumber(d.date, &ok);
        if (day.isValid()) {
            date = DateTimeFromTime(QDateTime(day, QTime(12, 0)).toSecsSinceEpoch());
        } else if (ok && count > 0) {
            date = count;
        } else {
            return Say(c, "--date takes YYYY-MM-DD or a day count", kBadInput);
        }
    }
    rules.date_forms = DateForms(date);
    c.out << VerdictName(DecideChange(newer, std::string_view(older), rules)) << "\n";
    return kOk;
}

}  // namespace

void AddCompareCommands(CLI::App& app, Commands& cmds) {
    Context& c = cmds.context;
    auto d = std::make_shared<DiffArgs>();
    auto* diff = app.add_subcommand("diff", "A stored document with what is new since an older version marked,\n"
                                            "or two files with --files OLD NEW (- : standard input)");
    auto* id = diff->add_option("ID", d->id, "The document");
    auto* files = diff->add_option("--files", d->files, "Compare two files instead")->expected(2)->type_name("OLD NEW");
    id->excludes(files);
    auto* version = diff->add_option("--version", d->version, "The version shown (1: the current one)")
                        ->check(CLI::Range(1, 99))
                        ->type_name("N");
    auto* against = diff->add_option("--against", d->against, "The older version (else the one before)")
                        ->check(CLI::Range(1, 99))
                        ->type_name("M");
    version->excludes(files);
    against->excludes(files);
    diff->add_option("-o,--output", d->output, "Write to FILE instead of standard output")->type_name("FILE");
    diff->callback([&cmds, &c, d] {
        cmds.action = [&c, d] {
            if (!d->files.empty()) return DiffFiles(c, *d);
            if (d->id.empty()) return Say(c, "diff takes a document, or --files OLD NEW", kBadInput);
            return DiffStored(c, *d);
        };
    });

    auto e = std::make_shared<DecideArgs>();
    auto* decide = app.add_subcommand("decide", "Whether NEW is Different, NearlyIdentical or Identical to OLD");
    decide->add_option("OLD", e->older, "The older file (- : standard input)")->required();
    decide->add_option("NEW", e->newer, "The newer file (- : standard input)")->required();
    decide->add_option("--type", e->type, "Their content type (else from NEW's extension)");
    auto* text_only = decide->add_flag("--text-only", e->text_only, "Only the text counts (the default)");
    auto* exact = decide->add_flag("--exact", e->exact, "Every byte counts");
    auto* numbers = decide->add_flag("--ignore-numbers", e->ignore_numbers, "Numbers and one date do not count");
    exact->excludes(text_only);
    exact->excludes(numbers);
    decide->add_option("--date", e->date, "The day whose date texts are passed over (YYYY-MM-DD)");
    decide->callback([&cmds, &c, e] {
        cmds.action = [&c, e] {
            if (e->older == "-" && e->newer == "-") return Say(c, "only one file can be standard input", kBadInput);
            return Decide(c, *e);
        };
    });
}

}  // namespace quillop::cli
