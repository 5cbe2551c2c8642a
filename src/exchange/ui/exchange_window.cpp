/*
 * Builds the two-page backup window, fills it from the stored export settings, and runs the action
 * of the page shown. The constructor creates the widgets and loads the settings file, then Show
 * sets the widgets from it. Read turns the widgets back into settings, and only accept (Ok) writes
 * them out; Cancel keeps the old ones. The action button calls Run, which dispatches on the page
 * index to DoExport or DoImport. Each of those disables the button, runs under a progress window
 * and reports in the outcome label. ReadArchive refills the Import page whenever the load path
 * names an existing file.
 */
#include "exchange/ui/exchange_window.h"

#include <QApplication>
#include <QButtonGroup>
#include <QDir>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include "application/application.h"
#include "help/help_topics.h"
#include "application/user_interface.h"
#include "base/status.h"
#include "store/ini_file.h"
#include "store/store.h"
#include "language/texts.h"
#include "ui/progress_window.h"
#include "ui/qt_text.h"

namespace quillop::exchange {

using ui::Q;

using application::UserInterface;

using application::Application;

using language::Format;
using language::Msg;

namespace {
// Converts with toStdString, which gives UTF-8.
std::string S(const QString& s) { return s.toStdString(); }
QString ZipFilter() { return QObject::tr("Qlz files (*.qlz)"); }
// Item data role that holds an agent's code next to its displayed name; the code is what the
// import receives.
constexpr int kCodeRole = Qt::UserRole + 1;
}  // namespace

ExchangeWindow::ExchangeWindow(Application& app, UserInterface& ui, std::vector<uint32_t> selection, uint32_t place,
                               QWidget* parent)
    : QDialog(parent), app_(app), ui_(ui), selection_(std::move(selection)), place_(place) {
    setObjectName(QStringLiteral("TFormExpQl"));
    setWindowTitle(QStringLiteral("Quillop"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("<b>%1</b><br>%2").arg(tr("Exchange or backup your data"),
                                                                       tr("Under compressed format")),
                                 this));
    pages_ = new QTabWidget(this);
    layout->addWidget(pages_);

    // Export.
    auto* out = new QWidget;
    auto* ol = new QVBoxLayout(out);
    // Returns the same pointer, so a widget can be built, named and stored in one expression.
    auto named = [](auto* w, const char* name) {
        w->setObjectName(QString::fromLatin1(name));
        return w;
    };
    // Two choices that exclude each other, one under the other.
    auto pair = [this, out, ol](QRadioButton* a, QRadioButton* b) {
        // Radio buttons that share a parent would otherwise exclude all four together. Each pair
        // gets its own group, so "selection or all" and "parameters or files" are chosen
        // separately.
        auto* group = new QButtonGroup(this);
        for (QRadioButton* r : {a, b}) {
            // The buttons are created without a parent, so they are placed on the Export page
            // here.
            r->setParent(out);
            group->addButton(r);
            ol->addWidget(r);
        }
    };
    selection_radio_ = named(new QRadioButton(tr("Export the selection")), "RadioButtonExportSelection");
    all_ = named(new QRadioButton(tr("Export the whole database")), "RadioButtonExportAll");
    pair(selection_radio_, all_);
    attached_ = named(new QCheckBox(tr("Export attached files"), out), "CheckBoxAttached");
    ol->addWidget(attached_);
    only_params_ = named(new QRadioButton(tr("Export only the parameters")), "RadioButtonOnlyParams");
    also_files_ = named(new QRadioButton(tr("Export also the downloaded files")), "RadioButtonAlsoFiles");
    pair(only_params_, also_files_);
    auto* file_options = new QWidget(out);
    auto* fl = new QVBoxLayout(file_options);
    // The 20-pixel indent shows these options depend on "Export also the downloaded files".
    fl->setContentsMargins(20, 0, 0, 0);
    only_404_ = named(new QCheckBox(tr("Only those that are no more available online"), file_options), "CheckBoxOnly404");
    versions_ = named(new QCheckBox(tr("Also previous versions"), file_options), "CheckBoxAlsoPreviousVersions");
    auto* larger = new QHBoxLayout;
    ignore_larger_ = named(new QCheckBox(tr("Ignore files larger than"), file_options), "CheckBoxIgnoreLargerThan");
    larger_kb_ = named(new QSpinBox(file_options), "EditIgnoreLargerThan");
    // Size limit from 0 to 2048 KB.
    larger_kb_->setRange(0, 2048);
    larger_kb_->setSuffix(tr(" KB"));
    larger->addWidget(ignore_larger_);
    larger->addWidget(larger_kb_);
    larger->addStretch();
    fl->addWidget(only_404_);
    fl->addWidget(versions_);
    fl->addLayout(larger);
    ol->addWidget(file_options);
    hide_passwords_ = named(new QCheckBox(tr("Hide passwords"), out), "CheckBoxHidePasswords");
    ol->addWidget(hide_passwords_);
    auto* target = new QFormLayout;
    auto* save_row = new QHBoxLayout;
    save_to_ = named(new QLineEdit(out), "EditSaveTo");
    auto* browse_save = new QPushButton(QStringLiteral("..."), out);
    save_row->addWidget(save_to_, 1);
    save_row->addWidget(browse_save);
    target->addRow(tr("Archive"), save_row);
    volume_mb_ = named(new QSpinBox(out), "EditMaxFileSize");
    // Each volume holds from 1 to 2048 MB.
    volume_mb_->setRange(1, 2048);
    volume_mb_->setSuffix(tr(" MB"));
    target->addRow(tr("Size of the volumes"), volume_mb_);
    compression_ = named(new QSlider(Qt::Horizontal, out), "TrackBarComp");
    // Three compression levels, 1 the fastest and 3 the strongest.
    compression_->setRange(1, 3);
    compression_->setTickPosition(QSlider::TicksBelow);
    target->addRow(tr("Compression (fastest to maximum)"), compression_);
    ol->addLayout(target);
    ol->addStretch();
    pages_->addTab(out, tr("Export"));
    // The two file choices are grouped, so any change between them toggles only_params_. Watching
    // that one button is enough to catch both.
    connect(only_params_, &QRadioButton::toggled, this, &ExchangeWindow::FilesChoiceChanged);
    // The whole store is a backup: everything goes unless the user then
    // asks for less.
    connect(all_, &QRadioButton::clicked, this, [this] {
        also_files_->setChecked(true);
        attached_->setChecked(true);
        versions_->setChecked(true);
        only_404_->setChecked(false);
        ignore_larger_->setChecked(false);
    });
    connect(browse_save, &QPushButton::clicked, this, [this] {
        // The save dialog opens at the current path, and cancelling it keeps that path.
        const QString file = QFileDialog::getSaveFileName(this, Q(Msg("@SaveZip")), save_to_->text(), ZipFilter());
        if (!file.isEmpty()) save_to_->setText(file);
    });

    // Import.
    auto* in = new QWidget;
    auto* il = new QVBoxLayout(in);
    auto* load_row = new QHBoxLayout;
    load_from_ = named(new QLineEdit(in), "EditLoadFrom");
    auto* browse_load = new QPushButton(QStringLiteral("..."), in);
    load_row->addWidget(load_from_, 1);
    load_row->addWidget(browse_load);
    il->addLayout(load_row);
    elements_ = named(new QLabel(in), "LabelNumOfElements");
    new_elements_ = named(new QLabel(in), "LabelNewerElements");
    attached_count_ = named(new QLabel(in), "LabelNumOfAttached");
    new_attached_ = named(new QLabel(in), "LabelNewerAttached");
    auto* row1 = new QHBoxLayout;
    row1->addWidget(elements_);
    row1->addWidget(new_elements_);
    row1->addStretch();
    auto* row2 = new QHBoxLayout;
    row2->addWidget(attached_count_);
    row2->addWidget(new_attached_);
    row2->addStretch();
    il->addLayout(row1);
    il->addLayout(row2);
    agents_ = named(new QListWidget(in), "CheckListBox");
    il->addWidget(agents_);
    auto* choose = new QHBoxLayout;
    auto* all_agents = new QPushButton(tr("Select all"), in);
    auto* no_agent = new QPushButton(tr("Select none"), in);
    choose->addWidget(all_agents);
    choose->addWidget(no_agent);
    choose->addStretch();
    il->addLayout(choose);
    black_list_ = named(new QCheckBox(tr("Import also the black list"), in), "CheckBoxBlackList");
    il->addWidget(black_list_);
    pages_->addTab(in, tr("Import"));
    auto check_all = [this](bool on) {
        for (int i = 0; i < agents_->count(); ++i) agents_->item(i)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
    };
    connect(all_agents, &QPushButton::clicked, this, [check_all] { check_all(true); });
    connect(no_agent, &QPushButton::clicked, this, [check_all] { check_all(false); });
    connect(browse_load, &QPushButton::clicked, this, [this] {
        const QString file = QFileDialog::getOpenFileName(this, Q(Msg("@LoadZip")), load_from_->text(), ZipFilter());
        if (!file.isEmpty()) load_from_->setText(file);
    });
    // This runs on each keystroke, but the archive is read only once the text names an existing
    // file.
    connect(load_from_, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (QFileInfo(text).isFile()) ReadArchive();
    });

    outcome_ = named(new QLabel(this), "LabelOutcome");
    outcome_->setWordWrap(true);
    layout->addWidget(outcome_);
    // Ok saves the settings through accept and Cancel drops them. The action button has
    // ActionRole, so running it leaves the window open.
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, this);
    action_ = buttons->addButton(tr("Export"), QDialogButtonBox::ActionRole);
    action_->setObjectName(QStringLiteral("ButtonImpExp"));
    connect(action_, &QPushButton::clicked, this, &ExchangeWindow::Run);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    help::InstallHelp(this, [] { return help::kExchange; });
    connect(pages_, &QTabWidget::currentChanged, this, [this](int page) {
        action_->setText(page == 0 ? tr("Export") : tr("Import"));
        // The archive is read only when the list is still empty, so switching tabs back and forth
        // does not read it again each time.
        if (page == 1 && agents_->count() == 0 && QFileInfo(load_from_->text()).isFile()) ReadArchive();
    });

    ExportSettings s;
    s.Load(app_.store().settings_file());
    // Show sets the widgets, and the signals connected above fire as they change.
    Show(s);
}

void ExchangeWindow::Show(const ExportSettings& s) {
    // Without a selection, only the whole store can go.
    selection_radio_->setEnabled(!selection_.empty());
    (s.export_all || selection_.empty() ? all_ : selection_radio_)->setChecked(true);
    attached_->setChecked(s.attached);
    (s.also_files ? also_files_ : only_params_)->setChecked(true);
    only_404_->setChecked(s.only_404);
    versions_->setChecked(s.previous_versions);
    ignore_larger_->setChecked(s.ignore_larger);
    larger_kb_->setValue(s.ignore_larger_kb);
    hide_passwords_->setChecked(s.hide_passwords);
    // An empty stored path falls back to the default archive path.
    save_to_->setText(Q(s.save_to.empty() ? DefaultArchivePath() : s.save_to));
    volume_mb_->setValue(s.max_file_size_mb);
    compression_->setValue(s.compression_level);
    // The import box keeps the folder of the archive read last.
    QString load = Q(s.load_from.empty() ? DefaultArchivePath() : s.load_from);
    // If the folder of the last read archive is gone, the default path is used instead.
    if (!QFileInfo(load).absoluteDir().exists()) load = Q(DefaultArchivePath());
    // Setting the text fires textChanged, so an existing archive is read at once.
    load_from_->setText(load);
    // Called directly because toggled fires only on a change to only_params_. When also_files_ is
    // set, only_params_ stays unchecked and sends no signal, so the file options would keep their
    // default enabled state.
    FilesChoiceChanged();
    // last_action true shows Export (page 0); moving to Import fires currentChanged, which may
    // read the archive.
    pages_->setCurrentIndex(s.last_action ? 0 : 1);
}

ExportSettings ExchangeWindow::Read() const {
    ExportSettings s;
    // Starting from the stored settings keeps fields this window does not show, such as the HTML
    // export folder, unchanged when saved.
    s.Load(app_.store().settings_file());
    s.export_all = all_->isChecked();
    s.attached = attached_->isChecked();
    s.also_files = also_files_->isChecked();
    s.only_404 = only_404_->isChecked();
    s.previous_versions = versions_->isChecked();
    s.ignore_larger = ignore_larger_->isChecked();
    s.ignore_larger_kb = larger_kb_->value();
    s.hide_passwords = hide_passwords_->isChecked();
    // Records Export as the last action when page 0 is shown, so the next opening starts there.
    s.last_action = pages_->currentIndex() == 0;
    s.save_to = S(save_to_->text().trimmed());
    s.max_file_size_mb = volume_mb_->value();
    s.compression_level = compression_->value();
    s.load_from = S(load_from_->text().trimmed());
    return s;
}

void ExchangeWindow::FilesChoiceChanged() {
    const bool files = also_files_->isChecked();
    // The size limit, versions and "only no longer online" options apply only to downloaded files.
    for (QWidget* w : std::initializer_list<QWidget*>{only_404_, versions_, ignore_larger_, larger_kb_}) w->setEnabled(files);
}

// The page is cleared before reading, so a failed read leaves nothing from a previous archive on
// screen.
void ExchangeWindow::ReadArchive() {
    black_list_->setChecked(false);
    black_list_->setEnabled(false);
    agents_->clear();
    for (QLabel* l : {elements_, new_elements_, attached_count_, new_attached_}) l->clear();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    auto content = ReadArchiveContent(app_, S(load_from_->text().trimmed()));
    QApplication::restoreOverrideCursor();
    // A failed read is shown only in the outcome label, with no message box, since this runs while
    // the user types.
    if (!content.ok()) {
        outcome_->setText(Q(content.status().message()));
        return;
    }
    outcome_->clear();
    elements_->setText(Q(Format(Msg("@NumOfElements"), {std::to_string(content->elements)})));
    new_elements_->setText(Q(Format(Msg("@NewerElements"), {std::to_string(content->new_elements)})));
    attached_count_->setText(Q(Format(Msg("@NumOfAttached"), {std::to_string(content->attached)})));
    new_attached_->setText(Q(Format(Msg("@NewerAttached"), {std::to_string(content->new_attached)})));
    // Every agent in the archive starts checked; the check box holds the choice and kCodeRole
    // holds the code sent to the import.
    for (const ArchiveAgent& a : content->agents) {
        auto* item = new QListWidgetItem(Q(a.name), agents_);
        item->setData(kCodeRole, Q(a.code));
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Checked);
    }
    // The black list can be chosen only when the archive holds one, and is then chosen by default.
    black_list_->setEnabled(content->has_black_list);
    black_list_->setChecked(content->has_black_list);
}

void ExchangeWindow::Run() {
    // Page 0 is Export, and any other page runs Import.
    if (pages_->currentIndex() == 0) {
        DoExport();
    } else {
        DoImport();
    }
}

void ExchangeWindow::Failed(const Status& status) {
    outcome_->setText(Q(status.message()));
    // A stop the user asked for needs no message box.
    if (status.code() != kCancelled) ui_.ShowInfo(status.message());
}

void ExchangeWindow::DoExport() {
    const ExportSettings s = Read();
    // Exporting the selection with nothing selected does nothing.
    if (!s.export_all && selection_.empty()) return;
    // The button stays disabled until the export returns, so a second run cannot start over it.
    action_->setEnabled(false);
    // The hold lasts until this method returns, so it covers the export and the progress window.
    Application::BackgroundHold hold(app_);
    ui::ProgressWindow progress(true, this, &app_);
    // An empty list of elements asks for the whole store; an empty path falls back to the default
    // archive path.
    auto report = ExportArchive(app_, s, s.export_all ? std::vector<uint32_t>{} : selection_,
                                s.save_to.empty() ? DefaultArchivePath() : s.save_to, &progress);
    progress.End();
    action_->setEnabled(true);
    if (!report.ok()) {
        Failed(report.status());
        return;
    }
    QStringList volumes;
    for (const std::string& v : report->volumes) volumes << Q(v);
    // Volume paths are joined with commas, for example "…written to a.qlz, b.qlz".
    outcome_->setText(tr("%1 elements, %2 attached files and %3 files written to %4")
                          .arg(report->elements)
                          .arg(report->attached)
                          .arg(report->files)
                          .arg(volumes.join(QStringLiteral(", "))));
}

void ExchangeWindow::DoImport() {
    const std::string archive = S(load_from_->text().trimmed());
    ImportOptions options;
    for (int i = 0; i < agents_->count(); ++i) {
        // Collects the codes of the checked agents, not their names.
        if (agents_->item(i)->checkState() == Qt::Checked) options.agents.push_back(S(agents_->item(i)->data(kCodeRole).toString()));
    }
    // If agents are listed but none is checked, nothing happens. If the list is empty (no archive
    // read, or one with no agents), the import still runs with no agents chosen.
    if (agents_->count() > 0 && options.agents.empty()) return;  // nothing chosen
    options.black_list = black_list_->isChecked();
    // Whether files are relocated follows the Export page's "also the downloaded files" choice.
    options.relocations = also_files_->isChecked();
    action_->setEnabled(false);
    Application::BackgroundHold hold(app_);
    ui::ProgressWindow progress(true, this, &app_);
    // The import goes below place_, the element chosen when the window was opened.
    auto report = ImportArchive(app_, archive, place_, options, &progress);
    progress.End();
    action_->setEnabled(true);
    if (!report.ok()) {
        Failed(report.status());
        return;
    }
    // Kept so the caller can select the new folder after the window closes.
    imported_folder_ = report->folder;
    QString outcome = tr("%1 elements, %2 attached files and %3 files imported").arg(report->elements).arg(report->attached).arg(report->files);
    // %n picks the plural form for the count in the translation.
    if (report->skipped > 0) outcome += QStringLiteral("\n") + tr("%n malformed elements left out", nullptr, int(report->skipped));
    if (report->switched_off > 0) {
        outcome += QStringLiteral("\n") + tr("%n local addresses came in inactive: activate them to check them again", nullptr,
                                              int(report->switched_off));
    }
    if (report->too_large > 0) {
        outcome += QStringLiteral("\n") + tr("%n files left out: larger than the document limit or the room on the disk", nullptr,
                                              int(report->too_large));
    }
    outcome_->setText(outcome);
}

void ExchangeWindow::accept() {
    // The settings object is filled from the file and written back, then the store persists its
    // settings before the window closes.
    Read().Save(app_.store().settings_file());
    app_.store().SaveSettings();
    QDialog::accept();
}

}  // namespace quillop::exchange
