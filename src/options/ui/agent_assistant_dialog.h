// The new-agent assistant's three pages: the agent's name, the folder its
// files go to, and how its addresses are checked. "Finish" leaves the
// choices for CreateAgent.
#pragma once

#include <functional>

#include "options/capture_assistants.h"
#include "options/ui/assistant_frame.h"

class QCheckBox;
class QLineEdit;

namespace quillop::store {
class Store;
}

namespace quillop::options {

class FrequencyEditor;

class AgentAssistantDialog : public AssistantFrame {
    Q_OBJECT
public:
    AgentAssistantDialog(store::Store& store, QWidget* parent = nullptr);

    AgentChoices choices() const;
    QLineEdit* name() const { return name_; }
    QLineEdit* folder() const { return folder_; }
    QPushButton* browse() const { return browse_; }
    FrequencyEditor* frequency() const { return frequency_; }
    // The folder chooser; replaced by tests.
    std::function<QString(const QString& start)> choose_folder;

protected:
    bool LeavePage(int page) override;
    void EnterPage(int page) override;

private:
    // The name box's text made safe, the caret kept where it was.
    void CleanName();

    store::Store& store_;
    QLineEdit *name_ = nullptr, *folder_ = nullptr;
    QPushButton* browse_ = nullptr;
    QCheckBox* only_if_read_ = nullptr;
    FrequencyEditor* frequency_ = nullptr;
};

}  // namespace quillop::options
