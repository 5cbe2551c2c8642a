/*
 * Lists the older program's agent files found in a chosen folder and imports the checked ones into
 * the store. The constructor builds the widgets and ties the folder field to List, so typing a
 * path or picking one with the "..." button refreshes both lists. List splits the files into
 * checkable ones still to import and a disabled list of those already imported, and enables Import
 * only when something is left to import. accept runs ImportOlderAgent on each checked name under a
 * progress window, opens each agent it made in the store and records its name in made_, then
 * closes the dialog.
 */
#include "exchange/ui/import_agents_dialog.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "application/application.h"
#include "help/help_topics.h"
#include "application/user_interface.h"
#include "exchange/older_agents.h"
#include "store/agents.h"
#include "store/store.h"
#include "language/texts.h"
#include "ui/progress_window.h"
#include "ui/qt_text.h"

namespace quillop::exchange {

using ui::Q;

using application::UserInterface;

using application::Application;

using language::Msg;

namespace {
}  // namespace

ImportAgentsDialog::ImportAgentsDialog(Application& app, UserInterface& ui, QWidget* parent)
    : QDialog(parent), app_(app), ui_(ui) {
    // The object names give each widget a fixed name that findChild can look it up by.
    setObjectName(QStringLiteral("TFormImportAgent"));
    setWindowTitle(QStringLiteral("Quillop"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("<b>%1</b><br>%2").arg(tr("Import agents"), tr("From Ferrix or Nettrapper")),
                                 this));
    auto* form = new QFormLayout;
    auto* row = new QHBoxLayout;
    folder_ = new QLineEdit(this);
    folder_->setObjectName(QStringLiteral("EditFolder"));
    auto* browse = new QPushButton(QStringLiteral("..."), this);
    row->addWidget(folder_, 1);
    row->addWidget(browse);
    form->addRow(tr("Folder of the agents:"), row);
    // The destination defaults to the Agents folder under the store's data directory; the user may
    // edit it before importing.
    destination_ = new QLineEdit(Q(app_.store().data_dir() + "Agents/"), this);
    destination_->setObjectName(QStringLiteral("EditDestination"));
    form->addRow(tr("Import selected agents in:"), destination_);
    layout->addLayout(form);
    layout->addWidget(new QLabel(tr("Agents to import:"), this));
    to_import_ = new QListWidget(this);
    to_import_->setObjectName(QStringLiteral("ListToImport"));
    layout->addWidget(to_import_);
    layout->addWidget(new QLabel(tr("Agents already imported:"), this));
    imported_ = new QListWidget(this);
    imported_->setObjectName(QStringLiteral("ListImported"));
    // The already-imported list is disabled, so it only informs and its names are never imported
    // again.
    imported_->setEnabled(false);
    imported_->setMaximumHeight(90);
    layout->addWidget(imported_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel | QDialogButtonBox::Help, this);
    // Added with AcceptRole, so clicking it emits the box's accepted signal, which reaches the
    // overridden accept below.
    import_ = buttons->addButton(tr("Import"), QDialogButtonBox::AcceptRole);
    import_->setObjectName(QStringLiteral("ButtonImport"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // Called after the button box exists, because InstallHelp connects only the button boxes it
    // finds at that moment.
    help::InstallHelp(this, [] { return help::kImport; });
    // Every change of the text, typed or set by the browse button, rebuilds both lists.
    connect(folder_, &QLineEdit::textChanged, this, &ImportAgentsDialog::List);
    connect(browse, &QPushButton::clicked, this, [this] {
        const QString chosen = QFileDialog::getExistingDirectory(this, tr("Import agents"), folder_->text());
        // A cancelled folder dialog returns an empty string, which leaves the current folder as it
        // was.
        if (!chosen.isEmpty()) folder_->setText(chosen);
    });
    // The first listing runs with an empty folder, so Import starts disabled.
    List();
}

void ImportAgentsDialog::List() {
    to_import_->clear();
    imported_->clear();
    const QString folder = folder_->text().trimmed();
    // An empty or missing folder leaves both lists empty and Import disabled.
    if (folder.isEmpty() || !QDir(folder).exists()) {
        import_->setEnabled(false);
        return;
    }
    for (const OlderAgentFile& f : ListOlderAgents(app_, folder.toStdString())) {
        if (f.imported) {
            imported_->addItem(Q(f.name));
            continue;
        }
        auto* item = new QListWidgetItem(Q(f.name), to_import_);
        // Items still to import are user-checkable and start checked; unchecking one leaves it out
        // of accept.
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Checked);
    }
    import_->setEnabled(to_import_->count() > 0);
}

void ImportAgentsDialog::accept() {
    QStringList chosen;
    for (int i = 0; i < to_import_->count(); ++i) {
        if (to_import_->item(i)->checkState() == Qt::Checked) chosen << to_import_->item(i)->text();
    }
    // Nothing checked, or an import already under way, makes a second accept do nothing.
    if (chosen.isEmpty() || importing_) return;
    importing_ = true;
    import_->setEnabled(false);
    std::string folder = folder_->text().trimmed().toStdString();
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    const std::string destination = destination_->text().trimmed().toStdString();
    made_.clear();
    Application::BackgroundHold hold(app_);
    ui::ProgressWindow progress(true, this, &app_);
    progress.Begin(Msg("@ImportFromFerrix"), "");
    for (int i = 0; i < chosen.size(); ++i) {
        // Cancelling stops before the next agent; agents already imported stay in the store and in
        // made_.
        if (progress.Cancelled()) break;
        progress.Item(Msg("@Agent") + " " + chosen[i].toStdString());
        // The progress shows how many agents came before this one, i out of the number chosen.
        progress.Update(static_cast<uint64_t>(i), static_cast<uint64_t>(chosen.size()));
        // The file to import is the listed name followed by ".frx" in the source folder.
        auto report = ImportOlderAgent(app_, folder, chosen[i].toStdString() + ".frx", destination, &progress);
        // A failed agent is reported to the user and the loop moves on to the next one.
        if (!report.ok()) {
            ui_.ShowInfo(report.status().message());
            continue;
        }
        app_.store().agents().OuvreAgent(report->agent);
        made_ << Q(report->agent);
    }
    progress.End();
    importing_ = false;
    // The dialog closes as accepted even when some or all agents failed or the import was
    // cancelled; made_ tells which agents were made.
    QDialog::accept();
}

}  // namespace quillop::exchange
