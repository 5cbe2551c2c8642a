/*
 * Shows the records below one element of the store as a list or a lazily opened tree, and keeps
 * that list in step with the store's changes. ContentModel owns its rows as a tree of Row objects,
 * with each index's internal pointer set to its Row. Top-level rows come from Append in batches,
 * and a row's children are read only when fetchMore opens it in tree mode. ContentView's Fill
 * queues child records in pending_, a zero-interval timer hands them to FillSome in batches, and
 * OnChange, called from the hub subscription, refreshes, removes or inserts single rows. total_
 * sums the sizes of the top-level rows and is kept up to date by each of those paths.
 */
#include "viewing/ui/content_view.h"

#include <algorithm>

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QRadioButton>
#include <QTreeView>
#include <QVBoxLayout>

#include "base/clock.h"
#include "base/text.h"
#include "store/element.h"
#include "store/agents.h"
#include "store/element_commands.h"
#include "store/status_texts.h"
#include "language/texts.h"
#include "store/url_resolve.h"
#include "store/ini_file.h"
#include "ui/qt_text.h"

namespace quillop::viewing {

using ui::Q;

using application::Application;
using application::Change;
using store::ChangeMode;

using application::MakeNode;
using application::NodeData;
using language::Msg;
using store::DateText;
using store::MaskPassword;
using store::NextCheckText;
using store::SizeText;
using store::StatusText;

using store::TableId;
using store::TElement;

namespace {
// Must match both the cases of data() and the entries of kKeys in headerData().
constexpr int kColumns = 8;
}  // namespace

ContentModel::ContentModel(Application& app, QObject* parent) : QAbstractItemModel(parent), app_(app) {}

ContentModel::~ContentModel() = default;

// An invalid parent stands for the top level, so rows_ is returned; otherwise the children of the
// Row held in the index.
const std::vector<std::unique_ptr<ContentModel::Row>>& ContentModel::ChildrenOf(const QModelIndex& parent) const {
    return parent.isValid() ? RowAt(parent)->children : rows_;
}

std::vector<std::unique_ptr<ContentModel::Row>>& ContentModel::ChildrenOf(const QModelIndex& parent) {
    return parent.isValid() ? RowAt(parent)->children : rows_;
}

QModelIndex ContentModel::index(int row, int column, const QModelIndex& parent) const {
    // Only column 0 carries children; the cells of other columns have none.
    if (parent.isValid() && parent.column() != 0) return {};
    const auto& rows = ChildrenOf(parent);
    if (row < 0 || row >= static_cast<int>(rows.size()) || column < 0 || column >= columnCount()) return {};
    // Every column of a row points at the same Row, so RowAt works on any cell.
    return createIndex(row, column, rows[static_cast<size_t>(row)].get());
}

// The Row's parent pointer gives the parent row, and a linear search among that row's own siblings
// (its parent's children, or rows_) gives its row number.
QModelIndex ContentModel::parent(const QModelIndex& child) const {
    if (!child.isValid()) return {};
    Row* up = RowAt(child)->parent;
    if (up == nullptr) return {};
    const auto& siblings = up->parent != nullptr ? up->parent->children : rows_;
    for (size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == up) return createIndex(static_cast<int>(i), 0, up);
    }
    return {};
}

int ContentModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid() && parent.column() != 0) return 0;
    return static_cast<int>(ChildrenOf(parent).size());
}

int ContentModel::columnCount(const QModelIndex&) const { return kColumns; }

// Before a row is read, its expandable flag from the store decides whether it shows an arrow.
// After reading, the real children decide, so a row whose last child was removed loses its arrow.
// A flat model opens nothing.
bool ContentModel::hasChildren(const QModelIndex& parent) const {
    if (!parent.isValid()) return !rows_.empty();
    if (parent.column() != 0 || !tree_) return false;
    const Row* r = RowAt(parent);
    return r->loaded ? !r->children.empty() : r->expandable;
}

bool ContentModel::canFetchMore(const QModelIndex& parent) const {
    if (!parent.isValid() || parent.column() != 0 || !tree_) return false;
    const Row* r = RowAt(parent);
    return r->expandable && !r->loaded;
}

// loaded is set before listing, so a row whose children turned out empty is not asked again.
// Insert never adds under an unread row, so children is empty here and the new rows take positions
// 0 to n-1 (3 children give rows 0..2).
void ContentModel::fetchMore(const QModelIndex& parent) {
    if (!canFetchMore(parent)) return;
    Row* r = RowAt(parent);
    r->loaded = true;
    const std::vector<store::ChildRecord> children =
        store::ListChildren(app_.store(), static_cast<uint32_t>(r->node.recno));
    if (children.empty()) return;
    beginInsertRows(parent, 0, static_cast<int>(children.size()) - 1);
    for (const store::ChildRecord& c : children) {
        auto row = std::make_unique<Row>();
        row->node = MakeNode(app_.store(), static_cast<int32_t>(c.recno));
        row->parent = r;
        row->expandable = c.has_children;
        r->children.push_back(std::move(row));
    }
    endInsertRows();
}

const NodeData& ContentModel::NodeOf(const QModelIndex& index) const { return RowAt(index)->node; }

// Only column-0 indexes are counted, so a row selected in several cells gives one record.
std::vector<int32_t> ContentModel::RecordsOf(const QModelIndexList& indexes) const {
    std::vector<int32_t> out;
    for (const QModelIndex& i : indexes) {
        if (i.isValid() && i.column() == 0) out.push_back(NodeOf(i).recno);
    }
    return out;
}

QVariant ContentModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || role != Qt::DisplayRole) return {};
    const NodeData& n = NodeOf(index);
    switch (index.column()) {
        case 0: {
            // One trailing space is dropped from the name before display.
            std::string name = n.name;
            if (!name.empty() && name.back() == ' ') name.pop_back();
            return Q(name);
        }
        case 1: return Q(n.extra);
        // Zero dates, sizes and statuses show as blank cells rather than formatted zeros.
        case 2: return n.modified > 0 ? Q(DateText(n.modified)) : QString();
        case 3: return Q(NextCheckText(n.next_check, Now()));
        case 4: return n.verified > 0 ? Q(DateText(n.verified)) : QString();
        case 5: return n.size > 0 ? Q(SizeText(n.size)) : QString();
        case 6: return Q(MaskPassword(n.address));
        case 7: return n.status != 0 ? Q(StatusText(n.status)) : QString();
        default: return {};
    }
}

QVariant ContentModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= kColumns) return {};
    // These are message keys, translated by Msg at each call.
    static const char* const kKeys[] = {"@ColName", "@ColType", "@ColModified", "@ColToVerify",
                                        "@ColVerified", "@ColSize", "@ColURL", "@ColState"};
    return Q(Msg(kKeys[section]));
}

// Read children are dropped and marked unread, so rows opened in the new mode are read again; the
// top-level rows stay.
void ContentModel::SetTree(bool on) {
    if (tree_ == on) return;
    beginResetModel();
    tree_ = on;
    for (auto& r : rows_) {
        r->children.clear();
        r->loaded = false;
    }
    endResetModel();
}

void ContentModel::Clear() {
    beginResetModel();
    rows_.clear();
    endResetModel();
}

void ContentModel::Append(const std::vector<NodeData>& rows, const std::vector<bool>& expandable) {
    if (rows.empty()) return;
    // Rows are appended after the current top level, with no parent. An expandable list shorter
    // than rows leaves the rest false: 3 rows with {true} make only the first expandable.
    beginInsertRows({}, static_cast<int>(rows_.size()), static_cast<int>(rows_.size() + rows.size()) - 1);
    for (size_t i = 0; i < rows.size(); ++i) {
        auto row = std::make_unique<Row>();
        row->node = rows[i];
        row->expandable = i < expandable.size() && expandable[i];
        rows_.push_back(std::move(row));
    }
    endInsertRows();
}

// Searches the top level only, linearly.
int ContentModel::RowOf(int32_t recno) const {
    for (size_t i = 0; i < rows_.size(); ++i) {
        if (rows_[i]->node.recno == recno) return static_cast<int>(i);
    }
    return -1;
}

// index() gives an invalid index for an out-of-range row, which the index overloads ignore.
void ContentModel::Refresh(int row) { Refresh(index(row, 0)); }

void ContentModel::Remove(int row) { Remove(index(row, 0)); }

QModelIndex ContentModel::Find(const std::vector<std::unique_ptr<Row>>& rows, const QModelIndex& parent,
                               int32_t recno) const {
    // Depth first, each row before its children, and only through rows already read; records under
    // unopened rows are not found.
    for (size_t i = 0; i < rows.size(); ++i) {
        const Row& r = *rows[i];
        if (r.node.recno == recno) return index(static_cast<int>(i), 0, parent);
        if (!r.children.empty()) {
            const QModelIndex inside = Find(r.children, index(static_cast<int>(i), 0, parent), recno);
            if (inside.isValid()) return inside;
        }
    }
    return {};
}

QModelIndex ContentModel::Find(int32_t recno) const { return Find(rows_, {}, recno); }

void ContentModel::Refresh(const QModelIndex& at) {
    if (!at.isValid()) return;
    Row* r = RowAt(at);
    // The node is read from the store again by its recno; the whole row is then reported changed.
    r->node = MakeNode(app_.store(), r->node.recno);
    emit dataChanged(at.siblingAtColumn(0), at.siblingAtColumn(columnCount() - 1));
}

void ContentModel::Remove(const QModelIndex& at) {
    if (!at.isValid()) return;
    const QModelIndex up = at.parent();
    beginRemoveRows(up, at.row(), at.row());
    auto& rows = ChildrenOf(up);
    // Erasing the unique_ptr destroys the Row and its whole subtree between the begin and end
    // calls.
    rows.erase(rows.begin() + at.row());
    endRemoveRows();
}

void ContentModel::Insert(const QModelIndex& parent, NodeData node, bool expandable) {
    // Nothing is added under an unread row or in a flat model: the row's own fetchMore will read
    // the new child later, and adding it now would list it twice.
    if (parent.isValid() && (!tree_ || !RowAt(parent)->loaded)) return;
    auto& rows = ChildrenOf(parent);
    const int at = static_cast<int>(rows.size());
    beginInsertRows(parent, at, at);
    auto row = std::make_unique<Row>();
    row->node = std::move(node);
    row->parent = parent.isValid() ? RowAt(parent) : nullptr;
    row->expandable = expandable;
    rows.push_back(std::move(row));
    endInsertRows();
}

void ContentModel::SetExpandable(const QModelIndex& at, bool expandable) {
    if (!at.isValid()) return;
    Row* r = RowAt(at);
    if (r->expandable == expandable) return;
    r->expandable = expandable;
    // Once read, its rows say whether it has children.
    if (!r->loaded) emit dataChanged(at.siblingAtColumn(0), at.siblingAtColumn(0));
}

ContentView::ContentView(Application& app, QWidget* parent)
    : QWidget(parent),
      app_(app),
      model_(new ContentModel(app, this)),
      list_(new QTreeView(this)),
      lock_(new QCheckBox(tr("Lock"), this)),
      hide_folders_(new QCheckBox(tr("Hide folders"), this)),
      all_content_(new QCheckBox(tr("All content"), this)),
      same_level_(new QRadioButton(tr("Same level"), this)),
      tree_structure_(new QRadioButton(tr("Tree structure"), this)),
      status_(new QLabel(this)) {
    setObjectName(QStringLiteral("ContentView"));
    setWindowTitle(tr("Content"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    auto* bar = new QHBoxLayout;
    lock_->setToolTip(tr("If this box is checked, the window's content does not change,\neven if you double click "
                         "an element or if you select another one from the tree structure"));
    hide_folders_->setToolTip(tr("Allow to see, or not to see, the folders in the list"));
    all_content_->setToolTip(tr("All the elements contained in all the sub-directories\nof the selected element "
                                "will be shown"));
    bar->addWidget(lock_);
    bar->addWidget(hide_folders_);
    bar->addWidget(all_content_);
    same_level_->setChecked(true);
    bar->addWidget(same_level_);
    bar->addWidget(tree_structure_);
    bar->addStretch(1);
    bar->addWidget(status_);
    layout->addLayout(bar);
    list_->setModel(model_);
    list_->setUniformRowHeights(true);
    list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list_->setAllColumnsShowFocus(true);
    list_->header()->resizeSection(0, 220);
    layout->addWidget(list_, 1);
    // Hiding folders only filters rows, so the mode stays and the list is read again.
    connect(hide_folders_, &QCheckBox::toggled, this, [this] { Fill(); });
    connect(all_content_, &QCheckBox::clicked, this, &ContentView::ModeChanged);
    // Either radio button turns on "All content" before the mode is recomputed.
    connect(same_level_, &QRadioButton::clicked, this, [this] {
        all_content_->setChecked(true);
        ModeChanged();
    });
    connect(tree_structure_, &QRadioButton::clicked, this, [this] {
        all_content_->setChecked(true);
        ModeChanged();
    });
    connect(list_, &QTreeView::activated, this, [this](const QModelIndex& i) {
        if (on_select) on_select(static_cast<uint32_t>(model_->NodeOf(i).recno));
    });
    // Sets the first mode; with no element shown yet, Fill only empties the list.
    ModeChanged();
    // Portions of 200 a tick.
    filling_.setInterval(0);
    connect(&filling_, &QTimer::timeout, this, &ContentView::FillSome);
    // The shown element's first child starts the list.
    refill_.setSingleShot(true);
    // Each start restarts the countdown, so a burst of changes leads to one Fill 300 ms after the
    // last.
    refill_.setInterval(300);
    connect(&refill_, &QTimer::timeout, this, &ContentView::Fill);
    // The destructor unsubscribes, so the hub does not call OnChange on a destroyed view.
    subscription_ = app_.hub().Subscribe([this](const Change& c) { OnChange(c); });
}

ContentView::~ContentView() { app_.hub().Unsubscribe(subscription_); }

void ContentView::SetLocked(bool on) { lock_->setChecked(on); }
void ContentView::SetHideFolders(bool on) { hide_folders_->setChecked(on); }
void ContentView::SetAllContent(bool on) {
    all_content_->setChecked(on);
    ModeChanged();
}

void ContentView::SetTreeStructure(bool on) {
    (on ? tree_structure_ : same_level_)->setChecked(true);
    all_content_->setChecked(true);
    ModeChanged();
}

void ContentView::ModeChanged() {
    const bool all = all_content_->isChecked();
    const bool tree = tree_structure_->isChecked();
    // Nodes open as in the main tree unless every descendant is listed flat.
    const bool was_tree = model_->tree();
    model_->SetTree(!(all && !tree));
    list_->setRootIsDecorated(model_->tree());
    // Coming from a full tree with all content just turned off, the top-level rows are still the
    // direct children, so they are kept.
    if (!all && tree && was_tree) {
        // The same children as before: only closed again.
        list_->collapseAll();
        return;
    }
    Fill();
}

// Reads every subtree at once through fetchMore and opens it, recursing down to rows without
// children.
void ContentView::ExpandAll(const QModelIndex& parent) {
    for (int row = 0; row < model_->rowCount(parent); ++row) {
        const QModelIndex i = model_->index(row, 0, parent);
        if (!model_->hasChildren(i)) continue;
        if (model_->canFetchMore(i)) model_->fetchMore(i);
        list_->expand(i);
        ExpandAll(i);
    }
}

void ContentView::RestoreLayout(const store::IniFile& settings, const std::string& section) {
    ui::RestoreColumns(list_->header(), settings, section);
}

void ContentView::SaveLayout(store::IniFile& settings, const std::string& section) const {
    ui::SaveColumns(list_->header(), settings, section);
}

std::vector<int32_t> ContentView::SelectedRecords() const {
    return model_->RecordsOf(list_->selectionModel()->selectedRows());
}

void ContentView::ShowElement(uint32_t recno) {
    // Locked, or asked for the record already shown: nothing changes.
    if (lock_->isChecked() || recno == recno_) return;
    recno_ = recno;
    TElement e(app_.store(), TableId::kMain);
    if (e.SetRecNo(recno)) setWindowTitle(tr("Content") + " - " + Q(e.GetName()).trimmed());
    Fill();
}

// Stops any batch still running and drops queued records, so two fills never mix.
void ContentView::Fill() {
    filling_.stop();
    pending_.clear();
    total_ = 0;
    model_->Clear();
    if (recno_ == 0) return;
    TElement e(app_.store(), TableId::kMain);
    prefix_.clear();
    // No child path, or an agent that is not open, leaves an empty list whose status shows 0
    // objects.
    if (!e.SetRecNo(recno_) || e.GetChildsPath().empty() || !app_.store().agents().IsAgentOpen(e.GetAgentPath())) {
        UpdateStatus();
        return;
    }
    // Every descendant's Path begins with this, which is how OnChange tells whether a change lies
    // below the shown element.
    prefix_ = e.GetPath() + e.GetChildsPath();
    // Direct children, or everything below in the tree's order.
    std::vector<uint32_t> stack{recno_};
    const bool all = all_content_->isChecked() && same_level_->isChecked();
    while (!stack.empty()) {
        const uint32_t parent = stack.back();
        stack.pop_back();
        const std::vector<store::ChildRecord> children = store::ListChildren(app_.store(), parent);
        // Parents are pushed in reverse so the first subfolder is popped first. For children x
        // (folder), y and z (folder), the queue gets x, y, z, then everything under x, then
        // everything under z.
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            if (all && it->has_children) stack.push_back(it->recno);
        }
        for (const store::ChildRecord& c : children) pending_.push_back(c);
        // Without the flat all-content mode, only the first level is queued.
        if (!all) break;
    }
    UpdateStatus();
    // Here pending_ holds only direct children, since `all` needs "Same level"; their subtrees are
    // read by ExpandAll.
    if (all_content_->isChecked() && tree_structure_->isChecked()) {
        // The whole tree, open.
        FinishFilling();
        ExpandAll({});
        return;
    }
    filling_.start();
}

void ContentView::FillSome() {
    std::vector<NodeData> rows;
    std::vector<bool> expandable;
    const bool hide = hide_folders_->isChecked();
    // A hidden folder still uses one of the 200 places in the batch.
    for (int i = 0; i < 200 && !pending_.empty(); ++i) {
        const store::ChildRecord r = pending_.front();
        pending_.pop_front();
        NodeData n = MakeNode(app_.store(), static_cast<int32_t>(r.recno));
        if (hide && !n.is_document()) continue;
        // total_ counts only the rows that are shown, all of them top-level here.
        total_ += n.size;
        rows.push_back(std::move(n));
        expandable.push_back(r.has_children);
    }
    model_->Append(rows, expandable);
    // The status is refreshed once the queue empties; until then it counts queued records too.
    if (pending_.empty()) {
        filling_.stop();
        UpdateStatus();
    }
}

// Each call takes up to 200 records, so the loop ends once the queue is empty.
void ContentView::FinishFilling() {
    while (!pending_.empty()) FillSome();
}

bool ContentView::PlaceOf(TElement& e, QModelIndex* parent) {
    *parent = {};
    // A record whose Path lies outside the shown element has no row.
    if (!StartsWith(e.GetPath(), prefix_)) return false;
    const bool flat = all_content_->isChecked() && same_level_->isChecked();
    if (!flat) {
        const uint32_t recno = e.RecNo();
        // GoParent moves e to the parent, so e is set back to the record for the caller.
        const uint32_t up = e.GoParent() ? e.RecNo() : 0;
        e.SetRecNo(recno);
        // A parent other than the shown element must already have a row. It gains an arrow, and
        // the record belongs there only if that parent's children were read; otherwise fetchMore
        // will read it later.
        if (up != recno_) {
            *parent = model_->Find(static_cast<int32_t>(up));
            if (!parent->isValid()) return false;
            // Its rows are read when it opens.
            model_->SetExpandable(*parent, true);
            return model_->Loaded(*parent);
        }
    }
    // At the top level, hidden folders leave only address records.
    return !hide_folders_->isChecked() || e.GetKind() == store::ElementKind::kAddress;
}

void ContentView::OnChange(const Change& c) {
    if (c.table != TableId::kMain || recno_ == 0) return;
    if (c.recno == recno_) {
        // Its first child: until then it had no Path for children.
        if (c.mode == ChangeMode::kChildren && prefix_.empty()) refill_.start();
        return;
    }
    // With no contents, or a refill pending that will read everything, single changes are skipped.
    if (prefix_.empty() || refill_.isActive()) return;
    TElement e(app_.store(), TableId::kMain);
    const bool readable = e.SetRecNo(c.recno);
    // Elsewhere in the store (a moved element may have left from here).
    if (readable && c.mode != ChangeMode::kMoved && !StartsWith(e.GetPath(), prefix_)) return;
    const QModelIndex at = model_->Find(static_cast<int32_t>(c.recno));
    const auto waiting = std::find_if(pending_.begin(), pending_.end(),
                                      [&](const store::ChildRecord& r) { return r.recno == c.recno; });
    if (c.mode == ChangeMode::kDeleted) {
        if (waiting != pending_.end()) pending_.erase(waiting);
        if (at.isValid()) {
            // total_ holds only top-level sizes, so only those rows are subtracted.
            if (!at.parent().isValid()) total_ -= model_->NodeOf(at).size;
            model_->Remove(at);
        }
        UpdateStatus();
        return;
    }
    // A row still to be read is read as it is then.
    if (waiting != pending_.end() || !readable || e.table().Deleted()) return;
    switch (c.mode) {
        case ChangeMode::kChanged:
            if (at.isValid()) {
                const bool top = !at.parent().isValid();
                // A top-level row's old size is swapped for its new one: with total_ 100 and a row
                // from 10 to 25, 100 - 10 + 25 = 125.
                if (top) total_ -= model_->NodeOf(at).size;
                model_->Refresh(at);
                if (top) total_ += model_->NodeOf(at).size;
            }
            break;
        case ChangeMode::kChildren:
            if (at.isValid()) model_->SetExpandable(at, !e.GetChildsPath().empty());
            break;
        case ChangeMode::kCreated:
        case ChangeMode::kMoved: {
            const bool flat = all_content_->isChecked() && same_level_->isChecked();
            // A folder moved into or out of a flat list carries all its descendants, which a
            // single row can't express.
            if (flat && c.mode == ChangeMode::kMoved && !e.GetChildsPath().empty()) {
                // What is inside moved with it: the flat list is read again.
                refill_.start();
                return;
            }
            QModelIndex parent;
            const bool belongs = PlaceOf(e, &parent);
            if (at.isValid()) {
                // Still in the same place: only the row's data is read again.
                if (belongs && at.parent() == parent) {
                    model_->Refresh(at);
                    break;
                }
                // Otherwise the old row leaves, and is added again below if the record still
                // belongs in the list.
                if (!at.parent().isValid()) total_ -= model_->NodeOf(at).size;
                model_->Remove(at);
            }
            if (!belongs) break;
            NodeData node = MakeNode(app_.store(), static_cast<int32_t>(c.recno));
            if (!parent.isValid()) total_ += node.size;
            // Only tree modes give the new row an arrow, and only when it has a child path.
            model_->Insert(parent, std::move(node), !flat && !e.GetChildsPath().empty());
            break;
        }
        case ChangeMode::kDeleted:
            break;
    }
    UpdateStatus();
}

void ContentView::UpdateStatus() {
    // Counts shown top-level rows plus queued records; the plural message is used only above 1, so
    // 0 and 1 use the singular one.
    const int n = model_->rowCount() + static_cast<int>(pending_.size());
    QString text = QString::number(n) + ' ' + Q(Msg(n > 1 ? "@Objects" : "@Object"));
    // The total size appears only after filling ends and when it is above zero.
    if (pending_.empty() && total_ > 0) text += "  " + Q(SizeText(total_));
    status_->setText(text);
}

}  // namespace quillop::viewing
