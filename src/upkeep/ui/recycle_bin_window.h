// The recycle bin window: the deleted elements, in agent order, with the
// tree's columns; "Recover" (Insert, a double click) brings the selected
// ones back, each alone, under the element that was current in the tree
// (an agent, a folder or a document; on the root, the first open agent).
// "Delete" (Delete) only tells that packing empties the bin.
#pragma once

#include <QDialog>

class QLabel;
class QTreeWidget;

namespace quillop::application {
class Application;
class UserInterface;
}  // namespace quillop::application

namespace quillop::upkeep {

class RecycleBinWindow : public QDialog {
    Q_OBJECT
public:
    // `destination` is the tree's current element. `ui` asks and tells.
    RecycleBinWindow(application::Application& app, application::UserInterface& ui, uint32_t destination, QWidget* parent = nullptr);

    QTreeWidget* list() const { return list_; }
    // Brings the selected elements back; answers how many came back.
    size_t Recover();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Fill();
    void ShowCount();

    application::Application& app_;
    application::UserInterface& ui_;
    uint32_t destination_;
    QTreeWidget* list_ = nullptr;
    QLabel* status_ = nullptr;
};

}  // namespace quillop::upkeep
