// The confirmation dialog: a message with "Yes" and "Cancel" (or "Ok"
// alone) and "Do not show this message again", keyed by a type name that
// is also its key in [Confirmations] of the settings. A message the user
// switched off is not shown, and answers Yes.
#pragma once

#include <QDialog>
#include <string>

class QCheckBox;

namespace quillop::store {
class Store;
}

namespace quillop::ui {

class ConfirmDialog : public QDialog {
    Q_OBJECT
public:
    ConfirmDialog(store::Store& store, std::string type, const QString& message, bool with_cancel,
                  QWidget* parent = nullptr);
    QCheckBox* dont_show() const { return dont_show_; }

private:
    store::Store& store_;
    std::string type_;
    QCheckBox* dont_show_ = nullptr;
};

// Whether the message of `type` is still shown.
bool ConfirmationWanted(store::Store& store, const std::string& type);
// Shows the message unless switched off; true for Yes (or when not shown).
bool Confirm(store::Store& store, const std::string& type, const QString& message, bool with_cancel,
             QWidget* parent);

}  // namespace quillop::ui
