/*
 * Shows and edits the properties of one element or of a grouped selection, over an
 * ElementProperties model held by reference. Build creates the tabs once from the model's state;
 * which tabs and rows exist depends on the state's kind, its grouped flag and its has_ and show_
 * flags. Show copies the state into the widgets, and Read copies the widgets back. Some slots
 * write into the state at once and let the model recompute (frequency, alarm, depth), then show
 * its answer. Accept runs Read, PrepareOk and Show in that order; StoreAll then writes the state
 * to each target.
 */
#include "options/ui/element_properties_dialog.h"

#include "help/help_topics.h"
#include "options/address_text.h"
#include "ui/confirm_dialog.h"
#include "options/ui/domains_dialog.h"
#include "options/ui/frequency_editor.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>
#include <tuple>

#include "base/dates.h"

#include <ctime>
#include "base/clock.h"
#include "store/link_rules.h"
#include "language/texts.h"
#include "ui/qt_text.h"

namespace quillop::options {

using ui::Q;

using language::Msg;
using store::AddMaskGroup;
using store::HasMaskGroup;
using store::RemoveMaskGroup;
using store::kArchiveMasks;
using store::kExeMasks;
using store::kImageMasks;
using store::kPageMasks;
using store::kSoundMasks;
using store::kVideoMasks;

namespace {

using ui::Confirm;

std::string S(const QString& s) { return s.toStdString(); }

// kOn maps to Checked, kMixed to PartiallyChecked, and any other value to Unchecked; TriOf below
// maps back the same way.
Qt::CheckState StateOf(Tri t) {
    return t == Tri::kOn ? Qt::Checked : t == Tri::kMixed ? Qt::PartiallyChecked : Qt::Unchecked;
}
Tri TriOf(const QCheckBox* box) {
    return box->checkState() == Qt::Checked ? Tri::kOn
           : box->checkState() == Qt::PartiallyChecked ? Tri::kMixed
                                                       : Tri::kOff;
}

QString Lines(const std::vector<std::string>& list) {
    QStringList lines;
    for (const std::string& l : list) lines << Q(l);
    return lines.join('\n');
}
// Each line is trimmed and blank lines are dropped. Example: "a\n\n  b " gives {"a", "b"}.
std::vector<std::string> ListOf(const QPlainTextEdit* edit) {
    std::vector<std::string> list;
    for (const QString& line : edit->toPlainText().split('\n')) {
        if (!line.trimmed().isEmpty()) list.push_back(S(line.trimmed()));
    }
    return list;
}

QRadioButton* Radio(QWidget* parent, const char* name, const QString& caption) {
    auto* r = new QRadioButton(caption, parent);
    r->setObjectName(QString::fromLatin1(name));
    return r;
}

// Day counts pass through whole seconds since the epoch, so any fraction of a second is dropped on
// the way.
QDateTime DateTimeOf(double day_count) {
    return QDateTime::fromSecsSinceEpoch(static_cast<qint64>(TimeFromDateTime(day_count)));
}
double DayCountOf(const QDateTime& t) { return DateTimeFromTime(static_cast<std::time_t>(t.toSecsSinceEpoch())); }

}  // namespace

ElementPropertiesDialog::ElementPropertiesDialog(ElementProperties& model, bool expert, QWidget* parent)
    : QDialog(parent), model_(model) {
    setObjectName(QStringLiteral("TFormOptionsURL"));
    setWindowTitle(QStringLiteral("Quillop"));
    Build(expert);
    Show();
}

// Only a box that starts mixed is tristate, so it can be returned to the mixed state; the others
// toggle between on and off.
QCheckBox* ElementPropertiesDialog::Check(QWidget* page, const char* name, const QString& caption, Tri value) {
    auto* box = new QCheckBox(caption, page);
    box->setObjectName(QString::fromLatin1(name));
    box->setTristate(value == Tri::kMixed);
    box->setCheckState(StateOf(value));
    return box;
}

void ElementPropertiesDialog::Build(bool expert) {
    const PropertiesState& s = model_.state();
    auto* layout = new QVBoxLayout(this);
    auto* header = new QLabel(QStringLiteral("<b>%1</b><br>%2").arg(tr("Properties"), tr("Customize all of your pages and sites")), this);
    layout->addWidget(header);
    auto* top = new QHBoxLayout;
    name_ = new QLineEdit(this);
    name_->setObjectName(QStringLiteral("EditName"));
    top->addWidget(name_, 1);
    // In grouped mode the name box is hidden and replaced by this note, but Show still fills it
    // and Read still reads it.
    if (s.grouped) {
        name_->hide();
        top->addWidget(new QLabel(tr("Only modified options are applied to the selected documents"), this), 1);
    }
    active_ = Check(this, "CheckBoxActive", tr("Active"), s.active);
    active_->setEnabled(expert);
    top->addWidget(active_);
    layout->addLayout(top);
    pages_ = new QTabWidget(this);
    layout->addWidget(pages_, 1);

    // Parameters.
    auto* params = new QWidget;
    auto* pl = new QFormLayout(params);
    address_ = new QLineEdit(params);
    address_->setObjectName(QStringLiteral("EditURL"));
    login_ = new QLineEdit(params);
    login_->setObjectName(QStringLiteral("EditLogin"));
    password_ = new QLineEdit(params);
    password_->setObjectName(QStringLiteral("EditPassword"));
    password_->setEchoMode(QLineEdit::Password);
    // For other kinds, and in grouped mode, the address, login and password boxes still exist but
    // are hidden. This lets Show, Read and the password slot use them without null checks.
    const bool has_address = s.kind == store::ElementKind::kAddress || s.kind == store::ElementKind::kAttached;
    if (has_address && !s.grouped) {
        pl->addRow(tr("URL"), address_);
        pl->addRow(tr("Login"), login_);
        pl->addRow(tr("Password"), password_);
    } else {
        address_->hide();
        login_->hide();
        password_->hide();
    }
    images_ = Check(params, "CheckBoxImages", tr("Download images"), s.images);
    cookies_ = Check(params, "CheckBoxCookies", tr("Manage cookies"), s.cookies);
    scripts_ = Check(params, "CheckBoxScripts", tr("Scripts"), s.scripts);
    java_ = Check(params, "CheckBoxJava", tr("Java"), s.java);
    activex_ = Check(params, "CheckBoxActiveX", tr("ActiveX"), s.activex);
    videos_ = Check(params, "CheckBoxVideos", tr("Videos"), s.videos);
    sounds_ = Check(params, "CheckBoxSounds", tr("Sounds"), s.sounds);
    popups_ = Check(params, "CheckBoxPopups", tr("Allow popup windows"), s.popups);
    auto_print_ = Check(params, "CheckBoxAutoPrint", tr("Print as soon as modified"), s.auto_print);
    auto_print_->setEnabled(expert);
    for (QCheckBox* b : {images_, cookies_, scripts_, java_, activex_, videos_, sounds_, popups_, auto_print_}) pl->addRow(b);
    // The download-related boxes hide together, while cookies and auto-print follow their own
    // flags below.
    if (!s.show_downloads) {
        for (QCheckBox* b : {images_, scripts_, java_, activex_, videos_, sounds_, popups_}) b->hide();
    }
    cookies_->setVisible(s.show_cookies);
    auto_print_->setVisible(s.show_auto_print);
    versions_ = new QSpinBox(params);
    versions_->setObjectName(QStringLiteral("EditVersions"));
    // The minimum -1 displays as the blank special text, so a value of -1 shows as an empty box.
    versions_->setRange(-1, 99);
    versions_->setSpecialValueText(QStringLiteral(" "));
    pl->addRow(tr("Number of old versions to be kept"), versions_);
    pages_->addTab(params, tr("Parameters"));

    // Refreshment.
    auto* refresh = new QWidget;
    auto* rl = new QVBoxLayout(refresh);
    frequency_ = new FrequencyEditor(s.frequency_unchanged, false, refresh);
    rl->addWidget(frequency_);
    // Attached elements reuse this box for only_if_par, with a different caption; Read writes it
    // back to the matching field.
    only_if_read_ = Check(refresh, "CheckBoxOnlyIfRead",
                          s.kind == store::ElementKind::kAttached ? tr("Only if page is modified") : tr("Only if read"),
                          s.kind == store::ElementKind::kAttached ? s.only_if_par : s.only_if_read);
    ignore_small_ = Check(refresh, "CheckBoxIgnoreSmall", tr("Ignore numerical changes"), s.ignore_small);
    ignore_small_->setEnabled(expert);
    ignore_small_->setVisible(s.show_ignore_small);
    rl->addWidget(only_if_read_);
    rl->addWidget(ignore_small_);
    auto* next = new QGroupBox(tr("Date of next verification"), refresh);
    auto* nl = new QVBoxLayout(next);
    next_unchanged_ = Radio(next, "RadioNextUnchanged", tr("Unchanged"));
    next_asap_ = Radio(next, "RadioNextAsap", tr("As soon as possible"));
    next_not_now_ = Radio(next, "RadioNextNotNow", tr("Not for the moment"));
    next_specified_ = Radio(next, "RadioNextSpecified", tr("Specified:"));
    next_date_ = new QDateTimeEdit(next);
    next_date_->setCalendarPopup(true);
    for (QWidget* w : std::initializer_list<QWidget*>{next_unchanged_, next_asap_, next_not_now_, next_specified_, next_date_}) {
        nl->addWidget(w);
    }
    // The next-date group shows only for addresses and attached elements, but its widgets always
    // exist because Show and Read use them.
    next->setVisible(s.kind == store::ElementKind::kAddress || s.kind == store::ElementKind::kAttached);
    // The pickers show with "Specified:" only, tinted while the date picked
    // is past.
    connect(next_specified_, &QRadioButton::toggled, this, [this](bool on) {
        if (on) {
            const double now = DateTimeFromTime(std::time(nullptr));
            // Choosing "Specified:" moves the picked date through SpecifiedDate, from the picker's
            // current value and the present time.
            next_date_->setDateTime(DateTimeOf(SpecifiedDate(DayCountOf(next_date_->dateTime()), now)));
        }
        next_date_->setVisible(on);
    });
    connect(next_date_, &QDateTimeEdit::dateTimeChanged, this, [this] { TintNextDate(); });
    // A new frequency gives a new next date, as the element would be
    // checked under it.
    connect(frequency_, &FrequencyEditor::Changed, this, [this] {
        // The frequency and the chosen next-date radio are written into the state first, because
        // FrequencyChanged computes from the state. ShowNextDate then displays the result.
        PropertiesState& st = model_.state();
        st.frequency_unchanged = frequency_->unchanged();
        if (!st.frequency_unchanged) st.frequency = frequency_->Get();
        st.next_date = next_unchanged_->isChecked()   ? NextDateChoice::kUnchanged
                       : next_asap_->isChecked()      ? NextDateChoice::kAsSoonAsPossible
                       : next_not_now_->isChecked()   ? NextDateChoice::kNotNow
                       : next_specified_->isChecked() ? NextDateChoice::kSpecified
                                                      : NextDateChoice::kNone;
        model_.FrequencyChanged(Now());
        ShowNextDate();
    });
    rl->addWidget(next);
    rl->addStretch();
    pages_->addTab(refresh, tr("Refreshment"));

    // Alarms.
    if (s.has_alarms) {
        // Alarm widgets exist only when has_alarms is set; otherwise their pointers stay null,
        // which Show and Read check through alarm_updated_.
        auto* alarms = new QWidget;
        auto* al = new QVBoxLayout(alarms);
        alarm_updated_ = Check(alarms, "CheckBoxAlarm", tr("Alarm if updated:"), s.alarm_updated);
        next_time_ = Radio(alarms, "RadioNextTime", tr("Next time"));
        every_time_ = Radio(alarms, "RadioEveryTime", tr("Every time"));
        auto* when = new QHBoxLayout;
        when->addWidget(alarm_updated_);
        when->addWidget(next_time_);
        when->addWidget(every_time_);
        al->addLayout(when);
        auto* words = new QHBoxLayout;
        changed_words_ = new QSpinBox(alarms);
        changed_words_->setObjectName(QStringLiteral("EditChangedWords"));
        // As with versions, -1 displays as a blank box.
        changed_words_->setRange(-1, 1000000);
        changed_words_->setSpecialValueText(QStringLiteral(" "));
        changed_words_->setEnabled(expert);
        words->addWidget(new QLabel(tr("Alarm if at least"), alarms));
        words->addWidget(changed_words_);
        words->addWidget(new QLabel(tr("words change"), alarms));
        al->addWidget(new QLabel(tr("Trigger alarm if enough new words"), alarms));
        al->addLayout(words);
        auto* lists = new QHBoxLayout;
        must_have_ = new QPlainTextEdit(alarms);
        must_have_->setObjectName(QStringLiteral("MemoMustHave"));
        must_miss_ = new QPlainTextEdit(alarms);
        must_miss_->setObjectName(QStringLiteral("MemoMustMiss"));
        maybe_ = new QPlainTextEdit(alarms);
        maybe_->setObjectName(QStringLiteral("MemoMaybe"));
        const std::pair<QPlainTextEdit*, QString> columns[] = {{must_have_, tr("Expressions that must be present")},
                                                              {must_miss_, tr("Expressions that must miss")},
                                                              {maybe_, tr("Expressions possibly present")}};
        for (const auto& [edit, caption] : columns) {
            auto* column = new QVBoxLayout;
            column->addWidget(new QLabel(caption, alarms));
            column->addWidget(edit);
            edit->setEnabled(expert);
            lists->addLayout(column);
        }
        al->addLayout(lists);
        auto* compare = new QHBoxLayout;
        compare_ = new QComboBox(alarms);
        compare_->setObjectName(QStringLiteral("ComboCompare"));
        // Indices 0, 1 and 2 stand for kMore, kExactly and kLess in both Show and Read; index -1
        // (no item) stands for kNone.
        compare_->addItems({tr("More than"), tr("Exactly"), tr("Less than")});
        count_ = new QSpinBox(alarms);
        count_->setObjectName(QStringLiteral("EditCount"));
        count_->setRange(0, 99);
        compare_->setEnabled(expert);
        count_->setEnabled(expert);
        compare->addWidget(compare_);
        compare->addWidget(count_);
        compare->addWidget(new QLabel(tr("times"), alarms));
        compare->addStretch();
        al->addLayout(compare);
        // "Next time" follows the box unless "Every time" is chosen; typing
        // an expression turns the alarm on.
        connect(alarm_updated_, &QCheckBox::clicked, this, [this](bool on) {
            // every_time is stored before SetAlarmUpdated, which works on the state. next_time
            // then shows whatever the model chose, and both radios are enabled only while the box
            // is on.
            model_.state().every_time = every_time_->isChecked();
            model_.SetAlarmUpdated(on);
            next_time_->setChecked(model_.state().next_time);
            next_time_->setEnabled(on);
            every_time_->setEnabled(on);
        });
        for (QPlainTextEdit* edit : {must_have_, must_miss_, maybe_}) {
            connect(edit, &QPlainTextEdit::textChanged, this, [this] {
                // showing_ keeps Show's own filling of the lists from switching the alarm on, and
                // an alarm already checked is left alone.
                if (showing_ || alarm_updated_->checkState() == Qt::Checked) return;
                alarm_updated_->setTristate(false);
                // click() goes through the same clicked slot as a user click, so the model and the
                // radios update too.
                alarm_updated_->click();
            });
        }
        alarm_if_error_ = Check(alarms, "CheckBoxAlarmIfError", tr("Alarm if inaccessible"), s.alarm_if_error);
        alarm_if_error_->setEnabled(expert);
        al->addWidget(alarm_if_error_);
        pages_->addTab(alarms, tr("Alarms"));
    }

    // Capture.
    if (s.has_capture) {
        auto* capture = new QWidget;
        auto* cl = new QVBoxLayout(capture);
        auto* depth = new QGroupBox(tr("Depth of capture"), capture);
        auto* dl = new QHBoxLayout(depth);
        depth_page_ = Radio(depth, "RadioPageOnly", tr("This page only"));
        depth_links_ = Radio(depth, "RadioLinks", tr("All the links in this page"));
        depth_site_ = Radio(depth, "RadioWholeSite", tr("The whole site"));
        depth_custom_ = Radio(depth, "RadioCustomized", tr("Customized"));
        depth_ = new QSpinBox(depth);
        depth_->setObjectName(QStringLiteral("EditDepth"));
        depth_->setRange(0, 99);
        for (QWidget* w : std::initializer_list<QWidget*>{depth_page_, depth_links_, depth_site_, depth_custom_, depth_}) dl->addWidget(w);
        cl->addWidget(depth);
        auto* domains = new QGroupBox(tr("Domains"), capture);
        auto* ol = new QFormLayout(domains);
        stay_folder_ = Radio(domains, "RadioStayFolder", tr("Stay in the folder"));
        stay_site_ = Radio(domains, "RadioStaySite", tr("Stay on the site"));
        all_links_ = Radio(domains, "RadioAllLinks", tr("Follow all links"));
        advanced_ = Radio(domains, "RadioAdvanced", tr("Advanced >>"));
        for (QRadioButton* r : {stay_folder_, stay_site_, all_links_, advanced_}) ol->addRow(r);
        include_ = new QLineEdit(domains);
        include_->setObjectName(QStringLiteral("EditInclude"));
        exclude_ = new QLineEdit(domains);
        exclude_->setObjectName(QStringLiteral("EditExclude"));
        ol->addRow(tr("Links to follow contain"), include_);
        ol->addRow(tr("Links to exclude contain"), exclude_);
        include_->setReadOnly(true);
        exclude_->setReadOnly(true);
        connect(advanced_, &QRadioButton::clicked, this, [this] {
            // A temporary DomainLists is built from the two read-only boxes. In grouped mode, each
            // side the state marks as differing also goes through Merge before the dialog opens.
            DomainLists lists;
            lists.Load(S(include_->text()), S(exclude_->text()));
            if (model_.state().grouped) {
                if (model_.state().include_differs) lists.Merge("\x01", S(exclude_->text()));
                if (model_.state().exclude_differs) lists.Merge(S(include_->text()), "\x01");
            }
            DomainsDialog dialog(lists, this);
            // On cancel the local lists are discarded and both boxes keep their text.
            if (dialog.exec() != QDialog::Accepted) return;
            include_->setText(Q(lists.Text(true)));
            exclude_->setText(Q(lists.Text(false)));
            // Nothing to follow or exclude: every link is followed.
            if (!model_.state().grouped && lists.list(true).empty() && lists.list(false).empty()) all_links_->setChecked(true);
        });
        cl->addWidget(domains);
        const std::pair<QRadioButton*, DomainChoice> fixed[] = {
            {stay_folder_, DomainChoice::kFolder}, {stay_site_, DomainChoice::kSite}, {all_links_, DomainChoice::kAll}};
        for (const auto& [radio, choice] : fixed) {
            connect(radio, &QRadioButton::clicked, this, [this, choice] {
                // In grouped mode the fixed choices leave the domain texts as they are; otherwise
                // they take the model's texts for that choice.
                if (model_.state().grouped) return;
                const DomainTexts texts = model_.DomainsFor(choice);
                include_->setText(Q(texts.include));
                exclude_->setText(Q(texts.exclude));
            });
        }
        auto* types = new QGroupBox(tr("File types"), capture);
        auto* tl = new QHBoxLayout(types);
        mask_exclude_ = Radio(types, "RadioExclude", tr("Exclude"));
        mask_include_ = Radio(types, "RadioOnlyInclude", tr("Only include"));
        masks_ = new QLineEdit(types);
        masks_->setObjectName(QStringLiteral("EditMasks"));
        auto* tv = new QVBoxLayout;
        auto* modes = new QHBoxLayout;
        modes->addWidget(mask_exclude_);
        modes->addWidget(mask_include_);
        modes->addStretch();
        tv->addLayout(modes);
        auto* boxes = new QHBoxLayout;
        const std::tuple<const char*, QString, const char*> presets[] = {
            {"CheckBoxTypeVideo", tr("Video"), kVideoMasks},     {"CheckBoxTypeSounds", tr("Sounds"), kSoundMasks},
            {"CheckBoxTypeImages", tr("Images"), kImageMasks},   {"CheckBoxTypeArchives", tr("Archives"), kArchiveMasks},
            {"CheckBoxTypePrograms", tr("Programs"), kExeMasks}, {"CheckBoxTypePages", tr("Html and texts"), kPageMasks}};
        for (const auto& [name, caption, preset] : presets) {
            auto* box = new QCheckBox(caption, types);
            box->setObjectName(QString::fromLatin1(name));
            boxes->addWidget(box);
            // types_ pairs each box with its preset. masks_ holds the actual mask text: box clicks
            // add or remove a preset in it, and its textChanged slot sets every box again from the
            // text.
            types_.emplace_back(box, preset);
            const char* group = preset;
            connect(box, &QCheckBox::clicked, this, [this, group](bool on) {
                const std::string text = S(masks_->text());
                masks_->setText(Q(on ? AddMaskGroup(group, text) : RemoveMaskGroup(group, text)));
            });
        }
        tv->addLayout(boxes);
        tv->addWidget(masks_);
        tl->addLayout(tv, 1);
        cl->addWidget(types);
        // Editing the masks sets each box to whether its preset is there.
        connect(masks_, &QLineEdit::textChanged, this, [this](const QString& text) {
            // setChecked emits toggled but not clicked, so resetting the boxes does not edit
            // masks_ again.
            for (const auto& [box, preset] : types_) box->setChecked(HasMaskGroup(preset, S(text)));
            masks_->setToolTip(text);
        });
        connect(mask_include_, &QRadioButton::clicked, this, [this] {
            for (const auto& [box, preset] : types_) {
                // Choosing "Only include" clicks the pages preset on if it is off, which adds it
                // to masks_ through the box's slot. The warning that follows is shown under the
                // "OnOnlyTypeClick" key, and its answer is not used.
                if (preset == kPageMasks && !box->isChecked()) box->click();
            }
            Confirm(model_.store(), "OnOnlyTypeClick",
                    tr("Warning, if this box is checked,\nsome file addresses which do not end the same as the specified "
                       "extensions\nwill not be automatically downloaded."),
                    false, this);
        });
        connect(mask_exclude_, &QRadioButton::clicked, this, [this] {
            for (const auto& [box, preset] : types_) {
                // Choosing "Exclude" clicks the pages preset off if it is on, which removes it
                // from masks_.
                if (preset == kPageMasks && box->isChecked()) box->click();
            }
        });
        inherit_ = Check(capture, "CheckBoxInherit", tr("Documents created in this one inherit its parameters"),
                         s.children_inherit);
        inherit_->setEnabled(expert);
        cl->addWidget(inherit_);
        cl->addStretch();
        auto groups = [this, domains, types] {
            // Domains and file types are enabled only when the depth is above 0. Example: depth 0
            // disables both groups.
            const bool on = depth_->value() > 0;
            domains->setEnabled(on);
            types->setEnabled(on);
            // The fixed choices set the depth themselves.
            depth_->setEnabled(depth_custom_->isChecked());
        };
        // Kept so that Show can run it after filling the widgets; it stays empty when there is no
        // Capture tab, hence Show's test.
        update_groups_ = groups;
        connect(depth_, &QSpinBox::valueChanged, this, [this, groups](int value) {
            // A typed depth lets the model pick the matching depth choice, whose radio is then
            // checked.
            model_.SetDepth(value);
            const DepthChoice c = model_.state().depth_choice;
            depth_page_->setChecked(c == DepthChoice::kPageOnly);
            depth_links_->setChecked(c == DepthChoice::kLinks);
            depth_site_->setChecked(c == DepthChoice::kWholeSite);
            depth_custom_->setChecked(c == DepthChoice::kCustom);
            groups();
        });
        const std::pair<QRadioButton*, DepthChoice> choices[] = {{depth_page_, DepthChoice::kPageOnly},
                                                                 {depth_links_, DepthChoice::kLinks},
                                                                 {depth_site_, DepthChoice::kWholeSite},
                                                                 {depth_custom_, DepthChoice::kCustom}};
        for (const auto& [radio, choice] : choices) {
            connect(radio, &QRadioButton::clicked, this, [this, choice, groups] {
                model_.ChooseDepth(choice);
                // Signals are blocked so that showing the model's depth does not re-enter the
                // valueChanged slot and SetDepth. A negative depth shows as 0.
                depth_->blockSignals(true);
                depth_->setValue(std::max(0, model_.state().depth));
                depth_->blockSignals(false);
                const DomainChoice d = model_.state().domain;
                stay_folder_->setChecked(d == DomainChoice::kFolder);
                stay_site_->setChecked(d == DomainChoice::kSite);
                // Only the folder and site choices refill the domain texts; other choices, and
                // grouped mode, leave the boxes as they are.
                if (!model_.state().grouped && (d == DomainChoice::kFolder || d == DomainChoice::kSite)) {
                    const DomainTexts texts = model_.DomainsFor(d);
                    include_->setText(Q(texts.include));
                    exclude_->setText(Q(texts.exclude));
                }
                groups();
            });
        }
        pages_->addTab(capture, tr("Capture"));
    }

    // Notes.
    if (s.has_notes) {
        auto* notes = new QWidget;
        auto* nl2 = new QVBoxLayout(notes);
        notes_ = new QPlainTextEdit(notes);
        notes_->setObjectName(QStringLiteral("MemoNotes"));
        auto* clear = new QPushButton(tr("Clear"), notes);
        connect(clear, &QPushButton::clicked, notes_, &QPlainTextEdit::clear);
        nl2->addWidget(notes_);
        nl2->addWidget(clear);
        // In grouped mode the notes stay hidden until "Edit the notes..." is pressed, which sets
        // notes_apply in the state.
        if (s.grouped) {
            notes_->hide();
            clear->hide();
            auto* edit = new QPushButton(tr("Edit the notes of all the selected elements"), notes);
            edit->setObjectName(QStringLiteral("ButtonEditNotes"));
            nl2->addWidget(new QLabel(tr("Be careful, this will erase any particular note\nyou could have entered before."), notes));
            nl2->addWidget(edit);
            connect(edit, &QPushButton::clicked, this, [this, clear, edit] {
                model_.state().notes_apply = true;
                notes_->show();
                clear->show();
                edit->hide();
            });
        }
        pages_->addTab(notes, tr("Notes"));
    }

    auto* bottom = new QHBoxLayout;
    analyze_ = new QCheckBox(s.grouped ? Q(Msg("@AnalyzeSelections")) : Q(Msg("@AnalyzeSelection")), this);
    analyze_->setObjectName(QStringLiteral("CheckBoxAnalyze"));
    // Analyze starts checked for a single element and unchecked for a group. In grouped mode
    // "Apply to contents" starts checked and cannot be changed.
    analyze_->setChecked(!s.grouped);
    analyze_->setEnabled(expert);
    apply_contents_ = new QCheckBox(tr("Apply to contents"), this);
    apply_contents_->setObjectName(QStringLiteral("CheckBoxApplyContents"));
    apply_contents_->setChecked(s.grouped);
    apply_contents_->setEnabled(!s.grouped);
    connect(apply_contents_, &QCheckBox::clicked, this, [this](bool on) {
        if (!on) return;
        // The answer is not used; the box stays checked either way.
        Confirm(model_.store(), "OnApplyToContent",
                tr("Apply all the element's properties to all its contents.\n\nTo change only particular parameters of a "
                   "group of documents\nwithout modifying the others, use grouped properties."),
                false, this);
    });
    connect(password_, &QLineEdit::editingFinished, this, [this] {
        // The warning comes only for a non-empty password typed since the last check. Clearing the
        // modified flag keeps it from repeating on the next focus change, and declining clears
        // both login and password.
        if (!password_->isModified() || password_->text().isEmpty()) return;
        password_->setModified(false);
        if (!Confirm(model_.store(), "OnAlertSitePassword", Q(Msg("@AlertSitePassword")), true, this)) {
            login_->clear();
            password_->clear();
            login_->setFocus();
        }
    });
    bottom->addWidget(apply_contents_);
    bottom->addWidget(analyze_);
    bottom->addStretch();
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, this);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("Ok"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    bottom->addWidget(buttons);
    layout->addLayout(bottom);
    // The help topic follows the current tab's caption; Parameters, Alarms and Notes all fall to
    // the parameters topic.
    help::InstallHelp(this, [this] {
        const QString page = pages_->tabText(pages_->currentIndex());
        return page == tr("Refreshment") ? help::kOptionsRefreshment
               : page == tr("Capture")   ? help::kOptionsCapture
                                         : help::kOptionsParameters;
    });
}

void ElementPropertiesDialog::TintNextDate() {
    const int red = PastDateRed(DayCountOf(next_date_->dateTime()), DateTimeFromTime(std::time(nullptr)));
    // A negative answer from PastDateRed removes the tint; otherwise the answer becomes the red
    // part of a background with full green and blue.
    next_date_->setStyleSheet(red < 0 ? QString()
                                      : QStringLiteral("QDateTimeEdit { background: rgb(%1, 255, 255); }").arg(red));
}

void ElementPropertiesDialog::ShowNextDate() {
    const PropertiesState& s = model_.state();
    next_unchanged_->setChecked(s.next_date == NextDateChoice::kUnchanged);
    next_asap_->setChecked(s.next_date == NextDateChoice::kAsSoonAsPossible);
    next_not_now_->setChecked(s.next_date == NextDateChoice::kNotNow);
    next_specified_->setChecked(s.next_date == NextDateChoice::kSpecified);
    if (s.next_date == NextDateChoice::kNone) {
        // No choice at all: a radio group keeps one checked unless told.
        for (QRadioButton* r : {next_unchanged_, next_asap_, next_not_now_, next_specified_}) {
            r->setAutoExclusive(false);
            r->setChecked(false);
            r->setAutoExclusive(true);
        }
    }
    // The picker shows the specified date when the state holds a positive one, otherwise the
    // present time.
    next_date_->setDateTime(DateTimeOf(s.specified > 0 ? s.specified : DateTimeFromTime(std::time(nullptr))));
    next_date_->setVisible(next_specified_->isChecked());
    TintNextDate();
}

void ElementPropertiesDialog::Show() {
    const PropertiesState& s = model_.state();
    // showing_ stays set while the widgets are filled, so the expression lists' slots ignore these
    // changes.
    showing_ = true;
    name_->setText(Q(s.name));
    address_->setText(Q(s.address));
    // A new address starts from the address the clipboard holds, if any.
    if (s.address.empty() && !address_->isHidden() && !s.grouped) {
        // The box gets whatever ClipboardAddress answers for the clipboard text.
        address_->setText(Q(ClipboardAddress(S(QGuiApplication::clipboard()->text()))));
    }
    login_->setText(Q(s.login));
    password_->setText(Q(s.password));
    versions_->setValue(s.versions);
    frequency_->Set(s.frequency, s.frequency_unchanged);
    ShowNextDate();
    if (alarm_updated_ != nullptr) {
        next_time_->setChecked(s.next_time);
        every_time_->setChecked(s.every_time);
        next_time_->setEnabled(s.alarm_updated != Tri::kOff);
        every_time_->setEnabled(s.alarm_updated != Tri::kOff);
        changed_words_->setValue(s.changed_words);
        must_have_->setPlainText(Lines(s.lists.must_have));
        must_miss_->setPlainText(Lines(s.lists.must_miss));
        maybe_->setPlainText(Lines(s.lists.maybe));
        compare_->setCurrentIndex(s.compare == CompareChoice::kExactly ? 1
                                  : s.compare == CompareChoice::kLess  ? 2
                                  : s.compare == CompareChoice::kNone  ? -1
                                                                       : 0);
        count_->setValue(s.count);
    }
    if (depth_ != nullptr) {
        // Setting the depth here can emit valueChanged, which runs SetDepth in the model; the
        // radios are then set from the state.
        depth_->setValue(std::max(0, s.depth));
        depth_page_->setChecked(s.depth_choice == DepthChoice::kPageOnly);
        depth_links_->setChecked(s.depth_choice == DepthChoice::kLinks);
        depth_site_->setChecked(s.depth_choice == DepthChoice::kWholeSite);
        depth_custom_->setChecked(s.depth_choice == DepthChoice::kCustom);
        stay_folder_->setChecked(s.domain == DomainChoice::kFolder);
        stay_site_->setChecked(s.domain == DomainChoice::kSite);
        all_links_->setChecked(s.domain == DomainChoice::kAll);
        advanced_->setChecked(s.domain == DomainChoice::kAdvanced);
        include_->setText(Q(s.include_domains));
        exclude_->setText(Q(s.exclude_domains));
        mask_exclude_->setChecked(s.mask_mode == MaskMode::kExclude);
        mask_include_->setChecked(s.mask_mode == MaskMode::kInclude);
        masks_->setText(Q(s.masks));
    }
    if (notes_ != nullptr) notes_->setPlainText(Q(s.notes));
    // The group enabling runs last, so it sees the depth and depth choice just filled.
    if (update_groups_) update_groups_();
    showing_ = false;
}

void ElementPropertiesDialog::Read() {
    PropertiesState& s = model_.state();
    // Hidden widgets are read too, which is why they are always created.
    s.name = S(name_->text());
    s.address = S(address_->text());
    s.login = S(login_->text());
    s.password = S(password_->text());
    s.active = TriOf(active_);
    s.images = TriOf(images_);
    s.cookies = TriOf(cookies_);
    s.scripts = TriOf(scripts_);
    s.java = TriOf(java_);
    s.activex = TriOf(activex_);
    s.videos = TriOf(videos_);
    s.sounds = TriOf(sounds_);
    s.popups = TriOf(popups_);
    s.auto_print = TriOf(auto_print_);
    s.versions = versions_->value();
    s.frequency_unchanged = frequency_->unchanged();
    if (!s.frequency_unchanged) s.frequency = frequency_->Get();
    if (s.kind == store::ElementKind::kAttached) {
        s.only_if_par = TriOf(only_if_read_);
    } else {
        s.only_if_read = TriOf(only_if_read_);
    }
    s.ignore_small = TriOf(ignore_small_);
    s.next_date = next_unchanged_->isChecked()   ? NextDateChoice::kUnchanged
                  : next_asap_->isChecked()      ? NextDateChoice::kAsSoonAsPossible
                  : next_not_now_->isChecked()   ? NextDateChoice::kNotNow
                  : next_specified_->isChecked() ? NextDateChoice::kSpecified
                                                 : NextDateChoice::kNone;
    if (s.next_date == NextDateChoice::kSpecified) {
        // Any other choice keeps the previous specified date in the state.
        s.specified = DayCountOf(next_date_->dateTime());
    }
    if (alarm_updated_ != nullptr) {
        s.alarm_updated = TriOf(alarm_updated_);
        s.next_time = next_time_->isChecked();
        s.every_time = every_time_->isChecked();
        s.changed_words = changed_words_->value();
        s.lists.must_have = ListOf(must_have_);
        s.lists.must_miss = ListOf(must_miss_);
        s.lists.maybe = ListOf(maybe_);
        const int c = compare_->currentIndex();
        s.compare = c == 1 ? CompareChoice::kExactly : c == 2 ? CompareChoice::kLess : c == 0 ? CompareChoice::kMore : CompareChoice::kNone;
        s.count = count_->value();
        s.alarm_if_error = TriOf(alarm_if_error_);
    }
    if (depth_ != nullptr) {
        s.domain = stay_folder_->isChecked() ? DomainChoice::kFolder
                   : stay_site_->isChecked() ? DomainChoice::kSite
                   : all_links_->isChecked() ? DomainChoice::kAll
                   : advanced_->isChecked()  ? DomainChoice::kAdvanced
                                             : DomainChoice::kNone;
        s.include_domains = S(include_->text().trimmed());
        s.exclude_domains = S(exclude_->text().trimmed());
        s.mask_mode = mask_include_->isChecked()   ? MaskMode::kInclude
                      : mask_exclude_->isChecked() ? MaskMode::kExclude
                                                   : MaskMode::kNone;
        // Each checked preset goes to the end, in preset order.
        std::string masks = S(masks_->text());
        for (const auto& [box, preset] : types_) {
            // Each checked preset is removed and then appended, so checked presets end up at the
            // end of the masks, in preset order.
            if (box->isChecked()) masks = AddMaskGroup(preset, RemoveMaskGroup(preset, masks));
        }
        s.masks = masks;
        s.children_inherit = TriOf(inherit_);
    }
    if (notes_ != nullptr) s.notes = S(notes_->toPlainText());
}

OkCheck ElementPropertiesDialog::Accept() {
    // The state must be read before PrepareOk checks it, and it is shown again afterwards because
    // PrepareOk may change it.
    Read();
    const OkCheck check = model_.PrepareOk();
    Show();
    return check;
}

size_t ElementPropertiesDialog::StoreAll(const std::vector<std::pair<store::TableId, uint32_t>>& targets) {
    // Counts the targets whose Store call answers ok; a failure does not stop the loop.
    size_t stored = 0;
    for (const auto& [table, recno] : targets) {
        if (model_.Store(table, recno).ok()) ++stored;
    }
    return stored;
}

bool ElementPropertiesDialog::analyze() const { return analyze_->isChecked(); }
bool ElementPropertiesDialog::apply_to_contents() const { return apply_contents_->isChecked(); }

}  // namespace quillop::options
