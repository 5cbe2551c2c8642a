// The tree of elements as the main window shows it: narrow (names only, no
// header) or wide (every column) by its width, rename in place not started
// by the click that activates the window, a selected row kept when the
// selected element goes, and the command target of its selection.
#pragma once

#include <QElapsedTimer>
#include <QTreeView>
#include <cstdint>
#include <vector>

#include "ui/element_tree_model.h"

namespace quillop::ui {

class ElementTreeView : public QTreeView {
    Q_OBJECT
public:
    explicit ElementTreeView(QWidget* parent = nullptr);
    void setModel(QAbstractItemModel* model) override;
    ElementTreeModel* tree_model() const { return model_; }

    // The selected elements a command applies to: the focused row when one
    // row is selected, else every selected row; never the root.
    std::vector<int32_t> SelectedRecords() const;
    // The record of the focused row (1 for the root), 0 for none.
    uint32_t CurrentRecord() const;
    // Makes `recno` the one focused and selected row, loading the rows on
    // the way; false when it is not in the tree.
    bool SelectRecord(uint32_t recno);
    // The main window was activated now: a click in the next second does
    // not start a rename.
    void NoteActivation() { activated_.restart(); }

signals:
    // The focused element changed from `left` to `current`.
    void CurrentChanged(uint32_t current, uint32_t left);
    // Column 1's header was clicked near its left edge.
    void ExtraColumnMenuRequested(const QPoint& global);
    void ElementDoubleClicked(uint32_t recno);

protected:
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void FitColumns();

    ElementTreeModel* model_ = nullptr;
    QElapsedTimer activated_;
    bool wide_ = true;
    int name_width_ = 200;
    uint32_t reselect_ = 0;  // the row to select once a removal is done
};

}  // namespace quillop::ui
