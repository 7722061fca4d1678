#include "printing/preview/tests/PdfProbe.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

namespace nv::test {

const PdfWord* PdfContent::word(const QString& text) const
{
    for (const PdfWord& w : words)
        if (w.text == text)
            return &w;
    return nullptr;
}

bool pdfToolsPresent()
{
    return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty();
}

PdfContent readPdf(const QString& path)
{
    PdfContent content;
    QProcess tool;
    tool.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")});
    if (!tool.waitForFinished(30000) || tool.exitCode() != 0)
        return content;
    const QString html = QString::fromUtf8(tool.readAllStandardOutput());
    static const QRegularExpression element(
        QStringLiteral("<page width=\"([\\d.]+)\" height=\"([\\d.]+)\">|"
                       "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"[\\d.]+\" yMax=\"[\\d.]+\">([^<]*)</word>"));
    for (auto it = element.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        if (!match.captured(1).isEmpty())
            content.pages << QSizeF(match.captured(1).toDouble(), match.captured(2).toDouble());
        else
            content.words << PdfWord{int(content.pages.size()), match.captured(3).toDouble(),
                                     match.captured(4).toDouble(), match.captured(5)};
    }
    content.read = true;
    return content;
}

}  // namespace nv::test
