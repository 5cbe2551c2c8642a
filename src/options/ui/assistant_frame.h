// The frame the step-by-step assistants share: a side picture with the
// program's name under it, a stack of pages, and the buttons
// "<  Previous", "Next  >", "Cancel" and, on the last page, "Finish".
// A page is left forward only when the assistant's check of it passes; a
// refused entry keeps the page open with the focus in the box concerned.
#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;
class QStackedWidget;
class QVBoxLayout;

namespace quillop::options {

class AssistantFrame : public QDialog {
    Q_OBJECT
public:
    explicit AssistantFrame(const QString& caption, QWidget* parent = nullptr);

    int page() const;
    QPushButton* previous() const { return previous_; }
    QPushButton* next() const { return next_; }
    QPushButton* finish() const { return finish_; }
    QPushButton* cancel() const { return cancel_; }
    // The refusal shown on the current page ("" when none).
    QString refusal() const;

protected:
    // Adds a page with its heading; answers the layout to fill. Once every
    // page is added, Go(0) shows the first.
    QVBoxLayout* AddPage(const QString& heading);
    // Whether the current page may be left forward (it shows its refusal
    // through Refuse otherwise).
    virtual bool LeavePage(int page) = 0;
    // The page is about to be shown.
    virtual void EnterPage(int) {}
    // Shows a refusal on the current page and puts the focus in `where`.
    void Refuse(const QString& text, QWidget* where);
    void Go(int page);
    // "Finish" was pressed on the last page and its check passed.
    virtual void Finished() { accept(); }

private:
    QStackedWidget* pages_ = nullptr;
    QLabel* refusal_ = nullptr;
    QPushButton *previous_ = nullptr, *next_ = nullptr, *finish_ = nullptr, *cancel_ = nullptr;
};

}  // namespace quillop::options
