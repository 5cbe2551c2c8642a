// The attached-files view: the attached files of the current page, of its
// site, of its server, of its agent, of the open agents or of all of them,
// with thumbnails on request. With one file selected, its properties (the
// information view in attached-file mode) and a preview (the picture, or
// the file's text) show below the list.
//
// Thumbnails are read and scaled by QImageReader on worker threads and kept
// per file and row height.
//
// Lifetime: the application and the profile outlive it.
#pragma once

#include <QHash>
#include <QImage>
#include <QTimer>
#include <QWidget>
#include <deque>
#include <functional>
#include <set>

#include "application/application.h"
#include "viewing/attached_files.h"
#include "viewing/ui/content_view.h"
#include "ui/selection_source.h"
#include "ui/view_layout.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QSpinBox;
class QSplitter;
class QStackedWidget;
class QTreeView;
class QWebEngineProfile;

namespace quillop::viewing {

class ImageView;
class InfoView;

// The content list's columns with a thumbnail column second.
class AttachedModel : public ContentModel {
    Q_OBJECT
public:
    using ContentModel::ContentModel;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    // The thumbnail of a row, when there is one yet; asks for it otherwise.
    std::function<QVariant(const application::NodeData& node)> thumbnail;
    int thumbnail_height = 0;  // 0: no thumbnails
};

class AttachedView : public QWidget, public ui::SelectionSource, public ui::KeepsLayout {
    Q_OBJECT
public:
    // `info` (owned, may be null) is the properties pane; null makes one
    // over the page engine on `profile`.
    AttachedView(application::Application& app, QWebEngineProfile* profile, InfoView* info = nullptr, QWidget* parent = nullptr);
    ~AttachedView() override;

    // Lists the files for page `recno` of MAIN.
    void ShowElement(uint32_t recno);
    void SetFilter(AttachedFilter filter);
    // A prefix the user typed ("Beginning with"); it stays across pages
    // until a filter is chosen again.
    void SetPrefix(const QString& text);
    void SetThumbnails(bool on);
    void SelectRow(int row);
    // Reads the whole list at once (the view otherwise fills in portions).
    void FinishFilling();

    AttachedModel* model() const { return model_; }
    QTreeView* list() const { return list_; }
    // The elements selected in the list (the command target while the
    // list has the focus).
    std::vector<int32_t> SelectedRecords() const override;
    // The list's column widths.
    void RestoreLayout(const store::IniFile& settings, const std::string& section) override;
    void SaveLayout(store::IniFile& settings, const std::string& section) const override;
    const AttachedQuery& query() const { return query_; }
    const std::vector<std::string>& missing() const { return missing_; }
    InfoView* info() const { return info_; }
    ImageView* preview() const { return image_; }
    QPlainTextEdit* text() const { return text_; }
    // Whether the properties and preview pane shows.
    bool details_shown() const;
    // The thumbnail of an IMG record at the current height, when read.
    QImage Thumbnail(int32_t img_recno) const;

private:
    void Load();
    void Query();
    void FillSome();
    void ShowSelection();
    void UpdateFilters();
    void OnChange(const application::Change& change);
    void ReadThumbnail(int32_t img_recno, const QString& file);

    application::Application& app_;
    AttachedModel* model_;
    QComboBox* filter_;
    QLineEdit* prefix_;
    QCheckBox* thumbnails_;
    QSpinBox* thumbnail_size_;
    QTreeView* list_;
    QSplitter* split_;
    InfoView* info_;
    QStackedWidget* preview_;
    ImageView* image_;
    QPlainTextEdit* text_;
    QLabel* status_;
    uint32_t page_ = 0;
    bool user_prefix_ = false;
    AttachedQuery query_;
    bool queried_ = false;
    std::vector<std::string> missing_;
    std::deque<uint32_t> pending_;
    int64_t total_ = 0;
    uint32_t shown_file_ = 0;
    QTimer load_;
    QTimer filling_;
    int subscription_ = 0;
    // Thumbnails by IMG record, for the current row height.
    QHash<int32_t, QImage> thumbs_;
    std::set<int32_t> reading_;
    int generation_ = 0;  // thumbnails of an older height are dropped
};

}  // namespace quillop::viewing
