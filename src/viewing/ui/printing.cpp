/*
 * Keeps one QPrinter, created on first use, which page setup, the print dialog, printing and
 * preview all share, so settings chosen in one carry over to the others. PageAsPdf has the
 * document view's browser lay the page out with that printer's page layout and waits in a local
 * event loop for the PDF bytes. Print and Preview then hand those bytes to PrintPdfPages. Print
 * does not open the print dialog itself.
 */
#include "viewing/ui/printing.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include "viewing/ui/browser.h"
#include "viewing/ui/document_view.h"

namespace quillop::viewing {

Printing::Printing(QWidget* parent) : parent_(parent) {}

Printing::~Printing() = default;

QPrinter* Printing::printer() {
    if (!printer_) {
        // Portrait, with margins of 19.05 mm all round.
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer_->setPageOrientation(QPageLayout::Portrait);
        printer_->setPageMargins(QMarginsF(19.05, 19.05, 19.05, 19.05), QPageLayout::Millimeter);
    }
    return printer_.get();
}

void Printing::PageSetup() {
    QPageSetupDialog dialog(printer(), parent_);
    dialog.exec();
}

QByteArray Printing::PageAsPdf(DocumentView& view) {
    QByteArray pdf;
    // The page engine lays the page out on the printer's paper; its own
    // loop runs meanwhile.
    QEventLoop wait;
    // The callback may run before exec is reached. Without this flag, exec would then wait for a
    // quit that has already happened.
    bool done = false;
    view.browser()->PrintToPdfData(printer()->pageLayout(), [&](const QByteArray& data) {
        pdf = data;
        done = true;
        wait.quit();
    });
    if (!done) wait.exec();
    // Stays empty if the browser returns no data, and PrintPdfPages then reports failure.
    return pdf;
}

bool Printing::ChoosePrinter() {
    QPrintDialog dialog(printer(), parent_);
    dialog.setWindowTitle(QCoreApplication::translate("Commands", "Print"));
    return dialog.exec() == QDialog::Accepted;
}

bool Printing::Print(DocumentView& view, const PrintFacts& facts) {
    return PrintPdfPages(PageAsPdf(view), printer(), kPrintHeader, kPrintFooter, facts);
}

void Printing::Preview(DocumentView& view, const PrintFacts& facts) {
    const QByteArray pdf = PageAsPdf(view);
    QPrintPreviewDialog preview(printer(), parent_);
    // The PDF is laid out once, before the dialog opens, and every paint request of the preview
    // redraws those same bytes.
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview, [&](QPrinter* target) {
        PrintPdfPages(pdf, target, kPrintHeader, kPrintFooter, facts);
    });
    preview.exec();
}

}  // namespace quillop::viewing
