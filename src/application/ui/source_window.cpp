/*
 * Builds a read-only viewer for one stored file and wires its search. The constructor reads at
 * most `max_bytes` of the file, decodes the bytes, and shows a note under the text when the file
 * cannot be opened or was cut short. The search line's Enter key, the "Find next" button and F3
 * all call FindNext. FindNext turns the search line red when the text is not found, and any edit
 * to the search line clears that colour.
 */
#include "application/ui/source_window.h"

#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QStringDecoder>
#include <QVBoxLayout>

namespace quillop::application {

namespace {

// Stored pages come in every encoding: UTF-8 when the bytes are valid
// UTF-8, else Latin-1, which reads any byte.
QString Decode(const QByteArray& bytes) {
    // Stateless decoding lets hasError report any malformed sequence in the whole buffer, so a
    // single bad byte sends all of the text to Latin-1.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError()) return text;
    return QString::fromLatin1(bytes);
}

}  // namespace

SourceWindow::SourceWindow(const QString& title, const QString& file, qint64 max_bytes, QWidget* parent)
    : QWidget(parent), text_(new QPlainTextEdit(this)), search_(new QLineEdit(this)), note_(new QLabel(this)) {
    setObjectName(QStringLiteral("SourceWindow"));
    setWindowTitle(tr("Source: %1").arg(title));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    auto* bar = new QHBoxLayout;
    search_->setPlaceholderText(tr("Find in the source"));
    search_->setClearButtonEnabled(true);
    auto* next = new QPushButton(tr("Find next"), this);
    bar->addWidget(search_, 1);
    bar->addWidget(next);
    layout->addLayout(bar);
    text_->setReadOnly(true);
    text_->setLineWrapMode(QPlainTextEdit::NoWrap);
    text_->setFont(QFont(QStringLiteral("monospace")));
    layout->addWidget(text_, 1);
    layout->addWidget(note_);
    note_->hide();

    QFile in(file);
    if (!in.open(QIODevice::ReadOnly)) {
        note_->setText(tr("The stored file cannot be read: %1").arg(in.errorString()));
        note_->show();
    } else {
        // Reading at most `max_bytes` keeps a huge stored page from being loaded whole into the
        // editor.
        const QByteArray bytes = in.read(max_bytes);
        text_->setPlainText(Decode(bytes));
        if (in.size() > max_bytes) {
            // The limit is shown in whole mebibytes. For example, a `max_bytes` of 8388608 reads
            // "8 MB".
            note_->setText(tr("Only the first %1 MB of the file are shown.").arg(max_bytes / (1024 * 1024)));
            note_->show();
        }
    }
    connect(search_, &QLineEdit::returnPressed, this, &SourceWindow::FindNext);
    connect(next, &QPushButton::clicked, this, &SourceWindow::FindNext);
    auto* again = new QShortcut(QKeySequence(Qt::Key_F3), this);
    // With this context, F3 works while the focus is in the text or in the search line, and not in
    // other windows of the program.
    again->setContext(Qt::WidgetWithChildrenShortcut);
    connect(again, &QShortcut::activated, this, &SourceWindow::FindNext);
    // Editing the search text clears the red colour left by a failed search.
    connect(search_, &QLineEdit::textChanged, this, [this] { search_->setStyleSheet(QString()); });
}

bool SourceWindow::FindNext() {
    const QString wanted = search_->text();
    if (wanted.isEmpty()) return false;
    // QPlainTextEdit::find searches forward from the current cursor, so each call moves past the
    // previous match.
    bool found = text_->find(wanted);
    if (!found) {
        // Round again from the top.
        QTextCursor top = text_->textCursor();
        top.movePosition(QTextCursor::Start);
        text_->setTextCursor(top);
        found = text_->find(wanted);
    }
    search_->setStyleSheet(found ? QString() : QStringLiteral("background: #f4c7c3"));
    return found;
}

}  // namespace quillop::application
