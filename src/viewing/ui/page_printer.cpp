/*
 * Turns header and footer patterns into left, centre and right texts and draws the pages of a PDF
 * onto a printer with those texts in the page margins. PrintPdfPages copies the PDF bytes into a
 * temporary file and loads it with QPdfDocument. It then renders each page as an image over the
 * whole paper and calls ExpandPrintText once per page for the header and once for the footer. The
 * printer's full-page setting is switched on for the drawing and put back afterwards, also when
 * the painter cannot start.
 */
#include "viewing/ui/page_printer.h"

#include <QDateTime>
#include <QLocale>
#include <QPainter>
#include <QPdfDocument>
#include <QPrinter>
#include <QTemporaryFile>

#include "base/dates.h"
#include "store/status_texts.h"

namespace quillop::viewing {

using store::DateText;

namespace {

constexpr double kRenderDpi = 200;  // pages are drawn at this resolution at most

}  // namespace

QStringList ExpandPrintText(const QString& pattern, const PrintFacts& facts, int page, int pages) {
    // When the date is unknown (0), this is an invalid QDateTime, so "&D", "&t" and "&T" then add
    // nothing.
    const QDateTime when = facts.modified > 0
                               ? QDateTime::fromSecsSinceEpoch(static_cast<qint64>(TimeFromDateTime(facts.modified)))
                               : QDateTime();
    const QLocale locale;
    // The result starts as one empty part, and each "&b" opens a new one, so a pattern with no
    // "&b" is all left text.
    QStringList parts{QString()};
    for (int i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        // A lone "&" as the last character is copied as it is, like any ordinary character.
        if (c != QLatin1Char('&') || i + 1 >= pattern.size()) {
            parts.last() += c;
            continue;
        }
        const QChar code = pattern[++i];
        switch (code.unicode()) {
            case 'w': parts.last() += facts.name; break;
            case 'u': parts.last() += facts.address; break;
            case 'd':
                if (facts.modified > 0) parts.last() += QString::fromStdString(DateText(facts.modified));
                break;
            case 'D':
                if (when.isValid()) parts.last() += locale.toString(when.date(), QLocale::ShortFormat);
                break;
            case 't':
            case 'T':
                if (when.isValid()) parts.last() += locale.toString(when.time(), QLocale::ShortFormat);
                break;
            case 'p': parts.last() += QString::number(page); break;
            case 'P': parts.last() += QString::number(pages); break;
            case 'b': parts.append(QString()); break;
            case '&': parts.last() += QLatin1Char('&'); break;
            // An unknown code is kept literally: "&x" stays "&x".
            default: parts.last() += c + QString(code);
        }
    }
    // Two parts: left and right.
    if (parts.size() == 2) parts.insert(1, QString());
    while (parts.size() < 3) parts.append(QString());
    // Anything past the third part (more than two "&b") is dropped. For example, "&w&b&b&p/&P"
    // with name "A" on page 2 of 5 gives "A", "" and "2/5".
    return parts.mid(0, 3);
}

bool PrintPdfPages(const QByteArray& pdf, QPrinter* printer, const QString& header, const QString& footer,
                   const PrintFacts& facts) {
    // An empty PDF fails at once, which is also what an empty result from the page layout leads
    // to.
    if (pdf.isEmpty()) return false;
    QTemporaryFile file;
    // QPdfDocument is loaded from a file name here. A short write counts as a failure rather than
    // printing a truncated PDF.
    if (!file.open() || file.write(pdf) != pdf.size() || !file.flush()) return false;
    QPdfDocument document;
    // A PDF that loads but has no pages is also a failure.
    if (document.load(file.fileName()) != QPdfDocument::Error::None || document.pageCount() == 0) return false;
    const bool full_page = printer->fullPage();
    printer->setFullPage(true);  // the page engine's PDF holds the margins already
    QPainter painter;
    if (!painter.begin(printer)) {
        printer->setFullPage(full_page);
        return false;
    }
    const QRectF paper = printer->paperRect(QPrinter::DevicePixel);
    const QMarginsF margins = printer->pageLayout().marginsPixels(printer->resolution());
    // Printers below kRenderDpi render at their own resolution, and finer ones are capped at it.
    const double dpi = std::min<double>(kRenderDpi, printer->resolution());
    QFont font = painter.font();
    font.setPointSizeF(8);
    painter.setFont(font);
    const int pages = document.pageCount();
    for (int i = 0; i < pages; ++i) {
        if (i > 0) printer->newPage();
        const QSizeF points = document.pagePointSize(i);
        // Page size in points (1/72 inch) scaled to the render resolution. For example, A4 at 595
        // x 842 points and 200 dpi gives 1652 x 2338 pixels.
        const QSize pixels(static_cast<int>(points.width() / 72.0 * dpi), static_cast<int>(points.height() / 72.0 * dpi));
        const QImage image = document.render(i, pixels);
        // If the render fails, the page stays blank but still gets its header and footer.
        if (!image.isNull()) painter.drawImage(paper, image);
        // The header in the top margin, the footer in the bottom one.
        const QRectF top(paper.left() + margins.left(), paper.top(), paper.width() - margins.left() - margins.right(),
                         margins.top());
        const QRectF bottom(top.left(), paper.bottom() - margins.bottom(), top.width(), margins.bottom());
        const Qt::Alignment align[3] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
        for (const auto& [rect, pattern] : {std::pair{top, header}, std::pair{bottom, footer}}) {
            // Page numbers in the texts start at 1.
            const QStringList parts = ExpandPrintText(pattern, facts, i + 1, pages);
            for (int k = 0; k < 3; ++k) {
                if (parts[k].isEmpty()) continue;
                const QString text = painter.fontMetrics().elidedText(parts[k], Qt::ElideMiddle,
                                                                      static_cast<int>(rect.width() / (k == 1 ? 3 : 2)));
                painter.drawText(rect, static_cast<int>(align[k] | Qt::AlignVCenter), text);
            }
        }
    }
    painter.end();
    // Restoring the user's full-page setting keeps later printing and page setup unchanged.
    printer->setFullPage(full_page);
    return true;
}

}  // namespace quillop::viewing
