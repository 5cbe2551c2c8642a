/*
 * Shows the store's deleted elements in a modal dialog and brings selected ones back under a
 * destination element. Fill asks DeletedElements for record numbers and builds one row per record,
 * with the tree model's cells and icon; each row keeps its record number under kRecnoRole. Recover
 * reads those numbers back from the selected rows, asks the user, and hands them to
 * upkeep::Recover before refilling. The status label counts rows and selected rows; it is
 * refreshed after every fill and selection change.
 */
#include "upkeep/ui/recycle_bin_window.h"

#include <QAction>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "application/application.h"
#include "application/tree_rules.h"
#include "ui/element_icons.h"
#include "ui/element_tree_model.h"
#include "application/user_interface.h"
#include "base/clock.h"
#include "help/help_topics.h"
#include "base/text.h"
#include "store/element_commands.h"
#include "store/element.h"
#include "language/texts.h"
#include "upkeep/recycle_bin.h"
#include "ui/qt_text.h"

namespace quillop::upkeep {

using ui::Q;

using application::Application;
using application::UserInterface;

using application::MakeNode;

using application::Answer;
using application::Buttons;
using application::NodeData;

using language::Format;
using language::Msg;

namespace {
// Item data role that holds each row's record number, so Recover gets numbers from rows rather
// than from the cell text.
constexpr int kRecnoRole = Qt::UserRole + 1;
}  // namespace

RecycleBinWindow::RecycleBinWindow(Application& app, UserInterface& ui, uint32_t destination, QWidget* parent)
    : QDialog(parent), app_(app), ui_(ui), destination_(destination) {
    setObjectName(QStringLiteral("TFormTrash"));
    setWindowTitle(tr("Recycle bin"));
    setSizeGripEnabled(true);
    resize(760, 420);
    auto* layout = new QVBoxLayout(this);
    list_ = new QTreeWidget(this);
    list_->setObjectName(QStringLiteral("ListViewTrash"));
    list_->setRootIsDecorated(false);
    list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Actions added to the list become its right-click menu.
    list_->setContextMenuPolicy(Qt::ActionsContextMenu);
    QStringList headers;
    for (int c = 0; c < ui::ElementTreeModel::kColumns; ++c) headers << ui::ElementTreeModel::ColumnCaption(c);
    list_->setHeaderLabels(headers);
    list_->header()->resizeSection(0, 220);
    layout->addWidget(list_);
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("StatusBar"));
    layout->addWidget(status_);

    auto* recover = new QAction(tr("Recover"), list_);
    recover->setObjectName(QStringLiteral("PopupRecover"));
    recover->setShortcut(QKeySequence(Qt::Key_Insert));
    // Insert triggers Recover only while focus is in the list or one of its children.
    recover->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    list_->addAction(recover);
    connect(recover, &QAction::triggered, this, [this] { Recover(); });
    // Keeps Recover disabled with an empty selection and the status counts current.
    connect(list_, &QTreeWidget::itemSelectionChanged, this, [this, recover] {
        recover->setEnabled(!list_->selectedItems().isEmpty());
        ShowCount();
    });
    connect(list_, &QTreeWidget::itemDoubleClicked, this, [this] { Recover(); });
    // Nothing is selected yet, so the action starts disabled until the first selection change.
    recover->setEnabled(false);
    help::InstallHelp(this, [] { return help::kRecycleBin; });
    Fill();
}

void RecycleBinWindow::Fill() {
    // Clearing first lets Recover call Fill again without duplicating rows.
    list_->clear();
    // Taken once, so every row's cells are computed against the same moment.
    const double now = Now();
    const bool expert = app_.store().options().ExpertMode;
    QList<QTreeWidgetItem*> items;
    for (uint32_t recno : DeletedElements(app_.store())) {
        const NodeData n = MakeNode(app_.store(), static_cast<int32_t>(recno));
        auto* item = new QTreeWidgetItem;
        for (int c = 0; c < ui::ElementTreeModel::kColumns; ++c) {
            item->setText(c, ui::ElementTreeModel::CellText(n, c, now, expert));
        }
        item->setIcon(0, ui::ElementIcon(n));
        item->setData(0, kRecnoRole, recno);
        items << item;
    }
    // Rows are added in one call, in the order DeletedElements returned them.
    list_->addTopLevelItems(items);
    ShowCount();
}

void RecycleBinWindow::ShowCount() {
    // With 12 rows and 3 selected, this gives "12 deleted elements, 3 selected"; with no
    // selection, the second part is empty.
    status_->setText(tr("%n deleted elements", nullptr, list_->topLevelItemCount()) +
                     (list_->selectedItems().isEmpty() ? QString()
                                                        : tr(", %n selected", nullptr, list_->selectedItems().size())));
}

size_t RecycleBinWindow::Recover() {
    const QList<QTreeWidgetItem*> selected = list_->selectedItems();
    // Returns 0 without asking anything when no row is selected.
    if (selected.isEmpty()) return 0;
    store::Store& st = app_.store();
    // The root takes no elements back: the first open agent does.
    uint32_t destination = destination_;
    // FirstOpenAgent may give 0; together with a record that SetRecNo cannot reach, this ends
    // without recovering.
    if (destination <= 1) destination = store::FirstOpenAgent(st);
    store::TElement d(st, store::TableId::kMain);
    if (destination == 0 || !d.SetRecNo(destination)) return 0;
    const std::string name(Trim(d.GetName()));
    // Any answer but Yes, including the default No, recovers nothing.
    if (ui_.AskUser(Format(Msg("@AskRestore"), {name}), Buttons::kYesNo, Answer::kNo) != Answer::kYes) return 0;
    std::vector<uint32_t> recnos;
    for (QTreeWidgetItem* item : selected) recnos.push_back(item->data(0, kRecnoRole).toUInt());
    auto done = upkeep::Recover(st, recnos, destination);
    // On failure, the message is shown and the list is left as it was, without a refill.
    if (!done.ok()) {
        ui_.ShowInfo(done.status().message());
        return 0;
    }
    // Refills from the store so the list reflects the recovery before the count is returned.
    Fill();
    return *done;
}

void RecycleBinWindow::keyPressEvent(QKeyEvent* event) {
    // Delete is consumed here and never reaches QDialog, so it only shows the alert; every other
    // key gets the dialog's usual handling.
    if (event->key() == Qt::Key_Delete) {
        ui_.ShowInfo(Msg("@AlertTrash"));
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace quillop::upkeep
