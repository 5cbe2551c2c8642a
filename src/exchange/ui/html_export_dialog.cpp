/*
 * Exports the selected documents as files into a folder, with options and a default folder read
 * from the stored export settings. The constructor counts the addresses in the selection, which
 * sets the label and whether Export is enabled, and sets the check boxes from the settings. accept
 * runs the export under a progress window. On failure it stays open. On success it saves the
 * index, folder and viewing choices, opens the index through open_url if asked, and closes.
 */
#include "exchange/ui/html_export_dialog.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "application/application.h"
#include "help/help_topics.h"
#include "application/user_interface.h"
#include "exchange/backup.h"
#include "exchange/html_export.h"
#include "ui/confirm_dialog.h"
#include "store/element.h"
#include "store/store.h"
#include "store/store_paths.h"
#include "language/texts.h"
#include "ui/progress_window.h"
#include "ui/qt_text.h"

namespace quillop::exchange {

using ui::Q;

using language::Format;
using language::Msg;

using application::UserInterface;

using application::Application;

namespace {
// Above this many documents, checking the index shows a warning, and the index is not pre-checked
// from the settings at this many or more.
constexpr size_t kBigIndex = 1000;
}  // namespace

HtmlExportDialog::HtmlExportDialog(Application& app, UserInterface& ui, std::vector<uint32_t> selection,
                                   QWidget* parent)
    : QDialog(parent), app_(app), ui_(ui), selection_(std::move(selection)) {
    setObjectName(QStringLiteral("TFormExportHtml"));
    setWindowTitle(QStringLiteral("Quillop"));
    // Public, so it can be replaced, for example to capture the URL instead of opening a browser.
    open_url = [](const QUrl& url) { QDesktopServices::openUrl(url); };
    store::TElement e(app_.store(), store::TableId::kMain);
    for (uint32_t r : selection_) {
        // Only records that exist and are addresses are counted: a selection of 3 folders and 5
        // addresses gives 5.
        if (e.SetRecNo(r) && e.GetKind() == store::ElementKind::kAddress) ++documents_;
    }
    ExportSettings s;
    s.Load(app_.store().settings_file());

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("<b>%1</b><br>%2").arg(tr("Export of a group of documents"),
                                                                       tr("To view without using Quillop")),
                                 this));
    count_ = new QLabel(Q(Format(Msg("@NDocumentToExport"), {std::to_string(documents_)})), this);
    count_->setObjectName(QStringLiteral("Label1"));
    layout->addWidget(count_);
    auto box = [this, layout](const char* name, const QString& caption) {
        auto* c = new QCheckBox(caption, this);
        c->setObjectName(QString::fromLatin1(name));
        layout->addWidget(c);
        return c;
    };
    only_html_ = box("CheckBoxOnlyHtmlText", tr("Only html and text documents"));
    intact_ = box("CheckBoxChangeNothing", tr("Keep the exported pages intact"));
    short_names_ = box("CheckBoxLimitNameLength", tr("Limit the names of files to 31 characters"));
    index_ = box("CheckBoxCreerIndex", tr("Create a file listing all exported addresses"));
    view_after_ = box("CheckBoxConsulter", tr("View after export"));
    // A stored "make index" is honoured only for fewer than kBigIndex documents: with 1500
    // documents the box starts unchecked.
    index_->setChecked(documents_ < kBigIndex && s.make_index);
    view_after_->setChecked(s.consult);
    // Viewing needs the index, so it is enabled only while the index box is checked.
    view_after_->setEnabled(index_->isChecked());
    connect(index_, &QCheckBox::toggled, this, [this](bool on) {
        view_after_->setEnabled(on);
        if (on && documents_ > kBigIndex) {
            // The warning is shown through ui::Confirm and its result is ignored, so the box stays
            // checked either way.
            ui::Confirm(app_.store(), "OnExportCreateIndex", Q(Msg("@WarningBigIndex")), false, this);
        }
    });
    auto* row = new QHBoxLayout;
    folder_ = new QLineEdit(this);
    folder_->setObjectName(QStringLiteral("EditSaveTo"));
    const std::string base = s.html_save_to.empty() ? store::DocumentsFolder() + "Quillop Export" : s.html_save_to;
    // The shown folder comes from the stored one, or from "Quillop Export" in the documents
    // folder, through FreshExportFolder.
    folder_->setText(Q(FreshExportFolder(base)));
    auto* browse = new QPushButton(QStringLiteral("..."), this);
    row->addWidget(new QLabel(tr("Folder"), this));
    row->addWidget(folder_, 1);
    row->addWidget(browse);
    layout->addLayout(row);
    connect(browse, &QPushButton::clicked, this, [this] {
        QString start = folder_->text();
        // If the typed folder does not exist, browsing starts in the documents folder.
        if (!QDir(start).exists()) start = Q(store::DocumentsFolder());
        const QString chosen = QFileDialog::getExistingDirectory(this, tr("Where to export the selection?"), start);
        if (!chosen.isEmpty()) folder_->setText(QDir(chosen).filePath(QString()));
    });
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel | QDialogButtonBox::Help, this);
    // AcceptRole routes the button through accepted to the accept override below, so Export is
    // what runs the export.
    export_ = buttons->addButton(tr("Export"), QDialogButtonBox::AcceptRole);
    export_->setObjectName(QStringLiteral("ButtonExport"));
    // With no address to export, Export stays disabled.
    export_->setEnabled(documents_ > 0);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    help::InstallHelp(this, [] { return help::kHtmlExport; });
}

void HtmlExportDialog::accept() {
    HtmlExportOptions o;
    o.folder = folder_->text().trimmed().toStdString();
    // An empty folder leaves the dialog open with nothing done.
    if (o.folder.empty()) return;
    o.only_html_text = only_html_->isChecked();
    o.keep_intact = intact_->isChecked();
    o.short_names = short_names_->isChecked();
    o.make_index = index_->isChecked();
    // The button is disabled during the export and re-enabled before any message, so a failed
    // export can be retried.
    export_->setEnabled(false);
    Application::BackgroundHold hold(app_);
    ui::ProgressWindow progress(true, this, &app_);
    auto report = ExportHtml(app_, selection_, o, &progress);
    progress.End();
    export_->setEnabled(true);
    if (!report.ok()) {
        // A cancelled export closes nothing and shows no message; other errors are shown and the
        // dialog stays open.
        if (report.status().code() != kCancelled) ui_.ShowInfo(report.status().message());
        return;
    }
    ExportSettings s;
    // Reloaded from the file so only these three settings change and the others keep their stored
    // values.
    s.Load(app_.store().settings_file());
    s.make_index = index_->isChecked();
    s.html_save_to = o.folder;
    s.consult = view_after_->isChecked();
    s.Save(app_.store().settings_file());
    app_.store().SaveSettings();
    // The index box is checked again because view_after_ can stay checked while disabled. Nothing
    // opens if the export produced no index path.
    if (index_->isChecked() && view_after_->isChecked() && !report->index.empty()) {
        open_url(QUrl::fromLocalFile(Q(report->index)));
    }
    QDialog::accept();
}

}  // namespace quillop::exchange
