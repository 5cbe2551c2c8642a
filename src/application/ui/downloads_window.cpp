/*
 * Shows the download manager's two queues, documents and attached files, each in a table with its
 * own status bar. Each QueueModel keeps a copy of its queue's rows and lazily caches the element
 * data it shows, dropping an entry when the store hub reports a change to that record. Record
 * numbers of attached files are stored negated, so one signed number gives both table and record.
 * The window polls the manager every 500 ms while shown. Each poll refreshes both queues, keeps
 * the selection by record number across reordering, and updates the session and per-queue
 * counters. The progress column is painted by ProgressDelegate.
 */
#include "application/ui/downloads_window.h"

#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QSpinBox>
#include <QSplitter>
#include <QStatusBar>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>
#include <cmath>

#include "application/downloads.h"
#include "ui/element_icons.h"
#include "ui/transfer_strip.h"
#include "base/clock.h"
#include "store/status_texts.h"
#include "language/texts.h"
#include "store/url_resolve.h"
#include "store/ini_file.h"
#include "ui/qt_text.h"

namespace quillop::application {

using ui::Q;

using language::Format;
using language::Msg;
using store::DateText;
using store::DurationText;
using store::MaskPassword;
using store::NextCheckText;
using store::SizeText;
using store::StatusText;
using store::TwoDecimals;

namespace {

using ui::ElementIcon;
using ui::SecondsSince;
using ui::TransferSizeColour;
using ui::TransferTimeColour;

// The progress cell: a frame in the time colour, filled over the part
// received (a cross hatch when the size is not known).
class ProgressDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Progress -1 means no transfer and leaves the plain cell. Any other negative value means the
    // size is unknown and draws a cross hatch. Zero and above is a percentage.
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyledItemDelegate::paint(painter, option, index);
        const int progress = index.data(QueueModel::kProgressRole).toInt();
        if (progress == -1) return;
        const double seconds = SecondsSince(index.data(QueueModel::kStartedRole).toDouble());
        // The frame keeps 1 pixel at the sides and 4 at top and bottom of the cell.
        const QRect frame = option.rect.adjusted(1, 4, -1, -4);
        painter->save();
        painter->setPen(TransferTimeColour(seconds));
        painter->drawRect(frame.adjusted(0, 0, -1, -1));
        QRect inner = frame.adjusted(1, 2, -2, -2);
        const QColor size = TransferSizeColour(index.data(QueueModel::kExpectedRole).toLongLong());
        if (progress >= 0) {
            // Values over 100 are clamped. With an inner width of 60 and progress 50, 30 pixels
            // are filled.
            inner.setWidth(inner.width() * std::min(progress, 100) / 100);
            painter->fillRect(inner, size);
            painter->fillRect(inner, QBrush(Qt::white, Qt::VerPattern));
        } else {
            painter->fillRect(inner, size);
            painter->fillRect(inner, QBrush(Qt::white, Qt::DiagCrossPattern));
        }
        painter->restore();
    }
};

}  // namespace

QueueModel::QueueModel(Application& app, bool attached, QObject* parent)
    : QAbstractTableModel(parent), app_(app), attached_(attached) {}

int QueueModel::rowCount(const QModelIndex& parent) const {
    // A flat table: valid parents have no children.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int QueueModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kColumns; }

const NodeData& QueueModel::Node(int64_t recno) const {
    auto it = cache_.find(recno);
    // Filled on first use. Forget drops an entry so that the next lookup reads the record again.
    if (it == cache_.end()) it = cache_.insert(recno, MakeNode(app_.store(), static_cast<int32_t>(recno)));
    return *it;
}

QVariant QueueModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= static_cast<int>(rows_.size())) return {};
    const capture::QueueNode& q = rows_[static_cast<size_t>(index.row())];
    switch (role) {
        // These roles are answered from the queue row before any element data is fetched, so
        // painting progress never loads an element.
        case kRecnoRole: return static_cast<qlonglong>(q.recno);
        case kProgressRole: return q.progress;
        case kStartedRole: return q.started;
        case kExpectedRole: return static_cast<qlonglong>(q.expected);
        default: break;
    }
    const NodeData& n = Node(q.recno);
    if (role == Qt::DecorationRole && index.column() == kName) return ElementIcon(n);
    if (role == Qt::TextAlignmentRole) {
        if (index.column() == kSize) return int(Qt::AlignRight | Qt::AlignVCenter);
        if (index.column() == kNextCheck || index.column() == kStarted || index.column() == kProgress) {
            return int(Qt::AlignCenter);
        }
        return {};
    }
    if (role == Qt::ToolTipRole && index.column() == kProgress && q.progress != -1) {
        // Clamped at zero so a start later than now shows no negative duration.
        const double minutes = std::max(0.0, Now() - q.started);
        return Q(Format(Msg("@ElemDownloadBegin"),
                        {DurationText(minutes), std::to_string(std::max(q.progress, 0))}));
    }
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole) return {};
    switch (index.column()) {
        case kName: {
            std::string name = n.name;
            // At most one trailing space is removed.
            if (!name.empty() && name.back() == ' ') name.pop_back();
            return Q(name);
        }
        // The text stays empty because the delegate draws this cell.
        case kProgress: return QString();  // painted
        case kType: return Q(n.content_type);
        case kNextCheck: return Q(NextCheckText(q.next_verify, Now()));
        // The start date shows only while transferring and once a start time is set.
        case kStarted: return q.in_progress() && q.started > 0 ? Q(DateText(q.started)) : QString();
        case kSize: return q.expected > 0 ? Q(SizeText(q.expected)) : QString();
        case kAddress: return Q(MaskPassword(q.address));
        // Status 0 shows as an empty cell.
        case kState: return n.status != 0 ? Q(StatusText(n.status)) : QString();
        default: return {};
    }
}

QVariant QueueModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    // Indexed by section, so the keys must stay in the order of the column constants; there are 8.
    static const char* const kKeys[] = {"@ColName", "@Progress", "@ColType", "@ColToVerify",
                                        "@ColVerified", "@ColSize", "@ColURL", "@ColState"};
    return section >= 0 && section < kColumns ? Q(Msg(kKeys[section])) : QVariant();
}

bool QueueModel::Refresh(const capture::DownloadQueue& queue, const std::function<int(int64_t)>& progress) {
    bool same = queue.size() == rows_.size();
    // Same means the same count and the same record numbers in the same order. A queue [7, 5]
    // against rows [5, 7] is not the same.
    for (size_t i = 0; same && i < queue.size(); ++i) same = queue[i].recno == rows_[i].recno;
    // The part received of each transfer, as the manager reckons it now.
    auto with_progress = [&](capture::QueueNode n) {
        // Only transfers in progress take the manager's figure; other rows keep the queue's value.
        if (progress && n.in_progress()) n.progress = progress(n.recno);
        return n;
    };
    if (same) {
        for (size_t i = 0; i < queue.size(); ++i) rows_[i] = with_progress(queue[i]);
        // The rows kept their places, so changed values are enough and selections stay valid. The
        // false result tells the caller that nothing moved.
        if (!rows_.empty()) emit dataChanged(index(0, 0), index(rowCount() - 1, kColumns - 1));
        return false;
    }
    beginResetModel();
    rows_.clear();
    rows_.reserve(queue.size());
    for (const capture::QueueNode& n : queue) rows_.push_back(with_progress(n));
    row_of_.clear();
    row_of_.reserve(static_cast<qsizetype>(rows_.size()));
    // Rebuilt with the rows so RowOf can find a record's new row after the reset.
    for (size_t i = 0; i < rows_.size(); ++i) row_of_.insert(rows_[i].recno, static_cast<int>(i));
    endResetModel();
    return true;
}

// -1 when the record is not in the queue.
int QueueModel::RowOf(int64_t recno) const { return row_of_.value(recno, -1); }

DownloadsWindow::DownloadsWindow(Application& app, QWidget* parent)
    : QWidget(parent),
      app_(app),
      docs_(new QueueModel(app, false, this)),
      imgs_(new QueueModel(app, true, this)),
      docs_view_(new QTableView(this)),
      imgs_view_(new QTableView(this)),
      spin_(new QSpinBox(this)),
      session_bar_(new QStatusBar(this)) {
    setObjectName(QStringLiteral("Downloads"));
    setWindowTitle(tr("Downloads"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* bar = new QToolBar(this);
    bar->setObjectName(QStringLiteral("DownloadsBar"));
    QAction* abort = bar->addAction(tr("Do not download / abort"), this, &DownloadsWindow::AbortSelected);
    abort->setObjectName(QStringLiteral("TBItemNePasTelecharger"));
    spin_->setRange(0, 99);
    // The spin box starts from the stored option, and its range caps it at 99.
    spin_->setValue(static_cast<int>(app_.store().options().NbMaxDownLoads));
    spin_->setObjectName(QStringLiteral("TBXSpinEditNbDownloads"));
    bar->addWidget(spin_);
    bar->addWidget(new QLabel(tr("simultaneous files "), this));
    attached_last_ = bar->addAction(tr("Attached last"));
    attached_last_->setCheckable(true);
    attached_last_->setToolTip(tr("Main documents (those of the tree view)\nare downloaded first"));
    only_urgent_ = bar->addAction(tr("Only urgent"));
    only_urgent_->setCheckable(true);
    only_urgent_->setToolTip(tr("Only documents to download \"As soon as possible\" are updated"));
    layout->addWidget(bar);

    const char* const session_texts[] = {QT_TR_NOOP("Running"), QT_TR_NOOP("Total"), QT_TR_NOOP("Speed"),
                                         QT_TR_NOOP("Remaining time")};
    for (int i = 0; i < 4; ++i) {
        session_[i] = new QLabel(tr(session_texts[i]), this);
        // The first label keeps its natural width; the other three share the rest.
        session_bar_->addWidget(session_[i], i == 0 ? 0 : 1);
    }
    session_bar_->setSizeGripEnabled(false);
    layout->addWidget(session_bar_);

    splitter_ = new QSplitter(Qt::Vertical, this);
    auto make_part = [&](QTableView* view, QueueModel* model, QLabel** panels) {
        auto* part = new QWidget(splitter_);
        auto* v = new QVBoxLayout(part);
        v->setContentsMargins(0, 0, 0, 0);
        v->setSpacing(0);
        view->setModel(model);
        view->setItemDelegateForColumn(QueueModel::kProgress, new ProgressDelegate(view));
        view->setSelectionBehavior(QAbstractItemView::SelectRows);
        view->setSelectionMode(QAbstractItemView::ExtendedSelection);
        view->verticalHeader()->hide();
        view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 6);
        view->setShowGrid(false);
        view->setWordWrap(false);
        view->horizontalHeader()->resizeSection(QueueModel::kName, 200);
        view->horizontalHeader()->resizeSection(QueueModel::kProgress, 75);
        view->horizontalHeader()->setStretchLastSection(true);
        v->addWidget(view);
        auto* status = new QStatusBar(part);
        status->setSizeGripEnabled(false);
        for (int i = 0; i < 5; ++i) {
            panels[i] = new QLabel(part);
            status->addWidget(panels[i], 1);
        }
        v->addWidget(status);
        splitter_->addWidget(part);
    };
    make_part(docs_view_, docs_, docs_panels_);
    make_part(imgs_view_, imgs_, imgs_panels_);
    layout->addWidget(splitter_, 1);

    capture::DownloadManager& manager = app_.downloads().manager();
    connect(spin_, &QSpinBox::valueChanged, this, [this](int n) {
        app_.store().options().NbMaxDownLoads = n;
        app_.downloads().manager().set_simultaneous(n);
        app_.downloads().manager().TickSoon();
    });
    connect(attached_last_, &QAction::toggled, this,
            [this](bool on) { app_.downloads().manager().set_attached_last(on); });
    connect(only_urgent_, &QAction::toggled, this,
            [this](bool on) { app_.downloads().manager().set_only_urgent(on); });
    connect(docs_view_, &QTableView::doubleClicked, this, [this](const QModelIndex& i) {
        // Only the documents table reacts to a double click.
        emit ShowElement(static_cast<uint32_t>(docs_->RecnoAt(i.row())));
    });
    // The manager takes the spin box's starting value at once; later changes go through
    // valueChanged.
    manager.set_simultaneous(spin_->value());
    subscription_ = app_.hub().Subscribe(
        [this](const Change& c) {
            // Attached files use the negated record number, matching how their rows are keyed.
            const int64_t r = c.table == store::TableId::kImg ? -static_cast<int64_t>(c.recno) : c.recno;
            (c.table == store::TableId::kImg ? imgs_ : docs_)->Forget(r);
        },
        true);
    // Read while shown only.
    timer_.setInterval(500);
    connect(&timer_, &QTimer::timeout, this, &DownloadsWindow::Refresh);
    // One read when built, before the timer runs.
    Refresh();
}

// Leaves the hub so it no longer calls into a destroyed window.
DownloadsWindow::~DownloadsWindow() { app_.hub().Unsubscribe(subscription_); }

void DownloadsWindow::RestoreLayout(const store::IniFile& settings, const std::string& section) {
    ui::RestoreColumns(docs_view_->horizontalHeader(), settings, section);
    ui::RestoreColumns(imgs_view_->horizontalHeader(), settings, section + "Img");
    const int64_t split = settings.GetInt(section, "Split", 0);
    // Nothing saved (or zero) keeps the splitter's own sizes.
    if (split <= 0) return;
    // The attached files keep at least 100 pixels.
    const int whole = std::max(splitter_->height(), 200);
    // Heights under 200 count as 200. With height 150 and a saved split of 180, documents get 100
    // and attached files 100. With height 600 and 250, they get 250 and 350.
    const int documents = static_cast<int>(std::min<int64_t>(split, whole - 100));
    splitter_->setSizes({documents, whole - documents});
}

void DownloadsWindow::SaveLayout(store::IniFile& settings, const std::string& section) const {
    ui::SaveColumns(docs_view_->horizontalHeader(), settings, section);
    ui::SaveColumns(imgs_view_->horizontalHeader(), settings, section + "Img");
    // Only the documents part's height is saved; the attached part takes the rest on restore.
    settings.SetInt(section, "Split", splitter_->sizes().value(0));
}

void DownloadsWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    Refresh();
    // Polling runs only from show to hide.
    timer_.start();
}

void DownloadsWindow::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    timer_.stop();
}

void DownloadsWindow::Refresh() {
    capture::DownloadManager& m = app_.downloads().manager();
    // Large stores reach the queues in portions.
    if (m.pending() > 0) m.DrainPending(200);
    RefreshList(docs_view_, docs_, m.documents());
    RefreshList(imgs_view_, imgs_, m.attached());
    const bool session = m.running_session();
    session_bar_->setVisible(session);
    // The progress column shows only during a session.
    docs_view_->setColumnHidden(QueueModel::kProgress, !session);
    imgs_view_->setColumnHidden(QueueModel::kProgress, !session);
    session_[0]->setText(Q(Msg("@Running")) + " : " + QString::number(m.running()));
    // Integer division, so 1536 bytes read as 1 KB.
    session_[1]->setText(QString::number(m.bytes() / 1024) + " " + Q(Msg("@KB")));
    session_[2]->setText(Q(TwoDecimals(static_cast<double>(m.speed()) / 1024.0)) + " " +
                         Q(Msg("@KBs")));
    const double left = m.RemainingTime();
    // The remaining time is taken in days. 0.5 gives 43200 seconds, shown as "12:00:00". The hours
    // do not wrap, so 1.5 gives "36:00:00".
    const int seconds = static_cast<int>(std::lround(left * 86400));
    session_[3]->setText(QStringLiteral("%1:%2:%3")
                             .arg(seconds / 3600, 2, 10, QLatin1Char('0'))
                             .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
                             .arg(seconds % 60, 2, 10, QLatin1Char('0')));
    const capture::SessionCounters& c = m.counters();
    // Fills one status bar of five labels. The flag picks the feminine message keys used for
    // attached files.
    auto panels = [](QLabel** p, const char* lead, size_t count, int n, int mod, int ok, int err,
                     bool feminine) {
        p[0]->setText(Q(Msg(lead)) + " " + QString::number(count));
        p[1]->setText(Q(Msg(feminine ? "@Nouvelles" : "@Nouveaux")) + " " + QString::number(n));
        p[2]->setText(Q(Msg(feminine ? "@Modifiees" : "@Modifies")) + " " + QString::number(mod));
        p[3]->setText(Q(Msg(feminine ? "@NonModifiees" : "@NonModifies")) + " " + QString::number(ok));
        p[4]->setText(Q(Msg("@Errors")) + " " + QString::number(err));
    };
    panels(docs_panels_, "@LeadingDocs", m.documents().size(), c.new_docs, c.modified_docs,
           c.success_docs, c.error_docs, false);
    panels(imgs_panels_, "@LeadingImgs", m.attached().size(), c.new_imgs, c.modified_imgs,
           c.success_imgs, c.error_imgs, true);
}

void DownloadsWindow::RefreshList(QTableView* view, QueueModel* model, const capture::DownloadQueue& queue) {
    std::vector<int64_t> selected;
    // The selection is recorded by record number before the model may reset.
    for (const QModelIndex& i : view->selectionModel()->selectedRows()) selected.push_back(model->RecnoAt(i.row()));
    const QModelIndex current = view->currentIndex();
    // 0 stands for no current row.
    const int64_t current_recno = current.isValid() ? model->RecnoAt(current.row()) : 0;
    const capture::DownloadManager& m = app_.downloads().manager();
    // When rows did not move, the view's selection is still right and the work ends here.
    if (!model->Refresh(queue, [&m](int64_t recno) { return m.Progress(recno); })) return;
    // The rows moved: the same elements stay selected where they now are.
    QItemSelection again;
    for (int64_t r : selected) {
        const int row = model->RowOf(r);
        if (row >= 0) again.select(model->index(row, 0), model->index(row, QueueModel::kColumns - 1));
    }
    // Records that left the queue drop out of the selection.
    view->selectionModel()->select(again, QItemSelectionModel::ClearAndSelect);
    const int row = current_recno != 0 ? model->RowOf(current_recno) : -1;
    // NoUpdate moves the current row back without altering the selection just made.
    if (row >= 0) view->selectionModel()->setCurrentIndex(model->index(row, current.column()), QItemSelectionModel::NoUpdate);
}

void DownloadsWindow::AbortSelected() {
    capture::DownloadManager& m = app_.downloads().manager();
    for (auto [view, model] : {std::pair{docs_view_, docs_}, std::pair{imgs_view_, imgs_}}) {
        std::vector<int64_t> chosen;
        // Record numbers are all collected before any withdrawal.
        for (const QModelIndex& i : view->selectionModel()->selectedRows()) {
            chosen.push_back(model->RecnoAt(i.row()));
        }
        for (int64_t r : chosen) {
            // The sign gives the table and the absolute value the record, so -12 withdraws
            // attached file 12.
            const store::TableId table = r < 0 ? store::TableId::kImg : store::TableId::kMain;
            m.Withdraw(table, static_cast<uint32_t>(std::llabs(r)));
        }
    }
    // Shows the withdrawals at once instead of waiting for the next tick.
    Refresh();
}

}  // namespace quillop::application
