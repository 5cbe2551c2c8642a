/*
 * Edits the two lists of a DomainLists held by reference: one group of widgets for links to follow
 * and one for links to exclude. Each group's buttons change lists_ directly through Add, Replace
 * and Remove, and Refresh then rebuilds that group's list widget from lists_, so the widgets never
 * keep their own copy. OK and Cancel only close the dialog. Any edits are already in lists_, and
 * the caller chooses whether to use them.
 */
#include "options/ui/domains_dialog.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "help/help_topics.h"

#include "language/texts.h"

namespace quillop::options {

using language::Format;
using language::Msg;

DomainsDialog::DomainsDialog(DomainLists& lists, QWidget* parent) : QDialog(parent), lists_(lists) {
    setObjectName(QStringLiteral("TFormDomain"));
    setWindowTitle(QStringLiteral("Quillop"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("<b>%1</b><br>%2").arg(
                                     tr("Domains"), tr("Indicate which links Quillop must follow and download automatically")),
                                 this));
    auto* groups = new QHBoxLayout;
    groups->addWidget(MakeGroup(true, include_));
    groups->addWidget(MakeGroup(false, exclude_));
    layout->addLayout(groups);
    layout->addWidget(new QLabel(tr("This choice has no influence on already followed and downloaded links"), this));
    layout->addWidget(new QLabel(tr("You can use masks * (replaces any number of characters) and ? (replaces 1 character)"), this));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, this);
    help::InstallHelp(this, [] { return help::kDomains; });
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // Both sides are filled, and their empty-list notes set, only after both groups exist.
    Refresh(true);
    Refresh(false);
}

// g is include_ or exclude_, members that live as long as the dialog, so the slots below can
// capture it by reference.
QWidget* DomainsDialog::MakeGroup(bool include, Group& g) {
    auto* box = new QGroupBox(include ? tr("Links to follow contain") : tr("Links to exclude contain"), this);
    auto* l = new QVBoxLayout(box);
    const QString side = include ? QStringLiteral("Include") : QStringLiteral("Exclude");
    g.entry = new QLineEdit(box);
    g.entry->setObjectName(QStringLiteral("Edit") + side);
    auto* row = new QHBoxLayout;
    g.add = new QPushButton(tr("Add"), box);
    g.add->setObjectName(QStringLiteral("ButtonAdd") + side);
    g.replace = new QPushButton(tr("Replace"), box);
    g.replace->setObjectName(QStringLiteral("ButtonReplace") + side);
    g.remove = new QPushButton(tr("Delete"), box);
    g.remove->setObjectName(QStringLiteral("ButtonDelete") + side);
    row->addWidget(g.add);
    row->addWidget(g.replace);
    row->addWidget(g.remove);
    g.list = new QListWidget(box);
    g.list->setObjectName(QStringLiteral("List") + side);
    g.list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    g.empty = new QLabel(box);
    g.empty->setWordWrap(true);
    l->addWidget(g.entry);
    l->addLayout(row);
    l->addWidget(g.list);
    l->addWidget(g.empty);
    // Add needs non-blank text, Replace needs text and exactly one selected row, and Delete needs
    // at least one selected row. Example: with two rows selected and text typed, Add and Delete
    // are on and Replace is off.
    auto states = [&g] {
        const bool text = !g.entry->text().trimmed().isEmpty();
        const int selected = static_cast<int>(g.list->selectedItems().size());
        g.add->setEnabled(text);
        g.replace->setEnabled(text && selected == 1);
        g.remove->setEnabled(selected > 0);
    };
    connect(g.entry, &QLineEdit::textChanged, this, states);
    connect(g.list, &QListWidget::itemSelectionChanged, this, states);
    // Clicking a row copies it into the box, so it can be edited and put back with Replace.
    connect(g.list, &QListWidget::itemClicked, this, [&g](QListWidgetItem* item) { g.entry->setText(item->text()); });
    connect(g.add, &QPushButton::clicked, this, [this, include, &g] {
        lists_.Add(include, g.entry->text().toStdString());
        Refresh(include);
    });
    connect(g.replace, &QPushButton::clicked, this, [this, include, &g] {
        // The list's current row is passed as the index to replace.
        lists_.Replace(include, static_cast<size_t>(g.list->currentRow()), g.entry->text().toStdString());
        Refresh(include);
    });
    connect(g.remove, &QPushButton::clicked, this, [this, include, &g] {
        std::vector<size_t> rows;
        // Every selected row index is gathered and handed to Remove in one call.
        for (QListWidgetItem* item : g.list->selectedItems()) rows.push_back(static_cast<size_t>(g.list->row(item)));
        lists_.Remove(include, rows);
        Refresh(include);
    });
    // Sets the buttons once for the empty box and the empty selection.
    states();
    return box;
}

// The list widget is rebuilt from scratch, so any selection is lost and the button states are
// recomputed through itemSelectionChanged.
void DomainsDialog::Refresh(bool include) {
    Group& g = include ? include_ : exclude_;
    g.list->clear();
    for (const std::string& entry : lists_.list(include)) g.list->addItem(QString::fromStdString(entry));
    QString note;
    // An empty list gets a note: the "differs" message naming its side when lists_ reports the
    // side as differing, otherwise the plain note that everything is accepted or nothing is
    // excluded. A non-empty list hides the note.
    if (lists_.differs(include) && lists_.list(include).empty()) {
        note = QString::fromStdString(Format(Msg("@SelectionParametersDifferents"), {Msg(include ? "@Include" : "@Exclude")}));
    } else if (lists_.list(include).empty()) {
        note = include ? tr("All links accepted (except black list)") : tr("No excluded link (except black list)");
    }
    g.empty->setText(note);
    g.empty->setVisible(!note.isEmpty());
}

}  // namespace quillop::options
