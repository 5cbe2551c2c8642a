/*
 * A lazily filled Qt tree model over the store's elements. Each row is a Node owned by its
 * parent's children vector below an invisible top node; the only top row is the root, record 1,
 * whose children are the open agents, and nodes_ maps record numbers to the nodes built so far. A
 * node's children are read from the store when the view first expands it (fetchMore, then Load),
 * and its NodeData is read when it is first drawn and kept until it is marked unfilled. Changes
 * made elsewhere arrive through the hub subscription in OnChange, which inserts, removes, moves or
 * refreshes rows, while renames and drops write to the store and notify the hub.
 */
#include "ui/element_tree_model.h"

#include <QBrush>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QMimeData>
#include <QSettings>
#include <QUrl>
#include <algorithm>
#include <cmath>

#include "ui/element_icons.h"
#include "base/clock.h"
#include "base/text.h"
#include "store/agents.h"
#include "store/element.h"
#include "store/element_commands.h"
#include "store/status_texts.h"
#include "language/texts.h"
#include "store/url_resolve.h"
#include "store/element_tree.h"
#include "ui/qt_text.h"

namespace quillop::ui {

using application::Application;
using application::ExtraColumnCaption;
using application::MakeNode;
using store::ChangeMode;

using application::SummaryHint;
using language::Format;
using store::DateText;
using store::DurationText;
using store::NextCheckText;
using store::SizeText;
using store::StatusText;

using application::Change;
using application::NodeData;

using application::CanDrop;
using application::ExtraColumn;
using language::Msg;
using store::MaskPassword;

using store::ElementKind;
using store::TableId;
using store::TElement;

// A row of the model. Its children are owned here, and row must always equal its index in
// parent->children, because IndexOfNode builds indexes from it.
struct ElementTreeModel::Node {
    uint32_t recno = 0;
    Node* parent = nullptr;
    int row = 0;  // place among the parent's children
    std::vector<std::unique_ptr<Node>> children;
    // What the store said before loading; once the node is loaded, hasChildren goes by the
    // children vector instead.
    bool has_children = false;
    bool loaded = false;  // the children were read from the store
    uint64_t ordinal = 0;  // place in the store's order
    bool filled = false;  // `data` is up to date
    NodeData data;
};

namespace {

// A name as shown and edited: without the final blank that marks a name the
// program made up.
QString ShownName(const std::string& name) {
    // Only one final blank is dropped: "abc  " shows as "abc ".
    std::string_view n = name;
    if (!n.empty() && n.back() == ' ') n.remove_suffix(1);
    return QString::fromUtf8(n.data(), static_cast<qsizetype>(n.size()));
}

}  // namespace

ElementTreeModel::ElementTreeModel(Application& app, QObject* parent)
    : QAbstractItemModel(parent), app_(app), invisible_(std::make_unique<Node>()) {
    // now is a function object, so the time that the colours and hints use can be replaced from
    // outside.
    now = [] { return Now(); };
    auto root = std::make_unique<Node>();
    root->recno = 1;
    root->parent = invisible_.get();
    // The root starts unloaded but with an expand button, so its agents are read only when it is
    // first expanded.
    root->has_children = true;
    root_ = root.get();
    invisible_->children.push_back(std::move(root));
    // The invisible node is the parent of the root and never loads anything.
    invisible_->loaded = true;
    invisible_->has_children = true;
    nodes_[1] = root_;
    // The destructor unsubscribes, so the hub never calls back into a destroyed model.
    subscription_ = app_.hub().Subscribe([this](const Change& c) { OnChange(c); });
}

ElementTreeModel::~ElementTreeModel() { app_.hub().Unsubscribe(subscription_); }

ElementTreeModel::Node* ElementTreeModel::NodeOf(const QModelIndex& index) const {
    // An invalid index stands for the invisible top node, the parent of the root row.
    return index.isValid() ? static_cast<Node*>(index.internalPointer()) : invisible_.get();
}

QModelIndex ElementTreeModel::IndexOfNode(const Node* node, int column) const {
    if (node == nullptr || node == invisible_.get()) return {};
    // The index is built from the node's row field, so that field must be current.
    return createIndex(node->row, column, const_cast<Node*>(node));
}

QModelIndex ElementTreeModel::index(int row, int column, const QModelIndex& parent) const {
    const Node* p = NodeOf(parent);
    // Rows outside the children and columns outside kColumns give an invalid index instead of a
    // read past the vector.
    if (row < 0 || column < 0 || column >= kColumns || row >= static_cast<int>(p->children.size())) {
        return {};
    }
    return createIndex(row, column, p->children[static_cast<size_t>(row)].get());
}

QModelIndex ElementTreeModel::parent(const QModelIndex& child) const {
    if (!child.isValid()) return {};
    return IndexOfNode(NodeOf(child)->parent);
}

int ElementTreeModel::rowCount(const QModelIndex& parent) const {
    // Only column 0 has children, as Qt tree models expect.
    if (parent.column() > 0) return 0;
    return static_cast<int>(NodeOf(parent)->children.size());
}

int ElementTreeModel::columnCount(const QModelIndex&) const { return kColumns; }

bool ElementTreeModel::hasChildren(const QModelIndex& parent) const {
    if (parent.column() > 0) return false;
    const Node* n = NodeOf(parent);
    // Before loading, the store's flag decides the expand button; after loading, the real rows
    // decide it.
    return n->loaded ? !n->children.empty() : n->has_children;
}

bool ElementTreeModel::canFetchMore(const QModelIndex& parent) const {
    if (parent.column() > 0) return false;
    const Node* n = NodeOf(parent);
    return !n->loaded && n->has_children;
}

void ElementTreeModel::fetchMore(const QModelIndex& parent) {
    Node* n = NodeOf(parent);
    if (!n->loaded) Load(n);
}

std::unique_ptr<ElementTreeModel::Node> ElementTreeModel::MakeChild(Node* parent, uint32_t recno,
                                                                    bool has_children) {
    auto child = std::make_unique<Node>();
    // ordinal records the order of creation, which Before uses as the store's order when no column
    // is sorted.
    child->ordinal = next_ordinal_++;
    child->recno = recno;
    child->parent = parent;
    child->has_children = has_children;
    // A leaf has nothing to read: its first children come as rows.
    child->loaded = !has_children;
    return child;
}

void ElementTreeModel::Load(Node* node) {
    // The node is marked before reading, so it counts as loaded even when it turns out to have no
    // children.
    node->loaded = true;
    std::vector<std::unique_ptr<Node>> children;
    if (node == root_) {
        // The open agents, in the store's order.
        store::AgentTable& agents = app_.store().agents();
        TElement e(app_.store(), TableId::kMain);
        // The children of record 0 are the agents, and only those that the agent table reports
        // open become rows.
        for (const store::ChildRecord& c : store::ListChildren(app_.store(), 0)) {
            if (!e.SetRecNo(c.recno) || e.GetKind() != ElementKind::kAgent) continue;
            if (!agents.IsAgentOpen(e.GetChildsPath())) continue;
            children.push_back(MakeChild(node, c.recno, c.has_children));
        }
    } else {
        for (const store::ChildRecord& c : store::ListChildren(app_.store(), node->recno)) {
            children.push_back(MakeChild(node, c.recno, c.has_children));
        }
        if (children.empty()) {
            // A folder whose children all went loses its expand button; an
            // agent keeps its ChildsPath.
            TElement e(app_.store(), TableId::kMain);
            // A folder's ChildsPath is cleared and committed, so later reads of the store agree
            // that it is empty.
            if (e.SetRecNo(node->recno) && e.GetKind() != ElementKind::kAgent && !e.GetChildsPath().empty()) {
                e.SetChildsPath("");
                app_.store().main().Commit();
            }
            // The expand button goes at once, and the whole row is redrawn.
            node->has_children = false;
            const QModelIndex at = IndexOfNode(node);
            emit dataChanged(at, at.siblingAtColumn(kColumns - 1));
            return;
        }
    }
    // Reached for a root that has no open agent: there is nothing to insert.
    if (children.empty()) return;
    // Nodes are registered before sorting, which does not change the node each record points to.
    for (auto& c : children) nodes_[c->recno] = c.get();
    if (sort_column_ >= 0) {
        // Sorted like the rows already shown (the store's order is the one
        // they came in).
        std::stable_sort(children.begin(), children.end(),
                         [this](const std::unique_ptr<Node>& a, const std::unique_ptr<Node>& b) {
                             return Before(a.get(), b.get());
                         });
    }
    // Rows are numbered after the sort and before Qt hears of the insertion, which covers all the
    // new rows at once.
    for (size_t i = 0; i < children.size(); ++i) children[i]->row = static_cast<int>(i);
    beginInsertRows(IndexOfNode(node), 0, static_cast<int>(children.size()) - 1);
    node->children = std::move(children);
    endInsertRows();
}

// Const, but it fills a cache: filled marks data as current, and clearing filled anywhere makes
// the next call read the store again.
const NodeData& ElementTreeModel::DataOf(Node* node) const {
    if (!node->filled) {
        node->filled = true;
        // The root has no store record to read, so it gets a fixed welcome entry.
        if (node->recno == 1) {
            node->data = NodeData{};
            node->data.recno = 1;
            node->data.name = Msg("@Welcome");
            node->data.icon = NodeData::kRootIcon;
            node->data.kind = ElementKind::kRoot;
        } else {
            // extra_ decides what MakeNode puts in the extra column.
            node->data = MakeNode(app_.store(), static_cast<int32_t>(node->recno), extra_);
        }
    }
    return node->data;
}

QString ElementTreeModel::CellText(const NodeData& n, int column, double now, bool expert) {
    switch (column) {
        case kName: return ShownName(n.name);
        case kExtra: return Q(n.extra);
        // A zero or negative date shows as blank.
        case kModified: return n.modified > 0 ? Q(DateText(n.modified)) : QString();
        case kNextCheck: return Q(NextCheckText(n.next_check, now));
        // A verification date later than now shows as blank.
        case kVerified: return n.verified > 0 && n.verified <= now ? Q(DateText(n.verified)) : QString();
        case kSize: return n.size > 0 ? Q(SizeText(n.size)) : QString();
        case kAddress: return Q(MaskPassword(n.address));
        // Status 0 shows as blank; expert mode changes the wording of the others.
        case kState: return n.status != 0 ? Q(StatusText(n.status, expert)) : QString();
        default: return {};
    }
}

QVariant ElementTreeModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    Node* node = NodeOf(index);
    // The record role is answered before DataOf, so it never reads the store.
    if (role == kRecnoRole) return node->recno;
    const NodeData& n = DataOf(node);
    const int column = index.column();
    switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole: return CellText(n, column, now(), app_.store().options().ExpertMode);
        case Qt::DecorationRole:
            return column == kName ? ElementIcon(n) : QVariant();
        case Qt::TextAlignmentRole:
            // The date columns, kModified through kVerified in the column order, are centred.
            if (column >= kModified && column <= kVerified) return int(Qt::AlignCenter);
            if (column == kSize) return int(Qt::AlignRight | Qt::AlignVCenter);
            return int(Qt::AlignLeft | Qt::AlignVCenter);
        case Qt::FontRole: {
            // Bold marks a complete address that has not been read.
            const bool bold = column == kName && n.kind == ElementKind::kAddress && n.complete && !n.read;
            if (!bold) return {};
            QFont f;
            f.setBold(true);
            return f;
        }
        case Qt::ForegroundRole: return Foreground(n, column);
        case Qt::ToolTipRole: return Hint(n, column);
        default: return {};
    }
}

QVariant ElementTreeModel::Foreground(const NodeData& n, int column) const {
    const double t = now();
    switch (column) {
        case kName:
            if (n.kind == ElementKind::kRoot) return QBrush(Qt::red);
            return n.complete ? QVariant() : QBrush(Qt::gray);
        case kModified:
        case kVerified: {
            const double d = column == kModified ? n.modified : n.verified;
            if (d <= 0) return {};
            // Blue fades by 2 per unit of age, up to 255. Example: an age of 10 gives fade 20 and
            // colour (68,68,235); an age of 127.5 or more gives (68,68,0); a future date gives
            // fade 0.
            const int fade = std::min(static_cast<int>(std::lround(2 * std::max(0.0, t - d))), 255);
            return QBrush(QColor(68, 68, 255 - fade));
        }
        case kNextCheck: {
            // A next check at or above 99999, or one still to come, keeps the default colour.
            if (n.next_check >= 99999 || n.next_check > t) return {};
            // An overdue check loses red at 10 per unit: 5 units late gives (205,187,187), and
            // 25.5 or more gives (0,187,187).
            const long red = std::max(0L, 255 - std::lround(10 * (t - n.next_check)));
            return QBrush(QColor(static_cast<int>(red), 187, 187));
        }
        case kSize:
            // Green grows by 1 per 1000 of size up to 204, and blue by 1 per 10000 up to 221.
            // Example: a size of 500000 gives (17,204,50).
            return QBrush(QColor(17, static_cast<int>(std::min<int64_t>(n.size / 1000, 204)),
                                 static_cast<int>(std::min<int64_t>(n.size / 10000, 221))));
        case kState:
            // Negative statuses are blue, and 400 and above are red.
            if (n.status < 0) return QBrush(Qt::blue);
            if (n.status >= 400) return QBrush(Qt::red);
            return {};
        default: return {};
    }
}

QString ElementTreeModel::Hint(const NodeData& n, int column) const {
    const double t = now();
    // ago gives the date, then how long before now it was, then, when the previous date is known,
    // how long before that date.
    auto ago = [&](double d, double before) {
        QString s = Q(DateText(d));
        // A non-positive date gets no durations.
        if (d <= 0) return s;
        s += "\n" + Q(Format(Msg("@NDaysAgo"), {DurationText(t - d)}));
        if (before > 0) s += "\n" + Q(Format(Msg("@NDaysPrevious"), {DurationText(d - before)}));
        return s;
    };
    // A negative record number is a record of the kImg table, found by its absolute value.
    const bool attached = n.recno < 0;
    TElement e(app_.store(), attached ? TableId::kImg : TableId::kMain);
    // When the record is not found, every store-based part of the hints below is left out.
    const bool found = e.SetRecNo(static_cast<uint32_t>(std::abs(n.recno)));
    switch (column) {
        case kName: {
            // The name, then the element's summary.
            QString s = ShownName(n.name);
            // An attached element also shows its location, with the password masked.
            if (attached && found) s += "\n" + Q(Msg("@LastUsedBy")) + " " + Q(MaskPassword(e.GetLocation()));
            // The root (1) and attached elements (negative numbers) get no summary.
            const std::string summary = n.recno > 1 ? SummaryHint(app_.store(), n.recno, t) : std::string();
            if (!summary.empty()) s += "\n" + Q(summary);
            return s;
        }
        case kExtra: return Q(n.extra);
        case kModified:
            return n.modified > 0 ? ago(n.modified, found ? e.GetBeforeLastModified() : 0) : QString();
        case kVerified:
            return n.verified > 0 ? ago(n.verified, found ? e.GetBeforeLastVerified() : 0) : QString();
        case kNextCheck: {
            if (!n.is_document()) return {};
            QString s;
            // There are three cases: due now or overdue; due within 1000 units, shown with its
            // date and the time left; or later than that, shown with the manual refresh text.
            if (n.next_check <= t) {
                s = Q(Msg("@DesQuePossible"));
            } else if (n.next_check < t + 1000) {
                s = Q(DateText(n.next_check)) + "\n" +
                    Q(Format(Msg("@DateIn"), {DurationText(n.next_check - t)}));
            } else {
                s = Q(Msg("@ManualHintRefresh"));
            }
            if (!n.active) s += "\n" + Q(Msg("@Inactivated"));
            // Only main-table elements that are unread and carry the kOnlyIfRead flag get this
            // line.
            if (found && !attached && !n.read && e.GetStatus(store::flag::kOnlyIfRead)) {
                s += "\n" + Q(Msg("@NotReadNoRefresh"));
            }
            if (found && attached && e.GetOnlyIfPar()) s += "\n(" + Q(Msg("@OnlyIfPageChanged")) + ")";
            return s;
        }
        case kSize: {
            if (n.size <= 0) return {};
            QString s = Q(SizeText(n.size));
            const int64_t before = found ? e.GetBeforeSize() : 0;
            // Only a known previous size that differs adds the change. Example: size 1500 after
            // 1000 adds SizeText(500) and the more text.
            if (before > 0 && before != n.size) {
                const int64_t diff = n.size - before;
                s += "\n" + Q(SizeText(std::llabs(diff))) + " " + Q(Msg(diff > 0 ? "@More" : "@Less"));
            }
            return s;
        }
        case kAddress: return Q(MaskPassword(n.address));
        case kState: {
            if (n.status == 0) return {};
            QString s = Q(StatusText(n.status, true));
            if (found) {
                QString messages = Q(e.GetMessages());
                // Stored messages separate their lines with <br>, which tool tips show as line
                // breaks.
                messages.replace(QLatin1String("<br>"), QLatin1String("\n"));
                if (!messages.isEmpty()) s += "\n" + messages;
            }
            return s;
        }
        default: return {};
    }
}

QVariant ElementTreeModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal) return {};
    if (role == Qt::TextAlignmentRole) {
        if (section >= kModified && section <= kVerified) return int(Qt::AlignCenter);
        if (section == kSize) return int(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    }
    if (role != Qt::DisplayRole) return {};
    if (section < 0 || section >= kColumns) return {};
    // The extra column's caption follows the chosen content, except for kType, which uses the
    // column's own key.
    if (section == kExtra && extra_ != ExtraColumn::kType) {
        return QString::fromStdString(ExtraColumnCaption(extra_));
    }
    return ColumnCaption(section);
}

QString ElementTreeModel::ColumnCaption(int column) {
    static const char* const kKeys[] = {"@ColName", "@ColType",  "@ColModified", "@ColToVerify",
                                        "@ColVerified", "@ColSize", "@ColURL", "@ColState"};
    // kKeys is indexed by column number, so it must stay in the order of the column constants.
    return column >= 0 && column < kColumns ? Q(Msg(kKeys[column])) : QString();
}

Qt::ItemFlags ElementTreeModel::flags(const QModelIndex& index) const {
    // An invalid index allows drops, and canDropMimeData still decides for each target.
    if (!index.isValid()) return Qt::ItemIsDropEnabled;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    const uint32_t recno = NodeOf(index)->recno;
    // The root and the invisible node cannot be dragged, dropped on or renamed, and only the name
    // column can be edited.
    if (recno >= 2) {
        f |= Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled;
        if (index.column() == kName) f |= Qt::ItemIsEditable;
    }
    return f;
}

bool ElementTreeModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || !index.isValid() || index.column() != kName) return false;
    Node* node = NodeOf(index);
    if (node->recno < 2) return false;
    std::string wanted(Trim(value.toString().toStdString()));
    // A name that is blank after trimming is refused.
    if (wanted.empty()) return false;
    store::Store& st = app_.store();
    TElement e(st, TableId::kMain);
    if (!e.SetRecNo(node->recno)) return false;
    const std::string old = e.GetName();
    // The name as it was shown, given back unchanged, keeps its marker.
    if (QString::fromStdString(wanted) == ShownName(old)) return false;
    if (e.GetKind() == ElementKind::kAgent) {
        // When the model was given downloads_running, agents cannot be renamed while downloads
        // run.
        if (downloads_running && downloads_running()) {
            emit RenameRefused(Q(Msg("@AgentNameCantChange")));
            return false;
        }
        // RenameAgent takes wanted by pointer and may change it, so the comparison and SetName
        // below use its result.
        const Status renamed = st.agents().RenameAgent(TrimRight(old), &wanted);
        if (!renamed.ok()) {
            emit RenameRefused(Q(renamed.message()));
            return false;
        }
        // e is pointed at the node's record again before the name is written.
        e.SetRecNo(node->recno);
    }
    // A name equal to the stored one writes nothing.
    if (wanted == old) return false;
    e.SetName(wanted);
    st.main().Commit();
    // The row is read again from the store the next time it is drawn.
    node->filled = false;
    emit dataChanged(index.siblingAtColumn(0), index.siblingAtColumn(kColumns - 1));
    // This model is given as the source, so its own OnChange ignores the notice while other
    // listeners update.
    app_.hub().Notify(TableId::kMain, node->recno, ChangeMode::kChanged, this);
    return true;
}

bool ElementTreeModel::Before(Node* a, Node* b) const {
    // With no sort column, nodes keep the order in which they were created; otherwise CompareNodes
    // decides, and its result is negated for a descending sort.
    if (sort_column_ < 0) return a->ordinal < b->ordinal;
    const bool ascending = sort_order_ == Qt::AscendingOrder;
    int r = CompareNodes(DataOf(a), DataOf(b), sort_column_, ascending);
    if (!ascending) r = -r;
    return r < 0;
}

void ElementTreeModel::SortChildren(Node* parent) {
    // The sort is stable, so equal nodes keep their previous order; every loaded level below
    // parent is sorted and renumbered.
    if (parent->children.size() > 1) {
        std::stable_sort(parent->children.begin(), parent->children.end(),
                         [this](const std::unique_ptr<Node>& a, const std::unique_ptr<Node>& b) {
                             return Before(a.get(), b.get());
                         });
        for (size_t i = 0; i < parent->children.size(); ++i) {
            parent->children[i]->row = static_cast<int>(i);
        }
    }
    for (auto& c : parent->children) SortChildren(c.get());
}

void ElementTreeModel::sort(int column, Qt::SortOrder order) {
    // -1 puts the store's order back.
    if (column < -1 || column >= kColumns) return;
    // Asking for the store's order when the model is already in it does nothing.
    if (column < 0 && sort_column_ < 0) return;
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // Persistent indexes such as the selection, the current row and the expansion are kept as node
    // and column, because nodes survive the sort, and are rebuilt afterwards from the nodes' new
    // rows.
    const QModelIndexList before = persistentIndexList();
    std::vector<std::pair<Node*, int>> kept;
    kept.reserve(static_cast<size_t>(before.size()));
    for (const QModelIndex& i : before) kept.emplace_back(NodeOf(i), i.column());
    sort_column_ = column;
    sort_order_ = order;
    SortChildren(root_);
    QModelIndexList after;
    after.reserve(before.size());
    for (const auto& [node, col] : kept) after.push_back(IndexOfNode(node, col));
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void ElementTreeModel::MoveNode(Node* node, Node* parent, int row) {
    Node* old_parent = node->parent;
    const int from = node->row;
    // row counts positions with the node still in place, so its own row, or the one after it,
    // means no move.
    if (old_parent == parent && (row == from || row == from + 1)) return;
    // beginMoveRows refuses moves that Qt holds invalid, such as a move into the node's own
    // descendants, and then nothing changes.
    if (!beginMoveRows(IndexOfNode(old_parent), from, from, IndexOfNode(parent), row)) return;
    std::unique_ptr<Node> moving = std::move(old_parent->children[static_cast<size_t>(from)]);
    old_parent->children.erase(old_parent->children.begin() + from);
    // Taking the node out moved the later rows up by one. Example: moving from row 2 to row 5 in
    // the same parent inserts at 4.
    if (old_parent == parent && row > from) --row;
    moving->parent = parent;
    parent->children.insert(parent->children.begin() + row, std::move(moving));
    for (size_t i = 0; i < old_parent->children.size(); ++i) old_parent->children[i]->row = static_cast<int>(i);
    if (parent != old_parent) {
        for (size_t i = 0; i < parent->children.size(); ++i) parent->children[i]->row = static_cast<int>(i);
    }
    endMoveRows();
}

int ElementTreeModel::SortedRow(Node* parent, Node* child) const {
    // Unsorted, a new row goes to the end, which matches Before, since the newest node has the
    // highest ordinal.
    if (sort_column_ < 0) return static_cast<int>(parent->children.size());
    // upper_bound puts the node after any equal siblings, and the children must already be in
    // Before's order.
    auto at = std::upper_bound(parent->children.begin(), parent->children.end(), child,
                               [this](Node* c, const std::unique_ptr<Node>& n) {
                                   return Before(c, n.get());
                               });
    return static_cast<int>(at - parent->children.begin());
}

void ElementTreeModel::Insert(Node* parent, std::unique_ptr<Node> child) {
    const int row = SortedRow(parent, child.get());
    beginInsertRows(IndexOfNode(parent), row, row);
    child->parent = parent;
    nodes_[child->recno] = child.get();
    parent->children.insert(parent->children.begin() + row, std::move(child));
    // Only the rows from the insertion point on change their number.
    for (size_t i = static_cast<size_t>(row); i < parent->children.size(); ++i) {
        parent->children[i]->row = static_cast<int>(i);
    }
    endInsertRows();
}

void ElementTreeModel::Forget(Node* node) {
    auto it = nodes_.find(node->recno);
    // Only an entry that still points at this node is erased, so a record number now mapped to
    // another node stays.
    if (it != nodes_.end() && it->second == node) nodes_.erase(it);
    for (auto& c : node->children) Forget(c.get());
}

void ElementTreeModel::Remove(Node* node) {
    Node* parent = node->parent;
    const int row = node->row;
    beginRemoveRows(IndexOfNode(parent), row, row);
    // The erase below destroys the node and its subtree, so nodes_ is cleared of them first.
    Forget(node);
    parent->children.erase(parent->children.begin() + row);
    for (size_t i = static_cast<size_t>(row); i < parent->children.size(); ++i) {
        parent->children[i]->row = static_cast<int>(i);
    }
    endRemoveRows();
}

uint32_t ElementTreeModel::ParentRecno(uint32_t recno) {
    TElement e(app_.store(), TableId::kMain);
    if (!e.SetRecNo(recno)) return 0;
    // In the model, agents sit under the root row, whatever their parent in the store.
    if (e.GetKind() == ElementKind::kAgent) return 1;
    // 0 means that no parent was found.
    if (!e.GoParent()) return 0;
    return e.RecNo();
}

void ElementTreeModel::OnChange(const Change& c) {
    // Changes to other tables, and changes this model made itself, are ignored.
    if (c.table != TableId::kMain || c.source == this) return;
    auto it = nodes_.find(c.recno);
    Node* node = it == nodes_.end() ? nullptr : it->second;
    switch (c.mode) {
        case ChangeMode::kCreated: {
            // A record already shown needs nothing.
            if (node != nullptr) return;
            TElement e(app_.store(), TableId::kMain);
            if (!e.SetRecNo(c.recno)) return;
            if (e.GetKind() == ElementKind::kAgent) {
                // A new agent appears only when the root is loaded and the agent is open.
                if (root_->loaded && app_.store().agents().IsAgentOpen(e.GetChildsPath())) {
                    Insert(root_, MakeChild(root_, c.recno, !e.GetChildsPath().empty()));
                }
                return;
            }
            const bool has_children = !e.GetChildsPath().empty();
            auto p = nodes_.find(ParentRecno(c.recno));
            // A parent not yet in the model has no visible row to update.
            if (p == nodes_.end()) return;
            Node* parent = p->second;
            if (parent->loaded) {
                Insert(parent, MakeChild(parent, c.recno, has_children));
            } else if (!parent->has_children) {
                // An unloaded parent only gets its expand button, and its new child arrives when
                // it loads.
                parent->has_children = true;
                const QModelIndex at = IndexOfNode(parent);
                emit dataChanged(at, at);
            }
            return;
        }
        case ChangeMode::kDeleted:
            // The root row is never removed.
            if (node != nullptr && node != root_) Remove(node);
            return;
        case ChangeMode::kChanged: {
            if (node == nullptr) return;
            node->filled = false;
            const QModelIndex at = IndexOfNode(node);
            emit dataChanged(at, at.siblingAtColumn(kColumns - 1));
            if (sort_column_ >= 0 && node != root_) {
                // Its new figures may put it elsewhere among its siblings.
                Node* parent = node->parent;
                const size_t r = static_cast<size_t>(node->row);
                // The node is already in place when it sorts after its previous sibling and before
                // its next one, or equal to them.
                const bool after_prev = r == 0 || !Before(node, parent->children[r - 1].get());
                const bool before_next = r + 1 >= parent->children.size() || !Before(parent->children[r + 1].get(), node);
                if (!after_prev || !before_next) {
                    // Its place among the others, counted with it left out.
                    int row = 0;
                    for (const auto& c : parent->children) {
                        if (c.get() != node && Before(c.get(), node)) ++row;
                    }
                    // MoveNode counts rows with the node in place, so a target at or after the
                    // node's row gets one added. Example: a node at row 1 that belongs at row 3
                    // among the others gives 4, and after it is taken out it lands at row 3.
                    MoveNode(node, parent, row >= node->row ? row + 1 : row);
                }
            }
            return;
        }
        case ChangeMode::kMoved: {
            auto p = nodes_.find(ParentRecno(c.recno));
            Node* parent = p == nodes_.end() ? nullptr : p->second;
            // A parent unchanged from before needs nothing.
            if (node != nullptr && parent == node->parent) return;
            if (parent != nullptr && parent->loaded) {
                if (node != nullptr) {
                    // The row moves with its loaded rows, its selection and
                    // its expansion.
                    node->filled = false;
                    MoveNode(node, parent, SortedRow(parent, node));
                } else {
                    TElement e(app_.store(), TableId::kMain);
                    if (!e.SetRecNo(c.recno)) return;
                    Insert(parent, MakeChild(parent, c.recno, !e.GetChildsPath().empty()));
                }
                return;
            }
            // The new parent is unloaded or not in the model: an unloaded one only gains its
            // expand button, and the row leaves its old place.
            if (parent != nullptr && !parent->has_children) {
                parent->has_children = true;
                const QModelIndex at = IndexOfNode(parent);
                emit dataChanged(at, at);
            }
            if (node != nullptr) Remove(node);
            return;
        }
        case ChangeMode::kChildren: {
            if (node == nullptr) return;
            TElement e(app_.store(), TableId::kMain);
            if (!e.SetRecNo(c.recno)) return;
            // Only a change in the stored ChildsPath matters here.
            const bool has = !e.GetChildsPath().empty();
            if (has == node->has_children) return;
            node->has_children = has;
            if (!has && node->loaded && !node->children.empty()) return;  // rows say otherwise
            const QModelIndex at = IndexOfNode(node);
            emit dataChanged(at, at);
            return;
        }
    }
}

uint32_t ElementTreeModel::RecnoOf(const QModelIndex& index) const {
    return index.isValid() ? NodeOf(index)->recno : 0;
}

QModelIndex ElementTreeModel::IndexOf(uint32_t recno, int column) const {
    auto it = nodes_.find(recno);
    return it == nodes_.end() ? QModelIndex() : IndexOfNode(it->second, column);
}

QModelIndex ElementTreeModel::Reveal(uint32_t recno) {
    // Rows are built down to recno so that the view can select it, and an agent that is not open
    // is opened first.
    if (QModelIndex at = IndexOf(recno); at.isValid()) return at;
    store::Store& st = app_.store();
    TElement e(st, TableId::kMain);
    if (!e.SetRecNo(recno)) return {};
    const std::string agent = e.GetAgentPath();
    if (!agent.empty() && !st.agents().IsAgentOpen(agent)) {
        // The agent is opened by its name, and the root's rows are then synced so that it appears.
        st.agents().OuvreAgent(st.agents().NameOfAgent(agent));
        SyncAgents();
    }
    // The chain of ancestors from the agent down.
    std::vector<uint32_t> chain;
    // The walk stops at the first ancestor already in the model, or at the root.
    for (uint32_t r = recno; r > 1 && !nodes_.count(r);) {
        chain.push_back(r);
        r = ParentRecno(r);
        // A broken chain of parents gives an invalid index.
        if (r == 0) return {};
    }
    if (!root_->loaded) Load(root_);
    // Parents load from the top down, each before its child; a child still missing once its parent
    // has loaded ends the search.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const uint32_t parent = ParentRecno(*it);
        auto p = nodes_.find(parent);
        if (p == nodes_.end()) return {};
        if (!p->second->loaded) Load(p->second);
        if (!nodes_.count(*it)) return {};
    }
    return IndexOf(recno);
}

void ElementTreeModel::SyncAgents() {
    if (!root_->loaded) return;
    store::AgentTable& agents = app_.store().agents();
    TElement e(app_.store(), TableId::kMain);
    // Closed agents go.
    for (size_t i = root_->children.size(); i-- > 0;) {
        Node* n = root_->children[i].get();
        if (!e.SetRecNo(n->recno) || !agents.IsAgentOpen(e.GetChildsPath())) Remove(n);
    }
    // Opened ones come.
    for (const store::ChildRecord& c : store::ListChildren(app_.store(), 0)) {
        // Agents that already have rows, and records that are not agents, are skipped.
        if (nodes_.count(c.recno) || !e.SetRecNo(c.recno) || e.GetKind() != ElementKind::kAgent) continue;
        if (!agents.IsAgentOpen(e.GetChildsPath())) continue;
        Insert(root_, MakeChild(root_, c.recno, c.has_children));
    }
}

void ElementTreeModel::SetExtraColumn(ExtraColumn choice) {
    if (choice == extra_) return;
    // Every row is read again when it is next drawn.
    emit layoutAboutToBeChanged();
    extra_ = choice;
    for (auto& [recno, node] : nodes_) node->filled = false;
    emit layoutChanged();
    // The extra column's caption may depend on the choice, so its header is redrawn.
    emit headerDataChanged(Qt::Horizontal, kExtra, kExtra);
}

QStringList ElementTreeModel::mimeTypes() const {
    return {QString::fromLatin1(kElementsMimeType), QStringLiteral("text/uri-list"),
            QStringLiteral("text/plain")};
}

QMimeData* ElementTreeModel::mimeData(const QModelIndexList& indexes) const {
    auto* mime = new QMimeData;
    // The first line names the store: records mean nothing to another one.
    QByteArray records = QByteArray::fromStdString(app_.store().data_dir()) + '\n';
    // Each dragged row also travels as its address, as a URL and as text.
    QList<QUrl> urls;
    QStringList texts;
    std::vector<uint32_t> seen;
    for (const QModelIndex& i : indexes) {
        const uint32_t r = RecnoOf(i);
        // The root, and records already listed (a row gives one index per column), are skipped.
        if (r < 2 || std::find(seen.begin(), seen.end(), r) != seen.end()) continue;
        seen.push_back(r);
        records += QByteArray::number(r) + '\n';
        const NodeData& n = DataOf(NodeOf(i));
        if (!n.address.empty()) {
            // Out of the program, addresses go without their passwords.
            const QString address = Q(MaskPassword(n.address));
            urls.push_back(QUrl(address));
            texts.push_back(address);
        }
    }
    // The record list is set even when it holds only the store line.
    mime->setData(QString::fromLatin1(kElementsMimeType), records);
    if (!urls.isEmpty()) {
        mime->setUrls(urls);
        mime->setText(texts.join('\n'));
    }
    return mime;
}

Qt::DropActions ElementTreeModel::supportedDropActions() const {
    return Qt::MoveAction | Qt::CopyAction | Qt::LinkAction;
}

Qt::DropActions ElementTreeModel::supportedDragActions() const {
    return Qt::MoveAction | Qt::CopyAction;
}

namespace {

// The records dragged from the store in `data_dir`; none when they come from
// another store.
std::vector<uint32_t> DraggedRecords(const QMimeData* data, const std::string& data_dir) {
    // These are the records of a drag from this store, or none when the first line is not this
    // store's directory.
    std::vector<uint32_t> out;
    QList<QByteArray> lines = data->data(QString::fromLatin1(kElementsMimeType)).split('\n');
    if (lines.isEmpty() || lines.takeFirst().toStdString() != data_dir) return out;
    for (const QByteArray& line : lines) {
        bool ok = false;
        const uint32_t r = line.toUInt(&ok);
        // The root and lines that are not numbers are dropped, including the empty line that the
        // final newline leaves.
        if (ok && r > 1) out.push_back(r);
    }
    return out;
}

bool AcceptedScheme(const QString& address) {
    // Only these four schemes, in any letter case, become addresses.
    return address.startsWith(QLatin1String("http://"), Qt::CaseInsensitive) ||
           address.startsWith(QLatin1String("https://"), Qt::CaseInsensitive) ||
           address.startsWith(QLatin1String("ftp://"), Qt::CaseInsensitive) ||
           address.startsWith(QLatin1String("file://"), Qt::CaseInsensitive);
}

// The address of a link file (".desktop" of type Link, or an Internet
// shortcut), or empty.
QString LinkFileAddress(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix != QLatin1String("desktop") && suffix != QLatin1String("url")) return {};
    QFile file(path);
    // A file larger than 64 KiB is not read.
    if (file.size() > 65536 || !file.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
    for (const QByteArray& raw : file.readAll().split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        // The first line beginning with "URL=", in any letter case, gives the address.
        if (line.startsWith(QLatin1String("URL="), Qt::CaseInsensitive)) return line.mid(4).trimmed();
    }
    return {};
}

}  // namespace

bool ElementTreeModel::canDropMimeData(const QMimeData* data, Qt::DropAction, int, int,
                                       const QModelIndex& parent) const {
    const uint32_t target = RecnoOf(parent);
    // Nothing can be dropped on the root or outside the rows.
    if (target < 2 || data == nullptr) return false;
    const std::vector<uint32_t> own = DraggedRecords(data, app_.store().data_dir());
    // Records from this store may be moved only where CanDrop allows.
    if (!own.empty()) return CanDrop(app_.store(), own, target);
    return data->hasUrls() || data->hasText();
}

bool ElementTreeModel::dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                                    const QModelIndex& parent) {
    if (!canDropMimeData(data, action, row, column, parent)) return false;
    const uint32_t target = RecnoOf(parent);
    const std::vector<uint32_t> own = DraggedRecords(data, app_.store().data_dir());
    if (!own.empty()) {
        for (uint32_t r : own) {
            TElement e(app_.store(), TableId::kMain);
            // Each record that still exists is moved under the target.
            if (e.SetRecNo(r)) MoveTo(e, target);
        }
        // The rows follow through the hub: answering true would have the
        // view remove the dragged rows a second time.
        return false;
    }
    // Outside data makes a new element under the target for each accepted address, and the records
    // made are announced.
    const std::vector<uint32_t> made = DropFromOutside(data, target);
    if (!made.empty()) emit AddressesDropped(made);
    // This returns false as well, because the rows arrive through the hub.
    return false;
}

std::vector<uint32_t> ElementTreeModel::DropFromOutside(const QMimeData* data, uint32_t target) {
    struct Item {
        QString address, title;
    };
    std::vector<Item> items;
    if (data->hasUrls()) {
        for (const QUrl& url : data->urls()) {
            if (url.isLocalFile()) {
                const QString path = url.toLocalFile();
                const QString link = LinkFileAddress(path);
                if (!link.isEmpty()) {
                    items.push_back({link, QFileInfo(path).completeBaseName()});
                } else if (QFileInfo::exists(path)) {
                    items.push_back({QStringLiteral("file://") + QFileInfo(path).absoluteFilePath(),
                                     QFileInfo(path).fileName()});
                }
            } else {
                // Other URLs are kept fully encoded and have no title.
                items.push_back({url.toString(QUrl::FullyEncoded), QString()});
            }
        }
    } else if (data->hasText()) {
        QString text = data->text().trimmed();
        if (text.startsWith(QLatin1String("file:///"), Qt::CaseInsensitive)) {
            text = QStringLiteral("file://") + text.mid(7);
        }
        items.push_back({text, QString()});
    }
    std::vector<uint32_t> made;
    for (const Item& item : items) {
        // Addresses with other schemes are left out without a message.
        if (!AcceptedScheme(item.address)) continue;
        store::NewAddress a;
        a.url = item.address.toStdString();
        a.parent = target;
        a.name = item.title.toStdString();
        auto r = store::AddAddress(app_.store(), a);
        // Failed additions are skipped, and only the records that were made are returned.
        if (r.ok()) made.push_back(*r);
    }
    return made;
}

}  // namespace quillop::ui
