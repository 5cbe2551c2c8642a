/*
 * An editable combo box that completes what is typed through ElementActions::Complete and steps
 * among the matches with ElementActions::Step, holding the latest Completion in completion_. The
 * textEdited handler decides whether the text grew at the caret and completes it, or else drops
 * the completion. Enter, whether it comes from the line edit's returnPressed, a choice in the list
 * or the event filter, goes through HandleKey, which emits GoTo for a found record or Capture for
 * other non-blank text. The past entries come from and go back to the store through
 * LoadAddressHistory and SaveAddressHistory, and Remember masks their passwords before they join
 * the list.
 */
#include "ui/address_box.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

#include "language/texts.h"
#include "store/url_resolve.h"

namespace quillop::ui {

using application::LoadAddressHistory;

using application::Completion;
using application::ElementActions;

using application::SaveAddressHistory;
using store::MaskPassword;

AddressBox::AddressBox(ElementActions& actions, store::Store& store, QWidget* parent)
    : QComboBox(parent), actions_(actions), store_(store) {
    setEditable(true);
    // NoInsert keeps Enter from adding the typed text to the list by itself; only Remember adds
    // entries, masked and without duplicates.
    setInsertPolicy(QComboBox::NoInsert);
    setMinimumWidth(300);
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setToolTip(tr("Enter part of the name or the address, then hit Enter to go directly to the "
                  "document.\nUse the up and down arrow keys to browse the corresponding addresses "
                  "or names."));
    for (const std::string& line : LoadAddressHistory(store_)) addItem(QString::fromStdString(line));
    // No item is current at the start, so the box opens with an empty line rather than the newest
    // history line.
    setCurrentIndex(-1);
    // The filter sees the line edit's events before the line edit does, which lets HandleKey take
    // Enter, Escape and the arrows.
    lineEdit()->installEventFilter(this);
    // What is typed (keys or an input method) is completed when it grew at
    // its end; a deletion never completes and forgets the element found.
    connect(lineEdit(), &QLineEdit::textEdited, this, [this](const QString& text) {
        // Only the text before the caret counts: after a completion, the selected tail past the
        // caret is not part of what was typed.
        const QString typed = text.left(lineEdit()->cursorPosition());
        // Example: with typed_ "ab", a new "abc" grew; "ac" or "a" did not, because it is neither
        // longer nor begins with the old text.
        const bool grew = typed.size() > typed_.size() && typed.startsWith(typed_);
        typed_ = typed;
        if (grew) {
            CompleteTyped(typed);
        } else if (text != completed_text_) {
            // An edit that leaves the text exactly as the completion wrote it keeps the
            // completion, so Enter still goes to that element.
            completion_ = {};
        }
    });
    // Enter, however the line edit was given it.
    connect(lineEdit(), &QLineEdit::returnPressed, this, [this] { HandleKey(Qt::Key_Return, QString()); });
    connect(this, &QComboBox::textActivated, this, [this](const QString& text) {
        // Choosing an entry of the list is typing it and pressing Enter.
        completion_ = actions_.Complete(text.toStdString());
        // textActivated fires when an entry of the list is chosen, after the completion for its
        // text has been looked up.
        HandleKey(Qt::Key_Return, QString());
    });
}

void AddressBox::SaveHistory() {
    // Lines are written in list order, the most recent first, since Remember inserts at row 0.
    std::vector<std::string> lines;
    for (int i = 0; i < count(); ++i) lines.push_back(itemText(i).toStdString());
    SaveAddressHistory(store_, lines);
}

void AddressBox::ShowElement(const QString& text) {
    completion_ = {};
    setEditText(text);
    showing_element_ = true;
}

void AddressBox::Remember(const QString& text) {
    if (text.isEmpty()) return;
    // Passwords never reach the list.
    const QString shown = QString::fromStdString(MaskPassword(text.toStdString()));
    // The masked form is what is looked up, so an entry already listed moves to the top instead of
    // appearing twice.
    const int old = findText(shown);
    if (old >= 0) removeItem(old);
    insertItem(0, shown);
    setCurrentIndex(0);
}

bool AddressBox::HandleKey(int key, const QString& text) {
    QLineEdit* edit = lineEdit();
    const QString typed = edit->text().left(edit->cursorPosition());
    switch (key) {
        case Qt::Key_Return:
        case Qt::Key_Enter: {
            // Enter ends the typing: the next edit is compared with an empty typed_, so any text
            // at all counts as grown.
            typed_.clear();
            if (completion_.recno != 0) {
                // The record is copied before Remember changes the box's current item and text.
                const uint32_t r = completion_.recno;
                Remember(edit->text());
                emit GoTo(r);
            } else if (!edit->text().trimmed().isEmpty()) {
                // Without a completion, only non-blank text is captured, and it is captured
                // trimmed.
                emit Capture(edit->text().trimmed());
            }
            // Enter is always used, even when nothing is emitted, so the combo box's own handling
            // of it does not run.
            return true;
        }
        case Qt::Key_Escape:
            completion_ = {};
            emit Escaped();
            return true;
        case Qt::Key_Down:
        case Qt::Key_PageDown:
        case Qt::Key_Up:
        case Qt::Key_PageUp: {
            // Without a completion the arrows do nothing, but they are still used, so the combo
            // box does not move through its list.
            if (completion_.recno == 0) return true;
            // Down and PageDown step forward by one and Up and PageUp step back by one; the page
            // keys move no further than the arrows.
            const int step = (key == Qt::Key_Down || key == Qt::Key_PageDown) ? 1 : -1;
            const Completion next = actions_.Step(completion_, typed.toStdString(), step);
            // When there is no further match, the text and the completion stay as they were.
            if (next.recno == 0) return true;
            completion_ = next;
            const QString shown = QString::fromStdString(next.shown);
            // By name, the letters the user typed stay as typed and only the rest of the name is
            // added; otherwise the whole shown text replaces them. Example: typed "no" and shown
            // "Notes" give "notes".
            edit->setText(completion_.by_name ? typed + shown.mid(typed.size()) : shown);
            // The added part is selected, so the next letter typed replaces it.
            edit->setSelection(static_cast<int>(typed.size()), edit->text().size());
            // Kept so that the textEdited handler can tell the text was left as completed.
            completed_text_ = edit->text();
            setToolTip(QString::fromStdString(next.hint));
            return true;
        }
        default: break;
    }
    (void)text;
    // Other keys go on to the line edit.
    return false;
}

void AddressBox::CompleteTyped(const QString& typed) {
    QLineEdit* edit = lineEdit();
    const Completion found = actions_.Complete(typed.toStdString());
    // A record number of 0 means no match, and the typed text is left as it is.
    if (found.recno == 0) {
        completion_ = {};
        return;
    }
    completion_ = found;
    const QString shown = QString::fromStdString(found.shown);
    // This is the same rule as for the arrows: a by-name completion keeps the typed letters and
    // appends the rest of the name.
    edit->setText(found.by_name ? typed + shown.mid(typed.size()) : shown);
    edit->setSelection(static_cast<int>(typed.size()), edit->text().size());
    completed_text_ = edit->text();
    setToolTip(QString::fromStdString(found.hint));
}

bool AddressBox::eventFilter(QObject* watched, QEvent* event) {
    // Coming to the box, the name of the element it shows is taken whole:
    // typing replaces it.
    if (watched == lineEdit() && showing_element_ &&
        (event->type() == QEvent::FocusIn || event->type() == QEvent::MouseButtonRelease)) {
        showing_element_ = false;
        // Deferred to the event loop: a selection made at once would be undone by the line edit's
        // own handling of the same focus or click, which runs after the filter.
        QTimer::singleShot(0, lineEdit(), &QLineEdit::selectAll);
    }
    // While the box has the focus, keys are typing: the window's commands
    // do not take them.
    if (watched == lineEdit() && event->type() == QEvent::ShortcutOverride) {
        // Accepting the override makes Qt deliver the key to the line edit as a key press instead
        // of firing a window shortcut.
        event->accept();
        return true;
    }
    if (watched == lineEdit() && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Keys that HandleKey uses stop here; the rest go on to the combo box's usual filtering.
        if (HandleKey(key->key(), key->text())) return true;
    }
    return QComboBox::eventFilter(watched, event);
}

}  // namespace quillop::ui
