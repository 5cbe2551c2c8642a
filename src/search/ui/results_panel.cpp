/*
 * A dock panel that runs the interactive search and shows its results. Start clears the list,
 * builds a hint from the options and asks app_.searches() for the run. It then hooks Add, Progress
 * and Finished to the run's callbacks before starting it. Each result becomes a row with its
 * occurrence count, the element tree's columns and a tooltip of the verdict lines. The toolbar
 * suspends or continues the run, sorts by occurrences and clears the list. Clicking or activating
 * a row emits Open with the record number and the page-search word.
 */
#include "search/ui/results_panel.h"

#include <QAction>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTime>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "application/application.h"
#include "application/searches.h"
#include "application/tree_rules.h"
#include "ui/element_icons.h"
#include "ui/element_tree_model.h"
#include "base/clock.h"
#include "store/element.h"
#include "language/texts.h"
#include "ui/qt_text.h"

namespace quillop::search {

using ui::Q;

using application::Application;

using application::MakeNode;

using application::NodeData;

using language::Msg;

namespace {
// Holds the record number of a row, while UserRole + 2 holds its total as an int for sorting.
constexpr int kRecnoRole = Qt::UserRole + 1;

// A result row: sorted on occurrences as numbers.
class ResultItem : public QTreeWidgetItem {
public:
    using QTreeWidgetItem::QTreeWidgetItem;
    bool operator<(const QTreeWidgetItem& other) const override {
        const int column = treeWidget() != nullptr ? treeWidget()->sortColumn() : 0;
        // The occurrences column compares the stored numbers, so 10 ranks above 9, where text
        // order would put "10" before "9". Other columns compare their text.
        if (column == 0) return data(0, Qt::UserRole + 2).toInt() < other.data(0, Qt::UserRole + 2).toInt();
        return text(column) < other.text(column);
    }
};
}  // namespace

ResultsPanel::ResultsPanel(Application& app, QWidget* parent) : QDockWidget(parent), app_(app) {
    setObjectName(QStringLiteral("QlpListViewSearch"));
    setWindowTitle(Q(Msg("@Resultats")));
    auto* body = new QWidget(this);
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* bar = new QToolBar(body);
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    search_ = bar->addAction(QString(), this, &ResultsPanel::SearchAsked);
    search_->setObjectName(QStringLiteral("TBSearch"));
    sort_ = bar->addAction(QString(), this, &ResultsPanel::SortByOccurrences);
    sort_->setObjectName(QStringLiteral("TBSort"));
    suspend_ = bar->addAction(Q(Msg("@Suspend")));
    suspend_->setObjectName(QStringLiteral("TBSuspend"));
    clear_ = bar->addAction(QString(), this, &ResultsPanel::Clear);
    clear_->setObjectName(QStringLiteral("TBClear"));
    suspend_->setEnabled(false);
    clear_->setEnabled(false);
    // The caption follows the run's state after the toggle. A missing or finished run is left
    // alone.
    connect(suspend_, &QAction::triggered, this, [this] {
        SearchRun* run = app_.searches().interactive();
        if (run == nullptr || run->finished()) return;
        if (run->suspended()) {
            run->Continue();
        } else {
            run->Suspend();
        }
        suspend_->setText(Q(Msg(run->suspended() ? "@Continue" : "@Suspend")));
    });
    layout->addWidget(bar);
    list_ = new QTreeWidget(body);
    list_->setObjectName(QStringLiteral("ListResults"));
    list_->setRootIsDecorated(false);
    list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Needs the actions and list_ created above, because it sets their texts and the header
    // labels.
    ShowTexts();
    list_->header()->resizeSection(0, 60);
    list_->header()->resizeSection(1, 220);
    // Rows stay in the order found until SortByOccurrences reorders them.
    list_->setSortingEnabled(false);
    layout->addWidget(list_);
    auto* status = new QHBoxLayout;
    progress_ = new QLabel(body);
    progress_->setObjectName(QStringLiteral("LabelProgress"));
    query_ = new QLabel(body);
    query_->setObjectName(QStringLiteral("LabelQuery"));
    query_->setTextFormat(Qt::PlainText);
    status->addWidget(progress_);
    status->addWidget(query_, 1);
    layout->addLayout(status);
    setWidget(body);
    auto open = [this](QTreeWidgetItem* item) {
        if (item == nullptr) return;
        // Marks that the user is reading a result, so Finished will not reorder rows under them.
        opened_ = true;
        emit Open(item->data(0, kRecnoRole).toUInt(), page_word_);
    };
    connect(list_, &QTreeWidget::itemActivated, this, [open](QTreeWidgetItem* item) { open(item); });
    connect(list_, &QTreeWidget::itemClicked, this, [open](QTreeWidgetItem* item) { open(item); });
}

void ResultsPanel::ShowTexts() {
    search_->setText(tr("Search"));
    sort_->setText(tr("Sort"));
    clear_->setText(tr("Clear"));
    SearchRun* run = app_.searches().interactive();
    suspend_->setText(Q(Msg(run != nullptr && run->suspended() ? "@Continue" : "@Suspend")));
    QStringList headers{Q(Msg("@Occurrences"))};
    // Column 0 is the occurrences, and each element tree column follows it, shifted by one.
    for (int c = 0; c < ui::ElementTreeModel::kColumns; ++c) headers << ui::ElementTreeModel::ColumnCaption(c);
    list_->setHeaderLabels(headers);
    ShowCaption();
}

void ResultsPanel::changeEvent(QEvent* event) {
    QDockWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) ShowTexts();
}

void ResultsPanel::Start(SearchOptions options, std::vector<uint32_t> records) {
    Clear();
    query_text_ = Q(options.query);
    // The page-search word is handed on only when pages are searched.
    page_word_ = options.pages ? Q(PageSearchWord(options.query)) : QString();
    // What the search is, in the panel's hint.
    QString hint = Q(Msg("@SearchOf")) + QLatin1Char(' ') + query_text_;
    if (options.mode == SearchMode::kCode) hint += QStringLiteral("  ") + Q(Msg("@InCode"));
    hint += QLatin1Char('\n') + Q(Msg("@In")) + QLatin1Char(' ');
    if (options.pages) hint += Q(Msg("@Pages")) + QStringLiteral(", ");
    if (options.titles) hint += Q(Msg("@Titles")) + QStringLiteral(", ");
    if (options.notes) hint += Q(Msg("@Notes")) + QStringLiteral(", ");
    if (options.addresses) hint += Q(Msg("@Addresses")) + QStringLiteral(", ");
    // Each part searched is followed by ", ", so the hint ends, for example, "Pages, Titles,
    // Counting".
    hint += Q(Msg(options.count ? "@Counting" : "@NotCounting"));
    list_->setToolTip(hint);
    opened_ = false;
    show();
    raise();
    // The callbacks are attached before Start, so no verdict posted by the run goes unseen.
    SearchRun* run = app_.searches().StartInteractive(std::move(options), std::move(records));
    run->on_result = [this](const RecordVerdict& v) { Add(v); };
    run->on_progress = [this] { Progress(); };
    run->on_finished = [this] { Finished(); };
    suspend_->setEnabled(true);
    suspend_->setText(Q(Msg("@Suspend")));
    clear_->setEnabled(true);
    ShowCaption();
    run->Start();
}

// The record numbers in the list's current row order, sorted or not.
std::vector<uint32_t> ResultsPanel::found() const {
    std::vector<uint32_t> recnos;
    for (int i = 0; i < list_->topLevelItemCount(); ++i) {
        recnos.push_back(list_->topLevelItem(i)->data(0, kRecnoRole).toUInt());
    }
    return recnos;
}

bool ResultsPanel::idle() const {
    SearchRun* run = app_.searches().interactive();
    return run == nullptr || run->finished() || run->stopped();
}

void ResultsPanel::Add(const RecordVerdict& v) {
    SearchRun* run = app_.searches().interactive();
    const NodeData n = MakeNode(app_.store(), static_cast<int32_t>(v.recno));
    auto* item = new ResultItem;
    item->setText(0, QString::number(v.total));
    item->setData(0, Qt::UserRole + 2, v.total);
    item->setTextAlignment(0, Qt::AlignRight | Qt::AlignVCenter);
    item->setData(0, kRecnoRole, v.recno);
    const double now = Now();
    for (int c = 0; c < ui::ElementTreeModel::kColumns; ++c) {
        item->setText(c + 1, ui::ElementTreeModel::CellText(n, c, now, app_.store().options().ExpertMode));
    }
    item->setIcon(1, ui::ElementIcon(n));
    if (run != nullptr) {
        QStringList lines;
        // The word indexes of the verdict refer to the run's query, so the tooltip needs the run.
        for (const std::string& l : VerdictLines(run->query(), v)) lines << Q(l);
        item->setToolTip(0, lines.join('\n'));
        item->setToolTip(1, lines.join('\n'));
    }
    list_->addTopLevelItem(item);
    ShowCaption();
}

void ResultsPanel::Progress() {
    SearchRun* run = app_.searches().interactive();
    if (run == nullptr) return;
    // Rows shown / records searched / records in all, such as "3/120/500".
    progress_->setText(QStringLiteral("%1/%2/%3").arg(list_->topLevelItemCount()).arg(run->done()).arg(run->total()));
    const qint64 left = static_cast<qint64>(run->RemainingDays() * 86400000.0);
    store::TElement e(app_.store(), store::TableId::kMain);
    const QString name = run->last_record() != 0 && e.SetRecNo(run->last_record()) ? Q(e.GetName()).trimmed() : QString();
    // Days become milliseconds, capped just under a day so that the time shown stays within
    // 23:59:59. The last record's trimmed name follows it.
    query_->setText(QTime(0, 0).addMSecs(static_cast<int>(std::min<qint64>(left, 86399000))).toString(QStringLiteral("HH:mm:ss")) +
                    QStringLiteral("  ") + name);
}

void ResultsPanel::Finished() {
    SearchRun* run = app_.searches().interactive();
    const size_t total = run != nullptr ? run->total() : 0;
    // Rows shown / records in all.
    progress_->setText(QStringLiteral("%1/%2").arg(list_->topLevelItemCount()).arg(total));
    query_->setText(query_text_);
    suspend_->setEnabled(false);
    suspend_->setText(Q(Msg("@Suspend")));
    // Ranked, unless the user is already reading a result.
    if (!opened_) SortByOccurrences();
    ShowCaption();
}

void ResultsPanel::SortByOccurrences() {
    list_->sortItems(0, Qt::DescendingOrder);
}

// Empties the list only; the run, if any, goes on, and Clear stays disabled until the next Start.
void ResultsPanel::Clear() {
    list_->clear();
    progress_->clear();
    query_->clear();
    clear_->setEnabled(false);
    ShowCaption();
}

void ResultsPanel::ShowCaption() {
    // The title carries the number of rows shown.
    setWindowTitle(Q(Msg("@Resultats")) + QStringLiteral(" : %1").arg(list_->topLevelItemCount()));
}

void ResultsPanel::closeEvent(QCloseEvent* event) {
    // The search under way waits, suspended; the list empties.
    SearchRun* run = app_.searches().interactive();
    // Only a run still under way is suspended.
    if (run != nullptr && !run->finished() && !run->stopped()) run->Suspend();
    Clear();
    QDockWidget::closeEvent(event);
}

}  // namespace quillop::search
