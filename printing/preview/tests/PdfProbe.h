#pragma once

#include <QList>
#include <QSizeF>
#include <QString>

namespace nv::test {

// What poppler's pdftotext reads in a PDF file: its pages and words.
struct PdfWord {
    int page = 0;
    double left = 0;  // points from the page's left edge
    double top = 0;   // points from the page's top edge
    QString text;
};

struct PdfContent {
    bool read = false;
    QList<QSizeF> pages;  // size of each page in points
    QList<PdfWord> words;

    // The first word with this text, or none.
    const PdfWord* word(const QString& text) const;
};

bool pdfToolsPresent();
PdfContent readPdf(const QString& path);

}  // namespace nv::test
