/*
 * Extends the stock Qt tree view for the element tree model. The view switches between a narrow
 * mode (name column only, no header) and a wide mode (every column) depending on how much of the
 * window it takes. It stops a rename from starting on a click that only brings the window to the
 * front. When the focused row is removed, a neighbouring row takes its place: rowsAboutToBeRemoved
 * picks that row, and the rowsRemoved hook added in setModel selects it. It also turns record
 * numbers from the model into the selection that commands apply to.
 */
#include "ui/element_tree_view.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QTimer>

namespace quillop::ui {

namespace {
// Widths of the columns, from the name on.
constexpr int kWidths[] = {200, 70, 90, 90, 90, 50, 100, 80};
}  // namespace

ElementTreeView::ElementTreeView(QWidget* parent) : QTreeView(parent) {
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setDragDropMode(QAbstractItemView::DragDrop);
    setDefaultDropAction(Qt::MoveAction);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDropIndicatorShown(true);
    setAutoExpandDelay(700);
    setIndentation(14);
    setAnimated(true);
    // The store's order until the user sorts (the header would sort by the
    // first column, descending).
    header()->setSortIndicator(-1, Qt::AscendingOrder);
    setSortingEnabled(true);
    setAllColumnsShowFocus(true);
    setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
    header()->setSectionsMovable(true);
    header()->setSortIndicatorShown(true);
    header()->setStretchLastSection(false);
    // Started here so that elapsed() is valid in edit(). Until NoteActivation restarts it, a click
    // in the first second after construction starts no rename either.
    activated_.start();
    // The press is tested against the cursor's position in header coordinates. Only a press within
    // 30 px of the left edge of the kExtra section asks for the menu: a section starting at x=290
    // takes presses at x=290 to 319.
    connect(header(), &QHeaderView::sectionPressed, this, [this](int section) {
        const QPoint at = header()->mapFromGlobal(QCursor::pos());
        if (section == ElementTreeModel::kExtra &&
            at.x() - header()->sectionViewportPosition(section) < 30) {
            emit ExtraColumnMenuRequested(QCursor::pos());
        }
    });
}

void ElementTreeView::setModel(QAbstractItemModel* model) {
    QTreeView::setModel(model);
    // model_ stays null for any other model class, and the methods below then do nothing or return
    // empty or 0. The column widths are set in either case.
    model_ = qobject_cast<ElementTreeModel*>(model);
    for (int c = 0; c < ElementTreeModel::kColumns; ++c) setColumnWidth(c, kWidths[c]);
    if (model_ != nullptr) {
        // The second half of rowsAboutToBeRemoved: the row chosen there is selected once the rows
        // are gone. reselect_ is cleared before SelectRecord, so nothing is reselected twice.
        connect(model_, &QAbstractItemModel::rowsRemoved, this, [this] {
            if (reselect_ == 0) return;
            const uint32_t r = reselect_;
            reselect_ = 0;
            SelectRecord(r);
        });
    }
}

std::vector<int32_t> ElementTreeView::SelectedRecords() const {
    std::vector<int32_t> out;
    if (model_ == nullptr) return out;
    const QModelIndexList rows = selectionModel()->selectedRows();
    // With one row or none selected, the focused row is the target, and it can differ from the
    // selected row. Record 0 (none) and record 1 (the root) are dropped, so a lone selected root
    // gives an empty list.
    if (rows.size() <= 1) {
        const uint32_t r = CurrentRecord();
        if (r > 1) out.push_back(static_cast<int32_t>(r));
        return out;
    }
    for (const QModelIndex& i : rows) {
        const uint32_t r = model_->RecnoOf(i);
        if (r > 1) out.push_back(static_cast<int32_t>(r));
    }
    return out;
}

uint32_t ElementTreeView::CurrentRecord() const {
    return model_ != nullptr ? model_->RecnoOf(currentIndex()) : 0;
}

bool ElementTreeView::SelectRecord(uint32_t recno) {
    if (model_ == nullptr) return false;
    const QModelIndex at = model_->Reveal(recno);
    if (!at.isValid()) return false;
    for (QModelIndex p = at.parent(); p.isValid(); p = p.parent()) expand(p);
    setCurrentIndex(at);
    selectionModel()->select(at, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    scrollTo(at);
    return true;
}

bool ElementTreeView::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
    // A click that brings the window to the front does not start a rename.
    if (trigger == SelectedClicked && activated_.elapsed() < 1000) return false;
    // A rename started from any other column edits the name cell of the same row. AllEditTriggers
    // passes through on the column it was given.
    if (index.column() != ElementTreeModel::kName && trigger != AllEditTriggers) {
        return QTreeView::edit(index.siblingAtColumn(ElementTreeModel::kName), trigger, event);
    }
    return QTreeView::edit(index, trigger, event);
}

void ElementTreeView::resizeEvent(QResizeEvent* event) {
    QTreeView::resizeEvent(event);
    FitColumns();
}

void ElementTreeView::FitColumns() {
    QWidget* top = window();
    // Wide when the tree takes more than half the window: in an 800 px window a 450 px tree is
    // wide and a 350 px tree is narrow. It is always wide when the view has no separate top
    // window.
    const bool wide = top == nullptr || top == this || width() > top->width() / 2;
    // The name width is saved or restored only on a switch, so the width the user set in wide mode
    // comes back after a narrow spell.
    if (wide != wide_) {
        if (!wide) name_width_ = columnWidth(ElementTreeModel::kName);
        wide_ = wide;
        setHeaderHidden(!wide);
        for (int c = ElementTreeModel::kExtra; c < ElementTreeModel::kColumns; ++c) setColumnHidden(c, !wide);
        if (wide) setColumnWidth(ElementTreeModel::kName, name_width_);
    }
    // In narrow mode the name column follows the viewport at 2 px less, with a floor of 50: a 300
    // px viewport gives 298.
    if (!wide_) setColumnWidth(ElementTreeModel::kName, std::max(50, viewport()->width() - 2));
}

void ElementTreeView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTreeView::currentChanged(current, previous);
    if (model_ == nullptr) return;
    const uint32_t now = model_->RecnoOf(current);
    const uint32_t left = model_->RecnoOf(previous);
    // Emitted only for a real element that differs from the previous one, so a move to no row, or
    // a row change within the same record, is silent.
    if (now != 0 && now != left) emit CurrentChanged(now, left);
}

void ElementTreeView::rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end) {
    // When the focused row goes, its next sibling, else the one before,
    // else its parent takes its place.
    const QModelIndex current = currentIndex();
    // current counts as inside when it, or any of its ancestors, is among rows start to end of
    // parent. Removing a collapsed folder that holds the focus therefore counts too.
    bool inside = false;
    for (QModelIndex i = current; i.isValid(); i = i.parent()) {
        if (i.parent() == parent && i.row() >= start && i.row() <= end) {
            inside = true;
            break;
        }
    }
    if (inside && model_ != nullptr) {
        const int rows = model_->rowCount(parent);
        QModelIndex next;
        // Rows 0 to 4 with 2 to 3 removed gives row 4. With 3 to 4 removed it gives row 2. With 0
        // to 4 removed it gives the parent.
        if (end + 1 < rows) {
            next = model_->index(end + 1, 0, parent);
        } else if (start > 0) {
            next = model_->index(start - 1, 0, parent);
        } else {
            next = parent;
        }
        // Read now, while the chosen row still exists; the index would be gone once the base class
        // and the model have removed the rows.
        reselect_ = model_->RecnoOf(next);
    }
    QTreeView::rowsAboutToBeRemoved(parent, start, end);
}

void ElementTreeView::mouseDoubleClickEvent(QMouseEvent* event) {
    const QModelIndex at = indexAt(event->position().toPoint());
    if (at.isValid() && model_ != nullptr) {
        // The row becomes current before the signal, so the handlers see it as CurrentRecord().
        // The base call still runs afterwards.
        setCurrentIndex(at);
        emit ElementDoubleClicked(model_->RecnoOf(at));
    }
    QTreeView::mouseDoubleClickEvent(event);
}

}  // namespace quillop::ui
