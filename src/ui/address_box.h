// The address box: type part of a name or an address and the box completes
// it from the store (folders, then documents, then addresses, with the
// usual scheme prefixes tried); the arrows step through the elements that
// still match; Enter goes to the element, or captures the text as a new
// address. Its list of past entries is kept in "History.dat".
#pragma once

#include <QComboBox>

#include "application/element_actions.h"

namespace quillop::ui {

class AddressBox : public QComboBox {
    Q_OBJECT
public:
    AddressBox(application::ElementActions& actions, store::Store& store, QWidget* parent = nullptr);
    // Writes the list of past entries.
    void SaveHistory();
    // Shows an element's name (Escape puts the current element back).
    void ShowElement(const QString& text);
    // The element the last completion found (0: none).
    uint32_t completed() const { return completion_.recno; }

    // Handles Enter, Escape and the arrows; answers whether the key was
    // used. Typed text is completed as it changes.
    bool HandleKey(int key, const QString& text);

signals:
    void GoTo(uint32_t recno);
    void Capture(const QString& address);
    void Escaped();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Remember(const QString& text);
    // Completes `typed` (the text up to the caret) from the store.
    void CompleteTyped(const QString& typed);

    application::ElementActions& actions_;
    store::Store& store_;
    application::Completion completion_;
    QString completed_text_;  // the box's text as the completion left it
    QString typed_;           // the text up to the caret, as last typed
    bool showing_element_ = false;  // the text is the current element's, not typed
};

}  // namespace quillop::ui
