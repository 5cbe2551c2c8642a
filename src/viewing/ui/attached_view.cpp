/*
 * A widget that lists the attached files (IMG records) of the page shown from MAIN, chosen by a
 * filter box and an optional address prefix, with a details pane and optional thumbnails.
 * ShowElement starts a timer whose Load sets the page and calls Query. Query runs
 * FindAttachedFiles and queues the records found, and a zero-interval timer moves them into the
 * model in batches through FillSome. Rows are keyed by the negative IMG record number. Thumbnails
 * are read on a two-thread pool and handed back by a queued call that drops results from an older
 * generation, and store changes announced on the hub add, refresh or remove rows.
 */
#include "viewing/ui/attached_view.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QFile>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QSplitter>
#include <QStackedWidget>
#include <QThreadPool>
#include <QTreeView>
#include <QUrl>
#include <QVBoxLayout>

#include "store/element.h"
#include "store/status_texts.h"
#include "language/texts.h"
#include "store/url_resolve.h"
#include "viewing/ui/image_view.h"
#include "viewing/ui/info_view.h"
#include "store/ini_file.h"
#include "ui/qt_text.h"

namespace quillop::viewing {

using ui::Q;

using application::Application;
using store::ChangeMode;

using application::MakeNode;

using application::Change;

using application::NodeData;
using language::Msg;
using store::SizeText;
using store::WithoutCredentials;

using store::TableId;
using store::TElement;

namespace {

// Also the longest prefix that SetPrefix keeps.
constexpr int kPrefixLength = 150;
constexpr int kThumbnailWidth = 150;
// The text preview reads at most 1 MiB of a file.
constexpr qint64 kMaxTextPreview = 1 << 20;

// The worker threads that read thumbnails; waited for before the view goes.
QThreadPool& Pool(QObject* owner) {
    // The pool is made on first use as a named child of `owner`, so later calls find the same one
    // and it is destroyed with the view.
    auto* pool = owner->findChild<QThreadPool*>(QStringLiteral("ThumbnailPool"));
    if (pool == nullptr) {
        pool = new QThreadPool(owner);
        pool->setObjectName(QStringLiteral("ThumbnailPool"));
        pool->setMaxThreadCount(2);
        pool->setThreadPriority(QThread::LowPriority);
    }
    return *pool;
}

// The picture of `file` scaled to fit `box` with its proportions kept.
QImage ReadScaled(const QString& file, QSize box) {
    QImageReader reader(file);
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    if (size.isValid() && size.width() > 0 && size.height() > 0) {
        // Scales while decoding, with one factor for both sides. A 600x300 picture in a 150x32 box
        // gives s = min(0.25, 0.107), so 64x32. Each side is at least 1 pixel.
        const double s = std::min(static_cast<double>(box.width()) / size.width(),
                                  static_cast<double>(box.height()) / size.height());
        reader.setScaledSize(QSize(std::max(1, static_cast<int>(std::lround(size.width() * s))),
                                   std::max(1, static_cast<int>(std::lround(size.height() * s)))));
        return reader.read();
    }
    // When the size can't be read ahead, the whole picture is decoded and then scaled. An
    // unreadable file gives a null image.
    const QImage whole = reader.read();
    return whole.isNull() ? whole : whole.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

}  // namespace

int AttachedModel::columnCount(const QModelIndex& parent) const {
    // One more column than ContentModel, with column 1 holding the thumbnails. Only the root has
    // columns.
    return parent.isValid() ? 0 : ContentModel::columnCount(parent) + 1;
}

QVariant AttachedModel::data(const QModelIndex& i, int role) const {
    if (!i.isValid()) return {};
    // Column 1 is the thumbnail column: its picture comes from the `thumbnail` callback and may be
    // empty until it has been read.
    if (i.column() == 1) {
        if (role == Qt::DecorationRole && thumbnail) return thumbnail(NodeAt(i.row()));
        // The rows take the thumbnails' height.
        if (role == Qt::SizeHintRole && thumbnail_height > 0) return QSize(kThumbnailWidth, thumbnail_height + 2);
        return {};
    }
    // The other columns shift back by one: view column 2 reads ContentModel column 1, and column 0
    // stays 0.
    const int column = i.column() == 0 ? 0 : i.column() - 1;
    return ContentModel::data(index(i.row(), column), role);
}

QVariant AttachedModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (section == 1 && orientation == Qt::Horizontal && role == Qt::DisplayRole) return Q(Msg("@Vignettes"));
    // Headers follow the same shift, and column 1 gets its own title.
    return ContentModel::headerData(section == 0 ? 0 : section - 1, orientation, role);
}

AttachedView::AttachedView(Application& app, QWebEngineProfile* profile, InfoView* info, QWidget* parent)
    : QWidget(parent),
      app_(app),
      model_(new AttachedModel(app, this)),
      filter_(new QComboBox(this)),
      prefix_(new QLineEdit(this)),
      thumbnails_(new QCheckBox(tr("Miniatures"), this)),
      thumbnail_size_(new QSpinBox(this)),
      list_(new QTreeView(this)),
      split_(new QSplitter(Qt::Vertical, this)),
      info_(info != nullptr ? info : new InfoView(app, profile)),
      preview_(new QStackedWidget(this)),
      image_(new ImageView(app, this)),
      text_(new QPlainTextEdit(this)),
      status_(new QLabel(this)) {
    setObjectName(QStringLiteral("AttachedView"));
    setWindowTitle(tr("Attached files"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    auto* bar = new QHBoxLayout;
    filter_->setObjectName(QStringLiteral("ComboBoxFiltre"));
    bar->addWidget(filter_);
    bar->addWidget(new QLabel(tr("Beginning with"), this));
    prefix_->setObjectName(QStringLiteral("EditURL"));
    prefix_->setMaxLength(kPrefixLength);
    prefix_->setMinimumWidth(150);
    bar->addWidget(prefix_, 1);
    thumbnails_->setObjectName(QStringLiteral("CheckBoxMiniatures"));
    bar->addWidget(thumbnails_);
    thumbnail_size_->setRange(18, 99);
    // The saved thumbnail height is clamped to the spin box's range of 18 to 99. A missing setting
    // gives 32, and a non-number gives 0 and so 18.
    thumbnail_size_->setValue(static_cast<int>(
        std::clamp<int64_t>(std::atoi(app_.store().settings_file().Get("AttachedFiles", "Thumbnails", "32").c_str()),
                            18, 99)));
    thumbnail_size_->setVisible(false);
    bar->addWidget(thumbnail_size_);
    bar->addWidget(status_);
    layout->addLayout(bar);

    list_->setModel(model_);
    list_->setRootIsDecorated(false);
    list_->setUniformRowHeights(true);
    list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list_->setAllColumnsShowFocus(true);
    list_->header()->resizeSection(0, 220);
    list_->header()->resizeSection(1, kThumbnailWidth);
    // The thumbnail column stays hidden until SetThumbnails turns it on.
    list_->setColumnHidden(1, true);
    split_->addWidget(list_);
    auto* details = new QSplitter(Qt::Horizontal, split_);
    details->addWidget(info_);
    text_->setReadOnly(true);
    text_->setLineWrapMode(QPlainTextEdit::NoWrap);
    preview_->addWidget(image_);
    preview_->addWidget(text_);
    details->addWidget(preview_);
    details->setStretchFactor(0, 1);
    details->setStretchFactor(1, 1);
    info_->setMinimumWidth(320);
    split_->addWidget(details);
    split_->setStretchFactor(0, 1);
    split_->setStretchFactor(1, 1);
    // ShowSelection shows the details pane only when exactly one row is selected.
    details->hide();
    layout->addWidget(split_, 1);

    // Answers a cached thumbnail. Otherwise it starts reading one for an image record and answers
    // nothing; ReadThumbnail's dataChanged makes the view ask again once the picture is read.
    model_->thumbnail = [this](const NodeData& n) -> QVariant {
        const QImage thumb = Thumbnail(n.recno);
        if (!thumb.isNull()) return thumb;
        TElement e(app_.store(), TableId::kImg);
        if (n.recno < 0 && e.SetRecNo(static_cast<uint32_t>(-n.recno)) && e.IsImage()) {
            ReadThumbnail(n.recno, Q(e.LocalFileName()));
        }
        return {};
    };
    // Selecting in the info view does nothing here.
    info_->on_select = [](uint32_t) {};

    UpdateFilters();
    connect(filter_, &QComboBox::activated, this, [this] {
        // Choosing a filter drops any typed prefix, so Query fills in the filter's own prefix.
        user_prefix_ = false;
        Query();
    });
    connect(prefix_, &QLineEdit::returnPressed, this, [this] { SetPrefix(prefix_->text()); });
    connect(thumbnails_, &QCheckBox::toggled, this, &AttachedView::SetThumbnails);
    connect(thumbnail_size_, &QSpinBox::valueChanged, this, [this] { SetThumbnails(thumbnails_->isChecked()); });
    connect(list_->selectionModel(), &QItemSelectionModel::selectionChanged, this, &AttachedView::ShowSelection);
    connect(list_, &QTreeView::activated, this, [this](const QModelIndex& i) {
        // Opened with the program the desktop associates with it.
        TElement e(app_.store(), TableId::kImg);
        const int32_t r = model_->NodeAt(i.row()).recno;
        // Rows with a non-negative key are not IMG records and are not opened.
        if (r >= 0 || !e.SetRecNo(static_cast<uint32_t>(-r))) return;
        const QString file = Q(e.LocalFileName());
        if (!file.isEmpty() && QFile::exists(file)) QDesktopServices::openUrl(QUrl::fromLocalFile(file));
    });
    // load_ delays Load after ShowElement. filling_, at interval 0, runs FillSome on each pass of
    // the event loop, so long lists don't block it.
    load_.setSingleShot(true);
    connect(&load_, &QTimer::timeout, this, &AttachedView::Load);
    filling_.setInterval(0);
    connect(&filling_, &QTimer::timeout, this, &AttachedView::FillSome);
    // Store changes arrive in OnChange until the destructor unsubscribes.
    subscription_ = app_.hub().Subscribe([this](const Change& c) { OnChange(c); });
}

AttachedView::~AttachedView() {
    // Unsubscribes first so no change arrives during teardown. It then waits for running thumbnail
    // reads, whose workers use this view to queue their result.
    app_.hub().Unsubscribe(subscription_);
    Pool(this).waitForDone();
    // The thumbnail height is saved for the next view.
    app_.store().settings_file().Set("AttachedFiles", "Thumbnails", std::to_string(thumbnail_size_->value()));
}

void AttachedView::UpdateFilters() {
    // The position is kept across the rebuild, clamped to the new count. The agent filters exist
    // only in ExpertMode.
    const int at = std::max(0, filter_->currentIndex());
    filter_->clear();
    filter_->addItem(Q(Msg("@FromPage")), static_cast<int>(AttachedFilter::kPage));
    filter_->addItem(Q(Msg("@FromSite")), static_cast<int>(AttachedFilter::kSite));
    filter_->addItem(Q(Msg("@FromServer")), static_cast<int>(AttachedFilter::kServer));
    if (app_.store().options().ExpertMode) {
        filter_->addItem(Q(Msg("@FromAgent")), static_cast<int>(AttachedFilter::kAgent));
        filter_->addItem(Q(Msg("@FromOpenedAgents")), static_cast<int>(AttachedFilter::kOpenAgents));
    }
    filter_->addItem(Q(Msg("@All")), static_cast<int>(AttachedFilter::kAll));
    filter_->setCurrentIndex(std::min(at, filter_->count() - 1));
}

void AttachedView::SetFilter(AttachedFilter filter) {
    const int at = filter_->findData(static_cast<int>(filter));
    // A filter that is not in the box, such as an agent filter outside ExpertMode, is ignored.
    if (at < 0) return;
    filter_->setCurrentIndex(at);
    user_prefix_ = false;
    Query();
}

void AttachedView::SetPrefix(const QString& text) {
    // Marked as typed, so Query keeps it instead of putting in the filter's own prefix.
    prefix_->setText(text.left(kPrefixLength));
    user_prefix_ = true;
    Query();
}

void AttachedView::RestoreLayout(const store::IniFile& settings, const std::string& section) {
    ui::RestoreColumns(list_->header(), settings, section);
}

void AttachedView::SaveLayout(store::IniFile& settings, const std::string& section) const {
    ui::SaveColumns(list_->header(), settings, section);
}

std::vector<int32_t> AttachedView::SelectedRecords() const {
    return model_->RecordsOf(list_->selectionModel()->selectedRows());
}

void AttachedView::ShowElement(uint32_t recno) {
    // The same page again does nothing, so the list and its selection stay.
    if (recno == page_) return;
    page_ = recno;
    // A page's own files: the document view first has its moment to ask
    // for them.
    const auto filter = static_cast<AttachedFilter>(filter_->currentData().toInt());
    // Restarting the timer means that only the last page shown within the delay is loaded.
    load_.start(filter == AttachedFilter::kPage ? 1000 : 1);
}

void AttachedView::Load() {
    // Stopped here because FinishFilling calls Load directly while the timer may still be running.
    load_.stop();
    TElement page(app_.store(), TableId::kMain);
    // No page, or a record that can't be reached, leaves the previous list in place.
    if (page_ == 0 || !page.SetRecNo(page_)) return;
    setWindowTitle(tr("Attached files") + " - " + Q(page.GetName()).trimmed());
    query_.page = WithoutCredentials(page.GetURL());
    query_.agent = page.GetAgentPath();
    Query();
    // The list was rebuilt, so the details follow the new selection.
    ShowSelection();
}

void AttachedView::Query() {
    // The query is built from query_ (page and agent, set by Load) and the current filter box.
    AttachedQuery q = query_;
    q.filter = static_cast<AttachedFilter>(filter_->currentData().toInt());
    q.prefix.clear();
    if (q.filter == AttachedFilter::kSite || q.filter == AttachedFilter::kServer) {
        // For the site and server filters the prefix box shows the prefix derived from the page,
        // unless the user typed one. Other filters use no prefix and empty the box.
        if (!user_prefix_) prefix_->setText(Q(AttachedPrefix(q.filter, q.page)));
        q.prefix = prefix_->text().toStdString();
    } else {
        prefix_->clear();
    }
    // Page mode is always read again: the page may have asked for more.
    if (queried_ && q == query_ && q.filter != AttachedFilter::kPage) return;
    query_ = q;
    queried_ = true;
    filling_.stop();
    missing_.clear();
    model_->Clear();
    total_ = 0;
    // FindAttachedFiles also lists in missing_ the addresses it could not find; they become the
    // list's tooltip, one per line.
    const std::vector<uint32_t> found = FindAttachedFiles(app_.store(), app_.lookup(), query_, &missing_);
    pending_.assign(found.begin(), found.end());
    std::string hint;
    for (const std::string& m : missing_) hint += (hint.empty() ? "" : "\n") + m;
    list_->setToolTip(Q(hint));
    // This first status shows the count found. FillSome replaces it with the count and total size
    // once every row is in.
    status_->setText(Q(std::to_string(found.size()) + " " + Msg(found.size() > 1 ? "@Objects" : "@Object")));
    filling_.start();
}

void AttachedView::FillSome() {
    std::vector<NodeData> rows;
    // At most 200 rows per timer tick keep the view responsive. Each row is made from the negative
    // record number.
    for (int i = 0; i < 200 && !pending_.empty(); ++i) {
        const uint32_t r = pending_.front();
        pending_.pop_front();
        NodeData n = MakeNode(app_.store(), -static_cast<int32_t>(r));
        total_ += n.size;
        rows.push_back(std::move(n));
    }
    model_->Append(rows);
    if (pending_.empty()) {
        filling_.stop();
        status_->setText(Q(std::to_string(model_->rowCount()) + " " +
                           Msg(model_->rowCount() > 1 ? "@Objects" : "@Object") + "  " + SizeText(total_)));
        // A single file is selected so that its details show at once.
        if (model_->rowCount() == 1) SelectRow(0);
    }
}

void AttachedView::FinishFilling() {
    // Runs a pending Load at once, then fills every remaining row without waiting for the timer,
    // so callers see the whole list.
    if (load_.isActive()) Load();
    while (!pending_.empty()) FillSome();
}

void AttachedView::SelectRow(int row) {
    list_->selectionModel()->select(model_->index(row, 0),
                                    QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    list_->setCurrentIndex(model_->index(row, 0));
}

// isVisibleTo(this) answers for the pane itself, even while the whole view is hidden.
bool AttachedView::details_shown() const { return split_->widget(1)->isVisibleTo(this); }

void AttachedView::ShowSelection() {
    const QModelIndexList rows = list_->selectionModel()->selectedRows();
    QWidget* details = split_->widget(1);
    if (rows.size() != 1) {
        // When the selection is not a single row, what the info view holds is saved before the
        // pane is hidden.
        info_->SaveProperties();
        details->hide();
        return;
    }
    const int32_t r = model_->NodeAt(rows.front().row()).recno;
    TElement e(app_.store(), TableId::kImg);
    if (r >= 0 || !e.SetRecNo(static_cast<uint32_t>(-r))) return;
    const uint32_t recno = static_cast<uint32_t>(-r);
    // The info view is reloaded only when another file is selected.
    if (recno != shown_file_) {
        shown_file_ = recno;
        info_->Show(TableId::kImg, recno);
    }
    e.SetRecNo(recno);
    const QString file = Q(e.LocalFileName());
    const bool exists = !file.isEmpty() && QFile::exists(file);
    // Images go to ImageView. A file it refuses, or any other existing file, shows its first 1 MiB
    // as UTF-8 text, and a file that can't be opened shows empty text. A missing file hides the
    // preview but keeps the info.
    if (exists && e.IsImage() && image_->ShowFile(file)) {
        preview_->setCurrentWidget(image_);
        preview_->show();
    } else if (exists) {
        QFile f(file);
        text_->setPlainText(f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.read(kMaxTextPreview)) : QString());
        preview_->setCurrentWidget(text_);
        preview_->show();
    } else {
        preview_->hide();
    }
    details->show();
}

void AttachedView::SetThumbnails(bool on) {
    if (thumbnails_->isChecked() != on) {
        // Setting the box emits toggled, which calls this again with matching state and does the
        // work.
        thumbnails_->setChecked(on);  // comes back through toggled
        return;
    }
    thumbnail_size_->setVisible(on);
    list_->setColumnHidden(1, !on);
    const int height = thumbnail_size_->value();
    list_->setIconSize(on ? QSize(kThumbnailWidth, height) : QSize());
    model_->thumbnail_height = on ? height : 0;
    // A new generation makes every read still running drop its result. The caches are emptied so
    // thumbnails are read again at the new size.
    ++generation_;
    thumbs_.clear();
    reading_.clear();
    // The rows' height changes with the thumbnails.
    list_->setUniformRowHeights(false);
    list_->setUniformRowHeights(true);
    // Column 1 of every row is asked for again, which starts the reads.
    if (model_->rowCount() > 0) emit model_->dataChanged(model_->index(0, 1), model_->index(model_->rowCount() - 1, 1));
    list_->doItemsLayout();
}

QImage AttachedView::Thumbnail(int32_t img_recno) const { return thumbs_.value(img_recno); }

void AttachedView::ReadThumbnail(int32_t img_recno, const QString& file) {
    // Each record is read at most once per generation. reading_ is not emptied after a read, so an
    // unreadable file is not tried again until SetThumbnails clears it.
    if (!thumbnails_->isChecked() || file.isEmpty() || reading_.count(img_recno) != 0) return;
    reading_.insert(img_recno);
    // Box and generation are taken now, so a result read for an old size is recognised and
    // dropped.
    const QSize box(kThumbnailWidth, thumbnail_size_->value());
    const int generation = generation_;
    Pool(this).start([this, img_recno, file, box, generation] {
        QImage thumb = ReadScaled(file, box);
        // The result goes back to the view's thread by a queued call, and the caches are touched
        // only there.
        QMetaObject::invokeMethod(
            this,
            [this, img_recno, generation, thumb = std::move(thumb)] {
                if (generation != generation_ || thumb.isNull()) return;  // unreadable: the cell stays empty
                thumbs_.insert(img_recno, thumb);
                const int row = model_->RowOf(img_recno);
                if (row >= 0) emit model_->dataChanged(model_->index(row, 1), model_->index(row, 1));
            },
            Qt::QueuedConnection);
    });
}

void AttachedView::OnChange(const Change& c) {
    if (c.table == TableId::kMain) {
        // A change to the shown page itself, other than its deletion, forces a new query even when
        // the filter is unchanged.
        if (c.recno == page_ && page_ != 0 && c.mode != ChangeMode::kDeleted) {
            queried_ = false;
            Query();
        }
        return;
    }
    // Changes that this view announced itself are ignored.
    if (c.table != TableId::kImg || c.source == this) return;
    const int32_t key = -static_cast<int32_t>(c.recno);
    const int row = model_->RowOf(key);
    // The row of a deleted record goes at once.
    if (c.mode == ChangeMode::kDeleted) {
        if (row >= 0) model_->Remove(row);
        return;
    }
    TElement e(app_.store(), TableId::kImg);
    if (!e.SetRecNo(c.recno)) return;
    bool wanted = false;
    // In page mode a record is wanted if it was one of the missing addresses (now taken off the
    // tooltip) or is already listed. Other filters test it against the query.
    if (query_.filter == AttachedFilter::kPage) {
        const std::string address = e.GetURL();
        const auto missing = std::find(missing_.begin(), missing_.end(), address);
        if (missing != missing_.end()) {
            missing_.erase(missing);
            std::string hint;
            for (const std::string& m : missing_) hint += (hint.empty() ? "" : "\n") + m;
            list_->setToolTip(Q(hint));
            wanted = true;
        }
        wanted = wanted || row >= 0;
    } else {
        wanted = MatchesAttachedQuery(app_.store(), e, query_);
    }
    if (row >= 0 && wanted) {
        // A listed record that changed drops its cached thumbnail so the thumbnail is read again,
        // and then its row is refreshed.
        thumbs_.remove(key);
        reading_.erase(key);
        model_->Refresh(row);
    } else if (row >= 0) {
        model_->Remove(row);
    } else if (wanted && std::find(pending_.begin(), pending_.end(), c.recno) == pending_.end()) {
        model_->Append({MakeNode(app_.store(), key)});
    }
}

}  // namespace quillop::viewing
