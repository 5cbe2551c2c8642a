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
    AddressBox(ElementActions& actions, store::Store& store, QWidget* parent = nullptr);
    // Writes the list of past entries.
    void SaveHistory();
    // Shows an element's name (Escape puts the current element back).
    void ShowElement(const QString& text);
    // The element the last completion found (0: none).
    uint32_t completed() const { return completion_.recno; }

    // Handles a key typed in the box; answers whether it was used. Public
    // for the tests, which type through it.
    bool HandleKey(int key, const QString& text);

signals:
    void GoTo(uint32_t recno);
    void Capture(const QString& address);
    void Escaped();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Remember(const QString& text);

    ElementActions& actions_;
    store::Store& store_;
    Completion completion_;
    QString completed_text_;  // the box's text as the completion left it
};

}  // namespace quillop::ui
