// The content view: the elements inside the current folder or document,
// its direct children or everything below it, folders shown or hidden. It
// fills itself in portions so that a large folder never holds up the
// window, and follows the changes of the store.
#pragma once

#include <QAbstractTableModel>
#include <QTimer>
#include <QWidget>
#include <deque>
#include <functional>
#include <vector>

#include "application/application.h"
#include "application/tree_rules.h"

class QCheckBox;
class QLabel;
class QTreeView;

namespace quillop::viewing::ui {

class ContentModel : public QAbstractTableModel {
    Q_OBJECT
public:
    ContentModel(Application& app, QObject* parent = nullptr);
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    void Clear();
    void Append(const std::vector<NodeData>& rows);
    uint32_t RecnoAt(int row) const { return static_cast<uint32_t>(rows_[static_cast<size_t>(row)].recno); }
    const NodeData& NodeAt(int row) const { return rows_[static_cast<size_t>(row)]; }
    // The row of a node (MAIN record, or negated IMG record); -1 when none.
    int RowOf(int32_t recno) const;
    // Reads the node of `row` again, or removes it when its element is gone.
    void Refresh(int row);
    void Remove(int row);

private:
    Application& app_;
    std::vector<NodeData> rows_;
};

class ContentView : public QWidget {
    Q_OBJECT
public:
    explicit ContentView(Application& app, QWidget* parent = nullptr);
    ~ContentView() override;
    // Shows what is inside `recno` (unless the view is locked).
    void ShowElement(uint32_t recno);
    void SetLocked(bool on);
    void SetHideFolders(bool on);
    void SetAllContent(bool on);
    uint32_t element() const { return recno_; }
    ContentModel* model() const { return model_; }
    // Reads the whole list at once (the view otherwise fills in portions).
    void FinishFilling();

    // The user chose an element of the list.
    std::function<void(uint32_t recno)> on_select;

private:
    void Fill();
    void FillSome();
    void UpdateStatus();

    Application& app_;
    ContentModel* model_;
    QTreeView* list_;
    QCheckBox* lock_;
    QCheckBox* hide_folders_;
    QCheckBox* all_content_;
    QLabel* status_;
    uint32_t recno_ = 0;
    std::string prefix_;  // the Path that the shown element's contents begin with
    std::deque<uint32_t> pending_;
    int64_t total_ = 0;
    QTimer filling_;
    QTimer refill_;
    int subscription_ = 0;
};

}  // namespace quillop::viewing::ui
