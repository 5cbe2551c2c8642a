// The element commands of the desktop program: new folders, the agents
// opened and closed, the edits of the command target (rename, delete,
// activate, refresh, mark as read, notes, copy its address, save a copy),
// opening a document in the desktop's program or its source, and the
// black list.
#pragma once

#include <QPointer>
#include <cstdint>

#include "ui/feature.h"

namespace quillop::ui {
class MainWindow;
}

namespace quillop::application {

class BlackListWindow;

class ElementsFeature : public ui::Feature {
    Q_OBJECT
public:
    explicit ElementsFeature(ui::MainWindow& window);

    void Open() override;
    void Drop() override;

    // Reads the black list again into its window, when it is open.
    void RefreshBlackList();

private:
    void NewFolder();
    void OpenAgent();
    void CloseAgent();
    void SaveAs();
    void CopyUrl();
    void AddToBlackList();
    void ShowBlackList();
    void Rename();
    void Delete();
    void Activate();
    void Refresh();
    void MarkRead(bool read);
    void EditNotes();
    void OpenExternal();
    void ViewSource();

    ui::MainWindow& window_;
    QPointer<BlackListWindow> black_list_;
};

}  // namespace quillop::application
