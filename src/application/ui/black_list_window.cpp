/*
 * Edits the black list in a tool window and adds entries through a dialog. BlackListWindow reads
 * the entries into a tree in Fill and sets filling_ meanwhile, so the itemChanged signals raised
 * while building are ignored. Changed handles either an edit of the address or a click on the
 * check box, writes it to the store, then refills through a queued call. The call is queued
 * because it runs inside the tree's own signal for an item that Fill deletes. AddToBlackListDialog
 * takes a proposed beginning from the targeted addresses, and TextChanged recounts what the typed
 * beginning covers on each edit. The window's geometry is read from settings when built and
 * written back on close.
 */
#include "application/ui/black_list_window.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "application/black_list_proposals.h"
#include "application/user_interface.h"
#include "help/help_topics.h"
#include "ui/confirm_dialog.h"
#include "store/black_list.h"
#include "store/ini_file.h"
#include "store/store.h"
#include "language/texts.h"
#include "ui/qt_text.h"

namespace quillop::application {

using ui::Q;

using language::Msg;
using store::IniFile;

namespace {
// The record number of the entry behind each row.
constexpr int kRecnoRole = Qt::UserRole + 1;
// The address as stored. Changed compares it with the row's text to tell an edit from a check-box
// click.
constexpr int kAddressRole = Qt::UserRole + 2;
// Settings section holding the window's position and size.
constexpr const char* kSection = "BlackList";
}  // namespace

BlackListWindow::BlackListWindow(store::Store& store, UserInterface& ui, QWidget* parent)
    : QWidget(parent, Qt::Tool), store_(store), ui_(ui) {
    setObjectName(QStringLiteral("TFormBlackList"));
    setWindowTitle(tr("Black list"));
    // The window deletes itself on close, so each opening builds a fresh one that reads its
    // geometry again.
    setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(this);
    list_ = new QTreeWidget(this);
    list_->setObjectName(QStringLiteral("ListViewBlackList"));
    list_->setHeaderLabels({QStringLiteral("URL")});
    list_->setRootIsDecorated(false);
    list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Renaming starts with the edit key or a click on an already selected row, not on the first
    // click.
    list_->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
    list_->setContextMenuPolicy(Qt::ActionsContextMenu);
    layout->addWidget(list_);
    auto* bar = new QHBoxLayout;
    listed_ = new QLabel(this);
    listed_->setObjectName(QStringLiteral("LabelListed"));
    selected_ = new QLabel(this);
    selected_->setObjectName(QStringLiteral("LabelSelected"));
    bar->addWidget(listed_);
    bar->addWidget(selected_);
    bar->addStretch();
    layout->addLayout(bar);
    auto* remove = new QAction(tr("Delete selected addresses"), list_);
    remove->setObjectName(QStringLiteral("PopupDelete"));
    list_->addAction(remove);
    connect(remove, &QAction::triggered, this, [this] { DeleteSelected(); });
    connect(list_, &QTreeWidget::itemChanged, this, &BlackListWindow::Changed);
    connect(list_, &QTreeWidget::itemSelectionChanged, this, &BlackListWindow::ShowCounts);

    const IniFile& ini = store_.settings_file();
    // The stored geometry is used only when a width was saved. Each missing key then falls back to
    // its own default (100, 100, 520, 400).
    if (ini.Has(kSection, "Width")) {
        setGeometry(static_cast<int>(ini.GetInt(kSection, "Left", 100)), static_cast<int>(ini.GetInt(kSection, "Top", 100)),
                    static_cast<int>(ini.GetInt(kSection, "Width", 520)), static_cast<int>(ini.GetInt(kSection, "Height", 400)));
    } else {
        resize(520, 400);
    }
    Fill();
}

void BlackListWindow::Fill() {
    // Normalise runs before reading so each entry's state is current. A state other than 'N' or
    // 'O' shows as grey below.
    store_.black_list().Normalise();
    // Set while rows are built and checked, since each setCheckState would otherwise reach
    // Changed.
    filling_ = true;
    list_->clear();
    QList<QTreeWidgetItem*> items;
    for (const store::BlackListEntry& e : store_.black_list().Entries()) {
        auto* item = new QTreeWidgetItem;
        item->setText(0, Q(e.address));
        item->setData(0, kRecnoRole, e.recno);
        item->setData(0, kAddressRole, Q(e.address));
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsUserCheckable);
        item->setCheckState(0, e.state == 'N' ? Qt::Unchecked : e.state == 'O' ? Qt::Checked : Qt::PartiallyChecked);
        items << item;
    }
    // In address order, byte for byte.
    std::sort(items.begin(), items.end(), [](QTreeWidgetItem* a, QTreeWidgetItem* b) {
        return a->text(0).toUtf8() < b->text(0).toUtf8();
    });
    list_->addTopLevelItems(items);
    filling_ = false;
    ShowCounts();
}

void BlackListWindow::ShowCounts() {
    listed_->setText(QStringLiteral("%1 %2").arg(list_->topLevelItemCount()).arg(Q(Msg("@AddressesListed"))));
    selected_->setText(QStringLiteral("%1 %2").arg(list_->selectedItems().size()).arg(Q(Msg("@AddressesSelected"))));
}

void BlackListWindow::Changed(QTreeWidgetItem* item, int) {
    // Ignores the signals raised by Fill itself.
    if (filling_) return;
    const uint32_t recno = item->data(0, kRecnoRole).toUInt();
    store::BlackList& list = store_.black_list();
    const QString text = item->text(0).trimmed();
    // Only an edit changes the text. A check-box click leaves it equal to the stored address and
    // goes to the branch below.
    if (text != item->data(0, kAddressRole).toString()) {
        // Edited in place: an empty text changes nothing; the text is taken
        // as the add dialog takes it ("http://" in front, more than 8
        // characters).
        const std::string entry = store::BlackListAddress(text.toStdString());
        // A text that is empty, or whose entry has 8 characters or fewer, is dropped without a
        // message. The refill then puts the old address back.
        if (!text.isEmpty() && entry.size() > 8) {
            Status s = list.SetAddress(recno, entry);
            if (!s.ok()) ui_.ShowInfo(s.message());
        }
        // Queued, because Fill clears the tree while this item's signal is still being delivered.
        QMetaObject::invokeMethod(this, [this] { Fill(); }, Qt::QueuedConnection);
        return;
    }
    // Grey (partially checked) counts as on, so only a cleared box deactivates the entry.
    const bool on = item->checkState(0) != Qt::Unchecked;
    Status s = list.SetActive(recno, on);
    if (!s.ok()) ui_.ShowInfo(s.message());
    // Normalise runs again so the states read next take account of the change just made.
    list.Normalise();
    bool covered = false;
    for (const store::BlackListEntry& e : list.Entries()) {
        // Once normalised, an entry with state ' ' is the grey case, that is, covered by another
        // active entry.
        if (e.recno == recno) covered = e.state == ' ';
    }
    QMetaObject::invokeMethod(this, [this, covered] {
        Fill();
        // The note about a covered entry comes after the refill, so the tree already shows it
        // grey.
        if (covered) ui::Confirm(store_, "OnBlackListGreyCheck", Q(Msg("@AddressRedundant")), false, this);
    }, Qt::QueuedConnection);
}

void BlackListWindow::DeleteSelected() {
    const QList<QTreeWidgetItem*> selected = list_->selectedItems();
    if (selected.isEmpty()) return;
    // The question defaults to No, and anything but Yes leaves the list untouched.
    if (ui_.AskUser(Msg("@AskDeleteFromBlackList"), Buttons::kYesNo, Answer::kNo) != Answer::kYes) return;
    for (QTreeWidgetItem* item : selected) {
        // A failing removal is reported and the loop goes on with the other selected rows.
        Status s = store_.black_list().Remove(item->data(0, kRecnoRole).toUInt());
        if (!s.ok()) ui_.ShowInfo(s.message());
    }
    Fill();
}

void BlackListWindow::keyPressEvent(QKeyEvent* event) {
    // The Delete key runs the same path as the context menu, question included. Other keys go to
    // QWidget.
    if (event->key() == Qt::Key_Delete) {
        DeleteSelected();
        return;
    }
    QWidget::keyPressEvent(event);
}

void BlackListWindow::closeEvent(QCloseEvent* event) {
    IniFile& ini = store_.settings_file();
    ini.SetInt(kSection, "Left", geometry().x());
    ini.SetInt(kSection, "Top", geometry().y());
    ini.SetInt(kSection, "Width", geometry().width());
    ini.SetInt(kSection, "Height", geometry().height());
    // The geometry is written on every close, whether or not the window moved.
    event->accept();
}

// --- Add dialog ------------------------------------------------------------------

AddToBlackListDialog::AddToBlackListDialog(store::Store& store, const std::vector<std::string>& addresses,
                                           QWidget* parent)
    : QDialog(parent), store_(store) {
    setObjectName(QStringLiteral("TFormPutInBlackList"));
    setWindowTitle(QStringLiteral("Quillop"));
    const BlackListProposals p = ProposeBlackListEntries(addresses);
    // Usable when one address is targeted or several share at least 10 characters. A shared
    // beginning of 8 characters leaves the dialog unusable.
    usable_ = p.single || p.selection.size() >= 10;
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("<b>%1</b><br>%2")
                                     .arg(tr("Add a partial address in black list"),
                                          tr("Quillop will ignore these addresses when capturing")),
                                 this));
    auto* note = new QLabel(tr("No new document or attached file corresponding to the criteria will be created in the "
                               "future, unless you voluntarily click on a link."),
                            this);
    note->setWordWrap(true);
    layout->addWidget(note);
    auto* group = new QGroupBox(tr("Indicate the beginning of the addresses to be excluded"), this);
    auto* gl = new QVBoxLayout(group);
    auto* choices = new QHBoxLayout;
    selection_ = new QRadioButton(tr("The selection"), group);
    selection_->setObjectName(QStringLiteral("RadioSelection"));
    site_ = new QRadioButton(tr("This site"), group);
    site_->setObjectName(QStringLiteral("RadioSite"));
    server_ = new QRadioButton(tr("This server"), group);
    server_->setObjectName(QStringLiteral("RadioServer"));
    auto* buttons_group = new QButtonGroup(this);
    for (QRadioButton* r : {selection_, site_, server_}) {
        choices->addWidget(r);
        buttons_group->addButton(r);
    }
    gl->addLayout(choices);
    edit_ = new QLineEdit(group);
    edit_->setObjectName(QStringLiteral("EditBL"));
    gl->addWidget(edit_);
    documents_ = new QLabel(group);
    documents_->setObjectName(QStringLiteral("LabelDocuments"));
    attached_ = new QLabel(group);
    attached_->setObjectName(QStringLiteral("LabelAttached"));
    attached_->setToolTip(tr("The documents included are the images, style sheets, Javascript files, flash etc..."));
    gl->addWidget(documents_);
    gl->addWidget(attached_);
    delete_box_ = new QCheckBox(tr("Delete attached files"), group);
    delete_box_->setObjectName(QStringLiteral("CheckBoxDeleteAttached"));
    gl->addWidget(delete_box_);
    layout->addWidget(group);

    auto* box = new QDialogButtonBox(this);
    see_list_ = box->addButton(tr("See list..."), QDialogButtonBox::ActionRole);
    see_list_->setObjectName(QStringLiteral("ButtonSeeList"));
    ok_ = box->addButton(QDialogButtonBox::Ok);
    ok_->setText(tr("Ok"));
    box->addButton(QDialogButtonBox::Cancel);
    box->addButton(QDialogButtonBox::Help);
    connect(box, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(box);
    help::InstallHelp(this, [] { return help::kBlackList; });

    // One element may take its site or its server; several their shared
    // beginning.
    site_->setEnabled(p.single);
    // Site and server choices exist for a single address only. Several addresses can only use
    // their shared beginning.
    server_->setEnabled(p.single);
    // The three proposals are copied into the click handlers, so each radio button puts its own
    // text back into the edit.
    const QString selection = Q(p.selection), site = Q(p.site), server = Q(p.server);
    connect(selection_, &QRadioButton::clicked, this, [this, selection] { edit_->setText(selection); });
    connect(site_, &QRadioButton::clicked, this, [this, site] { edit_->setText(site); });
    connect(server_, &QRadioButton::clicked, this, [this, server] { edit_->setText(server); });
    connect(edit_, &QLineEdit::textChanged, this, &AddToBlackListDialog::TextChanged);
    if (p.single) {
        site_->setChecked(true);
        // Setting the text fires textChanged, and TextChanged runs from the edit here.
        edit_->setText(site);
    } else {
        selection_->setChecked(true);
        edit_->setText(selection);
    }
    // A further explicit pass so the labels and buttons are set up with the dialog.
    TextChanged();
}

QString AddToBlackListDialog::entry() const {
    // The edit's text, trimmed and brought into the entry form the store uses.
    return Q(store::BlackListAddress(edit_->text().trimmed().toStdString()));
}

// The box only counts while enabled. A box ticked for an earlier text that covers no attached file
// gives false.
bool AddToBlackListDialog::delete_attached() const { return delete_box_->isEnabled() && delete_box_->isChecked(); }

void AddToBlackListDialog::TextChanged() {
    const QString text = entry();
    edit_->setToolTip(text);
    const CoveredCount c = CountCovered(store_, text.toStdString());
    // Zero and one use their own messages. Any larger number is printed before the plural message,
    // as in "5" followed by the "many" text.
    auto count = [](size_t n, const char* none, const char* one, const char* many) {
        if (n == 0) return Q(Msg(none));
        if (n == 1) return Q(Msg(one));
        return QStringLiteral("%1 %2").arg(n).arg(Q(Msg(many)));
    };
    documents_->setText(count(c.documents, "@NoCorrespondingDocument", "@OneCorrespondingDocument",
                              "@NCorrespondingDocuments"));
    attached_->setText(count(c.attached, "@NoCorrespondingAttached", "@OneCorrespondingAttached",
                             "@NCorrespondingAttached"));
    // Deleting attached files is offered only when the entry covers at least one.
    delete_box_->setEnabled(c.attached > 0);
    // The same threshold as for in-place edits: the entry must be longer than 8 characters.
    ok_->setEnabled(text.size() > 8);
}

}  // namespace quillop::application
