/*
 * Provides the shared frame for step-by-step assistants: a stack of pages that subclasses fill
 * through AddPage, a refusal label, and the Previous, Next, Finish and Cancel buttons. Next and
 * Finish first ask the subclass's LeavePage about the current page, and only move on (Go or
 * Finished) when it answers true. Previous goes back with no check. Go is the only place that
 * switches pages, so it clears the refusal, calls EnterPage, and sets button visibility, the
 * default button and focus. A subclass must add all its pages before calling Go(0) itself.
 */
#include "options/ui/assistant_frame.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace quillop::options {

AssistantFrame::AssistantFrame(const QString& caption, QWidget* parent) : QDialog(parent) {
    setWindowTitle(caption);
    setMinimumSize(560, 340);
    auto* outer = new QVBoxLayout(this);
    auto* body = new QHBoxLayout;
    outer->addLayout(body);

    // The side picture, with the program's name and version under it.
    auto* side = new QVBoxLayout;
    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("ImageAssistant"));
    // Uses the application's window icon when one is set, otherwise the theme icon named
    // "quillop".
    const QIcon icon = QApplication::windowIcon().isNull() ? QIcon::fromTheme(QStringLiteral("quillop"))
                                                           : QApplication::windowIcon();
    picture->setPixmap(icon.pixmap(96, 96));
    picture->setMinimumSize(110, 110);
    picture->setAlignment(Qt::AlignCenter);
    side->addWidget(picture);
    side->addStretch();
    auto* name = new QLabel(QStringLiteral("<b>Quillop</b>"), this);
    name->setAlignment(Qt::AlignCenter);
    side->addWidget(name);
    auto* version = new QLabel(QApplication::applicationVersion(), this);
    version->setAlignment(Qt::AlignCenter);
    side->addWidget(version);
    body->addLayout(side);

    auto* right = new QVBoxLayout;
    pages_ = new QStackedWidget(this);
    // Stretch factor 1 gives the page stack all spare height, so the refusal label stays just
    // under the page.
    right->addWidget(pages_, 1);
    refusal_ = new QLabel(this);
    refusal_->setObjectName(QStringLiteral("LabelRefusal"));
    refusal_->setWordWrap(true);
    refusal_->setStyleSheet(QStringLiteral("color: #b00020;"));
    right->addWidget(refusal_);
    body->addLayout(right, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    previous_ = new QPushButton(tr("<  Previous"), this);
    previous_->setObjectName(QStringLiteral("ButtonPrevious"));
    next_ = new QPushButton(tr("Next  >"), this);
    next_->setObjectName(QStringLiteral("ButtonNext"));
    finish_ = new QPushButton(tr("Finish"), this);
    finish_->setObjectName(QStringLiteral("ButtonTerminer"));
    cancel_ = new QPushButton(tr("Cancel"), this);
    cancel_->setObjectName(QStringLiteral("ButtonCancel"));
    // Auto-default is off on every button so that Enter does not pick whichever button has focus;
    // Go sets the one default explicitly.
    for (QPushButton* b : {previous_, next_, finish_, cancel_}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    outer->addLayout(buttons);
    // On the first page Previous is hidden, and Go's range check would ignore page -1 anyway.
    connect(previous_, &QPushButton::clicked, this, [this] { Go(page() - 1); });
    connect(next_, &QPushButton::clicked, this, [this] {
        // A refused page stays current; LeavePage has already shown its refusal through Refuse.
        if (LeavePage(page())) Go(page() + 1);
    });
    connect(finish_, &QPushButton::clicked, this, [this] {
        if (LeavePage(page())) Finished();
    });
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
}

int AssistantFrame::page() const { return pages_->currentIndex(); }

QString AssistantFrame::refusal() const { return refusal_->text(); }

QVBoxLayout* AssistantFrame::AddPage(const QString& heading) {
    auto* page = new QWidget(pages_);
    // Page object names count from 1, so the first page added is "Page1".
    page->setObjectName(QStringLiteral("Page%1").arg(pages_->count() + 1));
    auto* layout = new QVBoxLayout(page);
    // The heading is HTML-escaped because the label renders it as rich text inside bold tags.
    auto* title = new QLabel(QStringLiteral("<b>%1</b>").arg(heading.toHtmlEscaped()), page);
    layout->addWidget(title);
    pages_->addWidget(page);
    return layout;
}

void AssistantFrame::Refuse(const QString& text, QWidget* where) {
    refusal_->setText(text);
    // A null `where` shows the text and leaves focus unchanged.
    if (where != nullptr) where->setFocus();
}

void AssistantFrame::Go(int page) {
    // An out-of-range page is ignored and the current page, refusal and buttons stay as they were.
    if (page < 0 || page >= pages_->count()) return;
    refusal_->clear();
    // EnterPage runs before the page is shown and before its first box is focused and selected.
    // This lets a subclass fill a field first, such as a proposed folder, so that the proposal
    // ends up selected.
    EnterPage(page);
    pages_->setCurrentIndex(page);
    const bool last = page == pages_->count() - 1;
    previous_->setVisible(page > 0);
    next_->setVisible(!last);
    finish_->setVisible(last);
    (last ? finish_ : next_)->setDefault(true);
    // Typing goes to the page's first box, else Enter to the default button.
    const auto boxes = pages_->currentWidget()->findChildren<QLineEdit*>();
    if (!boxes.isEmpty()) {
        boxes.front()->setFocus();
        boxes.front()->selectAll();
    } else {
        (last ? finish_ : next_)->setFocus();
    }
}

}  // namespace quillop::options
