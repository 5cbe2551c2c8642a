// The "Downloads" window: the two queues of the download manager (documents
// and attached files) with a painted progress column, the session's
// counters, speed and time left, the number of simultaneous transfers and
// the "Attached last" and "Only urgent" switches. It reads the manager's
// queues a few times a second and never blocks the event loop on them.
#pragma once

#include <QAbstractTableModel>
#include <QHash>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <vector>

#include "application/application.h"
#include "application/tree_rules.h"
#include "capture/download_manager.h"
#include "ui/view_layout.h"

class QLabel;
class QSpinBox;
class QSplitter;
class QStatusBar;
class QTableView;
class QAction;

namespace quillop::application {

// One queue as a table: what the manager holds, read at each Refresh.
class QueueModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { kName, kProgress, kType, kNextCheck, kStarted, kSize, kAddress, kState, kColumns };
    enum Role { kRecnoRole = Qt::UserRole + 1, kProgressRole, kStartedRole, kExpectedRole };

    QueueModel(Application& app, bool attached, QObject* parent = nullptr);
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    // Reads the queue again; answers whether the rows changed (the model
    // was reset) rather than only their figures.
    bool Refresh(const capture::DownloadQueue& queue, const std::function<int(int64_t)>& progress = {});
    // The row of an element, or -1.
    int RowOf(int64_t recno) const;
    // Forgets what it read of an element (it changed).
    void Forget(int64_t recno) { cache_.remove(recno); }
    int64_t RecnoAt(int row) const { return rows_[static_cast<size_t>(row)].recno; }

private:
    const NodeData& Node(int64_t recno) const;

    Application& app_;
    bool attached_;
    std::vector<capture::QueueNode> rows_;
    QHash<int64_t, int> row_of_;
    mutable QHash<int64_t, NodeData> cache_;
};

class DownloadsWindow : public QWidget, public ui::KeepsLayout {
    Q_OBJECT
public:
    explicit DownloadsWindow(Application& app, QWidget* parent = nullptr);
    ~DownloadsWindow() override;

    QueueModel* documents() const { return docs_; }
    QueueModel* attached() const { return imgs_; }
    QTableView* documents_view() const { return docs_view_; }
    QSpinBox* simultaneous() const { return spin_; }
    // Reads the queues and the counters again (a timer does it while the
    // window is shown).
    void Refresh();
    // "Do not download / abort": the selected elements' transfers end and
    // they leave the queues until they are due again.
    void AbortSelected();

    // The documents' share of the height ("Split") and both lists' columns
    // (the attached files' under the section followed by "Img").
    void RestoreLayout(const store::IniFile& settings, const std::string& section) override;
    void SaveLayout(store::IniFile& settings, const std::string& section) const override;

signals:
    void ShowElement(uint32_t recno);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // Reads one queue into its list, keeping the user's selection.
    void RefreshList(QTableView* view, QueueModel* model, const capture::DownloadQueue& queue);

    Application& app_;
    QueueModel* docs_;
    QueueModel* imgs_;
    QTableView* docs_view_;
    QTableView* imgs_view_;
    QSplitter* splitter_;
    QSpinBox* spin_;
    QAction* attached_last_;
    QAction* only_urgent_;
    QStatusBar* session_bar_;
    QLabel* session_[4];
    QLabel* docs_panels_[5];
    QLabel* imgs_panels_[5];
    QTimer timer_;
    int subscription_ = 0;
};

}  // namespace quillop::application
