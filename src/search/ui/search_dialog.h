// The search dialog: the query with its history, text or code mode, the
// parts searched, the scope (the elements already found, the selected
// elements to a depth, their sites, the open agents, every agent), the age
// limits and whether occurrences are counted. The scope is computed as the
// options change; the age limits filter it in slices while the dialog
// stays responsive, and the caption tells its size.
#pragma once

#include <QDialog>
#include <QTimer>
#include <functional>
#include <memory>
#include <vector>

#include "search/query.h"
#include "search/record_search.h"
#include "search/scopes.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace quillop::store {
class Store;
}

namespace quillop::search {

enum class SearchScope { kFound, kSelected, kSites, kOpenAgents, kAllAgents };

class SearchDialog : public QDialog {
    Q_OBJECT
public:
    // The records of a scope (`depth` for the selected elements); the
    // caller knows the selection and the agents.
    using ScopeReader = std::function<std::vector<uint32_t>(SearchScope scope, int depth)>;

    // `found` are the records of the Results panel; `root_selected` chooses
    // "In all agents".
    SearchDialog(store::Store& store, bool expert, bool root_selected, std::vector<uint32_t> found,
                 ScopeReader scope_of, QWidget* parent = nullptr);
    ~SearchDialog() override;

    SearchOptions options() const;
    // The scope, its age filter finished.
    std::vector<uint32_t> TakeRecords();

    QComboBox* query() const { return query_; }
    QRadioButton* scope(SearchScope s) const;
    QSpinBox* depth() const { return depth_; }
    QCheckBox* minimum() const { return min_; }
    QCheckBox* maximum() const { return max_; }
    QSpinBox* minimum_days() const { return min_days_; }
    QSpinBox* maximum_days() const { return max_days_; }
    QCheckBox* count() const { return count_; }
    QCheckBox* part(int index) const { return parts_[index]; }  // pages, notes, titles, addresses
    QRadioButton* code_mode() const { return code_; }
    QPushButton* search() const { return search_; }
    QPushButton* advanced() const { return advanced_button_; }

    void accept() override;
    void done(int result) override;

private:
    void ScopeChanged();
    void FilterStep();
    void ShowCaption();
    void ShowAdvanced(bool on);

    store::Store& store_;
    ScopeReader scope_of_;
    std::vector<uint32_t> found_;
    std::vector<uint32_t> records_;
    std::unique_ptr<AgeFilter> filter_;
    QTimer filter_timer_, numbers_timer_;
    SearchHistory history_;
    QComboBox* query_ = nullptr;
    QRadioButton *text_ = nullptr, *code_ = nullptr;
    QCheckBox* parts_[4] = {};
    QRadioButton* scopes_[5] = {};
    QSpinBox *depth_ = nullptr, *min_days_ = nullptr, *max_days_ = nullptr;
    QCheckBox *min_ = nullptr, *max_ = nullptr, *count_ = nullptr;
    QGroupBox* advanced_ = nullptr;
    QPushButton *search_ = nullptr, *advanced_button_ = nullptr;
};

}  // namespace quillop::search
