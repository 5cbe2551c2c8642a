// The site capture assistant's three pages: the address and its name, the
// refresh frequency, and how much of the site to capture with the safety
// choices. "Finish" creates the address; "Details" (expert mode) creates it
// pending and leaves the rest to the options dialog.
#pragma once

#include "options/capture_assistants.h"
#include "options/ui/assistant_frame.h"

class QCheckBox;
class QLineEdit;
class QRadioButton;

namespace quillop::store {
class Store;
}

namespace quillop::options {

class FrequencyEditor;

class SiteAssistantDialog : public AssistantFrame {
    Q_OBJECT
public:
    enum class Outcome { kCancelled, kFinished, kDetails };

    // `address` is the address box's text, when it started the assistant;
    // `clipboard` the clipboard's text, offered when there is none.
    SiteAssistantDialog(store::Store& store, SiteAssistant& model, bool expert, const QString& address,
                        const QString& clipboard, QWidget* parent = nullptr);

    Outcome outcome() const { return outcome_; }
    SiteChoices choices() const;

    QLineEdit* address() const { return address_; }
    QLineEdit* name() const { return name_; }
    QCheckBox* show_at_start() const { return show_at_start_; }
    FrequencyEditor* frequency() const { return frequency_; }
    QRadioButton* depth(SiteDepth d) const;
    QCheckBox* careful() const { return careful_; }
    QCheckBox* allow_popups() const { return allow_popups_; }
    QPushButton* details() const { return details_; }

protected:
    bool LeavePage(int page) override;
    void Finished() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    store::Store& store_;
    SiteAssistant& model_;
    Outcome outcome_ = Outcome::kCancelled;
    QLineEdit *address_ = nullptr, *name_ = nullptr;
    QCheckBox *show_at_start_ = nullptr, *only_if_read_ = nullptr, *careful_ = nullptr, *allow_popups_ = nullptr;
    FrequencyEditor* frequency_ = nullptr;
    QRadioButton *page_only_ = nullptr, *links_ = nullptr, *whole_site_ = nullptr;
    QPushButton* details_ = nullptr;
};

}  // namespace quillop::options
