// The store as a tree model: the "Welcome" root, the open agents under it,
// then folders and documents as their Path/ChildsPath chains link them.
// Children are read from the store when a node is first expanded
// (canFetchMore/fetchMore); what a node shows is read when it is first
// drawn and read again when the change hub says the element changed. The
// model follows every change the hub announces and never reloads itself.
//
// Lifetime: the model keeps references to the application's store and hub;
// it must be destroyed before the application closes the store.
#pragma once

#include <QAbstractItemModel>
#include <QIcon>
#include <QMimeDatabase>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "application/application.h"
#include "application/tree_rules.h"

namespace quillop::ui {

// The MIME type of elements dragged inside the program: their MAIN record
// numbers, one a line.
inline constexpr char kElementsMimeType[] = "application/x-quillop-elements";

class ElementTreeModel : public QAbstractItemModel {
    Q_OBJECT
public:
    enum Column { kName, kExtra, kModified, kNextCheck, kVerified, kSize, kAddress, kState, kColumns };
    enum Role { kRecnoRole = Qt::UserRole + 1 };

    explicit ElementTreeModel(application::Application& app, QObject* parent = nullptr);
    ~ElementTreeModel() override;

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    bool hasChildren(const QModelIndex& parent = {}) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    Qt::DropActions supportedDropActions() const override;
    Qt::DropActions supportedDragActions() const override;
    bool canDropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                         const QModelIndex& parent) const override;
    bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                      const QModelIndex& parent) override;

    // What a column shows for a node (the other lists of elements show the
    // same).
    static QString CellText(const application::NodeData& node, int column, double now, bool expert);
    static QString ColumnCaption(int column);
    // The MAIN record a row shows (1 for the root), 0 for none.
    uint32_t RecnoOf(const QModelIndex& index) const;
    // The row of a record whose node is loaded, else an invalid index.
    QModelIndex IndexOf(uint32_t recno, int column = 0) const;
    // The row of a record, loading its ancestors' children on the way (the
    // element's agent is opened when closed). Invalid when the record is
    // not in the tree.
    QModelIndex Reveal(uint32_t recno);
    // Adds and removes the agents' rows after agents were opened or closed.
    void SyncAgents();
    // What column 1 shows, in every row.
    void SetExtraColumn(application::ExtraColumn choice);
    application::ExtraColumn extra_column() const { return extra_; }
    // Asked before an agent is renamed: renaming is refused while downloads
    // run.
    std::function<bool()> downloads_running;
    // The dates are shown against this clock (tests fix it).
    std::function<double()> now;

signals:
    // A rename was refused; the text says why.
    void RenameRefused(const QString& why);
    // Elements were dropped from outside and became addresses to capture.
    void AddressesDropped(const std::vector<uint32_t>& recnos);

private:
    struct Node;
    Node* NodeOf(const QModelIndex& index) const;
    QModelIndex IndexOfNode(const Node* node, int column = 0) const;
    const application::NodeData& DataOf(Node* node) const;
    void Load(Node* node);
    std::unique_ptr<Node> MakeChild(Node* parent, uint32_t recno, bool has_children);
    void Forget(Node* node);
    void Remove(Node* node);
    void Insert(Node* parent, std::unique_ptr<Node> child);
    int SortedRow(Node* parent, Node* child) const;
    // Moves a row to `row` of `parent` (its place counted before it left),
    // keeping its loaded rows, selection and expansion.
    void MoveNode(Node* node, Node* parent, int row);
    bool Before(Node* a, Node* b) const;
    void SortChildren(Node* parent);
    void OnChange(const application::Change& change);
    uint32_t ParentRecno(uint32_t recno);
    QString Hint(const application::NodeData& node, int column) const;
    QVariant Foreground(const application::NodeData& node, int column) const;
    std::vector<uint32_t> DropFromOutside(const QMimeData* data, uint32_t target);

    application::Application& app_;
    std::unique_ptr<Node> invisible_;  // holds the "Welcome" row
    Node* root_ = nullptr;
    std::unordered_map<uint32_t, Node*> nodes_;  // MAIN record -> its node
    int subscription_ = 0;
    application::ExtraColumn extra_ = application::ExtraColumn::kType;
    int sort_column_ = -1;  // -1: the store's order
    uint64_t next_ordinal_ = 0;  // rows in the store's order, as they came
    Qt::SortOrder sort_order_ = Qt::AscendingOrder;
};

}  // namespace quillop::ui
