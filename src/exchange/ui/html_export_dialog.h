// "Export...": the selected documents and their contents written as plain
// files into a folder of their own, to be read without the program; the
// options (only HTML and text, pages kept intact, short names, an index),
// and the index opened in the desktop's browser afterwards on request.
#pragma once

#include <QDialog>
#include <QUrl>
#include <functional>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace quillop::application {
class Application;
class UserInterface;
}  // namespace quillop::application

namespace quillop::exchange {

class HtmlExportDialog : public QDialog {
    Q_OBJECT
public:
    // `selection` is the command target with all its contents.
    HtmlExportDialog(application::Application& app, application::UserInterface& ui, std::vector<uint32_t> selection, QWidget* parent = nullptr);

    QLabel* count() const { return count_; }
    QCheckBox* index() const { return index_; }
    QCheckBox* view_after() const { return view_after_; }
    QCheckBox* only_html() const { return only_html_; }
    QLineEdit* folder() const { return folder_; }
    QPushButton* export_button() const { return export_; }
    // Opens the index once written; the desktop's browser by default.
    std::function<void(const QUrl&)> open_url;

    // Exports, then writes the settings and closes (Export).
    void accept() override;

private:
    application::Application& app_;
    application::UserInterface& ui_;
    std::vector<uint32_t> selection_;
    size_t documents_ = 0;
    QLabel* count_ = nullptr;
    QCheckBox *only_html_ = nullptr, *intact_ = nullptr, *short_names_ = nullptr, *index_ = nullptr,
              *view_after_ = nullptr;
    QLineEdit* folder_ = nullptr;
    QPushButton* export_ = nullptr;
};

}  // namespace quillop::exchange
