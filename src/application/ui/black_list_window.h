// The black list window: every entry with a check box (on, off, or grey
// when a shorter active entry already covers it), edited in place, deleted
// with the Delete key; and the dialog that adds an entry for the elements a
// command targets, with the numbers of stored documents and attached files
// it covers and the choice to delete those attached files.
#pragma once

#include <QDialog>
#include <QWidget>
#include <string>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace quillop::application {
class ElementActions;
class UserInterface;
}  // namespace quillop::application
namespace quillop::store {
class Store;
}

namespace quillop::application {

class BlackListWindow : public QWidget {
    Q_OBJECT
public:
    BlackListWindow(store::Store& store, UserInterface& ui, QWidget* parent = nullptr);

    QTreeWidget* list() const { return list_; }
    QLabel* listed() const { return listed_; }
    // Reads the entries again (after an entry was added elsewhere).
    void Fill();
    // "Delete selected addresses", after the question.
    void DeleteSelected();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Changed(QTreeWidgetItem* item, int column);
    void ShowCounts();

    store::Store& store_;
    UserInterface& ui_;
    QTreeWidget* list_ = nullptr;
    QLabel *listed_ = nullptr, *selected_ = nullptr;
    bool filling_ = false;
};

class AddToBlackListDialog : public QDialog {
    Q_OBJECT
public:
    // `addresses` are those of the targeted elements.
    AddToBlackListDialog(store::Store& store, const std::vector<std::string>& addresses, QWidget* parent = nullptr);

    // False when the addresses share too short a beginning: the dialog
    // is not to be shown (the user is told).
    bool usable() const { return usable_; }
    QString entry() const;
    bool delete_attached() const;

    QLineEdit* edit() const { return edit_; }
    QRadioButton *selection() const { return selection_; }
    QRadioButton *site() const { return site_; }
    QRadioButton *server() const { return server_; }
    QLabel *documents() const { return documents_; }
    QLabel *attached() const { return attached_; }
    QCheckBox* delete_box() const { return delete_box_; }
    QPushButton* ok() const { return ok_; }
    QPushButton* see_list() const { return see_list_; }

private:
    void TextChanged();

    store::Store& store_;
    bool usable_ = true;
    QLineEdit* edit_ = nullptr;
    QRadioButton *selection_ = nullptr, *site_ = nullptr, *server_ = nullptr;
    QLabel *documents_ = nullptr, *attached_ = nullptr;
    QCheckBox* delete_box_ = nullptr;
    QPushButton *ok_ = nullptr, *see_list_ = nullptr;
};

}  // namespace quillop::application
