/*
 * Builds the search dialog and keeps its scope up to date. The constructor lays out the widgets,
 * fills the query box from the saved history and restores the Count and Advanced settings.
 * Checking a scope radio button or an age checkbox runs ScopeChanged at once; a spin box edit runs
 * it after a pause. ScopeChanged fetches the records and, when an age limit is on, hands them to
 * an AgeFilter that a zero-interval timer advances one slice at a time while the caption shows the
 * running count. After the dialog is accepted, the caller reads options() and TakeRecords();
 * done() saves the history and settings however the dialog closes.
 */
#include "search/ui/search_dialog.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "base/clock.h"
#include "help/help_topics.h"
#include "store/ini_file.h"
#include "store/store.h"
#include "language/texts.h"
#include "ui/qt_text.h"

namespace quillop::search {

using ui::Q;

using language::Msg;
using store::IniFile;

namespace {
// Section of the settings file that holds the "Count" and "Advanced" flags.
constexpr const char* kSection = "Search";
}  // namespace

SearchDialog::SearchDialog(store::Store& store, bool expert, bool root_selected, std::vector<uint32_t> found,
                           ScopeReader scope_of, QWidget* parent)
    : QDialog(parent), store_(store), scope_of_(std::move(scope_of)), found_(std::move(found)) {
    setObjectName(QStringLiteral("TFormRecherche"));
    // The history comes from the settings file and fills the query box in its stored order.
    history_.Load(store_.settings_file());
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("<b>%1</b><br>%2").arg(tr("Search"), tr("Use +, -, * and ? operators")),
                                 this));
    query_ = new QComboBox(this);
    query_->setObjectName(QStringLiteral("ComboBoxRecherche"));
    query_->setEditable(true);
    // Pressing Enter adds nothing to the list; a query enters the history only through accept().
    query_->setInsertPolicy(QComboBox::NoInsert);
    query_->setMinimumWidth(380);
    for (const std::string& q : history_.entries()) query_->addItem(Q(q));
    // Index -1 leaves the edit field empty instead of showing the first history entry.
    query_->setCurrentIndex(-1);
    query_->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* remove = new QAction(tr("Remove from history"), query_);
    auto* clear = new QAction(tr("Clear history"), query_);
    query_->addAction(remove);
    query_->addAction(clear);
    // Removes whatever text is current from the history and, if it is also a listed item, from the
    // list; findText gives -1 for typed text that is not listed.
    connect(remove, &QAction::triggered, this, [this] {
        const QString text = query_->currentText();
        history_.Remove(text.toStdString());
        const int at = query_->findText(text);
        if (at >= 0) query_->removeItem(at);
        query_->setEditText(QString());
    });
    // The typed query is read before clearing and then put back, so only the items go.
    connect(clear, &QAction::triggered, this, [this] {
        history_.Clear();
        const QString text = query_->currentText();
        query_->clear();
        query_->setEditText(text);
    });
    layout->addWidget(query_);

    // The advanced panel.
    advanced_ = new QGroupBox(this);
    auto* al = new QGridLayout(advanced_);
    text_ = new QRadioButton(tr("Normal search"), advanced_);
    text_->setObjectName(QStringLiteral("RadioNormal"));
    code_ = new QRadioButton(tr("Search in the code"), advanced_);
    code_->setObjectName(QStringLiteral("RadioCode"));
    auto* modes = new QButtonGroup(this);
    modes->addButton(text_);
    modes->addButton(code_);
    text_->setChecked(true);
    // Outside expert mode neither button can be changed, so the mode stays text.
    text_->setEnabled(expert);
    code_->setEnabled(expert);
    al->addWidget(text_, 0, 0);
    al->addWidget(code_, 0, 1);
    auto* in = new QGroupBox(tr("In"), advanced_);
    auto* il = new QHBoxLayout(in);
    const char* const kParts[] = {"Pages", "Notes", "Titles", "Addresses"};
    const QString part_names[] = {tr("Pages"), tr("Notes"), tr("Titles"), tr("Addresses")};
    // The index order here (pages, notes, titles, addresses) is the order part() and options()
    // rely on.
    for (int i = 0; i < 4; ++i) {
        parts_[i] = new QCheckBox(part_names[i], in);
        parts_[i]->setObjectName(QStringLiteral("CheckBox") + QLatin1String(kParts[i]));
        parts_[i]->setChecked(true);
        il->addWidget(parts_[i]);
    }
    al->addWidget(in, 1, 0, 1, 2);
    auto* where = new QGroupBox(tr("Where"), advanced_);
    auto* wl = new QGridLayout(where);
    const QString scope_names[] = {tr("In the elements already found"), tr("In the selected elements at depth"),
                                   tr("In the sites of the selected elements"), tr("In all open agents"),
                                   tr("In all agents")};
    auto* scopes = new QButtonGroup(this);
    // Index i is the SearchScope value, so scope_names must follow the enum's order. toggled fires
    // for both the button turned off and the one turned on; only the one turned on runs
    // ScopeChanged.
    for (int i = 0; i < 5; ++i) {
        scopes_[i] = new QRadioButton(scope_names[i], where);
        scopes_[i]->setObjectName(QStringLiteral("RadioScope%1").arg(i));
        scopes->addButton(scopes_[i]);
        wl->addWidget(scopes_[i], i, 0);
        connect(scopes_[i], &QRadioButton::toggled, this, [this](bool on) {
            if (on) ScopeChanged();
        });
    }
    depth_ = new QSpinBox(where);
    depth_->setObjectName(QStringLiteral("EditDepth"));
    depth_->setRange(0, 99);
    // The default is set before the valueChanged connection below, so it starts no timer.
    depth_->setValue(99);
    wl->addWidget(depth_, 1, 1);
    // "Already found" is offered only when the Results panel lists something.
    scopes_[0]->setEnabled(!found_.empty());
    al->addWidget(where, 2, 0, 1, 2);
    auto* age = new QGroupBox(tr("Files modified"), advanced_);
    auto* gl = new QGridLayout(age);
    max_ = new QCheckBox(tr("Maximum"), age);
    max_->setObjectName(QStringLiteral("CheckBoxMaximum"));
    min_ = new QCheckBox(tr("Minimum"), age);
    min_->setObjectName(QStringLiteral("CheckBoxMinimum"));
    max_days_ = new QSpinBox(age);
    max_days_->setObjectName(QStringLiteral("EditMaximum"));
    min_days_ = new QSpinBox(age);
    min_days_->setObjectName(QStringLiteral("EditMinimum"));
    // Both limits run from 1 to 9999 days; a limit whose checkbox is off reaches the filter and
    // the options as 0.
    for (QSpinBox* s : {max_days_, min_days_}) {
        s->setRange(1, 9999);
        s->setSuffix(tr(" days"));
    }
    max_days_->setValue(365);
    min_days_->setValue(1);
    gl->addWidget(max_, 0, 0);
    gl->addWidget(max_days_, 0, 1);
    gl->addWidget(new QLabel(tr("ago at most"), age), 0, 2);
    gl->addWidget(min_, 1, 0);
    gl->addWidget(min_days_, 1, 1);
    gl->addWidget(new QLabel(tr("ago at least"), age), 1, 2);
    al->addWidget(age, 3, 0, 1, 2);
    layout->addWidget(advanced_);
    count_ = new QCheckBox(tr("Count the number of times each word occurs"), this);
    count_->setObjectName(QStringLiteral("CheckBoxCount"));
    count_->setChecked(store_.settings_file().GetBool(kSection, "Count", true));
    layout->addWidget(count_);

    auto* buttons = new QDialogButtonBox(this);
    advanced_button_ = buttons->addButton(tr("Advanced"), QDialogButtonBox::ActionRole);
    advanced_button_->setObjectName(QStringLiteral("ButtonAdvanced"));
    search_ = buttons->addButton(tr("Search"), QDialogButtonBox::AcceptRole);
    search_->setObjectName(QStringLiteral("ButtonChercher"));
    search_->setDefault(true);
    buttons->addButton(QDialogButtonBox::Cancel);
    buttons->addButton(QDialogButtonBox::Help);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(advanced_button_, &QPushButton::clicked, this, [this] { ShowAdvanced(advanced_->isHidden()); });
    layout->addWidget(buttons);
    help::InstallHelp(this, [] { return help::kSearch; });

    // The age filter runs in slices while the event loop is idle; a number
    // typed takes effect once the typing pauses.
    filter_timer_.setInterval(0);
    // Interval 0: each time the event loop is idle, FilterStep advances the filter by one slice.
    connect(&filter_timer_, &QTimer::timeout, this, &SearchDialog::FilterStep);
    numbers_timer_.setSingleShot(true);
    numbers_timer_.setInterval(1500);
    // Each spin box change restarts the timer, so the scope is recomputed only 1.5 s after the
    // last change. ScopeChanged stops the timer itself, so a checkbox toggle during the wait
    // cancels the pending run.
    connect(&numbers_timer_, &QTimer::timeout, this, &SearchDialog::ScopeChanged);
    for (QSpinBox* s : {depth_, min_days_, max_days_}) {
        connect(s, &QSpinBox::valueChanged, this, [this] { numbers_timer_.start(); });
    }
    for (QCheckBox* c : {min_, max_}) connect(c, &QCheckBox::toggled, this, &SearchDialog::ScopeChanged);

    ShowAdvanced(store_.settings_file().GetBool(kSection, "Advanced", false));
    (root_selected ? scopes_[4] : scopes_[1])->setChecked(true);
    query_->setFocus();
}

SearchDialog::~SearchDialog() = default;

// Casts the enum to an index, so it relies on the enum order matching scopes_.
QRadioButton* SearchDialog::scope(SearchScope s) const { return scopes_[static_cast<int>(s)]; }

void SearchDialog::ShowAdvanced(bool on) {
    advanced_->setVisible(on);
    advanced_button_->setText(on ? tr("Simple") : tr("Advanced"));
    // Resizes the dialog to fit after the advanced group is shown or hidden.
    adjustSize();
}

void SearchDialog::ScopeChanged() {
    numbers_timer_.stop();
    // kSelected is used only if no button is checked; the button group keeps at most one checked.
    SearchScope chosen = SearchScope::kSelected;
    for (int i = 0; i < 5; ++i) {
        if (scopes_[i]->isChecked()) chosen = static_cast<SearchScope>(i);
    }
    // "Already found" copies the dialog's own list; every other scope asks the caller, with the
    // depth spin box read even when it is not used.
    records_ = chosen == SearchScope::kFound ? found_ : scope_of_(chosen, depth_->value());
    // Any filter still running is dropped before a new one is built.
    filter_.reset();
    filter_timer_.stop();
    if (min_->isChecked() || max_->isChecked()) {
        // The records move into the filter. With only Minimum checked at 1 day, the call gets (1,
        // 0).
        filter_ = std::make_unique<AgeFilter>(store_, std::move(records_), min_->isChecked() ? min_days_->value() : 0,
                                              max_->isChecked() ? max_days_->value() : 0, Now());
        // Clearing the moved-from vector leaves records_ empty while the filter holds the list.
        records_.clear();
        filter_timer_.start();
    }
    ShowCaption();
}

void SearchDialog::FilterStep() {
    if (!filter_) return;
    // Step returns true once the filter is done. Its result then becomes records_, and the timer
    // stops so FilterStep no longer runs.
    if (filter_->Step()) {
        filter_timer_.stop();
        records_ = filter_->Take();
        filter_.reset();
    }
    ShowCaption();
}

void SearchDialog::ShowCaption() {
    // With no filter and 3 records, the title is the program name, two spaces, "3" and the plural
    // message. While filtering with 2 kept so far, it reads " <2" plus the plural message. Only n
    // == 1 takes the singular.
    const size_t n = filter_ ? filter_->list().size() : records_.size();
    setWindowTitle(QStringLiteral("Quillop%1%2 %3")
                       .arg(filter_ ? QStringLiteral(" <") : QStringLiteral("  "))
                       .arg(n)
                       .arg(Q(Msg(n == 1 ? "@Element" : "@Elements"))));
}

SearchOptions SearchDialog::options() const {
    SearchOptions o;
    // The query is trimmed here, but the history stores the text untrimmed.
    o.query = query_->currentText().trimmed().toStdString();
    o.mode = code_->isChecked() ? SearchMode::kCode : SearchMode::kText;
    o.pages = parts_[0]->isChecked();
    o.notes = parts_[1]->isChecked();
    o.titles = parts_[2]->isChecked();
    o.addresses = parts_[3]->isChecked();
    o.count = count_->isChecked();
    o.min_age_days = min_->isChecked() ? min_days_->value() : 0;
    o.max_age_days = max_->isChecked() ? max_days_->value() : 0;
    return o;
}

// If a number was typed less than 1.5 s ago, its scope is computed first. Any filter still running
// is then finished in one go, so the list matches the widgets as they stand.
std::vector<uint32_t> SearchDialog::TakeRecords() {
    if (numbers_timer_.isActive()) ScopeChanged();
    if (filter_) {
        filter_->Finish();
        records_ = filter_->Take();
        filter_.reset();
        filter_timer_.stop();
    }
    return std::move(records_);
}

void SearchDialog::accept() {
    // An empty query starts nothing.
    if (query_->currentText().trimmed().isEmpty()) {
        query_->setFocus();
        return;
    }
    // Only a non-empty query that is accepted updates the history.
    history_.Use(query_->currentText().toStdString());
    QDialog::accept();
}

// QDialog sends both accept and reject through done, so the history, Count and Advanced are saved
// even on Cancel.
void SearchDialog::done(int result) {
    IniFile& ini = store_.settings_file();
    history_.Save(ini);
    ini.SetBool(kSection, "Count", count_->isChecked());
    ini.SetBool(kSection, "Advanced", !advanced_->isHidden());
    store_.SaveSettings();
    QDialog::done(result);
}

}  // namespace quillop::search
