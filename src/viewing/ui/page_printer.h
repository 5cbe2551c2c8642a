// Printing a page with a header and a footer of the program's own: the
// page engine lays the page out as PDF, and each PDF page is drawn on the
// printer with the header and footer texts in its top and bottom margins.
//
// Header and footer patterns: "&w" the document's name, "&u" its address,
// "&d" the date and time of its last change, "&D" that date, "&t" and "&T"
// its time, "&p" the page number, "&P" the number of pages, "&&" an "&";
// "&b" splits the text into parts: two parts are left and right aligned,
// three are left, centred and right.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class QPrinter;

namespace quillop::viewing {

// The patterns pages are printed with.
inline constexpr const char* kPrintHeader = "&w&b&b&p/&P";
inline constexpr const char* kPrintFooter = "&u&b&d";

struct PrintFacts {
    QString name, address;
    double modified = 0;  // 0: unknown
};

// The left, centre and right texts of a pattern for one page.
QStringList ExpandPrintText(const QString& pattern, const PrintFacts& facts, int page, int pages);

// Draws the pages of `pdf` on `printer`, with the header and footer in the
// margins of its page layout. False when the PDF cannot be read or the
// printer cannot print.
bool PrintPdfPages(const QByteArray& pdf, QPrinter* printer, const QString& header, const QString& footer,
                   const PrintFacts& facts);

}  // namespace quillop::viewing
