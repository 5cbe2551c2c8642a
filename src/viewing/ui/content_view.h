// The content view: the elements inside the current folder or document,
// its direct children or everything below it, folders shown or hidden. It
// fills itself in portions so that a large folder never holds up the
// window, and follows the changes of the store.
#pragma once

#include <QAbstractItemModel>
#include <QTimer>
#include <QWidget>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "application/application.h"
#include "application/tree_rules.h"
#include "store/element_commands.h"
#include "ui/selection_source.h"
#include "ui/view_layout.h"

class QCheckBox;
class QLabel;
class QRadioButton;
class QTreeView;

namespace quillop::viewing {

// The rows of the content and attached-files lists: top-level nodes added
// in portions, and, when it is a tree, children read when a node opens.
class ContentModel : public QAbstractItemModel {
    Q_OBJECT
public:
    ContentModel(application::Application& app, QObject* parent = nullptr);
    ~ContentModel() override;
    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    bool hasChildren(const QModelIndex& parent = {}) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // Nodes with children open as in the main tree (off: a flat list).
    void SetTree(bool on);
    bool tree() const { return tree_; }
    void Clear();
    // Adds top-level nodes; `expandable` tells which have children.
    void Append(const std::vector<application::NodeData>& rows, const std::vector<bool>& expandable = {});
    uint32_t RecnoAt(int row) const { return static_cast<uint32_t>(NodeAt(row).recno); }
    const application::NodeData& NodeAt(int row) const { return rows_[static_cast<size_t>(row)]->node; }
    // The node of any row of the tree.
    const application::NodeData& NodeOf(const QModelIndex& index) const;
    // The nodes of `indexes` (MAIN records, negated IMG records), one per row.
    std::vector<int32_t> RecordsOf(const QModelIndexList& indexes) const;
    // The top-level row of a node (MAIN record, or negated IMG record); -1
    // when none.
    int RowOf(int32_t recno) const;
    // Reads the top-level node of `row` again.
    void Refresh(int row);
    void Remove(int row);
    // The row of a node anywhere in the rows read so far (MAIN record, or
    // negated IMG record); invalid when none.
    QModelIndex Find(int32_t recno) const;
    void Refresh(const QModelIndex& at);
    void Remove(const QModelIndex& at);
    // Adds a node at the end of `parent`'s rows (the top level, or a row
    // whose children were read).
    void Insert(const QModelIndex& parent, application::NodeData node, bool expandable);
    // A row gained its first child or lost its last one.
    void SetExpandable(const QModelIndex& at, bool expandable);
    // Whether the children of a row were read.
    bool Loaded(const QModelIndex& at) const { return !at.isValid() || RowAt(at)->loaded; }

private:
    struct Row {
        application::NodeData node;
        Row* parent = nullptr;
        bool expandable = false;  // has children to read
        bool loaded = false;      // they were read
        std::vector<std::unique_ptr<Row>> children;
    };
    const std::vector<std::unique_ptr<Row>>& ChildrenOf(const QModelIndex& parent) const;
    std::vector<std::unique_ptr<Row>>& ChildrenOf(const QModelIndex& parent);
    QModelIndex Find(const std::vector<std::unique_ptr<Row>>& rows, const QModelIndex& parent, int32_t recno) const;
    Row* RowAt(const QModelIndex& index) const { return static_cast<Row*>(index.internalPointer()); }

    application::Application& app_;
    bool tree_ = false;
    std::vector<std::unique_ptr<Row>> rows_;
};

class ContentView : public QWidget, public ui::SelectionSource, public ui::KeepsLayout {
    Q_OBJECT
public:
    explicit ContentView(application::Application& app, QWidget* parent = nullptr);
    ~ContentView() override;
    // Shows what is inside `recno` (unless the view is locked).
    void ShowElement(uint32_t recno);
    void SetLocked(bool on);
    void SetHideFolders(bool on);
    void SetAllContent(bool on);
    // With all content: one flat list ("Same level") or a tree open to the
    // bottom ("Tree structure"). Choosing one checks "All content".
    void SetTreeStructure(bool on);
    QTreeView* list() const { return list_; }
    // The elements selected in the list (the command target while the
    // list has the focus).
    std::vector<int32_t> SelectedRecords() const override;
    // The list's column widths.
    void RestoreLayout(const store::IniFile& settings, const std::string& section) override;
    void SaveLayout(store::IniFile& settings, const std::string& section) const override;
    uint32_t element() const { return recno_; }
    ContentModel* model() const { return model_; }
    // Reads the whole list at once (the view otherwise fills in portions).
    void FinishFilling();

    // The user chose an element of the list.
    std::function<void(uint32_t recno)> on_select;

private:
    void Fill();
    void FillSome();
    // Follows one change of an element: its row is read again, added,
    // moved or taken away, and the rest of the list stays as it is.
    void OnChange(const application::Change& c);
    // Where a node below the shown element belongs in the list: false when
    // it has no row there (its parent's children were not read, or folders
    // are hidden).
    bool PlaceOf(store::TElement& e, QModelIndex* parent);
    void UpdateStatus();
    void ModeChanged();
    void ExpandAll(const QModelIndex& parent);

    application::Application& app_;
    ContentModel* model_;
    QTreeView* list_;
    QCheckBox* lock_;
    QCheckBox* hide_folders_;
    QCheckBox* all_content_;
    QRadioButton* same_level_;
    QRadioButton* tree_structure_;
    QLabel* status_;
    uint32_t recno_ = 0;
    std::string prefix_;  // the Path that the shown element's contents begin with
    std::deque<store::ChildRecord> pending_;
    int64_t total_ = 0;
    QTimer filling_;
    QTimer refill_;
    int subscription_ = 0;
};

}  // namespace quillop::viewing
