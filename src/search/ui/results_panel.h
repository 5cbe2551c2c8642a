// The Results panel: the records the interactive search found, with their
// occurrences and the tree's columns, ranked by occurrences at the end;
// "Search", "Sort", "Suspend"/"Continue" and "Clear"; a status line with
// the progress and the query. Closing the panel suspends the search under
// way and empties the list. Activating a result asks for it to be shown.
#pragma once

#include <QDockWidget>
#include <vector>

#include "search/record_search.h"

class QAction;
class QLabel;
class QTreeWidget;

namespace quillop::application {
class Application;
}  // namespace quillop::application

namespace quillop::search {

class ResultsPanel : public QDockWidget {
    Q_OBJECT
public:
    ResultsPanel(application::Application& app, QWidget* parent = nullptr);

    // Starts a search over `records` (the one under way stops).
    void Start(SearchOptions options, std::vector<uint32_t> records);
    // The records listed.
    std::vector<uint32_t> found() const;
    void Clear();
    void SortByOccurrences();
    // The search is over (or there is none).
    bool idle() const;

    QTreeWidget* list() const { return list_; }
    QAction* suspend() const { return suspend_; }
    QLabel* progress() const { return progress_; }
    QLabel* status_query() const { return query_; }

signals:
    void Open(uint32_t recno, const QString& word);
    void SearchAsked();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void Add(const RecordVerdict& verdict);
    void Progress();
    void Finished();
    void ShowCaption();
    // The captions, in the language now.
    void ShowTexts();

    application::Application& app_;
    QTreeWidget* list_ = nullptr;
    QLabel *progress_ = nullptr, *query_ = nullptr;
    QAction *search_ = nullptr, *sort_ = nullptr, *suspend_ = nullptr, *clear_ = nullptr;
    QString query_text_, page_word_;
    bool opened_ = false;  // the user opened a result during the search
};

}  // namespace quillop::search
