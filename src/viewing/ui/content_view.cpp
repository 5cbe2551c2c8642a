#include "viewing/ui/content_view.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTreeView>
#include <QVBoxLayout>

#include "base/clock.h"
#include "base/text.h"
#include "store/element.h"
#include "store/agents.h"
#include "store/element_commands.h"
#include "store/status_texts.h"
#include "store/texts.h"
#include "store/url_resolve.h"

namespace quillop::viewing::ui {

using store::TableId;
using store::TElement;

namespace {
constexpr int kColumns = 8;
QString Q(const std::string& s) { return QString::fromStdString(s); }
}  // namespace

ContentModel::ContentModel(Application& app, QObject* parent) : QAbstractTableModel(parent), app_(app) {}

int ContentModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int ContentModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kColumns; }

QVariant ContentModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || role != Qt::DisplayRole) return {};
    const NodeData& n = rows_[static_cast<size_t>(index.row())];
    switch (index.column()) {
        case 0: {
            std::string name = n.name;
            if (!name.empty() && name.back() == ' ') name.pop_back();
            return Q(name);
        }
        case 1: return Q(n.extra);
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
    static const char* const kKeys[] = {"@ColName", "@ColType", "@ColModified", "@ColToVerify",
                                        "@ColVerified", "@ColSize", "@ColURL", "@ColState"};
    return Q(Msg(kKeys[section]));
}

void ContentModel::Clear() {
    beginResetModel();
    rows_.clear();
    endResetModel();
}

void ContentModel::Append(const std::vector<NodeData>& rows) {
    if (rows.empty()) return;
    beginInsertRows({}, static_cast<int>(rows_.size()), static_cast<int>(rows_.size() + rows.size()) - 1);
    rows_.insert(rows_.end(), rows.begin(), rows.end());
    endInsertRows();
}

int ContentModel::RowOf(int32_t recno) const {
    for (size_t i = 0; i < rows_.size(); ++i) {
        if (rows_[i].recno == recno) return static_cast<int>(i);
    }
    return -1;
}

void ContentModel::Refresh(int row) {
    rows_[static_cast<size_t>(row)] = MakeNode(app_.store(), rows_[static_cast<size_t>(row)].recno);
    emit dataChanged(index(row, 0), index(row, columnCount() - 1));
}

void ContentModel::Remove(int row) {
    beginRemoveRows({}, row, row);
    rows_.erase(rows_.begin() + row);
    endRemoveRows();
}

ContentView::ContentView(Application& app, QWidget* parent)
    : QWidget(parent),
      app_(app),
      model_(new ContentModel(app, this)),
      list_(new QTreeView(this)),
      lock_(new QCheckBox(tr("Lock"), this)),
      hide_folders_(new QCheckBox(tr("Hide folders"), this)),
      all_content_(new QCheckBox(tr("All content"), this)),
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
    bar->addStretch(1);
    bar->addWidget(status_);
    layout->addLayout(bar);
    list_->setModel(model_);
    list_->setRootIsDecorated(false);
    list_->setUniformRowHeights(true);
    list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list_->setAllColumnsShowFocus(true);
    list_->header()->resizeSection(0, 220);
    layout->addWidget(list_, 1);
    connect(hide_folders_, &QCheckBox::toggled, this, [this] { Fill(); });
    connect(all_content_, &QCheckBox::toggled, this, [this] { Fill(); });
    connect(list_, &QTreeView::activated, this, [this](const QModelIndex& i) {
        if (on_select) on_select(model_->RecnoAt(i.row()));
    });
    // Portions of 200 a tick.
    filling_.setInterval(0);
    connect(&filling_, &QTimer::timeout, this, &ContentView::FillSome);
    // Changes of the store are read again once they pause.
    refill_.setSingleShot(true);
    refill_.setInterval(300);
    connect(&refill_, &QTimer::timeout, this, &ContentView::Fill);
    // Only changes of elements below the shown one matter: a capture
    // elsewhere leaves the list alone.
    subscription_ = app_.hub().Subscribe([this](const Change& c) {
        if (c.table != TableId::kMain || recno_ == 0 || refill_.isActive()) return;
        // Its first child (or last gone) changes its own record.
        if (c.recno == recno_) {
            if (c.mode == ChangeMode::kChildren) refill_.start();
            return;
        }
        if (prefix_.empty()) return;
        TElement e(app_.store(), TableId::kMain);
        if (e.SetRecNo(c.recno) && StartsWith(e.GetPath(), prefix_)) refill_.start();
    });
}

ContentView::~ContentView() { app_.hub().Unsubscribe(subscription_); }

void ContentView::SetLocked(bool on) { lock_->setChecked(on); }
void ContentView::SetHideFolders(bool on) { hide_folders_->setChecked(on); }
void ContentView::SetAllContent(bool on) { all_content_->setChecked(on); }

void ContentView::ShowElement(uint32_t recno) {
    if (lock_->isChecked() || recno == recno_) return;
    recno_ = recno;
    TElement e(app_.store(), TableId::kMain);
    if (e.SetRecNo(recno)) setWindowTitle(tr("Content") + " - " + Q(e.GetName()).trimmed());
    Fill();
}

void ContentView::Fill() {
    filling_.stop();
    pending_.clear();
    total_ = 0;
    model_->Clear();
    if (recno_ == 0) return;
    TElement e(app_.store(), TableId::kMain);
    prefix_.clear();
    if (!e.SetRecNo(recno_) || e.GetChildsPath().empty() || !app_.store().agents().IsAgentOpen(e.GetAgentPath())) {
        UpdateStatus();
        return;
    }
    prefix_ = e.GetPath() + e.GetChildsPath();
    // Direct children, or everything below in the tree's order.
    std::vector<uint32_t> stack{recno_};
    const bool all = all_content_->isChecked();
    while (!stack.empty()) {
        const uint32_t parent = stack.back();
        stack.pop_back();
        const std::vector<store::ChildRecord> children = store::ListChildren(app_.store(), parent);
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            if (all && it->has_children) stack.push_back(it->recno);
        }
        for (const store::ChildRecord& c : children) pending_.push_back(c.recno);
        if (!all) break;
    }
    UpdateStatus();
    filling_.start();
}

void ContentView::FillSome() {
    std::vector<NodeData> rows;
    const bool hide = hide_folders_->isChecked();
    for (int i = 0; i < 200 && !pending_.empty(); ++i) {
        const uint32_t r = pending_.front();
        pending_.pop_front();
        NodeData n = MakeNode(app_.store(), static_cast<int32_t>(r));
        if (hide && !n.is_document()) continue;
        total_ += n.size;
        rows.push_back(std::move(n));
    }
    model_->Append(rows);
    if (pending_.empty()) {
        filling_.stop();
        UpdateStatus();
    }
}

void ContentView::FinishFilling() {
    while (!pending_.empty()) FillSome();
}

void ContentView::UpdateStatus() {
    const int n = model_->rowCount() + static_cast<int>(pending_.size());
    QString text = QString::number(n) + ' ' + Q(Msg(n > 1 ? "@Objects" : "@Object"));
    if (pending_.empty() && total_ > 0) text += "  " + Q(SizeText(total_));
    status_->setText(text);
}

}  // namespace quillop::viewing::ui
