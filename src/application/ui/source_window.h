// The source form: the stored file of a document as read-only text, with a
// search line (Enter or F3 finds the next occurrence, wrapping round).
#pragma once

#include <QWidget>

class QLineEdit;
class QPlainTextEdit;
class QLabel;

namespace quillop::application {

class SourceWindow : public QWidget {
    Q_OBJECT
public:
    // Reads `file` (at most `max_bytes` of it; the rest is left out and the
    // window says so).
    SourceWindow(const QString& title, const QString& file, qint64 max_bytes, QWidget* parent = nullptr);
    // Finds the next occurrence of the search text; false when there is
    // none (the search line turns red).
    bool FindNext();
    QPlainTextEdit* text() const { return text_; }
    QLineEdit* search() const { return search_; }

private:
    QPlainTextEdit* text_;
    QLineEdit* search_;
    QLabel* note_;
};

}  // namespace quillop::application
