/*
 * Builds the three-page new-agent assistant on top of AssistantFrame and checks each page before
 * it can be left. The constructor fills the first page with a proposed name, the second with a
 * folder box and a browse button, and the third with the store's default checking choices, then
 * calls Go(0). While the user types, the name box and the last part of the folder path are cleaned
 * in place. EnterPage proposes a folder from the cleaned name, LeavePage refuses bad names and
 * folders, and choices() reads the widgets back once Finish has passed its check.
 */
#include "options/ui/agent_assistant_dialog.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "options/ui/frequency_editor.h"
#include "store/store.h"
#include "store/store_paths.h"
#include "language/texts.h"
#include "ui/qt_text.h"

namespace quillop::options {

using ui::Q;

using language::Msg;

namespace {
}  // namespace

AgentAssistantDialog::AgentAssistantDialog(store::Store& store, QWidget* parent)
    : AssistantFrame(tr("Create an agent"), parent), store_(store) {
    setObjectName(QStringLiteral("TFormNouvelAgent"));
    // These defaults only seed the third page's check box and frequency editor.
    const AgentChoices d = DefaultAgentChoices(store_);

    // 1: the name.
    QVBoxLayout* p1 = AddPage(tr("A new agent"));
    p1->addWidget(new QLabel(tr("Give this agent a name:"), this));
    name_ = new QLineEdit(this);
    name_->setObjectName(QStringLiteral("EditNomAgent"));
    name_->setText(Q(ProposedAgentName(store_)));
    p1->addWidget(name_);
    p1->addStretch();
    // folder_ is created further down, but this slot runs only on user edits after construction.
    // Clearing the folder lets EnterPage(1) propose a fresh folder from the new name, instead of
    // keeping one proposed for an earlier name.
    connect(name_, &QLineEdit::textEdited, this, [this] {
        folder_->clear();
        CleanName();
    });
    // Cleaning again when the box loses focus lets CleanName trim the blanks it kept while the
    // user was typing.
    connect(name_, &QLineEdit::editingFinished, this, [this] { CleanName(); });

    // 2: the folder.
    QVBoxLayout* p2 = AddPage(tr("Where its files go"));
    p2->addWidget(new QLabel(tr("Indicate the path where the contents of the agent will be saved:"), this));
    auto* row = new QHBoxLayout;
    folder_ = new QLineEdit(this);
    folder_->setObjectName(QStringLiteral("EditChemin"));
    browse_ = new QPushButton(QStringLiteral("..."), this);
    browse_->setObjectName(QStringLiteral("ButtonBrowse"));
    row->addWidget(folder_, 1);
    row->addWidget(browse_);
    p2->addLayout(row);
    p2->addStretch();
    // textEdited fires only for user edits, so the setText calls below and in the browse slot do
    // not run this cleaning again.
    connect(folder_, &QLineEdit::textEdited, this, [this](const QString& text) {
        // The last part of the path is cleaned as a name is.
        const int slash = text.lastIndexOf('/');
        // With no slash, lastIndexOf gives -1, so mid(0) is the whole text and left(0) below is
        // empty. Example: for "/home/a/my agent", slash is 7 and last is "my agent".
        const QString last = text.mid(slash + 1);
        const QString clean = Q(CleanAgentName(last.toStdString()));
        // A path ending in '/' has an empty last part, so it is left exactly as typed.
        if (clean != last && !last.isEmpty()) folder_->setText(text.left(slash + 1) + clean);
    });
    // The default chooser is the system folder dialog, which answers an empty string when
    // cancelled.
    choose_folder = [this](const QString& start) {
        return QFileDialog::getExistingDirectory(this, tr("Folder for the agent's documents"), start);
    };
    connect(browse_, &QPushButton::clicked, this, [this] {
        // The chooser starts in the parent of the typed path, e.g. "/home/a/agent" starts at
        // "/home/a". It falls back to the documents folder when the box is empty or that parent
        // does not exist.
        QString start = QFileInfo(folder_->text()).absolutePath();
        if (folder_->text().isEmpty() || !QDir(start).exists()) start = Q(store::DocumentsFolder());
        const QString chosen = choose_folder(start);
        // A cancelled chooser leaves the folder box untouched.
        if (chosen.isEmpty()) return;
        // The picked folder and the trimmed name both go through ChosenAgentFolder, so the box may
        // show something other than the folder picked.
        folder_->setText(Q(ChosenAgentFolder(chosen.toStdString(), name_->text().trimmed().toStdString())));
    });

    // 3: how its addresses are checked.
    QVBoxLayout* p3 = AddPage(tr("How should its addresses be checked?"));
    only_if_read_ = new QCheckBox(tr("Only if read"), this);
    only_if_read_->setObjectName(QStringLiteral("CheckBoxSeulementSiLu"));
    only_if_read_->setChecked(d.only_if_read);
    p3->addWidget(only_if_read_);
    frequency_ = new FrequencyEditor(false, true, this);
    frequency_->Set(d.frequency);
    p3->addWidget(frequency_);
    p3->addStretch();
    // This comes last because Go runs EnterPage and focuses the page's first box, which needs
    // every page and widget built.
    Go(0);
}

// Cleans with SafeFileName and keeps a trailing blank only while the box has focus. Example:
// typing "my " keeps "my " so the next word can follow; once focus leaves, the text becomes "my".
void AgentAssistantDialog::CleanName() {
    const QString text = name_->text();
    QString clean = Q(store::SafeFileName(text.toStdString()));
    // Blanks at the ends are kept while typing; they go when the box is left.
    if (!name_->hasFocus()) clean = clean.trimmed();
    else if (text.endsWith(' ') && !clean.endsWith(' ')) clean += ' ';
    // Returning when nothing changed avoids setText, which would move the caret to the end on
    // every keystroke.
    if (clean == text) return;
    const int at = name_->cursorPosition();
    name_->setText(clean);
    // Cleaning can shorten the text, so the caret is clamped. Example: a caret at 8 in a text
    // cleaned to 6 characters goes to 6.
    name_->setCursorPosition(std::min(at, static_cast<int>(clean.size())));
}

AgentChoices AgentAssistantDialog::choices() const {
    AgentChoices c;
    // The name goes through CleanAgentName, as LeavePage did, so it matches what was checked on
    // the first page.
    c.name = CleanAgentName(name_->text().toStdString());
    c.folder = folder_->text().trimmed().toStdString();
    c.only_if_read = only_if_read_->isChecked();
    c.frequency = frequency_->Get();
    return c;
}

void AgentAssistantDialog::EnterPage(int page) {
    // Only an empty box gets a proposal, so a folder that was typed or browsed is kept. Because
    // editing the name clears the box, the proposal always follows the latest name.
    if (page == 1 && folder_->text().isEmpty()) {
        folder_->setText(Q(ProposedAgentFolder(store_, CleanAgentName(name_->text().toStdString()))));
    }
}

bool AgentAssistantDialog::LeavePage(int page) {
    // The cleaned name is written back before the checks so the user sees the text that was
    // judged; an empty or taken name keeps the page open.
    if (page == 0) {
        const std::string name = CleanAgentName(name_->text().toStdString());
        name_->setText(Q(name));
        if (name.empty()) {
            Refuse(tr("Give this agent a name:"), name_);
            return false;
        }
        if (AgentNameTaken(store_, name)) {
            Refuse(Q(Msg("@AgentWithSameName")), name_);
            return false;
        }
    } else if (page == 1) {
        QString folder = folder_->text().trimmed();
        // Only one trailing slash is chopped, and a lone "/" is kept. Example: "/home/a/agent/"
        // becomes "/home/a/agent".
        if (folder.size() > 1 && folder.endsWith('/')) folder.chop(1);
        folder_->setText(folder);
        if (folder.isEmpty() || !QDir::isAbsolutePath(folder)) {
            Refuse(tr("Indicate the path where the contents of the agent will be saved:"), folder_);
            return false;
        }
        // An existing folder is accepted only when FolderHoldsAnything answers false for it.
        if (FolderHoldsAnything(folder.toStdString())) {
            Refuse(Q(Msg("@NotEmptyForNewAgent")), folder_);
            return false;
        }
    }
    // The third page has no check, so Finish passes whenever the first two did.
    return true;
}

}  // namespace quillop::options
