#pragma once

#include "printing/preview/PrinterBackend.h"
#include "printing/preview/TextMeasurer.h"

#include <QHash>
#include <QStringList>

#include <memory>
#include <vector>

namespace nv::test {

// 100 twips a character and 240 a line, unless a text has its own width.
class FakeMeasurer : public TextMeasurer {
public:
    QHash<QString, double> widths;
    // Texts measured, with the font size they were measured in.
    mutable QStringList measured;

    double width(const StdFont& font, const QString& text) const override;
    double height(const StdFont& font, const QString& text) const override;
};

// Records what is drawn, one line per operation: "T <across>,<down> <text>"
// and "R <across>,<down> <width>x<height>".
class RecordingSurface : public PageSurface {
public:
    QStringList ops;
    QStringList fonts;  // the font of each text, "<name> <size>"

    void setFont(const StdFont& font) override;
    void text(qint32 across, qint32 down, const QString& text) override;
    void rule(qint32 across, qint32 down, qint32 width, qint32 height) override;

private:
    QString m_font;
};

struct RecordedPage {
    PageSetup setup;
    QStringList ops;
};

struct RecordedJob {
    PrintTarget target;
    std::vector<RecordedPage> pages;
    bool ended = false;
};

// Printers that keep every job in memory.
class RecordingBackend : public PrinterBackend {
public:
    QStringList installed;
    QString standardPrinter;
    PrinterMargins margins{0, 0, 360};
    // A printer that takes another page height than it was given, in twips.
    qint32 adjustedPageHeight = 0;
    // Drawing fails on this page of a job (0: never).
    int failOnPage = 0;
    std::shared_ptr<std::vector<RecordedJob>> jobs = std::make_shared<std::vector<RecordedJob>>();
    mutable int marginReads = 0;

    QStringList printers() const override { return installed; }
    QString currentPrinter() const override;
    std::optional<PrinterMargins> printerMargins(const QString& printer) const override;
    std::unique_ptr<PrintJob> begin(const PrintTarget& target, const PageSetup& firstPage) override;

    // Every page's operations, pages separated by "--".
    QStringList pagesOf(size_t job) const;
};

}  // namespace nv::test
