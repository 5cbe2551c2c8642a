// Printing the page of the document view: one printer for the session
// (portrait, margins of 19.05 mm all round), its page set-up, the print
// dialog and the preview. Pages carry the program's header and footer
// (page_printer.h).
#pragma once

#include <QByteArray>
#include <memory>

#include "viewing/ui/page_printer.h"

class QPrinter;
class QWidget;

namespace quillop::viewing {

class DocumentView;

class Printing {
public:
    // Dialogs open over `parent`.
    explicit Printing(QWidget* parent);
    ~Printing();

    QPrinter* printer();
    void PageSetup();
    // The print dialog: false when it was cancelled.
    bool ChoosePrinter();
    // Prints the page `view` shows, `facts` in its header and footer;
    // false when it could not.
    bool Print(DocumentView& view, const PrintFacts& facts);
    void Preview(DocumentView& view, const PrintFacts& facts);

private:
    // The page laid out on the printer's paper, as PDF.
    QByteArray PageAsPdf(DocumentView& view);

    QWidget* parent_;
    std::unique_ptr<QPrinter> printer_;
};

}  // namespace quillop::viewing
